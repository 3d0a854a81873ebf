#pragma once
// Panels of the form resource: ready-made tab pages that the form builder puts
// into a run-time form in place of a built page.

#include <array>

struct UiPanelDef;

// Panel constants.
enum : int {
    KLK_MAGA = 1,  // the solenoid characteristic curve page
};

// The curve page: a graph and eleven rows of points. The nine inner points
// have an input and an output field; the two end points (0, 0) and
// (100, 100) are fixed fields that only show their values.
enum : int {
    KLK_MAGA_GRAPH = 2,
    KLK_MAGA_IN_1 = 3,    // input of inner point k: KLK_MAGA_IN_1 + k, k = 0 .. 8
    KLK_MAGA_OUT_1 = 12,  // output of inner point k: KLK_MAGA_OUT_1 + k
    KLK_MAGA_T_IN = 21,   // caption over the input column
    KLK_MAGA_T_OUT = 22,  // caption over the output column
    KLK_MAGA_IN_ANFANG = 23,   // input of the first point (0)
    KLK_MAGA_OUT_ANFANG = 24,  // output of the first point (0)
    KLK_MAGA_IN_ENDE = 25,     // input of the last point (100)
    KLK_MAGA_OUT_ENDE = 26,    // output of the last point (100)
    KLK_MAGA_INFO = 27,        // notice line, text and colour set by the hosting window
    KLK_MAGA_E_IN = 30,        // unit text of the input of row r: KLK_MAGA_E_IN + r, r = 0 .. 10
    KLK_MAGA_E_OUT = 41,       // unit text of the output of row r
    KLK_MAGA_NUMMER = 52,      // point number of row r
};

inline constexpr int kKlkPunkte = 9;      // inner points with fields
inline constexpr int kKlkZeilen = 11;     // rows of the page, end points included

// The fields of the inner points in point order: input and output of point k.
inline constexpr std::array<int, kKlkPunkte> kKlkEingangFelder = {
    KLK_MAGA_IN_1,     KLK_MAGA_IN_1 + 1, KLK_MAGA_IN_1 + 2, KLK_MAGA_IN_1 + 3, KLK_MAGA_IN_1 + 4,
    KLK_MAGA_IN_1 + 5, KLK_MAGA_IN_1 + 6, KLK_MAGA_IN_1 + 7, KLK_MAGA_IN_1 + 8};
inline constexpr std::array<int, kKlkPunkte> kKlkAusgangFelder = {
    KLK_MAGA_OUT_1,     KLK_MAGA_OUT_1 + 1, KLK_MAGA_OUT_1 + 2, KLK_MAGA_OUT_1 + 3, KLK_MAGA_OUT_1 + 4,
    KLK_MAGA_OUT_1 + 5, KLK_MAGA_OUT_1 + 6, KLK_MAGA_OUT_1 + 7, KLK_MAGA_OUT_1 + 8};

// The definition of a panel of this resource, null for an unknown number.
const UiPanelDef* pGetPanelFormatDef(int panel);
