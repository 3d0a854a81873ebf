#include "comm/error_routine.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/limits.h"
#include "catalogue/usb_identity.h"
#include "comm/connection.h"
#include "comm/qvlv2_link.h"
#include "comm/qvlv1_link.h"
#include "comm/status_words.h"
#include "core/device_state.h"
#include "core/shared_texts.h"
#include "ui/message_box.h"

namespace {

struct Zustand {
    int naechsteId = 1;
    int pauseMs = 1000;  // the error routine's waits
    std::vector<std::pair<int, std::function<void()>>> abbruchHandler;
};

Zustand& zustand() {
    static Zustand z;
    return z;
}

constexpr int kHilfeKommunikation = 90600;
constexpr int kMeldungFehler = 5;
constexpr int kKnopfOk = 0;
constexpr int kKnopfOkHilfe = 4;
constexpr int kHinweisZeigen = -1;
constexpr int kHinweisEntfernen = -2;

void warte(int ms) { vLeitungsPause(ms); }

const SprachText kNichtKommunizieren{"Mit der angeschlossenen Steuerkarte kann nicht kommuniziert werden!",
                                "No communication possible with the connected controller card!",
                                "Pas de communication possible avec la carte connectée!"};

// A port gone with its module (unplugged) is, in the serial interface's
// codes, no serial port found; over USB it is the state of a module no
// longer connected.
constexpr int kSeriellKeinPort = -6;
constexpr int kUsbGeraetWeg = 32;

// The line under an error box's text that names what failed: over USB only a
// module gone from its port (its other codes say nothing more), over a
// serial port the serial interface's text of the code.
std::string fehlerZusatz(int code) {
    std::string zusatz;
    if (cGetInterface() == 1) {
        if (code == QVL_ERR_NOT_FOUND) vGetErrorText(zusatz, kUsbGeraetWeg);
    } else if (code < 0) {
        vErrorText(zusatz, code == QVL_ERR_NOT_FOUND ? kSeriellKeinPort : code);
    }
    return zusatz.empty() ? zusatz : "\n" + zusatz;
}

}  // namespace

void vKommunikationFehlertext(int kind, int code) {
    const std::string zusatz = fehlerZusatz(code);
    if (cGetInterface() == 1) {
        kind = 3;
        code = 0;
    }
    std::string text;
    int knoepfe = kKnopfOk;
    int hilfe = 0;
    if (kind == 0) {
        text = sSprachText({"Nicht spezifierter Kommunikationsfehler", "Unspecified communication error",
                       "Erreur de communication non-spécifiée"});
    } else if (kind == 1) {
        const SprachText oeffnen{"Schnittstelle kann nicht geöffnet werden", "Serial port cannot be opened",
                            "Le port sériel ne se laisse pas initialiser"};
        if (code == 0) text = sSprachText(oeffnen);
        else if (code == 1) text = sSprachText({"Ungültige Schnittstelle!", "Invalid Port Number!", "Port sériel invalable!"});
        else if (code < 0) text = sSprachText(oeffnen) + zusatz;
    } else if (kind == 2) {
        if (code < 0)
            text = sSprachText({"Schnittstelle kann nicht geschlossen werden", "Serial port cannot be closed",
                           "Le port sériel ne se laisse pas fermer"}) +
                   zusatz;
    } else if (kind == 3) {
        // Over USB the only further line is a module gone from its port.
        text = sSprachText(kNichtKommunizieren) + (code < 0 || cGetInterface() == 1 ? zusatz : std::string());
        knoepfe = kKnopfOkHilfe;
        hilfe = kHilfeKommunikation;
    } else if (kind == 4) {
        if (code == 0)
            text = sSprachText({"Bitte RS232 Verbindung überprüfen!", "Please check the RS232 connection!",
                           "Veuillez contrôler la liaison sérielle RS232!"});
        else if (code == 2)
            text = sSprachText(kNichtKommunizieren);
        else
            text = sSprachText({"Bitte Steuerkarte überprüfen\noder rücksetzen!", "Please check or reset\nthe controller card!",
                           "Veuillez contrôler ou remettre en service\nla carte digitale!"});
        knoepfe = kKnopfOkHilfe;
        hilfe = kHilfeKommunikation;
    }
    iShowMeldung(knoepfe, kMeldungFehler, 1, "", text, hilfe);
}

void vKommunikationFehlermeldung(int code) {
    if (code == -99) vKommunikationFehlertext(4, 0);
    else if (code == 13) vKommunikationFehlertext(4, 2);
    else if (code == 1) vKommunikationFehlertext(4, 1);
    else if (code < 0) vKommunikationFehlertext(3, code);
}

void vSchnittstellenFehlermeldung(int state) {
    if (state == 1) vKommunikationFehlertext(1, 0);
    else if (state == 0) vKommunikationFehlertext(2, 0);
}

int iFehlerRoutine(int /*unused*/, int showErrors) {
    if (cGetQVLV2Flag() == 1) {
        // Reconnecting alone proves nothing: the module has to answer a real
        // request before the link counts as working again.
        qvlReConnect(0);
        return iQVLV2Pruefen();
    }
    // A link that cannot be opened again (its port gone with an unplugged
    // module, or closed) answers nothing: that is what happened, whatever a
    // command sent into it would report.
    const int wieder = cGetDemoFlag() == 1 ? QVL_OK : qvlReConnect(0);
    std::string fehler;
    vGetErrorText(fehler, iGetRs232Err());
    // Appended piece by piece: g++ 12 at -O2 sees a false overlap in the chain
    // of temporaries that operator+ makes of it (-Wrestrict).
    std::string titel = " ";
    titel += sSprachText({"Fehler", "Error", "Erreur"});
    titel += " '";
    titel += fehler;
    titel += "'";
    iShowMeldung(kHinweisZeigen, 0, 0, titel,
                 sSprachText({"Bitte warten, die Verbindung\nzur Kelvarin-Elektronik wird geprüft.",
                         "Please wait, the connection to the\nKelvarin-Electronic is tested.",
                         "Veuillez patienter, la connexion du\nKelvarin-éléctronique est vérifiée."}),
                 0);
    int r = wieder;
    if (r == QVL_OK) {
        // The quiet second also lets a module that drops an unfinished exchange
        // after a pause do so before the first byte comes.
        warte(zustand().pauseMs);
        // Whatever the failed call left open is closed first (and, on a module
        // that may be anywhere, an exchange is assumed): 0xA8 inside an exchange
        // would be taken as an item number, an address or a character.
        vV1SchliessenVormerken();
        r = iSteuerBefehle(kV1Resync, 0);
        if (r == 0) {
            warte(zustand().pauseMs);
            std::array<std::uint8_t, 1> status{};
            r = iReadStatus(kV1Status, status, 1, 32);
        }
    }
    iShowMeldung(kHinweisEntfernen, 0, 0, "", "", 0);
    if (showErrors && r != 0) vKommunikationFehlermeldung(r);
    return r;
}

void vSetFehlerRoutinePause(int ms) { zustand().pauseMs = std::max(0, ms); }

void vKomAbbruch() {
    qvlClose();
    // What the module may still hold of the program's control bits is given
    // back by the next connection to it.
    vSteuerbitsOffenMerken();
    vSetKomFlag(0);
    const int kanaele = cGetAnzAktKanaele();
    for (int k = 0; k < kanaele; ++k) {
        vSetStatusByte(1, k, 0);
        vSetStatusByte(2, k, 0);
        vSetControlByte(1, k, 0);
        vSetControlByte(2, k, 0);
    }
    // The device name goes back to its default.
    vSetGeraeteNameStandard();
    // Handlers may remove themselves while they run: walk a copy.
    const auto handler = zustand().abbruchHandler;
    for (const auto& [id, h] : handler)
        if (h) h();
    if (cGetQVLV2Flag() == 1)
        for (int k = 0; k < kanaele; ++k) cSetParamValue(100102, k, nullptr, 0, 0.0);
}

void vKomAbbruchNachSendefehler() {
    if (cGetKomFlag() == 1 && cGetQVLV2Flag() != 1) {
        std::string text;
        if (iSelectErrorText(text, FEHLER_KOMMUNIKATION, kFehlerKommAbgebrochen) == 1)
            iShowMeldung(0, 4, 0, "", text, -1);
    }
    vKomAbbruch();
}

int iAddKomAbbruchHandler(std::function<void()> handler) {
    auto& z = zustand();
    const int id = z.naechsteId++;
    z.abbruchHandler.emplace_back(id, std::move(handler));
    return id;
}

void vRemoveKomAbbruchHandler(int id) {
    auto& v = zustand().abbruchHandler;
    std::erase_if(v, [id](const auto& e) { return e.first == id; });
}

