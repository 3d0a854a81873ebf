// Fieldbus > "Feldbus Einstellungen" on the started program, on a module
// whose fieldbus settings differ from the set the program holds (they were
// changed on the module since the program read it): unlocked with the
// service key of the main window and the service password typed, the window
// shows the module's values, on-line and off-line; opened off-line it leaves
// the program off-line with its set as it was.
#include <QApplication>
#include <QTest>

#include <map>
#include <string>

#include "app/menus.h"
#include "mainwin/service_password.h"
#include "parwin/window_driver.h"
#include "program_fixture.h"
#include "resources/main_panels.h"
#include "resources/password_panel.h"

namespace program_test {
namespace {

using menu_driver::warteBis;
using orva_sim::Family;
using orva_sim::WireValue;
using roads_test::texte;

constexpr int kMenuFeldbus = 39;
constexpr const char* kService = "Service-ORVA";
// The settings of a channel the window may show: controller mode, operating
// mode, command value mode. Where the module keeps them for channel 1:
// second generation group 4, first generation the write command 196, in
// this order.
constexpr int kReglermodus = 201, kBedienmodus = 202, kSollwertmodus = 203;
constexpr int kGruppeV2 = 4, kSchreibCodeV1 = 196;
const std::map<int, int> kPlatzV2 = {{kReglermodus, 0}, {kBedienmodus, 1}, {kSollwertmodus, 2}};
const std::map<int, int> kPlatzV1 = {{kReglermodus, 32}, {kBedienmodus, 33}, {kSollwertmodus, 34}};

class FieldbusSettings : public ProgrammStart {
protected:
    // The value the module holds for channel 1.
    int imModul(int nr) const {
        if (GetParam().generation == 2) {
            const auto w = sim_->v2(kGruppeV2, kPlatzV2.at(nr), 0);
            return w ? static_cast<int>(w->number) : -1;
        }
        const auto t = sim_->v1(kSchreibCodeV1, kPlatzV1.at(nr), 0);
        return t ? std::stoi(*t) : -1;
    }
    void imModulSetzen(int nr, int v) {
        if (GetParam().generation == 2) {
            auto w = sim_->v2(kGruppeV2, kPlatzV2.at(nr), 0);
            ASSERT_TRUE(w.has_value());
            w->number = static_cast<std::uint32_t>(v);
            sim_->setV2(kGruppeV2, kPlatzV2.at(nr), 0, *w);
        } else {
            sim_->setV1(kSchreibCodeV1, kPlatzV1.at(nr), 0, std::to_string(v));
        }
    }
    static int imSatz(int nr) { return iGetIntParamValue(nr, 0, 0); }

    // The settings on the module changed to another value each (controller
    // mode 0 or 1, operating mode 0 or 1, command value mode 1 or 2).
    void amModulAendern() {
        ASSERT_NO_FATAL_FAILURE(imModulSetzen(kReglermodus, imSatz(kReglermodus) == 0 ? 1 : 0));
        ASSERT_NO_FATAL_FAILURE(imModulSetzen(kBedienmodus, 1 - imSatz(kBedienmodus)));
        ASSERT_NO_FATAL_FAILURE(imModulSetzen(kSollwertmodus, 3 - imSatz(kSollwertmodus)));
        for (const auto& [nr, platz] : kPlatzV2) ASSERT_NE(imModul(nr), imSatz(nr)) << nr;
    }
    // Each setting shown as the module holds it; at least two shown.
    void wieImModul(const std::map<int, int>& gezeigt) const {
        int n = 0;
        for (const auto& [nr, platz] : kPlatzV2) {
            if (!gezeigt.count(nr)) continue;
            ++n;
            EXPECT_EQ(gezeigt.at(nr), imModul(nr)) << nr << " (the set holds " << imSatz(nr) << ")";
        }
        EXPECT_GE(n, 2) << "the window shows too few settings";
    }

    // The service items unlocked, the window opened from the menu with the
    // password typed; what it shows of each setting, then Cancel.
    std::map<int, int> zeigt() {
        // The main window's service key (its hidden service button takes no mouse).
        QWidget* haupt = uiPanelWidget(iGetMainPanelHandle());
        EXPECT_NE(haupt, nullptr);
        if (!haupt) return {};
        QApplication::setActiveWindow(haupt);
        QTest::keyClick(haupt, Qt::Key_F12, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_TRUE(warteBis([] { return bMenuItemPresent(MENU_BUS_EINST); })) << "no service items";
        orva_test::whenOpen(iGetPasswortPanel, [](int p) {
            QApplication::setActiveWindow(uiPanelWidget(p));
            QWidget* eingabe = uiControlWidget(p, P_KENNW_KENNWORT);
            eingabe->setFocus();
            QTest::keyClicks(eingabe, kService);
            QWidget* ok = uiControlWidget(p, P_KENNW_OK_TASTE);
            QTest::mouseClick(ok, Qt::LeftButton, Qt::NoModifier, ok->rect().center());
        });
        std::map<int, int> gezeigt;
        bool offen = false;
        orva_test::vParamFensterBedienen(
            [&](ParamFenster& f) {
                offen = true;
                for (int i = 0; i < f.n; ++i) {
                    const sParArray& d = f.array[static_cast<std::size_t>(i)];
                    int v = -1;
                    if (d.iCtrl && uiGetInt(d.iPanel, d.iCtrl, &v) == UI_OK) gezeigt[d.iParamNr] = v;
                }
            },
            [] { return true; }, {}, false);
        waehle(kMenuFeldbus, MENU_BUS_EINST);
        EXPECT_TRUE(warteBis([&] { return offen && uiTopPopup() <= 0; })) << texte();
        vSetParamFensterOffenHook(nullptr);
        return gezeigt;
    }
};

TEST_P(FieldbusSettings, OnLineTheWindowShowsTheModulesValues) {
    modul();
    ASSERT_NO_FATAL_FAILURE(starte());
    ASSERT_EQ(cGetKomFlag(), 1);
    ASSERT_NO_FATAL_FAILURE(amModulAendern());
    ASSERT_NO_FATAL_FAILURE(wieImModul(zeigt()));
    EXPECT_EQ(cGetKomFlag(), 1);
}

TEST_P(FieldbusSettings, OffLineTheWindowConnectsShowsTheModulesValuesAndLeavesTheSetAsItWas) {
    modul();
    ASSERT_NO_FATAL_FAILURE(starte());
    ASSERT_NO_FATAL_FAILURE(offLine());
    ASSERT_NO_FATAL_FAILURE(amModulAendern());
    std::map<int, int> vorher;
    for (const auto& [nr, platz] : kPlatzV2) vorher[nr] = imSatz(nr);
    ASSERT_NO_FATAL_FAILURE(wieImModul(zeigt()));
    EXPECT_EQ(cGetKomFlag(), 0);
    for (const auto& [nr, wert] : vorher) EXPECT_EQ(imSatz(nr), wert) << nr << " in the set";
}

INSTANTIATE_TEST_SUITE_P(Module, FieldbusSettings,
                         testing::Values(roads_test::Modul{Family::RLQ, 1, 3, 'C'}, roads_test::Modul{Family::ZT4, 2, 1, 'C'}),
                         roads_test::modulName);

}  // namespace
}  // namespace program_test
