/*
 * Keeps the program's one recording state and guards the access to its sample buffer, and wraps
 * the recorder's configuration in typed getters and setters on the parameter store. Reserving the
 * buffer raises iStatus and runs the reset, which sets the status from the connection; freeing it
 * drops the status to 0. The buffer functions check both the row and column limits and the real
 * size, so they can be called while no buffer exists.
 */
#include "analysis/recorder_state.h"

#include <algorithm>
#include <new>

#include "catalogue/catalogue.h"
#include "catalogue/state_params.h"
#include "core/device_state.h"

namespace {

constexpr double kMinSkalierungErsatz = 0.01;

bool kanalGueltig(int k) { return k >= 0 && k < kAufzKanaele; }

// The value starts at 0, so a read that delivers nothing yields 0 here and 0.0 in doubleWert.
int intWert(int param, int index) {
    int v = 0;
    cGetParamValue(param, index, nullptr, &v, nullptr);
    return v;
}

double doubleWert(int param, int index) {
    double v = 0.0;
    cGetParamValue(param, index, nullptr, nullptr, &v);
    return v;
}

void setzeInt(int param, int index, int v) { cSetParamValue(param, index, nullptr, v, 0.0); }
void setzeDouble(int param, int index, double v) { cSetParamValue(param, index, nullptr, 0, v); }

}  // namespace

SigAufzStatus& rSigAufz() {
    static SigAufzStatus s;
    return s;
}

bool bSigAufzPufferAnlegen() {
    auto& s = rSigAufz();
    try {
        s.pdPCPuffer.assign(static_cast<std::size_t>(kAufzPufferZeilen) * kAufzSpalten, 0.0);
    } catch (const std::bad_alloc&) {
        s.pdPCPuffer.clear();
        s.iStatus = AUFZ_STATUS_KEIN_PUFFER;
        return false;
    }
    // The status has to be raised before the reset, because vAufzeichnungsInit returns at once
    // below status 2. The reset then replaces it with 1 or -1.
    s.iStatus = AUFZ_STATUS_DATEN;
    vAufzeichnungsInit();
    return true;
}

void vSigAufzPufferFreigeben() {
    auto& s = rSigAufz();
    s.pdPCPuffer = {};
    s.iStatus = AUFZ_STATUS_KEIN_PUFFER;
    s.uiPCSamples = 0;
    s.iSampleIndex = 0;
    s.iLetzterPlot = 0;
}

double dAufzWert(int row, int column) {
    const auto& b = rSigAufz().pdPCPuffer;
    if (row < 0 || row >= kAufzPufferZeilen || column < 0 || column >= kAufzSpalten) return 0.0;
    // Row 2, column 3 lies at 2 * 6 + 3 = 15. The comparison with the size also covers a buffer
    // that is not reserved, whose size is 0.
    const std::size_t i = static_cast<std::size_t>(row) * kAufzSpalten + static_cast<std::size_t>(column);
    return i < b.size() ? b[i] : 0.0;
}

bool bAufzWertSetzen(int row, int column, double value) {
    auto& b = rSigAufz().pdPCPuffer;
    if (row < 0 || row >= kAufzPufferZeilen || column < 0 || column >= kAufzSpalten) return false;
    const std::size_t i = static_cast<std::size_t>(row) * kAufzSpalten + static_cast<std::size_t>(column);
    if (i >= b.size()) return false;
    b[i] = value;
    return true;
}

void vAufzZeilenLoeschen(int rows) {
    auto& b = rSigAufz().pdPCPuffer;
    // The smaller of the buffer size and the requested rows counts, so an empty buffer or a
    // negative row count clears nothing.
    const std::size_t n = std::min(b.size(), static_cast<std::size_t>(std::clamp(rows, 0, kAufzPufferZeilen)) *
                                                 static_cast<std::size_t>(kAufzSpalten));
    std::fill(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(n), 0.0);
}

void vAufzeichnungsInit() {
    auto& s = rSigAufz();
    if (s.iStatus < AUFZ_STATUS_DATEN) return;
    // This clears as many rows as the module's memory holds. Rows beyond that keep old values, but
    // the sample counter of 0 set below no longer counts them as held.
    vAufzZeilenLoeschen(iAufzSpeicherTiefe());
    s.uiPCSamples = 0;
    s.iLetzterPlot = 0;
    s.iSampleIndex = 0;
    s.iStatus = (cGetKomFlag() == 1 || cGetDemoFlag() == 1) ? AUFZ_STATUS_BEREIT : AUFZ_STATUS_UNGUELTIG;
    s.acStartDatum.clear();
    s.acStartZeit.clear();
}

// The clamp protects the loops that use this count as the bound for arrays of six elements.
int iAufzAnzKanaele() { return std::clamp(iGetAnzSigAufzKanaele(), 0, kAufzKanaele); }
// Passed on unchecked: the depth can be 0, so callers that cannot work with that must test it.
int iAufzSpeicherTiefe() { return intWert(kAufzParSpeicherTiefe, 0); }
int iAufzMinSampleZeit() { return intWert(kAufzParMinSampleZeit, 0); }

int iAufzAnzAktiv() {
    int n = 0;
    const auto& s = rSigAufz();
    for (int k = 0; k < iAufzAnzKanaele(); ++k)
        if (s.aiKanalAktiv[static_cast<std::size_t>(k)] != 0) ++n;
    return n;
}

int iAufzKanalMaske() {
    int m = 0;
    const auto& s = rSigAufz();
    // Channels 0, 2 and 3 active give 1 + 4 + 8 = 13. A flag set above the module's channel count
    // is ignored, as in iAufzAnzAktiv.
    for (int k = 0; k < iAufzAnzKanaele(); ++k)
        if (s.aiKanalAktiv[static_cast<std::size_t>(k)] != 0) m |= 1 << k;
    return m;
}

int iAufzBefehl() { return intWert(kAufzParBefehl, 0); }
void vSetAufzBefehl(int value) { setzeInt(kAufzParBefehl, 0, value); }
int iAufzKanalWahl() { return intWert(kAufzParKanalWahl, 0); }
void vSetAufzKanalWahl(int value) { setzeInt(kAufzParKanalWahl, 0, value); }

int iAufzSignal(int channel) {
    if (!kanalGueltig(channel)) return -1;
    const int r = intWert(kAufzParSignal, channel);
    // The stored row is checked on reading, since vSetAufzSignal writes it as given. Callers may
    // index the table with a result that is not -1.
    return r >= 0 && r < kAufzSignalZeilen ? r : -1;
}
void vSetAufzSignal(int channel, int row) {
    if (kanalGueltig(channel)) setzeInt(kAufzParSignal, channel, row);
}
double dAufzSkalierung(int channel) { return kanalGueltig(channel) ? doubleWert(kAufzParSkalierung, channel) : 0.0; }
void vSetAufzSkalierung(int channel, double value) {
    if (kanalGueltig(channel)) setzeDouble(kAufzParSkalierung, channel, value);
}
double dAufzOffset(int channel) { return kanalGueltig(channel) ? doubleWert(kAufzParOffset, channel) : 0.0; }
void vSetAufzOffset(int channel, double value) {
    if (kanalGueltig(channel)) setzeDouble(kAufzParOffset, channel, value);
}
double dAufzSampleZeit() { return doubleWert(kAufzParSampleZeit, 0); }
void vSetAufzSampleZeit(double value) { setzeDouble(kAufzParSampleZeit, 0, value); }
// Held to the channel range on reading, while the setter stores the value as it comes.
int iAufzTriggerKanal() { return std::clamp(intWert(kAufzParTriggerKanal, 0), 0, kAufzKanaele - 1); }
void vSetAufzTriggerKanal(int value) { setzeInt(kAufzParTriggerKanal, 0, value); }
double dAufzTriggerLevel() { return doubleWert(kAufzParTriggerLevel, 0); }
void vSetAufzTriggerLevel(double value) { setzeDouble(kAufzParTriggerLevel, 0, value); }
int iAufzTriggerFlanke() { return intWert(kAufzParTriggerFlanke, 0); }
void vSetAufzTriggerFlanke(int value) { setzeInt(kAufzParTriggerFlanke, 0, value); }

double dAufzMinSkalierung(int channel) {
    double min = 0.0;
    if (kanalGueltig(channel) && cGetParamMinVal(&min, kAufzParSkalierung, channel) == 1 && min > 0.0) return min;
    return kMinSkalierungErsatz;
}

double dAufzSkalierungGezeichnet(int channel) {
    const double s = dAufzSkalierung(channel);
    return s > 0.0 ? s : dAufzMinSkalierung(channel);
}

bool bAufzDauerbetrieb() {
    const int b = iAufzBefehl();
    // Resume alone does not tell which kind of recording goes on, so the Scroll choice decides.
    return b == AUFZ_BEFEHL_DAUER || (b == AUFZ_BEFEHL_WEITER && rSigAufz().cScroll != 0);
}
