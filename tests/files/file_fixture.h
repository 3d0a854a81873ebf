#pragma once
// A data set of a chosen device with a distinct value in every place a
// parameter file holds, and the services a load calls, for the file tests.
#include <algorithm>
#include <gtest/gtest.h>

#include "catalogue/catalogue.h"
#include "catalogue/limits.h"
#include "catalogue/profile_store.h"
#include "common/test_env.h"
#include "comm/transfers.h"
#include "core/device_state.h"
#include "files/file_services.h"
#include "files/parameter_file_format.h"
#include "files/parameter_load.h"
#include "files/parameter_save.h"
#include "ui/message_box.h"
#include "mainwin/check_reports.h"
#include "ui/ui.h"

#include <QTimer>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace dateitest {

inline std::string konfig(int karte, char bus)
{
    std::string k(64, 'X');
    for (int i = 38; i < 64; ++i) k[static_cast<std::size_t>(i)] = '0';
    k[20] = static_cast<char>('0' + karte);
    k[21] = bus;
    return k;
}

// The device as a version check would leave it for this configuration.
inline void geraet(int familie, int karte, char bus, int kanaele = 8)
{
    vResetOrvadefState();
    vSetDevice(familie);
    const std::string k = konfig(karte, bus);
    vSetKonfigByte(k);
    vSetKartentyp(k.c_str());
    vSetFeldbus(k.c_str());
    vSetAnzahlMagnete(k.c_str());
    vSetAnzAktKanaele(kanaele);
    vFillMasterParamTypes();
    cSetParamValue(100105, 0, nullptr, 1, 0.0);  // information boxes and
    cSetParamValue(100106, 0, nullptr, 1, 0.0);  // warnings are shown
}

// A version check for the tests: takes card type and fieldbus from the string,
// refuses while `ablehnen` is set.
struct Dienste {
    bool ablehnen = false;
    int pruefungen = 0;
    Dienste()
    {
        ParamDateiDienste& d = sParamDateiDienste();
        d = ParamDateiDienste{};
        d.checkVersion = [this](const char*, int) {
            ++pruefungen;
            const std::string k = pucGetKonfigByte();
            vSetKartentyp(k.c_str());
            vSetFeldbus(k.c_str());
            vSetAnzahlMagnete(k.c_str());
            vSetAnzAktKanaele(8);
            return ablehnen ? 1 : 0;
        };
    }
    ~Dienste() { sParamDateiDienste() = ParamDateiDienste{}; }
};

// Confirms the limit report that a load shows for values outside their limits
// (the tests' values are chosen to differ, not to fit).
class BerichteBestaetigen {
public:
    BerichteBestaetigen()
    {
        QObject::connect(&timer_, &QTimer::timeout, [] {
            const int top = uiTopPopup();
            if (top > 0 && uiGetPanelTitle(top).find(sSprachText(" Grenzwertfehler", " Limiting error", " Erreur valeur limite")) == 0)
                uiPostUserEvent(UiEvent{top, P_ERROR_OK, UI_EVENT_COMMIT, 0, 0});
        });
        timer_.start(5);
    }

private:
    QTimer timer_;
};

// Values whose limits or derivation follow other values settle after one load;
// a round trip then starts from a set that a load reproduces.
inline void einpendeln(const orva_test::TempDir& dir)
{
    const std::string pfad = dir.file("einpendeln.par");
    ASSERT_EQ(cWerteSpeichern(SPEICHERN_PFAD, pfad.c_str(), "ORVA", "4.0.2.2"), SPEICHERN_OK);
    ASSERT_EQ(cWerteLaden(pfad.c_str(), "ORVA", "4.0.2.2", 1), LADEN_STILL);
    std::remove(pfad.c_str());
}

inline std::string lies(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The first line in which two files differ ("" when they are equal), made
// readable, so a failure names the value that was lost.
inline std::string ersterUnterschied(const std::string& a, const std::string& b)
{
    const auto za = vDateiZeilen(a);
    const auto zb = vDateiZeilen(b);
    const auto lesbar = [](std::string_view z) {
        std::string s;
        for (char c : z) s += (c == '\x1A') ? std::string("|") : (c == '\x19') ? std::string("$") : std::string(1, c);
        return s;
    };
    for (std::size_t i = 0; i < std::max(za.size(), zb.size()); ++i) {
        const std::string_view x = i < za.size() ? za[i] : "<none>";
        const std::string_view y = i < zb.size() ? zb[i] : "<none>";
        if (x != y) return "line " + std::to_string(i + 1) + ": " + lesbar(x) + "  <>  " + lesbar(y);
    }
    return a == b ? "" : "line ends differ";
}

// A file without its closing line (the last line).
inline std::string ohneAbschlussZeile(const std::string& d)
{
    const auto p = d.rfind("\r\n", d.size() - 3);
    return p == std::string::npos ? d : d.substr(0, p + 2);
}

// The file as an older program wrote it: without the mark behind its version
// line and without its closing line.
inline std::string alteForm(const std::string& d)
{
    std::string s = ohneAbschlussZeile(d);
    const auto ende1 = s.find("\r\n");
    const auto ende2 = s.find("\r\n", ende1 + 2);
    const auto marke = s.rfind(" / END ", ende2);
    if (ende2 != std::string::npos && marke != std::string::npos && marke > ende1) s.erase(marke, ende2 - marke);
    return s;
}

inline void schreibe(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

// A value of its own for every integer and double (seed varies them), within
// the parameter's limits (a load tests them) and exact in the file's nine decimals.
inline int intWert(int nr, int idx, int n)
{
    if (nr >= 1103 && nr <= 1116) return 255;  // "not assigned": kept by the load
    // A solenoid output the module has: the load puts any other back.
    if (nr == 901 || nr == 902) return n % std::max(1, static_cast<int>(cGetAnzahlMagnete()));
    int lo = 0;
    int hi = 0;
    if (!cGetParamMinVal(&lo, nr, idx) || !cGetParamMaxVal(&hi, nr, idx)) return n % 100;
    if (cGetParamUnsignedLimits(nr) || hi < lo) return lo + n % 7;
    return static_cast<int>(lo + n % (static_cast<long long>(hi) - lo + 1));
}

inline double doubleWert(int nr, int idx, int n)
{
    double lo = 0.0;
    double hi = 0.0;
    if (!cGetParamMinVal(&lo, nr, idx) || !cGetParamMaxVal(&hi, nr, idx)) return (n % 977) + (n % 64) / 64.0;
    const double a = std::ceil(lo * 64) / 64;
    const double b = std::floor(hi * 64) / 64;
    if (a > b) return lo;
    return a + std::fmod(static_cast<double>(n), (b - a) * 64 + 1) / 64;
}

// Gives every value the file holds a value of its own, so that a load that
// misses one shows.
inline void fuelleWerte(int seed)
{
    const DateiGruppen g = sDateiGruppen(vGetOKByte());
    int n = seed;
    for (std::size_t gruppe = 0; gruppe < g.size(); ++gruppe) {
        for (const auto& [nr, type] : g[gruppe]) {
            for (int idx = 0; idx < 8; ++idx) {
                cSetPdoNr(idx + 1);
                cSetTgIndex(idx);
                cSetJ1939Index(idx);
                int t = -1;
                if (!pvGetParamInfo(&t, nr, idx)) continue;
                ++n;
                switch (iGetParamTypeClass(t)) {
                case 0: {
                    const std::string text = "T" + std::to_string(n) + " x";
                    cSetParamValue(nr, idx, text.c_str(), 0, 0.0);
                    break;
                }
                case 1: cSetParamValue(nr, idx, nullptr, t == 1 ? 200 - n % 3 : intWert(nr, idx, n), 0.0); break;
                case 2: cSetParamValue(nr, idx, nullptr, 0, doubleWert(nr, idx, n)); break;
                default: break;
                }
            }
        }
    }
    cSetPdoNr(1);
    cSetTgIndex(0);
    cSetJ1939Index(0);
    // As a load leaves them: the variable factors at their defaults (off-line)
    // and values whose limits follow other values brought back within them.
    cReadVariableFaktor(1, -1);
}

} // namespace dateitest
