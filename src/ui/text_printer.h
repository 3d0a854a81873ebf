#pragma once
// Printing plain text lines on the system printer: one job per print-out,
// a fixed-pitch font sized so that 85 characters fit a line, a new page when
// a page is full, the last page ejected when the job ends.
//
// Tests never see the system print dialog: uiScriptPrintDialog queues the
// answers ("" = the user cancels; a path = print into that PDF file), for
// these print-outs and for the panel print (ui/panel_printer.h) alike.

#include <string>
#include <vector>

// Shows the print dialog and starts a job. 0 when the job runs, non-zero when
// the dialog was cancelled or the printer refused (nothing is printed then).
int uiPrintBegin(const std::string& title);
// Prints one line (UTF-8, no line end) of the running job. 0 printed, 1 no job.
int uiPrintLine(const std::string& utf8);
// Ejects the last page and ends the job. 0 done, 1 no job or the job failed.
int uiPrintEnd();
// True while a job runs.
bool uiPrintRunning();

// Tests: answers for the next print dialogs ("" cancel, else a PDF file);
// the clear drops those still pending.
void uiScriptPrintDialog(std::vector<std::string> answers);
void uiScriptPrintDialogClear();
// Tests: the lines of the last finished job, as handed to uiPrintLine.
std::vector<std::string> uiLastPrintedLines();
// Draws lines onto an image of one page in the printer's layout (the first page
// of a print-out for screenshots); false when the image cannot be written.
bool uiRenderPrintPage(const std::vector<std::string>& lines, const std::string& pngPath);
