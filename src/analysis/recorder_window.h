#pragma once
// The signal recording window: a strip chart of up to six module signals, a
// single or continuous recording with stop and resume, New, the signal
// assignment, auto-scale, the cursor with the values at it, and the export.

// reset non-zero: only the channel flags are set (1 for every channel the
// module has) and 1 is returned. 0 opens the window (or, while it is open
// beside another window, runs one pass of its loop): 2 while another window
// is registered (modeless, one pass done), else 0 once the modal window was
// closed.
int iInitSignalAufzeichnung(int reset);
// Kept for the command windows; they have no effect.
void vSetStopFlag();
void vSetStartFlag();

// The open window's panels and run state (tests; 0 while closed).
int iGetSigAufzPanel();
int iGetSigZuordPanel();
int iGetSigAufzLauf();
