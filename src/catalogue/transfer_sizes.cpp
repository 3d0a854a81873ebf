/*
 * Answers how many values a first-generation command carries, which groups and parameters take
 * part in a group transfer, and how many bytes a parameter's values need. The answers are worked
 * out anew on each call from fixed number tables and the device state, such as card type,
 * fieldbus, feature flags and current channel, so they hold only for the state at that moment.
 * Nothing is stored here. The generation flag decides whether a group number is read as a command
 * code or as a second-generation group.
 */
#include "catalogue/transfer_sizes.h"

#include "catalogue/catalogue.h"
#include "core/device_state.h"

#include <algorithm>
#include <array>
#include <span>
#include "catalogue/state_params.h"

namespace {

// Card type 2 belongs to this set and to reglerKarte, so the two tests are not opposites.
bool basisKarte(int karte) { return karte == 0 || karte == 2; }
bool reglerKarte(int karte) { return karte == 2 || karte == 3; }

// Size of a first-generation command (write and read codes share it), -1 when
// the code is not a command of the table.
int kommandoGroesse(int code)
{
    const int karte = iGetKartentyp();
    switch (code) {
    case 128: case 129: return 9;
    case 130: return 1;
    case 139: return 4;
    case 140: return 3;
    case 176: return basisKarte(karte) ? 4 : 8;
    case 177: return 37;
    case 182: case 181: return 3;
    case 184: case 183: return 5;
    case 185: case 178: return 8;
    case 186: return basisKarte(karte) ? 0 : 1;
    case 188: case 187:
        // The item counts of the fieldbus sets: 2 Profibus, 23 CANopen
        // (+1 with the NMT start-up item), 5 J1939, 9 HART.
        switch (cGetFeldbus()) {
        case 'B': return 2;
        case 'C': return cGetCAN_NMTStartUpFlag() ? 24 : 23;
        case 'D': return 5;
        case 'E': return 9;
        default: return 0;
        }
    case 192: case 208: return reglerKarte(karte) ? 3 : 2;
    case 193: case 209: return 32;
    case 194: case 210: return 3;
    case 195: case 211: return reglerKarte(karte) ? 1 : 0;
    // In the pairs from 192 on, the read code is the write code plus 16: 196 and 212 both give 118
    // with the signal-limit flag and 110 without it.
    case 196: case 212: return cGetSignalLimitFlag() ? 118 : 110;
    case 197: case 213: return cGetEnhMagStromRegFlag() ? 43 : 39;
    case 198: case 214: return reglerKarte(karte) ? 98 : 0;
    case 199: case 215: return 9;
    case 200: case 216: return reglerKarte(karte) ? 39 : 0;
    case 201: case 217: return 17;
    // A size of 0 still marks a known command, whereas a code without a case, such as 203, ends at
    // -1.
    case 202: case 218: return 0;
    case 204: case 220: return 0;
    case 224: return cGetFeldbus() == 'A' ? 7 : 9;
    default: return -1;
    }
}

// One of the two sources is enough, but the transfer must also be switched on.
bool tempStatistik() { return (cGetTempSensorFlag() || cGetBetriebsStundenFlag()) && cGetEnableTempStatKom(); }
bool lvdtTransfer() { return cGetLVDTFlag() && cGetEnableLVDTKom(); }

// The LVDT calibration values: a module with LVDT keeps them unless their
// transfer is switched on.
bool istLvdtParameter(int nr)
{
    return nr == 906 || nr == 907 || (nr >= 915 && nr <= 918) || (nr >= 10901 && nr <= 10904);
}
// Without LVDT these numbers are treated as ordinary ones and are not held back, even with the
// transfer off.
bool lvdtZurueckgehalten(int nr) { return istLvdtParameter(nr) && cGetLVDTFlag() && !cGetEnableLVDTKom(); }

struct Bereich {
    int von;
    int bis;
};

// iGetParamSize consults the tables only for types it has not settled already. The search is
// linear and needs no sorting, but a number entered in both tables would count as four bytes,
// since this one is asked first.
constexpr Bereich kVierBytes[] = {
    {201, 205},       {207, 209},       {401, 404},       {501, 505},       {510, 510},
    {516, 517},       {601, 604},       {621, 633},       {640, 641},       {701, 702},
    {801, 807},       {901, 905},       {908, 908},       {915, 916},       {919, 919},
    {1001, 1002},     {1101, 1101},     {1103, 1116},     {1201, 1205},     {1214, 1214},
    {1219, 1219},     {1221, 1223},     {1301, 1301},     {1304, 1304},     {1313, 1313},
    {1325, 1325},     {1401, 1401},     {1404, 1404},     {1407, 1407},     {1410, 1412},
    {1415, 1417},     {1701, 1705},     {2005, 2007},     {10018, 10020},   {10501, 10504},
    {10583, 10584},   {101201, 101204}, {101213, 101213}, {101217, 101217}, {101219, 101220},
    {101917, 101917}, {101919, 101919}, {111201, 111204}, {210030, 210032}, {210034, 210034},
};

constexpr Bereich kAchtBytes[] = {
    {206, 206},       {506, 509},       {511, 515},       {605, 611},       {703, 712},
    {906, 907},       {909, 914},       {917, 918},       {920, 937},       {1206, 1213},
    {1215, 1218},     {1220, 1220},     {1302, 1303},     {1305, 1312},     {1314, 1317},
    {1319, 1324},     {1402, 1403},     {1405, 1406},     {1408, 1409},     {1413, 1414},
    {1418, 1419},     {1706, 1707},     {1901, 1904},     {2001, 2004},     {10505, 10512},
    {10901, 10904},   {11528, 11528},   {11535, 11535},   {11547, 11547},   {11551, 11553},
    {101205, 101212}, {101214, 101216}, {101218, 101218}, {101901, 101916}, {101918, 101918},
    {101920, 101921}, {111205, 111212}, {210026, 210029}, {210033, 210033},
};

bool inBereichen(std::span<const Bereich> bereiche, int nr)
{
    return std::any_of(bereiche.begin(), bereiche.end(),
                       [nr](const Bereich& b) { return nr >= b.von && nr <= b.bis; });
}

} // namespace

unsigned char cGetParamGruppeSize(unsigned char* groesse, int code)
{
    if (groesse)
        *groesse = 0;
    if (cGetQVLV2Flag())
        return 0;
    const int n = kommandoGroesse(code);
    // Only a negative size is refused, because 0 is a valid one. The largest size in the table is
    // 118, so the narrowing below loses nothing.
    if (n < 0)
        return 0;
    if (groesse)
        *groesse = static_cast<unsigned char>(n);
    return 1;
}

unsigned char cGetParamGruppeOK(int gruppe)
{
    if (cGetQVLV2Flag()) {
        switch (gruppe) {
        case 0: case 2: case 3: case 10: case 12: case 14: return 0;
        case 6: return cGetReglerfunktFlag() ? 1 : 0;
        case 7: return tempStatistik() ? 1 : 0;
        case 8: return cGetLPHFlag() ? 1 : 0;
        case 9: return lvdtTransfer() ? 1 : 0;
        case 11: return cGetZT4ACTyp() ? 1 : 0;
        case 13: return cGetQRNFlag() ? 1 : 0;
        case 15: case 31: return cGetEnableProfilKom() ? 1 : 0;
        case 100: return cGetEnableSigAufzKom() ? 1 : 0;
        case 101: return cGetEnableBusParamKom() ? 1 : 0;
        case 102: return cGetFeldbus() != 'A' ? 1 : 0;
        case 103: return cGetOrvaSollwertFlag() ? 1 : 0;
        default: return 1;
        }
    }
    switch (gruppe) {
    // Depends on the channel selected at the time of the call: with one controller, channel index
    // 0 gives 1 and channel index 1 gives 0.
    case 198: case 214: return iGetKanalNr() < cGetAnzahlRegler() ? 1 : 0;
    case 199: case 215: return tempStatistik() ? 1 : 0;
    case 200: case 216: return (cGetLPHFlag() && cGetEnableMotorReglerKom()) ? 1 : 0;
    case 201: case 217: return lvdtTransfer() ? 1 : 0;
    case 202: case 218: return 0;
    // Codes without a case count as transferred, so a 1 does not prove that the code exists: 203
    // gives 1 here but is refused by cGetParamGruppeSize.
    default: return 1;
    }
}

unsigned char cGetParamSendGrpOK(int nr)
{
    switch (nr) {
    case 1088: case 10541: case 10544: case 10545: case 10546:
    case 10547: case 10548: case 10549: case 10800:
        return 0;
    case 10583:
        // Matches iGetParamGruppeMC, which gives 10583 the position -1 for fieldbus 'D' in the
        // second generation.
        return cGetFeldbus() == 'D' ? 0 : 1;
    default:
        return lvdtZurueckgehalten(nr) ? 0 : 1;
    }
}

// Not the exact opposite of cGetParamSendGrpOK: 1601 to 1613 and 1617 give 1 in both, so neither
// function can be replaced by negating the other. Every number left out of a group send does give
// 1 here.
unsigned char cGetLVDTParameter(int nr)
{
    if (nr == 1088 || (nr >= 1601 && nr <= 1613) || nr == 1617 || nr == 10541 ||
        (nr >= 10544 && nr <= 10549) || nr == 10800)
        return 1;
    if (nr == 10583)
        return cGetFeldbus() == 'D' ? 1 : 0;
    return lvdtZurueckgehalten(nr) ? 1 : 0;
}

// The type decides first and the number tables serve only the remaining types, so a value of type
// 2 takes four bytes whichever table its number stands in.
int iGetParamSize(int typ, int nr)
{
    const int aufz = iGetAnzSigAufzKanaele();
    switch (typ) {
    case 0:
        return 1;
    case 2: case 15:
        return (nr == 200103 && aufz != 0) ? 4 * aufz : 4;
    case 3: case 12:
        // With 4 recording channels, 200104 takes 8 * 4 = 32 bytes; with none it counts as a
        // single double of 8 bytes.
        return ((nr == 200104 || nr == 200105) && aufz != 0) ? 8 * aufz : 8;
    default:
        break;
    }
    // Neither table contains these two numbers, so without this line they would end at 0.
    if (nr == 1003 || nr == 1102)
        return 1;
    if (inBereichen(kVierBytes, nr))
        return 4;
    if (inBereichen(kAchtBytes, nr))
        return 8;
    return 0;
}
