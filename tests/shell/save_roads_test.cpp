// Every road of the started program that saves the user's set writes the file
// the user chose, with the working folder elsewhere than every file, so that a
// file name taken for a path shows as a file in the working folder:
// - File > New's "Save changes?" Yes writes a loaded set back to its own file
//   without a dialog; so does File > Open's;
// - File > New's "Would you like to save the data in a file?" Yes asks for the
//   file (a set made with File > New or the device configurator); Cancel in
//   the dialog, or a save that fails, leaves the set and File > New undone;
// - File > Exit's save question asks for the file;
// - the import of an old file saves through the file dialog, and the file it
//   writes is headed with the program's own mark, not with versions no module
//   reported (a module was read before in the same run);
// - the save before a factory set is loaded asks for the file.
#include <QTest>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "app/menus.h"
#include "app/program_exit.h"
#include "catalogue/tags.h"
#include "files/parameter_load.h"
#include "mainwin/file_menu_dialogs.h"
#include "program_fixture.h"
#include "resources/file_info_panel.h"

namespace program_test {
namespace speicherwege {

namespace fs = std::filesystem;
using menu_driver::warteBis;
using orva_sim::Family;

constexpr int kPunktDateiOeffnen = 5, kPunktDateiBeenden = 16;
constexpr int kPunktWerksatzLaden = 30;  // Configuration > Load default setting

std::string dateiInhalt(const std::string& pfad) {
    std::ifstream in(pfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The second line of a parameter file, without its line end.
std::string versionsZeile(const std::string& pfad) {
    const std::string t = dateiInhalt(pfad);
    const auto a = t.find('\n');
    if (a == std::string::npos) return "";
    const std::string rest = t.substr(a + 1);
    return rest.substr(0, rest.find_first_of("\r\n"));
}

bool gezeigt(const std::string& texte, const std::string& text) { return texte.find(text) != std::string::npos; }

constexpr int kDateiInfoErste = 10641, kDateiInfoLetzte = 10648;

// The parameter number of a value's key ("number/index").
int nummer(const std::string& schluessel) { return std::stoi(schluessel.substr(0, schluessel.find('/'))); }

// The set as the user has it: its values, family, card type, file and title.
// The file information (date, time, name, the user's notes) is what the save's
// File-Info window shows and takes; it is left out.
struct Stand {
    std::map<std::string, std::string> werte;
    int familie = -1, karte = -1, dateiFlag = -1;
    std::string titel;
    static Stand jetzt() {
        auto werte = roads_test::datensatz();
        std::erase_if(werte, [](const auto& w) {
            const int nr = nummer(w.first);
            return nr >= kDateiInfoErste && nr <= kDateiInfoLetzte;
        });
        return {std::move(werte), iGetDevice(), iGetKartentyp(), cGetDateiFlag(),
                uiGetPanelTitle(iGetMainPanelHandle())};
    }
};

std::string vergleich(const Stand& vorher, const Stand& nachher) {
    std::string t;
    const auto d = roads_test::unterschiede(vorher.werte, nachher.werte);
    for (std::size_t i = 0; i < d.size() && i < 5; ++i) t += "\n  value " + d[i];
    if (d.size() > 5) t += "\n  ... " + std::to_string(d.size()) + " values changed";
    if (vorher.familie != nachher.familie) t += "\n  family " + std::to_string(nachher.familie);
    if (vorher.karte != nachher.karte) t += "\n  card type " + std::to_string(nachher.karte);
    if (vorher.dateiFlag != nachher.dateiFlag) t += "\n  file flag " + std::to_string(nachher.dateiFlag);
    if (vorher.titel != nachher.titel) t += "\n  title \"" + vorher.titel + "\" -> \"" + nachher.titel + "\"";
    return t;
}

class SaveRoads : public ProgrammStart {
protected:
    void TearDown() override {
        ProgrammStart::TearDown();
        vSetBeendenBestaetigt(0);
        vSetExitFlag(0);
        uiSetCloseFlag(false);
        uiScriptFileSelectionClear();
    }

    // What lies in the working folder: no save of these roads writes there.
    std::vector<std::string> imArbeitsordner() const {
        std::vector<std::string> namen;
        for (const auto& e : fs::directory_iterator(arbeit_.path())) namen.push_back(e.path().filename().string());
        return namen;
    }

    // File > Open of `pfad`; unsaved changes are given up ("Save changes?" No).
    static void oeffnen(const std::string& pfad) {
        if (cGetUngesichertFlag() == 1) vMeldungScript({MELDUNG_PRESS_2});
        uiScriptFileSelection({pfad});
        ASSERT_NO_FATAL_FAILURE(waehle(kMenuDatei, kPunktDateiOeffnen));
        ASSERT_TRUE(warteBis([] {
            return uiPendingFileSelectionAnswers() == 0 && iMeldungScriptPending() == 0 && uiTopPopup() <= 0;
        }));
        vMeldungScriptClear();
        ASSERT_EQ(cGetDateiFlag(), 1);
        ASSERT_STREQ(pcGetParaPfad(), pfad.c_str());
    }

    // An edit through Configuration > Digital I/O; the values it changed that
    // a parameter file holds (on-line the module's data-set information
    // changes with it).
    static std::map<std::string, std::string> bearbeiten() {
        const auto vorher = roads_test::datensatz();
        digitaleEaAendern();
        const auto nachher = roads_test::datensatz();
        const std::string ziffer = vGetOKByte();
        std::map<std::string, std::string> geaendert;
        for (const auto& [k, v] : nachher) {
            std::string tags;
            vGetParamVersion(tags, nummer(k), std::stoi(k.substr(k.find('/') + 1)));
            // What a file holds: a category letter and the card type's digit.
            if (tags.find_first_of("pchkq") == std::string::npos || tags.find(ziffer) == std::string::npos) continue;
            if (auto it = vorher.find(k); it == vorher.end() || !roads_test::gleich(it->second, v)) geaendert[k] = v;
        }
        EXPECT_FALSE(geaendert.empty()) << "the edit changed nothing";
        return geaendert;
    }

    // The edited values that the file at `pfad` does not give back: the file
    // loaded as the command line loads one (the set of the program is given up).
    static std::string fehltInDatei(const std::string& pfad, const std::map<std::string, std::string>& geaendert) {
        roads_test::Bediener berichte;
        if (cWerteLaden(pfad.c_str(), kProgrammName, pcGetProgramVersion(), 1) != LADEN_STILL ||
            !bLetzteLadungErfolgreich())
            return "the file does not load";
        const auto geladen = roads_test::datensatz();
        std::string t;
        int fehlend = 0;
        for (const auto& [k, v] : geaendert) {
            auto it = geladen.find(k);
            if (it != geladen.end() && roads_test::gleich(it->second, v)) continue;
            if (++fehlend <= 5)
                t += "\n  " + k + ": edited " + v + ", in the file " + (it == geladen.end() ? "?" : it->second);
        }
        if (fehlend > 5) t += "\n  ... " + std::to_string(fehlend) + " edited values missing";
        return t;
    }

    orva_test::Arbeitsordner arbeit_;
    orva_test::TempDir ablage_;  // where the user keeps the files
};

// ---- File > New and File > Open on a loaded set ------------------------------------

// A set opened from a file in a folder of its own and edited: "Save changes?"
// Yes writes it back to that file, with no file dialog; then the road goes on.
TEST_P(SaveRoads, ALoadedSetIsSavedBackToItsOwnFile) {
    modul();
    ASSERT_NO_FATAL_FAILURE(starte());
    ASSERT_NO_FATAL_FAILURE(offLine());
    fs::create_directories(ablage_.path() / "files");
    const std::string datei = ablage_.file("files/x.par");
    ASSERT_NO_FATAL_FAILURE(speichernUnter(datei));

    // File > New: the file dialog would take this answer and write it.
    {
        SCOPED_TRACE("File > New");
        ASSERT_NO_FATAL_FAILURE(oeffnen(datei));
        const auto geaendert = bearbeiten();
        const std::string vorher = dateiInhalt(datei);
        const std::string falle = ablage_.file("dialog.par");
        uiScriptFileSelection({falle});
        vTakeMeldungHistory();
        // "Save changes?" Yes; the current configuration not retained.
        vMeldungScript({MELDUNG_PRESS_1, MELDUNG_PRESS_2});
        vFunktionWahlScript({"HX5", "OK", "Enhanced Amplifier", "OK"});
        ASSERT_NO_FATAL_FAILURE(waehle(kMenuDatei, kPunktNeu));
        EXPECT_TRUE(warteBis([] {
            return iGetDevice() == DEVICE_HX5 && iGetKartentyp() == 1 && uiTopPopup() <= 0 &&
                   iMeldungScriptPending() == 0;
        })) << "File > New did not make the new set";
        vMeldungScriptClear();
        EXPECT_TRUE(gezeigt(roads_test::texte(), "Save changes?"));
        EXPECT_EQ(uiPendingFileSelectionAnswers(), 1) << "a file dialog was shown";
        uiScriptFileSelectionClear();
        EXPECT_FALSE(fs::exists(falle));
        EXPECT_EQ(imArbeitsordner(), std::vector<std::string>{});
        EXPECT_NE(dateiInhalt(datei), vorher) << "the file was not written";
        EXPECT_EQ(cGetDateiFlag(), 0) << "the new set belongs to no file";
        EXPECT_EQ(fehltInDatei(datei, geaendert), "");
    }

    // File > Open: the same save, then the dialog of the load.
    {
        SCOPED_TRACE("File > Open");
        ASSERT_NO_FATAL_FAILURE(oeffnen(datei));
        const auto geaendert = bearbeiten();
        const std::string vorher = dateiInhalt(datei);
        const std::string anderer = ablage_.file("anderer.par");
        fs::copy_file(datei, anderer);
        uiScriptFileSelection({anderer});
        // "Save changes?" Yes; the copy's other name confirmed.
        vMeldungScript({MELDUNG_PRESS_1, MELDUNG_PRESS_1});
        ASSERT_NO_FATAL_FAILURE(waehle(kMenuDatei, kPunktDateiOeffnen));
        EXPECT_TRUE(warteBis([&anderer] {
            return std::string(pcGetParaPfad()) == anderer && iMeldungScriptPending() == 0 && uiTopPopup() <= 0;
        }));
        vMeldungScriptClear();
        EXPECT_EQ(imArbeitsordner(), std::vector<std::string>{});
        EXPECT_NE(dateiInhalt(datei), vorher) << "the file was not written";
        EXPECT_EQ(fehltInDatei(datei, geaendert), "");
    }
}

// ---- File > New on a set in no file ---------------------------------------------------

// A set made with File > New and edited: the save question's Yes asks for the
// file. Cancel in that dialog, and a save into a folder that is not there,
// leave the set and the road undone; a file chosen in another folder is written
// and the new set made.
TEST_P(SaveRoads, ASetInNoFileIsSavedWhereTheUserChooses) {
    modul();
    ASSERT_NO_FATAL_FAILURE(starte());
    ASSERT_NO_FATAL_FAILURE(offLine());
    ASSERT_NO_FATAL_FAILURE(neu({"HX5", "OK", "Enhanced Amplifier", "OK"}, DEVICE_HX5, 1));
    const auto geaendert = bearbeiten();
    ASSERT_EQ(cGetDateiFlag(), 0);

    const struct {
        const char* name;
        std::string antwort;     // the file dialog's
        bool fehlschlag;         // the save fails: its message is confirmed
    } abgebrochen[] = {
        {"Cancel in the file dialog", "", false},
        {"a folder that does not exist", ablage_.file("fehlt/neu.par"), true},
    };
    for (const auto& f : abgebrochen) {
        SCOPED_TRACE(f.name);
        const Stand vorher = Stand::jetzt();
        vTakeMeldungHistory();
        uiScriptFileSelection({f.antwort});
        if (f.fehlschlag) orva_test::whenOpen(iGetDateiInfoPanel, [](int p) { orva_test::press(p, DATINFO_OK); });
        // The save question: Yes. The failed save's message (OK) closes by itself.
        vMeldungScript({MELDUNG_PRESS_1});
        ASSERT_NO_FATAL_FAILURE(waehle(kMenuDatei, kPunktNeu));
        EXPECT_TRUE(warteBis([] { return iMeldungScriptPending() == 0 && iGetDateiInfoPanel() <= 0 && uiTopPopup() <= 0; }));
        vMeldungScriptClear();
        EXPECT_EQ(uiPendingFileSelectionAnswers(), 0) << "no file dialog was shown";
        uiScriptFileSelectionClear();
        orva_test::dropPendingWhenOpen();
        const std::string t = roads_test::texte();
        EXPECT_TRUE(gezeigt(t, "Would you like to save the data in a file?")) << t;
        if (f.fehlschlag) {
            EXPECT_TRUE(gezeigt(t, "File is likely write protected!")) << t;
        }
        EXPECT_EQ(vergleich(vorher, Stand::jetzt()), "");
        EXPECT_EQ(cGetUngesichertFlag(), 1) << "the set's changes are still unsaved";
        EXPECT_EQ(imArbeitsordner(), std::vector<std::string>{});
    }

    const std::string datei = ablage_.file("neu.par");
    uiScriptFileSelection({datei});
    orva_test::whenOpen(iGetDateiInfoPanel, [](int p) { orva_test::press(p, DATINFO_OK); });
    vMeldungScript({MELDUNG_PRESS_1, MELDUNG_PRESS_2});
    vFunktionWahlScript({"ZT4", "OK", "Enhanced Amplifier", "OK"});
    ASSERT_NO_FATAL_FAILURE(waehle(kMenuDatei, kPunktNeu));
    EXPECT_TRUE(warteBis([] {
        return iGetDevice() == DEVICE_ZT4 && iMeldungScriptPending() == 0 && iGetDateiInfoPanel() <= 0 &&
               uiTopPopup() <= 0;
    })) << "File > New did not make the new set";
    vMeldungScriptClear();
    EXPECT_EQ(uiPendingFileSelectionAnswers(), 0) << "no file dialog was shown";
    EXPECT_EQ(imArbeitsordner(), std::vector<std::string>{});
    ASSERT_TRUE(fs::exists(datei));
    EXPECT_EQ(fehltInDatei(datei, geaendert), "");
}

// A set made with the device configurator is in no file: File > New asks
// where to save it.
TEST_P(SaveRoads, TheConfiguratorsSetIsSavedWhereTheUserChooses) {
    modul();
    ASSERT_NO_FATAL_FAILURE(starte());
    ASSERT_NO_FATAL_FAILURE(offLine());
    ASSERT_NO_FATAL_FAILURE(konfiguratorZt4());
    ASSERT_EQ(cGetUngesichertFlag(), 1);
    const auto geaendert = bearbeiten();
    const std::string datei = ablage_.file("konfigurator.par");
    uiScriptFileSelection({datei});
    orva_test::whenOpen(iGetDateiInfoPanel, [](int p) { orva_test::press(p, DATINFO_OK); });
    vTakeMeldungHistory();
    vMeldungScript({MELDUNG_PRESS_1, MELDUNG_PRESS_2});
    vFunktionWahlScript({"HX5", "OK", "Enhanced Amplifier", "OK"});
    ASSERT_NO_FATAL_FAILURE(waehle(kMenuDatei, kPunktNeu));
    EXPECT_TRUE(warteBis([] {
        return iGetDevice() == DEVICE_HX5 && iMeldungScriptPending() == 0 && iGetDateiInfoPanel() <= 0 &&
               uiTopPopup() <= 0;
    })) << "File > New did not make the new set";
    vMeldungScriptClear();
    EXPECT_TRUE(gezeigt(roads_test::texte(), "Would you like to save the data in a file?"));
    EXPECT_EQ(uiPendingFileSelectionAnswers(), 0) << "no file dialog was shown";
    EXPECT_EQ(imArbeitsordner(), std::vector<std::string>{});
    ASSERT_TRUE(fs::exists(datei));
    EXPECT_EQ(fehltInDatei(datei, geaendert), "");
}

// ---- File > Exit -----------------------------------------------------------------------

// A loaded set, edited: Exit's save question asks for the file, and the
// program leaves once it is written.
TEST_P(SaveRoads, ExitSavesWhereTheUserChooses) {
    modul();
    ASSERT_NO_FATAL_FAILURE(starte());
    ASSERT_NO_FATAL_FAILURE(offLine());
    fs::create_directories(ablage_.path() / "files");
    const std::string geladen = ablage_.file("files/x.par");
    ASSERT_NO_FATAL_FAILURE(speichernUnter(geladen));
    ASSERT_NO_FATAL_FAILURE(oeffnen(geladen));
    const auto geaendert = bearbeiten();
    const std::string vorher = dateiInhalt(geladen);
    const std::string datei = ablage_.file("ende.par");
    uiScriptFileSelection({datei});
    orva_test::whenOpen(iGetDateiInfoPanel, [](int p) { orva_test::press(p, DATINFO_OK); });
    vTakeMeldungHistory();
    vMeldungScript({MELDUNG_PRESS_1, MELDUNG_PRESS_1});  // quit: Yes; save: Yes
    ASSERT_NO_FATAL_FAILURE(waehle(kMenuDatei, kPunktDateiBeenden));
    EXPECT_TRUE(warteBis([] { return iGetExitFlag() == 1 && iGetDateiInfoPanel() <= 0 && uiTopPopup() <= 0; }))
        << "the program did not leave";
    vMeldungScriptClear();
    EXPECT_TRUE(gezeigt(roads_test::texte(), "Would you like to save the data in a file?"));
    EXPECT_EQ(uiPendingFileSelectionAnswers(), 0) << "no file dialog was shown";
    EXPECT_EQ(imArbeitsordner(), std::vector<std::string>{});
    EXPECT_EQ(dateiInhalt(geladen), vorher) << "the file the set was loaded from was written";
    ASSERT_TRUE(fs::exists(datei));
    EXPECT_EQ(fehltInDatei(datei, geaendert), "");
}

// ---- the import of an old file ---------------------------------------------------------

// An old file of the NX3 version, whose configuration converts into the ZT4's
// default for card type 3.
std::string alteDatei() {
    const std::string d = pucGetDefKonfigByte(DEVICE_ZT4, 3);
    const std::string konfig = "000XXXXX0" + std::string(1, d[21]) + "22X" + "X" + std::string(1, d[22]) + "X";
    return "ORVA RLQ/NX3\r\nalt\r\n1\r\n" + konfig + "\r\nPruefstand 7 0 645 0!\r\n";
}

// A module read first in the run, then off-line: the old file is opened and
// its set saved through the import's own offer, to the file the dialog names.
// The set holds no module's versions, and its version line says so.
TEST_P(SaveRoads, AnImportSavedThroughItsOfferIsHeadedWithTheProgramsMark) {
    modul();
    ASSERT_NO_FATAL_FAILURE(starte());
    ASSERT_EQ(cGetKomFlag(), 1);
    ASSERT_NO_FATAL_FAILURE(offLine());
    fs::create_directories(ablage_.path() / "alt");
    const std::string alt = ablage_.file("alt/nx3.par");
    std::ofstream(alt, std::ios::binary) << alteDatei();
    const std::string datei = ablage_.file("importiert.par");
    uiScriptFileSelection({alt, datei});
    orva_test::whenOpen(iGetDateiInfoPanel, [](int p) { orva_test::press(p, DATINFO_OK); });
    vTakeMeldungHistory();
    // Convert: Yes; save with this version: Yes.
    vMeldungScript({MELDUNG_PRESS_1, MELDUNG_PRESS_1});
    ASSERT_NO_FATAL_FAILURE(waehle(kMenuDatei, kPunktDateiOeffnen));
    EXPECT_TRUE(warteBis([&datei] {
        return fs::exists(datei) && uiPendingFileSelectionAnswers() == 0 && iMeldungScriptPending() == 0 &&
               iGetDateiInfoPanel() <= 0 && uiTopPopup() <= 0;
    })) << roads_test::texte();
    vMeldungScriptClear();
    const std::string t = roads_test::texte();
    EXPECT_TRUE(gezeigt(t, "Do you want to save the imported parameters")) << t;
    EXPECT_EQ(imArbeitsordner(), std::vector<std::string>{});
    EXPECT_EQ(dateiInhalt(alt), alteDatei()) << "the old file was written";
    EXPECT_EQ(versionsZeile(datei).rfind(std::string("ORVA V 4.0.2.2 / !! SW - FW = ORVA Def !! / END "), 0), 0u)
        << versionsZeile(datei);
    std::string name;
    cGetParamValue(10645, 0, &name, nullptr, nullptr);
    EXPECT_EQ(name, "Pruefstand 7");
}

// ---- the save before a factory set is loaded --------------------------------------------

// On-line, every channel disabled, the set edited: the question whether to
// save the set first is answered Yes, and the set goes to the file the dialog
// names.
TEST_P(SaveRoads, TheSaveBeforeAFactorySetIsLoadedAsksForTheFile) {
    modul();
    ASSERT_NO_FATAL_FAILURE(starte());
    ASSERT_EQ(cGetKomFlag(), 1);
    sim_->setStatusFollowsControl(false);
    for (int k = 0; k < sim_->profile().channels; ++k) sim_->setV2(4, 200, k, orva_sim::WireValue::u16(1));
    const auto geaendert = bearbeiten();
    const std::string datei = ablage_.file("vor_werksatz.par");
    uiScriptFileSelection({datei});
    orva_test::whenOpen(iGetDateiInfoPanel, [](int p) { orva_test::press(p, DATINFO_OK); });
    vTakeMeldungHistory();
    const std::size_t ab = sim_->commandsDone().size();
    // Overwrite: Yes; save first: Yes; then whatever the load tells, confirmed.
    vMeldungScript({MELDUNG_PRESS_1, MELDUNG_PRESS_1, MELDUNG_PRESS_1, MELDUNG_PRESS_1, MELDUNG_PRESS_1});
    {
        roads_test::Bediener berichte;
        ASSERT_NO_FATAL_FAILURE(waehle(kMenuKonfiguration, kPunktWerksatzLaden));
        EXPECT_TRUE(warteBis([&] {
            return sim_->commandsDone().size() >= ab + 2 && iGetDateiInfoPanel() <= 0 && uiTopPopup() <= 0 &&
                   cGetKomFlag() == 1;
        })) << roads_test::texte();
    }
    vMeldungScriptClear();
    const std::string t = roads_test::texte();
    EXPECT_TRUE(gezeigt(t, "Default settings were successfully loaded!")) << t;
    EXPECT_EQ(uiPendingFileSelectionAnswers(), 0) << "no file dialog was shown";
    EXPECT_EQ(imArbeitsordner(), std::vector<std::string>{});
    ASSERT_TRUE(fs::exists(datei));
    EXPECT_EQ(fehltInDatei(datei, geaendert), "");
}

INSTANTIATE_TEST_SUITE_P(Module, SaveRoads, testing::Values(Modul{Family::ZT4, 2, 3}), roads_test::modulName);

}  // namespace speicherwege
}  // namespace program_test
