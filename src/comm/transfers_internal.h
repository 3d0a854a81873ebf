#pragma once
// Helpers shared by the transfer modules of src/comm (not for other modules).
#include <string>

#include "comm/value_slots.h"
#include "core/device_state.h"

// The value slots of one first-generation job, released when it ends.
class SlotBlock {
public:
    SlotBlock() { vWertFormatieren(slots, 1); }
    ~SlotBlock() { vWertFormatieren(slots, 0); }
    SlotBlock(const SlotBlock&) = delete;
    SlotBlock& operator=(const SlotBlock&) = delete;
    ValueSlots slots;
};

// The error text for a failed transfer's code, as the transfers report it.
void vFehlertextNachCode(int r);

// Whether a parameter is one of the signal-recording parameters (window key "2").
bool bAufzParam(int param);

// Whether a parameter exists on the connected module's card type: its tag
// string holds the card-type text (vGetOKByte). The recording parameters
// (window key "2") carry no card-type digit; they exist exactly when the
// module has signal recording, so they count as present then. An empty
// card-type text (no module identified) finds nothing.
bool bParamAufKarte(int param, const std::string& okByte);
// The same for the card type of the current device state.
bool bParamAufKarte(int param);
