/*
 * Builds, for each channel, a record of the addresses, scaling, units and lamp settings behind the
 * displayed values, and a separate list of parameters that carry a group and position.
 * NewAnzWertArray selects the parameters once, makes each channel current in turn while
 * fillChannel resolves its record, and then restores the previous channel. Modes, assignments and
 * visibility are copied as they stand during the build, whereas values and digital-input lamp
 * states are kept as pointers to be read later. Both results live in file-level vectors, so
 * pointers and spans handed out refer to storage that the next build replaces.
 */
#include "catalogue/live_values.h"

#include <utility>
#include <vector>

#include "catalogue/visibility.h"
#include "catalogue/state_access.h"
#include "parwin/descriptors.h"

namespace {

std::vector<AnzWertKanal> g_table;
std::vector<OnLineDatenEintrag> g_online;
DataControlLookup g_controlLookup;

// Gives 0 while no lookup is registered, because calling an empty std::function would throw.
int dataControl(int param, int kind, int element) {
    return g_controlLookup ? g_controlLookup(param, kind, element) : 0;
}

void* addressOf(int nr, int index) {
    int type = 0;
    return pvGetParamInfo(&type, nr, index);
}

// A negative expected mode stands for a set of modes.
bool modeMatches(int expected, int mode) {
    // Example: the row {601, -3, 602} is relevant when 601 is 1, 2 or 4 but not 3, while {801, 3,
    // 802} needs exactly 3.
    switch (expected) {
        case -5: return mode == 5 || mode == 6;
        case -4: return mode >= 2 && mode <= 5;
        case -3: return mode == 1 || mode == 2 || mode == 4;
        case -2: case -1: return mode == 2 || mode == 3;
        default: return mode == expected;
    }
}

struct DigitalInputFunction {
    int modeParam;  // 0: none, always relevant
    int expected;
    int assignParam;  // 0: none
};
// The 22 functions a digital input can be assigned to, in lamp order.
constexpr std::array<DigitalInputFunction, 22> kDigitalInputFunctions = {{
    {601, -3, 602}, {601, -3, 603}, {601, -3, 604}, {701, -2, 702}, {801, 3, 802},
    {903, -2, 904}, {903, -2, 904}, {401, -2, 402}, {0, 0, 210030}, {1701, 2, 1702},
    {0, 0, 1703},   {0, 0, 1704},   {0, 0, 1705},   {516, 3, 517},  {601, 2, 628},
    {601, 2, 629},  {601, 2, 630},  {0, 0, 0},      {805, -4, 807}, {1221, -5, 1223},
    {601, 4, 602},  {601, 4, 603},
}};

// Settles for each function whether its mode makes it relevant and which input serves it. The
// position in kDigitalInputFunctions is also the lamp's position, so rows cannot be reordered
// without moving lamps and the special cases 5 and 6.
void fillDigitalInputs(AnzWertKanal& rec, int channel) {
    for (std::size_t k = 0; k < kDigitalInputFunctions.size(); ++k) {
        const auto& fn = kDigitalInputFunctions[k];
        AnzBitEintrag& lamp = rec.digitalInputs[k];
        int index = channel;
        // Functions 5 and 6 belong to the solenoid that 901 / 902 assigns.
        if (k == 5) index = iGetIntParamValue(901, channel, 1);
        if (k == 6) index = iGetIntParamValue(902, channel, 1);
        if (fn.modeParam == 0) lamp.relevant = 1;
        else if (index == 255) lamp.relevant = 0;
        else lamp.relevant = modeMatches(fn.expected, iGetIntParamValue(fn.modeParam, index, 1)) ? 1 : 0;
        const int a = fn.assignParam ? iGetIntParamValue(fn.assignParam, index, 1) : 0;
        if (index == 255 || a == 255) {
            lamp.assigned = 0;
            lamp.input = -1;
        } else {
            lamp.assigned = 1;
            // Numbers from 128 up denote internal signals: 5 stays input 5 with its state in
            // 10016, while 130 becomes input 2 with its state in 10107.
            lamp.input = a > 127 ? a - 128 : a;
        }
        lamp.source = fn.assignParam ? addressOf(fn.assignParam, index) : nullptr;
        // The state word is looked up by channel even for functions 5 and 6, whose mode and
        // assignment are looked up by solenoid.
        lamp.state = a < 128 ? addressOf(10016, channel) : addressOf(10107, channel);
    }
}

// Relevance is decided here once per build, so a later change of the field bus or the LVDT flag
// shows only after a rebuild. Bit 9 is never relevant, and bits without a case of their own always
// are.
void fillErrorBits(AnzWertKanal& rec) {
    for (int k = 0; k < 12; ++k) {
        AnzBitEintrag& lamp = rec.errorBits[static_cast<std::size_t>(k)];
        lamp.control2 = 0;
        lamp.visible = cSelectVisibleCtrl(10018, k);
        switch (k) {
            case 0: lamp.relevant = cSelectDimmedCtrl(1003, 0) != 1; break;
            case 5: lamp.relevant = cSelectDimmedCtrl(1003, 5) != 1; break;
            case 7: lamp.relevant = cGetFeldbus() == 'D'; break;
            case 8: lamp.relevant = cGetLVDTFlag() != 0; break;
            case 9: lamp.relevant = 0; break;
            default: lamp.relevant = 1; break;
        }
        lamp.assigned = 1;
        lamp.input = 0;
        lamp.control = dataControl(10018, 0, k);
        lamp.source = nullptr;
    }
}

// These lamps depend on no parameter, so they are marked relevant and assigned unconditionally.
// The span lets one function serve both the three-lamp and the two-lamp row.
void fillFixedStates(std::span<AnzBitEintrag> lamps) {
    for (auto& lamp : lamps) {
        lamp.relevant = 1;
        lamp.assigned = 1;
        lamp.input = 0;
        lamp.source = nullptr;
    }
}

// The live values the main panel shows for the connected card type.
std::vector<int> displayList(const std::string& tag) {
    std::vector<int> list;
    const int m = cGetMaxAnzAnzeigedaten();
    if (m < 0) return list;
    for (int nr : masterParamList()) {
        // m is the highest permitted position, not a count: m = 4 admits five parameters. The
        // second bound keeps the list within the fixed arrays that fillChannel indexes without a
        // check of its own.
        if (static_cast<int>(list.size()) >= m + 1 || static_cast<int>(list.size()) >= kAnzWertMax) break;
        if (sGetParamVersion(nr).find(tag) == std::string::npos) continue;
        if (sGetParamPanel(nr).find('T') == std::string::npos) continue;
        list.push_back(nr);
    }
    return list;
}

// Expects a newly constructed record, since slots and lamp rows without a matching parameter in
// the list are left at their defaults.
void fillChannel(AnzWertKanal& rec, const std::vector<int>& list, int c) {
    rec.count = static_cast<int>(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        const int p = list[i];
        rec.param[i] = p;
        if (p >= 10010 && p <= 10015) {
            // 10010 to 10012 belong to driver 1 and 10013 to 10015 to driver 2. The driver's
            // solenoid comes from 901 or 902, with 255 (none assigned) replaced by 0, and is
            // selected before the address and text of the same parameter are looked up.
            const int driver = p <= 10012 ? 1 : 2;
            rec.solenoid[i] = driver;
            int solenoid = iGetIntParamValue(driver == 1 ? 901 : 902, c, 1);
            if (solenoid == 255) solenoid = 0;
            vSetMagnetIndex(solenoid);
            vSetParamInt(102, 0, solenoid);
        } else {
            rec.solenoid[i] = 0;
        }
        int type = 0;
        rec.address[i] = pvGetParamInfo(&type, p, c);
        rec.type[i] = type;
        // The first-generation display read asks for each value by its value number.
        int group = 0;
        // The function's return value is what gets stored; the group written through the pointer
        // is discarded.
        rec.group[i] = iGetParamGruppePC(&group, p);
        double factor = 1.0;
        cGetParamFaktor(&factor, p);
        rec.factor[i] = factor;
        int decimals = 0;
        cGetParamKomma(&decimals, p);
        rec.decimals[i] = decimals;
        // These parameters are shown as lamp rows, so they get -1 instead of a control id; 0 would
        // mean that the lookup found none.
        const bool noControl = p == 10016 || p == 10017 || p == 10018 || p == 10025 || p == 10035;
        rec.control1[i] = noControl ? -1 : dataControl(p, 0, 0);
        rec.control2[i] = noControl ? -1 : dataControl(p, 1, 0);
        rec.unit[i] = sCutText(sGetParamText(p, c, 0, 0), 29);
        rec.visible[i] = cSelectVisibleCtrl(p, 0);
        switch (p) {
            case 10016: fillDigitalInputs(rec, c); break;
            case 10107:
                for (auto& lamp : rec.internalSignals) lamp.relevant = cGetIntSigFlag() ? 1 : 0;
                break;
            case 10017: {
                // The argument -1 asks for the number of outputs, which is capped at the five
                // lamps of the record. With three outputs, lamps 3 and 4 keep their default of not
                // relevant.
                const int outputs = std::min(static_cast<int>(ucGetDigAusAktiv(-1)), 5);
                for (int k = 0; k < outputs; ++k)
                    rec.digitalOutputs[static_cast<std::size_t>(k)].relevant = ucGetDigAusAktiv(k) ? 1 : 0;
                break;
            }
            case 10018: fillErrorBits(rec); break;
            case 10025: fillFixedStates(rec.states10025); break;
            case 10035: fillFixedStates(rec.states10035); break;
            default: break;
        }
    }
}

}  // namespace

// Control ids are copied into the table during a build, so a lookup registered afterwards takes
// effect only with the next NewAnzWertArray.
void vSetDataControlLookup(DataControlLookup lookup) { g_controlLookup = std::move(lookup); }

AnzWertKanal* NewAnzWertArray(int channels) {
    const int saved = iGetKanalNr();
    g_table.clear();
    g_table.shrink_to_fit();
    // A count below 1 still discards the old table, but leaves the current channel and the on-line
    // list untouched.
    if (channels < 1) return nullptr;
    g_table.resize(static_cast<std::size_t>(channels));
    const std::string tag = sGetOKByte();
    const std::vector<int> list = displayList(tag);
    for (int c = 0; c < channels; ++c) {
        cSetKanalNr(c);
        fillChannel(g_table[static_cast<std::size_t>(c)], list, c);
    }
    cSetKanalNr(saved);
    if (cGetQVLV2Flag()) vInitOnLineDatenStruct(tag);
    return g_table.data();
}

int DelAnzWertArray(AnzWertKanal* block) {
    // Only the first record of the current table is accepted; null or a pointer from an earlier
    // build normally matches nothing and is ignored. The on-line list is not affected.
    if (block != nullptr && block == g_table.data()) {
        g_table.clear();
        g_table.shrink_to_fit();
    }
    return 0;
}

std::span<AnzWertKanal> psGetAnzWertArray() { return g_table; }

int vInitOnLineDatenStruct(const std::string& cardTag) {
    g_online.clear();
    for (int nr : masterParamList()) {
        if (static_cast<int>(g_online.size()) >= kOnLineDatenMax) break;
        const std::string version = sGetParamVersion(nr);
        // A parameter qualifies only if its version text contains both the card tag and the letter
        // n.
        if (version.find(cardTag) == std::string::npos || version.find('n') == std::string::npos) continue;
        int group = 0;
        const int position = iGetParamGruppeMC(&group, nr);
        // An entry needs both numbers, so a negative group or position drops the parameter and
        // later entries move up without a gap.
        if (group < 0 || position < 0) continue;
        int type = 0;
        // Called only for the type; the returned address is not kept, and index 0 stands in for
        // all channels.
        pvGetParamInfo(&type, nr, 0);
        g_online.push_back({nr, type, group, position});
    }
    return 0;
}

void vDeleteOnLineDatenStruct() { g_online.clear(); }

int iGetOnLineDatenAnzahl() { return static_cast<int>(g_online.size()); }

std::span<const OnLineDatenEintrag> psGetOnLineDaten() { return g_online; }
