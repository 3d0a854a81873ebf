/*
 * Chooses the parameters of a window from the master list and fills in what their controls need.
 * The first pass, iInitPanelCtrlAttribute, records number, tags, type and address, one descriptor
 * per value. The second, cSelectPanelCtrlAttribute, walks the same index range and adds factors,
 * limits, visibility, texts and placement. Element numbers are not stored in between: the second
 * pass counts them again from the order of the descriptors, so the range must not be reordered
 * between the calls.
 */
#include "catalogue/window_selection.h"

#include "catalogue/control_choice.h"
#include "catalogue/visibility.h"
#include "catalogue/state_access.h"

namespace {

// Last position in the master list that is still examined; entries after it are not offered to
// windows through this search.
constexpr int kLastMasterPosition = 646;

// Grows the array so that index k exists. Growing may move the elements, so a reference from an
// earlier call should not be kept across another one. k must not be negative.
sParArray& slot(ParArray& d, int k) {
    if (static_cast<std::size_t>(k) >= d.size()) d.resize(static_cast<std::size_t>(k) + 1);
    return d[static_cast<std::size_t>(k)];
}

// Stores the address of the value, not the value itself. The tags are cut to the descriptor's
// length here, after the search has tested the full text.
void fillSelection(sParArray& desc, int nr, const std::string& version, int element) {
    int type = -1;
    void* address = pvGetParamInfo(&type, nr, element);
    desc.iParamNr = nr;
    desc.acVersion = version.substr(0, kParVersionLen);
    desc.iParamTyp = type;
    desc.apvWert[0] = address;
}

bool isArrayType(int type) { return type == 4 || type == 5 || type == 13 || type == 16; }

// Maps an array type to the type of one element; other types pass unchanged.
int elementType(int type) {
    switch (type) {
        case 4: return 2;
        case 16: return 15;
        case 5: return 3;
        case 13: return 12;
        default: return type;
    }
}

// Entry factor and code of the few parameters whose edited value the window
// reads with another factor than the catalogue's.
bool entryFactor(int nr, double& factor, int& code) {
    // Parameters without a case leave factor and code untouched, so the caller must preset both.
    switch (nr) {
        case 909: factor = 0.0; code = 2; return true;
        case 913: factor = 10.0; code = 1; return true;
        case 1217: case 101215: factor = 0.001; code = 1; return true;
        case 200104: case 200105: case 200108: factor = 1.0; code = 0; return true;
        case 200106:
            // Depends on the current value of another parameter: if 11543 holds 2000, the factor
            // is 2.0. It is worked out once per fill and does not follow later changes.
            factor = dGetParamDouble(11543) * 0.001;
            code = 1;
            return true;
        case 200112:
            factor = dGetParamDouble(11543) * 0.001 * dGetParamDouble(11544);
            code = 1;
            return true;
        default: return false;
    }
}

}  // namespace

int iInitPanelCtrlAttribute(std::string_view key, std::string_view tag1, std::string_view tag2,
                            ParArray& descriptors, int first, int index) {
    if (first > kLastMasterPosition) return first;
    if (first < 0) first = 0;
    const auto master = masterParamList();
    // first serves both as list position and as descriptor index, but the two drift apart: skipped
    // parameters advance just the position, expanded arrays advance the index by several.
    int k = first;
    for (std::size_t pos = static_cast<std::size_t>(first); pos < master.size() && pos <= kLastMasterPosition; ++pos) {
        const int nr = master[pos];
        // An empty key switches the window filter off, and the tags alone decide.
        if (key.empty() || sGetParamPanel(nr).find(key) == std::string::npos) continue;
        const std::string version = sGetParamVersion(nr);
        if (version.find(tag1) == std::string::npos) continue;
        // The tag "j" replaces tag2 but not tag1, which was required just before.
        if (version.find(tag2) == std::string::npos && version.find('j') == std::string::npos) continue;

        // These three are expanded by a known element count, whatever index was passed; for the
        // first two it is the number of digital inputs or outputs.
        if (nr == 10016 || nr == 10017 || nr == 10107) {
            const int count = nr == 10107 ? 8 : ucGetAnzDigEinAus(nr == 10016 ? 0 : 1);
            for (int e = 0; e < count; ++e) fillSelection(slot(descriptors, k++), nr, version, e);
            continue;
        }
        int type = -1;
        pvGetParamInfo(&type, nr, 0);
        if (index < 0 && isArrayType(type)) {
            // Element width in bytes. A size of 32 gives 8 elements for types 4 and 16, and 4
            // elements for types 5 and 13.
            const int width = (type == 4 || type == 16) ? 4 : 8;
            const int elements = iGetParamSize(type, nr) / width;
            for (int e = 0; e < elements; ++e) fillSelection(slot(descriptors, k++), nr, version, e);
            continue;
        }
        fillSelection(slot(descriptors, k++), nr, version, index < 0 ? 0 : index);
    }
    return k;
}

char cSelectPanelCtrlAttribute(std::string_view key, ParArray& descriptors, int first, int end,
                               std::vector<int>& numbers, std::vector<int>& types, int index) {
    if (first < 0) first = 0;
    int lastArrayNr = 0;
    bool seenArray = false;
    int lastElement = 0;
    for (int i = first; i < end; ++i) {
        sParArray& d = slot(descriptors, i);
        const int nr = d.iParamNr;
        // 1. The element the descriptor stands for.
        int element = 0;
        // With a fixed index the descriptor shows a single element, so its array type is replaced
        // by the element's type. The limits and texts below are then asked for that element.
        if (index >= 0) {
            d.iParamTyp = elementType(d.iParamTyp);
            element = index;
        } else if (isArrayType(d.iParamTyp)) {
            // Neighbouring descriptors with the same number are successive elements: three in a
            // row give 0, 1, 2. The range must therefore start at an array's first element, not in
            // its middle. seenArray keeps the first array from being taken for a continuation.
            element = (seenArray && nr == lastArrayNr) ? lastElement + 1 : 0;
            lastArrayNr = nr;
            lastElement = element;
            seenArray = true;
        }
        // 2. Catalogue factor, decimals and step.
        double factor = 1.0;
        d.cFaktorArt = cGetParamFaktor(&factor, nr);
        d.dFaktor = factor;
        int decimals = 0;
        cGetParamKomma(&decimals, nr);
        d.iKomma = decimals;
        double step = 1.0;
        cGetParamSchritt(&step, nr);
        d.dSchritt = step;
        // 3. The factor the window reads edited values with.
        double ef = d.dFaktor;
        int ec = d.cFaktorArt;
        entryFactor(nr, ef, ec);
        d.dAnzeigeFaktor = ef;
        d.iAnzeigeFaktorArt = ec;
        // 4. Limits; integer limits come back as integers.
        d.dMinVal = dGetParamLimit(nr, element, false);
        d.dMaxVal = dGetParamLimit(nr, element, true);
        // 5. Dimming and visibility.
        d.iDimmed = cSelectDimmedCtrl(nr, element);
        d.iVisible = cSelectVisibleCtrl(nr, element, key);
        // 6. Choice list, or the unit in brackets.
        const int choices = cSelectParAnzAuswahl(nr);
        d.iAnzAuswahl = choices;
        // A result of -1 marks a parameter without a choice list, which gets a unit. Any other
        // count, even 0, clears the unit.
        if (choices == -1) {
            d.acEinheit = sCutText(sGetParamText(nr, element, 1, 0), kParTextLen);
        } else {
            for (int j = 0; j < choices && j < kParChoices; ++j) {
                std::string text;
                int value = 0;
                vSelectParAuswahlText(text, value, nr, element, 0, j);
                d.acAuswahlText[static_cast<std::size_t>(j)] = sCutText(text, kParChoiceTextLen);
                d.aiAuswahlWert[static_cast<std::size_t>(j)] = value;
            }
            d.acEinheit.clear();
        }
        // 7. Label.
        std::string name;
        // If no name is found, the label already in the descriptor stays.
        if (sGetParamName(name, nr, element)) d.acName = sCutText(name, kParTextLen);
        // 8. Place and kind of the control.
        d.iCtrlIndex = cSelectParCtrlIndex(nr, 0, key);
        d.iPnlIndex = cSelectParPnlIndex(nr, 0, key);
        d.iCtrlStyle = iSelectParCtrlStyle(nr);
        d.iCtrlMode = iSelectParCtrlMode(nr);
        d.iCtrlArrow = cSelectParCtrlArrow(nr);
        d.iTextJustify = iSelectParTextJustify(nr);
        d.iTextEntryLen = iSelectParTextEntryLen(nr);
        d.iColor = iSelectParColor(nr, 1);
        // 9. Transfer groups on both sides.
        int groupMC = 0;
        d.iPosMC = iGetParamGruppeMC(&groupMC, nr);
        d.iGruppeMC = groupMC;
        int groupPC = 0;
        d.iPosPC = iGetParamGruppePC(&groupPC, nr);
        d.iGruppePC = groupPC;
        // 10.
        d.iColor2 = -1;
        // Grown to the descriptor index, not appended, so entries before first keep the values of
        // earlier calls.
        if (static_cast<std::size_t>(i) >= numbers.size()) numbers.resize(static_cast<std::size_t>(i) + 1);
        if (static_cast<std::size_t>(i) >= types.size()) types.resize(static_cast<std::size_t>(i) + 1);
        numbers[static_cast<std::size_t>(i)] = nr;
        types[static_cast<std::size_t>(i)] = d.iParamTyp;
    }
    return 0;
}
