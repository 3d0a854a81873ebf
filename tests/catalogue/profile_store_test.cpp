// The profile store: lists with their sentinel, the global sequence limit, the
// temporary sequence as the catalogue's storage, deleting, backup and limit tests.
#include <gtest/gtest.h>

#include "catalogue/catalogue.h"
#include "catalogue/limits.h"
#include "catalogue/profile_store.h"
#include "core/device_state.h"
#include "ui/message_box.h"

namespace {

// Exercises the store of motion profiles, each a linked list of sequences closed by a sentinel
// whose tsNext points to itself. New values go into one global temporary sequence first and are
// copied from there into a record; copying into the sentinel appends a sequence. Store, temporary
// sequence and device state are global, so the set-up clears all three. The tests then follow the
// lists through counting, inserting, deleting, backup and the limit checks.
class ProfileStore : public ::testing::Test {
protected:
    void SetUp() override
    {
        vResetOrvadefState();
        vInitProfile();
        // Tests fill just the fields they need, and appending copies the whole record, so values
        // left from another test would get into the profile.
        tsSequenzTemp() = tsSequenz{};
    }
    void TearDown() override { vInitProfile(); }

    tsSequenz* anhaengen(int profile, double pos)
    {
        tsSequenzTemp().dSollPos = pos;
        // Records are numbered from 0, so the count is also the number of the sentinel: with two
        // sequences n is 2. Storing there appends; the result is null once the store is full.
        int n = iAnzSequenzen(profile, 1);
        return tsSequenzUebernehmen(tsSequenzAdr(profile, &n));
    }
};

TEST_F(ProfileStore, TheTemporarySequenceIsTheCatalogueStorageOfItsParameters)
{
    cSetParamValue(185, 0, nullptr, 0, 12.5);
    cSetParamValue(1085, 0, nullptr, 0, 3.25);
    cSetParamValue(186, 0, nullptr, 0, 7.0);
    cSetParamValue(190, 0, nullptr, 9, 0.0);
    cSetParamValue(1086, 0, nullptr, SEQ_FLAG_AKTIV, 0.0);
    EXPECT_EQ(tsSequenzTemp().dSollPos, 12.5);
    EXPECT_EQ(tsSequenzTemp().dSollDruck, 3.25);
    EXPECT_EQ(tsSequenzTemp().dGeschw, 7.0);
    EXPECT_EQ(tsSequenzTemp().iAktivAusgang, 9);
    EXPECT_EQ(tsSequenzTemp().iSeqFlags, SEQ_FLAG_AKTIV);
    tsSequenzTemp().dStopZeit = 0.75;
    double d = 0.0;
    cGetParamValue(189, 0, nullptr, nullptr, &d);
    EXPECT_EQ(d, 0.75);
    int typ = -1;
    // The catalogue hands out the address of the field itself and not of a copy, so the temporary
    // sequence must stay where it is in memory.
    EXPECT_EQ(pvGetParamInfo(&typ, 187, 0), &tsSequenzTemp().dBeschl);
}

TEST_F(ProfileStore, AnEmptyProfileHoldsOnlyItsSentinel)
{
    EXPECT_EQ(iAnzSequenzen(2, 1), 0);
    int n = 0;
    tsSequenz* s = tsSequenzAdr(2, &n);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->tsNext, s);
    EXPECT_EQ(s->dBeschl, 0.0);
    // One past the sentinel there is no record: the result is null and n is set back to the number
    // of the sentinel, here 0.
    n = 1;
    EXPECT_EQ(tsSequenzAdr(2, &n), nullptr);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(iAnzProfilRichtungswechsel(2), 0);
    EXPECT_EQ(iTestProfilBegrenzungen(2, nullptr, nullptr), 0);
}

TEST_F(ProfileStore, StoringIntoTheSentinelAppendsAndRecordsKeepTheirAddress)
{
    tsSequenz* erste = anhaengen(1, 10);
    tsSequenz* zweite = anhaengen(1, 20);
    ASSERT_NE(erste, nullptr);
    EXPECT_EQ(iAnzSequenzen(1, 1), 2);
    EXPECT_EQ(erste->tsNext, zweite);
    // The record that was the sentinel became the second sequence, and a new sentinel was linked
    // behind it. This is why the pointers taken earlier stay valid.
    EXPECT_EQ(zweite->tsNext->tsNext, zweite->tsNext);  // the new sentinel
    EXPECT_EQ(erste->dSollPos, 10);
    tsSequenzTemp().dSollPos = 99;
    EXPECT_EQ(tsSequenzUebernehmen(erste), erste);  // replacing keeps the place
    EXPECT_EQ(erste->dSollPos, 99);
    EXPECT_EQ(erste->tsNext, zweite);
    EXPECT_EQ(iAnzSequenzen(1, 1), 2);
    tsSequenzTemp().dSollPos = 5;
    // Inserting before the first sequence moves the start of the profile, so a start fetched
    // earlier no longer points to the first sequence.
    tsSequenz* davor = tsSequenzEinfuegen(1, erste);
    EXPECT_EQ(tsProfilAnfang(1), davor);
    EXPECT_EQ(davor->tsNext, erste);
    // Deleting returns the successor, which is the new start here. Asked to delete the sentinel,
    // the function hands it back; a record that is not in the named profile gives null.
    EXPECT_EQ(tsSequenzLoeschen(1, davor), erste);
    EXPECT_EQ(tsProfilAnfang(1), erste);
    int n = 2;
    tsSequenz* sentinel = tsSequenzAdr(1, &n);
    EXPECT_EQ(tsSequenzLoeschen(1, sentinel), sentinel);
    EXPECT_EQ(tsSequenzLoeschen(0, erste), nullptr);
}

TEST_F(ProfileStore, FiftySequencesAcrossProfilesAreTheLimit)
{
    cSetParamValue(100106, 0, nullptr, 0, 0.0);  // warnings off: the box answers by itself
    // The modulo deals the sequences out over the profiles in turn, which shows that the limit
    // applies to their sum.
    for (int i = 0; i < kMaxSequenzen; ++i) ASSERT_NE(anhaengen(i % kAnzProfile, i), nullptr) << i;
    EXPECT_EQ(iAnzSequenzen(0, 0), kMaxSequenzen);
    EXPECT_EQ(anhaengen(3, 1), nullptr);
    int err = 0;
    EXPECT_EQ(tsSequenzNeu(&err), nullptr);
    EXPECT_EQ(err, SEQUENZ_ZU_VIELE);
    // Works at the limit because it overwrites a filled record and needs no new one.
    EXPECT_NE(tsSequenzUebernehmen(tsProfilAnfang(3)), nullptr);  // replacing still works
    // The second argument selects the range: 1 counts the given profile, 2 counts from it to the
    // last one, here profiles 2 to 6, and 0 counts them all.
    EXPECT_EQ(iAnzSequenzen(2, 2), iAnzSequenzen(2, 1) + iAnzSequenzen(3, 1) + iAnzSequenzen(4, 1) +
                                       iAnzSequenzen(5, 1) + iAnzSequenzen(6, 1));
    EXPECT_EQ(iSequenzLoeschen(), kMaxSequenzen);
    EXPECT_EQ(iAnzSequenzen(0, 0), 0);
    EXPECT_EQ(iGetProfilNr(), 0);
}

TEST_F(ProfileStore, ActiveOutputOfASequence)
{
    tsSequenzTemp().iAktivAusgang = 3;
    tsSequenzTemp().iSeqFlags = SEQ_FLAG_AKTIV;
    anhaengen(0, 1);
    EXPECT_EQ(iGetSeqAktivAusgang(0, 0), 3);
    EXPECT_EQ(iGetSeqAktivAusgang(0, 1), -1);  // the sentinel, bit 3 clear
    // The negative results tell the cases apart: -1 for a sequence without an active output, -2
    // for a number behind the sentinel and -3 for a profile that does not exist.
    EXPECT_EQ(iGetSeqAktivAusgang(0, 2), -2);
    EXPECT_EQ(iGetSeqAktivAusgang(7, 0), -3);
}

TEST_F(ProfileStore, DirectionChangesAlongAProfile)
{
    // 10 to 20 goes up, 20 to 20 is standstill and does not count, 20 to 5 turns down and 5 to 15
    // turns up: two changes.
    for (double p : {10, 20, 20, 5, 15}) anhaengen(4, p);
    EXPECT_EQ(iAnzProfilRichtungswechsel(4), 2);
}

TEST_F(ProfileStore, BackupRestoresAndDiscards)
{
    anhaengen(0, 1);
    anhaengen(5, 2);
    ProfilSicherung b;
    // 1 takes the backup, 0 restores it and -1 discards it. Restoring replaces the whole store, so
    // the sequence added to profile 2 in between is gone.
    iProfilBackUp(b, 1);
    iSequenzLoeschen();
    anhaengen(2, 7);
    iProfilBackUp(b, 0);
    EXPECT_EQ(iAnzSequenzen(0, 1), 1);
    EXPECT_EQ(iAnzSequenzen(2, 1), 0);
    EXPECT_EQ(tsProfilAnfang(5)->dSollPos, 2);
    // The restored list must end in a sentinel that points to itself, otherwise a walk along it
    // would not stop.
    EXPECT_EQ(tsProfilAnfang(5)->tsNext->tsNext, tsProfilAnfang(5)->tsNext);
    iProfilBackUp(b, 1);
    anhaengen(6, 3);
    iProfilBackUp(b, -1);
    EXPECT_EQ(iAnzSequenzen(6, 1), 1);
}

TEST_F(ProfileStore, LimitTestAgainstTheDriveMaxima)
{
    double maxGeschw = 0.0;
    double maxBeschl = 0.0;
    cGetParamMaxVal(&maxGeschw, 186, 0);
    cGetParamMaxVal(&maxBeschl, 187, 0);
    // Exactly the maximum still passes; the limit belongs to the allowed range.
    tsSequenzTemp().dGeschw = maxGeschw;
    anhaengen(0, 1);
    EXPECT_EQ(iTestProfilGrenzwerte(0), 0);
    // The speed goes back to 1, so the deceleration is the one value out of range. It is measured
    // against the maximum of 187, and the result names sequence 1, counted from 0, and value 3.
    tsSequenzTemp().dGeschw = 1;
    tsSequenzTemp().dVerzoeg = maxBeschl * 2;
    anhaengen(0, 2);
    int seq = -1;
    int which = 0;
    EXPECT_EQ(iTestProfilBegrenzungen(0, &seq, &which), 1);
    EXPECT_EQ(seq, 1);
    EXPECT_EQ(which, 3);
    // Warnings must be on for the scripted button to count; the script is set before the call that
    // opens the box.
    cSetParamValue(100106, 0, nullptr, 1, 0.0);
    vMeldungScript({MELDUNG_PRESS_2});
    EXPECT_EQ(iTestProfilGrenzwerte(2), 2);
    vMeldungScript({MELDUNG_PRESS_1});
    EXPECT_EQ(iTestProfilGrenzwerte(2), 1);
}

TEST_F(ProfileStore, LimitTestAgainstTheCommandValuesLimits)
{
    double minSoll = 0.0;
    double maxSoll = 0.0;
    ASSERT_EQ(cGetParamMinVal(&minSoll, 185, 0), 1);
    ASSERT_EQ(cGetParamMaxVal(&maxSoll, 185, 0), 1);
    for (const double soll : {minSoll, maxSoll}) {
        // Empties the profile for each value, so that the one from the pass before is not tested
        // again as sequence 0.
        vInitProfile();
        anhaengen(0, soll);
        EXPECT_EQ(iTestProfilGrenzwerte(0), 0) << soll;
    }
    for (const double soll : {minSoll - 1.0, maxSoll + 1.0}) {
        vInitProfile();
        // A valid sequence goes first, so the reported number 1 shows that the search went on to
        // the second one.
        anhaengen(0, 0.0);
        anhaengen(0, soll);
        int seq = -1;
        int which = 0;
        EXPECT_EQ(iTestProfilBegrenzungen(0, &seq, &which), 1) << soll;
        EXPECT_EQ(seq, 1);
        EXPECT_EQ(which, 4);
    }
}

} // namespace
