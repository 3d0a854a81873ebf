/*
 * Turns clicks, key presses and mouse moves on the main panel into actions. Events of a channel
 * page go either to a function block, which shows a tip or opens its window, or to a table that
 * gives each indicator its tip. A tab change, by hand or from code, is checked, stored as the
 * current channel, sent on and then drawn. The pop-up on a live value builds its items from the
 * parameter and hands the chosen one to the adding routine, which works with that same current
 * channel.
 */
#include "app/panel_callbacks.h"

#include "app/block_windows.h"
#include "app/menu_commands.h"
#include "app/menus.h"
#include "app/program_hooks.h"
#include "catalogue/selection.h"
#include "catalogue/value_store.h"
#include "comm/transfers.h"
#include "core/device_state.h"
#include "core/individual_list.h"
#include "mainwin/control_value_tip.h"
#include "mainwin/io_check_lists.h"
#include "mainwin/live_values_display.h"
#include "mainwin/main_panel.h"
#include "resources/main_panels.h"
#include "ui/help.h"
#include "ui/language.h"
#include "ui/message_box.h"

namespace {

constexpr int kMenuDiagnose = 49;
constexpr int kMenuUpdates = 68;
constexpr int kInfoSchliessen = 2;

// Ties a control to a tip number; several controls may share one tip, so the number does not lead
// back to a single control.
struct Indikator {
    int control;
    int tipp;
};

// The names of the assigned inputs, outputs and errors and their tips.
constexpr Indikator kIndikatoren[] = {
    {kp::EING_SK, 12},     {kp::EING_SK_2, 12},   {kp::EIN1_SK, 51},     {kp::EIN1_IK, 51},
    {kp::EING_IK, 13},     {kp::EING_IK_2, 13},   {kp::EING_IK_1, 13},   {kp::EIN1_KF, 14},
    {kp::EIN1_LPH, 14},    {kp::EIN1_FS, 15},     {kp::EIN1_PS, 15},     {kp::EIN2_FS, 16},
    {kp::EIN2_PS, 16},     {kp::EIN3_FS, 17},     {kp::EIN3_PS, 17},     {kp::EIN1_RF, 18},
    {kp::EIN1_HB, 42},     {kp::EIN2_HB, 43},     {kp::EIN3_HB, 44},     {kp::EIN4_HB, 45},
    {kp::EIN1_STELL2, 50}, {kp::EIN1_BA, 19},     {kp::TXT_ANZ29, 19},   {kp::TXT_ANZ30, 19},
    {kp::EIN1_VT1, 20},    {kp::EIN1_VT2, 21},    {kp::AUS_VT1, 22},     {kp::AUS_VT2, 23},
    {kp::AUS_AA, 47},      {kp::ERR_SK, 26},      {kp::ERR_VT1_KS, 27},  {kp::ERR_VT1_KB, 28},
    {kp::ERR_VT2_KS, 29},  {kp::ERR_VT2_KB, 30},  {kp::ERR_IK, 31},      {kp::AUS1_FF, 33},
    {kp::AUS2_FF, 34},     {kp::AUS3_FF, 35},     {kp::AUS4_FF, 52},     {kp::AUS5_FF, 53},
};

constexpr int kParamKanal = 101;
constexpr int kParamRegler = 103;
constexpr int kParamMagnetAusgang = 904;
constexpr int kParamMagnetA = 901;
constexpr int kParamMagnetB = 902;
constexpr int kDigEingaenge = 10016;
constexpr int kDigAusgaenge = 10017;
constexpr int kInterneSignale = 10107;
constexpr int kLiveErster = 10001;
constexpr int kLiveLetzter = 10998;
// An assignment parameter holds this value when the function has no signal; it must be tested
// before the split at 128, or it would pass for internal signal 128.
constexpr int kNichtZugeordnet = 255;
constexpr int kErstesInternesSignal = 128;

// The parameters that name the input (or solenoid output) a function uses.
constexpr int kEingangsZuordnungen[] = {402, 602, 603, 604, 628, 629, 630, 702, 802, 807,
                                        1702, 1703, 1704, 1705, kParamMagnetA, kParamMagnetB};

bool istEingangsZuordnung(int p) {
    for (int e : kEingangsZuordnungen)
        if (e == p) return true;
    return false;
}

// Prefers the registered hook, passing 1 as for an entry from the user interface; without a hook
// the pair goes straight into the list.
void hinzufuegen(int nr, int index) {
    if (const auto& add = rProgramHooks().addItemToIndividuelleDaten) {
        add(nr, index, 1);
        return;
    }
    vSetParamNrIndividuelleDaten(1, &nr, &index);
}

// Whether the all-channels item is offered for a live value.
bool alleKanaeleAngeboten(int p) {
    // The three signal parameters lie inside the live range but are indexed by signal number, not
    // by channel, so "all channels" has no meaning for them.
    if (p < kLiveErster || p > kLiveLetzter || p == kDigEingaenge || p == kDigAusgaenge || p == kInterneSignale)
        return false;
    const int art = iGetParamArray(p);
    // The free-channel count leaves out the first channel, so one free channel already makes two
    // values; controllers are counted in full and need two.
    return (art == kArrayChannel && cGetAnzFreiKanaele() > 0) || (art == kArrayController && cGetAnzAktRegler() >= 2);
}

// Makes a page of the tab control active (setting it tells no change).
void zeigeSeite(int tab, int page) { uiTabSetActivePage(tab, MAIN_TAB_KANAL, page); }

}  // namespace

int iIndikatorTipp(int control) {
    for (const auto& i : kIndikatoren)
        if (i.control == control) return i.tipp;
    return -1;
}

int iKanalSeite_cb(const UiEvent& ev, int /*channel*/) {
    // A block takes all its events, also those it does nothing with, so they never reach the
    // indicator table below.
    if (bIstFunktionsBlock(ev.control)) {
        if (ev.kind == UI_EVENT_MOUSE_MOVE) vShowControlTip(ev.panel, ev.control, iBlockTipp(ev.control), nullptr);
        else if (ev.kind == UI_EVENT_COMMIT) {
            if (BlockFenster fenster = pGetBlockFenster(ev.control)) vFensterMuster(fenster);
        }
        return 1;
    }
    if (ev.kind != UI_EVENT_MOUSE_MOVE) return 0;
    if (ev.control == kp::INFO_STELL2) {
        vShowStellgroesseInfo(ev.panel, ev.control);
        return 1;
    }
    const int tipp = iIndikatorTipp(ev.control);
    if (tipp < 0) return 0;
    vShowControlTip(ev.panel, ev.control, tipp, nullptr);
    return 1;
}

int iActivateUpdate_cb(const UiEvent& ev) {
    if (ev.kind == UI_EVENT_LEFT_CLICK) vRunMenuBefehl(kMenuUpdates);
    return 0;
}

int iActivateDiagnose_cb(const UiEvent& ev) {
    if (ev.kind == UI_EVENT_LEFT_CLICK) vRunMenuBefehl(kMenuDiagnose);
    return 0;
}

int iCloseInfo_cb(const UiEvent& ev) {
    if (ev.kind == UI_EVENT_LEFT_CLICK || ev.kind == UI_EVENT_RIGHT_CLICK || ev.kind == UI_EVENT_KEY ||
        ev.kind == UI_EVENT_CLOSE)
        vShowORVAInfo(kInfoSchliessen, "", "", "");
    return 0;
}

int iKeyPress_cb(const UiEvent&) { return 0; }

int iChangeKanalNr_cb(const UiEvent& ev) {
    const int tab = iGetTabHandle();
    if (ev.kind == UI_EVENT_LEFT_DOUBLE_CLICK || ev.kind == UI_EVENT_RIGHT_CLICK) {
        const BlockFenster namen = pGetKanalNamenFenster();
        // The names window opens only while the visible page is also the current channel, as after
        // a refused change the two could differ.
        if (namen && uiTabGetActivePage(tab, MAIN_TAB_KANAL) == iGetKanalNr()) namen();
        return 1;
    }
    if (ev.kind != UI_EVENT_TAB_CHANGED && ev.kind != UI_EVENT_VON_CODE) return 1;
    // While changes are locked the event counts as taken, and neither the page nor the current
    // channel is touched here.
    if (!cGetTabChangeFreigabe()) return 1;
    if (ev.kind == UI_EVENT_VON_CODE) zeigeSeite(tab, ev.data2);
    const int page = ev.kind == UI_EVENT_VON_CODE ? ev.data2 : uiTabGetActivePage(tab, MAIN_TAB_KANAL);
    // Page 0 is always allowed, the others up to the free-channel count: with 2 free channels
    // pages 0 to 2 pass. A refused page puts the tab back on the current channel, which also
    // undoes the page set just above.
    if (page < 0 || page >= MAX_KANAELE || page > cGetAnzFreiKanaele()) {
        zeigeSeite(tab, iGetKanalNr());
        return 1;
    }
    cSetKanalNr(page);
    cSendAutoSingleValue(kParamKanal, 0, nullptr);
    // The controller number follows only where the page has an active controller: with 2
    // controllers, pages 0 and 1.
    if (cGetReglerfunktFlag() && page < cGetAnzAktRegler()) cSendAutoSingleValue(kParamRegler, 0, nullptr);
    vSetTabHandle(tab);
    vSetKanalHandle(iGetKanalPage(page));
    // A tab change by hand carries the old page here, so it refreshes too; a negative value ends
    // after the channel is stored and sent.
    if (ev.data1 < 0) return 1;
    iInitCheckListe(0, 0);
    if (cGetKomFlag()) vShowOnLineDaten(1, 0);
    vRefreshMainPanel(0);
    vRefreshStatusLine();
    vSetTabColor();
    return 1;
}

// The upper bits can carry a signal number, so only the low 16 bits name the parameter. Non-live
// and signal parameters get one item without a channel remark.
std::vector<DatenWertEintrag> vDatenWertEintraege(int data) {
    const int p = data & 0xFFFF;
    const bool live = p >= kLiveErster && p <= kLiveLetzter && p != kDigEingaenge && p != kDigAusgaenge &&
                      p != kInterneSignale;
    std::vector<DatenWertEintrag> e;
    if (!live) {
        e.push_back({sSprachText("Hinzufügen zu Individuelle Daten", "Add to individual values",
                                 "Ajouter aux valeures individuelles"),
                     true});
        return e;
    }
    e.push_back({sSprachText("Hinzufügen zu Individuelle Daten (Wert vom aktuellen Kanal)",
                             "Add to individual values (value of current channel)",
                             "Ajouter aux valeures individuelles (valeur du canal actuel"),
                 true});
    if (alleKanaeleAngeboten(p))
        e.push_back({sSprachText("Hinzufügen zu Individuelle Daten (Wert von allen Kanälen)",
                                 "Add to individual values (value of all channels)",
                                 "Ajouter aux valeures individuelles (valeur de tous lex canaux"),
                     false});
    return e;
}

int iSetDataValue_cb(int panel, int /*control*/, int data, const UiEvent& ev) {
    if (ev.kind != UI_EVENT_RIGHT_CLICK || !cGetQVLV2Flag()) return 1;
    const int bar = uiNewMenuBar(0);
    if (bar <= 0) return 1;
    const int menu = uiNewMenu(bar, "");
    const std::vector<DatenWertEintrag> eintraege = vDatenWertEintraege(data);
    std::vector<int> ids;
    // The ids stand in the same order as the entries; this shared index leads from the chosen item
    // back to its channel flag.
    for (const auto& e : eintraege) ids.push_back(uiNewMenuItem(bar, menu, e.text, nullptr));
    const int gewaehlt = uiRunPopupMenu(bar, menu, panel, ev.data1, ev.data2);
    uiDiscardMenuBar(bar);
    // The menu bar is already discarded, but the ids are plain numbers and still compare; an
    // answer of 0 or less adds nothing.
    for (std::size_t i = 0; i < ids.size(); ++i)
        if (gewaehlt > 0 && gewaehlt == ids[i]) vAddDataValue_cb(data, eintraege[i].aktuellerKanal);
    return 1;
}

void vAddDataValue_cb(int data, bool aktuellerKanal) {
    const int p = data & 0xFFFF;
    const int kanal = iGetKanalNr();
    // For an assignment the signal it points to is added, not the assignment itself.
    if (istEingangsZuordnung(p)) {
        int v = kNichtZugeordnet;
        // Both solenoid parameters are read through the output parameter, indexed by the solenoid
        // number for A (0) or B (1).
        if (p == kParamMagnetA || p == kParamMagnetB)
            cGetParamValue(kParamMagnetAusgang, iGetMagnetNr(p == kParamMagnetB ? 1 : 0), nullptr, &v, nullptr);
        else
            cGetParamValue(p, kanal, nullptr, &v, nullptr);
        if (v == kNichtZugeordnet || v < 0) return;
        // Stored numbers count from 0, list entries from 1: 3 becomes digital input 4, 128
        // internal signal 1 and 130 internal signal 3.
        if (v < kErstesInternesSignal) hinzufuegen(kDigEingaenge, v + 1);
        else hinzufuegen(kInterneSignale, v - (kErstesInternesSignal - 1));
        return;
    }
    if (p == kDigAusgaenge || p == kInterneSignale) {
        // The signal number sits in bits 16 to 19, so data of (3 << 16) | 10017 adds output 3.
        hinzufuegen(p, (data >> 16) & 0xF);
        return;
    }
    const int art = iGetParamArray(p);
    // A parameter that is neither per channel nor per controller is added once, even when all
    // channels were asked for.
    if (aktuellerKanal || (art != kArrayChannel && art != kArrayController)) {
        hinzufuegen(p, kanal);
        return;
    }
    // One more than the free channels, to include the first: 2 free channels add indexes 0, 1 and
    // 2.
    const int bis = art == kArrayChannel ? cGetAnzFreiKanaele() + 1 : cGetAnzAktRegler();
    for (int k = 0; k < bis && k < MAX_KANAELE; ++k) hinzufuegen(p, k);
}
