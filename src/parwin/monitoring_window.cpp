// The monitoring window: target, trailing and solenoid-off windows and two
// switching thresholds, the thresholds in a compact layout.
#include "parwin/signal_chain_windows.h"

#include "catalogue/limits.h"
#include "comm/transfers.h"
#include "core/device_state.h"
#include "catalogue/state_params.h"
#include "catalogue/value_store.h"
#include "parwin/form_builder.h"
#include "parwin/tab_pages.h"
#include "ui/ui.h"

#include <array>

namespace {

enum : int {
    kParZielTyp = 1401,
    kParSchleppTyp = 1404,
    kParMagAusTyp = 1407,
    kParSchwelle1Typ = 1410,
    kParSchwelle1Wahl = 1411,
    kParSchwelle1 = 1413,
    kParSchwelle2Typ = 1415,
    kParSchwelle2Wahl = 1416,
    kParSchwelle2 = 1418,
    kLabelRand = 10,
    kSeiteFenster = 2,
};

// Control widths by language: the trailing-window type, the threshold rings.
constexpr std::array<int, 3> kBreiteSchlepp = {120, 120, 150};
constexpr std::array<int, 3> kBreiteSchwelle = {120, 150, 170};

struct Lage {
    int top = 0, left = 0;
};

Lage lage(int panel, int ctl)
{
    Lage l;
    int h = 0, w = 0;
    uiGetGeometry(panel, ctl, &l.top, &l.left, &h, &w);
    return l;
}

void breite(ParamFenster& f, int nr, int w)
{
    // Changes the width alone, since -1 leaves a geometry value as it is. A parameter without a
    // descriptor in this form is skipped.
    const int i = f.iDeskriptor(nr);
    if (i < 0) return;
    const sParArray& d = f.array[static_cast<std::size_t>(i)];
    uiSetGeometry(d.iPanel, d.iCtrl, -1, -1, -1, w);
}

// Type alone on the first row; selection, function, threshold and delay side
// by side on the second.
void kompakt(ParamFenster& f, int typ)
{
    // The five parameters have consecutive numbers, 1410 to 1414 or 1415 to 1419. One missing
    // descriptor leaves the whole block in the builder's layout, since the new places come from
    // the other controls.
    std::array<int, 5> idx{};
    for (int k = 0; k < 5; ++k) {
        idx[static_cast<std::size_t>(k)] = f.iDeskriptor(typ + k);
        if (idx[static_cast<std::size_t>(k)] < 0) return;
    }
    auto d = [&](int k) -> const sParArray& { return f.array[static_cast<std::size_t>(idx[static_cast<std::size_t>(k)])]; };
    const sParArray &T = d(0), &S = d(1), &F = d(2), &V = d(3), &D = d(4);
    // All places are read before the first move, because each control takes over the old left edge
    // of its neighbour. With type, selection, function, threshold and delay at 20, 170, 320, 470
    // and 620, the last four go to 20, 170, 320 and 470, all in the delay's row.
    const Lage t = lage(T.iPanel, T.iCtrl), s = lage(S.iPanel, S.iCtrl), fl = lage(F.iPanel, F.iCtrl),
               v = lage(V.iPanel, V.iCtrl), dl = lage(D.iPanel, D.iCtrl);
    Lage vText, dText;
    if (V.iTextCtrl) vText = lage(V.iPanel, V.iTextCtrl);
    if (D.iTextCtrl) dText = lage(D.iPanel, D.iTextCtrl);
    uiSetGeometry(D.iPanel, D.iCtrl, -1, v.left, -1, -1);
    uiSetGeometry(V.iPanel, V.iCtrl, dl.top, fl.left, -1, -1);
    uiSetGeometry(F.iPanel, F.iCtrl, dl.top, s.left, -1, -1);
    uiSetGeometry(S.iPanel, S.iCtrl, dl.top, t.left, -1, -1);
    if (D.iTextCtrl && V.iTextCtrl) uiSetGeometry(D.iPanel, D.iTextCtrl, -1, vText.left, -1, -1);
    if (V.iTextCtrl) uiSetGeometry(V.iPanel, V.iTextCtrl, dText.top, vText.left - (fl.left - s.left), -1, -1);
}

signed char nachSenden(ParamFenster& f, int i, signed char r)
{
    // A new selection in 1411 or 1416 carries aktion 1 or 2 and brings its threshold, 1413 or
    // 1418, back to the default; with aktion 0 the result passes through. f.regeln is indexed by
    // descriptor, a.regeln below by parameter number.
    const int aktion = f.regeln[static_cast<std::size_t>(i)].aktion;
    if (aktion == 0) return r;
    const int schwelle = aktion == 1 ? kParSchwelle1 : kParSchwelle2;
    const int k = f.iDeskriptor(schwelle);
    if (k < 0) return r;
    sParArray& d = f.array[static_cast<std::size_t>(k)];
    const int kanal = iGetFensterKanal();
    // The default lands in the storage even when r is already a failure; only the send is left out
    // then, and the caller gets the earlier failure.
    if (d.apvWert[0]) cGetParamDefVal(d.apvWert[0], schwelle, kanal);
    if (r != 0) return r;
    r = cSendAutoSingleValue(schwelle, kanal, nullptr);
    return r == -1 ? 0 : r;
}

} // namespace

ParamFensterArt sFensterFunktionArt()
{
    ParamFensterArt a;
    a.key = 'K';
    a.kapazitaet = 19;
    a.hilfe = 70644;
    a.name = "Fenster";
    a.nachStatus = false;
    a.liveImmer = false;
    a.auswahlRefill = 1;
    a.abbruchFlagLoeschen = true;
    for (int nr : {kParZielTyp, kParSchleppTyp, kParMagAusTyp, kParSchwelle1Typ, kParSchwelle1Wahl, kParSchwelle2Typ,
                   kParSchwelle2Wahl}) {
        a.regeln[nr].liveWerte = true;
        a.regeln[nr].neuAuswaehlen = true;
    }
    a.regeln[kParSchwelle1Wahl].aktion = 1;
    a.regeln[kParSchwelle2Wahl].aktion = 2;
    a.vorAufbau = [](ParamFenster&) { iSetPanelValue(PANEL_VALUE_LABEL_MARGIN, kLabelRand); };
    a.nachAufbau = [](ParamFenster& f) {
        // The layout metrics are shared between forms, so the margin set before the build is taken
        // back as soon as the controls stand.
        iSetPanelValue(-1, 0);
        if (cGetReglerfunktFlag()) iSetTabPageDimmed(f.panel[0], kSeiteFenster, cGetRegFunktVonRegMode() == 0);
        // The width tables have three entries; a language outside 0 to 2 falls back to entry 0
        // instead of reading past them.
        const auto sprache = static_cast<std::size_t>(f.sprache >= 0 && f.sprache <= 2 ? f.sprache : 0);
        breite(f, kParSchleppTyp, kBreiteSchlepp[sprache]);
        // kompakt passes -1 for the widths, so those set here survive the regrouping.
        for (int nr : {kParSchwelle1Typ, kParSchwelle2Typ, kParSchwelle1Wahl, kParSchwelle2Wahl})
            breite(f, nr, kBreiteSchwelle[sprache]);
        if (f.iDeskriptor(kParSchwelle1Typ) >= 0) {
            kompakt(f, kParSchwelle1Typ);
            kompakt(f, kParSchwelle2Typ);
        }
    };
    a.nachSenden = nachSenden;
    return a;
}

void vShowFensterFunktion() { iParamFensterZeigen(sFensterFunktionArt()); }
