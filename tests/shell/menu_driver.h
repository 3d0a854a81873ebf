#pragma once
// Driving the main window's real menu bar in the shell tests: the visible menu
// bar, an item by its menu text, and a wait that lets queued menu commands run.
#include "app/menus.h"
#include "catalogue/state_params.h"
#include "mainwin/main_panel.h"
#include "mainwin/file_menu_dialogs.h"
#include "common/window_helpers.h"
#include "core/device_state.h"
#include "catalogue/state_params.h"
#include "parwin/form_builder.h"
#include "app/shell.h"
#include "ui/status_bar.h"
#include "ui/ui.h"
#include "ui/ui_qt.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <functional>
#include <memory>

namespace menu_driver {

using orva_test::warteBis;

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

// File > Settings > Language from the menu bar: the File menu opened with the
// mouse, then the keys a user takes in an open menu (down to Settings, right
// into its submenu, down to Language, Return): keys reach the open menu
// wherever other windows of the program lie. `vorher` sees the submenu and
// its Language item just before Return. False (with a failure recorded) when
// a menu did not open or lacks its item.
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
    // Down to an item of the open menu; false when the keys never reach it.
    const auto hinunter = [](QMenu* menu, QAction* ziel) {
        for (qsizetype i = 0; i <= menu->actions().size() && menu->activeAction() != ziel; ++i)
            QTest::keyClick(menu, Qt::Key_Down);
        return menu->activeAction() == ziel;
    };
    QMenu* unter = einst->menu();
    if (!hinunter(m, einst)) {
        ADD_FAILURE() << "Settings cannot be reached with the keys";
        return false;
    }
    QTest::keyClick(m, Qt::Key_Right);
    if (!warteBis([unter] { return unter->isVisible(); })) {
        ADD_FAILURE() << "the settings submenu did not open";
        return false;
    }
    QAction* punkt = aktion(unter->actions(), kSprache);
    if (!punkt || !hinunter(unter, punkt)) {
        ADD_FAILURE() << "no Language item";
        return false;
    }
    if (vorher) vorher(unter, punkt);
    QTest::keyClick(unter, Qt::Key_Return);
    return true;
}

// File > Settings > Language with the mouse; in the window the language list
// opened with the mouse, `sprache` chosen with the keys and OK clicked.
// `offen` sees the window with its list open.
inline void spracheWechseln(int sprache, std::function<void(int panel, QComboBox*)> offen = {}) {
    constexpr int kParSprache = 100003;
    auto gesehen = std::make_shared<bool>(false);
    orva_test::whenOpen(iGetEinstellungenPanel, [sprache, offen, gesehen](int p) {
        *gesehen = true;
        auto* box = qobject_cast<QComboBox*>(uiControlWidget(p, iGetEinstellungenControl(kParSprache)));
        ASSERT_NE(box, nullptr);
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, box->rect().center());
        ASSERT_TRUE(warteBis([box] { return box->view()->isVisible(); })) << "the list did not open";
        if (offen) offen(p, box);
        const int von = box->currentIndex();
        for (int i = von; i < sprache; ++i) QTest::keyClick(box->view(), Qt::Key_Down);
        for (int i = von; i > sprache; --i) QTest::keyClick(box->view(), Qt::Key_Up);
        QTest::keyClick(box->view(), Qt::Key_Return);
        ASSERT_TRUE(warteBis([box] { return !box->view()->isVisible(); }));
        auto* ok = qobject_cast<QAbstractButton*>(uiControlWidget(p, iGetEinstellungenOk()));
        ASSERT_NE(ok, nullptr);
        QTest::mouseClick(ok, Qt::LeftButton, Qt::NoModifier, ok->rect().center());
    });
    ASSERT_TRUE(spracheImMenuWaehlen());
    ASSERT_TRUE(warteBis([sprache, gesehen] {
        return *gesehen && iGetSprache() == sprache && iGetEinstellungenPanel() == 0;
    })) << "the language window did not open and close";
}

// Builds and shows the main window with its shell as the program's start
// does; its handle, or 0 when it did not appear.
inline int hauptfensterZeigen() {
    const int haupt = iInitMainPanel(0, 0);
    if (haupt <= 0) return 0;
    vInitMainWindowShell(haupt);
    uiDisplayPanel(haupt);
    return QTest::qWaitForWindowExposed(uiPanelWidget(haupt), orva_test::kHangMs) ? haupt : 0;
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
