/*
 * Runs the manual operation window, where a column per controller offers two speeds and four
 * movements, and turns toggles and keys into control words. vInitHandbetriebSteuerung builds the
 * panel, publishes its local state through g_fenster, installs the hooks and then runs the window.
 * Speeds, toggles and send modes arrive through spaltenEreignis, while the keys have their own
 * callback because they act on press and on release. In direct mode a toggle writes its word at
 * once; in network mode the word is parked until the common send button is used. Redrawing goes
 * through vWriteHandbetriebSteuerung, which does nothing unless g_fenster points to the window
 * with that panel.
 */
#include "analysis/manual_drive.h"

#include <algorithm>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/selection.h"
#include "catalogue/state_params.h"
#include "catalogue/value_store.h"
#include "catalogue/window_selection.h"
#include "comm/status_words.h"
#include "comm/transfers.h"
#include "core/device_state.h"
#include "core/format.h"
#include "resources/command_panels.h"
#include "ui/language.h"

namespace {

constexpr int kWortMitBits = -2;   // the given word with bits 0 to 2 set

// The first column's controls, from which the others are built. The order must match the HK_
// indices, because the list is later accessed with them; the two network buttons come last, at 21
// and 22.
constexpr int kErsteSpalte[23] = {
    P_HANDBETR_TASTE2_2, P_HANDBETR_START2_2, P_HANDBETR_TASTE2_1,  P_HANDBETR_START2_1, P_HANDBETR_TASTE1_2,
    P_HANDBETR_START1_2, P_HANDBETR_TASTE1_1, P_HANDBETR_START1_1,  P_HANDBETR_DEKO,     P_HANDBETR_TEXT,
    P_HANDBETR_WERT_2_EH, P_HANDBETR_WERT_2,  P_HANDBETR_DEKO_2,    P_HANDBETR_TEXT_2,   P_HANDBETR_OPERATION,
    P_HANDBETR_BETRIEB,  P_HANDBETR_WERT_1_EH, P_HANDBETR_WERT_1,   P_HANDBETR_DEKO_1,   P_HANDBETR_TEXT_1,
    P_HANDBETR_SEND,     P_HANDBETR_ALL_HALT, P_HANDBETR_ALL_SEND,
};
// Per movement: its latched toggle and its key.
constexpr int kToggle[4] = {HK_START1_1, HK_START1_2, HK_START2_1, HK_START2_2};
// Both tables share the movement number m with gehalten and kHandBewegung, so the four must keep
// the same order: m 0 and 2 go forward, 1 and 3 backward.
constexpr int kTaste[4] = {HK_TASTE1_1, HK_TASTE1_2, HK_TASTE2_1, HK_TASTE2_2};

const SprachText TXT_TITEL = {{" Handbetrieb", " Manual operation", " Opération manuel"}};
const SprachText TXT_OK_FRAGE = {
    {"Die geänderten Geschwindigkeits Einstellungen werden übernommen.\nWollen Sie weiterfahren?",
     "The changed speed settings will be applied.\nWould you like to continue?",
     "La paramètres vitesse modifiée seront appliquées.\nVoulez-vous continuer?"}};
const SprachText TXT_ABBR_FRAGE = {
    {"Die geänderten Geschwindigkeits Einstellungen werden zurückgesetzt.\nWollen Sie weiterfahren?",
     "The changed speed settings will be reset.\nWould you like to continue?",
     "La paramètres vitesse modifiée seront réinitialisés.\nVoulez-vous continuer?"}};

// Why a column's controls are dimmed: a card without a controller function
// has nothing to move; on a controller card, a channel whose controller mode
// closes no loop (the open-loop modes, or none chosen yet) has nothing to
// move either; any other waits for the two modes.
const SprachText TXT_KEINE_REGELUNG = {
    {"Dieser Kanal hat keine Reglerfunktion:\nhier ist nichts von Hand zu bewegen.",
     "This channel has no controller function:\nthere is nothing to move by hand.",
     "Ce canal n'a pas de fonction de régulation :\nrien à déplacer à la main."}};
const SprachText TXT_KEIN_REGELKREIS = {
    {"Reglermodus ohne Regelkreis:\nhier ist nichts von Hand zu bewegen.",
     "Controller mode without closed loop:\nthere is nothing to move by hand.",
     "Mode de régulateur sans boucle fermée :\nrien à déplacer à la main."}};
const SprachText TXT_MODI_WAEHLEN = {
    {"Zum Bewegen: Operationsmodus \"Remote ORVA\",\ndann Betriebszustand \"Active\".",
     "To move: Operating mode \"Remote ORVA\",\nthen Control mode \"Active\".",
     "Pour déplacer : Mode d'opération \"Remote ORVA\",\npuis Mode de contrôle \"Active\"."}};

// A column's note follows its record's controls.
constexpr int kHinweisIndex = 23;

// Lives on the stack of vInitHandbetriebSteuerung for as long as the window runs; the hooks and
// g_fenster refer to it without owning it.
struct Fenster {
    BefehlsFenster f;
    std::array<sHandKanal, kBefKanaele> k{};
    std::array<int, kBefKanaele> hinweis{};   // each column's note
    // Selects the usable network button: send while false, halt while true. If all columns send
    // directly, both are dimmed regardless.
    bool verbundLaeuft = false;
};
// Null while no window runs, which the accessors and callbacks check before using it.
Fenster* g_fenster = nullptr;
// Gives rHandKanaele something to return a reference to when there is no window.
std::array<sHandKanal, kBefKanaele> g_leer{};

// Movements and stops both pass through here; bits 0 is the stop word.
void wortSchreiben(int c, int bits) { vWriteORVAControlWord(kWortMitBits, bits, c); }

// A latched toggle counts as moving even if its word is still parked for the network, so stopping
// such a column sends the stop word as well.
bool bewegt(const sHandKanal& k) {
    return k.tasteUnten || k.laeuft || std::any_of(k.gehalten.begin(), k.gehalten.end(), [](int g) { return g != 0; });
}

// A movement that ends without the user's stop: the stop word goes first, so
// no movement bits stay in the control word.
void anhalten(Fenster& w, int c) {
    auto& k = w.k[static_cast<std::size_t>(c)];
    // Must come before the resets below, because bewegt reads the fields they clear.
    if (bewegt(k)) wortSchreiben(c, 0);
    k.gehalten.fill(0);
    k.tasteUnten = false;
    k.laeuft = false;
    k.wartend = false;
    auto& z = rBefehlsZustand();
    // The pressed key is shared by all columns, so it is forgotten only if it belongs to this one;
    // a key held in another column stays registered.
    if (z.tastenKanal == c) {
        z.gedrueckteTaste = -1;
        z.tastenCtrl = 0;
    }
}

// Ends a movement held by key. It is reached from the release event and from the periodic key
// check; whichever comes first clears tasteUnten, and the other then returns without sending a
// second stop. The range test also catches -1, which stands for no pressed key.
void loslassen(Fenster& w, int c, int m) {
    auto& k = w.k[static_cast<std::size_t>(c)];
    if (!k.tasteUnten || m < 0 || m > 3) return;
    k.dim[static_cast<std::size_t>(kTaste[m])] = 0;
    k.gehalten[static_cast<std::size_t>(m)] = 0;
    vBefTasteAnzeigen(w.f.panel, k.ctrl[static_cast<std::size_t>(kTaste[m])], false);
    wortSchreiben(c, 0);
    k.tasteUnten = false;
    auto& z = rBefehlsZustand();
    z.gedrueckteTaste = -1;
    z.tastenCtrl = 0;
}

// Marks only the keys, not the toggles, and only in the record; the controls change when
// spalteZeichnen runs next.
void tastenDim(sHandKanal& k, bool d) {
    for (int t : kTaste) k.dim[static_cast<std::size_t>(t)] = d ? 1 : 0;
}

// Handles a latched toggle after the user has switched it. With gehalten {1,0,0,0} and m = 2
// switched on, the result is {0,0,1,0} and the word is kHandBewegung[2]; switching it off again
// gives the word 0.
void toggle(Fenster& w, int c, int m) {
    auto& k = w.k[static_cast<std::size_t>(c)];
    int an = 0;
    uiGetInt(w.f.panel, k.ctrl[static_cast<std::size_t>(kToggle[m])], &an);
    k.gehalten[static_cast<std::size_t>(m)] = an;
    const int wort = an ? kHandBewegung[static_cast<std::size_t>(m)] : 0;
    // At most one movement may be latched. Only the record is cleared here; the mode 2 redraw at
    // the end makes the other toggles pop out.
    if (an)
        for (int i = 0; i < 4; ++i)
            if (i != m) k.gehalten[static_cast<std::size_t>(i)] = 0;
    // Keys write their word immediately, so they are blocked while a toggle is latched and
    // throughout network mode.
    tastenDim(k, an != 0 || k.sendeArt == 1);
    if (k.sendeArt == 0) {
        wortSchreiben(c, wort);
        k.laeuft = an != 0;
    } else {
        // Switching off is parked too, as the word 0, so in network mode a column's toggle stops
        // it only with the next common send.
        k.wartendWort = wort;
        k.wartend = true;
    }
    vWriteHandbetriebSteuerung(w.f.panel, 2, uiGetLanguage(), w.k);
}

// Sends the parked words column by column in ascending order. Columns without a parked word are
// skipped and keep what they are doing; a parked 0 leaves its column marked as not running.
void verbundSenden(Fenster& w) {
    for (int c = 0; c < w.f.kanaele; ++c) {
        auto& k = w.k[static_cast<std::size_t>(c)];
        if (!k.wartend) continue;
        wortSchreiben(c, k.wartendWort);
        w.verbundLaeuft = true;
        k.wartend = false;
        k.laeuft = k.wartendWort != 0;
    }
    vWriteHandbetriebSteuerung(w.f.panel, 2, uiGetLanguage(), w.k);
}

// Stops the running columns whatever their send mode, so a movement started directly is halted
// too. A column that is not running keeps its parked word and its latched toggle.
void verbundHalt(Fenster& w) {
    for (int c = 0; c < w.f.kanaele; ++c) {
        auto& k = w.k[static_cast<std::size_t>(c)];
        if (!k.laeuft) continue;
        wortSchreiben(c, 0);
        w.verbundLaeuft = false;
        k.wartend = false;
        k.laeuft = false;
        k.gehalten.fill(0);
    }
    vWriteHandbetriebSteuerung(w.f.panel, 2, uiGetLanguage(), w.k);
}

// Controller c's two speeds are the descriptors 2c and 2c + 1.
constexpr int kSpeedsProSpalte = 2;
// Integer division undoes the 2c and 2c + 1 layout: descriptors 4 and 5 both give column 2.
int spalteVon(int deskriptor) { return deskriptor / kSpeedsProSpalte; }

// A speed typed into a column is its controller's: it goes to that
// controller, whichever one is current.
void geschwindigkeit(Fenster& w, int i) {
    auto& d = w.f.par[static_cast<std::size_t>(i)];
    int aus = 0;
    // The descriptor's own limits and step go along with the read, so each speed is entered within
    // its own range.
    const double v = dDoubleEinlesen(w.f.panel, d.iCtrl, &aus, d.dMinVal, d.dMaxVal, 1, d.dSchritt, kBefTempSlot);
    if (d.apvWert[0]) {
        // The storage behind the pointer is a double only for type class 2. Otherwise it is an int
        // and the fraction is cut off, so 3.7 is stored as 3; writing the wrong type would
        // overwrite neighbouring memory or leave a broken value.
        if (iGetParamTypeClass(d.iParamTyp) == 2) *static_cast<double*>(d.apvWert[0]) = v;
        else *static_cast<int*>(d.apvWert[0]) = static_cast<int>(v);
    }
    iBefDeskriptorSenden(w.f, d, spalteVon(i));
    vSetSpeichernFlag(1);
}

// Finds the control's owner and stops at the first match. The network buttons are tested first
// because they belong to no single column; an event for an unknown control falls through without
// effect.
void spaltenEreignis(Fenster& w, const UiEvent& ev) {
    if (ev.control == P_HANDBETR_ALL_SEND) return verbundSenden(w);
    if (ev.control == P_HANDBETR_ALL_HALT) return verbundHalt(w);
    for (int c = 0; c < w.f.kanaele; ++c) {
        auto& k = w.k[static_cast<std::size_t>(c)];
        for (int m = 0; m < 4; ++m)
            if (ev.control == k.ctrl[static_cast<std::size_t>(kToggle[m])]) return toggle(w, c, m);
        if (ev.control == k.ctrl[HK_SEND]) {
            // Stores 0 for direct or 1 for network. Changing the mode sends no word; it only
            // decides what the next toggle does and whether the keys are usable.
            uiGetInt(w.f.panel, ev.control, &k.sendeArt);
            tastenDim(k, k.sendeArt == 1);
            vWriteHandbetriebSteuerung(w.f.panel, 2, uiGetLanguage(), w.k);
            return;
        }
    }
    for (int i = 0; i < w.f.parAnzahl; ++i)
        if (w.f.par[static_cast<std::size_t>(i)].iCtrl == ev.control) return geschwindigkeit(w, i);
}

// Connects the speed descriptors with the columns' value and unit controls. The current channel is
// switched for each column and put back at the end, so the selection outside the window is
// unchanged.
void binden(Fenster& w) {
    const std::string karte = vGetOKByte();
    const int alt = iGetKanalNr();
    for (int c = 0; c < w.f.kanaele; ++c) {
        auto& k = w.k[static_cast<std::size_t>(c)];
        cSetKanalNr(c);
        // Each column owns a fixed pair of places, so column 2 starts at descriptor 4 even if an
        // earlier column has fewer speeds. spalteVon relies on this.
        const int erste = kSpeedsProSpalte * c;
        const int ende = iInitPanelCtrlAttribute("d", karte, "p", w.f.par, erste, c);
        std::vector<int> nr, typ;
        cSelectPanelCtrlAttribute("d", w.f.par, erste, ende, nr, typ, c);
        const int felder[2][2] = {{HK_WERT_1, HK_WERT_1_EH}, {HK_WERT_2, HK_WERT_2_EH}};
        // Binds at most two speeds, and fewer if the catalogue yields fewer: erste = 4 and ende =
        // 5 bind only the slow one.
        for (int i = 0; i < std::min(kSpeedsProSpalte, ende - erste); ++i) {
            auto& d = w.f.par[static_cast<std::size_t>(erste + i)];
            d.iPanel = w.f.panel;
            d.iCtrl = k.ctrl[static_cast<std::size_t>(felder[i][0])];
            d.iTextCtrl = k.ctrl[static_cast<std::size_t>(felder[i][1])];
            vBefDeskriptorZeigen(d, w.f.panel, d.iCtrl, d.iTextCtrl);
        }
        // One past the highest bound index rather than a count: one speed in column 0 and two in
        // column 1 give 4, so searches up to parAnzahl still reach index 3.
        w.f.parAnzahl = std::max(w.f.parAnzahl, erste + std::min(kSpeedsProSpalte, ende - erste));
    }
    cSetKanalNr(alt);
}

// Labels one column and sets its starting state; it runs in mode 0, before the first
// spalteZeichnen.
void spalteAufbauen(Fenster& w, int c) {
    auto& k = w.k[static_cast<std::size_t>(c)];
    const int pnl = w.f.panel;
    auto ctl = [&](int i) { return k.ctrl[static_cast<std::size_t>(i)]; };
    uiSetText(pnl, ctl(HK_TEXT), sKanalName(c));
    uiSetText(pnl, ctl(HK_TEXT_1), sSprachText("Schleichgang", "Slow speed", "Vitesse lente"));
    uiSetText(pnl, ctl(HK_TEXT_2), sSprachText("Eilgang", "Fast speed", "Vitesse rapide"));
    vBefRingeAufbauen(pnl, ctl(HK_OPERATION), ctl(HK_BETRIEB));
    for (int t : {HK_START1_1, HK_START2_1})
        uiSetCaption(pnl, ctl(t), sSprachText("Vorwärts", "Forward", "Avance"));
    for (int t : {HK_START1_2, HK_START2_2})
        uiSetCaption(pnl, ctl(t), sSprachText("Rückwärts", "Backward", "Retour"));
    for (int t : kToggle) {
        // The caption names what the next press does: a latched toggle reads Stop, a released one
        // Start.
        uiSetOnOffText(pnl, ctl(t), "Stop", "Start");
        uiSetOnColor(pnl, ctl(t), kBefTastenFarbe);
    }
    for (int t : kTaste) {
        vBefTasteAnzeigen(pnl, ctl(t), false);
        uiSetCallback(pnl, ctl(t), iTasteHB_cb);
    }
    for (int t : {HK_WERT_1, HK_WERT_2}) uiSetCaption(pnl, ctl(t), sSprachText("Geschwindigkeit", "Speed", "Vitesse"));
    uiSetCaption(pnl, ctl(HK_SEND), sSprachText("Senden", "Send", "Envoyer"));
    // Emptied first, so that labelling the window again does not double the entries. The item
    // values 0 and 1 are what sendeArt later holds.
    uiClearItems(pnl, ctl(HK_SEND));
    uiAddItem(pnl, ctl(HK_SEND), sSprachText("Direkt", "Direct", "Directe"), 0);
    uiAddItem(pnl, ctl(HK_SEND), sSprachText("Kanal Verbund", "Channel network", "Réseau de Canals"), 1);
    // A network needs at least two columns, so with one column the choice is hidden and sending
    // stays direct.
    uiSetVisible(pnl, ctl(HK_SEND), w.f.kanaele >= 2);
    // A controller whose mode is no controller function cannot be moved:
    // its whole column stays dimmed.
    const int alt = iGetKanalNr();
    // The controller function is queried without a channel argument, so the column's channel has
    // to be current during the query.
    cSetKanalNr(c);
    k.nutzbar = cGetRegFunktVonRegMode() != 0;
    cSetKanalNr(alt);
    k.dim.fill(k.nutzbar ? 0 : 1);
    // This includes the two mode rings, which spalteZeichnen leaves out, so an unusable column
    // cannot be switched to remote and active.
    for (int i = 0; i < static_cast<int>(k.ctrl.size()); ++i) uiSetDimmed(pnl, ctl(i), !k.nutzbar);
    uiSetInt(pnl, ctl(HK_OPERATION), k.betriebsart);
    uiSetInt(pnl, ctl(HK_BETRIEB), k.regelart);
}

// Brings a column's controls in line with its record. Movement and speed controls are enabled only
// if the column is remote, active and usable, and then only where the record's own dim mark is 0.
void spalteZeichnen(Fenster& w, int c) {
    auto& k = w.k[static_cast<std::size_t>(c)];
    const bool aktiv = k.betriebsart == BEF_REMOTE && k.regelart == BEF_AKTIV && k.nutzbar;
    if (const int h = w.hinweis[static_cast<std::size_t>(c)]; h > 0) {
        const SprachText& warum = cGetReglerfunktFlag() ? TXT_KEIN_REGELKREIS : TXT_KEINE_REGELUNG;
        // An unusable column shows the reason, an active one an empty note, and any other the two
        // steps that lead to moving.
        uiSetText(w.f.panel, h, !k.nutzbar ? sSprachText(warum) : aktiv ? "" : sSprachText(TXT_MODI_WAEHLEN));
    }
    // Stops before the network buttons at 21 and 22, which are shared and dimmed by the caller.
    // The mode rings are skipped because they must stay operable while the column is inactive;
    // otherwise it could not be activated.
    for (int i = 0; i < 21; ++i) {
        if (i == HK_OPERATION || i == HK_BETRIEB) continue;
        uiSetDimmed(w.f.panel, k.ctrl[static_cast<std::size_t>(i)], !aktiv || k.dim[static_cast<std::size_t>(i)] != 0);
    }
    vBefModiMelden(w.f, c, k);
    const bool gehalten = std::any_of(k.gehalten.begin(), k.gehalten.end(), [](int g) { return g != 0; });
    vBefRingLook(w.f, c, k.betriebsart == BEF_REMOTE && !gehalten);
}

}  // namespace

// The reference points into the running window's local state, so it must not be kept beyond the
// window's end.
std::array<sHandKanal, kBefKanaele>& rHandKanaele() { return g_fenster ? g_fenster->k : g_leer; }
bool bHandVerbundLaeuft() { return g_fenster && g_fenster->verbundLaeuft; }
// Returns 0 without a window or for a column outside the valid range.
int iGetHandHinweis(int column) {
    if (!g_fenster || column < 0 || column >= kBefKanaele) return 0;
    return g_fenster->hinweis[static_cast<std::size_t>(column)];
}

// Mode 0 labels and builds the columns before drawing them; other modes first take over the
// current operating modes. The state comes from g_fenster, not from the records argument, and a
// call for a different panel is ignored.
void vWriteHandbetriebSteuerung(int panel, int mode, int language, std::array<sHandKanal, kBefKanaele>& records) {
    (void)language;
    (void)records;
    if (!g_fenster || g_fenster->f.panel != panel) return;
    Fenster& w = *g_fenster;
    if (mode == 0) {
        vBefFensterBeschriften(
            w.f, TXT_TITEL,
            [&] {
                uiSetCaption(panel, P_HANDBETR_ALL_SEND,
                             sSprachText("__Verbund Senden", "Send __network", "__Envoyer réseau"));
                uiSetCaption(panel, P_HANDBETR_ALL_HALT,
                             sSprachText("Verbund __Stoppen", "__Stop network", "__Arrêter réseau"));
                uiSetVisible(panel, P_HANDBETR_ALL_SEND, w.f.kanaele >= 2);
                uiSetVisible(panel, P_HANDBETR_ALL_HALT, w.f.kanaele >= 2);
            },
            [&w](int c) { spalteAufbauen(w, c); });
    }
    bool alleDirekt = true;
    for (int c = 0; c < w.f.kanaele; ++c) {
        auto& k = w.k[static_cast<std::size_t>(c)];
        if (mode != 0) vBefModiHolen(w.f, c, k);
        // Writes the latched movements back to the toggles, which is how a movement cleared in the
        // record becomes visible. Modes other than 0 and 2 leave the toggles as they are.
        if (mode == 0 || mode == 2)
            for (int m = 0; m < 4; ++m)
                uiSetInt(panel, k.ctrl[static_cast<std::size_t>(kToggle[m])], k.gehalten[static_cast<std::size_t>(m)]);
        spalteZeichnen(w, c);
        // A single column in network mode is enough to make this false and so enable one of the
        // network buttons.
        alleDirekt = alleDirekt && k.sendeArt == 0;
    }
    uiSetDimmed(panel, P_HANDBETR_ALL_SEND, alleDirekt || w.verbundLaeuft);
    uiSetDimmed(panel, P_HANDBETR_ALL_HALT, alleDirekt || !w.verbundLaeuft);
}

// Moves a column only while a key is held: the press writes the movement word, the release the
// stop word. Events from other panels are ignored, as are event kinds other than left click and
// left release.
int iTasteHB_cb(const UiEvent& ev) {
    auto& z = rBefehlsZustand();
    if (!g_fenster || ev.panel != z.panel || ev.panel != g_fenster->f.panel) return 0;
    if (ev.kind != UI_EVENT_LEFT_CLICK && ev.kind != UI_EVENT_LEFT_RELEASE) return 0;
    Fenster& w = *g_fenster;
    // Limited by the controllers present as well as by the columns shown, so a column without a
    // controller cannot start a movement.
    const int n = std::min(w.f.kanaele, cGetAnzahlRegler());
    for (int c = 0; c < n; ++c) {
        auto& k = w.k[static_cast<std::size_t>(c)];
        for (int m = 0; m < 4; ++m) {
            if (ev.control != k.ctrl[static_cast<std::size_t>(kTaste[m])]) continue;
            if (ev.kind == UI_EVENT_LEFT_CLICK) {
                // Hands over the start and the stop action. Starting replaces whatever was held: m
                // = 1 makes gehalten {0,1,0,0} and writes kHandBewegung[1].
                vBefTasteDruecken(
                    ev, c, m, k.tasteUnten,
                    [&] {
                        for (int i = 0; i < 4; ++i) k.gehalten[static_cast<std::size_t>(i)] = i == m ? 1 : 0;
                        wortSchreiben(c, kHandBewegung[static_cast<std::size_t>(m)]);
                    },
                    [&] { wortSchreiben(c, 0); });
            } else {
                loslassen(w, c, m);
            }
            return 0;
        }
    }
    return 0;
}

// Prepares, builds and runs the window. The order matters: load the panel, copy the columns,
// assign the records, publish g_fenster, label, bind the speeds, install the hooks, run.
void vInitHandbetriebSteuerung() {
    Fenster w;
    BefehlsFenster& f = w.f;
    f.key = "d";
    f.registryId = 34;
    f.helpTopic = 70920;
    f.remoteBits = 0x19;
    f.ok = P_HANDBETR_OK_TASTE;
    f.abbr = P_HANDBETR_ABBR_TASTE;
    f.hilfe = P_HANDBETR_HELP_TASTE;
    f.spaltenAbstand = 342;
    f.okFrage = &TXT_OK_FRAGE;
    f.abbrFrage = &TXT_ABBR_FRAGE;
    // A column needs both a controller and a channel, so the smaller number counts: 4 controllers
    // on 2 channels give 2 columns.
    const int n = std::min(cGetAnzAktRegler(), cGetAnzAktKanaele());
    // This exit and the one after loading the panel come before g_fenster is changed, so there is
    // nothing to restore.
    if (!bBefehlsFensterVorbereiten(f, n, cGetAlleReglerFreiFlag() == 1 ? 16 : 8)) return;
    // Columns start in local operation, so the movement controls stay dimmed until remote and
    // active are chosen.
    for (int c = 0; c < f.kanaele; ++c) w.k[static_cast<std::size_t>(c)].betriebsart = BEF_LOKAL;
    if (!bBefPanelLaden(f, P_HANDBETR)) return;
    std::vector<std::vector<int>> h(kBefKanaele);
    h[0].assign(std::begin(kErsteSpalte), std::end(kErsteSpalte));
    // The network buttons exist once.
    h[0][HK_ALL_HALT] = 0;
    h[0][HK_ALL_SEND] = 0;
    // Lands at index 23, right behind the 23 entries of the template, which is where kHinweisIndex
    // looks for it.
    h[0].push_back(P_HANDBETR_HINWEIS);
    vBefSpaltenBauen(f.panel, h, f.kanaele, f.spaltenAbstand,
                     {{P_HANDBETR_OK_TASTE, 300}, {P_HANDBETR_ABBR_TASTE, 200}, {P_HANDBETR_HELP_TASTE, 100},
                      {P_HANDBETR_ALL_SEND, 130}, {P_HANDBETR_ALL_HALT, 270}});
    vBefSpaltenZuordnen(f, h, w.k, HK_OPERATION, HK_BETRIEB);
    for (int c = 0; c < f.kanaele; ++c) w.hinweis[static_cast<std::size_t>(c)] = h[static_cast<std::size_t>(c)][kHinweisIndex];
    for (int c = 0; c < f.kanaele; ++c) {
        auto& k = w.k[static_cast<std::size_t>(c)];
        k.ctrl[HK_ALL_HALT] = P_HANDBETR_ALL_HALT;
        k.ctrl[HK_ALL_SEND] = P_HANDBETR_ALL_SEND;
    }
    Fenster* vorher = g_fenster;
    // Has to be set before the first draw, which would otherwise return without labelling
    // anything.
    g_fenster = &w;
    vWriteHandbetriebSteuerung(f.panel, 0, uiGetLanguage(), w.k);
    binden(w);
    f.zeichnen = [&w](int mode) { vWriteHandbetriebSteuerung(w.f.panel, mode, uiGetLanguage(), w.k); };
    f.spaltenEreignis = [&w](const UiEvent& ev) { spaltenEreignis(w, ev); };
    // This hook and the next two share anhalten, so each of these ways of ending a movement sends
    // the stop word if the column is moving and clears its held, running and parked state.
    f.vorRueckgabe = [&w](int c) { anhalten(w, c); };
    f.ausgaengeNull = [&w](int c) { anhalten(w, c); };
    f.gehalteneAus = [&w](int c) { anhalten(w, c); };
    // Releases a key without relying on its release event; the channel and the movement come from
    // the shared key state.
    f.tastenPruefung = [&w] {
        vBefTasteLoslassenPruefen([&w] {
            const auto& z = rBefehlsZustand();
            loslassen(w, z.tastenKanal, z.gedrueckteTaste);
        });
    };
    vBefehlsFensterAusfuehren(f);
    // w is about to go out of scope, so the pointer returns to its earlier value instead of
    // dangling.
    g_fenster = vorher;
}
