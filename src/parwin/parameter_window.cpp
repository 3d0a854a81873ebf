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
#include "ui/message_box.h"
#include "ui/text1252.h"
#include "ui/ui.h"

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
unsigned char g_generalCloseAktiv = 0;
std::function<void(ParamFenster&)> g_offenHook;

const ParamFensterDienste& dienste() { return sParamFensterDienste(); }

void auffrischen(const ParamFensterArt& art)
{
    if (art.auffrischen && dienste().hauptfensterAuffrischen) dienste().hauptfensterAuffrischen(0);
}

bool enthaelt(const std::vector<int>& typen, int typ)
{
    for (int t : typen)
        if (t == typ) return true;
    return false;
}

void liveWerte()
{
    if (cGetAnalyseDatenFlag() && dienste().liveWerteNeu) dienste().liveWerteNeu();
}

void neuAuswaehlen(const ParamFensterArt& art, ParamFenster& f)
{
    cSelectPanelCtrlAttribute(art.key, f.array, 0, f.n, f.nummern, f.typen, g_fensterKanal);
    vWritePanel(f.array, f.n, "p", 0, 0, 0);
}

// Reads the control of descriptor i into the storage. False when the value is
// refused (and the old one is back in storage and control).
bool wertLesen(const ParamFensterArt& art, ParamFenster& f, int i)
{
    sParArray& d = f.array[static_cast<std::size_t>(i)];
    void* wert = d.apvWert[0];
    if (!wert) return true;
    if (enthaelt(art.intTypen, d.iParamTyp)) {
        int* ziel = static_cast<int*>(wert);
        const int alt = *ziel;
        int neu = alt;
        uiGetInt(d.iPanel, d.iCtrl, &neu);
        *ziel = neu;
        const ParamRegel& r = f.regeln[static_cast<std::size_t>(i)];
        if (r.ioListe && dienste().ioTest) {
            if (dienste().ioTest(r.ioListe, 1, r.ioParameter, neu) == 1) {
                *ziel = alt;
                uiSetInt(d.iPanel, d.iCtrl, alt);
            }
            if (dienste().ioAlleTesten) dienste().ioAlleTesten(r.ioListe, *ziel);
        }
        return true;
    }
    if (enthaelt(art.doubleTypen, d.iParamTyp)) {
        int ausserhalb = 0;
        *static_cast<double*>(wert) = dDoubleEinlesen(d.iPanel, d.iCtrl, &ausserhalb, d.dMinVal, d.dMaxVal,
                                                      d.iAnzeigeFaktorArt, d.dAnzeigeFaktor, -1);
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

// One edit: read, store, send at once, and what the rules set off.
void bearbeiten(const ParamFensterArt& art, ParamFenster& f, int i)
{
    if (art.bearbeiten && art.bearbeiten(f, i)) return;
    if (!wertLesen(art, f, i)) return;
    f.array[static_cast<std::size_t>(i)].cGeaendert = 1;
    signed char r = 0;
    for (int k = art.alleSenden ? 0 : i; k < (art.alleSenden ? f.n : i + 1) && r == 0; ++k) {
        const sParArray& d = f.array[static_cast<std::size_t>(k)];
        r = cSendSingleValue(d.iParamNr, -1, d.iParamTyp, d.apvWert[0], d.iGruppeMC, d.iPosMC,
                             static_cast<char>(d.iAnzeigeFaktorArt), d.dFaktor);
        if (r == -1) r = 0;
    }
    vSetSpeichernFlag(1);
    liveWerte();
    if (f.regeln[static_cast<std::size_t>(i)].neuAuswaehlen) neuAuswaehlen(art, f);
    auffrischen(art);
    if (r != 0) vKomAbbruch();
}

void ok(const ParamFensterArt& art)
{
    if (!cGetSpeichernFlag() && !art.okSpeichertImmer) return;
    if (cBefehlSenden(kBefehlSpeichern, 0) <= 0) vSetSpeichernFlag(0);
    else vKomAbbruch();
}

void abbrechen(const ParamFensterArt& art, ParamFenster& f)
{
    if (!cGetSpeichernFlag()) return;
    vLoadTempParameter(f.array, f.n, 0);
    signed char r = 0;
    if (!g_generalCloseAktiv) r = cBefehlSenden(kBefehlVerwerfen, 0);
    auffrischen(art);
    if (cGetAnalyseDatenFlag()) liveWerte();
    else vSetSpeichernFlag(0);
    if (r > 0) vKomAbbruch();
}

void statusAuswahl(const ParamFensterArt& art, ParamFenster& f)
{
    if (!art.nachStatus) return;
    g_aktStatus = cGetKomFlag() ? static_cast<signed char>(cGetStatusByte(1, g_fensterKanal) & 1) : 1;
    if (g_alterStatus != -1 && g_alterStatus == g_aktStatus) return;
    neuAuswaehlen(art, f);
    g_alterStatus = g_aktStatus;
}

// The loop: PARAMFENSTER_OK or PARAMFENSTER_ABBRUCH.
int schleife(const ParamFensterArt& art, ParamFenster& f)
{
    const sPnlArray& p = f.panel[0];
    for (;;) {
        statusAuswahl(art, f);
        if (art.durchgang) art.durchgang(f);
        if (cGetGeneralCloseFlag()) {
            g_generalCloseAktiv = 1;
            return PARAMFENSTER_ABBRUCH;
        }
        g_generalCloseAktiv = 0;
        UiEvent ev;
        if (!uiPollEvent(&ev, kPollMs)) continue;
        if (ev.panel == p.iPanel && ev.kind == UI_EVENT_CLOSE) return PARAMFENSTER_ABBRUCH;
        if (ev.kind != UI_EVENT_COMMIT) continue;
        if (ev.panel == p.iPanel && ev.control == p.iOkBtn) return PARAMFENSTER_OK;
        if (ev.panel == p.iPanel && ev.control == p.iAbbrechenBtn) return PARAMFENSTER_ABBRUCH;
        for (int i = 0; i < f.n; ++i) {
            const sParArray& d = f.array[static_cast<std::size_t>(i)];
            if (d.iPanel == ev.panel && d.iCtrl == ev.control && d.iCtrl != 0) {
                bearbeiten(art, f, i);
                break;
            }
        }
    }
}

void schliessen(ParamFenster& f, bool gebaut)
{
    if (gebaut) {
        vDestroyPanel(f.array, f.n, f.panel[0]);
        iSetPanelValue(-1, -1);
    }
    vSetParamFensterFlag(0);
    vSetGeneralCloseFlag(0);
    psDelParArray(f.array);
    psDelPnlArray(f.panel);
}

ParamFensterArt kanalFunktionArt()
{
    ParamFensterArt a;
    a.key = "A";
    a.kapazitaet = 5;
    a.hilfe = 70610;
    a.name = "Kanal Freigabe";
    // The channel's enable input is tested against the digital inputs (as 402 for both).
    a.regeln[kParFreigabe] = ParamRegel{kListeDigEin, kParFreigabeEingang, true};
    a.regeln[kParFreigabeEingang] = ParamRegel{kListeDigEin, kParFreigabeEingang, false};
    a.regeln[kParBedienungsmodus].neuAuswaehlen = true;
    a.regeln[kParMagnetHandling].neuAuswaehlen = true;
    a.vorAufbau = [](ParamFenster&) {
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
    f.n = iInitPanelCtrlAttribute(art.key, ziffer, art.filter, f.array, 0, g_fensterKanal);
    cSelectPanelCtrlAttribute(art.key, f.array, 0, f.n, f.nummern, f.typen, g_fensterKanal);
    if (cSelectPanelAttribute(art.key, f.panel[0], 0) != 0) {
        iShowMeldung(0, 5, 1, " Interner Fehler!", "Fenster '" + art.name + "' nicht gefunden!", -1);
        schliessen(f, false);
        return PARAMFENSTER_NICHT_GEFUNDEN;
    }
    f.regeln.assign(static_cast<std::size_t>(f.n), ParamRegel{});
    for (int i = 0; i < f.n; ++i) {
        const auto r = art.regeln.find(f.array[static_cast<std::size_t>(i)].iParamNr);
        if (r != art.regeln.end()) f.regeln[static_cast<std::size_t>(i)] = r->second;
    }
    if (art.vorAufbau) art.vorAufbau(f);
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
        schliessen(f, false);
        iSetPanelValue(-1, -1);
        return PARAMFENSTER_ABBRUCH;
    }
    if (dienste().panelPosition) dienste().panelPosition(f.panel[0].iPanel);
    if (art.nachAufbau) art.nachAufbau(f);
    vWritePanel(f.array, f.n, "p", art.neuFuellen, 0, art.ioModus);
    vSaveTempParameter(f.array, f.n, 0);
    g_alterStatus = -1;
    if (g_offenHook) g_offenHook(f);

    const int ende = schleife(art, f);
    if (ende == PARAMFENSTER_OK) {
        ok(art);
        if (art.beiOK) art.beiOK(f);
    } else {
        abbrechen(art, f);
        if (art.beiAbbrechen) art.beiAbbrechen(f);
    }
    schliessen(f, true);
    return ende;
}

const ParamFensterArt& sKanalFunktionArt()
{
    static const ParamFensterArt art = kanalFunktionArt();
    return art;
}

void vShowKanalFunktion() { iParamFensterZeigen(sKanalFunktionArt()); }
