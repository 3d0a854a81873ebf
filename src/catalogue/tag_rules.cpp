// Data carried over once from the parameter catalogue tables; edited by hand. Its
// rules are checked by the catalogue tests.
// Tag and window-key rules per parameter, by dense id; every rule reads the
// device state at the call.
#include "catalogue/tag_rules.h"

#include "core/device_state.h"
#include "catalogue/state_params.h"

namespace partags_detail {

namespace {

// The fieldbus letter, with anything but B to E read as "no fieldbus".
char busLetter()
{
    // The value is held as an int and narrowed to char only after the range test, so a code such
    // as 0 or 'F' becomes 'A' while 'C' passes unchanged. The rules below can therefore compare
    // against five letters and need no further default.
    const int bus = cGetFeldbus();
    return (bus >= 'B' && bus <= 'E') ? static_cast<char>(bus) : 'A';
}

} // namespace

// Turns a dense id into the parameter's tag: mostly one or more letters, followed by digits while
// the parameter's condition holds. The views point at string literals and stay valid, but they
// describe the state at the call, so a caller must ask again after a change of device, flags or
// fieldbus. The ids follow ascending parameter numbers and must match the cases of panelOf, so an
// id inserted here shifts the later ones in both switches.
std::string_view tagOf(int id)
{
    switch (id) {
    // The selection parameters 101 to 103 give the same "?" as an unknown id, so a caller cannot
    // tell the two apart by the answer.
    case 0: return "?"; // 101
    case 1: return "?"; // 102
    case 2: return "?"; // 103
    // The input position is the parameter number less 110, or the id less 3: parameter 114 has id
    // 7 and asks for position 4. An inactive input keeps the letter and loses the digits.
    case 3: return (cGetDigEinAktiv(0) ? "p0123" : "p"); // 110
    case 4: return (cGetDigEinAktiv(1) ? "p0123" : "p"); // 111
    case 5: return (cGetDigEinAktiv(2) ? "p0123" : "p"); // 112
    case 6: return (cGetDigEinAktiv(3) ? "p0123" : "p"); // 113
    case 7: return (cGetDigEinAktiv(4) ? "p0123" : "p"); // 114
    case 8: return (cGetDigEinAktiv(5) ? "p0123" : "p"); // 115
    case 9: return (cGetDigEinAktiv(6) ? "p0123" : "p"); // 116
    case 10: return (cGetDigEinAktiv(7) ? "p0123" : "p"); // 117
    // The output position is the parameter number less 120, or the id less 11. Parameter 129 has
    // id 20 and asks for position 9, so ten outputs are covered against eight inputs.
    case 11: return (ucGetDigAusAktiv(0) ? "p0123" : "p"); // 120
    case 12: return (ucGetDigAusAktiv(1) ? "p0123" : "p"); // 121
    case 13: return (ucGetDigAusAktiv(2) ? "p0123" : "p"); // 122
    case 14: return (ucGetDigAusAktiv(3) ? "p0123" : "p"); // 123
    case 15: return (ucGetDigAusAktiv(4) ? "p0123" : "p"); // 124
    case 16: return (ucGetDigAusAktiv(5) ? "p0123" : "p"); // 125
    case 17: return (ucGetDigAusAktiv(6) ? "p0123" : "p"); // 126
    case 18: return (ucGetDigAusAktiv(7) ? "p0123" : "p"); // 127
    case 19: return (ucGetDigAusAktiv(8) ? "p0123" : "p"); // 128
    case 20: return (ucGetDigAusAktiv(9) ? "p0123" : "p"); // 129
    // Parameter 130 has no condition although its neighbours on both sides do; its digits stay in
    // every device state.
    case 21: return "p0123"; // 130
    // The three parameters 140 to 142 hang on one flag and change together. Both letters stay when
    // the flag is clear; just the digits go.
    case 22: return (cGetTempDeratingFlag() ? "pe0123" : "pe"); // 140
    case 23: return (cGetTempDeratingFlag() ? "pe0123" : "pe"); // 141
    case 24: return (cGetTempDeratingFlag() ? "pe0123" : "pe"); // 142
    // With the profile generator these parameters gain the single digit 3 rather than the usual
    // run 0123. Parameters 182 and 183 are also the current profile and sequence of the selection
    // state.
    case 25: return (cGetProfGenFlag() ? "r3" : "r"); // 182
    case 26: return (cGetProfGenFlag() ? "r3" : "r"); // 183
    case 27: return (cGetProfGenFlag() ? "r3" : "r"); // 185
    case 28: return (cGetProfGenFlag() ? "r3" : "r"); // 186
    case 29: return (cGetProfGenFlag() ? "r3" : "r"); // 187
    case 30: return (cGetProfGenFlag() ? "r3" : "r"); // 188
    case 31: return (cGetProfGenFlag() ? "r3" : "r"); // 189
    // Parameter 190 needs two flags. The sequence flag is asked only when the profile generator is
    // there, so a set sequence flag alone still gives "r".
    case 32: return (cGetProfGenFlag() ? (cGetProfSeqAktivFlag() ? "r3" : "r") : "r"); // 190
    // Parameters 201 to 203 carry all four digits without a condition, whereas 204 is limited to 2
    // and 3. The letter g in front of p is shared by the whole group up to 209 except 205 and 206.
    case 33: return "gp0123"; // 201
    case 34: return "gp0123"; // 202
    case 35: return "gp0123"; // 203
    case 36: return "gp23"; // 204
    // Any of the four fieldbus letters opens 205 and 206; which one it is makes no difference
    // here. Without a fieldbus the tag shrinks to "p".
    case 37: { // 205
        const char bus = busLetter(); 
        return ((bus == 'A') ? "p" : "p0123");
    }
    case 38: { // 206
        const char bus = busLetter(); 
        return ((bus == 'A') ? "p" : "p0123");
    }
    // The flag of this rule belongs to 207 alone. Parameters 208 and 209 use another flag and gain
    // just the digits 2 and 3, so the three lines are not interchangeable.
    case 39: return (cGetSollwertNeuFlag() ? "gp0123" : "gp"); // 207
    case 40: return (cGetIstwertNeuFlag() ? "gp23" : "gp"); // 208
    // This one needs both flags: with the first set and the second clear, 208 already has its
    // digits while 209 still gives "gp".
    case 41: return (cGetIstwertNeuFlag() ? (cGetLPHFlag() ? "gp23" : "gp") : "gp"); // 209
    case 42: return "p0123"; // 301
    case 43: return "p23"; // 302
    case 44: return "p0123"; // 401
    case 45: return "p0123"; // 402
    // Parameters 403 and 404 follow the open/close flag, the same flag that makes
    // iLetzterFreierKanal leave the channel count unreduced.
    case 46: return (cGetOpenCloseFlag() ? "p0123" : "p"); // 403
    case 47: return (cGetOpenCloseFlag() ? "p0123" : "p"); // 404
    case 48: return "p0123"; // 501
    case 49: return "p0123"; // 502
    case 50: return "p0123"; // 503
    // Within the signal parameters 501 to 511, this is the one that depends on a flag; its
    // counterpart 1204 uses the same flag.
    case 51: return (cGetNotGesoFlag() ? "p0123" : "p"); // 504
    case 52: return "p0123"; // 505
    case 53: return "p0123"; // 506
    case 54: return "p0123"; // 507
    case 55: return "p0123"; // 508
    case 56: return "p0123"; // 509
    case 57: return "p0123"; // 510
    case 58: return "p0123"; // 511
    // The fieldbus pair 512 and 513 follows the rule of 205 and 206: no letter from B to E means
    // no digits.
    case 59: { // 512
        const char bus = busLetter(); 
        return ((bus == 'A') ? "p" : "p0123");
    }
    case 60: { // 513
        const char bus = busLetter(); 
        return ((bus == 'A') ? "p" : "p0123");
    }
    // Here the flag widens the tag instead of creating it: clear gives digits 2 and 3, set gives
    // all four. The digits 2 and 3 are thus present in both cases.
    case 61: return (cGetSollwertNeuFlag() ? "p0123" : "p23"); // 514
    case 62: return (cGetSollwertNeuFlag() ? "p0123" : "p23"); // 515
    // Unlike 514 and 515 just above, these two lose every digit when the same flag is clear.
    case 63: return (cGetSollwertNeuFlag() ? "p0123" : "p"); // 516
    case 64: return (cGetSollwertNeuFlag() ? "p0123" : "p"); // 517
    case 65: return "p0123"; // 601
    // The position passed is -1, while the rules for 110 to 117 pass 0 to 7; keep that difference
    // when copying a rule from there.
    case 66: return (cGetDigEinAktiv(-1) ? "p0123" : "p"); // 602
    // Parameters 603 and 604 keep the bare letter in every state, as do 606 to 611 below. Between
    // them 605 has fixed digits, so the run must not be merged into one rule.
    case 67: return "p"; // 603
    case 68: return "p"; // 604
    case 69: return "p0123"; // 605
    case 70: return "p"; // 606
    case 71: return "p"; // 607
    case 72: return "p"; // 608
    case 73: return "p"; // 609
    case 74: return "p"; // 610
    case 75: return "p"; // 611
    // The profile generator flag governs 621 to 633 as a block, and the digit it adds is 3 alone,
    // as for the parameters 182 to 189.
    case 76: return (cGetProfGenFlag() ? "p3" : "p"); // 621
    case 77: return (cGetProfGenFlag() ? "p3" : "p"); // 622
    case 78: return (cGetProfGenFlag() ? "p3" : "p"); // 623
    case 79: return (cGetProfGenFlag() ? "p3" : "p"); // 624
    case 80: return (cGetProfGenFlag() ? "p3" : "p"); // 625
    case 81: return (cGetProfGenFlag() ? "p3" : "p"); // 626
    case 82: return (cGetProfGenFlag() ? "p3" : "p"); // 627
    case 83: return (cGetProfGenFlag() ? "p3" : "p"); // 628
    case 84: return (cGetProfGenFlag() ? "p3" : "p"); // 629
    case 85: return (cGetProfGenFlag() ? "p3" : "p"); // 630
    case 86: return (cGetProfGenFlag() ? "p3" : "p"); // 631
    case 87: return (cGetProfGenFlag() ? "p3" : "p"); // 632
    case 88: return (cGetProfGenFlag() ? "p3" : "p"); // 633
    // These two close the 600 range with a flag of their own and, unlike the block before them,
    // gain all four digits.
    case 89: return (cGetTeachInFlag() ? "p0123" : "p"); // 640
    case 90: return (cGetTeachInFlag() ? "p0123" : "p"); // 641
    case 91: return "p0123"; // 701
    case 92: return "p0123"; // 702
    case 93: return "p0123"; // 703
    case 94: return "p0123"; // 704
    case 95: return "p0123"; // 705
    case 96: return "p0123"; // 706
    // Parameters 707 and 708 carry 2 and 3 without a condition; 709 to 712 carry the same digits
    // only while their flag is set.
    case 97: return "p23"; // 707
    case 98: return "p23"; // 708
    case 99: return (cGetBeschlFlag() ? "p23" : "p"); // 709
    case 100: return (cGetBeschlFlag() ? "p23" : "p"); // 710
    case 101: return (cGetBeschlFlag() ? "p23" : "p"); // 711
    case 102: return (cGetBeschlFlag() ? "p23" : "p"); // 712
    case 103: return "p0123"; // 801
    case 104: return "p0123"; // 802
    case 105: return "p0123"; // 803
    // Parameter 804 shares its flag with 917 and 918, so the three gain or lose their digits
    // together.
    case 106: return (cGet43Wege1MagFlag() ? "p0123" : "p"); // 804
    // One flag governs 805 to 807 here and also 1325 and 10036 to 10038 further down; 1115 uses it
    // together with the device family.
    case 107: return (cGetStellgroesse2Flag() ? "p0123" : "p"); // 805
    case 108: return (cGetStellgroesse2Flag() ? "p0123" : "p"); // 806
    case 109: return (cGetStellgroesse2Flag() ? "p0123" : "p"); // 807
    case 110: return "p0123"; // 901
    case 111: return "p0123"; // 902
    case 112: return "p0123"; // 903
    case 113: return "p0123"; // 904
    case 114: return "p0123"; // 905
    case 115: return "p0123"; // 906
    case 116: return "p0123"; // 907
    case 117: return "p0123"; // 908
    case 118: return "p0123"; // 909
    case 119: return "p0123"; // 910
    case 120: return "p0123"; // 911
    case 121: return "p0123"; // 912
    case 122: return "p0123"; // 913
    case 123: return "p0123"; // 914
    case 124: return "p0123"; // 915
    // Families 0, 1, 2 and 5 get the digits. Families 3 and 4 get "p", and so does a number that
    // is not listed, so a new family starts without the digits in this rule.
    case 125: { // 916
        const int family = iGetDevice(); 
        return ((family == 0 || family == 1 || family == 2 || family == 5) ? "p0123" : "p");
    }
    // These two depend on the flag and not on the device family, unlike 916 directly before them.
    case 126: return (cGet43Wege1MagFlag() ? "p0123" : "p"); // 917
    case 127: return (cGet43Wege1MagFlag() ? "p0123" : "p"); // 918
    // The correction flag covers 919 to 937 without exception. In panelOf the same run is split:
    // 919 has another window key than 920 to 937.
    case 128: return (cGetKlinieKorr() ? "p0123" : "p"); // 919
    case 129: return (cGetKlinieKorr() ? "p0123" : "p"); // 920
    case 130: return (cGetKlinieKorr() ? "p0123" : "p"); // 921
    case 131: return (cGetKlinieKorr() ? "p0123" : "p"); // 922
    case 132: return (cGetKlinieKorr() ? "p0123" : "p"); // 923
    case 133: return (cGetKlinieKorr() ? "p0123" : "p"); // 924
    case 134: return (cGetKlinieKorr() ? "p0123" : "p"); // 925
    case 135: return (cGetKlinieKorr() ? "p0123" : "p"); // 926
    case 136: return (cGetKlinieKorr() ? "p0123" : "p"); // 927
    case 137: return (cGetKlinieKorr() ? "p0123" : "p"); // 928
    case 138: return (cGetKlinieKorr() ? "p0123" : "p"); // 929
    case 139: return (cGetKlinieKorr() ? "p0123" : "p"); // 930
    case 140: return (cGetKlinieKorr() ? "p0123" : "p"); // 931
    case 141: return (cGetKlinieKorr() ? "p0123" : "p"); // 932
    case 142: return (cGetKlinieKorr() ? "p0123" : "p"); // 933
    case 143: return (cGetKlinieKorr() ? "p0123" : "p"); // 934
    case 144: return (cGetKlinieKorr() ? "p0123" : "p"); // 935
    case 145: return (cGetKlinieKorr() ? "p0123" : "p"); // 936
    case 146: return (cGetKlinieKorr() ? "p0123" : "p"); // 937
    // The family test equals that of 916. Of the three parameters 1001 to 1003 the middle one has
    // no condition, so on family 3 the tags are "p", "p0123" and "p".
    case 147: { // 1001
        const int family = iGetDevice(); 
        return ((family == 0 || family == 1 || family == 2 || family == 5) ? "p0123" : "p");
    }
    case 148: return "p0123"; // 1002
    case 149: { // 1003
        const int family = iGetDevice(); 
        return ((family == 0 || family == 1 || family == 2 || family == 5) ? "p0123" : "p");
    }
    // This parameter has a bare "r" in every state, while 1086 to 1092 gain the digit 3 with the
    // profile generator.
    case 150: return "r"; // 1085
    case 151: return (cGetProfGenFlag() ? "r3" : "r"); // 1086
    case 152: return (cGetProfGenFlag() ? "r3" : "r"); // 1087
    case 153: return (cGetProfGenFlag() ? "r3" : "r"); // 1088
    case 154: return (cGetProfGenFlag() ? "r3" : "r"); // 1089
    case 155: return (cGetProfGenFlag() ? "r3" : "r"); // 1090
    case 156: return (cGetProfGenFlag() ? "r3" : "r"); // 1091
    case 157: return (cGetProfGenFlag() ? "r3" : "r"); // 1092
    // The families are tested the other way round: the listed ones lose the digits and everything
    // else goes on to the flag. On family 1 a clear flag gives "p0123" and a set flag "p"; on
    // family 0 the flag is not asked.
    case 158: { // 1101
        const int family = iGetDevice(); 
        return ((family == 0 || family == 3 || family == 4 || family == 5) ? "p" : (cGetQVLV2Flag() ? "p" : "p0123"));
    }
    // The rule equals that of 1101, so the two parameters stay in step. The flag works against
    // them here, while from 1103 on it works in favour of families 1 and 2.
    case 159: { // 1102
        const int family = iGetDevice(); 
        return ((family == 0 || family == 3 || family == 4 || family == 5) ? "p" : (cGetQVLV2Flag() ? "p" : "p0123"));
    }
    // Four outcomes by family: 0 asks for solenoid output 0, families 1 and 2 ask for that output
    // and the flag as well, 3 and 4 have no digits, and 5 or an unlisted number gets the digits
    // unasked. On family 2 with the output active and the flag clear the result is "p".
    case 160: { // 1103
        const int family = iGetDevice(); 
        return ((family == 0) ? (cGetMagAusAktiv(0) ? "p0123" : "p") : ((family == 1 || family == 2) ? (cGetMagAusAktiv(0) ? (cGetQVLV2Flag() ? "p0123" : "p") : "p") : ((family == 3 || family == 4) ? "p" : "p0123")));
    }
    // The same rule as 1103 with output position 1 in both places where the output is asked; the
    // two positions have to be changed together.
    case 161: { // 1104
        const int family = iGetDevice(); 
        return ((family == 0) ? (cGetMagAusAktiv(1) ? "p0123" : "p") : ((family == 1 || family == 2) ? (cGetMagAusAktiv(1) ? (cGetQVLV2Flag() ? "p0123" : "p") : "p") : ((family == 3 || family == 4) ? "p" : "p0123")));
    }
    // Families 0 and 5 need the controller function; families 1 and 2 need the flag on top of it.
    // Families 3, 4 and unlisted numbers end at "p", so the fallback differs from 1103 and 1104,
    // where an unlisted number has all digits.
    case 162: { // 1105
        const int family = iGetDevice(); 
        return ((family == 0 || family == 5) ? ((cGetReglerfunktFlag() == 0) ? "p" : "p23") : ((family == 1 || family == 2) ? ((cGetReglerfunktFlag() == 0) ? "p" : (cGetQVLV2Flag() ? "p23" : "p")) : "p"));
    }
    // The plain pattern behind the rest of this block: families 0 and 5 get the digits at once, 1
    // and 2 through the flag, all others not at all.
    case 163: { // 1106
        const int family = iGetDevice(); 
        return ((family == 0 || family == 5) ? "p0123" : ((family == 1 || family == 2) ? (cGetQVLV2Flag() ? "p0123" : "p") : "p"));
    }
    // Tied to the controller function exactly as 1105 is, with 2 and 3 as the digits; 1106 between
    // them has no such tie.
    case 164: { // 1107
        const int family = iGetDevice(); 
        return ((family == 0 || family == 5) ? ((cGetReglerfunktFlag() == 0) ? "p" : "p23") : ((family == 1 || family == 2) ? ((cGetReglerfunktFlag() == 0) ? "p" : (cGetQVLV2Flag() ? "p23" : "p")) : "p"));
    }
    // From here to 1116 each rule puts one feature flag in front of the family pattern of 1106.
    // With the feature set, family 5 gives "p0123", while family 1 gives it only if the second
    // flag is set too.
    case 165: { // 1108
        const int family = iGetDevice(); 
        return ((family == 0 || family == 5) ? (cGetTempDeratingFlag() ? "p0123" : "p") : ((family == 1 || family == 2) ? (cGetTempDeratingFlag() ? (cGetQVLV2Flag() ? "p0123" : "p") : "p") : "p"));
    }
    // The same feature flag opens the parameters 1601 to 1617, but there the family plays no part;
    // here family 3 keeps "p" even with the flag set.
    case 166: { // 1109
        const int family = iGetDevice(); 
        return ((family == 0 || family == 5) ? (cGetLVDTFlag() ? "p0123" : "p") : ((family == 1 || family == 2) ? (cGetLVDTFlag() ? (cGetQVLV2Flag() ? "p0123" : "p") : "p") : "p"));
    }
    // The feature asked for is the one behind 516 and 517 and the parameters 10501 to 10512.
    case 167: { // 1110
        const int family = iGetDevice(); 
        return ((family == 0 || family == 5) ? (cGetSollwertNeuFlag() ? "p0123" : "p") : ((family == 1 || family == 2) ? (cGetSollwertNeuFlag() ? (cGetQVLV2Flag() ? "p0123" : "p") : "p") : "p"));
    }
    // With the profile generator 1111 and 1112 gain all four digits, whereas the parameters 621 to
    // 633 gain just the 3 from the same flag.
    case 168: { // 1111
        const int family = iGetDevice(); 
        return ((family == 0 || family == 5) ? (cGetProfGenFlag() ? "p0123" : "p") : ((family == 1 || family == 2) ? (cGetProfGenFlag() ? (cGetQVLV2Flag() ? "p0123" : "p") : "p") : "p"));
    }
    case 169: { // 1112
        const int family = iGetDevice(); 
        return ((family == 0 || family == 5) ? (cGetProfGenFlag() ? "p0123" : "p") : ((family == 1 || family == 2) ? (cGetProfGenFlag() ? (cGetQVLV2Flag() ? "p0123" : "p") : "p") : "p"));
    }
    // Parameters 1113 and 1114 share the flag of 1410 to 1419, so on families 0 and 5 both groups
    // appear and vanish together.
    case 170: { // 1113
        const int family = iGetDevice(); 
        return ((family == 0 || family == 5) ? (cGetSignalLimitFlag() ? "p0123" : "p") : ((family == 1 || family == 2) ? (cGetSignalLimitFlag() ? (cGetQVLV2Flag() ? "p0123" : "p") : "p") : "p"));
    }
    case 171: { // 1114
        const int family = iGetDevice(); 
        return ((family == 0 || family == 5) ? (cGetSignalLimitFlag() ? "p0123" : "p") : ((family == 1 || family == 2) ? (cGetSignalLimitFlag() ? (cGetQVLV2Flag() ? "p0123" : "p") : "p") : "p"));
    }
    // On families 1 and 2 two flags have to be set: with the first set and the second clear the
    // result is "p", though 805 to 807 already have their digits.
    case 172: { // 1115
        const int family = iGetDevice(); 
        return ((family == 0 || family == 5) ? (cGetStellgroesse2Flag() ? "p0123" : "p") : ((family == 1 || family == 2) ? (cGetStellgroesse2Flag() ? (cGetQVLV2Flag() ? "p0123" : "p") : "p") : "p"));
    }
    // The last rule of the block differs in its digits: 2 and 3 instead of the full run. Its flag
    // is also one of the two that open 1223.
    case 173: { // 1116
        const int family = iGetDevice(); 
        return ((family == 0 || family == 5) ? (cGetIstwertEnhAuswahlFlag() ? "p23" : "p") : ((family == 1 || family == 2) ? (cGetIstwertEnhAuswahlFlag() ? (cGetQVLV2Flag() ? "p23" : "p") : "p") : "p"));
    }
    // Parameters 1201 to 1211 carry the digits 2 and 3 where the matching 501 to 511 mostly carry
    // all four; of these eleven, 1204 alone has a condition.
    case 174: return "p23"; // 1201
    case 175: return "p23"; // 1202
    case 176: return "p23"; // 1203
    case 177: return (cGetNotGesoFlag() ? "p23" : "p"); // 1204
    case 178: return "p23"; // 1205
    case 179: return "p23"; // 1206
    case 180: return "p23"; // 1207
    case 181: return "p23"; // 1208
    case 182: return "p23"; // 1209
    case 183: return "p23"; // 1210
    case 184: return "p23"; // 1211
    // The fieldbus pair again, this time with 2 and 3; compare 512 and 513, which get 0 to 3 under
    // the same test.
    case 185: { // 1212
        const char bus = busLetter(); 
        return ((bus == 'A') ? "p" : "p23");
    }
    case 186: { // 1213
        const char bus = busLetter(); 
        return ((bus == 'A') ? "p" : "p23");
    }
    // Either flag is enough for 1214 and 1215, and the second is asked only when the first is
    // clear. The parameters that follow need one particular flag of the two: 1217 to 1219 the
    // first, 1220 the second.
    case 187: return (cGetSSIFlag() ? "p23" : (cGetStartStopFlag() ? "p23" : "p")); // 1214
    case 188: return (cGetSSIFlag() ? "p23" : (cGetStartStopFlag() ? "p23" : "p")); // 1215
    // This flag governs 1216 and 1222, which are not neighbours; in panelOf both also leave the
    // window of the parameters around them.
    case 189: return (cGetEndReferenceFlag() ? "p23" : "p"); // 1216
    case 190: return (cGetSSIFlag() ? "p23" : "p"); // 1217
    case 191: return (cGetSSIFlag() ? "p23" : "p"); // 1218
    case 192: return (cGetSSIFlag() ? "p23" : "p"); // 1219
    // With the start/stop flag alone, 1214, 1215 and 1220 have digits while 1217 to 1219 do not.
    case 193: return (cGetStartStopFlag() ? "p23" : "p"); // 1220
    case 194: return (cGetIstwertNeuFlag() ? "p23" : "p"); // 1221
    case 195: return (cGetEndReferenceFlag() ? "p23" : "p"); // 1222
    // Two flags joined by "or": the second is asked only if the first is clear, and both ways lead
    // to "p23".
    case 196: return (cGetLPHFlag() ? "p23" : (cGetIstwertEnhAuswahlFlag() ? "p23" : "p")); // 1223
    // Parameters 1301 to 1324 have fixed digits 2 and 3, so these tags can be read without any
    // device state.
    case 197: return "p23"; // 1301
    case 198: return "p23"; // 1302
    case 199: return "p23"; // 1303
    case 200: return "p23"; // 1304
    case 201: return "p23"; // 1305
    case 202: return "p23"; // 1306
    case 203: return "p23"; // 1307
    case 204: return "p23"; // 1308
    case 205: return "p23"; // 1309
    case 206: return "p23"; // 1310
    case 207: return "p23"; // 1311
    case 208: return "p23"; // 1312
    case 209: return "p23"; // 1313
    case 210: return "p23"; // 1314
    case 211: return "p23"; // 1315
    case 212: return "p23"; // 1316
    case 213: return "p23"; // 1317
    case 214: return "p23"; // 1318
    case 215: return "p23"; // 1319
    case 216: return "p23"; // 1320
    case 217: return "p23"; // 1321
    case 218: return "p23"; // 1322
    case 219: return "p23"; // 1323
    case 220: return "p23"; // 1324
    // The last parameter of the range breaks the pattern: with its flag clear it is left with "p"
    // while 1324 keeps "p23".
    case 221: return (cGetStellgroesse2Flag() ? "p23" : "p"); // 1325
    case 222: return "p23"; // 1401
    case 223: return "p23"; // 1402
    case 224: return "p23"; // 1403
    case 225: return "p23"; // 1404
    case 226: return "p23"; // 1405
    case 227: return "p23"; // 1406
    case 228: return "p23"; // 1407
    case 229: return "p23"; // 1408
    case 230: return "p23"; // 1409
    // With the flag set, 1410 to 1419 have all four digits and so reach further than 1401 to 1409,
    // which stay at 2 and 3 whatever the flag says.
    case 231: return (cGetSignalLimitFlag() ? "p0123" : "p"); // 1410
    case 232: return (cGetSignalLimitFlag() ? "p0123" : "p"); // 1411
    case 233: return (cGetSignalLimitFlag() ? "p0123" : "p"); // 1412
    case 234: return (cGetSignalLimitFlag() ? "p0123" : "p"); // 1413
    case 235: return (cGetSignalLimitFlag() ? "p0123" : "p"); // 1414
    case 236: return (cGetSignalLimitFlag() ? "p0123" : "p"); // 1415
    case 237: return (cGetSignalLimitFlag() ? "p0123" : "p"); // 1416
    case 238: return (cGetSignalLimitFlag() ? "p0123" : "p"); // 1417
    case 239: return (cGetSignalLimitFlag() ? "p0123" : "p"); // 1418
    case 240: return (cGetSignalLimitFlag() ? "p0123" : "p"); // 1419
    // Two flags joined by "or" open 1501 to 1509 and 1520; one of them is enough, and with neither
    // the two letters "pe" remain.
    case 241: return (cGetTempSensorFlag() ? "pe0123" : (cGetBetriebsStundenFlag() ? "pe0123" : "pe")); // 1501
    case 242: return (cGetTempSensorFlag() ? "pe0123" : (cGetBetriebsStundenFlag() ? "pe0123" : "pe")); // 1502
    case 243: return (cGetTempSensorFlag() ? "pe0123" : (cGetBetriebsStundenFlag() ? "pe0123" : "pe")); // 1503
    case 244: return (cGetTempSensorFlag() ? "pe0123" : (cGetBetriebsStundenFlag() ? "pe0123" : "pe")); // 1504
    case 245: return (cGetTempSensorFlag() ? "pe0123" : (cGetBetriebsStundenFlag() ? "pe0123" : "pe")); // 1505
    case 246: return (cGetTempSensorFlag() ? "pe0123" : (cGetBetriebsStundenFlag() ? "pe0123" : "pe")); // 1506
    case 247: return (cGetTempSensorFlag() ? "pe0123" : (cGetBetriebsStundenFlag() ? "pe0123" : "pe")); // 1507
    case 248: return (cGetTempSensorFlag() ? "pe0123" : (cGetBetriebsStundenFlag() ? "pe0123" : "pe")); // 1508
    case 249: return (cGetTempSensorFlag() ? "pe0123" : (cGetBetriebsStundenFlag() ? "pe0123" : "pe")); // 1509
    // The parameter numbers jump from 1509 to 1520 while the ids go on from 249 to 250, so an id
    // cannot be derived from a number by one fixed offset.
    case 250: return (cGetTempSensorFlag() ? "pe0123" : (cGetBetriebsStundenFlag() ? "pe0123" : "pe")); // 1520
    // One flag decides for all seventeen parameters 1601 to 1617. The same flag also widens
    // several recording-type tags from 11536 on.
    case 251: return (cGetLVDTFlag() ? "p0123" : "p"); // 1601
    case 252: return (cGetLVDTFlag() ? "p0123" : "p"); // 1602
    case 253: return (cGetLVDTFlag() ? "p0123" : "p"); // 1603
    case 254: return (cGetLVDTFlag() ? "p0123" : "p"); // 1604
    case 255: return (cGetLVDTFlag() ? "p0123" : "p"); // 1605
    case 256: return (cGetLVDTFlag() ? "p0123" : "p"); // 1606
    case 257: return (cGetLVDTFlag() ? "p0123" : "p"); // 1607
    case 258: return (cGetLVDTFlag() ? "p0123" : "p"); // 1608
    case 259: return (cGetLVDTFlag() ? "p0123" : "p"); // 1609
    case 260: return (cGetLVDTFlag() ? "p0123" : "p"); // 1610
    case 261: return (cGetLVDTFlag() ? "p0123" : "p"); // 1611
    case 262: return (cGetLVDTFlag() ? "p0123" : "p"); // 1612
    case 263: return (cGetLVDTFlag() ? "p0123" : "p"); // 1613
    case 264: return (cGetLVDTFlag() ? "p0123" : "p"); // 1614
    case 265: return (cGetLVDTFlag() ? "p0123" : "p"); // 1615
    case 266: return (cGetLVDTFlag() ? "p0123" : "p"); // 1616
    case 267: return (cGetLVDTFlag() ? "p0123" : "p"); // 1617
    // Manual operation opens 1701 to 1707 with the digits 2 and 3 only; the next block has a flag
    // of its own and a different digit.
    case 268: return (cGetHandbetriebFlag() ? "p23" : "p"); // 1701
    case 269: return (cGetHandbetriebFlag() ? "p23" : "p"); // 1702
    case 270: return (cGetHandbetriebFlag() ? "p23" : "p"); // 1703
    case 271: return (cGetHandbetriebFlag() ? "p23" : "p"); // 1704
    case 272: return (cGetHandbetriebFlag() ? "p23" : "p"); // 1705
    case 273: return (cGetHandbetriebFlag() ? "p23" : "p"); // 1706
    case 274: return (cGetHandbetriebFlag() ? "p23" : "p"); // 1707
    // Parameters 1801 to 1815 gain the single digit 0. A search for 1, 2 or 3 does not find them
    // even with the flag set.
    case 275: return (cGetHandBedFlag() ? "p0" : "p"); // 1801
    case 276: return (cGetHandBedFlag() ? "p0" : "p"); // 1802
    case 277: return (cGetHandBedFlag() ? "p0" : "p"); // 1803
    case 278: return (cGetHandBedFlag() ? "p0" : "p"); // 1804
    case 279: return (cGetHandBedFlag() ? "p0" : "p"); // 1805
    case 280: return (cGetHandBedFlag() ? "p0" : "p"); // 1806
    case 281: return (cGetHandBedFlag() ? "p0" : "p"); // 1807
    case 282: return (cGetHandBedFlag() ? "p0" : "p"); // 1808
    case 283: return (cGetHandBedFlag() ? "p0" : "p"); // 1809
    case 284: return (cGetHandBedFlag() ? "p0" : "p"); // 1810
    case 285: return (cGetHandBedFlag() ? "p0" : "p"); // 1811
    case 286: return (cGetHandBedFlag() ? "p0" : "p"); // 1812
    case 287: return (cGetHandBedFlag() ? "p0" : "p"); // 1813
    case 288: return (cGetHandBedFlag() ? "p0" : "p"); // 1814
    case 289: return (cGetHandBedFlag() ? "p0" : "p"); // 1815
    // The exclusions leave family 3 as the known family that gets the 0. An unlisted number gets
    // it as well, because the test names the families without the digit.
    case 290: { // 1820
        const int family = iGetDevice(); 
        return ((family == 0 || family == 1 || family == 2 || family == 4 || family == 5) ? "p" : "p0");
    }
    case 291: return (cGetOrvaSollwertFlag() ? "p0123" : "p"); // 1901
    case 292: return (cGetOrvaSollwertFlag() ? "p0123" : "p"); // 1902
    case 293: return (cGetOrvaSollwertFlag() ? "p0123" : "p"); // 1903
    case 294: return (cGetOrvaSollwertFlag() ? "p0123" : "p"); // 1904
    // All of 2001 to 2006 ask for the analog output with -1 as position, so they share one answer;
    // 2007 is decided in another way.
    case 295: return (cGetAnaAusAktiv(-1) ? "p0123" : "p"); // 2001
    case 296: return (cGetAnaAusAktiv(-1) ? "p0123" : "p"); // 2002
    case 297: return (cGetAnaAusAktiv(-1) ? "p0123" : "p"); // 2003
    case 298: return (cGetAnaAusAktiv(-1) ? "p0123" : "p"); // 2004
    case 299: return (cGetAnaAusAktiv(-1) ? "p0123" : "p"); // 2005
    case 300: return (cGetAnaAusAktiv(-1) ? "p0123" : "p"); // 2006
    // Only family 1 and unlisted numbers reach the question about the signal type; for the
    // families named in the test it is not asked. The parameter is the one cGetAnaAusBereich reads
    // for its own device.
    case 301: { // 2007
        const int family = iGetDevice(); 
        return ((family == 0 || family == 2 || family == 3 || family == 4 || family == 5) ? "p" : (cGetAnaAusSigTypAktiv() ? "p0123" : "p"));
    }
    // The letter v starts here. The rule of keeping the letter and dropping the digits stays the
    // same, as 10003 shows with "v0123" and "v".
    case 302: return "v0123"; // 10001
    case 303: return "v0123"; // 10002
    case 304: return (cGetTempSensorFlag() ? "v0123" : "v"); // 10003
    case 305: return "v0123"; // 10004
    // Families 0, 1, 3 and 4 are left with the bare letter, so families 2 and 5 and any unlisted
    // number have the digits.
    case 306: { // 10005
        const int family = iGetDevice(); 
        return ((family == 0 || family == 1 || family == 3 || family == 4) ? "v" : "v0123");
    }
    // From 10006 on the tag has the two letters v and n together; a test for either one finds
    // these parameters, also when the digits are gone.
    case 307: return "vn0123"; // 10006
    case 308: return "vn0123"; // 10007
    case 309: return "vn0123"; // 10008
    case 310: return "vn0123"; // 10009
    case 311: return "vn0123"; // 10010
    case 312: return "vn0123"; // 10011
    case 313: return "vn0123"; // 10012
    case 314: return "vn0123"; // 10013
    case 315: return "vn0123"; // 10014
    case 316: return "vn0123"; // 10015
    case 317: return "vn0123"; // 10016
    case 318: return "vn0123"; // 10017
    case 319: return "vn0123"; // 10018
    // The fieldbus pair of this range. Without a fieldbus "vn" is left, so the letters stay and
    // only the digits depend on the bus.
    case 320: { // 10019
        const char bus = busLetter(); 
        return ((bus == 'A') ? "vn" : "vn0123");
    }
    case 321: { // 10020
        const char bus = busLetter(); 
        return ((bus == 'A') ? "vn" : "vn0123");
    }
    // Parameters 10021 to 10025 are fixed at 2 and 3, where 10006 to 10018 are fixed at all four.
    case 322: return "vn23"; // 10021
    case 323: return "vn23"; // 10022
    case 324: return "vn23"; // 10023
    case 325: return "vn23"; // 10024
    case 326: return "vn23"; // 10025
    // The numbers 10026 and 10030 have no id: 10025 is 326, 10027 is 327, 10029 is 329 and 10031
    // is 330. Read the parameter from the remark beside the case, not from the distance between
    // ids.
    case 327: return (cGetLPHFlag() ? "vn23" : "vn"); // 10027
    case 328: return (cGetLPHFlag() ? "vn23" : "vn"); // 10028
    case 329: return (cGetLPHFlag() ? "vn23" : "vn"); // 10029
    case 330: return (cGetLPHFlag() ? "vn23" : "vn"); // 10031
    // These two share the flag of 1601 to 1617 and get all four digits with it.
    case 331: return (cGetLVDTFlag() ? "vn0123" : "vn"); // 10032
    case 332: return (cGetLVDTFlag() ? "vn0123" : "vn"); // 10033
    // Five parameters follow here with three different flags, so each line has to be read by
    // itself: 10034 and 10035 have one each, and 10036 to 10038 share the third.
    case 333: return (cGetSollwertNeuFlag() ? "vn0123" : "vn"); // 10034
    case 334: return (cGetSignalLimitFlag() ? "vn0123" : "vn"); // 10035
    case 335: return (cGetStellgroesse2Flag() ? "vn0123" : "vn"); // 10036
    case 336: return (cGetStellgroesse2Flag() ? "vn0123" : "vn"); // 10037
    case 337: return (cGetStellgroesse2Flag() ? "vn0123" : "vn"); // 10038
    // Parameters 10039 and 10040 gain 2 and 3 only, and each from a different flag.
    case 338: return (cGetIstwertEnhAuswahlFlag() ? "vn23" : "vn"); // 10039
    case 339: return (cGetLPHFlag() ? "vn23" : "vn"); // 10040
    // Seven parameters with the letter t and fixed digits. The last of them, 10087, is the module
    // name that sModulNameImSpeicher reads.
    case 340: return "t0123"; // 10081
    case 341: return "t0123"; // 10082
    case 342: return "t0123"; // 10083
    case 343: return "t0123"; // 10084
    case 344: return "t0123"; // 10085
    case 345: return "t0123"; // 10086
    case 346: return "t0123"; // 10087
    // The "?" of these numbers is written out although the default gives the same; the cases keep
    // the id range free of holes and show which number belongs to which id.
    case 347: return "?"; // 10093
    case 348: return "?"; // 10094
    case 349: return "?"; // 10101
    case 350: return "?"; // 10102
    case 351: return "?"; // 10103
    // Parameter 10104 selects signal 3 in iGetEingangsBereich, together with 101205 to 101208, and
    // its flag here is the same one that opens that block.
    case 352: return (cGetIstwertNeuFlag() ? "vn23" : "vn"); // 10104
    // The analog output is asked with -1 as for 2001 to 2006, so these two change in step with
    // them.
    case 353: return (cGetAnaAusAktiv(-1) ? "vn0123" : "vn"); // 10105
    case 354: return (cGetAnaAusAktiv(-1) ? "vn0123" : "vn"); // 10106
    // This flag opens 10107 and, after the two entries with their own rules, 10110 to 10117 too,
    // though the letters differ: "vn" here and "p" there.
    case 355: return (cGetIntSigFlag() ? "vn0123" : "vn"); // 10107
    case 356: return "?"; // 10108
    case 357: return (cGetIstGeschwAnzFlag() ? "vn23" : "vn"); // 10109
    case 358: return (cGetIntSigFlag() ? "p0123" : "p"); // 10110
    case 359: return (cGetIntSigFlag() ? "p0123" : "p"); // 10111
    case 360: return (cGetIntSigFlag() ? "p0123" : "p"); // 10112
    case 361: return (cGetIntSigFlag() ? "p0123" : "p"); // 10113
    case 362: return (cGetIntSigFlag() ? "p0123" : "p"); // 10114
    case 363: return (cGetIntSigFlag() ? "p0123" : "p"); // 10115
    case 364: return (cGetIntSigFlag() ? "p0123" : "p"); // 10116
    case 365: return (cGetIntSigFlag() ? "p0123" : "p"); // 10117
    // Two parameters belong to each analog input, so the position is the number less 10200, halved
    // and rounded down: 10204 and 10205 both ask for input 2. The filter flag comes first; without
    // it the input is not asked.
    case 366: return (cGetAnaEinFilterFlag() ? (cGetAnaEinAktiv(0) ? "p0123" : "p") : "p"); // 10200
    case 367: return (cGetAnaEinFilterFlag() ? (cGetAnaEinAktiv(0) ? "p0123" : "p") : "p"); // 10201
    case 368: return (cGetAnaEinFilterFlag() ? (cGetAnaEinAktiv(1) ? "p0123" : "p") : "p"); // 10202
    case 369: return (cGetAnaEinFilterFlag() ? (cGetAnaEinAktiv(1) ? "p0123" : "p") : "p"); // 10203
    case 370: return (cGetAnaEinFilterFlag() ? (cGetAnaEinAktiv(2) ? "p0123" : "p") : "p"); // 10204
    case 371: return (cGetAnaEinFilterFlag() ? (cGetAnaEinAktiv(2) ? "p0123" : "p") : "p"); // 10205
    case 372: return (cGetAnaEinFilterFlag() ? (cGetAnaEinAktiv(3) ? "p0123" : "p") : "p"); // 10206
    case 373: return (cGetAnaEinFilterFlag() ? (cGetAnaEinAktiv(3) ? "p0123" : "p") : "p"); // 10207
    // Eight parameters on one flag; the position of the parameter in the run plays no part in the
    // rule, unlike in the block before.
    case 374: return (cGetBinOperationenFlag() ? "p0123" : "p"); // 10300
    case 375: return (cGetBinOperationenFlag() ? "p0123" : "p"); // 10301
    case 376: return (cGetBinOperationenFlag() ? "p0123" : "p"); // 10302
    case 377: return (cGetBinOperationenFlag() ? "p0123" : "p"); // 10303
    case 378: return (cGetBinOperationenFlag() ? "p0123" : "p"); // 10304
    case 379: return (cGetBinOperationenFlag() ? "p0123" : "p"); // 10305
    case 380: return (cGetBinOperationenFlag() ? "p0123" : "p"); // 10306
    case 381: return (cGetBinOperationenFlag() ? "p0123" : "p"); // 10307
    // Parameters 10350 to 10356 have no tag letter, although the selection lists count 10351 as an
    // output list and 10353 and 10355 as input lists.
    case 382: return "?"; // 10350
    case 383: return "?"; // 10351
    case 384: return "?"; // 10352
    case 385: return "?"; // 10353
    case 386: return "?"; // 10354
    case 387: return "?"; // 10355
    case 388: return "?"; // 10356
    // One flag opens the whole block 10501 to 10512, the same that opens 207, 516 and 517; 10509
    // and 10510 need a fieldbus besides.
    case 389: return (cGetSollwertNeuFlag() ? "p0123" : "p"); // 10501
    case 390: return (cGetSollwertNeuFlag() ? "p0123" : "p"); // 10502
    case 391: return (cGetSollwertNeuFlag() ? "p0123" : "p"); // 10503
    case 392: return (cGetSollwertNeuFlag() ? "p0123" : "p"); // 10504
    case 393: return (cGetSollwertNeuFlag() ? "p0123" : "p"); // 10505
    case 394: return (cGetSollwertNeuFlag() ? "p0123" : "p"); // 10506
    case 395: return (cGetSollwertNeuFlag() ? "p0123" : "p"); // 10507
    case 396: return (cGetSollwertNeuFlag() ? "p0123" : "p"); // 10508
    // Two conditions in a row: with the flag clear the result is "p" on any fieldbus, and with it
    // set 'A' still gives "p" while B to E give "p0123".
    case 397: { // 10509
        const char bus = busLetter(); 
        return (cGetSollwertNeuFlag() ? ((bus == 'A') ? "p" : "p0123") : "p");
    }
    case 398: { // 10510
        const char bus = busLetter(); 
        return (cGetSollwertNeuFlag() ? ((bus == 'A') ? "p" : "p0123") : "p");
    }
    case 399: return (cGetSollwertNeuFlag() ? "p0123" : "p"); // 10511
    case 400: return (cGetSollwertNeuFlag() ? "p0123" : "p"); // 10512
    // This is the one entry of the group with a second letter, so a search for m finds it together
    // with 10561 to 10563. In panelOf it belongs to two windows in the same way.
    case 401: return "im0123"; // 10541
    case 402: return "i0123"; // 10542
    case 403: return "i0123"; // 10543
    case 404: return "i0123"; // 10544
    case 405: return "i0123"; // 10545
    case 406: return "i0123"; // 10546
    // Families 1, 3 and 4 have the digits here, and an unlisted number too; families 0, 2 and 5
    // are named as the ones without.
    case 407: { // 10547
        const int family = iGetDevice(); 
        return ((family == 0 || family == 2 || family == 5) ? "i" : "i0123");
    }
    // Narrower than 10547: of the known families just 1 keeps the digits, since 3 and 4 are now on
    // the excluded side.
    case 408: { // 10548
        const int family = iGetDevice(); 
        return ((family == 0 || family == 2 || family == 3 || family == 4 || family == 5) ? "i" : "i0123");
    }
    case 409: return (cGetQVLV2Flag() ? "i0123" : "i"); // 10549
    case 410: return "m0123"; // 10561
    case 411: return "m0123"; // 10562
    case 412: return "m0123"; // 10563
    case 413: return "b0123"; // 10581
    case 414: return "b0123"; // 10582
    // Without a fieldbus the tag is empty, not merely short of digits: the letters p and b go as
    // well. A search by letter that finds 205 or 512 in this state does not find 10583 and 10584.
    case 415: { // 10583
        const char bus = busLetter(); 
        return ((bus == 'A') ? "" : "pb0123");
    }
    case 416: { // 10584
        const char bus = busLetter(); 
        return ((bus == 'A') ? "" : "pb0123");
    }
    // This one stays in every state, so without a fieldbus the letter b is still found at 10581,
    // 10582 and 10585, but not at the two between them.
    case 417: return "b0123"; // 10585
    // Empty unless a fieldbus is there and the flag is set; the flag is asked only with a
    // fieldbus. An empty tag must not be mistaken for the "?" of an unknown id.
    case 418: { // 10586
        const char bus = busLetter(); 
        return ((bus == 'A') ? "" : (cGetBusStatusErrorFlag() ? "p0123" : ""));
    }
    case 419: return "pd0123"; // 10641
    case 420: return "pd0123"; // 10642
    case 421: return "pd0123"; // 10643
    case 422: return "pd0123"; // 10644
    case 423: return "pd0123"; // 10645
    case 424: return "pd0123"; // 10646
    case 425: return "pd0123"; // 10647
    case 426: return "pd0123"; // 10648
    // Parameters 10800 to 10819 hold the bare letter in every state. They look like parameters
    // whose condition has failed, but no flag brings them digits.
    case 427: return "p"; // 10800
    case 428: return "p"; // 10801
    case 429: return "p"; // 10802
    case 430: return "p"; // 10803
    case 431: return "p"; // 10804
    case 432: return "p"; // 10805
    case 433: return "p"; // 10810
    case 434: return "p"; // 10811
    case 435: return "p"; // 10812
    case 436: return "p"; // 10813
    case 437: return "p"; // 10814
    case 438: return "p"; // 10815
    case 439: return "p"; // 10816
    case 440: return "p"; // 10817
    case 441: return "p"; // 10818
    case 442: return "p"; // 10819
    // The same without p: the letter n stands alone for 10850 to 10890. Gaps in the numbers, such
    // as 10858 and 10859, have no ids.
    case 443: return "n"; // 10850
    case 444: return "n"; // 10851
    case 445: return "n"; // 10852
    case 446: return "n"; // 10853
    case 447: return "n"; // 10854
    case 448: return "n"; // 10855
    case 449: return "n"; // 10856
    case 450: return "n"; // 10857
    case 451: return "n"; // 10860
    case 452: return "n"; // 10861
    case 453: return "n"; // 10862
    case 454: return "n"; // 10863
    case 455: return "n"; // 10864
    case 456: return "n"; // 10865
    case 457: return "n"; // 10866
    case 458: return "n"; // 10867
    case 459: return "n"; // 10870
    case 460: return "n"; // 10871
    case 461: return "n"; // 10872
    case 462: return "n"; // 10873
    case 463: return "n"; // 10874
    case 464: return "n"; // 10875
    case 465: return "n"; // 10876
    case 466: return "n"; // 10877
    case 467: return "n"; // 10878
    case 468: return "n"; // 10879
    case 469: return "n"; // 10880
    case 470: return "n"; // 10881
    case 471: return "n"; // 10882
    case 472: return "n"; // 10883
    case 473: return "n"; // 10884
    case 474: return "n"; // 10885
    case 475: return "n"; // 10886
    case 476: return "n"; // 10887
    case 477: return "n"; // 10888
    case 478: return "n"; // 10889
    case 479: return "n"; // 10890
    // The flag opens 10901 to 10904 with the letter p and 10905 with the letter f, so one feature
    // reaches two different letter groups.
    case 480: return (cGetEnhMagStromRegFlag() ? "p0123" : "p"); // 10901
    case 481: return (cGetEnhMagStromRegFlag() ? "p0123" : "p"); // 10902
    case 482: return (cGetEnhMagStromRegFlag() ? "p0123" : "p"); // 10903
    case 483: return (cGetEnhMagStromRegFlag() ? "p0123" : "p"); // 10904
    case 484: return (cGetEnhMagStromRegFlag() ? "f0123" : "f"); // 10905
    // The flag covers 10911 to 10915 with one exception: 10914 gives "?" in every state, so it
    // must not be included when the run is changed as a block.
    case 485: return (cGetADCSkalFlag() ? "p0123" : "p"); // 10911
    case 486: return (cGetADCSkalFlag() ? "p0123" : "p"); // 10912
    case 487: return (cGetADCSkalFlag() ? "p0123" : "p"); // 10913
    case 488: return "?"; // 10914
    case 489: return (cGetADCSkalFlag() ? "p0123" : "p"); // 10915
    // Parameters 11521 to 11531 carry the letter f with fixed digits; the conditions begin with
    // 11532.
    case 490: return "f0123"; // 11521
    case 491: return "f0123"; // 11522
    case 492: return "f0123"; // 11523
    case 493: return "f0123"; // 11524
    case 494: return "f0123"; // 11525
    case 495: return "f0123"; // 11526
    case 496: return "f0123"; // 11527
    case 497: return "f0123"; // 11528
    case 498: return "f0123"; // 11529
    case 499: return "f0123"; // 11530
    case 500: return "f0123"; // 11531
    case 501: return (cGetTempSensorFlag() ? "f0123" : "f"); // 11532
    case 502: return "f0123"; // 11533
    case 503: return "f0123"; // 11534
    case 504: return "f23"; // 11535
    // As with 514 and 515, the flag widens the tag: "f23" without it and "f0123" with it.
    // Parameters 11535 and 11538 beside it are fixed at "f23".
    case 505: return (cGetLVDTFlag() ? "f0123" : "f23"); // 11536
    case 506: return (cGetLVDTFlag() ? "f0123" : "f23"); // 11537
    case 507: return "f23"; // 11538
    case 508: return (cGetLVDTFlag() ? "f0123" : "f23"); // 11539
    case 509: return (cGetLVDTFlag() ? "f0123" : "f23"); // 11540
    case 510: return (cGetLVDTFlag() ? "f0123" : "f23"); // 11541
    // Either flag gives all four digits, and without both the tag is still "f23" and not the bare
    // letter.
    case 511: return (cGetSignalLimitFlag() ? "f0123" : (cGetLVDTFlag() ? "f0123" : "f23")); // 11542
    // These three never get digits. The last, 11545, is the number of recording channels that
    // vSetAnzAufzKanaele stores.
    case 512: return "f"; // 11543
    case 513: return "f"; // 11544
    case 514: return "f"; // 11545
    case 515: return (cGetTempDeratingFlag() ? "f0123" : "f"); // 11546
    case 516: return (cGetLPHFlag() ? "f23" : "f"); // 11547
    // The number 11548 is left out, so 11547 has id 516 and 11549 has id 517.
    case 517: return (cGetLVDTFlag() ? "f0123" : "f"); // 11549
    // Parameters 11550 and 11556 are mirror images. With an active output and range 1, 11550 needs
    // the signal type flag and 11556 does not; with range 0 it is the reverse. So at least one has
    // its digits while the output is active, and both have them when the flag is set.
    case 518: return (cGetAnaAusAktiv(-1) ? (cGetAnaAusBereich(0) ? (cGetAnaAusSigTypAktiv() ? "f0123" : "f") : "f0123") : "f"); // 11550
    case 519: return (cGetSollwertNeuFlag() ? "f0123" : "f"); // 11551
    case 520: return (cGetIstwertNeuFlag() ? "f23" : "f"); // 11552
    case 521: return (cGetSSIFlag() ? "f23" : "f"); // 11553
    case 522: return (cGetADCSkalFlag() ? "f0123" : "f"); // 11554
    case 523: return (cGetADCSkalFlag() ? "f0123" : "f"); // 11555
    // The range comes from cGetAnaAusBereich, which on one device family reads parameter 2007 of
    // the current channel. Selecting another channel or storing another value there can therefore
    // change this tag and that of 11550.
    case 524: return (cGetAnaAusAktiv(-1) ? (cGetAnaAusBereich(0) ? "f0123" : (cGetAnaAusSigTypAktiv() ? "f0123" : "f")) : "f"); // 11556
    // Ids 525 to 555 have no letters to search for; like the other written-out entries they give
    // what the default would give.
    case 525: return "?"; // 20001
    case 526: return "?"; // 20002
    case 527: return "?"; // 20003
    case 528: return "?"; // 20004
    case 529: return "?"; // 20005
    case 530: return "?"; // 20006
    case 531: return "?"; // 20007
    case 532: return "?"; // 20008
    case 533: return "?"; // 20009
    case 534: return "?"; // 20010
    case 535: return "?"; // 20011
    case 536: return "?"; // 20012
    case 537: return "?"; // 20013
    case 538: return "?"; // 20014
    case 539: return "?"; // 20015
    case 540: return "?"; // 20016
    case 541: return "?"; // 20101
    case 542: return "?"; // 20102
    case 543: return "?"; // 20586
    case 544: return "?"; // 20587
    case 545: return "?"; // 20588
    case 546: return "?"; // 20589
    case 547: return "?"; // 20590
    case 548: return "?"; // 20591
    case 549: return "?"; // 20592
    case 550: return "?"; // 20593
    case 551: return "?"; // 20594
    case 552: return "?"; // 20595
    case 553: return "?"; // 20596
    case 554: return "?"; // 20597
    case 555: return "?"; // 20598
    // The test names every letter but C, so 30001 to 30024 have their digits on fieldbus C alone.
    // All 24 cases repeat the test, so a change of the condition has to be made in each.
    case 556: { // 30001
        const char bus = busLetter(); 
        return ((bus == 'A' || bus == 'B' || bus == 'D' || bus == 'E') ? "c" : "c0123");
    }
    case 557: { // 30002
        const char bus = busLetter(); 
        return ((bus == 'A' || bus == 'B' || bus == 'D' || bus == 'E') ? "c" : "c0123");
    }
    case 558: { // 30003
        const char bus = busLetter(); 
        return ((bus == 'A' || bus == 'B' || bus == 'D' || bus == 'E') ? "c" : "c0123");
    }
    case 559: { // 30004
        const char bus = busLetter(); 
        return ((bus == 'A' || bus == 'B' || bus == 'D' || bus == 'E') ? "c" : "c0123");
    }
    case 560: { // 30005
        const char bus = busLetter(); 
        return ((bus == 'A' || bus == 'B' || bus == 'D' || bus == 'E') ? "c" : "c0123");
    }
    case 561: { // 30006
        const char bus = busLetter(); 
        return ((bus == 'A' || bus == 'B' || bus == 'D' || bus == 'E') ? "c" : "c0123");
    }
    case 562: { // 30007
        const char bus = busLetter(); 
        return ((bus == 'A' || bus == 'B' || bus == 'D' || bus == 'E') ? "c" : "c0123");
    }
    case 563: { // 30008
        const char bus = busLetter(); 
        return ((bus == 'A' || bus == 'B' || bus == 'D' || bus == 'E') ? "c" : "c0123");
    }
    case 564: { // 30009
        const char bus = busLetter(); 
        return ((bus == 'A' || bus == 'B' || bus == 'D' || bus == 'E') ? "c" : "c0123");
    }
    case 565: { // 30010
        const char bus = busLetter(); 
        return ((bus == 'A' || bus == 'B' || bus == 'D' || bus == 'E') ? "c" : "c0123");
    }
    case 566: { // 30011
        const char bus = busLetter(); 
        return ((bus == 'A' || bus == 'B' || bus == 'D' || bus == 'E') ? "c" : "c0123");
    }
    case 567: { // 30012
        const char bus = busLetter(); 
        return ((bus == 'A' || bus == 'B' || bus == 'D' || bus == 'E') ? "c" : "c0123");
    }
    case 568: { // 30013
        const char bus = busLetter(); 
        return ((bus == 'A' || bus == 'B' || bus == 'D' || bus == 'E') ? "c" : "c0123");
    }
    case 569: { // 30014
        const char bus = busLetter(); 
        return ((bus == 'A' || bus == 'B' || bus == 'D' || bus == 'E') ? "c" : "c0123");
    }
    case 570: { // 30015
        const char bus = busLetter(); 
        return ((bus == 'A' || bus == 'B' || bus == 'D' || bus == 'E') ? "c" : "c0123");
    }
    case 571: { // 30016
        const char bus = busLetter(); 
        return ((bus == 'A' || bus == 'B' || bus == 'D' || bus == 'E') ? "c" : "c0123");
    }
    case 572: { // 30017
        const char bus = busLetter(); 
        return ((bus == 'A' || bus == 'B' || bus == 'D' || bus == 'E') ? "c" : "c0123");
    }
    case 573: { // 30018
        const char bus = busLetter(); 
        return ((bus == 'A' || bus == 'B' || bus == 'D' || bus == 'E') ? "c" : "c0123");
    }
    case 574: { // 30019
        const char bus = busLetter(); 
        return ((bus == 'A' || bus == 'B' || bus == 'D' || bus == 'E') ? "c" : "c0123");
    }
    case 575: { // 30020
        const char bus = busLetter(); 
        return ((bus == 'A' || bus == 'B' || bus == 'D' || bus == 'E') ? "c" : "c0123");
    }
    case 576: { // 30021
        const char bus = busLetter(); 
        return ((bus == 'A' || bus == 'B' || bus == 'D' || bus == 'E') ? "c" : "c0123");
    }
    case 577: { // 30022
        const char bus = busLetter(); 
        return ((bus == 'A' || bus == 'B' || bus == 'D' || bus == 'E') ? "c" : "c0123");
    }
    case 578: { // 30023
        const char bus = busLetter(); 
        return ((bus == 'A' || bus == 'B' || bus == 'D' || bus == 'E') ? "c" : "c0123");
    }
    case 579: { // 30024
        const char bus = busLetter(); 
        return ((bus == 'A' || bus == 'B' || bus == 'D' || bus == 'E') ? "c" : "c0123");
    }
    // The same pattern for fieldbus B: 31001 to 31003 have digits there, and with every other
    // letter "h" remains.
    case 580: { // 31001
        const char bus = busLetter(); 
        return ((bus == 'A' || bus == 'C' || bus == 'D' || bus == 'E') ? "h" : "h0123");
    }
    case 581: { // 31002
        const char bus = busLetter(); 
        return ((bus == 'A' || bus == 'C' || bus == 'D' || bus == 'E') ? "h" : "h0123");
    }
    case 582: { // 31003
        const char bus = busLetter(); 
        return ((bus == 'A' || bus == 'C' || bus == 'D' || bus == 'E') ? "h" : "h0123");
    }
    // Digits on fieldbus D only. Since busLetter gives one letter per call, at most one of the
    // groups c, h, k and q has digits at a time.
    case 583: { // 32001
        const char bus = busLetter(); 
        return ((bus == 'A' || bus == 'B' || bus == 'C' || bus == 'E') ? "k" : "k0123");
    }
    case 584: { // 32002
        const char bus = busLetter(); 
        return ((bus == 'A' || bus == 'B' || bus == 'C' || bus == 'E') ? "k" : "k0123");
    }
    case 585: { // 32003
        const char bus = busLetter(); 
        return ((bus == 'A' || bus == 'B' || bus == 'C' || bus == 'E') ? "k" : "k0123");
    }
    case 586: { // 32004
        const char bus = busLetter(); 
        return ((bus == 'A' || bus == 'B' || bus == 'C' || bus == 'E') ? "k" : "k0123");
    }
    case 587: { // 32005
        const char bus = busLetter(); 
        return ((bus == 'A' || bus == 'B' || bus == 'C' || bus == 'E') ? "k" : "k0123");
    }
    case 588: { // 32006
        const char bus = busLetter(); 
        return ((bus == 'A' || bus == 'B' || bus == 'C' || bus == 'E') ? "k" : "k0123");
    }
    // Fieldbus E opens this group. Parameter 33001 is also the current entry of its kind in the
    // selection state and does not depend on the HART version flag.
    case 589: { // 33001
        const char bus = busLetter(); 
        return ((bus == 'A' || bus == 'B' || bus == 'C' || bus == 'D') ? "q" : "q0123");
    }
    // On fieldbus E the flag takes the digits away from 33002 and 33003, and it gives them to
    // 33007 and 33011 to 33013. The two sets therefore exclude each other: one has digits while
    // the other has the bare "q".
    case 590: { // 33002
        const char bus = busLetter(); 
        return ((bus == 'A' || bus == 'B' || bus == 'C' || bus == 'D') ? "q" : (cGetHART7Flag() ? "q" : "q0123"));
    }
    case 591: { // 33003
        const char bus = busLetter(); 
        return ((bus == 'A' || bus == 'B' || bus == 'C' || bus == 'D') ? "q" : (cGetHART7Flag() ? "q" : "q0123"));
    }
    case 592: { // 33004
        const char bus = busLetter(); 
        return ((bus == 'A' || bus == 'B' || bus == 'C' || bus == 'D') ? "q" : "q0123");
    }
    case 593: { // 33005
        const char bus = busLetter(); 
        return ((bus == 'A' || bus == 'B' || bus == 'C' || bus == 'D') ? "q" : "q0123");
    }
    case 594: { // 33006
        const char bus = busLetter(); 
        return ((bus == 'A' || bus == 'B' || bus == 'C' || bus == 'D') ? "q" : "q0123");
    }
    // The opposite of 33002: digits on fieldbus E only with the flag set. With any other bus
    // letter the flag is not asked.
    case 595: { // 33007
        const char bus = busLetter(); 
        return ((bus == 'A' || bus == 'B' || bus == 'C' || bus == 'D') ? "q" : (cGetHART7Flag() ? "q0123" : "q"));
    }
    case 596: { // 33008
        const char bus = busLetter(); 
        return ((bus == 'A' || bus == 'B' || bus == 'C' || bus == 'D') ? "q" : "q0123");
    }
    case 597: { // 33009
        const char bus = busLetter(); 
        return ((bus == 'A' || bus == 'B' || bus == 'C' || bus == 'D') ? "q" : "q0123");
    }
    case 598: { // 33010
        const char bus = busLetter(); 
        return ((bus == 'A' || bus == 'B' || bus == 'C' || bus == 'D') ? "q" : "q0123");
    }
    // Parameters 33011 to 33013 follow 33007, while 33008 to 33010 between them need just the
    // fieldbus.
    case 599: { // 33011
        const char bus = busLetter(); 
        return ((bus == 'A' || bus == 'B' || bus == 'C' || bus == 'D') ? "q" : (cGetHART7Flag() ? "q0123" : "q"));
    }
    case 600: { // 33012
        const char bus = busLetter(); 
        return ((bus == 'A' || bus == 'B' || bus == 'C' || bus == 'D') ? "q" : (cGetHART7Flag() ? "q0123" : "q"));
    }
    case 601: { // 33013
        const char bus = busLetter(); 
        return ((bus == 'A' || bus == 'B' || bus == 'C' || bus == 'D') ? "q" : (cGetHART7Flag() ? "q0123" : "q"));
    }
    case 602: return "01213"; // 100001
    // The language index that iSetSprache stores; its letter l is shared with 100105 and 100106,
    // which decide whether message boxes are muted.
    case 603: return "l0123"; // 100003
    case 604: return "?"; // 100004
    case 605: return "?"; // 100005
    case 606: return "?"; // 100006
    case 607: return "?"; // 100007
    case 608: return "?"; // 100101
    case 609: return "?"; // 100102
    case 610: return "?"; // 100103
    case 611: return "?"; // 100104
    case 612: return "l0123"; // 100105
    case 613: return "l0123"; // 100106
    // One flag opens 101201 to 101210. They match 1201 to 1210, whose tags have the digits 2 and 3
    // without that flag, apart from 1204.
    case 614: return (cGetIstwertNeuFlag() ? "p23" : "p"); // 101201
    case 615: return (cGetIstwertNeuFlag() ? "p23" : "p"); // 101202
    case 616: return (cGetIstwertNeuFlag() ? "p23" : "p"); // 101203
    case 617: return (cGetIstwertNeuFlag() ? "p23" : "p"); // 101204
    case 618: return (cGetIstwertNeuFlag() ? "p23" : "p"); // 101205
    case 619: return (cGetIstwertNeuFlag() ? "p23" : "p"); // 101206
    case 620: return (cGetIstwertNeuFlag() ? "p23" : "p"); // 101207
    case 621: return (cGetIstwertNeuFlag() ? "p23" : "p"); // 101208
    case 622: return (cGetIstwertNeuFlag() ? "p23" : "p"); // 101209
    case 623: return (cGetIstwertNeuFlag() ? "p23" : "p"); // 101210
    // Flag and fieldbus are both needed: either one missing leaves "p", and with both the digits
    // are 2 and 3 as in the rest of the block.
    case 624: { // 101211
        const char bus = busLetter(); 
        return (cGetIstwertNeuFlag() ? ((bus == 'A') ? "p" : "p23") : "p");
    }
    case 625: { // 101212
        const char bus = busLetter(); 
        return (cGetIstwertNeuFlag() ? ((bus == 'A') ? "p" : "p23") : "p");
    }
    // Three flags are combined as first and (second or third). With the first clear the others are
    // not asked; with it set, one of the two is enough, as for 1214 and 1215.
    case 626: return (cGetLPHFlag() ? (cGetSSIFlag() ? "p23" : (cGetStartStopFlag() ? "p23" : "p")) : "p"); // 101213
    case 627: return (cGetLPHFlag() ? (cGetSSIFlag() ? "p23" : (cGetStartStopFlag() ? "p23" : "p")) : "p"); // 101214
    // Parameters 101215 to 101217 drop the alternative of the two before them: the start/stop flag
    // alone no longer helps.
    case 628: return (cGetLPHFlag() ? (cGetSSIFlag() ? "p23" : "p") : "p"); // 101215
    case 629: return (cGetLPHFlag() ? (cGetSSIFlag() ? "p23" : "p") : "p"); // 101216
    case 630: return (cGetLPHFlag() ? (cGetSSIFlag() ? "p23" : "p") : "p"); // 101217
    // The counterpart of 1220, with the further condition of the first flag; here the SSI flag has
    // no effect.
    case 631: return (cGetLPHFlag() ? (cGetStartStopFlag() ? "p23" : "p") : "p"); // 101218
    // The second condition is now the flag of the block 101201 to 101212, so these two need
    // everything that block needs and one flag more.
    case 632: return (cGetLPHFlag() ? (cGetIstwertNeuFlag() ? "p23" : "p") : "p"); // 101219
    case 633: return (cGetLPHFlag() ? (cGetIstwertNeuFlag() ? "p23" : "p") : "p"); // 101220
    // A single flag governs 101901 to 101920 and is also the first condition of 101921.
    case 634: return (cGetZT4ACTyp() ? "p23" : "p"); // 101901
    case 635: return (cGetZT4ACTyp() ? "p23" : "p"); // 101902
    case 636: return (cGetZT4ACTyp() ? "p23" : "p"); // 101903
    case 637: return (cGetZT4ACTyp() ? "p23" : "p"); // 101904
    case 638: return (cGetZT4ACTyp() ? "p23" : "p"); // 101905
    case 639: return (cGetZT4ACTyp() ? "p23" : "p"); // 101906
    case 640: return (cGetZT4ACTyp() ? "p23" : "p"); // 101907
    case 641: return (cGetZT4ACTyp() ? "p23" : "p"); // 101908
    case 642: return (cGetZT4ACTyp() ? "p23" : "p"); // 101909
    case 643: return (cGetZT4ACTyp() ? "p23" : "p"); // 101910
    case 644: return (cGetZT4ACTyp() ? "p23" : "p"); // 101911
    case 645: return (cGetZT4ACTyp() ? "p23" : "p"); // 101912
    case 646: return (cGetZT4ACTyp() ? "p23" : "p"); // 101913
    case 647: return (cGetZT4ACTyp() ? "p23" : "p"); // 101914
    case 648: return (cGetZT4ACTyp() ? "p23" : "p"); // 101915
    case 649: return (cGetZT4ACTyp() ? "p23" : "p"); // 101916
    case 650: return (cGetZT4ACTyp() ? "p23" : "p"); // 101917
    case 651: return (cGetZT4ACTyp() ? "p23" : "p"); // 101918
    case 652: return (cGetZT4ACTyp() ? "p23" : "p"); // 101919
    case 653: return (cGetZT4ACTyp() ? "p23" : "p"); // 101920
    // The last parameter of the run needs a second flag, so it can stay at "p" while the twenty
    // before it have "p23".
    case 654: return (cGetZT4ACTyp() ? (cGetMagnetStromRampeZT4ACFlag() ? "p23" : "p") : "p"); // 101921
    // Both flags are needed for 111201 to 111210. With the second alone, 101201 to 101210 have
    // their digits and this block does not.
    case 655: return (cGetLPHFlag() ? (cGetIstwertNeuFlag() ? "p23" : "p") : "p"); // 111201
    case 656: return (cGetLPHFlag() ? (cGetIstwertNeuFlag() ? "p23" : "p") : "p"); // 111202
    case 657: return (cGetLPHFlag() ? (cGetIstwertNeuFlag() ? "p23" : "p") : "p"); // 111203
    case 658: return (cGetLPHFlag() ? (cGetIstwertNeuFlag() ? "p23" : "p") : "p"); // 111204
    case 659: return (cGetLPHFlag() ? (cGetIstwertNeuFlag() ? "p23" : "p") : "p"); // 111205
    case 660: return (cGetLPHFlag() ? (cGetIstwertNeuFlag() ? "p23" : "p") : "p"); // 111206
    case 661: return (cGetLPHFlag() ? (cGetIstwertNeuFlag() ? "p23" : "p") : "p"); // 111207
    case 662: return (cGetLPHFlag() ? (cGetIstwertNeuFlag() ? "p23" : "p") : "p"); // 111208
    case 663: return (cGetLPHFlag() ? (cGetIstwertNeuFlag() ? "p23" : "p") : "p"); // 111209
    case 664: return (cGetLPHFlag() ? (cGetIstwertNeuFlag() ? "p23" : "p") : "p"); // 111210
    // Three conditions, tested from left to right: two flags and a fieldbus. Whichever fails
    // first, the result is the same "p", so the tag does not show which one was missing.
    case 665: { // 111211
        const char bus = busLetter(); 
        return (cGetLPHFlag() ? (cGetIstwertNeuFlag() ? ((bus == 'A') ? "p" : "p23") : "p") : "p");
    }
    case 666: { // 111212
        const char bus = busLetter(); 
        return (cGetLPHFlag() ? (cGetIstwertNeuFlag() ? ((bus == 'A') ? "p" : "p23") : "p") : "p");
    }
    // Parameters 200101 to 200109 and 200112 have the bare p in every state, and 200110 and 200111
    // not even that.
    case 667: return "p"; // 200101
    case 668: return "p"; // 200102
    case 669: return "p"; // 200103
    case 670: return "p"; // 200104
    case 671: return "p"; // 200105
    case 672: return "p"; // 200106
    case 673: return "p"; // 200107
    case 674: return "p"; // 200108
    case 675: return "p"; // 200109
    case 676: return "?"; // 200110
    case 677: return "?"; // 200111
    case 678: return "p"; // 200112
    // One flag opens 210025 to 210034 and then 210100 to 210107. The first ten carry p and the
    // other eight v and n, all with the digits 2 and 3.
    case 679: return (cGetLPHFlag() ? "p23" : "p"); // 210025
    case 680: return (cGetLPHFlag() ? "p23" : "p"); // 210026
    case 681: return (cGetLPHFlag() ? "p23" : "p"); // 210027
    case 682: return (cGetLPHFlag() ? "p23" : "p"); // 210028
    case 683: return (cGetLPHFlag() ? "p23" : "p"); // 210029
    case 684: return (cGetLPHFlag() ? "p23" : "p"); // 210030
    case 685: return (cGetLPHFlag() ? "p23" : "p"); // 210031
    case 686: return (cGetLPHFlag() ? "p23" : "p"); // 210032
    case 687: return (cGetLPHFlag() ? "p23" : "p"); // 210033
    case 688: return (cGetLPHFlag() ? "p23" : "p"); // 210034
    case 689: return (cGetLPHFlag() ? "vn23" : "vn"); // 210100
    case 690: return (cGetLPHFlag() ? "vn23" : "vn"); // 210101
    case 691: return (cGetLPHFlag() ? "vn23" : "vn"); // 210102
    case 692: return (cGetLPHFlag() ? "vn23" : "vn"); // 210103
    case 693: return (cGetLPHFlag() ? "vn23" : "vn"); // 210104
    case 694: return (cGetLPHFlag() ? "vn23" : "vn"); // 210105
    case 695: return (cGetLPHFlag() ? "vn23" : "vn"); // 210106
    case 696: return (cGetLPHFlag() ? "vn23" : "vn"); // 210107
    case 697: return "?"; // 900000
    // The letter j appears at 900001 and 900002 only, with fixed digits and no condition.
    case 698: return "j23"; // 900001
    case 699: return "j23"; // 900002
    case 700: return "t0123"; // 900003
    // Reached by negative ids and by those above 700; every id from 0 to 700 has a case of its
    // own.
    default: return "?";
    }
}

// Gives the window keys of a parameter by the same ids as tagOf. Apart from parameter 201 the
// answers are constants, so a key does not say whether the parameter has digits in its tag at the
// moment; that takes a second call to tagOf. Keys are case-sensitive single characters in most
// entries, and several in one string name more than one key.
std::string_view panelOf(int id)
{
    switch (id) {
    case 0: return "?"; // 101
    case 1: return "?"; // 102
    case 2: return "?"; // 103
    // The inputs 110 to 117 and the outputs 120 to 129 share this key, and 10110 to 10117 use it
    // again further down.
    case 3: return "P"; // 110
    case 4: return "P"; // 111
    case 5: return "P"; // 112
    case 6: return "P"; // 113
    case 7: return "P"; // 114
    case 8: return "P"; // 115
    case 9: return "P"; // 116
    case 10: return "P"; // 117
    case 11: return "P"; // 120
    case 12: return "P"; // 121
    case 13: return "P"; // 122
    case 14: return "P"; // 123
    case 15: return "P"; // 124
    case 16: return "P"; // 125
    case 17: return "P"; // 126
    case 18: return "P"; // 127
    case 19: return "P"; // 128
    case 20: return "P"; // 129
    // The key Q is used by two parameters that lie far apart, this one and 10586.
    case 21: return "Q"; // 130
    case 22: return "M"; // 140
    case 23: return "M"; // 141
    case 24: return "M"; // 142
    // Parameters 182 to 190 have a tag letter but the "?" here, so a search by window key does not
    // find them even when their tag has its digits.
    case 25: return "?"; // 182
    case 26: return "?"; // 183
    case 27: return "?"; // 185
    case 28: return "?"; // 186
    case 29: return "?"; // 187
    case 30: return "?"; // 188
    case 31: return "?"; // 189
    case 32: return "?"; // 190
    // The one key that reads the device state: "1E" without the controller function and "1J" with
    // it. A key held from an earlier call can thus be out of date after a change of device, unlike
    // the others.
    case 33: return ((cGetReglerfunktFlag() == 0) ? "1E" : "1J"); // 201
    // The rest of this group has fixed keys that start with the character 1 as well; the second
    // character sorts them into A, B and I.
    case 34: return "1A"; // 202
    case 35: return "1B"; // 203
    case 36: return "1I"; // 204
    // Digits in these strings are characters like the letters, not numbers; compare them as text.
    case 37: return "7"; // 205
    case 38: return "7"; // 206
    case 39: return "1B"; // 207
    case 40: return "1I"; // 208
    case 41: return "1I"; // 209
    // The neighbours 301 and 302 have different keys: 302 goes with the 1301 group under J, and L
    // is used by 301 alone.
    case 42: return "L"; // 301
    case 43: return "J"; // 302
    case 44: return "A"; // 401
    case 45: return "A"; // 402
    case 46: return "A"; // 403
    case 47: return "A"; // 404
    case 48: return "B"; // 501
    case 49: return "B"; // 502
    case 50: return "B"; // 503
    case 51: return "B"; // 504
    // Parameters 505 to 509 and 514 and 515 carry n beside B, so a search for either character
    // finds them. The rest of the B group, and 10501 to 10512 too, has no n.
    case 52: return "Bn"; // 505
    case 53: return "Bn"; // 506
    case 54: return "Bn"; // 507
    case 55: return "Bn"; // 508
    case 56: return "Bn"; // 509
    case 57: return "B"; // 510
    case 58: return "B"; // 511
    case 59: return "B"; // 512
    case 60: return "B"; // 513
    case 61: return "Bn"; // 514
    case 62: return "Bn"; // 515
    case 63: return "B"; // 516
    case 64: return "B"; // 517
    case 65: return "C"; // 601
    case 66: return "C"; // 602
    case 67: return "C"; // 603
    case 68: return "C"; // 604
    case 69: return "C"; // 605
    case 70: return "C"; // 606
    case 71: return "C"; // 607
    case 72: return "C"; // 608
    case 73: return "C"; // 609
    case 74: return "C"; // 610
    case 75: return "C"; // 611
    case 76: return "C"; // 621
    case 77: return "C"; // 622
    case 78: return "C"; // 623
    case 79: return "C"; // 624
    case 80: return "C"; // 625
    case 81: return "C"; // 626
    case 82: return "C"; // 627
    case 83: return "C"; // 628
    case 84: return "C"; // 629
    case 85: return "C"; // 630
    case 86: return "C"; // 631
    case 87: return "C"; // 632
    case 88: return "C"; // 633
    case 89: return "C"; // 640
    case 90: return "C"; // 641
    case 91: return "D"; // 701
    case 92: return "D"; // 702
    case 93: return "D"; // 703
    case 94: return "D"; // 704
    case 95: return "D"; // 705
    case 96: return "D"; // 706
    case 97: return "D"; // 707
    case 98: return "D"; // 708
    case 99: return "D"; // 709
    case 100: return "D"; // 710
    case 101: return "D"; // 711
    case 102: return "D"; // 712
    case 103: return "E"; // 801
    // Parameter 802 is the single entry with an m; the other parameters from 801 to 804 have just
    // the E.
    case 104: return "Em"; // 802
    case 105: return "E"; // 803
    case 106: return "E"; // 804
    // Lower-case o separates 805 to 807 from the E of the parameters before them. Folding the case
    // of keys would merge groups that are distinct, such as G and g or F and f.
    case 107: return "o"; // 805
    case 108: return "o"; // 806
    case 109: return "o"; // 807
    case 110: return "F"; // 901
    case 111: return "F"; // 902
    case 112: return "F"; // 903
    case 113: return "F"; // 904
    case 114: return "F"; // 905
    // The additional b is carried by 906, 907, 917 and 918; the parameters between them have F
    // alone.
    case 115: return "Fb"; // 906
    case 116: return "Fb"; // 907
    case 117: return "F"; // 908
    case 118: return "F"; // 909
    case 119: return "F"; // 910
    case 120: return "F"; // 911
    case 121: return "F"; // 912
    case 122: return "F"; // 913
    case 123: return "F"; // 914
    case 124: return "F"; // 915
    case 125: return "F"; // 916
    case 126: return "Fb"; // 917
    case 127: return "Fb"; // 918
    // Parameter 919 keeps F, although tagOf ties it to the same flag as 920 to 937, which go under
    // N.
    case 128: return "F"; // 919
    case 129: return "N"; // 920
    case 130: return "N"; // 921
    case 131: return "N"; // 922
    case 132: return "N"; // 923
    case 133: return "N"; // 924
    case 134: return "N"; // 925
    case 135: return "N"; // 926
    case 136: return "N"; // 927
    case 137: return "N"; // 928
    case 138: return "N"; // 929
    case 139: return "N"; // 930
    case 140: return "N"; // 931
    case 141: return "N"; // 932
    case 142: return "N"; // 933
    case 143: return "N"; // 934
    case 144: return "N"; // 935
    case 145: return "N"; // 936
    case 146: return "N"; // 937
    // Upper-case G covers 1001 to 1003 only; the lower-case g from 2001 on is a different key.
    case 147: return "G"; // 1001
    case 148: return "G"; // 1002
    case 149: return "G"; // 1003
    // As with 182 to 190, these eight have the tag letter r but no window key.
    case 150: return "?"; // 1085
    case 151: return "?"; // 1086
    case 152: return "?"; // 1087
    case 153: return "?"; // 1088
    case 154: return "?"; // 1089
    case 155: return "?"; // 1090
    case 156: return "?"; // 1091
    case 157: return "?"; // 1092
    case 158: return "H"; // 1101
    case 159: return "H"; // 1102
    case 160: return "H"; // 1103
    case 161: return "H"; // 1104
    case 162: return "H"; // 1105
    case 163: return "H"; // 1106
    case 164: return "H"; // 1107
    case 165: return "H"; // 1108
    case 166: return "H"; // 1109
    case 167: return "H"; // 1110
    case 168: return "H"; // 1111
    case 169: return "H"; // 1112
    case 170: return "H"; // 1113
    case 171: return "H"; // 1114
    case 172: return "H"; // 1115
    case 173: return "H"; // 1116
    case 174: return "I"; // 1201
    case 175: return "I"; // 1202
    case 176: return "I"; // 1203
    case 177: return "I"; // 1204
    case 178: return "I"; // 1205
    case 179: return "I"; // 1206
    case 180: return "I"; // 1207
    case 181: return "I"; // 1208
    case 182: return "I"; // 1209
    case 183: return "I"; // 1210
    case 184: return "I"; // 1211
    case 185: return "I"; // 1212
    case 186: return "I"; // 1213
    case 187: return "I"; // 1214
    case 188: return "I"; // 1215
    case 189: return "J"; // 1216
    case 190: return "I"; // 1217
    case 191: return "I"; // 1218
    case 192: return "I"; // 1219
    case 193: return "I"; // 1220
    case 194: return "I"; // 1221
    case 195: return "J"; // 1222
    case 196: return "I"; // 1223
    // The key J is used again for 101901 to 101921 and for 900001 and 900002, so a search by J
    // collects from several number ranges.
    case 197: return "J"; // 1301
    case 198: return "J"; // 1302
    case 199: return "J"; // 1303
    case 200: return "J"; // 1304
    case 201: return "J"; // 1305
    case 202: return "J"; // 1306
    case 203: return "J"; // 1307
    case 204: return "J"; // 1308
    case 205: return "J"; // 1309
    case 206: return "J"; // 1310
    case 207: return "J"; // 1311
    case 208: return "J"; // 1312
    case 209: return "J"; // 1313
    case 210: return "J"; // 1314
    case 211: return "J"; // 1315
    case 212: return "J"; // 1316
    case 213: return "J"; // 1317
    case 214: return "J"; // 1318
    case 215: return "J"; // 1319
    case 216: return "J"; // 1320
    case 217: return "J"; // 1321
    case 218: return "J"; // 1322
    case 219: return "J"; // 1323
    case 220: return "J"; // 1324
    case 221: return "J"; // 1325
    case 222: return "K"; // 1401
    case 223: return "K"; // 1402
    case 224: return "K"; // 1403
    case 225: return "K"; // 1404
    case 226: return "K"; // 1405
    case 227: return "K"; // 1406
    case 228: return "K"; // 1407
    case 229: return "K"; // 1408
    case 230: return "K"; // 1409
    case 231: return "K"; // 1410
    case 232: return "K"; // 1411
    case 233: return "K"; // 1412
    case 234: return "K"; // 1413
    case 235: return "K"; // 1414
    case 236: return "K"; // 1415
    case 237: return "K"; // 1416
    case 238: return "K"; // 1417
    case 239: return "K"; // 1418
    case 240: return "K"; // 1419
    // Parameter 1501 belongs to W and l at once, 1502 to 1509 to W alone and 1520 to l alone; a
    // search for l therefore finds 1501 and 1520.
    case 241: return "Wl"; // 1501
    case 242: return "W"; // 1502
    case 243: return "W"; // 1503
    case 244: return "W"; // 1504
    case 245: return "W"; // 1505
    case 246: return "W"; // 1506
    case 247: return "W"; // 1507
    case 248: return "W"; // 1508
    case 249: return "W"; // 1509
    case 250: return "l"; // 1520
    case 251: return "9"; // 1601
    case 252: return "9"; // 1602
    case 253: return "9"; // 1603
    case 254: return "9"; // 1604
    case 255: return "9"; // 1605
    case 256: return "9"; // 1606
    case 257: return "9"; // 1607
    case 258: return "9"; // 1608
    case 259: return "9"; // 1609
    case 260: return "9"; // 1610
    case 261: return "9"; // 1611
    case 262: return "9"; // 1612
    case 263: return "9"; // 1613
    case 264: return "9"; // 1614
    case 265: return "9"; // 1615
    case 266: return "9"; // 1616
    case 267: return "9"; // 1617
    case 268: return "c"; // 1701
    case 269: return "c"; // 1702
    case 270: return "c"; // 1703
    case 271: return "c"; // 1704
    case 272: return "c"; // 1705
    // The last two of the manual operation parameters carry d in addition to the c they share with
    // 1701 to 1705.
    case 273: return "cd"; // 1706
    case 274: return "cd"; // 1707
    case 275: return "f"; // 1801
    case 276: return "f"; // 1802
    case 277: return "f"; // 1803
    case 278: return "f"; // 1804
    case 279: return "f"; // 1805
    case 280: return "f"; // 1806
    case 281: return "f"; // 1807
    case 282: return "f"; // 1808
    case 283: return "f"; // 1809
    case 284: return "f"; // 1810
    case 285: return "f"; // 1811
    case 286: return "f"; // 1812
    case 287: return "f"; // 1813
    case 288: return "f"; // 1814
    case 289: return "f"; // 1815
    // No key here, although the tag can have the digit 0 on one family.
    case 290: return "?"; // 1820
    case 291: return "a"; // 1901
    case 292: return "a"; // 1902
    case 293: return "a"; // 1903
    case 294: return "a"; // 1904
    // The k is carried by 2001 and 2002 only; 2003 to 2007 have g alone.
    case 295: return "gk"; // 2001
    case 296: return "gk"; // 2002
    case 297: return "g"; // 2003
    case 298: return "g"; // 2004
    case 299: return "g"; // 2005
    case 300: return "g"; // 2006
    case 301: return "g"; // 2007
    // The first two of the v parameters also carry F, the key of the 901 group; from 10003 on V
    // stands alone until 10016 brings it together with T.
    case 302: return "VF"; // 10001
    case 303: return "VF"; // 10002
    case 304: return "V"; // 10003
    case 305: return "V"; // 10004
    case 306: return "V"; // 10005
    case 307: return "T"; // 10006
    case 308: return "T"; // 10007
    case 309: return "T"; // 10008
    case 310: return "T"; // 10009
    case 311: return "T"; // 10010
    case 312: return "T"; // 10011
    case 313: return "T"; // 10012
    case 314: return "T"; // 10013
    case 315: return "T"; // 10014
    case 316: return "T"; // 10015
    // Five parameters carry both V and T: 10016, 10017, 10019, 10020 and 10107. Parameter 10018 in
    // the middle has T alone.
    case 317: return "VT"; // 10016
    case 318: return "VT"; // 10017
    case 319: return "T"; // 10018
    case 320: return "VT"; // 10019
    case 321: return "VT"; // 10020
    case 322: return "T"; // 10021
    case 323: return "T"; // 10022
    case 324: return "T"; // 10023
    case 325: return "T"; // 10024
    case 326: return "T"; // 10025
    // The s beside T here is the same character that 10801 to 10805 and 10850 to 10890 use alone,
    // so a search for s finds this parameter too.
    case 327: return "Ts"; // 10027
    case 328: return "T"; // 10028
    case 329: return "T"; // 10029
    case 330: return "T"; // 10031
    case 331: return "T"; // 10032
    case 332: return "T"; // 10033
    case 333: return "T"; // 10034
    case 334: return "T"; // 10035
    case 335: return "T"; // 10036
    case 336: return "T"; // 10037
    case 337: return "T"; // 10038
    case 338: return "T"; // 10039
    case 339: return "T"; // 10040
    case 340: return "R"; // 10081
    case 341: return "R"; // 10082
    case 342: return "R"; // 10083
    case 343: return "R"; // 10084
    case 344: return "R"; // 10085
    case 345: return "R"; // 10086
    // The module name carries r in addition to R; 900003 at the end of the table has r alone.
    case 346: return "Rr"; // 10087
    case 347: return "?"; // 10093
    case 348: return "?"; // 10094
    case 349: return "?"; // 10101
    case 350: return "?"; // 10102
    case 351: return "?"; // 10103
    case 352: return "T"; // 10104
    case 353: return "T"; // 10105
    case 354: return "T"; // 10106
    case 355: return "VT"; // 10107
    case 356: return "?"; // 10108
    case 357: return "T"; // 10109
    case 358: return "P"; // 10110
    case 359: return "P"; // 10111
    case 360: return "P"; // 10112
    case 361: return "P"; // 10113
    case 362: return "P"; // 10114
    case 363: return "P"; // 10115
    case 364: return "P"; // 10116
    case 365: return "P"; // 10117
    case 366: return "j"; // 10200
    case 367: return "j"; // 10201
    case 368: return "j"; // 10202
    case 369: return "j"; // 10203
    case 370: return "j"; // 10204
    case 371: return "j"; // 10205
    case 372: return "j"; // 10206
    case 373: return "j"; // 10207
    // A lower-case p as a window key has nothing to do with the p of the tags; the two functions
    // use separate sets of characters.
    case 374: return "p"; // 10300
    case 375: return "p"; // 10301
    case 376: return "p"; // 10302
    case 377: return "p"; // 10303
    case 378: return "p"; // 10304
    case 379: return "p"; // 10305
    case 380: return "p"; // 10306
    case 381: return "p"; // 10307
    case 382: return "?"; // 10350
    case 383: return "?"; // 10351
    case 384: return "?"; // 10352
    case 385: return "?"; // 10353
    case 386: return "?"; // 10354
    case 387: return "?"; // 10355
    case 388: return "?"; // 10356
    case 389: return "B"; // 10501
    case 390: return "B"; // 10502
    case 391: return "B"; // 10503
    case 392: return "B"; // 10504
    case 393: return "B"; // 10505
    case 394: return "B"; // 10506
    case 395: return "B"; // 10507
    case 396: return "B"; // 10508
    case 397: return "B"; // 10509
    case 398: return "B"; // 10510
    case 399: return "B"; // 10511
    case 400: return "B"; // 10512
    // Parameter 10541 is found under X with 10542 to 10548 and under Z with 10561 to 10563,
    // matching its two tag letters i and m.
    case 401: return "XZ"; // 10541
    case 402: return "X"; // 10542
    case 403: return "X"; // 10543
    case 404: return "X"; // 10544
    case 405: return "X"; // 10545
    case 406: return "X"; // 10546
    case 407: return "X"; // 10547
    case 408: return "X"; // 10548
    // Parameter 10549 has the tag letter i like those before it but no window key, so it is missed
    // by a search for X.
    case 409: return "?"; // 10549
    case 410: return "Z"; // 10561
    case 411: return "Z"; // 10562
    case 412: return "Z"; // 10563
    // The key stays for 10583 and 10584 also without a fieldbus, when their tag is empty; a caller
    // that goes by the key alone would still find them.
    case 413: return "0"; // 10581
    case 414: return "0"; // 10582
    case 415: return "0"; // 10583
    case 416: return "0"; // 10584
    case 417: return "0"; // 10585
    case 418: return "Q"; // 10586
    case 419: return "Y"; // 10641
    case 420: return "Y"; // 10642
    case 421: return "Y"; // 10643
    case 422: return "Y"; // 10644
    case 423: return "Y"; // 10645
    case 424: return "Y"; // 10646
    case 425: return "Y"; // 10647
    case 426: return "Y"; // 10648
    // Only the first of the bare-p parameters has no key: 10801 to 10805 have s and 10810 to 10819
    // have t.
    case 427: return "?"; // 10800
    case 428: return "s"; // 10801
    case 429: return "s"; // 10802
    case 430: return "s"; // 10803
    case 431: return "s"; // 10804
    case 432: return "s"; // 10805
    case 433: return "t"; // 10810
    case 434: return "t"; // 10811
    case 435: return "t"; // 10812
    case 436: return "t"; // 10813
    case 437: return "t"; // 10814
    case 438: return "t"; // 10815
    case 439: return "t"; // 10816
    case 440: return "t"; // 10817
    case 441: return "t"; // 10818
    case 442: return "t"; // 10819
    case 443: return "s"; // 10850
    case 444: return "s"; // 10851
    case 445: return "s"; // 10852
    case 446: return "s"; // 10853
    case 447: return "s"; // 10854
    case 448: return "s"; // 10855
    case 449: return "s"; // 10856
    case 450: return "s"; // 10857
    case 451: return "s"; // 10860
    case 452: return "s"; // 10861
    case 453: return "s"; // 10862
    case 454: return "s"; // 10863
    case 455: return "s"; // 10864
    case 456: return "s"; // 10865
    case 457: return "s"; // 10866
    case 458: return "s"; // 10867
    case 459: return "s"; // 10870
    case 460: return "s"; // 10871
    case 461: return "s"; // 10872
    case 462: return "s"; // 10873
    case 463: return "s"; // 10874
    case 464: return "s"; // 10875
    case 465: return "s"; // 10876
    case 466: return "s"; // 10877
    case 467: return "s"; // 10878
    case 468: return "s"; // 10879
    case 469: return "s"; // 10880
    case 470: return "s"; // 10881
    case 471: return "s"; // 10882
    case 472: return "s"; // 10883
    case 473: return "s"; // 10884
    case 474: return "s"; // 10885
    case 475: return "s"; // 10886
    case 476: return "s"; // 10887
    case 477: return "s"; // 10888
    case 478: return "s"; // 10889
    case 479: return "s"; // 10890
    // Parameters 10901 to 10904 join the F group of 901, while 10905, which has the same flag in
    // tagOf but the letter f, has no key.
    case 480: return "F"; // 10901
    case 481: return "F"; // 10902
    case 482: return "F"; // 10903
    case 483: return "F"; // 10904
    case 484: return "?"; // 10905
    case 485: return "?"; // 10911
    case 486: return "?"; // 10912
    case 487: return "?"; // 10913
    case 488: return "?"; // 10914
    case 489: return "?"; // 10915
    // All the tags with the letter f, from 11521 to 11556, have "?" as their key, so they can be
    // told apart by number but not by window.
    case 490: return "?"; // 11521
    case 491: return "?"; // 11522
    case 492: return "?"; // 11523
    case 493: return "?"; // 11524
    case 494: return "?"; // 11525
    case 495: return "?"; // 11526
    case 496: return "?"; // 11527
    case 497: return "?"; // 11528
    case 498: return "?"; // 11529
    case 499: return "?"; // 11530
    case 500: return "?"; // 11531
    case 501: return "?"; // 11532
    case 502: return "?"; // 11533
    case 503: return "?"; // 11534
    case 504: return "?"; // 11535
    case 505: return "?"; // 11536
    case 506: return "?"; // 11537
    case 507: return "?"; // 11538
    case 508: return "?"; // 11539
    case 509: return "?"; // 11540
    case 510: return "?"; // 11541
    case 511: return "?"; // 11542
    case 512: return "?"; // 11543
    case 513: return "?"; // 11544
    case 514: return "?"; // 11545
    case 515: return "?"; // 11546
    case 516: return "?"; // 11547
    case 517: return "?"; // 11549
    case 518: return "?"; // 11550
    case 519: return "?"; // 11551
    case 520: return "?"; // 11552
    case 521: return "?"; // 11553
    case 522: return "?"; // 11554
    case 523: return "?"; // 11555
    case 524: return "?"; // 11556
    case 525: return "?"; // 20001
    case 526: return "?"; // 20002
    case 527: return "?"; // 20003
    case 528: return "?"; // 20004
    case 529: return "?"; // 20005
    case 530: return "?"; // 20006
    case 531: return "?"; // 20007
    case 532: return "?"; // 20008
    case 533: return "?"; // 20009
    case 534: return "?"; // 20010
    case 535: return "?"; // 20011
    case 536: return "?"; // 20012
    case 537: return "?"; // 20013
    case 538: return "?"; // 20014
    case 539: return "?"; // 20015
    case 540: return "?"; // 20016
    case 541: return "?"; // 20101
    case 542: return "?"; // 20102
    case 543: return "?"; // 20586
    case 544: return "?"; // 20587
    case 545: return "?"; // 20588
    case 546: return "?"; // 20589
    case 547: return "?"; // 20590
    case 548: return "?"; // 20591
    case 549: return "?"; // 20592
    case 550: return "?"; // 20593
    case 551: return "?"; // 20594
    case 552: return "?"; // 20595
    case 553: return "?"; // 20596
    case 554: return "?"; // 20597
    case 555: return "?"; // 20598
    // Each of the four fieldbus groups has one key: U for 30001, 3 for 31001, 8 for 32001 and i
    // for 33001 onwards. The keys do not change with the fieldbus; that dependence lies in tagOf.
    case 556: return "U"; // 30001
    case 557: return "U"; // 30002
    case 558: return "U"; // 30003
    case 559: return "U"; // 30004
    case 560: return "U"; // 30005
    case 561: return "U"; // 30006
    case 562: return "U"; // 30007
    case 563: return "U"; // 30008
    case 564: return "U"; // 30009
    case 565: return "U"; // 30010
    case 566: return "U"; // 30011
    case 567: return "U"; // 30012
    case 568: return "U"; // 30013
    case 569: return "U"; // 30014
    case 570: return "U"; // 30015
    case 571: return "U"; // 30016
    case 572: return "U"; // 30017
    case 573: return "U"; // 30018
    case 574: return "U"; // 30019
    case 575: return "U"; // 30020
    case 576: return "U"; // 30021
    case 577: return "U"; // 30022
    case 578: return "U"; // 30023
    case 579: return "U"; // 30024
    case 580: return "3"; // 31001
    case 581: return "3"; // 31002
    case 582: return "3"; // 31003
    case 583: return "8"; // 32001
    case 584: return "8"; // 32002
    case 585: return "8"; // 32003
    case 586: return "8"; // 32004
    case 587: return "8"; // 32005
    case 588: return "8"; // 32006
    case 589: return "i"; // 33001
    case 590: return "i"; // 33002
    case 591: return "i"; // 33003
    case 592: return "i"; // 33004
    case 593: return "i"; // 33005
    case 594: return "i"; // 33006
    case 595: return "i"; // 33007
    case 596: return "i"; // 33008
    case 597: return "i"; // 33009
    case 598: return "i"; // 33010
    case 599: return "i"; // 33011
    case 600: return "i"; // 33012
    case 601: return "i"; // 33013
    case 602: return "?"; // 100001
    // The language index is the only parameter with S; the two message settings 100105 and 100106
    // share q, although all three have the tag letter l.
    case 603: return "S"; // 100003
    case 604: return "?"; // 100004
    case 605: return "?"; // 100005
    case 606: return "?"; // 100006
    case 607: return "?"; // 100007
    case 608: return "?"; // 100101
    case 609: return "?"; // 100102
    case 610: return "?"; // 100103
    case 611: return "?"; // 100104
    case 612: return "q"; // 100105
    case 613: return "q"; // 100106
    case 614: return "I"; // 101201
    case 615: return "I"; // 101202
    case 616: return "I"; // 101203
    case 617: return "I"; // 101204
    case 618: return "I"; // 101205
    case 619: return "I"; // 101206
    case 620: return "I"; // 101207
    case 621: return "I"; // 101208
    case 622: return "I"; // 101209
    case 623: return "I"; // 101210
    case 624: return "I"; // 101211
    case 625: return "I"; // 101212
    case 626: return "I"; // 101213
    case 627: return "I"; // 101214
    case 628: return "I"; // 101215
    case 629: return "I"; // 101216
    case 630: return "I"; // 101217
    case 631: return "I"; // 101218
    case 632: return "I"; // 101219
    case 633: return "I"; // 101220
    case 634: return "J"; // 101901
    case 635: return "J"; // 101902
    case 636: return "J"; // 101903
    case 637: return "J"; // 101904
    case 638: return "J"; // 101905
    case 639: return "J"; // 101906
    case 640: return "J"; // 101907
    case 641: return "J"; // 101908
    case 642: return "J"; // 101909
    case 643: return "J"; // 101910
    case 644: return "J"; // 101911
    case 645: return "J"; // 101912
    case 646: return "J"; // 101913
    case 647: return "J"; // 101914
    case 648: return "J"; // 101915
    case 649: return "J"; // 101916
    case 650: return "J"; // 101917
    case 651: return "J"; // 101918
    case 652: return "J"; // 101919
    case 653: return "J"; // 101920
    case 654: return "J"; // 101921
    case 655: return "I"; // 111201
    case 656: return "I"; // 111202
    case 657: return "I"; // 111203
    case 658: return "I"; // 111204
    case 659: return "I"; // 111205
    case 660: return "I"; // 111206
    case 661: return "I"; // 111207
    case 662: return "I"; // 111208
    case 663: return "I"; // 111209
    case 664: return "I"; // 111210
    case 665: return "I"; // 111211
    case 666: return "I"; // 111212
    case 667: return "2"; // 200101
    case 668: return "2"; // 200102
    case 669: return "2"; // 200103
    case 670: return "2"; // 200104
    case 671: return "2"; // 200105
    case 672: return "2"; // 200106
    case 673: return "2"; // 200107
    case 674: return "2"; // 200108
    case 675: return "2"; // 200109
    // The two numbers without a tag letter also have no key; 200112 after them goes back to the 2
    // of the group.
    case 676: return "?"; // 200110
    case 677: return "?"; // 200111
    case 678: return "2"; // 200112
    case 679: return "6"; // 210025
    case 680: return "6"; // 210026
    case 681: return "6"; // 210027
    case 682: return "6"; // 210028
    case 683: return "6"; // 210029
    case 684: return "6"; // 210030
    case 685: return "6"; // 210031
    case 686: return "6"; // 210032
    case 687: return "6"; // 210033
    case 688: return "6"; // 210034
    // The u beside T is carried by these eight parameters alone, so it singles them out from the
    // large T group.
    case 689: return "Tu"; // 210100
    case 690: return "Tu"; // 210101
    case 691: return "Tu"; // 210102
    case 692: return "Tu"; // 210103
    case 693: return "Tu"; // 210104
    case 694: return "Tu"; // 210105
    case 695: return "Tu"; // 210106
    case 696: return "Tu"; // 210107
    case 697: return "?"; // 900000
    case 698: return "J"; // 900001
    case 699: return "J"; // 900002
    case 700: return "r"; // 900003
    // Covers the same ids as the default of tagOf; both switches have to be extended together, or
    // a new id would have a tag but no window key.
    default: return "?";
    }
}

} // namespace partags_detail
