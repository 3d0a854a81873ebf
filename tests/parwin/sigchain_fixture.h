#pragma once
// A simulated module with the program on-line to it, identified as the
// program identifies a module (version check with the module's configuration
// string and software version), and a driver that runs a parameter window
// through a list of user steps.
#include "transfers/transfer_fixture.h"

#include "app/version_check.h"
#include "catalogue/limit_test.h"
#include "catalogue/state_params.h"
#include "common/window_helpers.h"
#include "parwin/parameter_window.h"
#include "parwin/temp_store.h"
#include "ui/ui.h"

#include <functional>
#include <optional>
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
};
inline const Geraet kZT4Regler{"ZT4 enhanced controller", orva_sim::Family::ZT4, 2, 3, true};
inline const Geraet kRLQ1{"RLQ first generation", orva_sim::Family::RLQ, 1, 3, false};
inline const Geraet kGN6{"GN6", orva_sim::Family::GN6, 2, 1, false};
inline const Geraet kZT4Verstaerker{"ZT4 amplifier", orva_sim::Family::ZT4, 2, 1, false};
inline const Geraet kQRN{"QRN with fieldbus", orva_sim::Family::QRN, 2, 1, false};
inline const Geraet kLPH{"ZT4 LPH", orva_sim::Family::ZT4, 2, 3, false, true};

enum : int { kParSoftwareVersion = 10542, kKonfigLayout = 24, kKonfigLph = 39 };

// Sets feature bits of one place of a configuration string.
inline void merkmal(std::string& konfig, int platz, int bits)
{
    const unsigned char c = static_cast<unsigned char>(konfig[static_cast<std::size_t>(platz)]);
    const int alt = c == 'x' || c == 'X' ? 0 : (c - '0') & 0x7F;
    konfig[static_cast<std::size_t>(platz)] = static_cast<char>((alt | bits) + '0');
}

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
