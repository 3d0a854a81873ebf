// Feeds arbitrary bytes to the second-generation reply checks: the frame and
// request match, the value decoding and the whole-group item walk.
#include <cstddef>
#include <cstdint>
#include <span>

#include "comm/qvlv2_telegram.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    // The first byte picks the request the reply is matched against.
    const std::uint8_t wahl = data[0];
    static const std::uint8_t kinds[] = {0x10, 0x90, 0x20, 0x30, 0x50, 0xA0};
    const std::uint8_t kind = kinds[wahl % 6];
    const int type = (wahl >> 3) % 17;
    const bool faktor = (wahl & 0x80) != 0;
    std::span<const std::uint8_t> rest(data + 1, size - 1);

    QvlV2Telegram req;
    const std::uint8_t reqData[4] = {1, 2, 3, 4};
    const std::size_t n = kind == 0x20 ? 2 : kind == 0x30 ? 4 : kind == 0xA0 ? 1 : kind == 0x50 ? 3 : 0;
    iBuildRequest(req, 1, rest.empty() ? 0 : rest[0 % rest.size()], static_cast<std::uint8_t>(kind | (wahl & 0x0F)),
                  4, std::span<const std::uint8_t>(reqData, n));
    // Make most replies agree on the frame so the deeper checks are reached.
    std::uint8_t buf[kQvlV2TelegramSize];
    const std::size_t m = rest.size() < sizeof buf ? rest.size() : sizeof buf;
    for (std::size_t i = 0; i < m; ++i) buf[i] = rest[i];
    if (m >= 7 && (wahl & 0x40)) {
        buf[0] = kQvlV2Stx;
        const int l = static_cast<int>(m) - 2;
        buf[1] = static_cast<std::uint8_t>(l & 0xFF);
        buf[2] = static_cast<std::uint8_t>(1 | ((l >> 8) << 5));
        buf[3] = req.aucByte[3];
        buf[5] = req.aucByte[5];
        std::uint8_t x = 0;
        for (std::size_t i = 1; i + 1 < m; ++i) x ^= buf[i];
        buf[m - 1] = x;
    }
    std::span<const std::uint8_t> reply(buf, m);
    QvlV2Antwort a;
    if (iCheckAntwort(reply, std::span<const std::uint8_t>(req.aucByte.data(), req.iLaenge), a) == 0) {
        QvlV2Wert w;
        int len = 0;
        iDecodeWert(a.ucPke, type, faktor, a.daten, w, len);
        iWalkGruppenItems(a.daten, [&](const QvlV2GruppenItem& item) {
            QvlV2Wert v;
            iDecodeGruppenItem(item, type, v);
            return 0;
        });
    }
    iWalkGruppenItems(rest, [&](const QvlV2GruppenItem& item) {
        QvlV2Wert v;
        return iDecodeGruppenItem(item, type, v);
    });
    return 0;
}
