#pragma once
// Panel of the print-choice window.

enum : int {
    P_DRUCKEN = 1,
};
enum : int {
    P_DRUCKEN_UMLEITEN = 2,   // print to file
    P_DRUCKEN_DRUCKEN,
    P_DRUCKEN_ABBR,
};

int iLoadDruckenPanel(int parent, int panel);
