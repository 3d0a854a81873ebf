/*
 * Runs the direct valve operation window, in which a channel column drives the solenoids of its
 * two sides. vInitVentilDirekt fills the records from the catalogue, builds the columns, hooks its
 * handlers into the command window frame and runs it. Panel events then turn slide positions into
 * direct current writes, either latched by a toggle or held by a key, and the columns are redrawn
 * from the records. The handlers find the open window through g_fenster, which must be set before
 * the first draw, and keep the key and hold state in rBefehlsZustand. The helpers for names,
 * values and slides are exported, so other windows can use the same controls.
 */
#include "analysis/solenoid_drive.h"

#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/selection.h"
#include "catalogue/state_params.h"
#include "catalogue/value_store.h"
#include "catalogue/window_selection.h"
#include "comm/transfers.h"
#include "core/device_state.h"
#include "core/format.h"
#include "mainwin/service_password.h"
#include "resources/command_panels.h"
#include "ui/language.h"

namespace {

constexpr int kMagnetTypParam = 803;
constexpr int kVentilTypParam = 804;
// Sent with the solenoid's number ahead of an Imin/Imax value, so that the value that follows
// belongs to that solenoid.
constexpr int kMagnetWahlParam = 102;
constexpr int kGruen = 0x00C000;
constexpr int kGrau = 0xC0C0C0;

// The order must match the VK_ indices, because the handles are copied by position into
// sVentilKanal::ctrl. The two value displays are appended after these 18 and so land at kAnzeigeA
// and kAnzeigeB.
constexpr int kErsteSpalte[18] = {
    P_VENTBET_DEKO,      P_VENTBET_TEXTMSG,   P_VENTBET_OPERATION, P_VENTBET_BETRIEB,   P_VENTBET_STROM1,
    P_VENTBET_STROM2,    P_VENTBET_START1,    P_VENTBET_START2,    P_VENTBET_TASTE1,    P_VENTBET_TASTE2,
    P_VENTBET_IMIN_1,    P_VENTBET_IMIN_2,    P_VENTBET_IMIN_1_EH, P_VENTBET_IMIN_2_EH, P_VENTBET_IMAX_1,
    P_VENTBET_IMAX_2,    P_VENTBET_IMAX_1_EH, P_VENTBET_IMAX_2_EH,
};

const SprachText TXT_TITEL = {{" Ventil Betätigung", " Valve operation", " Opération de valve"}};
const SprachText TXT_OK_FRAGE = {{"Die geänderten Imin/Imax Einstellungen werden übernommen.\nWollen Sie weiterfahren?",
                                  "The changed Imin/Imax settings will be applied.\nWould you like to continue?",
                                  "The changed Imin/Imax settings will be applied.\nWould you like to continue?"}};
const SprachText TXT_ABBR_FRAGE = {{"Die geänderten Imin/Imax Einstellungen werden zurückgesetzt.\nWollen Sie weiterfahren?",
                                    "The changed Imin/Imax settings will be reset.\nWould you like to continue?",
                                    "The changed Imin/Imax settings will be reset.\nWould you like to continue?"}};

// Each column's value displays of its two slides follow its record's controls.
constexpr int kAnzeigeA = 18, kAnzeigeB = 19;

// State of one open window. It lives on the stack of vInitVentilDirekt, and the frame's handlers
// hold references to it, so it must outlast the run of the window.
struct Fenster {
    BefehlsFenster f;
    std::array<sVentilKanal, kBefKanaele> k{};
    std::array<std::array<int, 2>, kBefKanaele> anzeige{};   // the slides' value displays
    // Per descriptor: Imin (1) or Imax (0), and its solenoid.
    std::vector<int> istImin, magnet;
    // lvdtFrei is written through the pointer given to the password release; lvdtZuletzt is the
    // value last acted on. A difference between the two tells the draw handler that the lock has
    // changed.
    int lvdtFrei = 0, lvdtZuletzt = 0;
};
Fenster* g_fenster = nullptr;
// Stands in for the records while no window is open, so rVentilKanaele can return a valid
// reference at any time.
std::array<sVentilKanal, kBefKanaele> g_leer{};

// Letters follow the number: 0 gives A, 2 gives C and 15 gives P. Callers pass -1 to get the "No
// solenoid" text. The concatenated strings are temporaries that live to the end of the return
// expression, which keeps the c_str() pointers valid during the call.
std::string magnetName(int magnet, int form) {
    if (magnet < 0 || magnet > 15) return sSprachText("Kein Magnet", "No solenoid", "Pas bobine");
    const std::string b(1, static_cast<char>('A' + magnet));
    switch (form) {
    case 1: return sSprachText(("Magnet " + b + " oben").c_str(), ("Solenoid " + b + " above").c_str(),
                               ("Bobine " + b + " haut").c_str());
    case 2: return sSprachText(("Magnet " + b + " unten").c_str(), ("Solenoid " + b + " below").c_str(),
                               ("Bobine " + b + " dessous").c_str());
    default: return sSprachText(("Magnet " + b).c_str(), ("Solenoid " + b).c_str(), ("Bobine " + b).c_str());
    }
}

// Single exit for slide, toggle and key currents. A side without a solenoid yields -1 and is
// dropped here, so callers need not check. Solenoid 2 is written under code 20001 + 2 = 20003.
void sende(const sVentilKanal& k, int seite, long long wert) {
    const int m = iVentilMagnet(k, seite);
    if (m < 0 || m > 15) return;
    vWriteDirectCurrent(kDirektStromCode + m, static_cast<int>(wert));
}

// Reads the slide at the moment of sending, so toggle, key and slide movement all use the position
// now on the panel.
void sendeSchieber(Fenster& w, int c, int seite) {
    const auto& k = w.k[static_cast<std::size_t>(c)];
    int p = 0;
    uiGetInt(w.f.panel, k.ctrl[seite == 0 ? VK_STROM1 : VK_STROM2], &p);
    sende(k, seite, llVentilWert(k, seite, p));
}

// The solenoid lookup takes only the side, so the channel is made current first and the former one
// is put back at the end. Masking with 0xFF turns -1 into 255, which equals kKeinMagnet. A driver
// count other than 1 is treated as 2.
void kanalAusKatalog(sVentilKanal& k, int c) {
    const int alt = iGetKanalNr();
    cSetKanalNr(c);
    k.magnetA = static_cast<std::uint8_t>(iGetMagnetNr(0) & 0xFF);
    k.magnetB = static_cast<std::uint8_t>(iGetMagnetNr(1) & 0xFF);
    k.treiber = static_cast<std::uint8_t>(cGetAnzMagnetTreiber(c) == 1 ? 1 : 2);
    k.typ = static_cast<std::uint8_t>(iGetIntParamValue(kMagnetTypParam, c, 1) & 0xFF);
    // Both conditions are needed: the one-solenoid 4/3 flag and the channel's valve type 1. From
    // here on wege43 makes both sides drive solenoid A.
    k.wege43 = cGet43Wege1MagFlag() == 1 && iGetIntParamValue(kVentilTypParam, c, 1) == 1;
    cSetKanalNr(alt);
}

// Binds the Imin/Imax fields of every column to the catalogue's descriptors.
void grenzenBinden(Fenster& w) {
    const std::string karte = vGetOKByte();
    const int alt = iGetKanalNr();
    // Next free place in the descriptor array shared by the columns. For two channels with two
    // solenoids each and both limits found, the bindings occupy 0-1, 2-3, 4-5 and 6-7, and
    // parAnzahl ends at 8.
    int frei = 0;
    auto binde = [&](int magnet, const std::vector<std::pair<int, int>>& felder, const sVentilKanal& k, int c) {
        const int erste = frei;
        const int ende = iInitPanelCtrlAttribute("b", karte, "p", w.f.par, erste, magnet);
        std::vector<int> nr, typ;
        cSelectPanelCtrlAttribute("b", w.f.par, erste, ende, nr, typ, magnet);
        // Bind no more descriptors than there are fields, and no more fields than descriptors were
        // found.
        const int n = std::min<int>(ende - erste, static_cast<int>(felder.size()));
        // istImin and magnet run parallel to the descriptors, so they grow in step and share the
        // same index.
        w.istImin.resize(static_cast<std::size_t>(erste + n));
        w.magnet.resize(static_cast<std::size_t>(erste + n));
        for (int i = 0; i < n; ++i) {
            auto& d = w.f.par[static_cast<std::size_t>(erste + i)];
            d.iPanel = w.f.panel;
            d.iCtrl = k.ctrl[static_cast<std::size_t>(felder[static_cast<std::size_t>(i)].first)];
            d.iTextCtrl = k.ctrl[static_cast<std::size_t>(felder[static_cast<std::size_t>(i)].second)];
            // The field lists alternate Imin and Imax, so an even position within the binding is
            // an Imin. grenzeEingabe relies on this order when it looks for the partner one place
            // before or after.
            w.istImin[static_cast<std::size_t>(erste + i)] = i % 2 == 0;
            w.magnet[static_cast<std::size_t>(erste + i)] = magnet;
            vBefDeskriptorZeigen(d, w.f.panel, d.iCtrl, d.iTextCtrl);
        }
        (void)c;
        // Advance only by the bound ones; the next solenoid starts directly behind them, which
        // leaves no gaps below parAnzahl.
        frei = erste + n;
    };
    const std::vector<std::pair<int, int>> seiteA = {{VK_IMIN_1, VK_IMIN_1_EH}, {VK_IMAX_1, VK_IMAX_1_EH}};
    const std::vector<std::pair<int, int>> seiteB = {{VK_IMIN_2, VK_IMIN_2_EH}, {VK_IMAX_2, VK_IMAX_2_EH}};
    for (int c = 0; c < w.f.kanaele; ++c) {
        const auto& k = w.k[static_cast<std::size_t>(c)];
        cSetKanalNr(c);
        if (k.magnetA != kKeinMagnet) {
            // With a 4/3-way valve both sides belong to solenoid A, so its binding offers four
            // fields, A's pair first and then B's.
            if (k.wege43) {
                auto beide = seiteA;
                beide.insert(beide.end(), seiteB.begin(), seiteB.end());
                binde(k.magnetA, beide, k, c);
            } else {
                binde(k.magnetA, seiteA, k, c);
            }
        }
        // Side B gets its own binding only with a second driver and a solenoid of its own. A
        // 4/3-way channel has already had its B fields bound above.
        if (k.treiber == 2 && !k.wege43 && k.magnetB != kKeinMagnet) binde(k.magnetB, seiteB, k, c);
    }
    cSetKanalNr(alt);
    w.f.parAnzahl = frei;
}

// Gives the index of the descriptor bound to a control, or -1 for a control that is not a limit
// field.
int deskriptorVon(const Fenster& w, int ctrl) {
    for (int i = 0; i < w.f.parAnzahl; ++i)
        if (w.f.par[static_cast<std::size_t>(i)].iCtrl == ctrl) return i;
    return -1;
}

// Takes over an edited limit: read it within the descriptor's range, check it against its partner,
// store it, then send it. An Imin at index 4 has its Imax at 5, and the Imax at 5 points back to
// 4.
void grenzeEingabe(Fenster& w, int i) {
    auto& d = w.f.par[static_cast<std::size_t>(i)];
    const bool imin = w.istImin[static_cast<std::size_t>(i)] != 0;
    const int partner = i + (imin ? 1 : -1);
    int aus = 0;
    double v = dDoubleEinlesen(w.f.panel, d.iCtrl, &aus, d.dMinVal, d.dMaxVal, 1, d.dSchritt, kBefTempSlot);
    if (partner >= 0 && partner < w.f.parAnzahl) {
        const auto& p = w.f.par[static_cast<std::size_t>(partner)];
        double pv = 0.0;
        // The partner is read from its field on the panel, so the comparison uses the value the
        // user sees.
        uiGetDouble(w.f.panel, p.iCtrl, &pv);
        int res = 0;
        v = dCheckMinMax(w.f.panel, d.iCtrl, &res, pv, imin ? 1 : 0, d.dSchritt, d.acName, p.acName, 0);
    }
    vBefWertSpeichern(d, v);
    int m = w.magnet[static_cast<std::size_t>(i)];
    vSetMagnetIndex(m);
    // The solenoid is selected first, and the limit is sent only if that gave no positive result.
    // Otherwise the value could reach whichever solenoid was selected before.
    if (iBefErgebnis(w.f, cSendAutoSingleValue(kMagnetWahlParam, 0, &m)) <= 0) iBefDeskriptorSenden(w.f, d);
    // Marks the set as changed, whatever the result of sending was, because the stored value has
    // already been replaced.
    vSetSpeichernFlag(1);
}

// Ends a hold-to-run press. Without a pressed key in this column it does nothing, so a release
// event and the idle check may both call it. The current goes to 0 before the display and the key
// state are updated.
void loslassen(Fenster& w, int c, int seite) {
    auto& z = rBefehlsZustand();
    const auto cu = static_cast<std::size_t>(c);
    if (!z.tasteUnten[cu]) return;
    auto& k = w.k[cu];
    sende(k, seite, 0);
    vBefTasteAnzeigen(w.f.panel, k.ctrl[seite == 0 ? VK_TASTE1 : VK_TASTE2], false);
    z.tasteUnten[cu] = 0;
    // gedrueckteTaste holds the side, 0 or 1, and is handed back as such by the idle check; -1
    // means that no key is held.
    z.gedrueckteTaste = -1;
    z.tastenCtrl = 0;
    z.tastenKanal = c;
}

// Latches a side on or off from the toggle's new position. Starting sends the present slide
// position, stopping sends 0. The hold mark is set as well, since the drawing uses it to dim this
// side's key.
void toggle(Fenster& w, int c, int seite) {
    auto& k = w.k[static_cast<std::size_t>(c)];
    auto& z = rBefehlsZustand();
    int an = 0;
    uiGetInt(w.f.panel, k.ctrl[seite == 0 ? VK_START1 : VK_START2], &an);
    (seite == 0 ? k.operationA : k.operationB) = an;
    if (an) {
        sendeSchieber(w, c, seite);
        z.gehalten[static_cast<std::size_t>(c)][static_cast<std::size_t>(seite)] = 1;
    } else {
        sende(k, seite, 0);
        z.gehalten[static_cast<std::size_t>(c)][static_cast<std::size_t>(seite)] = 0;
    }
    // Redraws only after record and hold mark are up to date, because mode 2 writes the operation
    // flags back into the toggles.
    vWriteVentilDirekt(w.f.panel, 2, uiGetLanguage(), w.k);
}

// Sends 0 only to sides latched by a toggle, then clears both operation flags. The toggles on the
// panel follow at the next draw in mode 0 or 2.
void gehalteneAus(Fenster& w, int c) {
    auto& k = w.k[static_cast<std::size_t>(c)];
    auto& g = rBefehlsZustand().gehalten[static_cast<std::size_t>(c)];
    for (int s = 0; s < 2; ++s) {
        if (!g[static_cast<std::size_t>(s)]) continue;
        sende(k, s, 0);
        g[static_cast<std::size_t>(s)] = 0;
    }
    k.operationA = k.operationB = 0;
}

// Unlike gehalteneAus, this sends 0 whether or not a side was latched. B is left out for a 4/3-way
// channel, where A's solenoid serves both sides, and for a channel with one driver.
void ausgaengeNull(Fenster& w, int c) {
    auto& k = w.k[static_cast<std::size_t>(c)];
    k.operationA = k.operationB = 0;
    if (k.magnetA != kKeinMagnet) vWriteDirectCurrent(kDirektStromCode + k.magnetA, 0);
    if (!k.wege43 && k.treiber == 2 && k.magnetB != kKeinMagnet)
        vWriteDirectCurrent(kDirektStromCode + k.magnetB, 0);
}

void spaltenEreignis(Fenster& w, const UiEvent& ev) {
    for (int c = 0; c < w.f.kanaele; ++c) {
        auto& k = w.k[static_cast<std::size_t>(c)];
        // A slide sends while dragged only if its side is latched on. Otherwise its event finds no
        // match below and the new position waits for the next start or key press.
        if (ev.control == k.ctrl[VK_STROM1] && k.operationA) return sendeSchieber(w, c, 0);
        if (ev.control == k.ctrl[VK_STROM2] && k.operationB) return sendeSchieber(w, c, 1);
        if (ev.control == k.ctrl[VK_START1]) return toggle(w, c, 0);
        if (ev.control == k.ctrl[VK_START2]) return toggle(w, c, 1);
    }
    const int i = deskriptorVon(w, ev.control);
    if (i >= 0) grenzeEingabe(w, i);
}

// Fills one column from its record in mode 0. It may run again while the window is open, as it
// does after the password release changes, so it must depend only on the record and the present
// lock state.
void spalteAufbauen(Fenster& w, int c) {
    auto& k = w.k[static_cast<std::size_t>(c)];
    const int pnl = w.f.panel;
    uiSetText(pnl, k.ctrl[VK_TEXT], sKanalName(c));
    vBefRingeAufbauen(pnl, k.ctrl[VK_OPERATION], k.ctrl[VK_BETRIEB]);
    const bool kein = k.magnetA == kKeinMagnet;
    // On a 4/3-way channel both slides carry the same letter, for example "Solenoid C above" and
    // "Solenoid C below".
    uiSetCaption(pnl, k.ctrl[VK_STROM1], magnetName(kein ? -1 : k.magnetA, k.wege43 ? 1 : 0));
    if (k.wege43) uiSetCaption(pnl, k.ctrl[VK_STROM2], magnetName(kein ? -1 : k.magnetA, 2));
    else uiSetCaption(pnl, k.ctrl[VK_STROM2], magnetName(k.magnetB == kKeinMagnet ? -1 : k.magnetB, 0));
    const auto& anzeige = w.anzeige[static_cast<std::size_t>(c)];
    vVentilBedienungAufbauen(pnl, k, iTasteDV_cb, anzeige[0], anzeige[1]);
    k.zeigeA = 1;
    k.zeigeB = k.treiber == 1 ? 0 : 1;
    for (int s : {VK_STROM2, VK_START2, VK_TASTE2, VK_IMIN_2, VK_IMIN_2_EH, VK_IMAX_2, VK_IMAX_2_EH})
        uiSetVisible(pnl, k.ctrl[static_cast<std::size_t>(s)], k.zeigeB != 0);
    if (anzeige[1] > 0) uiSetVisible(pnl, anzeige[1], k.zeigeB != 0);
    k.fehltA = kein ? 1 : 0;
    // Side B of a 4/3-way channel drives A's solenoid, so it is missing exactly when A is.
    k.fehltB = k.wege43 ? k.fehltA : (k.magnetB == kKeinMagnet ? 1 : 0);
    // The limits are locked for switching solenoids (type 2 and up), and on devices with the LVDT
    // flag until the release has been given.
    k.gesperrt = k.typ >= 2 || (cGetLVDTFlag() == 1 && cGetLVDTFreigabe() == 0);
    uiSetInt(pnl, k.ctrl[VK_OPERATION], k.betriebsart);
    uiSetInt(pnl, k.ctrl[VK_BETRIEB], k.regelart);
}

// The look of one column after the modes (every layout mode).
void spalteZeichnen(Fenster& w, int c) {
    auto& k = w.k[static_cast<std::size_t>(c)];
    const auto& g = rBefehlsZustand().gehalten[static_cast<std::size_t>(c)];
    const int pnl = w.f.panel;
    // Controls respond only in remote mode with the control active; in any other combination both
    // sides are dimmed.
    const bool aktiv = k.betriebsart == BEF_REMOTE && k.regelart == BEF_AKTIV;
    auto dim = [&](int i, bool d) { uiSetDimmed(pnl, k.ctrl[static_cast<std::size_t>(i)], d); };
    for (int s = 0; s < 2; ++s) {
        const bool fehlt = (s == 0 ? k.fehltA : k.fehltB) != 0;
        const bool sperre = !aktiv || fehlt;
        dim(s == 0 ? VK_STROM1 : VK_STROM2, sperre);
        if (const int a = w.anzeige[static_cast<std::size_t>(c)][static_cast<std::size_t>(s)]; a > 0)
            uiSetDimmed(pnl, a, sperre);
        dim(s == 0 ? VK_START1 : VK_START2, sperre);
        // While the toggle holds a side, its key is dimmed, so that releasing the key cannot
        // switch off a latched current.
        dim(s == 0 ? VK_TASTE1 : VK_TASTE2, sperre || g[static_cast<std::size_t>(s)] != 0);
        const bool grenze = sperre || k.gesperrt;
        for (int i : s == 0 ? std::array<int, 4>{VK_IMIN_1, VK_IMIN_1_EH, VK_IMAX_1, VK_IMAX_1_EH}
                            : std::array<int, 4>{VK_IMIN_2, VK_IMIN_2_EH, VK_IMAX_2, VK_IMAX_2_EH})
            dim(i, grenze);
        const bool an = (s == 0 ? k.operationA : k.operationB) != 0;
        uiSetBackColor(pnl, k.ctrl[static_cast<std::size_t>(s == 0 ? VK_STROM1 : VK_STROM2)], an ? kGruen : kGrau);
    }
    // Both sides share one solenoid, so running one side locks the start and key of the other.
    // This must follow the loop, which would otherwise undo the dimming.
    if (k.wege43 && aktiv) {
        if (k.operationA) {
            dim(VK_START2, true);
            dim(VK_TASTE2, true);
        }
        if (k.operationB) {
            dim(VK_START1, true);
            dim(VK_TASTE1, true);
        }
    }
    vBefModiMelden(w.f, c, k);
    // The operation ring is usable only in remote mode with neither side latched, so the control
    // mode cannot be changed under a running current.
    vBefRingLook(w.f, c, k.betriebsart == BEF_REMOTE && !g[0] && !g[1]);
}

}  // namespace

// Turns a slide position into the value to send. A switching solenoid's slide has only 0 and 1, so
// 1 becomes 100 per cent, while a proportional slide at 37 stays 37. The 4/3-way conversion also
// needs to know the side, because both sides end at one solenoid.
long long llVentilWert(const sVentilKanal& k, int side, int slide) {
    const long long p = k.typ >= 2 ? static_cast<long long>(slide) * 100 : slide;
    const long long m = iGetZahlenLimiten(1);
    if (k.wege43) return llWege43Wert(m, p, side == 0);
    return llAusgangsWert(m, p);
}

int iVentilMagnet(const sVentilKanal& k, int side) {
    const int m = k.wege43 || side == 0 ? k.magnetA : k.magnetB;
    return m == kKeinMagnet ? -1 : m;
}

std::array<sVentilKanal, kBefKanaele>& rVentilKanaele() { return g_fenster ? g_fenster->k : g_leer; }

int iGetVentilAnzeige(int column, int side) {
    if (!g_fenster || column < 0 || column >= kBefKanaele || side < 0 || side > 1) return 0;
    return g_fenster->anzeige[static_cast<std::size_t>(column)][static_cast<std::size_t>(side)];
}

// Mode 0 builds the columns, mode 2 also rewrites the toggles, and other modes only refresh modes
// and look. It works on the open window's own records and returns at once for a panel that is not
// that window's.
void vWriteVentilDirekt(int panel, int mode, int language, std::array<sVentilKanal, kBefKanaele>& records) {
    (void)language;
    (void)records;
    if (!g_fenster || g_fenster->f.panel != panel) return;
    Fenster& w = *g_fenster;
    if (mode == 0) {
        vBefFensterBeschriften(w.f, TXT_TITEL, {}, [&w](int c) { spalteAufbauen(w, c); });
    }
    for (int c = 0; c < w.f.kanaele; ++c) {
        auto& k = w.k[static_cast<std::size_t>(c)];
        // Skipped in mode 0, where spalteAufbauen has just written the record's modes into the
        // rings and the record is the source.
        if (mode != 0) vBefModiHolen(w.f, c, k);
        if (mode == 0 || mode == 2) {
            uiSetInt(panel, k.ctrl[VK_START1], k.operationA);
            uiSetInt(panel, k.ctrl[VK_START2], k.operationB);
        }
        spalteZeichnen(w, c);
    }
}

// Handles press and release of the hold-to-run keys. The panel must be both the one in the shared
// state and the open window's, so an event from another panel cannot drive a solenoid.
int iTasteDV_cb(const UiEvent& ev) {
    auto& z = rBefehlsZustand();
    if (!g_fenster || ev.panel != z.panel || ev.panel != g_fenster->f.panel || cGetAnzFreiKanaele() < 0) return 0;
    if (ev.kind != UI_EVENT_LEFT_CLICK && ev.kind != UI_EVENT_LEFT_RELEASE) return 0;
    Fenster& w = *g_fenster;
    for (int c = 0; c < w.f.kanaele; ++c) {
        auto& k = w.k[static_cast<std::size_t>(c)];
        const int seite = ev.control == k.ctrl[VK_TASTE1] ? 0 : ev.control == k.ctrl[VK_TASTE2] ? 1 : -1;
        if (seite < 0) continue;
        const auto cu = static_cast<std::size_t>(c);
        // A press hands over two actions, one that sends the slide's current and one that sends 0;
        // the press helper decides between them with the key's present state.
        if (ev.kind == UI_EVENT_LEFT_CLICK)
            vBefTasteDruecken(ev, c, seite, z.tasteUnten[cu], [&] { sendeSchieber(w, c, seite); },
                              [&] { sende(k, seite, 0); });
        else
            loslassen(w, c, seite);
        return 0;
    }
    return 0;
}

void vInitVentilDirekt() {
    Fenster w;
    BefehlsFenster& f = w.f;
    f.key = "b";
    f.registryId = 32;
    f.helpTopic = 70910;
    f.remoteBits = 0x09;
    f.ok = P_VENTBET_OK_TASTE;
    f.abbr = P_VENTBET_ABBR_TASTE;
    f.hilfe = P_VENTBET_HELP_TASTE;
    f.spaltenAbstand = 360;
    f.okFrage = &TXT_OK_FRAGE;
    f.abbrFrage = &TXT_ABBR_FRAGE;
    // The catalogue call gives the last channel index, so 1 means two columns. This step must come
    // first, as the loops below run over f.kanaele.
    if (!bBefehlsFensterVorbereiten(f, cGetAnzFreiKanaele() + 1, 32)) return;
    for (int c = 0; c < f.kanaele; ++c) {
        kanalAusKatalog(w.k[static_cast<std::size_t>(c)], c);
        w.k[static_cast<std::size_t>(c)].betriebsart = BEF_LOKAL;
    }
    if (!bBefPanelLaden(f, P_VENTBET)) return;
    std::vector<std::vector<int>> h(kBefKanaele);
    // Only the first column has handles from the panel resource. The other columns are built from
    // it and extend h, which is then spread over the records by position.
    h[0].assign(std::begin(kErsteSpalte), std::end(kErsteSpalte));
    h[0].push_back(P_VENTBET_WERT_1);
    h[0].push_back(P_VENTBET_WERT_2);
    vBefSpaltenBauen(f.panel, h, f.kanaele, f.spaltenAbstand,
                     {{P_VENTBET_OK_TASTE, 300}, {P_VENTBET_ABBR_TASTE, 200}, {P_VENTBET_HELP_TASTE, 100}});
    vBefSpaltenZuordnen(f, h, w.k, VK_OPERATION, VK_BETRIEB);
    for (int c = 0; c < f.kanaele; ++c)
        w.anzeige[static_cast<std::size_t>(c)] = {h[static_cast<std::size_t>(c)][kAnzeigeA],
                                                  h[static_cast<std::size_t>(c)][kAnzeigeB]};
    Fenster* vorher = g_fenster;
    g_fenster = &w;
    if (cGetLVDTFlag() == 1) {
        iInstallPasswortFreigabe(f.panel, uiGetLanguage(), 0, &w.lvdtFrei);
        // Starts locked, and does so before the first draw, where spalteAufbauen derives the lock
        // of the limit fields from this release.
        vSetLVDTFreigabe(0);
    }
    vWriteVentilDirekt(f.panel, 0, uiGetLanguage(), w.k);
    grenzenBinden(w);
    f.zeichnen = [&w](int mode) {
        // The release arrives asynchronously through lvdtFrei, so it is polled here. A change
        // needs a full mode 0 build, because only that recomputes gesperrt.
        if (w.lvdtFrei != w.lvdtZuletzt) {
            w.lvdtZuletzt = w.lvdtFrei;
            vSetLVDTFreigabe(w.lvdtFrei);
            vWriteVentilDirekt(w.f.panel, 0, uiGetLanguage(), w.k);
        }
        vWriteVentilDirekt(w.f.panel, mode, uiGetLanguage(), w.k);
    };
    f.spaltenEreignis = [&w](const UiEvent& ev) { spaltenEreignis(w, ev); };
    f.ausgaengeNull = [&w](int c) { ausgaengeNull(w, c); };
    f.gehalteneAus = [&w](int c) { gehalteneAus(w, c); };
    f.tastenPruefung = [&w] {
        vBefTasteLoslassenPruefen([&w] {
            const auto& z = rBefehlsZustand();
            loslassen(w, z.tastenKanal, z.gedrueckteTaste);
        });
    };
    vBefehlsFensterAusfuehren(f);
    // Put back the former pointer before w goes out of scope; otherwise the callbacks would find a
    // dead window.
    g_fenster = vorher;
}

std::string sMagnetName(int magnet, int form) { return magnetName(magnet, form); }

// Sets up slides, toggles and keys alike for the windows that use this column. It reads the type
// and handles from the record but changes nothing in it.
void vVentilBedienungAufbauen(int pnl, const sVentilKanal& k, const UiCallback& key, int anzeigeA, int anzeigeB) {
    const double max = k.typ >= 2 ? 1.0 : 100.0;
    // A switching solenoid's slide is off or on: 0 or 100 per cent.
    const int prozentJeSchritt = k.typ >= 2 ? 100 : 1;
    for (int s : {VK_STROM1, VK_STROM2}) {
        const int schieber = k.ctrl[static_cast<std::size_t>(s)];
        uiSetRange(pnl, schieber, 0.0, max);
        uiSetIncrement(pnl, schieber, 1.0);
        const int anzeige = s == VK_STROM1 ? anzeigeA : anzeigeB;
        // Without a display the slide keeps only its range and step, and no callback is installed.
        if (anzeige <= 0) continue;
        uiSetJustify(pnl, anzeige, UI_JUSTIFY_RIGHT);
        // Captures the handles by value, since this lambda stays installed on the slide after the
        // function has returned. A proportional slide at 37 shows "37 %", a switching one at 1
        // shows "100 %".
        const auto zeigen = [pnl, schieber, anzeige, prozentJeSchritt] {
            int v = 0;
            uiGetInt(pnl, schieber, &v);
            uiSetText(pnl, anzeige, std::to_string(v * prozentJeSchritt) + " %");
        };
        zeigen();
        // The number follows the slide while it is dragged, not only when let go.
        uiSetCallback(pnl, schieber, [zeigen](const UiEvent& ev) {
            if (ev.kind == UI_EVENT_VALUE_CHANGED || ev.kind == UI_EVENT_COMMIT) zeigen();
            return 0;
        });
    }
    for (int t : {VK_START1, VK_START2}) {
        uiSetCaption(pnl, k.ctrl[static_cast<std::size_t>(t)], sSprachText(TXT_BEF_BETAETIGUNG));
        uiSetOnOffText(pnl, k.ctrl[static_cast<std::size_t>(t)], "Stop", "Start");
    }
    for (int t : {VK_TASTE1, VK_TASTE2}) {
        vBefTasteAnzeigen(pnl, k.ctrl[static_cast<std::size_t>(t)], false);
        uiSetCallback(pnl, k.ctrl[static_cast<std::size_t>(t)], key);
    }
}
