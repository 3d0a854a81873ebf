// The live values of the main panel in the program as main starts it, on-line
// to a module of every family and generation: each value the status tick
// shows lies in the range its unit allows a module (a percentage within
// -100 to 100 %, a solenoid driver's values never below 0, a command input
// within the span of its signal type, a solenoid current within what the
// driver can carry), and shows as many decimals as the catalogue gives it;
// a solenoid driver whose output is "not used" shows "---" for its values.
#include <QDoubleSpinBox>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <map>
#include <string>

#include "catalogue/factors.h"
#include "catalogue/limits.h"
#include "catalogue/live_values.h"
#include "catalogue/selection.h"
#include "catalogue/state_params.h"
#include "catalogue/transfer_groups.h"
#include "catalogue/value_store.h"
#include "mainwin/main_panel.h"
#include "block_window_steps.h"
#include "program_fixture.h"
#include "resources/main_panels.h"
#include "ui/ui_qt.h"

namespace program_test {
namespace {

using menu_driver::warteBis;
using orva_sim::Family;

struct Bereich {
    double min, max;
};

constexpr int kImax = 907;

// The highest solenoid current a driver can be set to carry, in mA (the
// upper limit of Imax).
double hoechsterStrom() {
    double d = 0.0;
    cGetParamMaxVal(&d, kImax, 0);
    return d;
}

// The values of the solenoid drivers (input, command and actual current of
// each), which a module keeps without sign.
bool istMagnetWert(int nr) { return nr >= 10010 && nr <= 10015; }

// The span a module's live value can take, by the unit the panel shows with
// it; no bound for a unit that names none (a bus value, increments).
bool bereichFuer(int nr, const std::string& einheit, Bereich& b) {
    if (nr == 10019 || nr == 10020) {  // control and status word
        b = {0.0, 65535.0};
        return true;
    }
    if (einheit == "%" || einheit == "%PW") {
        b = {istMagnetWert(nr) || einheit == "%PW" ? 0.0 : -100.0, 100.0};
        return true;
    }
    if (einheit == "V") {
        b = {-10.0, 10.0};
        return true;
    }
    if (einheit == "mA") {
        b = {0.0, istMagnetWert(nr) ? hoechsterStrom() : 20.0};
        return true;
    }
    return false;
}

class LiveValuesOnTheMainPanel : public ProgrammStart {};

// The current channel's values over several status ticks: every one shown
// lies within its range.
TEST_P(LiveValuesOnTheMainPanel, EveryValueLiesInTheRangeOfItsUnit) {
    modul();
    ASSERT_NO_FATAL_FAILURE(starte());
    ASSERT_EQ(cGetKomFlag(), 1);
    const int kanal = iGetKanalNr();
    const int seite = iGetKanalPage(kanal);
    ASSERT_GT(seite, 0);
    struct Gesehen {
        std::string einheit;
        double min = std::numeric_limits<double>::max(), max = std::numeric_limits<double>::lowest();
    };
    std::map<int, Gesehen> gesehen;
    // The values shown now; the extremes of each are kept.
    auto ablesen = [&] {
        std::map<int, double> jetzt;
        const auto tabelle = psGetAnzWertArray();
        if (kanal >= static_cast<int>(tabelle.size())) return jetzt;
        const AnzWertKanal& r = tabelle[static_cast<std::size_t>(kanal)];
        for (int i = 0; i < r.count; ++i) {
            const std::size_t k = static_cast<std::size_t>(i);
            if (r.control1[k] <= 0 || r.visible[k] != 1 || !uiGetVisible(seite, r.control1[k])) continue;
            double d = 0.0;
            if (uiGetDouble(seite, r.control1[k], &d) != UI_OK) continue;
            jetzt[r.param[k]] = d;
            Gesehen& g = gesehen[r.param[k]];
            g.einheit = r.unit[k];
            g.min = std::min(g.min, d);
            g.max = std::max(g.max, d);
        }
        return jetzt;
    };
    // The values move with time: sample them over a few status ticks.
    int ticks = 0;
    std::map<int, double> vorher = ablesen();
    ASSERT_TRUE(warteBis([&] {
        const auto jetzt = ablesen();
        if (jetzt != vorher) ++ticks;
        vorher = jetzt;
        return ticks >= 6;
    })) << "the live values did not move";
    int geprueft = 0;
    for (const auto& [nr, g] : gesehen) {
        Bereich b{};
        if (!bereichFuer(nr, g.einheit, b)) continue;
        ++geprueft;
        EXPECT_GE(g.min, b.min) << nr << " [" << g.einheit << "] " << g.min << " .. " << g.max;
        EXPECT_LE(g.max, b.max) << nr << " [" << g.einheit << "] " << g.min << " .. " << g.max;
    }
    EXPECT_GE(geprueft, 4);
}

// The text a number field of a page shows, as the user reads it.
std::string gezeigterText(int seite, int ctrl) {
    QWidget* w = uiControlWidget(seite, ctrl);
    if (auto* v = qobject_cast<UiNumberView*>(w)) return v->text().toStdString();
    if (auto* b = qobject_cast<QDoubleSpinBox*>(w)) return b->text().toStdString();
    std::string t;
    uiGetText(seite, ctrl, &t);
    return t;
}

// The decimals of a number as shown (none without a decimal separator).
int dezimalen(const std::string& text) {
    const std::size_t p = text.find_last_of(".,");
    return p == std::string::npos ? 0 : static_cast<int>(text.size() - p - 1);
}

// On-line, every live value of the current channel's page shows the decimals
// the catalogue gives its parameter, none for a whole number; a value the
// catalogue gives no decimals (the command current on an amplifier) shows
// none either.
class LiveValueDecimals : public ProgrammStart {};

TEST_P(LiveValueDecimals, EveryValueShowsTheDecimalsOfItsParameter) {
    modul();
    ASSERT_NO_FATAL_FAILURE(starte());
    ASSERT_EQ(cGetKomFlag(), 1);
    const int kanal = iGetKanalNr();
    const int seite = iGetKanalPage(kanal);
    ASSERT_GT(seite, 0);
    const auto tabelle = psGetAnzWertArray();
    ASSERT_LT(kanal, static_cast<int>(tabelle.size()));
    const AnzWertKanal& r = tabelle[static_cast<std::size_t>(kanal)];
    // The page shows its values once the status tick has read them.
    ASSERT_TRUE(warteBis([&] {
        for (int i = 0; i < r.count; ++i)
            if (r.control1[static_cast<std::size_t>(i)] > 0 && uiGetVisible(seite, r.control1[static_cast<std::size_t>(i)]))
                return true;
        return false;
    })) << "no live value shown";
    int geprueft = 0;
    for (int i = 0; i < r.count; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        const int nr = r.param[k];
        if (r.control1[k] <= 0 || !uiGetVisible(seite, r.control1[k])) continue;
        int typ = -1;
        pvGetParamInfo(&typ, nr, kanal);
        int komma = 0;
        if (iGetParamTypeClass(typ) == 2) cGetParamKomma(&komma, nr);
        const std::string text = gezeigterText(seite, r.control1[k]);
        EXPECT_EQ(dezimalen(text), komma) << nr << " shows " << text;
        ++geprueft;
    }
    EXPECT_GE(geprueft, 4);
}

// A module whose channels leave a solenoid driver without a solenoid (its
// output "not used"): on-line, that driver's input and currents show "---",
// the other driver of the same page shows its live values.
constexpr int kNichtBenutzt = 255;
struct DriverKanal {
    int kanal;
    std::array<int, 2> magnet;   // the solenoid of driver 1 and 2 (901, 902)
};
// Channel 1 drives only solenoid 2 on its second driver, channel 2 only
// solenoid 1 on its first.
constexpr DriverKanal kDriverKanaele[] = {{0, {kNichtBenutzt, 1}}, {1, {0, kNichtBenutzt}}};

class LiveValuesOfAnUnusedDriver : public ProgrammStart {
protected:
    // The program started on a module whose channels drive their solenoids
    // as kDriverKanaele says.
    void starteMitFreienTreibern() {
        modul();
        // The places of the two outputs in the module's (second) generation.
        vSetQVLV2Flag(1);
        std::array<std::pair<int, int>, 2> platz{};
        for (int d = 0; d < 2; ++d) {
            auto& [g, pnu] = platz[static_cast<std::size_t>(d)];
            pnu = iGetParamGruppeMC(&g, 901 + d);
        }
        vSetQVLV2Flag(0);
        for (const DriverKanal& k : kDriverKanaele) {
            for (int d = 0; d < 2; ++d) {
                const auto [g, pnu] = platz[static_cast<std::size_t>(d)];
                auto w = sim_->v2(g, pnu, k.kanal);
                ASSERT_TRUE(w.has_value());
                w->number = static_cast<std::uint32_t>(k.magnet[static_cast<std::size_t>(d)]);
                sim_->setV2(g, pnu, k.kanal, *w);
            }
        }
        ASSERT_NO_FATAL_FAILURE(starte());
        ASSERT_EQ(cGetKomFlag(), 1);
        ASSERT_GE(cGetAnzAktKanaele(), 2);
    }
};

TEST_P(LiveValuesOfAnUnusedDriver, ShowDashes) {
    ASSERT_NO_FATAL_FAILURE(starteMitFreienTreibern());
    const std::array<std::array<int, 3>, 2> werte = {{{kp::ANZ(5), kp::ANZ(6), kp::ANZ(7)},
                                                       {kp::ANZ(8), kp::ANZ(9), kp::ANZ(10)}}};
    for (const DriverKanal& k : kDriverKanaele) {
        SCOPED_TRACE("channel " + std::to_string(k.kanal + 1));
        ASSERT_NO_FATAL_FAILURE(block_steps::kanalWaehlen(k.kanal));
        const int seite = iGetKanalPage(k.kanal);
        ASSERT_GT(seite, 0);
        for (int d = 0; d < 2; ++d) {
            ASSERT_EQ(iGetIntParamValue(901 + d, k.kanal, 0), k.magnet[static_cast<std::size_t>(d)]);
            const bool benutzt = k.magnet[static_cast<std::size_t>(d)] != kNichtBenutzt;
            const auto& trio = werte[static_cast<std::size_t>(d)];
            for (int anz : trio) {
                SCOPED_TRACE("driver " + std::to_string(d + 1) + ", control " + std::to_string(anz));
                std::string strich;
                uiGetText(seite, kp::offlinePartner(anz), &strich);
                // A used driver shows the values the module gives it (the
                // catalogue decides which); never "---".
                EXPECT_EQ(uiGetVisible(seite, kp::offlinePartner(anz)), !benutzt);
                if (!benutzt) {
                    EXPECT_FALSE(uiGetVisible(seite, anz));
                    EXPECT_EQ(strich, "---");
                }
            }
            // Every driver that drives a solenoid shows its input at least.
            if (benutzt) {
                EXPECT_TRUE(uiGetVisible(seite, trio[0])) << "driver " << d + 1;
            }
        }
    }
}

// The first channel's page with its first driver unused, for docs/screenshots.
TEST_P(LiveValuesOfAnUnusedDriver, ScreenshotOfThePage) {
    const char* ordner = std::getenv("ORVA_SCREENSHOT_DIR");
    if (!ordner || !*ordner) GTEST_SKIP() << "pictures are made by scripts/screenshots.sh";
    ASSERT_NO_FATAL_FAILURE(starteMitFreienTreibern());
    ASSERT_NO_FATAL_FAILURE(block_steps::kanalWaehlen(0));
    const int seite = iGetKanalPage(0);
    ASSERT_TRUE(warteBis([seite] { return uiGetVisible(seite, kp::ANZ(8)); }));
    uiProcessSystemEvents();
    const auto datei = std::filesystem::path(ordner) / "main_panel_unused_driver.png";
    EXPECT_EQ(uiSavePanelPicture(iGetMainPanelHandle(), datei.string()), UI_OK);
}

INSTANTIATE_TEST_SUITE_P(Module, LiveValuesOfAnUnusedDriver, testing::Values(Modul{Family::ZT4, 2, 3}),
                         roads_test::modulName);

INSTANTIATE_TEST_SUITE_P(Module, LiveValuesOnTheMainPanel,
                         testing::Values(Modul{Family::ZT4, 2, 1}, Modul{Family::ZT4, 2, 3}, Modul{Family::RLQ, 1, 2},
                                         Modul{Family::RLQ, 2, 0}, Modul{Family::HX5, 1, 1}, Modul{Family::HX5, 2, 1},
                                         Modul{Family::GN6, 2, 0}, Modul{Family::BZF, 2, 0}),
                         [](const testing::TestParamInfo<Modul>& i) {
                             return roads_test::modulName(i) + "Card" + std::to_string(i.param.cardType);
                         });

// The field's precision is the same on every module: an amplifier of each
// protocol generation.
INSTANTIATE_TEST_SUITE_P(Module, LiveValueDecimals,
                         testing::Values(Modul{Family::ZT4, 2, 1}, Modul{Family::RLQ, 1, 0}),
                         [](const testing::TestParamInfo<Modul>& i) {
                             return roads_test::modulName(i) + "Card" + std::to_string(i.param.cardType);
                         });

}  // namespace
}  // namespace program_test
