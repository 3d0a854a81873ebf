// The first-generation group send: which values of a group go out, and what
// happens when the module stops answering.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/state_params.h"
#include "comm/transfers.h"
#include "transfers/transfer_fixture.h"
#include "common/line_timeouts.h"

namespace {

using orva_sim::Family;
using orva_sim::Fault;
using orva_sim::FaultKind;
using orva_sim::SimModule;

constexpr int kKennungSchreiben = 185;  // identification texts: 10541 .. 10544 at 32 .. 35

class SetSendV1 : public xfer_test::Online<> {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(online(orva_sim::makeProfile(Family::RLQ, 1, 1), 1, 2));
        iSetSprache(0);  // the question is compared in German
    }
    // The value numbers the program wrote, in order.
    std::vector<int> geschriebeneNummern() const {
        const auto rx = sim_->received();
        std::vector<int> n;
        // A value goes out as F1 <number> F1 <text> 0.
        for (std::size_t i = 0; i + 2 < rx.size(); ++i)
            if (rx[i] == 0xF1 && rx[i + 2] == 0xF1) {
                n.push_back(rx[i + 1]);
                i += 2;
                while (i + 1 < rx.size() && rx[i + 1] != 0) ++i;
            }
        return n;
    }
};

TEST_F(SetSendV1, ValuesNeverSentKeepTheirPlaceButStayOffTheWire) {
    const auto kennung = sim_->v1(kKennungSchreiben, 32, 0);
    const auto konfig = sim_->v1(kKennungSchreiben, 35, 0);
    ASSERT_TRUE(kennung && konfig);
    cSetParamValue(10541, 0, "OTHER-TYPE", 0, 0.0);
    cSetParamValue(10543, 0, "9.8", 0, 0.0);
    cSetParamValue(10544, 0, "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxx", 0, 0.0);
    ASSERT_EQ(cWerteSenden(kKennungSchreiben, 1, 0, MasterParamTypes(), MasterParamList()), 0);
    const auto nummern = geschriebeneNummern();
    EXPECT_THAT(nummern, testing::Not(testing::Contains(32)));
    EXPECT_THAT(nummern, testing::Not(testing::Contains(35)));
    EXPECT_THAT(nummern, testing::Contains(34));  // the group itself was written
    EXPECT_EQ(sim_->v1(kKennungSchreiben, 32, 0), kennung);
    EXPECT_EQ(sim_->v1(kKennungSchreiben, 35, 0), konfig);
    EXPECT_EQ(sim_->v1(kKennungSchreiben, 34, 0), "9.8");
}

TEST_F(SetSendV1, AGroupIsWrittenWhenTheListHasAnyOfItsValues) {
    cSetParamValue(10543, 0, "6.5", 0, 0.0);
    struct Fall {
        std::vector<int> params;
        int laenge;  // how much of the list is looked at (-1: all of it)
        bool geschrieben;
        std::vector<int> nummern;
    };
    const Fall faelle[] = {
        {{10541}, -1, true, {}},  // only a value that is never sent: the group still goes
        {{10541, 10544}, -1, true, {}},
        {{201, 202}, -1, false, {}},  // nothing of this group in the list: nothing to write
        {{10541, 10543}, -1, true, {34}},
        {{10541, 10543}, 1, true, {}},  // the list ends before 10543
        {{10541, 10543}, 2, true, {34}},
    };
    for (const auto& f : faelle) {
        sim_->clearWireLog();
        std::vector<int> typen;
        for (int p : f.params) {
            int t = -1;
            pvGetParamInfo(&t, p, 0);
            typen.push_back(t);
        }
        EXPECT_EQ(cWerteSenden(kKennungSchreiben, 1, 0, typen, f.params, f.laenge), 0);
        EXPECT_EQ(!sim_->received().empty(), f.geschrieben) << f.params.back() << " " << f.laenge;
        EXPECT_EQ(geschriebeneNummern(), f.nummern) << f.params.back() << " " << f.laenge;
    }
}

// A write that fails once is repeated after the error routine brought the link
// back; when the link stays dead the user is asked, and No ends the send
// off-line with 1.
TEST_F(SetSendV1, FailedGroupIsRepeatedOnceThenTheUserDecides) {
    orva_test::KurzeLeitungsZeiten kurz;  // only that the waits run out matters
    cSetParamValue(10543, 0, "7.7", 0, 0.0);
    sim_->injectFault(Fault{FaultKind::Silence, 0, 1});
    EXPECT_EQ(cWerteSenden(kKennungSchreiben, 1, 0, MasterParamTypes(), MasterParamList()), 0);
    EXPECT_EQ(sim_->v1(kKennungSchreiben, 34, 0), "7.7");
    EXPECT_EQ(cGetKomFlag(), 1);
    for (const auto& m : vTakeMeldungHistory()) EXPECT_NE(m.set, 2) << m.text;  // no question

    cSetParamValue(10543, 0, "8.8", 0, 0.0);
    sim_->injectFault(Fault{FaultKind::Silence, 0, -1});
    vMeldungScript({MELDUNG_PRESS_1, MELDUNG_PRESS_2});  // OK to the error routine's message, No
    EXPECT_EQ(cWerteSenden(kKennungSchreiben, 1, 0, MasterParamTypes(), MasterParamList()), 1);
    EXPECT_EQ(cGetKomFlag(), 0);
    int fragen = 0;
    for (const auto& m : vTakeMeldungHistory())
        if (m.text == "Übertragungsfehler!\nSoll der Vorgang wiederholt werden?") ++fragen;
    EXPECT_EQ(fragen, 1);
    EXPECT_EQ(sim_->v1(kKennungSchreiben, 34, 0), "7.7");
}

}  // namespace
