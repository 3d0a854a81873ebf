/*
 * Moves the signal-recording values between program and module one recording channel at a time,
 * and sends two corrections for a single channel of the device. Each transfer depends on a
 * selector having gone first: the program sets its own current channel, sends the selector, and
 * then the values that belong to it. A read takes a copy of the stored values beforehand and
 * writes it back if any step fails or the user cancels. The two corrections change the storage
 * even when off-line and answer -2 then; on-line, a failed transfer ends in vKomAbbruch.
 */
#include "comm/recording_transfers.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/module_requests.h"
#include "catalogue/scaling.h"
#include "comm/error_routine.h"
#include "comm/transfers.h"
#include "comm/transfers_internal.h"
#include "core/device_state.h"
#include "core/shared_texts.h"
#include "ui/message_box.h"
#include "catalogue/state_params.h"

namespace {

constexpr int kAufzKanalParam = 200102;
constexpr int kMaxAufzKanaele = 6;

bool online() { return cGetKomFlag() == 1; }

// Resets the transfer flag of the recording parameters however the job ends.
class AufzKomFlag {
public:
    // The decision is kept in aktiv_, so the destructor resets the flag exactly when the
    // constructor set it. With false the object does nothing.
    explicit AufzKomFlag(bool aktiv) : aktiv_(aktiv) {
        if (aktiv_) vSetEnableSigAufzKom(1);
    }
    ~AufzKomFlag() {
        if (aktiv_) vSetEnableSigAufzKom(0);
    }
    // A copy would reset the flag when it dies, while the job is still running.
    AufzKomFlag(const AufzKomFlag&) = delete;
    AufzKomFlag& operator=(const AufzKomFlag&) = delete;

private:
    bool aktiv_;
};

// Keeps the progress window open for the job.
class Fortschritt {
public:
    explicit Fortschritt(const std::string& text) { iShowTransmitStatus(1, text.c_str(), 0, 1); }
    ~Fortschritt() { iShowTransmitStatus(3, nullptr, 100, 1); }
    Fortschritt(const Fortschritt&) = delete;
    Fortschritt& operator=(const Fortschritt&) = delete;
};

// The recording values as they were before a read, put back when the read
// does not finish: a set is never left half from the module.
class AufzVorher {
public:
    explicit AufzVorher(const std::vector<int>& params) {
        for (int p : params) {
            int typ = -1;
            for (int idx = 0; idx < kMaxAufzIndizes && pvGetParamInfo(&typ, p, idx); ++idx) {
                // Text, integer and floating value are all taken, so the copy does not need to
                // know which of them the parameter's type uses.
                Wert w{p, idx, {}, 0, 0.0};
                cGetParamValue(p, idx, &w.text, &w.i, &w.d);
                werte_.push_back(std::move(w));
            }
        }
    }
    // Writes the elements back in the order they were taken, whether or not the read changed them.
    void zurueck() const {
        for (const auto& w : werte_) cSetParamValue(w.param, w.idx, w.text.c_str(), w.i, w.d);
    }

private:
    static constexpr int kMaxAufzIndizes = 7;  // the most any recording value holds
    struct Wert {
        int param;
        int idx;
        std::string text;
        int i;
        double d;
    };
    std::vector<Wert> werte_;
};

}  // namespace

// Only shows the message; leaving the signal out of the transfer is up to the caller.
void vAufzSignalOhneCodeMelden(int row) {
    const std::string n = std::to_string(row);
    const std::string texte[3] = {
        "Das aufzuzeichnende Signal Nr. " + n + " ist in dieser Elektronik nicht vorhanden und wird nicht gesendet.",
        "The recording signal no. " + n + " does not exist in this electronic and is not sent.",
        "Le signal d'enregistrement n° " + n + " n'existe pas dans cet appareil et n'est pas envoyé."};
    const SprachText t{{texte[0].c_str(), texte[1].c_str(), texte[2].c_str()}};
    iShowMeldung(0, 4, 0, "", sSprachText(t), -1);
}

// Collects the recording parameters, then transfers them for each recording channel in turn,
// stopping at the first result other than 0. After a complete read the trigger level 200108 is
// converted, which has to wait until the signals of all channels are known.
int iAufzParUebertragen(int direction) {
    const bool lesen = direction == 1;
    std::vector<int> params;
    std::vector<int> typen;
    for (int p : MasterParamList()) {
        if (!bAufzParam(p)) continue;
        int typ = -1;
        pvGetParamInfo(&typ, p, 0);
        // Types 6 and 7 are left out here, so they are neither remembered nor handed to the group
        // transfers. params and typen grow together: the same index means the same parameter in
        // both.
        if (typ == 6 || typ == 7) continue;
        params.push_back(p);
        typen.push_back(typ);
    }
    const bool v2 = cGetQVLV2Flag() == 1;
    AufzKomFlag flag(v2);
    const std::string titel =
        lesen ? sSprachText({"Lesen Signalaufzeichnungs - Parameter", "Loading signal recording parameters",
                             "Charger paramètres d'enregistrement du signal"})
              : sSprachText({"Senden Signalaufzeichnungs - Parameter", "Transimitting signal recording parameters",
                             "Transmettre paramètres d'enregistrement du signal"});
    // Sending changes nothing that needs putting back, so the copy stays empty then.
    const AufzVorher vorher(lesen ? params : std::vector<int>{});
    int ergebnis = 0;
    int triggerFaktor = 0;  // conversion code and factor of 200108 when it was read
    double triggerFaktorWert = 1.0;
    {
        // The window lives only in this block, so it is closed before a failed read is rolled
        // back.
        Fortschritt fortschritt(titel);
        const int kanaele = std::min(kMaxAufzKanaele, iGetAnzSigAufzKanaele());
        for (int k = 0; k < kanaele && ergebnis == 0; ++k) {
            // The number of values after the selector. The first channel carries more of them than
            // the others: 11 against 5 in the second generation, 7 against 3 in the first.
            const int anzahl = v2 ? (k == 0 ? 11 : 5) : (k == 0 ? 7 : 3);
            cSetParamValue(kAufzKanalParam, 0, nullptr, k, 0.0);
            int schreibGruppe = 0;
            const int schreibNr = iGetParamGruppeMC(&schreibGruppe, kAufzKanalParam);
            if (schreibNr >= 0) {
                if (lesen) {
                    int leseGruppe = 0;
                    const int leseNr = iGetParamGruppePC(&leseGruppe, kAufzKanalParam);
                    int kanal = k;
                    // The selector is written even for a read, so the module answers for channel
                    // k. The group read then starts one place behind it, at leseNr + 1, whereas a
                    // send starts at the selector itself and counts it with anzahl + 1.
                    ergebnis = cSendAutoSingleValue(kAufzKanalParam, 0, &kanal);
                    if (ergebnis == 0)
                        ergebnis = cWerteLesen(leseGruppe, anzahl, leseNr + 1, typen, params);
                    // Has to be taken before the next channel is read, because the values arriving
                    // then can change the factor.
                    if (ergebnis == 0 && v2 && k == 0) triggerFaktor = cGetParamFaktor(&triggerFaktorWert, 200108);
                } else {
                    // The selector goes first so the module files the values
                    // under the right recording channel.
                    ergebnis = cWerteSenden(schreibGruppe, anzahl + 1, schreibNr, typen, params,
                                            static_cast<int>(params.size()));
                }
            }
            if (ergebnis != 0) break;
            // The bar counts against the maximum of 6, not the channels present: with 2 channels
            // it shows 16 and then 33. A confirmed cancel after the last channel still makes the
            // result 2, and a read is then undone.
            if (iShowTransmitStatus(2, nullptr, (k + 1) * 100 / kMaxAufzKanaele, 1) == 1) {
                const std::string frage = sSprachText(
                    {"Wollen Sie die Kommunikation zur angeschlossenen Kelvarin-Elektronik abbrechen?",
                     "Would you interrupt the communication to the connected Kelvarin-Electronic?",
                     "Voulez-vous interrompre la communication avec l'appareil connectée?"});
                if (iShowMeldung(2, 1, 0, "", frage, -1) == 2) ergebnis = 2;
            }
        }
        // The trigger level counts in the unit of the signal recorded on the
        // trigger channel. The second generation converts it as it arrives,
        // with the first channel's values, before the other channels' signals
        // are known: once they are, the module's value is converted again.
        double faktorJetzt = 1.0;
        // Dividing by the old factor gives back the module's count, and rounding removes the
        // floating-point residue. For example, a count of 200 read with factor 0.5 was stored as
        // 100; if the factor is now 0.25, 100 / 0.5 gives 200 again and 50 is stored. A zero
        // factor is excluded because of the division.
        if (ergebnis == 0 && lesen && v2 && triggerFaktor == 1 && triggerFaktorWert != 0.0 &&
            cGetParamFaktor(&faktorJetzt, 200108) == 1 && faktorJetzt != triggerFaktorWert) {
            double d = 0.0;
            cGetParamValue(200108, 0, nullptr, nullptr, &d);
            cSetParamValue(200108, 0, nullptr, 0, std::round(d / triggerFaktorWert) * faktorJetzt);
        }
        // In the first generation the factor is applied once, here: a stored 200 with factor 0.5
        // becomes 100.
        if (ergebnis == 0 && lesen && !v2) {
            double faktor = 1.0;
            cGetParamFaktor(&faktor, 200108);
            double d = 0.0;
            cGetParamValue(200108, 0, nullptr, nullptr, &d);
            cSetParamValue(200108, 0, nullptr, 0, d * faktor);
        }
    }
    if (lesen && ergebnis != 0) vorher.zurueck();
    return ergebnis;
}

// Walks the master list for input and output values kept per channel and present on the card. The
// given channel remains the program's current one afterwards.
signed char cSendNotUsedIO(int channel) {
    cSetKanalNr(channel);
    const bool on = online();
    int r = 0;
    if (on) {
        int kanal = channel;
        r = cSendAutoSingleValue(101, 0, &kanal);
        // With 3 controllers, 103 is sent for channels 0 and 1 but not for channel 2.
        if (r == 0 && channel < cGetAnzahlRegler() - 1) r = cSendAutoSingleValue(103, 0, &kanal);
    }
    for (int p : MasterParamList()) {
        if (r != 0) break;
        if (cGetIOParam(p) != 1 || !bParamAufKarte(p) || iGetParamArray(p) != kArrayChannel) continue;
        // Stored before the transfer, so an off-line call still marks all values. If a write
        // fails, the values up to and including that one stay at 255 in the program.
        cSetParamValue(p, channel, nullptr, 255, 0.0);
        if (!on) continue;
        int gruppe = 0;
        const int nr = iGetParamGruppeMC(&gruppe, p);
        if (nr < 0) continue;
        int typ = -1;
        pvGetParamInfo(&typ, p, channel);
        int wert = 255;
        r = cSendSingleValue(p, channel, typ, &wert, gruppe, nr, 0, 0.0);
    }
    if (!on) return -2;
    if (r != 0) {
        vKomAbbruch();
        return static_cast<signed char>(r);
    }
    return 0;
}

signed char cSendBALastChannel(int channel, char send) {
    int belegt = 0;
    // Adds up what the channels before this one take: two for a channel with two solenoid drivers,
    // otherwise one.
    for (int k = 0; k < channel; ++k) belegt += cGetAnzMagnetTreiber(k) == 2 ? 2 : 1;
    const bool ausnahme43 = cGet43Wege1MagFlag() == 1 && iGetIntParamValue(804, channel, 0) == 1;
    int neu = 0;
    signed char antwort = 0;
    // With 4 available and channels taking 2 and 1 before this one, 1 is left, so the mode must
    // become 0 unless one of the three exceptions applies.
    if (cGetAnzAktKanaele() - belegt < 2 && !ausnahme43 && cGetLPHFlag() != 1 && cGetAlleKanaeleFreiFlag() != 1) {
        neu = 0;
        antwort = 1;
    } else {
        neu = iGetIntParamValue(801, channel, 1);
    }
    // A channel that already has the wanted mode ends here too, so a call with send set can return
    // 1 without any transfer.
    if (send == 0 || neu == iGetIntParamValue(801, channel, 0)) return antwort;

    const int gemerkt = iGetKanalNr();
    const bool on = online();
    int r = 0;
    cSetKanalNr(channel);
    if (on) {
        int kanal = channel;
        r = cSendAutoSingleValue(101, 0, &kanal);
    }
    cSetParamValue(801, channel, nullptr, neu, 0.0);
    if (on && r == 0) r = cSendAutoSingleValue(801, channel, nullptr);
    // A mode reset to 0 also puts 514 back to its default if the flag asks for it. Off-line r is
    // still 0, so the stored value is reset there as well.
    if (r == 0 && cGetSollwertNeuFlag() == 1 && neu == 0) {
        int typ = -1;
        pvGetParamInfo(&typ, 514, channel);
        // cGetParamDefVal writes through the pointer it is given, so these types need a double and
        // the others an int.
        if (typ == 3 || typ == 5 || typ == 12 || typ == 13) {
            double def = 0.0;
            cGetParamDefVal(&def, 514, channel);
            cSetParamValue(514, channel, nullptr, 0, def);
        } else {
            int def = 0;
            cGetParamDefVal(&def, 514, channel);
            cSetParamValue(514, channel, nullptr, def, 0.0);
        }
        if (on) r = cSendAutoSingleValue(514, channel, nullptr);
    }
    // The program gets its former channel back in any case; the module is told only if the link is
    // up and nothing has failed.
    cSetKanalNr(gemerkt);
    if (on && r == 0) {
        int kanal = gemerkt;
        r = cSendAutoSingleValue(101, 0, &kanal);
    }
    if (!on) return -2;
    if (r != 0) {
        vKomAbbruch();
        return static_cast<signed char>(r);
    }
    return 0;
}
