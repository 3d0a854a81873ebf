/*
 * Holds the constant layouts of three dialogs and gives them out by reference. Unlike a loader, it
 * creates no panel: the caller takes a definition and passes it on itself.
 */
#include "resources/allocation_panels.h"

namespace {

constexpr UiControlDef kBelegung[] = {
    {BELEGUNG_TAB, UI_TAB, 10, 10, 440, 680, ""},
    {BELEGUNG_TASTE_OK, UI_COMMAND_BUTTON, 462, 220, 26, 100, "__OK"},
    {BELEGUNG_TASTE_HELP, UI_COMMAND_BUTTON, 462, 380, 26, 100, "__Help"},
};
// The message text starts empty, with height and width 0. It begins at left 60 to clear the
// picture, which ends at 46, and has the space down to the buttons at 100.
constexpr UiControlDef kDoppel[] = {
    {DOPPEL_TASTE_JA, UI_COMMAND_BUTTON, 100, 40, 26, 100, "__Ja"},
    {DOPPEL_TASTE_NEIN, UI_COMMAND_BUTTON, 100, 160, 26, 100, "__Nein"},
    {DOPPEL_TASTE_DETAIL, UI_COMMAND_BUTTON, 100, 280, 26, 100, "__Detail"},
    {DOPPEL_PICTURE, UI_PICTURE, 20, 14, 32, 32, ""},
    {DOPPEL_TEXTMSG, UI_TEXT_MSG, 16, 60, 0, 0, ""},
};
// These ids run from 1 to 5 just as in kDoppel, so an id means something only together with its
// panel.
constexpr UiControlDef kKvrEinAus[] = {
    {KVR_IO_TASTE_KVR, UI_COMMAND_BUTTON, 100, 30, 26, 140, "Kelvarin Standard"},
    {KVR_IO_TASTE_NOT, UI_COMMAND_BUTTON, 100, 180, 26, 120, "__nicht benutzt"},
    {KVR_IO_TASTE_HELP, UI_COMMAND_BUTTON, 100, 310, 26, 100, "__Hilfe"},
    {KVR_IO_PICTURE, UI_PICTURE, 20, 14, 32, 32, ""},
    {KVR_IO_TEXTMSG, UI_TEXT_MSG, 16, 60, 0, 0, ""},
};
constexpr UiPanelDef kBelegungPanel{" Allocation list", -1, -1, 500, 700, kBelegung};
constexpr UiPanelDef kDoppelPanel{"Duplicate", -1, -1, 140, 420, kDoppel};
constexpr UiPanelDef kKvrPanel{"Inputs/outputs", -1, -1, 140, 440, kKvrEinAus};

}  // namespace

// The definitions have static storage, so the references stay valid for the whole run.
const UiPanelDef& belegungPanelDef() { return kBelegungPanel; }
const UiPanelDef& doppelPanelDef() { return kDoppelPanel; }
const UiPanelDef& kvrEinAusPanelDef() { return kKvrPanel; }
