/*
 * Describes the HART window as a set of callbacks that the common parameter-window loop runs. They
 * share one static state: vorAufbau clears it, nachOeffnen fills it with the values at opening,
 * and nachSenden marks it as changed. Cancel writes the copy back only when that mark is set. An
 * out-of-range integer sets a second mark, which makes the next OK keep the window open.
 */
#include "fieldbus/hart_window.h"

#include <string>
#include <vector>

#include "catalogue/selection.h"
#include "comm/error_routine.h"
#include "comm/transfers.h"
#include "catalogue/value_store.h"
#include "core/device_state.h"
#include "core/format.h"
#include "parwin/form_builder.h"

namespace {

// The window's own copy for Cancel (the HART values are no part of the
// temporary store) and its marks.
struct Wert {
    int nr = 0;
    bool istText = false;
    std::string text;
    int ganz = 0;
    double gleit = 0.0;
};
struct HartZustand {
    std::vector<Wert> kopie;
    bool geaendert = false;
    bool okIgnorieren = false;  // the next OK only follows an out-of-range entry
};
// The state outlives the window, so a second opening would append to the old copy if vorAufbau did
// not clear it first.
HartZustand& zustand() {
    static HartZustand z;
    return z;
}

bool istGanzzahl(int typ) { return typ == 2 || typ == 15; }

constexpr int kHartIndexParam = 33001;
constexpr int kHartUebernehmenParam = 33010;  // the module takes over its HART settings
constexpr int kHartBreite = 300;
constexpr int kHartHilfe = 71200;

ParamFensterArt hartArt() {
    ParamFensterArt a;
    a.key = 'i';
    a.version = 'q';
    a.kapazitaet = 13;
    a.hilfe = kHartHilfe;
    a.name = "HART Parameter";
    a.nachStatus = false;
    a.liveImmer = false;
    a.editHauptfenster = false;
    a.abbruchHauptfenster = false;
    a.vorAufbau = [](ParamFenster&) {
        zustand() = {};
        // The module shows the index the window starts with.
        const signed char r = cSendAutoSingleValue(kHartIndexParam, -1, nullptr);
        // A result of -1 is accepted like 0 here; any other value goes to the error routine.
        if (r != 0 && r != -1) vKomAbbruch();
        iSetPanelValue(PANEL_VALUE_CTRL_WIDTH, kHartBreite);
    };
    a.nachOeffnen = [](ParamFenster& f) {
        for (int i = 0; i < f.n; ++i) {
            Wert w;
            w.nr = f.array[static_cast<std::size_t>(i)].iParamNr;
            w.istText = f.array[static_cast<std::size_t>(i)].iParamTyp == 0;
            cGetParamValue(w.nr, 0, &w.text, &w.ganz, &w.gleit);
            zustand().kopie.push_back(std::move(w));
        }
    };
    a.bearbeiten = [](ParamFenster& f, int i) {
        // An integer is read within the descriptor's range; the common read
        // then takes the corrected value from the control.
        const sParArray& d = f.array[static_cast<std::size_t>(i)];
        if (!istGanzzahl(d.iParamTyp)) return false;
        int ausserhalb = 0;
        iIntEinlesen(d.iPanel, d.iCtrl, &ausserhalb, static_cast<int>(d.dMinVal), static_cast<int>(d.dMaxVal), 1, 0,
                     0);
        if (ausserhalb) {
            zustand().okIgnorieren = true;
            uiSetActiveControl(d.iPanel, d.iCtrl);
        }
        return false;
    };
    a.vorSpeichern = [](ParamFenster&) {
        if (!zustand().okIgnorieren) return OK_WEITER;
        // The mark is used up by one OK: the first stays in the window, a second one goes on.
        zustand().okIgnorieren = false;
        return OK_BLEIBEN;
    };
    a.beiAbbrechen = [](ParamFenster&) {
        if (!zustand().geaendert) return;
        // Type 0 goes back as text; the other types pass a null text and their numbers.
        for (const Wert& w : zustand().kopie) 
            cSetParamValue(w.nr, 0, w.istText ? w.text.c_str() : nullptr, w.ganz, w.gleit);
    };
    a.nachSenden = [](ParamFenster& f, int i, signed char r) -> signed char {
        // Set before the result is looked at, so Cancel also restores the values after a failed
        // send.
        zustand().geaendert = true;
        if (r != 0 || cGetQVLV2Flag() == 0) return r;
        const sParArray& d = f.array[static_cast<std::size_t>(i)];
        if (d.iParamNr == kHartIndexParam) {
            // A new index is only noted on the PC side, without the take-over that follows the
            // other parameters. The descriptor's first pointer must point at an int here.
            cSetHARTIndex(*static_cast<const int*>(d.apvWert[0]));
            return r;
        }
        const signed char s = cSendAutoSingleValue(kHartUebernehmenParam, -1, nullptr);
        // The caller sees -1 as done, so a take-over with that result is no error.
        return s == -1 ? 0 : s;
    };
    return a;
}

}  // namespace

const ParamFensterArt& sHARTParameterArt() {
    static const ParamFensterArt art = hartArt();
    return art;
}

void vInitHARTParameter() { iParamFensterZeigen(sHARTParameterArt()); }
