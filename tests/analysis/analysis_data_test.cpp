// The analysis data window against the simulated module: pages by the
// module's inputs and outputs, lamps and bit labels, the follow-up of a
// foreign change, and a failed read.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "analysis/analysis_data.h"
#include "analysis/analysis_services.h"
#include "analysis/analysis_window_driver.h"
#include "catalogue/catalogue.h"
#include "catalogue/state_params.h"
#include "catalogue/transfer_groups.h"
#include "catalogue/transfer_lists.h"
#include "catalogue/value_store.h"
#include "comm/connection.h"
#include "core/device_state.h"
#include "sim/sim_participant.h"
#include "transfers/transfer_fixture.h"

namespace {

using orva_sim::Family;
using orva_test::press;

class AnalysisData : public xfer_test::Online<testing::TestWithParam<int>> {
protected:
    void SetUp() override {
        auto p = orva_sim::makeProfile(GetParam() == 2 ? Family::ZT4 : Family::RLQ, GetParam(), 1);
        ASSERT_NO_FATAL_FAILURE(online(p, GetParam(), 2));
        // The second generation's list of analysis values, as the version check makes it.
        if (GetParam() == 2) vInitAnalyseDatenStruct(vGetOKByte().c_str());
        iSetSprache(1);
        sAnalyseDienste().kartenStatus = [this](const UiEvent&) { return ++statusAufrufe_, 0; };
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

TEST_P(AnalysisData, ShowsTheStoredValuesLiveAndClosesOnOK) {
    long start = 0;
    bool tickGesperrt = false;
    std::vector<std::pair<double, double>> gezeigt;  // control, storage
    ana_test::schritte(iGetDatenPanel, {[&](int p) {
                                            start = lGetDatenDurchlaeufe();
                                            tickGesperrt = iGetQvlOpenFlag() == 0;
                                            orva_test::whenOpen(
                                                [p] { return p; },
                                                [&](int q) {
                                                    int n = 0;
                                                    const ParArray* a = pGetDatenDeskriptoren(&n);
                                                    for (int i = 0; a && i < n; ++i) {
                                                        const sParArray& d = (*a)[static_cast<std::size_t>(i)];
                                                        if (d.iCtrl <= 0 || d.iParamNr == 10001 || d.iParamNr == 10002)
                                                            continue;
                                                        double c = 0.0;
                                                        uiGetDouble(d.iPanel, d.iCtrl, &c);
                                                        int iv = 0;
                                                        double dv = 0.0;
                                                        cGetParamValue(d.iParamNr, 0, nullptr, &iv, &dv);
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
    ASSERT_FALSE(gezeigt.empty());
    for (const auto& [c, v] : gezeigt) EXPECT_NEAR(c, v, 1e-6);
}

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
    EXPECT_GT(start, 0);
    EXPECT_EQ(iGetDatenPanel(), 0);
    EXPECT_EQ(cGetKomFlag(), 0) << "the failed read left the program on-line";
    EXPECT_EQ(iGetQvlOpenFlag(), 1) << "the status tick stays held off";
    vSetErrorDetailOffOn(1);
}

TEST_P(AnalysisData, AForeignChangeLeavesAndReentersTheDataMode) {
    if (GetParam() != 1) GTEST_SKIP() << "checked on the wire with the first generation";
    auto datenBefehle = [this] {
        const auto b = sim_->received();
        return std::count(b.begin(), b.end(), static_cast<std::uint8_t>(0xE0));
    };
    std::ptrdiff_t vorher = 0;
    ana_test::schritte(iGetDatenPanel, {[&](int p) {
                                            vorher = datenBefehle();
                                            orva_sim::reportForeignChange(*sim_);
                                            // The data mode brings status byte 2 as a value of its own.
                                            int gruppe = 0;
                                            sim_->setLiveV1(iGetParamGruppePC(&gruppe, 10002), 0, "128");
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

INSTANTIATE_TEST_SUITE_P(BothGenerations, AnalysisData, testing::Values(1, 2));

}  // namespace
