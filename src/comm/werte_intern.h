#pragma once
// Helpers shared by the transfer modules of src/comm (not for other modules).
#include <string>

#include "comm/valueslots.h"
#include "core/orvadef.h"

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
