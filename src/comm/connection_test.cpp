#include "comm/connection_test.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstring>
#include <thread>
#include <utility>
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/usb_identity.h"
#include "comm/error_routine.h"
#include "comm/connection.h"
#include "comm/qvlv2_telegram.h"
#include "comm/qvlv1_link.h"
#include "comm/status_words.h"
#include "comm/transfers.h"
#include "comm/transfers_internal.h"
#include "core/device_state.h"
#include "core/shared_texts.h"
#include "ui/message_box.h"
#include "ui/ui.h"

namespace {

// The maker's download page, as the other software notices name it.
constexpr const char* kDownloadAdresse = "https://www.kelvarin.example/download";
constexpr const char* kUnbeantwortet = "x.x.x.x";

struct Zustand {
    UsbAuswahl usbAuswahl;
    PortAuswahl portAuswahl;
    int suchePauseMs = 3000;
    // The module has just answered the device-type read whole, in either
    // generation, and nothing went on the line since: it sits in no exchange.
    bool typGeantwortet = false;
};
Zustand& zustand() {
    static Zustand z;
    return z;
}

bool gleichOhneFall(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::string klein(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool wortZeichen(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

bool enthaeltWort(const std::string& text, const std::string& wort) {
    if (wort.empty()) return false;
    for (std::size_t p = text.find(wort); p != std::string::npos; p = text.find(wort, p + 1)) {
        const bool links = p == 0 || !wortZeichen(text[p - 1]);
        const bool rechts = p + wort.size() >= text.size() || !wortZeichen(text[p + wort.size()]);
        if (links && rechts) return true;
    }
    return false;
}

// Keeps a switch of the error handling off for the probe and restores it.
class FehlerHandlingAus {
public:
    FehlerHandlingAus() : alt_(ucGetFehlerHandling()) { vSetFehlerHandling(0); }
    ~FehlerHandlingAus() { vSetFehlerHandling(alt_); }
    FehlerHandlingAus(const FehlerHandlingAus&) = delete;
    FehlerHandlingAus& operator=(const FehlerHandlingAus&) = delete;

private:
    int alt_;
};

void warnung(const SprachText& t) { iShowMeldung(0, 4, 0, "", sSprachText(t), -1); }
void fehler(const SprachText& t) { iShowMeldung(0, 5, 0, "", sSprachText(t), -1); }

// A text with the place "%s" filled in, everywhere it stands.
std::string mit(const SprachText& t, const std::string& einsatz) {
    std::string text = sSprachText(t);
    for (std::size_t p = 0; (p = text.find("%s", p)) != std::string::npos; p += einsatz.size()) text.replace(p, 2, einsatz);
    return text;
}

// A port the user has no right to open: said so, with how to get the right.
void keinRecht(const std::string& port) {
    iShowMeldung(0, 5, 0, "",
                 mit({"Sie haben kein Recht, die Schnittstelle %s zu öffnen.\nUnter Debian erhält es ein Benutzer als "
                      "Mitglied der Gruppe 'dialout'\n(sudo adduser <Benutzer> dialout, danach neu anmelden).",
                      "You have no right to open the port %s.\nOn Debian a user gets it as a member of the group "
                      "'dialout'\n(sudo adduser <user> dialout, then log in again).",
                      "Vous n'avez pas le droit d'ouvrir le port %s.\nSous Debian, un utilisateur l'obtient comme membre "
                      "du groupe 'dialout'\n(sudo adduser <utilisateur> dialout, puis se reconnecter)."},
                     port),
                 -1);
}

void keinGeraet(int mode, int offlineHint, bool ersteMeldung) {
    if (ersteMeldung) {
        if (mode == 2)
            fehler({"Es wurde kein passendes Kelvarin Gerät gefunden!\nBitte überprüfen Sie, dass ein Kelvarin Gerät "
                    "angeschlossen ist.\n",
                    "No suitable Kelvarin device can be found on the system!\nPlease verify that a Kelvarin device is "
                    "connected.",
                    "La systéme n'a pas trouvé une appareil KELVARIN!\nVeuillez s.v.p. verifier, si une appareil KELVARIN "
                    "est vraiment connecté."});
        else
            fehler({"Es wurde kein passendes Kelvarin Gerät gefunden!\nBitte überprüfen Sie, dass ein Kelvarin Gerät "
                    "angeschlossen und eingeschaltet ist.\n",
                    "No suitable Kelvarin device can be found on the system!\nPlease verify that a Kelvarin device is "
                    "connected and switched on.",
                    "La systéme n'a pas trouvé une appareil Kelvarin!\nVeuillez s.v.p. verifier, si une appareil Kelvarin "
                    "est vraiment connecté et en service."});
    }
    if (offlineHint)
        iShowMeldung(0, 3, 0, "",
                     sSprachText({"ORVA wird im OFF-Line Modus gestartet.\nMittels 'Datei - Neu' kann der eingestellte "
                                 "Gerätetyp geändert werden.",
                                 "ORVA is started in OFF-Line mode.\nWith 'File - New' the current device can be changed.",
                                 "ORVA est démarré en mode OFF-Line.\nAvec 'Fichier - Nouveau' l'appareil actuel peut "
                                 "changer."}),
                     -1);
}

// Reads a text parameter into a buffer of its own size.
int leseText(int param, std::string& text) {
    std::vector<char> puffer(static_cast<std::size_t>(std::max(2, iGetCharTypeLen(param))) + 1, '\0');
    std::strncpy(puffer.data(), text.c_str(), puffer.size() - 1);
    const int r = cReadAutoSingleValue(param, 0, puffer.data());
    text = puffer.data();
    return r;
}

std::string gespeicherterText(int param) {
    std::string t;
    cGetParamValue(param, 0, &t, nullptr, nullptr);
    return t;
}

// The software version, read so that a module that did not answer leaves the
// mark "x.x.x.x" in place.
int leseVersion(std::string& version) {
    version = kUnbeantwortet;
    if (cGetQVLV2Flag() == 1) cSetParamValue(10542, 0, kUnbeantwortet, 0, 0.0);
    return leseText(10542, version);
}

bool hatGeantwortet(const std::string& v) { return !v.empty() && v[0] != 'x' && !(v.size() > 1 && v[1] == ' '); }
bool keineAntwort(const std::string& v) { return v.empty() || v[0] == 'x' || (v.size() > 1 && v[1] == ' '); }

// Switches the open link to the other generation's line settings.
void generationWechseln(int generation) {
    vSetQVLV2Flag(generation == 2 ? 1 : 0);
    qvlReConnect(0);
    qvlOpen(cGetInterface(), "", 0);
}

// A first-generation module may still sit inside an exchange: one the program
// left when it went off-line, or one that bytes at the other generation's speed
// opened as noise. It is closed in the first generation's line settings, so
// that its next command byte is taken as one.
void ersteGenerationResync() {
    const bool zweite = cGetQVLV2Flag() == 1;
    if (zweite) generationWechseln(1);
    {
        QvlTimeoutScope kurz(100, 100);
        vV1SchliessenVormerken();
        iSteuerBefehle(kV1Resync, 0);
    }
    if (zweite) generationWechseln(2);
}

bool moeglichErsteGeneration(int familie) { return familie == 1 || familie == 2; }

// A GN6 or BZF device type names a BZF whenever the BZF name is in it, even
// beside the GN6 name.
bool istBzf(const std::string& typ) {
    const char* bzf = pcGetDeviceName(4);
    return bzf && enthaeltWort(klein(typ), klein(bzf));
}

// The steering controller, which this release does not take: refused by name.
void lenksteuerungAbgelehnt() {
    const char* name = pcGetDeviceName(5);
    iShowMeldung(0, 5, 0, "",
                 mit({"Die angeschlossene %s-Elektronik (Lenksteuerung) wird von dieser ORVA Version nicht "
                      "unterstützt.",
                      "The connected %s-Electronic (steering controller) is not supported by this ORVA release.",
                      "La %s-éléctronique connectée (commande de direction) n'est pas supportée par cette version "
                      "d'ORVA."},
                     name ? name : ""),
                 -1);
}

bool enthaeltInErstenFuenf(const std::string& text, const char* wort) {
    return klein(text.substr(0, 5)).find(klein(wort)) != std::string::npos;
}

void zeigeNX3(const std::string& version) {
    const std::string adresse = std::string(" (") + kDownloadAdresse + ")";
    vShowSWMeldung(sSprachText({"Softwareversion der angeschlossenen NX3-Elektronik:",
                                "Software version of the connected NX3-Electronic:",
                                "Version de logiciel de l'éléctronique NX3 connectée:"}),
                   version,
                   sSprachText({"Diese ORVA Software unterstützt nur ZT4-Elektroniken ab folgender Softwareversion:",
                                "This ORVA Software supports only ZT4-Electronics from the following software version:",
                                "Cette logiciel ORVA ne supporte que ZT4-électroniques à partir de la version suivante:"}),
                   pcGetDefDeviceSWVersion(iGetDevice(), 0, 2),
                   sSprachText({"Um mit der angeschlossenen NX3-Elektronik zu kommunizieren, wird das ORVA RLQ/NX3 "
                               "benötigt. Bitte installieren Sie die neuste ORVA RLQ/NX3 Software",
                               "To communicate with the connected NX3 device, the ORVA RLQ/NX3 is needed. Please install "
                               "the newest ORVA RLQ/NX3 Software",
                               "Pour communiquer avec l'éléctronique NX3 connectée, le ORVA RLQ/NX3 est nécessaire. "
                               "Veuillez s.v.p. installer le logiciel ORVA RLQ/NX3 le plus nouveau"}) +
                       adresse);
}

// A GN6 or BZF, which this program serves only in the second generation,
// that did not answer there: when it answers in the first generation (at the
// line settings every other family uses there), it is refused by name, with
// the reason, in place of a bare communication error.
bool nurErsteGenerationAbgelehnt(int familie) {
    vSetDevice(1);
    generationWechseln(1);
    ersteGenerationResync();
    std::string version;
    const int r = leseVersion(version);
    // GN6 and BZF share their USB id: the device type tells which it is, as
    // in the second generation.
    std::string typ = kUnbeantwortet;
    if (r == 0 && hatGeantwortet(version)) leseText(10541, typ);
    if (hatGeantwortet(typ)) familie = istBzf(typ) ? 4 : 3;
    vSetDevice(familie);
    generationWechseln(2);
    if (r != 0 || !hatGeantwortet(version)) return false;
    const std::string name = pcGetDeviceName(familie) ? pcGetDeviceName(familie) : "";
    std::string text = sSprachText({"Die angeschlossene %s-Elektronik (Softwareversion %v) antwortet nur in der ersten "
                                    "Protokollgeneration.\nDiese ORVA Software spricht mit %s-Elektroniken nur in der "
                                    "zweiten Protokollgeneration.",
                                    "The connected %s-Electronic (software version %v) answers only in the first "
                                    "protocol generation.\nThis ORVA Software talks to %s-Electronics only in the "
                                    "second protocol generation.",
                                    "La %s-éléctronique connectée (version de logiciel %v) ne répond qu'en première "
                                    "génération de protocole.\nCe logiciel ORVA ne communique avec les "
                                    "%s-électroniques qu'en deuxième génération de protocole."});
    for (std::size_t p; (p = text.find("%s")) != std::string::npos;) text.replace(p, 2, name);
    if (const std::size_t p = text.find("%v"); p != std::string::npos) text.replace(p, 2, version);
    iShowMeldung(0, 5, 0, "", text, -1);
    return true;
}

enum class Probe { Verbunden, Fehler, Abgelehnt };

// One probe of the module; r receives the failing read's code.
Probe probe(int variantChecks, int& r) {
    std::string version;
    r = leseVersion(version);
    const int familie = iGetDevice();
    if (r == 0 || r == QVLV2_NICHT_BEREIT) {
        switch (familie) {
            case 0:
                if (variantChecks) {
                    const std::string gemerkt = gespeicherterText(10541);
                    std::string typ = gemerkt;
                    r = leseText(10541, typ);
                    vSetZT4ACTyp(enthaeltInErstenFuenf(typ, "AC") ? 1 : 0);
                    cSetParamValue(10541, 0, gemerkt.c_str(), 0, 0.0);
                }
                break;
            case 1:
                if (variantChecks) {
                    const std::string gemerkt = gespeicherterText(10544);
                    std::string konfig = gemerkt;
                    const int rr = leseText(10544, konfig);
                    cSetParamValue(10544, 0, gemerkt.c_str(), 0, 0.0);
                    if (konfig.size() > 24 && ((konfig[24] - '0') & 0x03) != 0) {
                        fehler({"Um mit der angeschlossenen RLQ-Elektronik zu kommunizieren, wird das ORVA RLQ "
                                "benötigt.\nBitte installieren Sie die neuste ORVA RLQ Software",
                                "To communicate with the connected RLQ device, the ORVA RLQ is needed.\nPlease install "
                                "the newest ORVA RLQ Software",
                                "Pour communiquer avec l'éléctronique RLQ connectée, le ORVA RLQ est nécessaire.\nVeuillez "
                                "s.v.p. installer le logiciel ORVA RLQ le plus nouveau"});
                        return Probe::Abgelehnt;
                    }
                    r = rr;
                }
                break;
            case 2:
                if (cGetQVLV2Flag() == 1) {
                    const std::string gemerkt = gespeicherterText(10541);
                    std::string typ = gemerkt;
                    r = leseText(10541, typ);
                    vSetZT4ACTyp(enthaeltInErstenFuenf(typ, "AD") ? 1 : 0);
                    cSetParamValue(10541, 0, gemerkt.c_str(), 0, 0.0);
                } else if (!version.empty() && (version[0] == 'x' || iVersionVergleich(version.c_str(), "1.3.9.9", 0) > 0)) {
                    vShowHX5Meldung();
                    return Probe::Abgelehnt;
                }
                break;
            case 3:
            case 4: {
                std::string typ = gespeicherterText(10541);
                r = leseText(10541, typ);
                vSetDevice(istBzf(typ) ? 4 : 3);
                break;
            }
            default: break;
        }
        if (r == 0 && familie == 0 && !hatGeantwortet(version)) r = 1;
        return r == 0 ? Probe::Verbunden : Probe::Fehler;
    }
    if (!keineAntwort(version)) return Probe::Fehler;
    if (moeglichErsteGeneration(familie)) {
        generationWechseln(1);
        ersteGenerationResync();
        const int r1 = leseVersion(version);
        if (r1 == 0 && hatGeantwortet(version)) {
            vSetDefinedQVLFlag(0);
            r = 0;
            return Probe::Verbunden;
        }
        generationWechseln(2);
        r = 1;
        return Probe::Fehler;
    }
    if (familie == 0) {
        generationWechseln(1);
        const int r1 = leseVersion(version);
        if (r1 != 0) {
            generationWechseln(2);
            r = r1;
            return Probe::Fehler;
        }
        if (!hatGeantwortet(version)) {
            generationWechseln(2);
            r = 1;
            return Probe::Fehler;
        }
        zeigeNX3(version);
        generationWechseln(2);
        return Probe::Abgelehnt;
    }
    if ((familie == 3 || familie == 4) && nurErsteGenerationAbgelehnt(familie)) return Probe::Abgelehnt;
    return Probe::Fehler;
}

int probeMitWiederholung(int showErrors, int variantChecks) {
    ErrorDetailScope detailAus(0);
    FehlerHandlingAus handlingAus;
    if (cGetInterface() == 1) qvlSetTimeout(100, 100);
    else qvlSetTimeout(500, 500);
    vSetQVLV2Flag(1);
    vSetDefinedQVLFlag(1);
    // The steering controller stays behind its flag in this release: refused
    // by name, in whichever generation it answered its device type.
    if (iGetDevice() == 5 && cGetQRNFlag() == 0) {
        lenksteuerungAbgelehnt();
        return kKomTestAbgelehnt;
    }
    int versuch = 0;
    for (;;) {
        int r = 0;
        // A module that may speak the first generation may sit inside an
        // exchange; one that has just answered the device type does not.
        const bool geklaert = std::exchange(zustand().typGeantwortet, false);
        if (moeglichErsteGeneration(iGetDevice()) && !geklaert) ersteGenerationResync();
        const Probe p = probe(variantChecks, r);
        // A search the user cancelled ends here, whatever the probe found.
        if (bSucheAbgebrochen() || p == Probe::Abgelehnt) return kKomTestAbgelehnt;
        if (p == Probe::Verbunden) return kKomTestVerbunden;
        ++versuch;
        if (versuch >= 2 && showErrors) {
            if (r == QVLV2_NICHT_BEREIT) vKommunikationFehlertext(4, 0);
            else if (r == 13) vKommunikationFehlertext(4, 2);
            else if (r == 1) vKommunikationFehlertext(4, 1);
            else if (r < 0) vKommunikationFehlertext(3, r);
        }
        if (versuch < 2 && iFehlerRoutine(0, showErrors) == 0) continue;
        if (!showErrors) return kKomTestFehler;
        bool nochmal = false;
        for (;;) {
            if (!bUebertragungWiederholen(2 | MELDUNG_FOCUS_1)) break;
            if (iFehlerRoutine(0, showErrors) == 0) {
                nochmal = true;
                break;
            }
        }
        if (nochmal) {
            versuch = 0;
            continue;
        }
        std::string text;
        if (iSelectErrorText(text, FEHLER_KOMMUNIKATION, r) == 1 && !text.empty()) iShowMeldung(0, 4, 0, "", text, -1);
        return kKomTestFehler;
    }
}

// Opens a listed USB module; the result of the open, or 4 after its message.
int oeffneUsb(const UsbDeviceInfo& modul, int mode, int offlineHint, bool& offen) {
    const int r = qvlOpen(1, modul.deviceId, 0);
    if (r == 0) {
        offen = true;
        vSetUSBParamValues(modul);
        vSetDesiredUSBDevice(NO_DESIRED_USB_DEVICE);
        return 0;
    }
    if (r == 10) return kKomTestKeinGeraet;
    if (r == QVL_ERR_NO_ACCESS) {
        keinRecht(modul.deviceId);
        keinGeraet(mode, offlineHint, false);
        return kKomTestKeinGeraet;
    }
    if (r == QVL_ERR_IN_USE) {
        fehler({"Mit dem gewählten Kelvarin Geräte ist schon eine ORVA Kommunikation aktiv!",
                "With the selected Kelvarin device, a ORVA communication is already active!",
                "Avec l'appareil Kelvarin sélectionnée, une communication ORVA est déjà actif!"});
        keinGeraet(mode, offlineHint, false);
        return kKomTestKeinGeraet;
    }
    keinGeraet(mode, offlineHint, true);
    return kKomTestKeinGeraet;
}

void familieVonPid(unsigned short pid) {
    const int f = iGetDeviceFromPID(pid);
    if (f >= 0) vSetDevice(f);
}

// The family named by the device type of a module that speaks only the first
// generation, or -1; asked at that generation's line settings, after which the
// second generation's are set again.
int familieInErsterGeneration() {
    vSetQVLV2Flag(0);
    qvlOpen(0, "", 0);
    ersteGenerationResync();
    std::string typ = kUnbeantwortet;
    const int r = leseText(10541, typ);
    vSetQVLV2Flag(1);
    qvlReConnect(0);
    qvlOpen(0, "", 0);
    return r == 0 && hatGeantwortet(typ) ? iGetDeviceFromText(typ, false) : -1;
}

// The family the module's device type names, or -1, read over the serial port
// just opened with the line settings of the family the program knows. A module
// of a family that talks at other settings (GN6 and BZF at 9600 baud) does not
// hear that read: the settings of each other family are tried once. A module
// that speaks only the first generation (an RLQ or HX5 of that generation)
// hears none of these: it is asked in its own generation, so that it is taken
// for what it names and not for the family the program knew (which, for a ZT4,
// would refuse it as an older module). When no module answers, the known
// family and its settings stay.
int familieVomGeraetetyp() {
    const int bekannt = iGetDevice();
    const auto einstellung = [](int f) { return std::pair{iGetBaudrate(f, 0), f == 3 || f == 4}; };
    std::vector<std::pair<int, bool>> versucht;
    for (int kandidat : {bekannt, 0, 1, 2, 3, 4}) {
        const auto e = einstellung(kandidat);
        if (std::find(versucht.begin(), versucht.end(), e) != versucht.end()) continue;
        versucht.push_back(e);
        if (kandidat != bekannt) {
            vSetDevice(kandidat);
            qvlOpen(0, "", 0);
        }
        if (cGetQVLV2Flag() == 1) cSetParamValue(10541, 0, kUnbeantwortet, 0, 0.0);
        std::string typ = kUnbeantwortet;
        leseText(10541, typ);
        if (bSucheAbgebrochen()) return -1;
        const int f = iGetDeviceFromText(typ, false);
        // The port keeps the settings of the family it was opened for, which
        // stays set: the caller changes both to the family found.
        if (f >= 0) return f;
    }
    // The first generation's settings are the same for every family but GN6
    // and BZF, which speak only the second.
    if (iGetDevice() == 3 || iGetDevice() == 4) vSetDevice(moeglichErsteGeneration(bekannt) ? bekannt : 1);
    const int erste = bSucheAbgebrochen() ? -1 : familieInErsterGeneration();
    if (erste >= 0) return erste;
    if (iGetDevice() != bekannt) {
        vSetDevice(bekannt);
        qvlOpen(0, "", 0);
    }
    return -1;
}

const SprachText kUsbFehlt{"Das mit dem Argument 'USB' gewählte Gerät ist nicht vorhanden!",
                         "The device selected with the argument 'USB' is not present!",
                         "L'appareil sélectionné avec l'argument 'USB' n'est pas présent!"};
const SprachText kComFehlt{"Die mit dem Argument 'COM' gewählte RS232 Schnittstelle ist nicht vorhanden!",
                         "The RS232 interface selected with the argument 'COM' is not present!",
                         "L'interface RS232 sélectionné avec l'argument 'COM' n'est pas présent!"};

int einLauf(int mode, int showErrors, int offlineHint, int variantChecks, bool& keinAndererVersuch);

// No USB module, but ports the setting names by their path alone: they carry
// no USB ids, so a module there is reached as a serial port, as when its path
// is given on the command line (the only such port is taken, of several the
// user chooses). -1 when the setting names none; the interface stays RS-232
// only when a module answered there.
int ueberPfadPorts(int mode, int showErrors, int offlineHint, int variantChecks, bool& keinAndererVersuch) {
    const std::vector<std::string> ports = qvlPathOnlyPorts();
    if (ports.empty()) return -1;
    vSetInterface(0);
    if (ports.size() == 1 && cGetDesiredRS232PortFlag() != 1) vSetDesiredRS232Port(ports.front().c_str());
    const int r = einLauf(mode, showErrors, offlineHint, variantChecks, keinAndererVersuch);
    if (r != kKomTestVerbunden) {
        vSetInterface(1);
        vSetDesiredRS232Port(NO_DESIRED_RS232_PORT);
    }
    return r;
}

// One run of the test over the current interface.
int einLauf(int mode, int showErrors, int offlineHint, int variantChecks, bool& keinAndererVersuch) {
    vSetQVLV2Flag(1);
    zustand().typGeantwortet = false;
    bool offen = false;
    bool usbOhneName = false;
    if (cGetInterface() == 1) {
        std::vector<UsbDeviceInfo> liste;
        int anzahl = 0;
        for (bool neuGelistet = false;; neuGelistet = true) {
            liste.clear();
            if (qvl_SiUsbGetDeviceInfos(liste, anzahl) != 0 || anzahl <= 0) {
                if (neuGelistet) {
                    // The bus was listed again from the selection window and is
                    // empty now: there is no module left to open or probe.
                    if (showErrors) vKommunikationFehlertext(1, 0);
                    return kKomTestFehler;
                }
                if (cGetDesiredUSBDeviceFlag() != 1) {
                    const int r = ueberPfadPorts(mode, showErrors, offlineHint, variantChecks, keinAndererVersuch);
                    if (r >= 0) return r;
                }
                keinGeraet(mode, offlineHint, true);
                return kKomTestKeinGeraet;
            }
            const bool gewuenscht = cGetDesiredUSBDeviceFlag() == 1;
            const std::string wunsch = gewuenscht ? pcGetDesiredUSBDevice() : "";
            int wahl = -1;
            // The only module on the bus gives its family before the wanted
            // serial number is compared, whether or not it is the wanted one.
            if (anzahl == 1) familieVonPid(liste[0].productId);
            if (gewuenscht) {
                for (int i = 0; i < anzahl; ++i)
                    if (gleichOhneFall(liste[static_cast<std::size_t>(i)].serialNumber, wunsch)) wahl = i;
                if (wahl < 0) {
                    // The wanted module is not on the bus: nothing is opened or probed.
                    warnung(kUsbFehlt);
                    keinAndererVersuch = true;
                    return kKomTestFehler;
                }
            } else if (anzahl == 1) {
                wahl = 0;
            } else {
                const auto& fenster = zustand().usbAuswahl;
                wahl = fenster ? fenster(liste, anzahl) : -1;
                if (wahl == -2) continue;
                if (wahl < 0 || wahl >= anzahl) return kKomTestKeinGeraet;
            }
            familieVonPid(liste[static_cast<std::size_t>(wahl)].productId);
            usbOhneName = liste[static_cast<std::size_t>(wahl)].deviceName.empty();
            const int r = oeffneUsb(liste[static_cast<std::size_t>(wahl)], mode, offlineHint, offen);
            qvl_SiUsbFreeDeviceInfos(liste);
            if (r != 0) return r;
            break;
        }
    } else {
        std::vector<SerialPortInfo> liste;
        int anzahl = 0;
        if (qvl_SerialGetDeviceInfos(liste, anzahl) != 0) {
            liste.clear();
            anzahl = 0;
        }
        // The port the user named on the command line stays the session's:
        // a later connection goes there again, listed or not.
        if (cGetDesiredRS232PortFlag() != 1 && *pcGetSessionRS232Port() != '\0')
            vSetDesiredRS232Port(pcGetSessionRS232Port());
        const bool gewuenscht = cGetDesiredRS232PortFlag() == 1;
        const std::string wunsch = gewuenscht ? pcGetDesiredRS232Port() : "";
        // A port named by its device path counts as present when the device is
        // there, whether or not the system or the port setting lists it.
        if (gewuenscht && qvlSerialPortPresent(wunsch) &&
            std::none_of(liste.begin(), liste.end(), [&wunsch](const SerialPortInfo& p) { return p.portName == wunsch; }))
            liste.push_back({wunsch, ""});
        anzahl = static_cast<int>(liste.size());
        if (anzahl <= 0) return kKomTestFehler;
        int wahl = -1;
        if (gewuenscht) {
            for (int i = 0; i < anzahl; ++i)
                if (liste[static_cast<std::size_t>(i)].portName == wunsch) wahl = i;
            if (wahl < 0) {
                warnung(kComFehlt);
                keinAndererVersuch = true;
                return kKomTestFehler;
            }
        } else if (anzahl == 1) {
            wahl = 0;
        } else {
            const auto& fenster = zustand().portAuswahl;
            wahl = fenster ? fenster(liste, anzahl, pcGetRS232Port()) : -1;
            if (wahl < 0 || wahl >= anzahl) return kKomTestAbgelehnt;
        }
        vSetDesiredRS232Port(NO_DESIRED_RS232_PORT);
        const std::string port = liste[static_cast<std::size_t>(wahl)].portName;
        vSetRS232Port(port.c_str());
        if (const int r = qvlOpen(0, port, 0); r != 0) {
            qvlClose();
            // No repeat helps there: refused with its reason.
            if (r == QVL_ERR_NO_ACCESS) {
                keinRecht(port);
                return kKomTestAbgelehnt;
            }
            return kKomTestFehler;
        }
        offen = true;
        ErrorDetailScope detailAus(0);
        FehlerHandlingAus handlingAus;
        const int f = familieVomGeraetetyp();
        if (bSucheAbgebrochen()) {
            qvlClose();
            return kKomTestAbgelehnt;
        }
        zustand().typGeantwortet = f >= 0;
        if (f >= 0) {
            const bool anders = f != iGetDevice();
            vSetDevice(f);
            vSetGeraeteNameStandard();
            // The family decides the line settings.
            if (anders) qvlOpen(0, "", 0);
        }
    }
    // A USB module that names itself nowhere goes by its family's name (the
    // family the probe found), as one on a serial port does.
    if (mode == 2) {
        if (usbOhneName) vSetGeraeteNameStandard();
        return kKomTestVerbunden;
    }
    const int r = probeMitWiederholung(showErrors, variantChecks);
    if (r != kKomTestVerbunden && offen) qvlClose();
    if (r == kKomTestVerbunden && usbOhneName) vSetGeraeteNameStandard();
    return r;
}

}  // namespace

void vSetUsbAuswahl(UsbAuswahl window) { zustand().usbAuswahl = std::move(window); }
void vSetPortAuswahl(PortAuswahl window) { zustand().portAuswahl = std::move(window); }
void vSetSucheGeraetPause(int ms) { zustand().suchePauseMs = std::max(0, ms); }

int iGetDeviceFromPID(unsigned short productId) {
    for (int f = 0; f <= 5; ++f)
        if (usGetPID(f) == productId) return f;
    return -1;
}

int iGetDeviceFromText(const std::string& text, bool ignoreCase) {
    const std::string t = ignoreCase ? klein(text) : text;
    for (int f = 0; f <= 5; ++f) {
        const char* name = pcGetDeviceName(f);
        if (!name) continue;
        if (enthaeltWort(t, ignoreCase ? klein(name) : std::string(name))) return f;
    }
    return -1;
}

int cKommunikationTest(int mode, int showErrors, int tryOtherInterface, int offlineHint, int variantChecks) {
    UiWaitCursorOn cursor;
    if (cGetDemoFlag() == 1) {
        vSetQVLV2Flag(iGetDevice() == 0 ? 1 : 0);
        return kKomTestVerbunden;
    }
    // The probe reads through the ordinary transfers, which work only on-line.
    const int komVorher = cGetKomFlag();
    vSetKomFlag(1);
    const int schnittstelle = cGetInterface();
    bool keinAndererVersuch = false;
    int r = einLauf(mode, showErrors, offlineHint, variantChecks, keinAndererVersuch);
    if ((r == kKomTestFehler || r == kKomTestAbgelehnt) && tryOtherInterface && !keinAndererVersuch) {
        iShowMeldung(-1, 0, 0, "", sSprachText(kSucheGeraetText), -1);
        std::this_thread::sleep_for(std::chrono::milliseconds(zustand().suchePauseMs));
        vSetInterface(schnittstelle == 1 ? 0 : 1);
        r = einLauf(mode, showErrors, offlineHint, variantChecks, keinAndererVersuch);
        if (r != kKomTestVerbunden) vSetInterface(schnittstelle);
        iShowMeldung(-2, 0, 0, "", "", -1);
    }
    // Cancelled by the user: nothing stays open, whatever the test had found.
    if (bSucheAbgebrochen()) {
        if (qvlGetConnection() != 0) qvlClose();
        r = kKomTestAbgelehnt;
    }
    // Control bits a link that died left in this module go back first.
    if (r == kKomTestVerbunden && mode == 1) iSteuerbitsOffenZurueckgeben();
    vSetKomFlag(komVorher);
    return r;
}
