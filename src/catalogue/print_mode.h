#pragma once
// Print mode, list values and the small per-parameter switches.

// 0 not printed, 1 printed plainly, 0x12/0x22/0x32/0x42 printed in an
// expanded form.
unsigned char ucGetPrintOK(int nr);

// The input or output number that assignment parameter nr holds for channel
// (physical numbers below 128 with upper 0, internal signals from 128 with
// upper non-zero), or -1 when unused or not in use. element is the sequence
// for parameter 190 (channel is then the profile).
int iGetListenValue(int nr, int channel, int element, int upper);

// Decimal digits (2, 4 or 6) a double value of nr is cut to; -1 for none.
signed char cGetKommaKillParam(int nr);

// 0 for the parameters that cannot be copied to several channels.
char cGetParamValMultipleChannelsEnable(int nr);

// The profile generator's answer to which digital output a sequence of a
// profile switches (-1 none). The profile module installs it; without one no
// sequence switches an output.
using SeqAktivAusgangFn = int (*)(int profile, int sequence);
void vSetSeqAktivAusgangHandler(SeqAktivAusgangFn fn);
