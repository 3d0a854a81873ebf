// The download, off-line and on-line roads of the program's start.
#include "app/start_roads.h"

#include "app/version_check.h"
#include "comm/error_routine.h"
#include "core/device_state.h"
#include "ui/language.h"
#include "ui/ui.h"

namespace {

bool bPfadZuLang(const std::string& pfad) { return pfad.size() > kMaxPfadLaenge; }

// A batch run that cannot do what its command line asks says why on the
// error output, headed by the word whose file is missing or unusable.
void vBatchMelden(const char* wort, const std::string& problem, const std::string& folge) {
    uiReportUnattended(wort, problem + " " + folge);
}

std::string sNameFehlt() {
    return sSprachText("Der Name der Datei fehlt.", "The file name is missing.", "Le nom du fichier manque.");
}

std::string sNameLeer() {
    return sSprachText("Der Name der Datei ist leer.", "The file name is empty.", "Le nom du fichier est vide.");
}

std::string sNameZuLang() {
    const std::string n = std::to_string(kMaxPfadLaenge);
    return sSprachText(("Der Name der Datei ist länger als " + n + " Zeichen.").c_str(),
                       ("The file name is longer than " + n + " characters.").c_str(),
                       ("Le nom du fichier a plus de " + n + " caractères.").c_str());
}

// A name as a message shows it: a long one cut short, never inside a character.
std::string sGezeigterName(const std::string& name) {
    constexpr std::size_t kMaxGezeigt = 80;
    if (name.size() <= kMaxGezeigt) return name;
    std::size_t ende = kMaxGezeigt;
    while (ende > 0 && (static_cast<unsigned char>(name[ende]) & 0xC0) == 0x80) --ende;
    return name.substr(0, ende) + "...";
}

std::string sKeinParName(const std::string& name) {
    const std::string n = sGezeigterName(name);
    return sSprachText(("\"" + n + "\" ist kein Name einer Parameterdatei (*.par).").c_str(),
                       ("\"" + n + "\" is not the name of a parameter file (*.par).").c_str(),
                       ("\"" + n + "\" n'est pas le nom d'un fichier de paramètres (*.par).").c_str());
}

std::string sNichtsGeladen() {
    return sSprachText("Es wird nichts geladen.", "Nothing is loaded.", "Rien n'est chargé.");
}

// A parameter file that cannot be loaded: the loader usually records the
// code itself, and an over-long name never reaches it.
int iLadeDatei(const std::string& datei, bool batch, const StartDienste& d) {
    const bool zuLang = bPfadZuLang(datei);
    if (zuLang && batch) vBatchMelden("load", sNameZuLang(), sNichtsGeladen());
    const bool geladen = !zuLang && d.werteLaden && d.werteLaden(datei) == 1;
    if (!geladen) vSetOrvaError(ORVA_ERR_LADEN);
    return geladen ? START_SENDEN : 0;
}

// "load" that names no file in a batch run: there is nothing to load, and the
// run ends with the load's code. (An interactive run reads the module, as
// without the word.)
void vLadenOhneDatei() {
    vBatchMelden("load", sNameFehlt(), sNichtsGeladen());
    vSetOrvaError(ORVA_ERR_LADEN);
}

void vOfflineWeg(const Kommandozeile& k, const StartDienste& d) {
    if (d.orvaInit) d.orvaInit(START_INIT_OHNE_MODUL, k.noshow ? 1 : 0);
    iCheckVersion(kVersionCheckOhneTyp, VERSION_MODE_GESPEICHERT);
    vKomAbbruch();
    int modus = 0;
    if (k.parDatei == kNeuKVR)
        modus = START_NEU_KVR;
    else if (k.parDatei == kNeuNotUsed)
        modus = START_NEU_STANDARD;
    else
        modus = iLadeDatei(k.parDatei, k.noshow, d);
    iCheckVersion(kVersionCheckOhneTyp, VERSION_MODE_GESPEICHERT);
    if (k.send && modus != 0) {
        if (d.changeOnOffLine)
            d.changeOnOffLine(modus, k.noshow ? 1 : 0);
        else
            vSetOrvaError(ORVA_ERR_SENDEN);
        vSetEnableLVDTKom(0);
    }
}

// Why the command line's "save" names no file it can write; empty when it
// names one.
std::string sSpeicherNameProblem(const Kommandozeile& k) {
    if (k.saveDatei.empty()) {
        if (!k.saveOhnePar) return sNameFehlt();
        return k.saveOhnePar->empty() ? sNameLeer() : sKeinParName(*k.saveOhnePar);
    }
    return bPfadZuLang(k.saveDatei) ? sNameZuLang() : std::string();
}

// "save" needs a ".par" file name; a name the system cannot take is refused
// whole, never cut to another file's name (a batch run says which it was); a
// file that could not be written (its folder missing or closed to the user)
// is refused with the save's message.
bool bSpeicherbar(const Kommandozeile& k, const StartDienste& d) {
    if (const std::string problem = sSpeicherNameProblem(k); !problem.empty()) {
        if (k.noshow)
            vBatchMelden("save", problem,
                         sSprachText("Es wird nichts gespeichert.", "Nothing is saved.", "Rien n'est enregistré."));
        return false;
    }
    return !d.speicherZielPruefen || d.speicherZielPruefen(k.saveDatei) == 1;
}

void vOnlineWeg(const Kommandozeile& k, const StartDienste& d) {
    // A file "save" cannot write is refused before the module is read: a
    // batch run ends there, an interactive one reads the module and saves nothing.
    bool speichern = k.save;
    if (speichern && !bSpeicherbar(k, d)) {
        vSetOrvaError(ORVA_ERR_SPEICHERN);
        if (k.noshow) return;
        speichern = false;
    }
    if (d.orvaInit)
        d.orvaInit(START_INIT_LESEN, k.noshow ? 1 : 0);
    else
        vSetOrvaError(ORVA_ERR_LESEN);
    vSetEnableLVDTKom(0);
    if (!speichern || iGetOrvaError() == ORVA_ERR_LESEN) return;
    const bool gespeichert = d.werteSpeichern && d.werteSpeichern(k.saveDatei) == 1;
    if (!gespeichert) vSetOrvaError(ORVA_ERR_SPEICHERN);
}

}  // namespace

void vUebernehmeKommandozeile(const Kommandozeile& k) {
    if (!k.worte) return;
    vSetEnableHARTSendKom(0);
    vSetEnableJ1939SendKom(0);
    if (k.demo) vSetDemoFlag(1);
    if (k.noshow) vSetBatchFlag(1);
    if (k.rs232) {
        vSetInterface(0);
        vSetDesiredRS232Port(k.port.c_str());
        vSetSessionRS232Port(k.port.c_str());
    }
    if (k.usb && !k.usbGeraet.empty()) vSetDesiredUSBDevice(k.usbGeraet.c_str());
    if (k.lvdt) vSetEnableLVDTKom(1);
    if (k.hart) vSetEnableHARTSendKom(1);
    if (k.j1939) vSetEnableJ1939SendKom(1);
}

StartErgebnis eStartWege(const Kommandozeile& k, const StartDienste& d) {
    if (k.download) {
        const bool nutzbar = !k.firmwareDatei.empty() && !bPfadZuLang(k.firmwareDatei);
        if (!nutzbar && k.noshow)
            vBatchMelden("download", k.firmwareDatei.empty() ? sNameFehlt() : sNameZuLang(),
                         sSprachText("Es wird keine Firmware geladen.", "No firmware is loaded.",
                                     "Aucun firmware n'est chargé."));
        const bool ok = nutzbar && d.firmwareDownload && d.firmwareDownload(k.firmwareDatei) == 0;
        return {true, ok ? 0 : -1};
    }
    if (k.noshow && k.load && k.parDatei.empty())
        vLadenOhneDatei();
    else if (!k.parDatei.empty())
        vOfflineWeg(k, d);
    else
        vOnlineWeg(k, d);
    vSetSpeichernFlag(0);
    vSetUngesichertFlag(0);
    if (k.noshow) return {true, iGetOrvaError()};
    return {};
}
