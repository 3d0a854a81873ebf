/*
 * Compares stored parameters with what the module's hardware reports and puts values that do not
 * fit back to a default, to a usable input or to 255. The current limit check and the digital
 * input check share a mode argument that decides between testing, testing with repair and repair
 * without a test. The analog check moves the current channel while it walks the channels, so it
 * saves 101 and 103 first and writes them back at the end, and it keeps its findings for a later
 * reader. The solenoid check hands its findings back, in the form sMagnetZuordnungText turns into
 * a message.
 */
#include "catalogue/hardware_checks.h"

#include "catalogue/catalogue.h"
#include "catalogue/module_requests.h"
#include "catalogue/limits.h"
#include "catalogue/names.h"
#include "catalogue/value_texts.h"
#include "core/device_state.h"
#include "ui/message_box.h"

#include <cstdint>
#include <cstring>
#include <utility>
#include "catalogue/state_params.h"

namespace {

// Replaced as a whole by each run of psPruefeAnaEinSigTyp. psGetAnaEinBefunde gives out a
// reference to it, so a caller that keeps the reference sees the next run's findings.
std::vector<AnaEinBefund> g_anaEinBefunde;

const char* sprache(const char* de, const char* en, const char* fr)
{
    switch (iGetSprache()) {
    case 1: return en;
    case 2: return fr;
    default: return de;
    }
}

void information(const char* text) { iShowMeldung(0, 3, 0, "", text, 0); }

// Returns 0.0 when the read leaves d unwritten.
double doubleWert(int nr)
{
    double d = 0.0;
    cGetParamValue(nr, 0, nullptr, nullptr, &d);
    return d;
}

void setzeStromGrenzenZurueck()
{
    for (int nr : {906, 907, 917, 918}) {
        // Starting from the stored value means that a default lookup which leaves d untouched
        // writes the old limit back instead of 0.
        double d = doubleWert(nr);
        cGetParamDefVal(&d, nr, 0);
        cSetParamValue(nr, 0, nullptr, 0, d);
    }
}

const char* stromGrenzenText()
{
    return sprache("Die Parameter 'Imin A', 'Imax A', 'Imin B' und 'Imax B' werden auf Defaultwerte gesetzt!",
                   "The Parameters 'Imin A', 'Imax A', 'Imin B' and 'Imax B' are set to default values!",
                   "Les paramètres 'Imin A', 'Imax A', 'Imin B' et 'Imax B' sont mises en réglage d'usine!");
}

const char* digEingangText()
{
    return sprache("Der Parameter 'Benutzter Digital Eingang' wird auf Defaultwerte gesetzt!",
                   "The Parameter 'Used digital input'is set to default value!",
                   "Le paramètre 'Entrée digitale utilisée' est mis en réglage d'usine!");
}

// The used digital input of a value as an integer (any other type reads 0).
int leseGanzzahl(int nr, int index)
{
    int typ = -1;
    if (!pvGetParamInfo(&typ, nr, index))
        return 0;
    switch (typ) {
    case 1: case 2: case 4: case 9: case 10: case 15: case 16: {
        int v = 0;
        cGetParamValue(nr, index, nullptr, &v, nullptr);
        return v;
    }
    default:
        return 0;
    }
}

// Stores the first input that can carry a signal and sends it. The search walks
// every digital input position, present or not: inputs need not be contiguous.
bool ersetzeDigEingang(int nr, int index)
{
    constexpr int kDigEingaenge = 8;
    // A count below 1 ends the search before a position is tried, and the stored input stays as it
    // was.
    if (cGetDigEinAktiv(-1) < 1)
        return false;
    for (int k = 0; k < kDigEingaenge; ++k) {
        if (cGetDigSigEinAktiv(k) != 1)
            continue;
        // The send call gets the number and index but no value, so the new input has to be stored
        // before it.
        cSetParamValue(nr, index, nullptr, k, 0.0);
        iParKommSendeWert(nr, index, nullptr);
        return true;
    }
    return false;
}

std::string wertText(int nr, int kanal, int wert)
{
    char buf[256] = {};
    vGetParamText(buf, nr, kanal, 0, wert);
    return buf;
}

// Pairs the parameter holding a signal type with the one holding the input used for it. wort is
// ordered German, English, French, matching the numbers 0, 1 and 2 of iGetSprache.
struct AnaPruefung {
    int typParam;
    int eingangParam;
    const char* wort[3];
};

} // namespace

int cTextMagStrom43Wege1mag(int show, int mode)
{
    // Handled ahead of the valve test, so mode 2 resets the limits whatever valve the module is
    // set up for.
    if (mode == 2) {
        if (show)
            information(stromGrenzenText());
        setzeStromGrenzenZurueck();
        return 1;
    }
    if (!cGet43Wege1MagFlag())
        return 0;
    const double iminB = doubleWert(917);
    const double imaxB = doubleWert(918);
    const double iminA = doubleWert(906);
    const double imaxA = doubleWert(907);
    // The comparison is strict: 917 = 100, 918 = 300 and 906 = 300 count as out of order because
    // two limits are equal.
    if (iminB < imaxB && imaxB < iminA && iminA < imaxA)
        return 0;
    if (show)
        information(stromGrenzenText());
    if (mode == 1) {
        setzeStromGrenzenZurueck();
        return 3;
    }
    return 2;
}

int cTestDigSigEingang(int signal, int show, int mode)
{
    int nr = 0;
    switch (signal) {
    case 0: nr = 503; break;
    case 1: nr = 10503; break;
    case 2: nr = 1203; break;
    default: return 0;
    }
    // The calling window works on the current channel (its controller for 1203).
    const int index = iGetKanalNr();
    if (mode == 2) {
        if (show)
            information(digEingangText());
        // The outcome of the search is not passed on here: mode 2 returns 1 even if no capable
        // input was found, while mode 1 tells the two cases apart as 3 and 2.
        ersetzeDigEingang(nr, index);
        return 1;
    }
    if (cGetDigSigEinAktiv(leseGanzzahl(nr, index)) == 1)
        return 0;
    if (show)
        information(digEingangText());
    if (mode == 1)
        return ersetzeDigEingang(nr, index) ? 3 : 2;
    return 2;
}

std::vector<AnaEinBefund> psPruefeAnaEinSigTyp()
{
    static const AnaPruefung kSoll{501, 502, {"Sollwert", "Command value", "Valeur de consigne"}};
    static const AnaPruefung kSoll2{10501, 10502, {"Sollwert 2", "Command value 2", "Valeur de consigne 2"}};
    static const AnaPruefung kIst{1201, 1202, {"Istwert", "Feedback value", "Veleur réelle"}};
    static const AnaPruefung kIst2{101201, 101202, {"Istwert 2", "Feedback value 2", "Veleur réelle 2"}};

    int kanalVorher = 0;
    int reglerVorher = 0;
    cGetParamValue(101, 0, nullptr, &kanalVorher, nullptr);
    cGetParamValue(103, 0, nullptr, &reglerVorher, nullptr);
    std::vector<AnaEinBefund> befunde;
    // Serves as an index into wort, so it has to lie in 0 to 2. sprache() is more lenient and
    // takes German for other numbers.
    const int sprachIdx = iGetSprache();
    const char* kanalWort = sprache("Kanal", "Channel", "Canal");

    for (int ch = 0; ch <= cGetAnzFreiKanaele(); ++ch) {
        if (ch <= 8)
            cSetKanalNr(ch);
        if (ch > 7)
            continue;
        std::vector<const AnaPruefung*> pruefungen{&kSoll};
        if (cGetSollwertNeuFlag())
            pruefungen.push_back(&kSoll2);
        if (cGetRegFunktVonRegMode() && ch < cGetAnzAktRegler()) {
            pruefungen.push_back(&kIst);
            if (cGetIstwertNeuFlag())
                pruefungen.push_back(&kIst2);
        }
        for (const AnaPruefung* p : pruefungen) {
            int t = 0;
            int u = 0;
            cGetParamValue(p->typParam, ch, nullptr, &t, nullptr);
            cGetParamValue(p->eingangParam, ch, nullptr, &u, nullptr);
            // Signal types other than 0 and 1 have no analog input to compare, and 255 means the
            // input is already cleared, so a second run does not report it again.
            if ((t != 0 && t != 1) || u == 255)
                continue;
            const bool passt = t == 0 ? cGetAnaEinUAktiv(u) == 1 : cGetAnaEinIAktiv(u) == 1;
            if (passt)
                continue;
            AnaEinBefund b;
            b.name = std::string(p->wort[sprachIdx]) + " (" + kanalWort + std::to_string(ch + 1) + ")";
            b.signalTyp = wertText(p->typParam, ch, t);
            b.eingang = wertText(p->eingangParam, ch, u);
            b.neuWert = wertText(p->eingangParam, ch, 255);
            befunde.push_back(std::move(b));
            cSetParamValue(p->eingangParam, ch, nullptr, 255, 0.0);
        }
    }
    if (kanalVorher <= 8) {
        cSetParamValue(101, 0, nullptr, kanalVorher, 0.0);
        cSetParamValue(103, 0, nullptr, reglerVorher, 0.0);
    }
    g_anaEinBefunde = befunde;
    return befunde;
}

const std::vector<AnaEinBefund>& psGetAnaEinBefunde() { return g_anaEinBefunde; }

std::vector<MagnetZuordnungBefund> psMagnetZuordnungBereinigen()
{
    constexpr int kKeiner = 255;  // a side on no solenoid output
    // The solenoids the module has, as the limit test and the transfers count them.
    const int magnete = cGetAnzahlMagnete();
    // Outputs count from 0: with two solenoids 0 and 1 pass, while 2 is refused.
    const auto vorhanden = [magnete](int ausgang) { return ausgang >= 0 && ausgang < magnete; };
    std::vector<MagnetZuordnungBefund> befunde;
    for (int kanal = 0; kanal < static_cast<int>(cGetAnzAktKanaele()) && kanal < 8; ++kanal) {
        for (int nr : {901, 902}) {
            int wert = kKeiner;
            if (cGetParamValue(nr, kanal, nullptr, &wert, nullptr) != 0) continue;
            if (wert == kKeiner || vorhanden(wert)) continue;
            // A 32-bit integer because the default lookup writes one through an untyped pointer.
            // Starting at 255 leaves the side unused if there is no default.
            std::int32_t vorgabe = kKeiner;
            cGetParamDefVal(&vorgabe, nr, kanal);
            // The default has to pass the same test as the stored value. A default of 1 on a
            // module with one solenoid becomes 255.
            if (vorgabe != kKeiner && !vorhanden(vorgabe)) vorgabe = kKeiner;
            cSetParamValue(nr, kanal, nullptr, vorgabe, 0.0);
            befunde.push_back({kanal, nr, wert, vorgabe});
        }
    }
    return befunde;
}

std::string sMagnetZuordnungText(const std::vector<MagnetZuordnungBefund>& befunde)
{
    std::string t = sprache("Die Kelvarin-Elektronik hat diese Magnetausgänge nicht:",
                            "The Kelvarin-Electronic does not have these solenoid outputs:",
                            "La Kelvarin-éléctronique n'a pas ces sorties de bobine:");
    t += "\n";
    // A message box shows at most ten lines.
    constexpr std::size_t kMaxGezeigt = 6;
    for (std::size_t i = 0; i < befunde.size() && i < kMaxGezeigt; ++i) {
        const auto& b = befunde[i];
        std::string name;
        cGetParamName(name, b.nr, b.kanal, 0);
        t += std::string(sprache("Kanal ", "Channel ", "Canal ")) + std::to_string(b.kanal + 1) + ": " + name + " " +
             wertText(b.nr, b.kanal, b.alt) + " -> " + wertText(b.nr, b.kanal, b.neu) + "\n";
    }
    // Heading, six findings, this line and the closing sentence make nine lines, inside the limit
    // of ten. Eight findings show six and a remainder of 2.
    if (befunde.size() > kMaxGezeigt)
        t += "... (" + std::to_string(befunde.size() - kMaxGezeigt) + sprache(" weitere)", " more)", " de plus)") + "\n";
    t += sprache("Sie wurden auf ihre Vorgabewerte gesetzt.", "They were set to their default values.",
                 "Elles ont été mises à leurs valeurs par défaut.");
    return t;
}
