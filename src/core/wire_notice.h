#pragma once
// Module showKom: a notice window listing the bytes sent to and read from the
// module, one line per telegram.

#include <string>

// Loads the window as a top-level panel and shows it; the panel id, or a
// negative code. A window already open is kept.
int iInitShow();
// Discards the window.
int iDeletShow();
// Appends "Read: " (direction 0) or "Send: " and the bytes in hexadecimal to
// the window's text; nothing when the window is not open.
int iUpdateShow(const unsigned char* bytes, int count, int direction);
// The line iUpdateShow appends: each byte as the lower-case hexadecimal of the
// byte taken as a signed 8-bit number, without leading zeros or separators
// (so 0x85 reads ffffff85).
std::string sShowKomZeile(const unsigned char* bytes, int count, int direction);
// The panel of the open window, 0 when none (tests).
int iGetShowPanel();
