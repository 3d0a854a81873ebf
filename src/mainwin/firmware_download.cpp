/*
 * Loads a hex file into the connected module and reports how it ended. iInitFirmwareDownload
 * clears the way with password, communication test and file choice, then hands over to
 * iFirmwareDownload. That checks the whole file, opens the connection anew with its own timeouts
 * and lets ablauf step the library for as long as it reports a running download. The outcome is
 * put into words by text, format and grund and goes through zeigeErgebnis, which also keeps it.
 * The unlocked flag, the password question, the last result text and the waiting window's panel
 * sit in one shared Zustand, which the small accessors read and write.
 */
#include "mainwin/firmware_download.h"

#include <chrono>
#include <cstdio>

#include "comm/connection.h"
#include "comm/connection_test.h"
#include "comm/error_routine.h"
#include "core/device_state.h"
#include "parwin/form_builder.h"
#include "qvllib/hex_file.h"
#include "qvllib/qvllib.h"
#include "mainwin/service_password.h"
#include "resources/download_panels.h"
#include "ui/message_box.h"
#include "ui/ui.h"

namespace {

constexpr int kDownloadTimeoutLesen = 100;
constexpr int kDownloadTimeoutSchreiben = 200;
// The longest path taken from the file dialog: 260 characters pass, 261 count as no file chosen. A
// path from the command line is not measured against it.
constexpr int kDateiNameMax = 260;
// Nobody is there to press Cancel in a batch run ("noshow"): the waiting
// window's text goes to the error output, and the wait for the module's
// restart ends as Cancel would once it has lasted this long (time enough to
// switch a module off and on, for a hand or a test bench's relay).
constexpr auto kUnbeaufsichtigtWarten = std::chrono::seconds(60);

// An empty passwort means that the service-password dialog asks. wartePanel is above 0 only while
// a WarteFenster has its panel open.
struct Zustand {
    int freigabe = 0;
    std::function<int()> passwort;
    std::string meldung;
    int wartePanel = 0;
};
// A static inside the function is built at its first use, so a setter called during another file's
// static initialisation already finds it complete.
Zustand& zustand() {
    static Zustand z;
    return z;
}

// A language outside 0..2 falls back to German, so the index never leaves the table.
std::string text(int sprache, const char* de, const char* en, const char* fr) {
    const char* t[3] = {de, en, fr};
    return t[sprache >= 0 && sprache <= 2 ? sprache : 0];
}

std::string format(const std::string& muster, const std::string& a, const std::string& b = "") {
    std::string s = muster;
    for (const std::string* w : {&a, &b}) {
        const auto at = s.find("%s");
        if (at == std::string::npos) break;
        s.replace(at, 2, *w);
    }
    return s;
}

// Two characters of prefix, eight digits and the terminator make 11, which fits the buffer; 0x1F00
// becomes "0x00001F00".
std::string hex8(std::uint32_t v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%08X", v);
    return buf;
}

// Why the checks refused the file, one line in the language.
std::string grund(int sprache, const qvlhex::Report& r, const std::string& familie) {
    const std::string zeile = std::to_string(r.line);
    switch (r.fault) {
    case qvlhex::Fault::Checksum:
        return format(text(sprache, "Zeile %s: Prüfsumme falsch.", "Line %s: wrong checksum.",
                           "Ligne %s: somme de contrôle fausse."), zeile);
    case qvlhex::Fault::Truncated:
        return text(sprache, "Die Datei ist unvollständig (sie endet vor ihrem Endesatz).",
                    "The file is incomplete (it ends before its end record).",
                    "Le fichier est incomplet (il finit avant son enregistrement de fin).");
    case qvlhex::Fault::NoData:
        return text(sprache, "Die Datei enthält keine Daten.", "The file holds no data.",
                    "Le fichier ne contient pas de données.");
    case qvlhex::Fault::TooLarge:
        return text(sprache, "Die Datei ist zu gross.", "The file is too large.", "Le fichier est trop grand.");
    // The first placeholder takes the whole range as one word, for example "0x00001000 -
    // 0x00001FFF", the second the connected family.
    case qvlhex::Fault::Address:
        return format(text(sprache, "Die Daten (%s) liegen ausserhalb des Speichers des Geräts %s.",
                           "The data (%s) lie outside the memory of the %s device.",
                           "Les données (%s) sont hors de la mémoire de l'appareil %s."),
                      hex8(r.lowest) + " - " + hex8(r.highest), familie);
    // The order of the words matters: the family named in the file comes first, then that of the
    // connected device.
    case qvlhex::Fault::Family:
        return format(text(sprache, "Die Datei ist für ein Gerät %s, angeschlossen ist ein Gerät %s.",
                           "The file is made for a %s device; the connected device is a %s.",
                           "Le fichier est fait pour un appareil %s; l'appareil connecté est un %s."),
                      r.family, familie);
    case qvlhex::Fault::Format:
    default:
        if (r.line == 0)
            return text(sprache, "Die Datei kann nicht gelesen werden.", "The file cannot be read.",
                        "Le fichier ne peut pas être lu.");
        return format(text(sprache, "Zeile %s: kein gültiger Hex-Datensatz.", "Line %s: not a valid hex record.",
                           "Ligne %s: pas d'enregistrement hex valide."), zeile);
    }
}

std::string wiederholenHinweis(int sprache) {
    return text(sprache,
                "Das Gerät bleibt im Bootloader. Starten Sie den Download erneut;\n"
                "dazu muss das Gerät nicht aus- und eingeschaltet werden.",
                "The device stays in its bootloader. Start the download again;\n"
                "the device need not be switched off and on for it.",
                "L'appareil reste dans son bootloader. Relancez le download;\n"
                "il n'est pas nécessaire de mettre l'appareil hors et en service.");
}

// The result box, or the error output of a batch run.
void zeigeErgebnis(int zeigen, const std::string& meldung) {
    // Kept before it is shown, so that sGetFirmwareDownloadMeldung already returns the new text
    // while the box is open.
    zustand().meldung = meldung;
    if (zeigen)
        iShowMeldung(0, 3, 0, "", meldung, -1);
    else
        uiReportUnattended("", meldung);
}

// The waiting window while the module is to be restarted; removed with the guard.
class WarteFenster {
public:
    explicit WarteFenster(int sprache) {
        const std::string titel =
            text(sprache, " Download Mitteilung", " Download Message", " Download Information");
        const std::string hinweis = text(sprache, "Bitte Gerät Aus- und Wiedereinschalten",
                                         "Please switch off and on again the card",
                                         "Veuillez s.v.p. mettre hors et en service la carte");
        // Only a batch run gets an end time. With a user present bis_ stays at the maximum, and
        // the time check in abgebrochen never ends the wait.
        if (uiGetUnattended()) {
            uiReportUnattended(titel, hinweis);
            bis_ = std::chrono::steady_clock::now() + kUnbeaufsichtigtWarten;
        }
        panel_ = iLoadDownloadPanel(iGetMainPanelHandle(), DWL_MSG);
        // Without a panel the download still goes on: panel_ is set to 0, so schliessen has
        // nothing to remove, and the wait can then end only through the time limit or the
        // program's close flag.
        if (panel_ <= 0) {
            panel_ = 0;
            return;
        }
        uiSetPanelTitle(panel_, titel);
        uiSetText(panel_, DWL_MSG_TEXTMSG, hinweis);
        uiSetCaption(panel_, DWL_MSG_ABBR, text(sprache, "__Abbrechen", "__Cancel", "__Annuler"));
        uiInstallPopup(panel_);
        zustand().wartePanel = panel_;
        uiProcessSystemEvents();
    }
    ~WarteFenster() { schliessen(); }
    // A copy would remove and discard the same panel a second time.
    WarteFenster(const WarteFenster&) = delete;
    WarteFenster& operator=(const WarteFenster&) = delete;
    // May be called more than once: ablauf closes the window at the first progress and the
    // destructor calls this again, which then finds panel_ at 0.
    void schliessen() {
        if (panel_ > 0) {
            uiRemovePopup(panel_);
            uiDiscardPanel(panel_);
        }
        panel_ = 0;
        zustand().wartePanel = 0;
    }
    bool offen() const { return panel_ > 0; }
    // True when Cancel or the close box was pressed, or the program closes;
    // in a batch run also when nobody restarted the module in time.
    bool abgebrochen() const {
        if (std::chrono::steady_clock::now() >= bis_) return true;
        UiEvent ev;
        // Reads the queue until it is empty or a cancel turns up. Events of other panels are taken
        // out and dropped, so their buttons have no effect during the wait.
        while (uiPollEvent(&ev, 0)) {
            if (ev.panel != panel_) continue;
            if ((ev.kind == UI_EVENT_COMMIT && ev.control == DWL_MSG_ABBR) ||
                (ev.kind == UI_EVENT_CLOSE && ev.control == 0))
                return true;
        }
        return uiGetCloseFlag();
    }

private:
    int panel_ = 0;
    // The end of the wait in a batch run; a window waits for the user.
    std::chrono::steady_clock::time_point bis_ = std::chrono::steady_clock::time_point::max();
};

// iFirmwareDownload tells only Fertig apart; Fehler and Abbruch end in the same text, to which
// begonnen may add the hint about starting again.
enum class Ende { Fertig, Fehler, Abbruch };

// The steps of the library until the download ends; begonnen tells whether the
// bootloader had answered.
Ende ablauf(int download, int sprache, bool& begonnen) {
    WarteFenster warten(sprache);
    const std::string gestartet =
        text(sprache, "Programm Download gestartet...\nGerät nicht ausschalten während Update durchgeführt wird!",
             "Program download started...\nDont't switch off the device while update is running!",
             "Program download commencé...\nNe mettez pas hors service la carte tandis l'update est active!");
    bool fortschritt = false;
    bool abbruch = false;
    // Starts as running so that at least one library step is made.
    int rc = QVL_DOWNLOAD_RUNNING;
    while (rc == QVL_DOWNLOAD_RUNNING) {
        int state = 0;
        rc = qvl_Download_Process(download, state);
        // As long as state is 0 the waiting window is asked for a cancel. The first other value
        // closes that window and opens the progress display, and from the next pass on the cancel
        // comes from iShowTransmitStatus.
        if (state == 0) {
            if (warten.abgebrochen()) abbruch = true;
        } else if (!fortschritt) {
            begonnen = true;
            fortschritt = true;
            warten.schliessen();
            iShowTransmitStatus(1, gestartet.c_str(), 0, 0);
        } else if (iShowTransmitStatus(2, nullptr, state, 0) == 1 || uiGetCloseFlag()) {
            abbruch = true;
        }
        // A cancel leaves the loop only while the download is still running. If the same step
        // finished it, the loop ends by itself and the library's result counts.
        if (abbruch && rc == QVL_DOWNLOAD_RUNNING) break;
    }
    // The progress display is ended only if it was opened; a cancel during the wait never got that
    // far.
    if (fortschritt) iShowTransmitStatus(3, nullptr, 100, rc == QVL_OK ? 0 : 1);
    // Tested before abbruch, so a download that completed in the step of the cancel is reported as
    // done.
    if (rc == QVL_OK) return Ende::Fertig;
    return abbruch ? Ende::Abbruch : Ende::Fehler;
}

}  // namespace

void vSetFirmwarePasswortAbfrage(std::function<int()> ask) { zustand().passwort = std::move(ask); }
int cGetFirmwareDownloadFreigabe() { return zustand().freigabe; }
// Values other than 0 and 1 are ignored and the flag keeps its state.
void vSetFirmwareDownloadFreigabe(int v) {
    if (v == 0 || v == 1) zustand().freigabe = v;
}
std::string sGetFirmwareDownloadMeldung() { return zustand().meldung; }
int iGetDownloadWartePanel() { return zustand().wartePanel; }

int iFirmwareDownload(int showResult, const std::string& hexFile, int language) {
    const std::string ungueltig = text(language, "Ungültige Datei", "Invalid file", "Fichier non valide");
    if (hexFile.empty()) {
        zeigeErgebnis(showResult, ungueltig);
        return FW_DOWNLOAD_KEINE_DATEI;
    }
    // The whole file is checked for this module before the line is touched.
    const std::string familie = pcGetDeviceName(iGetDevice());
    qvlhex::Report bericht;
    if (qvl_Download_HexFile_Check(hexFile, familie, &bericht) != QVL_OK) {
        zeigeErgebnis(showResult, ungueltig + "\n\n" + grund(language, bericht, familie));
        return FW_DOWNLOAD_KEINE_DATEI;
    }
    // From here on the connection belongs to this function, and both ways out, a failed Init and
    // the end of ablauf, close it.
    qvlReConnect(0);
    qvlOpen(cGetInterface(), "", 1);
    qvlSetTimeout(kDownloadTimeoutLesen, kDownloadTimeoutSchreiben);
    const std::string nichtOk =
        text(language, "Programm Download nicht OK", "Program download not OK", "Program download ne pas OK");
    int download = 0;
    if (qvl_Download_HexFile_Init(download, qvlGetConnection(), hexFile, familie) != QVL_OK) {
        qvlClose();
        zeigeErgebnis(showResult, nichtOk);
        return FW_DOWNLOAD_FEHLER;
    }
    bool begonnen = false;
    const Ende ende = ablauf(download, language, begonnen);
    // The download was given the connection at Init, so it is freed before that connection is
    // closed.
    qvl_Download_Free(download);
    qvlClose();
    if (ende == Ende::Fertig) {
        zeigeErgebnis(showResult,
                      text(language, "Programm Download OK", "Program download OK", "Program download OK"));
        return FW_DOWNLOAD_OK;
    }
    // Once the bootloader took over, the module waits there for a new attempt.
    zeigeErgebnis(showResult, begonnen ? nichtOk + "\n\n" + wiederholenHinweis(language) : nichtOk);
    return FW_DOWNLOAD_FEHLER;
}

int iInitFirmwareDownload(const std::string& hexFile) {
    const bool ausMenue = hexFile.empty();
    if (ausMenue && zustand().freigabe == 0) {
        const auto& frage = zustand().passwort;
        // The comparison belongs to the dialog's branch alone: any non-zero result of
        // iPasswortEingabe counts as 1, while a question set from outside must itself return
        // exactly 1.
        const int passt =
            frage ? frage() : iPasswortEingabe(PASSWORT_SERVICE, PASSWORT_KEINS, 0, iGetSprache()) != 0 ? 1 : 0;
        if (passt != 1) {
            vKomAbbruch();
            return FW_INIT_FEHLER;
        }
        // Set before the communication test, so the password is not asked again in this run even
        // if a later step fails.
        zustand().freigabe = 1;
    }
    if (cKommunikationTest(2, 1, 1, 0, 0) != kKomTestVerbunden) {
        vKomAbbruch();
        return FW_INIT_FEHLER;
    }
    std::string datei = hexFile;
    if (ausMenue) {
        const std::string titel = sSprachText("Download Datei", "Download File", "Fichier Downlaod");
        if (uiSelectFile(titel, "", "*.mhx", false, &datei) != 1 || datei.empty() ||
            datei.size() > kDateiNameMax) {
            vKomAbbruch();
            return FW_INIT_KEINE_DATEI;
        }
    }
    const int r = iFirmwareDownload(ausMenue ? 1 : 0, datei, iGetSprache());
    if (r == FW_DOWNLOAD_OK) return FW_INIT_OK;
    // Every way out except success passes through vKomAbbruch. The path cannot be empty at this
    // point, so FW_DOWNLOAD_KEINE_DATEI here means that the checks refused the file.
    vKomAbbruch();
    return r == FW_DOWNLOAD_KEINE_DATEI ? FW_INIT_UNGUELTIG : FW_INIT_FEHLER;
}
