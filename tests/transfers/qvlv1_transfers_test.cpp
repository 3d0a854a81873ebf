// First-generation transfers against the simulated module: the bytes of single
// values and commands, the round trip of the parameter groups and a link that
// dies while the set is read.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "comm/qvlv1_link.h"
#include "comm/status_words.h"
#include "catalogue/factors.h"
#include "comm/transfers.h"
#include "transfers/transfer_fixture.h"
#include "common/line_timeouts.h"

namespace {

using orva_sim::Family;
using orva_sim::Fault;
using orva_sim::FaultKind;
using orva_sim::SimModule;
using xfer_test::Bytes;

// Every first-generation value the catalogue places, as the module holds it.
std::map<std::tuple<int, int, int>, std::string> v1Speicher(const SimModule& sim) {
    std::map<std::tuple<int, int, int>, std::string> m;
    for (int p : MasterParamList()) {
        int g = 0;
        const int nr = iGetParamGruppeMC(&g, p);
        if (nr < 0) continue;
        for (int inst = 0; inst < 8; ++inst)
            for (int e = 0; e < 8; ++e)
                if (auto v = sim.v1(g, nr + e, inst)) m[{g, nr + e, inst}] = *v;
    }
    return m;
}

// The places where two first-generation stores differ, readable.
std::vector<std::string> v1Unterschiede(const std::map<std::tuple<int, int, int>, std::string>& a,
                                        const std::map<std::tuple<int, int, int>, std::string>& b) {
    std::vector<std::string> d;
    for (const auto& [k, v] : a) {
        auto it = b.find(k);
        if (it == b.end() || it->second != v)
            d.push_back(std::to_string(std::get<0>(k)) + "/" + std::to_string(std::get<1>(k)) + "/" +
                        std::to_string(std::get<2>(k)) + ": '" + v + "' -> " +
                        (it == b.end() ? std::string("missing") : "'" + it->second + "'"));
    }
    if (a.size() != b.size()) d.push_back("sizes " + std::to_string(a.size()) + " / " + std::to_string(b.size()));
    return d;
}

class TransfersV1 : public xfer_test::Online<> {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(online(orva_sim::makeProfile(Family::RLQ, 1, 1), 1, 2));
    }
};

TEST_F(TransfersV1, SingleIntegerGoesOutAsItsWriteSequence) {
    int gruppe = 0;
    const int nr = iGetParamGruppeMC(&gruppe, 201);
    ASSERT_GE(nr, 32);
    int wert = 3;
    ASSERT_EQ(cSendAutoSingleValue(201, 0, &wert), 0);
    const Bytes erwartet{static_cast<std::uint8_t>(gruppe), 0xF1, static_cast<std::uint8_t>(nr), 0xF1, '3', 0, 0xF2};
    EXPECT_EQ(sim_->received(), erwartet);
    // Read back into the storage.
    cSetParamValue(201, 0, nullptr, 0, 0.0);
    ASSERT_EQ(cReadAutoSingleValue(201, 0, nullptr), 0);
    EXPECT_EQ(iGetIntParamValue(201, 0, 0), 3);
}

TEST_F(TransfersV1, DoubleIsSentAsItsRoundedMultipleOfTheFactor) {
    int param = 0;
    double faktor = 0.0;
    for (int p : MasterParamList()) {
        int typ = -1;
        double f = 0.0, lo = 0.0, hi = 0.0;
        int g = 0;
        if (!pvGetParamInfo(&typ, p, 0) || (typ != 3 && typ != 12) || cGetParamFaktor(&f, p) != 1) continue;
        if (f <= 0.0 || f >= 1.0 || iGetParamGruppeMC(&g, p) < 32) continue;
        cGetParamMinVal(&lo, p, 0);
        cGetParamMaxVal(&hi, p, 0);
        if (lo <= 0.0 && hi >= 124 * f) {
            param = p;
            faktor = f;
            break;
        }
    }
    ASSERT_NE(param, 0);
    int gruppe = 0;
    const int nr = iGetParamGruppeMC(&gruppe, param);
    cSetParamValue(param, 0, nullptr, 0, 123.4 * faktor);
    ASSERT_EQ(cSendAutoSingleValue(param, 0, nullptr), 0);
    double d = 0.0;
    cGetParamValue(param, 0, nullptr, nullptr, &d);
    EXPECT_NEAR(d, 123 * faktor, faktor * 1e-6);
    const Bytes erwartet{static_cast<std::uint8_t>(gruppe), 0xF1, static_cast<std::uint8_t>(nr), 0xF1, '1', '2', '3',
                         0, 0xF2};
    EXPECT_EQ(sim_->received(), erwartet);
}

TEST_F(TransfersV1, SingleValuesWithAStoredFormTravelInTheModulesForm) {
    // A recorded signal is held as its row of the signal table and travels as
    // its code; the internal signals travel as one text of eight digits.
    int row = 0;
    while (row < 243 && iTransformAufzTyp(row, 1) == row) ++row;
    ASSERT_LT(row, 243);
    const int code = iTransformAufzTyp(row, 1);
    int gruppe = 0;
    const int nr = iGetParamGruppeMC(&gruppe, 200103);
    ASSERT_GE(nr, 32);
    cSetParamValue(200103, 0, nullptr, row, 0.0);
    ASSERT_EQ(cSendAutoSingleValue(200103, 0, nullptr), 0);
    Bytes erwartet{static_cast<std::uint8_t>(gruppe), 0xF1, static_cast<std::uint8_t>(nr), 0xF1};
    for (char c : std::to_string(code)) erwartet.push_back(static_cast<std::uint8_t>(c));
    erwartet.push_back(0);
    erwartet.push_back(0xF2);
    EXPECT_EQ(sim_->received(), erwartet);
    EXPECT_EQ(iGetIntParamValue(200103, 0, 0), row);  // the stored row stays
    cSetParamValue(200103, 0, nullptr, 0, 0.0);
    ASSERT_EQ(cReadAutoSingleValue(200103, 0, nullptr), 0);
    EXPECT_EQ(iGetIntParamValue(200103, 0, 0), row);
    int gelesen = -1;
    ASSERT_EQ(cReadAutoSingleValue(200103, 0, &gelesen), 0);
    EXPECT_EQ(gelesen, row);

    const int nrIntern = iGetParamGruppeMC(&gruppe, 10110);
    ASSERT_GE(nrIntern, 32);
    sim_->setV1(gruppe, nrIntern, 0, "01100001");
    ASSERT_EQ(cReadAutoSingleValue(10110, 0, nullptr), 0);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(iGetIntParamValue(10110 + i, 0, 0), i == 1 || i == 2 || i == 7 ? 1 : 0) << i;
    // And out again as the eight signals, one character each.
    cSetParamValue(10113, 0, nullptr, 1, 0.0);
    sim_->setV1(gruppe, nrIntern, 0, "");
    ASSERT_EQ(cSendAutoSingleValue(10110, 0, nullptr), 0);
    EXPECT_EQ(sim_->v1(gruppe, nrIntern, 0).value_or("<none>"), "01110001");
}

TEST_F(TransfersV1, DirectCurrentGoesToItsOwnValueNumberWithoutTouchingTheStorage) {
    using Schreiber = void (*)(int, int);
    for (auto [schreibe, param] : {std::pair<Schreiber, int>{vWriteDirectCurrent, 20003},
                                   std::pair<Schreiber, int>{vWriteDirectCurrent, 20016}}) {
        SCOPED_TRACE(param);
        int gruppe = 0;
        const int nr = iGetParamGruppeMC(&gruppe, param);
        ASSERT_GE(nr, 32);
        cSetParamValue(param, 0, nullptr, 7, 0.0);
        sim_->clearWireLog();
        schreibe(param, 1500);
        const Bytes erwartet{static_cast<std::uint8_t>(gruppe), 0xF1, static_cast<std::uint8_t>(nr), 0xF1, '1', '5', '0',
                             '0', 0, 0xF2};
        EXPECT_EQ(sim_->received(), erwartet);
        EXPECT_EQ(iGetIntParamValue(param, 0, 0), 7);
    }
}

TEST_F(TransfersV1, SingleReadWithTheErrorHandlingOffFailsQuietly) {
    orva_test::KurzeLeitungsZeiten kurz;  // only that the waits run out matters
    sim_->injectFault(Fault{FaultKind::Silence, 0, -1});
    vSetFehlerHandling(0);
    int wert = -5;
    EXPECT_EQ(cReadAutoSingleValue(201, 0, &wert), 1);
    vSetFehlerHandling(1);
    EXPECT_EQ(wert, -5);
    EXPECT_TRUE(vTakeMeldungHistory().empty());
    EXPECT_EQ(cGetKomFlag(), 1);
    EXPECT_FALSE(sim_->received().empty());
}

TEST_F(TransfersV1, ScalingFactorsAreReadChannelByChannelAndTheChannelSelectedAgain) {
    int gruppe = 0;
    const int nr101 = iGetParamGruppeMC(&gruppe, 101);
    ASSERT_GE(nr101, 32);
    const Bytes ende{static_cast<std::uint8_t>(gruppe), 0xF1, static_cast<std::uint8_t>(nr101), 0xF1, '1', 0, 0xF2};
    cSetKanalNr(1);
    ASSERT_EQ(cReadVariableFaktor(0, -1), 0);
    EXPECT_EQ(iGetKanalNr(), 1);
    const Bytes r = sim_->received();
    // Both channels were selected on the module in turn, and the remembered one last.
    for (char k : {'0', '1'}) {
        const Bytes wahl{static_cast<std::uint8_t>(gruppe), 0xF1, static_cast<std::uint8_t>(nr101), 0xF1,
                         static_cast<std::uint8_t>(k), 0, 0xF2};
        EXPECT_NE(std::search(r.begin(), r.end(), wahl.begin(), wahl.end()), r.end()) << k;
    }
    ASSERT_GE(r.size(), ende.size());
    EXPECT_EQ(Bytes(r.end() - static_cast<std::ptrdiff_t>(ende.size()), r.end()), ende);
    // No active channel: nothing to read is no success.
    vSetAnzAktKanaele(0);
    sim_->clearWireLog();
    EXPECT_EQ(cReadVariableFaktor(0, -1), 1);
    EXPECT_TRUE(sim_->received().empty());
}

TEST_F(TransfersV1, ScalingFactorTakesTheModulesNumberInItsOwnUnit) {
    // The module answers for the channel selected on it; each channel gets its own.
    int gruppe = 0;
    const int nr = iGetParamGruppePC(&gruppe, 11528);
    ASSERT_GE(nr, 32);
    const struct {
        const char* text;
        double wert;
    } faelle[] = {{"0.000015259022", 0.000015259022}, {"0.25", 0.25}, {"3", 3.0}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        sim_->setV1(gruppe, nr, 0, f.text);
        for (int k = 0; k < 2; ++k) cSetParamValue(11528, k, nullptr, 0, -1.0);
        ASSERT_EQ(cReadVariableFaktor(0, -1), 0);
        for (int k = 0; k < 2; ++k) {
            cSetKanalNr(k);
            double eigen = 1.0;
            ASSERT_EQ(cGetParamFaktor(&eigen, 11528), 1);
            double d = 0.0;
            cGetParamValue(11528, k, nullptr, nullptr, &d);
            EXPECT_NEAR(d, f.wert * eigen, 1e-12) << "channel " << k;
        }
        cSetKanalNr(0);
    }
}

TEST_F(TransfersV1, CommandsAreSingleEchoedBytes) {
    for (int befehl : {164, 165, 166, 169, 171}) {
        SCOPED_TRACE(befehl);
        sim_->clearWireLog();
        ASSERT_EQ(cBefehlSenden(befehl, 1), 0);
        EXPECT_EQ(sim_->received(), Bytes{static_cast<std::uint8_t>(befehl)});
        EXPECT_EQ(sim_->commandsDone().back(), befehl);
    }
    // A command the module does not take leaves the set unidentified.
    for (int p : {10541, 10561, 10562, 10563}) cSetParamValue(p, 0, "known", 0, 0.0);
    sim_->injectFault(Fault{FaultKind::WrongCheck, 0, -1});  // every echo comes back wrong
    EXPECT_EQ(cBefehlSenden(165, 1), 1);
    for (int p : {10541, 10561, 10562, 10563}) {
        std::string t;
        cGetParamValue(p, 0, &t, nullptr, nullptr);
        EXPECT_EQ(t, "") << p;
    }
    sim_->clearFaults();
    // Off-line nothing is sent.
    vSetKomFlag(0);
    sim_->clearWireLog();
    EXPECT_EQ(cBefehlSenden(164, 1), -1);
    EXPECT_TRUE(sim_->received().empty());
}

TEST_F(TransfersV1, GroupsReadThenSentLeaveTheModuleUnchanged) {
    ASSERT_EQ(cWerteSenden(192, -1, 0, MasterParamTypes(), MasterParamList()), 0);
    const auto vorher = v1Speicher(*sim_);
    ASSERT_GT(vorher.size(), 30u);
    for (int p : MasterParamList()) {
        int typ = -1;
        if (pvGetParamInfo(&typ, p, 0) && iGetParamTypeClass(typ) == 1 && p > 103) cSetParamValue(p, 0, nullptr, 77, 0.0);
    }
    ASSERT_EQ(cWerteLesen(208, -1, 0, MasterParamTypes(), MasterParamList()), 0);
    sim_->clearWireLog();
    ASSERT_EQ(cWerteSenden(192, -1, 0, MasterParamTypes(), MasterParamList()), 0);
    EXPECT_GT(sim_->received().size(), 100u);
    EXPECT_EQ(v1Speicher(*sim_), vorher);
}

TEST_F(TransfersV1, TheModulesOwnSetReadAndSentBackStaysUnchanged) {
    const auto vorher = v1Speicher(*sim_);
    ASSERT_GT(vorher.size(), 30u);
    ASSERT_EQ(cWerteLesen(208, -1, 0, MasterParamTypes(), MasterParamList()), 0);
    sim_->clearWireLog();
    ASSERT_EQ(cWerteSenden(192, -1, 0, MasterParamTypes(), MasterParamList()), 0);
    EXPECT_GT(sim_->received().size(), 100u);
    EXPECT_THAT(v1Unterschiede(vorher, v1Speicher(*sim_)), testing::IsEmpty());
}

TEST_F(TransfersV1, ALinkThatDiesMidReadLeavesTheSetAndGoesOffLine) {
    orva_test::KurzeLeitungsZeiten kurz;  // only that the waits run out matters
    const auto vorher = xfer_test::programmSpeicher();
    sim_->injectFault(Fault{FaultKind::DieMidAnswer, 40, 1});
    EXPECT_EQ(cWerteLesen(208, -1, 0, MasterParamTypes(), MasterParamList()), 1);
    EXPECT_EQ(cGetKomFlag(), 0);
    EXPECT_EQ(xfer_test::programmSpeicher(), vorher);
    // The error routine found no module and said so.
    const auto boxen = vTakeMeldungHistory();
    ASSERT_FALSE(boxen.empty());
    EXPECT_EQ(boxen.back().kind, 5);
    EXPECT_THAT(boxen.back().text, testing::StartsWith("Mit der angeschlossenen Steuerkarte kann nicht kommuniziert werden!"));
}

// A reading of one group after the other remembers each group's values as it
// comes to them: when a later group fails, the groups read before it are put
// back too, and so are the values the failed group had already stored.
TEST_F(TransfersV1, AReadingWhoseLaterGroupDiesPutsBackItsEarlierGroups) {
    orva_test::KurzeLeitungsZeiten kurz;  // only that the waits run out matters
    // The module's numbers of the first two groups differ from the program's.
    for (int p : MasterParamList()) {
        int gruppe = 0, g = 0;
        if (iGetParamGruppePC(&gruppe, p) < 0 || (gruppe != 208 && gruppe != 209)) continue;
        const int nr = iGetParamGruppeMC(&g, p);
        const auto v = sim_->v1(g, nr, 0);
        if (nr >= 0 && v && !v->empty() && std::isdigit(static_cast<unsigned char>(v->front())))
            sim_->setV1(g, nr, 0, std::to_string(std::atoll(v->c_str()) + 1));
    }
    const auto vorher = xfer_test::programmSpeicher();
    {
        WerteLesung lesung;
        ASSERT_EQ(cWerteLesen(208, 1, 0, MasterParamTypes(), MasterParamList()), 0);
        ASSERT_EQ(cWerteLesen(209, 1, 0, MasterParamTypes(), MasterParamList()), 0);
        ASSERT_NE(xfer_test::programmSpeicher(), vorher) << "the module's values equal the program's";
        sim_->injectFault(Fault{FaultKind::DieMidAnswer, 30, 1});
        EXPECT_EQ(cWerteLesen(212, 1, 0, MasterParamTypes(), MasterParamList()), 1);
    }
    EXPECT_EQ(cGetKomFlag(), 0);
    EXPECT_EQ(xfer_test::programmSpeicher(), vorher);
    vTakeMeldungHistory();
}

// Values the catalogue's read map does not place (the live correction values
// of the AC controller, items 41 to 48 of read command 203) are stored by
// their value numbers: those named, at the index asked for; the rest of the
// answer and a name outside the values read are passed over. A link that
// dies stores nothing and leaves the program off-line.
TEST_F(TransfersV1, NumberedValuesAreStoredAsTheParametersNamedForThem) {
    for (int k = 0; k < 8; ++k) sim_->setV1(203, 41 + k, 0, std::to_string(10 + k));
    const V1WertZiel ziele[] = {{41, 101910}, {48, 101917}, {49, 101911}};
    auto geaendert = [](const std::vector<std::string>& a, const std::vector<std::string>& b) {
        std::vector<std::string> d;
        for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
            if (a[i] != b[i]) d.push_back(b[i].substr(0, b[i].find('=')));
        return d;
    };
    const auto vorher = xfer_test::programmSpeicher();
    ASSERT_EQ(cV1GruppenWerteLesen(203, 8, 41, 1, ziele), 0);
    EXPECT_THAT(geaendert(vorher, xfer_test::programmSpeicher()), testing::ElementsAre("101910/1", "101917/1"));
    EXPECT_EQ(iGetIntParamValue(101917, 1, 0), 17);

    orva_test::KurzeLeitungsZeiten kurz;  // only that the waits run out matters
    for (int k = 0; k < 8; ++k) sim_->setV1(203, 41 + k, 0, std::to_string(20 + k));
    const auto davor = xfer_test::programmSpeicher();
    sim_->injectFault(Fault{FaultKind::DieMidAnswer, 10, 1});
    EXPECT_EQ(cV1GruppenWerteLesen(203, 8, 41, 1, ziele), 1);
    EXPECT_EQ(cGetKomFlag(), 0);
    EXPECT_EQ(xfer_test::programmSpeicher(), davor);
    EXPECT_EQ(cV1GruppenWerteLesen(203, 8, 41, 1, ziele), -1) << "off-line nothing is read";
    vTakeMeldungHistory();
}

TEST_F(TransfersV1, StatusBytesOfEachChannel) {
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        sim_->setStatusByte(32 + 2 * k, static_cast<std::uint8_t>(0x10 + k));
        sim_->setStatusByte(33 + 2 * k, 0x81);
        std::array<std::uint8_t, 2> puffer{};
        ASSERT_EQ(iStatusHandling(1, kV1Status, 2, puffer, 32 + 2 * k, k, 0), 0);
        EXPECT_EQ(puffer[0], 0x10 + k);
        EXPECT_EQ(puffer[1], 0x81);
    }
}

TEST(DiagnosisV1, CodesUpToTheEndMarkWithinTheListAndTheArray) {
    struct Fall {
        std::vector<std::uint8_t> modul;  // pending codes (the module ends with 251)
        std::size_t platz;
        std::vector<int> erwartet;  // elements 1 on
    };
    const std::vector<std::uint8_t> zwoelf{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    const Fall faelle[] = {
        {{17, 33}, 10, {17, 33, kDiagEnde}},
        {{}, 10, {kDiagEnde}},
        {zwoelf, 20, {1, 2, 3, 4, 5, 6, 7, 8, 9, kDiagEnde}},  // nine codes at most
        {zwoelf, 4, {1, 2, kDiagEnde}},                        // the array is full
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.platz);
        auto profil = orva_sim::makeProfile(Family::RLQ, 1, 1);
        profil.diagnosis = f.modul;
        SimModule sim(profil);
        ASSERT_TRUE(sim.start());
        xfer_test::verbinde(sim, 1, 2);
        std::vector<int> codes(f.platz, -1);
        EXPECT_EQ(iDiagHandling(codes), 0);
        std::vector<int> erwartet(f.platz, -1);
        std::copy(f.erwartet.begin(), f.erwartet.end(), erwartet.begin() + 1);
        EXPECT_EQ(codes, erwartet);
        qvlClose();
        vSetKomFlag(0);
        sim.stop();
    }
}

}  // namespace
