// Second-generation writes against the simulated module: a value that does
// not fit its telegram field stays off the line, an acknowledgement with or
// without data bytes completes the write, and a command puts its long
// time-outs back on every way out.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/factors.h"
#include "catalogue/limits.h"
#include "catalogue/transfer_lists.h"
#include "comm/connection.h"
#include "comm/error_routine.h"
#include "comm/qvlv2_link.h"
#include "comm/qvlv2_telegram.h"
#include "comm/transfers.h"
#include "transfers/transfer_fixture.h"
#include "common/line_timeouts.h"

namespace {

using orva_sim::Family;
using orva_sim::Fault;
using orva_sim::FaultKind;

class QvlV2Writes : public xfer_test::Online<> {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(online(orva_sim::makeProfile(Family::ZT4, 2, 1), 2, 2)); }

    // A parameter of the card written with the given request kind and an
    // integer value type, or 0.
    static int integerWrittenAs(std::uint8_t kind) {
        for (int nr : MasterParamList()) {
            int index = 0, typ = -1, laenge = 0;
            unsigned char pke = 0;
            if (!ucGetPKEWert(nr, 1, &index, &pke, &typ, &laenge) || (pke & 0xF0) != kind) continue;
            int gruppe = 0;
            if (iGetParamTypeClass(typ) == 1 && iGetParamGruppeMC(&gruppe, nr) >= 0) return nr;
        }
        return 0;
    }
    int schreibe(int nr, int wert) {
        int gruppe = 0;
        const int pnu = iGetParamGruppeMC(&gruppe, nr);
        QvlV2Wert w;
        w.iWert = wert;
        w.dWert = wert;
        return iQVLV2Kommunikation(1, kQvlV2Adresse, nr, 0, pnu, gruppe, &w);
    }
};

// 70000 or -40000 on a 16-bit field would reach the module as another
// number: nothing is sent and the write fails with its own code.
TEST_F(QvlV2Writes, AValueItsFieldCannotHoldIsNeverSent) {
    vSetErrorDetailOffOn(0);
    const int nr16 = integerWrittenAs(kPkeSchreib16);
    ASSERT_NE(nr16, 0);
    for (int wert : {70000, -40000}) {
        sim_->clearWireLog();
        EXPECT_EQ(schreibe(nr16, wert), QVLV2_ERR_WERTEBEREICH) << wert;
        EXPECT_TRUE(sim_->received().empty()) << wert;
    }
    // On one byte (201, the operating mode) 300 does not fit; through the
    // program's single-value send it fails the same way.
    sim_->clearWireLog();
    int wert = 300;
    EXPECT_EQ(cSendAutoSingleValue(201, 1, &wert), 1);
    EXPECT_TRUE(sim_->received().empty());
    // What fits goes out as before.
    wert = 3;
    EXPECT_EQ(cSendAutoSingleValue(201, 1, &wert), 0);
    EXPECT_FALSE(sim_->received().empty());
}

// A value of a group that its field cannot hold (300 for the one-byte
// operating mode of channel 1) is not sent; the rest of the group still goes
// (the channel's mode of operation), and the group's transfer ends with the
// refusal's code, never as done.
TEST_F(QvlV2Writes, AGroupWithAValueItsFieldCannotHoldGoesOnAndEndsAsFailed) {
    constexpr int kModus = 201, kBetriebsart = 801;
    vSetErrorDetailOffOn(0);
    int gruppe = 0, gruppe801 = 0;
    const int pnu = iGetParamGruppeMC(&gruppe, kModus);
    const int pnu801 = iGetParamGruppeMC(&gruppe801, kBetriebsart);
    ASSERT_GE(pnu, 0);
    ASSERT_EQ(gruppe801, gruppe) << "the two values share their group";
    const auto modusVorher = sim_->v2(gruppe, pnu, 0);
    ASSERT_TRUE(modusVorher.has_value());
    const auto art = sim_->v2(gruppe, pnu801, 0);
    ASSERT_TRUE(art.has_value());
    const int neueArt = art->number == 1 ? 2 : 1;
    cSetParamValue(kModus, 0, nullptr, 300, 0.0);
    cSetParamValue(kBetriebsart, 0, nullptr, neueArt, 0.0);
    EXPECT_EQ(iQVLV2GruppenTransmit(1, gruppe, 0, -1, -1), QVLV2_ERR_WERTEBEREICH);
    EXPECT_EQ(sim_->v2(gruppe, pnu, 0)->number, modusVorher->number) << "the mode that does not fit stays off the line";
    EXPECT_EQ(sim_->v2(gruppe, pnu801, 0)->number, static_cast<std::uint32_t>(neueArt)) << "the rest of the group went";
    EXPECT_EQ(cGetKomFlag(), 1);
}

// A type-12 parameter with a negative lower limit (210026, -100 to 100 %)
// takes its negative values to the module as two's complement and reads them
// back as they were sent, alone and with its whole group; one of 0 or more
// goes as before, and one beyond its field is still refused.
class SignedType12 : public xfer_test::Online<> {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(online(orva_sim::makeProfile(Family::GN6, 2, 2), 2, 1));
        // The displacement group travels whole on modules with it.
        vSetLPHFlag(1);
        vInitGruppen("2");
    }
};

TEST_F(SignedType12, ANegativeValueMakesTheRoundTripThroughTheModule) {
    constexpr int kNr = 210026;
    ASSERT_EQ(cGetParamWireSigned(kNr), 1);
    EXPECT_EQ(cGetParamWireSigned(1504), 0) << "a counter without a real lower limit stays unsigned";
    int gruppe = 0;
    const int pnu = iGetParamGruppeMC(&gruppe, kNr);
    ASSERT_GE(pnu, 0);
    double faktor = 1.0;
    ASSERT_EQ(cGetParamFaktor(&faktor, kNr), 1);
    vSetErrorDetailOffOn(0);
    for (double wert : {-37.0, -100.0, 55.0}) {
        double gesendet = wert;
        ASSERT_EQ(cSendAutoSingleValue(kNr, 0, &gesendet), 0) << wert;
        const auto imModul = sim_->v2(gruppe, pnu, 0);
        ASSERT_TRUE(imModul.has_value());
        const auto roh = static_cast<std::int32_t>(std::lround(wert / faktor));
        EXPECT_EQ(imModul->number, static_cast<std::uint32_t>(roh) & 0xFFFFu) << wert;
        cSetParamValue(kNr, 0, nullptr, 0, 0.0);
        ASSERT_EQ(cReadAutoSingleValue(kNr, 0, nullptr), 0) << wert;
        double gelesen = 0.0;
        cGetParamValue(kNr, 0, nullptr, nullptr, &gelesen);
        EXPECT_NEAR(gelesen, wert, faktor);
        cSetParamValue(kNr, 0, nullptr, 0, 0.0);
        ASSERT_EQ(iQVLV2Kommunikation(3, kQvlV2Adresse, 0, 0, 0, gruppe, nullptr), 0) << wert;
        cGetParamValue(kNr, 0, nullptr, nullptr, &gelesen);
        EXPECT_NEAR(gelesen, wert, faktor) << "from the group reply";
    }
    sim_->clearWireLog();
    QvlV2Wert zuTief;
    zuTief.dWert = -1000.0;
    EXPECT_EQ(iQVLV2Kommunikation(1, kQvlV2Adresse, kNr, 0, pnu, gruppe, &zuTief), QVLV2_ERR_WERTEBEREICH);
    EXPECT_TRUE(sim_->received().empty());
}

// A module may acknowledge a write with the value's bytes or with none.
TEST_F(QvlV2Writes, AWriteIsAcknowledgedWithOrWithoutDataBytes) {
    vSetErrorDetailOffOn(0);
    int gruppe = 0;
    const int pnu = iGetParamGruppeMC(&gruppe, 201);
    for (bool bare : {false, true}) {
        SCOPED_TRACE(bare);
        sim_->setV2BareWriteAcks(bare);
        const int wert = bare ? 2 : 3;
        int w = wert;
        EXPECT_EQ(cSendAutoSingleValue(201, 1, &w), 0);
        ASSERT_TRUE(sim_->v2(gruppe, pnu, 1).has_value());
        EXPECT_EQ(sim_->v2(gruppe, pnu, 1)->number, static_cast<std::uint32_t>(wert));
        EXPECT_EQ(cGetKomFlag(), 1);
    }
}

// A command sets long time-outs for itself; whether it succeeds or the module
// refuses it (or the link is silent), the link's command time-outs are in force
// afterwards, so later exchanges never wait seconds.
TEST_F(QvlV2Writes, ACommandPutsItsTimeOutsBackOnEveryWayOut) {
    orva_test::KurzeLeitungsZeiten kurz;  // only that the waits run out matters
    vSetErrorDetailOffOn(0);
    const Fault faelle[] = {{FaultKind::ErrorReply, 0, -1, 0, 2}, {FaultKind::Silence, 0, -1}};
    EXPECT_EQ(cBefehlSenden(kBefehlVerwerfen, 1), 0);
    for (const Fault& f : faelle) {
        qvlSetTimeout(100, 100);
        sim_->clearFaults();
        sim_->injectFault(f);
        EXPECT_EQ(cBefehlSenden(kBefehlVerwerfen, 1), 1);
        int erste = 0, zweite = 0;
        vGetTimeout(erste, zweite);
        EXPECT_EQ(erste, 500);
        EXPECT_EQ(zweite, 500);
    }
}

}  // namespace
