// The profile generator's test travel against the simulated module: operating
// and control mode, start, busy, the end of the travel, a stop by hand,
// closing during a travel, a refused write and a link that dies.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <array>
#include <cstdint>
#include <functional>
#include <tuple>
#include <vector>

#include "catalogue/profile_store.h"
#include "catalogue/selection.h"
#include "catalogue/transfer_groups.h"
#include "comm/qvlv2_error_window.h"
#include "comm/status_words.h"
#include "resources/qvlv2_error_panels.h"
#include "common/window_helpers.h"
#include "core/device_state.h"
#include "core/shared_texts.h"
#include "fieldbus/profile_window.h"
#include "ui/language.h"
#include "ui/message_box.h"
#include "ui/ui.h"

#include "transfers/transfer_fixture.h"
#include "common/line_timeouts.h"

namespace {

using orva_sim::Family;

// A step acts when it returns true; until then it is asked again on the next
// pass (it waits for a condition, never for a time).
using Schritt = std::function<bool(int)>;

constexpr int kKanal = 0;

class ProfileTestTravel : public xfer_test::Online<> {
protected:
    virtual int generation() const { return 2; }
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(online(orva_sim::makeProfile(Family::RLQ, generation(), 3), generation(), 2));
        vSetProfGenFlag(1);
        vInitGruppen("3");
        vSetEnableProfilKom(1);
        vInitProfile();
        cSetKanalNr(kKanal);
        vSetAnzFreiKanaele(1);
        for (double pos : {10.0, 40.0}) {
            tsSequenz& t = tsSequenzTemp();
            t = tsSequenz{};
            t.dSollPos = pos;
            t.dGeschw = 5;
            t.dBeschl = 20;
            t.dVerzoeg = 20;
            int n = iAnzSequenzen(0, 1);
            ASSERT_NE(tsSequenzUebernehmen(tsSequenzAdr(0, &n)), nullptr);
        }
        sim_->setStatusFollowsControl(true);
        sim_->setTestTravel(0);  // the test ends each travel itself
        sim_->clearWrites();
    }
    void TearDown() override {
        vSetQVLV2FehlerFenster(nullptr);  // a test may have registered the error window
        xfer_test::Online<>::TearDown();
        vMeldungScriptClear();
        vInitProfile();
    }

    // Runs the window with the main window's status tick beside it (the main
    // channel's status bytes), as the program has it.
    void fahre(std::vector<Schritt> schritte) {
        std::size_t naechster = 0;
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout, [this] {
            if (!tickAn_ || !cGetKomFlag() || !bProfGenBereit()) return;
            std::array<std::uint8_t, 2> b{};
            if (iStatusHandling(1, 161, 2, b, statusAdresse(), kKanal, 0) != 0) return;
            vSetStatusByte(1, kKanal, b[0]);
            vSetStatusByte(2, kKanal, b[1]);
        });
        QTimer t;
        QObject::connect(&t, &QTimer::timeout, [&] {
            const int p = iProfGenPanel();
            if (naechster >= schritte.size() || !orva_test::takesEvents(p) || uiPendingUserEvents() != 0 ||
                !bProfGenBereit())
                return;
            if (schritte[naechster](p)) ++naechster;
        });
        tick.start(20);
        t.start(5);
        {
            orva_test::WindowWatchdog wache;
            vInitProfGen();
        }
        t.stop();
        tick.stop();
        EXPECT_EQ(naechster, schritte.size()) << "the window ended before all steps";
    }
    bool tickAn_ = true;
    // Where the channel's status bytes are read (the second one holds busy).
    int statusAdresse() const { return generation() == 2 ? 2 * kKanal + 1 : 32 + 2 * kKanal; }
    static void druecke(int nr) { orva_test::press(iProfGenPanel(), iProfGenCtrl(nr)); }
    static void setze(int nr, int v) {
        uiSetInt(iProfGenPanel(), iProfGenCtrl(nr), v);
        druecke(nr);
    }
    static int zahl(int nr) {
        int v = 0;
        uiGetInt(iProfGenPanel(), iProfGenCtrl(nr), &v);
        return v;
    }
    static bool gedimmt(int nr) { return uiGetDimmed(iProfGenPanel(), iProfGenCtrl(nr)); }
    static int links(int nr) {
        int top = 0, left = 0, h = 0, w = 0;
        uiGetGeometry(iProfGenPanel(), iProfGenCtrl(nr), &top, &left, &h, &w);
        return left;
    }

    // The steps that put the channel into "Remote ORVA" and "Active".
    static std::vector<Schritt> fernUndAktiv() {
        return {
            [](int) {
                EXPECT_TRUE(gedimmt(PG_START)) << "Local";
                setze(PG_OPERATION, 2);
                return true;
            },
            [](int) {
                if (!(uiProfGenFlags() & PG_FLAG_REMOTE)) return false;
                EXPECT_TRUE(gedimmt(PG_START)) << "Remote ORVA, not active";
                setze(PG_BETRIEB, 1);
                return true;
            },
            [](int) { return (uiProfGenFlags() & 3) == 3 && !gedimmt(PG_START); },
        };
    }
    // Whether a write is the channel's control word: a value of the status
    // group, or in the first generation a text of code 186 at the channel's place.
    bool istWort(const orva_sim::SimModule::Written& s) const {
        return generation() == 2 ? s.code == 4 && s.item == 201 && s.instance == kKanal
                                 : s.code == 186 && s.item == 32 + kKanal;
    }
    std::uint32_t wortWert(const orva_sim::SimModule::Written& s) const {
        return generation() == 2 ? s.number : static_cast<std::uint32_t>(std::stoul(s.text));
    }
    // The control words the program wrote to the channel, in order.
    std::vector<std::uint32_t> worte() const {
        std::vector<std::uint32_t> w;
        for (const auto& s : sim_->writes())
            if (istWort(s)) w.push_back(wortWert(s));
        return w;
    }
};

// The travel itself in both generations.
class ProfileTestTravelGenerations : public ProfileTestTravel, public testing::WithParamInterface<int> {
protected:
    int generation() const override { return GetParam(); }
};

// The simulated module itself: busy from the start word for its travel time,
// or until the stop word.
TEST_F(ProfileTestTravel, TheModuleIsBusyForItsTravelTimeOrUntilTheStopWord) {
    const auto beschaeftigt = [] {
        std::array<std::uint8_t, 2> b{};
        EXPECT_EQ(iStatusHandling(1, 161, 2, b, 1, kKanal, 0), 0);
        return (b[1] & 0x20) != 0;
    };
    sim_->setTestTravel(600'000);
    EXPECT_FALSE(beschaeftigt());
    vWriteORVAControlWord(-1, PG_WORT_START, kKanal);
    EXPECT_TRUE(beschaeftigt());
    vWriteORVAControlWord(-1, PG_WORT_STOP, kKanal);
    EXPECT_FALSE(beschaeftigt()) << "the stop ends the travel at once";

    sim_->setTestTravel(20);
    vWriteORVAControlWord(-1, PG_WORT_START, kKanal);
    QElapsedTimer wache;
    wache.start();
    while (beschaeftigt() && wache.elapsed() < orva_test::kHangMs) {
    }
    EXPECT_FALSE(beschaeftigt()) << "the travel ends of its own";
    EXPECT_EQ(sim_->testTravelStarts(), 2);
}

TEST_P(ProfileTestTravelGenerations, StartSeesBusyAndTheEndOfTheTravelReleasesTheToggle) {
    int linksFrei = 0;
    auto schritte = fernUndAktiv();
    schritte.push_back([&](int) {
        linksFrei = links(PG_SOLLPOS);
        setze(PG_START, 1);
        return true;
    });
    schritte.push_back([&](int) {
        // Acknowledged: the module is busy and the start bit is taken back.
        if (!(uiProfGenFlags() & PG_FLAG_QUITTIERT)) return false;
        EXPECT_TRUE(sim_->testTravelBusy(kKanal));
        EXPECT_EQ(iProfGenWort() & PG_WORT_START, 0);
        EXPECT_EQ(zahl(PG_START), 1);
        EXPECT_TRUE(gedimmt(PG_UEBERNEHM_TASTE)) << "no edits while travelling";
        EXPECT_GT(links(PG_SOLLPOS), linksFrei) << "a locked field is narrowed";
        sim_->endTestTravel(kKanal);
        return true;
    });
    schritte.push_back([&](int) {
        if (zahl(PG_START) != 0 || !(iProfGenWort() & PG_WORT_STOP)) return false;
        EXPECT_EQ(uiProfGenFlags() & 0x30C, 0u);
        EXPECT_EQ(links(PG_SOLLPOS), linksFrei);
        EXPECT_FALSE(gedimmt(PG_UEBERNEHM_TASTE));
        druecke(PG_ABBR_TASTE);
        return true;
    });
    fahre(schritte);

    EXPECT_EQ(sim_->testTravelStarts(), 1);
    // Start, its acknowledgement and the stop, in that order.
    const auto w = worte();
    const auto start = std::find_if(w.begin(), w.end(), [](std::uint32_t x) { return x & PG_WORT_START; });
    ASSERT_NE(start, w.end());
    EXPECT_EQ(*start & PG_WORT_STOP, 0u);
    const auto quittung = std::find_if(start, w.end(), [](std::uint32_t x) { return !(x & 0x6000); });
    ASSERT_NE(quittung, w.end());
    EXPECT_NE(std::find_if(quittung, w.end(), [](std::uint32_t x) { return x & PG_WORT_STOP; }), w.end());
    // Cancel gave the channel back and had the module reload its set.
    EXPECT_EQ(sim_->commandsDone(), std::vector<int>{165});
    EXPECT_EQ(cGetControlByte(1, kKanal) & 0x03, 0);
    EXPECT_EQ(sim_->statusByte(33) & 0x20, 0);
}

TEST_P(ProfileTestTravelGenerations, AStopByHandAndClosingDuringATravelSendTheStopFirst) {
    auto schritte = fernUndAktiv();
    schritte.push_back([](int) {
        setze(PG_START, 1);
        return true;
    });
    schritte.push_back([&](int) {
        if (!(uiProfGenFlags() & PG_FLAG_QUITTIERT)) return false;
        setze(PG_START, 0);  // released by hand
        return true;
    });
    schritte.push_back([&](int) {
        if (sim_->testTravelBusy(kKanal)) return false;
        EXPECT_TRUE(iProfGenWort() & PG_WORT_STOP);
        setze(PG_START, 1);
        return true;
    });
    schritte.push_back([&](int) {
        if (!(uiProfGenFlags() & PG_FLAG_QUITTIERT)) return false;
        sim_->clearWrites();
        druecke(PG_OK_TASTE);
        return true;
    });
    fahre(schritte);

    EXPECT_EQ(sim_->testTravelStarts(), 2);
    EXPECT_FALSE(sim_->testTravelBusy(kKanal));
    // The stop word goes before the channel is given back.
    const auto w = sim_->writes();
    ASSERT_GE(w.size(), 3u);
    EXPECT_TRUE(istWort(w[0]));
    EXPECT_TRUE(wortWert(w[0]) & PG_WORT_STOP);
    EXPECT_EQ(w.back().number & 0x03, 0u) << "remote and enable given back";
    EXPECT_EQ(sim_->commandsDone(), std::vector<int>{164});
}

INSTANTIATE_TEST_SUITE_P(Generations, ProfileTestTravelGenerations, testing::Values(1, 2),
                         [](const testing::TestParamInfo<int>& i) { return "Gen" + std::to_string(i.param); });

TEST_F(ProfileTestTravel, ARefusedStartWordIsToldAndTheWindowGoesOn) {
    vQVLV2FehlerFensterAnmelden();  // as the program does at start
    bool gezeigt = false;
    auto schritte = fernUndAktiv();
    schritte.push_back([&](int) {
        // The start sequence is sent first; the word after it is refused
        // (the module answers with an error whatever it did).
        tickAn_ = false;
        sim_->injectFault({orva_sim::FaultKind::ErrorReply, 1, -1, 0, 1});
        orva_test::whenOpen(iGetQVLV2ErrorPanel, [&](int p) {
            gezeigt = true;
            sim_->clearFaults();
            orva_test::press(p, QVLV2_ERR_ABBR_TASTE);
        });
        setze(PG_START, 1);
        return true;
    });
    schritte.push_back([&](int) {
        if (!gezeigt || iGetQVLV2ErrorPanel() != 0) return false;
        EXPECT_EQ(cGetKomFlag(), 1);
        setze(PG_START, 0);
        return true;
    });
    schritte.push_back([](int) {
        if (!(iProfGenWort() & PG_WORT_STOP)) return false;
        EXPECT_EQ(uiProfGenFlags() & 0x300, 0u);
        druecke(PG_ABBR_TASTE);
        return true;
    });
    fahre(schritte);
    EXPECT_TRUE(gezeigt);
    EXPECT_FALSE(sim_->testTravelBusy(kKanal)) << "the stop reached the module";
}

TEST_F(ProfileTestTravel, ALinkThatDiesDuringATravelOnAnotherChannelEndsItOffLine) {
    orva_test::KurzeLeitungsZeiten kurz;  // only that the waits run out matters
    // Channel 2 is taken for the test travel; the window polls its status itself.
    std::vector<Schritt> schritte = {
        [](int) {
            setze(PG_OPERATION, 2);
            return true;
        },
        [](int) {
            if ((uiProfGenFlags() & 3) != 1 || gedimmt(PG_KANAL)) return false;
            setze(PG_KANAL, 1);
            return true;
        },
        [](int) {
            if (uiProfGenFlags() & PG_FLAG_REMOTE) return false;  // channel 2 runs "Local"
            setze(PG_OPERATION, 2);
            return true;
        },
        [](int) {
            if (!(uiProfGenFlags() & PG_FLAG_REMOTE)) return false;
            setze(PG_BETRIEB, 1);
            return true;
        },
        [](int) {
            if ((uiProfGenFlags() & 3) != 3 || gedimmt(PG_START)) return false;
            setze(PG_START, 1);
            return true;
        },
        [&](int) {
            if (!(uiProfGenFlags() & PG_FLAG_QUITTIERT)) return false;
            EXPECT_TRUE(sim_->testTravelBusy(1));
            vTakeMeldungHistory();
            vMeldungScript({MELDUNG_PRESS_2});  // no repeat
            sim_->dropLink();
            return true;
        },
        [](int) {
            if (cGetKomFlag()) return false;
            const auto boxen = vTakeMeldungHistory();
            EXPECT_FALSE(boxen.empty());
            if (!boxen.empty()) {
                EXPECT_EQ(boxen.back().text, sSprachText(TXT_UEBERTRAGUNGSFEHLER));
            }
            EXPECT_EQ(zahl(PG_START), 0);
            EXPECT_TRUE(gedimmt(PG_START));
            EXPECT_EQ(uiProfGenFlags() & 0x31C, 0u);
            EXPECT_FALSE(gedimmt(PG_EINFUEG_TASTE)) << "editing goes on off-line";
            druecke(PG_ABBR_TASTE);
            return true;
        },
    };
    fahre(schritte);
    EXPECT_EQ(iProfGenPanel(), 0);
}

TEST_F(ProfileTestTravel, AcceptSendsTheChangedValueBetweenTheSequenceMarksAndNothingOffLine) {
    tickAn_ = false;
    const auto tippe = [](int nr, double v) {
        uiSetDouble(iProfGenPanel(), iProfGenCtrl(nr), v);
        druecke(nr);
    };
    std::vector<std::tuple<int, int, int>> online;
    fahre({
        [&](int) {
            sim_->clearV2Writes();
            tippe(PG_GESCHW, 7);
            return true;
        },
        [](int) {
            druecke(PG_UEBERNEHM_TASTE);
            return true;
        },
        [&](int) {
            if (tsProfilAnfang(0)->dGeschw != 7) return false;
            online = sim_->v2WritesDone();
            vSetKomFlag(0);
            sim_->clearV2Writes();
            tippe(PG_GESCHW, 9);
            return true;
        },
        [](int) {
            druecke(PG_UEBERNEHM_TASTE);
            return true;
        },
        [](int) {
            if (tsProfilAnfang(0)->dGeschw != 9) return false;
            druecke(PG_OK_TASTE);
            return true;
        },
    });
    EXPECT_TRUE(sim_->v2WritesDone().empty()) << "off-line nothing is sent";
    // On-line: the sequence number, the speed alone, the sequence number
    // again; then the second sequence goes again, its record and its number,
    // so that the module's profile still ends with it.
    int g = 0;
    const int vor = iGetParamGruppeMC(&g, 1088);
    const int geschw = iGetParamGruppeMC(&g, 186);
    const int nach = iGetParamGruppeMC(&g, 1089);
    ASSERT_GT(online.size(), 4u);
    EXPECT_EQ(std::vector(online.begin(), online.begin() + 3),
              (std::vector<std::tuple<int, int, int>>{{g, vor, 0}, {g, geschw, 0}, {g, nach, 0}}));
    EXPECT_EQ(online.back(), std::make_tuple(g, nach, 0));
    for (auto it = online.begin() + 3; it + 1 != online.end(); ++it)
        EXPECT_NE(std::get<1>(*it), nach) << "one record, then its number";
    EXPECT_EQ(sim_->profileRecords(0).size(), 2u);
    EXPECT_TRUE(sim_->commandsDone().empty()) << "off-line OK stores nothing";
}

}  // namespace
