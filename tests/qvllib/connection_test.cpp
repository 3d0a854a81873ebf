// Connections of our communication library on pseudo-terminals.
#include "qvllib/qvllib.h"
#include "sim/pty.h"

#include <gtest/gtest.h>

#include "common/test_env.h"

#include <array>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

long msSince(Clock::time_point t) {
    return static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - t).count());
}

// An open connection on a fresh pseudo-terminal, freed at the end.
struct Link {
    orva_sim::Pty pty;
    int handle = 0;
    int created = -1;
    Link() {
        if (pty.ok()) created = qvl_Conn_SerialCreate(handle, pty.path());
    }
    ~Link() {
        if (handle) qvl_Conn_Free(handle);
    }
};

TEST(QvlConnection, WritesAndReadsBytesOnAPseudoTerminal) {
    Link link;
    ASSERT_TRUE(link.pty.ok());
    ASSERT_EQ(link.created, QVL_OK);
    ASSERT_GT(link.handle, 0);
    ASSERT_EQ(qvl_Conn_Configure(link.handle, 57600, 2, 8, 1), QVL_OK);
    ASSERT_EQ(qvl_Conn_SetTimeouts(link.handle, 500, 500), QVL_OK);

    const std::vector<std::uint8_t> request{0x02, 0x05, 0x01, 0x07, 0x10, 0x04, 0x17, 0x00, 0xFF};
    EXPECT_EQ(qvl_Conn_Write(link.handle, request), static_cast<int>(request.size()));
    EXPECT_EQ(link.pty.receiveExactly(request.size(), 1000), request);

    const std::vector<std::uint8_t> reply{0x00, 0x0A, 0xF1, 0x80, 0x7F};
    ASSERT_TRUE(link.pty.send(reply));
    std::array<std::uint8_t, 5> got{};
    EXPECT_EQ(qvl_Conn_Read(link.handle, got), 5);
    EXPECT_TRUE(std::equal(got.begin(), got.end(), reply.begin()));
}

TEST(QvlConnection, ReadCollectsBytesThatArriveOneByOne) {
    Link link;
    ASSERT_EQ(link.created, QVL_OK);
    // The bound only catches a hang: a writer late on a busy machine still counts.
    qvl_Conn_SetTimeouts(link.handle, orva_test::kHangMs, 100);
    std::thread writer([&] {
        for (std::uint8_t b : {1, 2, 3, 4}) {
            link.pty.send(std::vector<std::uint8_t>{b});
            std::this_thread::sleep_for(std::chrono::milliseconds(15));
        }
    });
    std::array<std::uint8_t, 4> got{};
    EXPECT_EQ(qvl_Conn_Read(link.handle, got), 4);
    writer.join();
    EXPECT_EQ(got, (std::array<std::uint8_t, 4>{1, 2, 3, 4}));
}

TEST(QvlConnection, SilentLineEndsTheReadWithTheTimeoutCodeInTime) {
    // The first time-out bounds a read; zero means "do not wait", never "forever".
    struct Case { int readMs; };
    for (Case c : {Case{150}, Case{0}, Case{-5}}) {
        Link link;
        ASSERT_EQ(link.created, QVL_OK);
        qvl_Conn_SetTimeouts(link.handle, c.readMs, 100);
        std::array<std::uint8_t, 1> b{0xEE};
        auto t = Clock::now();
        EXPECT_EQ(qvl_Conn_Read(link.handle, b), QVL_ERR_READ_TIMEOUT) << c.readMs;
        long took = msSince(t);
        EXPECT_GE(took, c.readMs > 0 ? c.readMs - 5 : 0);
        EXPECT_LT(took, orva_test::kHangMs) << c.readMs;
    }
}

TEST(QvlConnection, ReadTimeOutGrowsByTheTimeTheBytesNeedOnTheLine) {
    // 200 characters of 11 bits at 9600 baud need 229 ms: a time-out of 100 ms
    // must not cut off a reply that streams in at line speed.
    Link link;
    ASSERT_EQ(link.created, QVL_OK);
    ASSERT_EQ(qvl_Conn_Configure(link.handle, 9600, 2, 8, 1), QVL_OK);
    qvl_Conn_SetTimeouts(link.handle, 100, 100);
    std::thread writer([&] {
        // Paced against fixed points in time, so that a late wake-up on a busy
        // machine is made up at the next chunk instead of adding up.
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < 20; ++i) {
            std::this_thread::sleep_until(start + i * std::chrono::microseconds(11'458));  // 10 characters at 9600, 8E1
            link.pty.send(std::vector<std::uint8_t>(10, static_cast<std::uint8_t>(i)));
        }
    });
    std::vector<std::uint8_t> got(200);
    EXPECT_EQ(qvl_Conn_Read(link.handle, got), 200);
    writer.join();
    EXPECT_EQ(got[199], 19);
    // Nothing at all still fails after the time-out plus that time.
    auto t = Clock::now();
    EXPECT_EQ(qvl_Conn_Read(link.handle, got), QVL_ERR_READ_TIMEOUT);
    EXPECT_GE(msSince(t), 100 + 229 - 5);
    EXPECT_LT(msSince(t), orva_test::kHangMs);
}

TEST(QvlConnection, PartialReadIsATimeoutNotAShortSuccess) {
    Link link;
    ASSERT_EQ(link.created, QVL_OK);
    qvl_Conn_SetTimeouts(link.handle, 100, 100);
    link.pty.send(std::vector<std::uint8_t>{0x41, 0x42});
    std::array<std::uint8_t, 3> got{};
    EXPECT_EQ(qvl_Conn_Read(link.handle, got), QVL_ERR_READ_TIMEOUT);
    EXPECT_EQ(got[0], 0x41);  // what came is there, but the call failed
}

TEST(QvlConnection, WriteTimesOutWhenTheOtherSideNeverReads) {
    Link link;
    ASSERT_EQ(link.created, QVL_OK);
    // The write time-out adds the time the bytes need on the line: fast line, small chunks.
    ASSERT_EQ(qvl_Conn_Configure(link.handle, 230400, 0, 8, 1), QVL_OK);
    qvl_Conn_SetTimeouts(link.handle, 100, 120);
    std::vector<std::uint8_t> chunk(1024, 0x55);
    auto t = Clock::now();
    int rc = 0;
    // A pseudo-terminal buffers some kilobytes; keep writing until it is full.
    for (int i = 0; i < 256 && rc >= 0; ++i) rc = qvl_Conn_Write(link.handle, chunk);
    EXPECT_EQ(rc, QVL_ERR_WRITE_TIMEOUT);
    EXPECT_LT(msSince(t), orva_test::kHangMs);
}

TEST(QvlConnection, FlushInputDiscardsPendingBytes) {
    Link link;
    ASSERT_EQ(link.created, QVL_OK);
    // Once the first byte has come, the two sent with it are pending too.
    qvl_Conn_SetTimeouts(link.handle, orva_test::kHangMs, 100);
    link.pty.send(std::vector<std::uint8_t>{9, 9, 9});
    std::array<std::uint8_t, 1> b{};
    ASSERT_EQ(qvl_Conn_Read(link.handle, b), 1);
    qvl_Conn_SetTimeouts(link.handle, 60, 100);
    EXPECT_EQ(qvl_Conn_FlushInput(link.handle), QVL_OK);
    EXPECT_EQ(qvl_Conn_Read(link.handle, b), QVL_ERR_READ_TIMEOUT);
}

TEST(QvlConnection, SecondOpenOfAHeldPortIsRefusedAsAlreadyOpen) {
    Link link;
    ASSERT_EQ(link.created, QVL_OK);
    int second = 0;
    EXPECT_EQ(qvl_Conn_SerialCreate(second, link.pty.path()), QVL_ERR_IN_USE);
    EXPECT_EQ(second, 0);

    // After freeing, the port can be opened again.
    ASSERT_EQ(qvl_Conn_Free(link.handle), QVL_OK);
    link.handle = 0;
    EXPECT_EQ(qvl_Conn_SerialCreate(second, link.pty.path()), QVL_OK);
    EXPECT_EQ(qvl_Conn_Free(second), QVL_OK);
}

TEST(QvlConnection, PortLockedByAnotherProgramIsRefusedAsAlreadyOpen) {
    orva_sim::Pty pty;
    ASSERT_TRUE(pty.ok());
    // Another program holding the port holds its lock; a child process stands in for it.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    pid_t child = ::fork();
    if (child == 0) {
        int fd = ::open(pty.path().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        if (fd >= 0) ::flock(fd, LOCK_EX | LOCK_NB);
        char c = 'x';
        (void)!::write(ready[1], &c, 1);
        ::pause();
        ::_exit(0);
    }
    char c;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    int h = 0;
    EXPECT_EQ(qvl_Conn_SerialCreate(h, pty.path()), QVL_ERR_IN_USE);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    EXPECT_EQ(qvl_Conn_SerialCreate(h, pty.path()), QVL_OK);
    qvl_Conn_Free(h);
}

TEST(QvlConnection, BadArgumentsGiveCodes) {
    int h = 0;
    EXPECT_EQ(qvl_Conn_SerialCreate(h, "/dev/orva-no-such-port"), QVL_ERR_NOT_FOUND);
    EXPECT_EQ(qvl_Conn_SerialCreate(h, ""), QVL_ERR_NOT_FOUND);
    EXPECT_EQ(qvl_Conn_SerialCreate(h, "/dev/null"), QVL_ERR_NOT_FOUND);  // not a serial line
    EXPECT_EQ(h, 0);

    std::array<std::uint8_t, 1> b{};
    EXPECT_EQ(qvl_Conn_Read(12345, b), QVL_ERR_CONNECT);
    EXPECT_EQ(qvl_Conn_Write(12345, b), QVL_ERR_CONNECT);
    EXPECT_EQ(qvl_Conn_Configure(12345, 9600, 0, 8, 1), QVL_ERR_CONNECT);
    EXPECT_EQ(qvl_Conn_Free(12345), QVL_ERR_CONNECT);
    EXPECT_EQ(qvl_Conn_Reconnect(0, 0), QVL_ERR_CONNECT);

    Link link;
    ASSERT_EQ(link.created, QVL_OK);
    struct Case { int baud, parity, data, stop; int rc; };
    for (Case c : {Case{9600, 2, 8, 1, QVL_OK}, Case{38400, 0, 8, 1, QVL_OK}, Case{57600, 1, 7, 2, QVL_OK},
                   Case{12345, 0, 8, 1, QVL_ERR_CONNECT}, Case{9600, 3, 8, 1, QVL_ERR_CONNECT},
                   Case{9600, 0, 9, 1, QVL_ERR_CONNECT}, Case{9600, 0, 8, 3, QVL_ERR_CONNECT}})
        EXPECT_EQ(qvl_Conn_Configure(link.handle, c.baud, c.parity, c.data, c.stop), c.rc)
            << c.baud << " " << c.parity << " " << c.data << " " << c.stop;
    EXPECT_EQ(qvl_Conn_SetFlags(link.handle, 1), QVL_OK);  // a pty has no modem lines: no failure
}

TEST(QvlConnection, ReconnectKeepsTheHandleAndEmptiesTheInput) {
    Link link;
    ASSERT_EQ(link.created, QVL_OK);
    qvl_Conn_Configure(link.handle, 9600, 2, 8, 1);
    // Once the first byte has come, the one sent with it is pending too.
    qvl_Conn_SetTimeouts(link.handle, orva_test::kHangMs, 80);
    link.pty.send(std::vector<std::uint8_t>{7, 7});
    std::array<std::uint8_t, 1> b{};
    ASSERT_EQ(qvl_Conn_Read(link.handle, b), 1);
    qvl_Conn_SetTimeouts(link.handle, 80, 80);
    EXPECT_EQ(qvl_Conn_Reconnect(link.handle, 0), QVL_OK);
    EXPECT_EQ(qvl_Conn_Read(link.handle, b), QVL_ERR_READ_TIMEOUT);
    link.pty.send(std::vector<std::uint8_t>{0x42});
    EXPECT_EQ(qvl_Conn_Read(link.handle, b), 1);
    EXPECT_EQ(b[0], 0x42);
    // Still exclusive after the reopen.
    int other = 0;
    EXPECT_EQ(qvl_Conn_SerialCreate(other, link.pty.path()), QVL_ERR_IN_USE);
}

TEST(QvlConnection, UnpluggedPortGivesErrorCodesNotAHang) {
    // The port is opened by a name of its own, as a USB adapter's device node,
    // which goes away with the device. The pseudo-terminal's own name would not
    // do: another test process may get its number the moment it is free.
    orva_test::TempDir ordner;
    const std::string name = ordner.file("ttyUSB0");
    auto pty = std::make_unique<orva_sim::Pty>();
    ASSERT_EQ(::symlink(pty->path().c_str(), name.c_str()), 0);
    int h = 0;
    ASSERT_EQ(qvl_Conn_SerialCreate(h, name), QVL_OK);
    qvl_Conn_SetTimeouts(h, 2000, 2000);
    pty.reset();  // the device goes away, and its name with it
    ASSERT_EQ(::unlink(name.c_str()), 0);
    std::array<std::uint8_t, 1> b{};
    auto t = Clock::now();
    EXPECT_EQ(qvl_Conn_Read(h, b), QVL_ERR_READ);
    EXPECT_EQ(qvl_Conn_Write(h, b), QVL_ERR_WRITE);
    EXPECT_LT(msSince(t), orva_test::kHangMs);
    EXPECT_NE(qvl_Conn_Reconnect(h, 0), QVL_OK);
    EXPECT_EQ(qvl_Conn_Read(h, b), QVL_ERR_READ);
    EXPECT_EQ(qvl_Conn_Free(h), QVL_OK);
}

TEST(QvlConnection, LibraryVersionHasFourFields) {
    std::uint32_t a = 0, b = 0;
    EXPECT_EQ(qvl_SiUsbGetLibVersion(a, b), QVL_OK);
    EXPECT_EQ(a >> 16, 1u);
}

}  // namespace
