#pragma once
// Starts the program as a child process, as a user or a script starts it: in
// a working folder of its own, its error output into a file, with the
// environment of this process less some names and plus some settings.
// Everything the child needs is made before the fork: the calling process
// has threads (a simulated module's), and between fork and exec the child
// may take no lock one of them could hold (no malloc, no setenv).
#include <fcntl.h>
#include <sys/types.h>
#include <unistd.h>

#include <string>
#include <vector>

extern char** environ;

namespace kindprozess {

struct Start {
    std::string programm;                 // the executable
    std::vector<std::string> argumente;   // without the program's name
    std::string ordner;                   // the working folder
    std::string fehlerDatei;              // takes the error output
    std::vector<std::string> ohne;        // names left out of this process's environment
    std::vector<std::string> dazu;        // "NAME=value" added to it
};

// The child's pid, or -1 when it could not be made. A child that cannot enter
// its folder ends with 126, one that cannot run the program with 127.
inline pid_t starte(const Start& s) {
    std::vector<std::string> umgebung;
    for (char** e = environ; *e; ++e) {
        const std::string v = *e;
        const std::string name = v.substr(0, v.find('='));
        bool weg = false;
        for (const auto& o : s.ohne) weg = weg || o == name;
        if (!weg) umgebung.push_back(v);
    }
    umgebung.insert(umgebung.end(), s.dazu.begin(), s.dazu.end());
    std::vector<char*> envp;
    for (auto& v : umgebung) envp.push_back(v.data());
    envp.push_back(nullptr);
    std::vector<std::string> worte{s.programm};
    worte.insert(worte.end(), s.argumente.begin(), s.argumente.end());
    std::vector<char*> argv;
    for (auto& w : worte) argv.push_back(w.data());
    argv.push_back(nullptr);

    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::chdir(s.ordner.c_str()) != 0) ::_exit(126);
        const int fd = ::open(s.fehlerDatei.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd >= 0) {
            ::dup2(fd, 2);
            ::close(fd);
        }
        ::execve(worte[0].c_str(), argv.data(), envp.data());
        ::_exit(127);
    }
    return pid;
}

}  // namespace kindprozess
