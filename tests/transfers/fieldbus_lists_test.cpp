// The fieldbus configuration lists read from a first-generation module into
// the lists of the current bus port, and the answers the reader refuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/bus_config.h"
#include "comm/fieldbus_transfers.h"
#include "comm/transfers.h"
#include "transfers/transfer_fixture.h"
#include "common/line_timeouts.h"

namespace {

using orva_sim::Family;
using Rows = std::vector<std::vector<std::string>>;

// A first-generation module on line. lies() fetches one list through the general group reader,
// which answers 0 for success; l() looks up the lists of the current bus port afresh at each call.
class FieldbusLists : public xfer_test::Online<> {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(online(orva_sim::makeProfile(Family::RLQ, 1, 1), 1, 2)); }
    static signed char lies(int code) { return cWerteLesen(code, 1, 0, MasterParamTypes(), MasterParamList()); }
    static BusPortListen& l() { return busConfigListen(iGetBusConfigPort()); }
};

// The first row of a list is its highest index, not its length: "1" announces two entries. Each
// further row begins with its own index, followed by name, unit, format and factor for process
// data, lower and upper limit for addresses, or a single value for the others.
TEST_F(FieldbusLists, TheFiveListsArriveAsTheModuleGivesThem) {
    sim_->setBusListV1(kBusListePzd, Rows{{"1"},
                                          {"0", "Istwert   ", "mm", "2", "0.01"},
                                          {"1", "St\x1btus", "-1", "-1", "1"}});
    sim_->setBusListV1(kBusListeZustand, Rows{{"2"}, {"0", "Bereit"}, {"1", "\x1b"}, {"2", "Fehler"}});
    sim_->setBusListV1(kBusListeAdresse, Rows{{"0"}, {"0", "1", "99"}});
    sim_->setBusListV1(kBusListeBaud, Rows{{"2"}, {"0", "125000"}, {"1", "250000"}, {"2", "500000"}});
    sim_->setBusListV1(kBusListeTelegramm, Rows{{"1"}, {"0", "3"}, {"1", "4"}});
    // The loop relies on the five list codes being consecutive numbers.
    for (int code = kBusListePzd; code <= kBusListeTelegramm; ++code) EXPECT_EQ(lies(code), 0) << code;

    // Fatal on purpose: the lines below index the entries, and a shorter list would be read past
    // its end.
    ASSERT_EQ(l().pzd.anzahl(), 2);
    EXPECT_EQ(l().pzd.eintraege()[0].name, "Istwert");
    EXPECT_EQ(l().pzd.eintraege()[0].einheit, "mm");
    EXPECT_EQ(l().pzd.eintraege()[0].iFormat, 2);
    EXPECT_DOUBLE_EQ(l().pzd.eintraege()[0].dFaktor, 0.01);
    EXPECT_EQ(l().pzd.eintraege()[1].name, "St tus");  // an ESC inside a text becomes a blank
    EXPECT_EQ(l().pzd.eintraege()[1].einheit, "");      // "-1": no unit
    EXPECT_EQ(l().zustand.eintraege(), (std::vector<std::string>{"Bereit", "", "Fehler"}));
    ASSERT_EQ(l().adresse.anzahl(), 1);
    EXPECT_EQ(l().adresse.eintraege()[0].iMin, 1);
    EXPECT_EQ(l().adresse.eintraege()[0].iMax, 99);
    EXPECT_EQ(l().baud.eintraege(), (std::vector<std::int32_t>{125000, 250000, 500000}));
    EXPECT_EQ(l().telegramm.eintraege(), (std::vector<std::int32_t>{3, 4}));
    EXPECT_TRUE(vTakeMeldungHistory().empty());

    // Mode 0 marks a list as not read; going off-line drops the live lists.
    EXPECT_EQ(iBusBaudrateConfigIndiv(0), BUS_LISTE_NICHT_GELESEN);
    // -1 means not read, which differs from 0, a list that was read and is empty.
    EXPECT_EQ(l().baud.anzahl(), -1);
    vKomAbbruch();
    EXPECT_EQ(l().pzd.anzahl(), -1);
    EXPECT_EQ(l().zustand.anzahl(), -1);
    // The telegram list is not dropped with the link: its two entries are still there, while
    // process data and states are back at -1.
    EXPECT_EQ(l().telegramm.anzahl(), 2);
}

// A negative result is a refusal, any other the number of entries. Highest index 16 would mean 17
// entries, one more than the list takes, while "-1" is a valid way to say there are none. In the
// restart case the indices run 0, 1, 0, 1, 2: the second pass replaces the first, so three entries
// remain and the first is "c", not "a". A gap from 0 to 2 is not forgiven.
TEST_F(FieldbusLists, AnswersThatDoNotFitLeaveTheListEmpty) {
    struct Fall {
        const char* name;
        Rows rows;
        int ergebnis;
    };
    const Fall faelle[] = {
        {"no list", {{"-1"}}, 0},
        {"one past the highest index", {{"16"}}, BUS_LISTE_UNGUELTIG},
        {"highest index not a number", {{"x"}}, BUS_LISTE_UNGUELTIG},
        {"a restart after 1", {{"2"}, {"0", "a", "", "0", "1"}, {"1", "b", "", "0", "1"}, {"0", "c", "", "0", "1"},
                               {"1", "d", "", "0", "1"}, {"2", "e", "", "0", "1"}}, 3},
        {"0 followed by 2", {{"2"}, {"0", "a", "", "0", "1"}, {"2", "b", "", "0", "1"}}, BUS_LISTE_UNGUELTIG},
        {"a factor that is no number", {{"0"}, {"0", "a", "", "0", "x"}}, BUS_LISTE_UNGUELTIG},
        {"a module that starts over and over", {{"1"}, {"0", "a", "", "0", "1"}}, BUS_LISTE_UNGUELTIG},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        sim_->setBusListV1(kBusListePzd, f.rows);
        EXPECT_EQ(iBusPzdConfigIndiv(1), f.ergebnis);
        // A refused list counts 0 entries, not -1, and keeps nothing of the rows taken before the
        // error.
        EXPECT_EQ(l().pzd.anzahl(), f.ergebnis < 0 ? 0 : f.ergebnis);
        if (f.ergebnis == 3) {
            EXPECT_EQ(l().pzd.eintraege()[0].name, "c");
        }
    }
    // Through the group reader the refusal is shown.
    sim_->setBusListV1(kBusListePzd, Rows{{"16"}});
    // Clears whatever the direct reads above left, so that exactly one message can be expected
    // from the group reader, which also turns the negative code into 1.
    vTakeMeldungHistory();
    EXPECT_EQ(lies(kBusListePzd), 1);
    auto h = vTakeMeldungHistory();
    ASSERT_EQ(h.size(), 1u);
    EXPECT_EQ(h[0].text, "Die Bus-Konfigdaten der Kelvarin-Elektronik sind fehlerhaft!");
}

// The same lists from a second-generation module: one text parameter per
// list, its fields separated by NUL bytes.
class FieldbusListsV2 : public xfer_test::Online<> {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(online(orva_sim::makeProfile(Family::ZT4, 2, 1), 2, 2)); }
    static BusPortListen& l() { return busConfigListen(iGetBusConfigPort()); }
};

// Parameters 202 to 206 hold the lists in the order of the list codes. The checks mirror the first
// generation: trailing blanks are cut from a name, and a lone ESC gives an empty text.
TEST_F(FieldbusListsV2, TheFiveListsArriveThroughTheGroupReader) {
    sim_->setBusListV2(202, Rows{{"1"}, {"0", "Istwert", "mm", "2", "0.01"}, {"1", "Status"}});
    sim_->setBusListV2(203, Rows{{"1"}, {"0", "Bereit   "}, {"1", "\x1b"}});
    sim_->setBusListV2(204, Rows{{"0"}, {"0", "1", "126"}});
    sim_->setBusListV2(205, Rows{{"0"}, {"0", "500000"}});
    sim_->setBusListV2(206, Rows{{"1"}, {"0", "3"}, {"1", "4"}});
    for (int code = kBusListePzd; code <= kBusListeTelegramm; ++code)
        EXPECT_EQ(cWerteLesen(code, 1, 0, MasterParamTypes(), MasterParamList()), 0) << code;
    ASSERT_EQ(l().pzd.anzahl(), 2);
    EXPECT_EQ(l().pzd.eintraege()[0].einheit, "mm");
    EXPECT_DOUBLE_EQ(l().pzd.eintraege()[0].dFaktor, 0.01);
    // An entry that stops after its name: no unit, format 0, factor 1.
    EXPECT_EQ(l().pzd.eintraege()[1].name, "Status");
    EXPECT_EQ(l().pzd.eintraege()[1].einheit, "");
    EXPECT_EQ(l().pzd.eintraege()[1].iFormat, 0);
    EXPECT_DOUBLE_EQ(l().pzd.eintraege()[1].dFaktor, 1.0);
    EXPECT_EQ(l().zustand.eintraege(), (std::vector<std::string>{"Bereit", ""}));
    ASSERT_EQ(l().adresse.anzahl(), 1);
    EXPECT_EQ(l().adresse.eintraege()[0].iMax, 126);
    EXPECT_EQ(l().baud.eintraege(), (std::vector<std::int32_t>{500000}));
    EXPECT_EQ(l().telegramm.eintraege(), (std::vector<std::int32_t>{3, 4}));
    EXPECT_TRUE(vTakeMeldungHistory().empty());
}

// The readers are called directly, because the group reader would turn their codes into a plain 1.
// Highest index 8 would mean nine states, one too many. 4294967296 is 2^32, which a reader that
// merely cut it to 32 bits would take for 0.
TEST_F(FieldbusListsV2, CountsAndEntriesThatDoNotFitAreRefused) {
    orva_test::KurzeLeitungsZeiten kurz;  // only that the waits run out matters
    struct Fall {
        const char* name;
        int pnu;
        Rows rows;
        int (*leser)(int);
    };
    const Fall faelle[] = {
        {"highest index beyond the list", 203, {{"8"}}, iBusZustandConfigIndiv},
        {"an address entry without its upper limit", 204, {{"0"}, {"0", "1"}}, iBusAdresseConfigIndiv},
        {"a baud rate that is no number", 205, {{"0"}, {"0", "fast"}}, iBusBaudrateConfigIndiv},
        {"a number beyond 32 bits", 206, {{"0"}, {"0", "4294967296"}}, iBusTelegrammConfigIndiv},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        sim_->setBusListV2(f.pnu, f.rows);
        EXPECT_EQ(f.leser(1), BUS_LISTE_UNGUELTIG);
    }
    // A module that does not answer: a transfer failure, nothing kept.
    sim_->injectFault(orva_sim::Fault{orva_sim::FaultKind::Silence, 0, -1});
    // Silence has its own code, so a caller can tell a broken link from a malformed list. The
    // count is 0 here as well.
    EXPECT_EQ(iBusPzdConfigIndiv(1), BUS_LISTE_TRANSFER);
    EXPECT_EQ(l().pzd.anzahl(), 0);
}

// The live values of the fieldbus diagnosis: compressed numbers times their
// factors, and state texts.
std::string zahl(int v) {
    std::string t(1, v < 0 ? '-' : '+');
    unsigned u = static_cast<unsigned>(v < 0 ? -v : v);
    // The loop runs at least once, so zero becomes "+0" with a digit. -300 gives '-', then '0' +
    // 44, then '2', since 300 = 2 * 128 + 44.
    do {
        t.push_back(static_cast<char>('0' + (u % 128)));
        u /= 128;
    } while (u != 0);
    return t;
}

// Both readers return 4 when the values were taken and 3 when they were not. The factors apply by
// position: 5 * 0.5 = 2.5 and -300 * 2 = -600.
TEST_F(FieldbusListsV2, LiveProcessDataAndStatesAreReadAndDecoded) {
    sim_->setV2(102, 200, 0, orva_sim::WireValue::txt(zahl(5) + std::string(1, '\0') + zahl(-300)));
    // The length 13 is given because the text has a NUL inside (6 + 1 + 6); without it the string
    // would end after "Bereit".
    sim_->setV2(102, 201, 0, orva_sim::WireValue::txt(std::string("Bereit\0Fehler", 13)));
    std::vector<double> werte(2, 0.0);
    const std::vector<double> faktoren{0.5, 2.0};
    EXPECT_EQ(iBusPzdDataLesen(werte, 1, 2, faktoren), 4);
    EXPECT_DOUBLE_EQ(werte[0], 2.5);
    EXPECT_DOUBLE_EQ(werte[1], -600.0);
    std::vector<std::string> texte(2);
    EXPECT_EQ(iBusZustandDataLesen(texte, 1, 2), 4);
    EXPECT_EQ(texte, (std::vector<std::string>{"Bereit", "Fehler"}));
    // More base-128 digits than a 32-bit number has: no value is taken.
    sim_->setV2(102, 200, 0, orva_sim::WireValue::txt("+000000"));
    // Six digits of seven bits make 42 bits. They are all zero, so it is their number that is
    // refused, not the value; the 7.0 set here must survive.
    werte.assign(1, 7.0);
    EXPECT_EQ(iBusPzdDataLesen(werte, 1, 1, faktoren), 3);
    EXPECT_DOUBLE_EQ(werte[0], 7.0);
}

// Here a comma ends each number, where the second generation separates them by NUL. 1000 is 7 *
// 128 + 104, so its first digit is byte 152, beyond ASCII: the reader has to treat it as unsigned
// to get 1000 back.
TEST_F(FieldbusLists, LiveProcessDataStreamsFromAFirstGenerationModule) {
    sim_->setBusDataV1(63, zahl(1000) + "," + zahl(-2) + ",");
    std::vector<double> werte(2, 0.0);
    const std::vector<double> faktoren{1.0, 10.0};
    EXPECT_EQ(iBusPzdDataLesen(werte, 1, 2, faktoren), 4);
    EXPECT_DOUBLE_EQ(werte[0], 1000.0);
    EXPECT_DOUBLE_EQ(werte[1], -20.0);
    // A text without its sign counts as a failed attempt; after the second, 3.
    sim_->setBusDataV1(63, "12,");
    EXPECT_EQ(iBusPzdDataLesen(werte, 1, 1, faktoren), 3);
}

}  // namespace
