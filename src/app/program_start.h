#pragma once
// The program's start as main runs it, in the steps a test can run too: the
// device state of a fresh run and every hook the program registers, the
// services the start's roads call, and the main window shown with its status
// tick running.

#include "app/start_roads.h"

// The device state a run starts with (USB, no demo, no wished-for port or
// device) and the registration of every hook of the floors below and of the
// program's roads. The program folder is set before.
void vProgrammVorbereiten();

// What the start's roads call: the start-up read, the on-line switch, the
// parameter files and the firmware download.
StartDienste sStartDienste();

// The interactive road up to its event loop: the main window built after the
// start-up read, shown, its title kept by the module's name, the status tick
// run once and then every half second. The main panel, <= 0 when it could
// not be built.
int iHauptfensterStarten();
