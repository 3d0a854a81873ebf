/*
 * Places LED controls beside the rows of a parameter form and lights them from status words held
 * in the value store. Each of the two fill functions makes its lamps when asked to create, records
 * them by descriptor index in one shared static record, and then on every call walks the
 * descriptors again and refreshes the lamps it finds recorded. Later calls therefore need the same
 * array and range as the creating call, and the record has to be forgotten once the window closes,
 * because its ids belong to that window's panel. Off-line the refreshed lamps are dimmed and dark.
 */
#include "parwin/state_lamps.h"

#include "catalogue/value_store.h"
#include "core/device_state.h"
#include "parwin/form_builder.h"
#include "ui/language.h"
#include "ui/ui.h"

#include <algorithm>
#include <array>
#include <map>

namespace {

enum : int {
    kParDigAusgang = 10017,
    kParInternesSignal = 10107,
    kParFehler = 10018,
    kNichtBelegt = 255,
    kInternBasis = 128,
    kWortBits = 32,
    kGruen = 0x00FF00,
    kRot = 0xFF0000,
    kAusgangAbstand = 20,
    kFehlerAbstand = 50,
    kTitelHoeher = 27,
    kTitelLinks = 10,
};

// Indexed by place, not by bit: places 2 and 3 hold 0x0008 and 0x0004, so the table can't be
// replaced by a shift of 1 by the place.
constexpr std::array<unsigned int, 16> kFehlerMasken = {0x0001, 0x0002, 0x0008, 0x0004, 0x0010, 0x0020,
                                                        0x0040, 0x0080, 0x0100, 0x0200, 0x0400, 0x0800,
                                                        0x1000, 0x2000, 0x4000, 0x8000};

// One record serves the whole program, so only one form with output lamps and one with error lamps
// can be refreshed at a time.
struct Lampen {
    std::map<int, int> ausgang;  // descriptor index -> lamp id
    std::map<int, int> fehler;
    int titel = 0;
    int titelPanel = 0;
    // Index of the first descriptor that got an error lamp, -1 before that; it makes the caption
    // appear just once.
    int ersterFehler = -1;
};
Lampen& lampen()
{
    static Lampen l;
    return l;
}

bool sichtbar(const sParArray& d) { return d.iVisible != 0 && d.iPanel != 0 && d.iCtrl != 0; }

// Without storage in slot 0 the row reads as 255, not assigned, and its lamp ends up dimmed.
int speicherInt(const sParArray& d)
{
    return d.apvWert[0] ? *static_cast<const int*>(d.apvWert[0]) : kNichtBelegt;
}

// An inactive lamp is switched off as well as dimmed, so it doesn't keep the last state it showed.
void lampeZeigen(int panel, int lampe, bool aktiv, bool an)
{
    uiSetDimmed(panel, lampe, !aktiv);
    uiSetInt(panel, lampe, aktiv && an ? 1 : 0);
}

int wortLesen(int nr, int kanal)
{
    int v = 0;
    cGetParamValue(nr, kanal, nullptr, &v, nullptr);
    return v;
}

} // namespace

int iAusgangLampenBit(int ausgang, int* wort)
{
    // For example, 130 gives word 10107 and bit 2, while 40 gives word 10017 and -1 because the
    // word has 32 bits. 255 also counts as internal here, so *wort becomes 10107 before -1 is
    // returned.
    const bool intern = ausgang >= kInternBasis;
    if (wort) *wort = intern ? kParInternesSignal : kParDigAusgang;
    if (ausgang == kNichtBelegt || ausgang < 0) return -1;
    const int bit = intern ? ausgang - kInternBasis : ausgang;
    return bit < kWortBits ? bit : -1;
}

unsigned int uiFehlerLampenMaske(int platz)
{
    if (platz < 0 || platz >= static_cast<int>(kFehlerMasken.size())) return 0;
    return kFehlerMasken[static_cast<std::size_t>(platz)];
}

int iInitDataAusgangFunktion(ParArray& array, int kanal, int create, int first, int count)
{
    const int n = static_cast<int>(array.size());
    const int von = std::max(first, 0);
    // The end is taken from the unclipped first: first -2 with count 5 leaves rows 0 to 2.
    const int bis = std::min(first + count, n);
    if (create) {
        lampen().ausgang.clear();
        for (int i = von; i < bis; ++i) {
            const sParArray& d = array[static_cast<std::size_t>(i)];
            if (!sichtbar(d)) continue;
            int top = 0, left = 0, h = 0, w = 0;
            uiGetGeometry(d.iPanel, d.iCtrl, &top, &left, &h, &w);
            // Four less than the control's height, and at least 4; with the offset of 2 from the
            // top, a control 20 high gets a lamp of 16 with 2 free above and below.
            const int seite = std::max(h - 4, 4);
            const int lampe = uiNewControl(d.iPanel, UI_LED, "", top + 2, left + w + kAusgangAbstand, seite, seite);
            if (lampe <= 0) continue;
            uiSetOnColor(d.iPanel, lampe, kGruen);
            lampen().ausgang[i] = lampe;
        }
    }
    const bool online = cGetKomFlag() != 0;
    // Both words are read once before the loop, so all lamps of one pass show the same reading.
    const int digital = online ? wortLesen(kParDigAusgang, kanal) : 0;
    const int intern = online ? wortLesen(kParInternesSignal, kanal) : 0;
    for (int i = von; i < bis; ++i) {
        const auto it = lampen().ausgang.find(i);
        if (it == lampen().ausgang.end()) continue;
        const sParArray& d = array[static_cast<std::size_t>(i)];
        if (!sichtbar(d)) continue;
        int wort = 0;
        const int bit = iAusgangLampenBit(speicherInt(d), &wort);
        // The test of bit also guards the shift below: with aktiv false the shift isn't evaluated,
        // so a bit of -1 never reaches it.
        const bool aktiv = online && bit >= 0 && !uiGetDimmed(d.iPanel, d.iCtrl);
        const unsigned int wert = static_cast<unsigned int>(wort == kParInternesSignal ? intern : digital);
        lampeZeigen(d.iPanel, it->second, aktiv, aktiv && ((wert >> bit) & 1u) != 0);
    }
    return 0;
}

int iInitDataFehlerFunktion(ParArray& array, int kanal, int create, int parameter, int count)
{
    const int n = std::min(count, static_cast<int>(array.size()));
    Lampen& l = lampen();
    if (create) {
        l.fehler.clear();
        l.titel = 0;
        l.titelPanel = 0;
        l.ersterFehler = -1;
        // The widest name among the visible rows sets one common left edge, so the lamps stand in
        // a column.
        int breiteste = 0;
        for (int i = 0; i < n; ++i) {
            const sParArray& d = array[static_cast<std::size_t>(i)];
            if (d.iParamNr == parameter && sichtbar(d))
                breiteste = std::max(breiteste, iGetCtrlNameLen(d.acName, 0, 0));
        }
        int platz = 0;
        for (int i = 0; i < n; ++i) {
            const sParArray& d = array[static_cast<std::size_t>(i)];
            if (d.iParamNr != parameter) continue;
            // A row's place among all rows of the parameter gives its mask, so
            // a hidden row moves no other lamp.
            const int meinPlatz = platz++;
            if (!sichtbar(d) || uiFehlerLampenMaske(meinPlatz) == 0) continue;
            int top = 0, left = 0, h = 0, w = 0;
            uiGetGeometry(d.iPanel, d.iCtrl, &top, &left, &h, &w);
            const int lampe = uiNewControl(d.iPanel, UI_LED, "", top, left + breiteste + kFehlerAbstand, h, h);
            if (lampe <= 0) continue;
            uiSetOnColor(d.iPanel, lampe, kRot);
            l.fehler[i] = lampe;
            if (l.ersterFehler < 0) {
                l.ersterFehler = i;
                l.titelPanel = d.iPanel;
                l.titel = uiNewControl(d.iPanel, UI_TEXT_MSG,
                                       sSprachText("Fehler Zustand", "Error status", "Etat d'erreur"),
                                       top - kTitelHoeher, left + breiteste + kFehlerAbstand - kTitelLinks);
            }
        }
    }
    const bool online = cGetKomFlag() != 0;
    if (l.titel) uiSetDimmed(l.titelPanel, l.titel, !online);
    const unsigned int fehler = online ? static_cast<unsigned int>(wortLesen(kParFehler, kanal)) : 0u;
    // Places are counted exactly as at creation, hidden rows included, so a row keeps its mask.
    // The fourth row has place 3 and tests 0x0004.
    int platz = 0;
    for (int i = 0; i < n; ++i) {
        const sParArray& d = array[static_cast<std::size_t>(i)];
        if (d.iParamNr != parameter) continue;
        const int meinPlatz = platz++;
        const auto it = l.fehler.find(i);
        if (it == l.fehler.end() || !sichtbar(d)) continue;
        lampeZeigen(d.iPanel, it->second, online, (fehler & uiFehlerLampenMaske(meinPlatz)) != 0);
    }
    return 0;
}

int iGetAusgangLampe(int i)
{
    const auto it = lampen().ausgang.find(i);
    return it == lampen().ausgang.end() ? 0 : it->second;
}

int iGetFehlerLampe(int i)
{
    const auto it = lampen().fehler.find(i);
    return it == lampen().fehler.end() ? 0 : it->second;
}

int iGetFehlerLampenTitel() { return lampen().titel; }

// Drops only the recorded ids; no control is touched here.
void vLampenVergessen() { lampen() = Lampen{}; }
