#pragma once
// Callbacks behind the main panel: function blocks open their windows,
// indicators show their tips, and two status fields open the update
// information and the diagnosis.

#include "ui/ui.h"

// Function blocks and indicators by the tip they show.
enum PanelBlock : int {
    BLOCK_KANAL_FUNKTION,          // KF
    BLOCK_SIGNAL_SKAL_SOLL,        // SK
    BLOCK_FEST_SOLLWERTE,          // FS
    BLOCK_HOLD_SOLLWERT,           // HS
    BLOCK_RAMPEN,                  // RF
    BLOCK_HANDBETRIEB,             // HB
    BLOCK_STELLGROESSE,            // SG
    BLOCK_VENTILTYP,               // BA
    BLOCK_MAGNETTREIBER_1,         // VT1
    BLOCK_MAGNETTREIBER_2,         // VT2
    BLOCK_SIGNAL_SKAL_IST,         // IK
    BLOCK_MOTOR_REGLER,            // MR
    BLOCK_REGLER,                  // RP
    BLOCK_FENSTER,                 // FF
    BLOCK_FEHLER,                  // ERR
    BLOCK_FUNKTION,                // FUNKT
    BLOCK_ANALOG_AUSGANG,          // AA
    BLOCK_QRN_STEERING_UNIT,
    BLOCK_QRN_EINST,
    BLOCK_QRN_BEDIENUNG,
    BLOCK_ANZAHL,
};

// The tip number of a block (vShowControlTip) and whether its window is part
// of the program yet (a block without one is shown dimmed).
int iBlockTipp(int block);
bool bBlockHatFenster(int block);
// The block callback: tip on mouse-over; on commit its window by the window
// pattern. Returns 0.
int iFunktionsBlock_cb(const UiEvent& ev, int block);
// An indicator: tip on mouse-over only.
int iIndikator_cb(const UiEvent& ev, int tip);

// Status-line fields and small callbacks.
int iActivateUpdate_cb(const UiEvent& ev);
int iActivateDiagnose_cb(const UiEvent& ev);
int iCloseInfo_cb(const UiEvent& ev);
int iKeyPress_cb(const UiEvent& ev);
