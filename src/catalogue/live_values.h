#pragma once
// The two catalogue products behind the main panel's live values: the display
// table (one record per channel with everything the panel needs to show each
// live value and its lamp rows, looked up once per build so that the status
// tick needs no catalogue lookups) and, for the second protocol generation,
// the on-line data list from which the cyclic value reads are assembled.

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

inline constexpr int kAnzWertMax = 47;  // live values per channel record

// One indicator lamp.
struct AnzBitEintrag {
    std::int32_t relevant = 0;  // the lamp's function is in use
    std::int32_t assigned = 0;  // an input is assigned to the function
    std::int32_t input = 0;     // the assigned input (internal signal: number - 128), -1 none
    std::int32_t control = 0;   // error bits: the panel's control of the bit
    std::int32_t control2 = 0;
    std::array<std::int32_t, 3> reserved{};
    std::int32_t visible = 0;   // error bits only
    void* source = nullptr;     // value of the parameter that assigns the input
    void* state = nullptr;      // digital-input functions: the word whose bits are the lamp states
};

// One channel's record of the display table.
struct AnzWertKanal {
    int count = 0;  // parameters in the list; slots beyond it are not set
    std::array<std::int32_t, kAnzWertMax> param{};
    std::array<std::int32_t, kAnzWertMax> type{};
    std::array<void*, kAnzWertMax> address{};
    std::array<std::int32_t, kAnzWertMax> group{};  // value number of the display read (-1 none)
    std::array<double, kAnzWertMax> factor{};
    std::array<std::int32_t, kAnzWertMax> decimals{};
    std::array<std::int32_t, kAnzWertMax> control1{};
    std::array<std::int32_t, kAnzWertMax> control2{};
    std::array<std::string, kAnzWertMax> unit{};  // at most 29 characters
    std::array<std::int32_t, kAnzWertMax> visible{};
    std::array<std::int32_t, kAnzWertMax> solenoid{};
    std::array<AnzBitEintrag, 22> digitalInputs{};
    std::array<AnzBitEintrag, 8> internalSignals{};
    std::array<AnzBitEintrag, 5> digitalOutputs{};
    std::array<AnzBitEintrag, 12> errorBits{};
    std::array<AnzBitEintrag, 3> states10025{};
    std::array<AnzBitEintrag, 2> states10035{};
};

// The main panel's control ids of a live value (param, kind 0 value control /
// 1 its companion, element: the error bit of 10018); 0 when none. The main
// panel registers its lookup; until it does every value has control 0.
using DataControlLookup = std::function<int(int param, int kind, int element)>;
void vSetDataControlLookup(DataControlLookup lookup);

// Frees the previous table, builds records for `channels` channels and returns
// the first record (none for a count below 1). The table lives until the next
// build or DelAnzWertArray.
AnzWertKanal* NewAnzWertArray(int channels);
int DelAnzWertArray(AnzWertKanal* block);
// The records of the current table (empty when there is none).
std::span<AnzWertKanal> psGetAnzWertArray();

struct OnLineDatenEintrag {
    std::int32_t param = 0;
    std::int32_t type = 0;
    std::int32_t group = -1;
    std::int32_t position = -1;
};
inline constexpr int kOnLineDatenMax = 647;

// Rebuilds the on-line data list for the card-type digit text cardTag.
int vInitOnLineDatenStruct(const std::string& cardTag);
void vDeleteOnLineDatenStruct();
int iGetOnLineDatenAnzahl();
// The entries of the on-line data list, up to its count.
std::span<const OnLineDatenEintrag> psGetOnLineDaten();
