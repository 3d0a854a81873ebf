#pragma once
// The one way out of the interactive program: the quit question, the offer to
// save unsaved data, the settings file, an orderly end of the connection and
// the release of what the program holds; then the event loop ends.

void vORVABeenden();

// 1 from the moment the user confirmed leaving, 0 after a declined exit.
int iGetExitFlag();
void vSetExitFlag(int value);
