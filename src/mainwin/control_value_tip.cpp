/*
 * Collects the channels linked to the current channel's control value and sets their names, one
 * per line under a heading in the program language, as the control's tip.
 */
#include "mainwin/control_value_tip.h"

#include <string>
#include <vector>

#include "catalogue/derived_values.h"
#include "catalogue/selection.h"
#include "catalogue/value_store.h"
#include "ui/language.h"
#include "ui/text1252.h"
#include "ui/ui.h"

namespace {

constexpr int kParamKanalName = 301;
constexpr int kTipDelayText = 50;
constexpr std::size_t kMaxLinkedShown = 8;

const SprachText kStellHeading = {{" Stellgrösse wird verwendet in: \n", " Control value is used in: \n",
                                   " Valeur de contrôle est utilisé dans: \n"}};

}  // namespace

void vShowStellgroesseInfo(int panel, int control) {
    std::vector<int> linked;
    std::string tip;
    if (iGetLinkedStellgroesse(iGetKanalNr(), &linked) && !linked.empty()) {
        tip = pcSprachText(kStellHeading);
        for (std::size_t i = 0; i < linked.size() && i < kMaxLinkedShown; ++i) {
            std::string name;
            cGetParamValue(kParamKanalName, linked[i], &name, nullptr, nullptr);
            // The name may carry a terminating zero; the text ends there, or runs to its full
            // length without one.
            tip += "\n " + sFrom1252(name.substr(0, name.find('\0')));
        }
    }
    // Set even when no channel is linked, so that the empty text replaces the tip of an earlier
    // channel.
    uiSetToolTip(panel, control, tip, kTipDelayText);
}
