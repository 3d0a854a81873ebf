// The message box.
#include "ui/message_box.h"

#include "ui/language.h"
#include "ui/help.h"
#include "ui/dialogs_internal.h"
#include "ui/message_panels.h"
#include "ui/ui.h"
#include "ui/ui_qt.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QPushButton>
#include <QWidget>

#include <algorithm>
#include <deque>

namespace {

constexpr int kMaxLines = 10;
constexpr int kMaxTitleChars = 49;
constexpr int kButtonWidth = 90;
constexpr int kButtonPitch = 106;      // width plus the 16 pixels between two places
constexpr int kBoxHeight = 120;
constexpr int kNoticeHeight = 90;
constexpr int kButtonTop = 80;

const SprachText kTitelMitteilung = {{" ORVA Mitteilung", " ORVA Message", " ORVA Information"}};
const SprachText kTitelBestaetigung = {{" ORVA Bestätigung", " ORVA Confirm", " ORVA Confirmation"}};
const SprachText kTitelFehler = {{" Fehler", " Error", " Erreur"}};
const SprachText kTasteOK = {{"__OK", "__OK", "__OK"}};
const SprachText kTasteAbbrechen = {{"__Abbrechen", "__Cancel", "__Annuler"}};
const SprachText kTasteJa = {{"__Ja", "__Yes", "__Oui"}};
const SprachText kTasteNein = {{"__Nein", "__No", "__Non"}};
const SprachText kTasteHilfe = {{"__Hilfe", "__Help", "A__ide"}};

std::deque<int> g_script;
std::vector<MeldungInfo> g_history;
int g_notice = 0;   // the one notice slot
bool g_unscriptedWait = false;

DialogSources g_sources;

// The user's switches for information boxes and warnings.
bool bMuted(int kind) {
    if (kind != 3 && kind != 4) return false;
    return g_sources.kindMuted && g_sources.kindMuted(kind);
}

const SprachText& rDefaultTitle(int kind) {
    if (kind == 3) return kTitelBestaetigung;
    if (kind == 5) return kTitelFehler;
    return kTitelMitteilung;
}

int iPanelOfKind(int kind) {
    switch (kind) {
    case 3: return P_FRAGE_I;
    case 4: return P_WARNUNG;
    case 5: return P_FEHLER;
    default: return P_FRAGE;
    }
}

const char* pcIconOfKind(int kind) {
    switch (kind) {
    case 0:
    case 2: return nullptr;
    case 3: return "icons/info.ico";
    case 4: return "icons/achtung.ico";
    case 5: return "icons/error.ico";
    default: return "icons/frage.ico";
    }
}

int iLeastWidth(int set) {
    switch (set) {
    case -1:
    case 0: return 160;
    case 3:
    case 5:
    case 6: return 372;
    default: return 266;
    }
}

// Which places a set shows, and their captions.
struct Places {
    bool show[3] = {false, false, false};
    const SprachText* caption[3] = {nullptr, nullptr, nullptr};
    int help = 0;   // 1..3 the place of the Help button, 0 none
};

Places placesOf(int set) {
    Places p;
    auto put = [&](int i, const SprachText& t) {
        p.show[i] = true;
        p.caption[i] = &t;
    };
    switch (set) {
    case 0: put(1, kTasteOK); break;
    case 1: put(0, kTasteOK); put(1, kTasteAbbrechen); break;
    case 2: put(0, kTasteJa); put(1, kTasteNein); break;
    case 3: put(0, kTasteJa); put(1, kTasteNein); put(2, kTasteAbbrechen); break;
    case 4: put(0, kTasteOK); put(1, kTasteHilfe); p.help = 2; break;
    case 5:
    case 6: put(0, kTasteJa); put(1, kTasteNein); put(2, kTasteHilfe); p.help = 3; break;
    default: break;
    }
    return p;
}

// Result of the close flag (and of a box nobody answers in a batch run).
int iEscapeResult(int set) { return set == 2 ? 1 : 0; }

// Result of the Escape key and of the close box. A box with a single answer
// (OK, or OK beside Help) gives that answer: a value typed before the box
// came up is never lost to the way the box was closed. With the escape
// allowed, Yes/No means No; without it, a box that has no Cancel ends with
// 0, the answer every caller reads as "neither Yes nor No", so nothing the
// question offers is done.
int iCloseResult(int set, bool escapeAllowed) {
    switch (set) {
    case 0:
    case 4: return 2;
    case 2: return escapeAllowed ? 1 : 0;
    default: return 0;
    }
}

// Result of a press of place 1..3 (the Help place never ends the box).
int iPlaceResult(int set, int place) {
    if (place == 1) return 2;
    if (place == 2) {
        if (set == 0) return 2;
        if (set == 1) return 0;
        return 1;
    }
    return set == 2 ? 1 : 0;
}

std::string sCutChars(const std::string& s, size_t maxChars) {
    size_t chars = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            if (chars == maxChars) return s.substr(0, i);
            ++chars;
        }
    }
    return s;
}

bool bOffscreen() { return !g_unscriptedWait && QGuiApplication::platformName() == QLatin1String("offscreen"); }

struct Box {
    int panel = 0;
    int button[3] = {0, 0, 0};
    int esc = 0, text = 0, picture = 0;
    bool escapeAllowed = false;
};

// Steps common to boxes and notices: load, measure, place. Returns 0 or -1
// (text refused; nothing is left over).
int iBuildBox(Box& b, MeldungInfo& info, int set, int focusPlace, int kind, int escape, const std::string& title,
              const std::string& text, int helpNr) {
    const int resPanel = iPanelOfKind(kind);
    b.panel = iLoadMeldungPanel(0, resPanel);
    if (b.panel <= 0) return -1;
    const bool fehler = resPanel == P_FEHLER;
    b.button[0] = P_FRAGE_TASTE_JA;
    b.button[1] = P_FRAGE_TASTE_NEIN;
    b.button[2] = P_FRAGE_TASTE_ABBR;
    b.esc = P_FRAGE_TASTE_ESC;
    b.text = fehler ? static_cast<int>(P_FEHLER_TEXTMSG) : static_cast<int>(P_FRAGE_TEXTMSG);
    b.picture = fehler ? static_cast<int>(P_FEHLER_PICTURE) : static_cast<int>(P_FRAGE_PICTURE);

    const char* icon = pcIconOfKind(kind);
    if (icon) uiSetPictureFile(b.panel, b.picture, uiGetProgramFolder() + "/" + icon);
    const std::string shownTitle = title.empty() ? pcSprachText(rDefaultTitle(kind)) : sCutChars(title, kMaxTitleChars);
    uiSetPanelTitle(b.panel, shownTitle);

    const int lines = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    if (lines > kMaxLines) {
        uiDiscardPanel(b.panel);
        b.panel = 0;
        return -1;
    }

    // Width: the wider of text and title, capped, plus the margins.
    int w = std::max(uiGetTextWidth(b.panel, b.text, text), uiGetTextWidth(b.panel, b.text, shownTitle));
    const bool withIcon = icon != nullptr;
    w = std::min(w, withIcon ? 640 : 680) + (withIcon ? 80 : 40);
    const int width = std::max(w, iLeastWidth(set));

    // Buttons: three places of 90, 16 apart, centred.
    const Places pl = placesOf(set);
    int nShown = 0;
    for (bool s : pl.show) nShown += s;
    int lefts[3] = {0, 0, 0};
    if (nShown == 1) {
        lefts[1] = (width - kButtonWidth) / 2;
    } else if (nShown == 2) {
        lefts[0] = (width + 16) / 2 - kButtonPitch;
        lefts[1] = (width + 16) / 2;
    } else if (nShown == 3) {
        lefts[0] = (width - kButtonWidth) / 2 - kButtonPitch;
        lefts[1] = (width - kButtonWidth) / 2;
        lefts[2] = (width - kButtonWidth) / 2 + kButtonPitch;
    }
    const int grow = lines > 3 ? 15 * (lines - 3) : 0;
    for (int i = 0; i < 3; ++i) {
        uiSetVisible(b.panel, b.button[i], pl.show[i]);
        uiSetGeometry(b.panel, b.button[i], kButtonTop + grow, lefts[i], 24, kButtonWidth);
        if (pl.show[i]) uiSetCaption(b.panel, b.button[i], pcSprachText(*pl.caption[i]));
    }
    // Escape always ends a box with buttons; the escape permission decides
    // only what it answers.
    b.escapeAllowed = escape != 0;
    uiSetDimmed(b.panel, b.esc, false);
    uiSetShortcutKey(b.panel, b.esc, UI_KEY_ESCAPE);
    // Return presses the button that holds the focus, as Space does.
    for (int i = 0; i < 3; ++i)
        if (auto* knopf = qobject_cast<QPushButton*>(uiControlWidget(b.panel, b.button[i]))) knopf->setAutoDefault(true);
    if (pl.help) {
        const int help = b.button[pl.help - 1];
        uiSetShortcutKey(b.panel, help, UI_KEY_F1);
        // Help opens the topic and leaves the box open.
        uiSetCallback(b.panel, help, [helpNr](const UiEvent& e) {
            if (e.kind != UI_EVENT_COMMIT) return 0;
            if (helpNr >= 0) iShowHelpNumber(helpNr);
            return 1;
        });
    }

    const int height = (set == -1 ? kNoticeHeight : kBoxHeight) + grow;
    uiSetPanelGeometry(b.panel, -1, -1, height, width);

    // Text: centred without icon, beside the icon otherwise.
    uiSetVisible(b.panel, b.picture, withIcon);
    uiSetText(b.panel, b.text, text);
    static const int noIconPos[3][2] = {{34, 27}, {22, 41}, {13, 55}};
    static const int iconPos[3][2] = {{34, 18}, {25, 34}, {16, 50}};
    if (!withIcon) {
        uiSetJustify(b.panel, b.text, UI_JUSTIFY_CENTRE);
        uiSetAutoSize(b.panel, b.text, false);
        if (lines <= 3) {
            uiSetGeometry(b.panel, b.text, noIconPos[lines - 1][0], 20, noIconPos[lines - 1][1], width - 40);
        } else {
            int th = uiGetTextHeight(b.panel, b.text) * lines;
            uiSetGeometry(b.panel, b.text, 13, 20, th, width - 40);
        }
    } else {
        uiSetJustify(b.panel, b.text, UI_JUSTIFY_LEFT);
        uiSetAutoSize(b.panel, b.text, true);
        if (lines <= 3) {
            uiSetGeometry(b.panel, b.text, iconPos[lines - 1][0], 60, -1, -1);
            int h = 0;
            uiGetGeometry(b.panel, b.text, nullptr, nullptr, &h, nullptr);
            // The field sizes itself; keep the tabled height when the text is lower.
            uiSetGeometry(b.panel, b.text, -1, -1, std::max(h, iconPos[lines - 1][1]), -1);
        } else {
            uiSetGeometry(b.panel, b.text, 13, 60, -1, -1);
        }
    }

    // Focus: the chosen place when it is shown, else the first shown place.
    int focus = 0;
    if (focusPlace >= 1 && focusPlace <= 3 && pl.show[focusPlace - 1]) focus = focusPlace;
    if (!focus)
        for (int i = 0; i < 3 && !focus; ++i)
            if (pl.show[i]) focus = i + 1;
    if (focus) uiSetActiveControl(b.panel, b.button[focus - 1]);

    info.set = set;
    info.kind = kind;
    info.title = shownTitle;
    info.text = text;
    info.width = width;
    info.height = height;
    info.icon = withIcon;
    info.buttonTop = kButtonTop + grow;
    info.focus = focus;
    info.escapeEnabled = escape != 0;
    for (int i = 0; i < 3; ++i) {
        if (!pl.show[i]) continue;
        info.captions.push_back(pcSprachText(*pl.caption[i]));
        info.lefts.push_back(lefts[i]);
    }
    uiGetGeometry(b.panel, b.text, &info.textTop, &info.textLeft, &info.textHeight, &info.textWidth);
    return 0;
}

// Shows the box on top: at the screen's corner while the active window is
// minimised, otherwise centred over it.
void vPlaceAndShow(int panel) {
    const int active = uiGetActivePanel();
    int top = 0, left = 0;
    if (active > 0 && uiGetPanelWindowState(active) == 1) {
        top = 0;
        left = 0;
    } else if (active > 0 && uiPanelVisible(active)) {
        int at, al, ah, aw, h, w;
        uiGetPanelGeometry(active, &at, &al, &ah, &aw);
        uiGetPanelGeometry(panel, nullptr, nullptr, &h, &w);
        top = at + (ah - h) / 2;
        left = al + (aw - w) / 2;
    } else {
        int sh = 0, sw = 0, h, w;
        uiGetScreenSize(&sh, &sw);
        uiGetPanelGeometry(panel, nullptr, nullptr, &h, &w);
        top = (sh - h) / 2;
        left = (sw - w) / 2;
    }
    uiSetPanelGeometry(panel, std::max(0, top), std::max(0, left), -1, -1);
    uiInstallPopup(panel);
}

void vPerform(const Box& b, int action) {
    auto click = [&](int ctl) {
        if (auto* btn = dynamic_cast<QAbstractButton*>(uiControlWidget(b.panel, ctl))) {
            if (uiGetVisible(b.panel, ctl) || ctl == b.esc) btn->click();
        }
    };
    switch (action) {
    case MELDUNG_PRESS_1: click(b.button[0]); break;
    case MELDUNG_PRESS_2: click(b.button[1]); break;
    case MELDUNG_PRESS_3: click(b.button[2]); break;
    case MELDUNG_ESCAPE: click(b.esc); break;
    case MELDUNG_CLOSE:
        if (QWidget* w = uiPanelWidget(b.panel)) w->close();
        break;
    case MELDUNG_HELP:
        for (int i = 0; i < 3; ++i) {
            std::string cap = uiGetCaption(b.panel, b.button[i]);
            if (uiGetVisible(b.panel, b.button[i]) && cap == pcSprachText(kTasteHilfe)) click(b.button[i]);
        }
        break;
    default: break;
    }
}

// Waits for the press that ends the box.
int iWaitForAnswer(const Box& b, int set) {
    const Places pl = placesOf(set);
    for (;;) {
        UiEvent ev;
        int got = 0;
        if (!g_script.empty() || bOffscreen()) {
            if (g_script.empty()) return iEscapeResult(set);   // unscripted in a test: end as the close flag would
            const int action = g_script.front();
            g_script.pop_front();
            vPerform(b, action);
            got = uiPollEvent(&ev);
            if (!got && ev.kind != UI_EVENT_PROGRAM_CLOSE) continue;
        } else {
            got = uiWaitEvent(&ev);
        }
        if (!got) return iEscapeResult(set);   // the program-wide close flag
        if (ev.panel != b.panel) continue;
        // The close box acts as the Escape key.
        if (ev.kind == UI_EVENT_CLOSE) return iCloseResult(set, b.escapeAllowed);
        if (ev.kind != UI_EVENT_COMMIT) continue;
        if (ev.control == b.esc) return iCloseResult(set, b.escapeAllowed);
        for (int i = 0; i < 3; ++i)
            if (ev.control == b.button[i] && pl.show[i] && pl.help != i + 1) return iPlaceResult(set, i + 1);
    }
}

void vRemoveNotice() {
    if (g_notice && uiPanelExists(g_notice)) {
        uiRemovePopup(g_notice);
        uiDiscardPanel(g_notice);
    }
    g_notice = 0;
}

}  // namespace

void vSetDialogSources(const DialogSources& sources) { g_sources = sources; }
const DialogSources& rDialogSources() { return g_sources; }

int iShowMeldung(int buttons, int kind, int escape, const std::string& title, const std::string& text, int helpNr) {
    if (bMuted(kind)) return 2;

    if (buttons == -2) {
        // Only the notice itself goes; a pop-up of someone else stays.
        vRemoveNotice();
        return 0;
    }

    int set = buttons;
    int focusPlace = 0;
    if (buttons != -1) {
        const unsigned u = static_cast<unsigned>(buttons);
        if (u & 0x80000000u) focusPlace = 1;
        else if (u & 0x40000000u) focusPlace = 2;
        else if ((u & 0x20000000u) && (((u & 0x0FFFFFFFu) == 3) || ((u & 0x0FFFFFFFu) == 5) || ((u & 0x0FFFFFFFu) == 6)))
            focusPlace = 3;
        set = static_cast<int>(u & 0x0FFFFFFFu);
    }

    const bool notice = set == -1;
    const bool cursorWasOn = !notice && uiGetWaitCursor();
    if (cursorWasOn) uiSetWaitCursor(false);

    Box b;
    MeldungInfo info;
    if (iBuildBox(b, info, set, focusPlace, kind, escape, title, text, helpNr) != 0) {
        if (cursorWasOn) uiSetWaitCursor(true);
        return -1;
    }

    if (notice) {
        // One slot: a notice still shown goes before the new one.
        vRemoveNotice();
        vPlaceAndShow(b.panel);
        g_notice = b.panel;
        uiProcessSystemEvents();
        info.result = 0;
        vRecordMeldung(info);
        return 0;
    }

    vPlaceAndShow(b.panel);
    int result = 0;
    if (g_script.empty() && uiGetUnattended()) {
        // Nobody answers a batch run: the text goes to the error output and
        // the box ends as the close flag ends it.
        uiReportUnattended(info.title, text);
        result = iEscapeResult(set);
    } else {
        result = iWaitForAnswer(b, set);
    }
    uiRemovePopup(b.panel);
    uiDiscardPanel(b.panel);
    if (cursorWasOn) uiSetWaitCursor(true);
    info.result = result;
    vRecordMeldung(info);
    return result;
}

void vMeldungScript(std::vector<int> actions) {
    for (int a : actions) g_script.push_back(a);
}

void vMeldungScriptClear() { g_script.clear(); }

int iMeldungScriptPending() { return static_cast<int>(g_script.size()); }

std::vector<MeldungInfo> vTakeMeldungHistory() {
    std::vector<MeldungInfo> out;
    out.swap(g_history);
    return out;
}

void vMeldungSetUnscriptedWait(bool wait) { g_unscriptedWait = wait; }

int iGetMeldungNoticePanel() { return uiPanelExists(g_notice) ? g_notice : 0; }

// Shared with the other windows of this module: waits for one press of `ok`
// (or the close box, or the close flag).
void vWaitForOk(int panel, int ok) {
    for (;;) {
        UiEvent ev;
        int got = 0;
        if (!g_script.empty() || bOffscreen()) {
            if (g_script.empty()) return;
            g_script.pop_front();   // any scripted answer presses OK, the only button
            if (auto* btn = dynamic_cast<QAbstractButton*>(uiControlWidget(panel, ok))) btn->click();
            got = uiPollEvent(&ev);
            if (!got) continue;
        } else {
            got = uiWaitEvent(&ev);
        }
        if (!got) return;
        if (ev.panel != panel) continue;
        if (ev.kind == UI_EVENT_CLOSE || (ev.kind == UI_EVENT_COMMIT && ev.control == ok)) return;
    }
}

void vRecordMeldung(const MeldungInfo& info) {
    // Only tests read the record; in a long run it keeps the latest boxes only.
    constexpr std::size_t kMaxHistory = 200;
    if (g_history.size() >= kMaxHistory) g_history.erase(g_history.begin());
    g_history.push_back(info);
}
