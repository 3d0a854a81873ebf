#pragma once
// Driving the main window's real menu bar in the shell tests: the visible menu
// bar, an item by its menu text, and a wait that lets queued menu commands run.
#include "app/menus.h"
#include "common/window_helpers.h"
#include "core/device_state.h"
#include "parwin/form_builder.h"
#include "app/shell.h"
#include "ui/status_bar.h"
#include "ui/ui.h"
#include "ui/ui_qt.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <functional>

namespace menu_driver {

// Waits (without ticks: the queued menu command runs inside) until `bis`
// holds; false after the hang limit.
inline bool warteBis(const std::function<bool()>& bis) {
    QElapsedTimer seit;
    seit.start();
    while (!bis()) {
        if (seit.elapsed() > orva_test::kHangMs) return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    }
    return true;
}

inline QString menuText(int nr) {
    return QString::fromStdString(uiAcceleratorCaption(sMenuLabel(nr, iGetSprache())));
}

// The menu bar the user sees on the main window (a discarded one may still
// wait for its deletion, hidden).
inline QMenuBar* sichtbareMenuBar() {
    QWidget* w = uiPanelWidget(iGetMainPanelHandle());
    if (!w) return nullptr;
    for (QMenuBar* b : w->findChildren<QMenuBar*>())
        if (b->isVisible()) return b;
    return nullptr;
}

inline QAction* aktion(const QList<QAction*>& liste, int nr) {
    for (QAction* a : liste)
        if (a->text() == menuText(nr)) return a;
    return nullptr;
}

// Opens a menu of the visible menu bar with the mouse, as a user does; null
// when the bar, the menu or its opening is missing.
inline QMenu* menuOeffnen(int nr) {
    warteBis([] { return sichtbareMenuBar() != nullptr; });
    QMenuBar* bar = sichtbareMenuBar();
    if (!bar) return nullptr;
    QAction* titel = aktion(bar->actions(), nr);
    if (!titel || !titel->menu()) return nullptr;
    QMenu* m = titel->menu();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(titel).center());
    return warteBis([m] { return m->isVisible(); }) ? m : nullptr;
}

// File > Settings > Language with the mouse: the settings submenu opened
// under the pointer and Language clicked in it. `vorher` sees the submenu and
// its Language item just before the click. False (with a failure recorded)
// when a menu did not open or lacks its item.
inline bool spracheImMenuWaehlen(const std::function<void(QMenu*, QAction*)>& vorher = {}) {
    constexpr int kDatei = 2, kEinstellungen = 11, kSprache = 13;
    QMenu* m = menuOeffnen(kDatei);
    if (!m) {
        ADD_FAILURE() << "the File menu did not open";
        return false;
    }
    QAction* einst = aktion(m->actions(), kEinstellungen);
    if (!einst || !einst->menu()) {
        ADD_FAILURE() << "no Settings submenu";
        return false;
    }
    QMenu* unter = einst->menu();
    QTest::mouseClick(m, Qt::LeftButton, Qt::NoModifier, m->actionGeometry(einst).center());
    if (!warteBis([unter] { return unter->isVisible(); })) {
        ADD_FAILURE() << "the settings submenu did not open";
        return false;
    }
    QAction* punkt = aktion(unter->actions(), kSprache);
    if (!punkt) {
        ADD_FAILURE() << "no Language item";
        return false;
    }
    if (vorher) vorher(unter, punkt);
    QTest::mouseClick(unter, Qt::LeftButton, Qt::NoModifier, unter->actionGeometry(punkt).center());
    return true;
}

// Builds and shows the main window with its shell as the program's start
// does; its handle, or 0 when it did not appear.
inline int hauptfensterZeigen() {
    const int haupt = iInitMainPanel(0, 0);
    if (haupt <= 0) return 0;
    vInitMainWindowShell(haupt);
    uiDisplayPanel(haupt);
    return QTest::qWaitForWindowExposed(uiPanelWidget(haupt)) ? haupt : 0;
}

// Takes down what hauptfensterZeigen built: the menu bar, the main window
// with its status lines, and the language.
inline void hauptfensterAbbauen() {
    vDeleteMenu();
    const int haupt = iGetMainPanelHandle();
    if (haupt > 0 && uiPanelExists(haupt)) {
        vDeleteStatuszeilen(haupt);
        uiDiscardPanel(haupt);
    }
    vSetMenuPanel(0);
    iSetSprache(0);
}

}  // namespace menu_driver
