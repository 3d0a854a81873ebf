// Reading firmware files before a download: nothing faulty may reach the line.
#include "common/test_env.h"
#include "qvllib/hex_file.h"
#include "qvllib/qvllib.h"
#include "sim/pty.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

// Twenty data bytes in two records, plus a kind 05 record that adds no data. The last byte of a
// record makes its sum zero modulo 256: 02 + 04 + 01 = 07 in the first line, hence F9. One line
// ends in CR LF, so both line ends have to be accepted.
const char* kGood =
    ":020000040001F9\n"          // base 0x00010000
    ":10000000000102030405060708090A0B0C0D0E0F78\n"
    ":0400100010111213A6\r\n"
    ":0400000500010000F6\n"
    ":00000001FF\n";

TEST(QvlHexFile, GoodFileGivesItsDataAtTheRightAddresses) {
    std::vector<qvlhex::Block> blocks;
    ASSERT_TRUE(qvlhex::parse(kGood, blocks));
    ASSERT_EQ(blocks.size(), 1u);  // contiguous records join into one block
    EXPECT_EQ(blocks[0].address, 0x00010000u);
    ASSERT_EQ(blocks[0].data.size(), 20u);
    EXPECT_EQ(blocks[0].data[0], 0x00);
    EXPECT_EQ(blocks[0].data[19], 0x13);
}

// Ten records give 160 contiguous bytes, which come out as 64 + 64 + 32 at the addresses 0, 64 and
// 128.
TEST(QvlHexFile, LongRunsAreCutIntoBlocksOfAtMost64Bytes) {
    std::string text;
    for (int r = 0; r < 10; ++r) {  // 10 records of 16 bytes at 0x0000..0x009F
        // Byte count, address high and low, record kind 00, then room for sixteen data bytes. The
        // low address reaches 9 * 16 = 144 at most and so fits its byte.
        std::uint8_t rec[20] = {16, 0, static_cast<std::uint8_t>(r * 16), 0};
        std::string line = ":";
        char hex[3];
        for (int i = 0; i < 16; ++i) rec[4 + i] = static_cast<std::uint8_t>(r);
        std::uint8_t sum = 0;
        for (int i = 0; i < 20; ++i) sum = static_cast<std::uint8_t>(sum + rec[i]);
        for (int i = 0; i < 20; ++i) { snprintf(hex, sizeof hex, "%02X", rec[i]); line += hex; }
        // The checksum is the two's complement of the sum: for r = 1 the bytes add up to 0x10 +
        // 0x10 + 16 * 1 = 0x30, so D0 is written.
        snprintf(hex, sizeof hex, "%02X", static_cast<std::uint8_t>(-sum));
        text += line + hex + "\n";
    }
    text += ":00000001FF\n";
    std::vector<qvlhex::Block> blocks;
    ASSERT_TRUE(qvlhex::parse(text, blocks));
    ASSERT_EQ(blocks.size(), 3u);
    EXPECT_EQ(blocks[0].data.size(), 64u);
    EXPECT_EQ(blocks[1].address, 64u);
    EXPECT_EQ(blocks[2].data.size(), 32u);
}

TEST(QvlHexFile, FaultyFilesAreRefused) {
    // The record of unknown kind and the short address record carry matching checksums (in hex 04
    // + 10 + 06 + 46 = 60, hence A0), so the checksum test alone would let them through.
    const char* cases[] = {
        ":10000000000102030405060708090A0B0C0D0E0F79\n:00000001FF\n",  // checksum off by one
        ":10000000000102030405060708090A0B0C0D0E0F78\n",                // no end record
        ":00000001FF\n",                                                 // no data
        ":10000000000102030405060708090A0B0C0D0E0F78\n:00000001FF\n:0400100010111213A6\n",  // data after end
        ":0F000000000102030405060708090A0B0C0D0E0F78\n:00000001FF\n",  // length does not match
        ":10000000000102030405060708090A0B0C0D0E0G78\n:00000001FF\n",  // not a hex digit
        "10000000000102030405060708090A0B0C0D0E0F78\n:00000001FF\n",   // no colon
        ":0400100610111213A0\n:00000001FF\n",                           // unknown record kind 06
        ":03000004000100F8\n:00000001FF\n",                             // address record of 3 bytes
        "",
    };
    for (const char* text : cases) {
        std::vector<qvlhex::Block> blocks;
        EXPECT_FALSE(qvlhex::parse(text, blocks)) << text;
        // A refusal hands out no blocks, even where good records came before the fault, as in the
        // case with data after the end record.
        EXPECT_TRUE(blocks.empty());
    }
}

TEST(QvlHexFile, FaultsAreNamedWithTheirLine) {
    using qvlhex::Fault;
    struct Case {
        const char* text;
        Fault fault;
        int line;
    };
    // Lines count from 1, and 0 stands for a fault of the file as a whole. A half record is
    // Truncated when the text stops there, but Format when another line follows it. A second
    // family line that names another family is a Format fault too.
    const Case cases[] = {
        {":10000000000102030405060708090A0B0C0D0E0F78\n:0400100010111213A7\n:00000001FF\n", Fault::Checksum, 2},
        {":10000000000102030405060708090A0B0C0D0E0F78\n:0400100010111213A6\n", Fault::Truncated, 2},
        {":10000000000102030405060708090A0B0C0D0E0F78\n:04001000101112", Fault::Truncated, 2},
        {":10000000000102030405060708090A0B0C0D0E0F78\n:04001000101112\n:00000001FF\n", Fault::Format, 2},
        {";family=ZT4\n;family=RLQ\n:0400100010111213A6\n:00000001FF\n", Fault::Format, 2},
        {";family=ZT4\n:00000001FF\n", Fault::NoData, 0},
    };
    for (const Case& c : cases) {
        std::vector<qvlhex::Block> blocks;
        qvlhex::Report r;
        EXPECT_FALSE(qvlhex::parse(c.text, blocks, r)) << c.text;
        EXPECT_EQ(r.fault, c.fault) << c.text;
        EXPECT_EQ(r.line, c.line) << c.text;
    }
}

TEST(QvlHexFile, TheModuleChecksTakeTheFamilyAndItsMemory) {
    using qvlhex::Fault;
    const std::string named = std::string(";family=GN6\n") + kGood;  // data at 0x00010000..0x00010013
    const std::string high =  // one byte at 0x00040000, just past the GN6 memory
        ":020000040004F6\n:0100000055AA\n:00000001FF\n";
    struct Case {
        std::string text;
        const char* family;
        Fault fault;
    };
    // Whether an address fits depends on the family: the byte at 0x00040000 is too high for GN6
    // but within the memory of ZT4. A family the library does not know, XYZ, gets an address fault
    // even for data that fits others.
    const Case cases[] = {
        {named, "GN6", Fault::None},
        {named, "BZF", Fault::Family},
        {kGood, "BZF", Fault::None},  // a file that names no family fits every one
        {high, "GN6", Fault::Address},
        {high, "ZT4", Fault::None},
        {high, "", Fault::None},      // no module named: the transport's own checks only
        {kGood, "XYZ", Fault::Address},
    };
    for (const Case& c : cases) {
        std::vector<qvlhex::Block> blocks;
        qvlhex::Report r;
        EXPECT_EQ(qvlhex::check(c.text, c.family, blocks, r), c.fault == Fault::None) << c.family;
        EXPECT_EQ(r.fault, c.fault) << c.family << "\n" << c.text;
        EXPECT_EQ(blocks.empty(), c.fault != Fault::None);
    }
    std::vector<qvlhex::Block> blocks;
    qvlhex::Report r;
    ASSERT_TRUE(qvlhex::check(named, "GN6", blocks, r));
    EXPECT_EQ(r.family, "GN6");
    EXPECT_EQ(r.bytes, 20u);
    EXPECT_EQ(r.lowest, 0x00010000u);
    // The highest address is that of the last byte itself, not the one after it: 0x00010000 + 20 -
    // 1 = 0x00010013.
    EXPECT_EQ(r.highest, 0x00010013u);
}

TEST(QvlDownload, FaultyFileIsRefusedBeforeAnythingIsSent) {
    orva_sim::Pty pty;
    int h = 0;
    ASSERT_EQ(qvl_Conn_SerialCreate(h, pty.path()), QVL_OK);
    orva_test::TempDir dir;
    std::ofstream(dir.file("bad.mhx")) << ":10000000000102030405060708090A0B0C0D0E0F79\n:00000001FF\n";
    // Starts at a value other than 0 to show that a refused init resets the handle.
    int dl = 7;
    EXPECT_EQ(qvl_Download_HexFile_Init(dl, h, dir.file("bad.mhx")), QVL_ERR_FILE);
    EXPECT_EQ(dl, 0);
    EXPECT_EQ(qvl_Download_HexFile_Init(dl, h, dir.file("missing.mhx")), QVL_ERR_FILE);
    EXPECT_TRUE(pty.receive(100).empty());
    // A good file on a connection that does not exist is refused too.
    std::ofstream(dir.file("good.mhx")) << kGood;
    EXPECT_EQ(qvl_Download_HexFile_Init(dl, 99999, dir.file("good.mhx")), QVL_ERR_CONNECT);
    qvl_Conn_Free(h);
}

}  // namespace
