/*
 * Turns the findings of two parameter checks, limit errors and analog inputs that do not fit their
 * signal type, into a report. Each report exists in two forms fed by the same titles, texts and
 * column tables: a panel with a table for interactive use, and plain text lines for a batch run.
 * The panel path builds a hidden panel, fills its cells, then hands it to a modal loop that shows
 * and discards it; the batch path joins the cells into one string and splits it into lines for the
 * unattended output. The entry points at the end choose between them by the batch flag, and the
 * limit check also supplies the dialogs for updating the connected device as callbacks.
 */
#include "mainwin/check_reports.h"

#include "core/device_state.h"
#include "ui/help.h"
#include "ui/message_box.h"
#include "ui/ui.h"

#include <array>
#include <cstdio>
#include <iostream>
#include <string>

namespace {

// Picks one of three wordings by the current language: 1 is English, 2 French, and any other value
// falls back to German. The pointer is handed back as given, so callers pass string literals.
const char* sprache(const char* de, const char* en, const char* fr)
{
    switch (iGetSprache()) {
    case 1: return en;
    case 2: return fr;
    default: return de;
    }
}

// The report panel: a text above a table, OK and Help below it.
constexpr std::array<UiControlDef, 3> kErrorControls{{
    {P_ERROR_OK, UI_COMMAND_BUTTON, 258, 230, 26, 100, "__OK"},
    {P_ERROR_HELP, UI_COMMAND_BUTTON, 258, 350, 26, 100, "__Hilfe"},
    {P_ERROR_TEXTMSG, UI_TEXT_MSG, 12, 5, 50, 670, ""},
}};
constexpr UiPanelDef kErrorPanel{"", -1, -1, 295, 680, kErrorControls};

// One table column. The order of titel must match iGetSprache(): index 0 German, 1 English, 2
// French. Unlike sprache(), the lookups into titel have no fallback, so they rely on a language
// value from 0 to 2.
struct Spalte {
    const char* titel[3];
    int breite;
    int ausrichtung;
};

// Builds the common frame of both reports without showing it: panel, texts, columns and empty,
// read-only rows. The caller fills the cells and then owns the panel until it is discarded. On
// failure the result is returned unfilled, which callers detect through b.panel before touching
// the table.
BerichtPanel baueBericht(const char* titel, const std::string& text, const Spalte* spalten, int anzSpalten,
                         int zeilen, int sichtbareZeilen)
{
    BerichtPanel b;
    const int panel = uiLoadPanel(0, kErrorPanel);
    if (panel <= 0)
        return b;
    uiSetPanelTitle(panel, titel);
    uiSetText(panel, P_ERROR_TEXTMSG, text);
    uiSetCaption(panel, P_ERROR_OK, "__OK");
    // The control definitions are constant and carry the German label, so the translated caption
    // has to be set on the loaded panel.
    uiSetCaption(panel, P_ERROR_HELP, sprache("__Hilfe", "__Help", "A__ide"));
    // The table sits between the text and the buttons: the text ends at 12 + 50 = 62, the table
    // runs from 70 to 70 + 177 = 247, and the buttons start at 258. Changing one height means
    // checking the others.
    const int tabelle = uiNewControl(panel, UI_TABLE, "", 70, 5, 177, 670);
    if (tabelle <= 0) {
        // Without a table the panel is useless, and the caller gets no handle to it, so it must be
        // released here.
        uiDiscardPanel(panel);
        return b;
    }
    const int sprachIdx = iGetSprache();
    for (int s = 0; s < anzSpalten; ++s) {
        // Position -1 has to append, because the next two calls address the new column as s + 1;
        // table columns and rows count from 1, the array from 0.
        uiTableInsertColumns(panel, tabelle, -1, 1, UI_CELL_TEXT);
        uiTableSetColumnLabel(panel, tabelle, s + 1, spalten[s].titel[sprachIdx]);
        uiTableSetColumnWidth(panel, tabelle, s + 1, spalten[s].breite);
    }
    uiTableSetRowLabelsVisible(panel, tabelle, false);
    if (zeilen > 0)
        uiTableInsertRows(panel, tabelle, -1, zeilen);
    for (int z = 1; z <= zeilen; ++z) {
        uiTableSetRowHeight(panel, tabelle, z, 19);
        for (int s = 0; s < anzSpalten; ++s) {
            uiTableSetCellJustify(panel, tabelle, z, s + 1, spalten[s].ausrichtung);
            uiTableSetCellEditable(panel, tabelle, z, s + 1, false);
        }
    }
    // Decided by the number of findings, not of rows: the analog input table has at least 32 rows,
    // yet with 3 findings it gets setting 0, and from 11 findings on setting 2.
    uiTableSetScrollBars(panel, tabelle, sichtbareZeilen > 10 ? 2 : 0);
    b.panel = panel;
    b.tabelle = tabelle;
    return b;
}

// Adds the place to the parameter name. A negative index means that it does not apply; the first
// non-negative one wins, in the order regler, kanal, magnet. Indexes count from 0 and are shown
// from 1, so "Gain" with kanal 1 becomes "Gain (Channel 2)". With no index set the name is
// returned alone.
std::string zeilenName(const sTestParError& e)
{
    // snprintf cuts the result to 255 bytes plus the terminator, so an overlong name loses its end
    // instead of overrunning the buffer.
    char puffer[256];
    if (e.regler >= 0) {
        std::snprintf(puffer, sizeof puffer, "%s (%s%d)", e.name.c_str(),
                      sprache("Kanal ", "Channel ", "Canal "), e.regler + 1);
        return puffer;
    }
    if (e.kanal >= 0) {
        std::snprintf(puffer, sizeof puffer, "%s (%s%d)", e.name.c_str(),
                      sprache("Kanal ", "Channel ", "Canal "), e.kanal + 1);
        return puffer;
    }
    if (e.magnet >= 0) {
        // The number is formed as a single character, '1' + 0 giving "1", so it is a digit only
        // for magnet 0 to 8.
        std::snprintf(puffer, sizeof puffer, "%s (%s%c)", e.name.c_str(),
                      sprache("Magnettreiber ", "Solenoid driver ", "Réglage de bobine "), '1' + e.magnet);
        return puffer;
    }
    return e.name;
}

const char* lvdtText()
{
    return sprache("LVDT-Parameter werden auf der angeschlossenen Kelvarin-Elektronik nicht aktualisiert!",
                   "LVDT parameter are not updated on the connected Kelvarin-Electronic!",
                   "LVDT paramètres ne sont pas actualisé sur la Kelvarin-éléctronique connectée!");
}

// The order of the columns is fixed by the callers, which write cells by number and build text
// rows in the same order. The widths of either set add up to 650 within the table's 670: here 190
// + 3 * 90 + 190, below 200 + 3 * 150.
constexpr Spalte kGrenzwertSpalten[] = {
    {{"Parameter", "Parameter", "Paramètre"}, 190, UI_JUSTIFY_LEFT},
    {{"Aktueller Wert", "Current Value", "Valeur actuelle"}, 90, UI_JUSTIFY_CENTRE},
    {{"Min. Wert", "Min. Value", "Valeur min."}, 90, UI_JUSTIFY_CENTRE},
    {{"Max. Wert", "Max. Value", "Valeur max."}, 90, UI_JUSTIFY_CENTRE},
    {{"Default Wert", "Default value", "Valeur default"}, 190, UI_JUSTIFY_CENTRE},
};
constexpr Spalte kAnaEinSpalten[] = {
    {{"", "", ""}, 200, UI_JUSTIFY_LEFT},
    {{"Signaltyp", "Signal type", "Type de signal"}, 150, UI_JUSTIFY_CENTRE},
    {{"Benutzter Eingang", "Used input", "Entrée utilisé"}, 150, UI_JUSTIFY_CENTRE},
    {{"Neuer Wert", "New value", "Valeur nouvelle"}, 150, UI_JUSTIFY_CENTRE},
};

const char* grenzwertTitel() { return sprache(" Grenzwertfehler", " Limiting error", " Erreur valeur limite"); }
const char* grenzwertText()
{
    return sprache("Folgende Parameter wurden auf den Default Wert gesetzt:",
                   "The following parameters are set to default value:",
                   "Les paramètres suivants sont mis à valeur default:");
}
const char* anaEinTitel()
{
    return sprache(" Benutzter Analogeingang nicht kompatibel zu Signaltyp",
                   " Used analog input not compatible to the selectted signal type",
                   " L'entrée analogique utilisée n'est pas compatible avec le type de signal sélectionné");
}
// Singular wording for exactly one finding, plural for any other count.
const char* anaEinText(int n)
{
    if (n == 1)
        return sprache("Folgender Analogeingang ist nicht kompatibel zum gewählten Signaltyp:\n"
                       "(Wählen Sie bitte anschliessend einen neuen Wert)",
                       "The following analog input is not compatible to the selected signal type:\n"
                       "(Please select a new value afterwards)",
                       "L'entrée analogique suivante n'est pas compatible avec le type de signal "
                       "sélectionné:\n(Veuillez s.v.p. sélectionner une nouvelle valeur ensuite)");
    return sprache("Folgende Analogeingänge sind nicht kompatibel zum gewählten Signaltyp:\n"
                   "(Wählen Sie bitte anschliessend neue Werte)",
                   "The following analog inputs are not compatible to the selected signal type:\n"
                   "(Please select a new values afterwards)",
                   "Les entrées analogiques suivantes ne sont pas compatible avec le type de signal "
                   "sélectionné:\n(Veuillez s.v.p. sélectionner des nouvelles valeurs ensuite)");
}

// The report as lines of text: the title, the text, then one line per row with
// each cell after its column's label.
std::string berichtAlsText(const char* titel, const char* text, const Spalte* spalten,
                           const std::vector<std::vector<std::string>>& zeilen)
{
    const int sprachIdx = iGetSprache();
    std::string t = titel;
    // The titles begin with a blank for the window's title bar; it is dropped here, so " Limiting
    // error" becomes "Limiting error".
    t.erase(0, t.find_first_not_of(' '));
    t += '\n';
    t += text;
    t += '\n';
    for (const auto& zeile : zeilen) {
        t += "  ";
        for (std::size_t s = 0; s < zeile.size(); ++s) {
            // An empty cell is left out together with its separator and label. This is how a
            // protected parameter appears without a default value.
            if (zeile[s].empty())
                continue;
            // The first column holds the name: it goes without its label.
            if (s > 0) {
                // In English a limit row reads "  Gain | Current Value 120 | Min. Value 0 | Max.
                // Value 100 | Default value 50".
                t += " | ";
                const std::string label = spalten[s].titel[sprachIdx];
                if (!label.empty())
                    t += label + " ";
            }
            t += zeile[s];
        }
        t += '\n';
    }
    return t;
}

} // namespace

// Makes one row per error. The returned panel is not yet visible and must go to
// vWarteAufBerichtOK() or be discarded by the caller.
BerichtPanel sBaueGrenzwertBericht(const std::vector<sTestParError>& fehler)
{
    const int n = static_cast<int>(fehler.size());
    BerichtPanel b = baueBericht(grenzwertTitel(), grenzwertText(), kGrenzwertSpalten, 5, n, n);
    if (!b.panel)
        return b;
    for (int z = 1; z <= n; ++z) {
        const sTestParError& e = fehler[static_cast<std::size_t>(z - 1)];
        uiTableSetCellText(b.panel, b.tabelle, z, 1, zeilenName(e));
        uiTableSetCellText(b.panel, b.tabelle, z, 2, e.wert);
        uiTableSetCellText(b.panel, b.tabelle, z, 3, e.min);
        uiTableSetCellText(b.panel, b.tabelle, z, 4, e.max);
        // A protected parameter keeps its last cell blank; sGrenzwertBerichtText() passes an empty
        // string for the same case, so both forms agree.
        if (!e.geschuetzt)
            uiTableSetCellText(b.panel, b.tabelle, z, 5, e.neuWert);
    }
    return b;
}

BerichtPanel sBaueAnaEinBericht(const std::vector<AnaEinBefund>& befunde)
{
    const int n = static_cast<int>(befunde.size());
    // The table has room for every finding the check can make: four checks on
    // each of eight channels.
    const int zeilen = std::max(32, n);
    // The rows to create and the number of findings are passed separately, since spare rows stay
    // empty and must not count towards the scroll bars.
    BerichtPanel b = baueBericht(anaEinTitel(), anaEinText(n), kAnaEinSpalten, 4, zeilen, n);
    if (!b.panel)
        return b;
    for (int z = 1; z <= n; ++z) {
        const AnaEinBefund& f = befunde[static_cast<std::size_t>(z - 1)];
        uiTableSetCellText(b.panel, b.tabelle, z, 1, f.name);
        uiTableSetCellText(b.panel, b.tabelle, z, 2, f.signalTyp);
        uiTableSetCellText(b.panel, b.tabelle, z, 3, f.eingang);
        uiTableSetCellText(b.panel, b.tabelle, z, 4, f.neuWert);
    }
    return b;
}

std::string sGrenzwertBerichtText(const std::vector<sTestParError>& fehler)
{
    std::vector<std::vector<std::string>> zeilen;
    for (const sTestParError& e : fehler)
        zeilen.push_back({zeilenName(e), e.wert, e.min, e.max, e.geschuetzt ? std::string() : e.neuWert});
    return berichtAlsText(grenzwertTitel(), grenzwertText(), kGrenzwertSpalten, zeilen);
}

std::string sAnaEinBerichtText(const std::vector<AnaEinBefund>& befunde)
{
    std::vector<std::vector<std::string>> zeilen;
    for (const AnaEinBefund& f : befunde)
        zeilen.push_back({f.name, f.signalTyp, f.eingang, f.neuWert});
    return berichtAlsText(anaEinTitel(), anaEinText(static_cast<int>(befunde.size())), kAnaEinSpalten, zeilen);
}

namespace {

// A report on the error output of a batch run: every line marked as the
// program's own, the title and its text on the first, then one row a line.
void vBerichtMelden(const std::string& bericht)
{
    std::vector<std::string> zeilen;
    for (std::size_t a = 0; a < bericht.size();) {
        // Each pass takes the text up to the next newline and continues behind it. "A\nB\n" gives
        // "A" and "B" with no empty third line, as the start then equals the size and the loop
        // ends.
        std::size_t e = bericht.find('\n', a);
        if (e == std::string::npos) e = bericht.size();
        zeilen.push_back(bericht.substr(a, e - a));
        a = e + 1;
    }
    if (zeilen.empty()) return;
    uiReportUnattended(zeilen[0], zeilen.size() > 1 ? zeilen[1] : std::string());
    for (std::size_t i = 2; i < zeilen.size(); ++i) uiReportUnattended("", zeilen[i]);
}

}  // namespace

// Shows the report modally and takes over the panel: it is discarded on return, so the handle must
// not be used afterwards. A report that could not be built is skipped silently.
void vWarteAufBerichtOK(const BerichtPanel& bericht, int hilfeKontext)
{
    if (!bericht.panel)
        return;
    // The check may be running under a wait cursor. It is switched off while the user has to click
    // and put back to its former state at the end.
    const bool warteCursor = uiGetWaitCursor();
    uiSetWaitCursor(false);
    uiInstallPopup(bericht.panel);
    UiEvent ev;
    // Ends on OK, on closing the window, or when uiWaitEvent() returns false. Help leaves the
    // report open, and events of other panels are dropped meanwhile.
    while (uiWaitEvent(&ev)) {
        if (ev.panel != bericht.panel)
            continue;
        if (ev.kind == UI_EVENT_CLOSE)
            break;
        if (ev.kind != UI_EVENT_COMMIT)
            continue;
        if (ev.control == P_ERROR_OK)
            break;
        if (ev.control == P_ERROR_HELP)
            iShowHelpNumber(hilfeKontext);
    }
    uiRemovePopup(bericht.panel);
    uiDiscardPanel(bericht.panel);
    uiSetWaitCursor(warteCursor);
}

// Holds only the user interface of the limit check: it fills a set of callbacks and leaves their
// order and the use of mode to cTestParBericht(), whose result it returns. The callbacks capture
// nothing, so they depend on no local state.
unsigned char cShowTestParError(int mode)
{
    ParTestBerichtFenster f;
    // The batch flag is read when the report is due, and in a batch run no panel is created, so
    // nothing waits for a click.
    f.zeigeBericht = [](const std::vector<sTestParError>& fehler) {
        if (cGetBatchFlag())
            vBerichtMelden(sGrenzwertBerichtText(fehler));
        else
            vWarteAufBerichtOK(sBaueGrenzwertBericht(fehler), 91000);
    };
    f.lvdtHinweis = [] { iShowMeldung(0, 3, 0, "", lvdtText(), 0); };
    // Only the answer 2 counts as consent; any other return value of the message box means no
    // update. The question about stopping the transfer follows the same rule.
    f.frageAktualisieren = [] {
        return iShowMeldung(2, 1, 0, "",
                            sprache("Sollen die geänderten Parameter auf der\n"
                                    "angeschlossenen Kelvarin-Elektronik aktualisiert werden?",
                                    "Do you want to update the changed\nparameter on the connected "
                                    "Kelvarin-Electronic?",
                                    "Voulez-vous actualiser les paramètres\nchangés sur la "
                                    "Kelvarin-éléctronique connectée?"),
                            0) == 2;
    };
    // The progress window is driven by the first argument of iShowTransmitStatus(): 1 opens it
    // with a title, 2 passes the percentage, 3 closes it.
    f.oeffneFortschritt = [] {
        iShowTransmitStatus(1, sprache("Aktualisieren Parameterwerte", "Adapting parameters",
                                       "Adapter valeurs de paramètres"),
                            0, 0);
    };
    f.fortschritt = [](int prozent) { return iShowTransmitStatus(2, nullptr, prozent, 0) != 0; };
    f.abbruchBestaetigen = [] {
        return iShowMeldung(2, 1, 0, "",
                            sprache("Wollen Sie die Kommunikation zur angeschlossenen Kelvarin-Elektronik "
                                    "abbrechen?",
                                    "Would you interrupt the communication to the connected "
                                    "Kelvarin-Electronic?",
                                    "Voulez-vous interrompre la communication avec l'appareil connectée?"),
                            0) == 2;
    };
    f.abbruchWarnung = [] {
        iShowMeldung(0, 4, 0, "",
                     sprache("Die Kommunikation wurde abgebrochen!\nDie Kelvarin-Elektronik ist "
                             "möglicherweise\nunvollständig programmiert!",
                             "Communication was stopped!\nThe Kelvarin-Electronic is probably programmed "
                             "incorrectly!",
                             "La communication est annulée!\nLa Kelvarin-Éléctronique est probablement mal "
                             "programmé!"),
                     0);
    };
    // A failed transfer closes the window at once, without showing a full bar.
    f.schliesseFortschritt = [](int ergebnis) { iShowTransmitStatus(3, nullptr, 0, ergebnis != 0 ? 1 : 0); };
    return cTestParBericht(mode, f);
}

// Returns 1 if there are findings and 0 if not, whatever the mode. Mode 0 checks silently; any
// other mode also reports, as text lines in a batch run and otherwise in a window that blocks
// until it is closed.
int cTestAnaEinSigTypBenEing(int mode)
{
    const std::vector<AnaEinBefund> befunde = psPruefeAnaEinSigTyp();
    if (befunde.empty())
        return 0;
    if (mode != 0 && cGetBatchFlag())
        vBerichtMelden(sAnaEinBerichtText(befunde));
    else if (mode != 0)
        vWarteAufBerichtOK(sBaueAnaEinBericht(befunde), 91100);
    return 1;
}
