#include "analysis/recorder_messages.h"

#include "ui/language.h"
#include "ui/message_box.h"

namespace {

constexpr SprachText kUnspezifisch = {
    {"Nicht spezifierter Kommunikationsfehler", "Unspecified communication error",
     "Erreur de communication non-spécifiée"}};
constexpr SprachText kOeffnen = {{"Schnittstelle kann nicht geöffnet werden", "Serial port cannot be opened",
                                  "Le port sériel ne se laisse pas ouvrir"}};
constexpr SprachText kUngueltigerPort = {{"Ungültige Schnittstelle!", "Invalid Port Number!", "Port série invalable!"}};
constexpr SprachText kSchliessen = {{"Schnittstelle kann nicht geschlossen werden", "Serial port cannot be closed",
                                     "Le port série ne peut pas être fermé"}};
constexpr SprachText kKommunikation = {{"Kommunikationsfehler", "Communication Error", "Erreur de communication"}};
constexpr SprachText kVerbindung = {
    {"Bitte RS232 Verbindung überprüfen!\nIst die richtige Schnittstelle gewählt?",
     "Please check the RS232 connection!\nIs the port correct?",
     "Veuillez contrôler la liaison sérielle RS232!\nAvez-vous choisi le port correct?"}};
constexpr SprachText kRegler = {{"Bitte Achsregler überprüfen\noder rücksetzen!", "Please check or rese\nthe axis controller!",
                                 "Veuillez contrôler ou remettre en service\nla carte digitale!"}};
constexpr SprachText kTitel = {{"Fehler", "Error", "Erreur"}};

struct CodeText {
    int code;
    const char* text;
};
constexpr CodeText kCodes[] = {
    {0, "Success"},
    {-1, "Unknown system error"},
    {-2, "Invalid port number"},
    {-3, "Port is not open"},
    {-4, "Unknown IO error"},
    {-5, "Unexpected internal error"},
    {-6, "No serial port found"},
    {-7, "Cannot open port"},
    {-11, "Memory allocation error"},
    {-12, "Unable to allocated system resources"},
    {-13, "Invalid parameter"},
    {-14, "Invalid baud rate"},
    {-24, "Invalid parity mode"},
    {-34, "Illegal number of data bits"},
    {-44, "Illegal number of stop bits"},
    {-90, "Bad file handle"},
    {-91, "Error in performing file I/O"},
    {-94, "Invalid count - must be 0 or greater"},
    {-97, "Invalid interrupt level"},
    {-98, "Default port address not defined for ports 9 through 32"},
    {-99, "I/O operation timed out"},
    {-104, "Break time must be between 0 and 255"},
    {-114, "Invalid input queue size"},
    {-124, "Invalid output queue size"},
    {-151, "General I/O Error"},
    {-152, "Buffer parameter is NULL"},
    {-257, "No acknowledgment received after packet sent"},
    {-258, "Packet not sent within retry limit"},
    {-259, "Packet not received within retry limit"},
    {-260, "Unexpected end of transmission received"},
    {-261, "Unable to read packet number"},
    {-262, "Packet number inconsistency"},
    {-263, "Packet data could not be read"},
    {-264, "Checksum could not be read"},
    {-265, "Received checksum does not match computed checksum"},
    {-269, "Invalid packet size"},
    {-300, "Error opening file"},
    {-301, "Error reading file"},
    {-302, "Initial negative acknowledgment not received"},
    {-303, "Acknowledgment not received following end of transmission"},
    {-304, "Error while writing to file"},
    {-305, "Did not receive start of data nor end of transmission when one was expected"},
    {-402, "Transfer was cancelled because CAN byte was received"},
    {-503, "Invalid start delay"},
    {-504, "Invalid maximum number of tries"},
    {-505, "Invalid wait period"},
    {-506, "Invalid packet size"},
    {-507, "Unable to read CRC"},
    {-508, "CRC error"},
};
static_assert(std::size(kCodes) == 49, "the table holds 49 codes");

int zeige(const std::string& text) { return iShowMeldung(0, 5, 1, sSprachText(kTitel), text, -1); }

std::string mitCode(const SprachText& t, int code) {
    std::string s = sSprachText(t);
    if (code < 0) {
        std::string c;
        vErrorText_1(c, code);
        s += "\n" + c;
    }
    return s;
}

}  // namespace

void vErrorText_1(std::string& text, int code) {
    for (const auto& e : kCodes) {
        if (e.code == code) {
            text = e.text;
            return;
        }
    }
    text = "Unspecified Communication Error";
}

int vKommunikationFehlertext_1(int kind, int code) {
    switch (kind) {
        case 0: return zeige(sSprachText(kUnspezifisch));
        case 1: return zeige(code == 1 ? sSprachText(kUngueltigerPort) : mitCode(kOeffnen, code));
        case 2: return zeige(mitCode(kSchliessen, code));
        case 3: return zeige(mitCode(kKommunikation, code));
        case 4: return zeige(sSprachText(code == 0 ? kVerbindung : kRegler));
        default: return zeige(sSprachText(kUnspezifisch));
    }
}

void vKommunikationFehlermeldung_1(int code) {
    if (code == -99) zeige(sSprachText(kVerbindung));
    else if (code == 1) zeige(sSprachText(kRegler));
    else if (code < 0) vKommunikationFehlertext_1(3, code);
}

int vSchnittstellenFehlermeldung_1(int code) { return code == 1 ? zeige(sSprachText(kOeffnen)) : 0; }
