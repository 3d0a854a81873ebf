/*
 * Checks a configuration string in two steps: the length must be one of four accepted values, then
 * the characters are tested place by place against fixed sets. Both overloads measure up to the
 * first zero byte, shorten 39 to 38 in the caller's buffer and share one character test.
 */
#include "catalogue/config_string_check.h"

#include "core/device_state.h"

#include <cstring>

namespace {

// Allowed characters of one position of the configuration string.
bool zeichenErlaubt(int pos, unsigned char c)
{
    // The test for 0 is needed because strchr also finds the terminating zero of the set.
    auto in = [c](const char* menge) { return c != 0 && std::strchr(menge, c) != nullptr; };
    if (pos <= 3)
        return in("BIKMUX");
    if (pos <= 7 || pos == 30 || pos == 31)
        return in("DFPUX");
    if (pos <= 15)
        return in("DPSUX");
    if (pos <= 17)
        return in("DX");
    if (pos <= 19)
        return in("STUX");
    if (pos == 20) {
        // The digit picks a place in the function matrix that must hold '1': '2' needs a matrix of
        // at least three characters with '1' at index 2.
        if (c < '0' || c > '3')
            return false;
        const char* matrix = pcGetFunktionsMatrix();
        const std::size_t k = static_cast<std::size_t>(c - '0');
        return matrix && std::strlen(matrix) > k && matrix[k] == '1';
    }
    if (pos == 21)
        return in("ABCDE");
    return true; // 22..29: device and hardware variants, any character
}

int pruefeKonfig(const unsigned char* z, std::size_t laenge)
{
    for (std::size_t p = 0; p < laenge && p < 32; ++p)
        if (!zeichenErlaubt(static_cast<int>(p), z[p]))
            return -1;
    return 0;
}

bool laengeAkzeptiert(std::size_t n) { return n == 30 || n == 38 || n == 39 || n == 64; }

} // namespace

int cTestHardwareKonfigByte(std::string& konfig)
{
    const std::size_t ende = konfig.find('\0');
    std::size_t n = ende == std::string::npos ? konfig.size() : ende;
    if (!laengeAkzeptiert(n))
        return -1;
    if (n == 39) {
        konfig.resize(38);
        n = 38;
    }
    return pruefeKonfig(reinterpret_cast<const unsigned char*>(konfig.data()), n);
}

int cTestHardwareKonfigByte(char* konfig)
{
    if (!konfig)
        return -1;
    std::size_t n = std::strlen(konfig);
    if (!laengeAkzeptiert(n))
        return -1;
    if (n == 39) {
        konfig[38] = '\0';
        n = 38;
    }
    return pruefeKonfig(reinterpret_cast<const unsigned char*>(konfig), n);
}
