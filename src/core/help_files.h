#pragma once
// Which help files belong to the connected module: the nine help slots of the
// help viewer (ui/help.h), filled for the current family, card type,
// fieldbus, stand-alone and LPH flags, wheel count and language.

// Fills the help viewer's slots from the device state; called whenever the
// family changes, and by whoever changes one of the other deciding values.
void vInitHelpFile();
