// Live values on the main panel.
#include "mainwin/live_values_display.h"

#include <algorithm>
#include <array>

#include "catalogue/live_values.h"
#include "catalogue/selection.h"
#include "catalogue/value_store.h"
#include "comm/data_reads.h"
#include "core/device_state.h"
#include "mainwin/main_panel.h"
#include "mainwin/steering_panel.h"
#include "resources/main_panels.h"

using namespace kp;

namespace {

// Keeps the live values on the channel pages in step with the display table. vShowOnLineDaten
// builds that table and switches every channel page between numbers and placeholders, while the
// refresh steps read device data into it and vZeigeOnLineDaten then writes the current channel's
// row to its page. Both directions go through the same mappings from parameter or entry to lamp or
// number control, which depend on layout and channel. The table has to exist before a refresh does
// anything: while it is empty, the refresh ends at once.
constexpr int kBackground = 0xF5F5F5;
constexpr int kDigEinParam = 10016;
constexpr int kDigAusParam = 10017;
constexpr int kFehlerParam = 10018;
constexpr int kFensterParam = 10025;
constexpr int kSchwelleParam = 10035;
constexpr int kStellWahlParam = 10038;
constexpr int kIstWahlParam = 10039;
constexpr int kIntSigParam = 10107;
constexpr int kVentilTypParam = 804;       // 1: a valve with one solenoid
constexpr int kMagnetAusgang1Param = 901;  // the solenoid each driver drives
constexpr int kMagnetAusgang2Param = 902;
constexpr int kNichtBenutzt = 255;

// The first LPH channel has its own set of number controls: parameter 10021, for instance, goes to
// ANZ13_1 there and to ANZ(13) on the other pages of a layout that shows it.
bool lph1(int layout, int channel) { return layout == LAYOUT_LPH && channel == 0; }

// A solenoid driver of a channel that drives no solenoid: its output is "not
// used", or it is the second driver of a valve with one solenoid.
bool treiberOhneMagnet(int channel, int treiber) {
    // Tested before the output number, so the second driver counts as without solenoid whatever
    // parameter 902 holds.
    if (treiber == 1 && iGetIntParamValue(kVentilTypParam, channel, 0) == 1) return true;
    const int magnet = iGetIntParamValue(treiber == 0 ? kMagnetAusgang1Param : kMagnetAusgang2Param, channel, 0);
    // Zero is a valid solenoid number here; just 255 and negative values mean that nothing is
    // driven.
    return magnet == kNichtBenutzt || magnet < 0;
}

// The lamps of the digital-input entries (the functions a digital input can
// serve); entries 20 and 21 are the binary-coded fixed values on the lamps of
// entries 0 and 1.
int digEinLampe(int layout, int channel, int entry) {
    // True for LAYOUT_REGLER and for LAYOUT_LPH alike, so the lamps guarded by it are missing on
    // LAYOUT_VERSTAERKER only.
    const bool regler = layout != LAYOUT_VERSTAERKER;
    switch (entry) {
        case 0: case 20: return ZUST(2);
        case 1: case 21: return ZUST(3);
        case 2: return ZUST(4);
        case 3: return ZUST(5);
        case 4: return ZUST(6);
        case 5: return ZUST(7);
        case 6: return ZUST(9);
        case 7: return ZUST(16);
        case 8: return lph1(layout, channel) ? ZUST(27) : 0;
        // The lamp follows the entry by a fixed offset: entry 11 gives ZUST(30 + 11 - 9), which is
        // ZUST(32). The group of entries 14 to 16 works the same way from ZUST(35), so entry 15
        // gives ZUST(36).
        case 9: case 10: case 11: case 12: return regler ? ZUST(30 + entry - 9) : 0;
        case 13: return ZUST(34);
        case 14: case 15: case 16: return regler ? ZUST(35 + entry - 14) : 0;
        case 18: return ZUST(40);
        case 19: return layout == LAYOUT_REGLER ? ZUST(41) : 0;
        // Entry 17 and any number outside 0..21 end here; 0 means that there is no lamp.
        default: return 0;
    }
}

// The index is the bit number in the error word, so index 4 gives ZUST(18). Callers loop over
// twelve bits, and those from 7 on get 0 for no lamp, as do 5 and 6 on LAYOUT_VERSTAERKER.
int fehlerLampe(int layout, int k) {
    static constexpr int lamps[7] = {ZUST(1), ZUST(8), ZUST(10), ZUST(17), ZUST(18), ZUST(21), ZUST(23)};
    if (k < 0 || k > 6) return 0;
    if (k >= 5 && layout == LAYOUT_VERSTAERKER) return 0;
    return lamps[k];
}

// The text, line and arrow of each monitored error shown on a page.
struct FehlerCtrls {
    int text, line, arrow;
};
// Indexed by the error's bit number, like the lamps. A 0 marks a line or arrow that the entry does
// not have. Error 6 has a lamp but no row here, which is why showChannel uses this table only
// below 6.
constexpr FehlerCtrls kFehlerCtrls[6] = {
    {ERR_SK, L_ERR_SK, P_ERR_SK},         {ERR_VT1_KS, 0, 0}, {ERR_VT2_KS, L1_ERR_VT2_KS, P1_ERR_VT2_KS},
    {ERR_VT1_KB, 0, 0}, {ERR_VT2_KB, L1_ERR_VT2_KB, P1_ERR_VT2_KB}, {ERR_IK, L_ERR_IK, P_ERR_IK},
};

// Gives the number control of a parameter, or 0 where the layout or channel has none. Where the
// first LPH channel moves a value, its old control can serve another one: 10021 leaves ANZ(13) for
// ANZ13_1 there, and 10104 takes ANZ(13) instead of ANZ(31).
int numericControl(int param, int layout, int channel) {
    const bool regler = layout != LAYOUT_VERSTAERKER;
    const bool lph = layout == LAYOUT_LPH;
    switch (param) {
        case 10006: return ANZ(1);
        case 10034: return lph ? 0 : ANZ1_2;
        case 10007: return ANZ(2);
        case 10008: return ANZ(3);
        case 10009: return ANZ(4);
        case 10010: return ANZ(5);
        case 10011: return ANZ(6);
        case 10012: return ANZ(7);
        case 10013: return ANZ(8);
        case 10014: return ANZ(9);
        case 10015: return ANZ(10);
        case 10019: return ANZ(11);
        case 10020: return ANZ(12);
        case 10021: return regler ? (lph1(layout, channel) ? ANZ13_1 : ANZ(13)) : 0;
        case 10022: return regler ? (lph1(layout, channel) ? ANZ(27) : ANZ(14)) : 0;
        case 10023: return regler ? ANZ(16) : 0;
        case 10024: return regler ? ANZ(15) : 0;
        case 10027: return lph && (channel == 0 || channel == 4) ? ANZ(14) : 0;
        case 10028: return lph1(layout, channel) ? ANZ13_2 : 0;
        case 10029: return lph1(layout, channel) ? ANZ14_2 : 0;
        case 10040: return lph1(layout, channel) ? ANZ14_1 : 0;
        case 10032: return ANZ(29);
        case 10033: return ANZ(30);
        case 10036: return ANZ(35);
        case 10037: return lph ? 0 : ANZ(36);
        case 10104: return regler ? (lph1(layout, channel) ? ANZ(13) : ANZ(31)) : 0;
        case 10105: return lph ? 0 : ANZ(32);
        case 10106: return lph ? 0 : ANZ(33);
        case 10109: return layout == LAYOUT_REGLER ? ANZ(34) : 0;
        default: return 0;
    }
}

// Reads one bit and gives 0 for a position outside 0..30, so a negative input number reads as off
// instead of causing an undefined shift. For the word 20, bit 2 gives 1 and bit 3 gives 0.
int bit(int word, int b) { return b >= 0 && b < 31 ? (word >> b) & 1 : 0; }

// A null address reads as 0, which shows the lamp as off. The pointer must refer to an int;
// doubles are read separately in vZeigeOnLineDaten.
int intAt(void* p) { return p ? *static_cast<int*>(p) : 0; }

// The number and its "---" partner share one place on the page, so exactly one of the two is made
// visible.
void showPair(int page, int anz, bool online) {
    uiSetVisible(page, anz, online);
    uiSetVisible(page, offlinePartner(anz), !online);
}

// Marks which of two alternatives is in effect. Functions 8 and 9 mark both, regardless of the
// value; with any other function, 0 marks the first picture and every other value the second.
void selectionPictures(int page, int first, int second, int value, int function) {
    if (function == 8 || function == 9) {
        vSetAktivPicture(page, first, AKTIV_YES);
        vSetAktivPicture(page, second, AKTIV_YES);
        return;
    }
    vSetAktivPicture(page, first, value == 0 ? AKTIV_YES : AKTIV_NO);
    vSetAktivPicture(page, second, value == 0 ? AKTIV_NO : AKTIV_YES);
}

// Sets up one channel's page for on-line or off-line display without writing live numbers; those
// come with the next refresh. It runs for all channels, not just the current one, so switching
// tabs finds the pages prepared. The order matters, because later steps override the visibility
// set by the value loop.
void showChannel(int page, int layout, int ch, const AnzWertKanal& rec, int show, int init) {
    const bool online = show == 1;
    // The row's arrays are indexed up to this limit, so a larger count is cut off at kAnzWertMax.
    const int n = std::min(rec.count, kAnzWertMax);
    for (int i = 0; i < n; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        const int num = rec.control1[k];
        const int str = rec.control2[k];
        if (num <= 0) continue;
        if (online) {
            // The placeholder goes even when the value itself is not visible, so a hidden value
            // leaves its place empty instead of showing "---".
            uiSetVisible(page, str, false);
            if (rec.visible[k] == 1) {
                uiSetPrecision(page, num, rec.decimals[k]);
                // Type class 2 is the one that vZeigeOnLineDaten reads as a double; the control
                // has to be switched to match before the first number arrives.
                uiSetNumericDouble(page, num, iGetParamTypeClass(rec.type[k]) == 2);
                uiSetCaption(page, num, rec.unit[k]);
                uiSetLabelVisible(page, num, true);
                uiSetVisible(page, num, true);
            } else {
                uiSetVisible(page, num, false);
            }
        } else {
            uiSetLabelVisible(page, num, false);
            uiSetVisible(page, num, false);
            uiSetVisible(page, str, true);
        }
        // Stored on-line and off-line alike. The page's right-click handling looks this number up
        // to find out which parameter the control belongs to.
        vSetDataHandlerData(page, num, rec.param[k]);
    }
    // The selection pictures.
    const bool sk = cGetSollwertNeuFlag() && iGetIntParamValue(516, ch, 0) == 3;
    // The same condition is tested again on each refresh of entry 13, because parameter 516 can
    // change while the page is up.
    uiSetVisible(page, AKTIV_SK_1, sk);
    uiSetVisible(page, AKTIV_SK_2, sk);
    const int v1221 = iGetIntParamValue(1221, ch, 0);
    const bool ik = cGetIstwertEnhAuswahlFlag() && (v1221 == 5 || v1221 == 6);
    uiSetVisible(page, AKTIV_IK_1, ik);
    uiSetVisible(page, AKTIV_IK_2, ik);
    const bool sg = cGetStellgroesse2Flag() != 0;
    uiSetVisible(page, AKTIV_STELL_1, sg);
    uiSetVisible(page, AKTIV_STELL_2, sg);
    // A driver without a solenoid has no input or currents to show: "---".
    if (treiberOhneMagnet(ch, 0))
        for (int a : {ANZ(5), ANZ(6), ANZ(7)}) showPair(page, a, false);
    // Has to come after the value loop, which would otherwise make these numbers visible again
    // on-line. It applies in both states, so a driver without a solenoid keeps its placeholders
    // during live display.
    if (treiberOhneMagnet(ch, 1))
        for (int a : {ANZ(8), ANZ(9), ANZ(10)}) showPair(page, a, false);
    // Lamps off-line, and the handlers of outputs, signals, errors, windows and thresholds.
    if (!online) {
        // Lamps have no "---" partner, so off-line they are put out. On-line they are left alone
        // until the next refresh writes them.
        for (int e = 0; e < 22; ++e) uiSetInt(page, digEinLampe(layout, ch, e), 0);
        for (int o = 0; o < 4; ++o) {
            uiSetInt(page, ANZ_AUS1_FE + o, 0);
            uiSetInt(page, ANZ_AUS1_FU + o, 0);
        }
        for (int s = 0; s < 8; ++s) uiSetInt(page, ANZ_INTSIG_1 + s, 0);
        for (int l : {ZUST(22), ZUST(23), ZUST(24), ZUST(38), ZUST(39)}) uiSetInt(page, l, 0);
    }
    // The controls of the outputs are consecutive for four outputs, so a larger count must not run
    // past them.
    const int outputs = std::min(static_cast<int>(ucGetDigAusAktiv(-1)), 4);
    for (int o = 0; o < outputs; ++o) {
        // The output's number, counted from 1, sits above bit 16 and the parameter below it: the
        // second output gives 2 * 65536 + 10017 = 141089. Counting from 1 keeps the first output
        // distinct from the bare parameter number that the general captions carry.
        const int data = ((o + 1) << 16) | kDigAusParam;
        for (int c : {ANZ_AUS1_FE + o, ANZ_AUS1_FU + o, TXT_AUS1_FE + o, TXT_AUS1_FU + o}) vSetDataHandlerData(page, c, data);
    }
    vSetDataHandlerData(page, AUS_ERR, kDigAusParam);
    vSetDataHandlerData(page, AUS_FUNKT, kDigAusParam);
    for (int s = 0; s < 8; ++s) {
        // Packed like the outputs: the first signal gives 65536 + 10107 = 75643.
        const int data = ((s + 1) << 16) | kIntSigParam;
        vSetDataHandlerData(page, ANZ_INTSIG_1 + s, data);
        vSetDataHandlerData(page, TXT_INTSIG_1 + s, data);
    }
    vSetDataHandlerData(page, TXT_INTSIG, kIntSigParam);
    for (int l : {ZUST(22), ZUST(23), ZUST(24)}) vSetDataHandlerData(page, l, kFensterParam);
    for (int l : {ZUST(38), ZUST(39)}) vSetDataHandlerData(page, l, kSchwelleParam);
    // The monitored errors.
    for (int k = 0; k < 12; ++k) {
        const AnzBitEintrag& e = rec.errorBits[static_cast<std::size_t>(k)];
        const int lamp = fehlerLampe(layout, k);
        if (k < 6) {
            const FehlerCtrls& c = kFehlerCtrls[k];
            // Texts, colours and visibility of the error controls are set just once per build of
            // the main panel; later switches between on-line and off-line leave them as they are.
            if (init == 1) {
                uiSetBackColor(page, c.text, kBackground);
                // The family's error number, as the captions of the refresh write it.
                uiSetText(page, c.text, pcFehlerCode(c.text));
                for (int ctrl : {c.text, lamp, c.line, c.arrow}) uiSetVisible(page, ctrl, e.visible == 1);
            }
            // Only an error that the page shows gets its parameter number, so a right click on a
            // hidden one has nothing to look up.
            if (e.visible == 1) {
                vSetDataHandlerData(page, c.text, kFehlerParam);
                vSetDataHandlerData(page, lamp, kFehlerParam);
            }
        }
        if (!online) {
            uiSetInt(page, lamp, 0);
            uiSetInt(page, e.control2, 0);
        }
    }
}

}  // namespace

int iGetDigEinLampe(int layout, int channel, int entry) { return digEinLampe(layout, channel, entry); }

// Answers for the current layout and current channel, not for a channel handed in. Errors have a
// lamp but no placeholder, so kind 1 gives 0 for them.
int iGetDataControl(int param, int kind, int index) {
    const int layout = iGetLayoutVariant();
    const int ch = iGetKanalNr();
    if (param == kFehlerParam) return kind == 0 ? fehlerLampe(layout, index) : 0;
    const int num = numericControl(param, layout, ch);
    if (num == 0) return 0;
    return kind == 0 ? num : offlinePartner(num);
}

// Rebuilds the table and prepares every channel page that exists. Called when the link comes or
// goes, after a tab change and at the end of the panel build; a channel without a page is passed
// over.
void vShowOnLineDaten(int show, int init) {
    // Registered ahead of NewAnzWertArray so that the lookup is in place while the table is built.
    vSetDataControlLookup(iGetDataControl);
    const int aktiv = std::clamp(static_cast<int>(cGetAnzAktKanaele()), 0, MAX_KANAELE);
    NewAnzWertArray(aktiv);
    const auto table = psGetAnzWertArray();
    const int layout = iGetLayoutVariant();
    for (int ch = 0; ch < static_cast<int>(table.size()); ++ch) {
        const int page = iGetKanalPage(ch);
        if (page) showChannel(page, layout, ch, table[static_cast<std::size_t>(ch)], show, init);
    }
    if (cGetQRNFlag()) vShowOnLineDatenMainQRNPanel(show);
}

// Works purely from the addresses in the table, without talking to the module, so it can be called
// again at any time to redraw the last values read. Only the current channel's page is written.
void vZeigeOnLineDaten() {
    const auto table = psGetAnzWertArray();
    const int ch = iGetKanalNr();
    // The table has one row per active channel, so a current channel beyond it has nothing to
    // show.
    if (ch < 0 || ch >= static_cast<int>(table.size())) return;
    const int page = iGetKanalPage(ch);
    if (!page) return;
    const int layout = iGetLayoutVariant();
    const AnzWertKanal& rec = table[static_cast<std::size_t>(ch)];
    const int n = std::min(rec.count, kAnzWertMax);
    for (int i = 0; i < n; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        const int p = rec.param[k];
        void* a = rec.address[k];
        const int cls = iGetParamTypeClass(rec.type[k]);
        switch (p) {
            case kDigEinParam: {
                const int anzahl = std::min(cGetAnzahlOnLineDigEin(), 22);
                for (int e = 0; e < anzahl; ++e) {
                    const AnzBitEintrag& d = rec.digitalInputs[static_cast<std::size_t>(e)];
                    // An entry without an assigned input leaves its lamp untouched. That matters
                    // for entries 20 and 21, which share the lamps of 0 and 1: an unassigned one
                    // must not put out what the other has just lit.
                    if (!d.relevant || !d.assigned) continue;
                    // The state address is a word holding all inputs, and the entry's input number
                    // selects its bit.
                    uiSetInt(page, digEinLampe(layout, ch, e), bit(intAt(d.state), d.input));
                    if (e == 13) {
                        const bool sk = cGetSollwertNeuFlag() && iGetIntParamValue(516, ch, 0) == 3;
                        uiSetVisible(page, AKTIV_SK_1, sk);
                        uiSetVisible(page, AKTIV_SK_2, sk);
                        if (sk) selectionPictures(page, AKTIV_SK_1, AKTIV_SK_2, bit(intAt(d.state), d.input), 0);
                    } else if (e == 18 && cGetStellgroesse2Flag()) {
                        const int f = iGetIntParamValue(805, ch, 0);
                        const int in = bit(intAt(d.state), d.input);
                        // Function 2 takes the input as it stands and function 3 inverts it: with
                        // the input set, 2 marks the second picture and 3 the first. For other
                        // functions the input does not decide, and passing 8 marks both.
                        if (f == 2) selectionPictures(page, AKTIV_STELL_1, AKTIV_STELL_2, in, 0);
                        else if (f == 3) selectionPictures(page, AKTIV_STELL_1, AKTIV_STELL_2, in ? 0 : 1, 0);
                        else selectionPictures(page, AKTIV_STELL_1, AKTIV_STELL_2, 0, 8);
                    } else if (e == 19 && cGetIstwertEnhAuswahlFlag()) {
                        const int v = iGetIntParamValue(1221, ch, 0);
                        // Only the visibility is settled here; which of the two pictures is marked
                        // comes from parameter 10039 further down.
                        uiSetVisible(page, AKTIV_IK_1, v == 5 || v == 6);
                        uiSetVisible(page, AKTIV_IK_2, v == 5 || v == 6);
                    }
                }
                break;
            }
            case kDigAusParam:
                for (int o = 0; o < 4; ++o) {
                    // Output n is bit n of the word. One that is not relevant is written as 0, so
                    // an earlier state cannot stay lit.
                    const int on = rec.digitalOutputs[static_cast<std::size_t>(o)].relevant ? bit(intAt(a), o) : 0;
                    uiSetInt(page, ANZ_AUS1_FE + o, on);
                    uiSetInt(page, ANZ_AUS1_FU + o, on);
                }
                break;
            case kIntSigParam:
                for (int s = 0; s < 8; ++s)
                    uiSetInt(page, ANZ_INTSIG_1 + s,
                             rec.internalSignals[static_cast<std::size_t>(s)].relevant ? bit(intAt(a), s) : 0);
                break;
            case kFehlerParam:
                for (int e = 0; e < 12; ++e) {
                    const AnzBitEintrag& f = rec.errorBits[static_cast<std::size_t>(e)];
                    // Bits that are not both relevant and assigned are shown as off, whatever the
                    // module reports in them.
                    uiSetInt(page, fehlerLampe(layout, e), f.relevant && f.assigned ? bit(intAt(a), e) : 0);
                    uiSetInt(page, f.control2, 0);
                }
                break;
            case kFensterParam: {
                static constexpr int lamps[3] = {ZUST(22), ZUST(23), ZUST(24)};
                for (int w = 0; w < 3; ++w) {
                    const AnzBitEintrag& f = rec.states10025[static_cast<std::size_t>(w)];
                    uiSetInt(page, lamps[w], f.relevant && f.assigned ? bit(intAt(a), w) : 0);
                }
                break;
            }
            case kSchwelleParam: {
                static constexpr int lamps[2] = {ZUST(38), ZUST(39)};
                for (int w = 0; w < 2; ++w) {
                    const AnzBitEintrag& f = rec.states10035[static_cast<std::size_t>(w)];
                    uiSetInt(page, lamps[w], f.relevant && f.assigned ? bit(intAt(a), w) : 0);
                }
                break;
            }
            case kStellWahlParam:
                if (cGetStellgroesse2Flag())
                    selectionPictures(page, AKTIV_STELL_1, AKTIV_STELL_2, intAt(a), iGetIntParamValue(805, ch, 0));
                break;
            case kIstWahlParam:
                // Function 0 is passed so that the value alone decides between the two pictures.
                if (cGetIstwertEnhAuswahlFlag()) selectionPictures(page, AKTIV_IK_1, AKTIV_IK_2, intAt(a), 0);
                break;
            default: {
                const int num = rec.control1[k];
                // Values without a control on this layout, or without storage, are skipped and
                // leave the page unchanged.
                if (num <= 0 || !a) break;
                // A digital command input shows whether it is set.
                const bool digital = (p == 10006 && iGetIntParamValue(203, ch, 0) == 2 && iGetIntParamValue(501, ch, 0) == 2) ||
                                     (p == 10034 && iGetIntParamValue(207, ch, 0) == 2 && iGetIntParamValue(10501, ch, 0) == 2);
                // A digital command input is reduced to 0 or 1, so a raw value of 350 shows as 1.
                if (cls == 1) uiSetInt(page, num, digital ? (intAt(a) != 0) : intAt(a));
                else if (cls == 2) {
                    // The type class decides how the address is read, so class 2 entries must
                    // point to a double.
                    const double d = *static_cast<double*>(a);
                    if (digital) uiSetInt(page, num, d != 0.0);
                    else uiSetDouble(page, num, d);
                }
                break;
            }
        }
    }
}

// Runs all steps in one go and returns only when the read is finished or has failed; the work is
// done in the loop's condition. Use the stepwise function where the window has to stay responsive.
void vRefreshOnLineDaten() {
    for (int schritt = 0; iRefreshOnLineDatenSchritt(schritt) != 0; ++schritt) {
    }
}

int iRefreshOnLineDatenSchritt(int schritt) {
    const auto table = psGetAnzWertArray();
    if (table.empty()) return 0;
    // Three outcomes: more steps to come, which returns 1; a failure, which is any other non-zero
    // result; or 0 for a complete read.
    const signed char r = cAnzeigeDatenLesenSchritt(table, schritt);
    if (r == kAnzeigeWeiter) return 1;
    if (r != 0) {
        // After a failed read nothing is written, so the page keeps its previous values, and the 0
        // returned ends the caller's loop.
        vCallMenuRefresh(1);
        return 0;
    }
    // Written only once all steps are through, so the page changes in one go and not piece by
    // piece.
    vZeigeOnLineDaten();
    if (cGetQRNFlag() && cQRNMainDatenLesen() == 0) iRefreshDatenMainQRNPanel();
    return 0;
}

void vDeleteOnLineDaten() {
    const auto table = psGetAnzWertArray();
    if (!table.empty()) DelAnzWertArray(table.data());
}
