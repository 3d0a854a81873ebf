// The communication notice window.
#include <gtest/gtest.h>

#include <string>

#include "catalogue/state_params.h"
#include "core/device_state.h"
#include "core/wire_notice.h"
#include "resources/wire_notice_panel.h"
#include "ui/language.h"
#include "ui/ui.h"

namespace {

TEST(WireNotice, LineOfBytes) {
    const unsigned char send[] = {0x02, 0x1A, 0x85};
    // Bytes are written as hex without padding or separators, and one with its top bit set appears
    // sign-extended to 32 bits: 02 gives "2", 1A gives "1a" and 85 gives "ffffff85".
    EXPECT_EQ(sShowKomZeile(send, 3, 1), "Send: 21affffff85");
    const unsigned char read[] = {0x00, 0x7F, 0x80, 0xFF};
    EXPECT_EQ(sShowKomZeile(read, 4, 0), "Read: 07fffffff80ffffffff");
    EXPECT_EQ(sShowKomZeile(read, 0, 0), "Read: ");
    // A null buffer yields the bare prefix even with a count of 5, and a direction of 2 counts as
    // sending just as 1 does.
    EXPECT_EQ(sShowKomZeile(nullptr, 5, 2), "Send: ");
}

// The window's title reads alike in every language.
TEST(WireNotice, TheTitleIsTheSameInEveryLanguage) {
    const int vorher = iGetSprache();
    for (int sprache = 0; sprache < 3; ++sprache) {
        iSetSprache(sprache);
        EXPECT_EQ(uiGetLanguage(), sprache);
        const int panel = iInitShow();
        EXPECT_EQ(uiGetPanelTitle(panel), "Kommunikation") << sprache;
        EXPECT_EQ(iDeletShow(), UI_OK);
    }
    iSetSprache(vorher);
}

TEST(WireNotice, WindowCollectsOneLinePerTelegram) {
    const unsigned char a[] = {0x02, 0x1A, 0x85};
    const unsigned char b[] = {0x10};
    EXPECT_LT(iUpdateShow(a, 3, 1), 0);  // nothing open
    int panel = iInitShow();
    ASSERT_GT(panel, 0);
    // Opening again returns the window already open, so one iDeletShow is enough to close it.
    EXPECT_EQ(iInitShow(), panel);
    EXPECT_EQ(uiGetPanelTitle(panel), "Kommunikation");
    EXPECT_TRUE(uiPanelVisible(panel));
    iUpdateShow(a, 3, 1);
    iUpdateShow(b, 1, 0);
    std::string text;
    ASSERT_EQ(uiGetText(panel, SHOW_KOM_TEXT, &text), UI_OK);
    // The newline stands between lines only; none follows the last one.
    EXPECT_EQ(text, "Send: 21affffff85\nRead: 10");
    EXPECT_EQ(iDeletShow(), UI_OK);
    EXPECT_FALSE(uiPanelExists(panel));
    EXPECT_EQ(iGetShowPanel(), 0);
}

}  // namespace
