#pragma once
// The program's own version text, "major.minor.patch.build": the one place it
// is written; the splash, the about box, the title line and everything that
// names the program's version take it from here.
inline constexpr const char* kOrvaVersion = "4.0.2.2";

const char* pcGetProgramVersion();
