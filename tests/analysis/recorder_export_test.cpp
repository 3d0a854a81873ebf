// The export file, byte for byte.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "analysis/recorder_export.h"
#include "analysis/recorder_state.h"
#include "catalogue/state_params.h"
#include "catalogue/value_store.h"
#include "common/test_env.h"
#include "core/device_state.h"
#include "ui/message_box.h"
#include "ui/ui.h"

namespace {

class RecorderExport : public testing::Test {
protected:
    void SetUp() override {
        vResetParamStore();
        vSetDemoFlag(1);
        vSetAnzAufzKanaele(6);
        cSetParamValue(kAufzParSpeicherTiefe, 0, nullptr, 100, 0.0);
        ASSERT_TRUE(bSigAufzPufferAnlegen());
        auto& s = rSigAufz();
        s.aiKanalAktiv = {1, 0, 1, 0, 0, 0};
        vSetAufzSkalierung(0, 1.0);
        vSetAufzSkalierung(2, 0.5);
        vSetAufzSampleZeit(0.01);
        const double y[3][2] = {{0.0, -0.9}, {0.1, 0.1}, {0.2, 1.1}};
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 2; ++j) bAufzWertSetzen(i, j, y[i][j]);
        s.uiPCSamples = 3;
        s.acStartDatum = "07.03.2025";
        s.acStartZeit = "12:34:56";
        kopf_.geraeteTyp = "ZT4-Test";
        kopf_.spalten = {"Input command value (1) [mm]", "Supply voltage  [V]"};
    }
    void TearDown() override { vSigAufzPufferFreigeben(); }
    AufzExportKopf kopf_;
};

TEST_F(RecorderExport, DecimalCommaWithChannelsZeroAndTwo) {
    iSetSprache(1);
    const std::string erwartet =
        "Software: ORVA\r\n"
        "Version: 4.0.2.2\r\n"
        "Device type: ZT4-Test\r\n"
        "Recording date [dd-mm-yy]: 07-03-2025\r\n"
        "Starting time [hh:mm:ss]: 12:34:56\r\n"
        "Time [s]\tInput command value (1) [mm]\tSupply voltage  [V]\r\n"
        "0,000\t0,000000\t-1,500000\r\n"
        "0,010\t0,300000\t0,000000\r\n"
        "0,020\t0,600000\t1,500000";
    EXPECT_EQ(sAufzExportText(kopf_, {0.0, 0.1, 0, 0, 0, 0}, 2, 1), erwartet);
}

TEST_F(RecorderExport, PointFormatWithoutStartAndInWindows1252) {
    iSetSprache(2);
    auto& s = rSigAufz();
    s.acStartDatum.clear();
    s.acStartZeit.clear();
    s.uiPCSamples = 1;
    const std::string t = sAufzExportText(kopf_, {0.0, 0.1, 0, 0, 0, 0}, 2, 0);
    EXPECT_NE(t.find("Logiciel: ORVA\r\n"), std::string::npos);
    EXPECT_NE(t.find("Date d'enregistrement [jj-mm-aa]: --\r\n"), std::string::npos);
    EXPECT_NE(t.find("Heure de d\xE9marrage [hh:mm:ss]: \r\n"), std::string::npos);
    EXPECT_NE(t.find("\r\n0.000\t0.000000\t-1.500000"), std::string::npos);
    EXPECT_EQ(t.substr(t.size() - 9), "-1.500000");  // no line break after the last line
}

TEST_F(RecorderExport, WithoutSamplesOnlyTheHeader) {
    rSigAufz().uiPCSamples = 0;
    const std::string t = sAufzExportText(kopf_, {}, 2, 0);
    int zeilen = 1;
    for (char c : t) zeilen += c == '\n';
    EXPECT_EQ(zeilen, 6);
}

// A name typed without an extension gets the export's, as in the parameter
// file dialog: then an existing file of that name is asked about before it is
// overwritten. A name with an extension is taken as typed.
TEST_F(RecorderExport, ANameTypedWithoutExtensionGetsTheExportsOne) {
    const orva_test::TempDir dir;
    std::ofstream(dir.file("da.txt")) << "x";
    const struct {
        const char* getippt;
        const char* pfad;
        int ergebnis;
        int fragen;
    } faelle[] = {
        {"neu", "neu.txt", 2, 0},
        {"neu.txt", "neu.txt", 2, 0},
        {"neu.", "neu.", 2, 0},
        {"da", "da.txt", 1, 1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.getippt);
        std::string ordner = dir.path().string();
        std::string name = "*.*";
        std::string pfad;
        // A dialog shown again is cancelled.
        uiScriptFileSelection({dir.file(f.getippt), ""});
        vTakeMeldungHistory();
        vMeldungScript({MELDUNG_PRESS_1});  // "overwrite the existing file?": Yes
        EXPECT_EQ(cDateiAuswahl_1(ordner, name, pfad, "*.txt", "*.txt", "Export", 1, 0), f.ergebnis);
        vMeldungScriptClear();
        uiScriptFileSelectionClear();
        EXPECT_EQ(pfad, dir.file(f.pfad));
        EXPECT_EQ(name, f.pfad);
        EXPECT_EQ(static_cast<int>(vTakeMeldungHistory().size()), f.fragen);
    }
}

// Before any export of the run the file selection opens in the program's data
// folder, wherever the program was started from and whatever the home folder.
TEST_F(RecorderExport, TheFileSelectionOpensInTheDataFolder) {
    vSetProgrammPfad("/opt/orva");
    EXPECT_EQ(sAufzExportOrdner(), uiGetAppDataFolder());
}

}  // namespace
