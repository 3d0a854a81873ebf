// Profiles > Generator on the started program, on a module that holds a
// profile of two sequences, driven with keys and the mouse: what the module
// keeps after Accept and OK is the profile the program shows. Accept on the
// first sequence leaves the module's profile whole; OK after Accept asks
// nothing when the module took the value typed in its own resolution; and a
// value the module's write field cannot hold is refused at the field, so
// that program and module never disagree.
#include <QAbstractSpinBox>
#include <QApplication>
#include <QTest>
#include <QTimer>

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "catalogue/profile_store.h"
#include "comm/qvlv2_error_window.h"
#include "fieldbus/profile_window.h"
#include "program_fixture.h"
#include "resources/qvlv2_error_panels.h"

namespace program_test {
namespace {

using menu_driver::warteBis;
using orva_sim::Family;
using orva_sim::ProfileRecord;
using orva_sim::WireValue;
using roads_test::texte;

constexpr int kMenuProfile = 32, kPunktGenerator = 33;
constexpr int kKonfigFunktionen = 23;   // the string's functions, bit 6 the profile generator
constexpr int kBitProfilGenerator = 0x40;
constexpr double kFaktor = 0.001;       // command value, speed and ramps, program unit per device unit

// Places in the module's transfer record (its positions from 2 on).
enum : std::size_t { kRecFlags = 0, kRecPos = 1, kRecBeschl = 2, kRecGeschw = 3, kRecVerzoeg = 4, kRecStop = 5, kRecAusgang = 6 };

struct Sequenz {
    double pos, geschw, beschl, verzoeg;
};

class ProfilGenerator : public ProgrammStart {
protected:
    // The module of the test with its profile generator, holding `sequenzen`
    // in its first profile; the program started on it.
    void starteMitProfil(const std::vector<Sequenz>& sequenzen) {
        const roads_test::Modul m = GetParam();
        auto profil = orva_sim::makeProfile(m.family, m.generation, m.cardType);
        char& f = profil.configuration[kKonfigFunktionen];
        f = static_cast<char>('0' + (((static_cast<unsigned char>(f) - '0') & 0x7F) | kBitProfilGenerator));
        sim_ = std::make_unique<orva_sim::SimModule>(profil);
        ASSERT_TRUE(sim_->start());
        listed_ = std::make_unique<orva_sim::ListedPort>(*sim_, true);
        vSetInterface(1);
        vSetDevice(static_cast<int>(m.family));
        bereinigen();
        std::vector<ProfileRecord> records;
        for (const Sequenz& s : sequenzen) records.push_back(satz(s));
        sim_->setProfileRecords(0, records);
        ASSERT_NO_FATAL_FAILURE(starte());
        ASSERT_EQ(cGetKomFlag(), 1);
        ASSERT_EQ(cGetProfGenFlag(), 1);
        ASSERT_EQ(iAnzSequenzen(0, 1), static_cast<int>(sequenzen.size())) << "the program read the module's profile";
        roads_test::meldungenAn();
        vTakeMeldungHistory();
    }

    // A sequence as the module keeps it, each value in the width its record has.
    ProfileRecord satz(const Sequenz& s) const {
        ProfileRecord r{};
        std::array<std::uint32_t, orva_sim::kProfileRecordValues> v{};
        v[kRecPos] = geraet(s.pos);
        v[kRecGeschw] = geraet(s.geschw);
        v[kRecBeschl] = geraet(s.beschl);
        v[kRecVerzoeg] = geraet(s.verzoeg);
        v[kRecAusgang] = 255;
        for (std::size_t i = 0; i < r.size(); ++i) {
            const auto alt = sim_->v2(15, orva_sim::kProfileRecordFirst + static_cast<int>(i), 0);
            r[i] = alt ? *alt : WireValue::u16(0);
            r[i].number = v[i];
        }
        return r;
    }
    static std::uint32_t geraet(double v) { return static_cast<std::uint32_t>(std::lround(v / kFaktor)); }

    // What the module holds of its first profile: per sequence command value
    // and speed in program units.
    std::vector<std::array<double, 2>> imModul() const {
        std::vector<std::array<double, 2>> out;
        for (const ProfileRecord& r : sim_->profileRecords(0)) {
            const auto zahl = [](const WireValue& w) {
                // Command values are signed in the width of their field.
                if (w.kind == WireValue::Kind::U16) return static_cast<double>(static_cast<std::int16_t>(w.number));
                return static_cast<double>(static_cast<std::int32_t>(w.number));
            };
            out.push_back({zahl(r[kRecPos]) * kFaktor, static_cast<double>(r[kRecGeschw].number) * kFaktor});
        }
        return out;
    }
    // The same of the program's first profile.
    static std::vector<std::array<double, 2>> imProgramm() {
        std::vector<std::array<double, 2>> out;
        for (const tsSequenz* s = tsProfilAnfang(0); s && s->tsNext != s; s = s->tsNext)
            out.push_back({s->dSollPos, s->dGeschw});
        return out;
    }

    // A number typed into a field with the keys, then a button clicked with
    // the mouse (which takes the entry first).
    static void tippeUndKlicke(int feld, const char* zahl, int taste) {
        const int p = iProfGenPanel();
        QApplication::setActiveWindow(uiPanelWidget(p));
        auto* f = qobject_cast<QAbstractSpinBox*>(uiControlWidget(p, iProfGenCtrl(feld)));
        ASSERT_NE(f, nullptr);
        f->setFocus();
        f->selectAll();
        QTest::keyClicks(f, zahl);
        klicke(taste);
    }
    static void klicke(int taste) {
        QWidget* b = uiControlWidget(iProfGenPanel(), iProfGenCtrl(taste));
        ASSERT_NE(b, nullptr);
        QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, b->rect().center());
    }
    static double feld(int nr) {
        double v = 0.0;
        uiGetDouble(iProfGenPanel(), iProfGenCtrl(nr), &v);
        return v;
    }

    // Opens the generator from the menu and takes the steps in it; a step
    // acts once the window waits for its user again. The error window of a
    // refused write, should one show, is cancelled and counted.
    void imGenerator(std::vector<orva_test::Schritt> schritte) {
        QTimer fehlerfenster;
        QObject::connect(&fehlerfenster, &QTimer::timeout, [this] {
            if (const int p = iGetQVLV2ErrorPanel(); p > 0 && orva_test::takesEvents(p)) {
                ++fehlerfenster_;
                orva_test::press(p, QVLV2_ERR_ABBR_TASTE);
            }
        });
        fehlerfenster.start(5);
        orva_test::Schritte folge(std::move(schritte),
                                  [] { return bProfGenBereit() && orva_test::takesEvents(iProfGenPanel()); });
        ASSERT_NO_FATAL_FAILURE(waehle(kMenuProfile, kPunktGenerator));
        ASSERT_TRUE(warteBis([&] { return folge.alle() && iProfGenPanel() == 0; }))
            << "stopped before step " << folge.getan() << ": " << texte();
        folge.anhalten();
    }
    // OK with the mouse; done once the window has closed.
    static orva_test::Schritt ok() {
        return {[] { klicke(PG_OK_TASTE); }, [] { return iProfGenPanel() == 0; }};
    }

    int fehlerfenster_ = 0;
};

// Accept on the first of two sequences, then OK: the module keeps both
// sequences, the first with the speed typed, and stores them.
TEST_P(ProfilGenerator, AcceptOnTheFirstSequenceKeepsTheModulesProfileWhole) {
    ASSERT_NO_FATAL_FAILURE(starteMitProfil({{10, 5, 20, 20}, {25, 5, 20, 20}}));
    ASSERT_NO_FATAL_FAILURE(imGenerator({
        {[] { tippeUndKlicke(PG_GESCHW, "7", PG_UEBERNEHM_TASTE); }, [] { return tsProfilAnfang(0)->dGeschw == 7; }},
        ok(),
    }));
    const std::vector<std::array<double, 2>> erwartet = {{10, 7}, {25, 5}};
    EXPECT_EQ(imProgramm(), erwartet);
    EXPECT_EQ(imModul(), erwartet) << "the module's profile";
    const auto befehle = sim_->commandsDone();
    EXPECT_FALSE(befehle.empty() || befehle.back() != 164) << "OK stores the module's set";
    EXPECT_EQ(fehlerfenster_, 0);
}

INSTANTIATE_TEST_SUITE_P(Module, ProfilGenerator,
                         testing::Values(roads_test::Modul{Family::ZT4, 2, 3}, roads_test::Modul{Family::RLQ, 2, 3}),
                         roads_test::modulName);

class ProfilGeneratorZt4 : public ProfilGenerator {};

// A speed the module holds in thousandths and acknowledges in its own
// resolution: OK after Accept, nothing edited since, closes the window
// without asking whether to take the values of the sequence.
TEST_P(ProfilGeneratorZt4, OkAfterAcceptAsksNothing) {
    ASSERT_NO_FATAL_FAILURE(starteMitProfil({{10, 5, 20, 20}, {25, 5, 20, 20}}));
    ASSERT_NO_FATAL_FAILURE(imGenerator({
        {[] { tippeUndKlicke(PG_GESCHW, "99.99", PG_UEBERNEHM_TASTE); },
         [] { return std::abs(tsProfilAnfang(0)->dGeschw - 99.99) < 1e-9; }},
        // Should the question come, No closes the window all the same.
        {[] { vMeldungScript({MELDUNG_PRESS_2}); }, {}},
        ok(),
    }));
    for (const MeldungInfo& m : vTakeMeldungHistory())
        EXPECT_EQ(m.text.find("Do you want to accept the new values"), std::string::npos) << m.text;
    EXPECT_EQ(iMeldungScriptPending(), 1);
    vMeldungScriptClear();
    const auto modul = imModul();
    ASSERT_EQ(modul.size(), 2u);
    EXPECT_NEAR(modul[0][1], 99.99, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Module, ProfilGeneratorZt4, testing::Values(roads_test::Modul{Family::ZT4, 2, 3}),
                         roads_test::modulName);

class ProfilGeneratorRlq : public ProfilGenerator {};

// An RLQ holds command value and speed in 16 bits of thousandths: a speed of
// 99.99 and a command value of 40 are refused at their fields, which keep
// the largest values of their steps the module can hold (65.53 and 32.767);
// those are what Accept sends and OK stores, and what the program holds.
TEST_P(ProfilGeneratorRlq, AValueTheModuleCannotHoldIsRefusedAtItsField) {
    ASSERT_NO_FATAL_FAILURE(starteMitProfil({{10, 5, 20, 20}, {25, 5, 20, 20}}));
    // A refused entry drops the click that left its field: Accept is
    // clicked again once the field shows what it keeps.
    ASSERT_NO_FATAL_FAILURE(imGenerator({
        {[] { tippeUndKlicke(PG_GESCHW, "99.99", PG_UEBERNEHM_TASTE); }, [] { return tsSequenzTemp().dGeschw != 5; }},
        {[] {
             EXPECT_NEAR(feld(PG_GESCHW), 65.53, 1e-9);
             tippeUndKlicke(PG_SOLLPOS, "40", PG_UEBERNEHM_TASTE);
         },
         [] { return tsSequenzTemp().dSollPos != 10; }},
        {[] {
             EXPECT_NEAR(feld(PG_SOLLPOS), 32.767, 1e-9);
             klicke(PG_UEBERNEHM_TASTE);
         },
         [] { return tsProfilAnfang(0)->dSollPos != 10; }},
        ok(),
    }));
    int bereich = 0;
    for (const MeldungInfo& m : vTakeMeldungHistory())
        if (m.text.rfind("Setting range:", 0) == 0) ++bereich;
    EXPECT_EQ(bereich, 2) << "speed and command value were out of range";
    const std::vector<std::array<double, 2>> erwartet = {{32.767, 65.53}, {25, 5}};
    const auto programm = imProgramm(), modul = imModul();
    ASSERT_EQ(programm.size(), 2u);
    ASSERT_EQ(modul.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i)
        for (std::size_t k = 0; k < 2; ++k) {
            EXPECT_NEAR(programm[i][k], erwartet[i][k], 1e-9) << "program, sequence " << i + 1;
            EXPECT_NEAR(modul[i][k], erwartet[i][k], 1e-9) << "module, sequence " << i + 1;
        }
    EXPECT_EQ(fehlerfenster_, 0) << "no write was refused";
}

INSTANTIATE_TEST_SUITE_P(Module, ProfilGeneratorRlq, testing::Values(roads_test::Modul{Family::RLQ, 2, 3}),
                         roads_test::modulName);

}  // namespace
}  // namespace program_test
