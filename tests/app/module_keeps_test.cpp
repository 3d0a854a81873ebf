// What a module keeps of what it is sent, through batch runs of the real
// program: the module read, values of its set edited in the file, the file
// sent, the module (and a read of it) holding what was sent; a value read
// converts as it was sent; a send that could not write a value ends as a
// failed send that names it.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/batch_fixture.h"
#include "catalogue/transfer_groups.h"
#include "common/set_edit.h"
#include "common/test_env.h"
#include "core/device_state.h"

namespace {

using namespace batch_test;
using orva_test::dateiWert;
using orva_test::modulWert;
using orva_test::setzeDateiWert;
using orva_test::setzeModulWert;

constexpr int kSendFehler = 3;

std::string name(Family f) {
    static const char* const kNamen[] = {"ZT4", "RLQ", "HX5", "GN6", "BZF", "QRN"};
    return kNamen[static_cast<int>(f)];
}
std::string artNamen(const testing::TestParamInfo<ModulArt>& i) { return artName(i.param); }

// The files of a test lie in a folder of their own, never the working folder.
class ModuleKeeps : public BatchRun {
protected:
    orva_test::TempDir ablage;
    std::string pfad(const std::string& name) const { return ablage.file(name); }
    // Reads the module into <ordner>/satz.par.
    std::string lies(const std::string& ordner = "erst") {
        fs::create_directories(pfad(ordner));
        const std::string datei = pfad(ordner + "/satz.par");
        const Lauf l = run({"save", datei, "noshow"});
        EXPECT_EQ(l.code, 0) << l.fehlerAusgabe;
        EXPECT_EQ(l.fehlerAusgabe, "");
        return datei;
    }
    // A copy of a file read, to edit, in a folder of its own.
    std::string kopie(const std::string& datei, const std::string& ordner = "bearbeitet") {
        fs::create_directories(pfad(ordner));
        const std::string ziel = pfad(ordner + "/satz.par");
        fs::copy_file(datei, ziel, fs::copy_options::overwrite_existing);
        return ziel;
    }
};

// ---- the displayed unit of a first-generation controller ----------------------------

struct Einheit {
    Family family;
    int card;
    int einheit;  // the module's displayed unit (1301)
};

class DisplayedUnit : public ModuleKeeps, public testing::WithParamInterface<Einheit> {};

// A first-generation controller module whose controller shows another unit
// than the first (any unit up to the catalogue's 16) is read whole: the read
// ends 0 with nothing on the error output and the file holds the module's unit.
TEST_P(DisplayedUnit, OfAFirstGenerationControllerIsReadAsTheModuleHoldsIt) {
    constexpr int kEinheit = 1301;
    const Einheit e = GetParam();
    Modul m(e.family, 1, e.card);
    ASSERT_TRUE(setzeModulWert(m.sim, 1, kEinheit, 0, static_cast<std::uint32_t>(e.einheit)));
    ASSERT_TRUE(m.start());
    ports = m.usbEintrag();
    const Lauf l = run({"save", pfad("satz.par"), "noshow"});
    EXPECT_EQ(l.code, 0) << l.fehlerAusgabe;
    EXPECT_EQ(l.fehlerAusgabe, "");
    EXPECT_EQ(dateiWert(pfad("satz.par"), kEinheit, FELD_REGLER, 0), std::to_string(e.einheit));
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

class CommandResolution : public ModuleKeeps, public testing::WithParamInterface<Regler> {};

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
        werte.push_back({nr, FELD_REGLER, 0, (100 + 50 * (nr - kRampeErste)) * schritt});
    werte.push_back({kPegel, FELD_KANAL, 0, 66 * schritt});
    for (const Wert& w : werte) {
        char text[32];
        std::snprintf(text, sizeof text, "%.9f", w.wert);
        ASSERT_TRUE(setzeDateiWert(pfad("satz.par"), w.nr, w.feld, w.index, text));
    }
    ASSERT_TRUE(setzeDateiWert(pfad("satz.par"), kArt, FELD_KANAL, 0, "1"));
    ASSERT_TRUE(setzeDateiWert(pfad("satz.par"), kSignal, FELD_KANAL, 0, "0"));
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

// ---- a value whose factor follows another value --------------------------------------

struct Schwellensignal {
    const char* was;
    Family family;
    int card;
    std::vector<std::tuple<int, int, int>> werte;  // parameter, element (-1: every channel), value the module holds
    int faktor;                                     // the module's factor the level converts with
};

class ThresholdOnAnInput : public ModuleKeeps, public testing::WithParamInterface<Schwellensignal> {};

// A switching threshold that watches an input (1411 = 4: the first feedback)
// keeps its level in that input's units: its factor is the module's own
// resolution of the input's signal type (the feedback's 1201: voltage or
// current), which no table names as the level's factor parameter, and on a
// controller card the signal type comes with the controllers' group, after
// the channel's. The module reports resolutions of its own for voltage and
// current: a read gives the level as the module's number times the factor of
// the signal type the module holds, and a send of that set leaves the
// module's number as it was.
TEST_P(ThresholdOnAnInput, ConvertsWithTheModulesFactorOfTheInputsSignalType) {
    constexpr int kSignal = 1411, kPegel = 1413, kRoh = 3000;
    constexpr float kSpannung = 0.004f, kStrom = 0.002f;
    const Schwellensignal s = GetParam();
    Modul m(s.family, 2, s.card);
    ASSERT_TRUE(setzeModulWert(m.sim, 2, 11522, 0, std::bit_cast<std::uint32_t>(kSpannung)));
    ASSERT_TRUE(setzeModulWert(m.sim, 2, 11523, 0, std::bit_cast<std::uint32_t>(kStrom)));
    ASSERT_TRUE(setzeModulWert(m.sim, 2, kSignal, 0, 4));
    ASSERT_TRUE(setzeModulWert(m.sim, 2, kPegel, 0, kRoh));
    for (const auto& [nr, element, wert] : s.werte)
        for (int k = std::max(element, 0); k < (element < 0 ? m.sim.profile().channels : element + 1); ++k)
            ASSERT_TRUE(setzeModulWert(m.sim, 2, nr, k, static_cast<std::uint32_t>(wert)));
    ASSERT_TRUE(m.start());
    ports = m.usbEintrag();
    const Lauf l = run({"save", pfad("satz.par"), "noshow"});
    ASSERT_EQ(l.code, 0) << l.fehlerAusgabe;
    EXPECT_EQ(l.fehlerAusgabe, "");
    const double faktor = s.faktor == 11523 ? kStrom : kSpannung;
    const auto gelesen = dateiWert(pfad("satz.par"), kPegel, FELD_KANAL, 0);
    ASSERT_TRUE(gelesen.has_value());
    EXPECT_NEAR(std::stod(*gelesen), kRoh * faktor, faktor / 2) << "read with another factor than the module's";
    const Lauf senden = run({pfad("satz.par"), "send", "noshow"});
    ASSERT_EQ(senden.code, 0) << senden.fehlerAusgabe;
    EXPECT_EQ(modulWert(m.sim, 2, kPegel, 0), std::to_string(kRoh));
}

INSTANTIATE_TEST_SUITE_P(
    Modules, ThresholdOnAnInput,
    testing::Values(
        // An amplifier has no feedback of its own: the voltage's factor, which
        // no other value of a set whose inputs take currents asks for.
        Schwellensignal{"AmplifierCard", Family::ZT4, 0, {{501, -1, 1}, {10501, -1, 1}}, 11522},
        // A current feedback, whose type the controllers' group brings after the level.
        Schwellensignal{"ControllerCard", Family::HX5, 2, {{501, 0, 1}, {1201, 0, 1}}, 11523}),
    [](const testing::TestParamInfo<Schwellensignal>& i) { return std::string(i.param.was); });

class ThresholdWithoutController : public ModuleKeeps, public testing::WithParamInterface<int> {};

// A controller card whose second channel has no controller of the module's
// (one active controller): a threshold on that channel that watches the
// feedback (1411 = 1) keeps its level in that controller's feedback units. A
// file may give that controller another scaling and unit than a read leaves
// there (a read never reaches it, a send leaves it out): the level still
// comes back as sent.
TEST_P(ThresholdWithoutController, KeepsItsLevelWhateverScalingTheFileGivesTheMissingController) {
    constexpr int kSignal = 1411, kPegel = 1413, kKanal2 = 1, kRegler2 = 1;
    const int generation = GetParam();
    Modul m(Family::RLQ, generation, 3);
    ASSERT_TRUE(m.start());
    ports = m.usbEintrag();
    const Lauf l = run({"save", pfad("satz.par"), "noshow"});
    ASSERT_EQ(l.code, 0) << l.fehlerAusgabe;
    ASSERT_TRUE(dateiWert(pfad("satz.par"), 1208, FELD_REGLER, kRegler2)) << "the file holds the second controller";
    ASSERT_TRUE(setzeDateiWert(pfad("satz.par"), kSignal, FELD_KANAL, kKanal2, "1"));
    ASSERT_TRUE(setzeDateiWert(pfad("satz.par"), kPegel, FELD_KANAL, kKanal2, "40.000000000"));
    // A current feedback of 4 to 20 mA onto a reference range in another unit.
    for (const auto& [nr, wert] : std::vector<std::pair<int, std::string>>{{1201, "1"},
                                                                           {1208, "4.000000000"},
                                                                           {1209, "20.000000000"},
                                                                           {1210, "0.000000000"},
                                                                           {1211, "4800.000000000"},
                                                                           {1301, "6"}})
        ASSERT_TRUE(setzeDateiWert(pfad("satz.par"), nr, FELD_REGLER, kRegler2, wert));
    const Lauf senden = run({pfad("satz.par"), "send", "noshow"});
    ASSERT_EQ(senden.code, 0) << senden.fehlerAusgabe;
    EXPECT_EQ(senden.fehlerAusgabe, "");
    const Lauf lesen = run({"save", pfad("wieder.par"), "noshow"});
    ASSERT_EQ(lesen.code, 0) << lesen.fehlerAusgabe;
    const auto pegel = dateiWert(pfad("wieder.par"), kPegel, FELD_KANAL, kKanal2);
    ASSERT_TRUE(pegel.has_value());
    EXPECT_NEAR(std::stod(*pegel), 40.0, 0.01) << "within a step of the resolution it travels in";
}

// The limits of that level also follow the command value's lower reference
// (514) at its channel, which the first generation keeps only where the
// channel's controller runs (the send leaves it out elsewhere, a read leaves
// its default). A file that gives the missing controller's channel another
// reference widens the limits the file's set shows: a level within those but
// beyond the limits of the reference the module keeps is judged by the
// module's (reported and sent as its default), so that the module holds
// nothing a read then refuses: the read after the send takes the set whole.
TEST_P(ThresholdWithoutController, IsJudgedByTheReferenceTheModuleKeeps) {
    constexpr int kSignal = 1411, kPegel = 1413, kUntereReferenz = 514, kKanal2 = 1, kRegler2 = 1;
    const std::string pegel = "81.000000000";
    const int generation = GetParam();
    Modul m(Family::RLQ, generation, 3);
    ASSERT_TRUE(m.start());
    ports = m.usbEintrag();
    const std::string erst = lies();
    const std::string bearbeitet = kopie(erst);
    ASSERT_TRUE(setzeDateiWert(bearbeitet, kSignal, FELD_KANAL, kKanal2, "1"));
    // A controller's value, or the channel's with the new command-value function.
    ASSERT_TRUE(setzeDateiWert(bearbeitet, kUntereReferenz, FELD_REGLER, kRegler2, "66.000000000") ||
                setzeDateiWert(bearbeitet, kUntereReferenz, FELD_KANAL, kKanal2, "66.000000000"));
    ASSERT_TRUE(setzeDateiWert(bearbeitet, kPegel, FELD_KANAL, kKanal2, pegel));
    const Lauf senden = run({bearbeitet, "send", "noshow"});
    ASSERT_EQ(senden.code, 0) << senden.fehlerAusgabe;
    const Lauf lesen = run({"save", pfad("wieder.par"), "noshow"});
    ASSERT_EQ(lesen.code, 0) << "the module holds a value the read refuses:\n" << lesen.fehlerAusgabe;
    EXPECT_EQ(lesen.fehlerAusgabe, "");
    // Sent as it stands where the module keeps the file's reference, else
    // reported and sent as its default (the feedback reference's start, 0).
    const bool gemeldet = senden.fehlerAusgabe.find("Switching threshold 1 threshold (Channel 2)") != std::string::npos;
    const auto gelesen = dateiWert(pfad("wieder.par"), kPegel, FELD_KANAL, kKanal2);
    ASSERT_TRUE(gelesen.has_value());
    EXPECT_NEAR(std::stod(*gelesen), gemeldet ? 0.0 : std::stod(pegel), 0.01) << senden.fehlerAusgabe;
}

INSTANTIATE_TEST_SUITE_P(Generations, ThresholdWithoutController, testing::Values(1, 2),
                         [](const testing::TestParamInfo<int>& i) { return "Gen" + std::to_string(i.param); });

// ---- a value that cannot be written --------------------------------------------------

// A set whose profile sequence holds a command value of 40 goes to a
// second-generation RLQ of card type 3 (whose command value travels in 16
// bits): the send ends 0 only when the module holds that value; a send that
// could not write it ends with the send's failure code and names it on the
// error output. Either way nothing passes for done that the module does not hold.
TEST_F(ModuleKeeps, AProfileValueTheModuleDoesNotTakeIsNoSuccess) {
    constexpr int kSollwert = 185;
    orva_sim::SimModule sim(mitMerkmal(orva_sim::makeProfile(Family::RLQ, 2, 3), kMerkmalFunktionen, 6));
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
    ASSERT_TRUE(orva_test::setzeSequenzWert(pfad("satz.par"), orva_test::sequenzZeilen(sim.profile()), 0, 0, kSollwert,
                                            "40.000000"))
        << "profile 1 holds no sequence";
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

class AmplifierThresholds : public ModuleKeeps, public testing::WithParamInterface<Karte> {};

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
    while (dateiWert(pfad("satz.par"), kArt1, FELD_KANAL, letzter + 1)) ++letzter;
    ASSERT_GE(letzter, 1);
    struct Schwelle {
        int art, signal, pegel, kanal;
        std::string wert;  // whole numbers within the smallest maximum of the families
    };
    std::vector<Schwelle> schwellen{{kArt1, kSignal1, kPegel1, 1, "2"}, {kArt2, kSignal2, kPegel2, letzter, "3"}};
    if (letzter > 1) schwellen.push_back({kArt1, kSignal1, kPegel1, letzter, "4"});
    for (const Schwelle& s : schwellen) {
        ASSERT_TRUE(setzeDateiWert(pfad("satz.par"), s.art, FELD_KANAL, s.kanal, "1"));
        ASSERT_TRUE(setzeDateiWert(pfad("satz.par"), s.signal, FELD_KANAL, s.kanal, "1"));
        ASSERT_TRUE(setzeDateiWert(pfad("satz.par"), s.pegel, FELD_KANAL, s.kanal, s.wert));
    }
    const Lauf senden = run({pfad("satz.par"), "send", "noshow"});
    EXPECT_EQ(senden.code, 0) << senden.fehlerAusgabe;
    EXPECT_EQ(senden.fehlerAusgabe, "");
    const Lauf lesen = run({"save", pfad("wieder.par"), "noshow"});
    ASSERT_EQ(lesen.code, 0) << lesen.fehlerAusgabe;
    EXPECT_EQ(lesen.fehlerAusgabe, "");
    for (const Schwelle& s : schwellen) {
        const auto wert = dateiWert(pfad("wieder.par"), s.pegel, FELD_KANAL, s.kanal);
        ASSERT_TRUE(wert.has_value()) << s.pegel << " of channel " << s.kanal;
        EXPECT_DOUBLE_EQ(std::stod(*wert), std::stod(s.wert)) << s.pegel << " of channel " << s.kanal;
        EXPECT_EQ(dateiWert(pfad("wieder.par"), s.signal, FELD_KANAL, s.kanal), "1");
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

class FieldbusEntries : public ModuleKeeps, public testing::WithParamInterface<BusEintrag> {};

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
        ASSERT_TRUE(setzeDateiWert(pfad("satz.par"), b.param, b.feld, e, std::to_string(b.basis + e)));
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

INSTANTIATE_TEST_SUITE_P(Modules, FieldbusEntries,
                         testing::Values(BusEintrag{Family::HX5, 0, 'D', kJ1939Adresse, FELD_J1939, 10},
                                         BusEintrag{Family::HX5, 1, 'D', kJ1939Adresse, FELD_J1939, 10},
                                         BusEintrag{Family::HX5, 2, 'D', kJ1939Adresse, FELD_J1939, 10},
                                         BusEintrag{Family::HX5, 3, 'D', kJ1939Adresse, FELD_J1939, 10},
                                         BusEintrag{Family::ZT4, 3, 'D', kJ1939Adresse, FELD_J1939, 10},
                                         BusEintrag{Family::HX5, 3, 'B', kTelegramm, FELD_TELEGRAMM, 20}),
                         [](const testing::TestParamInfo<BusEintrag>& i) {
                             return name(i.param.family) + "Card" + std::to_string(i.param.card) + "Bus" +
                                    std::string(1, i.param.bus);
                         });

// ---- values edited in a read file ----------------------------------------------------

// A module moves its output functions (1103 to 1116) as one row, a byte for
// each function it has: an RLQ of the second generation with signal
// limitation and a second manipulated variable has 13, from the factory on.
// A value edited for the last of them (1115) reaches the module in its byte,
// the row keeps its length, and a read gives the value back.
TEST_F(ModuleKeeps, TheOutputFunctionRowHoldsAByteForEachFunction) {
    constexpr int kErsteFunktion = 1103, kZweiteStellgroesse = 1115, kAusgang1 = 0;
    Modul m(Family::RLQ, 2, 1);
    ASSERT_TRUE(m.start());
    ports = m.usbEintrag();
    int funktionen = 0;
    orva_sim::imZustandDesModuls(m.sim.profile(), 2, [&] { funktionen = cGetAnzahlFunktion(); });
    ASSERT_EQ(funktionen, 13);
    const auto [g, pos] = orva_test::modulOrt(2, kErsteFunktion);
    const auto zeile = [&](int kanal) { return m.sim.v2(g, pos, kanal).value_or(orva_sim::WireValue{}).text; };
    EXPECT_EQ(zeile(0).size(), 13u) << "the row of a new module";
    const std::string erst = lies();
    ASSERT_EQ(orva_test::dateiWert(erst, kZweiteStellgroesse, FELD_KANAL, 0), "255");
    const std::string bearbeitet = kopie(erst);
    ASSERT_TRUE(orva_test::setzeDateiWert(bearbeitet, kZweiteStellgroesse, FELD_KANAL, 0, std::to_string(kAusgang1)));
    const Lauf senden = run({bearbeitet, "send", "noshow"});
    ASSERT_EQ(senden.code, 0) << senden.fehlerAusgabe;
    EXPECT_EQ(senden.fehlerAusgabe, "");
    const std::string nach = zeile(0);
    ASSERT_EQ(nach.size(), 13u) << "the row keeps its length";
    EXPECT_EQ(static_cast<unsigned char>(nach[kZweiteStellgroesse - kErsteFunktion]), kAusgang1);
    const std::string dann = lies("dann");
    EXPECT_EQ(orva_test::dateiWert(dann, kZweiteStellgroesse, FELD_KANAL, 0), std::to_string(kAusgang1));
}

// A module whose row is shorter than the functions its capabilities name
// (an RLQ that moves ten) lacks the functions past it: the read gives them
// no output ("not used", 255), as a single value's read does, never output 1.
TEST_F(ModuleKeeps, FunctionsPastAShorterRowAreReadAsNotUsed) {
    constexpr int kErsteFunktion = 1103;
    Modul m(Family::RLQ, 2, 1);
    ASSERT_TRUE(m.start());
    ports = m.usbEintrag();
    const auto [g, pos] = orva_test::modulOrt(2, kErsteFunktion);
    const int kanaele = m.sim.profile().channels;
    for (int k = 0; k < kanaele; ++k) m.sim.setV2(g, pos, k, orva_sim::WireValue::txt(std::string(10, '\0')));
    const std::string erst = lies();
    for (int k = 0; k < kanaele; ++k) {
        EXPECT_EQ(orva_test::dateiWert(erst, kErsteFunktion, FELD_KANAL, k), "0") << "channel " << k;
        for (int nr : {1113, 1114, 1115})
            EXPECT_EQ(orva_test::dateiWert(erst, nr, FELD_KANAL, k), "255") << nr << " of channel " << k;
    }
}

// A first-generation module keeps a name for each channel (301) and for the
// controller of each (302): names edited one by one reach it one by one and
// a read gives each back.
class NamesPerChannel : public ModuleKeeps, public testing::WithParamInterface<ModulArt> {};

TEST_P(NamesPerChannel, ReachTheModuleAndComeBack) {
    const ModulArt f = GetParam();
    Modul m(f.family, f.generation, f.card);
    ASSERT_TRUE(m.start());
    ports = m.usbEintrag();
    const std::string erst = lies();
    const std::string bearbeitet = kopie(erst);
    // The names the file holds: channel lines for 301, controller lines for 302.
    std::vector<std::tuple<int, int, int, std::string>> namen;  // parameter, field, index, name
    for (int k = 0; k < 2; ++k) {
        namen.emplace_back(301, FELD_KANAL, k, "Lift " + std::to_string(k + 1));
        if (f.card >= 2) namen.emplace_back(302, FELD_REGLER, k, "Pos " + std::to_string(k + 1));
    }
    for (const auto& [nr, feld, index, name] : namen) {
        if (!orva_test::dateiWert(erst, nr, feld, index)) continue;
        ASSERT_TRUE(orva_test::setzeDateiWert(bearbeitet, nr, feld, index, name));
    }
    const Lauf senden = run({bearbeitet, "send", "noshow"});
    ASSERT_EQ(senden.code, 0) << senden.fehlerAusgabe;
    const std::string dann = lies("dann");
    for (const auto& [nr, feld, index, name] : namen) {
        if (!orva_test::dateiWert(erst, nr, feld, index)) continue;
        EXPECT_EQ(orva_test::dateiWert(dann, nr, feld, index), name) << nr << " [" << index << "]";
    }
}

INSTANTIATE_TEST_SUITE_P(Modules, NamesPerChannel,
                         testing::Values(ModulArt{Family::RLQ, 1, 1}, ModulArt{Family::HX5, 1, 2}, ModulArt{Family::HX5, 2, 2}),
                         artNamen);

// The limit test checks every PDO a transfer moves: an HX5 moves eight. A
// mapping entry below its limits in PDO 6 is reported and goes out as its
// default, as one in PDO 2 does; neither reaches the module as it stood.
TEST_F(ModuleKeeps, TheLimitTestChecksEveryPdoThatMoves) {
    constexpr int kMapping = 30004;
    Modul m(Family::HX5, 2, 1, 'C');
    ASSERT_TRUE(m.start());
    ports = m.usbEintrag();
    std::int64_t untereGrenze = 0;  // room for every width the limits are written in
    std::map<int, std::int32_t> vorgabe;  // by PDO
    orva_sim::imZustandDesModuls(m.sim.profile(), 2, [&] {
        cGetParamMinVal(&untereGrenze, kMapping, 0);
        for (int pdo : {2, 6}) {
            cSetPdoNr(pdo);
            cGetParamDefVal(&vorgabe[pdo], kMapping, pdo);
        }
    });
    const std::int32_t grenze = static_cast<std::int32_t>(untereGrenze);
    ASSERT_GT(grenze, 1);
    const int kUnterDerGrenze = grenze - 1;
    const std::string erst = lies();
    const std::string bearbeitet = kopie(erst);
    for (int pdo : {2, 6})
        ASSERT_TRUE(orva_test::setzeDateiWert(bearbeitet, kMapping, FELD_BUS, pdo, std::to_string(kUnterDerGrenze)))
            << "PDO " << pdo;
    const Lauf senden = run({bearbeitet, "send", "noshow"});
    ASSERT_EQ(senden.code, 0) << senden.fehlerAusgabe;
    const auto [g, pos] = orva_test::modulOrt(2, kMapping);
    for (int pdo : {2, 6}) {
        const auto v = m.sim.v2(g, pos, pdo);
        ASSERT_TRUE(v) << "PDO " << pdo;
        EXPECT_EQ(v->number, static_cast<std::uint32_t>(vorgabe[pdo])) << "PDO " << pdo << " went out unchecked";
    }
    std::istringstream zeilen(senden.fehlerAusgabe);
    int gemeldet = 0;
    for (std::string z; std::getline(zeilen, z);)
        if (z.find("| Current Value " + std::to_string(kUnterDerGrenze) + " |") != std::string::npos) ++gemeldet;
    EXPECT_EQ(gemeldet, 2) << "both PDOs in the limit report:\n" << senden.fehlerAusgabe;
}

// A set whose channel drives a solenoid the module does not have (a GN6 with
// one solenoid, its channel's side A on the second one): the load puts the
// assignment back to its default and says so, naming it; the send then
// brings the module the channel on its own solenoid and that solenoid's
// currents by the channel's unit, as the module held them (not their raw
// numbers by another unit's factor), and a read gives the set back as sent.
TEST_F(ModuleKeeps, AChannelOnASolenoidTheModuleLacksIsPutBackAndTheUserIsTold) {
    constexpr int kSeiteA = 901, kImin = 906, kImax = 907;
    Modul m(Family::GN6, 2, 3);
    ASSERT_TRUE(m.start());
    const std::string konfig = m.sim.profile().configuration;
    ASSERT_EQ(std::count_if(konfig.begin() + 8, konfig.begin() + 16, [](char c) { return c == 'P' || c == 'S' || c == 'U'; }), 1)
        << "one solenoid output: " << konfig;
    ports = m.usbEintrag();
    const std::string erst = lies();
    ASSERT_EQ(orva_test::dateiWert(erst, kSeiteA, FELD_KANAL, 0), "0");
    const auto [gI, posImin] = orva_test::modulOrt(2, kImin);
    const auto [gA, posImax] = orva_test::modulOrt(2, kImax);
    const auto roh = [&](int g, int pos) { return m.sim.v2(g, pos, 0).value_or(orva_sim::WireValue{}).number; };
    const std::uint32_t imin = roh(gI, posImin), imax = roh(gA, posImax);
    const std::string bearbeitet = kopie(erst);
    ASSERT_TRUE(orva_test::setzeDateiWert(bearbeitet, kSeiteA, FELD_KANAL, 0, "1"));
    const Lauf senden = run({bearbeitet, "send", "noshow"});
    EXPECT_EQ(senden.code, 0) << senden.fehlerAusgabe;
    EXPECT_NE(senden.fehlerAusgabe.find("does not have these solenoid outputs"), std::string::npos) << senden.fehlerAusgabe;
    EXPECT_NE(senden.fehlerAusgabe.find("Channel 1: Solenoid output"), std::string::npos) << senden.fehlerAusgabe;
    EXPECT_EQ(fremdeZeilen(senden.fehlerAusgabe), std::vector<std::string>{});
    EXPECT_EQ(orva_test::modulWert(m.sim, 2, kSeiteA, 0), "0");
    EXPECT_EQ(roh(gI, posImin), imin);
    EXPECT_EQ(roh(gA, posImax), imax);
    const std::string dann = lies("dann");
    for (int nr : {kSeiteA})
        EXPECT_EQ(orva_test::dateiWert(dann, nr, FELD_KANAL, 0), orva_test::dateiWert(erst, nr, FELD_KANAL, 0));
    for (int nr : {kImin, kImax})
        EXPECT_EQ(orva_test::dateiWert(dann, nr, FELD_MAGNET, 0), orva_test::dateiWert(erst, nr, FELD_MAGNET, 0));
}

// Fieldbus values edited in a file read from the module, sent and read back:
// a Profibus telegram type from 128 on (a narrow number the program keeps
// signed, though its limits lie above 0) and the telegrams of an
// eight-channel module past the fourth (whose index lies beyond the index
// parameter's listed maximum).
struct Bearbeitet {
    const char* was;
    ModulArt modul;
    int nr;
    int feld;
    std::vector<std::pair<int, std::string>> werte;  // index, value
};

class EditedValues : public ModuleKeeps, public testing::WithParamInterface<Bearbeitet> {};

TEST_P(EditedValues, ComeBackAsSent) {
    const Bearbeitet b = GetParam();
    Modul m(b.modul.family, b.modul.generation, b.modul.card, b.modul.bus);
    ASSERT_TRUE(m.start());
    ports = m.usbEintrag();
    const std::string erst = lies();
    const std::string bearbeitet = kopie(erst);
    for (const auto& [index, wert] : b.werte)
        ASSERT_TRUE(orva_test::setzeDateiWert(bearbeitet, b.nr, b.feld, index, wert)) << b.nr << " [" << index << "]";
    const Lauf senden = run({bearbeitet, "send", "noshow"});
    ASSERT_EQ(senden.code, 0) << senden.fehlerAusgabe;
    EXPECT_EQ(senden.fehlerAusgabe, "");
    const std::string dann = lies("dann");
    for (const auto& [index, wert] : b.werte)
        EXPECT_EQ(orva_test::dateiWert(dann, b.nr, b.feld, index), wert) << b.nr << " [" << index << "]";
}

INSTANTIATE_TEST_SUITE_P(
    Values, EditedValues,
    testing::Values(
        Bearbeitet{"TelegramTypeFrom128", {Family::BZF, 2, 0, 'B'}, 31002, FELD_TELEGRAMM, {{0, "200"}}},
        Bearbeitet{"TelegramsPastTheFourth", {Family::HX5, 1, 3, 'B'}, 31002, FELD_TELEGRAMM,
                   {{0, "11"}, {1, "12"}, {4, "15"}, {7, "18"}}}),
    [](const testing::TestParamInfo<Bearbeitet>& i) { return std::string(i.param.was); });

// A current feedback of the first controller takes its cable-break limit
// above 10 (a voltage feedback's range) as sent, whichever channel the limit
// test judges it from.
TEST_F(ModuleKeeps, AControllersCurrentFeedbackLimitsAreJudgedByItsOwnSignalType) {
    constexpr int kSignalTyp = 1201, kUntereGrenze = 1206, kStrom = 1;
    Modul m(Family::HX5, 2, 2);
    ASSERT_TRUE(m.start());
    ports = m.usbEintrag();
    const std::string erst = lies();
    const std::string bearbeitet = kopie(erst);
    ASSERT_TRUE(orva_test::setzeDateiWert(bearbeitet, kSignalTyp, FELD_REGLER, 0, std::to_string(kStrom)));
    ASSERT_TRUE(orva_test::setzeDateiWert(bearbeitet, kUntereGrenze, FELD_REGLER, 0, "12.000000000"));
    const Lauf senden = run({bearbeitet, "send", "noshow"});
    ASSERT_EQ(senden.code, 0) << senden.fehlerAusgabe;
    EXPECT_EQ(senden.fehlerAusgabe, "");
    const std::string dann = lies("dann");
    EXPECT_EQ(orva_test::dateiWert(dann, kSignalTyp, FELD_REGLER, 0), std::to_string(kStrom));
    double gelesen = 0.0;
    ASSERT_TRUE(bDateiDouble(orva_test::dateiWert(dann, kUntereGrenze, FELD_REGLER, 0).value_or(""), &gelesen));
    EXPECT_NEAR(gelesen, 12.0, 0.01);
}


}  // namespace
