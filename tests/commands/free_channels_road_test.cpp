// The free channels of the main window against a module fresh from the
// factory: a re-read that finds another card type than the set in memory
// had rebuilds the main panel with the disabled-channel reset, so that the
// count of free channels is the module's again.
#include <gtest/gtest.h>

#include <string>

#include "app/program_hooks.h"
#include "app/shell.h"
#include "app/startup_read.h"
#include "catalogue/value_store.h"
#include "mainwin/main_panel.h"
#include "parwin/form_builder.h"
#include "roads/roads_fixture.h"
#include "ui/status_bar.h"

namespace roads_test {
namespace {

using FreeChannelsRoad = Strassen;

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
