#include "app/panel_callbacks.h"

#include "app/block_windows.h"
#include "app/menu_commands.h"
#include "app/menus.h"
#include "core/device_state.h"
#include "mainwin/control_value_tip.h"
#include "resources/main_panels.h"
#include "ui/help.h"
#include "ui/message_box.h"

namespace {

constexpr int kMenuDiagnose = 49;
constexpr int kMenuUpdates = 68;
constexpr int kInfoSchliessen = 2;

struct Indikator {
    int control;
    int tipp;
};

// The names of the assigned inputs, outputs and errors and their tips.
constexpr Indikator kIndikatoren[] = {
    {kp::EING_SK, 12},     {kp::EING_SK_2, 12},   {kp::EIN1_SK, 51},     {kp::EIN1_IK, 51},
    {kp::EING_IK, 13},     {kp::EING_IK_2, 13},   {kp::EING_IK_1, 13},   {kp::EIN1_KF, 14},
    {kp::EIN1_LPH, 14},    {kp::EIN1_FS, 15},     {kp::EIN1_PS, 15},     {kp::EIN2_FS, 16},
    {kp::EIN2_PS, 16},     {kp::EIN3_FS, 17},     {kp::EIN3_PS, 17},     {kp::EIN1_RF, 18},
    {kp::EIN1_HB, 42},     {kp::EIN2_HB, 43},     {kp::EIN3_HB, 44},     {kp::EIN4_HB, 45},
    {kp::EIN1_STELL2, 50}, {kp::EIN1_BA, 19},     {kp::TXT_ANZ29, 19},   {kp::TXT_ANZ30, 19},
    {kp::EIN1_VT1, 20},    {kp::EIN1_VT2, 21},    {kp::AUS_VT1, 22},     {kp::AUS_VT2, 23},
    {kp::AUS_AA, 47},      {kp::ERR_SK, 26},      {kp::ERR_VT1_KS, 27},  {kp::ERR_VT1_KB, 28},
    {kp::ERR_VT2_KS, 29},  {kp::ERR_VT2_KB, 30},  {kp::ERR_IK, 31},      {kp::AUS1_FF, 33},
    {kp::AUS2_FF, 34},     {kp::AUS3_FF, 35},     {kp::AUS4_FF, 52},     {kp::AUS5_FF, 53},
};

}  // namespace

int iIndikatorTipp(int control) {
    for (const auto& i : kIndikatoren)
        if (i.control == control) return i.tipp;
    return -1;
}

int iKanalSeite_cb(const UiEvent& ev, int /*channel*/) {
    if (bIstFunktionsBlock(ev.control)) {
        if (ev.kind == UI_EVENT_MOUSE_MOVE) vShowControlTip(ev.panel, ev.control, iBlockTipp(ev.control), nullptr);
        else if (ev.kind == UI_EVENT_COMMIT) {
            if (BlockFenster fenster = pGetBlockFenster(ev.control)) vFensterMuster(fenster);
        }
        return 1;
    }
    if (ev.kind != UI_EVENT_MOUSE_MOVE) return 0;
    if (ev.control == kp::INFO_STELL2) {
        vShowStellgroesseInfo(ev.panel, ev.control);
        return 1;
    }
    const int tipp = iIndikatorTipp(ev.control);
    if (tipp < 0) return 0;
    vShowControlTip(ev.panel, ev.control, tipp, nullptr);
    return 1;
}

int iActivateUpdate_cb(const UiEvent& ev) {
    if (ev.kind == UI_EVENT_LEFT_CLICK) vRunMenuBefehl(kMenuUpdates);
    return 0;
}

int iActivateDiagnose_cb(const UiEvent& ev) {
    if (ev.kind == UI_EVENT_LEFT_CLICK) vRunMenuBefehl(kMenuDiagnose);
    return 0;
}

int iCloseInfo_cb(const UiEvent& ev) {
    if (ev.kind == UI_EVENT_LEFT_CLICK || ev.kind == UI_EVENT_RIGHT_CLICK || ev.kind == UI_EVENT_KEY ||
        ev.kind == UI_EVENT_CLOSE)
        vShowORVAInfo(kInfoSchliessen, "", "", "");
    return 0;
}

int iKeyPress_cb(const UiEvent&) { return 0; }
