#pragma once
// The motion profiles: seven lists of sequences, the temporary sequence through
// which the rest of the program reads and writes sequence values, and the
// operations that create, store, delete, count, copy, back up and test them.
//
// Each profile is an ordered list of records owned by the store; a record keeps
// its address until it is deleted. The last record of every list is its
// sentinel: it holds the values of the next sequence to be appended and is not
// counted as a sequence. Records are also chained through tsNext (the sentinel
// links to itself), so a caller can walk a list from its head.
//
// tsSequenzTemp is the value storage of parameters 185, 1085, 186, 187, 188,
// 189, 190 and 1086: reading or writing one of them through the catalogue
// reads or writes this record.

#include <array>
#include <list>
#include <memory>

struct tsSequenz {
    double dSollPos = 0.0;    // 185 command value
    double dSollDruck = 0.0;  // 1085 command pressure
    double dGeschw = 0.0;     // 186 speed
    double dBeschl = 0.0;     // 187 acceleration
    double dVerzoeg = 0.0;    // 188 deceleration (a magnitude)
    double dStopZeit = 0.0;   // 189 stop time
    int iAktivAusgang = 0;    // 190 digital output while active; 255 none
    int iSeqFlags = 0;        // 1086 sequence flag word
    tsSequenz* tsNext = nullptr;
};

inline constexpr int kAnzProfile = 7;
inline constexpr int kMaxSequenzen = 50;  // all seven profiles together

// Bits of iSeqFlags.
enum : int {
    SEQ_FLAG_ENDE = 1,
    SEQ_FLAG_ENDAUSGANG = 4,
    SEQ_FLAG_AKTIV = 8,
    SEQ_FLAG_INTSIG = 16,
};

// Results of tsSequenzNeu (through its error output).
enum : int {
    SEQUENZ_OK = 0,
    SEQUENZ_ZU_VIELE = 1,
};

tsSequenz& tsSequenzTemp();
// The address of the field of tsSequenzTemp that stores a parameter, or
// nullptr for any other number.
void* pvGetSequenzTempFeld(int paramNr);

// Start-up: seven empty profiles (each only its sentinel with the defaults).
void vInitProfile();
// Exit: every record released; the profiles are empty lists of nothing until
// vInitProfile runs again.
void vFreeProfile();
// The catalogue defaults of a new record; its acceleration stays 0.
void vSequenzReset(tsSequenz* rec);

// The head of a profile's list (its first sequence or its sentinel); nullptr
// for a profile outside 0..6.
tsSequenz* tsProfilAnfang(int profile);

// The record at position *n (below 1: the head; the count: the sentinel);
// beyond that nullptr with the count written to *n.
tsSequenz* tsSequenzAdr(int profile, int* n);
// Mode 1 the profile, 0 all seven, other modes the profile and every later one.
int iAnzSequenzen(int profile, int mode);
// The active output of sequence n when its bit 3 is set, else -1; -2 when n is
// beyond the sentinel, -3 for a profile outside 0..6.
int iGetSeqAktivAusgang(int profile, int n);
unsigned char ucGetSequenzQuelle();
void vSetSequenzQuelle(unsigned char v);
// 1 when the two records differ in any field (link included), else 0.
int iSequenzVergleichen(const tsSequenz* a, const tsSequenz* b);
int iAnzProfilRichtungswechsel(int profile);

// A free-standing record (linked to itself) with the defaults, or nullptr with
// *err SEQUENZ_ZU_VIELE (50 sequences already; a warning is shown).
std::unique_ptr<tsSequenz> tsSequenzNeu(int* err);
// Inserts a copy of tsSequenzTemp in front of `before` in the profile's list.
tsSequenz* tsSequenzEinfuegen(int profile, tsSequenz* before);
// Stores tsSequenzTemp into rec (a record of any profile list). Into the
// sentinel it appends: rec becomes the last sequence and a new sentinel follows.
// nullptr when the new sentinel was refused (sequence limit).
tsSequenz* tsSequenzUebernehmen(tsSequenz* rec);
// Unlinks and releases rec; returns its successor. The sentinel is kept and
// returned; a record not in the list gives nullptr.
tsSequenz* tsSequenzLoeschen(int profile, tsSequenz* rec);

// Empties the current profile (parameter 182); the number released.
int iProfilLoeschen();
// Empties all seven profiles, then profile 0 and sequence 0 are current.
int iSequenzLoeschen();

// A copy of all seven lists, owned by the holder.
struct ProfilSicherung {
    std::array<std::list<tsSequenz>, kAnzProfile> listen;
    bool gueltig = false;
};
// Mode 1 copies the lists into `backup`; mode 0 makes the backup the current
// lists; mode -1 discards the backup. Profile 0 is current afterwards.
int iProfilBackUp(ProfilSicherung& backup, int mode);

// The drive maxima the profiles are tested against: speed (186) and
// acceleration (187, also the deceleration's maximum), read afresh each call.
double dProfMaxGeschw();
double dProfMaxBeschl();

// The limit tests of the profiles against the drive maxima (186 and 187)
// and the command value's limits (185; which = 4).
int iTestProfilBegrenzungen(int profile, int* seq, int* which);
int iTestProfilGrenzwerte(int mode);
// Shows (non-zero) or removes (0) the notice that the profiles are updated.
void vMeldungSaveToEEPROM(int show);
