// Every family, card type, protocol generation and fieldbus the program
// takes, read whole by a batch run of the real program ("save out.par
// noshow") and sent back by another ("out.par send noshow", with the word for
// the J1939 or HART set on some modules). Each family and generation walks
// whole on every card type and every bus: every value a send writes edited
// in the file read (the profiles' sequences of a module with the profile
// generator among them), the file sent, read and sent again: each run ends
// by itself with nothing on the error output, the second read gives every
// edited value as it was sent and every other value as the first read gave
// it, its fieldbus set is the one the module holds, within the catalogue's
// limits, and the second send leaves the module's values as they were. Every
// other kind is read and the file read sent back. A module the program does
// not take is refused with its reason there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/batch_fixture.h"
#include "common/set_compare.h"
#include "common/set_edit.h"
#include "core/device_state.h"

namespace {

using namespace batch_test;

struct Fall : ModulArt {
    const char* wort = "";  // the batch send's word for the J1939 or HART set, or none
};

std::string artNamen(const testing::TestParamInfo<ModulArt>& i) { return artName(i.param); }

std::string name(const testing::TestParamInfo<Fall>& i) {
    std::string n = artName(i.param);
    if (*i.param.wort) n += std::string("Send") + i.param.wort;
    return n;
}

// The families and protocol generations the program takes.
const std::vector<std::pair<Family, int>> kModule{{Family::ZT4, 2}, {Family::RLQ, 1}, {Family::RLQ, 2}, {Family::HX5, 1},
                                                  {Family::HX5, 2}, {Family::GN6, 2}, {Family::BZF, 2}};
constexpr char kBusse[] = {'A', 'B', 'C', 'D', 'E'};

// A kind of module; a J1939 or HART set is sent with its word on the even
// cards and without it on the odd ones, so that either way meets both
// generations.
Fall art(std::pair<Family, int> modul, int card, char bus) {
    Fall x;
    x.family = modul.first;
    x.generation = modul.second;
    x.card = card;
    x.bus = bus;
    x.wort = card % 2 != 0 ? "" : bus == 'D' ? "j1939" : bus == 'E' ? "hart" : "";
    return x;
}

// The kinds walked whole: every card type of each family and generation,
// each card on another fieldbus (none, Profibus, CANopen, J1939, HART) and
// the buses turned on by one from one module to the next, then a fifth run
// on the bus its four cards left out: every family and generation meets
// every card type and every bus, with no more runs than cards and buses.
std::vector<Fall> ganzeWege() {
    std::vector<Fall> f;
    for (std::size_t m = 0; m < kModule.size(); ++m)
        for (std::size_t lauf = 0; lauf <= 4; ++lauf) {
            const int card = lauf < 4 ? static_cast<int>(lauf) : static_cast<int>(m % 4);
            f.push_back(art(kModule[m], card, kBusse[(m + lauf) % 5]));
        }
    return f;
}

// Every other kind the program takes: each family and generation on each
// card type with each fieldbus.
std::vector<Fall> uebrigeArten() {
    const auto ganz = ganzeWege();
    std::vector<Fall> f;
    for (const auto& modul : kModule)
        for (int card = 0; card <= 3; ++card)
            for (const char bus : kBusse) {
                const bool gewandert = std::any_of(ganz.begin(), ganz.end(), [&](const Fall& g) {
                    return g.family == modul.first && g.generation == modul.second && g.card == card && g.bus == bus;
                });
                if (!gewandert) f.push_back(art(modul, card, bus));
            }
    return f;
}

// How the walk's send is asked for.
orva_test::Sendeweg sendeweg(const Fall& f) {
    return {f.bus ? f.bus : 'A', std::string(f.wort) == "j1939", std::string(f.wort) == "hart"};
}

// A second-generation module of card type 3 (as its configuration string
// names it: a GN6 or BZF of any card is an amplifier) comes with the profile
// generator and an output active in a sequence, and with sequences in two of
// its profiles, within the limits of every family: a file read from it holds
// the profile section, which the edit changes too. The profiles' values
// belong to that card type alone; another card with the profile generator's
// bit moves no sequence record.
constexpr std::size_t kKartentypStelle = 20;
bool mitProfilen(const orva_sim::Profile& p) {
    return p.generation == 2 && p.configuration.size() > kKartentypStelle && p.configuration[kKartentypStelle] == '3';
}
orva_sim::Profile modulProfil(const Fall& f) {
    orva_sim::Profile p = Modul::profil(f);
    if (!mitProfilen(p)) return p;
    p = mitMerkmal(std::move(p), kMerkmalFunktionen, 6);
    return mitMerkmal(std::move(p), kMerkmalBedienung, 4);
}
void abWerkProfile(orva_sim::SimModule& sim) {
    if (!mitProfilen(sim.profile())) return;
    orva_sim::ProfileRecord r;
    for (int i = 0; i < orva_sim::kProfileRecordValues; ++i)
        r[static_cast<std::size_t>(i)] = sim.v2(15, orva_sim::kProfileRecordFirst + i, 0).value_or(orva_sim::WireValue::u16(0));
    // From value 2 on: flags, command value, acceleration, speed,
    // deceleration (thousandths each), stop time, active output.
    const std::uint32_t werte[] = {0, 2000, 1000, 500, 1000, 10, 255};
    for (std::size_t i = 0; i < r.size(); ++i) r[i].number = werte[i];
    auto zweite = r;
    zweite[1].number = 5000;
    sim.setProfileRecords(0, {r, zweite});
    sim.setProfileRecords(2, {zweite});
}

// A walk's module with its factory profile records, started and listed as
// the USB module the batch run finds.
class Walk : public BatchRun, public testing::WithParamInterface<Fall> {
protected:
    void starte(Modul& m) {
        abWerkProfile(m.sim);
        ASSERT_TRUE(m.start());
        ports = m.usbEintrag();
    }
};

// What the module offers that the program should read whole.
class FamilyWalk : public Walk {};

// The module read, every value of its set that a send writes edited in the
// file (within its limits, on its step and the module's resolution), the
// file sent, the module read again: every edited value comes back as sent
// (the values a send leaves out come back as the module held them), every
// other value as it was; the fieldbus set each read brings is the one the
// module holds; and the set read sent back leaves the module as it was.
TEST_P(FamilyWalk, ABatchRunReadsTheWholeSetSendsItBackAndReadsTheSameSetAgain) {
    const Fall f = GetParam();
    const orva_sim::Profile profil = modulProfil(f);
    Modul m(profil);
    ASSERT_NO_FATAL_FAILURE(starte(m));
    const int proSequenz = orva_test::sequenzZeilen(profil);
    for (const char* ordner : {"erst", "bearbeitet", "dann"}) fs::create_directories(file(ordner));
    const std::string erst = file("erst/satz.par"), bearbeitet = file("bearbeitet/satz.par"),
                      dann = file("dann/satz.par");
    const auto sende = [&](const std::string& datei) {
        std::vector<std::string> worte{datei, "send", "noshow"};
        if (*f.wort) worte.push_back(f.wort);
        const Lauf l = run(worte);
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
    const int aktiveRegler = orva_test::aktiveRegler(erst, profil);

    const auto aenderungen = orva_test::satzBearbeiten(erst, bearbeitet, m.sim.profile());
    ASSERT_GT(aenderungen.size(), 20u) << "hardly anything edited";
    if (mitProfilen(profil)) {
        const auto imProfil = std::count_if(aenderungen.begin(), aenderungen.end(),
                                            [](const orva_test::Aenderung& a) { return a.schluessel.rfind("PD", 0) == 0; });
        EXPECT_GE(imProfil, 3 * (proSequenz - 1)) << "the profiles' sequences hardly edited";
    }
    ASSERT_TRUE(sende(bearbeitet));
    const Lauf wieder = run({"save", dann, "noshow"});
    ASSERT_EQ(wieder.code, 0) << wieder.fehlerAusgabe;
    EXPECT_EQ(wieder.fehlerAusgabe, "");
    busWieImModul(dann);

    // The date and time of the save.
    const std::vector<int> ohne{10641, 10642};
    const auto d = orva_test::rundreiseBefunde(aenderungen, orva_test::satzWerte(erst, proSequenz),
                                               orva_test::satzWerte(dann, proSequenz), sendeweg(f), aktiveRegler, ohne);
    EXPECT_TRUE(d.empty()) << d.size() << " of " << aenderungen.size() << " edited values not read back as sent:\n"
                           << orva_test::liste(d);

    // That set sent again leaves every value of the module as it was.
    const orva_test::Stand gesendet = orva_test::modulStand(m.sim);
    ASSERT_TRUE(sende(dann));
    const auto geaendert = orva_test::standUnterschiede(gesendet, orva_test::modulStand(m.sim), f.generation);
    EXPECT_TRUE(geaendert.empty()) << "values the second send changed in the module:\n" << orva_test::liste(geaendert);
}

INSTANTIATE_TEST_SUITE_P(Modules, FamilyWalk, testing::ValuesIn(ganzeWege()), name);

// Every other kind the program takes, read whole by a batch run and the file
// read sent back by another (with the word for the J1939 or HART set as
// above): both runs end by themselves with nothing on the error output, and
// the fieldbus set of the file is the one the module holds, within the
// catalogue's limits, before the send and after it (but for the values the
// send makes of its own with the word). What an edit of every value shows
// more, the whole walk of the same family, generation, card type and bus
// shows.
class FamilyWalkReadSend : public Walk {};

// The findings of busSatzBefunde but those on a value the send puts there of
// its own on that way (the J1939 name, the HART device id and date).
std::vector<std::string> ohneVomProgramm(std::vector<std::string> befunde, const orva_test::Sendeweg& weg) {
    std::erase_if(befunde, [&](const std::string& b) {
        const int nr = std::atoi(b.c_str());
        return std::any_of(orva_test::ausDemSenden().begin(), orva_test::ausDemSenden().end(), [&](const auto& r) {
            return r.vomProgramm && r.gilt(weg) && std::find(r.params.begin(), r.params.end(), nr) != r.params.end();
        });
    });
    return befunde;
}

TEST_P(FamilyWalkReadSend, ABatchRunReadsTheWholeSetAndSendsItBack) {
    const Fall f = GetParam();
    const orva_sim::Profile profil = modulProfil(f);
    Modul m(profil);
    ASSERT_NO_FATAL_FAILURE(starte(m));
    fs::create_directories(file("gelesen"));
    const std::string datei = file("gelesen/satz.par");
    const Lauf l = run({"save", datei, "noshow"});
    ASSERT_EQ(l.code, 0) << l.fehlerAusgabe;
    ASSERT_TRUE(fs::exists(datei));
    EXPECT_EQ(l.fehlerAusgabe, "");
    int gesehen = 0;
    const auto b = orva_test::busSatzBefunde(datei, m.sim, &gesehen);
    EXPECT_TRUE(b.empty()) << "fieldbus values of the file unlike the module's:\n" << orva_test::liste(b);
    if (f.bus != 'A') {
        EXPECT_GT(gesehen, 0) << "no fieldbus value in the file";
    }

    std::vector<std::string> worte{datei, "send", "noshow"};
    if (*f.wort) worte.push_back(f.wort);
    const Lauf senden = run(worte);
    ASSERT_EQ(senden.code, 0) << senden.fehlerAusgabe;
    EXPECT_EQ(senden.fehlerAusgabe, "");
    const auto nachher = ohneVomProgramm(orva_test::busSatzBefunde(datei, m.sim), sendeweg(f));
    EXPECT_TRUE(nachher.empty()) << "fieldbus values the send left unlike the file's:\n" << orva_test::liste(nachher);
}

INSTANTIATE_TEST_SUITE_P(Modules, FamilyWalkReadSend, testing::ValuesIn(uebrigeArten()), name);

// A ZT4 that speaks only the first generation is an older module, GN6 and BZF
// are spoken to in the second generation only, and the steering controller is
// not taken by this release: the run ends with the read failed (2), says why
// on the error output, naming the module's family, and writes no file. The
// steering controller has no USB id of the modules: its port is named.
class RefusedModule : public BatchRun, public testing::WithParamInterface<ModulArt> {};

TEST_P(RefusedModule, ABatchRunEndsAndSaysWhy) {
    const ModulArt f = GetParam();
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
                         testing::Values(ModulArt{Family::ZT4, 1, 1}, ModulArt{Family::GN6, 1, 1}, ModulArt{Family::BZF, 1, 3},
                                         ModulArt{Family::QRN, 2, 3}, ModulArt{Family::QRN, 1, 3}),
                         artNamen);

// A text is all that stands before its end mark: a channel name with blanks
// at both ends is read as it is, saved as it is and sent back as it is.
class TextsKeepTheirBlanks : public BatchRun, public testing::WithParamInterface<ModulArt> {};

TEST_P(TextsKeepTheirBlanks, ThroughReadFileAndSend) {
    constexpr int kKanalName = 301;
    const std::string kanalName = " Lift 2 ";
    const ModulArt f = GetParam();
    Modul m(f.family, f.generation, f.card);
    ASSERT_TRUE(m.start());
    const auto [g, nr] = orva_test::modulOrt(f.generation, kKanalName);
    if (f.generation == 1) m.sim.setV1(g, nr, 0, kanalName);
    else m.sim.setV2(g, nr, 0, orva_sim::WireValue::txt(kanalName));
    ports = m.usbEintrag();
    const Lauf l = run({"save", file("satz.par"), "noshow"});
    ASSERT_EQ(l.code, 0) << l.fehlerAusgabe;
    EXPECT_EQ(orva_test::dateiWert(file("satz.par"), kKanalName, FELD_KANAL, 0), kanalName);
    // Sent to a module that holds another name meanwhile, it brings it back.
    if (f.generation == 1) m.sim.setV1(g, nr, 0, "Pump");
    else m.sim.setV2(g, nr, 0, orva_sim::WireValue::txt("Pump"));
    const Lauf senden = run({file("satz.par"), "send", "noshow"});
    ASSERT_EQ(senden.code, 0) << senden.fehlerAusgabe;
    EXPECT_EQ(orva_test::modulWert(m.sim, f.generation, kKanalName, 0), kanalName);
}

INSTANTIATE_TEST_SUITE_P(Modules, TextsKeepTheirBlanks,
                         testing::Values(ModulArt{Family::HX5, 1, 1}, ModulArt{Family::HX5, 2, 1}), artNamen);

// A file written before the closing line named the protocol generation, of a
// first-generation RLQ or HX5, brings its values to such a module: the
// digital output of a channel (1101, which only first-generation sets keep)
// goes back as the file holds it, not as "not used" (255).
class OldFile : public BatchRun, public testing::WithParamInterface<ModulArt> {};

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
    const ModulArt f = GetParam();
    Modul m(f.family, f.generation, f.card);
    ASSERT_TRUE(m.start());
    const int kanaele = m.sim.profile().channels;
    // Channel 0 switches the first digital output, the others none; the
    // module holds the opposite when the file is sent.
    const auto [g, nr] = orva_test::modulOrt(f.generation, kDigAusgang);
    const auto belege = [&](const char* erster, const char* andere) {
        for (int k = 0; k < kanaele; ++k) m.sim.setV1(g, nr, k, k == 0 ? erster : andere);
    };
    belege("0", "255");
    ports = m.usbEintrag();
    const Lauf l = run({"save", file("alt.par"), "noshow"});
    ASSERT_EQ(l.code, 0) << l.fehlerAusgabe;
    for (int k = 0; k < kanaele; ++k) ASSERT_EQ(orva_test::dateiWert(file("alt.par"), kDigAusgang, FELD_KANAL, k), k == 0 ? "0" : "255") << k;
    alteForm(file("alt.par"));
    belege("255", "0");
    const Lauf senden = run({file("alt.par"), "send", "noshow"});
    ASSERT_EQ(senden.code, 0) << senden.fehlerAusgabe;
    for (int k = 0; k < kanaele; ++k)
        EXPECT_EQ(orva_test::modulWert(m.sim, f.generation, kDigAusgang, k), k == 0 ? "0" : "255") << "channel " << k;
}

INSTANTIATE_TEST_SUITE_P(Modules, OldFile, testing::Values(ModulArt{Family::RLQ, 1, 1}, ModulArt{Family::HX5, 1, 0}), artNamen);

}  // namespace
