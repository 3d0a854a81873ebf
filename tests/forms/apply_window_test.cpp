// The apply window: copying parameters of the open window to other channels.
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "catalogue/state_fixture.h"
#include "catalogue/module_requests.h"
#include "catalogue/limits.h"
#include "catalogue/print_mode.h"
#include "catalogue/scaling.h"
#include "catalogue/selection.h"
#include "catalogue/value_store.h"
#include "core/device_state.h"
#include "mainwin/transfer_choice.h"
#include "resources/selection_panels.h"
#include "common/window_helpers.h"
#include "ui/ui.h"

namespace {

using orva_test::press;

// Runs act once the apply window is open.
void whenOpen(std::function<void(int)> act) { orva_test::whenOpen(iGetApplyPanel, std::move(act)); }

// Once the window has taken the tick: Apply; once the result is shown: read
// it and OK.
void applyThenOk(std::string& result) {
    // An empty event queue shows that the commit event posted with the tick has been handled, so
    // Apply is not pressed while the window still waits for it.
    const auto idle = [] { return uiPendingUserEvents() == 0; };
    orva_test::whenOpen(iGetApplyPanel, [&result](int p) {
        press(p, P_APPLY_APPLY_TASTE);
        // The second wait is set up only after Apply has been pressed. It needs an empty queue and
        // a non-empty result text, otherwise an empty string could be read. The result goes into
        // the caller's string by reference, so that string must outlive the window.
        orva_test::whenOpen(iGetApplyPanel, [&result](int q) {
            uiGetText(q, P_APPLY_RESULT, &result);
            press(q, P_APPLY_OK_TASTE);
        }, [] {
            std::string shown;
            uiGetText(iGetApplyPanel(), P_APPLY_RESULT, &shown);
            return uiPendingUserEvents() == 0 && !shown.empty();
        });
    }, idle);
}

// A per-channel integer parameter that may be applied to several channels.
int applicableInt() {
    // Takes the first catalogue entry that passes every filter, so the tests depend on no fixed
    // parameter number. 0 means none was found, which the callers assert against.
    for (int nr : MasterParamList()) {
        int type = -1;
        if (!pvGetParamInfo(&type, nr, 1) || (type != 2 && type != 4)) continue;
        if (iGetParamArray(nr) != kArrayChannel || !cGetParamValMultipleChannelsEnable(nr) || cGetIOParam(nr)) continue;
        // Both limits must exist and lie at least 2 apart, because a test stores base, base + 1
        // and base + 2. A range of 0 to 1 is passed over, 0 to 2 is accepted.
        int mn = 0, mx = 0;
        if (cGetParamMinVal(&mn, nr, 0) == 1 && cGetParamMaxVal(&mx, nr, 0) == 1 && mx - mn >= 2) return nr;
    }
    return 0;
}

class ApplyWindow : public ::testing::Test {
protected:
    void SetUp() override { iSetSprache(1); }
    void TearDown() override {
        uiSetCloseFlag(false);
        // The installed callback may hold references to a test's local variables, so it is
        // replaced before the next test can run into it.
        vSetParKomm(ParKomm{});
        iSetSprache(0);
    }
};

TEST_F(ApplyWindow, CopiesToTickedChannelsAndSends) {
    zustandtest::applyDevice(DEVICE_ZT4, 2, 'A', {}, 3);
    cSetKanalNr(0);
    const int nr = applicableInt();
    ASSERT_NE(nr, 0);
    int base = 0;
    cGetParamMinVal(&base, nr, 0);
    // Each channel gets its own value, so a copy can be seen. With base 0 the channels hold 0, 1,
    // 2 and end as 0, 1, 0.
    for (int ch = 0; ch < 3; ++ch) cSetParamValue(nr, ch, nullptr, base + ch, 0.0);
    std::vector<std::pair<int, int>> sent;
    ParKomm k;
    k.sendAutoSingleValue = [&](int n, int index, const void*) {
        sent.emplace_back(n, index);
        return 0;
    };
    vSetParKomm(k);
    ParArray arr(2);
    arr[0].iParamNr = nr;
    arr[0].acName = "Applied";
    arr[0].cGeaendert = 1;
    // Same parameter number as the first entry, but hidden, so the list must come out with one
    // item.
    arr[1].iParamNr = nr;
    arr[1].acName = "Hidden";
    arr[1].iVisible = 0;
    std::string label, result;
    int params = 0, targets = 0;
    bool dimmedAtStart = false;
    whenOpen([&](int p) {
        params = uiGetItemCount(p, P_APPLY_PARAM);
        targets = uiGetItemCount(p, P_APPLY_KANAELE);
        label = uiGetCaption(p, P_APPLY_KANAELE);
        dimmedAtStart = uiGetDimmed(p, P_APPLY_APPLY_TASTE);
        // The source, index 0, is not in the list: item 0 stands for channel index 1 and item 1
        // for index 2.
        uiSetItemChecked(p, P_APPLY_KANAELE, 1, true);  // channel 2 only, as a user's tick
        uiPostUserEvent(UiEvent{p, P_APPLY_KANAELE, UI_EVENT_COMMIT, 1, 0});
        applyThenOk(result);
    });
    vShowParamAnwenden(arr, 2, 0);
    EXPECT_EQ(params, 1) << "only shown parameters";
    EXPECT_EQ(targets, 2) << "every channel but the source";
    EXPECT_EQ(label, "Channels");
    EXPECT_TRUE(dimmedAtStart) << "no target ticked yet";
    EXPECT_EQ(result, "Apply ok");
    EXPECT_EQ(iGetIntParamValue(nr, 2, 0), base);
    EXPECT_EQ(iGetIntParamValue(nr, 1, 0), base + 1) << "an unticked channel keeps its value";
    // Comparing the whole list also catches a repeated send or one to the unticked channel.
    EXPECT_EQ(sent, (std::vector<std::pair<int, int>>{{nr, 2}}));
}

// A send that fails puts the kept value back and reports "Apply not ok";
// with a single channel the target list is empty and Apply stays dimmed.
TEST_F(ApplyWindow, FailureAndSingleChannel) {
    zustandtest::applyDevice(DEVICE_ZT4, 2, 'A', {}, 2);
    cSetKanalNr(0);
    const int nr = applicableInt();
    ASSERT_NE(nr, 0);
    int base = 0;
    cGetParamMinVal(&base, nr, 0);
    cSetParamValue(nr, 0, nullptr, base, 0.0);
    // Differs from the source's value, so a value put back can be told from a copied one. No send
    // callback is installed in this test.
    cSetParamValue(nr, 1, nullptr, base + 1, 0.0);
    ParArray arr(1);
    arr[0].iParamNr = nr;
    arr[0].acName = "p";
    arr[0].cGeaendert = 1;
    std::string result;
    whenOpen([&](int p) {
        uiSetItemChecked(p, P_APPLY_KANAELE, 0, true);
        uiPostUserEvent(UiEvent{p, P_APPLY_KANAELE, UI_EVENT_COMMIT, 0, 0});
        applyThenOk(result);
    });
    vShowParamAnwenden(arr, 1, 0);
    EXPECT_EQ(result, "Apply not ok");
    EXPECT_EQ(iGetIntParamValue(nr, 1, 0), base + 1) << "the kept value is back";

    zustandtest::applyDevice(DEVICE_ZT4, 2, 'A', {}, 1);
    // Start values that the checks below reject, so the test fails if the window never opens.
    int targets = -1;
    bool dimmed = false;
    whenOpen([&](int p) {
        targets = uiGetItemCount(p, P_APPLY_KANAELE);
        dimmed = uiGetDimmed(p, P_APPLY_APPLY_TASTE);
        // Only OK is pressed, since waiting for a result text would not end without an Apply.
        press(p, P_APPLY_OK_TASTE);
    });
    vShowParamAnwenden(arr, 1, 0);
    EXPECT_EQ(targets, 0);
    EXPECT_TRUE(dimmed);
}

}  // namespace
