#pragma once
// The tip of the main panel's control-value block.

// Lists the channels whose control value is linked to the current channel.
void vShowStellgroesseInfo(int panel, int control);
