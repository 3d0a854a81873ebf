// The device overview of the started program, on-line to one module with a
// second module listed. Looking at the second module changes nothing of the
// connected module's set: its serial number (10081) and its name (10087) stay
// in the set, in the title and in the file File > Save as writes, after
// - the second module's name window left with Cancel or with the close box,
// - a new name typed and OK, which the link refuses,
// - the second module's identity shown with "Device Info".
#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "mainwin/port_selection.h"
#include "program_fixture.h"
#include "qvllib/qvllib.h"
#include "resources/file_info_panel.h"
#include "resources/selection_panels.h"

namespace program_test {
namespace geraeteuebersicht {

namespace fs = std::filesystem;
using menu_driver::warteBis;
using orva_sim::Family;
using orva_test::Schritt;

constexpr int kPunktUebersicht = 18;  // Communication > Device overview
constexpr int kIdentitaetErste = 10081, kIdentitaetLetzte = 10087;
constexpr int kParSeriennummer = 10081, kParGeraeteName = 10087;
const std::string kZweiteNummer = "SIMZWEI9";
const std::string kZweiterName = "Zweites Pult";

std::string wert(int nr) {
    std::string t;
    cGetParamValue(nr, 0, &t, nullptr, nullptr);
    return t;
}

// The set's USB identity, by parameter number.
std::map<int, std::string> identitaet() {
    std::map<int, std::string> m;
    for (int nr = kIdentitaetErste; nr <= kIdentitaetLetzte; ++nr) m[nr] = wert(nr);
    return m;
}

// What the parameter file at `pfad` holds of the USB identity, by parameter
// number: of each data line (fields ended by 0x1A, the last by 0x19) the
// value (field 0) by its parameter number (field 2).
std::map<int, std::string> identitaetInDatei(const std::string& pfad) {
    std::ifstream in(pfad, std::ios::binary);
    std::map<int, std::string> m;
    for (std::string zeile; std::getline(in, zeile);) {
        std::vector<std::string> felder(1);
        for (char c : zeile) {
            if (c == '\x1A' || c == '\x19') felder.emplace_back();
            else felder.back() += c;
        }
        if (felder.size() < 4) continue;
        int nr = 0;
        if (std::sscanf(felder[2].c_str(), "%d", &nr) != 1) continue;
        if (nr >= kIdentitaetErste && nr <= kIdentitaetLetzte) m[nr] = felder[0];
    }
    return m;
}

void klicke(QWidget* w) {
    ASSERT_NE(w, nullptr);
    QApplication::setActiveWindow(w->window());
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
}

// A visible button of a window by its caption (without the accelerator's mark).
QAbstractButton* knopf(int panel, const QString& text) {
    QWidget* w = uiPanelWidget(panel);
    if (!w) return nullptr;
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
        if (b->isVisible() && b->text().remove('&') == text) return b;
    return nullptr;
}

// The name window's entry: the editable line that shows the module's name
// when the window opens (found then, kept while the user types).
QPointer<QLineEdit>& namensFeld() {
    static QPointer<QLineEdit> feld;
    return feld;
}
QLineEdit* feldMitText(int panel, const std::string& text) {
    QWidget* w = uiPanelWidget(panel);
    if (!w) return nullptr;
    for (QLineEdit* e : w->findChildren<QLineEdit*>())
        if (e->isVisible() && !e->isReadOnly() && e->text().toStdString() == text) return e;
    return nullptr;
}

// The overview's line of the module with this serial number, -1 when none.
int zeileVon(int panel, const std::string& nummer) {
    for (int i = 0; i < uiGetItemCount(panel, P_USB_SELECTION); ++i) {
        std::string s;
        uiGetItemLabel(panel, P_USB_SELECTION, i, &s);
        if (s.find(nummer) != std::string::npos) return i;
    }
    return -1;
}

int uebersicht() { return iGetUSBSelectionPanel(); }
int formular() { return iGetUSBFormPanel(); }

// The user's steps in the overview: the second module's line clicked.
Schritt zweitesModulWaehlen() {
    return {[] {
                const int p = uebersicht();
                auto* liste = qobject_cast<QListWidget*>(uiControlWidget(p, P_USB_SELECTION));
                const int zeile = zeileVon(p, kZweiteNummer);
                ASSERT_TRUE(liste && zeile >= 0) << "the second module is not listed";
                QApplication::setActiveWindow(liste->window());
                QTest::mouseClick(liste->viewport(), Qt::LeftButton, Qt::NoModifier,
                                  liste->visualItemRect(liste->item(zeile)).center());
            },
            [] {
                const int p = uebersicht();
                const int zeile = zeileVon(p, kZweiteNummer);
                return zeile >= 0 && uiGetItemChecked(p, P_USB_SELECTION, zeile) == 1 &&
                       !uiGetDimmed(p, P_USB_CHANGE_TASTE);
            }};
}
Schritt namensFensterOeffnen() {
    return {[] { klicke(uiControlWidget(uebersicht(), P_USB_CHANGE_TASTE)); },
            [] {
                namensFeld() = feldMitText(formular(), kZweiterName);
                return orva_test::takesEvents(formular()) && namensFeld();
            }};
}
// A name typed into the name window, as a user types it over the old one.
Schritt nameTippen(const std::string& name) {
    return {[name] {
                QLineEdit* e = namensFeld();
                ASSERT_NE(e, nullptr);
                QApplication::setActiveWindow(e->window());
                e->setFocus();
                QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(e, QString::fromStdString(name));
            },
            [name] {
                QLineEdit* e = namensFeld();
                return e && e->text().toStdString() == name;
            }};
}
Schritt imFormularKlicken(const QString& text) {
    return {[text] { klicke(knopf(formular(), text)); }, [] { return formular() <= 0; }};
}
Schritt uebersichtSchliessen() {
    return {[] { klicke(uiControlWidget(uebersicht(), P_USB_ABBR_TASTE)); }, [] { return uebersicht() <= 0; }};
}

class DeviceOverview : public ProgrammStart {
protected:
    void TearDown() override {
        ProgrammStart::TearDown();
        uiScriptFileSelectionClear();
        if (zweiter_) zweiter_->stop();
    }

    // On-line to the test's module, its set saved; then a second module is
    // listed as a USB module too (listed before the start, it would make the
    // start ask which module to use).
    void starteMitZweitemModul() {
        modul();
        ASSERT_NO_FATAL_FAILURE(starte());
        ASSERT_EQ(cGetKomFlag(), 1) << roads_test::texte();
        auto profil = sim_->profile();
        profil.serialNumber = kZweiteNummer;
        zweiter_ = std::make_unique<orva_sim::SimModule>(profil);
        ASSERT_TRUE(zweiter_->start());
        char ids[16];
        std::snprintf(ids, sizeof ids, "%04X:%04X", profil.vendorId, profil.productId);
        std::ofstream(qvlExtraPortsFile(), std::ios::app)
            << zweiter_->portPath() << ' ' << ids << ' ' << kZweiteNummer << ' ' << kZweiterName << '\n';
        vorher_ = identitaet();
        ASSERT_FALSE(vorher_[kParSeriennummer].empty());
        ASSERT_NE(vorher_[kParSeriennummer], kZweiteNummer);
        ASSERT_NE(vorher_[kParGeraeteName], kZweiterName);
        ASSERT_NO_FATAL_FAILURE(speichernUnter(ablage_.file("vorher.par")));
        dateiVorher_ = identitaetInDatei(ablage_.file("vorher.par"));
        ASSERT_EQ(dateiVorher_[kParGeraeteName], vorher_[kParGeraeteName]);
        roads_test::texte();
    }

    // Communication > Device overview, the user's steps in it, the last one
    // closing it.
    static void inDerUebersicht(std::vector<Schritt> schritte) {
        orva_test::Schritte folge(std::move(schritte), [] { return orva_test::takesEvents(uiTopPopup()); });
        ASSERT_NO_FATAL_FAILURE(waehle(kMenuKommunikation, kPunktUebersicht));
        ASSERT_TRUE(warteBis([&] { return folge.alle() && uiTopPopup() <= 0; }))
            << "stopped before step " << folge.getan();
        folge.anhalten();
    }

    // The connected module's identity as it was: in the set, in the title and
    // in the file File > Save as writes now.
    void erwarteIdentitaetWieVorher() {
        EXPECT_EQ(identitaet(), vorher_);
        const std::string datei = ablage_.file("nachher.par");
        ASSERT_NO_FATAL_FAILURE(speichernUnter(datei));
        EXPECT_EQ(identitaetInDatei(datei), dateiVorher_);
        const std::string& name = vorher_[kParGeraeteName];
        const std::string t = titel();
        EXPECT_TRUE(t.size() >= name.size() && t.compare(t.size() - name.size(), name.size(), name) == 0) << t;
        EXPECT_EQ(t, sollTitel());
    }

    orva_test::Arbeitsordner arbeit_;
    orva_test::TempDir ablage_;  // where the user keeps the files
    std::unique_ptr<orva_sim::SimModule> zweiter_;
    std::map<int, std::string> vorher_, dateiVorher_;
};

// The name window opened on the second module and left without OK, a name
// typed or not: the set's name stays the connected module's.
TEST_P(DeviceOverview, TheNameWindowLeftWithoutOkKeepsTheConnectedModulesName) {
    ASSERT_NO_FATAL_FAILURE(starteMitZweitemModul());
    const struct {
        const char* wie;
        std::vector<Schritt> verlassen;
    } faelle[] = {
        {"Cancel", {imFormularKlicken("Cancel")}},
        {"a name typed, then Cancel", {nameTippen("Presse 12"), imFormularKlicken("Cancel")}},
        {"the close box",
         {{[] { uiPanelWidget(formular())->window()->close(); }, [] { return formular() <= 0; }}}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.wie);
        std::vector<Schritt> schritte = {zweitesModulWaehlen(), namensFensterOeffnen()};
        schritte.insert(schritte.end(), f.verlassen.begin(), f.verlassen.end());
        schritte.push_back(uebersichtSchliessen());
        ASSERT_NO_FATAL_FAILURE(inDerUebersicht(std::move(schritte)));
        EXPECT_EQ(identitaet(), vorher_);
    }
    EXPECT_EQ(roads_test::texte(), "");
    erwarteIdentitaetWieVorher();
}

// A new name for the second module, which the link does not write: the box
// says so, the list keeps the module's old name, and the set keeps its own.
TEST_P(DeviceOverview, ANameTheLinkRefusesLeavesTheSetsName) {
    ASSERT_NO_FATAL_FAILURE(starteMitZweitemModul());
    std::string zeileDanach;
    vMeldungScript({MELDUNG_PRESS_1});
    ASSERT_NO_FATAL_FAILURE(inDerUebersicht({
        zweitesModulWaehlen(),
        namensFensterOeffnen(),
        nameTippen("Presse 12"),
        {[] { klicke(knopf(formular(), "OK")); },
         [] { return formular() <= 0 && iMeldungScriptPending() == 0 && orva_test::takesEvents(uebersicht()); }},
        {[&zeileDanach] {
             const int p = uebersicht();
             uiGetItemLabel(p, P_USB_SELECTION, zeileVon(p, kZweiteNummer), &zeileDanach);
         },
         {}},
        uebersichtSchliessen(),
    }));
    vMeldungScriptClear();
    EXPECT_NE(roads_test::texte().find("Communication error"), std::string::npos);
    EXPECT_EQ(zeileDanach.substr(0, zeileDanach.find('\t')), kZweiterName);
    erwarteIdentitaetWieVorher();
}

// "Device Info" on the second module shows its identity; afterwards the set
// holds the connected module's again.
TEST_P(DeviceOverview, DeviceInfoShowsTheOtherModuleAndLeavesTheSetsIdentity) {
    ASSERT_NO_FATAL_FAILURE(starteMitZweitemModul());
    std::vector<std::string> gezeigt;
    ASSERT_NO_FATAL_FAILURE(inDerUebersicht({
        zweitesModulWaehlen(),
        {[] { klicke(uiControlWidget(uebersicht(), P_USB_INFO_TASTE)); },
         [] { return orva_test::takesEvents(formular()); }},
        {[&gezeigt] {
             for (QLineEdit* e : uiPanelWidget(formular())->findChildren<QLineEdit*>())
                 gezeigt.push_back(e->text().toStdString());
             klicke(knopf(formular(), "OK"));
         },
         [] { return formular() <= 0; }},
        uebersichtSchliessen(),
    }));
    EXPECT_NE(std::find(gezeigt.begin(), gezeigt.end(), kZweiteNummer), gezeigt.end());
    EXPECT_NE(std::find(gezeigt.begin(), gezeigt.end(), kZweiterName), gezeigt.end());
    erwarteIdentitaetWieVorher();
}

INSTANTIATE_TEST_SUITE_P(Module, DeviceOverview, testing::Values(Modul{Family::ZT4, 2, 3}, Modul{Family::RLQ, 1, 1}),
                         roads_test::modulName);

}  // namespace geraeteuebersicht
}  // namespace program_test
