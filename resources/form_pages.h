#pragma once
// Panels of the form resource: ready-made tab pages that the form builder puts
// into a run-time form in place of a built page.

struct UiPanelDef;

// Panel constants.
enum : int {
    KLK_MAGA = 1,  // the solenoid characteristic curve page
};

// The curve page: a graph and, for the nine inner points, an input and an
// output field.
enum : int {
    KLK_MAGA_GRAPH = 2,
    KLK_MAGA_IN_1 = 3,    // KLK_MAGA_IN_1 + k, k = 0 .. 8
    KLK_MAGA_OUT_1 = 12,  // KLK_MAGA_OUT_1 + k
    KLK_MAGA_T_IN = 21,
    KLK_MAGA_T_OUT = 22,
};

// The definition of a panel of this resource, null for an unknown number.
const UiPanelDef* pGetPanelFormatDef(int panel);
