// The main panel's refresh: the disabled-channel reset, the double-assignment
// test, then per page the layout (optional blocks and the paths they move),
// the captions in the user's language, the block states and the marking.
#include <algorithm>
#include <string>
#include <iterator>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "catalogue/state_params.h"
#include "catalogue/selection.h"
#include "catalogue/value_store.h"
#include "comm/recording_transfers.h"
#include "comm/transfers.h"
#include "core/device_state.h"
#include "mainwin/block_states.h"
#include "mainwin/io_check_lists.h"
#include "mainwin/main_panel.h"
#include "mainwin/steering_panel.h"
#include "parwin/parameter_window.h"
#include "resources/main_panels.h"
#include "ui/message_box.h"
#include "ui/text1252.h"

using namespace kp;

namespace {

// Colours here are 0xRRGGBB, so 0xFF0000 is pure red.
constexpr int kBackground = 0xF5F5F5;
constexpr int kRot = 0xFF0000;
constexpr int kSchwarz = 0x000000;
// The data value a right click on one of the error texts hands to the data handler; captionSection
// attaches it to each of them.
constexpr int kFehlerWort = 10018;
constexpr int kIndividuelleDatenNeu = 2;  // the individual-data window's rebuild

// What was last applied to a control, so that an unchanged state costs nothing.
struct Applied {
    // Numbers and texts are kept in separate maps under keys made of page, control and kind. An
    // entry tells what this code last applied, not what the control shows now, so a setter that
    // goes round the map must be followed by vRefreshAllesNeu or the next refresh may skip a
    // needed change.
    std::unordered_map<long long, int> values;
    std::unordered_map<long long, std::string> texts;
    // The tab handle the notes belong to. vRefreshMainPanel compares it with the current one and
    // drops the notes when they differ.
    int panel = 0;
    int gap = 0;  // the path's gap while control value 2 is absent
};
// One store for the whole program, created on first use and kept until exit.
Applied& applied() {
    static Applied a;
    return a;
}

long long cacheKey(int page, int control, int kind) {
    return (static_cast<long long>(page) << 32) | (static_cast<long long>(control) << 4) | kind;
}

// Answers whether the caller has to touch the control, and notes the value in the same step. A
// caller that gets true must therefore apply it, or the note is wrong from then on. The first
// request for a key is true whatever the value: 1, 1, 0 gives true, false, true.
bool changed(int page, int control, int kind, int value) {
    auto [it, fresh] = applied().values.try_emplace(cacheKey(page, control, kind), value);
    if (!fresh && it->second == value) return false;
    it->second = value;
    return true;
}

// The text counterpart of changed. Kind 0 is enough because texts have a map of their own and a
// control has one caption.
bool changedText(int page, int control, const std::string& text) {
    auto [it, fresh] = applied().texts.try_emplace(cacheKey(page, control, 0), text);
    if (!fresh && it->second == text) return false;
    it->second = text;
    return true;
}

// A command button carries its words as a caption, other controls as their text; the kind is
// looked up only when the text really differs.
void setText(int page, int control, const std::string& text) {
    if (!changedText(page, control, text)) return;
    if (uiGetControlKind(page, control) == UI_COMMAND_BUTTON) uiSetCaption(page, control, text);
    else uiSetText(page, control, text);
}

// Carries out the operations in list order on one page. Entries with a control of 0 or less are
// skipped, so a list may hold operations for controls that do not apply.
void applyOps(int page, const PageOps& ops) {
    for (const PageOp& op : ops) {
        if (op.control <= 0) continue;
        switch (op.kind) {
            case PageOp::Text: setText(page, op.control, op.text); break;
            // The text is converted before it reaches setText, so the note compares the same form
            // for both kinds of text.
            case PageOp::Text1252: setText(page, op.control, sFrom1252(op.text)); break;
            case PageOp::Picture: vSetAktivPicture(page, op.control, op.value); break;
            case PageOp::Dimmed:
                if (changed(page, op.control, op.kind, op.value)) uiSetDimmed(page, op.control, op.value != 0);
                break;
            case PageOp::Visible:
                if (changed(page, op.control, op.kind, op.value)) uiSetVisible(page, op.control, op.value != 0);
                break;
            case PageOp::Handler: vSetDataHandlerData(page, op.control, op.value); break;
            // Geometry calls take top, left, height, width, and -1 stands for a side that is not
            // to be set.
            case PageOp::Left:
                if (changed(page, op.control, op.kind, op.value)) uiSetGeometry(page, op.control, -1, op.value, -1, -1);
                break;
            case PageOp::Width:
                if (changed(page, op.control, op.kind, op.value)) uiSetGeometry(page, op.control, -1, -1, -1, op.value);
                break;
            // Colours go to the control as they are: it knows its own and
            // leaves them be when they stay, and other code sets them too (the
            // layout's plain background, the live values' error texts), which
            // a note kept here would not see.
            case PageOp::BackColor: uiSetBackColor(page, op.control, op.value); break;
            case PageOp::TextColor: uiSetTextColor(page, op.control, op.value); break;
            case PageOp::Bold:
                if (changed(page, op.control, op.kind, op.value)) uiSetBold(page, op.control, op.value != 0);
                break;
        }
    }
}

// Of the states the refresh keeps per control, only the last one set counts:
// where the marking takes back a colour the block state gave, the control is
// left alone instead of getting the colour and losing it again on every
// refresh. Pictures and right-click data go through as they come.
PageOps lastOfEach(PageOps ops) {
    // The keys already met while walking from the end. Page 0 serves as a placeholder in them,
    // since a list is for one page only.
    std::unordered_set<long long> later;
    std::vector<bool> keep(ops.size(), true);
    // The index is tested before it is lowered, so the unsigned counter ends cleanly after element
    // 0 and an empty list never enters the loop.
    for (std::size_t i = ops.size(); i-- > 0;) {
        const PageOp& op = ops[i];
        if (op.kind == PageOp::Picture || op.kind == PageOp::Handler) continue;
        // Both kinds of text land in the same caption.
        const int kind = op.kind == PageOp::Text1252 ? PageOp::Text : op.kind;
        // insert reports true only for the first meeting, which from the back is the last
        // operation. For back colour A red, text A, back colour A grey on one control, the flags
        // become false, true, true, and the red is dropped.
        keep[i] = later.insert(cacheKey(0, op.control, kind)).second;
    }
    // The survivors keep their original order, and their texts are moved out rather than copied.
    PageOps out;
    out.reserve(ops.size());
    for (std::size_t i = 0; i < ops.size(); ++i)
        if (keep[i]) out.push_back(std::move(ops[i]));
    return out;
}

// Shows or hides a group of controls together, touching just those whose noted visibility differs.
void show(int page, std::initializer_list<int> controls, bool visible) {
    for (int c : controls)
        if (changed(page, c, PageOp::Visible, visible ? 1 : 0)) uiSetVisible(page, c, visible);
}
// A live value: the number on-line, its "---" off-line.
void showPair(int page, int anz, bool visible, bool online) {
    // When visible is set, exactly one of the two controls is shown; otherwise both are hidden.
    // The pair shares one place on the page, so both calls are needed on a switch between on-line
    // and off-line.
    show(page, {anz}, visible && online);
    show(page, {offlinePartner(anz)}, visible && !online);
}

void setTop(int page, int control, int top) {
    if (changed(page, control, 20, top)) uiSetGeometry(page, control, top, -1, -1, -1);
}

// Shifts a control from where it stands now, without a note. Calling it twice moves it twice, so
// the caller has to make sure that the move is due. A control whose geometry cannot be read is
// left alone, and grow 0 leaves the width as it is.
void moveBy(int page, int control, int dx, int grow = 0) {
    int top = 0, left = 0, h = 0, w = 0;
    if (uiGetGeometry(page, control, &top, &left, &h, &w) != UI_OK) return;
    uiSetGeometry(page, control, -1, left + dx, -1, grow ? w + grow : -1);
}

// Must run before the block states and the marking of the same refresh: it paints plain
// backgrounds, which would wipe their colours if it came later. Fixed positions are set through
// setTop, while the path behind the second control value is shifted relative to its present place.
void layoutSection(int page, int layout, int ch) {
    // Two different conditions choose between number and "---": the command and feedback values
    // follow this flag, the analog output and control value pairs follow kom.
    const bool online = cGetAnalyseDatenFlag() != 0;
    const bool kom = cGetKomFlag() != 0;
    for (int c : {ORVA_NAME, TEXT_KF, AKT_KANAL, ERR_SK, TEXT_SK, TEXT_IK, TEXT_FS, TEXT_RF, TEXT_HB, TEXT_HB_VOR,
                  TEXT_HB_RUECK, TEXT_HB_EIL, TEXT_BA, TEXT_VT1, TEXT_VT2, ERR_VT1_KS, ERR_VT1_KB, ERR_VT2_KS,
                  ERR_VT2_KB, SOLL_POS, IST_NEG, TXT_ANZ29, TXT_ANZ30, AUS_AA, AUS_FUNKT, TXT_INTSIG, AUS_ERR,
                  TEXT3_STELL2, EIN1_STELL2, TEXT1_STELL2})
        uiSetBackColor(page, c, kBackground);
    for (int s = 0; s < 8; ++s) uiSetBackColor(page, TXT_INTSIG_1 + s, kBackground);
    // The page code addresses output names by counting up from the first control, and the count is
    // capped at 4 here so that the offset n stays within 0 to 3.
    for (int n = 0; n < std::min(static_cast<int>(ucGetDigAusAktiv(-1)), 4); ++n) {
        uiSetBackColor(page, TXT_AUS1_FE + n, kBackground);
        uiSetBackColor(page, TXT_AUS1_FU + n, kBackground);
    }
    // Fixed command values: one input group per digital input that selects them.
    const int d = std::min(static_cast<int>(ucGetAnzDigEinAus(0)), 3);
    const int groups[3][5] = {{EIN1_FS, ZUST(2), L1_EIN1_FS, L2_EIN1_FS, P1_EIN1_FS},
                              {EIN2_FS, ZUST(3), L1_EIN2_FS, L2_EIN2_FS, P2_EIN2_FS},
                              {EIN3_FS, ZUST(4), L1_EIN3_FS, L2_EIN3_FS, P3_EIN3_FS}};
    for (int g = 0; g < 3; ++g)
        show(page, {groups[g][0], groups[g][1], groups[g][2], groups[g][3], groups[g][4]}, g < d);
    show(page, {TEXT_FS}, d >= 1);
    if (d >= 1) {
        int top = 0, left = 0, h = 0, w = 0;
        // The caption sits 12 below the top of the line of the last visible group: with d = 2 and
        // L1_EIN2_FS at top 100, it goes to 112.
        if (uiGetGeometry(page, groups[d - 1][2], &top, &left, &h, &w) == UI_OK) setTop(page, TEXT_FS, top + 12);
    }
    // Second command value: its path, and the first path moves up.
    const bool soll2 = cGetSollwertNeuFlag() != 0 && layout != LAYOUT_LPH;
    show(page, {SOLLWERT_2, L1_2, P1_2, EING_SK_2, P2_SK, L2_1_SK, L2_2_SK, EIN1_SK, ZUST(34), TEXT_SK}, soll2);
    showPair(page, ANZ1_2, soll2, online);
    struct Move {
        int control, without, with;
    };
    // Tops without and with the second command value. The input side moves up, SOLLWERT from 185
    // to 160, while the error line below the block moves down by 5. That fits the block: 160 plus
    // height 70 ends at 230, 155 plus height 80 ends at 235, and these are the two tops of
    // L_ERR_SK.
    static constexpr Move kSoll[] = {{SOLLWERT, 185, 160}, {L1, 193, 168},      {P1, 189, 164},
                                     {ANZ(1), 172, 147},   {oANZ(1), 172, 147}, {EING_SK, 222, 177},
                                     {SK, 160, 155},       {L_ERR_SK, 230, 235}, {P_ERR_SK, 248, 253},
                                     {ERR_SK, 260, 265},   {ZUST(1), 232, 237}};
    for (const Move& m : kSoll) setTop(page, m.control, soll2 ? m.with : m.without);
    if (changed(page, SK, 21, soll2)) uiSetGeometry(page, SK, -1, -1, soll2 ? 80 : 70, -1);
    // Analog output.
    const bool aa = cGetAnaAusAktiv(-1) > 0 && layout != LAYOUT_LPH;
    show(page, {L1_AA, P1_AA, L2_AA, P2_AA, AA, AKTIV_AA, AUS_AA, ANAAUS, AUSWAHL_AA}, aa);
    showPair(page, ANZ(32), aa, kom);
    showPair(page, ANZ(33), aa, kom);
    // Second control value; the path behind it closes or opens the gap.
    const bool sg = cGetStellgroesse2Flag() != 0 && layout != LAYOUT_LPH;
    show(page, {P1_STELL2, P2_STELL2, L1_STELL2, L2_STELL2, L3_STELL2, L4_STELL2, SG, EIN1_STELL2, TEXT1_STELL2,
                TEXT3_STELL2, AKTIV_STELL_1, AKTIV_STELL_2, ZUST(40), L5_STELL2, P3_STELL2, INFO_STELL2},
         sg);
    showPair(page, ANZ(35), sg, kom);
    showPair(page, ANZ(36), sg, kom);
    int t = 0, l4 = 0, h = 0, w4 = 0, l43 = 0;
    // The height and width of L4_3 are not needed, so both land in h.
    if (uiGetGeometry(page, L4, &t, &l4, &h, &w4) == UI_OK && uiGetGeometry(page, L4_3, &t, &l43, &h, &h) == UI_OK) {
        // The free space between the end of L4 plus a margin of 8 and the start of L4_3. With L4
        // at 400, 30 wide, and L4_3 at 500, the gap is 62. It is measured on the real controls, so
        // after closing it comes out as 0 and a repeated refresh moves nothing.
        const int gap = l43 - (l4 + w4 + 8);
        static constexpr int kMoving[] = {L4_3, ZUST(6), EIN1_BA, TEXT_BA, L1_EIN1_BA, L2_EIN1_BA, P2_EIN1_VT1_2, BA};
        if (!sg && gap > 0) {
            // Kept for the way back, because a closed gap can no longer be measured. One value
            // serves the pages together, so they have to share the same gap.
            applied().gap = gap;
            for (int c : kMoving) moveBy(page, c, -gap);
            // The valve type's input value stays over the path into it, clear
            // of the value before the gap.
            for (int c : {ANZ(4), oANZ(4)}) moveBy(page, c, -gap);
            show(page, {P4}, false);
            // Moved left and widened by the same amount, so its right end stays where it was and
            // the line bridges the closed gap.
            moveBy(page, L4_2, -gap, gap);
        } else if (sg && gap <= 0 && applied().gap > 0) {
            // Reopens only what was closed before: without a stored gap, or with the space still
            // open, this branch is not entered. The steps mirror those above with the sign turned.
            const int g = applied().gap;
            for (int c : kMoving) moveBy(page, c, g);
            for (int c : {ANZ(4), oANZ(4)}) moveBy(page, c, g);
            show(page, {P4}, true);
            // The line shrinks by the amount it had grown, and again its right end does not move.
            moveBy(page, L4_2, g, -g);
        }
    }
    // Amplifier: the signal-limit block.
    const bool limit = cGetSignalLimitFlag() != 0;
    if (layout == LAYOUT_VERSTAERKER)
        show(page, {L4_1, L4_FF, P4_1, FF, L_FF_4a, L_FF_4b, L_FF_5a, L_FF_5b, P_FF_4, P_FF_5, ZUST(38), ZUST(39), AUS4_FF,
                    AUS5_FF},
             limit);
    // The rest deals with the feedback side and the limit block as the controller pages have it,
    // so the amplifier layout stops here.
    if (layout == LAYOUT_VERSTAERKER) return;
    // Channel 0 of the LPH layout keeps its own feedback arrangement: the tops below are not
    // applied to it, and captionSection gives its inputs other names.
    const bool lphFirst = layout == LAYOUT_LPH && ch == 0;
    if (lphFirst) {
        show(page, {ANZ(31), oANZ(31)}, false);
    } else {
        const bool ist2 = cGetIstwertNeuFlag() != 0;
        show(page, {ISTWERT_2, L1_4, P1_4, EING_IK_2}, ist2);
        showPair(page, ANZ(31), ist2, online);
        // The first actual path makes room for the second one on every
        // controller page (the LPH's other channels are controller pages).
        {
            // Same scheme as for the command value: 350 plus height 70 is 420, 345 plus height 80
            // is 425, the two tops of L_ERR_IK.
            static constexpr Move kIst[] = {{ISTWERT, 375, 350},  {L1_IW, 383, 358},    {P1_IW, 379, 354},
                                            {ANZ(13), 362, 337},  {oANZ(13), 362, 337}, {EING_IK, 392, 367},
                                            {IK, 350, 345},       {L_ERR_IK, 420, 425}, {P_ERR_IK, 438, 443},
                                            {ERR_IK, 450, 455},   {ZUST(21), 422, 427}};
            for (const Move& m : kIst) setTop(page, m.control, ist2 ? m.with : m.without);
            if (changed(page, IK, 21, ist2)) uiSetGeometry(page, IK, -1, -1, ist2 ? 80 : 70, -1);
        }
        if (layout == LAYOUT_REGLER)
            show(page, {P2_IK, L2_1_IK, L2_2_IK, EIN1_IK, ZUST(41), TEXT_IK}, cGetIstwertEnhAuswahlFlag() != 0);
    }
    showPair(page, ANZ(34), cGetIstGeschwAnzFlag() != 0, online);
    // The same monitoring parts as on the amplifier, but without L4_1, L4_FF, P4_1 and FF, whose
    // visibility is not touched on these layouts.
    show(page, {ZUST(38), ZUST(39), AUS4_FF, AUS5_FF, P_FF_4, P_FF_5, L_FF_4a, L_FF_4b, L_FF_5a, L_FF_5b}, limit);
}

// The error text controls of a channel page, in the order of the codes.
constexpr int kFehlerTexte[6] = {ERR_SK, ERR_VT1_KS, ERR_VT1_KB, ERR_VT2_KS, ERR_VT2_KB, ERR_IK};

// Writes the captions in the current language. Each goes through setText, so after a refresh
// without a change of language, device or variant no control is written again.
void captionSection(int page, int layout, int ch) {
    const bool soll2 = cGetSollwertNeuFlag() != 0;
    // The language is chosen at each call, so nothing has to be told when the user switches it; a
    // refresh of mode 1 or 2 is enough.
    auto T = [&](int c, const char* de, const char* en, const char* fr) { setText(page, c, sSprachText(de, en, fr)); };
    // The number is added only when there is a second command value to tell it from.
    if (soll2) T(SOLLWERT, "Sollwert 1", "Command 1", "Consigne 1");
    else T(SOLLWERT, "Sollwert", "Command", "Consigne");
    T(SOLLWERT_2, "Sollwert 2", "Command 2", "Consigne 2");
    T(MAGNET1, "\n\nMagnet", "\n\nSolenoid", "\n\nBobine");
    T(MAGNET2, "\n\nMagnet", "\n\nSolenoid", "\n\nBobine");
    T(FEHLER, "Fehler", "Error", "Erreur");
    T(FUNKTION, "Funktion", "Function", "Fonction");
    T(FUNKT, "Funktion", "Function", "Fonction");
    T(ANAAUS, "AnaAus", "AnaOut", "SortAna");
    T(KF, "Kanal\nFreigabe", "Enable\nChannel", "Validation\nde Canal");
    for (int c : {TEXT_KF, TEXT_RF, TEXT_VT1, TEXT_VT2, TEXT_HB}) T(c, "Freigabe", "Enable", "En service");
    T(SK, "Sollwert\nSkalierung", "Command\nscaling", "Calibrage\nconsigne");
    // The codes are the same in each language but depend on the device, so they are fetched anew
    // here and bypass T.
    for (int c : kFehlerTexte) {
        setText(page, c, pcFehlerCode(c));
        vSetDataHandlerData(page, c, kFehlerWort);
    }
    T(TEXT_SK, "Wahl", "Selection", "Séléction");
    T(TEXT1_STELL2, "Wahl", "Selection", "Séléction");
    T(TEXT_IK, "Wahl", "Selection", "Sélection");
    T(INFO_STELL2, "verknüpft", "linked", "lié");
    T(FS, "Fest-\nSollwerte", "Command\nvalue fixed", "Consigne\nfixe");
    T(TEXT_FS, "Nummer", "Number", "Numéro");
    T(HS, "HOLD\nSollwert", "Command\nvalue HOLD", "Consinge\nHOLD");
    T(RF, "Rampen-\ngenerator", "Ramp\ngenerator", "Générateur\nrampe");
    T(BA, "Ventiltyp", "Valve type", "Type de\nvalve");
    T(TEXT_BA, "Magnet 2", "Solenoid 2", "Bobine 2");
    T(VT1, "Magnet-\ntreiber 1", "Solenoid\ndriver 1", "Réglage\nde bobine 1");
    T(VT2, "Magnet-\ntreiber 2", "Solenoid\ndriver 2", "Réglage\nde bobine 2");
    T(ERR, "Fehler-\nauswertung", "Error\nevaluation", "Évaluation\nd'erreur");
    setText(page, MR, "Linear\nPower\nHead");
    T(AA, "Analog-\nausgang", "Analog\noutput", "Sortie\nanalogique");
    T(TXT_INTSIG, "IntSig", "IntSig", "SortInt");
    T(AUS_FUNKT, "DigAus", "DigOut", "SortDig");
    T(FF, "Überwachung", "Monitoring", "Surveillance");
    T(AUS4_FF, "Schaltschwelle 1", "Switching threshold 1", "Seuil de commutation 1");
    T(AUS5_FF, "Schaltschwelle 2", "Switching threshold 2", "Seuil de commutation 2");
    T(SG, "Stell-\ngrösse", "Control\nvalue", "Valeur\nde\ncontrôle");
    // The product terms of this page are not translated; only the calibration caption goes through
    // T.
    if (layout == LAYOUT_LPH && ch == 0) {
        setText(page, ISTWERT, "Encoder");
        setText(page, ISTWERT_1, "LVDT 1");
        setText(page, ISTWERT_2, "LVDT 2");
        T(TEXT1_LPH, "Kalibriermodus", "Calibration mode", "Mode de calibrage");
    } else if (cGetIstwertNeuFlag()) {
        T(ISTWERT, "Istwert 1", "Feedback 1", "Réelle 1");
        T(ISTWERT_2, "Istwert 2", "Feedback 2", "Réelle 2");
    } else {
        T(ISTWERT, "Istwert", "Feedback", "Réelle");
        T(ISTWERT_2, "Istwert 2", "Feedback 2", "Réelle 2");
    }
    T(IK, "Istwert\nSkalierung", "Feedback\nscaling", "Calibrage\nréelle");
    T(RP, "Regler", "Controller", "Régulateur");
    T(AUS1_FF, "Zielfenster", "Target window", "Fenêtre de but");
    T(AUS2_FF, "Schleppfenster", "Trailing window", "Fenêtre de traînage");
    T(AUS3_FF, "Magnet Aus", "Solenoid off", "Hors bobine");
    T(HB, "Hand-\nbetrieb", "Manual\noperation", "Opération\nmanuel");
    T(TEXT_HB_VOR, "Vorwärts", "Forward", "Avance");
    T(TEXT_HB_RUECK, "Rückwärts", "Backward", "Retour");
    T(TEXT_HB_EIL, "Eilgang", "Fast speed", "Vitesse rapide");
}

// Brings one channel page up to date. The tab label is renewed in each mode, captions from mode 1
// on, the layout in mode 2 only. A channel without a page is passed over before anything is
// touched.
void refreshChannel(int ch, char mode, int layout) {
    const int page = iGetKanalPage(ch);
    if (!page) return;
    const int panel = iGetTabHandle();
    uiTabSetPageLabel(panel, MAIN_TAB_KANAL, ch, sFrom1252(sKanalTabLabel(ch)));
    if (mode == 2) layoutSection(page, layout, ch);
    if (mode >= 1) captionSection(page, layout, ch);
    // The controller function of the channel follows its controller mode.
    const int current = iGetKanalNr();
    // The query takes no channel and answers for the current one, so ch is made current for this
    // single call. The previous channel must be set back before going on, or a refresh of several
    // pages would change the user's selection.
    cSetKanalNr(ch);
    const bool regler = cGetRegFunktVonRegMode() != 0;
    cSetKanalNr(current);
    PageOps ops = blockStateOps(layout, ch, regler);
    PageOps marking = ioMarkingOps(layout, ch);
    // The marking has to come after the block states: lastOfEach keeps the last operation for a
    // control, so this order is what lets a marking override a block's colour.
    ops.insert(ops.end(), std::make_move_iterator(marking.begin()), std::make_move_iterator(marking.end()));
    applyOps(page, lastOfEach(std::move(ops)));
}

}  // namespace

// Only the command value and solenoid driver 1 differ by device family; the other codes are
// shared. The returned literals stay valid for the program's life, so callers need not copy them.
const char* pcFehlerCode(int control) {
    const int device = iGetDevice();
    const bool gn6 = device == DEVICE_GN6 || device == DEVICE_BZF;
    switch (control) {
        case ERR_SK: return gn6 ? "E-23" : "E-1";
        case ERR_VT1_KS: return gn6 ? "E-24" : "E-2";
        case ERR_VT1_KB: return gn6 ? "E-26" : "E-4";
        case ERR_VT2_KS: return "E-3";
        case ERR_VT2_KB: return "E-5";
        case ERR_IK: return "E-6";
        default: return "";
    }
}

// With the notes gone, each later comparison counts as fresh and is applied. The stored gap is
// deliberately not part of this: it is checked against real positions, and clearing it while the
// gap is closed would leave no way to reopen it.
void vRefreshAllesNeu() {
    applied().values.clear();
    applied().texts.clear();
}

void vRefreshMainPanel(char mode) {
    // The notes describe controls of the previous panel. Kept for a new one, they would suppress
    // settings its freshly loaded controls still need.
    if (applied().panel != iGetTabHandle()) {
        vRefreshAllesNeu();
        applied().panel = iGetTabHandle();
    }
    // Comes first because it can disable channels and set their inputs and outputs to unused,
    // which the test and the pages below should already see. It clears the flag itself, so one
    // request runs once.
    if (cGetFreieKanaeleInitFlag()) vFreieKanaeleInit();
    iTestAllCheckListe(CHECK_ALLE, 0, 0);
    // The loaded panel decides, since its controls are the ones being set; the device state is
    // asked only before the first build, when the layout is -1.
    const int layout = iGetMainPanelLayout() >= 0 ? iGetMainPanelLayout() : iGetLayoutVariant();
    if (mode >= 1 && uiControlExists(iGetTabHandle(), MAIN_TIMER_ENABLE))
        uiSetCaption(iGetTabHandle(), MAIN_TIMER_ENABLE, sSprachText("Zeitgeber", "Timer", "Minuterie"));
    if (mode == 2) {
        // The cap keeps the loop within the pages the panel can have, whatever count the device
        // state gives.
        const int n = std::min(static_cast<int>(cGetAnzAktKanaele()), MAX_KANAELE);
        for (int ch = 0; ch < n; ++ch) refreshChannel(ch, mode, layout);
    } else {
        refreshChannel(iGetKanalNr(), mode, layout);
    }
    // The individual-data window names the channels as the pages now do, in
    // the language they are written in (one rebuild serves every channel).
    if (const auto& indiv = sParamFensterDienste().individuelleDaten) indiv(kIndividuelleDatenNeu);
    if (cGetQRNFlag()) vRefreshMainQRNPanel();
}

// A channel that takes a second driver costs the highest channel still enabled. With 4 channels of
// which 0 and 1 take one, channel 3 goes at i = 0 and channel 2 at i = 1; last is then 1 and the
// loop ends. Both ways out clear the request flag, otherwise each refresh would start this again.
void vFreieKanaeleInit() {
    const int n = static_cast<signed char>(cGetAnzAktKanaele());
    const int remembered = iGetKanalNr();
    int last = n - 1;
    const bool kom = cGetKomFlag() != 0;
    const int panel = iGetTabHandle();
    if (kom)
        iShowTransmitStatus(1, sSprachText("Die Ein- und Ausgänge der nicht freigegebenen\nKanäle werden auf 'nicht benutzt' gesetzt!",
                                           "The in- and outputs of the disabled\nchannels are set to 'not used'!",
                                           "Les entrées et sorties des canals\npas libérés sont mis sur 'pas utilisé'")
                                   .c_str(),
                            0, 0);
    // In this state no channel is disabled and nothing is sent; last still stands at n - 1. The
    // status display opened above has to be closed here too.
    if (cGetOpenCloseFlag()) {
        if (kom) iShowTransmitStatus(3, nullptr, 100, 1);
        vSetAnzFreiKanaele(last);
        vSetFreieKanaeleInitFlag(0);
        return;
    }
    int passes = 0;
    // The bound shrinks with last, so a channel already disabled is not asked whether it takes a
    // driver. The highest remaining one is not asked either, as nothing behind it could be given
    // up.
    for (int i = 0; i < last; ++i) {
        ++passes;
        if (bKanalNimmtZweitenTreiber(i)) {
            // Depending on the flag, the tab of the disabled channel stays reachable with a red
            // label or disappears.
            if (cGetMagEinzelFreigabeFlag()) uiTabSetLabelColor(panel, MAIN_TAB_KANAL, last, kRot);
            else uiTabSetPageVisible(panel, MAIN_TAB_KANAL, last, false);
            cSendNotUsedIO(last);
            // Puts the user's channel back as the current one after the work on channel last.
            cSetKanalNr(remembered);
            --last;
        }
        // At most n - 1 passes happen, so with n = 4 this reaches 75 percent at the most; the
        // closing call sets 100. The test of n guards the division.
        if (kom && n > 0) iShowTransmitStatus(2, nullptr, passes * 100 / n, 0);
    }
    cSendBALastChannel(last, 1);
    // A copy, because the call takes a pointer and remembered should stay untouched.
    int channel = remembered;
    cSendAutoSingleValue(101, 0, &channel);
    // Saving comes after the sends above, so that what is stored includes them.
    if (cGetSaveToEepromFlag()) cBefehlSenden(kBefehlSpeichern, 1);
    if (last >= 0) {
        uiTabSetPageVisible(panel, MAIN_TAB_KANAL, last, true);
        // Channels that are enabled again lose the red of an earlier run; the ones just disabled
        // lie above last and keep it.
        for (int i = 0; i <= last; ++i) uiTabSetLabelColor(panel, MAIN_TAB_KANAL, i, kSchwarz);
    }
    if (kom) iShowTransmitStatus(3, nullptr, 100, 1);
    // The value handed over is the index of the last enabled channel, not a count: 1 when channels
    // 0 and 1 remain.
    vSetAnzFreiKanaele(last);
    vSetFreieKanaeleInitFlag(0);
}
