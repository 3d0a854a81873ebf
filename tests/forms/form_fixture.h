/*
 * Helpers for tests that describe a window as data: desc() yields one control's entry, frame() the
 * window's own record, and geo() and panelGeo() read positions and sizes back from the ui layer.
 * The fixture holds one descriptor array shared by two window records, and its teardown destroys
 * both against that array.
 */
#pragma once
// Shared pieces of the form tests: descriptors made by hand, a fixture that
// resets the layout metrics and removes every window a test left open.

#include <gtest/gtest.h>

#include <string>

#include "parwin/descriptors.h"
#include "parwin/form_builder.h"
#include "ui/ui.h"

namespace forms_test {

// Only the pointer is stored, in slot 0, so the variable behind value must outlive the descriptor.
inline sParArray desc(int style, const std::string& name, int key, int type = 2, void* value = nullptr,
                      int sheet = 0) {
    sParArray d;
    d.iCtrlStyle = style;
    d.acName = name;
    d.iCtrlIndex = key;
    d.iParamTyp = type;
    d.apvWert[0] = value;
    d.iPnlIndex = sheet;
    d.acVersion = "p";
    return d;
}

inline sPnlArray frame(const std::string& title, int groups0 = 1) {
    sPnlArray p;
    p.acTitel = title;
    p.aiAnzGruppen[0] = groups0;
    return p;
}

struct Geo {
    int top = 0, left = 0, height = 0, width = 0;
};
inline Geo geo(int panel, int ctl) {
    Geo g;
    uiGetGeometry(panel, ctl, &g.top, &g.left, &g.height, &g.width);
    return g;
}
inline Geo panelGeo(int panel) {
    Geo g;
    uiGetPanelGeometry(panel, &g.top, &g.left, &g.height, &g.width);
    return g;
}

class FormBuilder : public ::testing::Test {
protected:
    void SetUp() override { iSetPanelValue(-1, -1); SetParentPanel(0); }
    void TearDown() override {
        // A record whose iPanel is 0 or negative is skipped, so a test may use one window or none.
        for (auto* p : {&pnl_, &pnl2_})
            if (p->iPanel > 0) vDestroyPanel(arr_, static_cast<int>(arr_.size()), *p);
        // Ends when uiTopPopup() gives 0; each popup leaves the stack before its panel is
        // discarded.
        while (int top = uiTopPopup()) {
            uiRemovePopup(top);
            uiDiscardPanel(top);
        }
        iSetPanelValue(-1, -1);
        // Comes last, so events queued during the cleanup are dropped too.
        uiFlushUserEvents();
    }
    ParArray arr_;
    sPnlArray pnl_;
    sPnlArray pnl2_;
};

}  // namespace forms_test
