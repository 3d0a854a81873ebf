#pragma once
// Import of parameter files of the previous program generation (RLQ and NX3
// files, first line "ORVA RLQ/NX3") into the current data set.

#include <string>
#include <string_view>

// Results of cWerteImportieren (the loader passes them on as its own).
enum : unsigned char {
    IMPORT_NICHT = 0,        // nothing imported: not an old file, or the conversion declined
    IMPORT_GERAETETYP = 1,   // the device-type question was declined
    IMPORT_FERTIG = 2,       // imported, or the configuration question declined or refused
};

// Converts the old file at path into the data set and offers to save it in the
// current format. Any ending other than a finished import leaves the data set,
// the device state, the profiles, the path and the flags as they were.
unsigned char cWerteImportieren(const char* path);

// True when the last call of cWerteImportieren took the file into the data set.
bool bLetzterImportErfolgreich();

// The conversion of an old configuration string into a current one for the
// family now set. 1 refused (the result is then the family's default string
// for the card type the old string names), 0 converted. *kartentypGeaendert tells whether
// the card type differs from the default string's.
char cConvertConfigByte(std::string_view alt, std::string* neu, int* kartentypGeaendert);

// The parameter number table: *nr old in, new out; the three index columns
// (-1 none). 0 translated, 1 not (or not under the controller function now set).
int cConvertParamInfo(int* nr, int* spalte3, int* spalte4, int* spalte5);

// The recording-type table: 0 translated, 1 the type stays as it is.
int cConvertSigAufzTyp(int* typ);

// An old data line split from the right: the last '!' ends it, three integer
// fields before it, all before them is the value. False for any other line.
struct AlteDatenZeile {
    std::string wert;
    int typ = 0;
    int nr = 0;
    int unter = 0;
};
bool bLeseAlteDatenZeile(std::string_view zeile, AlteDatenZeile* z);
