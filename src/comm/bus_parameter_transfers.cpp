/*
 * Moves one fieldbus's parameters between program and module, index by index. Each public transfer
 * checks its mode and the link, describes its bus in a BusSet and hands it to the shared loop
 * uebertragen, which writes the selector, moves the group and offers a cancel after each index.
 * J1939 and HART sends first read the serial number from the module, because identity values are
 * derived from it. The program's selected index and the module's selector have to agree: they are
 * set together before each group, and both return to the set's end index when a job completes.
 */
#include "comm/bus_parameter_transfers.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "catalogue/bus_config.h"
#include "catalogue/catalogue.h"
#include "catalogue/limits.h"
#include "catalogue/selection.h"
#include "catalogue/tags.h"
#include "catalogue/transfer_groups.h"
#include "catalogue/value_store.h"
#include "comm/error_routine.h"
#include "comm/transfers.h"
#include "core/device_state.h"
#include "ui/message_box.h"

namespace {

constexpr int kLeseCode = 187;
constexpr int kSchreibCode = 188;
constexpr int kSerienNummer = 10546;
constexpr int kPdoSelektor = 30001, kTelegrammSelektor = 31001, kJ1939Selektor = 32001, kHARTSelektor = 33001;
constexpr int kJ1939HighDWord = 32003, kJ1939Quelle = 32004, kJ1939Speichern = 32006;
constexpr int kHARTGeraeteId = 33004;
constexpr int kHARTDatum[] = {33007, 33008, 33009};
constexpr int kBusAdresse = 10583;

// One bus set: its parameters' key letter, the index selector and its
// setter, the indices moved and the index selected at the end.
struct BusSet {
    char buchstabe;
    int selektor;
    unsigned char (*setze)(int);
    int von, bis;  // indices von .. bis - 1
    // Index that program and module are left on after a complete job: 1 for the PDOs, 0 for the
    // other buses.
    int ende;
    SprachText senden, lesen;
};

// The group's parameters for the first generation (the second generation
// takes its group table, with the transfer flag set for the job).
struct Liste {
    std::vector<int> params, types;
};
// A parameter is taken when its tags hold both the bus letter and the text from vGetOKByte. With
// 'c' and a text of "4", the tags "4c" pass while "c" and "4h" do not.
Liste sammle(char buchstabe) {
    Liste l;
    const std::string karte = vGetOKByte();
    for (int p : MasterParamList()) {
        std::string tags;
        vGetParamVersion(tags, p);
        // An empty text would be found in every tag string, so it is ruled out by itself and
        // leaves the list empty.
        if (tags.find(buchstabe) == std::string::npos || karte.empty() || tags.find(karte) == std::string::npos)
            continue;
        int typ = -1;
        pvGetParamInfo(&typ, p, 0);
        l.params.push_back(p);
        l.types.push_back(typ);
    }
    return l;
}

// Holds the bus parameter flag for as long as uebertragen runs. The destructor clears it on every
// return path, and copying is barred because a second object would clear it early.
class BusKomFlag {
public:
    BusKomFlag() : aktiv_(cGetQVLV2Flag() == 1) {
        if (aktiv_) vSetEnableBusParamKom(1);
    }
    ~BusKomFlag() {
        if (aktiv_) vSetEnableBusParamKom(0);
    }
    BusKomFlag(const BusKomFlag&) = delete;
    BusKomFlag& operator=(const BusKomFlag&) = delete;

private:
    bool aktiv_;
};

// The first generation takes 187 or 188 as it stands; in the second the same code is turned into a
// group number by iGetGruppenNr.
int gruppeCode(bool lesen) {
    const int code = lesen ? kLeseCode : kSchreibCode;
    return cGetQVLV2Flag() == 1 ? iGetGruppenNr(code) : code;
}

signed char gruppe(bool lesen, const Liste& l) {
    if (lesen) return cWerteLesen(gruppeCode(true), 1, 0, l.types, l.params);
    return cWerteSenden(gruppeCode(false), 1, 0, l.types, l.params, static_cast<int>(l.params.size()));
}

signed char selektorSchreiben(const BusSet& b, int index) {
    b.setze(index);
    int i = index;
    return cSendAutoSingleValue(b.selektor, 0, &i);
}

// Cancel in the progress window: asks, and a Yes ends the job.
bool abbrechen(int prozent) {
    if (iShowTransmitStatus(2, nullptr, prozent, 1) != 1) return false;
    const std::string frage =
        sSprachText({"Wollen Sie die Kommunikation zur angeschlossenen Kelvarin-Elektronik abbrechen?",
                     "Would you interrupt the communication to the connected Kelvarin-Electronic?",
                     "Voulez-vous interrompre la communication avec l'appareil connectée?"});
    if (iShowMeldung(2, 1, 0, "", frage, -1) != 2) return false;
    iShowMeldung(0, 4, 0, "",
                 sSprachText({"Die Kommunikation wurde abgebrochen!\nDie Kelvarin-Elektronik ist möglicherweise\n"
                              "unvollständig programmiert!",
                              "Communication was stopped!\nThe Kelvarin-Electronic is probably programmed incorrectly!",
                              "La communication est annulée!\nLa Kelvarin-Éléctronique est probablement mal programmé!"}),
                 -1);
    return true;
}

// Before each index's group is sent (J1939: the identity from the serial number).
using VorSenden = void (*)(int index, const std::string& schluessel);

signed char uebertragen(const BusSet& b, int mode, VorSenden vor = nullptr, const std::string& schluessel = "") {
    const bool lesen = mode == BUS_SET_LESEN;
    const Liste l = sammle(b.buchstabe);
    // Destroyed only when the function returns, so the flag still holds during the closing
    // selector write.
    BusKomFlag flag;
    const std::string text = sSprachText(lesen ? b.lesen : b.senden);
    iShowTransmitStatus(1, text.c_str(), 0, 1);
    signed char r = 0;
    const int anzahl = std::max(1, b.bis - b.von);
    for (int index = b.von; index < b.bis && r == 0; ++index) {
        r = selektorSchreiben(b, index);
        if (r != 0) break;
        // The hook runs between selector and group, so the value it stores is in place before the
        // group is sent. Reading skips it.
        if (!lesen && vor) vor(index, schluessel);
        r = gruppe(lesen, l);
        if (r != 0) break;
        // The question comes after a whole group, so a cancel does not split one. With von 1 and
        // bis 5, anzahl is 4 and the steps report 25, 50, 75 and 100. A cancel after the last
        // index still counts as one.
        if (abbrechen((index - b.von + 1) * 100 / anzahl)) r = 2;
    }
    // The program's index goes back in every case, but after a failure or cancel the module's
    // selector is not written any more, because the communication is ended instead.
    b.setze(b.ende);
    if (r != 0) {
        iShowTransmitStatus(3, nullptr, 100, 1);
        vKomAbbruch();
        return r;
    }
    r = selektorSchreiben(b, b.ende);
    iShowTransmitStatus(3, nullptr, 100, 1);
    if (r != 0) vKomAbbruch();
    return r;
}

signed char pruefe(int mode, int hoechsterMode) {
    if (mode < 0 || mode > hoechsterMode) return -2;
    if (cGetKomFlag() != 1) return -1;
    return 0;
}

const SprachText kCanSenden{{"Senden CAN-Bus Parameter", "Send CAN-Bus parameters", "Charger paramètres de CAN-Bus"}};
const SprachText kCanLesen{
    {"Lesen CAN-Bus Parameter", "Transmitting CAN-Bus parameters", "Transmettre paramètres de CAN-Bus"}};
const SprachText kDpSenden{
    {"Senden Profibus Parameter", "Send Profibus parameters", "Charger paramètres de Profibus"}};
const SprachText kDpLesen{
    {"Lesen Profibus Parameter", "Transmitting Profibus parameters", "Transmettre paramètres de Profibus"}};
const SprachText kJ1939Senden{{"Senden J1939 Parameter", "Send J1939 parameters", "Charger paramètres de J1939"}};
const SprachText kJ1939Lesen{
    {"Lesen J1939 Parameter", "Transmitting J1939 parameters", "Transmettre paramètres de J1939"}};
const SprachText kHARTSenden{{"Senden HART Parameter", "Send HART parameters", "Charger paramètres de HART"}};
const SprachText kHARTLesen{
    {"Lesen HART Parameter", "Transmitting HART parameters", "Transmettre paramètres de HART"}};

signed char seriennummer(std::string& out) {
    const signed char r = cReadAutoSingleValue(kSerienNummer, 0, nullptr);
    if (r != 0) return r;
    cGetParamValue(kSerienNummer, 0, &out, nullptr, nullptr);
    return 0;
}

void j1939Identitaet(int index, const std::string& schluessel) {
    double d = 0.0;
    vSetDefaultJ1939DWord(&d, index, 1, schluessel);
    cSetParamValue(kJ1939HighDWord, index, nullptr, 0, d);
}

}  // namespace

// The length test keeps the two pieces from overlapping: six characters are just enough for two
// plus four. "12345678" gives "125678".
std::string sJ1939SerienSchluessel(const std::string& s) {
    return s.size() > 5 ? s.substr(0, 2) + s.substr(s.size() - 4) : std::string();
}
// Seven characters are the least here, two plus five. "12345678" gives "1245678".
std::string sHARTSerienSchluessel(const std::string& s) {
    return s.size() > 6 ? s.substr(0, 2) + s.substr(s.size() - 5) : std::string();
}

signed char cCanBusParameterUebertragen(int mode) {
    if (const signed char p = pruefe(mode, 1); p != 0) return p;
    // Every PDO number from 1 to the last the module has (the maximum count
    // less one); with fewer than two PDOs no group moves and only the
    // selector is written.
    const BusSet b{'c', kPdoSelektor, &cSetPdoNr, 1, std::max(1, iGetMaxAnzPDO(-1)), 1, kCanSenden, kCanLesen};
    return uebertragen(b, mode);
}

signed char cProfibusParameterUebertragen(int mode) {
    if (const signed char p = pruefe(mode, 1); p != 0) return p;
    const BusSet b{'h', kTelegrammSelektor, &cSetTgIndex, 0, cGetAnzAktKanaele(), 0, kDpSenden, kDpLesen};
    return uebertragen(b, mode);
}

signed char cJ1939ParameterUebertragen(int mode) {
    if (const signed char p = pruefe(mode, 2); p != 0) return p;
    const BusSet b{'k', kJ1939Selektor, &cSetJ1939Index, 0, cGetAnzAktKanaele(), 0, kJ1939Senden, kJ1939Lesen};
    // This mode goes past uebertragen: no group list, no progress window and no cancel, just two
    // or three single values per index.
    if (mode == BUS_SET_J1939_EINSTELLUNGEN) {
        signed char r = 0;
        // The selector written, the module's fieldbus group holds that
        // index's values: like every value of the group they go to its one
        // instance (the program's store keeps them by the selected index too).
        // A first-generation module has no place for the store command: it
        // takes the settings as they are written.
        for (int index = b.von; index < b.bis && r == 0; ++index) {
            r = selektorSchreiben(b, index);
            if (r == 0) r = cSendAutoSingleValue(kJ1939Quelle, 0, nullptr);
            if (r == 0 && cGetQVLV2Flag() == 1) r = cSendAutoSingleValue(kJ1939Speichern, 0, nullptr);
        }
        b.setze(b.ende);
        if (r == 0) r = selektorSchreiben(b, b.ende);
        if (r != 0) vKomAbbruch();
        return r;
    }
    std::string schluessel;
    // Only sending needs the key. For a read it stays empty and the hook, though passed along, is
    // not called.
    if (mode == BUS_SET_SENDEN) {
        std::string serie;
        if (const signed char r = seriennummer(serie); r != 0) {
            vKomAbbruch();
            return r;
        }
        schluessel = sJ1939SerienSchluessel(serie);
    }
    return uebertragen(b, mode, &j1939Identitaet, schluessel);
}

signed char cHARTParameterUebertragen(int mode) {
    if (const signed char p = pruefe(mode, 1); p != 0) return p;
    const BusSet b{'q', kHARTSelektor, &cSetHARTIndex, 0, 1, 0, kHARTSenden, kHARTLesen};
    if (mode == BUS_SET_LESEN) return uebertragen(b, mode);
    std::string serie;
    if (const signed char r = seriennummer(serie); r != 0) {
        vKomAbbruch();
        return r;
    }
    const std::string schluessel = sHARTSerienSchluessel(serie);
    if (!schluessel.empty()) {
        // The device id is the number the key's digits make.
        const long id = std::strtol(schluessel.c_str(), nullptr, 10);
        // The key has at most seven characters, so its number fits an int. It is passed as integer
        // and as double because the type is not asked here, unlike in the loop below.
        cSetParamValue(kHARTGeraeteId, 0, nullptr, static_cast<int>(id), static_cast<double>(id));
    }
    for (int p : kHARTDatum) {
        int typ = -1;
        pvGetParamInfo(&typ, p, 0);
        // The default is written through the pointer, so the buffer has to match the type class: a
        // double for class 2, an int for the others.
        if (iGetParamTypeClass(typ) == 2) {
            double d = 0.0;
            cGetParamDefVal(&d, p, 0);
            cSetParamValue(p, 0, nullptr, 0, d);
        } else {
            int i = 0;
            cGetParamDefVal(&i, p, 0);
            cSetParamValue(p, 0, nullptr, i, 0.0);
        }
    }
    signed char r = uebertragen(b, mode);
    // The bus address goes as a single value, and only once the group went through; a failure here
    // ends the communication too.
    if (r == 0) {
        r = cSendAutoSingleValue(kBusAdresse, 0, nullptr);
        if (r != 0) vKomAbbruch();
    }
    return r;
}
