#pragma once
// Bringing dependent parameters back into a consistent state after a change
// on which they depend: scaling defaults, analog-output defaults, solenoid
// current parameters, monitoring thresholds outside their new limits. Logic
// without windows: the values are reset in the storage and sent to the module
// of the current channel; the information boxes go through iShowMeldung.
//
// Every function returns a transfer result: 0 done (a send the first
// generation skips while off-line counts as done), a positive value a
// communication failure (the caller calls vKomAbbruch).

// Mode 0 reads the solenoid-current parameters of the driver's solenoid from
// the module, mode 1 sets them to their defaults and sends them. Driver 0 or 1
// selects that driver, any other value both (driver 0 first). Stops at the
// first failure.
unsigned char cSetStromParamDefault(int mode, int meldung, int treiber);

// After a change of the controller setting (only when the controller function
// is not tied to the controller mode): switching thresholds watching the
// controller and an analog output showing a controller signal go back to
// their defaults.
unsigned char cCheckOpenLoopSetting();

// Switching thresholds that lie outside their limits (after a scaling change)
// are reset to their defaults and sent; the user is told once.
unsigned char cCheckUeberwachungSetting();

// Scaling defaults. set 0 all groups, 1 command value, 2 feedback value,
// 3 command value 2, 4 feedback value 2, 5 feedback value 3. senden: send
// each value; meldung: tell the user first. Every value of the set is reset
// in the storage; sending stops at the first failure.
int iSetSkalDefVal(int senden, int set, int meldung);

// Analog-output defaults: set 0 both, 1 the reference range, 2 the interface
// range; otherwise as iSetSkalDefVal.
int iSetAnaAusDefVal(int senden, int set, int meldung);

#include <vector>

// The parameters a scaling set resets, in their order (set 0: all groups;
// empty for an unknown set).
std::vector<int> viSkalDefParameter(int set);
