#include "catalogue/limit_test.h"
#include "catalogue/transfer_groups.h"
#include "catalogue/catalogue.h"
#include "catalogue/module_requests.h"
#include "catalogue/limits.h"
#include "catalogue/print_mode.h"
#include "catalogue/recording_signals.h"
#include "device_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using geraettest::grundzustand;
using geraettest::konfig;
using geraettest::setzeKarte;

// Records every transfer the checks start, in order; `fehlerBei` makes the
// transfer with that text fail.
struct KommProtokoll {
    std::vector<std::string> aufrufe;
    std::string fehlerBei;

    int ergebnis(const std::string& a)
    {
        aufrufe.push_back(a);
        return a == fehlerBei ? 3 : 0;
    }

    void installiere()
    {
        ParKomm k;
        k.sendAutoSingleValue = [this](int nr, int index, const void* wert) {
            if (wert)
                return ergebnis("sel " + std::to_string(nr) + "=" + std::to_string(*static_cast<const int*>(wert)));
            std::string a = "wert " + std::to_string(nr) + "[" + std::to_string(index) + "]";
            if (index < 0)
                a += "@pdo" + std::to_string(iGetPdoNr());
            return ergebnis(a);
        };
        k.befehlSenden = [this](int b) { return ergebnis("befehl " + std::to_string(b)); };
        k.canBusParameterUebertragen = [this](int r) { return ergebnis("can " + std::to_string(r)); };
        k.readVariableFaktor = [this](int f, int ch) {
            return ergebnis("faktor " + std::to_string(f) + "," + std::to_string(ch));
        };
        k.komAbbruch = [this] { aufrufe.push_back("abbruch"); };
        vSetParKomm(std::move(k));
    }
};

double maxVon(int nr, int index)
{
    double d = 0.0;
    cGetParamMaxVal(&d, nr, index);
    return d;
}

int intWert(int nr, int index)
{
    int v = 0;
    cGetParamValue(nr, index, nullptr, &v, nullptr);
    return v;
}

double dWert(int nr, int index)
{
    double d = 0.0;
    cGetParamValue(nr, index, nullptr, nullptr, &d);
    return d;
}

std::string liste()
{
    std::string s;
    for (const auto& e : psGetTestParErrors())
        s += std::to_string(e.nr) + "[" + std::to_string(e.index) + "] " + e.wert + " ";
    return s;
}

// A controller card with CANopen, two channels and two solenoid outputs, on the second protocol generation, its set cleaned by a
// first test so that only the values a test spoils are outside their limits.
// Channel 0 drives solenoids 0 (side A) and 1 (side B), channel 1 none.
class LimitCheck : public ::testing::Test {
protected:
    KommProtokoll komm;

    void SetUp() override
    {
        grundzustand();
        vFillMasterParamTypes(); // first generation: the storage tests expect that
        vSetDevice(DEVICE_ZT4);
        const std::string k = [] {
            std::string s = konfig(2, 'C');
            for (int p = 8; p < 10; ++p)
                s[static_cast<std::size_t>(p)] = 'P';
            return s;
        }();
        vSetKartentyp(k.c_str());
        vSetFeldbus(k.c_str());
        vSetMagAusAktiv(k.c_str());
        vSetAnzahlMagnete(k.c_str());
        vSetQVLV2Flag(1);
        vSetReglerfunktFlag(1);
        vSetKlinieKorr(1);
        vSetAnzAktKanaele(2);
        vSetLVDTFlag(0);
        vSetEnableLVDTKom(0);
        vSetKomFlag(0);
        cSetKanalNr(0);
        vSetMagnetIndex(0);
        for (int ch = 0; ch < 2; ++ch) {
            cSetParamValue(901, ch, nullptr, ch == 0 ? 0 : 255, 0.0);
            cSetParamValue(902, ch, nullptr, ch == 0 ? 1 : 255, 0.0);
        }
        cTestPar(2, "p", 0, 0);
        ASSERT_EQ(cTestPar(2, "p", 0, 0), 0) << "the cleaned set must pass: " << liste();
        komm.installiere();
    }

    void TearDown() override
    {
        vSetParKomm({});
        grundzustand();
        vSetKlinieKorr(0);
        vSetKomFlag(0);
        cSetKanalNr(0);
        vSetMagnetIndex(0);
    }
};

TEST_F(LimitCheck, CleanSetLeavesTheListEmptyAndTheReportSilent)
{
    EXPECT_EQ(cTestPar(2, "p", 0, 0), 0);
    EXPECT_EQ(iGetTestParErrorAnzahl(), 0);
    int gezeigt = 0;
    ParTestBerichtFenster f;
    f.zeigeBericht = [&](const std::vector<sTestParError>&) { ++gezeigt; };
    EXPECT_EQ(cTestParBericht(1, f), 1);
    EXPECT_EQ(gezeigt, 0);
    EXPECT_EQ(komm.aufrufe, (std::vector<std::string>{"sel 101=0"}));
}

TEST_F(LimitCheck, ValueAboveItsMaximumIsResetToItsDefault)
{
    cSetParamValue(401, 0, nullptr, 1, 0.0);
    cSetParamValue(401, 1, nullptr, 5, 0.0);
    EXPECT_EQ(cTestPar(2, "p", 0, 0), 2);
    ASSERT_EQ(iGetTestParErrorAnzahl(), 1);
    const sTestParError& e = psGetTestParErrors()[0];
    EXPECT_EQ(e.nr, 401);
    EXPECT_EQ(e.name, "Freigabe");
    EXPECT_EQ(e.wert, "5");
    EXPECT_EQ(e.min, "0");
    EXPECT_EQ(e.max, "2");
    EXPECT_EQ(e.neuWert, "2 (extern)");
    EXPECT_EQ(e.kanal, 1);
    EXPECT_EQ(e.regler, -1);
    EXPECT_EQ(e.magnet, -1);
    EXPECT_FALSE(e.geschuetzt);
    EXPECT_EQ(intWert(401, 1), 2);
    EXPECT_EQ(intWert(401, 0), 1) << "the other channel is untouched";
}

TEST_F(LimitCheck, DoublesAreComparedAtTheirPrintedDigits)
{
    // 911 is printed with two decimals: what lies beyond them is no violation.
    ASSERT_EQ(cGetKommaKillParam(911), 2);
    const double max = maxVon(911, 0);
    cSetParamValue(911, 0, nullptr, 0, max + 0.004);
    EXPECT_EQ(cTestPar(2, "p", 0, 911), 0) << liste();
    cSetParamValue(911, 0, nullptr, 0, max + 0.02);
    EXPECT_EQ(cTestPar(2, "p", 0, 911), 2);
    ASSERT_EQ(iGetTestParErrorAnzahl(), 1);
    EXPECT_EQ(psGetTestParErrors()[0].magnet, 0);
    EXPECT_EQ(psGetTestParErrors()[0].wert, std::to_string(max + 0.02));
    double min = 0.0;
    ASSERT_EQ(cGetParamMinVal(&min, 911, 0), 1);
    cSetParamValue(911, 1, nullptr, 0, min - 1.0);
    EXPECT_EQ(cTestPar(2, "p", 0, 911), 1) << "below its minimum";
}

// The start-up read tests the whole set and the recorder's group on their
// own: on a module with a recorder, a sample time below the module's minimum
// (11543, in milliseconds) is found by both and set to its default; at or
// above the minimum it passes.
// A channel's side on a solenoid the module does not have (its set names
// two) has no values: none are read or sent for it, so none are tested.
TEST_F(LimitCheck, ASideOnASolenoidTheModuleLacksHasNoValuesToTest)
{
    const double max = maxVon(911, 0);
    cSetParamValue(911, 5, nullptr, 0, max + 10.0);
    cSetParamValue(901, 1, nullptr, 5, 0.0);  // channel 1's side A on solenoid 6
    EXPECT_EQ(cTestPar(2, "p", 0, 911), 0) << liste();
    cSetParamValue(911, 1, nullptr, 0, max + 10.0);  // solenoid 2, channel 0's side B
    EXPECT_EQ(cTestPar(2, "p", 0, 911), 2);
    ASSERT_EQ(iGetTestParErrorAnzahl(), 1) << liste();
    EXPECT_EQ(psGetTestParErrors()[0].magnet, 1);
}

TEST_F(LimitCheck, SampleTimeBelowTheModulesMinimumIsFound)
{
    int aufzGruppe = 0;  // as the generation in use numbers it
    iGetParamGruppePC(&aufzGruppe, 200106);
    ASSERT_NE(aufzGruppe, 0);
    vSetSigAufzFlag(1);
    cSetParamValue(11543, 0, nullptr, 20, 0.0);
    cTestPar(0, "p", 0, 0);  // the other recorder values within their limits
    const struct {
        double zeit;
        unsigned char befund;
    } faelle[] = {{0.001, 1}, {0.019, 1}, {0.020, 0}, {0.021, 0}, {60.0, 0}, {60.5, 2}};
    for (const auto& f : faelle) {
        for (int gruppe : {0, aufzGruppe}) {
            SCOPED_TRACE(std::to_string(f.zeit) + " s, group " + std::to_string(gruppe));
            cSetParamValue(200106, 0, nullptr, 0, f.zeit);
            EXPECT_EQ(cTestPar(0, "p", gruppe, 0), f.befund) << liste();
            if (f.befund == 0) {
                EXPECT_EQ(iGetTestParErrorAnzahl(), 0) << liste();
                EXPECT_DOUBLE_EQ(dWert(200106, 0), f.zeit);
                continue;
            }
            ASSERT_EQ(iGetTestParErrorAnzahl(), 1) << liste();
            EXPECT_EQ(psGetTestParErrors()[0].nr, 200106);
            double def = 0.0;
            cGetParamDefVal(&def, 200106, 0);
            EXPECT_DOUBLE_EQ(dWert(200106, 0), def);
        }
    }
    vSetSigAufzFlag(0);
    cSetParamValue(200106, 0, nullptr, 0, 0.001);
    EXPECT_EQ(cTestPar(0, "p", 0, 0), 0) << "a module without a recorder has no sample time";
}

TEST_F(LimitCheck, FindingsOfEveryIndexKind)
{
    cSetParamValue(401, 1, nullptr, 5, 0.0);
    cSetParamValue(204, 0, nullptr, -3, 0.0);
    cSetParamValue(909, 0, nullptr, 0, 1e7);
    cSetParamValue(909, 1, nullptr, 0, 1e7);
    cSetPdoNr(2);
    cSetParamValue(30003, 0, nullptr, 5, 0.0);
    cSetPdoNr(1);
    cTestPar(2, "p", 0, 0);

    struct Erwartet {
        int nr;
        int kanal, magnet, regler, aufz, pdo, sequenz;
    };
    std::vector<Erwartet> ist;
    for (const auto& e : psGetTestParErrors())
        ist.push_back({e.nr, e.kanal, e.magnet, e.regler, e.aufzKanal, e.pdo, e.sequenz});
    auto finde = [&](int nr, int seq) -> const Erwartet* {
        for (const auto& e : ist)
            if (e.nr == nr && e.sequenz == seq)
                return &e;
        return nullptr;
    };
    ASSERT_EQ(ist.size(), 5u) << liste();
    const Erwartet* e = finde(401, 0);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->kanal, 1);
    e = finde(204, 0);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->kanal, 0);
    EXPECT_EQ(e->regler, 0);
    e = finde(909, 0);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->magnet, 0);
    EXPECT_EQ(e->kanal, -1);
    e = finde(909, 1);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->magnet, 1);
    e = finde(30003, 2);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->pdo, 2);

    EXPECT_EQ(intWert(204, 0), 2);
    EXPECT_NE(dWert(909, 0), 1e7);
    EXPECT_NE(dWert(909, 1), 1e7);
    cSetPdoNr(2);
    EXPECT_EQ(intWert(30003, 0), [] { int d = 0; cGetParamDefVal(&d, 30003, 0); return d; }());
    cSetPdoNr(1);
}

TEST_F(LimitCheck, SelectionIndicesComeBackWhateverTheTestChanged)
{
    cSetKanalNr(1);
    cSetParamValue(103, 0, nullptr, 0, 0.0);
    vSetMagnetIndex(6);
    cSetPdoNr(3);
    iActiveSigAufzKanalNr(0, 5);
    cSetParamValue(909, 1, nullptr, 0, 1e7);
    cSetParamValue(30004, 0, nullptr, 5, 0.0);
    for (int mode : {0, 1, 2}) {
        cTestPar(mode, "p", 0, 0);
        EXPECT_EQ(iGetKanalNr(), 1) << mode;
        EXPECT_EQ(intWert(103, 0), 0) << mode;
        EXPECT_EQ(iGetMagnetIndex(), 6) << mode;
        EXPECT_EQ(iGetPdoNr(), 3) << mode;
        EXPECT_EQ(iActiveSigAufzKanalNr(1, 0), 5) << mode;
    }
}

TEST_F(LimitCheck, NumberAndGroupArgumentsNarrowTheTest)
{
    cSetParamValue(401, 0, nullptr, 7, 0.0);
    cSetParamValue(401, 1, nullptr, 7, 0.0);
    cSetParamValue(204, 0, nullptr, -3, 0.0);
    EXPECT_EQ(cTestPar(2, "p", 0, 401), 2);
    ASSERT_EQ(iGetTestParErrorAnzahl(), 2) << "once per tested channel";
    EXPECT_EQ(psGetTestParErrors()[0].kanal, 0);
    EXPECT_EQ(psGetTestParErrors()[1].kanal, 1);
    EXPECT_EQ(intWert(204, 0), -3) << "other parameters are not touched";

    // mode 1 tests only the current channel
    cSetParamValue(401, 1, nullptr, 7, 0.0);
    cSetKanalNr(0);
    EXPECT_EQ(cTestPar(1, "p", 0, 401), 0);
    cSetKanalNr(1);
    EXPECT_EQ(cTestPar(1, "p", 0, 401), 2);
    cSetKanalNr(0);

    // a group that 204 does not travel in leaves it alone; its own group finds it
    int gruppe = 0;
    iGetParamGruppePC(&gruppe, 204);
    EXPECT_EQ(cTestPar(2, "p", gruppe + 1, 0), 0);
    EXPECT_EQ(cTestPar(2, "p", gruppe, 0), 1);
    EXPECT_EQ(psGetTestParErrors()[0].nr, 204);
}

// A test of one category judges that category's values alone: the factor
// test ("f"), which a first-generation read runs after the factors and
// before the CANopen set, leaves the PDO mapping entries and the channel
// values as they are; the whole set's test ("p") still finds them.
TEST_F(LimitCheck, ACategoryTestJudgesOnlyItsOwnValues)
{
    constexpr int kFaktor = 11521;
    for (int mode : {1, 2}) {
        SCOPED_TRACE(mode);
        cSetParamValue(kFaktor, 0, nullptr, 0, -1.0);
        cSetPdoNr(2);
        cSetParamValue(30003, 0, nullptr, 5, 0.0);
        cSetParamValue(30008, 0, nullptr, 5, 0.0);
        cSetPdoNr(1);
        cSetParamValue(401, 0, nullptr, 5, 0.0);

        EXPECT_EQ(cTestPar(mode, "f", 0, 0), 1);
        ASSERT_EQ(iGetTestParErrorAnzahl(), 1) << liste();
        EXPECT_EQ(psGetTestParErrors()[0].nr, kFaktor);
        cSetPdoNr(2);
        EXPECT_EQ(intWert(30003, 0), 5);
        EXPECT_EQ(intWert(30008, 0), 5);
        cSetPdoNr(1);
        EXPECT_EQ(intWert(401, 0), 5);

        EXPECT_NE(cTestPar(mode, "p", 0, 0), 0);
        std::vector<std::pair<int, int>> gefunden;
        for (const auto& e : psGetTestParErrors())
            gefunden.emplace_back(e.nr, e.pdo);
        EXPECT_EQ(gefunden, (std::vector<std::pair<int, int>>{{401, -1}, {30003, 2}, {30008, 2}})) << liste();
    }
}

TEST_F(LimitCheck, ProtectedValuesAreOnlyNoted)
{
    vSetLVDTFlag(1);
    cSetParamValue(906, 0, nullptr, 0, -5.0);
    EXPECT_EQ(cTestPar(2, "p", 0, 0), 1);
    ASSERT_EQ(iGetTestParErrorAnzahl(), 1);
    const sTestParError& e = psGetTestParErrors()[0];
    EXPECT_TRUE(e.geschuetzt);
    EXPECT_EQ(e.neuWert, "");
    EXPECT_EQ(dWert(906, 0), -5.0);

    // mode 1 with nothing else: the note instead of the question, nothing sent
    int hinweise = 0;
    int fragen = 0;
    ParTestBerichtFenster f;
    f.lvdtHinweis = [&] { ++hinweise; };
    f.frageAktualisieren = [&] { ++fragen; return true; };
    EXPECT_EQ(cTestParBericht(1, f), 1);
    EXPECT_EQ(hinweise, 1);
    EXPECT_EQ(fragen, 0);
    EXPECT_TRUE(komm.aufrufe.empty());

    // with the LVDT transfer enabled the value is reset like any other
    vSetEnableLVDTKom(1);
    EXPECT_EQ(cTestPar(2, "p", 0, 0), 1);
    ASSERT_EQ(iGetTestParErrorAnzahl(), 1);
    EXPECT_FALSE(psGetTestParErrors()[0].geschuetzt);
    EXPECT_NE(dWert(906, 0), -5.0);
}

// The exact order of the write-back: per entry its selection, then its value;
// the note for a protected entry; command 164; the channel selection at the end.
TEST_F(LimitCheck, WriteBackOrder)
{
    cSetKanalNr(1);
    cSetParamValue(401, 1, nullptr, 5, 0.0);
    cSetParamValue(204, 0, nullptr, -3, 0.0);
    cSetParamValue(909, 1, nullptr, 0, 1e7);
    cSetParamValue(930, 0, nullptr, 0, maxVon(930, 0) + 1000.0);
    cSetPdoNr(2);
    cSetParamValue(30003, 0, nullptr, 5, 0.0);
    cSetPdoNr(1);
    vSetLVDTFlag(1);
    cSetParamValue(906, 0, nullptr, 0, -5.0);
    cTestPar(2, "p", 0, 0);
    ASSERT_EQ(iGetTestParErrorAnzahl(), 6) << liste();

    // what each finding must send, by parameter
    auto erwartet = [](const sTestParError& e) -> std::vector<std::string> {
        switch (e.nr) {
        case 401: return {"sel 101=1", "wert 401[1]"};
        case 204: return {"sel 101=0", "sel 103=0", "wert 204[0]"};
        case 909: return {"sel 102=1", "wert 909[1]"};
        case 930: return {"sel 102=0", "wert 930[0]"};
        case 30003: return {"can 0", "wert 30003[-1]@pdo2"};
        case 906: return {};
        default: return {"unexpected " + std::to_string(e.nr)};
        }
    };
    std::vector<std::string> soll;
    for (const auto& e : psGetTestParErrors()) {
        const auto s = erwartet(e);
        soll.insert(soll.end(), s.begin(), s.end());
    }
    soll.push_back("befehl 164");
    soll.push_back("sel 101=1");

    std::vector<std::string> fenster;
    std::vector<int> prozente;
    ParTestBerichtFenster f;
    f.zeigeBericht = [&](const std::vector<sTestParError>& l) { fenster.push_back("bericht " + std::to_string(l.size())); };
    f.oeffneFortschritt = [&] { fenster.push_back("auf"); };
    f.fortschritt = [&](int p) { prozente.push_back(p); return false; };
    f.lvdtHinweis = [&] { fenster.push_back("lvdt"); };
    f.schliesseFortschritt = [&](int r) { fenster.push_back("zu " + std::to_string(r)); };
    vSetMagnetIndex(4);
    EXPECT_EQ(cTestParBericht(2, f), 1);
    EXPECT_EQ(komm.aufrufe, soll);
    EXPECT_EQ(fenster, (std::vector<std::string>{"bericht 6", "auf", "lvdt", "zu 0"}));
    EXPECT_EQ(prozente.size(), 5u);
    EXPECT_EQ(prozente.front() >= 0 && prozente.back() < 100, true);
    EXPECT_EQ(iGetKanalNr(), 1);
    EXPECT_EQ(iGetMagnetIndex(), 4);
    EXPECT_EQ(iGetPdoNr(), 1) << "the PDO selected for the write-back is given back";
}

TEST_F(LimitCheck, FailedChannelSelectionStopsTheWriteBack)
{
    cSetParamValue(401, 1, nullptr, 5, 0.0);
    cSetParamValue(401, 0, nullptr, 5, 0.0);
    cTestPar(2, "p", 0, 0);
    ASSERT_EQ(iGetTestParErrorAnzahl(), 2);
    komm.fehlerBei = "sel 101=" + std::to_string(psGetTestParErrors()[0].kanal);
    int zu = -1;
    ParTestBerichtFenster f;
    f.schliesseFortschritt = [&](int r) { zu = r; };
    EXPECT_EQ(cTestParBericht(2, f), 0);
    EXPECT_EQ(komm.aufrufe, (std::vector<std::string>{komm.fehlerBei, "abbruch"}))
        << "no value goes to another channel, no store command, no final selection";
    EXPECT_EQ(zu, 1);
    EXPECT_EQ(iGetKanalNr(), 0);
}

// The card has one active controller for its two channels: the read never
// fetches controller 1, so the test judges controller 0 on both channels and
// leaves what the storage holds for controller 1 alone.
TEST_F(LimitCheck, ControllersBeyondTheActiveOnesAreNotJudged)
{
    ASSERT_EQ(cGetAnzAktRegler(), 1);
    cSetParamValue(204, 1, nullptr, -3, 0.0);
    EXPECT_EQ(cTestPar(2, "p", 0, 0), 0) << liste();
    EXPECT_EQ(intWert(204, 1), -3);
    cSetParamValue(204, 0, nullptr, -3, 0.0);
    EXPECT_EQ(cTestPar(2, "p", 0, 0), 1);
    ASSERT_EQ(iGetTestParErrorAnzahl(), 1) << liste();
    EXPECT_EQ(psGetTestParErrors()[0].regler, 0);
}

TEST_F(LimitCheck, QuestionAndInterruption)
{
    cSetParamValue(401, 0, nullptr, 5, 0.0);
    cSetParamValue(401, 1, nullptr, 5, 0.0);
    cTestPar(2, "p", 0, 401);
    ASSERT_EQ(iGetTestParErrorAnzahl(), 2);

    // No: nothing written, the channel selection still goes out
    ParTestBerichtFenster nein;
    nein.frageAktualisieren = [] { return false; };
    EXPECT_EQ(cTestParBericht(1, nein), 0);
    EXPECT_EQ(komm.aufrufe, (std::vector<std::string>{"sel 101=0"}));

    // mode 0 shows only
    komm.aufrufe.clear();
    EXPECT_EQ(cTestParBericht(0, nein), 0);
    EXPECT_EQ(komm.aufrufe, (std::vector<std::string>{"sel 101=0"}));

    // Cancel after the first entry, confirmed: warning, no store command
    komm.aufrufe.clear();
    int warnungen = 0;
    ParTestBerichtFenster ja;
    ja.frageAktualisieren = [] { return true; };
    ja.fortschritt = [](int) { return true; };
    ja.abbruchBestaetigen = [] { return true; };
    ja.abbruchWarnung = [&] { ++warnungen; };
    EXPECT_EQ(cTestParBericht(1, ja), 0);
    EXPECT_EQ(warnungen, 1);
    EXPECT_EQ(komm.aufrufe, (std::vector<std::string>{"sel 101=0", "wert 401[0]", "sel 101=0"}));

    // Cancel not confirmed: goes on and stores
    komm.aufrufe.clear();
    ja.abbruchBestaetigen = [] { return false; };
    EXPECT_EQ(cTestParBericht(1, ja), 1);
    EXPECT_EQ(komm.aufrufe, (std::vector<std::string>{"sel 101=0", "wert 401[0]", "sel 101=1", "wert 401[1]",
                                                      "befehl 164", "sel 101=0"}));

    // A failed store command is a failure, not success
    komm.aufrufe.clear();
    komm.fehlerBei = "befehl 164";
    EXPECT_EQ(cTestParBericht(2, ParTestBerichtFenster{}), 0);
    EXPECT_EQ(komm.aufrufe.back(), "abbruch");
}

TEST_F(LimitCheck, UnwiredTransfersAreNeverTakenForSent)
{
    cSetParamValue(401, 1, nullptr, 5, 0.0);
    cTestPar(2, "p", 0, 401);
    ASSERT_EQ(iGetTestParErrorAnzahl(), 1);
    ParKomm nurAbbruch;
    int abbrueche = 0;
    nurAbbruch.komAbbruch = [&] { ++abbrueche; };
    vSetParKomm(nurAbbruch);
    int zu = -1;
    ParTestBerichtFenster f;
    f.schliesseFortschritt = [&](int r) { zu = r; };
    EXPECT_EQ(cTestParBericht(2, f), 0);
    EXPECT_EQ(abbrueche, 1);
    EXPECT_EQ(zu, 1);
    EXPECT_EQ(iParKommSendeWert(101, 0), kParKommNichtVerbunden);
    EXPECT_EQ(iParKommBefehl(164), kParKommNichtVerbunden);
    EXPECT_EQ(iParKommCanBus(0), kParKommNichtVerbunden);
    EXPECT_EQ(iParKommVariableFaktoren(0, 0), kParKommNichtVerbunden);

    // without a wired abort the catalogue has no connection to end (the
    // communication layer wires its own when the program starts)
    vSetParKomm({});
    vSetKomFlag(1);
    vParKommAbbruch();
    EXPECT_EQ(cGetKomFlag(), 1);
    vSetKomFlag(0);
}

TEST_F(LimitCheck, FirstGenerationModeZeroSelectsEachChannelOnTheModule)
{
    vSetQVLV2Flag(0);
    vSetKomFlag(1);
    cSetKanalNr(1);
    cTestPar(0, "p", 0, 401);
    EXPECT_EQ(komm.aufrufe, (std::vector<std::string>{"sel 101=0", "sel 103=0", "faktor 0,0", "sel 101=1",
                                                      "faktor 0,1", "sel 101=1", "sel 103=1"}));
    // off-line only the factors are read, and nothing is selected at the end
    komm.aufrufe.clear();
    vSetKomFlag(0);
    cTestPar(0, "p", 0, 401);
    EXPECT_EQ(komm.aufrufe, (std::vector<std::string>{"faktor 0,0", "faktor 0,1"}));
}

} // namespace
