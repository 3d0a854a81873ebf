#pragma once
// The individual values: the user's list of up to 20 live values
// (core/individual_list.h keeps the list itself) and the modeless window that
// shows it as a table with live values, with its signal picker.
#include <string>
#include <vector>

#include "ui/ui.h"

inline constexpr const char* kIndivDateiKopf = "ORVA Individuelle Daten";

// One entry as the window shows it, derived from (parameter, subIndex).
struct sIndivDatenEintrag {
    int parameter = 0;
    int channel = 0;    // index the value is read with
    int row = 0;        // from 1
    int subIndex = -1;  // channel, bit number (0 the whole field), -1 none
    int position = 0;
    int group = 0;
    int valueType = -1;
    int decimals = 0;
    int bitCount = 0;
    int mask = 0;
    int dimmed = 0;
    std::string signalText;
    std::string channelText;
    std::string unitText;
};

// Modes: 1 open, 2 rebuild, 3 close, 4 append the last row, 5 refresh the
// values, 6 delete all after a question, 7 clear, 8 delete the selected row,
// 9 move it up, 10 move it down.
void vInitIndividuelleDaten(int mode);
// parameter 0: the user picks; index: channel, bit, -1 none, -2 all channels;
// flag 1 from the user interface, 0 while loading.
void vAddItemToIndividuelleDaten(int parameter, int index, int flag);
// Drops the entries the connected module does not offer.
void vCheckIndividuelleDaten();
// The entries as shown (derived anew).
std::vector<sIndivDatenEintrag> vIndividuelleDatenEintraege();
// Signals the module offers (parameter numbers) and valid index values by kind
// (2 inputs, 3 outputs, 4 internal bits, other channels).
std::vector<int> vSignalListeIndividuelleDaten();
std::vector<int> vZusatzListeIndividuelleDaten(int kind);
// Runs the picker; the parameter number, or 0 for Cancel (index -1).
int iSelectSignalForIndividuelleDaten(int parent, int* index);

int iGetPandelHandleFromIndivDaten();
int iGetSignalAuswahlPanel();  // the picker while open (tests)
int iKeyPressIndividuelleDaten_cb(const UiEvent& ev);
