#pragma once
// A FIFO where a file is expected, watched from a thread of the test: the
// watch tells whether anybody opened it for reading. A reader that opens a
// FIFO waits there until a writer comes; the watch comes as that writer (and
// goes at once), so a program that would wait for ever goes on, and the test
// sees that it opened what it should have refused.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace orva_test {

class FifoWatch {
public:
    explicit FifoWatch(std::string path) : path_(std::move(path)) {
        made_ = ::mkfifo(path_.c_str(), 0600) == 0;
        thread_ = std::thread([this] {
            while (!stop_) {
                // Opening the writing end without waiting succeeds only while
                // a reader holds the FIFO open.
                const int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0) {
                    opened_ = true;
                    ::close(fd);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        });
    }
    ~FifoWatch() {
        stop_ = true;
        thread_.join();
        ::unlink(path_.c_str());
    }
    FifoWatch(const FifoWatch&) = delete;
    FifoWatch& operator=(const FifoWatch&) = delete;

    bool made() const { return made_; }
    // Whether anybody opened the FIFO for reading since the watch began.
    bool opened() const { return opened_; }
    const std::string& path() const { return path_; }

private:
    std::string path_;
    bool made_ = false;
    std::atomic<bool> stop_{false};
    std::atomic<bool> opened_{false};
    std::thread thread_;
};

}  // namespace orva_test
