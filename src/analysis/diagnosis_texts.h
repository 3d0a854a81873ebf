#pragma once
// The diagnosis text files (hlf/diaDt.hlf, diaEn.hlf, diaFr.hlf): per code a
// code line (a line beginning with a decimal integer; its first three
// characters give the code), then the lines of its text up to a line that
// begins with a tab or the end of the file. Entries -1 (no code at all) and
// -2 (after the last code) are texts like any other. The files are
// Windows-1252 bytes; the reader returns them as they stand.
#include <istream>
#include <string>
#include <vector>

inline constexpr std::size_t kDiagZeileMax = 100;  // characters of a text line kept

// What reading one code's entry gave.
struct DiagEintrag {
    bool lesefehler = false;             // the stream failed before its end
    std::vector<std::string> zeilen;     // the text lines (empty: no entry or an empty one)
};

// The text of `code` from the stream: only the first entry with that number
// counts; while searching, a line counts as a code line only outside an
// entry's text (at the start or after a tab line), so a text line that
// begins with digits is never taken for a code.
DiagEintrag diagEintragLesen(std::istream& in, int code);

// The code a code line carries, or false when the line is no code line.
bool bDiagCodeZeile(const std::string& zeile, int* code);

// The file of the user's language, relative to the program folder.
const char* pcDiagDateiName(int sprache);
