// The simulated module must hold every second-generation value in the width a
// module of its family answers with, which is the width the program writes it
// in: a value read from the module and sent back unchanged then leaves the
// module's store as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/transfer_group_tables.h"
#include "catalogue/transfer_groups.h"
#include "catalogue/transfer_lists.h"
#include "catalogue/catalogue.h"
#include "catalogue/value_store.h"
#include "catalogue/tags.h"
#include "comm/qvlv2_link.h"
#include "core/device_state.h"
#include "sim/sim_module.h"

namespace {

using orva_sim::Family;
using orva_sim::SimModule;
using orva_sim::WireValue;

// The width the program writes the parameter in, as the module keeps it.
WireValue::Kind programmBreite(int nr) {
    unsigned char pke = 0;
    int idx = 0, typ = 0, len = 0;
    if (!ucGetPKEWert(nr, 1, &idx, &pke, &typ, &len)) return WireValue::Kind::U16;
    switch (pke >> 4) {
        case 0x3: return WireValue::Kind::U32;
        case 0x5: return WireValue::Kind::Text;
        case 0xA: return WireValue::Kind::U8;
        default: return WireValue::Kind::U16;
    }
}

void zustandWieModul(const orva_sim::Profile& p) {
    vResetOrvadefState();
    vSetDevice(static_cast<int>(p.family));
    vSetQVLV2Flag(1);
    vSetKonfigByte(p.configuration);
    vSetKartentyp(p.configuration.c_str());
    vSetAnzahlMagnete(p.configuration.c_str());
    vInitGruppen(std::to_string(p.cardType));
}

std::string kindName(WireValue::Kind k) {
    switch (k) {
        case WireValue::Kind::U8: return "u8";
        case WireValue::Kind::U16: return "u16";
        case WireValue::Kind::U32: return "u32";
        default: return "text";
    }
}

TEST(SimValueWidths, EveryGroupValueHasTheWidthTheProgramWrites) {
    // Build each module after another module's state was left behind, so a
    // width taken from the program's current state would show.
    const Family familien[] = {Family::ZT4, Family::RLQ, Family::HX5, Family::GN6, Family::BZF, Family::QRN};
    for (Family vorher : familien) {
        for (Family f : familien) {
            for (int karte = 0; karte <= 3; ++karte) {
                const auto profil = orva_sim::makeProfile(f, 2, karte);
                zustandWieModul(orva_sim::makeProfile(vorher, 2, 3 - karte));
                SimModule sim(profil);
                zustandWieModul(profil);
                const std::string ok = vGetOKByte();
                std::vector<std::string> falsch;
                for (int slot = 0; slot < kQvlV2GruppenSlots; ++slot) {
                    const QvlV2Gruppe* g = psGetGruppe(slot);
                    if (!g || g->iGruppe < 0) continue;
                    for (int i = 0; i < g->ucAnzahl; ++i) {
                        const auto& e = g->eintrag[static_cast<std::size_t>(i)];
                        std::string tags;
                        vGetParamVersion(tags, e.iParamNr);
                        if (tags.find(ok) == std::string::npos) continue;  // not on this card type
                        const auto v = sim.v2(g->iGruppe, e.iPnu, 0);
                        if (!v) {
                            falsch.push_back(std::to_string(e.iParamNr) + ": missing");
                            continue;
                        }
                        const auto soll = programmBreite(e.iParamNr);
                        if (v->kind != soll)
                            falsch.push_back(std::to_string(e.iParamNr) + " g" + std::to_string(g->iGruppe) + " p" +
                                             std::to_string(e.iPnu) + ": " + kindName(v->kind) + " instead of " +
                                             kindName(soll));
                    }
                }
                SCOPED_TRACE("family " + std::to_string(static_cast<int>(f)) + " card " + std::to_string(karte) +
                             " after family " + std::to_string(static_cast<int>(vorher)));
                EXPECT_TRUE(falsch.empty()) << testing::PrintToString(falsch);
            }
        }
    }
}

}  // namespace

namespace {

// The values a module once answered in another width than the program
// writes them (the controller's scaling and ramp values): each family and
// card type that has them holds them in the program's width.
TEST(SimValueWidths, ScalingAndRampValuesHaveTheProgramsWidth) {
    int geprueft = 0;
    for (Family f : {Family::ZT4, Family::RLQ, Family::HX5, Family::GN6, Family::BZF, Family::QRN}) {
        for (int karte = 0; karte <= 3; ++karte) {
            const auto profil = orva_sim::makeProfile(f, 2, karte);
            SimModule sim(profil);
            zustandWieModul(profil);
            for (int nr : {506, 507, 508, 509, 510, 511, 906, 907, 908, 909, 910, 911, 912, 913, 914}) {
                int gruppe = 0;
                const int pnu = iGetParamGruppeMC(&gruppe, nr);
                if (pnu < 0) continue;
                const auto v = sim.v2(gruppe, pnu, 0);
                if (!v) continue;
                ++geprueft;
                EXPECT_EQ(v->kind, programmBreite(nr)) << nr << " family " << static_cast<int>(f) << " card " << karte;
            }
        }
    }
    EXPECT_GT(geprueft, 0);
}

// A live value the program reads one by one (the individual values read
// singly where a group read would cost more) is answered at the place the
// program asks for it, whichever of its places the module's configuration
// gives it: with or without a second manipulated variable, controller
// functions or the newer controller layout.
TEST(SimValueWidths, EveryLiveValueIsWhereTheProgramReadsIt) {
    const struct {
        int stellgroesse2, reglerfunkt, dataRegNeu;
    } lagen[] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 0, 1}, {1, 0, 1}};
    for (Family f : {Family::ZT4, Family::RLQ, Family::HX5, Family::GN6, Family::BZF}) {
        for (int karte = 0; karte <= 3; ++karte) {
            const auto profil = orva_sim::makeProfile(f, 2, karte);
            SimModule sim(profil);
            for (const auto& l : lagen) {
                zustandWieModul(profil);
                vSetStellgroesse2Flag(l.stellgroesse2);
                vSetReglerfunktFlag(l.reglerfunkt);
                vSetDataRegNeuFlag(l.dataRegNeu);
                std::vector<int> fehlt;
                for (const auto& e : orva::pargruppen::mcTabelleGen2()) {
                    int gruppe = 0;
                    const int pnu = iGetParamGruppeMC(&gruppe, e.nr);
                    if (pnu < 200 || pnu == 255 || gruppe < 0) continue;
                    // Only values the table places there on some module: the
                    // recorder's and the profiles' data are no live values.
                    if (e.pos < 200 || gruppe == 100 || gruppe == 15) continue;
                    if (!sim.v2(gruppe, pnu, 0)) fehlt.push_back(e.nr);
                }
                SCOPED_TRACE("family " + std::to_string(static_cast<int>(f)) + " card " + std::to_string(karte) +
                             " second variable " + std::to_string(l.stellgroesse2) + " controller " +
                             std::to_string(l.reglerfunkt) + " newer layout " + std::to_string(l.dataRegNeu));
                EXPECT_TRUE(fehlt.empty()) << testing::PrintToString(fehlt);
            }
        }
    }
}

}  // namespace
