#pragma once
// Moving parameter values between the module and the parameter storage:
// whole groups (read and send the set), single values, module commands, the
// direct outputs of the command windows and the table of recordable-signal
// codes. Both protocol generations; results are small codes:
//   -1 not on-line (nothing transferred), 0 done, 1 failed (in the first
//   generation the communication has then been aborted), 2 cancelled.
//
// Value pointers point at a value of the parameter's storage class: int for
// the integer types, double for the double types, a char buffer of
// iGetCharTypeLen bytes for texts (as pvGetParamInfo hands them out).

#include <functional>
#include <span>

// Module commands.
inline constexpr int kBefehlSpeichern = 164;       // store the current set
inline constexpr int kBefehlVerwerfen = 165;       // reload the stored set
inline constexpr int kBefehlWerksLaden = 166;      // load the factory set
inline constexpr int kBefehlWerksSpeichern = 169;  // store the current set as factory set
inline constexpr int kBefehlBusWerks = 171;        // fieldbus part as fieldbus factory set

// The second-generation parameter written for a command, with its value
// number and value; false for a command that writes nothing there.
struct BefehlParameter {
    int iParamNr = 0;
    int iWertNr = 0;
    unsigned int uiWert = 0;
};
bool bGetBefehlParameter(int command, BefehlParameter& out);

// No status poll may come between the telegrams of a transfer (its progress
// windows and questions let events through): while a guard lives, the
// switch the program registers has stopped the status poll; the outermost
// guard starts it again when it ends.
void vSetStatusPollRuhe(std::function<void(bool ruhe)> schalter);
class TransferRuhe {
public:
    TransferRuhe();
    ~TransferRuhe();
    TransferRuhe(const TransferRuhe&) = delete;
    TransferRuhe& operator=(const TransferRuhe&) = delete;
};

signed char cSendSingleValue(int param, int index, int type, void* value, int group, int valueNr, char code,
                             double factor);
// Rounds a double to the parameter's step within its limits (in place: the
// caller's value, or the stored one when value is null) and sends it.
signed char cSendAutoSingleValue(int param, int index, void* value);
signed char cReadSingleValue(int param, int index, int type, void* dest, int group, int valueNr, char code,
                             double factor);
// dest null: the value goes into the parameter storage.
signed char cReadAutoSingleValue(int param, int index, void* dest);
signed char cBefehlSenden(int command, char infoSent);

// Selecting an element on a first-generation module: the program's index and
// the module's selection parameter (101 channel, 103 controller, 102 solenoid).
// The second generation addresses every value's element itself and sends
// nothing. 0 when selected, else the transfer's result.
int iWaehleKanal(int kanal);
int iWaehleRegler();
int iWaehleMagnet(int magnet);

// Reads groups into the storage. A read that fails or is cancelled puts every
// value it had already changed back as it was before the read.
// Inside a WerteLesung, the read is the whole of that reading: the values are
// remembered once, at its first group, and a failed group puts back what the
// whole reading had changed.
signed char cWerteLesen(int code, int count, int first, std::span<const int> types, std::span<const int> params,
                        int reserved = 0);
// One value of a first-generation read that cV1GruppenWerteLesen stores: its
// value number and the parameter it is stored as.
struct V1WertZiel {
    int wertNr = 0;
    int parameter = 0;
};
// First generation: reads count values of the read command code from value
// number first on, as cWerteLesen does with a first value number, and stores
// those named in ziele at index (scaled as their parameter is); the other
// values of the answer are passed over. For values the catalogue's read map
// does not place, such as the live correction values of the AC controller.
// Results, repetition and failure as cWerteLesen; 1 in the second generation.
signed char cV1GruppenWerteLesen(int code, int count, int first, int index, std::span<const V1WertZiel> ziele);

// One reading of many groups (a module's whole set), for the time it lives.
// Readings do not nest: an inner one leaves the outer in charge.
class WerteLesung {
public:
    WerteLesung();
    ~WerteLesung();
    WerteLesung(const WerteLesung&) = delete;
    WerteLesung& operator=(const WerteLesung&) = delete;

private:
    bool aussen_ = false;
};

// Writes groups from the storage. listLength limits the scan of params (-1 all).
signed char cWerteSenden(int code, int count, int first, std::span<const int> types, std::span<const int> params,
                         int listLength = -1);

// Re-reads (second generation: marks as not known) the scaling factors of one
// channel or, channel < 0, of all active channels.
signed char cReadVariableFaktor(char mode, int channel);

// Re-sends every value scaled by the given scaling kind. A value the module
// does not take fails the whole (1), though the others are still sent.
signed char cWriteSkalParameter(int kind, int progress, int test);

void vWriteDirectCurrent(int param, int value);
void vWriteDirectAnaAus(int param, int value);

// Puts these transfers behind the catalogue's transfer table (the limit test's
// write-back and the variable factors) and lets the catalogue's conversions
// read a module-side factor they do not know yet.
void vWerteKommVerbinden();
