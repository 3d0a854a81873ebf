// A child panel shown as a modal pop-up becomes a window of its own; the
// window it came from must not keep one of its controls as its focus child,
// or taking the panels down (here at the end of the program) would follow a
// pointer into a widget that is gone.
#include <gtest/gtest.h>

#include <QWidget>
#include <QWindow>
#include <QApplication>
#include <QTest>

#include <vector>

#include "ui/ui.h"
#include "ui/ui_qt.h"

namespace {

TEST(PopupFocus, AChildPopupLeavesNoFocusBehindInItsFormerWindow) {
    const int eltern = uiNewPanel(0, "main", 10, 10, 300, 400);
    ASSERT_GT(eltern, 0);
    uiDisplayPanel(eltern);
    const int kind = uiNewPanel(eltern, "window", 10, 10, 200, 300);
    ASSERT_GT(kind, 0);
    const int feld = uiNewControl(kind, UI_NUMERIC, "value", 10, 10, 20, 80);
    ASSERT_GT(feld, 0);
    // The form sets its focus while it is still a child, then pops up.
    uiSetActiveControl(kind, feld);
    ASSERT_EQ(uiInstallPopup(kind), UI_OK);
    QWidget* fokus = uiPanelWidget(eltern)->focusWidget();
    EXPECT_TRUE(fokus == nullptr || !uiPanelWidget(kind)->isAncestorOf(fokus));
    uiRemovePopup(kind);
    uiDiscardPanel(kind);
    uiDiscardPanel(eltern);
    // The rest happens when the application goes: the test process must end cleanly.
}

// A pop-up is a modal dialog of the window below it, so that a window manager
// keeps it in front of that window: of the main window, and a pop-up opened
// from a pop-up of that one. Both loaded as a window of their own and as a child.
TEST(PopupFocus, APopupIsAModalDialogTransientForTheWindowBelowIt) {
    const int haupt = uiNewPanel(0, "main", 10, 10, 300, 400);
    ASSERT_GT(haupt, 0);
    uiDisplayPanel(haupt);
    const int erster = uiNewPanel(0, "first", 20, 20, 200, 300);
    const int zweiter = uiNewPanel(haupt, "second", 10, 10, 100, 200);
    ASSERT_GT(erster, 0);
    ASSERT_GT(zweiter, 0);

    ASSERT_EQ(uiInstallPopup(erster), UI_OK);
    ASSERT_EQ(uiInstallPopup(zweiter), UI_OK);
    struct Erwartet {
        int popup;
        int unten;
    };
    for (const Erwartet e : {Erwartet{erster, haupt}, Erwartet{zweiter, erster}}) {
        QWidget* w = uiPanelWidget(e.popup);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->windowType(), Qt::Dialog) << uiGetPanelTitle(e.popup);
        EXPECT_EQ(w->windowModality(), Qt::ApplicationModal) << uiGetPanelTitle(e.popup);
        ASSERT_NE(w->windowHandle(), nullptr);
        EXPECT_EQ(w->windowHandle()->transientParent(), uiPanelWidget(e.unten)->windowHandle())
            << uiGetPanelTitle(e.popup) << " is not kept in front of " << uiGetPanelTitle(e.unten);
    }
    uiRemovePopup(zweiter);
    uiRemovePopup(erster);
    uiDiscardPanel(zweiter);
    uiDiscardPanel(erster);
    uiDiscardPanel(haupt);
}

// Escape in a dialog acts as its close box, unless the dialog gives the key
// to a button of its own.
TEST(PopupFocus, EscapeInADialogIsItsCloseBoxUnlessAButtonHasTheKey) {
    struct Fall {
        const char* name;
        bool eigeneTaste;
        int art;   // the event the key gives
    };
    for (const Fall f : {Fall{"without an Escape button", false, UI_EVENT_CLOSE},
                         Fall{"with an Escape button", true, UI_EVENT_COMMIT}}) {
        const int dialog = uiNewPanel(0, "dialog", 20, 20, 200, 300);
        ASSERT_GT(dialog, 0);
        const int feld = uiNewControl(dialog, UI_NUMERIC, "value", 10, 10, 20, 80);
        const int abbruch = uiNewControl(dialog, UI_COMMAND_BUTTON, "Cancel", 60, 10, 24, 90);
        if (f.eigeneTaste) uiSetShortcutKey(dialog, abbruch, UI_KEY_ESCAPE);
        ASSERT_EQ(uiInstallPopup(dialog), UI_OK);
        uiSetActiveControl(dialog, feld);
        QApplication::setActiveWindow(uiPanelWidget(dialog));
        uiFlushUserEvents();
        QWidget* fokus = uiPanelWidget(dialog)->focusWidget();
        QTest::keyClick(fokus ? fokus : uiPanelWidget(dialog), Qt::Key_Escape);
        UiEvent ev;
        ASSERT_EQ(uiPollEvent(&ev, 0), 1) << f.name << ": Escape did nothing";
        EXPECT_EQ(ev.panel, dialog) << f.name;
        EXPECT_EQ(ev.kind, f.art) << f.name;
        if (f.eigeneTaste) {
            EXPECT_EQ(ev.control, abbruch) << f.name;
        }
        EXPECT_EQ(uiPendingUserEvents(), 0) << f.name << ": one key, one event";
        uiRemovePopup(dialog);
        uiDiscardPanel(dialog);
    }
}

// Return in a dialog presses the button that holds the focus, whether the
// dialog names a default button or not; from anywhere else it presses the
// default button, and without one no button at all.
TEST(PopupFocus, ReturnInADialogPressesTheFocusedButtonElseItsDefault) {
    enum Fokus { KNOPF, FELD };
    struct Fall {
        const char* name;
        Fokus fokus;
        bool mitVorgabe;   // the dialog names its OK as default button
        int knopf;         // 1: OK pressed, 2: the other button, 0: none
    };
    for (const Fall f : {Fall{"the other button focused, no default", KNOPF, false, 2},
                         Fall{"the other button focused, OK the default", KNOPF, true, 2},
                         Fall{"a field focused, OK the default", FELD, true, 1},
                         Fall{"a field focused, no default", FELD, false, 0}}) {
        const int dialog = uiNewPanel(0, "dialog", 20, 20, 200, 300);
        ASSERT_GT(dialog, 0);
        const int feld = uiNewControl(dialog, UI_STRING, "entry", 10, 10, 20, 120);
        const int ok = uiNewControl(dialog, UI_COMMAND_BUTTON, "OK", 60, 10, 24, 90);
        const int anderer = uiNewControl(dialog, UI_COMMAND_BUTTON, "Other", 60, 110, 24, 90);
        if (f.mitVorgabe) uiSetDefaultButton(dialog, ok);
        ASSERT_EQ(uiInstallPopup(dialog), UI_OK);
        uiSetActiveControl(dialog, f.fokus == KNOPF ? anderer : feld);
        QApplication::setActiveWindow(uiPanelWidget(dialog));
        uiFlushUserEvents();
        QWidget* fokus = uiPanelWidget(dialog)->focusWidget();
        ASSERT_EQ(fokus, uiControlWidget(dialog, f.fokus == KNOPF ? anderer : feld)) << f.name;
        QTest::keyClick(fokus, Qt::Key_Return);
        std::vector<int> gedrueckt;
        UiEvent ev;
        while (uiPollEvent(&ev, 0) == 1)
            if (ev.panel == dialog && ev.kind == UI_EVENT_COMMIT && (ev.control == ok || ev.control == anderer))
                gedrueckt.push_back(ev.control);
        const std::vector<int> soll =
            f.knopf == 1 ? std::vector<int>{ok} : f.knopf == 2 ? std::vector<int>{anderer} : std::vector<int>{};
        EXPECT_EQ(gedrueckt, soll) << f.name;
        uiRemovePopup(dialog);
        uiDiscardPanel(dialog);
    }
}

}  // namespace
