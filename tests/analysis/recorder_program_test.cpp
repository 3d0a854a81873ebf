// The signal recorder in the program as it starts: the program's own
// registrations, the start road that reads the module, the main window with
// its menu bar and status tick; the recorder opened from Analysis > Signal
// recording with the mouse. Every family and generation of the simulated
// module records the input command value the main panel shows.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QTest>

#include <array>
#include <cmath>
#include <filesystem>
#include <set>
#include <fstream>
#include <iomanip>
#include <locale>
#include <sstream>

#include "analysis/recorder_signals.h"
#include "analysis/recorder_state.h"
#include "analysis/recorder_window.h"
#include "app/command_line.h"
#include "app/file_services_wiring.h"
#include "app/lower_floor_hooks.h"
#include "app/menu_commands.h"
#include "app/online_switch.h"
#include "app/program_hooks.h"
#include "app/shell.h"
#include "app/start_roads.h"
#include "app/startup_read.h"
#include "app/status_tick.h"
#include "catalogue/factors.h"
#include "catalogue/limits.h"
#include "catalogue/selection.h"
#include "catalogue/state_params.h"
#include "catalogue/transfer_groups.h"
#include "comm/qvlv2_error_window.h"
#include "core/format.h"
#include "common/window_helpers.h"
#include "recorder_waits.h"
#include "mainwin/live_values_display.h"
#include "mainwin/main_panel.h"
#include "mainwin/port_selection.h"
#include "mainwin/transfer_choice.h"
#include "resources/recorder_panels.h"
#include "resources/selection_panels.h"
#include "roads/roads_fixture.h"
#include "shell/menu_driver.h"
#include "shell/window_texts.h"
#include "ui/status_bar.h"
#include "ui/ui_qt.h"

namespace roads_test {
namespace {

using orva_test::whenOpen;

constexpr int kMenuKommunikation = 17, kPunktOnOffLine = 20, kMenuAnalyse = 42, kPunktSignalaufzeichnung = 45;
// The recorder's minimum sample time, memory depth and channel count.
constexpr int kAufzGroessen[] = {11543, 11544, 11545};
constexpr int kEingangSollwert = 10006;

using rec_test::auswahlPanel;
using rec_test::aufzPanel;
using rec_test::lies;
using rec_test::ruhig;

std::vector<std::string> zeilenVon(const std::string& text) {
    std::vector<std::string> z;
    std::size_t a = 0;
    while (a < text.size()) {
        const std::size_t e = text.find("\r\n", a);
        z.push_back(text.substr(a, e == std::string::npos ? std::string::npos : e - a));
        if (e == std::string::npos) break;
        a = e + 2;
    }
    return z;
}

std::string name(const testing::TestParamInfo<Modul>& i) {
    return modulName(i) + "Card" + std::to_string(i.param.cardType);
}

class RecorderProgram : public Strassen {
protected:
    // The program as `main` starts it with the module attached: its
    // registrations, the start road, the main window with menu bar, status
    // line and status tick.
    void programmStarten() {
        vConnectLowerFloors();
        vQVLV2FehlerFensterAnmelden();
        vRegisterGeraeteAuswahl();
        vParamDateiDiensteAnmelden();
        vProgrammStrassenAnmelden();
        StartDienste d;
        d.orvaInit = [](int mode, int batch) { vORVAInit(mode, batch, 0); };
        d.changeOnOffLine = [](int mode, int batch) { return iChangeOnOffLine(mode, static_cast<char>(batch)); };
        const Kommandozeile k = kParseKommandozeile({});
        vUebernehmeKommandozeile(k);
        const StartErgebnis e = eStartWege(k, d);
        ASSERT_FALSE(e.beenden) << texte();
        haupt_ = iHauptfensterOeffnen();
        ASSERT_GT(haupt_, 0);
        uiDisplayPanel(haupt_);
        iGetKartenStatus_cb(UiEvent{haupt_, 0, kStatusVonCode, 0, 0});
        vSetTimerFlag(1);
        uiResumeTimerCallbacks();
    }
    void TearDown() override {
        vSetTimerFlag(0);
        menu_driver::hauptfensterAbbauen();
        Strassen::TearDown();
    }

    // Clicks an item of a menu of the menu bar with the mouse.
    static void menuKlick(int menu, int punkt) {
        QMenu* m = menu_driver::menuOeffnen(menu);
        ASSERT_NE(m, nullptr);
        QAction* a = menu_driver::aktion(m->actions(), punkt);
        ASSERT_NE(a, nullptr);
        ASSERT_TRUE(a->isEnabled());
        QTest::mouseClick(m, Qt::LeftButton, Qt::NoModifier, m->actionGeometry(a).center());
    }

    // The recorder's sizes as the program holds them and as the module does.
    static std::vector<int> programmGroessen() {
        std::vector<int> g;
        for (int nr : kAufzGroessen) g.push_back(iGetIntParamValue(nr, 0, 0));
        return g;
    }
    std::vector<int> modulGroessen() const {
        std::vector<int> g;
        for (int i = 0; i < 3; ++i) {
            if (GetParam().generation == 2) {
                const auto w = sim_->v2(100, 220 + i, 0);
                g.push_back(w ? static_cast<int>(w->number) : -1);
            } else {
                g.push_back(std::atoi(sim_->v1(177, 54 + i, 0).value_or("-1").c_str()));
            }
        }
        return g;
    }

    // Opens Analysis > Signal recording with the mouse; `im` acts in the
    // window once it takes events and must close it.
    void recorderOeffnen(std::function<void(int)> im) {
        auto offen = std::make_shared<bool>(false);
        whenOpen(aufzPanel, [im, offen](int q) {
            *offen = true;
            im(q);
        }, ruhig);
        ASSERT_NO_FATAL_FAILURE(menuKlick(kMenuAnalyse, kPunktSignalaufzeichnung));
        ASSERT_TRUE(menu_driver::warteBis([offen] { return *offen && iGetSigAufzPanel() == 0 && ruhig(); }));
    }

    // The module's input command value of channel 0 becomes a number of the
    // module's units that is `ziel` volts or milliamperes, as near as its
    // field holds.
    void sollwertSetzen(double ziel) {
        double f = 1.0;
        const int gemerkt = iGetKanalNr();
        cSetKanalNr(0);
        cGetParamFaktor(&f, kEingangSollwert);
        cSetKanalNr(gemerkt);
        ASSERT_GT(f, 0.0);
        const auto zahl = [f, ziel](long grenze) {
            const long n = std::clamp(std::lround(std::abs(ziel) / f), 1L, grenze);
            return ziel < 0 ? -n : n;
        };
        int gruppe = 0;
        if (cGetQVLV2Flag() == 1) {
            const int pos = iGetParamGruppeMC(&gruppe, kEingangSollwert);
            const auto alt = sim_->v2(gruppe, pos, 0);
            ASSERT_TRUE(alt.has_value());
            orva_sim::WireValue w = *alt;
            const bool breit = w.kind == orva_sim::WireValue::Kind::U32;
            // A negative number as the field holds it: two's complement.
            w.number = static_cast<std::uint32_t>(zahl(breit ? 2000000000L : 30000L));
            if (!breit) w.number &= 0xFFFFu;
            sim_->setV2(gruppe, pos, 0, w);
        } else {
            const int item = iGetParamGruppePC(&gruppe, kEingangSollwert);
            ASSERT_EQ(gruppe, 224);
            sim_->setLiveV1(item, 0, std::to_string(zahl(30000L)));
        }
    }

    // The input command value of channel 0 as the main panel shows it.
    std::string hauptfensterWert() {
        const int page = iGetKanalPage(0);
        const int ctl = iGetDataControl(kEingangSollwert, 0, 0);
        std::string s;
        if (page > 0 && ctl > 0) uiGetText(page, ctl, &s);
        return s;
    }

    // Records with the module's input command value standing at `ziel` and
    // compares the cursor, auto-scale and export with the main panel.
    void aufnehmenWieHauptfenster(double ziel);

    orva_test::WindowWatchdog watchdog_;
    orva_test::TempDir dir_;
    int haupt_ = 0;
};

// The module's live values stand still, so that the value the main panel
// shows is the value every sample must hold.
void RecorderProgram::aufnehmenWieHauptfenster(double ziel) {
    modul();
    sim_->setLiveValuesMoving(false);
    ASSERT_NO_FATAL_FAILURE(programmStarten());
    ASSERT_EQ(cGetKomFlag(), 1) << texte();
    // The status tick shows the value the module now has.
    const std::string vorher = hauptfensterWert();
    ASSERT_NO_FATAL_FAILURE(sollwertSetzen(ziel));
    ASSERT_TRUE(menu_driver::warteBis([this, vorher] {
        const std::string t = hauptfensterWert();
        return !t.empty() && t != vorher;
    }));
    const std::string gezeigt = hauptfensterWert();
    const double v = std::stod(gezeigt);
    ASSERT_NE(v, 0.0) << "a value of 0 would prove nothing";
    // Half a unit of the last decimal the main panel shows.
    const std::size_t punkt = gezeigt.find('.');
    const int stellen = punkt == std::string::npos ? 0 : static_cast<int>(gezeigt.size() - punkt - 1);
    const double toleranz = 0.5 * std::pow(10.0, -stellen) + 1e-9;
    const std::string datei = dir_.file("aufnahme.txt");
    uiScriptFileSelection({datei});
    bool startGedimmt = true;
    std::string cursor;
    double offsetVorher = 0.0, offsetNachher = 0.0, skalierung = 0.0;
    std::vector<double> spur;
    std::vector<std::string> wertAchse;
    recorderOeffnen([&](int q) {
        startGedimmt = uiGetDimmed(q, SIGAUFZ_START_TASTE);
        skalierung = dAufzSkalierung(0);
        QTest::mouseClick(uiControlWidget(q, SIGAUFZ_START_TASTE), Qt::LeftButton);
        whenOpen(aufzPanel, [&](int r) {
            if (rec_test::fehlschlagMelden(r, texte())) return;
            uiGetText(r, SIGAUFZ_VAL_KAN0, &cursor);
            uiStripGetVisible(r, SIGAUFZ_STRIPCHART, 0, &spur);
            uiStripGetYLabels(r, SIGAUFZ_STRIPCHART, &wertAchse);
            offsetVorher = dAufzOffset(0);
            QTest::mouseClick(uiControlWidget(r, SIGAUFZ_AUTOSKAL_TASTE), Qt::LeftButton);
            whenOpen(aufzPanel, [&](int s) {
                offsetNachher = dAufzOffset(0);
                rec_test::exportierenUndSchliessen(s);
            }, ruhig);
        }, rec_test::aufnahmeVorbei);
    });
    EXPECT_FALSE(startGedimmt);
    EXPECT_EQ(cGetKomFlag(), 1) << texte();
    EXPECT_EQ(rSigAufz().iStatus, AUFZ_STATUS_VOLL) << texte();
    // A new module records at the factory's scale per division, and the
    // trace lies on the chart (its edges are 1 and -1), clear of the middle line.
    double werkSkalierung = 0.0;
    cGetParamDefVal(&werkSkalierung, kAufzParSkalierung, 0);
    EXPECT_NEAR(skalierung, werkSkalierung, 1e-9);
    ASSERT_FALSE(spur.empty());
    double naechste = 1e300, weiteste = 0.0;
    for (double y : spur) {
        naechste = std::min(naechste, std::abs(y));
        weiteste = std::max(weiteste, std::abs(y));
    }
    EXPECT_LE(weiteste, 1.0) << "a trace off the chart";
    EXPECT_GT(naechste, 0.02) << "a trace flat on the middle line";
    // The value axis counts the divisions the scale per division refers to.
    EXPECT_THAT(wertAchse, testing::ElementsAre("-3", "-2", "-1", "0", "1", "2", "3"));
    // The cursor stands on the first sample.
    ASSERT_FALSE(cursor.empty());
    EXPECT_NEAR(std::stod(cursor), v, toleranz + 0.005) << cursor;
    // Auto-scale centres the flat trace on its value (the offset takes steps of 0.1).
    EXPECT_NEAR(offsetNachher, offsetVorher - v, toleranz + 0.05);
    const auto z = zeilenVon(lies(datei));
    ASSERT_EQ(z.size(), 6u + static_cast<std::size_t>(iAufzSpeicherTiefe())) << texte();
    for (std::size_t i = 6; i < z.size(); ++i) {
        const std::string& zeile = z[i];
        const std::size_t a = zeile.find('\t');
        ASSERT_NE(a, std::string::npos) << zeile;
        ASSERT_NEAR(std::stod(zeile.substr(a + 1)), v, toleranz) << "sample " << i - 6 << ": " << zeile;
    }
}

TEST_P(RecorderProgram, RecordsAndExportsTheValueTheMainPanelShows) { aufnehmenWieHauptfenster(4.321); }

// A command value below zero is recorded with its sign, whatever the width
// of the field the main panel reads it from.
TEST_P(RecorderProgram, RecordsAndExportsANegativeValueTheMainPanelShows) { aufnehmenWieHauptfenster(-4.321); }

// The start-up read takes the recorder's sizes from the module; off-line, then
// Communication > Activate On Line with a send, the road reads them back one
// by one: they arrive as the start took them, and the recorder records at the
// module's sample time on every channel it has.
TEST_P(RecorderProgram, AfterASendTheRecorderHasTheModulesSizes) {
    SimModule& sim = modul();
    // A module whose recorder is not a new one's: less memory, fewer channels.
    orva_sim::RecorderSettings rs;
    rs.memoryDepth = 120;
    rs.channels = 3;
    sim.setRecorder(rs);
    ASSERT_NO_FATAL_FAILURE(programmStarten());
    ASSERT_EQ(cGetKomFlag(), 1) << texte();
    const std::vector<int> gelesen = programmGroessen();
    ASSERT_EQ(modulGroessen()[1], 120);
    EXPECT_EQ(gelesen, modulGroessen());

    vMeldungScript({MELDUNG_PRESS_1});  // the link will be broken off: OK
    ASSERT_NO_FATAL_FAILURE(menuKlick(kMenuKommunikation, kPunktOnOffLine));
    ASSERT_TRUE(menu_driver::warteBis([] { return cGetKomFlag() == 0 && ruhig(); }));
    texte();

    Bediener bediener;
    // Some modules are asked which parameters go out: all of them.
    QTimer alleSenden;
    QObject::connect(&alleSenden, &QTimer::timeout, [] {
        const int q = iGetParamSendPanel();
        if (q > 0 && uiTopPopup() == q && ruhig())
            QTest::mouseClick(uiControlWidget(q, PARAM_SEND_OK_TASTE), Qt::LeftButton);
    });
    alleSenden.start(5);
    wennOffen(iGetSendOrReadPanel,
              [](int p) { QTest::mouseClick(uiControlWidget(p, P_ON_OFF_UP), Qt::LeftButton); });
    // The confirmation, the solenoid warning and the notes after it: OK.
    vMeldungScript(std::vector<int>(6, MELDUNG_PRESS_1));
    ASSERT_NO_FATAL_FAILURE(menuKlick(kMenuKommunikation, kPunktOnOffLine));
    ASSERT_TRUE(menu_driver::warteBis([] { return cGetKomFlag() == 1 && iGetSendOrReadPanel() == 0 && ruhig(); }));
    alleSenden.stop();
    vMeldungScriptClear();
    const std::string t = texte();
    ASSERT_THAT(t, testing::HasSubstr("reprogram"));
    EXPECT_EQ(programmGroessen(), gelesen) << t;
    EXPECT_EQ(programmGroessen(), modulGroessen());

    bool startGedimmt = true;
    std::vector<std::string> gedimmt;
    double T = 0.0;
    recorderOeffnen([&](int q) {
        T = dAufzSampleZeit();
        startGedimmt = uiGetDimmed(q, SIGAUFZ_START_TASTE);
        rec_test::gedimmtInZuordnung(q, gedimmt);
    });
    EXPECT_EQ(iAufzAnzKanaele(), 3);
    EXPECT_EQ(iAufzSpeicherTiefe(), 120);
    EXPECT_GE(T, 0.001 * gelesen[0]);
    EXPECT_FALSE(startGedimmt);
    EXPECT_TRUE(gedimmt.empty()) << testing::PrintToString(gedimmt);
}

// ---- the signal assignment dialog, the labels and the export, as a user works them ----

// The signal assignment dialog while it takes events.
int zuordPanel() {
    const int z = iGetSigZuordPanel();
    return z > 0 && uiTopPopup() == z ? z : 0;
}

// The assignment dialog when it is open over the recorder window, else the
// recorder window: whichever takes events.
int zuordOderAufz() {
    const int z = zuordPanel();
    return z != 0 ? z : aufzPanel();
}

// Types a number into a field of a window with the keys, as a user does, and
// leaves it unconfirmed (no Return).
void tippen(int panel, int ctrl, const std::string& text) {
    orva_test::typeNumber(panel, ctrl, text, false);
}

// A click with the mouse; behind it a mark in the queue that no window acts
// on: once the queue is empty again, every event of the click has been
// handled, wherever an entry's settling took them meanwhile.
void klicken(int panel, int ctrl) {
    QTest::mouseClick(uiControlWidget(panel, ctrl), Qt::LeftButton);
    uiPostUserEvent(UiEvent{0, 0, UI_EVENT_KEY, 0, 0});
}

// What a number field shows.
std::string feldText(int panel, int ctrl) {
    auto* feld = qobject_cast<QAbstractSpinBox*>(uiControlWidget(panel, ctrl));
    return feld ? feld->text().toStdString() : std::string("?");
}

// A number as a user types it into a field: with the decimals the field shows.
std::string alsEingabe(int panel, int ctrl, double v) {
    auto* feld = qobject_cast<QDoubleSpinBox*>(uiControlWidget(panel, ctrl));
    return sFormatFixed(v, feld ? feld->decimals() : 3);
}

// The file dialog the program shows, while it is open.
QFileDialog* dateiDialog() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<QFileDialog*>(w); d && d->isVisible()) return d;
    return nullptr;
}

// The module's recorder time base: one step of the sample time.
double zeitBasis() { return 0.001 * iAufzMinSampleZeit(); }

class RecorderProgramDialog : public RecorderProgram {};

// In the signal assignment dialog a number typed into a field is taken when
// the user clicks elsewhere, and that click acts at once: OK closes the
// dialog with the number, Cancel closes it without, a channel's box ticks.
// In both protocol generations.
TEST_P(RecorderProgramDialog, AClickThatLeavesANumberFieldActsAtOnce) {
    modul();
    ASSERT_NO_FATAL_FAILURE(programmStarten());
    ASSERT_EQ(cGetKomFlag(), 1) << texte();
    struct Fall {
        std::string name;
        int feld;
        double zahl;
        std::function<bool()> genommen;  // the entry is taken (before the click acts)
        int ziel;
        bool schliesst;
    };
    const double T = dAufzSampleZeit();
    const std::vector<Fall> faelle = {
        {"a scale, then OK", iSigZuordSkalier(0), 2.5, [] { return dAufzSkalierung(0) == 2.5; }, SIGZUORD_OK_TASTE,
         true},
        {"the sample time, then Cancel", SIGZUORD_SAMPTIME, T + 2 * zeitBasis(), [T] { return dAufzSampleZeit() != T; },
         SIGZUORD_ABBR_TASTE, true},
        {"an offset, then channel 2's box", iSigZuordOffset(0), 1.5, [] { return dAufzOffset(0) == 1.5; },
         iSigZuordKan(1), false},
        {"the recording time, then OK", SIGZUORD_AUFZTIME, 2 * iAufzSpeicherTiefe() * T,
         [T] { return dAufzSampleZeit() != T; }, SIGZUORD_OK_TASTE, true},
    };
    std::vector<std::string> fehler;
    double skalNachOk = 0.0, zeitNachAbbruch = 0.0, zeitNachOk = 0.0;
    int kanal2 = -1;
    // Each case opens the dialog, types, clicks and looks; then the next.
    auto schritt = std::make_shared<std::function<void(std::size_t)>>();
    recorderOeffnen([&](int q) {
        *schritt = [&, q](std::size_t i) {
            if (i == faelle.size()) {
                QTest::mouseClick(uiControlWidget(q, SIGAUFZ_SCHL_TASTE), Qt::LeftButton);
                return;
            }
            whenOpen(zuordPanel, [&, i, schritt](int z) {
                const Fall& g = faelle[i];
                tippen(z, g.feld, alsEingabe(z, g.feld, g.zahl));
                klicken(z, g.ziel);
                whenOpen(zuordOderAufz, [&, i, schritt](int) {
                    const Fall& h = faelle[i];
                    const bool offen = zuordPanel() != 0;
                    if (offen == h.schliesst)
                        fehler.push_back(h.name + (offen ? ": the dialog stayed open" : ": the dialog closed"));
                    if (i == 0) skalNachOk = dAufzSkalierung(0);
                    if (i == 1) zeitNachAbbruch = dAufzSampleZeit();
                    if (i == 2) kanal2 = rSigAufz().aiKanalAktiv[1];
                    if (i == 3) zeitNachOk = dAufzSampleZeit();
                    // A dialog still open is left with Cancel.
                    if (offen) klicken(zuordPanel(), SIGZUORD_ABBR_TASTE);
                    whenOpen(aufzPanel, [schritt, i](int) { (*schritt)(i + 1); }, [] { return ruhig() && zuordPanel() == 0; });
                }, [&, i] { return ruhig() && (zuordPanel() == 0 || faelle[i].genommen()); });
            }, ruhig);
            QTest::mouseClick(uiControlWidget(q, SIGAUFZ_SIGZUORD), Qt::LeftButton);
        };
        (*schritt)(0);
    });
    *schritt = nullptr;
    EXPECT_TRUE(fehler.empty()) << testing::PrintToString(fehler);
    EXPECT_EQ(skalNachOk, 2.5);
    EXPECT_NEAR(zeitNachAbbruch, T, 1e-12) << "Cancel puts the sample time back";
    EXPECT_EQ(kanal2, 0) << "the click ticked channel 2's box off";
    EXPECT_NEAR(zeitNachOk, 2 * T, 1e-9);
}

// The sample time shows the module's sample time with the decimals of its
// time base (4 ms is 0.004 s, not 0.00), and a typed time goes to the
// nearest step of that base.
TEST_P(RecorderProgramDialog, TheSampleTimeShowsAndTakesTheModulesTimeBase) {
    modul();
    ASSERT_NO_FATAL_FAILURE(programmStarten());
    ASSERT_EQ(cGetKomFlag(), 1) << texte();
    const double basis = zeitBasis();
    ASSERT_GT(basis, 0.0);
    const double T = dAufzSampleZeit();
    std::string samp, aufz;
    double genommen = 0.0;
    bool offen = false;
    recorderOeffnen([&](int q) {
        whenOpen(zuordPanel, [&](int z) {
            samp = feldText(z, SIGZUORD_SAMPTIME);
            aufz = feldText(z, SIGZUORD_AUFZTIME);
            // Three quarters of a step more lie nearer one step more.
            tippen(z, SIGZUORD_SAMPTIME, alsEingabe(z, SIGZUORD_SAMPTIME, T + 0.75 * basis));
            klicken(z, SIGZUORD_OK_TASTE);
            whenOpen(zuordOderAufz, [&](int) {
                genommen = dAufzSampleZeit();
                offen = zuordPanel() != 0;
                if (offen) klicken(zuordPanel(), SIGZUORD_ABBR_TASTE);
                whenOpen(aufzPanel, [](int r) { QTest::mouseClick(uiControlWidget(r, SIGAUFZ_SCHL_TASTE), Qt::LeftButton); },
                         [] { return ruhig() && zuordPanel() == 0; });
            }, [T] { return ruhig() && (zuordPanel() == 0 || dAufzSampleZeit() != T); });
        }, ruhig);
        QTest::mouseClick(uiControlWidget(q, SIGAUFZ_SIGZUORD), Qt::LeftButton);
    });
    EXPECT_EQ(samp, sFormatFixed(T, 3));
    ASSERT_FALSE(aufz.empty());
    EXPECT_NEAR(std::stod(aufz), T * iAufzSpeicherTiefe(), 1e-9) << aufz;
    EXPECT_FALSE(offen) << "OK did not act";
    EXPECT_NEAR(genommen, T + basis, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Module, RecorderProgramDialog,
                         testing::Values(Modul{Family::ZT4, 2, 3}, Modul{Family::RLQ, 1, 1}), name);

class RecorderProgramBus : public RecorderProgram {};

// What one division is worth as the window shows it beside a channel's box
// and as its hidden description (which the export reads) ends.
struct SkalaSicht {
    std::string text;
    std::string beschreibung;
    double skalierung = 0.0;
    bool ganz = false;  // the text lies whole inside its control and the window
};

SkalaSicht skalaSehen(int panel, int k) {
    SkalaSicht s;
    uiGetText(panel, iSigAufzSkalKan(k), &s.text);
    uiGetText(panel, iSigAufzTextKan(k), &s.beschreibung);
    s.skalierung = dAufzSkalierung(k);
    QWidget* fenster = uiPanelWidget(panel);
    const auto* l = qobject_cast<const QLabel*>(uiControlWidget(panel, iSigAufzSkalKan(k)));
    if (fenster && l) {
        const QRect buchstaben = window_texts::buchstaben(l, fenster);
        s.ganz = window_texts::imFenster(l, fenster).contains(buchstaben) && fenster->rect().contains(buchstaben);
    }
    return s;
}

// Chooses the signal of a channel's ring in the assignment dialog with the keys.
void signalWaehlen(int zuord, int kanal, int signal) {
    auto* ring = qobject_cast<QComboBox*>(uiControlWidget(zuord, iSigZuordSignal(kanal)));
    ASSERT_NE(ring, nullptr);
    const int ziel = ring->findData(signal);
    ASSERT_GE(ziel, 0);
    QApplication::setActiveWindow(uiPanelWidget(zuord));
    ring->setFocus();
    while (ring->currentIndex() != ziel)
        QTest::keyClick(ring, ring->currentIndex() < ziel ? Qt::Key_Down : Qt::Key_Up);
}

// The scale with six decimals and '.', the unit without brackets when the
// signal has one: "[0.500000 mm/Div]", "[0.500000/Div]".
void skalaPruefen(const SkalaSicht& s, const std::string& einheit) {
    std::ostringstream zahl;
    zahl.imbue(std::locale::classic());
    zahl << std::fixed << std::setprecision(6) << s.skalierung;
    EXPECT_EQ(s.text, "[" + zahl.str() + (einheit.empty() ? "" : " " + einheit) + "/Div]");
    EXPECT_THAT(s.beschreibung, testing::EndsWith(s.text));
    EXPECT_TRUE(s.ganz) << s.text << " is cut";
}

// The signal list names every signal it offers, the digital inputs, digital
// outputs and internal signals among them, in the language of the program.
TEST_P(RecorderProgramBus, TheSignalListNamesEverySignalInEachLanguage) {
    modul();
    ASSERT_NO_FATAL_FAILURE(programmStarten());
    ASSERT_EQ(cGetKomFlag(), 1) << texte();
    const std::array<std::array<const char*, 3>, 3> namen = {{
        {"Digitaleingang", "Digitalausgang", "Internes Signal"},
        {"Digital input", "Digital output", "Internal signal"},
        {"Entrée digitale", "Sortie digitale", "Signal interne"},
    }};
    // German, French, then English again: chosen through File > Settings.
    for (int sprache : {0, 2, 1}) {
        SCOPED_TRACE(sprache);
        ASSERT_NO_FATAL_FAILURE(menu_driver::spracheWechseln(sprache));
        std::vector<std::string> liste;
        recorderOeffnen([&](int q) {
            whenOpen(zuordPanel, [&](int z) {
                const int ring = iSigZuordSignal(0);
                for (int i = 0; i < uiGetItemCount(z, ring); ++i) {
                    std::string t;
                    uiGetItemLabel(z, ring, i, &t);
                    liste.push_back(t);
                }
                klicken(z, SIGZUORD_ABBR_TASTE);
                whenOpen(aufzPanel, [](int r) { QTest::mouseClick(uiControlWidget(r, SIGAUFZ_SCHL_TASTE), Qt::LeftButton); },
                         [] { return ruhig() && zuordPanel() == 0; });
            }, ruhig);
            QTest::mouseClick(uiControlWidget(q, SIGAUFZ_SIGZUORD), Qt::LeftButton);
        });
        EXPECT_THAT(liste, testing::Not(testing::Contains(testing::Truly([](const std::string& t) {
                        return t.find_first_not_of(' ') == std::string::npos;
                    }))));
        for (const char* n : namen[static_cast<std::size_t>(sprache)]) EXPECT_THAT(liste, testing::Contains(std::string(n)));
    }
}

// A signal without unit, a command value from the fieldbus as a digital
// input, is labelled as counted, "[0/1]"; and beside each
// channel's box stands what a division is worth, with six decimals, a
// solenoid current's in its unit, once the signal is chosen and after an
// auto-scale too; the hidden description the export reads ends in the same.
TEST_P(RecorderProgramBus, AValueWithoutUnitCountsAndEveryChannelShowsItsScalePerDivision) {
    modul();
    ASSERT_NO_FATAL_FAILURE(programmStarten());
    ASSERT_EQ(cGetKomFlag(), 1) << texte();
    std::string wertVorher, wert0, wert1, wert2;
    bool skala0Sichtbar = false;
    std::array<SkalaSicht, 3> gewaehlt, autoskaliert;
    const std::string datei = dir_.file("aufnahme.txt");
    uiScriptFileSelection({datei});
    recorderOeffnen([&](int q) {
        wertVorher = uiGetCaption(q, SIGAUFZ_VAL_KAN0);
        whenOpen(zuordPanel, [&](int z) {
            // Channel 2 records digital input 1 (the list's signal 21),
            // channel 3 the actual current of solenoid driver 1 (17): each
            // signal chosen with the keys.
            ASSERT_NO_FATAL_FAILURE(signalWaehlen(z, 1, 21));
            ASSERT_NO_FATAL_FAILURE(signalWaehlen(z, 2, 17));
            klicken(z, SIGZUORD_OK_TASTE);
            whenOpen(aufzPanel, [&](int r) {
                for (int k = 0; k < 3; ++k) gewaehlt[static_cast<std::size_t>(k)] = skalaSehen(r, k);
                QTest::mouseClick(uiControlWidget(r, SIGAUFZ_START_TASTE), Qt::LeftButton);
                whenOpen(aufzPanel, [&](int s) {
                    if (rec_test::fehlschlagMelden(s, texte())) return;
                    QTest::mouseClick(uiControlWidget(s, SIGAUFZ_AUTOSKAL_TASTE), Qt::LeftButton);
                    whenOpen(aufzPanel, [&](int u) {
                        wert0 = uiGetCaption(u, SIGAUFZ_VAL_KAN0);
                        wert1 = uiGetCaption(u, iSigAufzValKan(1));
                        wert2 = uiGetCaption(u, iSigAufzValKan(2));
                        for (int k = 0; k < 3; ++k) autoskaliert[static_cast<std::size_t>(k)] = skalaSehen(u, k);
                        skala0Sichtbar = uiGetVisible(u, iSigAufzSkalKan(0));
                        rec_test::exportierenUndSchliessen(u);
                    }, ruhig);
                }, rec_test::aufnahmeVorbei);
            }, [] { return ruhig() && zuordPanel() == 0; });
        }, ruhig);
        QTest::mouseClick(uiControlWidget(q, SIGAUFZ_SIGZUORD), Qt::LeftButton);
    });
    EXPECT_EQ(wertVorher, "Inp ComVal (1) [0/1]");
    EXPECT_EQ(wert0, "Inp ComVal (1) [0/1]");
    EXPECT_EQ(wert1, "DigInp (1) [0/1]");
    EXPECT_EQ(wert2, "FbkVal SolCur 1 (1) [mA]");
    EXPECT_TRUE(skala0Sichtbar);
    // What the auto-scale chooses depends on the samples (a signal that
    // stood still keeps its scale, and a range of about twice a division
    // rounds up to the factory's 10): the texts follow whatever it chose.
    const char* einheiten[] = {"", "", "mA"};
    for (const auto* sicht : {&gewaehlt, &autoskaliert}) {
        SCOPED_TRACE(sicht == &gewaehlt ? "signals chosen" : "after Auto-scale");
        for (std::size_t k = 0; k < 3; ++k) {
            SCOPED_TRACE(k);
            skalaPruefen((*sicht)[k], einheiten[k]);
        }
    }
    const auto z = zeilenVon(lies(datei));
    ASSERT_GT(z.size(), 6u) << texte();
    EXPECT_EQ(z[5].substr(0, z[5].find('\t', z[5].find('\t') + 1)), "Time [s]\tInp ComVal (1) [0/1]");
    EXPECT_NE(z[5].find("\tDigInp (1) [0/1]"), std::string::npos) << z[5];
}

// The export's file dialog opens in the program's data folder, then where the
// user last saved one; a signal recorded in two channels shows the same
// number in both columns of every sample, its value moving meanwhile.
TEST_P(RecorderProgramBus, TheExportStartsWhereTheUserSavedAndTwoChannelsOfOneSignalAgree) {
    modul();
    ASSERT_NO_FATAL_FAILURE(programmStarten());
    ASSERT_EQ(cGetKomFlag(), 1) << texte();
    const std::string datei = dir_.file("aufnahme.txt");
    std::vector<std::string> ordner;
    // The number format with OK, then the file dialog: where it opens; a name
    // typed and Save clicked (or Cancel).
    const auto exportieren = [&ordner](int r, const std::string& pfad) {
        whenOpen(auswahlPanel, [](int a) { QTest::mouseClick(uiControlWidget(a, AUSWAHL_OK), Qt::LeftButton); });
        wennOffen([] { return dateiDialog() ? 1 : 0; }, [&ordner, pfad](int) {
            QFileDialog* d = dateiDialog();
            ordner.push_back(d->directory().absolutePath().toStdString());
            EXPECT_TRUE(QTest::qWaitForWindowExposed(d, orva_test::kHangMs));
            auto* name = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            auto* knoepfe = d->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
            ASSERT_NE(name, nullptr);
            ASSERT_NE(knoepfe, nullptr);
            if (pfad.empty()) {
                QTest::mouseClick(knoepfe->button(QDialogButtonBox::Cancel), Qt::LeftButton);
                return;
            }
            QTest::keyClicks(name, QString::fromStdString(pfad));
            // The list of names the dialog offers while typing goes away first.
            if (QCompleter* c = name->completer(); c && c->popup()->isVisible()) QTest::keyClick(c->popup(), Qt::Key_Escape);
            QTest::mouseClick(knoepfe->button(QDialogButtonBox::Save), Qt::LeftButton);
        });
        QTest::mouseClick(uiControlWidget(r, SIGAUFZ_EXPORT_TASTE), Qt::LeftButton);
    };
    const auto exportVorbei = [] { return ruhig() && auswahlPanel() == 0 && dateiDialog() == nullptr; };
    recorderOeffnen([&](int q) {
        QTest::mouseClick(uiControlWidget(q, SIGAUFZ_START_TASTE), Qt::LeftButton);
        whenOpen(aufzPanel, [&](int r) {
            if (rec_test::fehlschlagMelden(r, texte())) return;
            exportieren(r, datei);
            whenOpen(aufzPanel, [&](int s) {
                exportieren(s, "");
                whenOpen(aufzPanel, [](int u) { QTest::mouseClick(uiControlWidget(u, SIGAUFZ_SCHL_TASTE), Qt::LeftButton); },
                         exportVorbei);
            }, exportVorbei);
        }, rec_test::aufnahmeVorbei);
    });
    const std::string daten = std::filesystem::canonical(uiGetAppDataFolder()).string();
    EXPECT_THAT(ordner, testing::ElementsAre(daten, std::filesystem::canonical(dir_.path()).string()));
    const auto z = zeilenVon(lies(datei));
    ASSERT_GT(z.size(), 7u) << texte();
    // The first two channels record the same signal.
    std::vector<std::string> titel;
    for (std::size_t a = 0, e = 0; e != std::string::npos; a = e + 1) {
        e = z[5].find('\t', a);
        titel.push_back(z[5].substr(a, e == std::string::npos ? std::string::npos : e - a));
    }
    ASSERT_GE(titel.size(), 3u) << z[5];
    ASSERT_EQ(titel[1], titel[2]);
    std::set<std::string> werte;
    std::vector<std::string> ungleich;
    for (std::size_t i = 6; i < z.size(); ++i) {
        const std::size_t a = z[i].find('\t');
        const std::size_t b = z[i].find('\t', a + 1);
        const std::size_t c = z[i].find('\t', b + 1);
        ASSERT_NE(b, std::string::npos) << z[i];
        if (z[i].substr(a + 1, b - a - 1) != z[i].substr(b + 1, c == std::string::npos ? c : c - b - 1))
            ungleich.push_back(z[i]);
        werte.insert(z[i].substr(a + 1, b - a - 1));
    }
    EXPECT_TRUE(ungleich.empty()) << ungleich.size() << " samples differ, the first: " << ungleich.front();
    EXPECT_GT(werte.size(), 1u) << "the value stood still, which would prove nothing";
}

INSTANTIATE_TEST_SUITE_P(Module, RecorderProgramBus, testing::Values(Modul{Family::ZT4, 2, 3, 'C'}), name);

using RecorderProgramV1 = RecorderProgram;

// A first-generation module that does not take the data command of a running
// recording: the recorder says that it does not work and that the program is
// off-line, and the status line says the same at once, the window still open.
TEST_P(RecorderProgramV1, AModuleThatRefusesItsDataModeLeavesTheProgramOffLineAsTheStatusLineSays) {
    SimModule& sim = modul();
    orva_sim::RecorderSettings rs;
    rs.memoryDepth = std::atoi(sim.v1(177, 55, 0).value_or("0").c_str());
    rs.channels = std::atoi(sim.v1(177, 56, 0).value_or("0").c_str());
    rs.fault = orva_sim::RecorderFault::NoDataMode;
    sim.setRecorder(rs);
    ASSERT_NO_FATAL_FAILURE(programmStarten());
    ASSERT_EQ(cGetKomFlag(), 1) << texte();
    const auto statusText = [] {
        std::string t;
        uiGetText(iGetStatuszeilePanel(0), iGetStatuszeileControl(0, 2), &t);
        return t;
    };
    ASSERT_NE(statusText().find("ON-Line"), std::string::npos);
    std::string waehrend;
    int lauf = AUFZ_LAUF_RUHE;
    recorderOeffnen([&](int q) {
        QTest::mouseClick(uiControlWidget(q, SIGAUFZ_START_TASTE), Qt::LeftButton);
        whenOpen(aufzPanel, [&](int r) {
            waehrend = statusText();
            lauf = iGetSigAufzLauf();
            QTest::mouseClick(uiControlWidget(r, SIGAUFZ_SCHL_TASTE), Qt::LeftButton);
        }, rec_test::aufnahmeVorbei);
    });
    const std::string t = texte();
    EXPECT_THAT(t, testing::HasSubstr("was broken off"));
    EXPECT_THAT(t, testing::HasSubstr("The Signal graph recording doesn't work"));
    EXPECT_EQ(cGetKomFlag(), 0);
    EXPECT_EQ(lauf, AUFZ_LAUF_GESPERRT);
    EXPECT_NE(waehrend.find("OFF-Line"), std::string::npos) << waehrend;
    EXPECT_NE(statusText().find("OFF-Line"), std::string::npos) << statusText();
    EXPECT_EQ(qvlGetConnection(), 0);
}

INSTANTIATE_TEST_SUITE_P(Module, RecorderProgramV1, testing::Values(Modul{Family::RLQ, 1, 1}, Modul{Family::HX5, 1, 1}),
                         name);

// Every family in every generation the program takes it in.
std::vector<Modul> alle() {
    return {{Family::ZT4, 2, 3}, {Family::RLQ, 1, 1}, {Family::RLQ, 2, 1}, {Family::HX5, 1, 1},
            {Family::HX5, 2, 1}, {Family::GN6, 2, 1}, {Family::BZF, 2, 1}};
}

INSTANTIATE_TEST_SUITE_P(Module, RecorderProgram, testing::ValuesIn(alle()), name);

}  // namespace
}  // namespace roads_test
