/*
 * Runs one window of device parameters from selection to release, with the differences between
 * windows supplied as data and callbacks. iParamFensterZeigen collects the descriptors, attaches a
 * rule to each, builds and fills the form, copies the values and hands over to schleife. There an
 * edit passes through bearbeiten, which stores the control's value, sends it to the module and
 * lets the rule decide about re-selection and live values. After OK or Cancel, schliessen frees
 * the arrays last, because the closing hooks still receive them. Channel, channel state and close
 * request are file-level variables, so two windows must not run at once.
 */
#include "parwin/parameter_window.h"

#include "catalogue/selection.h"
#include "catalogue/value_store.h"
#include "catalogue/window_frames.h"
#include "catalogue/window_selection.h"
#include "comm/error_routine.h"
#include "comm/transfers.h"
#include "core/device_state.h"
#include "core/format.h"
#include "files/parameter_file_format.h"
#include "parwin/form_builder.h"
#include "parwin/temp_store.h"
#include "ui/language.h"
#include "ui/message_box.h"
#include "ui/text1252.h"
#include "ui/ui.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace {

enum : int {
    kParFreigabe = 401,
    kParFreigabeEingang = 402,
    kParBedienungsmodus = 202,
    kParMagnetHandling = 403,
    kListeDigEin = 1,
    kBreiteInvDigEin = 120,
    kPollMs = 50,
};

int g_fensterKanal = 0;
signed char g_aktStatus = 0;
signed char g_alterStatus = -1;
// Set when the loop ends through the general close flag, and still readable after schliessen has
// cleared that flag; the common Cancel then sends no reload command. The next loop pass resets it.
unsigned char g_generalCloseAktiv = 0;
std::function<void(ParamFenster&)> g_offenHook;

const ParamFensterDienste& dienste() { return sParamFensterDienste(); }

int g_ereignisse = 0;

bool enthaelt(const std::vector<int>& typen, int typ)
{
    for (int t : typen)
        if (t == typ) return true;
    return false;
}

int ioListe(const ParamFensterArt& art, ParamFenster& f, int i)
{
    const int liste = f.regeln[static_cast<std::size_t>(i)].ioListe;
    if (liste == -1) return art.ioListeBestimmen ? art.ioListeBestimmen(f, i) : 0;
    return liste;
}

// A limit that must stay below or above its partner: the partner is found by
// its parameter number; a limit whose partner the window does not show is
// taken as it is.
double partnerPruefen(ParamFenster& f, int i, double wert)
{
    const ParamRegel& r = f.regeln[static_cast<std::size_t>(i)];
    if (r.partner == 0) return wert;
    const int p = f.iDeskriptor(r.partner);
    if (p < 0) return wert;
    const sParArray& d = f.array[static_cast<std::size_t>(i)];
    const sParArray& pd = f.array[static_cast<std::size_t>(p)];
    if (!pd.apvWert[0]) return wert;
    int ergebnis = 0;
    // Both values are handled as double, so a rule may only pair parameters whose storage is a
    // double.
    return dCheckMinMax(d.iPanel, d.iCtrl, &ergebnis, *static_cast<const double*>(pd.apvWert[0]),
                        r.partnerKleiner ? 1 : 0, d.dSchritt, d.acName, pd.acName, 0);
}

bool ok(const ParamFensterArt& art, ParamFenster& f)
{
    if (!cGetSpeichernFlag() && !art.okSpeichertImmer) return true;
    if (art.vorSpeichern) {
        const int weiter = art.vorSpeichern(f);
        if (weiter == OK_BLEIBEN) return false;
        if (weiter == OK_OHNE_SPEICHERN) return true;
    }
    // Off-line nothing is stored in a module: the edits stay unsaved, so the
    // exit still asks for the file.
    if (cGetKomFlag() != 1) return true;
    f.befehl = cBefehlSenden(kBefehlSpeichern, 0);
    // Results of 0 and below count as done, only a positive one as a failed transfer. After a
    // failure the window still closes as OK, and the unsaved flag is not cleared here.
    if (f.befehl <= 0) {
        if (!art.okFlagBleibt) vSetSpeichernFlag(0);
    } else {
        vKomAbbruch();
    }
    return true;
}

void abbrechen(const ParamFensterArt& art, ParamFenster& f)
{
    // With nothing unsaved there is nothing to put back or reload, so f.befehl stays 0.
    if (!cGetSpeichernFlag()) {
        if (art.abbruchFlagLoeschen) vSetSpeichernFlag(0);
        return;
    }
    // The copy goes back before anything else, so that the list tests and the refresh below work
    // on the old values.
    vLoadTempParameter(f.array, f.n, 0);
    f.befehl = 0;
    if (!g_generalCloseAktiv) f.befehl = cBefehlSenden(kBefehlVerwerfen, 0);
    if (art.abbruchListe >= 0 && dienste().ioAlleTesten) dienste().ioAlleTesten(art.abbruchListe, 0);
    if (art.abbruchHauptfenster) vParamFensterAuffrischen();
    // While cGetAnalyseDatenFlag is set, the live values are rebuilt and the unsaved flag survives
    // unless abbruchFlagLoeschen clears it; otherwise it is cleared here.
    if (cGetAnalyseDatenFlag()) vParamFensterLiveWerte();
    else vSetSpeichernFlag(0);
    if (art.abbruchFlagLoeschen) vSetSpeichernFlag(0);
    if (f.befehl > 0) vKomAbbruch();
}

int katalogIndex(const ParamFensterArt& art) { return art.katalogIndex ? art.katalogIndex() : g_fensterKanal; }

// The version letter the descriptors are collected with: a window's own
// collection filter, else the letter it selects and writes with.
std::string sammelFilter(const ParamFensterArt& art) { return art.filter != "p" ? art.filter : art.version; }

void statusAuswahl(const ParamFensterArt& art, ParamFenster& f)
{
    if (!art.nachStatus) return;
    g_aktStatus = cGetKomFlag() ? static_cast<signed char>(cGetStatusByte(1, g_fensterKanal) & 1) : 1;
    // This runs on every loop pass, so an unchanged state must return early. Example: off-line the
    // state is 1, so the first pass compares -1 with 1 and re-selects, and later passes compare 1
    // with 1 and stop here. When bit 0 of the status falls to 0, the form is selected anew, and
    // with statusSperre OK is dimmed and the note appears.
    if (g_alterStatus != -1 && g_alterStatus == g_aktStatus) return;
    if (art.statusSperre) {
        const sPnlArray& p = f.panel[0];
        uiSetDimmed(p.iPanel, p.iOkBtn, g_aktStatus == 0);
        if (f.hinweis) uiSetText(p.iPanel, f.hinweis, g_aktStatus == 0 ? sParamFensterDisableText() : "");
    }
    vParamFensterNeuAuswaehlen(art, f, 0);
    g_alterStatus = g_aktStatus;
}

// One edit: read, store, send at once, and what the rules set off.
void bearbeiten(const ParamFensterArt& art, ParamFenster& f, int i)
{
    // A hook that returns true has taken over the whole edit: nothing below runs, neither the send
    // nor the unsaved flag.
    if (art.bearbeiten && art.bearbeiten(f, i)) return;
    if (!bParamFensterWertLesen(art, f, i)) return;
    sParArray& d = f.array[static_cast<std::size_t>(i)];
    d.cGeaendert = 1;
    signed char r = cSendSingleValue(d.iParamNr, -1, d.iParamTyp, d.apvWert[0], d.iGruppeMC, d.iPosMC,
                                     static_cast<char>(d.iAnzeigeFaktorArt), d.dFaktor);
    // -1 is treated like 0, so rules that need a successful send still apply.
    if (r == -1) r = 0;
    vSetSpeichernFlag(1);
    // The hook's result replaces r, so it decides whether liveWerte applies and whether the edit
    // counts as failed.
    if (art.nachSenden) r = art.nachSenden(f, i, r);
    const ParamRegel& regel = f.regeln[static_cast<std::size_t>(i)];
    if (regel.neuAuswaehlen) vParamFensterNeuAuswaehlen(art, f, art.auswahlRefill);
    if (art.liveImmer || (regel.liveWerte && r == 0)) vParamFensterLiveWerte();
    if (art.editHauptfenster) vParamFensterAuffrischen();
    if (r != 0) vKomAbbruchNachSendefehler();
}

// The loop: PARAMFENSTER_OK or PARAMFENSTER_ABBRUCH.
int schleife(const ParamFensterArt& art, ParamFenster& f)
{
    const sPnlArray& p = f.panel[0];
    for (;;) {
        if (art.vorDurchlauf) art.vorDurchlauf(f);
        statusAuswahl(art, f);
        if (cGetGeneralCloseFlag()) {
            g_generalCloseAktiv = 1;
            return PARAMFENSTER_ABBRUCH;
        }
        g_generalCloseAktiv = 0;
        UiEvent ev;
        // An event of the window's own takes the place of the poll in this pass; the user's input
        // is fetched in a later one.
        const bool eigenes = art.ereignisHolen && art.ereignisHolen(f, &ev);
        if (!eigenes && !uiPollEvent(&ev, kPollMs)) {
            if (art.leerlauf && art.leerlauf(f) != 0) vKomAbbruch();
            continue;
        }
        // The destructor counts the event when the pass is left, by whichever return or continue,
        // so the count rises only after the edit is finished. Passes without an event have left
        // earlier and are not counted.
        struct Gezaehlt {
            ~Gezaehlt() { ++g_ereignisse; }
        } zaehler;
        if (ev.panel == p.iPanel && ev.kind == UI_EVENT_CLOSE) return PARAMFENSTER_ABBRUCH;
        if (ev.kind != UI_EVENT_COMMIT) continue;
        if (ev.panel == p.iPanel && ev.control == p.iOkBtn) {
            if (ok(art, f)) return PARAMFENSTER_OK;
            continue;
        }
        if (ev.panel == p.iPanel && ev.control == p.iAbbrechenBtn) return PARAMFENSTER_ABBRUCH;
        bool gefunden = false;
        for (int i = 0; i < f.n; ++i) {
            const sParArray& d = f.array[static_cast<std::size_t>(i)];
            if (d.iPanel == ev.panel && d.iCtrl == ev.control && d.iCtrl != 0) {
                bearbeiten(art, f, i);
                gefunden = true;
                break;
            }
        }
        if (!gefunden && art.ereignis) art.ereignis(f, ev);
    }
}

// Rows the catalogue numbers for more controls than the window selected (a
// module with fewer inputs) would leave their controls unplaced: the rows close
// up in their order, and on a form without tab pages each group keeps the
// controls whose rows lie in its range. A descriptor without a row (-1) stays
// unplaced.
void reihenSchliessen(ParamFenster& f)
{
    std::vector<int> mit;
    bool ausserhalb = false;
    for (int i = 0; i < f.n; ++i) {
        const int k = f.array[static_cast<std::size_t>(i)].iCtrlIndex;
        if (k < 0) continue;
        mit.push_back(i);
        // A row number at or beyond the descriptor count means the rows have gaps. Example: rows
        // 0, 1, 4, 5 with f.n 4 and two groups of 3: the ranges are 0 to 2 and 3 to 5, so each
        // group keeps 2 controls and the rows become 0, 1, 2, 3.
        ausserhalb = ausserhalb || k >= f.n;
    }
    if (!ausserhalb) return;
    auto reihe = [&f](int i) { return f.array[static_cast<std::size_t>(i)].iCtrlIndex; };
    std::stable_sort(mit.begin(), mit.end(), [&reihe](int a, int b) { return reihe(a) < reihe(b); });
    sPnlArray& p = f.panel[0];
    if (p.iAnzTabs == 0) {
        const int gruppen = std::clamp(p.aiAnzGruppen[0], 0, kPnlGroups);
        int anfang = 0;
        for (int g = 0; g < gruppen; ++g) {
            int& anzahl = p.aiGruppeAnzCtrl[0][static_cast<std::size_t>(g)];
            // The range uses the old count before anzahl is overwritten, since the next group
            // starts where the old range ended.
            const int ende = anfang + std::max(anzahl, 0);
            int drin = 0;
            for (int i : mit) drin += reihe(i) >= anfang && reihe(i) < ende;
            anfang = ende;
            anzahl = drin;
        }
    }
    // Renumbering must follow the group counts, because reihe reads the row numbers that are
    // replaced here.
    for (std::size_t r = 0; r < mit.size(); ++r)
        f.array[static_cast<std::size_t>(mit[r])].iCtrlIndex = static_cast<int>(r);
}

void schliessen(const ParamFensterArt& art, ParamFenster& f, bool gebaut)
{
    // A window that was never built has no panel to destroy, but its flags and arrays are released
    // all the same.
    if (gebaut) {
        vDestroyPanel(f.array, f.n, f.panel[0]);
        if (art.metrikenZuruecksetzen) iSetPanelValue(-1, -1);
    }
    vSetParamFensterFlag(0);
    vSetGeneralCloseFlag(0);
    psDelParArray(f.array);
    psDelPnlArray(f.panel);
    if (art.nachSchliessen) art.nachSchliessen();
}

ParamFensterArt kanalFunktionArt()
{
    ParamFensterArt a;
    a.key = 'A';
    a.kapazitaet = 5;
    a.hilfe = 70610;
    a.name = "Kanal Freigabe";
    // The channel's enable input is tested against the digital inputs (as 402 for both).
    a.regeln[kParFreigabe] = ParamRegel{kListeDigEin, kParFreigabeEingang, true};
    a.regeln[kParFreigabeEingang] = ParamRegel{kListeDigEin, kParFreigabeEingang, false};
    a.regeln[kParBedienungsmodus].neuAuswaehlen = true;
    a.regeln[kParMagnetHandling].neuAuswaehlen = true;
    a.vorAufbau = [](ParamFenster&) {
        // Has to come before the build; metrikenZuruecksetzen, true by default, undoes it when the
        // window closes.
        if (cGetInvDigEinFlag()) iSetPanelValue(PANEL_VALUE_CTRL_WIDTH, kBreiteInvDigEin);
    };
    a.nachAufbau = [](ParamFenster& f) {
        const int bus = cGetFeldbus();
        if (bus != 'B' && bus != 'C' && bus != 'D') return;
        const int freigabe = f.iDeskriptor(kParFreigabe);
        const int eingang = f.iDeskriptor(kParFreigabeEingang);
        if (freigabe < 0 || eingang < 0) return;
        const sParArray& a401 = f.array[static_cast<std::size_t>(freigabe)];
        const sParArray& a402 = f.array[static_cast<std::size_t>(eingang)];
        int top = 0, left = 0, h = 0, w = 0;
        uiGetGeometry(a401.iPanel, a401.iCtrl, &top, &left, &h, &w);
        uiSetGeometry(a402.iPanel, a402.iCtrl, -1, left, -1, -1);
    };
    return a;
}

} // namespace

int ParamFenster::iDeskriptor(int paramNr) const
{
    for (int i = 0; i < n; ++i)
        if (array[static_cast<std::size_t>(i)].iParamNr == paramNr) return i;
    return -1;
}

ParamFensterDienste& sParamFensterDienste()
{
    static ParamFensterDienste d;
    return d;
}

void vSetParamFensterOffenHook(std::function<void(ParamFenster&)> hook) { g_offenHook = std::move(hook); }

int iGetFensterKanal() { return g_fensterKanal; }
int iGetParamFensterEreignisse() { return g_ereignisse; }

std::string sParamFensterDisableText()
{
    return sSprachText("Diese Parameter sind nur im Status 'Disable' veränderbar!",
                       "These parameters can only be changed in the state 'Disable'!",
                       "Ces paramètres ne peuvent être modifiés qu'en mode 'Disable'!");
}

void vParamFensterLinksErweitern(int panel, int control, int dx)
{
    int top = 0, left = 0, h = 0, w = 0;
    // Example: left 200, width 100 and dx 60 give left 140 and width 160, so the right edge stays
    // at 300.
    if (uiGetGeometry(panel, control, &top, &left, &h, &w) != UI_OK) return;
    // The label travels with the control; moved back right, it keeps its place.
    uiSetGeometry(panel, control, -1, left - dx, -1, w + dx);
    int lt = 0, ll = 0;
    if (uiGetLabelPosition(panel, control, &lt, &ll) == UI_OK) uiSetLabelPosition(panel, control, lt, ll + dx);
}

void vParamFensterAuffrischen()
{
    if (dienste().hauptfensterAuffrischen) dienste().hauptfensterAuffrischen(0);
}

void vParamFensterLiveWerte()
{
    if (cGetAnalyseDatenFlag() && dienste().liveWerteNeu) dienste().liveWerteNeu();
}

void vParamFensterNeuAuswaehlen(const ParamFensterArt& art, ParamFenster& f, int refill)
{
    cSelectPanelCtrlAttribute(art.key, f.array, 0, f.n, f.nummern, f.typen, katalogIndex(art));
    vWritePanel(f.array, f.n, art.version, refill, 0, 0);
    // Comes last, so that what the hook sets on the controls is not overwritten by vWritePanel.
    if (art.nachAuswahl) art.nachAuswahl(f);
}

bool bParamFensterWertLesen(const ParamFensterArt& art, ParamFenster& f, int i)
{
    sParArray& d = f.array[static_cast<std::size_t>(i)];
    void* wert = d.apvWert[0];
    // Without storage there is nothing to take over, but true lets the edit go on to the send and
    // its rules.
    if (!wert) return true;
    // Tested before the types, since a plain integer read would replace the whole field with the
    // state of one box.
    if (i < static_cast<int>(f.bitMaske.size()) && f.bitMaske[static_cast<std::size_t>(i)]) {
        // One check box of a bit field: its bit in the stored value.
        int an = 0;
        uiGetInt(d.iPanel, d.iCtrl, &an);
        unsigned int v = *static_cast<unsigned int*>(wert);
        const unsigned int maske = f.bitMaske[static_cast<std::size_t>(i)];
        // Example: stored 5 with mask 2 becomes 7 when the box is ticked; stored 7 with mask 2
        // becomes 5 when it is cleared.
        v = an ? (v | maske) : (v & ~maske);
        *static_cast<unsigned int*>(wert) = v;
        return true;
    }
    if (enthaelt(art.intTypen, d.iParamTyp)) {
        int* ziel = static_cast<int*>(wert);
        const int alt = *ziel;
        int neu = alt;
        uiGetInt(d.iPanel, d.iCtrl, &neu);
        *ziel = neu;
        // The new value is already stored, so an ioListeBestimmen that looks at the storage sees
        // the edit.
        const int liste = ioListe(art, f, i);
        const ParamRegel& r = f.regeln[static_cast<std::size_t>(i)];
        // In both tests 1 is a refusal, and the old value returns to storage and control. The wide
        // test re-evaluates the lists only after a refusal; the single test below does so every
        // time, with the value that remained.
        if (liste != 0 && r.ioUeberAlle) {
            if (dienste().ioAlleFragen && dienste().ioAlleFragen(liste, 1, neu) == 1) {
                *ziel = alt;
                uiSetInt(d.iPanel, d.iCtrl, alt);
                if (dienste().ioAlleTesten) dienste().ioAlleTesten(liste, *ziel);
            }
        } else if (liste != 0 && dienste().ioTest) {
            // Example: an edit of 401 in the channel window is tested as 402.
            if (dienste().ioTest(liste, 1, r.ioParameter ? r.ioParameter : d.iParamNr, neu) == 1) {
                *ziel = alt;
                uiSetInt(d.iPanel, d.iCtrl, alt);
            }
            if (dienste().ioAlleTesten) dienste().ioAlleTesten(liste, *ziel);
        }
        // True after a refused list test as well: the old value is then sent and the rules run.
        // Only refused text returns false.
        return true;
    }
    if (enthaelt(art.doubleTypen, d.iParamTyp)) {
        int ausserhalb = 0;
        const double v = dDoubleEinlesen(d.iPanel, d.iCtrl, &ausserhalb, d.dMinVal, d.dMaxVal,
                                         d.iAnzeigeFaktorArt, d.dAnzeigeFaktor, -1);
        *static_cast<double*>(wert) = partnerPruefen(f, i, v);
        return true;
    }
    if (d.iParamTyp == 0) {
        // A text travels in parameter files, whose fields these bytes would break.
        std::string text;
        uiGetText(d.iPanel, d.iCtrl, &text);
        const std::string bytes = sTo1252(text);
        if (!bDateiTextErlaubt(bytes)) {
            uiSetText(d.iPanel, d.iCtrl, sFrom1252(static_cast<const char*>(wert)));
            return false;
        }
        cSetParamValue(d.iParamNr, g_fensterKanal, bytes.c_str(), 0, 0.0);
    }
    return true;
}
int cGetGeneralCloseAktiv() { return g_generalCloseAktiv; }

int iParamFensterZeigen(const ParamFensterArt& art)
{
    ParamFenster f;
    f.sprache = iGetSprache();
    f.array = psNewParArray(art.kapazitaet);
    f.panel = psNewPnlArray(1);
    g_fensterKanal = iGetKanalNr();
    const std::string ziffer = vGetOKByte();
    vSetParamFensterFlag(1);
    f.n = iInitPanelCtrlAttribute(art.key, ziffer, sammelFilter(art), f.array, 0, katalogIndex(art));
    cSelectPanelCtrlAttribute(art.key, f.array, 0, f.n, f.nummern, f.typen, katalogIndex(art));
    if (cSelectPanelAttribute(art.key, f.panel[0], art.rahmenMitAnzahl ? f.n : 0) != 0 &&
        !(art.rahmen && art.rahmen(f.panel[0]))) {
        iShowMeldung(0, 5, 1, " Interner Fehler!", "Fenster '" + art.name + "' nicht gefunden!", -1);
        schliessen(art, f, false);
        return PARAMFENSTER_NICHT_GEFUNDEN;
    }
    // Sized before the hook, so that it can set masks; the second sizing gives descriptors added
    // without one a mask of 0.
    f.bitMaske.assign(static_cast<std::size_t>(f.n), 0u);
    if (art.erweitern) art.erweitern(f);
    f.bitMaske.resize(static_cast<std::size_t>(f.n), 0u);
    // The rules follow erweitern, so added descriptors get theirs too; a number without an entry
    // keeps the default rule.
    f.regeln.assign(static_cast<std::size_t>(f.n), ParamRegel{});
    for (int i = 0; i < f.n; ++i) {
        const auto r = art.regeln.find(f.array[static_cast<std::size_t>(i)].iParamNr);
        if (r != art.regeln.end()) f.regeln[static_cast<std::size_t>(i)] = r->second;
    }
    if (art.vorAufbau) art.vorAufbau(f);
    reihenSchliessen(f);
    const int elternVorher = iGetParentPanelSetting();
    if (art.elternPanel) SetParentPanel(art.elternPanel);
    int gebaut = FORM_OK;
    {
        std::optional<UiWaitCursorOn> warten;
        if (art.warteCursor) warten.emplace();
        gebaut = iCreatePanel(f.array, f.n, f.panel[0], art.hilfe);
    }
    if (art.elternPanel) SetParentPanel(elternVorher);
    if (gebaut != FORM_OK) {
        schliessen(art, f, false);
        // schliessen resets the metrics only for a built form, so a failed build does it here.
        iSetPanelValue(-1, -1);
        return PARAMFENSTER_ABBRUCH;
    }
    if (art.positionieren && dienste().panelPosition) dienste().panelPosition(f.panel[0].iPanel);
    if (art.statusSperre) f.hinweis = iCreateNoEditTextCtrl(f.panel[0], "");
    if (art.nachAufbau) art.nachAufbau(f);
    vWritePanel(f.array, f.n, art.version, art.neuFuellen, 0, art.ioModus);
    // Taken after the first write and before an edit is possible: this is the state the common
    // Cancel returns to.
    vSaveTempParameter(f.array, art.kopieAnzahl != 0 ? art.kopieAnzahl : f.n, 0);
    g_alterStatus = -1;
    if (art.nachOeffnen) art.nachOeffnen(f);
    if (g_offenHook) g_offenHook(f);

    const int ende = schleife(art, f);
    if (ende == PARAMFENSTER_OK) {
        if (art.beiOK) art.beiOK(f);
    } else {
        if (art.abbrechen) art.abbrechen(f);
        else abbrechen(art, f);
        if (art.beiAbbrechen) art.beiAbbrechen(f);
    }
    schliessen(art, f, true);
    return ende;
}

const ParamFensterArt& sKanalFunktionArt()
{
    // Built once and kept, because the device flags this window depends on are read inside its
    // hooks at each opening.
    static const ParamFensterArt art = kanalFunktionArt();
    return art;
}

void vShowKanalFunktion() { iParamFensterZeigen(sKanalFunktionArt()); }
