/*
 * Keeps the program's single connection to a module and passes line settings, bytes and requests
 * to the qvl_Conn library. The static Verbindung holds the handle, time-outs and write counter
 * that the functions share. Opening with a name creates a connection, while opening without one
 * puts the current family's line settings on the existing handle. Writes first pass bDarfSenden,
 * which serves the window of a running search and stops them once it is cancelled; reads do not.
 * Time-outs are kept as the program set them and shortened only on their way to the port.
 */
#include "comm/connection.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <thread>

#include "core/device_state.h"
#include "qvllib/qvllib.h"

namespace {

struct Verbindung {
    int handle = 0;
    int offen = 0;
    int timeoutLesen = 100;
    int timeoutSchreiben = 100;
    int rs232Err = 0;
    int nummer = 0;  // counts the connections created
    long schreiben = 0;  // counts the writes on the line
    std::string port;  // where the last one was created
};

Verbindung& verbindung() {
    static Verbindung v;
    return v;
}

int g_timeoutGrenze = 0;  // see vSetTimeoutGrenzeFuerTests

// The search the user watches (see SucheImFenster).
struct Suche {
    std::function<bool()> zwischendurch;
    bool abgebrochen = false;
};
Suche g_suche;

// Serves the search's window before a request; false once the search was
// cancelled, when nothing may go on the line.
bool bDarfSenden() {
    // A cancel is kept: afterwards the callback is not called again, and the answer stays false
    // until the search object is destroyed.
    if (!g_suche.abgebrochen && g_suche.zwischendurch && g_suche.zwischendurch()) g_suche.abgebrochen = true;
    return !g_suche.abgebrochen;
}

// With a limit of 20, a time-out of 500 becomes 20 and one of 10 stays 10; a limit of 0 changes
// nothing.
int anPort(int ms) { return g_timeoutGrenze > 0 ? std::min(ms, g_timeoutGrenze) : ms; }

int timeoutsAnPort(const Verbindung& v) {
    return qvl_Conn_SetTimeouts(v.handle, anPort(v.timeoutLesen), anPort(v.timeoutSchreiben));
}

}  // namespace

int iGetBaudrate(int device, int selector) {
    if (device < 0 || device > 5) device = iGetDevice();
    if (selector != 1) selector = 0;
    // Tested before the selector, so families 3 and 4 stay at 9600 for a firmware download too.
    // Family 0 gets 38400 there, and otherwise 57600 or 9600 by generation.
    if (device == 3 || device == 4) return 9600;
    if (selector == 1) return 38400;
    return cGetQVLV2Flag() == 1 ? 57600 : 9600;
}

int iGetParity(int /*device*/, int selector) {
    if (selector == 1) return 0;
    // Over USB the first generation takes code 0; any other normal operation takes 2.
    if (cGetInterface() == 1 && cGetQVLV2Flag() != 1) return 0;
    return 2;
}

int qvlOpen(int useUsb, std::string_view portOrDevice, int selector) {
    auto& v = verbindung();
    if (!portOrDevice.empty()) {
        // A connection still held would keep its port locked against the new one.
        if (v.handle != 0) qvlClose();
        int h = 0;
        const std::string name(portOrDevice);
        const int r = useUsb ? qvl_Conn_SiUsbCreate(h, name) : qvl_Conn_SerialCreate(h, name);
        v.offen = 1;
        if (r != 0) {
            v.handle = 0;
            v.offen = 0;
            return r;
        }
        v.handle = h;
        ++v.nummer;
        v.port = (useUsb ? "usb:" : "serial:") + name;
        // A new connection starts at 100 ms each way, so a caller who needs other time-outs sets
        // them after opening. Configuring again keeps the ones in force.
        v.timeoutLesen = 100;
        v.timeoutSchreiben = 100;
    }
    const int device = iGetDevice();
    int r = qvl_Conn_Configure(v.handle, iGetBaudrate(device, selector), iGetParity(device, selector), 8, 1);
    // The handle and the open flag stay set here, so a caller who gives up has to call qvlClose.
    if (r != 0) return r;
    timeoutsAnPort(v);
    // The modem lines are held raised for GN6 and BZF only. A connection
    // configured again for another family (after the device-type search
    // tried GN6 settings on it) drops the flag.
    if (device == 3 || device == 4) return qvl_Conn_SetFlags(v.handle, 1);
    qvl_Conn_SetFlags(v.handle, 0);
    return 0;
}

int qvlClose() {
    auto& v = verbindung();
    const int alt = v.handle;
    // Cleared before the release, so no handle is left even if qvl_Conn_Free fails, and a second
    // close finds 0 and does nothing.
    v.handle = 0;
    v.offen = 0;
    if (alt == 0) return 0;
    return qvl_Conn_Free(alt);
}

int qvlSetTimeout(int first, int second) {
    auto& v = verbindung();
    v.timeoutLesen = first;
    v.timeoutSchreiben = second;
    if (v.handle == 0) return 0;
    return timeoutsAnPort(v);
}

void vSetTimeoutGrenzeFuerTests(int ms) {
    g_timeoutGrenze = std::max(0, ms);
    if (verbindung().handle != 0) timeoutsAnPort(verbindung());
}

void vGetTimeout(int& first, int& second) {
    first = verbindung().timeoutLesen;
    second = verbindung().timeoutSchreiben;
}

int qvlReConnect(int mode) { return qvl_Conn_Reconnect(verbindung().handle, mode); }

int qvlGetConnection() { return verbindung().handle; }

int iGetConnectionNumber() { return verbindung().nummer; }

std::string sGetConnectionPort() { return verbindung().port; }

int qvlFlushInput() {
    if (verbindung().handle == 0) return 0;
    return qvl_Conn_FlushInput(verbindung().handle);
}

int iGetQvlOpenFlag() { return verbindung().offen; }
void vSetQvlOpenFlag(int value) { verbindung().offen = value; }

std::string qvlGetErrorText(int code) {
    static const SprachText kAllgemein{"Kommunikations Fehler", "Communication error", "Erreur communication"};
    struct Eintrag {
        int code;
        SprachText text;
    };
    static const std::array<Eintrag, 11> kTexte{{
        {-2019, {"Reset (Treiber neu laden) ist noch nicht abgeschlossen", "Reset (reload driver) is is still running",
                 "Reset (recharger driver) est toujours en cours"}},
        {-2018, {"Gerät nicht gefunden", "Device not found", "L'appareil pas trouvé"}},
        {-2017, {"Gerät ist bereits geöffnet", "Device is already open", "L'appareil est déjà ouvert"}},
        {-2016, {"Fehler beim Zurücklesen der gespiegelten Daten", "Error while reading the mirrored data",
                 "Erreur lors de lecture les données de retour"}},
        {-2015, {"Fehler beim Verbinden", "Error when connecting", "Erreur lors de la connexrion"}},
        {-2014, {"Fehler beim Verbinden", "Error when connecting", "Erreur lors de la connexrion"}},
        {-2013, {"Timeout beim Lesen", "Timeout while reading", "Timeout de lecture"}},
        {-2012, {"Fehler beim Lesen", "Error while reading", "Erreur de lecture"}},
        {-2011, {"Timeout beim Schreiben", "Timeout while writing", "Timeout d'écriture"}},
        {-2010, {"Fehler beim Schreiben", "Error while writing", "Erreur d'écriture"}},
        {0, {nullptr, nullptr, nullptr}},
    }};
    // The entry with null texts is skipped, so code 0, like any code not listed, gets the general
    // text.
    for (const auto& e : kTexte)
        if (e.text.apcText[0] && e.code == code) return sSprachText(e.text);
    return sSprachText(kAllgemein);
}

int iSendByte(int value) {
    if (!bDarfSenden()) return QVL_ERR_WRITE;
    const std::uint8_t b = static_cast<std::uint8_t>(value & 0xFF);
    // Counted before the write, so a write that fails counts too, while one stopped by a cancel
    // does not.
    ++verbindung().schreiben;
    return qvl_Conn_Write(verbindung().handle, std::span<const std::uint8_t>(&b, 1));
}

int iReadByte() {
    std::uint8_t b = 0;
    const int r = qvl_Conn_Read(verbindung().handle, std::span<std::uint8_t>(&b, 1));
    if (r == 1) return b;
    // A count of 0 becomes the time-out code, so a caller can take any negative result as no byte.
    return r < 0 ? r : QVL_ERR_READ_TIMEOUT;
}

int iSendBuffer(std::span<const std::uint8_t> bytes) { return iSendRequest(bytes, 0); }

int iSendRequest(std::span<const std::uint8_t> bytes, std::size_t shortestAnswer) {
    if (!bDarfSenden()) return QVL_ERR_WRITE;
    ++verbindung().schreiben;
    return qvl_Conn_WriteRequest(verbindung().handle, bytes, shortestAnswer);
}

long lGetLeitungSchreibZaehler() { return verbindung().schreiben; }

int iReadBuffer(std::span<std::uint8_t> buffer, int& errorWord, int terminator, int highestIndex) {
    if (buffer.empty()) return -1;
    const int letzter = std::min(highestIndex, static_cast<int>(buffer.size()) - 1);
    for (int i = 0;; ++i) {
        const int b = iReadByte();
        if (b < 0) return b;
        buffer[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(b);
        // The index is tested before the terminator: with highestIndex 3, a terminator at index 2
        // returns 3, but one at index 3 returns -1. This also stops the loop before it could write
        // past the buffer.
        if (i >= letzter) return -1;
        if (b == terminator) {
            errorWord = 0;
            return i + 1;
        }
    }
}

SucheImFenster::SucheImFenster(std::function<bool()> zwischendurch) { g_suche = {std::move(zwischendurch), false}; }
// Clears the cancel too, so bSucheAbgebrochen must be asked while the object still exists.
SucheImFenster::~SucheImFenster() { g_suche = {}; }

bool bSucheAbgebrochen() { return g_suche.abgebrochen; }

void vLeitungsPause(int ms) {
    using Clock = std::chrono::steady_clock;
    // The end is fixed up front, so time spent serving the window counts as part of the pause.
    const auto ende = Clock::now() + std::chrono::milliseconds(std::max(0, ms));
    if (!g_suche.zwischendurch) {
        std::this_thread::sleep_until(ende);
        return;
    }
    // The window is served every few hundredths of a second, as between exchanges.
    constexpr auto kSchritt = std::chrono::milliseconds(20);
    while (bDarfSenden()) {
        const auto jetzt = Clock::now();
        if (jetzt >= ende) return;
        // The last step is cut to the time left: 50 ms are slept as about 20, 20 and 10.
        std::this_thread::sleep_for(std::min<Clock::duration>(kSchritt, ende - jetzt));
    }
}

int iGetRs232Err() { return verbindung().rs232Err; }
void vSetRs232Err(int value) { verbindung().rs232Err = value; }

QvlTimeoutScope::QvlTimeoutScope(int first, int second) {
    vGetTimeout(first_, second_);
    qvlSetTimeout(first, second);
}

// Goes to whatever connection is held by now, also one opened during the job.
QvlTimeoutScope::~QvlTimeoutScope() { qvlSetTimeout(first_, second_); }
