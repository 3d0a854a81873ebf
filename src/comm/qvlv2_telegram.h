#pragma once
// The second-generation telegram as bytes: building a request, checking a reply
// against the request it answers, and converting values to and from their wire
// form. Nothing here touches the link, so every rule can be tried byte by byte.
//
// Layout (both directions, numbers little-endian):
//   0 STX (0x02)   1 LEN   2 ADR   3 PNU   4 PKE   5 IND   6.. data   last BCC
// L = the number of bytes after LEN = data bytes + 5. L has 11 bits: LEN holds
// bits 0-7, ADR bits 5-7 hold bits 8-10 (requests leave them 0, so a request
// carries at most 250 data bytes). BCC = XOR of LEN up to the last data byte.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

inline constexpr std::size_t kQvlV2TelegramSize = 2106;
inline constexpr std::uint8_t kQvlV2Stx = 0x02;
inline constexpr int kQvlV2MaxRequestData = 250;
inline constexpr int kQvlV2MaxLength = 2047;  // 11 bits
inline constexpr std::size_t kQvlV2ShortestReply = 7;  // STX to BCC without data (L = 5)

// Results of the telegram layer besides 0 and the library's negative codes.
inline constexpr int QVLV2_FAKTOR_BEKANNT = 300;     // value taken from the storage, nothing sent
inline constexpr int QVLV2_ERR_PARAM_UNBEKANNT = 301; // the catalogue does not know the parameter
inline constexpr int QVLV2_ERR_PNU = 302;            // no group or position
inline constexpr int QVLV2_ERR_DATENTYP = 303;       // unexpected request or reply
inline constexpr int QVLV2_ERR_CHECKSUMME_SENDEN = 304;
inline constexpr int QVLV2_ERR_CHECKSUMME = 305;     // reply's check byte wrong
inline constexpr int QVLV2_ERR_KEIN_WERT = 306;      // no value buffer
inline constexpr int QVLV2_ERR_WERTEBEREICH = 307;   // the value does not fit its telegram field: nothing sent
inline constexpr int QVLV2_ERR_UMRECHNUNG = 308;     // the value's factor is not known: nothing sent
inline constexpr int QVLV2_ERR_MODUL = 1000;         // plus the module's error number
// A read that could not be made (off-line, or an index the module does not
// have): it must never pass for a value read.
inline constexpr int QVLV2_NICHT_BEREIT = -99;         // plus the module's error number

// Request kinds (PKE bits 4-7).
inline constexpr std::uint8_t kPkeLesen = 0x10;
inline constexpr std::uint8_t kPkeGruppe = 0x90;
inline constexpr std::uint8_t kPkeSchreib16 = 0x20;
inline constexpr std::uint8_t kPkeSchreib32 = 0x30;
inline constexpr std::uint8_t kPkeSchreibText = 0x50;
inline constexpr std::uint8_t kPkeSchreib8 = 0xA0;
// Reply kinds.
inline constexpr std::uint8_t kAntwort16 = 0x10;
inline constexpr std::uint8_t kAntwort32 = 0x20;
inline constexpr std::uint8_t kAntwortText = 0x30;
inline constexpr std::uint8_t kAntwortLangText = 0xD0;
inline constexpr std::uint8_t kAntwort8 = 0xB0;
inline constexpr std::uint8_t kAntwortFehler = 0x70;

struct QvlV2Telegram {
    std::array<std::uint8_t, kQvlV2TelegramSize> aucByte{};
    int iLaenge = 0;  // bytes in use, STX to BCC (L + 2)
};

// Sets every byte to 0 and the length to 0.
void vClearTelegram(QvlV2Telegram& telegram);

// XOR of the given bytes.
std::uint8_t ucTelegramBcc(std::span<const std::uint8_t> bytes);

// XOR of bytes 1 to n - 1. With set it is stored at byte n and 0 returned;
// otherwise 1 when byte n differs from it. An n outside the buffer gives 1.
unsigned char ucTestChecksum(QvlV2Telegram& telegram, int n, int set);

// The 11-bit length L from the LEN and ADR bytes.
int iTelegramLaenge(std::uint8_t len, std::uint8_t adr);

// Builds a complete request (STX to BCC). Returns 0, or QVLV2_ERR_DATENTYP when
// the data do not fit a request (more than 250 bytes) or the address does not
// fit its five bits.
int iBuildRequest(QvlV2Telegram& telegram, int address, std::uint8_t pnu, std::uint8_t pke,
                  std::uint8_t ind, std::span<const std::uint8_t> data);

// The reply kind that acknowledges a write request kind; 0 for a kind that is
// not a write.
std::uint8_t ucQuittungsArt(std::uint8_t requestKind);

// The fields of a reply that passed the checks; data points into the reply.
struct QvlV2Antwort {
    std::uint8_t ucAdr = 0;
    std::uint8_t ucPnu = 0;
    std::uint8_t ucPke = 0;
    std::uint8_t ucInd = 0;
    std::span<const std::uint8_t> daten;
    int iArt() const { return ucPke & 0xF0; }
};

// Checks a complete reply (STX to BCC) against the request it answers and splits
// it. Returns 0 when it fits; QVLV2_ERR_CHECKSUMME for a wrong check byte;
// QVLV2_ERR_DATENTYP when its frame, address, PNU, IND, instance, kind or data
// length does not fit the request; 1000 + n for an error reply of the module.
// A write is acknowledged by its reply kind with the value's bytes or with no
// data bytes at all.
int iCheckAntwort(std::span<const std::uint8_t> reply, std::span<const std::uint8_t> request,
                  QvlV2Antwort& out);

// A value as the program holds it: the integer, the double or the text, picked
// by the parameter's value type.
struct QvlV2Wert {
    int iWert = 0;
    double dWert = 0.0;
    std::string text;  // bytes as received, without a closing NUL
};

// Data bytes of a write request by request kind and value type. textLen is the
// parameter's text length (for kind 0x50). Returns 0; QVLV2_ERR_DATENTYP for a
// kind that carries no value (the caller still sends the telegram);
// QVLV2_ERR_WERTEBEREICH for a number its field cannot hold (the caller sends
// nothing): a double, truncated toward zero, must lie in the range the module
// reads the field in (signed for types 3 and 5, unsigned for 12 and 13 and on
// one byte), an integer in the signed or unsigned range of its bytes.
// signedNumber: a type-12 parameter whose values can be negative (the
// catalogue's cGetParamWireSigned); its 16- and 32-bit fields then hold the
// two's complement, in the signed range, as for types 3 and 5.
int iEncodeWert(std::uint8_t requestKind, int valueType, const QvlV2Wert& value, int textLen,
                std::vector<std::uint8_t>& data, bool signedNumber = false);

// The value of a read reply by reply kind and value type. With factorFloat the
// four bytes of a 0x20 reply are an IEEE single. signedNumber as for
// iEncodeWert: a type-12 value of 2 or 4 bytes is read signed. Returns 0 and
// the number of value bytes in length, or QVLV2_ERR_DATENTYP.
int iDecodeWert(std::uint8_t replyKind, int valueType, bool factorFloat,
                std::span<const std::uint8_t> data, QvlV2Wert& value, int& length, bool signedNumber = false);

// One item of a whole-group reply: position, size byte, value bytes.
struct QvlV2GruppenItem {
    std::uint8_t ucPnu = 0;
    std::uint8_t ucSize = 0;
    std::span<const std::uint8_t> wert;
    bool bText() const { return (ucSize & 0x80) != 0; }
};

// The value of a group item by its size and the entry's value type. Returns 0,
// or 1 for a size other than 1, 2, 4 or a text.
int iDecodeGruppenItem(const QvlV2GruppenItem& item, int valueType, QvlV2Wert& value, bool signedNumber = false);

// Walks the items of a whole-group reply and hands each to the visitor, which
// returns 0 to go on. Returns 0 when all items were walked; 1 when an item runs
// past the end of the data (its position and size go to badItem) or the
// visitor refused one.
int iWalkGruppenItems(std::span<const std::uint8_t> data,
                      const std::function<int(const QvlV2GruppenItem&)>& visitor,
                      QvlV2GruppenItem* badItem = nullptr);

// Converts a double to an integer by truncation toward zero, saturating at the
// limits of the 64-bit range (NaN gives 0), so no conversion is undefined.
std::int64_t llTruncDouble(double value);
