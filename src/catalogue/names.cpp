/*
 * Turns a parameter number into its display text in the current language. cGetParamName tries
 * three sources in a fixed order: extra variants, names that follow the device state, then the
 * static tables reached through the dense id from iParamId. The first hit yields a German, English
 * and French triple, from which inLanguage picks one text; two groups of numbers then get their
 * ending rewritten from the index. Nothing is kept between calls, and compile-time checks hold the
 * tables to their counts and text lengths.
 */
#include "catalogue/names.h"

#include "catalogue/name_tables.h"
#include "core/device_state.h"

#include <algorithm>

namespace {

using namespace parnames_detail;

constexpr int countNamed()
{
    int n = 0;
    for (const auto& t : kLongNames)
        if (t.de) ++n;
    return n;
}

constexpr std::size_t textLength(const char* s)
{
    // Counted in characters: UTF-8 continuation bytes do not count.
    std::size_t n = 0;
    // The ö in "Stellgrösse" is the two bytes C3 B6: C3 counts, B6 masks to 0x80 and is skipped,
    // giving 11 characters from 12 bytes.
    for (; *s; ++s)
        if ((static_cast<unsigned char>(*s) & 0xC0) != 0x80) ++n;
    return n;
}

constexpr bool namesFit()
{
    // Rows without a German text are skipped. A named row needs English and French too: textLength
    // reads through the pointer, and a null there would stop the build.
    for (const auto* table : {&kLongNames, &kShortNames})
        for (const auto& t : *table)
            if (t.de && (textLength(t.de) > 62 || textLength(t.en) > 62 || textLength(t.fr) > 62)) return false;
    return true;
}

static_assert(kStateDependent.size() == 16, "sixteen names follow the device state");
// A number handled by stateName must have no German text in kLongNames, or it would be counted
// twice here. Moving a name from the table to stateName keeps the sum if its row is emptied and
// its number joins kStateDependent.
static_assert(countNamed() + static_cast<int>(kStateDependent.size()) == kNamedCount);
static_assert(namesFit(), "names are at most 62 characters long");

// The values are compared with the result of iGetDevice, so they must keep these numbers.
enum Family { ZT4 = 0, RLQ = 1, HX5 = 2, GN6 = 3, BZF = 4, QRN = 5 };

struct StateName {
    NameTriple longName;
    NameTriple shortName;  // de == nullptr: same as the long name
};

constexpr NameTriple kNone{nullptr, nullptr, nullptr};

// Digital and solenoid outputs, by output letter/number.
constexpr std::array<NameTriple, 6> kSolenoidOut = {{
    {"Magnetausgang A", "Solenoid output A", "Sortie bobine A"},
    {"Magnetausgang B", "Solenoid output B", "Sortie bobine B"},
    {"Magnetausgang C", "Solenoid output C", "Sortie bobine C"},
    {"Magnetausgang D", "Solenoid output D", "Sortie bobine D"},
    {"Magnetausgang E", "Solenoid output E", "Sortie bobine E"},
    {"Magnetausgang F", "Solenoid output F", "Sortie bobine F"},
}};
constexpr std::array<NameTriple, 6> kSolenoidOutShort = {{
    {"MagAusA", "SolOutA", "SortBobA"},
    {"MagAusB", "SolOutB", "SortBobB"},
    {"MagAusC", "SolOutC", "SortBobC"},
    {"MagAusD", "SolOutD", "SortBobD"},
    {"MagAusE", "SolOutE", "SortBobE"},
    {"MagAusF", "SolOutF", "SortBobF"},
}};
// Digital outputs 2, 3 and 5 to 10.
constexpr std::array<NameTriple, 11> kDigitalOut = {{
    kNone,
    kNone,
    {"Digitalausgang 2", "Digital output 2", "Sortie digitale 2"},
    {"Digitalausgang 3", "Digital output 3", "Sortie digitale 3"},
    kNone,
    {"Digitalausgang 5", "Digital output 5", "Sortie digitale 5"},
    {"Digitalausgang 6", "Digital output 6", "Sortie digitale 6"},
    {"Digitalausgang 7", "Digital output 7", "Sortie digitale 7"},
    {"Digitalausgang 8", "Digital output 8", "Sortie digitale 8"},
    {"Digitalausgang 9", "Digital output 9", "Sortie digitale 9"},
    {"Digitalausgang 10", "Digital output 10", "Sortie digitale 10"},
}};
// Both digital tables are indexed by the output number itself, so 0, 1 and 4 need kNone rows to
// keep the rest in place.
constexpr std::array<NameTriple, 11> kDigitalOutShort = {{
    kNone,
    kNone,
    {"DigAus2", "DigOut2", "SortDig2"},
    {"DigAus3", "DigOut3", "SortDig3"},
    kNone,
    {"DigAus5", "DigOut5", "SortDig5"},
    {"DigAus6", "DigOut6", "SortDig6"},
    {"DigAus7", "DigOut7", "SortDig7"},
    {"DigAus8", "DigOut8", "SortDig8"},
    {"DigAus9", "DigOut9", "SortDig9"},
    {"DigAus10", "DigOut10", "SortDig10"},
}};

// The literals are split after the UTF-8 bytes because a hex escape takes in every hex digit that
// follows: "\xa9" directly before "e" would be read as the single escape \xa9e.
constexpr NameTriple kOutControlValue{"Ausgangswert Stellgr\xc3\xb6" "sse", "Output value control value",
                                      "Valeur de sorite valeur de cont\xc3\xb4" "le"};
constexpr NameTriple kOutRampGenerator{"Ausgangswert Rampengenerator", "Output value ramp generator",
                                       "Valeur de sortie g\xc3\xa9" "n\xc3\xa9" "rateur rampe"};
constexpr NameTriple kOutController{"Ausgangswert Regler", "Output value controller",
                                    "Valeur de sortie r\xc3\xa9" "gulation"};

// The caller passes both indexes, and just the one for the chosen table is used. Neither is
// checked, so solenoidIdx must be 0 to 5 and digitalNr 0 to 10. Parameter 121 passes 0 and 2
// (solenoid A or digital output 2), 129 passes 5 and 10 (F or 10).
StateName digitalOrSolenoid(bool solenoid, int solenoidIdx, int digitalNr)
{
    if (solenoid)
        return {kSolenoidOut[static_cast<unsigned>(solenoidIdx)], kSolenoidOutShort[static_cast<unsigned>(solenoidIdx)]};
    return {kDigitalOut[static_cast<unsigned>(digitalNr)], kDigitalOutShort[static_cast<unsigned>(digitalNr)]};
}

// The names that follow the device state; false for every other number.
bool stateName(int nr, StateName& out)
{
    const int family = iGetDevice();
    switch (nr) {
    case 121:
    case 122:
        out = digitalOrSolenoid(family == RLQ, nr - 121, nr - 119);
        return true;
    case 124: case 125: case 126: case 127: case 128: case 129:
        out = digitalOrSolenoid(family != QRN, nr - 124, nr - 119);
        return true;
    case 10004:
        // With kNone as the short name, the caller shows the long name for variant 1 as well; the
        // cases below rely on the same rule.
        out = {(family == HX5 || family == QRN)
                   ? NameTriple{"VCC Logikteil", "VCC logic part", "VCC partie de logique"}
                   : NameTriple{"Versorgungsspannung", "Supply voltage", "Tension d'alimentation"},
               kNone};
        return true;
    case 10009:
        out = {(cGetReglerfunktFlag() == 0 && cGetStellgroesse2Flag()) ? kOutControlValue : kOutRampGenerator, kNone};
        return true;
    case 10021:
        out = {cGetLPHFlag() ? NameTriple{"Eingang LVDT 1", "Input LVDT 1", "Entr\xc3\xa9" "e signal LVDT 1"}
                             : NameTriple{"Eingang Istwert", "Input feedback value", "Entr\xc3\xa9" "e valeur r\xc3\xa9" "elle"},
               kNone};
        return true;
    case 10024:
        out = {cGetStellgroesse2Flag() ? kOutControlValue : kOutController, kNone};
        return true;
    case 10036:
        switch (cGetReglerfunktFlag()) {
        case 0: out = {kOutRampGenerator, kNone}; break;
        case 1: out = {kOutController, kNone}; break;
        default:
            out = {{"Stellgr\xc3\xb6" "sse 2", "Control value 2", "Valeur de contr\xc3\xb4" "le 2"}, kNone};
            break;
        }
        return true;
    case 10104:
        out = {cGetLPHFlag() ? NameTriple{"Eingang Encoder", "Input Encoder", "Entr\xc3\xa9" "e valeur Encoder"}
                             : NameTriple{"Eingang Istwert 2", "Input feedback value 2",
                                          "Entr\xc3\xa9" "e valeur r\xc3\xa9" "elle 2"},
               kNone};
        return true;
    case 10546:
        out = {family == RLQ ? NameTriple{"Ventil Serienummer", "Valve serial number", "Num\xc3\xa9" "ro de serie valve"}
                             : NameTriple{"Serienummer", "Serial number", "Num\xc3\xa9" "ro de serie"},
               kNone};
        return true;
    case 10547:
        out = {(family == GN6 || family == BZF) ? NameTriple{"Magnettyp", "Solenoid type", "Type de bobine"}
                                                : NameTriple{"Ventiltyp", "Valve type", "Type de la valve"},
               kNone};
        return true;
    default: return false;
    }
}

// Variants beyond the long name and the short label.
bool extraVariant(int nr, int variant, NameTriple& out)
{
    // Combinations that match no line here return false and go on to the normal lookup, so 1602
    // with variant 3 ends up like variant 0.
    if (nr == 1086 && variant == 2) out = {"Sequenz Aktiv", "Sequence active", "S\xc3\xa9" "quence actif"};
    else if (nr == 1086 && variant == 3) out = {"Set IntSig", "Set IntSig", "Set SigInt"};
    else if (nr == 1087 && (variant == 2 || variant == 3)) out = {"", "", ""};
    else if (nr == 1602 && variant == 2)
        out = {"I-Anteil, wenn Regeldifferenz > I-Fenster Aussen",
               "I-Proportion, if Control deviation > I-Window outside",
               "I-Part, quand diff\xc3\xa9" "rence de r\xc3\xa9" "gualtion > Fen\xc3\xaa" "tre I dehors"};
    else return false;
    return true;
}

const char* inLanguage(const NameTriple& t)
{
    switch (iGetSprache()) {
    case 1: return t.en;
    case 2: return t.fr;
    default: return t.de;
    }
}

} // namespace

unsigned char cGetParamName(std::string& name, int paramNr, int index, int variant)
{
    NameTriple chosen = kNone;
    StateName st{kNone, kNone};
    if (extraVariant(paramNr, variant, chosen)) {
        // chosen is set
    } else if (stateName(paramNr, st)) {
        // The German field also tells whether a short name exists when another language is
        // selected.
        chosen = (variant == 1 && st.shortName.de) ? st.shortName : st.longName;
    } else {
        const int id = iParamId(paramNr);
        if (id < 0) return 0;
        const NameTriple& longName = kLongNames[static_cast<unsigned>(id)];
        const NameTriple& shortName = kShortNames[static_cast<unsigned>(id)];
        if (!longName.de) return 0;
        chosen = (variant == 1 && shortName.de) ? shortName : longName;
    }

    // std::string must not be built from a null pointer. The branches above have either set a
    // triple with texts or returned, so none reaches this line with kNone.
    std::string text = inLanguage(chosen);
    if (paramNr >= 920 && paramNr <= 937 && !text.empty()) {
        // The optimisation inputs and outputs end in the letter of their solenoid.
        static constexpr char kLetters[] = {'A', 'B', 'C'};
        // Overwrites one byte, so the text must end in a plain ASCII character. Index 1 gives 'B';
        // an index outside 0 to 2 gives 'D'.
        text.back() = (index >= 0 && index < 3) ? kLetters[index] : 'D';
    } else if (paramNr == 200102) {
        // "... 1" at index 0: the signal number counts from 1.
        const auto digits = text.find_last_not_of("0123456789");
        // Cuts the trailing digits and appends the new number: a text ending in "1" ends in "3"
        // for index 2. For a text made of digits alone, npos + 1 wraps to 0 and the whole text is
        // replaced.
        text = text.substr(0, digits + 1) + std::to_string(index + 1);
    }
    name = std::move(text);
    return 1;
}
