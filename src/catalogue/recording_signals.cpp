/*
 * Answers lookups about recordable signals from a constant group table that is expanded once into
 * one record per signal. A lookup copies the expanded table and applies to the copy the device
 * rules its answer needs, so the shared table never changes. Availability, text types and factor
 * kinds have separate rule sets. Scale factors are stored instead: a call of dGetAufzSkalFaktor
 * with compute set fills six values, and later calls with compute 0 read them. Those values, the
 * variable factors and the active recording channel live in one state object shared by all
 * callers.
 */
#include "catalogue/recording_signals.h"

#include <array>
#include <cstdio>
#include <string>

#include "catalogue/state_services.h"
#include "catalogue/factors.h"
#include "catalogue/state_params.h"

namespace {

// ----------------------------------------------------------------- tables

// Card-type availability masks: bit c set = available on card type c.
constexpr unsigned kAll = 0xF;
constexpr unsigned kEnh = 0xA;    // card types 1 and 3
constexpr unsigned kCtrl = 0xC;   // card types 2 and 3
constexpr unsigned kEnhC = 0x8;   // card type 3
constexpr unsigned kNone = 0x0;

// Decides how initialCatalogue fills a record's number: -1 for Device, 0 for Zero, k for Channel,
// and k plus 1000, 2000 or 3000 for the three digital kinds, so the ranges never overlap.
enum class Num { Device, Channel, DigIn, DigOut, IntSig, Zero };

// One group of the catalogue: one signal, or the same signal for eight
// channels (inputs, outputs, internal signals) k = 0..7.
struct Group {
    int first;       // first record
    int count;       // 1 or 8
    int param;       // live-value parameter
    Num num;         // what the number field holds
    // The group's remaining records start with type 0 and get this one only through
    // applyTypeFillingRules.
    int textType;    // text type of the group's first record
    int kind;        // 2 value, 3 digital signal
    // dGetAufzSkalFaktor passes this value minus 1 as the kind, so 1 becomes kind 0, which selects
    // the fourth variable-factor table.
    int factorKind;  // 0 own factor, n > 0 variable factor n - 1
    std::array<unsigned, 8> avail;  // initial availability per k
};

constexpr std::array<unsigned, 8> same(unsigned m) { return {m, m, m, m, m, m, m, m}; }
// Channels 0 to 3 are available on every card type, channels 4 to 7 only on card types 1 and 3.
constexpr std::array<unsigned, 8> lowAllHighEnh = {kAll, kAll, kAll, kAll, kEnh, kEnh, kEnh, kEnh};
constexpr std::array<unsigned, 8> ctrlTwo = {kCtrl, kCtrl, kEnhC, kEnhC, kEnhC, kEnhC, kEnhC, kEnhC};
// Unlike ctrlTwo, the pattern repeats after four channels: k = 4 and 5 are available on card type
// 2 again.
constexpr std::array<unsigned, 8> ctrlPairs = {kCtrl, kCtrl, kEnhC, kEnhC, kCtrl, kCtrl, kEnhC, kEnhC};

// A group's position in this table is the low part of its signal code, so inserting or reordering
// groups changes the codes that iTransformAufzTyp exchanges. The enabling and filling rules below
// also address records by their fixed indices.
constexpr std::array<Group, 40> kGroups = {{
    {0, 1, 10003, Num::Device, 0, 2, 0, same(kAll)},
    {1, 1, 10004, Num::Device, 1, 2, 0, same(kAll)},
    {2, 1, 10005, Num::Device, 2, 2, 0, same(kNone)},
    {3, 8, 10006, Num::Channel, 3, 2, 0, lowAllHighEnh},
    {11, 8, 10007, Num::Channel, 5, 2, 1, lowAllHighEnh},
    {19, 8, 10008, Num::Channel, 9, 2, 1, lowAllHighEnh},
    {27, 8, 10009, Num::Channel, 10, 2, 1, lowAllHighEnh},
    {35, 8, 10010, Num::Channel, 15, 2, 0, lowAllHighEnh},
    {43, 8, 10011, Num::Channel, 16, 2, 0, lowAllHighEnh},
    {51, 8, 10012, Num::Channel, 17, 2, 0, lowAllHighEnh},
    {59, 8, 10013, Num::Channel, 18, 2, 0, same(kNone)},
    {67, 8, 10014, Num::Channel, 19, 2, 0, same(kNone)},
    {75, 8, 10015, Num::Channel, 20, 2, 0, same(kNone)},
    {83, 8, 10016, Num::DigIn, 0, 3, 0, same(kNone)},
    {91, 8, 10017, Num::DigOut, 0, 3, 0, same(kNone)},
    {99, 8, 10021, Num::Channel, 6, 2, 0, ctrlTwo},
    {107, 8, 10022, Num::Channel, 8, 2, 2, ctrlPairs},
    {115, 8, 10023, Num::Channel, 11, 2, 2, ctrlTwo},
    {123, 8, 10024, Num::Channel, 14, 2, 0, ctrlTwo},
    {131, 8, 10101, Num::Channel, 24, 2, 0, ctrlTwo},
    {139, 8, 10102, Num::Channel, 25, 2, 0, ctrlTwo},
    {147, 8, 10103, Num::Channel, 26, 2, 0, ctrlTwo},
    {155, 1, 0, Num::Zero, 28, 2, 0, same(kNone)},
    {156, 1, 10040, Num::Zero, 29, 2, 2, same(kNone)},
    {157, 1, 10027, Num::Zero, 30, 2, 3, same(kNone)},
    {158, 1, 10028, Num::Zero, 31, 2, 0, same(kNone)},
    {159, 1, 10029, Num::Zero, 32, 2, 4, same(kNone)},
    {160, 1, 10031, Num::Zero, 33, 2, 0, same(kNone)},
    {161, 1, 10032, Num::Device, 34, 2, 0, same(kNone)},
    {162, 1, 10033, Num::Device, 35, 2, 0, same(kNone)},
    {163, 8, 10034, Num::Channel, 4, 2, 0, same(kNone)},
    {171, 8, 10104, Num::Channel, 7, 2, 0, same(kNone)},
    {179, 8, 10105, Num::Channel, 36, 2, 0, same(kNone)},
    {187, 8, 10106, Num::Channel, 37, 2, 0, same(kNone)},
    {195, 8, 10108, Num::Channel, 27, 2, 0, ctrlTwo},
    {203, 8, 10107, Num::IntSig, 0, 3, 0, same(kNone)},
    {211, 8, 10019, Num::Channel, 38, 2, 0, same(kNone)},
    {219, 8, 10020, Num::Channel, 39, 2, 0, same(kNone)},
    {227, 8, 10036, Num::Channel, 12, 2, 0, same(kNone)},
    {235, 8, 10037, Num::Channel, 13, 2, 0, same(kNone)},
}};

constexpr int kSignalCount = 243;

constexpr int countRecords()
{
    int n = 0;
    for (const Group& g : kGroups)
        n += g.count;
    return n;
}
static_assert(kGroups.size() == 40, "the catalogue has 40 groups");
static_assert(countRecords() == kSignalCount, "the catalogue has 243 records");

// groupOrdinalOf compares only the upper end of each group and therefore relies on this order. For
// example, the group at 3 with 8 records must be followed by one that starts at 11.
constexpr bool groupsContiguous()
{
    int next = 0;
    for (const Group& g : kGroups) {
        if (g.first != next)
            return false;
        next += g.count;
    }
    return true;
}
static_assert(groupsContiguous(), "groups follow each other without gaps");

struct TypeText {
    const char* de;
    const char* en;
    const char* fr;
    int decimals;
};

// Indexed by text type, not by signal. iGetAufzPar takes the decimals directly from here, so the
// replacement texts below change the wording but not the decimals it reports.
constexpr std::array<TypeText, 40> kTypeTexts = {{
    {"Temperatur", "Temperature", "Temperature", 2},
    {"VCC Logik", "VCC Logic", "VCC logique", 2},
    {"VCC Leistung", "VCC Power", "VCC puissance", 2},
    {"Eing Soll", "Inp ComVal", "Entr Consigne", 2},
    {"Eing Soll 2", "Inp ComVal 2", "Entr Consigne 2", 2},
    {"Ausg Skal Soll", "Out Scal ComVal", "Sort CaliValCon", 2},
    {"Eing Ist", "Inp FbkVal", "Entr Actuel", 2},
    {"Eing Ist 2", "Inp FbkVal 2", "Entr Actuel 2", 2},
    {"Ausg Skal Ist", "Out Scal FbkVal", "Sort Cali ValAct", 2},
    {"Ausg Fest-Soll", "Out ComValFixed", "Sort ValConFixe", 2},
    {"Ausg RempGen", "Out RampGen", "Sort GenRmp", 2},
    {"Regeldiff", "Contr Deviation", "DiffReg", 2},
    {"Ausg Regler", "Out Controller", "Sort Regulateur", 2},
    {"Stell 2", "ContrVal 2", "ValContr 2", 2},
    {"Ausg Stell ", "Out ContrVal", "Sort ValContr", 0},
    {"Eing MagTreiber 1", "Inp SolDriver 1", "Entr RegBobine 1", 0},
    {"Soll Magstrom 1", "ComVal SolCur 1", "ValCon bobine 1", 0},
    {"Ist Magstrom 1", "FbkVal SolCur 1", "ValAct bobine 1", 2},
    {"Eing MagTreiber 2", "Inp SolDriver 2", "Entr RegBobine 2", 2},
    {"Soll Magstrom 2", "ComVal SolCur 2", "ValCon bobine 2", 2},
    {"Ist Magstrom 2", "FbkVal SolCur 2", "ValAct bobine 2", 2},
    {"DigEing", "DigInp", "EntrDig", 2},
    {"DigAus", "DigOut", "SortDig", 2},
    {"IntSig", "IntSig", "SigInt", 2},
    {"P-Anteil", "P-part", "P-part", 2},
    {"I-Anteil", "I-part", "I-part", 2},
    {"D-Anteil", "D-part", "D-part", 2},
    {"Geschwindigkeit", "Speed", "Vitesse", 2},
    {" ", " ", " ", 2},
    {"Skal LVDT 1", "Scal LVDT 1", "Cali LVDT 1", 2},
    {"Skal Encoder", "Scal Encoder", "Cali Encoder", 2},
    {"Ist LVDT 2", "Inp LVDT 2", "Entr LVDT 2", 2},
    {"Skal LVDT 2", "Scal LVDT 2", "Cali LVDT 2", 2},
    {"Wirkungsgrad", "Efficiency", "Efficacite", 2},
    {"LVDT Soll", "LVDT ComVal", "LVDT ValCon", 2},
    {"LVDT Ist", "LVDT FbkVal", "LVDT ValAct", 2},
    {"Soll AnaAusg", "ComVal AnaOut", "ValCon SortAna", 0},
    {"Ist AnaAusg", "FdbkVal AnaOut", "ValAct SortAna", 0},
    {"Controlword", "Controlword", "Controlword", 2},
    {"Statusword", "Statusword", "Statusword", 2},
}};
static_assert(kTypeTexts.size() == 40, "40 text types");

// These four stand in for table rows 6, 7, 12 and 14 when typeTextOf finds the matching device
// flags.
constexpr TypeText kRampGen = {"Ausg RempGen", "Out RampGen", "Sort GénRmp", 2};
constexpr TypeText kController = {"Ausg Regler", "Out Controller", "Sort Régulateur", 2};
constexpr TypeText kLvdt1 = {"Ist LVDT 1", "Inp LVDT 1", "Entr LVDT 1", 2};
constexpr TypeText kEncoder = {"Ist Entocder", "Inp Entocder", "Entr Entocder", 2};

// One record as the lookups see it for the connected device.
struct Record {
    // Indexed by card type 0 to 3, with 1 for available and 0 for not.
    std::array<int, 4> available{};
    int param = 0;
    int textType = 0;
    int number = -1;
    int kind = 2;
    int factorKind = 0;
};

using Catalogue = std::array<Record, kSignalCount>;

// The fixed table: the group's text type only in its first record.
Catalogue initialCatalogue()
{
    Catalogue c{};
    for (const Group& g : kGroups) {
        for (int k = 0; k < g.count; ++k) {
            Record& r = c[static_cast<std::size_t>(g.first + k)];
            const unsigned m = g.avail[static_cast<std::size_t>(k)];
            // Unpacks the mask bit by bit: kEnh, 0xA, becomes {0, 1, 0, 1}.
            for (int t = 0; t < 4; ++t)
                r.available[static_cast<std::size_t>(t)] = (m >> t) & 1u ? 1 : 0;
            r.param = g.param;
            // Type 0 is also the real text type of signal 0, so a 0 in a later record does not by
            // itself show that the type is unfilled.
            r.textType = k == 0 ? g.textType : 0;
            switch (g.num) {
            case Num::Device: r.number = -1; break;
            case Num::Channel: r.number = k; break;
            case Num::DigIn: r.number = 1000 + k; break;
            case Num::DigOut: r.number = 2000 + k; break;
            case Num::IntSig: r.number = 3000 + k; break;
            case Num::Zero: r.number = 0; break;
            }
            r.kind = g.kind;
            r.factorKind = g.factorKind;
        }
    }
    return c;
}

const Catalogue& fixedCatalogue()
{
    // Built on the first call and constant from then on; callers that apply rules must work on a
    // copy.
    static const Catalogue c = initialCatalogue();
    return c;
}

// Both ends of the range are included. A negative onlyCard makes the records available on all four
// card types; otherwise one card type is added and the other three keep their values.
void enable(Catalogue& c, int first, int last, int onlyCard = -1)
{
    for (int i = first; i <= last; ++i) {
        auto& a = c[static_cast<std::size_t>(i)].available;
        if (onlyCard < 0)
            a = {1, 1, 1, 1};
        else
            a[static_cast<std::size_t>(onlyCard)] = 1;
    }
}

// The enabling rules, applied to a fresh copy of the fixed table so that
// the answer always follows the device connected now.
void applyEnablingRules(Catalogue& c)
{
    if (iGetDevice() == 2)
        enable(c, 2, 2);
    // Both conditions are needed, and applyTypeFillingRules repeats the same test so that the
    // records enabled here also get their text types.
    const bool busRecording = cGetFeldbus() != 'A' && cGetBusSigAufzFlag() != 0;
    if (busRecording)
        enable(c, 211, 226);
    if (cGetIntSigFlag() != 0)
        enable(c, 203, 210);
    // The fixed table offers signal 0 on every card type, so this rule takes availability away
    // where the others add it.
    if (cGetTempSensorFlag() == 0)
        c[0].available = {0, 0, 0, 0};
    // Each input and output is enabled on its own: k = 2 stands for records 85 and 93.
    for (int k = 0; k < 8; ++k) {
        if (cGetDigEinAktiv(k) != 0)
            enable(c, 83 + k, 83 + k);
        if (ucGetDigAusAktiv(k) != 0)
            enable(c, 91 + k, 91 + k);
    }
    if (cGetLPHFlag() != 0)
        enable(c, 156, 159, 2);
    if (cGetLVDTFlag() != 0)
        enable(c, 161, 162);
    if (cGetSollwertNeuFlag() != 0)
        enable(c, 163, 170);
    if (cGetIstwertNeuFlag() != 0) {
        // 178 ends the whole group of eight, while 174 stops after its first four channels. Only
        // card types 2 and 3 gain these records here.
        const int last = cGetAlleReglerFreiFlag() != 0 ? 178 : 174;
        enable(c, 171, last, 2);
        enable(c, 171, last, 3);
    }
    // The analog-output rule enables the second feedback input's records
    // (171-178) and the analog output's (187-194) as the catalogue has it;
    // the records of the analog output's command value stay unavailable.
    if (cGetAnaAusAktiv(-1) > 0) {
        enable(c, 171, 178);
        enable(c, 187, 194);
    }
    const int n = cGetAnzAktKanaele();
    if (cGetMagAusAktiv(-1) >= 2 && n > 0) {
        // The limit of 8 keeps the indices inside their groups: with k = 8, 59 + k would be 67,
        // the first record of the next group.
        for (int k = 0; k < n && k < 8; ++k) {
            enable(c, 59 + k, 59 + k);
            enable(c, 67 + k, 67 + k);
            enable(c, 75 + k, 75 + k);
        }
    }
    if (cGetStellgroesse2Flag() != 0)
        enable(c, 227, 242);
}

// Works only when first is the first record of a group, because the fixed table gives the type to
// that record alone.
void copyFirstType(Catalogue& c, int first, int k)
{
    c[static_cast<std::size_t>(first + k)].textType = c[static_cast<std::size_t>(first)].textType;
}

// Fills in the text types that the fixed table leaves at 0. It selects other channels while it
// runs and then restores the selection, so it is not a pure read of the device state.
void applyTypeFillingRules(Catalogue& c)
{
    // Must come before the copying below, which then spreads type 14 instead of 10 to records 28
    // and up.
    if (cGetReglerfunktFlag() == 0)
        c[27].textType = 14;
    const int f = cGetAnzFreiKanaele();
    const bool busRecording = cGetFeldbus() != 'A' && cGetBusSigAufzFlag() != 0;
    // The loop includes f itself: k = 0 has its type from the table, and f = 1 fills k = 1. The
    // second limit keeps the copies within a group of eight.
    for (int k = 1; k <= f && k < 8; ++k) {
        for (int first : {3, 11, 19, 27, 35, 43, 51, 59, 67, 75, 163, 179, 187, 227, 235})
            copyFirstType(c, first, k);
        if (busRecording)
            for (int first : {211, 219})
                copyFirstType(c, first, k);
    }
    const int controllers = cGetAnzAktRegler() < 8 ? cGetAnzAktRegler() : 8;
    if (controllers > 1) {
        // Selecting a channel moves the controller with it: put both back.
        const int savedChannel = iGetIntParamValue(101, 0, 0);
        const int savedController = iGetIntParamValue(103, 0, 0);
        for (int r = 1; r < controllers; ++r) {
            // The mode query takes no channel argument, so channel r has to be the current one
            // when it is asked.
            cSetKanalNr(r);
            if (cGetRegFunktVonRegMode() != 0)
                for (int first : {99, 107, 115, 123, 131, 139, 147, 171, 195})
                    copyFirstType(c, first, r);
        }
        // The channel goes back first, because setting it moves the controller; in the opposite
        // order the restored controller would be lost again.
        cSetParamValue(101, 0, nullptr, savedChannel, 0.0);
        cSetParamValue(103, 0, nullptr, savedController, 0.0);
    }
    // The digital groups have type 0 even in their first record, so their types are set directly
    // here instead of being copied.
    for (int k = 0; k < 8; ++k) {
        if (cGetDigEinAktiv(k) != 0)
            c[static_cast<std::size_t>(83 + k)].textType = 21;
        if (ucGetDigAusAktiv(k) != 0)
            c[static_cast<std::size_t>(91 + k)].textType = 22;
    }
    if (cGetIntSigFlag() != 0)
        for (int i = 203; i <= 210; ++i)
            c[static_cast<std::size_t>(i)].textType = 23;
}

// Moves records 109, 110, 115 and 116 from factor kind 2 to 1, which makes dGetAufzSkalFaktor read
// the fourth variable-factor table instead of the first.
void applyFactorKindRule(Catalogue& c)
{
    if (cGetLPHFlag() != 0)
        for (int i : {109, 110, 115, 116})
            c[static_cast<std::size_t>(i)].factorKind = 1;
}

bool validSignal(int s) { return s >= 0 && s < kSignalCount; }

// The variable factors start at the neutral 1.0, while the six scale factors start at 0.0 and read
// as 0.0 until a computing call has run.
struct RecordingState {
    std::array<double, 6> factors{};
    int activeChannel = 0;
    std::array<std::array<double, 9>, 4> variableFactors{};
    RecordingState()
    {
        for (auto& t : variableFactors)
            t.fill(1.0);
    }
};

RecordingState& recState()
{
    static RecordingState s;
    return s;
}

// Picks the wording for the connected device. The type must be within 0 to 39, as the table access
// at the end does not check it; pcGetSigAuswahlText does so beforehand.
const TypeText& typeTextOf(int type)
{
    if (type == 6 && cGetLPHFlag() != 0)
        return kLvdt1;
    if (type == 7 && cGetLPHFlag() != 0)
        return kEncoder;
    if (type == 12 && cGetReglerfunktFlag() == 0)
        return kRampGen;
    // Without the second control variable flag, type 14 takes the controller text, or the ramp
    // text when there is no controller function either.
    if (type == 14 && cGetStellgroesse2Flag() == 0)
        return cGetReglerfunktFlag() != 0 ? kController : kRampGen;
    return kTypeTexts[static_cast<std::size_t>(type)];
}

const char* inLanguage(const TypeText& t)
{
    switch (iGetSprache()) {
    case 1: return t.en;
    case 2: return t.fr;
    // Any language number other than 1 and 2 gives the German text.
    default: return t.de;
    }
}

// Finds the first group that ends beyond the signal. Signal 30 lies in the group starting at 27,
// so the result is 6 and k is 3. A negative signal would match the first group, so callers pass
// valid indices only.
int groupOrdinalOf(int signal, int& k)
{
    for (std::size_t g = 0; g < kGroups.size(); ++g) {
        if (signal < kGroups[g].first + kGroups[g].count) {
            k = signal - kGroups[g].first;
            return static_cast<int>(g);
        }
    }
    k = 0;
    return -1;
}

// Packs the group position and the channel into one number: signal 30 normally gives 6 + 256 * 3 =
// 774.
int signalCode(int signal)
{
    int k = 0;
    const int g = groupOrdinalOf(signal, k);
    // Under these flags signals 27 to 34 take the codes of the group starting at 123, whose
    // position is 18. Signal 30 then gives 18 + 768 = 786.
    if (signal >= 27 && signal <= 34 && cGetStellgroesse2Flag() != 0 && cGetReglerfunktFlag() == 0)
        return 18 + 256 * k;
    return g + 256 * k;
}

}  // namespace

int iGetAufzsignalEintrag(int* parameter, int cardType, int signal)
{
    Catalogue c = fixedCatalogue();
    applyEnablingRules(c);
    if (!validSignal(signal)) {
        if (parameter != nullptr)
            *parameter = -1;
        return 0;
    }
    const Record& r = c[static_cast<std::size_t>(signal)];
    // Written before the card type is checked, so a caller with an unknown card type still gets
    // the parameter of a valid signal. A null pointer skips the output.
    if (parameter != nullptr)
        *parameter = r.param;
    if (cardType < 0 || cardType > 3)
        return 0;
    return r.available[static_cast<std::size_t>(cardType)];
}

int iGetAufzPar(int signal, int field)
{
    // For this field the first argument is a text type, so it is handled before the signal check
    // and has its own range of 0 to 39.
    if (field == 5)
        return (signal >= 0 && signal < 40) ? kTypeTexts[static_cast<std::size_t>(signal)].decimals : -1;
    // Field 3 is refused here, which leaves field 4 as the only one to reach the default case
    // below.
    if (!validSignal(signal) || field < 0 || field > 5 || field == 3)
        return -1;
    Catalogue c = fixedCatalogue();
    const auto i = static_cast<std::size_t>(signal);
    switch (field) {
    case 0:
        // Only the text type needs these rules; number and kind are returned straight from the
        // fixed table, since no rule changes them.
        applyTypeFillingRules(c);
        return c[i].textType;
    case 1:
        return c[i].number;
    case 2:
        return c[i].kind;
    default:
        applyFactorKindRule(c);
        return c[i].factorKind;
    }
}

const char* pcGetSigAuswahlText(int type)
{
    if (type < 0 || type >= static_cast<int>(kTypeTexts.size()))
        return "";
    return inLanguage(typeTextOf(type));
}

namespace {

// The live values of the inputs, outputs and internal signals have no name of
// their own in the catalogue; the signal list names them.
struct BitSignalName {
    int param;
    TypeText name;
};
// A fallback used only when the catalogue gives no name; the decimals are not read here.
constexpr std::array<BitSignalName, 3> kBitSignalNames = {{
    {10016, {"Digitaleingang", "Digital input", "Entrée digitale", 0}},
    {10017, {"Digitalausgang", "Digital output", "Sortie digitale", 0}},
    {10107, {"Internes Signal", "Internal signal", "Signal interne", 0}},
}};

}  // namespace

std::string sGetAufzSignalName(int param)
{
    std::string name;
    if (cGetParamName(name, param, 0, 0) != 0 && !name.empty())
        return name;
    for (const BitSignalName& b : kBitSignalNames)
        if (b.param == param)
            return inLanguage(b.name);
    // For a parameter in neither place the caller gets the string as cGetParamName left it.
    return name;
}

// The buffer must hold at least 100 characters, because each branch writes with that limit; longer
// names are cut off.
void vGetAufzAuswahlText(char* text, int signal)
{
    if (text == nullptr)
        return;
    int param = 0;
    if (iGetAufzsignalEintrag(&param, iGetKartentyp(), signal) == 0) {
        std::snprintf(text, 100, " ");
        return;
    }
    const std::string name = sGetAufzSignalName(param);
    const int number = iGetAufzPar(signal, 1);
    // Only digital inputs show a number, counted from 1: signal 86 has number 1003 and shows 1003
    // - 999 = 4. Other signals show the name alone.
    if (number >= 1000 && number <= 1999) {
        const char* no = iGetSprache() == 2 ? "No." : "Nr.";
        std::snprintf(text, 100, "%s %s%i", name.c_str(), no, number - 999);
        return;
    }
    std::snprintf(text, 100, "%s", name.c_str());
}

// With compute set, recChannel is ignored and all six factors are renewed. If given, channels must
// have six entries.
double dGetAufzSkalFaktor(int recChannel, int compute, const int* channels)
{
    RecordingState& st = recState();
    if (compute == 0) {
        if (recChannel < 0 || recChannel > 5)
            return 0.0;
        return st.factors[static_cast<std::size_t>(recChannel)];
    }
    Catalogue c = fixedCatalogue();
    applyEnablingRules(c);
    applyFactorKindRule(c);
    const int card = iGetKartentyp();
    for (int r = 0; r < 6; ++r) {
        const int s = iGetIntParamValue(200103, r, 0);
        // Stays 1.0 for an invalid signal or one that is unavailable on the current card.
        double f = 1.0;
        if (validSignal(s) && card >= 0 && card <= 3 &&
            c[static_cast<std::size_t>(s)].available[static_cast<std::size_t>(card)] != 0) {
            const Record& rec = c[static_cast<std::size_t>(s)];
            if (rec.factorKind > 0) {
                // The record's number is the table index. Signal 109 has number 2 and factor kind
                // 2, so it reads index 2 of kind 1; with the LPH rule it reads index 2 of kind 0.
                f = dGetSigAufzVariableFakt(rec.number, rec.factorKind - 1);
            } else {
                // The factor is read at the current channel, so the selection is saved, switched
                // and restored for each recording channel. Without channels the factor comes from
                // the channel already selected.
                const int savedChannel = iGetIntParamValue(101, 0, 0);
                const int savedController = iGetIntParamValue(103, 0, 0);
                if (channels != nullptr)
                    cSetKanalNr(channels[r]);
                cGetParamFaktor(&f, rec.param);
                cSetParamValue(101, 0, nullptr, savedChannel, 0.0);
                cSetParamValue(103, 0, nullptr, savedController, 0.0);
            }
        }
        st.factors[static_cast<std::size_t>(r)] = f;
    }
    // Only marks the end of a computing call; the factors themselves are fetched with compute 0.
    return 1.0;
}

namespace {

// Codes 28 and 29 belong to signals 161 and 162. The range is checked after -1 has been replaced,
// since the stored active channel is not checked when it is set.
bool lvdtSignalOn(int recChannel)
{
    if (recChannel == -1)
        recChannel = recState().activeChannel;
    if (recChannel < 0 || recChannel > 5)
        return false;
    const int code = iTransformAufzTyp(iGetIntParamValue(200103, recChannel, 0), 1);
    return code == 28 || code == 29;
}

}  // namespace

// A recording channel out of range counts as having no such signal and gives 0.01.
double dGetFaktTransAufl(int recChannel) { return lvdtSignalOn(recChannel) ? 1.0 : 0.01; }
double dGetFaktTransOffset(int recChannel) { return lvdtSignalOn(recChannel) ? 1.0 : 0.1; }

int iActiveSigAufzKanalNr(int get, int channel)
{
    if (get == 0)
        recState().activeChannel = channel;
    return recState().activeChannel;
}

int iTransformAufzTyp(int value, int direction)
{
    if (direction != 0) {
        if (!validSignal(value))
            return -2;
        return signalCode(value);
    }
    // The lowest index wins. While signals 27 to 34 share the codes of 123 to 130, code 18 gives
    // 27 and not 123. A result of 0 can mean signal 0 or no match.
    for (int s = 0; s < kSignalCount; ++s)
        if (signalCode(s) == value)
            return s;
    return 0;
}

double dGetSigAufzVariableFakt(int index, int kind)
{
    if (index < 0 || index > 8)
        return 1.0;
    // Kinds 1 to 3 use tables 0 to 2, and any other kind, such as 0, uses table 3.
    // vSetSigAufzVariableFakt must keep the same mapping or values would be read from the wrong
    // table.
    const int table = (kind >= 1 && kind <= 3) ? kind - 1 : 3;
    return recState().variableFactors[static_cast<std::size_t>(table)][static_cast<std::size_t>(index)];
}

void vSetSigAufzVariableFakt(int index, int kind, double value)
{
    // An index outside 0 to 8 is ignored without notice, matching the 1.0 that the read returns
    // for it.
    if (index < 0 || index > 8)
        return;
    const int table = (kind >= 1 && kind <= 3) ? kind - 1 : 3;
    recState().variableFactors[static_cast<std::size_t>(table)][static_cast<std::size_t>(index)] = value;
}
