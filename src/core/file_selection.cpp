#include "core/file_selection.h"

#include <cstdio>
#include <filesystem>

#include "core/device_state.h"
#include "ui/message_box.h"
#include "ui/ui.h"

namespace {

constexpr int kMeldungOk = 0;
constexpr int kMeldungJaNein = 2;
constexpr int kMeldungFrage = 1;
constexpr int kMeldungWarnung = 4;
constexpr int kAntwortJa = 2;

struct Art {
    const char* filter;
    const char* endung;   // nullptr: any extension
};
constexpr Art kArten[] = {
    {"*.par", ".par"}, {"*.txt", ".txt"}, {"*.mhx", ".mhx"}, {"*.err", ".err"}, {"*.eds; *.dcf", nullptr}, {"*.dat", nullptr},
};

constexpr SprachText kErgaenzen = {{"Soll die existierende Datei ergänzt werden?",
                                    "Would you like to add to the existing file?",
                                    "Voulez-vous ajouter au fichier qui existe?"}};
constexpr SprachText kUeberschreiben = {{"Soll die existierende Datei überschrieben werden?",
                                         "Would you like to overwrite the existing file?",
                                         "Voulez-vous remplacer le fichier qui existe?"}};
constexpr SprachText kUngueltig = {{"Pfad oder Dateiname ungültig", "Path or file name invalid",
                                    "Sentier ou fichier pas valable"}};
constexpr SprachText kSchreibgeschuetzt = {{"Die Datei ist wahrscheinlich schreibgeschützt!",
                                            "File is likely iWrite protected!",
                                            "Le fichier est apparamment procédé!"}};

std::string zuLang(int maxLength) {
    const std::string n = std::to_string(maxLength);
    switch (iGetSprache()) {
        case 0: return "Dateiname zu lang! (max. " + n + " Zeichen)";
        case 2: return "Nom du fichier trop long! (max. " + n + " caractères)";
        default: return "Filename too long! (max. " + n + " characters)";
    }
}

void warne(const std::string& text) { iShowMeldung(kMeldungOk, kMeldungWarnung, 1, "", text, -1); }

size_t zeichen(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

bool hatEndung(const std::string& pfad, const char* endung) {
    if (!endung) return true;
    const std::string e = std::filesystem::path(pfad).extension().string();
    if (e.size() != std::char_traits<char>::length(endung)) return false;
    for (size_t i = 0; i < e.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(e[i])) != endung[i]) return false;
    return true;
}

}  // namespace

// "set1" has none; "set1.par", "set1." and ".par" (a name of its own, as the
// dialog shows it) count as having one.
std::string sMitEndung(const std::string& path, const std::string& extension) {
    const auto schnitt = path.find_last_of('/');
    const std::string name = schnitt == std::string::npos ? path : path.substr(schnitt + 1);
    if (extension.empty() || name.empty() || name.find('.') != std::string::npos) return path;
    return path + extension;
}

signed char cDateiAuswahl(std::string* path, const std::string& title, int kind, int saveMode, int maxLength) {
    if (!path) return 0;
    if (kind < DATEI_PAR || kind > DATEI_DAT) kind = DATEI_PAR;
    const Art& art = kArten[kind];
    const SprachText& frage = kind == DATEI_ERR ? kErgaenzen : kUeberschreiben;
    std::string ordner;
    for (;;) {
        std::string gewaehlt;
        if (uiSelectFile(title, ordner, art.filter, saveMode != 0, &gewaehlt) != 1 || gewaehlt.empty()) return 0;
        const auto letzter = gewaehlt.find_last_of('/');
        // A path needs a folder and a name: "/name" and "name/" are refused.
        if (letzter == std::string::npos || letzter == 0 || letzter + 1 == gewaehlt.size()) {
            warne(pcSprachText(kUngueltig));
            continue;
        }
        ordner = gewaehlt.substr(0, letzter);
        // A name typed without an extension gets the kind's, as in every
        // save dialog; a name with another extension is still refused.
        if (saveMode != 0 && art.endung) gewaehlt = sMitEndung(gewaehlt, art.endung);
        if (static_cast<int>(zeichen(gewaehlt.substr(letzter))) > maxLength - 1) {
            warne(zuLang(maxLength));
            continue;
        }
        if (!hatEndung(gewaehlt, art.endung)) {
            warne(pcSprachText(kUngueltig));
            continue;
        }
        std::error_code ec;
        const bool gibt = std::filesystem::exists(gewaehlt, ec);
        // A folder, a FIFO or a device is no file to read or write: the test
        // of the file below would wait in a FIFO for a reader.
        if (gibt && !std::filesystem::is_regular_file(gewaehlt, ec)) {
            warne(pcSprachText(kUngueltig));
            continue;
        }
        if (!gibt) {
            if (saveMode == 0) continue;
            *path = gewaehlt;
            return 1;
        }
        if (saveMode == 0) {
            *path = gewaehlt;
            return 1;
        }
        if (iShowMeldung(kMeldungJaNein, kMeldungFrage, 0, "", pcSprachText(frage), -1) != kAntwortJa) continue;
        // Opened for appending, so nothing of the file is lost by the test.
        FILE* f = std::fopen(gewaehlt.c_str(), "a");
        if (!f) {
            warne(pcSprachText(kSchreibgeschuetzt));
            continue;
        }
        std::fclose(f);
        *path = gewaehlt;
        return 1;
    }
}
