// The main panel's display table and the on-line data list.
#include "catalogue/live_values.h"
#include "catalogue/visibility.h"
#include "catalogue/state_access.h"
#include "state_fixture.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>
#include "catalogue/state_params.h"

using namespace zustandtest;

namespace {

// The display table, the control lookup and the on-line list are reached through free functions
// and outlive a single test. This fixture clears them after each one, so that a test starts
// without records or controls left by the one before.
class OnlineDisplay : public Cat3Test {
protected:
    void TearDown() override {
        // The table may already be empty here, as after NoChannelsNoTable; DelAnzWertArray takes a
        // null pointer and returns 0.
        DelAnzWertArray(psGetAnzWertArray().data());
        // An empty function takes out the lookup again. The layout test depends on this, as it
        // expects control number 0 for ordinary values.
        vSetDataControlLookup({});
        vDeleteOnLineDatenStruct();
        // The base class comes last, after the data built on its state is gone.
        Cat3Test::TearDown();
    }
};

struct Layout {
    const char* what;
    // Runs after reset() and must bring up the complete device state for the layout.
    std::function<void()> state;
    // Has to agree with the channel count that state passes to applyDevice; it is both the size
    // requested and the size expected.
    int channels;
};

// What every layout's table must satisfy: one record per channel, the same
// live values in master-list order in each, each value the main panel's and
// the card type's, the value addresses those of the record's own channel.
void expectConsistentTable(const Layout& layout) {
    SCOPED_TRACE(layout.what);
    const int saved = iGetKanalNr();
    AnzWertKanal* block = NewAnzWertArray(layout.channels);
    // A failed ASSERT leaves only this helper, so the calling loop still goes on to the next
    // layout.
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(iGetKanalNr(), saved);  // the current channel is restored
    const auto table = psGetAnzWertArray();
    ASSERT_EQ(static_cast<int>(table.size()), layout.channels);
    const std::string tag = vGetOKByte();
    const int m = cGetMaxAnzAnzeigedaten();
    const AnzWertKanal& first = table[0];
    // Two caps apply, the fixed record size kAnzWertMax and the card's own m + 1, and the smaller
    // one wins.
    EXPECT_LE(first.count, std::min(kAnzWertMax, m + 1));
    // The expected list is derived again from the master list, without using the table: a
    // parameter counts when its version string contains the card's tag and its panel string
    // contains 'T'.
    int expectedCount = 0;
    for (int nr : MasterParamList()) {
        // The cap is tested before the entry is looked at, which also keeps the index into param
        // below kAnzWertMax.
        if (expectedCount >= m + 1 || expectedCount >= kAnzWertMax) break;
        if (sGetParamVersion(nr).find(tag) != std::string::npos && sGetParamPanel(nr).find('T') != std::string::npos) {
            EXPECT_EQ(first.param[static_cast<std::size_t>(expectedCount++)], nr);
        }
    }
    EXPECT_EQ(first.count, expectedCount);
    for (int c = 0; c < layout.channels; ++c) {
        const AnzWertKanal& rec = table[static_cast<std::size_t>(c)];
        // Must be an ASSERT, because the loop below uses this count to index the first record as
        // well.
        ASSERT_EQ(rec.count, first.count);
        for (int i = 0; i < rec.count; ++i) {
            const auto si = static_cast<std::size_t>(i);
            const int p = rec.param[si];
            EXPECT_EQ(p, first.param[si]);
            int type = -1;
            // This call also fills type, which the next check reads, so the two must stay in this
            // order.
            EXPECT_EQ(rec.address[si], pvGetParamInfo(&type, p, c)) << p;
            EXPECT_EQ(rec.type[si], type) << p;
            // These five are shown by lamps of their own and so carry -1 as control. The others
            // get 0, because no lookup is registered in this test.
            const bool own = p == 10016 || p == 10017 || p == 10018 || p == 10025 || p == 10035;
            EXPECT_EQ(rec.control1[si], own ? -1 : 0) << p;
            // 10010 to 10012 belong to solenoid 1, 10013 to 10015 to solenoid 2, and 0 marks a
            // value that depends on no solenoid.
            EXPECT_EQ(rec.solenoid[si], (p >= 10010 && p <= 10012) ? 1 : (p >= 10013 && p <= 10015) ? 2 : 0) << p;
            EXPECT_LE(rec.unit[si].size(), 29u * 4);
        }
    }
}

TEST_F(OnlineDisplay, AmplifierControllerAndLphLayouts) {
    const std::vector<Layout> layouts = {
        {"ZT4 amplifier with two channels", [] { applyDevice(DEVICE_ZT4, 1, 'A', {}, 2); }, 2},
        {"HX5 controller with four channels", [] { applyDevice(DEVICE_HX5, 3, 'C', {}, 4); }, 4},
        {"HX5 controller with the LPH function",
         [] { applyDevice(DEVICE_HX5, 3, 'A', {}, 2); vSetLPHFlag(1); vSetLVDTFlag(1); }, 2},
    };
    for (const auto& l : layouts) {
        // Without the reset, flags such as those of the LPH layout would carry over into the
        // layout that follows.
        reset();
        l.state();
        expectConsistentTable(l);
    }
}

// Two channels get different settings in 601, so that a lamp taking its relevance from the wrong
// channel shows up in the comparison of ch0 and ch1.
TEST_F(OnlineDisplay, DigitalInputLamps) {
    applyDevice(DEVICE_ZT4, 1, 'A', {}, 2);
    vSetIntSigFlag(1);
    vSetProfGenFlag(1);  // makes the profile mode 2 of 601 a valid value
    // The argument order here is parameter, channel, value. The fixture of the limits test takes
    // the value before the channel.
    setInt(601, 0, 2);   // profile control on channel 0
    setInt(628, 0, 130);  // assigned to internal signal 3
    setInt(601, 1, 1);
    NewAnzWertArray(2);
    const auto table = psGetAnzWertArray();
    ASSERT_EQ(table.size(), 2u);
    // Searches only the first count entries; what lies behind them in the array is not part of the
    // table.
    const auto has = [&](int p) {
        return std::find(table[0].param.begin(), table[0].param.begin() + table[0].count, p) !=
               table[0].param.begin() + table[0].count;
    };
    if (!has(10016)) GTEST_SKIP() << "no digital input lamps in this layout";
    const auto& ch0 = table[0].digitalInputs;
    const auto& ch1 = table[1].digitalInputs;
    EXPECT_EQ(ch0[14].relevant, 1);  // profile control with 601 = 2
    EXPECT_EQ(ch1[14].relevant, 0);
    EXPECT_EQ(ch0[8].relevant, 1);   // always
    EXPECT_EQ(ch1[8].relevant, 1);
    EXPECT_EQ(ch0[14].assigned, 1);
    // The stored 130 is 128 + 2: the zero-based input 2 is the third internal signal.
    EXPECT_EQ(ch0[14].input, 2);
    int type = -1;
    // The lamp keeps addresses into the live data of its channel, not copies, so they are compared
    // as pointers.
    EXPECT_EQ(ch0[14].state, pvGetParamInfo(&type, 10107, 0));
    EXPECT_EQ(ch0[14].source, pvGetParamInfo(&type, 628, 0));
    EXPECT_EQ(ch0[17].source, nullptr);
    EXPECT_EQ(ch0[0].relevant, 1);   // modes 1, 2 and 4 of 601 use input 1 ...
    EXPECT_EQ(ch1[0].relevant, 1);
    EXPECT_EQ(ch0[20].relevant, 0);  // ... the teach-in function only mode 4
}

TEST_F(OnlineDisplay, SolenoidValuesSelectTheirSolenoid) {
    applyDevice(DEVICE_ZT4, 1, 'A', {}, 2);
    setInt(901, 0, 255);
    setInt(902, 0, 1);
    // 5 is neither of the two results expected below, so a match proves that building the table
    // moved the selection.
    vSetMagnetIndex(5);
    NewAnzWertArray(1);
    const auto table = psGetAnzWertArray();
    ASSERT_EQ(table.size(), 1u);
    bool sawDriver1 = false;
    for (int i = 0; i < table[0].count; ++i)
        if (table[0].param[static_cast<std::size_t>(i)] == 10012) sawDriver1 = true;
    if (!sawDriver1) GTEST_SKIP() << "no solenoid driver values in this layout";
    // The last solenoid value of the list decides what stays selected.
    const int last = [&] {
        int p = 0;
        for (int i = 0; i < table[0].count; ++i) {
            const int q = table[0].param[static_cast<std::size_t>(i)];
            if (q >= 10010 && q <= 10015) p = q;
        }
        return p;
    }();
    EXPECT_EQ(iGetMagnetIndex(), last <= 10012 ? 0 : 1);
    // Parameter 102 has to hold the same zero-based index as iGetMagnetIndex, 0 for the first
    // solenoid and 1 for the second.
    EXPECT_EQ(iGetIntParamValue(102, 0, 0), last <= 10012 ? 0 : 1);
}

TEST_F(OnlineDisplay, ErrorLampsAndRegisteredControls) {
    applyDevice(DEVICE_ZT4, 3, 'D', {}, 2);
    // The returned number encodes its arguments, so a check can tell which call produced it.
    // Parameter 10018 with kind 0 and element 3 gives 100183; kind 1 adds 100000.
    vSetDataControlLookup([](int p, int kind, int element) { return p * 10 + kind * 100000 + element; });
    NewAnzWertArray(2);
    const auto table = psGetAnzWertArray();
    const AnzWertKanal& rec = table[0];
    for (int i = 0; i < rec.count; ++i) {
        const auto si = static_cast<std::size_t>(i);
        const int p = rec.param[si];
        if (p == 10016 || p == 10017 || p == 10018 || p == 10025 || p == 10035) {
            EXPECT_EQ(rec.control1[si], -1);
            EXPECT_EQ(rec.control2[si], -1);
        } else {
            EXPECT_EQ(rec.control1[si], p * 10);
            // The first control is looked up with kind 0 and the second with kind 1, both with
            // element 0.
            EXPECT_EQ(rec.control2[si], p * 10 + 100000);
        }
    }
    // One lamp per error bit. The checks apply only if 10018 is in the table, otherwise the loop
    // ends at once.
    for (int k = 0; k < 12; ++k) {
        const auto& lamp = rec.errorBits[static_cast<std::size_t>(k)];
        if (rec.count == 0 || std::find(rec.param.begin(), rec.param.begin() + rec.count, 10018) ==
                                  rec.param.begin() + rec.count)
            break;
        EXPECT_EQ(lamp.control, 100180 + k);
        EXPECT_EQ(lamp.assigned, 1);
        EXPECT_EQ(lamp.visible, cSelectVisibleCtrl(10018, k));
        if (k == 7) {
            EXPECT_EQ(lamp.relevant, 1);  // J1939
        }
        if (k == 9) {
            EXPECT_EQ(lamp.relevant, 0);
        }
        if (k == 0) {
            // Lamp 0 follows the dimming of 1003 in reverse: a result of 1 there makes the lamp
            // irrelevant.
            EXPECT_EQ(lamp.relevant, cSelectDimmedCtrl(1003, 0) != 1 ? 1 : 0);
        }
    }
}

TEST_F(OnlineDisplay, NoChannelsNoTable) {
    applyDevice(DEVICE_ZT4, 0);
    // Builds a table first, so that the request for 0 channels has something to clear. It must
    // return null and also leave the table empty.
    NewAnzWertArray(2);
    EXPECT_EQ(NewAnzWertArray(0), nullptr);
    EXPECT_TRUE(psGetAnzWertArray().empty());
    EXPECT_EQ(DelAnzWertArray(nullptr), 0);
}

// The list is built as a by-product of NewAnzWertArray, and only while the second-generation flag
// is set. The flag therefore has to be set before that call.
TEST_F(OnlineDisplay, OnlineDataListForTheSecondGeneration) {
    applyDevice(DEVICE_ZT4, 3, 'A', {}, 2);
    vSetQVLV2Flag(1);
    NewAnzWertArray(2);
    const int count = iGetOnLineDatenAnzahl();
    const auto list = psGetOnLineDaten();
    ASSERT_EQ(static_cast<int>(list.size()), count);
    // Starts below the first possible position. Demanding a strictly larger position each time
    // checks the master-list order and rules out duplicates together.
    int lastPos = -1;
    for (const auto& e : list) {
        const std::string v = sGetParamVersion(e.param);
        EXPECT_NE(v.find('3'), std::string::npos) << e.param;
        EXPECT_NE(v.find('n'), std::string::npos) << e.param;
        EXPECT_GE(e.group, 0);
        EXPECT_GE(e.position, 0);
        int group = 0;
        // The function returns the position and writes the group through the pointer, so it must
        // run before group is compared.
        EXPECT_EQ(e.position, iGetParamGruppeMC(&group, e.param));
        EXPECT_EQ(e.group, group);
        const auto master = MasterParamList();
        const int pos = static_cast<int>(std::find(master.begin(), master.end(), e.param) - master.begin());
        EXPECT_GT(pos, lastPos);
        lastPos = pos;
    }
    // With the first generation the list keeps what it holds.
    vSetQVLV2Flag(0);
    // The table is rebuilt but the list is not, so the count stays. Emptying it takes the explicit
    // vDeleteOnLineDatenStruct call below.
    NewAnzWertArray(2);
    EXPECT_EQ(iGetOnLineDatenAnzahl(), count);
    vDeleteOnLineDatenStruct();
    EXPECT_EQ(iGetOnLineDatenAnzahl(), 0);
}

}  // namespace
