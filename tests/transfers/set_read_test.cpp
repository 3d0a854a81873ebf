// The current-controller, valve-specific and status-counter reads against the
// simulated module in both generations: what they read and store, that they
// end quickly on a dead or silent link, and that a failed or cancelled read
// leaves the stored values as they were.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/test_env.h"

// Before the Qt headers, whose "slots" keyword it would meet.
#include "comm/transfers_internal.h"

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QtTest/QTest>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <functional>
#include <string>

#include "catalogue/factors.h"
#include "catalogue/limits.h"
#include "catalogue/scaling.h"
#include "catalogue/tags.h"
#include "catalogue/limit_test.h"
#include "comm/data_reads.h"
#include "comm/qvlv2_link.h"
#include "ui/message_panels.h"
#include "ui/ui.h"
#include "ui/ui_qt.h"
#include "transfers/transfer_fixture.h"
#include "catalogue/state_params.h"
#include "common/line_timeouts.h"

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

// Notes that the progress window was shown: its showing is seen as it
// happens, whether or not a timer gets its turn while a short read runs.
class FortschrittZeuge : public QObject {
public:
    FortschrittZeuge() { qApp->installEventFilter(this); }
    ~FortschrittZeuge() override { qApp->removeEventFilter(this); }
    bool gesehen() const { return gesehen_; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show && iGetTransmitStatusPanel()) gesehen_ = true;
        return QObject::eventFilter(o, e);
    }

private:
    bool gesehen_ = false;
};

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
            const int kanalStatus = iGetKanalTransmitStatusPanel();
            if (status) fortschrittGesehen_ = true;
            if (abbrechenWenn_ && (status || kanalStatus) && abbrechenWenn_()) {
                abbrechenWenn_ = nullptr;
                QTest::mouseClick(status ? uiControlWidget(status, P_STATUS_ABBR)
                                         : uiControlWidget(kanalStatus, P_STAT_KAN_ABBR),
                                  Qt::LeftButton);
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
    bool fortschrittGesehen() const { return fortschrittGesehen_ || zeuge_.gesehen(); }

private:
    int panel_ = 0;
    int timer_ = 0;
    int gemeldet_ = 0;
    int berichte_ = 0;
    bool fortschrittGesehen_ = false;
    FortschrittZeuge zeuge_;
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

class SetReader : public xfer_test::Online<testing::TestWithParam<Modul>> {
protected:
    void SetUp() override {
        const Modul m = GetParam();
        ASSERT_NO_FATAL_FAILURE(online(orva_sim::makeProfile(m.family, m.generation, m.cardType), m.generation, m.kanaele));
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
        Online::TearDown();
    }

    // Puts a value of the current-controller parameter into the module for a
    // solenoid, in module units; returns it in program units. The factor is
    // that solenoid's own (it follows the solenoid type of the channel that
    // drives it).
    double setzeStromwert(int magnet, double anteil) {
        double lo = 0.0, hi = 0.0, f = 1.0;
        const int gemerkt = iGetMagnetIndex();
        vSetMagnetIndex(magnet);
        cGetParamMinVal(&lo, kStromParam, magnet);
        cGetParamMaxVal(&hi, kStromParam, magnet);
        EXPECT_EQ(cGetParamFaktor(&f, kStromParam), 1);
        vSetMagnetIndex(gemerkt);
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
    static double gespeichert(int magnet) {
        double d = 0.0;
        cGetParamValue(kStromParam, magnet, nullptr, nullptr, &d);
        return d;
    }
    // Side A of channel 0 drives solenoid 0, side B solenoid 1.
    void seitenZuordnen() {
        cSetParamValue(901, 0, nullptr, 0, 0.0);
        cSetParamValue(902, 0, nullptr, 1, 0.0);
    }
    // The solenoids of channel 0's two sides that the module has: its
    // configuration may name only one.
    static int magneteDerSeiten() { return std::min(2, cGetAnzahlMagnete()); }

};

TEST_P(SetReader, CurrentControllerReadStoresBothSidesOfTheChannel) {
    seitenZuordnen();
    const double anteil[] = {0.25, 0.5};
    double soll[2] = {};
    for (int m = 0; m < magneteDerSeiten(); ++m) {
        soll[m] = setzeStromwert(m, anteil[m]);
        ASSERT_NE(gespeichert(m), soll[m]) << "solenoid " << m;
    }
    Bediener bediener;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(iReadStromregParameter(), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(orva_test::kHangMs));
    for (int m = 0; m < magneteDerSeiten(); ++m) EXPECT_DOUBLE_EQ(gespeichert(m), soll[m]) << "solenoid " << m;
    EXPECT_EQ(cGetKomFlag(), 1);
    EXPECT_TRUE(bediener.fortschrittGesehen());
    EXPECT_EQ(iGetTransmitStatusPanel(), 0) << "the progress window is closed";
    // The limit test ran afterwards; its report shows exactly when it found something.
    EXPECT_EQ(bediener.berichte(), psGetTestParErrors().empty() ? 0 : 1);
}

TEST_P(SetReader, CurrentControllerReadOnADeadOrSilentLinkEndsOffLineWithTheValuesKept) {
    orva_test::KurzeLeitungsZeiten kurz;  // only that the waits run out matters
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
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(orva_test::kHangMs));
        EXPECT_NE(r, 0);
        EXPECT_NE(r, -1) << "a failure is no 'not on-line'";
        EXPECT_EQ(cGetKomFlag(), 0);
        EXPECT_THAT(geaendert(vorher, xfer_test::programmSpeicher()), testing::IsEmpty());
        EXPECT_EQ(iGetTransmitStatusPanel(), 0);
        EXPECT_EQ(bediener.berichte(), 0) << "no limit test after a failure";
    }
}

// A reader cancelled once the first values have come from the module, the
// question answered Yes.
void abbrechenMitJa(SimModule& sim, const std::function<int()>& lesen) {
    cSetParamValue(901, 0, nullptr, 0, 0.0);
    cSetParamValue(902, 0, nullptr, 1, 0.0);
    const auto vorher = xfer_test::programmSpeicher();
    vMeldungScript({MELDUNG_PRESS_1});
    Bediener bediener;
    bediener.abbrechenWenn([&sim] { return sim.sent().size() > 8; });
    // A progress window looks at its events at most every 0.1 s, and a
    // press made at one look is seen at the next. Each answer comes 0.12 s
    // late (well within the 0.5 s time-out), so every answer is followed by
    // a look: the press made after the first answer is seen after the second,
    // while the read still has values to come, however busy the machine.
    sim.injectFault(Fault{FaultKind::Delay, 0, -1, 120});
    EXPECT_EQ(lesen(), 2);
    EXPECT_EQ(cGetKomFlag(), 0);
    EXPECT_THAT(geaendert(vorher, xfer_test::programmSpeicher()), testing::IsEmpty());
    const auto boxen = vTakeMeldungHistory();
    ASSERT_EQ(boxen.size(), 2u);
    EXPECT_NE(boxen[0].text.find("abbrechen?"), std::string::npos);
    EXPECT_NE(boxen[1].text.find("abgebrochen!"), std::string::npos);
    EXPECT_EQ(iGetTransmitStatusPanel(), 0);
}

TEST_P(SetReader, CancelledCurrentControllerReadPutsTheValuesBack) {
    setzeStromwert(0, 0.25);
    setzeStromwert(1, 0.5);
    abbrechenMitJa(*sim_, [] { return iReadStromregParameter(); });
}

TEST_P(SetReader, CancelledValveSpecificReadPutsTheValuesBack) {
    setzeStromwert(0, 0.25);
    setzeStromwert(1, 0.5);
    abbrechenMitJa(*sim_, [] { return static_cast<int>(cReadVentSpezParam(1, 1)); });
}

TEST_P(SetReader, ValveSpecificReadOnADeadLinkKeepsTheValues) {
    orva_test::KurzeLeitungsZeiten kurz;  // only that the waits run out matters
    const auto vorher = xfer_test::programmSpeicher();
    // Values the module would deliver, different from the program's.
    setzeStromwert(0, 0.75);
    sim_->injectFault(Fault{FaultKind::DieMidAnswer, 6, 1});
    cSetKanalNr(1);
    const auto start = std::chrono::steady_clock::now();
    const signed char r = cReadVentSpezParam(1, 1);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(orva_test::kHangMs));
    EXPECT_NE(r, 0);
    EXPECT_NE(r, -1);
    EXPECT_EQ(cGetKomFlag(), 0);
    EXPECT_THAT(geaendert(vorher, xfer_test::programmSpeicher()), testing::IsEmpty());
    EXPECT_EQ(iGetKanalNr(), 1) << "the channel the user had";
    EXPECT_EQ(iGetTransmitStatusPanel(), 0);
}

TEST_P(SetReader, ValveSpecificReadTakesTheModulesValues) {
    seitenZuordnen();
    const int magnet = cGetAnzahlMagnete() - 1;  // the module's last solenoid
    const double wert = setzeStromwert(magnet, 0.75);
    ASSERT_NE(gespeichert(magnet), wert);
    EXPECT_EQ(cReadVentSpezParam(1, 1), 0);
    EXPECT_DOUBLE_EQ(gespeichert(magnet), wert);
    EXPECT_EQ(cGetKomFlag(), 1);
}

TEST_P(SetReader, StatusCounterOnADeadLinkStaysAndIsNotReportedAsARestart) {
    orva_test::KurzeLeitungsZeiten kurz;  // only that the waits run out matters
    if (cSetParamValue(kStatusZaehlerParam, 0, nullptr, 41, 0.0) != 0)
        GTEST_SKIP() << "the first generation keeps no status counter";
    sim_->injectFault(Fault{FaultKind::Silence, 0, -1});
    vReadStatusCounter();
    EXPECT_EQ(iGetIntParamValue(kStatusZaehlerParam, 0, 0), 41);
    for (const auto& box : vTakeMeldungHistory()) EXPECT_EQ(box.text.find("neu gestartet"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Module, SetReader,
                         testing::Values(Modul{Family::RLQ, 1, 1, 2}, Modul{Family::ZT4, 2, 1, 2},
                                         Modul{Family::ZT4, 2, 3, 2}, Modul{Family::GN6, 2, 3, 1}, Modul{Family::HX5, 2, 1, 2},
                                         Modul{Family::BZF, 2, 0, 1}, Modul{Family::QRN, 2, 3, 2}),
                         modulName);

}  // namespace

namespace {

// Group reads of the parameter set, one module per generation.
class GroupReads : public xfer_test::Online<testing::TestWithParam<int>> {
protected:
    void SetUp() override {
        const int gen = GetParam();
        ASSERT_NO_FATAL_FAILURE(online(orva_sim::makeProfile(gen == 1 ? Family::RLQ : Family::ZT4, gen, 1), gen, 2));
        cSetKanalNr(0);
    }
};

// The fieldbus codes go to the list reader in both generations (the lists
// themselves are tested with the fieldbus transfers): a module without lists
// gives empty lists, and the link stays.
TEST_P(GroupReads, FieldbusCodesReadTheModulesListsAndTheLinkStays) {
    if (GetParam() == 1)
        for (int code = 144; code <= 148; ++code) sim_->setBusListV1(code, {{"-1"}});
    else
        for (int pnu = 202; pnu <= 206; ++pnu) sim_->setBusListV2(pnu, {{"-1"}});
    for (int code = 144; code <= 148; ++code) {
        SCOPED_TRACE(code);
        EXPECT_EQ(cWerteLesen(code, 1, 0, MasterParamTypes(), MasterParamList()), 0);
        EXPECT_EQ(cGetKomFlag(), 1);
    }
}

TEST_P(GroupReads, AValueOfAnotherCardTypeKeepsItsStoredValue) {
    // A value of the channel group that this card type does not have.
    const int code = GetParam() == 1 ? 212 : 4;
    int param = 0, nr = -1, gruppe = 0;
    for (int p : MasterParamList()) {
        const int n = iGetParamGruppePC(&gruppe, p);
        int typ = -1;
        if (gruppe == code && n >= 0 && !bParamAufKarte(p, vGetOKByte()) && pvGetParamInfo(&typ, p, 0) &&
            iGetParamTypeClass(typ) == 1) {
            param = p;
            nr = n;
            break;
        }
    }
    if (param == 0) GTEST_SKIP() << "every value of the group exists on this card type";
    int mc = 0;
    const int mcNr = iGetParamGruppeMC(&mc, param);
    if (GetParam() == 1) sim_->setV1(mc, mcNr, 0, "3");
    else if (auto v = sim_->v2(mc, mcNr, 0)) sim_->setV2(mc, mcNr, 0, WireValue{v->kind, 3, {}});
    cSetParamValue(param, 0, nullptr, 7, 0.0);
    ASSERT_EQ(cWerteLesen(code, 1, 0, MasterParamTypes(), MasterParamList()), 0) << param << " nr " << nr;
    EXPECT_EQ(iGetIntParamValue(param, 0, 0), 7) << param;
}

TEST_P(GroupReads, ACancelledFullReadPutsBackWhatItHadRead) {
    for (int p : MasterParamList()) {
        int typ = -1;
        if (p > 103 && pvGetParamInfo(&typ, p, 0) && iGetParamTypeClass(typ) == 1) cSetParamValue(p, 0, nullptr, 77, 0.0);
    }
    const auto vorher = xfer_test::programmSpeicher();
    Bediener bediener;
    const bool erste = GetParam() == 1;
    // Cancel once values of the set have come (the first groups are short).
    bediener.abbrechenWenn([this, erste] { return sim_->sent().size() > (erste ? 10u : 0u); });
    sim_->injectFault(Fault{FaultKind::Delay, 0, -1, erste ? 2 : 15});
    // The first generation's caller shows the progress of the groups.
    if (erste) iShowKanalTransmitStatus(1, "", "", 0, 10, 0);
    EXPECT_EQ(cWerteLesen(erste ? 208 : -1, -1, 0, MasterParamTypes(), MasterParamList()), 2);
    if (erste) iShowKanalTransmitStatus(4, nullptr, nullptr, 0, 0, 1);
    EXPECT_FALSE(sim_->sent().empty()) << "the read had begun";
    EXPECT_THAT(geaendert(vorher, xfer_test::programmSpeicher()), testing::IsEmpty());
}

// The groups of one reading (a module's whole set) are one read: a group
// cancelled puts back the groups read before it as well.
TEST_P(GroupReads, ACancelledGroupOfAReadingPutsBackTheGroupsReadBeforeIt) {
    for (int p : MasterParamList()) {
        int typ = -1;
        if (p > 103 && pvGetParamInfo(&typ, p, 0) && iGetParamTypeClass(typ) == 1) cSetParamValue(p, 0, nullptr, 77, 0.0);
    }
    const auto vorher = xfer_test::programmSpeicher();
    const bool erste = GetParam() == 1;
    const int code = erste ? 208 : -1;
    WerteLesung lesung;
    if (erste) iShowKanalTransmitStatus(1, "", "", 0, 10, 0);
    ASSERT_EQ(cWerteLesen(code, -1, 0, MasterParamTypes(), MasterParamList()), 0);
    ASSERT_THAT(geaendert(vorher, xfer_test::programmSpeicher()), testing::Not(testing::IsEmpty()))
        << "the first group brought the module's values";
    Bediener bediener;
    const std::size_t gesendet = sim_->sent().size();
    bediener.abbrechenWenn([this, erste, gesendet] { return sim_->sent().size() > gesendet + (erste ? 10u : 0u); });
    sim_->injectFault(Fault{FaultKind::Delay, 0, -1, erste ? 2 : 15});
    EXPECT_EQ(cWerteLesen(code, -1, 0, MasterParamTypes(), MasterParamList()), 2);
    if (erste) iShowKanalTransmitStatus(4, nullptr, nullptr, 0, 0, 1);
    EXPECT_THAT(geaendert(vorher, xfer_test::programmSpeicher()), testing::IsEmpty());
}

// Each reading remembers the values as they are at its own start: a reading
// cancelled after an earlier one had finished puts back what the program
// held in between, never what the earlier reading had found.
TEST_P(GroupReads, ACancelledReadingAfterAFinishedOnePutsBackTheValuesBetweenThem) {
    const auto setzeAlle = [](int wert) {
        for (int p : MasterParamList()) {
            int typ = -1;
            if (p > 103 && pvGetParamInfo(&typ, p, 0) && iGetParamTypeClass(typ) == 1)
                cSetParamValue(p, 0, nullptr, wert, 0.0);
        }
    };
    const bool erste = GetParam() == 1;
    const int code = erste ? 208 : -1;
    setzeAlle(77);
    const auto vorDerErsten = xfer_test::programmSpeicher();
    {
        WerteLesung lesung;
        if (erste) iShowKanalTransmitStatus(1, "", "", 0, 10, 0);
        ASSERT_EQ(cWerteLesen(code, -1, 0, MasterParamTypes(), MasterParamList()), 0);
        if (erste) iShowKanalTransmitStatus(4, nullptr, nullptr, 0, 0, 1);
    }
    setzeAlle(55);
    const auto dazwischen = xfer_test::programmSpeicher();
    ASSERT_THAT(geaendert(vorDerErsten, dazwischen), testing::Not(testing::IsEmpty()));
    Bediener bediener;
    const std::size_t gesendet = sim_->sent().size();
    bediener.abbrechenWenn([this, erste, gesendet] { return sim_->sent().size() > gesendet + (erste ? 10u : 0u); });
    sim_->injectFault(Fault{FaultKind::Delay, 0, -1, erste ? 2 : 15});
    {
        WerteLesung lesung;
        if (erste) iShowKanalTransmitStatus(1, "", "", 0, 10, 0);
        EXPECT_EQ(cWerteLesen(code, -1, 0, MasterParamTypes(), MasterParamList()), 2);
        if (erste) iShowKanalTransmitStatus(4, nullptr, nullptr, 0, 0, 1);
    }
    EXPECT_GT(sim_->sent().size(), gesendet) << "the second reading had begun";
    EXPECT_THAT(geaendert(dazwischen, xfer_test::programmSpeicher()), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Generation, GroupReads, testing::Values(1, 2));

TEST(ConfigurationRead, AShortStringKeepsTheLengthItsGenerationGives) {
    SimModule sim(orva_sim::makeProfile(Family::RLQ, 1, 1));
    ASSERT_TRUE(sim.start());
    xfer_test::verbinde(sim, 1, 2);
    int code = 0;
    const int nr = iGetParamGruppePC(&code, 10544);
    int mc = 0;
    const int mcNr = iGetParamGruppeMC(&mc, 10544);
    ASSERT_GE(nr, 32);
    const std::string zeichen = "ABCDEFGHIJKLMNOPQRSTUVWYZabcdefghijklmnopqrstuvwyz";
    const struct {
        std::size_t laenge;
        std::size_t behalten;
    } faelle[] = {{20, 20}, {30, 30}, {38, 30}, {39, 38}, {40, 38}, {44, 38}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.laenge);
        sim.setV1(mc, mcNr, 0, zeichen.substr(0, f.laenge));
        cSetParamValue(10544, 0, std::string(64, '#').c_str(), 0, 0.0);
        ASSERT_EQ(cWerteLesen(code, 1, nr, MasterParamTypes(), MasterParamList()), 0);
        std::string gelesen;
        cGetParamValue(10544, 0, &gelesen, nullptr, nullptr);
        ASSERT_EQ(gelesen.size(), 64u) << "the storage completes a short string";
        EXPECT_EQ(gelesen.substr(0, f.behalten), zeichen.substr(0, f.behalten));
        // What follows is the storage's filling, nothing of the module's text.
        EXPECT_EQ(gelesen.find_first_of(zeichen.substr(f.behalten)), std::string::npos) << gelesen;
    }
    qvlClose();
    vSetKomFlag(0);
    sim.stop();
}

TEST(FactorReads, AFailedReadForgetsTheFactorsItHadRead) {
    SimModule sim(orva_sim::makeProfile(Family::ZT4, 2, 1));
    ASSERT_TRUE(sim.start());
    xfer_test::verbinde(sim, 2, 2);
    vInitFaktStruct(vGetOKByte().c_str());
    cSetKanalNr(0);
    int gruppe = 0;
    ASSERT_GE(iGetParamGruppeMC(&gruppe, 11528), 0);
    // A read of the whole group that succeeds: it takes the factor from the module.
    ucSetFaktorReady(11528, 0, 0);
    ASSERT_EQ(cWerteLesen(gruppe, 0, 0, MasterParamTypes(), MasterParamList()), 0);
    ASSERT_EQ(ucGetFaktorReady(11528, 0), 1);
    // Every request of that read is a plain read of 7 bytes.
    const std::size_t anfragen = sim.received().size() / 7;
    ASSERT_GT(anfragen, 2u);
    double vorher = 0.0;
    cGetParamValue(11528, 0, nullptr, nullptr, &vorher);
    // The same read again with every factor unknown, dying at its last answer.
    vInitFaktStruct(vGetOKByte().c_str());
    cSetParamValue(11528, 0, nullptr, 0, vorher + 5.0);
    sim.clearWireLog();
    sim.injectFault(Fault{FaultKind::DieMidAnswer, static_cast<int>(anfragen) - 1, 1});
    EXPECT_EQ(cWerteLesen(gruppe, 0, 0, MasterParamTypes(), MasterParamList()), 1);
    EXPECT_EQ(cGetKomFlag(), 0);
    double danach = 0.0;
    cGetParamValue(11528, 0, nullptr, nullptr, &danach);
    EXPECT_DOUBLE_EQ(danach, vorher + 5.0);
    EXPECT_EQ(ucGetFaktorReady(11528, 0), 0) << "the stored factor is not the module's";
    qvlClose();
    vSetKomFlag(0);
    sim.stop();
}

TEST(ReadErrorText, EachCodeOfAFailedReadHasItsText) {
    vResetOrvadefState();
    vSetInterface(0);
    iSetSprache(1);
    const struct {
        int code;
        const char* text;  // nullptr: nothing is shown
    } faelle[] = {
        {-99, "Please check the RS232 connection!"},
        {13, "No communication possible with the connected controller card!"},
        {1, "Please check or reset\nthe controller card!"},
        {-2013, "No communication possible with the connected controller card!\n"},
        {5, nullptr},
        {0, nullptr},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.code);
        vTakeMeldungHistory();
        vFehlertextNachCode(f.code);
        const auto boxen = vTakeMeldungHistory();
        if (!f.text) {
            EXPECT_TRUE(boxen.empty());
            continue;
        }
        ASSERT_EQ(boxen.size(), 1u);
        EXPECT_EQ(boxen[0].text.rfind(f.text, 0), 0u) << boxen[0].text;
    }
    iSetSprache(0);
}

}  // namespace

namespace {

// After a read of the whole set the program holds the module's own factors,
// whether the module is read value by value or group by group (its factors
// travel as IEEE singles in both), and each of them counts as known.
struct FaktorFall {
    Family family;
    int cardType;
    int kanaele;
    bool gruppenLesen;
};

class FactorsAsReported : public testing::TestWithParam<FaktorFall> {
protected:
    void TearDown() override { vSetQVLv2GrpLesenFlag(0); }
};

TEST_P(FactorsAsReported, EveryFactorOfTheModuleIsStoredAsTheModuleReportsIt) {
    const FaktorFall fall = GetParam();
    SimModule sim(orva_sim::makeProfile(fall.family, 2, fall.cardType));
    ASSERT_TRUE(sim.start());
    xfer_test::verbinde(sim, 2, fall.kanaele);
    vSetQVLv2GrpLesenFlag(fall.gruppenLesen ? 1 : 0);
    // The module's factors, each ten times the program's default for it.
    struct Faktor {
        int nr;
        double modul;
    };
    std::vector<Faktor> faktoren;
    for (int nr : MasterParamList()) {
        std::string tags;
        vGetParamVersion(tags, nr);
        int gruppe = 0;
        const int pnu = iGetParamGruppeMC(&gruppe, nr);
        if (tags.find('f') == std::string::npos || !bParamAufKarte(nr, vGetOKByte()) || pnu < 0) continue;
        auto wire = sim.v2(gruppe, pnu, 0);
        ASSERT_TRUE(wire.has_value()) << nr;
        const float modul = std::bit_cast<float>(wire->number) * 10.0f;
        wire->number = std::bit_cast<std::uint32_t>(modul);
        sim.setV2(gruppe, pnu, 0, *wire);
        faktoren.push_back({nr, modul});
    }
    ASSERT_GT(faktoren.size(), 10u);
    ASSERT_EQ(cWerteLesen(-1, -1, 0, MasterParamTypes(), MasterParamList()), 0);
    for (const Faktor& f : faktoren) {
        SCOPED_TRACE(f.nr);
        // What the read took counts as known; what it left is read when asked for.
        const unsigned char bereit = ucGetFaktorReady(f.nr, 0);
        const bool inListe = ucSetFaktorReady(f.nr, 0, bereit) == 0;
        if (inListe && !bereit) {
            EXPECT_GE(cGetFaktReady(f.nr, 0, 1), 1);
        }
        double gespeichert = 0.0;
        cGetParamValue(f.nr, 0, nullptr, nullptr, &gespeichert);
        // A scaling factor counts in steps of the displayed unit; the others
        // are taken as they come, some kept to nine decimals at most.
        double eigen = 1.0;
        const double soll = cGetParamFaktor(&eigen, f.nr) == 1 ? f.modul * eigen : f.modul;
        EXPECT_NEAR(gespeichert, soll, std::max(std::fabs(soll) * 1e-6, 1e-9));
    }
    qvlClose();
    vSetKomFlag(0);
    sim.stop();
}

INSTANTIATE_TEST_SUITE_P(Module, FactorsAsReported,
                         testing::Values(FaktorFall{Family::ZT4, 3, 2, false}, FaktorFall{Family::ZT4, 3, 2, true},
                                         FaktorFall{Family::GN6, 3, 1, false}, FaktorFall{Family::GN6, 3, 1, true},
                                         FaktorFall{Family::HX5, 1, 2, true}),
                         [](const auto& i) {
                             return "Family" + std::to_string(static_cast<int>(i.param.family)) + "Card" +
                                    std::to_string(i.param.cardType) + (i.param.gruppenLesen ? "Groups" : "Values");
                         });

}  // namespace
