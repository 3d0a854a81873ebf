#pragma once
// The version check: whether this program supports the module's type and
// software version, a valid configuration string, and from string, family and
// version every capability flag of the device state. For second-generation
// modules it rebuilds the factor list, the group tables and the analysis list.

#include <string>

// Device-type texts that stand for "no module text": take the card type from
// the state and skip the version test; "-2" also skips the card-type test.
inline constexpr const char* kVersionCheckOhneTyp = "-1";
inline constexpr const char* kVersionCheckOhneTypTest = "-2";

// Modes of iCheckVersion.
enum : int {
    VERSION_MODE_GESPEICHERT = -1,  // decode the stored configuration string unchanged
    VERSION_MODE_MODUL = 0,         // read the module's string and test it first
    VERSION_MODE_DEFAULT = 1,       // replace the string by the family's default first
};

// Results of iCheckVersion.
enum : int {
    VERSION_OK = 0,
    VERSION_ABGELEHNT = 1,        // type, card type or software version not supported
    VERSION_KONFIG_FEHLER = 2,    // the module's configuration string is invalid (mode 0)
    VERSION_LESEFEHLER = 3,       // the module's configuration string could not be read (mode 0)
};

int iCheckVersion(const char* deviceType, int mode);

// The last step of the check: every capability flag from family, stored
// configuration string and software version (10542); deviceType as for
// iCheckVersion, realerTyp when it is a module's own type text.
void vSetzeFlags(const char* deviceType, bool realerTyp);

// Version comparisons of the check, field by field as numbers.
bool bVersionMindestens(const std::string& version, const char* schwelle);
bool bVersionHoechstens(const std::string& version, const char* schwelle);

// Whether a module of the family with this software version runs the
// restricted firmware, whose first-generation layout moves the digital outputs.
bool bEingeschraenkteFirmware(int device, const std::string& version);
