/*
 * Runs the modal dialog that edits the packed operation words. Opening it fills the descriptors,
 * keeps a temporary copy of their values, loads the panel and writes the rows; then a polling loop
 * turns each changed control into a new word, stores it and sends it at once. How the loop ends
 * decides what happens to changes already sent: they are saved in the module, or the copy is put
 * back and the module is told to discard them. The global save flag links the two halves, since
 * without a change the ending does nothing.
 */
#include "mainwin/binary_operations_dialog.h"

#include "catalogue/control_choice.h"
#include "catalogue/names.h"
#include "catalogue/selection.h"
#include "catalogue/window_selection.h"
#include "comm/error_routine.h"
#include "comm/transfers.h"
#include "core/device_state.h"
#include "mainwin/binary_operations.h"
#include "parwin/form_builder.h"
#include "parwin/temp_store.h"
#include "resources/config_panels.h"
#include "ui/help.h"
#include "ui/language.h"
#include "ui/message_box.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace {

enum : int {
    kHilfe = 70812,
    kParTitel = 10300,
    kParInversion = 10350,
    kParAusgang = 10351,
    kParEingang1 = 10353,
    kParEingang2 = 10355,
    kParFunktion = 10356,
    // Handed to each poll, so the loop comes round to test the general close flag even when no
    // event arrives.
    kPollMs = 50,
};

constexpr SprachText kAbbrechen = {{"__Abbrechen", "__Cancel", "__Annuler"}};
constexpr SprachText kHilfeText = {{"__Hilfe", "__Help", "A__ide"}};

std::function<void(int, const ParArray&, int)> g_offenHook;

// Falls back to 0 when the main panel is not there, so the dialog can be loaded without a parent.
int parent()
{
    const int main = iGetMainPanelHandle();
    return main > 0 && uiPanelExists(main) ? main : 0;
}

std::string name(int nr)
{
    std::string n;
    cGetParamName(n, nr, 0, 0);
    return n;
}

void fuelleRing(int panel, int ring, int nr)
{
    uiClearItems(panel, ring);
    const int n = cSelectParAnzAuswahl(nr);
    for (int k = 0; k < n; ++k) {
        std::string text;
        int wert = 0;
        // The item keeps the code delivered with its text. Choices with an empty text are skipped,
        // so the position in the ring need not equal k.
        vSelectParAuswahlText(text, wert, nr, iGetKanalNr(), 0, k);
        if (!text.empty()) uiAddItem(panel, ring, text, wert);
    }
}

std::uint32_t wortVon(const sParArray& d)
{
    // A descriptor without storage reads as word 0, which lets its row be drawn without a null
    // check in the callers.
    return d.apvWert[0] ? static_cast<std::uint32_t>(*static_cast<const int*>(d.apvWert[0])) : 0u;
}

void schreibeZeile(int panel, int r, std::uint32_t w)
{
    uiSetInt(panel, iBinOpInvOut(r), iBinOpFeld(w, BinOpFeld::InvAusgang));
    uiSetInt(panel, iBinOpInvInp1(r), iBinOpFeld(w, BinOpFeld::InvEingang1));
    uiSetInt(panel, iBinOpInvInp2(r), iBinOpFeld(w, BinOpFeld::InvEingang2));
    uiSetInt(panel, iBinOpOut(r), iBinOpFeld(w, BinOpFeld::Ausgang));
    uiSetInt(panel, iBinOpInp1(r), iBinOpFeld(w, BinOpFeld::Eingang1));
    uiSetInt(panel, iBinOpFunct(r), iBinOpFeld(w, BinOpFeld::Funktion));
    uiSetInt(panel, iBinOpInp2(r), iBinOpFeld(w, BinOpFeld::Eingang2));
    // The dimming is derived from the same word as the values, so a row is consistent after one
    // call.
    const BinOpDimmung d = sBinOpDimmung(w);
    uiSetDimmed(panel, iBinOpInvOut(r), d.invAusgang);
    uiSetDimmed(panel, iBinOpFunct(r), d.funktion);
    uiSetDimmed(panel, iBinOpInvInp1(r), d.invEingang1);
    uiSetDimmed(panel, iBinOpInp1(r), d.eingang1);
    uiSetDimmed(panel, iBinOpInvInp2(r), d.invEingang2);
    uiSetDimmed(panel, iBinOpInp2(r), d.eingang2);
}

void zeileSichtbar(int panel, int r, bool sichtbar)
{
    for (int c : {iBinOpInvOut(r), iBinOpOut(r), iBinOpText(r), iBinOpInvInp1(r), iBinOpInp1(r), iBinOpFunct(r),
                  iBinOpInvInp2(r), iBinOpInp2(r)})
        uiSetVisible(panel, c, sichtbar);
}

// The field a control of row r edits; false for a control of no row.
bool feldVon(int control, int& r, BinOpFeld& feld)
{
    // Pairs the function that gives a column's control id with the field it edits. The search
    // compares these ids row by row, so nothing depends on how the ids are numbered.
    const std::pair<int (*)(int), BinOpFeld> spalten[] = {
        {iBinOpInvOut, BinOpFeld::InvAusgang}, {iBinOpOut, BinOpFeld::Ausgang},
        {iBinOpInvInp1, BinOpFeld::InvEingang1}, {iBinOpInp1, BinOpFeld::Eingang1},
        {iBinOpFunct, BinOpFeld::Funktion}, {iBinOpInvInp2, BinOpFeld::InvEingang2},
        {iBinOpInp2, BinOpFeld::Eingang2}};
    for (int z = 0; z < kBinOpZeilen; ++z)
        for (const auto& [id, f] : spalten)
            if (id(z) == control) {
                r = z;
                feld = f;
                return true;
            }
    return false;
}

// One control of row r changed: the field into the word, the word to the module.
void bearbeiten(int panel, ParArray& array, int n, int control)
{
    int r = 0;
    BinOpFeld feld{};
    // Commits of controls outside the rows end here, and so do rows without a descriptor, whose
    // index would lie beyond the filled part of the array.
    if (!feldVon(control, r, feld) || r >= n) return;
    sParArray& d = array[static_cast<std::size_t>(r)];
    if (!d.apvWert[0]) return;
    std::uint32_t wort = wortVon(d);
    int wert = 0;
    uiGetInt(panel, control, &wert);
    if (!bBinOpFeldSetzen(wort, feld, wert)) {
        // The stored word is still the old one at this point, so redrawing the row takes the
        // refused entry off the screen.
        schreibeZeile(panel, r, wortVon(d));  // a value too wide for its field is refused
        return;
    }
    *static_cast<int*>(d.apvWert[0]) = static_cast<int>(wort);
    // The word is stored before sending because the send call is given a pointer to this storage.
    d.cGeaendert = 1;
    const signed char ergebnis = cSendSingleValue(d.iParamNr, -1, d.iParamTyp, d.apvWert[0], d.iGruppeMC, d.iPosMC,
                                                  static_cast<char>(d.iAnzeigeFaktorArt), d.dFaktor);
    // Set whatever the sending returned, so that the end of the dialog saves or discards the
    // change.
    vSetSpeichernFlag(1);
    // With refresh 1 only values and dimming are rewritten; a new function or signal can change
    // which controls of the row are usable.
    vWriteBinOperationen(&array, n, 1, panel);
    // Results 0 and -1 are not treated as errors, the same rule as in the apply window.
    if (ergebnis != 0 && ergebnis != -1) vKomAbbruchNachSendefehler();
}

enum class Ende { Ok, Abbruch, Schliessen };

Ende schleife(int panel, ParArray& array, int n)
{
    for (;;) {
        // Tested before each poll, so a general close ends the dialog ahead of events still
        // waiting.
        if (cGetGeneralCloseFlag()) return Ende::Schliessen;
        UiEvent ev;
        if (!uiPollEvent(&ev, kPollMs) || ev.panel != panel) continue;
        if (ev.kind == UI_EVENT_CLOSE) return Ende::Abbruch;
        if (ev.kind != UI_EVENT_COMMIT) continue;
        if (ev.control == BINOP_OK_TASTE) return Ende::Ok;
        if (ev.control == BINOP_ABBR_TASTE) return Ende::Abbruch;
        if (ev.control == BINOP_HELP_TASTE) iShowHelpNumber(kHilfe);
        else bearbeiten(panel, array, n, ev.control);
    }
}

void beenden(Ende ende, ParArray& array, int n)
{
    // The flag is set by an edit; without it there is nothing to save, restore or discard.
    if (!cGetSpeichernFlag()) return;
    if (ende == Ende::Ok) {
        // The flag is cleared only when the save command did not fail. A positive result leaves it
        // set and goes to the abort routine.
        if (cBefehlSenden(kBefehlSpeichern, 0) <= 0) vSetSpeichernFlag(0);
        else vKomAbbruch();
        return;
    }
    // Puts the words kept at opening back into the descriptors. The last argument is the same 0
    // that was used when the copy was made.
    vLoadTempParameter(array, n, 0);
    signed char r = 0;
    // On a general close no discard command is sent; r then stays 0 and the abort routine is not
    // called.
    if (ende != Ende::Schliessen) r = cBefehlSenden(kBefehlVerwerfen, 0);
    vSetSpeichernFlag(0);
    if (r > 0) vKomAbbruch();
}

} // namespace

void vSetBinOperationenOffenHook(std::function<void(int, const ParArray&, int)> hook)
{
    g_offenHook = std::move(hook);
}

void vWriteBinOperationen(ParArray* array, int n, int refresh, int panel)
{
    if (!array) {
        iShowMeldung(0, 5, 0, "", "Nicht genügend Speicher vorhanden!", -1);
        return;
    }
    // Limits n to the rows of the panel and the size of the array, so the row loop below cannot
    // index past either.
    n = std::min(n, std::min(kBinOpZeilen, static_cast<int>(array->size())));
    if (refresh == 0) {
        uiSetPanelTitle(panel, name(kParTitel));
        // Only the controls of row 0 get these captions; they stand for the whole column.
        for (int c : {iBinOpInvOut(0), iBinOpInvInp1(0), iBinOpInvInp2(0)}) uiSetCaption(panel, c, name(kParInversion));
        uiSetCaption(panel, iBinOpOut(0), name(kParAusgang));
        uiSetCaption(panel, iBinOpInp1(0), name(kParEingang1));
        uiSetCaption(panel, iBinOpInp2(0), name(kParEingang2));
        uiSetCaption(panel, BINOP_OK_TASTE, "__OK");
        uiSetCaption(panel, BINOP_ABBR_TASTE, sSprachText(kAbbrechen));
        uiSetCaption(panel, BINOP_HELP_TASTE, sSprachText(kHilfeText));
        // The rings of all rows are filled, hidden ones included, and before the values are set
        // below, because a value needs its item to be there.
        for (int r = 0; r < kBinOpZeilen; ++r) {
            fuelleRing(panel, iBinOpOut(r), kParAusgang);
            fuelleRing(panel, iBinOpInp1(r), kParEingang1);
            fuelleRing(panel, iBinOpInp2(r), kParEingang2);
            fuelleRing(panel, iBinOpFunct(r), kParFunktion);
        }
    }
    for (int r = 0; r < kBinOpZeilen; ++r) {
        zeileSichtbar(panel, r, r < n);
        if (r < n) schreibeZeile(panel, r, wortVon((*array)[static_cast<std::size_t>(r)]));
    }
}

void vInitBinOperationen()
{
    ParArray array = psNewParArray(kBinOpZeilen);
    const int kanal = iGetKanalNr();
    std::vector<int> nummern, typen;
    const int n = std::min(iInitPanelCtrlAttribute("p", vGetOKByte(), "p", array, 0, kanal), kBinOpZeilen);
    cSelectPanelCtrlAttribute("p", array, 0, n, nummern, typen, kanal);
    // Must come before the panel opens: the copy is what Cancel restores, and edits go straight
    // into the descriptors.
    vSaveTempParameter(array, n, 0);
    vSetParamFensterFlag(1);
    const int panel = iLoadBinOpPanel(parent());
    if (panel > 0) {
        vWriteBinOperationen(&array, n, 0, panel);
        uiInstallPopup(panel);
        // Called after the rows are written and before the loop blocks, so the callee sees a
        // finished panel.
        if (g_offenHook) g_offenHook(panel, array, n);
        beenden(schleife(panel, array, n), array, n);
        uiRemovePopup(panel);
        uiDiscardPanel(panel);
    }
    // Both flags are reset also when the panel could not be loaded. Clearing the close flag keeps
    // a request that ended this dialog from closing the next one as well.
    vSetParamFensterFlag(0);
    vSetGeneralCloseFlag(0);
    psDelParArray(array);
}
