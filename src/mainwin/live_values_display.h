#pragma once
// The live values on the channel pages of the main panel: which control shows
// which live value, their preparation when the display goes on- or off-line,
// and the update of the current channel's page on each status tick.

// show 1: on-line (numbers), otherwise "---"; init 1 only from the main-panel build.
void vShowOnLineDaten(int show, int init);
// Reads the current channel's display data and writes them into its page.
void vRefreshOnLineDaten();
// The same in steps that give the window back between them (one exchange
// with the module each): step 0, then the next while the result is 1; the
// values are shown by the step that returns 0.
int iRefreshOnLineDatenSchritt(int schritt);
// Writes the live values held in the table into the current channel's page
// (the second half of vRefreshOnLineDaten, without the read).
void vZeigeOnLineDaten();
void vDeleteOnLineDaten();
// The control of a live value on the current channel's page for the current
// layout: kind 0 the number, 1 its "---" partner; index picks the error of
// 10018. 0 for a value without control.
int iGetDataControl(int param, int kind, int index);
// The lamp of digital-input entry i (0..21) on a page of a layout, 0 none.
int iGetDigEinLampe(int layout, int channel, int entry);
