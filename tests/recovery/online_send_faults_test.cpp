// A send through the on-line switch, as "x.par send noshow" runs it, cut by a
// module that falls silent or dies at points throughout the send, in both protocol
// generations: every cut ends as a failed send (program error code 3, the
// program off-line with its link closed), never as a send done; and the next
// connection gives back the control bits the cut send left in the module.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <vector>

#include "app/online_switch.h"
#include "app/startup_read.h"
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
    // the store command's answer among them.
    void sauberSenden(int& antworten, int& speichern) {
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
};

TEST_P(OnlineSendCut, EverySilentPointFailsTheSendAndTheNextConnectionGivesTheControlBitsBack) {
    SimModule& sim = modul();
    satzVomModul();
    int antworten = 0, speichern = 0;
    sauberSenden(antworten, speichern);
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
    // A module that falls silent still takes what it is sent; a dead one
    // takes nothing more either.
    for (const auto art : {orva_sim::FaultKind::Silence, orva_sim::FaultKind::DieMidAnswer})
    for (const auto& s : schnitte) {
        SCOPED_TRACE(std::string(art == orva_sim::FaultKind::Silence ? "silent" : "dead") + " from " + s.name +
                     " (answer " + std::to_string(s.antwort) + " of " + std::to_string(antworten) + ")");
        vSetOrvaError(0);
        orva_sim::Fault f;
        f.kind = art;
        f.skip = s.antwort;
        f.count = -1;
        sim.injectFault(f);
        Bediener bediener;
        const int r = iChangeOnOffLine(ONOFF_SENDEN, 1);
        const std::string t = texte();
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
        EXPECT_EQ(orva_sim::controlWord(sim, 0) & (kSenden | kUebertrag), 0);
        vKomAbbruch();
        texte();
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

INSTANTIATE_TEST_SUITE_P(EightChannels, OnlineSendCutLong, testing::Values(Modul{Family::GN6, 2, 1}), modulName);

}  // namespace
}  // namespace roads_test
