#pragma once
// The mappable objects of a CANopen device description file (EDS): every
// object section with "PDOMapping=1", from the last in the file to the first,
// then the dummy mappings that its [DummyUsage] section allows (0001 to 0007).
// The file is outside input: every text is cut to its length and the list to
// its capacity.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int kEdsKapazitaet = 1000;
inline constexpr std::size_t kEdsTextMax = 79;
inline constexpr std::size_t kEdsNameMax = 99;
inline constexpr std::size_t kEdsZugriffMax = 19;

// The flags of an entry.
enum : std::uint8_t {
    EDS_RPDO = 1,  // may be mapped into a receive PDO
    EDS_TPDO = 2,  // may be mapped into a transmit PDO
};

struct EdsEintrag {
    std::string text;         // "6040.0  (Controlword)", "Dummy mapping  (integer16)"
    std::uint32_t code = 0;   // index * 256 + subindex
    std::uint8_t flags = 0;
};

enum : int {
    EDS_GELESEN = 0,       // read
    EDS_KEINE_DATEI = 1,   // no usable file (missing or faulty); the list is empty
};

// Reads the text of a file named dateiName (which the text must name itself,
// in any case). Returns EDS_GELESEN or EDS_KEINE_DATEI (the file is faulty).
int iParseEDSText(std::string_view text, std::string_view dateiName, std::vector<EdsEintrag>& eintraege);

// Reads the current device's file below the program folder; a missing or
// faulty file is reported in a box and gives EDS_KEINE_DATEI with no entries.
int iReadEDSFile(std::vector<EdsEintrag>& eintraege);
// The full name of the current device's file.
std::string sEDSDateiPfad();
