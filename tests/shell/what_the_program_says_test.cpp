// What the program as main starts it tells the user, where a word pointed the
// wrong way: the status line names no interface when no module was ever
// found; the print-out of a set read from a module names the module's
// versions.
#include <QTest>

#include <fstream>
#include <iterator>
#include <string>

#include "files/parameter_print.h"
#include "program_fixture.h"
#include "mainwin/file_menu_dialogs.h"
#include "mainwin/function_selection.h"
#include "mainwin/transfer_choice.h"
#include "resources/file_info_panel.h"
#include "resources/print_panel.h"
#include "resources/selection_panels.h"

namespace program_test {
namespace {

using menu_driver::warteBis;
using orva_sim::Family;

constexpr int kPunktDrucken = 8;          // File > Print...
constexpr int kFeldSchnittstelle = 1;     // program line: the interface

constexpr int kPunktOeffnen = 5;          // File > Open...

std::string ersteZeile(const std::string& text) { return text.substr(0, text.find('\r')); }

std::string inhalt(const std::string& pfad) {
    std::ifstream in(pfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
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
    orva_test::TempDir ordner_;
    int drucke_ = 0;
};

// A set read from the module carries the module's versions, and so does the
// file it is saved to: the print-out's first line names them, after the read
// and after that file is opened again off-line. A new set has the program's
// own versions, and the print-out says so.
TEST_P(WhatTheProgramSays, ThePrintOutOfASetReadFromTheModuleNamesItsVersions) {
    modul();
    ASSERT_NO_FATAL_FAILURE(starte());
    ASSERT_EQ(cGetKomFlag(), 1);
    std::string sw, fw;
    cGetParamValue(10542, 0, &sw, nullptr, nullptr);
    cGetParamValue(10543, 0, &fw, nullptr, nullptr);
    ASSERT_FALSE(sw.empty());
    const std::string modul = std::string("ORVA Version ") + pcGetProgramVersion() + " / SW " + sw + " - FW " + fw;
    EXPECT_EQ(ersteZeile(druckeInDatei()), modul) << "after the read";

    const std::string satz = ordner_.file("satz.par");
    uiScriptFileSelection({satz});
    orva_test::whenOpen(iGetDateiInfoPanel, [](int p) { orva_test::press(p, DATINFO_OK); });
    waehle(kMenuDatei, kPunktSpeichernUnter);
    ASSERT_TRUE(warteBis([] { return cGetDateiFlag() == 1 && iGetDateiInfoPanel() <= 0; }));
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
    EXPECT_EQ(ersteZeile(druckeInDatei()), modul) << "the file saved from it, opened again";

    vMeldungScript({MELDUNG_PRESS_2});
    vFunktionWahlScript({"ZT4", "OK", "Enhanced Amplifier", "OK"});
    waehle(kMenuDatei, kPunktNeu);
    ASSERT_TRUE(warteBis([] { return cGetDateiFlag() == 0 && uiTopPopup() <= 0 && iMeldungScriptPending() == 0; }));
    vMeldungScriptClear();
    EXPECT_EQ(ersteZeile(druckeInDatei()), std::string("ORVA Version ") + pcGetProgramVersion() +
                                               " / !! SW - FW = ORVA Def !!")
        << "a new set";
}

// Without a module.
class WhatTheProgramSaysAlone : public WhatTheProgramSays {};

// No module anywhere: the program starts off-line, and its status line names
// no interface it never talked over.
TEST_P(WhatTheProgramSaysAlone, OffLineWithoutAnyModuleTheStatusLineNamesNoInterface) {
    ASSERT_NO_FATAL_FAILURE(starte({}, std::vector<int>(4, MELDUNG_PRESS_1)));
    ASSERT_EQ(cGetKomFlag(), 0);
    EXPECT_EQ(feld(0, 2), "OFF-Line");
    EXPECT_EQ(feld(0, kFeldSchnittstelle), "");
}

INSTANTIATE_TEST_SUITE_P(Module, WhatTheProgramSays, testing::Values(Modul{Family::ZT4, 2, 1}, Modul{Family::HX5, 1, 1}),
                         roads_test::modulName);
INSTANTIATE_TEST_SUITE_P(Module, WhatTheProgramSaysAlone, testing::Values(Modul{Family::ZT4, 2, 1}),
                         roads_test::modulName);

}  // namespace
}  // namespace program_test
