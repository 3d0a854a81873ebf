// Help files, about box and the web link.
#include "catalogue/selection.h"
#include "catalogue/value_store.h"
#include "core/device_state.h"
#include "ui/help.h"
#include "core/version.h"
#include "ui/message_box.h"
#include "ui/about_panels.h"
#include "ui/ui.h"

#include <QImage>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/test_env.h"
#include "catalogue/state_params.h"
#include "core/help_files.h"

namespace {

// A configuration string with the card type and the fieldbus letter.
std::string konfig(char card, char bus) {
    // Positions other than the two set below hold 'A', so a test varies card type and fieldbus
    // alone. Both position constants must stay below 64.
    std::string k(64, 'A');
    k[KONFIG_POS_KARTENTYP] = card;
    k[KONFIG_POS_FELDBUS] = bus;
    return k;
}

// Runs the help functions against an empty temporary program folder. Viewer requests and messages
// are recorded, so a test checks which document was asked for, or which message came instead.
class Help : public ::testing::Test {
protected:
    void SetUp() override {
        // Help paths are built from this folder, so no help file exists until a test creates it
        // with touch().
        vSetProgrammPfad(dir.path().c_str());
        uiRecordViewerRequests(true);
        // Requests and messages left by earlier tests are dropped here, because the tests count
        // exactly what their own calls add.
        uiTakeViewerRequests();
        vTakeMeldungHistory();
        cSetParamValue(100105, 0, nullptr, 1, 0);
        iSetSprache(1);
        vSetStandalone(0);
        vSetLPHFlag(0);
    }
    void TearDown() override {
        uiRecordViewerRequests(false);
        // Mode 2 closes the info panel, also when a failed assertion ended the test while it was
        // still open.
        vShowORVAInfo(2, "", "", "");
        // An answer still pending means that a message box the test expected never came up.
        EXPECT_EQ(iMeldungScriptPending(), 0);
    }
    // vInitHelpFile() fills the slots from the state in force when it is called, so card, fieldbus
    // and family are set first. A test that changes language, LPH flag or wheel count afterwards
    // must call it again.
    void device(int family, char card, char bus) {
        const std::string k = konfig(card, bus);
        vSetKartentyp(k.c_str());
        vSetFeldbus(k.c_str());
        vSetDevice(family);
        vInitHelpFile();
    }
    // The expected path of a file in the maker's help folder. Slot 7 lies directly in the program
    // folder, so its paths are written out in the tests.
    std::string help(const std::string& name) { return dir.path().string() + "/helpfiles/Kelvarin/" + name; }
    // The folders are made first because ofstream creates none. This also creates the help folder
    // itself, which changes the wording of the message for a missing file.
    void touch(const std::string& path) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path) << "x";
    }
    orva_test::TempDir dir;
};

TEST_F(Help, SlotsFollowFamilyCardFieldbusAndLanguage) {
    struct Case {
        int family;
        char card, bus;
        int language;
        int slot;
        std::string name;   // "" for an empty slot
    };
    // Some rows pin exceptions. Card '3' gives the amplifier instructions in family 1 but the
    // controller's in family 2. Family 4 has its own slot 0 but takes slots 1 and 2 from the GN6
    // files. Family 5 gets the English HX5 instructions even in language 0. Language 2 gets the
    // English files.
    const Case cases[] = {
        {0, '2', 'C', 2, 0, "ZT4_OperatingInstructions_controller_e.chm"},
        {0, '2', 'C', 2, 2, "ZT4_CANopen_protocol_e.chm"},
        {0, '0', 'E', 0, 0, "ZT4_Betriebsanleitung_Verstaerkermodul_d.chm"},
        {0, '0', 'E', 0, 2, "ZT4_HART_Protokoll_d.chm"},
        {0, '0', 'A', 1, 2, ""},
        {0, '0', 'A', 1, 3, "ZT4_Differences_NX3-ZT4_e.chm"},
        {1, '2', 'A', 1, 0, "RLQ_OperatingInstructions_controller_e.chm"},
        {1, '3', 'A', 1, 0, "RLQ_OperatingInstructions_amplifire_e.chm"},
        {1, '0', 'A', 1, 2, ""},
        {1, '0', 'B', 0, 2, "RLQ_Profibus_Protokoll_d.chm"},
        {1, '0', 'A', 1, 8, ""},
        {2, '3', 'D', 1, 0, "HX5_OperatingInstructions_controller_e.chm"},
        {2, '3', 'D', 1, 2, "HX5_J1939_protocol_e.chm"},
        {2, '3', 'B', 1, 2, ""},
        {2, '0', 'A', 0, 4, "HX5_Unterschiede_QVLv1_QVLv2_d.chm"},
        {3, '0', 'C', 1, 0, "GN6_OperatingInstructions_amplifire_e.chm"},
        {4, '0', 'C', 1, 0, "BZF_OperatingInstructions_amplifire_e.chm"},
        {4, '0', 'C', 0, 2, "GN6_CANopen_Protokoll_d.chm"},
        {4, '0', 'A', 0, 1, "GN6_Einstellanleitung_d.chm"},
        {5, '0', 'C', 0, 0, "HX5_OperatingInstructions_controller_e.chm"},
        {5, '0', 'C', 0, 6, ""},
        {3, '0', 'A', 0, 6, "Anwendungs_Beispiele_d.chm"},
        {3, '0', 'A', 2, 6, "Application_Examples_e.chm"},
        {0, '0', 'A', 1, 7, ""},
    };
    for (const Case& c : cases) {
        // Set before device(), which builds the file names in the current language.
        iSetSprache(c.language);
        device(c.family, c.card, c.bus);
        EXPECT_EQ(sGetHelpFile(c.slot), c.name.empty() ? "" : help(c.name))
            << "family " << c.family << " card " << c.card << " bus " << c.bus << " slot " << c.slot;
    }
}

TEST_F(Help, StandAloneLphAndWheelCountPickTheirFiles) {
    vSetStandalone(1);
    device(1, '2', 'A');
    EXPECT_EQ(sGetHelpFile(0), help("RLQ_Standalone_OperatingInstructions_controller_e.chm"));
    vSetLPHFlag(1);
    vInitHelpFile();
    EXPECT_EQ(sGetHelpFile(8), help("ORVA_LPH2_e.chm"));
    // The argument is a selector, not the number of wheels: 2 gives the six-wheel file and 0 the
    // eight-wheel one.
    vSetQRNAnzRaeder(2);   // six wheels
    device(5, '0', 'A');
    EXPECT_EQ(sGetHelpFile(7), dir.path().string() + "/QRN_Straddle_Carrier_6wheel_Instruction_e.chm");
    vSetQRNAnzRaeder(0);   // eight wheels
    vInitHelpFile();
    EXPECT_EQ(sGetHelpFile(7), dir.path().string() + "/QRN_Straddle_Carrier_8wheel_Instruction_e.chm");
}

// A file missing from the installed help files is reported with its path
// and the advice to reinstall; while the help folder does not exist at all,
// the program says that it comes without the help files and where they go:
// reinstalling would not bring them.
TEST_F(Help, AMissingFileIsReportedWithItsPath) {
    device(1, '0', 'A');
    const std::string ordner = dir.path().string() + "/helpfiles/Kelvarin";
    // The scripted button answers the box that iShowHelp() brings up. One answer is queued per
    // expected box, and TearDown checks that it was used.
    vMeldungScript({MELDUNG_PRESS_2});
    // With event -1 the fifth argument picks the document. In these tests it is two above the
    // slot: 2 opens slot 0, 3 slot 1, 4 slot 2.
    iShowHelp(0, 0, -1, nullptr, 2, 0);   // the operating instructions
    auto h = vTakeMeldungHistory();
    ASSERT_EQ(h.size(), 1u);
    EXPECT_EQ(h[0].text, "The help file\n\"" + help("RLQ_OperatingInstructions_amplifire_e.chm") +
                             "\"\nis not installed: ORVA comes without the maker's help files,\n"
                             "and reinstalling ORVA does not bring them.\nThe help files belong in the folder\n\"" +
                             ordner + "\".");
    EXPECT_EQ(h[0].kind, 3);
    // An empty slot has no path to name, so the message begins with a general sentence instead.
    vMeldungScript({MELDUNG_PRESS_2});
    iShowHelp(0, 0, -1, nullptr, 4, 0);   // fieldbus description: an empty slot here
    h = vTakeMeldungHistory();
    ASSERT_EQ(h.size(), 1u);
    EXPECT_EQ(h[0].text, "This help is not installed: ORVA comes without the maker's help files,\n"
                         "and reinstalling ORVA does not bring them.\nThe help files belong in the folder\n\"" +
                             ordner + "\".");
    EXPECT_TRUE(uiTakeViewerRequests().empty());

    // The help files installed, one of them missing.
    std::filesystem::create_directories(ordner);
    vMeldungScript({MELDUNG_PRESS_2});
    iShowHelp(0, 0, -1, nullptr, 4, 0);
    h = vTakeMeldungHistory();
    ASSERT_EQ(h.size(), 1u);
    EXPECT_EQ(h[0].text, "Unable to open file\n\"\"\nPlease reinstall the ORVA software.");
    EXPECT_TRUE(uiTakeViewerRequests().empty());

    // The message follows the language at once, but the file name in the slot changes only with
    // the new vInitHelpFile().
    iSetSprache(0);
    vInitHelpFile();
    vMeldungScript({MELDUNG_PRESS_2});
    EXPECT_EQ(iCheckHelpFile(0), 0);
    h = vTakeMeldungHistory();
    ASSERT_EQ(h.size(), 1u);
    EXPECT_EQ(h[0].text, "Die Datei\n\"" + help("RLQ_Betriebsanleitung_Verstaerkermodul_d.chm") +
                             "\"\nkonnte nicht gefunden werden!\nInstallieren Sie bitte die ORVA-Software neu.");
}

// Both candidate files exist, so a wrong choice opens the wrong document instead of raising a
// message. Numbers 5320 and 5360 belong to the carrier instructions, while 5321 between them goes
// to the operating instructions.
TEST_F(Help, HelpNumbersChooseTheirDocument) {
    device(5, '0', 'C');
    vSetQRNAnzRaeder(0);
    // device() has already filled the slots, so they are filled again for the wheel selection just
    // made.
    vInitHelpFile();
    touch(sGetHelpFile(0));
    touch(sGetHelpFile(7));
    struct Case {
        int number;
        int slot;
    };
    for (const Case c : {Case{5320, 7}, Case{5321, 0}, Case{5360, 7}, Case{100, 0}}) {
        iShowHelpNumber(c.number);
        auto got = uiTakeViewerRequests();
        ASSERT_EQ(got.size(), 1u) << c.number;
        EXPECT_EQ(got[0], sGetHelpFile(c.slot)) << c.number;
        EXPECT_EQ(iGetLastHelpContext(), c.number);
    }
    EXPECT_TRUE(vTakeMeldungHistory().empty());
}

TEST_F(Help, LphNumbersAndTheApplicationExamplesEntry) {
    // Set before device(), since slot 8 stays empty without this flag.
    vSetLPHFlag(1);
    device(1, '2', 'A');
    touch(sGetHelpFile(0));
    touch(sGetHelpFile(6));
    touch(sGetHelpFile(8));
    struct Case {
        int event, number, data1, data2;
        int slot;      // -1: nothing opens
        int context;
    };
    // For event 1 the number picks the document and becomes the context: 26050 goes to slot 0
    // although the LPH file is there. For event -2 the entry in data1 picks it (8 gives slot 6)
    // and data2 is the context, here 77. Entry 7 and event 5 open nothing.
    const Case cases[] = {
        {1, 26010, 0, 0, 8, 26010}, {1, 26040, 0, 0, 8, 26040}, {1, 26050, 0, 0, 0, 26050},
        {-2, 0, 8, 77, 6, 77},      {-2, 0, 7, 77, -1, 0},      {5, 0, 2, 10, -1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(iShowHelp(0, 0, c.event, &c.number, c.data1, c.data2), 0);
        auto got = uiTakeViewerRequests();
        if (c.slot < 0) {
            EXPECT_TRUE(got.empty()) << c.event << " " << c.data1;
            continue;
        }
        ASSERT_EQ(got.size(), 1u) << c.event << " " << c.number;
        EXPECT_EQ(got[0], sGetHelpFile(c.slot)) << c.event << " " << c.number;
        EXPECT_EQ(iGetLastHelpContext(), c.context) << c.event << " " << c.number;
    }
    // The rows that open nothing must stay silent as well; no answer is scripted for a box.
    EXPECT_TRUE(vTakeMeldungHistory().empty());
}

TEST_F(Help, SettingInstructionsFollowTheChannelFunction) {
    device(0, '2', 'A');
    touch(sGetHelpFile(1));
    // The channel function is written to index 0 of parameter 201 below, so channel 0 must be the
    // selected one.
    cSetKanalNr(0);
    struct Case {
        int function;
        int context;   // 0: nothing opens
        bool twoDrivers = false;
    };
    // Functions 4, 7 and 9 give a thousand times their number, and -5 to -8 give 10000 more than a
    // thousand times their amount, so -5 gives 15000. Functions 1, 3 and 6 share 3000, or 6000
    // with two drivers; 2 and 5 have no topic.
    const Case cases[] = {{4, 4000},        {7, 7000},        {9, 9000},        {-5, 15000},
                          {-6, 16000},      {-7, 17000},      {-8, 18000},      {2, 0},
                          {5, 0},           {1, 3000},        {3, 3000},        {6, 3000},
                          {1, 6000, true},  {3, 6000, true},  {6, 6000, true}};
    for (const Case& c : cases) {
        vSetAlleKanaeleFreiFlag(c.twoDrivers ? 1 : 0);   // every channel then drives two solenoids
        cSetParamValue(201, 0, nullptr, c.function, 0);
        iShowHelp(0, 0, -1, nullptr, 3, 0);
        auto got = uiTakeViewerRequests();
        if (c.context == 0) {
            EXPECT_TRUE(got.empty()) << c.function;
        } else {
            ASSERT_EQ(got.size(), 1u) << c.function;
            EXPECT_EQ(got[0], sGetHelpFile(1));
            EXPECT_EQ(iGetLastHelpContext(), c.context) << c.function;
        }
    }
    // SetUp does not reset this flag, so it is cleared here for the tests that follow.
    vSetAlleKanaeleFreiFlag(0);
    EXPECT_TRUE(vTakeMeldungHistory().empty()) << "a function without a topic asks nothing";
}

// Every line the splash and the about box show lies inside the window, the
// program's version among them, and a version follows its label unclipped.
TEST_F(Help, EveryLineLiesInsideTheWindow) {
    // Mode 0 is the splash and mode 1 the about box.
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        vShowORVAInfo(mode, "ORVA", pcGetProgramVersion(), "1.2.3.4");
        const int p = iGetInfoPanel();
        ASSERT_GT(p, 0);
        int ph = 0, pw = 0;
        uiGetPanelGeometry(p, nullptr, nullptr, &ph, &pw);
        for (int c : {P_INFO_PICTURE, P_INFO_TEXT1, P_INFO_TEXT2, P_INFO_TEXT3a, P_INFO_TEXT3b, P_INFO_TEXT3c,
                      P_INFO_TEXT4, P_INFO_TEXT5, P_INFO_TEXT6, P_INFO_TEXT7, P_INFO_TEXT8}) {
            // The splash hides the description, and a hidden line has no place to check.
            if (!uiGetVisible(p, c)) continue;
            std::string t;
            uiGetText(p, c, &t);
            int top = 0, left = 0, h = 0, w = 0;
            uiGetGeometry(p, c, &top, &left, &h, &w);
            // The text can be wider than its control, so the wider of the two has to fit into the
            // panel.
            const int textW = uiGetTextWidth(p, c, t);
            EXPECT_GE(top, 0) << c;
            EXPECT_GE(left, 0) << c;
            EXPECT_LE(top + h, ph) << c << " " << t;
            EXPECT_LE(left + std::max(w, textW), pw) << c << " " << t;
        }
        std::string label, version;
        uiGetText(p, P_INFO_TEXT4, &label);
        uiGetText(p, P_INFO_TEXT5, &version);
        // A literal, although the panel was given pcGetProgramVersion(): it has to be changed
        // together with the program's version.
        EXPECT_EQ(version, "4.0.2.2");
        int l4 = 0, l5 = 0;
        uiGetGeometry(p, P_INFO_TEXT4, nullptr, &l4, nullptr, nullptr);
        uiGetGeometry(p, P_INFO_TEXT5, nullptr, &l5, nullptr, nullptr);
        EXPECT_GE(l5, l4 + uiGetTextWidth(p, P_INFO_TEXT4, label)) << "the label is not covered";
        vShowORVAInfo(2, "", "", "");
    }
}

TEST_F(Help, AboutBoxAndSplash) {
    vShowORVAInfo(0, "ORVA", "0.1.0", "");
    const int splash = iGetInfoPanel();
    ASSERT_GT(splash, 0);
    EXPECT_FALSE(uiGetVisible(splash, P_INFO_TEXT2)) << "the splash leaves the description out";
    int splashH = 0;
    uiGetPanelGeometry(splash, nullptr, nullptr, &splashH, nullptr);
    std::string name;
    uiGetText(splash, P_INFO_TEXT1, &name);
    EXPECT_EQ(name, "ORVA");
    vShowORVAInfo(2, "", "", "");
    // Closing must reset the stored handle to 0 and leave no popup on top.
    EXPECT_EQ(iGetInfoPanel(), 0);
    EXPECT_EQ(uiTopPopup(), 0);

    // Language 2 shows the description in French, which the check of its first words relies on.
    iSetSprache(2);
    vShowORVAInfo(1, "ORVA", "0.1.0", "1.2.3.4");
    const int about = iGetInfoPanel();
    ASSERT_GT(about, 0);
    EXPECT_TRUE(uiGetVisible(about, P_INFO_TEXT2));
    int aboutH = 0;
    uiGetPanelGeometry(about, nullptr, nullptr, &aboutH, nullptr);
    // The about box has to be taller than the splash, which leaves out the description.
    EXPECT_GT(aboutH, splashH);
    std::string desc, fw;
    uiGetText(about, P_INFO_TEXT2, &desc);
    uiGetText(about, P_INFO_TEXT7, &fw);
    EXPECT_EQ(desc.rfind("Ce programme de paramétrage", 0), 0u);
    EXPECT_EQ(fw, "1.2.3.4");
    EXPECT_FALSE(uiGetWaitCursor());

    orva_test::TempDir out;
    ASSERT_EQ(uiSavePanelPicture(about, out.file("about.png")), UI_OK);
    QImage img(QString::fromStdString(out.file("about.png")));
    int top, left, h, w;
    uiGetGeometry(about, P_INFO_TEXT1, &top, &left, &h, &w);
    int dark = 0;
    // Counts pixels with a gray value below 110 inside the name's rectangle. Control geometry is
    // used directly as picture coordinates, so the picture must be saved unscaled. More than 30
    // are required, so a few stray dark pixels do not pass for text.
    for (int y = top; y < top + h; ++y)
        for (int x = left; x < left + w; ++x)
            if (qGray(img.pixel(x, y)) < 110) ++dark;
    EXPECT_GT(dark, 30) << "the program name is drawn";
    vShowORVAInfo(2, "", "", "");
    EXPECT_FALSE(uiPanelExists(about));
}

// The web page goes through the same recorder as the help files, so the request can be compared as
// text.
TEST_F(Help, WebLinkGoesToTheViewer) {
    vLinkKVRWeb();
    auto got = uiTakeViewerRequests();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], pcGetMakerWebPage());
    EXPECT_TRUE(vTakeMeldungHistory().empty());
}

}  // namespace
