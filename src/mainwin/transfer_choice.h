#pragma once
// What a transfer moves: read or send when going on-line, the hidden
// parameter groups added to a send, and whether the module's valve-specific
// parameters are overwritten; the apply window.

#include "catalogue/form_descriptors.h"

// 1: read the parameters from the module, 2: send them to it, 0: Cancel.
// serviceFlag is the caller's service flag (set once the service password
// has been given on this window).
int iParamSendOrRead(int* serviceFlag, int unused);

// Bit 0 LVDT, bit 1 HART, bit 2 J1939 groups to be sent as well; 0 for Cancel
// or nothing ticked. Without any of those features no window is shown and
// the result is 1.
int iSelectHiddenParamSend();

// 0 send all parameters, 1 keep the module's valve-specific parameters, -1
// Cancel. The choice is kept for the run (1 at start).
int cShowParamSendSelection();
int iGetParamSendChoice();
void vSetParamSendChoice(int choice);  // program start and tests

// The panels while shown, 0 otherwise (tests).
int iGetSendOrReadPanel();
int iGetHiddenSendPanel();
int iGetParamSendPanel();

// Copies the ticked parameters of the calling window's descriptors from the
// current channel (targetKind 0) or from the solenoid on side A (1) or B (2)
// of the current channel to the ticked other channels or solenoids, and sends
// each at once. The window ends with Close.
void vShowParamAnwenden(ParArray& array, int count, int targetKind);
int iGetApplyPanel();
