#pragma once
// The parameter value store and its typed access. Every value the program
// knows (module, data set, own settings) lives here, addressed by parameter
// number and index. Results: 0 done, 1 no storage for that number and index
// (or an unlisted type), 2 a missing output or text.

#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>

// Value type codes (ParamValueType).
inline constexpr int kTypeText = 0;

// Storage class of a value type code: 0 text, 1 integer, 2 double, -1 none of these.
int iGetParamTypeClass(int type);

// The storage map: the address of the value of `paramNr` at `index` (the slot
// of that index for an indexed value), or nullptr when the number has no
// storage in the current protocol generation or the index asks for a slot the
// value does not have. For a number with storage the type code is written to
// *type even when the index is refused; otherwise *type is left as it was.
// Integers are stored as 32-bit ints, doubles as doubles, texts as
// zero-terminated byte buffers of iGetCharTypeLen bytes.
void* pvGetParamInfo(int* type, int paramNr, int index);

// Copies the value into the output of its class (text, int or double); the
// other outputs are never touched.
unsigned char cGetParamValue(int paramNr, int index, std::string* text, int* iValue, double* dValue);

// Stores the text, the int or the double according to the parameter's class.
// Texts are cut to the buffer (the configuration string 10544 is also padded
// to 64 characters). No limit or step check is made here.
unsigned char cSetParamValue(int paramNr, int index, const char* text, int iValue, double dValue);

// Storing the USB device name (10087) also sets the text of the program's
// task-bar button to "ORVA - <name>". The window layer passes how it shows that
// text; until then (and in tests without windows) nothing is shown.
void vSetTaskBarTextHandler(std::function<void(const std::string&)> handler);

// The integer value of an integer parameter, 0 for anything else. With `check`
// non-zero a value outside the parameter's limits reads as 0.
int iGetIntParamValue(int paramNr, int index, int check);

// Buffer length of a text parameter (terminator included) and, for a few
// bit-coded integers, the number of elements a window shows; 0 otherwise.
int iGetCharTypeLen(int paramNr);

// The configuration string (parameter 10544), 64 characters.
std::string pucGetKonfigByte();
void vSetKonfigByte(std::string_view konfig);

// Stores a value read from a CANopen device configuration file. fileType is
// the entry's CANopen data type (8 REAL32, 9 VISIBLE_STRING, others integer),
// paramType the parameter's value type code; -1 in either skips the check.
// 1 without storing when the pair does not fit or the value does not fit a
// 32-bit integer parameter; otherwise the value is stored and the result is 0.
unsigned char cSetDCFParamValue(int paramNr, int index, const char* text, int iValue, double dValue,
                                int fileType, int paramType);

// The master list: the order of all on-line lists, files and transfers.
inline constexpr int kMasterParamCount = 647;
std::span<const int, kMasterParamCount> MasterParamList();

// The value type of each master-list entry as last filled by
// vFillMasterParamTypes (0 at start; an entry without storage keeps its code).
std::span<const int, kMasterParamCount> MasterParamTypes();
void vFillMasterParamTypes();

// Test support: every stored value back to its start value and the master
// types unfilled, as when the program starts (never called by the program).
void vResetParamStore();
