// Lists and codes that prepare second-generation transfers: the analysis data
// list, the steering controller's main data list, the request code (PKE) of a
// telegram and the access string of a parameter.
#pragma once

#include <string>
#include <vector>

// One entry of a data list. `typ` is the value type code in the steering
// controller's list and unused in the analysis list.
struct DatenEintrag {
    int nr = 0;
    int typ = 0;
    int gruppe = -1;
    int pos = -1;
};

// Analysis data list: the live values the analysis transfer reads, in
// master-list order, for the given card-type tag (the card type as a digit).
void vInitAnalyseDatenStruct(const char* kartentypTag);
int iGetAnalyseDatenAnzahl();
void vDeleteAnalyseDatenStruct();
const std::vector<DatenEintrag>& psGetAnalyseDaten();

// Steering controller's main data list.
void vInitQRNMainDatenStruct();
int iGetQRNMainDatenAnzahl();
void vDeleteQRNMainDatenStruct();
const std::vector<DatenEintrag>& psGetQRNMainDaten();

// Request code of a second-generation telegram for parameter `nr`: request
// kind in the high nibble, element index modulo 16 in the low nibble. A
// negative *index is replaced by the current index of the parameter's index
// kind. Result 1 when a code was formed; 0 otherwise, with every output 0.
unsigned char ucGetPKEWert(int nr, int schreiben, int* index, unsigned char* pke, int* typ, int* laenge);

// Access string of a parameter when whole groups travel: "r", "w" or "wr".
void vGetParameterWRStatus(int nr, char* text);
std::string pcGetParameterWRStatus(int nr);
