#pragma once
// The signal recorder's state: its configuration (catalogue parameters
// 200101..200111, read and written here through the parameter store), the
// module's recorder limits (11543..11545) and the run-time state of a
// recording with the PC sample buffer.
//
// The PC buffer holds kAufzPufferZeilen samples of kAufzSpalten doubles; sample
// i, trace j lies at i * kAufzSpalten + j (trace j is the j-th active channel)
// in display units: (value + offset) / (3 * scale), so that +-1 is +-3
// divisions of the chart. Nothing ever reads or writes a row outside it.

#include <array>
#include <string>
#include <vector>

inline constexpr int kAufzKanaele = 6;            // recording channels of the program
inline constexpr int kAufzSpalten = 6;            // doubles per sample row
inline constexpr int kAufzPufferZeilen = 20002;   // rows of the PC buffer
inline constexpr int kAufzPCVoll = 20001;         // samples after which the PC memory counts as full
inline constexpr int kAufzSignalZeilen = 243;     // rows of the signal table

// Recording configuration parameters.
inline constexpr int kAufzParBefehl = 200101;
inline constexpr int kAufzParKanalWahl = 200102;
inline constexpr int kAufzParSignal = 200103;
inline constexpr int kAufzParSkalierung = 200104;
inline constexpr int kAufzParOffset = 200105;
inline constexpr int kAufzParSampleZeit = 200106;
inline constexpr int kAufzParTriggerKanal = 200107;
inline constexpr int kAufzParTriggerLevel = 200108;
inline constexpr int kAufzParTriggerFlanke = 200109;
inline constexpr int kAufzParDatenFolge = 200110;
inline constexpr int kAufzParDatenBlock = 200111;
inline constexpr int kAufzParAufzZeit = 200112;
inline constexpr int kAufzParMinSampleZeit = 11543;
inline constexpr int kAufzParSpeicherTiefe = 11544;
inline constexpr int kAufzParAnzKanaele = 11545;

// Commands of the recorder (values of the command word).
enum : int {
    AUFZ_BEFEHL_ABBRUCH = -1,
    AUFZ_BEFEHL_STOP = 1,
    AUFZ_BEFEHL_START = 2,
    AUFZ_BEFEHL_WEITER = 3,
    AUFZ_BEFEHL_KONFIG = 4,
    AUFZ_BEFEHL_DAUER = 6,
};

// The recording's buffer state (iStatus).
enum : int {
    AUFZ_STATUS_UNGUELTIG = -1,  // recording unavailable (off-line without demo)
    AUFZ_STATUS_KEIN_PUFFER = 0,
    AUFZ_STATUS_BEREIT = 1,
    AUFZ_STATUS_DATEN = 2,
    AUFZ_STATUS_VOLL = 3,
};

// The window's run state.
enum : int {
    AUFZ_LAUF_SKALIEREN = -10,   // transient: compute the display factors only
    AUFZ_LAUF_GESPERRT = -2,
    AUFZ_LAUF_FERTIG = -1,
    AUFZ_LAUF_RUHE = 0,
    AUFZ_LAUF_LAEUFT = 1,
    AUFZ_LAUF_WARTET = 2,
    AUFZ_LAUF_PAUSE = 3,
};

// The recording-signal table: per catalogue signal its parameter (-1 when the
// card does not have it), list number, index, kind, -1 and factor kind.
using AufzTypenZeile = std::array<int, 6>;
using AufzTypen = std::array<AufzTypenZeile, kAufzSignalZeilen>;

// The display scaling of the traces, compact per active channel (element j is
// the j-th active channel): stored value = faktor * number + offset.
struct AufzAnzeige {
    std::array<double, kAufzKanaele> faktor{};
    std::array<double, kAufzKanaele> offset{};
    int n = 0;  // the number of traces
};

struct SigAufzStatus {
    std::array<int, kAufzKanaele> aiKanalAktiv{};
    int iLetzterPlot = 0;
    int iSampleIndex = 0;
    int iStatus = AUFZ_STATUS_KEIN_PUFFER;
    int cScroll = 0;
    int cUmlauf = 0;
    unsigned uiPCSamples = 0;
    std::vector<double> pdPCPuffer;   // empty while no buffer is reserved
    std::string acStartDatum;         // dd.mm.yyyy, empty while none
    std::string acStartZeit;          // hh:mm:ss
    // A sample would have gone to a row outside the buffer: the recording
    // ends as with a full PC memory.
    int cPCVoll = 0;
};

// The one recording state of the program.
SigAufzStatus& rSigAufz();

// Reserves the PC buffer (status 2, then the reset); false and status 0 when
// memory is short. Frees it again (status 0).
bool bSigAufzPufferAnlegen();
void vSigAufzPufferFreigeben();

// The PC buffer's value of row i, column j; 0.0 outside the buffer.
double dAufzWert(int row, int column);
// Writes a value; false (nothing written) outside the buffer.
bool bAufzWertSetzen(int row, int column, double value);
// Sets rows 0 .. rows-1 to 0.0 (never beyond the buffer).
void vAufzZeilenLoeschen(int rows);

// Resets the recording: with status 2 or more the first N samples become 0,
// the counters 0, the status 1 (on-line or demo) or -1, the start date and
// time empty. Below status 2 nothing changes.
void vAufzeichnungsInit();

// The module's recorder: recording channels held to 0..6, N (11544) and the
// minimum sample time in ms (11543).
int iAufzAnzKanaele();
int iAufzSpeicherTiefe();
int iAufzMinSampleZeit();
// The number of active channels below iAufzAnzKanaele() and their bit mask.
int iAufzAnzAktiv();
int iAufzKanalMaske();

// The configuration fields. Per-channel fields take the recording channel
// 0..5 (outside: 0 / 0.0, nothing written).
int iAufzBefehl();
void vSetAufzBefehl(int value);
int iAufzKanalWahl();
void vSetAufzKanalWahl(int value);
int iAufzSignal(int channel);           // a row 0..242, -1 for none (a stored row outside)
void vSetAufzSignal(int channel, int row);
double dAufzSkalierung(int channel);
void vSetAufzSkalierung(int channel, double value);
double dAufzOffset(int channel);
void vSetAufzOffset(int channel, double value);
double dAufzSampleZeit();
void vSetAufzSampleZeit(double value);
int iAufzTriggerKanal();                // held to 0..5
void vSetAufzTriggerKanal(int value);
double dAufzTriggerLevel();
void vSetAufzTriggerLevel(double value);
int iAufzTriggerFlanke();
void vSetAufzTriggerFlanke(int value);

// The scale of a channel as drawn: a stored scale of 0 or less is drawn with
// the smallest scale the dialog accepts (the catalogue's minimum when it is
// positive, else 0.01); the stored value stays.
double dAufzSkalierungGezeichnet(int channel);
double dAufzMinSkalierung(int channel);

// A continuous recording: command word 6, or 3 (resume) with Scroll chosen.
bool bAufzDauerbetrieb();
