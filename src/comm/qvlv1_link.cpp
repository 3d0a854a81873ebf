#include "comm/qvlv1_link.h"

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

// Writes a byte and reads it back; three tries.
bool echoSchritt(int byte) {
    const int erwartet = byte & 0xFF;
    for (int i = 0; i < kVersuche; ++i) {
        if (iSendByte(erwartet) != 1) continue;
        if (iReadByte() == erwartet) return true;
    }
    return false;
}

bool demo() { return cGetDemoFlag() == 1; }

bool langsamerBefehl(int c) { return c == 0xA4 || c == 0xA5 || c == 0xA6 || c == 0xA9 || c == 0xAB; }

}  // namespace

int iParaToPCBefehle(int command, int firstNumber, int count, ValueSlots& slots,
                     std::span<const int> numberList) {
    if (demo()) return 0;
    qvlFlushInput();
    if (!echoSchritt(command)) return 1;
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
            if (iSendByte(kV1Wert) != 1) continue;
            gelesen = iLeseWertText(quelle(), slot) == 0;
        }
        if (!gelesen) return 1;
        vSetRs232Err(0);
    }
    return echoSchritt(kV1Ende) ? 0 : 1;
}

int iParaToMCBefehle(int command, int firstNumber, int count, ValueSlots& slots) {
    if (demo()) return 0;
    qvlFlushInput();
    if (!echoSchritt(command)) return 1;
    int wiederholungen = 0;
    for (int i = 0; i < count; ++i) {
        const int nummer = firstNumber + i;
        auto slot = slots.slot(nummer - kV1ItemOffset);
        if (slot.empty() || nummer < 0 || nummer > 0xFF) return 1;
        if (bNichtSenden(slot)) continue;
        const std::string text = slots.text(nummer - kV1ItemOffset);
        for (;;) {
            bool ok = echoSchritt(kV1Item) && echoSchritt(nummer) && echoSchritt(kV1Item);
            if (ok) {
                std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(text.c_str()),
                                                    text.size() + 1);
                ok = iSendBuffer(bytes) == static_cast<int>(bytes.size()) &&
                     iLeseWertEcho(quelle(), text) == 0;
            }
            if (ok) break;
            if (++wiederholungen > kMaxWiederholungen) return 1;
            // Whatever is left of a broken echo must not be read as the next answer.
            qvlFlushInput();
        }
    }
    return echoSchritt(kV1Ende) ? 0 : 1;
}

int iSteuerBefehle(int command, int /*unused*/) {
    if (demo()) return 0;
    struct Zurueck {
        ~Zurueck() { qvlSetTimeout(100, 100); }
    } zurueck;
    if (langsamerBefehl(command)) qvlSetTimeout(5000, 100);
    else qvlSetTimeout(100, 100);
    qvlFlushInput();
    if (command == kV1Resync) return iSendByte(command) == 1 ? 0 : -1;
    return echoSchritt(command) ? 0 : -1;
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
    qvlFlushInput();
    if (!echoSchritt(command)) return -1;
    for (int i = 0; i < count; ++i) {
        int wert = -1;
        for (int v = 0; v < kVersuche && wert < 0; ++v) {
            if (iSendByte(firstAddress + i) != 1) continue;
            wert = iReadByte();
        }
        if (wert < 0) return -1;
        out[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(wert);
    }
    return echoSchritt(kV1Ende) ? 0 : -1;
}

int iWriteStatus(int command, std::span<const std::uint8_t> bytes, int count, int firstAddress) {
    if (demo()) return 0;
    if (count < 0 || count > static_cast<int>(bytes.size())) return -1;
    qvlFlushInput();
    if (!echoSchritt(command)) return -1;
    for (int i = 0; i < count; ++i)
        if (!echoSchritt(firstAddress + i) || !echoSchritt(bytes[static_cast<std::size_t>(i)])) return -1;
    return echoSchritt(kV1Ende) ? 0 : -1;
}

int iDatenBefehle(int /*unused*/) {
    if (demo()) return 0;
    qvlFlushInput();
    return echoSchritt(kV1Daten) ? 0 : -1;
}

int iDiagBefehle(int command, int endMarker, ValueSlots& slots) {
    if (demo()) return 0;
    qvlFlushInput();
    if (!echoSchritt(command)) return -1;
    const ByteSenke senke = [](std::uint8_t b) { return iSendByte(b); };
    if (iLeseDiagnoseAntwort(quelle(), senke, slots, static_cast<std::uint8_t>(endMarker)) != 0) return -1;
    return echoSchritt(kV1Ende) ? 0 : -1;
}

int iLeseMesswerte(int firstNumber, int count, ValueSlots& slots, std::span<const int> codeList) {
    if (demo()) return 0;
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
            qvlFlushInput();
            if (iSendByte(code) != 1) continue;
            ok = iLeseMesswertAntwort(quelle(), slot) == 0;
        }
        if (!ok) return -1;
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
