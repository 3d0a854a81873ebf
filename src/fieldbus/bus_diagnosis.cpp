/*
 * Runs the fieldbus window from opening to close and keeps its whole state in one static Fenster
 * object that the functions here share through fw(). vInitBusDiagnose resets that object, reads
 * the lists if they are stale, loads the panels and enters schleife, whose result beenden turns
 * into a store command, a discard command or none. Each round of the loop handles one event or,
 * without one, refreshes the active page, then updates the dimming and matches the active page to
 * the tab control. The state and process-data pages need the module's data mode opened before
 * their reads and closed when they are left. Settings travel through the parameter store: a read
 * overwrites it, and the code compares the values before and after.
 */
#include "fieldbus/bus_diagnosis.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "catalogue/bus_config.h"
#include "catalogue/catalogue.h"
#include "catalogue/control_choice.h"
#include "catalogue/transfer_groups.h"
#include "catalogue/value_store.h"
#include "comm/data_reads.h"
#include "comm/error_routine.h"
#include "comm/fieldbus_transfers.h"
#include "comm/transfers.h"
#include "core/device_state.h"
#include "core/format.h"
#include "core/table_kit.h"
#include "parwin/form_builder.h"
#include "resources/bus_diagnosis_panels.h"
#include "ui/help.h"
#include "ui/language.h"
#include "ui/message_box.h"
#include "ui/text1252.h"

namespace {

constexpr int kAdresseParam = 10583;
constexpr int kBaudParam = 10584;
constexpr int kTelegrammParam = 10585;
constexpr int kBusGruppe = 183;  // the bus settings
// Where the bus settings start in their group: the first generation's value
// number of 10583, the second generation's first entry of the group.
constexpr int kEinstellungenErsterV1 = 34, kEinstellungenErsterV2 = 1;
// The first generation has the type as the third value counted from 34 (34, 35, 36), so
// leseEinstellungen brings it along; leseTelegramm fetches it alone.
constexpr int kTelegrammErsterV1 = 36, kTelegrammErsterV2 = 5;
constexpr int kHilfe = 71200;
// Handed to uiPollEvent by the loop; a round that brings no event refreshes the active page.
constexpr int kPollMs = 50;
constexpr int kDatenErster = 32;  // the first value number of the data mode
// State texts are cut to this many characters before they are compared and shown.
constexpr int kZustandTextMax = 16;
// With the telegram option six reads add 6 * 17 = 102, which is capped at 100; without it four
// reads reach 68 and the closing call jumps to 100.
constexpr int kFortschrittSchritt = 17;

// The active page as the window counts it.
enum : int { SEITE_EINST = 1, SEITE_ZUSTAND = 2, SEITE_PZD = 3 };
enum : int { KNOPF_OK = 0, KNOPF_JA_NEIN = 2 };
enum : int { ART_FRAGE = 1, ART_INFO = 3, ART_WARNUNG = 4 };
// The only answer taken as Yes; whatever else iShowMeldung returns counts as No.
enum : int { ANTWORT_JA = 2 };

// Why the loop ended. beenden keeps the changed address and baud rate only for Ok, and sends no
// command at all for Programm.
enum class Ende { Ok, Abbruch, Schliessen, Programm };

// The window (one at a time).
struct Fenster {
    int port = 1;
    bool telegramm = false;
    // Counts from 1 while the tab control counts from 0, so page index 2 is stored here as 3.
    int aktiv = SEITE_EINST;
    // Values at opening, which beenden puts back for every ending but OK.
    int adresseStart = 0, baudStart = 0;
    bool schliessen = false;     // the close request
    bool okIgnorieren = false;   // the next OK only follows an out-of-range address
    int panel = 0;
    std::array<int, 3> seiten{};
    // Control number of the table, 0 until tabelleBauen creates it on the third page.
    int tabelle = 0;
    std::optional<UiEvent> tabWechsel;  // taken by the loop between two exchanges
    // The first flag says the page was started and still has to be stopped; the second says the
    // user declined a retry, so refreshes are skipped until the page starts again.
    bool zustandAktiv = false, zustandGestoppt = false;
    // The first array is the buffer a read fills, the second holds what is on the screen;
    // comparing the two lets a refresh write only the changed fields.
    std::array<std::string, kBusZustandKapazitaet> zustandJetzt, zustandGezeigt;
    bool pzdAktiv = false, pzdGestoppt = false;
    // The same pair for the process values, the shown ones held after rounding, plus the factors
    // handed to the read.
    std::array<double, kBusPzdKapazitaet> pzdWert{}, pzdGezeigt{}, pzdFaktor{};
};
// There is one object for the life of the program. Resetting assigns into it in place, so
// references taken earlier stay valid but see the cleared values.
Fenster& fw() {
    static Fenster f;
    return f;
}

// The internal port's settings, which are no parameters.
struct PortWerte {
    int adresse = 0, baud = 0, telegramm = 0;
};
// Unlike Fenster these values are not reset when a window opens or closes.
PortWerte& intern() {
    static PortWerte p;
    return p;
}

// Port 1 lives in the parameter store, the other port in PortWerte. For the latter, any number
// other than address and baud rate yields the telegram type.
int portWert(int nr) {
    if (fw().port == 1) return iGetIntParamValue(nr, 0, 0);
    const PortWerte& p = intern();
    return nr == kAdresseParam ? p.adresse : nr == kBaudParam ? p.baud : p.telegramm;
}
// Changes only the program's own value; reaching the module takes a separate call of senden.
void setzePortWert(int nr, int v) {
    if (fw().port == 1) {
        cSetParamValue(nr, 0, nullptr, v, 0.0);
        return;
    }
    PortWerte& p = intern();
    (nr == kAdresseParam ? p.adresse : nr == kBaudParam ? p.baud : p.telegramm) = v;
}

// The most negative int has no positive counterpart and std::abs would overflow on it, so it
// becomes the largest int. The telegram type needs the absolute value because its sign only marks
// a fixed type: -3 and 3 are the same type.
int betrag(int v) { return v == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : std::abs(v); }

BusPortListen& listen() { return busConfigListen(fw().port); }

int einst() { return fw().seiten[0]; }

// The message comes first and the connection is dropped after it, so callers must expect to be
// off-line when this returns.
void keineKommunikation() {
    iShowMeldung(KNOPF_OK, ART_WARNUNG, 0, "",
                 sSprachText("Es ist keine Kommunikation möglich!", "No communication possible!",
                             "Pas de communication possible!"),
                 -1);
    vKomAbbruch();
}

// Sends a setting of the port with the value given; a failure takes the
// program off-line. A setting the module keeps no place for (the second
// generation has none for the bus port and the telegram type, nor for the
// node address of a J1939 module) stays with the program.
void senden(int nr, int wert) {
    int gruppe = 0;
    if (iGetParamGruppeMC(&gruppe, nr) < 0) return;
    int v = wert;
    const signed char r = cSendAutoSingleValue(nr, 0, &v);
    // A result of -1 ends quietly, as it does for the reads of settings and lists below; any other
    // non-zero result counts as lost communication.
    if (r != 0 && r != -1) keineKommunikation();
}

// The values land in the master parameter list, so a caller that needs the old ones must take them
// with portWert before the read.
signed char leseGruppe(int count, int erster) {
    return cWerteLesen(iGetGruppenNr(kBusGruppe), count, erster, MasterParamTypes(), MasterParamList());
}
signed char leseEinstellungen() {
    return leseGruppe(3, cGetQVLV2Flag() == 1 ? kEinstellungenErsterV2 : kEinstellungenErsterV1);
}
signed char leseTelegramm() { return leseGruppe(1, cGetQVLV2Flag() == 1 ? kTelegrammErsterV2 : kTelegrammErsterV1); }

// The module's data mode around the live reads.
bool datenModus(bool ein) {
    const std::vector<int> keine;
    // Opening passes 3 and the data command, closing passes 2 and 0. The result is true only when
    // the exchange returned 0; the pages make their first read only then.
    return cDatenEinlesen(ein ? 3 : 2, kDatenErster, 0, ein ? kDatenBefehl : 0, keine, keine, "") == 0;
}

// dimmen runs in every round of the loop, so an unchanged text is not written again. If the old
// text can't be read, the new one is written anyway.
void textSetzen(int panel, int control, const std::string& text) {
    std::string alt;
    if (uiGetText(panel, control, &alt) != UI_OK || alt != text) uiSetText(panel, control, text);
}

// ---- settings page

void baudZeigen(int baud) {
    const int p = einst();
    if (cGetBusArt() == 'C') {
        uiSetVisible(p, EINST_BAUDRATE1, false);
        uiSetVisible(p, EINST_BAUDRATE, true);
        uiSetInt(p, EINST_BAUDRATE, baud);
        return;
    }
    uiSetVisible(p, EINST_BAUDRATE, false);
    uiSetVisible(p, EINST_BAUDRATE1, true);
    // With an empty baud list the field keeps the text it had.
    if (listen().baud.anzahl() > 0) uiSetText(p, EINST_BAUDRATE1, sFormatBaudRate(baud));
}

void telegrammZeigen(int typ) {
    const int p = einst();
    // A negative type is a fixed one: -3 hides the choice and shows "3" in the text field, while 3
    // shows the choice set to 3.
    const bool fest = typ < 0;
    uiSetVisible(p, EINST_TELEGRAMMTYP, !fest);
    uiSetVisible(p, EINST_TELEGRAMMTYP1, fest);
    if (fest) uiSetText(p, EINST_TELEGRAMMTYP1, std::to_string(betrag(typ)));
    else uiSetInt(p, EINST_TELEGRAMMTYP, typ);
}

void adresseGeaendert() {
    Fenster& f = fw();
    double lo = 0.0, hi = 0.0;
    // The limits come from the control itself, where einstellungenBauen put them from the port's
    // address list.
    uiGetRange(einst(), EINST_KNOTADRESSE, &lo, &hi);
    int ausserhalb = 0;
    const int v = iIntEinlesen(einst(), EINST_KNOTADRESSE, &ausserhalb, static_cast<int>(lo), static_cast<int>(hi), 1,
                               0, 0);
    // Leaving the field with the old value must not send anything, raise the save flag or show the
    // restart message.
    if (v == portWert(kAdresseParam)) return;
    setzePortWert(kAdresseParam, v);
    if (ausserhalb) {
        uiSetActiveControl(einst(), EINST_KNOTADRESSE);
        // The loop swallows one OK after this. Without it, an OK pressed straight after the bad
        // entry would close the window at once.
        f.okIgnorieren = true;
    }
    senden(kAdresseParam, v);
    // beenden looks at this flag to decide whether OK or Cancel has to send a command to the
    // module.
    vSetSpeichernFlag(1);
    iShowMeldung(KNOPF_OK, ART_INFO, 0, "",
                 sSprachText("Diese Änderung ist erst nach einem Neustart der Kelvarin-Elektronik aktiv!",
                             "This change will be active after you restart the Kelvarin-Electronic!",
                             "Ce changement est active jusqu'à ce que vous redémarrez la Kelvarin-éléctronique!"),
                 -1);
}

void baudGewaehlt() {
    int v = 0;
    // Choosing the rate already in force sends nothing and leaves the save flag alone.
    if (uiGetInt(einst(), EINST_BAUDRATE, &v) != UI_OK || v == portWert(kBaudParam)) return;
    setzePortWert(kBaudParam, v);
    senden(kBaudParam, v);
    vSetSpeichernFlag(1);
}

// The module takes the new type; the program keeps the old one until it
// reads the settings back, which asks whether to reload the lists.
void telegrammGewaehlt() {
    int v = 0;
    if (uiGetInt(einst(), EINST_TELEGRAMMTYP, &v) != UI_OK || v == portWert(kTelegrammParam)) return;
    senden(kTelegrammParam, v);
    // The read back still finds the old type in the program, so the difference shows up there and
    // leads to ChangeTelegram. Storing v here first would hide the change.
    ShowEinstellungen(1);
    vSetSpeichernFlag(1);
}

// ---- state and process-data pages

void zustandLesen(int start, bool alle) {
    Fenster& f = fw();
    // The list may be longer than the fixed arrays, so the count is limited to their size.
    const int anzahl = std::clamp(listen().zustand.anzahl(), 0, kBusZustandKapazitaet);
    // The span points into the window's own buffer, which the read fills in place. Callers pass
    // start 1 for a page's first read and 0 for each refresh.
    const int r = iBusZustandDataLesen(std::span<std::string>(f.zustandJetzt).first(static_cast<std::size_t>(anzahl)),
                                       start, anzahl);
    // Only 4 means that values have arrived. Other results from 0 up lead to the retry question,
    // negative ones to the loss of communication.
    if (r == 4) {
        f.zustandGestoppt = false;
        for (int i = 0; i < anzahl; ++i) {
            std::string& jetzt = f.zustandJetzt[static_cast<std::size_t>(i)];
            // The cut must come before the comparison: the shown text is stored cut, so a text of
            // 20 characters would otherwise look changed at every refresh.
            if (jetzt.size() > kZustandTextMax) jetzt.resize(kZustandTextMax);
            std::string& gezeigt = f.zustandGezeigt[static_cast<std::size_t>(i)];
            if (!alle && jetzt == gezeigt) continue;
            uiSetText(f.seiten[1], iZustandFeld(i), sFrom1252(jetzt));
            gezeigt = jetzt;
        }
    } else if (r >= 0) {
        // Yes needs no action because the next refresh reads again; any other answer stops the
        // refreshes until ShowZustand(1).
        if (iShowMeldung(KNOPF_JA_NEIN, ART_FRAGE, 0, "",
                         sSprachText("Es sind keine Zustands-Daten vorhanden!\nWiederholen?",
                                     "No State-values available!\nRetry?",
                                     "Pas des valeurs de state existant!\nRépéter?"),
                         -1) != ANTWORT_JA)
            f.zustandGestoppt = true;
    } else {
        keineKommunikation();
    }
}

void pzdLesen(int start, bool alle) {
    Fenster& f = fw();
    const auto& eintraege = listen().pzd.eintraege();
    const int anzahl = std::min(static_cast<int>(eintraege.size()), kBusPzdKapazitaet);
    const auto n = static_cast<std::size_t>(anzahl);
    const int r = iBusPzdDataLesen(std::span<double>(f.pzdWert).first(n), start, anzahl,
                                   std::span<const double>(f.pzdFaktor).first(n));
    if (r == 4) {
        f.pzdGestoppt = false;
        for (std::size_t i = 0; i < n; ++i) {
            const BusPzdEintrag& e = eintraege[i];
            // The comparison below uses the rounded value, so a change that rounding removes does
            // not touch the table.
            const double wert = dParamRunden(f.pzdWert[i], e.dFaktor, 0, 0.0, 0.0);
            // The first read has to write everything: the shown values start at 0.0, and a real 0
            // would otherwise leave its cell empty.
            if (!alle && wert == f.pzdGezeigt[i]) continue;
            f.pzdGezeigt[i] = wert;
            // Table rows count from 1, so entry 0 belongs to row 1; column 2 is the value column.
            uiTableSetCellText(f.seiten[2], f.tabelle, static_cast<int>(i) + 1, 2, sPzdWertText(wert, e.iFormat));
        }
    } else if (r >= 0) {
        if (iShowMeldung(KNOPF_JA_NEIN, ART_FRAGE, 0, "",
                         sSprachText("Es sind keine PZD-Daten vorhanden!\nWiederholen?",
                                     "No PZD-values available!\nRetry?", "Pas des valeurs PZD existant!\nRépéter?"),
                         -1) != ANTWORT_JA)
            f.pzdGestoppt = true;
    } else {
        keineKommunikation();
    }
}

// Leaves the data mode of the process-data page.
void pzdBeenden() {
    Fenster& f = fw();
    // Returning when the page is not active lets RunActiveTab, ShowPZD and beenden call this
    // without checking first. Off-line the flag still falls, but nothing is sent.
    if (!f.pzdAktiv) return;
    if (cGetKomFlag() == 1) datenModus(false);
    f.pzdAktiv = false;
}

// ---- building and dimming

void texteSetzen() {
    Fenster& f = fw();
    uiSetPanelTitle(f.panel, f.port == 0 ? sSprachText(" Interner Bus", " Internal Bus", " Bus intern")
                                         : sSprachText(" Externer Bus", " External Bus", " Bus extern"));
    uiTabSetPageLabel(f.panel, BUS_DIAG_TAB, 0, sSprachText("Bus Einstellungen", "Bus Adjustments", "Ajustement de Bus"));
    uiTabSetPageLabel(f.panel, BUS_DIAG_TAB, 1, sSprachText("Bus Zustand", "Bus State", "Etat de Bus"));
    uiTabSetPageLabel(f.panel, BUS_DIAG_TAB, 2, sSprachText("Bus Daten", "Bus Values", "Valeurs de Bus"));
    uiSetCaption(f.panel, BUS_DIAG_OK_TASTE, "__OK");
    uiSetCaption(f.panel, BUS_DIAG_ABBR_TASTE, sSprachText("__Abbrechen", "__Cancel", "__Annuler"));
    uiSetCaption(f.panel, BUS_DIAG_HELP_TASTE, sSprachText("__Hilfe", "__Help", "A__ide"));
    const int p = einst();
    uiSetCaption(p, EINST_KNOTADRESSE, sSprachText("Knoten Adresse", "Bus Node Address", "Adresse Jonction"));
    for (int c : {EINST_BAUDRATE, EINST_BAUDRATE1}) uiSetCaption(p, c, "Baudrate");
    for (int c : {EINST_TELEGRAMMTYP, EINST_TELEGRAMMTYP1})
        uiSetCaption(p, c, sSprachText("Telegramm Typ", "Telegram type", "Type de télégram"));
}

void tabelleBauen() {
    Fenster& f = fw();
    const int seite = f.seiten[2];
    // A rebuild after the lists were reloaded reuses the existing table; only the labels below are
    // set again.
    if (f.tabelle <= 0 || !uiControlExists(seite, f.tabelle)) {
        // The height is 16 * 19 + 30 = 334, room for sixteen rows of the 19 that tabelleFuellen
        // gives each row. The columns take 84 + 120 + 50 = 254 of the width of 258.
        f.tabelle = uiNewControl(seite, UI_TABLE, "", kPzdTabelleOben, kPzdTabelleLinks, 16 * 19 + 30, 258);
        uiTableInsertColumns(seite, f.tabelle, -1, 3, UI_CELL_TEXT);
        uiTableSetRowLabelsVisible(seite, f.tabelle, false);
        // Sixteen binary digits fit the value column in a smaller font.
        uiSetFontSize(seite, f.tabelle, 8);
        const std::array<int, 3> breiten{84, 120, 50};
        for (int c = 0; c < 3; ++c) uiTableSetColumnWidth(seite, f.tabelle, c + 1, breiten[static_cast<std::size_t>(c)]);
    }
    uiSetCaption(seite, f.tabelle, sSprachText("PZD-Daten", "PZD-Values", "Valeurs PZD"));
    uiTableSetColumnLabel(seite, f.tabelle, 1, sSprachText("Name", "Name", "Nom"));
    uiTableSetColumnLabel(seite, f.tabelle, 2, sSprachText("Wert", "Value", "Valeur"));
    uiTableSetColumnLabel(seite, f.tabelle, 3, sSprachText("Einheit", "Unit", "Unité"));
}

// One row per process value: its name and unit; the values come with the reads.
void tabelleFuellen() {
    Fenster& f = fw();
    const int seite = f.seiten[2];
    const int zeilen = uiTableRowCount(seite, f.tabelle);
    // A rebuild may bring a list of another length, so the old rows go first; an empty list then
    // leaves the table without rows.
    if (zeilen > 0) uiTableDeleteRows(seite, f.tabelle, 1, zeilen);
    const auto& eintraege = listen().pzd.eintraege();
    // The same limit as in pzdLesen, so that row i + 1 means entry i in both places.
    const int n = std::min(static_cast<int>(eintraege.size()), kBusPzdKapazitaet);
    if (n == 0) return;
    uiTableInsertRows(seite, f.tabelle, -1, n);
    for (int i = 0; i < n; ++i) {
        const BusPzdEintrag& e = eintraege[static_cast<std::size_t>(i)];
        uiTableSetRowHeight(seite, f.tabelle, i + 1, 19);
        for (int c = 1; c <= 3; ++c) uiTableSetCellEditable(seite, f.tabelle, i + 1, c, false);
        uiTableSetCellText(seite, f.tabelle, i + 1, 1, sFrom1252(e.name));
        uiTableSetCellText(seite, f.tabelle, i + 1, 3, sFrom1252(e.einheit));
    }
}

void einstellungenBauen() {
    Fenster& f = fw();
    const int p = einst();
    const BusPortListen& l = listen();
    uiSetInt(p, EINST_KNOTADRESSE, portWert(kAdresseParam));
    if (l.adresse.anzahl() > 0) {
        // Only the first range of the list is used.
        const BusAdressBereich& b = l.adresse.eintraege().front();
        uiSetRange(p, EINST_KNOTADRESSE, b.iMin, b.iMax);
        // A control mode of 0 for the parameter turns the field into a pure display.
        uiSetMode(p, EINST_KNOTADRESSE, iSelectParCtrlMode(kAdresseParam) == 0 ? UI_MODE_INDICATOR : UI_MODE_NORMAL);
    }
    const char art = cGetBusArt();
    if (art == 'C' || art == 'E') {
        uiSetVisible(p, EINST_BAUDRATE1, false);
        uiSetVisible(p, EINST_BAUDRATE, true);
        uiClearItems(p, EINST_BAUDRATE);
        // Each item carries the rate itself as its value, so the control is set and read by rate
        // and not by position in the list.
        for (std::int32_t baud : l.baud.eintraege()) uiAddItem(p, EINST_BAUDRATE, sFormatBaudRate(baud), baud);
        uiSetInt(p, EINST_BAUDRATE, portWert(kBaudParam));
        uiSetMode(p, EINST_BAUDRATE, iSelectParCtrlMode(kBaudParam) == 0 ? UI_MODE_INDICATOR : UI_MODE_NORMAL);
    } else {
        uiSetVisible(p, EINST_BAUDRATE, false);
        uiSetVisible(p, EINST_BAUDRATE1, true);
    }
    if (f.telegramm) {
        uiClearItems(p, EINST_TELEGRAMMTYP);
        for (std::int32_t t : l.telegramm.eintraege()) uiAddItem(p, EINST_TELEGRAMMTYP, std::to_string(t), t);
        // The items must be filled before one can be selected. The absolute value lets a fixed
        // type such as -3 select the item 3.
        uiSetInt(p, EINST_TELEGRAMMTYP, betrag(portWert(kTelegrammParam)));
    } else {
        uiSetVisible(p, EINST_TELEGRAMMTYP, false);
        uiSetVisible(p, EINST_TELEGRAMMTYP1, false);
    }
}

void zustandBauen() {
    Fenster& f = fw();
    const auto& texte = listen().zustand.eintraege();
    if (texte.empty()) return;
    // All fields are hidden first, so a list shorter than the one before leaves no old field on
    // the page.
    for (int i = 0; i < kZustandFelder; ++i) uiSetVisible(f.seiten[1], iZustandFeld(i), false);
    for (int i = 0; i < kZustandFelder && i < static_cast<int>(texte.size()); ++i) {
        uiSetCaption(f.seiten[1], iZustandFeld(i), sFrom1252(texte[static_cast<std::size_t>(i)]));
        uiSetVisible(f.seiten[1], iZustandFeld(i), true);
    }
}

// The page the tab control shows is the one the window reads: a page the
// layer left (dimmed under it, or made active off-line) stops its reading.
void seiteAbgleichen() {
    Fenster& f = fw();
    const int gezeigt = uiTabGetActivePage(f.panel, BUS_DIAG_TAB);
    if (gezeigt < 0 || gezeigt == f.aktiv - 1) return;
    // A tab event is made up here so that RunActiveTab stops the old page and starts the new one
    // as after a click. It also updates aktiv, so the next round finds both equal and does
    // nothing.
    RunActiveTab(UiEvent{f.panel, BUS_DIAG_TAB, UI_EVENT_TAB_CHANGED, f.aktiv - 1, gezeigt});
}

void dimmen() {
    Fenster& f = fw();
    const int p = einst();
    const BusPortListen& l = listen();
    if (cGetKomFlag() == 1) {
        // A page whose list is empty has nothing to read, so it can't be chosen even on-line.
        uiTabSetPageDimmed(f.panel, BUS_DIAG_TAB, 2, l.pzd.anzahl() <= 0);
        uiTabSetPageDimmed(f.panel, BUS_DIAG_TAB, 1, l.zustand.anzahl() <= 0);
        const bool bereich = l.adresse.anzahl() > 0;
        for (int c : {EINST_BAUDRATE, EINST_BAUDRATE1, EINST_TELEGRAMMTYP, EINST_TELEGRAMMTYP1})
            if (uiGetVisible(p, c)) uiSetDimmed(p, c, !bereich);
    } else {
        uiTabSetPageDimmed(f.panel, BUS_DIAG_TAB, 2, true);
        uiTabSetPageDimmed(f.panel, BUS_DIAG_TAB, 1, true);
        // This may move the user away from a live page; seiteAbgleichen, called next in the loop,
        // then ends that page's reading.
        uiTabSetActivePage(f.panel, BUS_DIAG_TAB, 0);
        for (int c : {EINST_BAUDRATE1, EINST_TELEGRAMMTYP1})
            if (uiGetVisible(p, c)) uiSetDimmed(p, c, true);
    }
    if (cGetBusArt() == 'D') {
        uiSetDimmed(p, EINST_KNOTADRESSE, true);
        textSetzen(p, EINST_TEXTMSG,
                   sSprachText("Beim J1939 Feldbus wird die Knotenadresse im Menu \"Feldbus - Parameter\" pro Kanal "
                               "getrennt eingestellt!",
                               "With J1939 fieldbus, the Bus Node Address is set separate for each channel in the "
                               "menu \"Fieldbus - Parameters!\"",
                               "Avec J1939 bus de terrain, l'Adresse Jonction est réglé séparément de chaque canal "
                               "dans le menu \"Bus de terrain - Paramètres\"!"));
        uiSetVisible(p, EINST_TEXTMSG, true);
        // Leaving here keeps the address field dimmed, since the code below would enable it again.
        return;
    }
    uiSetDimmed(p, EINST_KNOTADRESSE, false);
    if (cGetZT4ACTyp()) {
        textSetzen(p, EINST_TEXTMSG,
                   sSprachText("Diese Knotenadresse wird nur übernommen, wenn\nder Drehschalter auf der Stellung '0' "
                               "steht!",
                               "This Bus Node Address is only active if\nthe rotary switch is on position '0'!",
                               "Cette adresse Jonction est seulement active\nsi le commutateur rotatif est en "
                               "position '0'!"));
        uiSetVisible(p, EINST_TEXTMSG, true);
    } else {
        uiSetVisible(p, EINST_TEXTMSG, false);
    }
}

// ---- the loop

void ereignis(const UiEvent& ev) {
    Fenster& f = fw();
    if (ev.panel == f.panel && ev.control == BUS_DIAG_HELP_TASTE) {
        iShowHelpNumber(kHilfe);
        return;
    }
    // Apart from the help key, only controls of the settings page cause an action here.
    if (ev.panel != einst()) return;
    switch (ev.control) {
    case EINST_KNOTADRESSE: adresseGeaendert(); break;
    case EINST_BAUDRATE: baudGewaehlt(); break;
    case EINST_TELEGRAMMTYP: telegrammGewaehlt(); break;
    default: break;
    }
}

void auffrischen() {
    switch (fw().aktiv) {
    case SEITE_ZUSTAND: ShowZustand(2); break;
    case SEITE_PZD: ShowPZD(2); break;
    default: ShowEinstellungen(2); break;
    }
}

Ende schleife() {
    for (;;) {
        Fenster& f = fw();
        // Checked at the top so that a close request raised during the last round's refresh or
        // event ends the window before another exchange begins.
        if (f.schliessen) return Ende::Schliessen;
        UiEvent ev;
        const int n = uiPollEvent(&ev, kPollMs);
        if (f.tabWechsel) {
            const UiEvent wechsel = *f.tabWechsel;
            // Cleared before the page switch runs: a tab change noted during the switch then stays
            // for the next round instead of being wiped.
            f.tabWechsel.reset();
            RunActiveTab(wechsel);
        }
        if (n == 1) {
            if (ev.panel == f.panel && ev.kind == UI_EVENT_CLOSE) return Ende::Abbruch;
            if (ev.kind == UI_EVENT_COMMIT && ev.panel == f.panel && ev.control == BUS_DIAG_OK_TASTE) {
                if (!f.okIgnorieren) return Ende::Ok;
                // Only one OK is swallowed; the next one ends the window even if the address was
                // not touched again.
                f.okIgnorieren = false;
            } else if (ev.kind == UI_EVENT_COMMIT && ev.panel == f.panel && ev.control == BUS_DIAG_ABBR_TASTE) {
                return Ende::Abbruch;
            } else if (ev.kind == UI_EVENT_COMMIT) {
                ereignis(ev);
            }
        } else if (ev.kind == UI_EVENT_PROGRAM_CLOSE) {
            // The request to end the program is recognised by its kind, although the poll did not
            // return 1.
            return Ende::Programm;
        } else if (!f.schliessen) {
            // Reached only in a round without an event, so user input goes ahead of the cyclic
            // reads.
            auffrischen();
        }
        WriteBusDiagnose(1);
        // Must follow the dimming, which can make the first page active when the connection is
        // gone.
        seiteAbgleichen();
    }
}

void beenden(Ende ende) {
    Fenster& f = fw();
    if (ende == Ende::Schliessen)
        iShowMeldung(KNOPF_OK, ART_INFO, 0, "",
                     sSprachText("Das Fenster \"Bus-Diagnose\" wird geschlossen!",
                                 "The window \"Bus-Diagnostic\" will be closed!",
                                 "La fenêtre \"Bus-Diagnostic\" sera fermer!"),
                     -1);
    if (ende != Ende::Ok) {
        // This restores the program's values only; the module drops its own changes through the
        // discard command below.
        setzePortWert(kAdresseParam, f.adresseStart);
        setzePortWert(kBaudParam, f.baudStart);
    }
    // Both live pages are stopped before the command goes out, so the module has left the data
    // mode by then. A page that was not active is skipped.
    pzdBeenden();
    ShowZustand(0);
    int befehl = 0;
    // A close request discards in every case; OK stores and Cancel discards only if a setting was
    // changed; the end of the program leaves the command at 0, and nothing is sent.
    if (ende == Ende::Schliessen) befehl = kBefehlVerwerfen;
    else if ((ende == Ende::Ok || ende == Ende::Abbruch) && cGetSpeichernFlag())
        befehl = ende == Ende::Ok ? kBefehlSpeichern : kBefehlVerwerfen;
    if (befehl != 0) {
        const signed char r = cBefehlSenden(befehl, 0);
        // Only a positive result is a failure here. The save flag then stays set; it also stays
        // after a close request.
        if (r > 0) keineKommunikation();
        else if (ende != Ende::Schliessen) vSetSpeichernFlag(0);
    }
    f.schliessen = false;
    WriteBusDiagnose(1);
}

bool fensterLaden() {
    Fenster& f = fw();
    const int haupt = iGetMainPanelHandle();
    // Without an existing main panel the window is loaded with parent 0.
    f.panel = iLoadBusDiagPanel(haupt > 0 && uiPanelExists(haupt) ? haupt : 0);
    if (f.panel <= 0) {
        f.panel = 0;
        return false;
    }
    for (int s = BUS_DIAG_EINST; s <= BUS_DIAG_PZD; ++s) {
        const int seite = iLoadBusDiagSeite(f.panel, static_cast<BusDiagSeite>(s));
        // The main panel stays in f.panel on this path; the caller has to discard it.
        if (seite <= 0) return false;
        uiTabAddPanel(f.panel, BUS_DIAG_TAB, s, seite, "");
        f.seiten[static_cast<std::size_t>(s)] = seite;
    }
    uiSetCallback(f.panel, BUS_DIAG_TAB, [](const UiEvent& ev) {
        // The callback only notes the event. The exchange with the module that a page switch needs
        // is left to the loop.
        if (ev.kind == UI_EVENT_TAB_CHANGED) fw().tabWechsel = ev;
        return 0;
    });
    return true;
}

// On-line the window reads the lists when the telegram type changed since
// they were read, when this port's were never read or all must be read again.
void listenBeimOeffnen() {
    Fenster& f = fw();
    cSetParamValue(kBusPortParam, 0, nullptr, f.port, 0.0);
    senden(kBusPortParam, f.port);
    // Asked again although the caller did so, because sending the port may just have taken the
    // program off-line.
    if (cGetKomFlag() != 1) return;
    bool anders = false;
    if (f.telegramm) {
        const signed char r = leseTelegramm();
        if (r != 0) {
            if (r != -1) keineKommunikation();
            return;
        }
        // Compared by absolute value with the type the lists were read for, so a mere change
        // between fixed and selectable type does not force a reload.
        anders = betrag(portWert(kTelegrammParam)) != iGetBusListenTelegramm();
    }
    if (!anders && !cGetBusPortNeuLesen(f.port) && !cGetBusConfigNeuLesen()) return;
    // No rebuild is asked for: the panel is loaded only after this function, and vInitBusDiagnose
    // fills it then.
    const int r = ReadBusConfig(0);
    if (r == 0) {
        // The flags are cleared only after a complete read, so a failed one is repeated when the
        // window opens again.
        vSetBusPortNeuLesen(f.port, 0);
        vSetBusConfigNeuLesen(0);
        vSetResetFlag(1);
    } else if (r != -1) {
        keineKommunikation();
    }
}

}  // namespace

std::string sPzdWertText(double value, int format) {
    if (value == 0.0) value = 0.0;  // no "-0"
    switch (format) {
    case 1:
    case 2:
    case 3: return sFormatFixed(value, format);
    case -1:
    case -2: {
        // A whole number within 32 bits, negative ones as their two's complement.
        if (!std::isfinite(value) || value != std::floor(value) || value < -2147483648.0 || value > 4294967295.0)
            return "Format failure";
        // A negative double must pass through the signed type, since converting it straight to
        // unsigned is undefined. So -1 becomes FFFFFFFF, and 255 gives FF.
        const auto bits = value < 0.0 ? static_cast<std::uint32_t>(static_cast<std::int32_t>(value))
                                      : static_cast<std::uint32_t>(value);
        // Only the low 16 bits are shown: 65541 is 10005 in hexadecimal and appears as
        // 0000000000000101.
        if (format == -2) return vConvertDezToBin(static_cast<int>(bits & 0xFFFFu), 16);
        std::array<char, 16> puffer{};
        std::snprintf(puffer.data(), puffer.size(), "%X", static_cast<unsigned>(bits));
        return puffer.data();
    }
    default: return sFormatFixed(value, 0);
    }
}

int ReadBusConfig(int rebuild) {
    Fenster& f = fw();
    iShowTransmitStatus(1,
                        sSprachText("Laden Bus-Konfigurationswerte", "Loading bus-configuration values",
                                    "Charger valeurs de configuration de bus")
                            .c_str(),
                        0, 0);
    int prozent = 0;
    int r = 0;
    const auto weiter = [&] {
        prozent = std::min(100, prozent + kFortschrittSchritt);
        iShowTransmitStatus(2, nullptr, prozent, 0);
    };
    if (f.telegramm) {
        r = leseTelegramm();
        if (r == 0) {
            // Records the type the lists belong to; listenBeimOeffnen compares against it at the
            // next opening.
            vSetBusListenTelegramm(portWert(kTelegrammParam));
            weiter();
            r = cWerteLesen(kBusListeTelegramm, 1, 0, MasterParamTypes(), MasterParamList());
            if (r == 0) weiter();
        }
    }
    // The process data too: nothing else reads their list, and without it
    // the page of process values would stay empty.
    for (int code : {kBusListePzd, kBusListeZustand, kBusListeAdresse, kBusListeBaud}) {
        // The first failed read ends the series, and its result is what the caller gets.
        if (r != 0) break;
        r = cWerteLesen(code, 1, 0, MasterParamTypes(), MasterParamList());
        if (r == 0) weiter();
    }
    // Reached after a failure too, so the progress display never stays open.
    iShowTransmitStatus(3, nullptr, 100, 0);
    // The window is rebuilt even if a read failed, from whatever the lists then hold.
    if (rebuild) WriteBusDiagnose(0);
    return r;
}

void WriteBusDiagnose(int mode) {
    Fenster& f = fw();
    if (f.panel <= 0) return;
    if (mode == 0) {
        UiWaitCursorOn warten;
        // The order matters: the table has to exist before its rows can be filled at the end.
        tabelleBauen();
        texteSetzen();
        einstellungenBauen();
        zustandBauen();
        tabelleFuellen();
    }
    dimmen();
}

void ShowEinstellungen(int mode) {
    Fenster& f = fw();
    // Taken before the read, which overwrites the stored values; these copies are the only way to
    // see what changed.
    const int adresseVorher = portWert(kAdresseParam);
    const int baudVorher = portWert(kBaudParam);
    const int telegrammVorher = portWert(kTelegrammParam);
    const signed char r = leseEinstellungen();
    if (r == -1) return;
    if (r != 0) {
        keineKommunikation();
        return;
    }
    const int adresse = portWert(kAdresseParam);
    const int baud = portWert(kBaudParam);
    const int telegramm = portWert(kTelegrammParam);
    // A refresh leaves an unchanged field alone, so it does not overwrite an address the user is
    // typing.
    if (adresse != adresseVorher || mode == 1) uiSetInt(einst(), EINST_KNOTADRESSE, adresse);
    if (baud != baudVorher || mode == 1) baudZeigen(baud);
    if (!f.telegramm) return;
    if (telegramm != telegrammVorher || mode == 1) telegrammZeigen(telegramm);
    // A change of sign alone, for example from 3 to -3, alters the display but needs no new lists.
    if (betrag(telegramm) == betrag(telegrammVorher)) return;
    const int neu = ChangeTelegram(1);
    // Declining the reload closes the window: the lists on show belong to the old type.
    if (neu == -2) f.schliessen = true;
    else if (neu != 0 && neu != -1) keineKommunikation();
}

int ChangeTelegram(int ask) {
    // With ask 0 the question is skipped and the lists are read at once.
    if (ask && iShowMeldung(KNOPF_JA_NEIN, ART_FRAGE, 0, "",
                            sSprachText("Der Bus-Telegrammtyp hat geändert.\nSollen die Bus-Konfigurationswerte neu "
                                        "geladen werden?",
                                        "The bus telegramtyp has changed?\nDo you want to reload the "
                                        "bus-configuration values?",
                                        "La type de télégramme de bus a changer.\nRecharger les valeurs de "
                                        "configuration de bus?"),
                            -1) != ANTWORT_JA)
        return -2;
    return ReadBusConfig(1);
}

void ShowZustand(int mode) {
    Fenster& f = fw();
    if (mode == 0) {
        // Makes a stop without a start harmless, which beenden relies on when another page was
        // open.
        if (!f.zustandAktiv) return;
        if (cGetKomFlag() == 1) datenModus(false);
        f.zustandJetzt.fill({});
        f.zustandGezeigt.fill({});
        f.zustandAktiv = false;
        return;
    }
    if (cGetKomFlag() != 1) return;
    if (mode == 1) {
        const bool offen = datenModus(true);
        f.zustandJetzt.fill({});
        f.zustandGezeigt.fill({});
        // Set even if opening the data mode failed, so the refreshes still try to read and the
        // stop still sends the closing exchange.
        f.zustandAktiv = true;
        f.zustandGestoppt = false;
        if (offen) zustandLesen(1, true);
        return;
    }
    // A refresh does nothing before the page was started or after the user declined a retry.
    if (f.zustandAktiv && !f.zustandGestoppt) zustandLesen(0, false);
}

void ShowPZD(int mode) {
    Fenster& f = fw();
    if (mode == 0) {
        pzdBeenden();
        return;
    }
    if (cGetKomFlag() != 1) return;
    if (mode == 1) {
        const bool offen = datenModus(true);
        f.pzdGezeigt.fill(0.0);
        const auto& eintraege = listen().pzd.eintraege();
        // The read needs the factors as one plain array, so they are copied out of the list here;
        // places beyond the list get 0.
        for (std::size_t i = 0; i < f.pzdFaktor.size(); ++i) f.pzdFaktor[i] = i < eintraege.size() ? eintraege[i].dFaktor : 0.0;
        f.pzdAktiv = true;
        f.pzdGestoppt = false;
        if (offen) pzdLesen(1, true);
        return;
    }
    if (f.pzdAktiv && !f.pzdGestoppt) pzdLesen(0, false);
}

int RunActiveTab(const UiEvent& ev) {
    if (ev.kind != UI_EVENT_TAB_CHANGED) return 0;
    Fenster& f = fw();
    // The page left is stopped before the new one starts. Both use the same data mode, and closing
    // it afterwards would end the one just opened.
    if (ev.data1 == 2) pzdBeenden();
    if (ev.data1 == 1) ShowZustand(0);
    switch (ev.data2) {
    case 2:
        f.aktiv = SEITE_PZD;
        ShowPZD(1);
        break;
    case 1:
        f.aktiv = SEITE_ZUSTAND;
        ShowZustand(1);
        break;
    default:
        f.aktiv = SEITE_EINST;
        // Any other index, such as a negative one, selects the settings page without reading it.
        if (ev.data2 == 0) ShowEinstellungen(1);
        break;
    }
    return 0;
}

void vInitBusDiagnose(int port, int telegram) {
    Fenster& f = fw();
    // Nothing of an earlier window may carry over, such as a pending close request or a table
    // number.
    f = Fenster{};
    f.port = port == 0 ? 0 : 1;
    f.telegramm = telegram != 0;
    if (cGetDemoFlag() == 1) {
        // In demo mode the address is set to -1 in both places, so portWert gives the same for
        // either port.
        intern().adresse = -1;
        cSetParamValue(kAdresseParam, 0, nullptr, -1, 0.0);
    }
    // Port 0 always ends here with a message, as does bus kind 'A', before anything is read or
    // loaded.
    if (f.port == 0 || cGetBusArt() == 'A') {
        iShowMeldung(KNOPF_OK, ART_INFO, 0, "",
                     f.port == 0 ? sSprachText("Die angeschlossene Kelvarin-Elektronik verfügt über keinen internen "
                                               "Busknoten",
                                               "The connected Kelvarin-Electronic doesn't provide a internal bus port",
                                               "La Kelvarin-éléctronique connectée ne possède pas de port bus intern")
                                 : sSprachText("Die angeschlossene Kelvarin-Elektronik verfügt über keinen externen "
                                               "Busknoten",
                                               "The connected Kelvarin-Electronic doesn't provide a external bus port",
                                               "La Kelvarin-éléctronique connectée ne possède pas de port bus extern"),
                     -1);
        return;
    }
    // Taken before the exchange with the module below, as the values to return to when the window
    // is not left with OK.
    f.adresseStart = portWert(kAdresseParam);
    f.baudStart = portWert(kBaudParam);
    if (cGetKomFlag() == 1) listenBeimOeffnen();
    if (!fensterLaden()) {
        // A page that failed to load leaves the main panel behind, which must be released before
        // the reset loses its number.
        if (f.panel > 0) uiDiscardPanel(f.panel);
        f = Fenster{};
        return;
    }
    WriteBusDiagnose(0);
    uiInstallPopup(f.panel);
    uiTabSetActivePage(f.panel, BUS_DIAG_TAB, 0);
    f.aktiv = SEITE_EINST;
    ShowEinstellungen(1);
    WriteBusDiagnose(1);
    // beenden still updates controls, so the panel may be discarded only after it returns.
    beenden(schleife());
    uiRemovePopup(f.panel);
    uiDiscardPanel(f.panel);
    f = Fenster{};
}

int iGetBusDiagnosePanel() { return fw().panel; }
int iGetBusDiagnoseSeite(int index) {
    // Gives 0 for an index outside 0 to 2 as well, so the array is never read out of range.
    return index >= 0 && index < 3 && fw().panel > 0 ? fw().seiten[static_cast<std::size_t>(index)] : 0;
}
int iGetBusDiagnoseTabelle() { return fw().panel > 0 ? fw().tabelle : 0; }
