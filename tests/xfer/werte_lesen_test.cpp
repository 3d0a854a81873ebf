// The current-controller, valve-specific and status-counter reads against the
// simulated module in both generations: what they read and store, that they
// end quickly on a dead or silent link, and that a failed or cancelled read
// leaves the stored values as they were.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QtTest/QTest>

#include <chrono>
#include <cmath>
#include <functional>
#include <string>

#include "catalogue/parfactor.h"
#include "catalogue/parlimits.h"
#include "catalogue/parscale.h"
#include "catalogue/partest.h"
#include "comm/daten.h"
#include "resources/meldung_uir.h"
#include "ui/ui.h"
#include "ui/ui_qt.h"
#include "xfer/xfer_fixture.h"

namespace {

using orva_sim::Family;
using orva_sim::Fault;
using orva_sim::FaultKind;
using orva_sim::SimModule;
using orva_sim::WireValue;

constexpr int kStromParam = 906;  // a current-controller value of every card type, per solenoid

struct Modul {
    Family family;
    int generation;
    int cardType;
    int kanaele;
};

std::string modulName(const testing::TestParamInfo<Modul>& i) {
    return "Family" + std::to_string(static_cast<int>(i.param.family)) + "Gen" +
           std::to_string(i.param.generation) + "Card" + std::to_string(i.param.cardType);
}

// A timer that plays the user while a reader runs: it confirms the limit
// report, a window that waits for OK, (so no test can hang on one) and, when asked,
// presses Cancel on the progress window once the module has answered.
class Bediener {
    static bool istBericht(int panel) {
        const std::string t = uiGetPanelTitle(panel);
        return t == " Grenzwertfehler" || t == " Limiting error" || t == " Erreur valeur limite";
    }

public:
    Bediener() {
        panel_ = uiNewPanel(0, "t", 0, 0, 10, 10);
        timer_ = uiNewControl(panel_, UI_TIMER, "", 0, 0);
        uiSetTimerInterval(panel_, timer_, 0.005);
        uiSetCallback(panel_, timer_, [this](const UiEvent&) {
            if (const int p = uiTopPopup(); p && p != gemeldet_ && istBericht(p)) {
                gemeldet_ = p;  // one press per window
                ++berichte_;
                uiPostUserEvent({p, P_ERROR_OK, UI_EVENT_COMMIT, 0, 0});
            }
            const int status = iGetTransmitStatusPanel();
            if (status) fortschrittGesehen_ = true;
            if (abbrechenWenn_ && status && abbrechenWenn_()) {
                abbrechenWenn_ = nullptr;
                QTest::mouseClick(uiControlWidget(status, P_STATUS_ABBR), Qt::LeftButton);
            }
            return 0;
        });
        uiSetTimerEnabled(panel_, timer_, true);
    }
    ~Bediener() { uiDiscardPanel(panel_); }
    Bediener(const Bediener&) = delete;
    Bediener& operator=(const Bediener&) = delete;

    void abbrechenWenn(std::function<bool()> bedingung) { abbrechenWenn_ = std::move(bedingung); }
    int berichte() const { return berichte_; }
    bool fortschrittGesehen() const { return fortschrittGesehen_; }

private:
    int panel_ = 0;
    int timer_ = 0;
    int gemeldet_ = 0;
    int berichte_ = 0;
    bool fortschrittGesehen_ = false;
    std::function<bool()> abbrechenWenn_;
};

// The entries of the program's storage that differ between two copies.
std::vector<std::string> geaendert(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    std::vector<std::string> d;
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        const std::string x = i < a.size() ? a[i] : "-";
        const std::string y = i < b.size() ? b[i] : "-";
        if (x != y) d.push_back(x + " -> " + y);
    }
    return d;
}

class Leser : public testing::TestWithParam<Modul> {
protected:
    void SetUp() override {
        const Modul m = GetParam();
        sim_ = std::make_unique<SimModule>(orva_sim::makeProfile(m.family, m.generation, m.cardType));
        ASSERT_TRUE(sim_->start());
        xfer_test::verbinde(*sim_, m.generation, m.kanaele);
        iSetSprache(0);  // the texts below are compared in German
        // The program holds the module's own set, as after the start-up read
        // (the first generation answers for the channel selected on the module).
        if (m.generation == 2) {
            ASSERT_EQ(cWerteLesen(-1, -1, 0, MasterParamTypes(), MasterParamList()), 0);
        } else {
            for (int k = m.kanaele - 1; k >= 0; --k) {
                cSetKanalNr(k);
                ASSERT_EQ(cSendAutoSingleValue(101, 0, &k), 0);
                ASSERT_EQ(cWerteLesen(208, -1, 0, MasterParamTypes(), MasterParamList()), 0);
            }
        }
        cSetKanalNr(0);
        vTakeMeldungHistory();
        sim_->clearWireLog();
    }
    void TearDown() override {
        iShowTransmitStatus(3, nullptr, 0, 1);
        qvlClose();
        vSetKomFlag(0);
        sim_->stop();
    }

    // Puts a value of the current-controller parameter into the module for a
    // solenoid, in module units; returns it in program units.
    double setzeStromwert(int magnet, double anteil) {
        double lo = 0.0, hi = 0.0, f = 1.0;
        cGetParamMinVal(&lo, kStromParam, magnet);
        cGetParamMaxVal(&hi, kStromParam, magnet);
        EXPECT_EQ(cGetParamFaktor(&f, kStromParam), 1);
        const long roh = std::lround((lo + (hi - lo) * anteil) / f);
        setzeRoh(magnet, roh);
        return static_cast<double>(roh) * f;
    }
    void setzeRoh(int magnet, long roh) {
        int gruppe = 0;
        const int nr = iGetParamGruppeMC(&gruppe, kStromParam);
        if (GetParam().generation == 1) {
            sim_->setV1(gruppe, nr, magnet, std::to_string(roh));
        } else {
            const auto alt = sim_->v2(gruppe, nr, magnet);
            ASSERT_TRUE(alt);
            WireValue v = *alt;
            v.number = static_cast<std::uint32_t>(roh);
            sim_->setV2(gruppe, nr, magnet, v);
        }
    }
    double gespeichert(int magnet) {
        double d = 0.0;
        cGetParamValue(kStromParam, magnet, nullptr, nullptr, &d);
        return d;
    }
    // Side A of channel 0 drives solenoid 0, side B solenoid 1.
    void seitenZuordnen() {
        cSetParamValue(901, 0, nullptr, 0, 0.0);
        cSetParamValue(902, 0, nullptr, 1, 0.0);
    }

    std::unique_ptr<SimModule> sim_;
};

TEST_P(Leser, CurrentControllerReadStoresBothSidesOfTheChannel) {
    seitenZuordnen();
    const double a = setzeStromwert(0, 0.25);
    const double b = setzeStromwert(1, 0.5);
    ASSERT_NE(a, b);
    Bediener bediener;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(iReadStromregParameter(), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_DOUBLE_EQ(gespeichert(0), a);
    EXPECT_DOUBLE_EQ(gespeichert(1), b);
    EXPECT_EQ(cGetKomFlag(), 1);
    EXPECT_TRUE(bediener.fortschrittGesehen());
    EXPECT_EQ(iGetTransmitStatusPanel(), 0) << "the progress window is closed";
    // The limit test ran afterwards; its report shows exactly when it found something.
    EXPECT_EQ(bediener.berichte(), psGetTestParErrors().empty() ? 0 : 1);
}

TEST_P(Leser, CurrentControllerReadOnADeadOrSilentLinkEndsOffLineWithTheValuesKept) {
    const Fault fehler[] = {
        Fault{FaultKind::DieMidAnswer, 1, 1},
        Fault{FaultKind::Silence, 1, -1},
        Fault{FaultKind::Garbage, 1, -1},
    };
    for (const Fault& f : fehler) {
        SCOPED_TRACE(static_cast<int>(f.kind));
        sim_->revive();
        sim_->clearFaults();
        vSetKomFlag(1);
        seitenZuordnen();
        setzeStromwert(0, 0.25);
        setzeStromwert(1, 0.5);
        const auto vorher = xfer_test::programmSpeicher();
        sim_->injectFault(f);
        Bediener bediener;
        const auto start = std::chrono::steady_clock::now();
        const int r = iReadStromregParameter();
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
        EXPECT_NE(r, 0);
        EXPECT_NE(r, -1) << "a failure is no 'not on-line'";
        EXPECT_EQ(cGetKomFlag(), 0);
        EXPECT_THAT(geaendert(vorher, xfer_test::programmSpeicher()), testing::IsEmpty());
        EXPECT_EQ(iGetTransmitStatusPanel(), 0);
        EXPECT_EQ(bediener.berichte(), 0) << "no limit test after a failure";
    }
}

TEST_P(Leser, CancelledCurrentControllerReadPutsTheValuesBack) {
    seitenZuordnen();
    setzeStromwert(0, 0.25);
    setzeStromwert(1, 0.5);
    const auto vorher = xfer_test::programmSpeicher();
    vMeldungScript({MELDUNG_PRESS_1});  // Yes, break the communication off
    Bediener bediener;
    // Cancel once the first value has come from the module.
    bediener.abbrechenWenn([this] { return sim_->sent().size() > 8; });
    EXPECT_EQ(iReadStromregParameter(), 2);
    EXPECT_EQ(cGetKomFlag(), 0);
    EXPECT_THAT(geaendert(vorher, xfer_test::programmSpeicher()), testing::IsEmpty());
    const auto boxen = vTakeMeldungHistory();
    ASSERT_EQ(boxen.size(), 2u);
    EXPECT_NE(boxen[0].text.find("abbrechen?"), std::string::npos);
    EXPECT_NE(boxen[1].text.find("abgebrochen!"), std::string::npos);
    EXPECT_EQ(iGetTransmitStatusPanel(), 0);
}

TEST_P(Leser, ValveSpecificReadOnADeadLinkKeepsTheValues) {
    const auto vorher = xfer_test::programmSpeicher();
    // Values the module would deliver, different from the program's.
    setzeStromwert(0, 0.75);
    sim_->injectFault(Fault{FaultKind::DieMidAnswer, 6, 1});
    cSetKanalNr(1);
    const auto start = std::chrono::steady_clock::now();
    const signed char r = cReadVentSpezParam(1, 1);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    EXPECT_NE(r, 0);
    EXPECT_NE(r, -1);
    EXPECT_EQ(cGetKomFlag(), 0);
    EXPECT_THAT(geaendert(vorher, xfer_test::programmSpeicher()), testing::IsEmpty());
    EXPECT_EQ(iGetKanalNr(), 1) << "the channel the user had";
    EXPECT_EQ(iGetTransmitStatusPanel(), 0);
}

TEST_P(Leser, ValveSpecificReadTakesTheModulesValues) {
    const double wert = setzeStromwert(1, 0.75);
    ASSERT_NE(gespeichert(1), wert);
    EXPECT_EQ(cReadVentSpezParam(1, 1), 0);
    EXPECT_DOUBLE_EQ(gespeichert(1), wert);
    EXPECT_EQ(cGetKomFlag(), 1);
}

TEST_P(Leser, StatusCounterOnADeadLinkStaysAndIsNotReportedAsARestart) {
    if (cSetParamValue(kStatusZaehlerParam, 0, nullptr, 41, 0.0) != 0)
        GTEST_SKIP() << "the first generation keeps no status counter";
    sim_->injectFault(Fault{FaultKind::Silence, 0, -1});
    vReadStatusCounter();
    EXPECT_EQ(iGetIntParamValue(kStatusZaehlerParam, 0, 0), 41);
    for (const auto& box : vTakeMeldungHistory()) EXPECT_EQ(box.text.find("neu gestartet"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Module, Leser,
                         testing::Values(Modul{Family::RLQ, 1, 1, 2}, Modul{Family::ZT4, 2, 1, 2},
                                         Modul{Family::ZT4, 2, 3, 2}),
                         modulName);

}  // namespace
