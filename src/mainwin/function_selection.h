#pragma once
// The function selection of a new data set: the device family, then one dialog
// per family for card type, inputs, solenoids, fieldbus and supply; the answers
// become the configuration string (mainwin/config_writers.h).

#include <string>
#include <vector>

// The card type chosen (0..3) with config filled (64 bytes), or one of these
// (config untouched): the user kept the current configuration or cancelled a
// dialog; or the keep-configuration question was closed (Escape, its close
// box), which answers neither Yes nor No: nothing is to be done.
enum : int { FUNKTION_BEHALTEN = -1, FUNKTION_GESCHLOSSEN = -2 };
int iFunktionWahl(std::string& config, int noQuestion);
int iFunktionWahlZT4(std::string& config, int noQuestion);
int iFunktionWahlRLQ(std::string& config, int noQuestion);
int iFunktionWahlHX5(std::string& config, int noQuestion);
int iFunktionWahlGN6(std::string& config, int noQuestion);
int iFunktionWahlBZF(std::string& config, int noQuestion);
int iFunktionWahlQRN(std::string& config, int noQuestion);

// Tests: the captions of the options and buttons ("OK", "Cancel") the next
// waits of these dialogs press, in the user's language, one per wait; a wait
// without an answer under the offscreen platform ends as Cancel would.
void vFunktionWahlScript(std::vector<std::string> captions);
// Under the offscreen platform (tests) a dialog without a scripted answer is
// cancelled at once; a test that drives it with keys and mouse switches that off.
void vFunktionWahlSetUnscriptedWait(bool wait);
// What the last family dialog showed: its option captions, each with its
// state (checked) and whether it was dimmed, when it closed.
struct FunktionWahlOption {
    std::string caption;
    bool checked = false;
    bool dimmed = false;
};
std::vector<FunktionWahlOption> vGetLastFunktionWahl();
