// The main panel's build: the layout by the kind of module, one page per
// channel, the window geometry, the tab colours, the error frame and the two
// flags that steer the next refresh.
#include "core/help_files.h"
#include "mainwin/main_panel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <unordered_map>
#include <utility>

#include "catalogue/selection.h"
#include "comm/error_routine.h"
#include "comm/transfers.h"
#include "core/device_state.h"
#include "mainwin/io_check_lists.h"
#include "mainwin/live_values_display.h"
#include "mainwin/service_password.h"
#include "mainwin/steering_panel.h"
#include "catalogue/transfer_lists.h"
#include "parwin/form_builder.h"
#include "resources/main_panels.h"
#include "ui/help.h"
#include "ui/ui_screen.h"

namespace {

// Builds the main panel with one page per channel and keeps its handles, geometry, flags and
// handlers in a single static state. iInitMainPanel decides whether the existing panel can stay,
// loads a new one if not, then sets up the pages and starts the live display and the menus'
// refresh. Events reach mainEvent or pageEvent and are passed on to registered handlers, with a
// built-in tab change where none is registered. Tab changes are locked during the build, so
// callbacks do not act on half-finished pages. The parameter numbers and pictures stored per
// control are valid only as long as the panel's pages.
constexpr double kTimerInterval = 0.5;
constexpr int kMainStatusWidths[] = {9, 8, 8, 8, 16, 9, 7, 7, 7, 7, 7, 7};
constexpr int kPageStatusWidths[] = {31, 9, 11, 7, 7, 7, 7, 7, 7, 7};
constexpr int kMainStatusColor = 0xD5D0C8;
constexpr int kPageStatusColor = 0xF0F0F0;
constexpr int kTabActive = 0xF5F5F5;
constexpr int kTabOther = 0xE0E0E0;
// Below this height or width a window resized by the user gets scroll bars.
constexpr int kFitHeight = 800;
constexpr int kFitWidth = 1425;

struct State {
    int panel = 0;
    int layout = -1;
    // What the present panel was built for. A difference in any of the three forces a new panel on
    // the next call of iInitMainPanel.
    int lastLayout = -1, lastMagnete = -1, lastKarte = -1;
    // Top, left, width, height and window state, in that order; -1 stands for not known yet.
    std::array<int, 5> geometry{-1, -1, -1, -1, -1};
    // Page handles by channel, 0 where no page could be loaded.
    std::array<int, MAX_KANAELE> pages{};
    int tabHandle = 0;
    char freieKanaeleInit = 0;
    char saveToEeprom = 1;
    char tabChange = 1;
    std::unordered_map<long long, int> handlerData;
    std::unordered_map<long long, int> pictures;
    MainPanelEventHandler events;
    DataValueHandler dataValue;
    TabChangeHandler tabChangeHandler;
    StatusLineBuilder statusLines;
};
// The static inside the function is created on first use, so handlers can be registered before any
// panel exists.
State& st() {
    static State s;
    return s;
}

// Joins page and control into one map key, the page in the upper 32 bits: page 3, control 20 gives
// 3 * 4294967296 + 20 = 12884901908. The unsigned cast keeps a negative control number from
// spilling its sign into the page's half.
long long key(int page, int control) { return (static_cast<long long>(page) << 32) | static_cast<unsigned>(control); }

// Gives -1 for a handle that belongs to no channel, the same value mainEvent passes for events of
// the main panel.
int channelOfPage(int page) {
    for (int i = 0; i < MAX_KANAELE; ++i)
        if (st().pages[static_cast<std::size_t>(i)] == page) return i;
    return -1;
}

// Events of a page's controls: a right click on something that carries a
// parameter goes to the individual-data selection, the rest to the frame.
int pageEvent(const UiEvent& ev) {
    if (ev.kind == UI_EVENT_RIGHT_CLICK) {
        const int data = iGetDataHandlerData(ev.panel, ev.control);
        // With no parameter on the control, or no handler for it, the right click falls through to
        // the general event handler like any other event.
        if (data != 0 && st().dataValue) return st().dataValue(ev.panel, ev.control, data, ev);
    }
    if (st().events) return st().events(ev, channelOfPage(ev.panel));
    return 1;
}

int defaultTabChange(int /*oldPage*/, int newPage) {
    const int frei = cGetAnzFreiKanaele();
    const int tab = st().panel;
    // Pages up to and including the number of free channels may be opened: with 2, pages 0 to 2. A
    // negative number lifts this limit, but not the one set by MAX_KANAELE.
    if (newPage < 0 || newPage >= MAX_KANAELE || (frei >= 0 && newPage > frei)) {
        // A refused page is answered by going back to the tab of the channel still in use; the
        // current channel has not been changed at this point.
        uiTabSetActivePage(tab, MAIN_TAB_KANAL, std::max(0, iGetKanalNr()));
        return 1;
    }
    // Comes first, because the steps below work on the current channel: the control lookup of the
    // live values, for one, asks for it.
    cSetKanalNr(newPage);
    // Sent only while the link is up.
    if (cGetKomFlag()) cSendAutoSingleValue(101, 0, nullptr);
    iInitCheckListe(0, 0);
    if (cGetAnalyseDatenFlag()) vShowOnLineDaten(1, 0);
    vRefreshMainPanel(0);
    vSetTabColor();
    return 1;
}

int tabChanged(int oldPage, int newPage) {
    // While the lock is set, the change is accepted without any action; whoever holds the lock has
    // to bring the state in line afterwards.
    if (!cGetTabChangeFreigabe()) return 1;
    // Clamped because the page number has not been checked yet; that happens in the handler called
    // below.
    vSetKanalHandle(st().pages[static_cast<std::size_t>(std::clamp(newPage, 0, MAX_KANAELE - 1))]);
    if (st().tabChangeHandler) return st().tabChangeHandler(oldPage, newPage);
    return defaultTabChange(oldPage, newPage);
}

int mainEvent(const UiEvent& ev) {
    if (ev.control == MAIN_TAB_KANAL && ev.kind == UI_EVENT_TAB_CHANGED) return tabChanged(ev.data1, ev.data2);
    if (st().events) return st().events(ev, -1);
    // Without a frame the close box still reaches the program's loop.
    return ev.kind == UI_EVENT_CLOSE ? 0 : 1;
}

void loadPictures(int page, int layout, int channel) {
    const std::string folder = std::string(pcGetProgrammPfad()) + "/pictures/";
    for (const PagePicture& p : channelPagePictures(layout, channel)) uiSetPictureFile(page, p.control, folder + p.file);
}

// Lamps of inputs, outputs and signals light green, those of errors red.
void colourLamps(int page, int layout, int channel) {
    for (const UiControlDef& c : channelPageDef(layout, channel).controls) {
        if (c.kind != UI_LED) continue;
        // ZUST(23) is not in this list: besides error 6 it also shows a state of parameter 10025,
        // and it is coloured like the ordinary lamps.
        const bool error = c.id == kp::ZUST(1) || c.id == kp::ZUST(8) || c.id == kp::ZUST(10) || c.id == kp::ZUST(17) ||
                           c.id == kp::ZUST(18) || c.id == kp::ZUST(21);
        uiSetOnColor(page, c.id, error ? 0xE02020 : 0x20C020);
        uiSetOffColor(page, c.id, error ? 0x602020 : 0x306030);
    }
}

// Loads the panel and its pages and connects the callbacks. A result of 0 or less means that the
// panel itself failed; a single page that fails only leaves its channel without one.
int loadPanel(int layout) {
    const int panel = uiLoadPanel(0, mainPanelDef(layout));
    if (panel <= 0) return panel;
    uiSetPanelCallback(panel, mainEvent);
    // The hidden service button takes no mouse: the service key stands for it.
    uiSetPanelKey(panel, kServiceTaste, kServiceModifier);
    for (const UiControlDef& c : mainPanelDef(layout).controls) uiSetCallback(panel, c.id, mainEvent);
    for (int i = 0; i < MAX_KANAELE; ++i) {
        const int page = uiLoadPanel(panel, channelPageDef(layout, i));
        // A failed load is stored as 0, since later code tests a page handle simply for being
        // non-zero.
        st().pages[static_cast<std::size_t>(i)] = page > 0 ? page : 0;
        if (page <= 0) continue;
        uiTabAddPanel(panel, MAIN_TAB_KANAL, i, page, sSprachText("Kanal", "Channel", "Canal") + " " +
                                                         std::to_string(i + 1));
        loadPictures(page, layout, i);
        colourLamps(page, layout, i);
        // The drivers' enable inputs end at their lamps.
        for (int c : {kp::EIN1_VT1, kp::EIN1_VT2}) uiSetJustify(page, c, UI_JUSTIFY_RIGHT);
        for (const UiControlDef& c : channelPageDef(layout, i).controls) uiSetCallback(page, c.id, pageEvent);
    }
    return panel;
}

void showControls(int page, std::initializer_list<int> controls, bool show) {
    for (int c : controls) uiSetVisible(page, c, show);
}

// Per page: status line, visibility of the page, the digital outputs and the
// internal signals, no error frame.
void initPage(int i, int aktiv) {
    const int page = st().pages[static_cast<std::size_t>(i)];
    if (!page) return;
    if (st().statusLines) st().statusLines(page, i + 1, kPageStatusWidths, kPageStatusColor);
    const int device = iGetDevice();
    // On DEVICE_ZT4 and DEVICE_RLQ only the first page shows, even with several active channels,
    // unless the flag for single solenoids is set.
    const bool visible = i < aktiv && (!(device == DEVICE_ZT4 || device == DEVICE_RLQ) || i == 0 ||
                                       cGetMagEinzelFreigabeFlag());
    uiTabSetPageVisible(st().panel, MAIN_TAB_KANAL, i, visible);
    uiTabSetLabelColor(st().panel, MAIN_TAB_KANAL, i, 0x000000);
    for (int n = 0; n < 4; ++n) {
        const bool present = ucGetDigAusAktiv(n) != 0;
        showControls(page, {kp::ANZ_AUS1_FE + n, kp::TXT_AUS1_FE + n, kp::ANZ_AUS1_FU + n, kp::TXT_AUS1_FU + n},
                     present);
    }
    const bool intSig = cGetIntSigFlag() != 0;
    for (int k = 0; k < 8; ++k) showControls(page, {kp::ANZ_INTSIG_1 + k, kp::TXT_INTSIG_1 + k}, intSig);
    showControls(page, {kp::P1_INTSIG, kp::L1_INTSIG, kp::L2_INTSIG, kp::L3_INTSIG, kp::L4_INTSIG, kp::TXT_INTSIG},
                 intSig);
    uiSetVisible(page, kp::ERR_RAHMEN, false);
}

// Shows the extra controls on the page of the last active channel only: with 3 active channels
// that is pages[2].
void initLastPage(int aktiv) {
    if (aktiv <= 0) return;
    const int page = st().pages[static_cast<std::size_t>(std::min(aktiv, MAX_KANAELE) - 1)];
    const int device = iGetDevice();
    const bool function = !(device == DEVICE_GN6 || device == DEVICE_BZF);
    showControls(page, {kp::FUNKT, kp::DECORATION_88, kp::PICTURE_52, kp::FUNKTION}, function);
    if (cGetExzentritaetFlag() || cGetOpenCloseFlag()) {
        using namespace kp;
        showControls(page,
                     {DECORATION_50, L5_4, P5_4, oANZ(8), VT2, EIN1_VT2, ZUST(9), L1_EIN1_VT2, L2_EIN1_VT2,
                      P2_EIN1_VT2, TEXT_VT2, L1_ERR_VT2_KS, P1_ERR_VT2_KS, ERR_VT2_KS, ZUST(10), oANZ(9),
                      L7_1, P7_1, MAGNET2, L7_2, P7_2, oANZ(10), AUS_VT2, AKTIV_MT2, ZUST(18),
                      L1_ERR_VT2_KB, P1_ERR_VT2_KB, ERR_VT2_KB},
                     true);
        int top = 0, left = 0, h = 0, w = 0;
        // The height test keeps a repeated call on the same panel from stretching the frame again:
        // 80 becomes 2 * 80 - 6 = 154, which is then over the limit.
        if (uiGetGeometry(page, DECORATION_50, &top, &left, &h, &w) == UI_OK && h < 100)
            uiSetGeometry(page, DECORATION_50, -1, -1, 2 * h - 6, -1);
    }
}

// A new panel: geometry, help files, status line, menus, timer.
void setUpNewPanel(int panel) {
    // Expects the new handle in the state already, because the geometry functions called here work
    // on that and not on the argument.
    uiResetToDefault(panel, 0);
    vSetMainPanelHandle(panel);
    SetParentPanel(panel);
    // The stored geometry must be applied before the size check, which overwrites it with whatever
    // the window then has.
    iORVAFensterAttribute(1, 0, 0);
    cCheckPanelSize(1);
    vInitHelpFile();
    // By now the store holds the geometry after fitting to the screen; with a negative top or left
    // the panel is centred instead.
    if (st().geometry[0] >= 0 && st().geometry[1] >= 0) iORVAFensterAttribute(1, 0, 0);
    else uiCentrePanel(panel);
    if (st().statusLines) st().statusLines(panel, 0, kMainStatusWidths, kMainStatusColor);
    vCallMenuRefresh(1);
    uiSetTimerInterval(panel, MAIN_TIMER, kTimerInterval);
    // Displayed last, so the window does not appear before its position, status line and menus are
    // set.
    uiDisplayPanel(panel);
}

}  // namespace

// The LPH flag takes precedence: with both flags set, the result is LAYOUT_LPH.
int iGetLayoutVariant() { return cGetLPHFlag() ? LAYOUT_LPH : (cGetReglerfunktFlag() ? LAYOUT_REGLER : LAYOUT_VERSTAERKER); }

int iGetMainPanelLayout() { return st().layout; }

int iGetKanalPage(int channel) {
    // The test for the panel keeps the handles of a panel that is already gone from being handed
    // out; callers get 0 and skip the page.
    if (channel < 0 || channel >= MAX_KANAELE || !uiPanelExists(st().panel)) return 0;
    return st().pages[static_cast<std::size_t>(channel)];
}

// Builds the panel or brings the present one up to date, and returns its handle, or 0 or less on
// failure. Callers must go on with the returned handle, since the one passed in may have been
// discarded. The handler for the end of the link is registered by a static initialiser, so
// repeated calls add it only once.
int iInitMainPanel(int panel, char freieKanaeleInit) {
    // Whichever way the link ends (the menu, a dead module), the live values
    // give way to "---" at once: a frozen number would look live.
    static const int offlineHandler = iAddKomAbbruchHandler([] {
        if (uiPanelExists(st().panel)) vShowOnLineDaten(0, 0);
    });
    (void)offlineHandler;
    State& s = st();
    const int aktiv = cGetAnzAktKanaele();
    const int layout = iGetLayoutVariant();
    const int magnete = cGetAnzahlMagnete();
    const int karte = iGetKartentyp();
    // Held until the pages are complete. Each way out of this function has to release it, or the
    // tabs would stay without effect.
    vSetTabChangeFreigabe(0);
    // The panel is kept only if layout, number of solenoids and card type are unchanged and the
    // caller's handle is the living one known here.
    const bool same = layout == s.lastLayout && magnete == s.lastMagnete && karte == s.lastKarte && panel > 0 &&
                      panel == s.panel && uiPanelExists(panel);
    if (!same) {
        if (panel > 0 && uiPanelExists(panel)) uiDiscardPanel(panel);
        // The panel known here can differ from the one passed in; without this, it would stay open
        // beside the new one.
        if (s.panel > 0 && s.panel != panel && uiPanelExists(s.panel)) uiDiscardPanel(s.panel);
        // Both maps are keyed by page handle. Left in place, old entries could be taken for those
        // of a new page that gets the same handle, and vSetAktivPicture would then skip loading a
        // picture.
        s.handlerData.clear();
        s.pictures.clear();
        s.pages.fill(0);
        s.layout = layout;
        panel = loadPanel(layout);
        // Set before setUpNewPanel, which reaches the panel through the state.
        s.panel = panel > 0 ? panel : 0;
        if (panel <= 0) {
            vSetTabChangeFreigabe(1);
            return panel;
        }
        setUpNewPanel(panel);
        // Noted only after a successful load.
        s.lastLayout = layout;
        s.lastMagnete = magnete;
        s.lastKarte = karte;
    }
    // The page the user sees first is set up first.
    const int erste = std::clamp(iGetKanalNr(), 0, MAX_KANAELE - 1);
    // Starts at the current channel and wraps round, so every page is still set up exactly once.
    for (int i = 0; i < MAX_KANAELE; ++i) initPage((erste + i) % MAX_KANAELE, aktiv);
    initLastPage(aktiv);
    // The pages as set up here, whatever the last refresh left on them.
    vRefreshAllesNeu();
    iInitCheckListe(0, 0);
    vSetTabHandle(panel);
    // The second argument marks this as the panel build, which also sets texts and visibility of
    // the error controls.
    vShowOnLineDaten(cGetAnalyseDatenFlag(), 1);
    if (freieKanaeleInit) vSetFreieKanaeleInitFlag(1);
    vRefreshMainPanel(2);
    // Any tab event this raises is ignored because of the lock. The explicit tabChanged call after
    // the release then carries out the change to the first page once, with everything in place.
    uiTabSetActivePage(panel, MAIN_TAB_KANAL, 0);
    vSetTabColor();
    vSetTabChangeFreigabe(1);
    tabChanged(1, 0);
    // The steering controller's own main window, only under its flag.
    if (cGetQRNFlag()) {
        // A window that already exists is left alone when the main panel was kept; after a rebuild
        // it is shown anew.
        if (!same || iQRNPanelHandle() == 0) vShowMainQRNPanel();
        vInitQRNMainDatenStruct();
    } else {
        vDeleteMainQRNPanel();
    }
    return panel;
}

// Operation 0 stores the window's present geometry, 1 applies the stored one, 2 sets a single
// field and 3 reads one. The fields are top, left, width, height and window state. Only operation
// 3 returns something meaningful; the others give 0 even when there is no panel.
int iORVAFensterAttribute(int op, int index, int value) {
    State& s = st();
    switch (op) {
        case 0: {
            int top = 0, left = 0, h = 0, w = 0;
            // If the window cannot be queried, the stored values stay as they were.
            if (uiGetPanelGeometry(s.panel, &top, &left, &h, &w) != UI_OK) return 0;
            s.geometry = {top, left, w, h, uiGetPanelWindowState(s.panel)};
            return 0;
        }
        case 1:
            if (!uiPanelExists(s.panel)) return 0;
            // The panel functions take height before width while the store has width first, hence
            // index 3 ahead of index 2. Unknown fields are passed as -1.
            uiSetPanelGeometry(s.panel, s.geometry[0] < 0 ? -1 : s.geometry[0], s.geometry[1] < 0 ? -1 : s.geometry[1],
                               s.geometry[3] <= 0 ? -1 : s.geometry[3], s.geometry[2] <= 0 ? -1 : s.geometry[2]);
            // Only states 0 to 2 are applied; -1, for none stored, leaves the window as it is.
            if (s.geometry[4] >= 0 && s.geometry[4] <= 2) uiSetPanelWindowState(s.panel, s.geometry[4]);
            return 0;
        case 2:
            if (index >= 0 && index < 5) s.geometry[static_cast<std::size_t>(index)] = value;
            return 0;
        // An index outside 0..4 gives 0, whereas a field not stored yet gives -1.
        case 3: return index >= 0 && index < 5 ? s.geometry[static_cast<std::size_t>(index)] : 0;
        default: return 0;
    }
}

// Returns 1 if the panel needs scroll bars. With apply set, it fits the panel to the screen and
// stores the resulting geometry; otherwise it only reacts to the window's present size.
char cCheckPanelSize(char apply) {
    const int panel = st().panel;
    if (!uiPanelExists(panel)) return 0;
    if (apply) {
        // Scaled down to the screen, readable; what still does not fit scrolls.
        const int bars = uiFitPanelToScreen(panel, kUiMinZoom);
        iORVAFensterAttribute(0, 0, 0);
        return bars > 0 ? 1 : 0;
    }
    // The user resized the window: scroll bars where it is smaller than the panel.
    int top = 0, left = 0, h = 0, w = 0;
    uiGetPanelGeometry(panel, &top, &left, &h, &w);
    // Bit 0 stands for too narrow and bit 1 for too low: a window 1300 wide and 900 high gives 1.
    const int bars = (w < kFitWidth ? 1 : 0) | (h < kFitHeight ? 2 : 0);
    uiSetPanelScrollBars(panel, bars);
    // Without its bar the user could not scroll back, so the offset in that direction is reset to
    // 0; -1 leaves the other direction alone.
    if (!(bars & 1)) uiSetPanelScrollOffsets(panel, -1, 0);
    if (!(bars & 2)) uiSetPanelScrollOffsets(panel, 0, -1);
    return bars ? 1 : 0;
}

void vSetTabHandle(int panel) {
    if (panel >= 0) st().tabHandle = panel;
}
int iGetTabHandle() { return st().tabHandle; }
void vSetKanalHandle(int /*page*/) {}

void vSetTabColor() {
    // Capped because there are at most MAX_KANAELE tabs, whatever number of channels is reported.
    const int n = std::min(cGetAnzAktKanaele(), MAX_KANAELE);
    const int current = iGetKanalNr();
    for (int i = 0; i < n; ++i) uiTabSetPageColor(st().panel, MAIN_TAB_KANAL, i, i == current ? kTabActive : kTabOther);
}

void vSetErrorFrame(char show, int channel) {
    const int page = iGetKanalPage(channel);
    if (page) uiSetVisible(page, kp::ERR_RAHMEN, show != 0);
}

// Places a panel near the lower left corner of the main panel, its bottom edge 40 above the main
// panel's. If either geometry cannot be read, the panel stays where it is.
void vSetPanelPosition(int panel) {
    int top = 0, left = 0, h = 0, w = 0;
    int pt = 0, pl = 0, ph = 0, pw = 0;
    if (uiGetPanelGeometry(st().panel, &top, &left, &h, &w) != UI_OK) return;
    if (uiGetPanelGeometry(panel, &pt, &pl, &ph, &pw) != UI_OK) return;
    // Heights are the panels' own, positions the screen's: both windows may
    // be scaled down to fit a small screen, so the heights count as shown.
    const auto gezeigt = [](int v, double zoom) { return static_cast<int>(std::lround(v * zoom)); };
    // With the main panel at top 100, height 800 and zoom 0.5, the bottom line is 100 + 400 - 40 =
    // 460; a panel 200 high at zoom 1 then gets top 260.
    const int unten = top + gezeigt(h, uiGetPanelZoom(st().panel)) - 40;
    uiSetPanelGeometry(panel, unten - gezeigt(ph, uiGetPanelZoom(panel)), left + 20, -1, -1);
}

// Only the value 1 sets this flag, and any other clears it; the flag for saving to EEPROM works
// the same way.
void vSetFreieKanaeleInitFlag(char flag) { st().freieKanaeleInit = flag == 1 ? 1 : 0; }
char cGetFreieKanaeleInitFlag() { return st().freieKanaeleInit; }
void vSetSaveToEepromFlag(char flag) { st().saveToEeprom = flag == 1 ? 1 : 0; }
char cGetSaveToEepromFlag() { return st().saveToEeprom; }
// Unlike the two flags above, any non-zero value counts as set here. The value stored is returned.
char vSetTabChangeFreigabe(char flag) {
    st().tabChange = flag ? 1 : 0;
    return st().tabChange;
}
char cGetTabChangeFreigabe() { return st().tabChange; }

void vSetMainPanelEventHandler(MainPanelEventHandler handler) { st().events = std::move(handler); }
void vSetDataValueHandler(DataValueHandler handler) { st().dataValue = std::move(handler); }
void vSetTabChangeHandler(TabChangeHandler handler) { st().tabChangeHandler = std::move(handler); }
void vSetStatusLineBuilder(StatusLineBuilder builder) { st().statusLines = std::move(builder); }

int iGetDataHandlerData(int page, int control) {
    const auto it = st().handlerData.find(key(page, control));
    return it == st().handlerData.end() ? 0 : it->second;
}

void vSetDataHandlerData(int page, int control, int data) {
    // Storing 0 removes the entry, which fits the lookup, where 0 means that the control carries
    // no parameter.
    if (data == 0) st().handlerData.erase(key(page, control));
    else st().handlerData[key(page, control)] = data;
}

void vSetAktivPicture(int page, int control, int picture) {
    static const char* const files[4] = {"aktivNo.svg", "aktivYes.svg", "aktivExt.svg", "aktivExtInv.svg"};
    // An unknown number falls back to AKTIV_NO, which also keeps the index into the file names
    // within range.
    if (picture < AKTIV_NO || picture > AKTIV_EXT_INV) picture = AKTIV_NO;
    auto [it, fresh] = st().pictures.try_emplace(key(page, control), picture);
    // The picture is loaded only on its first use or on a change. The refresh calls this
    // repeatedly for the same controls, and without the test each call would load the file again.
    if (!fresh && it->second == picture) return;
    it->second = picture;
    uiSetPictureFile(page, control, std::string(pcGetProgrammPfad()) + "/pictures/" + files[picture]);
}

// Gives -1 while no picture has been set through vSetAktivPicture, which keeps that case apart
// from AKTIV_NO.
int iGetAktivPicture(int page, int control) {
    const auto it = st().pictures.find(key(page, control));
    return it == st().pictures.end() ? -1 : it->second;
}
