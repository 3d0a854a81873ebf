/*
 * Builds the dialog for digital inputs and outputs, with its three tab pages, and the dialog for
 * linking signals. The repeated rows are generated by constexpr functions from the id helpers and
 * counts in the header, so the tables are complete at compile time. A tab page is loaded
 * separately as a child of its dialog, chosen by a DigEaSeite value. Changing a count in the
 * header changes the tables and, for the signal dialog, also its height.
 */
#include "resources/config_panels.h"

#include <array>

namespace {

// ---- P_DIGEA
constexpr int kDigEaBreite = 520;
constexpr int kSeiteHoehe = 500;
constexpr int kRingOben = 30;
// The page height limits the number of rings: the tenth starts at 30 + 46 * 9 = 444 and ends at
// 468, while an eleventh would end at 514, beyond the page height of 500.
constexpr int kRingAbstand = 46;

constexpr UiControlDef kDigEa[] = {
    {DIGEA_TAB, UI_TAB, 10, 10, kSeiteHoehe + 30, kDigEaBreite - 20, ""},
    {DIGEA_OK_TASTE, UI_COMMAND_BUTTON, kSeiteHoehe + 55, 60, 26, 100, "__OK"},
    {DIGEA_ABBR_TASTE, UI_COMMAND_BUTTON, kSeiteHoehe + 55, 210, 26, 100, "__Abbrechen"},
    {DIGEA_HELP_TASTE, UI_COMMAND_BUTTON, kSeiteHoehe + 55, 360, 26, 100, "__Hilfe"},
};
constexpr UiPanelDef kDigEaPanel = {" Digitale E/A setzen", -1, -1, kSeiteHoehe + 95, kDigEaBreite, kDigEa};

// Makes a page of N rings plus one note text, which takes the last element.
template <int N>
constexpr std::array<UiControlDef, N + 1> seite()
{
    std::array<UiControlDef, N + 1> a{};
    for (int k = 0; k < N; ++k)
        a[static_cast<std::size_t>(k)] = UiControlDef{iDigEaRing(k), UI_RING, kRingOben + kRingAbstand * k, 20, 24, 440, ""};
    // The note lies at the same place as the first ring and starts with the flag false; the rings
    // have to give way when it is shown.
    a[N] = UiControlDef{DIGEA_HINWEIS, UI_TEXT_MSG, 40, 20, 40, 440, "", UI_MODE_NORMAL, 0.0, false};
    return a;
}
constexpr auto kDigInp = seite<kDigEaRingeEin>();
constexpr auto kDigOut = seite<kDigEaRingeAus>();
constexpr auto kIntSig = seite<kDigEaRingeIntSig>();
// Indexed by DigEaSeite, so the order must stay DIGINP, DIGOUT, INTSIG.
constexpr UiPanelDef kSeiten[] = {
    {"DIGINP", 0, 0, kSeiteHoehe, kDigEaBreite - 24, kDigInp},
    {"DIGOUT", 0, 0, kSeiteHoehe, kDigEaBreite - 24, kDigOut},
    {"INTSIG", 0, 0, kSeiteHoehe, kDigEaBreite - 24, kIntSig},
};

// ---- P_BIN_OP
constexpr int kZeileOben = 40;
constexpr int kZeilenAbstand = 34;
constexpr int kBinOpBreite = 760;
// With eight rows this is 40 + 34 * 8 + 16 = 328, so the buttons move down by themselves when rows
// are added.
constexpr int kKnopfOben = kZeileOben + kZeilenAbstand * kBinOpZeilen + 16;

// Eight controls per row and three buttons make 67 elements. This size must match the number of
// assignments below: one too many fails to compile, one too few leaves an empty entry with id 0.
constexpr std::array<UiControlDef, 3 + 8 * kBinOpZeilen> binOp()
{
    std::array<UiControlDef, 3 + 8 * kBinOpZeilen> a{};
    std::size_t i = 0;
    for (int r = 0; r < kBinOpZeilen; ++r) {
        // Each row reads as an equation: output = input 1, function, input 2, with a check box
        // before each of the three signals. The id groups are ten apart, so more than ten rows
        // would make ids collide.
        const int top = kZeileOben + kZeilenAbstand * r;
        a[i++] = {iBinOpInvOut(r), UI_CHECK_BOX, top + 4, 12, 18, 18, ""};
        a[i++] = {iBinOpOut(r), UI_RING, top, 36, 24, 170, ""};
        a[i++] = {iBinOpText(r), UI_TEXT_MSG, top + 4, 214, 18, 14, "="};
        a[i++] = {iBinOpInvInp1(r), UI_CHECK_BOX, top + 4, 236, 18, 18, ""};
        a[i++] = {iBinOpInp1(r), UI_RING, top, 260, 24, 170, ""};
        a[i++] = {iBinOpFunct(r), UI_RING, top, 440, 24, 110, ""};
        a[i++] = {iBinOpInvInp2(r), UI_CHECK_BOX, top + 4, 560, 18, 18, ""};
        a[i++] = {iBinOpInp2(r), UI_RING, top, 584, 24, 170, ""};
    }
    a[i++] = {BINOP_OK_TASTE, UI_COMMAND_BUTTON, kKnopfOben, 180, 26, 100, "__OK"};
    a[i++] = {BINOP_ABBR_TASTE, UI_COMMAND_BUTTON, kKnopfOben, 330, 26, 100, "__Abbrechen"};
    a[i++] = {BINOP_HELP_TASTE, UI_COMMAND_BUTTON, kKnopfOben, 480, 26, 100, "__Hilfe"};
    return a;
}
constexpr auto kBinOp = binOp();
constexpr UiPanelDef kBinOpPanel = {" Signal Verknüpfung", -1, -1, kKnopfOben + 46, kBinOpBreite, kBinOp};

}  // namespace

int iLoadDigEaPanel(int parent) { return uiLoadPanel(parent, kDigEaPanel); }

int iLoadDigEaSeite(int parent, DigEaSeite seite)
{
    // Rejects values outside the three pages before they are used as an index.
    if (seite < DIGEA_DIGINP || seite > DIGEA_INTSIG) return UI_ERR_ARG;
    return uiLoadPanel(parent, kSeiten[seite]);
}

int iLoadBinOpPanel(int parent) { return uiLoadPanel(parent, kBinOpPanel); }
