#pragma once
// The first-generation byte protocol: single command bytes that the module
// echoes, item numbers, and values as ASCII text moved through ValueSlots.
// It knows nothing of parameter numbers; callers give command bytes, item
// numbers and slots. In demo mode every command class returns 0 at once.
//
// Every exchange starts with an empty input, and a module that falls silent
// ends it with a failure: a missing byte is never taken for a 0x00. A byte
// whose echo did not come back is never sent a second time into the same
// exchange; a call that ends early notes what it left open in the module, and
// the next call (or the error routine) closes that first.

#include <cstdint>
#include <span>
#include <string>

#include "comm/value_slots.h"

inline constexpr std::uint8_t kV1Item = 0xF1;
inline constexpr std::uint8_t kV1Wert = 0xF0;
inline constexpr std::uint8_t kV1Ende = 0xF2;
inline constexpr std::uint8_t kV1DiagEnde = 0xFB;
inline constexpr std::uint8_t kV1Status = 0xA0;
inline constexpr std::uint8_t kV1Daten = 0xE0;
inline constexpr std::uint8_t kV1Diagnose = 0xE1;
inline constexpr std::uint8_t kV1Resync = 0xA8;
inline constexpr int kV1ItemOffset = 31;

// Reads count values of the group whose code is command. The number list, when
// given, holds the item number per slot index - 1 (-1 skips the item).
// Returns 0 or 1.
int iParaToPCBefehle(int command, int firstNumber, int count, ValueSlots& slots,
                     std::span<const int> numberList = {});
// Writes count values from the slots; slots holding "BnS" are skipped.
// Returns 0 or 1.
int iParaToMCBefehle(int command, int firstNumber, int count, ValueSlots& slots);
// A control command; 0 or -1.
int iSteuerBefehle(int command, int unused = 0);
// Status bytes; 0 or -1 (second generation: the result of the status read).
int iReadStatus(int command, std::span<std::uint8_t> out, int count, int firstAddress);
int iWriteStatus(int command, std::span<const std::uint8_t> bytes, int count, int firstAddress);
int iDatenBefehle(int unused = 0);
int iDiagBefehle(int command, int endMarker, ValueSlots& slots);
// Measured values by code list (entry at slot index - 1; 0 or less skips).
int iLeseMesswerte(int firstNumber, int count, ValueSlots& slots, std::span<const int> codeList);

// Brings the module back to waiting for a command after a call that ended
// early: a value text that may be open is ended with its NUL (the module
// keeps what it got; no byte drops a text), a control byte gets the
// program's value, and the exchange is closed with its closing byte (twice,
// so that one taken as an item number or address still ends it). Returns 0
// when the module answered the last closing byte, -1 otherwise (the need to
// close stays noted for the next call, also across going off-line and
// opening the same port again). With nothing noted it only drops stale input
// and returns 0.
int iV1Schliessen();
// Notes that the module may be inside an exchange the program knows nothing
// of (a module found on the line, bytes of the other generation on it), a
// value text included, so that the next call closes it first.
void vV1SchliessenVormerken();

int iGetStatusWert(int value);
int iGetControlWert(int value);

// Mode 0: a lone ESC becomes empty, other ESCs blanks; mode 1: empty becomes a
// lone ESC, blanks become ESC; mode 2: every character from the module's
// character set to the program's.
void vStringAufbereiten(std::string& text, int mode);
