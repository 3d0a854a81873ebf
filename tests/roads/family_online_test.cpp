// Every family, card type, protocol generation and fieldbus the program takes
// is read by the window program at its start and stays on-line; each family
// and generation on every card type and every bus with its main panel
// refreshing: after the start-up read, the status tick reads the status word
// and the live values again and again without an error window, a message box
// or a link that goes off-line, until the values shown on the main panel have
// moved.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "app/defaults.h"
#include "common/test_env.h"
#include "app/program_hooks.h"
#include "app/status_tick.h"
#include "catalogue/live_values.h"
#include "catalogue/selection.h"
#include "comm/qvlv2_link.h"
#include "comm/status_words.h"
#include "mainwin/live_values_display.h"
#include "mainwin/main_panel.h"
#include "roads/roads_fixture.h"

namespace roads_test {
namespace {

const UiEvent kTick{0, 0, UI_EVENT_TIMER_TICK, 0, 0};

std::string name(const testing::TestParamInfo<Modul>& i) {
    std::string n = modulName(i) + "Card" + std::to_string(i.param.cardType);
    if (i.param.bus) n += std::string("Bus") + i.param.bus;
    return n;
}

const std::vector<std::pair<Family, int>> kModule{{Family::ZT4, 2}, {Family::RLQ, 1}, {Family::RLQ, 2}, {Family::HX5, 1},
                                                  {Family::HX5, 2}, {Family::GN6, 2}, {Family::BZF, 2}};
constexpr char kBusse[] = {'A', 'B', 'C', 'D', 'E'};

// The kinds that stay on-line with the main panel refreshing: every card
// type of each family and generation, each card on another fieldbus (none,
// Profibus, CANopen, J1939, HART) and the buses turned on by one from one
// module to the next, then a fifth on the bus its four cards left out: every
// family and generation meets every card type and every bus.
std::vector<Modul> mitHauptfenster() {
    std::vector<Modul> m;
    for (std::size_t i = 0; i < kModule.size(); ++i)
        for (std::size_t lauf = 0; lauf <= 4; ++lauf) {
            const int card = lauf < 4 ? static_cast<int>(lauf) : static_cast<int>(i % 4);
            m.push_back({kModule[i].first, kModule[i].second, card, kBusse[(i + lauf) % 5]});
        }
    return m;
}

// Every other kind the program takes: each family and generation on each
// card type with each fieldbus.
std::vector<Modul> uebrige() {
    const auto mit = mitHauptfenster();
    std::vector<Modul> m;
    for (const auto& [family, generation] : kModule)
        for (int card = 0; card <= 3; ++card)
            for (const char bus : kBusse) {
                const bool dabei = std::any_of(mit.begin(), mit.end(), [&](const Modul& x) {
                    return x.family == family && x.generation == generation && x.cardType == card && x.bus == bus;
                });
                if (!dabei) m.push_back({family, generation, card, bus});
            }
    return m;
}

class FamilyOnline : public Strassen {
protected:
    // A fresh simulated module of the case on its listed port, the serial
    // interface chosen; false when the module did not start.
    bool modulAnschliessen(const Modul& m) {
        auto profil = orva_sim::makeProfile(m.family, m.generation, m.cardType);
        if (m.bus && profil.configuration.size() > KONFIG_POS_FELDBUS) profil.configuration[KONFIG_POS_FELDBUS] = m.bus;
        sim_ = std::make_unique<SimModule>(profil);
        if (!sim_->start()) return false;
        listed_ = std::make_unique<orva_sim::ListedPort>(*sim_, true);
        vSetInterface(1);
        return true;
    }
    void SetUp() override {
        Strassen::SetUp();
        vProgrammStrassenAnmelden();
        // Any communication error is counted and cancelled.
        vSetQVLV2FehlerFenster([this](int error, int parameter, int instance, int, int, int, const QvlV2Telegram&,
                                      const QvlV2Telegram&) {
            fehler_.push_back(std::to_string(error) + " at " + std::to_string(parameter) + "/" +
                              std::to_string(instance));
            return 0;
        });
    }
    void TearDown() override {
        vSetQVLV2FehlerFenster(nullptr);
        const int p = iGetTabHandle();
        if (p > 0 && uiPanelExists(p)) uiDiscardPanel(p);
        vDeleteOnLineDaten();
        Strassen::TearDown();
    }

    // The texts of the live values on the current channel's page.
    static std::map<int, std::string> angezeigt() {
        std::map<int, std::string> t;
        const int page = iGetKanalPage(iGetKanalNr());
        const auto tabelle = psGetAnzWertArray();
        const std::size_t kanal = static_cast<std::size_t>(iGetKanalNr());
        if (kanal >= tabelle.size()) return t;
        const AnzWertKanal& k = tabelle[kanal];
        for (int i = 0; i < k.count && i < kAnzWertMax; ++i) {
            const int param = k.param[static_cast<std::size_t>(i)];
            const int ctl = iGetDataControl(param, 0, 0);
            if (ctl <= 0 || !uiControlExists(page, ctl)) continue;
            std::string s;
            uiGetText(page, ctl, &s);
            t[param] = s;
        }
        return t;
    }

    // The start-up read of a fresh module of the kind: a fresh module holds
    // its family's values within the program's limits, so the read ends
    // on-line without a limit report, asking nothing (a slow line may show
    // the connection test's note), and without a communication error.
    void startLesen(const Modul& m) {
        ASSERT_TRUE(modulAnschliessen(m));
        vSetDevice(static_cast<int>(m.family));
        Bediener bediener;
        vORVAInit(1, 0, 0);
        ASSERT_EQ(cGetKomFlag(), 1) << texte();
        EXPECT_EQ(bediener.berichte, 0) << "a limit report after the read";
        for (const auto& meldung : vTakeMeldungHistory())
            EXPECT_NE(meldung.text.find("tested"), std::string::npos) << "after the read: " << meldung.text;
        EXPECT_TRUE(fehler_.empty()) << fehler_.front();
    }

    std::vector<std::string> fehler_;
};

TEST_P(FamilyOnline, StaysOnLineWhileTheMainPanelRefreshes) {
    ASSERT_NO_FATAL_FAILURE(startLesen(GetParam()));
    ASSERT_GT(iInitMainPanel(0, 0), 0);
    EXPECT_TRUE(fehler_.empty()) << fehler_.front();

    // Ticks until the shown live values have moved (the module's values move
    // with time), and at least as many as read every live group twice.
    // scripts/family_walk.sh sets ORVA_ONLINE_SECONDS to keep each module
    // on-line that long as well, ticking at the main panel's half second.
    const auto vorher = angezeigt();
    ASSERT_FALSE(vorher.empty()) << "no live value on the main panel";
    const char* sekunden = std::getenv("ORVA_ONLINE_SECONDS");
    const int dauer = sekunden ? std::clamp(std::atoi(sekunden), 0, 3600) : 0;
    const auto start = std::chrono::steady_clock::now();
    const auto watchdog = start + std::chrono::milliseconds(orva_test::kHangMs) + std::chrono::seconds(dauer);
    int ticks = 0;
    bool bewegt = false;
    const auto weiter = [&] {
        return !bewegt || ticks < 4 || std::chrono::steady_clock::now() < start + std::chrono::seconds(dauer);
    };
    while (weiter() && std::chrono::steady_clock::now() < watchdog && cGetKomFlag() == 1 && fehler_.empty()) {
        if (dauer > 0 && ticks > 0) uiDelay(500);
        const std::size_t antworten = sim_->answersGiven();
        iGetKartenStatus_cb(kTick);
        // The live values follow the status word in steps from the event loop.
        while (bStatusTickUnterwegs() && std::chrono::steady_clock::now() < watchdog)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
        ++ticks;
        EXPECT_GT(sim_->answersGiven(), antworten) << "tick " << ticks << " read nothing";
        bewegt = bewegt || angezeigt() != vorher;
        uiProcessSystemEvents();
    }
    EXPECT_EQ(cGetKomFlag(), 1) << texte();
    EXPECT_TRUE(bewegt) << "the live values on the main panel never changed";
    EXPECT_TRUE(fehler_.empty()) << fehler_.front();
    EXPECT_EQ(texte(), "");
}

INSTANTIATE_TEST_SUITE_P(Modules, FamilyOnline, testing::ValuesIn(mitHauptfenster()), name);

// Every other kind the program takes: the window program's start-up read
// takes the module on-line as above. What the main panel and its ticks show
// more, the kinds above of the same family, generation, card type and bus show.
class FamilyOnlineRead : public FamilyOnline {};

TEST_P(FamilyOnlineRead, TheStartUpReadEndsOnLine) { startLesen(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Modules, FamilyOnlineRead, testing::ValuesIn(uebrige()), name);

// Values the read never reaches (a controller beyond the module's active
// ones) hold the defaults of the module's own family, not those of the set
// the program held before it knew the module (a fresh program's ZT4 set).
class UnreadValues : public FamilyOnline {};

TEST_P(UnreadValues, HoldTheDefaultsOfTheModulesFamily) {
    const Modul m = GetParam();
    ASSERT_TRUE(modulAnschliessen(m));
    vSetDevice(DEVICE_ZT4);
    Bediener bediener;
    vORVAInit(1, 0, 0);
    ASSERT_EQ(cGetKomFlag(), 1) << texte();
    ASSERT_EQ(iGetDevice(), static_cast<int>(m.family));
    const int unerreicht = cGetAnzAktRegler();
    ASSERT_LT(unerreicht, cGetAnzParamKanaele()) << "a controller the read does not reach";
    constexpr int kKabelbruchOben = 1207;
    double gelesen = 0.0;
    cGetParamValue(kKabelbruchOben, unerreicht, nullptr, nullptr, &gelesen);
    // The family's own defaults, as a new set of it holds them.
    for (int i = 0; i < 2; ++i) {
        vSetDefaultFaktoren();
        vSetDefaultWerte(1);
    }
    double vorgabe = 0.0;
    cGetParamValue(kKabelbruchOben, unerreicht, nullptr, nullptr, &vorgabe);
    EXPECT_DOUBLE_EQ(gelesen, vorgabe);
    EXPECT_EQ(bediener.berichte, 0) << "a limit report after the read";
}

INSTANTIATE_TEST_SUITE_P(Modules, UnreadValues,
                         testing::Values(Modul{Family::RLQ, 1, 2}, Modul{Family::HX5, 2, 2}), name);

// A module as it starts takes remote control when the program asks for it,
// and gives it back: its own status word says "Remote" (0x40) or "Local"
// (0x20) for the channel.
class RemoteControl : public FamilyOnline {
protected:
    // The control byte as a command window writes it (remote: bit 0).
    int steuerByte(int kanal, std::uint8_t byte) const {
        std::array<std::uint8_t, 2> b{byte, 0};
        const int adresse = GetParam().generation == 2 ? 2 * kanal + 1 : 32 + 2 * kanal;
        return iStatusHandling(0, 0xAA, 1, b, adresse, kanal, 0);
    }
    std::uint8_t modulStatus(int kanal) const {
        if (GetParam().generation == 1) return sim_->statusByte(32 + 2 * kanal);
        const auto v = sim_->v2(4, 200, kanal);
        return v ? static_cast<std::uint8_t>(v->number & 0xFF) : 0;
    }
};

TEST_P(RemoteControl, TheModuleTakesAndGivesBackControl) {
    const Modul m = GetParam();
    ASSERT_TRUE(modulAnschliessen(m));
    vSetDevice(static_cast<int>(m.family));
    vORVAInit(1, 0, 0);
    ASSERT_EQ(cGetKomFlag(), 1) << texte();
    for (int kanal = 0; kanal < 2; ++kanal) {
        EXPECT_EQ(modulStatus(kanal) & 0x60, 0x20) << "channel " << kanal << " before";
        ASSERT_EQ(steuerByte(kanal, 0x01), 0);
        EXPECT_EQ(modulStatus(kanal) & 0x60, 0x40) << "channel " << kanal << " taken";
        ASSERT_EQ(steuerByte(kanal, 0x00), 0);
        EXPECT_EQ(modulStatus(kanal) & 0x60, 0x20) << "channel " << kanal << " given back";
    }
    EXPECT_TRUE(fehler_.empty()) << fehler_.front();
}

INSTANTIATE_TEST_SUITE_P(Modules, RemoteControl,
                         testing::Values(Modul{Family::ZT4, 2, 3}, Modul{Family::RLQ, 1, 2}), name);

}  // namespace
}  // namespace roads_test
