// Second-generation transfers of the set, single values, commands and the
// status word against the simulated module.
#include <QTest>
#include <QTimer>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <tuple>

#include "catalogue/module_requests.h"
#include "comm/command_guards.h"
#include "comm/status_words.h"
#include "comm/transfers.h"
#include "ui/message_panels.h"
#include "ui/ui.h"
#include "ui/ui_qt.h"
#include "sim/sim_catalogue.h"
#include "transfers/transfer_fixture.h"
#include "common/line_timeouts.h"

namespace {

using orva_sim::Family;
using orva_sim::Fault;
using orva_sim::FaultKind;
using orva_sim::SimModule;
using orva_sim::WireValue;
using xfer_test::Bytes;

struct Modul {
    Family family;
    int cardType;
    int kanaele;
};

class TransfersV2 : public xfer_test::Online<testing::TestWithParam<Modul>> {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(online(orva_sim::makeProfile(GetParam().family, 2, GetParam().cardType), 2, GetParam().kanaele));
        // The digital outputs and the output functions the module has, as its
        // identification tells them: the functions' outputs travel as one
        // byte each.
        vSetDigAusAktiv(sim_->profile().configuration.c_str());
        int begrenzung = 0, stell2 = 0, istNeu = 0, istAuswahl = 0;
        orva_sim::imZustandDesModuls(sim_->profile(), 2, [&] {
            begrenzung = cGetSignalLimitFlag();
            stell2 = cGetStellgroesse2Flag();
            istNeu = cGetIstwertNeuFlag();
            istAuswahl = cGetIstwertEnhAuswahlFlag();
        });
        vSetSignalLimitFlag(begrenzung);
        vSetStellgroesse2Flag(stell2);
        if (istAuswahl) vSetIstwertNeuFlag(istNeu);
        vSetIstwertEnhAuswahlFlag(istAuswahl);
    }
    // The module holds a set as the program writes it (the default set).
    void modulMitProgrammSatz() {
        // The solenoid-active rows start "not used": a byte naming an output
        // the module lacks would come back as "not used", not as itself.
        for (int k = 0; k < 8; ++k)
            for (int p = 1103; p <= 1116; ++p) cSetParamValue(p, k, nullptr, 255, 0.0);
        ASSERT_EQ(cWerteSenden(-1, -1, 0, MasterParamTypes(), MasterParamList()), 0);
    }
};

TEST_P(TransfersV2, FullReadThenSendOfTheSameSetLeavesTheModuleUnchanged) {
    // Change the program's storage before reading the module's set back.
    modulMitProgrammSatz();
    for (int p : MasterParamList()) {
        int typ = -1;
        if (pvGetParamInfo(&typ, p, 0) && iGetParamTypeClass(typ) == 1) cSetParamValue(p, 0, nullptr, 77, 0.0);
    }
    const auto vorher = xfer_test::modulSpeicher(*sim_);
    ASSERT_GT(vorher.size(), 50u);
    ASSERT_EQ(cWerteLesen(-1, -1, 0, MasterParamTypes(), MasterParamList()), 0);
    sim_->clearWireLog();
    ASSERT_EQ(cWerteSenden(-1, -1, 0, MasterParamTypes(), MasterParamList()), 0);
    EXPECT_GT(sim_->received().size(), 200u);  // the set really went out
    EXPECT_THAT(xfer_test::unterschiede(vorher, xfer_test::modulSpeicher(*sim_)), testing::IsEmpty());
    EXPECT_EQ(cGetKomFlag(), 1);
}

TEST_P(TransfersV2, TheModulesOwnSetReadAndSentBackStaysByteIdentical) {
    const auto vorher = xfer_test::modulSpeicher(*sim_);
    ASSERT_GT(vorher.size(), 50u);
    ASSERT_EQ(cWerteLesen(-1, -1, 0, MasterParamTypes(), MasterParamList()), 0);
    sim_->clearWireLog();
    ASSERT_EQ(cWerteSenden(-1, -1, 0, MasterParamTypes(), MasterParamList()), 0);
    EXPECT_GT(sim_->received().size(), 200u);
    EXPECT_THAT(xfer_test::unterschiede(vorher, xfer_test::modulSpeicher(*sim_)), testing::IsEmpty());
}

TEST_P(TransfersV2, ASentChangeReachesExactlyItsPlace) {
    modulMitProgrammSatz();
    ASSERT_EQ(cWerteLesen(-1, -1, 0, MasterParamTypes(), MasterParamList()), 0);
    int gruppe = 0;
    const int pnu = iGetParamGruppeMC(&gruppe, 201);
    ASSERT_GE(pnu, 0);
    const auto vorher = xfer_test::modulSpeicher(*sim_);
    // The module's last channel (the second where it has more than one).
    const int kanal = std::min(1, GetParam().kanaele - 1);
    const int alt = iGetIntParamValue(201, kanal, 0);
    cSetParamValue(201, kanal, nullptr, alt == 1 ? 2 : 1, 0.0);
    ASSERT_EQ(cWerteSenden(-1, -1, 0, MasterParamTypes(), MasterParamList()), 0);
    auto nachher = xfer_test::modulSpeicher(*sim_);
    const auto schluessel = std::make_tuple(gruppe, pnu, kanal);
    ASSERT_TRUE(nachher.count(schluessel));
    EXPECT_EQ(nachher[schluessel].number, static_cast<unsigned>(alt == 1 ? 2 : 1));
    nachher[schluessel] = vorher.at(schluessel);
    EXPECT_THAT(xfer_test::unterschiede(vorher, nachher), testing::IsEmpty());
}

TEST_P(TransfersV2, ALinkThatDiesMidReadLeavesTheSetAndGoesOffLine) {
    orva_test::KurzeLeitungsZeiten kurz;  // only that the waits run out matters
    const auto vorher = xfer_test::programmSpeicher();
    sim_->injectFault(Fault{FaultKind::DieMidAnswer, 25, 1});
    EXPECT_EQ(cWerteLesen(-1, -1, 0, MasterParamTypes(), MasterParamList()), 1);
    EXPECT_EQ(cGetKomFlag(), 0);
    EXPECT_EQ(xfer_test::programmSpeicher(), vorher);
    const auto boxen = vTakeMeldungHistory();
    ASSERT_FALSE(boxen.empty());
    EXPECT_NE(boxen.back().text.find("OFF-Line"), std::string::npos) << boxen.back().text;
    // Off-line nothing more is transferred.
    sim_->clearWireLog();
    EXPECT_EQ(cWerteLesen(-1, -1, 0, MasterParamTypes(), MasterParamList()), -1);
    EXPECT_TRUE(sim_->received().empty());
}

TEST_P(TransfersV2, StatusPollingReadsEachChannelsStatusWord) {
    for (int k = 0; k < GetParam().kanaele; ++k) {
        SCOPED_TRACE(k);
        sim_->setV2(4, 200, k, WireValue::u16(0x1200u + static_cast<unsigned>(k)));
        sim_->clearWireLog();
        std::array<std::uint8_t, 2> puffer{};
        ASSERT_EQ(iStatusHandling(1, 0, 2, puffer, 0, k, 0), 0);
        EXPECT_EQ(puffer[0], 0x00 + k);
        EXPECT_EQ(puffer[1], 0x12);
        const Bytes rx = sim_->received();
        ASSERT_EQ(rx.size(), 7u);
        EXPECT_EQ(rx[3], 200);
        EXPECT_EQ(rx[4] & 0xF0, 0x10);  // a read
        EXPECT_EQ(rx[4] & 0x0F, k);     // of this channel
        EXPECT_EQ(rx[5], 4);
    }
}

INSTANTIATE_TEST_SUITE_P(Module, TransfersV2,
                         testing::Values(Modul{Family::ZT4, 0, 2}, Modul{Family::GN6, 3, 1}, Modul{Family::RLQ, 2, 2},
                                         Modul{Family::HX5, 1, 2}, Modul{Family::BZF, 0, 1},
                                         Modul{Family::QRN, 2, 2}),
                         [](const auto& i) { return "Family" + std::to_string(static_cast<int>(i.param.family)) +
                                                    "Card" + std::to_string(i.param.cardType); });

class SingleValuesV2 : public xfer_test::Online<> {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(online(orva_sim::makeProfile(Family::ZT4, 2, 1), 2, 2));
    }
    void TearDown() override {
        vSetParKomm({});
        Online::TearDown();
    }
};

TEST_F(SingleValuesV2, SelectionParametersTravelOnlyAsIndexes) {
    for (int p : {101, 102, 103}) {
        int v = 1;
        EXPECT_EQ(cSendAutoSingleValue(p, 0, &v), 0);
        EXPECT_EQ(cReadAutoSingleValue(p, 0, nullptr), 0);
    }
    EXPECT_TRUE(sim_->received().empty());
}

TEST_F(SingleValuesV2, SingleValueGoesOutAsOneExactTelegram) {
    int gruppe = 0;
    const int pnu = iGetParamGruppeMC(&gruppe, 201);
    int wert = 3;
    ASSERT_EQ(cSendAutoSingleValue(201, 1, &wert), 0);
    const Bytes rx = sim_->received();
    ASSERT_EQ(rx.size(), 8u);
    const std::uint8_t pke = rx[4];
    Bytes erwartet{0x02, 6, 0x01, static_cast<std::uint8_t>(pnu), pke, static_cast<std::uint8_t>(gruppe), 3};
    std::uint8_t x = 0;
    for (std::size_t i = 1; i < erwartet.size(); ++i) x ^= erwartet[i];
    erwartet.push_back(x);
    EXPECT_EQ(rx, erwartet);
    EXPECT_EQ(pke & 0x0F, 1);  // channel 1
    ASSERT_TRUE(sim_->v2(gruppe, pnu, 1).has_value());
    EXPECT_EQ(sim_->v2(gruppe, pnu, 1)->number, 3u);
    // And back into the storage.
    cSetParamValue(201, 1, nullptr, 0, 0.0);
    ASSERT_EQ(cReadAutoSingleValue(201, 1, nullptr), 0);
    EXPECT_EQ(iGetIntParamValue(201, 1, 0), 3);
}

TEST_F(SingleValuesV2, ARecordedSignalGivenByTheCallerTravelsAsItsCode) {
    int row = 0;
    while (row < 243 && iTransformAufzTyp(row, 1) == row) ++row;
    ASSERT_LT(row, 243);
    const int code = iTransformAufzTyp(row, 1);
    int gruppe = 0;
    const int pnu = iGetParamGruppeMC(&gruppe, 200103);
    ASSERT_GE(pnu, 0);
    int wert = row;
    cSendAutoSingleValue(200103, 0, &wert);
    const Bytes rx = sim_->received();
    ASSERT_GE(rx.size(), 8u);
    EXPECT_EQ(rx[3], pnu);
    EXPECT_EQ(rx[5], gruppe);
    unsigned gesendet = 0;
    for (std::size_t i = 6; i + 1 < rx.size(); ++i) gesendet |= static_cast<unsigned>(rx[i]) << (8 * (i - 6));
    EXPECT_EQ(gesendet, static_cast<unsigned>(code));
    EXPECT_EQ(wert, row);
}

TEST_F(SingleValuesV2, DoublesAreRoundedToTheirStepWithinTheLimits) {
    // A writable double with a plain factor, found in the catalogue.
    int param = 0;
    double faktor = 0.0, lo = 0.0, hi = 0.0;
    for (int p : MasterParamList()) {
        int typ = -1;
        if (!pvGetParamInfo(&typ, p, 0) || (typ != 3 && typ != 12)) continue;
        double f = 0.0;
        if (cGetParamFaktor(&f, p) != 1 || f <= 0.0 || f >= 1.0) continue;
        int g = 0;
        if (iGetParamGruppeMC(&g, p) < 0 || !sim_->v2(g, iGetParamGruppeMC(&g, p), 0)) continue;
        double a = 0.0, b = 0.0;
        cGetParamMinVal(&a, p, 0);
        cGetParamMaxVal(&b, p, 0);
        if (b - a < 20 * f || b - a > 10000 * f || std::abs(a) > 1e5 || std::abs(b) > 1e5) continue;
        param = p, faktor = f, lo = a, hi = b;
        break;
    }
    ASSERT_NE(param, 0);
    const double ziel = lo + 7 * faktor;
    cSetParamValue(param, 0, nullptr, 0, ziel + 0.34 * faktor);
    ASSERT_EQ(cSendAutoSingleValue(param, 0, nullptr), 0);
    double d = 0.0;
    cGetParamValue(param, 0, nullptr, nullptr, &d);
    EXPECT_NEAR(d, ziel, faktor * 1e-6);
    // Just above the maximum: one step below it, not the maximum itself.
    double ueber = hi + 0.6 * faktor;
    ASSERT_EQ(cSendAutoSingleValue(param, 0, &ueber), 0);
    EXPECT_GE(ueber, hi - faktor * 1.000001);
    EXPECT_LE(ueber, hi);
    // What the module took reads back as the rounded value.
    cSetParamValue(param, 0, nullptr, 0, ziel);
    ASSERT_EQ(cSendAutoSingleValue(param, 0, nullptr), 0);
    cSetParamValue(param, 0, nullptr, 0, hi);
    ASSERT_EQ(cReadAutoSingleValue(param, 0, nullptr), 0);
    cGetParamValue(param, 0, nullptr, nullptr, &d);
    EXPECT_NEAR(d, ziel, faktor * 1e-6);
}

struct BefehlFall {
    int befehl;
    int pnu;
    unsigned wert;
};

TEST_F(SingleValuesV2, CommandsWriteTheirParameterWithTheGuardWords) {
    const BefehlFall faelle[] = {
        {164, 1, 0},
        {165, 0, 0},
        {166, 0, kGuardWordFactoryLoad},
        {169, 1, kGuardWordFactoryStore},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.befehl);
        sim_->clearWireLog();
        const auto vorher = sim_->commandsDone().size();
        ASSERT_EQ(cBefehlSenden(f.befehl, 1), 0);
        const auto done = sim_->commandsDone();
        ASSERT_EQ(done.size(), vorher + 1);
        EXPECT_EQ(done.back(), f.befehl);
        // One 32-bit write of instance 0 in group 52, the value low byte first.
        Bytes erwartet{0x02, 9, 0x01, static_cast<std::uint8_t>(f.pnu), 0x30, 52};
        for (int b = 0; b < 4; ++b) erwartet.push_back(static_cast<std::uint8_t>(f.wert >> (8 * b)));
        std::uint8_t x = 0;
        for (std::size_t i = 1; i < erwartet.size(); ++i) x ^= erwartet[i];
        erwartet.push_back(x);
        EXPECT_EQ(sim_->received(), erwartet);
        int t1 = 0, t2 = 0;
        vGetTimeout(t1, t2);
        EXPECT_EQ(t1, 500);
        EXPECT_EQ(t2, 500);
    }
    // A command the module refuses does not leave the long command time-outs set.
    sim_->injectFault(Fault{FaultKind::ErrorReply, 0, 1, 0, 2});
    EXPECT_EQ(cBefehlSenden(165, 0), 1);
    {
        int t1 = 0, t2 = 0;
        vGetTimeout(t1, t2);
        EXPECT_EQ(t1, 500);
        EXPECT_EQ(t2, 500);
    }
    // 171 has no second-generation form: only the time-outs are set again.
    sim_->clearWireLog();
    qvlSetTimeout(123, 456);
    EXPECT_EQ(cBefehlSenden(171, 0), 0);
    EXPECT_TRUE(sim_->received().empty());
    int t1 = 0, t2 = 0;
    vGetTimeout(t1, t2);
    EXPECT_EQ(t1, 500);
    EXPECT_EQ(t2, 500);
}

TEST_F(SingleValuesV2, LimitTestWriteBackUsesTheRealTransfers) {
    vWerteKommVerbinden();
    int wert = 2;
    EXPECT_EQ(iParKommSendeWert(201, 0, &wert), 0);
    int gruppe = 0;
    const int pnu = iGetParamGruppeMC(&gruppe, 201);
    ASSERT_TRUE(sim_->v2(gruppe, pnu, 0).has_value());
    EXPECT_EQ(sim_->v2(gruppe, pnu, 0)->number, 2u);
    EXPECT_EQ(iParKommBefehl(165), 0);
    EXPECT_EQ(sim_->commandsDone(), std::vector<int>{165});
}

TEST_F(SingleValuesV2, ControlWordGoesToItsOwnParameterNeverToTheStatusWord) {
    // The status word stays as the test sets it, whatever control is written.
    sim_->setStatusFollowsControl(false);
    sim_->setV2(4, 200, 1, WireValue::u16(0x0002));
    std::array<std::uint8_t, 2> puffer{};
    ASSERT_EQ(iStatusHandling(1, 0, 2, puffer, 0, 1, 1), 0);
    ASSERT_TRUE(sim_->v2(4, 201, 1).has_value());
    EXPECT_EQ(sim_->v2(4, 201, 1)->number, 15u);
    EXPECT_EQ(sim_->v2(4, 200, 1)->number, 2u);
    sim_->setV2(4, 200, 1, WireValue::u16(0x0001));
    ASSERT_EQ(iStatusHandling(1, 0, 2, puffer, 0, 1, 1), 0);
    EXPECT_EQ(sim_->v2(4, 201, 1)->number, 1u);
    EXPECT_EQ(iGetIntParamValue(kControlWortParam, 1, 0), 1);
    // A write with a byte pair: the control word of that channel, both bytes unsigned.
    sim_->clearWireLog();
    std::array<std::uint8_t, 2> steuer{0x81, 0x00};
    ASSERT_EQ(iStatusHandling(0, 0, 2, steuer, 0, 1, 0), 0);
    const Bytes rx = sim_->received();
    ASSERT_EQ(rx.size(), 9u);
    EXPECT_EQ(rx[3], 201);
    EXPECT_EQ(rx[4] & 0x0F, 1);
    EXPECT_EQ(rx[5], 4);
    EXPECT_EQ(sim_->v2(4, 201, 1)->number, 129u);
    EXPECT_EQ(sim_->v2(4, 200, 1)->number, 1u);
    EXPECT_EQ(iGetIntParamValue(kControlWortParam, 1, 0), 129);
    EXPECT_EQ(iGetIntParamValue(kStatusWortParam, 1, 0), 1);
}

TEST_F(SingleValuesV2, DiagnosisCodesStayInsideTheirArray) {
    int gruppe = 0;
    const int pnu = iGetParamGruppeMC(&gruppe, kDiagTextParam);
    ASSERT_GE(pnu, 0);
    sim_->setV2(gruppe, pnu, 0, WireValue::txt("\x05\x07\x09\x0B\x0D\x0F"));
    std::array<int, 5> klein{-1, -1, -1, -1, -1};
    ASSERT_EQ(iDiagHandling(klein), 0);
    EXPECT_EQ(klein, (std::array<int, 5>{-1, 5, 7, 9, kDiagEnde}));
    std::array<int, 10> gross{};
    ASSERT_EQ(iDiagHandling(gross), 0);
    EXPECT_EQ(gross[6], 15);
    EXPECT_EQ(gross[7], kDiagEnde);
}

TEST(ControlWord, ValueByMode) {
    struct Fall {
        int mode, bits, wert;
    };
    for (const Fall& f : {Fall{0, 0x2400, 1}, Fall{1, 0x2400, 3}, Fall{2, 0, 15}, Fall{254, 0x2400, 0x2407},
                          Fall{255, 0x2400, 0x2400}, Fall{-2, 0, 7}, Fall{-2, 0x2200, 0x2207},
                          Fall{-1, 0x2400, 0x2400}, Fall{7, 0x30, 0x30}}) {
        SCOPED_TRACE(f.mode);
        EXPECT_EQ(iControlWortWert(f.mode, f.bits), f.wert);
    }
}

TEST(OffLine, NothingIsTransferredOffLine) {
    vResetOrvadefState();
    vSetKomFlag(0);
    for (int gen : {0, 1}) {
        vSetQVLV2Flag(gen);
        EXPECT_EQ(cWerteLesen(-1, -1, 0, MasterParamTypes(), MasterParamList()), -1);
        EXPECT_EQ(cWerteSenden(-1, -1, 0, MasterParamTypes(), MasterParamList()), -1);
    }
    std::array<int, 4> codes{};
    EXPECT_EQ(iDiagHandling(codes), -1);
}

// Group, PNU and instance of every write request among the bytes the module received.
std::multiset<std::tuple<int, int, int>> schreibAnfragen(const Bytes& rx) {
    std::multiset<std::tuple<int, int, int>> v;
    std::size_t i = 0;
    while (i + 6 < rx.size()) {
        if (rx[i] != 0x02) {
            ++i;
            continue;
        }
        const int art = rx[i + 4] & 0xF0;
        if (art != 0x10 && art != 0x90) v.emplace(rx[i + 5], rx[i + 3], rx[i + 4] & 0x0F);
        i += static_cast<std::size_t>(iTelegramLaenge(rx[i + 1], rx[i + 2])) + 2;
    }
    return v;
}

class ScalingV2 : public xfer_test::Online<> {
protected:
    void SetUp() override {
        // An enhanced card with an SSI sensor input, which brings the SSI resolution 1217.
        auto profil = orva_sim::makeProfile(Family::ZT4, 2, 3);
        profil.configuration[18] = 'S';
        ASSERT_NO_FATAL_FAILURE(online(profil, 2, 2));
        vSetSensEinAktiv(profil.configuration.c_str());
        cSetParamValue(100003, 0, nullptr, 1, 0.0);  // English
    }
    void TearDown() override {
        vSetTransmitStatusPause(0);
        Online::TearDown();
    }
};

TEST_F(ScalingV2, ScaledValuesAreRoundedToTheirIncrementAndEachSentOnce) {
    // 1217 is rounded to 0.001, finer than its factor would round it.
    std::string tags;
    vGetParamVersion(tags, 1217);
    ASSERT_NE(tags.find(vGetOKByte()), std::string::npos) << tags;
    double faktor = 0.0;
    ASSERT_EQ(cGetParamFaktor(&faktor, 1217), 1);
    ASSERT_LT(faktor, 0.001);
    double lo = 0.0, hi = 0.0;
    cGetParamMinVal(&lo, 1217, 0);
    cGetParamMaxVal(&hi, 1217, 0);
    const double gerundet = std::ceil(lo * 1000.0) / 1000.0 + 0.005;
    ASSERT_LT(gerundet + 0.001, hi);
    cSetKanalNr(0);
    cSetParamValue(1217, 0, nullptr, 0, gerundet + 0.00035);

    std::multiset<std::tuple<int, int, int>> erwartet;
    for (int p : MasterParamList()) {
        std::string t;
        vGetParamVersion(t, p);
        if (cGetSkalierteParam(p, 2) != 1 || t.find(vGetOKByte()) == std::string::npos) continue;
        if (iGetParamArray(p) == kArrayController && cGetAnzAktRegler() <= 0) continue;
        int g = 0;
        const int pnu = iGetParamGruppeMC(&g, p);
        if (pnu >= 0) erwartet.emplace(g, pnu, 0);
    }
    ASSERT_GT(erwartet.size(), 3u);
    sim_->clearWireLog();
    ASSERT_EQ(cWriteSkalParameter(2, 0, 0), 0);
    EXPECT_EQ(schreibAnfragen(sim_->received()), erwartet);
    double d = 0.0;
    cGetParamValue(1217, 0, nullptr, nullptr, &d);
    EXPECT_NEAR(d, gerundet, 1e-9);
    int g = 0;
    const int pnu = iGetParamGruppeMC(&g, 1217);
    ASSERT_TRUE(sim_->v2(g, pnu, 0).has_value());
    // The factor follows the module's unit setting, which the send may have read.
    cGetParamFaktor(&faktor, 1217);
    EXPECT_EQ(static_cast<int>(sim_->v2(g, pnu, 0)->number), static_cast<int>(std::lround(gerundet / faktor)));
}

TEST_F(ScalingV2, OffLineNothingAndCancelAbortsTheCommunication) {
    vSetKomFlag(0);
    EXPECT_EQ(cWriteSkalParameter(2, 1, 0), -1);
    EXPECT_TRUE(sim_->received().empty());
    vSetKomFlag(1);
    // Cancel in the progress window, then Yes to the question.
    QTimer::singleShot(0, [] {
        const int p = iGetTransmitStatusPanel();
        if (p) QTest::mouseClick(uiControlWidget(p, P_STATUS_ABBR), Qt::LeftButton);
    });
    vMeldungScript({MELDUNG_PRESS_1});
    EXPECT_EQ(cWriteSkalParameter(2, 1, 0), 2);
    EXPECT_EQ(cGetKomFlag(), 0);
    EXPECT_EQ(iGetTransmitStatusPanel(), 0);
    const auto boxen = vTakeMeldungHistory();
    ASSERT_EQ(boxen.size(), 2u);
    EXPECT_EQ(boxen[0].text, "Would you interrupt the communication to the connected Kelvarin-Electronic?");
    EXPECT_EQ(boxen[1].text, "Communication was stopped!\nThe Kelvarin-Electronic is probably programmed incorrectly!");
}

// A value the module refuses fails the rewrite; the values after it still go out.
TEST_F(ScalingV2, ARefusedValueFailsTheRewriteAndTheOthersAreStillSent) {
    vSetErrorDetailOffOn(0);
    cSetKanalNr(0);
    ASSERT_EQ(cWriteSkalParameter(2, 0, 0), 0);
    const auto alle = sim_->v2WritesDone();
    ASSERT_GT(alle.size(), 3u);
    sim_->clearV2Writes();
    Fault f;
    f.kind = FaultKind::ErrorReply;
    f.errorNumber = 2;
    f.skip = 1;
    EXPECT_EQ(f.count, 1);
    sim_->injectFault(f);
    EXPECT_EQ(cWriteSkalParameter(2, 0, 0), 1);
    EXPECT_EQ(sim_->faultsApplied()[FaultKind::ErrorReply], 1);
    // The second answer was an error; every value went out all the same, in the same order.
    EXPECT_EQ(sim_->v2WritesDone(), alle);
    EXPECT_EQ(cGetKomFlag(), 1);
}

TEST_F(SingleValuesV2, FactorsOfTheSecondGenerationAreMarkedUnknownWithoutATelegram) {
    cSetKanalNr(1);
    for (int k = 0; k < 2; ++k) ucSetFaktorReady(11528, k, 1);
    EXPECT_EQ(cReadVariableFaktor(0, -1), 0);
    for (int k = 0; k < 2; ++k) EXPECT_EQ(ucGetFaktorReady(11528, k), 0) << k;
    EXPECT_EQ(iGetKanalNr(), 1);
    EXPECT_TRUE(sim_->received().empty());
}

struct DirektFall {
    const char* name;
    void (*schreibe)(int, int);
    int param;
    int index;  // the element the second generation addresses
};

TEST(DirectOutputs, SecondGenerationAddressesAndStoresTheElement) {
    const DirektFall faelle[] = {
        {"current of solenoid 3", vWriteDirectCurrent, 20003, 2},
        {"analog output 2", vWriteDirectAnaAus, 20102, 1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        SimModule sim(orva_sim::makeProfile(Family::ZT4, 2, 1));
        ASSERT_TRUE(sim.start());
        xfer_test::verbinde(sim, 2, 2);
        int g = 0;
        const int pnu = iGetParamGruppeMC(&g, f.param);
        ASSERT_GE(pnu, 0);
        f.schreibe(f.param, 1234);
        EXPECT_EQ(iGetIntParamValue(f.param, f.index, 0), 1234);
        EXPECT_EQ(schreibAnfragen(sim.received()), (std::multiset<std::tuple<int, int, int>>{{g, pnu, f.index}}));
        qvlClose();
        vSetKomFlag(0);
        sim.stop();
    }
}

}  // namespace

namespace {

// The solenoid-active row 1103..1116 travels as one byte block at the place of
// 1103: byte i is the value of 1103 + i.
class SolenoidActiveRow : public xfer_test::Online<> {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(verbindeMit(orva_sim::makeProfile(Family::QRN, 2, 2))); }
    void verbindeMit(orva_sim::Profile p) {
        ASSERT_NO_FATAL_FAILURE(online(std::move(p), 2, 2));
        pnu_ = iGetParamGruppeMC(&gruppe_, 1103);
        ASSERT_GE(pnu_, 0);
        laenge_ = static_cast<std::size_t>(cGetAnzahlFunktion());
        ASSERT_GT(laenge_, 1u);
    }
    // The bytes of the row the program moves (the module keeps its own row,
    // as long as its capabilities give it, which this fixture's program
    // state does not derive).
    std::string imModul(int kanal) const {
        const auto v = sim_->v2(gruppe_, pnu_, kanal);
        return v ? v->text.substr(0, laenge_) : std::string("<none>");
    }
    int gruppe_ = 0;
    int pnu_ = -1;
    std::size_t laenge_ = 0;
};

TEST_F(SolenoidActiveRow, EveryParameterOfTheRowHasItsOwnByte) {
    const int kanal = 1;
    const int anderer = iGetIntParamValue(1103, 0, 0);
    for (int i = 0; i < 14; ++i) cSetParamValue(1103 + i, kanal, nullptr, i + 1, 0.0);
    ASSERT_EQ(cSendAutoSingleValue(1103, kanal, nullptr), 0);
    std::string erwartet;
    for (std::size_t i = 0; i < laenge_; ++i) erwartet += static_cast<char>(i + 1);
    EXPECT_EQ(imModul(kanal), erwartet);

    // Read back: each byte lands in its own parameter (bytes from 128 up, the
    // internal signals, are kept as the byte they are, whatever outputs the
    // module has).
    std::string block;
    for (std::size_t i = 0; i < laenge_; ++i) block += static_cast<char>(254 - static_cast<int>(i));
    sim_->setV2(gruppe_, pnu_, kanal, orva_sim::WireValue::txt(block));
    ASSERT_EQ(cReadAutoSingleValue(1103, kanal, nullptr), 0);
    for (std::size_t i = 0; i < laenge_; ++i)
        EXPECT_EQ(iGetIntParamValue(1103 + static_cast<int>(i), kanal, 0), 254 - static_cast<int>(i)) << 1103 + i;
    EXPECT_EQ(iGetIntParamValue(1103, 0, 0), anderer) << "another channel's row is untouched";
}

TEST_F(SolenoidActiveRow, TheWholeSetSendCarriesTheRow) {
    for (int k = 0; k < 2; ++k)
        for (int i = 0; i < 14; ++i) cSetParamValue(1103 + i, k, nullptr, 10 * k + i, 0.0);
    ASSERT_EQ(cWerteSenden(-1, -1, 0, MasterParamTypes(), MasterParamList()), 0);
    for (int k = 0; k < 2; ++k) {
        std::string erwartet;
        for (std::size_t i = 0; i < laenge_; ++i) erwartet += static_cast<char>(10 * k + static_cast<int>(i));
        EXPECT_EQ(imModul(k), erwartet) << "channel " << k;
    }
}


// A ZT4 without the signal limit has fewer functions than the row and moves a
// shorter block: the functions it lacks have no output ("not used"), never
// digital output 1, which the module has.
class ShortSolenoidActiveRow : public SolenoidActiveRow {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(verbindeMit(orva_sim::makeProfile(Family::ZT4, 2, 1)));
        vSetDigAusAktiv(sim_->profile().configuration.c_str());  // as the version check does
    }
};

// The same whether the block comes alone or within its group's reply, as the
// read of the whole set brings it.
TEST_F(ShortSolenoidActiveRow, FunctionsPastTheBlockAreNotUsed) {
    ASSERT_LT(laenge_, 14u);
    ASSERT_NE(ucGetDigAusAktiv(0), 0) << "digital output 1 must exist for the test to tell it apart";
    const int kanal = 1;
    for (const bool gruppe : {false, true}) {
        SCOPED_TRACE(gruppe ? "within its group" : "alone");
        for (int i = 0; i < 14; ++i) cSetParamValue(1103 + i, kanal, nullptr, 3, 0.0);
        sim_->setV2(gruppe_, pnu_, kanal, orva_sim::WireValue::txt(std::string(laenge_, static_cast<char>(200))));
        const QvlV2GruppenZiel ziel{pnu_, 1103};
        ASSERT_EQ(gruppe ? iQVLV2GruppenWerteLesen(gruppe_, kanal, 0, std::span(&ziel, 1))
                         : cReadAutoSingleValue(1103, kanal, nullptr),
                  0);
        for (std::size_t i = 0; i < 14; ++i)
            EXPECT_EQ(iGetIntParamValue(1103 + static_cast<int>(i), kanal, 0), i < laenge_ ? 200 : 255) << 1103 + i;
    }
}

}  // namespace
