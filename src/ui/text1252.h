#pragma once
// Texts from modules and parameter files are Windows-1252 bytes; windows show
// UTF-8. These two convert at the window boundary and nowhere else.
#include <string>

// Windows-1252 bytes as UTF-8.
std::string sFrom1252(const std::string& bytes);
// UTF-8 as Windows-1252 bytes; a character the code page lacks becomes '?'.
std::string sTo1252(const std::string& utf8);
