/*
 * Builds the main window's menu bar from one table, shows, dims and captions its entries to suit
 * the program's state, and drives the toolbar and the window title along with it. The bar's handle
 * and the UI id of each present entry are shared state: builders fill them, removers zero them,
 * and the other functions skip a number whose id is 0. Clicks take the opposite path, from UI id
 * back to menu number and on to the command. vSetMenuPanel has to come first, since vRefreshMenu
 * returns at once without a panel; a rebuild then creates the entries that later refreshes only
 * adjust. Service entries additionally need vSetServiceFreigabe before the MENU_SERVICE_ADD
 * refresh.
 */
#include "app/menus.h"

#include <array>

#include "app/menu_commands.h"
#include "app/status_tick.h"
#include "app/toolbar.h"
#include "catalogue/selection.h"
#include "catalogue/value_store.h"
#include "catalogue/visibility.h"
#include "core/device_state.h"
#include "core/version.h"
#include "core/window_registry.h"
#include "ui/language.h"
#include "ui/status_bar.h"
#include "ui/ui.h"

namespace {

// Decides which UI call addEntry uses. Separators have no label or command, and a plain menu or
// submenu is not dimmed for lacking a command.
enum Art { MENU, PUNKT, TRENNER, UNTERMENU };

// One row of the table. A menu's row must stand before the rows of its entries, because addEntry
// looks up the parent's UI id at the moment the child is created. Rows numbered above 70 belong at
// the end: the normal build stops at the first of them and leaves them to serviceHinzu.
struct MenuZeile {
    int nr;
    Art art;
    int menu;   // the menu (or submenu) that holds it; 0 for the menus of the bar
    const char* de;
    const char* en;
    const char* fr;
};

// Labels mark the accelerator letter with "__".
constexpr MenuZeile kMenu[] = {
    {2, MENU, 0, "__Datei", "__File", "__Fichier"},
    {3, PUNKT, 2, "__Neu", "__New", "__Nouveau"},
    {4, PUNKT, 2, "__Geräte Konfigurator", "Device __configurator", "Co__nfigurator d'appareil"},
    {5, PUNKT, 2, "__Öffnen...", "__Open...", "__Charger..."},
    {6, PUNKT, 2, "__Speichern", "__Save", "En__registrer"},
    {7, PUNKT, 2, "Speichern __unter...", "Save __as...", "Enregistrer __sous..."},
    {8, PUNKT, 2, "D__rucken...", "__Print...", "Im__primer..."},
    {9, PUNKT, 2, "Datei-__Info", "File-__Info", "Fichier-__Info"},
    {10, TRENNER, 2, "", "", ""},
    {11, UNTERMENU, 2, "__Einstellungen", "S__ettings", "__Réglages"},
    {13, PUNKT, 11, "__Sprache", "__Language", "__Langue"},
    {14, PUNKT, 11, "__Mitteilungen", "__Messages", "__Messages"},
    {15, TRENNER, 2, "", "", ""},
    {16, PUNKT, 2, "__Beenden", "E__xit", "__Quitter"},
    {17, MENU, 0, "K__ommunikation", "Co__mmunication", "Co__mmunication"},
    {18, PUNKT, 17, "__Geräte Übersicht", "D__evice overview", "__Liste d'appareils"},
    {19, PUNKT, 17, "__Datensatz-Info", "__Datarecord-Info", "Info de _jeu de données "},
    {20, PUNKT, 17, "__On Line gehen... ", "Activate __On Line... ", "Activer __On Line... "},
    {21, TRENNER, 17, "", "", ""},
    {22, PUNKT, 17, "__Firmware Download", "__Firmware Download", "__Firmware Download"},
    {23, MENU, 0, "__Konfiguration", "__Configuration", "__Configuration"},
    {24, PUNKT, 23, "__Digitale E/A", "__Digital I/O", "E/S __digitales"},
    {25, PUNKT, 23, "__Binäre Operationen", "__Binary operations", "__Opérations binaires"},
    {26, PUNKT, 23, "__Analogeingangs Filter", "__Filter for analog inputs", "__Filtrer pour entrées analogiques"},
    {27, PUNKT, 23, "__Generelle Fehler", "__General errors", "__Erreurs générales"},
    {28, PUNKT, 23, "__Handbedienungs Parameter", "__Manual operation parameters", "__Paramètres opération à main"},
    {29, TRENNER, 23, "", "", ""},
    {30, PUNKT, 23, "__Werkseinstellungen laden", "__Load default setting", "__Charger réglage d'usine"},
    {31, PUNKT, 23, "ADC __Skalierung", "__ADC scaling", "__Calibrage ADC"},
    {32, MENU, 0, "__Profile", "__Profiles", "__Profils"},
    {33, PUNKT, 32, "__Generator", "__Generator", "__Générateur"},
    {34, MENU, 0, "__Befehle", "C__ommands", "C__ommandes"},
    {35, PUNKT, 34, "__Ventil Betätigung", "__Valve operation", "Opération de __valve"},
    {36, PUNKT, 34, "__Analogausgang Betätigung", "__Analog output operation", "Opération de la sortie __analogique"},
    {37, PUNKT, 34, "__Sollwertvorgabe", "__Command simulation", "__Simulation valeur de consigne"},
    {38, PUNKT, 34, "__Hanbetrieb", "__Manual operation", "Opération __manuel"},
    {39, MENU, 0, "__Feldbus", "Field__bus", "__Bus de terrain"},
    {40, PUNKT, 39, "__Info", "__Info", "__Info"},
    {41, PUNKT, 39, "__Parameter", "__Parameters", "__Paramètres"},
    {42, MENU, 0, "__Analyse", "__Analysis", "__Analyse"},
    {43, PUNKT, 42, "D__aten anzeigen", " __Show values", "__Afficher valeurs"},
    {44, PUNKT, 42, "__Datenfenster", " __Values window", "Fenêtre __valeurs"},
    {45, PUNKT, 42, "__Signalaufzeichnung", "Signal __recording", "__Enregistrement"},
    {46, PUNKT, 42, "__Individuelle Daten", "__Individual values", "Valeures __individuelles"},
    {47, PUNKT, 42, "__Zusatzdaten", "Addi__tional data", "D__onnées additionnelles"},
    {48, TRENNER, 42, "", "", ""},
    {49, PUNKT, 42, "Dia__gnose", "__Diagnostics", "__Diagnostic"},
    {50, PUNKT, 42, "__Temperatur-Statistik", "__Temperature statistics", "__Statistique température"},
    {51, PUNKT, 42, "B__etriebsstunden", "__Operating hours", "__Heures de service"},
    {52, TRENNER, 42, "", "", ""},
    {53, PUNKT, 42, "__Belegungsliste", "__Allocation list", "__Liste d'occupation"},
    {54, MENU, 0, "__Hilfe", "__Help", "A__ide"},
    {55, PUNKT, 54, "__Funktionsbeschreibung", "Description of the __function", "__Description de fonction"},
    {56, PUNKT, 54, "__Inhalt", "__Contents", "__Contenu"},
    {57, PUNKT, 54, "__Schritt für Schritt Anleitung", "__Step by Step Guide", "I__nstructions étape par étape"},
    {58, PUNKT, 54, "__Anwendungsbeispiele", "__Application examples", "Exemples d'__application"},
    {59, PUNKT, 54, "F__eldbus Beschreibung", "__Description of Fieldbus", "Description bus de __terrain"},
    {60, PUNKT, 54, "A__pplikationsbeispiel Profibus DP", "App__lication example Profibus DP",
     "E__xemple d'application Profibus DP"},
    {61, PUNKT, 54, "__Umstieg von NX3 auf ZT4", "__Migration from NX3 to ZT4", "Changement de __NX3 sur ZT4"},
    {62, PUNKT, 54, "__Neues Übertragunsprotokoll QVLv2", "__New communication protocol QVLv2",
     "__Noveau protocole de transfert QVLv2"},
    {63, PUNKT, 54, "__Staddle Carrier", "__Staddle Carrier", "__Staddle Carrier"},
    {64, TRENNER, 54, "", "", ""},
    {65, PUNKT, 54, "__Geräte Identifikation", "Device __Identification", "Id__entification d'appareils"},
    {66, TRENNER, 54, "", "", ""},
    {67, PUNKT, 54, "__KELVARIN im Web", "__Kelvarin on the Web", "__KELVARIN en Web"},
    {68, PUNKT, 54, "Nach U__pdates suchen", "Check for __Updates", "__Recherche de mise à jour"},
    {69, PUNKT, 54, "Über __ORVA", "About __ORVA", "À propos de __ORVA"},
    {70, MENU, 0, "__Main Screen", "Main __Screen", "Main __Screen"},
    {MENU_WERK_SAVE, PUNKT, 23, "Werkseinstellungen speichern", "Werkseinstellungen speichern",
     "Werkseinstellungen speichern"},
    {MENU_BUS_WERK_SAVE, PUNKT, 23, "Bus-Werkseinstellungen speichern", "Bus-Werkseinstellungen speichern",
     "Bus-Werkseinstellungen speichern"},
    {MENU_BUS_EINST, PUNKT, 39, "Feldbus Einstellungen", "Feldbus Einstellungen", "Feldbus Einstellungen"},
    {MENU_TEMP_EINST, PUNKT, 23, "Temperaturüberwachung", "Temperature monitoring", "Surveillance de température"},
    {MENU_EEPROM, PUNKT, 23, "Clear EEPROM", "Clear EEPROM", "Clear EEPROM"},
};

// Item 20 on-line.
constexpr const char* kOffLineGehen[3] = {"__Off Line gehen...", "Activate __Off Line...", "Activer __Off Line..."};

// The menu numbers a refresh looks at, in this order.
constexpr int kRefreshListe[] = {2,  3,  4,  5,  6,  7,  8,  9,  11, 13, 14, 16, 17, 18, 19, 20, 22, 23, 24, 25,
                                 26, 27, 28, 30, 31, 32, 33, 34, 35, 36, 38, 37, 39, 40, 41, 42, 43, 44, 45, 46,
                                 49, 50, 51, 53, 47, 54, 55, 56, 57, 58, 59, 60, 61, 62, 65, 67, 69, 68, 63, 70};

// The menu items behind the toolbar's buttons, and those whose visibility
// the toolbar follows (the Profile menu 32 stands for its item 33).
constexpr std::array<int, kToolbarBefehle> kToolbarItems = {3, 5, 6, 8, 20, 33, 44, 46, 45, 49, 53, 56};
constexpr std::array<int, kToolbarBefehle> kToolbarSichtbar = {3, 5, 6, 8, 20, 32, 44, 46, 45, 49, 53, 56};

// Counted in characters, not bytes, so a title with umlauts may take more than 260 bytes.
constexpr int kTitelMax = 260;
constexpr int kMenuHauptfenster = 70;   // "Main Screen": the steering controller's main window
constexpr int kStatusProgramm = 0;

int g_panel = 0;
int g_bar = 0;
// UI ids indexed by menu number; 0 means the entry is not in the bar. Slot 0 stays 0 because no
// row uses that number, which lets 0 stand for "no parent".
std::array<int, MENU_NUMMER_MAX + 1> g_ids{};
std::string g_onIcon, g_offIcon;   // "" while not loaded
bool g_toolbarFehlt = false;
bool g_toolbarFehlerGemeldet = false;
// Lasts only until the next refresh in a mode other than MENU_SERVICE_ADD, which resets it to 0.
int g_serviceFreigabe = 0;
bool g_beendenBestaetigt = false;

const MenuZeile* zeile(int nr) {
    for (const auto& z : kMenu)
        if (z.nr == nr) return &z;
    return nullptr;
}

// Language 0 is German and 2 is French; any other value falls back to English.
const char* label(const MenuZeile& z, int sprache) {
    return sprache == 0 ? z.de : sprache == 2 ? z.fr : z.en;
}

bool online() { return cGetKomFlag() != 0; }

void meldeToolbarFehler(int code) {
    // Reported once; the program runs on without the toolbar.
    if (g_toolbarFehlerGemeldet) return;
    // Set before the message is shown, so a refresh that runs while it is up would not report
    // again.
    g_toolbarFehlerGemeldet = true;
    vShowToolBarError(code);
}

// A number outside the table's range yields 0, the same as an absent entry, so callers need no
// range check of their own.
int uiId(int nr) { return nr >= 0 && nr <= MENU_NUMMER_MAX ? g_ids[nr] : 0; }

// Shared by all entries: it searches g_ids for the clicked control and passes the menu number, not
// the UI id, to the command.
int itemCallback(const UiEvent& ev) {
    for (int nr = 0; nr <= MENU_NUMMER_MAX; ++nr) {
        // The test for 0 keeps absent entries from matching an event whose control is 0. Numbers
        // 11 and 12 share one id, and the lower one is found first.
        if (g_ids[nr] == ev.control && g_ids[nr] != 0) {
            if (MenuBefehl b = pGetMenuBefehl(nr)) b(ev.data1, nr, nullptr, ev.panel);
            break;
        }
    }
    return 1;
}

// Creates the UI entry for a row and returns its id without storing it; the callers write g_ids
// and turn a result of 0 or less into 0. The parent must already be in g_ids.
int addEntry(const MenuZeile& z, int sprache) {
    const int parent = z.menu ? uiId(z.menu) : 0;
    switch (z.art) {
        case MENU: {
            const int id = uiNewMenu(g_bar, label(z, sprache));
            // "Main Screen" has no items: opening it runs its command.
            if (id > 0 && z.nr == kMenuHauptfenster && pGetMenuBefehl(z.nr)) uiSetMenuCallback(g_bar, id, itemCallback);
            return id;
        }
        case UNTERMENU: return uiNewSubMenu(g_bar, parent, label(z, sprache));
        case TRENNER: return uiNewMenuSeparator(g_bar, parent);
        case PUNKT: return uiNewMenuItem(g_bar, parent, label(z, sprache), itemCallback);
    }
    return 0;
}

// Replaces the whole bar. The old ids die with the old bar, so they are cleared before new ones
// are stored, and if no new bar can be made g_bar is 0 and the table stays empty.
void ladeMenuBar() {
    if (g_bar) uiDiscardMenuBar(g_bar);
    g_ids.fill(0);
    g_bar = uiNewMenuBar(g_panel);
    if (g_bar <= 0) {
        g_bar = 0;
        return;
    }
    const int sprache = iGetSprache();
    for (const auto& z : kMenu) {
        // Service rows are not part of a fresh bar, so a rebuild also drops any that were added
        // before.
        if (z.nr > 70) break;
        const int id = addEntry(z, sprache);
        g_ids[z.nr] = id > 0 ? id : 0;
    }
    g_ids[12] = g_ids[11];   // the submenu that item 11 opens
}

// Takes an entry out of the bar and forgets its id. kRefreshListe names a menu ahead of its items,
// so once menu 2 is gone, item 3 already has id 0 and is not discarded a second time.
void entferne(int nr) {
    if (const int id = uiId(nr)) uiDiscardMenuItem(g_bar, id);
    // 12 is a second name for the submenu of 11 and must not outlive it.
    if (nr == 11) g_ids[12] = 0;
    if (nr >= 0 && nr <= MENU_NUMMER_MAX) g_ids[nr] = 0;
    // Entries below a removed menu go with it.
    for (const auto& z : kMenu)
        if (z.menu == nr && g_ids[z.nr] && !uiMenuItemExists(g_bar, g_ids[z.nr])) g_ids[z.nr] = 0;
}

// Adds a row at run time and does nothing if it is already there, so repeated calls make no
// duplicates. It also does nothing when the parent menu was removed. A row with menu 0 is refused
// too, since uiId(0) is 0: top-level menus come only from ladeMenuBar.
void fuegeHinzu(int nr) {
    if (uiId(nr) || !g_bar) return;
    const MenuZeile* z = zeile(nr);
    if (!z || !uiId(z->menu)) return;
    const int id = addEntry(*z, iGetSprache());
    g_ids[nr] = id > 0 ? id : 0;
}

// The service separators have no row in kMenu, so the caller names the menu that gets them.
void fuegeTrennerHinzu(int nr, int menu) {
    if (uiId(nr) || !uiId(menu)) return;
    const int id = uiNewMenuSeparator(g_bar, uiId(menu));
    g_ids[nr] = id > 0 ? id : 0;
}

// An entry is dimmed when the catalogue asks for it or when it could do nothing if clicked. The
// ids must be up to date, as absent entries are skipped.
void setzeDimmung() {
    for (int nr : kRefreshListe) {
        if (!uiId(nr)) continue;
        // Menus open their items and need no command: 32 is dimmed only if cSelectDimmedMenu says
        // so. 70 is a menu without items, so it is treated like an item and dimmed when it has no
        // command.
        const bool kind = zeile(nr) && (zeile(nr)->art == MENU || zeile(nr)->art == UNTERMENU) && nr != 70;
        const bool ohneBefehl = !kind && pGetMenuBefehl(nr) == nullptr;
        uiSetMenuItemDimmed(g_bar, uiId(nr), cSelectDimmedMenu(nr) != 0 || ohneBefehl);
    }
    // Service entries depend on their command alone; the catalogue is not asked. Service
    // separators have no row, so zeile returns nullptr and they are passed over.
    for (int nr = MENU_WERK_SAVE; nr <= MENU_NUMMER_MAX; ++nr) {
        const MenuZeile* z = zeile(nr);
        if (z && z->art == PUNKT && uiId(nr)) uiSetMenuItemDimmed(g_bar, uiId(nr), pGetMenuBefehl(nr) == nullptr);
    }
    if (uiId(43)) uiSetMenuItemChecked(g_bar, uiId(43), cGetAnalyseDatenFlag() != 0);
}

// Does nothing while the toolbar could not be built or after quitting was confirmed.
void zeigeToolbar(unsigned char mode, bool warOnline) {
    if (g_toolbarFehlt || g_beendenBestaetigt) return;
    std::array<int, kToolbarBefehle> sichtbar{};
    // Visibility goes by position: button 5 runs item 33 but is shown when menu 32 is visible.
    // Both toolbar arrays must therefore keep the same order.
    for (size_t i = 0; i < sichtbar.size(); ++i) sichtbar[i] = cSelectVisibleMenu(kToolbarSichtbar[i]) ? 1 : 0;
    const int r = iShowToolBar(warOnline ? 1 : 0, mode, sichtbar);
    if (r != 0 && r != TOOLBAR_FEHLT) meldeToolbarFehler(r);
}

// Runs on each rebuild and sets g_toolbarFehlt afresh, so a toolbar that failed earlier gets
// another try. A missing panel only switches the toolbar off; other errors are reported as well.
void baueToolbar() {
    const int r = iInitToolBar(g_panel, kToolbarItems);
    g_toolbarFehlt = r == TOOLBAR_KEIN_PANEL;
    if (r != 0 && r != TOOLBAR_KEIN_PANEL) {
        g_toolbarFehlt = true;
        meldeToolbarFehler(r);
    }
}

// Adds the service entries that fit the present state. It only adds: an entry whose condition no
// longer holds stays until serviceWeg or a rebuild.
void serviceHinzu() {
    if (!g_serviceFreigabe) return;
    if (online()) {
        fuegeHinzu(MENU_WERK_SAVE);
        // With fieldbus 'A' neither the bus entry nor its separator is added.
        if (cGetFeldbus() != 'A') {
            fuegeHinzu(MENU_BUS_WERK_SAVE);
            fuegeTrennerHinzu(MENU_BUS_WERK_SEP, 23);
        }
    }
    // From here on the entries do not depend on being on-line.
    fuegeHinzu(MENU_BUS_EINST);
    // The separator goes in before the item so that it stands above it.
    if (!cGetNotGesoFlag() && cGetTempDeratingFlag() && !uiId(MENU_TEMP_EINST)) {
        fuegeTrennerHinzu(MENU_TEMP_SEP, 23);
        fuegeHinzu(MENU_TEMP_EINST);
        vSetTempMessStatMenuFlag(1);
    }
    if (!cGetNotGesoFlag() && (cGetTempSensorFlag() || cGetBetriebsStundenFlag())) vSetTempMessStatMenuFlag(1);
    if (!uiId(MENU_EEPROM)) {
        fuegeTrennerHinzu(MENU_EEPROM_SEP, 23);
        fuegeHinzu(MENU_EEPROM);
    }
    // New entries start with whatever state the UI gives them, so dimming is applied once they are
    // all in place.
    setzeDimmung();
}

// Clears the number range from MENU_WERK_SAVE to MENU_NUMMER_MAX, separators included. A new
// service entry needs a number inside that range to be removed here.
void serviceWeg() {
    for (int nr = MENU_WERK_SAVE; nr <= MENU_NUMMER_MAX; ++nr) {
        if (const int id = uiId(nr)) uiDiscardMenuItem(g_bar, id);
        g_ids[nr] = 0;
    }
    vSetTempMessStatMenuFlag(0);
}

}  // namespace

void vSetMenuPanel(int panel) { g_panel = panel; }
int iGetMenuPanel() { return g_panel; }
int iGetMenuBar() { return g_bar; }
int iMenuItemId(int nr) { return uiId(nr); }
void vSetServiceFreigabe(int on) { g_serviceFreigabe = on ? 1 : 0; }
int iGetServiceFreigabe() { return g_serviceFreigabe; }
// While set, zeigeToolbar leaves the toolbar alone.
void vSetBeendenBestaetigt(int on) { g_beendenBestaetigt = on != 0; }

// Gives the text as it should read now, which for item 20 depends on the connection: on-line,
// language 1 returns "Activate __Off Line...". An unknown number or a separator gives an empty
// string.
std::string sMenuLabel(int nr, int language) {
    const MenuZeile* z = zeile(nr);
    if (!z || z->art == TRENNER) return {};
    if (nr == 20 && online()) return kOffLineGehen[language == 0 ? 0 : language == 2 ? 2 : 1];
    return label(*z, language);
}

// Asks the UI as well as g_ids, so an id whose entry has since vanished does not count as present.
bool bMenuItemPresent(int nr) { return uiId(nr) != 0 && uiMenuItemExists(g_bar, uiId(nr)); }
bool bMenuItemDimmed(int nr) { return bMenuItemPresent(nr) && uiGetMenuItemDimmed(g_bar, uiId(nr)); }
// The icon shows what a click would do, so the on-line state gets the off icon, matching the label
// of item 20.
std::string sOnOffLineIcon() { return online() ? g_offIcon : g_onIcon; }

void vWriteTitelLine(const std::string& fileName) {
    if (!g_panel) return;
    std::string geraet;
    cGetParamValue(10087, 0, &geraet, nullptr, nullptr);
    std::string t = std::string(" Kelvarin AG - ORVA - V") + pcGetProgramVersion() + "  -  " + fileName + "  -  " +
                    pcGetDeviceName(iGetDevice()) + " - " + pcGetKartentypName(iGetKartentyp()) + " - " +
                    geraet;
    // 260 characters, never half of one.
    size_t n = 0, i = 0;
    // Steps from one UTF-8 lead byte to the next, so i stays on a character boundary: for "Ö" the
    // lead byte 0xC3 is below 0xE0 and i moves on by 2 while n grows by 1.
    while (i < t.size() && n < kTitelMax) {
        const unsigned char c = static_cast<unsigned char>(t[i]);
        i += c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        ++n;
    }
    // i can pass the end if the text stops inside a multi-byte character, hence the min.
    uiSetPanelTitle(g_panel, t.substr(0, std::min(i, t.size())));
}

// Loads the icons and, unless iconsOnly is set, rewrites title and captions in the current
// language on the existing bar. No entry is created or removed, so ids stay valid.
void vWriteMenu(int iconsOnly) {
    const std::string ordner = uiGetProgramFolder();
    // Opens the file only to learn whether it exists; a missing icon becomes "", the value that
    // stands for not loaded.
    auto lade = [&](const char* name) {
        const std::string p = ordner + "/icons/" + name;
        FILE* f = std::fopen(p.c_str(), "rb");
        if (!f) return std::string();
        std::fclose(f);
        return p;
    };
    g_onIcon = lade("on.svg");
    g_offIcon = lade("off.svg");
    if (iconsOnly) return;
    std::string datei;
    cGetParamValue(10643, 0, &datei, nullptr, nullptr);
    vWriteTitelLine(datei);
    if (!g_bar) return;
    const int sprache = iGetSprache();
    for (const auto& z : kMenu) {
        if (z.art == TRENNER || !uiId(z.nr)) continue;
        // Uses sMenuLabel instead of the table text so that item 20 gets its on-line wording;
        // addEntry created it with the off-line one.
        uiSetMenuItemCaption(g_bar, uiId(z.nr), sMenuLabel(z.nr, sprache));
    }
    if (uiId(20)) uiSetMenuItemIcon(g_bar, uiId(20), sOnOffLineIcon());
}

// The single entry point for changes to the bar; mode selects a full rebuild, a refresh of dimming
// and toolbar, or adding and removing the service entries.
void vRefreshMenu(unsigned char mode) {
    // Read once at the start, so the toolbar is shown with the connection state this call began
    // with.
    const bool warOnline = online();
    if (!g_panel || !uiPanelExists(g_panel)) return;
    if (mode == MENU_REBUILD) {
        // The order matters: captions need the new ids, and entries are created complete before
        // the invisible ones are taken out, so that the dimming below meets only what is left.
        ladeMenuBar();
        vWriteMenu(0);
        baueToolbar();
        for (int nr : kRefreshListe)
            if (!cSelectVisibleMenu(nr)) entferne(nr);
        // The two headings read alike in every language.
        iWriteStatuszeile(kStatusProgramm, "ORVA State:", 0, STATUS_FARBE_SCHWARZ, STATUS_FARBE_LINIE);
        iWriteStatuszeile(kStatusProgramm, "Device State:", 5, STATUS_FARBE_SCHWARZ, STATUS_FARBE_LINIE);
    }
    if (mode == MENU_REFRESH || mode == MENU_REBUILD) {
        setzeDimmung();
        zeigeToolbar(mode, warOnline);
        vRefreshStatusLine();
        vStatusMenuGezeigt();
    }
    // Any other mode, a plain refresh included, withdraws the service release, so it must be set
    // again before the next MENU_SERVICE_ADD.
    if (mode == MENU_SERVICE_ADD) serviceHinzu();
    else g_serviceFreigabe = 0;
    if (mode == MENU_SERVICE_REMOVE) serviceWeg();
}

// Drops toolbar, bar, ids and icon paths but keeps g_panel, so a later MENU_REBUILD can build
// everything again on the same panel.
void vDeleteMenu() {
    iDeleteToolBar();
    if (g_bar) uiDiscardMenuBar(g_bar);
    g_bar = 0;
    g_ids.fill(0);
    g_onIcon.clear();
    g_offIcon.clear();
}
