#pragma once
// The connection wrapper: the program's one connection to a module over our
// communication library (src/qvllib). It opens the link with the line settings
// the protocol generation needs, closes it, sets its time-outs, re-establishes
// it after a failure and offers byte input and output. All calls come from the
// user-interface thread.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

// Baud rates and parity codes by generation, family and selector
// (0 normal operation, 1 firmware download).
int iGetBaudrate(int device, int selector);
int iGetParity(int device, int selector);

// Creates the connection when a port (RS-232) or device identifier (USB) is
// given, else only configures the open connection again. Returns 0 or the
// library's code of the first failing step. The connection-open flag is set
// while a connection exists and cleared again when creating it fails.
int qvlOpen(int useUsb, std::string_view portOrDevice, int selector);
// Clears the handle and the open flag, then releases the old connection.
int qvlClose();
// Sets the first (read) and second (write) time-out in milliseconds.
int qvlSetTimeout(int first, int second);
// The time-outs last set through qvlSetTimeout.
void vGetTimeout(int& first, int& second);
// For tests whose point is only that a wait runs out (a silent module, a dead
// link): the port waits at most `ms` per read or write whatever time-out the
// program sets, while the program goes on seeing its own time-outs, so it
// repeats and asks as before. 0 (as at start) leaves every time-out as set.
void vSetTimeoutGrenzeFuerTests(int ms);
int qvlReConnect(int mode);
int qvlGetConnection();
// Counts the connections created: tells one connection from the next.
int iGetConnectionNumber();
// The port or USB module the last connection was created on ("usb:" or
// "serial:" and its name); a reopened port names the same module.
std::string sGetConnectionPort();
// Discards pending input, so a reply cannot be mixed up with stale bytes.
int qvlFlushInput();

// The connection-open flag, also the status tick's re-entry guard.
int iGetQvlOpenFlag();
void vSetQvlOpenFlag(int value);

// The library's error texts in the user's language.
std::string qvlGetErrorText(int code);

// Writes the low byte of the value; the library's write result (1 or a code).
int iSendByte(int value);
// The byte read (0 to 255), or the library's negative code when none came.
int iReadByte();
int iSendBuffer(std::span<const std::uint8_t> bytes);
// Sends a request whose every answer has at least shortestAnswer bytes (the
// port then never sleeps past a short answer to a request not asked before).
int iSendRequest(std::span<const std::uint8_t> bytes, std::size_t shortestAnswer);
// Counts the writes on the line since the start: work that gives the window
// back between its exchanges sees whether anybody else talked meanwhile.
long lGetLeitungSchreibZaehler();
// Reads byte by byte into the buffer until the terminator. Returns the count
// stored (terminator included) and sets the error word to 0; -1 when the byte
// just stored sits at the highest index (or the buffer's end) without being
// accepted; the library's code when a read fails.
int iReadBuffer(std::span<std::uint8_t> buffer, int& errorWord, int terminator, int highestIndex);

// A search for the module that the user watches in a window: while one
// runs, `zwischendurch` is called before every request goes on the line and
// in the search's pauses. It serves the window (which keeps painting and
// offers Cancel) and answers true once the user cancelled; from then on
// nothing goes on the line any more (every write fails at once) and the
// search ends at its next step. One search at a time.
class SucheImFenster {
public:
    explicit SucheImFenster(std::function<bool()> zwischendurch);
    ~SucheImFenster();
    SucheImFenster(const SucheImFenster&) = delete;
    SucheImFenster& operator=(const SucheImFenster&) = delete;
};
// The user cancelled the search that runs now.
bool bSucheAbgebrochen();
// A pause of the link (the error routine's quiet time): during a search the
// window is served meanwhile, and a cancel ends the pause.
void vLeitungsPause(int ms);

// The communication error word Rs232Err shared by the first-generation readers.
int iGetRs232Err();
void vSetRs232Err(int value);

// Sets time-outs for one job and puts the previous ones back when it ends,
// whichever way it ends.
class QvlTimeoutScope {
public:
    QvlTimeoutScope(int first, int second);
    ~QvlTimeoutScope();
    QvlTimeoutScope(const QvlTimeoutScope&) = delete;
    QvlTimeoutScope& operator=(const QvlTimeoutScope&) = delete;

private:
    int first_;
    int second_;
};
