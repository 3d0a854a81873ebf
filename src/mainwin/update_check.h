#pragma once
// The check for a newer program version: one small ini file fetched from the
// maker's server on a worker thread, which names the newest and the lowest
// recommended version and two web addresses. The worker touches no window;
// the window side polls iGetUpdateStatus and reads the texts once it ended.

#include <cstddef>
#include <string>
#include <string_view>

// Result of a check (iGetUpdateStatus).
enum : int {
    UPDATE_STATUS_KEINER = 0,   // no check yet
    UPDATE_STATUS_LAEUFT = 1,
    UPDATE_STATUS_FEHLER = 2,
    UPDATE_STATUS_AKTUELL = 3,
    UPDATE_STATUS_NEUER = 4,
    UPDATE_STATUS_VERALTET = 5,  // the installed version is below the lowest recommended one
};

inline constexpr std::size_t kUpdateAntwortMax = 64 * 1024;
inline constexpr std::size_t kUpdateVersionMax = 9;
inline constexpr std::size_t kUpdateAdresseMax = 259;

struct UpdateInfo {
    std::string newest;
    std::string minimal;
    std::string history;
    std::string setup;
};

// Reads the update file (section "ORVA"; all four keys, versions at most 9
// and addresses at most 259 characters, addresses http or https; the whole
// file at most 64 KiB). true when it is valid; out is filled only then.
bool bUpdateDateiLesen(std::string_view bytes, UpdateInfo& out);
// Whether an address may go to the browser: http:// or https:// and nothing
// that could be taken for something else (no blanks or control characters).
bool bUpdateAdresseErlaubt(std::string_view url);
// 3 current, 4 newer exists, 5 below the minimum; versions compare field by
// field as numbers.
int iUpdateStatusBestimmen(const std::string& installed, const UpdateInfo& info);

// The server's file and the user agent's product name (settings; defaults
// below). Tests point the address at a local server.
inline constexpr const char* kUpdateAdresseStandard = "https://www.kelvarin.example/orvaupdate.ini";
inline constexpr const char* kUpdateAgentStandard = "ORVA";
void vSetUpdateAdresse(const std::string& url);
std::string sGetUpdateAdresse();
void vSetUpdateAgent(const std::string& product);
std::string sGetUpdateAgent();
// Time-out of a request (ms): the longest wait for the server's next bytes;
// tests shorten it (0 restores the standard).
inline constexpr int kUpdateTimeoutStandard = 15000;
void vSetUpdateTimeout(int ms);
// The longest a whole check may take (ms), however the server trickles its
// answer; tests shorten it (0 restores the standard).
inline constexpr int kUpdateGesamtzeitStandard = 30000;
void vSetUpdateGesamtzeit(int ms);

// The installed version ("0.0.0.0" when null).
void vSetUpdateHandling(int kind, const char* version);
// Starts the worker unless one is running.
void vCheckForUpdates();
int iGetUpdateStatus();
// which 2 newest version, 1 setup address, 0 history address; other values
// or a null text do nothing. Valid once the check has ended.
void vGetUpdateValues(int which, std::string* text);
void vGetErrorMessage(std::string* text);
// Asks the worker to stop (it aborts a running request) and waits for it.
void vSetThreadStop();
void vThreadComplete();
// Whether a worker is running.
bool bUpdateLaeuft();
// Tests: forget the last result (status 0).
void vResetUpdateCheck();
