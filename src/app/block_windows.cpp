#include "app/block_windows.h"

#include "parwin/controller_window.h"
#include "parwin/parameter_window.h"
#include "parwin/solenoid_driver_window.h"
#include "parwin/valve_type_window.h"
#include "parwin/signal_chain_windows.h"
#include "mainwin/steering_windows.h"
#include "resources/main_panels.h"
#include "resources/steering_panels.h"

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
    {kp::SK, 0, vShowSignalSkalierungSoll},
    {kp::FS, 1, vShowFestSollwerte},
    {kp::HS, 37, vShowHoldSollwert},
    {kp::RF, 2, vShowRampenFunktion},
    {kp::HB, 41, vShowHandbetriebEinstellung},
    {kp::SG, 49, vShowStellgroessenFunktion},
    {kp::BA, 7, vShowVentiltypFunktion},
    {kp::VT1, 8, [] { vShowMagnetTreiberFunktion(0); }},
    {kp::VT2, 9, [] { vShowMagnetTreiberFunktion(1); }},
    {kp::IK, 4, [] {
         // LPH module, channel 0: the motor controller's feedback values.
         if (bSkalierungIstMotorRegler()) vShowSignalSkalierungMotorRegler();
         else vShowSignalSkalierungIst();
     }},
    {kp::MR, 36, vShowMotorRegler},
    {kp::RP, 3, vShowReglerFunktion},
    {kp::FF, 6, vShowFensterFunktion},
    {kp::ERR, 10, vShowFehlerFunktion},
    {kp::FUNKT, 11, [] {
         // RLQ, HX5: the newer form under QVLv2; ZT4, QRN: newer; GN6, BZF: older.
         if (bNeueFunktionsForm()) vShowNeuFunktionFunktion();
         else vShowFunktionFunktion();
     }},
    {kp::AA, 46, vShowAnaAusFunktion},
};
// The steering controller's main window has its own three (its tips 54, 55
// and 56 are shown by the window itself).
constexpr BlockEintrag kQRNBloecke[] = {
    {QRN_COMMANDBUTTON, 54, vShowQRNSteeringUnit},
    {QRN_PICTURE_3, 54, vShowQRNSteeringUnit},
    {QRN_EINST, 55, vShowQRNEinst},
    {QRN_BEDIENUNG, 56, vShowQRNBedienung},
};

// A double or right click on the current channel's tab.
constexpr BlockFenster kKanalNamenFenster = vShowKanalNamenEingabe;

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

BlockFenster pGetQRNBlockFenster(int control) {
    for (const auto& b : kQRNBloecke)
        if (b.control == control) return b.fenster;
    return nullptr;
}

BlockFenster pGetKanalNamenFenster() { return kKanalNamenFenster; }
