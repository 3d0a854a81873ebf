#pragma once
// A program-side connection to a simulated module, through the real library.
#include "qvllib/qvllib.h"
#include "sim/sim_module.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <thread>
#include <vector>

#include "common/test_env.h"

namespace orva_test {

using Bytes = std::vector<std::uint8_t>;

// XOR check byte of a second-generation telegram (LEN up to the last data byte).
inline std::uint8_t bcc(const Bytes& t) {
    std::uint8_t x = 0;
    for (std::size_t i = 1; i < t.size(); ++i) x ^= t[i];
    return x;
}

// A request telegram from its fields, with LEN and check byte filled in.
inline Bytes request(int pnu, int pke, int ind, const Bytes& data = {}, int adr = 1) {
    Bytes t{0x02, static_cast<std::uint8_t>(data.size() + 5), static_cast<std::uint8_t>(adr),
            static_cast<std::uint8_t>(pnu), static_cast<std::uint8_t>(pke), static_cast<std::uint8_t>(ind)};
    t.insert(t.end(), data.begin(), data.end());
    t.push_back(bcc(t));
    return t;
}

struct SimClient {
    orva_sim::SimModule sim;
    int handle = 0;
    std::size_t sentBytes = 0;  // what the program side has written

    // readMs bounds the wait for an answer the test expects: generous, so that
    // a busy machine's late module thread is not taken for a silent one. Tests
    // whose point is the silence pass a short one.
    explicit SimClient(orva_sim::Profile p, int readMs = 3000) : sim(std::move(p)) {
        if (!sim.start()) return;
        if (qvl_Conn_SerialCreate(handle, sim.portPath()) != QVL_OK) return;
        auto prof = sim.profile();
        qvl_Conn_Configure(handle, prof.baud, 2, 8, 1);
        qvl_Conn_SetTimeouts(handle, readMs, 300);
    }
    ~SimClient() {
        if (handle) qvl_Conn_Free(handle);
        sim.stop();
    }
    bool ok() const { return handle > 0; }

    int send(const Bytes& b) {
        const int n = qvl_Conn_Write(handle, b);
        if (n > 0) sentBytes += static_cast<std::size_t>(n);
        return n;
    }
    // Waits until the module has taken every byte sent so far (a busy
    // machine's module thread may take them late): a pause the test makes
    // after it is then a pause the module sees whole. False after the hang limit.
    bool allTaken() const {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::milliseconds(kHangMs);
        while (sim.received().size() < sentBytes) {
            if (std::chrono::steady_clock::now() > limit) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // Reads exactly n bytes; empty when they did not come.
    Bytes read(std::size_t n) {
        Bytes b(n);
        if (qvl_Conn_Read(handle, b) != static_cast<int>(n)) return {};
        return b;
    }
    int readCode(std::size_t n) {
        Bytes b(n);
        return qvl_Conn_Read(handle, b);
    }
    // Second generation: sends a request and reads the whole reply telegram.
    Bytes exchange(const Bytes& req) {
        qvl_Conn_FlushInput(handle);
        if (send(req) != static_cast<int>(req.size())) return {};
        Bytes head = read(3);
        if (head.size() != 3) return {};
        std::size_t len = head[1] | static_cast<std::size_t>((head[2] >> 5) & 7) << 8;
        Bytes rest = read(len - 1);
        if (rest.empty()) return {};
        head.insert(head.end(), rest.begin(), rest.end());
        return head;
    }
    // First generation: one byte out, one byte back (empty when none came).
    Bytes step(std::uint8_t b, std::size_t answer = 1) {
        send(Bytes{b});
        return answer ? read(answer) : Bytes{};
    }
};

}  // namespace orva_test
