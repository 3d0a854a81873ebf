#pragma once
// The recording-signal table of the connected module and what is told of a
// recording channel's signal: its unit, its name and the texts that describe
// the channel on the recording window.

#include <string>

#include "analysis/recorder_state.h"

// Column meanings of AufzTypen.
enum : int {
    AUFZ_TYP_PARAM = 0,     // parameter number, -1 when the card does not have the signal
    AUFZ_TYP_LISTE = 1,     // list number in the signal list
    AUFZ_TYP_INDEX = 2,     // 0..7 device channel, 1000+n input, 2000+n output, 3000+n internal, -1 none
    AUFZ_TYP_ART = 3,       // 2 analog, 3 digital
    AUFZ_TYP_FAKTOR = 5,    // factor kind
};
inline constexpr int kAufzLetzteListe = 39;
inline constexpr int kAufzArtDigital = 3;

// Fills the table for the connected card; 0.
int iLeseAufzTypen(AufzTypen& table);
// The first row with this list number and index, -1 when none.
int iSigAufzTyp(const AufzTypen& table, int list, int index);
// The first offered row of a list number (its parameter available), -1 none.
int iErsteAufzZeile(const AufzTypen& table, int list);
// The list number and index of a row; -1 for a row outside the table.
int iAufzListe(const AufzTypen& table, int row);
int iAufzIndex(const AufzTypen& table, int row);

// The unit of a signal in brackets ("[Bit]" for the control and status word).
void vKanalEinheit(std::string& text, int parameter, int index);
// The unit of recording channel k (its signal row's unit), "" when it has none.
std::string sAufzKanalEinheit(const AufzTypen& table, int k);

// The label of an index ring item: the channel name for a device channel,
// the catalogue names of inputs, outputs and internal signals.
std::string sAufzIndexText(int index);

// The texts that describe recording channel k: its name (the selection text
// of its list number, a blank and "(n)" for the n-th index of a signal that
// has one), the scale text "[s unit/Div]" ("[s/Div]" without unit, s with six
// decimals: "[0.500000 mm/Div]") of the description the export reads and
// beside the channel's box, and the unit text "[unit]": "[0/1]" for a
// signal without unit (a digital input, output or internal signal, a command
// value from the fieldbus).
struct AufzKanalText {
    std::string name;
    std::string skala;
    std::string einheit;
    int dezimalen = 2;
};
AufzKanalText aufzKanalText(const AufzTypen& table, int k);
// The description: name, a blank when name and scale text are shorter than
// 35 characters together, scale text.
std::string sAufzKanalBeschreibung(const AufzKanalText& t);
// The name with its unit text (the label of the value at the cursor and the
// export's column title).
std::string sAufzNameMitEinheit(const AufzKanalText& t);
