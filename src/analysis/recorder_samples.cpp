/*
 * Reads recorded samples from the device, scales them and stores them in the PC buffer. iAufzLesen
 * is called repeatedly and does one step of the run state each time: it enters the data mode,
 * fetches a sample, recomputes the scaling or leaves the data mode. The two device generations
 * differ in transport only, since both pass their lines to AufzProbeLeser, which decodes them and
 * stores the finished sample through probeSpeichern. The recording state from rSigAufz is shared
 * by these steps, and the scaling must be computed before the first read because it also sets the
 * number of values expected per sample.
 */
#include "analysis/recorder_samples.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "analysis/recorder_messages.h"
#include "catalogue/catalogue.h"
#include "comm/connection.h"
#include "comm/error_routine.h"
#include "comm/qvlv1_link.h"
#include "comm/qvlv2_link.h"
#include "comm/value_slots.h"
#include "core/device_state.h"
#include "core/format.h"
#include "ui/language.h"
#include "ui/message_box.h"
#include "ui/ui.h"

namespace {

constexpr std::uint8_t kAnfrageBlock = 'Q';
constexpr std::uint8_t kAnfrageFolge = 'P';
constexpr std::uint8_t kDatenEnde = 0xF2;
constexpr std::int64_t kMaxPositiv = 2147483647;
// One larger than the positive limit, so that the smallest 32-bit integer can still be decoded.
constexpr std::int64_t kMaxNegativ = 2147483648;
constexpr int kLeseVersuche = 3;

// Delays in milliseconds, replaced together by vSetAufzPausen.
struct Pausen {
    int zeileFehler = 1000;
    int verlassen = 500;
    int demoVerlassen = 250;
};
Pausen& pausen() {
    static Pausen p;
    return p;
}

// The line buffers of the data mode (the first generation's value slots).
ValueSlots& zeilen() {
    static ValueSlots s;
    return s;
}

bool demo() { return cGetDemoFlag() == 1; }
bool zweiteGeneration() { return cGetQVLV2Flag() == 1; }

constexpr SprachText kVerbindungAbgebrochen = {
    {"Die Verbindung mit der angeschlossenen\nKelvarin-Elektronik wurde abgebrochen!\nDer OFF-Line Modus ist aktiv.",
     "The connection with attached Kelvarin-Electronic\nwas broken off!\nThe OFF-Line mode is active.",
     "La relation au Kelvarin-Éléctronique attaché\na été interrompue!\nLe mode OFF-Line est actif."}};
constexpr SprachText kGeraetVoll = {
    {"Der Datenspeicher auf dem Gerät ist voll.\nDie Aufzeichnung wird gestoppt.\nHinweis: Mit einer grösseren "
     "Sample Zeit kann ev. die volle Aufzeichnung genutzt werden",
     "The data memory on the device is full.\nThe signal recording is stopped.\nNote: With a higher sample time, "
     "may be the full recording can be used",
     "La mémoire de l'appareil est pleine.\nL'enregistrement est arrêté.\nRemarque: Avec un temps d'échantillon "
     "plus grand, l'enregistrement complet peut être utilisé"}};

// The module no longer follows the data mode: the link ends as any failed
// transfer ends it, the port closed and the program off-line, and every
// display says so.
void abgebrochenMelden() {
    iShowMeldung(0, 4, 1, "", sSprachText(kVerbindungAbgebrochen), -1);
    vKomAbbruch();
}

// Stores a finished sample; the row follows the module's index, in a
// continuous recording the PC counter.
int probeSpeichern(std::span<const double> werte) {
    auto& s = rSigAufz();
    const long long zeile = s.cScroll != 0 ? static_cast<long long>(s.uiPCSamples) : s.iSampleIndex;
    // Both the target row and the PC counter must lie inside the buffer. Otherwise the sample is
    // dropped, neither counter moves and cPCVoll records the reason, while the caller sees the
    // same result as for no data.
    if (zeile < 0 || zeile >= kAufzPufferZeilen || s.uiPCSamples >= static_cast<unsigned>(kAufzPufferZeilen)) {
        s.cPCVoll = 1;
        return AUFZ_LESEN_KEINE_DATEN;
    }
    for (std::size_t j = 0; j < werte.size() && j < static_cast<std::size_t>(kAufzSpalten); ++j)
        bAufzWertSetzen(static_cast<int>(zeile), static_cast<int>(j), werte[j]);
    // The first sample stored since the counter was reset fixes the start date and time, so this
    // has to run before the counter is raised.
    if (s.uiPCSamples == 0) vDateTime(s.acStartDatum, s.acStartZeit);
    ++s.iSampleIndex;
    ++s.uiPCSamples;
    return AUFZ_LESEN_PROBE;
}

// The first generation's read of one line; 0 done, 3 failure.
int zeileLesenV1(std::string& line) {
    std::array<std::uint8_t, kAufzZeileMax + 2> puffer{};
    int fehler = iGetRs232Err();
    // The buffer is one byte larger than the most that is requested.
    const int r = iReadBuffer(puffer, fehler, 0, kAufzZeileMax + 1);
    if (r <= 0) {
        // A read of zero bytes is recorded as -1, so that the error state is not left at zero
        // after a failure.
        vSetRs232Err(r < 0 ? r : -1);
        return AUFZ_LESEN_FEHLER;
    }
    vSetRs232Err(fehler);
    // The last byte counted by the read is not part of the line: a result of 6 gives five
    // characters.
    line.assign(reinterpret_cast<const char*>(puffer.data()), static_cast<std::size_t>(r - 1));
    return 0;
}

// Returns 0 once in data mode, -1 without a connection and 1 after the link was given up. A failed
// command gets one retry, and only if the error routine reports success; if the retry fails too,
// its own error is shown before the disconnection message. Demo mode skips the exchange but still
// prepares the line buffers.
int datenModusBetretenV1(int command) {
    (void)command;
    if (cGetKomFlag() != 1) return -1;
    if (!demo()) {
        int r = iDatenBefehle(0);
        if (r != 0) {
            if (iFehlerRoutine(0, 1) != 0) {
                abgebrochenMelden();
                return 1;
            }
            r = iDatenBefehle(0);
            if (r != 0) {
                vKommunikationFehlermeldung_1(r);
                abgebrochenMelden();
                return 1;
            }
        }
    }
    vWertFormatieren(zeilen(), 1);
    return 0;
}

// Makes up to three attempts to end the data mode. Each one waits, reconnects, sends the end byte
// and counts as successful only if the same byte comes back.
bool endeVersuche() {
    for (int v = 0; v < kLeseVersuche; ++v) {
        uiDelay(pausen().verlassen);
        qvlReConnect(0);
        if (iSendByte(kDatenEnde) != 1) continue;
        if (iReadByte() == kDatenEnde) return true;
    }
    return false;
}

int datenModusVerlassenV1() {
    vWertFormatieren(zeilen(), 0);
    if (demo()) {
        uiDelay(pausen().demoVerlassen);
        return 0;
    }
    if (endeVersuche()) return 0;
    if (iGetRs232Err() != 0) return 0;
    vSetRs232Err(1);
    if (iFehlerRoutine(0, 1) != 0) {
        abgebrochenMelden();
        return 1;
    }
    if (endeVersuche()) return 0;
    vKommunikationFehlermeldung_1(1);
    abgebrochenMelden();
    return 1;
}

// Reads one sample line by line. A block read asks for it first and starts with an index line. A
// follow-up read sends nothing beforehand, because the request for it went out at the end of the
// previous call.
int lesenV1(int n, const AufzAnzeige& anzeige, int block) {
    if (block == 1 && iSendByte(kAnfrageBlock) != 1) return AUFZ_LESEN_SENDEFEHLER;
    AufzProbeLeser leser(n, anzeige, block == 1);
    int r = 0;
    while (r == 0) {
        std::string line;
        if (zeileLesenV1(line) != 0) {
            uiDelay(pausen().zeileFehler);
            return AUFZ_LESEN_FEHLER;
        }
        r = leser.feed(line);
    }
    // The next sample is requested ahead after a stored sample, and after a follow-up without
    // data. A block read without data requests nothing, since the caller then waits and begins
    // again with a new block request.
    const bool anfrage = r == AUFZ_LESEN_PROBE || (r == AUFZ_LESEN_KEINE_DATEN && block != 1);
    if (anfrage && iSendByte(kAnfrageFolge) != 1) return AUFZ_LESEN_SENDEFEHLER;
    return r;
}

int lesenV2(int n, const AufzAnzeige& anzeige, int block) {
    ValueSlots& z = zeilen();
    if (!z.bBelegt()) vWertFormatieren(z, 1);
    // Slot 0 holds the index line, which only a block reply has; the values start at slot 1.
    const int erste = block == 1 ? 0 : 1;
    // Lines a reply does not fill stay empty, so an earlier sample's lines
    // are never taken again.
    for (int k = erste; k <= n; ++k) z.setText(k, "");
    if (iQVLV2DirektDatenTransmit(block == 1 ? 0 : 1, z) != 0) return AUFZ_LESEN_FEHLER;
    AufzProbeLeser leser(n, anzeige, block == 1);
    int r = 0;
    for (int k = erste; r == 0 && k <= n; ++k) r = leser.feed(z.text(k));
    // Running out of lines before the reader has finished means the reply was incomplete, which
    // counts as a failure.
    return r == 0 ? AUFZ_LESEN_FEHLER : r;
}

bool dauer() { return bAufzDauerbetrieb(); }

// Computes factor and offset that turn a raw value into (raw * f + offset) / (3 * scale). With f =
// 0.5, offset 3 and scale 2, raw 12 becomes 1.5. Active channels are packed without gaps: if only
// channels 0 and 2 are active, they take entries 0 and 1 and n becomes 2. This order is also the
// column order in the buffer.
void skalierungBerechnen(AufzAnzeige& anzeige, const AufzTypen& typen) {
    auto& s = rSigAufz();
    std::array<int, kAufzKanaele> indizes{};
    for (int k = 0; k < kAufzKanaele; ++k) {
        const int zeile = iAufzSignal(k);
        indizes[static_cast<std::size_t>(k)] = zeile >= 0 ? typen[static_cast<std::size_t>(zeile)][2] : -1;
    }
    dGetAufzSkalFaktor(0, 1, indizes.data());
    int j = 0;
    for (int k = 0; k < iAufzAnzKanaele(); ++k) {
        if (s.aiKanalAktiv[static_cast<std::size_t>(k)] == 0) continue;
        const double skal = dAufzSkalierungGezeichnet(k);
        const double f = dGetAufzSkalFaktor(k, 0, nullptr);
        anzeige.faktor[static_cast<std::size_t>(j)] = f * 2.0 / (6.0 * skal);
        anzeige.offset[static_cast<std::size_t>(j)] = 2.0 * dAufzOffset(k) / (6.0 * skal);
        ++j;
    }
    for (int r = j; r < kAufzKanaele; ++r) {
        anzeige.faktor[static_cast<std::size_t>(r)] = 0.0;
        anzeige.offset[static_cast<std::size_t>(r)] = 0.0;
    }
    anzeige.n = j;
    s.iLetzterPlot = 0;
    if (s.iSampleIndex > 0 && s.iStatus > 0) {
        // A recording already marked full stays full, even if its index is below the memory depth.
        const bool voll = s.iSampleIndex >= iAufzSpeicherTiefe() || s.iStatus == AUFZ_STATUS_VOLL;
        s.iStatus = voll ? AUFZ_STATUS_VOLL : AUFZ_STATUS_DATEN;
    }
}

}  // namespace

// ---- lines --------------------------------------------------------------------------

AufzZeile aufzZeileDekodieren(std::string_view line) {
    // Decodes a sign character followed by base-128 digits, lowest first, each stored as its value
    // plus 48. "+21" has the digits 2 and 1 and gives 2 + 1 * 128 = 130. A "$" line also carries a
    // number, which the reader uses as the sample index.
    AufzZeile z;
    if (line.empty() || line.size() > static_cast<std::size_t>(kAufzZeileMax)) return z;
    const char zeichen = line[0];
    if (zeichen == '!') {
        z.art = AufzZeile::VOLL;
        return z;
    }
    if (zeichen != '+' && zeichen != '-' && zeichen != '$') return z;
    const std::int64_t grenze = zeichen == '-' ? kMaxNegativ : kMaxPositiv;
    std::int64_t wert = 0;
    for (std::size_t i = 1; i < line.size(); ++i) {
        const int c = static_cast<unsigned char>(line[i]);
        if (c < 48 || c > 175) return z;
        const std::int64_t ziffer = c - 48;
        const std::size_t shift = 7 * (i - 1);
        // Zero digits skip the range checks, so padding with zeros is accepted. The fifth digit is
        // shifted by 28; a sixth one that is not zero would need 35 and is rejected before it is
        // shifted.
        if (ziffer != 0) {
            if (shift > 31) return z;
            wert += ziffer << shift;
            if (wert > grenze) return z;
        }
    }
    z.wert = zeichen == '-' ? -wert : wert;
    z.art = zeichen == '$' ? AufzZeile::KEINE_DATEN : AufzZeile::ZAHL;
    return z;
}

// Full and invalid lines give 0 just as a real zero does, so callers that must tell them apart
// need aufzZeileDekodieren.
int SIGAUF_iZahlDekomprimieren(std::string_view text) {
    const AufzZeile z = aufzZeileDekodieren(text);
    return z.art == AufzZeile::ZAHL || z.art == AufzZeile::KEINE_DATEN ? static_cast<int>(z.wert) : 0;
}

AufzProbeLeser::AufzProbeLeser(int n, const AufzAnzeige& anzeige, bool blockAnfang)
    : n_(std::clamp(n, 0, kAufzKanaele)), anzeige_(anzeige), zeile_(blockAnfang ? 0 : 1) {}

// Returns 0 while more lines are needed; any other result ends the sample. Collected values are
// not cleared afterwards, so each sample needs a new reader.
int AufzProbeLeser::feed(std::string_view line) {
    auto& s = rSigAufz();
    const AufzZeile z = aufzZeileDekodieren(line);
    if (z.art == AufzZeile::VOLL) {
        s.iStatus = AUFZ_STATUS_VOLL;
        return AUFZ_LESEN_VOLL;
    }
    if (z.art == AufzZeile::UNGUELTIG) return AUFZ_LESEN_FEHLER;
    if (zeile_ == 0) {
        if (z.wert < 0 || z.wert > static_cast<std::int64_t>(iAufzSpeicherTiefe()) - 1) return AUFZ_LESEN_FEHLER;
        s.iSampleIndex = static_cast<int>(z.wert);
        // Index 0 restarts the PC counter, and the next stored sample therefore sets a new start
        // date and time.
        if (s.iSampleIndex == 0) s.uiPCSamples = 0;
        if (z.art == AufzZeile::KEINE_DATEN) return AUFZ_LESEN_KEINE_DATEN;
        ++zeile_;
        // With no values expected, the index line alone completes the sample.
        return n_ == 0 ? probeSpeichern(werte_) : 0;
    }
    if (z.art == AufzZeile::KEINE_DATEN || zeile_ > n_) return AUFZ_LESEN_KEINE_DATEN;
    const std::size_t j = static_cast<std::size_t>(zeile_ - 1);
    werte_.push_back(anzeige_.faktor[j] * static_cast<double>(z.wert) + anzeige_.offset[j]);
    if (zeile_ < n_) {
        ++zeile_;
        return 0;
    }
    return probeSpeichern(werte_);
}

// ---- data mode and reads ---------------------------------------------------------------

signed char cDatenEinlesenAufz(int mode, int command) {
    if (mode == 0 || mode == 3) {
        if (zweiteGeneration()) {
            vWertFormatieren(zeilen(), 1);
            return 0;
        }
        return static_cast<signed char>(datenModusBetretenV1(command));
    }
    if (mode == 2) {
        if (zweiteGeneration()) {
            vWertFormatieren(zeilen(), 0);
            return 0;
        }
        return static_cast<signed char>(datenModusVerlassenV1());
    }
    return 0;
}

int iAufzDataLesen(int n, const AufzAnzeige& anzeige, int block) {
    n = std::clamp(n, 0, kAufzKanaele);
    // Without channels a follow-up would have no line to read, whereas a block read still delivers
    // the index.
    if (n == 0 && block != 1) return AUFZ_LESEN_KEINE_DATEN;
    return zweiteGeneration() ? lesenV2(n, anzeige, block) : lesenV1(n, anzeige, block);
}

// Does one step and returns 0 to go on, 1 when the device memory is full, 2 when the plot has
// reached the memory depth and 3 on failure.
int iAufzLesen(int* runState, int* dataMode, AufzAnzeige& anzeige, const AufzTypen& typen) {
    if (runState == nullptr || dataMode == nullptr) return AUFZ_LESEN_FEHLER;
    auto& s = rSigAufz();
    const int zustand = *runState;
    if (zustand == AUFZ_LAUF_LAEUFT || zustand == AUFZ_LAUF_WARTET) {
        int r = 0;
        if (*dataMode == 0) {
            const int e = cDatenEinlesenAufz(3, kAufzDatenBefehl);
            *dataMode = 1;
            // In demo mode the first call only enters the data mode; values are produced from the
            // second call on.
            if (demo()) return 0;
            if (e != 0) return 3;
            r = iAufzDataLesen(anzeige.n, anzeige, 1);
            // Waiting makes the next call send a block request again, until a stored sample
            // switches back to running.
            if (r == AUFZ_LESEN_KEINE_DATEN) *runState = AUFZ_LAUF_WARTET;
        } else {
            r = demo() ? vAufzSimulierWerte() : iAufzDataLesen(anzeige.n, anzeige, zustand == AUFZ_LAUF_WARTET ? 1 : 0);
            if (r == AUFZ_LESEN_PROBE) *runState = AUFZ_LAUF_LAEUFT;
        }
        int ergebnis = 0;
        if (r == AUFZ_LESEN_VOLL) {
            *runState = AUFZ_LAUF_FERTIG;
            ergebnis = 1;
            if (dauer()) iShowMeldung(0, 3, 1, "", sSprachText(kGeraetVoll), -1);
        } else if (r != AUFZ_LESEN_PROBE && r != AUFZ_LESEN_KEINE_DATEN) {
            return 3;
        }
        // A continuous recording is not ended by the plot position.
        if (dauer()) return ergebnis;
        if (s.iLetzterPlot >= iAufzSpeicherTiefe()) {
            *runState = AUFZ_LAUF_FERTIG;
            return 2;
        }
        return ergebnis;
    }
    if (zustand == AUFZ_LAUF_GESPERRT) return 0;
    if (zustand == AUFZ_LAUF_SKALIEREN) {
        skalierungBerechnen(anzeige, typen);
        return 0;
    }
    // The remaining states leave the data mode. The flag is cleared first, so a failed exit is
    // reported once and not tried again on the next call.
    if (*dataMode != 0) {
        *dataMode = 0;
        return cDatenEinlesenAufz(2, 0) != 0 ? 3 : 0;
    }
    return 0;
}

// After a wrap the PC counter alone decides; otherwise the smaller count does, so index 500 with
// 120 stored samples gives 120.
int iAufzGehalteneProben() {
    const auto& s = rSigAufz();
    long long n = s.cUmlauf != 0 ? s.uiPCSamples : std::min<long long>(s.iSampleIndex, s.uiPCSamples);
    return static_cast<int>(std::clamp<long long>(n, 0, kAufzPufferZeilen));
}

// Converts stored values in place from the old scaling to the new one, without the raw data. Going
// from factor 2 and offset 1 to factor 4 and offset 3, a stored 11 becomes (11 - 1) * 2 + 3 = 23.
// Both scalings must list the same channels in the same order. Returns 1 if a column was
// converted.
int iAufzSpeicherAktualisieren(const AufzAnzeige& alt, const AufzAnzeige& neu, int n) {
    n = std::clamp(n, 0, kAufzKanaele);
    const int proben = iAufzGehalteneProben();
    int geaendert = 0;
    for (int j = 0; j < n; ++j) {
        const auto u = static_cast<std::size_t>(j);
        if (alt.faktor[u] == neu.faktor[u] && alt.offset[u] == neu.offset[u]) continue;
        // An old factor of 0 has lost the raw value, so the column takes the new offset.
        const double verhaeltnis = alt.faktor[u] != 0.0 ? neu.faktor[u] / alt.faktor[u] : 0.0;
        for (int i = 0; i < proben; ++i)
            bAufzWertSetzen(i, j, (dAufzWert(i, j) - alt.offset[u]) * verhaeltnis + neu.offset[u]);
        geaendert = 1;
    }
    return geaendert;
}

// Produces one demo sample with a fixed curve per channel number, whatever column the channel ends
// up in. At a depth of 1000, m is 100, so the fourth curve runs through ten periods while the
// third runs through one.
int vAufzSimulierWerte() {
    auto& s = rSigAufz();
    const int N = iAufzSpeicherTiefe();
    const int i = s.iSampleIndex;
    if (i >= N) return AUFZ_LESEN_VOLL;
    if (s.iStatus <= 0) return 0;
    constexpr double zweiPi = 6.2831853;
    // The lower limit of 1 keeps the divisions valid for depths below 10.
    const double m = std::max(1, N / 10);
    const double dn = std::max(1, N);
    const double w[kAufzKanaele] = {
        (i % 280) < 180 ? -0.01 : 0.01,
        (i % 260) / 400.0,
        std::sin(zweiPi * i / dn),
        std::sin(zweiPi * i / m),
        std::exp(-i / m) * std::cos(zweiPi * i / dn),
        std::exp(-i / m) * std::cos(zweiPi * i / m),
    };
    std::vector<double> werte;
    for (int k = 0; k < iAufzAnzKanaele(); ++k) {
        if (s.aiKanalAktiv[static_cast<std::size_t>(k)] == 0) continue;
        // Uses the same formula as skalierungBerechnen, with the curve value in place of the raw
        // value times its factor.
        werte.push_back((w[k] + dAufzOffset(k)) * 2.0 / (6.0 * dAufzSkalierungGezeichnet(k)));
    }
    // A full PC memory stores nothing; the window then ends the recording.
    return probeSpeichern(werte);
}

void vSigAufzKommAbbruch() { vSetKomFlag(0); }

void vSetAufzPausen(int lineFailMs, int leaveMs, int demoLeaveMs) {
    pausen() = {lineFailMs, leaveMs, demoLeaveMs};
}
