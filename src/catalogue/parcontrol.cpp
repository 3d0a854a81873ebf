/*
 * Decides how a parameter is offered for editing: how many positions its selection list has, which
 * text and stored value a position carries, and the style, colour, alignment, input length and
 * page of its control. The functions keep no data of their own; they combine the parameter number
 * with device flags and parameter values read during the call. cSelectParAnzAuswahl gives the
 * number of positions, and vSelectParAuswahlText fills one position k through entryOf. Both must
 * follow the same layout, so a list that gains or loses a position has to be changed in both.
 */
#include "catalogue/parcontrol.h"

#include <array>

#include "catalogue/stateaccess.h"

namespace {

bool in(int v, std::initializer_list<int> set) {
    for (int s : set)
        if (v == s) return true;
    return false;
}
bool between(int v, int lo, int hi) { return v >= lo && v <= hi; }

int channel() { return iGetKanalNr(); }
int P(int n, int ch) { return iGetIntParamValue(n, ch, 0); }

bool isOutputList(int nr) { return in(nr, {190, 1001, 1101, 10351, 210031}) || between(nr, 1103, 1116); }
bool isInputList(int nr) {
    return in(nr, {402, 404, 517, 702, 802, 807, 904, 1223, 10353, 10355, 101220, 101919, 210030}) ||
           between(nr, 602, 604) || between(nr, 628, 630) || between(nr, 1702, 1705);
}
// The digital inputs of a signal and the parameter holding that signal's type.
int signalInputTypeParam(int nr) {
    switch (nr) {
        case 503: return 501;
        case 10503: return 10501;
        case 1203: return 1201;
        case 101203: return 101201;
        case 111203: return 111201;
        default: return 0;
    }
}
// The analog input lists and the parameter holding the type of their signal.
int analogInputTypeParam(int nr) {
    switch (nr) {
        case 502: return 501;
        case 10502: return 10501;
        case 1202: case 101202: return 1201;
        case 111202: return 101201;
        default: return 0;
    }
}
// Inputs a signal type can use: 4 analog, 8 digital, 2 encoder.
int signalsOfType(int type) {
    // Types outside 2 to 7 count as analog, so 0 and 1 give 4. cSelectParAnzAuswahl adds one more
    // position for the "not used" entry.
    if (between(type, 2, 4)) return 8;
    if (between(type, 5, 7)) return 2;
    return 4;
}
bool lph0() { return cGetLPHFlag() && channel() == 0; }

// The letter of the configuration string at a position ('X' when absent).
char konfigLetter(int pos) {
    // A position past the end of the string gives the same 'X' as an absent component, so callers
    // need no length check.
    const std::string k = sGetKonfigString();
    return pos >= 0 && static_cast<std::size_t>(pos) < k.size() ? k[static_cast<std::size_t>(pos)] : 'X';
}

bool anySignalInput() {
    for (int i = 0; i < 8; ++i)
        if (cGetDigSigEinAktiv(i)) return true;
    return false;
}
bool anySSIInput() { return cGetSSIEinAktiv(0) || cGetSSIEinAktiv(1); }
bool anyStartStopInput() { return cGetStartStopEinAktiv(0) || cGetStartStopEinAktiv(1); }

// The output number that entry k (digital output k + 1) stores, by family and card type.
int outputNumber(int k) {
    // k must lie in 0 to 11. The stored numbers close up over outputs a card lacks: in the HX5
    // row, digital output 5 (k = 4) stores 2, because the columns for outputs 3 and 4 are fillers.
    // entryOf asks ucGetDigAusAktiv first, since a filler 0 looks the same as the number of the
    // first output.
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
    return table[static_cast<std::size_t>(row)][static_cast<std::size_t>(k)];
}

// Internal signals store 128 to 135, so they cannot collide with this value.
constexpr int kNotUsed = 255;

// What one entry holds: whether the device offers it, the value it stores
// and the value whose text it shows.
struct Entry {
    bool offered = true;
    int value = 0;
    // Differs from value where the stored code is not the list position, as in parameter 201,
    // where position 3 stores -5 and shows text 3.
    int textOf = 0;
};
Entry byIndex(int k) { return {true, k, k}; }
Entry byValue(int v) { return {true, v, v}; }
Entry notUsed() { return {true, kNotUsed, kNotUsed}; }
// The position stays in the list without a text, so the positions after it keep their k. Its value
// 0 is also a valid stored value and does not mark the entry by itself.
Entry empty() { return {false, 0, 0}; }

bool controllerModeCondition(int ch) {
    // The operating mode 2 of the valve rules out some signal types.
    if (P(801, ch) != 2) return false;
    // With the controller flag set, 201 = 4 lifts the restriction; without the flag, 201 is not
    // looked at.
    return cGetReglerfunktFlag() ? P(201, ch) != 4 : true;
}

Entry signalTypeEntry(int nr, int ch, int k) {
    const bool cond801 = controllerModeCondition(ch);
    const bool command = nr == 501 || nr == 10501;
    if (k == 0) return byIndex(0);
    if (k == 1) return (!cGetBipolarStromEingFlag() && cond801) ? empty() : byIndex(1);
    if (k == 2) return (command && !cond801) ? byIndex(2) : empty();
    if (k == 3 || k == 4) return (anySignalInput() && !(command && cond801)) ? byIndex(k) : empty();
    // The command signals 501 and 10501 stop at type 4; the feedback signals go on with types 5 to
    // 7.
    if (command) return empty();
    bool offered = (k == 7) ? anyStartStopInput() : anySSIInput();
    // Just one of the three feedback lists can offer types 5 to 7: 1201 without the LPH flag,
    // 101201 with it, and 111201 in neither case.
    if (nr == 1201 && cGetLPHFlag()) offered = false;
    if (nr == 101201 && !cGetLPHFlag()) offered = false;
    if (nr == 111201) offered = false;
    return offered ? byIndex(k) : empty();
}

// Checks the groups with a shared layout first, then single numbers. Numbers without a rule store
// and show their position. k is expected to lie below the count from cSelectParAnzAuswahl.
Entry entryOf(int nr, int ch, int k) {
    if (isOutputList(nr)) {
        if (k < 12) return ucGetDigAusAktiv(k) ? byValue(outputNumber(k)) : empty();
        // Position 12 stores 128 and position 19 stores 135. "Not used" follows at 20, or at 12
        // when the internal signals are off, which gives the counts 21 and 13.
        if (k < 20 && cGetIntSigFlag()) return byValue(128 + k - 12);
        return notUsed();
    }
    if (isInputList(nr)) {
        if (k < 8) return cGetDigEinAktiv(k) ? byValue(k) : empty();
        if (k < 16 && cGetIntSigFlag()) return byValue(128 + k - 8);
        return notUsed();
    }
    if (const int typeParam = signalInputTypeParam(nr)) {
        const int type = P(typeParam, ch);
        // Type 2 uses the plain digital inputs and the internal signals, like an input list; the
        // other types use the digital signal inputs.
        if (type == 2) {
            if (k < 8) return cGetDigEinAktiv(k) ? byValue(k) : empty();
            if (k < 16 && cGetIntSigFlag()) return byValue(128 + k - 8);
            return notUsed();
        }
        if (k >= 8) return notUsed();
        // Types 3 and 4 reach all eight inputs; the others stop after four, and for the feedback
        // signals types 5 to 7 stop after two. Positions past the limit show "not used" instead of
        // an empty text.
        if (k >= 4 && !(type == 3 || type == 4)) return notUsed();
        if (nr != 503 && nr != 10503 && (k == 2 || k == 3) && between(type, 5, 7)) return notUsed();
        return cGetDigSigEinAktiv(k) ? byValue(k) : empty();
    }
    if (const int typeParam = analogInputTypeParam(nr)) {
        const int type = P(typeParam, ch);
        const int n = signalsOfType(type);
        if (nr == 1202 && between(type, 5, 7) && (k == 2 || k == 3)) return notUsed();
        // Type 5 gives n = 2: positions 0 and 1 are inputs and 2 is "not used", matching a count
        // of 3.
        if (k >= n) return notUsed();
        if (k >= 4) return empty();
        return konfigLetter(k) != 'X' ? byValue(k) : empty();
    }
    switch (nr) {
        case 901: case 902: {
            const int solenoids = cGetAnzahlMagnete();
            if (k >= solenoids) return notUsed();
            // The configuration string marks the solenoids from position 8 on; family 5 offers
            // them without this test.
            return (iGetDevice() == 5 || konfigLetter(8 + k) != 'X') ? byValue(k) : empty();
        }
        case 2006:
            if (k == 0 && konfigLetter(36) != 'X') return byValue(0);
            return notUsed();
        case 2007: {
            const char letter = konfigLetter(36);
            // Letter 'B' offers both entries, 'I' the second one and 'X' neither; other letters
            // offer the first.
            if (k == 0) return (letter != 'X' && letter != 'I') ? byIndex(0) : empty();
            if (k == 1) return (letter == 'B' || letter == 'I') ? byIndex(1) : empty();
            return byIndex(k);
        }
        case 201: {
            // The list position picks the code to store, while the text goes by the position.
            // Position 5, for example, stores 9 and shows text 5.
            static constexpr std::array<int, 12> codes = {1, 3, 4, -5, 6, 9, 7, -6, -7, -8, -3, -4};
            if (k < 0 || k >= 12) return byIndex(k);
            const bool regler = cGetReglerfunktFlag() != 0;
            if (cGetLPHFlag() && in(k, {1, 2, 7, 8, 9, 10, 11})) return empty();
            // With a controller and a single solenoid these positions drop out, unless the
            // open/close flag is set or cGet43Wege1MagFlag holds together with 804 = 1.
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
            // Position 4 is counted when cGetExtGeschwFlag or cGetExtStellFlag is set, and still
            // needs the controller flag to carry a text.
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
            // In both layouts the value 0 shows text 2. The enhanced one moves it to position 2
            // and puts the value 2 and, with cGetSollwertNeuFlag, the value 3 before it.
            if (cGetSignalLimitEnhSigTypFlag()) {
                if (k == 0) return {true, 2, 0};
                if (k == 1) return cGetSollwertNeuFlag() ? Entry{true, 3, 1} : empty();
                if (k == 2) return {true, 0, 2};
                return byIndex(k);
            }
            if (k == 0) return {true, 0, 2};
            return byIndex(k);
        case 1221: case 101219:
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
            // This list stores 31 for "not used" instead of 255.
            return k == 4 ? Entry{true, 31, kNotUsed} : byIndex(k);
        case 30023: {
            static constexpr std::array<int, 3> v = {12, 8, 2};
            // Here the text is looked up by the stored number, while 210034 looks it up by
            // position: position 0 stores 12 and asks for text 12, there it stores 158 and asks
            // for text 0.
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
            // The stored numbers lag one behind the position, because "not used" comes first:
            // position 1 stores 0 and shows text 1, position 7 stores 6.
            return k == 0 ? Entry{true, kNotUsed, 0} : Entry{true, k - 1, k};
        case 640: case 641:
            return k == 0 ? Entry{true, kNotUsed, 0} : Entry{true, k - 1, k};
        default:
            return byIndex(k);
    }
}

int languagePick() {
    const int l = iGetSprache();
    return (l >= 0 && l <= 2) ? l : 0;
}

}  // namespace

signed char cSelectParAnzAuswahl(int nr) {
    // The count uses the selected channel, whereas vSelectParAuswahlText is given one, so both
    // describe the same list just for the same channel. Positions without a text are counted too,
    // and the first matching rule wins.
    const int ch = channel();
    const bool intSig = cGetIntSigFlag() != 0;
    if (between(nr, 110, 117)) return 3;
    if (between(nr, 120, 129)) return 4;
    if (in(nr, {130, 202, 205, 504, 505, 510, 804, 905, 908, 915, 916, 919, 1087, 1204, 1205, 1219, 1222, 1313,
                1325, 1401, 1407, 1412, 1417, 1602, 2006, 2007, 10200, 10202, 10204, 10206, 10504, 10586, 32004,
                100105, 100106, 101204, 101217, 111204}))
        return 2;
    if (in(nr, {203, 204, 207, 208, 209, 640, 641, 803, 1214, 1304, 1404, 1410, 1415, 1614, 30023, 100003,
                101213}) ||
        between(nr, 10110, 10117))
        return 3;
    if (nr == 1002) return 4;
    if (nr == 210032 || nr == 10356) return 5;
    if (nr == 601 || nr == 210034) return 6;
    if (in(nr, {10201, 10203, 10205, 10207})) return 7;
    if (in(nr, {501, 10501, 101201, 111201}) || between(nr, 621, 627)) return 8;
    if (in(nr, {1203, 101203, 111203})) return 9;
    if (nr == 805) return 10;
    if (nr == 210025) return 17;
    if (between(nr, 1801, 1815)) return 23;
    if (in(nr, {401, 403, 701, 903, 1701}) || between(nr, 631, 633)) return cGetInvDigEinFlag() ? 4 : 3;
    if (isInputList(nr)) return intSig ? 17 : 9;
    if (isOutputList(nr)) return intSig ? 21 : 13;
    // 17 positions need both type 2 and internal signals; otherwise there are eight inputs and
    // "not used".
    if (nr == 503) return (P(501, ch) == 2 && intSig) ? 17 : 9;
    if (nr == 10503) return (P(10501, ch) == 2 && intSig) ? 17 : 9;
    if (const int typeParam = analogInputTypeParam(nr)) return static_cast<signed char>(signalsOfType(P(typeParam, ch)) + 1);
    switch (nr) {
        case 201:
            if (!cGetReglerfunktFlag()) return 2;
            return (ch >= cGetAnzahlRegler() && !cGetOpenCloseFlag()) ? 5 : 12;
        case 516:
            if (cGetExtStellFlag()) return 6;
            return static_cast<signed char>(4 + (cGetExtGeschwFlag() ? 1 : 0));
        case 801:
            // Tested before the next line, so such a one-solenoid valve keeps its four entries
            // even on the last channel.
            if (cGet43Wege1MagFlag() && P(804, ch) == 1 && cGetAnzahlMagnete() == 1) return 4;
            // With three active channels, channels 0 and 1 get four entries and channel 2 gets
            // one, unless one of the two flags is set.
            if (ch >= cGetAnzAktKanaele() - 1 && !cGetAlleKanaeleFreiFlag() && !cGetOpenCloseFlag()) return 1;
            return 4;
        case 806: return static_cast<signed char>(cGetAnzFreiKanaele() + 2);
        case 901: case 902: return static_cast<signed char>(cGetAnzahlMagnete() + 1);
        case 1003: return cGetSignalLimitFlag() ? 12 : 11;
        case 1086: return cGetIstGeschwAnzFlag() ? 3 : 2;
        case 1102: return static_cast<signed char>((cGetSignalLimitFlag() ? 12 : 10) + (cGetStellgroesse2Flag() ? 1 : 0));
        case 1201: return (cGetLPHFlag() && ch == 0) ? 5 : 8;
        case 1221: return cGetLPHFlag() ? 8 : cGetIstwertEnhAuswahlFlag() ? 7 : 3;
        case 101219: return cGetIstwertEnhAuswahlFlag() ? 7 : 3;
        case 1301: return cGetLPHFlag() ? 17 : 13;
        case 1411: case 1416: return cGetSignalLimitEnhSigTypFlag() ? 6 : 2;
        case 2005: return cGetLVDTFlag() ? 6 : 5;
        case 200109: return cGetSigAufzEnhFlag() ? 4 : 2;
        // -1 marks a parameter without a counted list; iSelectParCtrlStyle tests for it.
        default: return -1;
    }
}

void vSelectParAuswahlText(std::string& text, int& value, int nr, int channel, int bracket, int k) {
    const Entry e = entryOf(nr, channel, k);
    if (!e.offered) {
        text.clear();
        value = 0;
        return;
    }
    value = e.value;
    // The free unit has its text here, so its brackets must be added here too; other entries hand
    // the flag to sGetParamText.
    if (nr == 1301 && k == 0) {
        static constexpr const char* own[] = {"Eigene Einheit", "Free unit", "Unité propre"};
        text = own[languagePick()];
        if (bracket) text = "[" + text + "]";
        return;
    }
    text = sGetParamText(nr, channel, bracket, e.textOf);
}

int iSelectParCtrlStyle(int nr) {
    // The order of the tests matters: 110 to 117, 1003 and 1102 also have a count and would get
    // 301 if the list test came first.
    if (between(nr, 110, 117) || between(nr, 120, 129) || between(nr, 10110, 10117)) return 304;
    if (in(nr, {301, 302, 33005, 33006, 33013}) || between(nr, 10081, 10087) || between(nr, 10541, 10548) ||
        between(nr, 10561, 10563))
        return 170;
    if (nr == 1003 || nr == 1102) return 225;
    if (nr == 1318) return 226;
    if (in(nr, {10016, 10017, 10107})) return 262;
    if (cSelectParAnzAuswahl(nr) != -1 || nr == 31002) return 301;
    if (between(nr, 30003, 30006) || between(nr, 30008, 30011) || nr == 31001 || nr == 32001) return 301;
    return 100;
}

char cSelectParCtrlArrow(int nr) {
    if (in(nr, {301, 302, 1520, 10087}) || between(nr, 1501, 1509) || between(nr, 10003, 10005) ||
        between(nr, 10541, 10548) || between(nr, 210100, 210107))
        return 0;
    return 1;
}

int iSelectParColor(int nr, int state) {
    return (state == 1 && in(nr, {10016, 10017, 10107})) ? 65280 : -1;
}

int iSelectParCtrlMode(int nr) {
    if (between(nr, 1501, 1509) || in(nr, {1520, 10016, 10017, 10019, 10020, 10107, 10542, 10543, 33011, 33012}) ||
        between(nr, 10003, 10005) || between(nr, 10081, 10087) || between(nr, 10561, 10563) ||
        between(nr, 10641, 10644) || between(nr, 101910, 101917) || between(nr, 210100, 210107))
        return 0;
    // 10542 and 10543 have already returned 0 above; the rest of this block depends on the flag.
    if (nr == 10541 || between(nr, 10544, 10548)) return cGetKomFlag() ? 0 : 1;
    if (nr == 10584 && cGetFeldbus() == 'E') return 0;
    return 1;
}

int iSelectParTextJustify(int nr) {
    if (nr == 301 || between(nr, 10645, 10648)) return 0;
    if (in(nr, {302, 100003, 100105, 100106, 33005, 33006, 33013}) || between(nr, 10541, 10548) ||
        between(nr, 10561, 10563) || between(nr, 10641, 10644) || between(nr, 10081, 10087))
        return 32;
    const int type = iGetParamTypeOf(nr);
    if (in(type, {2, 4, 9, 15, 16})) return 32;
    return 16;
}

int iSelectParTextEntryLen(int nr) {
    switch (nr) {
        case 301: return 9;
        case 302: return 5;
        case 1103: return 13;
        case 10016: case 10017: case 10018: case 10025: case 10035: case 10038: case 10039: case 10107: return 1;
        case 10081: return 63;
        case 10082: case 10087: return 255;
        case 10083: case 10084: return 4;
        case 10085: case 10086: return 24;
        case 10110: return 7;
        case 10541: return 29;
        case 10542: case 10545: return 9;
        case 10543: return 5;
        case 10544: return 64;
        case 10546: return 15;
        case 10547: return 39;
        case 10548: return 13;
        case 10561: return 27;
        case 10562: return 10;
        case 10563: return 8;
        case 10641: return 10;
        case 10642: return 8;
        case 10643: return 255;
        case 10644: return 29;
        case 10645: case 10646: case 10647: case 10648: return 30;
        case 33005: return 8;
        case 33006: return 16;
        case 33013: return 32;
        case 100001: return 6;
        case 100103: return 99;
        default: return -1;
    }
}

char cSelectParPnlIndex(int nr, int /*reserved*/, std::string_view windowKey) {
    // The steps run in sequence and a later match overwrites sheet, so their order decides.
    // Numbers that match nowhere stay on page 0.
    int sheet = 0;
    const bool klinie = cGetKlinieKorr() != 0;
    auto solenoidSheet = [&]() -> bool {
        // The flag moves both solenoid groups up by one: 901 from page 0 to 1, 10901 from 2 to 3.
        if (between(nr, 901, 919)) { sheet = klinie ? 1 : 0; return true; }
        if (between(nr, 10901, 10904)) { sheet = (klinie ? 1 : 0) + 2; return true; }
        return false;
    };
    // 1. The command-value layout and the solenoid pages.
    if (windowKey == "n") {
        solenoidSheet();
        // Window key "n" puts these numbers on page 0 whatever cGetSollwertNeuFlag says; other
        // numbers go on to the later steps.
        if (between(nr, 505, 509) || between(nr, 512, 515)) return 0;
    } else if (!cGetSollwertNeuFlag()) {
        solenoidSheet();
    } else {
        if (nr == 203) return 1;
        if (nr == 207) return 2;
        if (between(nr, 501, 509) || between(nr, 512, 517)) return 1;
        if (nr == 510 || nr == 511) return 3;
        if (between(nr, 10501, 10512)) return 2;
        solenoidSheet();
    }
    // 2. Controller pages.
    if (nr == 900001 || nr == 900002) sheet = 2;
    else if (between(nr, 101901, 101921)) sheet = 4;
    else if (nr == 201) sheet = (cGetReglerfunktFlag() && channel() < cGetAnzAktRegler()) ? 1 : 0;
    else if (nr == 302) sheet = 1;
    else if (nr == 1216 || nr == 1222) sheet = 2;
    else if (between(nr, 1301, 1303)) sheet = 1;
    else if (between(nr, 1304, 1318) || between(nr, 1323, 1325)) sheet = 2;
    else if (between(nr, 1319, 1322)) sheet = 3;
    // 3. Monitoring: thresholds and windows on their own pages.
    if (cGetReglerfunktFlag() && cGetSignalLimitFlag()) {
        // Without both flags, 1401 to 1419 stay on page 0.
        if (between(nr, 1401, 1409)) sheet = 2;
        else if (between(nr, 1410, 1419)) sheet = 1;
    }
    // 4. Digital input/output pages.
    if (between(nr, 120, 129)) sheet = 2;
    else if (between(nr, 10110, 10117)) sheet = 3;
    else if (between(nr, 110, 117)) sheet = 1;
    // 5. The feedback layout; on channel 0 of an LPH module the inputs swap pages.
    if (cGetIstwertNeuFlag()) {
        // 1216 and 1222 are left out, so they keep page 2 from step 2.
        const bool fb1 = between(nr, 1201, 1215) || between(nr, 1217, 1221) || nr == 1223;
        if (!lph0()) {
            if (between(nr, 101201, 101212)) sheet = 2;
            else if (fb1) sheet = 1;
            else if (nr == 204) sheet = 1;
            else if (nr == 208) sheet = 2;
        } else {
            // The first and second feedback trade pages 1 and 2, and 204 and 208 go with them; the
            // third feedback gets page 3.
            if (between(nr, 111201, 111212)) sheet = 3;
            else if (between(nr, 101201, 101220)) sheet = 1;
            else if (fb1) sheet = 2;
            else if (nr == 204) sheet = 2;
            else if (nr == 208) sheet = 1;
            else if (nr == 209) sheet = 3;
        }
    }
    // 6. LVDT pages.
    if (between(nr, 1601, 1609)) sheet = 2;
    else if (nr == 1617) sheet = 3;
    else if (between(nr, 1610, 1616)) sheet = 1;
    return static_cast<char>(sheet);
}
