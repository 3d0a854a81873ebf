// Parsing of the command line.
#include "app/command_line.h"

#include <cctype>
#include <string_view>

namespace {

char klein(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

bool gleichOhneFall(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (klein(a[i]) != klein(b[i])) return false;
    return true;
}

bool beginntOhneFall(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && gleichOhneFall(text.substr(0, prefix.size()), prefix);
}

bool endetOhneFall(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && gleichOhneFall(text.substr(text.size() - suffix.size()), suffix);
}

bool enthaeltOhneFall(std::string_view text, std::string_view wort) {
    for (std::size_t i = 0; i + wort.size() <= text.size(); ++i)
        if (gleichOhneFall(text.substr(i, wort.size()), wort)) return true;
    return false;
}

constexpr std::string_view kPar = ".par";

bool istPortArgument(std::string_view a) { return beginntOhneFall(a, "com") || a.starts_with("/dev/"); }

bool istNeuerSatz(std::string_view a) { return a == kNeuKVR || a == kNeuNotUsed; }

constexpr std::string_view kBatchWort = "noshow";

// The words that stand alone or take the next argument.
bool istWort(std::string_view a) {
    for (const std::string_view w :
         {"download", "demo", "load", "save", "send", "noshow", "usb", "lvdt", "hart", "j1939"})
        if (gleichOhneFall(a, w)) return true;
    return istPortArgument(a);
}

}  // namespace

Kommandozeile kParseKommandozeile(const std::vector<std::string>& args) {
    Kommandozeile k;
    if (args.empty()) return k;
    k.worte = true;
    const std::string& erstes = args.front();
    const bool erstesIstDatei = enthaeltOhneFall(erstes, kPar);
    bool dateiGenommen = false;

    // The value of a word: the next argument, or none when the word came
    // last or the batch word follows it.
    std::size_t i = 0;
    auto wert = [&](std::string& ziel) {
        if (i + 1 < args.size() && !gleichOhneFall(args[i + 1], kBatchWort)) ziel = args[++i];
    };

    for (; i < args.size(); ++i) {
        const std::string& a = args[i];
        // A file name is never read as a word: a "Downloads" folder or a
        // "demo" folder in a path, or a "combined.par", is just a file.
        const bool dateiName = endetOhneFall(a, kPar);
        if (!dateiName && gleichOhneFall(a, "download")) {
            k.download = true;
            wert(k.firmwareDatei);
            continue;
        }
        if (!dateiName && gleichOhneFall(a, "demo")) {
            k.demo = true;
            continue;
        }
        if (!dateiName && istPortArgument(a)) {
            k.rs232 = true;
            k.port = a;
        }
        if (!dateiGenommen && i == 0 && (erstesIstDatei || istNeuerSatz(a))) {
            k.parDatei = a;
            dateiGenommen = true;
            continue;
        }
        if (dateiName) break;
        if (gleichOhneFall(a, "load")) {
            k.load = true;
            k.parDatei.clear();
            wert(k.parDatei);
            dateiGenommen = true;
        } else if (gleichOhneFall(a, "save")) {
            k.save = true;
            if (i + 1 < args.size() && enthaeltOhneFall(args[i + 1], kPar))
                k.saveDatei = args[++i];
            else if (i + 1 < args.size() && !istWort(args[i + 1]))
                k.saveOhnePar = args[i + 1];
        } else if (gleichOhneFall(a, "send")) {
            k.send = true;
        } else if (gleichOhneFall(a, "noshow")) {
            k.noshow = true;
        } else if (gleichOhneFall(a, "usb")) {
            k.usb = true;
            wert(k.usbGeraet);
        } else if (gleichOhneFall(a, "lvdt")) {
            k.lvdt = true;
        } else if (gleichOhneFall(a, "hart")) {
            k.hart = true;
        } else if (gleichOhneFall(a, "j1939")) {
            k.j1939 = true;
        } else {
            break;  // a port argument ends here too
        }
    }
    // A batch run stays one when the parsing ended before its word.
    for (const std::string& a : args) k.noshow = k.noshow || gleichOhneFall(a, kBatchWort);
    return k;
}
