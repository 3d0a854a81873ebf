#pragma once
// A first- or second-generation simulated module listed as a USB module or a
// serial port, found by the program's own connection test, with the program's
// parameter storage set up for it as after start-up.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "catalogue/catalogue.h"
#include "catalogue/scaling.h"
#include "comm/connection.h"
#include "comm/connection_test.h"
#include "comm/error_routine.h"
#include "comm/transfers.h"
#include "core/device_state.h"
#include "sim/sim_module.h"
#include "sim/sim_ports.h"
#include "transfers/transfer_fixture.h"
#include "ui/message_box.h"

namespace recovery_test {

// The program's parameter set, value by value, without the module's name:
// going off-line puts that back to its default on purpose.
inline std::vector<std::string> parameterSatz() {
    std::vector<std::string> v = xfer_test::programmSpeicher();
    std::erase_if(v, [](const std::string& s) { return s.rfind("10087/", 0) == 0; });
    return v;
}

class GefundenesModul {
public:
    ~GefundenesModul() { ende(); }

    // Starts the module and prepares the program for it; false when no
    // pseudo-terminal could be had.
    bool starten(orva_sim::Profile p, bool usb) {
        sim = std::make_unique<orva_sim::SimModule>(p);
        if (!sim->start()) return false;
        listed = std::make_unique<orva_sim::ListedPort>(*sim, usb);
        vResetOrvadefState();
        vSetDemoFlag(0);
        vSetKomFlag(0);
        vSetTransmitStatusPause(0);
        vSetSucheGeraetPause(0);
        vSetFehlerRoutinePause(20);
        vSetDevice(static_cast<int>(p.family));
        vSetInterface(usb ? 1 : 0);
        vSetKonfigByte(p.configuration);
        vSetKartentyp(p.configuration.c_str());
        vSetAnzahlMagnete(p.configuration.c_str());
        vSetAnzAktKanaele(std::min(p.channels, 2));
        vWerteKommVerbinden();
        cSetParamValue(100003, 0, nullptr, 1, 0.0);  // English
        cSetParamValue(100105, 0, nullptr, 1, 0.0);
        cSetParamValue(100106, 0, nullptr, 1, 0.0);
        vFillMasterParamTypes();
        vInitGruppen(std::to_string(p.cardType));
        xfer_test::setzeStandardFaktoren();
        if (p.generation == 2) vInitFaktStruct(std::to_string(p.cardType).c_str());
        // Among the serial ports of the machine the module's is the one chosen.
        const std::string pfad = sim->portPath();
        vSetPortAuswahl([pfad](const std::vector<SerialPortInfo>& liste, int anzahl, const std::string&) {
            for (int i = 0; i < anzahl; ++i)
                if (liste[static_cast<std::size_t>(i)].portName == pfad) return i;
            return -1;
        });
        vTakeMeldungHistory();
        return true;
    }
    // The program's connection test, as the on-line switch runs it.
    int verbinden() {
        const int r = cKommunikationTest(1, 0, 0, 0, 1);
        if (r == kKomTestVerbunden) vSetKomFlag(1);
        return r;
    }
    void ende() {
        qvlClose();
        vSetKomFlag(0);
        vSetFehlerRoutinePause(1000);
        vMeldungScript({});
        vSetPortAuswahl(nullptr);
        listed.reset();
        if (sim) sim->stop();
    }

    std::unique_ptr<orva_sim::SimModule> sim;
    std::unique_ptr<orva_sim::ListedPort> listed;
};

}  // namespace recovery_test
