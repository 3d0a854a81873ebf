/*
 * Plays the module's recorder as a state machine with two inputs: command words, which arm, stop,
 * resume or configure it, and sample requests, which bring at most one sample. command() stores
 * the configuration that lines() later combines with the settings and the channel mask. blockLines
 * and nextLines both go through lines(), so they share the trigger countdown, the sample counter
 * and the injected fault. Values come from the live source or from sampleValue and leave through
 * encode.
 */
#include "sim/sim_recorder.h"

#include <cmath>
#include <cstdlib>
#include <iterator>

namespace orva_sim {

namespace {
constexpr int kStop = 1;
constexpr int kStart = 2;
constexpr int kResume = 3;
constexpr int kConfigure = 4;
constexpr int kContinuous = 6;

// The live value each signal number records (the module's signal list).
constexpr int kSignalParameter[] = {
    10003, 10004, 10005, 10006, 10007, 10008, 10009, 10010, 10011, 10012,  //  0..9
    10013, 10014, 10015, 10016, 10017, 10021, 10022, 10023, 10024, 10101,  // 10..19
    10102, 10103, 0,     10040, 10027, 10028, 10029, 10031, 10032, 10033,  // 20..29
    10034, 10104, 10105, 10106, 10108, 10107, 10019, 10020, 10036, 10037,  // 30..39
};
}  // namespace

int SimRecorder::signalParameter(int signal) {
    // An unknown number gives 0, the same answer as the table's own gap at signal 22.
    if (signal < 0 || signal >= static_cast<int>(std::size(kSignalParameter))) return 0;
    return kSignalParameter[signal];
}

bool SimRecorder::bitSignal(int signal) {
    const int p = signalParameter(signal);
    return p == 10016 || p == 10017 || p == 10107;
}

void SimRecorder::command(int word, const RecorderConfig& config) {
    // The abort (-1) arrives as the wire value with all bits set.
    const int cmd = (word & 0xFF) == 0xFF ? -1 : (word & 0xFF);
    lastCommand_ = cmd;
    switch (cmd) {
        case kStart:
        case kContinuous:
            config_ = config;
            // The module records into the memory it reports to the program.
            if (config.memoryDepth > 0) settings_.memoryDepth = config.memoryDepth;
            if (config.channels > 0) settings_.channels = config.channels;
            continuous_ = cmd == kContinuous;
            delivered_ = 0;
            unconfirmed_ = false;
            died_ = false;
            pending_ = config.slope == 3 ? 0 : settings_.triggerRequests;
            state_ = State::Armed;
            break;
        case kResume:
            // Counter and countdown survive a stop: after 10 samples the next is number 10, and a
            // stop before the trigger leaves only the remaining "$" answers.
            if (state_ == State::Stopped) state_ = delivered_ > 0 ? State::Recording : State::Armed;
            break;
        case kConfigure:
            // 0x0504 sets mask 5, channels 0 and 2; a bare 4 keeps the mask and leaves the change
            // to selector().
            if (word > 0xFF) mask_ = (word >> 8) & 0x3F;
            break;
        case kStop:
        case -1:
            if (running()) state_ = State::Stopped;
            break;
        default: break;
    }
}

void SimRecorder::selector(int value) {
    if (lastCommand_ == kConfigure) mask_ = value & 0x3F;
}

// 300 is 2 * 128 + 44, so it becomes '+', character 92 (48 + 44) and '2'. Zero is the sign alone,
// because the loop does not run.
std::string SimRecorder::encode(std::int64_t value) {
    std::string s(1, value < 0 ? '-' : '+');
    std::uint64_t v = static_cast<std::uint64_t>(value < 0 ? -value : value);
    while (v != 0) {
        s.push_back(static_cast<char>(48 + (v & 0x7F)));
        v >>= 7;
    }
    return s;
}

std::int64_t SimRecorder::sampleValue(int code, double t, int i, int memoryDepth) {
    // With a depth of 100 the step comes at sample 25; the feedback reaches 632 eight samples
    // later. The minimum of 1 keeps sample 0 at zero in tiny memories.
    const int step = std::max(1, memoryDepth / 4);
    switch (std::abs(code) % 4) {
        case 0: return i < step ? 0 : 1000;                                           // a command step
        case 1: return i < step ? 0 : std::llround(1000.0 * (1.0 - std::exp(-(i - step) / 8.0)));  // its feedback
        case 2: return std::llround(500.0 + 200.0 * std::sin(6.2831853 * 2.0 * t));  // a current
        default: return (i / 8) % 2;                                                 // a toggling bit
    }
}

std::vector<std::string> SimRecorder::lines(bool withIndex, bool readAhead) {
    if (died_) return {};
    // A block request does not confirm the sample before it, so that sample is sent again, this
    // time with its index.
    if (readAhead && unconfirmed_ && !withIndex) ++delivered_;
    unconfirmed_ = false;
    if (state_ == State::Armed) {
        if (pending_ > 0) {
            --pending_;
            return {"$"};
        }
        state_ = State::Recording;
    }
    const int N = std::max(1, settings_.memoryDepth);
    // A finished one-shot recording keeps answering "$" while its state stays Recording, so
    // running() remains true until a stop.
    if (state_ != State::Recording || (!continuous_ && delivered_ >= N)) return {"$"};
    const int i = delivered_;
    const bool fault = settings_.fault != RecorderFault::None && i == settings_.faultAtSample;
    // The counter does not advance here, so later requests meet the same fault again.
    if (fault && settings_.fault == RecorderFault::MemoryFull) return {"!"};
    if (fault && settings_.fault == RecorderFault::Die) {
        died_ = true;
        return {};
    }
    std::vector<std::string> out;
    // Continuous recording wraps the index: with N = 100, sample 250 has index 50, while the time
    // below runs on from 250.
    const int index = i % N;
    if (withIndex) out.push_back(fault && settings_.fault == RecorderFault::BadIndex ? encode(N + 5) : encode(index));
    const double t = i * config_.sampleTime;
    if (!settings_.waveforms && live_ && moment_) moment_();
    // j counts the lines sent, not the channels, so a spoiled line is the first enabled channel
    // even when channel 0 is masked out.
    int j = 0;
    for (int k = 0; k < settings_.channels && k < 6; ++k) {
        if (!(mask_ & (1 << k))) continue;
        const int code = k < static_cast<int>(config_.signalCodes.size()) ? config_.signalCodes[k] : k;
        std::int64_t value = sampleValue(code, t, index, N);
        if (!settings_.waveforms && live_)
            if (const auto v = live_(code)) value = *v;
        std::string line = encode(value);
        // The first character spoiled, or a sign and fourteen digits, written
        // in place: g++ 12 at -O2 sees a false overlap where a literal is
        // copied into the string (-Wrestrict).
        if (fault && j == 0 && settings_.fault == RecorderFault::Garbage) {
            if (line.empty()) line.push_back('x');
            else line[0] = 'x';
        }
        if (fault && j == 0 && settings_.fault == RecorderFault::LongLine) {
            line.assign(15, '0');
            line[0] = '+';
        }
        out.push_back(line);
        ++j;
    }
    if (fault && settings_.fault == RecorderFault::ShortReply && !out.empty()) out.pop_back();
    if (readAhead) unconfirmed_ = true;
    else ++delivered_;
    return out;
}

std::vector<std::string> SimRecorder::blockLines(bool readAhead) { return lines(true, readAhead); }
std::vector<std::string> SimRecorder::nextLines(bool readAhead) { return lines(false, readAhead); }

}  // namespace orva_sim
