/*
 * Picks the drawing that fits a controller channel and loads it into a picture control.
 * vShowReglerPicture adds the program folder to the name from sReglerBild, which reads the
 * channel's parameters and leaves the choice of name to sReglerBildDatei, a function of its
 * arguments alone.
 */
#include "parwin/controller_picture.h"

#include "catalogue/value_store.h"
#include "core/device_state.h"
#include "ui/ui.h"

#include <array>

namespace {

enum : int {
    kParReglermodus = 201,
    kParMagnetA = 901,
    kParMagnetB = 902,
    kParInvertierung = 915,
    kNichtBenutzt = 255,
};

constexpr std::array<const char*, 3> kSprachen = {"Dt", "En", "Fr"};

// The inversion is stored per output, not per channel, so the output number is the index. 255
// means that the side has no output; it and negative numbers count as not inverted and are not
// looked up.
bool invertiert(int ausgang)
{
    if (ausgang == kNichtBenutzt || ausgang < 0) return false;
    return iGetIntParamValue(kParInvertierung, ausgang, 0) != 0;
}

}  // namespace

std::string sReglerBildDatei(int modus, bool invA, bool invB, int sprache)
{
    static constexpr std::array<const char*, 2> zweiPunkt1 = {"ZweiPunkt1MagNotInv", "ZweiPunkt1MagInv"};
    static constexpr std::array<const char*, 4> zweiPunkt2 = {"ZweiPunkt2MagNotInv", "ZweiPunkt2MagInv1",
                                                              "ZweiPunkt2MagInv2", "ZweiPunkt2MagInv"};
    static constexpr std::array<const char*, 4> dreiPunkt = {"DreiPunktNotInv", "DreiPunktInv1", "DreiPunktInv2",
                                                             "DreiPunktInv"};
    // Row of the name tables: A adds 1, B adds 2. Mode -7 with only B inverted and language 2
    // gives row 2 and "pictures/ZweiPunkt2MagInv2Fr.svg".
    const std::size_t zeile = static_cast<std::size_t>(invA ? 1 : 0) + static_cast<std::size_t>(invB ? 2 : 0);
    // Modes other than -8, -7 and -6 get the first three-point drawing, whatever the inversion.
    const char* name = dreiPunkt[0];
    if (modus == -8) name = dreiPunkt[zeile];
    else if (modus == -7) name = zweiPunkt2[zeile];
    else if (modus == -6) name = zweiPunkt1[invA ? 1 : 0];
    const char* sprachKuerzel = (sprache >= 0 && sprache < 3) ? kSprachen[static_cast<std::size_t>(sprache)] : kSprachen[0];
    return std::string("pictures/") + name + sprachKuerzel + ".svg";
}

std::string sReglerBild(int kanal, int sprache)
{
    const int modus = iGetIntParamValue(kParReglermodus, kanal, 0);
    const int a = iGetIntParamValue(kParMagnetA, kanal, 0);
    const int b = iGetIntParamValue(kParMagnetB, kanal, 0);
    return sReglerBildDatei(modus, invertiert(a), invertiert(b), sprache);
}

void vShowReglerPicture(int panel, int control, int kanal)
{
    const std::string datei = std::string(pcGetProgrammPfad()) + "/" + sReglerBild(kanal, iGetSprache());
    // A missing or unreadable file leaves the control empty.
    uiSetPictureFile(panel, control, datei);
}
