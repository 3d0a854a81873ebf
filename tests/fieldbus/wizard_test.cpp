// The device configurator: what each answer writes and which page follows
// (a table), the pages driven as a user does (part number or card type, valve
// type, command mode, input, current measurement, signal type, ranges),
// Back, the controller cards, the refused entries, Cancel from every page
// leaving the data set as it was, and pictures of its pages.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "app/program_hooks.h"
#include "app/startup_read.h"
#include "catalogue/profile_store.h"
#include "catalogue/value_store.h"
#include "common/device_setup.h"
#include "common/user_steps.h"
#include "common/window_helpers.h"
#include "core/atomic_file.h"
#include "core/device_state.h"
#include "catalogue/selection.h"
#include "fieldbus/device_database.h"
#include "fieldbus/wizard.h"
#include "fieldbus/wizard_flow.h"
#include "mainwin/allocation_list.h"
#include "mainwin/config_services.h"
#include "mainwin/io_check_lists.h"
#include "resources/allocation_panels.h"
#include "resources/wizard_panels.h"
#include "ui/message_box.h"
#include "ui/ui.h"

namespace {

int wert(int nr) {
    int v = 0;
    cGetParamValue(nr, 0, nullptr, &v, nullptr);
    return v;
}
double dwert(int nr) {
    double v = 0.0;
    cGetParamValue(nr, 0, nullptr, nullptr, &v);
    return v;
}

// ------------------------------------------------------------------ the answers as a table
class WizardFlow : public ::testing::Test {
protected:
    void SetUp() override {
        orva_test::setzeKonfiguration(pucGetDefKonfigByte(DEVICE_ZT4, 1));
        for (int nr : {801, 803, 804, 501}) cSetParamValue(nr, 0, nullptr, 7, 0.0);
    }
};

TEST_F(WizardFlow, ValveTypesWriteTheirParametersAndChooseTheNextPage) {
    constexpr int kBleibt = 7;  // the value before the click
    struct Fall {
        int knopf;
        bool gesetzt, t209;
        int p801, p803, p804, nachfolger;
    };
    const Fall faelle[] = {
        {VENTIL_SCHIEBER_1, true, false, 0, kBleibt, 0, WIZ_STROM},
        {VENTIL_SCHIEBER_1, true, true, kBleibt, kBleibt, 1, WIZ_MAGNETE},
        {VENTIL_SCHIEBER_1, false, false, 0, kBleibt, 0, WIZ_STROM},   // cleared: written all the same
        {VENTIL_T209, true, true, kBleibt, kBleibt, 1, WIZ_MAGNETE},
        {VENTIL_T209, false, false, 0, kBleibt, 0, WIZ_STROM},
        {VENTIL_SCHIEBER_2, true, false, kBleibt, kBleibt, 0, WIZ_MAGNETE},
        {VENTIL_DRUCKBEGRENZUNG, true, false, 0, kBleibt, 0, WIZ_STROM},
        {VENTIL_DRUCKMINDER, true, false, 0, kBleibt, 0, WIZ_STROM},
        {VENTIL_STROMREGEL, true, false, 0, kBleibt, 0, WIZ_STROM},
        {VENTIL_DROSSEL, true, false, 0, kBleibt, 0, WIZ_STROM},
        {VENTIL_SCHALT_1, true, false, 0, 2, 0, WIZ_SIGNAL},
        {VENTIL_SCHALT_2, true, false, kBleibt, 2, 0, WIZ_MAGNETE},
        {VENTIL_MANUELL, true, false, kBleibt, kBleibt, kBleibt, -1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.knopf << " " << f.gesetzt << " " << f.t209);
        for (int nr : {801, 803, 804}) cSetParamValue(nr, 0, nullptr, kBleibt, 0.0);
        EXPECT_EQ(iWizardVentilKlick(f.knopf, f.gesetzt, f.t209), f.nachfolger);
        EXPECT_EQ(wert(801), f.p801);
        EXPECT_EQ(wert(803), f.p803);
        EXPECT_EQ(wert(804), f.p804);
    }
    EXPECT_TRUE(bWizardZweiMagnete(VENTIL_SCHIEBER_2));
    EXPECT_TRUE(bWizardZweiMagnete(VENTIL_SCHALT_2));
    EXPECT_FALSE(bWizardZweiMagnete(VENTIL_SCHALT_1));
}

TEST_F(WizardFlow, ChoicePagesWriteTheirCodes) {
    // Command mode: 801 := 1, 2, 3; after a switching valve the
    // current-measurement page is skipped.
    const int modus[][3] = {{0, 1, WIZ_STROM}, {1, 2, WIZ_STROM}, {2, 3, WIZ_DIGEIN}};
    for (const auto& m : modus) {
        EXPECT_EQ(iWizardMagnetModus(m[0], false), m[2]);
        EXPECT_EQ(wert(801), m[1]);
    }
    EXPECT_EQ(iWizardMagnetModus(0, true), WIZ_SIGNAL);
    EXPECT_EQ(iWizardMagnetModus(2, true), WIZ_DIGEIN);
    EXPECT_EQ(iWizardNachDigEin(true), WIZ_SIGNAL);
    EXPECT_EQ(iWizardNachDigEin(false), WIZ_STROM);
    EXPECT_EQ(iWizardMagnetModus(3, false), -1);
    EXPECT_EQ(iWizardStrommessung(0), WIZ_SIGNAL);
    EXPECT_EQ(wert(803), 1);
    EXPECT_EQ(iWizardStrommessung(1), WIZ_SIGNAL);
    EXPECT_EQ(wert(803), 0);
    // Signal type: the code of the entry whose text the option shows.
    const int codes[] = {0, 1, 3, 4, 5};
    for (int o = 0; o < 5; ++o) {
        EXPECT_EQ(iWizardSignalTyp(o), WIZ_BEREICH);
        EXPECT_EQ(wert(501), codes[o]);
    }
    EXPECT_EQ(iWizardSignalTyp(5), -1);
    for (int s : {8, 9, 11, -1}) EXPECT_EQ(iWizardSeite(s), WIZ_FERTIG);
    for (int s = 0; s <= 7; ++s) EXPECT_EQ(iWizardSeite(s), s);
}

// ------------------------------------------------------------------ the window
using orva_test::Schritt;

int frame() { return iGetWizardPanel(); }
int seite() { return iGetWizardPanel() ? iGetWizardSeite() : -1; }
int page() { return iGetWizardSeitenPanel(); }

// A text of a window control, or its caption.
std::string text(int panel, int ctrl) {
    std::string t;
    uiGetText(panel, ctrl, &t);
    return t;
}
// German words that give a German text away on an English page.
bool deutsch(const std::string& t) {
    for (const char* w : {"Bitte", "Taste", "Konfigurator", "FERTIG", "gewünscht", "Gerät", " die ", " und ", "Datensatz"})
        if (t.find(w) != std::string::npos) return true;
    return false;
}
bool ruhig() { return uiPendingUserEvents() == 0; }

Schritt weiter(int erwartet) {
    return {[] { orva_test::press(frame(), WIZARD_NEXT_TASTE); }, [erwartet] { return seite() == erwartet; }};
}
Schritt zurueck(int erwartet) {
    return {[] { orva_test::press(frame(), WIZARD_BACK_TASTE); }, [erwartet] { return seite() == erwartet; }};
}
Schritt abbrechen() {
    return {[] { orva_test::press(frame(), WIZARD_ABBR_TASTE); }, [] { return iGetWizardPanel() == 0; }};
}
Schritt fertigStellen() {
    return {[] { orva_test::press(frame(), WIZARD_NEXT_TASTE); }, [] { return iGetWizardPanel() == 0; }};
}
// Sets a radio button or check box and clicks it.
Schritt klick(int ctrl, int an = 1) {
    return {[ctrl, an] {
                uiSetInt(page(), ctrl, an);
                orva_test::press(page(), ctrl);
            },
            ruhig};
}
Schritt eingabe(int ctrl, std::string text) {
    return {[ctrl, text] {
                uiSetText(page(), ctrl, text);
                orva_test::press(page(), ctrl);
            },
            [] { return ruhig() && !uiGetDimmed(frame(), WIZARD_NEXT_TASTE); }};
}
Schritt pruefe(std::function<void()> f) { return {std::move(f), nullptr}; }

class Wizard : public ::testing::Test {
protected:
    void SetUp() override {
        vResetOrvadefState();
        vInitProfile();
        vSetKomFlag(0);
        sKonfigDienste().fensterNeu = [](int ask, int kind) { return iFensterNeu(ask, kind); };
        vSetDevice(DEVICE_ZT4);
        orva_test::setzeKonfiguration(pucGetDefKonfigByte(DEVICE_ZT4, 0));
        iFensterNeu(0, 0);
        vSetParaPfad("/daten/presse.par");
        vSetDateiFlag(1);
        vSetSpeichernFlag(1);
        cSetParamValue(10642, 0, "Halle 4", 0, 0.0);
        cSetParamValue(100105, 0, nullptr, 1, 0.0);   // information boxes and warnings shown
        cSetParamValue(100106, 0, nullptr, 1, 0.0);
        vTakeMeldungHistory();
    }
    void TearDown() override {
        vMeldungScriptClear();
        sKonfigDienste().fensterNeu = nullptr;
        rProgramHooks().funktionWahl = nullptr;
    }
    int lauf(std::vector<Schritt> schritte, int sprache = 1) {
        // Each step once the configurator takes events.
        orva_test::Schritte b(std::move(schritte), [] { return orva_test::takesEvents(iGetWizardPanel()); });
        orva_test::WindowWatchdog wache;
        const int r = iInitGeraeteKonfigurator(sprache);
        EXPECT_TRUE(b.alle()) << "stopped before step " << b.getan();
        return r;
    }
};

// The road of a new user: part number, two-solenoid spool valve, the
// digital-input mode, its input, no current measurement, PWM, the ranges.
TEST_F(Wizard, APartNumberAndTheAnswersMakeTheDataSet) {
    std::string art = "71011", typ, konfig;
    ASSERT_EQ(iLoadIniFile(0, &art, &typ, &konfig), DATENBANK_OK);
    std::string typCodeGezeigt;
    const int r = lauf({
        pruefe([] {
            EXPECT_TRUE(uiGetDimmed(frame(), WIZARD_BACK_TASTE));
            EXPECT_FALSE(uiGetVisible(frame(), WIZARD_HELP_TEXT));
        }),
        weiter(WIZ_GERAET),
        pruefe([] {
            EXPECT_TRUE(uiGetDimmed(frame(), WIZARD_NEXT_TASTE));
            EXPECT_TRUE(uiGetVisible(frame(), WIZARD_HELP_TEXT));
            // The frame's title and the instruction are German in every language.
            EXPECT_EQ(uiGetPanelTitle(frame()), "ORVA Konfigurator");
            EXPECT_EQ(text(frame(), WIZARD_HELP_TEXT),
                      "Bitte geben Sie den gewünschten Kartentyp oder Artikelnummer ein.\n"
                      "Ist beides nicht bekannt, können Sie über die Taste \"Manuel\" die Konfiguration\n"
                      "vom gewünschten Geräte selber einstellen.");
        }),
        eingabe(DEV_SEL_ARTNUMMER, "71011"),
        pruefe([&] { uiGetText(page(), DEV_SEL_TYPCODE, &typCodeGezeigt); }),
        weiter(WIZ_VENTIL),
        pruefe([] {
            // two solenoid outputs: the 2-solenoid spool valve is preset
            int an = 0;
            uiGetInt(page(), iValveWahl(VENTIL_SCHIEBER_2), &an);
            EXPECT_EQ(an, 1);
            EXPECT_EQ(wert(804), 0);
            EXPECT_TRUE(uiGetDimmed(page(), VALVE_WAHL_1_1));
        }),
        weiter(WIZ_MAGNETE),
        pruefe([] { EXPECT_EQ(wert(801), 1); }),
        klick(iAuswahlWahl(2)),
        pruefe([] {
            EXPECT_EQ(wert(801), 3);
            int an = 1;
            uiGetInt(page(), iAuswahlWahl(0), &an);
            EXPECT_EQ(an, 0);
        }),
        weiter(WIZ_DIGEIN),
        weiter(WIZ_STROM),
        pruefe([] { EXPECT_EQ(wert(803), 1); }),
        klick(iAuswahlWahl(1)),
        weiter(WIZ_SIGNAL),
        pruefe([] { EXPECT_FALSE(uiGetVisible(page(), iAuswahlWahl(4))); }),   // entry 5 is never offered
        klick(iAuswahlWahl(3)),
        weiter(WIZ_BEREICH),
        weiter(WIZ_FERTIG),
        pruefe([] {
            EXPECT_EQ(uiGetCaption(frame(), WIZARD_NEXT_TASTE), "C__omplete");
            EXPECT_FALSE(uiGetVisible(frame(), WIZARD_HELP_TEXT));
            for (int c : {FERTIG_TEXT, FERTIG_HINWEIS}) EXPECT_FALSE(deutsch(text(page(), c))) << text(page(), c);
        }),
        fertigStellen(),
    });
    EXPECT_EQ(r, WIZARD_FERTIG);
    EXPECT_EQ(typCodeGezeigt, typ);
    EXPECT_EQ(pucGetKonfigByte(), konfig);
    EXPECT_EQ(iGetKartentyp(), 1);
    EXPECT_EQ(wert(801), 3);
    EXPECT_EQ(wert(803), 0);
    EXPECT_EQ(wert(804), 0);
    EXPECT_EQ(wert(501), 4);
    EXPECT_TRUE(std::filesystem::exists(sWizardTempDatei()));   // Finish leaves it
    EXPECT_TRUE(vTakeMeldungHistory().empty());
}

// The data base holds ZT4 devices: a set of another family becomes a ZT4 set
// (checked against the ZT4 table, not the other family's).
TEST_F(Wizard, AnEntryMakesASetOfTheDataBasesFamily) {
    vSetDevice(DEVICE_RLQ);
    orva_test::setzeKonfiguration(pucGetDefKonfigByte(DEVICE_RLQ, 0));
    iFensterNeu(0, 0);
    std::string art = "71001", typ, konfig;
    ASSERT_EQ(iLoadIniFile(0, &art, &typ, &konfig), DATENBANK_OK);
    const std::string vorher = pucGetKonfigByte();
    const int r = lauf({weiter(WIZ_GERAET), eingabe(DEV_SEL_ARTNUMMER, "71001"), pruefe([&] {
                            EXPECT_EQ(iGetDevice(), DEVICE_ZT4);
                            EXPECT_EQ(pucGetKonfigByte(), konfig);
                            EXPECT_EQ(iGetKartentyp(), 0);
                        }),
                        abbrechen()});
    EXPECT_EQ(r, WIZARD_ABGEBROCHEN);
    EXPECT_EQ(iGetDevice(), DEVICE_RLQ);   // Cancel puts the family back too
    EXPECT_EQ(pucGetKonfigByte(), vorher);
}

// A type code fills the part number; a controller card skips the valve
// questions, and Back from the finish page returns to the device page.
TEST_F(Wizard, AControllerCardGoesFromTheDevicePageToTheFinish) {
    std::string art;
    const int r = lauf({
        weiter(WIZ_GERAET),
        eingabe(DEV_SEL_TYPCODE, "ZT4-2A"),
        pruefe([&] { uiGetText(page(), DEV_SEL_ARTNUMMER, &art); }),
        weiter(WIZ_FERTIG),
        zurueck(WIZ_GERAET),
        pruefe([] {
            EXPECT_EQ(uiGetCaption(frame(), WIZARD_NEXT_TASTE), "__Next  >");
            EXPECT_TRUE(uiGetDimmed(frame(), WIZARD_NEXT_TASTE));
        }),
        eingabe(DEV_SEL_TYPCODE, "ZT4-2A"),
        weiter(WIZ_FERTIG),   // the valve page passes on again
        fertigStellen(),
    });
    EXPECT_EQ(r, WIZARD_FERTIG);
    EXPECT_EQ(art, "71021");
    EXPECT_EQ(iGetKartentyp(), 2);
}

// The device page's instruction stays in its box on the pages that follow;
// the finish page hides it, and a page reached back from there shows it
// hidden, until the device page shows it again.
TEST_F(Wizard, TheInstructionStaysUntilTheFinishPage) {
    const std::string anleitung = "Bitte geben Sie den gewünschten Kartentyp oder Artikelnummer ein.\n"
                                  "Ist beides nicht bekannt, können Sie über die Taste \"Manuel\" die Konfiguration\n"
                                  "vom gewünschten Geräte selber einstellen.";
    auto sichtbar = [&anleitung](bool ja) {
        return pruefe([ja, &anleitung] {
            EXPECT_EQ(uiGetVisible(frame(), WIZARD_HELP_TEXT), ja) << "page " << seite();
            if (ja) {
                EXPECT_EQ(text(frame(), WIZARD_HELP_TEXT), anleitung) << "page " << seite();
            }
        });
    };
    const int r = lauf({
        sichtbar(false),
        weiter(WIZ_GERAET), sichtbar(true), eingabe(DEV_SEL_TYPCODE, "ZT4-1A"),
        weiter(WIZ_VENTIL), sichtbar(true),
        weiter(WIZ_MAGNETE), sichtbar(true),
        weiter(WIZ_STROM), sichtbar(true),
        weiter(WIZ_SIGNAL), sichtbar(true),
        weiter(WIZ_BEREICH), sichtbar(true),
        weiter(WIZ_FERTIG), sichtbar(false),
        zurueck(WIZ_BEREICH), sichtbar(false),
        abbrechen(),
    }, 2);
    EXPECT_EQ(r, WIZARD_ABGEBROCHEN);
}

TEST_F(Wizard, BackTwiceShowsTheSamePage) {
    const int r = lauf({
        weiter(WIZ_GERAET), eingabe(DEV_SEL_TYPCODE, "ZT4-1A"), weiter(WIZ_VENTIL), weiter(WIZ_MAGNETE),
        weiter(WIZ_STROM), weiter(WIZ_SIGNAL), zurueck(WIZ_STROM),
        zurueck(WIZ_STROM),
        pruefe([] { EXPECT_EQ(seite(), WIZ_STROM); }),
        abbrechen(),
    });
    EXPECT_EQ(r, WIZARD_ABGEBROCHEN);
}

// The 4/3-way valve option, a switching valve that skips the current
// measurement, and Manual, which leaves no type chosen.
TEST_F(Wizard, TheValvePageFollowsItsButtons) {
    const int r = lauf({
        weiter(WIZ_GERAET), eingabe(DEV_SEL_TYPCODE, "ZT4-1A"), weiter(WIZ_VENTIL),
        klick(iValveWahl(VENTIL_SCHIEBER_1)),
        pruefe([] {
            EXPECT_FALSE(uiGetDimmed(page(), VALVE_WAHL_1_1));
            EXPECT_EQ(wert(801), 0);
        }),
        klick(VALVE_WAHL_1_1),
        pruefe([] { EXPECT_EQ(wert(804), 1); }),
        weiter(WIZ_MAGNETE), zurueck(WIZ_VENTIL),
        klick(iValveWahl(VENTIL_SCHALT_2)),
        pruefe([] { EXPECT_EQ(wert(803), 2); }),
        klick(VALVE_MANUEL),
        pruefe([] {
            for (int i = 0; i < kVentilTypen; ++i) {
                int an = 1;
                uiGetInt(page(), iValveWahl(i), &an);
                EXPECT_EQ(an, 0) << i;
            }
            EXPECT_TRUE(uiGetDimmed(frame(), WIZARD_NEXT_TASTE));
        }),
        klick(iValveWahl(VENTIL_SCHALT_2)),
        weiter(WIZ_MAGNETE), weiter(WIZ_SIGNAL), zurueck(WIZ_MAGNETE), zurueck(WIZ_MAGNETE),
        klick(iAuswahlWahl(0), 0),   // clearing the set option dims Next
        pruefe([] { EXPECT_TRUE(uiGetDimmed(frame(), WIZARD_NEXT_TASTE)); }),
        klick(iAuswahlWahl(0)),
        pruefe([] { EXPECT_FALSE(uiGetDimmed(frame(), WIZARD_NEXT_TASTE)); }),
        abbrechen(),
    });
    EXPECT_EQ(r, WIZARD_ABGEBROCHEN);
}

// A device with one solenoid output (through Manual and the function
// selection) cannot choose the 2-solenoid types.
TEST_F(Wizard, OneSolenoidOutputPresetsTheOneSolenoidSpoolValve) {
    rProgramHooks().funktionWahl = [](std::string& konfig, int) {
        konfig = pucGetDefKonfigByte(DEVICE_ZT4, 0);
        konfig[9] = 'X';   // the second solenoid output is not fitted
        return 0;
    };
    const int r = lauf({
        weiter(WIZ_GERAET),
        {[] { orva_test::press(page(), DEV_SEL_MANUEL); }, [] { return seite() == WIZ_VENTIL; }},
        pruefe([] {
            ASSERT_LE(cGetMagAusAktiv(-1), 1);
            int an = 0;
            uiGetInt(page(), iValveWahl(VENTIL_SCHIEBER_1), &an);
            EXPECT_EQ(an, 1);
            EXPECT_TRUE(uiGetDimmed(page(), iValveWahl(VENTIL_SCHIEBER_2)));
            EXPECT_TRUE(uiGetDimmed(page(), iValveWahl(VENTIL_SCHALT_2)));
            EXPECT_EQ(wert(804), 0);
            EXPECT_EQ(wert(801), 0);
        }),
        weiter(WIZ_STROM),
        zurueck(WIZ_VENTIL),   // Manual did not record the device page
        zurueck(WIZ_VENTIL),
        abbrechen(),
    });
    EXPECT_EQ(r, WIZARD_ABGEBROCHEN);
}

TEST_F(Wizard, AnUnknownPartNumberOrCardTypeIsRefused) {
    vMeldungScript({MELDUNG_PRESS_2, MELDUNG_PRESS_2});  // OK of a one-button box
    const std::string konfig = pucGetKonfigByte();
    const int r = lauf({
        weiter(WIZ_GERAET),
        {[] {
             uiSetText(page(), DEV_SEL_ARTNUMMER, "4711");
             orva_test::press(page(), DEV_SEL_ARTNUMMER);
         },
         [] { return iMeldungScriptPending() == 1 && ruhig(); }},
        {[] {
             uiSetText(page(), DEV_SEL_TYPCODE, "ZT9-0A");
             orva_test::press(page(), DEV_SEL_TYPCODE);
         },
         [] { return iMeldungScriptPending() == 0 && ruhig(); }},
        pruefe([] {
            std::string a = "x", t = "x";
            uiGetText(page(), DEV_SEL_ARTNUMMER, &a);
            uiGetText(page(), DEV_SEL_TYPCODE, &t);
            EXPECT_EQ(a, "");
            EXPECT_EQ(t, "");
            EXPECT_TRUE(uiGetDimmed(frame(), WIZARD_NEXT_TASTE));
        }),
        abbrechen(),
    });
    EXPECT_EQ(r, WIZARD_ABGEBROCHEN);
    const auto boxen = vTakeMeldungHistory();
    ASSERT_EQ(boxen.size(), 2u) << (boxen.empty() ? std::string() : boxen[0].text);
    EXPECT_EQ(boxen[0].text, "Part number is invalid!");
    EXPECT_EQ(boxen[1].text, "Cardtype is invalid!");
    EXPECT_EQ(pucGetKonfigByte(), konfig);
}

// Page 4: an input for solenoid 2 that another function uses is taken only
// after the double-assignment question; refused, the control and 802 keep the
// value the page opened with.
TEST_F(Wizard, TheInputForSolenoid2IsCheckedForADoubleAssignment) {
    rProgramHooks().initCheckListe = [](int kind, int mode) { return iInitCheckListe(kind, mode); };
    int ring = 0, alt = -1;
    auto waehle = [&](int wert, int antwort) {
        return Schritt{[&ring, wert, antwort] {
                           vAssignmentDialogScript({antwort});
                           uiSetInt(iGetWizardFormPanel(), ring, wert);
                           orva_test::press(iGetWizardFormPanel(), ring);
                       },
                       [] { return ruhig() && orva_test::takesEvents(frame()); }};
    };
    const int r = lauf({
        weiter(WIZ_GERAET), eingabe(DEV_SEL_TYPCODE, "ZT4-1A"), weiter(WIZ_VENTIL), weiter(WIZ_MAGNETE),
        klick(iAuswahlWahl(2)),
        pruefe([] {
            cSetParamValue(402, 0, nullptr, 1, 0.0);   // the enable takes DigInp2
            iInitCheckListe(0, 0);
        }),
        weiter(WIZ_DIGEIN),
        pruefe([&] {
            const int form = iGetWizardFormPanel();
            ASSERT_GT(form, 0);
            for (int c = 1; c < 100 && !ring; ++c)
                if (uiControlExists(form, c) && uiGetControlKind(form, c) == UI_RING) ring = c;
            ASSERT_GT(ring, 0);
            alt = wert(802);
            ASSERT_NE(alt, 1);
        }),
        waehle(1, DOPPEL_TASTE_NEIN),
        pruefe([&] {
            EXPECT_EQ(wert(802), alt);
            int gezeigt = -1;
            uiGetInt(iGetWizardFormPanel(), ring, &gezeigt);
            EXPECT_EQ(gezeigt, alt);
        }),
        waehle(1, DOPPEL_TASTE_JA),
        pruefe([] { EXPECT_EQ(wert(802), 1); }),
        weiter(WIZ_STROM),
        abbrechen(),
    });
    EXPECT_EQ(r, WIZARD_ABGEBROCHEN);
    rProgramHooks().initCheckListe = nullptr;
}

// Page 7: the cable-break limits are dimmed while it is off; an upper limit
// below the lower one becomes the lower limit plus one step after a message.
TEST_F(Wizard, TheRangePageChecksTheCableBreakLimits) {
    cSetParamValue(505, 0, nullptr, 0, 0.0);
    int minCtrl = 0, maxCtrl = 0, kbCtrl = 0;
    auto finde = [&] {
        // the built controls sit on the placeholders' places, in order of parameter
        const int p = page();
        std::vector<int> numerisch;
        for (int c = 1; c < 200; ++c)
            if (uiControlExists(p, c) && uiGetControlKind(p, c) == UI_NUMERIC) numerisch.push_back(c);
        for (int c = 1; c < 200; ++c)
            if (uiControlExists(p, c) && uiGetControlKind(p, c) == UI_RING) kbCtrl = c;
        ASSERT_GE(numerisch.size(), 2u);
        minCtrl = numerisch[0];
        maxCtrl = numerisch[1];
    };
    vMeldungScript({MELDUNG_PRESS_1});
    double schritt = 0.0;
    const int r = lauf({
        weiter(WIZ_GERAET), eingabe(DEV_SEL_TYPCODE, "ZT4-1A"), weiter(WIZ_VENTIL), weiter(WIZ_MAGNETE),
        weiter(WIZ_STROM), weiter(WIZ_SIGNAL), weiter(WIZ_BEREICH),
        pruefe([&] {
            finde();
            EXPECT_TRUE(uiGetDimmed(page(), minCtrl));
            EXPECT_TRUE(uiGetDimmed(page(), maxCtrl));
            for (int c = INT_REF_KBRUCH; c <= INT_REF_MAX_INT; ++c) EXPECT_FALSE(uiControlExists(page(), c)) << c;
            uiGetIncrement(page(), maxCtrl, &schritt);
        }),
        {[&] {
             uiSetInt(page(), kbCtrl, 1);
             orva_test::press(page(), kbCtrl);
         },
         [] { return wert(505) == 1; }},
        pruefe([&] { EXPECT_FALSE(uiGetDimmed(page(), maxCtrl)); }),
        {[&] {
             uiSetDouble(page(), minCtrl, 8.0);
             orva_test::press(page(), minCtrl);
         },
         [] { return dwert(506) > 7.0; }},   // rounded to the step
        {[&] {
             uiSetDouble(page(), maxCtrl, 5.0);
             orva_test::press(page(), maxCtrl);
         },
         [] { return iMeldungScriptPending() == 0 && ruhig() && dwert(507) != 5.0; }},
        weiter(WIZ_FERTIG),
        fertigStellen(),
    });
    EXPECT_EQ(r, WIZARD_FERTIG);
    ASSERT_GT(schritt, 0.0);
    EXPECT_NEAR(dwert(507), dwert(506) + schritt, 1e-9);
    const auto boxen = vTakeMeldungHistory();
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_NE(boxen[0].text.find("muss grösser sein als"), std::string::npos);   // the program's language
}

// Cancel on every page: the values, the device state, the path and flags and
// the profiles are as before; the temporary file goes.
TEST_F(Wizard, CancelFromEveryPageLeavesTheDataSetAsItWas) {
    const std::vector<Schritt> weg = {
        weiter(WIZ_GERAET), eingabe(DEV_SEL_TYPCODE, "ZT4-1A"), weiter(WIZ_VENTIL), weiter(WIZ_MAGNETE),
        klick(iAuswahlWahl(2)), weiter(WIZ_DIGEIN), weiter(WIZ_STROM), weiter(WIZ_SIGNAL), weiter(WIZ_BEREICH),
        weiter(WIZ_FERTIG)};
    tsSequenzTemp().dSollPos = 12.5;
    ASSERT_NE(tsSequenzUebernehmen(tsProfilAnfang(0)), nullptr);
    const int sequenzen = iAnzSequenzen(0, 1);
    const std::string konfig = pucGetKonfigByte();
    for (std::size_t n = 0; n <= weg.size(); ++n) {
        if (n == 2) continue;   // the step that only types
        SCOPED_TRACE(n);
        OrvadefSicherung zustand;
        ParamSpeicherSicherung werte;
        std::vector<Schritt> s(weg.begin(), weg.begin() + static_cast<std::ptrdiff_t>(n));
        s.push_back(pruefe([] { EXPECT_TRUE(std::filesystem::exists(sWizardTempDatei())); }));
        s.push_back(abbrechen());
        EXPECT_EQ(lauf(std::move(s)), WIZARD_ABGEBROCHEN);
        EXPECT_TRUE(zustand.bGleich());
        EXPECT_TRUE(werte.bGleich());
        EXPECT_EQ(pucGetKonfigByte(), konfig);
        EXPECT_STREQ(pcGetParaPfad(), "/daten/presse.par");
        EXPECT_EQ(cGetDateiFlag(), 1);
        EXPECT_EQ(cGetSpeichernFlag(), 1);
        EXPECT_EQ(iAnzSequenzen(0, 1), sequenzen);
        EXPECT_FALSE(std::filesystem::exists(sWizardTempDatei()));
    }
}

// The temporary file holds the set as it was, without touching its path,
// flags or file information.
TEST_F(Wizard, TheTemporaryFileIsTheSetAsItWas) {
    const int r = lauf({weiter(WIZ_GERAET), eingabe(DEV_SEL_TYPCODE, "ZT4-2A"), weiter(WIZ_FERTIG), fertigStellen()});
    EXPECT_EQ(r, WIZARD_FERTIG);
    std::string inhalt;
    ASSERT_TRUE(bLeseDatei(sWizardTempDatei(), inhalt));
    EXPECT_EQ(inhalt.rfind("ORVA", 0), 0u);
    EXPECT_NE(inhalt.find("Halle 4"), std::string::npos);
}

// German and French captions of the frame.
TEST_F(Wizard, TheFrameSpeaksTheWizardsLanguage) {
    for (auto [sprache, abbrechenText, zurueckText] : std::vector<std::tuple<int, std::string, std::string>>{
             {0, "__Abbrechen", "<  __Zurück"}, {2, "__Annuler", "<  __Précédent"}, {7, "__Cancel", "<  __Back"}}) {
        std::string a, z;
        lauf({pruefe([&] {
                  a = uiGetCaption(frame(), WIZARD_ABBR_TASTE);
                  z = uiGetCaption(frame(), WIZARD_BACK_TASTE);
              }),
              abbrechen()},
             sprache);
        EXPECT_EQ(a, abbrechenText);
        EXPECT_EQ(z, zurueckText);
    }
}

// Pictures of the valve page and the ranges page.
TEST_F(Wizard, ScreenshotOfTheValveAndRangePages) {
    const char* ordner = std::getenv("ORVA_SCREENSHOT_DIR");
    if (!ordner) GTEST_SKIP() << "pictures are made by scripts/screenshots.sh";
    const std::string d(ordner);
    auto bild = [](std::string pfad) {
        return pruefe([pfad] {
            uiProcessSystemEvents();
            EXPECT_EQ(uiSavePanelPicture(frame(), pfad), UI_OK);
        });
    };
    lauf({weiter(WIZ_GERAET), eingabe(DEV_SEL_ARTNUMMER, "71011"), bild(d + "/wizard_device.png"),
          weiter(WIZ_VENTIL), bild(d + "/wizard_valve.png"), weiter(WIZ_MAGNETE), bild(d + "/wizard_command_mode.png"),
          weiter(WIZ_STROM), weiter(WIZ_SIGNAL), weiter(WIZ_BEREICH), bild(d + "/wizard_ranges.png"), abbrechen()});
}

}  // namespace
