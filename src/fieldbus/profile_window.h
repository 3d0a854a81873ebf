#pragma once
// The profile generator: edits the seven profiles sequence by sequence, shows
// the current one as a graph, sends each change to the module and test-drives
// a profile or one sequence on a channel.

#include <array>
#include <string>

// Controls of the window by number.
enum ProfGenCtrl : int {
    PG_WAHL_V_S = 2, PG_WAHL_S_T = 3, PG_OPERATION = 4, PG_KANAL = 5, PG_BETRIEB = 6,
    PG_PROFNR = 7, PG_SEQNR = 8, PG_SOLLPOS = 9, PG_GESCHW = 10, PG_BESCHL = 11, PG_VERZOEG = 12,
    PG_STOPZEIT = 13, PG_SEQAKTIV_DOPPEL = 14, PG_PROFSTART = 15, PG_SEQAKTIV = 16, PG_SEQENDAUSG = 17,
    PG_SEQAKTAUSG = 18, PG_SEQENDE = 19, PG_SOLLDRUCK = 20, PG_WEGZEIT = 21, PG_UEBERNEHM_TASTE = 22,
    PG_EINFUEG_TASTE = 23, PG_LOESCH_TASTE = 24, PG_PROFIL_EINZEL = 25, PG_PROFIL_GANZ = 26, PG_START = 27,
    PG_HOME = 28, PG_OK_TASTE = 29, PG_HILFE_TASTE = 30, PG_ABBR_TASTE = 31, PG_GRAPH = 32, PG_SEQ_DOWN = 33,
    PG_SEQ_UP = 34, PG_DIAGRAMM = 35, PG_EINH_SOLLPOS = 36, PG_EINH_GESCHW = 38, PG_EINH_BESCHL = 39,
    PG_TEXTANTR = 41, PG_EINH_VERZOEG = 44, PG_EINH_STOPZEIT = 45, PG_EINH_SOLLDRUCK = 46, PG_EINH_WEGZEIT = 47,
    PG_PROFENDE = 49, PG_ANZ = 50,
};

// The window's help topic.
inline constexpr int kProfGenHilfe = 70040;

// Window flags.
enum : unsigned {
    PG_FLAG_REMOTE = 0x001,
    PG_FLAG_AKTIV = 0x002,
    PG_FLAG_BUSY = 0x004,
    PG_FLAG_QUITTIERT = 0x008,
    PG_FLAG_STOP = 0x010,
    PG_FLAG_HOME = 0x100,
    PG_FLAG_LAUF = 0x200,
};

// Control word bits of the test travel.
enum : int {
    PG_WORT_START = 0x2000,
    PG_WORT_STOP = 0x4000,
    PG_WORT_EINZEL = 0x8000,
};

void vInitProfGen();
// The open window's panel and the panel id of one of its controls (0 closed).
int iProfGenPanel();
int iProfGenCtrl(int nr);
// True while the open window waits for its next event (nothing half handled).
bool bProfGenBereit();
// The control word the window last built and its flags (for tests).
int iProfGenWort();
unsigned uiProfGenFlags();

void vProfGenBeschreiben(int ansicht, int modus);
// The entry limits of a value field: the catalogue's limits of its parameter,
// speed and ramps held to the drive maxima; param 0 for another control.
struct FeldGrenzen {
    double min = 0.0, max = 0.0, step = 0.0;
    int param = 0;
};
FeldGrenzen sProfGenFeldGrenzen(int ctl);
// The unit of the command value: the displayed unit of the main window's
// channel while the module runs a controller function, else "%".
std::string sProfGenEinheit();
unsigned uiStatusAuswerten(unsigned flags, int channel);
unsigned vProfGenAktual(unsigned flags, int umfang, int erst);
void vProfGenFeldFarben(int ansicht, int aEff, int dEff, int art);
int iCheckOrvaRemote();
int iProfilStop();
int iProfilKommando();

// Sends the marked slots of the current sequence between 1088 and 1089.
int iUpdateSequenz(std::array<unsigned char, 7>& changed);
