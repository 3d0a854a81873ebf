// The block states and the input/output marking of a channel page.
#include "catalogue/state_params.h"
#include "mainwin/block_states.h"

#include <algorithm>
#include <initializer_list>

#include "catalogue/derived_values.h"
#include "catalogue/print_mode.h"
#include "catalogue/selection.h"
#include "catalogue/value_store.h"
#include "catalogue/value_texts.h"
#include "catalogue/visibility.h"
#include "core/device_state.h"
#include "mainwin/io_check_lists.h"
#include "mainwin/main_panel.h"
#include "resources/main_panels.h"
#include "ui/ui.h"

using namespace kp;

namespace {

// Stored assignment code for "not used". Codes from 128 up to 254 are internal signals, and
// smaller ones are hardware inputs or outputs.
constexpr int kNichtBenutzt = 255;
constexpr int kKanalNameParam = 301;
constexpr int kGeraeteNameParam = 10087;
constexpr int kFehlerAusgang = 1001;
constexpr int kFunktionAusgang = 1101;

// Collects page changes as records instead of touching the panel. Some controls get more than one
// record, for example a general dimming first and an exception later, so the list has to be
// applied in order and new calls have to respect that order.
struct Ops {
    PageOps& v;
    void text(int c, std::string t) { v.push_back({c, PageOp::Text, 0, std::move(t)}); }
    void text1252(int c, std::string t) { v.push_back({c, PageOp::Text1252, 0, std::move(t)}); }
    void picture(int c, int p) { v.push_back({c, PageOp::Picture, p, {}}); }
    void dim(int c, bool d) { v.push_back({c, PageOp::Dimmed, d ? 1 : 0, {}}); }
    void dim(std::initializer_list<int> cs, bool d) {
        for (int c : cs) dim(c, d);
    }
    void show(int c, bool s) { v.push_back({c, PageOp::Visible, s ? 1 : 0, {}}); }
    void show(std::initializer_list<int> cs, bool s) {
        for (int c : cs) show(c, s);
    }
    // A live value shown as number on-line and as "---" off-line.
    void showPair(int anz, bool s, bool online) {
        // The number and its off-line partner share one place: with s true and off-line the number
        // is hidden and the partner shown, and with s false both are hidden.
        show(anz, s && online);
        show(offlinePartner(anz), s && !online);
    }
    void handler(int c, int data) { v.push_back({c, PageOp::Handler, data, {}}); }
    void left(int c, int x) { v.push_back({c, PageOp::Left, x, {}}); }
    void width(int c, int w) { v.push_back({c, PageOp::Width, w, {}}); }
    void back(int c, int rgb) { v.push_back({c, PageOp::BackColor, rgb, {}}); }
    void color(int c, int rgb) { v.push_back({c, PageOp::TextColor, rgb, {}}); }
    void bold(int c, bool b) { v.push_back({c, PageOp::Bold, b ? 1 : 0, {}}); }
};

int P(int nr, int index) { return iGetIntParamValue(nr, index, 0); }
std::string valueText(int nr, int index) { return sGetParamText(nr, index, 0, P(nr, index)); }
// The stored value of an assignment for a channel (904: of the driver's solenoid).
int rawAssignment(int param, int sub, int ch) {
    const int index = iGetZuordnungsIndex(param, ch, sub);
    // A negative index means there is nothing to read for this channel, and the caller gets the
    // "not used" code instead.
    return index < 0 ? kNichtBenutzt : P(param, index);
}
// Whether the function takes the input its name shows.
bool inUse(int param, int ch, int element = 0) { return cGetZuordnungAktiv(param, ch, element) != 0; }
std::string notUsedText() { return sGetParamText(402, 0, 0, kNichtBenutzt); }

// An enable pattern: off, on, by an input, by an input inverted. byInput:
// the function takes the input param names.
void enablePattern(Ops& o, int value, int picture, int name, int caption, int param, bool byInput) {
    // The stored values 0 to 3 are used directly as picture numbers; any other value falls back to
    // the "no" picture. Name and caption are lit and the name reacts to a click only while an
    // input is really taken; handler data 0 stands for no parameter.
    o.picture(picture, value >= 0 && value <= 3 ? value : AKTIV_NO);
    o.dim(name, !byInput);
    o.dim(caption, !byInput);
    o.handler(name, byInput ? param : 0);
}

// The text of an input by its device mode and input range.
std::string inputText(int modeKind, int modeParam, int rangeKind, int ch, int switching, int analog, int sensor = 0) {
    // Device mode 1 is tested first and wins over the input range. Otherwise ranges 2 to 4 take
    // the switching parameter, 5 to 7 the sensor parameter and 0 or 1 the analog one. A caller
    // that passes no sensor parameter gets an empty text for range 6.
    if (iGetDeviceMode(modeKind, ch) == 1) return sGetParamText(modeParam, ch, 0, 1);
    const int r = iGetEingangsBereich(0, rangeKind, ch);
    if (r >= 2 && r <= 4) return valueText(switching, ch);
    if (sensor && r >= 5 && r <= 7) return valueText(sensor, ch);
    if (r == 0 || r == 1) return valueText(analog, ch);
    return {};
}

void commandBlocks(Ops& o, int layout, int ch, bool lphFirst) {
    // Channel enable.
    const bool bus = iGetDeviceLocal(ch) == 0;
    // In bus operation only the picture is set here; the input name gets no text, since misc()
    // hides it in that case.
    if (bus) {
        o.picture(AKTIV_KF, AKTIV_EXT);
    } else {
        o.text(EIN1_KF, valueText(402, ch));
        enablePattern(o, P(401, ch), AKTIV_KF, EIN1_KF, TEXT_KF, 402, inUse(402, ch));
    }
    o.text(EING_SK, inputText(0, 203, 0, ch, 503, 502));
    if (cGetSollwertNeuFlag()) {
        o.text(EING_SK_2, inputText(2, 207, 2, ch, 10503, 10502));
        // Parameter 517 decides the dimming of the selection input, but its text is written either
        // way.
        const bool wahl = inUse(517, ch);
        o.dim({EIN1_SK, TEXT_SK}, !wahl);
        o.text(EIN1_SK, valueText(517, ch));
    }
    // Fixed command values.
    const bool fest = inUse(602, ch);
    // The use of parameter 602 decides for all three inputs; their own parameters are 602 + k, so
    // the third name shows 604. Dimmed names also lose their click handler.
    const int names[3] = {EIN1_FS, EIN2_FS, EIN3_FS};
    for (int k = 0; k < 3; ++k) {
        o.text(names[k], valueText(602 + k, ch));
        o.dim(names[k], !fest);
        o.handler(names[k], fest ? 602 + k : 0);
    }
    o.picture(AKTIV_FS, fest ? AKTIV_YES : AKTIV_NO);
    o.dim(TEXT_FS, !fest);
    // The block frame follows another condition than its contents: it is dimmed only when the
    // count query returns 0, even if no fixed value is in use.
    o.dim(FS, ucGetAnzDigEinAus(0) == 0);
    // Profile control.
    if (layout != LAYOUT_VERSTAERKER) {
        // Two separate decisions: the generator flag shows or hides the whole block with its
        // lines, while the use of 628 dims the contents and turns the handlers of 628 to 630 on or
        // off.
        const bool prof = cGetProfGenFlag() != 0;
        o.show({EIN1_PS, EIN2_PS, EIN3_PS, ZUST(35), ZUST(36), ZUST(37), TEXT_PS_1, TEXT_PS_2, TEXT_PS_3, L1_EIN1_PS,
                L1_EIN2_PS, L1_EIN3_PS, L2_EIN1_PS, L2_EIN2_PS, L2_EIN3_PS, P1_EIN1_PS, P1_EIN2_PS, P1_EIN3_PS,
                L3_EIN_PS, L4_EIN_PS},
               prof);
        const int ps[3] = {EIN1_PS, EIN2_PS, EIN3_PS};
        const bool on = inUse(628, ch);
        for (int k = 0; k < 3; ++k) {
            o.text(ps[k], valueText(628 + k, ch));
            o.handler(ps[k], on ? 628 + k : 0);
        }
        o.dim({EIN1_PS, EIN2_PS, EIN3_PS, ZUST(35), ZUST(36), ZUST(37), TEXT_PS_1, TEXT_PS_2, TEXT_PS_3}, !on);
    }
    // Ramp.
    o.text(EIN1_RF, valueText(702, ch));
    enablePattern(o, P(701, ch), AKTIV_RF, EIN1_RF, TEXT_RF, 702, inUse(702, ch));
    (void)lphFirst;
}

void controlValue2(Ops& o, int ch) {
    if (!cGetStellgroesse2Flag()) return;
    o.text(TEXT3_STELL2, valueText(806, ch));
    o.text(EIN1_STELL2, valueText(807, ch));
    const int f = P(805, ch);
    // The two pictures are written only while the analysis data flag is 0, the state misc() treats
    // as off-line. On-line this function leaves them alone.
    const bool pictures = !cGetAnalyseDatenFlag();
    const std::initializer_list<int> all = {ANZ(35), ANZ(36), ZUST(40), EIN1_STELL2, TEXT1_STELL2, TEXT3_STELL2};
    // Gives each of the six controls exactly one dimming entry, lit if listed and dimmed if not,
    // so nothing is left over from an earlier function code. For code 1 the list holds
    // TEXT3_STELL2 and ANZ(36), and the other four are dimmed.
    auto only = [&](std::initializer_list<int> normal) {
        for (int c : all) {
            bool n = false;
            for (int m : normal) n = n || m == c;
            o.dim(c, !n);
        }
    };
    int first = AKTIV_NO, second = AKTIV_NO;
    if (f == 0) {
        only({ANZ(35)});
        first = AKTIV_YES;
    } else if (f == 1) {
        only({TEXT3_STELL2, ANZ(36)});
        second = AKTIV_YES;
    } else if (f >= 2 && f <= 5) {
        // Codes 2 to 5 light all six controls, including the input name; codes 6 to 9 below light
        // the same pictures but leave the input name, its lamp and its caption dimmed.
        only(all);
        first = second = AKTIV_YES;
    } else if (f >= 6 && f <= 9) {
        only({TEXT3_STELL2, ANZ(36), ANZ(35)});
        first = second = AKTIV_YES;
    } else {
        // An unknown code is drawn like code 0, except that both pictures stay at "no".
        only({ANZ(35)});
    }
    o.handler(EIN1_STELL2, inUse(807, ch) ? 807 : 0);
    if (pictures) {
        o.picture(AKTIV_STELL_1, first);
        o.picture(AKTIV_STELL_2, second);
    }
    std::vector<int> linked;
    // Only the return value is used here; the list of linked channels is filled but not needed for
    // showing the link.
    const bool link = iGetLinkedStellgroesse(ch, &linked) != 0;
    o.show({L5_STELL2, P3_STELL2, INFO_STELL2}, link);
}

void driverBlocks(Ops& o, int ch) {
    // Valve type.
    o.text(EIN1_BA, valueText(802, ch));
    const bool magnet2 = inUse(802, ch);
    o.dim({EIN1_BA, TEXT_BA}, !magnet2);
    o.handler(EIN1_BA, magnet2 ? 802 : 0);
    struct Driver {
        int param, block, name, caption, out, picture;
    };
    // One row per driver: the parameter holding its solenoid, followed by the controls of its
    // block. Both drivers go through the same loop body.
    const Driver drivers[2] = {{901, VT1, EIN1_VT1, TEXT_VT1, AUS_VT1, AKTIV_MT1},
                               {902, VT2, EIN1_VT2, TEXT_VT2, AUS_VT2, AKTIV_MT2}};
    for (int d = 0; d < 2; ++d) {
        const Driver& dr = drivers[d];
        if (d == 1) {
            const bool single = P(804, ch) == 1;
            // Written also when two drivers are in use, because it has to light the block again.
            // enablePattern() further down may dim name and caption once more, so this entry must
            // come first.
            o.dim({VT2, EIN1_VT2, ZUST(9), TEXT_VT2, ERR_VT2_KS, ZUST(10), MAGNET2, AUS_VT2, AKTIV_MT2, ZUST(18), ERR_VT2_KB},
                  single);
            // With a single solenoid the second block stays dimmed and gets no new texts, handlers
            // or picture.
            if (single) break;
        }
        // Parameters 903 and 904 are stored per solenoid, not per channel, so the assigned
        // solenoid is the index. If 901 of channel 1 holds 3, both are read at index 3. With 255
        // or a negative value there is no such index: the name becomes "not used" and the enable
        // counts as 0.
        const int m = P(dr.param, ch);
        o.text(dr.name, m == kNichtBenutzt || m < 0 ? notUsedText() : valueText(904, m));
        o.text(dr.out, valueText(dr.param, ch));
        o.handler(dr.out, dr.param);
        enablePattern(o, m == kNichtBenutzt || m < 0 ? 0 : P(903, m), dr.picture, dr.name, dr.caption, dr.param,
                      inUse(904, ch, d));
    }
    // Analog output.
    o.text(AUSWAHL_AA, valueText(2005, ch));
    o.text(AUS_AA, valueText(2006, ch));
    o.picture(AKTIV_AA, P(2006, ch) == kNichtBenutzt ? AKTIV_NO : AKTIV_YES);
}

void actualBlocks(Ops& o, int layout, int ch, bool lphFirst, bool regler) {
    // This layout gets no entries for actual value, manual operation or controller.
    if (layout == LAYOUT_VERSTAERKER) return;
    if (lphFirst) {
        // Same range rules as inputText(), but without the device mode and read at index 0. A
        // sensor parameter of 0 means that the input has no sensor form.
        auto text = [&](int rangeKind, int sw, int sensor, int analog) -> std::string {
            const int r = iGetEingangsBereich(0, rangeKind, 0);
            if (r >= 2 && r <= 4) return valueText(sw, 0);
            if (sensor && r >= 5 && r <= 7) return valueText(sensor, 0);
            if (r == 0 || r == 1) return valueText(analog, 0);
            return {};
        };
        o.text(EING_IK, text(3, 101203, 101213, 101202));
        o.text(EING_IK_2, text(4, 111203, 0, 111202));
        o.text(EIN1_LPH, valueText(210030, ch));
    } else {
        o.text(EING_IK, inputText(1, 204, 1, ch, 1203, 1202, 1214));
    }
    if (layout == LAYOUT_REGLER && cGetIstwertNeuFlag()) {
        o.text(EING_IK_2, inputText(3, 208, 3, ch, 101203, 101202));
        // These entries can be overruled at the end of this function, where both controls are
        // dimmed when the controller is off.
        o.dim({EIN1_IK, TEXT_IK}, !inUse(1223, ch));
        o.text(EIN1_IK, valueText(1223, ch));
    }
    // Manual operation.
    const bool hand = cGetHandbetriebFlag() != 0;
    o.show({HB, AKTIV_HB, P_HB, L1_HB, P_HB_1, P_HB_2, P_HB_3, P_HB_4, L1_HB_1, L2_HB_1, L_HB_2, L_HB_3, L_HB_4,
            ZUST(30), ZUST(31), ZUST(32), ZUST(33), TEXT_HB, TEXT_HB_VOR, TEXT_HB_RUECK, TEXT_HB_EIL, EIN1_HB, EIN2_HB,
            EIN3_HB, EIN4_HB},
           hand);
    // The block is hidden without manual operation, so its texts, dimming and handlers are left
    // out too.
    if (hand) {
        const int names[4] = {EIN1_HB, EIN2_HB, EIN3_HB, EIN4_HB};
        for (int k = 0; k < 4; ++k) o.text(names[k], valueText(1702 + k, ch));
        if (regler) {
            const int caps[3] = {TEXT_HB_VOR, TEXT_HB_RUECK, TEXT_HB_EIL};
            // Starts at 1 because the first name depends on the function code handled below. The
            // captions have no entry for it, hence k - 1: for k = 1 the caption TEXT_HB_VOR goes
            // with parameter 1703.
            for (int k = 1; k < 4; ++k) {
                const bool dimmed = cSelectDimmedCtrl(1702 + k, ch) == 1;
                o.dim({names[k], caps[k - 1]}, dimmed);
                o.handler(names[k], dimmed ? 0 : 1702 + k);
            }
            const int f = P(1701, ch);
            const std::initializer_list<int> state = {EIN1_HB, EIN2_HB, EIN3_HB, EIN4_HB, ZUST(30), ZUST(31), ZUST(32),
                                                      ZUST(33), TEXT_HB_VOR, TEXT_HB_RUECK, TEXT_HB_EIL, HB, AKTIV_HB};
            // Code 1 is permanently on: name and lamp are lit, but the caption is dimmed and a
            // click does nothing, as no input decides.
            if (f == 1) {
                o.picture(AKTIV_HB, AKTIV_YES);
                o.dim(TEXT_HB, true);
                o.dim({EIN1_HB, ZUST(30)}, false);
                o.handler(EIN1_HB, 0);
            } else if (f == 2 || f == 3) {
                // Codes 2 and 3 differ only in the picture, normal or inverted input. The name is
                // clickable only when the function really takes the input.
                o.picture(AKTIV_HB, f == 2 ? AKTIV_EXT : AKTIV_EXT_INV);
                o.dim(TEXT_HB, false);
                o.dim({EIN1_HB, ZUST(30)}, false);
                o.handler(EIN1_HB, inUse(1702, ch) ? 1702 : 0);
            } else {
                o.picture(AKTIV_HB, AKTIV_NO);
                // Switched off: of these controls only the block HB stays lit. The entries come
                // after those of the loop above and so overrule its dimming of the other three
                // names.
                for (int c : state) o.dim(c, c != HB);
                o.dim(TEXT_HB, true);
                o.handler(EIN1_HB, 0);
            }
        } else {
            // Without the controller the names keep their texts but lose their handlers.
            for (int n : names) o.handler(n, 0);
        }
    }
    // Controller: the actual-value and monitoring path follow the controller function.
    o.picture(AKTIV_RP, regler ? AKTIV_YES : AKTIV_NO);
    // Everything that belongs to the actual-value path and is dimmed as a whole when the
    // controller is off. The first LPH channel has its own, longer set of controls.
    std::vector<int> path;
    if (lphFirst)
        path = {ISTWERT, ANZ13_1, EING_IK_1, IK, ZUST(21), ERR_IK, ANZ14_1, ZUST(22), ZUST(23), ZUST(24), AUS1_FF, AUS2_FF,
                AUS3_FF, FF, MR, ISTWERT_1, ISTWERT_2, EING_IK, EING_IK_2, ANZ(13), ANZ13_2, ANZ(14), ANZ14_2, ANZ(27),
                EIN1_LPH, TEXT1_LPH};
    else
        path = {ISTWERT, ANZ(13), EING_IK, IK, ZUST(21), ERR_IK, ANZ(14), ZUST(22), ZUST(23), ZUST(24), AUS1_FF, AUS2_FF,
                AUS3_FF};
    if (layout == LAYOUT_REGLER) {
        path.push_back(ISTWERT_2);
        path.push_back(ANZ(31));
        path.push_back(EING_IK_2);
    }
    // The first LPH channel already has FF in its list. The entry for FF is not final, because
    // misc() runs later and writes it again.
    if (layout == LAYOUT_LPH && !lphFirst) path.push_back(FF);
    for (int c : path) o.dim(c, !regler);
    // The monitoring windows.
    const int types[3] = {1401, 1404, 1407};
    const int outs[3] = {AUS1_FF, AUS2_FF, AUS3_FF};
    const int lamps[3] = {ZUST(22), ZUST(23), ZUST(24)};
    for (int w = 0; w < 3; ++w) {
        const int t = P(types[w], ch);
        // Type 0 switches a window off; the second window also counts as off with type -2.
        const bool off = t == 0 || (w == 1 && t == -2);
        // Overrules the entries of the path above: with the controller on, a window that is off is
        // still dimmed. The handler follows the window type alone and does not look at the
        // controller.
        o.dim({outs[w], lamps[w]}, off || !regler);
        o.handler(lamps[w], off ? 0 : 10025);
    }
    // The second actual value.
    if (layout == LAYOUT_REGLER && cGetIstwertNeuFlag()) {
        // With the controller on, parameter 1221 decides about the second actual value. With it
        // off, the path has already dimmed those controls, and only the selection input is left to
        // dim.
        if (regler) o.dim({ISTWERT_2, ANZ(31), EING_IK_2}, P(1221, ch) == 0);
        else o.dim({EIN1_IK, TEXT_IK}, true);
    }
}

void outputs(Ops& o, int ch) {
    const int device = iGetDevice();
    const bool gn6 = device == DEVICE_GN6 || device == DEVICE_BZF;
    const std::string digOut = sSprachText("DigAus", "DigOut", "SortDig");
    // These devices show no output captions, so the per-output controls get no entries at all.
    if (gn6) {
        o.show({AUS_ERR, L_AUS_ERR}, false);
        o.show({AUS_FUNKT, L_AUS_FUNKT}, false);
        return;
    }
    const int k = P(kFehlerAusgang, ch);
    // Relies on consecutive control ids for the four outputs. With k = 2 only the third pair is
    // shown; with 255 none is.
    for (int n = 0; n < 4; ++n) o.show({ANZ_AUS1_FE + n, TXT_AUS1_FE + n}, k == n);
    // Codes below 128 are digital outputs. Internal signals and 255 both give the "not used" text.
    o.text(AUS_ERR, k < 128 ? digOut : notUsedText());
    const bool firstGen = !cGetQVLV2Flag();
    // Here a single parameter names the function output, so comparing its value with each output
    // is enough. The other devices go through the parameter scan below.
    if ((device == DEVICE_RLQ || device == DEVICE_HX5) && firstGen) {
        const int f = P(kFunktionAusgang, ch);
        const int present = ucGetDigAusAktiv(-1);
        for (int n = 0; n < present && n < 4; ++n) o.show({ANZ_AUS1_FU + n, TXT_AUS1_FU + n}, f == n);
        o.text(AUS_FUNKT, f < 128 ? digOut : notUsedText());
        return;
    }
    const int count = (device == DEVICE_RLQ || device == DEVICE_HX5) ? 4 : std::min(ucGetDigAusAktiv(-1), 4);
    bool any = false;
    for (int n = 1; n <= count; ++n) {
        bool used = false;
        // An output is shown when one of the parameters 1103 to 1116 drives it. A parameter not
        // visible for the channel counts as not used, so its stored value cannot light an output.
        // The scan stops at the first hit.
        for (int p = 1103; p <= 1116 && !used; ++p) {
            const int v = cSelectVisibleCtrl(p, ch) ? P(p, ch) : kNichtBenutzt;
            used = v == n - 1;
        }
        o.show({ANZ_AUS1_FU + n - 1, TXT_AUS1_FU + n - 1}, used);
        any = any || used;
    }
    // The common caption needs just one used output among those scanned.
    o.text(AUS_FUNKT, any ? digOut : notUsedText());
}

void misc(Ops& o, int layout, int ch, bool lphFirst, bool regler) {
    // Enable input in bus or local operation.
    const bool bus = iGetDeviceLocal(ch) == 0;
    o.show({ZUST(16), EIN1_KF}, !bus);
    // The enable caption and its line move because the input name is hidden in bus operation.
    const EnableInputPlace place = enableInputPlace(layout, lphFirst, bus);
    o.left(TEXT_KF, place.text);
    o.left(L1_EIN1_KF, place.line);
    o.width(L1_EIN1_KF, place.width);
    // HOLD with a fieldbus only.
    const bool online = cGetAnalyseDatenFlag() != 0;
    // The code 'A' stands for a device without a fieldbus; the whole HOLD block is hidden then.
    const bool feldbus = cGetFeldbus() != 'A';
    o.show({HS, AKTIV_HS, L1_HS, L2_HS, L3_HS, P_HS}, feldbus);
    // Both conditions go into the pair: without a fieldbus neither the number nor its off-line
    // partner may remain visible.
    o.showPair(ANZ(11), feldbus, online);
    o.showPair(ANZ(12), feldbus, online);
    o.picture(AKTIV_HS, P(205, ch) == 1 ? AKTIV_YES : AKTIV_NO);
    // LVDT.
    const bool lvdt = cGetLVDTFlag() != 0;
    o.showPair(ANZ(29), lvdt, online);
    o.showPair(ANZ(30), lvdt, online);
    o.show({TXT_ANZ29, TXT_ANZ30}, lvdt);
    // Thresholds.
    if (cGetSignalLimitFlag()) {
        const int types[2] = {1410, 1415};
        const int outs[2] = {AUS4_FF, AUS5_FF};
        const int lamps[2] = {ZUST(38), ZUST(39)};
        for (int k = 0; k < 2; ++k) {
            const int t = P(types[k], ch);
            // Types 0 and 1 both mean that there is nothing to show, unlike the windows in
            // actualBlocks(), where 1 is a working type.
            const bool off = t == 0 || t == 1;
            o.dim({outs[k], lamps[k]}, off);
            o.handler(lamps[k], off ? 0 : 10035);
        }
        // FF also carries the thresholds, which work without the controller, so it is lit again
        // here. This is why misc() has to run after actualBlocks().
        if (layout != LAYOUT_VERSTAERKER) o.dim(FF, false);
    } else if (layout != LAYOUT_VERSTAERKER) {
        o.dim(FF, !regler);
    }
    if (cGetSollwertNeuFlag()) o.dim({SOLLWERT_2, ANZ1_2, EING_SK_2}, P(516, ch) == 0);
}

}  // namespace

// Returns the left edge of the caption, the left edge of the line and the line width, in this
// order. In the last case, bus operation moves the caption from 156 to 188 and the line from 155
// to 192 and widens the line from 35 to 55.
EnableInputPlace enableInputPlace(int layout, bool lphFirst, bool bus) {
    if (lphFirst) return bus ? EnableInputPlace{523, 527, 55} : EnableInputPlace{491, 490, 35};
    if (layout == LAYOUT_VERSTAERKER) return bus ? EnableInputPlace{213, 207, 55} : EnableInputPlace{161, 155, 55};
    return bus ? EnableInputPlace{188, 192, 55} : EnableInputPlace{156, 155, 35};
}

std::string sKanalTabLabel(int channel) {
    std::string name;
    int i = 0;
    double d = 0.0;
    // A failed read and an empty name both lead to the numbered label. Channels count from 0
    // inside and from 1 on the tab, so channel 0 becomes "Channel 1" in English.
    if (cGetParamValue(kKanalNameParam, channel, &name, &i, &d) == 0 && !name.empty()) return name;
    return sSprachText("Kanal", "Channel", "Canal") + " " + std::to_string(channel + 1);
}

PageOps blockStateOps(int layout, int channel, bool regler) {
    PageOps v;
    // Only saves reallocations while the list grows; it is not a limit.
    v.reserve(400);
    Ops o{v};
    // The first channel of this layout is drawn differently from the others, and the helpers get
    // this as a flag of its own.
    const bool lphFirst = layout == LAYOUT_LPH && channel == 0;
    // The controller mode by its stored code (the value texts of 201 are in
    // the order of its selection list, not of its codes).
    std::string mode;
    // The text stays empty unless the controller function flag is set or parameter 201 is visible;
    // an empty text hides the field below.
    if (cGetReglerfunktFlag() || cSelectVisibleCtrl(201, channel)) {
        char text[100] = {};
        vGetRegmodusText(text, channel);
        // Broken in the font the page shows it in (smaller on a scaled window).
        const int page = iGetKanalPage(channel);
        // The wrapped text depends on the page's font, so the page should exist before this is
        // called. Without one, panel and control are both passed as 0.
        mode = uiWrapText(page, page ? AKT_KANAL : 0, text, kAktKanalBreite);
    }
    o.text(AKT_KANAL, mode);
    o.show(AKT_KANAL, !mode.empty());   // empty, its background would stand as a sliver
    std::string device;
    int i = 0;
    double d = 0.0;
    cGetParamValue(kGeraeteNameParam, 0, &device, &i, &d);
    o.text1252(ORVA_NAME, device);
    // The order matters for controls that get several entries: misc() comes last because it has
    // the final word on FF.
    commandBlocks(o, layout, channel, lphFirst);
    controlValue2(o, channel);
    driverBlocks(o, channel);
    outputs(o, channel);
    actualBlocks(o, layout, channel, lphFirst, regler);
    misc(o, layout, channel, lphFirst, regler);
    return v;
}

PageOps ioMarkingOps(int layout, int channel) {
    PageOps v;
    Ops o{v};
    // Black wins over the double mark, and a double over the normal blue. The yellow background is
    // set separately, so a black text can still stand on yellow.
    auto textColor = [](bool black, bool dbl) { return black ? kMarkSchwarz : (dbl ? kMarkGruen : kMarkBlau); };
    // Digital inputs.
    const auto& din = psGetCheckListe(CHECK_DIG_EIN, channel);
    const auto& sig = psGetCheckListe(CHECK_INT_SIG, channel);
    // Bounded by the list and by the number of entries the layout shows, since the two may differ.
    const int n1 = std::min(static_cast<int>(din.size()), iGetCheckListVisible(CHECK_DIG_EIN, layout));
    for (int e = 0; e < n1; ++e) {
        const CheckListEntry& x = din[static_cast<std::size_t>(e)];
        if (x.param == 0 || x.control == 0) continue;
        const int current = rawAssignment(x.param, x.sub, channel);
        // The input is fed by an internal signal here. Its double mark comes from the signal list
        // at the same position, so the two lists have to stay parallel; the size check covers a
        // shorter signal list.
        if (current >= 128 && current != kNichtBenutzt) {
            const bool dbl = e < static_cast<int>(sig.size()) && sig[static_cast<std::size_t>(e)].dbl;
            o.back(x.control, dbl ? kMarkGelb : kMarkTransparent);
            o.color(x.control, kMarkSchwarz);
            continue;
        }
        o.back(x.control, x.dbl ? kMarkGelb : kMarkTransparent);
        // The function of digital input n is stored in parameter 110 + n, for example 112 for
        // value 2. Functions 2 and 3 are drawn in black, like an input that is not used.
        const int function = x.value >= 0 ? P(110 + x.value, 0) : 0;
        const bool black = x.value == -1 || x.value == kNichtBenutzt || function == 2 || function == 3;
        o.color(x.control, textColor(black, x.dbl));
    }
    // Analog inputs.
    const auto& ain = psGetCheckListe(CHECK_ANA_EIN, channel);
    const int n2 = std::min(static_cast<int>(ain.size()), iGetCheckListVisible(CHECK_ANA_EIN, layout));
    for (int e = 0; e < n2; ++e) {
        const CheckListEntry& x = ain[static_cast<std::size_t>(e)];
        if (x.param == 0 || x.control == 0) continue;
        const int r = iGetEingangsBereich(0, e, channel);
        // Only ranges 0 and 1 show an analog input, so only they get a background from this list.
        // The position in the list serves as the input kind of the range query.
        if (r == 0 || r == 1) o.back(x.control, x.dbl ? kMarkGelb : kMarkTransparent);
    }
    // Digital outputs.
    const auto& dout = psGetCheckListe(CHECK_DIG_AUS, channel);
    const int n3 = std::min(static_cast<int>(dout.size()), iGetCheckListVisible(CHECK_DIG_AUS, layout));
    for (int e = 0; e < n3; ++e) {
        const CheckListEntry& x = dout[static_cast<std::size_t>(e)];
        if (x.param == 0 || x.value < 0 || x.value > 3) continue;
        const int n = x.value;
        const int function = P(120 + n, 0);
        // The same output appears in the error group and in the function group, and both places
        // are marked. The ids are built from the output number, so the entry's own control is not
        // needed.
        for (int c : {TXT_AUS1_FE + n, TXT_AUS1_FU + n}) {
            o.back(c, x.dbl ? kMarkGelb : kMarkTransparent);
            o.color(c, textColor(function == 2 || function == 3, x.dbl));
        }
    }
    // Internal signals.
    bool marked[8] = {};
    const int n7 = std::min(static_cast<int>(sig.size()), iGetCheckListVisible(CHECK_INT_SIG, layout));
    for (int e = 0; e < n7; ++e) {
        const CheckListEntry& x = sig[static_cast<std::size_t>(e)];
        // Internal signals are the codes 128 to 254, giving 0 to 126 here. "Not used" (255)
        // becomes 127 and is dropped by the test below.
        const int s = x.value - 128;
        if (x.param == 0 || s < 0 || s > 126) continue;
        const int mode = P(10110 + s, 0);
        const bool quiet = mode == 2 || mode == 3;
        // The page has texts for the first eight signals only; higher ones are valid but get no
        // mark.
        if (s < 8) {
            marked[s] = true;
            o.back(TXT_INTSIG_1 + s, x.dbl ? kMarkGelb : kMarkTransparent);
            o.color(TXT_INTSIG_1 + s, textColor(quiet, x.dbl));
            o.bold(TXT_INTSIG_1 + s, !quiet);
        }
    }
    for (int s = 0; s < 8; ++s) {
        // Signals without an entry are written as well; otherwise a yellow mark would stay after
        // the last assignment is removed.
        if (marked[s]) continue;
        const int mode = P(10110 + s, 0);
        const bool quiet = mode == 2 || mode == 3;
        o.back(TXT_INTSIG_1 + s, kMarkTransparent);
        o.color(TXT_INTSIG_1 + s, quiet ? kMarkSchwarz : kMarkBlau);
        o.bold(TXT_INTSIG_1 + s, !quiet);
    }
    // Solenoid outputs.
    for (const CheckListEntry& x : psGetCheckListe(CHECK_MAG_AUS, channel))
        if (x.param && x.control) o.back(x.control, x.dbl ? kMarkGelb : kMarkTransparent);
    return v;
}
