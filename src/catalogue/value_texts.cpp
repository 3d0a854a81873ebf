/*
 * Turns a parameter number, an element and a value into the text or unit shown in the user's
 * language. vGetParamText and sGetParamText both go through paramText, which tries internal signal
 * names, the reserved 255, the shared value tables, proseText and at last unitText, and gives
 * "n.a." when none applies. No state is kept here: language, device, flags and stored parameters
 * are read anew on each call. Units mostly follow the current channel rather than the channel
 * argument, so the right channel must be current before a unit is asked for.
 */
#include "catalogue/value_texts.h"
#include "catalogue/number_sets.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "catalogue/state_services.h"
#include "catalogue/value_text_tables.h"
#include "catalogue/recording_signals.h"
#include "catalogue/state_params.h"

namespace {

using partexts::Triple;
using partexts::UnitKind;

constexpr Triple kNotUsed = {"nicht benutzt", "not used", "pas utilisé"};
constexpr Triple kOff = {"aus", "off", "hors service"};
constexpr Triple kOn = {"ein", "on", "en service"};
constexpr const char* kNa = "n.a.";

// Unit table by displayed-unit code; row 0 is the channel's own unit.
constexpr std::array<Triple, 17> kUnits = {{
    {"", "", ""},
    {"mm", "mm", "mm"},
    {"Grad", "Deg", "Deg"},
    {"Zoll", "Inch", "Pouce"},
    {"bar", "bar", "bar"},
    {"psi", "psi", "psi"},
    {"kN", "kN", "kN"},
    {"MPa", "MPa", "MPa"},
    {"l/min", "l/min", "l/min"},
    {"mm/s", "mm/s", "mm/s"},
    {"1/Min", "1/Min", "1/Min"},
    {"Zoll/s", "Inch/s", "Pouce/s"},
    {"Grad/s", "Deg/s", "Deg/s"},
    {"Nm", "Nm", "Nm"},
    {"cm3", "cm3", "cm3"},
    {"inch3", "inch3", "inch3"},
    {"U/min", "r/min", "r/min"},
}};

int language()
{
    const int l = iGetSprache();
    return (l >= 0 && l <= 2) ? l : 0;
}

// A null column gives an empty string, because building a std::string from a null pointer is
// undefined.
std::string pick(const Triple& t)
{
    switch (language()) {
    case 1: return t.en != nullptr ? t.en : "";
    case 2: return t.fr != nullptr ? t.fr : "";
    default: return t.de != nullptr ? t.de : "";
    }
}

std::string numberText(int v) { return std::to_string(v); }

// Copies at most `limit` characters, never cutting a UTF-8 sequence.
std::string cutCharacters(const std::string& s, std::size_t limit)
{
    // i counts bytes and chars counts characters; the lead byte tells how long each sequence is.
    // "é" is C3 A9, so it moves i by 2 and chars by 1.
    std::size_t chars = 0;
    std::size_t i = 0;
    while (i < s.size() && chars < limit) {
        const auto c = static_cast<unsigned char>(s[i]);
        std::size_t len = 1;
        if (c >= 0xF0)
            len = 4;
        else if (c >= 0xE0)
            len = 3;
        else if (c >= 0xC0)
            len = 2;
        if (i + len > s.size())
            break;
        i += len;
        ++chars;
    }
    return s.substr(0, i);
}

// Writes s into a caller's buffer of `size` bytes without splitting a
// character.
void writeText(char* out, const std::string& s, std::size_t size)
{
    if (out == nullptr || size == 0)
        return;
    std::size_t n = s.size() < size - 1 ? s.size() : size - 1;
    // s[n] is the first byte left out. While it is a continuation byte the cut lies inside a
    // character, so n moves back to the lead byte: with size 5, the 5 bytes of "abcé" start with n
    // = 4, s[4] is A9, and "abc" is written.
    while (n > 0 && n < s.size() && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80)
        --n;
    s.copy(out, n);
    out[n] = '\0';
}

std::string internalSignalName(int n)
{
    return pick({"IntSig", "IntSig", "SigInt"}) + std::to_string(n + 1);
}

int intAt(int nr, int index) { return iGetIntParamValue(nr, index, 0); }
int currentChannel() { return iGetKanalNr(); }

// Code 0 and codes outside kUnits both give freeUnit, so row 0 of the table is never picked here.
// Code 4 gives "bar"; code 17 gives freeUnit, as the last row is 16.
std::string unitOfCode(int code, const std::string& freeUnit)
{
    if (code == 0)
        return freeUnit;
    if (code < 0 || code >= static_cast<int>(kUnits.size()))
        return freeUnit;
    return pick(kUnits[static_cast<std::size_t>(code)]);
}

// The channel's own unit is the text of parameter 302, cut to six characters and not six bytes, so
// an accented letter costs one place. A non-zero return from the read counts as failure, and t is
// then not used.
std::string freeUnitOf(int channel)
{
    std::string t;
    if (cGetParamValue(302, channel, &t, nullptr, nullptr) != 0)
        return "";
    return cutCharacters(t, 6);
}

std::string displayedUnit()
{
    const int c = currentChannel();
    return unitOfCode(iGetIntParamValue(1301, c, 1), freeUnitOf(c));
}

std::string encoderUnit()
{
    return unitOfCode(iGetIntParamValue(210025, 0, 0), freeUnitOf(currentChannel()));
}

// typeParam names the parameter that holds the signal type, read at the current channel. Types 5
// to 7 get "Inc" only if encoders is true, which unitText passes for the SInc and BSInc rows.
std::string signalUnit(int typeParam, bool encoders)
{
    switch (intAt(typeParam, currentChannel())) {
    case 0: return "V";
    case 1: return "mA";
    case 3: return "Hz";
    case 4: return "%PW";
    case 5: case 6: case 7: return encoders ? "Inc" : "";
    default: return "";
    }
}

// The electrical unit is given when the fieldbus letter is 'A', which means no fieldbus, or when
// the mode parameter holds 2. Otherwise the signal type is not even read.
std::string busSignalUnit(int typeParam, int modeParam, bool encoders)
{
    if (cGetFeldbus() == 'A' || intAt(modeParam, currentChannel()) == 2)
        return signalUnit(typeParam, encoders);
    return "";
}

// Follows the current solenoid to its channel and derives the unit there. The range tests come
// first so that parameter 803 is read for channels 0 to 7 only. Types 0 and 2 are the solenoids
// without current measurement and give "%".
std::string solenoidCurrentUnit()
{
    const int ch = iGetKanalNrVonMagnetNr(iGetMagnetIndex());
    if (ch < 0)
        return "mA";
    if (ch > 7)
        return "%";
    const int type = intAt(803, ch);
    return (type == 0 || type == 2) ? "%" : "mA";
}

// Only parameter 32005 is read at the given channel, the others at element 0. The type looked up
// first decides which output pointer of cGetParamValue is passed, as the value arrives either as
// int or as double.
std::string storedNumber(int nr, int channel)
{
    const int index = nr == 32005 ? channel : 0;
    int type = -1;
    if (pvGetParamInfo(&type, nr, index) == nullptr)
        return "";
    int i = 0;
    double d = 0.0;
    if (iGetParamTypeClass(type) == 2) {
        cGetParamValue(nr, index, nullptr, nullptr, &d);
        char buf[64];
        // %g keeps six significant digits and drops trailing zeros: 2.50 becomes "2.5" and 1234567
        // becomes "1.23457e+06".
        std::snprintf(buf, sizeof buf, "%g", d);
        return buf;
    }
    cGetParamValue(nr, index, nullptr, &i, nullptr);
    return std::to_string(i);
}

// Takes the first unit row whose range, both ends included, holds nr, so with overlapping ranges
// the earlier row wins. out is written only on a match; false lets paramText go on to "n.a.".
bool unitText(int nr, int channel, std::string& out)
{
    for (const partexts::UnitRow& r : partexts::kUnitRows) {
        if (nr < r.first || nr > r.last)
            continue;
        const bool lph = cGetLPHFlag() != 0;
        switch (r.kind) {
        case UnitKind::Fixed: out = pick(r.text); break;
        case UnitKind::U: out = displayedUnit(); break;
        case UnitKind::Us: out = displayedUnit() + "/s"; break;
        case UnitKind::Us2: out = displayedUnit() + "/s2"; break;
        case UnitKind::UInc: out = displayedUnit() + "/Inc"; break;
        case UnitKind::E: out = encoderUnit(); break;
        case UnitKind::EInc: out = encoderUnit() + "/Inc"; break;
        case UnitKind::S: out = signalUnit(r.typeParam, false); break;
        case UnitKind::SInc: out = signalUnit(r.typeParam, true); break;
        case UnitKind::BS: out = busSignalUnit(r.typeParam, r.modeParam, false); break;
        case UnitKind::BSInc: out = busSignalUnit(r.typeParam, r.modeParam, true); break;
        case UnitKind::I: out = solenoidCurrentUnit(); break;
        case UnitKind::A: out = cGetAnaAusBereich(0) != 0 ? "mA" : "V"; break;
        case UnitKind::N: out = storedNumber(nr, channel); break;
        case UnitKind::EorU: out = lph ? encoderUnit() : displayedUnit(); break;
        case UnitKind::EIncOrUInc: out = (lph ? encoderUnit() : displayedUnit()) + "/Inc"; break;
        case UnitKind::EorPercent: out = lph ? encoderUnit() : "%"; break;
        case UnitKind::IorPercent:
            out = intAt(2005, currentChannel()) == 4 ? solenoidCurrentUnit() : "%";
            break;
        case UnitKind::PercentName: {
            std::string name;
            cGetParamName(name, nr, 0, 0);
            out = "%   " + name;
            break;
        }
        }
        return true;
    }
    return false;
}

// -------------------------------------------------------------- value texts


// The assignment parameters whose values 128 to 254 name internal signals.
bool isAssignment(int nr)
{
    // These are exactly the numbers of isOutputAssignment and isInputAssignment together. A number
    // added to one of them is needed here too, or its value 128 would appear as "128" instead of
    // "IntSig1".
    return inRange(nr, 602, 604) || inRange(nr, 628, 630) || inRange(nr, 1103, 1116) ||
           inRange(nr, 1702, 1705) ||
           inList(nr, {190, 402, 404, 503, 517, 702, 802, 807, 904, 1001, 1101, 1203, 1223, 10351, 10353,
                       10355, 10503, 101203, 101220, 101919, 111203, 210030, 210031});
}

bool isOutputAssignment(int nr)
{
    return inRange(nr, 1103, 1116) || inList(nr, {190, 1001, 1101, 10351, 210031});
}

bool isInputAssignment(int nr)
{
    return inRange(nr, 602, 604) || inRange(nr, 628, 630) || inRange(nr, 1702, 1705) ||
           inList(nr, {402, 404, 503, 517, 702, 802, 807, 904, 1203, 1223, 10353, 10355, 10503, 101203,
                       101220, 101919, 111203, 210030});
}

// value is the row number. Outside the table the number itself is returned, so 5 in a three-row
// table gives "5".
std::string tableText(std::span<const Triple> table, int value)
{
    if (value < 0 || value >= static_cast<int>(table.size()))
        return numberText(value);
    return pick(table[static_cast<std::size_t>(value)]);
}

// The meaning of a value depends on the device: 2 is digital output 3 on device 0, solenoid output
// B on device 1 and solenoid output A on device 2. The code for "not used" is set per device as
// well.
std::string outputName(int value)
{
    if (value < 0 || value > 10)
        return numberText(value);
    auto digital = [](int n) {
        return pick({"DigAus", "DigOut", "SortDig"}) + std::to_string(n);
    };
    auto solenoid = [](char letter) {
        return pick({"MagAus", "SolOut", "SortBob"}) + letter;
    };
    switch (iGetDevice()) {
    case 0:  // ZT4
        if (value <= 7)
            return digital(value + 1);
        if (value <= 9)
            return solenoid(static_cast<char>('A' + value - 8));
        return pick(kNotUsed);
    case 1:  // RLQ
        if (value == 0)
            return digital(1);
        if (value <= 5)
            return solenoid(static_cast<char>('A' + value - 1));
        return value == 6 ? pick(kNotUsed) : "";
    case 2:  // HX5
        if (value <= 1)
            return digital(value + 1);
        if (value <= 9)
            return solenoid(static_cast<char>('A' + value - 2));
        return pick(kNotUsed);
    case 5:  // QRN
        if (value <= 7)
            return digital(value + 1);
        return value == 8 ? pick(kNotUsed) : "";
    default:  // GN6, BZF
        return value == 0 ? pick(kNotUsed) : "";
    }
}

std::string digitalInputName(int value)
{
    if (value == 8)
        return pick(kNotUsed);
    if (value < 0 || value > 8)
        return numberText(value);
    return pick({"DigEin", "DigInp", "EntrDig"}) + std::to_string(value + 1);
}

std::string rangeSuffix(int cls)
{
    switch (cls) {
    case 1: return " [mA]";
    case 2: return " [V/mA]";
    default: return " [V]";
    }
}

std::string analogInputName(int value)
{
    if (value < 0)
        return numberText(value);
    return pick({"AnaEin", "AnaInp", "EntrAna"}) + std::to_string(value + 1) +
           rangeSuffix(cGetSigBereichVonEingang(value));
}

std::string analogOutputName(int value)
{
    if (value < 0 || value > 1)
        return numberText(value);
    if (value == 1)
        return pick(kNotUsed);
    return pick({"AnaAus1", "AnaOut1", "SortAna1"}) + rangeSuffix(cGetSigBereichVonAusgang(0));
}

std::string solenoidOutputName(int value)
{
    if (value < 0 || value > 25)
        return numberText(value);
    return pick({"MagAus", "SolOut", "SortBob"}) + static_cast<char>('A' + value);
}

bool gn6OrBzf() { return iGetDevice() == 3 || iGetDevice() == 4; }

// Value texts written out in prose rather than as a table.
bool proseText(int nr, int value, std::string& out)
{
    // The rows of the braced list live only until the call of this lambda is over. tableText
    // copies the chosen text into out before that, so the span never outlives them.
    auto table = [&](std::initializer_list<Triple> t) {
        out = tableText(std::span<const Triple>(t.begin(), t.size()), value);
        return true;
    };
    if (inList(nr, {203, 204, 207, 208, 209}))
        return table({{"", "", ""}, {"Bus", "bus", "bus"}, {"Lokal", "local", "local"}});
    if (isOutputAssignment(nr)) {
        out = outputName(value);
        return true;
    }
    if (isInputAssignment(nr)) {
        out = digitalInputName(value);
        return true;
    }
    if (inList(nr, {502, 10502, 1202, 101202, 111202})) {
        out = analogInputName(value);
        return true;
    }
    if (nr == 2006) {
        out = analogOutputName(value);
        return true;
    }
    if (nr == 901 || nr == 902) {
        out = solenoidOutputName(value);
        return true;
    }
    if (nr == 1214 || nr == 101213)
        return table({{"DigSens [X3]", "DigSens [X3]", "DigSens [X3]"}, kNotUsed});
    if (nr == 900000) {
        out = internalSignalName(value);
        return true;
    }
    if (nr == 2005)
        return table({{"Stellgrösse", "Control value", "Valeur de contrôle"},
                      {"Sollwert", "Command value", "Valeur de consigne"},
                      {"Istwert", "Feedback value", "Valeur réelle"},
                      {"Regeldifferenz", "Control deviation", "Différence de régualtion"},
                      {"Magnetstrom", "Solenoid current", "Courant de bobine"},
                      {"LVDT Istwert", "LVDT feedback value", "Valeur réelle LVDT"}});
    if (nr == 1401 || nr == 1407)
        return table({kOff, kOn, kOn});
    if (nr == 1404 || nr == 1614)
        return table({kOff, {"ein mit Fehler", "on with error", "en service avec erreur"},
                      {"ein ohne Fehler", "on without error", "en service sans erreur"}});
    if (nr == 803)
        return table({{"Proportionalmagnet ohne Strommessung", "Proportional solenoid without current measurement",
                       "Bobine proportionelle sans mesure de courant"},
                      {"Proportionalmagnet mit Strommessung", "Proportional solenoid with current measurement",
                       "Bobine proportionelle avec mesure de courant"},
                      {"Schaltmagnet ohne Strommessung", "Switching solenoid without current measurement",
                       "Bobine de commutation sans mesure de courant"},
                      {"Schaltmagnet mit Strommessung", "Switching solenoid with current measurement",
                       "Bobine de commutation avec mesure de courant"}});
    if (nr == 801) {
        const Triple first = gn6OrBzf()
            ? Triple{"Sollwert uni/bipolar (1-Mag)", "Command uni/bipolar (1-sol)", "Consigne uni/bipolar (1-bob)"}
            : Triple{"Sollwert unipolar (1-Mag)", "Command unipolar (1-sol)", "Consigne unipolar (1-bob)"};
        return table({first,
                      {"Sollwert unipolar (2-Mag)", "Command unipolar (2-sol)", "Consigne unipolar (2-bob)"},
                      {"Sollwert bipolar  (2-Mag)", "Command bipolar  (2-sol)", "Consigne bipolar  (2-bob)"},
                      {"Sollwert unipolar (2-Mag mit DigEin)", "Command unipolar (2-sol with DigInp)",
                       "Consigne unipolar (2-bob avec EntrDig)"}});
    }
    if (nr == 804) {
        const Triple first = gn6OrBzf()
            ? Triple{"Standard 1-Magnet", "Standard 1-solenoid", "Standard 1-bobine"}
            : Triple{"Standard 2-Magnet", "Standard 2-solenoid", "Standard 2-bobine"};
        return table({first, {"4/3-Wege 1-Magnet", "4/3-way 1-solenoid", "4/3-voies 1-bobine"}});
    }
    if (nr == 1002) {
        // With two solenoids the value acts as a bit pattern, bit 0 for solenoid 1 and bit 1 for
        // solenoid 2, so 3 is both on. Otherwise only solenoid 1 is described, with 0 for off and
        // 3 for on.
        if (cGetAnzahlMagnete() == 2)
            return table({{"Magnet 1+2 gesperrt", "Solenoid 1+2 off", "Bobine 1+2 hors service"},
                          {"Magnet 1 bestromt", "Solenoid 1 on", "Bobine 1 en service"},
                          {"Magnet 2 bestromt", "Solenoid 2 on", "Bobine 2 en service"},
                          {"Magnet 1+2 bestromt", "Soelnoid 1+2 on", "Bobine 1+2 en service"}});
        return table({{"Magnet 1 gesperrt", "Solenoid 1 off", "Bobine 1 hors service"},
                      {"", "", ""},
                      {"", "", ""},
                      {"Magnet 1 bestromt", "Soelnoid 1 on", "Bobine 1 en service"}});
    }
    if (nr == 601) {
        // The meaning of values 2 and 3 changes with the module's features: without profile
        // generator and teach-in 2 is external, with either of them it is profiles.
        if (cGetProfGenFlag() == 0 && cGetTeachInFlag() == 0)
            return table({kOff, kOn, {"extern", "external", "externe"},
                          {"extern invertiert", "external inverted", "externe inversé"}});
        return table({kOff,
                      {"Festsollwerte", "Command values fixed", "Valeurs de consigne fixes"},
                      {"Profile", "Profiles", "Profils"},
                      {"Profile Position Mode", "Profile Position Mode", "Profile Position Mode"},
                      {"Teach-In", "Teach-In", "Teach-In"}});
    }
    if (nr == 640 || nr == 641)
        return table({{"kein Buffer", "no buffer", "pas de buffer"},
                      {"Buffer 1", "buffer 1", "buffer 1"},
                      {"Buffer 2", "buffer 2", "buffer 2"}});
    if (nr == 1086 || nr == 1087)
        return table({{"Soll = Ziel", "Command  = Target", "Consigne = But"},
                      {"Ist  = Ziel", "Feedback = Target", "Réelle   = But"}});
    if (inList(nr, {10201, 10203, 10205, 10207})) {
        // The stored value is an exponent: 0 to 6 show 1 to 64, so 3 gives "8". The range test
        // also keeps the shift count valid.
        out = (value >= 0 && value <= 6) ? std::to_string(1 << value) : numberText(value);
        return true;
    }
    if (nr == 10356)
        return table({{"AND", "AND", "AND"}, {"OR", "OR", "OR"}, {"XOR", "XOR", "XOR"}, {"NOT", "NOT", "NOT"}});
    if (nr == 30023) {
        if (value == 2)
            out = pick({"Auto Start mit NMT Meldung", "Auto start with NMT msg", "Auto start avec NMT msg"});
        else if (value == 8)
            out = pick({"Auto Start ohne NMT Meldung", "Auto start without NMT msg", "Auto start sans NMT msg"});
        else
            out = pick({"Normaler Start", "Normal start", "Start normal"});
        return true;
    }
    if (nr == 32004) {
        // Both the list position and the full number are accepted, so 0 and 50176 give the same
        // text.
        if (value == 0 || value == 50176)
            out = "50176 (GPV3)";
        else if (value == 1 || value == 57344)
            out = "57344 (CM1)";
        else
            out = " ";
        return true;
    }
    if (nr == 210034)
        return table({{"20", "20", "20"}, {"25", "25", "25"}, {"30", "30", "30"},
                      {"40", "40", "40"}, {"50", "50", "50"}, {"60", "60", "60"}});
    if (nr == 31002) {
        out = numberText(value);
        return true;
    }
    if (nr == 806) {
        out.clear();
        return true;
    }
    if (inRange(nr, 200103, 200105)) {
        // Zeroed, so that buf is a terminated string even if the callee writes nothing.
        char buf[128] = {};
        vGetAufzAuswahlText(buf, value);
        out = buf;
        return true;
    }
    return false;
}

std::string paramText(int nr, int channel, int value)
{
    // Comes before the other steps because the assignment texts cover only the real inputs and
    // outputs. 128 is IntSig1 and 254 is IntSig127; 255 is left out and falls to "not used" below.
    if (isAssignment(nr) && value >= 128 && value <= 254)
        return internalSignalName(value - 128);
    // -2 is a second stored form of "on with error". Without the mapping to row 1 the table lookup
    // would show "-2".
    if (nr == 1404 && value == -2)
        value = 1;
    // Tested before the channel, so 255 reads "not used" even when channel is 255 too.
    if (value == 255)
        return pick(kNotUsed);
    if (channel == 255)
        return kNa;
    // A parameter that has a table here never reaches proseText or unitText.
    const std::span<const Triple> table = partexts::valueTable(nr);
    if (!table.empty())
        return tableText(table, value);
    std::string out;
    if (proseText(nr, value, out))
        return out;
    if (unitText(nr, channel, out))
        return out;
    return kNa;
}

// Stored controller-mode code -> position of its text.
int modeIndex(int code)
{
    // Each known code has its own row from 0 to 11 in the table of parameter 201: code 6 gives row
    // 4 and code -8 gives row 9. Codes and rows are not in the same order. -1 marks a code without
    // a text.
    switch (code) {
    case 1: return 0;
    case 3: return 1;
    case 4: return 2;
    case 6: return 4;
    case 7: return 6;
    case 9: return 5;
    case -8: return 9;
    case -7: return 8;
    case -6: return 7;
    case -5: return 3;
    case -4: return 11;
    case -3: return 10;
    default: return -1;
    }
}

// Counts bytes, terminator included, so an accented letter takes two of the 99 left for text.
constexpr std::size_t kCallerBuffer = 100;

}  // namespace

void vGetParamText(char* text, int nr, int channel, int bracket, int value)
{
    std::string s = paramText(nr, channel, value);
    // The brackets are added before the cut and count towards the 99 bytes.
    if (bracket != 0)
        s = "[" + s + "]";
    writeText(text, s, kCallerBuffer);
}

void vGetRegmodusText(char* text, int channel)
{
    // Parameter 201 holds a code, not a row. vGetParamText takes the row as its value, so a raw
    // code must go through modeIndex first.
    const int index = modeIndex(iGetIntParamValue(201, channel, 0));
    std::string s;
    // The test must come before the cast, as -1 would turn into a huge index. Without a match s
    // stays empty and a caller's buffer still gets its terminator.
    if (index >= 0)
        s = pick(partexts::valueTable(201)[static_cast<std::size_t>(index)]);
    writeText(text, s, kCallerBuffer);
}

std::string sGetParamText(int nr, int channel, int bracket, int value)
{
    std::string s = paramText(nr, channel, value);
    return bracket != 0 ? "[" + s + "]" : s;
}

// Codes outside the unit table give the channel's own unit as well, as unitOfCode treats them like
// code 0.
std::string sGetUnitName(int code)
{
    return unitOfCode(code, freeUnitOf(currentChannel()));
}
