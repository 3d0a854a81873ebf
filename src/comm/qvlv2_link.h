#pragma once
// The second protocol generation on the link: sending a request telegram and
// collecting its reply, one parameter's transfer with every conversion between
// stored and wire value, the group tables built for the connected module,
// whole-group replies, live data and the transfer of all groups.
//
// Every reply is matched to its request before anything is stored from it; a
// reply that does not fit is an error and the stored values stay as they were.

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "comm/qvlv2_telegram.h"
#include "comm/value_slots.h"

inline constexpr int kQvlV2GruppenSlots = 25;
inline constexpr int kQvlV2GruppenEintraege = 300;
inline constexpr int kQvlV2SlotMaxEintraege = 255;
inline constexpr int kQvlV2Adresse = 1;
// A value the program leaves out of a transfer (a recorded signal the module
// has no code for; reported to the user, nothing went to the module): a group
// transfer goes on with the next value.
inline constexpr int QVLV2_NICHT_GESENDET = 309;

struct QvlV2GruppenEintrag {
    int iPnu = -1;
    int iParamNr = 0;
    int iTyp = 0;
    std::string acZugriff;  // "r" readable, "w" writable
};

// One of the 25 group tables of QvlV2Group.
struct QvlV2Gruppe {
    int iGruppe = -1;
    unsigned char ucAnzahl = 0;
    std::array<QvlV2GruppenEintrag, kQvlV2GruppenEintraege> eintrag{};
};

// The table slot of a group number, -1 for a group that has none. Groups 199
// and 215 share slot 7 with group 7; the manual-operation groups 60 and 61,
// whose numbers lie beyond the arithmetic of the other groups, use the slots
// of groups 14 and 12, which the second generation does not have.
int iGetGruppenIdx(int group);
// Index of the entry with that PNU in the slot, 0 when there is none.
int iGetByteIdx(int slot, int pnu);
// Clears all 25 tables.
void vDeleteGruppen();
// Builds the tables for the connected module from the catalogue.
void vInitGruppen(const std::string& versionToken);
// A table for reading (tests, windows); nullptr outside 0 to 24.
const QvlV2Gruppe* psGetGruppe(int slot);
// The slot's name in the user's language (progress label).
std::string pcGetGruppenName(int slot);

// The error window that offers to repeat a failed telegram: returns 1 for
// Repeat (after re-establishing the link), 0 for Cancel. The window registers
// itself here; while none is registered a failure is returned as cancelled.
using QvlV2FehlerFenster = std::function<int(int error, int parameter, int instance, int pnu, int ind,
                                             int direction, const QvlV2Telegram& sent,
                                             const QvlV2Telegram& received)>;
void vSetQVLV2FehlerFenster(QvlV2FehlerFenster window);
int iShowQVLV2Error(int error, int parameter, int instance, int pnu, int ind, int direction,
                    const QvlV2Telegram& sent, const QvlV2Telegram& received);

// Sends the request and reads one reply telegram (STX hunted, stray bytes
// before it dropped, the 11-bit length honoured). Returns 0 and the reply's
// length after ADR (L - 1), or the library's code.
int iTransmitTelegram(const QvlV2Telegram& request, QvlV2Telegram& reply, int& replyLength);

// One telegram for one parameter. Modes: 0 read, 1 write, 2 read without the
// factor shortcut, 3 whole-group request. Returns 0, 300 (value taken from the
// storage), an error number or a library code. value holds the value to write
// and receives the value read; length the number of value bytes received.
int iQVLV2DirektKommunikation(int mode, int address, int parameter, int instance, int pnu, int ind,
                              QvlV2Wert* value, int& length);

// One parameter between the module and the storage (value none) or the
// caller's value. Modes 0 to 2 as above, 3 read a whole parameter group,
// 4 read a whole live-data group (count: entries of the list to match, -1 all).
int iQVLV2Kommunikation(int mode, int address, int parameter, int instance, int pnu, int ind,
                        QvlV2Wert* value, int count = -1);

// Stores the items of a parameter-group reply: 0 stored; 1 the reply does
// not unpack (nothing stored); 2 a value's factor could not be read from the
// module (neither it nor the values after it stored).
int iSetParamVonGruppenLesen(int group, int instance, std::span<const std::uint8_t> items);
// Stores the items of a live-data group reply: 0 or 1 as above (a value
// whose factor is not known is left as it was).
int iSetDataVonGruppenLesen(int group, int instance, std::span<const std::uint8_t> items, int count);

// One value a group read is to store: its position in the group and its parameter.
struct QvlV2GruppenZiel {
    int position = 0;
    int parameter = 0;
};
// Reads the values of one group and instance in one telegram, the parameters
// (from position 0) or the live values (from position 200), and stores those
// of `ziele`; the others of the reply are passed over. 0 or the error;
// replyBytes (when given) gets the size of the reply's items.
int iQVLV2GruppenWerteLesen(int group, int instance, int from, std::span<const QvlV2GruppenZiel> ziele,
                            int* replyBytes = nullptr);

// Whether a factor parameter's value is known; reads it when asked to.
// 0 not known, 1 known, 2 read now, -1 the read failed with a library code.
int cGetFaktReady(int parameter, int instance, int readIfMissing);

int iQVLV2OnLineDatenTransmit();
// The same read one exchange at a time, for a caller that gives the window
// back between them: how many exchanges it takes, and exchange i of them
// (0 or the error, as the whole read gives it).
int iQVLV2OnLineDatenSchritte();
int iQVLV2OnLineDatenSchritt(int schritt);
int iQVLV2AnalyseDatenTransmit();
int iQVLV2QRNMainDatenTransmit();
int iQVLV2DirektDatenTransmit(int kind, ValueSlots& slots);

// All groups (group -1) or one group, read or sent, optionally with progress.
// Returns 0, -1 when cancelled, or the first error.
int iQVLV2GruppenTransmit(int send, int group, int showProgress, int firstEntry, int entryCount);

// Asks the module for its software version with the error window off: 0 when
// it answered, else the error. Used to prove a re-established link.
int iQVLV2Pruefen();
