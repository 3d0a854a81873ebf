// Values written into a built form, edits stored back, and a picture of a form.
#include <QImage>
#include <QTest>
#include <QWidget>

#include <cstring>
#include <string>

#include "catalogue/scaling.h"
#include "catalogue/value_store.h"
#include "common/test_env.h"
#include "form_fixture.h"
#include "common/window_helpers.h"
#include "ui/ui_qt.h"

using namespace forms_test;

namespace {

class WritePanel : public FormBuilder {
protected:
    // One numeric per descriptor in a single column (rings for those with items).
    void build(int n) {
        pnl_ = frame("Values");
        pnl_.aiGruppeAnzCtrl[0][0] = n;
        pnl_.aiGruppeSpalten[0][0] = 1;
        ASSERT_EQ(iCreatePanel(arr_, n, pnl_, -1), FORM_OK);
    }
    double dbl(int i) {
        double v = -1;
        uiGetDouble(arr_[static_cast<std::size_t>(i)].iPanel, arr_[static_cast<std::size_t>(i)].iCtrl, &v);
        return v;
    }
    int integer(int i) {
        int v = -1;
        uiGetInt(arr_[static_cast<std::size_t>(i)].iPanel, arr_[static_cast<std::size_t>(i)].iCtrl, &v);
        return v;
    }
    std::string text(int i) {
        std::string v = "?";
        uiGetText(arr_[static_cast<std::size_t>(i)].iPanel, arr_[static_cast<std::size_t>(i)].iCtrl, &v);
        return v;
    }
};

// Every value type reaches its control: texts (Windows-1252 shown as UTF-8),
// integers of each integer type, doubles of each double type; a null address
// shows 0, 0.0 or an empty text.
TEST_F(WritePanel, EveryValueType) {
    char txt[16] = "Ventil \xE4";  // a-umlaut in Windows-1252
    int i2 = 12, i4 = -4, i15 = 150, i16 = 16;
    double d3 = 1.25, d5 = -2.5, d12 = 12.75, d13 = 1300.5;
    arr_ = {desc(170, "text", 0, 0, txt),   desc(100, "t2", 1, 2, &i2),   desc(100, "t4", 2, 4, &i4),
            desc(100, "t15", 3, 15, &i15),  desc(100, "t16", 4, 16, &i16), desc(100, "t3", 5, 3, &d3),
            desc(100, "t5", 6, 5, &d5),     desc(100, "t12", 7, 12, &d12), desc(100, "t13", 8, 13, &d13),
            desc(100, "nullint", 9, 2),     desc(100, "nulldbl", 10, 3),   desc(170, "nulltext", 11, 0)};
    for (auto& d : arr_) d.iKomma = 2;
    build(12);
    for (int i : {1, 9}) uiSetInt(arr_[static_cast<std::size_t>(i)].iPanel, arr_[static_cast<std::size_t>(i)].iCtrl, 99);
    uiSetDouble(arr_[10].iPanel, arr_[10].iCtrl, 9.5);
    uiSetText(arr_[11].iPanel, arr_[11].iCtrl, "stale");
    vWritePanel(arr_, 12, "p", 1, 0, 0);
    EXPECT_EQ(text(0), "Ventil \xC3\xA4");
    EXPECT_EQ(integer(1), 12);
    EXPECT_EQ(integer(2), -4);
    EXPECT_EQ(integer(3), 150);
    EXPECT_EQ(integer(4), 16);
    EXPECT_DOUBLE_EQ(dbl(5), 1.25);
    EXPECT_DOUBLE_EQ(dbl(6), -2.5);
    EXPECT_DOUBLE_EQ(dbl(7), 12.75);
    EXPECT_DOUBLE_EQ(dbl(8), 1300.5);
    EXPECT_EQ(integer(9), 0);
    EXPECT_DOUBLE_EQ(dbl(10), 0.0);
    EXPECT_EQ(text(11), "");
}

// Bits of type-1 values: one bit per type-1 descriptor of the call, from bit 0.
TEST_F(WritePanel, BitFieldDescriptorsTakeSuccessiveBits) {
    int v = 5;
    arr_ = {desc(225, "b0", 0, 1, &v), desc(225, "b1", 1, 1, &v), desc(225, "b2", 2, 1, &v),
            desc(100, "other", 3, 2, &v), desc(225, "b3", 4, 1, &v)};
    build(5);
    vWritePanel(arr_, 5, "p", 0, 0, 0);
    EXPECT_EQ(integer(0), 1);
    EXPECT_EQ(integer(1), 0);
    EXPECT_EQ(integer(2), 1);
    EXPECT_EQ(integer(3), 5);
    EXPECT_EQ(integer(4), 0);
}

// A descriptor without the filter letter keeps its value, yet its dimming,
// mode and list follow the descriptor.
TEST_F(WritePanel, FilterDimmingModeAndLists) {
    int a = 1, b = 2;
    arr_ = {desc(100, "shown", 0, 2, &a), desc(301, "kept", 1, 2, &b)};
    arr_[1].acVersion = "t";
    arr_[1].iAnzAuswahl = 3;
    arr_[1].acAuswahlText = {"zero", "one", "two"};
    arr_[0].acEinheit = "mm";
    build(2);
    uiSetInt(arr_[1].iPanel, arr_[1].iCtrl, 0);
    arr_[0].iDimmed = 1;
    arr_[1].iCtrlMode = 0;
    arr_[1].iAnzAuswahl = 2;
    arr_[0].acEinheit = "cm";
    vWritePanel(arr_, 2, "p", 1, 0, 0);
    EXPECT_EQ(integer(0), 1);
    EXPECT_EQ(integer(1), 0) << "the filter leaves the value alone";
    EXPECT_TRUE(uiGetDimmed(arr_[0].iPanel, arr_[0].iCtrl));
    EXPECT_TRUE(uiGetDimmed(arr_[0].iPanel, arr_[0].iTextCtrl));
    EXPECT_EQ(uiGetItemCount(arr_[1].iPanel, arr_[1].iCtrl), 2) << "the list is refilled";
    std::string unit;
    uiGetText(arr_[0].iPanel, arr_[0].iTextCtrl, &unit);
    EXPECT_EQ(unit, "cm");
    // Refill with no items empties the list.
    arr_[1].iAnzAuswahl = 0;
    vWritePanel(arr_, 2, "p", 1, 0, 0);
    EXPECT_EQ(uiGetItemCount(arr_[1].iPanel, arr_[1].iCtrl), 0);
    // Without refill the list stays as it is.
    arr_[1].iAnzAuswahl = 3;
    vWritePanel(arr_, 2, "p", 0, 0, 0);
    EXPECT_EQ(uiGetItemCount(arr_[1].iPanel, arr_[1].iCtrl), 0);
}

// In the I/O mode a dimmed assignment parameter shows 255, another dimmed
// integer 0, a dimmed double 0.0; undimmed ones their values.
TEST_F(WritePanel, IoModeMarksDimmedControls) {
    int ioNr = 0;
    for (int nr : MasterParamList())
        if (cGetIOParam(nr)) {
            ioNr = nr;
            break;
        }
    ASSERT_NE(ioNr, 0) << "the catalogue lists assignment parameters";
    int a = 3, b = 4, c = 6;
    double d = 2.5;
    arr_ = {desc(301, "io", 0, 2, &a), desc(100, "plain", 1, 2, &b), desc(100, "dbl", 2, 3, &d),
            desc(100, "awake", 3, 2, &c)};
    arr_[0].iParamNr = ioNr;
    arr_[0].iAnzAuswahl = 2;
    arr_[0].acAuswahlText[0] = "in 3";
    arr_[0].aiAuswahlWert[0] = 3;
    arr_[0].acAuswahlText[1] = "assigned";
    arr_[0].aiAuswahlWert[1] = 255;
    arr_[1].iParamNr = 1;
    for (int i = 0; i < 3; ++i) arr_[static_cast<std::size_t>(i)].iDimmed = 1;
    build(4);
    vWritePanel(arr_, 4, "p", 0, 0, 1);
    EXPECT_EQ(integer(0), 255);
    EXPECT_EQ(integer(1), 0);
    EXPECT_DOUBLE_EQ(dbl(2), 0.0);
    EXPECT_EQ(integer(3), 6);
    vWritePanel(arr_, 4, "p", 0, 0, 0);
    EXPECT_EQ(integer(0), 3);
    EXPECT_EQ(integer(1), 4);
}

// Precision follows iKomma; a step of 0 keeps the control's increment.
TEST_F(WritePanel, PrecisionAndIncrement) {
    double v = 1.0;
    arr_ = {desc(100, "d", 0, 3, &v)};
    arr_[0].iKomma = 1;
    arr_[0].dSchritt = 0.5;
    build(1);
    arr_[0].iKomma = 3;
    arr_[0].dSchritt = 0.0;
    vWritePanel(arr_, 1, "p", 0, 0, 0);
    EXPECT_EQ(uiGetPrecision(arr_[0].iPanel, arr_[0].iCtrl), 3);
    double step = 0;
    uiGetIncrement(arr_[0].iPanel, arr_[0].iCtrl, &step);
    EXPECT_DOUBLE_EQ(step, 0.5);
    // A value slot outside the record shows the null value, never reads past.
    vWritePanel(arr_, 1, "p", 0, kParValueSlots, 0);
    EXPECT_DOUBLE_EQ(dbl(0), 0.0);
}

// An edit the user types reaches the descriptor's value through the window
// loop's commit event: numbers and texts, the text cut to its buffer.
TEST_F(WritePanel, EditReachesTheValue) {
    double* dv = nullptr;
    int type = -1;
    // A double and a text parameter of the storage.
    int dblNr = 0, txtNr = 0;
    for (int nr : MasterParamList()) {
        void* p = pvGetParamInfo(&type, nr, 0);
        if (!p) continue;
        if (!dblNr && type == 3) dblNr = nr;
        if (!txtNr && type == 0 && iGetCharTypeLen(nr) > 4 && iGetCharTypeLen(nr) < 60) txtNr = nr;
    }
    ASSERT_NE(dblNr, 0);
    ASSERT_NE(txtNr, 0);
    dv = static_cast<double*>(pvGetParamInfo(&type, dblNr, 0));
    char* tv = static_cast<char*>(pvGetParamInfo(&type, txtNr, 0));
    *dv = 1.0;
    std::strcpy(tv, "old");
    arr_ = {desc(100, "number", 0, 3, dv), desc(170, "name", 1, 0, tv)};
    arr_[0].iParamNr = dblNr;
    arr_[0].iKomma = 2;
    arr_[1].iParamNr = txtNr;
    build(2);
    vWritePanel(arr_, 2, "p", 1, 0, 0);
    uiFlushUserEvents();
    QWidget* field = uiControlWidget(arr_[0].iPanel, arr_[0].iCtrl);
    QWidget* win = uiPanelWidget(pnl_.iPanel);
    win->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(win, orva_test::kHangMs));
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, "3.75");
    QTest::keyClick(field, Qt::Key_Return);
    QWidget* edit = uiControlWidget(arr_[1].iPanel, arr_[1].iCtrl);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    const std::string longName(200, 'x');
    QTest::keyClicks(edit, "Gr");
    QTest::sendKeyEvent(QTest::Press, edit, Qt::Key_Udiaeresis, QString::fromUtf8("\xC3\xBC"), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, edit, Qt::Key_Udiaeresis, QString::fromUtf8("\xC3\xBC"), Qt::NoModifier);
    QTest::keyClicks(edit, QString::fromStdString(longName));
    QTest::keyClick(edit, Qt::Key_Return);
    UiEvent ev;
    int stored = 0;
    while (uiPollEvent(&ev, 20))
        if (ev.kind == UI_EVENT_COMMIT && iStoreFormCtrlValue(arr_, 2, ev.panel, ev.control) >= 0) ++stored;
    EXPECT_GE(stored, 2);
    EXPECT_DOUBLE_EQ(*dv, 3.75);
    EXPECT_EQ(arr_[0].cGeaendert, 1);
    const auto len = static_cast<std::size_t>(iGetCharTypeLen(txtNr));
    EXPECT_EQ(std::strlen(tv), len - 1) << "cut to the buffer";
    EXPECT_EQ(std::string(tv, 3), "Gr\xFC") << "stored as Windows-1252";
    EXPECT_EQ(arr_[1].cGeaendert, 1);
    EXPECT_EQ(iStoreFormCtrlValue(arr_, 2, pnl_.iPanel, 9999), -1);
}

// A picture of a built form shows its labels, values and units: every text
// region holds dark text pixels on the light background.
TEST_F(WritePanel, PictureShowsLabelsValuesAndUnits) {
    double pressure = 123.45;
    int mode = 1;
    arr_ = {desc(100, "Pressure", 0, 3, &pressure), desc(301, "Mode", 1, 2, &mode)};
    arr_[0].iKomma = 2;
    arr_[0].acEinheit = "bar";
    arr_[1].iAnzAuswahl = 2;
    arr_[1].acAuswahlText[0] = "Manual";
    arr_[1].acAuswahlText[1] = "Automatic";
    arr_[1].acEinheit = "mode";
    pnl_ = frame("Picture");
    pnl_.aiGruppeAnzCtrl[0][0] = 2;
    pnl_.aiGruppeSpalten[0][0] = 1;
    pnl_.acGruppeName[0][0] = "Settings";
    pnl_.acOkText = "__OK";
    pnl_.acAbbrechenText = "__Cancel";
    ASSERT_EQ(iCreatePanel(arr_, 2, pnl_, -1), FORM_OK);
    vWritePanel(arr_, 2, "p", 1, 0, 0);
    orva_test::TempDir dir;
    const std::string path = dir.file("form.png");
    ASSERT_EQ(uiSavePanelPicture(pnl_.iPanel, path), UI_OK);
    if (const char* keep = std::getenv("ORVA_FORM_PICTURE")) uiSavePanelPicture(pnl_.iPanel, keep);
    QImage img(QString::fromStdString(path));
    ASSERT_FALSE(img.isNull());
    QWidget* content = uiPanelContentWidget(pnl_.iPanel);
    const QPoint off = content->mapTo(uiPanelWidget(pnl_.iPanel), QPoint(0, 0));
    // Dark pixels inside a rectangle of the content area.
    auto dark = [&](int top, int left, int height, int width) {
        int n = 0;
        for (int y = top; y < top + height; ++y)
            for (int x = left; x < left + width; ++x) {
                const QPoint p(x + off.x(), y + off.y());
                if (!img.valid(p)) continue;
                if (qGray(img.pixel(p)) < 110) ++n;
            }
        return n;
    };
    const int L = iGetCtrlNameLen("Pressure", 0, 0);
    const Geo f = geo(pnl_.iPanel, arr_[0].iCtrl);
    const Geo u = geo(pnl_.iPanel, arr_[0].iTextCtrl);
    const Geo u2 = geo(pnl_.iPanel, arr_[1].iTextCtrl);
    const Geo cap = geo(pnl_.iPanel, pnl_.aiGruppeNameCtrl[0][0]);
    EXPECT_GT(dark(f.top, 30, f.height, L - 30), 20) << "label";
    EXPECT_GT(dark(f.top, f.left, f.height, f.width), 20) << "value";
    EXPECT_GT(dark(u.top, u.left, u.height, u.width), 10) << "unit";
    EXPECT_GT(dark(u2.top, u2.left, u2.height, u2.width), 10) << "unit of the ring";
    EXPECT_GT(dark(cap.top, cap.left, cap.height, cap.width), 10) << "group caption";
    // The space between the label and the field stays empty.
    const int gapLeft = 30 + uiGetDialogTextWidth("Pressure") + 4;
    EXPECT_EQ(dark(f.top + 4, gapLeft, f.height - 8, f.left - gapLeft - 4), 0);
    EXPECT_DOUBLE_EQ(dbl(0), 123.45);
}

}  // namespace
