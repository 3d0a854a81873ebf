/*
 * Forwards the transfers' window requests to one shared set of callbacks.
 */
#include "comm/transfer_windows.h"

namespace {

TransferWindows g_windows;

}  // namespace

// Replaces both callbacks at once; one left null unregisters its window.
void vSetTransferWindows(const TransferWindows& windows) { g_windows = windows; }

unsigned char cZeigeGrenzwertBericht(int mode) {
    return g_windows.showLimitReport ? g_windows.showLimitReport(mode) : 0;
}

int iFrageParamSendAuswahl() {
    return g_windows.askParamSendSelection ? g_windows.askParamSendSelection() : -1;
}
