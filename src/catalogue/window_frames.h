#pragma once
// The frame of a window built at run time: title, tab pages, groups of
// controls with their captions and columns, and the button captions, all in
// the user's language and varied by the connected device.

#include <string_view>

#include "catalogue/form_descriptors.h"

// Fills the frame of the window with that key (case-sensitive, exactly one
// character). count is read only by key "H" (the controls of its selection
// group). Returns 0 when the key has a frame, 1 otherwise; the handle fields
// are zeroed in either case.
char cSelectPanelAttribute(std::string_view key, sPnlArray& panel, int count);

// The forty keys that have a frame, in the order they are compared.
std::string_view pcGetFramedPanelKeys();
