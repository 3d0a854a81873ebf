#pragma once
// A simulated module listed as the one USB module, the program off-line with
// the family's defaults, the hooks of the roads recording what they were asked
// to do, and a timer that can play the user on the progress windows.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <bit>
#include <cstdint>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/program_hooks.h"
#include "app/startup_read.h"
#include "catalogue/value_store.h"
#include "comm/connection.h"
#include "comm/connection_test.h"
#include "comm/error_routine.h"
#include "comm/transfers.h"
#include "common/test_env.h"
#include "core/device_state.h"
#include "ui/message_panels.h"
#include "sim/sim_module.h"
#include "sim/sim_participant.h"
#include "sim/sim_ports.h"
#include "ui/message_box.h"
#include "ui/ui.h"

namespace roads_test {

using orva_sim::Family;
using orva_sim::SimModule;

// A module of each protocol generation: the first generation is an HX5, the
// second a GN6 (one channel, at 9600 baud).
struct Modul {
    Family family;
    int generation;
    int cardType;
    char bus = 0;  // the fieldbus letter of the configuration string; 0 as the family has it
};
inline std::string modulName(const testing::TestParamInfo<Modul>& i) {
    return std::string(pcGetDeviceName(static_cast<int>(i.param.family))) + "Gen" +
           std::to_string(i.param.generation);
}
inline const Modul kBeideGenerationen[] = {{Family::HX5, 1, 1}, {Family::GN6, 2, 1}};

// The values of the master list as text, for "the set is unchanged".
inline std::map<std::string, std::string> datensatz() {
    std::map<std::string, std::string> v;
    for (int p : MasterParamList()) {
        int typ = -1;
        for (int idx = 0; idx < 64 && pvGetParamInfo(&typ, p, idx); ++idx) {
            std::string t;
            int i = 0;
            double d = 0.0;
            cGetParamValue(p, idx, &t, &i, &d);
            v[std::to_string(p) + "/" + std::to_string(idx)] = t + "|" + std::to_string(i) + "|" + std::to_string(d);
        }
    }
    return v;
}

// Numbers compare to a millionth: defaults that follow a module factor are
// computed again from the factor as the module reports it.
inline bool gleich(const std::string& a, const std::string& b) {
    if (a == b) return true;
    const auto pa = a.rfind('|'), pb = b.rfind('|');
    if (pa == std::string::npos || pb == std::string::npos || a.substr(0, pa) != b.substr(0, pb)) return false;
    const double da = std::stod(a.substr(pa + 1)), db = std::stod(b.substr(pb + 1));
    return std::abs(da - db) <= 1e-6 * std::max({1.0, std::abs(da), std::abs(db)});
}

inline std::vector<std::string> unterschiede(const std::map<std::string, std::string>& a,
                                             const std::map<std::string, std::string>& b) {
    std::vector<std::string> d;
    for (const auto& [k, v] : a) {
        auto it = b.find(k);
        if (it == b.end() || !gleich(v, it->second))
            d.push_back(k + ": " + v + " -> " + (it == b.end() ? "?" : it->second));
    }
    return d;
}

// Texts of the boxes shown since the last call.
inline std::string texte() {
    std::string t;
    for (const auto& m : vTakeMeldungHistory()) t += m.text + "\n";
    return t;
}

// Control-word writes the module took from the program, as words, in order
// (second generation: writes of group 4 position 201; first generation: the
// control bytes of channel 0 as they stood after each write).
class SteuerwortLog {
public:
    explicit SteuerwortLog(SimModule& sim) : sim_(sim) {
        sim_.setControlWordHook([this](int kanal, std::uint16_t wort) {
            if (kanal == 0) woerter_.push_back(wort);
        });
    }
    ~SteuerwortLog() { sim_.setControlWordHook(nullptr); }
    std::vector<int> woerter() const { return {woerter_.begin(), woerter_.end()}; }

private:
    SimModule& sim_;
    // Written on the module's thread, read after the transfer is over.
    std::vector<std::uint16_t> woerter_;
};

// Plays the user while a road runs: records that a progress window was shown
// and, when asked, presses its Cancel once.
class Bediener {
public:
    Bediener() {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            // The limit report waits for OK.
            if (const int p = uiTopPopup(); p && p != bericht_ && istBericht(p)) {
                bericht_ = p;
                ++berichte;
                uiPostUserEvent(UiEvent{p, P_ERROR_OK, UI_EVENT_COMMIT, 0, 0});
            }
            const int einfach = iGetTransmitStatusPanel();
            const int kanal = iGetKanalTransmitStatusPanel();
            if (einfach) einfachGesehen = true;
            if (kanal) kanalGesehen = true;
            if (abbrechen && (kanal || (einfach && !nurKanalFenster))) {
                abbrechen = false;
                abgebrochen = true;
                const int p = kanal ? kanal : einfach;
                uiPostUserEvent(UiEvent{p, kanal ? static_cast<int>(P_STAT_KAN_ABBR) : static_cast<int>(P_STATUS_ABBR), UI_EVENT_COMMIT, 0, 0});
            }
        });
        timer_.start(2);
    }
    bool einfachGesehen = false;
    bool kanalGesehen = false;
    bool abbrechen = false;
    bool nurKanalFenster = false;  // Cancel only in the two-bar window
    bool abgebrochen = false;
    int berichte = 0;

private:
    static bool istBericht(int panel) {
        const std::string t = uiGetPanelTitle(panel);
        // The limit report and the analog-input report share their panel.
        return t == " Grenzwertfehler" || t == " Limiting error" || t == " Erreur valeur limite" ||
               t.rfind(" Used analog input not compatible", 0) == 0 || t.rfind(" Benutzter Analogeingang", 0) == 0;
    }
    QTimer timer_;
    int bericht_ = 0;
};

// English texts, information boxes and warnings shown (a new data set takes
// the catalogue's defaults for these settings too).
inline void meldungenAn() {
    cSetParamValue(100003, 0, nullptr, 1, 0.0);
    cSetParamValue(100105, 0, nullptr, 1, 0.0);
    cSetParamValue(100106, 0, nullptr, 1, 0.0);
}

// Runs `act` once the window that `panel` reports is open; gives up after the
// hang limit (a hang, not a slow machine), so nothing waits for ever.
inline void wennOffen(std::function<int()> panel, std::function<void(int)> act) {
    auto* t = new QTimer;
    auto since = std::make_shared<QElapsedTimer>();
    since->start();
    QObject::connect(t, &QTimer::timeout, [t, since, panel, act] {
        if (since->elapsed() > orva_test::kHangMs) {
            t->stop();
            t->deleteLater();
            return;
        }
        const int p = panel();
        if (p <= 0) return;
        t->stop();
        t->deleteLater();
        act(p);
    });
    t->start(5);
}

class Strassen : public testing::TestWithParam<Modul> {
protected:
    void SetUp() override {
        vResetOrvadefState();
        rProgramHooks() = {};
        vSetDemoFlag(0);
        vSetKomFlag(0);
        vSetTransmitStatusPause(0);
        vSetSucheGeraetPause(0);
        vWerteKommVerbinden();
        uiSetCloseFlag(false);
        meldungenAn();
        vSetOrvaError(0);
        vMeldungScriptClear();
        vTakeMeldungHistory();
    }
    void TearDown() override {
        qvlClose();
        vSetKomFlag(0);
        vMeldungScriptClear();
        uiSetCloseFlag(false);
        rProgramHooks() = {};
        listed_.reset();
        if (sim_) sim_->stop();
        uiResumeTimerCallbacks();
    }

    // The module of the test's generation, listed as the only USB module; the
    // program's family and interface as the settings would leave them.
    SimModule& modul() {
        const Modul m = GetParam();
        auto profil = orva_sim::makeProfile(m.family, m.generation, m.cardType);
        if (m.bus && profil.configuration.size() > KONFIG_POS_FELDBUS) profil.configuration[KONFIG_POS_FELDBUS] = m.bus;
        sim_ = std::make_unique<SimModule>(profil);
        EXPECT_TRUE(sim_->start());
        listed_ = std::make_unique<orva_sim::ListedPort>(*sim_, true);
        vSetInterface(1);
        vSetDevice(static_cast<int>(m.family));
        bereinigen();
        return *sim_;
    }

    // A fresh simulated module holds a few values just outside the program's
    // limits and recording values out of tolerance. One read answered Yes
    // throughout writes the corrected values back and stores them, so that
    // the tests start from a module whose set the program takes as it is.
    void bereinigen() {
        Bediener bediener;
        vMeldungScript(std::vector<int>(12, MELDUNG_PRESS_1));
        vORVAInit(1, 0, 0);
        vMeldungScriptClear();
        vKomAbbruch();
        vResetOrvadefState();
        vSetInterface(1);
        vSetDevice(static_cast<int>(GetParam().family));
        vSetOrvaError(0);
        meldungenAn();
        vTakeMeldungHistory();
        sim_->clearWireLog();
    }

    std::unique_ptr<SimModule> sim_;
    std::unique_ptr<orva_sim::ListedPort> listed_;
};

}  // namespace roads_test
