#pragma once
// The frame shared by the command windows (valve, set-point, analog output,
// manual operation): opening and closing, the loop with its status poll, the
// control-byte writes that take a channel under the program's control and
// give it back, the mode rings, the hold-to-run keys' pointer check, leaving
// with OK and Cancel, and the columns with horizontal scrolling.
//
// Every way out of a window (OK, Cancel, the program-wide close flag, a link
// that dies, an error) leaves no output running: the window's outputs are set
// to 0 and the channels are given back where the link still answers.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "catalogue/form_descriptors.h"
#include "ui/language.h"
#include "ui/ui.h"

inline constexpr int kBefKanaele = 8;
inline constexpr int kBefTempSlot = 2;           // the command windows' slot in the temporary store
inline constexpr int kBefStatusLesen = 0xA1;     // status read
inline constexpr int kBefSteuerSchreiben = 0xAA; // control-byte write
inline constexpr int kBefSpeichern = 0xA4;       // the module stores its data set
inline constexpr int kBefNeuLaden = 0xA5;        // the module reloads its stored set
inline constexpr int kBefLeseVersuche = 10;      // status reads while giving a channel back

// Operating modes (OPERATION ring) and control modes (BETRIEB ring).
enum : int { BEF_BETRIEB_KEINE = 0, BEF_LOKAL = 1, BEF_REMOTE = 2 };
enum : int { BEF_DISABLED = 0, BEF_AKTIV = 2 };

// Control-byte bits and masks.
enum : int {
    BEF_BIT_REMOTE = 0x01,
    BEF_BIT_FREIGABE = 0x02,
    BEF_MASKE_OHNE_FREIGABE = 0xFD,
    BEF_MASKE_ZURUECK = 0xC6,   // kept when a channel is given back
};

// Pure rules (table tests).
int iBetriebsartAusStatus(int status1);   // 0, 1 "Local", 2 "Remote ORVA"
int iRegelartAusStatus(int status1);      // 0 "Disabled", 2 "Active"
int iBefStatusAdresse(int channel);       // 2ch+1 second generation, 32+2ch first
// trunc(M × p / 100) exactly; 0 becomes 1.
long long llAusgangsWert(long long maximum, long long prozent);
// 4/3-way valve with one solenoid: side A ("above") H + trunc(H × p / 100),
// H itself becoming H + 1; side B ("below") trunc(H × p / 100), 0 becoming 1;
// H = M / 2.
long long llWege43Wert(long long maximum, long long prozent, bool seiteA);

// The module-level state of the open command window.
struct BefehlsZustand {
    std::string fensterKey;      // "b", "a", "k", "d"; empty while none is open
    int panel = 0;
    int sichtBreite = 0;         // visible width after the layout
    int gedrueckteTaste = -1;    // -1 none, else the window's key number
    int tastenKanal = 0;
    int tastenCtrl = 0;          // the pressed key's control (pointer check)
    int tastenBreite = 0, tastenHoehe = 0;
    std::array<std::uint8_t, kBefKanaele> tasteUnten{};
    int tastenDrucke = 0;        // keys that went down and drove their output, counted
    // Latched outputs ("Operation" toggles), per channel and output.
    std::array<std::array<std::uint8_t, 2>, kBefKanaele> gehalten{};
    // Buttons placed against the visible width on horizontal scrolling.
    std::vector<std::pair<int, int>> knopfAbstaende;  // control, distance from the right
    // The link was lost while the window was open: no channel is under the
    // program's control any more, a held key counts as let go and the mode
    // rings only show.
    bool offLine = false;
};
BefehlsZustand& rBefehlsZustand();

// Texts shared by the windows.
std::string sKanalName(int channel);            // parameter 301, else "Channel n"
extern const SprachText TXT_BEF_BETRIEBSART;    // "Operating mode"
extern const SprachText TXT_BEF_REGELART;       // "Control mode"
extern const SprachText TXT_BEF_OK;
extern const SprachText TXT_BEF_ABBRECHEN;
extern const SprachText TXT_BEF_HILFE;
extern const SprachText TXT_BEF_BETAETIGUNG;    // "__Operation"
extern const SprachText TXT_BEF_TASTE;          // "Button"

// One open command window: its constants, its columns' modes and what only
// the window knows (set by the window before the frame runs it).
struct BefehlsFenster {
    const char* key = "";
    int registryId = 0;
    int helpTopic = 0;
    int remoteBits = 0;
    int ok = 0, abbr = 0, hilfe = 0;
    int spaltenAbstand = 360;
    const SprachText* okFrage = nullptr;     // nullptr: no question
    const SprachText* abbrFrage = nullptr;
    bool okZweitesRewrite = true;            // set-point: the second write of OK carries flag 0
    bool statusAbfragen = true;
    // The steering controller's windows: the timer callbacks keep running, the
    // window is modeless whatever the protocol generation, OK runs okAktion and
    // the window stays open, and leaving (Close, the close flag; fragen: ask
    // first) is the window's own; false keeps it open.
    bool timerAnhalten = true;
    bool immerModeless = false;
    std::function<void()> okAktion;
    std::function<bool(bool fragen)> verlassenAktion;

    int panel = 0;
    int kanaele = 0;                          // columns
    int startKanal = 0;                       // the current channel when the window opened
    int analyseDaten = 0;                     // on-line data flag at opening
    bool online = false;                      // the program was on-line when it opened
    std::array<int, kBefKanaele> betriebsart{};
    std::array<int, kBefKanaele> regelart{};
    std::array<int, kBefKanaele> opRing{};    // ring controls per column
    std::array<int, kBefKanaele> bzRing{};
    std::array<int, kBefKanaele> letzteOp{};
    std::array<int, kBefKanaele> letzteBz{};
    ParArray par;
    int parAnzahl = 0;
    int schreibErgebnis = 0;                  // last write result (-1 counts as 0)
    bool anaOffen = false;

    // What the window does (all may be empty).
    std::function<void(int mode)> zeichnen;                 // layout modes 0, 1, 2
    std::function<void(const UiEvent&)> spaltenEreignis;     // a control of a column
    std::function<void(int channel)> ausgaengeNull;          // the channel's outputs to 0
    std::function<void(int channel)> gehalteneAus;           // latched outputs off ("Disabled")
    std::function<void(int channel)> vorRueckgabe;           // before a channel is given back
    std::function<void()> tastenPruefung;                    // the pressed key left?
};

// The currently running command window (null while none runs).
BefehlsFenster* pBefehlsFenster();

// Records a write's result (-1 counts as 0) and returns it.
int iBefErgebnis(BefehlsFenster& f, int r);

// Control byte of a channel: (byte AND andMask) OR orBits, written with the
// rewrite flag; the program state takes the byte whatever the result.
int iSteuerByteSchreiben(int channel, int andMask, int orBits, int rewrite);

// The first opening steps: notes the language-independent state (channel
// count, current channel, on-line data flag), allocates n descriptors, sets
// every column's operating mode to "Local" and suspends the timer callbacks.
// False (with the memory error box) when the descriptors cannot be had.
bool bBefehlsFensterVorbereiten(BefehlsFenster& f, int columns, int descriptors);

// Opens the loaded panel as a command window: suspends the timer callbacks,
// saves the bound descriptors, registers or pops it up, runs the loop until
// the window is left, then closes it. The panel is discarded at the end.
void vBefehlsFensterAusfuehren(BefehlsFenster& f);

// Ring handlers of a column (frame dispatch).
void vBefBetriebsartRing(BefehlsFenster& f, int channel, int value);
void vBefRegelartRing(BefehlsFenster& f, int channel, int value);
// Ring looks of every column (the last drawn values are kept in f).
void vBefRingLook(BefehlsFenster& f, int channel, bool bzOperable);

// Duplicates the controls of column 0 for columns 1..n-1 (each `distance`
// pixels further right); handles[c][i] gets the control of column c. Grows the
// panel, adds the horizontal scroll bar when it is wider than the main panel,
// and places the buttons (control, distance from the right edge).
void vBefSpaltenBauen(int panel, std::vector<std::vector<int>>& handles, int columns, int distance,
                      const std::vector<std::pair<int, int>>& buttons);

// The panel callback of every command panel: only horizontal scrolling.
int iBefPanelCallback_cb(const UiEvent& ev);

// Notes a hold-to-run key that went down: its number, channel, control and
// size (for the pointer check).
void vBefTasteMerken(const UiEvent& ev, int channel, int key);

// The pressed-key check: with a key held, a pointer outside the key (or the
// left button up, or the link lost) releases it through `release`.
void vBefTasteLoslassenPruefen(const std::function<void()>& release);

// Services of the analysis windows a command window keeps running beside it
// (registered by the program at start; missing ones are left out).
struct BefehlsAnalyseDienste {
    std::function<int(int mode)> signalAufzeichnung;   // iInitSignalAufzeichnung
    std::function<void(int mode)> individuelleDaten;   // vInitIndividuelleDaten
};
void vSetBefehlsAnalyseDienste(BefehlsAnalyseDienste dienste);

// The mode-0 head of a window's write: the title, the OK/Cancel/Help captions,
// `extra` (the window's own captions, may be empty), every column's set-up
// through `column`, and fresh ring looks.
void vBefFensterBeschriften(BefehlsFenster& f, const SprachText& title, const std::function<void()>& extra,
                            const std::function<void(int channel)>& column);

// Captions and items of a column's two mode rings.
void vBefRingeAufbauen(int panel, int opRing, int bzRing);

// Loads the window's panel (resources) into f.panel and notes it in the
// module state; false (timer callbacks resumed) when it cannot be loaded.
bool bBefPanelLaden(BefehlsFenster& f, int panelResource);

// Per-channel record of a window (any record with betriebsart and regelart).
// The frame's modes into the record (after a ring or a status poll) ...
template <class Kanal>
void vBefModiHolen(const BefehlsFenster& f, int channel, Kanal& k) {
    k.betriebsart = f.betriebsart[static_cast<std::size_t>(channel)];
    k.regelart = f.regelart[static_cast<std::size_t>(channel)];
}
// ... and the record's modes back into the frame.
template <class Kanal>
void vBefModiMelden(BefehlsFenster& f, int channel, const Kanal& k) {
    f.betriebsart[static_cast<std::size_t>(channel)] = k.betriebsart;
    f.regelart[static_cast<std::size_t>(channel)] = k.regelart;
}

// Hands the built columns' controls (from vBefSpaltenBauen) to the records
// and notes every column's two rings (control indexes opIndex and bzIndex).
template <class Kanal>
void vBefSpaltenZuordnen(BefehlsFenster& f, const std::vector<std::vector<int>>& handles,
                         std::array<Kanal, kBefKanaele>& records, int opIndex, int bzIndex) {
    for (int c = 0; c < f.kanaele; ++c) {
        const auto cu = static_cast<std::size_t>(c);
        auto& k = records[cu];
        for (std::size_t i = 0; i < k.ctrl.size(); ++i) k.ctrl[i] = handles[cu][i];
        f.opRing[cu] = k.ctrl[static_cast<std::size_t>(opIndex)];
        f.bzRing[cu] = k.ctrl[static_cast<std::size_t>(bzIndex)];
    }
}

// Shows a descriptor's value, decimals, step and unit in a field.
void vBefDeskriptorZeigen(const sParArray& d, int panel, int control, int unitControl);
// Sends a descriptor's stored value to element `index` of its parameter (-1:
// the current channel, solenoid or controller); the result counts as a write.
int iBefDeskriptorSenden(BefehlsFenster& f, const sParArray& d, int index = -1);
inline constexpr int kBefTastenFarbe = 0xFFCC99;   // a hold-to-run key held down
// Shows a hold-to-run key pressed ("Stop" on the key colour) or released.
void vBefTasteAnzeigen(int panel, int control, bool pressed);

// A click on a hold-to-run key of `channel`. Nothing happens while the
// channel's key is down already or the key is dimmed. Otherwise the key counts
// as down before `drive` writes, so that a release arriving while the write
// waits for its answer clears `down`, and `stop` then writes the zero; the key
// is noted for the pointer check and shown pressed.
template <class Flag>
void vBefTasteDruecken(const UiEvent& ev, int channel, int key, Flag& down, const std::function<void()>& drive,
                       const std::function<void()>& stop) {
    if (down || uiGetDimmed(ev.panel, ev.control)) return;
    down = static_cast<Flag>(1);
    ++rBefehlsZustand().tastenDrucke;
    vBefTasteMerken(ev, channel, key);
    vBefTasteAnzeigen(ev.panel, ev.control, true);
    drive();
    if (!down) stop();
}

// A descriptor's stored value as a number, and storing one (integers cut).
double dBefWertGespeichert(const sParArray& d);
void vBefWertSpeichern(const sParArray& d, double value);
