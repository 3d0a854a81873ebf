// The communication error boxes and the first-generation error routine's
// notice, as the user sees them.
#include <gtest/gtest.h>

#include <string>

#include "catalogue/catalogue.h"
#include "comm/error_routine.h"
#include "comm/connection.h"
#include "core/device_state.h"
#include "ui/message_box.h"

namespace {

// The language is shared program state: 1 selects the English texts compared below, and each test
// sets 0 again at its end so that the choice does not carry over.
void sprache(int s) { cSetParamValue(100003, 0, nullptr, s, 0.0); }

// One table row: the interface, error kind and code that go in, then the text and button set
// expected of the box. An empty text still means that a box appears.
struct BoxFall {
    int usb;
    int kind;
    int code;
    const char* text;
    int set;
};

TEST(CommMessages, ErrorBoxesByKindAndCode) {
    vResetOrvadefState();
    sprache(1);
    // A code can add a second line or replace the text. Over RS232, kind 1 with code -7 gives the
    // base text, a newline and "Cannot open port", while code 1 gives "Invalid Port Number!"
    // alone.
    const BoxFall faelle[] = {
        {0, 0, 0, "Unspecified communication error", 0},
        {0, 1, 0, "Serial port cannot be opened", 0},
        {0, 1, 1, "Invalid Port Number!", 0},
        {0, 1, -7, "Serial port cannot be opened\nCannot open port", 0},
        {0, 2, -3, "Serial port cannot be closed\nPort is not open", 0},
        {0, 2, 0, "", 0},
        {0, 3, -2013, "No communication possible with the connected controller card!\nUnspecified Communication Error", 4},
        {0, 3, 0, "No communication possible with the connected controller card!", 4},
        {0, 4, 0, "Please check the RS232 connection!", 4},
        {0, 4, 2, "No communication possible with the connected controller card!", 4},
        {0, 4, 1, "Please check or reset\nthe controller card!", 4},
        {0, 9, 0, "", 0},
        // A port gone with its module: no serial port found.
        {0, 3, -2018, "No communication possible with the connected controller card!\nNo serial port found", 4},
        // Over USB every failure shows the communication text alone, but a
        // module gone from its port, which it names.
        {1, 3, -2013, "No communication possible with the connected controller card!", 4},
        {1, 1, 0, "No communication possible with the connected controller card!", 4},
        {1, 3, -2018,
         "No communication possible with the connected controller card!\nThe original USB device is no longer connected!", 4},
    };
    for (const auto& f : faelle) {
        vSetInterface(f.usb);
        // Taking the history also empties it, so the count below covers this row's box only.
        vTakeMeldungHistory();
        vMeldungScript({MELDUNG_PRESS_1});
        vKommunikationFehlertext(f.kind, f.code);
        const auto boxen = vTakeMeldungHistory();
        // Stops the test here if no box was recorded, since the checks below index the first one.
        ASSERT_EQ(boxen.size(), 1u) << f.kind << " " << f.code;
        EXPECT_EQ(boxen[0].text, f.text) << f.kind << " " << f.code;
        // This is the kind of the box, the same for every row, and not the error kind passed in.
        EXPECT_EQ(boxen[0].kind, 5);
        EXPECT_EQ(boxen[0].set, f.set);
    }
    sprache(0);
}

TEST(CommMessages, ErrorMessageMapping) {
    vResetOrvadefState();
    vSetInterface(0);
    sprache(1);
    struct Fall { int code; const char* text; };
    // The single code is mapped to a kind first: -99, 13 and 1 give the texts that kind 4 has for
    // codes 0, 2 and 1 above, and -508 gives the kind 3 text with its detail line.
    const Fall faelle[] = {
        {-99, "Please check the RS232 connection!"},
        {13, "No communication possible with the connected controller card!"},
        {1, "Please check or reset\nthe controller card!"},
        {-508, "No communication possible with the connected controller card!\nCRC error"},
    };
    for (const auto& f : faelle) {
        vTakeMeldungHistory();
        vMeldungScript({MELDUNG_PRESS_1});
        vKommunikationFehlermeldung(f.code);
        const auto boxen = vTakeMeldungHistory();
        ASSERT_EQ(boxen.size(), 1u) << f.code;
        EXPECT_EQ(boxen[0].text, f.text);
    }
    vTakeMeldungHistory();
    vKommunikationFehlermeldung(5);  // other positive codes show nothing
    EXPECT_TRUE(vTakeMeldungHistory().empty());
    sprache(0);
}

TEST(CommMessages, ErrorRoutineWithoutModuleShowsNoticeThenError) {
    vResetOrvadefState();
    vSetQVLV2Flag(0);
    vSetInterface(0);
    // With the connection closed the routine cannot reach a module, so it must return non-zero.
    qvlClose();
    sprache(1);
    vSetRs232Err(13);
    vTakeMeldungHistory();
    vMeldungScript({MELDUNG_PRESS_1});
    EXPECT_NE(iFehlerRoutine(0, 1), 0);
    const auto boxen = vTakeMeldungHistory();
    // The notice comes first and the error box last; the number of boxes between them is left
    // open.
    ASSERT_GE(boxen.size(), 2u);
    EXPECT_EQ(boxen[0].title, " Error 'Read timed out'");
    EXPECT_EQ(boxen[0].text, "Please wait, the connection to the\nKelvarin-Electronic is tested.");
    EXPECT_EQ(boxen.back().kind, 5);
    EXPECT_EQ(iGetMeldungNoticePanel(), 0);  // the notice is gone
    // The stored error outlives the test unless it is cleared.
    vSetRs232Err(0);
    sprache(0);
}

}  // namespace
