#pragma once
// Firmware download: loads a new program into the module from a hex file,
// from the communication menu (with the service password) or from the
// command line (batch, no boxes). The file is checked whole before anything is
// sent: its format and checksums, that every byte lies in the module's memory
// and, where the file names a family, that it is this module's family. A
// download cut midway leaves the module in its bootloader; starting the
// download again goes on from there.

#include <functional>
#include <string>

// Results of iInitFirmwareDownload.
enum : int {
    FW_INIT_OK = 0,
    FW_INIT_FEHLER = 1,          // failed, or the password was refused
    FW_INIT_UNGUELTIG = 2,       // the file was refused by the checks
    FW_INIT_KEINE_DATEI = 3,     // no file chosen
};
// Results of iFirmwareDownload.
enum : int {
    FW_DOWNLOAD_OK = 0,
    FW_DOWNLOAD_FEHLER = 1,
    FW_DOWNLOAD_KEINE_DATEI = 2,  // no file, or a file the checks refused (nothing was sent)
};

// hexFile empty: the menu entry (password, file choice, result box); a file:
// the command line (no password, no box; the outcome goes to the error output).
// In a batch run ("noshow") nobody can press Cancel: the request to switch the
// module off and on goes to the error output too, and the wait for its
// restart ends as Cancel would after a minute.
int iInitFirmwareDownload(const std::string& hexFile);
// showResult: show the result in a box (else write it to the error output).
// language 0..2 chooses the result texts.
int iFirmwareDownload(int showResult, const std::string& hexFile, int language);

// The service password question of the menu entry: returns 1 when the right
// password was entered. By default the service-password dialog asks; tests
// put their own answer here (nullptr: the dialog again).
void vSetFirmwarePasswortAbfrage(std::function<int()> ask);
// The unlocked flag: set once the password was entered in this run.
int cGetFirmwareDownloadFreigabe();
void vSetFirmwareDownloadFreigabe(int v);

// The text the last download ended with ("" before the first).
std::string sGetFirmwareDownloadMeldung();
// The waiting window's panel while it is shown, else 0 (tests, screenshots).
int iGetDownloadWartePanel();
