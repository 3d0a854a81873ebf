/*
 * Supplies the controller window's special behaviour as callbacks to the general parameter window,
 * which builds the controls and runs the events. reglerArt registers them: aufbauen adjusts the
 * layout, bearbeite handles an edit and its follow-ups, korrekturLesen refreshes live values when
 * idle, vorSpeichern and abbrechen end the session. They share one Zustand, cleared around each
 * opening, whose flags record what edits have changed beyond the edited field, so that Cancel can
 * take it back. Transfers run in chains that stop at the first failure, which ends in vKomAbbruch.
 */
#include "parwin/controller_window.h"

#include "catalogue/limits.h"
#include "catalogue/selection.h"
#include "catalogue/transfer_groups.h"
#include "catalogue/scaling.h"
#include "catalogue/value_store.h"
#include "comm/error_routine.h"
#include "comm/qvlv2_link.h"
#include "comm/transfers.h"
#include "core/device_state.h"
#include "core/format.h"
#include "parwin/controller_picture.h"
#include "parwin/form_builder.h"
#include "parwin/param_defaults.h"
#include "parwin/parameter_window.h"
#include "parwin/tab_pages.h"
#include "parwin/temp_store.h"
#include "ui/help.h"
#include "ui/language.h"
#include "ui/message_box.h"
#include "ui/ui.h"

#include <array>
#include <cmath>
#include <vector>

namespace {

enum : int {
    kParReglermodus = 201,
    kParEigeneEinheit = 302,
    kParMagnetTyp = 803,
    kParVentilTyp = 804,
    kParAusgangB = 902,
    kParDigEingang = 101919,
    kParIAnteil = 1304,
    kParIAnteilStell = 1325,
    kParRegeldiffSkal = 1222,
    kParRegeldiff100 = 1216,
    kParAnzeigeEinheit = 1301,
    kParSymmetrie = 1318,
    kParSchwelle1 = 1319,
    kParSchwelle2 = 1320,
    kParSchwelle3 = 1321,
    kParSchwelle4 = 1322,
    // The correction values take the seven numbers 101910 to 101916, followed directly by the
    // number of the active one, 101917. The loops below count through this range, so it must stay
    // without gaps.
    kParKorrektur1 = 101910,
    kParKorrekturAktiv = 101917,
    kLivePosition = 200,   // the first live position of a second-generation group
    kParEinheitEncoder = 210025,
    kGruppeKorrektur = 203,
    kErsteKorrekturNrV1 = 41,  // first generation: the value number of the first correction value
    kNichtBenutzt = 255,
    kListeDigEin = 1,
    kHilfe = 70646,
    kHilfeAnpassen = 70400,
    kBreiteModus = 250,
    kBreiteIAnteil = 130,
    kGruen = 0x00FF00,
    kKorrekturen = 7,
    // Page numbers count from 1, as the dimming calls take them. The active page of the tab
    // control counts from 0, so a comparison has to subtract 1.
    kSeitePID = 2,
    kSeiteSchwellen = 3,
    kSeiteTamper = 4,
    kMeldungOk = 0,
    kMeldungJaNein = 2,
    kMeldungJaNeinHilfe = 5,
    kArtFrage = 1,
    kArtInfo = 3,
    kAntwortJa = 2,
};

// Two parallel lists: entries at the same index are partners, such as 1305 and 1306. Both must
// keep the same length and order, because iSymmetriePartner and reglerArt go through them with one
// index.
constexpr std::array<int, 7> kPositiv = {1305, 1307, 1309, 1311, 1314, 1316, 1323};
constexpr std::array<int, 7> kNegativ = {1306, 1308, 1310, 1312, 1315, 1317, 1324};

// Counts from 0. It lies outside Zustand because that is cleared at each opening, while the last
// page is to be kept.
int g_aktivTab = 0;  // program run

// One saved parameter value for Cancel. gleit tells which of the two values counts: d when it is
// true, i otherwise.
struct Gesichert {
    int nr = 0;
    int index = 0;
    bool gleit = false;
    int i = 0;
    double d = 0.0;
};

struct Zustand {
    int bild = 0;          // picture control
    int bildPanel = 0;
    int mehr = 0;          // "More" button
    int mehrPanel = 0;
    std::array<int, kKorrekturen> marker{};
    // The values last written to the panel; NaN means not shown yet, which forces the first
    // display.
    std::array<double, kKorrekturen> gezeigt{};
    // Number of the correction value whose marker is visible, from 1; 0 stands for none and -1 for
    // not yet determined.
    int markiert = -1;
    // Each of the first four notes a follow-up of a mode change, and abbrechen reads back just the
    // parameters noted here. anpassen means that the scaling was changed, so saving has to ask
    // about adapting the card and Cancel has to write the scaling again.
    bool magnetTyp = false, ventilTyp = false, treiber2 = false, einheit = false, anpassen = false;
    bool encoder = false;  // 210025 was defaulted by the last edit
    signed char letzte = 0;  // result of the last transfer
    std::vector<Gesichert> kopie;
    const ParamFensterArt* art = nullptr;
};

Zustand& z()
{
    static Zustand s;
    return s;
}

sParArray& desk(ParamFenster& f, int i) { return f.array[static_cast<std::size_t>(i)]; }
// A transfer result of -1 does not count as a failure in this window. Turned into 0, it lets the
// steps that test r == 0 go on; other results pass unchanged.
signed char gesendet(signed char r) { return r == -1 ? 0 : r; }
// The parameter types whose value is stored as a double. The casts of apvWert to double* depend on
// this test.
bool istDouble(int typ) { return typ == 3 || typ == 12; }

// The threshold modes and the PID modes have no member in common. A mode in neither group, such as
// 1, leaves both tab pages dimmed.
bool schwellenModus(int m) { return m == -8 || m == -7 || m == -6; }
bool pidModus(int m) { return m == 4 || m == 7 || m == 9 || m == -3 || m == -4 || m == -5; }

int modus() { return iGetIntParamValue(kParReglermodus, iGetFensterKanal(), 0); }

// Opens the pages that matter for mode m and dims the others. Mode -7 dims PID and opens the
// thresholds, mode 4 does the reverse. The fourth page of the AC variant follows the PID page.
// With fewer than three pages nothing is changed.
void tabsDimmen(ParamFenster& f, int m)
{
    const sPnlArray& p = f.panel[0];
    if (p.iAnzTabs < kSeiteSchwellen) return;
    const bool ac = cGetZT4ACTyp() != 0 && p.iAnzTabs >= kSeiteTamper;
    iSetTabPageDimmed(p, kSeitePID, !pidModus(m));
    iSetTabPageDimmed(p, kSeiteSchwellen, !schwellenModus(m));
    if (ac) iSetTabPageDimmed(p, kSeiteTamper, !pidModus(m));
}

// Falls back to the remembered page when the window has no tab control or reports no active page,
// so that seiteMerken cannot store an invalid number.
int aktiveSeite(const ParamFenster& f)
{
    const sPnlArray& p = f.panel[0];
    if (p.iTabCtrl <= 0) return g_aktivTab;
    const int s = uiTabGetActivePage(p.iPanel, p.iTabCtrl);
    return s >= 0 ? s : g_aktivTab;
}

void seiteMerken(const ParamFenster& f) { g_aktivTab = aktiveSeite(f); }

void info(const std::string& text) { iShowMeldung(kMeldungOk, kArtInfo, 1, "", text, -1); }

// The values Cancel puts back off-line: every parameter a mode change may
// change besides the window's own.
void kopieNehmen()
{
    z().kopie.clear();
    // Saves one value by its type class, 1 as int and 2 as double. Parameters without an address
    // and those of other classes are left out, so Cancel does not touch them.
    auto sichern = [](int nr, int index) {
        int typ = -1;
        void* adr = pvGetParamInfo(&typ, nr, index);
        if (!adr) return;
        const int klasse = iGetParamTypeClass(typ);
        if (klasse == 1) z().kopie.push_back({nr, index, false, *static_cast<int*>(adr), 0.0});
        else if (klasse == 2) z().kopie.push_back({nr, index, true, 0, *static_cast<double*>(adr)});
    };
    const int kanal = iGetFensterKanal();
    for (int nr : {kParMagnetTyp, kParVentilTyp, kParAusgangB, kParAnzeigeEinheit}) sichern(nr, kanal);
    // The encoder unit exists once, at index 0, and not per channel.
    sichern(kParEinheitEncoder, 0);
    // A change of the solenoid type sets current parameters to defaults with no single solenoid
    // named, so these are saved for all solenoids and not just for this channel's.
    for (int s = 0; s < cGetAnzahlMagnete(); ++s)
        for (int nr : MasterParamList())
            if (cGetStromregParam(nr) == 1) sichern(nr, s);
}

// Stores the value first and then sends it from the store, as no value address is handed over. The
// number is given both as int and as double, so that it fits either kind of parameter.
signed char sendeInt(int nr, int index, int wert)
{
    cSetParamValue(nr, index, nullptr, wert, static_cast<double>(wert));
    return gesendet(cSendAutoSingleValue(nr, index, nullptr));
}

// What a new controller mode sets off; the result of the last transfer.
signed char modusFolgen(ParamFenster& f, int m)
{
    const int kanal = iGetFensterKanal();
    signed char r = 0;
    tabsDimmen(f, m);
    if (schwellenModus(m)) {
        const int typ = iGetIntParamValue(kParMagnetTyp, kanal, 0);
        // Types 2 and 3 are both accepted in a threshold mode. Another type is replaced by 2, and
        // the currents are then set to defaults.
        if (typ != 2 && typ != 3) {
            r = sendeInt(kParMagnetTyp, kanal, 2);
            if (r == 0) r = static_cast<signed char>(cSetStromParamDefault(1, 0, -1));
            // Set even if the transfer failed, because the stored value has already changed and
            // Cancel must fetch it back.
            z().magnetTyp = true;
        }
        // Drawn again because the picture depends on the mode, which has just changed.
        if (z().bild) vShowReglerPicture(z().bildPanel, z().bild, kanal);
    }
    // Mode -6 is also a threshold mode, so it runs through both blocks; mode 4 runs through this
    // one only. Both need a standard valve and no second output. The user is told only when a
    // value really changes.
    if (r == 0 && (m == 4 || m == -6)) {
        if (iGetIntParamValue(kParVentilTyp, kanal, 0) != 0) {
            info(sSprachText("Der Parameter 'Ventil Typ' wird auf 'Standard' gesetzt!",
                             "The paraemter 'Valve type' will be set to 'Standard'!",
                             "Le paramètre 'Type de valve' sera mis à 'Standard'!"));
            r = sendeInt(kParVentilTyp, kanal, 0);
            z().ventilTyp = true;
        }
        if (r == 0 && iGetIntParamValue(kParAusgangB, kanal, 0) != kNichtBenutzt) {
            info(sSprachText("Der Parameter 'Magnetausgang' vom Magnettreiber 2 wird auf 'nicht benutzt' gesetzt!",
                             "The paraemter 'Solenoid driver' from solenoid driver 2 will be set to 'not used'!",
                             "Le paramètre 'Sortie de bobine' de réglage de bobine 2 sera mis à 'pas utilisé'!"));
            r = sendeInt(kParAusgangB, kanal, kNichtBenutzt);
            z().treiber2 = true;
        }
    }
    // The display unit goes back to its default after each mode change. This happens only if the
    // parameter is part of this window, since its own descriptor holds the address and the
    // transfer data.
    const int e = f.iDeskriptor(kParAnzeigeEinheit);
    if (r == 0 && e >= 0 && desk(f, e).apvWert[0]) {
        sParArray& d = desk(f, e);
        cGetParamDefVal(d.apvWert[0], kParAnzeigeEinheit, kanal);
        r = gesendet(cSendSingleValue(d.iParamNr, -1, d.iParamTyp, d.apvWert[0], d.iGruppeMC, d.iPosMC,
                                      static_cast<char>(d.iAnzeigeFaktorArt), d.dFaktor));
        z().einheit = true;
    }
    // The encoder unit belongs to no channel, so only channel 0 resets it. encoder lets bearbeite
    // pass the change on to the main window.
    if (r == 0 && cGetLPHFlag() && kanal == 0) {
        int typ = -1;
        if (void* adr = pvGetParamInfo(&typ, kParEinheitEncoder, 0)) {
            cGetParamDefVal(adr, kParEinheitEncoder, 0);
            r = gesendet(cSendAutoSingleValue(kParEinheitEncoder, 0, nullptr));
            z().einheit = true;
            z().encoder = true;
        }
    }
    // The scaling is written before the variable factors are read, so that the factors are fetched
    // after the new settings have gone out.
    if (r == 0) r = gesendet(cWriteSkalParameter(1, 0, 2));
    if (r == 0) r = gesendet(cReadVariableFaktor(1, -1));
    return r;
}

// The order of the thresholds; the value to store.
double schwelleOrdnen(ParamFenster& f, int i, double wert)
{
    sParArray& d = desk(f, i);
    const SchwellenRegel regel = sSchwellenRegel(d.iParamNr, modus());
    // The first pass checks the lower bound, the second the upper one. A partner of 0 means that
    // this side is open, and a partner that is not in the window is skipped.
    for (int seite = 0; seite < 2; ++seite) {
        const int partner = seite == 0 ? regel.mindestens : regel.hoechstens;
        const int p = partner ? f.iDeskriptor(partner) : -1;
        if (p < 0 || !desk(f, p).apvWert[0]) continue;
        const sParArray& pd = desk(f, p);
        int ergebnis = 0;
        // dCheckMinMax works on the control, so the value is put there first. In the second pass
        // this is the value the first check has returned, and both limits take effect one after
        // the other.
        uiSetDouble(d.iPanel, d.iCtrl, wert);
        wert = dCheckMinMax(d.iPanel, d.iCtrl, &ergebnis, *static_cast<const double*>(pd.apvWert[0]),
                            seite == 0 ? 0 : 1, d.dSchritt, d.acName, pd.acName, 1);
    }
    return wert;
}

// Handles one edited field in fixed order: ask, take over the value, order the thresholds, send,
// run the follow-ups, refresh. It returns true on each path, also when the entry is declined or
// not accepted.
bool bearbeite(ParamFenster& f, int i)
{
    sParArray& d = desk(f, i);
    const int nr = d.iParamNr;
    const int kanal = iGetFensterKanal();
    z().encoder = false;
    // The question comes before the value is taken over. apvWert still holds the old mode at this
    // point, so a refusal only has to put it back into the control.
    if (nr == kParReglermodus && d.apvWert[0]) {
        int neu = 0;
        uiGetInt(d.iPanel, d.iCtrl, &neu);
        const int alt = *static_cast<int*>(d.apvWert[0]);
        // Asked for each change into a threshold mode, also from one to another such as -7 to -8,
        // but not when the same mode is chosen again.
        if (schwellenModus(neu) && neu != alt) {
            const int antwort = iShowMeldung(
                kMeldungJaNein, kArtFrage, 1, "",
                sSprachText("Der Parameter 'Magnet Typ' wird auf\n'Schaltmagnet ohne Strommessung' gesetzt!\nWollen "
                            "Sie weiterfahren?",
                            "The paraemter 'Solenoid type' will be set to\n'Switching solenoid without current "
                            "measurement'!\nWould you like to continue?",
                            "Le paramètre 'Type de bobine' sera mis à\n'Bobine de commutation sans mesure de "
                            "courant'!\nVoulez-vous continuer?"),
                -1);
            if (antwort != kAntwortJa) {
                // Declined: nothing is sent and nothing follows.
                uiSetInt(d.iPanel, d.iCtrl, alt);
                return true;
            }
        }
    }
    // If the entry is not accepted, nothing is sent and the save flag stays as it was.
    if (!bParamFensterWertLesen(*z().art, f, i)) return true;
    // The corrected threshold has to be in the store before the transfer below, which sends from
    // this address.
    if (istDouble(d.iParamTyp) && d.apvWert[0] && nr >= kParSchwelle1 && nr <= kParSchwelle4) {
        double& v = *static_cast<double*>(d.apvWert[0]);
        v = schwelleOrdnen(f, i, v);
    }
    signed char r = 0;
    d.cGeaendert = 1;
    // A parameter without a group or position on the module is not sent. r stays 0, so its
    // follow-ups and the save flag are still handled.
    if (d.iGruppeMC != 0 && d.iPosMC != -1)
        r = gesendet(cSendSingleValue(nr, -1, d.iParamTyp, d.apvWert[0], d.iGruppeMC, d.iPosMC,
                                      static_cast<char>(d.iAnzeigeFaktorArt), d.dFaktor));
    if (r == 0) {
        if (nr == kParReglermodus) {
            r = modusFolgen(f, iGetIntParamValue(kParReglermodus, kanal, 0));
            // Only a complete chain of follow-ups counts as a change of the scaling; a broken one
            // leads to vKomAbbruch below.
            if (r == 0) z().anpassen = true;
        } else if (nr == kParAnzeigeEinheit) {
            r = gesendet(cWriteSkalParameter(1, 0, 0));
            if (r == 0) r = gesendet(cReadVariableFaktor(1, -1));
            z().anpassen = true;
        }
        // With symmetry switched on (1318 is 1) the partner takes the same value: 20 entered in
        // 1305 is also stored in 1306 and sent. It works in both directions, but only for double
        // values whose partner is in the window. The panel is then rewritten, as the partner's
        // field still shows the old number.
        const int partner = iSymmetriePartner(nr);
        const int p = partner ? f.iDeskriptor(partner) : -1;
        if (r == 0 && p >= 0 && istDouble(d.iParamTyp) && iGetIntParamValue(kParSymmetrie, kanal, 0) == 1 &&
            d.apvWert[0] && desk(f, p).apvWert[0]) {
            sParArray& pd = desk(f, p);
            *static_cast<double*>(pd.apvWert[0]) = *static_cast<double*>(d.apvWert[0]);
            pd.cGeaendert = 1;
            r = gesendet(cSendSingleValue(pd.iParamNr, -1, pd.iParamTyp, pd.apvWert[0], pd.iGruppeMC, pd.iPosMC,
                                          static_cast<char>(pd.iAnzeigeFaktorArt), pd.dFaktor));
            vWritePanel(f.array, f.n, "p", 0, 0, 0);
        }
    }
    z().letzte = r;
    // Set after a failed transfer too: the stored value has changed, and without this flag Cancel
    // would restore nothing.
    vSetSpeichernFlag(1);
    const ParamRegel& regel = f.regeln[static_cast<std::size_t>(i)];
    if (regel.neuAuswaehlen) vParamFensterNeuAuswaehlen(*z().art, f, 1);
    if (regel.liveWerte) vParamFensterLiveWerte();
    const ParamFensterDienste& dienste = sParamFensterDienste();
    if (nr == kParReglermodus) {
        // The services are optional callbacks; an empty one is skipped.
        if (dienste.freieKanaeleInit) dienste.freieKanaeleInit(1);
        if (dienste.eepromSpeichern) dienste.eepromSpeichern(0);
    }
    if (dienste.hauptfensterAuffrischen) dienste.hauptfensterAuffrischen(z().encoder ? 1 : 0);
    if (r != 0) vKomAbbruch();
    seiteMerken(f);
    return true;
}

// The live correction values of the AC variant, once per pass without an event.
int korrekturLesen(ParamFenster& f)
{
    const sPnlArray& p = f.panel[0];
    if (!cGetZT4ACTyp() || !cGetKomFlag() || p.iAnzTabs < kSeiteTamper) return 0;
    // Reads from the module only while the user sees the page. Page number 4 is index 3 for the
    // tab control.
    if (aktiveSeite(f) != kSeiteTamper - 1 || bGetTabPageDimmed(p, kSeiteTamper)) return 0;
    const int kanal = iGetFensterKanal();
    const signed char r = cKorrekturwerteLesen(kanal);
    if (r != 0) return r;
    for (int k = 0; k < kKorrekturen; ++k) {
        const int i = f.iDeskriptor(kParKorrektur1 + k);
        if (i < 0 || !desk(f, i).apvWert[0]) continue;
        const double v = *static_cast<double*>(desk(f, i).apvWert[0]);
        const double alt = z().gezeigt[static_cast<std::size_t>(k)];
        // Skips unchanged values so that the panel is not rewritten in each idle pass. A
        // comparison with NaN is false, so the initial NaN lets the first value through.
        if (v == alt && !std::isnan(v) && !std::isnan(alt)) continue;
        z().gezeigt[static_cast<std::size_t>(k)] = v;
        vWritePanel(f.array, f.n, "p", 0, 0, 0);
    }
    int aktiv = iGetIntParamValue(kParKorrekturAktiv, kanal, 0);
    // A number outside 0 to 7 counts as none, so no marker is shown for it.
    if (aktiv < 0 || aktiv > kKorrekturen) aktiv = 0;
    if (aktiv != z().markiert) {
        // Numbers count from 1, the array from 0: number 5 uses marker[4] and parameter 101914.
        // Numbers outside 1 to 7 are ignored, so 0 and the initial -1 can be passed without a
        // check.
        auto zeige = [&f](int nummer, bool an) {
            if (nummer < 1 || nummer > kKorrekturen) return;
            const int m = z().marker[static_cast<std::size_t>(nummer - 1)];
            const int i = f.iDeskriptor(kParKorrektur1 + nummer - 1);
            if (m > 0 && i >= 0) uiSetVisible(desk(f, i).iPanel, m, an);
        };
        // The old marker is hidden before the new one appears, so at most one is visible.
        zeige(z().markiert, false);
        zeige(aktiv, true);
        z().markiert = aktiv;
    }
    return 0;
}

// Moves the finished controls into place and adds the picture, the note on linked modes and the
// correction markers. Parameters may be absent depending on device and selection, so each one is
// checked for a descriptor and a control first. A -1 in uiSetGeometry keeps that measure.
void aufbauen(ParamFenster& f)
{
    const sPnlArray& p = f.panel[0];
    const int modusI = f.iDeskriptor(kParReglermodus);
    if (modusI >= 0 && desk(f, modusI).iCtrl)
        uiSetGeometry(desk(f, modusI).iPanel, desk(f, modusI).iCtrl, -1, -1, -1,
                      iRingBreite(desk(f, modusI), kBreiteModus));
    const int ia = f.iDeskriptor(kParIAnteil);
    const int is = f.iDeskriptor(kParIAnteilStell);
    for (int i : {ia, is})
        if (i >= 0 && desk(f, i).iCtrl)
            uiSetGeometry(desk(f, i).iPanel, desk(f, i).iCtrl, -1, -1, -1, iRingBreite(desk(f, i), kBreiteIAnteil));
    // Puts both I-part fields on the same left edge; the first one sets it.
    if (ia >= 0 && is >= 0 && desk(f, ia).iCtrl && desk(f, is).iCtrl) {
        int t = 0, l = 0, h = 0, w = 0;
        uiGetGeometry(desk(f, ia).iPanel, desk(f, ia).iCtrl, &t, &l, &h, &w);
        uiSetGeometry(desk(f, is).iPanel, desk(f, is).iCtrl, -1, l, -1, -1);
    }
    const int sk = f.iDeskriptor(kParRegeldiffSkal);
    const int rd = f.iDeskriptor(kParRegeldiff100);
    if (sk >= 0 && rd >= 0 && desk(f, sk).iCtrl && desk(f, rd).iCtrl) {
        // Both positions are read before either control moves. The scaling field then takes the
        // place of the 100 % field, which goes to the scaling field's old column in the same row.
        sParArray& a = desk(f, sk);
        sParArray& b = desk(f, rd);
        int at = 0, al = 0, bt = 0, bl = 0, h = 0, w = 0;
        uiGetGeometry(a.iPanel, a.iCtrl, &at, &al, &h, &w);
        uiGetGeometry(b.iPanel, b.iCtrl, &bt, &bl, &h, &w);
        uiSetGeometry(a.iPanel, a.iCtrl, bt, bl, -1, -1);
        uiSetGeometry(b.iPanel, b.iCtrl, -1, al, -1, -1);
        if (b.iTextCtrl) {
            int et = 0, el = 0;
            uiGetGeometry(b.iPanel, b.iTextCtrl, &et, &el, &h, &w);
            // The text beside the field moves by the same distance. With the field going from 200
            // to 350, a text at 260 goes to 410.
            uiSetGeometry(b.iPanel, b.iTextCtrl, -1, el + (al - bl), -1, -1);
        }
    }
    // The characteristic picture under the thresholds.
    const int s3 = f.iDeskriptor(kParSchwelle3);
    // The picture is placed relative to the third threshold, so it needs that field, and a channel
    // below the number of active controllers. bearbeite redraws it later through the stored
    // handle.
    if (iGetKanalNr() < cGetAnzAktRegler() && s3 >= 0 && desk(f, s3).iCtrl) {
        int t = 0, l = 0, h = 0, w = 0;
        uiGetGeometry(desk(f, s3).iPanel, desk(f, s3).iCtrl, &t, &l, &h, &w);
        z().bildPanel = desk(f, s3).iPanel;
        z().bild = uiNewControl(z().bildPanel, UI_PICTURE, "", t + 50, 10, 300, 600);
        vShowReglerPicture(z().bildPanel, z().bild, iGetFensterKanal());
    }
    // The second control value: how modes are linked, and where to read more.
    if (cGetStellgroesse2Flag() && modusI >= 0 && desk(f, modusI).iCtrl) {
        const sParArray& m = desk(f, modusI);
        int t = 0, l = 0, h = 0, w = 0, pt = 0, pl = 0, ph = 0, pw = 0;
        uiGetGeometry(m.iPanel, m.iCtrl, &t, &l, &h, &w);
        uiGetPanelGeometry(m.iPanel, &pt, &pl, &ph, &pw);
        const int rand = 30;
        const std::string hinweis = sSprachText(
            "Mittels der Funktion 'Stellgrösse' können mehrere Reglermodi miteinander verknüpft werden. "
            "Dadurch ist es möglich, z.B. einen pQ-Regler oder eine Ablösende Regelung aufzubauen.\n\n\n"
            "Mehr Details dazu finden sie hier:",
            "Multiple controller modes can be linked together using the function 'Control value'. "
            "Thereby it is possible to build e.g. a pQ-Controller or an Alternating control.\n\n\nFor "
            "more details please click here:",
            "A l'aide de la fonction 'Valeur de contrôle', plusieurs modes de régulateur peuvent être "
            "liés ensemble. Ainsi il est possible de constuire par example une Régulateur pQ ou une "
            "Régulation alternance.\n\n\nPlus des détails vous trouvez ici:");
        // The paragraph breaks at words in its box; the line that points to
        // more stands below it with the button at its end, so that the button
        // lies beside that line, never on it, however the paragraph breaks.
        const std::size_t absatz = hinweis.find("\n\n\n");
        // If the text has no triple line break, the paragraph is the whole text and the pointing
        // line is empty.
        const std::string oben = hinweis.substr(0, absatz);
        const std::string zeile = absatz == std::string::npos ? std::string() : hinweis.substr(absatz + 3);
        // At least 100 wide, so that a narrow panel cannot make the divisor below zero or
        // negative.
        const int breite = std::max(100, pw - 2 * rand);
        const int text = uiNewControl(m.iPanel, UI_TEXT_MSG, oben, t + 240, rand, 100, breite);
        // Automatic sizing must be off, otherwise the width and the height set below would not
        // hold.
        uiSetAutoSize(m.iPanel, text, false);
        const int zeilenHoehe = std::max(1, uiGetTextHeight(m.iPanel, text));
        // As many lines as the words need, and one for where they break.
        const int zeilen = uiGetTextWidth(m.iPanel, text, oben) / breite + 2;
        uiSetGeometry(m.iPanel, text, -1, -1, zeilen * zeilenHoehe, -1);
        const int zeileOben = t + 240 + (zeilen + 1) * zeilenHoehe;
        // Created with size 0, it takes the size of its text. The measured width then places the
        // button 12 to its right, centred on the line's height.
        const int verweis = uiNewControl(m.iPanel, UI_TEXT_MSG, zeile, zeileOben, rand, 0, 0);
        int vt = 0, vl = 0, vh = 0, vw = 0;
        uiGetGeometry(m.iPanel, verweis, &vt, &vl, &vh, &vw);
        constexpr int kKnopfHoehe = 24;
        z().mehrPanel = m.iPanel;
        z().mehr = uiNewControl(m.iPanel, UI_COMMAND_BUTTON, sSprachText("Mehr", "More", "Plus"),
                                zeileOben + (vh - kKnopfHoehe) / 2, rand + vw + 12, kKnopfHoehe, 80);
    }
    // The AC variant: the live correction values and their active marker.
    if (cGetZT4ACTyp()) {
        bool erste = true;
        for (int k = 0; k < kKorrekturen; ++k) {
            const int i = f.iDeskriptor(kParKorrektur1 + k);
            if (i < 0 || !desk(f, i).iCtrl) continue;
            const sParArray& d = desk(f, i);
            int t = 0, l = 0, h = 0, w = 0;
            uiGetGeometry(d.iPanel, d.iCtrl, &t, &l, &h, &w);
            // The heading is made once, above the first correction value that has a control.
            if (erste) {
                uiNewControl(d.iPanel, UI_TEXT_MSG,
                             sSprachText("Aktuelle Korrekturwerte", "Actual correction values",
                                         "Valeurs de correction actuelles"),
                             13, l - 20);
                erste = false;
            }
            // The marker goes to the right of the field's text or, if there is none, of the field
            // itself: then el is the field's right edge and ew stays 0.
            int et = t, el = l + w, eh = 0, ew = 0;
            if (d.iTextCtrl) uiGetGeometry(d.iPanel, d.iTextCtrl, &et, &el, &eh, &ew);
            const int m = uiNewControl(d.iPanel, UI_TEXT_MSG,
                                       sSprachText("=> aktiver Wert", "=> active value", "=> valeur active"), et,
                                       el + ew + 20);
            uiSetBackColor(d.iPanel, m, kGruen);
            // Hidden until korrekturLesen learns which value is active. Values without a control
            // keep the handle 0, which is tested there.
            uiSetVisible(d.iPanel, m, false);
            z().marker[static_cast<std::size_t>(k)] = m;
        }
    }
    (void)p;
}

int vorSpeichern(ParamFenster&)
{
    // The question is only needed with a card's data at hand and a changed scaling. Any answer but
    // yes keeps the window open, with nothing saved.
    if (cGetAnalyseDatenFlag() && z().anpassen) {
        const int antwort = iShowMeldung(
            kMeldungJaNeinHilfe, kArtFrage, 1, "",
            sSprachText("Durch das Verändern des Parameter 'Reglermodus' müssen\neinige Werte auf der angeschlossenen "
                        "Karte angepasst werden!\nSoll diese Änderung ausgeführt werden?",
                        "Because the parameter 'Controller mode' has been changed,\nsome values on the connected card "
                        "must be adapted!\nWould you like to start this process?",
                        "Le paramètre 'Mode de régulateur' a subi une modification.\nPar conséquent, quelques valeurs "
                        "de la carte raccordée\ndoivent être adaptées. Voulez-vous démarrer le processus?"),
            kHilfeAnpassen);
        if (antwort != kAntwortJa) return OK_BLEIBEN;
        // After a failed last transfer the adaptation is skipped. If it fails itself, the window
        // closes without saving.
        if (z().letzte == 0 && gesendet(cWriteSkalParameter(2, 1, 1)) != 0) {
            vKomAbbruch();
            return OK_OHNE_SPEICHERN;
        }
    }
    if (cCheckOpenLoopSetting() != 0) {
        vKomAbbruch();
        return OK_OHNE_SPEICHERN;
    }
    return OK_WEITER;
}

// Undoes the session if something was changed. The window's own parameters come from the temporary
// store; those changed as follow-ups are read back from the module or, where that is not possible,
// taken from the copy made at opening.
void abbrechen(ParamFenster& f)
{
    signed char r = 0;
    if (cGetSpeichernFlag()) {
        vLoadTempParameter(f.array, f.n, 0);
        const int kanal = iGetFensterKanal();
        if (!cGetGeneralCloseAktiv()) r = cBefehlSenden(kBefehlVerwerfen, 0);
        // A result of -1 from the discard command still allows reading back. A real failure, a
        // general close or missing card data leads to the saved copy instead.
        if (r <= 0 && !cGetGeneralCloseAktiv() && cGetAnalyseDatenFlag()) {
            r = 0;
            if (z().anpassen) {
                // The scaling is sent again from the restored values, and the factors are read
                // after it, before single values are fetched.
                r = gesendet(cWriteSkalParameter(1, 0, 0));
                if (r == 0) r = gesendet(cReadVariableFaktor(1, -1));
            }
            // Reads one parameter back if the condition holds and no earlier step has failed.
            // After the first error the remaining calls do nothing.
            auto lesen = [&r](bool wenn, int nr, int index) {
                if (r == 0 && wenn) r = gesendet(cReadAutoSingleValue(nr, index, nullptr));
            };
            lesen(z().magnetTyp, kParMagnetTyp, kanal);
            lesen(z().ventilTyp, kParVentilTyp, kanal);
            lesen(z().treiber2, kParAusgangB, kanal);
            lesen(z().einheit, kParAnzeigeEinheit, kanal);
            lesen(z().einheit && cGetLPHFlag() && kanal == 0, kParEinheitEncoder, 0);
            // The currents the mode follow-ups defaulted come back from the module.
            if (r == 0 && z().magnetTyp) r = static_cast<signed char>(cSetStromParamDefault(0, 0, -1));
        } else {
            for (const Gesichert& g : z().kopie) cSetParamValue(g.nr, g.index, nullptr, g.i, g.gleit ? g.d : g.i);
        }
        vParamFensterAuffrischen();
        vParamFensterLiveWerte();
    }
    // Cleared on each path, so that the next window does not find changes that have already been
    // dropped.
    vSetSpeichernFlag(0);
    if (r > 0) vKomAbbruch();
    seiteMerken(f);
}

ParamFensterArt reglerArt()
{
    ParamFensterArt a;
    a.key = 'J';
    a.kapazitaet = 51;
    a.hilfe = kHilfe;
    a.name = "Regler";
    a.liveImmer = false;
    for (int nr : {kParEigeneEinheit, kParAnzeigeEinheit, kParReglermodus}) {
        a.regeln[nr].liveWerte = true;
        a.regeln[nr].neuAuswaehlen = true;
    }
    // int{} is needed because 1313 is a plain int: a braced list of enum constants and an int has
    // no common type that the loop could deduce.
    for (int nr : {int{kParIAnteil}, int{kParIAnteilStell}, int{kParRegeldiffSkal}, int{kParRegeldiff100}, 1313})
        a.regeln[nr].neuAuswaehlen = true;
    for (std::size_t k = 0; k < kPositiv.size(); ++k) {
        a.regeln[kPositiv[k]].neuAuswaehlen = true;
        a.regeln[kNegativ[k]].neuAuswaehlen = true;
    }
    a.regeln[kParDigEingang] = ParamRegel{kListeDigEin, kParDigEingang, false};
    a.nachAufbau = aufbauen;
    // Runs once the window is open. The copy for Cancel has to be taken here, before the first
    // edit can change a value.
    a.nachOeffnen = [](ParamFenster& f) {
        const sPnlArray& p = f.panel[0];
        if (p.iTabCtrl > 0) uiTabSetActivePage(p.iPanel, p.iTabCtrl, g_aktivTab);
        tabsDimmen(f, modus());
        kopieNehmen();
        f.hinweis = iCreateNoEditTextCtrl(p, "");
        z().gezeigt.fill(std::nan(""));
        z().markiert = -1;
    };
    a.nachAuswahl = [](ParamFenster& f) {
        // Only bit 0 of the status counts. Without communication it is taken as 1, so the hint
        // about the 'Disable' state does not appear off-line.
        const int status = cGetKomFlag() ? (cGetStatusByte(1, iGetFensterKanal()) & 1) : 1;
        if (f.hinweis)
            uiSetText(f.panel[0].iPanel, f.hinweis,
                      status == 0 ? sSprachText("Einige Parameter sind nur im Status 'Disable' veränderbar!",
                                                "Some values can only be changed in the state 'Disable'!",
                                                "Certains paramètres ne peuvent être modifiés qu'en mode 'Disable'!")
                                  : "");
    };
    a.bearbeiten = bearbeite;
    a.leerlauf = korrekturLesen;
    a.ereignis = [](ParamFenster& f, const UiEvent& ev) {
        if (z().mehr && ev.panel == z().mehrPanel && ev.control == z().mehr) iShowHelp(0, 0, -2, nullptr, 8, 16010);
        // Stored at each event, so that the page is known however the window is closed.
        seiteMerken(f);
    };
    a.vorSpeichern = vorSpeichern;
    a.beiOK = seiteMerken;
    a.abbrechen = abbrechen;
    return a;
}

}  // namespace

// Fetches the seven correction values and the number of the active one into the store. It returns
// 0 on success; korrekturLesen hands another result on to its caller.
signed char cKorrekturwerteLesen(int kanal)
{
    if (cGetQVLV2Flag()) {
        // The second generation keeps these values at live positions, which a
        // group read of the parameters does not return. A module that reads
        // groups gives them all with one request for its live positions;
        // otherwise each is read alone.
        if (cGetQVLv2GrpLesenFlag() == 1) {
            std::vector<QvlV2GruppenZiel> ziele;
            int gruppe = -1;
            bool live = true;
            for (int nr = kParKorrektur1; nr <= kParKorrekturAktiv; ++nr) {
                int g = 0;
                const int pos = iGetParamGruppeMC(&g, nr);
                // Parameters without a position on this module are left out of the group request.
                if (pos < 0) continue;
                // One group request serves only if all positions are live ones, from 200 on, and
                // lie in the same group. A single exception turns live off for good, and the
                // values are read one by one below.
                live = live && pos >= kLivePosition && (gruppe < 0 || g == gruppe);
                gruppe = g;
                ziele.push_back({pos, nr});
            }
            if (live && !ziele.empty())
                return iQVLV2GruppenWerteLesen(gruppe, kanal, kLivePosition, ziele) == 0 ? 0 : 1;
        }
        signed char r = 0;
        // Stops at the first failed read; the values read before it stay in the store.
        for (int nr = kParKorrektur1; r == 0 && nr <= kParKorrekturAktiv; ++nr)
            r = gesendet(cReadAutoSingleValue(nr, kanal, nullptr));
        return r;
    }
    // The first generation answers them as the eight values of the group's
    // read command from value number 41 on, a place the catalogue's read map
    // does not hold: each is stored by its number.
    std::array<V1WertZiel, kKorrekturen + 1> ziele{};
    // Eight entries, from number 41 for 101910 up to 48 for 101917, the active one.
    for (int k = 0; k <= kKorrekturen; ++k)
        ziele[static_cast<std::size_t>(k)] = {kErsteKorrekturNrV1 + k, kParKorrektur1 + k};
    return gesendet(cV1GruppenWerteLesen(kGruppeKorrektur, kKorrekturen + 1, kErsteKorrekturNrV1, kanal, ziele));
}

int iGetReglerAktivTab() { return g_aktivTab; }
void vSetReglerAktivTab(int seite) { g_aktivTab = seite; }

// Gives the neighbours that limit a threshold; 0 leaves a side open. The outer thresholds 1319 and
// 1322 have one neighbour each.
SchwellenRegel sSchwellenRegel(int paramNr, int reglermodus)
{
    switch (paramNr) {
    case kParSchwelle1: return {kParSchwelle2, 0};
    // 1321 limits 1320 only in mode -8; in other modes 1319 is its sole limit.
    case kParSchwelle2: return reglermodus == -8 ? SchwellenRegel{kParSchwelle3, kParSchwelle1} : SchwellenRegel{0, kParSchwelle1};
    case kParSchwelle3: return {kParSchwelle4, kParSchwelle2};
    case kParSchwelle4: return {0, kParSchwelle3};
    default: return {};
    }
}

// Searches both lists, so it works in both directions: 1305 gives 1306 and 1306 gives 1305. The
// result 0 means no partner, and bearbeite then copies nothing.
int iSymmetriePartner(int paramNr)
{
    for (std::size_t k = 0; k < kPositiv.size(); ++k) {
        if (kPositiv[k] == paramNr) return kNegativ[k];
        if (kNegativ[k] == paramNr) return kPositiv[k];
    }
    return 0;
}

void vShowReglerFunktion()
{
    // Built once and kept for the program run, since Zustand holds a pointer to it.
    static const ParamFensterArt art = reglerArt();
    z() = Zustand{};
    // Must be set before the window opens, because bearbeite reaches the description through this
    // pointer.
    z().art = &art;
    iParamFensterZeigen(art);
    // Clears the handles and the copy once the window is done, so that nothing points at controls
    // that are gone.
    z() = Zustand{};
}
