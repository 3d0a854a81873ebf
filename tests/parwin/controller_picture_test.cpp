// The controller characteristic pictures: the file per mode, inversion and
// language, found from the channel's storage, and a missing file.
#include "parwin/controller_picture.h"
#include "transfers/transfer_fixture.h"

#include "common/test_env.h"
#include "ui/ui.h"
#include "ui/ui_qt.h"

#include <QLabel>

#include <filesystem>

namespace {

// The two flags stand for side A and side B. Mode -6 looks at the first one alone, while -7 and -8
// tell four cases apart: neither, A only (Inv1), B only (Inv2) and both (Inv). Any other mode
// gives the three-point picture without inversion whatever the flags say, and language 7, which
// has no suffix of its own, falls back to Dt.
TEST(ControllerPicture, TheFileFollowsModeInversionAndLanguage)
{
    struct Fall {
        int modus;
        bool a, b;
        int sprache;
        const char* datei;
    } faelle[] = {
        {-6, false, false, 0, "pictures/ZweiPunkt1MagNotInvDt.svg"},
        {-6, true, false, 1, "pictures/ZweiPunkt1MagInvEn.svg"},
        {-6, false, true, 2, "pictures/ZweiPunkt1MagNotInvFr.svg"},  // side B plays no part
        {-7, false, false, 0, "pictures/ZweiPunkt2MagNotInvDt.svg"},
        {-7, true, false, 0, "pictures/ZweiPunkt2MagInv1Dt.svg"},
        {-7, false, true, 1, "pictures/ZweiPunkt2MagInv2En.svg"},
        {-7, true, true, 2, "pictures/ZweiPunkt2MagInvFr.svg"},
        {-8, false, false, 1, "pictures/DreiPunktNotInvEn.svg"},
        {-8, true, false, 2, "pictures/DreiPunktInv1Fr.svg"},
        {-8, false, true, 0, "pictures/DreiPunktInv2Dt.svg"},
        {-8, true, true, 0, "pictures/DreiPunktInvDt.svg"},
        {4, true, true, 1, "pictures/DreiPunktNotInvEn.svg"},  // any other mode
        {-8, false, false, 7, "pictures/DreiPunktNotInvDt.svg"},
    };
    for (const Fall& f : faelle) EXPECT_EQ(sReglerBildDatei(f.modus, f.a, f.b, f.sprache), f.datei) << f.modus;
}

// Runs through all 36 combinations of three modes, four inversion states and three languages, so a
// renamed or forgotten picture fails here with its path.
TEST(ControllerPicture, EveryFileTheTableNamesIsLaidOutBesideTheProgram)
{
    const std::filesystem::path quelle = uiGetProgramFolder();
    for (int modus : {-6, -7, -8})
        for (int a = 0; a < 2; ++a)
            for (int b = 0; b < 2; ++b)
                for (int s = 0; s < 3; ++s) {
                    const std::string d = sReglerBildDatei(modus, a, b, s);
                    EXPECT_TRUE(std::filesystem::exists(quelle / d)) << d;
                }
}

class ControllerPictureOfAChannel : public xfer_test::Online<> {
protected:
    void SetUp() override { online(orva_sim::makeProfile(orva_sim::Family::ZT4, 2, 1), 2, 2); }
};

TEST_F(ControllerPictureOfAChannel, TheInversionComesFromTheSolenoidsOfBothSides)
{
    // The mode and both solenoid assignments belong to channel 1, but parameter 915 is indexed by
    // solenoid number. Side A uses solenoid 2 (not inverted) and side B solenoid 3 (inverted),
    // which gives Inv2.
    cSetParamValue(201, 1, nullptr, -8, 0.0);
    cSetParamValue(901, 1, nullptr, 2, 0.0);
    cSetParamValue(902, 1, nullptr, 3, 0.0);
    cSetParamValue(915, 2, nullptr, 0, 0.0);
    cSetParamValue(915, 3, nullptr, 1, 0.0);
    EXPECT_EQ(sReglerBild(1, 0), "pictures/DreiPunktInv2Dt.svg");
    cSetParamValue(915, 2, nullptr, 1, 0.0);
    EXPECT_EQ(sReglerBild(1, 1), "pictures/DreiPunktInvEn.svg");
    // A side without solenoid counts as not inverted.
    cSetParamValue(902, 1, nullptr, 255, 0.0);
    // Solenoid 3 is still marked as inverted in storage, yet it no longer counts because side B
    // does not refer to it. Only side A's inversion is left.
    EXPECT_EQ(sReglerBild(1, 1), "pictures/DreiPunktInv1En.svg");
}

TEST_F(ControllerPictureOfAChannel, AMissingFileLeavesThePictureEmpty)
{
    const int p = uiNewPanel(0, "", 10, 10, 320, 620);
    const int bild = uiNewControl(p, UI_PICTURE, "", 10, 10, 300, 600);
    cSetParamValue(201, 0, nullptr, -7, 0.0);
    auto* l = static_cast<QLabel*>(uiControlWidget(p, bild));
    vSetProgrammPfad(uiGetProgramFolder().c_str());
    vShowReglerPicture(p, bild, 0);
    // This first picture has to be there, otherwise the null pixmap at the end would not show that
    // the second call cleared anything.
    EXPECT_FALSE(l->pixmap().isNull());
    orva_test::TempDir leer;
    vSetProgrammPfad(leer.path().c_str());
    vShowReglerPicture(p, bild, 0);
    EXPECT_TRUE(l->pixmap().isNull());
    uiDiscardPanel(p);
}

}  // namespace
