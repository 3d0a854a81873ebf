// The version check: supported types and versions per family, the capability
// flags from feature bits and version thresholds, and the lists it rebuilds.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "catalogue/state_params.h"
#include "app/program_hooks.h"
#include "app/startup_read.h"
#include "app/version_check.h"
#include "catalogue/scaling.h"
#include "catalogue/transfer_lists.h"
#include "catalogue/value_store.h"
#include "comm/qvlv2_link.h"
#include "core/device_state.h"
#include "ui/message_box.h"

namespace {

// One changed position of the configuration string. The value is a sum of bit weights, so {23, 4 +
// 32} sets bits 2 and 5 at position 23, which the case texts below call 23.2 and 23.5.
struct Feature {
    int pos;
    int bits;  // a feature set 0..127, or -1 for 'X'
};

// The set is added to '0' (48): 0 gives '0' and 4 + 32 = 36 gives 'T' (84). 127 gives 175, which
// is negative where char is signed. 40 (8 + 32) gives 88, the same character as 'X', so that set
// cannot be told from a crossed-out position.
char featureChar(int bits) { return bits < 0 ? 'X' : static_cast<char>('0' + bits); }

// A module of that family and card type at that software version, with some
// feature positions of its default configuration string changed.
void device(int family, int card, const std::string& version, std::initializer_list<Feature> features = {},
            int online = 1) {
    // The state belongs to the whole program, so it is reset before anything is set. Flags or
    // values that a test wants to preset must therefore be set after device(), not before.
    vResetOrvadefState();
    vSetDevice(family);
    std::string k = pucGetDefKonfigByte(family, card);
    // Only the listed positions change; the others keep the defaults of this family and card type.
    // A position must lie inside the string, as operator[] does not check it.
    for (const auto& f : features) k[static_cast<std::size_t>(f.pos)] = featureChar(f.bits);
    vSetKonfigByte(k);
    // The card type is taken from the string, not from the card argument, so a changed position 20
    // changes it, and a family whose default string carries another digit gets that digit.
    vSetKartentyp(k.c_str());
    cSetParamValue(10542, 0, version.c_str(), 0, 0.0);
    cSetParamValue(100105, 0, nullptr, 1, 0.0);
    cSetParamValue(100106, 0, nullptr, 1, 0.0);
    // 1 stands for a connected module. With 0 the check may replace the stored version by the
    // oldest supported one, which the offline tests rely on.
    vSetKomFlag(online);
    // Messages raised by earlier steps are thrown away, so a test that counts windows sees only
    // those of its own check.
    vTakeMeldungHistory();
}

// A module's device-type text: its family name and card type.
std::string typeText(int family, int card) { return std::string(pcGetDeviceName(family)) + "-" + std::to_string(card) + " module"; }

// Reads back the text that device() stored under 10542, which shows whether a check kept the
// version or wrote another one over it.
std::string softwareVersion() {
    std::string v;
    cGetParamValue(10542, 0, &v, nullptr, nullptr);
    return v;
}

class VersionCheck : public testing::Test {
protected:
    void SetUp() override { iSetSprache(1); }  // the windows' texts are compared in English
    // Runs after a failed assertion too, so an offline flag, a message script or a changed device
    // state does not reach the next test.
    void TearDown() override {
        vSetKomFlag(0);
        vMeldungScript({});
        vResetOrvadefState();
    }
};

// The supported range per family: the first two fields of the version count.
struct RangeCase {
    int family;
    int card;
    const char* version;
    // The value iCheckVersion must return, VERSION_OK or VERSION_ABGELEHNT. In this table a
    // refusal goes together with a window and an acceptance with none.
    int result;
    bool window;  // the version window is shown
};

TEST_F(VersionCheck, SupportedRangePerFamily) {
    const RangeCase cases[] = {
        {DEVICE_ZT4, 0, "1.3.0.0", VERSION_OK, false},       {DEVICE_ZT4, 3, "1.3.9.9", VERSION_OK, false},
        {DEVICE_ZT4, 1, "1.3.12.4", VERSION_OK, false},      {DEVICE_ZT4, 1, "1.4.0.0", VERSION_ABGELEHNT, true},
        {DEVICE_ZT4, 1, "1.2.9.9", VERSION_ABGELEHNT, true}, {DEVICE_RLQ, 0, "1.1.5.0", VERSION_OK, false},
        {DEVICE_RLQ, 2, "1.2.0.0", VERSION_ABGELEHNT, true}, {DEVICE_HX5, 1, "1.2.0.0", VERSION_OK, false},
        {DEVICE_HX5, 3, "1.4.9.9", VERSION_OK, false},       {DEVICE_HX5, 0, "1.1.9.9", VERSION_ABGELEHNT, true},
        {DEVICE_GN6, 2, "1.0.0.8", VERSION_OK, false},       {DEVICE_GN6, 0, "1.1.0.0", VERSION_ABGELEHNT, true},
        {DEVICE_BZF, 0, "1.0.3.1", VERSION_OK, false},       {DEVICE_BZF, 1, "1.0", VERSION_OK, false},
        {DEVICE_BZF, 3, "1.0.7.7", VERSION_OK, false},       {DEVICE_BZF, 1, "1.1", VERSION_ABGELEHNT, true},
        {DEVICE_QRN, 0, "1.0.0.2", VERSION_OK, false},       {DEVICE_QRN, 0, "2.0.0.0", VERSION_ABGELEHNT, true},
        // A version of more than one digit per field is compared as a number.
        {DEVICE_ZT4, 0, "1.10.0.0", VERSION_ABGELEHNT, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(pcGetDeviceName(c.family)) + " " + std::to_string(c.card) + " " + c.version);
        device(c.family, c.card, c.version);
        EXPECT_EQ(iCheckVersion(typeText(c.family, c.card).c_str(), VERSION_MODE_GESPEICHERT), c.result);
        const auto shown = vTakeMeldungHistory();
        EXPECT_EQ(shown.size(), c.window ? 1u : 0u);
        // The size test above does not stop the loop, so a window that is missing must be caught
        // here before shown[0] is read.
        if (c.window && !shown.empty()) {
            EXPECT_NE(shown[0].text.find(c.version), std::string::npos);
            const bool below = iVersionVergleich(c.version, pcGetDefDeviceSWVersion(c.family, c.card, 2), 2) < 0;
            EXPECT_NE(shown[0].text.find(pcGetDefDeviceSWVersion(c.family, c.card, below ? 2 : 3)),
                      std::string::npos);
            EXPECT_NE(shown[0].text.find(below ? "Minimum" : "Maximum"), std::string::npos);
        }
    }
}

TEST_F(VersionCheck, ForeignTypeIsRefusedAndShownEvenWithWarningsOff) {
    device(DEVICE_ZT4, 1, "1.3.0.5");
    // This is the switch for warnings, which device() set to 1. A foreign type must still be shown
    // with the switch at 0, and the check must not turn it back on.
    cSetParamValue(100106, 0, nullptr, 0, 0.0);
    // A marker: the flag is raised before the call so that a refusal which still cleared it would
    // be noticed below.
    vSetLVDTFlag(1);
    EXPECT_EQ(iCheckVersion("RLQ30 module", VERSION_MODE_GESPEICHERT), VERSION_ABGELEHNT);
    const auto shown = vTakeMeldungHistory();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, 4);
    // The line break is part of the window's text, so wrapping the message differently breaks this
    // search.
    EXPECT_NE(shown[0].text.find("not\nsupported"), std::string::npos);
    EXPECT_EQ(cGetLVDTFlag(), 1) << "a refusal changes no flag";
    EXPECT_EQ(iGetIntParamValue(100106, 0, 0), 0) << "the warnings switch stays off";
    // The family name is searched with its case.
    EXPECT_EQ(iCheckVersion("zt435", VERSION_MODE_GESPEICHERT), VERSION_ABGELEHNT);
}

TEST_F(VersionCheck, OfflineWithRealTypeTakesTheMinimumVersion) {
    device(DEVICE_HX5, 2, "1.4.9.0", {}, 0);
    EXPECT_EQ(iCheckVersion(typeText(DEVICE_HX5, 2).c_str(), VERSION_MODE_GESPEICHERT), VERSION_OK);
    EXPECT_EQ(softwareVersion(), "1.2.0.0");
    EXPECT_EQ(cGetNotGesoFlag(), 1) << "the oldest supported HX5 firmware is restricted";
    // Without a module text the stored version stays.
    device(DEVICE_HX5, 2, "1.4.9.0", {}, 0);
    EXPECT_EQ(iCheckVersion(kVersionCheckOhneTyp, VERSION_MODE_GESPEICHERT), VERSION_OK);
    EXPECT_EQ(softwareVersion(), "1.4.9.0");
}

TEST_F(VersionCheck, NewSetOfEverySupportedCardTypePassesTheCheck) {
    // GN6 and BZF have a blank table text for card types 1 to 3; a new set
    // for them is checked with the text of card type 0, which names the
    // family. RLQ card types 1 and 3 have no text and stay refused.
    EXPECT_STREQ(pcNeuerSatzGeraetetyp(DEVICE_GN6, 2), "GN630");
    EXPECT_STREQ(pcNeuerSatzGeraetetyp(DEVICE_BZF, 3), "BZF");
    EXPECT_STREQ(pcNeuerSatzGeraetetyp(DEVICE_ZT4, 3), "ZT436");
    EXPECT_STREQ(pcNeuerSatzGeraetetyp(DEVICE_RLQ, 1), "");
    for (int family = 0; family < ANZ_DEVICES; ++family)
        for (int card = 0; card < 4; ++card) {
            if (family == DEVICE_RLQ && (card == 1 || card == 3)) continue;
            // Offline and with a version of zeros, so the comparison at the end shows that the
            // check itself wrote the minimum. Comparing the zeros with the range is not what lets
            // these sets pass.
            device(family, card, "0.0.0.0", {}, 0);
            EXPECT_EQ(iCheckVersion(pcNeuerSatzGeraetetyp(family, card), VERSION_MODE_GESPEICHERT), VERSION_OK)
                << pcGetDeviceName(family) << " card " << card;
            EXPECT_TRUE(vTakeMeldungHistory().empty()) << pcGetDeviceName(family) << " card " << card;
            // The minimum is looked up with the card type now in the state, not with the loop's
            // card, because the default string of a family may carry another digit, as GN6 does.
            EXPECT_EQ(softwareVersion(), pcGetDefDeviceSWVersion(family, iGetKartentyp(), 2))
                << "the oldest supported version";
        }
}

TEST_F(VersionCheck, NewSetForAGN6CardTypeOneIsMadeWithoutARefusal) {
    device(DEVICE_GN6, 0, "1.0.0.8", {}, 0);
    auto& h = rProgramHooks();
    // The hook stands in for the selection step: it hands back the GN6 string for card type 1
    // through its reference argument and returns 1 to go on. It must be in place before
    // iFensterNeu runs.
    h.funktionWahl = [](std::string& konfig, int) {
        konfig = pucGetDefKonfigByte(DEVICE_GN6, 1);
        return 1;
    };
    EXPECT_EQ(iFensterNeu(0, 1), 1);
    // The hooks are shared by the program, so they are emptied right after the call and before the
    // expectations.
    h = {};
    // Every message that was shown becomes a failure with its own text, so the report says what
    // was refused instead of giving only a count.
    for (const auto& m : vTakeMeldungHistory()) ADD_FAILURE() << m.text;
    EXPECT_EQ(iGetKartentyp(), 0) << "GN6 strings keep card-type digit 0";
}

TEST_F(VersionCheck, HX5RestrictedFirmwareClearsItsFeatures) {
    // 127 sets all seven bits at positions 22, 23 and 24. A flag that still reads 0 below is then
    // held down by the version and not by a missing feature.
    const std::initializer_list<Feature> all = {{22, 127}, {23, 127}, {24, 127}};
    for (const char* v : {"1.2.0.6", "1.2.0.0"}) {
        SCOPED_TRACE(v);
        device(DEVICE_HX5, 1, v, all);
        ASSERT_EQ(iCheckVersion(typeText(DEVICE_HX5, 1).c_str(), VERSION_MODE_GESPEICHERT), VERSION_OK);
        EXPECT_EQ(cGetNotGesoFlag(), 1);
        EXPECT_EQ(cGetLVDTFlag(), 0);
        EXPECT_EQ(cGetKlinieKorr(), 0);
        EXPECT_EQ(cGetIstwertNeuFlag(), 0);
        EXPECT_EQ(cGetSollwertNeuFlag(), 0);
        EXPECT_EQ(cGetHandbetriebFlag(), 0);
    }
    device(DEVICE_HX5, 1, "1.2.0.7", all);
    ASSERT_EQ(iCheckVersion(typeText(DEVICE_HX5, 1).c_str(), VERSION_MODE_GESPEICHERT), VERSION_OK);
    EXPECT_EQ(cGetNotGesoFlag(), 0);
    EXPECT_EQ(cGetLVDTFlag(), 1);
    EXPECT_EQ(cGetKlinieKorr(), 1);
    EXPECT_EQ(cGetIstwertNeuFlag(), 0) << "HX5 shows the new actual-value layout from 1.4.0.0";
    device(DEVICE_HX5, 1, "1.4.0.0", all);
    ASSERT_EQ(iCheckVersion(typeText(DEVICE_HX5, 1).c_str(), VERSION_MODE_GESPEICHERT), VERSION_OK);
    EXPECT_EQ(cGetIstwertNeuFlag(), 1);
    EXPECT_EQ(cGetSollwertNeuFlag(), 1);
    EXPECT_EQ(cGetHandbetriebFlag(), 1);
}

// Flags that follow a version threshold of the family.
struct ThresholdCase {
    int family;
    const char* version;
    // An initializer_list only points at its elements. They live as long as the table here because
    // each row is brace-initialised in place; a row copied out of the table must not outlive it.
    std::initializer_list<Feature> features;
    // The getter to ask after the check, so one loop can test any flag that is read without
    // arguments.
    int (*flag)();
    int expected;
    const char* what;
};

TEST_F(VersionCheck, VersionThresholdsPerFamily) {
    const ThresholdCase cases[] = {
        {DEVICE_RLQ, "1.0.0.5", {{23, 4}}, cGetTempDeratingFlag, 1, "RLQ before 1.0.0.6 derates without 23.5"},
        {DEVICE_RLQ, "1.0.0.6", {{23, 4}}, cGetTempDeratingFlag, 0, "RLQ from 1.0.0.6 follows 23.5"},
        {DEVICE_RLQ, "1.0.0.6", {{23, 4 + 32}}, cGetTempDeratingFlag, 1, "RLQ with 23.5"},
        {DEVICE_RLQ, "1.0.0.5", {{23, 0}}, cGetTempDeratingFlag, 0, "no sensor, no derating"},
        {DEVICE_ZT4, "1.3.0.5", {{23, 4 + 32}}, cGetTempDeratingFlag, 0, "ZT4 never derates"},
        {DEVICE_ZT4, "1.3.0.5", {{23, 4}}, cGetBetriebsStundenFlag, 1, "ZT4 operating hours from 23.2"},
        {DEVICE_ZT4, "1.3.0.5", {{23, 4}}, cGetTempSensorFlag, 0, "ZT4 has no sensor flag"},
        {DEVICE_GN6, "1.0.0.1", {{23, 4 + 32}}, cGetTempDeratingFlag, 1, "other families follow 23.5"},
        {DEVICE_HX5, "1.4.0.4", {{41, 0}}, cGetBusStatusErrorFlag, 1, "HX5 1.4.0.4 reports bus status"},
        {DEVICE_HX5, "1.4.1.8", {{41, 0}}, cGetBusStatusErrorFlag, 1, "up to 1.4.1.8"},
        {DEVICE_HX5, "1.4.1.9", {{41, 0}}, cGetBusStatusErrorFlag, 0, "from 1.4.1.9 on 41.2 decides"},
        {DEVICE_HX5, "1.4.1.9", {{41, 4}}, cGetBusStatusErrorFlag, 1, "41.2 set"},
        {DEVICE_ZT4, "1.3.0.4", {}, cGetDataRegNeuFlag, 0, "ZT4 data register below 1.3.0.5"},
        {DEVICE_ZT4, "1.3.0.5", {}, cGetDataRegNeuFlag, 1, "ZT4 data register from 1.3.0.5"},
        {DEVICE_ZT4, "1.3.0.1", {}, cGetDeviceErrorFlag, 1, "ZT4 device error from 1.3.0.1"},
        {DEVICE_GN6, "1.0.9.9", {}, cGetDeviceErrorFlag, 0, "GN6 never"},
        {DEVICE_GN6, "1.0.0.6", {}, cGetGN6HighAuflFlag, 1, "GN6 high resolution from 1.0.0.6"},
        {DEVICE_GN6, "1.0.0.5", {}, cGetGN6HighAuflFlag, 0, "GN6 below 1.0.0.6"},
        {DEVICE_ZT4, "1.3.9.9", {}, cGetGN6HighAuflFlag, 0, "ZT4 never"},
        {DEVICE_RLQ, "1.0.0.5", {}, cGetLVDTTotbandFlag, 1, "RLQ LVDT dead band from 1.0.0.5"},
        {DEVICE_RLQ, "1.0.0.3", {}, cGetMCInfoNeuFlag, 0, "RLQ controller info below 1.0.0.4"},
        {DEVICE_ZT4, "1.3.0.7", {}, cGetBusSigAufzFlag, 0, "ZT4 bus recording below 1.3.0.8"},
        {DEVICE_ZT4, "1.3.0.8", {}, cGetBusSigAufzFlag, 1, "ZT4 bus recording from 1.3.0.8"},
        {DEVICE_RLQ, "1.1.0.0", {{24, 16}}, cGetHandbetriebFlag, 0, "RLQ never has manual operation"},
        {DEVICE_ZT4, "1.3.0.0", {{24, 16}}, cGetHandbetriebFlag, 1, "ZT4 manual operation with 24.4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        device(c.family, 0, c.version, c.features);
        // A refused version would leave the flag without meaning, so the test ends here. A wrong
        // flag in the next line only marks its row and the loop goes on.
        ASSERT_EQ(iCheckVersion(typeText(c.family, 0).c_str(), VERSION_MODE_GESPEICHERT), VERSION_OK);
        EXPECT_EQ(c.flag(), c.expected);
    }
}

TEST_F(VersionCheck, CrossedOutPositionsClearTheirFlags) {
    device(DEVICE_ZT4, 1, "1.3.0.5", {{23, 1 + 16}});
    // Preset to the opposite of what is expected, so the 1 below must come from the check. In the
    // next two cases the preset is 1 for the same reason.
    vSetSigAufzEnhFlag(0);
    ASSERT_EQ(iCheckVersion(kVersionCheckOhneTyp, VERSION_MODE_GESPEICHERT), VERSION_OK);
    EXPECT_EQ(cGetSigAufzFlag(), 1);
    EXPECT_EQ(cGetSigAufzEnhFlag(), 1);

    // '0': the empty set clears recording but leaves enhanced recording.
    device(DEVICE_ZT4, 1, "1.3.0.5", {{23, 0}});
    vSetSigAufzEnhFlag(1);
    ASSERT_EQ(iCheckVersion(kVersionCheckOhneTyp, VERSION_MODE_GESPEICHERT), VERSION_OK);
    EXPECT_EQ(cGetSigAufzFlag(), 0);
    EXPECT_EQ(cGetSigAufzEnhFlag(), 1);

    // 'X' is not the same as '0'. For enhanced recording at position 23 the set 1 + 16 raises the
    // flag, '0' leaves it as it was, and 'X' clears it.
    device(DEVICE_ZT4, 1, "1.3.0.5", {{23, -1}, {26, -1}, {27, -1}});
    vSetSigAufzEnhFlag(1);
    ASSERT_EQ(iCheckVersion(kVersionCheckOhneTyp, VERSION_MODE_GESPEICHERT), VERSION_OK);
    EXPECT_EQ(cGetSigAufzFlag(), 0);
    EXPECT_EQ(cGetSigAufzEnhFlag(), 0);
    EXPECT_EQ(cGetProfGenFlag(), 0);
    EXPECT_EQ(cGetIntSigFlag(), 0);
    EXPECT_EQ(cGetADCSkalFlag(), 0);

    // Position 26 gets bits 1 and 3, which raise two flags; the third flag staying 0 shows that it
    // follows neither of these bits.
    device(DEVICE_ZT4, 1, "1.3.0.5", {{26, 2 + 8}, {27, 2}});
    ASSERT_EQ(iCheckVersion(kVersionCheckOhneTyp, VERSION_MODE_GESPEICHERT), VERSION_OK);
    EXPECT_EQ(cGetIntSigFlag(), 1);
    EXPECT_EQ(cGetBeschlFlag(), 1);
    EXPECT_EQ(cGetInvDigEinFlag(), 0);
    EXPECT_EQ(cGetADCSkalFlag(), 1);
}

TEST_F(VersionCheck, ZT4AETypeTextShowsTheActualVelocity) {
    device(DEVICE_ZT4, 1, "1.3.0.5");
    ASSERT_EQ(iCheckVersion("ZT4AE35", VERSION_MODE_GESPEICHERT), VERSION_OK);
    EXPECT_EQ(cGetIstGeschwAnzFlag(), 1);
    // The device is not set up again: the flag follows the type text of the latest call, so a
    // check without a text takes it back.
    ASSERT_EQ(iCheckVersion(kVersionCheckOhneTyp, VERSION_MODE_GESPEICHERT), VERSION_OK);
    EXPECT_EQ(cGetIstGeschwAnzFlag(), 0);
}

TEST_F(VersionCheck, ExtendedPositionsOrTheOldChannelPosition) {
    // A long string: position 38 decides.
    device(DEVICE_GN6, 2, "1.0.0.8", {{38, 1 + 2 + 8}, {28, 0}});
    ASSERT_EQ(iCheckVersion(kVersionCheckOhneTyp, VERSION_MODE_GESPEICHERT), VERSION_OK);
    EXPECT_EQ(cGetAlleKanaeleFreiFlag(), 1);
    EXPECT_EQ(cGetStellgroesse2Flag(), 1);
    EXPECT_EQ(cGetTeachInFlag(), 1);
    EXPECT_EQ(cGetBinOperationenFlag(), 0);
    EXPECT_EQ(cGetAlleReglerFreiFlag(), 1);
    // With all channels released there are at least two active channels, even for one magnet; with
    // more than two magnets their number counts. Once position 38 is empty, the number of magnets
    // alone decides, as the second half shows.
    EXPECT_EQ(cGetAnzAktKanaele(), std::max(2, cGetAnzahlMagnete()));

    device(DEVICE_GN6, 2, "1.0.0.8", {{38, 0}});
    ASSERT_EQ(iCheckVersion(kVersionCheckOhneTyp, VERSION_MODE_GESPEICHERT), VERSION_OK);
    EXPECT_EQ(cGetAlleKanaeleFreiFlag(), 0);
    EXPECT_EQ(cGetAnzAktKanaele(), cGetAnzahlMagnete());
}

TEST_F(VersionCheck, ModeOneTakesTheDefaultStringAndCardTypeTestRefuses) {
    device(DEVICE_ZT4, 1, "1.3.0.5", {{23, -1}});
    ASSERT_EQ(iCheckVersion(kVersionCheckOhneTyp, VERSION_MODE_DEFAULT), VERSION_OK);
    EXPECT_EQ(pucGetKonfigByte(), std::string(pucGetDefKonfigByte(DEVICE_ZT4, 1)));
    // Going back to the default string must not lose the card type, since that string was chosen
    // by it.
    EXPECT_EQ(iGetKartentyp(), 1);

    // A card type the program does not support is refused; "-2" skips that test.
    device(DEVICE_ZT4, 1, "1.3.0.5", {{20, 7}});
    EXPECT_EQ(iCheckVersion(kVersionCheckOhneTyp, VERSION_MODE_GESPEICHERT), VERSION_ABGELEHNT);
    EXPECT_EQ(vTakeMeldungHistory().size(), 1u);
    // The same state is checked again on purpose: only the text passed in differs, so the
    // card-type test alone caused the refusal.
    EXPECT_EQ(iCheckVersion(kVersionCheckOhneTypTest, VERSION_MODE_GESPEICHERT), VERSION_OK);
}

TEST_F(VersionCheck, SecondGenerationRebuildsItsLists) {
    device(DEVICE_GN6, 3, "1.0.0.8");
    // The lists are emptied first, so entries found after the check can only have been built by
    // it.
    vDeleteFaktStruct();
    vDeleteGruppen();
    vDeleteAnalyseDatenStruct();
    ASSERT_EQ(iCheckVersion(kVersionCheckOhneTyp, VERSION_MODE_GESPEICHERT), VERSION_OK);
    EXPECT_EQ(cGetQVLV2Flag(), 1);
    EXPECT_GT(iGetFaktorenAnzahl(), 0);
    EXPECT_GT(iGetAnalyseDatenAnzahl(), 0);
    int groups = 0;
    // A slot with a negative group number is free, so only slots from 0 upwards are counted as
    // rebuilt groups.
    for (int s = 0; s < kQvlV2GruppenSlots; ++s)
        if (psGetGruppe(s)->iGruppe >= 0) ++groups;
    EXPECT_GT(groups, 0);

    // An RLQ of the first generation keeps its generation: no lists.
    device(DEVICE_RLQ, 0, "1.0.2.2");
    vSetDefinedQVLFlag(0);
    vDeleteFaktStruct();
    ASSERT_EQ(iCheckVersion(kVersionCheckOhneTyp, VERSION_MODE_GESPEICHERT), VERSION_OK);
    EXPECT_EQ(cGetQVLV2Flag(), 0);
    EXPECT_EQ(iGetFaktorenAnzahl(), 0);
}

}  // namespace
