#pragma once
// Helpers shared by the transfer modules of src/comm (not for other modules).
#include <string>

struct KomText3 {
    const char* de;
    const char* en;
    const char* fr;
};

// The text in the user's language.
std::string waehleText(const KomText3& t);
