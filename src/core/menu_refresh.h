#pragma once
// The one way the floors below the menus ask for them to be brought up to
// date: the menus (the program's top floor) register how at start. Without a
// handler a request does nothing.
//
// Modes: 0 refresh the dimming, toolbar and status line; 1 rebuild the bar.

#include <functional>

void vSetMenuRefreshHandler(std::function<void(int mode)> handler);
void vCallMenuRefresh(int mode);
