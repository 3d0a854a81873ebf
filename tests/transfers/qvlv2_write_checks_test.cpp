// Second-generation writes against the simulated module: a value that does
// not fit its telegram field stays off the line, an acknowledgement with or
// without data bytes completes the write, and a command puts its long
// time-outs back on every way out.
#include <gtest/gtest.h>

#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/transfer_lists.h"
#include "comm/connection.h"
#include "comm/error_routine.h"
#include "comm/qvlv2_link.h"
#include "comm/qvlv2_telegram.h"
#include "comm/transfers.h"
#include "transfers/transfer_fixture.h"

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
