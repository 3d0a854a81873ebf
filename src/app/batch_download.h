#pragma once
// The command line's firmware download over our communication library: find
// the module, check the whole hex file before anything is sent, wait (bounded)
// for the module to be switched off and on, then transfer with a progress bar.

#include <string>

// 0 when the module took the new firmware, else a failure code (non-zero).
int iBatchFirmwareDownload(const std::string& hexFile);

// How long the download waits for the module's power cycle (ms; tests shorten it).
void vSetDownloadWartezeit(int ms);
