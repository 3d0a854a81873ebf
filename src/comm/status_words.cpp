#include "comm/status_words.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

#include "catalogue/catalogue.h"
#include "comm/error_routine.h"
#include "comm/connection.h"
#include "comm/qvlv2_link.h"
#include "comm/qvlv1_link.h"
#include "comm/transfers.h"
#include "comm/transfers_internal.h"
#include "core/device_state.h"

namespace {

constexpr int kStatusGruppe = 4;
constexpr int kStatusWertNr = 200;
constexpr int kControlWertNr = 201;
constexpr int kTeachInWertNr = 243;
constexpr int kV1ControlGruppe = 186;   // first generation: the control word, value number 32 + channel
constexpr int kV1ControlWertNr = 32;
constexpr int kV1SteuerBefehl = 170;   // first generation: write control bytes
constexpr int kV1SteuerAdresse = 32;   // control byte 1 of channel 0
constexpr std::size_t kDiagV1Codes = 9;  // first generation: the codes of slots 1 to 9

int aktuellerKanal(int channel) { return channel < 0 ? iGetKanalNr() : channel; }

// What the abort found set in the program's control words. The first
// generation holds two of them per channel: the control bytes (command 170)
// and the control word (group 186), which a module keeps apart.
struct OffeneSteuerbits {
    std::string port;
    int generation = 0;
    std::array<int, 8> wort{};    // the word as last written, per channel (first generation: the control bytes)
    std::array<int, 8> wortV1{};  // first generation: the control word of group 186
};
OffeneSteuerbits& offen() {
    static OffeneSteuerbits o;
    return o;
}

int gemerktesSteuerwort(int kanal) {
    if (cGetQVLV2Flag() == 1) return iGetIntParamValue(kControlWortParam, kanal, 0) & 0xFFFF;
    return cGetControlByte(1, kanal) | (cGetControlByte(2, kanal) << 8);
}

// Per channel the bits the module may hold of the program's control words on
// this link: the word written, or after a failed write both the word before
// and the word meant (the module may have taken either, or a part). In the
// first generation for the control bytes; the group-186 word has its own.
std::array<int, 8>& moeglichImModul() {
    static std::array<int, 8> w{};
    return w;
}
std::array<int, 8>& moeglichImWortV1() {
    static std::array<int, 8> w{};
    return w;
}
void merken(std::array<int, 8>& moeglich, int kanal, int vorher, int neu, bool ok) {
    if (kanal < 0 || kanal >= static_cast<int>(moeglich.size())) return;
    int& m = moeglich[static_cast<std::size_t>(kanal)];
    m = ok ? neu & 0xFFFF : (m | vorher | neu) & 0xFFFF;
}
void steuerwortGeschrieben(int kanal, int vorher, int neu, bool ok) { merken(moeglichImModul(), kanal, vorher, neu, ok); }

// First generation: the control word of a channel written as its value of
// group 186, without retries or messages. 0 done.
int iWortV1Schreiben(int kanal, int wert) {
    SlotBlock block;
    vWertLoeschen(block.slots, 2);
    block.slots.setText(kV1ControlWertNr - 31 + kanal, std::to_string(wert));
    const int r = iParaToMCBefehle(kV1ControlGruppe, kV1ControlWertNr + kanal, 1, block.slots);
    return r == 0 || r == 2 ? 0 : r;
}

}  // namespace

int iControlWortWert(int mode, int bits) {
    switch (mode) {
        case 0: return 1;
        case 1: return 3;
        case 2: return 15;
        case -2:
        case 254: return bits | 0x07;
        case -1:
        case 255: return bits;
        default: return bits;
    }
}

void vWriteORVAControlWord(int mode, int bits, int channel) {
    const int kanal = aktuellerKanal(channel);
    int wert = iControlWortWert(mode, bits);
    if (cGetQVLV2Flag() == 1) {
        const int vorher = gemerktesSteuerwort(kanal);
        cSetParamValue(kControlWortParam, kanal, nullptr, wert, wert);
        const int r =
            iQVLV2Kommunikation(1, kQvlV2Adresse, kControlWortParam, kanal, kControlWertNr, kStatusGruppe, nullptr);
        steuerwortGeschrieben(kanal, vorher, wert, r == 0);
        return;
    }
    // The first generation's control word is a value of its own in the
    // module, beside the control bytes.
    const auto& moeglich = moeglichImWortV1();
    const bool gezaehlt = kanal >= 0 && kanal < static_cast<int>(moeglich.size());
    const int bisher = gezaehlt ? moeglich[static_cast<std::size_t>(kanal)] : 0;
    const int r = cSendSingleValue(0, kanal, 2, &wert, kV1ControlGruppe, kV1ControlWertNr + kanal, 0, 0.0);
    merken(moeglichImWortV1(), kanal, bisher, wert, r == 0);
}

int iStatusHandling(int read, int command, int count, std::span<std::uint8_t> buffer, int firstValueNr,
                    int channel, int follow) {
    if (cGetQVLV2Flag() == 1) {
        if (cGetKomFlag() != 1) return 0;
        // The status word is the module's and read-only; what the program
        // writes on this path is the channel's control word.
        const int vorher = gemerktesSteuerwort(channel);
        if (!read && buffer.size() >= 2) {
            const int wert = buffer[0] + 256 * buffer[1];
            cSetParamValue(kControlWortParam, channel, nullptr, wert, wert);
        }
        int r = read ? iQVLV2Kommunikation(0, kQvlV2Adresse, kStatusWortParam, channel, kStatusWertNr, kStatusGruppe,
                                           nullptr)
                     : iQVLV2Kommunikation(1, kQvlV2Adresse, kControlWortParam, channel, kControlWertNr,
                                           kStatusGruppe, nullptr);
        if (!read) steuerwortGeschrieben(channel, vorher, gemerktesSteuerwort(channel), r == 0);
        const int status = iGetIntParamValue(kStatusWortParam, channel, 0);
        if (follow) {
            if (read || buffer.empty()) {
                // After a read the control word follows the module's enable bit.
                vWriteORVAControlWord((status & 0x02) != 0 ? 2 : 0, 0, channel);
            } else if ((buffer[0] & 0x02) != 0) {
                // The bytes just written are the control word itself: an
                // enable adds bits 0 to 3 to them and keeps the others. A word
                // without enable stands as written, so that a channel given
                // back stays local.
                vWriteORVAControlWord(255, gemerktesSteuerwort(channel) | 0x0F, channel);
            }
        }
        if (read && buffer.size() >= 2) {
            buffer[0] = static_cast<std::uint8_t>(status & 0xFF);
            buffer[1] = static_cast<std::uint8_t>((status >> 8) & 0xFF);
        }
        if (read && cGetTeachInFlag() == 1)
            r = iQVLV2Kommunikation(0, kQvlV2Adresse, kTeachInStatusParam, channel, kTeachInWertNr, kStatusGruppe,
                                    nullptr);
        return r;
    }
    if (cGetKomFlag() != 1) return -1;
    // A control write: the word as the program held it, and as it is meant.
    const int vorher = gemerktesSteuerwort(channel);
    int neu = vorher;
    if (!read && count >= 1 && !buffer.empty()) {
        neu = (vorher & 0xFF00) | buffer[0];
        if (count >= 2 && buffer.size() >= 2) neu = (neu & 0x00FF) | (buffer[1] << 8);
    }
    for (int versuch = 1;; ++versuch) {
        const int r = read ? iReadStatus(command, buffer, count, firstValueNr)
                           : iWriteStatus(command, buffer, count, firstValueNr);
        if (!read) steuerwortGeschrieben(channel, vorher, neu, r == 0);
        if (r == 0) return 0;
        if (versuch >= 2) {
            const int code = iGetRs232Err() != 0 ? iGetRs232Err() : r;
            if (code == QVLV2_NICHT_BEREIT) vKommunikationFehlertext(4, 0);
            else if (code == 13) vKommunikationFehlertext(4, 2);
            else if (code == 1) vKommunikationFehlertext(4, 1);
            else if (code < 0) vKommunikationFehlertext(3, code);
        }
        if (iFehlerRoutine(0, 1) != 0 || versuch >= 2) return r;
    }
}

void vSteuerbitsOffenMerken() {
    OffeneSteuerbits neu;
    neu.port = sGetConnectionPort();
    neu.generation = cGetQVLV2Flag() == 1 ? 2 : 1;
    bool etwas = false;
    const int kanaele = std::clamp(cGetAnzAktKanaele(), 0, static_cast<int>(neu.wort.size()));
    for (int k = 0; k < static_cast<int>(neu.wort.size()); ++k) {
        const auto ku = static_cast<std::size_t>(k);
        const int w = moeglichImModul()[ku] | (k < kanaele ? gemerktesSteuerwort(k) : 0);
        const int wv1 = neu.generation == 1 ? moeglichImWortV1()[ku] : 0;
        moeglichImModul()[ku] = 0;
        moeglichImWortV1()[ku] = 0;
        if ((w & kSteuerbitsZurueckgeben) != 0) {
            neu.wort[ku] = w;
            etwas = true;
        }
        if ((wv1 & kSteuerbitsZurueckgeben) != 0) {
            neu.wortV1[ku] = wv1;
            etwas = true;
        }
    }
    // An abort after the one that found the bits finds them cleared already:
    // the note stays until a connection has given them back. What a later
    // abort on the same link finds (a write that failed meanwhile) joins it.
    if (!etwas) return;
    auto& o = offen();
    if (o.port != neu.port || o.generation != neu.generation) {
        o = neu;
        return;
    }
    for (std::size_t k = 0; k < o.wort.size(); ++k) {
        o.wort[k] |= neu.wort[k];
        o.wortV1[k] |= neu.wortV1[k];
    }
}

int iSteuerbitsOffenZurueckgeben() {
    auto& o = offen();
    const int generation = cGetQVLV2Flag() == 1 ? 2 : 1;
    if (o.port.empty() || o.port != sGetConnectionPort() || o.generation != generation) return 0;
    if (cGetKomFlag() != 1 || qvlGetConnection() == 0) return 0;
    ErrorDetailScope still(0);
    int geschrieben = 0;
    bool alle = true;
    for (std::size_t k = 0; k < o.wort.size(); ++k) {
        // First generation: the control word's movement and test-travel bits
        // go first, where they were written; then the control bytes.
        if (generation == 1 && (o.wortV1[k] & kSteuerbitsZurueckgeben) != 0) {
            const int neu = o.wortV1[k] & ~kSteuerbitsZurueckgeben & 0xFFFF;
            if (iWortV1Schreiben(static_cast<int>(k), neu) == 0) {
                o.wortV1[k] = neu;
                ++geschrieben;
            } else {
                alle = false;
            }
        }
        const int w = o.wort[k];
        if ((w & kSteuerbitsZurueckgeben) == 0) continue;
        const int neu = w & ~kSteuerbitsZurueckgeben & 0xFFFF;
        const int kanal = static_cast<int>(k);
        int r = 0;
        if (generation == 2) {
            const int vorher = iGetIntParamValue(kControlWortParam, kanal, 0);
            cSetParamValue(kControlWortParam, kanal, nullptr, neu, neu);
            r = iQVLV2Kommunikation(1, kQvlV2Adresse, kControlWortParam, kanal, kControlWertNr, kStatusGruppe,
                                    nullptr);
            cSetParamValue(kControlWortParam, kanal, nullptr, vorher, vorher);
        } else {
            const std::array<std::uint8_t, 2> b{static_cast<std::uint8_t>(neu & 0xFF),
                                                static_cast<std::uint8_t>((neu >> 8) & 0xFF)};
            r = iWriteStatus(kV1SteuerBefehl, b, 2, kV1SteuerAdresse + 2 * kanal);
        }
        if (r != 0) {
            alle = false;
            continue;
        }
        o.wort[k] = neu;
        ++geschrieben;
    }
    if (alle) o = OffeneSteuerbits{};
    return geschrieben;
}

void vSteuerbitsOffenVergessen() {
    offen() = OffeneSteuerbits{};
    moeglichImModul().fill(0);
    moeglichImWortV1().fill(0);
}

int iDiagHandling(std::span<int> codes) {
    if (cGetKomFlag() != 1) return -1;
    if (codes.empty()) return 0;
    const std::size_t platz = codes.size();
    if (cGetQVLV2Flag() != 1) {
        ValueSlots slots;
        vWertFormatieren(slots, 1);
        vWertLoeschen(slots, 1);
        const int r = iDiagBefehle(0xE1, kDiagEnde, slots);
        if (r == 0) {
            // Codes go into elements 1 on, at most the nine the list shows; the
            // element after the last code taken holds the end mark.
            const std::size_t letzter = std::min<std::size_t>(kDiagV1Codes, platz >= 2 ? platz - 2 : 0);
            std::size_t i = 1;
            for (; i <= letzter; ++i) {
                const auto s = slots.slot(static_cast<int>(i));
                const int code = !s.empty() && s[0] != 1 ? std::atoi(slots.text(static_cast<int>(i)).c_str()) : kDiagEnde;
                codes[i] = code;
                if (code == kDiagEnde) break;
            }
            if (i > letzter && i < platz) codes[i] = kDiagEnde;
        }
        vWertFormatieren(slots, 0);
        return r;
    }
    const int r = cReadAutoSingleValue(kDiagTextParam, 0, nullptr);
    std::string text;
    cGetParamValue(kDiagTextParam, 0, &text, nullptr, nullptr);
    if (platz < 2) return r;
    const std::size_t n = std::min(text.size(), platz - 2);
    for (std::size_t i = 0; i < n; ++i) codes[i + 1] = static_cast<unsigned char>(text[i]);
    codes[n + 1] = kDiagEnde;
    return r;
}
