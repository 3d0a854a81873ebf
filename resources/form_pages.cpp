/*
 * Lays out the characteristic curve page as a constant table and hands it out by panel number.
 * seite() fills an array of exactly kAnzahl controls during compilation, taking ids from the
 * header and positions from the constants here. The panel table refers to that array, and
 * pGetPanelFormatDef() returns an entry of the table, so nothing is built or changed at run time.
 */
#include "resources/form_pages.h"

#include <iterator>

#include "ui/ui.h"

namespace {

constexpr int kZeile0 = 45;     // top of the first row
constexpr int kZeilenAbstand = 24;
constexpr int kNummerLinks = 372;
constexpr int kEinLinks = 395;
constexpr int kAusLinks = 510;
constexpr int kFeldBreite = 70;
// Measured from the field's left edge: 395 + 74 = 469, 4 clear of the input field's right edge at
// 465.
constexpr int kEinheitAbstand = 74;

// Must grow with kKlkZeilen: a missing entry would be a null caption.
constexpr const char* kNummern[kKlkZeilen] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"};

constexpr int zeileOben(int r) { return kZeile0 + r * kZeilenAbstand; }

// Fixed controls, then per row its number and unit texts, then the fields.
constexpr int kAnzahl = 8 + 3 * kKlkZeilen + 2 * kKlkPunkte;

constexpr std::array<UiControlDef, kAnzahl> seite() {
    std::array<UiControlDef, kAnzahl> c{};
    int i = 0;
    c[i++] = {KLK_MAGA_GRAPH, UI_GRAPH, 20, 15, 275, 340, ""};
    c[i++] = {KLK_MAGA_T_IN, UI_TEXT_MSG, 22, kEinLinks, 0, 0, "Eingang"};
    c[i++] = {KLK_MAGA_T_OUT, UI_TEXT_MSG, 22, kAusLinks, 0, 0, "Ausgang"};
    c[i++] = {KLK_MAGA_IN_ANFANG, UI_NUMERIC, zeileOben(0), kEinLinks, 0, kFeldBreite, "", UI_MODE_INDICATOR, 0.0};
    c[i++] = {KLK_MAGA_OUT_ANFANG, UI_NUMERIC, zeileOben(0), kAusLinks, 0, kFeldBreite, "", UI_MODE_INDICATOR, 0.0};
    // Row 10 is the last of the eleven, at 45 + 10 * 24 = 285.
    c[i++] = {KLK_MAGA_IN_ENDE, UI_NUMERIC, zeileOben(10), kEinLinks, 0, kFeldBreite, "", UI_MODE_INDICATOR, 100.0};
    c[i++] = {KLK_MAGA_OUT_ENDE, UI_NUMERIC, zeileOben(10), kAusLinks, 0, kFeldBreite, "", UI_MODE_INDICATOR, 100.0};
    c[i++] = {KLK_MAGA_INFO, UI_TEXT_MSG, 312, 15, 0, 0, ""};
    // The three id ranges adjoin (30..40, 41..51, 52..62), so a twelfth row would give its input
    // unit the id 41 of the first output unit.
    for (int r = 0; r < kKlkZeilen; ++r) {
        c[i++] = {KLK_MAGA_NUMMER + r, UI_TEXT_MSG, zeileOben(r) + 3, kNummerLinks, 0, 0, kNummern[r]};
        c[i++] = {KLK_MAGA_E_IN + r, UI_TEXT_MSG, zeileOben(r) + 3, kEinLinks + kEinheitAbstand, 0, 0, "[%]"};
        c[i++] = {KLK_MAGA_E_OUT + r, UI_TEXT_MSG, zeileOben(r) + 3, kAusLinks + kEinheitAbstand, 0, 0, "[%]"};
    }
    // Inner point k sits in row k + 1, as row 0 holds the fixed start point: k = 0 is at 69, k = 8
    // at 261.
    for (int k = 0; k < kKlkPunkte; ++k) {
        c[i++] = {kKlkEingangFelder[static_cast<std::size_t>(k)], UI_NUMERIC, zeileOben(k + 1), kEinLinks, 0,
                  kFeldBreite, ""};
        c[i++] = {kKlkAusgangFelder[static_cast<std::size_t>(k)], UI_NUMERIC, zeileOben(k + 1), kAusLinks, 0,
                  kFeldBreite, ""};
    }
    return c;
}

constexpr auto kKlkMagA = seite();
// Holds only while the last output field lands in the last slot, so a control added to seite()
// without raising kAnzahl stops the build.
static_assert(kKlkMagA[kAnzahl - 1].id == KLK_MAGA_OUT_1 + 8, "every control of the curve page is defined");

// In the order of the header's panel constants, which count from 1.
constexpr UiPanelDef kPanels[] = {
    {"", 0, 0, 340, 630, kKlkMagA},
};

}  // namespace

// KLK_MAGA = 1 gives kPanels[0]; 0, negative numbers and 2 give null. The result points to static
// data, so the caller must not free it.
const UiPanelDef* pGetPanelFormatDef(int panel) {
    if (panel < 1 || panel > static_cast<int>(std::size(kPanels))) return nullptr;
    return &kPanels[panel - 1];
}
