// What the program as main starts it tells the user, where a word pointed the
// wrong way: the status line names the interface also when no module was
// ever found; only the print-out and the save of a set read from a module name
// the module's versions; the help items say that the help files are not
// installed, and the step by step guide why it opens nothing; the web link
// says when no browser opens.
#include <QApplication>
#include <QRect>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/menus.h"
#include "catalogue/selection.h"
#include "files/parameter_print.h"
#include "ui/help.h"
#include "program_fixture.h"
#include "mainwin/file_menu_dialogs.h"
#include "mainwin/function_selection.h"
#include "mainwin/port_selection.h"
#include "mainwin/transfer_choice.h"
#include "resources/file_info_panel.h"
#include "resources/print_panel.h"
#include "resources/selection_panels.h"
#include "sim/pty.h"

namespace program_test {
namespace {

using menu_driver::warteBis;
using orva_sim::Family;

constexpr int kPunktDrucken = 8;          // File > Print...
constexpr int kFeldSchnittstelle = 1;     // program line: the interface

constexpr int kPunktOeffnen = 5;          // File > Open...
constexpr int kMenuHilfe = 54;            // Help, its help files and the web link
// The items of the help files; the step-by-step guide (57) asks the channel's
// controller mode for its topic first (a test of its own below).
constexpr int kHilfePunkte[] = {55, 56, 58, 59, 60, 61, 62, 63};
constexpr int kPunktWeb = 67;

std::string ersteZeile(const std::string& text) { return text.substr(0, text.find('\r')); }

std::string inhalt(const std::string& pfad) {
    std::ifstream in(pfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The names in the File-Info window that lie on one of its fields.
std::vector<std::string> namenAufFeldern(int p) {
    constexpr int kFelder[] = {DATINFO_FELD1, DATINFO_FELD2, DATINFO_FELD3, DATINFO_FELD4,
                               DATINFO_FELD5, DATINFO_FELD6, DATINFO_FELD7, DATINFO_FELD8};
    auto feld = [p](int c) {
        int t = 0, l = 0, h = 0, w = 0;
        uiGetGeometry(p, c, &t, &l, &h, &w);
        return QRect(l, t, w, h);
    };
    std::vector<std::string> auf;
    for (int c : kFelder) {
        const std::string name = uiGetCaption(p, c);
        if (name.empty()) continue;
        int t = 0, l = 0;
        uiGetLabelPosition(p, c, &t, &l);
        const QRect r(l, t, uiGetTextWidth(p, c, name), uiGetTextHeight(p, c));
        for (int f : kFelder)
            if (r.intersects(feld(f))) auf.push_back(name);
    }
    return auf;
}

class WhatTheProgramSays : public ProgrammStart {
protected:
    // File > Print to a text file the user names; the print-out's text.
    std::string druckeInDatei() {
        const std::string ziel = ordner_.file("liste" + std::to_string(++drucke_) + ".txt");
        orva_test::whenOpen(iGetDruckenPanel, [](int p) {
            uiSetInt(p, P_DRUCKEN_UMLEITEN, 1);
            orva_test::press(p, P_DRUCKEN_DRUCKEN);
        });
        uiScriptFileSelection({ziel});
        waehle(kMenuDatei, kPunktDrucken);
        EXPECT_TRUE(warteBis([&ziel] { return iGetDruckenPanel() <= 0 && !inhalt(ziel).empty(); }));
        return inhalt(ziel);
    }
    // The second line of a parameter file: the version line.
    static std::string versionsZeile(const std::string& pfad) {
        const std::string t = inhalt(pfad);
        const auto a = t.find('\n');
        return a == std::string::npos ? "" : ersteZeile(t.substr(a + 1));
    }
    orva_test::TempDir ordner_;
    int drucke_ = 0;
    std::unique_ptr<orva_sim::SimModule> zweites_;   // a second module, on a port of its own
};

// Only a set read from the module carries the module's versions: the
// print-out's first line and the version line of the file it is saved to name
// them. The same file opened again off-line is a set from a file, not one read
// from a module, and so is a new set: both are headed with the program's own
// mark, in the print-out and in the next save.
TEST_P(WhatTheProgramSays, OnlyASetReadFromTheModuleNamesItsVersions) {
    modul();
    ASSERT_NO_FATAL_FAILURE(starte());
    ASSERT_EQ(cGetKomFlag(), 1);
    std::string sw, fw;
    cGetParamValue(10542, 0, &sw, nullptr, nullptr);
    cGetParamValue(10543, 0, &fw, nullptr, nullptr);
    ASSERT_FALSE(sw.empty());
    const std::string programm = std::string("ORVA Version ") + pcGetProgramVersion();
    const std::string versionen = " / SW " + sw + " - FW " + fw;
    const std::string standard = " / !! SW - FW = ORVA Def !!";
    const std::string dateiKopf = std::string("ORVA V ") + pcGetProgramVersion();
    EXPECT_EQ(ersteZeile(druckeInDatei()), programm + versionen) << "after the read";

    const std::string satz = ordner_.file("satz.par");
    ASSERT_NO_FATAL_FAILURE(speichernUnter(satz));
    EXPECT_EQ(versionsZeile(satz).rfind(dateiKopf + versionen + " / END ", 0), 0u) << versionsZeile(satz);
    vMeldungScript({MELDUNG_PRESS_1});
    waehle(kMenuKommunikation, kPunktOnOffLine);
    ASSERT_TRUE(warteBis([] { return cGetKomFlag() == 0 && iMeldungScriptPending() == 0; }));
    vMeldungScriptClear();
    // Off-line after a module answered, the status line names the link of before.
    EXPECT_EQ(feld(0, kFeldSchnittstelle), GetParam().generation == 2 ? "USB (v2)" : "USB (v1)");
    vSetSpeichernFlag(0);
    uiScriptFileSelection({satz});
    waehle(kMenuDatei, kPunktOeffnen);
    ASSERT_TRUE(warteBis([] { return uiPendingFileSelectionAnswers() == 0 && uiTopPopup() <= 0; }));
    EXPECT_EQ(ersteZeile(druckeInDatei()), programm + standard) << "the file saved from it, opened again";
    const std::string wieder = ordner_.file("wieder.par");
    ASSERT_NO_FATAL_FAILURE(speichernUnter(wieder));
    EXPECT_EQ(versionsZeile(wieder).rfind(dateiKopf + standard + " / END ", 0), 0u) << versionsZeile(wieder);

    vMeldungScript({MELDUNG_PRESS_2});
    vFunktionWahlScript({"ZT4", "OK", "Enhanced Amplifier", "OK"});
    waehle(kMenuDatei, kPunktNeu);
    ASSERT_TRUE(warteBis([] { return cGetDateiFlag() == 0 && uiTopPopup() <= 0 && iMeldungScriptPending() == 0; }));
    vMeldungScriptClear();
    EXPECT_EQ(ersteZeile(druckeInDatei()), programm + standard) << "a new set";
}

// File > Save as opens the File-Info window: in every language each field's
// name stands beside its field, on no field.
TEST_P(WhatTheProgramSays, TheFileInfoNamesStandBesideTheirFields) {
    modul();
    ASSERT_NO_FATAL_FAILURE(starte());
    for (int sprache : {0, 1, 2}) {
        SCOPED_TRACE(sprache);
        iSetSprache(sprache);
        vRefreshMenu(MENU_REBUILD);
        uiScriptFileSelection({ordner_.file("satz" + std::to_string(sprache) + ".par")});
        std::vector<std::string> aufFeldern{"(the window did not open)"};
        orva_test::whenOpen(iGetDateiInfoPanel, [&aufFeldern](int p) {
            aufFeldern = namenAufFeldern(p);
            orva_test::press(p, DATINFO_OK);
        });
        waehle(kMenuDatei, kPunktSpeichernUnter);
        ASSERT_TRUE(warteBis([] { return uiPendingFileSelectionAnswers() == 0 && uiTopPopup() <= 0; }));
        for (const std::string& name : aufFeldern) ADD_FAILURE() << name << " lies on a field";
    }
}

// Every item of the Help menu whose file is missing says that this program
// comes without the help files, never that reinstalling would bring them.
TEST_P(WhatTheProgramSays, TheHelpItemsSayTheHelpFilesAreNotInstalled) {
    modul();
    ASSERT_NO_FATAL_FAILURE(starte());
    int gezeigt = 0;
    for (int punkt : kHilfePunkte) {
        QMenu* m = menu_driver::menuOeffnen(kMenuHilfe);
        ASSERT_NE(m, nullptr);
        QAction* a = menu_driver::aktion(m->actions(), punkt);
        m->close();
        if (!a || !a->isEnabled()) continue;
        vMeldungScript({MELDUNG_PRESS_1});
        waehle(kMenuHilfe, punkt);
        ASSERT_TRUE(warteBis([] { return iMeldungScriptPending() == 0 && uiTopPopup() <= 0; })) << "item " << punkt;
        const auto boxen = vTakeMeldungHistory();
        ASSERT_EQ(boxen.size(), 1u) << "item " << punkt;
        ++gezeigt;
        EXPECT_EQ(boxen[0].text.find("Please reinstall"), std::string::npos) << "item " << punkt << ": " << boxen[0].text;
        EXPECT_NE(boxen[0].text.find("ORVA comes without the maker's help files"), std::string::npos)
            << "item " << punkt << ": " << boxen[0].text;
    }
    EXPECT_GE(gezeigt, 4) << "every help item this module shows";
}

// Help > Step by Step Guide goes by the current channel's controller mode: a
// mode with a chapter opens it (here: says its file is not installed), one
// without says so and names it, and a channel with none chosen says that.
TEST_P(WhatTheProgramSays, TheStepByStepGuideSaysWhyItOpensNothing) {
    constexpr int kPunktAnleitung = 57, kReglerModus = 201;
    modul();
    ASSERT_NO_FATAL_FAILURE(starte());
    const struct {
        int modus;
        const char* gesagt;
    } faelle[] = {
        {4, "ORVA comes without the maker's help files"},
        {-4, "The step by step guide has no chapter for the controller mode \"Pressure/speed control\" of channel 1."},
        {0, "The step by step guide goes by the channel's controller mode:\nnone is chosen for channel 1."},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE("controller mode " + std::to_string(f.modus));
        ASSERT_EQ(iGetKanalNr(), 0);
        cSetParamValue(kReglerModus, 0, nullptr, f.modus, 0.0);
        vTakeMeldungHistory();
        vMeldungScript({MELDUNG_PRESS_1});
        ASSERT_NO_FATAL_FAILURE(waehle(kMenuHilfe, kPunktAnleitung));
        // The item's command runs queued: once what was queued after it ran,
        // the command is over, with or without a box.
        bool danach = false;
        QMetaObject::invokeMethod(qApp, [&danach] { danach = true; }, Qt::QueuedConnection);
        ASSERT_TRUE(warteBis([&danach] { return danach && uiTopPopup() <= 0; }));
        vMeldungScriptClear();
        const auto boxen = vTakeMeldungHistory();
        ASSERT_EQ(boxen.size(), 1u) << "the guide neither opened nor said why not";
        EXPECT_NE(boxen[0].text.find(f.gesagt), std::string::npos) << boxen[0].text;
    }
}

// Help > Kelvarin on the Web where the desktop's opener finds no browser (it
// ends with its code for that): the program says so and names the address.
TEST_P(WhatTheProgramSays, TheWebLinkSaysWhenNoBrowserOpens) {
    modul();
    ASSERT_NO_FATAL_FAILURE(starte());
    const std::string lief = ordner_.file("opener-ran");
    {
        std::ofstream o(ordner_.file("xdg-open"));
        o << "#!/bin/sh\necho \"$1\" > \"" << lief << "\"\nexit 3\n";
    }
    std::filesystem::permissions(ordner_.file("xdg-open"), std::filesystem::perms::owner_all);
    const char* alt = std::getenv("PATH");
    const std::string pfadVorher = alt ? alt : "";
    ::setenv("PATH", (ordner_.path().string() + ":" + pfadVorher).c_str(), 1);
    vMeldungScript({MELDUNG_PRESS_1});
    waehle(kMenuHilfe, kPunktWeb);
    const bool gesagt = warteBis([] { return iMeldungScriptPending() == 0; });
    ::setenv("PATH", pfadVorher.c_str(), 1);
    ASSERT_TRUE(gesagt);
    EXPECT_EQ(inhalt(lief), std::string(pcGetMakerWebPage()) + "\n") << "the opener was given the page";
    const auto boxen = vTakeMeldungHistory();
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0].text, std::string("No web browser could be opened for the page\n") + pcGetMakerWebPage());
}

// A first-generation module that vanishes while the program reads its set
// (its port gone, as when it is unplugged), over a serial port and as a USB
// module: the program names what happened, never an "Unknown system error"
// of a serial library it does not use. The boxes are closed as Escape closes
// them (the repeat questions answered No).
class AVanishedModule : public WhatTheProgramSays {};

TEST_P(AVanishedModule, CutsAReadAndTheProgramNamesWhatHappened) {
    const struct {
        bool usb;
        const char* gesagt;
    } wege[] = {{false, "No communication possible with the connected controller card!\nNo serial port found"},
                {true, "No communication possible with the connected controller card!\n"
                       "The original USB device is no longer connected!"}};
    for (const auto& weg : wege) {
        SCOPED_TRACE(weg.usb ? "USB" : "serial port");
        modul();
        std::vector<std::string> befehlszeile;
        if (!weg.usb) {
            listed_.reset();  // the port named on the command line alone
            befehlszeile.push_back(sim_->portPath());
        }
        ASSERT_NO_FATAL_FAILURE(starte(befehlszeile));
        ASSERT_EQ(cGetKomFlag(), 1);
        ASSERT_NO_FATAL_FAILURE(offLine());
        vTakeMeldungHistory();
        // Some answers into the read, the module is gone with its port.
        const std::size_t beginn = sim_->answersGiven();
        QTimer ziehen;
        QObject::connect(&ziehen, &QTimer::timeout, [&] {
            if (!sim_ || sim_->answersGiven() < beginn + 40) return;
            listed_.reset();
            sim_.reset();
        });
        ziehen.start(1);
        orva_test::whenOpen(iGetSendOrReadPanel, [](int p) { orva_test::press(p, P_ON_OFF_DOWN); });
        ASSERT_NO_FATAL_FAILURE(waehle(kMenuKommunikation, kPunktOnOffLine));
        ASSERT_TRUE(warteBis([&] {
            return !sim_ && cGetKomFlag() == 0 && iGetSendOrReadPanel() <= 0 && uiTopPopup() <= 0 &&
                   !uiTimerCallbacksSuspended();
        })) << "the module did not vanish during the read, or the read did not end";
        ziehen.stop();
        std::string gezeigt;
        for (const auto& box : vTakeMeldungHistory()) gezeigt += "[" + box.text + "]\n";
        EXPECT_EQ(gezeigt.find("Unknown system error"), std::string::npos) << gezeigt;
        EXPECT_NE(gezeigt.find(weg.gesagt), std::string::npos) << gezeigt;
        TearDown();
        SetUp();
    }
}

INSTANTIATE_TEST_SUITE_P(FirstGeneration, AVanishedModule, testing::Values(Modul{Family::RLQ, 1, 1}),
                         roads_test::modulName);

// Two ports of the ports setting named by their path alone, a module behind
// each: the start asks which to use. Each port is named by its path, without
// empty brackets; one is clicked and Return takes it: the program reads the
// module behind it.
TEST_P(WhatTheProgramSays, ThePortWindowNamesPortsByTheirPathAndReturnTakesTheChoice) {
    const Modul m = GetParam();
    sim_ = std::make_unique<orva_sim::SimModule>(orva_sim::makeProfile(m.family, m.generation, m.cardType));
    zweites_ = std::make_unique<orva_sim::SimModule>(orva_sim::makeProfile(m.family, m.generation, m.cardType));
    ASSERT_TRUE(sim_->start());
    ASSERT_TRUE(zweites_->start());
    const orva_sim::ListedPort erster(*sim_, false), zweiter(*zweites_, false);
    std::vector<std::string> beschriftungen;
    orva_test::whenOpen(iGetRS232SelectionPanel, [&](int p) {
        QRadioButton* gewaehlt = nullptr;
        for (QRadioButton* r : uiPanelContentWidget(p)->findChildren<QRadioButton*>()) {
            beschriftungen.push_back(r->text().toStdString());
            if (r->text().toStdString() == zweites_->portPath()) gewaehlt = r;
        }
        ASSERT_NE(gewaehlt, nullptr);
        QTest::mouseClick(gewaehlt, Qt::LeftButton, Qt::NoModifier, QPoint(8, gewaehlt->height() / 2));
        QWidget* fokus = QApplication::focusWidget();
        QTest::keyClick(fokus ? fokus : uiPanelContentWidget(p), Qt::Key_Return);
    });
    ASSERT_NO_FATAL_FAILURE(starte({}, std::vector<int>(8, MELDUNG_PRESS_1)));
    for (const std::string& pfad : {sim_->portPath(), zweites_->portPath()})
        EXPECT_NE(std::find(beschriftungen.begin(), beschriftungen.end(), pfad), beschriftungen.end())
            << pfad << " is not named by its path alone";
    for (const std::string& b : beschriftungen) EXPECT_EQ(b.find("()"), std::string::npos) << b;
    EXPECT_EQ(iGetRS232SelectionPanel(), 0) << "the window is gone";
    EXPECT_EQ(cGetKomFlag(), 1);
    EXPECT_EQ(std::string(pcGetRS232Port()), zweites_->portPath());
}

// Without a module.
class WhatTheProgramSaysAlone : public WhatTheProgramSays {};

// No module anywhere: the program starts off-line, and its status line names
// the interface it looks over all the same: USB with its protocol version,
// or the port of the command line where nothing answers.
TEST_P(WhatTheProgramSaysAlone, OffLineWithoutAnyModuleTheStatusLineNamesTheInterface) {
    ASSERT_NO_FATAL_FAILURE(starte({}, std::vector<int>(4, MELDUNG_PRESS_1)));
    ASSERT_EQ(cGetKomFlag(), 0);
    EXPECT_EQ(feld(0, 2), "OFF-Line");
    EXPECT_EQ(feld(0, kFeldSchnittstelle), cGetQVLV2Flag() ? "USB (v2)" : "USB (v1)");
}

TEST_P(WhatTheProgramSaysAlone, APortWhereNothingAnswersIsNamedInTheStatusLine) {
    const orva_sim::Pty stumm;
    ASSERT_TRUE(stumm.ok());
    // No to the repeat question, OK to the off-line notice.
    ASSERT_NO_FATAL_FAILURE(starte({stumm.path()}, {MELDUNG_PRESS_2, MELDUNG_PRESS_1}));
    ASSERT_EQ(cGetKomFlag(), 0);
    EXPECT_EQ(feld(0, 2), "OFF-Line");
    EXPECT_EQ(feld(0, kFeldSchnittstelle), stumm.path());
}

INSTANTIATE_TEST_SUITE_P(Module, WhatTheProgramSays, testing::Values(Modul{Family::ZT4, 2, 1}, Modul{Family::HX5, 1, 1}),
                         roads_test::modulName);
INSTANTIATE_TEST_SUITE_P(Module, WhatTheProgramSaysAlone, testing::Values(Modul{Family::ZT4, 2, 1}),
                         roads_test::modulName);

}  // namespace
}  // namespace program_test
