/*
 * Prints text as one job at a time, held in g_auftrag: uiPrintBegin gets a printer and opens the
 * painter, uiPrintLine places each line through Seitensatz and turns the page when it is full, and
 * uiPrintEnd closes the painter and keeps the lines for uiLastPrintedLines. While g_script holds
 * answers, druckerWaehlen takes the oldest one instead of opening the print dialog.
 * uiRenderPrintPage needs no job and draws on an image through the same Seitensatz, so font
 * fitting and line spacing follow the same rules there.
 */
#include "ui/text_printer.h"

#include "ui/print_dialog_internal.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include <deque>
#include <memory>

namespace {

constexpr int kZeichenProZeile = 85;

std::deque<std::string> g_script;
std::vector<std::string> g_letzte;

// Lays the lines out on pages of a paint device with a fixed-pitch font.
class Seitensatz {
public:
    void beginne(QPainter& p, const QRectF& seite) {
        seite_ = seite;
        QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        f.setStyleHint(QFont::Monospace);
        f.setFixedPitch(true);
        f.setPointSizeF(10.0);
        p.setFont(f);
        // Measures a full line at 10 points in the device's own units, then scales to the page. If
        // it measures 1000 and the page is 800 wide, the font becomes 8 points; at 1200 wide the
        // result of 12 is capped to 10.
        const double breite = QFontMetricsF(f, p.device()).horizontalAdvance(QString(kZeichenProZeile, QChar('M')));
        if (breite > 0.0) f.setPointSizeF(10.0 * seite.width() / breite);
        if (f.pointSizeF() > 10.0) f.setPointSizeF(10.0);
        p.setFont(f);
        zeile_ = QFontMetricsF(f, p.device()).lineSpacing();
        y_ = seite.top();
    }
    // False when the page is full and the next line needs a new page.
    bool passt() const { return y_ + zeile_ <= seite_.bottom() || y_ == seite_.top(); }
    // Restores exactly the value passt() compares with, so a fresh page takes one line even if
    // that line is taller than the page.
    void neueSeite() { y_ = seite_.top(); }
    void zeile(QPainter& p, const std::string& utf8) {
        // drawText expects the baseline, so the ascent is added to keep the line's top at y_.
        const double ascent = QFontMetricsF(p.font(), p.device()).ascent();
        p.drawText(QPointF(seite_.left(), y_ + ascent), QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
        y_ += zeile_;
    }

private:
    QRectF seite_;
    double zeile_ = 12.0;
    double y_ = 0.0;
};

// The painter is declared after the printer and so is destroyed before it; it must not outlive the
// device it paints on.
struct Auftrag {
    std::unique_ptr<QPrinter> drucker;
    QPainter painter;
    Seitensatz satz;
    std::vector<std::string> zeilen;
};
std::unique_ptr<Auftrag> g_auftrag;

}  // namespace

std::unique_ptr<QPrinter> ui_detail::druckerWaehlen(const std::string& title, bool quer) {
    auto drucker = std::make_unique<QPrinter>(QPrinter::HighResolution);
    drucker->setDocName(QString::fromStdString(title));
    if (quer) drucker->setPageOrientation(QPageLayout::Landscape);
    if (!g_script.empty()) {
        const std::string antwort = g_script.front();
        g_script.pop_front();
        if (antwort.empty()) return nullptr;
        drucker->setOutputFormat(QPrinter::PdfFormat);
        drucker->setOutputFileName(QString::fromStdString(antwort));
        return drucker;
    }
    if (!qApp) return nullptr;
    // Printing to a file offers a name in the current folder: the user's home
    // folder while the dialog is open, not the folder the program started in.
    const QString vorher = QDir::currentPath();
    QDir::setCurrent(QDir::homePath());
    QPrintDialog dlg(drucker.get(), QApplication::activeWindow());
    dlg.setWindowTitle(QString::fromStdString(title));
    const bool ok = dlg.exec() == QDialog::Accepted;
    // The current folder belongs to the whole process, so it is put back before the result is
    // looked at, on cancel too.
    QDir::setCurrent(vorher);
    if (!ok) return nullptr;
    return drucker;
}

int uiPrintBegin(const std::string& title) {
    if (g_auftrag) return 1;
    auto a = std::make_unique<Auftrag>();
    a->drucker = ui_detail::druckerWaehlen(title);
    if (!a->drucker) return 1;
    if (!a->painter.begin(a->drucker.get())) return 1;
    // The painter's origin is the corner of the printable area, so the rectangle is shifted to
    // start at 0,0; otherwise the margin would count twice.
    a->satz.beginne(a->painter, a->drucker->pageLayout().paintRectPixels(a->drucker->resolution()).translated(
                                     -a->drucker->pageLayout().paintRectPixels(a->drucker->resolution()).topLeft()));
    g_auftrag = std::move(a);
    return 0;
}

int uiPrintLine(const std::string& utf8) {
    if (!g_auftrag) return 1;
    if (!g_auftrag->satz.passt()) {
        // On failure the line is neither drawn nor recorded, and the job stays open until
        // uiPrintEnd.
        if (!g_auftrag->drucker->newPage()) return 1;
        g_auftrag->satz.neueSeite();
    }
    g_auftrag->satz.zeile(g_auftrag->painter, utf8);
    g_auftrag->zeilen.push_back(utf8);
    return 0;
}

int uiPrintEnd() {
    if (!g_auftrag) return 1;
    const bool ok = g_auftrag->painter.end();
    g_letzte = std::move(g_auftrag->zeilen);
    g_auftrag.reset();
    return ok ? 0 : 1;
}

bool uiPrintRunning() { return g_auftrag != nullptr; }

void uiScriptPrintDialog(std::vector<std::string> answers) {
    for (auto& a : answers) g_script.push_back(std::move(a));
}

void uiScriptPrintDialogClear() { g_script.clear(); }

std::vector<std::string> uiLastPrintedLines() { return g_letzte; }

bool uiRenderPrintPage(const std::vector<std::string>& lines, const std::string& pngPath) {
    // An A4 page at 100 dpi with a 15 mm margin, as a printer would print it.
    QImage bild(827, 1169, QImage::Format_RGB32);
    bild.fill(Qt::white);
    bild.setDotsPerMeterX(3937);
    bild.setDotsPerMeterY(3937);
    {
        // The inner block ends the painter before the image is saved.
        QPainter p(&bild);
        p.setPen(Qt::black);
        Seitensatz satz;
        satz.beginne(p, QRectF(59, 59, 827 - 118, 1169 - 118));
        for (const auto& l : lines) {
            if (!satz.passt()) break;
            satz.zeile(p, l);
        }
    }
    return bild.save(QString::fromStdString(pngPath), "PNG");
}
