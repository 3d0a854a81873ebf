#pragma once
// Finding the module: the connection test picks a USB module or serial port,
// opens it with the family's line settings, learns the family and the protocol
// generation the module speaks and refuses modules that need another program.

#include <functional>
#include <string>
#include <vector>

#include "qvllib/qvllib.h"
#include "ui/language.h"

// Results of cKommunikationTest.
inline constexpr int kKomTestVerbunden = 0;
inline constexpr int kKomTestFehler = 1;
inline constexpr int kKomTestAbgelehnt = 2;  // refused, the port choice or a watched search cancelled
inline constexpr int kKomTestKeinGeraet = 4;

// mode 1 normal work, 2 firmware download (no probe).
int cKommunikationTest(int mode, int showErrors, int tryOtherInterface, int offlineHint, int variantChecks);

// The first family whose USB product id this is, else -1.
int iGetDeviceFromPID(unsigned short productId);

// The first family whose name occurs in the text as a whole word (letter case
// as given, or ignored), else -1.
int iGetDeviceFromText(const std::string& text, bool ignoreCase);


// The selection windows the test calls when several modules or ports are
// listed. The USB window returns the chosen index, -1 cancelled, -2 list the
// modules again; the port window the chosen index or -1 cancelled. They are
// registered by the windows; while none is registered the choice counts as
// cancelled.
using UsbAuswahl = std::function<int(std::vector<UsbDeviceInfo>& list, int count)>;
using PortAuswahl = std::function<int(const std::vector<SerialPortInfo>& list, int count, const std::string& current)>;
void vSetUsbAuswahl(UsbAuswahl window);
void vSetPortAuswahl(PortAuswahl window);

// The text of a search for the module.
inline constexpr SprachText kSucheGeraetText = {{"Suche Gerät...", "Looking for device...", "Chercher appareil..."}};

// How long the "Looking for device..." notice stays before the other interface
// is tried (ms; tests shorten it).
void vSetSucheGeraetPause(int ms);
