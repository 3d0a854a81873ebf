#pragma once
// Panel of the communication notice window.

enum : int {
    SHOW_KOM = 1,
};
enum : int {
    SHOW_KOM_CLOSE = 2,
    SHOW_KOM_TEXT = 3,
};

// Loads the panel as a child of parent (0: top level); the panel id, or a
// negative code for an unknown panel constant.
int iLoadShowKomPanel(int parent, int panel);
