#pragma once
// The help viewer: the help files of the connected device, the about box
// (which is also the start-up splash window) and the maker's web page.
//
// Help files are compiled help the program does not ship: opening one hands
// the file to the system's viewer for it. A viewer cannot be told a topic, so
// the context number is kept for the record only (iGetLastHelpContext).

#include <array>
#include <string>

#include "ui/ui.h"

inline constexpr int kHelpSlots = 9;

// The nine help-file slots; the device state fills them (core/help_files.h).
// helpFolder: the folder the maker's help files are installed in; while it
// does not exist, a missing file is told as one this program comes without.
void vSetHelpFiles(const std::array<std::string, kHelpSlots>& files, const std::string& helpFolder = {});
// The help context of the current channel's function (event -1, document 3);
// registered by the parameter catalogue when the program starts; 0: none.
void vSetChannelHelpContextSource(int (*source)());
// The path held in a slot ("" for an empty slot or another number).
std::string sGetHelpFile(int slot);
// 1 when the slot's file exists; otherwise shows the missing-file message and
// returns 0: with the help files installed, the file is missing from them
// (reinstall); without them, it is one the program comes without. Slots other
// than 1..8 mean slot 0.
int iCheckHelpFile(int slot);
// Callback of Help buttons and direct entry (see the event numbers below).
// event 1: a Help button; helpNr points to its help number.
// event -1: data1 selects the document (2..9, others the contents), data2 the context.
// event -2: data1 = 8 opens the application examples at context data2.
// Always returns 0.
int iShowHelp(int panel, int control, int event, const int* helpNr, int data1, int data2);
// The Help button's path with a help number.
int iShowHelpNumber(int helpNr);
// What the last opening asked for: the file and the context (0 first topic,
// -1 the table of contents); "" when nothing was opened yet.
std::string sGetLastHelpPath();
int iGetLastHelpContext();

// mode 0 start-up splash (in English), 1 about box, 2 removes whichever is shown.
void vShowORVAInfo(int mode, const std::string& program, const std::string& swVersion,
                   const std::string& fwVersion);
int iGetInfoPanel();   // the panel shown, 0 none
// The callback of the about box, for its window and each of its texts and
// pictures (clicks, keys, the close box); the program registers it at start.
// Without one the box closes on its close box only.
void vSetInfoCallback(UiCallback callback);

// Opens the maker's web page; tells the user when no browser opens it (also
// when the desktop's opener finds none and ends with an error later).
void vLinkKVRWeb();
const char* pcGetMakerWebPage();
