/*
 * Runs a window with one column per channel, in which a command value, speed, ramp and step width
 * are entered and sent to the module. vInitORVASollwert builds the columns first, then binden ties
 * their value fields to parameter descriptors. While the window runs, spaltenEreignis turns a
 * button press or field entry into a stored value, which senden transmits for the column's
 * channel. The drawing functions reach the open window's state through g_fenster, which must
 * therefore be set before the first draw.
 */
#include "analysis/setpoint_drive.h"

#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/names.h"
#include "catalogue/selection.h"
#include "catalogue/value_store.h"
#include "catalogue/visibility.h"
#include "catalogue/window_selection.h"
#include "comm/transfers.h"
#include "core/device_state.h"
#include "core/format.h"
#include "resources/command_panels.h"
#include "ui/language.h"

namespace {

constexpr int kKanalWahlParam = 101;

// Each value control is directly followed by its _EH partner, because binden takes the value's
// index plus one as the text control.
constexpr int kErsteSpalte[18] = {
    P_ORVASOLL_DEKO,    P_ORVASOLL_TEXT,      P_ORVASOLL_OPERATION, P_ORVASOLL_BETRIEB,   P_ORVASOLL_DEKO_1,
    P_ORVASOLL_TEXT_1,  P_ORVASOLL_WERT_1,    P_ORVASOLL_WERT_1_EH, P_ORVASOLL_WERT_2,    P_ORVASOLL_WERT_2_EH,
    P_ORVASOLL_WERT_3,  P_ORVASOLL_WERT_3_EH, P_ORVASOLL_DEKO_2,    P_ORVASOLL_TEXT_2,    P_ORVASOLL_WERT_4,
    P_ORVASOLL_WERT_4_EH, P_ORVASOLL_TASTE_UP, P_ORVASOLL_TASTE_DOWN,
};

const SprachText TXT_TITEL = {{" Sollwertvorgabe", " Command simulation", " Simulation valeur de consigne"}};

struct Fenster {
    BefehlsFenster f;
    std::array<sSollwertKanal, kBefKanaele> k{};
    std::vector<int> kanalVon;   // per descriptor: its channel
};
Fenster* g_fenster = nullptr;
std::array<sSollwertKanal, kBefKanaele> g_leer{};

// The field of a parameter in a column.
int feldVon(int param) {
    switch (param) {
    case kSollwertParam: return SK_WERT_1;
    case kGeschwParam: return SK_WERT_2;
    case kRampeParam: return SK_WERT_3;
    case kSchrittParam: return SK_WERT_4;
    default: return -1;
    }
}

// Both the channel and the parameter number must match, since every column can hold the same
// parameters. -1 means the column has no such field.
int deskriptor(const Fenster& w, int c, int param) {
    for (int i = 0; i < w.f.parAnzahl; ++i)
        if (w.kanalVon[static_cast<std::size_t>(i)] == c && w.f.par[static_cast<std::size_t>(i)].iParamNr == param)
            return i;
    return -1;
}

// Builds one gapless descriptor list for all columns. Each channel's descriptors are loaded from
// slot erste on, those with a field here are moved to the front, and the next channel overwrites
// the rest. If channel 0 loads six and four fit, they end up in slots 0 to 3 and channel 1 starts
// at 4.
void binden(Fenster& w) {
    const std::string karte = vGetOKByte();
    const int alt = iGetKanalNr();
    int frei = 0;
    for (int c = 0; c < w.f.kanaele; ++c) {
        auto& k = w.k[static_cast<std::size_t>(c)];
        cSetKanalNr(c);
        const int erste = frei;
        const int ende = iInitPanelCtrlAttribute("a", karte, "p", w.f.par, erste, c);
        std::vector<int> nr, typ;
        cSelectPanelCtrlAttribute("a", w.f.par, erste, ende, nr, typ, c);
        int n = 0;
        for (int i = erste; i < ende && n < 4; ++i) {
            auto& d = w.f.par[static_cast<std::size_t>(i)];
            const int feld = feldVon(d.iParamNr);
            if (feld < 0) continue;
            // The target slot is never beyond i, so no descriptor still to be examined is
            // overwritten.
            if (i != erste + n) cCopyParArrayElement(w.f.par, i, erste + n);
            auto& b = w.f.par[static_cast<std::size_t>(erste + n)];
            b.iPanel = w.f.panel;
            b.iCtrl = k.ctrl[static_cast<std::size_t>(feld)];
            b.iTextCtrl = k.ctrl[static_cast<std::size_t>(feld + 1)];
            vBefDeskriptorZeigen(b, w.f.panel, b.iCtrl, b.iTextCtrl);
            // The field's label is the parameter's short name ("Command value", "Speed" ...).
            std::string kurz;
            uiSetCaption(w.f.panel, b.iCtrl, cGetParamName(kurz, b.iParamNr, c, 1) == 1 ? kurz : b.acName);
            ++n;
        }
        // Only the newly added entries get c, earlier channels keep theirs. This keeps kanalVon
        // parallel to par, which deskriptor and feldEingabe rely on.
        w.kanalVon.resize(static_cast<std::size_t>(erste + n), c);
        frei = erste + n;
    }
    cSetKanalNr(alt);
    w.f.parAnzahl = frei;
}

// Sends a descriptor's value for channel c; another channel than the one the
// window opened on is selected in the module first and the opening channel
// again afterwards. The value goes only when the selection went through.
void senden(Fenster& w, int c, const sParArray& d) {
    const int start = w.f.startKanal;
    bool gewaehlt = true;
    if (c != start) {
        cSetKanalNr(c);
        int kanal = c;
        // A result of 0 or below counts as success; a positive one holds the value back, so it
        // can't reach the wrong channel.
        gewaehlt = iBefErgebnis(w.f, cSendAutoSingleValue(kKanalWahlParam, 0, &kanal)) <= 0;
    }
    if (gewaehlt) iBefDeskriptorSenden(w.f, d);
    // Runs even when the selection failed, so the channel number set above is always put back.
    if (c != start) {
        cSetKanalNr(start);
        int kanal = start;
        iBefErgebnis(w.f, cSendAutoSingleValue(kKanalWahlParam, 0, &kanal));
    }
    vSetSpeichernFlag(1);
}

void feldEingabe(Fenster& w, int i) {
    auto& d = w.f.par[static_cast<std::size_t>(i)];
    int aus = 0;
    vBefWertSpeichern(d, dDoubleEinlesen(w.f.panel, d.iCtrl, &aus, d.dMinVal, d.dMaxVal, 1, d.dSchritt, kBefTempSlot));
    senden(w, w.kanalVon[static_cast<std::size_t>(i)], d);
}

// Adds the stored step width to the stored command value, or subtracts it for richtung -1: 50 with
// a step of 5 becomes 45. Does nothing if the column lacks either parameter.
void schritt(Fenster& w, int c, int richtung) {
    const int iw = deskriptor(w, c, kSollwertParam);
    const int is = deskriptor(w, c, kSchrittParam);
    if (iw < 0 || is < 0) return;
    auto& d = w.f.par[static_cast<std::size_t>(iw)];
    const double neu = dBefWertGespeichert(d) + richtung * dBefWertGespeichert(w.f.par[static_cast<std::size_t>(is)]);
    // Type class 2 is written as a double; other classes lose their fraction, so 12.7 becomes 12.
    if (iGetParamTypeClass(d.iParamTyp) == 2) uiSetDouble(w.f.panel, d.iCtrl, neu);
    else uiSetInt(w.f.panel, d.iCtrl, static_cast<int>(neu));
    int aus = 0;
    // Reads the value back from the field with the descriptor's limits and step, so a button press
    // takes the same path as a typed entry.
    vBefWertSpeichern(d, dDoubleEinlesen(w.f.panel, d.iCtrl, &aus, d.dMinVal, d.dMaxVal, 1, d.dSchritt, kBefTempSlot));
    senden(w, c, d);
}

void spaltenEreignis(Fenster& w, const UiEvent& ev) {
    for (int c = 0; c < w.f.kanaele; ++c) {
        const auto& k = w.k[static_cast<std::size_t>(c)];
        if (ev.control == k.ctrl[SK_TASTE_UP]) return schritt(w, c, 1);
        if (ev.control == k.ctrl[SK_TASTE_DOWN]) return schritt(w, c, -1);
    }
    for (int i = 0; i < w.f.parAnzahl; ++i)
        if (w.f.par[static_cast<std::size_t>(i)].iCtrl == ev.control) return feldEingabe(w, i);
}

void spalteAufbauen(Fenster& w, int c) {
    auto& k = w.k[static_cast<std::size_t>(c)];
    const int pnl = w.f.panel;
    uiSetText(pnl, k.ctrl[SK_TEXT], sKanalName(c));
    uiSetText(pnl, k.ctrl[SK_TEXT_1], sSprachText("Vorgabe", "Simulation", "Simulation"));
    uiSetText(pnl, k.ctrl[SK_TEXT_2], sSprachText("Schrittweite", "Step", "Etape de taille"));
    vBefRingeAufbauen(pnl, k.ctrl[SK_OPERATION], k.ctrl[SK_BETRIEB]);
    uiSetCaption(pnl, k.ctrl[SK_TASTE_UP], sSprachText("Schritt Auf", "Step up", "Etape haut"));
    uiSetCaption(pnl, k.ctrl[SK_TASTE_DOWN], sSprachText("Schritt Ab", "Step down", "Etape bas"));
    // Cleared first, so that only speed and ramp with their units can be dimmed by parameter,
    // whatever the mode.
    k.dim.fill(0);
    k.dim[SK_WERT_2] = k.dim[SK_WERT_2_EH] = static_cast<std::uint8_t>(cSelectDimmedCtrl(kGeschwParam, c) == 1);
    k.dim[SK_WERT_3] = k.dim[SK_WERT_3_EH] = static_cast<std::uint8_t>(cSelectDimmedCtrl(kRampeParam, c) == 1);
    uiSetInt(pnl, k.ctrl[SK_OPERATION], k.betriebsart);
    uiSetInt(pnl, k.ctrl[SK_BETRIEB], k.regelart);
}

void spalteZeichnen(Fenster& w, int c) {
    auto& k = w.k[static_cast<std::size_t>(c)];
    const bool aktiv = k.betriebsart == BEF_REMOTE && k.regelart == BEF_AKTIV;
    // Starts behind the two mode rings, which this loop therefore never dims. Outside active
    // remote operation the command value, speed and ramp fields stay usable, while the step width
    // and both buttons are dimmed.
    for (int i = SK_DEKO_1; i <= SK_TASTE_DOWN; ++i) {
        const bool frei = aktiv || i == SK_WERT_1 || i == SK_WERT_2 || i == SK_WERT_3;
        uiSetDimmed(w.f.panel, k.ctrl[static_cast<std::size_t>(i)], !frei || k.dim[static_cast<std::size_t>(i)] != 0);
    }
    vBefModiMelden(w.f, c, k);
    vBefRingLook(w.f, c, k.betriebsart == BEF_REMOTE);
}

}  // namespace

// The reference points into the open window's state and must not be kept once that window has
// closed. With no window open, callers get the shared g_leer.
std::array<sSollwertKanal, kBefKanaele>& rSollwertKanaele() { return g_fenster ? g_fenster->k : g_leer; }

void vWriteORVASollwert(int panel, int mode, int language, std::array<sSollwertKanal, kBefKanaele>& records) {
    (void)language;
    (void)records;
    if (!g_fenster || g_fenster->f.panel != panel) return;
    Fenster& w = *g_fenster;
    if (mode == 0) {
        vBefFensterBeschriften(w.f, TXT_TITEL, {}, [&w](int c) { spalteAufbauen(w, c); });
    }
    for (int c = 0; c < w.f.kanaele; ++c) {
        auto& k = w.k[static_cast<std::size_t>(c)];
        // Mode 0 draws with the modes already in the records; any other mode fetches them first,
        // because spalteZeichnen derives the dimming from them.
        if (mode != 0) vBefModiHolen(w.f, c, k);
        spalteZeichnen(w, c);
    }
}

void vInitORVASollwert() {
    Fenster w;
    BefehlsFenster& f = w.f;
    f.key = "a";
    f.registryId = 33;
    f.helpTopic = 70930;
    f.remoteBits = 0x11;
    f.ok = P_ORVASOLL_OK_TASTE;
    f.abbr = P_ORVASOLL_ABBR_TASTE;
    f.hilfe = P_ORVASOLL_HELP_TASTE;
    f.spaltenAbstand = 292;
    f.okZweitesRewrite = false;
    if (!bBefehlsFensterVorbereiten(f, cGetAnzFreiKanaele() + 1, 32)) return;
    // The first draw doesn't fetch the modes, so it starts from local operation with step width
    // and buttons dimmed.
    for (int c = 0; c < f.kanaele; ++c) w.k[static_cast<std::size_t>(c)].betriebsart = BEF_LOKAL;
    if (!bBefPanelLaden(f, P_ORVASOLL)) return;
    std::vector<std::vector<int>> h(kBefKanaele);
    h[0].assign(std::begin(kErsteSpalte), std::end(kErsteSpalte));
    vBefSpaltenBauen(f.panel, h, f.kanaele, f.spaltenAbstand,
                     {{P_ORVASOLL_OK_TASTE, 300}, {P_ORVASOLL_ABBR_TASTE, 200}, {P_ORVASOLL_HELP_TASTE, 100}});
    vBefSpaltenZuordnen(f, h, w.k, SK_OPERATION, SK_BETRIEB);
    Fenster* vorher = g_fenster;
    // w lives on this function's stack, so the pointer and the callbacks below are valid only
    // until it returns. The previous pointer is put back at the end, which lets calls nest.
    g_fenster = &w;
    vWriteORVASollwert(f.panel, 0, uiGetLanguage(), w.k);
    // Needs the control numbers that vBefSpaltenZuordnen has put into w.k.
    binden(w);
    f.zeichnen = [&w](int mode) { vWriteORVASollwert(w.f.panel, mode, uiGetLanguage(), w.k); };
    f.spaltenEreignis = [&w](const UiEvent& ev) { spaltenEreignis(w, ev); };
    vBefehlsFensterAusfuehren(f);
    g_fenster = vorher;
}
