// The simulated module (sim_module.h): line handling, faults, wire log, and
// the module's side of both protocol generations and of the bootloader.
#include "sim/sim_module.h"

#include "catalogue/limits.h"
#include "catalogue/transfer_group_tables.h"
#include "catalogue/selection.h"
#include "catalogue/tags.h"
#include "catalogue/transfer_groups.h"
#include "comm/command_guards.h"
#include "catalogue/value_store.h"
#include "comm/status_words.h"
#include "common/test_env.h"
#include "core/device_state.h"
#include "qvllib/hex_file.h"
#include "qvllib/qvllib.h"
#include "sim/pty.h"
#include "sim/sim_catalogue.h"
#include "sim/sim_bus_lists.h"
#include "sim/sim_line_faults.h"
#include "sim/sim_live_values.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <atomic>
#include <bit>
#include <cmath>
#include <deque>
#include <mutex>
#include <set>
#include <thread>
#include <tuple>

#include <poll.h>
#include <pthread.h>
#include <sched.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace orva_sim {
namespace {

// The text that makes the module clear its parameter memory: the catalogue's
// default of 100001, as the program sends it.
std::string clearTextOfCatalogue() {
    std::vector<char> buf(static_cast<std::size_t>(std::max(1, iGetCharTypeLen(100001))) + 1, '\0');
    cGetParamDefVal(buf.data(), 100001, 0);
    buf.back() = '\0';
    return buf.data();
}

using Clock = std::chrono::steady_clock;
using Bytes = std::vector<std::uint8_t>;

// A module is hardware beside the computer: it answers in its own time,
// however busy the computer is. Its thread runs at real-time priority where
// the system grants it, so that a request wakes it at once even while busy
// processes hold every core; else it asks for a short time slice, with which
// the scheduler lets a thread that wakes run before the current one's turn
// is over. Only the program then feels a busy machine, as it would with a
// real module. The thread does not spin, except with exact pacing (below).
void answerPromptly() {
    sched_param rt{};
    rt.sched_priority = sched_get_priority_min(SCHED_FIFO);
    if (::pthread_setschedparam(::pthread_self(), SCHED_FIFO, &rt) == 0) return;
    struct SchedAttr {  // struct sched_attr of the kernel's interface
        std::uint32_t size;
        std::uint32_t policy;
        std::uint64_t flags;
        std::int32_t nice;
        std::uint32_t priority;
        std::uint64_t runtime;  // for SCHED_OTHER: the time slice asked for
        std::uint64_t deadline;
        std::uint64_t period;
    } attr{};
    attr.size = sizeof attr;
    attr.policy = SCHED_OTHER;
    attr.nice = ::getpriority(PRIO_PROCESS, 0);  // this thread's, kept as it is
    attr.runtime = 100'000;  // ns: the shortest slice the scheduler takes
    // Kernels before 6.12 ignore the slice; that is all right.
    ::syscall(SYS_sched_setattr, 0, &attr, 0U);
}

constexpr std::uint8_t STX = 0x02;
constexpr std::uint8_t ETX = 0x03;
constexpr std::uint8_t ACK = 0x06;
constexpr std::uint8_t NAK = 0x15;

// ---- first generation -------------------------------------------------------------
constexpr std::uint8_t V1_ITEM = 0xF1;
constexpr std::uint8_t V1_VALUE = 0xF0;
constexpr std::uint8_t V1_END = 0xF2;
constexpr std::uint8_t V1_DIAG_END = 0xFB;
constexpr std::uint8_t V1_RESYNC = 0xA8;
constexpr std::uint8_t V1_DATA = 0xE0;
constexpr std::uint8_t V1_DIAG = 0xE1;
constexpr std::uint8_t V1_BUS_PZD = 63;      // the live process data of the fieldbus
constexpr std::uint8_t V1_BUS_ZUSTAND = 64;  // the fieldbus state texts
constexpr std::uint8_t V1_STATUS_A = 0xA0;
constexpr std::uint8_t V1_STATUS_B = 0xA1;
constexpr std::uint8_t V1_CONTROL = 0xAA;
constexpr std::size_t V1_MAX_TEXT = 44;

bool isV1WriteCode(int c) {
    static const std::set<int> codes{128, 130, 139, 176, 182, 184, 185, 186, 188, 201, 207};
    return codes.count(c) || (c >= 192 && c <= 199);
}

// The write command whose values a read command reads; -1 for none.
int v1StoreCode(int c) {
    if (isV1WriteCode(c)) return c;
    if (c >= 208 && c <= 223) return c - 16;
    switch (c) {
    case 129: return 128;
    case 140: return 139;
    case 181: return 182;
    case 183: return 184;
    case 178: return 185;
    case 187: return 188;
    case 177: return 177;  // factor values: read only, a store of their own
    case 203: return 203;  // the controller's correction values: read only, a store of their own
    case 144: case 145: case 146: case 147: case 148: return c;  // fieldbus lists: read only
    default: return -1;
    }
}

bool isV1SlowCommand(int c) { return c == 0xA4 || c == 0xA5 || c == 0xA6 || c == 0xA9 || c == 0xAB; }

// ---- second generation --------------------------------------------------------------
std::uint8_t xorCheck(const Bytes& t, std::size_t from, std::size_t to) {
    std::uint8_t x = 0;
    for (std::size_t i = from; i < to; ++i) x ^= t[i];
    return x;
}

// A reply telegram; the length's bits 8-10 go into ADR bits 5-7.
Bytes v2Telegram(int address, int pnu, int pke, int ind, const Bytes& data) {
    std::size_t len = data.size() + 5;
    Bytes t;
    t.reserve(len + 2);
    t.push_back(STX);
    t.push_back(static_cast<std::uint8_t>(len & 0xFF));
    t.push_back(static_cast<std::uint8_t>((address & 0x1F) | ((len >> 8) & 0x07) << 5));
    t.push_back(static_cast<std::uint8_t>(pnu));
    t.push_back(static_cast<std::uint8_t>(pke));
    t.push_back(static_cast<std::uint8_t>(ind));
    t.insert(t.end(), data.begin(), data.end());
    t.push_back(xorCheck(t, 1, t.size()));
    return t;
}

constexpr std::size_t V2_MAX_DATA = 2047 - 5;

std::uint32_t le(const Bytes& b, std::size_t at, std::size_t n) {
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < n; ++i) v |= static_cast<std::uint32_t>(b[at + i]) << (8 * i);
    return v;
}

}  // namespace

std::vector<std::uint8_t> WireValue::bytes() const {
    Bytes b;
    switch (kind) {
    case Kind::U8: b.push_back(static_cast<std::uint8_t>(number)); break;
    case Kind::U16:
        for (int i = 0; i < 2; ++i) b.push_back(static_cast<std::uint8_t>(number >> (8 * i)));
        break;
    case Kind::U32:
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(number >> (8 * i)));
        break;
    case Kind::Text: b.assign(text.begin(), text.end()); break;
    }
    return b;
}

std::string firmwareVersionIn(const std::map<std::uint32_t, std::uint8_t>& image) {
    // The image's bytes in address order, a gap between them as a NUL.
    std::string bytes;
    std::optional<std::uint32_t> next;
    for (const auto& [address, b] : image) {
        if (next && *next != address) bytes.push_back('\0');
        bytes.push_back(static_cast<char>(b));
        next = address + 1;
    }
    const std::string mark = kFirmwareVersionMark;
    const auto at = bytes.find(mark);
    if (at == std::string::npos) return {};
    std::string version;
    for (std::size_t i = at + mark.size(); i < bytes.size() && version.size() < kFirmwareVersionMax; ++i) {
        const unsigned char c = static_cast<unsigned char>(bytes[i]);
        if (!std::isalnum(c) && c != '.' && c != '-' && c != '_') break;
        version.push_back(static_cast<char>(c));
    }
    return version;
}

Profile makeProfile(Family family, int generation, int cardType) {
    Profile p;
    int f = static_cast<int>(family);
    p.family = family;
    p.generation = generation == 1 ? 1 : 2;
    p.cardType = std::clamp(cardType, 0, 3);
    std::string name = pcGetDeviceName(f);
    p.deviceType = name + "-" + std::to_string(p.cardType) + " SIM";
    // A first-generation module runs an older firmware: the lowest version the
    // program supports for the family (variant 2 of the device table).
    const char* sw = pcGetDefDeviceSWVersion(f, p.cardType, p.generation == 1 ? 2 : 0);
    p.softwareVersion = sw && *sw ? sw : "2.0.0.0";
    p.firmwareVersion = "1.0.0.0";
    const char* k = pucGetDefKonfigByte(f, p.cardType);
    p.configuration = k ? std::string(k) : std::string(64, 'X');
    p.vendorId = QVL_USB_VENDOR_ID;
    p.productId = usGetPID(f);
    p.serialNumber = "SIM" + name + std::to_string(p.generation);
    // The channels a module of the family has at least; a GN6 and a BZF have
    // one, as their configuration string's single solenoid output says.
    static const int channels[] = {2, 2, 4, 1, 1, 4};
    // The hardware the configuration string names: one solenoid output per
    // 'P', 'S' or 'U' among its positions 8 to 15, and a channel per output.
    // The program asks for as many channels and solenoids as that string
    // gives; the module holds at least those.
    int ausgaenge = 0;
    for (std::size_t i = 8; i <= 15 && i < p.configuration.size(); ++i)
        if (std::strchr("PSU", p.configuration[i]) != nullptr) ++ausgaenge;
    p.channels = std::max(channels[f], ausgaenge);
    p.solenoids = std::max(2 * channels[f], ausgaenge);
    // Every module has controller 0: the program reads the controller's live
    // group with the current controller on every card type, and counts at
    // least one controller on amplifiers too. The controller cards have one
    // per channel when all controllers can be used freely.
    p.controllers = p.cardType >= 2 ? std::max(p.cardType == 3 ? 4 : 2, p.channels) : 1;
    p.parity = true;
    // GN6 and BZF always talk at 9600 baud; the others at 9600 in the first
    // generation and 57600 in the second, and load firmware at 38400.
    bool slow = family == Family::GN6 || family == Family::BZF;
    p.baud = slow || p.generation == 1 ? 9600 : 57600;
    p.bootBaud = slow ? 9600 : 38400;
    return p;
}

// ============================================================================ Impl

struct SimModule::Impl {
    // An answer of the module: bytes that go out together, after a delay.
    struct Answer {
        Bytes bytes;
        int delayMs = 0;
        bool echo = false;  // a first-generation echo
    };

    explicit Impl(Profile p) : profile(std::move(p)) { freigabeFinden(); }

    mutable std::mutex mutex;
    Profile profile;
    std::unique_ptr<Pty> pty;
    std::string path;
    std::thread thread;
    std::atomic<bool> stopping{false};
    std::atomic<bool> pacing{false};
    std::atomic<bool> exactPacing{false};
    std::atomic<bool> bareWriteAcks{false};
    std::atomic<bool> identityWritable{false};
    std::atomic<bool> resetParsers{false};

    // Stores (guarded by mutex).
    using V2Key = std::tuple<int, int, int>;  // group, position, instance
    using V1Key = std::tuple<int, int, int>;  // write code, item, instance
    std::map<V2Key, WireValue> v2store, v2saved, v2factory;
    std::map<V1Key, std::string> v1store, v1saved, v1factory;
    std::map<int, std::uint8_t> statusBytes, controlBytes;
    std::function<void(int, std::uint16_t)> controlHook;
    std::vector<int> commands;
    std::vector<std::tuple<int, int, int>> v2Writes;  // single writes the module took
    std::function<void(int)> commandHook;
    std::function<void(int, int, int, const WireValue&)> writeHook;
    std::function<void(int, int, int, int)> requestHook;
    std::string clearText = "clear";  // set from the catalogue at start
    bool clearFails = false;
    int clears = 0;
    std::vector<SimModule::Written> writeLog;
    bool statusFollows = false;
    bool enableStuck = false;
    // A profile test travel per channel: the start bit of the control word
    // makes the module busy (status byte 2 bit 5) until its travel time has
    // passed (0: until the stop bit comes); the stop bit ends it at once.
    int travelMs = -1;
    int travelStarts = 0;
    std::map<int, Clock::time_point> travelEnds;  // channels travelling
    void setTravelBusy(int channel, bool busyNow) {
        auto& v = v2store[{4, 200, channel}];
        v = WireValue::u16(busyNow ? (v.number | 0x2000u) : (v.number & ~0x2000u));
        auto& b = statusBytes[33 + 2 * channel];
        b = static_cast<std::uint8_t>(busyNow ? (b | 0x20) : (b & ~0x20));
        if (busyNow) return;
        travelEnds.erase(channel);
    }
    void travelWord(int channel, std::uint16_t word) {  // mutex held
        if (travelMs < 0) return;
        if (word & 0x4000) {
            setTravelBusy(channel, false);
        } else if ((word & 0x2000) && !travelEnds.count(channel)) {
            travelEnds[channel] = travelMs == 0 ? Clock::time_point::max()
                                                : Clock::now() + std::chrono::milliseconds(travelMs);
            setTravelBusy(channel, true);
            ++travelStarts;
        }
    }
    void travelExpire(int channel) {  // mutex held
        auto it = travelEnds.find(channel);
        if (it != travelEnds.end() && Clock::now() >= it->second) setTravelBusy(channel, false);
    }
    // Where a channel's enable (401) lies: (group, position) in the second
    // generation, (write code, item) in the first; the instance is the channel.
    static constexpr int kFreigabeParam = 401;
    static constexpr int kFreigabeAus = 0, kFreigabeExtern = 2;
    std::optional<std::pair<int, int>> freigabeV2, freigabeV1;
    void freigabeFinden() {
        for (const auto& e : orva::pargruppen::mcTabelleGen2())
            if (e.nr == kFreigabeParam && e.gruppe >= 0 && e.pos >= 0 && !freigabeV2) freigabeV2 = {{e.gruppe, e.pos}};
        for (const auto& e : orva::pargruppen::mcTabelleGen1())
            if (e.nr == kFreigabeParam && e.gruppe >= 0 && e.pos >= 32 && !freigabeV1) freigabeV1 = {{e.gruppe, e.pos}};
    }
    bool istFreigabe(int code, int pos, bool ersteGeneration) const {
        const auto& a = ersteGeneration ? freigabeV1 : freigabeV2;
        return a && a->first == code && a->second == pos;
    }
    // Whether a channel the program does not hold runs, by its own enable, as
    // a module in service does: "on" enables it, "off" leaves it in the state
    // 'Disable'; "external" follows its digital input and "external
    // inverted" the opposite. The module's inputs are at rest (no signal), so
    // "external" leaves the channel disabled and "external inverted" enables
    // it. Mutex held.
    bool lokalFreigegeben(int kanal) const {
        int modus = -1;
        if (profile.generation == 1 && freigabeV1) {
            const auto it = v1store.find({freigabeV1->first, freigabeV1->second, kanal});
            if (it != v1store.end() && !it->second.empty()) modus = std::atoi(it->second.c_str());
        } else if (profile.generation != 1 && freigabeV2) {
            const auto it = v2store.find({freigabeV2->first, freigabeV2->second, kanal});
            if (it != v2store.end() && it->second.kind != WireValue::Kind::Text) modus = static_cast<int>(it->second.number);
        }
        return modus != kFreigabeAus && modus != kFreigabeExtern;
    }
    // Status byte 1 as the written control byte and the channel's own enable
    // make it (mutex held): remote by the program or local; active while the
    // program's enable bit is set; a local channel its own enable keeps off
    // is in the state 'Disable' (bit 0), its state "Disabled" (bits 1-2: 1).
    std::uint8_t followedStatus(std::uint8_t control, int kanal) const {
        std::uint8_t st = (control & 0x01) ? 0x40 : 0x20;
        if ((control & 0x02) || enableStuck) st |= 0x06;
        else if ((control & 0x01) == 0 && !lokalFreigegeben(kanal)) st |= 0x03;
        return st;
    }
    // A channel's status after its enable or the set changed (mutex held).
    void statusNachfuehren(int kanal) {
        if (!statusFollows || kanal < 0 || kanal >= profile.channels) return;
        if (profile.generation == 1) {
            const auto c = controlBytes.find(32 + 2 * kanal);
            statusBytes[32 + 2 * kanal] = followedStatus(c == controlBytes.end() ? 0 : c->second, kanal);
            return;
        }
        const auto c = v2store.find({4, 201, kanal});
        const auto control = static_cast<std::uint8_t>(c == v2store.end() ? 0 : c->second.number & 0xFF);
        auto& v = v2store[{4, 200, kanal}];
        v = WireValue::u16((v.number & 0xFF00u) | followedStatus(control, kanal));
    }
    // The CANopen network state of a module with a CANopen bus: channel 0's
    // control word with bit 7 of its low byte set switches the bus to
    // Operational (bits 6 and 7) or Pre-operational (bit 7 only); status byte
    // 2 of every channel shows it in bits 2 and 3 (both set Operational, bit 3
    // alone Pre-operational). Other control words leave it alone. Mutex held.
    static constexpr std::uint8_t kBusZustandBits = 0x0C;
    static constexpr std::size_t kKonfigFeldbus = 21;
    void busZustandFolgen(int kanal, std::uint8_t low) {
        const bool canopen = profile.configuration.size() > kKonfigFeldbus && profile.configuration[kKonfigFeldbus] == 'C';
        if (!canopen || kanal != 0 || (low & 0x80) == 0) return;
        const std::uint8_t zustand = (low & 0x40) ? 0x0C : 0x08;
        for (int k = 0; k < profile.channels; ++k) {
            if (profile.generation == 1) {
                std::uint8_t& b = statusBytes[33 + 2 * k];
                b = static_cast<std::uint8_t>((b & ~kBusZustandBits) | zustand);
            } else {
                auto st = v2store.find({4, 200, k});
                const std::uint32_t alt = st == v2store.end() ? 0 : st->second.number;
                v2store[{4, 200, k}] =
                    WireValue::u16((alt & ~(static_cast<std::uint32_t>(kBusZustandBits) << 8)) |
                                   static_cast<std::uint32_t>(zustand) << 8);
            }
        }
    }
    std::deque<Fault> faults;
    std::deque<Fault> requestFaults;  // DamageRequest: on the way to the module
    Bytes owedNoise;  // NoiseIntoNextExchange: goes out ahead of the next answer
    std::map<FaultKind, int> applied;
    std::size_t answers = 0;
    bool isDead = false;
    std::atomic<bool> isIdle{true};
    std::atomic<bool> busy{false};  // taking a chunk of bytes from the line
    std::atomic<Clock::time_point> deafUntil{};  // after a reset
    Clock::time_point lastTaken{};   // when the module last took a byte (thread only)
    std::vector<WireEvent> log;
    std::unique_ptr<LiveValues> live;  // the values the display reads find moving
    std::map<int, BusListV1> busLists;  // first-generation fieldbus lists by read code
    std::map<int, BusListV1> busListsV2;  // second-generation fieldbus lists by position in group 102
    std::map<int, std::string> busDataV1;  // first-generation live bus data by request byte
    std::array<std::vector<ProfileRecord>, kProfiles> profiles;  // stored sequences per profile
    SimRecorder recorder;

    // The second generation keeps the recorder's range (11543..11545) as
    // 32-bit whole numbers.
    static WireValue recorderRangeValue(int value) { return WireValue::u32(static_cast<std::uint32_t>(value)); }
    static int recorderRangeNumber(const WireValue& v) { return static_cast<int>(static_cast<std::int32_t>(v.number)); }

    // What the recorder takes from the recording parameters when it starts.
    RecorderConfig recorderConfig() const {
        RecorderConfig c;
        for (int k = 0; k < kRecordingChannels; ++k) {
            if (profile.generation == 2) {
                auto it = v2store.find({100, 2, k});
                c.signalCodes.push_back(it == v2store.end() ? k : static_cast<int>(it->second.number));
            } else {
                auto it = v1store.find({128, 34, k});
                c.signalCodes.push_back(it == v1store.end() ? k : std::atoi(it->second.c_str()));
            }
        }
        // The memory and the channels the module reports (11544, 11545).
        if (profile.generation == 2) {
            auto n = v2store.find({100, 221, 0});
            if (n != v2store.end()) c.memoryDepth = recorderRangeNumber(n->second);
            auto k = v2store.find({100, 222, 0});
            if (k != v2store.end()) c.channels = recorderRangeNumber(k->second);
        } else {
            auto n = v1store.find({177, 55, 0});
            if (n != v1store.end()) c.memoryDepth = std::atoi(n->second.c_str());
            auto k = v1store.find({177, 56, 0});
            if (k != v1store.end()) c.channels = std::atoi(k->second.c_str());
        }
        if (profile.generation == 2) {
            auto sl = v2store.find({100, 8, 0});
            if (sl != v2store.end()) c.slope = static_cast<int>(sl->second.number);
        } else {
            auto st = v1store.find({128, 37, 0});
            if (st != v1store.end() && std::atof(st->second.c_str()) > 0) c.sampleTime = std::atof(st->second.c_str());
            auto sl = v1store.find({128, 40, 0});
            if (sl != v1store.end()) c.slope = std::atoi(sl->second.c_str());
        }
        return c;
    }
    // The lines of a recorder answer as they go on the wire; none when the
    // module has just died.
    std::optional<Bytes> recorderAnswer(bool block) {
        const bool readAhead = profile.generation == 1;
        const auto lines = block ? recorder.blockLines(readAhead) : recorder.nextLines(readAhead);
        if (recorder.died()) {
            isDead = true;
            return std::nullopt;
        }
        Bytes b;
        for (const auto& l : lines) {
            b.insert(b.end(), l.begin(), l.end());
            b.push_back(0);
        }
        return b;
    }

    // First-generation parser state (thread only).
    enum class V1State { Idle, Group, Item, Selected, Answered, WriteText, StatusRead, ControlAddr, ControlValue, Data, Diag };
    V1State v1state = V1State::Idle;
    int v1code = 0;
    int v1item = 0;
    std::string v1text;
    std::size_t v1diagPos = 0;
    // Second-generation receive buffer (thread only).
    Bytes v2buf;
    // Bootloader: the mode, the fault switch and what it received are guarded
    // by mutex; its parser state belongs to the thread, which starts it afresh
    // when bootRestart was set by a power cycle.
    bool bootloader = false;
    bool bootRestart = false;
    bool accepted = false;
    int nakBlocks = 0;
    bool bootReady = false;
    Bytes bootFrame;
    std::map<std::uint32_t, std::uint8_t> image;
    std::uint32_t bootCount = 0, bootSum = 0;

    Clock::time_point lineFreeIn{};   // when the program's last byte has crossed (paced lines)
    Clock::time_point lineFreeOut{};  // when the module's last byte has crossed (paced lines)
    bool lastWasEcho = false;         // the last answer echoed a first-generation byte

    // ---- helpers -----------------------------------------------------------------
    int channelOf(int group) const {
        // Instance kinds by group: channel, solenoid, controller groups; the
        // fieldbus group has one instance, its values chosen by its selector.
        switch (group) {
        case 4: return profile.channels;
        case 5: return profile.solenoids;
        case 6: return profile.controllers;
        case kBusGruppeV2: return 1;
        default: return 16;
        }
    }

    int v1Selection(int item) const {  // 101..103 are command 192 items 32..34
        auto it = v1store.find({192, item, 0});
        if (it == v1store.end()) return 0;
        return std::atoi(it->second.c_str());
    }

    int v1Instance(int code, int item) const {
        // The names of the channel (301) and of its controller (302) stand at
        // item 32 of commands 194 and 195, one for each channel (the
        // controller of a channel has the channel's number).
        constexpr int kName = 32;
        switch (code) {
        case 194: return item == kName ? v1Selection(32) : 0;
        case 195: return item == kName ? v1Selection(32) : 0;
        case 196: return v1Selection(32);
        case 197: return v1Selection(33);
        case 198: return v1Selection(34);
        case 128: return item >= 34 && item <= 36 ? v1RecordingChannel() : 0;
        case 188: return item != 32 && busEinmalV1.count(item) == 0 ? v1BusIndex() : 0;
        default: return 0;
        }
    }

    // The recording channel the program selected (200102); the signal, trigger
    // and scaling of a recording channel (200103..200105) are kept per channel.
    static constexpr int kRecordingChannels = 6;
    int v1RecordingChannel() const {
        auto it = v1store.find({128, 33, 0});
        const int k = it == v1store.end() ? 0 : std::atoi(it->second.c_str());
        return k >= 0 && k < kRecordingChannels ? k : 0;
    }
    // The fieldbus group holds one set of values per bus index (PDO,
    // telegram, J1939 or HART index), chosen by the selector at its position 0.
    static constexpr int kBusGruppeV2 = 101;
    // Values of the module's own bus that are no bus index's (a CANopen
    // module's SYNC and heartbeat times ...) are kept once, whatever the
    // selector: their positions in either generation.
    std::set<int> busEinmalV2, busEinmalV1;
    bool isBusSetValue(int group, int pnu, int inst) const {
        return group == kBusGruppeV2 && pnu != 0 && inst == 0 && busEinmalV2.count(pnu) == 0;
    }
    void busEinmalFinden() {
        const char bus = profile.configuration.size() > 21 ? profile.configuration[21] : 'A';
        const char schluessel = bus == 'B' ? 'h' : bus == 'C' ? 'c' : bus == 'D' ? 'k' : bus == 'E' ? 'q' : 0;
        if (schluessel == 0) return;
        const auto einmal = [&](int nr) {
            std::string tags;
            vGetParamVersion(tags, nr);
            if (tags.find(schluessel) == std::string::npos) return false;
            const int art = iGetParamArray(nr);
            return art != kArrayPdo && art != kArrayTelegram && art != kArrayJ1939 && art != kArrayHart;
        };
        for (const auto& e : orva::pargruppen::mcTabelleGen2())
            if (e.gruppe == kBusGruppeV2 && einmal(e.nr)) busEinmalV2.insert(e.pos);
        for (const auto& e : orva::pargruppen::mcTabelleGen1())
            if (e.gruppe == 188 && einmal(e.nr)) busEinmalV1.insert(e.pos);
    }
    int v2BusIndex() const {
        auto it = v2store.find({kBusGruppeV2, 0, 0});
        return it == v2store.end() ? 0 : static_cast<int>(it->second.number & 0xFF);
    }
    int v1BusIndex() const {
        auto it = v1store.find({188, 32, 0});
        return it == v1store.end() ? 0 : std::clamp(std::atoi(it->second.c_str()), 0, 255);
    }
    int v2RecordingChannel() const {
        auto it = v2store.find({100, 1, 0});
        const int k = it == v2store.end() ? 0 : static_cast<int>(it->second.number);
        return k >= 0 && k < kRecordingChannels ? k : 0;
    }

    // Profiles (group 15): writing the sequence index (position 0) of a
    // profile puts that stored sequence into the transfer record (positions
    // 2 to 8, instance 0); writing the last sequence number (position 255)
    // stores the record as that sequence, and 255 empties the profile. The
    // count (position 200) follows what is stored.
    static constexpr int kProfilGruppeV2 = 15;
    void profileCount(int p) {
        auto it = v2store.find({kProfilGruppeV2, 200, p});
        const auto n = static_cast<std::uint32_t>(profiles[static_cast<std::size_t>(p)].size());
        if (it != v2store.end()) it->second.number = n;
        else v2store[{kProfilGruppeV2, 200, p}] = WireValue::u8(n);
    }
    void profileWritten(int pnu, int p, std::uint32_t v) {
        if (p < 0 || p >= kProfiles) return;
        auto& seqs = profiles[static_cast<std::size_t>(p)];
        if (pnu == 0) {
            if (v >= seqs.size()) return;
            for (int i = 0; i < kProfileRecordValues; ++i)
                v2store[{kProfilGruppeV2, kProfileRecordFirst + i, 0}] = seqs[v][static_cast<std::size_t>(i)];
        } else if (pnu == 255) {
            if (v == 255) {
                seqs.clear();
            } else if (v < 64) {
                ProfileRecord r;
                for (int i = 0; i < kProfileRecordValues; ++i) {
                    auto it = v2store.find({kProfilGruppeV2, kProfileRecordFirst + i, 0});
                    if (it != v2store.end()) r[static_cast<std::size_t>(i)] = it->second;
                }
                seqs.resize(v + 1);
                seqs[v] = r;
            }
            profileCount(p);
        }
    }
    // Second-generation fieldbus lists: a read of a list's position answers
    // the next row, its fields separated by NUL bytes.
    static constexpr int kBusListGruppeV2 = 102;

    // The temperature statistics and operating hours (1501..1509): the first
    // generation writes them with code 199 (items 32..40), the second in group 7.
    static constexpr int kStatistikSchreibV1 = 199;
    // The output functions' row (1103 to 1116, one byte per function), where
    // the second generation keeps it.
    static constexpr int kErsteAusgangsFunktion = 1103;
    std::set<std::pair<int, int>> festeZeilen;
    static constexpr int kStatistikGruppeV2 = 7;
    static constexpr int kStatistikWerte = 9;
    int statistikResets = 0;
    void statistikReset(const std::string& text) {
        if (std::strtod(text.c_str(), nullptr) != dGetStatistikResetWert()) return;
        for (int i = 0; i < kStatistikWerte; ++i) v1store[{kStatistikSchreibV1, 32 + i, 0}] = "0";
        ++statistikResets;
    }

    // The resolution the module reports for its command value and feedback
    // (11528, 11535) follows its own set: worked out from what it holds
    // whenever it is read, as a module does after its scaling changed.
    FaktorRegel faktorRegel;
    // The number the module keeps for a parameter of the rule at a channel or
    // controller (mutex held).
    std::optional<double> modulZahl(int nr, int kanal) const {
        const auto o = faktorRegel.orte.find(nr);
        if (o == faktorRegel.orte.end()) return std::nullopt;
        const auto [gruppe, pos, vorzeichen] = o->second;
        if (profile.generation == 1) {
            const bool proKanal = gruppe >= 196 && gruppe <= 198;
            const auto it = v1store.find({gruppe, pos, proKanal ? kanal : 0});
            if (it == v1store.end()) return std::nullopt;
            return std::strtod(it->second.c_str(), nullptr);
        }
        const bool proKanal = gruppe >= 4 && gruppe <= 6;
        const auto it = v2store.find({gruppe, pos, proKanal ? kanal : 0});
        if (it == v2store.end() || it->second.kind == WireValue::Kind::Text) return std::nullopt;
        const std::uint32_t n = it->second.number;
        if (!vorzeichen) return static_cast<double>(n);
        switch (it->second.kind) {
        case WireValue::Kind::U8: return static_cast<std::int8_t>(n & 0xFFu);
        case WireValue::Kind::U16: return static_cast<std::int16_t>(n & 0xFFFFu);
        default: return static_cast<std::int32_t>(n);
        }
    }
    // A factor a test sets is what the module reports from then on, as a
    // module with another resolution would (mutex held).
    std::set<std::pair<int, int>> faktorenFest;
    void faktorGesetzt(int gruppe, int pos) {
        if ((gruppe == faktorRegel.sollwert.gruppe && pos == faktorRegel.sollwert.pos) ||
            (gruppe == faktorRegel.istwert.gruppe && pos == faktorRegel.istwert.pos))
            faktorenFest.insert({gruppe, pos});
    }
    // The factor a read at this place answers, when it is one the module
    // works out (mutex held).
    std::optional<double> berechnet(int gruppe, int pos, int kanal) const {
        if (faktorenFest.count({gruppe, pos})) return std::nullopt;
        const auto zahl = [this](int nr, int k) { return modulZahl(nr, k); };
        if (gruppe == faktorRegel.sollwert.gruppe && pos == faktorRegel.sollwert.pos)
            return berechneterFaktor(faktorRegel, 11528, kanal, zahl);
        if (gruppe == faktorRegel.istwert.gruppe && pos == faktorRegel.istwert.pos)
            return berechneterFaktor(faktorRegel, 11535, kanal, zahl);
        return std::nullopt;
    }
    // A factor as the second generation moves it: an IEEE single.
    static WireValue faktorWert(double f) {
        return WireValue::u32(std::bit_cast<std::uint32_t>(static_cast<float>(f)));
    }
    // A factor as the first generation writes it: a decimal number with '.'
    // and no exponent, to its last significant digit.
    static std::string faktorText(double f) {
        char text[64];
        std::snprintf(text, sizeof text, "%.20f", f);
        std::string t = text;
        while (t.size() > 1 && t.back() == '0') t.pop_back();
        if (t.back() == '.') t.pop_back();
        return t;
    }

    void seed() {
        const Profile& p = profile;
        const std::string ident[] = {p.deviceType, p.softwareVersion, p.firmwareVersion, p.configuration,
                                     "PN-" + p.serialNumber, p.serialNumber, p.serialNumber, ""};
        for (int i = 0; i < 8; ++i) {
            v2store[{51, i, 0}] = WireValue::txt(ident[i]);
            v1store[{185, 32 + i, 0}] = ident[i];
        }
        // A value text of the first generation holds at most 44 characters;
        // those modules deliver the configuration string with 38.
        v1store[{185, 35, 0}] = p.configuration.substr(0, 38);
        for (int i = 0; i < 3; ++i) {  // data-set information: file name, date, time
            v2store[{51, 8 + i, 0}] = WireValue::txt("");
            v1store[{182, 32 + i, 0}] = "";
        }
        v2store[{51, 255, 0}] = WireValue::u16(0x11);  // 10549, the module's status
        for (int c = 0; c < p.channels; ++c) {
            v2store[{4, 200, c}] = WireValue::u16(0x0006);  // channel active
            v2store[{4, 201, c}] = WireValue::u16(0);
            v2store[{4, 243, c}] = WireValue::u16(0);
        }
        v2store[{52, 0, 0}] = WireValue::u32(0);
        v2store[{52, 1, 0}] = WireValue::u32(0);
        v2store[{52, 2, 0}] = WireValue::u32(0);
        for (int i = 0; i < 3; ++i) v1store[{192, 32 + i, 0}] = "0";
        // The controller window reads its eight correction values (the seven
        // values and the number of the active one) as items 41 to 48 of 203.
        for (int i = 0; i < 8; ++i) v1store[{203, 41 + i, 0}] = "0";
        // Everything else the program can ask for, from the catalogue's maps.
        seedFromCatalogue(profile, v2store, v1store);
        busEinmalFinden();
        // The output functions' row is as long as the module has functions.
        for (const auto& e : orva::pargruppen::mcTabelleGen2())
            if (e.nr == kErsteAusgangsFunktion) festeZeilen.insert({e.gruppe, e.pos});
        faktorRegel = orva_sim::faktorRegel(profile);
        // Every profile has its own sequence index, count, last sequence and
        // profile data, as the first profile has them.
        for (int pnu : {0, 1, 200, 255}) {
            auto basis = v2store.find({kProfilGruppeV2, pnu, 0});
            if (basis == v2store.end()) continue;
            const WireValue v = basis->second;
            for (int p = 1; p < kProfiles; ++p) v2store.try_emplace({kProfilGruppeV2, pnu, p}, v);
        }
        v2saved = v2factory = v2store;
        v1saved = v1factory = v1store;
        live = std::make_unique<LiveValues>(profile, v2store);
        // The recorder records the live values of its signals as they stand
        // when a sample is taken, every channel of it at the same moment
        // (thread only, under the module's lock).
        recorder.setSampleMoment([this] {
            if (live) live->apply(v2store, v1store);
        });
        recorder.setLiveSource([this](int code) -> std::optional<std::int64_t> {
            const int signal = code & 0xFF;
            const int param = SimRecorder::signalParameter(signal);
            if (!live || param == 0) return std::nullopt;
            return live->recorded(param, (code >> 8) & 0x07, SimRecorder::bitSignal(signal), v2store, v1store);
        });
    }

    void logByte(bool fromProgram, std::uint8_t b) {
        std::lock_guard lock(mutex);
        log.push_back({fromProgram, b, Clock::now()});
    }

    // A character's time on the line, to the nanosecond: a character paced
    // in whole microseconds would run the line faster than its rate.
    std::chrono::nanoseconds charTime() const {
        int baud = pty ? pty->lineBaud() : 0;
        if (baud <= 0) baud = 9600;
        bool boot;
        {
            std::lock_guard lock(mutex);
            boot = bootloader;
        }
        // The download runs without parity; otherwise the profile tells (a
        // pseudo-terminal does not keep the parity the program asked for).
        bool parity = !boot && (profile.parity || (pty && pty->lineParity()));
        return std::chrono::nanoseconds((parity ? 11LL : 10LL) * 1'000'000'000LL / baud);
    }

    bool sleepMs(int ms) {  // false when stopping
        auto until = Clock::now() + std::chrono::milliseconds(ms);
        while (Clock::now() < until) {
            if (stopping) return false;
            std::this_thread::sleep_for(std::min<Clock::duration>(std::chrono::milliseconds(5), until - Clock::now()));
        }
        return !stopping;
    }

    // Waits until the given time; with exact pacing the last stretch is spun.
    // A sleep on a virtual machine now and then ends one or two hundred
    // microseconds late; a byte taken that late would count against the
    // program's turn. The spun stretch stays under half a character, so that
    // on a fast line the module still sleeps between its bytes and leaves the
    // processor to the others. Plain pacing spins only the stretch it is
    // given (the end of an answer).
    void waitUntil(Clock::time_point until, std::chrono::nanoseconds zeichen,
                   std::chrono::nanoseconds spin = std::chrono::nanoseconds(0)) const {
        const auto gesponnen =
            exactPacing ? std::min<std::chrono::nanoseconds>(std::chrono::microseconds(300), zeichen / 2) : spin;
        if (gesponnen.count() <= 0) {
            std::this_thread::sleep_until(until);
            return;
        }
        if (until - Clock::now() > gesponnen) std::this_thread::sleep_until(until - gesponnen);
        while (Clock::now() < until) {
        }
    }

    void writeOut(const Bytes& bytes) {
        if (bytes.empty()) return;
        if (pacing) {
            const auto step = charTime();
            // A module's UART holds a byte the moment it has crossed, and a
            // prompt answer starts then: the thread's wake-up from that
            // character's sleep, late by some tens of microseconds, is not
            // the module's. An answer after a pause of the module's own
            // starts when it is sent. Characters never overlap on the line.
            auto next = Clock::now();
            if (next - lineFreeIn < step) next = lineFreeIn;
            next = std::max(next, lineFreeOut);
            // The program waits for an answer's last byte: that one is not
            // handed over late. A late byte before it costs nothing, as each
            // byte's time is counted from the one before it on the line.
            const auto spinAtEnd = std::min<std::chrono::nanoseconds>(std::chrono::microseconds(100), step / 2);
            for (std::size_t i = 0; i < bytes.size(); ++i) {
                next += step;
                waitUntil(next, step, i + 1 == bytes.size() ? spinAtEnd : std::chrono::nanoseconds(0));
                pty->send(Bytes{bytes[i]});
                logByte(false, bytes[i]);
            }
            lineFreeOut = next;
            return;
        }
        // Logged once they are on the line: a test that sees a byte sent
        // knows that the program's side of the line holds it.
        pty->send(bytes);
        for (auto b : bytes) logByte(false, b);
    }

    // Applies the next fault to an answer and sends what is left of it.
    void emit(Answer a) {
        std::optional<Fault> f;
        Bytes noise;  // noise that followed the last answer, when it falls into this exchange
        {
            std::lock_guard lock(mutex);
            if (isDead) return;
            ++answers;
            noise.swap(owedNoise);
            if (!faults.empty()) {
                Fault& front = faults.front();
                bool applies = answers > front.afterAnswers &&
                               ((front.kind != FaultKind::LostEcho && !front.echoesOnly) || a.echo);
                if (applies) {
                    if (front.skip > 0) {
                        --front.skip;
                    } else {
                        f = front;
                        ++applied[front.kind];
                        if (front.count > 0 && --front.count == 0) faults.pop_front();
                    }
                }
            }
        }
        lastWasEcho = a.echo;
        if (a.delayMs > 0 && !sleepMs(a.delayMs)) return;
        if (!noise.empty()) a.bytes.insert(a.bytes.begin(), noise.begin(), noise.end());
        if (!f) {
            writeOut(a.bytes);
            return;
        }
        if (isLineFault(f->kind)) {
            writeOut(lineFault(*f, std::move(a.bytes)));
            return;
        }
        switch (f->kind) {
        case FaultKind::NoiseIntoNextExchange:
            if (noise.empty()) {
                std::lock_guard lock(mutex);
                owedNoise = idleNoise();
            }
            writeOut(a.bytes);
            return;
        case FaultKind::IdleBytes:
            writeOut(a.bytes);
            if (sleepMs(std::max(1, f->delayMs))) writeOut(idleNoise());
            return;
        case FaultKind::Reset:
            // The answer never leaves; the module starts afresh and hears
            // nothing while it boots.
            resetParsers = true;
            deafUntil = Clock::now() + std::chrono::milliseconds(f->delayMs);
            return;
        case FaultKind::Silence:
        case FaultKind::LostEcho:
            return;
        case FaultKind::Delay:
        case FaultKind::LateReply:
            if (sleepMs(f->delayMs)) writeOut(a.bytes);
            return;
        case FaultKind::WrongCheck:
            if (!a.bytes.empty()) a.bytes.back() ^= 0xFF;
            writeOut(a.bytes);
            return;
        case FaultKind::Garbage: {
            std::uint8_t x = 0x5A;
            for (auto& b : a.bytes) {
                x = static_cast<std::uint8_t>(x * 37 + 11);
                b = x == STX ? 0x7E : x;
            }
            writeOut(a.bytes);
            return;
        }
        case FaultKind::NoiseBefore: {
            Bytes noisy{0xFF, 0x00, 0x13, 0x80, 0x55};
            noisy.insert(noisy.end(), a.bytes.begin(), a.bytes.end());
            writeOut(noisy);
            return;
        }
        case FaultKind::DieMidAnswer: {
            Bytes half(a.bytes.begin(), a.bytes.begin() + static_cast<std::ptrdiff_t>(a.bytes.size() / 2));
            writeOut(half);
            std::lock_guard lock(mutex);
            isDead = true;
            return;
        }
        default:
            writeOut(a.bytes);
            return;
        case FaultKind::ErrorReply:
            if (profile.generation == 2 && a.bytes.size() >= 7)
                writeOut(v2Telegram(profile.address, a.bytes[3], 0x70 | (a.bytes[4] & 0x0F), a.bytes[5],
                                    Bytes{static_cast<std::uint8_t>(f->errorNumber)}));
            else
                writeOut(a.bytes);
            return;
        }
    }

    // Tells the hook about a control word the program wrote (without the lock).
    void controlWritten(int channel, std::uint16_t word) {
        std::function<void(int, std::uint16_t)> hook;
        {
            std::lock_guard lock(mutex);
            hook = controlHook;
        }
        if (hook) hook(channel, word);
    }

    // ---- clearing the parameter memory ----------------------------------------------
    // Where the clear text travels: second generation group 52 position 2,
    // first generation write code 130 item 32.
    static constexpr int kClearGroup = 52;
    static constexpr int kClearPnu = 2;
    static constexpr int kClearCodeV1 = 130;
    static constexpr int kClearItemV1 = 32;

    // Empties the store unless the module is set to refuse; true when cleared.
    bool clearTaken() {
        std::lock_guard lock(mutex);
        if (clearFails) return false;
        // The identity lives in the firmware, not in the parameter memory.
        for (auto& [key, v] : v2store)
            if (std::get<0>(key) != 51) v = v.kind == WireValue::Kind::Text ? WireValue::txt("") : WireValue{v.kind, 0, {}};
        for (auto& [key, t] : v1store)
            if (std::get<0>(key) != 185)
                t = !t.empty() && (std::isdigit(static_cast<unsigned char>(t[0])) || t[0] == '-') ? "0" : "";
        ++clears;
        return true;
    }

    // ---- module commands ---------------------------------------------------------
    void doCommand(int command) {
        std::function<void(int)> hook;
        {
            std::lock_guard lock(mutex);
            switch (command) {
            case 164: v2saved = v2store; v1saved = v1store; break;
            case 165: {
                // The status and control words are the running state, not part of the data set.
                std::map<V2Key, WireValue> lauf;
                for (const auto& [key, v] : v2store)
                    if (std::get<0>(key) == 4 && (std::get<1>(key) == 200 || std::get<1>(key) == 201)) lauf[key] = v;
                v2store = v2saved;
                for (const auto& [key, v] : lauf) v2store[key] = v;
                v1store = v1saved;
                break;
            }
            case 166: v2store = v2factory; v1store = v1factory; break;
            case 169: v2factory = v2store; v1factory = v1store; break;
            default: break;
            }
            // The set the module runs on now enables its channels or not.
            if (command == 165 || command == 166)
                for (int k = 0; k < profile.channels; ++k) statusNachfuehren(k);
            commands.push_back(command);
            hook = commandHook;
        }
        if (hook) hook(command);
    }

    // ---- first generation ----------------------------------------------------------
    void echo(std::uint8_t b, int delayMs = 0) { emit({Bytes{b}, delayMs, true}); }

    void v1Feed(std::uint8_t b) {
        // 0xA8 resynchronises a module that waits for a command (it is never
        // echoed). Inside an exchange the module keeps its state: where it
        // waits for data (an item number, an address, a value, a character of
        // a text, a data code) 0xA8 is that data, elsewhere it is ignored.
        switch (v1state) {
        case V1State::Idle:
            if (v1StoreCode(b) >= 0) {
                v1code = b;
                v1state = V1State::Group;
                echo(b);
            } else if (b == V1_STATUS_A || b == V1_STATUS_B) {
                v1state = V1State::StatusRead;
                echo(b);
            } else if (b == V1_CONTROL) {
                v1state = V1State::ControlAddr;
                echo(b);
            } else if (b == V1_DATA) {
                bool verweigert = false;
                {
                    std::lock_guard lock(mutex);
                    if (live) live->apply(v2store, v1store);
                    verweigert = recorder.settings().fault == RecorderFault::NoDataMode && recorder.running();
                }
                if (!verweigert) {
                    v1state = V1State::Data;
                    echo(b);
                }
            } else if (b == V1_DIAG) {
                v1state = V1State::Diag;
                v1diagPos = 0;
                echo(b);
            } else if (isV1SlowCommand(b)) {
                doCommand(b);
                echo(b, profile.commandDoneMs);  // echoed once done
            } else if (b == V1_END) {
                echo(b);
            } else if (b == V1_BUS_PZD || b == V1_BUS_ZUSTAND) {
                busStream(b);
            }
            // anything else (0xA8 too) is not a command: no answer
            return;
        case V1State::Group:
        case V1State::Answered:
            if (b == V1_ITEM) {
                v1state = V1State::Item;
                echo(b);
            } else if (b == V1_END) {
                v1state = V1State::Idle;
                echo(b);
            } else if (b == V1_VALUE && v1state == V1State::Answered) {
                sendV1Value();  // the program asks again
            }
            return;
        case V1State::Item:
            v1item = b;
            v1state = V1State::Selected;
            echo(b);
            return;
        case V1State::Selected:
            if (b == V1_VALUE) {
                sendV1Value();
                v1state = V1State::Answered;
            } else if (b == V1_ITEM && isV1WriteCode(v1code)) {
                v1text.clear();
                v1state = V1State::WriteText;
                echo(b);
            } else if (b == V1_END) {
                v1state = V1State::Idle;
                echo(b);
            }
            return;
        case V1State::WriteText:
            if (b == 0) {
                if (v1text.size() <= V1_MAX_TEXT) {
                    std::lock_guard lock(mutex);
                    int inst = v1Instance(v1code, v1item);
                    if (v1code == kStatistikSchreibV1 && v1item == 32) statistikReset(v1text);
                    else v1store[{v1code, v1item, inst}] = v1text;
                    writeLog.push_back({v1code, v1item, inst, 0, v1text});
                    if (istFreigabe(v1code, v1item, true)) statusNachfuehren(inst);
                    if (v1code == 128 && v1item == 32) recorder.command(std::atoi(v1text.c_str()), recorderConfig());
                    if (v1code == 128 && v1item == 33) recorder.selector(std::atoi(v1text.c_str()));
                    // The program's control word of a channel travels as a value of code 186.
                    if (v1code == 186 && v1item >= 32 && v1item < 32 + profile.channels)
                        travelWord(v1item - 32, static_cast<std::uint16_t>(std::atoi(v1text.c_str())));
                }
                Bytes e(v1text.begin(), v1text.end());
                e.push_back(0);
                v1state = V1State::Group;
                if (v1code == kClearCodeV1 && v1item == kClearItemV1 && v1text == clearText) {
                    if (clearTaken()) emit({e, profile.clearDoneMs, true});
                    return;
                }
                emit({e, 0, true});
            } else if (v1text.size() < V1_MAX_TEXT + 1) {
                // One character more than a text holds marks it as too long:
                // it is taken to its NUL, which then stores nothing.
                v1text.push_back(static_cast<char>(b));
            }
            return;
        case V1State::StatusRead:
            if (b == V1_END) {
                v1state = V1State::Idle;
                echo(b);
            } else {
                std::uint8_t v;
                {
                    std::lock_guard lock(mutex);
                    if (b >= 33 && (b - 33) % 2 == 0) travelExpire((b - 33) / 2);
                    auto it = statusBytes.find(b);
                    v = it == statusBytes.end() ? 0 : it->second;
                }
                emit({Bytes{v}, 0, false});
            }
            return;
        case V1State::ControlAddr:
            if (b == V1_END) {
                v1state = V1State::Idle;
            } else {
                v1item = b;
                v1state = V1State::ControlValue;
            }
            echo(b);
            return;
        case V1State::ControlValue: {
            const int kanal = (v1item - 32) / 2;
            std::uint16_t wort = 0;
            {
                std::lock_guard lock(mutex);
                controlBytes[v1item] = b;
                writeLog.push_back({V1_CONTROL, v1item, 0, b, {}});
                if (statusFollows && v1item >= 32 && (v1item - 32) % 2 == 0)
                    statusBytes[v1item] = followedStatus(b, (v1item - 32) / 2);
                if (v1item >= 32 && (v1item - 32) % 2 == 0) busZustandFolgen(kanal, b);
                const int basis = 32 + 2 * kanal;
                wort = static_cast<std::uint16_t>(controlBytes[basis] | controlBytes[basis + 1] << 8);
                if (v1item >= 32 && (v1item - 32) % 2 == 1) travelWord(kanal, wort);
            }
            v1state = V1State::ControlAddr;
            // A control word is whole once its second byte is written.
            if (v1item >= 32 && (v1item - 32) % 2 == 1) controlWritten(kanal, wort);
            echo(b);
            return;
        }
        case V1State::Data:
            if (b == V1_END) {
                v1state = V1State::Idle;
                echo(b);
            } else if (b == V1_BUS_PZD || b == V1_BUS_ZUSTAND) {
                // The data mode has no values behind these two numbers: they
                // ask for the fieldbus values here too.
                busStream(b);
            } else if ((b == 'Q' || b == 'P') && recorderActive()) {
                std::optional<Bytes> a;
                {
                    std::lock_guard lock(mutex);
                    a = recorderAnswer(b == 'Q');
                }
                if (a) emit({*a, 0, false});
            } else {
                std::string text;
                {
                    std::lock_guard lock(mutex);
                    auto it = v1store.find({224, b, v1Selection(32)});
                    text = it == v1store.end() ? "0" : it->second;
                }
                Bytes a(text.begin(), text.end());
                a.push_back(ETX);
                emit({a, 0, false});
            }
            return;
        case V1State::Diag:
            if (b == V1_VALUE) {
                std::uint8_t code = V1_DIAG_END;
                if (v1diagPos < profile.diagnosis.size()) code = profile.diagnosis[v1diagPos++];
                emit({Bytes{code}, 0, false});
            } else if (b == V1_END) {
                v1state = V1State::Idle;
                echo(b);
            }
            return;
        }
    }

    // The live fieldbus values: every request byte is answered with one pass
    // of the values, each ended by ','. The program sends the byte again at
    // the end of a pass, so the next pass is on its way while it works.
    void busStream(std::uint8_t b) {
        std::string t;
        {
            std::lock_guard lock(mutex);
            auto it = busDataV1.find(b);
            if (it != busDataV1.end()) t = it->second;
        }
        if (!t.empty()) emit({Bytes(t.begin(), t.end()), 0, false});
    }

    bool recorderActive() {
        std::lock_guard lock(mutex);
        return recorder.running();
    }

    void sendV1Value() {
        std::string text;
        {
            std::lock_guard lock(mutex);
            int code = v1StoreCode(v1code);
            auto it = v1store.find({code, v1item, v1Instance(code, v1item)});
            if (it == v1store.end()) it = v1store.find({code, v1item, 0});  // a bus index not written yet
            if (it != v1store.end()) text = it->second;
            // The command-value factor of the selected channel, the feedback
            // factor of the selected controller.
            const int auswahl = v1item == faktorRegel.istwert.pos ? v1Selection(34) : v1Selection(32);
            if (const auto f = berechnet(code, v1item, auswahl)) text = faktorText(*f);
            // A list the module was not given: it has none ("-1").
            if (code >= 144 && code <= 148) text = busLists[code].answer(v1item);
        }
        if (text.size() > V1_MAX_TEXT) text.resize(V1_MAX_TEXT);
        Bytes a(text.begin(), text.end());
        a.push_back(0);
        emit({a, 0, false});
    }

    // ---- second generation ---------------------------------------------------------
    void v2Feed(std::uint8_t b) {
        if (v2buf.empty() && b != STX) return;  // between telegrams only STX counts
        v2buf.push_back(b);
        if (v2buf.size() < 3) return;
        std::size_t len = v2buf[1] | static_cast<std::size_t>((v2buf[2] >> 5) & 0x07) << 8;
        if (len < 5) {  // no telegram is that short: hunt for the next STX
            v2buf.clear();
            return;
        }
        if (v2buf.size() < len + 2) return;
        Bytes t;
        t.swap(v2buf);
        if (xorCheck(t, 1, t.size() - 1) != t.back()) return;  // damaged: no answer
        if ((t[2] & 0x1F) != profile.address) return;          // for another module
        v2Request(t);
    }

    Bytes v2Error(const Bytes& req, int n) const {
        return v2Telegram(profile.address, req[3], 0x70 | (req[4] & 0x0F), req[5], Bytes{static_cast<std::uint8_t>(n)});
    }

    void v2Request(const Bytes& req) {
        int pnu = req[3];
        int kind = req[4] & 0xF0;
        int inst = req[4] & 0x0F;
        int group = req[5];
        Bytes data(req.begin() + 6, req.end() - 1);
        std::function<void(int, int, int, int)> anfrageHook;
        {
            std::lock_guard lock(mutex);
            anfrageHook = requestHook;
        }
        if (anfrageHook) anfrageHook(group, pnu, kind, inst);
        Bytes reply;
        std::optional<int> command;
        if (group == kClearGroup && pnu == kClearPnu && kind == 0x50 && std::string(data.begin(), data.end()) == clearText) {
            reply = clearTaken() ? v2Telegram(profile.address, pnu, 0x30 | inst, group, data) : v2Error(req, 2);
            emit({reply, profile.clearDoneMs, false});
            return;
        }
        {
            std::lock_guard lock(mutex);
            reply = v2Answer(req, pnu, kind, inst, group, data, command);
            if (kind != 0x10 && kind != 0x90 && reply.size() > 4 && (reply[4] & 0xF0) != 0x70)
                v2Writes.emplace_back(group, pnu, inst);
        }
        if (command) doCommand(*command);
        if (reply.empty()) return;  // the module died on this request
        std::function<void(int, int, int, const WireValue&)> schreibHook;
        std::optional<WireValue> geschrieben;
        {
            std::lock_guard lock(mutex);
            schreibHook = writeHook;
            const bool schreiben = kind != 0x10 && kind != 0x90 && reply.size() > 4 && (reply[4] & 0xF0) != 0x70;
            if (schreibHook && schreiben) {
                auto it = v2store.find({group, pnu, inst});
                if (it != v2store.end()) geschrieben = it->second;
            }
        }
        if (schreibHook && geschrieben) schreibHook(group, pnu, inst, *geschrieben);
        // A write of the control word (group 4, position 201) that the module took;
        // told before the reply goes out, so the program never sees the reply first.
        if (group == 4 && pnu == 201 && kind != 0x10 && kind != 0x90 && data.size() == 2 && reply.size() > 4 &&
            (reply[4] & 0xF0) != 0x70)
            controlWritten(inst, static_cast<std::uint16_t>(le(data, 0, 2)));
        emit({reply, 0, false});
    }

    // Builds the reply to one request (called with the mutex held).
    Bytes v2Answer(const Bytes& req, int pnu, int kind, int inst, int group, const Bytes& data,
                   std::optional<int>& command) {
        const int addr = profile.address;
        if (inst >= channelOf(group)) return v2Error(req, 203);
        if (live && (kind == 0x90 || kind == 0x10) && pnu >= 200) live->apply(v2store, v1store);
        if (kind == 0x90) {  // whole group: positions below 200 (and 255) or, for PNU 200, from 200 on
            Bytes items;
            for (const auto& [key, seeded] : v2store) {
                auto [g, p, i] = key;
                if (g != group || i != inst) continue;
                WireValue value = seeded;
                if (isBusSetValue(g, p, i)) {
                    auto b = v2store.find({g, p, v2BusIndex()});
                    if (b != v2store.end()) value = b->second;
                }
                if (const auto f = berechnet(g, p, i)) value = faktorWert(*f);
                bool livePos = p >= 200 && p != 255;
                if (livePos != (pnu == 200)) continue;
                Bytes v = value.bytes();
                if (value.kind == WireValue::Kind::Text && v.size() > 127) v.resize(127);
                if (items.size() + 2 + v.size() > V2_MAX_DATA) break;
                items.push_back(static_cast<std::uint8_t>(p));
                items.push_back(static_cast<std::uint8_t>(value.kind == WireValue::Kind::Text ? 0x80 | v.size() : v.size()));
                items.insert(items.end(), v.begin(), v.end());
            }
            return v2Telegram(addr, pnu, (items.size() > 250 ? 0xD0 : 0x30) | inst, group, items);
        }
        // The telegram names instance 0; the recording values are filed under
        // the recording channel selected before them.
        if (kind == 0x10 && group == 4 && pnu == 200) travelExpire(inst);
        int storeInst = group == 100 && pnu >= 2 && pnu <= 4 && inst == 0 ? v2RecordingChannel() : inst;
        if (isBusSetValue(group, pnu, inst)) storeInst = v2BusIndex();
        auto it = v2store.find({group, pnu, storeInst});
        if (it == v2store.end() && storeInst != inst) {
            // A bus index not written yet holds the values of index 0.
            auto basis = v2store.find({group, pnu, inst});
            if (basis != v2store.end()) it = v2store.emplace(std::tuple{group, pnu, storeInst}, basis->second).first;
        }
        if (kind == 0x10 && group == kBusListGruppeV2 && pnu >= 202 && pnu <= 206) {
            // A list the module was not given: it has none ("-1").
            const std::string t = busListsV2[pnu].rowText();
            Bytes v(t.begin(), t.end());
            return v2Telegram(addr, pnu, 0x30 | inst, group, v);
        }
        // The recorder answers its data reads once it has been given a command;
        // before that the values stored there are served like any other.
        if (kind == 0x10 && group == 100 && (pnu == 200 || pnu == 201) && inst == 0 && recorder.lastCommand() != 0) {
            const auto a = recorderAnswer(pnu == 201);
            if (!a) return {};
            return v2Telegram(addr, pnu, (a->size() > 250 ? 0xD0 : 0x30) | inst, group, *a);
        }
        if (kind == 0x10) {
            if (it == v2store.end()) return v2Error(req, 0);
            WireValue gelesen = it->second;
            if (const auto f = berechnet(group, pnu, inst)) gelesen = faktorWert(*f);
            Bytes v = gelesen.bytes();
            int rk = 0x10;
            switch (gelesen.kind) {
            case WireValue::Kind::U8: rk = 0xB0; break;
            case WireValue::Kind::U16: rk = 0x10; break;
            case WireValue::Kind::U32: rk = 0x20; break;
            case WireValue::Kind::Text:
                if (v.size() > V2_MAX_DATA) v.resize(V2_MAX_DATA);
                rk = v.size() > 250 ? 0xD0 : 0x30;
                break;
            }
            return v2Telegram(addr, pnu, rk | inst, group, v);
        }
        // Writes, acknowledged by the kind of the next smaller size.
        WireValue nv;
        int ack = 0;
        switch (kind) {
        case 0x20:
            if (data.size() != 2) return v2Error(req, 5);
            nv = WireValue::u16(le(data, 0, 2));
            ack = 0x10;
            break;
        case 0x30:
            if (data.size() != 4) return v2Error(req, 5);
            nv = WireValue::u32(le(data, 0, 4));
            ack = 0x20;
            break;
        case 0x50:
            nv = WireValue::txt(std::string(data.begin(), data.end()));
            ack = 0x30;
            break;
        case 0xA0:
            if (data.size() != 1) return v2Error(req, 5);
            nv = WireValue::u8(data[0]);
            ack = 0xB0;
            break;
        default:
            return v2Error(req, 5);
        }
        // The identity is read only, unless the module is in service mode (the
        // card identity window's editor); the status word always is.
        if (group == 51 && (pnu == 255 || (pnu < 8 && !identityWritable))) return v2Error(req, 1);
        if (it == v2store.end()) return v2Error(req, 0);  // the module has no such parameter
        if ((it->second.kind == WireValue::Kind::Text) != (nv.kind == WireValue::Kind::Text))
            return v2Error(req, 5);
        if (group == 52 && (pnu == 0 || pnu == 1)) {
            std::uint32_t v = nv.number;
            if (pnu == 1 && v == 0) command = 164;
            else if (pnu == 1 && v == kGuardWordFactoryStore) command = 169;
            else if (pnu == 0 && v == 0) command = 165;
            else if (pnu == 0 && v == kGuardWordFactoryLoad) command = 166;
            else return v2Error(req, 2);  // wrong guard word: refused
        }
        if (group == kStatistikGruppeV2 && pnu == 0) {
            // The counters are cleared only by the guard value; it is never stored.
            if (nv.number != static_cast<std::uint32_t>(dGetStatistikResetWert())) return v2Error(req, 2);
            for (int i = 0; i < kStatistikWerte; ++i) {
                auto z = v2store.find({kStatistikGruppeV2, i, 0});
                if (z != v2store.end()) z->second.number = 0;
            }
            ++statistikResets;
            return v2Telegram(addr, pnu, ack | inst, group, bareWriteAcks ? Bytes{} : nv.bytes());
        }
        if (festeZeilen.count({group, pnu}) != 0) {
            // A row of a byte per function keeps its length: the module takes
            // the bytes of the functions it has and drops the rest.
            const std::string& alt = it->second.text;
            std::string neu = nv.text;
            if (neu.size() < alt.size()) neu += alt.substr(neu.size());
            neu.resize(alt.size());
            nv.text = neu;
        }
        v2store[{group, pnu, storeInst}] = nv;
        writeLog.push_back({group, pnu, storeInst, nv.number, nv.text});
        if (group == 4 && pnu == 201) busZustandFolgen(inst, static_cast<std::uint8_t>(nv.number & 0xFF));
        if (statusFollows && group == 4 && pnu == 201) {
            auto st = v2store.find({4, 200, inst});
            const std::uint32_t hoch = st == v2store.end() ? 0 : (st->second.number & 0xFF00u);
            v2store[{4, 200, inst}] = WireValue::u16(hoch | followedStatus(static_cast<std::uint8_t>(nv.number), inst));
        }
        if (istFreigabe(group, pnu, false)) statusNachfuehren(storeInst);
        if (group == 4 && pnu == 201) travelWord(inst, static_cast<std::uint16_t>(nv.number));
        if (group == kProfilGruppeV2) profileWritten(pnu, inst, nv.number);
        if (group == 100 && pnu == 0) recorder.command(static_cast<int>(nv.number), recorderConfig());
        return v2Telegram(addr, pnu, ack | inst, group, bareWriteAcks ? Bytes{} : nv.bytes());
    }

    // ---- bootloader ------------------------------------------------------------------
    std::string familyName() const {
        static const char* const kNames[] = {"ZT4", "RLQ", "HX5", "GN6", "BZF", "QRN"};
        const int f = static_cast<int>(profile.family);
        return f >= 0 && f < 6 ? kNames[f] : "";
    }

    void bootFeed(std::uint8_t b) {
        if (!bootReady) {
            if (b == 0x55) {
                bootReady = true;
                emit({Bytes{ACK}, 0, false});
            }
            return;
        }
        if (bootFrame.empty() && b == 0x55) {
            // A new attempt after a cut download: start over from the first block.
            {
                std::lock_guard lock(mutex);
                image.clear();
                bootCount = bootSum = 0;
            }
            emit({Bytes{ACK}, 0, false});
            return;
        }
        if (bootFrame.empty() && b != 0x44 && b != 0x45) return;
        bootFrame.push_back(b);
        if (bootFrame[0] == 0x44) {
            if (bootFrame.size() < 6) return;
            std::size_t n = bootFrame[5];
            if (n == 0 || n > qvlhex::kMaxBlockBytes) {
                bootFrame.clear();
                emit({Bytes{NAK}, 0, false});
                return;
            }
            if (bootFrame.size() < 7 + n) return;
            Bytes f;
            f.swap(bootFrame);
            bool ok = qvlhex::frameCheck(f.data() + 1, 5 + n) == f.back();
            std::uint32_t first = 0, last = 0;
            const std::uint32_t at = le(f, 1, 4);
            if (qvlhex::memoryOf(familyName(), first, last) &&
                (at < first || at > last || last - at < static_cast<std::uint32_t>(n - 1)))
                ok = false;  // outside the module's memory
            {
                std::lock_guard lock(mutex);
                if (nakBlocks > 0) {
                    --nakBlocks;
                    ok = false;
                }
                if (ok) {
                    std::uint32_t a = le(f, 1, 4);
                    for (std::size_t i = 0; i < n; ++i) {
                        image[a + static_cast<std::uint32_t>(i)] = f[6 + i];
                        bootSum += f[6 + i];
                    }
                    bootCount += static_cast<std::uint32_t>(n);
                }
            }
            emit({Bytes{ok ? ACK : NAK}, 0, false});
            return;
        }
        if (bootFrame.size() < 10) return;
        Bytes f;
        f.swap(bootFrame);
        bool ok;
        {
            std::lock_guard lock(mutex);
            ok = qvlhex::frameCheck(f.data() + 1, 8) == f.back() && le(f, 1, 4) == bootCount && le(f, 5, 4) == bootSum;
            if (ok) neueFirmwareStarten();
        }
        emit({Bytes{ok ? ACK : NAK}, 0, false});
    }

    // The module restarts with the firmware it took (mutex held): it begins
    // afresh on its line and reports the version its image carries behind the
    // mark, in its identity, in its stored set and in its factory set. An image
    // without the mark leaves the version as it was.
    void neueFirmwareStarten() {
        accepted = true;
        bootloader = false;
        resetParsers = true;
        const std::string version = firmwareVersionIn(image);
        if (version.empty()) return;
        profile.firmwareVersion = version;
        for (auto* s : {&v2store, &v2saved, &v2factory}) (*s)[{51, 2, 0}] = WireValue::txt(version);
        for (auto* s : {&v1store, &v1saved, &v1factory}) (*s)[{185, 34, 0}] = version;
    }

    // ---- the line --------------------------------------------------------------------
    void feed(std::uint8_t b) {
        bool boot;
        {
            std::lock_guard lock(mutex);
            if (isDead) return;
            boot = bootloader;
            if (bootRestart) {
                bootRestart = false;
                bootReady = false;
                bootFrame.clear();
            }
        }
        // At a wrong line speed the bytes arrive as noise the module cannot
        // take; a pseudo-terminal hands them over intact, so drop them here.
        int want = boot ? profile.bootBaud : profile.baud;
        int line = pty->lineBaud();
        if (want > 0 && line > 0 && line != want) return;
        const auto now = Clock::now();
        if (resetParsers.exchange(false)) {
            v1state = V1State::Idle;
            v2buf.clear();
        }
        if (now < deafUntil.load()) return;
        if (profile.dropExchangeAfterMs > 0 && now - lastTaken > std::chrono::milliseconds(profile.dropExchangeAfterMs)) {
            v1state = V1State::Idle;
            v1text.clear();
        }
        lastTaken = now;
        if (boot) bootFeed(b);
        else if (profile.generation == 1) v1Feed(b);
        else v2Feed(b);
        isIdle = resetParsers || (profile.generation == 1 ? v1state == V1State::Idle : v2buf.empty());
    }

    // A byte from the program as it reaches the module; nothing when the
    // module's UART refused it for its parity.
    std::optional<std::uint8_t> onTheWayIn(std::uint8_t b) {
        std::lock_guard lock(mutex);
        if (requestFaults.empty()) return b;
        Fault& f = requestFaults.front();
        if (f.skip > 0) {
            --f.skip;
            return b;
        }
        const std::uint8_t d = damagedRequestByte(f, b);
        ++applied[f.kind];
        if (f.count > 0 && --f.count == 0) requestFaults.pop_front();
        // The download runs without parity.
        if (!bootloader && profile.generation == 2 && profile.checkRequestParity && std::popcount(static_cast<unsigned>(d ^ b)) % 2 == 1)
            return std::nullopt;
        return d;
    }

    // A byte with a parity error: the UART hands it over flagged, and the
    // module drops the telegram it was receiving.
    void parityError() { v2buf.clear(); }

    void run() {
        // The line's pace comes from sleeping until each character has
        // crossed. With the default timer slack a sleep ends some 50 us late,
        // which at 57600 baud is a quarter of a character on every turn of
        // the line; the module then seems slower than its line.
        ::prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
        answerPromptly();
        Clock::time_point lastByte = Clock::now();
        // With exact pacing the module also takes a request's byte without a
        // wake-up: a UART has the byte the moment it has crossed, while a
        // thread woken from poll() starts that byte's character time some
        // tens of microseconds late (on a virtual machine up to a hundred),
        // and every such delay would count against the program. The port is
        // looked at without waiting for a while after each exchange, so that
        // a transfer's next request finds the module awake; it is looked at
        // by the count of bytes waiting, which keeps the module awake.
        // Plain pacing stays awake only for the program's usual turn right
        // after an answer: the first generation echoes every byte, and each
        // of its turns would otherwise carry the module's wake-up. After a
        // whole telegram the program's next request comes a few tenths of a
        // millisecond after the answer's last byte when the program has
        // nothing else to do; a module asleep then sees it a wake-up later,
        // and its processor looks idle to the kernel, which may hand the
        // request's bytes to a worker queued there behind other work (on a
        // machine whose idle processors are kept busy, for milliseconds).
        // Longer than that the program is at work of its own, and a module
        // awake for nothing would take a processor it needs on a machine of
        // two.
        constexpr auto kWach = std::chrono::milliseconds(10);
        constexpr auto kKurzWach = std::chrono::microseconds(250);
        constexpr auto kTelegrammWach = std::chrono::microseconds(400);
        Clock::time_point wachBis = Clock::now();
        while (!stopping) {
            pollfd p{pty->masterFd(), POLLIN, 0};
            const auto jetzt = Clock::now();
            const bool wach = exactPacing ? jetzt < wachBis
                                          : pacing && jetzt < lineFreeOut + (lastWasEcho ? kKurzWach : kTelegrammWach);
            int r = 0;
            if (wach) {
                r = pty->waiting() > 0 ? 1 : 0;
                p.revents = r > 0 ? POLLIN : 0;
            } else {
                r = ::poll(&p, 1, 20);
            }
            // A telegram whose rest does not follow within a pause no sender
            // makes is dropped, so that a damaged length cannot swallow the
            // requests after it.
            if (!v2buf.empty() && Clock::now() - lastByte > std::chrono::milliseconds(200)) v2buf.clear();
            if (!bootFrame.empty() && Clock::now() - lastByte > std::chrono::milliseconds(200)) bootFrame.clear();
            if (r <= 0 || !(p.revents & POLLIN)) {
                if (r > 0 && (p.revents & (POLLHUP | POLLERR))) std::this_thread::sleep_for(std::chrono::milliseconds(5));
                continue;
            }
            std::uint8_t buf[1024];
            busy = true;
            ssize_t n = ::read(pty->masterFd(), buf, sizeof buf);
            if (n <= 0) {
                busy = false;
                continue;
            }
            lastByte = Clock::now();
            const auto step = charTime();
            for (ssize_t i = 0; i < n && !stopping; ++i) {
                if (pacing) {
                    // A character is taken once it has crossed the line: the
                    // characters of one chunk follow each other back to back
                    // from the moment the chunk arrived.
                    lineFreeIn = std::max(lineFreeIn, lastByte) + step;
                    waitUntil(lineFreeIn, step);
                }
                logByte(true, buf[i]);
                if (const auto b = onTheWayIn(buf[i])) feed(*b);
                else parityError();
            }
            wachBis = Clock::now() + kWach;
            busy = false;
        }
    }
};

// ======================================================================== SimModule

SimModule::SimModule(Profile profile) : d_(std::make_unique<Impl>(std::move(profile))) {
    d_->seed();
    // A module takes remote control when the program asks for it.
    setStatusFollowsControl(true);
}

SimModule::~SimModule() { stop(); }

bool SimModule::start() {
    if (d_->thread.joinable()) return true;
    d_->pty = std::make_unique<Pty>();
    if (!d_->pty->ok()) return false;
    d_->path = d_->pty->path();
    d_->clearText = clearTextOfCatalogue();
    d_->stopping = false;
    d_->thread = std::thread([this] { d_->run(); });
    return true;
}

void SimModule::stop() {
    d_->stopping = true;
    if (d_->thread.joinable()) d_->thread.join();
}

const std::string& SimModule::portPath() const { return d_->path; }

Profile SimModule::profile() const {
    std::lock_guard lock(d_->mutex);
    return d_->profile;
}

int SimModule::statisticsResets() const {
    std::lock_guard lock(d_->mutex);
    return d_->statistikResets;
}

void SimModule::setDiagnosis(std::vector<std::uint8_t> codes) {
    // The second generation reports the codes as one text, a character per code.
    int gruppe = 0;
    const int pnu = iGetParamGruppeMC(&gruppe, kDiagTextParam);
    std::lock_guard lock(d_->mutex);
    if (pnu >= 0) d_->v2store[{gruppe, pnu, 0}] = WireValue::txt(std::string(codes.begin(), codes.end()));
    d_->profile.diagnosis = std::move(codes);
}

void SimModule::setV2(int group, int pnu, int instance, WireValue value) {
    std::lock_guard lock(d_->mutex);
    d_->faktorGesetzt(group, pnu);
    d_->v2store[{group, pnu, instance}] = std::move(value);
    if (d_->live) d_->live->pin({group, pnu, instance}, false);  // a value a test sets stays put
}

std::optional<WireValue> SimModule::v2(int group, int pnu, int instance) const {
    std::lock_guard lock(d_->mutex);
    auto it = d_->v2store.find({group, pnu, instance});
    if (it == d_->v2store.end()) return std::nullopt;
    return it->second;
}

void SimModule::setV1(int writeCode, int item, int instance, const std::string& text) {
    std::lock_guard lock(d_->mutex);
    d_->faktorGesetzt(writeCode, item);
    d_->v1store[{writeCode, item, instance}] = text;
    if (d_->live) d_->live->pin({writeCode, item, instance}, true);
}

void SimModule::setLiveValuesMoving(bool moving) {
    std::lock_guard lock(d_->mutex);
    if (d_->live) d_->live->setMoving(moving);
}

std::optional<std::string> SimModule::v1(int writeCode, int item, int instance) const {
    std::lock_guard lock(d_->mutex);
    auto it = d_->v1store.find({writeCode, item, instance});
    if (it == d_->v1store.end()) return std::nullopt;
    return it->second;
}

std::map<std::tuple<int, int, int>, WireValue> SimModule::v2All() const {
    std::lock_guard lock(d_->mutex);
    return {d_->v2store.begin(), d_->v2store.end()};
}

std::map<std::tuple<int, int, int>, std::string> SimModule::v1All() const {
    std::lock_guard lock(d_->mutex);
    return {d_->v1store.begin(), d_->v1store.end()};
}

void SimModule::setLiveV1(int item, int channel, const std::string& text) { setV1(224, item, channel, text); }

void SimModule::setStatusByte(int address, std::uint8_t value) {
    std::lock_guard lock(d_->mutex);
    d_->statusBytes[address] = value;
}

std::uint8_t SimModule::statusByte(int address) const {
    std::lock_guard lock(d_->mutex);
    auto it = d_->statusBytes.find(address);
    return it == d_->statusBytes.end() ? 0 : it->second;
}

void SimModule::setControlWordHook(std::function<void(int channel, std::uint16_t word)> hook) {
    std::lock_guard lock(d_->mutex);
    d_->controlHook = std::move(hook);
}

void SimModule::setRecorder(const RecorderSettings& settings) {
    std::lock_guard lock(d_->mutex);
    d_->recorder.setSettings(settings);
    auto setze = [&](int pos2, int item1, int value) {
        d_->v2store[{100, pos2, 0}] = Impl::recorderRangeValue(value);
        d_->v1store[{177, item1, 0}] = std::to_string(value);
    };
    setze(221, 55, settings.memoryDepth);
    setze(222, 56, settings.channels);
}

int SimModule::recorderCommand() const {
    std::lock_guard lock(d_->mutex);
    return d_->recorder.lastCommand();
}

int SimModule::recorderMask() const {
    std::lock_guard lock(d_->mutex);
    return d_->recorder.mask();
}

int SimModule::recorderDelivered() const {
    std::lock_guard lock(d_->mutex);
    return d_->recorder.delivered();
}

bool SimModule::recorderRunning() const {
    std::lock_guard lock(d_->mutex);
    return d_->recorder.running();
}

void SimModule::dropLink() {
    std::lock_guard lock(d_->mutex);
    d_->isDead = true;
}

std::map<int, std::uint8_t> SimModule::controlBytes() const {
    std::lock_guard lock(d_->mutex);
    return d_->controlBytes;
}

std::vector<std::tuple<int, int, int>> SimModule::v2WritesDone() const {
    std::lock_guard lock(d_->mutex);
    return d_->v2Writes;
}

void SimModule::clearV2Writes() {
    std::lock_guard lock(d_->mutex);
    d_->v2Writes.clear();
}

void SimModule::setCommandHook(std::function<void(int command)> hook) {
    std::lock_guard lock(d_->mutex);
    d_->commandHook = std::move(hook);
}

void SimModule::setV2WriteHook(std::function<void(int group, int pnu, int instance, const WireValue& value)> hook) {
    std::lock_guard lock(d_->mutex);
    d_->writeHook = std::move(hook);
}

void SimModule::setV2RequestHook(std::function<void(int group, int pnu, int kind, int instance)> hook) {
    std::lock_guard lock(d_->mutex);
    d_->requestHook = std::move(hook);
}

void SimModule::setClearFails(bool failing) {
    std::lock_guard lock(d_->mutex);
    d_->clearFails = failing;
}

int SimModule::eepromClears() const {
    std::lock_guard lock(d_->mutex);
    return d_->clears;
}

void SimModule::setStatusFollowsControl(bool on) {
    std::lock_guard lock(d_->mutex);
    d_->statusFollows = on;
    if (!on) return;
    // Until the program takes a channel it runs on its own enable: "Local".
    for (int c = 0; c < d_->profile.channels; ++c) {
        d_->statusBytes[32 + 2 * c] = d_->followedStatus(0, c);
        auto& v = d_->v2store[{4, 200, c}];
        v = WireValue::u16((v.number & 0xFF00u) | d_->followedStatus(0, c));
    }
}

void SimModule::setTestTravel(int travelMs) {
    std::lock_guard lock(d_->mutex);
    d_->travelMs = travelMs;
}

void SimModule::endTestTravel(int channel) {
    std::lock_guard lock(d_->mutex);
    d_->setTravelBusy(channel, false);
}

bool SimModule::testTravelBusy(int channel) const {
    std::lock_guard lock(d_->mutex);
    return d_->travelEnds.count(channel) != 0;
}

int SimModule::testTravelStarts() const {
    std::lock_guard lock(d_->mutex);
    return d_->travelStarts;
}

void SimModule::setEnableStuck(bool on) {
    std::lock_guard lock(d_->mutex);
    d_->enableStuck = on;
    if (!on) return;
    for (auto& [adr, b] : d_->statusBytes)
        if (adr >= 32 && (adr - 32) % 2 == 0) b |= 0x06;
    for (auto& [key, v] : d_->v2store)
        if (std::get<0>(key) == 4 && std::get<1>(key) == 200) v.number |= 0x06;
}

std::vector<SimModule::Written> SimModule::writes() const {
    std::lock_guard lock(d_->mutex);
    return d_->writeLog;
}

void SimModule::clearWrites() {
    std::lock_guard lock(d_->mutex);
    d_->writeLog.clear();
}

std::vector<int> SimModule::commandsDone() const {
    std::lock_guard lock(d_->mutex);
    return d_->commands;
}

void SimModule::injectFault(const Fault& fault) {
    std::lock_guard lock(d_->mutex);
    if (fault.kind == FaultKind::DamageRequest) d_->requestFaults.push_back(fault);
    else d_->faults.push_back(fault);
}

void SimModule::clearFaults() {
    std::lock_guard lock(d_->mutex);
    d_->faults.clear();
    d_->requestFaults.clear();
    d_->owedNoise.clear();
}

bool SimModule::idle() const {
    // An answer can be out before the module has settled its state: wait
    // until it has taken every byte the program sent (on a busy machine its
    // thread may come late; only a module that never settles meets the limit).
    const auto until = Clock::now() + std::chrono::milliseconds(orva_test::kHangMs);
    while (Clock::now() < until && d_->pty) {
        pollfd p{d_->pty->masterFd(), POLLIN, 0};
        if (!d_->busy && ::poll(&p, 1, 0) == 0) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return d_->isIdle;
}

bool SimModule::settled() const {
    const auto until = Clock::now() + std::chrono::milliseconds(orva_test::kHangMs);
    while (Clock::now() < until && d_->pty) {
        pollfd p{d_->pty->masterFd(), POLLIN, 0};
        if (!d_->busy && ::poll(&p, 1, 0) == 0 && Clock::now() >= d_->deafUntil.load()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

std::size_t SimModule::answersGiven() const {
    std::lock_guard lock(d_->mutex);
    return d_->answers;
}

std::map<FaultKind, int> SimModule::faultsApplied() const {
    std::lock_guard lock(d_->mutex);
    return d_->applied;
}

bool SimModule::dead() const {
    std::lock_guard lock(d_->mutex);
    return d_->isDead;
}

void SimModule::revive() {
    std::lock_guard lock(d_->mutex);
    d_->isDead = false;
    d_->faults.clear();
    d_->requestFaults.clear();
    d_->owedNoise.clear();
    // The parsers belong to the thread: it starts them afresh with the next byte.
    d_->resetParsers = true;
}

void SimModule::setPacing(bool on) { d_->pacing = on; }
void SimModule::setExactPacing(bool on) {
    d_->exactPacing = on;
    d_->pacing = on;
}
void SimModule::setV2BareWriteAcks(bool on) { d_->bareWriteAcks = on; }
void SimModule::setIdentityWritable(bool on) { d_->identityWritable = on; }

std::vector<std::uint8_t> SimModule::received() const {
    std::lock_guard lock(d_->mutex);
    Bytes out;
    for (const auto& e : d_->log)
        if (e.fromProgram) out.push_back(e.byte);
    return out;
}

std::vector<std::uint8_t> SimModule::sent() const {
    std::lock_guard lock(d_->mutex);
    Bytes out;
    for (const auto& e : d_->log)
        if (!e.fromProgram) out.push_back(e.byte);
    return out;
}

std::vector<WireEvent> SimModule::wireLog() const {
    std::lock_guard lock(d_->mutex);
    return d_->log;
}

void SimModule::clearWireLog() {
    std::lock_guard lock(d_->mutex);
    d_->log.clear();
}

std::vector<WireEvent> SimModule::takeWireLog() {
    std::lock_guard lock(d_->mutex);
    std::vector<WireEvent> out;
    out.swap(d_->log);
    return out;
}

bool SimModule::waitForSent(std::size_t n, int timeoutMs) const {
    auto until = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (Clock::now() < until) {
        if (sent().size() >= n) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return sent().size() >= n;
}

void SimModule::setBusDataV1(int request, std::string stream) {
    std::lock_guard lock(d_->mutex);
    d_->busDataV1[request] = std::move(stream);
}

std::string compressedNumber(std::int32_t value) {
    std::string t(1, value < 0 ? '-' : '+');
    std::uint64_t u = value < 0 ? static_cast<std::uint64_t>(-static_cast<std::int64_t>(value))
                                : static_cast<std::uint64_t>(value);
    do {
        t.push_back(static_cast<char>('0' + (u % 128)));
        u /= 128;
    } while (u != 0);
    return t;
}

void SimModule::setBusList(int code, std::vector<std::vector<std::string>> rows) {
    if (code < 144 || code > 148) return;
    if (profile().generation == 1) setBusListV1(code, std::move(rows));
    else setBusListV2(code - 144 + 202, std::move(rows));
}

void SimModule::setBusLiveValues(const std::vector<std::int32_t>& pzd) {
    std::string v1, v2;
    for (std::size_t i = 0; i < pzd.size(); ++i) {
        const std::string z = compressedNumber(pzd[i]);
        v1 += z + ",";
        if (i > 0) v2.push_back('\0');
        v2 += z;
    }
    setBusDataV1(V1_BUS_PZD, v1);
    setV2(102, 200, 0, WireValue::txt(v2));
}

void SimModule::setBusStates(const std::vector<std::string>& states) {
    std::string v1, v2;
    for (std::size_t i = 0; i < states.size(); ++i) {
        v1 += states[i] + ",";
        if (i > 0) v2.push_back('\0');
        v2 += states[i];
    }
    setBusDataV1(V1_BUS_ZUSTAND, v1);
    setV2(102, 201, 0, WireValue::txt(v2));
}

void SimModule::setBusListV2(int pnu, std::vector<std::vector<std::string>> rows) {
    std::lock_guard lock(d_->mutex);
    d_->busListsV2[pnu] = BusListV1{std::move(rows)};
}

void SimModule::setProfileRecords(int profile, std::vector<ProfileRecord> records) {
    std::lock_guard lock(d_->mutex);
    if (profile < 0 || profile >= kProfiles) return;
    d_->profiles[static_cast<std::size_t>(profile)] = std::move(records);
    d_->profileCount(profile);
}

std::vector<ProfileRecord> SimModule::profileRecords(int profile) const {
    std::lock_guard lock(d_->mutex);
    if (profile < 0 || profile >= kProfiles) return {};
    return d_->profiles[static_cast<std::size_t>(profile)];
}

void SimModule::setBusListV1(int code, std::vector<std::vector<std::string>> rows) {
    std::lock_guard lock(d_->mutex);
    d_->busLists[code] = BusListV1{std::move(rows)};
}

void SimModule::powerCycle() {
    std::lock_guard lock(d_->mutex);
    d_->bootloader = true;
    d_->bootRestart = true;
    d_->accepted = false;
    d_->image.clear();
    d_->bootCount = d_->bootSum = 0;
    d_->isDead = false;
}

bool SimModule::inBootloader() const {
    std::lock_guard lock(d_->mutex);
    return d_->bootloader;
}

bool SimModule::firmwareAccepted() const {
    std::lock_guard lock(d_->mutex);
    return d_->accepted;
}

std::map<std::uint32_t, std::uint8_t> SimModule::firmware() const {
    std::lock_guard lock(d_->mutex);
    return d_->image;
}

void SimModule::nakNextBlocks(int n) {
    std::lock_guard lock(d_->mutex);
    d_->nakBlocks = n;
}

}  // namespace orva_sim
