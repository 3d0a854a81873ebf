#pragma once
// Panels of the analysis windows: diagnosis, individual values and their
// signal picker.

enum : int {
    P_DIAGNOSE = 1,
    P_IND_DAT = 2,
    P_SIG_AUSW = 3,
};
enum : int {
    P_DIAGNOSE_DIAG_TEXT = 2,      // the lines of the code shown
    P_DIAGNOSE_ZURUECK_TASTE = 3,
    P_DIAGNOSE_WEITER_TASTE = 4,
    P_DIAGNOSE_ENDE_TASTE = 5,
    P_DIAGNOSE_HELP_TASTE = 6,
};
enum : int {
    P_IND_DAT_LISTE = 2,
    P_IND_DAT_TASTE_ENDE = 3,
    P_IND_DAT_TASTE_ADD = 4,
    P_IND_DAT_TASTE_AUF = 5,
    P_IND_DAT_TASTE_AB = 6,
    P_IND_DAT_TASTE_DEL = 7,
    P_IND_DAT_TASTE_DEL_ALL = 8,
    P_IND_DAT_TASTE_SAVE = 9,
    P_IND_DAT_TASTE_OPEN = 10,
    P_IND_DAT_TASTE_HELP = 11,
};
enum : int {
    P_SIG_AUSW_PAR_NR = 2,
    P_SIG_AUSW_PAR_IDX = 3,
    P_SIG_AUSW_OK_TASTE = 4,
    P_SIG_AUSW_ABBR_TASTE = 5,
    P_SIG_AUSW_TASTE_HELP = 6,
};

// Loads one of the panels above; -1 for an unknown one.
int iLoadAnalysePanel(int parent, int panel);
