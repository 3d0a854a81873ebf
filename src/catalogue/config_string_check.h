// Check of a module's configuration string before anything decodes it.
#pragma once

#include <string>

// 0 when the configuration string is well formed (accepted length 30, 38, 39 or
// 64 up to the first zero byte, and an allowed character at every tested
// position below 32); -1 otherwise. A 39-character string is first cut to 38
// in place and stays cut whatever the result. The string is handled as bytes.
int cTestHardwareKonfigByte(std::string& konfig);
int cTestHardwareKonfigByte(char* konfig);
