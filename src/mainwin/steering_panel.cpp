/*
 * Builds the steering overview window and keeps it up to date. One Zustand object holds the
 * window's handle, the controls of each axle row and a list that ties parameters to controls.
 * vShowMainQRNPanel copies the first axle's row for the further axles, then builds the list and
 * the callbacks from those copies, so that order matters. iRefreshDatenMainQRNPanel walks the list
 * and redraws what changed, while vShowOnLineDatenMainQRNPanel switches between values and
 * placeholders. Clicks leave the window through the functions registered in dienste, and an empty
 * one is skipped.
 */
#include "mainwin/steering_panel.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "catalogue/names.h"
#include "catalogue/state_access.h"
#include "catalogue/value_store.h"
#include "catalogue/value_texts.h"
#include "core/device_state.h"
#include "resources/steering_panels.h"
#include "ui/help.h"
#include "ui/language.h"
#include "ui/message_box.h"
#include "ui/text1252.h"

namespace {

constexpr int kGruen = 0x00C000;
constexpr int kRot = 0xFF0000;
constexpr int kRahmen = 0x000000;
constexpr int kRadFarbe = 0x404040;
constexpr int kAchsenAbstand = kQrnZeilenAbstand;
constexpr int kNeuHoeher = 65;          // a new window moves up by half a row per further axle
constexpr int kEinstVerschiebung = 180;
constexpr int kFrontUntenLabel = 70;
constexpr int kFrontObenLabel = -20;
constexpr int kHilfeDokument = 9;
constexpr int kHilfeKontext = 5310;
// The wheel parameters depend on this limit. Eight wheels use 10870 to 10877 for the actual angles
// and 10878 to 10885 for the pressures, directly followed by kSollParam at 10886. With a fifth
// axle, wheel 8 would read its angle from 10878, the pressure of wheel 0.
constexpr int kMaxAchsen = 4;

// Parameters of the steering controller's main data.
constexpr int kSollParam = 10886;
constexpr int kSollAllgParam = 10887;
constexpr int kModusParam = 10888;
constexpr int kFrontParam = 10889;
constexpr int kSperreParam = 10890;
constexpr int kSollWinkelParam = 10860;
constexpr int kIstWinkelParam = 10870;
constexpr int kDruckParam = 10878;
constexpr int kStatusParam = 10850;
constexpr int kKanalNameParam = 301;

// Tips of the buttons (vShowControlTip).
constexpr int kTippSteeringUnit = 54;
constexpr int kTippEinst = 55;
constexpr int kTippBedienung = 56;

// Slots of an axle row.
enum : int {
    // Each side has 13 slots in the same order, so a right-hand slot is the left one plus
    // S_RECHTS: the actual angle is slot 4 on the left and 17 on the right. In the value groups
    // the placeholder follows the value and the unit text comes two slots after it;
    // vRefreshMainQRNPanel relies on that distance.
    S_TXT_L = 0, S_W_L, S_oW_L, S_W_L_ENH, S_Y_L, S_oY_L, S_Y_L_ENH, S_P_L, S_oP_L, S_P_L_ENH, S_ERR_L, S_STAT_L,
    S_RAD_L, S_RECHTS = 13,
};

enum Art : int { ART_ZAHL = 0, ART_FEHLER = 1, ART_STATUS = 2, ART_MODUS = 3, ART_FRONT = 4 };

// One displayed value: the parameter it is read from, the control that shows it, and for numbers
// the placeholder that takes its place off line. art selects the branch in eintragZeigen.
struct Eintrag {
    int param = 0;
    int ctrl = 0;
    int platzhalter = 0;
    int rad = -1;
    Art art = ART_ZAHL;
    int dreht = -1;       // the wheel whose drawing an angle turns, -1 none
};

// The two outlines mirror each other about x = 100: x = 40 on the left matches 160 on the right,
// 70 matches 130 and 96 matches 104. The first point is repeated at the end to close the outline,
// and a changed outline must keep this.
constexpr QRNRadZeichnung kLinks = {{{40, 35}, {70, 35}, {70, 60}, {96, 60}, {96, 80}, {70, 80}, {70, 105}, {40, 105}, {40, 35}}};
constexpr QRNRadZeichnung kRechts = {
    {{130, 35}, {160, 35}, {160, 105}, {130, 105}, {130, 80}, {104, 80}, {104, 60}, {130, 60}, {130, 35}}};
// The pivots lie in the middle of the stub's inner edge, which runs from y = 60 to y = 80, so a
// turned wheel stays attached to its axle there.
constexpr std::pair<int, int> kLinksMitte = {96, 70};
constexpr std::pair<int, int> kRechtsMitte = {104, 70};

constexpr SprachText kTitel = {{" QRN Hauptfenster", " QRN Main Panel", " QRN Main Panel"}};
constexpr SprachText kSchliessen = {{"__Schliessen", "__Close", "__Fermer"}};
constexpr SprachText kHilfe = {{"__Hilfe", "__Help", "A__ide"}};
constexpr SprachText kRadBewegen = {{"Rad direkt bewegen", "Move wheel directly", "Déplacement roue directement"}};
constexpr SprachText kSollDirekt = {
    {"Sollwert direkt vorgeben", "Set command value directly", "Définir valeur de consigne directement"}};

// State of the one window. zuletzt runs parallel to liste, index by index, and must be resized
// with it. ersteAuffrischung is false until a refresh has drawn every entry. direktFreigabe and
// dienste are left untouched when the window is deleted, so they hold for the next one.
struct Zustand {
    int panel = 0;
    int achsen = 0;
    std::array<std::array<int, 26>, kMaxAchsen> zeilen{};
    std::array<int, kMaxAchsen> achsBild{};
    std::vector<Eintrag> liste;
    std::vector<double> zuletzt;
    bool ersteAuffrischung = false;
    int direktFreigabe = 0;
    int letzteFreigabe = -1;
    int blink = 0;
    int blinkZaehler = 0;
    std::string bedienungBild;
    std::string frontBild;
    QRNRadZeichnung links = kLinks;
    QRNRadZeichnung rechts = kRechts;
    std::array<QRNRadZeichnung, 2 * kMaxAchsen> gezeigt{};
    QRNPanelDienste dienste;
};

Zustand& st() {
    static Zustand z;
    return z;
}

std::string bild(const char* name) { return std::string(pcGetProgrammPfad()) + "/pictures/" + name; }

// Brings both number types to double: a parameter of type class 2 delivers d, the others i. A
// failed read counts as 0.0, which the callers cannot tell from a real zero.
double wert(int param) {
    int i = 0;
    double d = 0.0;
    std::string t;
    if (cGetParamValue(param, 0, &t, &i, &d) != 0) return 0.0;
    return iGetParamTypeClass(iGetParamTypeOf(param)) == 2 ? d : static_cast<double>(i);
}

// Gives 0 for an axle beyond the current count or a slot outside 0 to 25. Control numbers of rows
// that are not built are therefore not handed out.
int zeilenCtrl(int achse, int slot) {
    if (achse < 0 || achse >= st().achsen || slot < 0 || slot >= 26) return 0;
    return st().zeilen[static_cast<std::size_t>(achse)][static_cast<std::size_t>(slot)];
}

// The canvas of a wheel (even wheels left, odd right).
int radCanvas(int rad) { return zeilenCtrl(rad / 2, rad % 2 == 0 ? S_RAD_L : S_RECHTS + S_RAD_L); }

void zeichne(int rad, const QRNRadZeichnung& z) {
    const int p = st().panel;
    const int c = radCanvas(rad);
    // Without a window or a canvas nothing is drawn, and gezeigt keeps its former entry.
    if (p <= 0 || c <= 0) return;
    uiCanvasClear(p, c);
    uiCanvasSetPen(p, c, kRahmen, 1);
    uiCanvasSetFill(p, c, kRadFarbe);
    uiCanvasDrawPolygon(p, c, z);
    st().gezeigt[static_cast<std::size_t>(rad)] = z;
}

void zeigeFront(int v) {
    auto& s = st();
    // Only 1 shows the front at the bottom; 0 and other values show it at the top.
    const bool unten = v == 1;
    s.frontBild = unten ? "QRNFrontUnten.svg" : "QRNFrontOben.svg";
    uiSetPictureFile(s.panel, QRN_FRONT, bild(s.frontBild.c_str()));
    int top = 0, left = 0;
    // The label is placed from the picture's present position, because achsenKopieren moves the
    // picture down for each further axle.
    uiGetGeometry(s.panel, QRN_FRONT, &top, &left, nullptr, nullptr);
    uiSetLabelPosition(s.panel, QRN_FRONT, top + (unten ? kFrontUntenLabel : kFrontObenLabel), left);
}

void zeigeBedienung(int zustand) {
    auto& s = st();
    s.bedienungBild = zustand ? "QRNBedienungAkt.svg" : "QRNBedienung.svg";
    uiSetPictureFile(s.panel, QRN_BEDIENUNG, bild(s.bedienungBild.c_str()));
}

void eintragZeigen(std::size_t i, double v) {
    auto& s = st();
    const Eintrag& e = s.liste[i];
    const int iv = static_cast<int>(v);
    switch (e.art) {
    case ART_ZAHL:
        uiSetDouble(s.panel, e.ctrl, v);
        if (e.dreht >= 0) {
            // The value is in degrees, the rotation takes radians: 90 becomes about 1.571. The
            // call turns both stored drawings, but only the one for this wheel's side is drawn, so
            // each wheel keeps its own angle on its canvas.
            vRotatePolygon(v * std::numbers::pi / 180.0);
            zeichne(e.dreht, e.dreht % 2 == 0 ? s.links : s.rechts);
        }
        break;
    // Bit 3 reports the error, so the lamp is inverted: status 0x08 gives 0 and shows red, 0x00
    // gives 1 and shows green.
    case ART_FEHLER: uiSetInt(s.panel, e.ctrl, (iv & 0x08) == 0 ? 1 : 0); break;
    // Bits 1 and 2 must both be set: 0x06 gives 1, while 0x02 or 0x04 alone gives 0. The other
    // bits have no influence.
    case ART_STATUS: uiSetInt(s.panel, e.ctrl, (iv & 0x06) == 0x06 ? 1 : 0); break;
    case ART_MODUS: uiSetText(s.panel, e.ctrl, sQRNLenkModusText(iv)); break;
    case ART_FRONT: zeigeFront(iv); break;
    }
}

// Takes its control numbers from zeilen, so the axle rows must exist first. There are four entries
// for the vehicle and five for each wheel, which makes 24 for two axles. The status parameter of a
// wheel appears twice, once for each lamp.
void listeBauen() {
    auto& s = st();
    s.liste.clear();
    s.liste.push_back({kSollParam, QRN_SOLL, QRN_oSOLL, -1, ART_ZAHL, -1});
    s.liste.push_back({kSollAllgParam, QRN_SOLL_ALLG, QRN_oSOLL_ALLG, -1, ART_ZAHL, -1});
    s.liste.push_back({kModusParam, QRN_MODE, 0, -1, ART_MODUS, -1});
    s.liste.push_back({kFrontParam, QRN_FRONT, 0, -1, ART_FRONT, -1});
    for (int a = 0; a < s.achsen; ++a) {
        for (int seite = 0; seite < 2; ++seite) {
            const int rad = 2 * a + seite;
            const int o = seite * S_RECHTS;
            s.liste.push_back({kSollWinkelParam + rad, zeilenCtrl(a, o + S_W_L), zeilenCtrl(a, o + S_oW_L), rad, ART_ZAHL, -1});
            s.liste.push_back({kIstWinkelParam + rad, zeilenCtrl(a, o + S_Y_L), zeilenCtrl(a, o + S_oY_L), rad, ART_ZAHL, rad});
            s.liste.push_back({kDruckParam + rad, zeilenCtrl(a, o + S_P_L), zeilenCtrl(a, o + S_oP_L), rad, ART_ZAHL, -1});
            s.liste.push_back({kStatusParam + rad, zeilenCtrl(a, o + S_ERR_L), 0, rad, ART_FEHLER, -1});
            s.liste.push_back({kStatusParam + rad, zeilenCtrl(a, o + S_STAT_L), 0, rad, ART_STATUS, -1});
        }
    }
    s.zuletzt.assign(s.liste.size(), 0.0);
}

// Shared handler of the three setting buttons. Returns 1 when the event was used and 0 when it was
// not, also for a click on a dimmed button.
int knopfEreignis(const UiEvent& ev, int tipp) {
    if (ev.kind == UI_EVENT_MOUSE_MOVE) {
        vShowControlTip(ev.panel, ev.control, tipp, nullptr);
        return 1;
    }
    // The picture QRN_PICTURE_3 also reacts to a plain left click, which the other controls here
    // ignore.
    const bool klick = ev.kind == UI_EVENT_COMMIT || (ev.control == QRN_PICTURE_3 && ev.kind == UI_EVENT_LEFT_CLICK);
    if (!klick || uiGetDimmed(ev.panel, ev.control)) return 0;
    if (st().dienste.blockFenster) st().dienste.blockFenster(ev.control);
    return 1;
}

// Copies the first axle's row and picture for the further axles and moves
// what lies below the rows.
void achsenKopieren(bool neu) {
    auto& s = st();
    const int p = s.panel;
    // Axle 0 uses the controls of the loaded panel itself; they stay where they are and serve as
    // the pattern for every copy.
    for (int i = 0; i < 26; ++i) s.zeilen[0][static_cast<std::size_t>(i)] = kQrnZeile[i];
    s.achsBild[0] = QRN_PICTURE;
    for (int a = 1; a < s.achsen; ++a) {
        auto kopie = [&](int ctrl) {
            int top = 0, left = 0;
            uiGetGeometry(p, ctrl, &top, &left, nullptr, nullptr);
            // Each copy is placed relative to the first row, so axle 2 lies two row distances
            // below it. A copy that fails is stored as 0, the value that stands for no control.
            const int n = uiDuplicateControl(p, ctrl, p, top + a * kAchsenAbstand, left);
            return n > 0 ? n : 0;
        };
        s.achsBild[static_cast<std::size_t>(a)] = kopie(QRN_PICTURE);
        for (int i = 0; i < 26; ++i) s.zeilen[static_cast<std::size_t>(a)][static_cast<std::size_t>(i)] = kopie(kQrnZeile[i]);
        for (int c : {QRN_MODE, QRN_FRONT, QRN_ORVA_MODE, QRN_TASTE_ENDE, QRN_TASTE_HELP}) {
            int top = 0, left = 0;
            uiGetGeometry(p, c, &top, &left, nullptr, nullptr);
            // These controls move one row per pass from wherever they stand, so with four axles
            // they end up three rows lower.
            uiSetGeometry(p, c, top + kAchsenAbstand, -1, -1, -1);
        }
        int top = 0, left = 0, h = 0, w = 0;
        uiGetPanelGeometry(p, &top, &left, &h, &w);
        // The window grows by one row per further axle. Only a new window is also moved up, by 195
        // for four axles; one that is rebuilt keeps the place vShowMainQRNPanel has just given it.
        uiSetPanelGeometry(p, neu ? top - kNeuHoeher : -1, -1, h + kAchsenAbstand, -1);
    }
    int top = 0;
    uiGetGeometry(p, QRN_EINST, &top, nullptr, nullptr, nullptr);
    // This shift is made once and does not depend on the number of axles.
    uiSetGeometry(p, QRN_EINST, top + kEinstVerschiebung, -1, -1, -1);
}

void callbacksSetzen() {
    auto& s = st();
    const int p = s.panel;
    for (int a = 0; a < s.achsen; ++a) {
        for (int seite = 0; seite < 2; ++seite) {
            const int rad = 2 * a + seite;
            const int o = seite * S_RECHTS;
            // The wheel's name and its drawing share one callback. The wheel number is captured by
            // value, because the loop variable is gone when the click comes.
            for (int slot : {o + S_TXT_L, o + S_RAD_L})
                uiSetCallback(p, zeilenCtrl(a, slot), [rad](const UiEvent& ev) { return iActivateAxle_cb(ev, rad); });
        }
    }
    uiSetCallback(p, QRN_TASTE_ENDE, vQRNClose_cb);
    uiSetCallback(p, QRN_TASTE_HELP, vQRNHelp_cb);
    for (int c : {QRN_PICTURE_3, QRN_COMMANDBUTTON})
        uiSetCallback(p, c, [](const UiEvent& ev) { return knopfEreignis(ev, kTippSteeringUnit); });
    uiSetCallback(p, QRN_EINST, [](const UiEvent& ev) { return knopfEreignis(ev, kTippEinst); });
    uiSetCallback(p, QRN_BEDIENUNG, [](const UiEvent& ev) { return knopfEreignis(ev, kTippBedienung); });
}

void texteSetzen() {
    const int p = st().panel;
    // The texts that follow the user's language are kept in a function of their own, so a language
    // change can repeat them without building the window again.
    vQRNTexteSprache();
    uiSetText(p, QRN_TEXTMSG, "Straddle Carrier Main Overview");
    uiSetBold(p, QRN_TEXTMSG, true);
    std::string name;
    // The caption is replaced only when a name was found; otherwise the panel's own caption stays.
    if (cGetParamName(name, kSollParam, 0, 0) == 1) uiSetCaption(p, QRN_SOLL, name);
    if (cGetParamName(name, kSollAllgParam, 0, 0) == 1) uiSetCaption(p, QRN_SOLL_ALLG, name);
    uiSetPictureFile(p, QRN_PFEIL, bild("arrowUp.svg"));
    uiSetPictureFile(p, QRN_PICTURE_3, bild("QRNSteeringUnit.svg"));
    for (int a = 0; a < st().achsen; ++a) {
        uiSetPictureFile(p, st().achsBild[static_cast<std::size_t>(a)], bild("QRNAchse.svg"));
        for (int seite = 0; seite < 2; ++seite) {
            const int o = seite * S_RECHTS;
            for (int slot : {o + S_ERR_L, o + S_STAT_L}) {
                // On is green and off is red for both lamps; eintragZeigen chooses its values to
                // suit that.
                uiSetOnColor(p, zeilenCtrl(a, slot), kGruen);
                uiSetOffColor(p, zeilenCtrl(a, slot), kRot);
            }
            for (int slot : {o + S_oW_L, o + S_oY_L, o + S_oP_L}) uiSetText(p, zeilenCtrl(a, slot), "---");
        }
    }
    for (int c : {QRN_oSOLL, QRN_oSOLL_ALLG}) uiSetText(p, c, "---");
}

}  // namespace

// ------------------------------------------------------------------ rules

QRNRadZeichnung sQRNRadGedreht(bool links, double angle) {
    const QRNRadZeichnung& roh = links ? kLinks : kRechts;
    const auto [cx, cy] = links ? kLinksMitte : kRechtsMitte;
    const double c = std::cos(angle), s = std::sin(angle);
    QRNRadZeichnung z{};
    for (std::size_t i = 0; i < roh.size(); ++i) {
        // Starts from the unturned outline each time, so rounding to whole pixels does not add up
        // over many refreshes. A left wheel turned by a quarter (pi / 2) moves its corner (40,
        // 35): dx = -56 and dy = -35 give x = 35 + 96 = 131 and y = -56 + 70 = 14.
        const double dx = roh[i].first - cx, dy = roh[i].second - cy;
        z[i] = {static_cast<int>(std::lround(c * dx - s * dy + cx)), static_cast<int>(std::lround(s * dx + c * dy + cy))};
    }
    return z;
}

std::string sQRNLenkModusText(int mode) {
    switch (mode) {
    case 0: return "Ackerman steering mode";
    case 1: return "Front/Rear steering mode";
    case 2: return "Crab steering mode";
    case 3: return "Maintenance mode";
    default: return "No modus selected";
    }
}

// Only computes and stores the drawings; nothing appears until zeichne is called. The next call
// overwrites both, so a drawing must be used before another angle is set.
void vRotatePolygon(double angle) {
    st().links = sQRNRadGedreht(true, angle);
    st().rechts = sQRNRadGedreht(false, angle);
}

void vSetWheelsStraight() {
    vRotatePolygon(0.0);
    for (int r = 0; r < 2 * st().achsen; ++r) zeichne(r, r % 2 == 0 ? st().links : st().rechts);
}

// ------------------------------------------------------------------ window

void vShowMainQRNPanel() {
    auto& s = st();
    // At least one and at most four axles are shown. An odd number of channels is cut by the later
    // division: 5 channels give 2 axles, so wheel 4 gets no row.
    const int raeder = std::clamp(static_cast<int>(cGetAnzAktKanaele()), 2, 2 * kMaxAchsen);
    const bool neu = !(s.panel > 0 && uiPanelExists(s.panel));
    int top = -1, left = -1;
    if (!neu) {
        // The place is read before the old window is discarded, so that the new one can open
        // there.
        uiGetPanelGeometry(s.panel, &top, &left, nullptr, nullptr);
        uiDiscardPanel(s.panel);
    }
    s.panel = iLoadQrnMainPanel(0);
    if (s.panel <= 0) {
        s.panel = 0;
        return;
    }
    if (!neu) uiSetPanelGeometry(s.panel, top, left, -1, -1);
    // Must be set before the rows are copied, since the loops below and zeilenCtrl go by this
    // number.
    s.achsen = raeder / 2;
    s.zeilen = {};
    s.achsBild = {};
    s.gezeigt = {};
    achsenKopieren(neu);
    texteSetzen();
    listeBauen();
    callbacksSetzen();
    // -1 differs from both 0 and 1, so the next refresh sets the operation button's picture again
    // for the new window.
    s.letzteFreigabe = -1;
    vRefreshMainQRNPanel();
    vSetWheelsStraight();
    vShowOnLineDatenMainQRNPanel(cGetKomFlag());
    // Displayed last, when names, wheels and the on-line look are already in place.
    uiDisplayPanel(s.panel);
}

void vQRNTexteSprache() {
    const int p = st().panel;
    if (p <= 0 || !uiPanelExists(p)) return;
    uiSetPanelTitle(p, sSprachText(kTitel));
    uiSetCaption(p, QRN_TASTE_ENDE, sSprachText(kSchliessen));
    uiSetCaption(p, QRN_TASTE_HELP, sSprachText(kHilfe));
}

void vRefreshMainQRNPanel() {
    auto& s = st();
    if (s.panel <= 0) return;
    for (int a = 0; a < s.achsen; ++a) {
        for (int seite = 0; seite < 2; ++seite) {
            const int rad = 2 * a + seite;
            const int o = seite * S_RECHTS;
            std::string name;
            int i = 0;
            double d = 0.0;
            // The wheel names are one parameter with the wheel as index, unlike the angles and
            // pressures, where every wheel has a parameter number of its own.
            cGetParamValue(kKanalNameParam, rad, &name, &i, &d);
            uiSetText(s.panel, zeilenCtrl(a, o + S_TXT_L), sFrom1252(name));
            const std::pair<int, int> einheiten[3] = {{kSollWinkelParam + rad, S_W_L}, {kIstWinkelParam + rad, S_Y_L},
                                                      {kDruckParam + rad, S_P_L}};
            for (const auto& [param, slot] : einheiten) {
                // slot + 2 is the unit text that belongs to the value: S_W_L is 1, its unit 3; on
                // the right side the pair is 14 and 16.
                uiSetText(s.panel, zeilenCtrl(a, o + slot + 2), sGetParamText(param, 0, 0, 0));
                uiSetPrecision(s.panel, zeilenCtrl(a, o + slot), 2);
                uiSetNumericDouble(s.panel, zeilenCtrl(a, o + slot), true);
            }
        }
    }
}

void vShowOnLineDatenMainQRNPanel(int online) {
    auto& s = st();
    if (s.panel <= 0) return;
    const int p = s.panel;
    // Only 1 counts as on line; any other value gives the off-line look.
    const bool an = online == 1;
    for (const Eintrag& e : s.liste) {
        if (e.art == ART_ZAHL) {
            uiSetVisible(p, e.ctrl, an);
            uiSetVisible(p, e.platzhalter, !an);
        } else if (e.art == ART_FEHLER || e.art == ART_STATUS) {
            // Off line the lamps go to 0 and are dimmed, so the last state received does not
            // remain on show.
            if (!an) uiSetInt(p, e.ctrl, 0);
            uiSetDimmed(p, e.ctrl, !an);
        } else {
            uiSetVisible(p, e.ctrl, an);
        }
    }
    uiSetText(p, QRN_ORVA_MODE, an ? "ON-Line" : "OFF-Line");
    uiSetBackColor(p, QRN_ORVA_MODE, an ? kGruen : kRot);
    uiSetDimmed(p, QRN_BEDIENUNG, !an);
    // On line the setting buttons are left as they are, since the refresh dims them according to
    // the lock. Off line they are released here.
    if (an) return;
    for (int c : {QRN_PICTURE_3, QRN_COMMANDBUTTON, QRN_EINST}) uiSetDimmed(p, c, false);
    vSetWheelsStraight();
    // Forces the next refresh to draw every entry. Otherwise a value that did not change while off
    // line would be skipped and its wheel would stay straight.
    s.ersteAuffrischung = false;
}

int iRefreshDatenMainQRNPanel() {
    auto& s = st();
    if (s.panel <= 0 || !uiPanelExists(s.panel)) return -1;
    const bool alle = !s.ersteAuffrischung;
    for (std::size_t i = 0; i < s.liste.size(); ++i) {
        const double v = wert(s.liste[i].param);
        // Exact comparison is enough here, because both sides are readings of the same parameter
        // and nothing is calculated with them.
        if (!alle && v == s.zuletzt[i]) continue;
        s.zuletzt[i] = v;
        eintragZeigen(i, v);
    }
    // Bit 0 of the lock parameter dims the setting buttons. It is read in every refresh and is not
    // part of the list.
    const bool gesperrt = (static_cast<int>(wert(kSperreParam)) & 1) != 0;
    for (int c : {QRN_PICTURE_3, QRN_COMMANDBUTTON, QRN_EINST}) uiSetDimmed(s.panel, c, gesperrt);
    if (s.direktFreigabe != s.letzteFreigabe || alle) {
        s.letzteFreigabe = s.direktFreigabe;
        zeigeBedienung(s.direktFreigabe);
        s.blink = 1;
        s.blinkZaehler = 0;
    } else if (s.direktFreigabe != 0 && ++s.blinkZaehler % 2 == 0) {
        s.blink = s.blink ? 0 : 1;
        zeigeBedienung(s.blink);
    }
    s.ersteAuffrischung = true;
    return 0;
}

void vDeleteMainQRNPanel() {
    auto& s = st();
    if (s.panel > 0 && uiPanelExists(s.panel)) uiDiscardPanel(s.panel);
    s.panel = 0;
    s.achsen = 0;
    s.zeilen = {};
    s.liste.clear();
    s.zuletzt.clear();
    s.ersteAuffrischung = false;
}

// Checks that the panel still exists, so a handle left over from a closed window is not passed on
// as a parent.
int iQRNPanelHandle() { return st().panel > 0 && uiPanelExists(st().panel) ? st().panel : 0; }

// ------------------------------------------------------------------ callbacks

int iActivateAxle_cb(const UiEvent& ev, int wheel) {
    auto& s = st();
    if (ev.kind == UI_EVENT_LEFT_CLICK) {
        if (s.dienste.kanalWaehlen) s.dienste.kanalWaehlen(wheel);
        return 1;
    }
    if (ev.kind != UI_EVENT_RIGHT_CLICK) return 0;
    // The channel count is checked because at least two wheels are drawn: with a single channel,
    // wheel 1 is visible but gets no menu. The event still counts as used.
    if (cGetKomFlag() != 1 || wheel >= cGetAnzAktKanaele()) return 1;
    if (s.dienste.kanalWaehlen) s.dienste.kanalWaehlen(wheel);
    const int bar = uiNewMenuBar(0);
    if (bar <= 0) return 1;
    const int menu = uiNewMenu(bar, "");
    const int bewegen = uiNewMenuItem(bar, menu, sSprachText(kRadBewegen), nullptr);
    const int soll = uiNewMenuItem(bar, menu, sSprachText(kSollDirekt), nullptr);
    const int gewaehlt = uiRunPopupMenu(bar, menu, ev.panel, ev.data1, ev.data2);
    uiDiscardMenuBar(bar);
    // The test for > 0 keeps an unsuccessful choice from matching an item that could not be
    // created. The menu bar is already discarded when the command window opens.
    if (gewaehlt > 0 && gewaehlt == bewegen) vActivateSingleAxle_cb(wheel);
    else if (gewaehlt > 0 && gewaehlt == soll) vActivateDirectCommand_cb(wheel);
    return 1;
}

// The steering mode is read at the moment of the call, so the command window gets the current one.
void vActivateSingleAxle_cb(int wheel) {
    if (st().dienste.ventilDirekt)
        st().dienste.ventilDirekt(iQRNPanelHandle(), wheel, static_cast<int>(wert(kModusParam)));
}

void vActivateDirectCommand_cb(int wheel) {
    if (st().dienste.sollwertDirekt)
        st().dienste.sollwertDirekt(iQRNPanelHandle(), wheel, static_cast<int>(wert(kModusParam)));
}

int vQRNClose_cb(const UiEvent& ev) {
    if (ev.kind != UI_EVENT_COMMIT) return 0;
    if (st().dienste.beenden) st().dienste.beenden();
    return 1;
}

int vQRNHelp_cb(const UiEvent& ev) {
    if (ev.kind != UI_EVENT_COMMIT) return 0;
    iShowHelp(ev.panel, ev.control, -1, nullptr, kHilfeDokument, kHilfeKontext);
    return 1;
}

int iQRNGetDigEinDirektFreigabe() { return st().direktFreigabe; }
// Only stores the value; the button's picture follows at the next refresh.
void vQRNSetDigEinDirektFreigabe(int v) { st().direktFreigabe = v; }

void vSetQRNPanelDienste(QRNPanelDienste dienste) { st().dienste = std::move(dienste); }

// ------------------------------------------------------------------ tests

int iQRNZeilenCtrl(int axle, int slot) { return zeilenCtrl(axle, slot); }
QRNRadZeichnung sQRNRadGezeigt(int wheel) {
    // A wheel outside 0 to 7 gives a drawing of nine zero points.
    return wheel >= 0 && wheel < 2 * kMaxAchsen ? st().gezeigt[static_cast<std::size_t>(wheel)] : QRNRadZeichnung{};
}
int iQRNBlinkZustand() { return st().blink; }
std::string sQRNBedienungBild() { return st().bedienungBild; }
std::string sQRNFrontBild() { return st().frontBild; }
