/*
 * Edits the J1939 NAME of a channel as nine separate integers, although the catalogue stores it as
 * two double words. The window's own field array is the working copy: it is split from the store
 * when the window is built or the channel changes, and joined again after each field entry, which
 * is then sent at once. The descriptor list is rebuilt to fit, with three catalogue parameters
 * first and the NAME fields behind them. Callbacks rely on these positions, and the idle callback
 * follows the bus state to dim OK and the node address.
 */
#include "fieldbus/j1939_window.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "catalogue/bus_config.h"
#include "catalogue/selection.h"
#include "catalogue/value_store.h"
#include "comm/error_routine.h"
#include "comm/transfers.h"
#include "core/device_state.h"
#include "core/format.h"
#include "fieldbus/fieldbus_config.h"
#include "parwin/form_builder.h"
#include "ui/language.h"

namespace {

constexpr int kIndexParam = 32001;
constexpr int kLowParam = 32002;
constexpr int kHighParam = 32003;
constexpr int kQuelleParam = 32004;
constexpr int kAdresseParam = 32005;
constexpr int kUebernehmenParam = 32006;  // the module takes over the channel's J1939 settings
constexpr int kFeldErster = 3;             // descriptor of the first NAME field
constexpr int kHilfe = 71200;
constexpr int kFeldTyp = 2;                // the fields are integers of the window

struct J1939Zustand {
    // The NAME descriptors hold pointers to these elements, so the array must stay in place while
    // the window lives; the static state ensures that.
    std::array<int, kJ1939Felder> felder{};
    int waitParam = -1;  // last shown state (-1 none yet)
};
J1939Zustand& zustand() {
    static J1939Zustand z;
    return z;
}

// The double words are kept as doubles, which hold every unsigned 32-bit value exactly, where an
// int would overflow above 2147483647.
double dword(int nr) {
    double d = 0.0;
    int i = 0;
    cGetParamValue(nr, 0, nullptr, &i, &d);
    return d;
}

// Splits the current channel's NAME into the window's fields.
void felderLesen() {
    std::array<double, 2> dw{dword(kLowParam), dword(kHighParam)};
    // Mode 0 splits the two double words into the fields; bearbeiten uses mode 1 for the way back.
    vChangeJ1939DWord(0, zustand().felder.data(), dw.data());
}

void felderZeigen(const ParamFenster& f) {
    for (int k = 0; k < kJ1939Felder; ++k) {
        const sParArray& d = f.array[static_cast<std::size_t>(kFeldErster + k)];
        if (d.iCtrl) uiSetInt(d.iPanel, d.iCtrl, zustand().felder[static_cast<std::size_t>(k)]);
    }
}

// Keeps the catalogue's index, node address and command-value source in
// positions 0 to 2 and adds the nine NAME fields after them.
void positionenBauen(ParamFenster& f) {
    std::vector<sParArray> katalog;
    // This order fixes the positions: index 0, node address 1, source 2. The copies are taken
    // first because the array is overwritten further down.
    for (int nr : {kIndexParam, kAdresseParam, kQuelleParam}) {
        const int i = f.iDeskriptor(nr);
        if (i >= 0) katalog.push_back(f.array[static_cast<std::size_t>(i)]);
    }
    if (katalog.size() != 3) return;  // the catalogue's window is not as expected: shown as it is
    // The window's fields have no unit beside them (the catalogue's "unit"
    // of the node address is its own value).
    for (sParArray& d : katalog) d.acEinheit.clear();
    std::vector<sParArray> neu = katalog;
    const bool v2 = cGetQVLV2Flag() == 1;
    for (int k = 0; k < kJ1939Felder; ++k) {
        // Each field starts as a copy of the entry before it, so whatever is not set below is
        // inherited from the source parameter's descriptor.
        sParArray d = neu.back();
        // Fields 0 to 6 carry the low double word's number, fields 7 and 8 the high one's. Field
        // 7, at position 10, is therefore sent as 32003.
        const bool hoch = k >= 7;
        d.iParamNr = hoch ? kHighParam : kLowParam;
        d.iParamTyp = kFeldTyp;
        d.apvWert = {};
        // The control's value lives in the window's state, not in the catalogue, so a change
        // reaches the store only through bearbeiten.
        d.apvWert[0] = &zustand().felder[static_cast<std::size_t>(k)];
        d.dMinVal = 0;
        d.dMaxVal = kJ1939FeldMax[static_cast<std::size_t>(k)];
        d.iKomma = 0;
        d.dSchritt = 1.0;
        d.iAnzAuswahl = -1;
        d.acName = kJ1939FeldNamen[static_cast<std::size_t>(k)];
        d.acEinheit.clear();
        d.iPosMC = v2 ? (hoch ? 3 : 2) : (hoch ? 34 : 33);
        d.iCtrlStyle = neu[1].iCtrlStyle;  // numeric, as the node address
        d.iDimmed = 0;
        d.iVisible = 1;
        neu.push_back(d);
    }
    // Three plus nine entries need 12 places, the window's capacity; a shorter array cuts the list
    // instead of being overrun.
    const int n = std::min(static_cast<int>(neu.size()), static_cast<int>(f.array.size()));
    for (int i = 0; i < n; ++i) f.array[static_cast<std::size_t>(i)] = neu[static_cast<std::size_t>(i)];
    f.n = n;
    for (int i = 0; i < n; ++i) {
        // The copies still carry the control positions of their origin and are renumbered to their
        // place in the new list.
        f.array[static_cast<std::size_t>(i)].iCtrlIndex = i;
        f.array[static_cast<std::size_t>(i)].iPnlIndex = 0;
    }
    // Both lists must match the array entry for entry, so they are rebuilt with it.
    f.nummern.clear();
    f.typen.clear();
    for (int i = 0; i < n; ++i) {
        f.nummern.push_back(f.array[static_cast<std::size_t>(i)].iParamNr);
        f.typen.push_back(f.array[static_cast<std::size_t>(i)].iParamTyp);
    }
}

// OK and the node address are usable in Wait_Param only.
void waitParamZeigen(ParamFenster& f) {
    const int wp = bJ1939WaitParam() ? 1 : 0;
    // The idle callback comes here again and again; only a change of state touches the controls.
    // The start value -1 equals neither 0 nor 1, so the first call does set them.
    if (wp == zustand().waitParam) return;
    zustand().waitParam = wp;
    const sPnlArray& p = f.panel[0];
    uiSetDimmed(p.iPanel, p.iOkBtn, wp == 0);
    const int adresse = f.iDeskriptor(kAdresseParam);
    if (adresse >= 0) {
        const sParArray& d = f.array[static_cast<std::size_t>(adresse)];
        uiSetDimmed(d.iPanel, d.iCtrl, wp == 0);
    }
    if (f.hinweis)
        uiSetText(p.iPanel, f.hinweis,
                  wp ? std::string()
                     : sSprachText("Kann nur im Bus-Status 'Wait_Param' veränderbar werden!",
                                   "Can only be changed in the bus state 'Wait_Param'!",
                                   "Peut être modifiées seulement en bus mode 'Wait_Param'!"));
}

// Sends one parameter; in the second generation a NAME, address or source
// change is followed by the take-over. Returns the send's result (0 done).
signed char senden(int nr) {
    signed char r = cSendAutoSingleValue(nr, -1, nullptr);
    // With -1 the take-over is left out as well, and the caller sees success.
    if (r == -1) return 0;
    if (r == 0 && cGetQVLV2Flag() == 1 && nr != kIndexParam) {
        r = cSendAutoSingleValue(kUebernehmenParam, -1, nullptr);
        if (r == -1) r = 0;
    }
    return r;
}

ParamFensterArt j1939Art() {
    ParamFensterArt a;
    a.key = '8';
    a.version = 'k';
    a.kapazitaet = 12;
    a.hilfe = kHilfe;
    a.name = "J1939 Parameter";
    a.nachStatus = false;
    a.liveImmer = false;
    a.editHauptfenster = false;
    a.abbruchHauptfenster = false;
    // The texts are chosen when this callback runs, not when the static description is built, so
    // they follow the language set at that time.
    a.rahmen = [](sPnlArray& p) {
        p.acTitel = sSprachText(" J1939 Parameter", " J1939 parameters", " J1939 parmètres");
        p.iAnzTabs = 0;
        // These counts must agree with the list from positionenBauen: 3 options and 9 NAME fields
        // make 12 controls.
        p.aiAnzCtrl[0] = 3 + kJ1939Felder;
        p.aiAnzGruppen[0] = 2;
        p.aiGruppeAnzCtrl[0][0] = 3;
        p.aiGruppeAnzCtrl[0][1] = kJ1939Felder;
        p.aiGruppeSpalten[0][0] = 1;
        p.aiGruppeSpalten[0][1] = 1;
        p.acGruppeName[0][0] = sSprachText("Optionen", "Options", "Options");
        p.acGruppeName[0][1] = sSprachText("Gerätename", "Device name", "Nom d'appareil");
        p.acOkText = "__OK";
        p.acAbbrechenText = sSprachText("__Abbrechen", "__Cancel", "__Annuler");
        p.acHilfeText = sSprachText("__Hilfe", "__Help", "A__ide");
        return true;
    };
    a.erweitern = [](ParamFenster& f) {
        // The state survives the last window, and without this reset a new panel in the same bus
        // state would not be dimmed.
        zustand().waitParam = -1;
        // The fields are filled before the descriptors that point at them enter the list.
        felderLesen();
        positionenBauen(f);
    };
    a.nachAufbau = [](ParamFenster& f) {
        f.hinweis = iCreateNoEditTextCtrl(f.panel[0], "");
        const sParArray& d = f.array[0];
        if (d.iParamNr == kIndexParam) vKanalRingFuellen(d.iPanel, d.iCtrl);
    };
    a.nachOeffnen = [](ParamFenster& f) {
        felderZeigen(f);
        waitParamZeigen(f);
    };
    a.leerlauf = [](ParamFenster& f) {
        waitParamZeigen(f);
        return 0;
    };
    a.bearbeiten = [](ParamFenster& f, int i) {
        // The three catalogue parameters are left to the common read.
        if (i < kFeldErster) return false;
        const sParArray& d = f.array[static_cast<std::size_t>(i)];
        int ausserhalb = 0;
        const int v = iIntEinlesen(d.iPanel, d.iCtrl, &ausserhalb, 0, static_cast<int>(d.dMaxVal), 1, 0, 0);
        // Position 5, for example, is field 2.
        zustand().felder[static_cast<std::size_t>(i - kFeldErster)] = v;
        std::array<double, 2> dw{};
        // Joining needs all nine fields and yields both double words. Both are stored, but only
        // the one that carries this field's number is sent.
        vChangeJ1939DWord(1, zustand().felder.data(), dw.data());
        cSetParamValue(kLowParam, 0, nullptr, 0, dw[0]);
        cSetParamValue(kHighParam, 0, nullptr, 0, dw[1]);
        const signed char r = senden(d.iParamNr);
        vSetSpeichernFlag(1);
        if (r != 0) vKomAbbruch();
        return true;
    };
    a.nachSenden = [](ParamFenster& f, int i, signed char r) -> signed char {
        const sParArray& d = f.array[static_cast<std::size_t>(i)];
        if (d.iParamNr != kIndexParam) {
            // Node address and source arrive here after the common send and need the same
            // take-over that senden adds for the NAME fields.
            if (r == 0 && cGetQVLV2Flag() == 1) {
                const signed char s = cSendAutoSingleValue(kUebernehmenParam, -1, nullptr);
                return s == -1 ? 0 : s;
            }
            return r;
        }
        // Another channel: its NAME, address and source.
        int kanal = 0;
        cGetParamValue(kIndexParam, 0, nullptr, &kanal, nullptr);
        // The index must be set before the pointers are fetched below, or they would still lead to
        // the previous channel's values.
        cSetJ1939Index(kanal);
        // Node address and source live at the slot of the J1939 index: the
        // catalogue's descriptors point at the chosen channel's values from
        // now on (the NAME fields are the window's own).
        for (int k = 0; k < std::min(kFeldErster, f.n); ++k) {
            sParArray& e = f.array[static_cast<std::size_t>(k)];
            int typ = -1;
            // Without a pointer from the catalogue the descriptor keeps its old one.
            if (void* p = pvGetParamInfo(&typ, e.iParamNr, 0)) e.apvWert[0] = p;
        }
        felderLesen();
        // This writes only the first three positions; the NAME fields, just split again for the
        // new channel, are shown by felderZeigen.
        vWritePanel(f.array, kFeldErster, "k", 0, 0, 0);
        felderZeigen(f);
        return r;
    };
    return a;
}

}  // namespace

bool bJ1939WaitParam() {
    // Without a connection there is no bus state to wait for, so the settings stay editable.
    if (!cGetKomFlag()) return true;
    // A status of 0x03 gives 0 and is Wait_Param; 0x04 or 0x08 leaves a bit standing and is not.
    return (cGetStatusByte(2, iGetKanalNr()) & 0x0C) == 0;
}

const ParamFensterArt& sJ1939ParameterArt() {
    static const ParamFensterArt art = j1939Art();
    return art;
}

void vInitJ1939Parameter() {
    const int kanal = iGetKanalNr();
    // The index is set on the PC side, stored and sent before the window opens, because building
    // the window already reads the NAME of the chosen channel.
    cSetJ1939Index(kanal);
    cSetParamValue(kIndexParam, 0, nullptr, kanal, 0.0);
    const signed char r = cSendAutoSingleValue(kIndexParam, -1, nullptr);
    if (r != 0 && r != -1) vKomAbbruch();
    iParamFensterZeigen(sJ1939ParameterArt());
}
