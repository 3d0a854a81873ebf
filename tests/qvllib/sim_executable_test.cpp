// The orva-sim executable: prints its port path and answers there until
// stopped; refuses an argument it cannot read.
#include "qvllib/sim_client.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include "common/test_env.h"

namespace {

using orva_test::Bytes;

std::filesystem::path simExe() { return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "orva-sim"; }

// Starts orva-sim with the arguments; its standard output (or error) comes
// through `out`. The child never outlives the test.
struct SimProcess {
    pid_t pid = -1;
    int out = -1;
    int status = -1;
    SimProcess(const std::vector<std::string>& args, int stream) {
        int fds[2];
        if (::pipe(fds) != 0) return;
        // Made before the fork: the child allocates nothing before exec.
        std::vector<char*> argv;
        std::string name = "orva-sim";
        argv.push_back(name.data());
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        const std::string exe = simExe().string();
        pid = ::fork();
        if (pid == 0) {
            ::dup2(fds[1], stream);
            ::close(fds[0]);
            ::close(fds[1]);
            ::execv(exe.c_str(), argv.data());
            ::_exit(127);
        }
        ::close(fds[1]);
        out = fds[0];
    }
    // Everything up to the end of the stream (or the first line break when
    // `line`), waiting at most the hang limit.
    std::string read(bool line) {
        std::string text;
        QElapsedTimer t;
        t.start();
        char ch;
        pollfd p{out, POLLIN, 0};
        while (!(line && text.find('\n') != std::string::npos) && t.elapsed() < orva_test::kHangMs &&
               ::poll(&p, 1, 100) >= 0) {
            if (!(p.revents & (POLLIN | POLLHUP))) continue;
            if (::read(out, &ch, 1) != 1) break;
            text += ch;
        }
        return text;
    }
    void stop() {
        if (pid <= 0) return;
        ::kill(pid, SIGTERM);
        ::waitpid(pid, &status, 0);
        pid = 0;
    }
    // The exit status of a child that ends by itself.
    void wait() {
        if (pid <= 0) return;
        ::waitpid(pid, &status, 0);
        pid = 0;
    }
    ~SimProcess() {
        stop();
        if (out >= 0) ::close(out);
    }
};

TEST(SimExecutable, PrintsItsPortAndServesAModule) {
    ASSERT_TRUE(std::filesystem::exists(simExe())) << simExe();
    SimProcess sim({"hx5", "1"}, 1);
    ASSERT_GT(sim.pid, 0);
    const std::string line = sim.read(true);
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

    sim.stop();
    EXPECT_TRUE(WIFEXITED(sim.status)) << "a stop request ends it cleanly";
    EXPECT_EQ(WEXITSTATUS(sim.status), 0);
}

// The ports.txt line it prints reaches it: with the family's USB ids where
// the USB search takes them, with the path alone for the steering controller,
// which has no USB link (the program reaches it as a serial port).
TEST(SimExecutable, PrintsAPortsLineThatReachesIt) {
    const struct {
        const char* familie;
        std::string ids;  // what follows the path; empty: nothing
    } faelle[] = {{"zt4", "10C4:81C3 SIMZT42 ZT4-1 SIM"}, {"qrn", ""}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.familie);
        SimProcess sim({f.familie}, 1);
        ASSERT_GT(sim.pid, 0);
        std::string text = sim.read(true);
        const std::string path = text.substr(0, text.find('\n'));
        text = text.substr(text.find('\n') + 1);
        while (text.find('\n') == std::string::npos) {
            const std::string mehr = sim.read(true);
            if (mehr.empty()) break;
            text += mehr;
        }
        const std::string marke = "ports.txt line: ";
        const auto stelle = text.find(marke);
        ASSERT_NE(stelle, std::string::npos) << text;
        const std::string zeile = text.substr(stelle + marke.size(), text.find('\n', stelle) - stelle - marke.size());
        EXPECT_EQ(zeile, f.ids.empty() ? path : path + " " + f.ids);
        sim.stop();
    }
}

// With --wire-log it writes every byte on the line to the file, in order,
// with the time and who sent it; the file is whole once it has stopped.
TEST(SimExecutable, WritesTheWireLog) {
    orva_test::TempDir dir;
    const std::string logFile = dir.file("wire.txt");
    SimProcess sim({"hx5", "1", "--wire-log", logFile}, 1);
    ASSERT_GT(sim.pid, 0);
    const std::string line = sim.read(true);
    const std::string path = line.substr(0, line.find('\n'));
    int h = 0;
    ASSERT_EQ(qvl_Conn_SerialCreate(h, path), QVL_OK);
    qvl_Conn_Configure(h, 9600, 2, 8, 1);
    qvl_Conn_SetTimeouts(h, 1000, 500);
    Bytes cmd{178};
    ASSERT_EQ(qvl_Conn_Write(h, cmd), 1);
    Bytes echo(1);
    ASSERT_EQ(qvl_Conn_Read(h, echo), 1);
    qvl_Conn_Free(h);
    sim.stop();
    ASSERT_TRUE(WIFEXITED(sim.status));
    EXPECT_EQ(WEXITSTATUS(sim.status), 0);

    std::ifstream in(logFile);
    ASSERT_TRUE(in) << logFile;
    std::vector<std::string> zeilen;
    std::vector<double> zeiten;
    for (std::string z; std::getline(in, z);) {
        if (z.empty() || z[0] == '#') continue;
        std::istringstream felder(z);
        double t = 0;
        std::string wer, byte;
        ASSERT_TRUE(felder >> t >> wer >> byte) << z;
        zeilen.push_back(wer + " " + byte);
        zeiten.push_back(t);
    }
    EXPECT_EQ(zeilen, (std::vector<std::string>{"program B2", "module B2"}));
    ASSERT_EQ(zeiten.size(), 2u);
    EXPECT_LE(zeiten[0], zeiten[1]) << "the request comes before its echo";

    // A log it cannot write is said at once, before any port is offered.
    SimProcess ohne({"--wire-log", dir.file("no/such/folder/wire.txt")}, 2);
    ASSERT_GT(ohne.pid, 0);
    const std::string err = ohne.read(false);
    ohne.wait();
    EXPECT_NE(err.find("cannot write"), std::string::npos) << err;
    ASSERT_TRUE(WIFEXITED(ohne.status));
    EXPECT_EQ(WEXITSTATUS(ohne.status), 1);
}

// An argument it cannot read never starts another module than the one asked
// for: the usage line and exit code 2.
TEST(SimExecutable, RefusesWhatItCannotRead) {
    const std::vector<std::vector<std::string>> cases = {
        {"--card", "99"}, {"--card", "4"},   {"--card", "-1"}, {"--card", "abc"},
        {"--card", "2x"}, {"--card", ""},    {"--card"},       {"ZT5"},
        {"3"},            {"zt4", "2", "x"}, {"--speed"},    {"--bus"},
        {"--bus", "A"},   {"--bus", "CC"},   {"--bus", "x"},    {"--wire-log"},
        {"--wire-log", ""},
    };
    for (const auto& args : cases) {
        std::string shown;
        for (const auto& a : args) shown += "'" + a + "' ";
        SimProcess sim(args, 2);
        ASSERT_GT(sim.pid, 0);
        const std::string err = sim.read(false);
        sim.wait();
        EXPECT_NE(err.find("usage: orva-sim"), std::string::npos) << shown << err;
        ASSERT_TRUE(WIFEXITED(sim.status)) << shown;
        EXPECT_EQ(WEXITSTATUS(sim.status), 2) << shown;
    }
}

}  // namespace
