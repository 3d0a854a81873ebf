// The LPH data window: one window however often it is opened, refreshed from
// the parameter storage only while it is open.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "analysis/analysis_window_driver.h"
#include "analysis/lph_data.h"
#include "catalogue/catalogue.h"
#include "catalogue/form_descriptors.h"
#include "catalogue/value_store.h"
#include "catalogue/window_selection.h"
#include "core/device_state.h"
#include "transfers/transfer_fixture.h"

namespace {

using orva_sim::Family;

class LPHDaten : public xfer_test::Online<testing::TestWithParam<int>> {
protected:
    void SetUp() override {
        auto p = orva_sim::makeProfile(Family::RLQ, GetParam(), 3);
        ASSERT_NO_FATAL_FAILURE(online(p, GetParam(), 1));
        vSetLPHFlag(1);
    }
    void TearDown() override {
        vInitLPHDaten(3);
        Online::TearDown();
    }
};

TEST_P(LPHDaten, OpensOnceRefreshesWhileOpenAndClosesOnOK) {
    vInitLPHDaten(5);  // closed: nothing happens
    EXPECT_EQ(iGetLPHDatenPanel(), 0);
    vInitLPHDaten(1);
    const int p = iGetLPHDatenPanel();
    ASSERT_GT(p, 0);
    vInitLPHDaten(1);  // opening again builds no second window
    EXPECT_EQ(iGetLPHDatenPanel(), p);
    // The refresh writes what the storage holds into the control of each value.
    ParArray a = psNewParArray(8);
    const int n = iInitPanelCtrlAttribute("u", vGetOKByte(), "v", a, 0, 0);
    ASSERT_GT(n, 0);
    const int nr = a[0].iParamNr;
    int typ = -1;
    pvGetParamInfo(&typ, nr, 0);
    cSetParamValue(nr, 0, nullptr, 7, 7.0);
    std::vector<double> vorher, nachher;
    auto werte = [p](std::vector<double>& v) {
        for (int c = 1; c < 200; ++c) {
            double d = 0.0;
            if (uiGetControlKind(p, c) == UI_NUMERIC && uiGetDouble(p, c, &d) == UI_OK) v.push_back(d);
        }
    };
    werte(vorher);
    vInitLPHDaten(5);
    werte(nachher);
    ASSERT_EQ(nachher.size(), vorher.size());
    EXPECT_NE(std::find(nachher.begin(), nachher.end(), 7.0), nachher.end());
    // OK closes; a second close request does nothing.
    iCloseLPHDaten(UiEvent{p, 0, UI_EVENT_COMMIT, 0, 0});
    EXPECT_EQ(iGetLPHDatenPanel(), 0);
    vInitLPHDaten(3);
    EXPECT_EQ(iGetLPHDatenPanel(), 0);
    EXPECT_FALSE(uiPanelExists(p));
    vInitLPHDaten(5);
}

INSTANTIATE_TEST_SUITE_P(BothGenerations, LPHDaten, testing::Values(1, 2));

}  // namespace
