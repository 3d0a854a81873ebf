// Limit test of the parameter set: every value of a category is compared with
// its catalogue limits; a value outside them is reset to its default (protected
// values are only noted) and recorded in the limit-error list. The write-back
// sends the reset values to the module.
#pragma once

#include <functional>
#include <string>
#include <vector>

// One value found outside its limits.
struct sTestParError {
    int nr = 0;
    int sequenz = 0;     // solenoid side 0/1, PDO number, recording channel of 200103, else 0
    int kanal = -1;      // channel of a channel or controller parameter
    int magnet = -1;     // solenoid of a solenoid parameter (-1 for 920..937), channel for integer ones
    int regler = -1;     // controller of a controller parameter
    int aufzKanal = -1;  // recording channel of 200104 / 200105
    int pdo = -1;        // PDO number of a PDO parameter
    int index = 0;       // element index the value was read from and reset at
    int testMagnet = -1; // solenoid that was current while a solenoid value was tested
    std::string name;
    std::string wert;
    std::string min;
    std::string max;
    std::string neuWert;
    bool geschuetzt = false; // only noted, neither reset nor sent
};

// Tests the parameter set. mode 1: the current channel only; any other mode:
// every parameter channel, and mode 0 also selects each channel on a
// first-generation module. tag: letters a parameter's tag string must contain
// (with the card type's digit); the whole set's test ("p") also takes the PDO
// mapping entries of a CANopen module, a category's test ("f") only its own.
// gruppe / nr: 0 for all, else only that program-side group / that parameter.
// Result 0 when nothing was outside its limits, else 1 when the last finding
// was below its minimum and 2 when above its maximum. Every selection index
// the test changes (channel, controller, solenoid, PDO, recording channel) is
// restored before it returns.
unsigned char cTestPar(int mode, const char* tag, int gruppe, int nr);

// The findings of the last cTestPar, in the order found.
const std::vector<sTestParError>& psGetTestParErrors();
int iGetTestParErrorAnzahl();

// The windows of the report (cShowTestParError binds them to the user
// interface; tests script them). Empty members mean: nothing shown, the
// question answered No, progress never cancelled.
struct ParTestBerichtFenster {
    std::function<void(const std::vector<sTestParError>&)> zeigeBericht; // modal, returns on OK
    std::function<void()> lvdtHinweis;         // protected values are not updated on the module
    std::function<bool()> frageAktualisieren;  // Yes: write the reset values to the module
    std::function<void()> oeffneFortschritt;   // transfer window "Adapting parameters"
    std::function<bool(int prozent)> fortschritt; // true when the user pressed Cancel
    std::function<bool()> abbruchBestaetigen;  // Yes on "interrupt the communication?"
    std::function<void()> abbruchWarnung;      // the module may be incompletely programmed
    std::function<void(int ergebnis)> schliesseFortschritt; // 0 success, 1 failure
};

// The report of the last test and its write-back. mode 0 shows the report only;
// 1 shows it and asks whether to write the reset values to the module; 2 writes
// them without asking. The write-back goes through the transfers of module_requests.h in
// list order: per entry the element's selection (channel 101, with controller
// 103; solenoid 102; recording channel 200102; the CANopen set once before the
// first PDO value), then the value from the storage; protected entries only show
// the note. A failed selection or send abandons the connection and ends at once,
// so a value is never written to an element other than the one tested. After the
// last entry command 164 makes the module store its set. Finally the channel
// that was current is selected again (also on the module unless a send failed);
// every selection index the write-back changed is restored.
// Result 1 when the list is empty, when values were written and stored, or when
// mode 1 found only protected entries; 0 otherwise.
unsigned char cTestParBericht(int mode, const ParTestBerichtFenster& fenster);
