#pragma once
// Choosing the port or the USB module to talk to: the USB module list
// (selection during the connection test, or the device overview), the RS-232
// port list, and the two small form-built windows for a module's identity and
// for renaming it.

#include <string>
#include <vector>

#include "qvllib/qvllib.h"
#include "ui/ui.h"

inline constexpr int kMaxRs232Ports = 20;

// mode 1: selection (OK and Cancel); other: overview (Close and "Activate On
// Line"). Returns the index of the chosen module, -1 for Cancel or Close, -2
// when the caller is to list the modules again (the list has then been
// released). *online is 0 on entry and 1 when the user chose to go on-line.
// Looking at a module (its identity, a new name for it) leaves the set's USB
// identity (10081-10087) as it was; only the connected module, once it has
// taken a new name, gives the set that name.
int iShowUSBDeviceSelection(std::vector<UsbDeviceInfo>& list, int count, int mode, int* online);
// Callback of the module list: a double click acts as "Activate On Line" (when
// that button is shown and enabled) or as OK.
int iEventUSBDeviceSelection_cb(const UiEvent& ev);

// Returns the index of the chosen port, -1 for Cancel. At most 20 ports are
// shown; the rest are left out and reported.
int iShowRS232PortSelection(const std::vector<SerialPortInfo>& list, int count, const std::string& wanted);

// The identity of the module last stored with vSetUSBParamValues.
void vShowUSBInfo();
// Returns 1 when the user confirmed a new name (parameter 10087 holds it).
int iShowUSBGeraeteNamenEingabe(const std::string& currentName);

// The text of a port's radio button: name, blank, description in parentheses,
// cut to 38 characters and "..)" when it has 41 or more.
std::string sRs232Label(const SerialPortInfo& port);

// The panels while they are shown, 0 otherwise (tests).
int iGetUSBSelectionPanel();
int iGetRS232SelectionPanel();
int iGetUSBFormPanel();  // the identity or name window

// Hands both selection windows to the connection test (called once when the
// main window starts).
void vRegisterGeraeteAuswahl();
