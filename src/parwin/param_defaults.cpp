/*
 * Puts parameters that depend on another setting back to their catalogue defaults and passes them
 * to the module. The entry points pick a list of parameter numbers; aufStandard writes the default
 * into the storage before cSendAutoSingleValue is called, because that call is handed no value of
 * its own. ergebnis turns the transfer results into the code that is returned. Scaling, analog
 * output and monitoring work on the current channel, the solenoid currents on a solenoid index
 * that is sent ahead of them.
 */
#include "parwin/param_defaults.h"

#include "catalogue/limits.h"
#include "catalogue/scaling.h"
#include "catalogue/selection.h"
#include "catalogue/state_params.h"
#include "catalogue/tags.h"
#include "catalogue/value_store.h"
#include "comm/transfers.h"
#include "core/device_state.h"
#include "ui/language.h"
#include "ui/message_box.h"

#include <array>

namespace {

enum : int {
    kParMagnetIndex = 102,
    kParSchwelle1Wahl = 1411,
    kParSchwelle1 = 1413,
    kParSchwelle1Typ = 1410,
    kParSchwelle2Wahl = 1416,
    kParSchwelle2 = 1418,
    kParSchwelle2Typ = 1415,
    kParAnaAusMinIf = 2001,
    kParAnaAusMaxIf = 2002,
    kParAnaAusMinRef = 2003,
    kParAnaAusMaxRef = 2004,
    kParAnaAusSignal = 2005,
    kKeinMagnet = 255,
    kMaxStromParameter = 10,
};

// Information boxes: OK, kind information, Escape allowed, default title.
enum : int { kKnopfOK = 0, kArtInfo = 3 };

// The scaling groups in the order set 0 resets them.
struct SkalGruppe {
    int set;
    std::array<int, 6> parameter;
};
constexpr std::array<SkalGruppe, 5> kSkalGruppen = {{
    {1, {506, 507, 508, 509, 514, 515}},
    {2, {1206, 1207, 1208, 1209, 1210, 1211}},
    {4, {101205, 101206, 101207, 101208, 101209, 101210}},
    {5, {111205, 111206, 111207, 111208, 111209, 111210}},
    {3, {10505, 10506, 10507, 10508, 10511, 10512}},
}};

void info(const std::string& text) { iShowMeldung(kKnopfOK, kArtInfo, 1, "", text, 0); }

// A send result as these functions report it: 255 (nothing sent off-line) is 0.
unsigned char ergebnis(signed char r) { return r == -1 ? 0 : static_cast<unsigned char>(r); }

// Puts the catalogue's default of nr at index into the storage.
void aufStandard(int nr, int index)
{
    int typ = -1;
    void* wert = pvGetParamInfo(&typ, nr, index);
    // A number without a stored value changes nothing, and neither does a type class other than 1
    // (int) and 2 (double).
    if (!wert) return;
    switch (iGetParamTypeClass(typ)) {
    case 1: {
        // v starts with the present value, so if cGetParamDefVal supplies nothing, the same value
        // is written back.
        int v = *static_cast<int*>(wert);
        cGetParamDefVal(&v, nr, index);
        cSetParamValue(nr, index, nullptr, v, 0.0);
        break;
    }
    case 2: {
        double v = *static_cast<double*>(wert);
        cGetParamDefVal(&v, nr, index);
        cSetParamValue(nr, index, nullptr, 0, v);
        break;
    }
    default:
        break;
    }
}

// Resets the parameters; sends them while nothing failed when senden is set.
unsigned char zuruecksetzen(const std::vector<int>& parameter, int kanal, bool senden)
{
    // A failure stops the sending but not the resetting: if the third of six sends fails, all six
    // values are at their defaults in the storage, two have been sent and the last three are not
    // tried.
    unsigned char r = 0;
    for (int nr : parameter) {
        aufStandard(nr, kanal);
        if (senden && r == 0) r = ergebnis(cSendAutoSingleValue(nr, kanal, nullptr));
    }
    return r;
}

std::string skalierungText()
{
    return sSprachText("Die Parameter der Skalierung werden angepasst!", "The scaling parameters will be adapted!",
                       "Les paramètres de calibrage seront adapté!");
}

bool ausserhalb(int nr, int kanal)
{
    double v = 0.0, lo = 0.0, hi = 0.0;
    cGetParamValue(nr, kanal, nullptr, nullptr, &v);
    const bool hatMin = cGetParamMinVal(&lo, nr, kanal) != 0;
    const bool hatMax = cGetParamMaxVal(&hi, nr, kanal) != 0;
    // A limit the catalogue does not supply is not checked, and the limits themselves count as
    // inside: with 0 and 100, a value of 100 stays and 100.5 is outside.
    return (hatMin && v < lo) || (hatMax && v > hi);
}

// The solenoid-current parameters of the connected card, in master-list order.
std::vector<int> stromParameter()
{
    std::vector<int> liste;
    const std::string ziffer = vGetOKByte();
    for (int nr : MasterParamList()) {
        if (cGetStromregParam(nr) != 1) continue;
        std::string tags;
        vGetParamVersion(tags, nr);
        // A parameter passes only when its tags contain the first character of vGetOKByte; an
        // empty string gives an empty list, not the unfiltered one.
        if (ziffer.empty() || tags.find(ziffer[0]) == std::string::npos) continue;
        liste.push_back(nr);
        if (static_cast<int>(liste.size()) == kMaxStromParameter) break;
    }
    return liste;
}

} // namespace

std::vector<int> viSkalDefParameter(int set)
{
    // Set 4 gives 101205 to 101210; set 0 gives all 30 numbers in table order, 506 first and 10512
    // last. For an unknown set zuruecksetzen gets an empty list and returns 0.
    std::vector<int> liste;
    for (const SkalGruppe& g : kSkalGruppen)
        if (set == 0 || set == g.set) liste.insert(liste.end(), g.parameter.begin(), g.parameter.end());
    return liste;
}

int iSetSkalDefVal(int senden, int set, int meldung)
{
    if (meldung) info(skalierungText());
    return zuruecksetzen(viSkalDefParameter(set), iGetKanalNr(), senden != 0);
}

int iSetAnaAusDefVal(int senden, int set, int meldung)
{
    if (meldung) info(skalierungText());
    std::vector<int> liste;
    // Set 0 takes the reference pair before the interface pair: 2003, 2004, 2001, 2002.
    if (set == 0 || set == 1) liste.insert(liste.end(), {kParAnaAusMinRef, kParAnaAusMaxRef});
    if (set == 0 || set == 2) liste.insert(liste.end(), {kParAnaAusMinIf, kParAnaAusMaxIf});
    return zuruecksetzen(liste, iGetKanalNr(), senden != 0);
}

unsigned char cSetStromParamDefault(int mode, int meldung, int treiber)
{
    const std::vector<int> liste = stromParameter();
    std::vector<int> treiberListe;
    if (treiber == 0 || treiber == 1) treiberListe.push_back(treiber);
    else treiberListe = {0, 1};
    unsigned char r = 0;
    bool gemeldet = false;
    for (int t : treiberListe) {
        // A failure on driver 0 leaves driver 1 untouched.
        if (r != 0) break;
        int magnet = iGetMagnetNr(t);
        if (magnet == kKeinMagnet || magnet < 0) continue;
        // The box appears at most once for both drivers, and not at all when neither has a
        // solenoid.
        if (meldung && !gemeldet) {
            gemeldet = true;
            info(mode == 0 ? sSprachText("Die Parameter vom gewählten Magnet werden gelesen!",
                                         "The parameters of the selected solenoid will be read!",
                                         "Les paramètres de la bobine élus sont lus!")
                           : sSprachText("Die Parameter vom gewählten Magnet werden auf Defaultwerte gesetzt!",
                                         "The parameters of the selected solenoid will be set to default values!",
                                         "Les paramètres de la bobine élus sont mis sur les valeurs par défaut!"));
        }
        // The solenoid index is set locally and sent before the values; if this send fails, the
        // loop below does nothing.
        vSetMagnetIndex(magnet);
        r = ergebnis(cSendAutoSingleValue(kParMagnetIndex, 0, &magnet));
        for (int nr : liste) {
            if (r != 0) break;
            if (mode == 1) {
                // Unlike zuruecksetzen, this loop also stops resetting after a failure, so the
                // parameters behind the failed one keep their stored values.
                aufStandard(nr, magnet);
                r = ergebnis(cSendAutoSingleValue(nr, magnet, nullptr));
            } else {
                r = ergebnis(cReadAutoSingleValue(nr, magnet, nullptr));
            }
        }
    }
    return r;
}

unsigned char cCheckOpenLoopSetting()
{
    const int kanal = iGetKanalNr();
    if (cGetRegFunktVonRegMode() != 0) return 0;
    unsigned char r = 0;
    auto zuruck = [&](std::initializer_list<int> liste) {
        for (int nr : liste) {
            aufStandard(nr, kanal);
            r = ergebnis(cSendAutoSingleValue(nr, kanal, nullptr));
        }
    };
    auto wahlAufRegler = [kanal](int nr) {
        const int v = iGetIntParamValue(nr, kanal, 0);
        return v == 1 || v == 4 || v == 5;
    };
    // The selection goes back before its threshold, the same order as in nachSenden of the
    // monitoring window.
    if (wahlAufRegler(kParSchwelle1Wahl)) zuruck({kParSchwelle1Wahl, kParSchwelle1});
    if (wahlAufRegler(kParSchwelle2Wahl)) zuruck({kParSchwelle2Wahl, kParSchwelle2});
    const int signal = iGetIntParamValue(kParAnaAusSignal, kanal, 0);
    // Signals 2 and 3 count as controller signals, and they are put back only while the analog
    // output is active.
    if (cGetAnaAusAktiv(-1) > 0 && (signal == 2 || signal == 3))
        zuruck({kParAnaAusSignal, kParAnaAusMinRef, kParAnaAusMaxRef});
    return r;
}

unsigned char cCheckUeberwachungSetting()
{
    const int kanal = iGetKanalNr();
    const std::string text = sSprachText("Der Parameter 'Schwelle' der Überwachungsfunktion wird angepasst\n",
                                         "The parameter 'Threshold' from the monitoring function will be adapted",
                                         "Le paramètre 'Seuil' de la fonction surveillance sera adapté");
    bool angepasst = false;
    // A threshold whose type is 0 is not checked.
    if (iGetIntParamValue(kParSchwelle1Typ, kanal, 0) != 0 && ausserhalb(kParSchwelle1, kanal)) {
        aufStandard(kParSchwelle1, kanal);
        const unsigned char r = ergebnis(cSendAutoSingleValue(kParSchwelle1, kanal, nullptr));
        angepasst = true;
        // A failed send still tells the user, then ends here before the second threshold is
        // checked.
        if (r != 0) {
            info(text);
            return r;
        }
    }
    if (iGetIntParamValue(kParSchwelle2Typ, kanal, 0) != 0 && ausserhalb(kParSchwelle2, kanal)) {
        aufStandard(kParSchwelle2, kanal);
        const unsigned char r = ergebnis(cSendAutoSingleValue(kParSchwelle2, kanal, nullptr));
        // When both thresholds were adapted, this one box speaks for both; angepasst serves the
        // case where only the first was.
        info(text);
        return r;
    }
    if (angepasst) info(text);
    return 0;
}
