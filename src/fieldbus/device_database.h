#pragma once
// The device data bases in the program folder: ini files that map the maker's
// part numbers and card type codes to a device configuration string.

#include <string>

// Results of iLoadIniFile.
enum : int {
    DATENBANK_OK = 0,
    DATENBANK_NICHT_GEFUNDEN = 1,   // the key is not listed, or its entry cannot be read
    DATENBANK_INDEX = 2,            // no data base with that index
    DATENBANK_KEINE_DATEI = 3,
    DATENBANK_KEIN_SCHLUESSEL = 4,  // the file cannot be read, or both keys are empty
};

// Looks a device up by part number (when not empty) or else by type code in
// data base `index` (0 ZT4, 1 HX5, 2 RLQ) of the program folder. Found: the
// three texts hold the entry's part number, type code and configuration string
// (positions 22 to 27 from its Byte_ tags). Other results change nothing.
int iLoadIniFile(int index, std::string* artNummer, std::string* typCode, std::string* konfig);

// The same lookup in the data bases of `folder`.
int iLoadIniFileAus(const std::string& folder, int index, std::string* artNummer, std::string* typCode,
                    std::string* konfig);
