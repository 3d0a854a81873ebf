/*
 * Runs the recorder window as a state machine that advances by passes: a pass serves one event or,
 * without one, reads a step from the module and plots the new sample. The window's own state lives
 * in one static object that outlasts closing, while samples and buffer status sit in the shared
 * recording state. The run state says what the window is doing and the buffer status what is held,
 * and the two are kept in step at opening and after a read. After automatic scaling the new values
 * are sent to the device once the chart has been redrawn, and events wait until then.
 */
#include "analysis/recorder_window.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <vector>

#include "analysis/recorder_assignment.h"
#include "analysis/recorder_commands.h"
#include "analysis/recorder_export.h"
#include "analysis/recorder_graph_tools.h"
#include "analysis/recorder_labels.h"
#include "analysis/recorder_samples.h"
#include "analysis/recorder_signals.h"
#include "analysis/recorder_state.h"
#include "catalogue/catalogue.h"
#include "comm/error_routine.h"
#include "comm/transfers.h"
#include "core/device_state.h"
#include "core/window_registry.h"
#include "parwin/form_builder.h"
#include "resources/recorder_panels.h"
#include "ui/help.h"
#include "ui/language.h"
#include "ui/message_box.h"
#include "ui/panel_printer.h"
#include "ui/ui.h"
#include "ui/window_fit.h"

namespace {

constexpr int kHilfeAufzeichnung = 71050;
constexpr int kHistorie = 20000;
constexpr int kPollMs = 50;
constexpr double kBlinkSekunden = 0.5;
constexpr int kBlinkFarbe = 0xFFCC99;
constexpr double kMinScrollSampleZeit = 0.012;

// A steady clock keeps the blinking independent of changes to the system time.
double jetzt() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Everything the window remembers. The object is not rebuilt on opening: oeffnen clears the
// scaling arrays, while key values, visibility and the pause carry over to the next opening.
struct Fenster {
    bool offen = false;
    int pnl = 0;
    int zuord = 0;
    AufzRinge ringe;
    AufzTypen typen{};
    // One of the AUFZ_LAUF values. Its address goes to the read step and to the command function,
    // so both can change it.
    int lauf = AUFZ_LAUF_RUHE;
    // Not 0 while the module is in its data mode; datenModusVerlassen ends that mode.
    int datenModus = 0;
    // The key value served last. The handler compares the key with it to tell a real change from a
    // repeated event; scrollWert does the same for the Scroll key.
    int startWert = 0;
    int scrollWert = 0;
    // Indexed by recording channel, unlike anzeige, which is indexed by trace. With channels 0 and
    // 3 active, channel 3 is trace 1.
    std::array<int, kAufzKanaele> sichtbar{};
    std::array<int, kAufzKanaele> sichtbarVorher{};
    std::array<int, kAufzKanaele> aktivGesichert{};
    AufzAnzeige anzeige;
    // The scaling the held samples were stored with, kept until they have been converted to the
    // new one.
    AufzAnzeige anzeigeVorher;
    // The scales before automatic scaling, with the offsets beside them. sendeSkalierung compares
    // against both to send just the channels that changed.
    std::array<double, kAufzKanaele> skalKopie{};
    std::array<double, kAufzKanaele> offsetKopie{};
    // -1 nothing to send, 1 waiting for the redraw, 0 due at the start of the next pass.
    int sendeAnstehend = -1;
    // -20 is no run state, so a recording that is already running at opening counts as newly
    // started.
    int laufVorher = -20;
    int panelFarbe = 0xF0F0F0;
    int indikatorFarbe = 0xF0F0F0;
    bool blinkt = false;
    // A point in time on the scale of jetzt(), not a duration.
    double blinkEnde = 0.0;
    double letztesBlinken = 0.0;
    double letzteAktivitaet = 0.0;
    // The time one filling of the module's memory takes: depth 1000 at 0.002 s gives 2 s.
    double zeitSpanne = 0.0;
    // Survives closing, so a chart paused by stopping Scroll opens paused again.
    int pausiert = 0;
    bool ersterDurchlauf = false;
    bool neuZeichnen = false;
    AufzZeitBasis basis;
    int cursorIndex = 0;
};
Fenster& f() {
    static Fenster w;
    return w;
}

bool dauer() { return bAufzDauerbetrieb(); }
bool laeuft() { return f().lauf == AUFZ_LAUF_LAEUFT || f().lauf == AUFZ_LAUF_WARTET; }

int kommando(int request) { return iSigAufzKommando(&f().lauf, &f().datenModus, nullptr, request); }

void datenModusVerlassen() {
    // The mark is cleared before the command goes out, so a second call does nothing even when
    // leaving failed. A failure outside demo mode locks the recording.
    auto& w = f();
    if (w.datenModus == 0) return;
    w.datenModus = 0;
    if (cDatenEinlesenAufz(2, 0) != 0 && cGetDemoFlag() == 0) w.lauf = AUFZ_LAUF_GESPERRT;
}

void zeigeInfo(const SprachText& t) { iShowMeldung(0, 3, 1, "", sSprachText(t), -1); }

constexpr SprachText kKeineKanaele = {
    {"Keine Aufzeichnungskanäle gewählt !", "No recording channels selected !", "Pas de canaux selectionnés !"}};

// ---- drawing ---------------------------------------------------------------------------

void zeichneZeilen(int von, int bis) {
    auto& w = f();
    // At least one trace is drawn, so the chart gets values even when no channel is active.
    const int n = std::max(1, w.anzeige.n);
    std::vector<double> werte;
    bis = std::min(bis, kAufzPufferZeilen);
    werte.reserve(static_cast<std::size_t>(std::max(0, bis - von)) * static_cast<std::size_t>(n));
    // Rows from von up to but not including bis go out row by row, one value per trace. Rows 5 to
    // 7 (exclusive) with two traces give four values: (5,0), (5,1), (6,0), (6,1). Limits outside
    // the buffer are cut off, and an empty range plots nothing.
    for (int i = std::max(0, von); i < bis; ++i)
        for (int j = 0; j < n; ++j) werte.push_back(dAufzWert(i, j));
    if (!werte.empty()) uiStripPlot(w.pnl, SIGAUFZ_STRIPCHART, werte);
}

// Every held sample (a stopped recording is drawn whole).
void alleZeichnen() {
    uiStripClear(f().pnl, SIGAUFZ_STRIPCHART);
    zeichneZeilen(0, iAufzGehalteneProben());
}

// ---- cursor and time scale -------------------------------------------------------------

void messwerteZeigen(int index) {
    auto& w = f();
    for (int k = 0; k < kAufzKanaele; ++k) {
        double v = 0.0;
        // A channel without a value at this index keeps what its field showed before.
        if (bAufzMesswert(k, index, &v)) uiSetDouble(w.pnl, iSigAufzValKan(k), v);
    }
}

// Places the cursor at the slide's time and shows the values there. Mode 0 works with the present
// time basis, mode 1 first derives a new one from the slide's upper limit, and mode 2 just returns
// the last index without touching the window.
int iGraphCursor(int mode) {
    auto& w = f();
    if (mode == 2) return w.cursorIndex;
    double t = 0.0, a = 0.0, b = 0.0;
    uiGetRange(w.pnl, SIGAUFZ_NUMERIC, &a, &b);
    if (mode == 1) w.basis = aufzZeitBasis(b, iAufzSpeicherTiefe());
    uiGetDouble(w.pnl, SIGAUFZ_NUMERIC, &t);
    const AufzCursor c = aufzCursor(t, a, b, dAufzSampleZeit(), w.basis);
    w.cursorIndex = c.index;
    // The computed time is written back, so the slide shows the time that belongs to the index
    // used.
    uiSetDouble(w.pnl, SIGAUFZ_NUMERIC, c.t);
    uiStripSetCursor(w.pnl, SIGAUFZ_STRIPCHART, true, c.x / 1000.0);
    messwerteZeigen(c.index);
    return c.index;
}

void cursorBereich(double min, double max) {
    auto& w = f();
    // The upper limit is raised to the lower one when needed, so the slide does not get a reversed
    // range.
    uiSetRange(w.pnl, SIGAUFZ_NUMERIC, min, std::max(min, max));
}

// Fits chart and slide to the sample time and memory depth. The range must be set before the final
// cursor call, because mode 1 reads the slide's upper limit to build the time basis.
void vZeitSkala() {
    auto& w = f();
    const double T = dAufzSampleZeit();
    w.zeitSpanne = iAufzSpeicherTiefe() * T;
    // N intervals need N + 1 points: a depth of 1000 gives 1001 points. The lower bound of 2
    // covers a depth of 0.
    uiStripSetPointsPerScreen(w.pnl, SIGAUFZ_STRIPCHART, std::max(2, iAufzSpeicherTiefe() + 1));
    uiStripSetXUnit(w.pnl, SIGAUFZ_STRIPCHART, T > 0.0 ? T : 0.0);
    cursorBereich(0.0, w.zeitSpanne);
    uiSetIncrement(w.pnl, SIGAUFZ_NUMERIC, T > 0.0 ? T : 0.01);
    int dez = 0;
    if (cGetParamKomma(&dez, kAufzParSampleZeit) != 0) dez = 0;
    uiSetPrecision(w.pnl, SIGAUFZ_NUMERIC, dez);
    uiSetDouble(w.pnl, SIGAUFZ_NUMERIC, 0.0);
    iGraphCursor(1);
}

void vScrollBar() {
    auto& w = f();
    const int offset = std::max(0, uiStripGetScrollOffset(w.pnl, SIGAUFZ_STRIPCHART));
    double min = 0.0, max = 0.0;
    // The slide follows the visible part of the chart, so after scrolling the cursor can be moved
    // within that part. The time basis stays as it was, hence mode 0.
    aufzScrollBereich(offset, iAufzSpeicherTiefe(), dAufzSampleZeit(), &min, &max);
    cursorBereich(min, max);
    iGraphCursor(0);
}

// ---- labels and scaling ----------------------------------------------------------------

void beschriften(int mode) { vSigAufzBechreiben(f().pnl, f().zuord, f().ringe, f().typen, f().sichtbar, mode); }

// Borrows the read step to fill w.anzeige: in the transient run state it computes the factors and
// reads no sample. The true run state is put back afterwards, since otherwise the recording would
// lose it.
void skalierungBerechnen() {
    auto& w = f();
    int gemerkt = w.lauf;
    w.lauf = AUFZ_LAUF_SKALIEREN;
    iAufzLesen(&w.lauf, &w.datenModus, w.anzeige, w.typen);
    w.lauf = gemerkt;
}

void messwerteOffsets() { vAufzMesswerteSetzen(f().anzeige.offset); }

void spurenStil() {
    auto& w = f();
    int t = 0;
    for (int k = 0; k < iAufzAnzKanaele(); ++k) {
        if (rSigAufz().aiKanalAktiv[static_cast<std::size_t>(k)] == 0) continue;
        // t advances for active channels alone. With channels 0, 2 and 3 active, channel 3 is
        // trace 2.
        uiStripSetTraceVisible(w.pnl, SIGAUFZ_STRIPCHART, t++, w.sichtbar[static_cast<std::size_t>(k)] != 0);
    }
}

void pausieren(bool an) {
    f().pausiert = an ? 1 : 0;
    uiStripSetPaused(f().pnl, SIGAUFZ_STRIPCHART, an);
}

// ---- the reset ---------------------------------------------------------------------------

void zuruecksetzen() {
    auto& w = f();
    auto& s = rSigAufz();
    s.cScroll = 0;
    s.cUmlauf = 0;
    s.cPCVoll = 0;
    // The remembered key values drop together with the keys, so a later event with value 0 is not
    // served as a stop.
    w.startWert = w.scrollWert = 0;
    uiSetInt(w.pnl, SIGAUFZ_START_TASTE, 0);
    uiSetInt(w.pnl, SIGAUFZ_SCROLL_TASTE, 0);
    uiStripClear(w.pnl, SIGAUFZ_STRIPCHART);
    // Below this status there are no samples to drop. From here on the held rows, counters and
    // start time go, and the status falls back to ready, or to unavailable when off-line without
    // demo.
    if (s.iStatus >= AUFZ_STATUS_DATEN) {
        vAufzZeilenLoeschen(iAufzSpeicherTiefe());
        s.uiPCSamples = 0;
        s.iLetzterPlot = 0;
        s.iSampleIndex = 0;
        s.iStatus = (cGetKomFlag() == 1 || cGetDemoFlag() == 1) ? AUFZ_STATUS_BEREIT : AUFZ_STATUS_UNGUELTIG;
        s.acStartDatum.clear();
        s.acStartZeit.clear();
    }
    uiSetDouble(w.pnl, SIGAUFZ_NUMERIC, 0.0);
    kommando(AUFZ_ANF_RESET);
    uiSetDimmed(w.pnl, SIGAUFZ_DRUCK_TASTE, true);
    uiSetDimmed(w.pnl, SIGAUFZ_EXPORT_TASTE, true);
    uiSetDimmed(w.pnl, SIGAUFZ_START_TASTE, false);
    uiSetDimmed(w.pnl, SIGAUFZ_SCROLL_TASTE, false);
    pausieren(false);
    // Plotting shifts the range along once more samples than the memory depth have come, so it
    // goes back to the first screen before the cursor is placed.
    cursorBereich(0.0, iAufzSpeicherTiefe() * dAufzSampleZeit());
    iGraphCursor(0);
}

// ---- handlers ---------------------------------------------------------------------------

void startDimmen(bool an) {
    // The start key is left out, because it has to stay usable to stop the recording.
    for (int c : {SIGAUFZ_SCROLL_TASTE, SIGAUFZ_DRUCK_TASTE, SIGAUFZ_EXPORT_TASTE}) uiSetDimmed(f().pnl, c, an);
}

void scrollHandler() {
    auto& w = f();
    auto& s = rSigAufz();
    int v = 0;
    uiGetInt(w.pnl, SIGAUFZ_SCROLL_TASTE, &v);
    // A sample time that is too short is refused before Scroll is noted or the key value taken
    // over, so the recording state stays as it was.
    if (dAufzSampleZeit() < kMinScrollSampleZeit) {
        char text[300];
        std::snprintf(text, sizeof text, "%s %.2f%s",
                      sSprachText({{"Bei der Funktion 'Scroll' darf die Sampletime nicht kleiner als",
                                    "With the function 'Scroll' the sample time can not be less than",
                                    "With the function 'Scroll' the sample time can not be less than"}})
                          .c_str(),
                      kMinScrollSampleZeit, sSprachText({{"s sein", "s", "s"}}).c_str());
        const std::string t = text;
        iShowMeldung(0, 5, 1, "", t, -1);
        uiSetInt(w.pnl, SIGAUFZ_SCROLL_TASTE, 0);
        return;
    }
    // Set when stopping as well as when starting, so that a later resume still counts as
    // continuous in bAufzDauerbetrieb.
    s.cScroll = 1;
    if (v == w.scrollWert) return;
    w.scrollWert = v;
    if (v == 0) {
        kommando(AUFZ_ANF_DAUER_STOP);
        uiSetBackColor(w.pnl, SIGAUFZ_AUFZ, w.panelFarbe);
        // The chart is held still after the stop. The pause stays set until Scroll starts again or
        // the recording is reset.
        pausieren(true);
        return;
    }
    if (iAufzAnzAktiv() == 0) {
        zeigeInfo(kKeineKanaele);
        // Remembered value and key both return to 0, so the next press is seen as a change.
        w.scrollWert = 0;
        uiSetInt(w.pnl, SIGAUFZ_SCROLL_TASTE, 0);
        pausieren(false);
        return;
    }
    kommando(AUFZ_ANF_DAUER);
    // The start key is dimmed while Scroll runs, so that the two kinds of recording cannot be
    // started together.
    for (int c : {SIGAUFZ_START_TASTE, SIGAUFZ_DRUCK_TASTE, SIGAUFZ_EXPORT_TASTE}) uiSetDimmed(w.pnl, c, true);
    pausieren(false);
}

void startHandler() {
    auto& w = f();
    int v = 0;
    uiGetInt(w.pnl, SIGAUFZ_START_TASTE, &v);
    // Without a change of the key there is nothing to do; a repeated event must not send the
    // command twice.
    if (v == w.startWert) return;
    w.startWert = v;
    if (v == 0) {
        kommando(AUFZ_ANF_STOP);
        uiSetBackColor(w.pnl, SIGAUFZ_AUFZ, w.panelFarbe);
        return;
    }
    if (iAufzAnzAktiv() == 0) {
        zeigeInfo(kKeineKanaele);
        w.startWert = 0;
        uiSetInt(w.pnl, SIGAUFZ_START_TASTE, 0);
        return;
    }
    kommando(AUFZ_ANF_START);
    startDimmen(true);
}

void exportHandler() {
    auto& w = f();
    if (rSigAufz().iStatus < AUFZ_STATUS_DATEN) return;
    datenModusVerlassen();
    AufzExportKopf kopf;
    std::string typ;
    cGetParamValue(10541, 0, &typ, nullptr, nullptr);
    kopf.geraeteTyp = typ;
    // Active channels are taken in ascending order, as the traces are, so that column j belongs to
    // offset j.
    for (int k = 0; k < iAufzAnzKanaele(); ++k)
        if (rSigAufz().aiKanalAktiv[static_cast<std::size_t>(k)] != 0)
            kopf.spalten.push_back(sAufzExportSpalte(w.typen, k));
    vGraphExport(kopf, w.anzeige.offset, w.anzeige.n);
}

// Opens the assignment dialog and carries its result through scaling, labels, module and chart. A
// changed scaling keeps the samples and converts them; a new assignment recomputes scaling and
// time axis and discards a recording that is not idle.
void zuordnungHandler() {
    auto& w = f();
    auto& s = rSigAufz();
    datenModusVerlassen();
    for (int k = 0; k < iAufzAnzKanaele(); ++k) w.aktivGesichert[static_cast<std::size_t>(k)] = s.aiKanalAktiv[static_cast<std::size_t>(k)];
    // Started or paused but without a stored sample: the recording is taken back before the
    // dialog, since its assignment may change there.
    if (s.iStatus == AUFZ_STATUS_BEREIT && w.lauf > 0) {
        w.startWert = w.scrollWert = 0;
        uiSetInt(w.pnl, SIGAUFZ_START_TASTE, 0);
        uiSetInt(w.pnl, SIGAUFZ_SCROLL_TASTE, 0);
        uiSetDimmed(w.pnl, SIGAUFZ_START_TASTE, false);
        uiSetDimmed(w.pnl, SIGAUFZ_SCROLL_TASTE, false);
        kommando(AUFZ_ANF_RESET);
    }
    const int r = iInitSignalZuordnung(w.zuord, w.pnl, w.ringe, w.typen);
    if (r == ZUORD_SKALIERUNG) {
        // The old scaling has to be saved before the new one is computed, because converting the
        // samples needs both.
        w.anzeigeVorher = w.anzeige;
        skalierungBerechnen();
        if (s.iStatus >= AUFZ_STATUS_DATEN) iAufzSpeicherAktualisieren(w.anzeigeVorher, w.anzeige, w.anzeige.n);
        w.neuZeichnen = true;
    } else if (r == ZUORD_NEU) {
        skalierungBerechnen();
        vZeitSkala();
        // A new assignment makes each active channel visible and hides the others, whatever was
        // chosen before.
        for (int k = 0; k < kAufzKanaele; ++k) w.sichtbar[static_cast<std::size_t>(k)] = s.aiKanalAktiv[static_cast<std::size_t>(k)];
    }
    if (r == ZUORD_NEU || r == ZUORD_SKALIERUNG) {
        messwerteOffsets();
        beschriften(2);
        spurenStil();
    }
    beschriften(3);
    bool anders = false;
    for (int k = 0; k < iAufzAnzKanaele(); ++k)
        anders = anders || w.aktivGesichert[static_cast<std::size_t>(k)] != s.aiKanalAktiv[static_cast<std::size_t>(k)];
    // The module is configured again just when the set of active channels differs from the one
    // saved at the top.
    if (anders) kommando(AUFZ_ANF_KONFIG);
    if (r == ZUORD_NEU && w.lauf != AUFZ_LAUF_RUHE) zuruecksetzen();
    // Drawn after the possible reset, so the chart shows what is still held.
    if (r == ZUORD_NEU) alleZeichnen();
}

// Fits scale and offset to the held samples, converts these samples and arranges for the new
// values to be sent to the device. It needs samples, so it does nothing below the data status.
void autoSkalHandler() {
    auto& w = f();
    auto& s = rSigAufz();
    if (s.iStatus < AUFZ_STATUS_DATEN) return;
    UiWaitCursorOn cursor;
    datenModusVerlassen();
    w.anzeigeVorher = w.anzeige;
    for (int k = 0; k < kAufzKanaele; ++k) {
        // The copies must be taken before vAufzAutoSkalierung stores new values, or
        // sendeSkalierung would find no difference.
        w.skalKopie[static_cast<std::size_t>(k)] = dAufzSkalierung(k);
        w.offsetKopie[static_cast<std::size_t>(k)] = dAufzOffset(k);
    }
    vAufzAutoSkalierung(w.sichtbar, w.anzeige.n);
    skalierungBerechnen();
    // With offset 0, a value of 6 stored at scale 1 is 6 / 3 = 2; at scale 2 it becomes 6 / 6 = 1,
    // the edge of the three divisions.
    iAufzSpeicherAktualisieren(w.anzeigeVorher, w.anzeige, w.anzeige.n);
    messwerteOffsets();
    uiStripClear(w.pnl, SIGAUFZ_STRIPCHART);
    beschriften(2);
    // pollSchritt lowers this to 0, and the next pass sends. Until then durchlauf takes no events.
    w.sendeAnstehend = 1;
    // Resetting the plotted position makes plotSchritt see work again when samples are held.
    s.iLetzterPlot = 0;
    w.neuZeichnen = true;
}

// Returns true when the window closes.
bool schliessen() {
    auto& w = f();
    // A running recording is stopped before the window goes, by the command that fits its kind.
    // With neither key on, only the data mode has to be left.
    if (w.startWert != 0) {
        kommando(AUFZ_ANF_STOP);
        uiSetBackColor(w.pnl, SIGAUFZ_AUFZ, w.panelFarbe);
        w.startWert = 0;
    } else if (w.scrollWert != 0) {
        kommando(AUFZ_ANF_DAUER_STOP);
        uiSetBackColor(w.pnl, SIGAUFZ_AUFZ, w.panelFarbe);
        pausieren(true);
        w.scrollWert = 0;
    } else {
        datenModusVerlassen();
    }
    return true;
}

bool handler(int ctrl) {
    auto& w = f();
    for (int k = 0; k < kAufzKanaele; ++k) {
        if (ctrl != iSigAufzKan(k)) continue;
        const auto u = static_cast<std::size_t>(k);
        w.sichtbarVorher[u] = w.sichtbar[u];
        int v = 0;
        uiGetInt(w.pnl, ctrl, &v);
        w.sichtbar[u] = v;
        // An inactive channel has no trace: its box is remembered, but the chart is not touched.
        // The trace number is the count of active channels below k, as in spurenStil.
        if (v != w.sichtbarVorher[u] && rSigAufz().aiKanalAktiv[u] != 0) {
            int t = 0;
            for (int c = 0; c < k; ++c) t += rSigAufz().aiKanalAktiv[static_cast<std::size_t>(c)] != 0;
            uiStripSetTraceVisible(w.pnl, SIGAUFZ_STRIPCHART, t, v != 0);
        }
        return false;
    }
    switch (ctrl) {
        case SIGAUFZ_SCHL_TASTE: return schliessen();
        case SIGAUFZ_EXPORT_TASTE: exportHandler(); break;
        case SIGAUFZ_SCROLL_TASTE: scrollHandler(); break;
        case SIGAUFZ_START_TASTE: startHandler(); break;
        case SIGAUFZ_NEU_TASTE:
            // An idle recording has nothing to reset.
            if (w.lauf != AUFZ_LAUF_RUHE) zuruecksetzen();
            break;
        case SIGAUFZ_SIGZUORD: zuordnungHandler(); break;
        case SIGAUFZ_AUTOSKAL_TASTE: autoSkalHandler(); break;
        case SIGAUFZ_DRUCK_TASTE:
            // The window as it shows, through the print dialog; Cancel prints nothing.
            datenModusVerlassen();
            uiPrintPanel(w.pnl, "");
            break;
        case SIGAUFZ_NUMERIC: iGraphCursor(0); break;  // a commit that did not pass its callback
        default: break;
    }
    return false;
}

// ---- polling and plotting ---------------------------------------------------------------

void sendeSkalierung() {
    auto& w = f();
    const int wahl = iAufzKanalWahl();
    for (int k = 0; k < kAufzKanaele; ++k) {
        const auto u = static_cast<std::size_t>(k);
        // The channel selection moves through the channels so that each sending happens with its
        // own channel selected. The user's selection is put back after the loop.
        vSetAufzKanalWahl(k);
        const int erste = cGetQVLV2Flag() == 1 ? 2 : 33;
        // Unchanged values compare equal, since the copies came from the same getters. A changed
        // offset takes the first branch even when the scale changed too, so a channel is sent at
        // most once.
        if (dAufzOffset(k) != w.offsetKopie[u])
            cWerteSenden(iAufzGruppe(), 4, erste, MasterParamTypes(), MasterParamList(), kMasterParamCount);
        else if (dAufzSkalierung(k) != w.skalKopie[u])
            cWerteSenden(iAufzGruppe(), 3, erste, MasterParamTypes(), MasterParamList(), kMasterParamCount);
    }
    vSetAufzKanalWahl(wahl);
    cBefehlSenden(kBefehlSpeichern, 1);
    // Back to -1, which lets durchlauf take events again.
    w.sendeAnstehend = -1;
}

void aufzeichnungEnde() {
    auto& w = f();
    auto& s = rSigAufz();
    w.startWert = 0;
    uiSetInt(w.pnl, SIGAUFZ_START_TASTE, 0);
    // With a full memory the keys stay dimmed until a reset; otherwise the recording can be
    // started again.
    uiSetDimmed(w.pnl, SIGAUFZ_START_TASTE, s.iStatus == AUFZ_STATUS_VOLL);
    w.scrollWert = 0;
    uiSetInt(w.pnl, SIGAUFZ_SCROLL_TASTE, 0);
    uiSetDimmed(w.pnl, SIGAUFZ_SCROLL_TASTE, s.iStatus == AUFZ_STATUS_VOLL);
    datenModusVerlassen();
}

void indikator() {
    auto& w = f();
    const double t = jetzt();
    // The change into the running state starts the blinking for the length of one memory filling.
    // A continuous recording blinks beyond that, until it stops.
    if (w.lauf == AUFZ_LAUF_LAEUFT && w.laufVorher != AUFZ_LAUF_LAEUFT) {
        w.blinkt = true;
        w.blinkEnde = t + w.zeitSpanne;
    }
    if (w.lauf != AUFZ_LAUF_LAEUFT && w.laufVorher == AUFZ_LAUF_LAEUFT) {
        w.blinkt = false;
        w.indikatorFarbe = w.panelFarbe;
        uiSetBackColor(w.pnl, SIGAUFZ_AUFZ, w.panelFarbe);
    }
    // Stored before the early return below, so that a change of the run state is seen once and not
    // again in the next pass.
    w.laufVorher = w.lauf;
    if (!w.blinkt) return;
    const bool blinken = t <= w.blinkEnde || dauer();
    if (blinken) {
        if (t - w.letztesBlinken > kBlinkSekunden) {
            // The colour changes after more than half a second, so one full cycle takes a little
            // over a second.
            w.indikatorFarbe = w.indikatorFarbe == kBlinkFarbe ? w.panelFarbe : kBlinkFarbe;
            uiSetBackColor(w.pnl, SIGAUFZ_AUFZ, w.indikatorFarbe);
            w.letztesBlinken = t;
        }
    } else {
        w.blinkt = false;
        w.indikatorFarbe = w.panelFarbe;
        uiSetBackColor(w.pnl, SIGAUFZ_AUFZ, w.panelFarbe);
    }
}

constexpr SprachText kPCVoll = {{"Der Datenspeicher auf dem PC ist voll.\nDie Aufzeichnung wird gestoppt.",
                                 "The data memory on the PC is full.\nThe signal recording is stopped.",
                                 "La mémoire du PC est pleine.\nL'enregistrement est arrêté."}};
constexpr SprachText kGehtNicht = {
    {"Die Signalaufzeichnung funktioniert nicht !\nDer OFF-Line Modus ist aktiv.",
     "The Signal graph recording doesn't work !\nThe OFF-Line mode is active.",
     "L'enregistrement du signal ne fonctionne pas !\nLe mode OFF-Line est actif."}};

// Reads one step and brings run state, buffer status and keys into line with its result. The
// results for a full memory, completion and failure all end as r = 1, which runs the common ending
// once.
void pollSchritt() {
    auto& w = f();
    auto& s = rSigAufz();
    // After a stop nothing is read. A redraw that is still pending is done here, since with the
    // samples already counted as plotted plotSchritt would not do it.
    if (iAufzBefehl() == AUFZ_BEFEHL_STOP) {
        if (s.iSampleIndex > 0 && !laeuft()) {
            uiSetDimmed(w.pnl, SIGAUFZ_DRUCK_TASTE, false);
            uiSetDimmed(w.pnl, SIGAUFZ_EXPORT_TASTE, false);
        }
        if (w.neuZeichnen) {
            alleZeichnen();
            if (!dauer() && s.iSampleIndex > 0) s.iLetzterPlot = s.iSampleIndex;
            w.neuZeichnen = false;
            // The redraw is done, so the values from automatic scaling may go out in the next
            // pass.
            if (w.sendeAnstehend == 1) w.sendeAnstehend = 0;
        }
        indikator();
        return;
    }
    if (w.sendeAnstehend != -1 && w.sendeAnstehend != 1) return;
    int r = iAufzLesen(&w.lauf, &w.datenModus, w.anzeige, w.typen);
    if (s.uiPCSamples >= static_cast<unsigned>(kAufzPCVoll) || s.cPCVoll != 0) {
        // The run state set below keeps the message from appearing again in later passes.
        if (w.lauf != AUFZ_LAUF_FERTIG) zeigeInfo(kPCVoll);
        r = 2;
        s.iStatus = AUFZ_STATUS_VOLL;
        w.lauf = AUFZ_LAUF_FERTIG;
    }
    if (r == 1 || r == 2) {
        // Tested before the ending is handled, so that a continuous chart stands still at the last
        // samples.
        if (iAufzBefehl() == AUFZ_BEFEHL_DAUER) pausieren(true);
        r = 1;
    }
    w.letzteAktivitaet = jetzt();
    indikator();
    if (r == 3) {
        iShowMeldung(0, 4, 1, "", sSprachText(kGehtNicht), -1);
        // Off-line the window is locked. If the connection still counts as on-line, the samples
        // are kept, the recording is paused and the communication is aborted.
        if (cGetKomFlag() != 1) {
            s.iStatus = AUFZ_STATUS_UNGUELTIG;
            w.lauf = AUFZ_LAUF_GESPERRT;
        } else {
            w.lauf = AUFZ_LAUF_PAUSE;
            s.iStatus = AUFZ_STATUS_DATEN;
            // Cleared by hand so that the ending below sends no command for leaving the data mode
            // after this failure.
            w.datenModus = 0;
            vKomAbbruch();
        }
        r = 1;
    }
    if (r == 1) aufzeichnungEnde();
    // At depth 1000 the thousandth sample ends a normal recording with status full. A continuous
    // one starts its index again at 0, and the plotted position becomes -1 so that plotSchritt
    // still finds 0 > -1 and draws that last sample.
    if (s.iSampleIndex >= iAufzSpeicherTiefe() && s.iStatus > 0) {
        if (dauer()) {
            s.cUmlauf = 1;
            s.iSampleIndex = 0;
            s.iLetzterPlot = -1;
        } else {
            s.iStatus = AUFZ_STATUS_VOLL;
        }
    } else if (s.iStatus == AUFZ_STATUS_BEREIT && s.iSampleIndex > 0) {
        // The first stored sample lifts the status from ready to data, which unlocks export and
        // automatic scaling.
        s.iStatus = AUFZ_STATUS_DATEN;
    }
    const bool gehalten = s.iSampleIndex > 0 && !(s.cUmlauf != 0 && s.iSampleIndex == 0);
    if (gehalten && w.lauf != AUFZ_LAUF_RUHE && !laeuft()) {
        uiSetDimmed(w.pnl, SIGAUFZ_DRUCK_TASTE, false);
        uiSetDimmed(w.pnl, SIGAUFZ_EXPORT_TASTE, false);
    }
    if (r == 1) beschriften(2);
    if (w.sendeAnstehend == 1) w.sendeAnstehend = 0;
}

void plotSchritt() {
    auto& w = f();
    auto& s = rSigAufz();
    if (s.iSampleIndex <= s.iLetzterPlot) return;
    // Taken before the plotted position moves. It is also true after a wrap, when that position is
    // -1.
    const bool erste = s.iLetzterPlot <= 0;
    if (w.neuZeichnen) {
        uiStripClear(w.pnl, SIGAUFZ_STRIPCHART);
        // The newest sample is left out because it is drawn below. With 50 samples, rows 0 to 48
        // go here and row 49 follows.
        zeichneZeilen(0, std::max(0, static_cast<int>(std::min<unsigned>(s.uiPCSamples, kAufzPufferZeilen)) - 1));
        if (!dauer()) s.iLetzterPlot = std::max(0, s.iSampleIndex - 1);
        w.neuZeichnen = false;
    }
    // In a continuous recording the sample index wraps, so the row comes from the running total.
    // Otherwise the plotted position is itself the next row to draw.
    const int zeile = dauer() ? static_cast<int>(s.uiPCSamples) - 1 : s.iLetzterPlot;
    zeichneZeilen(zeile, zeile + 1);
    const int N = iAufzSpeicherTiefe();
    const double T = dAufzSampleZeit();
    // Past the memory depth the slide covers the last N intervals: 1201 samples, depth 1000 and
    // 0.01 s give 2 s to 12 s. The 1.0 makes the subtraction run in doubles.
    if (static_cast<long long>(s.uiPCSamples) > N)
        cursorBereich((s.uiPCSamples - 1.0) * T - N * T, (s.uiPCSamples - 1.0) * T);
    s.iLetzterPlot = s.iSampleIndex;
    if (erste) messwerteZeigen(iGraphCursor(2));
}

// ---- opening and one pass ---------------------------------------------------------------

void arraysLoeschen() {
    // Visibility and key values are left alone here, because they have to survive a reopening.
    auto& w = f();
    w.sichtbarVorher.fill(0);
    w.anzeige = {};
    w.anzeigeVorher = {};
    w.skalKopie.fill(0.0);
    w.offsetKopie.fill(0.0);
    w.aktivGesichert.fill(0);
}

// Collects the variable factors of the device channels for the recorder. It switches the current
// channel as it goes, so channel number and the two stored values are saved first and restored at
// the end.
void variableFaktoren() {
    const int gemerkt = iGetKanalNr();
    double f28 = 0.0, f35 = 0.0;
    cGetParamValue(11528, gemerkt, nullptr, nullptr, &f28);
    cGetParamValue(11535, gemerkt, nullptr, nullptr, &f35);
    const bool online = cGetKomFlag() == 1;
    // At most nine channels are visited, even if more are active.
    for (int i = 0; i < cGetAnzAktKanaele() && i < 9; ++i) {
        cSetKanalNr(i);
        int kanal = i;
        int r = online ? cSendAutoSingleValue(101, 0, &kanal) : 0;
        if (r == 0 && online && i < cGetAnzahlRegler()) cSendAutoSingleValue(103, 0, &kanal);
        // Called with channel i selected and after the requests to the device, because the values
        // fetched next are meant for that channel.
        cReadVariableFaktor(0, -1);
        double v = 0.0;
        cGetParamValue(11528, i, nullptr, nullptr, &v);
        vSetSigAufzVariableFakt(i, 0, v);
        cGetParamValue(11535, i, nullptr, nullptr, &v);
        vSetSigAufzVariableFakt(i, 1, v);
        if (cGetLPHFlag() == 1) {
            cGetParamValue(11552, i, nullptr, nullptr, &v);
            vSetSigAufzVariableFakt(i, 2, v);
            cGetParamValue(11547, i, nullptr, nullptr, &v);
            vSetSigAufzVariableFakt(i, 3, v);
        }
    }
    cSetKanalNr(gemerkt);
    if (online) {
        int kanal = gemerkt;
        // With the former channel selected again, its requests are repeated on-line before the
        // saved values are written back.
        if (cSendAutoSingleValue(101, 0, &kanal) == 0) cSendAutoSingleValue(103, 0, &kanal);
    }
    cSetParamValue(11528, gemerkt, nullptr, 0, f28);
    cSetParamValue(11535, gemerkt, nullptr, 0, f35);
}

// Loads both panels, wires the controls and derives the run state from the buffer status. False
// leaves no panel behind, and the window counts as closed.
bool oeffnen(bool nichtModal) {
    auto& w = f();
    auto& s = rSigAufz();
    arraysLoeschen();
    iLeseAufzTypen(w.typen);
    w.pnl = iLoadRecorderPanel(0, P_SIGAUFZ);
    w.zuord = iLoadRecorderPanel(0, P_SIGZUORD);
    if (w.pnl <= 0 || w.zuord <= 0) {
        // One panel may have loaded while the other failed, so the ids are checked one by one
        // before discarding.
        if (w.pnl > 0) uiDiscardPanel(w.pnl);
        if (w.zuord > 0) uiDiscardPanel(w.zuord);
        w.pnl = w.zuord = 0;
        return false;
    }
    for (int k = 0; k < kAufzKanaele; ++k) {
        w.ringe.signal[static_cast<std::size_t>(k)] = iSigZuordSignal(k);
        w.ringe.index[static_cast<std::size_t>(k)] = iSigZuordAchse(k);
    }
    iFensterGroesse(w.pnl, 100, -1, -1, 0);
    iFensterGroesse(w.zuord, 90, -1, -1, 0);
    uiSetCallback(w.pnl, SIGAUFZ_HELP_TASTE, [](const UiEvent& ev) {
        // Static, because its address is handed out and must stay valid after the callback
        // returns.
        static const int nr = kHilfeAufzeichnung;
        if (ev.kind == UI_EVENT_COMMIT) iShowHelp(ev.panel, ev.control, ev.kind, &nr, 0, 0);
        return 1;
    });
    if (nichtModal) {
        std::vector<int> ctrls = {SIGAUFZ_SCHL_TASTE, SIGAUFZ_SCROLL_TASTE, SIGAUFZ_DRUCK_TASTE, SIGAUFZ_EXPORT_TASTE,
                                  SIGAUFZ_START_TASTE, SIGAUFZ_NEU_TASTE, SIGAUFZ_SIGZUORD, SIGAUFZ_AUTOSKAL_TASTE};
        for (int k = 0; k < kAufzKanaele; ++k) ctrls.push_back(iSigAufzKan(k));
        // The events go to the registry's pending event only: taken from the
        // queue as well, a click would be served twice.
        for (int c : ctrls)
            uiSetCallback(w.pnl, c, [](const UiEvent& ev) {
                iParameterEingabe_cb(ev);
                return 1;
            });
    }
    // The cursor slide and the chart's scroll bar act at once. Their keys
    // and clicks go on to the widgets: a callback that answers non-zero
    // would take them away from the slide.
    uiSetCallback(w.pnl, SIGAUFZ_NUMERIC, [](const UiEvent& ev) {
        if (ev.kind == UI_EVENT_VALUE_CHANGED || ev.kind == UI_EVENT_COMMIT) iGraphCursor(0);
        return 0;
    });
    uiSetCallback(w.pnl, SIGAUFZ_STRIPCHART, [](const UiEvent& ev) {
        if (ev.kind == UI_EVENT_SCROLL) vScrollBar();
        return 0;
    });
    if (cGetSigAufzFlag() == 1) variableFaktoren();
    const int farbe = uiGetPanelBackground(w.pnl);
    if (farbe >= 0) w.panelFarbe = w.indikatorFarbe = farbe;
    if (cGetQVLV2Flag() == 1) vSetEnableSigAufzKom(1);
    beschriften(0);
    vSignalZuordnungBechreiben(w.zuord, w.ringe, w.typen, 0);
    // The trace scaling has to exist before the measured-value offsets are taken from it further
    // down.
    skalierungBerechnen();
    kommando(AUFZ_ANF_KONFIG);
    vZeitSkala();
    beschriften(2);
    spurenStil();
    messwerteOffsets();
    uiStripSetHistory(w.pnl, SIGAUFZ_STRIPCHART, kHistorie);
    w.pausiert = w.pausiert == 1 ? 1 : 0;
    uiStripSetPaused(w.pnl, SIGAUFZ_STRIPCHART, w.pausiert != 0);
    if (w.pausiert) {
        beschriften(2);
        // A paused chart gets its held samples back at once; the panel and its chart are new, but
        // the samples outlived the old ones.
        if (s.uiPCSamples > 0) alleZeichnen();
    }
    if (nichtModal) {
        uiDisplayPanel(w.pnl);
        iSetOpenPanel(FENSTER_SIGAUFZ);
    } else {
        uiInstallPopup(w.pnl);
    }
    // The run state follows the buffer's state.
    switch (s.iStatus) {
        case AUFZ_STATUS_KEIN_PUFFER:
            w.lauf = AUFZ_LAUF_GESPERRT;
            if (!(cGetKomFlag() == 0 && cGetDemoFlag() == 1))
                zeigeInfo({{"Für die Signalaufzeichnung steht\nzu wenig Speicher zur Verfügung !",
                            "Memory too small for signal recording !",
                            "Mémoire insuffisante pour l'enregistrement du signal !"}});
            // The status moves on to unavailable, so the next opening takes the other case and
            // does not repeat the message.
            s.iStatus = AUFZ_STATUS_UNGUELTIG;
            w.startWert = w.scrollWert = 0;
            s.cUmlauf = 0;
            break;
        case AUFZ_STATUS_UNGUELTIG:
            w.lauf = AUFZ_LAUF_GESPERRT;
            w.startWert = w.scrollWert = 0;
            s.cUmlauf = 0;
            break;
        // The key values survived closing: with either key still on the recording counts as
        // running, otherwise as paused.
        case AUFZ_STATUS_DATEN: w.lauf = (w.startWert == 0 && w.scrollWert == 0) ? AUFZ_LAUF_PAUSE : AUFZ_LAUF_LAEUFT; break;
        case AUFZ_STATUS_VOLL:
            w.lauf = AUFZ_LAUF_FERTIG;
            s.cUmlauf = 0;
            break;
        default:
            w.lauf = AUFZ_LAUF_RUHE;
            w.startWert = w.scrollWert = 0;
            s.cUmlauf = 0;
            break;
    }
    // Without a module memory the recording cannot run (no division by zero).
    if (iAufzSpeicherTiefe() < 1) {
        w.lauf = AUFZ_LAUF_GESPERRT;
        for (int c : {SIGAUFZ_START_TASTE, SIGAUFZ_SCROLL_TASTE, SIGAUFZ_NEU_TASTE}) uiSetDimmed(w.pnl, c, true);
    }
    s.cScroll = 0;
    w.ersterDurchlauf = true;
    w.neuZeichnen = true;
    w.offen = true;
    w.laufVorher = -20;
    return true;
}

// Both ids become 0 after discarding, and the getters report no panel once offen is false. Samples
// and settings stay for the next opening.
void zu(bool nichtModal) {
    auto& w = f();
    if (nichtModal) iSetClosePanel(FENSTER_SIGAUFZ);
    else uiRemovePopup(w.pnl);
    uiDiscardPanel(w.zuord);
    uiDiscardPanel(w.pnl);
    w.pnl = w.zuord = 0;
    w.offen = false;
}

// One pass; true while the window stays open.
bool durchlauf(bool nichtModal) {
    auto& w = f();
    // The sending comes first and sets the mark to -1, so the same pass can go on to take events.
    if (w.sendeAnstehend == 0) sendeSkalierung();
    UiEvent ev;
    bool hat = false;
    if (w.sendeAnstehend == -1) {
        if (nichtModal) {
            uiProcessSystemEvents();
            int p = 0, c = 0;
            if (iGetEvent(&p, &c, w.pnl)) {
                // The registry hands over panel and control alone, so the event is completed as a
                // commit, the kind that reaches handler.
                ev = UiEvent{p, c, UI_EVENT_COMMIT, 0, 0};
                hat = true;
            }
        } else {
            // While a recording runs the poll does not wait, so that sample reads follow closely.
            // At rest it waits up to 50 ms and spares the processor.
            hat = uiPollEvent(&ev, laeuft() ? 0 : kPollMs) != 0;
            if (ev.kind == UI_EVENT_PROGRAM_CLOSE) return false;
            // An event of another panel counts as none, and the pass goes on to read.
            if (hat && ev.panel != w.pnl) hat = false;
        }
    }
    // The controls get their remembered values in the first pass without an event, so a click
    // already waiting is served before they are written.
    if (w.ersterDurchlauf && !hat) {
        for (int k = 0; k < kAufzKanaele; ++k) uiSetInt(w.pnl, iSigAufzKan(k), w.sichtbar[static_cast<std::size_t>(k)]);
        uiSetInt(w.pnl, SIGAUFZ_START_TASTE, w.startWert);
        uiSetInt(w.pnl, SIGAUFZ_SCROLL_TASTE, w.scrollWert);
        w.ersterDurchlauf = false;
    }
    if (hat) {
        if (ev.kind == UI_EVENT_CLOSE) return !schliessen();
        if (ev.kind == UI_EVENT_COMMIT) {
            const bool ende = handler(ev.control);
            w.letzteAktivitaet = jetzt();
            if (ende) return false;
        }
        // A served event ends the pass; reading and plotting wait for a pass without one.
        return true;
    }
    pollSchritt();
    plotSchritt();
    return true;
}

}  // namespace

// With reset it activates the channels the module has and returns 1 without opening anything.
// Otherwise it opens the window if needed: non-modal it runs one pass and returns 2, so the caller
// must keep calling, while modal it stays here until closing and returns 0. A failed opening also
// returns 0.
int iInitSignalAufzeichnung(int reset) {
    auto& w = f();
    auto& s = rSigAufz();
    if (reset != 0) {
        // An open window still works with these arrays, so they are cleared only while it is
        // closed.
        if (!w.offen) arraysLoeschen();
        for (int k = 0; k < kAufzKanaele; ++k) {
            const int v = k < iAufzAnzKanaele() ? 1 : 0;
            s.aiKanalAktiv[static_cast<std::size_t>(k)] = v;
            w.sichtbar[static_cast<std::size_t>(k)] = v;
        }
        return 1;
    }
    const bool nichtModal = cCheckEinPanelOpen() == 1;
    if (!w.offen && !oeffnen(nichtModal)) return 0;
    if (nichtModal) {
        // The window is torn down outside the pass, so no handler runs on a discarded panel.
        if (!durchlauf(true)) zu(true);
        if (cGetQVLV2Flag() == 1) vSetEnableSigAufzKom(1);
        return 2;
    }
    while (durchlauf(false)) {
    }
    zu(false);
    if (cGetQVLV2Flag() == 1) vSetEnableSigAufzKom(1);
    return 0;
}

void vSetStopFlag() {}
void vSetStartFlag() {}

// The check of offen keeps callers from getting the id of a window that is not open.
int iGetSigAufzPanel() { return f().offen ? f().pnl : 0; }
int iGetSigZuordPanel() { return f().offen ? f().zuord : 0; }
int iGetSigAufzLauf() { return f().lauf; }
