// The motion profiles between the program's profile store and the simulated
// module: both directions, the bounds on the module's counts and on the
// store's chains, and the refusals that move nothing.
#include <gtest/gtest.h>

#include <vector>

#include "catalogue/profile_store.h"
#include "catalogue/selection.h"
#include "comm/profile_transfers.h"
#include "common/window_helpers.h"
#include "ui/message_panels.h"

#include "transfers/transfer_fixture.h"
#include "common/line_timeouts.h"

namespace {

using orva_sim::Family;
using orva_sim::ProfileRecord;
using orva_sim::WireValue;

// A sequence as the module keeps it: the values its record holds when it
// starts, with its own command value (185) and deceleration (188).
ProfileRecord satz(const orva_sim::SimModule& sim, int n) {
    ProfileRecord r;
    for (int i = 0; i < orva_sim::kProfileRecordValues; ++i)
        r[static_cast<std::size_t>(i)] = sim.v2(15, orva_sim::kProfileRecordFirst + i, 0).value_or(WireValue::u16(0));
    r[1].number = static_cast<std::uint32_t>(1000 + n);
    r[4].number = static_cast<std::uint32_t>(10 + n);
    return r;
}

class ProfileTransfers : public xfer_test::Online<> {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(online(orva_sim::makeProfile(Family::RLQ, 2, 3), 2, 2));
        mitProfilen();
        vInitProfile();
    }
    // As the identification leaves a module with a profile generator: its
    // profile parameters in the group tables, taking part in transfers.
    void mitProfilen() {
        vSetProfGenFlag(1);
        vInitGruppen("3");
        vSetEnableProfilKom(1);
    }
    void wiederVerbinden() {
        xfer_test::verbinde(*sim_, 2, 2);
        mitProfilen();
    }
    void TearDown() override {
        xfer_test::Online<>::TearDown();
        vFreeProfile();
        vInitProfile();
    }
    // The sequences the store holds for a profile, with their command values.
    static std::vector<double> sollwerte(int p) {
        std::vector<double> v;
        const int n = iAnzSequenzen(p, 1);
        for (int i = 0; i < n; ++i) {
            int k = i;
            v.push_back(tsSequenzAdr(p, &k)->dSollPos);
        }
        return v;
    }
};

TEST_F(ProfileTransfers, ProfilesReadFromTheModuleAndSentBackArriveUnchanged) {
    sim_->setProfileRecords(0, {satz(*sim_, 1), satz(*sim_, 2), satz(*sim_, 3)});
    sim_->setProfileRecords(4, {satz(*sim_, 7)});
    cSetProfilNr(2);
    ASSERT_EQ(iProfileUebertragen(0, 1, 0, -1), 0);
    EXPECT_EQ(iAnzSequenzen(0, 1), 3);
    EXPECT_EQ(iAnzSequenzen(4, 1), 1);
    EXPECT_EQ(iAnzSequenzen(0, 0), 4);
    EXPECT_EQ(iGetProfilNr(), 2) << "the current profile is restored";
    const auto gelesen0 = sollwerte(0);
    ASSERT_EQ(gelesen0.size(), 3u);
    EXPECT_LT(gelesen0[0], gelesen0[1]);
    EXPECT_EQ(cGetKomFlag(), 1);

    // The module forgets; the program sends what it read; the module holds it again.
    sim_->setProfileRecords(0, {});
    sim_->setProfileRecords(4, {});
    ASSERT_EQ(iProfileUebertragen(1, 1, 0, -1), 0);
    const auto r0 = sim_->profileRecords(0);
    ASSERT_EQ(r0.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(r0[static_cast<std::size_t>(i)], satz(*sim_, i + 1)) << i;
    ASSERT_EQ(sim_->profileRecords(4).size(), 1u);
    EXPECT_EQ(sim_->profileRecords(4)[0], satz(*sim_, 7));
    EXPECT_EQ(sim_->commandsDone(), std::vector<int>{164}) << "the module stores what it got";

    // Read again: the program's store holds the same sequences.
    ASSERT_EQ(iProfileUebertragen(0, 0, 0, -1), 0);
    EXPECT_EQ(sollwerte(0), gelesen0);
}

TEST_F(ProfileTransfers, RangeGeneratorAndGenerationDecideBeforeAnythingMoves) {
    EXPECT_EQ(iProfileUebertragen(0, 0, 5, 3), PROFIL_BEREICH);
    vSetProfGenFlag(0);
    EXPECT_EQ(iProfileUebertragen(0, 0, 0, -1), PROFIL_KEIN_GENERATOR);
    vSetProfGenFlag(1);
    vSetQVLV2Flag(0);
    EXPECT_EQ(iProfileUebertragen(1, 0, 0, -1), 0) << "a first-generation module has no profiles to move";
    vSetQVLV2Flag(1);
    EXPECT_TRUE(sim_->received().empty());
}

TEST_F(ProfileTransfers, EmptyProfilesAreMarkedInvalidAndNothingElseIsSent) {
    sim_->setProfileRecords(1, {satz(*sim_, 1)});
    ASSERT_EQ(iProfileUebertragen(1, 0, 1, 2), PROFIL_NICHTS_ZU_SENDEN);
    EXPECT_TRUE(sim_->profileRecords(1).empty()) << "1089 = 255 empties the module's profile";
    EXPECT_TRUE(sim_->commandsDone().empty());
}

TEST_F(ProfileTransfers, CountsBeyondTheStoreAreRefusedOnReadingAndSending) {
    // A module that claims more sequences than a profile can hold.
    sim_->setV2(15, 200, 3, WireValue::u8(51));
    vTakeMeldungHistory();
    EXPECT_EQ(iProfileUebertragen(0, 0, 3, 1), PROFIL_FEHLERHAFT);
    EXPECT_EQ(iAnzSequenzen(0, 0), 0);
    auto h = vTakeMeldungHistory();
    ASSERT_FALSE(h.empty());
    EXPECT_EQ(h.back().text, "Profile sind fehlerhaft!");
    EXPECT_EQ(cGetKomFlag(), 0) << "a module that does not fit leaves the program off-line";

    // Counts that fit one by one but not together.
    wiederVerbinden();
    std::vector<ProfileRecord> viele(30, satz(*sim_, 0));
    sim_->setProfileRecords(0, viele);
    sim_->setProfileRecords(1, viele);
    EXPECT_EQ(iProfileUebertragen(0, 0, 0, 2), PROFIL_SPEICHER_VOLL);
    EXPECT_EQ(iAnzSequenzen(0, 1), 30);
    EXPECT_EQ(iAnzSequenzen(1, 1), 0);
    EXPECT_EQ(cGetKomFlag(), 1) << "no room in the store is no fault of the link";

    // A chain whose links run in a circle is refused before anything is written.
    wiederVerbinden();
    int n = 0;
    tsSequenz* erste = tsSequenzAdr(0, &n);
    n = 1;
    tsSequenz* zweite = tsSequenzAdr(0, &n);
    tsSequenz* alt = zweite->tsNext;
    zweite->tsNext = erste;
    sim_->clearWireLog();
    EXPECT_EQ(iProfileUebertragen(1, 0, 0, 1), PROFIL_FEHLERHAFT);
    zweite->tsNext = alt;
    EXPECT_TRUE(sim_->received().empty());
    EXPECT_EQ(cGetKomFlag(), 1);
}

// A link that dies during the read leaves the program off-line; what was read
// before stays in the store.
TEST_F(ProfileTransfers, ALinkThatDiesMidReadEndsOffLineKeepingWhatCame) {
    orva_test::KurzeLeitungsZeiten kurz;  // only that the waits run out matters
    sim_->setProfileRecords(0, {satz(*sim_, 1), satz(*sim_, 2)});
    sim_->setProfileRecords(1, {satz(*sim_, 3), satz(*sim_, 4)});
    // Profile 0 takes 1090, 1087 and per sequence 1088 and the record (6
    // values and the count): 2 + 2 * 8 answers; the link dies in profile 1.
    sim_->injectFault(orva_sim::Fault{orva_sim::FaultKind::Silence, 2 + 2 * 8 + 3, -1});
    const int r = iProfileUebertragen(0, 0, 0, 2);
    EXPECT_NE(r, 0);
    EXPECT_NE(r, PROFIL_ABGEBROCHEN);
    EXPECT_EQ(cGetKomFlag(), 0);
    EXPECT_EQ(iAnzSequenzen(0, 1), 2);
}

// Cancel in the progress window ends the read with 2 and keeps the link; the
// current profile is restored.
TEST_F(ProfileTransfers, CancelInTheProgressWindowEndsTheRead) {
    orva_test::WindowWatchdog watchdog;
    sim_->setProfileRecords(0, std::vector<ProfileRecord>(20, satz(*sim_, 1)));
    cSetProfilNr(3);
    orva_test::whenOpen(iGetKanalTransmitStatusPanel, [](int p) { orva_test::press(p, P_STAT_KAN_ABBR); });
    EXPECT_EQ(iProfileUebertragen(0, 1, 0, -1), PROFIL_ABGEBROCHEN);
    EXPECT_LT(iAnzSequenzen(0, 1), 20);
    EXPECT_EQ(iGetKanalTransmitStatusPanel(), 0) << "the window is closed";
    EXPECT_EQ(iGetProfilNr(), 3);
    EXPECT_EQ(cGetKomFlag(), 1);
}

}  // namespace
