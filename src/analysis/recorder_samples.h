#pragma once
// The sample transfer of a recording: the module's data mode, the sample
// lines and their decoding, the scaling into display units, the read step of
// the recording window and the rescaling of held samples.
//
// A sample line is a sign character ('+', '-', '$' no sample yet, '!' the
// module's memory is full) followed by base-128 digits, least significant
// first, each written as digit + 48 (characters 48..175); at most 14
// characters. Lines are decoded in 64 bits: a digit outside 48..175 or a value
// beyond 32 bits makes the line invalid.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/recorder_state.h"

inline constexpr int kAufzZeileMax = 14;
inline constexpr int kAufzDatenBefehl = 224;

// One decoded line.
struct AufzZeile {
    enum Art { UNGUELTIG, ZAHL, KEINE_DATEN, VOLL } art = UNGUELTIG;
    std::int64_t wert = 0;
};
AufzZeile aufzZeileDekodieren(std::string_view line);
// The number of a line (0 for an invalid one).
int SIGAUF_iZahlDekomprimieren(std::string_view text);

// Results of iAufzDataLesen.
enum : int {
    AUFZ_LESEN_SENDEFEHLER = -1,
    AUFZ_LESEN_KEINE_DATEN = 1,
    AUFZ_LESEN_VOLL = 2,
    AUFZ_LESEN_FEHLER = 3,
    AUFZ_LESEN_PROBE = 4,
};

// Takes the lines of one sample as they come (line 0 the sample index when a
// block starts, then one line per trace) and stores the sample once all its
// lines are good. feed() returns 0 while it needs the next line, else the
// result (1, 2, 3 or 4 as iAufzDataLesen).
class AufzProbeLeser {
public:
    AufzProbeLeser(int n, const AufzAnzeige& anzeige, bool blockAnfang);
    int feed(std::string_view line);
    int naechsteZeile() const { return zeile_; }

private:
    int n_;
    const AufzAnzeige& anzeige_;
    int zeile_;
    std::vector<double> werte_;
};

// Enters (mode 0 or 3, with the data command) or leaves (mode 2) the module's
// data mode. 0 done; 1 failed, the program is off-line; -1 first generation
// not on-line.
signed char cDatenEinlesenAufz(int mode, int command);

// Reads one sample: block 1 starts a block (the index line first). 4 sample
// stored, 1 none yet, 2 module memory full, 3 failure, -1 the request for the
// next sample could not be sent.
int iAufzDataLesen(int n, const AufzAnzeige& anzeige, int block);

// One read step of the recording window by its run state: 0 normal, 1 the
// module's memory is full, 2 the recording is complete, 3 failure.
int iAufzLesen(int* runState, int* dataMode, AufzAnzeige& anzeige, const AufzTypen& typen);

// Rescales the held samples of every trace whose factor or offset changed;
// 1 when any did.
int iAufzSpeicherAktualisieren(const AufzAnzeige& alt, const AufzAnzeige& neu, int n);

// The number of samples held (what a redraw, the rescale and the export use).
int iAufzGehalteneProben();

// Demo mode: one sample of six test waveforms. 4 stored, 2 the simulated
// memory is full, 0 no recording can take samples.
int vAufzSimulierWerte();

// Switches the program off-line without closing the connection.
void vSigAufzKommAbbruch();

// The pause after a failed line read and the data mode's pauses (ms; tests
// shorten them).
void vSetAufzPausen(int lineFailMs, int leaveMs, int demoLeaveMs);
