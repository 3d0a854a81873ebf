#pragma once
// The Configuration menu's commands on the module's stored sets: load the
// factory set into the module, store the current set as factory set or as
// fieldbus factory set, and clear the module's whole parameter memory. Each
// reports by message boxes; those that change the factory sets or clear the
// memory ask for the service password first.

void vLoadDefParam();
void vSaveDefParam();
void vSaveBusDefParam();
void vClearEEPROMFunkt();

// The long time-outs (ms) of the clearing write, which the module answers
// only once its memory is empty.
inline constexpr int kClearZeitErste = 5000;
inline constexpr int kClearZeitZweite = 5000;
