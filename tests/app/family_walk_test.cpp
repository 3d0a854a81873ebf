// Every family, card type, protocol generation and fieldbus the simulated
// module offers, read whole by a batch run of the real program ("save
// out.par noshow"), every value a send writes edited in the file read, the
// file sent by another run ("out.par send noshow", with the word for the
// J1939 or HART set on some modules), read and sent again: each run ends by
// itself with nothing on the error output, the second read gives every
// edited value as it was sent and every other value as the first read gave
// it, its fieldbus set is the one the module holds, within the catalogue's
// limits, and the second send leaves the module's values as they were; a
// module the program does not take is refused with its reason there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <tuple>
#include <string>
#include <utility>
#include <vector>

#include "app/batch_fixture.h"
#include "catalogue/transfer_groups.h"
#include "common/set_compare.h"
#include "common/set_edit.h"
#include "core/device_state.h"

namespace {

using namespace batch_test;

struct Fall {
    Family family;
    int generation;
    int card;
    char bus = 0;           // 0: the family's own ('A', none)
    const char* wort = "";  // the batch send's word for the J1939 or HART set, or none
};

std::string name(const testing::TestParamInfo<Fall>& i) {
    static const char* const kNamen[] = {"ZT4", "RLQ", "HX5", "GN6", "BZF", "QRN"};
    std::string n = std::string(kNamen[static_cast<int>(i.param.family)]) + "Gen" +
                    std::to_string(i.param.generation) + "Card" + std::to_string(i.param.card);
    if (i.param.bus) n += std::string("Bus") + i.param.bus;
    if (*i.param.wort) n += std::string("Send") + i.param.wort;
    return n;
}

// Every card type of each family and generation, each card on another
// fieldbus (none, Profibus, CANopen, J1939, HART) and the buses turned on by
// one from one module to the next: every bus meets both generations and
// nearly every family, with no more runs than cards. A J1939 or HART set is
// sent with its word on the even cards and without it on the odd ones, so
// that either way meets both generations.
std::vector<Fall> alle(const std::vector<std::pair<Family, int>>& module) {
    static constexpr char kBusse[] = {'A', 'B', 'C', 'D', 'E'};
    std::vector<Fall> f;
    for (std::size_t m = 0; m < module.size(); ++m)
        for (int card = 0; card <= 3; ++card) {
            const char bus = kBusse[(m + static_cast<std::size_t>(card)) % 5];
            const char* wort = card % 2 != 0 ? "" : bus == 'D' ? "j1939" : bus == 'E' ? "hart" : "";
            f.push_back({module[m].first, module[m].second, card, bus, wort});
        }
    return f;
}

bool regler(const Fall& f) { return f.card >= 2; }
bool verstaerker(const Fall& f) { return f.card < 2; }
bool ersteGenerationRegler(const Fall& f) { return f.generation == 1 && f.card >= 2; }
bool ohneJ1939Wort(const Fall& f) { return f.bus == 'D' && std::string(f.wort) != "j1939"; }
bool mitJ1939Wort(const Fall& f) { return f.bus == 'D' && std::string(f.wort) == "j1939"; }
bool ohneHartWort(const Fall& f) { return f.bus == 'E' && std::string(f.wort) != "hart"; }
bool mitHartWort(const Fall& f) { return f.bus == 'E' && std::string(f.wort) == "hart"; }
bool immer(const Fall&) { return true; }

// What a send leaves out by design, and why: the value edited in the file
// does not reach the module, so the read after the send gives the module's
// own value again.
struct NichtGesendet {
    std::vector<int> params;
    bool (*gilt)(const Fall&);
    const char* warum;
    bool vomProgramm = false;  // the send puts a value of its own there instead: not compared
};
const NichtGesendet kNichtGesendet[] = {
    {{1501, 1502, 1503, 1504, 1505, 1506, 1507, 1508, 1509}, immer,
     "temperature statistics and operating hours: what the module measured; only the statistics window clears them"},
    {{10911, 10912, 10913, 10915}, immer,
     "the ADC trim (group 61) travels only from the ADC scaling dialog, never with the whole set"},
    {{1820}, immer, "1820 has no place of its own on the module: it is kept where 1801 is, which the read gives to 1801"},
    {{32002, 32003, 32005}, ohneJ1939Wort,
     "J1939 set without the word j1939: only the index settings (32001, 32004, 32006) go out, the set is read back"},
    {{32003}, mitJ1939Wort, "J1939 set with the word j1939: the name's high double word is made from the module's serial number",
     true},
    {{33002, 33003, 33004, 33005, 33006, 33007, 33008, 33009}, ohneHartWort,
     "HART set without the word hart: it is only read back"},
    {{33004, 33007, 33008, 33009}, mitHartWort,
     "HART set with the word hart: the device id is made from the module's serial number, the date goes out as its defaults",
     true},
};

// Values the edited round trip leaves alone while another change mends what
// keeps them from coming back as sent (an entry goes once its mend is in):
// they are neither edited nor compared. The profiles' sequences (the file's
// profile section) wait likewise for the change that makes a profile's
// command value and speed fit their requests (185, 186).
struct Ausstehend {
    const char* aenderung;      // the change that mends it
    std::vector<int> params;    // these parameters
    std::vector<int> faktoren;  // and those that convert with these factors
    bool (*gilt)(const Fall&);
    const char* warum;
};
const Ausstehend kAusstehend[] = {
    {"sends", {1413, 1418}, {}, verstaerker,
     "a switching threshold's level converts with the factor 11535, which amplifier cards do not have"},
    {"sends",
     {206, 605, 606, 607, 608, 609, 610, 611, 1215, 1216, 1217, 1302, 1303, 1309, 1310, 1311, 1312, 1319, 1320, 1321, 1322,
      1402, 1405, 1408, 1413, 1418, 1901, 1902, 1904, 2003, 2004, 101214, 101215, 101901, 101902, 101903, 101904, 101905,
      101906, 101907, 101918, 210028, 210029, 210033},
     {11528, 11535}, regler,
     "values in the controller's units (factors 11528, 11535) on controller cards: the send's limit test takes the "
     "factors the program works out from the set, the conversion those the module reports"},
    {"sends", {1301}, {}, ersteGenerationRegler,
     "the displayed unit's limits are read as a double on first-generation controllers"},
    {"sends", {508, 514, 10507}, {}, ersteGenerationRegler,
     "the command value's range moves the limits of the values in the factor 11528's units, which a first-generation "
     "controller's send and read scale differently"},
    {"profiles", {30014, 30017}, {}, immer,
     "the range (0 to 65535) over the factor 0.1 does not fit the 16-bit request of a PDO's inhibit and event time"},
    {"profiles", {511, 1901, 1902}, {}, immer,
     "the range over the factor 11528 that the set's scaling gives does not fit the 16-bit request"},
};

// How a send treats an edited value: sends it, leaves it out (the module
// keeps its own) or puts a value of its own there.
enum class Gesendet { Ja, Nein, VomProgramm };
Gesendet gesendet(const Fall& f, const orva_test::Aenderung& a, std::string* warum) {
    // A controller beyond the module's active ones is neither read nor sent:
    // after a read it holds what the program gives it.
    if (a.reglerAusserhalb) return Gesendet::VomProgramm;
    for (const auto& n : kNichtGesendet)
        if (n.gilt(f) && std::find(n.params.begin(), n.params.end(), a.nr) != n.params.end()) {
            *warum = n.warum;
            return n.vomProgramm ? Gesendet::VomProgramm : Gesendet::Nein;
        }
    return Gesendet::Ja;
}

orva_test::Liegenlassen ausstehend(const Fall& f) {
    return [f](int nr, int faktor) {
        const auto in = [](const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); };
        return std::any_of(std::begin(kAusstehend), std::end(kAusstehend),
                           [&](const Ausstehend& a) { return a.gilt(f) && (in(a.params, nr) || in(a.faktoren, faktor)); });
    };
}

// What the module offers that the program should read whole.
class FamilyWalk : public BatchRun, public testing::WithParamInterface<Fall> {};

// The module read, every value of its set that a send writes edited in the
// file (within its limits, on its step and the module's resolution), the
// file sent, the module read again: every edited value comes back as sent
// (the values a send leaves out come back as the module held them), every
// other value as it was; the fieldbus set each read brings is the one the
// module holds; and the set read sent back leaves the module as it was.
TEST_P(FamilyWalk, ABatchRunReadsTheWholeSetSendsItBackAndReadsTheSameSetAgain) {
    const Fall f = GetParam();
    Modul m(f.family, f.generation, f.card, f.bus);
    ASSERT_TRUE(m.start());
    ports = m.usbEintrag();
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

    std::vector<std::string> liegengelassen;
    const auto aenderungen = orva_test::satzBearbeiten(erst, bearbeitet, m.sim.profile(), ausstehend(f), &liegengelassen);
    ASSERT_GT(aenderungen.size(), 20u) << "hardly anything edited";
    ASSERT_TRUE(sende(bearbeitet));
    const Lauf wieder = run({"save", dann, "noshow"});
    ASSERT_EQ(wieder.code, 0) << wieder.fehlerAusgabe;
    EXPECT_EQ(wieder.fehlerAusgabe, "");
    busWieImModul(dann);

    // The date and time of the save.
    const std::vector<int> ohne{10641, 10642};
    const auto vorher = orva_test::satzWerte(erst);
    const auto nachher = orva_test::satzWerte(dann);
    const auto gelesen = [&](const std::string& k) {
        const auto it = nachher.find(k);
        return it == nachher.end() ? std::string("(none)") : it->second;
    };
    std::vector<std::string> d;
    // What waits for another change is not looked at.
    std::map<std::string, bool> angesehen;
    for (const auto& k : liegengelassen) angesehen[k] = true;
    for (const auto& a : aenderungen) {
        angesehen[a.schluessel] = true;
        const std::string g = gelesen(a.schluessel);
        std::string warum;
        const Gesendet wie = gesendet(f, a, &warum);
        if (wie == Gesendet::VomProgramm) continue;
        if (wie == Gesendet::Nein) {
            if (!orva_test::gleicherWert(a, a.alt, g))
                d.push_back(a.schluessel + ": " + a.alt + " became " + g + " (file " + a.neu + "), yet " + warum);
        } else if (!orva_test::wieGesendet(a, g)) {
            d.push_back(a.schluessel + ": " + a.alt + " edited to " + a.neu + ", read back " + g);
        }
    }
    for (const auto& [k, v] : vorher) {
        if (angesehen.count(k)) continue;
        const int nr = std::atoi(k.c_str());
        if (std::find(ohne.begin(), ohne.end(), nr) != ohne.end()) continue;
        if (gelesen(k) != v) d.push_back(k + ": not edited, " + v + " read back as " + gelesen(k));
    }
    EXPECT_TRUE(d.empty()) << d.size() << " of " << aenderungen.size()
                           << " edited values not read back as sent:\n" << orva_test::liste(d);

    // That set sent again leaves every value of the module as it was.
    const orva_test::Stand gesendet = orva_test::modulStand(m.sim);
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


// What a module keeps of what it is sent, through batch runs of the real
// program: the module read, values of its set edited in the file, the file
// sent, the module (and a read of it) holding what was sent.
class ModuleKeeps : public BatchRun {
protected:
    // Reads the module into <ordner>/satz.par, in a folder of the test's own.
    std::string lies(const std::string& ordner = "erst") {
        fs::create_directories(file(ordner));
        const std::string datei = file(ordner + "/satz.par");
        const Lauf l = run({"save", datei, "noshow"});
        EXPECT_EQ(l.code, 0) << l.fehlerAusgabe;
        EXPECT_EQ(l.fehlerAusgabe, "");
        return datei;
    }
};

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
    const auto [g, pos] = ort(2, kErsteFunktion);
    const auto zeile = [&](int kanal) { return m.sim.v2(g, pos, kanal).value_or(orva_sim::WireValue{}).text; };
    EXPECT_EQ(zeile(0).size(), 13u) << "the row of a new module";
    const std::string erst = lies();
    ASSERT_EQ(orva_test::dateiZeilenWert(erst, kZweiteStellgroesse, FELD_KANAL, 0), "255");
    fs::create_directories(file("bearbeitet"));
    const std::string bearbeitet = file("bearbeitet/satz.par");
    fs::copy_file(erst, bearbeitet);
    ASSERT_TRUE(orva_test::setzeDateiZeilenWert(bearbeitet, kZweiteStellgroesse, FELD_KANAL, 0, std::to_string(kAusgang1)));
    const Lauf senden = run({bearbeitet, "send", "noshow"});
    ASSERT_EQ(senden.code, 0) << senden.fehlerAusgabe;
    EXPECT_EQ(senden.fehlerAusgabe, "");
    const std::string nach = zeile(0);
    ASSERT_EQ(nach.size(), 13u) << "the row keeps its length";
    EXPECT_EQ(static_cast<unsigned char>(nach[kZweiteStellgroesse - kErsteFunktion]), kAusgang1);
    const std::string dann = lies("dann");
    EXPECT_EQ(orva_test::dateiZeilenWert(dann, kZweiteStellgroesse, FELD_KANAL, 0), std::to_string(kAusgang1));
}

// A module whose row is shorter than the functions its capabilities name
// (an RLQ that moves ten) lacks the functions past it: the read gives them
// no output ("not used", 255), as a single value's read does, never output 1.
TEST_F(ModuleKeeps, FunctionsPastAShorterRowAreReadAsNotUsed) {
    constexpr int kErsteFunktion = 1103;
    Modul m(Family::RLQ, 2, 1);
    ASSERT_TRUE(m.start());
    ports = m.usbEintrag();
    const auto [g, pos] = ort(2, kErsteFunktion);
    const int kanaele = m.sim.profile().channels;
    for (int k = 0; k < kanaele; ++k) m.sim.setV2(g, pos, k, orva_sim::WireValue::txt(std::string(10, '\0')));
    const std::string erst = lies();
    for (int k = 0; k < kanaele; ++k) {
        EXPECT_EQ(orva_test::dateiZeilenWert(erst, kErsteFunktion, FELD_KANAL, k), "0") << "channel " << k;
        for (int nr : {1113, 1114, 1115})
            EXPECT_EQ(orva_test::dateiZeilenWert(erst, nr, FELD_KANAL, k), "255") << nr << " of channel " << k;
    }
}

// A first-generation module keeps a name for each channel (301) and for the
// controller of each (302): names edited one by one reach it one by one and
// a read gives each back.
class NamesPerChannel : public ModuleKeeps, public testing::WithParamInterface<Fall> {};

TEST_P(NamesPerChannel, ReachTheModuleAndComeBack) {
    const Fall f = GetParam();
    Modul m(f.family, f.generation, f.card);
    ASSERT_TRUE(m.start());
    ports = m.usbEintrag();
    const std::string erst = lies();
    fs::create_directories(file("bearbeitet"));
    const std::string bearbeitet = file("bearbeitet/satz.par");
    fs::copy_file(erst, bearbeitet);
    // The names the file holds: channel lines for 301, controller lines for 302.
    std::vector<std::tuple<int, int, int, std::string>> namen;  // parameter, field, index, name
    for (int k = 0; k < 2; ++k) {
        namen.emplace_back(301, FELD_KANAL, k, "Lift " + std::to_string(k + 1));
        if (f.card >= 2) namen.emplace_back(302, FELD_REGLER, k, "Pos " + std::to_string(k + 1));
    }
    for (const auto& [nr, feld, index, name] : namen) {
        if (orva_test::dateiZeilenWert(erst, nr, feld, index) == "(none)") continue;
        ASSERT_TRUE(orva_test::setzeDateiZeilenWert(bearbeitet, nr, feld, index, name));
    }
    const Lauf senden = run({bearbeitet, "send", "noshow"});
    ASSERT_EQ(senden.code, 0) << senden.fehlerAusgabe;
    const std::string dann = lies("dann");
    for (const auto& [nr, feld, index, name] : namen) {
        if (orva_test::dateiZeilenWert(erst, nr, feld, index) == "(none)") continue;
        EXPECT_EQ(orva_test::dateiZeilenWert(dann, nr, feld, index), name) << nr << " [" << index << "]";
    }
}

INSTANTIATE_TEST_SUITE_P(Modules, NamesPerChannel,
                         testing::Values(Fall{Family::RLQ, 1, 1}, Fall{Family::HX5, 1, 2}, Fall{Family::HX5, 2, 2}),
                         name);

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
    fs::create_directories(file("bearbeitet"));
    const std::string bearbeitet = file("bearbeitet/satz.par");
    fs::copy_file(erst, bearbeitet);
    for (int pdo : {2, 6})
        ASSERT_TRUE(orva_test::setzeDateiZeilenWert(bearbeitet, kMapping, FELD_BUS, pdo, std::to_string(kUnterDerGrenze)))
            << "PDO " << pdo;
    const Lauf senden = run({bearbeitet, "send", "noshow"});
    ASSERT_EQ(senden.code, 0) << senden.fehlerAusgabe;
    const auto [g, pos] = ort(2, kMapping);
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
    ASSERT_EQ(orva_test::dateiZeilenWert(erst, kSeiteA, FELD_KANAL, 0), "0");
    const auto [gI, posImin] = ort(2, kImin);
    const auto [gA, posImax] = ort(2, kImax);
    const auto roh = [&](int g, int pos) { return m.sim.v2(g, pos, 0).value_or(orva_sim::WireValue{}).number; };
    const std::uint32_t imin = roh(gI, posImin), imax = roh(gA, posImax);
    fs::create_directories(file("bearbeitet"));
    const std::string bearbeitet = file("bearbeitet/satz.par");
    fs::copy_file(erst, bearbeitet);
    ASSERT_TRUE(orva_test::setzeDateiZeilenWert(bearbeitet, kSeiteA, FELD_KANAL, 0, "1"));
    const Lauf senden = run({bearbeitet, "send", "noshow"});
    EXPECT_EQ(senden.code, 0) << senden.fehlerAusgabe;
    EXPECT_NE(senden.fehlerAusgabe.find("does not have these solenoid outputs"), std::string::npos) << senden.fehlerAusgabe;
    EXPECT_NE(senden.fehlerAusgabe.find("Channel 1: Solenoid output"), std::string::npos) << senden.fehlerAusgabe;
    EXPECT_EQ(fremdeZeilen(senden.fehlerAusgabe), std::vector<std::string>{});
    EXPECT_EQ(modulWert(m.sim, 2, kSeiteA, 0), "0");
    EXPECT_EQ(roh(gI, posImin), imin);
    EXPECT_EQ(roh(gA, posImax), imax);
    const std::string dann = lies("dann");
    for (int nr : {kSeiteA})
        EXPECT_EQ(orva_test::dateiZeilenWert(dann, nr, FELD_KANAL, 0), orva_test::dateiZeilenWert(erst, nr, FELD_KANAL, 0));
    for (int nr : {kImin, kImax})
        EXPECT_EQ(orva_test::dateiZeilenWert(dann, nr, FELD_MAGNET, 0), orva_test::dateiZeilenWert(erst, nr, FELD_MAGNET, 0));
}

// Fieldbus values edited in a file read from the module, sent and read back:
// a Profibus telegram type from 128 on (a narrow number the program keeps
// signed, though its limits lie above 0) and the telegrams of an
// eight-channel module past the fourth (whose index lies beyond the index
// parameter's listed maximum).
struct Bearbeitet {
    const char* was;
    Fall modul;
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
    fs::create_directories(file("bearbeitet"));
    const std::string bearbeitet = file("bearbeitet/satz.par");
    fs::copy_file(erst, bearbeitet);
    for (const auto& [index, wert] : b.werte)
        ASSERT_TRUE(orva_test::setzeDateiZeilenWert(bearbeitet, b.nr, b.feld, index, wert)) << b.nr << " [" << index << "]";
    const Lauf senden = run({bearbeitet, "send", "noshow"});
    ASSERT_EQ(senden.code, 0) << senden.fehlerAusgabe;
    EXPECT_EQ(senden.fehlerAusgabe, "");
    const std::string dann = lies("dann");
    for (const auto& [index, wert] : b.werte)
        EXPECT_EQ(orva_test::dateiZeilenWert(dann, b.nr, b.feld, index), wert) << b.nr << " [" << index << "]";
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
    fs::create_directories(file("bearbeitet"));
    const std::string bearbeitet = file("bearbeitet/satz.par");
    fs::copy_file(erst, bearbeitet);
    ASSERT_TRUE(orva_test::setzeDateiZeilenWert(bearbeitet, kSignalTyp, FELD_REGLER, 0, std::to_string(kStrom)));
    ASSERT_TRUE(orva_test::setzeDateiZeilenWert(bearbeitet, kUntereGrenze, FELD_REGLER, 0, "12.000000000"));
    const Lauf senden = run({bearbeitet, "send", "noshow"});
    ASSERT_EQ(senden.code, 0) << senden.fehlerAusgabe;
    EXPECT_EQ(senden.fehlerAusgabe, "");
    const std::string dann = lies("dann");
    EXPECT_EQ(orva_test::dateiZeilenWert(dann, kSignalTyp, FELD_REGLER, 0), std::to_string(kStrom));
    double gelesen = 0.0;
    ASSERT_TRUE(bDateiDouble(orva_test::dateiZeilenWert(dann, kUntereGrenze, FELD_REGLER, 0), &gelesen));
    EXPECT_NEAR(gelesen, 12.0, 0.01);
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
    EXPECT_EQ(orva_test::dateiZeilenWert(file("satz.par"), kKanalName, FELD_KANAL, 0), kanalName);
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
    for (int k = 0; k < kanaele; ++k) ASSERT_EQ(orva_test::dateiZeilenWert(file("alt.par"), kDigAusgang, FELD_KANAL, k), k == 0 ? "0" : "255") << k;
    alteForm(file("alt.par"));
    belege("255", "0");
    const Lauf senden = run({file("alt.par"), "send", "noshow"});
    ASSERT_EQ(senden.code, 0) << senden.fehlerAusgabe;
    for (int k = 0; k < kanaele; ++k)
        EXPECT_EQ(modulWert(m.sim, f.generation, kDigAusgang, k), k == 0 ? "0" : "255") << "channel " << k;
}

INSTANTIATE_TEST_SUITE_P(Modules, OldFile, testing::Values(Fall{Family::RLQ, 1, 1}, Fall{Family::HX5, 1, 0}), name);

}  // namespace
