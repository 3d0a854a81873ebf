// Loading and storing factory sets and clearing the module's parameter memory,
// against the simulated module: refusals send nothing, a link that dies midway
// is reported as a failure, and the clearing restores time-outs and timers.
#include "mainwin/config_fixture.h"

#include "catalogue/state_params.h"
#include "comm/connection.h"
#include "comm/transfers.h"
#include "files/file_services.h"
#include "mainwin/config_services.h"
#include "mainwin/factory_sets.h"

#include <optional>
#include <string>
#include <vector>

namespace {

using konfig_test::KonfigModul;

// The expected texts are compared byte for byte, line break and umlauts included, so a change of
// wording in the program has to be repeated here.
constexpr const char* kNurDisable =
    "Werkseinstellungen laden ist nur möglich,\nwenn alle Kanäle im Betriebszustand 'Disable' sind.";
// Just the beginning of the message, which is enough because hat compares beginnings.
constexpr const char* kTypFalschAnfang = "Der Typ der angeschlossenen Kelvarin-Elektronik";
constexpr const char* kLadenOk = "Werkseinstellungen wurden erfolgreich geladen!";
constexpr const char* kLoeschenOk = "Vorgang erfolgreich abgeschlossen";

// A device type whose character 50 is the card-type digit.
std::string geraeteTyp(int kartentyp)
{
    std::string t = "ZT4-SIM";
    // Filling up to 50 characters puts the digit at index 50: "ZT4-SIM" has 7 characters, 43 dots
    // follow, and the card type comes next.
    t.resize(50, '.');
    return t + std::to_string(kartentyp);
}

// Replaces the services that read the device again and rebuild the window by counters, so a test
// can tell whether a load went through to its end. The tests set up the module themselves, as each
// pass of a loop needs its own.
class FactorySets : public KonfigModul {
protected:
    void SetUp() override
    {
        sKonfigDienste().orvaInit = [this](int, int, int) { ++neuGelesen_; };
        // The comma operator counts the call and then returns 1 as the result of the service.
        sKonfigDienste().fensterNeu = [this](int, int) { return ++fensterNeu_, 1; };
    }
    void TearDown() override
    {
        // The installed functions hold a pointer to this object. Putting an empty service table in
        // their place keeps the program from calling them after the object is gone.
        sKonfigDienste() = KonfigDienste{};
        KonfigModul::TearDown();
    }
    // The module's type carries card type `modulKarte`; every channel disabled or not.
    void laden(int modulKarte, bool alleDisable)
    {
        modul(orva_sim::Family::ZT4, 2, 1, 'A', geraeteTyp(modulKarte));
        // Writes the state of both channels straight into the simulator, where 1 means disabled.
        // The program has to read it over the link before it can decide.
        for (int k = 0; k < 2; ++k) sim_->setV2(4, 200, k, orva_sim::WireValue::u16(alleDisable ? 1 : 0));
        vSetAnzFreiKanaele(1);
    }
    static std::vector<std::string> texte()
    {
        std::vector<std::string> t;
        for (const auto& m : vTakeMeldungHistory()) t.push_back(m.text);
        return t;
    }
    static bool hat(const std::vector<std::string>& t, const std::string& anfang)
    {
        for (const auto& s : t)
            if (s.rfind(anfang, 0) == 0) return true;
        return false;
    }
    int neuGelesen_ = 0;
    int fensterNeu_ = 0;
};

TEST_F(FactorySets, LoadingRefusesEnabledChannelsAndFailedStatusReadsWithoutSendingACommand)
{
    struct Fall {
        const char* name;
        bool alleDisable;
        int stumm;  // status answers lost (-1 all)
        int sprache;
        const char* text;
    };
    // In the second case both channels are disabled in the module, but the program cannot learn
    // it. The same refusal is expected, so a state that could not be read counts as not disabled.
    const Fall faelle[] = {
        {"a channel enabled", false, 0, 0, kNurDisable},
        {"every status read fails", true, -1, 0, kNurDisable},
        {"a channel enabled, in English", false, 0, 1,
         "Load default setting is only possible,\nif all chanels have the control mode 'Disable'."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        laden(1, f.alleDisable);
        iSetSprache(f.sprache);
        // The fault is set after the module is ready, so that the set-up does not use it up. 0
        // lets no answer through first, and -1 loses all that follow.
        if (f.stumm) sim_->injectFault({orva_sim::FaultKind::Silence, 0, f.stumm});
        // Pressing the first button on whatever is asked makes sure that the load is stopped by
        // its own check and not by a declined question.
        vMeldungScript({MELDUNG_PRESS_1, MELDUNG_PRESS_1, MELDUNG_PRESS_1, MELDUNG_PRESS_1});
        vLoadDefParam();
        vMeldungScriptClear();
        EXPECT_TRUE(sim_->commandsDone().empty());
        EXPECT_TRUE(hat(texte(), f.text));
        EXPECT_EQ(neuGelesen_, 0);
        iSetSprache(0);
        TearDown();
    }
}

TEST_F(FactorySets, AnIdentityReadThatFailsKeepsTheConfigurationAndSendsNothing)
{
    struct Fall {
        const char* name;
        std::string typ;
        std::optional<orva_sim::Fault> fehler;  // on the identity read (after the two status reads)
    };
    // The 2 lets the status answers of the two channels pass, so the fault hits the third answer,
    // which is the identity. In the first case the module stays silent from then on, in the second
    // the link breaks once within the answer.
    const Fall faelle[] = {
        {"identity read unanswered", geraeteTyp(1), orva_sim::Fault{orva_sim::FaultKind::Silence, 2, -1}},
        {"link dies in the identity answer", geraeteTyp(1), orva_sim::Fault{orva_sim::FaultKind::DieMidAnswer, 2, 1}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        modul(orva_sim::Family::ZT4, 2, 1, 'A', f.typ);
        // Both channels are disabled, otherwise the load would be refused before it reads the
        // identity.
        for (int k = 0; k < 2; ++k) sim_->setV2(4, 200, k, orva_sim::WireValue::u16(1));
        vSetAnzFreiKanaele(1);
        // Kept as a string of its own, so the later comparison is with the old content and not
        // with the program's buffer itself.
        const std::string konfig = pucGetKonfigByte();
        // The overwrite question, no file first, then whatever comes.
        vMeldungScript({MELDUNG_PRESS_1, MELDUNG_PRESS_2, MELDUNG_PRESS_1, MELDUNG_PRESS_1, MELDUNG_PRESS_1});
        if (f.fehler) sim_->injectFault(*f.fehler);
        vLoadDefParam();
        vMeldungScriptClear();
        const auto t = texte();
        EXPECT_TRUE(sim_->commandsDone().empty());
        EXPECT_EQ(pucGetKonfigByte(), konfig);
        // A missing identity is a failed link and must not be reported to the user as a wrong type
        // of device.
        EXPECT_FALSE(hat(t, kTypFalschAnfang));
        EXPECT_FALSE(hat(t, kLadenOk));
        EXPECT_EQ(neuGelesen_, 0);
        // The second case leaves the link dead, so it is revived before the module is taken down.
        sim_->revive();
        TearDown();
    }
}

// A device type too short to carry a card-type digit (as modules have it):
// the version check alone decides, and the load runs when it passes.
TEST_F(FactorySets, ADeviceTypeWithoutACardTypeDigitIsJudgedByTheVersionCheck)
{
    for (const bool passt : {true, false}) {
        SCOPED_TRACE(passt ? "the version check passes" : "the version check refuses");
        modul(orva_sim::Family::ZT4, 2, 1, 'A', "ZT435");
        for (int k = 0; k < 2; ++k) sim_->setV2(4, 200, k, orva_sim::WireValue::u16(1));
        vSetAnzFreiKanaele(1);
        std::vector<std::string> geprueft;
        // The replacement check records the type it is given and answers 0 to accept or 4 to
        // refuse. It refers to a vector of this pass and so has to be removed again before the
        // pass ends.
        sParamDateiDienste().checkVersion = [&geprueft, passt](const char* typ, int) {
            geprueft.emplace_back(typ);
            return passt ? 0 : 4;
        };
        // The overwrite question, no file first, then whatever comes.
        vMeldungScript({MELDUNG_PRESS_1, MELDUNG_PRESS_2, MELDUNG_PRESS_1, MELDUNG_PRESS_1});
        vLoadDefParam();
        vMeldungScriptClear();
        sParamDateiDienste().checkVersion = nullptr;
        const auto t = texte();
        ASSERT_FALSE(geprueft.empty());
        EXPECT_EQ(geprueft.front(), "ZT435");
        // The order counts: the module first loads its factory set and then stores it. A refusal
        // must leave the list empty.
        const std::vector<int> befehle = passt ? std::vector<int>{kBefehlWerksLaden, kBefehlSpeichern} : std::vector<int>{};
        EXPECT_EQ(sim_->commandsDone(), befehle);
        EXPECT_EQ(hat(t, kLadenOk), passt);
        EXPECT_EQ(hat(t, kTypFalschAnfang), !passt);
        EXPECT_EQ(neuGelesen_, passt ? 1 : 0);
        // TearDown does not reset the counter, so the next pass would start with the count of this
        // one.
        neuGelesen_ = 0;
        TearDown();
    }
}

TEST_F(FactorySets, StoringFactorySetsOnlyAfterThePassword)
{
    struct Fall {
        int generation;
        // A plain function pointer lets one loop drive both store functions, each with a module
        // generation on which it is expected to succeed.
        void (*befehl)();
        int code;
    };
    for (const Fall f : {Fall{2, vSaveDefParam, kBefehlWerksSpeichern}, Fall{1, vSaveBusDefParam, kBefehlBusWerks}}) {
        SCOPED_TRACE(f.code);
        modul(orva_sim::Family::ZT4, f.generation, 1);
        sKonfigDienste().passwort = [] { return 0; };
        f.befehl();
        EXPECT_TRUE(sim_->commandsDone().empty());
        // Without the password not even a read may go out, which is stricter than finding no
        // command done.
        EXPECT_TRUE(sim_->received().empty());
        sKonfigDienste().passwort = [] { return 1; };
        vMeldungScript({MELDUNG_PRESS_1});
        f.befehl();
        EXPECT_EQ(sim_->commandsDone(), std::vector<int>{f.code});
        const auto t = texte();
        ASSERT_EQ(t.size(), 1u);
        // The failure text contains "i.O." as well, as "nicht i.O.", so the line after this one
        // has to rule out "nicht" before the message counts as a success.
        EXPECT_NE(t[0].find("i.O."), std::string::npos);
        EXPECT_EQ(t[0].find("nicht"), std::string::npos);
        TearDown();
    }
}

TEST_F(FactorySets, TheFieldbusFactorySetOfASecondGenerationModuleIsNeverReportedAsStored)
{
    modul(orva_sim::Family::ZT4, 2, 1, 'C');
    // The password is accepted, so the failure message cannot come from a refused password.
    sKonfigDienste().passwort = [] { return 1; };
    vMeldungScript({MELDUNG_PRESS_1});
    vSaveBusDefParam();
    const auto t = texte();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0], "Bus-Werkseinstellungen speichern nicht i.O.");
    EXPECT_TRUE(sim_->received().empty());
}

class EepromClearing : public FactorySets {
protected:
    struct Ergebnis {
        std::vector<std::string> texte;
        int erste = 0, zweite = 0;
    };
    // Grants the password, answers up to three messages with the first button and clears. The
    // time-outs are read afterwards, so that a test can compare them with those from before.
    Ergebnis loeschen()
    {
        sKonfigDienste().passwort = [] { return 1; };
        vMeldungScript({MELDUNG_PRESS_1, MELDUNG_PRESS_1, MELDUNG_PRESS_1});
        vClearEEPROMFunkt();
        vMeldungScriptClear();
        Ergebnis e;
        e.texte = texte();
        vGetTimeout(e.erste, e.zweite);
        return e;
    }
};

TEST_F(EepromClearing, ASuccessfulClearingIsReportedAndEndsOffLineInBothGenerations)
{
    for (int generation : {2, 1}) {
        SCOPED_TRACE(generation);
        modul(orva_sim::Family::ZT4, generation, 1);
        int erste = 0, zweite = 0;
        // Taken before the clearing, as the values to which the program must return whatever it
        // sets in between.
        vGetTimeout(erste, zweite);
        const auto e = loeschen();
        EXPECT_EQ(sim_->eepromClears(), 1);
        EXPECT_TRUE(hat(e.texte, kLoeschenOk));
        // Even a successful clearing ends off-line, so whoever calls it cannot go on talking to
        // the module without connecting again.
        EXPECT_EQ(cGetKomFlag(), 0);
        EXPECT_EQ(e.erste, erste);
        EXPECT_EQ(e.zweite, zweite);
        EXPECT_FALSE(uiTimerCallbacksSuspended());
        TearDown();
    }
}

TEST_F(EepromClearing, ARefusedOrCutWriteIsAnErrorAndNeverReportedAsDone)
{
    struct Fall {
        const char* name;
        bool verweigert;
        bool stirbt;
    };
    for (const Fall f : {Fall{"module refuses", true, false}, Fall{"link dies midway", false, true}}) {
        SCOPED_TRACE(f.name);
        modul();
        int erste = 0, zweite = 0;
        vGetTimeout(erste, zweite);
        sim_->setClearFails(f.verweigert);
        // With 0 answers let through, the link breaks in the very first answer after this point,
        // which belongs to the clearing.
        if (f.stirbt) sim_->injectFault({orva_sim::FaultKind::DieMidAnswer, 0, 1});
        const auto e = loeschen();
        EXPECT_FALSE(hat(e.texte, kLoeschenOk));
        EXPECT_TRUE(hat(e.texte, "Das EEPROM konnte nicht gelöscht werden!"));
        // The failed clearing must leave the same state as a successful one: off-line, with the
        // old time-outs and running timers. Just the message differs.
        EXPECT_EQ(cGetKomFlag(), 0);
        EXPECT_EQ(e.erste, erste);
        EXPECT_EQ(e.zweite, zweite);
        EXPECT_FALSE(uiTimerCallbacksSuspended());
        sim_->revive();
        TearDown();
    }
}

TEST_F(EepromClearing, OffLineOrWithoutThePasswordNothingIsSent)
{
    modul();
    vSetKomFlag(0);
    const auto e = loeschen();
    EXPECT_TRUE(hat(e.texte, "Das EEPROM kann nur im ON-Line Modus gelöscht werden!"));
    EXPECT_FALSE(hat(e.texte, kLoeschenOk));
    vSetKomFlag(1);
    sKonfigDienste().passwort = [] { return 0; };
    // Called directly because loeschen would install a password service that agrees. The two
    // checks on the simulator below cover this call and the off-line attempt together.
    vClearEEPROMFunkt();
    EXPECT_TRUE(sim_->received().empty());
    EXPECT_EQ(sim_->eepromClears(), 0);
    EXPECT_FALSE(uiTimerCallbacksSuspended());
}

} // namespace
