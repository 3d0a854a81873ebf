// The print-out of the data set: the layout of a line, the walk over every
// section for a small and a large device, the print-choice window, a file that
// cannot be written, and a print through the (scripted) print dialog.
#include "files/file_fixture.h"
#include "files/parameter_print.h"

#include "catalogue/selection.h"
#include "catalogue/names.h"
#include "catalogue/value_texts.h"
#include "common/test_env.h"
#include "common/window_helpers.h"
#include "resources/print_panel.h"
#include "ui/text_printer.h"

#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <filesystem>
#include <unistd.h>
#include <vector>

using namespace dateitest;

namespace {

constexpr int kSprache = 100003;
constexpr int kFehlerAuswertung = 1003;  // byte-coded channel value, printed with four hexadecimal digits

// Characters of a UTF-8 text.
std::size_t zeichen(const std::string& s) {
    return static_cast<std::size_t>(std::count_if(s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::vector<std::string> zeilenVon(const std::string& datei) {
    std::vector<std::string> z;
    std::size_t von = 0;
    while (von < datei.size()) {
        const std::size_t bis = datei.find("\r\n", von);
        if (bis == std::string::npos) {
            z.push_back(datei.substr(von) + "<no CR LF>");
            break;
        }
        z.push_back(datei.substr(von, bis - von));
        von = bis + 2;
    }
    return z;
}

std::string druckeInDatei(const std::string& pfad, signed char erwartet = DRUCK_ZEILE_OK) {
    const int fd = open(pfad.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    EXPECT_GE(fd, 0);
    EXPECT_EQ(cDruckenParameter(fd, 1, "ORVA", "4.0.2.2"), erwartet);
    close(fd);
    return lies(pfad);
}

// The lines between a heading and the next blank line (the heading's section).
std::vector<std::string> abschnitt(const std::vector<std::string>& z, const std::string& kopf) {
    std::vector<std::string> out;
    auto it = std::find(z.begin(), z.end(), kopf);
    if (it == z.end()) return out;
    for (++it; it != z.end() && *it != std::string(45, ' ') && !it->empty(); ++it) out.push_back(*it);
    return out;
}

class PrintOut : public ::testing::Test {
protected:
    void SetUp() override {
        vInitProfile();
        cSetParamValue(kSprache, 0, nullptr, 1, 0.0);
    }
    void TearDown() override {
        cSetParamValue(kSprache, 0, nullptr, 0, 0.0);
        vSetProfGenFlag(0);
        vInitProfile();
    }
    orva_test::TempDir dir;
};

// Column rules of one line, file width 85 and printer width 78.
TEST(PrintLineLayout, ColonStandsInColumn45UnlessTheValueIsLong) {
    struct Fall {
        std::string text;
        bool datei;
        std::string erwartet;
    };
    const std::string name10 = "Abcdefghij";
    const std::string wert20 = ": " + std::string(18, 'v');
    const std::string wert50 = ": " + std::string(48, 'w');
    const Fall faelle[] = {
        {name10 + wert20, true, name10 + std::string(34, ' ') + wert20},
        {name10 + wert50, true, name10 + std::string(24, ' ') + wert50},    // colon in column 35, 84 long
        {name10 + wert50, false, name10 + std::string(17, ' ') + wert50},   // column 28 on the printer
        {"Channel 1", true, "Channel 1" + std::string(36, ' ')},
        {"", true, std::string(44, ' ')},
        {" ", true, std::string(45, ' ')},
        {"abc:", true, "abc:" + std::string(41, ' ')},                     // a colon at the end does not count
        {std::string(50, 'n') + " : 1", true, std::string(50, 'n') + " : 1"},
        {"Gerätename : x", true, "Gerätename " + std::string(33, ' ') + ": x"},  // characters, not bytes
        {"\nProfile: 1", true, "\nProfile" + std::string(36, ' ') + ": 1"},     // the break counts as one
        {std::string(90, 'x'), true, std::string(84, 'x')},
        {"k" + std::string(40, ' ') + ": " + std::string(60, 'z'), false,
         ("k" + std::string(40, ' ') + ": " + std::string(60, 'z')).substr(0, 78)},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        EXPECT_EQ(sDruckZeileLayout(f.text, f.datei), f.erwartet);
    }
    char buf[90];
    EXPECT_STREQ(pcFillSpace(buf, 3), "   ");
    EXPECT_STREQ(pcFillSpace(buf, 81), "");
}

// A line goes to the file with CR LF (a break inside it too); a file that
// cannot be written reports the failure; no file at all writes nothing.
TEST(PrintLineLayout, FileLinesEndInCrLfAndFailuresAreReported) {
    orva_test::TempDir dir;
    const std::string pfad = dir.file("z.txt");
    const int fd = open(pfad.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(cDruckenZeile("ORVA Version 1\n", fd, 1), DRUCK_ZEILE_OK);
    EXPECT_EQ(cDruckenZeile("A: 1", fd, 1), DRUCK_ZEILE_OK);
    close(fd);
    EXPECT_EQ(lies(pfad), "ORVA Version 1\r\n" + std::string(30, ' ') + "\r\nA" + std::string(43, ' ') + ": 1\r\n");

    const int nurLesen = open(pfad.c_str(), O_RDONLY);
    EXPECT_EQ(cDruckenZeile("A: 1", nurLesen, 1), DRUCK_ZEILE_FEHLER);
    close(nurLesen);
    EXPECT_EQ(cDruckenParameter(-1, 1, "ORVA", "4.0.2.2"), DRUCK_KEINE_DATEI);
}

// Binary operations are decoded field by field unless their output is 0xFF.
TEST_F(PrintOut, BinaryOperationsAreDecodedFieldByField) {
    const std::vector<std::string> z = vBinaerOperationZeilen(10300, static_cast<int>(0x0302'01'E3u));
    ASSERT_EQ(z.size(), 8u);
    std::string n;
    cGetParamName(n, 10351, 0, 0);
    EXPECT_EQ(z[1], " " + n + ": " + sGetParamText(10351, 0, 0, 1));
    cGetParamName(n, 10350, 0, 0);
    EXPECT_EQ(z[2], " " + n + ": " + sGetParamText(10350, 0, 0, 1));
    cGetParamName(n, 10353, 0, 0);
    EXPECT_EQ(z[3], " " + n + ": " + sGetParamText(10353, 0, 0, 2));
    cGetParamName(n, 10352, 0, 0);
    EXPECT_EQ(z[4], " " + n + ": " + sGetParamText(10352, 0, 0, 1));
    cGetParamName(n, 10356, 0, 0);
    EXPECT_EQ(z[5], " " + n + ": " + sGetParamText(10356, 0, 0, 3));
    cGetParamName(n, 10355, 0, 0);
    EXPECT_EQ(z[6], " " + n + ": " + sGetParamText(10355, 0, 0, 3));
    cGetParamName(n, 10354, 0, 0);
    EXPECT_EQ(z[7], " " + n + ": " + sGetParamText(10354, 0, 0, 1));
    EXPECT_EQ(vBinaerOperationZeilen(10300, 0xFF00).size(), 1u);
}

// A small device: header and its blank line, the device name, both channel
// sections with their headings, hexadecimal in capitals, every line CR LF.
TEST_F(PrintOut, SmallDeviceFile) {
    geraet(0, 3, 'A', 2);
    vSetAnzFreiKanaele(1);
    cSetParamValue(10087, 0, "Pr\xFC" "fstand 3", 0, 0.0);
    cSetParamValue(kFehlerAuswertung, 0, nullptr, 255, 0.0);
    const std::string inhalt = druckeInDatei(dir.file("klein.txt"));
    const auto z = zeilenVon(inhalt);
    ASSERT_GT(z.size(), 10u);
    EXPECT_EQ(z[0], "ORVA Version 4.0.2.2 / !! SW - FW = ORVA Def !!");
    EXPECT_EQ(z[1], "");
    EXPECT_EQ(z[2], "Device name" + std::string(33, ' ') + ": Prüfstand 3");
    for (const auto& l : z) {
        EXPECT_EQ(l.find("<no CR LF>"), std::string::npos);
        EXPECT_LE(zeichen(l), 84u) << l;
        const auto c = l.find(':');
        // a long value pulls the colon left so that the line ends in column 84
        if (c != std::string::npos && zeichen(l.substr(0, c)) < 44 && zeichen(l) < 84) {
            EXPECT_EQ(zeichen(l.substr(0, c)), 44u) << l;
        }
    }
    const auto k1 = abschnitt(z, "Channel 1" + std::string(36, ' '));
    const auto k2 = abschnitt(z, "Channel 2" + std::string(36, ' '));
    ASSERT_FALSE(k1.empty());
    EXPECT_EQ(k1.size(), k2.size());
    std::string n;
    cGetParamName(n, kFehlerAuswertung, 0, 0);
    const auto hex = std::find_if(k1.begin(), k1.end(), [](const std::string& l) { return l.find(": 0X") != std::string::npos; });
    ASSERT_NE(hex, k1.end());
    EXPECT_EQ(hex->substr(44), ": 0X00FF");
    EXPECT_EQ(std::count(k2.begin(), k2.end(), *hex), 0);   // channel 2 holds its own value
    EXPECT_EQ(std::count(z.begin(), z.end(), "Channel 3" + std::string(36, ' ')), 0);
    EXPECT_NE(std::find(z.begin(), z.end(), "Solenoid A" + std::string(35, ' ')), z.end());
}

// A large device: controllers, Profibus telegrams after the channels, the
// profile section, the versions read from the module.
TEST_F(PrintOut, LargeDeviceFile) {
    geraet(1, 3, 'B', 3);
    vSetAnzFreiKanaele(1);
    vSetReglerfunktFlag(1);
    vSetSWAktuellFlag(1);
    cSetParamValue(10542, 0, "SW 2.1", 0, 0.0);
    cSetParamValue(10543, 0, "FW 7", 0, 0.0);
    vSetProfGenFlag(1);
    vSetProfSeqAktivFlag(1);
    vSetIstGeschwAnzFlag(1);
    for (int s = 0; s < 2; ++s) {
        tsSequenz& t = tsSequenzTemp();
        t.dSollPos = 12.5 + s;
        t.dGeschw = 100.0;
        t.dBeschl = 2.25;
        t.dVerzoeg = 3.0;
        t.dStopZeit = 0.125;
        t.iSeqFlags = s == 1 ? SEQ_FLAG_ENDE | SEQ_FLAG_ENDAUSGANG : SEQ_FLAG_AKTIV | SEQ_FLAG_INTSIG;
        t.iAktivAusgang = 0;
        int n = iAnzSequenzen(2, 1);
        ASSERT_NE(tsSequenzUebernehmen(tsSequenzAdr(2, &n)), nullptr);
    }
    cSetParamValue(1087, 2, nullptr, 5, 0.0);
    cSetTgIndex(1);
    const auto z = zeilenVon(druckeInDatei(dir.file("gross.txt")));
    EXPECT_EQ(iGetTgIndex(), 1);   // put back after the telegram section
    EXPECT_EQ(z[0], "ORVA Version 4.0.2.2 / SW SW 2.1 - FW FW 7");
    EXPECT_EQ(z[1], std::string(2, ' '));   // 42 characters and the break, padded to 45
    const auto pos = [&z](const std::string& kopf) {
        return std::find(z.begin(), z.end(), kopf + std::string(45 - kopf.size(), ' ')) - z.begin();
    };
    // channels 1 and 2 (highest free index 1), controllers, then telegrams 0 to 2
    std::vector<std::ptrdiff_t> folge;
    for (const char* k : {"Channel 1", "Channel 2", "Controller 1", "Controller 2", "Channel 0"}) folge.push_back(pos(k));
    for (std::size_t i = 1; i < folge.size(); ++i) EXPECT_LT(folge[i - 1], folge[i]) << i;
    EXPECT_LT(folge.back(), static_cast<std::ptrdiff_t>(z.size()));
    EXPECT_GT(pos("Channel 2"), 0);
    const auto tg2 = std::find(z.begin() + folge.back(), z.end(), "Channel 2" + std::string(36, ' '));
    EXPECT_NE(tg2, z.end());
    EXPECT_EQ(pos("Channel 3"), static_cast<std::ptrdiff_t>(z.size()));

    // The profile section, by hand: profile 3 only (the others are empty).
    const auto profil = std::find_if(z.begin() + 2, z.end(), [](const std::string& l) { return l.empty(); });
    ASSERT_NE(profil, z.end());
    const std::vector<std::string> erwartet(profil, z.end());
    const auto l = [](const std::string& name, const std::string& wert) {
        return name + std::string(44 - name.size(), ' ') + ": " + wert;
    };
    std::string ende, start, seqEnde, endAus, aktiv, intSig, ausgang;
    cGetParamName(ende, 1087, 0, 0);
    cGetParamName(start, 1087, 0, 1);
    cGetParamName(seqEnde, 1086, 0, 0);
    cGetParamName(endAus, 1086, 0, 1);
    cGetParamName(aktiv, 1086, 0, 2);
    cGetParamName(intSig, 1086, 0, 3);
    cGetParamName(ausgang, 190, 0, 0);
    std::vector<std::string> soll = {
        "",
        "Profile Number" + std::string(29, ' ') + ": 3",
        l(ende, sGetParamText(1087, 0, 0, 1)),
        l(start, sGetParamText(1087, 1, 0, 1)),
    };
    const auto sequenz = [&](int n, double pos, int flags) {
        soll.push_back(l("Sequence Number", std::to_string(n)));
        const auto d = [&](int nr, const std::string& wert) {
            std::string name;
            cGetParamName(name, nr, 0, 0);
            soll.push_back(l(name + " " + sGetParamText(nr, 0, 1, 0), wert));
        };
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.3f", pos);
        d(185, buf);
        d(186, "100.000");
        d(187, "2.250");
        d(188, "3.000");
        d(189, "0.125");
        soll.push_back(l(seqEnde, sGetParamText(1086, 0, 0, flags & 1)));
        soll.push_back(l(endAus, (flags & 4) ? "1" : "0"));
        soll.push_back(l(aktiv, (flags & 8) ? "1" : "0"));
        if (flags & 8) soll.push_back(l(ausgang, sGetParamText(190, 0, 0, 0)));
        soll.push_back(l(intSig, sGetParamText(1087, 1, 0, (flags & 16) ? 1 : 0)));
    };
    sequenz(1, 12.5, SEQ_FLAG_AKTIV | SEQ_FLAG_INTSIG);
    sequenz(2, 13.5, SEQ_FLAG_ENDE | SEQ_FLAG_ENDAUSGANG);
    EXPECT_EQ(erwartet, soll);
}

// The whole print-out of two devices, line for line, against the expected
// files in tests/files/print_fixtures (UTF-8, CR LF): every section, a
// hexadecimal and a binary operation value, the Profibus telegrams and the
// profiles.
std::string erwartetesDruckbild(const std::string& name) {
    return lies(orva_test::testsDir() + "/files/print_fixtures/" + name);
}

void vergleicheZeilen(const std::string& ist, const std::string& soll) {
    const auto a = zeilenVon(ist), b = zeilenVon(soll);
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) ASSERT_EQ(a[i], b[i]) << "line " << i + 1;
    EXPECT_EQ(a.size(), b.size());
    EXPECT_EQ(ist, soll);   // the bytes as well (line ends, the last line)
}

void kleinesGeraet() {
    geraet(0, 0, 'A', 1);
    vSetAnzFreiKanaele(0);
    vSetBinOperationenFlag(1);
    cSetParamValue(10087, 0, "Pr\xFC" "fstand 3", 0, 0.0);
    cSetParamValue(kFehlerAuswertung, 0, nullptr, 0x1234, 0.0);
    cSetParamValue(10300, 0, nullptr, static_cast<int>(0x0302'01'E3u), 0.0);
}

TEST_F(PrintOut, SmallDeviceEqualsItsExpectedFile) {
    kleinesGeraet();
    const std::string ist = druckeInDatei(dir.file("klein.txt"));
    vergleicheZeilen(ist, erwartetesDruckbild("small_zt4.txt"));
}

TEST_F(PrintOut, LargeDeviceEqualsItsExpectedFile) {
    geraet(1, 3, 'B', 3);
    vSetAnzFreiKanaele(1);
    vSetReglerfunktFlag(1);
    vSetSWAktuellFlag(1);
    cSetParamValue(10542, 0, "SW 2.1", 0, 0.0);
    cSetParamValue(10543, 0, "FW 7", 0, 0.0);
    vSetBinOperationenFlag(1);
    cSetParamValue(10301, 0, nullptr, static_cast<int>(0x0102'03'A1u), 0.0);
    cSetParamValue(kFehlerAuswertung, 1, nullptr, 0xBEEF, 0.0);
    vSetProfGenFlag(1);
    vSetProfSeqAktivFlag(1);
    vSetIstGeschwAnzFlag(1);
    for (int s = 0; s < 2; ++s) {
        tsSequenz& t = tsSequenzTemp();
        t.dSollPos = 12.5 + s;
        t.dGeschw = 100.0;
        t.dBeschl = 2.25;
        t.dVerzoeg = 3.0;
        t.dStopZeit = 0.125;
        t.iSeqFlags = s == 1 ? SEQ_FLAG_ENDE | SEQ_FLAG_ENDAUSGANG : SEQ_FLAG_AKTIV | SEQ_FLAG_INTSIG;
        t.iAktivAusgang = 0;
        int n = iAnzSequenzen(2, 1);
        ASSERT_NE(tsSequenzUebernehmen(tsSequenzAdr(2, &n)), nullptr);
    }
    cSetParamValue(1087, 2, nullptr, 5, 0.0);
    const std::string ist = druckeInDatei(dir.file("gross.txt"));
    vergleicheZeilen(ist, erwartetesDruckbild("large_rlq_profibus.txt"));
}

class PrintCommand : public PrintOut {
protected:
    void SetUp() override {
        PrintOut::SetUp();
        geraet(0, 3, 'A', 2);
        vSetAnzFreiKanaele(1);
        vTakeMeldungHistory();
    }
    // Answers the print-choice window: to a file or to the printer, or cancel.
    static void waehle(int ziel) {
        orva_test::whenOpen(iGetDruckenPanel, [ziel](int p) {
            if (ziel < 0) {
                orva_test::press(p, P_DRUCKEN_ABBR);
                return;
            }
            uiSetInt(p, P_DRUCKEN_UMLEITEN, ziel);
            orva_test::press(p, P_DRUCKEN_DRUCKEN);
        });
    }
    orva_test::WindowWatchdog wd_;
};

// The window speaks the user's language; the print-out goes to the chosen file.
TEST_F(PrintCommand, ToAFileTheUserChooses) {
    const std::string ziel = dir.file("liste.txt");
    orva_test::whenOpen(iGetDruckenPanel, [](int p) {
        EXPECT_EQ(uiGetPanelTitle(p), " Print");
        int v = 1;
        uiGetInt(p, P_DRUCKEN_UMLEITEN, &v);
        EXPECT_EQ(v, 0);
        EXPECT_EQ(uiGetCaption(p, P_DRUCKEN_UMLEITEN), "Print to file");
        EXPECT_EQ(uiGetCaption(p, P_DRUCKEN_DRUCKEN), "__Printing");
        uiSetInt(p, P_DRUCKEN_UMLEITEN, 1);
        orva_test::press(p, P_DRUCKEN_DRUCKEN);
    });
    uiScriptFileSelection({ziel});
    // The print-out gets the permissions every file the program writes gets.
    const mode_t maske = ::umask(022);
    EXPECT_EQ(cWerteDrucken("ORVA", "4.0.2.2"), 1);
    EXPECT_EQ(lies(ziel), druckeInDatei(dir.file("direkt.txt")));
    const std::string par = dir.file("satz.par");
    EXPECT_EQ(cWerteSpeichern(SPEICHERN_PFAD, par.c_str(), "ORVA", "4.0.2.2"), SPEICHERN_OK);
    ::umask(maske);
    struct stat druck {}, satz {};
    ASSERT_EQ(::stat(ziel.c_str(), &druck), 0);
    ASSERT_EQ(::stat(par.c_str(), &satz), 0);
    EXPECT_EQ(druck.st_mode & 0777, 0644u);
    EXPECT_EQ(druck.st_mode & 0777, satz.st_mode & 0777);
    EXPECT_EQ(iGetDruckenPanel(), 0);
}

// Cancel in the window or in the file dialog writes nothing; a file that
// cannot be written is reported, and an old file there stays as it was.
TEST_F(PrintCommand, CancelledOrUnwritableGivesZero) {
    waehle(-1);
    EXPECT_EQ(cWerteDrucken("ORVA", "4.0.2.2"), 0);
    waehle(1);
    uiScriptFileSelection({""});
    EXPECT_EQ(cWerteDrucken("ORVA", "4.0.2.2"), 0);
    EXPECT_TRUE(vTakeMeldungHistory().empty());

    waehle(1);
    uiScriptFileSelection({dir.file("fehlt/liste.txt")});
    vMeldungScript({MELDUNG_PRESS_1});
    EXPECT_EQ(cWerteDrucken("ORVA", "4.0.2.2"), 0);
    EXPECT_EQ(vTakeMeldungHistory().size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(dir.file("fehlt")));

}

// The printer: the lines of the file with a margin of seven blanks, cut to 78
// characters, into the PDF the (scripted) print dialog names; a cancelled
// print dialog prints nothing.
TEST_F(PrintCommand, ToThePrinterThroughThePrintDialog) {
    const std::string pdf = dir.file("liste.pdf");
    waehle(0);
    uiScriptPrintDialog({pdf});
    EXPECT_EQ(cWerteDrucken("ORVA", "4.0.2.2"), 1);
    EXPECT_FALSE(uiPrintRunning());
    EXPECT_EQ(lies(pdf).rfind("%PDF", 0), 0u);

    std::vector<std::string> soll;
    for (const std::string& l : zeilenVon(druckeInDatei(dir.file("direkt.txt"))))
        for (std::size_t von = 0;;) {   // a break inside a line starts a new printed line
            const std::size_t bis = l.find('\n', von);
            soll.push_back(l.substr(von, bis == std::string::npos ? std::string::npos : bis - von));
            if (bis == std::string::npos) break;
            von = bis + 1;
        }
    const auto gedruckt = uiLastPrintedLines();
    ASSERT_EQ(gedruckt.size(), soll.size());
    for (std::size_t i = 0; i < soll.size(); ++i) {
        SCOPED_TRACE(i);
        const std::string& g = gedruckt[i];
        ASSERT_EQ(g.rfind("       ", 0), 0u);
        EXPECT_LE(zeichen(g), 7u + 78u);
        const std::string ohneRand = g.substr(7);
        // short lines are the same on both; long ones start alike and end at 77 or 78
        if (zeichen(soll[i]) <= 77) {
            EXPECT_EQ(ohneRand, soll[i]);
        } else {
            EXPECT_EQ(soll[i].substr(0, 20), ohneRand.substr(0, 20));
        }
    }

    waehle(0);
    uiScriptPrintDialog({""});
    EXPECT_EQ(cWerteDrucken("ORVA", "4.0.2.2"), 0);
}

// On the printer the small device's expected lines come out behind a margin
// of seven blanks (a line longer than the printer's 77 characters is laid out
// for its width: it keeps its start).
TEST_F(PrintCommand, ThePrintedLinesAreTheExpectedFileBehindTheMargin) {
    kleinesGeraet();
    waehle(0);
    uiScriptPrintDialog({dir.file("klein.pdf")});
    ASSERT_EQ(cWerteDrucken("ORVA", "4.0.2.2"), 1);
    const auto soll = zeilenVon(erwartetesDruckbild("small_zt4.txt"));
    const auto gedruckt = uiLastPrintedLines();
    ASSERT_EQ(gedruckt.size(), soll.size());
    for (std::size_t i = 0; i < soll.size(); ++i) {
        SCOPED_TRACE(i + 1);
        if (zeichen(soll[i]) <= 77) {
            EXPECT_EQ(gedruckt[i], "       " + soll[i]);
        } else {
            EXPECT_EQ(gedruckt[i].substr(0, 27), "       " + soll[i].substr(0, 20));
        }
    }
}

// Pictures of the print-choice window and of the first page of a print-out.
TEST_F(PrintCommand, ScreenshotPrintChoiceAndFirstPage) {
    const char* ziel = std::getenv("ORVA_SCREENSHOT_DIR");
    if (!ziel || !*ziel) GTEST_SKIP() << "ORVA_SCREENSHOT_DIR not set";
    const std::string ordner = ziel;
    orva_test::whenOpen(iGetDruckenPanel, [ordner](int p) {
        EXPECT_EQ(uiSavePanelPicture(p, ordner + "/print_choice.png"), 0);
        orva_test::press(p, P_DRUCKEN_ABBR);
    });
    EXPECT_EQ(cWerteDrucken("ORVA", "4.0.2.2"), 0);
    waehle(0);
    uiScriptPrintDialog({dir.file("seite.pdf")});
    ASSERT_EQ(cWerteDrucken("ORVA", "4.0.2.2"), 1);
    EXPECT_TRUE(uiRenderPrintPage(uiLastPrintedLines(), ordner + "/print_out_first_page.png"));
}

}  // namespace
