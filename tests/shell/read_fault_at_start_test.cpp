// The program as main starts it meets a line that fails while it reads the
// module at start: a garbled answer to one of the factors the module keeps (a
// second-generation controller), and a link that dies once the set is in,
// while the program checks it against the module (a first-generation
// controller). The user gives up in the error window: the program starts
// off-line, says so, and holds a new set, not one that claims to be the
// module's with a value the module never gave.
#include <QTimer>

#include <atomic>
#include <string>
#include <vector>

#include "catalogue/limits.h"
#include "common/line_timeouts.h"
#include "common/set_edit.h"
#include "comm/qvlv2_error_window.h"
#include "program_fixture.h"
#include "resources/qvlv2_error_panels.h"

namespace program_test {
namespace {

using orva_sim::Family;

// The boxes of a failed read at start: the question whether to try again
// and, where the failure has a text of its own, the box that ends it.
constexpr const char* kNochmal = "Communication error!\nDo you want to repeat the process?";
constexpr const char* kOffLine =
    "The communication to the connected\nKelvarin-Electronic is not possible!\nThe OFF-Line mode is active.";

// The module's scaling factor of the command input (voltage), which the
// program reads from a second-generation module before it can take a value
// in the input's units.
constexpr int kFaktorEingangSpannung = 11522;
// The first-generation control word's bits around a whole-set transfer.
constexpr std::uint16_t kFertig = 0x8000;

class ReadFaultAtStart : public ProgrammStart {
protected:
    // The error window of the second generation is cancelled each time it shows.
    void fehlerFensterAbbrechen() {
        QObject::connect(&abbrechen_, &QTimer::timeout, [this] {
            if (const int p = iGetQVLV2ErrorPanel(); p > 0 && orva_test::takesEvents(p) && p != abgebrochen_) {
                abgebrochen_ = p;
                ++fehlerFenster_;
                orva_test::press(p, QVLV2_ERR_ABBR_TASTE);
            }
        });
        abbrechen_.start(5);
    }
    void TearDown() override {
        abbrechen_.stop();
        if (sim_) {
            sim_->setV2RequestHook(nullptr);
            sim_->setControlWordHook(nullptr);
        }
        ProgrammStart::TearDown();
    }
    // What the started program holds after the failed read, and what it said.
    void erwarteOffLineMitNeuemSatz(const std::vector<std::string>& gesagt) {
        EXPECT_EQ(cGetKomFlag(), 0);
        const std::string texte = roads_test::texte();
        for (const std::string& t : gesagt) EXPECT_NE(texte.find(t), std::string::npos) << "not told: " << t << "\n" << texte;
        // A new set: not the module's versions, nor the name its first
        // channel was given.
        EXPECT_EQ(cGetSWAktuellFlag(), 0);
        std::string kanal;
        cGetParamValue(kKanalName, 0, &kanal, nullptr, nullptr);
        EXPECT_NE(kanal, kModulKanal);
    }
    // The module's first channel holds a name of its own.
    void kanalBenennen(int generation) {
        const auto [g, nr] = orva_test::modulOrt(generation, kKanalName);
        if (generation == 1) sim_->setV1(g, nr, 0, kModulKanal);
        else sim_->setV2(g, nr, 0, orva_sim::WireValue::txt(kModulKanal));
    }
    static constexpr int kKanalName = 301;
    static constexpr const char* kModulKanal = "Lift 7";
    QTimer abbrechen_;
    int abgebrochen_ = 0;
    int fehlerFenster_ = 0;
};

using GarbledFactorAtStart = ReadFaultAtStart;

TEST_P(GarbledFactorAtStart, GivenUpInTheErrorWindowStartsOffLine) {
    orva_sim::SimModule& sim = modul();
    kanalBenennen(2);
    const auto [gruppe, position] = orva_test::modulOrt(2, kFaktorEingangSpannung);
    ASSERT_GE(position, 0);
    std::atomic<bool> verstuemmelt{false};
    sim.setV2RequestHook([&, g = gruppe, p = position](int group, int pnu, int, int) {
        if (group == g && pnu == p && !verstuemmelt.exchange(true))
            sim_->injectFault({orva_sim::FaultKind::WrongCheck, 0, 1});
    });
    fehlerFensterAbbrechen();
    ASSERT_NO_FATAL_FAILURE(starte());
    ASSERT_TRUE(verstuemmelt) << "the program never asked for the factor";
    EXPECT_EQ(fehlerFenster_, 1) << "the garbled answer was not shown";
    // The error window told what failed; the question whether to repeat the
    // read was closed, which counts as No.
    erwarteOffLineMitNeuemSatz({kNochmal});
}

using LinkLostWhileTheSetIsChecked = ReadFaultAtStart;

TEST_P(LinkLostWhileTheSetIsChecked, StartsOffLine) {
    orva_sim::SimModule& sim = modul();
    kanalBenennen(1);
    const orva_test::KurzeLeitungsZeiten kurz;
    vSetFehlerRoutinePause(0);
    // Once the transfer's end is written (the control word's "done" bit set,
    // then cleared) and answered, the module is gone: it dies in its answer to
    // the program's next request. The hook runs before the module echoes the
    // word's last byte; the exchange ends with one more echo.
    constexpr std::size_t kRestDesAustauschs = 2;
    std::atomic<bool> fertig{false}, weg{false};
    sim.setControlWordHook([&](int kanal, std::uint16_t wort) {
        if (kanal != 0 || weg) return;
        if (wort & kFertig) {
            fertig = true;
        } else if (fertig) {
            weg = true;
            orva_sim::Fault f{orva_sim::FaultKind::DieMidAnswer, 0, 1};
            f.afterAnswers = sim_->answersGiven() + kRestDesAustauschs;
            sim_->injectFault(f);
        }
    });
    ASSERT_NO_FATAL_FAILURE(starte());
    vSetFehlerRoutinePause(1000);
    ASSERT_TRUE(weg) << "the read never ended its transfer";
    ASSERT_FALSE(sim.faultsApplied().empty()) << "the module never died";
    erwarteOffLineMitNeuemSatz({kNochmal, kOffLine});
}

std::string name(const testing::TestParamInfo<Modul>& i) {
    return roads_test::modulName(i) + "Card" + std::to_string(i.param.cardType);
}

// A controller that reads its groups whole.
INSTANTIATE_TEST_SUITE_P(Modules, GarbledFactorAtStart, testing::Values(Modul{Family::ZT4, 2, 3}), name);
// The first generation checks the set against the module once it is in.
INSTANTIATE_TEST_SUITE_P(Modules, LinkLostWhileTheSetIsChecked, testing::Values(Modul{Family::RLQ, 1, 1}), name);

}  // namespace
}  // namespace program_test
