#include "catalogue/print_mode.h"
#include "catalogue/number_sets.h"

#include <initializer_list>

#include "catalogue/state_services.h"
#include "catalogue/selection.h"
#include "catalogue/state_params.h"

namespace {


unsigned char when(bool cond, unsigned char mode) { return cond ? mode : 0; }

SeqAktivAusgangFn& seqHandler()
{
    static SeqAktivAusgangFn fn = nullptr;
    return fn;
}

int at(int nr, int channel) { return iGetIntParamValue(nr, channel, 0); }

// Whether channel runs a closed-loop function, judged with that channel
// selected; the selection is put back exactly as it was.
bool controllerFunction(int channel)
{
    const int savedChannel = iGetIntParamValue(101, 0, 0);
    const int savedController = iGetIntParamValue(103, 0, 0);
    cSetKanalNr(channel);
    const bool rf = cGetRegFunktVonRegMode() != 0;
    cSetParamValue(101, 0, nullptr, savedChannel, 0.0);
    cSetParamValue(103, 0, nullptr, savedController, 0.0);
    return rf;
}

bool local(int modeParam, int channel)
{
    return cGetFeldbus() == 'A' || at(modeParam, channel) == 2;
}

constexpr int kNichtBenutzt = 255;

// An enable switched "external" (2) or "external inverted" (3) takes its input.
bool byInput(int mode) { return mode == 2 || mode == 3; }

// Whether nr is in use for channel; value receives the number it holds
// (another element for 904 and 190).
bool inUse(int nr, int channel, int element, int& value)
{
    value = at(nr, channel);
    if (inRange(nr, 1103, 1116) || inList(nr, {901, 902, 1001, 1101, 2006, 101919, 210030, 210031}))
        return true;
    switch (nr) {
    case 190:
        if (cGetProfGenFlag() == 0 || cGetProfSeqAktivFlag() == 0)
            return false;
        value = seqHandler() != nullptr ? seqHandler()(channel, element) : -1;
        return value >= 0;
    case 402: return iGetDeviceLocal(channel) != 0 && byInput(at(401, channel));
    case 404: return at(403, channel) == 2;
    case 517: return at(516, channel) == 3;
    case 602: case 603: case 604: return inList(at(601, channel), {1, 2, 4});
    case 628: case 629: case 630: return at(601, channel) == 2;
    case 702: return byInput(at(701, channel));
    case 802: return at(801, channel) == 3;
    case 807: return inRange(at(805, channel), 2, 5);
    case 904: {
        // The second driver is there only for a valve with two solenoids.
        const int s = iGetZuordnungsIndex(nr, channel, element);
        if (s < 0 || (element == 1 && at(804, channel) == 1) || !byInput(at(903, s)))
            return false;
        value = at(904, s);
        return true;
    }
    case 1223: return inList(at(1221, channel), {5, 6});
    case 1702: return byInput(at(1701, channel));
    case 1703: case 1704: case 1705: return at(1701, channel) != 0;
    case 502: return inRange(at(501, channel), 0, 1) && local(203, channel);
    case 503: return inRange(at(501, channel), 2, 4) && local(203, channel);
    case 10502: return at(516, channel) != 0 && inRange(at(10501, channel), 0, 1) && local(207, channel);
    case 10503: return at(516, channel) != 0 && inRange(at(10501, channel), 2, 4) && local(207, channel);
    default: break;
    }
    struct Feedback { int analog, digital, type, mode; };
    for (const Feedback f : {Feedback{1202, 1203, 1201, 204}, Feedback{101202, 101203, 101201, 208},
                             Feedback{111202, 111203, 111201, 209}}) {
        if (nr == f.analog)
            return controllerFunction(channel) && inRange(at(f.type, channel), 0, 1) && local(f.mode, channel);
        if (nr == f.digital)
            return controllerFunction(channel) && inRange(at(f.type, channel), 2, 4) && local(f.mode, channel);
    }
    if (nr == 1214)
        return controllerFunction(channel) && inRange(at(1201, channel), 5, 7) && local(204, channel);
    return false;
}

// The inputs that control the profiles: profile/sequence and the two others.
constexpr int kProfilSteuerungErster = 628, kProfilSteuerungLetzter = 630;

// Whether an assignment in use counts in the assignment lists. The selection
// inputs of the fixed values count in every mode the main panel shows them in
// use: with the profiles (601 = 2) they choose the profile, with teach-in the
// value taught, so a second function on one of them is a double. The profile
// control inputs never count: the maker's standard set puts them, on purpose,
// on the inputs of manual operation (forward, backward and fast speed).
// Counted, they would make that standard a double, and choosing the profiles
// in the fixed set-points window would ask about it and, not confirmed, fall
// back to the enable before.
bool listed(int nr)
{
    return !inRange(nr, kProfilSteuerungErster, kProfilSteuerungLetzter);
}

}  // namespace

void vSetSeqAktivAusgangHandler(SeqAktivAusgangFn fn) { seqHandler() = fn; }

unsigned char ucGetPrintOK(int nr)
{
    const char bus = static_cast<char>(cGetFeldbus());
    const bool first = cGetQVLV2Flag() == 0;
    if (inRange(nr, 202, 209) || nr == 10583 || nr == 10584)
        return when(bus != 'A', 1);
    if (nr == 516 || nr == 517 || inRange(nr, 10501, 10512))
        return when(cGetSollwertNeuFlag() != 0, 1);
    if (inList(nr, {804, 917, 918}))
        return when(cGet43Wege1MagFlag() != 0, 1);
    if (inRange(nr, 919, 937))
        return when(cGetKlinieKorr() != 0, 1);
    if (nr == 1003)
        return 0x22;
    if (nr == 1101)
        return when(first, 1);
    if (nr == 1102)
        return when(first, 0x12);
    if (nr == 1214 || nr == 1215)
        return when(cGetSSIFlag() != 0 || cGetStartStopFlag() != 0, 1);
    if (nr == 1216 || nr == 1222)
        return when(cGetEndReferenceFlag() != 0, 1);
    if (inRange(nr, 1217, 1219))
        return when(cGetSSIFlag() != 0, 1);
    if (nr == 1220)
        return when(cGetStartStopFlag() != 0, 1);
    if (nr == 1221 || inRange(nr, 101201, 101212))
        return when(cGetIstwertNeuFlag() != 0, 1);
    if (nr == 1223)
        return when(cGetIstwertEnhAuswahlFlag() != 0, 1);
    if (inRange(nr, 1502, 1509))
        return when(cGetTempSensorFlag() != 0, 1);
    if (nr == 1520)
        return when(cGetBetriebsStundenFlag() != 0, 1);
    if (inRange(nr, 1701, 1707))
        return when(cGetHandbetriebFlag() != 0, 1);
    if (inList(nr, {1318, 1501, 30001, 30024, 31001, 31003, 32001, 32006, 33001, 33010, 200101, 200102}) ||
        inRange(nr, 1901, 1906) || inRange(nr, 10911, 10915) || inRange(nr, 11543, 11545) ||
        inRange(nr, 101910, 101917))
        return 0;
    if (inList(nr, {30002, 30007, 30013, 30014, 30016, 30017, 30019, 30020, 30022}))
        return when(bus == 'C', 1);
    if (inRange(nr, 30003, 30006) || inRange(nr, 30008, 30011))
        return when(bus == 'C', 0x32);
    if (inList(nr, {30012, 30015, 30018, 30021}))
        return when(bus == 'C', 0x42);
    if (nr == 30023)
        return when(cGetCAN_NMTStartUpFlag() != 0, 0x22);
    if (nr == 31002)
        return when(bus == 'B', 1);
    if (nr == 32002 || nr == 32003)
        return when(bus == 'D', 0x42);
    if (nr == 32004 || nr == 32005)
        return when(bus == 'D', 1);
    if (nr == 33002 || nr == 33003)
        return when(bus == 'E' && cGetHART7Flag() == 0, 1);
    if (nr == 33004)
        return when(bus == 'E', 0x32);
    if (inRange(nr, 33005, 33009))
        return when(bus == 'E', 1);
    if (inRange(nr, 33011, 33013))
        return when(bus == 'E' && cGetHART7Flag() != 0, 1);
    return 1;
}

int iGetZuordnungsIndex(int nr, int channel, int element)
{
    if (nr != 904)
        return channel;
    const int s = at(element == 1 ? 902 : 901, channel);
    return s < 0 || s == kNichtBenutzt ? -1 : s;
}

char cGetZuordnungAktiv(int nr, int channel, int element)
{
    int value = 0;
    return inUse(nr, channel, element, value) ? 1 : 0;
}

int iGetListenValue(int nr, int channel, int element, int upper)
{
    int value = -1;
    if (!inUse(nr, channel, element, value) || !listed(nr))
        return -1;
    if (value == kNichtBenutzt)
        return -1;
    if (upper == 0)
        return (value >= 0 && value < 128) ? value : -1;
    return value >= 128 ? value : -1;
}

signed char cGetKommaKillParam(int nr)
{
    if (inRange(nr, 506, 509) || inRange(nr, 605, 611) || inRange(nr, 707, 712) || inRange(nr, 920, 937) ||
        inRange(nr, 1206, 1209) || inRange(nr, 1610, 1613) || inRange(nr, 10505, 10508) ||
        inRange(nr, 101205, 101208) || inRange(nr, 101901, 101907) || inRange(nr, 101910, 101916) ||
        inRange(nr, 111205, 111208) ||
        inList(nr, {1413, 1418, 1706, 1707, 1901, 1902, 1904, 2003, 2004, 101918}))
        return 4;
    if (inRange(nr, 1319, 1322) || inList(nr, {911, 912, 914, 1617, 101920}))
        return 2;
    if (inRange(nr, 1215, 1217) || inRange(nr, 1309, 1312) ||
        inList(nr, {1302, 1303, 1402, 1405, 1408, 101214, 101215, 210033}))
        return 6;
    if (inList(nr, {206, 210028, 210029}))
        return cGetRegFunktVonRegMode() == 1 ? 6 : -1;
    return -1;
}

char cGetParamValMultipleChannelsEnable(int nr)
{
    return (nr == 900001 || nr == 900002) ? 0 : 1;
}
