#pragma once
// The second-generation communication error window (repeat or cancel) and
// the detail window of the failed telegram with "save as text".

#include "comm/qvlv2_telegram.h"

// Shows the error; 1 when the user chose Repeat (the link has then been
// re-established), 0 for Cancel (and when the program is being closed).
int iShowQVLV2ErrorWindow(int error, int parameter, int instance, int pnu, int ind, int direction,
                          const QvlV2Telegram& sent, const QvlV2Telegram& received);

// Shows the detail of the failed exchange over the error window until OK.
void vShowQVLV2ErrorDetail(int errorPanel, int error, int parameter, int instance, int pnu, int ind, int direction,
                           const QvlV2Telegram& sent, const QvlV2Telegram& received);

// Hands the error window to the telegram layer (program start).
void vQVLV2FehlerFensterAnmelden();

// The panels of the two windows while open, else 0 (tests).
int iGetQVLV2ErrorPanel();
int iGetQVLV2DetailPanel();
