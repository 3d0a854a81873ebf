#include "app/block_windows.h"

#include "parwin/parameter_window.h"
#include "resources/main_panels.h"

namespace {

struct BlockEintrag {
    int control;           // the block on the channel pages (same constant on every layout)
    int tipp;              // its tip (vShowControlTip)
    BlockFenster fenster;  // opens its window; nullptr: not part of the program yet
};

// Every function block of the channel pages and the window it opens.
// To wire a block: include the window's header above and replace the block's
// nullptr by the function named in its comment (a window that takes an argument
// or is chosen by the device state goes in as a captureless lambda, e.g.
// `[] { vShowMagnetTreiberFunktion(0); }`). The menus, the refresh and the tip
// follow from this line; nothing else needs to change.
constexpr BlockEintrag kBloecke[] = {
    {kp::KF, 5, vShowKanalFunktion},
    {kp::SK, 0, nullptr},     // vShowSignalSkalierungSoll
    {kp::FS, 1, nullptr},     // vShowFestSollwerte
    {kp::HS, 37, nullptr},    // vShowHoldSollwert
    {kp::RF, 2, nullptr},     // vShowRampenFunktion
    {kp::HB, 41, nullptr},    // vShowHandbetriebEinstellung
    {kp::SG, 49, nullptr},    // vShowStellgroessenFunktion
    {kp::BA, 7, nullptr},     // vShowVentiltypFunktion
    {kp::VT1, 8, nullptr},    // vShowMagnetTreiberFunktion(0)
    {kp::VT2, 9, nullptr},    // vShowMagnetTreiberFunktion(1)
    {kp::IK, 4, nullptr},     // LPH flag and channel 0 current: vShowSignalSkalierungMotorRegler,
                              // else vShowSignalSkalierungIst
    {kp::MR, 36, nullptr},    // vShowMotorRegler
    {kp::RP, 3, nullptr},     // vShowReglerFunktion
    {kp::FF, 6, nullptr},     // vShowFensterFunktion
    {kp::ERR, 10, nullptr},   // vShowFehlerFunktion
    {kp::FUNKT, 11, nullptr}, // RLQ, HX5: vShowNeuFunktionFunktion under QVLv2, else vShowFunktionFunktion;
                              // ZT4, QRN: vShowNeuFunktionFunktion; GN6, BZF: vShowFunktionFunktion
    {kp::AA, 46, nullptr},    // vShowAnaAusFunktion
};
// The steering controller's main panel (not built yet) adds its own three:
// COMMANDBUTTON and PICTURE_3 (tip 54) vShowQRNSteeringUnit, EINST (55)
// vShowQRNEinst, BEDIENUNG (56) vShowQRNBedienung.

// A double or right click on the current channel's tab.
constexpr BlockFenster kKanalNamenFenster = nullptr;  // vShowKanalNamenEingabe

const BlockEintrag* finde(int control) {
    for (const auto& b : kBloecke)
        if (b.control == control) return &b;
    return nullptr;
}

}  // namespace

BlockFenster pGetBlockFenster(int control) {
    const BlockEintrag* b = finde(control);
    return b ? b->fenster : nullptr;
}

int iBlockTipp(int control) {
    const BlockEintrag* b = finde(control);
    return b ? b->tipp : -1;
}

bool bIstFunktionsBlock(int control) { return finde(control) != nullptr; }

BlockFenster pGetKanalNamenFenster() { return kKanalNamenFenster; }
