/*
 * Keeps the parameter values in three fixed pools, for integers, doubles and texts, and reads or
 * writes them by parameter number. kStorage describes a number's type, pool offset, slots and way
 * of choosing a slot. An access goes through pvGetParamInfo, which finds the description, picks
 * the slot and returns an address in a pool or in the temporary sequence record; the get and set
 * functions then copy by type class. Reset and snapshots work on whole pools. The type codes of
 * the master list are a separate array that vFillMasterParamTypes has to fill.
 */
#include "catalogue/value_store.h"

#include "catalogue/int_limits.h"
#include "catalogue/param_id_tables.h"
#include "catalogue/profile_store.h"
#include "catalogue/selection.h"
#include "catalogue/value_store_tables.h"
#include "core/device_state.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <utility>

namespace {

using namespace parstore_detail;

// ---- table checks ------------------------------------------------------------

constexpr int countType(int type)
{
    int n = 0;
    for (const auto& d : kStorage)
        if (d.cls != StoreClass::None && d.type == type) ++n;
    return n;
}

constexpr int countStored()
{
    int n = 0;
    for (const auto& d : kStorage)
        if (d.cls != StoreClass::None) ++n;
    return n;
}

constexpr bool storedOrListed(int id)
{
    if (kStorage[static_cast<unsigned>(id)].cls != StoreClass::None) return true;
    for (int nr : kMasterList)
        if (paramid_detail::kNumberOfId[static_cast<unsigned>(id)] == nr) return true;
    return false;
}

constexpr int countStoredOrListed()
{
    int n = 0;
    for (int id = 0; id < kParamCount; ++id)
        if (storedOrListed(id)) ++n;
    return n;
}

// The twelve counts add up to 687, the total checked below, so a stored number with any other type
// code breaks the build.
static_assert(countType(0) == 44 && countType(1) == 4 && countType(2) == 118 && countType(4) == 59);
static_assert(countType(15) == 57 && countType(16) == 74 && countType(10) == 4 && countType(9) == 0);
static_assert(countType(3) == 71 && countType(5) == 108 && countType(12) == 63 && countType(13) == 85);
static_assert(countStored() == 687, "687 numbers have storage");
static_assert(countStoredOrListed() == 689, "689 numbers have storage or stand in the master list");
static_assert(kMasterList.size() == kMasterParamCount);
// Code that walks the master list has to expect these numbers a second time.
static_assert(kMasterList[313] == 200110 && kMasterList[314] == 200110, "200110 stands twice");
static_assert(kMasterList[341] == 11552 && kMasterList[345] == 11552, "11552 stands twice");
static_assert(kMasterList[363] == 10104 && kMasterList[381] == 10104, "10104 stands twice");

// ---- the store -----------------------------------------------------------------

constexpr std::array<double, kDoublePoolSize> initialDoubles()
{
    std::array<double, kDoublePoolSize> a{};
    // The offset is used without a look at the class, so kInitOne may only be set on values that
    // live in the double pool.
    for (const auto& d : kStorage)
        if (d.flags & kInitOne)
            for (unsigned s = 0; s < d.slots; ++s) a[d.offset + s] = 1.0;
    return a;
}

// Constant-initialised, so the store holds its initial values before any
// other module's start-up code can read it.
constinit std::array<std::int32_t, kIntPoolSize> g_ints{};
constinit std::array<double, kDoublePoolSize> g_doubles = initialDoubles();
constinit std::array<char, kTextPoolSize> g_texts{};
// Runs parallel to kMasterList. Until vFillMasterParamTypes has run it holds 0, which is also the
// code for text.
constinit std::array<int, kMasterParamCount> g_masterTypes{};

std::function<void(const std::string&)>& taskBarText()
{
    static std::function<void(const std::string&)> handler;
    return handler;
}

const StorageDesc* descOf(int paramNr)
{
    const int id = iParamId(paramNr);
    if (id < 0) return nullptr;
    const StorageDesc& d = kStorage[static_cast<unsigned>(id)];
    if (d.cls == StoreClass::None) return nullptr;
    // A second-generation number looks unknown while a first-generation device is active, so it
    // can be neither read nor written then.
    if ((d.flags & kQvlv2Only) && !cGetQVLV2Flag()) return nullptr;
    return &d;
}

// The slot an access reaches, -1 when the value has no slot for it.
int slotOf(const StorageDesc& d, int index)
{
    int slot = 0;
    switch (d.sel) {
    case Select::Single: return 0;
    case Select::ByIndex: slot = index; break;
    // Several indexes share one slot: with accept 4, the indexes 0 to 3 give slot 0 and 4 gives
    // -1.
    case Select::SingleIndexed: return (index >= 0 && index < d.accept) ? 0 : -1;
    // The caller's index plays no part here. The call comes back through pvGetParamInfo, so 30001
    // must not itself be described as ByPdo, or it would never end; the same holds for 33001 and
    // ByHart.
    case Select::ByPdo: slot = iGetIntParamValue(30001, 0, 1); break;
    case Select::ByTelegram: slot = iGetTgIndex(); break;
    case Select::ByJ1939: slot = iGetJ1939Index(); break;
    case Select::ByHart: slot = iGetIntParamValue(33001, 0, 1); break;
    }
    return (slot >= 0 && slot < d.slots) ? slot : -1;
}

void* addressOf(const StorageDesc& d, int slot)
{
    const auto s = static_cast<std::size_t>(slot);
    switch (d.cls) {
    case StoreClass::Text: return &g_texts[d.offset + s * d.textLen];
    case StoreClass::Int:
        // Such an integer occupies a whole double cell and uses its first four bytes, which is why
        // readInt and writeInt copy bytes.
        if (d.flags & kInDoublePool) return &g_doubles[d.offset + s];
        return &g_ints[d.offset + s];
    case StoreClass::Double: return &g_doubles[d.offset + s];
    case StoreClass::None: break;
    }
    return nullptr;
}

std::int32_t readInt(const StorageDesc& d, const void* p)
{
    std::int32_t v = 0;
    std::memcpy(&v, p, sizeof v);
    if (d.flags & kLow16) v &= 0xFFFF;
    return v;
}

void writeInt(const StorageDesc& d, void* p, std::int32_t v)
{
    if (d.flags & kLow16) v &= 0xFFFF;
    std::memcpy(p, &v, sizeof v);
}

// Maximum number of characters a text parameter holds.
std::size_t textCapacity(const StorageDesc& d)
{
    // Such a text holds one character whatever its storage size; the others leave one byte for the
    // terminator.
    if (d.flags & kLenUnlisted) return 1;
    return d.textLen - 1u;
}

// Length of a well-formed UTF-8 sequence starting at s[i], 0 when there is none.
std::size_t utf8SequenceAt(std::string_view s, std::size_t i)
{
    const auto c = static_cast<unsigned char>(s[i]);
    std::size_t len = 0;
    if (c >= 0xC2 && c <= 0xDF) len = 2;
    else if (c >= 0xE0 && c <= 0xEF) len = 3;
    else if (c >= 0xF0 && c <= 0xF4) len = 4;
    else return 0;
    if (i + len > s.size()) return 0;
    for (std::size_t k = 1; k < len; ++k)
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 0;
    return len;
}

// The longest prefix of at most n bytes. Texts are the module's single-byte
// texts, so one byte is one character; a text that is well-formed UTF-8 with
// multi-byte characters is cut only between characters.
std::string_view cutText(std::string_view text, std::size_t n)
{
    if (text.size() <= n) return text;
    std::size_t boundary = 0;
    // Runs on past n, because an invalid byte later in the text still means a plain byte cut. For
    // "aäö" in UTF-8 and n = 4 the characters end at 1, 3 and 5, so 3 bytes are kept.
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        std::size_t len = c < 0x80 ? 1 : utf8SequenceAt(text, i);
        if (len == 0) return text.substr(0, n);  // not UTF-8: a plain byte cut
        if (i + len <= n) boundary = i + len;
        i += len;
    }
    return text.substr(0, boundary);
}

void writeText(const StorageDesc& d, char* buf, int paramNr, std::string_view text)
{
    const std::size_t n = textCapacity(d);
    // The configuration string is a byte string: it is cut by bytes whatever they hold.
    std::string value(paramNr == 10544 ? text.substr(0, std::min(text.size(), n)) : cutText(text, n));
    // Ten given letters are followed by 'X' at positions 10 to 37 and '0' at 38 to 63. The storage
    // of 10544 therefore needs at least 65 bytes to keep a terminator.
    if (paramNr == 10544 && value.size() < 64) {
        // A short configuration string is completed with "not fitted" letters
        // for the inputs and outputs and zeros for the feature part.
        while (value.size() < 64) value.push_back(value.size() <= 37 ? 'X' : '0');
    }
    std::memcpy(buf, value.data(), value.size());
    // Clearing the whole rest ends the text and removes leftovers of a longer one, which bGleich
    // would otherwise see as a difference.
    std::fill(buf + value.size(), buf + d.textLen, '\0');
}

} // namespace

// Result 0 is text, 1 integer and 2 double. Codes such as 8 and 14 have no storage class and give
// -1.
int iGetParamTypeClass(int type)
{
    switch (type) {
    case 0: return 0;
    case 1: case 2: case 4: case 9: case 10: case 15: case 16: return 1;
    case 3: case 5: case 12: case 13: return 2;
    default: return -1;
    }
}

void* pvGetParamInfo(int* type, int paramNr, int index)
{
    const StorageDesc* d = descOf(paramNr);
    if (!d) return nullptr;
    // Set before the slot is checked, so the caller learns the type even when the index leads
    // nowhere and the result is null.
    if (type) *type = d->type;
    const int slot = slotOf(*d, index);
    if (slot < 0) return nullptr;
    // The values of one profile sequence live in the profile store's temporary record.
    if (void* feld = pvGetSequenzTempFeld(paramNr)) return feld;
    return addressOf(*d, slot);
}

// Result 0 means delivered, 1 that there is no value for this number and index, 2 that the output
// matching the type is null. The other outputs stay untouched.
unsigned char cGetParamValue(int paramNr, int index, std::string* text, int* iValue, double* dValue)
{
    int type = -1;
    void* p = pvGetParamInfo(&type, paramNr, index);
    if (!p) return 1;
    const StorageDesc& d = *descOf(paramNr);
    switch (iGetParamTypeClass(type)) {
    case 0: {
        if (!text) return 2;
        const char* buf = static_cast<const char*>(p);
        *text = std::string(buf, strnlen(buf, d.textLen));
        return 0;
    }
    case 1:
        if (!iValue) return 2;
        *iValue = readInt(d, p);
        return 0;
    case 2:
        if (!dValue) return 2;
        std::memcpy(dValue, p, sizeof(double));
        return 0;
    default: return 1;
    }
}

// Results are as in cGetParamValue, with 2 for a null text. Only the argument matching the stored
// type is used, and no limits are checked here.
unsigned char cSetParamValue(int paramNr, int index, const char* text, int iValue, double dValue)
{
    int type = -1;
    void* p = pvGetParamInfo(&type, paramNr, index);
    if (!p) return 1;
    const StorageDesc& d = *descOf(paramNr);
    switch (iGetParamTypeClass(type)) {
    case 0:
        if (!text) return 2;
        writeText(d, static_cast<char*>(p), paramNr, text);
        if (paramNr == 10087 && taskBarText()) {
            const char* stored = static_cast<const char*>(p);
            taskBarText()("ORVA - " + std::string(stored, strnlen(stored, d.textLen)));
        }
        return 0;
    case 1: writeInt(d, p, iValue); return 0;
    case 2: std::memcpy(p, &dValue, sizeof(double)); return 0;
    default: return 1;
    }
}

void vSetTaskBarTextHandler(std::function<void(const std::string&)> handler)
{
    taskBarText() = std::move(handler);
}

// A result of 0 can be a real zero, a missing value, a type other than integer or, with check set,
// a value outside its limits.
int iGetIntParamValue(int paramNr, int index, int check)
{
    int type = -1;
    void* p = pvGetParamInfo(&type, paramNr, index);
    if (!p || iGetParamTypeClass(type) != 1) return 0;
    const int v = readInt(*descOf(paramNr), p);
    if (check && !parlimits_link::withinLimits(v, parlimits_link::readIntLimits(paramNr, index))) return 0;
    return v;
}

int iGetCharTypeLen(int paramNr)
{
    switch (paramNr) {
    case 1103: return 14;
    case 10016: case 10017: case 10018: case 10025: case 10035: case 10038: case 10039: case 10107: return 2;
    case 10110: return 8;
    default: break;
    }
    // Looks in the table directly instead of using descOf, so a second-generation text keeps its
    // length in the first generation. The length includes the terminator.
    const int id = iParamId(paramNr);
    if (id < 0) return 0;
    const StorageDesc& d = kStorage[static_cast<unsigned>(id)];
    if (d.cls != StoreClass::Text || (d.flags & kLenUnlisted)) return 0;
    return d.textLen;
}

std::string pucGetKonfigByte()
{
    std::string s;
    cGetParamValue(10544, 0, &s, nullptr, nullptr);
    return s;
}

void vResetParamStore()
{
    g_ints = {};
    g_doubles = initialDoubles();
    g_texts = {};
    // The type codes go too, so vFillMasterParamTypes has to run again before they are used.
    g_masterTypes = {};
    tsSequenzTemp() = tsSequenz{};
}

void vSetKonfigByte(std::string_view konfig)
{
    const std::string s(konfig);
    cSetParamValue(10544, 0, s.c_str(), 0, 0.0);
}

// Fits a file value to the parameter's type, then to its unit, and stores it. fileType 9 is
// handled as text, 8 as a double and the rest as integers; -1 in either type argument skips that
// step. Result 1 means the type or range does not fit and nothing was stored.
unsigned char cSetDCFParamValue(int paramNr, int index, const char* text, int iValue, double dValue,
                                int fileType, int paramType)
{
    if (fileType != -1 && paramType != -1) {
        const auto in = [paramType](std::initializer_list<int> codes) {
            return std::find(codes.begin(), codes.end(), paramType) != codes.end();
        };
        const bool doubleCode = in({3, 5, 12, 13});
        if (fileType == 9) {
            if (paramType != 0) return 1;
        } else if (fileType == 8) {
            if (in({2, 4, 8, 9, 10, 15, 16})) {
                // A file value that no 32-bit integer can hold (or not a number) does not fit.
                const double t = std::trunc(dValue);
                // The negated range makes a NaN fail as well. Truncating first lets 2147483647.9
                // pass as 2147483647.
                if (!(t >= static_cast<double>(INT32_MIN) && t <= static_cast<double>(INT32_MAX))) return 1;
                iValue = static_cast<int>(t);
            } else if (!doubleCode) {
                return 1;
            }
        } else {
            if (doubleCode) dValue = static_cast<double>(iValue);
            else if (!in({1, 2, 4, 8, 9, 10, 15, 16})) return 1;
        }
    }
    switch (paramNr) {
    case 508: case 509: case 514: case 515:
    case 1206: case 1207: case 1208: case 1209: case 1210: case 1211:
        // Has to follow the type step, which turns an integer 2500 into 2500.0, so that 2.5 is
        // stored.
        dValue *= 0.001;
        break;
    case 10584: {
        // The file gives the baud rate in kbit/s; one too large for the stored bit/s does not fit.
        const std::int64_t baud = static_cast<std::int64_t>(iValue) * 1000;
        // 250 becomes 250000, and 2147483 is the largest value that fits. The 64-bit product keeps
        // the multiplication itself from overflowing.
        if (baud < INT32_MIN || baud > INT32_MAX) return 1;
        iValue = static_cast<int>(baud);
        break;
    }
    default: break;
    }
    cSetParamValue(paramNr, index, text, iValue, dValue);
    return 0;
}

// The type codes of the master list are not part of a snapshot, so a restore leaves them as they
// are.
struct ParamSpeicherSicherung::Daten {
    std::array<std::int32_t, kIntPoolSize> ints;
    std::array<double, kDoublePoolSize> doubles;
    std::array<char, kTextPoolSize> texts;
    tsSequenz temp;
};

ParamSpeicherSicherung::ParamSpeicherSicherung()
    : d_(std::make_unique<Daten>(Daten{g_ints, g_doubles, g_texts, tsSequenzTemp()}))
{
}

// Defined here because the unique_ptr needs the complete Daten to delete it.
ParamSpeicherSicherung::~ParamSpeicherSicherung() = default;

void ParamSpeicherSicherung::vZurueck() const
{
    g_ints = d_->ints;
    g_doubles = d_->doubles;
    g_texts = d_->texts;
    tsSequenz& temp = tsSequenzTemp();
    // The current link is kept across the assignment, so the temporary record stays attached to
    // what follows it now.
    tsSequenz* link = temp.tsNext;
    temp = d_->temp;
    temp.tsNext = link;
}

bool ParamSpeicherSicherung::bGleich() const
{
    const tsSequenz& t = tsSequenzTemp();
    // The doubles are compared as bytes because their pool can also hold integers and because a
    // NaN never equals itself.
    return d_->ints == g_ints && std::memcmp(d_->doubles.data(), g_doubles.data(), sizeof g_doubles) == 0 &&
           d_->texts == g_texts && iSequenzVergleichen(&d_->temp, &t) == 0;
}

std::span<const int, kMasterParamCount> MasterParamList()
{
    return std::span<const int, kMasterParamCount>(kMasterList);
}

std::span<const int, kMasterParamCount> MasterParamTypes()
{
    return std::span<const int, kMasterParamCount>(g_masterTypes);
}

void vFillMasterParamTypes()
{
    // The result depends on the current generation: a second-generation number keeps its former
    // code while a first-generation device is active.
    for (std::size_t i = 0; i < kMasterList.size(); ++i) {
        // A number without storage leaves the type untouched, so the entry keeps its code.
        int type = g_masterTypes[i];
        pvGetParamInfo(&type, kMasterList[i], 0);
        g_masterTypes[i] = type;
    }
}
