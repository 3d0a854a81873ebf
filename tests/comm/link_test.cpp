// The real port path against the simulated module on a pseudo-terminal: the
// connection wrapper, the first-generation byte protocol and the
// second-generation transport, the exact bytes on the wire, and what every
// injected fault leaves behind.
#include <gtest/gtest.h>

#include "common/test_env.h"

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "comm/error_routine.h"
#include "comm/qvlv2_telegram.h"
#include "comm/connection.h"
#include "comm/qvlv2_link.h"
#include "comm/qvlv1_link.h"
#include "core/device_state.h"
#include "qvllib/qvllib.h"
#include "sim/pty.h"
#include "sim/sim_module.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using orva_sim::Family;
using orva_sim::Fault;
using orva_sim::FaultKind;
using orva_sim::SimModule;
using orva_sim::WireValue;
using Clock = std::chrono::steady_clock;

Bytes text0(const std::string& s) {
    Bytes b(s.begin(), s.end());
    b.push_back(0);
    return b;
}

Bytes cat(std::initializer_list<Bytes> teile) {
    Bytes r;
    for (const auto& t : teile) r.insert(r.end(), t.begin(), t.end());
    return r;
}

long msSeit(Clock::time_point t) {
    return static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - t).count());
}

struct LinkFall {
    Family family;
    int generation;
};

std::string fallName(const testing::TestParamInfo<LinkFall>& info) {
    static const char* namen[] = {"ZT4", "RLQ", "HX5", "GN6", "BZF", "QRN"};
    return std::string(namen[static_cast<int>(info.param.family)]) + "_V" + std::to_string(info.param.generation);
}

// A module of the family and generation on a pty, the program on-line with it.
class SimLink : public testing::Test {
protected:
    static constexpr int kGeduldMs = 5000;
    void open(Family family, int generation) {
        vResetOrvadefState();
        vSetDevice(static_cast<int>(family));
        vSetInterface(0);
        vSetQVLV2Flag(generation == 2 ? 1 : 0);
        vSetDemoFlag(0);
        sim_ = std::make_unique<SimModule>(orva_sim::makeProfile(family, generation));
        ASSERT_TRUE(sim_->start());
        ASSERT_EQ(qvlOpen(0, sim_->portPath(), 0), 0);
        // The module answers within its time-out however busy the machine
        // is; a test of what a time-out does sets the short one itself.
        ASSERT_EQ(qvlSetTimeout(kGeduldMs, 100), 0);
        // A new pseudo-terminal may get the number of one an earlier test's
        // module had: the first-generation link would take the new module for
        // that one and first close what it left open.
        if (generation == 1) iV1Schliessen();
        vSetKomFlag(1);
        sim_->clearWireLog();
    }
    void TearDown() override {
        qvlClose();
        vSetKomFlag(0);
        vSetErrorDetailOffOn(1);
        if (sim_) sim_->stop();
    }
    std::unique_ptr<SimModule> sim_;
};

// ---- first generation -------------------------------------------------------------

class V1Link : public SimLink, public testing::WithParamInterface<LinkFall> {
protected:
    void SetUp() override { open(GetParam().family, GetParam().generation); }
};

TEST_P(V1Link, GroupReadExactBytes) {
    // Write code 193 is read back with code 209.
    sim_->setV1(193, 32, 0, "12.5");
    sim_->setV1(193, 33, 0, std::string(43, '7'));
    sim_->setV1(193, 34, 0, "");
    ValueSlots slots;
    vWertLoeschen(slots, 1);
    vSetRs232Err(5);
    ASSERT_EQ(iParaToPCBefehle(209, 32, 3, slots), 0);
    EXPECT_EQ(slots.text(1), "12.5");
    EXPECT_EQ(slots.text(2), std::string(43, '7'));
    EXPECT_EQ(slots.text(3), "");
    EXPECT_EQ(iGetRs232Err(), 0);
    EXPECT_EQ(sim_->received(), (Bytes{209, 0xF1, 32, 0xF0, 0xF1, 33, 0xF0, 0xF1, 34, 0xF0, 0xF2}));
    EXPECT_EQ(sim_->sent(), cat({{209, 0xF1, 32}, text0("12.5"), {0xF1, 33}, text0(std::string(43, '7')),
                                 {0xF1, 34}, text0(""), {0xF2}}));
}

TEST_P(V1Link, SingleWriteExactBytesAndNotSentMark) {
    ValueSlots slots;
    vWertLoeschen(slots, 2);  // every slot "BnS"
    slots.setText(2, "7.5");
    slots.setText(3, "bns");
    ASSERT_EQ(iParaToMCBefehle(193, 32, 3, slots), 0);
    // Item 32 and 34 carry the mark and are not sent.
    EXPECT_EQ(sim_->received(), cat({{193, 0xF1, 33, 0xF1}, text0("7.5"), {0xF2}}));
    EXPECT_EQ(sim_->sent(), cat({{193, 0xF1, 33, 0xF1}, text0("7.5"), {0xF2}}));
    EXPECT_EQ(sim_->v1(193, 33, 0).value_or("?"), "7.5");
}

TEST_P(V1Link, ReadWithNumberListSkipsItems) {
    sim_->setV1(193, 32, 0, "1");
    sim_->setV1(193, 34, 0, "3");
    ValueSlots slots;
    vWertLoeschen(slots, 1);
    const std::vector<int> liste{32, -1, 34};
    ASSERT_EQ(iParaToPCBefehle(209, 32, 3, slots, liste), 0);
    EXPECT_EQ(slots.text(1), "1");
    EXPECT_EQ(slots.slot(2)[0], 1);  // untouched
    EXPECT_EQ(slots.text(3), "3");
    EXPECT_EQ(sim_->received(), (Bytes{209, 0xF1, 32, 0xF0, 0xF1, 34, 0xF0, 0xF2}));
}

TEST_P(V1Link, ControlCommandsAndTheirTimeouts) {
    ASSERT_EQ(qvlSetTimeout(100, 100), 0);
    EXPECT_EQ(iSteuerBefehle(0xA8), 0);  // never echoed
    int a = 0, b = 0;
    vGetTimeout(a, b);
    EXPECT_EQ(a, 100);
    EXPECT_EQ(b, 100);
    // 0xA4 is echoed only when done: an echo 300 ms late still counts, because
    // the long time-out covers it, and the ordinary one is put back after it.
    sim_->injectFault({FaultKind::Delay, 0, 1, 300});
    EXPECT_EQ(iSteuerBefehle(0xA4), 0);
    vGetTimeout(a, b);
    EXPECT_EQ(a, 100);
    EXPECT_EQ(b, 100);
    EXPECT_EQ(sim_->received(), (Bytes{0xA8, 0xA4}));
}

TEST_P(V1Link, StatusBytesRead) {
    sim_->setStatusByte(32, 0x46);
    sim_->setStatusByte(33, 0x08);
    std::uint8_t st[2] = {0, 0};
    ASSERT_EQ(iReadStatus(kV1Status, st, 2, 32), 0);
    EXPECT_EQ(st[0], 0x46);
    EXPECT_EQ(st[1], 0x08);
    EXPECT_EQ(sim_->received(), (Bytes{0xA0, 32, 33, 0xF2}));
}

TEST_P(V1Link, MeasuredValuesAndDiagnosis) {
    sim_->setLiveV1(40, 0, "12.3");
    sim_->setLiveV1(42, 0, "-7");
    ValueSlots slots;
    vWertLoeschen(slots, 1);
    ASSERT_EQ(iDatenBefehle(), 0);
    const std::vector<int> codes{40, 0, 42};
    ASSERT_EQ(iLeseMesswerte(32, 3, slots, codes), 0);
    EXPECT_EQ(slots.text(1).substr(0, 5), "12.3\x03");
    EXPECT_EQ(slots.slot(2)[0], 1);  // code 0: skipped, slot as prepared
    EXPECT_EQ(slots.text(3).substr(0, 3), "-7\x03");
    EXPECT_EQ(slots.text(3).size(), 44u);  // the rest of the slot kept its blanks
    EXPECT_EQ(sim_->received(), (Bytes{0xE0, 40, 42}));

    // The diagnosis codes up to the end marker, each as decimal text.
    qvlClose();
    sim_->stop();
    auto profil = orva_sim::makeProfile(GetParam().family, 1);
    profil.diagnosis = {5, 200};
    sim_ = std::make_unique<SimModule>(profil);
    ASSERT_TRUE(sim_->start());
    ASSERT_EQ(qvlOpen(0, sim_->portPath(), 0), 0);
    ASSERT_EQ(iDiagBefehle(kV1Diagnose, kV1DiagEnde, slots), 0);
    EXPECT_EQ(slots.text(1), "5");
    EXPECT_EQ(slots.text(2), "200");
    EXPECT_EQ(slots.text(3), "251");
}

TEST_P(V1Link, StatusAndControlValues) {
    std::uint8_t werte[2] = {0x03, 0x01};
    ASSERT_EQ(iWriteStatus(0xAA, werte, 2, 32), 0);
    EXPECT_EQ(sim_->received(), (Bytes{0xAA, 32, 0x03, 33, 0x01, 0xF2}));
    EXPECT_EQ(sim_->controlBytes()[32], 0x03);
    EXPECT_EQ(iGetStatusWert(32768), 128);
    EXPECT_EQ(iGetStatusWert(255), 255);
    EXPECT_EQ(iGetControlWert(512), 2);
}

struct V1FaultFall {
    const char* name;
    Fault fault;
    int result;
};

TEST_P(V1Link, InjectedFaultsFailWithinTimeoutsAndLeaveSlots) {
    const V1FaultFall faelle[] = {
        {"silence", {FaultKind::Silence, 0, -1}, 1},
        {"silence in the value", {FaultKind::Silence, 3, -1}, 1},
        // The module took the byte but its echo went missing: a second copy of
        // the byte puts it out of step, so the call fails and the caller resyncs.
        {"lost echo once", {FaultKind::LostEcho, 1, 1}, 1},
        {"lost echoes", {FaultKind::LostEcho, 0, -1}, 1},
        // A wrong echo of the command: that exchange is closed and the command
        // opens a new one.
        {"wrong echo of the command once", {FaultKind::WrongCheck, 0, 1}, 0},
        {"wrong echo inside the exchange once", {FaultKind::WrongCheck, 1, 1}, 1},
        {"garbage", {FaultKind::Garbage, 0, -1}, 1},
        {"late replies", {FaultKind::LateReply, 0, -1, 300}, 1},
        {"dies in the value", {FaultKind::DieMidAnswer, 3, 1}, 1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        sim_->clearFaults();
        if (sim_->dead()) sim_->revive();
        sim_->setV1(193, 32, 0, "4.25");
        ValueSlots slots;
        vWertLoeschen(slots, 1);
        slots.setText(1, "old");
        qvlSetTimeout(100, 100);
        sim_->injectFault(f.fault);
        const auto t0 = Clock::now();
        EXPECT_EQ(iParaToPCBefehle(209, 32, 1, slots), f.result);
        // At most: 3 tries of each echo step and 3 value attempts, 100 ms each.
        EXPECT_LT(msSeit(t0), orva_test::kHangMs);
        EXPECT_EQ(slots.text(1), f.result == 0 ? "4.25" : "old");

        // Reconnecting brings the link back (once late bytes have come and gone).
        ASSERT_TRUE(sim_->settled());
        sim_->clearFaults();
        if (sim_->dead()) sim_->revive();
        qvlReConnect(0);
        qvlSetTimeout(kGeduldMs, 100);
        ASSERT_EQ(iSteuerBefehle(kV1Resync), 0);
        ASSERT_EQ(iParaToPCBefehle(209, 32, 1, slots), 0);
        EXPECT_EQ(slots.text(1), "4.25");
    }
}

TEST_P(V1Link, WriteRepetitionsCountedPerCall) {
    ValueSlots slots;
    vWertLoeschen(slots, 2);
    slots.setText(1, "1");
    slots.setText(2, "2");
    // Two wrong echoes on each item: four failures in one call end it.
    sim_->injectFault({FaultKind::WrongCheck, 3, 2});
    sim_->injectFault({FaultKind::WrongCheck, 9, 2});
    EXPECT_EQ(iParaToMCBefehle(193, 32, 2, slots), 1);
}

TEST_P(V1Link, ErrorRoutineProbesTheModule) {
    EXPECT_EQ(iFehlerRoutine(0, 0), 0);
    qvlSetTimeout(100, 100);
    sim_->injectFault({FaultKind::Silence, 0, -1});
    EXPECT_NE(iFehlerRoutine(0, 0), 0);
    sim_->clearFaults();
    qvlSetTimeout(kGeduldMs, 100);
    EXPECT_EQ(iFehlerRoutine(0, 0), 0);
}

INSTANTIATE_TEST_SUITE_P(Families, V1Link,
                         testing::Values(LinkFall{Family::ZT4, 1}, LinkFall{Family::GN6, 1}), fallName);

// ---- second generation: transport -----------------------------------------------------

class V2Link : public SimLink, public testing::WithParamInterface<LinkFall> {
protected:
    void SetUp() override { open(GetParam().family, GetParam().generation); }

    Bytes req(std::uint8_t pnu, std::uint8_t pke, std::uint8_t ind, Bytes data = {}) {
        QvlV2Telegram t;
        EXPECT_EQ(iBuildRequest(t, 1, pnu, pke, ind, data), 0);
        return Bytes(t.aucByte.begin(), t.aucByte.begin() + t.iLaenge);
    }
    // One exchange through the transport and the reply check.
    int exchange(const Bytes& request, QvlV2Wert& wert, int type = 2) {
        QvlV2Telegram t;
        std::copy(request.begin(), request.end(), t.aucByte.begin());
        t.iLaenge = static_cast<int>(request.size());
        QvlV2Telegram reply;
        int len = 0;
        const int r = iTransmitTelegram(t, reply, len);
        if (r != 0) return r;
        EXPECT_EQ(len + 3, reply.iLaenge);
        QvlV2Antwort a;
        const int c = iCheckAntwort(std::span<const std::uint8_t>(reply.aucByte.data(), reply.iLaenge), request, a);
        if (c != 0) return c;
        lastReply_ = Bytes(reply.aucByte.begin(), reply.aucByte.begin() + reply.iLaenge);
        if ((request[4] & 0xF0) == 0x10) {
            int n = 0;
            return iDecodeWert(a.ucPke, type, false, a.daten, wert, n);
        }
        wert.text.assign(a.daten.begin(), a.daten.end());
        return 0;
    }
    Bytes lastReply_;
};

TEST_P(V2Link, ReadWriteAndGroupTelegramsExactBytes) {
    sim_->setV2(4, 7, 1, WireValue::u16(1234));
    QvlV2Wert w;
    const Bytes lesen = req(7, 0x11, 4);
    ASSERT_EQ(exchange(lesen, w), 0);
    EXPECT_EQ(w.iWert, 1234);
    EXPECT_EQ(sim_->received(), lesen);
    EXPECT_EQ(sim_->sent(), lastReply_);
    EXPECT_EQ(lastReply_[4], 0x11);

    sim_->clearWireLog();
    const Bytes schreiben = req(7, 0x21, 4, {0x39, 0x30});  // 12345
    ASSERT_EQ(exchange(schreiben, w), 0);
    EXPECT_EQ(sim_->received(), schreiben);
    EXPECT_EQ(lastReply_[4] & 0xF0, 0x10);  // the shifted acknowledgement
    EXPECT_EQ(sim_->v2(4, 7, 1), WireValue::u16(12345));

    sim_->clearWireLog();
    const Bytes gruppe = req(0, 0x91, 4);
    ASSERT_EQ(exchange(gruppe, w), 0);
    EXPECT_EQ(sim_->received(), gruppe);
    bool gefunden = false;
    iWalkGruppenItems(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(w.text.data()), w.text.size()),
                      [&](const QvlV2GruppenItem& item) {
                          if (item.ucPnu == 7) {
                              QvlV2Wert v;
                              EXPECT_EQ(iDecodeGruppenItem(item, 2, v), 0);
                              EXPECT_EQ(v.iWert, 12345);
                              gefunden = true;
                          }
                          return 0;
                      });
    EXPECT_TRUE(gefunden);
}

TEST_P(V2Link, LongTextReplyOverElevenBitLength) {
    sim_->setV2(17, 3, 0, WireValue::txt(std::string(600, 'q')));
    QvlV2Wert w;
    ASSERT_EQ(exchange(req(3, 0x10, 17), w, 0), 0);
    EXPECT_EQ(w.text, std::string(600, 'q'));
}

struct V2FaultFall {
    const char* name;
    Fault fault;
    int result;  // 0 means: any failure
};

TEST_P(V2Link, InjectedFaultsEndWithTheirCodeAndLinkRecovers) {
    const V2FaultFall faelle[] = {
        {"silence", {FaultKind::Silence, 0, 1}, -2013},
        {"wrong check byte", {FaultKind::WrongCheck, 0, 1}, QVLV2_ERR_CHECKSUMME},
        {"error reply", {FaultKind::ErrorReply, 0, 1, 0, 2}, 1002},
        {"late reply", {FaultKind::LateReply, 0, 1, 250}, -2013},
        {"noise before the reply", {FaultKind::NoiseBefore, 0, 1}, 1},
        {"garbage", {FaultKind::Garbage, 0, 1}, 0},
        {"dies mid reply", {FaultKind::DieMidAnswer, 0, 1}, -2013},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        sim_->clearFaults();
        if (sim_->dead()) sim_->revive();
        sim_->setV2(4, 7, 0, WireValue::u16(777));
        sim_->injectFault(f.fault);
        // Where the module answers, the time-out leaves a busy machine room for
        // the simulated module's thread; where it must not, it stays short.
        const bool antwortet = f.fault.kind != FaultKind::Silence && f.fault.kind != FaultKind::LateReply &&
                               f.fault.kind != FaultKind::DieMidAnswer;
        qvlSetTimeout(antwortet ? 500 : 100, 100);
        QvlV2Wert w;
        w.iWert = -5;
        const auto t0 = Clock::now();
        const int r = exchange(req(7, 0x10, 4), w);
        EXPECT_LT(msSeit(t0), orva_test::kHangMs);
        if (f.result == 1) {
            EXPECT_EQ(r, 0);
            EXPECT_EQ(w.iWert, 777);
        } else {
            if (f.result != 0) {
                EXPECT_EQ(r, f.result);
            } else {
                EXPECT_NE(r, 0);
            }
            EXPECT_EQ(w.iWert, -5);
        }
        ASSERT_TRUE(sim_->settled());  // late bytes have come and gone
        sim_->clearFaults();
        if (sim_->dead()) sim_->revive();
        qvlReConnect(0);
        qvlSetTimeout(500, 100);
        QvlV2Wert v;
        ASSERT_EQ(exchange(req(7, 0x10, 4), v), 0);
        EXPECT_EQ(v.iWert, 777);
    }
}

// A reply that comes after the program gave up on its request reaches the
// line while the next request waits: it is not taken for that one's reply,
// which follows it and is read. A request sent again after each time-out is
// answered once per send, and none of those replies is taken either.
TEST_P(V2Link, ALateReplyIsNotTakenForTheNextRequestsReply) {
    sim_->setV2(4, 7, 0, WireValue::u16(777));
    sim_->setV2(4, 8, 0, WireValue::u16(888));
    const struct {
        const char* name;
        int sends;
        int delayMs;
    } faelle[] = {{"one late reply", 1, 250}, {"a request sent three times, each send answered late", 3, 400}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        sim_->injectFault({FaultKind::LateReply, 0, f.sends, f.delayMs});
        qvlSetTimeout(100, 100);
        QvlV2Wert w;
        EXPECT_EQ(exchange(req(7, 0x10, 4), w), -2013);
        for (int send = 1; send < f.sends; ++send) exchange(req(7, 0x10, 4), w);
        // The next request is on the line before the late replies come.
        qvlSetTimeout(5000, 100);
        QvlV2Wert v;
        v.iWert = -5;
        EXPECT_EQ(exchange(req(8, 0x10, 4), v), 0);
        EXPECT_EQ(v.iWert, 888);
        ASSERT_TRUE(sim_->settled());
        sim_->clearFaults();
    }
    // Once it has come, the flush before the next request drops it.
    sim_->injectFault({FaultKind::LateReply, 0, 1, 250});
    qvlSetTimeout(100, 100);
    QvlV2Wert w;
    EXPECT_EQ(exchange(req(7, 0x10, 4), w), -2013);
    ASSERT_TRUE(sim_->settled());
    qvlSetTimeout(500, 100);
    QvlV2Wert v;
    EXPECT_EQ(exchange(req(7, 0x10, 4), v), 0) << "the late reply was flushed before the request";
    EXPECT_EQ(v.iWert, 777);
}

INSTANTIATE_TEST_SUITE_P(Families, V2Link,
                         testing::Values(LinkFall{Family::ZT4, 2}, LinkFall{Family::RLQ, 2}), fallName);

// ---- the connection itself ----------------------------------------------------------------

TEST(Connection, FailedCreateClearsOpenFlagAndReopenFreesOldPort) {
    vResetOrvadefState();
    EXPECT_NE(qvlOpen(0, "/dev/orva-no-such-port", 0), 0);
    EXPECT_EQ(iGetQvlOpenFlag(), 0);
    EXPECT_EQ(qvlGetConnection(), 0);

    SimModule sim(orva_sim::makeProfile(Family::ZT4, 2));
    ASSERT_TRUE(sim.start());
    ASSERT_EQ(qvlOpen(0, sim.portPath(), 0), 0);
    EXPECT_EQ(iGetQvlOpenFlag(), 1);
    // Opening the same port again must not be refused by our own old handle.
    ASSERT_EQ(qvlOpen(0, sim.portPath(), 0), 0);
    EXPECT_EQ(qvlClose(), 0);
    EXPECT_EQ(iGetQvlOpenFlag(), 0);
    EXPECT_EQ(qvlGetConnection(), 0);
    sim.stop();
}

TEST(Connection, GN6IsOpenedAt9600InBothGenerations) {
    for (int gen : {1, 2}) {
        vResetOrvadefState();
        vSetDevice(3);
        vSetInterface(0);
        vSetQVLV2Flag(gen == 2 ? 1 : 0);
        SimModule sim(orva_sim::makeProfile(Family::GN6, gen));
        ASSERT_TRUE(sim.start());
        ASSERT_EQ(qvlOpen(0, sim.portPath(), 0), 0);
        qvlClose();
        sim.stop();
    }
}

// The GN6/BZF flag follows the family a connection is configured for,
// whether the port is opened anew or only configured again.
TEST(Connection, TheGn6FlagFollowsTheFamilyConfigured) {
    struct Fall {
        int erst, dann;
        bool gleicherPort;
        int flags;
    };
    const Fall faelle[] = {
        {3, 0, true, 0}, {4, 1, true, 0}, {3, 0, false, 0}, {0, 3, true, 1}, {3, 4, true, 1}, {0, 2, true, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.erst) + " then " + std::to_string(f.dann) + (f.gleicherPort ? " same port" : " other port"));
        vResetOrvadefState();
        vSetInterface(0);
        orva_sim::Pty a, b;
        ASSERT_TRUE(a.ok() && b.ok());
        vSetDevice(f.erst);
        ASSERT_EQ(qvlOpen(0, a.path(), 0), 0);
        vSetDevice(f.dann);
        ASSERT_EQ(qvlOpen(0, f.gleicherPort ? "" : b.path(), 0), 0);
        int flags = -1;
        ASSERT_EQ(qvl_Conn_GetFlags(qvlGetConnection(), flags), QVL_OK);
        EXPECT_EQ(flags, f.flags);
        qvlClose();
    }
}

}  // namespace

namespace {

// The byte routines of the wrapper on a bare pseudo-terminal.
class BytePath : public testing::Test {
protected:
    void SetUp() override {
        vResetOrvadefState();
        ASSERT_TRUE(pty_.ok());
        ASSERT_EQ(qvlOpen(0, pty_.path(), 0), 0);
        qvlSetTimeout(50, 50);
    }
    void TearDown() override { qvlClose(); }
    orva_sim::Pty pty_;
};

TEST_F(BytePath, ReadBufferStopsAtTerminatorOrHighestIndex) {
    std::uint8_t buf[16] = {};
    int fehler = 9;
    pty_.send(Bytes{'a', 'b', 0x03, 'z'});
    EXPECT_EQ(iReadBuffer(buf, fehler, 0x03, 10), 3);
    EXPECT_EQ(fehler, 0);
    EXPECT_EQ(buf[2], 0x03);
    qvlFlushInput();

    // The sixth byte sits at the highest index 5: refused even as terminator.
    fehler = 9;
    pty_.send(Bytes{'1', '2', '3', '4', '5', 0x03});
    EXPECT_EQ(iReadBuffer(buf, fehler, 0x03, 5), -1);
    EXPECT_EQ(fehler, 9);
    qvlFlushInput();

    // A silent line is a time-out code, never a stored 0x00 byte.
    pty_.send(Bytes{'x'});
    EXPECT_EQ(iReadBuffer(buf, fehler, 0x00, 10), -2013);
    EXPECT_EQ(iReadByte(), -2013);

    // The buffer bounds the read whatever index is asked for.
    pty_.send(Bytes(20, 'y'));
    EXPECT_EQ(iReadBuffer(std::span<std::uint8_t>(buf, 4), fehler, 0x03, 100), -1);
}

TEST_F(BytePath, SendByteWritesTheLowByte) {
    EXPECT_EQ(iSendByte(0x1F1), 1);
    EXPECT_EQ(pty_.receiveExactly(1, 500), Bytes{0xF1});
    const Bytes b{1, 2, 3};
    EXPECT_EQ(iSendBuffer(b), 3);
    EXPECT_EQ(pty_.receiveExactly(3, 500), b);
}

TEST_F(BytePath, StrayBytesBeforeAReplyAreFlushed) {
    // Bytes left on the line from an earlier exchange must not be read as the
    // reply to the next request.
    vSetQVLV2Flag(1);
    // A byte before them: once it has come, the stray reply sent with it is
    // pending, however late the line delivered it.
    pty_.send(Bytes{0x00, 0x02, 0x06, 0x01, 0x07, 0x10, 0x04, 0x01, 0x00, 0x13});
    qvlSetTimeout(orva_test::kHangMs, 50);
    ASSERT_EQ(iReadByte(), 0x00);
    qvlSetTimeout(50, 50);
    QvlV2Telegram req;
    ASSERT_EQ(iBuildRequest(req, 1, 7, 0x10, 4, {}), 0);
    QvlV2Telegram rep;
    int len = 0;
    EXPECT_EQ(iTransmitTelegram(req, rep, len), -2013);
    const Bytes gesendet = pty_.receive(200);
    EXPECT_EQ(gesendet, Bytes(req.aucByte.begin(), req.aucByte.begin() + req.iLaenge));
}

// Noise before a reply is dropped however many bytes it has, also when the
// start byte comes within the first bytes read; a byte of the start byte's
// value after it (here the address) belongs to the reply.
TEST_F(BytePath, NoiseBeforeTheStartByteIsDroppedWhateverItsLength) {
    QvlV2Telegram req;
    ASSERT_EQ(iBuildRequest(req, 2, 7, 0x10, 4, {}), 0);
    QvlV2Telegram antwort;
    const std::uint8_t wert[] = {0x09, 0x03};
    ASSERT_EQ(iBuildRequest(antwort, 2, 7, 0x10, 4, wert), 0);
    const Bytes reply(antwort.aucByte.begin(), antwort.aucByte.begin() + antwort.iLaenge);
    ASSERT_EQ(reply[2], kQvlV2Stx);
    qvlSetTimeout(orva_test::kHangMs, 50);
    for (std::size_t rauschen = 0; rauschen <= 5; ++rauschen) {
        SCOPED_TRACE(rauschen);
        std::thread modul([&] {
            pty_.receiveExactly(static_cast<std::size_t>(req.iLaenge), orva_test::kHangMs);
            Bytes b(rauschen, 0x55);
            b.insert(b.end(), reply.begin(), reply.end());
            pty_.send(b);
        });
        QvlV2Telegram rep;
        int len = 0;
        EXPECT_EQ(iTransmitTelegram(req, rep, len), 0);
        modul.join();
        EXPECT_EQ(Bytes(rep.aucByte.begin(), rep.aucByte.begin() + rep.iLaenge), reply);
        EXPECT_EQ(len, antwort.iLaenge - 3);
    }
}

TEST_F(BytePath, NoiseWithoutStartByteEndsTheWait) {
    QvlV2Telegram req;
    ASSERT_EQ(iBuildRequest(req, 1, 7, 0x10, 4, {}), 0);
    // The noise answers the whole request, however late either side runs;
    // the read waits for it as long as a hang allows, so only the noise (and
    // never a time-out) can end the wait.
    qvlSetTimeout(orva_test::kHangMs, 50);
    std::thread rauschen([this, &req] {
        pty_.receiveExactly(static_cast<std::size_t>(req.iLaenge), orva_test::kHangMs);
        pty_.send(Bytes(3000, 0x55));
    });
    QvlV2Telegram rep;
    int len = 0;
    EXPECT_EQ(iTransmitTelegram(req, rep, len), -2012);
    rauschen.join();
}

}  // namespace

namespace {

// (A pseudo-terminal keeps its framing, so the parity code is checked in the
// table test, not on the line.)
TEST(LineSettings, OpenSetsTheBaudRateOnTheLine) {
    struct Fall { int device; int usb; int v2; int sel; int baud; };
    const Fall faelle[] = {
        {0, 0, 1, 0, 57600}, {0, 1, 0, 0, 9600}, {3, 0, 1, 0, 9600}, {4, 1, 0, 0, 9600}, {1, 0, 1, 1, 38400},
    };
    for (const auto& f : faelle) {
        vResetOrvadefState();
        vSetDevice(f.device);
        vSetInterface(f.usb);
        vSetQVLV2Flag(f.v2);
        orva_sim::Pty pty;
        ASSERT_TRUE(pty.ok());
        ASSERT_EQ(qvlOpen(0, pty.path(), f.sel), 0) << f.device;
        EXPECT_EQ(pty.lineBaud(), f.baud) << f.device << " " << f.v2 << " " << f.sel;
        // Switching the generation on the open link only configures it again.
        const int handle = qvlGetConnection();
        vSetQVLV2Flag(f.v2 ? 0 : 1);
        EXPECT_EQ(qvlOpen(0, "", f.sel), 0);
        EXPECT_EQ(qvlGetConnection(), handle);
        EXPECT_EQ(pty.lineBaud(), iGetBaudrate(-1, f.sel));
        qvlClose();
    }
}

}  // namespace
