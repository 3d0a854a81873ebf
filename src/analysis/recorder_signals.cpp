/*
 * Turns a recording channel's stored table row into the texts shown and exported for it.
 * iLeseAufzTypen has to fill the table for the connected card first; the lookups then find rows by
 * list number and index, and aufzKanalText joins name, scale and unit text from the channel's row.
 * A row outside the table travels on as -1 and ends in empty or default texts instead of an array
 * access.
 */
#include "analysis/recorder_signals.h"

#include <algorithm>

#include "catalogue/catalogue.h"
#include "catalogue/value_texts.h"
#include "core/device_state.h"
#include "core/format.h"

namespace {

constexpr int kParamKanalName = 301;
constexpr int kSteuerwort = 10019;
constexpr int kStatuswort = 10020;
constexpr int kKanalNamen = 8;
constexpr std::size_t kBeschreibungGrenze = 35;

bool zeileGueltig(int row) { return row >= 0 && row < kAufzSignalZeilen; }

// The index item's place among the rows of its list number, counted from 1.
int indexPlatz(const AufzTypen& table, int row) {
    const int liste = table[static_cast<std::size_t>(row)][AUFZ_TYP_LISTE];
    int n = 0;
    for (int r = 0; r < kAufzSignalZeilen; ++r) {
        if (table[static_cast<std::size_t>(r)][AUFZ_TYP_LISTE] != liste) continue;
        // A row with index -1 met up to the wanted row means that the list is not numbered, and
        // the name gets no "(n)". Otherwise rows 20, 21 and 22 of one list give 1, 2 and 3.
        if (table[static_cast<std::size_t>(r)][AUFZ_TYP_INDEX] == -1) return 0;
        ++n;
        if (r == row) return n;
    }
    return 0;
}

// Six decimals with '.' whatever the machine's locale ("0.500000").
std::string fest6(double v) { return sFormatFixed(v, 6); }

}  // namespace

int iLeseAufzTypen(AufzTypen& table) {
    const int karte = iGetKartentyp();
    for (int k = 0; k < kAufzSignalZeilen; ++k) {
        auto& z = table[static_cast<std::size_t>(k)];
        int param = -1;
        z[AUFZ_TYP_PARAM] = iGetAufzsignalEintrag(&param, karte, k) != 0 ? param : -1;
        // Columns 1 to 5 come from fields 0 to 4 of the catalogue row. Column 4 is overwritten
        // with -1 afterwards, so these two steps must keep their order.
        for (int c = 1; c <= 5; ++c) z[static_cast<std::size_t>(c)] = iGetAufzPar(k, c - 1);
        z[4] = -1;
    }
    return 0;
}

int iSigAufzTyp(const AufzTypen& table, int list, int index) {
    for (int r = 0; r < kAufzSignalZeilen; ++r)
        if (table[static_cast<std::size_t>(r)][AUFZ_TYP_LISTE] == list &&
            table[static_cast<std::size_t>(r)][AUFZ_TYP_INDEX] == index)
            return r;
    return -1;
}

int iErsteAufzZeile(const AufzTypen& table, int list) {
    for (int r = 0; r < kAufzSignalZeilen; ++r)
        if (table[static_cast<std::size_t>(r)][AUFZ_TYP_LISTE] == list &&
            table[static_cast<std::size_t>(r)][AUFZ_TYP_PARAM] != -1)
            return r;
    return -1;
}

int iAufzListe(const AufzTypen& table, int row) {
    return zeileGueltig(row) ? table[static_cast<std::size_t>(row)][AUFZ_TYP_LISTE] : -1;
}
int iAufzIndex(const AufzTypen& table, int row) {
    return zeileGueltig(row) ? table[static_cast<std::size_t>(row)][AUFZ_TYP_INDEX] : -1;
}

void vKanalEinheit(std::string& text, int parameter, int index) {
    if (parameter == kSteuerwort || parameter == kStatuswort) {
        text = "[Bit]";
        return;
    }
    // The stored channel selection is not range-checked when it is read, so it is held to 0..5
    // here.
    const int wahl = std::clamp(iAufzKanalWahl(), 0, kAufzKanaele - 1);
    if (index >= 0 && index < kKanalNamen) {
        // The text is fetched with the signal's own device channel selected. The former selection
        // must come back afterwards, or later calls would work on the wrong channel.
        const int vorher = iGetKanalNr();
        cSetKanalNr(index);
        text = sGetParamText(parameter, wahl, 1, 0);
        cSetKanalNr(vorher);
        return;
    }
    text = sGetParamText(parameter, wahl, 1, 0);
}

std::string sAufzKanalEinheit(const AufzTypen& table, int k) {
    const int row = iAufzSignal(k);
    if (!zeileGueltig(row)) return "";
    const auto& z = table[static_cast<std::size_t>(row)];
    if (z[AUFZ_TYP_PARAM] < 0) return "";
    std::string e;
    vKanalEinheit(e, z[AUFZ_TYP_PARAM], z[AUFZ_TYP_INDEX]);
    // A signal without unit comes as empty brackets.
    if (e.find_first_not_of("[] ") == std::string::npos) e.clear();
    return e;
}

std::string sAufzIndexText(int index) {
    std::string t;
    if (index >= 0 && index < 1000) {
        cGetParamValue(kParamKanalName, index, &t, nullptr, nullptr);
        return t;
    }
    int param = 0;
    // Index 1003 becomes parameter 113, 2003 becomes 123 and 3003 becomes 10113. A negative index
    // or one from 4000 on leaves param at 0 or below, and the text stays empty.
    if (index < 2000) param = index - 890;
    else if (index < 3000) param = index - 1880;
    else if (index < 4000) param = index + 7110;
    if (param > 0) cGetParamName(t, param, 0, 1);
    return t;
}

AufzKanalText aufzKanalText(const AufzTypen& table, int k) {
    AufzKanalText t;
    const int row = iAufzSignal(k);
    const int liste = iAufzListe(table, row);
    if (liste >= 0) {
        t.name = pcGetSigAuswahlText(liste);
        const int platz = indexPlatz(table, row);
        // The blank is added with or without a number, so a name can end in a blank.
        t.name += " ";
        if (platz > 0) t.name += std::string("(").append(std::to_string(platz)) + ")";
        const int dez = iGetAufzPar(liste, 5);
        t.dezimalen = dez >= 0 ? dez : 2;
    }
    const std::string einheit = sAufzKanalEinheit(table, k);
    const double skal = dAufzSkalierung(k);
    if (!einheit.empty()) {
        // The unit loses its brackets to fit inside the scale text: "[mm]" becomes "mm", and with
        // scale 0.5 the result is "[0.500000 mm/Div]".
        std::string ohne = einheit;
        if (ohne.size() >= 2) ohne.pop_back();
        if (!ohne.empty() && ohne.front() == '[') ohne.erase(0, 1);
        t.skala = std::string("[").append(fest6(skal)) + " " + ohne + "/Div]";
        t.einheit = einheit;
    } else {
        t.skala = std::string("[").append(fest6(skal)) + "/Div]";
        // A signal without unit is counted: "[0/1]".
        t.einheit = "[0/1]";
    }
    return t;
}

std::string sAufzNameMitEinheit(const AufzKanalText& t) {
    if (t.einheit.empty()) {
        std::string n = t.name;
        while (!n.empty() && n.back() == ' ') n.pop_back();
        return n;
    }
    return t.name + " " + t.einheit;
}

std::string sAufzKanalBeschreibung(const AufzKanalText& t) {
    // "[0.500000 mm/Div]" has 17 characters: a name of 17 makes 34 and gets the blank, a name of
    // 18 makes 35 and does not.
    const bool kurz = t.name.size() + t.skala.size() < kBeschreibungGrenze;
    return t.name + (kurz ? " " : "") + t.skala;
}
