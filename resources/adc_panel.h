/*
 * Numbers the controls of the ADC panel and gives access by index to the groups that repeat for P1
 * to P4.
 */
#pragma once
// Panel P_ADC_SKAL of the ADC calibration dialog.

#include "ui/ui.h"

// Each run from P1 to P4 must stay unbroken and in order, because the helpers below add an index
// to its first member.
enum : int {
    ADC_OPERATION = 1,
    ADC_BETRIEB,
    ADC_KANAL,
    ADC_WERT_P1,  // .. ADC_WERT_P4
    ADC_WERT_P2,
    ADC_WERT_P3,
    ADC_WERT_P4,
    ADC_OK_P1,    // .. ADC_OK_P4
    ADC_OK_P2,
    ADC_OK_P3,
    ADC_OK_P4,
    ADC_WERT_P1_EH,  // .. ADC_WERT_P4_EH
    ADC_WERT_P2_EH,
    ADC_WERT_P3_EH,
    ADC_WERT_P4_EH,
    ADC_BERECHNEN,
    ADC_RESET,
    ADC_OK_TASTE,
    ADC_HELP_TASTE,
    ADC_STROM,
    ADC_START,
    ADC_TEXTMSG,
    ADC_TXT_RES_1,
    ADC_TXT_RES_2,
    ADC_NX3_WERT_EH,
    ADC_NX3_WERT,
    ADC_DECOA_1,
    ADC_PICTURE,
};
// ADC_WERT_P1 is 4, so k = 2 gives 6, ADC_WERT_P3. The range is not checked: k = 4 gives 8, which
// is ADC_OK_P1.
inline constexpr int iAdcWertP(int k) { return ADC_WERT_P1 + k; }   // k = 0 .. 3
inline constexpr int iAdcOkP(int k) { return ADC_OK_P1 + k; }
inline constexpr int iAdcWertPEh(int k) { return ADC_WERT_P1_EH + k; }

int iLoadAdcPanel(int parent);
