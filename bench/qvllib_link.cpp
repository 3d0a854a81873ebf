// Our communication library on a paced line: how close a request/reply
// exchange and a firmware download come to the time their bytes need on the
// wire at the line's baud rate (counter "wire_ratio", bound 1.10).
#include "qvllib/qvllib.h"
#include "sim/sim_module.h"

#include <benchmark/benchmark.h>

#include "bench_main.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

namespace {

constexpr double kDrahtSchranke = 1.10;

using Clock = std::chrono::steady_clock;

// Each character costs a start bit, 8 data bits and a stop bit, plus a parity bit where used. The
// text read below moves 7 + 207 = 214 characters, so at 9600 baud with parity it needs 214 * 11 /
// 9600 = 0.245 s.
double wireSeconds(std::size_t chars, int baud, bool parity) { return chars * (parity ? 11.0 : 10.0) / baud; }

void BM_SecondGenerationTextRead(benchmark::State& state) {
    const int baud = static_cast<int>(state.range(0));
    auto profile = orva_sim::makeProfile(orva_sim::Family::ZT4, 2);
    profile.baud = baud;
    orva_sim::SimModule sim(profile);
    sim.setV2(13, 4, 0, orva_sim::WireValue::txt(std::string(200, 'b')));
    sim.setExactPacing(true);
    if (!sim.start()) {
        state.SkipWithError("no pseudo-terminal");
        return;
    }
    int h = 0;
    qvl_Conn_SerialCreate(h, sim.portPath());
    qvl_Conn_Configure(h, baud, 2, 8, 1);
    qvl_Conn_SetTimeouts(h, 2000, 500);
    std::vector<std::uint8_t> req{0x02, 0x05, 0x01, 0x04, 0x10, 0x0D};
    // The check byte is the XOR of all bytes after the leading 0x02, here 0x1D; change it together
    // with the request.
    req.push_back(0x05 ^ 0x01 ^ 0x04 ^ 0x10 ^ 0x0D);
    // The 200 characters of the text set above plus 7 bytes around them. The read must return
    // exactly this count, so a different text length needs a different size here.
    std::vector<std::uint8_t> reply(207);
    double spent = 0;
    for (auto _ : state) {
        auto t = Clock::now();
        qvl_Conn_FlushInput(h);
        qvl_Conn_Write(h, req);
        if (qvl_Conn_Read(h, reply) != static_cast<int>(reply.size())) {
            state.SkipWithError("no reply");
            break;
        }
        spent += std::chrono::duration<double>(Clock::now() - t).count();
    }
    qvl_Conn_Free(h);
    double wire = wireSeconds(req.size() + reply.size(), baud, true) * static_cast<double>(state.iterations());
    vMitSchranke(state, "wire_ratio", wire > 0 ? spent / wire : 0, kDrahtSchranke);
}
BENCHMARK(BM_SecondGenerationTextRead)->Arg(57600)->Arg(9600)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_FirmwareDownload(benchmark::State& state) {
    const int bytes = static_cast<int>(state.range(0));
    auto file = std::filesystem::temp_directory_path() / "orva_bench_fw.mhx";
    {
        std::ofstream out(file);
        for (int off = 0; off < bytes; off += 16) {
            // Running sum for the record's checksum: length, both address bytes, then the data.
            unsigned sum = 16 + (off >> 8) + (off & 0xFF);
            char buf[8];
            out << ":10";
            // The address field holds 16 bits, so sizes above 65536 bytes would repeat addresses.
            std::snprintf(buf, sizeof buf, "%04X", off & 0xFFFF);
            out << buf << "00";
            for (int i = 0; i < 16; ++i) {
                std::snprintf(buf, sizeof buf, "%02X", (off + i) & 0xFF);
                out << buf;
                sum += static_cast<unsigned>((off + i) & 0xFF);
            }
            // Two's complement of the sum's low byte: at offset 16 the sum is 408 (0x198), which
            // gives 68. The outer mask turns 0x100 into 00 when that low byte is zero.
            std::snprintf(buf, sizeof buf, "%02X\n", (0x100 - (sum & 0xFF)) & 0xFF);
            out << buf;
        }
        out << ":00000001FF\n";
    }
    double spent = 0;
    for (auto _ : state) {
        orva_sim::SimModule sim(orva_sim::makeProfile(orva_sim::Family::HX5, 2));
        sim.setExactPacing(true);
        sim.start();
        int h = 0, dl = 0, st = 0;
        qvl_Conn_SerialCreate(h, sim.portPath());
        qvl_Conn_Configure(h, 38400, 0, 8, 1);
        qvl_Conn_SetTimeouts(h, 100, 200);
        qvl_Download_HexFile_Init(dl, h, file.string());
        sim.powerCycle();
        // Only the transfer is timed; creating the module, the connection and the download stays
        // outside the clock.
        auto t = Clock::now();
        int rc = QVL_DOWNLOAD_RUNNING;
        while (rc == QVL_DOWNLOAD_RUNNING) rc = qvl_Download_Process(dl, st);
        spent += std::chrono::duration<double>(Clock::now() - t).count();
        // The download was set up on the connection, so it goes first.
        qvl_Download_Free(dl);
        qvl_Conn_Free(h);
        if (rc != QVL_OK) state.SkipWithError("download failed");
    }
    std::filesystem::remove(file);
    // Per 64-byte block: 7 bytes of frame and one answer; the wake byte and the end frame.
    std::size_t blocks = (static_cast<std::size_t>(bytes) + 63) / 64;
    // For 4096 bytes: 64 blocks, 4096 + 512 + 13 = 4621 characters, about 1.2 s at 38400 baud
    // without parity.
    std::size_t chars = static_cast<std::size_t>(bytes) + blocks * 8 + 2 + 11;
    double wire = wireSeconds(chars, 38400, false) * static_cast<double>(state.iterations());
    vMitSchranke(state, "wire_ratio", wire > 0 ? spent / wire : 0, kDrahtSchranke);
}
BENCHMARK(BM_FirmwareDownload)->Arg(4096)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
