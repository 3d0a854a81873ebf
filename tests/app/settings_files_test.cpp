// konfig.kon and indivDaten.kon: round trips, defaults, corrupted lines and
// failed writes.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>

#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "catalogue/state_params.h"
#include "app/settings_files.h"
#include "catalogue/value_store.h"
#include "core/device_state.h"
#include "core/individual_list.h"
#include "common/fifo_watch.h"
#include "common/test_env.h"
#include "ui/message_box.h"
#include "ui/ui.h"

namespace {

namespace fs = std::filesystem;

// Checks how the two settings files are loaded and saved, using real files at the program's own
// paths. Most tests put exact bytes on disk, call the loader and ask the device state or the
// individual list what arrived; others save and compare the bytes on disk with readAll. That state
// is global to the process, so the fixture clears it and removes both files around a test. Within
// a test it carries over from one load to the next: some tests rely on that, others reset in
// between to prove that a value came from the file.
std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}
// Binary mode keeps CR LF, control bytes and bytes above 0x7F as given. The stream closes on
// return, so a load that follows sees the complete file.
void writeAll(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

int intValue(int nr) { return iGetIntParamValue(nr, 0, 0); }

// A ZT4 card type 1 string with a feature byte above 0x7F, and an HX5 string.
std::string zt4Konfig() { return pucGetDefKonfigByte(DEVICE_ZT4, 1); }

// Joins the eight lines of konfig.kon; the order of the parameters is the order of the lines. They
// are plain strings so that a test can also pass content the program would not write itself, such
// as a flag line of one place.
std::string datei(const std::string& sprache, const std::string& port, const std::string& konfig,
                  const std::string& regler, const std::string& schnittstelle, const std::string& familie,
                  const std::string& flags, const std::string& geometrie) {
    return sprache + "\n" + port + "\n" + konfig + "\n" + regler + "\n" + schnittstelle + "\n" + familie + "\n" +
           flags + "\n" + geometrie + "\n";
}

class SettingsFiles : public testing::Test {
protected:
    // fs::remove accepts a missing file, so this also works for the first test in a fresh folder.
    void SetUp() override {
        vResetOrvadefState();
        vLeereIndividuelleDaten();
        fs::remove(sKonfigPfad());
        fs::remove(sIndivPfad());
    }
    // The folder gets its write permission back first: while it is read-only, removing the files
    // would fail for an ordinary user.
    void TearDown() override {
        ::chmod(fs::path(sKonfigPfad()).parent_path().c_str(), 0700);
        fs::remove(sKonfigPfad());
        fs::remove(sIndivPfad());
        vLeereIndividuelleDaten();
        vResetOrvadefState();
    }
};

TEST_F(SettingsFiles, NoFileStartsWithTheDefaults) {
    // Set before the load because no file names a port: the defaults must leave the port in use
    // alone, which the last line of the test checks.
    vSetRS232Port("/dev/ttyS9");
    EXPECT_EQ(iLoadKonfigFile(), KONFIG_DEFAULTS);
    EXPECT_EQ(iGetSprache(), 1);
    EXPECT_EQ(pucGetKonfigByte(), std::string(pucGetDefKonfigByte(DEVICE_ZT4, 0)));
    EXPECT_EQ(cGetAnzAktKanaele(), 2);
    EXPECT_EQ(intValue(100105), 1);
    EXPECT_EQ(intValue(100106), 1);
    for (int i = 0; i < kGeometrieWerte; ++i) EXPECT_EQ(iGetFensterGeometrie(i), -1);
    EXPECT_STREQ(pcGetRS232Port(), "/dev/ttyS9");
}

TEST_F(SettingsFiles, RoundTripIsByteExact) {
    const std::string konfig = zt4Konfig();
    // A precondition of the test: without a byte above 0x7F in the string, a loader or saver that
    // damages such bytes would still pass.
    ASSERT_NE(konfig.find_first_of(std::string("\xAB\x93\x95", 3)), std::string::npos)
        << "the string carries bytes above 0x7F";
    const std::string bytes = datei("2", "/dev/ttyUSB1", konfig, "0", "0", "0", "0211?", "100!50!1500!900!2?");
    writeAll(sKonfigPfad(), bytes);
    EXPECT_EQ(iLoadKonfigFile(), KONFIG_GELESEN);
    EXPECT_EQ(iGetSprache(), 2);
    EXPECT_STREQ(pcGetRS232Port(), "/dev/ttyUSB1");
    EXPECT_EQ(pucGetKonfigByte(), konfig);
    EXPECT_EQ(iGetKartentyp(), 1);
    EXPECT_EQ(iGetFensterGeometrie(0), 100);
    EXPECT_EQ(iGetFensterGeometrie(2), 1500);
    EXPECT_EQ(iGetFensterGeometrie(4), 2);
    vSetInterface(0);
    ASSERT_EQ(iSaveKonfigFile(), 1);
    std::string erwartet = bytes;
    // The second place of the flag line is expected to hold the current channel count, not a copy
    // of what was read. With 2 channels the line is "0211?" again; with 1 it would be "0111?". The
    // other places must return unchanged.
    erwartet.replace(erwartet.find("0211?"), 5, std::string("0") + char('0' + cGetAnzAktKanaele()) + "11?");
    EXPECT_EQ(readAll(sKonfigPfad()), erwartet);
    // And once more: what was written reads back to the same bytes.
    const std::string einmal = readAll(sKonfigPfad());
    // Clears what the first load left, so the second save can only match if the values really came
    // out of the written file.
    vResetOrvadefState();
    vSetInterface(0);
    ASSERT_EQ(iLoadKonfigFile(), KONFIG_GELESEN);
    ASSERT_EQ(iSaveKonfigFile(), 1);
    EXPECT_EQ(readAll(sKonfigPfad()), einmal);
}

TEST_F(SettingsFiles, ReadsCrLfAndOlderPortNumbers) {
    std::string bytes = datei("0", "4", zt4Konfig(), "0", "1", "2", "0311?", "1!2!3!4!0?");
    std::string crlf;
    for (char c : bytes) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    writeAll(sKonfigPfad(), crlf);
    EXPECT_EQ(iLoadKonfigFile(), KONFIG_GELESEN);
    EXPECT_EQ(iGetSprache(), 0);
    EXPECT_STREQ(pcGetRS232Port(), "COM4");
    EXPECT_EQ(iGetDevice(), DEVICE_HX5);
    EXPECT_EQ(iGetFensterGeometrie(3), 4);
}

// Each kind of corrupted line: the program starts with that line's default
// and the rest of the file still counts.
struct Verdorben {
    const char* name;
    // Counted from 1 as in the file; the loop subtracts 1 to index the vector of good lines.
    int line;  // 1..8
    std::string content;
};

TEST_F(SettingsFiles, CorruptedLineFallsBackToItsDefault) {
    const std::string konfig = zt4Konfig();
    // The good values differ from the defaults wherever the checks have to tell them apart:
    // language 2 against 1, flag places 0 against 1, geometry 10 against -1. Only the family is
    // the same either way, so the device is ZT4 in all cases.
    const std::vector<std::string> gut = {"2", "/dev/ttyUSB1", konfig, "1", "0", "0", "0300?", "10!20!800!600!0?"};
    const Verdorben faelle[] = {
        {"language out of range", 1, "7"},
        {"language negative", 1, "-1"},
        {"language not a number", 1, "de"},
        {"language beyond 32 bits", 1, "99999999999999999999"},
        {"port with a control character", 2, std::string("COM\x01", 4)},
        {"port a single letter", 2, "Q"},
        {"configuration string too short", 3, "MIMI"},
        {"configuration string with a bad letter", 3, "?" + konfig.substr(1)},
        {"controller flag not a digit", 4, "zz"},
        {"interface out of range", 5, "9"},
        {"family out of range", 6, "12"},
        {"family not a number", 6, "ZT4"},
        {"flag line with bad digits", 7, "09Z7?"},
        {"geometry beyond 32 bits", 8, "10!20!99999999999!600!0?"},
        {"geometry with letters", 8, "10!x!800!600!0?"},
        {"geometry with six values", 8, "1!2!3!4!5!6?"},
        {"binary junk", 3, std::string("\xFF\xFE\x00\x01", 4)},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        vResetOrvadefState();
        // The port has no fixed default: a bad port line keeps the port in use, so a recognisable
        // one is set before each load.
        vSetRS232Port("/dev/previous");
        std::vector<std::string> z = gut;
        z[static_cast<std::size_t>(f.line - 1)] = f.content;
        std::string bytes;
        for (const auto& l : z) bytes += l + "\n";
        writeAll(sKonfigPfad(), bytes);
        // One bad line does not make the load fail; the result is still that of a file that was
        // read.
        EXPECT_EQ(iLoadKonfigFile(), KONFIG_GELESEN);
        EXPECT_EQ(iGetSprache(), f.line == 1 ? 1 : 2);
        EXPECT_STREQ(pcGetRS232Port(), f.line == 2 ? "/dev/previous" : "/dev/ttyUSB1");
        // A string that is too short or holds a bad letter is replaced as a whole by the ZT4
        // default string, not repaired in place.
        EXPECT_EQ(pucGetKonfigByte(),
                  f.line == 3 ? std::string(pucGetDefKonfigByte(DEVICE_ZT4, 0)) : konfig);
        EXPECT_EQ(iGetDevice(), DEVICE_ZT4);
        // Bad places of the flag line take the default line's digits ("1211?" for ZT4).
        EXPECT_EQ(intValue(100105), f.line == 7 ? 1 : 0);
        // In "09Z7?" the third and fourth places, Z and 7, are no valid switches. Both take the 1
        // of the default line, while the good line "0300?" gives 0 for both parameters.
        EXPECT_EQ(intValue(100106), f.line == 7 ? 1 : 0);
        // One bad value discards the whole geometry line: in "10!x!800!600!0?" the 10 and the 800
        // are readable, yet both places must stay at -1.
        EXPECT_EQ(iGetFensterGeometrie(0), f.line == 8 ? -1 : 10);
        EXPECT_EQ(iGetFensterGeometrie(2), f.line == 8 ? -1 : 800);
    }
}

TEST_F(SettingsFiles, FlagLineSwitchesAndPlaces) {
    const std::string konfig = zt4Konfig();
    writeAll(sKonfigPfad(), datei("1", "COM12", konfig, "1", "1", "0", "0100?", "1!2!3!4!5?"));
    ASSERT_EQ(iLoadKonfigFile(), KONFIG_GELESEN);
    EXPECT_STREQ(pcGetRS232Port(), "COM12");
    EXPECT_EQ(intValue(100105), 0);
    EXPECT_EQ(intValue(100106), 0);
    // "1?" changes only the live-data place.
    writeAll(sKonfigPfad(), datei("1", "COM12", konfig, "1", "1", "0", "1?", "1!2!3!4!5"));
    // There is deliberately no reset between the two loads. The short line "1?" has no third or
    // fourth place, so the zeros of the first load must survive; with the defaults filled in, both
    // parameters would be 1.
    ASSERT_EQ(iLoadKonfigFile(), KONFIG_GELESEN);
    EXPECT_EQ(intValue(100105), 0);
    EXPECT_EQ(intValue(100106), 0);
    EXPECT_EQ(iGetFensterGeometrie(4), 5) << "a geometry line without '?' is read to its end";
}

TEST_F(SettingsFiles, FamilyFiveAndIncompleteFiles) {
    // Family "5" is accepted and ends up as ZT4, the same device as family "0".
    writeAll(sKonfigPfad(), datei("0", "COM2", zt4Konfig(), "1", "1", "5", "1211?", "1!2!3!4!5?"));
    ASSERT_EQ(iLoadKonfigFile(), KONFIG_GELESEN);
    EXPECT_EQ(iGetDevice(), DEVICE_ZT4);

    // Seven lines: not read; the port of line 2 stays in use, English.
    writeAll(sKonfigPfad(), "0\n/dev/ttyACM0\n" + zt4Konfig() + "\n1\n1\n2\n1211?\n");
    EXPECT_EQ(iLoadKonfigFile(), KONFIG_DEFAULTS);
    EXPECT_EQ(iGetSprache(), 1);
    EXPECT_STREQ(pcGetRS232Port(), "/dev/ttyACM0");
}

TEST_F(SettingsFiles, ConfigurationPosition40LosesItsLowestBit) {
    std::string konfig = zt4Konfig();
    // The character '3' is 0x33; with its lowest bit cleared it is 0x32, the character '2'. The
    // string is therefore not byte exact at this position after a load.
    konfig[40] = '3';
    writeAll(sKonfigPfad(), datei("1", "COM1", konfig, "1", "1", "0", "1211?", "1!2!3!4!5?"));
    ASSERT_EQ(iLoadKonfigFile(), KONFIG_GELESEN);
    EXPECT_EQ(pucGetKonfigByte()[40], '2');
}

// A write that fails before the temporary file exists (a folder that may not
// be written into) or after it was made (the bytes do not fit: a file size
// limit, which holds for root too) leaves the old file as it was and nothing
// else in the folder.
TEST_F(SettingsFiles, FailedWriteLeavesTheOldFile) {
    const std::string alt = datei("2", "COM1", zt4Konfig(), "1", "1", "0", "1211?", "1!2!3!4!5?");
    const std::string ordner = fs::path(sKonfigPfad()).parent_path().string();
    // Sorted because a directory iterator promises no order; otherwise two listings of the same
    // folder could compare unequal.
    const auto inhalt = [&ordner] {
        std::vector<std::string> namen;
        for (const auto& e : fs::directory_iterator(ordner)) namen.push_back(e.path().filename().string());
        std::sort(namen.begin(), namen.end());
        return namen;
    };
    const struct {
        const char* name;
        // Whether the obstacle also stops root; a case that does not is skipped when the tests run
        // as root.
        bool auchRoot;
        // Sets up the obstacle; the next member takes it away again and has to run before the next
        // case writes its file.
        std::function<void()> an;
        std::function<void()> aus;
    } faelle[] = {
        {"read-only folder", false, [&ordner] { ASSERT_EQ(::chmod(ordner.c_str(), 0500), 0); },
         [&ordner] { ::chmod(ordner.c_str(), 0700); }},
        {"file size limit", true,
         [] {
             // By default this signal ends the process, which would take the whole test run down
             // with it.
             std::signal(SIGXFSZ, SIG_IGN);  // the write fails with EFBIG instead
             rlimit r{};
             ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &r), 0);
             // Only the soft limit is lowered, to 16 bytes, far less than the file needs. The hard
             // limit stays, so the process may raise the soft one again afterwards.
             r.rlim_cur = 16;
             ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &r), 0);
         },
         [] {
             rlimit r{};
             ::getrlimit(RLIMIT_FSIZE, &r);
             r.rlim_cur = r.rlim_max;
             ::setrlimit(RLIMIT_FSIZE, &r);
             std::signal(SIGXFSZ, SIG_DFL);
         }},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        if (!f.auchRoot && ::geteuid() == 0) continue;  // root writes into a read-only folder
        writeAll(sKonfigPfad(), alt);
        const auto vorher = inhalt();
        // The old file says language 2. With 0 in the state, a save that got through would change
        // the bytes, so an unchanged file proves something.
        iSetSprache(0);
        f.an();
        const int r = iSaveKonfigFile();
        // Undone before the checks, since the size limit holds for the whole process and would
        // also hit a report file the test run writes.
        f.aus();
        EXPECT_EQ(r, 0);
        EXPECT_EQ(readAll(sKonfigPfad()), alt);
        // The same names as before means that no temporary file was left behind.
        EXPECT_EQ(inhalt(), vorher);
    }
}

// A write that fails (here: a folder stands where the file goes, which stops
// the writer whoever runs the test) tells the user which file, or in a batch
// run says it on the error output, and leaves what was there.
TEST_F(SettingsFiles, AFailedWriteIsToldToTheUser) {
    // One entry is needed so that a save also tries to write indivDaten.kon; with an empty list
    // that file is not touched.
    const int nr[] = {10006};
    const int kanal[] = {2};
    vSetParamNrIndividuelleDaten(1, nr, kanal);
    cSetParamValue(100106, 0, nullptr, 1, 0.0);  // warnings are shown
    struct Fall {
        const char* name;
        std::function<std::string()> pfad;   // what stands in the way
        // Carries its own expectation of the result: iSaveKonfigFile returns 0 when konfig.kon
        // fails but still 1 when only indivDaten.kon does, so there the message is the only sign
        // of the failure.
        std::function<void()> schreiben;
    };
    const orva_test::TempDir export_;
    const Fall faelle[] = {
        {"konfig.kon", [] { return sKonfigPfad(); }, [] { EXPECT_EQ(iSaveKonfigFile(), 0); }},
        {"indivDaten.kon", [] { return sIndivPfad(); }, [] { EXPECT_EQ(iSaveKonfigFile(), 1); }},
        {"the .dat export", [&export_] { return export_.file("werte.dat"); },
         [&export_] { vSaveIndivDatenFile(export_.file("werte.dat")); }},
    };
    for (const Fall& f : faelle) {
        fs::remove(sKonfigPfad());
        fs::remove(sIndivPfad());
        const std::string weg = f.pfad();
        // The inner folder keeps the obstacle from being empty, and finding it afterwards shows
        // that the writer removed nothing.
        fs::create_directories(weg + "/inhalt");
        // Empties the history, so the count below covers this write alone; the scripted press then
        // answers the box nobody is there to click.
        vTakeMeldungHistory();
        vMeldungScript({MELDUNG_PRESS_1});
        f.schreiben();
        const auto boxen = vTakeMeldungHistory();
        ASSERT_EQ(boxen.size(), 1u) << f.name;
        EXPECT_NE(boxen[0].text.find(weg), std::string::npos) << boxen[0].text;
        EXPECT_TRUE(fs::is_directory(weg + "/inhalt")) << f.name;

        // The same write again as a batch run: the path must now appear on the error output, and
        // no box may open.
        vSetBatchFlag(1);
        testing::internal::CaptureStderr();
        f.schreiben();
        const std::string fehler = testing::internal::GetCapturedStderr();
        vSetBatchFlag(0);
        EXPECT_NE(fehler.find(weg), std::string::npos) << f.name;
        EXPECT_TRUE(vTakeMeldungHistory().empty()) << f.name;
        // Has to go with its content before the next round, because fs::remove refuses a folder
        // that is not empty.
        fs::remove_all(weg);
        for (const auto& e : fs::directory_iterator(fs::path(weg).parent_path()))
            EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
    }
}

// Settings files are small; one far larger than the program ever writes is
// refused unread, as if it were missing, however its first lines look.
TEST_F(SettingsFiles, AFileLargerThanItCanBeIsRefusedUnread) {
    const std::string gut = datei("2", "COM7", zt4Konfig(), "1", "1", "0", "1211?", "1!2!3!4!5?");
    writeAll(sKonfigPfad(), gut);
    ASSERT_EQ(iLoadKonfigFile(), KONFIG_GELESEN);
    // Adds 1,048,576 line ends behind eight good lines. The same lines loaded a moment ago, so
    // only the size can be the reason for the refusal.
    writeAll(sKonfigPfad(), gut + std::string(1 << 20, '\n'));
    EXPECT_EQ(iLoadKonfigFile(), KONFIG_DEFAULTS);
    EXPECT_EQ(iGetSprache(), 1);

    writeAll(sIndivPfad(), "ORVA Individuelle Daten\n10006:2;2!\n" + std::string(1 << 20, '-'));
    vLeereIndividuelleDaten();
    vLoadIndivDatenFile();
    EXPECT_TRUE(indivDatenListe().empty());
    // The counterpart without the padding: the same entry now loads, so the empty list above was
    // due to the size.
    writeAll(sIndivPfad(), "ORVA Individuelle Daten\n10006:2;2!\n");
    vLoadIndivDatenFile();
    EXPECT_EQ(indivDatenListe().size(), 1u);
}

// A FIFO (or anything else that is no regular file) in a settings file's
// place is refused at once, as if the file were missing: the program never
// waits there for a writer.
TEST_F(SettingsFiles, AFifoInAFilesPlaceIsRefusedWithoutWaiting) {
    {
        const orva_test::FifoWatch fifo(sKonfigPfad());
        ASSERT_TRUE(fifo.made());
        EXPECT_EQ(iLoadKonfigFile(), KONFIG_DEFAULTS);
        // The result alone would not show this: the loader must recognise the FIFO without opening
        // it, since opening one for reading blocks until a writer comes.
        EXPECT_FALSE(fifo.opened());
    }
    const int nr[] = {10006};
    const int kanal[] = {2};
    vSetParamNrIndividuelleDaten(1, nr, kanal);
    {
        const orva_test::FifoWatch fifo(sIndivPfad());
        ASSERT_TRUE(fifo.made());
        vLoadIndivDatenFile();
        EXPECT_FALSE(fifo.opened());
        // A refused file does not clear the list either: the entry set before the load is still
        // there.
        EXPECT_EQ(indivDatenListe().size(), 1u);
    }
}

TEST_F(SettingsFiles, IndividualDataRoundTripAndLimits) {
    const int nr[] = {10006, 10016};
    const int kanal[] = {2, 3};
    vSetParamNrIndividuelleDaten(2, nr, kanal);
    vSaveIndivDatenFile();
    // An entry reads number:middle value;channel and ends with "!". Only number and channel were
    // passed in; the middle value is the program's own, 2 for 10006 and 0 for 10016.
    EXPECT_EQ(readAll(sIndivPfad()), "ORVA Individuelle Daten\n10006:2;2!\n10016:0;3!\n");
    vLeereIndividuelleDaten();
    vLoadIndivDatenFile();
    ASSERT_EQ(indivDatenListe().size(), 2u);
    EXPECT_EQ(indivDatenListe()[1].nr, 10016);
    EXPECT_EQ(indivDatenListe()[1].kanal, 3);

    // Two entries on one line; bad numbers are dropped; 25 lines load 20.
    std::string t = "ORVA Individuelle Daten\n10006:2;2!10016:0;3!\n";
    t += "10007:1;99999999999!\n10008:x;1!\n-\n\n";
    // With the two entries of the first line this makes 27 usable ones. The limit of 20 leaves
    // room for 18 of these, 10100 to 10117.
    for (int i = 0; i < 25; ++i) t += std::to_string(10100 + i) + ":0;0!\n";
    writeAll(sIndivPfad(), t);
    vLeereIndividuelleDaten();
    vLoadIndivDatenFile();
    ASSERT_EQ(indivDatenListe().size(), static_cast<std::size_t>(kMaxIndivDaten));
    EXPECT_EQ(indivDatenListe()[0].nr, 10006);
    EXPECT_EQ(indivDatenListe()[1].nr, 10016);
    // Third place, so the overflowing 10007 and the lettered 10008 used up no slot; and as 10006
    // still leads, the "-" between entries did not clear the list.
    EXPECT_EQ(indivDatenListe()[2].nr, 10100);

    // A foreign header (one letter's case) is ignored; "-" alone clears.
    writeAll(sIndivPfad(), "ORVA individuelle Daten\n10006:2;2!\n");
    vLoadIndivDatenFile();
    // Still full: a file with the wrong header neither adds its entry nor empties the list.
    EXPECT_EQ(indivDatenListe().size(), static_cast<std::size_t>(kMaxIndivDaten));
    writeAll(sIndivPfad(), "ORVA Individuelle Daten\n-\n");
    vLoadIndivDatenFile();
    EXPECT_TRUE(indivDatenListe().empty());
}

TEST_F(SettingsFiles, EmptyListLeavesTheIndividualFileAlone) {
    writeAll(sIndivPfad(), "ORVA Individuelle Daten\n10006:2;2!\n");
    // Succeeds with an empty list and must not overwrite the entries an earlier run stored.
    ASSERT_EQ(iSaveKonfigFile(), 1);
    EXPECT_EQ(readAll(sIndivPfad()), "ORVA Individuelle Daten\n10006:2;2!\n");
    const int nr[] = {10005};
    const int kanal[] = {1};
    vSetParamNrIndividuelleDaten(1, nr, kanal);
    ASSERT_EQ(iSaveKonfigFile(), 1);
    // A list with entries replaces the file as a whole: 10006 is gone, not merged with 10005.
    EXPECT_EQ(readAll(sIndivPfad()), "ORVA Individuelle Daten\n10005:1;1!\n");
}

}  // namespace

namespace {

TEST_F(SettingsFiles, MainWindowTakesAndGivesItsGeometry) {
    writeAll(sKonfigPfad(), datei("1", "COM1", zt4Konfig(), "0", "1", "0", "1211?", "40!30!700!500!0?"));
    ASSERT_EQ(iLoadKonfigFile(), KONFIG_GELESEN);
    const int panel = uiNewPanel(0, "ORVA", -1, -1, 400, 600);
    ASSERT_GT(panel, 0);
    // Works in both directions: the loaded size goes to the panel now, and a later save asks the
    // panel for its current size.
    vBindeHauptfensterGeometrie(panel);
    int top = 0, left = 0, height = 0, width = 0;
    ASSERT_EQ(uiGetPanelGeometry(panel, &top, &left, &height, &width), UI_OK);
    // The line holds width before height, 700 and then 500, while the panel calls take height
    // before width.
    EXPECT_EQ(width, 700);
    EXPECT_EQ(height, 500);
    uiSetPanelGeometry(panel, -1, -1, 450, 650);
    ASSERT_EQ(iSaveKonfigFile(), 1);
    const std::string text = readAll(sKonfigPfad());
    // Height 450 and width 650 come back in the file's order. The search leaves out the first two
    // places, so the position is not checked here.
    EXPECT_NE(text.find("!650!450!0?\n"), std::string::npos) << text;
    // Unhooked before the panel goes, so that a save in a later test does not ask a discarded
    // panel.
    vSetFensterGeometrieQuelle(nullptr);
    uiDiscardPanel(panel);
}

}  // namespace
