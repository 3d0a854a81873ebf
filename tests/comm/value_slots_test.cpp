// The first generation's value slots and the readers that fill them from the
// bytes a module sends.
#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "comm/value_slots.h"

namespace {

// A byte source over a fixed answer; when it runs dry it reports the library's
// read time-out code, as the link does.
struct Antwort {
    std::deque<int> bytes;
    int gelesen = 0;
    // Going through unsigned char keeps bytes from 0x80 up positive: 0xC8 arrives as 200, where a
    // signed char would give -56 and look like one of the negative error codes.
    explicit Antwort(const std::string& s) { for (unsigned char c : s) bytes.push_back(c); }
    ByteQuelle quelle() {
        // The lambda holds a pointer to this object, so the Antwort must outlive the source it
        // hands out. A time-out is returned before the counter moves, so gelesen counts delivered
        // bytes only.
        return [this]() {
            if (bytes.empty()) return -2013;
            ++gelesen;
            const int b = bytes.front();
            bytes.pop_front();
            return b;
        };
    }
};

TEST(ValueSlots, AllocateClearAndBounds) {
    ValueSlots s;
    EXPECT_TRUE(s.slot(1).empty());
    vWertFormatieren(s, 1);
    ASSERT_TRUE(s.bBelegt());
    // 120 slots of 45 bytes each, 44 characters plus the closing NUL; numbers outside 0 to 119
    // give an empty slot.
    EXPECT_EQ(s.block.size(), 5400u);
    EXPECT_EQ(s.slot(119).size(), 45u);
    EXPECT_TRUE(s.slot(120).empty());
    EXPECT_TRUE(s.slot(-1).empty());
    EXPECT_FALSE(s.setText(120, "x"));
    EXPECT_TRUE(s.setText(3, std::string(60, 'z')));
    EXPECT_EQ(s.text(3), std::string(44, 'z'));
    vWertLoeschen(s, 1);
    // Mode 1 leaves no NUL in the first 44 bytes, so the slot reads as a text of full length; mode
    // 2 below leaves the not-sent mark instead.
    EXPECT_EQ(s.slot(7)[0], 1);
    EXPECT_EQ(s.slot(7)[44], '\0');
    EXPECT_EQ(s.text(7).size(), 44u);
    vWertLoeschen(s, 2);
    EXPECT_EQ(s.text(0), "BnS");
    vWertFormatieren(s, 0);
    EXPECT_FALSE(s.bBelegt());
}

TEST(ValueSlots, NotSentMarkIgnoresCase) {
    ValueSlots s;
    vWertFormatieren(s, 1);
    const struct { const char* text; bool mark; } faelle[] = {
        {"BnS", true}, {"bns", true}, {"BNS", true}, {"BnSx", false}, {"Bn", false}, {"12", false},
    };
    for (const auto& f : faelle) {
        s.setText(1, f.text);
        EXPECT_EQ(bNichtSenden(s.slot(1)), f.mark) << f.text;
    }
}

TEST(ValueSlots, ValueTextUpTo44CharactersAndNul) {
    ValueSlots s;
    vWertFormatieren(s, 1);
    s.setText(2, "old");
    struct Fall { std::string answer; int result; std::string slot; };
    // A text counts only once its NUL has come within 45 bytes. Until then the slot must keep its
    // former content, which is why every failing row still expects "old".
    const Fall faelle[] = {
        {std::string("12.5") + '\0', 0, "12.5"},
        {std::string(43, 'a') + '\0', 0, std::string(43, 'a')},
        {std::string(44, 'b') + '\0', 0, std::string(44, 'b')},
        {std::string(45, 'c'), 1, "old"},                 // 45th byte is no NUL
        {"12", -2013, "old"},                             // the module fell silent
        {"", -2013, "old"},
    };
    for (const auto& f : faelle) {
        s.setText(2, "old");
        Antwort a(f.answer);
        EXPECT_EQ(iLeseWertText(a.quelle(), s.slot(2)), f.result) << f.answer.size();
        EXPECT_EQ(s.text(2), f.slot);
        EXPECT_LE(a.gelesen, 45);
    }
}

TEST(ValueSlots, MeasuredValueAnswerWithinTwentyBytesAndSlotLength) {
    ValueSlots s;
    vWertFormatieren(s, 1);
    struct Fall { std::string prepared; std::string answer; int result; std::string slot; };
    const std::string blanks(44, ' ');
    // The text already in the slot sets how long an answer may be. ETX is stored with the value
    // and the blanks behind it stay: 4 bytes leave 40 of 44, 20 bytes leave 24.
    const Fall faelle[] = {
        {blanks, "123\x03", 0, "123\x03" + std::string(40, ' ')},
        {blanks, std::string(19, '9') + "\x03", 0, std::string(19, '9') + "\x03" + std::string(24, ' ')},
        {blanks, std::string(20, '9') + "\x03", 1, blanks},  // ETX as 21st byte
        {"ab", "1234\x03", 1, "ab"},                          // longer than the slot's text
        {blanks, "12", -2013, blanks},
    };
    for (const auto& f : faelle) {
        s.setText(4, f.prepared);
        Antwort a(f.answer);
        EXPECT_EQ(iLeseMesswertAntwort(a.quelle(), s.slot(4)), f.result);
        EXPECT_EQ(s.text(4), f.slot);
    }
}

TEST(ValueSlots, DiagnosisAnswerUntilEndMarkerBounded) {
    ValueSlots s;
    vWertFormatieren(s, 1);
    int gesendet = 0;
    ByteSenke senke = [&](std::uint8_t b) { EXPECT_EQ(b, 0xF0); ++gesendet; return 1; };
    {
        // The length is given because the answer contains a zero byte. Each byte becomes a decimal
        // text from slot 1 on, the end marker included (0xFB as "251"), and each is acknowledged,
        // hence four sends.
        Antwort a(std::string("\x05\x00\xC8\xFB", 4));
        EXPECT_EQ(iLeseDiagnoseAntwort(a.quelle(), senke, s, 0xFB), 0);
        EXPECT_EQ(s.text(1), "5");
        EXPECT_EQ(s.text(2), "0");
        EXPECT_EQ(s.text(3), "200");
        EXPECT_EQ(s.text(4), "251");
        EXPECT_EQ(gesendet, 4);
    }
    {
        // More values than slots: the answer is refused, nothing runs past slot 119.
        Antwort a(std::string(300, '\x01'));
        EXPECT_EQ(iLeseDiagnoseAntwort(a.quelle(), senke, s, 0xFB), -1);
        // Filling starts at slot 1, so 119 bytes use up the slots and a 120th is not fetched.
        EXPECT_EQ(a.gelesen, 119);
    }
    {
        Antwort a("\x01\x02");
        EXPECT_EQ(iLeseDiagnoseAntwort(a.quelle(), senke, s, 0xFB), -2013);
    }
    ByteSenke tot = [](std::uint8_t) { return -2011; };
    Antwort a("\xFB");
    // A failed acknowledgement decides the result even when the byte just read was the end marker.
    EXPECT_EQ(iLeseDiagnoseAntwort(a.quelle(), tot, s, 0xFB), -2011);
}

TEST(ValueSlots, WriteEchoComparedWithoutCase) {
    struct Fall { std::string echo; std::string text; int result; };
    const Fall faelle[] = {
        {std::string("ABC") + '\0', "abc", 0},
        {std::string("ABD") + '\0', "abc", 1},
        {std::string("AB") + '\0', "abc", 1},      // echo ends early
        {"ABCD", "abc", 1},                        // no NUL where it belongs
        {"AB", "abc", -2013},                      // lost echo
        {std::string(1, '\0'), "", 0},
    };
    // The comparison stops at the first difference: "AB" with its NUL gives 1 at the third byte,
    // where reading on would have ended in the time-out. At most the text's length plus one byte
    // is taken, so "ABCD" fails on its fourth.
    for (const auto& f : faelle) {
        Antwort a(f.echo);
        EXPECT_EQ(iLeseWertEcho(a.quelle(), f.text), f.result) << f.text;
        EXPECT_LE(a.gelesen, static_cast<int>(f.text.size()) + 1);
    }
}

}  // namespace
