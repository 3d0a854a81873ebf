#pragma once
// The module's per-channel status word (read) and control word (written), and
// the list of pending diagnosis codes, in both protocol generations.

#include <cstdint>
#include <span>

inline constexpr int kStatusWortParam = 100101;   // read-only on the module
inline constexpr int kControlWortParam = 100102;  // what the program writes
inline constexpr int kTeachInStatusParam = 100104;
inline constexpr int kDiagTextParam = 100103;
inline constexpr int kDiagEnde = 251;

// Reads (read != 0) the status word or writes it as the control word.
// buffer: two bytes, low first (may be empty). follow: after a second-generation
// transfer the control word follows the status word's bit 1.
// Results: 0 done; first generation -1 off-line, else the failing transfer's
// code; second generation 0 off-line, else the telegram result.
int iStatusHandling(int read, int command, int count, std::span<std::uint8_t> buffer, int firstValueNr,
                    int channel, int follow);

// The control word value for a mode (0 remote, 1 remote and enable, 2 bits 0
// to 3, -2 or 254 the bits with 0 to 2 set, -1 or 255 the bits unchanged, else
// the bits).
int iControlWortWert(int mode, int bits);
// Writes the control word of a channel (channel < 0: the current one).
void vWriteORVAControlWord(int mode, int bits, int channel);

// Control bits the program may leave set in a module when the link ends
// without the program giving them back (a send or a command window cut by a
// dead module): remote, enable, the transfer bits, the movement bits of
// manual operation (9 and 10, with 13 for fast) and the test-travel bits.
// The fieldbus state bits (6 and 7) and bits 8, 11 and 12, which the program
// never sets, stay as they are.
inline constexpr int kSteuerbitsZurueckgeben = 0xE63F;
// Notes, for every channel, the control bits of kSteuerbitsZurueckgeben the
// program last wrote (the abort calls it before it clears them), together
// with the port of the connection.
void vSteuerbitsOffenMerken();
// After a connection to the same port in the same protocol generation: writes
// each noted channel's control word without those bits (error windows off);
// in the first generation both where the program set them: the control word
// of group 186 and the control bytes of command 170.
// The note is dropped once every word was written; a failed write keeps it
// for the next connection. Returns the number of words written.
int iSteuerbitsOffenZurueckgeben();
// Drops the note (a fresh program).
void vSteuerbitsOffenVergessen();

// The pending diagnosis codes into codes[1..]; element 0 is not used and the
// code 251 ends the list. Never writes beyond the span. -1 off-line, otherwise
// the transfer's result (0 done).
int iDiagHandling(std::span<int> codes);
