#pragma once
// The simulated module's signal recorder: the command word and channel mask,
// a memory of N samples per channel filled at the sample time once the
// trigger came, and the sample lines the program fetches (the first sample of
// a block with its index, the following ones without). One sample becomes
// ready per request, so a test runs as fast as the program asks; the trigger
// comes after a number of requests answered "$" ("start directly" at once).
// A sample holds each recorded signal's live value as the module reports it
// to the program's displays, or, for tests that check the transfer itself,
// test waveforms that follow from the signal code and the sample alone.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace orva_sim {

enum class RecorderFault {
    None,
    Garbage,     // a channel line starts with a character that is no sign
    LongLine,    // a channel line of 15 characters
    BadIndex,    // the index line lies beyond the memory
    MemoryFull,  // the module reports its memory full ('!')
    ShortReply,  // the answer lacks its last channel line
    Die,         // the module falls silent (the link is cut)
    NoDataMode,  // first generation: a running recorder takes no data command (no echo of it)
};

struct RecorderSettings {
    int memoryDepth = 100;      // N (11544)
    int channels = 6;           // recording channels (11545)
    int triggerRequests = 3;    // requests answered "$" before the trigger
    RecorderFault fault = RecorderFault::None;
    int faultAtSample = 0;      // the sample whose answer carries the fault
    bool waveforms = false;     // test waveforms (sampleValue) in place of the live values
};

// What the recorder reads of the module's configuration when it starts.
struct RecorderConfig {
    std::vector<int> signalCodes;  // per recording channel
    double sampleTime = 0.01;
    int slope = 1;                 // 3: start directly
    int memoryDepth = 0;           // N as the module reports it (0: the settings' own)
    int channels = 0;              // recording channels as reported (0: the settings' own)
};

class SimRecorder {
public:
    void setSettings(const RecorderSettings& s) { settings_ = s; }
    const RecorderSettings& settings() const { return settings_; }

    // The live value of a recorded signal by its code (channel << 8 | signal
    // number), in the module's units; none when the module has no such value.
    using LiveSource = std::function<std::optional<std::int64_t>(int code)>;
    void setLiveSource(LiveSource source) { live_ = std::move(source); }
    // Called once per sample before its channels are read: a module takes
    // every channel of a sample at the same moment.
    void setSampleMoment(std::function<void()> moment) { moment_ = std::move(moment); }
    // The live-value parameter a signal number records, 0 for none; whether
    // it is one bit of a word (digital inputs and outputs, internal signals).
    static int signalParameter(int signal);
    static bool bitSignal(int signal);

    // The command word written (second generation: 4 + mask * 256).
    void command(int word, const RecorderConfig& config);
    // First generation: the selector written after the command word.
    void selector(int value);

    bool running() const { return state_ == State::Armed || state_ == State::Recording; }
    int mask() const { return mask_; }
    int lastCommand() const { return lastCommand_; }
    int delivered() const { return delivered_; }
    bool died() const { return died_; }

    // The lines of one answer: the first sample of a block (with its index)
    // or the next sample. The first generation asks for the next sample as
    // soon as it has taken one (readAhead): a sample counts as handed out
    // once the request after it came, so a block started again after the
    // program left the data mode begins with the sample it never took.
    std::vector<std::string> blockLines(bool readAhead = false);
    std::vector<std::string> nextLines(bool readAhead = false);

    // A number as a sample line: sign and base-128 digits, least significant first.
    static std::string encode(std::int64_t value);
    // The plausible value of a signal code at time t (s).
    static std::int64_t sampleValue(int code, double t, int i, int memoryDepth);

private:
    enum class State { Idle, Armed, Recording, Stopped };
    std::vector<std::string> lines(bool withIndex, bool readAhead);

    RecorderSettings settings_;
    RecorderConfig config_;
    LiveSource live_;
    std::function<void()> moment_;
    State state_ = State::Idle;
    int mask_ = 0x3F;
    int lastCommand_ = 0;
    bool continuous_ = false;
    int pending_ = 0;        // "$" answers left before the trigger
    int delivered_ = 0;      // samples handed out since the start
    bool died_ = false;
    bool unconfirmed_ = false;  // the last sample sent waits for the request after it
};

}  // namespace orva_sim
