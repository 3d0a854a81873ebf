// Input parity: with parity on, the port has the line check every byte and
// mark a bad one; a marked byte fails the read, a good 0xFF passes.
#include "qvllib/qvllib.h"
#include "qvllib/serial_port.h"
#include "sim/pty.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>


namespace {

using qvlport::MarkDecoder;
using Bytes = std::vector<std::uint8_t>;

struct MarkFall {
    const char* name;
    Bytes line;
    Bytes bytes;   // what comes out, up to the first marked byte
    bool marked;
};

TEST(InputParity, MarkedStreamIsDecodedByteByByte) {
    const MarkFall faelle[] = {
        {"plain bytes", {0x41, 0x00, 0x02}, {0x41, 0x00, 0x02}, false},
        {"a good 0xFF comes doubled", {0x31, 0xFF, 0xFF, 0x32}, {0x31, 0xFF, 0x32}, false},
        {"a byte with a parity or framing error", {0x31, 0xFF, 0x00, 0x35, 0x32}, {0x31}, true},
        {"a break", {0xFF, 0x00, 0x00}, {}, true},
        {"a lone 0xFF is no stream of a marking line", {0xFF, 0x41}, {}, true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        MarkDecoder d;
        Bytes out;
        bool marked = false;
        for (std::uint8_t b : f.line) {
            std::uint8_t o = 0;
            const auto r = d.feed(b, o);
            if (r == MarkDecoder::Result::Marked) {
                marked = true;
                break;
            }
            if (r == MarkDecoder::Result::Byte) out.push_back(o);
        }
        EXPECT_EQ(out, f.bytes);
        EXPECT_EQ(marked, f.marked);
    }
}

TEST(InputParity, ParityOnChecksAndMarksInputParityOffDoesNot) {
    orva_sim::Pty pty;
    ASSERT_TRUE(pty.ok());
    int h = 0;
    ASSERT_EQ(qvl_Conn_SerialCreate(h, pty.path()), QVL_OK);
    ASSERT_EQ(qvl_Conn_Configure(h, 9600, 2, 8, 1), QVL_OK);
    EXPECT_TRUE(pty.lineMarksBadBytes());

    // Good bytes, 0xFF among them, pass as they are.
    qvl_Conn_SetTimeouts(h, 500, 100);
    const Bytes antwort{0x02, 0xFF, 0x00, 0xFF, 0x41};
    ASSERT_TRUE(pty.send(antwort));
    std::array<std::uint8_t, 5> got{};
    EXPECT_EQ(qvl_Conn_Read(h, got), 5);
    EXPECT_EQ(Bytes(got.begin(), got.end()), antwort);

    ASSERT_EQ(qvl_Conn_Configure(h, 9600, 0, 8, 1), QVL_OK);
    EXPECT_FALSE(pty.lineMarksBadBytes());
    ASSERT_TRUE(pty.send(antwort));
    EXPECT_EQ(qvl_Conn_Read(h, got), 5);
    EXPECT_EQ(Bytes(got.begin(), got.end()), antwort);
    qvl_Conn_Free(h);
}

}  // namespace
