#pragma once
// The simulated module: a control module seen from its own side of the line,
// speaking either protocol generation on a pseudo-terminal, in a thread of the
// process that creates it. Tests open its port path with the real library and
// check the bytes on the wire in its log; faults can be injected per answer.
//
// Store layout: second-generation values by (group, position, instance) as
// they travel on the wire; first-generation values as texts by (write command
// code, item number, instance). A first-generation read command reads the
// values of its write command (read code = write code + 16 for 192..207, and
// the pairs 129/128, 140/139, 181/182, 183/184, 178/185, 187/188).
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "sim/sim_recorder.h"

namespace orva_sim {

enum class Family : int { ZT4 = 0, RLQ = 1, HX5 = 2, GN6 = 3, BZF = 4, QRN = 5 };

// Who the module is.
struct Profile {
    Family family = Family::ZT4;
    int generation = 2;   // 1 or 2
    int cardType = 1;     // 0..3
    int address = 1;      // second-generation module address
    std::string deviceType;
    std::string softwareVersion;
    std::string firmwareVersion;
    std::string configuration;  // 64 characters
    std::uint16_t vendorId = 0;
    std::uint16_t productId = 0;
    std::string serialNumber;
    int channels = 2;
    int solenoids = 4;
    int controllers = 2;
    // Line speed the module listens at, and its bootloader's. Bytes that come
    // at another speed reach it as noise: it takes none of them (0: any speed).
    int baud = 57600;
    int bootBaud = 38400;
    bool parity = true;          // the line carries a parity bit (for pacing)
    // Second generation: the module's UART checks the parity of every byte
    // from the program (the line carries even parity over both interfaces). A
    // byte that arrives with an odd number of bits changed is refused, and the
    // telegram it belonged to with it. First-generation modules take a damaged
    // byte as another byte (over USB their line has no parity), which the
    // echo comparison must catch.
    bool checkRequestParity = true;
    int commandDoneMs = 30;      // how long 0xA4/A5/A6/A9/AB take before their echo
    // Clearing the parameter memory (the clear text written to 100001) takes
    // this long before the module answers: longer than the program's usual
    // time-outs, shorter than the long ones it sets for the clearing.
    int clearDoneMs = 1500;
    // An exchange the program leaves unfinished: 0 keeps it open until the
    // byte that ends it comes (the hardest case); otherwise the module drops
    // it, storing nothing, once the line has been quiet this long.
    int dropExchangeAfterMs = 0;
    std::vector<std::uint8_t> diagnosis;  // pending diagnosis codes (first generation)
};

// A number in the module's compressed form: sign, then base-128 digits
// (digit + '0'), least significant first.
std::string compressedNumber(std::int32_t value);

// A firmware image names its version with this mark in its bytes, followed by
// the version (letters, digits, '.', '-' and '_', at most kFirmwareVersionMax
// of them): "VERSION=1.1". The module reports it once it runs that firmware.
inline constexpr const char* kFirmwareVersionMark = "VERSION=";
inline constexpr std::size_t kFirmwareVersionMax = 16;
// The version an image names, or an empty text when it names none.
std::string firmwareVersionIn(const std::map<std::uint32_t, std::uint8_t>& image);

// A plausible module of a family: names, versions and configuration string
// from the program's device tables, the family's USB ids.
Profile makeProfile(Family family, int generation, int cardType = 1);

// A second-generation value as it travels: 1, 2 or 4 bytes, or a text.
struct WireValue {
    enum class Kind { U8, U16, U32, Text };
    Kind kind = Kind::U16;
    std::uint32_t number = 0;
    std::string text;

    static WireValue u8(std::uint32_t v) { return {Kind::U8, v & 0xFFu, {}}; }
    static WireValue u16(std::uint32_t v) { return {Kind::U16, v & 0xFFFFu, {}}; }
    static WireValue u32(std::uint32_t v) { return {Kind::U32, v, {}}; }
    static WireValue txt(std::string t) { return {Kind::Text, 0, std::move(t)}; }
    std::vector<std::uint8_t> bytes() const;
    bool operator==(const WireValue&) const = default;
};

// A profile sequence as the module keeps it: the values of the transfer
// record (group 15, positions 2 to 8).
inline constexpr int kProfiles = 7;
inline constexpr int kProfileRecordFirst = 2;
inline constexpr int kProfileRecordValues = 7;
using ProfileRecord = std::array<WireValue, kProfileRecordValues>;

enum class FaultKind {
    Silence,       // the answer is not sent
    Delay,         // the answer comes delayMs late (within the program's time-out)
    LateReply,     // the answer comes delayMs late, after the program gave up
    WrongCheck,    // the last byte of the answer is inverted (check byte; an echo turns wrong)
    LostEcho,      // the next echo byte is not sent (answers that are no echo pass)
    Garbage,       // the answer is replaced by as many noise bytes
    NoiseBefore,   // noise bytes (never STX) come before the answer
    DieMidAnswer,  // half the answer goes out, then the module is dead until revive()
    ErrorReply,    // second generation: an error reply with errorNumber instead of the answer
    // Faults of a real line (sim_line_faults.cpp); `at` picks the byte
    // (-1 the middle one, -2 the last one), `value` the byte or bit mask.
    DropByte,      // one byte of the answer is lost
    InsertByte,    // a byte (value, by default 0x55) appears before the byte at `at`
    ChangeByte,    // one byte of the answer arrives changed (XOR value, by default 0x10)
    Duplicate,     // the answer arrives twice
    ProtocolNoise, // noise holding the protocol's own bytes (NUL, STX, ETX, 0xF2) comes before the answer
    IdleBytes,     // the answer, and delayMs later noise bytes while nobody asked for anything
    NoiseIntoNextExchange,  // noise bytes follow the answer and fall into the program's next exchange,
                   // however late the program asks again: they go out once its next request has
                   // come, ahead of the answer. An answer they spoiled is followed by none (on a
                   // line that noise falls into the program's wait for the spoiled answer)
    Reset,         // the module resets: the answer is lost, any open exchange forgotten; deaf for delayMs
    DamageRequest, // a byte from the program arrives changed (XOR value, by default 0x10); skip counts
                   // the bytes the module receives, not its answers. An odd number of changed bits is
                   // a parity error, which a second-generation module refuses (checkRequestParity)
};

struct Fault {
    FaultKind kind = FaultKind::Silence;
    int skip = 0;        // answers to let pass first
    int count = 1;       // answers it applies to; -1 for all further answers
    int delayMs = 0;
    int errorNumber = 0;
    int at = -1;
    int value = 0;
    bool echoesOnly = false;  // answers that are no first-generation echo pass untouched
    // It waits until the module has given this many answers (of any kind,
    // counted from its start): armed ahead, it comes at its place in the run
    // however late the test's thread gets the processor.
    std::size_t afterAnswers = 0;
};

struct WireEvent {
    bool fromProgram = false;
    std::uint8_t byte = 0;
    std::chrono::steady_clock::time_point at;
};

class SimModule {
public:
    explicit SimModule(Profile profile);
    ~SimModule();
    SimModule(const SimModule&) = delete;
    SimModule& operator=(const SimModule&) = delete;

    // Opens the pseudo-terminal and starts serving; false when no pty can be had.
    bool start();
    void stop();
    const std::string& portPath() const;
    Profile profile() const;

    // Second-generation store. The module works out the resolution it reports
    // for its command value and feedback (11528, 11535) from its set; once a
    // test sets either, the module reports what the test set (in both
    // generations).
    void setV2(int group, int pnu, int instance, WireValue value);
    std::optional<WireValue> v2(int group, int pnu, int instance) const;
    // The pending diagnosis codes, in both generations (the second
    // generation's text parameter is found through the program's catalogue,
    // so call it once the program is connected).
    void setDiagnosis(std::vector<std::uint8_t> codes);
    // The temperature statistics and operating hours (1501..1509) are cleared
    // by writing the program's reset guard value to 1501; any other value is
    // refused. How often they were cleared.
    int statisticsResets() const;
    // First-generation store (texts).
    void setV1(int writeCode, int item, int instance, const std::string& text);
    std::optional<std::string> v1(int writeCode, int item, int instance) const;
    // Everything the module holds as it stands now, keyed as above: what a
    // round trip compares before and after.
    std::map<std::tuple<int, int, int>, WireValue> v2All() const;
    std::map<std::tuple<int, int, int>, std::string> v1All() const;
    // First-generation fieldbus configuration lists (read codes 144..148): the
    // answers in order. Each read of item 32 takes the next row (after the last
    // the first again); items 33.. answer the fields of that row. The program
    // reads the highest entry index first, then one row per entry.
    void setBusListV1(int code, std::vector<std::vector<std::string>> rows);
    // Second-generation fieldbus lists (group 102, positions 202..206): each
    // read of the position answers the next row (after the last the first
    // again), its fields separated by NUL bytes.
    void setBusListV2(int pnu, std::vector<std::vector<std::string>> rows);
    // First-generation live bus data: the module answers each request byte
    // (63 process data, 64 state texts), also in its data mode, with one pass
    // of these ','-ended values.
    void setBusDataV1(int request, std::string stream);
    // Either generation (the module's own): a fieldbus list by its read code
    // 144..148, the live process-data numbers (sent in the module's compressed
    // form) and the live state texts.
    void setBusList(int code, std::vector<std::vector<std::string>> rows);
    void setBusLiveValues(const std::vector<std::int32_t>& pzd);
    void setBusStates(const std::vector<std::string>& states);
    // Profile sequences the module holds (0..6); its count (group 15,
    // position 200) follows.
    void setProfileRecords(int profile, std::vector<ProfileRecord> records);
    std::vector<ProfileRecord> profileRecords(int profile) const;
    // First-generation live values (data command 0xE0), by item and channel.
    void setLiveV1(int item, int channel, const std::string& text);
    // The live values move with time while the program reads them (values a
    // test sets itself stay put); off, they keep what they hold.
    void setLiveValuesMoving(bool moving);
    // First-generation status bytes by address, and the control bytes written.
    void setStatusByte(int address, std::uint8_t value);
    std::uint8_t statusByte(int address) const;
    std::map<int, std::uint8_t> controlBytes() const;

    // Hooks for behaviour kept in other files of tests/sim. The control-word
    // hook runs on the module's thread after the program wrote a channel's
    // control word (first generation: once its second byte is written), with the word as
    // it stands then; no lock of the module is held while it runs.
    void setControlWordHook(std::function<void(int channel, std::uint16_t word)> hook);
    // Runs on the module's thread after it carried out a command, before its
    // answer goes out; no lock of the module is held while it runs.
    void setCommandHook(std::function<void(int command)> hook);
    // Second generation: runs on the module's thread after it took a write,
    // before its answer goes out, with the value as stored. Tests model what
    // a write sets off in the module with it (a driven output moves a measured
    // value: the ADC trim through an offset and gain the test chooses).
    void setV2WriteHook(std::function<void(int group, int pnu, int instance, const WireValue& value)> hook);
    // Second generation: runs on the module's thread when a whole request
    // came in, before the module acts on it, with its kind (PKE bits 4-7, as
    // 0x10, 0x90, ...); no lock of the module is held while it runs.
    void setV2RequestHook(std::function<void(int group, int pnu, int kind, int instance)> hook);
    // The status follows the control the program writes (on from the start,
    // as on a module; off leaves the status as the test sets it): the
    // remote bit gives "Remote" (0x40) in status byte 1, else "Local" (0x20);
    // the enable bit sets bits 1 and 2. Stuck: bits 1 and 2 stay set whatever
    // is written (a module that does not let go).
    // Always on for a module with a CANopen bus: channel 0's control word with
    // bit 7 of its low byte set switches the bus to Operational (bits 6 and 7)
    // or Pre-operational (bit 7 alone), shown in bits 2 and 3 of status byte 2
    // of every channel (both set, or bit 3 alone).
    void setStatusFollowsControl(bool on);
    // Profile test travel (off by default, travelMs < 0): a control word with
    // the start bit (0x2000) makes the channel busy (status byte 2 bit 5) for
    // travelMs (0: until stopped); one with the stop bit (0x4000) ends it at
    // once, and so does endTestTravel (the module reached its end).
    void setTestTravel(int travelMs);
    void endTestTravel(int channel);
    bool testTravelBusy(int channel) const;
    int testTravelStarts() const;
    void setEnableStuck(bool on);
    // Every value the program wrote, in order: second generation (group,
    // position, instance, number or text), first generation (write code, item,
    // instance, text); first-generation control bytes as code 170 with the
    // address as item.
    struct Written {
        int code = 0;
        int item = 0;
        int instance = 0;
        std::uint32_t number = 0;
        std::string text;
    };
    std::vector<Written> writes() const;
    void clearWrites();
    // The module stops answering, as if its link had been cut, until revive().
    void dropLink();

    // Writing the clear text (the catalogue's default of 100001) empties the
    // store: every number 0, every text empty. With failing set the module
    // refuses it (second generation: an error reply; first: no echo) and keeps
    // its store. eepromClears counts the clearings carried out.
    void setClearFails(bool failing);
    int eepromClears() const;

    // The signal recorder: its memory depth and channel count (also written to
    // the parameters 11544 and 11545 the program reads), its trigger delay and
    // an injected fault; what it was last told and how far it got.
    void setRecorder(const RecorderSettings& settings);
    int recorderCommand() const;
    int recorderMask() const;
    int recorderDelivered() const;
    bool recorderRunning() const;

    // Module commands carried out (164 store, 165 reload, 166 factory load,
    // 169 store as factory, 171 fieldbus factory), in order.
    std::vector<int> commandsDone() const;
    // Second generation: the single writes the module took, as (group,
    // position, instance), oldest first.
    std::vector<std::tuple<int, int, int>> v2WritesDone() const;
    void clearV2Writes();

    void injectFault(const Fault& fault);
    void clearFaults();
    bool dead() const;
    // The module waits for a command (first generation) or a telegram (second).
    bool idle() const;
    // Waits until the module has taken every byte sent to it, given every
    // answer it owes (late ones too, however late a busy machine lets its
    // thread run) and hears again after a reset: what comes next meets a
    // module at rest. False when it does not within the hang limit.
    bool settled() const;
    // Answers the module has given so far (whatever a fault then did to them).
    std::size_t answersGiven() const;
    // Faults applied so far, by kind.
    std::map<FaultKind, int> faultsApplied() const;
    void revive();  // a dead module (DieMidAnswer) answers again, from a clean state

    // Bytes leave and are taken at the speed of the line the program set
    // (10 bits per character, 11 with parity).
    void setPacing(bool on);
    // Pacing to the microsecond: the last stretch of each character time is
    // spun rather than slept (a sleep ends some tens of microseconds late,
    // and each late character would count against the program at the other
    // end), and for a while after each exchange the port is watched without
    // waiting, so that a request's byte is taken as it arrives, as a UART
    // takes it, not a thread's wake-up later. Keeps a processor busy through
    // a transfer: for the benchmarks, which measure the program against the
    // line.
    void setExactPacing(bool on);
    // Second generation: a write is acknowledged by its reply kind with the
    // value's bytes (the default) or with no data bytes at all.
    void setV2BareWriteAcks(bool on);
    // Second generation: the identity (group 51) takes writes, as a module in
    // service mode does (the configuration string is then kept).
    void setIdentityWritable(bool on);

    // The wire log.
    std::vector<std::uint8_t> received() const;  // what the program sent
    std::vector<std::uint8_t> sent() const;      // what the module sent
    std::vector<WireEvent> wireLog() const;
    void clearWireLog();
    // Hands out the log so far and starts an empty one, without losing a byte
    // between the two.
    std::vector<WireEvent> takeWireLog();
    // Waits until the module has answered at least n bytes in all (or timeoutMs passed).
    bool waitForSent(std::size_t n, int timeoutMs) const;

    // Firmware download: switching the module off and on starts its
    // bootloader, which listens for the wake byte (src/qvllib/download.md).
    // Once it has taken a whole firmware it restarts with it: it answers at
    // its line speed again, and its firmware version (identity position 2,
    // and in profile()) is the one the image names (firmwareVersionIn).
    void powerCycle();
    bool inBootloader() const;
    bool firmwareAccepted() const;
    std::map<std::uint32_t, std::uint8_t> firmware() const;
    void nakNextBlocks(int n);  // the bootloader refuses the next n blocks

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};

}  // namespace orva_sim
