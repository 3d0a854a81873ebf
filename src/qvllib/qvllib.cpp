// Connections, lists and version of our communication library (qvllib.h).
#include "qvllib/qvllib.h"

#include "qvllib/file_read.h"
#include "qvllib/serial_port.h"

#include <libserialport.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>

namespace {

struct Connection {
    qvlport::Port port;
    bool usb = false;
};

// Guards the map and the handle counter, not the ports: port calls run without it, so a read
// waiting on one connection does not hold up the lookup of another.
std::mutex g_mutex;
std::map<int, std::shared_ptr<Connection>> g_connections;
int g_nextHandle = 1;

// The shared pointer keeps the connection object alive for the caller even if the handle is freed
// meanwhile.
std::shared_ptr<Connection> find(int handle) {
    std::lock_guard lock(g_mutex);
    auto it = g_connections.find(handle);
    return it == g_connections.end() ? nullptr : it->second;
}

// Handles start at 1, which leaves 0 to mean "no connection". A freed number is not given out
// again until the counter has wrapped: after 1000000 comes 1, or the next number not in use.
int addConnection(std::shared_ptr<Connection> c) {
    std::lock_guard lock(g_mutex);
    // Handles count up and skip those in use; wrap long before int overflow.
    for (;;) {
        if (g_nextHandle <= 0 || g_nextHandle > 1'000'000) g_nextHandle = 1;
        int h = g_nextHandle++;
        if (!g_connections.count(h)) {
            g_connections.emplace(h, std::move(c));
            return h;
        }
    }
}

// The port is opened before it gets a handle, so a failed open leaves handle at 0 and nothing in
// the map.
int create(int& handle, const std::string& path, bool usb) {
    handle = 0;
    auto c = std::make_shared<Connection>();
    c->usb = usb;
    int rc = c->port.open(path);
    if (rc != QVL_OK) return rc;
    handle = addConnection(std::move(c));
    return QVL_OK;
}

// A ports file above this size is ignored as a whole, not read in part.
constexpr std::size_t kMaxPortsFileBytes = 64 * 1024;

struct ExtraPort {
    std::string path;
    bool hasIds = false;
    std::uint16_t vid = 0;
    std::uint16_t pid = 0;
    std::string serial;
    std::string description;
};

// Takes 1 to 4 hex digits on either side of the colon, without a prefix: "1a:2B" gives 0x1A and
// 0x2B. A second colon fails as a bad digit. vid may already be set when pid turns out bad, so the
// return value decides.
bool parseIds(const std::string& s, std::uint16_t& vid, std::uint16_t& pid) {
    auto colon = s.find(':');
    if (colon == std::string::npos || colon == 0 || colon + 1 >= s.size()) return false;
    auto hex = [](const std::string& t, std::uint16_t& out) {
        if (t.empty() || t.size() > 4) return false;
        unsigned v = 0;
        for (char ch : t) {
            int d;
            if (ch >= '0' && ch <= '9') d = ch - '0';
            else if (ch >= 'a' && ch <= 'f') d = ch - 'a' + 10;
            else if (ch >= 'A' && ch <= 'F') d = ch - 'A' + 10;
            else return false;
            v = v * 16 + static_cast<unsigned>(d);
        }
        out = static_cast<std::uint16_t>(v);
        return true;
    };
    return hex(s.substr(0, colon), vid) && hex(s.substr(colon + 1), pid);
}

// An entry reads "path vid:pid serial description", split at white space; the description is the
// rest of the line and may hold spaces, the path may not. Blank lines and those starting with #
// are dropped. If the second field is no valid id pair, the remaining fields are ignored and the
// entry counts as a path alone.
void parseEntry(const std::string& line, std::vector<ExtraPort>& out) {
    std::istringstream in(line);
    ExtraPort e;
    if (!(in >> e.path) || e.path.empty() || e.path[0] == '#') return;
    // A pseudo-terminal of a session that ended leaves its line behind: list
    // only ports that are there.
    std::error_code ec;
    if (!std::filesystem::exists(e.path, ec)) return;
    std::string ids;
    if (in >> ids) {
        e.hasIds = parseIds(ids, e.vid, e.pid);
        if (e.hasIds) {
            in >> e.serial;
            std::getline(in >> std::ws, e.description);
        }
    }
    // The first entry for a path wins.
    for (const auto& known : out)
        if (known.path == e.path) return;
    out.push_back(std::move(e));
}

// The file is read before the environment variable, so for a path named in both the file's entry
// stays. Without a file the variable still counts.
std::vector<ExtraPort> extraPorts() {
    std::vector<ExtraPort> result;
    // A few lines; a FIFO or a device in the setting's place is not read.
    std::string text;
    if (qvlReadRegularFile(qvlExtraPortsFile(), kMaxPortsFileBytes, text) == QVL_FILE_OK) {
        std::istringstream file(text);
        std::string line;
        while (std::getline(file, line)) parseEntry(line, result);
    }
    if (const char* env = std::getenv("ORVA_PORTS")) {
        std::string all(env);
        std::size_t start = 0;
        // Entries are separated by semicolons. "a;b" gives the pieces "a" and "b" and ends with
        // start at 4, past the size of 3; empty pieces are dropped by parseEntry.
        while (start <= all.size()) {
            auto end = all.find(';', start);
            if (end == std::string::npos) end = all.size();
            parseEntry(all.substr(start, end - start), result);
            start = end + 1;
        }
    }
    return result;
}

struct SystemPort {
    std::string path;
    std::string description;
    bool usb = false;
    std::uint16_t vid = 0;
    std::uint16_t pid = 0;
    std::string serial;
    std::string product;
};

// If the system list cannot be had, the result is empty and callers go on with the extra ports.
std::vector<SystemPort> systemPorts() {
    std::vector<SystemPort> result;
    sp_port** ports = nullptr;
    if (sp_list_ports(&ports) != SP_OK || !ports) return result;
    for (int i = 0; ports[i]; ++i) {
        SystemPort p;
        const char* name = sp_get_port_name(ports[i]);
        if (!name) continue;
        // The names and texts belong to the port list, so they are copied into strings before
        // sp_free_port_list releases them.
        p.path = name;
        if (const char* d = sp_get_port_description(ports[i])) p.description = d;
        if (sp_get_port_transport(ports[i]) == SP_TRANSPORT_USB) {
            int vid = 0, pid = 0;
            // A USB port whose ids cannot be read keeps usb false: it appears among the serial
            // ports but not among the USB devices.
            if (sp_get_port_usb_vid_pid(ports[i], &vid, &pid) == SP_OK) {
                p.usb = true;
                p.vid = static_cast<std::uint16_t>(vid);
                p.pid = static_cast<std::uint16_t>(pid);
            }
            if (const char* s = sp_get_port_usb_serial(ports[i])) p.serial = s;
            if (const char* s = sp_get_port_usb_product(ports[i])) p.product = s;
        }
        result.push_back(std::move(p));
    }
    sp_free_port_list(ports);
    return result;
}

}  // namespace

bool qvlIsModuleProductId(std::uint16_t productId) {
    return productId == QVL_PID_ZT4 || productId == QVL_PID_RLQ || productId == QVL_PID_HX5 ||
           productId == QVL_PID_GN6_BZF;
}

// An empty XDG_DATA_HOME counts as unset. With HOME=/home/user the result is
// /home/user/.local/share/orva/ports.txt; with neither variable it is empty, and extraPorts then
// reads no file.
std::string qvlExtraPortsFile() {
    std::string base;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        base = xdg;
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        base = std::string(home) + "/.local/share";
    } else {
        return {};
    }
    return base + "/orva/ports.txt";
}

// Entries with a malformed id pair are included, as parseEntry leaves hasIds false for them.
std::vector<std::string> qvlPathOnlyPorts() {
    std::vector<std::string> result;
    for (auto& e : extraPorts())
        if (!e.hasIds) result.push_back(std::move(e.path));
    return result;
}

// Looks at the path without opening it. Symbolic links are followed, so a link to a character
// device counts; a failed look-up gives false.
bool qvlSerialPortPresent(const std::string& path) {
    if (path.empty() || path.front() != '/') return false;
    std::error_code ec;
    return std::filesystem::is_character_file(path, ec);
}

int qvl_Conn_SerialCreate(int& handle, const std::string& portName) {
    return create(handle, portName, false);
}

// The devices are listed afresh, so one unplugged since the caller's last listing is refused. The
// device id is the port path itself, which is why create can open it directly.
int qvl_Conn_SiUsbCreate(int& handle, const std::string& deviceId) {
    handle = 0;
    std::vector<UsbDeviceInfo> list;
    int count = 0;
    qvl_SiUsbGetDeviceInfos(list, count);
    bool listed = std::any_of(list.begin(), list.end(),
                              [&](const UsbDeviceInfo& d) { return d.deviceId == deviceId; });
    if (!listed) return QVL_ERR_NOT_FOUND;
    return create(handle, deviceId, true);
}

int qvl_Conn_Configure(int handle, int baudRate, int parity, int dataBits, int stopBits) {
    auto c = find(handle);
    if (!c) return QVL_ERR_CONNECT;
    return c->port.configure(baudRate, parity, dataBits, stopBits);
}

int qvl_Conn_SetFlags(int handle, int flags) {
    auto c = find(handle);
    if (!c) return QVL_ERR_CONNECT;
    return c->port.setFlags(flags);
}

int qvl_Conn_GetFlags(int handle, int& flags) {
    auto c = find(handle);
    if (!c) return QVL_ERR_CONNECT;
    flags = c->port.flags();
    return QVL_OK;
}

int qvl_Conn_SetTimeouts(int handle, int readTimeoutMs, int writeTimeoutMs) {
    auto c = find(handle);
    if (!c) return QVL_ERR_CONNECT;
    c->port.setTimeouts(readTimeoutMs, writeTimeoutMs);
    return QVL_OK;
}

int qvl_Conn_Write(int handle, std::span<const std::uint8_t> bytes) { return qvl_Conn_WriteRequest(handle, bytes, 0); }

int qvl_Conn_WriteRequest(int handle, std::span<const std::uint8_t> bytes, std::size_t shortestAnswer) {
    auto c = find(handle);
    if (!c) return QVL_ERR_CONNECT;
    return c->port.write(bytes, shortestAnswer);
}

// Returns the number of bytes read or a negative error code; the download code relies on 1 for its
// single answer byte.
int qvl_Conn_Read(int handle, std::span<std::uint8_t> buffer) {
    auto c = find(handle);
    if (!c) return QVL_ERR_CONNECT;
    return c->port.read(buffer);
}

int qvl_Conn_FlushInput(int handle) {
    auto c = find(handle);
    if (!c) return QVL_ERR_CONNECT;
    return c->port.flushInput();
}

// The three counters stay untouched when the handle is unknown.
int qvl_Conn_ReadCalls(int handle, long& reads, long& waits, long& sleeps) {
    auto c = find(handle);
    if (!c) return QVL_ERR_CONNECT;
    const auto calls = c->port.readCalls();
    reads = calls.reads;
    waits = calls.waits;
    sleeps = calls.sleeps;
    return QVL_OK;
}

// The handle keeps its number, so callers go on using it after the port is reopened; the mode has
// no effect.
int qvl_Conn_Reconnect(int handle, int /*mode*/) {
    auto c = find(handle);
    if (!c) return QVL_ERR_CONNECT;
    return c->port.reopen();
}

// The entry leaves the map under the lock, but the port is closed after the lock is released, so a
// slow close does not hold up other handles. Freeing the same handle again gives QVL_ERR_CONNECT.
int qvl_Conn_Free(int handle) {
    std::shared_ptr<Connection> c;
    {
        std::lock_guard lock(g_mutex);
        auto it = g_connections.find(handle);
        if (it == g_connections.end()) return QVL_ERR_CONNECT;
        c = std::move(it->second);
        g_connections.erase(it);
    }
    c->port.close();
    return QVL_OK;
}

// System ports come first, and an extra port is added if its path is not listed yet, so the
// system's description wins. USB ports are listed here as well.
int qvl_SerialGetDeviceInfos(std::vector<SerialPortInfo>& list, int& count) {
    list.clear();
    for (auto& p : systemPorts()) list.push_back({p.path, p.description});
    for (auto& e : extraPorts()) {
        bool known = std::any_of(list.begin(), list.end(),
                                 [&](const SerialPortInfo& s) { return s.portName == e.path; });
        if (!known) list.push_back({e.path, e.description});
    }
    count = static_cast<int>(list.size());
    return QVL_OK;
}

int qvl_SiUsbGetDeviceInfos(std::vector<UsbDeviceInfo>& list, int& count) {
    list.clear();
    auto add = [&](const std::string& path, std::uint16_t vid, std::uint16_t pid,
                   const std::string& serial, const std::string& product) {
        // An extra port with the ids of some other device is dropped here, and qvlPathOnlyPorts
        // leaves it out too; it still shows in the serial list.
        if (vid != QVL_USB_VENDOR_ID || !qvlIsModuleProductId(pid)) return;
        for (const auto& d : list)
            if (d.deviceId == path) return;
        UsbDeviceInfo d;
        d.vendorId = vid;
        d.productId = pid;
        d.description = product;
        d.deviceName = product;
        d.serialNumber = serial;
        d.deviceId = path;
        d.inUse = qvlport::portInUse(path);
        list.push_back(std::move(d));
    };
    for (auto& p : systemPorts())
        if (p.usb) add(p.path, p.vid, p.pid, p.serial, p.product.empty() ? p.description : p.product);
    for (auto& e : extraPorts())
        if (e.hasIds) add(e.path, e.vid, e.pid, e.serial, e.description);
    count = static_cast<int>(list.size());
    return QVL_OK;
}

// clear alone would keep the vector's memory; shrink_to_fit asks for its release.
int qvl_SiUsbFreeDeviceInfos(std::vector<UsbDeviceInfo>& list) {
    list.clear();
    list.shrink_to_fit();
    return QVL_OK;
}

int qvl_SiUsbWriteDeviceInfo(const UsbDeviceInfo& /*record*/, int /*mode*/) {
    return QVL_ERR_NOT_SUPPORTED;
}

// Each value packs two 16-bit parts, the higher one in the upper half: version 1.0 is 1 << 16 =
// 65536 in a.
int qvl_SiUsbGetLibVersion(std::uint32_t& a, std::uint32_t& b) {
    a = (1u << 16) | 0u;  // 1.0
    b = (0u << 16) | 0u;  // .0.0
    return QVL_OK;
}
