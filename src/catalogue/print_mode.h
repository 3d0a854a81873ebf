#pragma once
// Print mode, list values and the small per-parameter switches.

// 0 not printed, 1 printed plainly, 0x12/0x22/0x32/0x42 printed in an
// expanded form.
unsigned char ucGetPrintOK(int nr);

// The input or output number that assignment parameter nr holds for channel
// (physical numbers below 128 with upper 0, internal signals from 128 with
// upper non-zero), or -1 when unused, not in use or not counted in the lists.
// element is the sequence for parameter 190 (channel is then the profile) and
// the solenoid driver (0 first, 1 second) for 904. The assignment lists and
// their double-assignment check read this: a function in use by
// cGetZuordnungAktiv counts, the selection inputs of the fixed values in
// every mode that uses them (601 = 1, 2 or 4), except the profile control
// inputs (628 to 630), which never count.
int iGetListenValue(int nr, int channel, int element, int upper);

// Whether the function that assignment parameter nr gives an input or output
// to takes it on channel: 1 when the function is switched by (or reads) what
// nr names, 0 when it is off, on without its input, or absent. An enable
// switched "external" or "external inverted" takes its input; so do the fixed
// command values in modes 1, 2 and 4 and the profile control in mode 2. The
// main panel's block states ask this rule.
char cGetZuordnungAktiv(int nr, int channel, int element);

// The index nr's value is kept under for channel: the channel, or for the
// enable of a solenoid driver (904; element 0 the first, 1 the second driver)
// the solenoid that driver drives, -1 when it drives none.
int iGetZuordnungsIndex(int nr, int channel, int element);

// Decimal digits (2, 4 or 6) a double value of nr is cut to; -1 for none.
signed char cGetKommaKillParam(int nr);

// 0 for the parameters that cannot be copied to several channels.
char cGetParamValMultipleChannelsEnable(int nr);

// The profile generator's answer to which digital output a sequence of a
// profile switches (-1 none). The profile module installs it; without one no
// sequence switches an output.
using SeqAktivAusgangFn = int (*)(int profile, int sequence);
void vSetSeqAktivAusgangHandler(SeqAktivAusgangFn fn);
