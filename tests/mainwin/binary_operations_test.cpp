// The binary operations: packing of each field, the dimming of a row, and
// the dialog against the simulated module.
#include "mainwin/config_fixture.h"

#include "catalogue/state_params.h"
#include "catalogue/transfer_groups.h"
#include "mainwin/binary_operations.h"
#include "mainwin/binary_operations_dialog.h"
#include "resources/config_panels.h"

#include <cstdlib>

namespace {

using konfig_test::KonfigModul;

TEST(BinOpWord, EachFieldPacksIntoItsBitsAndLeavesTheOthersAlone)
{
    // One case: the value put into a field, the word expected from an empty start, and the mask of
    // the whole field. The last two differ where the value does not fill its field, as with 0x81
    // in input 1.
    struct Fall {
        BinOpFeld feld;
        int wert;
        std::uint32_t bits;
        std::uint32_t maske;
    };
    // The cases cover the whole 32-bit word: function in bits 0 to 4, the three inversions in bits
    // 5, 6 and 7, the output in bits 8 to 15, input 1 in bits 16 to 23 and input 2 in bits 24 to
    // 31.
    const Fall faelle[] = {
        {BinOpFeld::Funktion, 31, 0x0000001Fu, 0x0000001Fu},    {BinOpFeld::InvAusgang, 1, 0x00000020u, 0x00000020u},
        {BinOpFeld::InvEingang1, 1, 0x00000040u, 0x00000040u},  {BinOpFeld::InvEingang2, 1, 0x00000080u, 0x00000080u},
        {BinOpFeld::Ausgang, 255, 0x0000FF00u, 0x0000FF00u},    {BinOpFeld::Eingang1, 0x81, 0x00810000u, 0x00FF0000u},
        {BinOpFeld::Eingang2, 255, 0xFF000000u, 0xFF000000u},
    };
    for (const auto& f : faelle) {
        std::uint32_t w = 0;
        ASSERT_TRUE(bBinOpFeldSetzen(w, f.feld, f.wert));
        EXPECT_EQ(w, f.bits);
        EXPECT_EQ(iBinOpFeld(w, f.feld), f.wert);
        // Set into a full word, only the field changes.
        std::uint32_t voll = 0xFFFFFFFFu;
        ASSERT_TRUE(bBinOpFeldSetzen(voll, f.feld, 0));
        // For the output this means 0xFFFF00FF: its eight bits are cleared and the neighbouring
        // fields keep all of theirs.
        EXPECT_EQ(voll, ~f.maske);
    }
}

TEST(BinOpWord, AValueTooWideForItsFieldIsRefused)
{
    // The five-bit function ends at 31, an inversion at 1, and an output or input at 255. Negative
    // values are refused too, and a refusal must leave the word exactly as it was.
    const std::pair<BinOpFeld, int> zuBreit[] = {{BinOpFeld::Funktion, 32}, {BinOpFeld::InvAusgang, 2},
                                                 {BinOpFeld::Ausgang, 256},  {BinOpFeld::Eingang2, 300},
                                                 {BinOpFeld::Eingang1, -1}};
    for (const auto& [feld, wert] : zuBreit) {
        std::uint32_t w = 0x12345678u;
        EXPECT_FALSE(bBinOpFeldSetzen(w, feld, wert));
        EXPECT_EQ(w, 0x12345678u);
    }
}

TEST(BinOpWord, TheRowIsDimmedByOutputFunctionAndInputs)
{
    // Builds a word from four fields and leaves the inversion bits at 0. The setter's result is
    // not looked at, so the values passed here have to fit their fields.
    auto wort = [](int funktion, int aus, int ein1, int ein2) {
        std::uint32_t w = 0;
        bBinOpFeldSetzen(w, BinOpFeld::Funktion, funktion);
        bBinOpFeldSetzen(w, BinOpFeld::Ausgang, aus);
        bBinOpFeldSetzen(w, BinOpFeld::Eingang1, ein1);
        bBinOpFeldSetzen(w, BinOpFeld::Eingang2, ein2);
        return w;
    };
    struct Fall {
        std::uint32_t w;
        BinOpDimmung d;
    };
    // Output 255 dims all six flags whatever else is set. Function 31 leaves the first two free,
    // and function 3 dims the last two, which belong to input 2. An input of 255 dims just one
    // flag of its pair: the third for input 1, the fifth for input 2.
    const Fall faelle[] = {
        {wort(0, 255, 0, 0), {true, true, true, true, true, true}},
        {wort(31, 0, 0, 0), {false, false, true, true, true, true}},
        {wort(3, 0, 0, 0), {false, false, false, false, true, true}},
        {wort(3, 0, 255, 0), {false, false, true, false, true, true}},
        {wort(1, 0, 0, 255), {false, false, false, false, true, false}},
        {wort(0, 0, 1, 2), {false, false, false, false, false, false}},
    };
    for (const auto& f : faelle) EXPECT_EQ(sBinOpDimmung(f.w), f.d) << std::hex << f.w;
}

class BinaryOperations : public KonfigModul {
protected:
    // The hooks capture variables of the test body, so the hook is removed before the base class
    // takes down the rest.
    void TearDown() override
    {
        vSetBinOperationenOffenHook(nullptr);
        KonfigModul::TearDown();
    }
    // Reads the word from the simulated module and not from the program's own store, so a test can
    // tell whether a change was really sent. The parameter number is first turned into group and
    // position; 0xDEAD stands for no value there.
    std::uint32_t modulWort(int nr)
    {
        int g = 0;
        const int pos = iGetParamGruppeMC(&g, nr);
        const auto v = sim_->v2(g, pos, 0);
        return v ? v->number : 0xDEADu;
    }
};

TEST_F(BinaryOperations, AnOutputNotUsedDimsTheRowAndSendsTheWordWithAllOutputBitsSet)
{
    modul();
    // Parameters 10300 to 10307 hold one word for each of the eight rows. Zero in all of them
    // starts row 0 undimmed and gives row 1 a known state for comparison.
    for (int nr = 10300; nr < 10308; ++nr) cSetParamValue(nr, 0, nullptr, 0, 0.0);
    const std::uint32_t vorher = modulWort(10300);
    int panel = 0;
    vSetBinOperationenOffenHook([&](int p, const ParArray&, int n) {
        panel = p;
        EXPECT_EQ(n, 8);
        EXPECT_FALSE(uiGetDimmed(p, iBinOpFunct(0)));
        uiSetInt(p, iBinOpOut(0), 255);
        orva_test::press(p, iBinOpOut(0));
        // The last argument holds the action back until the module's word has changed. Dimming is
        // checked and OK pressed only after the edit has arrived there.
        orva_test::whenOpen([p] { return p; },
                            [p](int) {
                                EXPECT_TRUE(uiGetDimmed(p, iBinOpFunct(0)));
                                EXPECT_TRUE(uiGetDimmed(p, iBinOpInp1(0)));
                                // The output control must stay usable, or the row could not be
                                // switched on again. Row 1 still has output 0 and keeps its
                                // controls.
                                EXPECT_FALSE(uiGetDimmed(p, iBinOpOut(0)));
                                EXPECT_FALSE(uiGetDimmed(p, iBinOpFunct(1)));
                                orva_test::press(p, BINOP_OK_TASTE);
                            },
                            [&] { return modulWort(10300) != vorher; });
    });
    orva_test::WindowWatchdog wache;
    vInitBinOperationen();
    EXPECT_EQ(modulWort(10300) & 0x0000FF00u, 0x0000FF00u);
    // Program and module must agree after OK. The program's whole word is 0x0000FF00, so nothing
    // but the output bits changed.
    EXPECT_EQ(static_cast<std::uint32_t>(iGetIntParamValue(10300, 0, 0)), 0x0000FF00u);
    EXPECT_EQ(sim_->commandsDone(), std::vector<int>{kBefehlSpeichern});
}

TEST_F(BinaryOperations, AnInputTwoInversionFlipsBitSevenOnlyAndCancelPutsItBack)
{
    modul();
    const std::uint32_t alt = 0x01020300u | 0x00000001u;  // inputs 2 and 1, output 3, function 1
    // Parameter 10302 belongs to row 2, counted from 0, which is the row pressed below.
    cSetParamValue(10302, 0, nullptr, static_cast<int>(alt), 0.0);
    vSetBinOperationenOffenHook([&](int p, const ParArray&, int) {
        uiSetInt(p, iBinOpInvInp2(2), 1);
        orva_test::press(p, iBinOpInvInp2(2));
        // Setting bit 7 turns 0x01020301 into 0x01020381. Cancel waits until the module holds that
        // word, so there is a sent change to take back.
        orva_test::whenOpen([p] { return p; }, [p](int) { orva_test::press(p, BINOP_ABBR_TASTE); },
                            [&] { return modulWort(10302) == (alt | 0x80u); });
    });
    orva_test::WindowWatchdog wache;
    vInitBinOperationen();
    EXPECT_EQ(static_cast<std::uint32_t>(iGetIntParamValue(10302, 0, 0)), alt);
    EXPECT_EQ(sim_->commandsDone(), std::vector<int>{kBefehlVerwerfen});
}

TEST_F(BinaryOperations, ScreenshotOfTheBinaryOperationsDialog)
{
    const char* ordner = std::getenv("ORVA_SCREENSHOT_DIR");
    if (!ordner) GTEST_SKIP() << "pictures are made by scripts/screenshots.sh";
    modul();
    iSetSprache(1);
    // The words give the rows different states for the picture. 0x0000FF1F has output 255 and
    // function 31, while 0x03020102 with bit 5 added is function 2 with an inverted output, output
    // 1 and inputs 2 and 3.
    const std::uint32_t worte[] = {0x01000001u, 0x0000FF1Fu, 0xFF000103u, 0x03020102u | 0x20u,
                                   0xFFFF001Fu, 0x0000FF00u, 0x0000FF00u, 0x0000FF00u};
    for (int k = 0; k < 8; ++k) cSetParamValue(10300 + k, 0, nullptr, static_cast<int>(worte[k]), 0.0);
    vSetBinOperationenOffenHook([ordner](int p, const ParArray&, int) {
        uiProcessSystemEvents();
        EXPECT_EQ(uiSavePanelPicture(p, std::string(ordner) + "/config_binary_operations.png"), UI_OK);
        orva_test::press(p, BINOP_ABBR_TASTE);
    });
    orva_test::WindowWatchdog wache;
    vInitBinOperationen();
    iSetSprache(0);
}

} // namespace
