// A firmware download as a user tries it without a module: the orva-sim
// executable in one terminal, `orva download <hex file> noshow <port>` in
// another, and Enter in the first (or the signal SIGUSR1) once the program
// asks to switch the module off and on. The run ends with 0 and the module
// restarts with the firmware it took: a read of it afterwards saves the
// firmware version the sample firmware names, in either protocol generation.
#include "batch_fixture.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "common/test_env.h"

namespace sim_download {
namespace {

using namespace batch_test;

// orva-sim as a user starts it in a terminal: its standard input and output
// on pipes of the test. It never outlives the test.
class SimProzess {
public:
    explicit SimProzess(const std::vector<std::string>& args) {
        int ein[2], aus[2];
        if (::pipe(ein) != 0) return;
        if (::pipe(aus) != 0) {
            ::close(ein[0]);
            ::close(ein[1]);
            return;
        }
        // Made before the fork: the child allocates nothing before exec.
        const std::string exe = (fs::read_symlink("/proc/self/exe").parent_path() / "orva-sim").string();
        std::vector<std::string> worte{"orva-sim"};
        worte.insert(worte.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (auto& w : worte) argv.push_back(w.data());
        argv.push_back(nullptr);
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(ein[0], STDIN_FILENO);
            ::dup2(aus[1], STDOUT_FILENO);
            for (int fd : {ein[0], ein[1], aus[0], aus[1]}) ::close(fd);
            ::execv(exe.c_str(), argv.data());
            ::_exit(127);
        }
        ::close(ein[0]);
        ::close(aus[1]);
        ein_ = ein[1];
        aus_ = aus[0];
        ::fcntl(ein_, F_SETFD, FD_CLOEXEC);
        ::fcntl(aus_, F_SETFD, FD_CLOEXEC);
    }
    ~SimProzess() {
        if (ein_ >= 0) ::close(ein_);
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            int status = 0;
            ::waitpid(pid_, &status, 0);
        }
        if (aus_ >= 0) ::close(aus_);
    }
    SimProzess(const SimProzess&) = delete;
    SimProzess& operator=(const SimProzess&) = delete;

    // Everything it printed, once it printed a line holding `text` (or it
    // ended, or the hang limit passed).
    const std::string& bisZeileMit(const std::string& text) {
        const auto bis = std::chrono::steady_clock::now() + kWatchdog;
        while (aus_ >= 0 && !zeileMit(text) && std::chrono::steady_clock::now() < bis) {
            pollfd p{aus_, POLLIN, 0};
            if (::poll(&p, 1, 100) <= 0) continue;
            char buf[256];
            const ssize_t n = ::read(aus_, buf, sizeof buf);
            if (n <= 0) break;
            ausgabe_.append(buf, static_cast<std::size_t>(n));
        }
        return ausgabe_;
    }
    // Enter typed in its terminal.
    bool enter() const { return ein_ >= 0 && ::write(ein_, "\n", 1) == 1; }
    bool signal(int sig) const { return pid_ > 0 && ::kill(pid_, sig) == 0; }

private:
    bool zeileMit(const std::string& text) const {
        const auto at = ausgabe_.find(text);
        return at != std::string::npos && ausgabe_.find('\n', at) != std::string::npos;
    }
    pid_t pid_ = -1;
    int ein_ = -1;
    int aus_ = -1;
    std::string ausgabe_;
};

enum class AusUndEin { Enter, Signal };

struct Fall {
    const char* name;
    const char* familie;
    int generation;
    AusUndEin weg;
};

std::string inhalt(const std::string& pfad) {
    std::ifstream in(pfad, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class SimDownload : public BatchRun, public testing::WithParamInterface<Fall> {};

TEST_P(SimDownload, TheModuleSwitchedOffAndOnTakesTheSampleFirmwareAndRunsIt) {
    const Fall f = GetParam();
    SimProzess sim({f.familie, std::to_string(f.generation)});
    const std::string kopf = sim.bisZeileMit("ports.txt line");
    const std::string port = kopf.substr(0, kopf.find('\n'));
    ASSERT_EQ(port.rfind("/dev/", 0), 0u) << kopf;
    const std::string firmware = orva_test::testsDir() + "/sim/sample_firmware.mhx";
    const std::string fehlerDatei = data.file("stderr.txt");

    const Lauf l = run({"download", firmware, "noshow", port}, [&] {
        // The module is switched off and on when the program asks for it.
        while (programmLaeuft() && inhalt(fehlerDatei).find("Please switch off and on again the card") ==
                                       std::string::npos)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (f.weg == AusUndEin::Enter) EXPECT_TRUE(sim.enter());
        else EXPECT_TRUE(sim.signal(SIGUSR1));
    });
    ASSERT_NE(l.code, -1000) << "the run hung:\n" << l.fehlerAusgabe;
    ASSERT_EQ(l.code, 0) << l.fehlerAusgabe;
    EXPECT_NE(l.fehlerAusgabe.find("Program download OK"), std::string::npos) << l.fehlerAusgabe;
    // The module took the end of the download before the program ended, and
    // tells so.
    const std::string gemeldet = sim.bisZeileMit("firmware taken");
    EXPECT_NE(gemeldet.find("switched off and on: the bootloader waits for a firmware download\n"), std::string::npos)
        << gemeldet;
    EXPECT_NE(gemeldet.find("firmware taken (256 bytes): the module runs it, firmware version 1.1\n"),
              std::string::npos)
        << gemeldet;

    // The module answers at its own line speed again, with the new firmware's
    // version, which a parameter file carries.
    const std::string nachher = file("after.par");
    const Lauf lesen = run({"save", nachher, "noshow", port});
    ASSERT_EQ(lesen.code, 0) << lesen.fehlerAusgabe;
    EXPECT_NE(inhalt(nachher).find(" - FW 1.1 / END "), std::string::npos) << inhalt(nachher).substr(0, 400);
}

INSTANTIATE_TEST_SUITE_P(Ways, SimDownload,
                         testing::Values(Fall{"ZT4EnterInItsTerminal", "ZT4", 2, AusUndEin::Enter},
                                         Fall{"GN6Signal", "GN6", 2, AusUndEin::Signal},
                                         Fall{"RLQFirstGenerationEnter", "RLQ", 1, AusUndEin::Enter}),
                         [](const testing::TestParamInfo<Fall>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace sim_download
