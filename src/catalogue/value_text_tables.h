#pragma once
// Tables of the value texts and units (generated data in value_text_tables.cpp).
#include <array>
#include <span>

namespace partexts {

// German, English, French.
struct Triple {
    const char* de;
    const char* en;
    const char* fr;
};

enum class UnitKind {
    Fixed,        // the row's own text
    U, Us, Us2, UInc,   // displayed unit of the channel, "/s", "/s2", "/Inc"
    E, EInc,      // encoder display unit, "/Inc"
    S, SInc,      // unit of a signal type (SInc: "Inc" for encoders)
    BS, BSInc,    // the same, empty while the value comes from the fieldbus
    I,            // solenoid current: "mA" when measured, else "%"
    A,            // analog output: "mA" or "V"
    N,            // the stored value as a number
    EorU, EIncOrUInc, EorPercent,  // encoder unit on LPH devices
    IorPercent,   // solenoid current while the analog output shows it
    PercentName,  // "%", three blanks and the parameter's name
};

struct UnitRow {
    int first;
    int last;
    UnitKind kind;
    int typeParam;  // signal-type parameter of S, SInc, BS, BSInc
    int modeParam;  // mode parameter of BS, BSInc
    Triple text;    // for Fixed
};

extern const std::array<UnitRow, 163> kUnitRows;

// The value texts of an enumerated parameter; empty when it has none here.
std::span<const Triple> valueTable(int nr);

}  // namespace partexts
