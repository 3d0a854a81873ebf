#pragma once
// Value texts and units of the parameters, in the user's language.
#include <string>

// Writes the unit of a numeric parameter or the text of `value` of an
// enumerated one (at most 99 characters and the terminator; the caller's
// buffer holds at least 100). `channel` is the element the indexed texts
// read; 255 gives "n.a.". With bracket non-zero the text is put in brackets.
// A value that a parameter's text table does not hold is written as the
// number itself.
void vGetParamText(char* text, int nr, int channel, int bracket, int value);

// The text of the controller mode stored in parameter 201 of `channel`; empty
// for a code without a text.
void vGetRegmodusText(char* text, int channel);

// vGetParamText as a string, without the length limit of a caller's buffer.
std::string sGetParamText(int nr, int channel, int bracket, int value);

// The name of a displayed-unit code (the values of parameter 1301) in the
// user's language; code 0 is the current channel's own unit.
std::string sGetUnitName(int code);
