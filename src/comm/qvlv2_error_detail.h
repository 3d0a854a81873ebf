#pragma once
// What the second-generation error window shows: the error's text and the
// detail of the failed exchange (request and reply byte by byte), which the
// user can append to a text file for the maker's support.

#include <array>
#include <string>

#include "comm/qvlv2_telegram.h"

// "Error number: n" and the error's text, or the library's text for a
// negative number; empty for a number without a text.
std::string sQVLV2FehlerText(int error);

// The fields of one telegram as the detail shows them: STX, LEN, ADR, PNU,
// PKE (as "0x.."), IND and BCC, and the data ("no data bytes", up to four
// numbers, or "a string can not be displayed").
struct QvlV2TelegrammFelder {
    std::array<std::string, 7> felder;
    std::string daten;
};
QvlV2TelegrammFelder sQVLV2TelegrammFelder(const QvlV2Telegram& telegram);

// The detail as lines of text (date and time first). direction: 0 reading,
// 1 writing.
std::string sQVLV2FehlerDetail(int error, int parameter, int instance, int pnu, int ind, int direction,
                               const QvlV2Telegram& sent, const QvlV2Telegram& received,
                               const std::string& dateTime);

// Appends the detail to the file; false (and the information "Saving failed")
// when the path is empty or the file cannot be written.
bool bQVLV2FehlerDetailSpeichern(const std::string& path, const std::string& text);
