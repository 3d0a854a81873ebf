// Sample lines: decoding and taking the lines of one sample into the PC buffer.
#include <gtest/gtest.h>

#include <string>

#include "analysis/recorder_samples.h"
#include "analysis/recorder_state.h"
#include "catalogue/state_params.h"
#include "catalogue/value_store.h"
#include "core/device_state.h"

namespace {

// Builds the digits from byte codes, since they run up to 175 and so leave the ASCII range.
// Callers write 48 + d for the digit d.
std::string ziffern(std::initializer_list<int> z) {
    std::string s;
    for (int c : z) s.push_back(static_cast<char>(c));
    return s;
}

// A line is a sign character followed by digits to the base 128, lowest first, each stored as its
// value plus 48. "-11" is therefore -(1 + 1 * 128) = -129, and a sign without digits is 0. Valid
// digit codes run from 48 to 175, which is why 47 and 176 are refused.
TEST(RecorderLines, DecodeTable) {
    struct Fall {
        std::string zeile;
        AufzZeile::Art art;
        long long wert;
    };
    // The limits: four digits of 127 make 2^28 - 1, and a fifth digit of 7 adds 7 * 2^28, which
    // gives 2^31 - 1. A fifth digit of 8 makes 2^31, which fits only with the minus sign.
    const Fall faelle[] = {
        {"+", AufzZeile::ZAHL, 0},
        {"-11", AufzZeile::ZAHL, -129},
        {"+" + ziffern({48 + 5}), AufzZeile::ZAHL, 5},
        {"+" + ziffern({175, 175, 175, 175, 48 + 7}), AufzZeile::ZAHL, 2147483647},   // 2^31 - 1
        {"-" + ziffern({48, 48, 48, 48, 48 + 8}), AufzZeile::ZAHL, -2147483648LL},     // -2^31
        {"+" + ziffern({48, 48, 48, 48, 48 + 8}), AufzZeile::UNGUELTIG, 0},            // 2^31: beyond 32 bits
        {"+" + ziffern({48, 48, 48, 48, 48, 49}), AufzZeile::UNGUELTIG, 0},            // 2^35
        {"+" + std::string(13, '0'), AufzZeile::ZAHL, 0},                              // 14 characters
        {"+" + std::string(14, '0'), AufzZeile::UNGUELTIG, 0},                         // 15 characters
        {"+" + std::string(12, '0') + "1", AufzZeile::UNGUELTIG, 0},                   // a high digit far beyond 32 bits
        {"$" + ziffern({48 + 3}), AufzZeile::KEINE_DATEN, 3},
        {"!", AufzZeile::VOLL, 0},
        {"+" + ziffern({47}), AufzZeile::UNGUELTIG, 0},
        {"+" + ziffern({176}), AufzZeile::UNGUELTIG, 0},
        {"x12", AufzZeile::UNGUELTIG, 0},
        {"", AufzZeile::UNGUELTIG, 0},
    };
    for (const auto& f : faelle) {
        const AufzZeile z = aufzZeileDekodieren(f.zeile);
        EXPECT_EQ(z.art, f.art) << f.zeile;
        // For the other kinds the value in the table is just a filler and is not compared.
        if (f.art == AufzZeile::ZAHL || f.art == AufzZeile::KEINE_DATEN) {
            EXPECT_EQ(z.wert, f.wert) << f.zeile;
        }
    }
    // The plain function has no way to report a bad line: "x" gives 0, the same as a valid "+".
    EXPECT_EQ(SIGAUF_iZahlDekomprimieren("-11"), -129);
    EXPECT_EQ(SIGAUF_iZahlDekomprimieren("x"), 0);
}

// Two channels are shown and the storage depth is 10, so sample indexes from 0 to 9 are valid.
// Each test starts with a fresh parameter store and buffer.
class SampleReader : public testing::Test {
protected:
    void SetUp() override {
        vResetParamStore();
        vSetDemoFlag(1);
        vSetAnzAufzKanaele(6);
        cSetParamValue(kAufzParSpeicherTiefe, 0, nullptr, 10, 0.0);
        ASSERT_TRUE(bSigAufzPufferAnlegen());
        anzeige_.faktor = {1.0, 2.0, 0, 0, 0, 0};
        anzeige_.offset = {0.5, 0.0, 0, 0, 0, 0};
        anzeige_.n = 2;
    }
    void TearDown() override { vSigAufzPufferFreigeben(); }
    // Feeds one sample to a new reader and stops at the first result other than 0, as the reader
    // does not expect lines after that. With block set, the first line is the sample's index;
    // without it, the values start at once.
    int lies(bool block, std::initializer_list<std::string> zeilen) {
        AufzProbeLeser l(2, anzeige_, block);
        int r = 0;
        for (const auto& z : zeilen) {
            r = l.feed(z);
            if (r != 0) return r;
        }
        return r;
    }
    AufzAnzeige anzeige_;
};

TEST_F(SampleReader, ASampleIsScaledAndStoredAtItsIndex) {
    auto& s = rSigAufz();
    // Index 3, then the raw values 10 and -4. Factor 1.0 and offset 0.5 make 10.5 of the first,
    // factor 2.0 makes -8.0 of the second. The index then stands at 4, the place of the next
    // sample.
    EXPECT_EQ(lies(true, {"+" + ziffern({48 + 3}), "+" + ziffern({48 + 10}), "-" + ziffern({48 + 4})}), AUFZ_LESEN_PROBE);
    EXPECT_EQ(s.iSampleIndex, 4);
    EXPECT_EQ(s.uiPCSamples, 1u);
    EXPECT_DOUBLE_EQ(dAufzWert(3, 0), 10.5);
    EXPECT_DOUBLE_EQ(dAufzWert(3, 1), -8.0);
    EXPECT_FALSE(s.acStartDatum.empty());
    // The next sample of the block carries no index.
    EXPECT_EQ(lies(false, {"+" + ziffern({48 + 1}), "+" + ziffern({48 + 1})}), AUFZ_LESEN_PROBE);
    EXPECT_DOUBLE_EQ(dAufzWert(4, 1), 2.0);
}

TEST_F(SampleReader, NoDataFullAndBadLinesStoreNothing) {
    auto& s = rSigAufz();
    // Differs from the 5 sent below, so the change can be seen.
    s.iSampleIndex = 2;
    // "$" on the index line still sets the index.
    EXPECT_EQ(lies(true, {"$" + ziffern({48 + 5})}), AUFZ_LESEN_KEINE_DATEN);
    EXPECT_EQ(s.iSampleIndex, 5);
    EXPECT_EQ(lies(false, {"+1", "$"}), AUFZ_LESEN_KEINE_DATEN);
    EXPECT_EQ(lies(true, {"+" + ziffern({48 + 10})}), AUFZ_LESEN_FEHLER);  // beyond N - 1
    // A negative index is refused like one that is too large.
    EXPECT_EQ(lies(true, {"-1"}), AUFZ_LESEN_FEHLER);
    EXPECT_EQ(lies(false, {"+1", "?"}), AUFZ_LESEN_FEHLER);
    EXPECT_EQ(s.uiPCSamples, 0u);
    // Stored, the raw 1 would show here as 1.5.
    EXPECT_DOUBLE_EQ(dAufzWert(5, 0), 0.0);  // the good first line of a bad sample was not stored
    // "!" also changes the recording's state, not just the result of the read.
    EXPECT_EQ(lies(false, {"!"}), AUFZ_LESEN_VOLL);
    EXPECT_EQ(s.iStatus, AUFZ_STATUS_VOLL);
}

TEST_F(SampleReader, IndexZeroRestartsThePCCounter) {
    auto& s = rSigAufz();
    s.uiPCSamples = 7;
    // A bare "+" is 0, so this is index 0 with two zero values. The counter drops from 7 to 0 and
    // then counts this sample.
    EXPECT_EQ(lies(true, {"+", "+", "+"}), AUFZ_LESEN_PROBE);
    EXPECT_EQ(s.uiPCSamples, 1u);
}

TEST_F(SampleReader, ARowOutsideTheBufferEndsTheRecordingAsAFullPCMemory) {
    auto& s = rSigAufz();
    s.cScroll = 1;
    // Rows count from 0, so this is one past the last.
    s.uiPCSamples = kAufzPufferZeilen;
    // Both lines are valid numbers, yet the result is "no data" and not an error; cPCVoll tells
    // the reason, and the counter does not go up.
    EXPECT_EQ(lies(false, {"+1", "+1"}), AUFZ_LESEN_KEINE_DATEN);
    EXPECT_EQ(s.cPCVoll, 1);
    EXPECT_EQ(s.uiPCSamples, static_cast<unsigned>(kAufzPufferZeilen));
}

}  // namespace
