/*
 * Holds the two switches that quieten error handling and turns error codes into text for the user.
 * Both switches live in one shared object, and a scope object can change the detail switch for one
 * job and put it back. The texts come from two separate code ranges: small positive values of the
 * error word, which are translated, and zero or negative serial-interface codes, which are in
 * English.
 */
#include "comm/error_routine.h"

#include <iterator>

#include "core/device_state.h"

namespace {

struct Schalter {
    unsigned char errorDetail = 1;
    unsigned char fehlerHandling = 1;
};

// Built on first use, so a call from another source file's static initialisation still finds both
// switches at 1.
Schalter& schalter() {
    static Schalter s;
    return s;
}

}  // namespace

// Any non-zero value means on here, while the error-handling switch is on for exactly 1: a 2 turns
// this one on and that one off.
void vSetErrorDetailOffOn(int value) { schalter().errorDetail = value != 0 ? 1 : 0; }
unsigned char ucGetErrorDetailOffOn() { return schalter().errorDetail; }
void vSetFehlerHandling(int value) { schalter().fehlerHandling = value == 1 ? 1 : 0; }
unsigned char ucGetFehlerHandling() { return schalter().fehlerHandling; }

// alt_ is filled before the body runs, so it holds the state from before the change. Scopes can
// nest: with 0 outside and 1 inside, the inner end puts back 0 and the outer end the state before
// both.
ErrorDetailScope::ErrorDetailScope(int value) : alt_(ucGetErrorDetailOffOn()) { vSetErrorDetailOffOn(value); }
ErrorDetailScope::~ErrorDetailScope() { vSetErrorDetailOffOn(alt_); }

void vGetErrorText(std::string& text, int code) {
    switch (code) {
        case 2: text = sSprachText({"Lesen Fehler", "Read error", "Erreur lire"}); break;
        case 3: text = sSprachText({"Schreiben Fehler", "Write error", "Erreur envoyer"}); break;
        case 13: text = sSprachText({"Zeitüberschreitung Lesen", "Read timed out", "Heure de départ lire"}); break;
        case 14: text = sSprachText({"Zeitüberschreitung Senden", "Write timed out", "Heure de départ envoyer"}); break;
        case 32:
            text = sSprachText({"Es ist nicht mehr das ursprüngliche USB-Geräte angeschlossen!",
                           "The original USB device is no longer connected!",
                           "L'appareil USB d'orgine n'est plus connecté!"});
            break;
        // Also reached by 0 and by negative codes, so text is replaced whatever the code is.
        default: text = sSprachText({"Allgemeiner USB Fehler", "General USB Error", "Erreur général USB"}); break;
    }
}

void vErrorText(std::string& text, int code) {
    // The code is dropped over USB, because the table's numbers belong to the serial interface.
    if (cGetInterface() == 1) {
        text = "General USB Error";
        return;
    }
    vSerielleFehlerText(text, code);
}

void vSerielleFehlerText(std::string& text, int code) {
    struct Eintrag {
        int code;
        const char* text;
    };
    static constexpr Eintrag kTexte[] = {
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
    // Has to change together with the rows, otherwise the build stops here.
    static_assert(std::size(kTexte) == 49);
    // The search ends at the first match, so rows need no order, but a repeated code would hide
    // the later row. -7 gives "Cannot open port"; -8 has no row and ends at the unspecified text.
    for (const auto& e : kTexte)
        if (e.code == code) {
            text = e.text;
            return;
        }
    text = "Unspecified Communication Error";
}

