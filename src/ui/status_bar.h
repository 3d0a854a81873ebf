#pragma once
// Status lines along the bottom edge of a panel: up to ten lines, each a row
// of up to twenty one-line text fields with widths in percent, eight colours,
// texts shortened with ".." to fit, and fields that answer clicks. The main
// window carries line 0 (program) and one line per channel page.

#include "ui/ui.h"

#include <string>
#include <vector>

inline constexpr int kStatuszeilenMax = 10;
inline constexpr int kStatusFelderMax = 20;

enum : int {
    STATUSZEILE_OK = 0,
    STATUSZEILE_FELD_UNGUELTIG = 1,   // field index outside the line
};

// Colour indices of the writers.
enum : int {
    STATUS_FARBE_LINIE = 0,   // the line's own background
    STATUS_FARBE_SCHWARZ = 1,
    STATUS_FARBE_ROT = 2,
    STATUS_FARBE_GRUEN = 3,
    STATUS_FARBE_GELB = 4,
    STATUS_FARBE_BLAU = 5,
    STATUS_FARBE_CYAN = 6,
    STATUS_FARBE_MAGENTA = 7,
};

// widths: percentages, or -1 in the first place for equal widths; the array is
// only read. colour: 0 the panel's background, -1 the grey (213, 208, 200),
// other values 0xRRGGBB. line: -1 the next free index. Returns the line index,
// or -1 when the index is outside 0..9 (nothing is created).
int iCreateStatuszeile(int panel, const std::vector<int>& widths, int fieldCount, int colour, int line);
void vSetSizeStatuszeile(int line);
int iWriteStatuszeile(int line, const std::string& text, int field, int textColour, int backColour);
// mode 1 makes the field clickable with handler, mode 0 plain again.
int iSetModeStatuszeile(int line, int field, int mode, UiCallback handler);
// The field's text without its two framing blanks.
int iReadStatuszeile(int line, std::string* text, int field);
int iReadStatuszeileLength(int line, int* length, int field);
void vShowStatuszeilenError(int code);

// The panel and the field controls of a line (window code and tests); 0 when
// there is no such line or field.
int iGetStatuszeilePanel(int line);
int iGetStatuszeileControl(int line, int field);
int iGetStatuszeileMode(int line, int field);
// Discards every line of a panel (when the panel goes).
void vDeleteStatuszeilen(int panel);
// Layout of the fields over a width (pure): lefts and widths in pixels.
struct StatusFeldLage {
    int left;
    int width;
};
std::vector<StatusFeldLage> vBerechneStatuszeile(const std::vector<int>& widths, int fieldCount, int panelWidth);
