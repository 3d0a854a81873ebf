#pragma once
// A simulated module with the program on-line to it, identified as the
// program identifies a module (version check with the module's configuration
// string and software version), and a driver that runs a parameter window
// through a list of user steps.
#include "transfers/transfer_fixture.h"

#include "app/version_check.h"
#include "catalogue/factors.h"
#include "catalogue/limit_test.h"
#include "catalogue/scaling.h"
#include "catalogue/state_params.h"
#include "catalogue/transfer_groups.h"
#include "comm/qvlv2_telegram.h"
#include "common/window_helpers.h"
#include "core/format.h"
#include "parwin/parameter_window.h"
#include "parwin/temp_store.h"
#include "ui/ui.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace sigchain_test {

// The modules the tests reach every layout with.
struct Geraet {
    const char* name;
    orva_sim::Family familie;
    int generation;
    int kartentyp;
    bool neuesLayout;  // second command value and the new feedback layout
    bool lph = false;  // a linear power head on channel 0
    char feldbus = 0;  // the fieldbus letter of the configuration string (0: the family's)
};
inline const Geraet kZT4Regler{"ZT4 enhanced controller", orva_sim::Family::ZT4, 2, 3, true};
inline const Geraet kRLQ1{"RLQ first generation", orva_sim::Family::RLQ, 1, 3, false};
inline const Geraet kGN6{"GN6", orva_sim::Family::GN6, 2, 1, false};
inline const Geraet kZT4Verstaerker{"ZT4 amplifier", orva_sim::Family::ZT4, 2, 1, false};
inline const Geraet kQRN{"QRN with fieldbus", orva_sim::Family::QRN, 2, 1, false};
inline const Geraet kLPH{"ZT4 LPH", orva_sim::Family::ZT4, 2, 3, false, true};
inline const Geraet kLPH1{"ZT4 LPH first generation", orva_sim::Family::ZT4, 1, 3, false, true};
inline const Geraet kZT4Hart{"ZT4 enhanced controller with HART", orva_sim::Family::ZT4, 2, 3, true, false, 'E'};

enum : int { kParSoftwareVersion = 10542, kKonfigLayout = 24, kKonfigLph = 39, kKonfigFeldbus = 21 };

// Sets feature bits of one place of a configuration string.
inline void merkmal(std::string& konfig, int platz, int bits)
{
    const unsigned char c = static_cast<unsigned char>(konfig[static_cast<std::size_t>(platz)]);
    const int alt = c == 'x' || c == 'X' ? 0 : (c - '0') & 0x7F;
    konfig[static_cast<std::size_t>(platz)] = static_cast<char>((alt | bits) + '0');
}

// A value the module was written, found back to its parameter through the
// catalogue's write map (nr 0: no parameter, such as a control byte).
struct Telegramm {
    int nr = 0;
    int index = 0;           // second generation: the instance
    std::uint32_t roh = 0;   // second generation: the number as it travelled
    std::string text;        // first generation, and texts: the value's text
    bool zweite = true;      // second generation
};
// The output rows of the functions travel as one block, a byte per row,
// written as its first row.
inline constexpr int kErsteBlockZeile = 1103;
inline constexpr int kLetzteBlockZeile = 1116;

// The value a telegram carries in program units. The width and sign of a
// second-generation number are not on record: of the readings of 8, 16 and 32
// bits, signed or not, the one nearest to `nahe` is taken.
inline double dTelegrammWert(const Telegramm& t, double nahe)
{
    int typ = -1;
    pvGetParamInfo(&typ, t.nr, t.index);
    const bool dbl = iGetParamTypeClass(typ) == 2;
    double f = 1.0;
    const int art = dbl ? cGetParamFaktor(&f, t.nr) : 0;
    auto programm = [&](double roh) {
        if (art == 1) return roh * f;
        if (art >= 2 && art <= 6) {
            std::string unbenutzt;
            vFaktorRechnen(unbenutzt, &roh, art, static_cast<int>(std::trunc(f)), 1);
        }
        return roh;
    };
    if (!t.zweite) {
        if (art >= 2 && art <= 6) {
            std::string text = t.text;
            double d = 0.0;
            vFaktorRechnen(text, &d, art, static_cast<int>(std::trunc(f)), 1);
            return d;
        }
        return programm(std::atof(t.text.c_str()));
    }
    std::vector<double> lesarten{programm(static_cast<double>(t.roh))};
    for (int bits : {8, 16, 32}) {
        const std::uint64_t maske = (std::uint64_t{1} << bits) - 1;
        const std::uint64_t v = t.roh & maske;
        const std::uint64_t vorzeichen = std::uint64_t{1} << (bits - 1);
        lesarten.push_back(programm(static_cast<double>(v)));
        if (v & vorzeichen) lesarten.push_back(programm(static_cast<double>(static_cast<std::int64_t>(v) - static_cast<std::int64_t>(maske + 1))));
    }
    double best = lesarten.front();
    for (double d : lesarten)
        if (std::fabs(d - nahe) < std::fabs(best - nahe)) best = d;
    return best;
}

// One edit of a window's table of edits: the control of nr is given a value
// (another choice of its ring, or a number typed in), and the module is
// written these values, in this order, the edited one first.
inline constexpr double kAndereWahl = -1e300;
inline constexpr double kMitte = -2e300;  // a number halfway between the limits
struct Eingabe {
    int nr = 0;
    double wert = kAndereWahl;
    std::vector<int> telegramme;
    bool standard = false;    // the values after the edited one go back to their defaults
    bool skalierung = false;  // then the module's scaling is written again (values of scaling kind 1)
    std::vector<std::pair<int, double>> danach = {};  // further stored values the edit leaves
};

// One step of the user: act on the open window; the next step comes once the
// window has handled what this one posted.
struct Schritt {
    Schritt(std::function<void(ParamFenster&)> t, std::function<bool(ParamFenster&)> b = {})
        : tun(std::move(t)), bereit(std::move(b)) {}
    std::function<void(ParamFenster&)> tun;
    std::function<bool(ParamFenster&)> bereit;  // the step also waits for this (idle work of the window)
};

class SignalChain : public xfer_test::Online<> {
protected:
    void verbinden(const Geraet& g, int kanaele = 2)
    {
        auto p = orva_sim::makeProfile(g.familie, g.generation, g.kartentyp);
        if (g.neuesLayout) merkmal(p.configuration, kKonfigLayout, 0x60);
        if (g.lph) merkmal(p.configuration, kKonfigLph, 0x01);
        if (g.feldbus) p.configuration[kKonfigFeldbus] = g.feldbus;
        online(p, g.generation, kanaele);
        cSetParamValue(kParSoftwareVersion, 0, p.softwareVersion.c_str(), 0, 0.0);
        ASSERT_EQ(iCheckVersion(kVersionCheckOhneTyp, VERSION_MODE_GESPEICHERT), VERSION_OK);
        // The generation the module was found to speak, as the connection test leaves it.
        vSetQVLV2Flag(g.generation == 2 ? 1 : 0);
        xfer_test::setzeStandardFaktoren();
        // The limit test puts what the simulated set holds outside the
        // catalogue's limits back inside, as after the start-up read's report.
        cTestPar(0, "p", 0, 0);
        EXPECT_EQ(cTestPar(0, "p", 0, 0), 0);
        vTempStoreAnmelden();
        cSetKanalNr(0);
        // The channel is in the state 'Disable': its settings may be changed.
        vSetStatusByte(1, 0, 1);
        vSetSpeichernFlag(0);
        vTakeMeldungHistory();
        sim_->clearWireLog();
    }
    void TearDown() override
    {
        vSetParamFensterOffenHook(nullptr);
        iSetSprache(0);
        xfer_test::Online<>::TearDown();
    }

    // The value the module holds for nr at index, in program units.
    double modul(int nr, int index)
    {
        int typ = -1;
        pvGetParamInfo(&typ, nr, index);
        if (iGetParamTypeClass(typ) == 2) {
            double d = -12345.0;
            EXPECT_EQ(cReadAutoSingleValue(nr, index, &d), 0) << nr;
            return d;
        }
        int i = -12345;
        EXPECT_EQ(cReadAutoSingleValue(nr, index, &i), 0) << nr;
        return i;
    }
    double speicher(int nr, int index)
    {
        int typ = -1;
        pvGetParamInfo(&typ, nr, index);
        int i = 0;
        double d = 0.0;
        cGetParamValue(nr, index, nullptr, &i, &d);
        return iGetParamTypeClass(typ) == 2 ? d : i;
    }
    double standard(int nr, int index)
    {
        int typ = -1;
        pvGetParamInfo(&typ, nr, index);
        if (iGetParamTypeClass(typ) == 2) {
            double d = 0.0;
            cGetParamDefVal(&d, nr, index);
            return d;
        }
        int i = 0;
        cGetParamDefVal(&i, nr, index);
        return i;
    }
    // Stores a value and sends it, as if it had been set earlier.
    void setze(int nr, int index, double v)
    {
        int typ = -1;
        pvGetParamInfo(&typ, nr, index);
        cSetParamValue(nr, index, nullptr, static_cast<int>(v), v);
        ASSERT_EQ(cSendAutoSingleValue(nr, index, nullptr), 0) << nr;
    }

    // Where the module is written each parameter: (group, position) in the
    // second generation, (write code, value number) in the first; the
    // selections 101 to 103 and the module commands (group 52) with them.
    static std::map<std::pair<int, int>, int> schreibOrte()
    {
        std::map<std::pair<int, int>, int> ort;
        auto merke = [&ort](int nr) {
            int g = 0;
            const int pos = iGetParamGruppeMC(&g, nr);
            if (pos >= 0) ort.emplace(std::make_pair(g, pos), nr);
        };
        for (int nr : {101, 102, 103}) merke(nr);
        for (int nr : MasterParamList()) merke(nr);
        for (int befehl : {kBefehlSpeichern, kBefehlVerwerfen}) {
            BefehlParameter b;
            if (cGetQVLV2Flag() == 1 && bGetBefehlParameter(befehl, b)) ort.emplace(std::make_pair(52, b.iWertNr), b.iParamNr);
        }
        return ort;
    }
    // The values the module was written since the last clearWrites(), in order.
    std::vector<Telegramm> telegramme() const
    {
        const bool zweite = cGetQVLV2Flag() == 1;
        const auto ort = schreibOrte();
        std::vector<Telegramm> t;
        for (const auto& w : sim_->writes()) {
            Telegramm x;
            const auto it = ort.find({w.code, w.item});
            x.nr = it == ort.end() ? 0 : it->second;
            x.index = w.instance;
            x.roh = w.number;
            x.text = w.text;
            x.zweite = zweite;
            t.push_back(x);
        }
        return t;
    }
    // Second generation: the requests the program sent since the last
    // clearWireLog(), in order: 'r' a read, 'g' a read of a whole group (nr is
    // the group then), 'w' a write; with the parameter and the instance.
    struct Anfrage {
        char art = 0;
        int nr = 0;
        int inst = 0;
        bool operator==(const Anfrage&) const = default;
        friend void PrintTo(const Anfrage& a, std::ostream* os) { *os << a.art << a.nr << "/" << a.inst; }
    };
    std::vector<Anfrage> anfragen() const
    {
        const auto ort = schreibOrte();
        std::vector<Anfrage> v;
        const std::vector<std::uint8_t> rx = sim_->received();
        std::size_t i = 0;
        while (i + 6 < rx.size()) {
            if (rx[i] != kQvlV2Stx) {
                ++i;
                continue;
            }
            const int art = rx[i + 4] & 0xF0;
            const int inst = rx[i + 4] & 0x0F;
            const auto it = ort.find({rx[i + 5], rx[i + 3]});
            const int nr = it == ort.end() ? 0 : it->second;
            if (art == kPkeGruppe) v.push_back({'g', rx[i + 5], inst});
            else if (art == kPkeLesen) v.push_back({'r', nr, inst});
            else v.push_back({'w', nr, inst});
            i += static_cast<std::size_t>(iTelegramLaenge(rx[i + 1], rx[i + 2])) + 2;
        }
        return v;
    }

    // A value inside the limits of nr (index 0) that is not its default.
    double anders(int nr)
    {
        double lo = 0.0, hi = 0.0;
        cGetParamMinVal(&lo, nr, 0);
        cGetParamMaxVal(&hi, nr, 0);
        return standard(nr, 0) != lo ? lo : hi;
    }
    // A choice of the ring of nr other than `nicht`.
    static int andereWahl(ParamFenster& f, int nr, int nicht)
    {
        const int i = f.iDeskriptor(nr);
        if (i < 0) return nicht;
        const sParArray& d = f.array[static_cast<std::size_t>(i)];
        for (int k = 0; k < d.iAnzAuswahl; ++k)
            if (d.aiAuswahlWert[static_cast<std::size_t>(k)] != nicht) return d.aiAuswahlWert[static_cast<std::size_t>(k)];
        return nicht;
    }

    // Runs a window through a table of edits: after each, the values written
    // to the module, what it stores and what the window shows; then Cancel
    // brings the stored values back and makes the module reload its set.
    void eingabenPruefen(const std::function<void()>& zeigen, const std::vector<Eingabe>& eingaben)
    {
        std::map<int, double> alt;
        for (const Eingabe& e : eingaben) alt.emplace(e.nr, speicher(e.nr, 0));
        double gewaehlt = 0.0;
        std::vector<Schritt> schritte;
        for (std::size_t k = 0; k <= eingaben.size(); ++k) {
            schritte.push_back({[&, k](ParamFenster& f) {
                if (k > 0) eingabeGeprueft(f, eingaben[k - 1], gewaehlt);
                if (k == eingaben.size()) {
                    abbrechen(f);
                    return;
                }
                const Eingabe& e = eingaben[k];
                sim_->clearWrites();
                int typ = -1;
                pvGetParamInfo(&typ, e.nr, 0);
                gewaehlt = e.wert;
                if (e.wert == kAndereWahl) {
                    gewaehlt = andereWahl(f, e.nr, static_cast<int>(speicher(e.nr, 0)));
                    EXPECT_NE(gewaehlt, speicher(e.nr, 0)) << e.nr << " offers no other choice";
                }
                if (e.wert == kMitte) {
                    double lo = 0.0, hi = 0.0;
                    cGetParamMinVal(&lo, e.nr, 0);
                    cGetParamMaxVal(&hi, e.nr, 0);
                    gewaehlt = lo + (hi - lo) / 2.0;
                }
                if (iGetParamTypeClass(typ) == 2) tippe(f, e.nr, gewaehlt);
                else waehle(f, e.nr, static_cast<int>(gewaehlt));
            }});
        }
        fahre(zeigen, std::move(schritte));
        EXPECT_EQ(sim_->commandsDone(), std::vector<int>{kBefehlVerwerfen});
        for (const auto& [nr, v] : alt) EXPECT_NEAR(speicher(nr, 0), v, 1e-9) << nr << " after Cancel";
    }

    // Runs a window: each step acts once the window has handled the events of
    // the previous one; the last step ends the window.
    void fahre(const std::function<void()>& zeigen, std::vector<Schritt> schritte)
    {
        schritte_ = std::move(schritte);
        naechster_ = 0;
        vSetParamFensterOffenHook([this](ParamFenster& f) {
            fenster_ = &f;
            panel_ = f.panel[0].iPanel;
            weiter();
        });
        orva_test::WindowWatchdog wache;
        zeigen();
        vSetParamFensterOffenHook(nullptr);
        fenster_ = nullptr;
        EXPECT_EQ(naechster_, schritte_.size()) << "the window ended before all steps";
    }

    // Helpers of the steps.
    void waehle(ParamFenster& f, int nr, int wert)
    {
        const int i = f.iDeskriptor(nr);
        ASSERT_GE(i, 0) << nr << " not in the window";
        const sParArray& d = f.array[static_cast<std::size_t>(i)];
        uiSetInt(d.iPanel, d.iCtrl, wert);
        orva_test::press(d.iPanel, d.iCtrl);
    }
    void tippe(ParamFenster& f, int nr, double wert)
    {
        const int i = f.iDeskriptor(nr);
        ASSERT_GE(i, 0) << nr << " not in the window";
        const sParArray& d = f.array[static_cast<std::size_t>(i)];
        uiSetDouble(d.iPanel, d.iCtrl, wert);
        orva_test::press(d.iPanel, d.iCtrl);
    }
    static void ok(ParamFenster& f) { orva_test::press(f.panel[0].iPanel, f.panel[0].iOkBtn); }
    static void abbrechen(ParamFenster& f) { orva_test::press(f.panel[0].iPanel, f.panel[0].iAbbrechenBtn); }
    double gezeigt(ParamFenster& f, int nr)
    {
        const int i = f.iDeskriptor(nr);
        if (i < 0) return -99999.0;
        const sParArray& d = f.array[static_cast<std::size_t>(i)];
        double v = 0.0;
        if (uiGetNumericDouble(d.iPanel, d.iCtrl)) {
            uiGetDouble(d.iPanel, d.iCtrl, &v);
        } else {
            int k = 0;
            uiGetInt(d.iPanel, d.iCtrl, &k);
            v = k;
        }
        return v;
    }

    ParamFenster* fenster_ = nullptr;
    int panel_ = 0;

private:
    // How far a value may be off after its trip in the module's units.
    static double toleranz(int nr)
    {
        int typ = -1;
        pvGetParamInfo(&typ, nr, 0);
        if (iGetParamTypeClass(typ) != 2) return 0.0;
        double f = 0.0;
        const int art = cGetParamFaktor(&f, nr);
        if (art == 1) return std::fabs(f) * 1.001 + 1e-9;
        return art >= 2 ? 0.01 : 1e-6;
    }
    bool sichtbar(ParamFenster& f, int nr)
    {
        const int i = f.iDeskriptor(nr);
        if (i < 0) return false;
        const sParArray& d = f.array[static_cast<std::size_t>(i)];
        return d.iCtrl != 0 && uiGetVisible(d.iPanel, d.iCtrl);
    }
    void eingabeGeprueft(ParamFenster& f, const Eingabe& e, double gewaehlt)
    {
        SCOPED_TRACE("edit of " + std::to_string(e.nr));
        const std::vector<Telegramm> t = telegramme();
        std::string alle;
        for (const Telegramm& x : t) alle += std::to_string(x.nr) + " ";
        ASSERT_GE(t.size(), e.telegramme.size()) << alle;
        std::vector<int> anfang;
        for (std::size_t i = 0; i < e.telegramme.size(); ++i) anfang.push_back(t[i].nr);
        EXPECT_EQ(anfang, e.telegramme) << alle;
        if (e.skalierung) {
            EXPECT_GT(t.size(), e.telegramme.size()) << "the scaling was not written again: " << alle;
        } else {
            EXPECT_EQ(t.size(), e.telegramme.size()) << alle;
        }
        for (std::size_t i = e.telegramme.size(); i < t.size(); ++i)
            EXPECT_TRUE(cGetSkalierteParam(t[i].nr, 1) == 1 || (t[i].nr >= 101 && t[i].nr <= 103)) << t[i].nr << " in " << alle;
        // Every value travelled as it is stored.
        for (const Telegramm& x : t) {
            if (x.nr == 0 || (x.nr >= 101 && x.nr <= 103)) continue;
            if (x.zweite && x.nr == kErsteBlockZeile) {
                EXPECT_EQ(x.text.size(), static_cast<std::size_t>(kLetzteBlockZeile - kErsteBlockZeile + 1));
                for (std::size_t k = 0; k < x.text.size(); ++k)
                    EXPECT_EQ(static_cast<unsigned char>(x.text[k]), speicher(kErsteBlockZeile + static_cast<int>(k), 0)) << "row " << k;
                continue;
            }
            const double s = speicher(x.nr, 0);
            EXPECT_NEAR(dTelegrammWert(x, s), s, toleranz(x.nr)) << x.nr;
        }
        // The edited value is stored and shown.
        const int i = f.iDeskriptor(e.nr);
        ASSERT_GE(i, 0);
        const double schritt = std::max(f.array[static_cast<std::size_t>(i)].dSchritt, toleranz(e.nr));
        EXPECT_NEAR(speicher(e.nr, 0), gewaehlt, schritt + 1e-9);
        EXPECT_NEAR(gezeigt(f, e.nr), speicher(e.nr, 0), toleranz(e.nr) + 1e-9);
        for (std::size_t k = 1; e.standard && k < e.telegramme.size(); ++k) {
            const int nr = e.telegramme[k];
            EXPECT_NEAR(speicher(nr, 0), standard(nr, 0), toleranz(nr) + 1e-9) << nr;
            if (sichtbar(f, nr)) {
                EXPECT_NEAR(gezeigt(f, nr), speicher(nr, 0), toleranz(nr) + 1e-9) << nr << " shown";
            }
        }
        for (const auto& [nr, v] : e.danach) {
            EXPECT_NEAR(speicher(nr, 0), v, toleranz(nr) + 1e-9) << nr;
            if (sichtbar(f, nr)) {
                EXPECT_NEAR(gezeigt(f, nr), v, toleranz(nr) + 1e-9) << nr << " shown";
            }
        }
    }

    void weiter()
    {
        const int vorher = iGetParamFensterEreignisse();
        orva_test::whenOpen(
            [this] { return panel_; },
            [this](int) {
                if (naechster_ >= schritte_.size()) return;
                Schritt& s = schritte_[naechster_++];
                const bool letzter = naechster_ == schritte_.size();
                if (s.tun) s.tun(*fenster_);
                if (!letzter) weiter();
            },
            [vorher, this] {
                if (naechster_ != 0 && iGetParamFensterEreignisse() <= vorher) return false;
                if (naechster_ >= schritte_.size()) return true;
                const Schritt& s = schritte_[naechster_];
                return !s.bereit || s.bereit(*fenster_);
            });
    }
    std::vector<Schritt> schritte_;
    std::size_t naechster_ = 0;
};

}  // namespace sigchain_test
