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
#include "core/device_state.h"

namespace {

constexpr int kStatusGruppe = 4;
constexpr int kStatusWertNr = 200;
constexpr int kControlWertNr = 201;
constexpr int kTeachInWertNr = 243;
constexpr int kV1ControlGruppe = 186;
constexpr std::size_t kDiagV1Codes = 9;  // first generation: the codes of slots 1 to 9

int aktuellerKanal(int channel) { return channel < 0 ? iGetKanalNr() : channel; }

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
        cSetParamValue(kControlWortParam, kanal, nullptr, wert, wert);
        iQVLV2Kommunikation(1, kQvlV2Adresse, kControlWortParam, kanal, kControlWertNr, kStatusGruppe, nullptr);
        return;
    }
    cSendSingleValue(0, kanal, 2, &wert, kV1ControlGruppe, 32 + kanal, 0, 0.0);
}

int iStatusHandling(int read, int command, int count, std::span<std::uint8_t> buffer, int firstValueNr,
                    int channel, int follow) {
    if (cGetQVLV2Flag() == 1) {
        if (cGetKomFlag() != 1) return 0;
        // The status word is the module's and read-only; what the program
        // writes on this path is the channel's control word.
        if (!read && buffer.size() >= 2) {
            const int wert = buffer[0] + 256 * buffer[1];
            cSetParamValue(kControlWortParam, channel, nullptr, wert, wert);
        }
        int r = read ? iQVLV2Kommunikation(0, kQvlV2Adresse, kStatusWortParam, channel, kStatusWertNr, kStatusGruppe,
                                           nullptr)
                     : iQVLV2Kommunikation(1, kQvlV2Adresse, kControlWortParam, channel, kControlWertNr,
                                           kStatusGruppe, nullptr);
        const int status = iGetIntParamValue(kStatusWortParam, channel, 0);
        // Rewriting after a write follows the enable bit just written, after a
        // read the module's own.
        const int folge = !read && !buffer.empty() ? buffer[0] : status;
        if (follow) vWriteORVAControlWord((folge & 0x02) != 0 ? 2 : 0, 0, channel);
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
    for (int versuch = 1;; ++versuch) {
        const int r = read ? iReadStatus(command, buffer, count, firstValueNr)
                           : iWriteStatus(command, buffer, count, firstValueNr);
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
