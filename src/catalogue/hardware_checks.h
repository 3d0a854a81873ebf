// Checks that keep the program's parameter set in line with a module's
// hardware: the configuration string, the order of the solenoid current limits
// of a 4/3-way valve with one solenoid, the digital input of a frequency or PWM
// signal and the analog inputs against the signal types.
#pragma once

#include <string>
#include <vector>

// Order of the solenoid current limits 917 < 918 < 906 < 907 (element 0).
// mode 0 tests, 1 tests and resets all four to their defaults, 2 resets without
// testing. show != 0 shows the information box when the order is broken or in
// mode 2. Result: 0 in order or not a 4/3-way valve with one solenoid, 1 reset
// in mode 2, 2 out of order and kept, 3 out of order and reset.
int cTextMagStrom43Wege1mag(int show, int mode);

// The used digital input of command value (0: 503), command value 2 (1: 10503)
// or feedback value (2: 1203) of the current channel must carry a frequency or
// PWM signal. mode as above; the replacement is the first capable input, stored
// and sent to the module. Result: 0 fits, 1 mode 2, 2 does not fit and nothing
// was replaced, 3 does not fit and a replacement was stored and sent.
int cTestDigSigEingang(int signal, int show, int mode);

// One analog input that does not fit its signal type.
struct AnaEinBefund {
    std::string name;        // e.g. "Sollwert (Kanal1)"
    std::string signalTyp;   // value text of the signal type
    std::string eingang;     // value text of the used input
    std::string neuWert;     // value text of "not used"
};

// Checks the analog inputs used by command and feedback values of every free
// channel against their signal types, clears each one that does not fit (255,
// storage only) and returns the findings. The current channel is restored.
std::vector<AnaEinBefund> psPruefeAnaEinSigTyp();

// The findings of the last check.
const std::vector<AnaEinBefund>& psGetAnaEinBefunde();

// A channel's solenoid output (901 side A, 902 side B) that names an output
// the module does not have. Its values could not be converted by a channel
// that drives it: the solenoid the channel drove would go out by another
// unit's factor, and a read would show nothing amiss.
struct MagnetZuordnungBefund {
    int kanal = 0;       // channel, from 0
    int nr = 0;          // 901 or 902
    int alt = 0;         // the output the set named
    int neu = 0;         // what the set names now (the default, or 255 "not used")
};

// Puts every such assignment of the module's channels back to its default
// (255 "not used" where the default names no output the module has) and
// returns the findings, in channel order.
std::vector<MagnetZuordnungBefund> psMagnetZuordnungBereinigen();

// The findings as a text for the user: what was found, line by line, and
// what the set holds now.
std::string sMagnetZuordnungText(const std::vector<MagnetZuordnungBefund>& befunde);
