#pragma once
// The arithmetic of the ADC calibration, without any window: the table of the
// signals a module can calibrate, the acceptance range of a measured point,
// offset and gain from two points, the output levels the calibration drives,
// the ring values read from the status byte and the control bytes it writes.

#include <array>
#include <string>

enum AdcArt : int { ADC_MAGNET = 0, ADC_ANAEIN = 1, ADC_ANAAUS = 2 };

inline constexpr int kAdcSignale = 48;   // 16 per kind: record = 16 * kind + number
inline constexpr int kAdcProArt = 16;

struct AdcSignal {
    int zuordnung = 0;     // assignment parameter, 0: no signal in this record
    int nummer = 0;        // within its kind
    int art = ADC_MAGNET;
    int kanal = 0;
    int seite = 0;         // solenoid outputs: 0 side A, 1 side B
    double toleranz = 0.0;
    int vierPunkte = 0;    // never set: the dialog measures two points
    int internParam = 0;   // the live value the module reports for it
    int einMagnet = 0;     // a 4/3-way valve with one solenoid: levels are centred
};
using AdcSignalTabelle = std::array<AdcSignal, kAdcSignale>;

// The signals of the connected module, from its channels' assignments (every
// channel up to the last free one); the first found wins a record.
AdcSignalTabelle vADCSignaleSuchen();
// The first record with a signal, -1 when there is none.
int iADCErstesSignal(const AdcSignalTabelle& t);

// The number sent as 10911 and 10915: the record, plus 1 for an analog input
// of a GN6 or BZF module when the input range is 1.
int iADCSignalNummer(int record, int familie, int eingangsBereich);
// The record a number of 10911 stands for (the shift taken off).
int iADCRecordVonNummer(int nummer, int familie, int eingangsBereich);

// The ring label of a record in the language (0..2).
std::string sADCSignalName(const AdcSignal& s, int sprache);

// A measured point is taken when the external value lies within
// max(0, intern - tol) .. intern + tol, bounds included.
struct AdcBereich {
    double unten = 0.0;
    double oben = 0.0;
};
AdcBereich sADCPunktBereich(double intern, double toleranz);
bool bADCPunktGueltig(double intern, double extern_, double toleranz);

// Offset and gain from two points (internal i, external e): solenoid outputs
// and analog inputs gain = (e2-e1)/(i2-i1), offset = i1 - e1/gain; analog
// outputs gain = (i2-i1)/(e2-e1), offset = e1 - i1/gain. Valid only when both
// are finite, the gain is not 0 and both lie within their limits.
struct AdcErgebnis {
    double offset = 0.0;
    double gain = 0.0;
    bool gueltig = false;
};
struct AdcGrenzen {
    double offsetMin = 0.0, offsetMax = 0.0;
    double gainMin = 0.0, gainMax = 0.0;
};
AdcErgebnis sADCBerechnen(int art, double i1, double e1, double i2, double e2, const AdcGrenzen& grenzen);

// The level for the slide (0..100) at full scale F: START on drives at least
// 1; the slide itself may drive 0. A single-solenoid valve is centred:
// F/2 + slide * (F/200), or F/2 + 1 when that product is 0.
int iADCPegelStart(int slide, int vollausschlag, bool einMagnet);
int iADCPegelSchieber(int slide, int vollausschlag, bool einMagnet);

// Ring values from the first status byte.
int iADCBetriebAusStatus(int statusByte);     // 2 enabled (bits 1 and 2), else 0
int iADCOperationAusStatus(int statusByte);   // 2 remote by this program, 1 local, else 0
// Control bytes the dialog writes.
int iADCOperationSteuerbyte(int steuerbyte, int operation);  // bits 0,3,4,5 cleared; 2 sets 0 and 3
int iADCBetriebSteuerbyte(int steuerbyte, int betrieb);       // bit 1 as betrieb
