// File > New with a function chosen, driven through the main window's real
// menu bar: the new set of a family and function equals the new set of that
// family and function made over a fresh program, value by value, whatever set
// was current before it.
#include <QAction>
#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <functional>
#include <set>
#include <tuple>
#include <string>
#include <vector>

#include "app/defaults.h"
#include "app/file_services_wiring.h"
#include "app/menus.h"
#include "app/program_hooks.h"
#include "app/shell.h"
#include "app/startup_read.h"
#include "app/version_check.h"
#include "catalogue/profile_store.h"
#include "catalogue/state_params.h"
#include "catalogue/value_store.h"
#include "common/window_helpers.h"
#include "files/file_fixture.h"
#include "mainwin/function_selection.h"
#include "mainwin/main_panel.h"
#include "mainwin/panel_fixture.h"
#include "menu_driver.h"
#include "parwin/form_builder.h"
#include "ui/message_box.h"
#include "ui/status_bar.h"
#include "ui/ui_qt.h"

namespace {

using menu_driver::aktion;
using menu_driver::menuText;
using menu_driver::sichtbareMenuBar;
using menu_driver::warteBis;

constexpr int kMenuDatei = 2, kPunktNeu = 3;

// A set current before File > New: a family and card type made new, with a
// value of its own in every place a file holds.
struct Vorher {
    int familie;
    int karte;
    const char* software = nullptr;  // a set read from a module of this software version
};

// What File > New is asked for: the family, then the function's caption.
struct Wahl {
    int familie;
    const char* funktion;
    int karte;
};

class FileNewFunction : public ::testing::TestWithParam<std::tuple<Wahl, Vorher>> {
protected:
    void SetUp() override {
        vSetKomFlag(0);
        vSetDemoFlag(0);
        vProgrammStrassenAnmelden();
        vParamDateiDiensteAnmelden();
        sParamDateiDienste().dateiInfo = nullptr;  // no date and time stamped into the sets
        vShellAnmelden();
        frischesProgramm();
        ASSERT_GT(menu_driver::hauptfensterZeigen(), 0);
    }
    void TearDown() override {
        vMeldungScriptClear();
        menu_driver::hauptfensterAbbauen();
    }

    static void frischesProgramm() {
        vResetOrvadefState();
        vResetParamStore();
        vInitProfile();
        iSetSprache(1);
        cSetParamValue(100105, 0, nullptr, 1, 0.0);
        cSetParamValue(100106, 0, nullptr, 1, 0.0);
        vSetSpeichernFlag(0);
    }

    static void baueSatz(const Vorher& v, int seed) {
        vSetDevice(v.familie);
        vSetKonfigByte(pucGetDefKonfigByte(v.familie, v.karte));
        vSetKartentyp(pucGetKonfigByte().c_str());
        ASSERT_EQ(iFensterNeu(0, 3), 1);
        if (v.software) {
            cSetParamValue(10542, 0, v.software, 0, 0.0);
            ASSERT_EQ(iCheckVersion(kVersionCheckOhneTyp, VERSION_MODE_GESPEICHERT), VERSION_OK);
            vSetSWAktuellFlag(1);
        }
        dateitest::fuelleWerte(seed);
        vSetSpeichernFlag(0);
    }

    // File > New from the menu bar with the mouse: "Retain the current
    // configuration?" No, the family, its function, OK.
    static void neuUeberMenue(const Wahl& w) {
        vMeldungScript({MELDUNG_PRESS_2});
        vFunktionWahlScript({pcGetDeviceName(w.familie), "OK", w.funktion, "OK"});
        QMenu* m = menu_driver::menuOeffnen(kMenuDatei);
        ASSERT_NE(m, nullptr) << "the menu did not open";
        QAction* a = aktion(m->actions(), kPunktNeu);
        ASSERT_NE(a, nullptr);
        QTest::mouseClick(m, Qt::LeftButton, Qt::NoModifier, m->actionGeometry(a).center());
        ASSERT_TRUE(warteBis([&w] {
            return !m_offen() && iGetDevice() == w.familie && iGetKartentyp() == w.karte && iMeldungScriptPending() == 0;
        })) << "File > New did not make the chosen set";
        vMeldungScriptClear();
    }
    static bool m_offen() { return uiTopPopup() > 0; }

    std::string gespeichert() {
        const std::string pfad = dir_.file("neu.par");
        EXPECT_EQ(cWerteSpeichern(SPEICHERN_PFAD, pfad.c_str(), "ORVA", "4.0.2.2"), SPEICHERN_OK);
        return dateitest::lies(pfad);
    }

    // The data lines one file holds and the other lacks, readable, at most a few.
    static std::string unterschiede(const std::string& a, const std::string& b) {
        std::multiset<std::string> za, zb;
        for (std::string_view z : vDateiZeilen(a)) za.emplace(z);
        for (std::string_view z : vDateiZeilen(b)) zb.emplace(z);
        std::string text;
        int n = 0, m = 0;
        for (const auto& z : za)
            if (zb.count(z) < za.count(z) && n++ < 6) text += "\n  only over another set: " + z;
        for (const auto& z : zb)
            if (za.count(z) < zb.count(z) && m++ < 6) text += "\n  only over a fresh program: " + z;
        return text;
    }

    static std::string auswahl() {
        std::string t;
        for (const auto& o : vGetLastFunktionWahl())
            if (o.checked) t += o.caption + "; ";
        return t;
    }

    dateitest::BerichteBestaetigen berichte_;
    orva_test::TempDir dir_;
    orva_test::WindowWatchdog wache_;
};

// The dialog starts from the set before (its card type, inputs, fieldbus, as
// the user last had them), so the set is compared with the new set of the
// configuration the dialog ended on, made over a fresh program.
TEST_P(FileNewFunction, TheNewSetIsAlikeOverEveryOtherSet) {
    const auto& [w, v] = GetParam();
    if (v.familie >= 0) {
        ASSERT_NO_FATAL_FAILURE(baueSatz(v, 900 + v.familie));
    }
    ASSERT_NO_FATAL_FAILURE(neuUeberMenue(w));
    const std::string ueber = gespeichert();
    const std::string konfig = pucGetKonfigByte();

    frischesProgramm();
    vSetDevice(w.familie);
    vSetKonfigByte(konfig);
    vSetKartentyp(konfig.c_str());
    ASSERT_EQ(iFensterNeu(0, 3), 1);
    ASSERT_EQ(iGetKartentyp(), w.karte);
    EXPECT_EQ(unterschiede(ueber, gespeichert()), "") << auswahl();
}

const Wahl kWahlen[] = {{DEVICE_ZT4, "Enhanced Controller", 3}, {DEVICE_ZT4, "Basic Amplifier", 0},
                        {DEVICE_RLQ, "Controller", 2}, {DEVICE_HX5, "Enhanced Amplifier", 1}};
// A fresh program, sets of the same and of other families, sets read from
// modules of older software versions.
const Vorher kVorher[] = {{-1, 0},
                          {DEVICE_ZT4, 3, "1.3.1.9"},
                          {DEVICE_RLQ, 2, "1.0.2.2"},
                          {DEVICE_HX5, 0, "1.4.0.4"},
                          {DEVICE_QRN, 3}};

std::string name(const testing::TestParamInfo<std::tuple<Wahl, Vorher>>& i) {
    const auto& [w, v] = i.param;
    std::string n = std::string(pcGetDeviceName(w.familie)) + "Card" + std::to_string(w.karte) + "Over";
    if (v.familie < 0) return n + "AFreshProgram";
    n += std::string(pcGetDeviceName(v.familie)) + "Card" + std::to_string(v.karte);
    if (v.software) {
        n += "SW";
        for (const char* c = v.software; *c; ++c) n += *c == '.' ? '_' : *c;
    }
    return n;
}

INSTANTIATE_TEST_SUITE_P(Functions, FileNewFunction,
                         ::testing::Combine(::testing::ValuesIn(kWahlen), ::testing::ValuesIn(kVorher)), name);

}  // namespace
