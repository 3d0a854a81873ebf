// What the user reads in the program as main starts it on a module: the
// status line's OFF-Line on its red field, the configuration string of Help >
// Device identification.
#include <QImage>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "mainwin/card_identity_window.h"
#include "program_fixture.h"
#include "ui/status_bar.h"
#include "ui/text1252.h"

namespace program_test {
namespace {

using orva_sim::Family;

// The relative luminance of a colour and the contrast of two colours, as the
// web's accessibility rules compute them (1 none, 21 black on white).
double leuchtdichte(QRgb c) {
    const auto linear = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
}
double kontrast(QRgb a, QRgb b) {
    double la = leuchtdichte(a), lb = leuchtdichte(b);
    if (la < lb) std::swap(la, lb);
    return (la + 0.05) / (lb + 0.05);
}

// How much of a text drawn on one colour reaches the contrast that text needs
// (4.5): along each pixel row every run of pixels that stand out from the
// background is a piece of a stroke, and it counts when its darkest pixel
// reaches that contrast. A stroke of one pixel's width drawn between two
// pixel columns shows only as a blend of both colours.
double lesbarerAnteil(const QImage& bild) {
    std::map<QRgb, int> zahl;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) ++zahl[bild.pixel(x, y)];
    const QRgb grund = std::max_element(zahl.begin(), zahl.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
    int stuecke = 0, lesbar = 0;
    for (int y = 0; y < bild.height(); ++y) {
        double bester = 0.0;
        bool imStrich = false;
        for (int x = 0; x <= bild.width(); ++x) {
            const double k = x < bild.width() ? kontrast(bild.pixel(x, y), grund) : 1.0;
            if (k >= 1.5) {
                imStrich = true;
                bester = std::max(bester, k);
            } else if (imStrich) {
                ++stuecke;
                if (bester >= 4.5) ++lesbar;
                imStrich = false;
                bester = 0.0;
            }
        }
    }
    return stuecke ? static_cast<double>(lesbar) / stuecke : 0.0;
}

class ReadableWords : public ProgrammStart {};

// Off-line the program line says so on red, in strokes that stand out from it.
TEST_P(ReadableWords, OffLineReadsOnItsRedField) {
    modul();
    ASSERT_NO_FATAL_FAILURE(starte());
    ASSERT_NO_FATAL_FAILURE(offLine());
    EXPECT_EQ(feld(0, 2), "OFF-Line");
    QWidget* w = uiControlWidget(iGetMainPanelHandle(), iGetStatuszeileControl(0, 2));
    ASSERT_NE(w, nullptr);
    const QImage bild = w->grab(w->rect().adjusted(3, 3, -3, -3)).toImage();
    EXPECT_GE(lesbarerAnteil(bild), 0.9);
}

constexpr int kMenuHilfe = 54, kPunktIdentifikation = 65;

// Help > Device identification from the menu; `offen` sees the window, whose
// OK then closes it.
void identifikation(const std::function<void(int panel)>& offen) {
    bool gesehen = false;
    orva_test::whenOpen(iGetKartenIdentPanel, [&](int p) {
        gesehen = true;
        offen(p);
        orva_test::press(p, iGetKartenIdentOk());
    });
    QMenu* m = menu_driver::menuOeffnen(kMenuHilfe);
    ASSERT_NE(m, nullptr);
    QAction* a = menu_driver::aktion(m->actions(), kPunktIdentifikation);
    ASSERT_NE(a, nullptr);
    QTest::mouseClick(m, Qt::LeftButton, Qt::NoModifier, m->actionGeometry(a).center());
    ASSERT_TRUE(menu_driver::warteBis([&] { return gesehen && iGetKartenIdentPanel() == 0 && uiTopPopup() <= 0; }))
        << "the device identification did not open and close";
}

// The pixels a line field gives its text.
int textBreite(QLineEdit* feld) {
    QStyleOptionFrame o;
    o.initFrom(feld);
    o.lineWidth = feld->hasFrame() ? feld->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, feld) : 0;
    const QRect innen = feld->style()->subElementRect(QStyle::SE_LineEditContents, &o, feld);
    constexpr int kRand = 2;   // the field's own margin left and right of its text
    return innen.marginsRemoved(feld->textMargins()).width() - 2 * kRand;
}

// The configuration string of a module whose string holds bytes that draw
// nothing (0x8F, a code the page leaves free; 0xAD, the soft hyphen): every
// byte shows, those two by their codes, each character one the field's font
// draws, the whole string in the field.
TEST_P(ReadableWords, TheDeviceIdentificationShowsEveryByteOfTheConfigurationString) {
    const std::string konfig = modul().profile().configuration;
    ASSERT_NE(konfig.find('\x8F'), std::string::npos);
    ASSERT_NE(konfig.find('\xAD'), std::string::npos);
    ASSERT_NO_FATAL_FAILURE(starte());
    QString gezeigt;
    int breite = 0, noetig = 0;
    std::vector<std::string> ohneZeichen;
    ASSERT_NO_FATAL_FAILURE(identifikation([&](int p) {
        auto* feld = qobject_cast<QLineEdit*>(uiControlWidget(p, iGetKartenIdentKonfigCtrl()));
        ASSERT_NE(feld, nullptr);
        gezeigt = feld->text();
        breite = textBreite(feld);
        const QFontMetrics fm(feld->font());
        noetig = fm.horizontalAdvance(gezeigt);
        for (char32_t c : gezeigt.toUcs4()) {
            const auto art = QChar::category(c);
            const bool leer = art == QChar::Other_Format || art == QChar::Other_Control ||
                              (art == QChar::Separator_Space && c != U' ');
            if (leer || !fm.inFontUcs4(c)) ohneZeichen.push_back("U+" + QString::number(c, 16).toUpper().toStdString());
        }
    }));
    EXPECT_TRUE(ohneZeichen.empty()) << "characters the field draws nothing for: " << ::testing::PrintToString(ohneZeichen);
    EXPECT_TRUE(gezeigt.contains(QString::fromUtf8("⟨8F⟩"))) << gezeigt.toStdString();
    EXPECT_TRUE(gezeigt.contains(QString::fromUtf8("⟨AD⟩"))) << gezeigt.toStdString();
    EXPECT_EQ(sTo1252Lesbar(gezeigt.toStdString()), konfig) << "every byte is shown";
    EXPECT_LE(noetig, breite) << "the string needs " << noetig << " pixels, the field gives it " << breite;
}

// A picture of the window for docs/screenshots.
TEST_P(ReadableWords, ScreenshotOfTheDeviceIdentification) {
    const char* ordner = std::getenv("ORVA_SCREENSHOT_DIR");
    if (!ordner || !*ordner) GTEST_SKIP() << "pictures are made by scripts/screenshots.sh";
    modul();
    ASSERT_NO_FATAL_FAILURE(starte());
    ASSERT_NO_FATAL_FAILURE(identifikation([&](int p) {
        const auto datei = std::filesystem::path(ordner) / "device_identification.png";
        EXPECT_EQ(uiSavePanelPicture(p, datei.string()), UI_OK);
    }));
}

INSTANTIATE_TEST_SUITE_P(Module, ReadableWords, testing::Values(Modul{Family::ZT4, 2, 3}), roads_test::modulName);

}  // namespace
}  // namespace program_test
