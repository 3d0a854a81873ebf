#pragma once
// The steering controller's main window: the vehicle seen from above, one row
// per axle with both wheels turned by their measured angle, the wheels' set
// and actual angles, pressures and lamps, the steering mode, the position of
// the front, and the buttons into the steering controller's setting windows.
// It is built only while the program's steering-controller flag is set.

#include <array>
#include <functional>
#include <string>
#include <utility>

#include "ui/ui.h"

// Builds and shows the window (again at its place when it exists).
void vShowMainQRNPanel();
// Wheel names and unit texts of every axle.
void vRefreshMainQRNPanel();
// Writes the window's own texts (title, buttons) in the user's language
// again, after a language change; nothing when the window is not open.
void vQRNTexteSprache();
// The on-line (1) or off-line look.
void vShowOnLineDatenMainQRNPanel(int online);
// Shows the values that changed since the last refresh (all on the first);
// -1 when the window does not exist.
int iRefreshDatenMainQRNPanel();
void vDeleteMainQRNPanel();
// The window's handle, 0 when none.
int iQRNPanelHandle();

// Turns both wheel drawings by `angle` (radians) about their pivots;
// vSetWheelsStraight draws every wheel straight.
void vRotatePolygon(double angle);
void vSetWheelsStraight();

// Callbacks: a wheel's name or drawing (wheel index), the two items of the
// wheel menu, Close (ends the program) and Help.
int iActivateAxle_cb(const UiEvent& ev, int wheel);
void vActivateSingleAxle_cb(int wheel);
void vActivateDirectCommand_cb(int wheel);
int vQRNClose_cb(const UiEvent& ev);
int vQRNHelp_cb(const UiEvent& ev);

// The direct-enable setting: 1 while the program drives the controller's
// digital inputs instead of the vehicle.
int iQRNGetDigEinDirektFreigabe();
void vQRNSetDigEinDirektFreigabe(int v);

// What the window calls in the floors above it, registered by the program at
// start: select a wheel's channel in the main window, the block callbacks of
// its buttons (with the clicked control), the program's exit, and the
// steering controller's two command windows (parent panel, wheel, steering mode).
struct QRNPanelDienste {
    std::function<void(int wheel)> kanalWaehlen;
    std::function<void(int control)> blockFenster;
    std::function<void()> beenden;
    std::function<void(int panel, int wheel, int mode)> ventilDirekt;
    std::function<void(int panel, int wheel, int mode)> sollwertDirekt;
};
void vSetQRNPanelDienste(QRNPanelDienste dienste);

// ------------------------------------------------------------------ rules
// A wheel drawing: nine points (x, y) on its canvas, the last one the first.
using QRNRadZeichnung = std::array<std::pair<int, int>, 9>;
// The left (links) or right wheel's drawing turned by `angle` radians.
QRNRadZeichnung sQRNRadGedreht(bool links, double angle);
// The text of a steering mode (0 .. 3; other values "No modus selected").
std::string sQRNLenkModusText(int mode);

// ------------------------------------------------------------------ tests
// The control of slot `slot` (0 .. 25) of axle `axle`'s row, 0 when none.
int iQRNZeilenCtrl(int axle, int slot);
// The drawing last shown for a wheel.
QRNRadZeichnung sQRNRadGezeigt(int wheel);
// The blink state of the direct-operation button and the picture it shows.
int iQRNBlinkZustand();
std::string sQRNBedienungBild();
// The picture the front shows ("" while none).
std::string sQRNFrontBild();
