// The small choice dialog of the export (number format): one radio item per
// enabled choice, OK and Cancel.
#include <algorithm>
#include <vector>

#include "analysis/recorder_export.h"
#include "core/shared_texts.h"
#include "resources/recorder_panels.h"
#include "ui/ui.h"

namespace {

constexpr int kMaxItems = 50;
constexpr int kItemLeft = 40;
constexpr int kZeilenAbstand = 40;
constexpr int kMaxHoehe = 399;

// Counts a trailing line break as one more line: "a" gives 1, "a\n" gives 2, empty text 0. The
// result indexes the placement tables in iAuswahlExport(), which have entries for 0 to 3 lines.
int zeilenVon(const std::string& text) {
    if (text.empty()) return 0;
    return 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// Guards the indexing done later: mask, items and values must each cover count entries, though
// they may be longer, and language must fit the three texts. Within the first count characters the
// mask may hold only '0' and '1', with at least one '1'.
bool argumenteGueltig(const int* value, int buttonMode, int closeMode, const std::string& message,
                      const std::string& mask, const std::vector<std::string>& items, const std::vector<int>& values,
                      int count, int language) {
    if (!value || count < 1 || count > kMaxItems) return false;
    if (buttonMode < -1 || buttonMode > 1 || closeMode < -1 || closeMode > 1) return false;
    if (language < 0 || language > 2) return false;
    if (static_cast<int>(mask.size()) < count || static_cast<int>(items.size()) < count ||
        static_cast<int>(values.size()) < count)
        return false;
    bool eines = false;
    for (int i = 0; i < count; ++i) {
        const char c = mask[static_cast<std::size_t>(i)];
        if (c != '0' && c != '1') return false;
        eines = eines || c == '1';
    }
    return eines && zeilenVon(message) <= 3;
}

const char* inSprache(const SprachText& t, int language) { return t.apcText[language]; }

}  // namespace

// Returns the index of the chosen item in the caller's full list, or -1 on Cancel. It returns -2
// for bad arguments, a panel that cannot be loaded, or a Cancel when no shown item held the
// starting value. While the dialog is open *value follows the ticked item; Cancel puts it back.
int iAuswahlExport(int* value, int buttonMode, int closeMode, const std::string& title, const std::string& message,
                   const std::string& enableMask, const std::vector<std::string>& items,
                   const std::vector<int>& itemValues, int count, int language) {
    if (!argumenteGueltig(value, buttonMode, closeMode, message, enableMask, items, itemValues, count, language))
        return -2;
    UiWaitCursorOff cursor;
    const int pnl = iLoadRecorderPanel(0, P_AUSWAHL);
    if (pnl <= 0) return -2;
    uiSetPanelTitle(pnl, title);
    // The message's place by its number of lines.
    static const int kTop[] = {10, 34, 22, 13};
    // Indexed by the line count like the tops above: two lines start at 22 and are 41 high, so the
    // message ends at 63.
    static const int kHoehe[] = {0, 27, 41, 55};
    const int zeilen = zeilenVon(message);
    const int msgTop = kTop[zeilen];
    const int msgHoehe = kHoehe[zeilen];
    uiSetAutoSize(pnl, AUSWAHL_TXT_MSG, false);
    uiSetText(pnl, AUSWAHL_TXT_MSG, message);
    uiSetJustify(pnl, AUSWAHL_TXT_MSG, UI_JUSTIFY_CENTRE);
    uiSetVisible(pnl, AUSWAHL_AUSWAHL, false);
    // Height without items; each item that fits adds 40. One message line with buttons gives 34 +
    // 27 + 96 = 157, so six items fit (397) and a seventh would exceed 399.
    int hoehe = msgTop + msgHoehe + (buttonMode == -1 ? 30 : 96);
    int zeileTop = msgTop + msgHoehe + 20;
    int breiteItems = 0;
    struct Eintrag {
        int ctrl;
        int index;
    };
    std::vector<Eintrag> eintraege;
    for (int i = 0; i < count; ++i) {
        if (enableMask[static_cast<std::size_t>(i)] != '1') continue;
        const int c = uiDuplicateControl(pnl, AUSWAHL_AUSWAHL, pnl, zeileTop, kItemLeft);
        if (c <= 0) continue;
        uiSetCaption(pnl, c, items[static_cast<std::size_t>(i)]);
        uiSetInt(pnl, c, 0);
        const bool passt = hoehe + kZeilenAbstand <= kMaxHoehe;
        // An item that does not fit stays in the list but hidden, so it is neither preselected nor
        // reached by the arrow keys. As hoehe no longer grows, the items after it are hidden too.
        uiSetVisible(pnl, c, passt);
        if (passt) {
            hoehe += kZeilenAbstand;
            zeileTop += kZeilenAbstand;
            breiteItems = std::max(breiteItems, uiGetTextWidth(pnl, c, items[static_cast<std::size_t>(i)]) + 30);
        }
        // Keeps the original index, because disabled items shift the positions: with the mask
        // "101" the second entry stands for item 2.
        eintraege.push_back({c, i});
    }
    // Starts from the room the buttons need, then widens for the texts and the items, each capped
    // so that the width ends at 720 at most. Items 200 wide need 200 + 30 + 40 + 20 = 290.
    int breite = buttonMode == 1 ? 266 : buttonMode == 0 ? 160 : 0;
    breite = std::max(breite, std::min(680, std::max(uiGetDialogTextWidth(message), uiGetDialogTextWidth(title))) + 40);
    breite = std::max(breite, std::min(720, breiteItems + kItemLeft + 20));
    uiSetGeometry(pnl, AUSWAHL_TXT_MSG, msgTop, 10, msgHoehe, breite - 20);
    const int knopfTop = zeileTop + 13;
    uiSetCaption(pnl, AUSWAHL_OK, inSprache(TXT_OK, language));
    uiSetCaption(pnl, AUSWAHL_ABBR, inSprache(TXT_ABBRECHEN, language));
    uiSetVisible(pnl, AUSWAHL_OK, buttonMode >= 0);
    uiSetVisible(pnl, AUSWAHL_ABBR, buttonMode == 1);
    if (buttonMode == 1) {
        // Places the pair around the middle: a width of 266 puts OK at 35 and Cancel at 141.
        uiSetGeometry(pnl, AUSWAHL_OK, knopfTop, (breite + 16) / 2 - 106, -1, -1);
        uiSetGeometry(pnl, AUSWAHL_ABBR, knopfTop, (breite + 16) / 2, -1, -1);
    } else if (buttonMode == 0) {
        uiSetGeometry(pnl, AUSWAHL_OK, knopfTop, (breite - 90) / 2, -1, -1);
    }
    uiSetShortcutKey(pnl, AUSWAHL_OK, UI_KEY_ENTER);
    uiSetShortcutKey(pnl, AUSWAHL_ABBR, UI_KEY_ESCAPE);
    uiSetPanelGeometry(pnl, -1, -1, hoehe, breite);
    uiCentrePanel(pnl);

    // The start: the first shown item holding the value, else the first enabled one.
    const int vorher = *value;
    int gewaehlt = -1;
    for (std::size_t e = 0; e < eintraege.size(); ++e)
        if (uiGetVisible(pnl, eintraege[e].ctrl) && itemValues[static_cast<std::size_t>(eintraege[e].index)] == vorher) {
            gewaehlt = static_cast<int>(e);
            break;
        }
    if (gewaehlt < 0 && !eintraege.empty()) {
        gewaehlt = 0;
        *value = itemValues[static_cast<std::size_t>(eintraege[0].index)];
    }
    const int anfang = gewaehlt;
    // Ticks entry e, clears the others and keeps gewaehlt and *value in step with it. With -1 no
    // item is ticked and *value stays as it is.
    auto ankreuzen = [&](int e) {
        for (std::size_t x = 0; x < eintraege.size(); ++x) uiSetInt(pnl, eintraege[x].ctrl, static_cast<int>(x) == e);
        gewaehlt = e;
        if (e >= 0) *value = itemValues[static_cast<std::size_t>(eintraege[static_cast<std::size_t>(e)].index)];
    };
    ankreuzen(gewaehlt);
    // Arrow up and down move the focus through the shown items and the buttons.
    std::vector<int> fokusFolge;
    for (const auto& e : eintraege)
        if (uiGetVisible(pnl, e.ctrl)) fokusFolge.push_back(e.ctrl);
    if (buttonMode >= 0) fokusFolge.push_back(AUSWAHL_OK);
    if (buttonMode == 1) fokusFolge.push_back(AUSWAHL_ABBR);
    uiSetPanelKey(pnl, UI_KEY_UP, 0);
    uiSetPanelKey(pnl, UI_KEY_DOWN, 0);
    auto fokusSchritt = [&](int richtung) {
        // Also keeps the remainder below from dividing by zero.
        if (fokusFolge.empty()) return;
        const int jetzt = uiGetActiveControl(pnl);
        const auto it = std::find(fokusFolge.begin(), fokusFolge.end(), jetzt);
        const int n = static_cast<int>(fokusFolge.size());
        int i = it == fokusFolge.end() ? 0 : static_cast<int>(it - fokusFolge.begin());
        // Adding n before the second remainder wraps a step up from the first place: with n = 3,
        // (-1 % 3 + 3) % 3 = 2. A focus outside the list counts as place 0.
        i = ((i + richtung) % n + n) % n;
        const int ziel = fokusFolge[static_cast<std::size_t>(i)];
        uiSetActiveControl(pnl, ziel);
        // Without buttons the item that takes the focus is chosen at once.
        if (buttonMode == -1)
            for (std::size_t e = 0; e < eintraege.size(); ++e)
                if (eintraege[e].ctrl == ziel) ankreuzen(static_cast<int>(e));
    };
    // The close mode shapes the frame: 1 a close box (which acts as Cancel),
    // 0 a title bar without close box, -1 no frame at all.
    uiSetPanelFrame(pnl, closeMode == 1 ? UI_FRAME_NORMAL : closeMode == 0 ? UI_FRAME_NO_CLOSE : UI_FRAME_NONE);
    uiInstallPopup(pnl);
    int ergebnis = -1;
    for (;;) {
        UiEvent ev;
        if (uiWaitEvent(&ev) == 0) break;  // the program closes: as Cancel
        if (ev.panel != pnl) continue;
        if (ev.kind == UI_EVENT_CLOSE) break;  // however it came: as Cancel
        if (ev.kind == UI_EVENT_KEY && (ev.data1 == UI_KEY_UP || ev.data1 == UI_KEY_DOWN)) {
            fokusSchritt(ev.data1 == UI_KEY_DOWN ? 1 : -1);
            continue;
        }
        if (ev.kind != UI_EVENT_COMMIT) continue;
        if (ev.control == AUSWAHL_OK) {
            // With no entry to choose, OK leaves -1 and is handled as Cancel below.
            ergebnis = gewaehlt >= 0 ? eintraege[static_cast<std::size_t>(gewaehlt)].index : -1;
            break;
        }
        if (ev.control == AUSWAHL_ABBR) break;
        for (std::size_t e = 0; e < eintraege.size(); ++e)
            if (eintraege[e].ctrl == ev.control) ankreuzen(static_cast<int>(e));
    }
    if (ergebnis < 0) {
        // Cancel: the value as it was, the first choice ticked again.
        *value = vorher;
        // This writes the first choice's value into *value, which is why the old value has to be
        // set once more afterwards.
        ankreuzen(anfang);
        *value = vorher;
        // Tells a plain Cancel (-1) from one where the dialog had to start on a substitute because
        // the old value was not on offer (-2).
        const bool warDabei = anfang >= 0 &&
                              itemValues[static_cast<std::size_t>(eintraege[static_cast<std::size_t>(anfang)].index)] == vorher;
        ergebnis = warDabei ? -1 : -2;
    }
    uiRemovePopup(pnl);
    uiDiscardPanel(pnl);
    return ergebnis;
}
