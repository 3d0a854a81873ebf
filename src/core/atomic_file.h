#pragma once
// Writing a file so that an interrupted or failed write never loses the old
// one: the bytes go to a temporary file in the same folder, which then
// replaces the file in one rename.

#include <string>
#include <string_view>

// True when the file now holds exactly these bytes; on false the old file (if
// any) is as it was, no temporary file is left behind and errno tells why.
bool bSchreibeDateiAtomar(const std::string& path, std::string_view bytes);

// The whole file as bytes; false when it cannot be opened or read.
bool bLeseDatei(const std::string& path, std::string& bytes);
