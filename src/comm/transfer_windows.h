#pragma once
// Windows the transfers open: the report of values outside their limits after
// a read or a send, and the choice whether the valve-specific parameters go
// too. The windows live on a higher floor, which registers them when the
// program starts. Unregistered, no report is shown and the choice counts as a
// window that could not be opened (-1), so nothing is read.

struct TransferWindows {
    unsigned char (*showLimitReport)(int mode) = nullptr;  // cShowTestParError
    int (*askParamSendSelection)() = nullptr;              // cShowParamSendSelection
};

void vSetTransferWindows(const TransferWindows& windows);

// Through the registered windows.
unsigned char cZeigeGrenzwertBericht(int mode);
int iFrageParamSendAuswahl();
