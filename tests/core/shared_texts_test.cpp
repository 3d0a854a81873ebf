// Error-text selection, shared texts and the stopwatch.
#include <gtest/gtest.h>

#include <string>

#include "core/duration.h"
#include "core/device_state.h"
#include "core/shared_texts.h"

namespace {

// The language is one program-wide setting, so each test that changes it would pass it on to the
// next. TearDown puts back 0 (German); 1 is English and 2 is French, as the expected texts show.
class SharedTexts : public ::testing::Test {
protected:
    void TearDown() override { iSetSprache(0); }
};

TEST_F(SharedTexts, ErrorTextByKindAndCode) {
    struct Case { int kind; int code; int sprache; const char* text; };
    const Case cases[] = {
        {0, 1, 1, "The communication to the connected\nKelvarin-Electronic is not possible!\nThe OFF-Line mode is active."},
        {0, 3, 0, "Es ist keine Kommunikation mit der\nangeschlossenen Kelvarin-Elektronik möglich!\nDer OFF-Line Modus ist aktiv."},
        {0, 2, 1, "Communication was stopped!\nThe Kelvarin-Electronic is probably programmed incorrectly!"},
        {0, 4, 2, "La Kelvarin-Éléctronique connectée n'est pas appuyé!"},
        {0, 5, 1, "The Kelvarin-Electronic scaling factors are invalid.\nThe communication is not possible!"},
        {0, 7, 0, "Einige Parameterwerte der Kelvarin-Elektronik sind ungültig.\nDer OFF-Line Modus ist aktiv."},
        {0, 8, 2, "Plusieurs valeurs de paramètres de la Kelvarin-Éléctronique sont invalides.\nLe mode OFF-Line est actif."},
        {1, 0, 1, "The connection with attached Kelvarin-Electronic\nwas broken off!\nThe OFF-Line mode is active."},
        {1, 99, 2, "La relation au Kelvarin-Éléctronique attaché\na été interrompue!\nLe mode OFF-Line est actif."},
        {2, 1, 0, "Einige Parameterwerte sind ungültig.\nDiese Werte wurden auf Default-Werte gesetzt!"},
        {2, 2, 1, "Some parameter values are invalid.\nThese values are set to default values!"},
    };
    // The text starts as "old", so an exact match shows that the message replaced the old content
    // and was not appended to it. Kind 1 gives the same message for code 0 and code 99, while
    // kinds 0 and 2 choose by code.
    for (const Case& c : cases) {
        iSetSprache(c.sprache);
        std::string text = "old";
        EXPECT_EQ(iSelectErrorText(text, c.kind, c.code), 1) << c.kind << "/" << c.code;
        EXPECT_EQ(text, c.text) << c.kind << "/" << c.code;
    }
}

TEST_F(SharedTexts, NoTextLeavesTheBufferAlone) {
    struct Case { int kind; int code; };
    // Code 6 of kind 0 lies between codes that have a text, yet has none itself. For such pairs
    // the return value 0 is the caller's sign that the string still holds what it held before.
    for (Case c : {Case{0, 6}, Case{0, 0}, Case{0, 9}, Case{0, -1}, Case{2, 0}, Case{2, 3}, Case{3, 1}, Case{-1, 1}}) {
        std::string text = "old";
        EXPECT_EQ(iSelectErrorText(text, c.kind, c.code), 0) << c.kind << "/" << c.code;
        EXPECT_EQ(text, "old");
    }
}

TEST_F(SharedTexts, SharedTextsFollowTheLanguage) {
    iSetSprache(2);
    EXPECT_STREQ(pcSprachText(TXT_HILFE), "A__ide");
    EXPECT_STREQ(pcSprachText(TXT_UEBERTRAGUNGSFEHLER), "Erreur de transmission!\nRépéter le processus?");
    iSetSprache(1);
    EXPECT_STREQ(pcSprachText(TXT_UEBERTRAGUNGSFEHLER), "Communication error!\nDo you want to repeat the process?");
    EXPECT_STREQ(pcSprachText(TXT_SPEICHERFEHLER_TITEL), " Memory error");
    iSetSprache(0);
    EXPECT_STREQ(pcSprachText(TXT_ABBRECHEN), "__Abbrechen");
    EXPECT_STREQ(pcSprachText(TXT_ANWENDEN_FUER), "An__wenden für ...");
}

TEST(Duration, StartedAndStoppedAtOnceIsAboutZero) {
    DurationRecord d;
    EXPECT_EQ(Duration_GetDuration(&d), 0.0);  // never initialised
    Duration_Init(&d);
    EXPECT_GT(d.frequency, 0);
    EXPECT_GE(d.overhead, 0);
    Duration_Start(&d);
    Duration_Stop(&d);
    // The overhead is taken off the measured ticks, so an immediate stop can come out slightly
    // below zero. The test therefore allows 1000 microseconds to either side.
    EXPECT_LT(Duration_GetDuration(&d), 1000.0);
    EXPECT_GT(Duration_GetDuration(&d), -1000.0);
    // Explicit counter values: 3000 ticks at 1 MHz less 1000 overhead is 2 ms.
    DurationRecord e{1000, 4000, 1000000, 1000};
    // The result is in microseconds: 4000 - 1000 - 1000 = 2000 ticks, and at 1000000 ticks a
    // second that is 2000.
    EXPECT_DOUBLE_EQ(Duration_GetDuration(&e), 2000.0);
    // A null record must be tolerated by both calls, and its duration reads as 0.
    Duration_Init(nullptr);
    EXPECT_EQ(Duration_GetDuration(nullptr), 0.0);
}

}  // namespace
