// Commands > Valve operation on the started program, a solenoid driven, and
// then the module dies: once the program has gone off-line the window shows
// at once that no channel is under the program's control any more (operating
// mode "Local", control mode "Disabled", the output released and dimmed, the
// mode rings no longer operable), and OK, Cancel, the Escape key and the
// close box each close it.
#include <QApplication>
#include <QTest>
#include <QTimer>

#include <memory>
#include <string>

#include "analysis/command_window_frame.h"
#include "analysis/solenoid_drive.h"
#include "comm/qvlv2_error_window.h"
#include "common/line_timeouts.h"
#include "program_fixture.h"
#include "resources/command_panels.h"
#include "resources/qvlv2_error_panels.h"

namespace program_test {
namespace {

using menu_driver::warteBis;
using orva_sim::Family;
using roads_test::texte;

enum class Weg { Ok, Abbrechen, Escape, Schliessfeld };

class CommandWindowLinkLost : public ProgrammStart {
protected:
    void lauf(Weg weg);
};

// What the window shows of channel 1 once the program is off-line; empty
// when it shows the off-line state.
std::string offLineFehler(int p) {
    const auto& k = rVentilKanaele()[0];
    std::string f;
    int op = -1, bz = -1, start = -1;
    uiGetInt(p, k.ctrl[VK_OPERATION], &op);
    uiGetInt(p, k.ctrl[VK_BETRIEB], &bz);
    uiGetInt(p, k.ctrl[VK_START1], &start);
    if (op != BEF_LOKAL) f += " operating mode " + std::to_string(op) + " (not Local);";
    if (bz != BEF_DISABLED) f += " control mode " + std::to_string(bz) + " (not Disabled);";
    if (uiGetBackColor(p, k.ctrl[VK_BETRIEB]) != 0xFF0000) f += " control mode not red;";
    if (start != 0) f += " the solenoid's Operation still on;";
    for (int c : {VK_STROM1, VK_START1, VK_TASTE1})
        if (!uiGetDimmed(p, k.ctrl[static_cast<std::size_t>(c)])) f += " output control " + std::to_string(c) + " operable;";
    for (int c : {VK_OPERATION, VK_BETRIEB})
        if (!uiControlWidget(p, k.ctrl[static_cast<std::size_t>(c)])->testAttribute(Qt::WA_TransparentForMouseEvents))
            f += " mode ring " + std::to_string(c) + " operable;";
    return f;
}

void verlassen(int p, Weg weg) {
    QWidget* w = uiPanelWidget(p);
    QApplication::setActiveWindow(w);
    switch (weg) {
        case Weg::Ok:
        case Weg::Abbrechen: {
            QWidget* b = uiControlWidget(p, weg == Weg::Ok ? P_VENTBET_OK_TASTE : P_VENTBET_ABBR_TASTE);
            QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, b->rect().center());
            break;
        }
        case Weg::Escape: QTest::keyClick(w, Qt::Key_Escape); break;
        case Weg::Schliessfeld: w->close(); break;
    }
}

void CommandWindowLinkLost::lauf(Weg weg) {
    modul();
    ASSERT_NO_FATAL_FAILURE(starte());
    ASSERT_EQ(cGetKomFlag(), 1);
    const auto fenster = [] { return rBefehlsZustand().panel; };
    const auto waehleRing = [](int control, int value) {
        const int p = rBefehlsZustand().panel;
        uiSetInt(p, control, value);
        orva_test::press(p, control);
    };
    // The error window of the lost link is cancelled whenever it shows.
    QTimer abbrechen;
    QObject::connect(&abbrechen, &QTimer::timeout, [] {
        if (const int p = iGetQVLV2ErrorPanel(); p > 0 && orva_test::takesEvents(p))
            orva_test::press(p, QVLV2_ERR_ABBR_TASTE);
    });
    std::unique_ptr<orva_test::KurzeLeitungsZeiten> kurz;
    bool offen = false, geprueft = false;
    std::string befund;
    // Remote, Active, the solenoid's Operation on; then the slide moves as
    // the module dies.
    orva_test::whenOpen(fenster, [&](int) {
        offen = true;
        waehleRing(pBefehlsFenster()->opRing[0], BEF_REMOTE);
        orva_test::whenOpen(fenster, [&](int) {
            waehleRing(pBefehlsFenster()->bzRing[0], BEF_AKTIV);
            orva_test::whenOpen(fenster, [&](int p) {
                QWidget* start = uiControlWidget(p, rVentilKanaele()[0].ctrl[VK_START1]);
                QTest::mouseClick(start, Qt::LeftButton, Qt::NoModifier, start->rect().center());
                orva_test::whenOpen(fenster, [&](int p) {
                    kurz = std::make_unique<orva_test::KurzeLeitungsZeiten>();
                    abbrechen.start(5);
                    // No repeat; every box after it confirmed.
                    vMeldungScript({MELDUNG_PRESS_2, MELDUNG_PRESS_1, MELDUNG_PRESS_1, MELDUNG_PRESS_1});
                    const int schieber = rVentilKanaele()[0].ctrl[VK_STROM1];
                    uiSetInt(p, schieber, 60);
                    orva_test::press(p, schieber);
                    sim_->dropLink();
                    orva_test::whenOpen(fenster, [&](int p) {
                        abbrechen.stop();
                        geprueft = true;
                        befund = offLineFehler(p);
                        vMeldungScriptClear();
                        vMeldungScript({MELDUNG_PRESS_1, MELDUNG_PRESS_1});
                        verlassen(p, weg);
                    }, [] { return cGetKomFlag() == 0 && iGetQVLV2ErrorPanel() <= 0; });
                }, [] { return rVentilKanaele()[0].operationA == 1; });
            }, [this] {
                return pBefehlsFenster()->regelart[0] == BEF_AKTIV && (orva_sim::statusWord(*sim_, 0) & 0x66) == 0x46;
            });
        }, [] { return pBefehlsFenster() && pBefehlsFenster()->betriebsart[0] == BEF_REMOTE; });
    });
    ASSERT_NO_FATAL_FAILURE(waehle(kMenuBefehle, kPunktVentil));
    ASSERT_TRUE(warteBis([&] { return offen && rBefehlsZustand().panel <= 0; })) << texte();
    vMeldungScriptClear();
    ASSERT_TRUE(geprueft) << "the program did not go off-line while the window was open: " << texte();
    EXPECT_EQ(befund, "") << "after the link was lost the window showed:" << befund;
    EXPECT_EQ(cGetKomFlag(), 0);
    EXPECT_LE(uiTopPopup(), 0);
}

TEST_P(CommandWindowLinkLost, OkClosesTheWindow) { lauf(Weg::Ok); }
TEST_P(CommandWindowLinkLost, CancelClosesTheWindow) { lauf(Weg::Abbrechen); }
TEST_P(CommandWindowLinkLost, TheEscapeKeyClosesTheWindow) { lauf(Weg::Escape); }
TEST_P(CommandWindowLinkLost, TheCloseBoxClosesTheWindow) { lauf(Weg::Schliessfeld); }

// A first-generation module: the slide's write fails, the user gives up the
// repetition and the program goes off-line with the window open.
INSTANTIATE_TEST_SUITE_P(Module, CommandWindowLinkLost, testing::Values(Modul{Family::HX5, 1, 1}),
                         roads_test::modulName);

}  // namespace
}  // namespace program_test
