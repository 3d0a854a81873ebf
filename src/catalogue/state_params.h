#pragma once
// The parts of the device state that are values of the parameter store: the
// language index (100003), the number of recording channels (11545), and what
// follows from a channel's signal types, controller mode (201) and mode of
// operation (801).

#include <string>

// 1 and nothing stored when n is outside 0..2, else 0. iGetSprache (core)
// reads it back through the user-interface layer's language source.
int iSetSprache(int n);
// The stored language index as it is (the source the program registers with
// uiSetLanguageSource).
int iSpracheImSpeicher();

void vSetAnzAufzKanaele(int n);
int iGetAnzSigAufzKanaele();

int cGetMaxAnzAnzeigedaten();
int cGetAnzahlEingSignale(int sel);
int iGetEingangsBereich(int param, int sel, int ch);
int cGetRegFunktVonRegMode();
int cGetEinheitVonRegMode();
int cGetAnzMagnetTreiber(int ch);
// Whether channel ch takes a second solenoid driver, which the last usable
// channel then gives up (not with all channels free, nor for a channel with
// one driver while solenoids are enabled one by one).
bool bKanalNimmtZweitenTreiber(int ch);
// The highest usable channel of the set held: the active channels, less one
// at the top for every lower channel that takes a second driver (none while
// the module has the open/close function). Every road that brings in a set
// stores it with vSetAnzFreiKanaele, since conversions search the channels up
// to it for the one that drives a solenoid; the main panel gives the
// channels above it up.
int iLetzterFreierKanal();
// Stores iLetzterFreierKanal as the highest free channel.
void vFreieKanaeleVomSatz();
// While a set comes in or goes out a solenoid's channel is looked for among
// every active channel of the module (a channel it gives up may still drive
// one), never among channels it does not have: stores the highest of them.
void vAlleKanaeleFrei();
int cGetSigBereichVonAusgang(int n);  // from the configuration string (10544)
int cGetAnaAusBereich(int n);

// What the shared dialogs read of the store (registered at start, see
// app/lower_floor_hooks.h): whether the user muted information boxes (kind 3,
// parameter 100105) or warnings (kind 4, parameter 100106); the connected
// module's name (parameter 10087, its bytes up to the terminator); the help
// context of the current channel's function (parameter 201), 0 for none.
bool bMeldungsArtStumm(int kind);
std::string sModulNameImSpeicher();
int iHilfeKontextKanalFunktion();
