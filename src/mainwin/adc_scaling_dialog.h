#pragma once
// The ADC calibration dialog: calibrates one solenoid current, analog input
// or analog output at a time against an external instrument, from two
// measured points, and makes the module store the offset and gain. Every way
// out leaves the output at level 0 and the channel's enable and remote bits
// clear.

#include <functional>

void vInitADCSkalierung();

// Writes the panel (modes 0 .. 4, see the dialog).
void vWriteADCSkalierung(int panel, int mode, int language, int betrieb, int operation, int treiben);

// Tests and screenshots: called once per pass of the loop with the panel
// (after it is shown); the dialog then runs as usual.
void vSetADCSkalierungHook(std::function<void(int panel)> hook);
// The internal value the dialog shows after this many equal reports.
inline constexpr int kAdcAnzeigeNach = 7;
