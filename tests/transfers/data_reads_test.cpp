// Measured data, live values, the valve-specific read and the status counter
// against the simulated module: what goes on the wire, what lands in storage,
// and that a read which did not read never reports success.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "catalogue/transfer_groups.h"
#include "catalogue/live_values.h"
#include "catalogue/scaling.h"
#include "catalogue/selection.h"
#include "comm/data_reads.h"
#include "comm/qvlv1_link.h"
#include "transfers/transfer_fixture.h"
#include "catalogue/state_params.h"
#include "common/line_timeouts.h"

namespace {

using orva_sim::Family;
using orva_sim::Fault;
using orva_sim::FaultKind;
using orva_sim::SimModule;
using orva_sim::WireValue;
using xfer_test::Bytes;

// Character i weighs 2^i, so "1011" is 1 + 4 + 8 = 13; with sevenBit it weighs 2^(7i), so "11" is
// 1 + 128. Forty ones fill all 32 bits and give -1. Of ten seven-bit ones only the first five
// count, since the sixth would need a shift by 35.
TEST(BitString, DigitsAreBitsFromTheLeft) {
    const struct {
        std::string text;
        bool sevenBit;
        int wert;
    } faelle[] = {
        {"1011\x03", false, 13},
        {"", false, 0},
        {"0001", false, 8},
        {"11", true, 1 + (1 << 7)},
        {"1 1", false, 1},                                   // a blank ends the string
        {std::string(40, '1'), false, -1},                   // never shifts past the int
        {std::string(10, '1'), true, 1 | 1 << 7 | 1 << 14 | 1 << 21 | 1 << 28},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        EXPECT_EQ(iBitStringWert(f.text, f.sevenBit), f.wert);
    }
}

// A first-generation module on line, with a hand-built table of three live values whose targets
// are the members below. They start at -7, which none of the prepared answers yields, so a test
// can tell an untouched target from a stored one.
class DataReadsV1 : public xfer_test::Online<> {
protected:
    void SetUp() override {
        // A fatal failure inside online() only leaves that function; the wrapper ends SetUp too,
        // before sim_ is used below.
        ASSERT_NO_FATAL_FAILURE(online(orva_sim::makeProfile(Family::RLQ, 1, 1), 1, 2));
        tabelle_[0].param[0] = 10016;
        tabelle_[0].type[0] = 2;
        tabelle_[0].group[0] = 40;
        tabelle_[0].address[0] = &bits_;
        tabelle_[0].param[1] = 10001;
        tabelle_[0].type[1] = 3;
        tabelle_[0].group[1] = 41;
        tabelle_[0].factor[1] = 0.5;
        tabelle_[0].address[1] = &wert_;
        tabelle_[0].param[2] = 10018;
        tabelle_[0].type[2] = 2;
        tabelle_[0].group[2] = 42;
        tabelle_[0].address[2] = &fehler_;
        tabelle_[0].count = 3;
        sim_->setLiveV1(40, 0, "1011");
        sim_->setLiveV1(41, 0, "12.5");
        sim_->setLiveV1(42, 0, "11");
    }
    std::array<AnzWertKanal, 2> tabelle_{};
    int bits_ = -7;
    double wert_ = -7.0;
    int fehler_ = -7;
};

// The request carries the table's group codes in table order between 0xE0 and 0xF2. The answers
// are converted by entry: "1011" to 13, 12.5 times the factor 0.5 to 6.25, and "11" to 129, which
// is the seven-bit reading 1 + 128.
TEST_F(DataReadsV1, LiveValuesAskByCodeAndLandInTheTable) {
    ASSERT_GE(cGetMaxAnzAnzeigedaten(), 3);
    cSetKanalNr(0);
    ASSERT_EQ(cAnzeigeDatenLesen(tabelle_), 0);
    EXPECT_EQ(bits_, 13);
    EXPECT_DOUBLE_EQ(wert_, 6.25);
    EXPECT_EQ(fehler_, 129);
    EXPECT_EQ(sim_->received(), (Bytes{0xE0, 40, 41, 42, 0xF2}));
    EXPECT_EQ(cGetKomFlag(), 1);
}

TEST_F(DataReadsV1, LiveValuesOfALinkThatDiesAreNotTakenAndTheProgramGoesOffLine) {
    orva_test::KurzeLeitungsZeiten kurz;  // only that the waits run out matters
    cSetKanalNr(0);
    sim_->injectFault(Fault{FaultKind::DieMidAnswer, 2, 1});
    EXPECT_EQ(cAnzeigeDatenLesen(tabelle_), 1);
    EXPECT_EQ(cGetKomFlag(), 0);
    // The values behind the break keep their -7: a cut answer must not put a zero or half a number
    // into the display.
    EXPECT_EQ(fehler_, -7);
    EXPECT_DOUBLE_EQ(wert_, -7.0);
    const auto boxen = vTakeMeldungHistory();
    ASSERT_FALSE(boxen.empty());
    EXPECT_NE(boxen.back().text.find("OFF-Line"), std::string::npos);
}

// The refusals differ by function: the block reads return 1, the valve-specific and
// current-controller reads -1. vReadStatusCounter returns nothing, so for it the empty wire log
// and message history are the only evidence.
TEST_F(DataReadsV1, NothingIsReadOffLineAndThatIsNoSuccess) {
    vSetKomFlag(0);
    cSetKanalNr(0);
    const std::array<int, 1> liste{10016}, typen{2};
    EXPECT_EQ(cAnzeigeDatenLesen(tabelle_), 1);
    EXPECT_EQ(cDatenEinlesen(4, 32, 1, kDatenBefehl, liste, typen, vGetOKByte()), 1);
    EXPECT_EQ(cQRNMainDatenLesen(), 1);
    EXPECT_EQ(cReadVentSpezParam(0, 1), -1);
    EXPECT_EQ(iReadStromregParameter(), -1);
    vReadStatusCounter();
    EXPECT_TRUE(sim_->received().empty());
    EXPECT_TRUE(vTakeMeldungHistory().empty());
}

// The first call asks for 200 items; the second goes back to one item but passes 20 where the
// other tests pass 32. Both must fail before a byte is sent, and the program ends up off line.
TEST_F(DataReadsV1, ACountBeyondTheSlotsIsRefusedBeforeAnythingIsAsked) {
    orva_test::KurzeLeitungsZeiten kurz;  // only that the waits run out matters
    const std::array<int, 1> liste{10016}, typen{2};
    EXPECT_EQ(cDatenEinlesen(4, 32, 200, kDatenBefehl, liste, typen, vGetOKByte()), 1);
    EXPECT_EQ(cDatenEinlesen(4, 20, 1, kDatenBefehl, liste, typen, vGetOKByte()), 1);
    EXPECT_EQ(cGetKomFlag(), 0);
    EXPECT_TRUE(sim_->received().empty());
}

TEST_F(DataReadsV1, DataBlockReadsTheListedItemsAndStoresTheBitString) {
    int gruppe = 0;
    const int item = iGetParamGruppePC(&gruppe, 10016);
    // The item code comes from the catalogue and is later sent as one byte, so a failed lookup has
    // to stop the test here.
    ASSERT_GT(item, 0);
    sim_->setLiveV1(item, 0, "0110");
    const std::array<int, 1> liste{10016}, typen{2};
    ASSERT_EQ(cDatenEinlesen(4, 32, 1, kDatenBefehl, liste, typen, vGetOKByte()), 0);
    // "0110" sets bits 1 and 2: 2 + 4 = 6.
    EXPECT_EQ(iGetIntParamValue(10016, 0, 0), 6);
    EXPECT_EQ(sim_->received(), (Bytes{0xE0, static_cast<std::uint8_t>(item), 0xF2}));
}

// The second fault has to strike after the recovery and not within it. So the test first runs the
// error routine alone, counts the answers it takes, and uses that count as the distance to the
// second fault.
TEST_F(DataReadsV1, AReadFailingAgainAfterTheErrorRoutineRunsItOnceMoreBeforeTheQuestion) {
    orva_test::KurzeLeitungsZeiten kurz;  // only that the waits run out matters
    // The answers the error routine takes from the module.
    sim_->clearWireLog();
    ASSERT_EQ(iFehlerRoutine(0, 0), 0);
    const int routine = static_cast<int>(sim_->sent().size());
    ASSERT_GT(routine, 0);
    // The trial run has left its own resync byte in the log; without clearing it the count at the
    // end would be too high.
    sim_->clearWireLog();
    // Both tries of the first read stay unanswered, then the error routine
    // re-establishes the link, then both tries of the repeated read fail too.
    sim_->injectFault(Fault{FaultKind::Silence, 1, 2});
    sim_->injectFault(Fault{FaultKind::Silence, routine, 2});
    const std::array<int, 1> liste{10016}, typen{2};
    EXPECT_EQ(cDatenEinlesen(4, 32, 1, kDatenBefehl, liste, typen, vGetOKByte()), 1);  // the question: No
    const Bytes rx = sim_->received();
    // One resync byte for each run of the error routine: after the first failed read and after the
    // repeated one.
    EXPECT_EQ(std::count(rx.begin(), rx.end(), kV1Resync), 2);
    EXPECT_EQ(cGetKomFlag(), 0);
}

TEST_F(DataReadsV1, ValveSpecificReadWalksTheChannelsAndReselectsTheCurrentOne) {
    // The current channel is set to 1 so that a read which simply stayed on the first channel, or
    // ended on it, would show.
    cSetKanalNr(1);
    ASSERT_EQ(cReadVentSpezParam(0, 1), 0);
    EXPECT_EQ(iGetKanalNr(), 1);
    EXPECT_EQ(cGetKomFlag(), 1);
    // The last thing written selects the remembered channel on the module.
    int gruppe = 0;
    const int nr = iGetParamGruppeMC(&gruppe, 101);
    const Bytes r = sim_->received();
    const Bytes ende{static_cast<std::uint8_t>(gruppe), 0xF1, static_cast<std::uint8_t>(nr), 0xF1, '1', 0, 0xF2};
    // The tail is cut out by counting back from the end, which would run before the beginning of a
    // shorter log. Only the tail is compared because the traffic before it depends on the channels
    // walked.
    ASSERT_GE(r.size(), ende.size());
    EXPECT_EQ(Bytes(r.end() - static_cast<std::ptrdiff_t>(ende.size()), r.end()), ende);
}

TEST_F(DataReadsV1, ValveSpecificReadOnADeadLinkFailsAndGoesOffLine) {
    orva_test::KurzeLeitungsZeiten kurz;  // only that the waits run out matters
    sim_->injectFault(Fault{FaultKind::DieMidAnswer, 3, 1});
    const signed char r = cReadVentSpezParam(0, 1);
    EXPECT_NE(r, 0);
    // -1 is the answer of a read refused off line; here the read did start and then broke, which
    // has to be told apart.
    EXPECT_NE(r, -1);
    EXPECT_EQ(cGetKomFlag(), 0);
}

// A second-generation module on line. The group and number of the status counter come from the
// catalogue; pnu_ is checked in the test that needs it, not here.
class DataReadsV2 : public xfer_test::Online<> {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(online(orva_sim::makeProfile(Family::ZT4, 2, 1), 2, 2));
        pnu_ = iGetParamGruppeMC(&gruppe_, kStatusZaehlerParam);
    }
    int gruppe_ = 0;
    int pnu_ = -1;
};

// Silence is right only when the new value is the old one plus 1, counted in 16 bits: 41 to 42,
// and 65535 to 0. A counter that stands still or falls back is reported. The new value is stored
// in every case, so the next comparison starts from it.
TEST_F(DataReadsV2, OnlyAJumpOfTheCounterIsReported) {
    ASSERT_GE(pnu_, 0);
    const struct {
        int alt;
        unsigned neu;
        bool meldung;
    } faelle[] = {{41, 42, false}, {41, 41, true}, {41, 7, true}, {65535, 0, false}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.alt);
        // Plants the value the program remembers; the module gets the new one on the next line.
        cSetParamValue(kStatusZaehlerParam, 0, nullptr, f.alt, 0.0);
        sim_->setV2(gruppe_, pnu_, 0, WireValue::u16(f.neu));
        // Empties the history so that the size checked below counts this read's messages alone.
        vTakeMeldungHistory();
        vReadStatusCounter();
        EXPECT_EQ(iGetIntParamValue(kStatusZaehlerParam, 0, 0), static_cast<int>(f.neu));
        EXPECT_EQ(vTakeMeldungHistory().size(), f.meldung ? 1u : 0u);
    }
}

TEST_F(DataReadsV2, LiveAndDataReadsOfADeadModuleReportFailure) {
    orva_test::KurzeLeitungsZeiten kurz;  // only that the waits run out matters
    vInitOnLineDatenStruct(vGetOKByte());
    // The list must hold something to ask for, or the dead module would not be put to the test.
    ASSERT_GT(iGetOnLineDatenAnzahl(), 0);
    sim_->injectFault(Fault{FaultKind::DieMidAnswer, 0, 1});
    std::array<AnzWertKanal, 1> tabelle{};
    EXPECT_EQ(cAnzeigeDatenLesen(tabelle), 1);
    EXPECT_EQ(cGetKomFlag(), 0);
    // Releases the list set up above, so that later tests do not find it.
    vDeleteOnLineDatenStruct();
}

}  // namespace
