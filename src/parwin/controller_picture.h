#pragma once
// The characteristic pictures of the two- and three-point controllers: one
// drawing per controller mode, solenoid inversion and language, in the
// program's pictures folder. A missing file leaves the picture empty.

#include <string>

// The picture file (relative to the program folder, e.g.
// "pictures/DreiPunktInv1Dt.svg") for a controller mode, the inversion of the
// solenoids on sides A and B and a language index (0 German, 1 English,
// 2 French; any other counts as German).
std::string sReglerBildDatei(int modus, bool invA, bool invB, int sprache);

// The picture file for a channel as the storage now holds it: its controller
// mode (201), its solenoid outputs (901, 902) and their inversion (915).
std::string sReglerBild(int kanal, int sprache);

// Loads the channel's picture into a picture control.
void vShowReglerPicture(int panel, int control, int kanal);
