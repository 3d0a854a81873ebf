#pragma once
// The windows behind the function blocks of the main panel's channel pages:
// one table in block_windows.cpp from the block's control (kp::...) to its tip
// and to the function that opens its window.

// The function that opens a block's window, nullptr when the control is no
// block or its window is not part of the program yet (a click then does nothing).
using BlockFenster = void (*)();
BlockFenster pGetBlockFenster(int control);
// The tip number of a block (vShowControlTip), -1 when the control is no block.
int iBlockTipp(int control);
// Whether the control is a function block of the channel pages.
bool bIstFunktionsBlock(int control);
// The setting window behind a button of the steering controller's main window
// (COMMANDBUTTON and PICTURE_3, EINST, BEDIENUNG), nullptr for other controls.
BlockFenster pGetQRNBlockFenster(int control);
// The channel-name entry, opened by a double or right click on the current
// channel's tab; nullptr while it is not part of the program.
BlockFenster pGetKanalNamenFenster();
