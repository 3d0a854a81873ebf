#pragma once
// The main window's toolbar: thirteen icon buttons in six groups that run
// twelve menu items; the on-line and off-line buttons share item 20 and only
// one of them shows. Each button's tip is its item's label, and a button is
// shown, hidden and dimmed like its item.

#include <array>
#include <span>

inline constexpr int kToolbarEintraege = 19;   // entries, the end mark included
inline constexpr int kToolbarBefehle = 12;

enum : int {
    TOOLBAR_OK = 0,
    TOOLBAR_FEHLT = 1,            // there is no toolbar
    TOOLBAR_SCHON_DA = 2,
    TOOLBAR_KEIN_PANEL = 10,      // building without a panel: nothing done
};

struct ToolbarEintrag {
    int menuItem;       // -1 separator, -2 end of the table, 0 a button without command
    const char* icon;   // file below the program folder
    int art;            // 0 button, -1 separator
    int gezeigt;
};

void DefineTollbarValues();
// items: the menu numbers for positions 1, 2, 3, 4, 6/7, 9, 11, 12, 13, 14, 16, 18.
int iInitToolBar(int panel, std::span<const int, kToolbarBefehle> items);
int iShowToolBar(int online, int mode, std::span<const int, kToolbarBefehle> visible);
int iRefreshToolBar();
int iDeleteToolBar();
void vShowToolBarError(int code);

// The toolbar's id (0 none) and the table as it stands (tests).
int iGetToolBar();
const std::array<ToolbarEintrag, kToolbarEintraege>& tGetToolbarTabelle();
