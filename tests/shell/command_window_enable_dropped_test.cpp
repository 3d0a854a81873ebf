// Commands > Valve operation on the started program: a channel taken under
// the program's control, a solenoid driven, and then the module drops the
// enable on its own and reports the channel "remote, not active". From its
// next status read on the window shows the control mode "Disabled" on red,
// and the channel's slide, "Operation" toggle and key can no longer be used:
// also at the first moment the window takes the user's input after the
// module's answer, before it asked the other channels. The latched current
// stays latched until the window is left. Both protocol generations show it
// alike.
#include <QApplication>
#include <QTest>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "analysis/command_window_frame.h"
#include "analysis/solenoid_drive.h"
#include "common/user_steps.h"
#include "program_fixture.h"
#include "resources/command_panels.h"
#include "sim/sim_participant.h"

namespace program_test {
namespace {

using menu_driver::warteBis;
using orva_sim::Family;
using roads_test::texte;

constexpr std::uint16_t kFernNichtAktiv = 0x40;  // status byte 1: remote by this program, channel not active
constexpr std::uint16_t kFernAktiv = 0x46;       // remote by this program and active
constexpr std::uint16_t kZustandsBits = 0x66;
constexpr int kStatusGruppe = 4, kStatusPosition = 200, kEinzelLesen = 0x10;

class CommandWindowEnableDropped : public ProgrammStart {};

int fenster() { return rBefehlsZustand().panel; }
int ctrl(int i) { return rVentilKanaele()[0].ctrl[static_cast<std::size_t>(i)]; }

void klicke(int control) {
    QWidget* w = uiControlWidget(fenster(), control);
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
}
// A mode ring set to a value by the user.
void ring(int control, int value) {
    uiSetInt(fenster(), control, value);
    orva_test::press(fenster(), control);
}

// What channel 1 of the window shows against the module's disabled channel;
// empty when it shows it as the module reports it.
std::string befund() {
    const int p = fenster();
    if (p <= 0) return " (the window is closed)";
    std::string f;
    int bz = -1;
    uiGetInt(p, ctrl(VK_BETRIEB), &bz);
    if (bz != BEF_DISABLED) f += " control mode " + std::to_string(bz) + " (not Disabled);";
    if (uiGetBackColor(p, ctrl(VK_BETRIEB)) != 0xFF0000) f += " control mode not red;";
    for (int c : {VK_STROM1, VK_START1, VK_TASTE1})
        if (!uiGetDimmed(p, ctrl(c))) f += " output control " + std::to_string(c) + " operable;";
    return f;
}

TEST_P(CommandWindowEnableDropped, TheControlModeShowsDisabledAndTheOutputIsDimmed) {
    orva_sim::SimModule& sim = modul();
    ASSERT_NO_FATAL_FAILURE(starte());
    ASSERT_EQ(cGetKomFlag(), 1) << texte();
    sim.setStatusFollowsControl(true);
    const bool zweite = GetParam().generation == 2;
    // Second generation: what the window shows the first time it takes the
    // user's input after the module answered a status read of the channel
    // that followed the drop (the look is queued from the module's side as
    // the request comes in, and runs once the program takes events again).
    auto gefallen = std::make_shared<std::atomic<bool>>(false);
    auto ersterBlick = std::make_shared<std::string>();
    auto geschaut = std::make_shared<std::atomic<bool>>(false);
    if (zweite)
        sim.setV2RequestHook([gefallen, ersterBlick, geschaut](int gruppe, int pnu, int art, int instanz) {
            if (!*gefallen || gruppe != kStatusGruppe || pnu != kStatusPosition || art != kEinzelLesen || instanz != 0 ||
                geschaut->exchange(true))
                return;
            QMetaObject::invokeMethod(
                qApp, [ersterBlick] { *ersterBlick = befund(); }, Qt::QueuedConnection);
        });
    std::string danach = "(not looked at)";
    const auto bereit = [] { return fenster() > 0 && orva_test::takesEvents(fenster()); };
    orva_test::Schritte schritte(
        {
            {[] { ring(pBefehlsFenster()->opRing[0], BEF_REMOTE); },
             [] { return pBefehlsFenster()->betriebsart[0] == BEF_REMOTE; }},
            {[] { ring(pBefehlsFenster()->bzRing[0], BEF_AKTIV); },
             [&sim] {
                 return (orva_sim::statusWord(sim, 0) & kZustandsBits) == kFernAktiv && !uiGetDimmed(fenster(), ctrl(VK_START1));
             }},
            {[] {
                 uiSetInt(fenster(), ctrl(VK_STROM1), 40);
                 klicke(ctrl(VK_START1));
             },
             [] { return rVentilKanaele()[0].operationA == 1; }},
            // The module lets the channel go on its own.
            {[&sim, gefallen] {
                 sim.setStatusFollowsControl(false);
                 const std::uint16_t w = orva_sim::statusWord(sim, 0);
                 orva_sim::setStatusWord(sim, 0, static_cast<std::uint16_t>((w & ~kZustandsBits) | kFernNichtAktiv));
                 *gefallen = true;
             },
             [zweite, geschaut] { return (!zweite || *geschaut) && befund().empty(); }},
            {[&danach] {
                 danach = befund();
                 klicke(P_VENTBET_OK_TASTE);
             },
             [] { return fenster() <= 0; }},
        },
        bereit);
    ASSERT_NO_FATAL_FAILURE(waehle(kMenuBefehle, kPunktVentil));
    const bool zu = warteBis([&] { return schritte.alle() && fenster() <= 0; });
    schritte.anhalten();
    sim.setV2RequestHook(nullptr);
    if (fenster() > 0) {
        danach = befund();
        klicke(P_VENTBET_OK_TASTE);
        warteBis([] { return fenster() <= 0; });
    }
    sim.setStatusFollowsControl(true);
    EXPECT_TRUE(zu) << "steps done: " << schritte.getan() << "; the window showed:" << danach << " " << texte();
    EXPECT_EQ(danach, "") << "after the poll";
    if (zweite) {
        EXPECT_TRUE(*geschaut) << "no status read of the channel after the drop";
        EXPECT_EQ(*ersterBlick, "") << "when the window first took input after the module's answer";
    }
}

INSTANTIATE_TEST_SUITE_P(Module, CommandWindowEnableDropped,
                         testing::Values(Modul{Family::HX5, 1, 1}, Modul{Family::ZT4, 2, 1}), roads_test::modulName);

}  // namespace
}  // namespace program_test
