// The connection test against simulated modules listed as USB modules or
// serial ports: which result it gives, which generation and family it settles
// on, and what it refuses.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "comm/error_routine.h"
#include "comm/connection_test.h"
#include "comm/connection.h"
#include "comm/transfers.h"
#include "core/device_state.h"
#include "qvllib/qvllib.h"
#include "ui/message_box.h"
#include "sim/sim_module.h"
#include "sim/sim_ports.h"

namespace {

using orva_sim::Family;
using orva_sim::Fault;
using orva_sim::FaultKind;
using orva_sim::ListedPort;
using orva_sim::Profile;
using orva_sim::SimModule;

class ModuleConnection : public testing::Test {
protected:
    void SetUp() override {
        vResetOrvadefState();
        vSetDemoFlag(0);
        vSetKomFlag(0);
        vSetTransmitStatusPause(0);
        vSetSucheGeraetPause(0);
        vWerteKommVerbinden();
        cSetParamValue(100003, 0, nullptr, 1, 0.0);  // English
        cSetParamValue(100105, 0, nullptr, 1, 0.0);
        cSetParamValue(100106, 0, nullptr, 1, 0.0);
        vTakeMeldungHistory();
    }
    void TearDown() override {
        qvlClose();
        vSetUsbAuswahl(nullptr);
        vSetPortAuswahl(nullptr);
        listed_.clear();
        for (auto& s : sims_) s->stop();
    }
    // A test that walks several cases ends each as a test ends, its modules gone.
    void caseDone() {
        TearDown();
        sims_.clear();
    }
    SimModule& modul(Profile p, bool usb) {
        sims_.push_back(std::make_unique<SimModule>(std::move(p)));
        EXPECT_TRUE(sims_.back()->start());
        listed_.push_back(std::make_unique<ListedPort>(*sims_.back(), usb));
        return *sims_.back();
    }
    static std::string alleTexte() {
        std::string t;
        for (const auto& m : vTakeMeldungHistory()) t += m.text + "\n";
        return t;
    }
    std::vector<std::unique_ptr<SimModule>> sims_;
    std::vector<std::unique_ptr<ListedPort>> listed_;
};

TEST_F(ModuleConnection, DemoModeConnectsWithoutAModule) {
    for (int f : {0, 1, 3}) {
        vSetDevice(f);
        vSetDemoFlag(1);
        EXPECT_EQ(cKommunikationTest(1, 1, 0, 1, 1), kKomTestVerbunden);
        EXPECT_EQ(cGetQVLV2Flag(), f == 0 ? 1 : 0);
        EXPECT_EQ(qvlGetConnection(), 0);
    }
    EXPECT_TRUE(vTakeMeldungHistory().empty());
}

struct UsbFall {
    const char* name;
    Family family;
    int generation;
    int ergebnis;
    int qvlv2;        // generation flag afterwards
    int definiert;    // defined-generation flag afterwards
    const char* text; // a box that must have been shown, or ""
};

TEST_F(ModuleConnection, OneUsbModuleByFamilyAndGeneration) {
    const UsbFall faelle[] = {
        {"ZT4 second generation", Family::ZT4, 2, kKomTestVerbunden, 1, 1, ""},
        {"HX5 second generation", Family::HX5, 2, kKomTestVerbunden, 1, 1, ""},
        {"RLQ falls back to the first", Family::RLQ, 1, kKomTestVerbunden, 0, 0, ""},
        {"HX5 falls back to the first", Family::HX5, 1, kKomTestVerbunden, 0, 0, ""},
        {"ZT4 only in the first is refused", Family::ZT4, 1, kKomTestAbgelehnt, 1, 1, "NX3"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        SetUp();
        vSetInterface(1);
        vSetDevice(5);
        modul(orva_sim::makeProfile(f.family, f.generation, 1), true);
        EXPECT_EQ(cKommunikationTest(1, 0, 0, 0, 0), f.ergebnis);
        EXPECT_EQ(iGetDevice(), static_cast<int>(f.family));
        EXPECT_EQ(cGetQVLV2Flag(), f.qvlv2);
        EXPECT_EQ(cGetDefinedQVLFlag(), f.definiert);
        EXPECT_EQ(qvlGetConnection() != 0, f.ergebnis == kKomTestVerbunden);
        const std::string texte = alleTexte();
        if (*f.text) {
            EXPECT_THAT(texte, testing::HasSubstr(f.text));
        }
        caseDone();
    }
}

TEST_F(ModuleConnection, NX3WindowNamesTheLowestSupportedVersion) {
    vSetInterface(1);
    modul(orva_sim::makeProfile(Family::ZT4, 1, 1), true);
    EXPECT_EQ(cKommunikationTest(1, 0, 0, 0, 0), kKomTestAbgelehnt);
    const std::string texte = alleTexte();
    EXPECT_THAT(texte, testing::HasSubstr(pcGetDefDeviceSWVersion(0, 0, 2)));
    EXPECT_THAT(texte, testing::HasSubstr("1.3.0.0"));
    EXPECT_THAT(texte, testing::HasSubstr("Software version of the connected NX3-Electronic:"));
    EXPECT_THAT(texte, testing::HasSubstr(
                           "This ORVA Software supports only ZT4-Electronics from the following software version:"));
    EXPECT_THAT(texte, testing::HasSubstr("Please install the newest ORVA RLQ/NX3 Software ("));
}

TEST_F(ModuleConnection, SharedProductIdDecidedByTheDeviceType) {
    struct Fall {
        Family modul;
        const char* geraetetyp;  // "" keeps the module's own
        int familie;
    };
    for (const Fall& f : {Fall{Family::GN6, "", 3}, Fall{Family::BZF, "", 4}, Fall{Family::GN6, "GN6 BZF-1 SIM", 4},
                          Fall{Family::BZF, "bzf-1 sim", 4}, Fall{Family::GN6, "GN6-1 BZFX", 3}}) {
        SCOPED_TRACE(*f.geraetetyp ? f.geraetetyp : pcGetDeviceName(static_cast<int>(f.modul)));
        SetUp();
        vSetInterface(1);
        Profile p = orva_sim::makeProfile(f.modul, 2, 1);
        p.productId = usGetPID(3);
        if (*f.geraetetyp) p.deviceType = f.geraetetyp;
        modul(p, true);
        EXPECT_EQ(cKommunikationTest(1, 0, 0, 0, 0), kKomTestVerbunden);
        EXPECT_EQ(iGetDevice(), f.familie);
        caseDone();
    }
}

TEST_F(ModuleConnection, NoUsbModuleGivesFourWithItsMessages) {
    vSetInterface(1);
    EXPECT_EQ(cKommunikationTest(1, 1, 0, 1, 1), kKomTestKeinGeraet);
    const auto boxen = vTakeMeldungHistory();
    ASSERT_EQ(boxen.size(), 2u);
    EXPECT_THAT(boxen[0].text, testing::HasSubstr("No suitable Kelvarin device"));
    EXPECT_THAT(boxen[0].text, testing::HasSubstr("switched on"));
    EXPECT_THAT(boxen[1].text, testing::HasSubstr("OFF-Line mode"));
    // The download's variant of the message, without the hint.
    EXPECT_EQ(cKommunikationTest(2, 1, 0, 0, 0), kKomTestKeinGeraet);
    const auto zweite = vTakeMeldungHistory();
    ASSERT_EQ(zweite.size(), 1u);
    EXPECT_THAT(zweite[0].text, testing::Not(testing::HasSubstr("switched on")));
}

// A port the setting names by its path alone is reached from the USB
// interface the program starts with, as a serial port whose module names its
// family (here a GN6, which talks at other line settings than the family the
// program knew); the module's values come over it. A module that stays
// silent there leaves the interface as it was.
TEST_F(ModuleConnection, APortOfTheSettingWithItsPathAloneIsReachedFromUsb) {
    for (const int generation : {2, 1}) {
        SCOPED_TRACE(generation);
        const auto profil = orva_sim::makeProfile(generation == 2 ? Family::GN6 : Family::RLQ, generation, 1);
        SimModule& sim = modul(profil, false);
        vSetInterface(1);
        vSetDevice(0);
        EXPECT_EQ(cKommunikationTest(1, 1, 0, 1, 1), kKomTestVerbunden);
        EXPECT_EQ(alleTexte(), "");
        EXPECT_EQ(iGetDevice(), generation == 2 ? 3 : 1);
        EXPECT_EQ(cGetQVLV2Flag(), generation == 2 ? 1 : 0);
        EXPECT_EQ(cGetInterface(), 0);
        EXPECT_EQ(std::string(pcGetRS232Port()), sim.portPath());
        std::vector<char> gelesen(static_cast<std::size_t>(iGetCharTypeLen(10541)) + 1, '\0');
        vSetKomFlag(1);
        const int gelesenR = cReadAutoSingleValue(10541, 0, gelesen.data());
        vSetKomFlag(0);
        ASSERT_EQ(gelesenR, 0);
        EXPECT_EQ(std::string(gelesen.data()), profil.deviceType);
        qvlClose();
        sim.injectFault(Fault{FaultKind::Silence, 0, -1});
        vSetInterface(1);
        EXPECT_NE(cKommunikationTest(1, 0, 0, 1, 1), kKomTestVerbunden);
        EXPECT_EQ(cGetInterface(), 1);
        EXPECT_EQ(cGetDesiredRS232PortFlag(), 0);
        vTakeMeldungHistory();
        listed_.clear();
        sims_.clear();
    }
}

TEST_F(ModuleConnection, WantedUsbModuleNotOnTheBusIsReportedWithoutProbing) {
    vSetInterface(1);
    vSetDevice(5);
    SimModule& sim = modul(orva_sim::makeProfile(Family::ZT4, 2, 1), true);
    vSetDesiredUSBDevice("NOSUCHSERIAL");
    EXPECT_EQ(cKommunikationTest(1, 1, 1, 0, 1), kKomTestFehler);
    EXPECT_THAT(alleTexte(), testing::HasSubstr("The device selected with the argument 'USB' is not present!"));
    EXPECT_TRUE(sim.received().empty());
    EXPECT_EQ(cGetInterface(), 1);  // the other interface was not tried
    EXPECT_EQ(iGetDevice(), 0);     // the family of the one module listed
    // The same serial number in other letter case is found.
    vSetDesiredUSBDevice("simzt42");
    EXPECT_EQ(cKommunikationTest(1, 0, 0, 0, 0), kKomTestVerbunden);
    EXPECT_EQ(cGetDesiredUSBDeviceFlag(), 0);
}

TEST_F(ModuleConnection, SeveralUsbModulesAskTheUser) {
    vSetInterface(1);
    modul(orva_sim::makeProfile(Family::ZT4, 2, 1), true);
    SimModule& zweites = modul(orva_sim::makeProfile(Family::RLQ, 2, 1), true);
    // Without a window the choice counts as cancelled.
    EXPECT_EQ(cKommunikationTest(1, 0, 0, 0, 0), kKomTestKeinGeraet);
    int aufrufe = 0;
    vSetUsbAuswahl([&](std::vector<UsbDeviceInfo>& liste, int anzahl) {
        ++aufrufe;
        EXPECT_EQ(anzahl, 2);
        if (aufrufe == 1) return -2;  // list again
        for (int i = 0; i < anzahl; ++i)
            if (liste[static_cast<std::size_t>(i)].serialNumber == zweites.profile().serialNumber) return i;
        return -1;
    });
    EXPECT_EQ(cKommunikationTest(1, 0, 0, 0, 0), kKomTestVerbunden);
    EXPECT_EQ(aufrufe, 2);
    EXPECT_EQ(iGetDevice(), 1);
    EXPECT_FALSE(zweites.received().empty());
    std::string serie;
    cGetParamValue(10081, 0, &serie, nullptr, nullptr);
    EXPECT_EQ(serie, zweites.profile().serialNumber);  // the identity of the module opened
}

TEST_F(ModuleConnection, ModulesGoneWhenTheUserListsTheBusAgain) {
    vSetInterface(1);
    SimModule& erstes = modul(orva_sim::makeProfile(Family::ZT4, 2, 1), true);
    SimModule& zweites = modul(orva_sim::makeProfile(Family::RLQ, 2, 1), true);
    int aufrufe = 0;
    vSetUsbAuswahl([&](std::vector<UsbDeviceInfo>&, int) {
        ++aufrufe;
        listed_.clear();  // both modules unplugged while the window was open
        return -2;        // list again
    });
    EXPECT_EQ(cKommunikationTest(1, 1, 0, 1, 0), kKomTestFehler);
    EXPECT_EQ(aufrufe, 1);
    const std::string texte = alleTexte();
    // Over USB the opening error is shown as the general communication error.
    EXPECT_THAT(texte, testing::HasSubstr("No communication possible with the connected controller card!"));
    EXPECT_THAT(texte, testing::Not(testing::HasSubstr("No suitable Kelvarin device")));
    EXPECT_TRUE(erstes.received().empty());
    EXPECT_TRUE(zweites.received().empty());
    EXPECT_EQ(qvlGetConnection(), 0);
}

TEST_F(ModuleConnection, SerialPortFamilyFromTheDeviceTypeAndItsRefusals) {
    vSetInterface(0);
    vSetDevice(5);
    SimModule& sim = modul(orva_sim::makeProfile(Family::ZT4, 2, 1), false);
    modul(orva_sim::makeProfile(Family::ZT4, 2, 1), false);  // a second port, so the user chooses
    int gezeigt = 0;
    int antwort = 0;  // 0: the simulated module's port, -1: cancel
    vSetPortAuswahl([&](const std::vector<SerialPortInfo>& liste, int anzahl, const std::string&) {
        ++gezeigt;
        if (antwort < 0) return -1;
        for (int i = 0; i < anzahl; ++i)
            if (liste[static_cast<std::size_t>(i)].portName == sim.portPath()) return i;
        return -1;
    });
    EXPECT_EQ(cKommunikationTest(1, 0, 0, 0, 1), kKomTestVerbunden);
    EXPECT_EQ(gezeigt, 1);
    EXPECT_EQ(iGetDevice(), 0);  // from the device type text
    EXPECT_EQ(std::string(pcGetRS232Port()), sim.portPath());
    int r1 = 0, r2 = 0;
    vGetTimeout(r1, r2);
    EXPECT_EQ(r1, 500);
    EXPECT_EQ(r2, 500);
    qvlClose();
    // The choice cancelled.
    antwort = -1;
    EXPECT_EQ(cKommunikationTest(1, 0, 0, 0, 1), kKomTestAbgelehnt);
    EXPECT_EQ(qvlGetConnection(), 0);
    // A module that stays silent: a communication error, and the link is closed.
    antwort = 0;
    sim.injectFault(Fault{FaultKind::Silence, 0, -1});
    EXPECT_EQ(cKommunikationTest(1, 0, 0, 0, 1), kKomTestFehler);
    EXPECT_EQ(qvlGetConnection(), 0);
    sim.clearFaults();
    // A wanted port is taken without asking; one that is not listed is reported.
    gezeigt = 0;
    vSetDesiredRS232Port(sim.portPath().c_str());
    EXPECT_EQ(cKommunikationTest(1, 0, 0, 0, 1), kKomTestVerbunden);
    EXPECT_EQ(gezeigt, 0);
    EXPECT_EQ(cGetDesiredRS232PortFlag(), 0);
    qvlClose();
    // A wanted port that is not listed is reported, by the program's one text.
    for (const char* port : {"/dev/nonexistent-port", "COM3"}) {
        vTakeMeldungHistory();
        vSetDesiredRS232Port(port);
        EXPECT_EQ(cKommunikationTest(1, 1, 0, 0, 1), kKomTestFehler);
        EXPECT_THAT(alleTexte(), testing::HasSubstr("The RS232 interface selected with the argument 'COM' is not present!"));
    }
}

TEST_F(ModuleConnection, RlqNeedingItsOwnProgramIsRefused) {
    vSetInterface(1);
    Profile p = orva_sim::makeProfile(Family::RLQ, 2, 1);
    p.configuration[24] = '1';
    modul(p, true);
    EXPECT_EQ(cKommunikationTest(1, 0, 0, 0, 1), kKomTestAbgelehnt);
    EXPECT_THAT(alleTexte(), testing::HasSubstr("the ORVA RLQ is needed"));
    EXPECT_EQ(qvlGetConnection(), 0);
}

TEST_F(ModuleConnection, AModuleHeldByAnotherProgramGivesFourWithoutProbing) {
    vSetInterface(1);
    SimModule& sim = modul(orva_sim::makeProfile(Family::ZT4, 2, 1), true);
    const int fremd = ::open(sim.portPath().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    ASSERT_GE(fremd, 0);
    ASSERT_EQ(::flock(fremd, LOCK_EX | LOCK_NB), 0);
    EXPECT_EQ(cKommunikationTest(1, 1, 0, 1, 1), kKomTestKeinGeraet);
    const auto boxen = vTakeMeldungHistory();
    ASSERT_EQ(boxen.size(), 2u);  // no "no suitable device" before the hint
    EXPECT_EQ(boxen[0].text, "With the selected Kelvarin device, a ORVA communication is already active!");
    EXPECT_THAT(boxen[1].text, testing::StartsWith("ORVA is started in OFF-Line mode."));
    EXPECT_TRUE(sim.received().empty());
    ::close(fremd);
}

// The program knew a GN6 (its line holds the modem lines raised) and finds a
// ZT4 on the serial port: the connection it keeps is set for the ZT4 alone,
// the GN6 flag gone with the GN6 settings.
TEST_F(ModuleConnection, ASearchThatTriedGn6SettingsLeavesNoGn6FlagOnTheLink) {
    for (Family gefunden : {Family::ZT4, Family::GN6}) {
        SCOPED_TRACE(gefunden == Family::ZT4 ? "ZT4 found" : "GN6 found");
        SetUp();
        vSetInterface(0);
        vSetDevice(3);
        SimModule& sim = modul(orva_sim::makeProfile(gefunden, 2, 1), false);
        vSetDesiredRS232Port(sim.portPath().c_str());
        EXPECT_EQ(cKommunikationTest(1, 0, 0, 0, 0), kKomTestVerbunden);
        EXPECT_EQ(iGetDevice(), static_cast<int>(gefunden));
        int flags = -1;
        ASSERT_EQ(qvl_Conn_GetFlags(qvlGetConnection(), flags), QVL_OK);
        EXPECT_EQ(flags, gefunden == Family::GN6 ? 1 : 0);
        caseDone();
    }
}

// An RLQ or HX5 of the second generation has named its family on the serial
// port in that generation, so it sits in no first-generation exchange: the
// probe sends it nothing but whole second-generation telegrams, and spends no
// time closing an exchange that is not open.
TEST_F(ModuleConnection, AModuleThatNamedItsFamilyInTheSecondGenerationHearsOnlyItsTelegrams) {
    for (Family gefunden : {Family::RLQ, Family::HX5}) {
        SCOPED_TRACE(gefunden == Family::RLQ ? "RLQ" : "HX5");
        SetUp();
        vSetInterface(0);
        vSetDevice(0);
        SimModule& sim = modul(orva_sim::makeProfile(gefunden, 2, 3), false);
        vSetDesiredRS232Port(sim.portPath().c_str());
        EXPECT_EQ(cKommunikationTest(1, 0, 0, 0, 1), kKomTestVerbunden);
        EXPECT_EQ(iGetDevice(), static_cast<int>(gefunden));
        EXPECT_EQ(cGetQVLV2Flag(), 1);
        const auto gesendet = sim.received();
        std::size_t i = 0;
        int telegramme = 0;
        while (i < gesendet.size()) {
            ASSERT_EQ(gesendet[i], 0x02) << "byte " << i << " of what the program sent starts no telegram";
            ASSERT_LT(i + 1, gesendet.size());
            i += 2u + gesendet[i + 1];
            ++telegramme;
        }
        EXPECT_EQ(i, gesendet.size());
        EXPECT_GE(telegramme, 3);  // the device type, the version and the variant
        caseDone();
    }
}

TEST_F(ModuleConnection, AfterACommunicationErrorTheUserMayRepeatTheProbe) {
    vSetInterface(0);
    vSetDevice(5);  // a family without a generation fallback, taken with its flag
    vSetQRNFlagFuerTest(1);
    struct FlagAus {
        ~FlagAus() { vSetQRNFlagFuerTest(0); }
    } flagAus;
    SimModule& sim = modul(orva_sim::makeProfile(Family::QRN, 2, 1), false);
    // How many requests of a failed probe and its error routine the module
    // hears (those sent at another family's line speed it cannot take).
    sim.injectFault(Fault{FaultKind::Silence, 0, -1});
    const auto port = sim.portPath();
    vSetDesiredRS232Port(port.c_str());
    EXPECT_EQ(cKommunikationTest(1, 0, 0, 0, 0), kKomTestFehler);
    EXPECT_TRUE(vTakeMeldungHistory().empty());
    const int stumm = sim.faultsApplied()[FaultKind::Silence];
    ASSERT_GE(stumm, 2);
    sim.clearFaults();
    sim.clearWireLog();
    // The module stays silent that long; Yes to the question then finds it again.
    sim.injectFault(Fault{FaultKind::Silence, 0, stumm});
    vMeldungScript({MELDUNG_PRESS_1});
    vSetDesiredRS232Port(port.c_str());
    EXPECT_EQ(cKommunikationTest(1, 1, 0, 0, 0), kKomTestVerbunden);
    auto boxen = vTakeMeldungHistory();
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0].text, "Communication error!\nDo you want to repeat the process?");
    EXPECT_EQ(boxen[0].kind, 1);
    EXPECT_NE(qvlGetConnection(), 0);
    qvlClose();
    // No: the link is closed and the result is a communication error.
    sim.clearFaults();
    sim.injectFault(Fault{FaultKind::Silence, 0, -1});
    vMeldungScript({MELDUNG_PRESS_2});
    vSetDesiredRS232Port(port.c_str());
    EXPECT_EQ(cKommunikationTest(1, 1, 0, 0, 0), kKomTestFehler);
    boxen = vTakeMeldungHistory();
    ASSERT_FALSE(boxen.empty());
    EXPECT_EQ(boxen[0].text, "Communication error!\nDo you want to repeat the process?");
    EXPECT_EQ(qvlGetConnection(), 0);
}

TEST_F(ModuleConnection, AFailureOverOneInterfaceTriesTheOtherOnce) {
    // Several ports and the choice cancelled: the USB module is found instead.
    vSetInterface(0);
    modul(orva_sim::makeProfile(Family::ZT4, 2, 1), false);
    modul(orva_sim::makeProfile(Family::ZT4, 2, 1), false);
    modul(orva_sim::makeProfile(Family::RLQ, 2, 1), true);
    vSetPortAuswahl([](const std::vector<SerialPortInfo>&, int, const std::string&) { return -1; });
    EXPECT_EQ(cKommunikationTest(2, 1, 1, 0, 0), kKomTestVerbunden);
    EXPECT_EQ(cGetInterface(), 1);
    EXPECT_EQ(iGetDevice(), 1);
    auto boxen = vTakeMeldungHistory();
    ASSERT_FALSE(boxen.empty());
    EXPECT_EQ(boxen[0].text, "Looking for device...");
    EXPECT_EQ(iGetMeldungNoticePanel(), 0);  // removed at the end
    qvlClose();
    // Both fail: the interface of the first run is set again.
    vSetInterface(0);
    vSetUsbAuswahl([](std::vector<UsbDeviceInfo>&, int) { return -1; });
    modul(orva_sim::makeProfile(Family::RLQ, 2, 1), true);  // a second module: the USB choice too
    EXPECT_EQ(cKommunikationTest(2, 1, 1, 0, 0), kKomTestKeinGeraet);
    EXPECT_EQ(cGetInterface(), 0);
}

TEST_F(ModuleConnection, AcVariantIsNotedAndTheStoredDeviceTypeKept) {
    struct Fall {
        Family familie;
        const char* geraetetyp;
        int ac;
    };
    for (const Fall& f : {Fall{Family::ZT4, "ZT4AC-1 SIM", 1}, Fall{Family::ZT4, "zt4ac", 1},
                          Fall{Family::ZT4, "ZT4-1 SIM AC", 0}, Fall{Family::HX5, "HX5AD-1 SIM", 1},
                          Fall{Family::HX5, "HX5AC-1 SIM", 0}}) {
        SCOPED_TRACE(f.geraetetyp);
        SetUp();
        vSetInterface(1);
        vSetZT4ACTyp(1 - f.ac);
        Profile p = orva_sim::makeProfile(f.familie, 2, 1);
        p.deviceType = f.geraetetyp;
        modul(p, true);
        cSetParamValue(10541, 0, "stored type", 0, 0.0);
        EXPECT_EQ(cKommunikationTest(1, 0, 0, 0, 1), kKomTestVerbunden);
        EXPECT_EQ(cGetZT4ACTyp(), f.ac);
        std::string typ;
        cGetParamValue(10541, 0, &typ, nullptr, nullptr);
        EXPECT_EQ(typ, "stored type");
        caseDone();
    }
}

TEST(ModuleConnectionHelpers, FamilyNameIsMatchedAsAWholeWord) {
    vResetOrvadefState();
    struct Fall {
        const char* text;
        bool fall;
        int familie;
    };
    for (const Fall& f : {Fall{"ZT4-1 SIM", false, 0}, Fall{"xZT4 card", false, -1}, Fall{"HX5", false, 2},
                          Fall{"zt4 card", false, -1}, Fall{"zt4 card", true, 0}, Fall{"Type BZF/2", true, 4},
                          Fall{"GN61", false, -1}, Fall{"", false, -1}}) {
        SCOPED_TRACE(f.text);
        EXPECT_EQ(iGetDeviceFromText(f.text, f.fall), f.familie);
    }
    EXPECT_EQ(iGetDeviceFromPID(usGetPID(1)), 1);
    EXPECT_EQ(iGetDeviceFromPID(usGetPID(3)), 3);
    EXPECT_EQ(iGetDeviceFromPID(0x1234), -1);
}

TEST(ModuleConnectionHelpers, VersionsCompareFieldByFieldAsNumbers) {
    struct Fall {
        const char* a;
        const char* b;
        int vorzeichen;
    };
    for (const Fall& f : {Fall{"1.10.0.0", "1.3.9.9", 1}, Fall{"1.3.9.9", "1.3.9.9", 0}, Fall{"1.3.9", "1.3.9.0", 0},
                          Fall{"1.3.9.10", "1.3.9.9", 1}, Fall{"0.9", "1.0", -1}, Fall{"x.x.x.x", "1.0.0.0", -1}}) {
        SCOPED_TRACE(std::string(f.a) + " vs " + f.b);
        const int r = iVersionVergleich(f.a, f.b, 0);
        EXPECT_EQ((r > 0) - (r < 0), f.vorzeichen);
    }
}

}  // namespace
