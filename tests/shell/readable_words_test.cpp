// What the user reads in the program as main starts it on a module: the
// status line's OFF-Line on its red field.
#include <QImage>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>

#include "program_fixture.h"
#include "ui/status_bar.h"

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

INSTANTIATE_TEST_SUITE_P(Module, ReadableWords, testing::Values(Modul{Family::ZT4, 2, 1}), roads_test::modulName);

}  // namespace
}  // namespace program_test
