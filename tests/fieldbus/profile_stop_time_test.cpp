// The profile generator's parameter list and the temporary stop time of a
// profile's first sequence, against the simulated module.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "catalogue/profile_store.h"
#include "catalogue/selection.h"
#include "catalogue/tags.h"
#include "catalogue/transfer_groups.h"
#include "catalogue/value_store.h"
#include "fieldbus/profile_stop_time.h"

#include "transfers/transfer_fixture.h"
#include "common/line_timeouts.h"

namespace {

using orva_sim::Family;

// Checks how iSeq1StopTemp gives the first sequence of the current profile a short stop time in
// the module and takes it back, and what sGetProfGenParamListe holds. Each test starts on-line
// with an empty profile store, appends sequences through the shared edit buffer and reads the
// result from the simulated module's records. The caller's state variable carries the held stop
// from one call to the next, so the order of calls within a test matters.
class ProfileStopTime : public xfer_test::Online<> {
protected:
    void SetUp() override {
        // A failed ASSERT inside online() only leaves that function; the wrapper ends SetUp too,
        // so the steps below do not run without a connection.
        ASSERT_NO_FATAL_FAILURE(online(orva_sim::makeProfile(Family::RLQ, 2, 3), 2, 2));
        vSetProfGenFlag(1);
        vInitGruppen("3");
        vSetEnableProfilKom(1);
        vInitProfile();
        vBaueProfGenParamListe();
    }
    void TearDown() override {
        xfer_test::Online<>::TearDown();
        vInitProfile();
    }
    static void anhaengen(int profile, double pos, double stop) {
        tsSequenz& t = tsSequenzTemp();
        t = tsSequenz{};
        t.dSollPos = pos;
        t.dGeschw = 5;
        t.dStopZeit = stop;
        // The count serves as the zero-based place behind the last sequence: 0 in an empty
        // profile, 1 after the first append.
        int n = iAnzSequenzen(profile, 1);
        ASSERT_NE(tsSequenzUebernehmen(tsSequenzAdr(profile, &n)), nullptr);
    }
    // The stop time of the first sequence the module stores for profile 0.
    std::uint32_t modulStopZeit() const {
        int gruppe = 0;
        const int pnu = iGetParamGruppeMC(&gruppe, 189);
        const auto r = sim_->profileRecords(0);
        // 0xFFFF stands for no stored value. The second condition also keeps the subtraction below
        // from going negative and turning into a huge index.
        if (r.empty() || pnu < orva_sim::kProfileRecordFirst) return 0xFFFF;
        return r[0][static_cast<std::size_t>(pnu - orva_sim::kProfileRecordFirst)].number;
    }
};

TEST_F(ProfileStopTime, TheListHoldsTheProfileGeneratorParametersInMasterOrder) {
    const ProfGenParamListe& l = sGetProfGenParamListe();
    const auto master = MasterParamList();
    auto platz = master.begin();
    int belegt = 0;
    for (std::size_t i = 0; i < l.params.size(); ++i) {
        const int nr = l.params[i];
        if (nr == -1) {
            EXPECT_EQ(l.types[i], 0);
            continue;
        }
        ++belegt;
        // A gap shows here: with place 2 free, the entry at place 3 compares 4 with 3.
        EXPECT_EQ(i + 1, static_cast<std::size_t>(belegt)) << "the used places come first";
        std::string tags;
        vGetParamVersion(tags, nr);
        EXPECT_NE(tags.find('r'), std::string::npos) << nr;
        // The search goes on from the last hit, so a number standing earlier in the master list is
        // not found; after one miss the later ones fail too.
        platz = std::find(platz, master.end(), nr);
        EXPECT_NE(platz, master.end()) << nr << " out of the master list's order";
        int typ = -1;
        pvGetParamInfo(&typ, nr, 0);
        EXPECT_EQ(l.types[i], typ) << nr;
    }
    int alle = 0;
    for (int nr : master) {
        std::string tags;
        vGetParamVersion(tags, nr);
        if (tags.find('r') != std::string::npos) ++alle;
    }
    EXPECT_EQ(belegt, std::min(alle, kProfGenListePlaetze));
    EXPECT_NE(std::find(l.params.begin(), l.params.end(), 189), l.params.end()) << "the stop time travels";
}

TEST_F(ProfileStopTime, ModesSendTheShortStopOnceAndTakeItBack) {
    anhaengen(0, 10, 0);
    anhaengen(0, 20, 0);
    cSetProfilNr(0);
    // The second sequence is current, so a call that moved the selection to the first and left it
    // there would be seen.
    cSetSequenzNr(1);
    tsSequenzTemp().dSollPos = 77;  // an edit in progress
    const tsSequenz vorher = tsSequenzTemp();
    int zustand = 0;
    ASSERT_EQ(iSeq1StopTemp(1, &zustand), SEQ1_STOP_GESENDET);
    EXPECT_EQ(zustand, 1);
    const std::uint32_t kurz = modulStopZeit();
    EXPECT_NE(kurz, 0u) << "0.1 s reached the module";
    EXPECT_NE(kurz, 0xFFFFu);
    EXPECT_EQ(iSeq1StopTemp(1, &zustand), SEQ1_STOP_NICHTS) << "already held";
    EXPECT_EQ(iSeq1StopTemp(0, &zustand), SEQ1_STOP_GESENDET);
    EXPECT_EQ(zustand, 0);
    EXPECT_EQ(modulStopZeit(), 0u);
    EXPECT_EQ(iSeq1StopTemp(0, &zustand), SEQ1_STOP_NICHTS) << "nothing held";
    // Mode 0 sends only while the state is 1; mode 7 sends although the state is already 0.
    EXPECT_EQ(iSeq1StopTemp(7, &zustand), SEQ1_STOP_GESENDET) << "other modes send 0 s";
    EXPECT_EQ(zustand, 0);
    // The edit and the current sequence are as they were; the store is untouched.
    EXPECT_EQ(iSequenzVergleichen(&tsSequenzTemp(), &vorher), 0);
    EXPECT_EQ(iGetSequenzNr(), 1);
    EXPECT_EQ(tsProfilAnfang(0)->dStopZeit, 0.0);
}

TEST_F(ProfileStopTime, NothingIsSentOffLineForAStopOfItsOwnOrAnEmptyProfile) {
    int zustand = 0;
    cSetProfilNr(0);
    EXPECT_EQ(iSeq1StopTemp(1, &zustand), SEQ1_STOP_NICHTS) << "empty profile";
    anhaengen(0, 10, 0.5);
    EXPECT_EQ(iSeq1StopTemp(1, &zustand), SEQ1_STOP_NICHTS) << "the sequence stops of its own";
    // Profile 0 now begins with a stop of 0.5 s. Profile 1 begins with 0 s, so only the missing
    // link can hold the sending back.
    cSetProfilNr(1);
    anhaengen(1, 10, 0);
    vSetKomFlag(0);
    EXPECT_EQ(iSeq1StopTemp(1, &zustand), SEQ1_STOP_NICHTS) << "off-line";
    EXPECT_EQ(zustand, 0);
    EXPECT_TRUE(sim_->received().empty());
}

TEST_F(ProfileStopTime, AFailedSendIsReported) {
    orva_test::KurzeLeitungsZeiten kurz;  // only that the waits run out matters
    anhaengen(0, 10, 0);
    cSetProfilNr(0);
    const tsSequenz vorher = tsSequenzTemp();
    sim_->injectFault({orva_sim::FaultKind::Silence, 0, -1});
    int zustand = 0;
    EXPECT_EQ(iSeq1StopTemp(1, &zustand), SEQ1_STOP_FEHLER);
    // The edit buffer has to come back on the error path as well.
    EXPECT_EQ(iSequenzVergleichen(&tsSequenzTemp(), &vorher), 0);
}

}  // namespace
