// The analysis data window against the simulated module: pages by the
// module's inputs and outputs, lamps and bit labels, the follow-up of a
// foreign change, and a failed read.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>

#include "analysis/analysis_data.h"
#include "analysis/analysis_services.h"
#include "analysis/analysis_window_driver.h"
#include "catalogue/catalogue.h"
#include "catalogue/state_params.h"
#include "catalogue/transfer_groups.h"
#include "catalogue/transfer_lists.h"
#include "catalogue/value_store.h"
#include "comm/connection.h"
#include "common/device_setup.h"
#include "core/device_state.h"
#include "sim/sim_participant.h"
#include "transfers/transfer_fixture.h"
#include "ui/ui_qt.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace {

using orva_sim::Family;
using orva_test::press;

// Runs the analysis data window on a simulated module and checks what it shows and how it closes.
// Each test first queues callbacks through whenOpen or schritte and then calls vInitDaten, which
// runs the window; the queueing has to come first because the test's own code does not go on until
// that call returns. The callbacks copy readings into the test's locals and end the window, and
// the checks on those readings follow afterwards. The fixture brings the module on line and sets
// the device state the window builds its pages from, so a test that wants other inputs or values
// changes them before it opens the window.
constexpr int kKonfigSignale = 26;  // configuration byte of the signal features

// These numbers carry one bit per lamp instead of a single value, so the value comparison leaves
// them out and the lamp tests pick them out.
bool bBitFeld(int nr) { return nr == 10016 || nr == 10017 || nr == 10107; }

// The test parameter is the protocol generation: 1 runs on an RLQ profile, 2 on a ZT4 profile.
class AnalysisData : public xfer_test::Online<testing::TestWithParam<int>> {
protected:
    void SetUp() override {
        auto p = orva_sim::makeProfile(GetParam() == 2 ? Family::ZT4 : Family::RLQ, GetParam(), 1);
        ASSERT_NO_FATAL_FAILURE(online(p, GetParam(), 2));
        // The inputs, outputs and internal signals the identification finds in
        // the module's configuration string.
        orva_test::setzeKonfiguration(p.configuration);
        // The flag is set apart from the configuration string, so a test that wants no internal
        // signals has to clear it as well as change the string.
        vSetIntSigFlag(cGetKonfigFeatureBit(p.configuration.c_str(), kKonfigSignale, 1));
        // The second generation's list of analysis values, as the version check makes it.
        if (GetParam() == 2) vInitAnalyseDatenStruct(vGetOKByte().c_str());
        iSetSprache(1);
        // Stands in for the card status service: the comma expression counts the call and then
        // returns 0. It captures the fixture, so TearDown has to take it out before the fixture is
        // destroyed.
        sAnalyseDienste().kartenStatus = [this](const UiEvent&) { return ++statusAufrufe_, 0; };
        // Starts at 1 so that the tests can see the window take the flag to 0 while it is open and
        // put it back to 1 on closing.
        vSetQvlOpenFlag(1);
    }
    void TearDown() override {
        sAnalyseDienste().kartenStatus = nullptr;
        Online::TearDown();
    }
    // Labels and lamps of the open window's controls.
    static std::vector<std::string> labels(int panel) {
        std::vector<std::string> v;
        for (int c = 1; c < 400; ++c)
            if (uiGetControlKind(panel, c) == UI_LED) v.push_back(uiGetCaption(panel, c));
        return v;
    }
    int statusAufrufe_ = 0;
};

// The step notes the pass counter and the flag as soon as the window is open, then queues a second
// callback that waits for more than three further passes. With a start of 2, for example, the
// values are compared from pass 6 on.
TEST_P(AnalysisData, ShowsTheStoredValuesLiveAndClosesOnOK) {
    long start = 0;
    bool tickGesperrt = false;
    std::vector<std::pair<double, double>> gezeigt;  // control, storage
    ana_test::schritte(iGetDatenPanel, {[&](int p) {
                                            start = lGetDatenDurchlaeufe();
                                            tickGesperrt = iGetQvlOpenFlag() == 0;
                                            // p is captured by value because it is the step's own
                                            // parameter and is gone once the step has returned;
                                            // start and gezeigt belong to the test and outlive the
                                            // window.
                                            orva_test::whenOpen(
                                                [p] { return p; },
                                                [&](int q) {
                                                    int n = 0;
                                                    const ParArray* a = pGetDatenDeskriptoren(&n);
                                                    for (int i = 0; a && i < n; ++i) {
                                                        const sParArray& d = (*a)[static_cast<std::size_t>(i)];
                                                        // Descriptors without a control have nothing to read
                                                        // back, and the bit fields are shown by lamps, which
                                                        // have their own test.
                                                        if (d.iCtrl <= 0 || d.iParamNr == 10001 || d.iParamNr == 10002 ||
                                                            bBitFeld(d.iParamNr))
                                                            continue;
                                                        double c = 0.0;
                                                        uiGetDouble(d.iPanel, d.iCtrl, &c);
                                                        int iv = 0;
                                                        double dv = 0.0;
                                                        cGetParamValue(d.iParamNr, 0, nullptr, &iv, &dv);
                                                        // The storage fills either the integer or the
                                                        // floating-point variable; type class 1 means the
                                                        // integer one counts. Control and storage are read
                                                        // one after the other in the same callback, so the
                                                        // pair belongs to the same moment.
                                                        gezeigt.emplace_back(c, iGetParamTypeClass(d.iParamTyp) == 1 ? iv : dv);
                                                    }
                                                    press(q, iGetDatenOkTaste());
                                                },
                                                [&] { return lGetDatenDurchlaeufe() > start + 3; });
                                        }});
    orva_test::WindowWatchdog wache;
    vInitDaten();
    EXPECT_TRUE(tickGesperrt);
    EXPECT_EQ(iGetQvlOpenFlag(), 1);
    EXPECT_EQ(iGetDatenPanel(), 0);
    EXPECT_EQ(cGetKomFlag(), 1);
    // Without this check the loop below would pass with nothing compared.
    ASSERT_FALSE(gezeigt.empty());
    for (const auto& [c, v] : gezeigt) EXPECT_NEAR(c, v, 1e-6);
}

// No step presses OK here: the window has to close by itself when the module stops answering.
TEST_P(AnalysisData, AFailedReadClosesTheWindowOffLine) {
    vSetErrorDetailOffOn(0);
    long start = 0;
    ana_test::schritte(iGetDatenPanel, {[&](int) {
                                            start = lGetDatenDurchlaeufe();
                                            // The module falls silent while the window reads.
                                            sim_->injectFault({orva_sim::FaultKind::Silence, 0, -1});
                                        }});
    {
        orva_test::WindowWatchdog wache;
        vInitDaten();
    }
    // start keeps its 0 when the step never ran, so this tells a window closed by the failed read
    // from one that never opened.
    EXPECT_GT(start, 0);
    EXPECT_EQ(iGetDatenPanel(), 0);
    EXPECT_EQ(cGetKomFlag(), 0) << "the failed read left the program on-line";
    EXPECT_EQ(iGetQvlOpenFlag(), 1) << "the status tick stays held off";
    // The checks above are all EXPECTs, which do not leave the test, so the setting is put back
    // even when one of them fails.
    vSetErrorDetailOffOn(1);
}

// Counts the 0xE0 bytes the module has received before the change and after the window has closed;
// a higher count at the end means the data mode was entered once more.
TEST_P(AnalysisData, AForeignChangeLeavesAndReentersTheDataMode) {
    if (GetParam() != 1) GTEST_SKIP() << "checked on the wire with the first generation";
    auto datenBefehle = [this] {
        // The log is kept in a local so that begin and end belong to the same container.
        const auto b = sim_->received();
        return std::count(b.begin(), b.end(), static_cast<std::uint8_t>(0xE0));
    };
    std::ptrdiff_t vorher = 0;
    ana_test::schritte(iGetDatenPanel, {[&](int p) {
                                            vorher = datenBefehle();
                                            orva_sim::reportForeignChange(*sim_);
                                            // The data mode brings status byte 2 as a value of its own.
                                            int gruppe = 0;
                                            // 128 is bit 7 alone, given as text because the first
                                            // generation's live values are strings.
                                            sim_->setLiveV1(iGetParamGruppePC(&gruppe, 10002), 0, "128");
                                            // OK is pressed only after the status service has been
                                            // called; closing earlier would end the window before
                                            // the change could be followed up.
                                            orva_test::whenOpen(
                                                [p] { return p; }, [](int q) { press(q, iGetDatenOkTaste()); },
                                                [this] { return statusAufrufe_ > 0; });
                                        }});
    {
        orva_test::WindowWatchdog wache;
        vInitDaten();
    }
    EXPECT_GT(statusAufrufe_, 0) << "the change was not followed up";
    EXPECT_EQ(cGetKomFlag(), 1);
    // The data mode is opened again on the wire.
    EXPECT_GT(datenBefehle(), vorher);
}

// The module's bit fields at known values; a first-generation module sends
// the input and output bits as a string, lowest bit first, the internal
// signals as a number.
void bitsSetzen(orva_sim::SimModule& sim, int nr, unsigned wert) {
    // The ASSERTs leave only this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop
    // the test as well.
    int gruppe = 0;
    const int pos = iGetParamGruppePC(&gruppe, nr);
    ASSERT_GE(pos, 0) << nr;
    if (cGetQVLV2Flag() == 1) {
        // The stored entry is read, given the new number and written back, so its other fields
        // stay as they were.
        auto v = sim.v2(gruppe, pos, 0);
        ASSERT_TRUE(v) << nr;
        v->number = wert;
        sim.setV2(gruppe, pos, 0, *v);
        return;
    }
    std::string text;
    // 0x06 becomes "01100000" for the inputs or outputs, bit 0 first, while 0x81 for the internal
    // signals becomes "129".
    if (nr == 10107) text = std::to_string(wert);
    else
        for (int b = 0; b < 8; ++b) text.push_back((wert >> b) & 1 ? '1' : '0');
    // Written to each of the profile's channels, so the result does not depend on which one the
    // window reads.
    for (int k = 0; k < sim.profile().channels; ++k) sim.setLiveV1(pos, k, text);
}

TEST_P(AnalysisData, LampsShowTheBitsOfTheInputsOutputsAndInternalSignals) {
    // Set bits are 0, 2, 5 and 7 for the inputs, 1 and 2 for the outputs, 0 and 7 for the internal
    // signals, so each kind has lamps that are on.
    const std::map<int, unsigned> werte = {{10016, 0xA5}, {10017, 0x06}, {10107, 0x81}};
    for (const auto& [nr, w] : werte) ASSERT_NO_FATAL_FAILURE(bitsSetzen(*sim_, nr, w));
    const std::map<int, int> anzahl = {{10016, ucGetAnzDigEinAus(0)}, {10017, ucGetAnzDigEinAus(1)}, {10107, 8}};
    // A kind with no lamps would never enter gezaehlt, while anzahl would hold it with 0, and the
    // two maps would differ at the end.
    ASSERT_GT(anzahl.at(10016), 0);
    ASSERT_GT(anzahl.at(10017), 0);
    ASSERT_EQ(cGetIntSigFlag(), 1);
    struct Lampe {
        int nr, bit, panel, an;
        std::string marke;
        bool gedimmt;
        std::string name;
    };
    std::vector<Lampe> lampen;
    const long start = lGetDatenDurchlaeufe();
    // The first pass may still show the values read before the test set them.
    orva_test::whenOpen(
        iGetDatenPanel,
        [&](int p) {
            int n = 0;
            const ParArray* a = pGetDatenDeskriptoren(&n);
            std::map<int, int> bit;
            for (int i = 0; a && i < n; ++i) {
                const sParArray& d = (*a)[static_cast<std::size_t>(i)];
                if (!bBitFeld(d.iParamNr)) continue;
                // The bit number is the descriptor's place among those with the same number, so
                // the list has to be in bit order. The lamp state starts at -1, which matches
                // neither 0 nor 1 if the control cannot be read.
                Lampe l{d.iParamNr, bit[d.iParamNr]++, d.iPanel, -1, "", uiGetDimmed(d.iPanel, d.iCtrl),
                        uiGetCaption(d.iPanel, d.iCtrl)};
                EXPECT_EQ(uiGetControlKind(d.iPanel, d.iCtrl), UI_LED);
                uiGetInt(d.iPanel, d.iCtrl, &l.an);
                uiGetText(d.iPanel, d.iTextCtrl, &l.marke);
                lampen.push_back(l);
            }
            press(p, iGetDatenOkTaste());
        },
        [&] { return lGetDatenDurchlaeufe() > start + 5; });
    {
        orva_test::WindowWatchdog wache;
        vInitDaten();
    }
    // One lamp per input, per output and per internal signal, each showing its
    // bit and named by what it shows, numbered from 1 per kind.
    const std::map<int, std::string> art = {{10016, "Digital input "}, {10017, "Digital output "}, {10107, "Internal signal "}};
    std::map<int, int> gezaehlt;
    for (const auto& l : lampen) {
        ++gezaehlt[l.nr];
        EXPECT_EQ(l.name, art.at(l.nr) + std::to_string(l.bit + 1));
        // A dimmed lamp has to show 0 whatever its bit is. Otherwise the third input lamp, for
        // example, has bit 2 of 0xA5, which is 1, and so must be on, marked "(1)" and named
        // "Digital input 3".
        const int bit = l.gedimmt ? 0 : static_cast<int>((werte.at(l.nr) >> l.bit) & 1u);
        EXPECT_EQ(l.an, bit) << l.nr << " bit " << l.bit;
        EXPECT_EQ(l.marke, bit ? "(1)" : "(0)") << l.nr << " bit " << l.bit;
    }
    EXPECT_EQ(gezaehlt, anzahl);
}

TEST_P(AnalysisData, AModuleWithoutInputsAndOutputsHasNoLampsForThem) {
    // The configuration string with every input and output position unused.
    std::string k = sim_->profile().configuration;
    // The highest position is 35, so the configuration string needs at least 36 characters.
    for (int pos : {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 30, 31, 32, 33, 34, 35}) k[static_cast<std::size_t>(pos)] = 'X';
    orva_test::setzeKonfiguration(k);
    vSetIntSigFlag(0);
    ASSERT_EQ(ucGetAnzDigEinAus(0), 0);
    ASSERT_EQ(ucGetAnzDigEinAus(1), 0);
    std::vector<int> nummern;
    orva_test::whenOpen(iGetDatenPanel, [&](int p) {
        int n = 0;
        const ParArray* a = pGetDatenDeskriptoren(&n);
        for (int i = 0; a && i < n; ++i) nummern.push_back((*a)[static_cast<std::size_t>(i)].iParamNr);
        press(p, iGetDatenOkTaste());
    });
    {
        orva_test::WindowWatchdog wache;
        vInitDaten();
    }
    // An empty list would let the loop below pass without checking a single number.
    ASSERT_FALSE(nummern.empty());
    for (int nr : nummern) EXPECT_FALSE(bBitFeld(nr)) << nr;
}

// Its close box and the Escape key close the window as its button does.
TEST_P(AnalysisData, TheCloseBoxAndEscapeCloseTheWindow) {
    // The first round uses the close box, the second the Escape key; each has its own watchdog.
    for (const bool escape : {false, true}) {
        orva_test::whenOpen(iGetDatenPanel, [escape](int p) {
            QWidget* w = uiPanelWidget(p);
            QApplication::setActiveWindow(w);
            if (escape) QTest::keyClick(w, Qt::Key_Escape);
            else w->close();
        });
        orva_test::WindowWatchdog wache;
        vInitDaten();
        EXPECT_FALSE(uiGetCloseFlag()) << (escape ? "Escape" : "close box") << ": the window stayed until the watchdog";
        // Cleared so that a first round ended by the watchdog does not make the second one fail
        // too.
        uiSetCloseFlag(false);
    }
}

// Makes a picture and checks nothing; it runs only for the second generation and with a target
// folder set. The wait of more than three passes lets values arrive before the picture is taken.
TEST_P(AnalysisData, ScreenshotOfTheAnalysisDataWindow) {
    const std::string ordner = ana_test::bildOrdner();
    if (ordner.empty() || GetParam() != 2) GTEST_SKIP() << "ORVA_SCREENSHOT_DIR not set";
    const long start = lGetDatenDurchlaeufe();
    orva_test::whenOpen(
        iGetDatenPanel,
        [&](int p) {
            uiSavePanelPicture(p, ordner + "/analysis_data_window.png");
            press(p, iGetDatenOkTaste());
        },
        [&] { return lGetDatenDurchlaeufe() > start + 3; });
    orva_test::WindowWatchdog wache;
    vInitDaten();
}

// Each test above runs once per generation; those meant for one generation skip themselves in the
// other.
INSTANTIATE_TEST_SUITE_P(BothGenerations, AnalysisData, testing::Values(1, 2));

}  // namespace
