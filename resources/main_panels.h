#pragma once
// The main window's panels: one main panel per layout (amplifier, controller,
// LPH) carrying the channel tabs, and the channel page drawn on each of the
// eight tabs. A control has the same constant on every layout that has it; a
// layout without the control simply lacks it (operations on it do nothing).

#include <span>

#include "ui/ui.h"

// Layouts of the main panel.
enum : int {
    LAYOUT_VERSTAERKER = 0,
    LAYOUT_REGLER = 1,
    LAYOUT_LPH = 2,
    ANZ_LAYOUTS = 3,
};

// Controls of the main panel itself.
enum : int {
    MAIN_BACKGROUND = 1,
    MAIN_TIMER_ENABLE = 2,
    MAIN_TASTE_HIDDEN_0 = 3,
    MAIN_TIMER = 4,
    MAIN_TAB_KANAL = 5,
};

// Size of the main panel's client area and of the tab control in it.
inline constexpr int kMainPanelHeight = 800;
inline constexpr int kMainPanelWidth = 1425;
inline constexpr int kTabTop = 6;
inline constexpr int kTabHeight = 760;

// Controls of a channel page.
namespace kp {
enum : int {
    // function blocks
    KF = 10, SK, FS, HS, RF, SG, BA, VT1, VT2, AA, FF, ERR, FUNKT, IK, RP, HB, MR,
    // input and output names
    EIN1_KF = 40, EING_SK, EING_SK_2, EIN1_SK, EIN1_FS, EIN2_FS, EIN3_FS, EIN1_PS, EIN2_PS, EIN3_PS,
    EIN1_RF, EIN1_STELL2, EIN1_BA, EIN1_VT1, EIN1_VT2, AUS_VT1, AUS_VT2, AUS_AA, EING_IK, EING_IK_2,
    EIN1_IK, EIN1_HB, EIN2_HB, EIN3_HB, EIN4_HB, INFO_STELL2, EING_IK_1, EIN1_LPH,
    // error codes
    ERR_SK = 80, ERR_VT1_KS, ERR_VT1_KB, ERR_VT2_KS, ERR_VT2_KB, ERR_IK,
    // window and threshold outputs
    AUS1_FF = 90, AUS2_FF, AUS3_FF, AUS4_FF, AUS5_FF,
    // enable pictures
    AKTIV_KF = 100, AKTIV_FS, AKTIV_RF, AKTIV_SK_1, AKTIV_SK_2, AKTIV_STELL_1, AKTIV_STELL_2, AKTIV_MT1,
    AKTIV_MT2, AKTIV_AA, AKTIV_HS, AKTIV_HB, AKTIV_RP, AKTIV_IK_1, AKTIV_IK_2,
    // captions
    SOLLWERT = 120, SOLLWERT_2, ISTWERT, ISTWERT_1, ISTWERT_2, MAGNET1, MAGNET2, FEHLER, FUNKTION, ANAAUS,
    TEXT_KF, TEXT_SK, TEXT_FS, TEXT_RF, TEXT_BA, TEXT_VT1, TEXT_VT2, TEXT_IK, TEXT_HB, TEXT_HB_VOR,
    TEXT_HB_RUECK, TEXT_HB_EIL, TEXT1_STELL2, TEXT3_STELL2, AUSWAHL_AA, AUS_FUNKT, AUS_ERR, TXT_INTSIG,
    AKT_KANAL, ORVA_NAME, TXT_ANZ29, TXT_ANZ30, TEXT_PS_1, TEXT_PS_2, TEXT_PS_3, TEXT1_LPH, SOLL_POS,
    IST_NEG,
    TXT_AUS1_FE = 170, TXT_AUS2_FE, TXT_AUS3_FE, TXT_AUS4_FE, TXT_AUS1_FU, TXT_AUS2_FU, TXT_AUS3_FU,
    TXT_AUS4_FU,
    TXT_INTSIG_1 = 180,  // .. TXT_INTSIG_8 = 187
    ANZ_INTSIG_1 = 190,  // .. ANZ_INTSIG_8 = 197
    ANZ_AUS1_FE = 200, ANZ_AUS2_FE, ANZ_AUS3_FE, ANZ_AUS4_FE, ANZ_AUS1_FU, ANZ_AUS2_FU, ANZ_AUS3_FU,
    ANZ_AUS4_FU,
    ERR_RAHMEN = 210,
    // lines (L...) and arrows and junctions (P...) the refresh moves, shows or hides
    L1 = 300, P1, L1_2, P1_2, P2_SK, L2_1_SK, L2_2_SK, L_ERR_SK, P_ERR_SK,
    L1_EIN1_FS, L2_EIN1_FS, P1_EIN1_FS, L1_EIN2_FS, L2_EIN2_FS, P2_EIN2_FS, L1_EIN3_FS, L2_EIN3_FS,
    P3_EIN3_FS, L1_EIN1_PS, L1_EIN2_PS, L1_EIN3_PS, L2_EIN1_PS, L2_EIN2_PS, L2_EIN3_PS, P1_EIN1_PS,
    P1_EIN2_PS, P1_EIN3_PS, L1_AA, P1_AA, L2_AA, P2_AA, P1_STELL2, P2_STELL2, L1_STELL2, L2_STELL2,
    L3_STELL2, L4_STELL2, L5_STELL2, P3_STELL2, L4, L4_1, L4_2, L4_3, P4, P4_1, L1_EIN1_BA, L2_EIN1_BA,
    P2_EIN1_VT1_2, L_FF_4a, L_FF_4b, L_FF_5a, L_FF_5b, P_FF_4, P_FF_5, L1_IW, P1_IW, L1_4, P1_4,
    L_ERR_IK, P_ERR_IK, P2_IK, L2_1_IK, L2_2_IK, L1_HS, P_HS, P_HB, L1_HB, P_HB_1, P_HB_2, P_HB_3,
    P_HB_4, L1_HB_1, L2_HB_1, L_HB_2, L_HB_3, L_HB_4, P1_INTSIG, L1_INTSIG, L2_INTSIG, L3_INTSIG,
    L4_INTSIG, L1_EIN1_KF, DECORATION_50, DECORATION_88, PICTURE_52, L5_4, P5_4, L1_EIN1_VT2,
    L2_EIN1_VT2, P2_EIN1_VT2, L1_ERR_VT2_KS, P1_ERR_VT2_KS, L7_1, P7_1, L7_2, P7_2, L1_ERR_VT2_KB,
    P1_ERR_VT2_KB, L4_FF, L_AUS_ERR, L_AUS_FUNKT, L2_HS, L3_HS, L3_EIN_PS, L4_EIN_PS,
    // drawing that never changes starts here
    DRAWING_FIRST = 600,
};
// Live values (numeric) and their off-line partners, and the status lamps.
constexpr int ANZ(int n) { return 1000 + n; }
constexpr int oANZ(int n) { return 1100 + n; }
constexpr int ZUST(int n) { return 1200 + n; }
inline constexpr int ANZ1_2 = 1090, ANZ13_1 = 1091, ANZ13_2 = 1092, ANZ14_1 = 1093, ANZ14_2 = 1094;
inline constexpr int oANZ1_2 = 1190, oANZ13_1 = 1191, oANZ13_2 = 1192, oANZ14_1 = 1193, oANZ14_2 = 1194;
// The off-line partner of a live value control.
constexpr int offlinePartner(int anz) { return anz + 100; }
}  // namespace kp

// The main panel of a layout (LAYOUT_*).
const UiPanelDef& mainPanelDef(int layout);
// The page of one channel (0..7) of a layout; the LPH page of channel 1 carries
// the motor controller and its inputs.
const UiPanelDef& channelPageDef(int layout, int channel);
// The picture files (below the program folder) of a page's arrows, junctions
// and symbols, set when the page is loaded.
struct PagePicture {
    int control;
    const char* file;
};
std::span<const PagePicture> channelPagePictures(int layout, int channel);
// Size of a channel page.
inline constexpr int kPageHeight = 730;
inline constexpr int kPageWidth = 1415;
// The room of the controller mode's name (AKT_KANAL) at the top right of a
// page, up to its edge: a longer name breaks into a second line.
inline constexpr int kAktKanalBreite = 170;
