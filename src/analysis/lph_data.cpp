// The LPH data window.
#include "analysis/lph_data.h"

#include <string>
#include <vector>

#include "analysis/analysis_messages.h"
#include "catalogue/form_descriptors.h"
#include "catalogue/value_store.h"
#include "catalogue/window_frames.h"
#include "catalogue/window_selection.h"
#include "core/device_state.h"
#include "parwin/form_builder.h"
#include "ui/help.h"
#include "ui/message_box.h"

namespace {

// Sets the capacity of the descriptor array; how many of these slots are in use is kept in
// LPHFenster::n.
constexpr int kLPHDeskriptoren = 8;
constexpr int kHilfeFenster = 71020;
constexpr int kHilfeTaste = 26040;

// The array, the panel and n belong together and may be used only while offen is true; after a
// failed open n can still hold a count although the arrays are gone.
struct LPHFenster {
    bool offen = false;
    ParArray array;
    PnlArray panel;
    int n = 0;
    std::vector<int> nummern;  // filled by the catalogue beside the descriptors
    std::vector<int> typen;
};

LPHFenster& fenster() {
    static LPHFenster f;
    return f;
}

// A second call while the window is open only brings it to the front. The failure paths release
// both arrays and leave offen false, so a later call starts from the beginning.
void vOeffnen() {
    LPHFenster& f = fenster();
    if (f.offen) {
        uiSetActivePanel(f.panel[0].iPanel);
        return;
    }
    f.array = psNewParArray(kLPHDeskriptoren);
    f.panel = psNewPnlArray(1);
    const std::string ziffer = vGetOKByte();
    f.n = iInitPanelCtrlAttribute("u", ziffer, "v", f.array, 0, 0);
    cSelectPanelCtrlAttribute("u", f.array, 0, f.n, f.nummern, f.typen, 0);
    if (cSelectPanelAttribute("u", f.panel[0], 0) != 0) {
        iShowMeldung(MELDUNG_OK_ONLY, 0, 0, " Interner Fehler!", "Fenster 'Analyse_Daten' nicht gefunden!", -1);
        psDelParArray(f.array);
        psDelPnlArray(f.panel);
        return;
    }
    f.panel[0].iNichtModal = 1;
    SetParentPanel(0);
    const int r = iCreatePanel(f.array, f.n, f.panel[0], kHilfeFenster);
    // Set before r is examined, so success and failure leave the same parent setting behind.
    SetParentPanel(-1);
    if (r != FORM_OK) {
        psDelParArray(f.array);
        psDelPnlArray(f.panel);
        return;
    }
    f.offen = true;
    const sPnlArray& p = f.panel[0];
    uiSetCallback(p.iPanel, p.iOkBtn, iCloseLPHDaten);
    uiSetCallback(p.iPanel, p.iHilfeBtn, [](const UiEvent& ev) {
        if (ev.kind == UI_EVENT_COMMIT) iShowHelp(ev.panel, ev.control, 1, &kHilfeTaste, 0, 0);
        return 1;
    });
    // The close box closes the window like OK.
    uiSetPanelCallback(p.iPanel, [](const UiEvent& ev) {
        if (ev.kind == UI_EVENT_CLOSE) vInitLPHDaten(3);
        return 1;
    });
    uiSetActivePanel(p.iPanel);
    uiSetActiveControl(p.iPanel, p.iOkBtn);
}

void vSchliessen() {
    LPHFenster& f = fenster();
    if (!f.offen) return;
    // Cleared first, so a nested close returns at once and a refresh loop stops instead of using a
    // panel that is being destroyed.
    f.offen = false;
    // Needs the descriptors and their count, so it comes before the arrays are released.
    vDestroyPanel(f.array, f.n, f.panel[0]);
    psDelParArray(f.array);
    psDelPnlArray(f.panel);
    f.n = 0;
}

void vAuffrischen() {
    LPHFenster& f = fenster();
    // offen is tested again on each pass, so the loop ends if the window closes in the middle of a
    // refresh.
    for (int i = 0; i < f.n && f.offen; ++i) {
        const sParArray& d = f.array[static_cast<std::size_t>(i)];
        double wert = 0.0;
        int ganz = 0;
        std::string text;
        cGetParamValue(d.iParamNr, 0, &text, &ganz, &wert);
        // Type class 1 delivers its value in ganz, so it is converted here: a stored 7 is shown as
        // 7.0. Other classes keep what was delivered in wert.
        if (iGetParamTypeClass(d.iParamTyp) == 1) wert = ganz;
        if (d.iPanel > 0 && d.iCtrl > 0) uiSetDouble(d.iPanel, d.iCtrl, wert);
    }
}

}  // namespace

void vInitLPHDaten(int mode) {
    switch (mode) {
    case 1: vOeffnen(); break;
    case 3: vSchliessen(); break;
    case 5: vAuffrischen(); break;
    default: break;
    }
}

int iCloseLPHDaten(const UiEvent& ev) {
    if (ev.kind == UI_EVENT_COMMIT && fenster().offen) vInitLPHDaten(3);
    return 0;
}

int iGetLPHDatenPanel() { return fenster().offen ? fenster().panel[0].iPanel : 0; }
