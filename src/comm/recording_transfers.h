#pragma once
// The signal-recording parameters per recording channel, and the two
// corrections the main window's refresh sends when the channel layout
// changes. Results are small codes as for the group transfers.

// direction 1 reads, 0 sends the recording parameters of every recording
// channel. 0 done, 2 cancelled, otherwise the failing transfer's result. A
// read that does not finish leaves the program's recording values as they
// were before it.
int iAufzParUebertragen(int direction);

// Marks the inputs and outputs of the channel as not used (255) and sends
// them. 0 done, -2 off-line (storage changed only), otherwise the failing
// write's result (the communication has then been aborted).
signed char cSendNotUsedIO(int channel);

// Without send: 1 when the operating mode of the channel would have to be
// reset (too few solenoid drivers left for it), else 0. With send: resets it
// and transfers it (0 done, -2 off-line, otherwise the failing write's result).
signed char cSendBALastChannel(int channel, char send);

// Tells the user that the recorded signal stored as row has no module code
// and is therefore not sent.
void vAufzSignalOhneCodeMelden(int row);
