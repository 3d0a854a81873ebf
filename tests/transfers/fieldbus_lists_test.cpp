// The fieldbus configuration lists read from a first-generation module into
// the lists of the current bus port, and the answers the reader refuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/bus_config.h"
#include "comm/fieldbus_transfers.h"
#include "comm/transfers.h"
#include "transfers/transfer_fixture.h"

namespace {

using orva_sim::Family;
using Rows = std::vector<std::vector<std::string>>;

class FieldbusLists : public xfer_test::Online<> {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(online(orva_sim::makeProfile(Family::RLQ, 1, 1), 1, 2)); }
    static signed char lies(int code) { return cWerteLesen(code, 1, 0, MasterParamTypes(), MasterParamList()); }
    static BusPortListen& l() { return busConfigListen(iGetBusConfigPort()); }
};

TEST_F(FieldbusLists, TheFiveListsArriveAsTheModuleGivesThem) {
    sim_->setBusListV1(kBusListePzd, Rows{{"1"},
                                          {"0", "Istwert   ", "mm", "2", "0.01"},
                                          {"1", "St\x1btus", "-1", "-1", "1"}});
    sim_->setBusListV1(kBusListeZustand, Rows{{"2"}, {"0", "Bereit"}, {"1", "\x1b"}, {"2", "Fehler"}});
    sim_->setBusListV1(kBusListeAdresse, Rows{{"0"}, {"0", "1", "99"}});
    sim_->setBusListV1(kBusListeBaud, Rows{{"2"}, {"0", "125000"}, {"1", "250000"}, {"2", "500000"}});
    sim_->setBusListV1(kBusListeTelegramm, Rows{{"1"}, {"0", "3"}, {"1", "4"}});
    for (int code = kBusListePzd; code <= kBusListeTelegramm; ++code) EXPECT_EQ(lies(code), 0) << code;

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
    EXPECT_EQ(l().baud.anzahl(), -1);
    vKomAbbruch();
    EXPECT_EQ(l().pzd.anzahl(), -1);
    EXPECT_EQ(l().zustand.anzahl(), -1);
    EXPECT_EQ(l().telegramm.anzahl(), 2);
}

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
        EXPECT_EQ(l().pzd.anzahl(), f.ergebnis < 0 ? 0 : f.ergebnis);
        if (f.ergebnis == 3) {
            EXPECT_EQ(l().pzd.eintraege()[0].name, "c");
        }
    }
    // Through the group reader the refusal is shown.
    sim_->setBusListV1(kBusListePzd, Rows{{"16"}});
    vTakeMeldungHistory();
    EXPECT_EQ(lies(kBusListePzd), 1);
    auto h = vTakeMeldungHistory();
    ASSERT_EQ(h.size(), 1u);
    EXPECT_EQ(h[0].text, "Die Bus-Konfigdaten der Kelvarin-Elektronik sind fehlerhaft!");
}

}  // namespace
