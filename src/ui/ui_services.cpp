// Services around the windows: wait cursor, text measuring, file selection,
// program and data folders, the system viewer.
#include "ui/ui_internal.h"
#include "ui/ui_screen.h"

#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QEventLoop>
#include <QFileDialog>
#include <QFontMetrics>
#include <QPointer>
#include <QScreen>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <system_error>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

bool g_waitCursor = false;
std::deque<std::string> g_fileScript;
bool g_recordViewer = false;
std::vector<std::string> g_viewerRequests;

int widthIn(const QFont& font, const std::string& text) {
    QFontMetrics fm(font);
    int w = 0;
    for (const QString& line : ui_detail::qs(text).split('\n')) w = std::max(w, fm.horizontalAdvance(line));
    return w;
}

}  // namespace

using namespace ui_detail;

void uiSetWaitCursor(bool on) {
    if (on == g_waitCursor) return;
    g_waitCursor = on;
    if (!qApp) return;
    if (on) QApplication::setOverrideCursor(Qt::WaitCursor);
    else QApplication::restoreOverrideCursor();
}

bool uiGetWaitCursor() { return g_waitCursor; }

int uiGetTextWidth(int panel, int ctl, const std::string& text) {
    if (ctl == 0) {
        PanelRec* p = ui_detail::panel(panel);
        if (!p) return UI_ERR_PANEL;
        return zOut(p->zoom, widthIn(p->w->content()->font(), text));
    }
    ControlRec* c = nullptr;
    if (int e = lookup(panel, ctl, nullptr, &c); e) return e;
    // In the panel's own pixels, as the geometry the caller compares it with.
    return zOut(zoomOf(panel), widthIn(c->w ? c->w->font() : QApplication::font(), text));
}

int uiGetTextHeight(int panel, int ctl) {
    if (ctl == 0) {
        PanelRec* p = ui_detail::panel(panel);
        if (!p) return UI_ERR_PANEL;
        return zOut(p->zoom, QFontMetrics(p->w->content()->font()).height());
    }
    ControlRec* c = nullptr;
    if (int e = lookup(panel, ctl, nullptr, &c); e) return e;
    return zOut(zoomOf(panel), QFontMetrics(c->w ? c->w->font() : QApplication::font()).height());
}

int uiGetDialogTextWidth(const std::string& text) {
    if (!qApp) return UI_ERR_NO_APP;
    return widthIn(QApplication::font(), text);
}

std::string uiWrapText(int panel, int ctl, const std::string& text, int width) {
    auto breite = [panel, ctl](const std::string& t) {
        return panel == 0 ? uiGetDialogTextWidth(t) : uiGetTextWidth(panel, ctl, t);
    };
    std::string aus;
    std::size_t start = 0;
    for (;;) {
        const std::size_t ende = std::min(text.find('\n', start), text.size());
        std::string zeile = text.substr(start, ende - start);
        while (breite(zeile) > width) {
            std::size_t bruch = std::string::npos, kommaBruch = std::string::npos;
            for (std::size_t at = zeile.find(' '); at != std::string::npos; at = zeile.find(' ', at + 1)) {
                if (breite(zeile.substr(0, at)) > width) break;
                bruch = at;
                if (at > 0 && zeile[at - 1] == ',') kommaBruch = at;
            }
            if (kommaBruch != std::string::npos) bruch = kommaBruch;
            if (bruch == std::string::npos || bruch == 0) break;   // a word wider than the room
            aus += zeile.substr(0, bruch) + '\n';
            zeile.erase(0, bruch + 1);
        }
        aus += zeile;
        if (ende >= text.size()) return aus;
        aus += '\n';
        start = ende + 1;
    }
}

int uiGetRingWidthFor(const std::string& text, double zoom) {
    if (!qApp) return UI_ERR_NO_APP;
    // The ring's frame and arrow take what its text field leaves of it, as
    // the style of a ring of the program lays it out.
    static QPointer<QComboBox> muster;
    if (!muster) {
        muster = new QComboBox;
        muster->setAttribute(Qt::WA_DontShowOnScreen);
        muster->ensurePolished();
    }
    QStyleOptionComboBox o;
    o.initFrom(muster);
    o.rect = QRect(0, 0, 1000, 22);
    o.editable = false;
    const QRect feld = muster->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, muster);
    const int rahmen = o.rect.width() - feld.width() + 2;
    const int breite = widthIn(muster->font(), text) + rahmen;
    if (!(zoom > 0.0 && zoom < 1.0)) return breite;
    // The text in the font of the scaled window, as the zoom sets it, at
    // every zoom down to the one given: the font's pixel size is rounded, so
    // a smaller zoom does not always make the text narrower.
    int noetig = breite;
    for (int prozent = 100; prozent >= static_cast<int>(std::ceil(zoom * 100.0)); --prozent) {
        const double z = prozent / 100.0;
        noetig = std::max(noetig, static_cast<int>(std::ceil((widthIn(zoomedFont(muster->font(), z), text) + rahmen) / z)));
    }
    return noetig;
}

namespace {
QSize g_screenOverride;   // tests and the screenshot script
}  // namespace

void uiSetScreenSizeOverride(int height, int width) {
    g_screenOverride = height > 0 && width > 0 ? QSize(width, height) : QSize();
}

int uiGetScreenSize(int* height, int* width) {
    if (!qApp) return UI_ERR_NO_APP;
    QScreen* s = QGuiApplication::primaryScreen();
    QSize sz = g_screenOverride.isValid() ? g_screenOverride : s ? s->size() : QSize(1024, 768);
    if (height) *height = sz.height();
    if (width) *width = sz.width();
    return UI_OK;
}

int uiGetScreenWorkArea(int* top, int* left, int* height, int* width) {
    if (!qApp) return UI_ERR_NO_APP;
    QScreen* s = QGuiApplication::primaryScreen();
    QRect area = g_screenOverride.isValid() ? QRect(QPoint(0, 0), g_screenOverride)
                 : s                        ? s->availableGeometry()
                                            : QRect(0, 0, 1024, 768);
    if (top) *top = area.top();
    if (left) *left = area.left();
    if (height) *height = area.height();
    if (width) *width = area.width();
    return UI_OK;
}

void uiScriptFileSelection(std::vector<std::string> answers) {
    for (auto& a : answers) g_fileScript.push_back(std::move(a));
}

void uiScriptFileSelectionClear() { g_fileScript.clear(); }

int uiPendingFileSelectionAnswers() { return static_cast<int>(g_fileScript.size()); }

int uiSelectFile(const std::string& title, const std::string& folder, const std::string& filter, bool save,
                 std::string* path) {
    if (!g_fileScript.empty()) {
        std::string answer = std::move(g_fileScript.front());
        g_fileScript.pop_front();
        if (answer.empty()) return 0;
        if (path) *path = answer;
        return 1;
    }
    if (!qApp) return 0;
    // The dialog runs in a loop of our own so that the close flag ends it.
    QFileDialog dlg(nullptr, qs(title), qs(folder));
    QString f = qs(filter);
    f.replace(';', ' ');
    dlg.setNameFilter(f.simplified());
    dlg.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dlg.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // Overwrite questions belong to the caller.
    dlg.setOption(QFileDialog::DontConfirmOverwrite, true);
    dlg.setOption(QFileDialog::DontUseNativeDialog, true);
    dlg.setWindowModality(Qt::ApplicationModal);
    bool done = false;
    QObject::connect(&dlg, &QDialog::finished, &dlg, [&done](int) {
        done = true;
        wakeWaits();
    });
    dlg.open();
    waitUntil([&done] { return done; });
    const bool accepted = done && dlg.result() == QDialog::Accepted && !dlg.selectedFiles().isEmpty();
    if (accepted && path) *path = ss(dlg.selectedFiles().first());
    dlg.hide();
    return accepted ? 1 : 0;
}

std::string uiGetProgramFolder() {
    if (qApp) {
        QString d = QCoreApplication::applicationDirPath();
        if (!d.isEmpty()) return ss(d);
    }
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    return exe.parent_path().string();
}

std::string uiGetAppDataFolder() {
    std::string base;
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        if (!home || home[0] != '/') return {};
        base = std::string(home) + "/.local/share";
    }
    while (base.size() > 1 && base.back() == '/') base.pop_back();
    std::string dir = base + "/orva";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (!std::filesystem::is_directory(dir, ec)) return {};
    return dir;
}

int uiOpenWithSystemViewer(const std::string& target) { return uiOpenWithSystemViewer(target, {}); }

int uiOpenWithSystemViewer(const std::string& target, std::function<void(int)> failed) {
    if (g_recordViewer) {
        g_viewerRequests.push_back(target);
        return 1;
    }
    if (!qApp || target.empty()) return 0;
    const QString t = qs(target);
    const bool web = t.startsWith("http://") || t.startsWith("https://");
    const QUrl url = web ? QUrl(t) : QUrl::fromLocalFile(t);
    // The desktop's opener is started directly with the address as one
    // argument (no shell). It may find no browser or viewer only after it has
    // started; it tells by its exit status, which is watched from the event
    // loop, and the opener is left running as long as the program it started
    // keeps it: it is never ended from here.
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) {
        const bool ok = QDesktopServices::openUrl(url);
        if (!ok && failed) failed(UI_VIEWER_NONE);
        return ok ? 1 : 0;
    }
    const std::string programm = opener.toStdString();
    const std::string argument = (web ? url.toString(QUrl::FullyEncoded) : url.toLocalFile()).toStdString();
    std::vector<char*> argv = {const_cast<char*>(programm.c_str()), const_cast<char*>(argument.c_str()), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, programm.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
        if (failed) failed(UI_VIEWER_NONE);
        return 0;
    }
    auto* wache = new QTimer(qApp);
    wache->setInterval(100);
    QObject::connect(wache, &QTimer::timeout, wache, [wache, pid, failed = std::move(failed)] {
        int status = 0;
        const pid_t r = waitpid(pid, &status, WNOHANG);
        if (r == 0) return;
        wache->stop();
        wache->deleteLater();
        if (r != pid || !failed) return;
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return;
        // xdg-open ends with 3 when it found no program for the address.
        failed(WIFEXITED(status) && WEXITSTATUS(status) == 3 ? UI_VIEWER_NONE : UI_VIEWER_FAILED);
    });
    wache->start();
    return 1;
}

void uiRecordViewerRequests(bool record) { g_recordViewer = record; }

std::vector<std::string> uiTakeViewerRequests() {
    std::vector<std::string> out;
    out.swap(g_viewerRequests);
    return out;
}
