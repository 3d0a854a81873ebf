// Every family, card type, protocol generation and fieldbus the simulated
// module offers, read whole by a batch run of the real program ("save
// out.par noshow"), sent back by another ("out.par send noshow"), read and
// sent again: each run ends by itself with nothing on the error output, the
// second read gives the same set as the first, value for value, its
// fieldbus set is the one the module holds, within the catalogue's limits,
// and the second send leaves the module's values as they were;
// a module the program does not take is refused with its reason there.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/batch_fixture.h"
#include "catalogue/transfer_groups.h"
#include "common/set_compare.h"
#include "core/device_state.h"

namespace {

using namespace batch_test;

struct Fall {
    Family family;
    int generation;
    int card;
    char bus = 0;  // 0: the family's own ('A', none)
};

std::string name(const testing::TestParamInfo<Fall>& i) {
    static const char* const kNamen[] = {"ZT4", "RLQ", "HX5", "GN6", "BZF", "QRN"};
    std::string n = std::string(kNamen[static_cast<int>(i.param.family)]) + "Gen" +
                    std::to_string(i.param.generation) + "Card" + std::to_string(i.param.card);
    if (i.param.bus) n += std::string("Bus") + i.param.bus;
    return n;
}

// Every card type of each family and generation, each card on another
// fieldbus (none, Profibus, CANopen, J1939, HART) and the buses turned on by
// one from one module to the next: every bus meets both generations and
// nearly every family, with no more runs than cards.
std::vector<Fall> alle(const std::vector<std::pair<Family, int>>& module) {
    static constexpr char kBusse[] = {'A', 'B', 'C', 'D', 'E'};
    std::vector<Fall> f;
    for (std::size_t m = 0; m < module.size(); ++m)
        for (int card = 0; card <= 3; ++card)
            f.push_back({module[m].first, module[m].second, card, kBusse[(m + static_cast<std::size_t>(card)) % 5]});
    return f;
}

// What the module offers that the program should read whole.
class FamilyWalk : public BatchRun, public testing::WithParamInterface<Fall> {};

TEST_P(FamilyWalk, ABatchRunReadsTheWholeSetSendsItBackAndReadsTheSameSetAgain) {
    const Fall f = GetParam();
    Modul m(f.family, f.generation, f.card, f.bus);
    ASSERT_TRUE(m.start());
    ports = m.usbEintrag();
    fs::create_directories(file("erst"));
    fs::create_directories(file("dann"));
    const std::string erst = file("erst/satz.par"), dann = file("dann/satz.par");
    const auto sende = [&](const std::string& datei) {
        const Lauf l = run({datei, "send", "noshow"});
        EXPECT_EQ(l.code, 0) << l.fehlerAusgabe;
        EXPECT_EQ(l.fehlerAusgabe, "");
        return l.code == 0;
    };
    // The fieldbus set the file holds is the module's, within its limits.
    const auto busWieImModul = [&](const std::string& datei) {
        int gesehen = 0;
        const auto b = orva_test::busSatzBefunde(datei, m.sim, &gesehen);
        EXPECT_TRUE(b.empty()) << "fieldbus values of " << datei << " unlike the module's:\n" << orva_test::liste(b);
        if (f.bus != 'A') {
            EXPECT_GT(gesehen, 0) << "no fieldbus value in " << datei;
        }
    };
    const Lauf l = run({"save", erst, "noshow"});
    ASSERT_EQ(l.code, 0) << l.fehlerAusgabe;
    ASSERT_TRUE(fs::exists(erst));
    EXPECT_EQ(l.fehlerAusgabe, "");
    busWieImModul(erst);
    // The set read goes back to the module whole; a read of the module then
    // gives the same set again, value for value. (The module the program
    // first met may hold values the read put right, which the send then
    // brought to the module.)
    ASSERT_TRUE(sende(erst));
    const orva_test::Stand gesendet = orva_test::modulStand(m.sim);
    const Lauf wieder = run({"save", dann, "noshow"});
    ASSERT_EQ(wieder.code, 0) << wieder.fehlerAusgabe;
    const auto d = orva_test::zeilenUnterschiede(orva_test::satzZeilen(erst), orva_test::satzZeilen(dann));
    EXPECT_TRUE(d.empty()) << "the second read differs from the first:\n" << orva_test::liste(d);
    busWieImModul(dann);
    // That set sent again leaves every value of the module as it was.
    ASSERT_TRUE(sende(dann));
    const auto geaendert = orva_test::standUnterschiede(gesendet, orva_test::modulStand(m.sim), f.generation);
    EXPECT_TRUE(geaendert.empty()) << "values the second send changed in the module:\n" << orva_test::liste(geaendert);
}

INSTANTIATE_TEST_SUITE_P(Modules, FamilyWalk,
                         testing::ValuesIn(alle({{Family::ZT4, 2},
                                                 {Family::RLQ, 1},
                                                 {Family::RLQ, 2},
                                                 {Family::HX5, 1},
                                                 {Family::HX5, 2},
                                                 {Family::GN6, 2},
                                                 {Family::BZF, 2}})),
                         name);

// A ZT4 that speaks only the first generation is an older module, GN6 and BZF
// are spoken to in the second generation only, and the steering controller is
// not taken by this release: the run ends with the read failed (2), says why
// on the error output, naming the module's family, and writes no file. The
// steering controller has no USB id of the modules: its port is named.
class RefusedModule : public BatchRun, public testing::WithParamInterface<Fall> {};

TEST_P(RefusedModule, ABatchRunEndsAndSaysWhy) {
    const Fall f = GetParam();
    Modul m(f.family, f.generation, f.card);
    ASSERT_TRUE(m.start());
    std::vector<std::string> args{"save", file("out.par"), "noshow"};
    if (f.family == Family::QRN) args.push_back(m.sim.portPath());
    else ports = m.usbEintrag();
    const Lauf l = run(args);
    EXPECT_EQ(l.code, 2) << l.fehlerAusgabe;
    EXPECT_FALSE(fs::exists(file("out.par")));
    EXPECT_NE(l.fehlerAusgabe.find("ORVA:"), std::string::npos) << "the reason on the error output";
    const std::string familie = std::string(pcGetDeviceName(static_cast<int>(f.family))) + "-Electronic";
    EXPECT_NE(l.fehlerAusgabe.find(familie), std::string::npos) << "the module is not named:\n" << l.fehlerAusgabe;
    EXPECT_EQ(l.fehlerAusgabe.find("repeat"), std::string::npos) << l.fehlerAusgabe;
    EXPECT_EQ(fremdeZeilen(l.fehlerAusgabe), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Modules, RefusedModule,
                         testing::Values(Fall{Family::ZT4, 1, 1}, Fall{Family::GN6, 1, 1}, Fall{Family::BZF, 1, 3},
                                         Fall{Family::QRN, 2, 3}, Fall{Family::QRN, 1, 3}),
                         name);

// Where a module of the generation keeps a parameter: second generation
// (group, position), first generation (write code, item).
std::pair<int, int> ort(int generation, int param) {
    vSetQVLV2Flag(generation == 2 ? 1 : 0);
    int gruppe = 0;
    const int nr = iGetParamGruppeMC(&gruppe, param);
    return {gruppe, nr};
}

// The module's value of a parameter as text (a number of the second generation in decimal).
std::string modulWert(const orva_sim::SimModule& sim, int generation, int param, int instanz) {
    const auto [g, nr] = ort(generation, param);
    if (generation == 1) return sim.v1(g, nr, instanz).value_or("(none)");
    const auto v = sim.v2(g, nr, instanz);
    if (!v) return "(none)";
    return v->kind == orva_sim::WireValue::Kind::Text ? v->text : std::to_string(v->number);
}

// The value a file holds for a parameter of a channel (field 0 of its line).
std::string dateiWert(const fs::path& datei, int param, int kanal) {
    for (const std::string& z : orva_test::satzZeilen(datei)) {
        std::vector<std::string> felder;
        std::size_t a = 0;
        for (std::size_t e; (e = z.find_first_of("\x1A\x19", a)) != std::string::npos; a = e + 1)
            felder.push_back(z.substr(a, e - a));
        if (felder.size() > 4 && felder[2] == std::to_string(param) && felder[4] == std::to_string(kanal))
            return felder[0];
    }
    return "(none)";
}

// The file with one value of a channel (field 0 of its line) replaced.
void setzeDateiWert(const fs::path& datei, int param, int kanal, const std::string& wert) {
    std::ifstream in(datei, std::ios::binary);
    std::string alt((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    const std::string kennung = "\x1A" + std::to_string(param) + "\x1A-1\x1A" + std::to_string(kanal) + "\x1A";
    const std::size_t p = alt.find(kennung);
    ASSERT_NE(p, std::string::npos) << param << " of channel " << kanal;
    const std::size_t typ = alt.rfind('\x1A', p - 1);
    const std::size_t anfang = alt.rfind('\n', typ) + 1;
    alt.replace(anfang, typ - anfang, wert);
    std::ofstream(datei, std::ios::binary | std::ios::trunc) << alt;
}

// A set whose channel drives a solenoid the module does not have (a GN6 with
// one solenoid, its channel's side A on the second one) is judged alike by
// the send and the read: the assignment lies within its limits, so the send
// takes the set and the module holds it; a read of the module then takes
// that set too, and it goes back and comes again as it is. The solenoid the
// module lacks has no values, neither to send nor to test.
TEST_F(BatchRun, ASetWhoseChannelDrivesASolenoidTheModuleLacksIsJudgedAlikeBySendAndRead) {
    constexpr int kSeiteA = 901;  // the solenoid driven by a channel's side A
    Modul m(Family::GN6, 2, 3);
    ASSERT_TRUE(m.start());
    const std::string konfig = m.sim.profile().configuration;
    ASSERT_EQ(std::count_if(konfig.begin() + 8, konfig.begin() + 16, [](char c) { return c == 'P' || c == 'S' || c == 'U'; }), 1)
        << "one solenoid output: " << konfig;
    ports = m.usbEintrag();
    fs::create_directories(file("erst"));
    fs::create_directories(file("dann"));
    const std::string erst = file("erst/satz.par"), dann = file("dann/satz.par");
    const Lauf l = run({"save", erst, "noshow"});
    ASSERT_EQ(l.code, 0) << l.fehlerAusgabe;
    ASSERT_EQ(dateiWert(erst, kSeiteA, 0), "0");
    ASSERT_NO_FATAL_FAILURE(setzeDateiWert(erst, kSeiteA, 0, "1"));
    const Lauf senden = run({erst, "send", "noshow"});
    EXPECT_EQ(senden.code, 0) << senden.fehlerAusgabe;
    EXPECT_EQ(senden.fehlerAusgabe, "");
    EXPECT_EQ(modulWert(m.sim, 2, kSeiteA, 0), "1");
    const Lauf lesen = run({"save", dann, "noshow"});
    ASSERT_EQ(lesen.code, 0) << lesen.fehlerAusgabe;
    EXPECT_EQ(lesen.fehlerAusgabe, "");
    EXPECT_EQ(dateiWert(dann, kSeiteA, 0), "1");
    // That set goes back and comes again as it is.
    fs::create_directories(file("zuletzt"));
    const std::string zuletzt = file("zuletzt/satz.par");
    const Lauf wieder = run({dann, "send", "noshow"});
    ASSERT_EQ(wieder.code, 0) << wieder.fehlerAusgabe;
    const Lauf nochmal = run({"save", zuletzt, "noshow"});
    ASSERT_EQ(nochmal.code, 0) << nochmal.fehlerAusgabe;
    const auto d = orva_test::zeilenUnterschiede(orva_test::satzZeilen(dann), orva_test::satzZeilen(zuletzt));
    EXPECT_TRUE(d.empty()) << "the second read differs from the first:\n" << orva_test::liste(d);
}

// A text is all that stands before its end mark: a channel name with blanks
// at both ends is read as it is, saved as it is and sent back as it is.
class TextsKeepTheirBlanks : public BatchRun, public testing::WithParamInterface<Fall> {};

TEST_P(TextsKeepTheirBlanks, ThroughReadFileAndSend) {
    constexpr int kKanalName = 301;
    const std::string kanalName = " Lift 2 ";
    const Fall f = GetParam();
    Modul m(f.family, f.generation, f.card);
    ASSERT_TRUE(m.start());
    const auto [g, nr] = ort(f.generation, kKanalName);
    if (f.generation == 1) m.sim.setV1(g, nr, 0, kanalName);
    else m.sim.setV2(g, nr, 0, orva_sim::WireValue::txt(kanalName));
    ports = m.usbEintrag();
    const Lauf l = run({"save", file("satz.par"), "noshow"});
    ASSERT_EQ(l.code, 0) << l.fehlerAusgabe;
    EXPECT_EQ(dateiWert(file("satz.par"), kKanalName, 0), kanalName);
    // Sent to a module that holds another name meanwhile, it brings it back.
    if (f.generation == 1) m.sim.setV1(g, nr, 0, "Pump");
    else m.sim.setV2(g, nr, 0, orva_sim::WireValue::txt("Pump"));
    const Lauf senden = run({file("satz.par"), "send", "noshow"});
    ASSERT_EQ(senden.code, 0) << senden.fehlerAusgabe;
    EXPECT_EQ(modulWert(m.sim, f.generation, kKanalName, 0), kanalName);
}

INSTANTIATE_TEST_SUITE_P(Modules, TextsKeepTheirBlanks,
                         testing::Values(Fall{Family::HX5, 1, 1}, Fall{Family::HX5, 2, 1}), name);

// A file written before the closing line named the protocol generation, of a
// first-generation RLQ or HX5, brings its values to such a module: the
// digital output of a channel (1101, which only first-generation sets keep)
// goes back as the file holds it, not as "not used" (255).
class OldFile : public BatchRun, public testing::WithParamInterface<Fall> {};

// The file as it was written before the closing line: no closing line, no
// whole-file mark in the version line.
void alteForm(const fs::path& datei) {
    std::ifstream in(datei, std::ios::binary);
    std::string alt((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    std::istringstream zeilen(alt);
    std::string neu;
    int nummer = 0;
    for (std::string z; std::getline(zeilen, z);) {
        ++nummer;
        if (z.rfind("END;", 0) == 0) continue;
        if (nummer == 2) {
            const auto marke = z.find(" / END ");
            ASSERT_NE(marke, std::string::npos) << z;
            z = z.substr(0, marke) + "\r";
        }
        neu += z + "\n";
    }
    std::ofstream(datei, std::ios::binary | std::ios::trunc) << neu;
}

TEST_P(OldFile, OfAFirstGenerationModuleSendsItsValues) {
    constexpr int kDigAusgang = 1101;
    const Fall f = GetParam();
    Modul m(f.family, f.generation, f.card);
    ASSERT_TRUE(m.start());
    const int kanaele = m.sim.profile().channels;
    // Channel 0 switches the first digital output, the others none; the
    // module holds the opposite when the file is sent.
    const auto [g, nr] = ort(f.generation, kDigAusgang);
    const auto belege = [&](const char* erster, const char* andere) {
        for (int k = 0; k < kanaele; ++k) m.sim.setV1(g, nr, k, k == 0 ? erster : andere);
    };
    belege("0", "255");
    ports = m.usbEintrag();
    const Lauf l = run({"save", file("alt.par"), "noshow"});
    ASSERT_EQ(l.code, 0) << l.fehlerAusgabe;
    for (int k = 0; k < kanaele; ++k) ASSERT_EQ(dateiWert(file("alt.par"), kDigAusgang, k), k == 0 ? "0" : "255") << k;
    alteForm(file("alt.par"));
    belege("255", "0");
    const Lauf senden = run({file("alt.par"), "send", "noshow"});
    ASSERT_EQ(senden.code, 0) << senden.fehlerAusgabe;
    for (int k = 0; k < kanaele; ++k)
        EXPECT_EQ(modulWert(m.sim, f.generation, kDigAusgang, k), k == 0 ? "0" : "255") << "channel " << k;
}

INSTANTIATE_TEST_SUITE_P(Modules, OldFile, testing::Values(Fall{Family::RLQ, 1, 1}, Fall{Family::HX5, 1, 0}), name);

}  // namespace
