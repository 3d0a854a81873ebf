/*
 * Builds parameter windows at run time from an array of descriptors, moves values between their
 * controls and the caller's memory, and takes the windows down again. iCreatePanel sorts the
 * descriptors onto sheets, measures their groups, creates the window with its controls, and writes
 * the handles back into the descriptors and the panel record. vWritePanel and iStoreFormCtrlValue
 * find their controls through those handles, so they need an earlier iCreatePanel; vDestroyPanel
 * ends the cycle. Layout metrics, parent panel and recorded active control live in one
 * process-wide state, and metrics and parent must be set before the window they are meant for is
 * created.
 */
#include "parwin/form_builder.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "catalogue/scaling.h"
#include "catalogue/value_store.h"
#include "core/window_registry.h"
#include "core/device_state.h"
#include "ui/help.h"
#include "ui/dialogs_internal.h"
#include "resources/form_pages.h"
#include "ui/text1252.h"
#include "ui/ui_screen.h"

namespace {

constexpr std::array<int, 6> kStartValues = {100, 6, 45, 30, 40, 30};

// One instance is shared by the forms built here, so a metric or parent panel set for one window
// stays in force for the next until it is set again.
struct FormState {
    std::array<int, 6> metric = kStartValues;
    int parentPanel = 0;
    int mainPanel = 0;
    int helpContext = 0;
    int activePanel = 0;
    int activeCtrl = 0;
    // Indexes into the descriptor array of the latest iCreatePanel call, not parameter numbers.
    // The list is emptied at the start of that call, so a set refused by checkLimits leaves it
    // empty.
    std::vector<int> unplaced;
};

// A function-local static is built on first use, so callers do not depend on the initialisation
// order of other translation units.
FormState& st() {
    static FormState s;
    return s;
}

// Selectors count from 1 and the array from 0: selector 1 is element 0, selector 6 is element 5.
// There is no range check here; iSetPanelValue and iGetPanelValue test the selector before they
// call it.
int& metric(int selector) { return st().metric[static_cast<std::size_t>(selector - 1)]; }

constexpr int kWhite = 0xFFFFFF;
constexpr int kLightOrange = 0xFFCC99;

// Data type of a numeric control per value type 0..16: false integer, true double.
constexpr std::array<bool, 17> kTypeDouble = {false, false, false, true,  false, true,
                                              true,  true,  false, true,  true,  false,
                                              true,  true,  false, false, false};

// Narrower than kTypeDouble: types 6, 7, 9 and 10 are double in the table but not here. The four
// types named here get precision and increment, and are the ones vWritePanel fills with
// uiSetDouble.
bool isFormDouble(int t) { return t == 3 || t == 5 || t == 12 || t == 13; }

int uiJustifyOf(int code) {
    switch (code) {
    case 0: return UI_JUSTIFY_LEFT;
    case 32: return UI_JUSTIFY_CENTRE;
    default: return UI_JUSTIFY_RIGHT;
    }
}

int uiModeOf(int ctrlMode) { return ctrlMode == 0 ? UI_MODE_INDICATOR : UI_MODE_NORMAL; }

// A parameter without a unit has "n.a." for one, and a counter the catalogue
// gives a blank (the temperature statistics' ranges, the operating hours);
// a descriptor carries its unit in brackets: none of these is shown. Empty
// brackets keep their text (the analysis data window marks its lamps there).
bool showsUnit(const std::string& unit) {
    if (unit.empty()) return false;
    std::string_view u = unit;
    // The brackets come off for the test alone; the caller still shows the unit as stored. "[bar]"
    // is shown, "[n.a.]" and "[ ]" are not, and "[]" is shown because an empty rest does not count
    // as blank.
    if (u.size() >= 2 && u.front() == '[' && u.back() == ']') u = u.substr(1, u.size() - 2);
    const bool leer = !u.empty() && u.find_first_not_of(' ') == std::string_view::npos;
    return !leer && u != "n.a.";
}

// Sheet 0 is the window itself and sheet t is tab page t. An index outside 1..kPnlTabs falls back
// to sheet 0, which keeps the result valid as an index into the per-sheet arrays.
int sheetOf(const sParArray& d) { return d.iPnlIndex >= 1 && d.iPnlIndex <= kPnlTabs ? d.iPnlIndex : 0; }

// Places the label of a control left-aligned at x, centred on the control.
void centreLabel(int panel, int ctl, int x) {
    // The geometry is read back from the control because most callers create it with height 0 and
    // leave the real height to the UI library. So the control must exist first. With top 100,
    // height 24 and text height 14 the label goes to 105.
    int top = 0, left = 0, h = 0, w = 0;
    uiGetGeometry(panel, ctl, &top, &left, &h, &w);
    const int lh = uiGetTextHeight(panel, 0);
    uiSetLabelPosition(panel, ctl, top + (h - std::max(lh, 0)) / 2, x);
}

void addItems(int panel, int ctl, const sParArray& d) {
    for (int k = 0; k < d.iAnzAuswahl && k < kParChoices; ++k) {
        const auto ku = static_cast<std::size_t>(k);
        // A choice without text is left out, but the others keep their own values. Item position
        // and choice index can therefore differ, and code that reads the ring should go by the
        // value.
        if (!d.acAuswahlText[ku].empty()) uiAddItem(panel, ctl, d.acAuswahlText[ku], d.aiAuswahlWert[ku]);
    }
}

// The width the rings of the descriptor need to show each of their choices
// whole; 0 for any other control.
int ringWidth(const sParArray& d, double zoom = 1.0) {
    if (d.iCtrlStyle != CTRL_STYLE_RING) return 0;
    int w = 0;
    for (int k = 0; k < d.iAnzAuswahl && k < kParChoices; ++k)
        w = std::max(w, uiGetRingWidthFor(d.acAuswahlText[static_cast<std::size_t>(k)], zoom));
    return w;
}

// Builds one descriptor's control in its cell; returns the control id (0: none).
// A ring is at least ringW wide.
int buildControl(sParArray& d, int panel, int top, int x, int L, int ringW) {
    // These metrics are read when the control is built, after iCreatePanel has measured the
    // groups, so changes made during measuring are already in them.
    const int W = metric(PANEL_VALUE_CTRL_WIDTH);
    const int G = metric(PANEL_VALUE_UNIT_GAP);
    int ctl = 0;
    // Stays -1 for styles that take no unit text; the common code after the switch tests for that.
    int unitLeft = -1;
    switch (d.iCtrlStyle) {
    case CTRL_STYLE_NUMERIC:
        // A 'j' in the version string yields a hidden numeric without label, mode or unit. It
        // still gets a control id and still takes up its cell in the layout.
        if (d.acVersion.find('j') != std::string::npos) {
            ctl = uiNewControl(panel, UI_NUMERIC, "", top, L + x, 0, W);
            uiSetVisible(panel, ctl, false);
            break;
        }
        if (d.iParamTyp == 0 || d.iParamTyp == 11) {
            // A numeric field of the text data type: an entry field in its place.
            ctl = uiNewControl(panel, UI_STRING, d.acName, top, L + x, 0, W);
            uiSetMode(panel, ctl, uiModeOf(d.iCtrlMode));
            uiSetBackColor(panel, ctl, kWhite);
            uiSetJustify(panel, ctl, uiJustifyOf(d.iTextJustify));
            centreLabel(panel, ctl, x);
            unitLeft = L + x + W + G;
            break;
        }
        ctl = uiNewControl(panel, UI_NUMERIC, d.acName, top, L + x, 0, W);
        // The range test protects the table lookup. A type outside 0..16 keeps the data type the
        // control was created with.
        if (d.iParamTyp >= 0 && d.iParamTyp < static_cast<int>(kTypeDouble.size()))
            uiSetNumericDouble(panel, ctl, kTypeDouble[static_cast<std::size_t>(d.iParamTyp)]);
        uiSetMode(panel, ctl, uiModeOf(d.iCtrlMode));
        uiSetBackColor(panel, ctl, kWhite);
        uiSetShowArrows(panel, ctl, d.iCtrlArrow != 0);
        uiSetJustify(panel, ctl, uiJustifyOf(d.iTextJustify));
        if (isFormDouble(d.iParamTyp)) {
            uiSetPrecision(panel, ctl, d.iKomma);
            if (d.dSchritt != 0.0) uiSetIncrement(panel, ctl, d.dSchritt);
        }
        uiSetCallback(panel, ctl, TempCallback);
        centreLabel(panel, ctl, x);
        unitLeft = L + x + W + G;
        break;
    case CTRL_STYLE_STRING:
        ctl = uiNewControl(panel, UI_STRING, d.acName, top, L + x, 19, W);
        uiSetMode(panel, ctl, uiModeOf(d.iCtrlMode));
        uiSetBackColor(panel, ctl, kWhite);
        if (d.iTextEntryLen > 0) uiSetMaxEntryLength(panel, ctl, d.iTextEntryLen);
        uiSetJustify(panel, ctl, uiJustifyOf(d.iTextJustify));
        centreLabel(panel, ctl, x);
        break;
    case CTRL_STYLE_BUTTON:
        // Buttons start at x rather than L + x: the caption is on the button itself, so no label
        // column is left free to its left.
        ctl = uiNewControl(panel, UI_COMMAND_BUTTON, d.acName, top, x, 24, W);
        break;
    case CTRL_STYLE_CHECK:
    case CTRL_STYLE_RADIO: {
        ctl = uiNewControl(panel, d.iCtrlStyle == CTRL_STYLE_CHECK ? UI_CHECK_BOX : UI_RADIO_BUTTON,
                           d.acName, top, x, 15, 15);
        uiSetMode(panel, ctl, uiModeOf(d.iCtrlMode));
        // The box itself is 15 wide; its caption stands beside it as a text.
        if (!d.acName.empty()) uiNewControl(panel, UI_TEXT_MSG, d.acName, top, x + 15 + G);
        unitLeft = L + x + G;
        break;
    }
    case CTRL_STYLE_TOGGLE:
        ctl = uiNewControl(panel, UI_TOGGLE, "", top, L + x, 24, 76);
        uiSetOnOffText(panel, ctl, d.acOnText, d.acOffText);
        uiSetOnColor(panel, ctl, kLightOrange);
        break;
    case CTRL_STYLE_LED:
        ctl = uiNewControl(panel, UI_LED, d.acName, top, x, 15, 15);
        if (!d.acName.empty()) uiSetLabelPosition(panel, ctl, top, x + 15 + G);
        if (d.iColor != -1) uiSetOnColor(panel, ctl, d.iColor);
        if (d.iColor2 != -1) uiSetOnColor(panel, ctl, d.iColor2);
        unitLeft = L + x + G;
        break;
    case CTRL_STYLE_RING: {
        // The same maximum of control width and ring width goes into the cell width in
        // iCreatePanel. Change both together, or a wide ring runs into the next column.
        const int RW = std::max(W, ringW);
        ctl = uiNewControl(panel, UI_RING, d.acName, top, L + x, 0, RW);
        uiSetMode(panel, ctl, uiModeOf(d.iCtrlMode));
        uiSetBackColor(panel, ctl, kWhite);
        uiSetJustify(panel, ctl, uiJustifyOf(d.iTextJustify));
        addItems(panel, ctl, d);
        centreLabel(panel, ctl, x);
        unitLeft = L + x + RW + G;
        break;
    }
    case CTRL_STYLE_RING_SLIDE: {
        const int items = std::clamp(d.iAnzAuswahl, 0, kParChoices);
        // The slide grows by 22 for each choice, the same step as the captions below. Four choices
        // give a height of 22 * 4 - 17 = 71, starting at top + 30, with captions at top + 25, 47,
        // 69 and 91.
        ctl = uiNewControl(panel, UI_RING_SLIDE, d.acName, top + 30, x + 20, 22 * items - 17, 10);
        uiSetMode(panel, ctl, uiModeOf(d.iCtrlMode));
        addItems(panel, ctl, d);
        if (!d.acName.empty()) {
            uiSetLabelVisible(panel, ctl, true);
            const int lw = uiGetTextWidth(panel, 0, d.acName);
            // Centres the name around x + 25, the middle of the slide, which starts at x + 20 and
            // is 10 wide. A long name is stopped at the panel's left edge.
            uiSetLabelPosition(panel, ctl, top, std::max(0, x + 25 - lw / 2));
        }
        for (int k = 0; k < items; ++k) {
            const auto ku = static_cast<std::size_t>(k);
            if (d.acAuswahlLabel[ku].empty()) continue;
            // The caption ids are kept in the descriptor under the choice's index. A choice
            // without a caption leaves its entry as it was.
            d.aiAuswahlLabelCtrl[ku] =
                uiNewControl(panel, UI_TEXT_MSG, d.acAuswahlLabel[ku], top + 25 + 22 * k, x + 40);
        }
        unitLeft = x + 20 + W + G;
        break;
    }
    default:
        return 0;  // an unknown style takes its cell and shows nothing
    }
    // iTextCtrl is written only when a unit text is created. vWritePanel tests it for being above
    // 0 before dimming, so it has to start at a value that means none.
    if (unitLeft >= 0 && showsUnit(d.acEinheit))
        d.iTextCtrl = uiNewControl(panel, UI_TEXT_MSG, d.acEinheit, top + 2, unitLeft);
    return ctl;
}

// Why a descriptor set cannot be built; FORM_OK when it can.
int checkLimits(const ParArray& array, int n, const sPnlArray& pnl,
                const std::array<std::vector<int>, kPnlSheets>& lists) {
    // This test must come first: the last loop indexes the array up to n - 1. The group and choice
    // limits likewise cover the unchecked indexing in iCreatePanel.
    if (n > static_cast<int>(array.size())) return FORM_ERR_COUNT;
    if (pnl.iAnzTabs < 0 || pnl.iAnzTabs > kPnlTabs) return FORM_ERR_TABS;
    for (int g : pnl.aiAnzGruppen)
        if (g > kPnlGroups) return FORM_ERR_GROUPS;
    for (const auto& l : lists)
        if (static_cast<int>(l.size()) > kFormSheetMax) return FORM_ERR_SHEET;
    for (int i = 0; i < n; ++i)
        if (array[static_cast<std::size_t>(i)].iAnzAuswahl > kParChoices) return FORM_ERR_CHOICES;
    return FORM_OK;
}

// The numbers stand in the texts themselves and are not taken from the constants, so a changed
// limit needs its text changed too. FORM_ERR_PANEL is served by the default branch.
const char* limitText(int code) {
    switch (code) {
    case FORM_ERR_COUNT: return "more descriptors asked for than the array holds";
    case FORM_ERR_TABS: return "more than 5 tab pages";
    case FORM_ERR_GROUPS: return "more than 10 groups on a sheet";
    case FORM_ERR_SHEET: return "more than 50 controls on a sheet";
    case FORM_ERR_CHOICES: return "more than 25 choice items";
    default: return "the window could not be created";
    }
}

// Filled in two passes: first, count and visible when the groups take their entries, the rest when
// the geometry is computed. A group without visible entries skips the second pass and keeps the
// defaults.
struct GroupGeom {
    int first = 0;   // first entry in the sheet list
    int count = 0;   // entries of the group
    int visible = 0;
    int cellWidth = 0;
    int columns = 1;
    int pitch = 0;
    int boxHeight = 0;
    int boxWidth = 0;
};

}  // namespace

// Answers from the full table, so it is also true for types 6, 7, 9 and 10, which isFormDouble
// leaves out. Types outside the table give false.
bool bFormTypeIsDouble(int t) {
    return t >= 0 && t < static_cast<int>(kTypeDouble.size()) && kTypeDouble[static_cast<std::size_t>(t)];
}

// Selector -1 restores the six start values and ignores value. Otherwise 0 is returned for a
// stored value and 1 for a refused one, in which case nothing changes. Zero is accepted, negative
// values are not.
int iSetPanelValue(int selector, int value) {
    if (selector == -1) {
        st().metric = kStartValues;
        return 0;
    }
    if (selector < 1 || selector > 6 || value < 0) return 1;
    metric(selector) = value;
    return 0;
}

// Returns -1 for an unknown selector. No stored metric can be confused with it, because
// iSetPanelValue refuses negative values.
int iGetPanelValue(int selector) { return selector >= 1 && selector <= 6 ? metric(selector) : -1; }

// A negative handle copies the main panel handle as it is now. A later vSetMainPanelHandle does
// not change the parent, so the main panel has to be set first.
void SetParentPanel(int handle) { st().parentPanel = handle < 0 ? st().mainPanel : handle; }
int iGetParentPanelSetting() { return st().parentPanel; }
void vSetMainPanelHandle(int handle) { st().mainPanel = std::max(handle, 0); }
int iGetMainPanelHandle() { return st().mainPanel; }
int iGetFormHelpContext() { return st().helpContext; }
std::vector<int> viGetUnplacedDescriptors() { return st().unplaced; }

// Only the first line break splits the text; whatever follows it is measured as one piece. The
// margin is added before the minimum is applied: width 80 with margin 30 and minimum 100 gives
// 110, while width 50 gives 100.
int iGetCtrlNameLen(const std::string& text, int /*font*/, int minimum) {
    int width = 0;
    const auto br = text.find('\n');
    if (br == std::string::npos) {
        width = uiGetDialogTextWidth(text);
    } else {
        width = std::max(uiGetDialogTextWidth(text.substr(0, br)), uiGetDialogTextWidth(text.substr(br + 1)));
    }
    width = std::max(width, 0) + metric(PANEL_VALUE_LABEL_MARGIN);
    return std::max(width, minimum);
}

// For a descriptor that is not a ring, ringWidth gives 0 and the minimum comes back unchanged.
int iRingBreite(const sParArray& d, int minimum, double zoom) { return std::max(minimum, ringWidth(d, zoom)); }

void vSetRingBreite(const sParArray& d, int minimum) {
    // Measures at the smallest zoom, unlike the width computed in iCreatePanel, which uses
    // ringWidth's default of 1.0.
    uiSetGeometry(d.iPanel, d.iCtrl, -1, -1, -1, iRingBreite(d, minimum, kUiMinZoom));
}

int iCreatePanel(ParArray& array, int n, sPnlArray& pnl, int helpContext) {
    FormState& s = st();
    n = std::max(n, 0);
    s.unplaced.clear();

    // 2. Sort the descriptors by their order key onto their sheets.
    std::array<std::vector<int>, kPnlSheets> lists;
    // Sized by the smaller of n and the array, so an oversized n cannot ask for a huge buffer
    // before checkLimits refuses the set.
    std::vector<char> placed(static_cast<std::size_t>(std::min<std::size_t>(n, array.size())), 0);
    if (n <= static_cast<int>(array.size())) {
        // Collects the keys in rising order. Descriptors with equal keys keep their array order:
        // keys 2, 0, 0 give the order 1, 2, 0. A key outside 0..n-1 meets no k and stays unplaced.
        for (int k = 0; k < n; ++k)
            for (int i = 0; i < n; ++i) {
                const sParArray& d = array[static_cast<std::size_t>(i)];
                if (d.iCtrlIndex != k) continue;
                lists[static_cast<std::size_t>(sheetOf(d))].push_back(i);
                placed[static_cast<std::size_t>(i)] = 1;
            }
    }
    // Refusal happens before any window exists, so there is nothing to undo on this path and
    // pnl.iPanel keeps its previous value.
    if (int e = checkLimits(array, n, pnl, lists); e != FORM_OK) {
        std::fprintf(stderr, "form \"%s\" refused: %s\n", pnl.acTitel.c_str(), limitText(e));
        return e;
    }
    for (int i = 0; i < n; ++i) {
        if (placed[static_cast<std::size_t>(i)]) continue;
        const sParArray& d = array[static_cast<std::size_t>(i)];
        s.unplaced.push_back(i);
        // Order key -1: the catalogue gives the value no control on this
        // window (a value the window reads but does not show, such as the
        // status bytes of the analysis data). Any other key is a fault.
        if (d.iCtrlIndex == -1) continue;
        std::fprintf(stderr, "form \"%s\": descriptor %d (parameter %d) has order key %d outside 0..%d, not placed\n",
                     pnl.acTitel.c_str(), i, d.iParamNr, d.iCtrlIndex, n - 1);
    }

    // 1. Help context and the width the buttons need.
    s.helpContext = helpContext;
    // 24 for the margins plus 100 for each button. Three buttons need 324, and the button row
    // below then places them at 224, 124 and 24.
    int minGroupWidth = 24;
    for (const std::string* t : {&pnl.acHilfeText, &pnl.acAbbrechenText, &pnl.acOkText})
        if (!t->empty()) minGroupWidth += 100;
    if (!pnl.acAnwendenText.empty() && cGetAnzFreiKanaele() > 0) minGroupWidth += 100;

    // Groups take the entries of their sheet's list in order.
    std::array<std::vector<GroupGeom>, kPnlSheets> groups;
    for (int sh = 0; sh < kPnlSheets; ++sh) {
        const auto& list = lists[static_cast<std::size_t>(sh)];
        int next = 0;
        const int ng = std::max(pnl.aiAnzGruppen[static_cast<std::size_t>(sh)], 0);
        for (int g = 0; g < ng; ++g) {
            GroupGeom gg;
            gg.first = next;
            const int want = std::max(pnl.aiGruppeAnzCtrl[static_cast<std::size_t>(sh)][static_cast<std::size_t>(g)], 0);
            // A group cannot take more than the sheet has left. With five entries and groups
            // asking for 3 and 4, the second gets 2. Entries beyond the last group get no control,
            // although they are not listed as unplaced.
            gg.count = std::clamp(want, 0, static_cast<int>(list.size()) - next);
            next += gg.count;
            // Hidden entries use up the group's count but not a cell, so the visible ones are
            // counted separately for the geometry.
            for (int e = gg.first; e < gg.first + gg.count; ++e)
                if (array[static_cast<std::size_t>(list[static_cast<std::size_t>(e)])].iVisible == 1) ++gg.visible;
            groups[static_cast<std::size_t>(sh)].push_back(gg);
        }
    }

    // 3. Label width per sheet, and the width its rings need for their
    // longest choice in the user's language.
    std::array<int, kPnlSheets> labelWidth{};
    // Kept apart from the label width because both are added into the cell width; buildControl
    // later receives the two values per sheet.
    std::array<int, kPnlSheets> ringW{};
    for (int sh = 0; sh < kPnlSheets; ++sh) {
        const auto& list = lists[static_cast<std::size_t>(sh)];
        for (const GroupGeom& gg : groups[static_cast<std::size_t>(sh)])
            for (int e = gg.first; e < gg.first + gg.count; ++e) {
                const sParArray& d = array[static_cast<std::size_t>(list[static_cast<std::size_t>(e)])];
                int w = 0;
                // Radio buttons do not widen the label column, since their caption stands to the
                // right of the box.
                if (d.iCtrlStyle == CTRL_STYLE_RADIO) continue;
                if (d.iCtrlStyle == CTRL_STYLE_RING_SLIDE) {
                    // The upper bound needs no further check here: checkLimits has refused sets
                    // with more than kParChoices choices.
                    for (int k = 0; k < std::max(d.iAnzAuswahl, 0); ++k)
                        w = std::max(w, iGetCtrlNameLen(d.acAuswahlLabel[static_cast<std::size_t>(k)], 0, 0));
                } else if (d.iVisible == 1) {
                    w = iGetCtrlNameLen(d.acName, 0, 0);
                    ringW[static_cast<std::size_t>(sh)] = std::max(ringW[static_cast<std::size_t>(sh)], ringWidth(d));
                }
                labelWidth[static_cast<std::size_t>(sh)] = std::max(labelWidth[static_cast<std::size_t>(sh)], w);
            }
    }

    // 4. The window, sized later.
    pnl.iPanel = uiNewPanel(s.parentPanel, pnl.acTitel, -1, -1, 10, 10);
    if (pnl.iPanel <= 0) {
        std::fprintf(stderr, "form \"%s\" refused: %s\n", pnl.acTitel.c_str(), limitText(FORM_ERR_PANEL));
        pnl.iPanel = 0;
        return FORM_ERR_PANEL;
    }

    // 5. Group geometry.
    int winWidth = 10;
    int H = 0;
    for (int sh = 0; sh < kPnlSheets; ++sh) {
        const auto& list = lists[static_cast<std::size_t>(sh)];
        const int L = labelWidth[static_cast<std::size_t>(sh)];
        int sheetHeight = 0;
        for (std::size_t g = 0; g < groups[static_cast<std::size_t>(sh)].size(); ++g) {
            GroupGeom& gg = groups[static_cast<std::size_t>(sh)][g];
            if (gg.visible == 0) continue;
            // The ring-slide test looks at the entry at the group's own number,
            // which is how the window layouts of the catalogue were drawn.
            const bool slide = g < list.size() &&
                               array[static_cast<std::size_t>(list[g])].iCtrlStyle == CTRL_STYLE_RING_SLIDE;
            if (slide) {
                const sParArray& d = array[static_cast<std::size_t>(list[g])];
                // Room for the choices plus 63 for the name and spacing: four choices give 22 * 4
                // + 63 = 151. Both assignments change the shared metrics, so they outlast this
                // group and this call until iSetPanelValue sets them again.
                metric(PANEL_VALUE_ROW_PITCH) = 22 * std::clamp(d.iAnzAuswahl, 0, kParChoices) + 63;
                metric(PANEL_VALUE_CTRL_WIDTH) = 10;
                gg.cellWidth = L + 10 + metric(PANEL_VALUE_SPACING);
            } else {
                // The widest ring of the sheet counts for each of its groups, which keeps columns
                // of equal structure aligned. Control 100, ring 130, label 80, gap 6, unit 45 and
                // spacing 30 give 130 + 80 + 6 + 45 + 30 = 291.
                gg.cellWidth = std::max(metric(PANEL_VALUE_CTRL_WIDTH), ringW[static_cast<std::size_t>(sh)]) + L +
                               metric(PANEL_VALUE_UNIT_GAP) +
                               metric(PANEL_VALUE_UNIT_WIDTH) + metric(PANEL_VALUE_SPACING);
            }
            gg.columns = std::max(pnl.aiGruppeSpalten[static_cast<std::size_t>(sh)][g], 1);
            gg.pitch = metric(PANEL_VALUE_ROW_PITCH);
            // Rounds up, so a partly filled last row counts in full: five visible entries in two
            // columns give (5 + 1) / 2 = 3 rows. At a pitch of 40 the box is 150 high.
            const int rows = (gg.visible + gg.columns - 1) / gg.columns;
            gg.boxHeight = rows * gg.pitch + 30;
            gg.boxWidth = std::max(minGroupWidth - 20, gg.cellWidth * gg.columns);
            // 50 is the 30 of the box frame plus the 20 between boxes. As the first box starts at
            // 20, the sum is the lower edge of the last box when the groups all have visible
            // entries.
            sheetHeight += rows * gg.pitch + 50;
            if (gg.boxWidth > winWidth) winWidth = gg.boxWidth + 20;
        }
        H = std::max(H, sheetHeight);
    }

    // 6. Ready-made tab pages.
    std::array<int, kPnlTabs> resourcePage{};
    if (pnl.iAnzTabs > 0) {
        // Tab t uses resource slot t. An absent definition or a page that fails to load leaves
        // resourcePage at 0, and an empty page is inserted for that tab instead.
        for (int t = 0; t < kPnlTabs; ++t) {
            const int res = pnl.aiTabResource[static_cast<std::size_t>(t)];
            if (res <= 0) continue;
            const UiPanelDef* def = pGetPanelFormatDef(res);
            if (!def) continue;
            const int page = uiLoadPanel(s.parentPanel, *def);
            if (page <= 0) continue;
            resourcePage[static_cast<std::size_t>(t)] = page;
            int pt = 0, pl = 0, ph = 0, pw = 0;
            uiGetPanelGeometry(page, &pt, &pl, &ph, &pw);
            winWidth = std::max(winWidth, pw);
            H = std::max(H, ph);
            // The sheet before the page (by its number) follows the new width.
            for (GroupGeom& gg : groups[static_cast<std::size_t>(t)]) gg.boxWidth = winWidth - 20;
        }
    }

    // 7. One common width for every group box.
    int common = 0;
    for (const auto& sheet : groups)
        for (const GroupGeom& gg : sheet)
            if (gg.visible > 0) common = std::max(common, gg.boxWidth);

    // 8. Size and place the window; the tab control and its pages.
    std::array<int, kPnlSheets> sheetPanel{};
    sheetPanel[0] = pnl.iPanel;
    int winHeight = 0;
    // Centring the still tiny window yields the middle point; half of the final size is then
    // subtracted. A left of 500 and a width of 324 give 338. The lower limit of 0 keeps the title
    // and left edge on the screen.
    uiCentrePanel(pnl.iPanel);
    int ctop = 0, cleft = 0, ch = 0, cw = 0;
    uiGetPanelGeometry(pnl.iPanel, &ctop, &cleft, &ch, &cw);
    if (pnl.iAnzTabs == 0) {
        winHeight = H + 74;
        uiSetPanelGeometry(pnl.iPanel, std::max(0, ctop - (H + 20) / 2), std::max(0, cleft - winWidth / 2),
                           winHeight, winWidth);
    } else {
        winHeight = H + 134;
        // The tab control takes 10 on both sides, so the window grows by 20 and the pages keep the
        // width computed above.
        winWidth += 20;
        uiSetPanelGeometry(pnl.iPanel, std::max(0, ctop - (H + 40) / 2), std::max(0, cleft - winWidth / 2),
                           winHeight, winWidth);
        pnl.iTabCtrl = uiNewControl(pnl.iPanel, UI_TAB, "", 10, 10, H + 40, winWidth - 20);
        for (int t = 0; t < pnl.iAnzTabs; ++t) {
            const auto tu = static_cast<std::size_t>(t);
            int page = 0;
            if (resourcePage[tu] > 0) {
                // Attaching can fail; page then stays 0 and the sheet is treated as having no
                // panel.
                if (uiTabAddPanel(pnl.iPanel, pnl.iTabCtrl, t, resourcePage[tu], pnl.acTabName[tu]) >= 0)
                    page = resourcePage[tu];
            } else {
                page = uiTabInsertPage(pnl.iPanel, pnl.iTabCtrl, t, pnl.acTabName[tu]);
            }
            pnl.aiTabPanel[tu] = std::max(page, 0);
            // Tab t carries sheet t + 1, because sheet 0 is the window itself.
            sheetPanel[tu + 1] = pnl.aiTabPanel[tu];
        }
    }

    // 9. and 10. Group boxes and the controls in their cells.
    pnl.aiAnzCtrl.fill(0);
    for (int sh = 0; sh < kPnlSheets; ++sh) {
        const auto su = static_cast<std::size_t>(sh);
        const int panel = sheetPanel[su];
        // Covers tabs that could not be made as well as sheets beyond the number of tabs. Their
        // descriptors get no controls.
        if (panel <= 0) continue;
        const auto& list = lists[su];
        const int L = labelWidth[su];
        int boxTop = 20;
        for (std::size_t g = 0; g < groups[su].size(); ++g) {
            const GroupGeom& gg = groups[su][g];
            if (gg.visible > 0) uiNewControl(panel, UI_DECORATION, "", boxTop, 10, gg.boxHeight, common);
            // Seven above the frame's top edge, so that the name sits on the line. It is created
            // even when the group has no visible entries and therefore no box.
            if (!pnl.acGruppeName[su][g].empty())
                pnl.aiGruppeNameCtrl[su][g] = uiNewControl(panel, UI_TEXT_MSG, pnl.acGruppeName[su][g], boxTop - 7, 20);
            int top = boxTop + 20;
            int x = 30;
            int col = 0;
            for (int e = gg.first; e < gg.first + gg.count; ++e) {
                sParArray& d = array[static_cast<std::size_t>(list[static_cast<std::size_t>(e)])];
                if (d.iVisible != 1) continue;
                d.iPanel = panel;
                d.iCtrl = buildControl(d, panel, top, x, L, ringW[su]);
                // Counts filled cells, including those where buildControl returned 0 for an
                // unknown style. The buttons below are added to the count of sheet 0.
                ++pnl.aiAnzCtrl[su];
                // Fills a row from left to right, then returns to the left edge and moves down by
                // the pitch stored for this group, not by the current metric.
                if (++col < gg.columns) {
                    x += gg.cellWidth;
                } else {
                    col = 0;
                    x = 30;
                    top += gg.pitch;
                }
            }
            boxTop += (gg.visible > 0 ? gg.boxHeight : 0) + 20;
        }
    }

    // 11. Help, Cancel and OK from the right.
    const int btnTop = winHeight - 39;
    // btnLeft moves only after a button was created, so a missing one leaves no gap and the next
    // takes its place.
    int btnLeft = winWidth - 100;
    if (!pnl.acHilfeText.empty()) {
        pnl.iHilfeBtn = uiNewControl(pnl.iPanel, UI_COMMAND_BUTTON, pnl.acHilfeText, btnTop, btnLeft, 24, 76);
        uiSetShortcutKey(pnl.iPanel, pnl.iHilfeBtn, UI_KEY_F1);
        if (helpContext >= 0) {
            // The context is captured by value because the callback runs long after this call has
            // returned. With a negative context the button is shown but has no callback.
            uiSetCallback(pnl.iPanel, pnl.iHilfeBtn, [helpContext](const UiEvent& ev) {
                if (ev.kind == UI_EVENT_COMMIT) iShowHelp(ev.panel, ev.control, 1, &helpContext, 0, 0);
                return 0;
            });
        }
        ++pnl.aiAnzCtrl[0];
        btnLeft -= 100;
    }
    if (!pnl.acAbbrechenText.empty()) {
        pnl.iAbbrechenBtn = uiNewControl(pnl.iPanel, UI_COMMAND_BUTTON, pnl.acAbbrechenText, btnTop, btnLeft, 24, 76);
        uiSetShortcutKey(pnl.iPanel, pnl.iAbbrechenBtn, UI_KEY_ESCAPE);
        ++pnl.aiAnzCtrl[0];
        btnLeft -= 100;
    }
    if (!pnl.acOkText.empty()) {
        pnl.iOkBtn = uiNewControl(pnl.iPanel, UI_COMMAND_BUTTON, pnl.acOkText, btnTop, btnLeft, 24, 76);
        ++pnl.aiAnzCtrl[0];
    }

    // 12. The first control of each sheet takes that sheet's focus.
    std::array<int, kPnlSheets> firstCtrl{};
    for (int sh = 0; sh < kPnlSheets; ++sh)
        for (int i : lists[static_cast<std::size_t>(sh)]) {
            const sParArray& d = array[static_cast<std::size_t>(i)];
            // The iCtrl test passes over unknown styles, for which buildControl returned 0.
            if (d.iCtrl > 0 && d.iVisible == 1) {
                firstCtrl[static_cast<std::size_t>(sh)] = d.iCtrl;
                uiSetActiveControl(d.iPanel, d.iCtrl);
                break;
            }
        }

    // 13. Show it.
    if (pnl.iNichtModal == 0) uiInstallPopup(pnl.iPanel);
    else uiDisplayPanel(pnl.iPanel);
    // With tabs the first page gets the keyboard focus, otherwise the window itself. The focus is
    // set again here, now that the window is on the screen.
    const int sheet = pnl.iAnzTabs > 0 ? 1 : 0;
    const int active = sheetPanel[static_cast<std::size_t>(sheet)];
    if (active > 0) {
        if (firstCtrl[static_cast<std::size_t>(sheet)] > 0) uiSetActiveControl(active, firstCtrl[static_cast<std::size_t>(sheet)]);
        uiSetActivePanel(active);
    }
    return FORM_OK;
}

int iCreateNoEditTextCtrl(const sPnlArray& pnl, const std::string& text) {
    int top = 0, left = 0, h = 0, w = 0;
    if (uiGetPanelGeometry(pnl.iPanel, &top, &left, &h, &w) != UI_OK) return UI_ERR_PANEL;
    // Measured from the lower edge: the buttons start 39 above it and this text 65, or 55 with
    // tabs, where the tab control reaches further down. The panel must already have its final
    // size.
    const int y = h - 65 + (pnl.iAnzTabs > 0 ? 10 : 0);
    return uiNewControl(pnl.iPanel, UI_TEXT_MSG, text, y, 20);
}

void vDestroyPanel(ParArray& array, int n, sPnlArray& pnl) {
    if (pnl.iPanel > 0) {
        // A modal window has to leave the popup stack before its panel is discarded. A window
        // shown non-modally is not the top popup and goes straight to the discard.
        if (uiTopPopup() == pnl.iPanel) uiRemovePopup(pnl.iPanel);
        uiDiscardPanel(pnl.iPanel);
    }
    // Ready-made pages are panels of their own.
    for (int page : pnl.aiTabPanel)
        if (page > 0 && uiPanelExists(page)) uiDiscardPanel(page);
    vSetDefaultValue(array, n, pnl);
}

// Refreshes the whole form from the value addresses in slot valueIndex. The filter limits only the
// values: dimming, mode and precision are applied to the first n descriptors regardless. A slot
// out of range or a null address shows as empty text or zero.
void vWritePanel(ParArray& array, int n, const std::string& filter, int refill, int valueIndex, int ioMode) {
    n = std::clamp(n, 0, static_cast<int>(array.size()));
    const auto slot = static_cast<std::size_t>(valueIndex);
    const bool slotOk = valueIndex >= 0 && valueIndex < kParValueSlots;
    if (refill == 1) {
        for (int i = 0; i < n; ++i) {
            const sParArray& d = array[static_cast<std::size_t>(i)];
            // -1 marks a descriptor without a choice list, so its unit text is refreshed instead.
            // Other counts, 0 included, have their items cleared and added again.
            if (d.iAnzAuswahl == -1) {
                if (!d.acEinheit.empty())
                    uiSetText(d.iPanel, d.iTextCtrl, showsUnit(d.acEinheit) ? d.acEinheit : std::string());
            } else {
                uiClearItems(d.iPanel, d.iCtrl);
                addItems(d.iPanel, d.iCtrl, d);
            }
        }
    }
    for (int i = 0; i < n; ++i) {
        const sParArray& d = array[static_cast<std::size_t>(i)];
        uiSetDimmed(d.iPanel, d.iCtrl, d.iDimmed != 0);
        if (d.iTextCtrl > 0) uiSetDimmed(d.iPanel, d.iTextCtrl, d.iDimmed != 0);
    }
    for (int i = 0; i < n; ++i) {
        const sParArray& d = array[static_cast<std::size_t>(i)];
        uiSetMode(d.iPanel, d.iCtrl, uiModeOf(d.iCtrlMode));
        if (isFormDouble(d.iParamTyp)) {
            uiSetPrecision(d.iPanel, d.iCtrl, d.iKomma);
            if (d.dSchritt != 0.0) uiSetIncrement(d.iPanel, d.iCtrl, d.dSchritt);
        }
    }
    // Descriptors of type 1 that pass the filter take successive bits, in array order, each from
    // the word at its own address. With the value 5 in that word, the first and third show as set
    // and the second as clear. Reordering the array therefore changes which bit a control shows.
    int bit = 0;
    for (int i = 0; i < n; ++i) {
        const sParArray& d = array[static_cast<std::size_t>(i)];
        // Matches when the version string contains the filter anywhere; a descriptor skipped here
        // does not use up a bit.
        if (d.acVersion.find(filter) == std::string::npos) continue;
        void* addr = slotOk ? d.apvWert[slot] : nullptr;
        // In this mode the stored value of a dimmed field is replaced: integers show 255 or 0
        // depending on cGetIOParam, and doubles show 0.0. The stored value itself is not touched.
        const bool ioDimmed = ioMode == 1 && d.iDimmed != 0;
        switch (d.iParamTyp) {
        case 0: {
            std::string text;
            if (addr) {
                const char* p = static_cast<const char*>(addr);
                // The buffers are terminated; bound the walk all the same.
                const std::size_t len = ::strnlen(p, 4096);
                text = sFrom1252(std::string(p, len));
            }
            uiSetText(d.iPanel, d.iCtrl, text);
            break;
        }
        case 1: {
            const int value = addr ? *static_cast<const int*>(addr) : 0;
            // The limit of 32 keeps the shift defined for a 32-bit word; later descriptors show as
            // clear. The bit is counted even without an address, so the following ones keep their
            // positions.
            const bool set = bit < 32 && ((static_cast<unsigned>(value) >> bit) & 1u) != 0;
            ++bit;
            int shown = set ? 1 : 0;
            if (set && ioDimmed) shown = cGetIOParam(d.iParamNr) ? 255 : 0;
            uiSetInt(d.iPanel, d.iCtrl, shown);
            break;
        }
        case 2: case 4: case 15: case 16: {
            int value = addr ? *static_cast<const int*>(addr) : 0;
            if (ioDimmed) value = cGetIOParam(d.iParamNr) ? 255 : 0;
            uiSetInt(d.iPanel, d.iCtrl, value);
            break;
        }
        case 3: case 5: case 12: case 13: {
            double value = addr ? *static_cast<const double*>(addr) : 0.0;
            if (ioDimmed) value = 0.0;
            uiSetDouble(d.iPanel, d.iCtrl, value);
            break;
        }
        default:
            break;
        }
    }
    const int ap = uiGetActivePanel();
    if (ap > 0) {
        const int ac = uiGetActiveControl(ap);
        if (ac > 0) uiSetActiveControl(ap, ac);
    }
}

// The counterpart of vWritePanel for a single control, working on value slot 0. Returns the index
// of the descriptor that owns the control, or -1 if none does. An index does not prove that a
// value was stored: failed reads return it too, and cGeaendert is what marks a store.
int iStoreFormCtrlValue(ParArray& array, int n, int panel, int control) {
    n = std::clamp(n, 0, static_cast<int>(array.size()));
    for (int i = 0; i < n; ++i) {
        sParArray& d = array[static_cast<std::size_t>(i)];
        // Without the test on control, a request with control 0 could match a descriptor that has
        // no control.
        if (d.iPanel != panel || d.iCtrl != control || control <= 0) continue;
        void* addr = d.apvWert[0];
        if (!addr) return i;
        switch (d.iParamTyp) {
        case 0: {
            std::string text;
            if (uiGetText(panel, control, &text) != UI_OK) return i;
            // The text buffer of the parameter bounds what is stored (its
            // terminator included); an entry is cut to it, never written past.
            const int bufLen = iGetCharTypeLen(d.iParamNr);
            if (bufLen < 1) return i;
            std::string bytes = sTo1252(text);
            // The limits apply to the converted bytes, not to the text as read. With 20 bytes, a
            // buffer of 11 and an entry length of 8, cap goes from 10 to 8, and the terminator
            // lands in p[8].
            std::size_t cap = std::min(bytes.size(), static_cast<std::size_t>(bufLen - 1));
            if (d.iTextEntryLen > 0) cap = std::min(cap, static_cast<std::size_t>(d.iTextEntryLen));
            auto* p = static_cast<char*>(addr);
            std::memcpy(p, bytes.data(), cap);
            p[cap] = '\0';
            break;
        }
        case 1: case 2: case 4: case 15: case 16: {
            int v = 0;
            if (uiGetInt(panel, control, &v) != UI_OK) return i;
            *static_cast<int*>(addr) = v;
            break;
        }
        case 3: case 5: case 12: case 13: {
            double v = 0.0;
            if (uiGetDouble(panel, control, &v) != UI_OK) return i;
            *static_cast<double*>(addr) = v;
            break;
        }
        default:
            return i;
        }
        // Reached only after a successful store; the failure paths above return before it, so the
        // flag keeps its earlier state.
        d.cGeaendert = 1;
        return i;
    }
    return -1;
}

int TempCallback(const UiEvent& ev) {
    // Reads the control's attributes as the numeric fields of every form do;
    // it changes nothing.
    double step = 0.0;
    uiGetIncrement(ev.panel, ev.control, &step);
    (void)uiGetPrecision(ev.panel, ev.control);
    return 0;
}

// Passes commits and value changes on to vSetEvent and ignores other events.
int iParameterEingabe_cb(const UiEvent& ev) {
    if (ev.kind == UI_EVENT_COMMIT || ev.kind == UI_EVENT_VALUE_CHANGED) vSetEvent(ev.panel, ev.control);
    return 0;
}

int kvrSetActivePanel(const UiEvent& ev) {
    if (ev.kind == UI_EVENT_LEFT_CLICK || ev.kind == UI_EVENT_LEFT_DOUBLE_CLICK) {
        st().activePanel = ev.panel;
        // Remembers which control had the focus at the click, for a later
        // vKvrGetActivePanelControl.
        st().activeCtrl = uiGetActiveControl(ev.panel);
        uiSetActivePanel(ev.panel);
    }
    return 0;
}

// Hands out the recorded pair and replaces it in the same call. Either pointer may be null, but
// the replacement takes place regardless, so a caller that only wants to look must write the old
// pair back.
void vKvrGetActivePanelControl(int* panel, int* control, int newPanel, int newControl) {
    if (panel) *panel = st().activePanel;
    if (control) *control = st().activeCtrl;
    st().activePanel = newPanel;
    st().activeCtrl = newControl;
}

int RunActivTab(const UiEvent& ev) {
    if (ev.kind == UI_EVENT_TAB_CHANGED) {
        // data2 selects the page to look up. A result of 0 or less leaves the active panel
        // unchanged.
        const int page = uiTabGetPage(ev.panel, ev.control, ev.data2);
        if (page > 0) uiSetActivePanel(page);
    }
    return 0;
}
