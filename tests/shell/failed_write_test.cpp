// The program as main starts it, on a simulated RLQ with the profile
// generator: a set whose profile holds a command value the module does not
// take is sent from the menu. The send passes for done only when the module
// holds that value; otherwise the communication error names the value (or the
// profiles' limit test refuses it first), the send ends as failed (error code
// 3) and says so.
#include <QTimer>

#include <string>

#include "app/menus.h"
#include "catalogue/profile_store.h"
#include "comm/qvlv2_error_window.h"
#include "mainwin/transfer_choice.h"
#include "program_fixture.h"
#include "resources/qvlv2_error_panels.h"
#include "resources/selection_panels.h"

namespace program_test {
namespace {

using menu_driver::warteBis;
using orva_sim::Family;
using roads_test::texte;

constexpr int kSendeFehler = 3;
// The module's record from value 2 on: the command value is value 3.
constexpr std::size_t kSollwertStelle = 3 - orva_sim::kProfileRecordFirst;

class FailedWrite : public ProgrammStart {
protected:
    // The module of the test with the profile generator (configuration
    // string position 23, bit 6) and two sequences in its first profile,
    // listed as the only USB module.
    void modulMitProfilen() {
        constexpr std::size_t kFunktionen = 23;
        auto p = orva_sim::makeProfile(GetParam().family, GetParam().generation, GetParam().cardType);
        const int bits = (static_cast<unsigned char>(p.configuration[kFunktionen]) - '0') & 0x7F;
        p.configuration[kFunktionen] = static_cast<char>('0' + (bits | 0x40));
        sim_ = std::make_unique<orva_sim::SimModule>(p);
        orva_sim::ProfileRecord r;
        for (int i = 0; i < orva_sim::kProfileRecordValues; ++i)
            r[static_cast<std::size_t>(i)] =
                sim_->v2(15, orva_sim::kProfileRecordFirst + i, 0).value_or(orva_sim::WireValue::u16(0));
        r[kSollwertStelle].number = 2000;  // 2.0
        sim_->setProfileRecords(0, {r, r});
        ASSERT_TRUE(sim_->start());
        listed_ = std::make_unique<orva_sim::ListedPort>(*sim_, true);
        vSetInterface(1);
        vSetDevice(static_cast<int>(GetParam().family));
        bereinigen();
    }
};

// The set read at start, its first sequence's command value set to 40 as the
// profile generator stores it, off-line, then Communication > Activate On Line
// and Send.
TEST_P(FailedWrite, AProfileValueTheModuleDoesNotTakeMakesTheMenuSendFail) {
    ASSERT_NO_FATAL_FAILURE(modulMitProfilen());
    ASSERT_NO_FATAL_FAILURE(starte());
    ASSERT_EQ(cGetKomFlag(), 1) << texte();
    ASSERT_EQ(cGetProfGenFlag(), 1);
    tsSequenz* erste = tsProfilAnfang(0);
    ASSERT_NE(erste, nullptr);
    ASSERT_NE(erste->tsNext, erste) << "the module's profile was not read";
    erste->dSollPos = 40.0;
    ASSERT_NO_FATAL_FAILURE(offLine());
    texte();
    vSetOrvaError(0);

    // The communication error window: each time it shows, Cancel.
    int fehlerFenster = 0;
    std::string fehlerText;
    QTimer abbrechen;
    QObject::connect(&abbrechen, &QTimer::timeout, [&] {
        if (const int p = iGetQVLV2ErrorPanel(); p > 0 && orva_test::takesEvents(p)) {
            ++fehlerFenster;
            uiGetText(p, QVLV2_ERR_TEXTMSG, &fehlerText);
            orva_test::press(p, QVLV2_ERR_ABBR_TASTE);
        }
    });
    abbrechen.start(5);
    roads_test::Bediener bediener;
    orva_test::whenOpen(iGetSendOrReadPanel, [](int p) { orva_test::press(p, P_ON_OFF_UP); });
    // The RLQ's valve-specific values go too.
    orva_test::whenOpen(iGetParamSendPanel, [](int p) { orva_test::press(p, PARAM_SEND_OK_TASTE); });
    // The confirmation, the solenoid warning, what follows the send.
    vMeldungScript({MELDUNG_PRESS_1, MELDUNG_PRESS_1, MELDUNG_PRESS_1, MELDUNG_PRESS_1});
    ASSERT_NO_FATAL_FAILURE(waehle(kMenuKommunikation, kPunktOnOffLine));
    ASSERT_TRUE(warteBis([] { return iGetSendOrReadPanel() <= 0 && uiTopPopup() <= 0 && iMeldungScriptPending() == 0; }))
        << texte();
    abbrechen.stop();
    vMeldungScriptClear();
    const std::string t = texte();

    const auto imModul = sim_->profileRecords(0);
    const bool gehalten = !imModul.empty() && imModul[0][kSollwertStelle].number == 40000;
    if (iGetOrvaError() == 0) {
        EXPECT_TRUE(gehalten) << "the send passed for done, yet the module's first sequence does not hold 40";
        EXPECT_EQ(t.find("Communication was stopped"), std::string::npos) << t;
    } else {
        EXPECT_EQ(iGetOrvaError(), kSendeFehler);
        // Refused on the wire (the communication error names it) or before
        // it, by the profiles' limit test.
        EXPECT_TRUE(fehlerFenster >= 1 || t.find("profile parameters are") != std::string::npos)
            << "the value that was not written was not shown\n" << t;
        EXPECT_FALSE(gehalten);
        EXPECT_NE(t.find("Communication was stopped"), std::string::npos) << t;
        EXPECT_EQ(cGetKomFlag(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Module, FailedWrite, testing::Values(Modul{Family::RLQ, 2, 3}), roads_test::modulName);

}  // namespace
}  // namespace program_test
