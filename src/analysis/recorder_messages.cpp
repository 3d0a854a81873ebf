/*
 * Composes the texts for failures of the serial link and shows them in a message box titled as an
 * error. A caller passes either a bare code or a kind together with a code; the bare codes that
 * need more than a fixed text are forwarded as the communication kind. Texts are picked by
 * language through sSprachText, and for negative codes the description from the serial error table
 * is added on a second line.
 */
#include "analysis/recorder_messages.h"

#include "comm/error_routine.h"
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

int zeige(const std::string& text) { return iShowMeldung(0, 5, 1, sSprachText(kTitel), text, -1); }

// Appends the table's description for negative codes only: -5 gives the text, a line break and the
// description of -5, while 0 or 1 gives the text alone.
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

void vErrorText_1(std::string& text, int code) { vSerielleFehlerText(text, code); }

// What the code means depends on the kind. For kind 1 the value 1 selects the invalid port text;
// for kind 4 the value 0 selects the connection text and other values the controller text. Kind 0
// ignores the code, as does an unknown kind, which shows the same text.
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
    // Has to be tested before the negative branch, which would otherwise catch -99 and show the
    // general communication text.
    if (code == -99) zeige(sSprachText(kVerbindung));
    else if (code == 1) zeige(sSprachText(kRegler));
    else if (code < 0) vKommunikationFehlertext_1(3, code);
}

int vSchnittstellenFehlermeldung_1(int code) { return code == 1 ? zeige(sSprachText(kOeffnen)) : 0; }
