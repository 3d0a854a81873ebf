#pragma once
// The program's own version text ("major.minor.patch").
const char* pcGetProgramVersion();
