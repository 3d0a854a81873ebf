/*
 * Lays out the external bus window and the pages for its tab control, with sizes derived from one
 * another at compile time. The window is loaded first, then its pages as children, each picked by
 * its BusDiagSeite value. The third page has no controls of its own, yet its table sets the height
 * of all pages and, through that, the place of the buttons.
 */
#include "resources/bus_diagnosis_panels.h"

#include <array>

namespace {

constexpr int kBreite = 480;
// The page is 456 wide and so fits into the tab control, which is kBreite - 20 = 460.
constexpr int kSeiteBreite = kBreite - 24;
// Room for the table of 16 process values under its label.
constexpr int kSeiteHoehe = kPzdTabelleOben + 16 * 19 + 40;
// The page height is 100 + 304 + 40 = 444, so the buttons start at 494, 10 below the end of the
// tab control at 484.
constexpr int kKnopfOben = kSeiteHoehe + 50;

constexpr UiControlDef kBusDiag[] = {
    {BUS_DIAG_TAB, UI_TAB, 10, 10, kSeiteHoehe + 30, kBreite - 20, ""},
    {BUS_DIAG_OK_TASTE, UI_COMMAND_BUTTON, kKnopfOben, 40, 26, 110, "__OK"},
    {BUS_DIAG_ABBR_TASTE, UI_COMMAND_BUTTON, kKnopfOben, 185, 26, 110, "__Abbrechen"},
    {BUS_DIAG_HELP_TASTE, UI_COMMAND_BUTTON, kKnopfOben, 330, 26, 110, "__Hilfe"},
};
constexpr UiPanelDef kBusDiagPanel = {" Externer Bus", -1, -1, kKnopfOben + 44, kBreite, kBusDiag};

// Baud rate and telegram type each have a ring and an indicator string at the same position, so at
// most one of each pair should be visible. The strings start with the flag false.
constexpr UiControlDef kEinst[] = {
    {EINST_KNOTADRESSE, UI_NUMERIC, 40, 30, 24, 120, "Knoten Adresse"},
    {EINST_BAUDRATE, UI_RING, 100, 30, 24, 180, "Baudrate"},
    {EINST_BAUDRATE1, UI_STRING, 100, 30, 24, 180, "Baudrate", UI_MODE_INDICATOR, 0.0, false},
    {EINST_TELEGRAMMTYP, UI_RING, 160, 30, 24, 120, "Telegramm Typ"},
    {EINST_TELEGRAMMTYP1, UI_STRING, 160, 30, 24, 120, "Telegramm Typ", UI_MODE_INDICATOR, 0.0, false},
    {EINST_TEXTMSG, UI_TEXT_MSG, 220, 30, 60, 400, "", UI_MODE_NORMAL, 0.0, false},
};

// Builds the rows from top to bottom while the ids fall: i = 0 gives id 9 at top 40, i = 7 gives
// id 2 at top 362.
constexpr std::array<UiControlDef, kZustandFelder> zustand() {
    std::array<UiControlDef, kZustandFelder> a{};
    for (int i = 0; i < kZustandFelder; ++i)
        a[static_cast<std::size_t>(i)] = UiControlDef{iZustandFeld(i), UI_STRING, 40 + 46 * i, 30, 22, 260, "",
                                                      UI_MODE_INDICATOR, 0.0, false};
    return a;
}
constexpr auto kZustand = zustand();

// The order must match BusDiagSeite, whose value is the index into this array.
constexpr UiPanelDef kSeiten[] = {
    {"EINST", 0, 0, kSeiteHoehe, kSeiteBreite, kEinst},
    {"ZUSTAND", 0, 0, kSeiteHoehe, kSeiteBreite, kZustand},
    {"PZD", 0, 0, kSeiteHoehe, kSeiteBreite, {}},
};

}  // namespace

int iLoadBusDiagPanel(int parent) { return uiLoadPanel(parent, kBusDiagPanel); }

int iLoadBusDiagSeite(int parent, BusDiagSeite seite) {
    // The enum has int as its underlying type and can hold other numbers, so the range is checked
    // before the array is indexed.
    if (seite < BUS_DIAG_EINST || seite > BUS_DIAG_PZD) return UI_ERR_ARG;
    return uiLoadPanel(parent, kSeiten[seite]);
}
