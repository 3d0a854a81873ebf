#include "resources/steering_panels.h"

#include <array>

namespace {

constexpr std::array<UiControlDef, 11 + 16> bed()
{
    std::array<UiControlDef, 11 + 16> a{};
    std::size_t i = 0;
    a[i++] = {BED_TEXT_1, UI_TEXT_MSG, 10, 20, 18, 200, "Bedienung"};
    a[i++] = {BED_B_ENABLE, UI_RING, 50, 20, 24, 200, "__Steuerung"};
    a[i++] = {BED_B_SEAT, UI_RING, 100, 20, 24, 200, "Sitz __Position"};
    a[i++] = {BED_B_MODE, UI_RING, 150, 20, 24, 200, "__Modus"};
    a[i++] = {BED_B_REMOTE, UI_RING, 200, 20, 24, 200, "__Bedienung"};
    a[i++] = {BED_SET_AKTIV, UI_TOGGLE, 260, 20, 28, 200, "__Freigabe"};
    a[i++] = {BED_TEXT_2, UI_TEXT_MSG, 10, 250, 18, 160, "Digitale Eingänge"};
    a[i++] = {BED_TEXT_3, UI_TEXT_MSG, 10, 430, 18, 160, "Digitale Ausgänge"};
    a[i++] = {BED_TEXT_MODE, UI_TEXT_MSG, 310, 20, 18, 250, ""};
    a[i++] = {BED_OK_TASTE, UI_COMMAND_BUTTON, 400, 170, 26, 120, "__Schliessen"};
    a[i++] = {BED_HELP_TASTE, UI_COMMAND_BUTTON, 400, 330, 26, 120, "__Hilfe"};
    for (int k = 0; k < 8; ++k) {
        a[i++] = {iBedDigEin(k), UI_LED, 40 + 42 * k, 250, 16, 16, ""};
        a[i++] = {iBedDigAus(k), UI_LED, 40 + 42 * k, 430, 16, 16, ""};
    }
    return a;
}
constexpr auto kBed = bed();
constexpr UiPanelDef kBedPanel = {"Direkte ORVA Bedienung", -1, -1, 440, 640, kBed};

}  // namespace

int iLoadBedPanel(int parent) { return uiLoadPanel(parent, kBedPanel); }
