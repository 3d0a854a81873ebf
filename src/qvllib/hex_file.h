#pragma once
// Intel HEX reading for the firmware download (download.md).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qvlhex {

struct Block {
    std::uint32_t address = 0;
    std::vector<std::uint8_t> data;
};

inline constexpr std::size_t kMaxFileBytes = 16u * 1024u * 1024u;
inline constexpr std::size_t kMaxBlockBytes = 64;

// What is wrong with a file, and where.
enum class Fault {
    None,
    Format,     // a bad digit, record length or kind, data after the end record, a second family line
    Checksum,   // a record whose checksum does not match
    Truncated,  // the file ends before its end record (or inside its last record)
    NoData,     // the file holds no data
    TooLarge,   // more than kMaxFileBytes
    Address,    // data outside the module's memory
    Family,     // the file names another family
};

struct Report {
    Fault fault = Fault::None;
    int line = 0;             // line of the fault (from 1), 0 when it concerns the whole file
    std::string family;       // the family the file names (";family=ZT4"), "" none
    std::size_t bytes = 0;    // data bytes
    std::uint32_t lowest = 0, highest = 0;  // data addresses (highest: last byte)
};

// Checks the whole text and cuts its data into blocks of at most
// kMaxBlockBytes. Returns false (blocks empty) for any fault: a bad checksum,
// a bad digit or length, an unknown record kind, no end record, data after it,
// or no data at all. Lines starting with ';' are comments; the comment
// ";family=NAME" names the module family the file is made for.
bool parse(std::string_view text, std::vector<Block>& blocks);
bool parse(std::string_view text, std::vector<Block>& blocks, Report& report);

// The memory a family's bootloader writes (first and last address); false for
// a name that is no family.
bool memoryOf(const std::string& family, std::uint32_t& first, std::uint32_t& last);

// parse, then the checks against the module: every data byte within the
// family's memory, and the family the file names (if it names one) equal to
// `family`. An empty family skips both.
bool check(std::string_view text, const std::string& family, std::vector<Block>& blocks, Report& report);

// Check byte of a download frame: two's complement of the byte sum.
std::uint8_t frameCheck(const std::uint8_t* bytes, std::size_t n);

}  // namespace qvlhex
