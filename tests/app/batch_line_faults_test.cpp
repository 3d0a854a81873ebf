// Batch runs of the real program against a module whose line misbehaves in
// the middle of the run: an error telegram, a wrong check byte, a lost echo,
// a module that dies halfway through an answer, a module that stops
// answering. Every run ends by itself (nobody is there to answer a window),
// fails with its road's code, says why on the error output (and asks no
// question there), and leaves no
// parameter file half-written: a failed read keeps the file it was to
// replace as it was. A single spoiled answer may be repaired instead (the
// first generation repeats it): then the run ends with 0 and the whole set. A firmware download in a batch run waits for the
// module's restart only so long, and says what it waits for.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "app/batch_fixture.h"
#include "common/hex_file_maker.h"

namespace line_fault_runs {

using namespace batch_test;
using orva_sim::FaultKind;

enum class Befehl { Lesen, Senden, NeuSenden, Download };
enum class Stoerung { FehlerTelegramm, FalschePruefbyte, VerlorenesEcho, StirbtMitten, Verstummt, EinmalFalsch };

struct Fall {
    Befehl befehl;
    int generation;
    Stoerung stoerung;
};

std::string name(const testing::TestParamInfo<Fall>& i) {
    static const char* const kBefehle[] = {"ReadAndSave", "LoadAndSend", "NewSetAndSend", "Download"};
    static const char* const kStoerungen[] = {"ErrorTelegram", "WrongCheckByte", "LostEcho", "DiesMidAnswer",
                                              "StopsAnswering", "OneWrongCheckByte"};
    return std::string(kBefehle[static_cast<int>(i.param.befehl)]) + "Gen" + std::to_string(i.param.generation) +
           kStoerungen[static_cast<int>(i.param.stoerung)];
}

std::vector<Fall> alle() {
    std::vector<Fall> f;
    for (Befehl b : {Befehl::Lesen, Befehl::Senden, Befehl::NeuSenden, Befehl::Download})
        for (int g : {1, 2})
            for (Stoerung s : {Stoerung::FehlerTelegramm, Stoerung::FalschePruefbyte, Stoerung::VerlorenesEcho,
                               Stoerung::StirbtMitten, Stoerung::Verstummt}) {
                // An error telegram is a second-generation answer; echoes
                // are the first generation's. The bootloader answers neither.
                if (s == Stoerung::FehlerTelegramm && (g != 2 || b == Befehl::Download)) continue;
                if (s == Stoerung::VerlorenesEcho && (g != 1 || b == Befehl::Download)) continue;
                f.push_back({b, g, s});
            }
    // A single answer spoiled: the run may repair it or fail, never end half done.
    for (Befehl b : {Befehl::Lesen, Befehl::Senden})
        for (int g : {1, 2}) f.push_back({b, g, Stoerung::EinmalFalsch});
    return f;
}

orva_sim::Fault fehler(Stoerung s) {
    orva_sim::Fault f;
    switch (s) {
    case Stoerung::FehlerTelegramm: f = {FaultKind::ErrorReply, 0, 1, 0, 2}; break;
    case Stoerung::FalschePruefbyte: f = {FaultKind::WrongCheck, 0, -1}; break;
    case Stoerung::VerlorenesEcho: f = {FaultKind::LostEcho, 0, -1}; break;
    case Stoerung::StirbtMitten: f = {FaultKind::DieMidAnswer, 0, 1}; break;
    case Stoerung::Verstummt: f = {FaultKind::Silence, 0, -1}; break;
    case Stoerung::EinmalFalsch: f = {FaultKind::WrongCheck, 0, 1}; break;
    }
    return f;
}

// The family spoken in both generations.
constexpr Family kFamilie = Family::RLQ;

std::string inhalt(const std::string& pfad) {
    std::ifstream in(pfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class BatchLineFault : public BatchRun, public testing::WithParamInterface<Fall> {
protected:
    // What a run without faults gives, once per generation and program: the
    // set read (to load and send) and how many answers each command takes
    // (a download: from the module's restart on).
    struct Bezug {
        std::string datei;
        std::map<Befehl, std::size_t> antworten;
    };

    const Bezug& bezug(int generation) {
        static std::map<int, Bezug> schon;
        auto it = schon.find(generation);
        if (it != schon.end()) return it->second;
        Bezug b;
        for (Befehl befehl : {Befehl::Lesen, Befehl::Senden, Befehl::NeuSenden, Befehl::Download}) {
            Modul m(kFamilie, generation);
            if (!m.start()) ADD_FAILURE() << "no pseudo-terminal";
            ports = m.usbEintrag();
            if (befehl == Befehl::Senden) std::ofstream(file("ref.par"), std::ios::binary) << b.datei;
            std::size_t neustart = 0;
            const Lauf l = run(worte(befehl, file("ref.par")), [&] {
                if (befehl == Befehl::Download) neustart = neuStarten(m);
            });
            EXPECT_EQ(l.code, 0) << l.fehlerAusgabe;
            if (befehl == Befehl::Download) {
                EXPECT_TRUE(m.sim.firmwareAccepted());
            }
            if (befehl == Befehl::Lesen) b.datei = inhalt(file("ref.par"));
            b.antworten[befehl] = m.sim.answersGiven() - neustart;
            fs::remove(file("ref.par"));
            fs::remove(file("fw.hex"));
            fs::remove_all(data.path() / "orva");  // the test's run starts with no settings of these
        }
        return schon.emplace(generation, std::move(b)).first->second;
    }

    std::vector<std::string> worte(Befehl b, const std::string& datei) {
        switch (b) {
        case Befehl::Lesen: return {"save", datei, "noshow"};
        case Befehl::Senden: return {datei, "send", "noshow"};
        case Befehl::NeuSenden: return {"newKVR", "send", "noshow"};
        case Befehl::Download:
            std::ofstream(file("fw.hex")) << orva_test::hexFile(0, 2048);
            return {"download", file("fw.hex"), "noshow"};
        }
        return {};
    }

    // Waits while the program runs until the condition holds.
    void warteAuf(const std::function<bool()>& bedingung) const {
        while (!bedingung() && programmLaeuft()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }

    // Once the program wakes the module's bootloader, the module is switched
    // off and on; the answers it had given by then. `davor` runs just before,
    // with that count.
    std::size_t neuStarten(Modul& m, const std::function<void(std::size_t)>& davor = {}) const {
        warteAuf([&] {
            const auto rx = m.sim.received();
            return std::count(rx.begin(), rx.end(), 0x55) > 0;
        });
        const std::size_t vorher = m.sim.answersGiven();
        if (davor) davor(vorher);
        m.sim.powerCycle();
        return vorher;
    }
};

TEST_P(BatchLineFault, EndsByItselfWithItsCodeAndNoFileHalfWritten) {
    const Fall f = GetParam();
    const Bezug& b = bezug(f.generation);
    ASSERT_FALSE(b.datei.empty());
    const std::string datei = file("set.par");
    // Reading: an older file of the set stands where the new one would go.
    // Sending: the file read before.
    const std::string vorher = f.befehl == Befehl::Lesen ? std::string("an older set, kept\r\n") : b.datei;
    std::ofstream(datei, std::ios::binary) << vorher;

    Modul m(kFamilie, f.generation);
    ASSERT_TRUE(m.start());
    ports = m.usbEintrag();
    const auto args = worte(f.befehl, datei);
    // The fault comes once the module has given half the answers the command
    // takes without it (a download's counted from the module's restart). It is
    // armed before those answers come: a busy machine may hold the test's
    // thread back while the program and the module go on.
    const auto scharf = [&](std::size_t neustart) {
        orva_sim::Fault fault = fehler(f.stoerung);
        fault.afterAnswers = neustart + b.antworten.at(f.befehl) / 2;
        m.sim.injectFault(fault);
    };
    const Lauf l = run(args, [&] {
        if (f.befehl == Befehl::Download) neuStarten(m, scharf);
        else scharf(0);
    });
    ASSERT_NE(l.code, -1000) << "the run hung:\n" << l.fehlerAusgabe;
    EXPECT_FALSE(m.sim.faultsApplied().empty()) << "the fault never came";
    // Nobody is there to answer: the run asks nothing, it tells the error.
    EXPECT_EQ(l.fehlerAusgabe.find("Do you want to repeat the process?"), std::string::npos) << l.fehlerAusgabe;
    if (f.stoerung == Stoerung::EinmalFalsch && l.code == 0) {
        // Repaired: a read wrote the whole set in place of the old file.
        const std::string neu = inhalt(datei);
        if (f.befehl == Befehl::Lesen) {
            EXPECT_NE(neu.find(" / END "), std::string::npos);
            EXPECT_NE(neu.find("\r\nEND;"), std::string::npos);
        } else {
            EXPECT_EQ(neu, vorher);
        }
        return;
    }
    const int erwartet = f.befehl == Befehl::Lesen ? 2 : f.befehl == Befehl::Download ? 255 : 3;
    EXPECT_EQ(l.code, erwartet) << l.fehlerAusgabe;
    if (f.befehl == Befehl::Download) {
        EXPECT_NE(l.fehlerAusgabe.find("Program download not OK"), std::string::npos) << l.fehlerAusgabe;
        EXPECT_FALSE(m.sim.firmwareAccepted());
    } else {
        EXPECT_NE(l.fehlerAusgabe.find("ORVA:"), std::string::npos) << l.fehlerAusgabe;
    }
    EXPECT_EQ(inhalt(datei), vorher);
    std::vector<std::string> dateien;
    for (const auto& e : fs::directory_iterator(work.path())) dateien.push_back(e.path().filename().string());
    std::sort(dateien.begin(), dateien.end());
    const std::vector<std::string> soll =
        f.befehl == Befehl::Download ? std::vector<std::string>{"fw.hex", "set.par"} : std::vector<std::string>{"set.par"};
    EXPECT_EQ(dateien, soll) << "nothing left beside them";
}

INSTANTIATE_TEST_SUITE_P(Faults, BatchLineFault, testing::ValuesIn(alle()), name);

// A download in a batch run whose module nobody switches off and on: the
// waiting window's text goes to the error output, and the run ends as Cancel
// would have ended it once the wait has lasted its while. (A module switched
// off and on within it takes its firmware: the runs without faults above.)
class BatchDownloadWait : public BatchRun {};

TEST_F(BatchDownloadWait, NobodyRestartsTheModuleAndTheRunEndsSayingWhatItWaitedFor) {
    Modul m(kFamilie, 2);
    ASSERT_TRUE(m.start());
    ports = m.usbEintrag();
    std::ofstream(file("fw.hex")) << orva_test::hexFile(0, 256);
    const Lauf l = run({"download", file("fw.hex"), "noshow"});
    ASSERT_NE(l.code, -1000) << "the run hung:\n" << l.fehlerAusgabe;
    EXPECT_EQ(l.code, 255);
    EXPECT_NE(l.fehlerAusgabe.find("ORVA: Download Message: Please switch off and on again the card"), std::string::npos)
        << l.fehlerAusgabe;
    EXPECT_NE(l.fehlerAusgabe.find("Program download not OK"), std::string::npos) << l.fehlerAusgabe;
    EXPECT_FALSE(m.sim.inBootloader());
    EXPECT_TRUE(m.sim.firmware().empty());
}

}  // namespace line_fault_runs
