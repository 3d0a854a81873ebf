// What a batch run of the real program sends reaches the simulated module as
// sent, a read brings it back as the module holds it, and a send that could
// not write a value ends as a failed send that names it.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/batch_fixture.h"
#include "app/set_edits.h"
#include "common/test_env.h"

namespace {

using namespace batch_test;
using namespace set_edits;

constexpr int kSendFehler = 3;

std::string name(Family f) {
    static const char* const kNamen[] = {"ZT4", "RLQ", "HX5", "GN6", "BZF", "QRN"};
    return kNamen[static_cast<int>(f)];
}

// The files of a test lie in a folder of their own, never the working folder.
class KeptValues : public BatchRun {
protected:
    orva_test::TempDir ablage;
    std::string pfad(const std::string& name) const { return ablage.file(name); }
};

// ---- the displayed unit of a first-generation controller ----------------------------

struct Einheit {
    Family family;
    int card;
    int einheit;  // the module's displayed unit (1301)
};

class DisplayedUnit : public KeptValues, public testing::WithParamInterface<Einheit> {};

// A first-generation controller module whose controller shows another unit
// than the first (any unit up to the catalogue's 16) is read whole: the read
// ends 0 with nothing on the error output and the file holds the module's unit.
TEST_P(DisplayedUnit, OfAFirstGenerationControllerIsReadAsTheModuleHoldsIt) {
    constexpr int kEinheit = 1301;
    const Einheit e = GetParam();
    Modul m(e.family, 1, e.card);
    ASSERT_NO_FATAL_FAILURE(setzeModulWert(m.sim, 1, kEinheit, 0, static_cast<std::uint32_t>(e.einheit)));
    ASSERT_TRUE(m.start());
    ports = m.usbEintrag();
    const Lauf l = run({"save", pfad("satz.par"), "noshow"});
    EXPECT_EQ(l.code, 0) << l.fehlerAusgabe;
    EXPECT_EQ(l.fehlerAusgabe, "");
    EXPECT_EQ(dateiWert(pfad("satz.par"), kEinheit, kRegler, 0), std::to_string(e.einheit));
}

INSTANTIATE_TEST_SUITE_P(Modules, DisplayedUnit,
                         testing::Values(Einheit{Family::RLQ, 3, 4}, Einheit{Family::RLQ, 2, 16},
                                         Einheit{Family::HX5, 2, 4}, Einheit{Family::HX5, 3, 1}),
                         [](const testing::TestParamInfo<Einheit>& i) {
                             return name(i.param.family) + "Card" + std::to_string(i.param.card) + "Unit" +
                                    std::to_string(i.param.einheit);
                         });

// ---- values scaled by the command value's resolution ----------------------------------

struct Regler {
    Family family;
    int generation;
    int card;
};

class CommandResolution : public KeptValues, public testing::WithParamInterface<Regler> {};

// A first-generation controller's ramps (707 to 712) and a switching
// threshold's level that watches the command value (1413 with 1411 = 0)
// convert with the command value's resolution (11528; 100 % over 65535 steps
// on a module from the factory, whose controller runs no controller mode).
// Edited in a read file (whole steps of that resolution, none of the values
// the module holds), sent and read again, each comes back as it was sent: the
// send and the read take the same resolution, the one the module reports for
// its set.
TEST_P(CommandResolution, ValuesScaledByItComeBackAsSent) {
    constexpr int kRampeErste = 707, kRampeLetzte = 712, kArt = 1410, kSignal = 1411, kPegel = 1413;
    const double schritt = static_cast<float>(100.0 / 65535.0);  // the resolution of a module from the factory
    const Regler r = GetParam();
    Modul m(r.family, r.generation, r.card);
    ASSERT_TRUE(m.start());
    ports = m.usbEintrag();
    const Lauf l = run({"save", pfad("satz.par"), "noshow"});
    ASSERT_EQ(l.code, 0) << l.fehlerAusgabe;
    struct Wert {
        int nr, feld, index;
        double wert;
    };
    std::vector<Wert> werte;
    for (int nr = kRampeErste; nr <= kRampeLetzte; ++nr)
        werte.push_back({nr, kRegler, 0, (100 + 50 * (nr - kRampeErste)) * schritt});
    werte.push_back({kPegel, kKanal, 0, 66 * schritt});
    for (const Wert& w : werte) {
        char text[32];
        std::snprintf(text, sizeof text, "%.9f", w.wert);
        ASSERT_NO_FATAL_FAILURE(setzeDateiWert(pfad("satz.par"), w.nr, w.feld, w.index, text));
    }
    ASSERT_NO_FATAL_FAILURE(setzeDateiWert(pfad("satz.par"), kArt, kKanal, 0, "1"));
    ASSERT_NO_FATAL_FAILURE(setzeDateiWert(pfad("satz.par"), kSignal, kKanal, 0, "0"));
    const Lauf s = run({pfad("satz.par"), "send", "noshow"});
    ASSERT_EQ(s.code, 0) << s.fehlerAusgabe;
    EXPECT_EQ(s.fehlerAusgabe, "");
    const Lauf w = run({"save", pfad("wieder.par"), "noshow"});
    ASSERT_EQ(w.code, 0) << w.fehlerAusgabe;
    for (const Wert& v : werte) {
        const auto gelesen = dateiWert(pfad("wieder.par"), v.nr, v.feld, v.index);
        ASSERT_TRUE(gelesen.has_value()) << v.nr;
        EXPECT_NEAR(std::stod(*gelesen), v.wert, 1e-6) << v.nr;
    }
}

INSTANTIATE_TEST_SUITE_P(Modules, CommandResolution,
                         testing::Values(Regler{Family::RLQ, 1, 3}, Regler{Family::RLQ, 1, 2}, Regler{Family::HX5, 1, 3},
                                         Regler{Family::HX5, 1, 2}),
                         [](const testing::TestParamInfo<Regler>& i) {
                             return name(i.param.family) + "Gen" + std::to_string(i.param.generation) + "Card" +
                                    std::to_string(i.param.card);
                         });

// ---- a value that cannot be written --------------------------------------------------

// The configuration string of a module with the profile generator (position
// 23, bit 6).
orva_sim::Profile mitProfilGenerator(orva_sim::Profile p) {
    constexpr std::size_t kFunktionen = 23;
    const int bits = (static_cast<unsigned char>(p.configuration[kFunktionen]) - '0') & 0x7F;
    p.configuration[kFunktionen] = static_cast<char>('0' + (bits | 0x40));
    return p;
}

// The file with the command value of profile 1's first sequence replaced (the
// first line after the profile section's mark).
void setzeErstenSollwert(const fs::path& datei, const std::string& wert) {
    std::ifstream in(datei, std::ios::binary);
    std::string alt((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    const std::size_t abschnitt = alt.find("\nPD\r\n");
    ASSERT_NE(abschnitt, std::string::npos) << "no profile section";
    const std::size_t anfang = abschnitt + 5;
    const std::size_t ende = alt.find("\r\n", anfang);
    ASSERT_NE(alt.substr(anfang, ende - anfang), "PDE") << "profile 1 holds no sequence";
    alt.replace(anfang, ende - anfang, "PD" + wert);
    std::ofstream(datei, std::ios::binary | std::ios::trunc) << alt;
}

// A set whose profile sequence holds a command value of 40 goes to a
// second-generation RLQ of card type 3 (whose command value travels in 16
// bits): the send ends 0 only when the module holds that value; a send that
// could not write it ends with the send's failure code and names it on the
// error output. Either way nothing passes for done that the module does not hold.
TEST_F(KeptValues, AProfileValueTheModuleDoesNotTakeIsNoSuccess) {
    constexpr int kSollwert = 185;
    orva_sim::SimModule sim(mitProfilGenerator(orva_sim::makeProfile(Family::RLQ, 2, 3)));
    // Two sequences from the factory, with the record's own first values.
    orva_sim::ProfileRecord r;
    for (int i = 0; i < orva_sim::kProfileRecordValues; ++i)
        r[static_cast<std::size_t>(i)] = sim.v2(15, orva_sim::kProfileRecordFirst + i, 0).value_or(orva_sim::WireValue::u16(0));
    // The record from value 2 on: the command value is value 3.
    constexpr std::size_t kSollwertStelle = 3 - orva_sim::kProfileRecordFirst;
    r[kSollwertStelle].number = 2000;  // 2.0
    sim.setProfileRecords(0, {r, r});
    ASSERT_TRUE(sim.start());
    ports = Modul::eintrag(sim);
    const Lauf l = run({"save", pfad("satz.par"), "noshow"});
    ASSERT_EQ(l.code, 0) << l.fehlerAusgabe;
    ASSERT_NO_FATAL_FAILURE(setzeErstenSollwert(pfad("satz.par"), "40.000000"));
    const Lauf s = run({pfad("satz.par"), "send", "noshow"});
    const auto imModul = sim.profileRecords(0);
    const bool gehalten = !imModul.empty() && imModul[0][kSollwertStelle].number == 40000;
    if (s.code == 0) {
        EXPECT_TRUE(gehalten) << "the send ended 0, yet the module's first sequence does not hold 40: " << (imModul.empty() ? -1 : imModul[0][0].number);
        EXPECT_EQ(s.fehlerAusgabe, "");
    } else {
        // Refused on the wire (the parameter named) or before it, by the
        // profiles' limit test.
        EXPECT_EQ(s.code, kSendFehler) << s.fehlerAusgabe;
        EXPECT_TRUE(s.fehlerAusgabe.find("parameter " + std::to_string(kSollwert)) != std::string::npos ||
                    s.fehlerAusgabe.find("profile parameters are") != std::string::npos)
            << "the value that was not written is not named:\n" << s.fehlerAusgabe;
        EXPECT_FALSE(gehalten);
    }
}

// ---- switching thresholds of an amplifier ---------------------------------------------

struct Karte {
    Family family;
    int card;
};

class AmplifierThresholds : public KeptValues, public testing::WithParamInterface<Karte> {};

// A switching threshold that watches the second command value (1411 = 1) on
// channels above the first of an amplifier card (a GN6 or BZF set has one
// channel): its level converts with the
// program's own factor (the card has no feedback factor to ask the module
// for), so the send takes the set whole, ends 0 with nothing on the error
// output, and a read gives the levels back as sent.
TEST_P(AmplifierThresholds, OnChannelsAboveTheFirstAreSentAndReadBack) {
    constexpr int kArt1 = 1410, kSignal1 = 1411, kPegel1 = 1413;
    constexpr int kArt2 = 1415, kSignal2 = 1416, kPegel2 = 1418;
    const Karte k = GetParam();
    Modul m(k.family, 2, k.card);
    ASSERT_TRUE(m.start());
    ports = m.usbEintrag();
    const Lauf l = run({"save", pfad("satz.par"), "noshow"});
    ASSERT_EQ(l.code, 0) << l.fehlerAusgabe;
    int letzter = 0;  // the set's last channel
    while (dateiWert(pfad("satz.par"), kArt1, kKanal, letzter + 1)) ++letzter;
    ASSERT_GE(letzter, 1);
    struct Schwelle {
        int art, signal, pegel, kanal;
        std::string wert;  // whole numbers within the smallest maximum of the families
    };
    std::vector<Schwelle> schwellen{{kArt1, kSignal1, kPegel1, 1, "2"}, {kArt2, kSignal2, kPegel2, letzter, "3"}};
    if (letzter > 1) schwellen.push_back({kArt1, kSignal1, kPegel1, letzter, "4"});
    for (const Schwelle& s : schwellen) {
        ASSERT_NO_FATAL_FAILURE(setzeDateiWert(pfad("satz.par"), s.art, kKanal, s.kanal, "1"));
        ASSERT_NO_FATAL_FAILURE(setzeDateiWert(pfad("satz.par"), s.signal, kKanal, s.kanal, "1"));
        ASSERT_NO_FATAL_FAILURE(setzeDateiWert(pfad("satz.par"), s.pegel, kKanal, s.kanal, s.wert));
    }
    const Lauf senden = run({pfad("satz.par"), "send", "noshow"});
    EXPECT_EQ(senden.code, 0) << senden.fehlerAusgabe;
    EXPECT_EQ(senden.fehlerAusgabe, "");
    const Lauf lesen = run({"save", pfad("wieder.par"), "noshow"});
    ASSERT_EQ(lesen.code, 0) << lesen.fehlerAusgabe;
    EXPECT_EQ(lesen.fehlerAusgabe, "");
    for (const Schwelle& s : schwellen) {
        const auto wert = dateiWert(pfad("wieder.par"), s.pegel, kKanal, s.kanal);
        ASSERT_TRUE(wert.has_value()) << s.pegel << " of channel " << s.kanal;
        EXPECT_DOUBLE_EQ(std::stod(*wert), std::stod(s.wert)) << s.pegel << " of channel " << s.kanal;
        EXPECT_EQ(dateiWert(pfad("wieder.par"), s.signal, kKanal, s.kanal), "1");
    }
}

INSTANTIATE_TEST_SUITE_P(Modules, AmplifierThresholds,
                         testing::Values(Karte{Family::ZT4, 1}, Karte{Family::RLQ, 0}, Karte{Family::HX5, 0},
                                         Karte{Family::HX5, 1}),
                         [](const testing::TestParamInfo<Karte>& i) {
                             return name(i.param.family) + "Card" + std::to_string(i.param.card);
                         });

// ---- fieldbus values of every entry ---------------------------------------------------

struct BusEintrag {
    Family family;
    int card;
    char bus;
    int param;   // the value of an entry (J1939 node address, Profibus telegram)
    int feld;    // the file's index field of that entry
    int basis;   // entry e is given basis + e
};

class FieldbusEntries : public KeptValues, public testing::WithParamInterface<BusEintrag> {};

// Every entry of a fieldbus set (one per active channel, eight on an HX5 of
// card type 1 or 3), edited in a read file, reaches the module with the send
// that is asked for it, and a read brings each back: none of them is taken
// for the first entry.
TEST_P(FieldbusEntries, EditedInAReadFileReachTheModuleEachAsItsOwn) {
    const BusEintrag b = GetParam();
    Modul m(b.family, 2, b.card, b.bus);
    ASSERT_TRUE(m.start());
    ports = m.usbEintrag();
    const Lauf l = run({"save", pfad("satz.par"), "noshow"});
    ASSERT_EQ(l.code, 0) << l.fehlerAusgabe;
    int eintraege = 0;
    while (dateiWert(pfad("satz.par"), b.param, b.feld, eintraege)) ++eintraege;
    ASSERT_GE(eintraege, 2);
    for (int e = 0; e < eintraege; ++e) {
        ASSERT_NE(modulWert(m.sim, 2, b.param, e), std::to_string(b.basis + e));
        ASSERT_NO_FATAL_FAILURE(setzeDateiWert(pfad("satz.par"), b.param, b.feld, e, std::to_string(b.basis + e)));
    }
    std::vector<std::string> args{pfad("satz.par"), "send", "noshow"};
    if (b.bus == 'D') args.push_back("j1939");
    const Lauf s = run(args);
    EXPECT_EQ(s.code, 0) << s.fehlerAusgabe;
    EXPECT_EQ(s.fehlerAusgabe, "");
    for (int e = 0; e < eintraege; ++e)
        EXPECT_EQ(modulWert(m.sim, 2, b.param, e), std::to_string(b.basis + e)) << "entry " << e;
    const Lauf r = run({"save", pfad("wieder.par"), "noshow"});
    ASSERT_EQ(r.code, 0) << r.fehlerAusgabe;
    for (int e = 0; e < eintraege; ++e)
        EXPECT_EQ(dateiWert(pfad("wieder.par"), b.param, b.feld, e), std::to_string(b.basis + e)) << "entry " << e;
}

constexpr int kJ1939Adresse = 32005, kTelegramm = 31002;
constexpr int kTelegrammFeld = 8;  // the file's telegram index field

INSTANTIATE_TEST_SUITE_P(Modules, FieldbusEntries,
                         testing::Values(BusEintrag{Family::HX5, 0, 'D', kJ1939Adresse, kJ1939, 10},
                                         BusEintrag{Family::HX5, 1, 'D', kJ1939Adresse, kJ1939, 10},
                                         BusEintrag{Family::HX5, 2, 'D', kJ1939Adresse, kJ1939, 10},
                                         BusEintrag{Family::HX5, 3, 'D', kJ1939Adresse, kJ1939, 10},
                                         BusEintrag{Family::ZT4, 3, 'D', kJ1939Adresse, kJ1939, 10},
                                         BusEintrag{Family::HX5, 3, 'B', kTelegramm, kTelegrammFeld, 20}),
                         [](const testing::TestParamInfo<BusEintrag>& i) {
                             return name(i.param.family) + "Card" + std::to_string(i.param.card) + "Bus" +
                                    std::string(1, i.param.bus);
                         });

}  // namespace
