// A send through the on-line switch, as "x.par send noshow" runs it, cut by a
// module that falls silent or dies at points throughout the send, in both protocol
// generations: every cut ends as a failed send (program error code 3, the
// program off-line with its link closed), never as a send done; and the next
// connection gives back the control bits the cut send left in the module.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <string>
#include <optional>
#include <vector>

#include "app/online_switch.h"
#include "app/startup_read.h"
#include "app/version_check.h"
#include "common/line_timeouts.h"
#include "common/window_helpers.h"
#include "comm/qvlv2_link.h"
#include "comm/status_words.h"
#include "roads/roads_fixture.h"
#include "sim/sim_participant.h"

namespace roads_test {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr int kSenden = 0x0004;
constexpr int kUebertrag = 0x4000;

class OnlineSendCut : public Strassen {
protected:
    void SetUp() override {
        Strassen::SetUp();
        vSetFehlerRoutinePause(20);
    }
    void TearDown() override {
        if (sim_) sim_->setCommandHook(nullptr);
        vSetQVLV2FehlerFenster(nullptr);
        vSetFehlerRoutinePause(1000);
        Strassen::TearDown();
    }
    // Every case here is about a module that stops answering.
    orva_test::KurzeLeitungsZeiten kurz_;

    // The program holds the module's set and is off-line, as a batch run
    // that loaded the module's own file.
    void satzVomModul() {
        vORVAInit(1, 0, 0);
        ASSERT_EQ(cGetKomFlag(), 1) << texte();
        vKomAbbruch();
        meldungenAn();
        texte();
    }

    // A clean send through the switch: the answers it takes, and the index of
    // the store command's answer among them. A busy machine can hold the
    // module back past the program's read time-out, and the exchange the
    // program then repeats adds answers: the send is counted until two counts
    // agree, and the smallest count holds (a repeat only ever adds answers).
    // Counted too high, the cut meant for the last answer would never come.
    void sauberSenden(int& antworten, int& speichern) {
        antworten = -1;
        for (int lauf = 0; lauf < 4; ++lauf) {
            int a = 0, s = 0;
            einmalSauberSenden(a, s);
            if (HasFatalFailure()) return;
            const bool gleich = a == antworten;
            if (antworten < 0 || a < antworten) {
                antworten = a;
                speichern = s;
            }
            if (gleich) return;
        }
    }
    void einmalSauberSenden(int& antworten, int& speichern) {
        const auto start = sim_->answersGiven();
        std::atomic<long> beimSpeichern{-1};
        sim_->setCommandHook([&](int befehl) {
            if (befehl == kBefehlSpeichern) beimSpeichern = static_cast<long>(sim_->answersGiven());
        });
        Bediener bediener;
        ASSERT_EQ(iChangeOnOffLine(ONOFF_SENDEN, 1), ONOFF_GESENDET);
        sim_->setCommandHook(nullptr);
        ASSERT_EQ(iGetOrvaError(), 0) << texte();
        ASSERT_EQ(cGetKomFlag(), 1);
        ASSERT_GE(beimSpeichern.load(), 0);
        antworten = static_cast<int>(sim_->answersGiven() - start);
        speichern = static_cast<int>(beimSpeichern.load() - static_cast<long>(start));
        vKomAbbruch();
        texte();
    }

    void anJederStelleSchneiden(orva_sim::FaultKind art);
};

// The send cut at points throughout, from the module's first answer to its
// last: each cut send fails, and the next connection finds the module as the
// send left it and gives back what the program had set. A module that falls
// silent still takes what it is sent; a dead one takes nothing more either.
void OnlineSendCut::anJederStelleSchneiden(orva_sim::FaultKind art) {
    SimModule& sim = modul();
    satzVomModul();
    int antworten = 0, speichern = 0;
    ASSERT_NO_FATAL_FAILURE(sauberSenden(antworten, speichern));
    ASSERT_GT(antworten, 8);

    // The answer from which on the module stays silent.
    const struct {
        const char* name;
        int antwort;
    } schnitte[] = {
        {"the control word", 0},
        {"the second answer", 1},
        {"the third answer", 2},
        {"a quarter in", antworten / 4},
        {"half way", antworten / 2},
        {"three quarters in", 3 * antworten / 4},
        {"the store command", speichern},
        {"the last answer", antworten - 1},
    };
    for (const auto& s : schnitte) {
        SCOPED_TRACE(std::string(art == orva_sim::FaultKind::Silence ? "silent" : "dead") + " from " + s.name +
                     " (answer " + std::to_string(s.antwort) + " of " + std::to_string(antworten) + ")");
        vSetOrvaError(0);
        orva_sim::Fault f;
        f.kind = art;
        f.skip = s.antwort;
        f.count = -1;
        const int geschnitten = sim.faultsApplied()[art];
        sim.injectFault(f);
        Bediener bediener;
        int r = 0;
        {
            // Until the cut the module answers at once, from it on not at
            // all, and only the failed send counts: no wait here needs to
            // outlast a slow answer.
            orva_test::KurzeLeitungsZeiten stumm(orva_test::KurzeLeitungsZeiten::kStummGrenzeMs);
            r = iChangeOnOffLine(ONOFF_SENDEN, 1);
        }
        const std::string t = texte();
        ASSERT_GT(sim.faultsApplied()[art], geschnitten) << "the send ended before the cut";
        // Cut during the identification nothing is sent; afterwards the send
        // was carried out and failed. Either way the batch run fails.
        EXPECT_TRUE(r == ONOFF_GESENDET || r == ONOFF_NICHTS) << r;
        EXPECT_EQ(iGetOrvaError(), ORVA_ERR_SENDEN) << t;
        EXPECT_EQ(cGetKomFlag(), 0) << t;
        EXPECT_EQ(qvlGetConnection(), 0);
        if (r == ONOFF_GESENDET) {
            EXPECT_THAT(t, HasSubstr("Communication was stopped!"));
        }
        sim.clearFaults();
        sim.revive();

        // The next connection finds the module as the send left it and gives
        // back what the program had set.
        vSetKomFlag(1);
        ASSERT_EQ(cKommunikationTest(1, 0, 0, 0, 1), kKomTestVerbunden);
        EXPECT_EQ(orva_sim::controlBytes(sim, 0) & (kSenden | kUebertrag), 0);
        vKomAbbruch();
        texte();
    }
}

TEST_P(OnlineSendCut, EverySilentPointFailsTheSendAndTheNextConnectionGivesTheControlBitsBack) {
    anJederStelleSchneiden(orva_sim::FaultKind::Silence);
}

TEST_P(OnlineSendCut, EveryDeadPointFailsTheSendAndTheNextConnectionGivesTheControlBitsBack) {
    anJederStelleSchneiden(orva_sim::FaultKind::DieMidAnswer);
}

// The program's set, value by value, without the module's name (going
// off-line puts that back to its default).
std::map<std::string, std::string> programmSatz() {
    auto v = datensatz();
    std::erase_if(v, [](const auto& e) { return e.first.rfind("10087/", 0) == 0; });
    return v;
}

// A send cut anywhere, from the identification to the store command, leaves
// the program's set as it was, value by value: the set's own identity (a set
// made with another firmware than the module's), the recording's channel
// selection, the factors and every value the road read from the module.
TEST_P(OnlineSendCut, EveryCutLeavesTheProgramsSetAsItWas) {
    SimModule& sim = modul();
    satzVomModul();
    int antworten = 0, speichern = 0;
    ASSERT_NO_FATAL_FAILURE(sauberSenden(antworten, speichern));
    // The set as a file made with another firmware version of the family holds it.
    std::string version = sim.profile().softwareVersion;
    ASSERT_FALSE(version.empty());
    version.back() = version.back() == '0' ? '1' : '0';
    cSetParamValue(10542, 0, version.c_str(), 0, 0.0);
    if (cGetSigAufzFlag() == 1) cSetParamValue(200102, 0, nullptr, 3, 3.0);
    iCheckVersion(kVersionCheckOhneTypTest, VERSION_MODE_GESPEICHERT);
    const auto vorher = programmSatz();

    const struct {
        const char* name;
        int antwort;
    } schnitte[] = {
        {"the control word", 0},
        {"a quarter in", antworten / 4},
        {"half way", antworten / 2},
        {"the store command", speichern},
        {"the last answer", antworten - 1},
    };
    for (const auto& s : schnitte) {
        SCOPED_TRACE(std::string("silent from ") + s.name);
        orva_sim::Fault f;
        f.kind = orva_sim::FaultKind::Silence;
        f.skip = s.antwort;
        f.count = -1;
        const int geschnitten = sim.faultsApplied()[f.kind];
        sim.injectFault(f);
        {
            Bediener bediener;
            orva_test::KurzeLeitungsZeiten stumm(orva_test::KurzeLeitungsZeiten::kStummGrenzeMs);
            iChangeOnOffLine(ONOFF_SENDEN, 1);
        }
        const std::string t = texte();
        sim.clearFaults();
        sim.revive();
        ASSERT_GT(sim.faultsApplied()[f.kind], geschnitten) << "the send ended before the cut";
        EXPECT_EQ(iGetOrvaError(), ORVA_ERR_SENDEN) << t;
        EXPECT_EQ(cGetKomFlag(), 0) << t;
        const auto d = unterschiede(vorher, programmSatz());
        EXPECT_TRUE(d.empty()) << d.size() << " values changed, first " << d.front() << ", last " << d.back();
        vSetOrvaError(0);
    }
}

INSTANTIATE_TEST_SUITE_P(BothGenerations, OnlineSendCut, testing::ValuesIn(kBeideGenerationen), modulName);

// Occurrences of the telegram's bytes in what the module received.
int vorkommen(const std::vector<std::uint8_t>& empfangen, const QvlV2Telegram& t) {
    const auto n = static_cast<std::size_t>(t.iLaenge);
    if (n == 0 || empfangen.size() < n) return 0;
    int z = 0;
    for (std::size_t i = 0; i + n <= empfangen.size(); ++i)
        if (std::equal(t.aucByte.begin(), t.aucByte.begin() + static_cast<std::ptrdiff_t>(n), empfangen.begin() +
                                                                                           static_cast<std::ptrdiff_t>(i)))
            ++z;
    return z;
}

using OnlineSendCutLong = OnlineSendCut;

// An eight-channel module that dies at the store command, whose answer may
// take four seconds per channel: the store telegram goes out once under a
// time-out of at most ten seconds, then the user is asked, once.
TEST_P(OnlineSendCutLong, AModuleDeadAtTheStoreCommandIsAskedAboutAfterOneBoundedWait) {
    SimModule& sim = modul();
    ASSERT_EQ(sim.profile().channels, 8);
    satzVomModul();
    std::atomic<bool> einmal{false};
    sim.setCommandHook([&sim, &einmal](int befehl) {
        if (befehl == kBefehlSpeichern && !einmal.exchange(true)) sim.dropLink();
    });
    struct Frage {
        int sendungen = 0;
        int zeitLesen = 0;
    };
    std::vector<Frage> fragen;
    vSetQVLV2FehlerFenster([&](int, int, int, int, int, int, const QvlV2Telegram& gesendet, const QvlV2Telegram&) {
        Frage f;
        int schreiben = 0;
        vGetTimeout(f.zeitLesen, schreiben);
        f.sendungen = vorkommen(sim.received(), gesendet);
        fragen.push_back(f);
        return 0;  // Cancel
    });
    sim.clearWireLog();
    Bediener bediener;
    EXPECT_EQ(iChangeOnOffLine(ONOFF_SENDEN, 1), ONOFF_GESENDET);
    EXPECT_EQ(iGetOrvaError(), ORVA_ERR_SENDEN);
    EXPECT_EQ(cGetKomFlag(), 0);
    ASSERT_EQ(fragen.size(), 1u);
    EXPECT_EQ(fragen[0].sendungen, 1);
    EXPECT_LE(fragen[0].zeitLesen, 10'000);
    sim.setCommandHook(nullptr);
}

INSTANTIATE_TEST_SUITE_P(EightChannels, OnlineSendCutLong, testing::Values(Modul{Family::HX5, 2, 1}), modulName);

// The telegrams in a byte stream (STX, length, that many bytes more) that
// repeat the one before them.
int wiederholteTelegramme(const std::vector<std::uint8_t>& bytes) {
    int wiederholt = 0;
    std::vector<std::uint8_t> vorher;
    for (std::size_t i = 0; i + 1 < bytes.size();) {
        if (bytes[i] != 0x02) {
            ++i;
            continue;
        }
        const std::size_t n = std::min<std::size_t>(bytes.size() - i, bytes[i + 1] + 2u);
        std::vector<std::uint8_t> t(bytes.begin() + static_cast<std::ptrdiff_t>(i),
                                    bytes.begin() + static_cast<std::ptrdiff_t>(i + n));
        if (t == vorher) ++wiederholt;
        vorher = std::move(t);
        i += n;
    }
    return wiederholt;
}

using NoisyLine = OnlineSendCut;

// Noise that follows every answer of the module spoils the next answer, so
// each telegram goes through only at its second send: a whole-set
// transfer would crawl on for half a minute without a word. The extra sends
// wait less than ten seconds of read time-outs together; then the user is
// asked, once.
TEST_P(NoisyLine, EveryAnswerSpoiledAsksAfterABoundedRunOfSilentRepeats) {
    SimModule& sim = modul();
    const struct {
        const char* name;
        signed char (*lauf)();
    } transfers[] = {
        {"full read", [] { return cWerteLesen(-1, -1, 0, MasterParamTypes(), MasterParamList()); }},
        {"full send", [] { return cWerteSenden(-1, -1, 0, MasterParamTypes(), MasterParamList()); }},
    };
    for (const auto& transfer : transfers) {
        SCOPED_TRACE(transfer.name);
        vORVAInit(1, 0, 0);
        ASSERT_EQ(cGetKomFlag(), 1) << texte();
        texte();
        struct Frage {
            int wiederholt = 0;
            int zeitLesen = 0;
        };
        std::optional<Frage> erste;
        int fragen = 0;
        vSetQVLV2FehlerFenster([&](int, int, int, int, int, int, const QvlV2Telegram&, const QvlV2Telegram&) {
            if (!erste) {
                Frage f;
                int schreiben = 0;
                vGetTimeout(f.zeitLesen, schreiben);
                f.wiederholt = wiederholteTelegramme(sim.received());
                erste = f;
            }
            ++fragen;
            return 0;  // Cancel
        });
        // The noise lands in the next exchange however quickly the program
        // asks again, on an idle machine as on a busy one.
        orva_sim::Fault rauschen;
        rauschen.kind = orva_sim::FaultKind::NoiseIntoNextExchange;
        rauschen.count = -1;
        sim.clearWireLog();
        sim.injectFault(rauschen);
        const signed char r = transfer.lauf();
        sim.clearFaults();
        vSetQVLV2FehlerFenster(nullptr);

        ASSERT_TRUE(erste.has_value()) << "no question; telegrams sent again: " << wiederholteTelegramme(sim.received());
        EXPECT_NE(r, 0);
        EXPECT_EQ(fragen, 1);
        EXPECT_LE(erste->wiederholt * erste->zeitLesen, 10'000) << erste->wiederholt << " sent again";
        vKomAbbruch();
        texte();
    }
}

INSTANTIATE_TEST_SUITE_P(EightChannels, NoisyLine, testing::Values(Modul{Family::HX5, 2, 1}), modulName);

}  // namespace
}  // namespace roads_test
