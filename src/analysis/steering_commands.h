#pragma once
// The steering controller's two command windows for one wheel, opened from
// the wheel menu of its main window: the valve window drives the wheel's
// solenoids directly, the set-point window gives the wheel (or every wheel) a
// command value. Both work only in maintenance mode and after the service
// password; their OK ("Current angle = straight") makes the module take the
// wheel's current angle as straight and store its set, and only Close leaves.

#include <array>

#include "analysis/setpoint_drive.h"
#include "analysis/solenoid_drive.h"

inline constexpr int kQRNWartungsModus = 3;       // the steering mode in which the windows work
inline constexpr int kQRNGeradeParam = 10800;     // takes the wheel whose angle becomes straight

// (parent panel, wheel index, steering mode): open and run the window.
void vInitQRNVentilDirekt(int panel, int wheel, int mode);
void vInitQRNORVASollwert(int panel, int wheel, int mode);

// Layout (mode 0) and redraws of the wheel's column.
void vWriteQRNVentilDirekt(int panel, int mode, int language, std::array<sVentilKanal, kBefKanaele>& records,
                           int wheel);
// Mode 0 sets the wheel's controls and texts; other modes do nothing.
void vWriteQRNORVASollwert(int panel, int mode, int language, std::array<sSollwertKanal, kBefKanaele>& records,
                           int wheel);

// The set-point window's controls in the order of its record: DEKO, TEXT,
// none, none, DEKO_1, TEXT_1, WERT_1, WERT_1_EH, none, none, WERT_2,
// WERT_2_EH, DEKO_2, TEXT_2, WERT_4, WERT_4_EH, TASTE_UP, TASTE_DOWN,
// ALL_TASTE, SINGLE_TASTE.
inline constexpr std::array<int, 20> kQRNSollCtrl = {16, 19, 0, 0, 15, 17, 2, 20, 0, 0, 3, 18, 9, 10, 4, 14, 5, 6, 12, 11};

// Tests: the open windows' panels (0 while closed), and forgetting the
// accepted passwords (a new run of the program).
int iGetQRNVentilPanel();
int iGetQRNSollPanel();
void vQRNPasswoerterVergessen();
