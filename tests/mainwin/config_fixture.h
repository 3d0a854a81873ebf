#pragma once
// A simulated module with the program on-line to it and the device state the
// version check would give it: presence of inputs and outputs from its
// configuration string and the capability flags of the Configuration menu.
#include "transfers/transfer_fixture.h"

#include "common/window_helpers.h"
#include "parwin/form_builder.h"
#include "parwin/parameter_window.h"
#include "parwin/temp_store.h"
#include "ui/ui.h"

namespace konfig_test {

class KonfigModul : public xfer_test::Online<> {
protected:
    void modul(orva_sim::Family family = orva_sim::Family::ZT4, int generation = 2, int cardType = 1, char bus = 'A',
               const std::string& geraeteTyp = "")
    {
        auto p = orva_sim::makeProfile(family, generation, cardType);
        p.configuration[21] = bus;
        if (!geraeteTyp.empty()) p.deviceType = geraeteTyp;
        online(p, generation, 2);
        const std::string k = pucGetKonfigByte();
        vSetDigEinAktiv(k.c_str());
        vSetDigAusAktiv(k.c_str());
        vSetAnaEinAktiv(k.c_str());
        vSetAnaAusAktiv(k.c_str());
        vSetMagAusAktiv(k.c_str());
        vSetSensEinAktiv(k.c_str());
        vSetFeldbus(k.c_str());
        vSetAnaEinFilterFlag(1);
        vSetBinOperationenFlag(1);
        vSetIntSigFlag(1);
        vSetHandBedFlag(1);
        vSetTempSensorFlag(1);
        vSetTempDeratingFlag(1);
        vSetADCSkalFlag(1);
        vSetBusStatusErrorFlag(1);
        vSetProgrammPfad(uiGetProgramFolder().c_str());  // the pictures beside the program
        vTempStoreAnmelden();
        cSetKanalNr(0);
        vSetSpeichernFlag(0);
        sim_->clearWireLog();
    }
    void TearDown() override
    {
        vSetParamFensterOffenHook(nullptr);
        xfer_test::Online<>::TearDown();
    }
};

// Another value for the control of descriptor d: the next choice of a list,
// else one step more.
inline void waehleAnderenWert(const sParArray& d)
{
    if (d.iAnzAuswahl >= 2) {
        int alt = 0;
        uiGetInt(d.iPanel, d.iCtrl, &alt);
        for (int k = 0; k < d.iAnzAuswahl; ++k)
            if (d.aiAuswahlWert[static_cast<std::size_t>(k)] != alt) {
                uiSetInt(d.iPanel, d.iCtrl, d.aiAuswahlWert[static_cast<std::size_t>(k)]);
                break;
            }
    } else if (bFormTypeIsDouble(d.iParamTyp)) {
        double v = 0.0;
        uiGetDouble(d.iPanel, d.iCtrl, &v);
        uiSetDouble(d.iPanel, d.iCtrl, v + 1.0);
    } else {
        int v = 0;
        uiGetInt(d.iPanel, d.iCtrl, &v);
        uiSetInt(d.iPanel, d.iCtrl, v + 1);
    }
    orva_test::press(d.iPanel, d.iCtrl);
}

}  // namespace konfig_test
