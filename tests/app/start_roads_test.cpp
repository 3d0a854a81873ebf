// The roads of the start with recorded services: which steps each command
// line takes and the exit code it ends with.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/start_roads.h"
#include "core/device_state.h"

namespace {

// Drives the start of the program with services that only write down their calls, so no module,
// file or window is needed. A row gives the words of a command line and the results the services
// are to return; the words are parsed, passed to eStartWege with the recording services, and the
// recorded steps and the exit code are compared. Failures of reading and sending travel through
// the error code in the global device state, not through a return value, which is why the state is
// reset between rows. Further tests cover the error output, services left empty and the flags the
// words set.
struct Protokoll {
    std::vector<std::string> schritte;
    int ladenErgebnis = 1;
    int speichernErgebnis = 1;
    int zielErgebnis = 1;  // whether the file to save could be written
    int lesenFehler = 0;   // program error code the start-up read records
    int sendenFehler = 0;  // and the send
    int downloadErgebnis = 0;
};

// The services hold a reference to p, so p must outlive them; callers pass a local that lives
// until the run has been checked.
StartDienste dienste(Protokoll& p) {
    StartDienste d;
    d.orvaInit = [&p](int mode, int batch) {
        p.schritte.push_back("init " + std::to_string(mode) + " " + std::to_string(batch));
        // Only the start-up mode that reads the module can record a read error; a start that loads
        // a file instead ignores lesenFehler.
        if (mode == START_INIT_LESEN && p.lesenFehler) vSetOrvaError(p.lesenFehler);
    };
    d.changeOnOffLine = [&p](int mode, int batch) {
        p.schritte.push_back("online " + std::to_string(mode) + " " + std::to_string(batch));
        if (p.sendenFehler) vSetOrvaError(p.sendenFehler);
        // The same value with or without an error: a send that works must still end with 0, so the
        // exit code has to come from the recorded error.
        return 3;
    };
    d.werteLaden = [&p](const std::string& f) {
        p.schritte.push_back("load " + f);
        return p.ladenErgebnis;
    };
    d.werteSpeichern = [&p](const std::string& f) {
        p.schritte.push_back("save " + f);
        return p.speichernErgebnis;
    };
    d.speicherZielPruefen = [&p](const std::string& f) {
        p.schritte.push_back("check " + f);
        return p.zielErgebnis;
    };
    d.firmwareDownload = [&p](const std::string& f) {
        p.schritte.push_back("download " + f);
        return p.downloadErgebnis;
    };
    return d;
}

struct Fall {
    const char* name;
    std::vector<std::string> args;
    Protokoll p;
    std::vector<std::string> schritte;
    // Whether the start ends the program; false means that the interactive program goes on.
    bool beenden;
    // Compared only when the program is to end; in the interactive rows the 0 is a filler.
    int code;
};

// Covers the results that most rows vary. The result of the check of the save target stays at 1
// and is set by hand where a row needs it to fail.
Protokoll mit(int laden, int speichern, int lesen, int senden, int download = 0) {
    Protokoll p;
    p.ladenErgebnis = laden;
    p.speichernErgebnis = speichern;
    p.lesenFehler = lesen;
    p.sendenFehler = senden;
    p.downloadErgebnis = download;
    return p;
}

TEST(StartRoads, StepsAndExitCodes) {
    const Protokoll gut = mit(1, 1, 0, 0);
    Protokoll zielFehlt = gut;
    zielFehlt.zielErgebnis = 0;
    // The codes tell the failed step: 2 reading, 3 sending, 4 loading, 5 saving, -1 the download.
    // Example: "save out.par noshow" with a read error records "check out.par" and "init 1 1"; the
    // error set during the init stops the run there, so "save out.par" is missing and the code is
    // 2. Without "noshow" a target that cannot be written does not end the program: the module is
    // read and only the saving is dropped.
    const Fall faelle[] = {
        {"load and send", {"x.par", "send", "noshow"}, gut, {"init 2 1", "load x.par", "online 2 1"}, true, 0},
        {"send fails", {"x.par", "send", "noshow"}, mit(1, 1, 0, ORVA_ERR_SENDEN),
         {"init 2 1", "load x.par", "online 2 1"}, true, 3},
        {"load fails: no send", {"x.par", "send", "noshow"}, mit(0, 1, 0, 0), {"init 2 1", "load x.par"}, true, 4},
        {"newKVR", {"newKVR", "send", "noshow"}, gut, {"init 2 1", "online 3 1"}, true, 0},
        {"load newNotUsed", {"load", "newNotUsed", "send", "noshow"}, gut, {"init 2 1", "online 4 1"}, true, 0},
        {"file without send stays off-line", {"x.par", "noshow"}, gut, {"init 2 1", "load x.par"}, true, 0},
        {"read and save", {"save", "out.par", "noshow"}, gut, {"check out.par", "init 1 1", "save out.par"}, true, 0},
        {"read fails: nothing saved", {"save", "out.par", "noshow"}, mit(1, 1, ORVA_ERR_LESEN, 0),
         {"check out.par", "init 1 1"}, true, 2},
        {"save fails", {"save", "out.par", "noshow"}, mit(1, 0, 0, 0), {"check out.par", "init 1 1", "save out.par"},
         true, 5},
        // A file that cannot be written ends a batch run before the module is read.
        {"save without a name reads nothing", {"save", "noshow"}, gut, {}, true, 5},
        {"a file that cannot be written: nothing read", {"save", "no/out.par", "noshow"}, zielFehlt,
         {"check no/out.par"}, true, 5},
        {"interactive: read, nothing saved", {"save", "no/out.par"}, zielFehlt, {"check no/out.par", "init 1 0"},
         false, 0},
        {"send without a file is ignored", {"send", "noshow"}, gut, {"init 1 1"}, true, 0},
        {"save with a file is ignored", {"x.par", "save", "out.par", "noshow"}, gut, {"init 2 1", "load x.par"}, true,
         0},
        {"download", {"download", "fw.hex"}, gut, {"download fw.hex"}, true, 0},
        {"download fails", {"download", "fw.hex", "noshow"}, mit(1, 1, 0, 0, 1), {"download fw.hex"}, true, -1},
        {"download without a file", {"download"}, gut, {}, true, -1},
        {"interactive read", {}, gut, {"init 1 0"}, false, 0},
        {"interactive demo", {"demo"}, gut, {"init 1 0"}, false, 0},
        {"interactive with a file", {"x.par"}, gut, {"init 2 0", "load x.par"}, false, 0},
        // A batch run whose command line names no file it can use does nothing.
        {"save with a name that is no .par name", {"save", "out.txt", "noshow"}, gut, {}, true, 5},
        {"save with an empty name", {"save", "", "noshow"}, gut, {}, true, 5},
        {"save with an over-long name", {"save", std::string(kMaxPfadLaenge, 'a') + ".par", "noshow"}, gut, {},
         true, 5},
        {"load without a file", {"load", "noshow"}, gut, {}, true, 4},
        {"interactive load without a file reads the module", {"load"}, gut, {"init 1 0"}, false, 0},
        {"download without a file", {"download", "noshow"}, gut, {}, true, -1},
        {"the batch word behind an unknown argument", {"hello", "noshow"}, gut, {"init 1 1"}, true, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // An error code recorded by one row would otherwise still be set in the next and change
        // its exit code.
        vResetOrvadefState();
        // A copy, because the table is const and the services append their steps to it.
        Protokoll p = f.p;
        const Kommandozeile k = kParseKommandozeile(f.args);
        vUebernehmeKommandozeile(k);
        const StartErgebnis e = eStartWege(k, dienste(p));
        // Compares order as well as content, so a check of the target that came after the read
        // would fail here.
        EXPECT_EQ(p.schritte, f.schritte);
        EXPECT_EQ(e.beenden, f.beenden);
        if (f.beenden) {
            EXPECT_EQ(e.code, f.code);
        }
        // No row holds the word for LVDT, so none of these roads may switch it on.
        EXPECT_EQ(cGetEnableLVDTKom(), 0);
    }
    vResetOrvadefState();
}

// What a batch run cannot do goes to the error output headed by its word,
// a long name cut short; an interactive run says nothing there.
TEST(StartRoads, ABatchRunNamesTheWordWhoseFileItCannotUse) {
    const std::string lang(5000, 'a');
    // The name is cut to at most 80 bytes, and not inside a letter. The two bytes of \xC3\xA4 and
    // 78 times "a" make exactly 80. With 79 times "a" in front, that letter would fill bytes 80
    // and 81, so it is left out whole and 79 bytes remain.
    const struct {
        std::vector<std::string> args;
        std::string zeile;  // the start of the line; empty: nothing is said
    } faelle[] = {
        {{"save", lang + ".txt", "noshow"}, "ORVA: save: \"" + std::string(80, 'a') + "...\" "},
        {{"save", "\xC3\xA4" + lang, "noshow"}, "ORVA: save: \"\xC3\xA4" + std::string(78, 'a') + "...\" "},
        {{"save", "a" + std::string(78, 'a') + "\xC3\xA4" + "b.txt", "noshow"},
         "ORVA: save: \"" + std::string(79, 'a') + "...\" "},
        {{"load", "noshow"}, "ORVA: load: "},
        {{"download", "noshow"}, "ORVA: download: "},
        {{"save", lang + ".txt"}, ""},
        {{"download"}, ""},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.args.front() + " " + std::to_string(f.args.size()));
        vResetOrvadefState();
        Protokoll p;
        testing::internal::CaptureStderr();
        // The words are not handed to the device state here, so whether to speak must follow from
        // the parsed command line itself.
        eStartWege(kParseKommandozeile(f.args), dienste(p));
        const std::string ausgabe = testing::internal::GetCapturedStderr();
        if (f.zeile.empty()) {
            EXPECT_EQ(ausgabe, "");
        } else {
            // rfind with position 0 tests for a beginning; the wording after the name is left
            // open.
            EXPECT_EQ(ausgabe.rfind(f.zeile, 0), 0u) << ausgabe;
            // Exactly one line end: the message stays on one line even for a name of 5000 letters.
            EXPECT_EQ(std::count(ausgabe.begin(), ausgabe.end(), '\n'), 1) << ausgabe;
        }
    }
    vResetOrvadefState();
}

TEST(StartRoads, UnwiredServicesFailWithTheirCodes) {
    // None of its functions is set. A run must report this as the failure of the step it needed,
    // not call an empty std::function, which would throw.
    const StartDienste leer;
    struct {
        std::vector<std::string> args;
        int code;
    } faelle[] = {
        {{"x.par", "noshow"}, ORVA_ERR_LADEN},
        {{"newKVR", "send", "noshow"}, ORVA_ERR_SENDEN},
        {{"save", "out.par", "noshow"}, ORVA_ERR_LESEN},
        {{"download", "fw.hex"}, -1},
    };
    for (const auto& f : faelle) {
        vResetOrvadefState();
        // For "save out.par" the code is that of reading, not of saving: without a read there is
        // nothing to save.
        EXPECT_EQ(eStartWege(kParseKommandozeile(f.args), leer).code, f.code) << f.args.front();
    }
    vResetOrvadefState();
}

TEST(StartRoads, CommandLineReachesTheDeviceState) {
    vResetOrvadefState();
    // This and the HART flag start at the opposite of what is expected, so the zeros below must
    // come from the command line and not from the reset.
    vSetInterface(1);
    vSetEnableHARTSendKom(1);
    vUebernehmeKommandozeile(kParseKommandozeile({"demo", "usb", "SIMZT42", "lvdt", "j1939", "/dev/pts/9"}));
    EXPECT_EQ(cGetDemoFlag(), 1);
    EXPECT_EQ(cGetInterface(), 0);
    EXPECT_STREQ(pcGetDesiredRS232Port(), "/dev/pts/9");
    EXPECT_STREQ(pcGetDesiredUSBDevice(), "SIMZT42");
    EXPECT_EQ(cGetEnableLVDTKom(), 1);
    EXPECT_EQ(cGetEnableHARTSendKom(), 0) << "any word clears the HART flag first";
    EXPECT_EQ(cGetEnableJ1939SendKom(), 1);
    EXPECT_EQ(cGetBatchFlag(), 0);
    // Follows without a reset: the batch flag was 0 after the first command line, so the 1 comes
    // from "noshow".
    vUebernehmeKommandozeile(kParseKommandozeile({"save", "out.par", "noshow"}));
    EXPECT_EQ(cGetBatchFlag(), 1) << "a batch run: the reports wait for nobody";
    vResetOrvadefState();
}

}  // namespace
