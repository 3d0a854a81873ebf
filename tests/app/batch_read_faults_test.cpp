// A batch read ("save <file> noshow") whose line fails at one answer, at every
// answer of a second-generation read and at the last exchanges of a
// first-generation one (where the program checks the set it read against
// the module, and tells the module the file's name): the run ends with the
// read failed (2) and writes no file, or, where the program's repetition
// brought the answer after all, with 0 and the very set a read without the
// fault writes. A run that wrote the set and then could not tell the module
// the file's name ends with 3, the file as a clean read writes it. Never a
// set with a value the module did not give, and never 0 after a
// communication error.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <algorithm>
#include <string>
#include <vector>

#include "app/batch_fixture.h"

namespace batch_read_faults {

using namespace batch_test;
using orva_sim::FaultKind;

enum class Stoerung { Verstuemmelt, Unterbrochen };

// A module kind and a fault, at the answers of the read from `ab` to `bis`
// (counted back from the read's end when negative; the read's answers are
// those a read without the fault takes), at every `schritt`-th of them.
struct Fall {
    ModulArt art;
    Stoerung stoerung;
    int ab;
    int bis;
    int schritt = 1;
};

std::string name(const testing::TestParamInfo<Fall>& i) {
    const Fall& f = i.param;
    const auto zahl = [](int n) { return n < 0 ? "Last" + std::to_string(-n) : std::to_string(n); };
    return artName(f.art) + (f.stoerung == Stoerung::Verstuemmelt ? "Garbled" : "Cut") + "From" + zahl(f.ab) + "To" +
           zahl(f.bis) + (f.schritt > 1 ? "Every" + std::to_string(f.schritt) : "");
}

orva_sim::Fault fehler(Stoerung s, std::size_t nachAntworten) {
    // A garbled byte: the answer's check byte turned; a cut: the module dies
    // halfway through its answer and says nothing more.
    orva_sim::Fault f = s == Stoerung::Verstuemmelt ? orva_sim::Fault{FaultKind::WrongCheck, 0, 1}
                                                     : orva_sim::Fault{FaultKind::DieMidAnswer, 0, 1};
    f.afterAnswers = nachAntworten;
    return f;
}

// A file's lines without those of the save's date, time and file name.
std::vector<std::string> satzOhneSpeicherzeit(const std::string& pfad) {
    std::ifstream in(pfad, std::ios::binary);
    std::vector<std::string> satz;
    for (std::string z; std::getline(in, z);) {
        bool speicherzeit = false;
        for (const char* nr : {"\x1a" "10641" "\x1a", "\x1a" "10642" "\x1a", "\x1a" "10643" "\x1a"})
            speicherzeit = speicherzeit || z.find(nr) != std::string::npos;
        if (!speicherzeit) satz.push_back(z);
    }
    return satz;
}

// The lines where a file's set differs from the one a clean read wrote (the
// first few); empty when it is the same.
std::string unterschiede(const std::vector<std::string>& bezug, const std::vector<std::string>& satz) {
    std::string u;
    int gezeigt = 0;
    for (std::size_t i = 0; i < std::max(bezug.size(), satz.size()) && gezeigt < 8; ++i) {
        const std::string a = i < bezug.size() ? bezug[i] : "(none)";
        const std::string b = i < satz.size() ? satz[i] : "(none)";
        if (a == b) continue;
        u += "line " + std::to_string(i + 1) + ": read without the fault: " + a + "\n        this read: " + b + "\n";
        ++gezeigt;
    }
    return u;
}

class BatchReadFault : public BatchRun, public testing::WithParamInterface<Fall> {
protected:
    // What a read without a fault gives, once per kind and process: its set
    // and how many answers it takes.
    struct Bezug {
        std::vector<std::string> satz;
        std::size_t antworten = 0;
    };
    const Bezug& bezug(const ModulArt& art) {
        static std::map<std::string, Bezug> schon;
        const std::string schluessel = artName(art);
        if (const auto it = schon.find(schluessel); it != schon.end()) return it->second;
        Modul m(art);
        if (!m.start()) ADD_FAILURE() << "no pseudo-terminal";
        ports = m.usbEintrag();
        const Lauf l = run({"save", file("bezug/satz.par"), "noshow"});
        EXPECT_EQ(l.code, 0) << l.fehlerAusgabe;
        Bezug b{satzOhneSpeicherzeit(file("bezug/satz.par")), m.sim.answersGiven()};
        fs::remove_all(file("bezug"));
        fs::remove_all(data.path() / "orva");  // the runs to come start with no settings of it
        return schon.emplace(schluessel, std::move(b)).first->second;
    }
};

TEST_P(BatchReadFault, EndsFailedWithoutAFileOrWithTheWholeSet) {
    const Fall f = GetParam();
    fs::create_directories(file("bezug"));
    const Bezug& b = bezug(f.art);
    ASSERT_FALSE(b.satz.empty());
    const int n = static_cast<int>(b.antworten);
    const int ab = f.ab < 0 ? n + f.ab : f.ab;
    const int bis = f.bis < 0 ? n + f.bis : std::min(f.bis, n - 1);
    ASSERT_LE(ab, bis);
    fs::create_directories(file("ziel"));
    const std::string datei = file("ziel/satz.par");
    int gestoert = 0;
    for (int k = ab; k <= bis; k += f.schritt) {
        SCOPED_TRACE("the fault at answer " + std::to_string(k) + " of " + std::to_string(n));
        fs::remove(datei);
        Modul m(f.art);
        ASSERT_TRUE(m.start());
        ports = m.usbEintrag();
        m.sim.injectFault(fehler(f.stoerung, static_cast<std::size_t>(k)));
        const Lauf l = run({"save", datei, "noshow"});
        ASSERT_NE(l.code, -1000) << "the run hung:\n" << l.fehlerAusgabe;
        // A read on a busy machine can take an answer more or less than the
        // clean one (a repetition after a late answer): a fault meant for the
        // last answers may then never come, and the run is a clean read.
        const bool gekommen = !m.sim.faultsApplied().empty();
        gestoert += gekommen ? 1 : 0;
        EXPECT_EQ(l.fehlerAusgabe.find("repeat"), std::string::npos) << "a batch run asks nothing\n" << l.fehlerAusgabe;
        switch (l.code) {
        case 2:
            EXPECT_FALSE(fs::exists(datei)) << "a failed read wrote a file";
            EXPECT_NE(l.fehlerAusgabe.find("ORVA:"), std::string::npos) << "the failure is not told";
            break;
        case 0:
            // Repaired on the way, or never hit: nothing to tell, and the whole set.
            EXPECT_EQ(l.fehlerAusgabe.find("ORVA:"), std::string::npos) << "0 after an error:\n" << l.fehlerAusgabe;
            EXPECT_EQ(unterschiede(b.satz, satzOhneSpeicherzeit(datei)), "") << "a set unlike the module's";
            break;
        case 3:
            // The file written, the module not told its name.
            EXPECT_NE(l.fehlerAusgabe.find("ORVA:"), std::string::npos) << "the failure is not told";
            EXPECT_EQ(unterschiede(b.satz, satzOhneSpeicherzeit(datei)), "") << "a set unlike the module's";
            break;
        default: ADD_FAILURE() << "exit code " << l.code << "\n" << l.fehlerAusgabe; break;
        }
        if (!gekommen) {
            EXPECT_EQ(l.code, 0) << "no fault, and yet:\n" << l.fehlerAusgabe;
        }
        if (HasFailure()) return;
    }
    EXPECT_GT(gestoert, 0) << "no run met its fault";
}

// A controller with group reads and factors the module keeps (ZT4 card 3),
// a slow amplifier (GN6) and a first-generation controller (RLQ card 1): the
// second generation at every answer (in parts, which ctest runs side by
// side), the first at every third of its last exchanges (the program gives
// a first-generation module seconds to answer again).
std::vector<Fall> alle() {
    const ModulArt zt4{Family::ZT4, 2, 3, 0}, gn6{Family::GN6, 2, 3, 0}, rlq{Family::RLQ, 1, 1, 0};
    std::vector<Fall> f;
    for (Stoerung s : {Stoerung::Verstuemmelt, Stoerung::Unterbrochen})
        for (int ab = 0; ab < 100; ab += 25) f.push_back({zt4, s, ab, ab + 24});
    f.push_back({gn6, Stoerung::Verstuemmelt, 0, 99});
    f.push_back({gn6, Stoerung::Unterbrochen, 0, 99});
    f.push_back({rlq, Stoerung::Verstuemmelt, -70, -36, 3});
    f.push_back({rlq, Stoerung::Verstuemmelt, -35, -1, 3});
    f.push_back({rlq, Stoerung::Unterbrochen, -70, -36, 3});
    f.push_back({rlq, Stoerung::Unterbrochen, -35, -1, 3});
    return f;
}

INSTANTIATE_TEST_SUITE_P(Reads, BatchReadFault, testing::ValuesIn(alle()), name);

}  // namespace batch_read_faults
