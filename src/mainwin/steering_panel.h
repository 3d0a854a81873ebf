#pragma once
// The steering controller's main window, as far as its setting windows need
// it: the window that is their parent and the direct-enable setting of the
// controller's digital inputs. The window itself (wheels, live values, the
// buttons that open the setting windows) is built on top of this.

// Shows the main window (a top-level window; shown again when it exists).
void vShowMainQRNPanel();
void vDeleteMainQRNPanel();
// The window's handle, 0 when none.
int iQRNPanelHandle();

// The direct-enable setting: 1 while the program drives the controller's
// digital inputs instead of the vehicle.
int iQRNGetDigEinDirektFreigabe();
void vQRNSetDigEinDirektFreigabe(int v);
