// The individual values window and its list operations.
#include "analysis/individual_values.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <map>
#include <tuple>

#include "analysis/analysis_messages.h"
#include "analysis/analysis_services.h"
#include "catalogue/catalogue.h"
#include "catalogue/factors.h"
#include "catalogue/names.h"
#include "catalogue/selection.h"
#include "catalogue/tags.h"
#include "catalogue/transfer_groups.h"
#include "catalogue/value_store.h"
#include "catalogue/value_texts.h"
#include "catalogue/visibility.h"
#include "comm/error_routine.h"
#include "comm/qvlv2_link.h"
#include "core/device_state.h"
#include "core/file_selection.h"
#include "core/individual_list.h"
#include "qvllib/file_read.h"
#include "resources/analysis_panels.h"
#include "ui/help.h"
#include "ui/language.h"
#include "ui/message_box.h"
#include "ui/text1252.h"

namespace {

constexpr int kHilfe = 71015;
// Far above any individual-data file: 20 entries of one short line each.
constexpr std::size_t kMaxDateiBytes = 64 * 1024;
constexpr int kDigEin = 10016;
constexpr int kDigAus = 10017;
constexpr int kIntSig = 10107;
constexpr int kKanalName = 301;
constexpr int kAlleKanaele = -2;
constexpr int kIntSigBits = 8;
// Columns of the table.
enum : int { SP_INDEX = 1, SP_SIGNAL, SP_KANAL, SP_WERT, SP_EINHEIT, SP_ANZAHL = SP_EINHEIT };

// 0 while the window is closed. Most helpers test this before they touch the table, so list
// operations also work without a window.
int g_panel = 0;
int g_picker = 0;
constexpr int kQvlV2LiveAb = 200;  // positions of the live values in a group

bool istBitFeld(int nr) { return nr == kDigEin || nr == kDigAus || nr == kIntSig; }

// Number of binary digits shown for a bit parameter. A count of 0 gives a mask of 0 in
// eintragAbleiten, and sWertText then shows a plain "0".
int iBitAnzahl(int nr) {
    switch (nr) {
    case kDigEin: return cGetDigEinAktiv(-1);
    case kDigAus: return ucGetDigAusAktiv(-1);
    case 10018: return 12;
    case 10025: return cGetReglerfunktFlag() == 1 ? 3 : 0;
    case 10035: return 2;
    case 10038:
    case 10039: return 1;
    default: return 8;
    }
}

std::string sBitKurz(int nr) {
    if (nr == kDigEin) return sSprachText("DigEin", "DigInp", "EntrDig");
    if (nr == kDigAus) return sSprachText("DigAus", "DigOut", "SortDig");
    return sSprachText("IntSig", "IntSig", "SigInt");
}
std::string sAlle() { return sSprachText("Alle", "all", "tous"); }

std::string sKanalText(int kanal) {
    std::string t;
    std::string name;
    // The current channel is switched only for the read and put back afterwards, because it is
    // program-wide state.
    const int alt = iGetKanalNr();
    cSetKanalNr(kanal);
    cGetParamValue(kKanalName, kanal, &t, nullptr, nullptr);
    cSetKanalNr(alt);
    return sFrom1252(t.c_str());
}

// Derives everything a table row needs from a stored list entry. The list's kanal becomes subIndex
// (a bit number or the channel selection) and its index becomes channel, the one used for reading.
// The current channel is switched for the whole derivation, so any new early return would have to
// restore it.
sIndivDatenEintrag eintragAbleiten(const IndivDatenEintrag& e, int platz) {
    sIndivDatenEintrag a;
    a.parameter = e.nr;
    a.subIndex = e.kanal;
    a.channel = e.index;
    a.row = platz + 1;
    const int alt = iGetKanalNr();
    cSetKanalNr(a.channel);
    int typ = -1;
    pvGetParamInfo(&typ, a.parameter, a.channel);
    a.valueType = typ;
    a.position = iGetParamGruppeMC(&a.group, a.parameter);
    if (typ == 15 || typ == 16) {
        a.bitCount = iBitAnzahl(a.parameter);
        // The clamp keeps the shift within the range of an int. For example, 8 bits give a mask of
        // 0xFF and 0 bits give 0.
        a.mask = (1 << std::clamp(a.bitCount, 0, 30)) - 1;
    } else {
        cGetParamKomma(&a.decimals, a.parameter);
    }
    a.dimmed = cSelectDimmedCtrl(a.parameter, a.channel) != 0 ? 1 : 0;
    std::string name;
    cGetParamName(name, a.parameter, a.channel, 0);
    name = " " + name;
    if (istBitFeld(a.parameter)) {
        // Sub-index 0 stands for the whole bit field and is labelled "all"; sub-index 3 of the
        // digital inputs becomes "DigInp3".
        a.signalText = name + " - " + (a.subIndex > 0 ? sBitKurz(a.parameter) + std::to_string(a.subIndex) : sAlle());
        a.channelText = " --";
    } else {
        a.signalText = name;
        // A negative sub-index means that the signal has no channel of its own, so the column
        // shows dashes.
        a.channelText = a.subIndex < 0 ? std::string(" --") : std::string(" ").append(sKanalText(a.channel));
    }
    std::vector<char> einheit(100, '\0');
    vGetParamText(einheit.data(), a.parameter, a.channel, 0, 0);
    // The last byte is set to zero again, so the text ends inside the buffer even if the call
    // filled all of it.
    einheit.back() = '\0';
    a.unitText = einheit[0] ? std::string(" ").append(sFrom1252(einheit.data())) : std::string(" --");
    cSetKanalNr(alt);
    return a;
}

// Formats the stored value without any communication; iWerteLesen has to run first if the value is
// to be current.
std::string sWertText(const sIndivDatenEintrag& a) {
    int ganz = 0;
    double dbl = 0.0;
    const int alt = iGetKanalNr();
    cSetKanalNr(a.channel);
    cGetParamValue(a.parameter, a.channel, nullptr, &ganz, &dbl);
    cSetKanalNr(alt);
    // A single chosen bit is cut out of the whole field. With the value 5 (binary 101), sub-index
    // 1 gives "1", sub-index 2 gives "0" and sub-index 3 gives "1".
    if (a.valueType == 15 && istBitFeld(a.parameter) && a.subIndex > 0)
        return ((ganz >> (a.subIndex - 1)) & 1) ? "1" : "0";
    if (a.valueType == 15 || a.valueType == 16) {
        // One digit per bit, the highest first.
        const unsigned wert = static_cast<unsigned>(ganz) & static_cast<unsigned>(a.mask);
        std::string t;
        for (int b = a.bitCount - 1; b >= 0; --b) t += ((wert >> b) & 1u) ? '1' : '0';
        // With four bits the value 5 reads "0101"; without any bits the loop adds nothing and "0"
        // is shown.
        return t.empty() ? "0" : t;
    }
    // For this type class the value is taken from the integer result, so whole numbers and real
    // numbers share the formatting below.
    if (iGetParamTypeClass(a.valueType) == 1) dbl = ganz;
    char puffer[64];
    // The value is rounded to single precision before printing. The largest float has 39 digits
    // before the point, so with a sign, the point and at most 9 decimals it needs 50 characters
    // and fits the buffer.
    std::snprintf(puffer, sizeof puffer, "%.*f", std::clamp(a.decimals, 0, 9), static_cast<double>(static_cast<float>(dbl)));
    return puffer;
}

void vTexteSetzen(int p) {
    uiSetPanelTitle(p, sSprachText(" Individuelle Daten", " Individual values", "  Valeures individuelles"));
    uiSetCaption(p, P_IND_DAT_TASTE_ENDE, sSprachText("__Schliessen", "__Close", "__Fermer"));
    uiSetCaption(p, P_IND_DAT_TASTE_ADD, sSprachText("Hinzufügen", "Add", "Ajouter"));
    uiSetCaption(p, P_IND_DAT_TASTE_DEL, sSprachText("Löschen", "Delete", "Effacer"));
    uiSetCaption(p, P_IND_DAT_TASTE_DEL_ALL, sSprachText("Alle löschen", "Delete all", "Effacer tout"));
    uiSetCaption(p, P_IND_DAT_TASTE_SAVE, sSprachText("Exportieren", "Export", "Exportation"));
    uiSetCaption(p, P_IND_DAT_TASTE_OPEN, sSprachText("Importieren", "Import", "Importation"));
    uiSetCaption(p, P_IND_DAT_TASTE_HELP, sSprachText("__Hilfe", "__Help", "A__ide"));
    const std::string spalten[] = {"Index", "Signal", sSprachText("Kanal", "Channel", "Canal"),
                                   sSprachText("Wert", "Value", "Valeur"), sSprachText("Einheit", "Unit", "Unité")};
    for (int c = 0; c < SP_ANZAHL; ++c) uiTableSetColumnLabel(p, P_IND_DAT_LISTE, c + 1, spalten[c]);
}

void vZeileFuellen(int p, int zeile, const sIndivDatenEintrag& a) {
    char nr[8];
    std::snprintf(nr, sizeof nr, "%2d", a.row);
    uiTableSetCellText(p, P_IND_DAT_LISTE, zeile, SP_INDEX, nr);
    uiTableSetCellText(p, P_IND_DAT_LISTE, zeile, SP_SIGNAL, a.signalText);
    uiTableSetCellText(p, P_IND_DAT_LISTE, zeile, SP_KANAL, a.channelText);
    uiTableSetCellText(p, P_IND_DAT_LISTE, zeile, SP_WERT, sWertText(a));
    uiTableSetCellText(p, P_IND_DAT_LISTE, zeile, SP_EINHEIT, a.unitText);
    const int grau = 0x808080, schwarz = 0x000000, weiss = 0xFFFFFF;
    for (int c = 1; c <= SP_ANZAHL; ++c) {
        // A dimmed signal greys its whole row. Without a running communication only the value cell
        // is greyed as well, because it then shows a stored value.
        const bool dimm = a.dimmed != 0 || (c == SP_WERT && cGetKomFlag() != 1);
        uiTableSetCellColors(p, P_IND_DAT_LISTE, zeile, c, dimm ? grau : schwarz, weiss);
        uiTableSetCellEditable(p, P_IND_DAT_LISTE, zeile, c, false);
    }
}

void vAddTasteSetzen() {
    if (g_panel > 0)
        uiSetDimmed(g_panel, P_IND_DAT_TASTE_ADD, static_cast<int>(indivDatenListe().size()) >= kMaxIndivDaten);
}

// Rebuilds the window's content from the list, captions included, so a changed language also takes
// effect here. The rows are deleted and inserted again; a caller that wants a certain row selected
// afterwards calls vZeileWaehlen, as vVerschieben does.
void vTabelleNeu() {
    if (g_panel <= 0) return;
    const int p = g_panel;
    vTexteSetzen(p);
    const int alt = uiTableRowCount(p, P_IND_DAT_LISTE);
    if (alt > 0) uiTableDeleteRows(p, P_IND_DAT_LISTE, 1, alt);
    const auto eintraege = vIndividuelleDatenEintraege();
    if (!eintraege.empty()) uiTableInsertRows(p, P_IND_DAT_LISTE, -1, static_cast<int>(eintraege.size()));
    for (const auto& a : eintraege) vZeileFuellen(p, a.row, a);
    vAddTasteSetzen();
}

int iGewaehlteZeile() {
    if (g_panel <= 0) return 0;
    int top = 0, left = 0, h = 0, w = 0;
    uiTableGetSelection(g_panel, P_IND_DAT_LISTE, &top, &left, &h, &w);
    const int n = static_cast<int>(indivDatenListe().size());
    // A selection outside the list, or none at all, counts as 0. Callers therefore test for a row
    // below 1 before they subtract 1 to get the list position.
    return top >= 1 && top <= n ? top : 0;
}

void vZeileWaehlen(int zeile) {
    if (g_panel <= 0) return;
    const int n = static_cast<int>(indivDatenListe().size());
    // Any row outside the list clears the selection and dims the buttons that need a row;
    // vInitIndividuelleDaten passes 0 on purpose after a deletion.
    if (zeile < 1 || zeile > n) {
        uiTableSetSelection(g_panel, P_IND_DAT_LISTE, 0, 0, 0, 0);
        for (int c : {P_IND_DAT_TASTE_DEL, P_IND_DAT_TASTE_AUF, P_IND_DAT_TASTE_AB}) uiSetDimmed(g_panel, c, true);
        return;
    }
    uiTableSetSelection(g_panel, P_IND_DAT_LISTE, zeile, 1, 1, SP_ANZAHL);
    uiSetActiveControl(g_panel, P_IND_DAT_LISTE);
    uiSetDimmed(g_panel, P_IND_DAT_TASTE_DEL, false);
    // Up is dimmed on the first row and Down on the last, so with a single entry both are dimmed.
    uiSetDimmed(g_panel, P_IND_DAT_TASTE_AUF, zeile == 1);
    uiSetDimmed(g_panel, P_IND_DAT_TASTE_AB, zeile == n);
}

void vOeffnen() {
    // Opening while the window is already open replaces the old panel instead of leaving a second
    // one behind.
    if (g_panel > 0) uiDiscardPanel(g_panel);
    g_panel = iLoadAnalysePanel(0, P_IND_DAT);
    if (g_panel <= 0) {
        // A failed load may leave a negative number; 0 is the value that stands for a closed
        // window everywhere else.
        g_panel = 0;
        return;
    }
    const int p = g_panel;
    uiTableInsertColumns(p, P_IND_DAT_LISTE, -1, SP_ANZAHL, UI_CELL_TEXT);
    const int breiten[] = {44, 220, 110, 90, 70};
    for (int c = 0; c < SP_ANZAHL; ++c) uiTableSetColumnWidth(p, P_IND_DAT_LISTE, c + 1, breiten[c]);
    uiTableSetRowLabelsVisible(p, P_IND_DAT_LISTE, false);
    const std::string bilder = uiGetProgramFolder() + "/pictures/";
    uiSetPictureFile(p, P_IND_DAT_TASTE_AUF, bilder + "arrow_up.svg");
    uiSetPictureFile(p, P_IND_DAT_TASTE_AB, bilder + "arrow_down.svg");
    // Registers the callback by running through the control numbers up to Help, with gaps skipped.
    // A control numbered above Help would get no callback from this loop.
    for (int c = 1; c <= P_IND_DAT_TASTE_HELP; ++c)
        if (uiControlExists(p, c)) uiSetCallback(p, c, iKeyPressIndividuelleDaten_cb);
    uiSetPanelCallback(p, iKeyPressIndividuelleDaten_cb);
    // Escape closes the window as its Close button does.
    uiSetShortcutKey(p, P_IND_DAT_TASTE_ENDE, UI_KEY_ESCAPE);
    for (int c : {P_IND_DAT_TASTE_DEL, P_IND_DAT_TASTE_AUF, P_IND_DAT_TASTE_AB}) uiSetDimmed(p, c, true);
    uiDisplayPanel(p);
    vSetIndividuelleDatenFlag(1);
}

// Only the panel goes. The list keeps its entries, so the next opening shows them again.
void vSchliessen() {
    if (g_panel > 0) uiDiscardPanel(g_panel);
    g_panel = 0;
    vSetIndividuelleDatenFlag(0);
}

// What a group's reply brought the last time, by group, channel and first
// position: a group read pays only where its reply is shorter than the single
// reads it saves.
std::map<std::tuple<int, int, int>, int> g_gruppenAntwort;
constexpr int kEinzelBytes = 20;  // a single read's request and reply
constexpr int kGruppeBytes = 15;  // a group read's request and reply without its items

// Reads the listed values from the module in as few bytes on the line as the
// protocol allows: values of one group and instance come with one group read
// when the module offers it and its reply is shorter than the single reads,
// the others one by one.
int iWerteLesen(const std::vector<sIndivDatenEintrag>& eintraege) {
    struct Buendel {
        int group, channel, from;
        std::vector<QvlV2GruppenZiel> ziele;
        // Points into the caller's entries, which must stay unchanged while the bundles are in
        // use.
        const sIndivDatenEintrag* einzeln;
    };
    std::vector<Buendel> buendel;
    const bool gruppenLesen = cGetQVLv2GrpLesenFlag() == 1;
    for (const auto& a : eintraege) {
        // Live values start at position 200 and are read separately from the positions below.
        // Position 205 therefore belongs to the read from 200 and position 12 to the read from 0.
        const int from = a.position >= kQvlV2LiveAb ? kQvlV2LiveAb : 0;
        auto it = std::find_if(buendel.begin(), buendel.end(), [&](const Buendel& b) {
            // If the module has no group read, a bundle also takes only one parameter. It then
            // holds a single target and ends in the single reads below.
            return b.group == a.group && b.channel == a.channel && b.from == from &&
                   (gruppenLesen || b.einzeln->parameter == a.parameter);
        });
        if (it == buendel.end()) {
            buendel.push_back({a.group, a.channel, from, {}, &a});
            // push_back may move the vector's storage, so the iterator found before cannot be used
            // any more and is taken anew.
            it = buendel.end() - 1;
        }
        // Rows that show different bits of one parameter on the same channel need the value only
        // once, so a target already in the bundle is not added again.
        if (std::none_of(it->ziele.begin(), it->ziele.end(), [&](const QvlV2GruppenZiel& z) {
                return z.position == a.position && z.parameter == a.parameter;
            }))
            it->ziele.push_back({a.position, a.parameter});
    }
    for (const auto& b : buendel) {
        const auto schluessel = std::make_tuple(b.group, b.channel, b.from);
        const auto bekannt = g_gruppenAntwort.find(schluessel);
        const int einzeln = kEinzelBytes * static_cast<int>(b.ziele.size());
        // An unmeasured group is read as a group once to learn its reply length. Later the sizes
        // decide: three targets cost 60 bytes singly, so a reply of 40 bytes (55 in all) keeps the
        // group read, while one of 50 (65 in all) changes to single reads. With four targets, at
        // 80 bytes, the group read would win again.
        const bool gruppe = b.ziele.size() > 1 && (bekannt == g_gruppenAntwort.end() ||
                                                   kGruppeBytes + bekannt->second < einzeln);
        if (gruppe) {
            int bytes = 0;
            const int r = iQVLV2GruppenWerteLesen(b.group, b.channel, b.from, b.ziele, &bytes);
            if (r != 0) return r;
            // Noted only after a successful read, so a failed one does not spoil the later
            // comparison.
            g_gruppenAntwort[schluessel] = bytes;
            continue;
        }
        for (const auto& z : b.ziele) {
            const int r = iQVLV2Kommunikation(0, kQvlV2Adresse, z.parameter, b.channel, z.position, b.group, nullptr);
            // QVLV2_FAKTOR_BEKANNT is not zero but does not count as a failure here, so the
            // reading goes on.
            if (r != 0 && r != QVLV2_FAKTOR_BEKANNT) return r;
        }
    }
    return 0;
}

void vAuffrischen() {
    // A refresh is never started while the last one runs (a message box of
    // its error handling lets the status tick come round again).
    static bool laeuft = false;
    if (laeuft) return;
    laeuft = true;
    const auto eintraege = vIndividuelleDatenEintraege();
    // Only the second generation reads single values; the first shows the
    // stored ones, as off-line.
    if (cGetKomFlag() == 1 && cGetQVLV2Flag() == 1 && iWerteLesen(eintraege) != 0) {
        vKomAbbruch();
        laeuft = false;
        return;
    }
    laeuft = false;
    // Tested after the communication and not before it, because the window may have been closed
    // while the values were being read. The values are read from the module even if no window is
    // open.
    if (g_panel <= 0) return;
    for (const auto& a : eintraege)
        if (a.row <= uiTableRowCount(g_panel, P_IND_DAT_LISTE)) {
            uiTableSetCellText(g_panel, P_IND_DAT_LISTE, a.row, SP_WERT, sWertText(a));
        }
}

void vVerschieben(int richtung) {
    const int r = iGewaehlteZeile();
    const int n = static_cast<int>(indivDatenListe().size());
    // A move beyond either end of the list is ignored even if the button was not dimmed.
    if (r < 1 || (richtung < 0 && r == 1) || (richtung > 0 && r == n)) return;
    // Rows count from 1 and list positions from 0. Moving row 3 up swaps positions 2 and 1 and
    // then selects row 2, so the selection follows the entry.
    vTauscheIndividuelleDaten(r - 1, r - 1 + richtung);
    vTabelleNeu();
    vZeileWaehlen(r + richtung);
}

void vExport() {
    std::string pfad;
    if (uiSelectFile(sSprachText(" Speichern", " Save", " Enregistrer"), "", "*.dat", true, &pfad) != 1) return;
    // A name typed without an extension gets the export's, as in every dialog that saves.
    pfad = sMitEndung(pfad, ".dat");
    // The writing itself belongs to a service registered elsewhere; without one nothing is
    // written.
    if (sAnalyseDienste().indivSpeichern) sAnalyseDienste().indivSpeichern(pfad);
}

void vImport() {
    std::string pfad;
    if (uiSelectFile(sSprachText(" Öffnen", " Open", " Charger"), "", "*.dat", false, &pfad) != 1) return;
    std::string inhalt;
    bool gut = false;
    // Only a regular file is looked at: a FIFO or a device is refused at once.
    if (qvlReadRegularFile(pfad, kMaxDateiBytes, inhalt) == QVL_FILE_OK) {
        // The first line must equal the expected header exactly, apart from a carriage return at
        // its end. If the file has no line break, its whole content is compared.
        std::string kopf = inhalt.substr(0, inhalt.find('\n'));
        if (!kopf.empty() && kopf.back() == '\r') kopf.pop_back();
        gut = kopf.size() <= 99 && kopf == kIndivDateiKopf;
    }
    // A file that cannot be opened is refused like one with a wrong header.
    if (!gut) {
        iShowMeldung(MELDUNG_OK_ONLY, MELDUNG_FEHLER, 0, "",
                     sSprachText("Dies ist keine gültige Datei mit individuellen Daten!",
                                 "This is not a valid file with individual data!",
                                 "Ce n'est pas un fichier valide avec des données individuelles!"),
                     -1);
        return;
    }
    // The old list is emptied without a question, but only once the header has been accepted, so a
    // refused file leaves the entries as they were.
    vInitIndividuelleDaten(7);
    if (sAnalyseDienste().indivLaden) sAnalyseDienste().indivLaden(pfad);
    vInitIndividuelleDaten(2);
}

// An entry is identified by its parameter number and its kanal value; index is not compared.
// iPlatzVon uses the same rule, so the two agree on what counts as present.
bool bEintragDa(int nr, int subIndex) {
    for (const auto& e : indivDatenListe())
        if (e.nr == nr && e.kanal == subIndex) return true;
    return false;
}

int iPlatzVon(int nr, int subIndex) {
    const auto& l = indivDatenListe();
    for (std::size_t i = 0; i < l.size(); ++i)
        if (l[i].nr == nr && l[i].kanal == subIndex) return static_cast<int>(i);
    return -1;
}

}  // namespace

std::vector<sIndivDatenEintrag> vIndividuelleDatenEintraege() {
    std::vector<sIndivDatenEintrag> v;
    const auto& l = indivDatenListe();
    for (std::size_t i = 0; i < l.size(); ++i) v.push_back(eintragAbleiten(l[i], static_cast<int>(i)));
    return v;
}

std::vector<int> vSignalListeIndividuelleDaten() {
    std::vector<int> v;
    const std::string ziffer = vGetOKByte();
    for (int nr : MasterParamList()) {
        if (nr <= 0) continue;
        std::string tags;
        vGetParamVersion(tags, nr);
        // A signal is offered only if its tags contain both the text from vGetOKByte and the
        // letter v.
        if (tags.find(ziffer) == std::string::npos || tags.find('v') == std::string::npos) continue;
        // The bit fields carry no catalogue name: the list names them itself.
        std::string name;
        const bool bitFeld = nr == kDigEin || nr == kDigAus || nr == kIntSig;
        // A parameter without a name could not be shown in the selection list, so it is left out,
        // except for the three bit fields.
        if (!bitFeld && (cGetParamName(name, nr, 0, 0) != 1 || name.empty())) continue;
        // A number that occurs more than once in the master list is kept once, at its first place.
        if (std::find(v.begin(), v.end(), nr) == v.end()) v.push_back(nr);
    }
    return v;
}

std::vector<int> vZusatzListeIndividuelleDaten(int kind) {
    // Every kind other than 2, 3 and 4 yields the channels. The upper limit is included, so 8
    // active inputs give 0 to 8, where 0 stands for all of them, while for channels 0 is a channel
    // itself.
    const int bis = kind == 4 ? kIntSigBits : kind == 3 ? ucGetDigAusAktiv(-1) : kind == 2 ? cGetDigEinAktiv(-1)
                                                                                       : cGetAnzFreiKanaele();
    std::vector<int> v;
    for (int k = 0; k <= bis; ++k) v.push_back(k);
    return v;
}

// Drops the entries that no longer fit the module, either because the signal is not offered any
// more or because its channel or bit number is out of range.
void vCheckIndividuelleDaten() {
    const std::vector<int> signale = vSignalListeIndividuelleDaten();
    const auto& l = indivDatenListe();
    // Runs from the end to the front, so a removal does not shift the entries still to be checked.
    for (int i = static_cast<int>(l.size()) - 1; i >= 0; --i) {
        const IndivDatenEintrag e = l[static_cast<std::size_t>(i)];
        bool gut = std::find(signale.begin(), signale.end(), e.nr) != signale.end();
        const int art = iGetParamArray(e.nr);
        if (gut) {
            // Which field is checked depends on the kind of parameter: channel parameters by
            // index, bit fields by their bit number in kanal, and all others must have index 0.
            if (art == 1 || art == 4) gut = e.index >= 0 && e.index <= cGetAnzFreiKanaele();
            else if (e.nr == kIntSig) gut = e.kanal >= 0 && e.kanal <= kIntSigBits;
            else if (e.nr == kDigAus) gut = e.kanal >= 0 && e.kanal <= ucGetDigAusAktiv(-1);
            else if (e.nr == kDigEin) gut = e.kanal >= 0 && e.kanal <= cGetDigEinAktiv(-1);
            else gut = e.index == 0;
        }
        if (!gut) vEntferneIndividuellenEintrag(i);
    }
    vTabelleNeu();
}

// Parameter 0 means that the user is asked, and the index passed in is then replaced by the
// choice. With flag 0 a new entry goes into the list without redrawing or opening the window.
void vAddItemToIndividuelleDaten(int parameter, int index, int flag) {
    if (parameter == 0) {
        parameter = iSelectSignalForIndividuelleDaten(g_panel, &index);
        if (g_panel <= 0 && parameter > 0) vInitIndividuelleDaten(1);
    }
    if (parameter <= 0) return;
    // A signal already in the list is not added twice; its row is selected instead. This opens the
    // window even when flag is 0.
    if (bEintragDa(parameter, index)) {
        if (g_panel <= 0) vInitIndividuelleDaten(1);
        vZeileWaehlen(iPlatzVon(parameter, index) + 1);
        return;
    }
    // The choice of all channels is split into one entry per channel, and channels already listed
    // are skipped. With channels 0 to 3 and an entry for channel 1, only 0, 2 and 3 are added.
    if (index == kAlleKanaele) {
        for (int c = 0; c <= cGetAnzFreiKanaele(); ++c)
            if (!bEintragDa(parameter, c)) vSetParamNrIndividuelleDaten(1, &parameter, &c);
    } else {
        vSetParamNrIndividuelleDaten(1, &parameter, &index);
    }
    vAddTasteSetzen();
    if (flag == 0) return;
    if (g_panel > 0) vTabelleNeu();
    else vInitIndividuelleDaten(1);
    vZeileWaehlen(static_cast<int>(indivDatenListe().size()));
}

// The buttons and other callers reach the window's actions through this number. Mode 6 only asks
// and then calls mode 7, which empties the list without a question and is also used directly by
// the import. Unknown modes do nothing.
void vInitIndividuelleDaten(int mode) {
    switch (mode) {
    case 1:
        // The module may be another one now: its groups are measured anew.
        g_gruppenAntwort.clear();
        vOeffnen();
        vTabelleNeu();
        break;
    case 2:
    case 4: vTabelleNeu(); break;
    case 3: vSchliessen(); break;
    case 5: vAuffrischen(); break;
    case 6:
        if (iShowMeldung(MELDUNG_JA_NEIN, MELDUNG_FRAGE, 0, "",
                         sSprachText("Wollen sie wirklich alle Einträge entfernen?",
                                     "Do you really want to remove all entries?",
                                     "Voulez-vous vraiment effacer toutes les entrées?"),
                         -1) == MELDUNG_ERGEBNIS_JA)
            vInitIndividuelleDaten(7);
        break;
    case 7:
        vLeereIndividuelleDaten();
        vTabelleNeu();
        break;
    case 8: {
        const int r = iGewaehlteZeile();
        if (r < 1) break;
        vEntferneIndividuellenEintrag(r - 1);
        vTabelleNeu();
        // The selection is cleared so that another click on Delete cannot remove the entry that
        // moved up into the same row.
        vZeileWaehlen(0);
        break;
    }
    case 9: vVerschieben(-1); break;
    case 10: vVerschieben(1); break;
    default: break;
    }
}

// Runs the selection window with its own event loop and returns only when it is left. The result
// is the parameter number, or 0 if the user cancels or the program closes. index receives a
// channel or bit number only if the supplementary list was usable at OK; otherwise it is -1.
int iSelectSignalForIndividuelleDaten(int parent, int* index) {
    if (index) *index = -1;
    const int p = iLoadAnalysePanel(parent > 0 ? parent : 0, P_SIG_AUSW);
    if (p <= 0) return 0;
    g_picker = p;
    uiSetPanelTitle(p, sSprachText(" Signalauswahl Individuelle Daten", " Signal selection for individual values",
                                   "  Sélection de signal pour valeures individuelles"));
    uiSetCaption(p, P_SIG_AUSW_PAR_IDX, sSprachText("Zusatzauswahl", "Supplementary", "Supplémentaire"));
    uiSetCaption(p, P_SIG_AUSW_ABBR_TASTE, sSprachText("__Abbrechen", "__Cancel", "__Annuler"));
    uiSetCaption(p, P_SIG_AUSW_TASTE_HELP, sSprachText("__Hilfe", "__Help", "A__ide"));
    uiSetCallback(p, P_SIG_AUSW_TASTE_HELP, [](const UiEvent& ev) {
        if (ev.kind == UI_EVENT_COMMIT) iShowHelp(ev.panel, ev.control, 1, &kHilfe, 0, 0);
        return 1;
    });
    for (int nr : vSignalListeIndividuelleDaten()) {
        std::string name;
        if (nr == kDigEin) name = sSprachText("Digitaleingänge", "Digital inputs", "Entrées digitales");
        else if (nr == kDigAus) name = sSprachText("Digitalausgänge", "Digital oututs", "Sorties digitales");
        else if (nr == kIntSig) name = sSprachText("Interne Signale", "Internal signals", "Signaux internes");
        else cGetParamName(name, nr, 0, 0);
        uiAddItem(p, P_SIG_AUSW_PAR_NR, " " + name, nr);
    }
    uiSetIndex(p, P_SIG_AUSW_PAR_NR, 0);
    uiSetDimmed(p, P_SIG_AUSW_PAR_IDX, true);
    uiInstallPopup(p);
    int ergebnis = 0;
    for (;;) {
        UiEvent ev;
        if (uiGetCloseFlag() || uiWaitEvent(&ev) == 0) break;
        // Changes in the supplementary list need no reaction, since its value is fetched only when
        // OK is pressed.
        if (ev.panel != p || ev.control == P_SIG_AUSW_PAR_IDX) continue;
        if (ev.control == P_SIG_AUSW_ABBR_TASTE && ev.kind == UI_EVENT_COMMIT) break;
        if (ev.control == P_SIG_AUSW_OK_TASTE && ev.kind == UI_EVENT_COMMIT) {
            uiGetInt(p, P_SIG_AUSW_PAR_NR, &ergebnis);
            // A dimmed supplementary list means that the signal has no channel or bit to choose,
            // so index keeps the -1 set at the start.
            if (index && !uiGetDimmed(p, P_SIG_AUSW_PAR_IDX)) uiGetInt(p, P_SIG_AUSW_PAR_IDX, index);
            break;
        }
        // Every event of the signal list gets past this point, whatever its kind, and rebuilds the
        // supplementary list for the signal now chosen.
        if (ev.control != P_SIG_AUSW_PAR_NR) continue;
        int nr = 0;
        uiGetInt(p, P_SIG_AUSW_PAR_NR, &nr);
        const int art = iGetParamArray(nr);
        const int kind = nr == kIntSig ? 4 : nr == kDigAus ? 3 : nr == kDigEin ? 2 : (art == 1 || art == 4) ? 1 : 0;
        uiClearItems(p, P_SIG_AUSW_PAR_IDX);
        if (kind == 0) {
            uiSetDimmed(p, P_SIG_AUSW_PAR_IDX, true);
            continue;
        }
        uiSetDimmed(p, P_SIG_AUSW_PAR_IDX, false);
        // "All" needs a different value for each kind. Channels count from 0, so it has to be -2
        // there; bits count from 1, so 0 is free to stand for the whole field.
        uiAddItem(p, P_SIG_AUSW_PAR_IDX, std::string(" ").append(sAlle()), kind == 1 ? kAlleKanaele : 0);
        for (int k : vZusatzListeIndividuelleDaten(kind == 1 ? 0 : kind)) {
            if (kind == 1) uiAddItem(p, P_SIG_AUSW_PAR_IDX, std::string(" ").append(sKanalText(k)), k);
            else if (k > 0) uiAddItem(p, P_SIG_AUSW_PAR_IDX, std::string(" ").append(sBitKurz(nr)) + std::to_string(k), k);
        }
        uiSetIndex(p, P_SIG_AUSW_PAR_IDX, 0);
    }
    g_picker = 0;
    uiRemovePopup(p);
    uiDiscardPanel(p);
    if (ergebnis <= 0 && index) *index = -1;
    return ergebnis;
}

int iGetPandelHandleFromIndivDaten() { return g_panel; }
int iGetSignalAuswahlPanel() { return g_picker; }

int iKeyPressIndividuelleDaten_cb(const UiEvent& ev) {
    // Events for a panel that is no longer the open window are left unhandled.
    if (ev.panel != g_panel || g_panel <= 0) return 0;
    if (ev.control == 0 && ev.kind == UI_EVENT_CLOSE) {
        vInitIndividuelleDaten(3);
        return 1;
    }
    // The row is the one under the pointer where the button is let go (the
    // table's current cell may still be the one before the click).
    if (ev.control == P_IND_DAT_LISTE && ev.kind == UI_EVENT_LEFT_RELEASE) {
        // The row starts at 0, and a result outside the list makes vZeileWaehlen clear the
        // selection, so a click beside the entries deselects.
        int r = 0, c = 0;
        uiTableGetCellFromPoint(g_panel, P_IND_DAT_LISTE, ev.data1, ev.data2, &r, &c);
        vZeileWaehlen(r);
        return 1;
    }
    if (ev.kind != UI_EVENT_COMMIT) return 0;
    switch (ev.control) {
    case P_IND_DAT_TASTE_ENDE: vInitIndividuelleDaten(3); break;
    // Parameter 0 makes the call open the selection window first, and the 1 has the table redrawn
    // afterwards.
    case P_IND_DAT_TASTE_ADD: vAddItemToIndividuelleDaten(0, 0, 1); break;
    case P_IND_DAT_TASTE_AUF: vInitIndividuelleDaten(9); break;
    case P_IND_DAT_TASTE_AB: vInitIndividuelleDaten(10); break;
    case P_IND_DAT_TASTE_DEL: vInitIndividuelleDaten(8); break;
    case P_IND_DAT_TASTE_DEL_ALL: vInitIndividuelleDaten(6); break;
    case P_IND_DAT_TASTE_SAVE: vExport(); break;
    case P_IND_DAT_TASTE_OPEN: vImport(); break;
    case P_IND_DAT_TASTE_HELP: iShowHelp(ev.panel, ev.control, 1, &kHilfe, 0, 0); break;
    default: return 0;
    }
    return 1;
}
