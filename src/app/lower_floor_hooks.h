#pragma once
// The lower floors of the program (the user-interface layer, the device state,
// the catalogue, the communication) never include the floors above them. What
// they must reach up there they call through hooks, and this one function
// registers every such hook at start: the language and the data the shared
// dialogs show, the help context of a channel, the communication behind the
// catalogue's checks, and the windows the transfers open.
//
// The program calls it first thing in main; test programs call it before
// their tests run.
void vConnectLowerFloors();
