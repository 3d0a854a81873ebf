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

// A byte string as a user reads it: every byte without a visible character
// of its own shows its code, and every byte comes back from what is shown.
TEST(Text1252, ByteStringsReadableAndBack) {
    std::string alle;
    for (int b = 1; b < 256; ++b) alle.push_back(static_cast<char>(b));
    EXPECT_EQ(sTo1252Lesbar(sFrom1252Lesbar(alle)), alle);

    struct Fall {
        const char* bytes;
        const char* gezeigt;
    };
    const Fall faelle[] = {
        {"3B\xAB\x8F\xAC" "0", "3B«⟨8F⟩¬0"},      // a code the page leaves free
        {"MX\xAD" "007", "MX⟨AD⟩007"},             // the soft hyphen draws nothing
        {"A\xA0" "B", "A⟨A0⟩B"},                   // the no-break space looks like a blank
        {"\x01\x1F\x7F", "⟨01⟩⟨1F⟩⟨7F⟩"},           // control codes
        {"\x81\x8D\x90\x9D", "⟨81⟩⟨8D⟩⟨90⟩⟨9D⟩"},
        {"\x9F\xAA\x80", "Ÿª€"},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(sFrom1252Lesbar(f.bytes), f.gezeigt) << f.gezeigt;
        EXPECT_EQ(sTo1252Lesbar(f.gezeigt), f.bytes) << f.gezeigt;
    }
    // An edit that breaks a code leaves characters the code page lacks.
    EXPECT_EQ(sTo1252Lesbar("X⟨8FX"), "X?8FX");
    EXPECT_EQ(sTo1252Lesbar("⟨8G⟩"), "?8G?");
    EXPECT_EQ(sTo1252Lesbar("⟨8f⟩"), "\x8F");
}
