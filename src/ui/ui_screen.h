#pragma once
// The screen and the windows on it: its size and work area, content scaling
// of a panel, and fitting a window to the screen.

#include "ui/ui.h"

// The part of the screen windows may take (without the desktop's panels):
// top, left, height, width in screen pixels.
int uiGetScreenWorkArea(int* top, int* left, int* height, int* width);
// Tests and the screenshots: the screen the layer fits windows to (height,
// width; 0, 0 goes back to the real screen).
void uiSetScreenSizeOverride(int height, int width);

// Content scaling: a panel drawn at zoom z shows every control, text and
// child panel z times its size. Every geometry of the layer's functions stays
// in the panel's own (design) pixels whatever the zoom, clicks and text widths
// included; only the window on the screen is smaller. A child panel takes the
// zoom of its parent.
int uiSetPanelZoom(int panel, double zoom);
double uiGetPanelZoom(int panel);              // 1.0 for an unknown panel

// Fits a window to the screen's work area: scales its contents down (never
// below minZoom) and, when that is not enough, cuts it with scroll bars; then
// moves it so that it lies wholly on the screen, its title bar first. The
// layer does this itself whenever a window is displayed or installed as
// pop-up (with kUiMinZoom). Returns the scroll bars switched on (0 none,
// 1 horizontal, 2 vertical, 3 both) or an error code.
inline constexpr double kUiMinZoom = 0.7;
int uiFitPanelToScreen(int panel, double minZoom);

// Where a panel lies inside one of the panels around it (its parent, the
// parent's parent ...), in that panel's pixels.
int uiGetPanelPlaceIn(int panel, int outer, int* top, int* left, int* height, int* width);
