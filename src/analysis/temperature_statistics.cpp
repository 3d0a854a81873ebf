// The temperature statistics and operating hours windows: one flow, two kinds.
#include "analysis/temperature_statistics.h"

#include <string>
#include <vector>

#include "analysis/analysis_messages.h"
#include "analysis/analysis_services.h"
#include "catalogue/form_descriptors.h"
#include "catalogue/limits.h"
#include "catalogue/value_store.h"
#include "catalogue/window_frames.h"
#include "catalogue/window_selection.h"
#include "comm/error_routine.h"
#include "comm/transfers.h"
#include "core/device_state.h"
#include "core/shared_texts.h"
#include "mainwin/service_password.h"
#include "parwin/form_builder.h"
#include "ui/language.h"
#include "ui/message_box.h"
#include "ui/ui.h"

// The function-local static is created on the first call, and later calls return that same object
// by reference. A hook stored in it, such as menuAuffrischen, is therefore still there when a
// counter window closes.
AnalyseDienste& sAnalyseDienste() {
    static AnalyseDienste d;
    return d;
}

namespace {

constexpr int kStatistikGruppe = 215;  // transfer group code 0xD7
constexpr int kResetParam = 1501;
constexpr int kMenuServiceEntfernen = 4;

// Access levels.
enum : int {
    // The result of iPasswortEingabe goes straight into zugang, so these numbers must match its
    // return values; 0 is kept for a refused entry, which ends the window.
    ZUGANG_SERVICE = 1,  // the first stored password: Reset offered
    ZUGANG_ANSICHT = 2,  // no password asked, or the second: view only
};

// Holds what differs between the two windows; the rest of the flow in vZaehlerFenster is shared.
struct ZaehlerArt {
    const char* key;
    // Size of the descriptor array. It must cover the count iInitPanelCtrlAttribute returns,
    // because the search for parameter 1501 indexes the array up to that count.
    int deskriptoren;
    int hilfe;
    bool lesenVorAuswahl;     // the group is read before the descriptors are collected
    const char* fehlerText;   // internal error (German only)
    bool betriebsStunden;
};

constexpr ZaehlerArt kTempStatistik = {"W", 10, 71060, false, "Fenster 'Temperatur-Messung Statistik' nicht gefunden!",
                                       false};
constexpr ZaehlerArt kBetriebsStunden = {"l", 2, 71070, true, "Fenster 'Betriebsstunden' nicht gefunden!", true};

// These three handles are non-zero only while the event loop runs; the closing step sets them back
// to 0.
int g_panel = 0;
int g_reset = 0;
int g_schliessen = 0;

// Used for the first read and again after a reset. The enable flag is raised before the transfer
// and stays up until the window's closing step lowers it.
void vGruppeLesen() {
    vSetEnableTempStatKom(1);
    cWerteLesen(kStatistikGruppe, 1, 0, MasterParamTypes(), MasterParamList());
}

// The operating hours window has two wordings: with the temperature sensor flag at 1 the question
// also warns that the temperature statistics are lost, otherwise it names the counter alone.
std::string sResetFrage(const ZaehlerArt& art) {
    if (!art.betriebsStunden)
        return sSprachText("Achtung: Alle Werte werden unwiderruflich gelöscht! Wollen Sie weiterfahren?",
                           "Attention: All values will be deleted irrevocable! Would you like to continue?",
                           "Attention: Toutes les valeurs seront effacé irrévocablement! Voulez vous continuez?");
    if (cGetTempSensorFlag() == 1)
        return sSprachText("Achtung: Der Betriebsstunden-Zähler und alle Werte\nder Temperaturstatistik werden "
                           "unwiderruflich gelöscht!\nWollen Sie weiterfahren?",
                           "Attention: The operating hours counter and all values\nfrom the temperature statistics "
                           "will be deleted irrevocable!\nWould you like to continue?",
                           "Attention: Le compteur d'heures de service et toutes les valeurs\nde statistique "
                           "température seront effacé irrévocablement!\n Voulez vous continuez?");
    return sSprachText("Achtung: Der Betriebsstunden-Zähler wird unwiderruflich gelöscht! Wollen Sie weiterfahren?",
                       "Attention: The operating hours counter will be deleted irrevocable! Would you like to continue?",
                       "Attention: Le compteur d'heures de service serai effacé irrévocablement! Voulez vous continuez?");
}

// The form's OK button serves as Reset and its cancel button as the way out, labelled OK in
// service access and Close in view access. The dimming is set once here, so bResetSenden tests the
// connection again.
void vTastenSetzen(const sPnlArray& p, int zugang) {
    if (zugang == ZUGANG_SERVICE) {
        uiSetVisible(p.iPanel, p.iOkBtn, true);
        uiSetCaption(p.iPanel, p.iOkBtn, "__Reset");
        uiSetDimmed(p.iPanel, p.iOkBtn, cGetKomFlag() != 1);
        uiSetCaption(p.iPanel, p.iAbbrechenBtn, "__OK");
        uiSetActiveControl(p.iPanel, p.iAbbrechenBtn);
    } else {
        uiSetVisible(p.iPanel, p.iOkBtn, false);
        uiSetCaption(p.iPanel, p.iAbbrechenBtn, sSprachText("__Schliessen", "__Close", "__Fermer"));
    }
}

// Sends the guard value to 1501; true when the reset went out (the counters
// are read again then).
bool bResetSenden(const sParArray& d) {
    // Reset is offered only on-line and checked again when pressed: a reset
    // that is not sent must not look done.
    if (cGetKomFlag() != 1) return false;
    // The guard value goes into the value store first, because the pointer fetched next from
    // pvGetParamInfo is what gets sent. typ is a copy since that call takes an address and d is
    // const.
    cSetParamValue(kResetParam, 0, nullptr, 0, dGetStatistikResetWert());
    int typ = d.iParamTyp;
    void* wert = pvGetParamInfo(&typ, kResetParam, 0);
    if (!wert) return false;
    const signed char r =
        cSendSingleValue(kResetParam, -1, d.iParamTyp, wert, d.iGruppeMC, d.iPosMC, 0, d.dFaktor);
    if (r == -1) return false;  // went off-line meanwhile: nothing was sent
    // Any result other than 0 and -1 counts as a failed transfer and goes through vKomAbbruch; the
    // false return keeps the caller from reading the counters again.
    if (r != 0) {
        vKomAbbruch();
        return false;
    }
    return true;
}

// Runs until the close flag is set, uiWaitEvent returns 0, the panel gets a close event or the
// closing button is pressed. It frees nothing; the caller does that after the return.
void vSchleife(const ZaehlerArt& art, ParArray& array, int n, const sPnlArray& p, int reset) {
    for (;;) {
        UiEvent ev;
        if (uiGetCloseFlag() || uiWaitEvent(&ev) == 0) return;
        if (ev.panel != p.iPanel) continue;
        if (ev.kind == UI_EVENT_CLOSE) return;
        if (ev.kind != UI_EVENT_COMMIT) continue;
        if (ev.control == p.iAbbrechenBtn) return;
        // A commit from a hidden or dimmed Reset is dropped, so view access never reaches the
        // question.
        if (ev.control != p.iOkBtn || !uiGetVisible(p.iPanel, p.iOkBtn) || uiGetDimmed(p.iPanel, p.iOkBtn)) continue;
        const int antwort = iShowMeldung(MELDUNG_JA_NEIN | static_cast<int>(MELDUNG_FOCUS_2), MELDUNG_FRAGE, 0, "", sResetFrage(art), -1);
        if (antwort != MELDUNG_ERGEBNIS_JA) continue;
        // reset is -1 when no descriptor has parameter 1501, so the sign test must come before the
        // cast to an unsigned index.
        if (reset >= 0 && bResetSenden(array[static_cast<std::size_t>(reset)])) {
            vGruppeLesen();
            vWritePanel(array, n, "p", 0, 0, 0);
        }
        uiSetActiveControl(p.iPanel, p.iAbbrechenBtn);
    }
}

void vZaehlerFenster(const ZaehlerArt& art) {
    ParArray array = psNewParArray(art.deskriptoren);
    PnlArray panel = psNewPnlArray(1);
    // Shared exit for every path after the arrays are allocated. gebaut tells whether a panel
    // exists to destroy, and that has to happen before the arrays describing it are released.
    auto ende = [&](bool gebaut, int n) {
        if (gebaut) vDestroyPanel(array, n, panel[0]);
        g_panel = g_reset = g_schliessen = 0;
        vSetParamFensterFlag(0);
        vSetEnableTempStatKom(0);
        vSetGeneralCloseFlag(0);
        psDelParArray(array);
        psDelPnlArray(panel);
        if (art.betriebsStunden) {
            vSetTempMessStatMenuFlag(0);
            if (sAnalyseDienste().menuAuffrischen) sAnalyseDienste().menuAuffrischen(kMenuServiceEntfernen);
        }
    };
    if (array.empty() || panel.empty()) {
        iShowMeldung(MELDUNG_OK_ONLY, MELDUNG_FEHLER, 0, pcSprachText(TXT_SPEICHERFEHLER_TITEL),
                     pcSprachText(TXT_SPEICHERFEHLER), -1);
        return;
    }
    int zugang = ZUGANG_ANSICHT;
    // The password is asked only while this flag is 1; otherwise the window opens for viewing.
    // Closing the operating hours window clears the flag, even after a refused password.
    if (cGetTempMessStatMenuFlag() == 1) {
        zugang = iPasswortEingabe(PASSWORT_SERVICE, PASSWORT_WERK, 0, iGetSprache());
        if (zugang == 0) return ende(false, 0);
    }
    const std::string ziffer = vGetOKByte();
    vSetParamFensterFlag(1);
    int n = 0;
    {
        UiWaitCursorOn warten;
        if (art.lesenVorAuswahl) vGruppeLesen();
        n = iInitPanelCtrlAttribute(art.key, ziffer, "e", array, 0, 0);
        std::vector<int> nummern, typen;
        cSelectPanelCtrlAttribute(art.key, array, 0, n, nummern, typen, 0);
        if (cSelectPanelAttribute(art.key, panel[0], 0) != 0) {
            // warten is still in scope here, so the wait cursor is switched off by hand before the
            // message waits for the user.
            uiSetWaitCursor(false);
            iShowMeldung(MELDUNG_OK_ONLY, 0, 0, " Interner Fehler!", art.fehlerText, -1);
            return ende(false, 0);
        }
        // Exactly one of the two reads runs: operating hours before the descriptors are collected,
        // temperature statistics after the panel has been found.
        if (!art.lesenVorAuswahl) vGruppeLesen();
    }
    int reset = -1;
    for (int i = 0; i < n; ++i)
        if (array[static_cast<std::size_t>(i)].iParamNr == kResetParam) reset = i;
    // A failed creation ends with gebaut false, so vDestroyPanel is not called for a panel that
    // was never built.
    if (iCreatePanel(array, n, panel[0], art.hilfe) != FORM_OK) return ende(false, 0);
    const sPnlArray& p = panel[0];
    vTastenSetzen(p, zugang);
    vWritePanel(array, n, "p", 1, 0, 0);
    // The handles must be set before vSchleife, which returns only when the window is to close.
    g_panel = p.iPanel;
    g_reset = p.iOkBtn;
    g_schliessen = p.iAbbrechenBtn;
    vSchleife(art, array, n, p, reset);
    ende(true, n);
}

}  // namespace

void vInitTempMessungStat() { vZaehlerFenster(kTempStatistik); }
void vInitBetriebsStunden() { vZaehlerFenster(kBetriebsStunden); }

int iGetZaehlerPanel() { return g_panel; }
int iGetZaehlerResetTaste() { return g_reset; }
int iGetZaehlerSchliessTaste() { return g_schliessen; }
