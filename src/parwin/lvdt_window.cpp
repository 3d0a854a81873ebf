/*
 * Runs the LVDT window by handing iParamFensterZeigen a set of callbacks. After the build they
 * rearrange controls and add a button and a text; during a pass they carry the unlock state into
 * catalogue and form; an edit is stored and sent at once, and Cancel writes the opening values
 * back. Handles, the value copy and the unlock state last seen live in z(), which
 * vShowLVDTFunktion empties before and after the window. g_freigabe outlives the window, so a
 * later opening needs only its first pass to show the form unlocked.
 */
#include "parwin/lvdt_window.h"

#include "catalogue/names.h"
#include "catalogue/selection.h"
#include "catalogue/state_params.h"
#include "catalogue/transfer_groups.h"
#include "catalogue/value_store.h"
#include "catalogue/window_selection.h"
#include "comm/error_routine.h"
#include "comm/transfers.h"
#include "core/device_state.h"
#include "core/format.h"
#include "parwin/form_builder.h"
#include "parwin/parameter_window.h"
#include "parwin/temp_store.h"
#include "ui/language.h"
#include "ui/message_box.h"
#include "ui/ui.h"

#include <vector>

namespace {

enum : int {
    kParIAnteil = 1602,
    kParBei0 = 1610,
    kParSchleppTyp = 1614,
    kParSchleppSchwelle = 1615,
    kParSchleppZeit = 1616,
    kParMagnetwahl = 102,
    kGruppeLVDT = 201,
    kListenLaenge = 647,
    kNichtBenutzt = 255,
    kLvdtSlot = 1,
    kMeldungOk = 0,
    kMeldungJaNein = 2,
    kArtFrage = 1,
    kArtInfo = 3,
    kAntwortJa = 2,
};

int g_freigabe = 0;   // program run
bool g_neuGeladen = false;

// A value of the window as it was at opening.
struct Gesichert {
    void* adresse = nullptr;
    // Tells whether d or i holds the saved value, and so as which type kopieZurueck writes through
    // adresse.
    bool gleit = false;
    int i = 0;
    double d = 0.0;
};

struct Zustand {
    std::vector<Gesichert> kopie;
    int knopf = 0;      // "Send all parameters"
    int info = 0;       // the factory-set text
    int gesehen = 0;    // the unlock state seen last
};

Zustand& z()
{
    static Zustand s;
    return s;
}

bool istInt(int typ) { return typ == 2 || typ == 15; }
bool istDouble(int typ) { return typ == 3 || typ == 12; }

sParArray& desk(ParamFenster& f, int i) { return f.array[static_cast<std::size_t>(i)]; }

void geometrie(int panel, int ctl, int* top, int* left, int* h, int* w) { uiGetGeometry(panel, ctl, top, left, h, w); }

void kurzerName(ParamFenster& f)
{
    // The label starts at 30 and the control at 30 plus the label's pixel width: a result of 170
    // from iGetCtrlNameLen puts the control at 200, with a fixed width of 150.
    const int i = f.iDeskriptor(kParIAnteil);
    if (i < 0 || !desk(f, i).iCtrl) return;
    sParArray& d = desk(f, i);
    std::string name;
    cGetParamName(name, kParIAnteil, 0, 2);
    d.acName = name;
    uiSetCaption(d.iPanel, d.iCtrl, name);
    int top = 0, l = 0, h = 0, w = 0;
    geometrie(d.iPanel, d.iCtrl, &top, &l, &h, &w);
    const int breite = iGetCtrlNameLen(name, 0, 0) + 30;
    uiSetLabelPosition(d.iPanel, d.iCtrl, top, 30);
    uiSetGeometry(d.iPanel, d.iCtrl, -1, breite, -1, 150);
}

void schleppZeile(ParamFenster& f)
{
    // Puts 1615 and 1616 side by side in the row of 1616: 1615 takes the left edge of 1614, and
    // 1616 the old one of 1615. With lefts of 200, 350 and 500, 1616 goes to 350 and 1615 to 200.
    // If one control is missing nothing moves, as each place comes from another control.
    const int t = f.iDeskriptor(kParSchleppTyp);
    const int s = f.iDeskriptor(kParSchleppSchwelle);
    const int v = f.iDeskriptor(kParSchleppZeit);
    if (t < 0 || s < 0 || v < 0) return;
    sParArray& typ = desk(f, t);
    sParArray& sw = desk(f, s);
    sParArray& vz = desk(f, v);
    if (!typ.iCtrl || !sw.iCtrl || !vz.iCtrl) return;
    int tt = 0, tl = 0, st = 0, sl = 0, vt = 0, vl = 0, h = 0, w = 0;
    geometrie(typ.iPanel, typ.iCtrl, &tt, &tl, &h, &w);
    geometrie(sw.iPanel, sw.iCtrl, &st, &sl, &h, &w);
    geometrie(vz.iPanel, vz.iCtrl, &vt, &vl, &h, &w);
    // Each unit text keeps its distance from its control.
    auto einheitFolgt = [](const sParArray& d, int alteLinks, int neuOben, int neuLinks) {
        if (!d.iTextCtrl) return;
        int et = 0, el = 0, eh = 0, ew = 0, ct = 0, cl = 0, ch = 0, cw = 0;
        uiGetGeometry(d.iPanel, d.iTextCtrl, &et, &el, &eh, &ew);
        uiGetGeometry(d.iPanel, d.iCtrl, &ct, &cl, &ch, &cw);
        uiSetGeometry(d.iPanel, d.iTextCtrl, neuOben + (et - ct), neuLinks + (el - alteLinks), -1, -1);
    };
    // The unit text moves before its control: einheitFolgt reads the control's present top for the
    // vertical distance, and for 1615 that would already be the new row after the move.
    einheitFolgt(vz, vl, vt, sl);
    uiSetGeometry(vz.iPanel, vz.iCtrl, -1, sl, -1, -1);
    einheitFolgt(sw, sl, vt, tl);
    uiSetGeometry(sw.iPanel, sw.iCtrl, vt, tl, -1, -1);
    uiSetGeometry(typ.iPanel, typ.iCtrl, -1, -1, -1, iGetSprache() == 2 ? 150 : 120);
}

void knopfUndText(ParamFenster& f)
{
    const sPnlArray& p = f.panel[0];
    int top = 0, left = 0, h = 0, w = 0;
    // The button is placed from the OK button, 200 to its left and 100 wider: OK at 500 with width
    // 80 gives a button from 300 to 480. durchlauf later keeps its visibility and dimming up to
    // date.
    uiGetGeometry(p.iPanel, p.iOkBtn, &top, &left, &h, &w);
    z().knopf = uiNewControl(p.iPanel, UI_COMMAND_BUTTON,
                             sSprachText("Alle Parameter Senden", "Send all parameters", "Envoyer tous les paramètres"),
                             top, left - 200, h, w + 100);
    z().info = uiNewControl(p.iPanel, UI_TEXT_MSG,
                            sSprachText("Die gesperrten Parameter sind ab Werk optimal eingestellt und können nicht "
                                        "geändert werden!",
                                        "The dimmed parameters are factory set optimally and can not be changed!",
                                        "Les paramètres grisés sont réglés en usine de façon optimale et ne peut être "
                                        "changé!"),
                            top - 30, 20);
    uiSetVisible(p.iPanel, z().knopf, g_freigabe != 0);
    uiSetDimmed(p.iPanel, z().knopf, !cGetKomFlag());
}

// A pass: the unlock state reaches the catalogue and the form; the button
// follows the on-line state.
void durchlauf(ParamFenster& f)
{
    const int panel = f.panel[0].iPanel;
    // gesehen starts at 0 with each window while g_freigabe may still be 1 from an earlier one, so
    // the first pass sees a change and unlocks the new form. The catalogue must learn the state
    // before the attributes are selected, and vWritePanel then brings them to the controls.
    if (g_freigabe != z().gesehen) {
        vSetLVDTFreigabe(g_freigabe);
        cSelectPanelCtrlAttribute("9", f.array, 0, f.n, f.nummern, f.typen, iGetFensterKanal());
        vWritePanel(f.array, f.n, "p", 1, 0, 1);
        uiSetVisible(panel, z().knopf, g_freigabe != 0);
        uiSetVisible(panel, z().info, false);
        const int b = f.iDeskriptor(kParBei0);
        if (b >= 0) uiSetActiveControl(desk(f, b).iPanel, desk(f, b).iCtrl);
        z().gesehen = g_freigabe;
    }
    // Stands outside the change test because the connection can come and go while the unlock state
    // stays the same.
    if (g_freigabe != 0) uiSetDimmed(panel, z().knopf, !cGetKomFlag());
}

bool bearbeite(ParamFenster& f, int i)
{
    sParArray& d = desk(f, i);
    // A descriptor without a value address is neither read nor sent; it is only marked as changed
    // and its result counts as done.
    if (d.apvWert[0]) {
        if (istDouble(d.iParamTyp)) {
            int aus = 0;
            *static_cast<double*>(d.apvWert[0]) = dDoubleEinlesen(d.iPanel, d.iCtrl, &aus, d.dMinVal, d.dMaxVal,
                                                                  d.iAnzeigeFaktorArt, d.dAnzeigeFaktor, kLvdtSlot);
        } else if (istInt(d.iParamTyp)) {
            uiGetInt(d.iPanel, d.iCtrl, static_cast<int*>(d.apvWert[0]));
        }
    }
    d.cGeaendert = 1;
    signed char r = d.apvWert[0] ? cSendSingleValue(d.iParamNr, -1, d.iParamTyp, d.apvWert[0], d.iGruppeMC, d.iPosMC,
                                                    static_cast<char>(d.iAnzeigeFaktorArt), d.dFaktor)
                                 : 0;
    // -1 stands for a value not sent while off-line; the edit stays in the storage and is not
    // treated as a failure.
    if (r == -1) r = 0;
    // Set even when the send failed, because abbrechen restores the copy only while this flag is
    // on.
    vSetSpeichernFlag(1);
    if (d.iParamNr == kParSchleppTyp) {
        cSelectPanelCtrlAttribute("9", f.array, 0, f.n, f.nummern, f.typen, iGetFensterKanal());
        vWritePanel(f.array, f.n, "p", 1, 0, 0);
    }
    if (r != 0) vKomAbbruch();
    return true;
}

signed char senden(int nr, int index)
{
    const signed char r = cSendAutoSingleValue(nr, index, nullptr);
    return r == -1 ? 0 : r;
}

// The LVDT group, then per solenoid of the channel its current parameters.
// 0 done, -1 not on-line, else a communication failure.
signed char allesSenden()
{
    if (!cGetKomFlag()) return -1;
    // The group goes first. A -1 from here is passed up as it is, and allesSendenKnopf answers it
    // with neither the success box nor vKomAbbruch.
    signed char r = cWerteSenden(iGetGruppenNr(kGruppeLVDT), 1, 0, MasterParamTypes(), MasterParamList(), kListenLaenge);
    if (r != 0) return r;
    // Four numbers per solenoid, six or eight with one of the two options, ten with both.
    std::vector<int> nummern = {906, 907, 915, 916};
    if (cGet43Wege1MagFlag()) nummern.insert(nummern.end(), {917, 918});
    if (cGetEnhMagStromRegFlag()) nummern.insert(nummern.end(), {10901, 10902, 10903, 10904});
    const int treiber = cGetAnzMagnetTreiber(iGetFensterKanal());
    for (int t = 0; t < treiber; ++t) {
        int s = iGetMagnetNr(t);
        if (s == kNichtBenutzt) continue;
        // The local index and parameter 102 are both set to this solenoid before its values
        // follow. The first failure ends the whole run, so later solenoids are then not sent.
        vSetMagnetIndex(s);
        r = cSendAutoSingleValue(kParMagnetwahl, 0, &s);
        if (r == -1) r = 0;
        for (std::size_t k = 0; r == 0 && k < nummern.size(); ++k) r = senden(nummern[k], s);
        if (r != 0) return r;
    }
    return 0;
}

void allesSendenKnopf()
{
    // The enable spans the question and the transfer. It is taken back whatever the answer or
    // result, and before vKomAbbruch runs.
    vSetEnableLVDTKom(1);
    const int antwort = iShowMeldung(
        kMeldungJaNein, kArtFrage, 1, "",
        sSprachText("Achtung: Es werden auch die Magnetstrom-Parameter gesendet!\nWollen Sie weiterfahren?",
                    "Attention: Also the solenoid driver parameters will be sent!\nWould you like to continue?",
                    "Attention: Les paramètres de réglage de bobines sera envoyée également!\nVoulez vous continuez?"),
        -1);
    signed char r = 0;
    if (antwort == kAntwortJa) {
        r = allesSenden();
        if (r == 0)
            iShowMeldung(kMeldungOk, kArtInfo, 1, "",
                         sSprachText("Die Parameter wurden erfolgreich gesendet",
                                     "The parameters have been sent successfully",
                                     "Les paramètres ont été envoyé avec succès"),
                         -1);
    }
    vSetEnableLVDTKom(0);
    if (r > 0) vKomAbbruch();
}

// The copy Cancel puts back: every value the window shows (the LVDT set).
void kopieNehmen(ParamFenster& f)
{
    // The copy holds addresses into the value storage, so that storage must stay in place until
    // the window closes. Types outside istInt and istDouble are left out; bearbeite does not write
    // those either.
    z().kopie.clear();
    for (int i = 0; i < f.n; ++i) {
        const sParArray& d = desk(f, i);
        if (!d.apvWert[0]) continue;
        if (istDouble(d.iParamTyp)) z().kopie.push_back({d.apvWert[0], true, 0, *static_cast<double*>(d.apvWert[0])});
        else if (istInt(d.iParamTyp)) z().kopie.push_back({d.apvWert[0], false, *static_cast<int*>(d.apvWert[0]), 0.0});
    }
}

void kopieZurueck()
{
    for (const Gesichert& g : z().kopie) {
        if (g.gleit) *static_cast<double*>(g.adresse) = g.d;
        else *static_cast<int*>(g.adresse) = g.i;
    }
}

void abbrechen(ParamFenster&)
{
    // Without an edit there is nothing to undo. During a general close the storage still gets its
    // opening values, but no command goes to the module.
    if (cGetSpeichernFlag()) {
        kopieZurueck();
        if (!cGetGeneralCloseAktiv()) {
            const signed char r = cBefehlSenden(kBefehlVerwerfen, 0);
            g_neuGeladen = r <= 0;
            if (r > 0) vKomAbbruch();
        }
    }
    vSetSpeichernFlag(0);
}

ParamFensterArt lvdtArt()
{
    ParamFensterArt a;
    a.key = '9';
    a.kapazitaet = 17;
    a.hilfe = 70655;
    a.name = "Konfiguration_LVDT";
    a.nachStatus = false;
    a.positionieren = false;
    a.metrikenZuruecksetzen = false;
    a.kopieAnzahl = TEMP_LVDT;
    a.nachAufbau = [](ParamFenster& f) {
        kurzerName(f);
        schleppZeile(f);
        knopfUndText(f);
        // The service is optional. It receives the address of g_freigabe, which stays valid after
        // this callback because the variable is static; durchlauf picks up a change on its next
        // pass.
        if (sParamFensterDienste().passwortFreigabe)
            sParamFensterDienste().passwortFreigabe(f.panel[0].iPanel, &g_freigabe);
    };
    a.nachOeffnen = [](ParamFenster& f) {
        // The copy has to be taken here, before the first edit can reach the storage.
        z().gesehen = 0;
        kopieNehmen(f);
    };
    a.vorDurchlauf = durchlauf;
    a.bearbeiten = bearbeite;
    a.ereignis = [](ParamFenster&, const UiEvent& ev) {
        // The second test keeps an event with control 0 from matching while no button exists.
        if (ev.control == z().knopf && z().knopf) allesSendenKnopf();
    };
    a.abbrechen = abbrechen;
    // Locks the catalogue only; g_freigabe keeps its value for the next window.
    a.nachSchliessen = [] { vSetLVDTFreigabe(0); };
    return a;
}

}  // namespace

int iGetLVDTFreigabe() { return g_freigabe; }
void vSetLVDTFreigabeZustand(int v) { g_freigabe = v; }
bool bLVDTHatNeuGeladen() { return g_neuGeladen; }

void vShowLVDTFunktion()
{
    z() = Zustand{};
    g_neuGeladen = false;
    // Built once and reused, which works because the callbacks capture nothing and keep what
    // changes per opening in z().
    static const ParamFensterArt art = lvdtArt();
    iParamFensterZeigen(art);
    z() = Zustand{};
}
