#pragma once
// A device state as the program's identification leaves it, and the main
// panel built for it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "catalogue/selection.h"
#include "catalogue/transfer_lists.h"
#include "catalogue/value_store.h"
#include "common/device_setup.h"
#include "core/device_state.h"
#include "mainwin/io_check_lists.h"
#include "mainwin/live_values_display.h"
#include "mainwin/main_panel.h"
#include "resources/main_panels.h"
#include "ui/message_box.h"
#include "ui/ui.h"

namespace panel_test {

struct Geraet {
    Geraet(int f = DEVICE_ZT4, int c = 1, int g = 2, std::string k = {}, int n = 0)
        : family(f), card(c), generation(g), konfig(std::move(k)), kanaele(n) {}
    int family;
    int card;
    int generation;
    std::string konfig;  // empty: the family's default string for the card type
    int kanaele;         // 0: one per solenoid output
};

// The capability state that the identification derives from the configuration string.
inline void setzeFaehigkeiten(const Geraet& g) {
    vSetProgrammPfad(uiGetProgramFolder().c_str());
    const std::string k = g.konfig.empty() ? std::string(pucGetDefKonfigByte(g.family, g.card)) : g.konfig;
    orva_test::setzeKonfiguration(k);
    vSetReglerfunktFlag(g.card >= 2 ? 1 : 0);
    const int n = g.kanaele > 0 ? g.kanaele : std::max(1, static_cast<int>(cGetAnzahlMagnete()));
    vSetAnzAktKanaele(n);
    vSetAnzFreiKanaele(n - 1);
    vSetMagEinzelFreigabeFlag(1);
    vFillMasterParamTypes();
    cSetKanalNr(0);
}

// Sets the device state for a module of a family and card type off-line.
inline void setzeGeraet(const Geraet& g) {
    vResetOrvadefState();
    vSetDevice(g.family);
    vSetQVLV2Flag(g.generation == 2 ? 1 : 0);
    setzeFaehigkeiten(g);
}

class PanelTest : public ::testing::Test {
protected:
    void TearDown() override {
        const int p = iGetTabHandle();
        if (p > 0 && uiPanelExists(p)) uiDiscardPanel(p);
        vDeleteOnLineDaten();
        vResetCheckListen();
        vTakeMeldungHistory();
    }
    int baue(const Geraet& g) {
        setzeGeraet(g);
        const int p = iInitMainPanel(iGetTabHandle(), 0);
        EXPECT_GT(p, 0);
        return p;
    }
    static int seite(int channel) { return iGetKanalPage(channel); }
    static std::string text(int page, int control) {
        std::string t;
        uiGetText(page, control, &t);
        return t;
    }
};

}  // namespace panel_test
