#pragma once
// Our communication library: serial ports and USB-serial modules on POSIX
// termios, timed byte reads and writes, the port and module lists and the
// firmware download transport (see download.md beside this file).
//
// Results follow the conventions the rest of the program expects of this
// library: 0 (or a byte count) on success, a negative code on failure. The
// codes are the QVL_* constants below; qvlGetErrorText (src/comm) turns them
// into texts.
//
// Connections are named by small positive handles; 0 never names one. Every
// function is safe to call with an unknown handle and then returns
// QVL_ERR_CONNECT. All calls are meant for one thread at a time per handle;
// the handle table itself is guarded, so different handles may be used from
// different threads (the simulated module runs in a thread of its own).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

// ---- result codes --------------------------------------------------------------
inline constexpr int QVL_OK = 0;
inline constexpr int QVL_DOWNLOAD_RUNNING = -2;  // qvl_Download_Process: not yet done
inline constexpr int QVL_ERR_WRITE = -2010;
inline constexpr int QVL_ERR_WRITE_TIMEOUT = -2011;
inline constexpr int QVL_ERR_READ = -2012;
inline constexpr int QVL_ERR_READ_TIMEOUT = -2013;
inline constexpr int QVL_ERR_CONNECT = -2014;     // unknown handle, bad argument, line setting refused
inline constexpr int QVL_ERR_CONNECT2 = -2015;    // the port vanished while the link was being set up
inline constexpr int QVL_ERR_MIRROR = -2016;      // download: the module answered something else
inline constexpr int QVL_ERR_IN_USE = -2017;      // port or module already held elsewhere
inline constexpr int QVL_ERR_NOT_FOUND = -2018;   // no such port or module
inline constexpr int QVL_ERR_NOT_SUPPORTED = -2020;  // operation impossible on this kind of device
inline constexpr int QVL_ERR_FILE = -2021;        // download: hex file missing or malformed
inline constexpr int QVL_ERR_FILE_ADDRESS = -2022;  // download: data outside the module's memory
inline constexpr int QVL_ERR_FILE_FAMILY = -2023;   // download: the file is made for another family
inline constexpr int QVL_ERR_NO_ACCESS = -2024;     // the user has no right to open the port

// ---- identity of the modules ---------------------------------------------------
inline constexpr std::uint16_t QVL_USB_VENDOR_ID = 0x10C4;
inline constexpr std::uint16_t QVL_PID_ZT4 = 0x81C3;
inline constexpr std::uint16_t QVL_PID_RLQ = 0x833F;
inline constexpr std::uint16_t QVL_PID_HX5 = 0x8340;
inline constexpr std::uint16_t QVL_PID_GN6_BZF = 0x8680;
// True for a product id of one of the module families.
bool qvlIsModuleProductId(std::uint16_t productId);

// ---- list records --------------------------------------------------------------
struct SerialPortInfo {
    std::string portName;     // device path, e.g. "/dev/ttyUSB0"
    std::string description;  // what the system says about it (may be empty)
};

struct UsbDeviceInfo {
    std::uint16_t vendorId = 0;
    std::uint16_t productId = 0;
    std::string description;   // product text reported by the device
    std::string deviceName;    // the name stored in the device (what qvl_SiUsbWriteDeviceInfo writes)
    std::string serialNumber;
    std::string deviceId;      // what qvl_Conn_SiUsbCreate takes: the device path
    bool inUse = false;        // held by another connection (ours or another program's)
    std::uint32_t version1 = 0;
    std::uint32_t version2 = 0;
};

// ---- connections ---------------------------------------------------------------
// Opens a serial port by its device path, exclusively: a port that this or
// another program already holds gives QVL_ERR_IN_USE, a missing one
// QVL_ERR_NOT_FOUND, one the user has no right to open QVL_ERR_NO_ACCESS. The port starts at 9600 baud, 8N1, raw, with time-outs
// of 100 ms for reads and writes.
int qvl_Conn_SerialCreate(int& handle, const std::string& portName);
// Opens a USB module by the deviceId of its UsbDeviceInfo record. An id that
// is not a module of the list gives QVL_ERR_NOT_FOUND.
int qvl_Conn_SiUsbCreate(int& handle, const std::string& deviceId);
// Line settings: baud rate, parity code (0 none, 1 odd, 2 even), data bits
// (5 to 8), stop bits (1 or 2). Pending input is discarded.
int qvl_Conn_Configure(int handle, int baudRate, int parity, int dataBits, int stopBits);
// Connection flags; bit 0 keeps the modem lines DTR and RTS raised (the
// GN6/BZF modules are opened with it; the program clears it again when it
// configures the connection for another family). Lines a port does not have
// are left alone.
int qvl_Conn_SetFlags(int handle, int flags);
// The flags last set (0 for a new connection).
int qvl_Conn_GetFlags(int handle, int& flags);
// Time-outs in milliseconds: the first bounds one read call, the second one
// write call, each plus the time its bytes need on the line at the configured
// speed (a reply of 2000 bytes at 57600 baud takes 380 ms of its own). Values
// below 1 count as 1: no call ever waits forever.
int qvl_Conn_SetTimeouts(int handle, int readTimeoutMs, int writeTimeoutMs);
// Writes all of bytes and waits until the driver has sent them; returns their
// count, or a code when that did not happen within the write time-out.
int qvl_Conn_Write(int handle, std::span<const std::uint8_t> bytes);
// Writes a request as qvl_Conn_Write does, telling the connection the fewest
// bytes any answer to it can have: an answer is then never expected longer
// than that before it has been seen.
int qvl_Conn_WriteRequest(int handle, std::span<const std::uint8_t> bytes, std::size_t shortestAnswer);
// Reads exactly buffer.size() bytes; returns that count, or QVL_ERR_READ_TIMEOUT
// when they did not all arrive within the read time-out (the bytes that did
// arrive are in the buffer, but the call failed), QVL_ERR_READ when the line broke.
int qvl_Conn_Read(int handle, std::span<std::uint8_t> buffer);
// Closes and reopens the port of the connection with the same settings and an
// empty input; the handle stays valid. mode is reserved (callers pass 0).
int qvl_Conn_Reconnect(int handle, int mode);
// Releases the connection and the port.
int qvl_Conn_Free(int handle);
// Discards pending input of the connection (used before each request).
int qvl_Conn_FlushInput(int handle);
// What the connection's reads have cost so far: the system's reads, the waits
// for bytes and the sleeps by the line time (each wait or sleep is a wake-up).
int qvl_Conn_ReadCalls(int handle, long& reads, long& waits, long& sleeps);

// ---- lists ---------------------------------------------------------------------
// All serial ports: those the system lists plus the ports added by the setting
// (see qvlExtraPortsFile). Returns 0 and fills list and count.
int qvl_SerialGetDeviceInfos(std::vector<SerialPortInfo>& list, int& count);
// Whether a device path names a serial device that is there, listed or not
// (a character device, such as a pseudo-terminal): a port the user names by
// its path needs no entry in the port setting.
bool qvlSerialPortPresent(const std::string& path);
// The USB modules: serial devices with the maker's vendor id and a family
// product id, from the system list and from the ports added with ids.
int qvl_SiUsbGetDeviceInfos(std::vector<UsbDeviceInfo>& list, int& count);
int qvl_SiUsbFreeDeviceInfos(std::vector<UsbDeviceInfo>& list);
// Stores the record's deviceName in the device. Our modules are reached
// through a USB-serial bridge that offers no way to do that: always
// QVL_ERR_NOT_SUPPORTED (the caller's window says so).
int qvl_SiUsbWriteDeviceInfo(const UsbDeviceInfo& record, int mode);
// The library's version as two words, each holding two 16-bit numbers
// (major.minor in a, patch.build in b).
int qvl_SiUsbGetLibVersion(std::uint32_t& a, std::uint32_t& b);

// Ports added by setting. Two sources, both read at each listing:
//  - the file "ports.txt" in $XDG_DATA_HOME/orva (default ~/.local/share/orva),
//  - the environment variable ORVA_PORTS, entries separated by ';'.
// One entry per line: a device path, optionally followed by the USB vendor and
// product id in hexadecimal as VVVV:PPPP, a serial number and a description,
// separated by blanks ("/dev/pts/7 10C4:81C3 SIM0001 Test bench ZT4"). Empty lines and lines starting with
// '#' are ignored, and so are paths that do not exist (any more). An entry
// with ids also appears in the USB list when the ids are those of a module.
std::string qvlExtraPortsFile();
// The ports the setting names by their path alone (no USB ids), that are
// there: serial ports, in the order of the setting.
std::vector<std::string> qvlPathOnlyPorts();

// ---- firmware download -----------------------------------------------------------
// Reads and checks the whole Intel HEX file (every record's checksum, the
// record kinds, the end record) before anything is sent; a faulty file gives
// QVL_ERR_FILE and no download. connection is an open handle configured for
// the download.
int qvl_Download_HexFile_Init(int& download, int connection, const std::string& hexFile);
// The same for a module of the named family ("ZT4" ... "QRN"): every data byte
// must lie in that family's memory (QVL_ERR_FILE_ADDRESS), and a file that
// names its family (";family=NAME") must name this one (QVL_ERR_FILE_FAMILY).
int qvl_Download_HexFile_Init(int& download, int connection, const std::string& hexFile, const std::string& family);
// Only the checks of the Init above, without a connection; report (may be
// null) tells what is wrong and where (see hex_file.h).
namespace qvlhex { struct Report; }
int qvl_Download_HexFile_Check(const std::string& hexFile, const std::string& family, qvlhex::Report* report);
// One step of the download. Returns QVL_DOWNLOAD_RUNNING while the download
// goes on, 0 when it finished, else a code. state: 0 waiting for the module to
// be switched off and on, 1 transfer begun, 2 to 100 progress in percent.
int qvl_Download_Process(int download, int& state);
int qvl_Download_Free(int download);

// ---- for tests -------------------------------------------------------------------
// How the library opens a port's device: open(2) with the path and flags (a
// file descriptor, or -1 with errno set). A test puts another answer in place,
// for a port the user may not open whoever runs the test (root opens every
// device); an empty function puts the system's back.
using QvlPortOpen = std::function<int(const char* path, int flags)>;
void qvlSetPortOpenForTests(QvlPortOpen open);
