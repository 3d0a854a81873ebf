#pragma once
// Choosing the parameters of a window built at run time and filling every
// attribute its controls need. A window calls, in this order:
// iInitPanelCtrlAttribute, cSelectPanelCtrlAttribute, cSelectPanelAttribute
// (catalogue/window_frames.h), and hands the descriptors to the form builder.

#include <string_view>
#include <vector>

#include "catalogue/form_descriptors.h"

// Walks the master parameter list from position `first` and makes a descriptor
// at the next free index (starting at `first`, too) for every value whose
// window keys hold `key` and whose tags hold tag1 and tag2 (or "j"). A negative
// index expands array parameters into one descriptor per element. Returns the
// index of the first descriptor left unfilled; `descriptors` grows as needed.
int iInitPanelCtrlAttribute(std::string_view key, std::string_view tag1, std::string_view tag2,
                            ParArray& descriptors, int first, int index);

// Fills the display attributes of descriptors first .. end-1; numbers and
// types receive each descriptor's parameter number and value type at its
// index (they grow as needed). Always returns 0.
char cSelectPanelCtrlAttribute(std::string_view key, ParArray& descriptors, int first, int end,
                               std::vector<int>& numbers, std::vector<int>& types, int index);
