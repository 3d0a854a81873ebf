// The free channels of the main window against a module fresh from the
// factory: the start works them out on the module (on a card whose channels
// are all freely configurable none is given up: no input or output is set to
// "not used", and the module stores its set); a re-read that finds another
// card type than the set in memory had rebuilds the main panel with the
// disabled-channel reset, so that the count of free channels is the module's
// again.
#include <gtest/gtest.h>

#include <QTabWidget>

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "app/program_hooks.h"
#include "app/shell.h"
#include "app/startup_read.h"
#include "catalogue/scaling.h"
#include "catalogue/transfer_groups.h"
#include "catalogue/transfer_lists.h"
#include "catalogue/value_store.h"
#include "mainwin/main_panel.h"
#include "parwin/form_builder.h"
#include "roads/roads_fixture.h"
#include "ui/status_bar.h"
#include "ui/ui_qt.h"

namespace roads_test {
namespace {

using FreeChannelsRoad = Strassen;

TEST_P(FreeChannelsRoad, TheStartKeepsEveryChannelOfAFreelyConfigurableCard) {
    constexpr int kSpeichern = 164;
    SimModule& sim = modul();
    vProgrammStrassenAnmelden();
    vORVAInit(1, 0, 0);
    ASSERT_EQ(cGetKomFlag(), 1) << texte();
    ASSERT_EQ(cGetAlleKanaeleFreiFlag(), 1) << "this card's channels are all freely configurable";
    const int kanaele = cGetAnzAktKanaele();
    ASSERT_GE(kanaele, 2);
    sim.clearWrites();
    const auto befehle = sim.commandsDone().size();

    Bediener bediener;
    const int haupt = iHauptfensterOeffnen();
    ASSERT_GT(haupt, 0);
    const int frei = cGetAnzFreiKanaele();
    std::vector<bool> sichtbar;
    if (auto* tabs = uiPanelWidget(haupt)->findChild<QTabWidget*>())
        for (int i = 0; i < kanaele; ++i) sichtbar.push_back(tabs->isTabVisible(i));
    vDeleteStatuszeilen(haupt);
    uiDiscardPanel(haupt);

    EXPECT_TRUE(bediener.einfachGesehen) << "the reset runs on-line with its progress window";
    EXPECT_EQ(frei, kanaele - 1);
    EXPECT_EQ(sichtbar, std::vector<bool>(static_cast<std::size_t>(kanaele), true));
    // The module stored its set ...
    const auto nachher = sim.commandsDone();
    EXPECT_NE(std::find(nachher.begin() + static_cast<long>(befehle), nachher.end(), kSpeichern), nachher.end());
    const auto writes = sim.writes();
    // ... and none of its inputs and outputs was set to "not used".
    std::set<std::pair<int, int>> io;
    for (int p : MasterParamList()) {
        if (cGetIOParam(p) != 1) continue;
        int gruppe = 0;
        const int pos = iGetParamGruppeMC(&gruppe, p);
        if (pos >= 0) io.insert({gruppe, pos});
    }
    for (const auto& w : writes) EXPECT_EQ(io.count({w.code, w.item}), 0u) << "write " << w.code << "/" << w.item;
}

TEST_P(FreeChannelsRoad, AReReadOfAnotherCardTypeWorksOutTheFreeChannelsAnew) {
    modul();
    vProgrammStrassenAnmelden();
    vORVAInit(1, 0, 0);
    ASSERT_EQ(cGetKomFlag(), 1) << texte();
    const int haupt = iHauptfensterOeffnen();
    ASSERT_GT(haupt, 0);
    const int kanaele = cGetAnzAktKanaele();
    ASSERT_GE(kanaele, 2);
    ASSERT_EQ(cGetAnzFreiKanaele(), kanaele - 1);

    // The set in memory as another card type's, its free channels not known.
    std::string konfig = pucGetKonfigByte();
    konfig[KONFIG_POS_KARTENTYP] = konfig[KONFIG_POS_KARTENTYP] == '1' ? '3' : '1';
    vSetKonfigByte(konfig);
    vSetAnzFreiKanaele(0);
    vORVAInit(0, 0, 0);
    const int nachher = cGetAnzFreiKanaele();
    vDeleteStatuszeilen(iGetMainPanelHandle());
    uiDiscardPanel(iGetMainPanelHandle());
    EXPECT_EQ(cGetKomFlag(), 1) << texte();
    EXPECT_EQ(nachher, kanaele - 1);
}

INSTANTIATE_TEST_SUITE_P(Module, FreeChannelsRoad, testing::Values(Modul{Family::ZT4, 2, 3}), modulName);

}  // namespace
}  // namespace roads_test
