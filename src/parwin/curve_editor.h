#pragma once
// The solenoid characteristic curve editor: the ready-made page KLK_MAGA with
// a graph of the curve and the input and output fields of its nine inner
// points. The curve runs from (0, 0) through the nine points to (100, 100).
// A point is edited by typing into its fields or by dragging it on the graph;
// the solenoid driver window fills the points, sets the page and takes the
// released point from iGetKennlinieGeaendert.
//
// Dragging: a press on the graph stops the timer callbacks (the status tick);
// the first move picks the point within one unit of the cursor, further moves
// put it at the cursor (input rounded to its field's step and kept within its
// field's limits, output never below 0), the release marks it changed. Every
// stop of the timer callbacks is matched by exactly one resume: at the release,
// or in vKurveDragBeenden when the window closes first.

#include <array>
#include <span>

#include "ui/ui.h"

inline constexpr int kKennlinienPunkte = 9;

// The inner points (inputs and outputs in per cent), in point order.
std::array<double, kKennlinienPunkte>& adKennlinieX();
std::array<double, kKennlinienPunkte>& adKennlinieY();

// The page that shows the curve, and the plot now drawn on its graph.
void vSetKennlinienPanel(int panel);
int iGetKennlinienPanel();
void vSetKennlinienPlot(int plot);
int iGetKennlinienPlot();

// Drag state: 0 idle, 1 pressed, 2 dragging point iGetDragPunkt.
enum : int { KLK_DRAG_AUS = 0, KLK_DRAG_GEDRUECKT = 1, KLK_DRAG_PUNKT = 2 };
int iGetDragStatus();
int iGetDragPunkt();
// 1 once a dragged point was released; the driver window moves it on to 2
// and 0 while it sends the point's input and output.
int iGetKennlinieGeaendert();
void vSetKennlinieGeaendert(int v);

// Field callback of the 18 point fields and the four end fields.
int iGraphUpdate(const UiEvent& ev);
// Graph callback: press, move and release of the cursor.
int iCursorEvent(const UiEvent& ev);
// One step of a drag at the cursor's position.
void vPlotUpdate();
// Draws the eleven points as one red line with point markers in place of the
// last plot; returns the new plot's handle (also kept as the editor's plot).
int iKurveZeichnen(int panel, int graph);
// Makes a loaded KLK_MAGA page the editor's page: binds the field and graph
// callbacks, enables the graph's cursor and scales its axes to per cent; no
// plot is drawn yet.
void vKennlinienSeiteVerbinden(int panel);
// Ends a drag still running (the window closes): colours back, timer
// callbacks resumed if the drag had stopped them.
void vKurveDragBeenden();

// Logic of the drag, without a window.
// The first point i (0 .. 8) whose input and output, rounded to whole numbers,
// lie within one unit of the cursor's (x, y) rounded likewise; -1 when none.
int iKurvenPunktBeiCursor(double x, double y, std::span<const double> eingang, std::span<const double> ausgang);
// The input a point dragged to x takes: rounded to the step, kept within
// min .. max.
double dDragEingang(double x, double schritt, double min, double max);
// The output a point dragged to y takes: 0 when negative, rounded to the step.
double dDragAusgang(double y, double schritt);
// The index 0 .. 17 of a point field (inputs 0 .. 8, outputs 9 .. 17), -1 for
// any other control.
int iKennlinienFeld(int control);
