#pragma once
// The Qt widgets behind panels and controls, for window code that needs one
// directly and for window tests that drive them with Qt Test. Logic modules
// never include this.

class QWidget;

// The window of a panel (nullptr for an unknown panel).
QWidget* uiPanelWidget(int panel);
// The area of a panel that carries its controls.
QWidget* uiPanelContentWidget(int panel);
// The widget of a control (nullptr for an unknown one and for timers).
QWidget* uiControlWidget(int panel, int control);
