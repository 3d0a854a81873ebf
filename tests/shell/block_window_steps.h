#pragma once
// A user's way through a block window of the started program's main panel:
// the channel's tab clicked, the block clicked, values chosen in their lists
// with the mouse and the arrow keys, then OK clicked. Each step acts once the
// window takes events and its effect is waited for, so no step waits for
// ticks.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "common/user_steps.h"
#include "common/window_helpers.h"
#include "catalogue/selection.h"
#include "core/device_state.h"
#include "mainwin/main_panel.h"
#include "parwin/form_builder.h"
#include "parwin/parameter_window.h"
#include "resources/main_panels.h"
#include "ui/ui.h"
#include "ui/ui_qt.h"

namespace block_steps {

using orva_test::warteBis;

// Chooses `wert` in the list of parameter `nr` as a user does: a click opens
// the list, the arrow keys walk to the entry, Return takes it.
inline void imListeWaehlen(const ParamFenster& f, int nr, int wert) {
    const int i = f.iDeskriptor(nr);
    ASSERT_GE(i, 0) << nr << " is not in the window";
    const sParArray& d = f.array[static_cast<std::size_t>(i)];
    auto* box = qobject_cast<QComboBox*>(uiControlWidget(d.iPanel, d.iCtrl));
    ASSERT_NE(box, nullptr) << nr << " has no list";
    int ziel = -1;
    for (int k = 0; k < std::min(d.iAnzAuswahl, box->count()) && ziel < 0; ++k)
        if (d.aiAuswahlWert[static_cast<std::size_t>(k)] == wert) ziel = k;
    ASSERT_GE(ziel, 0) << nr << " offers no " << wert;
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, box->rect().center());
    ASSERT_TRUE(warteBis([box] { return box->view()->isVisible(); })) << "the list of " << nr << " did not open";
    const int von = box->currentIndex();
    for (int k = von; k < ziel; ++k) QTest::keyClick(box->view(), Qt::Key_Down);
    for (int k = von; k > ziel; --k) QTest::keyClick(box->view(), Qt::Key_Up);
    QTest::keyClick(box->view(), Qt::Key_Return);
}

// Makes a channel current with a click on its tab.
inline void kanalWaehlen(int kanal) {
    auto* tabs = qobject_cast<QTabWidget*>(uiControlWidget(iGetTabHandle(), MAIN_TAB_KANAL));
    ASSERT_NE(tabs, nullptr);
    QTabBar* leiste = tabs->tabBar();
    ASSERT_LT(kanal, leiste->count());
    QTest::mouseClick(leiste, Qt::LeftButton, Qt::NoModifier, leiste->tabRect(kanal).center());
    ASSERT_TRUE(warteBis([kanal] { return iGetKanalNr() == kanal; })) << "channel " << kanal + 1 << " did not become current";
}

// Opens the window of block `block` on the current channel's page with a
// click, runs the steps in it (each once the window takes events and the
// step before it is done) and clicks OK. `schritte` see the open window.
using FensterSchritt = std::function<orva_test::Schritt(ParamFenster*&)>;
inline void imBlockFenster(int block, const std::vector<FensterSchritt>& schritte) {
    ParamFenster* fenster = nullptr;
    vSetParamFensterOffenHook([&fenster](ParamFenster& f) { fenster = &f; });
    const auto offen = [&fenster] {
        return fenster && fenster->panel[0].iPanel > 0 && orva_test::takesEvents(fenster->panel[0].iPanel) &&
               uiPendingUserEvents() == 0;
    };
    std::vector<orva_test::Schritt> folge;
    for (const auto& s : schritte) folge.push_back(s(fenster));
    folge.push_back({[&fenster] {
                         QWidget* ok = uiControlWidget(fenster->panel[0].iPanel, fenster->panel[0].iOkBtn);
                         QTest::mouseClick(ok, Qt::LeftButton, Qt::NoModifier, ok->rect().center());
                     },
                     [] { return cGetParamFensterFlag() == 0; }});
    orva_test::Schritte lauf(folge, offen);
    auto* knopf = qobject_cast<QAbstractButton*>(uiControlWidget(iGetKanalPage(iGetKanalNr()), block));
    EXPECT_NE(knopf, nullptr) << "no block " << block;
    if (knopf) {
        QTest::mouseClick(knopf, Qt::LeftButton, Qt::NoModifier, knopf->rect().center());
        EXPECT_TRUE(warteBis([&lauf] { return lauf.alle() && cGetParamFensterFlag() == 0 && uiTopPopup() <= 0; }))
            << "the window stopped before step " << lauf.getan();
    }
    lauf.anhalten();
    vSetParamFensterOffenHook(nullptr);
}

// A step that chooses a value in a parameter's list and waits until
// `genommen` holds (the value reached the module, or a box said why not).
inline FensterSchritt waehle(int nr, int wert, std::function<bool()> genommen) {
    return [=](ParamFenster*& f) {
        return orva_test::Schritt{[&f, nr, wert] { imListeWaehlen(*f, nr, wert); }, genommen};
    };
}
// A step that looks at the open window.
inline FensterSchritt schaue(std::function<void(ParamFenster&)> blick) {
    return [=](ParamFenster*& f) { return orva_test::Schritt{[&f, blick] { blick(*f); }, {}}; };
}

}  // namespace block_steps
