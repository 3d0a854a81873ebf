/*
 * Turns a failed second-generation exchange into text: a message for the error number, and a
 * report of the request and reply telegrams field by field. The split of a telegram into fields is
 * done in one place, and the report lays those fields out as lines, so a window that uses the same
 * split shows the same values as the saved report. Nothing is kept between calls; the only shared
 * data is a constant table of messages. Saving is a separate step that takes the finished text and
 * tells the user itself when it fails.
 */
#include "comm/qvlv2_error_detail.h"

#include <cstdio>
#include <fstream>

#include "catalogue/names.h"
#include "comm/connection.h"
#include "comm/transfers_internal.h"
#include "ui/message_box.h"

namespace {

// One row of the message table: the number and its text in German, English and French, in that
// order.
struct FehlerEintrag {
    int nr;
    SprachText text;
};

// Searched from the top by number, so the rows need no sorting (-99 stands between 255 and 301),
// but a number entered twice would only ever give its first text.
const FehlerEintrag kFehler[] = {
    {0, {"kein Fehler", "No error", "Pas d'erreur"}},
    {1, {"Ungültiger Handle", "Invalid Handle", "Handle non valide"}},
    {2, {"Lese Fehler", "Read error", "Erreur de lecture"}},
    {4, {"Schreib Fehler", "Write error", "Erreur d'écriture"}},
    {5, {"Reset Fehler", "Reset error", "Erreur reset"}},
    {6, {"Ungültiger Parameter", "Invalid parameter", "Paramètre invalide"}},
    {7, {"Ungültige Anforderungslänge", "Invalid request length", "Longueur de la requête non valide"}},
    {8, {"Geräte I/O fehlgeschlagen", "Device I/O failed", "Erreur I/O d'appareil"}},
    {9, {"Ungültige Baudrate", "Invalid Baudrate", "Baudrate invalide"}},
    {10, {"Funktion nicht unterstützt", "Function not supported", "Fonction pas supportée"}},
    {11, {"Globaler Datenfehler", "Global data error", "Erreur de données globales"}},
    {12, {"System Fehler Code", "System error code", "Code d'erreur système"}},
    {13, {"Zeitüberschreitung beim Lesen", "Read timed out", "Lire expiré"}},
    {14, {"Zeitüberschreitung beim Schreiben", "Write timed out", "Écrire expiré"}},
    {15, {"I/O Fehler", "I/O pending", "Erreur I/O"}},
    {255, {"Geräte nicht gefunden", "Device not found", "Appareil pas trouvé"}},
    {-99, {"Geräte nicht bereit", "Device not ready", "Appareil n'est pas prêt"}},
    {301, {"Parameter nicht gefunden", "Parameter not found", "Paramètre pas trouvé"}},
    {302, {"PNU nicht definiert", "PNU not defined", "PNU n'est pas défini"}},
    {303, {"Falscher Datentyp", "Wrong data type", "Type de données incorrect"}},
    {304, {"Falsche Checksumme beim Senden", "Wrong checksum when sending", "Mauvais checksum lorS de l'envoi"}},
    {305, {"Falsche Checksumme beim Lesen", "Wrong checksum when reading", "Mauvais checksum lors de la lecture"}},
    {306, {"Kein Parameterwert vorhanden", "No parameter value available", "Aucune valeur de paramètre disponible"}},
    {307, {"Wert passt nicht in das Telegramm", "Value does not fit the telegram", "La valeur ne tient pas dans le télégramme"}},
    {308, {"Wert nicht umrechenbar: sein Faktor ist unbekannt", "Value cannot be converted: its factor is not known",
           "Valeur non convertible: son facteur est inconnu"}},
    {1000, {"Parameter unbekannt", "Parameter unknown", "Paramètre inconnu"}},
    {1001, {"Kein Schreibzugriff auf den Parameter", "No write access to the parameter",
            "Pas d'accès en écriture au paramètre"}},
    {1002, {"Datenwert überschreitet Grenze", "Data exceeds limit", "La valeur des données dépasse la limite"}},
    {1003, {"Subindex existiert nicht", "Subindex does not exist", "Subindex n'existe pas"}},
    {1005, {"Datentyp passt nicht zum Parameter", "Data type does not match the parameter",
            "Type de données ne correspond pas aux paramètres"}},
    {1202, {"Kein Lesezugriff auf den Parameter", "No read access to the parameter",
            "Pas d'accès en lecture aux paramètres"}},
    {1203, {"Instanz-Nr. zu hoch", "Instance number too high", "Numéro d'instance trop haut"}},
};
// A row added or removed stops the build until this count is changed with it.
static_assert(sizeof(kFehler) / sizeof(kFehler[0]) == 32);  // the carried-over table and the two refusals

// The lines of one telegram.
std::string telegrammZeilen(const QvlV2Telegram& t) {
    const QvlV2TelegrammFelder f = sQVLV2TelegrammFelder(t);
    // The labels follow the order of felder 0 to 5. BCC, index 6, is left out here because it is
    // printed after the data, where it also stands in the telegram.
    static constexpr const char* kNamen[] = {" STX \t\t", " LEN \t\t", " ADR \t\t", " PNU \t\t", " PKE \t\t", " IND \t\t"};
    std::string s;
    for (std::size_t i = 0; i < 6; ++i) s += kNamen[i] + f.felder[i] + "\n";
    s += " DATA\t\t" + f.daten + "\n";
    // Ends without a line break; the caller adds its own.
    s += " BCC \t\t" + f.felder[6];
    return s;
}

}  // namespace

QvlV2TelegrammFelder sQVLV2TelegrammFelder(const QvlV2Telegram& t) {
    // The check byte sits behind the data, at the position the 11-bit length
    // gives, never beyond the bytes held.
    auto b = [&](int i) -> int {
        // An index outside the array gives 0, so a damaged length field can lead to a wrong figure
        // in the display but not to a read past the buffer.
        return i >= 0 && i < static_cast<int>(t.aucByte.size()) ? t.aucByte[static_cast<std::size_t>(i)] : 0;
    };
    // Both bytes go in because an 11-bit length does not fit in LEN alone.
    const int laenge = iTelegramLaenge(static_cast<std::uint8_t>(b(1)), static_cast<std::uint8_t>(b(2)));
    // The length counts ADR, PNU, PKE, IND and BCC besides the data, hence the 5. With a length of
    // 9 there are 4 data bytes at index 6 to 9, and the check byte is at index 10.
    const int daten = laenge - 5;
    QvlV2TelegrammFelder f;
    // ADR is shown as the whole byte, not just the low five bits by which the transport matches
    // replies.
    for (int i = 0; i < 6; ++i) f.felder[static_cast<std::size_t>(i)] = std::to_string(b(i));
    char pke[16];
    std::snprintf(pke, sizeof pke, "0x%X", static_cast<unsigned>(b(4)));
    // Replaces the decimal text the loop has just put there. In hexadecimal the last digit is the
    // instance, the low four bits of this byte: 0x23 belongs to instance 3.
    f.felder[4] = pke;
    f.felder[6] = std::to_string(b(laenge + 1));
    if (daten <= 0) f.daten = "no data bytes";
    else if (daten <= 4) {
        // Each byte stands as its own decimal number, not joined to a value: a length of 7 with
        // the bytes 1 and 44 gives "1 44". Five or more bytes are treated as text and not shown.
        for (int i = 0; i < daten; ++i) {
            if (i > 0) f.daten += ' ';
            f.daten += std::to_string(b(6 + i));
        }
    } else f.daten = "a string can not be displayed";
    return f;
}

std::string sQVLV2FehlerText(int error) {
    // Of the negative numbers only -99 has a row in the table; the others are left to the
    // library's text.
    if (error < 0 && error != -99) return qvlGetErrorText(error);
    for (const auto& f : kFehler)
        if (f.nr == error)
            return sSprachText({"Fehler Nummer:", "Error number:", "Numéro d'erreur"}) + " " + std::to_string(error) +
                   "\n\n" + sSprachText(f.text);
    return "";
}

// The time comes in as finished text, so a window can build the report once and save it later with
// the moment it was opened.
std::string sQVLV2FehlerDetail(int error, int parameter, int instance, int pnu, int ind, int direction,
                               const QvlV2Telegram& sent, const QvlV2Telegram& received,
                               const std::string& dateTime) {
    std::string name;
    cGetParamName(name, parameter, instance, 0);
    std::string s = dateTime + "\n\n";
    s += sSprachText({"Fehler Nr", "Error N°", "N° d'erreur"}) + "\t" + std::to_string(error) + "\n";
    s += sSprachText({"Parameter", "Parameter", "Paramètre"}) + "\t" + name + "\n";
    s += sSprachText({"Parameter Nr", "Parameter N°", "N° de paramètre"}) + "\t" + std::to_string(parameter) + "\n";
    s += sSprachText({"Parameter Idx", "Parameter idx", "Idx de paramètre"}) + "\t" + std::to_string(instance) + "\n";
    s += "PNU\t\t" + std::to_string(pnu) + "\n";
    s += "IND\t\t" + std::to_string(ind) + "\n";
    // A direction other than 0 or 1 is reported as undefined instead of being taken for writing.
    const std::string richtung =
        direction == 0   ? sSprachText({"Lesen (=> ORVA)", "Read (=> ORVA)", "Lire (=> ORVA)"})
        : direction == 1 ? sSprachText({"Senden (ORVA =>)", "Send (ORVA =>)", "Envoyer (ORVA =>)"})
                         : sSprachText({"nicht definiert", "undefined", "pas défini"});
    s += sSprachText({"Kommunikation", "Communication", "Communication"}) + "\t" + richtung + "\n";
    s += sSprachText({"QVLV2 Senden", "QVLV2 send", "QVLV2 envoyer"}) + "\n";
    s += telegrammZeilen(sent) + "\n";
    s += sSprachText({"QVLV2 Lesen", "QVLV2 read", "QVLV2 lire"}) + "\n";
    // The first break ends the BCC line, the other two leave blank lines before the next report,
    // since reports are appended to one file.
    s += telegrammZeilen(received) + "\n\n\n";
    return s;
}

bool bQVLV2FehlerDetailSpeichern(const std::string& path, const std::string& text) {
    bool ok = false;
    if (!path.empty()) {
        // Append mode creates a missing file and keeps the content of an existing one; binary mode
        // writes the line breaks unchanged on every platform.
        std::ofstream out(path, std::ios::binary | std::ios::app);
        if (out) {
            out << text;
            // The text may still sit in the stream's buffer. Flushing before the test lets a full
            // disk count as a failure; left to the destructor, that error would go unnoticed.
            out.flush();
            ok = static_cast<bool>(out);
        }
    }
    // Reached for an empty path, a file that does not open and a failed write alike, so callers
    // need no message of their own.
    if (!ok)
        iShowMeldung(0, 3, 0, "",
                     sSprachText({"Das Speichern ist fehlgeschlagen", "Saving failed", "L'enregistrement a échoué"}), -1);
    return ok;
}
