// The recorder's communication error boxes.
#include <gtest/gtest.h>

#include "analysis/recorder_messages.h"
#include "catalogue/state_params.h"
#include "catalogue/value_store.h"
#include "ui/message_box.h"

namespace {

TEST(RecorderMessages, BoxesByCode) {
    vResetParamStore();
    // The expected texts below are the English ones, so the language is fixed before the first
    // box.
    iSetSprache(1);
    // Taking the history also empties it: boxes left from earlier would otherwise count towards
    // the first case.
    vTakeMeldungHistory();
    struct Fall {
        int code;
        const char* text;  // nullptr: no box
    };
    const Fall faelle[] = {
        {-99, "Please check the RS232 connection!\nIs the port correct?"},
        {1, "Please check or rese\nthe axis controller!"},
        {-3, "Communication Error\nPort is not open"},
        {-508, "Communication Error\nCRC error"},
        {-1000, "Communication Error\nUnspecified Communication Error"},
        {0, nullptr},
        {5, nullptr},
    };
    for (const auto& f : faelle) {
        vKommunikationFehlermeldung_1(f.code);
        const auto h = vTakeMeldungHistory();
        if (!f.text) {
            EXPECT_TRUE(h.empty()) << f.code;
            continue;
        }
        // Stops the test here, because the checks below read h[0], which an empty history does not
        // have.
        ASSERT_EQ(h.size(), 1u) << f.code;
        EXPECT_EQ(h[0].text, f.text) << f.code;
        EXPECT_EQ(h[0].kind, 5);
        EXPECT_EQ(h[0].title, "Error");
    }
    // The plain text for -99 differs from its box, which asks about the RS232 connection instead.
    std::string t;
    vErrorText_1(t, -99);
    EXPECT_EQ(t, "I/O operation timed out");
}

}  // namespace
