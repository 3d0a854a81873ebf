// The start-up read and re-read of the module's whole set, the new data set
// and the re-read after a change by another participant.
#include "core/help_files.h"
#include "app/startup_read.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <string>

#include "app/defaults.h"
#include "app/roads_common.h"
#include "app/status_tick.h"
#include "app/version_check.h"
#include "catalogue/limits.h"
#include "catalogue/limit_test.h"
#include "catalogue/selection.h"
#include "catalogue/state_params.h"
#include "catalogue/transfer_groups.h"
#include "catalogue/value_store.h"
#include "comm/connection_test.h"
#include "comm/error_routine.h"
#include "comm/qvlv2_link.h"
#include "analysis/recorder_state.h"
#include "comm/recording_transfers.h"
#include "comm/transfers.h"
#include "core/device_state.h"
#include "core/shared_texts.h"
#include "files/file_services.h"
#include "files/parameter_save.h"
#include "mainwin/allocation_list.h"
#include "mainwin/check_reports.h"
#include "mainwin/function_selection.h"
#include "mainwin/main_panel.h"
#include "parwin/form_builder.h"
#include "ui/help.h"
#include "ui/message_box.h"
#include "ui/ui.h"

namespace {

// Parameters the read names.
enum : int {
    P_REGLER_MODUS = 201,
    P_KENNLINIE = 515,
    P_REGLER_KENNLINIE = 1211,
    P_REGLER_ART = 1301,
    P_MAGNETSTROM_FAKTOR = 11528,
    P_REGLER_FAKTOR = 11535,
    P_DATEINAME = 10643,
    P_GERAETENAME = 10087,
};
constexpr int kHilfeLesefehler = 90600;
constexpr int kHilfeFremdAenderung = 70250;

// First-generation group codes of the read.
enum : int {
    GRP_FAKTOREN = 177,
    GRP_INFO = 178,
    GRP_BUS_ADRESSE = 181,
    GRP_BUS = 183,
    GRP_ALLGEMEIN = 209,
    GRP_KANAL_1 = 210,
    GRP_KANAL_2 = 211,
    GRP_KANAL_3 = 212,
    GRP_MAGNET = 213,
    GRP_REGLER = 214,
    GRP_TEMPERATUR = 215,
    GRP_LPH = 216,
    GRP_LVDT = 217,
    GRP_HANDBEDIENUNG = 60,
};
constexpr int kInfoErsterWert = 36;
constexpr int kAufzSampleZeitParam = 200106;  // one of the recorder's settings

const ProgramHooks& hooks() { return rProgramHooks(); }

const SprachText kKonfigwerte = {{"Lesen Konfigwerte", "Loading config values", "Charger valeurs de configuration"}};


signed char leseGruppe(int code, int erster = 0) {
    return cWerteLesen(code, 1, erster, MasterParamTypes(), MasterParamList());
}


double zahlWert(int nr, int idx) {
    int typ = -1;
    pvGetParamInfo(&typ, nr, idx);
    int i = 0;
    double d = 0.0;
    cGetParamValue(nr, idx, nullptr, &i, &d);
    return iGetParamTypeClass(typ) == 2 ? d : i;
}

// The profile sequences as the module holds them; a module without readable
// profiles gets empty ones (no error).
void leseProfile() {
    if (cGetProfGenFlag() != 1 || !hooks().profileUebertragen) return;
    if (hooks().profileUebertragen(0, 1, -1, -1) < 0 && hooks().profilLoeschen) hooks().profilLoeschen();
}


// The recording parameters the module holds; values out of tolerance are
// replaced by defaults and may be written back. Declining keeps the set read
// and marks it as not matching the module.
int leseAufzeichnung(int frageArt, bool& nichtGleich) {
    if (cGetSigAufzFlag() != 1) return 0;
    int r = iAufzParUebertragen(1);
    if (r != 0) return r;
    // The recorder's group as the generation in use numbers it.
    int gruppe = 0;
    iGetParamGruppePC(&gruppe, kAufzSampleZeitParam);
    if (cTestPar(0, "p", gruppe, 0) == 0) return 0;
    const int antwort = iShowMeldung(
        2, frageArt, 0, "",
        sSprachText("Einige Parameter der Signalaufzeichnung waren ausserhalb der Toleranz\nund wurden angepasst. "
                    "Sollen die geänderten Parameter auf der\nangeschlossenen Kelvarin-Elektronik aktualisiert werden?",
                    "Some signal recording parameters were outside the tolerance and they\nwere set to default "
                    "settings. Do you want to update the changed\nparameter on the connected Kelvarin-Electronic?",
                    "Quelques paramètres d'enregistrement du signal sont dehors de la tolerance\net ils sont mis à "
                    "default valeurs. Voulez-vous actualiser les paramètres\n"),
        -1);
    if (antwort != 2) {
        nichtGleich = true;
        return 0;
    }
    r = iAufzParUebertragen(0);
    if (r == 0) r = cBefehlSenden(kBefehlSpeichern, 0);
    return r;
}

// The recorder's own sizes (minimum sample time, memory depth, channel
// count), which the recording parameters' read and the recorder follow. They
// carry no card type, so no group read takes them: each is read by itself.
int leseAufzGroessen() {
    if (cGetSigAufzFlag() != 1) return 0;
    for (int nr : {11543, 11544, 11545})
        if (const int r = cReadAutoSingleValue(nr, 0, nullptr); r != 0) return r;
    return 0;
}

// ---- second generation -------------------------------------------------------------
int konfigwerteV2() {
    const int gemerkt = iGetKanalNr();
    const int kanaele = cGetAnzParamKanaele();
    iShowTransmitStatus(1, pcSprachText(kKonfigwerte), 0, 0);
    int r = 0;
    for (int c = 0; c < kanaele && r == 0; ++c) {
        cSetKanalNr(c);
        if (bKanalMitRegler(c)) r = cReadAutoSingleValue(P_REGLER_ART, c, nullptr);
        if (r == 0) r = cReadAutoSingleValue(P_REGLER_MODUS, c, nullptr);
        if (r == 0) r = cReadAutoSingleValue(P_KENNLINIE, c, nullptr);
        if (r == 0 && bKanalMitRegler(c)) r = cReadAutoSingleValue(P_REGLER_KENNLINIE, c, nullptr);
        if (r == 0 && iShowTransmitStatus(2, nullptr, 100 * (c + 1) / kanaele, 0) != 0) r = ROAD_ABBRUCH;
    }
    cSetKanalNr(gemerkt);
    // The recorder's sizes follow the configuration values on the line at
    // once, before the window's closing pause, not after it.
    if (r == 0) r = leseAufzGroessen();
    iShowTransmitStatus(3, nullptr, 0, r);
    if (hooks().initSignalAufzeichnung) hooks().initSignalAufzeichnung(1);
    return r;
}

int sequenzA(bool& abbruch, bool& nichtGleich) {
    vSetEnableSigAufzKom(0);
    int r = iSchreibeSteuerwort(STEUER_UEBERTRAG);
    if (r == 0) r = konfigwerteV2();
    if (r == 0) {
        vSetEnableProfilKom(0);
        const int lvdt = cGetEnableLVDTKom();
        vSetEnableLVDTKom(1);
        r = iQVLV2GruppenTransmit(0, -1, 1, -1, -1);
        vSetEnableLVDTKom(lvdt);
        vSetEnableProfilKom(1);
    }
    if (r == 0) leseProfile();
    if (r == 0 && cGetHandBedFlag() == 1) {
        r = leseGruppe(iGetGruppenNr(GRP_HANDBEDIENUNG));
        if (r == 0 && iGetDevice() == DEVICE_GN6) r = leseGruppe(iGetGruppenNr(GRP_HANDBEDIENUNG));
    }
    if (r == 0) r = iBusParameterSatz(1);
    if (r == 0) r = leseAufzeichnung(1, nichtGleich);
    if (r == 0) r = iSteuerwortAbschluss(0);
    abbruch = r == ROAD_ABBRUCH;
    return r;
}

// ---- first generation ----------------------------------------------------------------
// The configuration values on which the scaling of all others depends.
int konfigwerteV1() {
    const int kanaele = cGetAnzParamKanaele();
    iShowTransmitStatus(1, pcSprachText(kKonfigwerte), 0, 0);
    int r = 0;
    for (int c = 0; c < kanaele && r == 0; ++c) {
        r = iWaehleKanal(c);
        if (r == 0 && bKanalMitRegler(c)) r = iWaehleRegler();
        if (r == 0) r = cReadAutoSingleValue(P_REGLER_MODUS, c, nullptr);
        if (r == 0 && bKanalMitRegler(c)) {
            r = cReadAutoSingleValue(P_REGLER_ART, c, nullptr);
            double min = 0.0, max = 0.0;
            const double wert = zahlWert(P_REGLER_ART, c);
            const bool hatMin = bGetParamLimit(P_REGLER_ART, c, false, &min);
            const bool hatMax = bGetParamLimit(P_REGLER_ART, c, true, &max);
            if (r == 0 && ((hatMin && wert < min) || (hatMax && wert > max))) {
                iShowMeldung(0, 4, 0, "",
                             sSprachText("Die Parameter auf der angeschlossenen Kelvarin-Elektronik sind ungültig!\n"
                                         "Bitte Gerät neu parametrieren.",
                                         "The parameter on the connected Kelvarin-Electronic are invalid!\n"
                                         "Please re-parameterized the device.",
                                         "Les paramètres sur la Kelvarin-éléctronique connectée ne sont pas "
                                         "valides!\nS'il vous pla¯t re-paramétré l'unité."),
                             -1);
                // The displayed unit is a whole number: its default comes as one.
                std::int32_t def = 0;
                cGetParamDefVal(&def, P_REGLER_ART, c);
                cSetParamValue(P_REGLER_ART, c, nullptr, def, def);
                r = ROAD_KONFIG_UNGUELTIG;
            }
        }
        if (r == 0) r = cReadAutoSingleValue(P_KENNLINIE, c, nullptr);
        if (r == 0 && bKanalMitRegler(c)) r = cReadAutoSingleValue(P_REGLER_KENNLINIE, c, nullptr);
        if (r == 0) r = c == 0 ? leseGruppe(GRP_FAKTOREN) : cReadVariableFaktor(0, c);
        if (r == 0 && iShowTransmitStatus(2, nullptr, 100 * (c + 1) / kanaele, 0) != 0) r = ROAD_ABBRUCH;
    }
    return r;
}

// The parameter groups, general then per channel and per solenoid, in the two-bar window.
int parameterwerteV1(int gemerkt) {
    constexpr int gruppen[] = {GRP_KANAL_1, GRP_KANAL_2, GRP_KANAL_3, GRP_REGLER, GRP_TEMPERATUR};
    int r = iKanalGruppenUebertragen(
        sSprachText("Lesen Parameterwerte", "Loading parameters", "Charger valeurs de paramètres"), GRP_ALLGEMEIN,
        cGetAnzParamKanaele(), gruppen, GRP_REGLER, [](int g) { return leseGruppe(g); });
    r = iMagnetGruppenUebertragen(r, cGetAnzahlMagnete(), [] { return leseGruppe(GRP_MAGNET); });
    if (r == 0) r = iWaehleKanal(gemerkt);
    if (r == 0) r = cReadAutoSingleValue(P_MAGNETSTROM_FAKTOR, gemerkt, nullptr);
    if (r == 0 && cGetReglerfunktFlag() == 1) {
        r = iWaehleRegler();
        if (r == 0) r = cReadAutoSingleValue(P_REGLER_FAKTOR, gemerkt, nullptr);
    }
    return r;
}

int sequenzB(bool& abbruch, bool& nichtGleich) {
    const int gemerkt = iGetKanalNr();
    int r = konfigwerteV1();
    const int auswahl = iWaehleKanal(gemerkt);
    iShowTransmitStatus(3, nullptr, 0, r != 0 ? r : auswahl);
    if (r == 0) r = auswahl;
    if (r == 0 && cTestPar(1, "f", 0, 0) != 0) {
        cShowTestParError(0);
        r = ROAD_LIMIT;
    }
    if (r == 0) r = leseAufzGroessen();
    if (hooks().initSignalAufzeichnung) hooks().initSignalAufzeichnung(1);
    if (r == 0) r = iSchreibeSteuerwort(iSteuerwort() | STEUER_UEBERTRAG);
    if (r == 0) r = parameterwerteV1(gemerkt);
    if (r == 0 && cGetLPHFlag() == 1) {
        vSetEnableMotorReglerKom(1);
        r = iWaehleKanal(0);
        if (r == 0) r = leseGruppe(GRP_LPH);
        if (r == 0) r = iWaehleKanal(gemerkt);
        vSetEnableMotorReglerKom(0);
    }
    // Shown as information: with information messages off it counts as Yes.
    if (r == 0) r = leseAufzeichnung(3, nichtGleich);
    if (r == 0) leseProfile();
    bool busFehler = r != 0 || cGetFeldbus() == 'A';
    if (r == 0) {
        const int adresse = leseGruppe(iGetGruppenNr(GRP_BUS_ADRESSE));
        if (adresse != 0) busFehler = true;
        r = adresse;
        if (r == 0 && cGetFeldbus() != 'A') r = leseGruppe(iGetGruppenNr(GRP_BUS));
    }
    if (busFehler) {
        vBusStandardWerte();
    }
    if (r == 0 && cGetLVDTFlag() == 1) {
        const int lvdt = cGetEnableLVDTKom();
        vSetEnableLVDTKom(1);
        r = leseGruppe(GRP_LVDT);
        vSetEnableLVDTKom(lvdt);
    }
    if (r == 0) r = iBusParameterSatz(1);
    if (r == 0) r = leseGruppe(iGetGruppenNr(GRP_INFO), kInfoErsterWert);
    if (r == 0) r = iSteuerwortAbschluss(0);
    abbruch = r == ROAD_ABBRUCH;
    return r;
}

void neuerSatzDefaults();

// Values the read does not reach (a controller beyond the active ones, a
// group the module's generation does not carry) hold the defaults of the
// module's own family and card type, not those of the set that was current
// before the module was identified: the limit test after the read judges
// them by the module's family. The module's identity, its name and the file
// name stay.
void modulDefaults() {
    constexpr std::array<int, 4> kBleiben = {10541, 10544, P_GERAETENAME, P_DATEINAME};
    std::array<std::string, kBleiben.size()> gemerkt;
    for (std::size_t i = 0; i < kBleiben.size(); ++i) cGetParamValue(kBleiben[i], 0, &gemerkt[i], nullptr, nullptr);
    neuerSatzDefaults();
    for (std::size_t i = 0; i < kBleiben.size(); ++i) cSetParamValue(kBleiben[i], 0, gemerkt[i].c_str(), 0, 0.0);
}

// One read attempt through the open connection: identification and the set.
int leseVersuch(int batch, bool& abbruch, bool& nichtGleich) {
    abbruch = false;
    nichtGleich = false;
    const std::string kopie = pucGetKonfigByte();
    const int familie = iGetDevice();
    int version = 0;
    const int r = iIdentifiziereModul(kopie, version);
    if (r == ROAD_OK && (iGetDevice() != familie || pucGetKonfigByte() != kopie)) modulDefaults();
    if (r == ROAD_OK) {
        const int alteKarte = kopie.size() > KONFIG_POS_KARTENTYP ? kopie[KONFIG_POS_KARTENTYP] - '0' : -1;
        const int erzwingen = batch == 0 && iGetKartentyp() != alteKarte ? 1 : 0;
        if (hooks().initMainPanel) hooks().initMainPanel(iGetMainPanelHandle(), erzwingen);
    }
    if (hooks().refreshMenu) hooks().refreshMenu(1);
    if (hooks().checkIndividuelleDaten) hooks().checkIndividuelleDaten();
    if (r != ROAD_OK) return r;
    int ergebnis = 0;
    // The module's set may use other channels than the set held: while it
    // comes in, a solenoid's channel is looked for among all the module's
    // channels, in a re-read too.
    vAlleKanaeleFrei();
    {
        // The whole set is one reading: remembered once, put back as a whole.
        WerteLesung lesung;
        ergebnis = cGetQVLV2Flag() == 1 ? sequenzA(abbruch, nichtGleich) : sequenzB(abbruch, nichtGleich);
    }
    // A read that ends early gives back the transfer bits while the link still works.
    if (ergebnis != 0) vSteuerbitsZurueck(STEUER_UEBERTRAG | STEUER_FERTIG);
    return ergebnis;
}

// Connection test with the repeat question. 0 connected, else its result.
int verbindungstest() {
    for (;;) {
        const int t = cKommunikationTest(1, 0, 0, 1, 1);
        if (t == kKomTestVerbunden || t == kKomTestAbgelehnt || t == kKomTestKeinGeraet) return t;
        if (!bFrageWiederholen()) return t;
    }
}

void vorbereiten() {
    vSetDefaultWerte(0);
    if (hooks().initProfile) hooks().initProfile();
    vFillMasterParamTypes();
    // The recorder's PC buffer; its reset follows when it could be reserved.
    bSigAufzPufferAnlegen();
}

// The attempts of a read until one succeeds or the user gives up. Sets
// `beendet` when the connection was ended and the new set made already.
int leseMitWiederholung(int mode, int batch, bool& abbruch, bool& beendet) {
    int ergebnis = 0;
    bool nichtGleich = false;
    for (bool mitTest = mode == INIT_START_LESEN;;) {
        if (mitTest) {
            ergebnis = verbindungstest();
            if (ergebnis != kKomTestVerbunden) break;
        }
        for (;;) {
            ergebnis = leseVersuch(batch, abbruch, nichtGleich);
            if (ergebnis == 0 || !abbruch || ergebnis == ROAD_KONFIG_UNGUELTIG) break;
            if (bFrageKommAbbrechen()) break;
            vSetKomFlag(1);
            abbruch = false;
        }
        if (ergebnis == 0) {
            vSetKomFlag(1);
            vSetParamInkonFlag(nichtGleich ? 1 : 0);
            // The set is the module's now, which keeps it.
            vSetUngesichertFlag(0);
            break;
        }
        if (abbruch || ergebnis == ROAD_KONFIG_UNGUELTIG || !bFrageWiederholen()) break;
        vSetKomFlag(1);
        iFehlerRoutine(0, 0);
        mitTest = mode == INIT_START_LESEN;
    }
    if (ergebnis != 0) {
        vKomAbbruch();
        iFensterNeu(0, 0);
        beendet = true;
    }
    // The free channels are those of the set now held (the module's, or a
    // new one after an abandoned read), not of the set before it: a batch
    // run builds no main panel that would work them out.
    vFreieKanaeleVomSatz();
    return ergebnis;
}

}  // namespace

int iGetSigAufzZustand() { return rSigAufz().pdPCPuffer.empty() ? 0 : 2; }
void vFreeSigAufzPuffer() { vSigAufzPufferFreigeben(); }

void vORVAInit(int mode, int batch, int /*unused*/) {
    vSetKomFlag(1);
    UiWaitCursorOn cursor;
    const TransferRuhe ruhe;
    if (mode == INIT_START_LESEN || mode == INIT_OHNE_MODUL) vorbereiten();
    vInitHelpFile();
    int ergebnis = 0;
    bool abbruch = false;
    bool beendet = false;
    if (mode == INIT_OHNE_MODUL) return;
    if (cGetDemoFlag() == 1) {
        iFensterNeu(0, 0);
        return;
    }
    vSetTabChangeFreigabe(0);
    ergebnis = leseMitWiederholung(mode, batch, abbruch, beendet);
    if (ergebnis == 0) {
        const unsigned char befund = cTestPar(0, "p", 0, 0);
        // The first generation's test talks to the module (each channel chosen,
        // its resolutions read again): a link given up there leaves a set the
        // module did not give whole, and the read has failed.
        if (cGetKomFlag() != 1) {
            ergebnis = ROAD_VERBINDUNG;
        } else if (befund != 0) {
            if (cShowTestParError(1) != 1) ergebnis = befund + 6;
        } else if (hooks().initCheckListe) {
            hooks().initCheckListe(0, 0);
        }
    }
    vSetTabChangeFreigabe(1);
    vSetStatusMenuVeraltet();

    if (ergebnis < 0) ergebnis = 1;
    if (ergebnis == 0) {
        if (cGetKomFlag() == 1) {
            if (hooks().showOnLineDaten) hooks().showOnLineDaten(1, 0);
            vSetSWAktuellFlag(1);
        }
        return;
    }
    if (ergebnis != ROAD_ABGELEHNT && ergebnis != ROAD_VERSION && !abbruch) {
        std::string text;
        if (iSelectErrorText(text, FEHLER_KOMMUNIKATION, ergebnis) == 1 && !text.empty())
            iShowMeldung(4, 4, 0, "", text, kHilfeLesefehler);
    }
    // The connection ends and a new set is made once, also when the attempts
    // above have already given up.
    if (!beendet) {
        vKomAbbruch();
        iFensterNeu(0, 0);
    }
    vSetOrvaError(ORVA_ERR_LESEN);
}

// GN6 and BZF modules keep card-type digit 0 in their configuration strings,
// and their table texts for card types 1 to 3 are a blank: checked with it, a
// new set would be refused as another family's and keep the capability flags
// of the previous device. The empty texts (RLQ card types 1 and 3, no such
// module) stay as they are and are refused.
const char* pcNeuerSatzGeraetetyp(int family, int karte) {
    const char* text = pcGetDefKartentyp(family, karte);
    return std::strcmp(text, " ") == 0 ? pcGetDefKartentyp(family, 0) : text;
}

namespace {

constexpr int kSoftwareVersion = 10542;
constexpr int kFirmwareVersion = 10543;

// The defaults of a new set, alike whatever set was current before it. On-line
// the set stays the connected module's: its software and firmware versions,
// from which the capability flags were derived, are kept.
void neuerSatzDefaults() {
    const bool online = cGetKomFlag() == 1;
    std::string software;
    std::string firmware;
    if (online) {
        cGetParamValue(kSoftwareVersion, 0, &software, nullptr, nullptr);
        cGetParamValue(kFirmwareVersion, 0, &firmware, nullptr, nullptr);
    }
    if (sParamDateiDienste().setDefaultWerte) {
        vDatensatzDefaults(0);
    } else {
        vSetDefaultFaktoren();
        vSetDefaultWerte(0);
    }
    if (online) {
        cSetParamValue(kSoftwareVersion, 0, software.c_str(), 0, 0.0);
        cSetParamValue(kFirmwareVersion, 0, firmware.c_str(), 0, 0.0);
    }
}

}  // namespace

int iFensterNeu(int ask, int kind) {
    const auto& h = hooks();
    // The changes of the set before are dropped only once the new set is made:
    // a question closed on the way leaves them as unsaved as they were.
    bool verwerfen = false;
    if (cGetUngesichertFlag() == 1 && ask != 0) {
        const bool zuDatei = cGetDateiFlag() == 1;
        const std::string frage =
            zuDatei ? sSprachText("Änderungen speichern?", "Save changes?", "Voulez-vous enregistrer les changements?")
                    : sSprachText("Sollen die Daten in eine Datei gespeichert werden?",
                                  "Would you like to save the data in a file?",
                                  "Voulez-vous enregistrer les données dans un fichier?");
        const int antwort = iShowMeldung(ask == 1 ? 2 : 3, 1, 0, "", frage, -1);
        if (antwort == 2) {
            // As File > Save: the set's own file where it was loaded from,
            // the file dialog for a set in no file.
            if (iWerteSpeichern(SPEICHERN_DATEI, "") != 1) return 0;
        } else if (antwort == 1 || ask == 1) {
            verwerfen = true;
        } else {
            return 0;
        }
    }
    // Every question of the road comes before the set changes: one closed
    // without an answer (Escape, its close box) leaves everything as it was.
    // Only the family the function selection chose and the AC variant it
    // cleared are to be put back then.
    const OrvadefSicherung vorher;
    const auto zurueck = [&vorher] {
        vorher.vZurueck();
        vInitHelpFile();
        return 0;
    };
    bool abgebrochen = false;
    int karte = iGetKartentyp();
    std::string konfig;
    if (kind != 0) {
        konfig = pucGetDefKonfigByte(iGetDevice(), iGetKartentyp());
        if (kind == 3) {
            konfig = pucGetKonfigByte();
        } else {
            karte = h.funktionWahl ? h.funktionWahl(konfig, kind == 2 ? 1 : 0) : FUNKTION_BEHALTEN;
            if (karte == FUNKTION_GESCHLOSSEN) return zurueck();
        }
        abgebrochen = karte < 0;
    }
    const bool praesets = iGetDevice() == DEVICE_ZT4 || iGetDevice() == DEVICE_HX5;
    int standard = KVR_NICHT_BENUTZT;
    if (kind != 0 && kind != 3 && praesets && (abgebrochen || kind == 1) && h.showKVREinAus) {
        standard = h.showKVREinAus();
        if (standard == KVR_GESCHLOSSEN) return zurueck();
    }
    if (verwerfen) vSetSpeichernFlag(0);
    // The set before is saved or given up: the new one holds nothing unsaved
    // yet (the menu's New marks a set the user made).
    vSetUngesichertFlag(0);
    if (h.kanalWechsel) h.kanalWechsel();
    if (kind == 0) {
        neuerSatzDefaults();
    } else if (abgebrochen) {
        neuerSatzDefaults();
        if (standard == KVR_STANDARD) vSetKVRVorgabeParam(0, iGetKartentyp(), 0, 0);
    } else {
        vSetKonfigByte(konfig);
        if (cGetKomFlag() != 1) {
            // Off-line the flags follow the family's own versions, not those of the set before.
            cSetParamValue(kSoftwareVersion, 0, pcGetDefDeviceSWVersion(-1, karte, 0), 0, 0.0);
            cSetParamValue(kFirmwareVersion, 0, pcGetDefDeviceSWVersion(-1, karte, 1), 0, 0.0);
        }
        // A card type without a device-type text of its own is checked by
        // its configuration string alone: refused, it would leave the
        // capability flags of the set before for the defaults below.
        const char* typ = pcNeuerSatzGeraetetyp(iGetDevice(), karte);
        iCheckVersion(*typ != '\0' ? typ : kVersionCheckOhneTyp, VERSION_MODE_GESPEICHERT);
        neuerSatzDefaults();
        if (standard == KVR_STANDARD) vSetKVRVorgabeParam(0, karte, 0, 0);
        if (h.initMainPanel) h.initMainPanel(iGetMainPanelHandle(), 1);
    }
    cSetParamValue(P_DATEINAME, 0, "noname", 0, 0.0);
    vSetDateiFlag(0);
    cTestPar(0, "p", 0, 0);
    if (h.initCheckListe) h.initCheckListe(0, 0);
    vFreieKanaeleVomSatz();
    if (h.setFreieKanaeleInit) h.setFreieKanaeleInit(1);
    if (!abgebrochen) iCheckVersion(kVersionCheckOhneTyp, VERSION_MODE_GESPEICHERT);
    if (cGetProfGenFlag() == 1 && h.sequenzLoeschen) h.sequenzLoeschen();
    if (h.checkIndividuelleDaten) h.checkIndividuelleDaten();
    if (iGetMainPanelHandle() > 0) {
        if (h.refreshMainPanel) h.refreshMainPanel(2);
        if (h.refreshMenu) h.refreshMenu(1);
    }
    vSetSWAktuellFlag(0);
    return 1;
}

int iMakeParamEqual() {
    const int antwort = iShowMeldung(
        5, 1, 0, "",
        sSprachText("Einige Parameter auf der Kelvarin-Elektronik wurden durch einen anderen Teilnehmer geändert.\n"
                    "Wollen Sie die neuen Parameter zum ORVA einlesen?\n",
                    "Some parameters on the Kelvarin-Electronic have changed through another subscriber.\n"
                    "Would you like to read the new parameters to the ORVA?\n",
                    "Quelques paramètres ont changés sur la Kelvarin-éléctronique par un autre participant.\n"
                    "Voulez-vous lire les nouveaux paramètres?\n"),
        kHilfeFremdAenderung);
    if (antwort == 2) {
        vSetStatusTimerEnabled(false);
        while (cGetUngesichertFlag() == 1) iDatenSichernVorLesen(false);
        vORVAInit(INIT_NEU_LESEN, 0, 0);
        const auto& h = hooks();
        if (h.refreshMenu) h.refreshMenu(1);
        if (h.refreshMainPanel) h.refreshMainPanel(1);
        vSetStatusTimerEnabled(true);
        return 0;
    }
    iShowMeldung(0, 3, 0, "",
                 sSprachText("Die Parameter im ORVA stimmen nicht mehr mit den Parameter auf der Kelvarin-Elektronik "
                             "überein!",
                             "The parameters in the ORVA have not the same values as the parameters on the "
                             "Kelvarin-Electronic!",
                             "Les paramètres dans le ORVA ne sont pas les mÛmes que les paramètres sur la "
                             "Kelvarin-éléctronique!"),
                 -1);
    vSetParamInkonFlag(1);
    return 1;
}
