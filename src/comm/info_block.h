#pragma once
// The controller info block: the data-set file name, date and time of the last
// write by the program, sent to the module before it stores its data set
// (command 164) and by the on-line switch. Results are those of the write:
// 0 done, -1 not on-line, 1 failed.

#include <functional>
#include <span>
#include <string>

// Info parameters: data-set file name, date (ddmmyyyy), time (hhmmss), and the
// program's own data-set file name.
inline constexpr int kInfoDateiName = 10561;
inline constexpr int kInfoDatum = 10562;
inline constexpr int kInfoZeit = 10563;
inline constexpr int kDatensatzDateiName = 10643;

// Old info format: all four info parameters in one group write; mode 1 also
// sends the file name (the name up to its first '.', cut to 7 characters and
// "»"). In the new info format (cGetMCInfoNeuFlag) it hands over to
// cSendInfoToMCNeu. types: the value types of params (e.g. MasterParamTypes()).
signed char cSendInfoToMC(char mode, std::span<const int> types, std::span<const int> params);
signed char cSendInfoToMC(char mode);
// New info format: only what changed since it was last sent; mode 1 also the
// file name (without its extension). An item counts as sent once its write
// went through; a failed write is tried again at the next call.
signed char cSendInfoToMCNeu(char mode, std::span<const int> types, std::span<const int> params);
signed char cSendInfoToMCNeu(char mode);

// The clock the block reads (date "dd.mm.yyyy", time "hh:mm:ss"); tests put their own.
void vSetInfoUhr(std::function<void(std::string& date, std::string& time)> uhr);
// Forgets what was sent (a new module takes the whole block again).
void vInfoBlockVergessen();
