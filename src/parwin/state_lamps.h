#pragma once
// Live lamps beside the controls of the output-function and error windows:
// the state of the digital output (or internal signal) a descriptor assigns,
// and the state of each evaluated error source. The values come from the
// storage, which the live-data transfers keep current; no transfer is made here.

#include "catalogue/form_descriptors.h"

// Which bit of which word shows output number `ausgang`: the digital-output
// word 10017 for 0..127, the internal-signal word 10107 for 128 and above
// (bit ausgang - 128). -1 when the number names no bit of its word (255 = not
// assigned, or a bit beyond the word); *wort is set in any case.
int iAusgangLampenBit(int ausgang, int* wort);

// Mask of the error word (10018) the error lamp of the row at `platz` among
// the rows of the error-analysis parameter shows; 0 past the 16 masks.
unsigned int uiFehlerLampenMaske(int platz);

// Output lamps of descriptors first .. first+count-1: created beside every
// visible control when `create` is set, then filled (dimmed and dark off-line,
// for a dimmed control or an unassigned output). Returns 0.
int iInitDataAusgangFunktion(ParArray& array, int kanal, int create, int first, int count);

// Error lamps of the first `count` descriptors whose parameter is `parameter`
// (one per visible row, at most 16) and the caption above them: created when
// `create` is set, then filled from the channel's error word. Returns 0.
int iInitDataFehlerFunktion(ParArray& array, int kanal, int create, int parameter, int count);

// The lamp beside descriptor i (0 none), for tests and pictures.
int iGetAusgangLampe(int i);
int iGetFehlerLampe(int i);
int iGetFehlerLampenTitel();
// Forgets the lamps (their window has closed).
void vLampenVergessen();
