#pragma once
// The program's command line: what a start from a desktop icon or a test
// bench's script asks for. Parsing is a pure function of the argument list.
//
// Words (case ignored, each a whole argument): "download" <hex file>, "demo",
// "load" <file>, "save" [<file>.par], "send", "noshow", "usb" <device>,
// "lvdt", "hart", "j1939". An argument beginning with "com" (any case) or with
// "/dev/" names the serial port and selects RS-232. The first argument is the
// parameter file when it contains ".par", or one of the new-set names
// "newKVR" / "newNotUsed" (with their case). An argument that ends in ".par"
// is always a file name and never one of the words. The first argument that
// is none of these ends the parsing.
//
// The batch word "noshow" counts wherever it stands, also behind the
// argument that ended the parsing, and it is never taken as the value of
// another word: "load noshow" is a batch run that names no file.

#include <optional>
#include <string>
#include <vector>

// The file names that stand for a new data set instead of a file.
inline constexpr const char* kNeuKVR = "newKVR";
inline constexpr const char* kNeuNotUsed = "newNotUsed";

// The longest path the program takes from its command line; a longer one is
// refused, never cut to another file's name.
inline constexpr std::size_t kMaxPfadLaenge = 4095;

struct Kommandozeile {
    bool worte = false;         // at least one word was given
    bool download = false;
    std::string firmwareDatei;  // empty: the word came last and had no value
    bool demo = false;
    bool rs232 = false;
    std::string port;           // the whole port argument
    std::string parDatei;       // parameter file to load (or a new-set name); empty: none
    bool load = false;          // "load" was given (parDatei is empty when no file followed)
    bool save = false;
    std::string saveDatei;      // empty: no ".par" name followed "save"
    // The argument behind "save" that is no ".par" name and no word (it ended
    // the parsing); none when "save" came last or a word followed it.
    std::optional<std::string> saveOhnePar;
    bool send = false;
    bool noshow = false;
    bool usb = false;
    std::string usbGeraet;
    bool lvdt = false;
    bool hart = false;
    bool j1939 = false;
};

// args holds the words only (not the program's own name).
Kommandozeile kParseKommandozeile(const std::vector<std::string>& args);
