#pragma once
// Writing a file so that an interrupted or failed write never loses the old
// one: the bytes go to a temporary file in the same folder, which then
// replaces the file in one rename.

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

// True when the file now holds exactly these bytes; on false the old file (if
// any) is as it was and no temporary file is left behind.
bool bSchreibeDateiAtomar(const std::string& path, std::string_view bytes);

// The whole file as bytes; false when it cannot be opened or read, is no
// regular file (a FIFO or a device is refused at once, never waited on) or is
// larger than maxBytes.
bool bLeseDatei(const std::string& path, std::string& bytes,
                std::size_t maxBytes = std::numeric_limits<std::size_t>::max());
