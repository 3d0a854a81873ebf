/*
 * Checks cTestHardwareKonfigByte(), which answers 0 for an accepted configuration string and -1
 * for a rejected one. Most cases start from the well-formed string of gut(), change its length or
 * one character and compare the answer. The function shortens a 39-character string in place, so
 * pruefe() hands it a private copy, while the tests that look at the string afterwards call the
 * function directly. Both the std::string and the character-buffer form are covered, as is a null
 * pointer.
 */
#include "catalogue/config_string_check.h"
#include "core/device_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A well-formed string of the given length: every tested position holds an
// allowed character, the rest 'X' (or '0' in the variant positions).
std::string gut(std::size_t laenge)
{
    std::string s = "UUUU" "FDXX" "PPSSXXXX" "DX" "TX" "2" "C" "00000000" "XX";
    // The literal is 32 characters long. Growing to at least that size and then cutting serves
    // both directions: length 64 gets '0' in positions 32 to 63, length 30 loses the final "XX".
    s.resize(std::max<std::size_t>(laenge, s.size()), '0');
    s.resize(laenge);
    return s;
}

int pruefe(std::string s) { return cTestHardwareKonfigByte(s); }

TEST(ConfigStringCheck, EveryDefaultStringPasses)
{
    for (int familie = 0; familie < ANZ_DEVICES; ++familie)
        for (int karte = 0; karte < 4; ++karte) {
            std::string s = pucGetDefKonfigByte(familie, karte);
            EXPECT_EQ(s.size(), 64u);
            EXPECT_EQ(cTestHardwareKonfigByte(s), 0) << familie << "/" << karte << ": " << s;
        }
}

TEST(ConfigStringCheck, AcceptedLengths)
{
    for (std::size_t n : {30u, 38u, 64u})
        EXPECT_EQ(pruefe(gut(n)), 0) << n;
    // Length 39 is in neither list because it is accepted only after being cut to 38, which has
    // its own test below.
    for (std::size_t n : {0u, 1u, 29u, 31u, 37u, 40u, 63u, 65u, 100u})
        EXPECT_EQ(pruefe(gut(n)), -1) << n;
}

TEST(ConfigStringCheck, CharactersPerPosition)
{
    struct Fall {
        std::size_t pos;
        char zeichen;
        int ergebnis;
    };
    // Only one character differs from a passing string, so a wrong answer points at that position.
    // Position 20 takes '0' to '3' but not '4', and position 21 takes 'E' but neither 'F' nor a
    // lower-case 'c'. The bytes above 0x7F show that position 29 passes such a byte while position
    // 2 rejects it.
    const Fall faelle[] = {
        {0, 'B', 0},  {0, 'K', 0},  {0, 'x', -1}, {0, 'D', -1}, {3, 'M', 0},  {3, 'F', -1},
        {4, 'F', 0},  {7, 'P', 0},  {5, 'S', -1}, {8, 'S', 0},  {15, 'D', 0}, {12, 'F', -1},
        {16, 'D', 0}, {17, 'U', -1}, {18, 'T', 0}, {19, 'D', -1}, {20, '0', 0}, {20, '3', 0},
        {20, '4', -1}, {20, 'A', -1}, {21, 'A', 0}, {21, 'E', 0}, {21, 'F', -1}, {21, 'c', -1},
        {22, '#', 0}, {29, '\xE4', 0}, {30, 'F', 0}, {30, 'S', -1}, {31, 'S', -1}, {31, 'U', 0},
        {32, 'Q', 0}, {36, 'B', 0},  {63, '\x7F', 0}, {2, '\xC4', -1},
    };
    for (const auto& f : faelle) {
        std::string s = gut(64);
        s[f.pos] = f.zeichen;
        EXPECT_EQ(pruefe(s), f.ergebnis) << "position " << f.pos << " '" << f.zeichen << "'";
    }
}

TEST(ConfigStringCheck, ShortStringsAreTestedOnlyUpToTheirLength)
{
    // A 30-character string: positions 30 and 31 are not part of it.
    EXPECT_EQ(pruefe(gut(30)), 0);
    std::string s = gut(64);
    s[31] = 'S';
    EXPECT_EQ(pruefe(s), -1);
    EXPECT_EQ(pruefe(s.substr(0, 30)), 0);
}

TEST(ConfigStringCheck, ThirtyNineCharactersAreCutToThirtyEight)
{
    std::string s = gut(39);
    // The last character differs from the '0' filling, so it is recognisable as the one that goes.
    s[38] = '?';
    EXPECT_EQ(cTestHardwareKonfigByte(s), 0);
    EXPECT_EQ(s.size(), 38u);
    // stays cut even when the test fails
    std::string f = gut(39);
    f[0] = 'x';
    EXPECT_EQ(cTestHardwareKonfigByte(f), -1);
    EXPECT_EQ(f.size(), 38u);
    // the same on a plain character buffer
    std::vector<char> buf(40, '\0');
    // Forty zero bytes leave room for the 39 characters and their terminator.
    const std::string g = gut(39);
    std::copy(g.begin(), g.end(), buf.begin());
    EXPECT_EQ(cTestHardwareKonfigByte(buf.data()), 0);
    EXPECT_EQ(std::string(buf.data()).size(), 38u);
    // a length that is not accepted leaves the string alone
    std::string kurz = gut(37);
    EXPECT_EQ(cTestHardwareKonfigByte(kurz), -1);
    EXPECT_EQ(kurz, gut(37));
}

TEST(ConfigStringCheck, LengthEndsAtTheFirstZeroByte)
{
    std::string s = gut(64);
    s[30] = '\0';
    EXPECT_EQ(cTestHardwareKonfigByte(s), 0) << "tested as a 30-character string";
    // The size of the std::string is still 64. With the zero byte moved from position 30 to 31 the
    // counted length becomes 31.
    s[31] = '\0';
    s[30] = 'A';
    EXPECT_EQ(cTestHardwareKonfigByte(s), -1) << "31 characters are not accepted";
    // The cast selects the character-pointer form; null is answered with -1 like any rejected
    // string.
    EXPECT_EQ(cTestHardwareKonfigByte(static_cast<char*>(nullptr)), -1);
}

} // namespace
