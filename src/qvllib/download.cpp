// Firmware download over an open connection (transport in download.md).
#include "qvllib/file_read.h"
#include "qvllib/hex_file.h"
#include "qvllib/qvllib.h"

#include <chrono>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>

namespace {

constexpr std::uint8_t kWake = 0x55;
constexpr std::uint8_t kAck = 0x06;
constexpr std::uint8_t kBlockCmd = 0x44;
constexpr std::uint8_t kEndCmd = 0x45;
constexpr int kTries = 3;
constexpr auto kAnswerWait = std::chrono::milliseconds(500);

struct Download {
    int connection = 0;
    std::vector<qvlhex::Block> blocks;
    std::size_t next = 0;      // next block to send
    bool begun = false;        // the bootloader answered the wake byte
    bool finished = false;
    int tries = 0;             // sends of the current frame so far
    std::uint32_t byteCount = 0;
    std::uint32_t byteSum = 0;
};

std::mutex g_mutex;
std::map<int, std::shared_ptr<Download>> g_downloads;
int g_next = 1;

std::shared_ptr<Download> find(int id) {
    std::lock_guard lock(g_mutex);
    auto it = g_downloads.find(id);
    return it == g_downloads.end() ? nullptr : it->second;
}

void putLe32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// Waits up to kAnswerWait for one answer byte, in steps of the read time-out.
int readAnswer(int connection, std::uint8_t& answer) {
    auto deadline = std::chrono::steady_clock::now() + kAnswerWait;
    int rc = QVL_ERR_READ_TIMEOUT;
    while (std::chrono::steady_clock::now() < deadline) {
        std::uint8_t b = 0;
        rc = qvl_Conn_Read(connection, std::span<std::uint8_t>(&b, 1));
        if (rc == 1) {
            answer = b;
            return QVL_OK;
        }
        if (rc != QVL_ERR_READ_TIMEOUT) return rc;
    }
    return rc;
}

// Sends a frame (command byte, body, check byte) once and waits for the answer.
int sendFrame(int connection, std::uint8_t command, const std::vector<std::uint8_t>& body) {
    std::vector<std::uint8_t> frame;
    frame.reserve(body.size() + 2);
    frame.push_back(command);
    frame.insert(frame.end(), body.begin(), body.end());
    frame.push_back(qvlhex::frameCheck(body.data(), body.size()));
    qvl_Conn_FlushInput(connection);
    int w = qvl_Conn_Write(connection, frame);
    if (w != static_cast<int>(frame.size())) return w < 0 ? w : QVL_ERR_WRITE;
    std::uint8_t answer = 0;
    int rc = readAnswer(connection, answer);
    if (rc != QVL_OK) return rc;
    return answer == kAck ? QVL_OK : QVL_ERR_MIRROR;
}

// A frame that failed is sent again by the next call, up to kTries sends.
int retryOrFail(Download& d, int rc) {
    if (++d.tries >= kTries) return rc;
    return QVL_DOWNLOAD_RUNNING;
}

// Reads the file (at most kMaxFileBytes) and checks it for the family.
int readAndCheck(const std::string& hexFile, const std::string& family, std::vector<qvlhex::Block>& blocks,
                 qvlhex::Report& report) {
    report = qvlhex::Report{};
    // Only a regular file: a FIFO or a device named as the file is refused at
    // once rather than waited on.
    std::string text;
    const int r = qvlReadRegularFile(hexFile, qvlhex::kMaxFileBytes, text);
    if (r != QVL_FILE_OK) {
        report.fault = r == QVL_FILE_TOO_LARGE ? qvlhex::Fault::TooLarge : qvlhex::Fault::Format;
        return QVL_ERR_FILE;
    }
    if (qvlhex::check(text, family, blocks, report)) return QVL_OK;
    switch (report.fault) {
    case qvlhex::Fault::Address: return QVL_ERR_FILE_ADDRESS;
    case qvlhex::Fault::Family: return QVL_ERR_FILE_FAMILY;
    default: return QVL_ERR_FILE;
    }
}

}  // namespace

int qvl_Download_HexFile_Check(const std::string& hexFile, const std::string& family, qvlhex::Report* report) {
    std::vector<qvlhex::Block> blocks;
    qvlhex::Report r;
    const int rc = readAndCheck(hexFile, family, blocks, r);
    if (report) *report = r;
    return rc;
}

int qvl_Download_HexFile_Init(int& download, int connection, const std::string& hexFile) {
    return qvl_Download_HexFile_Init(download, connection, hexFile, std::string());
}

int qvl_Download_HexFile_Init(int& download, int connection, const std::string& hexFile, const std::string& family) {
    download = 0;
    auto d = std::make_shared<Download>();
    qvlhex::Report report;
    const int rc = readAndCheck(hexFile, family, d->blocks, report);
    if (rc != QVL_OK) return rc;
    // The connection must exist; emptying its input sends nothing.
    if (qvl_Conn_FlushInput(connection) != QVL_OK) return QVL_ERR_CONNECT;
    d->connection = connection;
    std::lock_guard lock(g_mutex);
    if (g_next <= 0 || g_next > 1'000'000) g_next = 1;
    while (g_downloads.count(g_next)) ++g_next;
    download = g_next++;
    g_downloads.emplace(download, std::move(d));
    return QVL_OK;
}

int qvl_Download_Process(int download, int& state) {
    auto d = find(download);
    if (!d) return QVL_ERR_CONNECT;
    if (d->finished) {
        state = 100;
        return QVL_OK;
    }
    if (!d->begun) {
        state = 0;
        qvl_Conn_FlushInput(d->connection);
        const std::uint8_t wake = kWake;
        int w = qvl_Conn_Write(d->connection, std::span<const std::uint8_t>(&wake, 1));
        if (w < 0) return w;
        std::uint8_t b = 0;
        int rc = qvl_Conn_Read(d->connection, std::span<std::uint8_t>(&b, 1));
        if (rc == 1 && b == kAck) {
            d->begun = true;
            state = 1;
        } else if (rc < 0 && rc != QVL_ERR_READ_TIMEOUT) {
            return rc;
        }
        return QVL_DOWNLOAD_RUNNING;
    }
    if (d->next < d->blocks.size()) {
        const auto& blk = d->blocks[d->next];
        std::vector<std::uint8_t> body;
        putLe32(body, blk.address);
        body.push_back(static_cast<std::uint8_t>(blk.data.size()));
        body.insert(body.end(), blk.data.begin(), blk.data.end());
        int rc = sendFrame(d->connection, kBlockCmd, body);
        if (rc != QVL_OK) return retryOrFail(*d, rc);
        d->tries = 0;
        for (auto v : blk.data) d->byteSum += v;
        d->byteCount += static_cast<std::uint32_t>(blk.data.size());
        ++d->next;
        state = 2 + static_cast<int>(98 * d->next / d->blocks.size());
        if (state > 99) state = 99;  // 100 once the module took the end frame
        return QVL_DOWNLOAD_RUNNING;
    }
    std::vector<std::uint8_t> body;
    putLe32(body, d->byteCount);
    putLe32(body, d->byteSum);
    int rc = sendFrame(d->connection, kEndCmd, body);
    if (rc != QVL_OK) return retryOrFail(*d, rc);
    d->finished = true;
    state = 100;
    return QVL_OK;
}

int qvl_Download_Free(int download) {
    std::lock_guard lock(g_mutex);
    return g_downloads.erase(download) ? QVL_OK : QVL_ERR_CONNECT;
}
