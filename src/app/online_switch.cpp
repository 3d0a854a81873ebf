// The on-line switch and the send of a data set.
#include "catalogue/state_params.h"
#include "core/help_files.h"
#include "app/online_switch.h"

#include <algorithm>
#include <chrono>
#include <initializer_list>
#include <string>

#include "app/defaults.h"
#include "app/roads_common.h"
#include "app/startup_read.h"
#include "app/status_tick.h"
#include "app/version_check.h"
#include "catalogue/hardware_checks.h"
#include "catalogue/limit_test.h"
#include "catalogue/selection.h"
#include "catalogue/transfer_groups.h"
#include "catalogue/value_store.h"
#include "comm/connection.h"
#include "comm/connection_test.h"
#include "comm/data_reads.h"
#include "comm/error_routine.h"
#include "comm/qvlv2_link.h"
#include "comm/read_snapshot.h"
#include "comm/recording_transfers.h"
#include "comm/transfers.h"
#include "core/device_state.h"
#include "mainwin/check_reports.h"
#include "mainwin/main_panel.h"
#include "mainwin/transfer_choice.h"
#include "ui/help.h"
#include "ui/message_box.h"
#include "ui/ui.h"

namespace {

enum : int {
    P_REGLER_MODUS = 201,
    P_MAGNETSTROM_FAKTOR = 11528,
    P_REGLER_FAKTOR = 11535,
    P_STROM_FAKTOR = 11521,
    P_ANAAUS_STROM_FAKTOR = 11556,
    P_ANAAUS_SPG_FAKTOR = 11550,
    KONFIG_POS_LAYOUT = 24,
};
constexpr int kHilfeKeineKommunikation = 90600;
constexpr int kMeldungOk = 0, kArtWarnung = 4;  // a message box's OK button, a warning
constexpr int kIdentitaet[] = {10541, 10542, 10543, 10544};
constexpr int kGeraeteName = 10087;
// LPH modules do not support these controller modes.
constexpr int kLphModusVon = -10;
constexpr int kLphModusBis = -6;

// First-generation group codes of the send, and those both generations share.
enum : int {
    GRP_FAKTOREN = 177,
    GRP_INFO = 178,
    GRP_BUS = 184,
    GRP_ALLGEMEIN = 193,
    GRP_KANAL_1 = 194,
    GRP_KANAL_2 = 195,
    GRP_KANAL_3 = 196,
    GRP_MAGNET = 197,
    GRP_REGLER = 198,
    GRP_LPH = 200,
    GRP_LVDT = 201,
    GRP_TEMPERATUR = 215,
    GRP_HANDBEDIENUNG = 60,
};
constexpr int kInfoErsterWert = 36;

const ProgramHooks& hooks() { return rProgramHooks(); }

bool bBus() { return cGetFeldbus() != 'A'; }

// A transfer's failure on this road. The transfers answer -1 for a link that
// failed or a program already off-line, the same number the road uses for the
// user's Cancel: only the road's own Cancel points may give that.
int uebertragung(int r) { return r == ROAD_ABBRUCH ? ROAD_VERBINDUNG : r; }

int sendeGruppe(int code) {
    return uebertragung(cWerteSenden(code, 1, 0, MasterParamTypes(), MasterParamList(), kMasterParamCount));
}
int leseGruppe(int code, int erster = 0) {
    return uebertragung(cWerteLesen(code, 1, erster, MasterParamTypes(), MasterParamList()));
}
int steuerwort(int wort) { return uebertragung(iSchreibeSteuerwort(wort)); }
int steuerwortAbschluss(int weg) { return uebertragung(iSteuerwortAbschluss(weg)); }
int befehl(int b) { return uebertragung(cBefehlSenden(b, 0)); }
int waehleKanal(int kanal) { return uebertragung(iWaehleKanal(kanal)); }
int leseEinzeln(int nr, int idx) { return uebertragung(cReadAutoSingleValue(nr, idx, nullptr)); }


// Reads or sends a list of values of one element; the first failure ends it.
int lese(std::initializer_list<int> nummern, int idx) {
    for (int nr : nummern)
        if (const int r = leseEinzeln(nr, idx); r != 0) return r;
    return 0;
}
int sende(std::initializer_list<int> nummern, int idx) {
    for (int nr : nummern)
        if (const int r = uebertragung(cSendAutoSingleValue(nr, idx, nullptr)); r != 0) return r;
    return 0;
}

const SprachText kTypMeldung = {{
    "Der Typ der angeschlossenen Kelvarin-Elektronik stimmt\nnicht mit der Konfiguration vom ORVA überein.\n"
    "Das Neu Programmieren ist nicht möglich!",
    "The type ot the connected Kelvarin-Electronic does\nnot correspond with the configuration of the ORVA.\n"
    "Reprograming is not possible!",
    "La type de la Kelvarin-éléctronique connectée ne\ncorresponde pas avec la configuration de la logciel ORVA!\n"
    "Reprogrammer n'est pas possible!",
}};


// The fieldbus parameter sets of a send; J1939 and HART are read back unless
// their send was asked for.
int busSaetze() {
    switch (cGetFeldbus()) {
        case 'D':
            if (cGetEnableJ1939SendKom() == 1) return iBusParameterSatz(0);
            if (const int r = iBusParameterSatz(2); r != 0) return r;
            return iBusParameterSatz(1);
        case 'E': return iBusParameterSatz(cGetEnableHARTSendKom() == 1 ? 0 : 1);
        default: return iBusParameterSatz(0);
    }
}
int sendeBusSaetze() { return uebertragung(busSaetze()); }

int sendeProfile() {
    if (cGetProfGenFlag() != 1 || !hooks().profileUebertragen) return 0;
    const int r = hooks().profileUebertragen(1, 1, -1, -1);
    return r < 0 ? 0 : r;
}

// The configuration values' factors and the recording channels after them.
void nachKonfigwerten(int r) {
    if (r == 0 && cGetSigAufzFlag() == 1)
        for (int nr : {11543, 11544, 11545})
            if (cReadAutoSingleValue(nr, 0, nullptr) != 0) break;
    if (hooks().initSignalAufzeichnung) hooks().initSignalAufzeichnung(1);
}

// The limit test of the set about to go out, with the program briefly off-line
// so that nothing is written back to the module from there.
void grenzwertTest() {
    vSetKomFlag(0);
    if (cTestPar(0, "p", 0, 0) != 0) cShowTestParError(0);
    vSetKomFlag(1);
}

// ---- second generation -------------------------------------------------------------
int konfigwerteV2() {
    const int gemerkt = iGetKanalNr();
    const int kanaele = cGetAnzParamKanaele();
    iShowTransmitStatus(1, sSprachText("Lesen Konfigwerte", "Loading config values",
                                       "Charger valeurs de configuration").c_str(), 0, 0);
    int r = 0;
    for (int c = 0; c < kanaele && r == 0; ++c) {
        cSetKanalNr(c);
        if (c == 0) {
            r = lese({11522, 11523, 11524, 11525}, c);
            if (r == 0 && cGetAnaAusAktiv(-1) > 0)
                r = lese({cGetAnaAusBereich(0) == 1 ? P_ANAAUS_STROM_FAKTOR : P_ANAAUS_SPG_FAKTOR}, c);
        }
        if (r == 0) r = sende({201, 501, 508, 509, 506, 507, 514, 515}, c);
        if (r == 0 && bBus()) r = sende({203, 512, 513}, c);
        if (r == 0 && cGetSollwertNeuFlag() == 1) {
            r = sende({10501, 10507, 10508, 10505, 10506, 10511, 10512}, c);
            if (r == 0 && bBus()) r = sende({207, 10509, 10510}, c);
        }
        if (r == 0 && bKanalMitRegler(c)) {
            r = sende({1301, 1201, 1208, 1209, 1206, 1207, 1210, 1211}, c);
            if (r == 0 && cGetSSIFlag() == 1) r = sende({1215, 1217}, c);
            if (r == 0 && bBus()) r = sende({204, 1212, 1213}, c);
            if (r == 0 && cGetIstwertNeuFlag() == 1) {
                r = sende({101201, 101207, 101208, 101205, 101206, 101209, 101210}, c);
                if (r == 0 && bBus()) r = sende({208, 101211, 101212}, c);
            }
        }
        if (r == 0 && iShowTransmitStatus(2, nullptr, 100 * (c + 1) / kanaele, 0) != 0) r = ROAD_ABBRUCH;
    }
    if (r == 0) {
        r = lese({P_STROM_FAKTOR}, 0);
        cSetKanalNr(gemerkt);
    }
    iShowTransmitStatus(3, nullptr, 0, r);
    return r;
}

int sequenzA(char batch, bool& busHinweis) {
    vSetEnableSigAufzKom(0);
    int r = steuerwort(STEUER_UEBERTRAG | STEUER_SENDEN);
    if (r == 0) {
        r = konfigwerteV2();
        nachKonfigwerten(r);
    }
    grenzwertTest();
    vSetEnableProfilKom(0);
    if (r == 0) r = iQVLV2GruppenTransmit(1, -1, 1, -1, -1);
    vSetEnableProfilKom(1);
    if (r == 0) r = sendeProfile();
    if (r == 0 && cGetHandBedFlag() == 1) {
        r = sendeGruppe(iGetGruppenNr(GRP_HANDBEDIENUNG));
        if (r == 0 && iGetDevice() == DEVICE_GN6) r = sendeGruppe(iGetGruppenNr(GRP_HANDBEDIENUNG));
    }
    if (r == 0) {
        if (cGetFeldbus() == 'C' && batch == 0) busHinweis = true;
        r = sendeBusSaetze();
    }
    if (r == 0 && cGetSigAufzFlag() == 1) r = uebertragung(iAufzParUebertragen(0));
    if (r == 0) r = befehl(kBefehlSpeichern);
    if (r == 0) r = steuerwortAbschluss(STEUER_SENDEN);
    return r;
}

// ---- first generation ----------------------------------------------------------------
int konfigwerteV1Kanal(int c) {
    const bool regler = bKanalMitRegler(c);
    const bool neu = cGetSollwertNeuFlag() == 1;
    int r = 0;
    if (c == 0) r = lese({11522, 11523, 11524, 11525}, c);
    if (r == 0) r = sende({201, 508, 509, 506, 507}, c);
    if (r == 0 && bBus()) r = c == 0 ? sende({203, 512, 513}, c) : sende({203}, c);
    if (r == 0 && (regler || neu)) r = sende({514, 515}, c);
    if (r == 0 && regler) {
        r = sende({1208, 1209, 1206, 1207, 1210, 1211}, c);
        if (r == 0 && bBus()) r = sende({204}, c);
    }
    if (c == 0) {
        if (r == 0 && neu) {
            r = sende({10507, 10508, 10505, 10506}, c);
            // The second command value's own bus pair, as the group maps hold it.
            if (r == 0 && bBus()) r = sende({207, 10509, 10510}, c);
        }
        if (r == 0 && (regler || neu)) r = sende({1301, 10511, 10512}, c);
        if (r == 0) r = leseGruppe(GRP_FAKTOREN);
    } else if (r == 0) {
        r = uebertragung(cReadVariableFaktor(0, c));
    }
    return r;
}

int konfigwerteV1(int gemerkt) {
    const int kanaele = cGetAnzParamKanaele();
    iShowTransmitStatus(1, sSprachText("Lesen Konfigwerte", "Loading config values",
                                       "Charger valeurs de configuration").c_str(), 0, 0);
    int r = 0;
    for (int c = 0; c < kanaele && r == 0; ++c) {
        r = waehleKanal(c);
        if (r == 0 && bKanalMitRegler(c)) r = uebertragung(iWaehleRegler());
        if (r == 0) r = konfigwerteV1Kanal(c);
        if (r == 0 && iShowTransmitStatus(2, nullptr, 100 * (c + 1) / kanaele, 0) != 0) r = ROAD_ABBRUCH;
    }
    if (r == 0) r = waehleKanal(gemerkt);
    iShowTransmitStatus(3, nullptr, 0, r);
    return r;
}

int parameterwerteV1() {
    constexpr int gruppen[] = {GRP_KANAL_1, GRP_KANAL_2, GRP_KANAL_3, GRP_REGLER};
    const int r = iKanalGruppenUebertragen(
        sSprachText("Senden Parameterwerte", "Transmitting parameters", "Transmettre valeurs de paramètres"),
        GRP_ALLGEMEIN, cGetAnzAktKanaele(), gruppen, GRP_REGLER, [](int g) { return sendeGruppe(g); });
    return iMagnetGruppenUebertragen(r, cGetAnzahlMagnete(), [] { return sendeGruppe(GRP_MAGNET); });
}

int sequenzB(bool& busHinweis, bool& busStandard) {
    const int gemerkt = iGetKanalNr();
    // Control byte 1 bit 2 and word bit 14 frame the whole send.
    int r = steuerwort(iSteuerwort() | STEUER_SENDEN | STEUER_UEBERTRAG);
    if (r == 0) {
        r = konfigwerteV1(gemerkt);
        nachKonfigwerten(r);
    }
    grenzwertTest();
    if (r == 0) r = parameterwerteV1();
    if (r == 0) {
        r = waehleKanal(gemerkt);
        if (r == 0) r = leseEinzeln(P_MAGNETSTROM_FAKTOR, gemerkt);
        if (r == 0 && cGetReglerfunktFlag() == 1) {
            iWaehleRegler();
            r = leseEinzeln(P_REGLER_FAKTOR, gemerkt);
        }
    }
    if (r == 0 && cGetLPHFlag() == 1) {
        vSetEnableMotorReglerKom(1);
        r = waehleKanal(0);
        if (r == 0) r = sendeGruppe(GRP_LPH);
        if (r == 0) r = waehleKanal(gemerkt);
        vSetEnableMotorReglerKom(0);
    }
    if (r == 0 && cGetSigAufzFlag() == 1) r = uebertragung(iAufzParUebertragen(0));
    if (r == 0) r = sendeProfile();
    if (r != 0 || cGetFeldbus() == 'A' || cGetFeldbus() == 'E') {
        vBusStandardWerte();
        busStandard = true;
    } else {
        r = sendeGruppe(GRP_BUS);
        busHinweis = true;
    }
    if (r == 0 && cGetLVDTFlag() == 1 && cGetEnableLVDTKom() == 1) r = sendeGruppe(GRP_LVDT);
    if (r == 0) r = sendeBusSaetze();
    if (r == 0 && hooks().sendInfoToMC) r = uebertragung(hooks().sendInfoToMC(1));
    if (r == 0) r = befehl(kBefehlSpeichern);
    if (r == 0) r = leseGruppe(iGetGruppenNr(GRP_INFO), kInfoErsterWert);
    if (r == 0) r = steuerwortAbschluss(STEUER_SENDEN);
    return r;
}

// ---- checks before a send ------------------------------------------------------------
// The data set as it was before the road: the family, every value the road
// can read into the set (the identity values, the module's name and the
// configuration string among them) and the device state decoded from the set.
struct DatensatzVorher {
    int familie = 0;
    int definierteGeneration = 1;
    WerteSchnappschuss werte;
    OrvadefSicherung zustand;
    std::string name;

    DatensatzVorher() : familie(iGetDevice()), definierteGeneration(cGetDefinedQVLFlag()) {
        for (int nr : kIdentitaet) werte.merke(nr);
        // The module's name, which the connection test takes from the module it opens.
        werte.merke(kGeraeteName);
        werte.merkeLeseumfang(MasterParamList());
        cGetParamValue(kGeraeteName, 0, &name, nullptr, nullptr);
    }
    // The set's name (a file brings its own), which ending the connection
    // puts back to the default.
    void nameZurueck() const { cSetParamValue(kGeraeteName, 0, name.c_str(), 0, 0.0); }
    // A refused or cancelled send: the family, the values and the flags
    // decoded from the set's configuration string again.
    void zurueck() const {
        vSetDevice(familie);
        vSetDefinedQVLFlag(definierteGeneration);
        werte.zurueck();
        iCheckVersion(kVersionCheckOhneTypTest, VERSION_MODE_GESPEICHERT);
    }
    // A send that failed, or a connection test that found no module: the set
    // and the state as they were, the program off-line.
    void wiederherstellen() const {
        const int fehler = iGetOrvaError();
        zustand.vZurueck();
        werte.zurueck();
        vSetKomFlag(0);
        vSetOrvaError(fehler);
    }
};

int konfigBits24(const std::string& k) {
    return k.size() > KONFIG_POS_LAYOUT ? (k[KONFIG_POS_LAYOUT] - '0') & 0x03 : 0;
}

// The data set against the identified module; false when refused (the message
// has been shown).
bool passtZumModul(int mode, const std::string& kopie, int sonderTyp, int magnete) {
    const std::string modul = pucGetKonfigByte();
    const int karte = kopie.size() > KONFIG_POS_KARTENTYP ? kopie[KONFIG_POS_KARTENTYP] - '0' : -1;
    const bool typFalsch = karte != iGetKartentyp() || sonderTyp != cGetSonderTyp() ||
                           (iGetDevice() == DEVICE_ZT4 && mode == ONOFF_MENU && magnete != cGetAnzahlMagnete());
    if (typFalsch || konfigBits24(kopie) != konfigBits24(modul)) {
        iShowMeldung(0, typFalsch ? 0 : 4, 0, "", pcSprachText(kTypMeldung), -1);
        return false;
    }
    const int modus = iGetIntParamValue(P_REGLER_MODUS, 0, 0);
    if (cGetLPHFlag() == 1 && modus >= kLphModusVon && modus <= kLphModusBis) {
        iShowMeldung(0, 4, 0, "",
                     sSprachText("Der gewählte Reglermodus wird von der\nangeschlossenen Kelvarin-Elektronik nicht "
                                 "unterstützt!",
                                 "The selected controller mode is not supported\non the connected "
                                 "Kelvarin-Electronic!",
                                 "La mode de régulateur selectée n'est pas supportée\ndans la "
                                 "Kelvarin-Eléctronique connectée!"),
                     -1);
        return false;
    }
    return true;
}

// ---- going off-line ------------------------------------------------------------------
int offline() {
    const int antwort = iShowMeldung(1, 3, 0, "",
                                     sSprachText("Die Verbindung mit der Kelvarin-Elektronik wird abgebrochen!",
                                                 "The connection with Kelvarin-Electronics will be broken off",
                                                 "La relation au Kelvarin-éléctronique sera interrompue!"),
                                     -1);
    if (antwort != 2) {
        vSetKomFlag(1);
        return ONOFF_NICHTS;
    }
    if (cGetTempSensorFlag() == 1) {
        vSetEnableTempStatKom(1);
        cWerteLesen(GRP_TEMPERATUR, 1, 0, MasterParamTypes(), MasterParamList());
        vSetEnableTempStatKom(0);
    }
    vKomAbbruch();
    return ONOFF_OFFLINE;
}

// The connection test shown as the reads show their work: a progress window
// with Cancel, served between the exchanges, so that the main window keeps
// painting while a slow or absent module is looked for. The bar moves with the
// time such a search takes. Cancel ends the test as refused.
int verbindungstestImFenster() {
    using Clock = std::chrono::steady_clock;
    constexpr double kLaengsteSucheMs = 15000.0;
    const auto start = Clock::now();
    iShowTransmitStatus(1, pcSprachText(kSucheGeraetText), 0, 0);
    int t = 0;
    {
        const SucheImFenster suche([start] {
            const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            return iShowTransmitStatus(2, nullptr, static_cast<int>(std::min(99.0, 100.0 * ms / kLaengsteSucheMs)), 0) != 0;
        });
        t = cKommunikationTest(1, 0, 0, 0, 1);
    }
    // Closed at once: the read or send that follows shows its own windows.
    iShowTransmitStatus(3, nullptr, 0, 1);
    return t;
}

// Connection test with the repeat question; true when connected. A failed
// test puts the family back.
bool verbinden(int mode, int familie) {
    for (;;) {
        const int t = verbindungstestImFenster();
        if (t == kKomTestVerbunden) return true;
        if (t != kKomTestAbgelehnt && t != kKomTestKeinGeraet) {
            if (bFrageWiederholen()) continue;
            vMeldeKeineKommunikation(false);
        }
        vSetDevice(familie);
        // A send from the command line that finds no module has failed.
        if (mode != ONOFF_MENU) vSetOrvaError(ORVA_ERR_SENDEN);
        return false;
    }
}

void meldeErgebnis(int r, int mode, bool busHinweis) {
    if (r == ROAD_VERSION) {
        iShowMeldung(0, 5, 0, "",
                     sSprachText("Die Skalierungskonstanten der Kelvarin-Elektronik\nsind ungültig. Eine Kommunikation "
                                 "mit der\nKarte ist nicht möglich !",
                                 "The Kelvarin-Electronic scaling factors\nare invalid. Communication impossible !",
                                 "Les facteurs d'échelle de la carte\nsont invalables. La communication avec la \n"
                                 "Kelvarin-éléctronique n'est pas possible !"),
                     -1);
    } else if (r == 0) {
        vSetParamInkonFlag(0);
        if (mode == ONOFF_MENU && busHinweis)
            iShowMeldung(0, 4, 0, "",
                         sSprachText("Die Bus-Adresse und Baudrate wurde ev. überschrieben.\nDies wirkt sich erst "
                                     "beim nächsten Neustart der Kelvarin-Elektronik aus.",
                                     "The bus address and baudrate was possibly overwritten.\nThis has no effect "
                                     "until the next restart of the Kelvarin-Electronic.",
                                     "L'adresse de bus et baudrate était probablement écrasé\n"),
                         -1);
    } else {
        iShowMeldung(0, 4, 0, "",
                     sSprachText("Die Kommunikation wurde abgebrochen!\nDie Kelvarin-Elektronik ist möglicherweise\n"
                                 "unvollständig programmiert!",
                                 "Communication was stopped!\nThe Kelvarin-Electronic is probably programmed "
                                 "incorrectly!",
                                 "La communication est annulée!\nLa Kelvarin-éléctronique est probablement mal "
                                 "programmé!"),
                     -1);
    }
}

// Sends the set and handles its end; always ONOFF_GESENDET. A failed send of
// the program's own set (`vorher`, null for a set made new for the module)
// leaves that set as it was before the module was identified: what the road
// read from the module (identity, factors, the recording's and the module's
// information values) goes back with the rest. Only the bus address and baud
// rate that a failed first-generation send resets stay reset.
int senden(int mode, char batch, bool versteckt, const DatensatzVorher* vorher) {
    vSetTabChangeFreigabe(0);
    // The free channels of the set that goes out.
    vFreieKanaeleVomSatz();
    if (hooks().checkIndividuelleDaten) hooks().checkIndividuelleDaten();
    if (mode == ONOFF_MENU)
        iShowMeldung(0, 4, 0, "",
                     sSprachText("Während dem Senden der Parameter werden alle Magnetausgänge gesperrt!",
                                 "While sending the Parameters the solenoid outputs are all disabled!",
                                 "Pendant que l'envoi des parameters toutes les sorties de bobines sont bloqués!"),
                     -1);
    cTestAnaEinSigTypBenEing(1);
    // A channel on a solenoid output the module does not have would send the
    // solenoid it drove by another unit's factor: it goes back to its default
    // before anything is written, and the user is told.
    if (const auto ohneMagnet = psMagnetZuordnungBereinigen(); !ohneMagnet.empty()) {
        const std::string text = sMagnetZuordnungText(ohneMagnet);
        if (cGetBatchFlag()) uiReportUnattended("", text);
        else iShowMeldung(kMeldungOk, kArtWarnung, 1, "", text, -1);
    }
    bool busHinweis = false;
    bool busStandard = false;
    // A solenoid's values convert by the channel that drives it. While the set
    // goes out that channel is looked for among all the module's channels, as
    // a read looks for it when the set comes back: a solenoid that a channel
    // beyond the free ones drives converts alike both ways.
    vAlleKanaeleFrei();
    int r = cGetQVLV2Flag() == 1 ? sequenzA(batch, busHinweis) : sequenzB(busHinweis, busStandard);
    vFreieKanaeleVomSatz();
    bool fehler = r != 0;
    if (fehler) {
        // A send that ends early gives back the bits that framed it while the
        // link works. After a link failure the write is tried once without a
        // second question; what a dead module keeps goes back at the next connection.
        constexpr int bits = STEUER_SENDEN | STEUER_UEBERTRAG | STEUER_FERTIG;
        if (r == ROAD_ABBRUCH) {
            vSteuerbitsZurueck(bits);
        } else {
            const ErrorDetailScope still(0);
            vSteuerbitsZurueck(bits);
        }
        if (r == ROAD_ABBRUCH && !bFrageKommAbbrechen()) {
            fehler = false;
            r = 0;
        } else {
            vKomAbbruch();
            if (vorher) {
                vorher->wiederherstellen();
                if (busStandard) vBusStandardWerte();
            }
        }
    } else if (cGetKomFlag() == 1) {
        if (hooks().showOnLineDaten) hooks().showOnLineDaten(1, 0);
        vSetSWAktuellFlag(1);
    }
    meldeErgebnis(r, mode, busHinweis);
    vSetTabChangeFreigabe(1);
    vSetStatusMenuVeraltet();
    if (versteckt) {
        vSetEnableLVDTKom(0);
        vSetEnableHARTSendKom(0);
        vSetEnableJ1939SendKom(0);
    }
    vInitHelpFile();
    if (fehler) vSetOrvaError(ORVA_ERR_SENDEN);
    return ONOFF_GESENDET;
}

}  // namespace

int iChangeOnOffLine(int mode, char batch) {
    // The status tick waits until the program is off-line, on-line with the
    // module's set, or has sent its own.
    const TransferRuhe ruhe;
    const int warOnline = cGetKomFlag();
    vSetKomFlag(1);
    if (warOnline == 1 && mode == ONOFF_MENU) return offline();

    const DatensatzVorher vorher;
    const int familie = vorher.familie;
    if (!verbinden(mode, familie)) {
        // The connection test's probe leaves its marks in the set (the
        // software version it could not read); the set goes back as it was.
        vorher.wiederherstellen();
        return ONOFF_NICHTS;
    }
    int service = 0;
    if (mode == ONOFF_MENU) {
        if (hooks().refreshMenu) hooks().refreshMenu(1);
        for (;;) {
            const int wahl = iParamSendOrRead(&service, 0);
            if (wahl == 0) {
                // Cancelled before anything was read or sent: the module is
                // let go, and the set holds nothing of the connection test.
                vKomAbbruch();
                vorher.wiederherstellen();
                return ONOFF_NICHTS;
            }
            if (wahl == 2) break;
            if (wahl != 1) continue;
            if (cGetUngesichertFlag() == 1 && iDatenSichernVorLesen(true) == 0) continue;
            // A read that fails has ended the connection and made a new set itself.
            vORVAInit(INIT_NEU_LESEN, 0, 0);
            return ONOFF_GELESEN;
        }
    }

    // A refusal or a cancelled confirmation leaves the program off-line with
    // the data set it had before.
    const auto ablehnen = [&](bool fehlerCode) {
        vorher.zurueck();
        vKomAbbruch();
        vorher.nameZurueck();
        vInitHelpFile();
        if (fehlerCode) vSetOrvaError(ORVA_ERR_SENDEN);
        return ONOFF_NICHTS;
    };
    if ((mode == ONOFF_MENU || mode == ONOFF_SENDEN) && iGetDevice() != familie) {
        iShowMeldung(0, 0, 0, "", pcSprachText(kTypMeldung), -1);
        return ablehnen(true);
    }
    const std::string kopie = pucGetKonfigByte();
    const int sonderTyp = cGetSonderTyp();
    const int magnete = cGetAnzahlMagnete();
    int version = 0;
    if (iIdentifiziereModul(kopie, version) != ROAD_OK) return ablehnen(true);

    if (mode == ONOFF_NEU_KVR || mode == ONOFF_NEU_STANDARD) {
        iFensterNeu(0, 3);
        if (mode == ONOFF_NEU_KVR) vSetKVRVorgabeParam(0, iGetKartentyp(), 0, 0);
    } else {
        if (!passtZumModul(mode, kopie, sonderTyp, magnete)) return ablehnen(true);
    }
    bool versteckt = false;
    if (mode == ONOFF_MENU) {
        const int ok = iShowMeldung(1, 1, 0, "",
                                    sSprachText("Sind Sie sicher dass Sie die Kelvarin-Elektronik neu\nmit den "
                                                "aktuellen Daten programmieren möchten?",
                                                "Do you really want to reprogram the Kelvarin-Electronic\nwith the "
                                                "current data?",
                                                "Etes-vous s¹r de reprogrammer la Kelvarin-éléctronique\navec les "
                                                "données actuelles?"),
                                    -1);
        if (ok != 2) return ablehnen(false);
        if (service == 1) {
            versteckt = true;
            const int bits = iSelectHiddenParamSend();
            if (bits & 1) vSetEnableLVDTKom(1);
            if (bits & 2) vSetEnableHARTSendKom(1);
            if (bits & 4) vSetEnableJ1939SendKom(1);
        } else if (iGetDevice() == DEVICE_RLQ) {
            if (cGetLVDTFlag() == 1) cReadVentSpezParam(1, 1);
            else if (cReadVentSpezParam(1, 0) != 0) return ablehnen(false);
        }
    }
    const bool neuerSatz = mode == ONOFF_NEU_KVR || mode == ONOFF_NEU_STANDARD;
    return senden(mode, batch, versteckt, neuerSatz ? nullptr : &vorher);
}
