#include "app/panel_callbacks.h"

#include "app/menu_commands.h"
#include "app/menus.h"
#include "core/device_state.h"
#include "ui/help.h"
#include "ui/message_box.h"

namespace {

constexpr int kMenuDiagnose = 49;
constexpr int kMenuUpdates = 68;
constexpr int kInfoSchliessen = 2;

struct Block {
    int tipp;
    void (*fenster)();   // nullptr: its window is not part of the program yet
};

// Tip numbers and windows of the function blocks, in the order of PanelBlock.
constexpr Block kBloecke[BLOCK_ANZAHL] = {
    {5, nullptr},    // vShowKanalFunktion
    {0, nullptr},    // vShowSignalSkalierungSoll
    {1, nullptr},    // vShowFestSollwerte
    {37, nullptr},   // vShowHoldSollwert
    {2, nullptr},    // vShowRampenFunktion
    {41, nullptr},   // vShowHandbetriebEinstellung
    {49, nullptr},   // vShowStellgroessenFunktion
    {7, nullptr},    // vShowVentiltypFunktion
    {8, nullptr},    // vShowMagnetTreiberFunktion(0)
    {9, nullptr},    // vShowMagnetTreiberFunktion(1)
    {4, nullptr},    // vShowSignalSkalierungIst / vShowSignalSkalierungMotorRegler
    {36, nullptr},   // vShowMotorRegler
    {3, nullptr},    // vShowReglerFunktion
    {6, nullptr},    // vShowFensterFunktion
    {10, nullptr},   // vShowFehlerFunktion
    {11, nullptr},   // vShowNeuFunktionFunktion / vShowFunktionFunktion
    {46, nullptr},   // vShowAnaAusFunktion
    {54, nullptr},   // vShowQRNSteeringUnit
    {55, nullptr},   // vShowQRNEinst
    {56, nullptr},   // vShowQRNBedienung
};

bool gueltig(int block) { return block >= 0 && block < BLOCK_ANZAHL; }

}  // namespace

int iBlockTipp(int block) { return gueltig(block) ? kBloecke[block].tipp : -1; }
bool bBlockHatFenster(int block) { return gueltig(block) && kBloecke[block].fenster != nullptr; }

int iFunktionsBlock_cb(const UiEvent& ev, int block) {
    if (!gueltig(block)) return 0;
    if (ev.kind == UI_EVENT_MOUSE_MOVE) vShowControlTip(ev.panel, ev.control, kBloecke[block].tipp, nullptr);
    else if (ev.kind == UI_EVENT_COMMIT && kBloecke[block].fenster) vFensterMuster(kBloecke[block].fenster);
    return 0;
}

int iIndikator_cb(const UiEvent& ev, int tip) {
    if (ev.kind == UI_EVENT_MOUSE_MOVE) vShowControlTip(ev.panel, ev.control, tip, nullptr);
    return 0;
}

int iActivateUpdate_cb(const UiEvent& ev) {
    if (ev.kind == UI_EVENT_LEFT_CLICK) vRunMenuBefehl(kMenuUpdates);
    return 0;
}

int iActivateDiagnose_cb(const UiEvent& ev) {
    if (ev.kind == UI_EVENT_LEFT_CLICK) vRunMenuBefehl(kMenuDiagnose);
    return 0;
}

int iCloseInfo_cb(const UiEvent& ev) {
    if (ev.kind == UI_EVENT_LEFT_CLICK || ev.kind == UI_EVENT_RIGHT_CLICK || ev.kind == UI_EVENT_KEY ||
        ev.kind == UI_EVENT_CLOSE)
        vShowORVAInfo(kInfoSchliessen, "", "", "");
    return 0;
}

int iKeyPress_cb(const UiEvent&) { return 0; }
