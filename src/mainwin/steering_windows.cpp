/*
 * Runs the steering controller's setting windows and the window for direct operation of its
 * digital inputs. The two setting windows share one description and the general parameter window;
 * an idle pass watches the lock and updates them when it changes. The direct operation window asks
 * for a password, then runs its own loop in which a toggle hands the inputs to the program and
 * four rings write them. Each ring change stores the inputs, recomputes the parity and then sends
 * both. The chosen enable state goes back to the main window only after the loop has ended.
 */
#include "mainwin/steering_windows.h"

#include "catalogue/value_store.h"
#include "catalogue/window_selection.h"
#include "comm/error_routine.h"
#include "comm/transfers.h"
#include "core/device_state.h"
#include "mainwin/config_services.h"
#include "mainwin/steering_panel.h"
#include "parwin/form_builder.h"
#include "resources/steering_panels.h"
#include "ui/help.h"
#include "ui/language.h"
#include "ui/message_box.h"

#include <array>
#include <utility>

namespace {

enum : int {
    kParSperre = 10890,
    kParModus = 10888,
    kParEingaenge = 10016,
    kParAusgaenge = 10017,
    // The digital inputs are the consecutive parameters 110 to 117. iSetAllDigEin counts through
    // them, so the first and last numbers must enclose the whole group.
    kParEnable = 110,
    kParSitz = 111,
    kParModusBit1 = 112,
    kParModusBit2 = 113,
    kParParitaet = 114,
    kParRemote = 115,
    kParLetzterEingang = 117,
    kExtern = 2,
    kHilfeBedienung = 5350,
    kPollMs = 50,
    kGruen = 0x00FF00,
    kRot = 0xFF0000,
};

std::function<void(int)> g_hook;
// Stays true after one accepted password, so later openings do not ask again until
// vQRNBedienungPasswortVergessen resets it.
bool g_passwortAngenommen = false;
// Lock state last shown in a setting window: 0 free, 1 locked, -1 not yet shown.
signed char g_sperre = -1;

// ---- settings windows
void sperreDurchgang(const ParamFensterArt& art, ParamFenster& f)
{
    const signed char jetzt = bQRNBearbeitenGesperrt() ? 1 : 0;
    // The idle pass comes here again and again; without this test the parameters would be selected
    // anew each time, not just when the lock changes.
    if (jetzt == g_sperre) return;
    g_sperre = jetzt;
    // OK is there to store what was edited: usable while editing is possible.
    uiSetDimmed(f.panel[0].iPanel, f.panel[0].iOkBtn, jetzt == 1);
    vParamFensterNeuAuswaehlen(art, f, 0);
}

ParamFensterArt einstellungsArt(const char* key, int n, int hilfe, const char* name)
{
    ParamFensterArt a;
    a.key = key;
    a.kapazitaet = n;
    a.hilfe = hilfe;
    a.name = name;
    a.nachStatus = false;
    a.editHauptfenster = false;
    a.abbruchHauptfenster = false;
    a.okSpeichertImmer = true;
    a.nachAufbau = [](ParamFenster& f) { iCreateNoEditTextCtrl(f.panel[0], ""); };
    return a;
}

void zeigeEinstellungen(const ParamFensterArt& basis)
{
    // Works on a copy, since the shared description is constant and the parent panel is known only
    // now. Both lambdas refer to this local copy, so they must not be called after the function
    // has returned.
    ParamFensterArt art = basis;
    art.elternPanel = iQRNPanelHandle();
    art.nachOeffnen = [&art](ParamFenster& f) { sperreDurchgang(art, f); };
    art.leerlauf = [&art](ParamFenster& f) {
        sperreDurchgang(art, f);
        return 0;
    };
    // Forgets the state of the window shown before, so the first pass sets the OK button in any
    // case.
    g_sperre = -1;
    iParamFensterZeigen(art);
}

// ---- direct operation window
struct Ring {
    int ctrl;
    SprachText label;
    std::vector<std::pair<SprachText, int>> items;
};

// The rings with their labels and items, built once on the first call. The first item of each ring
// has the value 0, and freigabe relies on that when it selects index 0 to match the inputs it sets
// to 0.
const std::array<Ring, 4>& ringe()
{
    static const std::array<Ring, 4> r = {{
        {BED_B_ENABLE, {{"__Steuerung", "__Steering", "__Contrôle"}},
         {{{{"Sperren", "Disable", "Désactiver"}}, 0}, {{{"Freigeben", "Enable", "Activer"}}, 1}}},
        {BED_B_SEAT, {{"Sitz __Position", "Seat __position", "__Position du siège"}},
         {{{{"0°/90°", "0°/90°", "0°/90°"}}, 0}, {{{"180°", "180°", "180°"}}, 1}}},
        {BED_B_MODE, {{"__Modus", "__Mode", "__Mode"}},
         {{{{"Ackerman steering mode", "Ackerman steering mode", "Ackerman steering mode"}}, 0},
          {{{"Front/Rear steering mode", "Front/Rear steering mode", "Front/Rear steering mode"}}, 1},
          {{{"Crab steering mode", "Crab steering mode", "Crab steering mode"}}, 2},
          {{{"Maintenance mode", "Maintenance mode", "Maintenance mode"}}, 3}}},
        {BED_B_REMOTE, {{"__Bedienung", "__Operation", "__Télécommande"}},
         {{{{"Lokal", "Local", "Local"}}, 0}, {{{"Remote", "Remote", "Remote"}}, 1}}},
    }};
    return r;
}

constexpr const char* kEinText[8] = {"DigInp1\nEnable steering", "DigInp2\nSeat position", "DigInp3\nMode bit 1",
                                     "DigInp4\nMode bit 2",      "DigInp5\nParity",        "DigInp6\nRemote operation",
                                     "DigInp7\nnot used",        "DigInp8\nnot used"};
constexpr const char* kAusText[8] = {"DigOut1\nError", "DigOut2\nEnable driving", "DigOut3\nSeat position",
                                     "DigOut4",        "DigOut5",                "DigOut6\nParity",
                                     "DigOut7\nAll wheels straight", "DigOut8\nRemote"};
// Indexed by output bits, not by the ring's values: here 1 is crab and 2 front/rear, in the mode
// ring it is the other way round. The two orders must not be merged.
constexpr const char* kModusText[4] = {"Ackerman steering mode", "Crab steering mode", "Front/Rear steering mode",
                                       "Maintenance mode"};

int wert(int nr) { return iGetIntParamValue(nr, 0, 0); }

// A ring's label shows no accelerator mark.
std::string ohneKuerzel(std::string s)
{
    // Removes every mark, so \"Sitz __Position\" becomes \"Sitz Position\". The search goes on at
    // the same place, because the rest of the text has moved up.
    for (std::size_t p = s.find("__"); p != std::string::npos; p = s.find("__", p)) s.erase(p, 2);
    return s;
}

// The item of a ring for a value; a value no item has selects none.
void waehle(int panel, int ring, int v)
{
    for (int k = 0; k < uiGetItemCount(panel, ring); ++k) {
        int w = -1;
        uiGetItemValue(panel, ring, k, &w);
        if (w == v) {
            uiSetIndex(panel, ring, k);
            return;
        }
    }
    // This happens when the inputs are read externally: iSetAllDigEin then stores 2, for which the
    // enable, seat and remote rings have no item.
    uiSetIndex(panel, ring, -1);
}

void ringeSchreiben(int panel)
{
    waehle(panel, BED_B_ENABLE, wert(kParEnable));
    waehle(panel, BED_B_SEAT, wert(kParSitz));
    // The mode ring is filled from the controller's steering mode, while the other three show the
    // input parameters themselves.
    waehle(panel, BED_B_MODE, wert(kParModus));
    waehle(panel, BED_B_REMOTE, wert(kParRemote));
}

void ringeDimmen(int panel, bool gedimmt)
{
    for (const Ring& r : ringe()) uiSetDimmed(panel, r.ctrl, gedimmt);
}

void texteSetzen(int panel)
{
    uiSetPanelTitle(panel, sSprachText("Direkte ORVA Bedienung", "Direct ORVA operation", "Opération ORVA directe"));
    uiSetCaption(panel, BED_OK_TASTE, sSprachText("__Schliessen", "__Close", "__Fermer"));
    uiSetCaption(panel, BED_HELP_TASTE, sSprachText("__Hilfe", "__Help", "A__ide"));
    uiSetText(panel, BED_TEXT_1, sSprachText("Bedienung", "Operation", "Opération"));
    uiSetText(panel, BED_TEXT_2, sSprachText("Digitale Eingänge", "Digital inputs", "Entrées digitales"));
    uiSetText(panel, BED_TEXT_3, sSprachText("Digitale Ausgänge", "Digital outputs", "Sorties digitales"));
    for (const Ring& r : ringe()) {
        uiSetCaption(panel, r.ctrl, ohneKuerzel(sSprachText(r.label)));
        // The items are cleared first, so those of the loaded panel do not remain beside the ones
        // added here.
        uiClearItems(panel, r.ctrl);
        for (const auto& [text, v] : r.items) uiAddItem(panel, r.ctrl, sSprachText(text), v);
    }
    for (int k = 0; k < 8; ++k) {
        for (const auto& [ctrl, text] : {std::pair{iBedDigEin(k), kEinText[k]}, std::pair{iBedDigAus(k), kAusText[k]}}) {
            uiSetCaption(panel, ctrl, text);
            int top = 0, left = 0, h = 0, w = 0;
            uiGetGeometry(panel, ctrl, &top, &left, &h, &w);
            // Puts the lamp's label to its right with a gap of 8, using the lamp's own width.
            uiSetLabelPosition(panel, ctrl, top, left + w + 8);
            uiSetOnColor(panel, ctrl, kGruen);
        }
    }
    uiSetCaption(panel, BED_SET_AKTIV, ohneKuerzel(sSprachText("__Freigabe", "__Release", "__Validation")));
    uiSetOnOffText(panel, BED_SET_AKTIV,
                   sSprachText("Direkte Bedienung sperren", "Disable direct operation", "Désactiver opération direct"),
                   sSprachText("Direkte Bedienung freigeben", "Enable direct operation", "Activer opération direct"));
    uiSetOnColor(panel, BED_SET_AKTIV, kGruen);
    uiSetOffColor(panel, BED_SET_AKTIV, kRot);
}

void lampen(int panel)
{
    const int ein = wert(kParEingaenge);
    const int aus = wert(kParAusgaenge);
    for (int k = 0; k < 8; ++k) {
        // Bit k belongs to lamp k, so bit 0 is DigInp1 or DigOut1: a value of 5 lights lamps 1 and
        // 3.
        uiSetInt(panel, iBedDigEin(k), (ein >> k) & 1);
        uiSetInt(panel, iBedDigAus(k), (aus >> k) & 1);
    }
    // Bits 3 and 4 of the outputs, DigOut4 and DigOut5, give the mode: 0x08 gives index 1, crab,
    // and 0x10 gives index 2, front/rear.
    uiSetText(panel, BED_TEXT_MODE, kModusText[((aus >> 3) & 1) | (((aus >> 4) & 1) << 1)]);
}

// The direct-enable toggle changed to v: after the question the inputs follow.
void freigabe(int panel, int& einstellung)
{
    int v = 0;
    uiGetInt(panel, BED_SET_AKTIV, &v);
    const std::string frage =
        v == 1 ? sSprachText("ACHTUNG:\nAlle Digitalen Eingänge werden auf 0 gesetzt und nicht mehr extern eingelesen!",
                             "ATTENTION:\nAll digital inputs are set to 0 and no longer read in externally!",
                             "ATTENTION:\nToutes les entrées digitales sont définies sur 0 et ne sont plus lues en "
                             "externe!")
               : sSprachText("ACHTUNG:\nAlle Digitalen Eingänge werden wieder extern eingelesen!",
                             "ATTENTION:\nAll digital inputs are read in externally again!",
                             "ATTENTION:\nToutes les entrées digitales sont relues à l'extérieur!");
    // Any answer other than 2 counts as a refusal: the toggle has already moved, so it is set back
    // to the last accepted state and nothing is sent.
    if (iShowMeldung(2, 4, 0, "", frage, -1) != 2) {
        uiSetInt(panel, BED_SET_AKTIV, einstellung);
        return;
    }
    ringeDimmen(panel, v == 0);
    // The rings are put on their first items to agree with the zeros that iSetAllDigEin is about
    // to write.
    if (v == 1)
        for (const Ring& r : ringe()) uiSetIndex(panel, r.ctrl, 0);
    const int r = iSetAllDigEin(v);
    vSetSpeichernFlag(1);
    // Taken over even when sending failed, since the toggle already shows v.
    einstellung = v;
    if (r != 0) vKomAbbruch();
}

// A ring changed: its inputs, then the parity, to the module at once.
void ringGeaendert(int panel, int ring)
{
    int m = 0;
    uiGetInt(panel, ring, &m);
    std::vector<int> gesendet;
    switch (ring) {
    case BED_B_MODE:
        // The mode is split over two inputs with the low bit in mode bit 2. Crab, value 2, gives
        // bit 2 = 0 and bit 1 = 1; front/rear, value 1, gives the reverse.
        cSetParamValue(kParModusBit2, 0, nullptr, m & 1, 0.0);
        cSetParamValue(kParModusBit1, 0, nullptr, (m >> 1) & 1, 0.0);
        gesendet = {kParModusBit2, kParModusBit1};
        break;
    case BED_B_ENABLE: gesendet = {kParEnable}; break;
    case BED_B_SEAT: gesendet = {kParSitz}; break;
    case BED_B_REMOTE: gesendet = {kParRemote}; break;
    // The window's loop passes on every commit it does not handle itself, so controls that are not
    // rings end here without effect.
    default: return;
    }
    if (ring != BED_B_MODE) cSetParamValue(gesendet[0], 0, nullptr, m, 0.0);
    // The parity is computed from the stored values, so the changed input must have been written
    // before. It is also sent last, after the inputs it covers.
    cSetParamValue(kParParitaet, 0, nullptr, iGetDigEinParity(), 0.0);
    gesendet.push_back(kParParitaet);
    vSetSpeichernFlag(1);
    for (int nr : gesendet) {
        const signed char r = cSendAutoSingleValue(nr, 0, nullptr);
        // 0 and -1 both count as no error. After any other result the remaining values are not
        // sent.
        if (r != 0 && r != -1) {
            vKomAbbruch();
            break;
        }
    }
    waehle(panel, ring, m);
}

int parentBed()
{
    const int p = iQRNPanelHandle();
    return p > 0 ? p : 0;
}

} // namespace

// Off line counts as locked; on line, bit 0 of the lock parameter decides.
bool bQRNBearbeitenGesperrt() { return !cGetKomFlag() || (wert(kParSperre) & 1) != 0; }

const ParamFensterArt& sQRNSteeringUnitArt()
{
    static const ParamFensterArt a = einstellungsArt("s", 5, 5320, "Steering Unit");
    return a;
}

const ParamFensterArt& sQRNEinstArt()
{
    static const ParamFensterArt a = einstellungsArt("t", 10, 5330, "Straddle Carrier Einstellungen");
    return a;
}

void vShowQRNSteeringUnit() { zeigeEinstellungen(sQRNSteeringUnitArt()); }
void vShowQRNEinst() { zeigeEinstellungen(sQRNEinstArt()); }

// Returns 1 for an odd number of set inputs, so that together with the parity input the number is
// even. Enable and mode bit 1 give 0, enable alone gives 1. Any value other than 0 counts as set.
int iGetDigEinParity()
{
    int n = 0;
    for (int nr : {kParEnable, kParSitz, kParModusBit1, kParModusBit2, kParRemote}) n += wert(nr) != 0 ? 1 : 0;
    return n & 1;
}

// In direct operation every input gets 0, parity included, which fits because no input is set.
// Otherwise they get kExtern. The first failed transfer ends the loop with its code, and the
// inputs after it keep their old values.
int iSetAllDigEin(int direct)
{
    for (int nr = kParEnable; nr <= kParLetzterEingang; ++nr) {
        cSetParamValue(nr, 0, nullptr, direct ? 0 : kExtern, 0.0);
        const signed char r = cSendAutoSingleValue(nr, 0, nullptr);
        if (r != 0 && r != -1) return r;
    }
    return 0;
}

void vSetQRNBedienungHook(std::function<void(int)> hook) { g_hook = std::move(hook); }
void vQRNBedienungPasswortVergessen() { g_passwortAngenommen = false; }

void vShowQRNBedienung()
{
    if (!g_passwortAngenommen) {
        // A cancelled password leaves the flag false and returns before any panel is loaded, so
        // the next call asks again.
        g_passwortAngenommen = iKonfigPasswort() != 0;
        if (!g_passwortAngenommen) return;
    }
    const int panel = iLoadBedPanel(parentBed());
    if (panel <= 0) return;
    vSetParamFensterFlag(1);
    // A local copy of the enable state: freigabe changes it and the last line hands it back, so
    // the main window's setting stays as it was while this window is open.
    int einstellung = iQRNGetDigEinDirektFreigabe();
    texteSetzen(panel);
    ringeSchreiben(panel);
    ringeDimmen(panel, einstellung == 0);
    uiSetInt(panel, BED_SET_AKTIV, einstellung);
    uiInstallPopup(panel);
    bool speichern = false;
    for (;;) {
        // The hook runs at the start of every pass, before the close flag is tested, so a flag set
        // by the hook takes effect at once.
        if (g_hook) g_hook(panel);
        // This way out leaves speichern false, so no store command is sent, unlike closing by the
        // button or the window frame.
        if (cGetGeneralCloseFlag()) break;
        UiEvent ev;
        if (!uiPollEvent(&ev, kPollMs)) {
            // The lamps are refreshed only in passes without an event, at the pace of the poll
            // time.
            lampen(panel);
            continue;
        }
        if (ev.panel != panel) continue;
        if (ev.kind == UI_EVENT_CLOSE) {
            speichern = true;
            break;
        }
        if (ev.kind != UI_EVENT_COMMIT) continue;
        if (ev.control == BED_OK_TASTE) {
            speichern = true;
            break;
        }
        if (ev.control == BED_HELP_TASTE) iShowHelpNumber(kHilfeBedienung);
        else if (ev.control == BED_SET_AKTIV) freigabe(panel, einstellung);
        else ringGeaendert(panel, ev.control);
    }
    if (speichern) {
        const signed char r = cBefehlSenden(kBefehlSpeichern, 0);
        // Only a positive result is treated as a broken connection; otherwise the mark for unsaved
        // changes is taken back.
        if (r > 0) vKomAbbruch();
        else vSetSpeichernFlag(0);
    }
    uiRemovePopup(panel);
    uiDiscardPanel(panel);
    vSetParamFensterFlag(0);
    // Resets the close request, which would otherwise end the next opening in its first pass.
    vSetGeneralCloseFlag(0);
    vQRNSetDigEinDirektFreigabe(einstellung);
}
