#pragma once
// The recorder's communication error boxes: why entering or leaving the
// module's data mode failed.

#include <string>

// Code -99: the connection text; 1: the controller text; other negative
// codes: "Communication Error" and the code's text; 0 or positive: nothing.
void vKommunikationFehlermeldung_1(int code);
// Composes the message of a kind (0 unspecified, 1 opening, 2 closing,
// 3 communication, 4 connection / controller) and shows it; the box's result.
int vKommunikationFehlertext_1(int kind, int code);
// The English text of an error code ("Unspecified Communication Error" for
// a code the table does not hold).
void vErrorText_1(std::string& text, int code);
// Code 1: the box "Serial port cannot be opened"; 0 otherwise.
int vSchnittstellenFehlermeldung_1(int code);
