// A program of another project that links the ORVA library: it prints the
// program version and the check byte of a second-generation telegram.
#include <array>
#include <cstdint>
#include <cstdio>

#include "comm/qvlv2_telegram.h"
#include "core/version.h"

int main() {
    const std::array<std::uint8_t, 4> bytes{0x06, 0x01, 0x10, 0x04};
    std::printf("ORVA %s, check byte %02X\n", kOrvaVersion, ucTelegramBcc(bytes));
    return ucTelegramBcc(bytes) == (0x06 ^ 0x01 ^ 0x10 ^ 0x04) ? 0 : 1;
}
