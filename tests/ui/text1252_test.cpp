// The Windows-1252 boundary: module and file texts in, typed entries out.
#include "ui/text1252.h"

#include <gtest/gtest.h>

TEST(Text1252, RoundTripsEveryMappedByte) {
    for (int b = 1; b < 256; ++b) {
        const std::string one(1, static_cast<char>(b));
        EXPECT_EQ(sTo1252(sFrom1252(one)), one) << b;
    }
}

TEST(Text1252, KnownCharacters) {
    EXPECT_EQ(sFrom1252("\x80 \xE4\xF6\xFC\xDF"), "€ äöüß");
    EXPECT_EQ(sTo1252("Größe 5 €"), "Gr\xF6\xDF" "e 5 \x80");
    // Characters the code page lacks, and broken sequences, become '?'.
    EXPECT_EQ(sTo1252("α"), "?");
    EXPECT_EQ(sTo1252("\xFF"), "?");
    EXPECT_EQ(sTo1252("\xF0\x9F\x98\x80x"), "?x");
}
