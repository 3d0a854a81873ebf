#pragma once
// Texts from modules and parameter files are Windows-1252 bytes; windows show
// UTF-8. These two convert at the window boundary and nowhere else.
#include <string>

// Windows-1252 bytes as UTF-8.
std::string sFrom1252(const std::string& bytes);
// UTF-8 as Windows-1252 bytes; a character the code page lacks becomes '?'.
std::string sTo1252(const std::string& utf8);

// A byte string (the configuration string) as a user reads it: each byte its
// Windows-1252 character, a byte without a visible character of its own (a
// control code, a code the page leaves free, the no-break space, the soft
// hyphen) as its code in hexadecimal between angle brackets, "⟨8F⟩".
std::string sFrom1252Lesbar(const std::string& bytes);
// The bytes back from that form. A bracket that does not hold two
// hexadecimal digits stays a character, which the code page lacks ('?').
std::string sTo1252Lesbar(const std::string& utf8);
