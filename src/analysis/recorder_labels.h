#pragma once
// Labelling the recording window and the signal assignment dialog from the
// recording configuration and state: the signal and index rings, a channel's
// row in the dialog, the channels' descriptions on the window.

#include <array>

#include "analysis/recorder_state.h"

// The rings of the dialog (one signal ring and one index ring per channel).
struct AufzRinge {
    std::array<int, kAufzKanaele> signal{};
    std::array<int, kAufzKanaele> index{};
};

// Trace colours of the channels and the greys of inactive controls.
inline constexpr std::array<int, kAufzKanaele> kAufzFarben = {0x0033CC, 0xFF0000, 0x009900,
                                                              0x9900CC, 0xFF33FF, 0xFF9900};
inline constexpr int kAufzGrauCtrl = 0xE0E0E0;
inline constexpr int kAufzGrauText = 0xA0A0A0;

// Fills the six signal rings; 1 when the table holds list numbers above 39.
int iInitSignalAuswahl(int panel, const AufzRinge& ringe, const AufzTypen& table);
// Brings channel k's row and the trigger fields up to date for a list number
// (mode 0 rebuilds the index ring and the labels, 1 refreshes); 0 when the
// channel now has a valid row, 1 when not.
int iSignalZuordAktual(int panel, const AufzRinge& ringe, const AufzTypen& table, int k, int list, int mode);
// Labels and fills the dialog: 0 once after loading, 1 at each opening, 2 the
// two time fields.
void vSignalZuordnungBechreiben(int panel, const AufzRinge& ringe, const AufzTypen& table, int mode);
// The description texts of channel k on the recording window.
void vSigAufzKanalBeschreibung(int zuordPanel, const AufzRinge& ringe, const AufzTypen& table, int aufzPanel, int k);
// Labels the recording window: 0 once after loading, 2 after every change,
// 3 reads the show boxes into the visibility flags.
void vSigAufzBechreiben(int aufzPanel, int zuordPanel, const AufzRinge& ringe, const AufzTypen& table,
                        std::array<int, kAufzKanaele>& visible, int mode);

// The column title of channel k in the export: its name and its unit.
std::string sAufzExportSpalte(const AufzTypen& table, int k);
