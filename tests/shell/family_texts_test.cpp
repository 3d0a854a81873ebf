// The texts of the set held, on the program as main starts it:
// - the title names the card type with the card types' own names (not the
//   function selection's captions), in German, English and French;
// - the channel pages show the error numbers of the set's family beside the
//   command value and the solenoid drivers, whichever road brought the family
//   (a new set, a file loaded, a module read, the device configurator).
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "fieldbus/wizard.h"
#include "fieldbus/wizard_flow.h"
#include "mainwin/file_menu_dialogs.h"
#include "mainwin/main_panel.h"
#include "mainwin/transfer_choice.h"
#include "program_fixture.h"
#include "resources/file_info_panel.h"
#include "resources/main_panels.h"
#include "resources/selection_panels.h"
#include "resources/wizard_panels.h"

namespace program_test {
namespace {

using menu_driver::warteBis;
using orva_sim::Family;
using roads_test::texte;

constexpr int kPunktOeffnen = 5;

// ---- the card type in the title ----------------------------------------------------

struct Karte {
    int nr;
    const char* funktion[3];  // the function selection's caption, per language
    const char* name[3];      // the card type's name in the title, per language
};
constexpr Karte kKarten[] = {
    {0, {"Basic Verstärker", "Basic Amplifier", "Amplificateur Basic"},
     {"Basic Verstärker", "Basic amplifier", "Basic amplificateur"}},
    {1, {"Enhanced Verstärker", "Enhanced Amplifier", "Amplificateur Enhanced"},
     {"Enhanced Verstärker", "Enhanced Amplifier", "Enhanced Amplificateur"}},
    {2, {"Basic Regler", "Basic Controller", "Régulateur Basic"},
     {"Basic Regler", "Basic controller", "Basic régulateur"}},
    {3, {"Enhanced Regler", "Enhanced Controller", "Régulateur Enhanced"},
     {"Enhanced Regler", "Enhanced controller", "Enhanced régulateur"}},
};

class TitleCardType : public ProgrammStart {};

// Each card type made with File > New in each language (chosen with the
// language window), and the title read after a change of language too.
TEST_P(TitleCardType, NamesTheCardTypeInTheLanguageChosen) {
    modul();
    ASSERT_NO_FATAL_FAILURE(starte());
    ASSERT_NO_FATAL_FAILURE(offLine());
    for (int sprache : {0, 1, 2}) {
        if (iGetSprache() != sprache) {
            ASSERT_NO_FATAL_FAILURE(menu_driver::spracheWechseln(sprache));
        }
        for (const Karte& k : kKarten) {
            SCOPED_TRACE(std::string(k.name[sprache]) + ", language " + std::to_string(sprache));
            ASSERT_NO_FATAL_FAILURE(neu({"ZT4", "OK", k.funktion[sprache], "OK"}, DEVICE_ZT4, k.nr));
            EXPECT_NE(titel().find(std::string(" ZT4 - ") + k.name[sprache] + " - "), std::string::npos) << titel();
        }
    }
    // The language changed under the set held: the title follows it.
    const Karte& k = kKarten[3];
    for (int sprache : {1, 0}) {
        ASSERT_NO_FATAL_FAILURE(menu_driver::spracheWechseln(sprache));
        EXPECT_NE(titel().find(std::string(" ZT4 - ") + k.name[sprache] + " - "), std::string::npos) << titel();
    }
}

INSTANTIATE_TEST_SUITE_P(Module, TitleCardType, testing::Values(Modul{Family::ZT4, 2, 3}), roads_test::modulName);

// ---- the error numbers of the family ----------------------------------------------

// What every channel page of the set shows beside the command value and the
// two solenoid drivers; empty when each shows its family's number.
std::string fehlerNummern(bool gn6) {
    const std::pair<int, const char*> soll[] = {
        {kp::ERR_SK, gn6 ? "E-23" : "E-1"}, {kp::ERR_VT1_KS, gn6 ? "E-24" : "E-2"},
        {kp::ERR_VT1_KB, gn6 ? "E-26" : "E-4"}, {kp::ERR_VT2_KS, "E-3"},
        {kp::ERR_VT2_KB, "E-5"}, {kp::ERR_IK, "E-6"},
    };
    std::string f;
    for (int ch = 0; ch < std::min<int>(cGetAnzAktKanaele(), MAX_KANAELE); ++ch) {
        const int page = iGetKanalPage(ch);
        for (const auto& [control, code] : soll) {
            // An amplifier's page has no feedback value, and no error text for it.
            if (!uiControlExists(page, control)) continue;
            std::string t;
            uiGetText(page, control, &t);
            if (t != code)
                f += " channel " + std::to_string(ch + 1) + " control " + std::to_string(control) + ": \"" + t +
                     "\" not \"" + code + "\";";
        }
    }
    return f;
}

class FamilyErrorNumbers : public ProgrammStart {
protected:
    // File > Open of `datei`; the set held is in no file: its save question No.
    void oeffnen(const std::string& datei, int familie) {
        uiScriptFileSelection({datei});
        vMeldungScript({MELDUNG_PRESS_2});
        ASSERT_NO_FATAL_FAILURE(waehle(kMenuDatei, kPunktOeffnen));
        ASSERT_TRUE(warteBis([familie] {
            return uiPendingFileSelectionAnswers() == 0 && uiTopPopup() <= 0 && iGetDevice() == familie;
        })) << texte();
        EXPECT_EQ(iMeldungScriptPending(), 0) << "the save question was not asked";
        vMeldungScriptClear();
    }
    // File > Device configurator: the card type by its type code, the pages
    // with their presets, Complete.
    void konfigurator() {
        ASSERT_NO_FATAL_FAILURE(konfiguratorZt4());
        ASSERT_EQ(iGetDevice(), DEVICE_ZT4);
    }
};

// Off-line from the ZT4 set read at start: File > New to a GN6 and back, a
// GN6 file loaded over a ZT4 set, the device configurator from a GN6 set,
// and on-line again with the ZT4 module's set read.
TEST_P(FamilyErrorNumbers, FollowTheFamilyOnEveryRoad) {
    modul();
    ASSERT_NO_FATAL_FAILURE(starte());
    EXPECT_EQ(fehlerNummern(false), "") << "after the start";
    ASSERT_NO_FATAL_FAILURE(offLine());
    ASSERT_NO_FATAL_FAILURE(neu({"GN6", "OK", "OK"}, DEVICE_GN6, 0));
    EXPECT_EQ(fehlerNummern(true), "") << "after File > New to a GN6";
    const orva_test::TempDir ordner;
    const std::string gn6 = ordner.file("gn6.par");
    ASSERT_NO_FATAL_FAILURE(speichernUnter(gn6));
    ASSERT_NO_FATAL_FAILURE(neu({"ZT4", "OK", "Enhanced Amplifier", "OK"}, DEVICE_ZT4, 1));
    EXPECT_EQ(fehlerNummern(false), "") << "after File > New to a ZT4";
    ASSERT_NO_FATAL_FAILURE(oeffnen(gn6, DEVICE_GN6));
    EXPECT_EQ(fehlerNummern(true), "") << "after a GN6 file was loaded";
    ASSERT_NO_FATAL_FAILURE(konfigurator());
    EXPECT_EQ(fehlerNummern(false), "") << "after the device configurator";
    // On-line with the module's set read.
    orva_test::whenOpen(iGetSendOrReadPanel, [](int p) { orva_test::press(p, P_ON_OFF_DOWN); });
    vMeldungScript({MELDUNG_PRESS_2, MELDUNG_PRESS_1, MELDUNG_PRESS_1});
    ASSERT_NO_FATAL_FAILURE(waehle(kMenuKommunikation, kPunktOnOffLine));
    ASSERT_TRUE(warteBis([] { return cGetKomFlag() == 1 && iGetSendOrReadPanel() <= 0 && uiTopPopup() <= 0; }))
        << texte();
    vMeldungScriptClear();
    EXPECT_EQ(fehlerNummern(false), "") << "after the module's set was read";
}

INSTANTIATE_TEST_SUITE_P(Module, FamilyErrorNumbers, testing::Values(Modul{Family::ZT4, 2, 1}), roads_test::modulName);

// A GN6 module read at start.
class GN6ErrorNumbers : public FamilyErrorNumbers {};
TEST_P(GN6ErrorNumbers, AreTheGN6sOnAGN6ModuleReadAtStart) {
    modul();
    ASSERT_NO_FATAL_FAILURE(starte());
    ASSERT_EQ(iGetDevice(), DEVICE_GN6);
    EXPECT_EQ(fehlerNummern(true), "");
}

INSTANTIATE_TEST_SUITE_P(Module, GN6ErrorNumbers, testing::Values(Modul{Family::GN6, 2, 0}), roads_test::modulName);

}  // namespace
}  // namespace program_test
