// The start-up read against the simulated module in both generations: the
// whole set with progress and the control-word framing, Cancel during it, a
// module that is not there, and the re-read after another participant's change.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QTimer>

#include <atomic>
#include <optional>
#include <string>

#include "app/defaults.h"
#include "app/startup_read.h"
#include "app/status_tick.h"
#include "catalogue/limit_test.h"
#include "catalogue/selection.h"
#include "mainwin/main_panel.h"
#include "roads/roads_fixture.h"

namespace roads_test {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

constexpr int kUebertrag = 0x4000;
constexpr int kFertig = 0x8000;

std::string textWert(int nr) {
    std::string t;
    cGetParamValue(nr, 0, &t, nullptr, nullptr);
    return t;
}

using StartupRead = Strassen;

TEST_P(StartupRead, ReadsTheWholeSetWithProgressAndFramesItInTheControlWord) {
    SimModule& sim = modul();
    const auto befehle = sim.commandsDone().size();
    SteuerwortLog log(sim);
    Bediener bediener;
    int menue = 0, panel = 0, liveWerte = 0;
    rProgramHooks().refreshMenu = [&](int) { ++menue; };
    rProgramHooks().initMainPanel = [&](int, int) { return ++panel; };
    rProgramHooks().showOnLineDaten = [&](int, int) { ++liveWerte; };

    vORVAInit(1, 0, 0);

    // The module's set is within the program's limits: no report.
    for (const auto& f : psGetTestParErrors())
        ADD_FAILURE() << f.nr << "/" << f.index << " " << f.wert << " [" << f.min << ", " << f.max << "]";
    EXPECT_EQ(cGetKomFlag(), 1) << texte();
    EXPECT_EQ(iGetOrvaError(), 0);
    EXPECT_EQ(cGetSWAktuellFlag(), 1);
    EXPECT_EQ(cGetParamInkonFlag(), 0);
    EXPECT_EQ(textWert(10541), sim.profile().deviceType);
    EXPECT_EQ(textWert(10542), sim.profile().softwareVersion);
    EXPECT_TRUE(bediener.einfachGesehen);
    EXPECT_TRUE(bediener.kanalGesehen);
    EXPECT_GE(menue, 1);
    EXPECT_EQ(panel, 1);
    EXPECT_EQ(liveWerte, 1);
    EXPECT_EQ(cGetTabChangeFreigabe(), 1);
    // Bit 14 for the transfer, bit 15 once it is complete, then both cleared.
    const auto w = log.woerter();
    ASSERT_GE(w.size(), 3u);
    EXPECT_TRUE(w.front() & kUebertrag);
    EXPECT_THAT(w, Contains(kUebertrag | kFertig));
    EXPECT_EQ(w.back() & (kUebertrag | kFertig), 0);
    EXPECT_EQ(orva_sim::controlBytes(sim, 0) & (kUebertrag | kFertig), 0);
    EXPECT_EQ(sim.commandsDone().size(), befehle);
}

// The recorder's own sizes follow the configuration values on the line at
// once: while the configuration values' window pauses with its bar full,
// they have been read.
TEST_P(StartupRead, TheRecordersSizesAreReadBeforeTheConfigurationWindowPauses) {
    if (GetParam().generation != 2) GTEST_SKIP() << "the first generation checks the values' limits between the two";
    constexpr int kAufzGruppe = 100, kMinAbtastzeit = 220;  // where 11543 travels
    SimModule& sim = modul();
    std::atomic<bool> gelesen{false};  // set on the module's thread
    sim.setV2RequestHook([&](int gruppe, int pnu, int, int) {
        if (gruppe == kAufzGruppe && pnu == kMinAbtastzeit) gelesen = true;
    });
    std::optional<bool> inDerPause;
    QTimer blick;
    QObject::connect(&blick, &QTimer::timeout, [&] {
        const int p = iGetTransmitStatusPanel();
        if (inDerPause || p <= 0) return;
        const std::string t = uiGetCaption(p, P_STATUS_PROZENT);
        int balken = 0;
        uiGetInt(p, P_STATUS_PROZENT, &balken);
        if (balken == 100 && (t == "Lesen Konfigwerte" || t == "Loading config values" ||
                              t == "Charger valeurs de configuration"))
            inDerPause = gelesen.load();
    });
    blick.start(2);
    vSetTransmitStatusPause(100);
    vORVAInit(1, 0, 0);
    vSetTransmitStatusPause(0);
    blick.stop();
    sim.setV2RequestHook(nullptr);
    EXPECT_EQ(cGetKomFlag(), 1) << texte();
    ASSERT_TRUE(gelesen) << "the module's recorder sizes were read";
    ASSERT_TRUE(inDerPause.has_value()) << "the configuration values' window paused with its bar full";
    EXPECT_TRUE(*inDerPause);
}

// A new set made on-line stays the connected module's: its versions, from which
// the program derived what the module can do, are kept.
TEST_P(StartupRead, ANewSetOnLineKeepsTheModulesVersions) {
    SimModule& sim = modul();
    vORVAInit(1, 0, 0);
    ASSERT_EQ(cGetKomFlag(), 1) << texte();
    const std::string firmware = textWert(10543);
    ASSERT_EQ(iFensterNeu(0, 0), 1);
    EXPECT_EQ(textWert(10542), sim.profile().softwareVersion);
    EXPECT_EQ(textWert(10543), firmware);
}

TEST_P(StartupRead, CancelLeavesTheSetItHadGivesBit14BackAndGoesOffLine) {
    SimModule& sim = modul();
    // The program knows the module and holds a new set for it, off-line.
    vORVAInit(1, 0, 0);
    ASSERT_EQ(cGetKomFlag(), 1) << texte();
    vKomAbbruch();
    iFensterNeu(0, 0);
    meldungenAn();
    const auto vorher = datensatz();
    texte();
    SteuerwortLog log(sim);
    Bediener bediener;
    bediener.abbrechen = true;
    bediener.nurKanalFenster = true;    // while the parameter groups travel
    vMeldungScript({MELDUNG_PRESS_1});  // "Would you interrupt the communication ...?" Yes

    vORVAInit(1, 0, 0);

    EXPECT_TRUE(bediener.abgebrochen);
    EXPECT_THAT(texte(), HasSubstr("Would you interrupt the communication"));
    EXPECT_EQ(cGetKomFlag(), 0);
    EXPECT_EQ(qvlGetConnection(), 0);
    EXPECT_EQ(iGetOrvaError(), ORVA_ERR_LESEN);
    EXPECT_THAT(unterschiede(vorher, datensatz()), testing::IsEmpty());
    // Bit 14 went out before the groups and came back after the Cancel.
    const auto w = log.woerter();
    ASSERT_FALSE(w.empty());
    EXPECT_TRUE(w.front() & kUebertrag);
    EXPECT_EQ(w.back() & (kUebertrag | kFertig), 0);
    EXPECT_EQ(orva_sim::controlBytes(sim, 0) & (kUebertrag | kFertig), 0);
    EXPECT_EQ(cGetTabChangeFreigabe(), 1);
}

TEST_P(StartupRead, NoModuleEndsOffLineWithANewSetAndTheReadError) {
    modul();
    sim_->dropLink();
    vMeldungScript({MELDUNG_PRESS_2});  // "Communication error! repeat?" No
    vORVAInit(1, 0, 0);
    EXPECT_EQ(cGetKomFlag(), 0);
    EXPECT_EQ(qvlGetConnection(), 0);
    EXPECT_EQ(iGetOrvaError(), ORVA_ERR_LESEN);
    EXPECT_EQ(cGetTabChangeFreigabe(), 1);
    vMeldungScriptClear();
    texte();
}

INSTANTIATE_TEST_SUITE_P(BothGenerations, StartupRead, testing::ValuesIn(kBeideGenerationen), modulName);

}  // namespace
}  // namespace roads_test
