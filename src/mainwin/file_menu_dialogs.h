#pragma once
// The small dialogs of the File menu: the data-set information that a
// parameter file carries, the language and the program settings (information
// boxes and warnings).

#include <functional>
#include <string>

// Modes of iDateiInfo.
enum : int {
    DATEI_INFO_STEMPEL = 0,    // no dialog: date, time and file name are stamped
    DATEI_INFO_NEU = 1,        // saving to a newly chosen file: the user completes it
    DATEI_INFO_LADEN = 2,
    DATEI_INFO_ANSICHT = 3,    // the File menu: read-only, one OK button
};

// 1 when the user confirmed (always in mode 0), 0 when cancelled (mode 3:
// always 0). Mode 0 touches no window.
int iDateiInfo(int mode, const std::string& fileName);
void vInitSprachWahl();
void vInitORVAEinstellungen();

// The dialogs write the user settings file when they close (the program
// registers how at start) and rebuild the menus after a language change.
void vSetDateiMenuHooks(std::function<void()> saveSettings);

// The panels while open (tests), else 0.
int iGetDateiInfoPanel();
int iGetEinstellungenPanel();
// The number of descriptors of the settings window now open, and the control
// that shows a parameter in it (tests), 0 when none.
int iGetEinstellungenControl(int paramNr);
int iGetEinstellungenOk();
int iGetEinstellungenAbbrechen();
