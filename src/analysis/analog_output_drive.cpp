/*
 * Runs the window that drives the analog outputs by hand, one column per channel.
 * vInitAnaAusDirekt builds a Fenster on its stack, publishes it through g_fenster, hooks its
 * lambdas into the shared command frame and hands control to vBefehlsFensterAusfuehren. An output
 * is driven either by the toggle, which holds the slide's value, or by the key, which drives it
 * while pressed; rBefehlsZustand records which is in effect. Limit edits go through f.par, and
 * drawing goes through vWriteAnaAusDirekt.
 */
#include "analysis/analog_output_drive.h"

#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/selection.h"
#include "catalogue/value_store.h"
#include "catalogue/window_selection.h"
#include "comm/transfers.h"
#include "core/device_state.h"
#include "core/format.h"
#include "resources/command_panels.h"
#include "ui/language.h"

namespace {

constexpr int kAnaAusParam = 2006;
constexpr int kGruen = 0x00C000;
constexpr int kGrau = 0xC0C0C0;

// The order must match AK_DEKO to AK_IMAX_1_EH, because the handles are looked up in ctrl by those
// constants.
constexpr int kErsteSpalte[11] = {
    P_ANAUSBET_DEKO,   P_ANAUSBET_TEXTMSG, P_ANAUSBET_OPERATION, P_ANAUSBET_BETRIEB,
    P_ANAUSBET_STROM1, P_ANAUSBET_START1,  P_ANAUSBET_TASTE1,    P_ANAUSBET_IMIN_1,
    P_ANAUSBET_IMIN_1_EH, P_ANAUSBET_IMAX_1, P_ANAUSBET_IMAX_1_EH,
};

const SprachText TXT_TITEL = {
    {" Analogausgang Betätigung", " Analog output operation", " Opération de la sortie analogique"}};
const SprachText TXT_OK_FRAGE = {
    {"Die geänderten Interface Einstellungen werden übernommen.\nWollen Sie weiterfahren?",
     "The changed interface settings will be applied.\nWould you like to continue?",
     "The changed interface settings will be applied.\nWould you like to continue?"}};
const SprachText TXT_ABBR_FRAGE = {
    {"Die geänderten Interface Einstellungen werden zurückgesetzt.\nWollen Sie weiterfahren?",
     "The changed interface settings will be reset.\nWould you like to continue?",
     "The changed interface settings will be reset.\nWould you like to continue?"}};

// State of one open window. istImin runs parallel to f.par and marks the descriptors that are
// lower limits.
struct Fenster {
    BefehlsFenster f;
    std::array<sAnaAusKanal, kBefKanaele> k{};
    std::vector<int> istImin;
};
Fenster* g_fenster = nullptr;
// Handed out by rAnaAusKanaele while no window is open, so that its reference is valid then too.
std::array<sAnaAusKanal, kBefKanaele> g_leer{};

std::string ausgangName(int a) {
    if (a == 0) return sSprachText("AnaAus1", "AnaOut1", "SortAna1");
    if (a == 1) return sSprachText("AnaAus2", "AnaOut2", "SortAna2");
    return sSprachText("Kein AnaAus", "No AnaOut", "Pas SortAna");
}

// Values for a channel without an output (255) or with an index above 1 are dropped; output 1 is
// written with code 20101 + 1 = 20102.
void sende(const sAnaAusKanal& k, long long wert) {
    if (k.ausgang == kKeinAnaAus || k.ausgang > 1) return;
    vWriteDirectAnaAus(kDirektAnaAusCode + k.ausgang, static_cast<int>(wert));
}

void sendeSchieber(Fenster& w, int c) {
    const auto& k = w.k[static_cast<std::size_t>(c)];
    int p = 0;
    uiGetInt(w.f.panel, k.ctrl[AK_STROM1], &p);
    sende(k, llAusgangsWert(iGetZahlenLimiten(1), p));
}

// Reached from the key's release event and from f.tastenPruefung. The tasteUnten test makes a
// second call for the same press do nothing, so zero is sent once per press.
void loslassen(Fenster& w, int c) {
    auto& z = rBefehlsZustand();
    const auto cu = static_cast<std::size_t>(c);
    if (c < 0 || c >= kBefKanaele || !z.tasteUnten[cu]) return;
    sende(w.k[cu], 0);
    vBefTasteAnzeigen(w.f.panel, w.k[cu].ctrl[AK_TASTE1], false);
    z.tasteUnten[cu] = 0;
    z.gedrueckteTaste = -1;
    z.tastenCtrl = 0;
    z.tastenKanal = c;
}

// Gives each channel with an output its limit descriptors in the shared f.par, packed without
// gaps: if channel 0 has no output and channel 1 has one, channel 1 starts at entry 0. It needs
// the ctrl handles, so it runs after vBefSpaltenZuordnen. The channel number is switched for the
// catalogue calls and restored at the end.
void grenzenBinden(Fenster& w) {
    const std::string karte = vGetOKByte();
    const int alt = iGetKanalNr();
    int frei = 0;
    for (int c = 0; c < w.f.kanaele; ++c) {
        const auto& k = w.k[static_cast<std::size_t>(c)];
        cSetKanalNr(c);
        if (k.ausgang == kKeinAnaAus) continue;
        const int erste = frei;
        const int ende = iInitPanelCtrlAttribute("k", karte, "p", w.f.par, erste, k.ausgang);
        std::vector<int> nr, typ;
        cSelectPanelCtrlAttribute("k", w.f.par, erste, ende, nr, typ, k.ausgang);
        // Two entries at most are used, the first as Imin and the second as Imax, so this relies
        // on the order in which the catalogue delivers them.
        const int n = std::min(ende - erste, 2);
        const std::pair<int, int> felder[2] = {{AK_IMIN_1, AK_IMIN_1_EH}, {AK_IMAX_1, AK_IMAX_1_EH}};
        w.istImin.resize(static_cast<std::size_t>(erste + n));
        for (int i = 0; i < n; ++i) {
            auto& d = w.f.par[static_cast<std::size_t>(erste + i)];
            d.iPanel = w.f.panel;
            d.iCtrl = k.ctrl[static_cast<std::size_t>(felder[i].first)];
            d.iTextCtrl = k.ctrl[static_cast<std::size_t>(felder[i].second)];
            w.istImin[static_cast<std::size_t>(erste + i)] = i == 0;
            vBefDeskriptorZeigen(d, w.f.panel, d.iCtrl, d.iTextCtrl);
        }
        frei = erste + n;
    }
    cSetKanalNr(alt);
    w.f.parAnzahl = frei;
}

// An edit is read within the descriptor's own range, then checked against the partner limit, taken
// from its control at index i + 1 for Imin or i - 1 for Imax. The result is stored as a double for
// type class 2 and cut to an int otherwise.
void grenzeEingabe(Fenster& w, int i) {
    auto& d = w.f.par[static_cast<std::size_t>(i)];
    const bool imin = w.istImin[static_cast<std::size_t>(i)] != 0;
    const int partner = i + (imin ? 1 : -1);
    int aus = 0;
    double v = dDoubleEinlesen(w.f.panel, d.iCtrl, &aus, d.dMinVal, d.dMaxVal, 1, d.dSchritt, kBefTempSlot);
    if (partner >= 0 && partner < w.f.parAnzahl) {
        const auto& p = w.f.par[static_cast<std::size_t>(partner)];
        double pv = 0.0;
        uiGetDouble(w.f.panel, p.iCtrl, &pv);
        int res = 0;
        v = dCheckMinMax(w.f.panel, d.iCtrl, &res, pv, imin ? 1 : 0, d.dSchritt, d.acName, p.acName, 0);
    }
    if (d.apvWert[0]) {
        if (iGetParamTypeClass(d.iParamTyp) == 2) *static_cast<double*>(d.apvWert[0]) = v;
        else *static_cast<int*>(d.apvWert[0]) = static_cast<int>(v);
    }
    // Every edit is sent (a failed one is reported by the communication and
    // the next edit tries again).
    iBefDeskriptorSenden(w.f, d);
    vSetSpeichernFlag(1);
}

// Switching on sends the slide's present position, switching off sends zero. gehalten must be up
// to date before the redraw, which uses it to dim the hold-to-run key.
void toggle(Fenster& w, int c) {
    auto& k = w.k[static_cast<std::size_t>(c)];
    auto& g = rBefehlsZustand().gehalten[static_cast<std::size_t>(c)];
    uiGetInt(w.f.panel, k.ctrl[AK_START1], &k.operation);
    if (k.operation) {
        sendeSchieber(w, c);
        g[0] = 1;
    } else {
        sende(k, 0);
        g[0] = 0;
    }
    vWriteAnaAusDirekt(w.f.panel, 2, uiGetLanguage(), w.k);
}

void spaltenEreignis(Fenster& w, const UiEvent& ev) {
    for (int c = 0; c < w.f.kanaele; ++c) {
        auto& k = w.k[static_cast<std::size_t>(c)];
        // A slide move is sent only while the toggle is on; otherwise the position waits for the
        // next toggle or key press.
        if (ev.control == k.ctrl[AK_STROM1] && k.operation) return sendeSchieber(w, c);
        if (ev.control == k.ctrl[AK_START1]) return toggle(w, c);
    }
    for (int i = 0; i < w.f.parAnzahl; ++i)
        if (w.f.par[static_cast<std::size_t>(i)].iCtrl == ev.control) return grenzeEingabe(w, i);
}

void spalteZeichnen(Fenster& w, int c) {
    auto& k = w.k[static_cast<std::size_t>(c)];
    const auto& g = rBefehlsZustand().gehalten[static_cast<std::size_t>(c)];
    const int pnl = w.f.panel;
    // The column is usable only if betriebsart is BEF_REMOTE, regelart is BEF_AKTIV and the
    // channel has an output.
    const bool sperre = !(k.betriebsart == BEF_REMOTE && k.regelart == BEF_AKTIV) || k.fehlt;
    for (int i : {AK_STROM1, AK_START1, AK_IMIN_1, AK_IMIN_1_EH, AK_IMAX_1, AK_IMAX_1_EH})
        uiSetDimmed(pnl, k.ctrl[static_cast<std::size_t>(i)], sperre);
    // The key is also locked while the toggle holds the output, since releasing the key would send
    // zero.
    uiSetDimmed(pnl, k.ctrl[AK_TASTE1], sperre || g[0] != 0);
    uiSetBackColor(pnl, k.ctrl[AK_STROM1], k.operation ? kGruen : kGrau);
    vBefModiMelden(w.f, c, k);
    vBefRingLook(w.f, c, k.betriebsart == BEF_REMOTE && !g[0]);
}

void spalteAufbauen(Fenster& w, int c) {
    auto& k = w.k[static_cast<std::size_t>(c)];
    const int pnl = w.f.panel;
    uiSetText(pnl, k.ctrl[AK_TEXT], sKanalName(c));
    vBefRingeAufbauen(pnl, k.ctrl[AK_OPERATION], k.ctrl[AK_BETRIEB]);
    uiSetCaption(pnl, k.ctrl[AK_STROM1], ausgangName(k.ausgang));
    uiSetRange(pnl, k.ctrl[AK_STROM1], 0.0, 100.0);
    uiSetCaption(pnl, k.ctrl[AK_START1], sSprachText(TXT_BEF_BETAETIGUNG));
    uiSetOnOffText(pnl, k.ctrl[AK_START1], "Stop", "Start");
    vBefTasteAnzeigen(pnl, k.ctrl[AK_TASTE1], false);
    uiSetCallback(pnl, k.ctrl[AK_TASTE1], iTasteAV_cb);
    k.fehlt = k.ausgang == kKeinAnaAus ? 1 : 0;
    uiSetInt(pnl, k.ctrl[AK_OPERATION], k.betriebsart);
    uiSetInt(pnl, k.ctrl[AK_BETRIEB], k.regelart);
}

}  // namespace

std::array<sAnaAusKanal, kBefKanaele>& rAnaAusKanaele() { return g_fenster ? g_fenster->k : g_leer; }

// Mode 0 builds and labels the columns before drawing; the other modes first fetch each channel's
// modes. Only 0 and 2 write operation back to the toggle. language and records are ignored: the
// data comes from g_fenster, and a call for another panel or without a window does nothing.
void vWriteAnaAusDirekt(int panel, int mode, int language, std::array<sAnaAusKanal, kBefKanaele>& records) {
    (void)language;
    (void)records;
    if (!g_fenster || g_fenster->f.panel != panel) return;
    Fenster& w = *g_fenster;
    if (mode == 0) {
        vBefFensterBeschriften(w.f, TXT_TITEL, {}, [&w](int c) { spalteAufbauen(w, c); });
    }
    for (int c = 0; c < w.f.kanaele; ++c) {
        auto& k = w.k[static_cast<std::size_t>(c)];
        if (mode != 0) vBefModiHolen(w.f, c, k);
        if (mode == 0 || mode == 2) uiSetInt(panel, k.ctrl[AK_START1], k.operation);
        spalteZeichnen(w, c);
    }
}

// A click hands vBefTasteDruecken two actions, one sending the slide's value and one sending zero;
// a release goes through loslassen.
int iTasteAV_cb(const UiEvent& ev) {
    auto& z = rBefehlsZustand();
    if (!g_fenster || ev.panel != z.panel || ev.panel != g_fenster->f.panel || cGetAnzFreiKanaele() < 0) return 0;
    if (ev.kind != UI_EVENT_LEFT_CLICK && ev.kind != UI_EVENT_LEFT_RELEASE) return 0;
    Fenster& w = *g_fenster;
    for (int c = 0; c < w.f.kanaele; ++c) {
        if (ev.control != w.k[static_cast<std::size_t>(c)].ctrl[AK_TASTE1]) continue;
        const auto cu = static_cast<std::size_t>(c);
        if (ev.kind == UI_EVENT_LEFT_CLICK)
            vBefTasteDruecken(ev, c, 0, z.tasteUnten[cu], [&] { sendeSchieber(w, c); }, [&] { sende(w.k[cu], 0); });
        else
            loslassen(w, c);
        return 0;
    }
    return 0;
}

void vInitAnaAusDirekt() {
    // g_fenster and the lambdas below refer to this local, so they must not be used once this
    // function has returned.
    Fenster w;
    BefehlsFenster& f = w.f;
    f.key = "k";
    f.registryId = 45;
    f.helpTopic = 70915;
    f.remoteBits = 0x09;
    f.ok = P_ANAUSBET_OK_TASTE;
    f.abbr = P_ANAUSBET_ABBR_TASTE;
    f.hilfe = P_ANAUSBET_HELP_TASTE;
    f.spaltenAbstand = 360;
    f.okFrage = &TXT_OK_FRAGE;
    f.abbrFrage = &TXT_ABBR_FRAGE;
    if (!bBefehlsFensterVorbereiten(f, cGetAnzFreiKanaele() + 1, 16)) return;
    for (int c = 0; c < f.kanaele; ++c) {
        auto& k = w.k[static_cast<std::size_t>(c)];
        k.betriebsart = BEF_LOKAL;
        // The low byte is the output index; 255 equals kKeinAnaAus and leaves the channel without
        // an output.
        k.ausgang = static_cast<std::uint8_t>(iGetIntParamValue(kAnaAusParam, c, 0) & 0xFF);
    }
    if (!bBefPanelLaden(f, P_ANAUSBET)) return;
    std::vector<std::vector<int>> h(kBefKanaele);
    h[0].assign(std::begin(kErsteSpalte), std::end(kErsteSpalte));
    vBefSpaltenBauen(f.panel, h, f.kanaele, f.spaltenAbstand,
                     {{P_ANAUSBET_OK_TASTE, 300}, {P_ANAUSBET_ABBR_TASTE, 200}, {P_ANAUSBET_HELP_TASTE, 100}});
    vBefSpaltenZuordnen(f, h, w.k, AK_OPERATION, AK_BETRIEB);
    Fenster* vorher = g_fenster;
    // Must be set before the first draw, which returns at once without it.
    g_fenster = &w;
    vWriteAnaAusDirekt(f.panel, 0, uiGetLanguage(), w.k);
    grenzenBinden(w);
    f.zeichnen = [&w](int mode) { vWriteAnaAusDirekt(w.f.panel, mode, uiGetLanguage(), w.k); };
    f.spaltenEreignis = [&w](const UiEvent& ev) { spaltenEreignis(w, ev); };
    // Sends zero whether or not the toggle was on, whereas gehalteneAus sends it only for a held
    // output and also clears the held mark.
    f.ausgaengeNull = [&w](int c) {
        auto& k = w.k[static_cast<std::size_t>(c)];
        k.operation = 0;
        sende(k, 0);
    };
    f.gehalteneAus = [&w](int c) {
        auto& k = w.k[static_cast<std::size_t>(c)];
        auto& g = rBefehlsZustand().gehalten[static_cast<std::size_t>(c)];
        if (g[0]) sende(k, 0);
        g[0] = 0;
        k.operation = 0;
    };
    f.tastenPruefung = [&w] {
        vBefTasteLoslassenPruefen([&w] { loslassen(w, rBefehlsZustand().tastenKanal); });
    };
    vBefehlsFensterAusfuehren(f);
    g_fenster = vorher;
}
