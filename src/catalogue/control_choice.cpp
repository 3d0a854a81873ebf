/*
 * Answers, per parameter number, how a control is built: list length, kind, arrows, colour, mode,
 * justification, text length and tab sheet. The answers are branches on the number combined with
 * device flags and values of the current channel, read at the moment of the call, so they can
 * change with the device state. The list length also feeds the kind: a length other than -1 leads
 * to style 301 unless an earlier rule claims the parameter. The only state held here is the
 * registered source of telegram types, which supplies the length of 31002.
 */
#include "catalogue/control_choice.h"

#include <array>
#include <utility>

#include "catalogue/selection_lists.h"
#include "catalogue/state_access.h"

namespace {

using namespace parlists;

bool lph0() { return cGetLPHFlag() && channel() == 0; }

TelegramTypesLookup g_telegramTypes;

}  // namespace

void vSetProfibusTelegramTypes(TelegramTypesLookup lookup) { g_telegramTypes = std::move(lookup); }

// The emptiness test matters because calling an empty std::function throws; a registered source is
// asked again on every call.
std::vector<int> aiGetProfibusTelegramTypes() { return g_telegramTypes ? g_telegramTypes() : std::vector<int>{}; }

// Fixed lengths come first, then lengths that follow inputs, outputs and signal types, then those
// that depend on flags. The first match wins. -1 is kept for numbers that are no list, so 31002
// without telegram types returns 0 and still counts as a list.
signed char cSelectParAnzAuswahl(int nr) {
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
    // The 9 is eight inputs plus the "not used" entry; internal signals add eight more, giving 17.
    if (isInputList(nr)) return intSig ? 17 : 9;
    // Twelve outputs plus "not used" make 13, and eight internal signals raise that to 21.
    if (isOutputList(nr)) return intSig ? 21 : 13;
    if (nr == 503) return (P(501, ch) == 2 && intSig) ? 17 : 9;
    if (nr == 10503) return (P(10501, ch) == 2 && intSig) ? 17 : 9;
    // One entry more than the type has signals: the last one is "not used", which entryOf gives
    // for k >= n.
    if (const int typeParam = analogInputTypeParam(nr)) return static_cast<signed char>(signalsOfType(P(typeParam, ch)) + 1);
    switch (nr) {
        case 201:
            if (!cGetReglerfunktFlag()) return 2;
            return (ch >= cGetAnzahlRegler() && !cGetOpenCloseFlag()) ? 5 : 12;
        case 516:
            if (cGetExtStellFlag()) return 6;
            return static_cast<signed char>(4 + (cGetExtGeschwFlag() ? 1 : 0));
        case 801:
            if (cGet43Wege1MagFlag() && P(804, ch) == 1 && cGetAnzahlMagnete() == 1) return 4;
            // The last active channel and any beyond it get a single entry unless one of the two
            // flags lifts this.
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
        case 31002: return static_cast<signed char>(aiGetProfibusTelegramTypes().size());
        default: return -1;
    }
}

// The order decides: 110 to 117 and 10110 to 10117 have a list length of 3, and 1003 and 1102 have
// one too, so their styles must be returned before the general list test gives 301.
int iSelectParCtrlStyle(int nr) {
    if (between(nr, 110, 117) || between(nr, 120, 129) || between(nr, 10110, 10117)) return 304;
    if (in(nr, {301, 302, 33005, 33006, 33013}) || between(nr, 10081, 10087) || between(nr, 10541, 10548) ||
        between(nr, 10561, 10563))
        return 170;
    if (nr == 1003 || nr == 1102) return 225;
    if (nr == 1318) return 226;
    if (in(nr, {10016, 10017, 10107})) return 262;
    if (cSelectParAnzAuswahl(nr) != -1) return 301;
    // Reached only with a list length of -1; these numbers still get the style of a list.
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
    // 10542 and 10543 lie inside the 10541 to 10548 block but have already returned 0 above, so
    // cGetKomFlag does not decide for them.
    if (nr == 10541 || between(nr, 10544, 10548)) return cGetKomFlag() ? 0 : 1;
    if (nr == 10584 && cGetFeldbus() == 'E') return 0;
    return 1;
}

int iSelectParTextJustify(int nr) {
    if (nr == 301 || between(nr, 10645, 10648)) return 0;
    if (in(nr, {302, 100003, 100105, 100106, 33005, 33006, 33013}) || between(nr, 10541, 10548) ||
        between(nr, 10561, 10563) || between(nr, 10641, 10644) || between(nr, 10081, 10087))
        return 32;
    // The parameter type is asked only after the numbered exceptions, so an exception holds
    // whatever the type is.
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

// Works in stages that overwrite one sheet number: a later stage that knows the parameter beats an
// earlier one, and a number no stage knows stays on sheet 0. Only the returns in the command-value
// stage end the search at once, so moving a stage can change results. Example: 1405 gets sheet 2
// when both monitoring flags are set, otherwise 0.
char cSelectParPnlIndex(int nr, int /*reserved*/, std::string_view windowKey) {
    int sheet = 0;
    const bool klinie = cGetKlinieKorr() != 0;
    auto solenoidSheet = [&]() -> bool {
        // cGetKlinieKorr shifts the solenoid pages by one sheet: 901 to 919 move from 0 to 1,
        // 10901 to 10904 from 2 to 3.
        if (between(nr, 901, 919)) { sheet = klinie ? 1 : 0; return true; }
        if (between(nr, 10901, 10904)) { sheet = (klinie ? 1 : 0) + 2; return true; }
        return false;
    };
    // 1. The command-value layout and the solenoid pages.
    if (windowKey == "n") {
        solenoidSheet();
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
        if (between(nr, 1401, 1409)) sheet = 2;
        else if (between(nr, 1410, 1419)) sheet = 1;
    }
    // 4. Digital input/output pages.
    if (between(nr, 120, 129)) sheet = 2;
    else if (between(nr, 10110, 10117)) sheet = 3;
    else if (between(nr, 110, 117)) sheet = 1;
    // 5. The feedback layout; on channel 0 of an LPH module the inputs swap pages.
    if (cGetIstwertNeuFlag()) {
        // 1216 and 1222 are left out so that they keep sheet 2 from the controller stage.
        const bool fb1 = between(nr, 1201, 1215) || between(nr, 1217, 1221) || nr == 1223;
        if (!lph0()) {
            if (between(nr, 101201, 101212)) sheet = 2;
            else if (fb1) sheet = 1;
            else if (nr == 204) sheet = 1;
            else if (nr == 208) sheet = 2;
        } else {
            // Here 111201 to 111212 and 209 get sheet 3, and the two feedback blocks trade places:
            // 101201 goes to sheet 1 and 1201 to sheet 2, the reverse of the other channels.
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
