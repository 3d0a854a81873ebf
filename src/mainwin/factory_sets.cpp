#include "mainwin/factory_sets.h"

#include "catalogue/limits.h"
#include "catalogue/transfer_groups.h"
#include "catalogue/value_store.h"
#include "comm/connection.h"
#include "comm/error_routine.h"
#include "comm/status_words.h"
#include "comm/transfers.h"
#include "core/device_state.h"
#include "core/version.h"
#include "files/file_services.h"
#include "files/parameter_save.h"
#include "mainwin/config_services.h"
#include "parwin/parameter_window.h"
#include "ui/language.h"
#include "ui/message_box.h"
#include "ui/ui.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace {

enum : int {
    kKnopfOk = 0,
    kKnopfJaNein = 2,
    kKnopfNotiz = -1,
    kNotizWeg = -2,
    kArtFrage = 1,
    kArtInfo = 3,
    kArtWarnung = 4,
    kArtFehler = 5,
    kAntwortJa = 2,
    kStatusLesen = 161,
    kGruppeIdentitaet = 178,
    kParGeraeteTyp = 10541,
    kParLoeschText = 100001,
    kParDateiName = 10643,
    kKartentypZeichen = 50,  // the card-type digit in the device-type text
    kVersionModul = 0,
    kVersionGespeichert = -1,
};
constexpr const char* kVersionOhneTypTest = "-2";
constexpr const char* kProgramm = "ORVA";

constexpr SprachText kNurDisable = {
    {"Werkseinstellungen laden ist nur möglich,\nwenn alle Kanäle im Betriebszustand 'Disable' sind.",
     "Load default setting is only possible,\nif all chanels have the control mode 'Disable'.",
     "Charger réglage d'usine est seulement possible,\nsi tous les canals ont la mode d'opération 'Disable'."}};
constexpr SprachText kUeberschreiben = {
    {"Die aktuellen Daten auf der Kelvarin-Elektronik werden\ndurch die Werkseinstellungen überschrieben!\nWollen Sie "
     "weiterfahren?",
     "The actual data on the Kelvarin-Electronic will be\noverwritten with the default setting values!\nWould you like "
     "to continue?",
     "Les données actuelles sur la Kelvarin-éléctronique seront\nsurécrites avec les données de la réglage "
     "d'usine!Voulez-vous continuer?"}};
constexpr SprachText kVorherSpeichern = {
    {"Sollen die aktuellen Parameter vorgängig in eine Datei gespeichert werden?",
     "Do you want to save the data previous in a file?",
     "Voulez-vous sauvegarder les données précédemment dans une fichier?"}};
constexpr SprachText kTypFalsch = {
    {"Der Typ der angeschlossenen Kelvarin-Elektronik stimmt nicht mit\nder Konfiguration vom ORVA überein.\nDas "
     "Laden der Werkseinstellungen ist nicht möglich!",
     "The type of the connected Kelvarin-Electronic does not correspond\nwith the configuration of the ORVA.\nTo load "
     "the default setting is not possible!",
     "La type de la Kelvarin-éléctronique connectée ne\ncorresponde pas avec le logciel ORVA!\nCharger la réglage "
     "d'usine n'est pas possible!"}};
constexpr SprachText kLadenFehler = {
    {"Werkseinstellungen laden war nicht erfolgreich.\nDie Kelvarin-Elektronik ist möglicherweise unvollständig "
     "programmiert!\n",
     "Load default setting was not successful.\nThe Kelvarin-Electronic is probably programmed incorrectly!\n",
     "Load default setting was not successful.\nThe Kelvarin-Electronic is probably programmed incorrectly!\n"}};
constexpr SprachText kLadenOk = {{"Werkseinstellungen wurden erfolgreich geladen!",
                                  "Default settings were successfully loaded!",
                                  "Réglage d'usine a été chargé avec succès!"}};
constexpr const char* kLoeschenFrage =
    "Alle Parameter auf der Kelvarin-Elektronik werden gelöscht!\nEs ist keine sichere Funktion mehr "
    "gewährleistet!\nWollen sie weiterfahren?";
constexpr const char* kLoeschenWarten =
    "Das EEPROM wird gelöscht.\nDieser Vorgang kann einige Sekunden dauern.\nBitte warten...";
constexpr const char* kLoeschenOk = "Vorgang erfolgreich abgeschlossen\nDas EEPROM auf der Kelvarin-Elektronik ist nun gelöscht!";
constexpr const char* kLoeschenOffLine =
    "ORVA wechselt nun automatisch in den OFF-Line Modus.\nKonfigurieren Sie anschliessend die Kelvarin-Elektronik "
    "neu\nund schreiben Sie einen neuen Parametersatz herunter!";
constexpr SprachText kLoeschenFehler = {
    {"Das EEPROM konnte nicht gelöscht werden!\nDie Parameter auf der Kelvarin-Elektronik sind möglicherweise "
     "unvollständig.",
     "The EEPROM could not be cleared!\nThe parameters on the Kelvarin-Electronic may be incomplete.",
     "L'EEPROM n'a pas pu être effacé!\nLes paramètres sur la Kelvarin-éléctronique sont peut-être incomplets."}};
constexpr SprachText kLoeschenOffLineFehler = {
    {"Das EEPROM kann nur im ON-Line Modus gelöscht werden!", "The EEPROM can only be cleared in the ON-Line mode!",
     "L'EEPROM ne peut être effacé qu'en mode ON-Line!"}};

int meldung(int knoepfe, int art, const std::string& text) { return iShowMeldung(knoepfe, art, 0, "", text, -1); }

int pruefeVersion(const char* typ, int modus)
{
    const auto& pruefe = sParamDateiDienste().checkVersion;
    return pruefe ? pruefe(typ, modus) : 0;
}

void fensterNeu()
{
    if (const auto& f = sKonfigDienste().fensterNeu) f(0, 0);
}

// Every channel up to the last free one must be in the state 'Disable'; a
// failed read counts as not known, so nothing is loaded.
bool alleKanaeleDisable()
{
    if (!cGetKomFlag()) return false;
    const int erster = cGetQVLV2Flag() == 1 ? 1 : 32;
    for (int k = 0; k <= cGetAnzFreiKanaele(); ++k) {
        std::array<std::uint8_t, 2> status{};
        if (iStatusHandling(1, kStatusLesen, 2, status, erster + 2 * k, k, 0) != 0 || !cGetKomFlag()) return false;
        if ((status[0] & 1) == 0) return false;
    }
    return true;
}

// Asks whether to save the set first; a Yes asks again until a save succeeds.
void vorherSpeichern()
{
    while (meldung(kKnopfJaNein, kArtFrage, sSprachText(kVorherSpeichern)) == kAntwortJa) {
        if (cWerteSpeichern(SPEICHERN_FRAGEN, nullptr, kProgramm, pcGetProgramVersion()) == SPEICHERN_OK) return;
    }
}

// The module's device type, read fresh, must pass the version check (which
// knows the family by it); where the text is long enough to carry a card-type
// digit at its place, that digit must be the program's card type. Otherwise
// the configuration string and the flags are put back and false is returned.
bool gleicherKartentyp()
{
    const std::string konfig = pucGetKonfigByte();
    const int erster = cGetQVLV2Flag() == 1 ? 1 : 32;
    const bool gelesen =
        cWerteLesen(iGetGruppenNr(kGruppeIdentitaet), 2, erster, MasterParamTypes(), MasterParamList()) == 0;
    std::string typ;
    if (gelesen) cGetParamValue(kParGeraeteTyp, 0, &typ, nullptr, nullptr);
    const bool mitZiffer = static_cast<int>(typ.size()) > kKartentypZeichen;
    const bool passt = gelesen && pruefeVersion(typ.c_str(), kVersionModul) == 0 &&
                       (!mitZiffer || typ[kKartentypZeichen] - '0' == iGetKartentyp());
    if (passt) return true;
    if (gelesen) meldung(kKnopfOk, 0, sSprachText(kTypFalsch));
    vSetKonfigByte(konfig);
    pruefeVersion(kVersionOhneTypTest, kVersionGespeichert);
    return false;
}

// The set that comes next is the module's, held in no file: it takes the name
// of a set read from the module, and the next save asks where. A backup saved
// before the load is not its file.
void satzOhneDatei()
{
    std::vector<char> name(static_cast<std::size_t>(std::max(1, iGetCharTypeLen(kParDateiName))) + 1, '\0');
    cGetParamDefVal(name.data(), kParDateiName, 0);
    name.back() = '\0';
    cSetParamValue(kParDateiName, 0, name.data(), 0, 0.0);
    vSetDateiFlag(0);
}

void ladenFehlgeschlagen()
{
    fensterNeu();
    meldung(kKnopfOk, kArtFehler, sSprachText(kLadenFehler));
}

// Save commands behind the service password: 169 and 171.
void werksSpeichern(int befehl, const char* gut, const char* schlecht)
{
    if (!iKonfigPasswort()) return;
    if (cBefehlSenden(befehl, 0) == 0) meldung(kKnopfOk, kArtInfo, gut);
    else meldung(kKnopfOk, kArtFehler, schlecht);
}

// Timer callbacks and the link's time-outs as they were, on every way out.
class LoeschRahmen {
public:
    LoeschRahmen() { uiSuspendTimerCallbacks(); vGetTimeout(erste_, zweite_); }
    ~LoeschRahmen()
    {
        qvlSetTimeout(erste_, zweite_);
        uiResumeTimerCallbacks();
    }
    LoeschRahmen(const LoeschRahmen&) = delete;
    LoeschRahmen& operator=(const LoeschRahmen&) = delete;

private:
    int erste_ = 0;
    int zweite_ = 0;
};

// Writes the clear text; true when the module took it.
bool loeschTextSenden()
{
    std::vector<char> text(static_cast<std::size_t>(std::max(1, iGetCharTypeLen(kParLoeschText))) + 1, '\0');
    cGetParamDefVal(text.data(), kParLoeschText, 0);
    text.back() = '\0';
    cSetParamValue(kParLoeschText, 0, text.data(), 0, 0.0);
    int typ = 0;
    void* wert = pvGetParamInfo(&typ, kParLoeschText, 0);
    int gruppe = 0;
    const int pos = iGetParamGruppeMC(&gruppe, kParLoeschText);
    if (!wert || pos < 0) return false;
    if (qvlSetTimeout(kClearZeitErste, kClearZeitZweite) != 0) return false;
    return cSendSingleValue(kParLoeschText, 0, typ, wert, gruppe, pos, 1, 1.0) == 0;
}

} // namespace

void vLoadDefParam()
{
    if (!alleKanaeleDisable()) {
        meldung(kKnopfOk, kArtInfo, sSprachText(kNurDisable));
        return;
    }
    if (meldung(kKnopfJaNein, kArtFrage, sSprachText(kUeberschreiben)) != kAntwortJa) return;
    vorherSpeichern();
    if (!gleicherKartentyp()) return;
    if (cBefehlSenden(kBefehlWerksLaden, 0) != 0 || cBefehlSenden(kBefehlSpeichern, 0) != 0) {
        ladenFehlgeschlagen();
        return;
    }
    // The module holds its factory set now; the program reads it.
    satzOhneDatei();
    if (const auto& init = sKonfigDienste().orvaInit) init(0, 0, 0);
    if (!cGetKomFlag()) {
        ladenFehlgeschlagen();
        return;
    }
    if (const auto& neu = sParamFensterDienste().hauptfensterAuffrischen) neu(2);
    meldung(kKnopfOk, kArtInfo, sSprachText(kLadenOk));
}

void vSaveDefParam()
{
    werksSpeichern(kBefehlWerksSpeichern, "Werkseinstellungen speichern i.O.", "Werkseinstellungen speichern nicht i.O.");
}

void vSaveBusDefParam()
{
    constexpr const char* kGut = "Bus-Werkseinstellungen speichern i.O.";
    constexpr const char* kSchlecht = "Bus-Werkseinstellungen speichern nicht i.O.";
    // A second-generation module has no fieldbus factory set: the command would
    // store nothing, so it is not reported as stored.
    if (cGetQVLV2Flag() == 1) {
        if (iKonfigPasswort()) meldung(kKnopfOk, kArtFehler, kSchlecht);
        return;
    }
    werksSpeichern(kBefehlBusWerks, kGut, kSchlecht);
}

void vClearEEPROMFunkt()
{
    LoeschRahmen rahmen;
    if (!iKonfigPasswort()) return;
    if (meldung(kKnopfJaNein | static_cast<int>(MELDUNG_FOCUS_2), kArtFrage, kLoeschenFrage) != kAntwortJa) return;
    if (!cGetKomFlag()) {
        meldung(kKnopfOk, kArtFehler, sSprachText(kLoeschenOffLineFehler));
        return;
    }
    meldung(kKnopfNotiz, kArtInfo, kLoeschenWarten);
    const bool gut = loeschTextSenden();
    meldung(kNotizWeg, kArtInfo, "");
    if (gut) {
        meldung(kKnopfOk, kArtWarnung, kLoeschenOk);
        meldung(kKnopfOk, kArtWarnung, kLoeschenOffLine);
    } else {
        meldung(kKnopfOk, kArtFehler, sSprachText(kLoeschenFehler));
    }
    // Whatever the module holds now, the program's set no longer matches it.
    if (cGetKomFlag()) vKomAbbruch();
}
