// Windows as the started program runs them, on-line to the simulated module:
// the program reads the module at start, shows its main window with its menu
// bar and status tick, and each window is opened from its menu item or its
// block and worked with the mouse and the keyboard. What reaches the module
// is read from the module.
//  - Manual operation: a speed typed into a controller's column reaches that
//    controller, and OK stores it there.
//  - The valve-type window's Cancel on a first-generation module reads its
//    values back from the window's own channel after the module's reload.
//  - The J1939 and HART windows show the fieldbus values the module holds.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "analysis/command_window_frame.h"
#include "analysis/manual_drive.h"
#include "app/file_services_wiring.h"
#include "app/shell.h"
#include "app/status_tick.h"
#include "catalogue/names.h"
#include "catalogue/scaling.h"
#include "catalogue/selection.h"
#include "commands/command_fixture.h"
#include "common/window_helpers.h"
#include "mainwin/binary_operations.h"
#include "mainwin/main_panel.h"
#include "parwin/parameter_window.h"
#include "resources/command_panels.h"
#include "resources/main_panels.h"
#include "roads/roads_fixture.h"
#include "shell/menu_driver.h"
#include "ui/ui_qt.h"
#include "ui/ui_screen.h"

namespace roads_test {
namespace {

using cmd_test::Ablauf;
using cmd_test::Schritt;

constexpr int kMenuBefehle = 34, kPunktHandbetrieb = 38;
constexpr int kParLangsam = 1706;    // a controller's slow speed in manual operation
constexpr int kParReglerModus = 201;
constexpr int kMitRegelung = 4;       // a controller mode with controller function
constexpr int kParSollwertModus = 203, kLokal = 2;  // the command value from the local input
constexpr int kParSollwertXMin = 508, kParSollwertXMax = 509, kParSollwertYMin = 514, kParSollwertYMax = 515;
constexpr int kParBetriebsart = 801;  // the valve type window's mode of operation
constexpr int kParAusgangB = 902;     // a channel's side-B solenoid output

// The started program on one simulated module.
class GestartetesProgramm : public testing::Test {
protected:
    void TearDown() override {
        vMeldungScriptClear();
        uiSuspendTimerCallbacks();
        menu_driver::hauptfensterAbbauen();
        qvlClose();
        vSetKomFlag(0);
        uiSetCloseFlag(false);
        rProgramHooks() = {};
        listed_.reset();
        if (sim_) sim_->stop();
        uiResumeTimerCallbacks();
    }

    // The module listed as the only USB module; the program registers its
    // services as main does, reads the module at start and shows its main
    // window with the menu bar and the status tick.
    void starten(orva_sim::Profile p) {
        familie_ = static_cast<int>(p.family);
        sim_ = std::make_unique<SimModule>(std::move(p));
        ASSERT_TRUE(sim_->start());
        listed_ = std::make_unique<orva_sim::ListedPort>(*sim_, true);
        vSetDemoFlag(0);
        vSetKomFlag(0);
        vSetTransmitStatusPause(0);
        vSetSucheGeraetPause(0);
        vWerteKommVerbinden();
        vParamDateiDiensteAnmelden();
        vProgrammStrassenAnmelden();
        // A fresh simulated module holds a few values just outside the
        // program's limits: one read answered Yes throughout stores them
        // corrected, so that the module's set is one the program takes as it is.
        neutral();
        {
            Bediener bediener;
            vMeldungScript(std::vector<int>(12, MELDUNG_PRESS_1));
            vORVAInit(INIT_START_LESEN, 0, 0);
            vMeldungScriptClear();
            vKomAbbruch();
        }
        vResetOrvadefState();
        neutral();
        if (vorStart_) vorStart_(*sim_);
        sim_->clearWireLog();
        sim_->clearWrites();
        // The program starts.
        vORVAInit(INIT_START_LESEN, 0, 0);
        ASSERT_EQ(cGetKomFlag(), 1) << texte();
        haupt_ = iHauptfensterOeffnen();
        ASSERT_GT(haupt_, 0);
        uiDisplayPanel(haupt_);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(uiPanelWidget(haupt_), orva_test::kHangMs));
        iGetKartenStatus_cb(UiEvent{haupt_, 0, kStatusVonCode, 0, 0});
        vSetTimerFlag(1);
        uiResumeTimerCallbacks();
        texte();
        sim_->clearWrites();
    }
    void neutral() {
        vSetInterface(1);
        vSetDevice(familie_);
        iSetSprache(1);
        meldungenAn();
        vSetOrvaError(0);
        vTakeMeldungHistory();
    }

    // Opens a menu with the mouse and clicks one of its items; the command
    // runs from the event loop.
    static void klicke(int menu, int punkt) {
        QMenu* m = menu_driver::menuOeffnen(menu);
        ASSERT_NE(m, nullptr) << "menu " << menu << " did not open";
        QAction* a = menu_driver::aktion(m->actions(), punkt);
        if (!a) {
            std::string da;
            for (QAction* x : m->actions()) da += " '" + x->text().toStdString() + "'";
            m->close();
            FAIL() << "item " << punkt << " (" << menu_driver::menuText(punkt).toStdString() << ") is not offered:" << da;
        }
        ASSERT_TRUE(a->isEnabled()) << "item " << punkt << " is dimmed";
        QTest::mouseClick(m, Qt::LeftButton, Qt::NoModifier, m->actionGeometry(a).center());
    }

    // Types a number into a numeric field and presses Return.
    static void tippe(int panel, int control, const std::string& zahl) {
        orva_test::typeNumber(panel, control, zahl, true);
    }
    // Moves a ring to its item of value `wert` with the arrow keys.
    static void ringAuf(int panel, int control, int wert) {
        auto* ring = qobject_cast<QComboBox*>(uiControlWidget(panel, control));
        ASSERT_NE(ring, nullptr);
        const int ziel = ring->findData(wert);
        ASSERT_GE(ziel, 0) << "no item " << wert;
        QApplication::setActiveWindow(uiPanelWidget(panel));
        ring->setFocus();
        while (ring->currentIndex() != ziel) {
            const int vorher = ring->currentIndex();
            QTest::keyClick(ring, ring->currentIndex() < ziel ? Qt::Key_Down : Qt::Key_Up);
            ASSERT_NE(ring->currentIndex(), vorher);
        }
    }
    // The control of a built window whose label is `titel`, else 0.
    static int mitTitel(int panel, const std::string& titel) {
        for (int c = 1; c < 2000; ++c)
            if (uiControlWidget(panel, c) && uiGetCaption(panel, c) == titel) return c;
        return 0;
    }

    // Where a parameter travels in a generation: (group, position) or
    // (write code, item).
    static std::pair<int, int> adresse(int param, int generation) {
        const unsigned char vorher = cGetQVLV2Flag();
        vSetQVLV2Flag(generation == 2 ? 1 : 0);
        int g = 0;
        const int nr = iGetParamGruppeMC(&g, param);
        vSetQVLV2Flag(vorher);
        return {g, nr};
    }

    // The value the module holds for a parameter's element, as the program
    // reads it from there.
    static double modulWert(int param, int index) {
        double d = std::nan("");
        int typ = -1;
        pvGetParamInfo(&typ, param, index);
        if (iGetParamTypeClass(typ) == 2) {
            if (cReadAutoSingleValue(param, index, &d) != 0) return std::nan("");
            return d;
        }
        int i = 0;
        if (cReadAutoSingleValue(param, index, &i) != 0) return std::nan("");
        return i;
    }

    std::unique_ptr<SimModule> sim_;
    std::unique_ptr<orva_sim::ListedPort> listed_;
    std::function<void(SimModule&)> vorStart_;
    int familie_ = 0;
    int haupt_ = 0;
    orva_test::WindowWatchdog watchdog_;
};

// ---- manual operation ---------------------------------------------------------------

// A second-generation ZT4 with two controllers, the first the current one: a
// slow speed typed into controller 2's column is written to controller 2, not
// to controller 1, and OK makes the module store it there, in steps of the
// command value's resolution its scaling gives.
TEST_F(GestartetesProgramm, ASpeedTypedForController2ReachesController2AndIsStoredThere) {
    // Both channels run a controller mode with controller function, their
    // command value scaled locally: 0 to 20000 steps of the input onto 0 to
    // 20000 of the displayed unit on channel 1, onto 0 to 10000 on channel 2
    // (a resolution of half a step there).
    vorStart_ = [](SimModule& sim) {
        const auto setze = [&sim](int param, std::uint32_t kanal1, std::uint32_t kanal2) {
            const auto [g, pnu] = adresse(param, 2);
            for (int c = 0; c < 2; ++c) {
                auto v = sim.v2(g, pnu, c);
                ASSERT_TRUE(v.has_value()) << param;
                v->number = c == 0 ? kanal1 : kanal2;
                sim.setV2(g, pnu, c, *v);
            }
        };
        setze(kParReglerModus, kMitRegelung, kMitRegelung);
        setze(kParSollwertModus, kLokal, kLokal);
        setze(kParSollwertXMin, 0, 0);
        setze(kParSollwertXMax, 20000, 20000);
        setze(kParSollwertYMin, 0, 0);
        setze(kParSollwertYMax, 20000, 10000);
    };
    ASSERT_NO_FATAL_FAILURE(starten(orva_sim::makeProfile(Family::ZT4, 2, 3)));
    ASSERT_EQ(iGetIntParamValue(kParReglerModus, 1, 0), kMitRegelung);
    ASSERT_GE(std::min(cGetAnzAktRegler(), cGetAnzAktKanaele()), 2) << "manual operation shows two columns";
    ASSERT_EQ(iGetReglerNr(), 0);
    const double alt1 = modulWert(kParLangsam, 0), alt2 = modulWert(kParLangsam, 1);
    ASSERT_FALSE(std::isnan(alt1));
    ASSERT_FALSE(std::isnan(alt2));
    int g = 0;
    const int pnu = iGetParamGruppeMC(&g, kParLangsam);
    sim_->clearV2Writes();

    auto spalte = [](int c, int i) { return rHandKanaele()[static_cast<std::size_t>(c)].ctrl[static_cast<std::size_t>(i)]; };
    std::string neu;
    int schreibenVorOk = 0;
    std::vector<std::tuple<int, int, int>> geschrieben;
    Ablauf a({
        {[] { return cmd_test::offen(); }, [&] { ringAuf(cmd_test::panel(), spalte(1, HK_OPERATION), BEF_REMOTE); }},
        {[] { return pBefehlsFenster()->betriebsart[1] == BEF_REMOTE && !uiGetDimmed(cmd_test::panel(), pBefehlsFenster()->bzRing[1]); },
         [&] { ringAuf(cmd_test::panel(), spalte(1, HK_BETRIEB), BEF_AKTIV); }},
        {[&] { return pBefehlsFenster()->regelart[1] == BEF_AKTIV && !uiGetDimmed(cmd_test::panel(), spalte(1, HK_WERT_1)); },
         [&] {
             double lo = 0.0, hi = 0.0, schritt = 1.0;
             uiGetRange(cmd_test::panel(), spalte(1, HK_WERT_1), &lo, &hi);
             uiGetIncrement(cmd_test::panel(), spalte(1, HK_WERT_1), &schritt);
             // A value inside the field's range, on its grid, that neither
             // controller holds.
             const double raster = std::max(1.0, schritt);
             double v = std::round((lo + (hi - lo) / 3.0) / raster) * raster;
             if (v == alt1 || v == alt2) v += raster;
             neu = std::to_string(static_cast<int>(v));
             tippe(cmd_test::panel(), spalte(1, HK_WERT_1), neu);
         }},
        {[&] {
             for (const auto& [grp, pos, inst] : sim_->v2WritesDone())
                 if (grp == g && pos == pnu) return true;
             return false;
         },
         [&] {
             geschrieben = sim_->v2WritesDone();
             schreibenVorOk = static_cast<int>(geschrieben.size());
             vMeldungScript({MELDUNG_PRESS_1});  // "The changed speed settings will be applied." Yes
             QTest::mouseClick(uiControlWidget(cmd_test::panel(), P_HANDBETR_OK_TASTE), Qt::LeftButton);
         }},
    });
    ASSERT_NO_FATAL_FAILURE(klicke(kMenuBefehle, kPunktHandbetrieb));
    ASSERT_TRUE(menu_driver::warteBis([&] { return a.fertig() && !cmd_test::offen(); })) << a.erledigt();
    ASSERT_EQ(cGetKomFlag(), 1) << texte();

    // While typing: the speed went to controller 2 only.
    int anController2 = 0;
    for (const auto& [grp, pos, inst] : geschrieben) {
        if (grp != g || pos != pnu) continue;
        EXPECT_EQ(inst, 1) << "a speed typed for controller 2 was written to controller " << inst + 1;
        if (inst == 1) ++anController2;
    }
    EXPECT_EQ(anController2, 1) << schreibenVorOk << " writes";
    // OK stored it: after a reload the module holds the typed speed on
    // controller 2 and the old one on controller 1.
    EXPECT_EQ(sim_->commandsDone().back(), kBefehlSpeichern);
    ASSERT_EQ(cBefehlSenden(kBefehlVerwerfen, 0), 0);
    EXPECT_DOUBLE_EQ(modulWert(kParLangsam, 1), std::stod(neu));
    EXPECT_DOUBLE_EQ(modulWert(kParLangsam, 0), alt1);
    // The module holds the speed in steps of the command value's resolution
    // that its scaling gives controller 2's channel: the one the program
    // works out from the set (a first-generation send takes that one), and
    // the one the module reports.
    const int gemerkt = iGetKanalNr();
    cSetKanalNr(1);
    const double aufloesung = dFaktorRechnen(11528, 0);
    cSetKanalNr(gemerkt);
    ASSERT_GT(aufloesung, 0.0);
    const auto roh = sim_->v2(g, pnu, 1);
    ASSERT_TRUE(roh.has_value());
    EXPECT_EQ(static_cast<std::int32_t>(roh->number), std::lround(std::stod(neu) / aufloesung));
}

// ---- the valve type window's Cancel ------------------------------------------------

// A first-generation HX5 that stored its set with channel 1 selected. On
// channel 2 the valve-type window sets the mode of operation to one solenoid,
// which frees channel 2's side-B output; Cancel makes the module reload its
// set and reads that output back: channel 2's own, not channel 1's.
TEST_F(GestartetesProgramm, CancelInTheValveTypeWindowReadsTheWindowsOwnChannelBack) {
    const auto [code, item] = adresse(kParAusgangB, 1);
    vorStart_ = [code, item](SimModule& sim) {
        // Side B of channel 1 on output 1, of channel 2 on output 3; the module
        // is in 'Disable', so that the window's values can be edited.
        sim.setV1(code, item, 0, "1");
        sim.setV1(code, item, 1, "3");
        const auto [bc, bi] = adresse(kParBetriebsart, 1);
        sim.setV1(bc, bi, 1, "1");  // channel 2: unipolar command, two solenoids
        sim.setStatusFollowsControl(false);
        for (int c = 0; c < sim.profile().channels; ++c) sim.setStatusByte(32 + 2 * c, 0x21);
    };
    ASSERT_NO_FATAL_FAILURE(starten(orva_sim::makeProfile(Family::HX5, 1, 1)));
    ASSERT_EQ(cGetQVLV2Flag(), 0);
    ASSERT_GE(cGetAnzAktKanaele(), 2);
    // The module stores its set with channel 1 selected, as the start-up read left it.
    ASSERT_EQ(iGetKanalNr(), 0);
    ASSERT_EQ(cBefehlSenden(kBefehlSpeichern, 0), 0);
    ASSERT_EQ(iGetIntParamValue(kParAusgangB, 1, 0), 3);
    ASSERT_EQ(iGetIntParamValue(kParBetriebsart, 1, 0), 1) << "channel 2 drives two solenoids";

    // Channel 2's tab, then its valve type block.
    auto* tabs = qobject_cast<QTabWidget*>(uiControlWidget(iGetTabHandle(), MAIN_TAB_KANAL));
    ASSERT_NE(tabs, nullptr);
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, Qt::NoModifier, tabs->tabBar()->tabRect(1).center());
    ASSERT_TRUE(menu_driver::warteBis([] { return iGetKanalNr() == 1; }));

    int fenster = 0;
    bool abgebrochen = false;
    // Once the window is open and the status tick has found the module in
    // 'Disable', the mode of operation is set to one solenoid.
    const auto betriebsart = [this] {
        const int top = uiTopPopup();
        if (top <= 0 || top == haupt_) return std::pair{0, 0};
        return std::pair{top, mitTitel(top, "Mode of operation")};
    };
    orva_test::whenOpen(
        [&] {
            const auto [q, c] = betriebsart();
            return c > 0 && uiControlWidget(q, c)->isEnabled() ? q : 0;
        },
        [&](int q) {
            fenster = q;
            ringAuf(q, betriebsart().second, 0);
            // Once side B of channel 2 is free, the window is left by its close box (Cancel).
            orva_test::whenOpen([&] { return iGetIntParamValue(kParAusgangB, 1, 0) == 255 ? fenster : 0; },
                                [&](int q2) {
                                    abgebrochen = true;
                                    uiPanelWidget(q2)->close();
                                });
        });
    auto* block = qobject_cast<QAbstractButton*>(uiControlWidget(iGetKanalPage(1), kp::BA));
    ASSERT_NE(block, nullptr);
    QTest::mouseClick(block, Qt::LeftButton);
    ASSERT_TRUE(menu_driver::warteBis([&] { return abgebrochen && !uiPanelExists(fenster); })) << texte();
    const std::string t = texte();
    ASSERT_EQ(cGetKomFlag(), 1) << t;
    ASSERT_NE(std::find(sim_->commandsDone().begin(), sim_->commandsDone().end(), kBefehlVerwerfen),
              sim_->commandsDone().end());
    // The program holds channel 2's output as the module holds it again.
    EXPECT_EQ(iGetIntParamValue(kParAusgangB, 1, 0), 3) << "channel 1's side-B output landed in channel 2";
    EXPECT_EQ(iGetIntParamValue(kParAusgangB, 0, 0), 1);
    EXPECT_EQ(sim_->v1(code, item, 1), std::optional<std::string>("3"));
}

// ---- the fieldbus windows ----------------------------------------------------------

constexpr int kMenuFeldbus = 39, kPunktBusParameter = 41;
constexpr int kParJ1939Adresse = 32005;
constexpr int kParHartTag = 33007, kParHartMonat = 33008, kParHartJahr = 33009;

struct BusFall {
    Family familie;
    int generation;
    int karte;
    char bus;  // 'D' J1939, 'E' HART
};

std::string busName(const testing::TestParamInfo<BusFall>& i) {
    static const char* const kFamilien[] = {"ZT4", "RLQ", "HX5", "GN6", "BZF", "QRN"};
    return std::string(i.param.bus == 'D' ? "J1939" : "HART") + kFamilien[static_cast<int>(i.param.familie)] + "Gen" +
           std::to_string(i.param.generation);
}

class FieldbusWindow : public GestartetesProgramm, public testing::WithParamInterface<BusFall> {
protected:
    // The screen of a small notebook, for the whole test.
    struct KleinerBildschirm {
        KleinerBildschirm() { uiSetScreenSizeOverride(768, 1024); }
        ~KleinerBildschirm() { uiSetScreenSizeOverride(0, 0); }
    } bildschirm_;
};

// The fields, buttons and texts of a window that lie on one another.
std::vector<std::string> uebereinander(int panel, int einControl) {
    QWidget* control = uiControlWidget(panel, einControl);
    if (!control) return {"no control"};
    std::vector<QWidget*> teile;
    for (QWidget* w : control->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->isVisible() && std::string(w->metaObject()->className()) != "QFrame") teile.push_back(w);
    const auto name = [](QWidget* w) {
        auto* l = qobject_cast<QLabel*>(w);
        return std::string(w->metaObject()->className()) + (l ? " \"" + l->text().toStdString() + "\"" : "");
    };
    std::vector<std::string> aus;
    for (std::size_t i = 0; i < teile.size(); ++i)
        for (std::size_t k = i + 1; k < teile.size(); ++k)
            if (teile[i]->geometry().intersects(teile[k]->geometry()))
                aus.push_back(name(teile[i]) + " / " + name(teile[k]));
    return aus;
}

// Fieldbus > Parameters, opened with the mouse after the program read the
// module, shows what the module holds: the J1939 node address of each channel
// as the number it is, a HART date as a date. No field has a unit text beside
// it: neither the J1939 window nor any HART value has a unit (the catalogue's
// "unit" of a node address is the address itself, and "n.a." says there is
// none). On a small screen, where the main window is scaled down, the
// window's fields stand apart, each in its row.
TEST_P(FieldbusWindow, ShowsTheValuesTheModuleHolds) {
    const BusFall b = GetParam();
    auto profil = orva_sim::makeProfile(b.familie, b.generation, b.karte);
    profil.configuration[KONFIG_POS_FELDBUS] = b.bus;
    vorStart_ = [b](SimModule& sim) {
        // A number the module holds at a parameter's place, for a bus index.
        const auto halte = [&sim, &b](int param, int index, std::uint32_t zahl) {
            const auto [g, pos] = adresse(param, b.generation);
            if (b.generation == 1) {
                sim.setV1(g, pos, index, std::to_string(zahl));
                return;
            }
            auto v = sim.v2(g, pos, index);
            ASSERT_TRUE(v.has_value()) << param;
            v->number = zahl;
            sim.setV2(g, pos, index, *v);
        };
        if (b.bus == 'D') {
            halte(kParJ1939Adresse, 0, 5);
            halte(kParJ1939Adresse, 1, 7);
        } else {
            halte(kParHartTag, 0, 24);
            halte(kParHartMonat, 0, 12);
            // The second generation keeps the year as years since 1900.
            halte(kParHartJahr, 0, b.generation == 2 ? 2019 - 1900 : 2019);
        }
    };
    ASSERT_NO_FATAL_FAILURE(starten(profil));
    if (b.bus == 'D' && cGetAnzAktKanaele() >= 2) {
        cSetJ1939Index(1);
        EXPECT_EQ(iGetIntParamValue(kParJ1939Adresse, 0, 0), 7) << "channel 2's node address";
        cSetJ1939Index(0);
    }
    std::map<int, int> gezeigt;  // parameter: the number its field shows
    std::vector<std::string> einheiten, ueberlappt;
    bool gesehen = false;
    vSetParamFensterOffenHook([&](ParamFenster& f) {
        const int p = f.panel[0].iPanel;
        const ParamFenster* fenster = &f;
        orva_test::whenOpen([p] { return p; }, [&, p, fenster](int) {
            gesehen = true;
            ueberlappt = uebereinander(p, fenster->array[0].iCtrl);
            for (int i = 0; i < fenster->n; ++i) {
                const sParArray& d = fenster->array[static_cast<std::size_t>(i)];
                int v = 0;
                if (d.iCtrl && uiGetInt(d.iPanel, d.iCtrl, &v) == UI_OK) gezeigt.emplace(d.iParamNr, v);
                if (d.iTextCtrl) {
                    std::string t;
                    uiGetText(d.iPanel, d.iTextCtrl, &t);
                    einheiten.push_back(std::to_string(d.iParamNr) + " \"" + t + "\"");
                }
            }
            auto* abbrechen = qobject_cast<QAbstractButton*>(uiControlWidget(p, fenster->panel[0].iAbbrechenBtn));
            ASSERT_NE(abbrechen, nullptr);
            QTest::mouseClick(abbrechen, Qt::LeftButton, Qt::NoModifier, abbrechen->rect().center());
        });
    });
    ASSERT_NO_FATAL_FAILURE(klicke(kMenuFeldbus, kPunktBusParameter));
    ASSERT_TRUE(menu_driver::warteBis([&] { return gesehen && uiTopPopup() == 0; })) << texte();
    vSetParamFensterOffenHook(nullptr);
    if (b.bus == 'D') {
        EXPECT_EQ(gezeigt[kParJ1939Adresse], 5);
    } else {
        EXPECT_EQ(gezeigt[kParHartTag], 24);
        EXPECT_EQ(gezeigt[kParHartMonat], 12);
        EXPECT_EQ(gezeigt[kParHartJahr], 2019);
    }
    std::string liste;
    for (const auto& e : einheiten) liste += e + " ";
    EXPECT_TRUE(einheiten.empty()) << "unit texts beside fields: " << liste;
    liste.clear();
    for (const auto& e : ueberlappt) liste += e + "; ";
    EXPECT_TRUE(ueberlappt.empty()) << "parts of the window on one another: " << liste;
    EXPECT_EQ(cGetKomFlag(), 1) << texte();
}

INSTANTIATE_TEST_SUITE_P(Modules, FieldbusWindow,
                         testing::Values(BusFall{Family::ZT4, 2, 3, 'D'}, BusFall{Family::RLQ, 1, 1, 'D'},
                                         BusFall{Family::ZT4, 2, 3, 'E'}),
                         busName);

}  // namespace
}  // namespace roads_test
