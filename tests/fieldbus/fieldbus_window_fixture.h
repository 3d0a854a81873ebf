#pragma once
// What the fieldbus parameter window tests share: a module with a fieldbus on
// line in the generation the test is run for, its channel 0 current, and
// helpers for rings and for the bus values kept per channel.
#include "parwin/sigchain_fixture.h"

#include <utility>
#include <vector>

#include "catalogue/selection.h"
#include "core/device_state.h"

namespace fieldbus_test {

using namespace sigchain_test;

class FieldbusWindow : public SignalChain, public testing::WithParamInterface<int> {
protected:
    // The modules the tests use unless a bus needs another family.
    static orva_sim::Profile standardModul(int generation)
    {
        return generation == 1 ? orva_sim::makeProfile(orva_sim::Family::RLQ, 1, 3)
                               : orva_sim::makeProfile(orva_sim::Family::ZT4, 2, 1);
    }
    // `p` on line with `bus` as its fieldbus letter in the configuration
    // string; the version is checked, the factors and temp store are set up.
    void busOnline(orva_sim::Profile p, int generation, char bus)
    {
        p.configuration[21] = bus;
        online(p, generation, 2);
        vSetFeldbus(p.configuration.c_str());
        cSetParamValue(kParSoftwareVersion, 0, p.softwareVersion.c_str(), 0, 0.0);
        ASSERT_EQ(iCheckVersion(kVersionCheckOhneTyp, VERSION_MODE_GESPEICHERT), VERSION_OK);
        vSetQVLV2Flag(generation == 2 ? 1 : 0);
        xfer_test::setzeStandardFaktoren();
        cTestPar(0, "p", 0, 0);
        vTempStoreAnmelden();
        cSetKanalNr(0);
    }
    // Nothing to save, no message and no wire traffic noted yet.
    void ruhig()
    {
        vSetSpeichernFlag(0);
        vTakeMeldungHistory();
        sim_->clearWireLog();
    }
    // The item values of a ring, in order.
    static std::vector<int> ringWerte(const sParArray& d)
    {
        std::vector<int> v;
        for (int k = 0; k < uiGetItemCount(d.iPanel, d.iCtrl); ++k) {
            int w = 0;
            uiGetItemValue(d.iPanel, d.iCtrl, k, &w);
            v.push_back(w);
        }
        return v;
    }
    // Channels 1 and 2 offered, each with its own value of `nr`; `index`
    // makes a channel's bus entry current (0 is current afterwards).
    static void zweiKanaele(unsigned char (*index)(int), int nr, int wert0, int wert1)
    {
        vSetAnzFreiKanaele(1);
        index(1);
        cSetParamValue(nr, 0, nullptr, wert1, 0.0);
        index(0);
        cSetParamValue(nr, 0, nullptr, wert0, 0.0);
    }
    // Each channel's value of `nr` as stored (0 is current afterwards).
    std::pair<double, double> jeKanal(unsigned char (*index)(int), int nr)
    {
        index(1);
        const double wert1 = speicher(nr, 0);
        index(0);
        return {speicher(nr, 0), wert1};
    }
};

}  // namespace fieldbus_test
