#pragma once
// The two records a window built at run time is described by before the form
// builder makes it: one parameter descriptor per control (sParArray) and one
// panel descriptor for the window frame (sPnlArray). The catalogue fills them
// for a window key, the form builder writes the handles of what it built back
// into them, and the window loops read and update them while the window is open.
//
// Arrays of descriptors are std::vector<sParArray>: they grow as a window's
// selection needs, so nothing is ever written past the end of an array.
// A default-constructed record carries the defaults every caller relies on.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Limits of the records (the form builder's layout relies on them).
inline constexpr int kParValueSlots = 15;     // value addresses per descriptor
inline constexpr int kParChoices = 25;        // choice items per descriptor
inline constexpr int kParChoiceTextLen = 49;  // characters of one choice text
inline constexpr int kParTextLen = 99;        // label, unit and the two toggle texts
inline constexpr int kParVersionLen = 15;     // tag letters kept
inline constexpr int kPnlSheets = 6;          // sheet 0 (the window) and tab pages 1..5
inline constexpr int kPnlTabs = 5;
inline constexpr int kPnlGroups = 10;         // groups per sheet
inline constexpr int kPnlTextLen = 99;        // title, tab and group captions
inline constexpr int kPnlButtonTextLen = 29;  // button captions

struct sParArray {
    std::int32_t iParamNr = 0;
    std::int32_t iParamTyp = -1;  // -1: no parameter
    std::array<void*, kParValueSlots> apvWert{};  // [0]: the value in the parameter storage
    std::string acVersion;                        // tag letters; "j" marks a hidden control
    std::int32_t iKomma = 0;
    double dSchritt = 1.0;
    double dAnzeigeFaktor = 1.0;
    std::int32_t iAnzeigeFaktorArt = 1;
    double dMinVal = 0.0;
    double dMaxVal = 0.0;
    std::int32_t iDimmed = 0;
    std::int32_t iVisible = 1;
    std::int32_t iAnzAuswahl = -1;  // -1: no choice list, the unit text applies
    std::array<std::string, kParChoices> acAuswahlText{};
    std::array<std::int32_t, kParChoices> aiAuswahlWert = [] {
        std::array<std::int32_t, kParChoices> a{};
        for (int i = 0; i < kParChoices; ++i) a[static_cast<std::size_t>(i)] = i;
        return a;
    }();
    std::string acName;
    std::string acEinheit;
    std::int32_t iCtrlIndex = -1;
    std::int32_t iPnlIndex = 0;
    std::int32_t iPanel = 0;
    std::int32_t iCtrl = 0;
    std::int32_t iTextCtrl = 0;
    std::int32_t iCtrlStyle = -1;
    std::int32_t iCtrlMode = 1;
    std::int32_t iCtrlArrow = 1;
    std::int32_t iTextJustify = 16;
    std::int32_t iTextEntryLen = 0;
    std::int32_t iPosMC = 0;
    std::int32_t iPosPC = 0;
    std::int32_t iGruppeMC = 0;
    std::int32_t iGruppePC = 0;
    std::string acOnText;
    std::string acOffText;
    std::int32_t iColor = 0;
    std::int32_t iColor2 = 0;
    std::int32_t cFaktorArt = 1;
    double dFaktor = 1.0;
    std::array<std::string, kParChoices> acAuswahlLabel{};
    std::array<std::int32_t, kParChoices> aiAuswahlLabelCtrl{};
    std::uint8_t cGeaendert = 0;
};

struct sPnlArray {
    std::int32_t iPanel = 0;
    std::array<std::int32_t, kPnlTabs> aiTabPanel{};
    std::int32_t iTabCtrl = 0;
    std::string acTitel;
    std::array<std::string, kPnlTabs> acTabName{};
    std::int32_t iAnzTabs = 0;
    std::array<std::int32_t, kPnlSheets> aiAnzCtrl{};
    std::array<std::int32_t, kPnlSheets> aiAnzGruppen = {1, 1, 1, 1, 1, 1};
    std::array<std::array<std::int32_t, kPnlGroups>, kPnlSheets> aiGruppeAnzCtrl{};
    std::array<std::array<std::int32_t, kPnlGroups>, kPnlSheets> aiGruppeSpalten = [] {
        std::array<std::array<std::int32_t, kPnlGroups>, kPnlSheets> a{};
        for (auto& sheet : a) sheet.fill(2);
        return a;
    }();
    std::array<std::array<std::string, kPnlGroups>, kPnlSheets> acGruppeName{};
    std::int32_t iAnwendenBtn = 0;
    std::int32_t iOkBtn = 0;
    std::int32_t iAbbrechenBtn = 0;
    std::int32_t iHilfeBtn = 0;
    std::string acAnwendenText;
    std::string acOkText;
    std::string acAbbrechenText;
    std::string acHilfeText;
    std::array<std::int32_t, kPnlTabs> aiTabResource{};
    std::array<std::array<std::int32_t, kPnlGroups>, kPnlSheets> aiGruppeNameCtrl{};
    std::int32_t iNichtModal = 0;
};

using ParArray = std::vector<sParArray>;

using PnlArray = std::vector<sPnlArray>;

// Allocation, copy and reset of descriptor arrays. A window allocates its
// arrays when it opens and frees them when it closes.
//
// psNewParArray: n descriptors set to their defaults (none for n < 1).
ParArray psNewParArray(int n);
// Frees the descriptors (the vector is left empty); returns 0.
int psDelParArray(ParArray& array);
// n panel descriptors set to their defaults (every window uses n = 1).
PnlArray psNewPnlArray(int n);
int psDelPnlArray(PnlArray& array);
// Copies descriptor `from` whole over descriptor `to` (handles and the changed
// flag included). 0 copied, 1 from equals to, 2 from negative, 3 to negative,
// 4 an index at or beyond the end of the array (nothing is written then).
int cCopyParArrayElement(ParArray& array, int from, int to);
// Resets the first n descriptors (at most the array's size) and the panel
// descriptor to their defaults, keeping the colours, the factor pair and the
// changed flag of each descriptor and the "Apply for ..." button, the
// ready-made tab pages and the modality of the panel descriptor.
void vSetDefaultValue(ParArray& array, int n, sPnlArray& panel);

// Cuts a UTF-8 text to at most maxChars characters without splitting one.
std::string sCutText(const std::string& text, int maxChars);
