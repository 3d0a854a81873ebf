// The digital inputs/outputs dialog against the simulated module: rings per
// module, the internal signals sent as one set, Cancel and OK.
#include "mainwin/config_fixture.h"

#include "catalogue/state_params.h"
#include "catalogue/transfer_groups.h"
#include "mainwin/digital_io_dialog.h"
#include "resources/config_panels.h"

#include <cstdlib>

namespace {

using konfig_test::KonfigModul;

// The expected values show that rings are handed out by order of arrival within a page, not by the
// last digit of the number. 110 to 117 fill rings 0 to 7, so 118 gets page -1. 120 and 121 start
// again at ring 0 of the output page, and 10117, second of the internal signals, gets ring 1 and
// not 7.
TEST(DigIOAssignment, ParametersGoToTheirPageInListOrderAndNeverPastItsRings)
{
    std::vector<int> nummern{110, 111, 112, 113, 114, 115, 116, 117, 118, 120, 121, 10110, 10117};
    const auto z = vDigIOZuordnung(nummern);
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(z[static_cast<std::size_t>(k)].seite, DIGEA_DIGINP);
        EXPECT_EQ(z[static_cast<std::size_t>(k)].ring, k);
    }
    EXPECT_EQ(z[8].seite, -1) << "a ninth input has no ring";
    EXPECT_EQ(z[9].seite, DIGEA_DIGOUT);
    EXPECT_EQ(z[10].ring, 1);
    EXPECT_EQ(z[11].seite, DIGEA_INTSIG);
    EXPECT_EQ(z[12].ring, 1);
    // 129 stands twice so that eleven entries claim an output ring. The last one must come back
    // with page -1, which is what keeps the dialog from addressing a ring that the page does not
    // have.
    std::vector<int> elfAusgaenge{120, 121, 122, 123, 124, 125, 126, 127, 128, 129, 129};
    EXPECT_EQ(vDigIOZuordnung(elfAusgaenge).back().seite, -1);
}

class DigitalIO : public KonfigModul {
protected:
    void TearDown() override
    {
        // The hook is set through a free function and would outlive this test object, so it goes
        // before the module is taken down.
        vSetDigIOOffenHook(nullptr);
        KonfigModul::TearDown();
    }
    static int sichtbareRinge(int seite)
    {
        int n = 0;
        // The ring count of the output page bounds the loop for every page. A page handle of 0 or
        // less counts no rings.
        for (int k = 0; k < kDigEaRingeAus; ++k) n += seite > 0 && uiGetVisible(seite, iDigEaRing(k)) ? 1 : 0;
        return n;
    }
    // Runs the dialog; act gets it once open and ends it itself.
    void lauf(std::function<void(int, const DigIOSeiten&, const ParArray&)> act)
    {
        // The panel number and the page handles are copied into the deferred call, but the
        // parameter array is captured by reference, so it has to live until act has run.
        vSetDigIOOffenHook([act](int p, const DigIOSeiten& s, const ParArray& a) {
            orva_test::whenOpen([p] { return p; }, [act, p, s, &a](int) { act(p, s, a); });
        });
        orva_test::WindowWatchdog wache;
        vInitDigIO();
    }
    std::uint32_t modulWert(int nr, std::string* text = nullptr)
    {
        // Asks the simulator directly by group and position instead of the program's own copy, so
        // a test sees what really arrived. 999 means that the simulator holds no value there.
        int g = 0;
        const int pos = iGetParamGruppeMC(&g, nr);
        const auto v = sim_->v2(g, pos, 0);
        if (text && v) *text = v->text;
        return v ? v->number : 999u;
    }
};

TEST_F(DigitalIO, EachModuleShowsARingPerInputOutputAndInternalSignal)
{
    struct Fall {
        orva_sim::Family familie;
        int karte;
        int ein, aus;
        bool keineAusgaenge;
    };
    const Fall faelle[] = {{orva_sim::Family::ZT4, 1, 8, 4, false},
                           {orva_sim::Family::ZT4, 0, 2, 2, false},
                           {orva_sim::Family::RLQ, 0, 1, 1, false},
                           {orva_sim::Family::GN6, 0, 1, 0, true}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(static_cast<int>(f.familie) * 10 + f.karte);
        modul(f.familie, 2, f.karte);
        lauf([&](int p, const DigIOSeiten& s, const ParArray&) {
            EXPECT_EQ(sichtbareRinge(s[DIGEA_DIGINP]), f.ein);
            EXPECT_EQ(sichtbareRinge(s[DIGEA_DIGOUT]), f.aus);
            EXPECT_EQ(sichtbareRinge(s[DIGEA_INTSIG]), 8);
            EXPECT_EQ(uiGetVisible(s[DIGEA_DIGOUT], DIGEA_HINWEIS), f.keineAusgaenge);
            orva_test::press(p, DIGEA_ABBR_TASTE);
        });
        EXPECT_TRUE(sim_->commandsDone().empty());
        EXPECT_EQ(cGetParamFensterFlag(), 0);
        // Each pass builds a new module, so the old one is taken down by hand. GoogleTest calls
        // TearDown again after the body, which therefore has to bear a second call.
        TearDown();
    }
}

TEST_F(DigitalIO, ChangingAnInternalSignalSendsTheSetOf10110AndOkStoresIt)
{
    modul();
    ASSERT_EQ(cReadAutoSingleValue(10110, 0, nullptr), 0);
    std::string vorher;
    // The text of 10110 in the module holds the signals as one set. A change to 10114 must
    // therefore show up here, although the test never reads 10114 itself from the module.
    modulWert(10110, &vorher);
    lauf([&](int p, const DigIOSeiten& s, const ParArray& a) {
        const sParArray* fuenf = nullptr;
        // Ring 4 is the fifth ring of the page, and with the signals counted from 10110 it belongs
        // to 10110 + 4 = 10114.
        for (const auto& d : a)
            if (d.iPanel == s[DIGEA_INTSIG] && d.iCtrl == iDigEaRing(4)) fuenf = &d;
        ASSERT_NE(fuenf, nullptr);
        EXPECT_EQ(fuenf->iParamNr, 10114);
        konfig_test::waehleAnderenWert(*fuenf);
        // OK is held back until the module's text differs from the old one. Pressed at once, it
        // could close the dialog before the set has gone out.
        orva_test::whenOpen([p] { return p; }, [p](int) { orva_test::press(p, DIGEA_OK_TASTE); },
                            [&] {
                                std::string jetzt;
                                modulWert(10110, &jetzt);
                                return jetzt != vorher;
                            });
    });
    std::string nachher;
    modulWert(10110, &nachher);
    EXPECT_NE(nachher, vorher);
    EXPECT_EQ(sim_->commandsDone(), std::vector<int>{kBefehlSpeichern});
    EXPECT_EQ(cGetSpeichernFlag(), 0);
}

TEST_F(DigitalIO, CancelAfterAChangeRestoresAndReloadsWithoutAChangeSendsNothing)
{
    modul();
    ASSERT_EQ(cReadAutoSingleValue(120, 0, nullptr), 0);
    const int alt = iGetIntParamValue(120, 0, 0);
    // The pass without a change comes first because both passes share one module: the discard
    // command of the second would otherwise stand in the list that has to be empty.
    for (bool aendern : {false, true}) {
        SCOPED_TRACE(aendern);
        lauf([&](int p, const DigIOSeiten& s, const ParArray& a) {
            if (!aendern) return orva_test::press(p, DIGEA_ABBR_TASTE);
            for (const auto& d : a)
                if (d.iPanel == s[DIGEA_DIGOUT] && d.iCtrl == iDigEaRing(0)) konfig_test::waehleAnderenWert(d);
            // Cancel waits until the module holds the new value, otherwise there would be nothing
            // to restore and the check on the old value would prove nothing.
            orva_test::whenOpen([p] { return p; }, [p](int) { orva_test::press(p, DIGEA_ABBR_TASTE); },
                                [&] { return modulWert(120) != static_cast<std::uint32_t>(alt); });
        });
        EXPECT_EQ(iGetIntParamValue(120, 0, 0), alt);
        EXPECT_EQ(sim_->commandsDone(), aendern ? std::vector<int>{kBefehlVerwerfen} : std::vector<int>{});
    }
}

TEST_F(DigitalIO, ScreenshotOfTheDigitalIODialog)
{
    const char* ordner = std::getenv("ORVA_SCREENSHOT_DIR");
    if (!ordner) GTEST_SKIP() << "pictures are made by scripts/screenshots.sh";
    modul();
    iSetSprache(1);
    vSetDigIOOffenHook([ordner](int p, const DigIOSeiten&, const ParArray&) {
        // Pending events are handled first so that the dialog is drawn before its picture is
        // saved.
        uiProcessSystemEvents();
        EXPECT_EQ(uiSavePanelPicture(p, std::string(ordner) + "/config_digital_io.png"), UI_OK);
        orva_test::press(p, DIGEA_ABBR_TASTE);
    });
    orva_test::WindowWatchdog wache;
    vInitDigIO();
    iSetSprache(0);
}

} // namespace
