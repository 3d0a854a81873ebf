// The real orva executable in batch runs against the simulated module: the
// exit code a test bench's script gets for each command line.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "app/batch_fixture.h"
#include "common/fifo_watch.h"
#include "common/set_edit.h"

namespace {

using namespace batch_test;

constexpr int kDownloadFehler = 255;  // -1 as a script sees it

TEST_F(BatchRun, MissingParameterFileEndsWithLoadError) {
    EXPECT_EQ(run({"missing.par", "noshow"}).code, 4);
    EXPECT_EQ(run({"load", file("nowhere/missing.par"), "noshow"}).code, 4);
}

TEST_F(BatchRun, TrapNamesAreFilesNeverWords) {
    // A file in a "Downloads" folder never starts a firmware download, a path
    // with "demo" never switches demo mode on, "combined.par" selects no port:
    // each is a parameter file to load (here missing: code 4).
    fs::create_directories(work.path() / "Downloads");
    fs::create_directories(work.path() / "demo");
    EXPECT_EQ(run({file("Downloads/fw.par"), "noshow"}).code, 4);
    EXPECT_EQ(run({file("demo/set.par"), "noshow"}).code, 4);
    EXPECT_EQ(run({"combined.par", "noshow"}).code, 4);
    EXPECT_EQ(run({"load", file("Downloads/x.PAR"), "noshow"}).code, 4);
}

// A FIFO (or anything else that is no regular file) named as the parameter
// file or the firmware file is refused at once: the run never waits in it for
// a writer, ends with its error code, and the module gets nothing.
TEST_F(BatchRun, AFifoForAFileIsRefusedWithoutWaiting) {
    Modul m(Family::HX5);
    ASSERT_TRUE(m.start());
    ports = m.usbEintrag();
    {
        const orva_test::FifoWatch fifo(file("fifo.par"));
        ASSERT_TRUE(fifo.made());
        EXPECT_EQ(run({file("fifo.par"), "send", "noshow"}).code, 4);
        EXPECT_EQ(run({"load", file("fifo.par"), "send", "noshow"}).code, 4);
        EXPECT_FALSE(fifo.opened());
    }
    {
        const orva_test::FifoWatch fifo(file("fw.hex"));
        ASSERT_TRUE(fifo.made());
        EXPECT_EQ(run({"download", file("fw.hex")}).code, kDownloadFehler);
        EXPECT_FALSE(fifo.opened());
    }
    EXPECT_TRUE(m.sim.firmware().empty());
    EXPECT_TRUE(m.sim.received().empty());
}

TEST_F(BatchRun, OverlongPathIsRefusedNotCut) {
    const std::string lang = file(std::string(5000, 'a') + ".par");
    EXPECT_EQ(run({lang, "noshow"}).code, 4);
}

TEST_F(BatchRun, DownloadOfABadFileFails) {
    Modul m(Family::HX5);
    ASSERT_TRUE(m.start());
    ports = m.usbEintrag();
    std::ofstream(file("fw.hex")) << ":0400000001020304F1\n";  // wrong checksum, no end record
    EXPECT_EQ(run({"download", file("fw.hex")}).code, kDownloadFehler);
    EXPECT_EQ(run({"download"}).code, kDownloadFehler) << "no file given";
    EXPECT_TRUE(m.sim.firmware().empty());
}

// A small valid Intel HEX image.
std::string hexImage() {
    std::string text;
    char buf[80];
    for (int off = 0; off < 64; off += 16) {
        std::uint8_t sum = static_cast<std::uint8_t>(16 + (off >> 8) + (off & 0xFF));
        std::snprintf(buf, sizeof buf, ":10%04X00", off);
        text += buf;
        for (int i = 0; i < 16; ++i) {
            const std::uint8_t b = static_cast<std::uint8_t>(off + i);
            std::snprintf(buf, sizeof buf, "%02X", b);
            text += buf;
            sum = static_cast<std::uint8_t>(sum + b);
        }
        std::snprintf(buf, sizeof buf, "%02X\n", static_cast<std::uint8_t>(-sum));
        text += buf;
    }
    return text + ":00000001FF\n";
}

TEST_F(BatchRun, DownloadReachesTheModule) {
    Modul m(Family::HX5);
    ASSERT_TRUE(m.start());
    ports = m.usbEintrag();
    std::ofstream(file("fw.hex")) << hexImage();
    // The module is switched off and on once the program waits for it.
    const Lauf l = run({"Download", file("fw.hex")}, [&] {
        const auto bis = std::chrono::steady_clock::now() + kWatchdog;
        for (;;) {
            const auto rx = m.sim.received();
            if (std::count(rx.begin(), rx.end(), 0x55) > 0 || std::chrono::steady_clock::now() > bis) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        m.sim.powerCycle();
    });
    EXPECT_EQ(l.code, 0);
    EXPECT_TRUE(m.sim.firmwareAccepted());
    EXPECT_EQ(m.sim.firmware().size(), 64u);
}

}  // namespace

namespace {

// Read, save, load and send against one module, reached over USB (the port
// setting) and over its device path.
TEST_F(BatchRun, ReadSaveLoadAndSendWithAModule) {
    Modul m(Family::ZT4);
    ASSERT_TRUE(m.start());
    ports = m.usbEintrag();
    EXPECT_EQ(run({"save", file("out.par"), "noshow"}).code, 0);
    ASSERT_TRUE(fs::exists(file("out.par")));
    EXPECT_EQ(run({file("out.par"), "send", "noshow"}).code, 0);
    // A new set with the maker's presets goes to the module, asked for either way.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"load", "newKVR", "send", "noshow"},
                                                 std::vector<std::string>{"newKVR", "send", "noshow"}}) {
        m.sim.clearWireLog();
        EXPECT_EQ(run(args).code, 0) << args[0];
        EXPECT_FALSE(m.sim.received().empty()) << args[0];
    }
    const auto dateien = [&] {
        std::vector<std::string> namen;
        for (const auto& e : fs::directory_iterator(work.path())) namen.push_back(e.path().filename().string());
        std::sort(namen.begin(), namen.end());
        return namen;
    };
    const auto vorher = dateien();
    EXPECT_EQ(run({"save", "noshow"}).code, 5) << "save without a file name";
    EXPECT_EQ(dateien(), vorher) << "nothing written";
    // The device path as the port: listed as a plain serial port (no USB ids),
    // so only the RS-232 road reaches it.
    ports = m.sim.portPath();
    EXPECT_EQ(run({"save", file("pty.par"), "noshow", m.sim.portPath()}).code, 0) << "the device path as port";
    EXPECT_TRUE(fs::exists(file("pty.par")));
    m.sim.clearWireLog();
    EXPECT_EQ(run({file("pty.par"), "send", "noshow", m.sim.portPath()}).code, 0);
    EXPECT_FALSE(m.sim.received().empty());
    // The same port named by its path alone in the setting is reached without
    // its path on the command line, as the window program reaches it.
    EXPECT_EQ(run({"save", file("pfad.par"), "noshow"}).code, 0) << "the setting's path alone";
    EXPECT_TRUE(fs::exists(file("pfad.par")));
    m.sim.clearWireLog();
    EXPECT_EQ(run({file("pfad.par"), "send", "noshow"}).code, 0);
    EXPECT_FALSE(m.sim.received().empty());
    ports = m.usbEintrag();
    // "demo" in the path of a file to load does not switch demo mode on: the
    // set really goes to the module.
    fs::create_directories(work.path() / "demo");
    fs::copy_file(file("out.par"), file("demo/set.par"));
    m.sim.clearWireLog();
    EXPECT_EQ(run({file("demo/set.par"), "send", "noshow"}).code, 0);
    EXPECT_FALSE(m.sim.received().empty());
}

TEST_F(BatchRun, WithoutAModuleNothingIsTakenForDone) {
    Modul m(Family::ZT4);
    ASSERT_TRUE(m.start());
    ports = m.usbEintrag();
    ASSERT_EQ(run({"save", file("out.par"), "noshow"}).code, 0);
    m.sim.stop();
    EXPECT_EQ(run({file("out.par"), "send", "noshow"}).code, 3);
    EXPECT_EQ(run({"save", file("none.par"), "noshow"}).code, 2);
    EXPECT_FALSE(fs::exists(file("none.par")));
}

// A saved file cut short, with its whole-file mark damaged, or with a value
// edited into something that is no number, is never loaded as a good one:
// the batch run ends with the load error and the module gets nothing.
TEST_F(BatchRun, CutOrDamagedFileEndsWithLoadErrorAndSendsNothing) {
    Modul m(Family::ZT4);
    ASSERT_TRUE(m.start());
    ports = m.usbEintrag();
    ASSERT_EQ(run({"save", file("out.par"), "noshow"}).code, 0);
    std::string ganz;
    {
        std::ifstream in(file("out.par"), std::ios::binary);
        ganz.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    ASSERT_GT(ganz.size(), 1000u);
    std::ofstream(file("cut.par"), std::ios::binary) << ganz.substr(0, ganz.find("\r\n", ganz.size() / 2) + 2);
    // The first double value (type field 5) becomes "8x0.0zz".
    std::string kaputt = ganz;
    const std::size_t typ = kaputt.find("\x1A" "5\x1A");
    ASSERT_NE(typ, std::string::npos);
    const std::size_t start = kaputt.rfind('\n', typ) + 1;
    kaputt.replace(start, typ - start, "8x0.0zz");
    std::ofstream(file("damaged.par"), std::ios::binary) << kaputt;
    // Its whole-file mark damaged and cut short as well, so that neither the
    // mark nor the closing line is left: still no older file, whose version
    // line ends at the firmware version.
    std::string ohneMarke = ganz.substr(0, ganz.find("\r\n", ganz.size() / 2) + 2);
    const std::size_t marke = ohneMarke.find(" / END ");
    ASSERT_NE(marke, std::string::npos);
    ASSERT_LT(marke, ohneMarke.find("\r\n", ohneMarke.find("\r\n") + 2)) << "the mark stands in the version line";
    ohneMarke[marke + 5] = '#';
    std::ofstream(file("unmarked.par"), std::ios::binary) << ohneMarke;

    m.sim.clearWireLog();
    EXPECT_EQ(run({file("cut.par"), "send", "noshow"}).code, 4);
    EXPECT_EQ(run({file("damaged.par"), "send", "noshow"}).code, 4);
    EXPECT_EQ(run({file("unmarked.par"), "send", "noshow"}).code, 4);
    EXPECT_TRUE(m.sim.received().empty());
    EXPECT_EQ(run({file("out.par"), "send", "noshow"}).code, 0);
}

// A file whose configuration the version check refuses is refused in a batch
// run as it is in the window: the refusal on the error output, the load error
// as the exit code, and nothing of the file goes to the module.
TEST_F(BatchRun, AFileTheVersionCheckRefusesEndsWithLoadErrorAndSendsNothing) {
    Modul m(Family::ZT4);
    ASSERT_TRUE(m.start());
    ports = m.usbEintrag();
    ASSERT_EQ(run({"save", file("out.par"), "noshow"}).code, 0);
    std::string datei;
    {
        std::ifstream in(file("out.par"), std::ios::binary);
        datei.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Line 4, the configuration string: its card type (position 20) becomes
    // one no module has.
    std::size_t zeile4 = 0;
    for (int i = 0; i < 3; ++i) zeile4 = datei.find("\r\n", zeile4) + 2;
    ASSERT_GT(datei.find("\r\n", zeile4), zeile4 + 20);
    datei[zeile4 + 20] = '7';
    std::ofstream(file("fremd.par"), std::ios::binary) << datei;
    m.sim.clearWireLog();
    const Lauf l = run({file("fremd.par"), "send", "noshow"});
    EXPECT_EQ(l.code, 4);
    EXPECT_NE(l.fehlerAusgabe.find("is not supported by this ORVA Software"), std::string::npos) << l.fehlerAusgabe;
    EXPECT_TRUE(m.sim.received().empty());
}

TEST_F(BatchRun, DemoNeedsNoModule) { EXPECT_EQ(run({"demo", "noshow"}).code, 0); }

// The device path of a module as the last word reaches it whether or not the
// port setting lists it, whatever line speed its family talks at (GN6 and BZF
// at 9600 baud, the others at 57600): the program in a fresh data folder does
// not know the family before it has asked the module. A path that is no port
// is refused as before.
TEST_F(BatchRun, DevicePathOnTheCommandLineReachesTheModule) {
    const struct {
        Family familie;
        bool gelistet;  // the path also stands in the port setting (without USB ids)
    } faelle[] = {
        {Family::ZT4, false},
        {Family::GN6, false},
        {Family::GN6, true},
        {Family::BZF, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE("family " + std::to_string(static_cast<int>(f.familie)) + (f.gelistet ? ", listed" : ", unlisted"));
        Modul m(f.familie);
        ASSERT_TRUE(m.start());
        ports = f.gelistet ? m.sim.portPath() : "";
        fs::remove_all(data.path() / "orva");  // no settings of an earlier run: a first start
        const std::string datei = file("gelesen.par");
        fs::remove(datei);
        const Lauf l = run({"save", datei, "noshow", m.sim.portPath()});
        EXPECT_EQ(l.code, 0) << l.fehlerAusgabe;
        EXPECT_TRUE(fs::exists(datei));
    }
    ports.clear();
    EXPECT_EQ(run({"save", file("keiner.par"), "noshow", "/dev/pts/no-such-port"}).code, 2);
    EXPECT_FALSE(fs::exists(file("keiner.par")));
}

// A module that speaks only the first generation, given by its device path:
// the program in a fresh data folder takes it for the family it names, so an
// RLQ or HX5 of that generation is read whole, and only a ZT4 is refused as
// the older module that another program serves.
TEST_F(BatchRun, AFirstGenerationModuleOnTheCommandLineIsTakenForTheFamilyItNames) {
    const struct {
        Family familie;
        int code;
    } faelle[] = {{Family::RLQ, 0}, {Family::HX5, 0}, {Family::ZT4, 2}};
    for (const auto& f : faelle) {
        SCOPED_TRACE("family " + std::to_string(static_cast<int>(f.familie)));
        Modul m(f.familie, 1);
        ASSERT_TRUE(m.start());
        ports.clear();
        fs::remove_all(data.path() / "orva");  // no settings of an earlier run: a first start
        const std::string datei = file("erste.par");
        fs::remove(datei);
        const Lauf l = run({"save", datei, "noshow", m.sim.portPath()});
        EXPECT_EQ(l.code, f.code) << l.fehlerAusgabe;
        EXPECT_EQ(fs::exists(datei), f.code == 0);
        EXPECT_EQ(l.fehlerAusgabe.find("NX3") != std::string::npos, f.familie == Family::ZT4) << l.fehlerAusgabe;
    }
}

}  // namespace

namespace {

// Two modules on the bus: the program would ask which one. In a batch run
// nobody chooses; the window names both on the error output and the run ends
// as if the choice were cancelled, with nothing read and no file written.
TEST_F(BatchRun, WhenTwoModulesOfferThemselvesNobodyChoosesAndTheRunEnds) {
    Modul a(Family::ZT4);
    Modul b(Family::RLQ);
    ASSERT_TRUE(a.start());
    ASSERT_TRUE(b.start());
    ports = a.usbEintrag() + ";" + b.usbEintrag();
    const Lauf l = run({"save", file("out.par"), "noshow"});
    EXPECT_EQ(l.code, 2) << l.fehlerAusgabe;
    EXPECT_NE(l.fehlerAusgabe.find("ORVA: Device overview: closed"), std::string::npos) << l.fehlerAusgabe;
    const std::string beide = " (" + a.sim.profile().serialNumber + ", available); Test bench (" +
                              b.sim.profile().serialNumber + ", available)";
    EXPECT_NE(l.fehlerAusgabe.find(beide), std::string::npos) << l.fehlerAusgabe;
    EXPECT_FALSE(fs::exists(file("out.par")));
    EXPECT_TRUE(a.sim.received().empty());
    EXPECT_TRUE(b.sim.received().empty());
}

}  // namespace

namespace {

bool enthaelt(const std::string& text, const std::string& teil) { return text.find(teil) != std::string::npos; }

// What a batch run says: a wanted port that is not there, the folder that is
// not there, a damaged file that was refused (not loaded with defaults), and a
// module that answers only in the first protocol generation. Every line of the
// error output, the limit report's rows among them, is the program's own.
TEST_F(BatchRun, MessagesNameTheRealCause) {
    Modul m(Family::ZT4);
    ASSERT_TRUE(m.start());
    ports = m.sim.portPath();
    for (const char* port : {"/dev/ttyUSB9", "COM3"}) {
        const Lauf l = run({"save", file("p.par"), "noshow", port});
        EXPECT_EQ(l.code, 2) << l.fehlerAusgabe;
        EXPECT_TRUE(enthaelt(l.fehlerAusgabe, "The RS232 interface selected with the argument 'COM' is not present!"))
            << l.fehlerAusgabe;
        EXPECT_EQ(fremdeZeilen(l.fehlerAusgabe), std::vector<std::string>{});
    }

    ports = m.usbEintrag();
    const Lauf ohneOrdner = run({"save", file("no-such-folder/p.par"), "noshow"});
    EXPECT_EQ(ohneOrdner.code, 5) << ohneOrdner.fehlerAusgabe;
    EXPECT_TRUE(enthaelt(ohneOrdner.fehlerAusgabe, "File is likely write protected!")) << ohneOrdner.fehlerAusgabe;
    EXPECT_EQ(fremdeZeilen(ohneOrdner.fehlerAusgabe), std::vector<std::string>{});

    const Lauf gelesen = run({"save", file("out.par"), "noshow"});
    ASSERT_EQ(gelesen.code, 0) << gelesen.fehlerAusgabe;
    EXPECT_EQ(fremdeZeilen(gelesen.fehlerAusgabe), std::vector<std::string>{});
    std::string ganz;
    {
        std::ifstream in(file("out.par"), std::ios::binary);
        ganz.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::ofstream(file("cut.par"), std::ios::binary) << ganz.substr(0, ganz.find("\r\n", ganz.size() / 2) + 2);
    const Lauf gekuerzt = run({file("cut.par"), "send", "noshow"});
    EXPECT_EQ(gekuerzt.code, 4);
    EXPECT_TRUE(enthaelt(gekuerzt.fehlerAusgabe, "incomplete or damaged!")) << gekuerzt.fehlerAusgabe;
    EXPECT_TRUE(enthaelt(gekuerzt.fehlerAusgabe, "The file is not loaded.")) << gekuerzt.fehlerAusgabe;
    EXPECT_FALSE(enthaelt(gekuerzt.fehlerAusgabe, "keep their default values")) << gekuerzt.fehlerAusgabe;
    m.sim.stop();

    // A ZT4 that answers only in the first generation is an NX3, told by its
    // window's texts; a GN6 or BZF is refused by name.
    const struct {
        Family familie;
        const char* name;
        const char* grund;
        std::string wie;
    } erste[] = {{Family::ZT4, "ZT4", "Software version of the connected NX3-Electronic:",
                  "This ORVA Software supports only ZT4-Electronics from the following software version:"},
                 {Family::GN6, "GN6", "only in the first protocol generation", "to GN6-Electronics only in the second"},
                 {Family::BZF, "BZF", "only in the first protocol generation", "to BZF-Electronics only in the second"}};
    for (const auto& f : erste) {
        SCOPED_TRACE(f.name);
        Modul alt(f.familie, 1);
        ASSERT_TRUE(alt.start());
        ports.clear();
        fs::remove_all(data.path() / "orva");
        const Lauf l = run({"save", file("erste.par"), "noshow", alt.sim.portPath()});
        EXPECT_EQ(l.code, 2) << l.fehlerAusgabe;
        EXPECT_TRUE(enthaelt(l.fehlerAusgabe, f.grund)) << l.fehlerAusgabe;
        EXPECT_TRUE(enthaelt(l.fehlerAusgabe, f.wie)) << l.fehlerAusgabe;
        EXPECT_FALSE(enthaelt(l.fehlerAusgabe, "Communication error")) << l.fehlerAusgabe;
        EXPECT_EQ(fremdeZeilen(l.fehlerAusgabe), std::vector<std::string>{});
    }
}

// "save" writes the file the command line names, also in another folder than
// the working one. A file in a folder that does not exist, named from the
// working folder or by its whole path, is refused before the module is read:
// the run says why and ends with 5, and the module hears nothing.
TEST_F(BatchRun, ASaveFileThatCannotBeWrittenIsRefusedBeforeTheRead) {
    Modul m(Family::ZT4);
    ASSERT_TRUE(m.start());
    ports = m.usbEintrag();
    const orva_test::TempDir ablage;
    const std::string ziel = ablage.file("out.par");
    const Lauf gut = run({"save", ziel, "noshow"});
    ASSERT_EQ(gut.code, 0) << gut.fehlerAusgabe;
    EXPECT_TRUE(fs::exists(ziel));
    EXPECT_TRUE(fs::is_empty(work.path())) << "a file in the working folder";
    for (const std::string& fehlt : {std::string("missing/x.par"), ablage.file("missing/x.par")}) {
        SCOPED_TRACE(fehlt);
        m.sim.clearWireLog();
        const Lauf l = run({"save", fehlt, "noshow"});
        EXPECT_EQ(l.code, 5) << l.fehlerAusgabe;
        EXPECT_TRUE(enthaelt(l.fehlerAusgabe, "File is likely write protected!")) << l.fehlerAusgabe;
        EXPECT_EQ(fremdeZeilen(l.fehlerAusgabe), std::vector<std::string>{});
        EXPECT_TRUE(m.sim.received().empty()) << "the module was read";
    }
    EXPECT_TRUE(fs::is_empty(work.path())) << "a file in the working folder";
}

}  // namespace

namespace {

std::string dateiInhalt(const std::string& pfad) {
    std::ifstream in(pfad, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Without a display the batch word counts wherever it stands, also behind an
// argument that ended the parsing: a batch run whose command line names no
// file it can use says why, ends with its word's code and writes nothing.
// No run aborts, and none is left running as an unseen window program.
TEST_F(BatchRun, AFileThatIsMissingOrUnusableIsNamedAndEndsTheBatchRun) {
    const struct {
        const char* fall;
        std::vector<std::string> args;
        int code;
        std::string grund;
    } faelle[] = {
        {"no .par name", {"save", "out.txt", "noshow"}, 5,
         "ORVA: save: \"out.txt\" is not the name of a parameter file (*.par)."},
        {"empty name", {"save", "", "noshow"}, 5, "ORVA: save: The file name is empty."},
        {"no name", {"save", "noshow"}, 5, "ORVA: save: The file name is missing."},
        {"over-long name", {"save", file(std::string(5000, 'a') + ".par"), "noshow"}, 5,
         "ORVA: save: The file name is longer than 4095 characters."},
        {"download without a file", {"download", "noshow"}, kDownloadFehler,
         "ORVA: download: The file name is missing."},
        {"load without a file", {"load", "noshow"}, 4, "ORVA: load: The file name is missing."},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        const Lauf l = run(f.args);
        EXPECT_EQ(l.code, f.code) << l.fehlerAusgabe;
        EXPECT_TRUE(enthaelt(l.fehlerAusgabe, f.grund)) << l.fehlerAusgabe;
        EXPECT_EQ(fremdeZeilen(l.fehlerAusgabe), std::vector<std::string>{});
    }
    EXPECT_TRUE(fs::is_empty(work.path())) << "a file was written";
}

// The window program needs a display: started without one (and without the
// batch word) it says so and what to do, and ends before anything starts.
TEST_F(BatchRun, WithoutADisplayTheWindowProgramSaysSoAndEnds) {
    ohneAnzeige = true;
    std::ofstream(file("fw.hex")) << hexImage();
    for (const std::vector<std::string>& args : {std::vector<std::string>{}, std::vector<std::string>{"demo"},
                                                 std::vector<std::string>{"x.par", "send"},
                                                 std::vector<std::string>{"download", file("fw.hex")}}) {
        SCOPED_TRACE(args.empty() ? std::string("no words") : args.front());
        const Lauf l = run(args);
        EXPECT_EQ(l.code, kDownloadFehler) << l.fehlerAusgabe;
        EXPECT_TRUE(enthaelt(l.fehlerAusgabe, "ORVA: No display found")) << l.fehlerAusgabe;
        EXPECT_TRUE(enthaelt(l.fehlerAusgabe, "noshow")) << l.fehlerAusgabe;
        EXPECT_EQ(fremdeZeilen(l.fehlerAusgabe), std::vector<std::string>{});
    }
    EXPECT_FALSE(fs::exists(data.path() / "orva")) << "the program started";
}

// A save over a file keeps the file's permissions; a save to a symbolic link
// (or a chain of them) writes the file the link points to, in another
// folder, and leaves every link a link. A link that points nowhere or in a
// circle is refused like a file that cannot be written, before the module is
// read, and nothing is made where it points.
TEST_F(BatchRun, ASaveKeepsTheFilesPermissionsAndWritesThroughALink) {
    Modul m(Family::ZT4);
    ASSERT_TRUE(m.start());
    ports = m.usbEintrag();
    const orva_test::TempDir ablage;
    const auto gespeichert = [](const std::string& pfad) { return dateiInhalt(pfad).rfind("ORVA ZT4\r\n", 0) == 0; };
    const auto rechte = [](const std::string& pfad) { return fs::status(pfad).permissions() & fs::perms::all; };
    // No umask gives a new file both: a save that forgets the old mode fails one.
    for (const fs::perms alt : {fs::perms(0600), fs::perms(0664)}) {
        const std::string pfad = ablage.file("rechte.par");
        std::ofstream(pfad) << "old";
        fs::permissions(pfad, alt, fs::perm_options::replace);
        const Lauf l = run({"save", pfad, "noshow"});
        ASSERT_EQ(l.code, 0) << l.fehlerAusgabe;
        EXPECT_TRUE(gespeichert(pfad));
        EXPECT_EQ(rechte(pfad), alt);
    }

    const std::string ziel = ablage.file("ziel.par");
    fs::create_symlink(ziel, file("verweis.par"));
    fs::create_symlink("verweis.par", file("kette.par"));
    for (const char* link : {"verweis.par", "kette.par"}) {
        SCOPED_TRACE(link);
        std::ofstream(ziel) << "old";
        fs::permissions(ziel, fs::perms(0640), fs::perm_options::replace);
        const Lauf l = run({"save", file(link), "noshow"});
        ASSERT_EQ(l.code, 0) << l.fehlerAusgabe;
        EXPECT_TRUE(fs::is_symlink(file(link)));
        EXPECT_TRUE(gespeichert(ziel));
        EXPECT_EQ(rechte(ziel), fs::perms(0640));
    }
    std::error_code kein;
    EXPECT_EQ(fs::read_symlink(file("verweis.par"), kein), fs::path(ziel));
    EXPECT_EQ(fs::read_symlink(file("kette.par"), kein), fs::path("verweis.par"));

    const std::string fehlt = ablage.file("fehlt.par");
    fs::create_symlink(fehlt, file("ins-leere.par"));
    fs::create_symlink("kreis-b.par", file("kreis-a.par"));
    fs::create_symlink("kreis-a.par", file("kreis-b.par"));
    for (const char* link : {"ins-leere.par", "kreis-a.par"}) {
        SCOPED_TRACE(link);
        m.sim.clearWireLog();
        const Lauf l = run({"save", file(link), "noshow"});
        EXPECT_EQ(l.code, 5) << l.fehlerAusgabe;
        EXPECT_TRUE(enthaelt(l.fehlerAusgabe, "File is likely write protected!")) << l.fehlerAusgabe;
        EXPECT_EQ(fremdeZeilen(l.fehlerAusgabe), std::vector<std::string>{});
        EXPECT_TRUE(m.sim.received().empty()) << "the module was read";
        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(file(link))));
    }
    EXPECT_FALSE(fs::exists(fs::symlink_status(fehlt)));
    // Nothing else beside the files: no temporary file was left.
    std::vector<std::string> namen;
    for (const auto& e : fs::directory_iterator(ablage.path())) namen.push_back(e.path().filename().string());
    std::sort(namen.begin(), namen.end());
    EXPECT_EQ(namen, (std::vector<std::string>{"rechte.par", "ziel.par"}));
}

// A file whose output function names a digital output the module does not
// have loads with the function on no output ("not used"), and the batch run
// says so as it says it of the other values the load set to their defaults.
TEST_F(BatchRun, AnOutputFunctionOnAnOutputTheModuleLacksIsReported) {
    // A module with one digital output (output 0): output 1 is not there.
    orva_sim::Profile profil = Modul::profil({Family::ZT4, 2, 1, 0});
    for (const std::size_t stelle : {17u, 34u, 35u}) profil.configuration[stelle] = 'X';
    Modul m(profil);
    ASSERT_TRUE(m.start());
    ports = m.usbEintrag();
    const orva_test::TempDir ablage;
    const std::string gelesen = ablage.file("gelesen.par");
    const Lauf lesen = run({"save", gelesen, "noshow"});
    ASSERT_EQ(lesen.code, 0) << lesen.fehlerAusgabe;
    EXPECT_EQ(fremdeZeilen(lesen.fehlerAusgabe), std::vector<std::string>{});
    // Channel 1's function 1113 on output 1.
    std::string datei = dateiInhalt(gelesen);
    const std::string zeile = "\x1A" "16\x1A" "1113\x1A-1\x1A" "0\x1A";
    const std::size_t stelle = datei.find(zeile);
    ASSERT_NE(stelle, std::string::npos);
    const std::size_t anfang = datei.rfind('\n', stelle) + 1;
    datei.replace(anfang, stelle - anfang, "1");
    const std::string geaendert = ablage.file("ausgang.par");
    std::ofstream(geaendert, std::ios::binary) << datei;

    // The module keeps a channel's output functions as a row, a byte for
    // each from 1103 on. Given 1113 on output 0, which it has, it must hold
    // it on none after the send.
    const auto [g, pos] = orva_test::modulOrt(2, 1103);
    std::string funktionen = m.sim.v2(g, pos, 0).value_or(orva_sim::WireValue{}).text;
    ASSERT_GT(funktionen.size(), 10u);
    funktionen[10] = '\0';
    m.sim.setV2(g, pos, 0, orva_sim::WireValue::txt(funktionen));
    const auto funktion1113 = [&m, g = g, pos = pos] {
        return static_cast<unsigned char>(m.sim.v2(g, pos, 0).value_or(orva_sim::WireValue{}).text.at(10));
    };
    const Lauf l = run({geaendert, "send", "noshow"});
    EXPECT_EQ(l.code, 0) << l.fehlerAusgabe;
    EXPECT_TRUE(enthaelt(l.fehlerAusgabe, "ORVA: Values of the selected file are outside their limits:"))
        << l.fehlerAusgabe;
    EXPECT_TRUE(enthaelt(l.fehlerAusgabe, "(1113[0]) \"1\"")) << l.fehlerAusgabe;
    EXPECT_TRUE(enthaelt(l.fehlerAusgabe, "They were set to their default values.")) << l.fehlerAusgabe;
    EXPECT_EQ(fremdeZeilen(l.fehlerAusgabe), std::vector<std::string>{});
    EXPECT_EQ(funktion1113(), 255) << "the module does not hold the function as not used";
}

}  // namespace
