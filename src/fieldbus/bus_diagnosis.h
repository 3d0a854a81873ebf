#pragma once
// The fieldbus diagnosis window: one bus port of the module on three tab
// pages, its settings (node address, baud rate, telegram type), its state
// fields and its process data, the page shown read from the module again and
// again. A change on the settings page goes to the module at once; OK makes
// the module store its set when something changed, Cancel reload it.

#include <string>

#include "ui/ui.h"

// Runs the window for the port (0 internal, 1 external); telegram non-zero
// shows (and lets the user choose) the telegram type.
void vInitBusDiagnose(int port, int telegram);
// mode 0 labels the window and fills its lists and table; both modes bring
// the dimming of the pages and controls up to date.
void WriteBusDiagnose(int mode);
// Reads the current port's value lists from the module (the telegram type
// and list only with the telegram option); with rebuild non-zero the window
// is built again afterwards. 0 when every read went through, else the result
// of the read that failed.
int ReadBusConfig(int rebuild);
// The three pages: mode 1 starts the page (shows everything), 2 refreshes it
// (shows what changed), 0 stops the page's reading.
void ShowEinstellungen(int mode);
void ShowZustand(int mode);
void ShowPZD(int mode);
// The tab control's event: the page left stops its reading, the page chosen
// starts. Acts on UI_EVENT_TAB_CHANGED (data1 old page, data2 new page) only.
int RunActiveTab(const UiEvent& ev);
// The reload question after the telegram type changed (ask non-zero): -2 when
// the user answers No, else the result of reading the lists again.
int ChangeTelegram(int ask);

// A process value as its display format shows it: 1, 2 or 3 decimals; -1
// capital hexadecimal and -2 sixteen binary digits of a whole number within
// 32 bits ("Format failure" for any other); no decimals for other formats.
std::string sPzdWertText(double value, int format);

// The open window (tests): its panel, the panel of page 0..2, the process-data
// table; 0 while the window is closed.
int iGetBusDiagnosePanel();
int iGetBusDiagnoseSeite(int index);
int iGetBusDiagnoseTabelle();
