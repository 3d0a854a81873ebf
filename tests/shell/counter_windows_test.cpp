// The temperature statistics and operating hours windows of the program as
// main starts it, on-line to a module with a temperature sensor and an
// operating-hours counter, each opened from the Analysis menu with the mouse:
// beside each value stands the unit it counts in, and a counter that has
// none shows none (no empty brackets).
#include <QLabel>
#include <QTest>
#include <gmock/gmock.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "analysis/temperature_statistics.h"
#include "program_fixture.h"
#include "window_texts.h"

namespace program_test {
namespace {

using menu_driver::warteBis;
using orva_sim::Family;

constexpr int kPunktTemperaturStatistik = 50, kPunktBetriebsstunden = 51;
// The second generation's statistics group and the place of its first
// temperature range (1504) in it.
constexpr int kStatistikGruppe = 7, kErsterBereich = 3;

// The labels of the open window and the unit each has on its row: the nearest
// bracketed text right of it, "" when its row holds none.
std::map<std::string, std::string> einheitenJeZeile(QWidget* fenster) {
    std::vector<const QLabel*> labels;
    for (const QLabel* l : fenster->findChildren<QLabel*>())
        if (l->isVisibleTo(fenster) && !l->text().isEmpty()) labels.push_back(l);
    const auto mitte = [fenster](const QLabel* l) { return l->mapTo(fenster, l->rect().center()); };
    std::map<std::string, std::string> zeilen;
    for (const QLabel* name : labels) {
        if (name->text().startsWith('[')) continue;
        const QPoint n = mitte(name);
        const QLabel* einheit = nullptr;
        for (const QLabel* l : labels) {
            const QPoint e = mitte(l);
            if (!l->text().startsWith('[') || e.x() <= n.x() || std::abs(e.y() - n.y()) > 8) continue;
            if (!einheit || e.x() < mitte(einheit).x()) einheit = l;
        }
        zeilen[name->text().toStdString()] = einheit ? einheit->text().toStdString() : "";
    }
    return zeilen;
}

struct Zaehlerfenster {
    const char* name;
    int menuPunkt;
    std::map<std::string, std::string> einheiten;  // label -> unit beside its value
};

const Zaehlerfenster kFenster[] = {
    {"temperature statistics",
     kPunktTemperaturStatistik,
     {{"Min. temperature value", "[°C]"},
      {"Max. temperature value", "[°C]"},
      {"< 0°C", ""},
      {"0 ... 40°C", ""},
      {"40 ... 60°C", ""},
      {"60 ... 70°C", ""},
      {"70 ... 80°C", ""},
      {"> 80°C", ""}}},
    {"operating hours", kPunktBetriebsstunden, {{"Operating hours", ""}}},
};

class CounterWindowsStarted : public ProgrammStart {
protected:
    // Opens the window from its menu item, hands it to `sehen` and closes it.
    void oeffnen(int menuPunkt, const std::function<void(int)>& sehen) {
        bool gesehen = false;
        orva_test::whenOpen(iGetZaehlerPanel, [&](int p) {
            gesehen = true;
            ASSERT_TRUE(QTest::qWaitForWindowExposed(uiPanelWidget(p), orva_test::kHangMs));
            sehen(p);
            orva_test::press(p, iGetZaehlerSchliessTaste());
        });
        ASSERT_NO_FATAL_FAILURE(waehle(kMenuAnalyse, menuPunkt));
        ASSERT_TRUE(warteBis([&] { return gesehen && iGetZaehlerPanel() == 0 && uiTopPopup() <= 0; }))
            << "the window did not open and close";
    }
};

TEST_P(CounterWindowsStarted, EveryValueShowsItsUnitAndACounterWithoutOneShowsNone) {
    modul();
    ASSERT_NO_FATAL_FAILURE(starte());
    ASSERT_EQ(cGetKomFlag(), 1);
    for (const Zaehlerfenster& f : kFenster) {
        SCOPED_TRACE(f.name);
        std::map<std::string, std::string> zeilen;
        std::vector<std::string> abgeschnitten;
        ASSERT_NO_FATAL_FAILURE(oeffnen(f.menuPunkt, [&](int p) {
            zeilen = einheitenJeZeile(uiPanelWidget(p));
            // Every text beside the values is shown whole.
            QWidget* w = uiPanelWidget(p);
            for (const QLabel* l : w->findChildren<QLabel*>())
                if (l->isVisibleTo(w) && !window_texts::imFenster(l, w).contains(window_texts::buchstaben(l, w)))
                    abgeschnitten.push_back(l->text().toStdString());
        }));
        for (const auto& [name, einheit] : f.einheiten) {
            ASSERT_TRUE(zeilen.count(name)) << "no row \"" << name << "\"";
            EXPECT_EQ(zeilen[name], einheit) << name;
        }
        EXPECT_THAT(abgeschnitten, testing::IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Module, CounterWindowsStarted,
                         testing::Values(Modul{Family::RLQ, 1, 1}, Modul{Family::GN6, 2, 1}), roads_test::modulName);

// The temperature statistics as they open on-line to a second-generation
// module.
class CounterWindowsPicture : public CounterWindowsStarted {};

TEST_P(CounterWindowsPicture, ScreenshotOfTheTemperatureStatistics) {
    const char* ordner = std::getenv("ORVA_SCREENSHOT_DIR");
    if (!ordner || !*ordner) GTEST_SKIP() << "ORVA_SCREENSHOT_DIR not set";
    orva_sim::SimModule& sim = modul();
    // The module has counted in each temperature range.
    const unsigned stunden[] = {3, 1260, 415, 96, 12, 0};
    for (int i = 0; i < 6; ++i) sim.setV2(kStatistikGruppe, kErsterBereich + i, 0, orva_sim::WireValue::u32(stunden[i]));
    ASSERT_NO_FATAL_FAILURE(starte());
    ASSERT_EQ(cGetKomFlag(), 1);
    const std::string bild = (std::filesystem::path(ordner) / "temperature_statistics.png").string();
    ASSERT_NO_FATAL_FAILURE(
        oeffnen(kPunktTemperaturStatistik, [&](int p) { EXPECT_EQ(uiSavePanelPicture(p, bild), UI_OK); }));
}

INSTANTIATE_TEST_SUITE_P(Module, CounterWindowsPicture, testing::Values(Modul{Family::GN6, 2, 1}),
                         roads_test::modulName);

}  // namespace
}  // namespace program_test
