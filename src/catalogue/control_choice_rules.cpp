/*
 * Decides for entry k of a parameter's selection list whether the device offers it, which value it
 * stores and whose text it shows. entryOf decides from the configuration string, the active inputs
 * and outputs, the device flags and the channel's own values; vSelectParAuswahlText turns the
 * result into text and value. A withheld entry keeps its position and comes back empty, so the
 * positions here have to match the lengths that cSelectParAnzAuswahl gives: a changed length there
 * needs a look at the rules here.
 */
#include "catalogue/control_choice.h"

#include <array>

#include "catalogue/selection_lists.h"
#include "catalogue/state_access.h"

namespace {

using namespace parlists;

bool anySignalInput() {
    for (int i = 0; i < 8; ++i)
        if (cGetDigSigEinAktiv(i)) return true;
    return false;
}
bool anySSIInput() { return cGetSSIEinAktiv(0) || cGetSSIEinAktiv(1); }
bool anyStartStopInput() { return cGetStartStopEinAktiv(0) || cGetStartStopEinAktiv(1); }

// The output number that entry k (digital output k + 1) stores, by family and card type.
int outputNumber(int k) {
    // The first 0 of a row is a real output number; the later zeros mark columns without a number
    // of their own. Example: device 2 takes row 3, so k = 4 stores 2.
    static constexpr std::array<std::array<int, 12>, 5> table = {{
        {0, 1, 2, 3, 4, 5, 6, 7, 0, 0, 0, 0},   // ZT4, QRN enhanced cards
        {0, 1, 0, 0, 2, 3, 4, 5, 0, 0, 0, 0},   // ZT4, QRN basic cards
        {0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0},   // RLQ
        {0, 1, 0, 0, 2, 3, 4, 5, 6, 7, 8, 9},   // HX5
        {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, // GN6, BZF
    }};
    int row;
    switch (iGetDevice()) {
        case 1: row = 2; break;
        case 2: row = 3; break;
        case 3: case 4: row = 4; break;
        default: row = (iGetKartentyp() == 1 || iGetKartentyp() == 3) ? 0 : 1; break;
    }
    // No range check here: entryOf rejects a negative k and asks only below 12.
    return table[static_cast<std::size_t>(row)][static_cast<std::size_t>(k)];
}

constexpr int kNotUsed = 255;

// What one entry holds: whether the device offers it, the value it stores
// and the value whose text it shows.
struct Entry {
    // Value and text differ where the stored code is not the list position; with offered false the
    // other two fields are ignored.
    bool offered = true;
    int value = 0;
    int textOf = 0;
};
Entry byIndex(int k) { return {true, k, k}; }
Entry byValue(int v) { return {true, v, v}; }
Entry notUsed() { return {true, kNotUsed, kNotUsed}; }
Entry empty() { return {false, 0, 0}; }

// True only when parameter 801 is 2 and, with the controller function on, 201 is not 4.
bool controllerModeCondition(int ch) {
    // The operating mode 2 of the valve rules out some signal types.
    if (P(801, ch) != 2) return false;
    return cGetReglerfunktFlag() ? P(201, ch) != 4 : true;
}

// Entry 2 exists only for the command parameters 501 and 10501, which in turn have nothing above
// 4. The others get 5 and 6 with an SSI input and 7 with a start/stop input. The LPH flag decides
// who may have 5 to 7: 1201 without it, 101201 with it, 111201 in neither case.
Entry signalTypeEntry(int nr, int ch, int k) {
    const bool cond801 = controllerModeCondition(ch);
    const bool command = nr == 501 || nr == 10501;
    if (k == 0) return byIndex(0);
    if (k == 1) return (!cGetBipolarStromEingFlag() && cond801) ? empty() : byIndex(1);
    if (k == 2) return (command && !cond801) ? byIndex(2) : empty();
    if (k == 3 || k == 4) return (anySignalInput() && !(command && cond801)) ? byIndex(k) : empty();
    if (command) return empty();
    bool offered = (k == 7) ? anyStartStopInput() : anySSIInput();
    if (nr == 1201 && cGetLPHFlag()) offered = false;
    if (nr == 101201 && !cGetLPHFlag()) offered = false;
    if (nr == 111201) offered = false;
    return offered ? byIndex(k) : empty();
}

Entry entryOf(int nr, int ch, int k) {
    // Entries count from 0; a negative one is no entry of any list (the
    // output table below is indexed by it).
    if (k < 0) return empty();
    if (isOutputList(nr)) {
        if (k < 12) return ucGetDigAusAktiv(k) ? byValue(outputNumber(k)) : empty();
        // Internal signals are stored from 128 on: k = 12 gives 128, k = 19 gives 135, and k = 20
        // is "not used".
        if (k < 20 && cGetIntSigFlag()) return byValue(128 + k - 12);
        return notUsed();
    }
    if (isInputList(nr)) {
        if (k < 8) return cGetDigEinAktiv(k) ? byValue(k) : empty();
        if (k < 16 && cGetIntSigFlag()) return byValue(128 + k - 8);
        return notUsed();
    }
    if (const int typeParam = signalInputTypeParam(nr)) {
        // With type 2 the parameter behaves like an input list; the other types use signal inputs,
        // where entries 4 to 7 exist for types 3 and 4 only.
        const int type = P(typeParam, ch);
        if (type == 2) {
            if (k < 8) return cGetDigEinAktiv(k) ? byValue(k) : empty();
            if (k < 16 && cGetIntSigFlag()) return byValue(128 + k - 8);
            return notUsed();
        }
        if (k >= 8) return notUsed();
        if (k >= 4 && !(type == 3 || type == 4)) return notUsed();
        if (nr != 503 && nr != 10503 && (k == 2 || k == 3) && between(type, 5, 7)) return notUsed();
        return cGetDigSigEinAktiv(k) ? byValue(k) : empty();
    }
    if (const int typeParam = analogInputTypeParam(nr)) {
        const int type = P(typeParam, ch);
        const int n = signalsOfType(type);
        if (nr == 1202 && between(type, 5, 7) && (k == 2 || k == 3)) return notUsed();
        // The entry right after the last signal is "not used": with n = 2, entries 0 and 1 follow
        // their configuration letters and entry 2 stores 255.
        if (k >= n) return notUsed();
        if (k >= 4) return empty();
        return konfigLetter(k) != 'X' ? byValue(k) : empty();
    }
    switch (nr) {
        case 901: case 902: {
            const int solenoids = cGetAnzahlMagnete();
            if (k >= solenoids) return notUsed();
            // Solenoid k is looked up at place 8 + k of the configuration string; device 5 offers
            // it without that test.
            return (iGetDevice() == 5 || konfigLetter(8 + k) != 'X') ? byValue(k) : empty();
        }
        case 2006:
            if (k == 0 && konfigLetter(36) != 'X') return byValue(0);
            return notUsed();
        case 2007: {
            const char letter = konfigLetter(36);
            // Letter 'I' at place 36 leaves only entry 1 of these two, 'B' leaves both, and any
            // other letter except 'X' only entry 0.
            if (k == 0) return (letter != 'X' && letter != 'I') ? byIndex(0) : empty();
            if (k == 1) return (letter == 'B' || letter == 'I') ? byIndex(1) : empty();
            return byIndex(k);
        }
        case 201: {
            // The stored code is not the position: k = 3 stores -5 but shows text 3.
            static constexpr std::array<int, 12> codes = {1, 3, 4, -5, 6, 9, 7, -6, -7, -8, -3, -4};
            if (k < 0 || k >= 12) return byIndex(k);
            const bool regler = cGetReglerfunktFlag() != 0;
            // With the LPH flag only positions 0, 3, 4, 5 and 6 can remain.
            if (cGetLPHFlag() && in(k, {1, 2, 7, 8, 9, 10, 11})) return empty();
            if (regler && cGetAnzahlMagnete() == 1 && !cGetOpenCloseFlag() &&
                !(cGet43Wege1MagFlag() && P(804, ch) == 1) && in(k, {3, 5, 6, 8, 9}))
                return empty();
            if (regler && (k == 10 || k == 11)) return empty();
            return {true, codes[static_cast<std::size_t>(k)], k};
        }
        case 501: case 10501: case 1201: case 101201: case 111201:
            return signalTypeEntry(nr, ch, k);
        case 1214: case 101213:
            if (k == 0) return cGetSensEinAktiv(0) ? byIndex(0) : empty();
            if (k == 1) return cGetSensEinAktiv(1) ? byIndex(1) : empty();
            return notUsed();
        case 516:
            return (k == 4 && !cGetReglerfunktFlag()) ? empty() : byIndex(k);
        case 601:
            if (k == 2) return cGetProfGenFlag() ? byIndex(2) : empty();
            if (k == 3) return cGetProfPosModeFlag() ? byIndex(3) : empty();
            if (k == 4) return cGetTeachInFlag() ? byIndex(4) : empty();
            if (k == 5) return empty();
            return byIndex(k);
        case 803:
            return (k == 2 && cGet43Wege1MagFlag() && P(804, ch) == 1) ? empty() : byIndex(k);
        case 1002:
            return ((k == 1 || k == 2) && cGetAnzahlMagnete() == 1) ? empty() : byIndex(k);
        case 806:
            if (k == 1 || k == 2) return k <= cGetAnzFreiKanaele() ? byIndex(k) : empty();
            return notUsed();
        case 1401: case 1407:
            return k == 1 ? Entry{true, 2, 1} : byIndex(k);
        case 1404: case 1614:
            return k == 1 ? Entry{true, -2, 1} : byIndex(k);
        case 1411: case 1416:
            if (cGetSignalLimitEnhSigTypFlag()) {
                if (k == 0) return {true, 2, 0};
                if (k == 1) return cGetSollwertNeuFlag() ? Entry{true, 3, 1} : empty();
                if (k == 2) return {true, 0, 2};
                return byIndex(k);
            }
            // Value 0 shows text 2 here as in the enhanced list, where it is the third entry.
            if (k == 0) return {true, 0, 2};
            return byIndex(k);
        case 1221: case 101219:
            // With the LPH flag only entry 7 is offered, so the list of 1221 has to be 8 long
            // then.
            return (cGetLPHFlag() && k != 7) ? empty() : byIndex(k);
        case 1301:
            return (between(k, 1, 3) && cGetLPHFlag() && P(201, ch) == 4) ? empty() : byIndex(k);
        case 2005:
            if (k == 2 || k == 3) return empty();
            if (k == 5 && !cGetLVDTFlag()) return empty();
            return byIndex(k);
        case 10201: case 10203: case 10205: case 10207:
            return k <= 2 ? empty() : byIndex(k);
        case 10356:
            return k == 4 ? Entry{true, 31, kNotUsed} : byIndex(k);
        case 30023: {
            static constexpr std::array<int, 3> v = {12, 8, 2};
            return (k >= 0 && k < 3) ? byValue(v[static_cast<std::size_t>(k)]) : byIndex(k);
        }
        case 32004:
            if (k == 0) return byValue(50176);
            if (k == 1) return byValue(57344);
            return byIndex(k);
        case 210034: {
            static constexpr std::array<int, 6> v = {158, 144, 130, 110, 100, 88};
            return (k >= 0 && k < 6) ? Entry{true, v[static_cast<std::size_t>(k)], k} : byIndex(k);
        }
        case 621: case 622: case 623: case 624: case 625: case 626: case 627:
            // Position 0 stores 255 and the others store one less than their position: k = 3
            // stores 2 and is shown as profile 3.
            return k == 0 ? Entry{true, kNotUsed, 0} : Entry{true, k - 1, k};
        case 640: case 641:
            return k == 0 ? Entry{true, kNotUsed, 0} : Entry{true, k - 1, k};
        default:
            return byIndex(k);
    }
}

// Keeps the index inside the three-language arrays; any other language number falls back to the
// first.
int languagePick() {
    const int l = iGetSprache();
    return (l >= 0 && l <= 2) ? l : 0;
}

}  // namespace

void vSelectParAuswahlText(std::string& text, int& value, int nr, int channel, int bracket, int k) {
    const Entry e = entryOf(nr, channel, k);
    // An offered entry can store 0 too, so the value alone does not tell a withheld entry; the
    // empty text does.
    if (!e.offered) {
        text.clear();
        value = 0;
        return;
    }
    value = e.value;
    if (nr == 31002) {
        // The k-th telegram type of the fieldbus configuration, shown by its number.
        const std::vector<int> types = aiGetProfibusTelegramTypes();
        text = (k >= 0 && static_cast<std::size_t>(k) < types.size()) ? std::to_string(types[static_cast<std::size_t>(k)]) : "";
        if (bracket && !text.empty()) text = "[" + text + "]";
        // The position is stored, not the type number shown: with types 3 and 5, k = 1 shows "5"
        // and stores 1. A position past the end gives the empty text and 0.
        value = text.empty() ? 0 : k;
        return;
    }
    if (nr == 1301) {
        // The displayed unit offers the unit names by their codes; the own
        // unit is named as such rather than by the text the channel holds.
        static constexpr const char* own[] = {"Eigene Einheit", "Free unit", "Unité propre"};
        text = k == 0 ? std::string(own[languagePick()]) : sGetUnitName(e.textOf);
        if (bracket) text = "[" + text + "]";
        return;
    }
    if (between(nr, 621, 627) && between(k, 1, 7)) {
        // The profile texts run to profile 7, one further than the value
        // texts of the profile selections.
        static constexpr const char* profile[] = {"Profil ", "profile ", "profil "};
        text = profile[languagePick()] + std::to_string(k);
        if (bracket) text = "[" + text + "]";
        return;
    }
    text = sGetParamText(nr, channel, bracket, e.textOf);
}

