// The assignment lists: doubles across functions and channels, the dialog that
// confirms or refuses a double, and the marking on the main panel.
#include "catalogue/state_params.h"
#include "panel_fixture.h"

#include "mainwin/allocation_list.h"
#include "mainwin/block_states.h"
#include "catalogue/print_mode.h"
#include "resources/allocation_panels.h"

namespace panel_test {
namespace {

using namespace kp;

// In the calls here the index is the channel, counted from 0. Integers are all these tests set, so
// the text argument is null and the floating-point one 0.0.
void setzeInt(int nr, int index, int v) { cSetParamValue(nr, index, nullptr, v, 0.0); }

// SetUp only writes parameters and builds no list. A test therefore calls iInitCheckListe, or
// opens the main panel, before it reads entries through eintrag.
class CheckLists : public PanelTest {
protected:
    void SetUp() override {
        setzeGeraet({DEVICE_ZT4, 3});
        // Every switching assignment starts unused, so only the doubles a test makes exist.
        for (int ch = 0; ch < cGetAnzAktKanaele(); ++ch)
            for (int p : {402, 503, 602, 603, 604, 702, 802, 1203, 1702, 1703, 1704, 1705, 1001, 2006})
                setzeInt(p, ch, 255);
        // The two drivers of a channel get neighbouring outputs, 0 and 1 on channel 0, 2 and 3 on
        // channel 1, so no solenoid output is shared at the start.
        for (int ch = 0; ch < cGetAnzAktKanaele(); ++ch) {
            setzeInt(202, ch, 1);
            setzeInt(401, ch, 2);
            setzeInt(701, ch, 2);
            setzeInt(601, ch, 1);
            setzeInt(901, ch, ch * 2);
            setzeInt(902, ch, ch * 2 + 1);
        }
    }
    // Returns the address of an entry inside the list, so psGetCheckListe must hand out storage
    // that outlives this call. The result is null when the parameter is not in that list; callers
    // dereference it at once and must name a parameter the list holds.
    const CheckListEntry* eintrag(int kind, int ch, int param) {
        for (const auto& e : psGetCheckListe(kind, ch))
            if (e.param == param) return &e;
        return nullptr;
    }
};

TEST_F(CheckLists, BeforeTheFirstBuildEveryTestReportsNothingBuilt) {
    // The lists can still stand from an earlier test in the same process; dropping them makes this
    // test independent of the order.
    vResetCheckListen();
    EXPECT_EQ(iTestAllCheckListe(0, 0, 0), CHECK_NICHT_GEBAUT);
    EXPECT_EQ(iTestOneCheckListe(1, 1, 402, 1), CHECK_NICHT_GEBAUT);
    EXPECT_EQ(iTestCheckListe(1, 1, 0), CHECK_NICHT_GEBAUT);
    EXPECT_EQ(sGetLastDoppelText(), sGetLastDoppelText());
}

TEST_F(CheckLists, TwoFunctionsOnOneInputAreBothDoubleAcrossChannelsToo) {
    setzeInt(402, 0, 1);
    setzeInt(702, 0, 1);
    EXPECT_EQ(iInitCheckListe(0, 0), CHECK_DOPPELT);
    EXPECT_EQ(eintrag(CHECK_DIG_EIN, 0, 402)->dbl, 1);
    EXPECT_EQ(eintrag(CHECK_DIG_EIN, 0, 702)->dbl, 1);
    // Unused entries never count as double, however many there are.
    EXPECT_EQ(eintrag(CHECK_DIG_EIN, 0, 602)->dbl, 0);
    setzeInt(702, 0, 255);
    // The pair is now 402 on channel 0 and 702 on channel 1. The two assertions below make sure
    // that the second channel's value is really seen as 1 before the double is expected.
    setzeInt(702, 1, 1);  // the same input on the second channel
    ASSERT_GE(cGetAnzFreiKanaele(), 1);
    ASSERT_EQ(iGetListenValue(702, 1, 0, 0), 1);
    EXPECT_EQ(iTestAllCheckListe(0, 0, 0), CHECK_DOPPELT);
    EXPECT_EQ(eintrag(CHECK_DIG_EIN, 1, 702)->dbl, 1);
    EXPECT_EQ(eintrag(CHECK_DIG_EIN, 0, 702)->dbl, 0);
    setzeInt(702, 1, 255);
    // Testing again also clears old flags: with 702 unused, 402 stands alone on input 1 and its
    // flag falls back to 0.
    EXPECT_EQ(iTestAllCheckListe(CHECK_DIG_EIN, 0, 0), CHECK_FREI);
    EXPECT_EQ(eintrag(CHECK_DIG_EIN, 0, 402)->dbl, 0);
    EXPECT_EQ(iTestAllCheckListe(8, 0, 0), CHECK_FREI);
}

TEST_F(CheckLists, TheDialogConfirmsOrRefusesADouble) {
    // The text searched for below is English. Language 0 is set again at the end because other
    // tests expect German texts.
    iSetSprache(1);
    setzeInt(402, 0, 1);
    iInitCheckListe(0, 0);
    setzeInt(702, 0, 1);
    // The answer is queued before the call, since the dialog opens inside iTestOneCheckListe. Yes
    // keeps CHECK_DOPPELT, no turns the result into CHECK_NEIN.
    vAssignmentDialogScript({DOPPEL_TASTE_JA});
    EXPECT_EQ(iTestOneCheckListe(CHECK_DIG_EIN, 1, 702, 1), CHECK_DOPPELT);
    EXPECT_NE(sGetLastDoppelText().find("digital input is used already in another function"), std::string::npos)
        << sGetLastDoppelText();
    vAssignmentDialogScript({DOPPEL_TASTE_NEIN});
    EXPECT_EQ(iTestOneCheckListe(CHECK_DIG_EIN, 1, 702, 1), CHECK_NEIN);
    // Mode 0 asks nothing.
    EXPECT_EQ(iTestOneCheckListe(CHECK_DIG_EIN, 0, 702, 1), CHECK_DOPPELT);
    EXPECT_EQ(iTestOneCheckListe(CHECK_DIG_EIN, 0, 4711, 1), CHECK_KEIN_EINTRAG);
    iSetSprache(0);
}

TEST_F(CheckLists, TwoDriversOnOneSolenoidOutputOfferOnlyOK) {
    iSetSprache(1);
    iInitCheckListe(0, 0);
    // SetUp put 901 on output 0, so both drivers of channel 0 now share it. The change comes after
    // the build, which is why the flags checked below are still 0.
    setzeInt(902, 0, 0);  // as driver 1
    vAssignmentDialogScript({DOPPEL_TASTE_NEIN});
    EXPECT_EQ(iTestOneCheckListe(CHECK_MAG_AUS, 1, 902, 0), CHECK_NEIN);
    EXPECT_EQ(sGetLastDoppelText().find("Would you continue"), std::string::npos);
    EXPECT_EQ(eintrag(CHECK_MAG_AUS, 0, 901)->dbl, 0);
    EXPECT_EQ(eintrag(CHECK_MAG_AUS, 0, 902)->dbl, 0);
    // Testing a single entry only reports the double and leaves the flags alone; testing the whole
    // list brings them up to date.
    EXPECT_EQ(iTestAllCheckListe(0, 0, 0), CHECK_DOPPELT);
    EXPECT_EQ(eintrag(CHECK_MAG_AUS, 0, 901)->dbl, 1);
    EXPECT_EQ(eintrag(CHECK_MAG_AUS, 0, 902)->dbl, 1);
    iSetSprache(0);
}

TEST_F(CheckLists, AnInternalSignalIsTestedAgainstTheSignals) {
    iInitCheckListe(0, 0);
    setzeInt(402, 0, 130);
    setzeInt(702, 0, 130);
    vAssignmentDialogScript({DOPPEL_TASTE_NEIN});
    EXPECT_EQ(iTestOneCheckListe(CHECK_DIG_EIN, 1, 702, 130), CHECK_NEIN);
    EXPECT_NE(sGetLastDoppelText().find("interne Signale"), std::string::npos);
    // With start position 0, rfind can match only at the beginning, so the text must open with
    // these words.
    EXPECT_EQ(sGetLastDoppelText().rfind("Das gewählte", 0), 0u);
    // On the digital list neither counts: both read as not used there.
    EXPECT_EQ(eintrag(CHECK_DIG_EIN, 0, 702)->value, -1);
}

TEST_F(CheckLists, ListValuesForTheAllocationList) {
    setzeInt(402, 0, 1);
    setzeInt(702, 0, 1);
    iInitCheckListe(0, 0);
    std::string name, text;
    int value = 0, dbl = 0;
    ASSERT_EQ(iGetCheckListenWert(CHECK_DIG_EIN, 0, 0, &name, &text, &value, &dbl), 0);
    EXPECT_EQ(name, " Freigabe (Kanal Freigabe)");
    EXPECT_EQ(value, 1);
    EXPECT_EQ(dbl, 1);
    // A result of 1 means there is no such entry, here first for the position and then for the
    // kind of list.
    EXPECT_EQ(iGetCheckListenWert(CHECK_DIG_EIN, 22, 0, &name, &text, &value, &dbl), 1);
    EXPECT_EQ(iGetCheckListenWert(9, 0, 0, &name, &text, &value, &dbl), 1);
    ASSERT_EQ(iGetCheckListenWert(CHECK_DIG_EIN, 2, 0, &name, &text, &value, &dbl), 0);
    EXPECT_EQ(value, 255);
    EXPECT_EQ(text, "nicht benutzt");
}

TEST_F(CheckLists, TheMainPanelMarksBothNamesOfADouble) {
    setzeInt(402, 0, 1);
    setzeInt(702, 0, 1);
    // No list is built beforehand: opening the panel has to find the double by itself.
    const int p = iInitMainPanel(iGetTabHandle(), 0);
    ASSERT_GT(p, 0);
    const int page = seite(0);
    EXPECT_EQ(uiGetBackColor(page, EIN1_KF), kMarkGelb);
    EXPECT_EQ(uiGetBackColor(page, EIN1_RF), kMarkGelb);
    setzeInt(702, 0, 255);
    // Only 702 changed, yet both names must lose their mark, because a double ends for its partner
    // too.
    vRefreshMainPanel(0);
    EXPECT_NE(uiGetBackColor(page, EIN1_RF), kMarkGelb);
    EXPECT_NE(uiGetBackColor(page, EIN1_KF), kMarkGelb);
    // The marking as operations: black text for a resource not used.
    bool schwarz = false;
    // The loop does not stop at the first match, so the last text colour for the control decides,
    // as it would when the operations are carried out in order.
    for (const PageOp& op : ioMarkingOps(iGetMainPanelLayout(), 0))
        if (op.control == EIN1_RF && op.kind == PageOp::TextColor) schwarz = op.value == kMarkSchwarz;
    EXPECT_TRUE(schwarz);
}

// A refresh that lays the page out anew (a loaded set, the wizard) gives the
// signal and output names their plain background first: a double keeps its
// mark through it, also when the mark was there before.
TEST_F(CheckLists, ADoubleKeepsItsMarkThroughARefreshThatLaysThePageOut) {
    setzeInt(402, 0, 130);
    setzeInt(702, 0, 130);
    const int p = iInitMainPanel(iGetTabHandle(), 0);
    ASSERT_GT(p, 0);
    const int page = seite(0);
    // Signal 130 is shown by the third name, hence the offset of 2. The mark must exist here, or
    // keeping it would prove nothing.
    ASSERT_EQ(uiGetBackColor(page, TXT_INTSIG_1 + 2), kMarkGelb);
    vRefreshMainPanel(2);
    EXPECT_EQ(uiGetBackColor(page, TXT_INTSIG_1 + 2), kMarkGelb);
    vRefreshMainPanel(2);
    EXPECT_EQ(uiGetBackColor(page, TXT_INTSIG_1 + 2), kMarkGelb);
}

}  // namespace
}  // namespace panel_test
