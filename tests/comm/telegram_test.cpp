// The second-generation telegram as bytes: layout, check byte, the 11-bit
// length, the strict match of a reply to its request, and value conversions.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "comm/qvlv2_telegram.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Builds a request to module 1 and returns the whole frame, check byte included. EXPECT is used
// because gtest's ASSERT macros need a function that returns void.
Bytes request(std::uint8_t pnu, std::uint8_t pke, std::uint8_t ind, Bytes data = {}) {
    QvlV2Telegram t;
    EXPECT_EQ(iBuildRequest(t, 1, pnu, pke, ind, data), 0);
    return Bytes(t.aucByte.begin(), t.aucByte.begin() + t.iLaenge);
}

// A reply as a module sends it: length bits 8-10 go into ADR bits 5-7.
Bytes reply(std::uint8_t pnu, std::uint8_t pke, std::uint8_t ind, const Bytes& data,
            std::uint8_t adr = 1) {
    // The length counts ADR, PNU, PKE, IND and the check byte besides the data, but neither STX
    // nor itself. With 400 data bytes it is 405, or 0x195: LEN becomes 0x95 and ADR 1 becomes
    // 0x21.
    const int l = static_cast<int>(data.size()) + 5;
    Bytes r{kQvlV2Stx, static_cast<std::uint8_t>(l & 0xFF),
            static_cast<std::uint8_t>((adr & 0x1F) | ((l >> 8) << 5)), pnu, pke, ind};
    r.insert(r.end(), data.begin(), data.end());
    std::uint8_t x = 0;
    // The check byte is the XOR of everything after STX, so the loop starts at 1.
    for (std::size_t i = 1; i < r.size(); ++i) x ^= r[i];
    r.push_back(x);
    return r;
}

TEST(QvlV2Telegram, ReadRequestBytes) {
    // A read of position 7, instance 3, group 4: 02 05 01 07 13 04 BCC.
    const Bytes r = request(7, 0x13, 4);
    // PKE holds the kind in its upper four bits and the instance in the lower ones: 0x13 is a
    // read, kind 1, of instance 3. The XOR runs 05, 04, 03, 10 and ends at 0x14.
    const std::uint8_t bcc = 0x05 ^ 0x01 ^ 0x07 ^ 0x13 ^ 0x04;
    EXPECT_EQ(r, (Bytes{0x02, 0x05, 0x01, 0x07, 0x13, 0x04, bcc}));
}

TEST(QvlV2Telegram, WriteRequestCarriesDataAndLength) {
    const Bytes r = request(9, 0x30, 1, {0x78, 0x56, 0x34, 0x12});
    ASSERT_EQ(r.size(), 11u);
    EXPECT_EQ(r[1], 9);  // 4 data bytes + 5
    EXPECT_EQ(r[2], 1);
    std::uint8_t x = 0;
    // The bound i + 1 leaves out the last byte, which is the check byte itself; including it would
    // always give zero for a correct frame.
    for (std::size_t i = 1; i + 1 < r.size(); ++i) x ^= r[i];
    EXPECT_EQ(r.back(), x);
}

TEST(QvlV2Telegram, RequestRefusesMoreThan250DataBytesOrBadAddress) {
    QvlV2Telegram t;
    // 250 data bytes plus 5 make 255, the most the single length byte can hold. One byte more is
    // refused, since a request does not move on to the upper length bits as a reply does. Address
    // 32 is refused because ADR has just five bits for it, 0 to 31.
    Bytes data(250, 0x41);
    EXPECT_EQ(iBuildRequest(t, 1, 0, 0x50, 1, data), 0);
    EXPECT_EQ(t.aucByte[1], 255);
    data.push_back(0x41);
    EXPECT_EQ(iBuildRequest(t, 1, 0, 0x50, 1, data), QVLV2_ERR_DATENTYP);
    EXPECT_EQ(iBuildRequest(t, 32, 0, 0x10, 1, {}), QVLV2_ERR_DATENTYP);
}

TEST(QvlV2Telegram, ChecksumHelper) {
    QvlV2Telegram t;
    vClearTelegram(t);
    t.aucByte[1] = 5; t.aucByte[2] = 1; t.aucByte[3] = 2; t.aucByte[4] = 0x10; t.aucByte[5] = 4;
    // With 1 as last argument the helper writes the XOR of bytes 1 up to the given index into that
    // index, here 0x12; with 0 it compares and returns 1 on a mismatch.
    EXPECT_EQ(ucTestChecksum(t, 6, 1), 0);
    EXPECT_EQ(t.aucByte[6], 5 ^ 1 ^ 2 ^ 0x10 ^ 4);
    EXPECT_EQ(ucTestChecksum(t, 6, 0), 0);
    t.aucByte[6] ^= 0xFF;
    EXPECT_EQ(ucTestChecksum(t, 6, 0), 1);
    // An index equal to the buffer's size lies one past its end, so the helper must report 1 even
    // when it is asked to write.
    EXPECT_EQ(ucTestChecksum(t, static_cast<int>(kQvlV2TelegramSize), 1), 1);
}

TEST(QvlV2Telegram, ElevenBitLength) {
    // ADR bits 5 to 7 count in steps of 256 and the address bits below them are ignored: 0x21
    // gives 1 * 256 + 0, and 0xE1 gives 7 * 256 + 255 = 2047.
    EXPECT_EQ(iTelegramLaenge(0x05, 0x01), 5);
    EXPECT_EQ(iTelegramLaenge(0x00, 0x21), 256);
    EXPECT_EQ(iTelegramLaenge(0xFF, 0xE1), 2047);
}

TEST(QvlV2Telegram, LongTextReplyUsesUpperLengthBits) {
    const Bytes req = request(3, 0x10, 17);
    Bytes text(400, 'x');
    const Bytes rep = reply(3, 0xD0, 17, text);
    // Makes sure the reply really needs the upper bits: 405 >> 8 is 1. If the text were shortened
    // below 251 bytes, the rest of the test would no longer show anything about them.
    ASSERT_EQ(rep[2] >> 5, 1);
    QvlV2Antwort a;
    ASSERT_EQ(iCheckAntwort(rep, req, a), 0);
    EXPECT_EQ(a.daten.size(), 400u);
    QvlV2Wert w;
    int len = 0;
    ASSERT_EQ(iDecodeWert(a.ucPke, 0, false, a.daten, w, len), 0);
    EXPECT_EQ(len, 400);
    EXPECT_EQ(w.text, std::string(400, 'x'));
}

// Each row: a reply built against the read request for position 7, instance 2,
// group 4, and the result the check must give.
struct AntwortFall {
    const char* name;
    Bytes reply;
    int result;
};

TEST(QvlV2Telegram, ReplyMustFitItsRequest) {
    const Bytes req = request(7, 0x12, 4);
    Bytes badBcc = reply(7, 0x12, 4, {1, 2});
    // One flipped bit in the check byte leaves the length and header right, so the checksum error
    // is the expected result.
    badBcc.back() ^= 0x40;
    Bytes shortFrame = reply(7, 0x12, 4, {1, 2});
    // The frame is now one byte shorter than its LEN says. That must come out as a format error
    // and not as a checksum error.
    shortFrame.pop_back();
    Bytes noStx = reply(7, 0x12, 4, {1, 2});
    // STX is not part of the XOR, so the check byte still fits and cannot reveal this change.
    noStx[0] = 0x03;
    // A read may be answered by 16 bits (1), 32 bits (2), text (3) or 8 bits (B), whatever the
    // parameter, but the data must have the size the kind demands. Kind 7 is an error reply: its
    // data byte plus 1000 is the result, so 2 gives 1002 and 203 gives 1203. Position, group,
    // instance and address must all match the request.
    const AntwortFall faelle[] = {
        {"16-bit value", reply(7, 0x12, 4, {1, 2}), 0},
        {"32-bit value", reply(7, 0x22, 4, {1, 2, 3, 4}), 0},
        {"8-bit value", reply(7, 0xB2, 4, {9}), 0},
        {"text", reply(7, 0x32, 4, {'a', 'b'}), 0},
        {"wrong check byte", badBcc, QVLV2_ERR_CHECKSUMME},
        {"other position", reply(8, 0x12, 4, {1, 2}), QVLV2_ERR_DATENTYP},
        {"other group", reply(7, 0x12, 5, {1, 2}), QVLV2_ERR_DATENTYP},
        {"other instance", reply(7, 0x13, 4, {1, 2}), QVLV2_ERR_DATENTYP},
        {"other module", reply(7, 0x12, 4, {1, 2}, 2), QVLV2_ERR_DATENTYP},
        {"16-bit with three bytes", reply(7, 0x12, 4, {1, 2, 3}), QVLV2_ERR_DATENTYP},
        {"32-bit with two bytes", reply(7, 0x22, 4, {1, 2}), QVLV2_ERR_DATENTYP},
        {"8-bit without data", reply(7, 0xB2, 4, {}), QVLV2_ERR_DATENTYP},
        {"unknown kind", reply(7, 0x42, 4, {1, 2}), QVLV2_ERR_DATENTYP},
        {"error reply 2", reply(7, 0x72, 4, {2}), 1002},
        {"error reply 203", reply(7, 0x72, 4, {203}), 1203},
        {"error reply without number", reply(7, 0x72, 4, {}), QVLV2_ERR_DATENTYP},
        {"frame cut short", shortFrame, QVLV2_ERR_DATENTYP},
        {"no STX", noStx, QVLV2_ERR_DATENTYP},
        {"too short for a telegram", Bytes{0x02, 0x05, 0x01}, QVLV2_ERR_DATENTYP},
        {"length below 5", Bytes{0x02, 0x04, 0x01, 7, 0x12, 4, 0x04 ^ 0x01 ^ 7 ^ 0x12 ^ 4}, QVLV2_ERR_DATENTYP},
    };
    for (const auto& f : faelle) {
        QvlV2Antwort a;
        EXPECT_EQ(iCheckAntwort(f.reply, req, a), f.result) << f.name;
        // On failure the answer stays without data, so a caller cannot take bytes from a refused
        // reply; an error number is found in the result alone.
        if (f.result != 0) {
            EXPECT_TRUE(a.daten.empty()) << f.name;
        }
    }
}

TEST(QvlV2Telegram, WriteAcknowledgementIsShiftedKind) {
    struct Fall { std::uint8_t reqKind; Bytes reqData; std::uint8_t ackKind; Bytes ackData; int result; };
    // Kinds mean different things in the two directions: a 16-bit write is 2 but its
    // acknowledgement is 1, 32 bits go from 3 to 2, text from 5 to 3 and one byte from A to B.
    // Hence 0x20 with four bytes, a proper 32-bit reply in itself, does not acknowledge a 0x20
    // write.
    const Fall faelle[] = {
        {0x20, {1, 0}, 0x10, {1, 0}, 0},
        {0x30, {1, 0, 0, 0}, 0x20, {1, 0, 0, 0}, 0},
        {0x50, {'a', 'b'}, 0x30, {'a', 'b'}, 0},
        {0xA0, {1}, 0xB0, {1}, 0},
        {0x20, {1, 0}, 0x20, {1, 0, 0, 0}, QVLV2_ERR_DATENTYP},  // unshifted kind
        {0x30, {1, 0, 0, 0}, 0x30, {1, 0, 0, 0}, QVLV2_ERR_DATENTYP},
        {0xA0, {1}, 0x10, {1, 0}, QVLV2_ERR_DATENTYP},
        {0x20, {1, 0}, 0x70, {5}, 1005},
        // Acknowledged without data bytes: the kind alone answers the write.
        {0x20, {1, 0}, 0x10, {}, 0},
        {0x30, {1, 0, 0, 0}, 0x20, {}, 0},
        {0x50, {'a', 'b'}, 0x30, {}, 0},
        {0xA0, {1}, 0xB0, {}, 0},
        {0x20, {1, 0}, 0x20, {}, QVLV2_ERR_DATENTYP},  // still the shifted kind
        {0x20, {1, 0}, 0x10, {1}, QVLV2_ERR_DATENTYP},  // data bytes, but not the field's
    };
    for (const auto& f : faelle) {
        const Bytes req = request(4, f.reqKind, 52, f.reqData);
        QvlV2Antwort a;
        EXPECT_EQ(iCheckAntwort(reply(4, f.ackKind, 52, f.ackData), req, a), f.result)
            << std::hex << int(f.reqKind) << " acknowledged by " << int(f.ackKind);
    }
}

// With data bytes the acknowledgement still names its parameter; a read
// reply always carries its value.
TEST(QvlV2Telegram, AcknowledgementWithoutDataStillBelongsToItsWrite) {
    const Bytes req = request(4, 0x20, 52, {1, 0});
    QvlV2Antwort a;
    EXPECT_EQ(iCheckAntwort(reply(5, 0x10, 52, {}), req, a), QVLV2_ERR_DATENTYP) << "other PNU";
    EXPECT_EQ(iCheckAntwort(reply(4, 0x10, 53, {}), req, a), QVLV2_ERR_DATENTYP) << "other IND";
    EXPECT_EQ(iCheckAntwort(reply(4, 0x10, 52, {}, 2), req, a), QVLV2_ERR_DATENTYP) << "other address";
    EXPECT_EQ(iCheckAntwort(reply(5, 0x10, 52, {1, 0}), req, a), QVLV2_ERR_DATENTYP) << "other PNU with data";
    // The same empty reply with kind 1 acknowledges the 16-bit write above. Which request is
    // outstanding therefore decides, and the check needs the request's kind as well as the
    // reply's.
    const Bytes lesen = request(4, 0x10, 52);
    EXPECT_EQ(iCheckAntwort(reply(4, 0x10, 52, {}), lesen, a), QVLV2_ERR_DATENTYP) << "a read wants its value";
}

TEST(QvlV2Telegram, GroupRequestWantsTextReply) {
    // Kind 9 at position 0 asks for the whole group, here of instance 3. The items come back
    // packed in a text reply, so a 16-bit reply is refused although position, instance and group
    // fit.
    const Bytes req = request(0, 0x93, 4);
    QvlV2Antwort a;
    EXPECT_EQ(iCheckAntwort(reply(0, 0x33, 4, {1, 1, 5}), req, a), 0);
    EXPECT_EQ(iCheckAntwort(reply(0, 0x13, 4, {1, 1}), req, a), QVLV2_ERR_DATENTYP);
}

struct EncodeFall {
    std::uint8_t kind;
    // The type picks the source as well as the sign: types 1 and 2 are taken from iWert, and 3, 5,
    // 12 and 13 from dWert.
    int type;
    int iWert;
    double dWert;
    Bytes erwartet;
};

TEST(QvlV2Telegram, EncodeByKindAndType) {
    // -3.7 becomes -3, which is 0xFFFD and goes out low byte first as FD FF. Truncation comes
    // before the range check, so -32768.9 and 65535.9 still fit. Integer type 2 may use the signed
    // or the unsigned range of its field, hence both -32768 and 65535 pass. The read kind 0x10
    // carries no data.
    const EncodeFall faelle[] = {
        {0x20, 3, 0, 3.7, {3, 0}},                   // double truncated toward zero
        {0x20, 3, 0, -3.7, {0xFD, 0xFF}},
        {0x20, 3, 0, -32768.9, {0x00, 0x80}},
        {0x20, 12, 0, 65535.9, {0xFF, 0xFF}},
        {0x20, 2, -32768, 0, {0x00, 0x80}},
        {0x20, 2, 65535, 0, {0xFF, 0xFF}},
        {0x30, 2, -2, 0, {0xFE, 0xFF, 0xFF, 0xFF}},
        {0x30, 3, 0, -1.5, {0xFF, 0xFF, 0xFF, 0xFF}},
        {0x30, 12, 0, 4294967295.0, {0xFF, 0xFF, 0xFF, 0xFF}},
        {0xA0, 1, 0xFF, 0, {0xFF}},
        {0xA0, 2, -128, 0, {0x80}},
        {0xA0, 13, 0, 200.2, {200}},
        {0x10, 2, 5, 0, {}},
    };
    for (const auto& f : faelle) {
        QvlV2Wert w;
        w.iWert = f.iWert;
        w.dWert = f.dWert;
        Bytes out;
        EXPECT_EQ(iEncodeWert(f.kind, f.type, w, 0, out), 0);
        EXPECT_EQ(out, f.erwartet) << std::hex << int(f.kind) << " type " << std::dec << f.type;
    }
}

// A number its field cannot hold is refused, never wrapped or cut; a double
// is truncated toward zero first and never converted out of range.
TEST(QvlV2Telegram, ANumberItsFieldCannotHoldIsRefused) {
    const double inf = std::numeric_limits<double>::infinity();
    // Without the check 4294967301 would go out as 5 and 0x1FF as 0xFF. For 1e300, infinity and
    // NaN the range must be tested on the double itself, because converting such a value to an
    // integer is undefined in C++.
    const EncodeFall faelle[] = {
        {0x20, 12, 0, 70000.9, {}},  {0x20, 12, 0, -1.0, {}},     {0x20, 3, 0, 32768.0, {}},
        {0x20, 3, 0, -32769.0, {}},  {0x20, 5, 0, -40000.0, {}},  {0x20, 2, 70000, 0, {}},
        {0x20, 2, -40000, 0, {}},    {0x20, 3, 0, std::nan(""), {}}, {0x20, 3, 0, inf, {}},
        {0x30, 3, 0, 1e300, {}},     {0x30, 3, 0, 2147483648.0, {}}, {0x30, 12, 0, 4294967296.0 + 5, {}},
        {0x30, 12, 0, -1.0, {}},     {0x30, 13, 0, -inf, {}},
        {0xA0, 1, 0x1FF, 0, {}},     {0xA0, 2, -129, 0, {}},      {0xA0, 13, 0, 256.0, {}},
        {0xA0, 12, 0, -1.0, {}},
    };
    for (const auto& f : faelle) {
        QvlV2Wert w;
        w.iWert = f.iWert;
        w.dWert = f.dWert;
        Bytes out;
        EXPECT_EQ(iEncodeWert(f.kind, f.type, w, 0, out), QVLV2_ERR_WERTEBEREICH)
            << std::hex << int(f.kind) << " type " << std::dec << f.type << " " << f.iWert << " " << f.dWert;
    }
}

TEST(QvlV2Telegram, EncodeTexts) {
    QvlV2Wert w;
    w.text = std::string("ABCDEFGH");
    Bytes out;
    // The length argument is the upper limit of a text: eight characters are cut to five.
    ASSERT_EQ(iEncodeWert(0x50, 0, w, 5, out), 0);
    EXPECT_EQ(out, (Bytes{'A', 'B', 'C', 'D', 'E'}));
    // The explicit count of 5 keeps the zero inside the string; from the literal alone it would
    // end after "AB". As type 0 the text stops at that zero, while the byte block of type 14 sends
    // it.
    w.text = std::string("AB\0CD", 5);
    ASSERT_EQ(iEncodeWert(0x50, 0, w, 10, out), 0);
    EXPECT_EQ(out, (Bytes{'A', 'B'}));
    // A byte block keeps its zeros and is filled up to its length.
    ASSERT_EQ(iEncodeWert(0x50, 14, w, 7, out), 0);
    EXPECT_EQ(out, (Bytes{'A', 'B', 0, 'C', 'D', 0, 0}));
    EXPECT_EQ(iEncodeWert(0x40, 2, w, 0, out), QVLV2_ERR_DATENTYP);
}

struct DecodeFall {
    std::uint8_t kind;
    int type;
    // When set, the four bytes of a 32-bit field are the bits of a float and not a whole number.
    bool faktor;
    Bytes data;
    int iErwartet;
    double dErwartet;
    int len;
};

TEST(QvlV2Telegram, DecodeByKindAndType) {
    float f = 2.5f;
    std::uint8_t fb[4];
    // Copies the float in the host's byte order, which equals the wire's order on a little-endian
    // machine: 2.5 is 0x40200000 and gives 00 00 20 40.
    std::memcpy(fb, &f, 4);
    // The same bytes change meaning with the type: FF FF is 65535 for type 1 and -1 for type 2.
    // Types 1 and 2 fill iWert, the others dWert, and the field not used stays at zero.
    const DecodeFall faelle[] = {
        {0x10, 1, false, {0xFF, 0xFF}, 65535, 0, 2},
        {0x10, 2, false, {0xFF, 0xFF}, -1, 0, 2},
        {0x10, 3, false, {0xFE, 0xFF}, 0, -2, 2},
        {0x10, 12, false, {0xFE, 0xFF}, 0, 65534, 2},
        {0x20, 2, false, {0xFF, 0xFF, 0xFF, 0xFF}, -1, 0, 4},
        {0x20, 3, false, {0xFF, 0xFF, 0xFF, 0xFF}, 0, -1, 4},
        {0x20, 12, false, {0xFF, 0xFF, 0xFF, 0xFF}, 0, 4294967295.0, 4},
        {0x20, 3, true, {fb[0], fb[1], fb[2], fb[3]}, 0, 2.5, 4},
        {0xB0, 2, false, {0x80}, -128, 0, 1},
        {0xB0, 1, false, {0x80}, 128, 0, 1},
        {0xB0, 5, false, {0x80}, 0, 128, 1},
    };
    for (const auto& d : faelle) {
        QvlV2Wert w;
        // Starts at a length no reply can have, so a decoder that forgets to set it is noticed.
        int len = -1;
        ASSERT_EQ(iDecodeWert(d.kind, d.type, d.faktor, d.data, w, len), 0);
        EXPECT_EQ(w.iWert, d.iErwartet) << std::hex << int(d.kind) << std::dec << " type " << d.type;
        EXPECT_DOUBLE_EQ(w.dWert, d.dErwartet) << std::hex << int(d.kind) << std::dec << " type " << d.type;
        EXPECT_EQ(len, d.len);
    }
    QvlV2Wert w;
    int len = 0;
    EXPECT_EQ(iDecodeWert(0x70, 2, false, Bytes{1}, w, len), QVLV2_ERR_DATENTYP);
    EXPECT_EQ(iDecodeWert(0x10, 2, false, Bytes{1}, w, len), QVLV2_ERR_DATENTYP);
}

// A type-12 parameter whose lower limit is negative: its 16- and 32-bit
// fields carry the two's complement and come back signed, in single replies
// and in group items alike; its range is the signed one, and one byte stays
// unsigned.
TEST(QvlV2Telegram, SignedType12TravelsAsTwosComplement) {
    struct Fall {
        std::uint8_t kind;
        double wert;
        Bytes bytes;
    };
    // -37 in 16 bits is 65536 - 37 = 65499, or 0xFFDB, sent as DB FF.
    const Fall faelle[] = {
        {0x20, -37.0, {0xDB, 0xFF}},
        {0x20, -32768.0, {0x00, 0x80}},
        {0x20, 100.0, {0x64, 0x00}},
        {0x30, -100.0, {0x9C, 0xFF, 0xFF, 0xFF}},
    };
    for (const auto& f : faelle) {
        QvlV2Wert w;
        w.dWert = f.wert;
        Bytes out;
        ASSERT_EQ(iEncodeWert(f.kind, 12, w, 0, out, true), 0) << f.wert;
        EXPECT_EQ(out, f.bytes) << f.wert;
        QvlV2Wert zurueck;
        int len = 0;
        // The value must come back under the reply's kind, which is one lower than the write's for
        // 16 and 32 bits.
        const std::uint8_t antwort = f.kind == 0x20 ? 0x10 : 0x20;
        ASSERT_EQ(iDecodeWert(antwort, 12, false, out, zurueck, len, true), 0);
        EXPECT_DOUBLE_EQ(zurueck.dWert, f.wert);
        // A group item has no kind; its size alone, 2 or 4 bytes, gives the width of the number.
        QvlV2GruppenItem item{0, static_cast<std::uint8_t>(out.size()), out};
        QvlV2Wert ausGruppe;
        ASSERT_EQ(iDecodeGruppenItem(item, 12, ausGruppe, true), 0);
        EXPECT_DOUBLE_EQ(ausGruppe.dWert, f.wert);
        // Without the sign the same bytes are the unsigned number, as before.
        ASSERT_EQ(iDecodeWert(antwort, 12, false, out, zurueck, len), 0);
        // Just the sign is checked, because the row with 100 reads the same either way while DB FF
        // becomes 65499.
        EXPECT_GE(zurueck.dWert, 0.0);
    }
    for (double zuGross : {32768.0, -32769.0}) {
        QvlV2Wert w;
        w.dWert = zuGross;
        Bytes out;
        EXPECT_EQ(iEncodeWert(0x20, 12, w, 0, out, true), QVLV2_ERR_WERTEBEREICH) << zuGross;
    }
    QvlV2Wert w;
    w.dWert = -1.0;
    Bytes out;
    // The sign flag does not widen a one-byte field, so -1 is still out of range there, and 0xFF
    // below decodes to 255.
    EXPECT_EQ(iEncodeWert(0xA0, 12, w, 0, out, true), QVLV2_ERR_WERTEBEREICH);
    QvlV2Wert byteWert;
    int len = 0;
    ASSERT_EQ(iDecodeWert(0xB0, 12, false, Bytes{0xFF}, byteWert, len, true), 0);
    EXPECT_DOUBLE_EQ(byteWert.dWert, 255.0);
}

TEST(QvlV2Telegram, GroupItemsWalkDecodeAndStopAtBadData) {
    // position 1: 2 bytes; position 2: text "abc" (0x83); position 3: 1 byte.
    const Bytes d{1, 2, 0x34, 0x12, 2, 0x83, 'a', 'b', 'c', 3, 1, 0xFF};
    std::vector<int> pnus;
    std::vector<std::string> texts;
    // Each item is position, size and value. The top bit of the size marks a text: 0x83 is a text
    // of three bytes. 34 12 is 0x1234 = 4660, and the single byte FF of type 2 is -1.
    ASSERT_EQ(iWalkGruppenItems(d, [&](const QvlV2GruppenItem& it) {
                  pnus.push_back(it.ucPnu);
                  QvlV2Wert w;
                  EXPECT_EQ(iDecodeGruppenItem(it, it.bText() ? 0 : 2, w), 0);
                  texts.push_back(it.bText() ? w.text : std::to_string(w.iWert));
                  return 0;
              }),
              0);
    EXPECT_EQ(pnus, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(texts, (std::vector<std::string>{"4660", "abc", "-1"}));

    // An item running past the end is refused, with its position reported.
    QvlV2GruppenItem bad;
    // The first item is whole; the second, at position 9, claims four bytes where one is left.
    EXPECT_EQ(iWalkGruppenItems(Bytes{1, 2, 0x34, 0x12, 9, 4, 1}, [](const QvlV2GruppenItem&) { return 0; }, &bad), 1);
    EXPECT_EQ(bad.ucPnu, 9);
    // A position without its size byte is refused too, while empty data is a valid group without
    // items.
    EXPECT_EQ(iWalkGruppenItems(Bytes{1, 2, 0x34, 0x12, 7}, [](const QvlV2GruppenItem&) { return 0; }), 1);
    EXPECT_EQ(iWalkGruppenItems(Bytes{}, [](const QvlV2GruppenItem&) { return 0; }), 0);

    // Size 3 is no valid number size.
    QvlV2GruppenItem it;
    const Bytes v{1, 2, 3};
    it.ucPnu = 5; it.ucSize = 3; it.wert = v;
    QvlV2Wert w;
    EXPECT_EQ(iDecodeGruppenItem(it, 2, w), 1);
}

}  // namespace
