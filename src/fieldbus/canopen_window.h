#pragma once
// The CANopen parameter window (key "U"): for the PDO chosen by its index the
// receive and transmit mapping, COB-IDs, transmission types and inhibit
// times, and the node-wide guard, life time, heartbeat, SYNC, EMCY and NMT
// start-up settings. The mapping entries are offered from the device
// description file of the module's family. Every change is sent at once;
// while the bus is Operational nothing can be changed and OK is dimmed, and
// two buttons switch the module's bus between Operational and
// Pre-operational.

#include <cstdint>
#include <string>
#include <vector>

#include "fieldbus/eds_reader.h"
#include "parwin/parameter_window.h"

// Runs the window until it closes.
void vInitCANParameter();
const ParamFensterArt& sCANParameterArt();

// Fills the open window: mode 0 (build) reads the device description file
// again, rebuilds the eight mapping lists and sets the title; both modes
// write every value and set the dimming.
void vWriteCANParameter(int mode, ParamFenster& f);

// Operational: on-line and status byte 2 of the current channel with bits 2
// and 3 both set.
bool bCANOperational();

// One item of a mapping list: an object of the description file, or an empty
// separator (value kCANTrenner) between the segments of the device profile
// area.
inline constexpr int kCANTrenner = -1;
struct CANMappingEintrag {
    std::string text;
    int wert = kCANTrenner;
};
// The items of a receive (empfang) or transmit mapping list, from the entries
// of the description file walked from the last to the first: receive lists
// take the entries that may be mapped into a receive PDO (dummies included),
// transmit lists those for a transmit PDO except the dummies. An empty item
// stands before the first entry of each segment 6000, 6800, ... 9800 (one per
// segment bound passed).
std::vector<CANMappingEintrag> vCANMappingListe(const std::vector<EdsEintrag>& eintraege, bool empfang);

// The low byte of the control word that switches the bus: channel 0's control
// byte 1 without bits 6 and 7, with 0xC0 (Operational) or 0x80
// (Pre-operational).
std::uint8_t ucCANBusSteuerbyte(int steuerbyte1, bool operational);
