#include "comm/qvlv1_link.h"

#include <cctype>
#include <string_view>

#include "comm/error_routine.h"
#include "comm/connection.h"
#include "comm/qvlv2_link.h"
#include "core/format.h"
#include "core/device_state.h"

namespace {

constexpr int kVersuche = 3;
constexpr int kMaxWiederholungen = 3;

const ByteQuelle& quelle() {
    static const ByteQuelle q = [] { return iReadByte(); };
    return q;
}

// What a call that ended early may have left open in the module. The module
// keeps an exchange open until it gets the byte that ends it, so whatever is
// noted here is closed before the next byte of any exchange goes out.
enum class Offen {
    Nichts,
    Austausch,   // a command exchange (group, status, data, diagnosis): its closing byte ends it
    Text,        // a value text that may still wait for its NUL
    Steuerwert,  // a control byte that may still wait for its value
    Unbekannt,   // anything, a value text included: a module found on the line, or one after a failure
};

struct LinkZustand {
    Offen offen = Offen::Nichts;
    int steuerwert = 0;  // the value meant for the control byte
    std::string port;    // the port it was noted on
};

LinkZustand& link() {
    static LinkZustand z;
    return z;
}

void notieren(Offen o) {
    auto& z = link();
    // Until a close has come through, the module may still be inside a value
    // text: an exchange opened meanwhile does not make that any less likely.
    if (o == Offen::Austausch && z.offen == Offen::Unbekannt && z.port == sGetConnectionPort()) return;
    z.offen = o;
    z.port = sGetConnectionPort();
}

// Writes a byte and reads its echo. A write that did not deliver the byte is
// tried again; once the byte is on the line it goes out only once: the module
// may have taken it, and a second copy would fall into the exchange as the
// next byte (an item number, a status address, a character of a text).
bool echoSchritt(int byte) {
    const int erwartet = byte & 0xFF;
    for (int i = 0; i < kVersuche; ++i) {
        if (iSendByte(erwartet) != 1) continue;
        return iReadByte() == erwartet;
    }
    return false;
}

// Reads and drops what is still on its way (the rest of a broken answer),
// until the line has been quiet for one read time-out.
void abwarten() {
    for (int i = 0; i < 64 && iReadByte() >= 0; ++i) {
    }
    qvlFlushInput();
}

// Reads the echo of a value text up to its NUL. 0 when it equals the text
// without regard to letter case; 1 when a whole echo came that differs (the
// module has ended the text); -1 when no NUL came (the text may still be open).
int textEchoLesen(std::string_view text) {
    std::string echo;
    for (int i = 0; i <= kWertSlotLaenge; ++i) {
        const int b = iReadByte();
        if (b < 0) return -1;
        if (b == 0) {
            if (echo.size() != text.size()) return 1;
            for (std::size_t k = 0; k < echo.size(); ++k)
                if (std::tolower(static_cast<unsigned char>(echo[k])) != std::tolower(static_cast<unsigned char>(text[k])))
                    return 1;
            return 0;
        }
        echo.push_back(static_cast<char>(b));
    }
    return 1;  // longer than any text: the module is past it
}

// Ends a value text that may still be open. The protocol has no byte that
// drops a text: only its NUL ends it, and the module keeps what it got. The
// item is written again right after, so the module holds the program's value.
// True when the text's echo came back to its NUL (the text is ended).
bool textBeenden() {
    iSendByte(0);
    bool beendet = false;
    for (int i = 0; i <= kWertSlotLaenge; ++i) {
        const int b = iReadByte();
        if (b <= 0) {
            beendet = b == 0;
            break;
        }
    }
    abwarten();
    return beendet;
}

bool demo() { return cGetDemoFlag() == 1; }

bool langsamerBefehl(int c) { return c == 0xA4 || c == 0xA5 || c == 0xA6 || c == 0xA9 || c == 0xAB; }

// Opens an exchange with its command byte. When the echo does not come back
// the module may have opened it all the same: it is closed before the command
// goes out again, as a new exchange.
bool oeffnen(int command) {
    for (int i = 0; i < kVersuche; ++i) {
        // Whether the closing bytes came back or not, the command's echo is
        // what tells that the module is idle again.
        iV1Schliessen();
        notieren(Offen::Austausch);
        if (echoSchritt(command)) return true;
    }
    return false;
}

// Ends an exchange with its closing byte; the module is then idle.
int beenden(int fehler) {
    if (!echoSchritt(kV1Ende)) return fehler;
    notieren(Offen::Nichts);
    return 0;
}

}  // namespace

int iV1Schliessen() {
    auto& z = link();
    // Another port leads to another module: what was noted says nothing about
    // it (the connection test closes whatever a module found on the line may
    // hold open). The same port opened again, after going off-line, leads to
    // the same module, which still holds what the program left open.
    if (z.port != sGetConnectionPort()) z.offen = Offen::Nichts;
    if (z.offen == Offen::Nichts) {
        qvlFlushInput();
        return 0;
    }
    abwarten();
    // Inside a value text only its NUL ends it; where the module waits for
    // anything else the NUL is at most an item number, a status address or a
    // data code of no item, which the closing bytes then end, and an idle
    // module takes no command from it.
    const bool textMoeglich = z.offen == Offen::Text || z.offen == Offen::Unbekannt;
    if (textMoeglich) textBeenden();
    if (z.offen == Offen::Steuerwert) {
        // Any byte the module takes here is a value: the program's own is the
        // one that may land (and, taken as an address, it names no control
        // byte: those start at 32, a value would need to be one).
        iSendByte(z.steuerwert);
        iReadByte();
    }
    z.offen = Offen::Austausch;
    // Two closing bytes: the first may still be taken as the item number or
    // address the module waits for; the second then ends the exchange. An
    // idle module only sends them back.
    bool ok = iSendByte(kV1Ende) == 1 && iReadByte() == kV1Ende;
    ok = iSendByte(kV1Ende) == 1 && iReadByte() == kV1Ende ? true : ok;
    abwarten();
    if (!ok) {
        // A text whose NUL did not land took the closing bytes as characters
        // and is still open: the next close starts with a NUL again.
        if (textMoeglich) z.offen = Offen::Unbekannt;
        return -1;
    }
    z.offen = Offen::Nichts;
    return 0;
}

void vV1SchliessenVormerken() {
    auto& z = link();
    if (z.offen == Offen::Nichts || z.port != sGetConnectionPort()) notieren(Offen::Unbekannt);
}

int iParaToPCBefehle(int command, int firstNumber, int count, ValueSlots& slots,
                     std::span<const int> numberList) {
    if (demo()) return 0;
    if (!oeffnen(command)) return 1;
    int slotIndex = firstNumber - kV1ItemOffset;
    for (int i = 0; i < count; ++i, ++slotIndex) {
        int nummer = firstNumber + i;
        if (!numberList.empty()) {
            const int pos = slotIndex - 1;
            if (pos < 0 || pos >= static_cast<int>(numberList.size())) return 1;
            if (numberList[static_cast<std::size_t>(pos)] == -1) continue;
            nummer = numberList[static_cast<std::size_t>(pos)];
        }
        auto slot = slots.slot(nummer - kV1ItemOffset);
        if (slot.empty() || nummer < 0 || nummer > 0xFF) return 1;
        if (!echoSchritt(kV1Item) || !echoSchritt(nummer)) return 1;
        bool gelesen = false;
        for (int v = 0; v < kVersuche && !gelesen; ++v) {
            if (v > 0) abwarten();  // what is left of the broken answer
            // A value text carries no check: whatever came before it (an
            // echo that arrived twice, the rest of a failed attempt) must not
            // become its first characters.
            qvlFlushInput();
            if (iSendByte(kV1Wert) != 1) continue;
            gelesen = iLeseWertText(quelle(), slot) == 0;
        }
        if (!gelesen) return 1;
        vSetRs232Err(0);
    }
    return beenden(1);
}

int iParaToMCBefehle(int command, int firstNumber, int count, ValueSlots& slots) {
    if (demo()) return 0;
    if (!oeffnen(command)) return 1;
    int wiederholungen = 0;
    for (int i = 0; i < count; ++i) {
        const int nummer = firstNumber + i;
        auto slot = slots.slot(nummer - kV1ItemOffset);
        if (slot.empty() || nummer < 0 || nummer > 0xFF) return 1;
        if (bNichtSenden(slot)) continue;
        const std::string text = slots.text(nummer - kV1ItemOffset);
        for (;;) {
            notieren(Offen::Austausch);
            if (!echoSchritt(kV1Item) || !echoSchritt(nummer)) return 1;
            // The byte that opens the text: when its echo is lost the module
            // may wait for the text or still for 0xF1, so the text goes out
            // either way and its echo tells which.
            const bool textOffen = echoSchritt(kV1Item);
            notieren(Offen::Text);
            std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(text.c_str()), text.size() + 1);
            if (iSendBuffer(bytes) != static_cast<int>(bytes.size())) return 1;
            const int echo = textEchoLesen(text);
            if (echo == 0) {
                notieren(Offen::Austausch);
                break;
            }
            // A text that no NUL ended stays open: nothing more goes into it.
            if (echo < 0 && !textBeenden()) return 1;
            notieren(Offen::Austausch);
            // A module that never saw the text's 0xF1 still waits in the item:
            // a repeat would open the text with the item's bytes.
            if (!textOffen) return 1;
            if (++wiederholungen > kMaxWiederholungen) return 1;
            abwarten();
        }
    }
    return beenden(1);
}

int iSteuerBefehle(int command, int /*unused*/) {
    if (demo()) return 0;
    struct Zurueck {
        ~Zurueck() { qvlSetTimeout(100, 100); }
    } zurueck;
    qvlSetTimeout(100, 100);
    iV1Schliessen();
    if (langsamerBefehl(command)) qvlSetTimeout(5000, 100);
    if (command == kV1Resync) return iSendByte(command) == 1 ? 0 : -1;
    // A command the module carries out is sent once: a lost echo leaves it
    // unknown whether it was done, and the caller's error routine follows.
    if (echoSchritt(command)) {
        notieren(Offen::Nichts);
        return 0;
    }
    notieren(Offen::Austausch);
    return -1;
}

int iReadStatus(int command, std::span<std::uint8_t> out, int count, int firstAddress) {
    if (demo()) return 0;
    if (cGetQVLV2Flag() == 1 && command == kV1Status) {
        int r;
        {
            ErrorDetailScope aus(0);
            r = iQVLV2Kommunikation(0, 1, 10549, 0, -1, -1, nullptr);
        }
        if (r == -1) r = 0;
        if (!out.empty()) out[0] = r == 0 ? 0x11 : 0;
        return r;
    }
    if (count < 0 || count > static_cast<int>(out.size())) return -1;
    if (!oeffnen(command)) return -1;
    for (int i = 0; i < count; ++i) {
        // An address only asks for its byte: asking again does no harm.
        int wert = -1;
        for (int v = 0; v < kVersuche && wert < 0; ++v) {
            if (v > 0) abwarten();
            if (iSendByte(firstAddress + i) != 1) continue;
            wert = iReadByte();
        }
        if (wert < 0) return -1;
        out[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(wert);
    }
    return beenden(-1);
}

int iWriteStatus(int command, std::span<const std::uint8_t> bytes, int count, int firstAddress) {
    if (demo()) return 0;
    if (count < 0 || count > static_cast<int>(bytes.size())) return -1;
    if (!oeffnen(command)) return -1;
    for (int i = 0; i < count; ++i) {
        const std::uint8_t wert = bytes[static_cast<std::size_t>(i)];
        link().steuerwert = wert;
        notieren(Offen::Steuerwert);
        if (!echoSchritt(firstAddress + i) || !echoSchritt(wert)) return -1;
        notieren(Offen::Austausch);
    }
    return beenden(-1);
}

int iDatenBefehle(int /*unused*/) {
    if (demo()) return 0;
    iV1Schliessen();
    // The data mode stays open on purpose until its closing byte.
    if (echoSchritt(kV1Daten)) {
        notieren(Offen::Nichts);
        return 0;
    }
    notieren(Offen::Austausch);
    return -1;
}

int iDiagBefehle(int command, int endMarker, ValueSlots& slots) {
    if (demo()) return 0;
    if (!oeffnen(command)) return -1;
    const ByteSenke senke = [](std::uint8_t b) { return iSendByte(b); };
    if (iLeseDiagnoseAntwort(quelle(), senke, slots, static_cast<std::uint8_t>(endMarker)) != 0) return -1;
    return beenden(-1);
}

int iLeseMesswerte(int firstNumber, int count, ValueSlots& slots, std::span<const int> codeList) {
    if (demo()) return 0;
    // Only a failure is closed here: the data mode itself is open on purpose.
    iV1Schliessen();
    int slotIndex = firstNumber - kV1ItemOffset;
    for (int i = 0; i < count; ++i, ++slotIndex) {
        const int pos = slotIndex - 1;
        if (pos < 0 || pos >= static_cast<int>(codeList.size())) return -1;
        const int code = codeList[static_cast<std::size_t>(pos)];
        if (code <= 0) continue;
        auto slot = slots.slot(slotIndex);
        if (slot.empty()) return -1;
        bool ok = false;
        for (int v = 0; v < 2 && !ok; ++v) {
            if (v > 0) abwarten();
            qvlFlushInput();
            if (iSendByte(code) != 1) continue;
            ok = iLeseMesswertAntwort(quelle(), slot) == 0;
        }
        if (!ok) {
            // The data mode is left open by the failure: the error routine ends it.
            notieren(Offen::Austausch);
            return -1;
        }
    }
    return 0;
}

int iGetStatusWert(int value) {
    if (cGetQVLV2Flag() != 1 && value > 255) return value >> 8;
    return value;
}

int iGetControlWert(int value) { return iGetStatusWert(value); }

void vStringAufbereiten(std::string& text, int mode) {
    constexpr char kEsc = 27;
    if (mode == 0) {
        if (text == std::string(1, kEsc)) {
            text.clear();
            return;
        }
        for (auto& c : text)
            if (c == kEsc) c = ' ';
    } else if (mode == 1) {
        if (text.empty()) {
            text = std::string(1, kEsc);
            return;
        }
        for (auto& c : text)
            if (c == ' ') c = kEsc;
    } else if (mode == 2) {
        for (auto& c : text) c = static_cast<char>(ucASCIItoANSI(static_cast<unsigned char>(c)));
    }
}
