#pragma once
// Panels of the fieldbus diagnosis window: BUS_DIAG with its tab control and
// the pages inserted into it (settings EINST, state ZUSTAND, process data).

#include "ui/ui.h"

// BUS_DIAG
enum : int {
    BUS_DIAG_HELP_TASTE = 2,
    BUS_DIAG_ABBR_TASTE = 3,
    BUS_DIAG_OK_TASTE = 4,
    BUS_DIAG_TAB = 5,
};

// EINST (page 0)
enum : int {
    EINST_KNOTADRESSE = 2,
    EINST_TELEGRAMMTYP = 3,
    EINST_BAUDRATE = 4,
    EINST_TELEGRAMMTYP1 = 5,
    EINST_BAUDRATE1 = 6,
    EINST_TEXTMSG = 7,
};

// ZUSTAND (page 1): FELD1 is control 9, FELD8 control 2.
inline constexpr int kZustandFelder = 8;
inline constexpr int iZustandFeld(int i) { return 9 - i; }  // i = 0 .. 7

// The process-data page (page 2) carries only the table the window creates.
inline constexpr int kPzdTabelleOben = 100;
inline constexpr int kPzdTabelleLinks = 6;

enum BusDiagSeite : int { BUS_DIAG_EINST = 0, BUS_DIAG_ZUSTAND = 1, BUS_DIAG_PZD = 2 };

int iLoadBusDiagPanel(int parent);
// A page as a child of the window, to be added to its tab control.
int iLoadBusDiagSeite(int parent, BusDiagSeite seite);
