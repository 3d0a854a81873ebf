#pragma once
// Dense parameter ids: every parameter number the catalogue knows maps to one
// id 0..kParamCount-1 (in ascending order of the numbers), so that every
// catalogue table can be a plain array indexed by that id.

inline constexpr int kParamCount = 701;

// The dense id of a parameter number, -1 for a number the catalogue does not know.
int iParamId(int paramNr);

// The parameter number of a dense id, -1 for an id outside 0..kParamCount-1.
int iParamNrOfId(int id);
