#pragma once
// Module Format: small routines every subsystem uses for memory blocks, array
// filling, date and time texts, trimming, decimals, digit conversions, the
// module's compressed numbers and character set, and the rounding, conversion
// and entry of parameter values.
//
// Where a routine fills a caller's text it works on a std::string (or returns
// one), so nothing can be written past a buffer. Numbers are written and read
// with '.' whatever the locale.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

struct UiEvent;

// ------------------------------------------------------------ memory blocks
// A zero-filled block of size bytes, or null when it cannot be had. Release it
// with vDeleteString.
char* pcMakeString(int size);
void* myMalloc(int size);
void vDeleteString(void* block);  // null is ignored

// ------------------------------------------------------------ filling arrays
// Writes count elements from the start of array: mode 1 32-bit integers (value
// truncated toward zero), mode 2 doubles, any other mode bytes (the low byte of
// the value truncated to a 16-bit integer). A count of 0 or less writes nothing.
void vInitArray(void* array, int count, int mode, double value);

// ------------------------------------------------------------ date and time
// "MM-DD-YYYY" (any separators) rewritten as "DD.MM.YYYY". A text shorter than
// ten characters comes back unchanged.
std::string vMakeDate(std::string_view date);
// The current date ("DD.MM.YYYY") and time ("hh:mm:ss"), read so that both
// belong to the same second.
void vDateTime(std::string& date, std::string& time);

// ------------------------------------------------------------ trimming texts
// Cuts the text at limit characters, then removes blanks at its end.
void vDelTrailingSpace(std::string& text, int limit);
// Cuts the text at limit characters, then removes the zeros behind the decimal
// point (and the point when nothing remains behind it). -1 for an empty text,
// 1 when decimals remain, else 0.
int iDelTrailingZero(std::string& text, int limit);

// ------------------------------------------------------ decimals and digits
int iSelectKommaFromDouble(double x);
int iAnzDezStellen(double x);
// x cut down to its most significant digit; *power (may be null) receives the
// power of ten of that digit. Infinity and NaN come back unchanged with power 1.
double dMSDigit(double x, double* power);

// ------------------------------------------------------- digit conversions
// The lowest min(count, 20) base-2 digits of value, most significant first.
std::string vConvertDezToBin(int value, int count);
// A number in the module's compressed form: sign character, then base-128
// digits (digit + 48), least significant first.
int iZahlDekomprimieren(std::string_view text);
// One character of the module's character set in Windows-1252.
unsigned char ucASCIItoANSI(unsigned char c);

// -------------------------------------------------- rounding and conversion
// value rounded to the nearest multiple of step (a step too small for the value
// is enlarged by powers of ten, at most ten times). With keepInRange a result
// below min is raised, one above max lowered, by one step. A step of 0 (or not a
// number) leaves the value unrounded.
double dParamRunden(double value, double step, int keepInRange, double min, double max);

// A dither frequency in Hz brought to a whole, even period in ms and clamped to
// the dither-frequency limits (4 to 500 Hz). With setIncrement non-zero the
// control's increment is set to suit the period.
double dFreqRunden(double frequency, int setIncrement, int panel, int control, int attribute);
// The same rounding without a control; *increment (may be null) receives the
// increment dFreqRunden sets on a control.
double dFreqRundenWert(double frequency, double* increment);

// The value with the given decimals (0..10; other counts: six), trailing zeros
// removed at limit; returns the result of iDelTrailingZero.
int iDezRunden(std::string& text, double value, int decimals, int limit);

// Values of 1 or more to the nearest integer, values between 0 and 1 to their
// first significant digit. Negative values are rounded as their magnitude.
double dRoundDouble(double x);

// Each value cut (not rounded) to decimals places, after rounding to 11.
void vKillKommaFromDouble(double* values, int count, int decimals);

// Converts between the program's value and the module's form by factor code:
// direction 1 from the module, 0 to the module. First-generation modules
// exchange the module form as text, second-generation modules as *value.
void vFaktorRechnen(std::string& text, double* value, int code, int k, int direction);

// Writes a double with the given fixed decimals ('.' as decimal point).
std::string sFormatFixed(double value, int decimals);
// Reads the number at the start of text ('.' as decimal point; leading blanks
// skipped); 0 when there is none.
double dParseDouble(std::string_view text);

// ------------------------------------------------------------- number entry
// Reads a double control once its value has stayed unchanged for 0.1 s, holds
// it to [min, max] (telling the user the range when it was left; *outOfRange
// is then 1), rounds it by roundMode (1 to the step within the range, 2 as a
// dither frequency, other: not at all), writes it back and returns it. slot is
// the window's slot in the temporary parameter store, -1 when it keeps none.
double dDoubleEinlesen(int panel, int control, int* outOfRange, double min, double max, int roundMode,
                       double step, int slot);
// The same for an integer control, settling for 0.05 s (0.5 s with slowSettle),
// with steps growing tenfold every 51 changes while an arrow is held; the
// range is compared unsigned with unsignedCompare.
int iIntEinlesen(int panel, int control, int* outOfRange, int min, int max, int showMessage, int slowSettle,
                 int unsignedCompare);
// Control callback of parameter controls: a commit writes 1, the panel and the
// control into callbackData[0..2]. Returns 0.
int iParamEingabe_cb(const UiEvent& ev, int* callbackData);
// The temporary parameter store tells dDoubleEinlesen the double it keeps for
// a control of a slot; without a registered store none is kept (0.0).
void vSetTempStoreDoubleLookup(std::function<double(int slot, int control)> lookup);

// Checks a control's value against limit (a value of another control): with
// mustBeSmaller it must lie below (allowEqual: not above), else above (not
// below). On a violation *result is 1 (too big) or 2 (too small), the user is
// told, and the control gets and the function returns limit -/+ step.
double dCheckMinMax(int panel, int control, int* result, double limit, int mustBeSmaller, double step,
                    const std::string& name, const std::string& otherName, int allowEqual);

