#pragma once
// The card identity window: what the module says about itself (type, versions,
// the configuration string), saved to a text file on request. Opened off-line,
// the service key turns it into an editor of the configuration string with a
// byte editor and a bit editor.

#include "catalogue/form_descriptors.h"
#include "ui/ui.h"

void vInitKartenIdent();

// Asks for a ".txt" file and writes the identity of the first n descriptors
// into it (atomically, UTF-8); nothing is written when the user cancels.
void vSaveDeviceKonifg(int n, ParArray& descriptors);

// Tool tips of the byte fields and of the bit check boxes (on a mouse move,
// only in Set mode) and their direct forms.
int vShowByteInfo_cb(const UiEvent& ev);
int vShowBitInfo_cb(const UiEvent& ev);
void vShowKonfigText(int panel, int control, int byte);
void vShowBitText(int panel, int control, int bit);

// The windows while they are shown, 0 otherwise (tests).
int iGetKartenIdentPanel();
int iGetKartenIdentModus();  // 0 Show, 1 Set
int iGetKartenIdentKnopf();  // the "Show" / "Set" button beside the string
int iGetKartenIdentSpeichern();
int iGetKartenIdentOk();
int iGetKartenIdentAbbrechen();
int iGetKartenIdentKonfigCtrl();  // the configuration-string field

// The byte editor: controls by name.
int iGetSetHwPanel();
int iGetSetHwByte(int n);
int iGetSetHwBit(int n);  // 0 for a byte without bits
int iGetSetHwOk();
int iGetSetHwExit();
int iGetSetHwKonfig();
int iGetSetHwText();

// The bit editor.
int iGetSetBitPanel();
int iGetSetBitBox(int bit);
int iGetSetBitOk();
int iGetSetBitExit();
int iGetSetBitByte();
int iGetSetBitByteNr();

// Tests: sets the mode as the accepted service password does.
void vSetKartenIdentModusFuerTest(int mode);
