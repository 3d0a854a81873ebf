#pragma once
// A simulated module with a recorder and the program on-line to it, and the
// recording state as the window sets it up.
#include <gtest/gtest.h>

#include <vector>

#include "analysis/recorder_commands.h"
#include "analysis/recorder_samples.h"
#include "analysis/recorder_signals.h"
#include "analysis/recorder_state.h"
#include "catalogue/state_params.h"
#include "transfers/transfer_fixture.h"

namespace rec_test {

using Bytes = std::vector<std::uint8_t>;

// Recording channels 0..5 active as given, N samples per channel.
inline void aufzeichnungEinrichten(std::vector<int> aktiv, int N, int kanaele = 6) {
    vSetAnzAufzKanaele(kanaele);
    cSetParamValue(kAufzParSpeicherTiefe, 0, nullptr, N, 0.0);
    cSetParamValue(kAufzParMinSampleZeit, 0, nullptr, 10, 0.0);
    auto& s = rSigAufz();
    s.aiKanalAktiv.fill(0);
    for (int k : aktiv) s.aiKanalAktiv[static_cast<std::size_t>(k)] = 1;
    if (s.pdPCPuffer.empty()) {
        ASSERT_TRUE(bSigAufzPufferAnlegen());
    }
    s.iStatus = AUFZ_STATUS_DATEN;
    vAufzeichnungsInit();
    s.cScroll = 0;
    s.cUmlauf = 0;
    for (int k = 0; k < kAufzKanaele; ++k) {
        vSetAufzSkalierung(k, 1.0);
        vSetAufzOffset(k, 0.0);
    }
    vSetAufzSampleZeit(0.01);
    vSetAufzPausen(0, 0, 0);
}

// The second-generation telegrams the program sent: (PNU, request kind, group, data).
struct Telegramm {
    int pnu;
    int art;
    int gruppe;
    Bytes daten;
};
inline std::vector<Telegramm> telegramme(const Bytes& wire) {
    std::vector<Telegramm> t;
    for (std::size_t i = 0; i + 3 <= wire.size();) {
        if (wire[i] != 0x02) {
            ++i;
            continue;
        }
        const std::size_t len = wire[i + 1] | static_cast<std::size_t>((wire[i + 2] >> 5) & 0x07) << 8;
        if (len < 5 || i + len + 2 > wire.size()) break;
        Telegramm x{wire[i + 3], wire[i + 4] & 0xF0, wire[i + 5],
                    Bytes(wire.begin() + static_cast<std::ptrdiff_t>(i + 6),
                          wire.begin() + static_cast<std::ptrdiff_t>(i + len + 1))};
        t.push_back(std::move(x));
        i += len + 2;
    }
    return t;
}
// The positions of the recording group the program wrote, in order.
inline std::vector<int> aufzSchreibPositionen(const Bytes& wire) {
    std::vector<int> p;
    for (const auto& t : telegramme(wire))
        if (t.gruppe == 100 && t.art != 0x10 && t.art != 0x90) p.push_back(t.pnu);
    return p;
}

class RecorderOnline : public xfer_test::Online<testing::TestWithParam<int>> {
protected:
    void verbinden(orva_sim::RecorderSettings rs = {}, std::vector<int> aktiv = {0, 1, 2, 3, 4, 5}) {
        const int gen = GetParam();
        ASSERT_NO_FATAL_FAILURE(online(orva_sim::makeProfile(gen == 2 ? orva_sim::Family::ZT4 : orva_sim::Family::RLQ,
                                                             gen, 1),
                                       gen, 2));
        // Known waveforms, so that each sample's value follows from its place.
        rs.waveforms = true;
        sim_->setRecorder(rs);
        vSetSigAufzFlag(1);
        vSetEnableSigAufzKom(1);
        vInitGruppen(std::to_string(sim_->profile().cardType));
        ASSERT_NO_FATAL_FAILURE(aufzeichnungEinrichten(aktiv, rs.memoryDepth, rs.channels));
        typen_ = {};
        iLeseAufzTypen(typen_);
        int skal = AUFZ_LAUF_SKALIEREN;
        int dm = 0;
        iAufzLesen(&skal, &dm, anzeige_, typen_);
        // As the window on opening: the module learns the channel selection.
        ASSERT_EQ(iSigAufzKommando(&lauf_, &datenModus_, nullptr, AUFZ_ANF_KONFIG), 0);
        sim_->clearWireLog();
    }
    // Read steps until the condition holds or the steps run out.
    template <class Bis>
    int lesenBis(Bis bis, int maxSchritte = 100000) {
        int r = 0;
        for (int i = 0; i < maxSchritte && !bis(); ++i) {
            r = iAufzLesen(&lauf_, &datenModus_, anzeige_, typen_);
            if (r != 0) return r;
            if (rSigAufz().iSampleIndex > rSigAufz().iLetzterPlot) rSigAufz().iLetzterPlot = rSigAufz().iSampleIndex;
        }
        return r;
    }
    AufzTypen typen_{};
    AufzAnzeige anzeige_;
    int lauf_ = AUFZ_LAUF_RUHE;
    int datenModus_ = 0;
};

}  // namespace rec_test
