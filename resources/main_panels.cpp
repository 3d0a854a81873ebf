// The main window's panels. A channel page draws the channel's signal chain
// from left to right: command value and its scaling, fixed command values,
// ramp, (controller,) control value 2, valve type, and the two solenoid
// drivers with their solenoids; the channel enable and the HOLD command value
// (and the manual operation) sit above the chain, the actual-value path of a
// controller below it, and the outputs (error, function, monitoring, analog
// output) and the internal signals along the bottom.
//
// The positions the refresh depends on (the moving command and actual paths,
// the enable input in local and bus operation) are fixed by the refresh's
// tables; everything else is drawn here.
#include "resources/main_panels.h"

#include <array>
#include <vector>

using namespace kp;

namespace {

constexpr int kBlockW = 74;
// Blocks whose captions need more room in one of the languages: the solenoid
// drivers ("Réglage de bobine"), the outputs' blocks ("Fehlerauswertung",
// "Überwachung").
constexpr int kDriverW = 80;
constexpr int kOutputW = 92;
constexpr int kBlockH = 70;
constexpr int kLiveW = 62;
constexpr int kLiveH = 20;
constexpr int kPathY = 194;  // the command path's connecting lines
// The paths of the command and actual values begin right of their names
// ("Command 1", "Feedback 2").
constexpr int kPathStart = 90;
// The name of an input that ends at its lamp: room for the longest
// ("nicht benutzt"), shown flush right.
constexpr int kNameW = 84;
constexpr int kNameH = 16;
// The channel enable of the LPH's first page, clear of its input's caption
// in bus operation.
constexpr int kKfLph = 598;

// Columns of the blocks of one layout (left edges).
struct Columns {
    int sk, fs, rf, rp, sg, ba, junction, vt, coil, out, kf, hs, hb;
};
// The channel enable stands clear of its input's caption in bus operation
// ("En service"), the HOLD block clear of the enable's picture; the junction
// of the drivers leaves room for the valve type's input ("nicht benutzt").
constexpr Columns kColumns[ANZ_LAYOUTS] = {
    // sk   fs   rf   rp   sg   ba   jn   vt    coil  out   kf   hs   hb
    {200, 335, 470, 0, 605, 740, 850, 935, 1110, 1230, 286, 416, 0},
    {180, 315, 450, 585, 720, 855, 960, 1035, 1180, 1295, 262, 392, 585},
    {180, 315, 450, 585, 720, 855, 960, 1035, 1180, 1295, 262, 392, 585},
};

struct Builder {
    std::vector<UiControlDef> v;
    std::vector<PagePicture> pics;
    int next = DRAWING_FIRST;

    int id(int want) { return want ? want : next++; }
    void add(int c, UiKind k, int top, int left, int h, int w, const char* cap = "", int mode = UI_MODE_NORMAL,
             bool visible = true) {
        v.push_back(UiControlDef{c, k, top, left, h, w, cap, mode, 0.0, visible});
    }
    void block(int c, int top, int left, const char* cap, int h = kBlockH, int w = kBlockW) {
        add(c, UI_COMMAND_BUTTON, top, left, h, w, cap);
    }
    void text(int c, int top, int left, const char* cap, int w = 0, int h = 0) {
        add(id(c), UI_TEXT_MSG, top, left, h, w, cap);
    }
    void hline(int c, int top, int left, int width) { add(id(c), UI_DECORATION, top, left, 2, width); }
    void vline(int c, int top, int left, int height) { add(id(c), UI_DECORATION, top, left, height, 2); }
    void frame(int c, int top, int left, int h, int w) { add(id(c), UI_DECORATION, top, left, h, w); }
    void picture(int c, int top, int left, int h, int w, const char* file) {
        const int i = id(c);
        add(i, UI_PICTURE, top, left, h, w);
        if (file) pics.push_back({i, file});
    }
    void arrowRight(int c, int top, int left) { picture(c, top, left, 10, 10, "arrowRight.svg"); }
    void arrowDown(int c, int top, int left) { picture(c, top, left, 10, 10, "arrowDown.svg"); }
    void arrowUp(int c, int top, int left) { picture(c, top, left, 10, 10, "arrowUp.svg"); }
    void enable(int c, int top, int left) { picture(c, top, left, 22, 22, "aktivNo.svg"); }
    void lamp(int c, int top, int left) { add(c, UI_LED, top, left, 14, 14, "", UI_MODE_INDICATOR); }
    // A live value: the number (with its unit as label) and the "---" standing in for it off-line.
    // A page starts off-line: the number appears once a value is shown in it.
    void live(int anz, int top, int left, int w = kLiveW) {
        add(anz, UI_NUMERIC, top, left, kLiveH, w, "", UI_MODE_INDICATOR, false);
        add(offlinePartner(anz), UI_TEXT_MSG, top, left, kLiveH, w, "---");
    }
};

// A line along the command path from x0 to x1 with an arrow at its end.
void pathLine(Builder& b, int line, int arrow, int top, int x0, int x1) {
    b.hline(line, top, x0, x1 - x0 - 8);
    b.arrowRight(arrow, top - 4, x1 - 10);
}

void commandPath(Builder& b, const Columns& c, int layout) {
    // Command value 1: the positions without a second command value.
    b.text(SOLLWERT, 185, 10, "Command");
    pathLine(b, L1, P1, 193, kPathStart, c.sk);
    b.live(ANZ(1), 172, 95);
    b.text(EING_SK, 222, 70, "");
    b.block(SK, 160, c.sk, "Command\nscaling");
    b.vline(L_ERR_SK, 230, c.sk + 42, 18);
    b.arrowDown(P_ERR_SK, 248, c.sk + 38);
    b.text(ERR_SK, 260, c.sk + 30, "E-1");
    b.lamp(ZUST(1), 232, c.sk + 55);
    if (layout != LAYOUT_LPH) {
        // Command value 2 and the selection between the two.
        b.text(SOLLWERT_2, 225, 10, "Command 2");
        pathLine(b, L1_2, P1_2, 233, kPathStart, c.sk);
        b.live(ANZ1_2, 212, 95);
        b.text(EING_SK_2, 262, 70, "");
        b.text(TEXT_SK, 92, c.sk - 60, "Selection");
        b.text(EIN1_SK, 110, c.sk - 60, "");
        b.lamp(ZUST(34), 128, c.sk - 60);
        b.hline(L2_1_SK, 135, c.sk - 44, 86);
        b.vline(L2_2_SK, 135, c.sk + 42, 14);
        b.arrowDown(P2_SK, 147, c.sk + 38);
        b.enable(AKTIV_SK_1, 160, c.sk - 26);
        b.enable(AKTIV_SK_2, 238, c.sk - 26);
    }
    // Fixed command values with up to three selection inputs below.
    pathLine(b, 0, 0, kPathY, c.sk + kBlockW, c.fs);
    b.live(ANZ(2), 172, c.sk + kBlockW + 4, c.fs - c.sk - kBlockW - 14);
    b.block(FS, 160, c.fs, "Command\nvalue fixed");
    b.enable(AKTIV_FS, 136, c.fs + kBlockW - 22);
    b.arrowUp(0, 230, c.fs + 2);
    const int fsIn[3][5] = {{L1_EIN1_FS, L2_EIN1_FS, P1_EIN1_FS, EIN1_FS, ZUST(2)},
                            {L1_EIN2_FS, L2_EIN2_FS, P2_EIN2_FS, EIN2_FS, ZUST(3)},
                            {L1_EIN3_FS, L2_EIN3_FS, P3_EIN3_FS, EIN3_FS, ZUST(4)}};
    for (int k = 0; k < 3; ++k) {
        const int y = 250 + 22 * k;
        b.vline(fsIn[k][1], 240, c.fs + 6, y - 240 + 8);
        b.hline(fsIn[k][0], y + 8, c.fs + 6, 14);
        b.picture(fsIn[k][2], y + 5, c.fs + 3, 8, 8, "junction.svg");
        b.lamp(fsIn[k][4], y + 1, c.fs + 22);
        b.text(fsIn[k][3], y, c.fs + 40, "");
    }
    b.text(TEXT_FS, 262, c.fs + 40, "Number");
    if (layout != LAYOUT_VERSTAERKER) {
        // Profile control: three inputs below the ramp column.
        const int psIn[3][7] = {{L1_EIN1_PS, L2_EIN1_PS, P1_EIN1_PS, EIN1_PS, ZUST(35), TEXT_PS_1, 0},
                                {L1_EIN2_PS, L2_EIN2_PS, P1_EIN2_PS, EIN2_PS, ZUST(36), TEXT_PS_2, 0},
                                {L1_EIN3_PS, L2_EIN3_PS, P1_EIN3_PS, EIN3_PS, ZUST(37), TEXT_PS_3, 0}};
        // They stand one row lower than the fixed values' inputs and right of
        // those inputs' longest names ("nicht benutzt"), below the control
        // deviation's value.
        const char* names[3] = {"Prof/Seq", "Start", "Stop"};
        const int x = c.rf - 6;   // their common line
        for (int k = 0; k < 3; ++k) {
            const int y = 272 + 22 * k;
            b.vline(psIn[k][1], 240, x, y - 240 + 8);
            b.hline(psIn[k][0], y + 8, x, 14);
            b.picture(psIn[k][2], y + 5, x - 3, 8, 8, "junction.svg");
            b.lamp(psIn[k][4], y + 1, x + 16);
            b.text(psIn[k][5], y, x + 34, names[k]);
            b.text(psIn[k][3], y, x + 92, "");
        }
        b.hline(L3_EIN_PS, 240, c.fs + kBlockW - 20, x - c.fs - kBlockW + 22);
        b.vline(L4_EIN_PS, 230, c.fs + kBlockW - 20, 10);
    }
    // Ramp, enabled by an input from above.
    pathLine(b, 0, 0, kPathY, c.fs + kBlockW, c.rf);
    b.live(ANZ(3), 172, c.fs + kBlockW + 4, c.rf - c.fs - kBlockW - 14);
    b.block(RF, 160, c.rf, "Ramp\ngenerator");
    b.text(TEXT_RF, 104, c.rf + 20, "Enable");
    b.text(EIN1_RF, 122, c.rf + 20, "");
    b.lamp(ZUST(5), 124, c.rf + 2);
    b.vline(0, 138, c.rf + 8, 14);
    b.arrowDown(0, 150, c.rf + 4);
    b.enable(AKTIV_RF, 136, c.rf + kBlockW - 22);
}

void middlePath(Builder& b, const Columns& c, int layout) {
    int x = c.rf + kBlockW;
    if (layout != LAYOUT_VERSTAERKER) {
        pathLine(b, 0, 0, kPathY, x, c.rp);
        b.block(RP, 160, c.rp, "Controller");
        b.enable(AKTIV_RP, 136, c.rp + kBlockW - 22);
        x = c.rp + kBlockW;
        b.live(ANZ(16), 248, c.rp + 12);  // control deviation, its unit clear of the block
    }
    // Control value 2 between the ramp (or controller) and the valve type.
    b.hline(L4, kPathY, x, c.sg - x - 8);
    b.arrowRight(P4, kPathY - 4, c.sg - 10);
    if (layout != LAYOUT_VERSTAERKER) b.live(ANZ(15), 172, x + 4, c.sg - x - 14);  // controller output
    else b.live(ANZ(35), 172, x + 4, c.sg - x - 14);
    if (layout != LAYOUT_LPH) {
        b.block(SG, 160, c.sg, "Control\nvalue");
        b.text(TEXT3_STELL2, 96, c.sg, "");
        b.live(ANZ(36), 116, c.sg + 10);
        b.vline(L2_STELL2, 138, c.sg + 42, 12);
        b.arrowDown(P2_STELL2, 150, c.sg + 38);
        b.text(TEXT1_STELL2, 244, c.sg + 36, "Selection");
        b.text(EIN1_STELL2, 262, c.sg + 36, "");
        b.lamp(ZUST(40), 264, c.sg + 18);
        b.vline(L1_STELL2, 240, c.sg + 8, 31);
        b.hline(L3_STELL2, 271, c.sg + 8, 10);
        b.arrowUp(P1_STELL2, 230, c.sg + 4);
        b.vline(L4_STELL2, 232, c.sg + 76, 8);
        b.enable(AKTIV_STELL_1, 202, c.sg - 26);
        // Right of the block, clear of the value over it.
        b.enable(AKTIV_STELL_2, 116, c.sg + kBlockW);
        b.text(INFO_STELL2, 292, c.sg + 20, "linked");
        b.vline(L5_STELL2, 286, c.sg + 8, 14);
        b.arrowUp(P3_STELL2, 282, c.sg + 4);
        // Over the controller, clear of its enable picture.
        if (layout == LAYOUT_REGLER) b.live(ANZ(35), 110, c.rp + 4);
    }
    // After control value 2: the valve type.
    b.hline(L4_3, kPathY, c.sg + kBlockW, c.ba - c.sg - kBlockW - 8);
    b.arrowRight(0, kPathY - 4, c.ba - 10);
    b.live(ANZ(4), 172, c.sg + kBlockW + 4, c.ba - c.sg - kBlockW - 14);
    b.block(BA, 160, c.ba, "Valve type");
    // Its input comes up from its lamp; caption and name stand right of the
    // lamp, clear of the line down to the second driver.
    b.vline(L1_EIN1_BA, 240, c.ba + 8, 24);
    b.hline(L2_EIN1_BA, 270, c.ba + 8, 2);
    b.lamp(ZUST(6), 264, c.ba + 2);
    b.text(TEXT_BA, 244, c.ba + 19, "Solenoid 2");
    b.text(EIN1_BA, 262, c.ba + 19, "");
    b.arrowUp(P2_EIN1_VT1_2, 230, c.ba + 4);
    // From the valve type to the junction of the two drivers.
    b.hline(L4_2, kPathY, c.ba + kBlockW, c.junction - c.ba - kBlockW);
}

void driverPath(Builder& b, const Columns& c) {
    const int j = c.junction;
    b.picture(0, kPathY - 3, j - 3, 8, 8, "junction.svg");
    b.vline(0, 124, j, 70);
    // Driver 1.
    pathLine(b, 0, 0, 124, j, c.vt);
    b.live(ANZ(5), 102, j + 6, c.vt - j - 16);
    b.block(VT1, 90, c.vt, "Solenoid\ndriver 1", 64, kDriverW);
    b.enable(AKTIV_MT1, 66, c.vt + kDriverW - 22);
    b.text(TEXT_VT1, 48, c.vt + 18, "Enable");
    // The enable input's name ends left of its lamp, whatever its length.
    b.text(EIN1_VT1, 66, c.vt - kNameW + 26, "", kNameW, kNameH);
    b.lamp(ZUST(7), 68, c.vt + 30);
    b.vline(0, 82, c.vt + 36, 8);
    b.vline(0, 154, c.vt + 42, 16);
    b.arrowDown(0, 168, c.vt + 38);
    b.text(ERR_VT1_KS, 180, c.vt + 30, "E-2");
    b.lamp(ZUST(8), 156, c.vt + 55);
    pathLine(b, 0, 0, 122, c.vt + kDriverW, c.coil);
    b.live(ANZ(6), 100, c.vt + kDriverW + 4, c.coil - c.vt - kDriverW - 12);
    b.picture(0, 97, c.coil, 50, 60, "solenoid.svg");
    // The solenoid's name above its symbol (the text's first two lines are empty).
    b.text(MAGNET1, 36, c.coil + 2, "\n\nSolenoid", 60, 76);
    pathLine(b, 0, 0, 122, c.coil + 60, c.out);
    b.live(ANZ(7), 100, c.coil + 64, c.out - c.coil - 72);
    b.text(AUS_VT1, 116, c.out + 2, "");
    b.vline(0, 147, c.coil + 30, 22);
    b.arrowDown(0, 168, c.coil + 26);
    b.text(ERR_VT1_KB, 180, c.coil + 18, "E-4");
    b.lamp(ZUST(17), 156, c.coil + 44);
    // Driver 2, framed: the second solenoid of the channel.
    // Its lower edge below the error codes under driver and solenoid.
    b.frame(DECORATION_50, 212, j + 14, 152, c.out + 110 - j - 14);
    b.vline(0, kPathY, j, 100);
    b.hline(L5_4, 294, j, c.vt - j - 8);
    b.arrowRight(P5_4, 290, c.vt - 10);
    b.live(ANZ(8), 272, j + 18, c.vt - j - 28);
    b.block(VT2, 262, c.vt, "Solenoid\ndriver 2", 64, kDriverW);
    b.enable(AKTIV_MT2, 238, c.vt + kDriverW - 22);
    b.text(TEXT_VT2, 216, c.vt + 18, "Enable");
    b.text(EIN1_VT2, 242, c.vt - kNameW + 20, "", kNameW, kNameH);  // clear of the unit below
    b.lamp(ZUST(9), 246, c.vt + 30);
    b.vline(L1_EIN1_VT2, 258, c.vt + 36, 4);
    b.hline(L2_EIN1_VT2, 253, c.vt + 24, 12);
    b.picture(P2_EIN1_VT2, 249, c.vt + 22, 8, 8, "junction.svg");
    b.vline(L1_ERR_VT2_KS, 326, c.vt + 42, 10);
    b.arrowDown(P1_ERR_VT2_KS, 334, c.vt + 38);
    b.text(ERR_VT2_KS, 344, c.vt + 30, "E-3");
    b.lamp(ZUST(10), 328, c.vt + 55);
    b.hline(L7_1, 294, c.vt + kDriverW, c.coil - c.vt - kDriverW - 8);
    b.arrowRight(P7_1, 290, c.coil - 10);
    b.live(ANZ(9), 272, c.vt + kDriverW + 4, c.coil - c.vt - kDriverW - 12);
    b.picture(0, 269, c.coil, 50, 60, "solenoid.svg");
    b.text(MAGNET2, 208, c.coil + 2, "\n\nSolenoid", 60, 76);
    b.hline(L7_2, 294, c.coil + 60, c.out - c.coil - 68);
    b.arrowRight(P7_2, 290, c.out - 10);
    b.live(ANZ(10), 272, c.coil + 64, c.out - c.coil - 72);
    b.text(AUS_VT2, 288, c.out + 2, "");
    b.vline(L1_ERR_VT2_KB, 319, c.coil + 30, 16);
    b.arrowDown(P1_ERR_VT2_KB, 334, c.coil + 26);
    b.text(ERR_VT2_KB, 344, c.coil + 18, "E-5");
    b.lamp(ZUST(18), 328, c.coil + 44);
}

// Channel enable and HOLD above the chain; manual operation on controllers.
void topRow(Builder& b, const Columns& c, int layout, int kfLeft, int textLocal, int lineLocal, int lineWidth) {
    b.block(KF, 20, kfLeft, "Enable\nChannel", 60);
    b.enable(AKTIV_KF, 22, kfLeft + kBlockW + 4);
    b.text(EIN1_KF, 42, lineLocal - 140, "");
    b.lamp(ZUST(16), 44, lineLocal - 18);
    b.hline(L1_EIN1_KF, 50, lineLocal, lineWidth);
    b.text(TEXT_KF, 32, textLocal, "Enable");
    pathLine(b, 0, 0, 50, lineLocal + lineWidth - 2, kfLeft);
    // HOLD command value (fieldbus modules) above the fixed command values.
    b.block(HS, 20, c.hs, "Command\nvalue HOLD", 60);
    b.enable(AKTIV_HS, 22, c.hs - 26);
    b.live(ANZ(11), 28, c.hs + kBlockW + 6, 58);
    b.live(ANZ(12), 58, c.hs + kBlockW + 6, 58);
    b.vline(L1_HS, 80, c.hs + 42, 70);
    b.hline(L2_HS, 150, c.fs + 42, c.hs - c.fs + 2);
    b.vline(L3_HS, 150, c.fs + 42, 2);
    b.arrowDown(P_HS, 150, c.fs + 38);
    if (layout == LAYOUT_VERSTAERKER) return;
    b.block(HB, 20, c.hb, "Manual\noperation", 60);
    b.enable(AKTIV_HB, 22, c.hb - 26);
    b.vline(L1_HB, 80, c.hb + 42, 70);
    b.arrowDown(P_HB, 150, c.hb + 38);
    const int inputs[4][6] = {{EIN1_HB, ZUST(30), TEXT_HB, L1_HB_1, P_HB_1, L2_HB_1},
                              {EIN2_HB, ZUST(31), TEXT_HB_VOR, L_HB_2, P_HB_2, 0},
                              {EIN3_HB, ZUST(32), TEXT_HB_RUECK, L_HB_3, P_HB_3, 0},
                              {EIN4_HB, ZUST(33), TEXT_HB_EIL, L_HB_4, P_HB_4, 0}};
    const char* captions[4] = {"Enable", "Forward", "Backward", "Fast speed"};
    for (int k = 0; k < 4; ++k) {
        const int y = 14 + 20 * k;
        const int x = c.hb + kBlockW;
        b.hline(inputs[k][3], y + 7, x, 22);
        b.picture(inputs[k][4], y + 3, x, 8, 8, "junction.svg");
        b.lamp(inputs[k][1], y, x + 24);
        b.text(inputs[k][2], y, x + 42, captions[k]);
        // The names of the inputs stand clear of the longest caption
        // ("Vitesse rapide").
        b.text(inputs[k][0], y, x + 165, "");
        if (inputs[k][5]) b.vline(inputs[k][5], y + 7, x + 2, 2);
    }
}

void actualPath(Builder& b, const Columns& c, int layout, bool lphFirst) {
    // Actual value 1: the positions without a second actual value.
    b.text(ISTWERT, 375, 10, "Feedback");
    pathLine(b, L1_IW, P1_IW, 383, kPathStart, c.sk);
    b.live(lphFirst ? ANZ13_1 : ANZ(13), 362, 95);
    b.text(lphFirst ? EING_IK_1 : EING_IK, 392, 70, "");
    b.block(IK, 350, c.sk, "Feedback\nscaling");
    b.vline(L_ERR_IK, 420, c.sk + 42, 18);
    b.arrowDown(P_ERR_IK, 438, c.sk + 38);
    b.text(ERR_IK, 450, c.sk + 30, "E-6");
    b.lamp(ZUST(21), 422, c.sk + 55);
    if (lphFirst) {
        // The LPH's encoder and its two LVDTs, 60 apart: each input's name
        // under its line clears the unit over the next value.
        b.text(ISTWERT_1, 435, 10, "LVDT 1");
        b.hline(0, 443, kPathStart, c.sk - kPathStart - 8);
        b.live(ANZ13_2, 422, 95);
        b.text(EING_IK, 452, 70, "");
        b.text(ISTWERT_2, 495, 10, "LVDT 2");
        b.hline(0, 503, kPathStart, c.sk - kPathStart - 8);
        b.live(ANZ(13), 482, 95);
        b.text(EING_IK_2, 512, 70, "");
        // Three values over each other, each with its unit above it.
        b.live(ANZ14_1, 500, c.sk + kBlockW + 10);
        b.live(ANZ14_2, 536, c.sk + kBlockW + 10);
        b.live(ANZ(27), 572, c.sk + kBlockW + 10);
    } else {
        b.text(ISTWERT_2, 415, 10, "Feedback 2");
        pathLine(b, L1_4, P1_4, 423, kPathStart, c.sk);
        b.live(ANZ(31), 402, 95);
        b.text(EING_IK_2, 432, 70, "");
        b.enable(AKTIV_IK_1, 350, c.sk - 26);
        b.enable(AKTIV_IK_2, 428, c.sk - 26);
    }
    if (layout == LAYOUT_REGLER) {
        b.text(TEXT_IK, 478, 20, "Selection");
        b.text(EIN1_IK, 496, 20, "");
        b.lamp(ZUST(41), 498, c.sk - 30);
        b.hline(L2_1_IK, 505, c.sk - 14, 26);
        b.vline(L2_2_IK, 430, c.sk + 10, 77);
        b.arrowUp(P2_IK, 420, c.sk + 6);
        b.live(ANZ(34), 395, c.sk + kBlockW + 10);
    }
    // Into the controller from below.
    const int x = c.rp + 42;
    b.hline(0, 385, c.sk + kBlockW, x - c.sk - kBlockW);
    b.vline(0, 240 + kLiveH + 20, x, 385 - 280 + 2);
    b.arrowUp(0, 230, x - 4);
    b.live(ANZ(14), 362, c.sk + kBlockW + 10);
}

void monitoring(Builder& b, const Columns& c, int layout) {
    const int top = layout == LAYOUT_VERSTAERKER ? 420 : 520;
    const int left = layout == LAYOUT_VERSTAERKER ? c.rf : c.rp - 60;
    b.block(FF, top, left, "Monitoring", 60, kOutputW);
    // From the path down to the monitoring: down before the control value's
    // block (clear of the texts below the controller) and along to the
    // monitoring's middle, the arrow into the block.
    const int mitte = left + kOutputW / 2;
    b.vline(L4_1, kPathY, c.sg - 31, top - kPathY - 10);
    b.arrowDown(P4_1, top - 10, mitte - 4);
    b.hline(L4_FF, top - 10, mitte, c.sg - 31 - mitte + 2);
    const int x = left + kOutputW;
    int row = 0;
    auto output = [&](int lineA, int lineB, int arrow, int lampId, int textId, const char* cap) {
        const int y = top - 4 + 16 * row++;
        b.hline(lineA, y + 7, x, 16);
        if (lineB) b.hline(lineB, y + 7, x + 16, 4);
        b.arrowRight(arrow, y + 3, x + 16);
        b.lamp(lampId, y, x + 28);
        b.text(textId, y, x + 46, cap);
    };
    if (layout != LAYOUT_VERSTAERKER) {
        output(0, 0, 0, ZUST(22), AUS1_FF, "Target window");
        output(0, 0, 0, ZUST(23), AUS2_FF, "Trailing window");
        output(0, 0, 0, ZUST(24), AUS3_FF, "Solenoid off");
    }
    output(L_FF_4a, L_FF_4b, P_FF_4, ZUST(38), AUS4_FF, "Switching threshold 1");
    output(L_FF_5a, L_FF_5b, P_FF_5, ZUST(39), AUS5_FF, "Switching threshold 2");
}

void bottomRow(Builder& b, const Columns& c, int layout) {
    // Error evaluation and function, each with its digital outputs.
    const int ex = c.ba + 40;
    b.text(FEHLER, 470, ex, "Error");
    b.block(ERR, 488, ex, "Error\nevaluation", 56, kOutputW);
    b.text(FUNKTION, 560, ex, "Function");
    b.frame(DECORATION_88, 552, ex - 6, 90, c.out + 110 - ex);
    b.block(FUNKT, 578, ex, "Function", 56, kOutputW);
    b.picture(PICTURE_52, 590, ex + kOutputW + 6, 30, 30, "function.svg");
    const int ox = ex + kOutputW + 44;
    b.hline(L_AUS_ERR, 515, ex + kOutputW, 40);
    b.text(AUS_ERR, 508, ox, "DigOut");
    b.text(AUS_FUNKT, 598, ox, "DigOut");
    b.hline(L_AUS_FUNKT, 605, ex + kOutputW + 36, 4);
    for (int k = 0; k < 4; ++k) {
        const int x = ox + 58 + 40 * k;
        static const char* numbers[4] = {"1", "2", "3", "4"};
        b.lamp(kp::ANZ_AUS1_FE + k, 510, x);
        b.text(kp::TXT_AUS1_FE + k, 508, x + 16, numbers[k], 18);
        b.lamp(kp::ANZ_AUS1_FU + k, 600, x);
        b.text(kp::TXT_AUS1_FU + k, 598, x + 16, numbers[k], 18);
    }
    // Analog output.
    if (layout != LAYOUT_LPH) {
        const int ax = layout == LAYOUT_VERSTAERKER ? c.sk : c.sk + 150;
        const int ay = 600;
        b.text(ANAAUS, ay - 18, ax, "AnaOut");
        b.text(AUSWAHL_AA, ay + 62, ax, "");
        b.hline(L2_AA, ay + 30, ax - 60, 52);
        b.arrowRight(P2_AA, ay + 26, ax - 10);
        b.block(AA, ay, ax, "Analog\noutput", 56);
        b.enable(AKTIV_AA, ay - 24, ax + kBlockW - 22);
        b.hline(L1_AA, ay + 30, ax + kBlockW, 100);
        b.arrowRight(P1_AA, ay + 26, ax + kBlockW + 92);
        // Two values over each other above the line out of the block, each
        // with its unit above it.
        b.live(ANZ(32), ay - 29, ax + kBlockW + 20, 66);
        b.live(ANZ(33), ay + 8, ax + kBlockW + 20, 66);
        b.text(AUS_AA, ay + 22, ax + kBlockW + 106, "");
    }
    // Internal signals along the bottom left, their frame below the analog
    // output's selection: the lamps on the line, each number above the line
    // beside its lamp.
    const int iy = 692;
    b.text(TXT_INTSIG, iy - 2, 10, "IntSig");
    b.picture(P1_INTSIG, iy + 3, 62, 8, 8, "junction.svg");
    b.hline(L1_INTSIG, iy + 7, 66, 320);
    b.vline(L2_INTSIG, iy - 10, 66, 30);
    b.vline(L3_INTSIG, iy - 10, 386, 30);
    b.hline(L4_INTSIG, iy - 10, 66, 320);
    for (int k = 0; k < 8; ++k) {
        b.lamp(ANZ_INTSIG_1 + k, iy, 76 + 38 * k);
        static const char* numbers[8] = {"1", "2", "3", "4", "5", "6", "7", "8"};
        b.text(TXT_INTSIG_1 + k, iy - 8, 92 + 38 * k, numbers[k], 18);
    }
    // LVDT values, the module's name and controller mode, the error frame.
    b.text(TXT_ANZ29, 540, 10, "LVDT Comd");
    b.live(ANZ(29), 540, 90);
    b.text(TXT_ANZ30, 566, 10, "LVDT Fdbk");
    b.live(ANZ(30), 566, 90);
}

std::vector<UiControlDef> buildPage(int layout, bool lphFirst, std::vector<PagePicture>& pics) {
    Builder b;
    const Columns& c = kColumns[layout];
    // The error frame first, so that it lies behind everything.
    b.add(ERR_RAHMEN, UI_COMMAND_BUTTON, 2, 2, kPageHeight - 34, kPageWidth - 6, "", UI_MODE_INDICATOR, false);
    b.text(ORVA_NAME, 6, c.out - 60, "", 170);
    b.text(AKT_KANAL, 28, c.out - 60, "", kAktKanalBreite);
    if (layout == LAYOUT_VERSTAERKER) topRow(b, c, layout, c.kf, 161, 155, 55);
    else if (!lphFirst) topRow(b, c, layout, c.kf, 156, 155, 35);
    else topRow(b, c, layout, kKfLph, 491, 490, 35);
    commandPath(b, c, layout);
    middlePath(b, c, layout);
    driverPath(b, c);
    if (layout != LAYOUT_VERSTAERKER) actualPath(b, c, layout, lphFirst);
    monitoring(b, c, layout);
    bottomRow(b, c, layout);
    if (lphFirst) {
        // The linear power head's motor controller and its calibration input.
        b.block(MR, 20, 20, "Linear\nPower\nHead", 70, 110);
        b.text(TEXT1_LPH, 96, 20, "Calibration mode");
        b.lamp(ZUST(27), 116, 20);
        b.text(EIN1_LPH, 114, 40, "");
    }
    pics = std::move(b.pics);
    return std::move(b.v);
}

struct PageDefs {
    std::array<std::vector<UiControlDef>, 4> controls;  // amplifier, controller, LPH, LPH channel 1
    std::array<std::vector<PagePicture>, 4> pictures;
    std::array<UiPanelDef, 4> defs{};
    PageDefs() {
        for (int i = 0; i < 4; ++i) {
            const int layout = i == 3 ? LAYOUT_LPH : i;
            controls[static_cast<std::size_t>(i)] = buildPage(layout, i == 3, pictures[static_cast<std::size_t>(i)]);
            defs[static_cast<std::size_t>(i)] = UiPanelDef{"", 0, 0, kPageHeight, kPageWidth,
                                                           controls[static_cast<std::size_t>(i)]};
        }
    }
};
const PageDefs& pages() {
    static const PageDefs p;
    return p;
}
std::size_t pageIndex(int layout, int channel) {
    if (layout < 0 || layout >= ANZ_LAYOUTS) layout = LAYOUT_VERSTAERKER;
    return layout == LAYOUT_LPH && channel == 0 ? 3 : static_cast<std::size_t>(layout);
}

constexpr UiControlDef kMainControls[] = {
    {MAIN_BACKGROUND, UI_DECORATION, 0, 0, kMainPanelHeight, kMainPanelWidth, ""},
    {MAIN_TAB_KANAL, UI_TAB, kTabTop, 4, kTabHeight, kMainPanelWidth - 8, ""},
    {MAIN_TIMER_ENABLE, UI_COMMAND_BUTTON, 2, kMainPanelWidth - 156, 22, 86, "Timer"},
    {MAIN_TASTE_HIDDEN_0, UI_COMMAND_BUTTON, 2, kMainPanelWidth - 66, 22, 60, "", UI_MODE_NORMAL, 0.0, false},
    {MAIN_TIMER, UI_TIMER, 0, 0, 0, 0, ""},
};
constexpr UiPanelDef kMainPanels[ANZ_LAYOUTS] = {
    {"ORVA", -1, -1, kMainPanelHeight, kMainPanelWidth, kMainControls},
    {"ORVA", -1, -1, kMainPanelHeight, kMainPanelWidth, kMainControls},
    {"ORVA", -1, -1, kMainPanelHeight, kMainPanelWidth, kMainControls},
};

}  // namespace

const UiPanelDef& mainPanelDef(int layout) {
    if (layout < 0 || layout >= ANZ_LAYOUTS) layout = LAYOUT_VERSTAERKER;
    return kMainPanels[layout];
}

const UiPanelDef& channelPageDef(int layout, int channel) { return pages().defs[pageIndex(layout, channel)]; }

std::span<const PagePicture> channelPagePictures(int layout, int channel) {
    return pages().pictures[pageIndex(layout, channel)];
}
