#pragma once
// Printing a window as it shows on the screen: the system print dialog, then
// one page with the whole panel (menus, toolbar and controls) scaled to fit
// the page; a panel wider than high is offered in landscape.
//
// Tests answer the print dialog with uiScriptPrintDialog (ui/text_printer.h).

#include <string>

enum : int { UI_PRINT_ABGEBROCHEN = 1 };  // the print dialog was cancelled

// UI_OK printed; UI_PRINT_ABGEBROCHEN nothing printed; UI_ERR_PANEL an unknown
// panel (no dialog shown); UI_ERR_FILE the printer refused the job. An empty
// title takes the panel's own.
int uiPrintPanel(int panel, const std::string& title);
