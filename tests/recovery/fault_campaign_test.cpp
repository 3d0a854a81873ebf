// A seeded campaign of random line faults against simulated modules of both
// generations: full reads, full sends, sends of the whole set through the
// on-line switch (as a batch send runs it) and single values, one fault per
// call. After every call: a success leaves the program's set equal to the
// module's (a second, clean transfer changes nothing; a send through the
// switch has the module store it), a failure leaves the program's set as it
// was value by value, a failed send through the switch is reported as a
// failure and leaves the module's stored set either as it was or wholly the
// new one, no call runs past its
// bound, and after a failure the connection test finds the module again
// without switching it off and on. CI runs a few rounds; scripts/fault_campaign.sh runs hundreds
// (ORVA_CAMPAIGN_ROUNDS, ORVA_CAMPAIGN_SEED, ORVA_CAMPAIGN_RS232).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "app/online_switch.h"
#include "comm/qvlv1_link.h"
#include "recovery/recovery_fixture.h"
#include "roads/roads_fixture.h"

namespace {

using orva_sim::Family;
using orva_sim::Fault;
using orva_sim::FaultKind;
using Clock = std::chrono::steady_clock;

int umgebung(const char* name, int vorgabe) {
    const char* v = std::getenv(name);
    return v && *v ? std::atoi(v) : vorgabe;
}

// File name, date and time of the last send, which the send through the
// switch writes into the set it sends (the second generation keeps them in
// group 51 from element 8 on).
constexpr int kSendeStempel[] = {10561, 10562, 10563};

// The first value where two sets differ, as "old -> new".
std::string ersteAbweichung(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    const auto [ia, ib] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    if (ia == a.end() && ib == b.end()) return "none";
    return (ia == a.end() ? std::string("(end)") : *ia) + " -> " + (ib == b.end() ? std::string("(end)") : *ib);
}

const char* kindName(FaultKind k) {
    switch (k) {
    case FaultKind::Silence: return "silence";
    case FaultKind::Delay: return "delay";
    case FaultKind::LateReply: return "late reply";
    case FaultKind::WrongCheck: return "wrong check byte";
    case FaultKind::LostEcho: return "lost echo";
    case FaultKind::Garbage: return "garbage";
    case FaultKind::NoiseBefore: return "noise before";
    case FaultKind::DieMidAnswer: return "dies mid-answer";
    case FaultKind::ErrorReply: return "error reply";
    case FaultKind::DropByte: return "byte dropped";
    case FaultKind::InsertByte: return "byte inserted";
    case FaultKind::ChangeByte: return "byte changed";
    case FaultKind::Duplicate: return "answer twice";
    case FaultKind::ProtocolNoise: return "noise with NUL/STX";
    case FaultKind::IdleBytes: return "bytes while idle";
    case FaultKind::NoiseIntoNextExchange: return "noise into the next exchange";
    case FaultKind::Reset: return "module reset";
    case FaultKind::DamageRequest: return "request damaged";
    }
    return "?";
}

enum class Aufruf { VollLesen, VollSenden, EinzelSenden, EinzelLesen, OnlineSenden };
constexpr Aufruf kAufrufe[] = {Aufruf::VollLesen, Aufruf::VollSenden, Aufruf::EinzelSenden, Aufruf::EinzelLesen,
                               Aufruf::OnlineSenden};
const char* aufrufName(Aufruf a) {
    switch (a) {
    case Aufruf::VollLesen: return "full read";
    case Aufruf::VollSenden: return "full send";
    case Aufruf::OnlineSenden: return "send through the on-line switch";
    case Aufruf::EinzelSenden: return "single send";
    case Aufruf::EinzelLesen: return "single read";
    }
    return "?";
}

struct Zahlen {
    int runden = 0, erfolge = 0, fehler = 0;
    int halbAktualisiert = 0, halbGespeichert = 0, falscheErfolge = 0, haenger = 0, verloren = 0;
    std::map<std::string, int> fehlerArten;
    std::map<std::string, std::pair<int, int>> aufrufe;  // call: rounds, failures
    std::vector<long> dauerMs;
    long laengsterMs = -1;
    std::string laengster;  // the longest call, what and where
    std::vector<std::string> befunde;
};

// Parameters a single value goes to: the channels' enable (first and second
// channel) and, in the second generation as well, nothing else is needed.
constexpr int kFreigabe = 401;

class FaultCampaign : public testing::TestWithParam<int> {
protected:
    void TearDown() override { m_.ende(); }

    // How many answers and request bytes a clean call of each kind takes.
    struct Umfang {
        int antworten = 1;
        int bytes = 1;
    };
    std::map<Aufruf, Umfang> vermessen(int generation) {
        std::map<Aufruf, Umfang> u;
        for (Aufruf a : kAufrufe) {
            const auto antworten = m_.sim->answersGiven();
            m_.sim->clearWireLog();
            int w = 0;
            cGetParamValue(kFreigabe, 0, nullptr, &w, nullptr);
            EXPECT_EQ(aufrufen(a, generation, w, w), 0) << aufrufName(a);
            u[a] = {std::max<int>(1, static_cast<int>(m_.sim->answersGiven() - antworten)),
                    std::max<int>(1, static_cast<int>(m_.sim->received().size()))};
        }
        return u;
    }
    signed char aufrufen(Aufruf a, int generation, int& neu, int& gelesen) {
        switch (a) {
        case Aufruf::VollLesen: return lesen(generation);
        case Aufruf::VollSenden: return senden(generation);
        case Aufruf::EinzelSenden: return cSendAutoSingleValue(kFreigabe, 0, &neu);
        case Aufruf::EinzelLesen: return cReadAutoSingleValue(kFreigabe, 0, &gelesen);
        case Aufruf::OnlineSenden: return schalterSenden();
        }
        return 1;
    }
    // The set sent as "send noshow" sends it: 0 when the switch reports it
    // sent without error and the program is on-line afterwards.
    signed char schalterSenden() {
        vSetOrvaError(0);
        // The limit report of a mixed set waits for OK: the user gives it.
        roads_test::Bediener bediener;
        const int r = iChangeOnOffLine(ONOFF_SENDEN, 1);
        vTakeMeldungHistory();
        // A failure says so: an error code for the batch run, and the
        // program not on-line over a closed link.
        schalterFehlerGemeldet_ = iGetOrvaError() != 0 && !(cGetKomFlag() == 1 && qvlGetConnection() == 0);
        return r == ONOFF_GESENDET && iGetOrvaError() == 0 && cGetKomFlag() == 1 ? 0 : 1;
    }
    bool schalterFehlerGemeldet_ = false;
    // The module's stored set: it reloads it (the working set becomes the
    // stored one) and shows it, without the send's file name, date and time
    // (every send through the switch stamps them anew).
    std::vector<std::string> gespeicherterStand(int generation) {
        if (cBefehlSenden(kBefehlVerwerfen, 0) != 0) return {"(reload failed)"};
        return ohneModulStempel(generation, modulStand(generation));
    }
    std::vector<std::string> ohneModulStempel(int generation, std::vector<std::string> v) const {
        std::vector<std::string> stempel;
        for (int p : kSendeStempel) {
            if (generation == 2) {
                stempel.push_back("51/" + std::to_string(p - 10561 + 8) + "/");
                continue;
            }
            int g = 0;
            if (const int nr = iGetParamGruppeMC(&g, p); nr >= 0)
                stempel.push_back(std::to_string(g) + "/" + std::to_string(nr) + "/");
        }
        std::erase_if(v, [&](const std::string& w) {
            return std::any_of(stempel.begin(), stempel.end(), [&](const std::string& s) { return w.rfind(s, 0) == 0; });
        });
        return v;
    }
    // The program's set without the send's stamps.
    static std::vector<std::string> ohneStempel(std::vector<std::string> v) {
        std::erase_if(v, [](const std::string& w) {
            return std::any_of(std::begin(kSendeStempel), std::end(kSendeStempel),
                               [&](int p) { return w.rfind(std::to_string(p) + "/", 0) == 0; });
        });
        return v;
    }

    // A fault for one call that gives `umfang` answers, somewhere inside it.
    Fault zufallsFehler(std::mt19937& rng, int generation, Umfang umfang) {
        std::vector<FaultKind> arten{FaultKind::Silence,      FaultKind::Delay,       FaultKind::LateReply,
                                     FaultKind::WrongCheck,   FaultKind::Garbage,     FaultKind::NoiseBefore,
                                     FaultKind::DropByte,     FaultKind::InsertByte,  FaultKind::ChangeByte,
                                     FaultKind::Duplicate,    FaultKind::ProtocolNoise, FaultKind::IdleBytes,
                                     FaultKind::Reset,        FaultKind::DamageRequest};
        if (generation == 1) arten.push_back(FaultKind::LostEcho);
        else arten.push_back(FaultKind::ErrorReply);
        Fault f;
        f.kind = arten[std::uniform_int_distribution<std::size_t>(0, arten.size() - 1)(rng)];
        const int weite = f.kind == FaultKind::DamageRequest ? umfang.bytes : umfang.antworten;
        f.skip = std::uniform_int_distribution<int>(0, std::max(0, weite - 1))(rng);
        // Mostly a fault of one or two answers, which the transfers ride out;
        // one round in four a line that stays bad until the call gives up.
        const int art = std::uniform_int_distribution<int>(0, 7)(rng);
        f.count = art < 2 ? -1 : art == 2 ? 2 : 1;
        f.delayMs = f.kind == FaultKind::Delay ? 30 : f.kind == FaultKind::LateReply ? 700 : 40;
        f.errorNumber = 2;
        if (generation == 1) {
            // A first-generation value text carries no check byte: a byte
            // damaged inside it is what the line's parity check catches, which
            // a pseudo-terminal cannot carry. Damage lands on echoes, or on a
            // text's end.
            if (f.kind == FaultKind::Garbage || f.kind == FaultKind::InsertByte) f.echoesOnly = true;
            if (f.kind == FaultKind::DropByte || f.kind == FaultKind::ChangeByte) {
                f.echoesOnly = std::uniform_int_distribution<int>(0, 1)(rng) == 0;
                f.at = -2;
            }
        }
        return f;
    }

    void mischen(std::mt19937& rng) {
        for (int k = 0; k < 2; ++k) {
            int v = std::uniform_int_distribution<int>(0, 1)(rng);
            cSetParamValue(kFreigabe, k, nullptr, v, 0.0);
        }
    }

    signed char lesen(int generation) {
        return cWerteLesen(generation == 1 ? 208 : -1, -1, 0, MasterParamTypes(), MasterParamList());
    }
    signed char senden(int generation) {
        return cWerteSenden(generation == 1 ? 192 : -1, -1, 0, MasterParamTypes(), MasterParamList());
    }

    // The module found again after a failure; false when it needs switching off and on.
    bool wiederfinden() {
        m_.sim->clearFaults();
        vKomAbbruch();
        for (int i = 0; i < 3; ++i)
            if (m_.verbinden() == kKomTestVerbunden) return true;
        return false;
    }

    // Every value of the program's groups as the module holds it, readable.
    std::vector<std::string> modulStand(int generation) const {
        std::vector<std::string> v;
        if (generation == 2) {
            for (const auto& [k, w] : xfer_test::modulSpeicher(*m_.sim))
                v.push_back(std::to_string(std::get<0>(k)) + "/" + std::to_string(std::get<1>(k)) + "/" +
                            std::to_string(std::get<2>(k)) + "=" + w.text + "|" + std::to_string(w.number));
            return v;
        }
        for (int p : MasterParamList()) {
            int g = 0;
            const int nr = iGetParamGruppeMC(&g, p);
            if (nr < 0) continue;
            for (int inst = 0; inst < 8; ++inst)
                for (int e = 0; e < 8; ++e)
                    if (auto t = m_.sim->v1(g, nr + e, inst))
                        v.push_back(std::to_string(g) + "/" + std::to_string(nr + e) + "/" + std::to_string(inst) + "=" + *t);
        }
        return v;
    }

    recovery_test::GefundenesModul m_;
};

TEST_P(FaultCampaign, EveryFailureLeavesTheSetAndTheModuleFindable) {
    const int generation = GetParam();
    const int runden = umgebung("ORVA_CAMPAIGN_ROUNDS", 8);
    const unsigned seed = static_cast<unsigned>(umgebung("ORVA_CAMPAIGN_SEED", 31)) + static_cast<unsigned>(generation);
    const bool rs232 = umgebung("ORVA_CAMPAIGN_RS232", 0) != 0;
    std::mt19937 rng(seed);
    ASSERT_TRUE(m_.starten(orva_sim::makeProfile(Family::RLQ, generation, 1), !rs232));
    ASSERT_EQ(m_.verbinden(), kKomTestVerbunden);
    ASSERT_EQ(cGetQVLV2Flag(), generation == 2 ? 1 : 0);
    // The program starts with the module's set.
    ASSERT_EQ(lesen(generation), 0);
    const auto umfang = vermessen(generation);

    Zahlen z;
    constexpr long kSchrankeMs = 120'000;  // a call that takes longer hangs
    for (int runde = 0; runde < runden; ++runde) {
        const auto aufruf = kAufrufe[std::uniform_int_distribution<std::size_t>(0, std::size(kAufrufe) - 1)(rng)];
        const Fault fehler = zufallsFehler(rng, generation, umfang.at(aufruf));
        const std::string was = std::string(aufrufName(aufruf)) + " with " + kindName(fehler.kind) + " after " +
                                std::to_string(fehler.skip) + " (round " + std::to_string(runde) + ")";
        ++z.runden;
        ++z.aufrufe[aufrufName(aufruf)].first;
        if (aufruf != Aufruf::EinzelSenden && aufruf != Aufruf::EinzelLesen) mischen(rng);
        // What the module has stored before a send through the switch.
        std::vector<std::string> gespeichertVorher;
        if (aufruf == Aufruf::OnlineSenden) gespeichertVorher = gespeicherterStand(generation);
        int freigabe = 0;
        cGetParamValue(kFreigabe, 0, nullptr, &freigabe, nullptr);
        int neu = freigabe == 1 ? 0 : 1;
        int gelesen = -1;
        const auto vorher = recovery_test::parameterSatz();

        m_.sim->injectFault(fehler);
        const auto t0 = Clock::now();
        const signed char r = aufrufen(aufruf, generation, neu, gelesen);
        const long ms = static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - t0).count());
        z.dauerMs.push_back(ms);
        if (ms > z.laengsterMs) {
            z.laengsterMs = ms;
            z.laengster = was;
        }
        if (ms > kSchrankeMs) {
            ++z.haenger;
            z.befunde.push_back("hang: " + was);
        }
        m_.sim->clearFaults();
        // Late and idle bytes have come and gone, and a reset module hears
        // again, before the checks talk to it.
        if (!m_.sim->settled()) z.befunde.push_back("module never came to rest: " + was);
        const auto nachher = recovery_test::parameterSatz();
        const bool online = cGetKomFlag() == 1;

        if (r == 0) {
            ++z.erfolge;
            if (!online && !wiederfinden()) {
                ++z.verloren;
                z.befunde.push_back("lost: " + was);
                break;
            }
            // A clean second transfer must find nothing left to change.
            bool gleich = true;
            switch (aufruf) {
            case Aufruf::VollLesen:
                gleich = lesen(generation) == 0 && recovery_test::parameterSatz() == nachher;
                break;
            case Aufruf::VollSenden: {
                const auto modul = modulStand(generation);
                gleich = senden(generation) == 0 && modulStand(generation) == modul;
                break;
            }
            case Aufruf::OnlineSenden: {
                // Sent and stored: a clean send changes nothing, and the
                // stored set is the one sent.
                const auto modul = modulStand(generation);
                gleich = senden(generation) == 0 && modulStand(generation) == modul &&
                         gespeicherterStand(generation) == ohneModulStempel(generation, modul);
                break;
            }
            case Aufruf::EinzelSenden: {
                int modul = -1;
                gleich = cReadAutoSingleValue(kFreigabe, 0, &modul) == 0 && modul == neu;
                break;
            }
            case Aufruf::EinzelLesen: {
                int modul = -1;
                gleich = cReadAutoSingleValue(kFreigabe, 0, &modul) == 0 && modul == gelesen;
                break;
            }
            }
            if (!gleich) {
                ++z.falscheErfolge;
                z.befunde.push_back("false success: " + was);
                // Start the next round from the module's set again.
                lesen(generation);
            }
        } else {
            ++z.fehler;
            ++z.fehlerArten[kindName(fehler.kind)];
            ++z.aufrufe[aufrufName(aufruf)].second;
            if (aufruf == Aufruf::OnlineSenden && !schalterFehlerGemeldet_) {
                ++z.falscheErfolge;
                z.befunde.push_back("failure reported as success: " + was);
            }
            if (aufruf == Aufruf::OnlineSenden ? ohneStempel(nachher) != ohneStempel(vorher) : nachher != vorher) {
                ++z.halbAktualisiert;
                z.befunde.push_back("set changed by a failure: " + was + ", first change " + ersteAbweichung(vorher, nachher));
            }
            if (!wiederfinden()) {
                ++z.verloren;
                z.befunde.push_back("needs switching off and on: " + was);
                break;
            }
            if (!m_.sim->idle()) z.befunde.push_back("found again but not idle: " + was);
            if (aufruf == Aufruf::OnlineSenden) {
                // Nothing of the failed send was stored, or all of it: the
                // set as a clean send through the switch stores it.
                const auto gespeichert = gespeicherterStand(generation);
                if (schalterSenden() != 0) {
                    z.befunde.push_back("clean send after the failure failed: " + was);
                } else if (const auto neuGespeichert = gespeicherterStand(generation);
                           gespeichert != gespeichertVorher && gespeichert != neuGespeichert) {
                    ++z.halbGespeichert;
                    z.befunde.push_back("half-stored set: " + was + ", stored " + ersteAbweichung(gespeichertVorher, gespeichert) +
                                        ", new " + ersteAbweichung(gespeichert, neuGespeichert));
                }
            }
            // The failed send may have left the module half-way; the program
            // takes the module's set again for the next round.
            ASSERT_EQ(lesen(generation), 0) << was;
        }
    }

    // The figures.
    std::vector<long> d = z.dauerMs;
    std::sort(d.begin(), d.end());
    const long maxMs = d.empty() ? 0 : d.back();
    const long medianMs = d.empty() ? 0 : d[d.size() / 2];
    std::string bericht = "generation " + std::to_string(generation) + (rs232 ? " RS-232" : " USB") +
                          ": rounds " + std::to_string(z.runden) + ", successes " + std::to_string(z.erfolge) +
                          ", failures " + std::to_string(z.fehler) + ", half-updated sets " +
                          std::to_string(z.halbAktualisiert) + ", half-stored sets " + std::to_string(z.halbGespeichert) +
                          ", false successes " + std::to_string(z.falscheErfolge) +
                          ", hangs " + std::to_string(z.haenger) + ", modules lost " + std::to_string(z.verloren) +
                          ", call time max " + std::to_string(maxMs) + " ms (" + z.laengster + "), median " +
                          std::to_string(medianMs) + " ms\n  faults applied:";
    for (const auto& [k, n] : m_.sim->faultsApplied()) bericht += " " + std::string(kindName(k)) + " " + std::to_string(n) + ";";
    bericht += "\n  failures by fault:";
    for (const auto& [k, n] : z.fehlerArten) bericht += " " + k + " " + std::to_string(n) + ";";
    bericht += "\n  rounds/failures by call:";
    for (const auto& [k, n] : z.aufrufe)
        bericht += " " + k + " " + std::to_string(n.first) + "/" + std::to_string(n.second) + ";";
    bericht += "\n";
    for (const auto& b : z.befunde) bericht += "  " + b + "\n";
    std::printf("%s", bericht.c_str());
    if (const char* datei = std::getenv("ORVA_CAMPAIGN_REPORT")) {
        if (FILE* f = std::fopen(datei, "a")) {
            std::fputs(bericht.c_str(), f);
            std::fclose(f);
        }
    }
    EXPECT_EQ(z.halbAktualisiert, 0) << bericht;
    EXPECT_EQ(z.halbGespeichert, 0) << bericht;
    EXPECT_EQ(z.falscheErfolge, 0) << bericht;
    EXPECT_EQ(z.haenger, 0) << bericht;
    EXPECT_EQ(z.verloren, 0) << bericht;
}

INSTANTIATE_TEST_SUITE_P(Generations, FaultCampaign, testing::Values(1, 2),
                         [](const testing::TestParamInfo<int>& i) { return "Generation" + std::to_string(i.param); });

}  // namespace
