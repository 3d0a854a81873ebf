/*
 * Decides from the module's features and the stored parameters which parameter rows and menu items
 * are shown and which rows are dimmed. The two visibility functions answer 1 for shown,
 * cSelectDimmedCtrl answers 1 for dimmed. The dimming rules are split by subject: error analysis,
 * command inputs, feedback inputs and the rest, where -1 from an input group means that the row
 * belongs elsewhere. Nothing is stored or changed here; each call reads the current channel, flags
 * and parameters anew, so an answer holds only until one of them changes.
 */
#include "catalogue/visibility.h"

#include "catalogue/state_access.h"
#include "catalogue/state_params.h"

namespace {

bool in(int v, std::initializer_list<int> set) {
    for (int s : set)
        if (v == s) return true;
    return false;
}
bool between(int v, int lo, int hi) { return v >= lo && v <= hi; }

int channel() { return iGetKanalNr(); }
// Stored value of parameter n for the current channel, without limit check.
int P(int n) { return iGetIntParamValue(n, channel(), 0); }
// The same at another element.
int Pat(int n, int index) { return iGetIntParamValue(n, index, 0); }

bool online() { return cGetKomFlag() != 0; }
// On-line while the module has not released the channel for changes.
bool locked() { return online() && (cGetStatusByte(1, channel()) & 1) == 0; }
bool closedLoop() { return cGetRegFunktVonRegMode() == 1; }
bool fieldbus() { return cGetFeldbus() != 'A'; }
bool lph0() { return cGetLPHFlag() && channel() == 0; }
// The input's value comes over the fieldbus (mode parameter m is "Bus").
bool busFed(int mode, int index) { return fieldbus() && iGetIntParamValue(mode, index, 1) == 1; }

// Signal types of the inputs: 0 command value, 2 command value 2, 1 feedback,
// 3 feedback 2, 4 feedback 3.
int signalType(int sel) { return iGetEingangsBereich(0, sel, channel()); }

// Type 2 never allows a break check, and type 0 only with the flag set. Other types count as
// possible, also 5 to 7.
bool commandBreakImpossible(int s) {
    if (cGetSpgKabelbruchFlag()) return s == 2;
    return s == 0 || s == 2;
}
// Lists the allowed types instead of the excluded ones: 1, 3 and 4, and 0 with the flag. Type 2
// and the encoder types 5 to 7 thus never allow a check.
bool feedbackBreakImpossible(int s) {
    if (cGetSpgKabelbruchFlag()) return !in(s, {0, 1, 3, 4});
    return !in(s, {1, 3, 4});
}
bool encoder(int s) { return in(s, {5, 6, 7}); }

// Visibility of the elements of the function list 1102 (and 1103..1116).
bool functionElementVisible(int e) {
    // e counts from 0 along list 1102, and row 1103 + e stands for the same function, so both use
    // this switch. Elements without a case, such as 0 and 3, are shown whatever the features.
    switch (e) {
        case 1: return cGetAnzahlMagnete() > 1;
        case 2: case 4: return cGetReglerfunktFlag() != 0;
        case 5: return cGetTempDeratingFlag() != 0;
        case 6: return cGetLVDTFlag() != 0;
        case 7: return cGetSollwertNeuFlag() != 0;
        case 8: case 9: return cGetProfGenFlag() != 0;
        case 10: case 11: return cGetSignalLimitFlag() != 0;
        case 12: return cGetStellgroesse2Flag() != 0;
        case 13: return cGetIstwertEnhAuswahlFlag() != 0;
        default: return true;
    }
}

bool highDigitalOutputPresent() {
    for (int k = 4; k <= 11; ++k)
        if (ucGetDigAusAktiv(k)) return true;
    return false;
}

bool errorElementVisible(int e) {
    switch (e) {
        case 3: case 4: return cGetLPHFlag() || cGetAnzahlMagnete() > 1;
        case 5: case 6: return cGetReglerfunktFlag() != 0;
        case 7: return cGetFeldbus() == 'D';
        case 8: return cGetLVDTFlag() != 0;
        case 9: return highDigitalOutputPresent();
        case 10: return cGetDeviceErrorFlag() != 0;
        case 11: return cGetSignalLimitFlag() != 0;
        default: return true;
    }
}

bool errorWordElementVisible(int e) {
    switch (e) {
        case 2: case 4:
            if (cGetLPHFlag()) return true;
            // On the last active channel elements 2 and 4 are hidden: with 4 active channels,
            // channels 0 to 2 can show them and channel 3 cannot.
            return channel() < cGetAnzAktKanaele() - 1 && cGetAnzahlMagnete() > 1;
        case 5: case 6: return cGetReglerfunktFlag() != 0;
        case 7: return cGetFeldbus() == 'D';
        case 8: return cGetLVDTFlag() != 0;
        case 9: return highDigitalOutputPresent();
        default: return true;
    }
}

// Dimming of the elements of the function list 1102 (and 1103..1116).
bool functionElementDimmed(int e) {
    // A function that is switched off or lacks its feature is dimmed. Where a case tests both, the
    // flag comes first, so the parameter is read only on modules with the feature. 255 in 901 or
    // 902 means that no solenoid output is assigned.
    switch (e) {
        case 0: return P(901) == 255;
        case 1: return P(902) == 255;
        case 2: return !closedLoop();
        case 4: return !closedLoop() || P(1404) == 0;
        case 6: return !cGetLVDTFlag() || P(1614) == 0;
        case 7: return !cGetSollwertNeuFlag() || P(516) != 3;
        case 8: case 9: return !cGetSollwertNeuFlag() || P(601) != 2;
        case 10: return !cGetSignalLimitFlag() || P(1410) == 0;
        case 11: return !cGetSignalLimitFlag() || P(1415) == 0;
        case 12: return !cGetStellgroesse2Flag();
        case 13: return !cGetIstwertEnhAuswahlFlag() || !in(P(1221), {5, 6});
        default: return false;
    }
}

// A solenoid output assigned (not 255, at most 7) whose solenoid is in use (905).
bool solenoidUnusable(int assigned) {
    // The order matters: 905 is read with assigned as its element, so 255 and other values above 7
    // have to be sorted out before.
    return assigned == 255 || assigned > 7 || Pat(905, assigned) == 0;
}

// Error analysis (1003): read at the current channel, without the lock.
bool errorElementDimmed(int e) {
    const int ch = channel();
    switch (e) {
        case 0: {
            // An input can report a break only if its value does not come from the fieldbus, its
            // signal type allows the check and the check is enabled. One such input keeps the
            // element lit, hence the negated "or" at the end.
            const bool first = !busFed(203, ch) && !commandBreakImpossible(signalType(0)) && P(505) == 1;
            const bool second = cGetSollwertNeuFlag() && P(516) != 0 && !busFed(207, ch) &&
                                !commandBreakImpossible(signalType(2)) && P(10504) == 1;
            return !(first || second);
        }
        case 1: return P(901) == 255;
        case 2: return solenoidUnusable(P(901));
        case 3: return cGetAnzahlMagnete() < 2 || P(902) == 255;
        case 4: return cGetAnzahlMagnete() < 2 || solenoidUnusable(P(902));
        case 5: {
            auto working = [&](int mode, int sel, int enable) {
                const int s = signalType(sel);
                return !busFed(mode, ch) && !encoder(s) && (cGetSpgKabelbruchFlag() || s != 0) && P(enable) == 1;
            };
            // Needs the closed loop and then one working input. 101204 is read only when 1221 is
            // not 0 on a module with the second feedback.
            const bool first = working(204, 1, 1205);
            const bool second = cGetIstwertNeuFlag() && P(1221) != 0 && working(208, 3, 101204);
            return !(closedLoop() && (first || second));
        }
        // Only the stored -2 lights this element, the value whose text is "on with error". Other
        // values, also those that are not 0, leave it dimmed.
        case 6: return !(closedLoop() && P(1404) == -2);
        case 8: return !(cGetLVDTFlag() && P(1614) == -2);
        case 11: return !(P(1410) == 1 || P(1415) == 1);
        default: return false;
    }
}

// The rows of the two command-value inputs. Returns -1 when nr is none of them.
int commandInputDimmed(int nr, int index) {
    struct Input { int mode; int modeIndex; int sel; };
    const int ch = channel();
    const bool lk = locked();
    // row picks the kind of rule: 0 general rows, 1 the analog source, 2 the digital source, 3 the
    // break enable, 4 the break settings that need the enable, 5 the fieldbus rows, the only ones
    // that can be lit while the input is bus-fed. enableParam is read for row 4 only, so the
    // others pass 0.
    auto rule = [&](const Input& in1, int row, int enableParam) -> bool {
        const bool bf = busFed(in1.mode, in1.modeIndex);
        const int s = signalType(in1.sel);
        switch (row) {
            case 0: return bf || lk;
            case 1: return bf || s > 1 || lk;
            case 2: return bf || s < 2 || lk;
            case 3: return bf || commandBreakImpossible(s) || lk;
            case 4: return bf || commandBreakImpossible(s) || P(enableParam) != 1 || lk;
            case 5: return !bf || lk;
            default: return false;
        }
    };
    // The two inputs look up their source differently: 203 at the current channel, 207 at the
    // element passed in. Both signal types come from the current channel.
    const Input cmd1{203, ch, 0};
    const Input cmd2{207, index, 2};
    switch (nr) {
        case 501: case 504: case 508: case 509: return rule(cmd1, 0, 0);
        case 10501: case 10507: case 10508: return rule(cmd2, 0, 0);
        case 502: return rule(cmd1, 1, 0);
        case 10502: return rule(cmd2, 1, 0);
        case 503: return rule(cmd1, 2, 0);
        case 10503: return rule(cmd2, 2, 0);
        case 505: return rule(cmd1, 3, 0);
        case 10504: return rule(cmd2, 3, 0);
        case 506: case 507: return rule(cmd1, 4, 505);
        case 10505: case 10506: return rule(cmd2, 4, 10504);
        case 512: case 513: return rule(cmd1, 5, 0);
        case 10509: case 10510: return rule(cmd2, 5, 0);
        case 510: return closedLoop() || signalType(0) == 2 || lk;
        case 511: return closedLoop() || signalType(0) == 2 || P(510) == 0 || lk;
        case 514: case 515: return !(closedLoop() || cGetSollwertNeuFlag()) || lk;
        case 517: return P(516) != 3 || lk;
        // rule gives a bool, so a handled row answers 0 or 1 and -1 stays free for "not in this
        // group".
        default: return -1;
    }
}

// The rows of the three feedback inputs. Returns -1 when nr is none of them.
int feedbackInputDimmed(int nr, int index) {
    struct Input { int mode; int sel; int enable; };
    static constexpr Input fb1{204, 1, 1205}, fb2{208, 3, 101204}, fb3{209, 4, 111204};
    const bool lk = locked();
    auto bf = [&](const Input& i) { return busFed(i.mode, index); };
    auto S = [&](const Input& i) { return signalType(i.sel); };
    auto breakRow = [&](const Input& i) { return bf(i) || feedbackBreakImpossible(S(i)) || lk; };
    switch (nr) {
        case 1201: case 1204: return bf(fb1) || lk;
        case 101201: return bf(fb2) || lk;
        case 111201: return bf(fb3) || lk;
        case 1202: return bf(fb1) || S(fb1) > 1 || lk;
        case 101202: return bf(fb2) || S(fb2) > 1 || lk;
        case 111202: return bf(fb3) || S(fb3) > 1 || lk;
        case 1203: return bf(fb1) || !in(S(fb1), {2, 3, 4}) || lk;
        case 101203: return bf(fb2) || !in(S(fb2), {2, 3, 4}) || lk;
        case 111203: return bf(fb3) || S(fb3) < 2 || lk;
        case 1205: return breakRow(fb1);
        case 101204: return breakRow(fb2);
        case 111204: return breakRow(fb3);
        case 1206: case 1207: return breakRow(fb1) || P(fb1.enable) != 1;
        case 101205: case 101206: return breakRow(fb2) || P(fb2.enable) != 1;
        case 111205: case 111206: return breakRow(fb3) || P(fb3.enable) != 1;
        case 1208: case 1209: return bf(fb1) || in(S(fb1), {2, 5, 6, 7}) || lk;
        case 101207: case 101208: return bf(fb2) || in(S(fb2), {2, 5, 6, 7}) || lk;
        case 111207: case 111208: return bf(fb3) || S(fb3) == 2 || lk;
        case 1210: case 1211: return encoder(S(fb1)) || lk;
        case 101209: case 101210: return encoder(S(fb2)) || lk;
        case 1212: case 1213: return !bf(fb1) || lk;
        case 101211: case 101212: return !bf(fb2) || lk;
        case 111211: case 111212: return !bf(fb3) || lk;
        case 1214: return bf(fb1) || !encoder(S(fb1)) || lk;
        case 101213: return bf(fb2) || !encoder(S(fb2)) || lk;
        case 1215: return !encoder(S(fb1)) || lk;
        case 101214: return !encoder(S(fb2)) || lk;
        // Types 5 and 6 share these rows and type 7 has 1220 to itself, so for one input the two
        // sets are never lit together.
        case 1217: case 1218: case 1219: return !in(S(fb1), {5, 6}) || lk;
        case 101215: case 101216: case 101217: return !in(S(fb2), {5, 6}) || lk;
        case 1220: return S(fb1) != 7 || lk;
        case 101218: return S(fb2) != 7 || lk;
        case 1223: return !in(P(1221), {5, 6}) || lk;
        case 101220: return !in(P(101219), {5, 6}) || lk;
        // Unlike the other feedback rows this one ignores the lock and depends only on 1222 being
        // 1.
        case 1216: return P(1222) != 1;
        default: return -1;
    }
}

// Fieldbus state of the current channel: bits 2 and 3 of status byte 2.
int fieldbusState() { return (cGetStatusByte(2, channel()) >> 2) & 3; }

// The last group takes each row left over, so it has no -1: a number without a rule ends at false
// and stays lit. Only rules that name lk react to the lock.
bool otherDimmed(int nr, int index) {
    const bool lk = locked();
    if (in(nr, {201, 202, 203, 204, 207, 208, 209, 516, 805, 1221, 10511, 10512, 101219, 111209, 111210}))
        return lk;
    if (nr == 206) return P(205) != 0;
    if (nr == 302) return !closedLoop() || P(1301) != 0;
    if (nr == 401 || nr == 1705) return fieldbus() && Pat(202, index) == 0;
    // An input row such as 402, 404, 702, 904 or 1702 can be lit only once its selector, the
    // parameter numbered just before it, holds 2 or more.
    if (nr == 402) return P(401) < 2 || (fieldbus() && Pat(202, index) == 0);
    if (nr == 404) return P(403) < 2;
    const int p601 = (between(nr, 602, 641)) ? P(601) : 0;
    switch (nr) {
        case 602: return in(p601, {0, 3, 5});
        // In mode 4, 603 is free even when 602 holds 255. In modes 1 and 2 the inputs have to be
        // assigned in order, 602 before 603 before 604.
        case 603: return p601 != 4 && (in(p601, {0, 3, 5}) || P(602) == 255);
        case 604: return in(p601, {0, 3, 4, 5}) || P(602) == 255 || P(603) == 255;
        // Each further input widens the choice: in mode 1, one assigned input lights 605, two
        // light 605 to 607 and three 605 to 611, which makes 1, 3 and 7 rows. Mode 2 repeats this
        // with 621 to 627.
        case 605: return p601 != 1 || P(602) == 255;
        case 606: case 607: return p601 != 1 || P(602) == 255 || P(603) == 255;
        case 608: case 609: case 610: case 611:
            return p601 != 1 || P(602) == 255 || P(603) == 255 || P(604) == 255;
        case 621: return p601 != 2 || P(602) == 255;
        case 622: case 623: return p601 != 2 || P(602) == 255 || P(603) == 255;
        case 624: case 625: case 626: case 627:
            return p601 != 2 || P(602) == 255 || P(603) == 255 || P(604) == 255;
        // 628 to 630 are the inputs and 631 to 633 their selectors, so here the selector is three
        // numbers higher.
        case 628: return p601 != 2 || P(631) < 2;
        case 629: return p601 != 2 || P(632) < 2;
        case 630: return p601 != 2 || P(633) < 2;
        case 631: case 632: case 633: return p601 != 2;
        case 640: return p601 != 4 || P(602) == 255;
        case 641: return p601 != 4 || P(603) == 255;
        default: break;
    }
    const bool lvdt = cGetLVDTFlag() != 0;
    switch (nr) {
        case 702: return P(701) < 2;
        case 705: case 706: return P(801) == 0;
        case 801: return closedLoop() || lk;
        // Value 3 of 801 is the two-solenoid command with a digital input, the one choice that
        // uses 802.
        case 802: return closedLoop() || P(801) != 3 || lk;
        case 803: case 901: case 902: return lvdt || lk;
        // Types 2 and 3 of 803 are the switching solenoids, 0 and 1 the proportional ones; the
        // tests on 803 in this switch tell the two kinds apart.
        case 804: return lvdt || in(P(803), {2, 3}) || lk;
        case 806: return P(805) == 0 || lk;
        case 807: return !in(P(805), {2, 3, 4, 5}) || lk;
        case 904: return Pat(903, index) < 2;
        case 906: case 907: return lvdt || in(P(803), {2, 3});
        case 908: return in(P(803), {2, 3});
        case 909: case 910: return in(P(803), {2, 3}) || Pat(908, index) == 0;
        case 911: case 912: return in(P(803), {0, 1}) || in(P(201), {-6, -7, -8});
        case 913: case 914: return !in(P(803), {2, 3});
        case 915: return lvdt;
        case 916: return lvdt || in(P(803), {2, 3}) || P(804) == 1;
        case 917: case 918: return !(cGet43Wege1MagFlag() && P(804) == 1 && !lvdt);
        default: break;
    }
    // For 1102 the element is the index, for the rows after it the number: 1105 is element 2.
    if (nr == 1102 || between(nr, 1103, 1116)) return functionElementDimmed(nr == 1102 ? index : nr - 1103);
    if (in(nr, {1301, 1302, 1303, 1904, 10021, 10022, 10023, 10024, 10025})) return !closedLoop();
    if (nr == 1903) return closedLoop();
    if (nr == 1304 || between(nr, 1307, 1312) || nr == 1325) return P(201) == 9 && P(1313) == 0;
    if (nr == 1313) return P(201) != 9;
    if (nr == 1321 || nr == 1322) return P(201) != -8;
    if (nr == 1323 || nr == 1324) return P(1313) != 1 || P(1304) != 2;
    if (nr == 1402 || nr == 1403) return P(1401) == 0;
    // Tests for 0 and not for 1, because a switched-on 1404 can also hold -2.
    if (nr == 1405 || nr == 1406) return P(1404) == 0;
    if (nr == 1408 || nr == 1409) return P(1407) == 0;
    if (between(nr, 1411, 1414)) return P(1410) == 0;
    if (between(nr, 1416, 1419)) return P(1415) == 0;
    if (between(nr, 1601, 1613) || nr == 1617) return cGetLVDTFreigabe() == 0;
    if (nr == 1615 || nr == 1616) return P(1614) == 0;
    if (nr == 1702) return P(1701) < 2;
    if (nr == 1703 || nr == 1704) return cGetZT4ACTyp() == 0 && fieldbus() && Pat(202, index) == 0;
    if (nr == 10034) return cGetSollwertNeuFlag() && Pat(516, index) == 0;
    if (nr == 10036) return Pat(805, index) == 1;
    if (nr == 10037) return Pat(805, index) == 0;
    // The smoothing factors of the analog inputs are single values.
    if (in(nr, {10201, 10203, 10205, 10207})) return iGetIntParamValue(nr - 1, 0, 0) != 1;
    if (between(nr, 10800, 10805) || between(nr, 10810, 10819))
        return online() && (iGetIntParamValue(10890, channel(), 0) & 1) != 0;
    if (between(nr, 10901, 10904)) return lvdt || in(P(803), {0, 2});
    if (in(nr, {30002, 30007}) || between(nr, 30012, 30023)) return fieldbusState() == 3;
    if (between(nr, 30003, 30006) || between(nr, 30008, 30011)) {
        if (fieldbusState() == 3) return true;
        // The PDO counts are read for the current PDO, with their limit check.
        const int pdo = iGetIntParamValue(30001, 0, 1);
        const bool receive = nr <= 30006;
        const int count = iGetIntParamValue(receive ? 30002 : 30007, pdo, 1);
        // needed is the position within the group: 30003 needs a count of 1 and 30006 one of 4,
        // and 30008 to 30011 run the same way. With a count of 2, 30003 and 30004 are lit and the
        // next two dimmed.
        const int needed = nr - (receive ? 30002 : 30007);
        return count < needed;
    }
    if (between(nr, 101910, 101916)) return !online();
    return false;
}

}  // namespace

// Rules are tried from top to bottom and the first match answers, so a new rule placed behind a
// matching one has no effect. A number without a rule is shown.
char cSelectVisibleCtrl(int nr, int index, std::string_view windowKey) {
    const int ch = channel();
    switch (nr) {
        case 10200: case 10201: return cGetAnaEinAktiv(0) ? 1 : 0;
        case 10202: case 10203: return cGetAnaEinAktiv(1) ? 1 : 0;
        case 10204: case 10205: return cGetAnaEinAktiv(2) ? 1 : 0;
        case 10206: case 10207: return cGetAnaEinAktiv(3) ? 1 : 0;
        case 516: case 517: return cGetSollwertNeuFlag() ? 1 : 0;
        default: break;
    }
    // Has to come before the switch below, which would show these rows by feature flag alone. 1220
    // is missing from the list because the same condition makes it visible.
    if (in(nr, {1214, 1215, 1217, 1218, 1219, 1221, 1223, 101219, 101220}) && lph0()) return 0;
    switch (nr) {
        case 1214: case 1215: return (cGetSSIFlag() || cGetStartStopFlag()) ? 1 : 0;
        case 1217: case 1218: case 1219: return cGetSSIFlag() ? 1 : 0;
        case 1220: return (lph0() || cGetStartStopFlag()) ? 1 : 0;
        case 1221: return cGetIstwertNeuFlag() ? 1 : 0;
        case 1223: return cGetIstwertEnhAuswahlFlag() ? 1 : 0;
        case 1216: case 1222: return cGetEndReferenceFlag() ? 1 : 0;
        default: break;
    }
    // With 2 digital inputs, 602, 603 and the rows they can select are shown, and those that need
    // a third are hidden. otherDimmed applies similar steps to the assigned inputs.
    const int digIn = ucGetAnzDigEinAus(0);
    if (in(nr, {602, 605, 621})) return digIn >= 1;
    if (in(nr, {603, 606, 607, 622, 623})) return digIn >= 2;
    if (nr == 604 || between(nr, 608, 611) || between(nr, 624, 627)) return digIn >= 3;
    if (between(nr, 701, 706)) return !closedLoop();
    if (between(nr, 707, 712)) return closedLoop();
    // The answer depends on the window that asks: "J" always shows 201, "E" only on a fieldbus
    // module without the controller function, other keys on each fieldbus module.
    if (nr == 201) {
        if (windowKey == "J") return 1;
        if (windowKey == "E") return fieldbus() && cGetReglerfunktFlag() == 0;
        return fieldbus();
    }
    if (in(nr, {202, 203, 204, 207, 208, 209, 512, 513, 1212, 1213, 10509, 10510, 101211, 101212}))
        return fieldbus();
    if (nr == 1003) return errorElementVisible(index);
    if (nr == 1102) return functionElementVisible(index);
    // A module moves one byte per function it has, the row's first ones: a
    // function past its row cannot be given an output.
    if (between(nr, 1103, 1116)) return functionElementVisible(nr - 1103) && nr - 1103 < cGetAnzahlFunktion();
    if (nr == 10018) return errorWordElementVisible(index);
    switch (nr) {
        case 10003: return cGetTempSensorFlag() ? 1 : 0;
        case 10005: return (iGetDevice() == 2 || iGetDevice() == 5) ? 1 : 0;
        // The range check comes first so that 803 is read for channels 0 to 7 only. Types 0 and 2,
        // without current measurement, hide the rows.
        case 10012: case 10015: return between(ch, 0, 7) && !in(P(803), {0, 2});
        case 10032: case 10033: return cGetLVDTFlag() ? 1 : 0;
        case 30023: return cGetCAN_NMTStartUpFlag() ? 1 : 0;
        case 1609: return cGetLVDTTotbandFlag() ? 0 : 1;
        case 101921: return cGetMagnetStromRampeZT4ACFlag() ? 1 : 0;
        case 1501: case 1085: case 10803: case 101917: return 0;
        default: return 1;
    }
}

// 1003 is taken out first because its elements are judged by index. The input groups are then
// asked in turn until one gives 0 or more.
char cSelectDimmedCtrl(int nr, int index) {
    if (nr == 1003) return errorElementDimmed(index) ? 1 : 0;
    int r = commandInputDimmed(nr, index);
    if (r >= 0) return static_cast<char>(r);
    r = feedbackInputDimmed(nr, index);
    if (r >= 0) return static_cast<char>(r);
    return otherDimmed(nr, index) ? 1 : 0;
}

char cSelectVisibleMenu(int item) {
    switch (item) {
        case 25:
            // Needs the feature itself and then either internal signals or active digital inputs
            // together with active digital outputs; inputs alone are not enough.
            return cGetBinOperationenFlag() &&
                   (cGetIntSigFlag() || (cGetDigEinAktiv(-1) > 0 && ucGetDigAusAktiv(-1) > 0));
        case 26: return cGetAnaEinAktiv(-1) > 0 && cGetAnaEinFilterFlag();
        case 28: return cGetHandBedFlag() != 0;
        case 31: return cGetADCSkalFlag() != 0;
        case 32: return cGetProfGenFlag() != 0;
        case 34: case 57: case 58: return cGetQRNFlag() == 0;
        case 36: return cGetAnaAusAktiv(0) && cGetAnaAusBetFlag();
        case 37: return cGetOrvaSollwertFlag() != 0;
        case 38: return cGetHandbetriebFlag() && cGetReglerfunktFlag();
        case 43: return 0;
        case 45: return cGetSigAufzFlag() != 0;
        case 46: return cGetQVLV2Flag() == 1;
        case 47: return cGetLPHFlag() != 0;
        case 50: return cGetTempSensorFlag() != 0;
        case 51: return cGetBetriebsStundenFlag() != 0;
        case 59: return cGetFeldbus() != 'A';
        case 60: return cGetFeldbus() == 'B';
        case 61: return iGetDevice() == 0;
        case 62: return iGetDevice() == 2;
        case 63: case 70: return cGetQRNFlag() == 1;
        default: return 1;
    }
}

