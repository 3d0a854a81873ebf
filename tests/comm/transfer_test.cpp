// Second-generation transfers through the catalogue against the simulated
// module: single reads and writes, the group tables and a group transfer, the
// error window's repetition, the probe of the error routine, off-line rules and
// the abort.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/test_env.h"

#include <chrono>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "catalogue/transfer_groups.h"
#include "catalogue/module_requests.h"
#include "catalogue/transfer_lists.h"
#include "catalogue/scaling.h"
#include "catalogue/live_values.h"
#include "catalogue/catalogue.h"
#include "comm/error_routine.h"
#include "comm/connection.h"
#include "comm/qvlv2_link.h"
#include "comm/transfers.h"
#include "core/device_state.h"
#include "ui/message_box.h"
#include "ui/message_panels.h"
#include "ui/ui.h"
#include "ui/ui_qt.h"

#include <QTimer>
#include <QtTest/QTest>
#include "sim/sim_module.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using orva_sim::Family;
using orva_sim::Fault;
using orva_sim::FaultKind;
using orva_sim::SimModule;
using orva_sim::WireValue;
using Clock = std::chrono::steady_clock;

// Uses the steady clock, so setting the system time during a test cannot distort the measured
// duration.
long msSeit(Clock::time_point t) {
    return static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - t).count());
}

std::string textWert(int parameter, int index = 0) {
    std::string t;
    cGetParamValue(parameter, index, &t, nullptr, nullptr);
    return t;
}

// Builds the expected read request to module 1 by hand and not with iBuildRequest, so an error in
// the program's builder cannot hide in the expected bytes.
Bytes leseTelegramm(int pnu, int pke, int ind) {
    Bytes b{0x02, 0x05, 0x01, static_cast<std::uint8_t>(pnu), static_cast<std::uint8_t>(pke),
            static_cast<std::uint8_t>(ind)};
    b.push_back(static_cast<std::uint8_t>(0x05 ^ 0x01 ^ pnu ^ pke ^ ind));
    return b;
}

// The request the module received: on a busy machine the module may answer
// after the program's time-out, and the program sends the same telegram
// again. The received bytes as one telegram when they are that telegram once
// or repeated whole, else as they came.
Bytes einTelegramm(const Bytes& rx) {
    if (rx.size() < 2) return rx;
    // LEN leaves out STX and itself, so the telegram takes LEN + 2 bytes. A read has LEN 5 and n =
    // 7: 14 received bytes are accepted as one telegram sent twice if bytes 7 to 13 equal bytes 0
    // to 6. Ten bytes are no multiple of 7 and come back unchanged, so the caller's comparison
    // fails and shows them.
    const std::size_t n = static_cast<std::size_t>(rx[1]) + 2;
    if (n > rx.size() || rx.size() % n != 0) return rx;
    for (std::size_t i = n; i < rx.size(); ++i)
        if (rx[i] != rx[i % n]) return rx;
    return Bytes(rx.begin(), rx.begin() + static_cast<std::ptrdiff_t>(n));
}

class Transfer : public testing::TestWithParam<Family> {
protected:
    // Device, interface and generation are set before the link is opened, and the simulator must
    // be running before its port path is used. The communication flag comes last, so nothing
    // counts as connected until the port is open. Clearing the wire log lets each test see its own
    // bytes alone.
    void SetUp() override {
        vResetOrvadefState();
        vSetDevice(static_cast<int>(GetParam()));
        vSetInterface(0);
        vSetQVLV2Flag(1);
        vSetDemoFlag(0);
        vSetAnzAktKanaele(2);
        sim_ = std::make_unique<SimModule>(orva_sim::makeProfile(GetParam(), 2));
        ASSERT_TRUE(sim_->start());
        ASSERT_EQ(qvlOpen(0, sim_->portPath(), 0), 0);
        qvlSetTimeout(100, 100);
        vSetKomFlag(1);
        vSetErrorDetailOffOn(1);
        sim_->clearWireLog();
    }
    void TearDown() override {
        // The handler set by a test captures local variables by reference, which are gone by now,
        // so it is removed before anything else can call it. The link is then closed before the
        // simulator at its other end stops.
        vSetQVLV2FehlerFenster(nullptr);
        qvlClose();
        vSetKomFlag(0);
        vSetErrorDetailOffOn(1);
        sim_->stop();
    }
    std::unique_ptr<SimModule> sim_;
};

TEST_P(Transfer, SingleReadStoresTheValueWithExactBytes) {
    int gruppe = 0;
    // Returns the position of the parameter and writes its group into the first argument; a
    // negative result means the parameter has no place in the module.
    const int pnu = iGetParamGruppeMC(&gruppe, 10542);
    ASSERT_GE(pnu, 0);
    // The marker text proves that the value checked below came from the module and was not already
    // stored.
    cSetParamValue(10542, 0, "old", 0, 0.0);
    ASSERT_EQ(iQVLV2Kommunikation(0, 1, 10542, 0, -1, -1, nullptr), 0);
    EXPECT_EQ(textWert(10542), sim_->profile().softwareVersion);
    EXPECT_EQ(einTelegramm(sim_->received()), leseTelegramm(pnu, 0x10, gruppe));
}

TEST_P(Transfer, SingleWriteSendsTheStoredValueWithExactBytes) {
    // 201 (the channel's controller mode) of channel 1.
    int gruppe = 0;
    const int pnu = iGetParamGruppeMC(&gruppe, 201);
    ASSERT_GE(pnu, 0);
    int instanz = 1;
    unsigned char pke = 0;
    int typ = 0, laenge = 0;
    // Supplies the whole PKE byte for a write, with kind and instance, which is compared with byte
    // 4 of the telegram below.
    ASSERT_TRUE(ucGetPKEWert(201, 1, &instanz, &pke, &typ, &laenge));
    ASSERT_EQ(cSetParamValue(201, 1, nullptr, 5, 5.0), 0);
    ASSERT_EQ(iQVLV2Kommunikation(1, 1, 201, 1, -1, -1, nullptr), 0);
    const Bytes rx = einTelegramm(sim_->received());
    // Seven bytes frame a telegram without data, so a write has at least eight.
    ASSERT_GE(rx.size(), 8u);
    EXPECT_EQ(rx[0], 0x02);
    EXPECT_EQ(rx[2], 0x01);
    EXPECT_EQ(rx[3], pnu);
    EXPECT_EQ(rx[4], pke);
    EXPECT_EQ(rx[5], gruppe);
    EXPECT_EQ(rx[6], 5);  // the value, low byte first
    std::uint8_t x = 0;
    for (std::size_t i = 1; i + 1 < rx.size(); ++i) x ^= rx[i];
    EXPECT_EQ(rx.back(), x);
    EXPECT_EQ(static_cast<std::size_t>(rx[1]) + 2, rx.size());
    // Looks into the simulator's own memory at instance 1, so the test does not rely on the
    // program's own reading to prove the write.
    const auto gespeichert = sim_->v2(gruppe, pnu, 1);
    ASSERT_TRUE(gespeichert.has_value());
    EXPECT_EQ(gespeichert->number, 5u);
    // Read back into the storage after changing it locally.
    cSetParamValue(201, 1, nullptr, 0, 0.0);
    ASSERT_EQ(iQVLV2Kommunikation(0, 1, 201, 1, -1, -1, nullptr), 0);
    EXPECT_EQ(iGetIntParamValue(201, 1, 0), 5);
}

TEST_P(Transfer, ByteBlocksCarryOneBytePerParameter) {
    // The internal signals 10110..10117 travel as one block at the place of
    // 10110: byte i is the value of 10110 + i.
    for (int i = 0; i < 8; ++i) ASSERT_EQ(cSetParamValue(10110 + i, 0, nullptr, i + 1, 0.0), 0);
    ASSERT_EQ(iQVLV2Kommunikation(1, 1, 10110, 0, -1, -1, nullptr), 0);
    const Bytes rx = einTelegramm(sim_->received());
    // Seven framing bytes and the block of eight give 15, so one telegram carries all eight
    // parameters.
    ASSERT_EQ(rx.size(), 15u);  // STX LEN ADR PNU PKE IND, 8 bytes, BCC
    EXPECT_EQ((Bytes(rx.begin() + 6, rx.begin() + 14)), (Bytes{1, 2, 3, 4, 5, 6, 7, 8}));
    // Zeroes the storage so that the values 1 to 8 can come back from the module alone.
    for (int i = 0; i < 8; ++i) cSetParamValue(10110 + i, 0, nullptr, 0, 0.0);
    ASSERT_EQ(iQVLV2Kommunikation(0, 1, 10110, 0, -1, -1, nullptr), 0);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(iGetIntParamValue(10110 + i, 0, 0), i + 1) << 10110 + i;
}

TEST_P(Transfer, FailedReadStoresNothingAndEndsWithinTimeouts) {
    cSetParamValue(10542, 0, "old", 0, 0.0);
    struct Fall { const char* name; Fault fault; int result; bool detail; int asks; };  // asks -1: not counted
    // An error reply with number 3 gives 1003, and a module that dies in the middle of its answer
    // gives the same -2013 as a silent one. The check byte and the mid-reply rows do not count the
    // requests.
    const Fall faelle[] = {
        // With the error window's switch on, a silent module is asked four times.
        {"silence, repeated", {FaultKind::Silence, 0, -1}, -2013, true, 4},
        {"silence, once", {FaultKind::Silence, 0, -1}, -2013, false, 1},
        {"wrong check byte", {FaultKind::WrongCheck, 0, -1}, QVLV2_ERR_CHECKSUMME, false, -1},
        {"error reply", {FaultKind::ErrorReply, 0, -1, 0, 3}, 1003, true, -1},
        {"dies mid reply", {FaultKind::DieMidAnswer, 0, 1}, -2013, false, -1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        sim_->clearFaults();
        // A simulator that died in an earlier row answers nothing until it is revived, so the next
        // row would fail for the wrong reason.
        if (sim_->dead()) sim_->revive();
        sim_->clearWireLog();
        sim_->injectFault(f.fault);
        vSetErrorDetailOffOn(f.detail ? 1 : 0);
        int fenster = 0;
        vSetQVLV2FehlerFenster([&](int err, int param, int, int, int, int dir, const QvlV2Telegram& sent,
                                   const QvlV2Telegram&) {
            ++fenster;
            EXPECT_EQ(err, f.result);
            EXPECT_EQ(param, 10542);
            EXPECT_EQ(dir, 0);
            EXPECT_EQ(sent.aucByte[0], 0x02);
            // Returning 0 declines the repetition, so the transfer ends with its error. The window
            // opens once per failed transfer and not once per request: silence with the switch on
            // brings four requests and one call.
            return 0;
        });
        const auto t0 = Clock::now();
        EXPECT_EQ(iQVLV2Kommunikation(0, 1, 10542, 0, -1, -1, nullptr), f.result);
        EXPECT_LT(msSeit(t0), orva_test::kHangMs);
        if (f.asks >= 0) {
            // Each request starts with the same four bytes (start, length, address, PNU).
            const auto rx = sim_->received();
            ASSERT_GE(rx.size(), 4u);
            // The start of the first request serves as the search pattern, and each place where it
            // occurs counts as one request.
            const std::vector<std::uint8_t> head(rx.begin(), rx.begin() + 4);
            int asks = 0;
            for (auto it = rx.begin(); (it = std::search(it, rx.end(), head.begin(), head.end())) != rx.end(); ++it)
                ++asks;
            EXPECT_EQ(asks, f.asks);
        }
        EXPECT_EQ(fenster, f.detail ? 1 : 0);
        EXPECT_EQ(textWert(10542), "old");

        sim_->clearFaults();
        if (sim_->dead()) sim_->revive();
        // Reconnects before the good read, which then shows that the failure left the program able
        // to communicate.
        qvlReConnect(0);
        vSetErrorDetailOffOn(1);
        ASSERT_EQ(iQVLV2Kommunikation(0, 1, 10542, 0, -1, -1, nullptr), 0);
        EXPECT_EQ(textWert(10542), sim_->profile().softwareVersion);
        cSetParamValue(10542, 0, "old", 0, 0.0);
    }
}

TEST_P(Transfer, RepeatInTheErrorWindowSendsAgain) {
    // The fault applies to one answer, so the repeated request gets a good one and the window is
    // not called a second time.
    sim_->injectFault({FaultKind::WrongCheck, 0, 1});
    int fenster = 0;
    vSetQVLV2FehlerFenster([&](int err, int, int, int, int, int, const QvlV2Telegram&, const QvlV2Telegram&) {
        ++fenster;
        EXPECT_EQ(err, QVLV2_ERR_CHECKSUMME);
        qvlReConnect(0);
        // Returning 1 asks for the same transfer again; its result, 0, then replaces the checksum
        // error for the caller.
        return 1;
    });
    ASSERT_EQ(iQVLV2Kommunikation(0, 1, 10542, 0, -1, -1, nullptr), 0);
    EXPECT_EQ(fenster, 1);
    EXPECT_EQ(textWert(10542), sim_->profile().softwareVersion);
}

TEST_P(Transfer, OfflineWritesGoOnAndReadsDoNotPassForRead) {
    vSetKomFlag(0);
    cSetParamValue(10542, 0, "old", 0, 0.0);
    // Off-line a write reports success with nothing sent. A read must report that the link is not
    // ready, or the caller would take the old stored value for one just read. The direct calls
    // follow the same rule.
    EXPECT_EQ(iQVLV2Kommunikation(1, 1, 10542, 0, -1, -1, nullptr), 0);
    EXPECT_EQ(iQVLV2Kommunikation(0, 1, 10542, 0, -1, -1, nullptr), QVLV2_NICHT_BEREIT);
    QvlV2Wert w;
    int len = 0;
    EXPECT_EQ(iQVLV2DirektKommunikation(0, 1, 10542, 0, 1, 51, &w, len), QVLV2_NICHT_BEREIT);
    EXPECT_EQ(iQVLV2DirektKommunikation(1, 1, 10542, 0, 1, 51, &w, len), 0);
    EXPECT_TRUE(sim_->received().empty());
    EXPECT_EQ(textWert(10542), "old");
    // Nor may the error routine claim a working link off-line.
    EXPECT_NE(iFehlerRoutine(0, 0), 0);
}

TEST_P(Transfer, UnknownParameterAndMissingPosition) {
    QvlV2Wert w;
    int len = 0;
    // Each call has one thing wrong: an unknown parameter, position -1, or no place for the value.
    // The catalogue route looks the position up itself, so the same unknown parameter ends there
    // as a position error.
    EXPECT_EQ(iQVLV2DirektKommunikation(0, 1, 4242, 0, 1, 1, &w, len), QVLV2_ERR_PARAM_UNBEKANNT);
    EXPECT_EQ(iQVLV2DirektKommunikation(0, 1, 10542, 0, -1, 51, &w, len), QVLV2_ERR_PNU);
    EXPECT_EQ(iQVLV2DirektKommunikation(0, 1, 10542, 0, 1, 51, nullptr, len), QVLV2_ERR_KEIN_WERT);
    EXPECT_EQ(iQVLV2Kommunikation(0, 1, 4242, 0, -1, -1, nullptr), QVLV2_ERR_PNU);
    // The refusals come before any telegram, so the module has seen nothing.
    EXPECT_TRUE(sim_->received().empty());
}

TEST_P(Transfer, ErrorRoutineProbesBeforeReportingSuccess) {
    EXPECT_EQ(iFehlerRoutine(0, 0), 0);
    EXPECT_FALSE(sim_->received().empty());  // it really asked the module
    // The silence lasts until it is cleared, so repeated asking by the probe cannot outlast it and
    // the routine has to report failure.
    sim_->injectFault({FaultKind::Silence, 0, -1});
    EXPECT_NE(iFehlerRoutine(0, 0), 0);
    EXPECT_EQ(ucGetErrorDetailOffOn(), 1);  // the probe put the switch back
    sim_->clearFaults();
    EXPECT_EQ(iFehlerRoutine(0, 0), 0);
}

TEST_P(Transfer, GroupTablesStayInsideTheirSlots) {
    std::string tags;
    vInitGruppen(std::to_string(sim_->profile().cardType));
    std::set<int> gruppen;
    int eintraege = 0;
    for (int s = 0; s < kQvlV2GruppenSlots; ++s) {
        const QvlV2Gruppe* g = psGetGruppe(s);
        ASSERT_NE(g, nullptr);
        // A slot not used by this card has a negative group number, and the way back from group to
        // slot is checked just for the others.
        if (g->iGruppe >= 0) {
            EXPECT_EQ(iGetGruppenIdx(g->iGruppe), s);
            gruppen.insert(g->iGruppe);
        }
        for (int i = 0; i < g->ucAnzahl; ++i) {
            const auto& e = g->eintrag[static_cast<std::size_t>(i)];
            EXPECT_GE(e.iPnu, 0);
            EXPECT_LT(e.iPnu, kQvlV2GruppenEintraege);
            ++eintraege;
        }
    }
    // Guards against empty tables, on which the checks in the loop would pass without testing
    // anything.
    EXPECT_GT(eintraege, 50);
    EXPECT_TRUE(gruppen.count(4));
    EXPECT_EQ(psGetGruppe(25), nullptr);
    EXPECT_EQ(psGetGruppe(-1), nullptr);
}

TEST_P(Transfer, GroupTransferReadsTheGroup) {
    vInitGruppen(std::to_string(sim_->profile().cardType));
    // The module holds its identity in group 51; read the whole group entry by entry.
    cSetParamValue(10541, 0, "old", 0, 0.0);
    cSetParamValue(10542, 0, "old", 0, 0.0);
    vSetQVLv2GrpLesenFlag(0);
    ASSERT_EQ(iQVLV2GruppenTransmit(0, 51, 0, -1, -1), 0);
    EXPECT_EQ(textWert(10542), sim_->profile().softwareVersion);
    EXPECT_EQ(textWert(10541), sim_->profile().deviceType);
    // The same through one whole-group telegram.
    cSetParamValue(10541, 0, "old", 0, 0.0);
    cSetParamValue(10542, 0, "old", 0, 0.0);
    vSetQVLv2GrpLesenFlag(1);
    sim_->clearWireLog();
    // With the flag set the group comes as one telegram, kind 9 at position 0. The exact
    // comparison below shows that no single reads were sent along with it.
    ASSERT_EQ(iQVLV2GruppenTransmit(0, 51, 0, -1, -1), 0);
    EXPECT_EQ(textWert(10542), sim_->profile().softwareVersion);
    EXPECT_EQ(einTelegramm(sim_->received()), leseTelegramm(0, 0x90, 51));
}

TEST_P(Transfer, FailedGroupReadStoresNothing) {
    vInitGruppen(std::to_string(sim_->profile().cardType));
    vSetQVLv2GrpLesenFlag(1);
    cSetParamValue(10541, 0, "old", 0, 0.0);
    cSetParamValue(10542, 0, "old", 0, 0.0);
    // With the switch on, a silent module is asked again, and a fault that lasts for one answer
    // would be overcome by the repetition.
    vSetErrorDetailOffOn(0);
    for (const Fault& f : {Fault{FaultKind::WrongCheck, 0, 1}, Fault{FaultKind::DieMidAnswer, 0, 1},
                           Fault{FaultKind::Silence, 0, 1}}) {
        sim_->clearFaults();
        if (sim_->dead()) sim_->revive();
        sim_->injectFault(f);
        EXPECT_NE(iQVLV2GruppenTransmit(0, 51, 0, -1, -1), 0);
        // Both parameters of the group are checked, so a reply stored in part would be noticed.
        EXPECT_EQ(textWert(10541), "old");
        EXPECT_EQ(textWert(10542), "old");
        sim_->clearFaults();
        if (sim_->dead()) sim_->revive();
        qvlReConnect(0);
    }
}

TEST_P(Transfer, GroupReplyThatDoesNotUnpackStoresNothing) {
    vInitGruppen(std::to_string(sim_->profile().cardType));
    int gruppe = 0;
    const int pnu = iGetParamGruppeMC(&gruppe, 10542);
    cSetParamValue(10542, 0, "old", 0, 0.0);
    // The cast is needed because a braced list of bytes does not accept a plain int variable.
    const std::uint8_t p = static_cast<std::uint8_t>(pnu);
    // A good text item, then one with size 3 for a known position.
    const Bytes schlecht{p, 0x82, 'v', '2', p, 3, 1, 2, 3};
    // The first item is good and belongs to the parameter, yet it must not be stored. The reply
    // therefore has to be checked to its end before any value is taken over.
    EXPECT_EQ(iSetParamVonGruppenLesen(gruppe, 0, schlecht), 1);
    EXPECT_EQ(textWert(10542), "old");
    // An item cut short by the end of the reply.
    const Bytes kurz{p, 0x85, 'a', 'b'};
    EXPECT_EQ(iSetParamVonGruppenLesen(gruppe, 0, kurz), 1);
    EXPECT_EQ(textWert(10542), "old");
    // Unknown positions are stepped over by their length, text flag masked.
    const Bytes gut{250, 0x83, 'x', 'y', 'z', p, 0x83, '9', '.', '1'};
    // Position 250 has no entry, but its length must still be read to reach the next item. 0x83
    // means three bytes; with the text flag left in, it would be 131 and run past the end.
    EXPECT_EQ(iSetParamVonGruppenLesen(gruppe, 0, gut), 0);
    EXPECT_EQ(textWert(10542), "9.1");
    EXPECT_EQ(iSetParamVonGruppenLesen(999, 0, gut), 1);  // a group without a table
}

TEST_P(Transfer, LiveDataReadEntryByEntryAndByGroup) {
    // A controller card: the live data include the controller group.
    qvlClose();
    // The simulator can be replaced only after the link to it is closed. The new one has another
    // port path, so the link is opened again and the timeouts are set anew.
    sim_->stop();
    sim_ = std::make_unique<SimModule>(orva_sim::makeProfile(GetParam(), 2, 3));
    ASSERT_TRUE(sim_->start());
    ASSERT_EQ(qvlOpen(0, sim_->portPath(), 0), 0);
    qvlSetTimeout(100, 100);
    // The list of live data depends on the card type, so it is built after the new profile is in
    // place.
    vInitOnLineDatenStruct(std::to_string(sim_->profile().cardType));
    ASSERT_GT(iGetOnLineDatenAnzahl(), 0);
    const auto liste = psGetOnLineDaten();
    const auto& e = liste[0];
    vSetQVLv2GrpLesenFlag(0);
    // Entry by entry: the first request is the read of the list's first entry
    // (the module may refuse a later one; the first error ends the pass).
    iQVLV2OnLineDatenTransmit();
    const Bytes erste = sim_->received();
    // A read request takes seven bytes, so the indexes below lie inside the first telegram.
    ASSERT_GE(erste.size(), 7u);
    EXPECT_EQ(erste[3], e.position);
    EXPECT_EQ(erste[5], e.group);
    EXPECT_EQ(erste[4] & 0xF0, 0x10);
    // By group: the live-data groups are asked for at position 200.
    vSetQVLv2GrpLesenFlag(1);
    sim_->clearWireLog();
    ASSERT_EQ(iQVLV2OnLineDatenTransmit(), 0);
    const Bytes rx = sim_->received();
    ASSERT_GE(rx.size(), 7u);
    EXPECT_EQ(rx[3], 200);
    EXPECT_EQ(rx[4] & 0xF0, 0x90);
    // Off-line the live data are not read, and that is no success.
    vSetKomFlag(0);
    EXPECT_EQ(iQVLV2OnLineDatenTransmit(), QVLV2_NICHT_BEREIT);
    vSetKomFlag(1);
}

TEST_P(Transfer, DirectDataSplitIntoSlots) {
    // The kind selects where the text is read, as group and position: 100/201, 100/200, 102/200
    // and 102/201 for kinds 0 to 3.
    struct Fall { int kind; int ind; int pnu; std::string text; std::vector<std::string> wertSlots; int erster; };
    // Zeros separate the parts, so the explicit counts are needed to keep them in the strings.
    // Kind 0 fills the slots from 0 and the others from 1. In kind 3 a part of 50 characters is
    // cut to 44.
    const Fall faelle[] = {
        {0, 100, 201, std::string("a\0bc\0", 5), {"a", "bc"}, 0},
        {1, 100, 200, std::string("x\0y", 3), {"x", "y"}, 1},
        {2, 102, 200, std::string("p\0q", 3), {"p", "q"}, 1},
        {3, 102, 201, std::string(50, 'L'), {std::string(44, 'L')}, 1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.kind);
        sim_->setV2(f.ind, f.pnu, 0, WireValue::txt(f.text));
        ValueSlots wertSlots;
        vWertLoeschen(wertSlots, 2);
        ASSERT_EQ(iQVLV2DirektDatenTransmit(f.kind, wertSlots), 0);
        for (std::size_t i = 0; i < f.wertSlots.size(); ++i)
            EXPECT_EQ(wertSlots.text(f.erster + static_cast<int>(i)), f.wertSlots[i]);
        // The slot after the last part must read "BnS", which shows that no further part was made,
        // for example from the closing zero in the first row.
        EXPECT_EQ(wertSlots.text(f.erster + static_cast<int>(f.wertSlots.size())), "BnS");
    }
}

TEST_P(Transfer, SendingAllGroupsPassesOverReadOnlyParameters) {
    vInitGruppen(std::to_string(sim_->profile().cardType));
    const QvlV2Gruppe* g = psGetGruppe(iGetGruppenIdx(51));
    ASSERT_NE(g, nullptr);
    std::set<int> schreibbar;
    for (int i = 0; i < g->ucAnzahl; ++i) {
        const auto& e = g->eintrag[static_cast<std::size_t>(i)];
        // An entry may be sent when its access text contains a 'w'; the positions found here are
        // the only ones allowed on the wire.
        if (e.acZugriff.find('w') != std::string::npos) schreibbar.insert(e.iPnu);
    }
    // Reading the group with progress, then sending it: only writable
    // positions go out, each as a write request.
    ASSERT_EQ(iQVLV2GruppenTransmit(0, 51, 1, -1, -1), 0);
    sim_->clearWireLog();
    const int r = iQVLV2GruppenTransmit(1, 51, 0, -1, -1);
    const Bytes rx = sim_->received();
    std::set<int> gesendet;
    // Steps from telegram to telegram by LEN + 2. The condition i + 6 keeps the six header bytes
    // and the check byte of the shortest telegram inside the received data.
    for (std::size_t i = 0; i + 6 < rx.size();) {
        ASSERT_EQ(rx[i], 0x02);
        EXPECT_NE(rx[i + 4] & 0xF0, 0x10);
        gesendet.insert(rx[i + 3]);
        i += static_cast<std::size_t>(rx[i + 1]) + 2;
    }
    for (int p : gesendet) EXPECT_TRUE(schreibbar.count(p)) << p;
    // The result is fixed just for a group with nothing to send, which must end as a success.
    if (schreibbar.empty()) {
        EXPECT_EQ(r, 0);
    }
}

TEST_P(Transfer, ModuleFactorReadOnceAndThenKnown) {
    vWerteKommVerbinden();
    vInitFaktStruct(std::to_string(sim_->profile().cardType).c_str());
    int gruppe = 0;
    const int pnu = iGetParamGruppeMC(&gruppe, 11532);
    ASSERT_GE(pnu, 0);
    const float f = 2.5f;
    std::uint32_t bits = 0;
    // The module holds the factor as the bits of a float in a 32-bit value, so the bits are copied
    // and the number is not converted: 2.5 becomes 0x40200000 and not 2.
    std::memcpy(&bits, &f, sizeof bits);
    sim_->setV2(gruppe, pnu, 0, WireValue::u32(bits));
    // Marks the factor as not yet known, so the calls below start from a defined state: 0 means
    // not known, 2 read from the module just now, 1 known already.
    ucSetFaktorReady(11532, 0, 0);
    EXPECT_EQ(cGetFaktReady(11532, 0, 0), 0);  // not known, not asked to read
    EXPECT_TRUE(sim_->received().empty());
    EXPECT_EQ(cGetFaktReady(11532, 0, 1), 2);
    double d = 0.0;
    cGetParamValue(11532, 0, nullptr, nullptr, &d);
    EXPECT_DOUBLE_EQ(d, 2.5);
    // Once the factor list says it is known, no telegram is needed.
    if (ucGetFaktorReady(11532, 0)) {
        sim_->clearWireLog();
        EXPECT_EQ(cGetFaktReady(11532, 0, 1), 1);
        EXPECT_TRUE(sim_->received().empty());
    }
    // The catalogue's abort of its checks ends communication here.
    vParKommAbbruch();
    EXPECT_EQ(cGetKomFlag(), 0);
    EXPECT_EQ(qvlGetConnection(), 0);
}

TEST_P(Transfer, CancelInTheProgressWindowEndsAllGroups) {
    vInitGruppen(std::to_string(sim_->profile().cardType));
    vSetQVLv2GrpLesenFlag(0);
    vSetTransmitStatusPause(0);
    // Cancel is pressed as soon as the window can take events.
    QTimer::singleShot(0, [] {
        // The handle is 0 while no progress window is open, and then nothing is clicked. The timer
        // is set before the transfer because that call blocks and runs the event loop itself.
        const int p = iGetKanalTransmitStatusPanel();
        if (p) QTest::mouseClick(uiControlWidget(p, P_STAT_KAN_ABBR), Qt::LeftButton);
    });
    // Group -1 stands for all groups and the 1 opens the progress window. Cancel must end the
    // whole run with -1, not just the group in progress.
    EXPECT_EQ(iQVLV2GruppenTransmit(0, -1, 1, -1, -1), -1);
    EXPECT_EQ(iGetKanalTransmitStatusPanel(), 0);
    vSetTransmitStatusPause(500);
}

TEST_P(Transfer, AbortClosesTheLinkAndRunsTheHandlers) {
    int gerufen = 0;
    const int id = iAddKomAbbruchHandler([&] {
        ++gerufen;
        // The handler finds the flag cleared and the connection gone, so the abort closes the link
        // first and calls the handlers afterwards.
        EXPECT_EQ(cGetKomFlag(), 0);
        EXPECT_EQ(qvlGetConnection(), 0);
    });
    // Status and control bytes get values other than zero, so the zeros found after the abort show
    // that it cleared them.
    vSetStatusByte(1, 0, 0x46);
    vSetControlByte(1, 1, 3);
    vKomAbbruch();
    EXPECT_EQ(gerufen, 1);
    EXPECT_EQ(cGetKomFlag(), 0);
    EXPECT_EQ(iGetQvlOpenFlag(), 0);
    EXPECT_EQ(cGetStatusByte(1, 0), 0);
    EXPECT_EQ(cGetControlByte(1, 1), 0);
    // The handler holds a reference to a local counter and must be removed before the test ends.
    // The second abort finds the link already closed and leaves the count at 1.
    vRemoveKomAbbruchHandler(id);
    vKomAbbruch();
    EXPECT_EQ(gerufen, 1);
}

// Runs each test above once per family. The lambda supplies the end of the test name, where gtest
// accepts letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Families, Transfer, testing::Values(Family::ZT4, Family::HX5),
                         [](const testing::TestParamInfo<Family>& i) {
                             return std::string(i.param == Family::ZT4 ? "ZT4" : "HX5");
                         });

}  // namespace
