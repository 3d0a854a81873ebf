/*
 * Converts values to telegram bytes and back. For a write, iEncodeWert makes the data bytes and
 * iBuildRequest puts the frame and check byte around them. A reply goes through iCheckAntwort,
 * which compares it with the request bytes and returns its data; iDecodeWert converts a single
 * value, while iWalkGruppenItems cuts a group reply into items for iDecodeGruppenItem. No state is
 * kept between calls. Reply data and items are views into the caller's buffer, so that buffer must
 * outlive them.
 */
#include "comm/qvlv2_telegram.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

constexpr int kOffStx = 0;
constexpr int kOffLen = 1;
constexpr int kOffAdr = 2;
constexpr int kOffPnu = 3;
constexpr int kOffPke = 4;
constexpr int kOffInd = 5;
constexpr int kOffDaten = 6;
// The five bytes L counts even without data (ADR, PNU, PKE, IND, BCC) plus STX and LEN. Checking
// this size first keeps the fixed offsets above inside the span.
constexpr int kKopfUndBcc = 7;  // STX LEN ADR PNU PKE IND ... BCC

// Types whose number sits in dWert for 8- and 16-bit fields. The 32-bit branches select
// differently: they list the integer types and send the rest to dWert, so type 1 uses iWert on two
// bytes but dWert on four.
bool istTypDouble(int t) { return t == 3 || t == 5 || t == 12 || t == 13; }

// The caller guarantees that d holds n bytes and n is at most 4. Bytes 34 12 give 0x1234.
std::uint32_t leseLE(std::span<const std::uint8_t> d, std::size_t n) {
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < n; ++i) v |= static_cast<std::uint32_t>(d[i]) << (8 * i);
    return v;
}

// Keeps only the low n bytes, so callers check the range first. A negative number arrives as its
// 64-bit two's complement: -2 with n = 2 becomes FE FF.
void schreibeLE(std::vector<std::uint8_t>& out, std::uint64_t v, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// Fixed data length of a reply kind; -1 for the text kinds (any length).
int festeDatenLaenge(std::uint8_t kind) {
    switch (kind) {
        case kAntwort16: return 2;
        case kAntwort32: return 4;
        case kAntwort8: return 1;
        default: return -1;
    }
}

}  // namespace

std::int64_t llTruncDouble(double value) {
    // NaN compares false with everything, so it would slip past both limits below into an
    // undefined cast.
    if (std::isnan(value)) return 0;
    // 2^63 as a double; everything at or beyond it saturates.
    constexpr double kGrenze = 9223372036854775808.0;
    // The comparison includes equality because 2^63 itself is one more than the largest 64-bit
    // integer.
    if (value >= kGrenze) return std::numeric_limits<std::int64_t>::max();
    if (value <= -kGrenze) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(value);
}

void vClearTelegram(QvlV2Telegram& telegram) {
    telegram.aucByte.fill(0);
    telegram.iLaenge = 0;
}

std::uint8_t ucTelegramBcc(std::span<const std::uint8_t> bytes) {
    std::uint8_t x = 0;
    for (auto b : bytes) x ^= b;
    return x;
}

unsigned char ucTestChecksum(QvlV2Telegram& telegram, int n, int set) {
    // n is the index of the check byte and also ends the summed range, so it needs at least byte 1
    // before or at it and must lie inside the buffer.
    if (n < 1 || n >= static_cast<int>(telegram.aucByte.size())) return 1;
    // Starts at LEN; STX is not part of the check byte.
    const std::uint8_t bcc =
        ucTelegramBcc(std::span<const std::uint8_t>(telegram.aucByte.data() + 1, n - 1));
    if (set) {
        telegram.aucByte[n] = bcc;
        return 0;
    }
    return telegram.aucByte[n] != bcc ? 1 : 0;
}

int iTelegramLaenge(std::uint8_t len, std::uint8_t adr) {
    // The top three ADR bits supply the high part: LEN 0x05 with ADR 0x21 gives 5 + 256 * 1 = 261,
    // from module 1.
    return len + 256 * ((adr >> 5) & 0x07);
}

int iBuildRequest(QvlV2Telegram& telegram, int address, std::uint8_t pnu, std::uint8_t pke,
                  std::uint8_t ind, std::span<const std::uint8_t> data) {
    // Both refusals come before the clearing, so a rejected call leaves the telegram as it was.
    if (data.size() > static_cast<std::size_t>(kQvlV2MaxRequestData)) return QVLV2_ERR_DATENTYP;
    if (address < 0 || address > 0x1F) return QVLV2_ERR_DATENTYP;
    vClearTelegram(telegram);
    auto& b = telegram.aucByte;
    b[kOffStx] = kQvlV2Stx;
    // With the maximum of 250 data bytes this is 255, which still fits LEN alone; ADR therefore
    // carries just the address.
    b[kOffLen] = static_cast<std::uint8_t>(data.size() + 5);
    b[kOffAdr] = static_cast<std::uint8_t>(address);
    b[kOffPnu] = pnu;
    b[kOffPke] = pke;
    b[kOffInd] = ind;
    if (!data.empty()) std::memcpy(b.data() + kOffDaten, data.data(), data.size());
    // Index of the check byte. Two data bytes give n = 8, LEN 7 and a total of 9 bytes, which is L
    // + 2.
    const int n = kOffDaten + static_cast<int>(data.size());
    ucTestChecksum(telegram, n, 1);
    telegram.iLaenge = n + 1;
    return 0;
}

std::uint8_t ucQuittungsArt(std::uint8_t requestKind) {
    // The mask lets callers pass a complete PKE byte as well as a bare kind.
    switch (requestKind & 0xF0) {
        case kPkeSchreib16: return kAntwort16;
        case kPkeSchreib32: return kAntwort32;
        case kPkeSchreibText: return kAntwortText;
        case kPkeSchreib8: return kAntwort8;
        default: return 0;
    }
}

int iCheckAntwort(std::span<const std::uint8_t> reply, std::span<const std::uint8_t> request,
                  QvlV2Antwort& out) {
    // Emptied first and filled only after the last check, so an error, including the module's own,
    // leaves no fields behind.
    out = QvlV2Antwort{};
    if (request.size() < static_cast<std::size_t>(kKopfUndBcc)) return QVLV2_ERR_DATENTYP;
    if (reply.size() < static_cast<std::size_t>(kKopfUndBcc) || reply[kOffStx] != kQvlV2Stx)
        return QVLV2_ERR_DATENTYP;
    const int l = iTelegramLaenge(reply[kOffLen], reply[kOffAdr]);
    // The size must match exactly: L = 7 needs 9 bytes, and both a cut-off reply and trailing
    // bytes are refused.
    if (l < 5 || reply.size() != static_cast<std::size_t>(l) + 2) return QVLV2_ERR_DATENTYP;

    // The check byte comes first: a reply damaged on the line says nothing
    // reliable about what it answers.
    if (ucTelegramBcc(reply.subspan(1, reply.size() - 2)) != reply.back()) return QVLV2_ERR_CHECKSUMME;

    QvlV2Antwort a;
    a.ucAdr = reply[kOffAdr];
    a.ucPnu = reply[kOffPnu];
    a.ucPke = reply[kOffPke];
    a.ucInd = reply[kOffInd];
    a.daten = reply.subspan(kOffDaten, static_cast<std::size_t>(l - 5));

    // A reply belongs to its request: same module, position, group and instance.
    if ((a.ucAdr & 0x1F) != (request[kOffAdr] & 0x1F) || a.ucPnu != request[kOffPnu] ||
        a.ucInd != request[kOffInd] || (a.ucPke & 0x0F) != (request[kOffPke] & 0x0F))
        return QVLV2_ERR_DATENTYP;

    const std::uint8_t kind = static_cast<std::uint8_t>(a.ucPke & 0xF0);
    // Tested after the match with the request, so an error answering something else is not
    // reported as this request's. A first data byte of 12 gives 1012; further bytes are ignored.
    if (kind == kAntwortFehler) {
        if (a.daten.empty()) return QVLV2_ERR_DATENTYP;
        return QVLV2_ERR_MODUL + a.daten[0];
    }

    const std::uint8_t reqKind = static_cast<std::uint8_t>(request[kOffPke] & 0xF0);
    bool kindOk = false;
    if (reqKind == kPkeLesen) {
        kindOk = kind == kAntwort16 || kind == kAntwort32 || kind == kAntwort8 ||
                 kind == kAntwortText || kind == kAntwortLangText;
    } else if (reqKind == kPkeGruppe) {
        kindOk = kind == kAntwortText || kind == kAntwortLangText;
    } else {
        // Request and reply kinds are numbered differently: a 16-bit write (0x20) is acknowledged
        // with 0x10, while 0x20 as a reply means 32 bits. The test for 0 stops an unknown request
        // kind from matching a reply of kind 0.
        const std::uint8_t ack = ucQuittungsArt(reqKind);
        kindOk = ack != 0 && kind == ack;
    }
    if (!kindOk) return QVLV2_ERR_DATENTYP;
    // Some modules acknowledge a write without repeating the value.
    const bool leereQuittung = ucQuittungsArt(reqKind) != 0 && a.daten.empty();
    // Text kinds give -1 and skip the length test. A numeric read reply without data is still
    // refused, since the empty form is accepted for writes only.
    const int fest = festeDatenLaenge(kind);
    if (fest >= 0 && !leereQuittung && static_cast<int>(a.daten.size()) != fest) return QVLV2_ERR_DATENTYP;
    out = a;
    return 0;
}

int iEncodeWert(std::uint8_t requestKind, int valueType, const QvlV2Wert& value, int textLen,
                std::vector<std::uint8_t>& data, bool signedNumber) {
    // Emptied up front, so a refused value leaves no bytes from an earlier call.
    data.clear();
    // A type-12 value that can be negative travels as the signed types do.
    if (signedNumber && valueType == 12 && (requestKind & 0xF0) != kPkeSchreib8) valueType = 3;
    const std::int64_t dTrunc = llTruncDouble(value.dWert);
    // Needed separately because llTruncDouble turns NaN into 0, which would pass every range
    // below.
    const bool dOk = !std::isnan(value.dWert);
    // The range a number must lie in to reach the module unchanged.
    const auto passt = [](std::int64_t v, std::int64_t lo, std::int64_t hi) { return v >= lo && v <= hi; };
    switch (requestKind & 0xF0) {
        case kPkeLesen:
        case kPkeGruppe:
            return 0;
        case kPkeSchreib16: {
            std::int64_t v;
            bool ok;
            if (valueType == 12 || valueType == 13) {
                v = dTrunc;
                // The test applies after truncation: 65535.9 goes out as 65535 and -0.5 as 0, but
                // 65536 is refused.
                ok = dOk && passt(v, 0, 0xFFFF);
            } else if (valueType == 3 || valueType == 5) {
                v = dTrunc;
                ok = dOk && passt(v, -0x8000, 0x7FFF);
            } else {
                v = value.iWert;
                // Accepts the signed and the unsigned reading of two bytes, so -1 and 65535 both
                // travel as FF FF.
                ok = passt(v, -0x8000, 0xFFFF);
            }
            if (!ok) return QVLV2_ERR_WERTEBEREICH;
            schreibeLE(data, static_cast<std::uint64_t>(v), 2);
            return 0;
        }
        case kPkeSchreib32: {
            std::int64_t v;
            bool ok = true;
            if (valueType == 2 || valueType == 4 || valueType == 10 || valueType == 15 ||
                valueType == 16) {
                // No range test: iWert already fits four bytes.
                v = value.iWert;
            } else if (valueType == 3 || valueType == 5) {
                v = dTrunc;
                ok = dOk && passt(v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
            } else {
                v = dTrunc;
                ok = dOk && passt(v, 0, std::numeric_limits<std::uint32_t>::max());
            }
            if (!ok) return QVLV2_ERR_WERTEBEREICH;
            schreibeLE(data, static_cast<std::uint64_t>(v), 4);
            return 0;
        }
        case kPkeSchreibText: {
            // A negative text length counts as 0, and the upper cap keeps the data within what
            // iBuildRequest accepts.
            const std::size_t grenze =
                static_cast<std::size_t>(std::max(0, std::min(textLen, kQvlV2MaxRequestData)));
            if (valueType == 14) {
                // A byte block: exactly its length, zeros included.
                for (std::size_t i = 0; i < grenze; ++i)
                    data.push_back(i < value.text.size() ? static_cast<std::uint8_t>(value.text[i]) : 0);
            } else {
                // Other texts end at the first zero byte or at the limit, and no terminator or
                // padding is sent.
                for (std::size_t i = 0; i < value.text.size() && i < grenze; ++i) {
                    if (value.text[i] == '\0') break;
                    data.push_back(static_cast<std::uint8_t>(value.text[i]));
                }
            }
            return 0;
        }
        case kPkeSchreib8: {
            std::int64_t v;
            bool ok;
            // Doubles must be 0 to 255 here, even with signedNumber; integers may also be negative
            // down to -128.
            if (istTypDouble(valueType)) {
                v = dTrunc;
                ok = dOk && passt(v, 0, 0xFF);
            } else {
                v = value.iWert;
                ok = passt(v, -0x80, 0xFF);
            }
            if (!ok) return QVLV2_ERR_WERTEBEREICH;
            schreibeLE(data, static_cast<std::uint64_t>(v), 1);
            return 0;
        }
        default:
            return QVLV2_ERR_DATENTYP;
    }
}

int iDecodeWert(std::uint8_t replyKind, int valueType, bool factorFloat,
                std::span<const std::uint8_t> data, QvlV2Wert& value, int& length, bool signedNumber) {
    // Set before any check, so a failure reports 0 bytes. Only the member of value that the type
    // or text kind selects is written; the others keep their old content.
    length = 0;
    // With the flag, FE FF reads as -2 instead of 65534.
    if (signedNumber && valueType == 12 && (replyKind & 0xF0) != kAntwort8) valueType = 3;
    switch (replyKind & 0xF0) {
        case kAntwort16: {
            if (data.size() != 2) return QVLV2_ERR_DATENTYP;
            const std::uint16_t u = static_cast<std::uint16_t>(leseLE(data, 2));
            const std::int16_t s = static_cast<std::int16_t>(u);
            // FF FF gives 65535 for types 1, 15 and 16, but -1 for other integer types such as 2.
            // On four bytes, types 15 and 16 are read signed.
            if (valueType == 1 || valueType == 15 || valueType == 16) value.iWert = u;
            else if (valueType == 3 || valueType == 5) value.dWert = s;
            else if (valueType == 12 || valueType == 13) value.dWert = u;
            else value.iWert = s;
            length = 2;
            return 0;
        }
        case kAntwort32: {
            if (data.size() != 4) return QVLV2_ERR_DATENTYP;
            const std::uint32_t u = leseLE(data, 4);
            // Takes precedence over the value type. The bit pattern is copied, not converted: 00
            // 00 80 3F is 0x3F800000, which is 1.0.
            if (factorFloat) {
                float f;
                std::memcpy(&f, &u, sizeof f);
                value.dWert = f;
            } else if (valueType == 2 || valueType == 4 || valueType == 10 || valueType == 15 ||
                       valueType == 16) {
                value.iWert = static_cast<std::int32_t>(u);
            } else if (valueType == 3 || valueType == 5) {
                value.dWert = static_cast<std::int32_t>(u);
            } else {
                // Held as a double because values up to 4294967295 exceed iWert.
                value.dWert = u;
            }
            length = 4;
            return 0;
        }
        case kAntwortText:
        case kAntwortLangText:
            // Copied by length, so zero bytes inside a block survive.
            value.text.assign(reinterpret_cast<const char*>(data.data()), data.size());
            length = static_cast<int>(data.size());
            return 0;
        case kAntwort8: {
            if (data.size() != 1) return QVLV2_ERR_DATENTYP;
            const std::uint8_t u = data[0];
            if (istTypDouble(valueType)) value.dWert = u;
            else if (valueType == 2 || valueType == 4) value.iWert = static_cast<std::int8_t>(u);
            else value.iWert = u;
            length = 1;
            return 0;
        }
        default:
            return QVLV2_ERR_DATENTYP;
    }
}

// Same conversions as iDecodeWert, chosen by the item's size byte instead of a reply kind and
// without the float case. The 0 or 1 result has the form a visitor of iWalkGruppenItems returns.
int iDecodeGruppenItem(const QvlV2GruppenItem& item, int valueType, QvlV2Wert& value, bool signedNumber) {
    const auto& d = item.wert;
    if (signedNumber && valueType == 12 && item.ucSize != 1) valueType = 3;
    if (item.bText()) {
        // The low seven bits are the length: size byte 0x85 announces a text of 5 bytes.
        if (d.size() != static_cast<std::size_t>(item.ucSize & 0x7F)) return 1;
        value.text.assign(reinterpret_cast<const char*>(d.data()), d.size());
        return 0;
    }
    if (d.size() != item.ucSize) return 1;
    switch (item.ucSize) {
        case 1: {
            const std::uint8_t u = d[0];
            if (istTypDouble(valueType)) value.dWert = u;
            else if (valueType == 2 || valueType == 4) value.iWert = static_cast<std::int8_t>(u);
            else value.iWert = u;
            return 0;
        }
        case 2: {
            const std::uint16_t u = static_cast<std::uint16_t>(leseLE(d, 2));
            const std::int16_t s = static_cast<std::int16_t>(u);
            if (valueType == 1 || valueType == 15 || valueType == 16) value.iWert = u;
            else if (valueType == 3 || valueType == 5) value.dWert = s;
            else if (valueType == 12 || valueType == 13) value.dWert = u;
            else value.iWert = s;
            return 0;
        }
        case 4: {
            const std::uint32_t u = leseLE(d, 4);
            if (valueType == 2 || valueType == 4 || valueType == 10 || valueType == 15 ||
                valueType == 16)
                value.iWert = static_cast<std::int32_t>(u);
            else if (valueType == 3 || valueType == 5)
                value.dWert = static_cast<std::int32_t>(u);
            else
                value.dWert = u;
            return 0;
        }
        // Sizes such as 0 or 3 have no numeric form.
        default:
            return 1;
    }
}

// Items are handed over as they are reached, so those before a bad one have already been visited
// when 1 is returned. A visitor that must store all or nothing has to collect first or walk twice.
// Empty data returns 0 without a visit.
int iWalkGruppenItems(std::span<const std::uint8_t> data,
                      const std::function<int(const QvlV2GruppenItem&)>& visitor,
                      QvlV2GruppenItem* badItem) {
    std::size_t pos = 0;
    while (pos < data.size()) {
        QvlV2GruppenItem item;
        item.ucPnu = data[pos];
        // A position byte without its size byte; badItem then shows size 0.
        if (pos + 1 >= data.size()) {
            if (badItem) *badItem = item;
            return 1;
        }
        item.ucSize = data[pos + 1];
        const std::size_t n = item.ucSize & 0x7F;
        // Checked before subspan, whose range must lie inside the data. For 05 02 34 12, n is 2
        // and the item ends exactly at 4, so it is accepted.
        if (pos + 2 + n > data.size()) {
            if (badItem) *badItem = item;
            return 1;
        }
        item.wert = data.subspan(pos + 2, n);
        if (visitor(item) != 0) {
            if (badItem) *badItem = item;
            return 1;
        }
        // Moves at least two bytes on, so an item without value bytes cannot stall the loop.
        pos += 2 + n;
    }
    return 0;
}
