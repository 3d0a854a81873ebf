/*
 * Holds the calculations behind the ADC scaling dialog, free of windows and transfers.
 * vADCSignaleSuchen reads the channel assignments into a table whose record number identifies a
 * signal from then on, in the ring, in the naming and in the number sent to the module. The point
 * check and sADCBerechnen turn two measured pairs into offset and gain, and the last functions
 * convert slide positions, status bits and control bits. Apart from the search, results depend on
 * the arguments alone.
 */
#include "mainwin/adc_calibration.h"

#include "catalogue/state_params.h"
#include "catalogue/value_store.h"
#include "core/device_state.h"

#include <algorithm>
#include <cmath>

namespace {

enum : int {
    kMagnetA = 901,
    kMagnetB = 902,
    kSollwert = 502,
    kSollwert2 = 10502,
    kIstwert = 1202,
    kIstwert2 = 101202,
    kAnaAus = 2006,
    kVentilTyp = 804,
    kFamilieGN6 = 3,
    kFamilieBZF = 4,
};
constexpr double kToleranzMagnet = 100.0;
constexpr double kToleranzIstwert = 5.0;

// The tolerance is in the unit of the live value: 4.0 for input range 1, otherwise 2.0.
double toleranzNachBereich(int bereich) { return bereich == 1 ? 4.0 : 2.0; }

bool gehoert(int param, int kanal, int nummer) { return iGetIntParamValue(param, kanal, 0) == nummer; }

void setze(AdcSignalTabelle& t, int record, const AdcSignal& s)
{
    AdcSignal& r = t[static_cast<std::size_t>(record)];
    // A record that is already taken stays as it is, so the lowest channel wins when several
    // channels use the same signal.
    if (r.zuordnung == 0) r = s;
}

} // namespace

AdcSignalTabelle vADCSignaleSuchen()
{
    AdcSignalTabelle t{};
    // Each count is capped at 16 so that a record cannot run into the block of the next kind.
    const int magnete = std::min(cGetAnzahlMagnete(), kAdcProArt);
    const int eingaenge = std::min(cGetAnaEinAktiv(-1), kAdcProArt);
    const int ausgaenge = std::min(cGetAnaAusAktiv(-1), kAdcProArt);
    for (int ch = 0; ch <= cGetAnzFreiKanaele(); ++ch) {
        // The mark needs both the module flag and valve type 1 on this very channel; it later
        // selects the centred output levels.
        const int einMagnet = cGet43Wege1MagFlag() && iGetIntParamValue(kVentilTyp, ch, 0) == 1 ? 1 : 0;
        for (int k = 0; k < magnete; ++k) {
            if (gehoert(kMagnetA, ch, k)) setze(t, k, {kMagnetA, k, ADC_MAGNET, ch, 0, kToleranzMagnet, 0, 10012, einMagnet});
            else if (gehoert(kMagnetB, ch, k))
                setze(t, k, {kMagnetB, k, ADC_MAGNET, ch, 1, kToleranzMagnet, 0, 10015, einMagnet});
        }
        const bool regler = cGetRegFunktVonRegMode() != 0;
        for (int k = 0; k < eingaenge; ++k) {
            const int rec = kAdcProArt + k;
            // The order decides when one channel uses the same input twice: the first matching
            // assignment sets the tolerance and the live value parameter. The two actual-value
            // assignments count only while the control mode has a controller.
            if (gehoert(kSollwert, ch, k))
                setze(t, rec, {kSollwert, k, ADC_ANAEIN, ch, 0, toleranzNachBereich(iGetEingangsBereich(0, 0, ch)), 0, 10006, 0});
            else if (cGetSollwertNeuFlag() && gehoert(kSollwert2, ch, k))
                setze(t, rec, {kSollwert2, k, ADC_ANAEIN, ch, 0, toleranzNachBereich(iGetEingangsBereich(0, 2, ch)), 0, 10034, 0});
            else if (regler && gehoert(kIstwert, ch, k))
                setze(t, rec, {kIstwert, k, ADC_ANAEIN, ch, 0, kToleranzIstwert, 0, 10021, 0});
            else if (regler && cGetIstwertNeuFlag() && gehoert(kIstwert2, ch, k))
                setze(t, rec, {kIstwert2, k, ADC_ANAEIN, ch, 0, toleranzNachBereich(iGetEingangsBereich(0, 3, ch)), 0, 10104, 0});
        }
        for (int k = 0; k < ausgaenge; ++k)
            if (gehoert(kAnaAus, ch, k))
                setze(t, 2 * kAdcProArt + k,
                      {kAnaAus, k, ADC_ANAAUS, ch, 0, toleranzNachBereich(iGetEingangsBereich(0, 0, ch)), 0, 10106, 0});
    }
    return t;
}

int iADCErstesSignal(const AdcSignalTabelle& t)
{
    for (int r = 0; r < kAdcSignale; ++r)
        if (t[static_cast<std::size_t>(r)].zuordnung != 0) return r;
    return -1;
}

int iADCSignalNummer(int record, int familie, int eingangsBereich)
{
    // For families 3 and 4 with range 1, record 16 becomes 17 and record 31 becomes 32, which is
    // also the number of the first analog output.
    const bool analogEin = record >= kAdcProArt && record < 2 * kAdcProArt;
    return record + ((familie == kFamilieGN6 || familie == kFamilieBZF) && analogEin && eingangsBereich == 1 ? 1 : 0);
}

int iADCRecordVonNummer(int nummer, int familie, int eingangsBereich)
{
    // A record that is not shifted wins (the last analog input's shifted number
    // meets the first analog output).
    if (nummer >= 0 && nummer < kAdcSignale && iADCSignalNummer(nummer, familie, eingangsBereich) == nummer &&
        (nummer < kAdcProArt || nummer >= 2 * kAdcProArt))
        return nummer;
    // Undoes the shift by search: 17 leads back to record 16 when the shift applies. A number that
    // no record produces is returned unchanged.
    for (int r = 0; r < kAdcSignale; ++r)
        if (iADCSignalNummer(r, familie, eingangsBereich) == nummer) return r;
    return nummer;
}

std::string sADCSignalName(const AdcSignal& s, int sprache)
{
    sprache = std::clamp(sprache, 0, 2);
    static const char* const kMagnet[3] = {"Magnetausgang", "Solenoid output", "Sortie bobine"};
    static const char* const kMagnetFr[8] = {"Sorite bobine A", "Sortie bobine B", "Sorite bobine C", "Sortie bobine D",
                                             "Sorite bobine E", "Sortie bobine F", "Sorite bobine G", "Sortie bobine H"};
    static const char* const kEin[3] = {"Analogeingang", "Analog input", "Entrée analogique"};
    static const char* const kAus[3] = {"Analogausgang", "Analog output", "Sorite analogique"};
    const std::string nr = std::to_string(s.nummer + 1);
    switch (s.art) {
    case ADC_MAGNET:
        // Solenoids 0 to 7 get the letters A to H; number 8 is shown as 9. The bound also protects
        // the French table of eight names.
        if (s.nummer < 8) {
            if (sprache == 2) return kMagnetFr[s.nummer];
            return std::string(kMagnet[sprache]) + " " + static_cast<char>('A' + s.nummer);
        }
        return std::string(kMagnet[sprache]) + " " + nr;
    case ADC_ANAEIN: return std::string(kEin[sprache]) + " " + nr;
    // The first analog output has no number in its name, the next one is called 2.
    default: return s.nummer == 0 ? std::string(kAus[sprache]) : std::string(kAus[sprache]) + " " + nr;
    }
}

AdcBereich sADCPunktBereich(double intern, double toleranz)
{
    // The lower bound is cut at 0: 3 with tolerance 5 gives 0 to 8.
    return {std::max(0.0, intern - toleranz), intern + toleranz};
}

bool bADCPunktGueltig(double intern, double extern_, double toleranz)
{
    const AdcBereich b = sADCPunktBereich(intern, toleranz);
    return std::isfinite(extern_) && extern_ >= b.unten && extern_ <= b.oben;
}

AdcErgebnis sADCBerechnen(int art, double i1, double e1, double i2, double e2, const AdcGrenzen& g)
{
    AdcErgebnis r;
    // Inputs and solenoids follow e = gain * (i - offset), analog outputs the reverse, i = gain *
    // (e - offset). The points (100, 100) and (300, 500) as (i, e) give gain 2 and offset 50, for
    // an analog output gain 0.5 and offset -100.
    if (art == ADC_ANAAUS) {
        r.gain = (i2 - i1) / (e2 - e1);
        r.offset = e1 - i1 / r.gain;
    } else {
        r.gain = (e2 - e1) / (i2 - i1);
        r.offset = i1 - e1 / r.gain;
    }
    // Two equal points divide by zero; the infinity or NaN that results is caught here, so no
    // check is needed before the division.
    r.gueltig = std::isfinite(r.offset) && std::isfinite(r.gain) && r.gain != 0.0 && r.offset >= g.offsetMin &&
                r.offset <= g.offsetMax && r.gain >= g.gainMin && r.gain <= g.gainMax;
    return r;
}

int iADCPegelStart(int slide, int F, bool einMagnet)
{
    if (einMagnet) {
        // The division comes first and is an integer one. At F = 2000 slide 50 gives 1000 + 50 *
        // 10 = 1500, and slide 0 gives 1001.
        const int p = slide * (F / 200);
        return p == 0 ? F / 2 + 1 : F / 2 + p;
    }
    return std::max(1, slide * (F / 100));
}

int iADCPegelSchieber(int slide, int F, bool einMagnet)
{
    if (einMagnet) return iADCPegelStart(slide, F, true);
    return slide * (F / 100);
}

int iADCBetriebAusStatus(int b) { return (b & 0x06) == 0x06 ? 2 : 0; }

int iADCOperationAusStatus(int b)
{
    // Both bits set together count as neither state and give 0, as do both bits clear.
    switch (b & 0x60) {
    case 0x40: return 2;
    case 0x20: return 1;
    default: return 0;
    }
}

int iADCOperationSteuerbyte(int steuerbyte, int operation)
{
    // Bits 1, 2, 6 and 7 are kept: 0x3F becomes 0x0F for operation 2 and 0x06 for the others.
    return (steuerbyte & 0xC6) | (operation == 2 ? 0x09 : 0);
}

int iADCBetriebSteuerbyte(int steuerbyte, int betrieb)
{
    return betrieb ? (steuerbyte | 0x02) : (steuerbyte & ~0x02);
}
