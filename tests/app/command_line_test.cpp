// The command line as a table of argument lists and what they ask for.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/command_line.h"

namespace {

// What a case expects; fields left at their defaults expect "not asked".
struct Erwartet {
    bool download = false;
    // Empty while download is set means the word came without a file. The two are compared
    // separately, so the request still counts when its file is missing.
    std::string firmware;
    bool demo = false;
    std::string port;  // non-empty: RS-232 with this port
    // Holds a file path or one of the new-set names such as "newKVR". Both are expected in the
    // same member and in the case they were typed.
    std::string par;
    // Set only when the word "load" itself was given. A file named without it fills par and leaves
    // this false.
    bool load = false;
    bool save = false;
    std::string saveDatei;
    // Tells three outcomes of "save" apart: no value when no name followed or a usable one did, ""
    // when the argument was empty, and the text itself when it is no .par name.
    std::optional<std::string> saveOhnePar;
    bool send = false;
    bool noshow = false;
    // Stays empty both when "usb" is absent and when it has no device behind it, so the table
    // expects the same result for the two.
    std::string usb;
    bool lvdt = false, hart = false, j1939 = false;
};

// One row of the table. The arguments start at the first word, with no program name ahead of them.
struct Fall {
    const char* name;
    std::vector<std::string> args;
    Erwartet e;
};

// Builds the expectation for a line that names a parameter file. Load and port keep their
// defaults, so rows that need them set them on the returned value.
Erwartet par(std::string f, bool send = false, bool noshow = false) {
    Erwartet e;
    e.par = std::move(f);
    e.send = send;
    e.noshow = noshow;
    return e;
}

// Expectations that are shared or need several fields are built first, then the rows refer to
// them. Since every field of a row is compared, a word that switches on something extra fails just
// like one that is missed.
TEST(CommandLine, Table) {
    Erwartet saveOut;
    saveOut.save = true;
    saveOut.saveDatei = "out.par";
    saveOut.noshow = true;
    Erwartet saveOhneName;
    saveOhneName.save = true;
    saveOhneName.noshow = true;
    Erwartet download;
    download.download = true;
    download.firmware = "fw.hex";
    Erwartet downloadLetztes;
    downloadLetztes.download = true;
    Erwartet demo;
    demo.demo = true;
    Erwartet com3;
    com3.port = "COM3";
    Erwartet parCom3 = par("x.par");
    parCom3.port = "COM3";
    Erwartet pty = par("x.par", true, true);
    pty.port = "/dev/pts/7";
    Erwartet ptyVorn;
    ptyVorn.port = "/dev/pts/7";
    ptyVorn.noshow = true;
    Erwartet usb;
    usb.usb = "SIMZT42";
    usb.noshow = true;
    Erwartet flags;
    flags.lvdt = flags.hart = flags.j1939 = true;
    flags.noshow = true;
    // Demo stays false although the path contains the word.
    Erwartet demoPfad = par("/home/demo/set.par", true);
    Erwartet downloadsPfad = par("/home/u/Downloads/fw.par", true, true);
    Erwartet combined = par("combined.par", true, true);
    Erwartet loadDemo = par("/tmp/DEMO/a.PAR", true);
    loadDemo.load = true;
    Erwartet loadNewKVR = par("newKVR", true, true);
    loadNewKVR.load = true;
    // What a batch run needs to say why it cannot do what was asked.
    Erwartet saveTxt = saveOhneName;
    saveTxt.saveOhnePar = "out.txt";
    Erwartet saveLeer = saveOhneName;
    // An empty string, not an absent value: this is what separates {"save", "", "NOSHOW"} from
    // {"save", "noshow"}.
    saveLeer.saveOhnePar = "";
    Erwartet saveWortDanach;
    // "send" behind "save" counts as its own word and not as a rejected name, so saveOhnePar stays
    // without a value.
    saveWortDanach.save = saveWortDanach.send = true;
    Erwartet loadOhneDatei;
    // Serves both orders, {"noshow", "load"} and {"load", "noshow"}.
    loadOhneDatei.load = loadOhneDatei.noshow = true;
    Erwartet downloadOhneDatei = downloadLetztes;
    downloadOhneDatei.noshow = true;
    Erwartet nurBatch;
    // For {"hello", "send", "noshow"} the unknown word ends the parsing, so send stays false,
    // while the batch word behind it is still found.
    nurBatch.noshow = true;
    Erwartet saveDownloads = saveOut;
    saveDownloads.saveDatei = "/home/u/Downloads/out.par";

    const Fall faelle[] = {
        {"file, send, noshow", {"x.par", "send", "noshow"}, par("x.par", true, true)},
        {"upper-case extension", {"X.PAR", "SEND", "NoShow"}, par("X.PAR", true, true)},
        {"save with a file", {"save", "out.par", "noshow"}, saveOut},
        {"save without a file reads noshow next", {"save", "noshow"}, saveOhneName},
        {"load newKVR", {"load", "newKVR", "send", "noshow"}, loadNewKVR},
        {"newKVR first", {"newKVR", "send", "noshow"}, par("newKVR", true, true)},
        {"newNotUsed first", {"newNotUsed", "send"}, par("newNotUsed", true)},
        {"new-set names keep their case", {"newkvr", "send"}, Erwartet{}},
        {"download", {"Download", "fw.hex"}, download},
        {"download given last has no file", {"download"}, downloadLetztes},
        {"demo", {"demo"}, demo},
        {"port first ends the parsing", {"COM3", "x.par"}, com3},
        {"file then port", {"x.par", "COM3"}, parCom3},
        {"device path is a port", {"x.par", "send", "noshow", "/dev/pts/7"}, pty},
        {"device path first ends the parsing, the batch word still counts", {"/dev/pts/7", "noshow"}, ptyVorn},
        {"usb device", {"usb", "SIMZT42", "noshow"}, usb},
        {"usb given last has no device", {"usb"}, Erwartet{}},
        {"transfer flags", {"lvdt", "HART", "j1939", "noshow"}, flags},
        {"unknown word ends the parsing", {"hello", "demo"}, Erwartet{}},
        {"words match whole arguments only", {"--demo-mode", "send"}, Erwartet{}},
        {"load given last has no file", {"noshow", "load"}, loadOhneDatei},
        // Trap names: a file name is never a word.
        {"demo folder", {"/home/demo/set.par", "send"}, demoPfad},
        {"Downloads folder", {"/home/u/Downloads/fw.par", "send", "noshow"}, downloadsPfad},
        {"combined.par", {"combined.par", "send", "noshow"}, combined},
        {"load a DEMO path", {"load", "/tmp/DEMO/a.PAR", "send"}, loadDemo},
        {"save into Downloads", {"save", "/home/u/Downloads/out.par", "noshow"}, saveDownloads},
        {"a later .par file ends the parsing", {"send", "x.par", "noshow"},
         [] { Erwartet e; e.send = e.noshow = true; return e; }()},
        // The batch word counts behind the argument that ended the parsing,
        // and it is never the value of another word.
        {"save with a name that is no .par name", {"save", "out.txt", "noshow"}, saveTxt},
        {"save with an empty name", {"save", "", "NOSHOW"}, saveLeer},
        {"save followed by a word", {"save", "send"}, saveWortDanach},
        {"save followed by a port", {"save", "/dev/pts/7", "noshow"},
         [&] { Erwartet e = saveOhneName; e.port = "/dev/pts/7"; return e; }()},
        {"load takes no batch word for its file", {"load", "noshow"}, loadOhneDatei},
        {"download takes no batch word for its file", {"download", "noshow"}, downloadOhneDatei},
        {"usb takes no batch word for its device", {"usb", "noshow"}, nurBatch},
        {"an unknown word before the batch word", {"hello", "send", "noshow"}, nurBatch},
    };
    for (const auto& f : faelle) {
        // Names the row in each failure message; the checks below do not stop the test, so one run
        // shows all mismatches of all rows.
        SCOPED_TRACE(f.name);
        const Kommandozeile k = kParseKommandozeile(f.args);
        // Expected even for {"hello", "demo"}: it tells that arguments were given, not that they
        // were understood.
        EXPECT_TRUE(k.worte);
        EXPECT_EQ(k.download, f.e.download);
        EXPECT_EQ(k.firmwareDatei, f.e.firmware);
        EXPECT_EQ(k.demo, f.e.demo);
        // The expectation has no flag of its own for this; a non-empty port implies it.
        EXPECT_EQ(k.rs232, !f.e.port.empty());
        EXPECT_EQ(k.port, f.e.port);
        EXPECT_EQ(k.parDatei, f.e.par);
        EXPECT_EQ(k.load, f.e.load);
        EXPECT_EQ(k.save, f.e.save);
        EXPECT_EQ(k.saveDatei, f.e.saveDatei);
        // Compares as optionals, so no value and "" count as different.
        EXPECT_EQ(k.saveOhnePar, f.e.saveOhnePar);
        EXPECT_EQ(k.send, f.e.send);
        EXPECT_EQ(k.noshow, f.e.noshow);
        EXPECT_EQ(k.usbGeraet, f.e.usb);
        EXPECT_EQ(k.lvdt, f.e.lvdt);
        EXPECT_EQ(k.hart, f.e.hart);
        EXPECT_EQ(k.j1939, f.e.j1939);
    }
}

// Stands apart from the table because the loop there expects worte to be true for every row.
TEST(CommandLine, NoWordsAsksForNothing) {
    const Kommandozeile k = kParseKommandozeile({});
    EXPECT_FALSE(k.worte);
    EXPECT_TRUE(k.parDatei.empty());
    EXPECT_FALSE(k.noshow);
}

}  // namespace
