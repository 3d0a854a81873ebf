#pragma once
// The windows of a channel's signal chain, each opened by its block of the
// main panel and run on the common parameter-window loop: command-value and
// feedback scaling, fixed set-points, hold, ramp, manual operation, control
// value, monitoring, error evaluation, function, motor, analog output and the
// channel's name.

#include "parwin/parameter_window.h"

void vShowSignalSkalierungSoll();         // command-value scaling, key "B"
void vShowFestSollwerte();                // fixed set-points, key "C"
void vShowSignalSkalierungIst();          // feedback scaling, key "I"
void vShowSignalSkalierungMotorRegler();  // feedback scaling of an LPH module's channel 0, key "I"
void vShowHoldSollwert();                 // hold set-point, key "7"
void vShowRampenFunktion();               // ramp generator, key "D"
void vShowHandbetriebEinstellung();       // manual operation, key "c"
void vShowStellgroessenFunktion();        // control value 2, key "o"
void vShowFensterFunktion();              // monitoring, key "K"
void vShowFehlerFunktion();               // error evaluation: the GN6 form for GN6 and BZF, else the general one
void vShowFehlerFunktionAllg();           // key "G" with one check box per error source
void vShowFehlerFunktionGN6();            // key "G" as the catalogue gives it
void vShowFunktionFunktion();             // functions, older form (bit field 1102), key "H"
void vShowNeuFunktionFunktion();          // functions, newer form (one output per function), key "H"
void vShowMotorRegler();                  // LPH motor, key "6"
void vShowAnaAusFunktion();               // analog output, key "g"
void vShowKanalNamenEingabe();            // channel name, key "L"

// Which feedback scaling window and which function form the blocks open.
bool bSkalierungIstMotorRegler();         // LPH module, channel 0
bool bNeueFunktionsForm();                // by family and protocol generation

// The window descriptions as the windows use them now (tests, pictures).
ParamFensterArt sSignalSkalierungSollArt();
ParamFensterArt sFestSollwerteArt();
ParamFensterArt sSignalSkalierungIstArt();
ParamFensterArt sSkalierungMotorReglerArt();
ParamFensterArt sHoldSollwertArt();
ParamFensterArt sRampenArt();
ParamFensterArt sHandbetriebArt();
ParamFensterArt sStellgroesseArt();
ParamFensterArt sFensterFunktionArt();
ParamFensterArt sFehlerAllgArt();
ParamFensterArt sFehlerGN6Art();
ParamFensterArt sFunktionAltArt();
ParamFensterArt sFunktionNeuArt();
ParamFensterArt sMotorReglerArt();
ParamFensterArt sAnaAusArt();
ParamFensterArt sKanalNameArt();

// The tab page of the motor-controller scaling window that was active when it
// last closed (0 first).
int iGetSkalMotorTab();
