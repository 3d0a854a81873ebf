#pragma once
// The common life of a parameter window built from the catalogue: select the
// descriptors of its window key, build the form, write the values, keep a copy,
// then a polling loop in which every edit is read, stored and sent to the
// module at once; OK makes the module store its set (command 164), Cancel puts
// the copy back and makes the module reload its stored set (command 165).
//
// A block window is a ParamFensterArt: its key, help context, rule table and
// the hooks where it differs from the common loop. vShowKanalFunktion (key "A")
// is the first of them.

#include "catalogue/form_descriptors.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

// What an edit of one parameter of a window sets off.
struct ParamRegel {
    int ioListe = 0;        // non-zero: the new value is tested against this input/output list
    int ioParameter = 0;    // the parameter number the list test is made for
    bool neuAuswaehlen = false;  // a change re-selects visibility, dimming and lists
};

// A window while it is open.
struct ParamFenster {
    ParArray array;
    PnlArray panel;
    int n = 0;
    std::vector<int> nummern;
    std::vector<int> typen;
    std::vector<ParamRegel> regeln;  // per descriptor
    int sprache = 0;
    // The descriptor showing a parameter, -1 when none.
    int iDeskriptor(int paramNr) const;
};

struct ParamFensterArt {
    std::string key;          // window key of the catalogue
    int kapazitaet = 0;       // descriptors the window holds at most
    int hilfe = -1;           // help context
    std::string name;         // for the message when the catalogue lacks the key
    std::string filter = "p"; // version filter the descriptors are collected with
    bool nachStatus = true;   // dimming follows the channel's 'Disable' state
    bool auffrischen = true;  // edits and Cancel refresh the main panel
    bool alleSenden = false;  // an edit sends every descriptor (up to the first failure)
    bool okSpeichertImmer = false;  // OK sends 164 even without a change
    bool warteCursor = false; // the wait cursor while the window is built
    int neuFuellen = 1;       // the first write refills the lists (vWritePanel)
    int ioModus = 0;          // I/O mode of the writes (vWritePanel)
    int elternPanel = 0;      // parent of the form; 0 the main window
    std::vector<int> intTypen{2, 15};     // value types read from their control as int
    std::vector<int> doubleTypen{3, 12};  // value types read as double within the limits
    std::map<int, ParamRegel> regeln;  // by parameter number
    // Before the form is built (layout metrics).
    std::function<void(ParamFenster&)> vorAufbau;
    // After it is built (moving controls).
    std::function<void(ParamFenster&)> nachAufbau;
    // An edit of descriptor i; true when the window took it over itself.
    std::function<bool(ParamFenster&, int i)> bearbeiten;
    // After OK or Cancel, before the window closes.
    std::function<void(ParamFenster&)> beiOK;
    std::function<void(ParamFenster&)> beiAbbrechen;
    // Every pass of the loop, before the event is taken.
    std::function<void(ParamFenster&)> durchgang;
};

// How a window ended.
enum : int {
    PARAMFENSTER_OK = 0,
    PARAMFENSTER_ABBRUCH = 1,
    PARAMFENSTER_NICHT_GEFUNDEN = 2,  // the catalogue does not hold the key
};

// Runs the window to its end.
int iParamFensterZeigen(const ParamFensterArt& art);

// The channel window (enable and options), key "A".
void vShowKanalFunktion();
const ParamFensterArt& sKanalFunktionArt();

// State shared by the parameter windows (one is open at a time).
int iGetFensterKanal();
int cGetGeneralCloseAktiv();

// What the loop needs of the main window; registered at start. Unset: skipped
// (the list tests then accept every value).
struct ParamFensterDienste {
    std::function<void(int panel)> panelPosition;          // vSetPanelPosition
    std::function<void(int mode)> hauptfensterAuffrischen; // vRefreshMainPanel
    std::function<void()> liveWerteNeu;                    // vShowOnLineDaten (1, 0)
    std::function<int(int liste, int mode, int param, int value)> ioTest;  // iTestOneCheckListe
    std::function<void(int liste, int value)> ioAlleTesten;                // iTestAllCheckListe
};
ParamFensterDienste& sParamFensterDienste();

// Tests and screenshots: called once the window is built and written; the
// window then runs as usual.
void vSetParamFensterOffenHook(std::function<void(ParamFenster&)> hook);
