#pragma once
// Which control shows a parameter in a window built from the catalogue: the
// entries of its selection list and the values they store, its kind, sheet
// and row, arrows, colour, mode, justification and text length.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Number of list entries; -1 when the parameter is no list.
signed char cSelectParAnzAuswahl(int nr);
// Text and stored value of entry k. channel is the element whose values decide
// which entries are offered; bracket is handed on to the value text. An entry
// the device cannot offer comes back with the empty text and the value 0.
void vSelectParAuswahlText(std::string& text, int& value, int nr, int channel, int bracket, int k);
int iSelectParCtrlStyle(int nr);
// Tab sheet (0 the window body) and row of the control in the window with that key.
char cSelectParPnlIndex(int nr, int reserved, std::string_view windowKey);
char cSelectParCtrlIndex(int nr, int reserved, std::string_view windowKey);
char cSelectParCtrlArrow(int nr);
int iSelectParColor(int nr, int state);
int iSelectParCtrlMode(int nr);
int iSelectParTextJustify(int nr);
int iSelectParTextEntryLen(int nr);

// The Profibus telegram types of the fieldbus configuration (their numbers,
// in list order), which parameter 31002 offers. The fieldbus configuration
// registers where they come from; until it does the list has no entries.
using TelegramTypesLookup = std::function<std::vector<int>()>;
void vSetProfibusTelegramTypes(TelegramTypesLookup lookup);
std::vector<int> aiGetProfibusTelegramTypes();
