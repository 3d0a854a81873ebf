// The orva-sim executable: prints its port path and answers there until stopped.
#include "qvllib/sim_client.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using orva_test::Bytes;

TEST(SimExecutable, PrintsItsPortAndServesAModule) {
    auto exe = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "orva-sim";
    ASSERT_TRUE(std::filesystem::exists(exe)) << exe;
    int out[2];
    ASSERT_EQ(::pipe(out), 0);
    pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(out[1], 1);
        ::close(out[0]);
        ::close(out[1]);
        ::execl(exe.c_str(), "orva-sim", "hx5", "1", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(out[1]);
    // Whatever happens below, the child does not outlive the test.
    struct Reaper {
        pid_t pid;
        int status = -1;
        void stop() {
            if (pid <= 0) return;
            ::kill(pid, SIGTERM);
            ::waitpid(pid, &status, 0);
            pid = 0;
        }
        ~Reaper() { stop(); }
    } reaper{pid};
    std::string line;
    char ch;
    pollfd p{out[0], POLLIN, 0};
    while (line.find('\n') == std::string::npos && ::poll(&p, 1, 5000) > 0 && ::read(out[0], &ch, 1) == 1)
        line += ch;
    std::string path = line.substr(0, line.find('\n'));
    EXPECT_EQ(path.rfind("/dev/", 0), 0u) << line;

    int h = 0;
    ASSERT_EQ(qvl_Conn_SerialCreate(h, path), QVL_OK);
    qvl_Conn_Configure(h, 9600, 2, 8, 1);
    qvl_Conn_SetTimeouts(h, 1000, 500);
    // First generation: the read command of the identity group echoes.
    Bytes cmd{178};
    EXPECT_EQ(qvl_Conn_Write(h, cmd), 1);
    Bytes echo(1);
    EXPECT_EQ(qvl_Conn_Read(h, echo), 1);
    EXPECT_EQ(echo[0], 178);
    qvl_Conn_Free(h);

    reaper.stop();
    EXPECT_TRUE(WIFEXITED(reaper.status));
    EXPECT_EQ(WEXITSTATUS(reaper.status), 0);
    ::close(out[0]);
}

}  // namespace
