#pragma once
// The controller window: the channel's closed-loop controller (mode, display
// unit, feed-forward, PID gains and windows per direction, the thresholds of
// the two- and three-point controllers and, on the ZT4 AC variant, stroke-class
// presets, live correction values and emergency operation). Tab pages follow
// the controller mode; the last active page is remembered for the program run.

void vShowReglerFunktion();

// Reads the live correction values 101910 ... 101917 of the ZT4 AC variant
// into the storage (a transfer result; 0 done, -1 off-line).
signed char cKorrekturwerteLesen(int kanal);

// The tab page (from 0) selected when the window opens next.
int iGetReglerAktivTab();
void vSetReglerAktivTab(int seite);

// The threshold order of the two- and three-point controllers: for Threshold
// 1 ... 4 (1319 ... 1322) and a controller mode, the parameters the edited
// threshold must stay at or above (first) and at or below (second); 0 where
// none applies.
struct SchwellenRegel {
    int mindestens = 0;
    int hoechstens = 0;
};
SchwellenRegel sSchwellenRegel(int paramNr, int reglermodus);
// The partner a value is mirrored to in symmetrical mode (positive <->
// negative), 0 for none.
int iSymmetriePartner(int paramNr);
