// The second-generation error window's texts and the saved detail.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "catalogue/catalogue.h"
#include "comm/qvlv2_error_detail.h"
#include "core/device_state.h"
#include "ui/message_box.h"
#include "common/test_env.h"

namespace {

// Copies the bytes to the front of aucByte and takes their count as iLaenge. No check byte is
// worked out, so each test supplies its own.
QvlV2Telegram telegramm(std::vector<std::uint8_t> bytes) {
    QvlV2Telegram t;
    for (std::size_t i = 0; i < bytes.size(); ++i) t.aucByte[i] = bytes[i];
    t.iLaenge = static_cast<int>(bytes.size());
    return t;
}

class QvlV2ErrorDetail : public testing::Test {
protected:
    void SetUp() override {
        vResetOrvadefState();
        // Set after the reset so that it cannot undo them; the history is emptied last, so a test
        // sees only its own boxes.
        cSetParamValue(100003, 0, nullptr, 1, 0.0);  // English
        cSetParamValue(100105, 0, nullptr, 1, 0.0);
        vTakeMeldungHistory();
    }
};

TEST_F(QvlV2ErrorDetail, ErrorTexts) {
    EXPECT_EQ(sQVLV2FehlerText(1002), "Error number: 1002\n\nData exceeds limit");
    EXPECT_EQ(sQVLV2FehlerText(-99), "Error number: -99\n\nDevice not ready");
    EXPECT_EQ(sQVLV2FehlerText(4711), "");
    // The sign does not decide: -99 above gets the number line, -2013 does not.
    EXPECT_EQ(sQVLV2FehlerText(-2013), "Timeout while reading");  // the library's text, no number line
}

TEST_F(QvlV2ErrorDetail, DetailShowsBothTelegramsWithTheirCheckBytes) {
    // A read request without data, and a reply with two data bytes.
    const auto sent = telegramm({0x02, 0x05, 0x01, 0x0A, 0x10, 0x04, 0x18});
    // LEN 7 counts the bytes after it, which puts the check byte at index 8. The XOR of the bytes
    // before it would be 0x3C, so the 153 expected below proves that the byte received is shown,
    // not a computed one.
    const auto received = telegramm({0x02, 0x07, 0x01, 0x0A, 0x10, 0x04, 0x34, 0x12, 0x99});
    const std::string d = sQVLV2FehlerDetail(305, 201, 1, 10, 4, 0, sent, received, "12-14-2026  16:20:00");
    EXPECT_THAT(d, testing::StartsWith("12-14-2026  16:20:00\n\n"));
    EXPECT_THAT(d, testing::HasSubstr("Error N°\t305\n"));
    EXPECT_THAT(d, testing::HasSubstr("Parameter N°\t201\n"));
    EXPECT_THAT(d, testing::HasSubstr("Communication\tRead (=> ORVA)\n"));
    // Only PKE is printed in hex; the check byte 0x18 appears as 24. LEN 5 covers just ADR, PNU,
    // PKE, IND and BCC, hence no data.
    EXPECT_THAT(d, testing::HasSubstr("QVLV2 send\n STX \t\t2\n LEN \t\t5\n ADR \t\t1\n PNU \t\t10\n PKE \t\t0x10\n"
                                      " IND \t\t4\n DATA\t\tno data bytes\n BCC \t\t24\n"));
    EXPECT_THAT(d, testing::HasSubstr(" DATA\t\t52 18\n BCC \t\t153\n\n\n"));
    // The length's bits 8-10 sit in ADR: the check byte is looked for there, inside the telegram.
    const auto lang = telegramm({0x02, 0x00, 0x21, 0x0A, 0x30, 0x04});
    const std::string l = sQVLV2FehlerDetail(303, 201, 0, 10, 4, 1, lang, lang, "x");
    EXPECT_THAT(l, testing::HasSubstr("a string can not be displayed"));
    EXPECT_THAT(l, testing::HasSubstr("Send (ORVA =>)"));
}

TEST_F(QvlV2ErrorDetail, SavingAppendsAndAFailureIsReported) {
    orva_test::TempDir dir;
    const std::string pfad = dir.file("detail.err");
    ASSERT_TRUE(bQVLV2FehlerDetailSpeichern(pfad, "first\n"));
    ASSERT_TRUE(bQVLV2FehlerDetailSpeichern(pfad, "second\n"));
    std::ifstream in(pfad);
    std::stringstream s;
    s << in.rdbuf();
    EXPECT_EQ(s.str(), "first\nsecond\n");
    EXPECT_TRUE(vTakeMeldungHistory().empty());
    // An empty path and a missing folder each fail with one box, which makes the two counted
    // below.
    EXPECT_FALSE(bQVLV2FehlerDetailSpeichern("", "x"));
    EXPECT_FALSE(bQVLV2FehlerDetailSpeichern(dir.file("no/such/folder/f.err"), "x"));
    const auto boxen = vTakeMeldungHistory();
    ASSERT_EQ(boxen.size(), 2u);
    EXPECT_EQ(boxen[0].text, "Saving failed");
}

}  // namespace
