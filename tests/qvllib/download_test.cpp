// Firmware download through the library to the simulated module's bootloader.
#include "common/hex_file_maker.h"
#include "common/test_env.h"
#include "qvllib/hex_file.h"
#include "qvllib/sim_client.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

namespace {

using orva_sim::Family;
using orva_test::SimClient;

using orva_test::hexFile;

// A simulated HX5 module with a client connected to it, and a folder for the firmware file. `dl`
// stays 0 until a download has been set up. The destructor body frees it before the members go, so
// the connection it uses still exists at that moment.
struct DownloadBench {
    orva_test::TempDir dir;
    SimClient c{orva_sim::makeProfile(Family::HX5, 2), 100};
    int dl = 0;

    int init(const std::string& text) {
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before the library opens it.
        std::ofstream(dir.file("fw.mhx")) << text;
        qvl_Conn_Configure(c.handle, 38400, 0, 8, 1);
        qvl_Conn_SetTimeouts(c.handle, 100, 200);
        return qvl_Download_HexFile_Init(dl, c.handle, dir.file("fw.mhx"));
    }
    ~DownloadBench() {
        if (dl) qvl_Download_Free(dl);
    }
};

TEST(QvlDownload, GoodFileReachesTheBootloaderAfterThePowerCycle) {
    DownloadBench b;
    ASSERT_TRUE(b.c.ok());
    ASSERT_EQ(b.init(hexFile(0x00020000, 300)), QVL_OK);
    int state = -1;
    // The module still runs its firmware: the download waits.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(qvl_Download_Process(b.dl, state), QVL_DOWNLOAD_RUNNING);
        EXPECT_EQ(state, 0);
    }
    b.c.sim.powerCycle();
    std::vector<int> states;
    int rc = QVL_DOWNLOAD_RUNNING;
    // The bound turns a download that never ends into a failed check below instead of a hang.
    for (int i = 0; i < 100 && rc == QVL_DOWNLOAD_RUNNING; ++i) {
        rc = qvl_Download_Process(b.dl, state);
        states.push_back(state);
    }
    EXPECT_EQ(rc, QVL_OK);
    EXPECT_EQ(state, 100);
    ASSERT_FALSE(states.empty());
    EXPECT_TRUE(std::find(states.begin(), states.end(), 1) != states.end());
    // The reported progress may stand still but must not go back between calls.
    EXPECT_TRUE(std::is_sorted(states.begin(), states.end()));
    EXPECT_TRUE(b.c.sim.firmwareAccepted());
    EXPECT_FALSE(b.c.sim.inBootloader());
    auto image = b.c.sim.firmware();
    ASSERT_EQ(image.size(), 300u);
    EXPECT_EQ(image.begin()->first, 0x00020000u);
    // The expected byte is its offset times 7, cut to eight bits: 299 * 7 = 2093, which leaves
    // 0x2D.
    EXPECT_EQ(image.at(0x00020000u + 299), static_cast<std::uint8_t>(299 * 7));
}

TEST(QvlDownload, RefusedBlocksAreRepeatedThenTheDownloadFails) {
    struct Case { int naks; int rc; };
    // The 64 bytes fit into one block, so the refusals hit the same one: after two the third send
    // still succeeds, after three the tries are used up.
    for (Case k : {Case{2, QVL_OK}, Case{3, QVL_ERR_MIRROR}}) {
        DownloadBench b;
        ASSERT_TRUE(b.c.ok());
        ASSERT_EQ(b.init(hexFile(0, 64)), QVL_OK);
        b.c.sim.powerCycle();
        b.c.sim.nakNextBlocks(k.naks);
        int state = 0, rc = QVL_DOWNLOAD_RUNNING;
        for (int i = 0; i < 20 && rc == QVL_DOWNLOAD_RUNNING; ++i) rc = qvl_Download_Process(b.dl, state);
        EXPECT_EQ(rc, k.rc) << k.naks;
        EXPECT_EQ(b.c.sim.firmwareAccepted(), k.rc == QVL_OK);
    }
}

TEST(QvlDownload, BadChecksumSendsNothingToTheModule) {
    DownloadBench b;
    ASSERT_TRUE(b.c.ok());
    std::string text = hexFile(0, 100);
    text[text.find('\n', 20) - 1] ^= 1;  // spoil the last digit of the second record
    EXPECT_EQ(b.init(text), QVL_ERR_FILE);
    EXPECT_EQ(b.dl, 0);
    // After the power cycle the module would be ready for a download; the pause gives a stray byte
    // time to show up.
    b.c.sim.powerCycle();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(b.c.sim.received().empty());
}

TEST(QvlDownload, SilentBootloaderEndsWithATimeoutCode) {
    DownloadBench b;
    ASSERT_TRUE(b.c.ok());
    ASSERT_EQ(b.init(hexFile(0, 32)), QVL_OK);
    b.c.sim.powerCycle();
    int state = 0;
    // The bootloader must answer this first call, so that the silence set afterwards meets the
    // first block and not the wait for the module.
    EXPECT_EQ(qvl_Download_Process(b.dl, state), QVL_DOWNLOAD_RUNNING);
    ASSERT_EQ(state, 1);
    b.c.sim.injectFault({orva_sim::FaultKind::Silence, 0, -1});
    // Three sends of the first block, one per call, each waiting half a second.
    EXPECT_EQ(qvl_Download_Process(b.dl, state), QVL_DOWNLOAD_RUNNING);
    EXPECT_EQ(qvl_Download_Process(b.dl, state), QVL_DOWNLOAD_RUNNING);
    EXPECT_EQ(qvl_Download_Process(b.dl, state), QVL_ERR_READ_TIMEOUT);
}

}  // namespace
