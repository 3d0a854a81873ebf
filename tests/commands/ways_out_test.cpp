// Every way out of every command window (OK, Cancel, the program-wide close
// flag, Escape, the close box, a link that dies), after both channels were
// taken under control and an output of each was latched on: the module's own
// status shows each channel "Local" and not active, and, where the link still
// answers, the channel's outputs are at rest (currents and analog outputs 0,
// no movement in the control word). A link that dies leaves the window at
// once; the next connection gives the channels back.
#include <QApplication>
#include <QTest>
#include <QWidget>

#include "analysis/analog_output_drive.h"
#include "analysis/manual_drive.h"
#include "analysis/setpoint_drive.h"
#include "analysis/solenoid_drive.h"
#include "catalogue/state_params.h"
#include "command_fixture.h"
#include "comm/status_words.h"
#include "core/device_state.h"
#include "resources/command_panels.h"
#include "sim/sim_participant.h"
#include "ui/message_box.h"

using namespace cmd_test;
using orva_sim::Family;

namespace {

constexpr int kKonfigBedienung = 27;   // operating features of the configuration string
constexpr int kAnaAusBetBit = 0x08;    // direct analog-output operation
constexpr int kReglerModus = 201;
constexpr int kMitRegelung = 4;        // a controller mode with controller function
constexpr int kBewegung = 0xFF00;      // the movement bits of a manual control word
constexpr long long kZt4Max = 16777215;

bool letzter(const std::vector<long long>& v, long long x) { return !v.empty() && v.back() == x; }
bool ruht(const std::vector<long long>& v) { return v.empty() || v.back() == 0; }

class WaysOut : public Modul {
protected:
    // One command window: the module it needs, how an output of a column is
    // latched on, when it runs and whether it rests.
    struct Art {
        std::function<orva_sim::Profile(int generation)> modul;
        std::function<void()> vorbereiten;      // the program's set after connecting
        void (*oeffnen)();
        int ok, abbr;
        std::function<bool(int channel)> bereit;        // the output can be switched on
        std::function<void(int channel)> einschalten;
        std::function<bool(int channel)> laeuft;
        std::function<bool(int channel)> inRuhe;
    };

    // The way out `weg` (index into the table below) for the window `art`;
    // run for every way with a fresh connection per window.
    void alleWege(const Art& art) {
        TearDown();
        verbinden(art.modul(GetParam()), 2);
        if (art.vorbereiten) art.vorbereiten();
        const auto lokal = [this](int c) {
            return (modulStatus(c) & 0x60) == 0x20 && (modulStatus(c) & 0x06) != 0x06;
        };
        const struct {
            const char* name;
            std::function<void()> weg;
        } wege[] = {
            {"OK", [&art] { druecke(art.ok); }},
            {"Cancel", [&art] { druecke(art.abbr); }},
            {"the program-wide close flag", [] { uiSetCloseFlag(true); }},
            {"Escape", [] { schliessen(true); }},
            {"the close box", [] { schliessen(false); }},
            {"a link that dies",
             [this] {
                 vMeldungScript({MELDUNG_PRESS_2, MELDUNG_PRESS_2, MELDUNG_PRESS_2, MELDUNG_PRESS_2});
                 sim_->dropLink();
             }},
        };
        // A way that does not leave the window is caught by the watchdog.
        bool abgelaufen = false;
        QObject::connect(watchdog_.get(), &QTimer::timeout, [&abgelaufen] { abgelaufen = true; });
        for (const auto& w : wege) {
            SCOPED_TRACE(w.name);
            abgelaufen = false;
            // Only a hang: a link that dies on the slow first generation takes
            // a good part of this on a busy machine.
            watchdog_->start(90000);
            sim_->clearWrites();
            std::vector<Schritt> schritte = uebernehmen(0) + uebernehmen(1);
            // The second output is switched on once the first runs, as a
            // user does: the window serves one press before the next comes.
            for (int c = 0; c < 2; ++c)
                schritte.push_back({[&art, c] { return art.bereit(c) && (c == 0 || art.laeuft(0)); },
                                    [&art, c] { art.einschalten(c); }});
            schritte.push_back({[&art] { return art.laeuft(0) && art.laeuft(1); }, [&w] { w.weg(); }});
            Ablauf a(schritte);
            art.oeffnen();
            uiSetCloseFlag(false);
            vMeldungScriptClear();
            ASSERT_TRUE(a.fertig()) << a.erledigt();
            EXPECT_FALSE(abgelaufen) << "the window stayed open until the watchdog closed it";
            EXPECT_EQ(rBefehlsZustand().panel, 0);
            const bool tot = cGetKomFlag() == 0;
            if (tot) {
                // The module answers again; the program connects to it anew
                // and gives the channels back (nothing reached it before).
                sim_->revive();
                ASSERT_EQ(qvlOpen(0, sim_->portPath(), 0), 0);
                vSetKomFlag(1);
                EXPECT_GE(iSteuerbitsOffenZurueckgeben(), 1);
            }
            for (int c = 0; c < 2; ++c) {
                EXPECT_TRUE(lokal(c)) << "channel " << c << " status " << modulStatus(c);
                // The words given back after a dead link command no movement.
                if (tot) {
                    EXPECT_EQ(orva_sim::controlWord(*sim_, c) & kBewegung, 0) << "channel " << c;
                    EXPECT_EQ(orva_sim::controlBytes(*sim_, c) & kBewegung, 0) << "channel " << c;
                }
                if (!tot) {
                    EXPECT_TRUE(art.inRuhe(c)) << "channel " << c;
                }
            }
        }
    }

    // The control word of a channel as the module holds it.
    int modulSteuerwort(int c) const { return orva_sim::controlWord(*sim_, c); }
    std::vector<long long> strom(int solenoid) const { return direkt(kDirektStromCode, solenoid); }
    std::vector<long long> anaAus(int output) const { return direkt(kDirektAnaAusCode, output); }
};

TEST_P(WaysOut, ValveOperation) {
    const auto ctrl = [](int c, int i) { return rVentilKanaele()[static_cast<std::size_t>(c)].ctrl[static_cast<std::size_t>(i)]; };
    alleWege({
        [](int g) { return orva_sim::makeProfile(Family::ZT4, g, 1); },
        [] {
            for (int c = 0; c < 2; ++c) {
                cSetParamValue(901, c, nullptr, 2 * c, 0.0);
                cSetParamValue(902, c, nullptr, 2 * c + 1, 0.0);
            }
        },
        vInitVentilDirekt,
        P_VENTBET_OK_TASTE,
        P_VENTBET_ABBR_TASTE,
        [ctrl](int c) { return !uiGetDimmed(panel(), ctrl(c, VK_START1)); },
        [ctrl](int c) {
            uiSetInt(panel(), ctrl(c, VK_STROM1), 40);
            waehle(ctrl(c, VK_START1), 1);
        },
        [this](int c) { return letzter(strom(2 * c), kZt4Max * 40 / 100); },
        [this](int c) { return ruht(strom(2 * c)) && ruht(strom(2 * c + 1)); },
    });
}

TEST_P(WaysOut, SetpointSimulation) {
    // No output of its own: under control, the channel rests once given back.
    alleWege({
        [](int g) { return orva_sim::makeProfile(Family::ZT4, g, 1); },
        nullptr,
        vInitORVASollwert,
        P_ORVASOLL_OK_TASTE,
        P_ORVASOLL_ABBR_TASTE,
        [](int) { return true; },
        [](int) {},
        [](int c) { return pBefehlsFenster() && pBefehlsFenster()->regelart[static_cast<std::size_t>(c)] == BEF_AKTIV; },
        [](int) { return true; },
    });
}

TEST_P(WaysOut, AnalogOutputOperation) {
    // The first generation has no direct analog output on the wire.
    if (GetParam() == 1) GTEST_SKIP() << "second generation only";
    const auto ctrl = [](int c, int i) { return rAnaAusKanaele()[static_cast<std::size_t>(c)].ctrl[static_cast<std::size_t>(i)]; };
    alleWege({
        [](int g) {
            auto p = orva_sim::makeProfile(Family::RLQ, g);
            p.configuration[KONFIG_POS_ANAAUS] = 'U';
            p.configuration[kKonfigBedienung] = static_cast<char>('0' + kAnaAusBetBit);
            return p;
        },
        [] {
            for (int c = 0; c < 2; ++c) cSetParamValue(2006, c, nullptr, c, 0.0);
        },
        vInitAnaAusDirekt,
        P_ANAUSBET_OK_TASTE,
        P_ANAUSBET_ABBR_TASTE,
        [ctrl](int c) { return !uiGetDimmed(panel(), ctrl(c, AK_START1)); },
        [ctrl](int c) {
            uiSetInt(panel(), ctrl(c, AK_STROM1), 40);
            waehle(ctrl(c, AK_START1), 1);
        },
        [this](int c) { return !anaAus(c).empty() && anaAus(c).back() > 0; },
        [this](int c) { return ruht(anaAus(c)); },
    });
}

TEST_P(WaysOut, ManualOperation) {
    const auto ctrl = [](int c, int i) { return rHandKanaele()[static_cast<std::size_t>(c)].ctrl[static_cast<std::size_t>(i)]; };
    alleWege({
        [](int g) { return orva_sim::makeProfile(Family::ZT4, g, 3); },
        [] {
            vSetAlleReglerFreiFlag(1);
            for (int c = 0; c < 2; ++c) cSetParamValue(kReglerModus, c, nullptr, kMitRegelung, 0.0);
        },
        vInitHandbetriebSteuerung,
        P_HANDBETR_OK_TASTE,
        P_HANDBETR_ABBR_TASTE,
        [ctrl](int c) { return !uiGetDimmed(panel(), ctrl(c, HK_START1_1)); },
        [ctrl](int c) { waehle(ctrl(c, HK_START1_1), 1); },
        [this](int c) { return (modulSteuerwort(c) & kBewegung) != 0; },
        [this](int c) { return (modulSteuerwort(c) & kBewegung) == 0; },
    });
}

INSTANTIATE_TEST_SUITE_P(Generations, WaysOut, testing::Values(1, 2),
                         [](const auto& i) { return "Gen" + std::to_string(i.param); });

}  // namespace
