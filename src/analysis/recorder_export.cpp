/*
 * Writes a recording to a text file the user chooses. vGraphExport runs the steps in turn: number
 * format dialog, file dialog, building the whole text in memory with sAufzExportText, atomic
 * write. The format and the folder last written to are kept in static variables until the program
 * ends and serve as defaults for the next export. cDateiAuswahl_1 serves opening as well as
 * saving: overwriteCheck decides which, and it asks again until a usable path is chosen or the
 * user cancels.
 */
#include "analysis/recorder_export.h"

#include <algorithm>
#include <filesystem>

#include "core/atomic_file.h"
#include "core/device_state.h"
#include "core/file_selection.h"
#include "core/format.h"
#include "core/version.h"
#include "ui/language.h"
#include "ui/message_box.h"
#include "ui/text1252.h"
#include "ui/ui.h"

namespace {

constexpr const char* kZeilenEnde = "\r\n";
constexpr int kMaxDateiname = 255;

int& exportFormat() {
    static int f = 0;
    return f;
}

// The folder of the last file an export wrote, for the run of the program.
std::string& letzterOrdner() {
    static std::string o;
    return o;
}

std::string zahl(double v, int stellen, int format) {
    std::string s = sFormatFixed(v, stellen);
    if (format == 1) {
        const auto p = s.find('.');
        if (p != std::string::npos) s[p] = ',';
    }
    return s;
}

// "dd.mm.yyyy" as "dd-mm-yyyy"; "--" while there is no date.
std::string datumText(const std::string& datum) {
    if (datum.size() < 10) return "--";
    return datum.substr(0, 2) + "-" + datum.substr(3, 2) + "-" + datum.substr(6, 4);
}

// Translated texts are put into the file's character set here; the device type in the header
// already comes as bytes and is appended as it stands.
std::string in1252(const SprachText& t) { return sTo1252(sSprachText(t)); }

}  // namespace

int iAufzExportFormat() { return exportFormat(); }
void vSetAufzExportFormat(int format) { exportFormat() = format == 1 ? 1 : 0; }

std::string vMakeDate1(const std::string& date) {
    if (date.size() < 10) return date;
    return date.substr(3, 2) + "-" + date.substr(0, 2) + "-" + date.substr(6, 4);
}

std::string sAufzExportText(const AufzExportKopf& kopf, const std::array<double, kAufzKanaele>& offsets, int n,
                            int format) {
    const auto& s = rSigAufz();
    if (format != 1) format = 0;
    n = std::clamp(n, 0, kAufzKanaele);
    std::string t;
    t += in1252({{"Software", "Software", "Logiciel"}}) + ": ORVA";
    // Each line break is written ahead of its line, which is why the last line ends without one.
    t += kZeilenEnde + std::string("Version: ") + pcGetProgramVersion();
    t += kZeilenEnde + in1252({{"Gerätetyp", "Device type", "Type d'appareil"}}) + ": " + kopf.geraeteTyp;
    t += kZeilenEnde +
         in1252({{"Datum Aufzeichnung [TT-MM-JJ]", "Recording date [dd-mm-yy]", "Date d'enregistrement [jj-mm-aa]"}}) +
         ": " + datumText(s.acStartDatum);
    t += kZeilenEnde + in1252({{"Startzeit [hh:mm:ss]", "Starting time [hh:mm:ss]", "Heure de démarrage [hh:mm:ss]"}}) +
         ": " + s.acStartZeit;
    t += kZeilenEnde + in1252({{"Zeit [s]", "Time [s]", "Temps [s]"}});
    // The factor of each trace: 3 * the scale of its channel.
    std::array<double, kAufzKanaele> faktor{};
    int j = 0;
    // k runs over channels, j over traces: inactive channels take no column. With channels 0 and 2
    // active, channel 2 is trace 1, and its factor, offset and column title are all at index 1.
    for (int k = 0; k < iAufzAnzKanaele() && j < n; ++k) {
        if (s.aiKanalAktiv[static_cast<std::size_t>(k)] == 0) continue;
        faktor[static_cast<std::size_t>(j)] = 3.0 * dAufzSkalierungGezeichnet(k);
        t += '\t';
        // A missing title still leaves its tab, so the other titles stay above their own columns.
        if (static_cast<std::size_t>(j) < kopf.spalten.size()) t += sTo1252(kopf.spalten[static_cast<std::size_t>(j)]);
        ++j;
    }
    n = j;
    const double T = dAufzSampleZeit();
    // Bounded by the buffer's rows so that i is a valid row for dAufzWert.
    const int proben = static_cast<int>(std::min<unsigned>(s.uiPCSamples, kAufzPufferZeilen));
    for (int i = 0; i < proben; ++i) {
        t += kZeilenEnde + zahl(i * T, 3, format);
        for (int c = 0; c < n; ++c) {
            const auto u = static_cast<std::size_t>(c);
            // The offset is removed before scaling because it is in chart units, where 1 is the
            // chart's edge, three divisions off the middle. A reading of 0.5 with offset 0.1 and
            // scale 2 gives (0.5 - 0.1) * 3 * 2 = 2.400000.
            t += '\t' + zahl((dAufzWert(i, c) - offsets[u]) * faktor[u], 6, format);
        }
    }
    return t;
}

std::string sAufzExportOrdner() {
    std::error_code ec;
    // The folder may have gone since the last export; with the error_code a failed check counts as
    // no directory and throws nothing.
    if (!letzterOrdner().empty() && std::filesystem::is_directory(letzterOrdner(), ec)) return letzterOrdner();
    const std::string daten = uiGetAppDataFolder();
    return daten.empty() ? std::string(pcGetProgrammPfad()) : daten;
}

void vGraphExport(const AufzExportKopf& kopf, const std::array<double, kAufzKanaele>& offsets, int n) {
    std::string ordner = sAufzExportOrdner();
    std::string name = "*.*";
    std::string pfad;
    int format = iAufzExportFormat();
    const int sprache = uiGetLanguage();
    const std::vector<std::string> items = {
        sSprachText({{"Dezimalpunkt [13.564]", "Decimal point [13.564]", "Point décimal [13.564]"}}),
        sSprachText({{"Dezimalkomma [13,564]", "Decimal comma [13,564]", "Virgule décimale [13,564]"}})};
    // The items stand in the order of the format numbers, so 0 is the point and 1 the comma. A
    // negative result ends the export before anything is stored.
    if (iAuswahlExport(&format, 1, 0, sSprachText({{"Bitte wählen Sie...", "Please choose...", "Veuillez choisir..."}}),
                       sSprachText({{"Zahlenformat für Export", "Number format for export",
                                     "Format nombre pour exportation"}}),
                       "11", items, {0, 1}, 2, sprache) < 0)
        return;
    // Kept even if the file dialog is cancelled afterwards.
    vSetAufzExportFormat(format);
    const std::string titel = sSprachText({{"Aufzeichnungsdaten speichern unter...", "Save Recording Data as...",
                                            "Sauvegarder les données d'enregistrement sous..."}});
    if (cDateiAuswahl_1(ordner, name, pfad, "*.txt", "*.txt", titel, 1, 0) == 0) return;
    UiWaitCursorOn cursor;
    if (!bSchreibeDateiAtomar(pfad, sAufzExportText(kopf, offsets, n, format))) {
        iShowMeldung(0, 4, 1, "",
                     sSprachText({{"Die Datei ist wahrscheinlich schreibgeschützt!", "File is probably write protected!",
                                   "Le fichier est apparemment protégé!"}}),
                     -1);
        return;
    }
    // Reached only after a successful write, so a folder that refused the file does not become the
    // next default.
    letzterOrdner() = ordner;
}

int cDateiAuswahl_1(std::string& folder, std::string& fileName, std::string& path, const std::string& pattern,
                    const std::string& typeList, const std::string& title, int overwriteCheck, int restoreFolder) {
    const std::string ordnerVorher = folder;
    const std::string nameVorher = fileName;
    UiWaitCursorOff cursor;
    for (;;) {
        std::string gewaehlt;
        if (uiSelectFile(title, folder, typeList, overwriteCheck != 0, &gewaehlt) != 1 || gewaehlt.empty()) {
            // An earlier round may already have changed the outputs, so a cancel restores the name
            // and, on request, the folder. path keeps what that round stored; use it only when the
            // result is not 0.
            fileName = nameVorher;
            if (restoreFolder) folder = ordnerVorher;
            return 0;
        }
        // A name typed without an extension gets the pattern's ("*.txt"), as
        // in every dialog that saves.
        if (overwriteCheck && pattern.rfind("*.", 0) == 0 && pattern.find_first_of("*?;", 1) == std::string::npos)
            gewaehlt = sMitEndung(gewaehlt, pattern.substr(1));
        const auto schnitt = gewaehlt.rfind('/');
        // Needs a folder before the last '/' and a name after it: "C:/data/a.txt" splits into
        // "C:/data" and "a.txt", while "/a.txt" and "C:/data/" are refused.
        const bool gueltig = schnitt != std::string::npos && schnitt != 0 && schnitt + 1 < gewaehlt.size();
        const std::string name = gueltig ? gewaehlt.substr(schnitt + 1) : gewaehlt;
        if (name.size() > static_cast<std::size_t>(kMaxDateiname)) {
            iShowMeldung(0, 4, 1, "",
                         sSprachText({{"Dateiname zu lang\n(max. 255 Zeichen)", "Filename too long\n(max. 255 characters)",
                                       "Nom du fichier trop long\n(max. 255 caractères)"}}),
                         -1);
            continue;
        }
        if (!gueltig) {
            iShowMeldung(0, 4, 1, "",
                         sSprachText({{"Pfad oder Dateiname ungültig", "Path or Filename not valid",
                                       "Chemin ou fichier non valable"}}),
                         -1);
            continue;
        }
        folder = gewaehlt.substr(0, schnitt);
        fileName = name;
        path = gewaehlt;
        std::error_code ec;
        // If the check itself fails, exists gives false and the path is handled as a new file.
        const bool vorhanden = std::filesystem::exists(gewaehlt, ec);
        if (vorhanden) {
            if (!overwriteCheck) return 1;
            const int a = iShowMeldung(2, 1, 1, "",
                                       sSprachText({{"Soll die existierende Datei überschrieben werden?",
                                                     "Would you like to overwrite the existing file?",
                                                     "Voulez-vous remplacer le fichier existant?"}}),
                                       -1);
            // Any answer but 2 opens the selection again, now in the folder just chosen.
            if (a == 2) return 1;
            continue;
        }
        if (overwriteCheck) return 2;
        iShowMeldung(0, 4, 1, "", sSprachText({{"Datei nicht gefunden", "File not found", "Fichier non trouvé"}}), -1);
    }
}
