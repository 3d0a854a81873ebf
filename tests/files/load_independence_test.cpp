// A load gives the same data set whatever set was current before it: every
// family's file, loaded over every other family's set (both generations where a
// family has two), equals the load over a fresh program, value by value.
#include "files/file_fixture.h"

#include "app/defaults.h"
#include "app/file_services_wiring.h"
#include "app/startup_read.h"
#include "app/version_check.h"
#include "catalogue/limit_test.h"
#include "files/parameter_import.h"

#include <set>
#include <vector>

using namespace dateitest;

namespace {

struct Satz {
    int familie;
    int karte;
    int generation;  // 1 or 2; the defined generation of RLQ and HX5 modules
    int zt4ac;
    const char* software;  // the module's software version, or nullptr for an off-line set

    std::string name() const
    {
        return std::string(pcGetDeviceName(familie)) + (zt4ac ? "AC" : "") + " card " + std::to_string(karte) +
               " gen " + std::to_string(generation) + (software ? std::string(" SW ") + software : "");
    }
};

// Each family and card type, the generations RLQ and HX5 modules come in, and
// ZT4 sets read from modules of an old and a new software version.
const std::vector<Satz>& saetze()
{
    static const std::vector<Satz> s = {
        {0, 3, 2, 0, nullptr},   {0, 3, 2, 0, "1.3.1.9"}, {0, 1, 2, 0, "1.3.0.0"}, {0, 2, 2, 1, nullptr},
        {1, 3, 1, 0, nullptr},   {1, 2, 2, 0, "1.0.2.2"}, {2, 3, 1, 0, nullptr},   {2, 0, 2, 0, "1.4.0.4"},
        {3, 0, 2, 0, nullptr},   {4, 0, 2, 0, nullptr},   {5, 3, 2, 0, nullptr},
    };
    return s;
}

void frischesProgramm()
{
    vResetOrvadefState();
    vResetParamStore();
    vInitProfile();
    cSetParamValue(100105, 0, nullptr, 1, 0.0);
    cSetParamValue(100106, 0, nullptr, 1, 0.0);
}

// A data set as the program makes it new or reads it from a module, with a
// value of its own in every place a file holds.
void baueSatz(const Satz& s, int seed)
{
    frischesProgramm();
    vSetDevice(s.familie);
    vSetDefinedQVLFlag(s.generation == 2 ? 1 : 0);
    vSetZT4ACTyp(s.zt4ac);
    vSetKonfigByte(pucGetDefKonfigByte(s.familie, s.karte));
    vSetKartentyp(pucGetKonfigByte().c_str());
    ASSERT_EQ(iFensterNeu(0, 3), 1) << s.name();
    if (s.software) {
        cSetParamValue(10542, 0, s.software, 0, 0.0);
        ASSERT_EQ(iCheckVersion(kVersionCheckOhneTyp, VERSION_MODE_GESPEICHERT), VERSION_OK);
        vSetSWAktuellFlag(1);
    }
    fuelleWerte(seed);
}

class LoadIndependence : public ::testing::Test {
protected:
    void SetUp() override
    {
        vParamDateiDiensteAnmelden();
        sParamDateiDienste().dateiInfo = nullptr;  // no date and time stamped into the sets
    }
    BerichteBestaetigen berichte;
    orva_test::TempDir dir;
};

struct Ergebnis {
    std::string datei;     // the set saved again after the load
    int grenzfehler = 0;   // values the load's limit test found outside their limits
};

// The data lines one file holds and the other lacks, readable, at most a few.
std::string unterschiede(const std::string& a, const std::string& b)
{
    std::multiset<std::string> za;
    std::multiset<std::string> zb;
    for (std::string_view z : vDateiZeilen(a)) za.emplace(z);
    for (std::string_view z : vDateiZeilen(b)) zb.emplace(z);
    std::string text;
    int n = 0;
    int m = 0;
    const auto lesbar = [](std::string s) {
        for (char& c : s)
            if (c == '\x1A') c = '|';
            else if (c == '\x19') c = '$';
        return s;
    };
    for (const auto& z : za)
        if (zb.count(z) < za.count(z) && n++ < 6) text += "\n  only over another set: " + lesbar(z);
    for (const auto& z : zb)
        if (za.count(z) < zb.count(z) && m++ < 6) text += "\n  only over a fresh program: " + lesbar(z);
    return text;
}

Ergebnis ladenUndSpeichern(const std::string& pfad, const std::string& ziel, unsigned char erwartet = LADEN_STILL)
{
    Ergebnis e;
    EXPECT_EQ(cWerteLaden(pfad.c_str(), "ORVA", "4.0.2.2", 1), erwartet);
    e.grenzfehler = iGetTestParErrorAnzahl();
    EXPECT_EQ(cWerteSpeichern(SPEICHERN_PFAD, ziel.c_str(), "ORVA", "4.0.2.2"), SPEICHERN_OK);
    e.datei = lies(ziel);
    return e;
}

TEST_F(LoadIndependence, EveryFamilysFileLoadsAlikeOverEveryOtherSet)
{
    const auto& alle = saetze();
    for (std::size_t f = 0; f < alle.size(); ++f) {
        const std::string pfad = dir.file("datei" + std::to_string(f) + ".par");
        baueSatz(alle[f], 17 + static_cast<int>(f));
        ASSERT_EQ(cWerteSpeichern(SPEICHERN_PFAD, pfad.c_str(), "ORVA", "4.0.2.2"), SPEICHERN_OK);

        frischesProgramm();
        const Ergebnis frisch = ladenUndSpeichern(pfad, dir.file("nach.par"));
        for (std::size_t g = 0; g < alle.size(); ++g) {
            if (g == f) continue;
            baueSatz(alle[g], 5000 + static_cast<int>(g));
            const Ergebnis ueber = ladenUndSpeichern(pfad, dir.file("nach.par"));
            EXPECT_EQ(unterschiede(ueber.datei, frisch.datei), "")
                << alle[f].name() << " loaded over " << alle[g].name();
            EXPECT_EQ(ueber.grenzfehler, frisch.grenzfehler) << alle[f].name() << " loaded over " << alle[g].name();
        }
    }
}

// A new set of each family and card type, made over a set of every other kind,
// equals the new set made over a fresh program, value by value.
TEST_F(LoadIndependence, EveryNewSetIsAlikeOverEveryOtherSet)
{
    const auto neu = [](const Satz& s) {
        vSetDevice(s.familie);
        vSetDefinedQVLFlag(s.generation == 2 ? 1 : 0);
        vSetZT4ACTyp(s.zt4ac);
        vSetKonfigByte(pucGetDefKonfigByte(s.familie, s.karte));
        vSetKartentyp(pucGetKonfigByte().c_str());
        EXPECT_EQ(iFensterNeu(0, 3), 1) << s.name();
    };
    const auto gespeichert = [&] {
        const std::string pfad = dir.file("neu.par");
        EXPECT_EQ(cWerteSpeichern(SPEICHERN_PFAD, pfad.c_str(), "ORVA", "4.0.2.2"), SPEICHERN_OK);
        return lies(pfad);
    };
    const auto& alle = saetze();
    for (const Satz& ziel : alle) {
        if (ziel.software) continue;  // a new set off-line has the family's own versions
        frischesProgramm();
        neu(ziel);
        const std::string frisch = gespeichert();
        for (std::size_t g = 0; g < alle.size(); ++g) {
            baueSatz(alle[g], 700 + static_cast<int>(g));
            neu(ziel);
            EXPECT_EQ(unterschiede(gespeichert(), frisch), "")
                << "new " << ziel.name() << " over " << alle[g].name();
        }
    }
}

// A file of the previous generation, of either kind, converts into the same
// set whatever set was current before it.
TEST_F(LoadIndependence, EveryOldFileImportsAlikeOverEveryOtherSet)
{
    // Old configuration strings that convert into the default of card type 3,
    // and a few values of each kind of line.
    const auto alt = [](int art, int familie) {
        const std::string d = pucGetDefKonfigByte(familie, 3);
        const std::string konfig = "000XXXXX0" + std::string(1, d[21]) + "22X" + "X" + std::string(1, d[22]) + "X";
        return "ORVA RLQ/NX3\r\nalt\r\n" + std::to_string(art) + "\r\n" + konfig +
               "\r\nJens M 0 642 0!\r\n53 0 303 0!\r\n1 0 171 0!\r\n1.5 0 191 0!\r\n12.5 0 131 0!\r\n"
               "0 0 223 0!\r\n2.5 0 223 1!\r\n";
    };
    const std::string pfad = dir.file("alt.par");
    const auto importieren = [&](const std::string& name) {
        vMeldungScript({MELDUNG_PRESS_1, MELDUNG_PRESS_2});  // convert: Yes; save in the new form: No
        return ladenUndSpeichern(pfad, dir.file(name), IMPORT_FERTIG);
    };
    for (const auto& [art, familie] : {std::pair{0, 1}, std::pair{1, 0}}) {
        schreibe(pfad, alt(art, familie));
        frischesProgramm();
        const Ergebnis frisch = importieren("nach.par");
        ASSERT_EQ(iGetDevice(), familie);
        for (const Satz& vorher : saetze()) {
            baueSatz(vorher, 300);
            const Ergebnis ueber = importieren("nach.par");
            EXPECT_EQ(unterschiede(ueber.datei, frisch.datei), "") << "kind " << art << " over " << vorher.name();
            EXPECT_EQ(ueber.grenzfehler, frisch.grenzfehler) << "kind " << art << " over " << vorher.name();
        }
    }
}

} // namespace
