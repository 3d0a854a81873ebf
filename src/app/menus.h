#pragma once
// The main window's title line, menu bar and status line. Menus and items are
// addressed by their fixed numbers (menu bar 1; menus and items numbered
// depth-first from 2); the service items added at run time have numbers of
// their own from 71 on.

#include <functional>
#include <string>

// Service items added by the hidden unlock button (mode 3 of vRefreshMenu).
enum : int {
    MENU_WERK_SAVE = 71,        // "Werkseinstellungen speichern" (menu 23)
    MENU_BUS_WERK_SAVE = 72,    // "Bus-Werkseinstellungen speichern" (menu 23)
    MENU_BUS_WERK_SEP = 73,
    MENU_BUS_EINST = 74,        // "Feldbus Einstellungen" (menu 39)
    MENU_TEMP_SEP = 75,
    MENU_TEMP_EINST = 76,       // temperature monitoring (menu 23)
    MENU_EEPROM_SEP = 77,
    MENU_EEPROM = 78,           // "Clear EEPROM" (menu 23)
    MENU_NUMMER_MAX = 78,
};

// Modes of vRefreshMenu.
enum : unsigned char {
    MENU_REFRESH = 0,
    MENU_REBUILD = 1,
    MENU_SERVICE_ADD = 3,
    MENU_SERVICE_REMOVE = 4,
};

// The panel that carries the menu bar, toolbar and status lines (the main
// panel); 0 none. Setting it does not build anything: vRefreshMenu(1) does.
void vSetMenuPanel(int panel);
int iGetMenuPanel();

void vWriteTitelLine(const std::string& fileName);
void vWriteMenu(int iconsOnly);
void vRefreshStatusLine();
// How the main panel shows or hides a channel's error frame (channel, 1 show).
void vSetFehlerRahmenHandler(std::function<void(int, int)> handler);
void vRefreshMenu(unsigned char mode);

// The hidden unlock button of the main panel allows one mode-3 refresh.
void vSetServiceFreigabe(int on);
int iGetServiceFreigabe();
// The user has confirmed quitting: the toolbar is no longer kept in step.
void vSetBeendenBestaetigt(int on);

// The menu bar's id and the ui id of a menu or item number (0 when it is not
// in the bar): for the toolbar and for tests.
int iGetMenuBar();
int iMenuItemId(int nr);
// The label of a number in a language (0..2), as the table holds it; "" for
// separators and unknown numbers.
std::string sMenuLabel(int nr, int language);
// Whether a number is in the bar, shown dimmed, checked.
bool bMenuItemPresent(int nr);
bool bMenuItemDimmed(int nr);
// The icon file shown beside item 20 ("" none).
std::string sOnOffLineIcon();
// Releases the bar and the icons (at exit).
void vDeleteMenu();
