// A second-generation request damaged on its way to the module: a byte with
// one bit changed fails the module's parity check and the telegram is dropped;
// only damage that keeps every byte's parity reaches the check byte. So the
// same bit changed in every byte, which the XOR check byte cannot see, never
// makes the module take a request the program did not send.
#include <gtest/gtest.h>

#include <string>

#include "common/line_timeouts.h"
#include "recovery/recovery_fixture.h"

namespace {

using orva_sim::Family;
using orva_sim::Fault;
using orva_sim::FaultKind;

constexpr int kFreigabe = 401;

class RequestParity : public testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_.starten(orva_sim::makeProfile(Family::RLQ, 2, 1), GetParam()));
        ASSERT_EQ(m_.verbinden(), kKomTestVerbunden);
        ASSERT_EQ(cGetQVLV2Flag(), 1);
    }
    void TearDown() override { m_.ende(); }

    // Writes the enable of the first channel with the fault on the line and
    // checks that a success put the program's value into the module and that
    // nothing else in the module changed.
    signed char schreibenMit(const Fault& fehler, const std::string& was) {
        int alt = -1;
        EXPECT_EQ(cReadAutoSingleValue(kFreigabe, 0, &alt), 0) << was;
        int neu = alt == 1 ? 0 : 1;
        const auto vorher = xfer_test::modulSpeicher(*m_.sim);
        m_.sim->injectFault(fehler);
        const signed char r = cSendAutoSingleValue(kFreigabe, 0, &neu);
        m_.sim->clearFaults();
        if (cGetKomFlag() != 1) {
            EXPECT_EQ(m_.verbinden(), kKomTestVerbunden) << was;
        }
        int gelesen = -1;
        EXPECT_EQ(cReadAutoSingleValue(kFreigabe, 0, &gelesen), 0) << was;
        if (r == 0) {
            EXPECT_EQ(gelesen, neu) << "success reported, the module holds another value: " << was;
        } else {
            EXPECT_EQ(gelesen, alt) << was;
        }
        // The enable itself aside, the module holds what it held.
        auto nachher = xfer_test::modulSpeicher(*m_.sim);
        for (auto it = nachher.begin(); it != nachher.end();) {
            const auto v = vorher.find(it->first);
            if (v != vorher.end() && v->second == it->second) it = nachher.erase(it);
            else ++it;
        }
        EXPECT_LE(nachher.size(), 1u) << "the damaged request changed another value: " << was;
        return r;
    }

    recovery_test::GefundenesModul m_;
    // A dropped request is only waited out.
    orva_test::KurzeLeitungsZeiten kurz_;
};

TEST_P(RequestParity, TheSameBitChangedInEveryByteFromAnyPositionOnIsNeverTakenForARequest) {
    for (int ab = 0; ab < 12; ++ab)
        schreibenMit(Fault{FaultKind::DamageRequest, ab, -1, 0, 0, -1, 0x10}, "every byte from " + std::to_string(ab));
}

TEST_P(RequestParity, ADamagedByteIsRefusedByParityOrCaughtByTheCheckByte) {
    // One bit: refused for its parity, the telegram is dropped at once and
    // its repetition lands. Two bits keep the parity: the check byte catches
    // the damage (a damaged length may also swallow the repetition: then the
    // write fails, but never passes for done).
    for (int an = 1; an < 10; ++an) {
        const std::string was = " changed in byte " + std::to_string(an);
        EXPECT_EQ(schreibenMit(Fault{FaultKind::DamageRequest, an, 1, 0, 0, -1, 0x10}, "one bit" + was), 0) << was;
        schreibenMit(Fault{FaultKind::DamageRequest, an, 1, 0, 0, -1, 0x11}, "two bits" + was);
    }
}

INSTANTIATE_TEST_SUITE_P(Interfaces, RequestParity, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& i) { return i.param ? "USB" : "RS232"; });

}  // namespace
