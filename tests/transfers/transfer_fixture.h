#pragma once
// A simulated module on a pseudo-terminal with the program on-line to it.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/limits.h"
#include "catalogue/scaling.h"
#include "catalogue/selection.h"
#include "catalogue/tags.h"
#include "catalogue/value_store.h"
#include "comm/error_routine.h"
#include "comm/connection.h"
#include "comm/qvlv1_link.h"
#include "comm/qvlv2_link.h"
#include "comm/transfers.h"
#include "core/device_state.h"
#include "ui/message_box.h"
#include "sim/sim_module.h"

namespace xfer_test {

using Bytes = std::vector<std::uint8_t>;

// The factor parameters of the connected device at their catalogue defaults,
// element by element (the scaling factors of a channel are computed from the
// values of that channel).
inline void setzeStandardFaktoren() {
    const int kanal = iGetKanalNr();
    for (int nr : MasterParamList()) {
        std::string tags;
        vGetParamVersion(tags, nr);
        int typ = -1;
        if (tags.find('f') == std::string::npos || !pvGetParamInfo(&typ, nr, 0) || iGetParamTypeClass(typ) != 2)
            continue;
        for (int idx = 0; idx < 8 && pvGetParamInfo(&typ, nr, idx); ++idx) {
            cSetKanalNr(idx);
            double d = 0.0;
            cGetParamDefVal(&d, nr, idx);
            cSetParamValue(nr, idx, nullptr, 0, d);
        }
    }
    cSetKanalNr(kanal);
}

inline void verbinde(orva_sim::SimModule& sim, int generation, int kanaele) {
    vResetOrvadefState();
    const auto p = sim.profile();
    vSetDevice(static_cast<int>(p.family));
    vSetInterface(0);
    vSetQVLV2Flag(generation == 2 ? 1 : 0);
    vSetDemoFlag(0);
    vSetKonfigByte(p.configuration);
    vSetKartentyp(p.configuration.c_str());
    vSetAnzahlMagnete(p.configuration.c_str());
    vSetAnzAktKanaele(kanaele);
    vSetTransmitStatusPause(0);
    vWerteKommVerbinden();
    cSetParamValue(100105, 0, nullptr, 1, 0.0);  // information boxes and
    cSetParamValue(100106, 0, nullptr, 1, 0.0);  // warnings are shown
    vFillMasterParamTypes();
    vInitGruppen(std::to_string(p.cardType));
    // As after the program's identification: the factor parameters hold the
    // catalogue's defaults for this device, and in the second generation none
    // of the module's factors is known yet (each is read when first needed).
    setzeStandardFaktoren();
    if (generation == 2) vInitFaktStruct(std::to_string(p.cardType).c_str());
    // The device name as the connection test sets it (going off-line sets it again).
    std::vector<char> name(static_cast<std::size_t>(std::max(1, iGetCharTypeLen(10087))) + 1, '\0');
    cGetParamDefVal(name.data(), 10087, 0);
    name.back() = '\0';
    cSetParamValue(10087, 0, name.data(), 0, 0.0);
    ASSERT_EQ(qvlOpen(0, sim.portPath(), 0), 0);
    // The time-outs the connection test leaves on a serial port. The simulated
    // module answers from a thread of this process, so on a busy machine its
    // answer may be late by a good part of a shorter time-out.
    qvlSetTimeout(500, 500);
    // A new pseudo-terminal may get the number of one an earlier test's module
    // had: the first-generation link would take the new module for that one
    // and first close what it left open.
    if (generation == 1) iV1Schliessen();
    vSetKomFlag(1);
    vSetErrorDetailOffOn(1);
    vSetFehlerHandling(1);
    vTakeMeldungHistory();
    sim.clearWireLog();
}

// Every value of the program's group tables as the module holds it.
using Speicher = std::map<std::tuple<int, int, int>, orva_sim::WireValue>;
inline Speicher modulSpeicher(const orva_sim::SimModule& sim) {
    Speicher m;
    for (int slot = 0; slot < kQvlV2GruppenSlots; ++slot) {
        const QvlV2Gruppe* g = psGetGruppe(slot);
        if (!g || g->iGruppe < 0) continue;
        for (int i = 0; i < g->ucAnzahl; ++i)
            for (int inst = 0; inst < 8; ++inst)
                if (auto v = sim.v2(g->iGruppe, g->eintrag[static_cast<std::size_t>(i)].iPnu, inst))
                    m[{g->iGruppe, g->eintrag[static_cast<std::size_t>(i)].iPnu, inst}] = *v;
    }
    return m;
}

inline std::string pname(int g, int pnu) {
    for (int slot = 0; slot < kQvlV2GruppenSlots; ++slot) {
        const QvlV2Gruppe* gr = psGetGruppe(slot);
        if (!gr || gr->iGruppe != g) continue;
        for (int i = 0; i < gr->ucAnzahl; ++i)
            if (gr->eintrag[static_cast<std::size_t>(i)].iPnu == pnu)
                return std::to_string(gr->eintrag[static_cast<std::size_t>(i)].iParamNr) + gr->eintrag[static_cast<std::size_t>(i)].acZugriff;
    }
    return "?";
}

// The places where two module stores differ, readable.
inline std::vector<std::string> unterschiede(const Speicher& a, const Speicher& b) {
    std::vector<std::string> d;
    auto zeige = [](const orva_sim::WireValue& v) {
        return v.kind == orva_sim::WireValue::Kind::Text ? "'" + v.text + "'"
                                                          : std::to_string(v.number) + "/" +
                                                                std::to_string(static_cast<int>(v.kind));
    };
    for (const auto& [k, v] : a) {
        auto it = b.find(k);
        if (it == b.end() || !(it->second == v))
            d.push_back(std::string(pname(std::get<0>(k), std::get<1>(k))) + " g" + std::to_string(std::get<0>(k)) + " p" + std::to_string(std::get<1>(k)) + " i" +
                        std::to_string(std::get<2>(k)) + ": " + zeige(v) + " -> " +
                        (it == b.end() ? std::string("missing") : zeige(it->second)));
    }
    if (a.size() != b.size()) d.push_back("sizes " + std::to_string(a.size()) + " / " + std::to_string(b.size()));
    return d;
}

// The values of the master list in the program's storage, as text.
inline std::vector<std::string> programmSpeicher() {
    std::vector<std::string> v;
    for (int p : MasterParamList()) {
        int typ = -1;
        for (int idx = 0; idx < 64 && pvGetParamInfo(&typ, p, idx); ++idx) {
            std::string t;
            int i = 0;
            double d = 0.0;
            cGetParamValue(p, idx, &t, &i, &d);
            v.push_back(std::to_string(p) + "/" + std::to_string(idx) + "=" + t + "|" + std::to_string(i) + "|" +
                        std::to_string(d));
        }
    }
    return v;
}

// A test with one simulated module and the program on-line to it. At the end
// the program is off-line again, scripted answers are dropped and the module
// is stopped.
template <class Basis = testing::Test>
class Online : public Basis {
protected:
    void online(orva_sim::Profile p, int generation, int kanaele) {
        sim_ = std::make_unique<orva_sim::SimModule>(std::move(p));
        ASSERT_TRUE(sim_->start());
        verbinde(*sim_, generation, kanaele);
    }
    void TearDown() override {
        qvlClose();
        vSetKomFlag(0);
        vMeldungScript({});
        if (sim_) sim_->stop();
    }
    std::unique_ptr<orva_sim::SimModule> sim_;
};

}  // namespace xfer_test
