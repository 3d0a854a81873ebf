#pragma once
// The shared dialogs: the one message box of the program, the progress
// windows, the control tips of the main window and the software-incompatibility
// notices. No Qt type appears here: logic modules call these directly.

#include <string>
#include <vector>

// What the dialogs read of the program's data, registered by the parameter
// catalogue's floor when the program starts: the user's switches that mute
// information boxes (kind 3) and warnings (kind 4), and the connected module's
// name (its stored Windows-1252 bytes) that the progress windows show.
// Unregistered, every box shows and no module name is shown.
struct DialogSources {
    bool (*kindMuted)(int kind) = nullptr;
    std::string (*moduleName)() = nullptr;
};
void vSetDialogSources(const DialogSources& sources);

// ---------------------------------------------------------------- message box
// Kinds (MeldungKind): 0 and 2 plain message (no icon, centred text),
// 1 question, 3 information, 4 warning, 5 error; others show as 1.
// Button sets (MeldungButtons): 0 OK, 1 OK/Cancel, 2 Yes/No, 3 Yes/No/Cancel,
// 4 OK/Help, 5 and 6 Yes/No/Help; -1 shows a notice without buttons and
// returns at once, -2 removes that notice. Bit 31, 30 or 29 gives the focus to
// the first, second or third button.
enum : int {
    MELDUNG_FOCUS_1 = static_cast<int>(0x80000000u),
    MELDUNG_FOCUS_2 = 0x40000000,
    MELDUNG_FOCUS_3 = 0x20000000,
};

// Result: 2 OK or Yes, 1 No, 0 Cancel, or a notice shown or removed; -1 a
// text of more than 10 lines (nothing shown). The Escape key and the close box
// answer as the box's Cancel, or its only answer (OK); on Yes/No as No when
// escape is non-zero; on a box without Cancel and escape 0 they give 0,
// neither Yes nor No. The program-wide close flag gives 1 on Yes/No, else 0. A muted
// information box (parameter 100105 = 0) or warning (100106 = 0) returns 2 at
// once. title: at most 49 characters, empty for the kind's default title.
// helpNr: the help context of the Help button; negative: the button does nothing.
int iShowMeldung(int buttons, int kind, int escape, const std::string& title, const std::string& text,
                 int helpNr);

// What one box showed, for tests and diagnosis.
struct MeldungInfo {
    int set = 0;              // the button set (focus bits removed)
    int kind = 0;
    std::string title;        // the window title shown
    std::string text;
    int width = 0, height = 0;
    bool icon = false;        // an icon is shown
    std::vector<std::string> captions;  // visible buttons, left to right
    std::vector<int> lefts;             // their left edges
    int buttonTop = 0;
    int focus = 0;            // 1..3: the place holding the focus, 0 none
    bool escapeEnabled = false;
    int textTop = 0, textLeft = 0, textHeight = 0, textWidth = 0;
    int result = 0;
};

// Answers for the boxes to come, taken one per box (never for notices).
enum MeldungAction : int {
    MELDUNG_PRESS_1 = 1,      // the first visible place
    MELDUNG_PRESS_2 = 2,
    MELDUNG_PRESS_3 = 3,
    MELDUNG_ESCAPE = 4,       // the Escape key
    MELDUNG_CLOSE = 5,        // the window's close box
    MELDUNG_HELP = 6,         // presses Help, then the next action of the script follows
};
// Appends to the answers still pending; vMeldungScriptClear drops them.
void vMeldungScript(std::vector<int> actions);
void vMeldungScriptClear();
int iMeldungScriptPending();
// The boxes shown since the last call (the latest 200), oldest first.
std::vector<MeldungInfo> vTakeMeldungHistory();
// The panel of the notice now shown, 0 none.
int iGetMeldungNoticePanel();
// Under the offscreen platform (tests) a box without a scripted answer ends
// at once as the close flag would end it, so no test can hang on it; a test
// that drives the real box itself (keys, close flag) switches that off here.
void vMeldungSetUnscriptedWait(bool wait);

// ---------------------------------------------------------------- progress
// One bar: mode 1 open, 2 update (1 when Cancel was pressed), 3 close.
int iShowTransmitStatus(int mode, const char* text, int percent, int noPause);
// Two bars: 1 open, 5 relabel with a new maximum, 2 outer step, 3 inner
// percent, 4 close, 6 relabel. Label and sub-text may be null (kept).
int iShowKanalTransmitStatus(int mode, const char* label, const char* subText, int percent, int step,
                             int noPause);
// The panels of the two windows while open, else 0 (tests).
int iGetTransmitStatusPanel();
int iGetKanalTransmitStatusPanel();
// The pause that lets a finished transfer show full bars (ms; tests shorten it).
void vSetTransmitStatusPause(int ms);

// ---------------------------------------------------------------- tips and notices
// tip -1 removes the tip; a text (not null) becomes the tip; null with 0..56
// takes the table entry in the user's language. A dimmed control is left alone.
void vShowControlTip(int panel, int control, int tip, const char* text);
void vShowSWMeldung(const std::string& t1, const std::string& t2, const std::string& t3,
                    const std::string& t4, const std::string& t5);
void vShowHX5Meldung();
// The table entry n (0..56) in language 0..2, or nullptr.
const char* pcGetControlTipText(int n, int language);
