#include "analysis/command_window_frame.h"

#include <algorithm>

#include "catalogue/catalogue.h"
#include "catalogue/selection.h"
#include "catalogue/value_store.h"
#include "comm/error_routine.h"
#include "comm/status_words.h"
#include "comm/transfers.h"
#include "core/device_state.h"
#include "core/menu_refresh.h"
#include "core/shared_texts.h"
#include "core/window_registry.h"
#include "mainwin/live_values_display.h"
#include "mainwin/main_panel.h"
#include "parwin/form_builder.h"
#include "parwin/temp_store.h"
#include "resources/command_panels.h"
#include "ui/help.h"
#include "ui/message_box.h"

const SprachText TXT_BEF_BETRIEBSART = {{"Operationsmodus", "Operating mode", "Mode d'opération"}};
const SprachText TXT_BEF_REGELART = {{"Betriebszustand", "Control mode", "Mode de contrôle"}};
const SprachText TXT_BEF_OK = {{"__OK", "__OK", "__OK"}};
const SprachText TXT_BEF_ABBRECHEN = {{"__Abbrechen", "__Cancel", "__Annuler"}};
const SprachText TXT_BEF_HILFE = {{"__Hilfe", "__Help", "A__ide"}};
const SprachText TXT_BEF_BETAETIGUNG = {{"__Betätigung", "__Operation", "__Commande"}};
const SprachText TXT_BEF_TASTE = {{"Taste", "Button", "Bouton"}};

namespace {

constexpr int kKanalNameParam = 301;
constexpr int kRot = 0xFF0000;
constexpr int kGruen = 0x00FF00;
constexpr int kWeiss = 0xFFFFFF;
// The operating-mode ring loses 9 pixels as an indicator; as wide as
// "Remote ORVA" needs either way.
constexpr int kRingBreiteBedienbar = 120;
constexpr int kRingBreiteAnzeige = 111;
constexpr int kLeerlaufWartenMs = 20;   // a pass that talked to nobody waits this long for events
constexpr int kBlickeHoechstens = 4;    // looks at the input in a row while keys keep going down

BefehlsFenster* g_fenster = nullptr;
BefehlsAnalyseDienste g_dienste;

bool zweiteGeneration() { return cGetQVLV2Flag() == 1; }

// Left edge of the buttons against the visible width and the scroll offset.
void knoepfePlatzieren(int panel) {
    const auto& z = rBefehlsZustand();
    int offset = 0;
    uiGetPanelScrollOffsets(panel, nullptr, &offset);
    for (const auto& [ctrl, abstand] : z.knopfAbstaende)
        uiSetGeometry(panel, ctrl, -1, z.sichtBreite + offset - abstand, -1, -1);
}

// One status read of a channel into two bytes; the result as the transfer gives it.
int statusLesen(int kanal, std::array<std::uint8_t, 2>& b) {
    return iStatusHandling(1, kBefStatusLesen, 2, b, iBefStatusAdresse(kanal), kanal, 0);
}

void statusUebernehmen(BefehlsFenster& f, int kanal, std::uint8_t s1, std::uint8_t s2) {
    vSetStatusByte(1, kanal, s1);
    vSetStatusByte(2, kanal, s2);
    f.betriebsart[static_cast<std::size_t>(kanal)] = iBetriebsartAusStatus(s1);
    f.regelart[static_cast<std::size_t>(kanal)] = iRegelartAusStatus(s1);
}

bool nutzerWartet(BefehlsFenster& f);

// The main window's live values, one exchange at a time: the user is looked
// for before each, so a key let go meanwhile has its zero sent before the
// next group is asked for, not after the whole refresh. Other input waits
// for the refresh's end, as it would for the rest of the poll.
void liveWerteAuffrischen(BefehlsFenster& f) {
    for (int schritt = 0;; ++schritt) {
        nutzerWartet(f);
        if (cGetKomFlag() != 1) return;
        if (iRefreshOnLineDatenSchritt(schritt) == 0) return;
    }
}

void nachAbfrageAuffrischen(BefehlsFenster& f) {
    if (f.zeichnen) f.zeichnen(1);
    vCallMenuRefresh(0);
    if (f.analyseDaten == 1 && !f.anaOffen) liveWerteAuffrischen(f);
    if (zweiteGeneration() && cGetIndividuelleDatenFlag() == 1 && g_dienste.individuelleDaten)
        g_dienste.individuelleDaten(5);
}

enum class Abfrage { Geredet, Stumm, Aufgegeben };

// Whether the window shows that none of its channels is under the program's
// control: every channel "Local" and "Disabled", nothing latched or held.
bool zeigtOffLine(const BefehlsFenster& f) {
    const auto& z = rBefehlsZustand();
    if (!z.offLine || z.gedrueckteTaste >= 0) return false;
    for (int k = 0; k < f.kanaele; ++k) {
        const auto ku = static_cast<std::size_t>(k);
        if (f.betriebsart[ku] != BEF_LOKAL || f.regelart[ku] != BEF_DISABLED || z.gehalten[ku][0] || z.gehalten[ku][1] ||
            z.tasteUnten[ku])
            return false;
    }
    return true;
}

// The link was lost while the window was open (the communication ended in a
// write of the window, in another window's road or in the error routine):
// the module no longer hears the program, so the window shows at once that
// no channel is under its control. Held keys are let go and latched outputs
// switched off (off-line nothing is sent), every channel shows "Local" and
// "Disabled", and the rings only show; OK, Cancel and the close box leave as
// ever.
void offLineZeigen(BefehlsFenster& f) {
    auto& z = rBefehlsZustand();
    z.offLine = true;
    if (f.tastenPruefung) f.tastenPruefung();
    for (int k = 0; k < f.kanaele; ++k) {
        const auto ku = static_cast<std::size_t>(k);
        if (f.gehalteneAus) f.gehalteneAus(k);
        z.gehalten[ku] = {0, 0};
        z.tasteUnten[ku] = 0;
        f.betriebsart[ku] = BEF_LOKAL;
        f.regelart[ku] = BEF_DISABLED;
        if (f.opRing[ku] != 0) uiSetInt(f.panel, f.opRing[ku], BEF_LOKAL);
    }
    z.gedrueckteTaste = -1;
    z.tastenCtrl = 0;
    f.letzteOp.fill(-1);
    f.letzteBz.fill(-1);
    if (f.zeichnen) f.zeichnen(2);
}

// "No" to the communication-error question: one attempt without questions to
// set the window's outputs to 0 and take the enable back, then off-line.
void aufgeben(BefehlsFenster& f) {
    {
        ErrorDetailScope still(0);
        const unsigned char handling = ucGetFehlerHandling();
        vSetFehlerHandling(0);
        bool ok = true;
        for (int k = 0; k < f.kanaele && ok; ++k) {
            if (f.ausgaengeNull) f.ausgaengeNull(k);
            ok = iSteuerByteSchreiben(k, BEF_MASKE_OHNE_FREIGABE, 0, 0) <= 0;
        }
        vSetFehlerHandling(handling);
    }
    vKomAbbruch();
}

bool wiederholenFragen() {
    return bUebertragungWiederholen();
}

// Takes what the user did meanwhile: the keys' callbacks run at once (a key
// let go sends its zero) and the pressed key is checked against the pointer.
// A key that went down talked to the module; what came in during that write
// (the key let go again) is taken by one more look, not after the next
// telegram. True when input for the loop is waiting.
bool nutzerWartet(BefehlsFenster& f) {
    const auto& z = rBefehlsZustand();
    for (int blick = 0; blick < kBlickeHoechstens; ++blick) {
        const int drucke = z.tastenDrucke;
        uiProcessSystemEvents();
        if (z.tastenDrucke == drucke) break;
    }
    if (f.tastenPruefung) f.tastenPruefung();
    return uiPendingUserEvents() > 0;
}

Abfrage statusAbfrage(BefehlsFenster& f) {
    if (!f.statusAbfragen || cGetKomFlag() != 1 || f.kanaele <= 0) return Abfrage::Stumm;
    if (!zweiteGeneration()) {
        std::vector<std::uint8_t> b(static_cast<std::size_t>(2 * f.kanaele), 0);
        const int r = iStatusHandling(1, kBefStatusLesen, 2 * f.kanaele, b, iBefStatusAdresse(0), 0, 0);
        if (r != 0) {
            if (wiederholenFragen()) return Abfrage::Geredet;
            aufgeben(f);
            return Abfrage::Aufgegeben;
        }
        for (int k = 0; k < f.kanaele; ++k)
            statusUebernehmen(f, k, b[static_cast<std::size_t>(2 * k)], b[static_cast<std::size_t>(2 * k + 1)]);
        nachAbfrageAuffrischen(f);
        return Abfrage::Geredet;
    }
    int r = 0;
    for (int k = 0; k < f.kanaele; ++k) {
        // The user comes before the rest of the poll: a key let go while the
        // last channel was read has its zero sent now, other input ends the
        // poll so that the window serves it first. What the channels read so
        // far reported stands in the window before the user is looked at: a
        // channel the module has let go offers no output any more.
        if (k > 0) {
            if (f.zeichnen) f.zeichnen(1);
            if (nutzerWartet(f)) break;
        }
        std::array<std::uint8_t, 2> b{};
        r = iBefErgebnis(f, statusLesen(k, b));
        if (r == 0) {
            statusUebernehmen(f, k, b[0], b[1]);
            continue;
        }
        if (!wiederholenFragen()) {
            aufgeben(f);
            return Abfrage::Aufgegeben;
        }
    }
    if (r == 0) nachAbfrageAuffrischen(f);
    return Abfrage::Geredet;
}

// Gives a channel back: enable off, wait for the module to drop it (at most
// ten reads), then only bits 1, 2, 6, 7 stay; the channel's outputs go to 0.
int kanalZurueckgeben(BefehlsFenster& f, int k, int zweitesRewrite) {
    const auto ku = static_cast<std::size_t>(k);
    if (f.vorRueckgabe) f.vorRueckgabe(k);
    f.regelart[ku] = BEF_DISABLED;
    auto& z = rBefehlsZustand();
    z.gehalten[ku] = {0, 0};
    int r = iSteuerByteSchreiben(k, BEF_MASKE_OHNE_FREIGABE, 0, 1);
    if (r == 0 && cGetKomFlag() == 1) {
        for (int i = 0; i < kBefLeseVersuche; ++i) {
            std::array<std::uint8_t, 2> b{};
            if (statusLesen(k, b) != 0) break;
            if ((b[0] & 0x06) != 0x06) break;
        }
    }
    f.betriebsart[ku] = BEF_LOKAL;
    r = iSteuerByteSchreiben(k, BEF_MASKE_ZURUECK, 0, zweitesRewrite);
    if (f.ausgaengeNull) f.ausgaengeNull(k);
    return r;
}

void schliessen(BefehlsFenster& f) {
    if (zweiteGeneration() || f.immerModeless) iSetClosePanel(f.registryId);
    else uiRemovePopup(f.panel);
    uiDiscardPanel(f.panel);
    psDelParArray(f.par);
    auto& z = rBefehlsZustand();
    z = BefehlsZustand{};
    if (f.timerAnhalten) uiResumeTimerCallbacks();
}

// OK (ok) or Cancel; false when the user keeps the window open.
bool verlassen(BefehlsFenster& f, bool ok, bool fragen) {
    if (!ok && f.verlassenAktion) return f.verlassenAktion(fragen);
    const SprachText* frage = ok ? f.okFrage : f.abbrFrage;
    if (fragen && frage && cGetSpeichernFlag() == 1 &&
        iShowMeldung(2, 1, 0, "", sSprachText(*frage), -1) != 2)
        return false;
    int letzte = 0;
    for (int k = 0; k < f.kanaele; ++k) letzte = kanalZurueckgeben(f, k, ok && !f.okZweitesRewrite ? 0 : 1);
    if (ok) {
        if (cGetSpeichernFlag() == 1) {
            if (cBefehlSenden(kBefSpeichern, 0) <= 0) vSetSpeichernFlag(0);
            else vKomAbbruch();
        }
        if (letzte > 0 && cGetKomFlag() == 1) vKomAbbruch();
    } else if (cGetSpeichernFlag() == 1) {
        vLoadTempParameter(f.par, f.parAnzahl, kBefTempSlot);
        const int r = cBefehlSenden(kBefNeuLaden, 0);
        vRefreshMainPanel(0);
        if (f.analyseDaten == 1) vShowOnLineDaten(1, 0);
        if (r > 0) vKomAbbruch();
        vSetSpeichernFlag(0);
    }
    return true;
}

void anaFensterPruefen(BefehlsFenster& f) {
    const int ana = cCheckAnaPanelOpen();
    if (ana != 0) {
        if (!f.anaOffen) {
            uiSetDimmed(f.panel, f.ok, true);
            uiSetDimmed(f.panel, f.abbr, true);
        }
        if (ana == 2 && g_dienste.signalAufzeichnung) g_dienste.signalAufzeichnung(0);
        if (!f.anaOffen) uiSetActivePanel(f.panel);
        f.anaOffen = true;
    } else if (f.anaOffen) {
        uiSetDimmed(f.panel, f.ok, false);
        uiSetDimmed(f.panel, f.abbr, false);
        f.anaOffen = false;
    }
}

bool ringEreignis(BefehlsFenster& f, const UiEvent& ev) {
    for (int k = 0; k < f.kanaele; ++k) {
        const auto ku = static_cast<std::size_t>(k);
        int wert = 0;
        if (ev.control == f.opRing[ku] && f.opRing[ku] != 0) {
            uiGetInt(f.panel, ev.control, &wert);
            vBefBetriebsartRing(f, k, wert);
            return true;
        }
        if (ev.control == f.bzRing[ku] && f.bzRing[ku] != 0) {
            uiGetInt(f.panel, ev.control, &wert);
            vBefRegelartRing(f, k, wert);
            return true;
        }
    }
    return false;
}

void schleife(BefehlsFenster& f) {
    bool geredet = true;
    for (;;) {
        // Whatever took the program off-line, the window shows it before it
        // takes its next event.
        if (f.online && cGetKomFlag() != 1 && !zeigtOffLine(f)) offLineZeigen(f);
        anaFensterPruefen(f);
        // A key the pointer has left stops before the window takes its
        // events: painting what the last poll changed may take a few
        // milliseconds, and where the pointer is does not wait for it.
        if (f.tastenPruefung) f.tastenPruefung();
        UiEvent ev;
        const int drucke = rBefehlsZustand().tastenDrucke;
        const int da = uiPollEvent(&ev, geredet ? 0 : kLeerlaufWartenMs);
        if (ev.kind == UI_EVENT_PROGRAM_CLOSE || uiGetCloseFlag()) {
            verlassen(f, false, false);
            return;
        }
        if (!da || ev.panel != f.panel) {
            // A key that went down while the events were taken wrote its
            // output then; what came in during that write (the key let go
            // again) is served before the poll's first telegram, and other
            // input before the poll. A key the pointer left stops before the
            // poll, not a poll later (the look checks that as well).
            if (rBefehlsZustand().tastenDrucke != drucke) {
                if (nutzerWartet(f)) {
                    geredet = true;
                    continue;
                }
            } else if (f.tastenPruefung) {
                f.tastenPruefung();
            }
            const Abfrage a = statusAbfrage(f);
            if (a == Abfrage::Aufgegeben) return;
            geredet = a == Abfrage::Geredet;
            continue;
        }
        geredet = true;
        if (f.anaOffen && cCheckAnaPanelOpen() == 2 && g_dienste.signalAufzeichnung) {
            g_dienste.signalAufzeichnung(0);
            uiSetActivePanel(f.panel);
        }
        // The close box (and Escape) acts as Cancel.
        if (ev.kind == UI_EVENT_CLOSE && ev.control == 0) ev = UiEvent{f.panel, f.abbr, UI_EVENT_COMMIT, 0, 0};
        if (ev.kind != UI_EVENT_COMMIT || ev.control == 0) continue;
        if (ev.control == f.ok || ev.control == f.abbr) {
            if (uiGetDimmed(f.panel, ev.control)) continue;
            if (ev.control == f.ok && f.okAktion) {
                f.okAktion();
                continue;
            }
            if (verlassen(f, ev.control == f.ok, true)) return;
            continue;
        }
        if (ringEreignis(f, ev)) continue;
        if (f.spaltenEreignis) f.spaltenEreignis(ev);
    }
}

}  // namespace

// ------------------------------------------------------------------ pure rules

int iBetriebsartAusStatus(int status1) {
    switch (status1 & 0x60) {
    case 0x20: return BEF_LOKAL;
    case 0x40: return BEF_REMOTE;
    default: return BEF_BETRIEB_KEINE;
    }
}

int iRegelartAusStatus(int status1) { return (status1 & 0x06) == 0x06 ? BEF_AKTIV : BEF_DISABLED; }

int iBefStatusAdresse(int channel) { return zweiteGeneration() ? 2 * channel + 1 : 32 + 2 * channel; }

long long llAusgangsWert(long long maximum, long long prozent) {
    const long long v = maximum * prozent / 100;
    return v == 0 ? 1 : v;
}

long long llWege43Wert(long long maximum, long long prozent, bool seiteA) {
    const long long h = maximum / 2;
    const long long anteil = h * prozent / 100;
    if (seiteA) return anteil == 0 ? h + 1 : h + anteil;
    return anteil == 0 ? 1 : anteil;
}

// ------------------------------------------------------------------ state

BefehlsZustand& rBefehlsZustand() {
    static BefehlsZustand z;
    return z;
}

BefehlsFenster* pBefehlsFenster() { return g_fenster; }

void vSetBefehlsAnalyseDienste(BefehlsAnalyseDienste dienste) { g_dienste = std::move(dienste); }

std::string sKanalName(int channel) {
    std::string name;
    int i = 0;
    double d = 0.0;
    if (cGetParamValue(kKanalNameParam, channel, &name, &i, &d) == 0) {
        while (!name.empty() && (name.back() == ' ' || name.back() == '\0')) name.pop_back();
        if (!name.empty()) return name;
    }
    return sSprachText("Kanal ", "Channel ", "Canal ") + std::to_string(channel + 1);
}

int iBefErgebnis(BefehlsFenster& f, int r) {
    f.schreibErgebnis = r == -1 ? 0 : r;
    return r;
}

int iSteuerByteSchreiben(int channel, int andMask, int orBits, int rewrite) {
    const int byte = (cGetControlByte(1, channel) & andMask) | orBits;
    std::array<std::uint8_t, 2> b{static_cast<std::uint8_t>(byte & 0xFF), 0};
    int r = 0;
    if (cGetKomFlag() == 1)
        r = iStatusHandling(0, kBefSteuerSchreiben, 1, b, iBefStatusAdresse(channel), channel, rewrite);
    vSetControlByte(1, channel, byte & 0xFF);
    return r;
}

// ------------------------------------------------------------------ rings

void vBefBetriebsartRing(BefehlsFenster& f, int channel, int value) {
    const auto k = static_cast<std::size_t>(channel);
    f.betriebsart[k] = value;
    iBefErgebnis(f, iSteuerByteSchreiben(channel, BEF_MASKE_ZURUECK, value == BEF_REMOTE ? f.remoteBits : 0, 0));
    if (f.zeichnen) f.zeichnen(2);
}

void vBefRegelartRing(BefehlsFenster& f, int channel, int value) {
    const auto k = static_cast<std::size_t>(channel);
    if (value == f.regelart[k]) return;
    if (value == BEF_DISABLED) {
        if (f.gehalteneAus) f.gehalteneAus(channel);
        iBefErgebnis(f, iSteuerByteSchreiben(channel, BEF_MASKE_OHNE_FREIGABE, 0, 1));
    } else {
        iBefErgebnis(f, iSteuerByteSchreiben(channel, 0xFF, BEF_BIT_FREIGABE, 1));
    }
    f.regelart[k] = value;
    rBefehlsZustand().gehalten[k] = {0, 0};
    if (f.zeichnen) f.zeichnen(2);
}

void vBefRingLook(BefehlsFenster& f, int channel, bool bzOperable) {
    const auto k = static_cast<std::size_t>(channel);
    const int op = f.opRing[k], bz = f.bzRing[k];
    const bool offLine = rBefehlsZustand().offLine;
    if (op != 0) {
        const int look = f.regelart[k] == BEF_DISABLED && !offLine ? 1 : 0;
        if (look != f.letzteOp[k]) {
            int top = 0, left = 0, h = 0, w = 0;
            uiGetGeometry(f.panel, op, &top, &left, &h, &w);
            const int neu = look ? kRingBreiteBedienbar : kRingBreiteAnzeige;
            uiSetGeometry(f.panel, op, -1, left + w - neu, -1, neu);
            uiSetMode(f.panel, op, look ? UI_MODE_NORMAL : UI_MODE_INDICATOR);
            uiSetBackColor(f.panel, op, kWeiss);
            f.letzteOp[k] = look;
        }
    }
    if (bz != 0) {
        const bool bedienbar = bzOperable && !offLine;
        const int look = (bedienbar ? 2 : 0) | (f.regelart[k] == BEF_AKTIV ? 1 : 0);
        if (look != f.letzteBz[k]) {
            uiSetMode(f.panel, bz, bedienbar ? UI_MODE_NORMAL : UI_MODE_INDICATOR);
            uiSetInt(f.panel, bz, f.regelart[k]);
            uiSetBackColor(f.panel, bz, f.regelart[k] == BEF_DISABLED ? kRot : kGruen);
            f.letzteBz[k] = look;
        }
    }
}

// ------------------------------------------------------------------ layout

void vBefSpaltenBauen(int panel, std::vector<std::vector<int>>& handles, int columns, int distance,
                      const std::vector<std::pair<int, int>>& buttons) {
    auto& z = rBefehlsZustand();
    int top = 0, left = 0, h = 0, w = 0;
    uiGetPanelGeometry(panel, &top, &left, &h, &w);
    for (int c = 1; c < columns; ++c) {
        auto& spalte = handles[static_cast<std::size_t>(c)];
        const auto& erste = handles[0];
        spalte.assign(erste.size(), 0);
        for (std::size_t i = 0; i < erste.size(); ++i) {
            if (erste[i] == 0) continue;
            int ct = 0, cl = 0, ch = 0, cw = 0;
            uiGetGeometry(panel, erste[i], &ct, &cl, &ch, &cw);
            const int neu = uiDuplicateControl(panel, erste[i], panel, ct, cl + c * distance);
            spalte[i] = neu > 0 ? neu : 0;
            if (neu > 0) uiSetLabelVisible(panel, neu, true);
        }
    }
    w += (columns - 1) * distance;
    const int haupt = iGetMainPanelHandle();
    int mw = 0;
    if (haupt > 0) uiGetPanelGeometry(haupt, nullptr, nullptr, nullptr, &mw);
    if (mw > 0 && w > mw) {
        uiSetPanelScrollBars(panel, 1);
        w = mw - 20;
        h += 20;
    }
    uiSetPanelGeometry(panel, -1, -1, h, w);
    z.sichtBreite = w;
    z.knopfAbstaende = buttons;
    if (columns > 1) knoepfePlatzieren(panel);
}

int iBefPanelCallback_cb(const UiEvent& ev) {
    if (ev.kind != UI_EVENT_HSCROLL) return 0;
    if (ev.panel == rBefehlsZustand().panel) knoepfePlatzieren(ev.panel);
    return 0;
}

void vBefTasteMerken(const UiEvent& ev, int channel, int key) {
    auto& z = rBefehlsZustand();
    uiGetGeometry(ev.panel, ev.control, nullptr, nullptr, &z.tastenHoehe, &z.tastenBreite);
    z.gedrueckteTaste = key;
    z.tastenKanal = channel;
    z.tastenCtrl = ev.control;
}

void vBefTasteLoslassenPruefen(const std::function<void()>& release) {
    auto& z = rBefehlsZustand();
    if (z.gedrueckteTaste < 0 || z.tastenCtrl == 0) return;
    int x = 0, y = 0, unten = 0;
    if (z.offLine) {
        release();
        return;
    }
    if (uiGetRelativeMouseState(z.panel, z.tastenCtrl, &x, &y, &unten) != UI_OK) return;
    if (x < 0 || x > z.tastenBreite || y < 0 || y > z.tastenHoehe || !unten) release();
}

void vBefFensterBeschriften(BefehlsFenster& f, const SprachText& title, const std::function<void()>& extra,
                            const std::function<void(int channel)>& column) {
    uiSetPanelTitle(f.panel, sSprachText(title));
    uiSetCaption(f.panel, f.ok, sSprachText(TXT_BEF_OK));
    uiSetCaption(f.panel, f.abbr, sSprachText(TXT_BEF_ABBRECHEN));
    uiSetCaption(f.panel, f.hilfe, sSprachText(TXT_BEF_HILFE));
    if (extra) extra();
    for (int c = 0; c < f.kanaele; ++c) column(c);
    f.letzteOp.fill(-1);
    f.letzteBz.fill(-1);
}

void vBefRingeAufbauen(int panel, int opRing, int bzRing) {
    uiSetCaption(panel, opRing, sSprachText(TXT_BEF_BETRIEBSART));
    uiSetCaption(panel, bzRing, sSprachText(TXT_BEF_REGELART));
    uiClearItems(panel, opRing);
    uiAddItem(panel, opRing, "Local", BEF_LOKAL);
    uiAddItem(panel, opRing, "Remote ORVA", BEF_REMOTE);
    uiClearItems(panel, bzRing);
    uiAddItem(panel, bzRing, "Disabled", BEF_DISABLED);
    uiAddItem(panel, bzRing, "Active", BEF_AKTIV);
}

bool bBefPanelLaden(BefehlsFenster& f, int panelResource) {
    f.panel = iLoadBefehlePanel(0, panelResource);
    if (f.panel <= 0) {
        if (f.timerAnhalten) uiResumeTimerCallbacks();
        return false;
    }
    rBefehlsZustand().panel = f.panel;
    return true;
}

// ------------------------------------------------------------------ descriptors

void vBefDeskriptorZeigen(const sParArray& d, int panel, int control, int unitControl) {
    if (control == 0) return;
    const bool dbl = iGetParamTypeClass(d.iParamTyp) == 2;
    uiSetNumericDouble(panel, control, dbl);
    uiSetPrecision(panel, control, d.iKomma);
    uiSetIncrement(panel, control, d.dSchritt);
    if (d.dMaxVal > d.dMinVal) uiSetRange(panel, control, d.dMinVal, d.dMaxVal);
    if (unitControl != 0) uiSetText(panel, unitControl, d.acEinheit);
    const void* w = d.apvWert[0];
    if (!w) return;
    if (dbl) uiSetDouble(panel, control, *static_cast<const double*>(w));
    else uiSetInt(panel, control, *static_cast<const int*>(w));
}

int iBefDeskriptorSenden(BefehlsFenster& f, const sParArray& d, int index) {
    return iBefErgebnis(f, cSendSingleValue(d.iParamNr, index, d.iParamTyp, d.apvWert[0], d.iGruppeMC, d.iPosMC,
                                            static_cast<char>(d.iAnzeigeFaktorArt), d.dFaktor));
}

// ------------------------------------------------------------------ run

bool bBefehlsFensterVorbereiten(BefehlsFenster& f, int columns, int descriptors) {
    f.kanaele = std::clamp(columns, 0, kBefKanaele);
    f.startKanal = iGetKanalNr();
    f.analyseDaten = cGetAnalyseDatenFlag();
    f.online = cGetKomFlag() == 1;
    f.par = psNewParArray(descriptors);
    if (descriptors > 0 && f.par.empty()) {
        iShowMeldung(0, 5, 0, sSprachText(TXT_SPEICHERFEHLER_TITEL), sSprachText(TXT_SPEICHERFEHLER), -1);
        return false;
    }
    f.betriebsart.fill(BEF_LOKAL);
    f.regelart.fill(BEF_DISABLED);
    auto& z = rBefehlsZustand();
    z = BefehlsZustand{};
    if (f.timerAnhalten) uiSuspendTimerCallbacks();
    return true;
}

void vBefehlsFensterAusfuehren(BefehlsFenster& f) {
    auto& z = rBefehlsZustand();
    z.fensterKey = f.key;
    z.panel = f.panel;
    f.letzteOp.fill(-1);
    f.letzteBz.fill(-1);
    uiSetPanelCallback(f.panel, iBefPanelCallback_cb);
    // The copy for Cancel is taken from the storage behind each bound field,
    // noted under the windows' own slot of the temporary store.
    for (int i = 0; i < f.parAnzahl; ++i) {
        auto& d = f.par[static_cast<std::size_t>(i)];
        d.apvWert[kBefTempSlot] = d.apvWert[0];
    }
    if (f.parAnzahl > 0) vSaveTempParameter(f.par, f.parAnzahl, kBefTempSlot);
    const int thema = f.helpTopic;
    if (f.hilfe != 0)
        uiSetCallback(f.panel, f.hilfe, [thema](const UiEvent& ev) {
            return ev.kind == UI_EVENT_COMMIT ? iShowHelp(ev.panel, ev.control, ev.kind, &thema, 0, 0), 1 : 0;
        });
    // Escape leaves as Cancel (or Close) does, also in a modeless window.
    if (f.abbr != 0) uiSetShortcutKey(f.panel, f.abbr, UI_KEY_ESCAPE);
    uiCentrePanel(f.panel);
    if (zweiteGeneration() || f.immerModeless) {
        iSetOpenPanel(f.registryId);
        uiDisplayPanel(f.panel);
    } else {
        uiInstallPopup(f.panel);
    }
    uiSetActivePanel(f.panel);
    BefehlsFenster* vorher = g_fenster;
    g_fenster = &f;
    // The end of the communication shows in the window at once, also when it
    // comes from deep inside one of the window's writes.
    const int abbruch = f.online ? iAddKomAbbruchHandler([&f] { offLineZeigen(f); }) : -1;
    schleife(f);
    if (abbruch >= 0) vRemoveKomAbbruchHandler(abbruch);
    g_fenster = vorher;
    schliessen(f);
}

void vBefTasteAnzeigen(int panel, int control, bool pressed) {
    uiSetCaption(panel, control, pressed ? "Stop" : sSprachText(TXT_BEF_TASTE));
    uiSetBackColor(panel, control, pressed ? kBefTastenFarbe : -1);
}

double dBefWertGespeichert(const sParArray& d) {
    if (!d.apvWert[0]) return 0.0;
    if (iGetParamTypeClass(d.iParamTyp) == 2) return *static_cast<const double*>(d.apvWert[0]);
    return *static_cast<const int*>(d.apvWert[0]);
}

void vBefWertSpeichern(const sParArray& d, double value) {
    if (!d.apvWert[0]) return;
    if (iGetParamTypeClass(d.iParamTyp) == 2) *static_cast<double*>(d.apvWert[0]) = value;
    else *static_cast<int*>(d.apvWert[0]) = static_cast<int>(value);
}
