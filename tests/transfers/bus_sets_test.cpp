// The fieldbus parameter sets round-trip through the simulated module, one bus
// index at a time, in both generations; the modes each transfer refuses.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "catalogue/selection.h"
#include "catalogue/tags.h"
#include "catalogue/transfer_groups.h"
#include "comm/bus_parameter_transfers.h"
#include "comm/transfers.h"
#include "common/line_timeouts.h"
#include "transfers/transfer_fixture.h"

namespace {

using orva_sim::Family;

struct Bus {
    const char* name;
    char kennung;     // the bus kind in the configuration string
    char buchstabe;   // the key letter of its parameters
    int selektor;
    unsigned char (*setze)(int);
    signed char (*uebertragen)(int);
    std::vector<int> auslassen;  // values the send derives itself
};

const Bus kBusse[] = {
    {"CANopen", 'C', 'c', 30001, &cSetPdoNr, &cCanBusParameterUebertragen, {}},
    {"Profibus", 'B', 'h', 31001, &cSetTgIndex, &cProfibusParameterUebertragen, {}},
    {"J1939", 'D', 'k', 32001, &cSetJ1939Index, &cJ1939ParameterUebertragen, {32003}},
    {"HART", 'E', 'q', 33001, &cSetHARTIndex, &cHARTParameterUebertragen, {33004, 33007, 33008, 33009}},
};

class BusSets : public xfer_test::Online<testing::TestWithParam<int>> {
protected:
    void verbinde(const Bus& b, int generation) {
        auto p = orva_sim::makeProfile(Family::ZT4, generation, 1);
        p.configuration[21] = b.kennung;
        ASSERT_NO_FATAL_FAILURE(online(p, generation, 2));
        vSetFeldbus(p.configuration.c_str());
        vInitGruppen("1");
    }
    // The bus indices a set moves.
    static std::vector<int> indizes(const Bus& b) {
        switch (b.buchstabe) {
        case 'c': {
            std::vector<int> v;
            for (int i = 1; i < iGetMaxAnzPDO(-1); ++i) v.push_back(i);
            return v;
        }
        case 'q': return {0};
        default: return {0, 1};  // the active channels
        }
    }
    // The integer values of the bus's parameters, per bus index (the value
    // store files them under the index selected).
    using Werte = std::map<std::tuple<int, int>, int>;
    static Werte werte(const Bus& b, bool setzen, int basis) {
        Werte w;
        const std::string karte = vGetOKByte();
        for (int idx : indizes(b)) {
            b.setze(idx);
            for (int p : MasterParamList()) {
                if (p == b.selektor || std::find(b.auslassen.begin(), b.auslassen.end(), p) != b.auslassen.end())
                    continue;
                std::string tags;
                vGetParamVersion(tags, p);
                if (tags.find(b.buchstabe) == std::string::npos || tags.find(karte) == std::string::npos) continue;
                int typ = -1;
                if (!pvGetParamInfo(&typ, p, 0) || iGetParamTypeClass(typ) != 1 || iGetParamArray(p) == 0) continue;
                int gruppe = 0;
                const int pos = iGetParamGruppeMC(&gruppe, p);
                if (pos < 0 || pos >= 255) continue;  // not carried by the group
                if (setzen) cSetParamValue(p, 0, nullptr, basis + idx + p % 7, 0.0);
                int v = 0;
                cGetParamValue(p, 0, nullptr, &v, nullptr);
                w[{p, idx}] = v;
            }
        }
        return w;
    }
};

TEST_P(BusSets, EachBusSetRoundTrips) {
    const int generation = GetParam();
    for (const Bus& b : kBusse) {
        SCOPED_TRACE(std::string(b.name) + " generation " + std::to_string(generation));
        ASSERT_NO_FATAL_FAILURE(verbinde(b, generation));
        // The node address the HART send writes last (second generation: group 102).
        if (generation == 2 && !sim_->v2(102, 0, 0)) sim_->setV2(102, 0, 0, orva_sim::WireValue::u16(3));
        const Werte gesendet = werte(b, true, 1);
        ASSERT_FALSE(gesendet.empty());
        ASSERT_EQ(b.uebertragen(BUS_SET_SENDEN), 0) << [] { std::string t; for (auto& m : vTakeMeldungHistory()) t += m.text + "\n"; return t; }();
        werte(b, true, 100);  // the program forgets them
        ASSERT_EQ(b.uebertragen(BUS_SET_LESEN), 0);
        const Werte gelesen = werte(b, false, 0);
        for (const auto& [k, v] : gesendet)
            EXPECT_EQ(gelesen.at(k), v) << std::get<0>(k) << "/" << std::get<1>(k);
        EXPECT_TRUE(vTakeMeldungHistory().empty());
        EXPECT_EQ(cGetEnableBusParamKom(), 0);
        EXPECT_EQ(b.uebertragen(3), -2);
        qvlClose();
        vSetKomFlag(0);
        EXPECT_EQ(b.uebertragen(BUS_SET_LESEN), -1);
        sim_->stop();
        sim_.reset();
    }
}

// A read of the CANopen set whose module dies within the group of a PDO
// leaves that PDO's values as they were before the read; in the second
// generation, which stores each value as it comes, those the group had
// already brought are put back. The value store keeps them in the slot of the
// PDO selected, one value for every index the read could ask for.
TEST_P(BusSets, AReadThatDiesWithinAPdosGroupLeavesThatPdosValues) {
    const int generation = GetParam();
    const Bus& b = kBusse[0];
    ASSERT_NO_FATAL_FAILURE(verbinde(b, generation));
    werte(b, true, 1);
    ASSERT_EQ(b.uebertragen(BUS_SET_SENDEN), 0);
    const Werte vorher = werte(b, true, 100);  // the module holds others
    const int pdo = indizes(b).front();
    sim_->clearWireLog();
    // Past the selector and into the group: a few values have come.
    {
        orva_test::KurzeLeitungsZeiten kurz;  // only that the waits run out matters
        sim_->injectFault(orva_sim::Fault{orva_sim::FaultKind::DieMidAnswer, generation == 2 ? 4 : 40, 1});
        EXPECT_NE(b.uebertragen(BUS_SET_LESEN), 0);
    }
    EXPECT_EQ(cGetKomFlag(), 0);
    const Werte nachher = werte(b, false, 0);
    int verglichen = 0;
    for (const auto& [k, v] : vorher) {
        if (std::get<1>(k) != pdo) continue;
        ++verglichen;
        EXPECT_EQ(nachher.at(k), v) << std::get<0>(k) << "/" << std::get<1>(k);
    }
    EXPECT_GT(verglichen, 2);
    vTakeMeldungHistory();
}

INSTANTIATE_TEST_SUITE_P(Generations, BusSets, testing::Values(1, 2));

TEST(BusSetKeys, SerialNumberKeys) {
    EXPECT_EQ(sJ1939SerienSchluessel("12345"), "");
    EXPECT_EQ(sJ1939SerienSchluessel("123456"), "123456");
    EXPECT_EQ(sJ1939SerienSchluessel("AB0012345678"), "AB5678");
    EXPECT_EQ(sHARTSerienSchluessel("123456"), "");
    EXPECT_EQ(sHARTSerienSchluessel("AB0012345678"), "AB45678");
}

}  // namespace
