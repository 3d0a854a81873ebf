#include "ui/panel_printer.h"

#include <QImage>
#include <QPainter>
#include <QPrinter>

#include <algorithm>

#include "ui/print_dialog_internal.h"
#include "ui/ui_internal.h"

int uiPrintPanel(int id, const std::string& title) {
    using namespace ui_detail;
    PanelRec* p = panel(id);
    if (!p || !p->w) return UI_ERR_PANEL;
    p->w->fitContent();
    QWidget* fenster = p->w;
    const QSize gross = fenster->size();
    if (gross.width() <= 0 || gross.height() <= 0) return UI_ERR_PANEL;
    auto drucker = druckerWaehlen(title.empty() ? ss(fenster->windowTitle()) : title, gross.width() > gross.height());
    if (!drucker) return UI_PRINT_ABGEBROCHEN;
    // The window is drawn into a picture at three times its screen size (about
    // 300 dpi on paper), which goes onto the page whole: drawing the widgets
    // straight onto the printer would make Qt rasterise the page at the
    // printer's own resolution.
    constexpr int kFaktor = 3;
    QImage bild(gross * kFaktor, QImage::Format_RGB32);
    bild.fill(Qt::white);
    {
        QPainter p(&bild);
        p.scale(kFaktor, kFaktor);
        fenster->render(&p, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    }
    QPainter painter;
    if (!painter.begin(drucker.get())) return UI_ERR_FILE;
    // The painter starts at the printable area's corner.
    const QRect seite = drucker->pageLayout().paintRectPixels(drucker->resolution());
    const double s = std::min(seite.width() / static_cast<double>(gross.width()),
                              seite.height() / static_cast<double>(gross.height()));
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(0.0, 0.0, gross.width() * s, gross.height() * s), bild);
    return painter.end() ? UI_OK : UI_ERR_FILE;
}
