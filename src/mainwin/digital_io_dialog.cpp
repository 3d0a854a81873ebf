/*
 * Shows the digital inputs, outputs and internal signals as rings on tab pages and sends each
 * change to the module at once. vInitDigIO loads the pages, keeps a copy of the starting values
 * and ties each descriptor to a ring through its iPanel and iCtrl. The event loop uses that link
 * to find the parameter behind a ring. A change sets the save flag, and on closing beenden reads
 * it to decide whether the module must store the changes or drop them.
 */
#include "mainwin/digital_io_dialog.h"

#include "catalogue/names.h"
#include "catalogue/selection.h"
#include "catalogue/value_store.h"
#include "catalogue/window_selection.h"
#include "comm/error_routine.h"
#include "comm/transfers.h"
#include "core/device_state.h"
#include "mainwin/config_services.h"
#include "parwin/form_builder.h"
#include "parwin/parameter_window.h"
#include "parwin/temp_store.h"
#include "resources/config_panels.h"
#include "ui/help.h"
#include "ui/language.h"
#include "ui/message_box.h"

#include <utility>

namespace {

enum : int {
    kDeskriptoren = 28,
    kHilfe = 70810,
    kIntSigErster = 10110,
    kIntSigLetzter = 10117,
    kAusgangErster = 120,
    kAusgangLetzter = 129,
    kFamilieQRN = 5,
    kHinweisOben = 40,
    kHinweisLinks = 20,
    kPollMs = 50,
};

constexpr SprachText kTitel = {{" Digitale E/A setzen", " Set digital I/O", " Placer E/S digitales"}};
constexpr SprachText kSeitenNamen[] = {{{"Digitale Eingänge", "Digital Inputs", "Entrées digitales"}},
                                       {{"Digitale Ausgänge", "Digital Outputs", "Sorties digitales"}},
                                       {{"Interne Signale", "Internal signals", "Signaux internes"}}};
constexpr SprachText kAbbrechen = {{"__Abbrechen", "__Cancel", "__Annuler"}};
constexpr SprachText kHilfeText = {{"__Hilfe", "__Help", "A__ide"}};
constexpr SprachText kKeineEA = {
    {"Die angeschlossene Kelvarin-Elektronik verfügt über keine digitalen Ein / Ausgänge!",
     "The connected Kelvarin-Electronic has no digital inputs / outputs!",
     "La Kelvarin-éléctronique connectée n'a pas des entrées / sorties digitales!"}};
constexpr SprachText kKeineAusgaenge = {
    {"Die angeschlossene Kelvarin-Elektronik\nverfügt über keine digitalen Ausgänge!",
     "The connected Kelvarin-Electronic\nhas no digital outputs!",
     "La Kelvarin-éléctronique connectée\nn'a pas des sorties digitales!"}};
constexpr SprachText kKeineEingaenge = {
    {"Die angeschlossene Kelvarin-Elektronik\nverfügt über keine digitalen Eingänge!",
     "The connected Kelvarin-Electronic\nhas no digital inputs!",
     "La Kelvarin-éléctronique connectée\nn'a pas des entrées digitales!"}};
constexpr SprachText kNurDirekt = {
    {"Die digitalen Eingänge können nur über das\nFenster 'Direkte ORVA Bedienung' gesetzt werden!",
     "The digital inputs can only be set via the\n'QRN - Direct ORVA operation' window!'",
     "Les entrées digitales ne peuvent être\n réglées que via la fenêtre 'Opération ORVA directe'!"}};
constexpr const char* kKeinSpeicher = "Nicht genügend Speicher vorhanden!";

std::function<void(int, const DigIOSeiten&, const ParArray&)> g_offenHook;
// Stays set until the program ends, so an accepted password is asked for once, while a refused one
// is asked for again at the next opening.
bool g_passwortAngenommen = false;

// Indexed by page number, like kSeitenNamen and the seiten array, so the order of all three must
// match the DIGEA page constants.
constexpr int kRinge[] = {kDigEaRingeEin, kDigEaRingeAus, kDigEaRingeIntSig};

int parent()
{
    // Falls back to 0 when the main panel is not open, so the dialog can also be loaded without
    // it.
    const int main = iGetMainPanelHandle();
    return main > 0 && uiPanelExists(main) ? main : 0;
}

// The ring items from the catalogue's value list of the descriptor.
void fuelleRing(const sParArray& d)
{
    uiClearItems(d.iPanel, d.iCtrl);
    for (int k = 0; k < std::min(d.iAnzAuswahl, kParChoices); ++k) {
        const std::string& text = d.acAuswahlText[static_cast<std::size_t>(k)];
        // The ring item carries the catalogue's value, not its place in the list, so skipping
        // empty texts does not shift the values of the items after them.
        if (!text.empty()) uiAddItem(d.iPanel, d.iCtrl, text, d.aiAuswahlWert[static_cast<std::size_t>(k)]);
    }
}

// Hides the rings of a page from `anzahl` on; with none, the page's note.
void seiteBegrenzen(int seite, int anzahl, const SprachText& hinweis)
{
    // A page that was not loaded has handle 0 and needs no limiting.
    if (seite <= 0) return;
    for (int k = anzahl; k < kDigEaRingeAus; ++k) uiSetVisible(seite, iDigEaRing(k), false);
    if (anzahl > 0) return;
    uiSetText(seite, DIGEA_HINWEIS, sSprachText(hinweis));
    uiSetGeometry(seite, DIGEA_HINWEIS, kHinweisOben, kHinweisLinks, -1, -1);
    uiSetVisible(seite, DIGEA_HINWEIS, true);
}

void auffrischen()
{
    if (const auto& f = sParamFensterDienste().hauptfensterAuffrischen) f(0);
}

// One ring changed: its value into storage and to the module at once.
void ringGeaendert(ParArray& array, int n, int i)
{
    sParArray& d = array[static_cast<std::size_t>(i)];
    // Without storage there is nowhere to keep the value, so the change is neither stored nor
    // sent.
    if (!d.apvWert[0]) return;
    int v = 0;
    uiGetInt(d.iPanel, d.iCtrl, &v);
    *static_cast<int*>(d.apvWert[0]) = v;
    d.cGeaendert = 1;
    int senden = i;
    // The internal signals travel together as the set of 10110.
    if (d.iParamNr >= kIntSigErster && d.iParamNr <= kIntSigLetzter) {
        // The new value is already in storage, so the set sent for 10110 contains it: a change of
        // 10113 sends the descriptor of 10110. If 10110 is not in the window, the changed
        // parameter's own descriptor is sent.
        for (int k = 0; k < n; ++k)
            if (array[static_cast<std::size_t>(k)].iParamNr == kIntSigErster) senden = k;
    }
    const sParArray& s = array[static_cast<std::size_t>(senden)];
    const signed char r = cSendSingleValue(s.iParamNr, -1, s.iParamTyp, s.apvWert[0], s.iGruppeMC, s.iPosMC,
                                           static_cast<char>(s.iAnzeigeFaktorArt), s.dFaktor);
    // Set before the result is examined, so that closing the dialog still deals with a change
    // whose send failed.
    vSetSpeichernFlag(1);
    auffrischen();
    // As in the other parameter windows, -1 is not treated as a broken connection.
    if (r != 0 && r != -1) vKomAbbruch();
}

enum class Ende { Ok, Abbruch, Schliessen };

Ende schleife(int panel, ParArray& array, int n)
{
    for (;;) {
        // Checked on every round. The poll waits at most 50 ms, so a close requested from outside
        // takes effect even when no event arrives.
        if (cGetGeneralCloseFlag()) return Ende::Schliessen;
        UiEvent ev;
        if (!uiPollEvent(&ev, kPollMs)) continue;
        if (ev.panel == panel && ev.kind == UI_EVENT_CLOSE) return Ende::Abbruch;
        if (ev.kind != UI_EVENT_COMMIT) continue;
        if (ev.panel == panel && ev.control == DIGEA_OK_TASTE) return Ende::Ok;
        if (ev.panel == panel && ev.control == DIGEA_ABBR_TASTE) return Ende::Abbruch;
        if (ev.panel == panel && ev.control == DIGEA_HELP_TASTE) {
            iShowHelpNumber(kHilfe);
            continue;
        }
        for (int i = 0; i < n; ++i) {
            const sParArray& d = array[static_cast<std::size_t>(i)];
            // Descriptors without a ring have iCtrl 0 and must not match an event.
            if (d.iCtrl != 0 && d.iPanel == ev.panel && d.iCtrl == ev.control) {
                ringGeaendert(array, n, i);
                break;
            }
        }
    }
}

void beenden(Ende ende, ParArray& array, int n)
{
    // No flag means no ring was changed, so there is nothing to store or take back, whichever way
    // the dialog was closed.
    if (!cGetSpeichernFlag()) return;
    if (ende == Ende::Ok) {
        // Zero and negative results count as done and clear the flag; after a positive one the
        // flag stays set and the connection is ended.
        if (cBefehlSenden(kBefehlSpeichern, 0) <= 0) vSetSpeichernFlag(0);
        else vKomAbbruch();
        return;
    }
    // The starting values return to storage before the main window is refreshed below, so that it
    // shows them and not the dropped edits.
    vLoadTempParameter(array, n, 0);
    signed char r = 0;
    // When the program closes the dialog from outside, no discard command is sent; r stays 0 and
    // only the values in storage are put back.
    if (ende != Ende::Schliessen) r = cBefehlSenden(kBefehlVerwerfen, 0);
    auffrischen();
    vSetSpeichernFlag(0);
    if (r > 0) vKomAbbruch();
}

} // namespace

std::vector<DigIORing> vDigIOZuordnung(const std::vector<int>& nummern)
{
    // One entry for each number, in the same order, so entry i belongs to descriptor i. Entries
    // that get no ring keep their default values.
    std::vector<DigIORing> z(nummern.size());
    int belegt[3] = {0, 0, 0};
    for (std::size_t i = 0; i < nummern.size(); ++i) {
        const int nr = nummern[i];
        // Every number outside the two ranges below counts as a digital input. Rings are handed
        // out per page in order of appearance: 120, 10110, 121 gives output ring 0, internal ring
        // 0 and output ring 1.
        int seite = DIGEA_DIGINP;
        if (nr >= kIntSigErster && nr <= kIntSigLetzter) seite = DIGEA_INTSIG;
        else if (nr >= kAusgangErster && nr <= kAusgangLetzter) seite = DIGEA_DIGOUT;
        if (belegt[seite] >= kRinge[seite]) continue;  // no ring left: not shown
        z[i] = DigIORing{seite, belegt[seite]++};
    }
    return z;
}

void vSetDigIOOffenHook(std::function<void(int, const DigIOSeiten&, const ParArray&)> hook)
{
    g_offenHook = std::move(hook);
}

void vWriteDigIO(ParArray* array, int refresh, int count, int panel, const DigIOSeiten& seiten)
{
    if (!array) {
        iShowMeldung(0, 5, 0, "", kKeinSpeicher, -1);
        return;
    }
    // Titles and captions are written only on the first call, with refresh 0; later calls update
    // just the ring values.
    if (refresh == 0) {
        uiSetPanelTitle(panel, sSprachText(kTitel));
        int seite = 0;
        for (int s = 0; s < 3; ++s)
            if (seiten[static_cast<std::size_t>(s)] > 0)
                uiTabSetPageLabel(panel, DIGEA_TAB, seite++, sSprachText(kSeitenNamen[s]));
        uiSetCaption(panel, DIGEA_OK_TASTE, "__OK");
        uiSetCaption(panel, DIGEA_ABBR_TASTE, sSprachText(kAbbrechen));
        uiSetCaption(panel, DIGEA_HELP_TASTE, sSprachText(kHilfeText));
        for (int i = 0; i < count; ++i) {
            const sParArray& d = (*array)[static_cast<std::size_t>(i)];
            if (d.iCtrl == 0) continue;
            std::string name;
            cGetParamName(name, d.iParamNr, 0, 0);
            uiSetCaption(d.iPanel, d.iCtrl, name);
        }
    }
    for (int i = 0; i < count; ++i) {
        const sParArray& d = (*array)[static_cast<std::size_t>(i)];
        // Skips descriptors without a ring or storage and those not marked with 'p'. The class
        // check that follows matters because the stored value is read as an int.
        if (d.iCtrl == 0 || !d.apvWert[0] || d.acVersion.find('p') == std::string::npos) continue;
        if (iGetParamTypeClass(d.iParamTyp) == 1) uiSetInt(d.iPanel, d.iCtrl, *static_cast<const int*>(d.apvWert[0]));
    }
}

void vInitDigIO()
{
    ParArray array = psNewParArray(kDeskriptoren);
    // A QRN shows no inputs here; its page carries the note about the direct-operation window
    // instead.
    const int eingaenge = cGetQRNFlag() ? 0 : ucGetAnzDigEinAus(0);
    const int ausgaenge = ucGetAnzDigEinAus(1);
    if (eingaenge == 0 && ausgaenge == 0 && cGetIntSigFlag()) {
        iShowMeldung(0, 3, 0, "", sSprachText(kKeineEA), -1);
        return;
    }
    vSetParamFensterFlag(1);
    const int panel = iLoadDigEaPanel(parent());
    // Every exit from here on goes through this function, because the window flag is set and the
    // descriptors are held. It copes with a panel that failed to load.
    const auto ende = [&] {
        if (panel > 0) uiDiscardPanel(panel);
        vSetParamFensterFlag(0);
        vSetGeneralCloseFlag(0);
        psDelParArray(array);
    };
    if (panel <= 0) return ende();
    if (iGetDevice() == kFamilieQRN && !g_passwortAngenommen) {
        g_passwortAngenommen = iKonfigPasswort() != 0;
        if (!g_passwortAngenommen) return ende();
    }

    DigIOSeiten seiten{};
    int index = 0;
    for (int s = 0; s < 3; ++s) {
        if (s == DIGEA_INTSIG && !cGetIntSigFlag()) continue;
        const int seite = iLoadDigEaSeite(panel, static_cast<DigEaSeite>(s));
        // A page that fails to load keeps handle 0 in seiten and takes no tab position; its
        // parameters are then left without a ring.
        if (seite <= 0) continue;
        uiTabAddPanel(panel, DIGEA_TAB, index++, seite, sSprachText(kSeitenNamen[s]));
        seiten[static_cast<std::size_t>(s)] = seite;
    }

    const int kanal = iGetKanalNr();
    std::vector<int> nummern, typen;
    const int n = iInitPanelCtrlAttribute("P", vGetOKByte(), "p", array, 0, kanal);
    cSelectPanelCtrlAttribute("P", array, 0, n, nummern, typen, kanal);
    // The copy must be made before the first edit, since beenden restores from it on cancel.
    vSaveTempParameter(array, n, 0);

    seiteBegrenzen(seiten[DIGEA_DIGOUT], ausgaenge, kKeineAusgaenge);
    seiteBegrenzen(seiten[DIGEA_DIGINP], eingaenge, cGetQRNFlag() ? kNurDirekt : kKeineEingaenge);

    std::vector<int> alle;
    for (int i = 0; i < n; ++i) alle.push_back(array[static_cast<std::size_t>(i)].iParamNr);
    const auto zuordnung = vDigIOZuordnung(alle);
    for (int i = 0; i < n; ++i) {
        sParArray& d = array[static_cast<std::size_t>(i)];
        const DigIORing& z = zuordnung[static_cast<std::size_t>(i)];
        const int seite = z.seite >= 0 ? seiten[static_cast<std::size_t>(z.seite)] : 0;
        // The limit for inputs and outputs is what the module has, not what the page offers: with
        // 4 outputs, rings 0 to 3 are used and a parameter on ring 4 is dropped.
        const int sichtbar = z.seite == DIGEA_DIGINP ? eingaenge : z.seite == DIGEA_DIGOUT ? ausgaenge : kDigEaRingeIntSig;
        if (seite <= 0 || z.ring >= sichtbar) {
            // Zeros cut the descriptor loose, so that writing values and searching for events both
            // pass over it.
            d.iPanel = d.iCtrl = 0;
            continue;
        }
        d.iPanel = seite;
        d.iCtrl = iDigEaRing(z.ring);
        // The items have to be in place before vWriteDigIO sets the value, or the ring has no
        // entry to show for it.
        fuelleRing(d);
    }
    // Rings that no parameter of the module stands behind stay hidden.
    for (int s = 0; s < 3; ++s) {
        const int seite = seiten[static_cast<std::size_t>(s)];
        if (seite <= 0) continue;
        for (int k = 0; k < kRinge[s]; ++k) {
            // A ring counts as taken when some descriptor points to it, which is known only after
            // the loop above has placed them all.
            bool belegt = false;
            for (int i = 0; i < n; ++i)
                belegt = belegt || (array[static_cast<std::size_t>(i)].iPanel == seite &&
                                    array[static_cast<std::size_t>(i)].iCtrl == iDigEaRing(k));
            if (!belegt) uiSetVisible(seite, iDigEaRing(k), false);
        }
    }
    vWriteDigIO(&array, 0, n, panel, seiten);
    uiInstallPopup(panel);
    if (g_offenHook) g_offenHook(panel, seiten, array);

    const Ende e = schleife(panel, array, n);
    // Must run before the clean-up, which deletes the descriptors that the starting values are
    // loaded back into.
    beenden(e, array, n);
    uiRemovePopup(panel);
    ende();
}
