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
#include "ui/ui.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

// What an edit of one parameter of a window sets off.
struct ParamRegel {
    int ioListe = 0;        // non-zero: the new value is tested against this input/output list
                            // (-1: the window's ioListeBestimmen decides at the edit)
    int ioParameter = 0;    // the parameter number the list test is made for (0: its own)
    bool neuAuswaehlen = false;  // a change re-selects visibility, dimming and lists
    bool liveWerte = false;      // a change rebuilds the live values (windows without liveImmer)
    int partner = 0;             // a limit kept below (partnerKleiner) or above this parameter
    bool partnerKleiner = false;
    int aktion = 0;              // what the window's nachSenden does for it (0 nothing)
    bool skalierung = false;     // a change alters the module's scaling
    bool ioUeberAlle = false;    // the list test runs over all lists of the kind (mode 1)
};

// A window while it is open.
struct ParamFenster {
    ParArray array;
    PnlArray panel;
    int n = 0;
    std::vector<int> nummern;
    std::vector<int> typen;
    std::vector<ParamRegel> regeln;  // per descriptor
    std::vector<unsigned int> bitMaske;  // per descriptor: the bit a check box of a bit field stands for
    int sprache = 0;
    int hinweis = 0;          // the note line under the form (0 none)
    signed char befehl = 0;   // result of the store or reload command (OK, Cancel)
    // The descriptor showing a parameter, -1 when none.
    int iDeskriptor(int paramNr) const;
};

struct ParamFensterArt {
    std::string key;          // window key of the catalogue
    int kapazitaet = 0;       // descriptors the window holds at most
    int hilfe = -1;           // help context
    std::string name;         // for the message when the catalogue lacks the key
    bool nachStatus = true;   // dimming follows the channel's 'Disable' state
    bool statusSperre = false;  // while the channel is enabled OK is dimmed and the note says why
    bool liveImmer = true;    // every change rebuilds the live values (else ParamRegel::liveWerte)
    int auswahlRefill = 0;    // refill of vWritePanel after a re-selecting edit
    int ioModus = 0;          // I/O mode of the first vWritePanel
    bool okFlagBleibt = false;     // OK leaves the unsaved-changes flag set
    int abbruchListe = -1;         // Cancel re-evaluates this assignment list kind (-1 none)
    bool abbruchFlagLoeschen = false;  // Cancel clears the unsaved-changes flag in any case
    bool abbruchHauptfenster = true;   // Cancel refreshes the main panel
    bool metrikenZuruecksetzen = true; // closing resets the layout metrics
    bool positionieren = true;         // the form is placed over the main window
    int kopieAnzahl = 0;               // count handed to vSaveTempParameter (0: the window's descriptors)
    bool editHauptfenster = true;      // an edit refreshes the main panel
    bool rahmenMitAnzahl = false;      // the frame is asked with the descriptor count
    std::map<int, ParamRegel> regeln;  // by parameter number
    // The index of the catalogue calls (unset: the window's channel); asked at
    // every selection, so a window may move to another element while open.
    std::function<int()> katalogIndex;
    // After the selection, before the rules are computed (adding descriptors).
    std::function<void(ParamFenster&)> erweitern;
    // Before the form is built (layout metrics).
    std::function<void(ParamFenster&)> vorAufbau;
    // After it is built (moving controls).
    std::function<void(ParamFenster&)> nachAufbau;
    // After the first write and the copy (lamps, the window's own state).
    std::function<void(ParamFenster&)> nachOeffnen;
    // An edit of descriptor i; true when the window took it over itself.
    std::function<bool(ParamFenster&, int i)> bearbeiten;
    // The list a rule with ioListe -1 tests against, at the edit.
    std::function<int(ParamFenster&, int i)> ioListeBestimmen;
    // After the value of descriptor i was sent with result r (0 done); returns
    // the result that counts for the edit.
    std::function<signed char(ParamFenster&, int i, signed char r)> nachSenden;
    // After every re-selection (by an edit or by the channel's state).
    std::function<void(ParamFenster&)> nachAuswahl;
    // At the start of every pass, before the re-selection by state.
    std::function<void(ParamFenster&)> vorDurchlauf;
    // A pass may take an event of the window's own instead of the user's:
    // true with *ev filled.
    std::function<bool(ParamFenster&, UiEvent* ev)> ereignisHolen;
    // A pass without an event; a non-zero result is a communication failure.
    std::function<int(ParamFenster&)> leerlauf;
    // A commit on a control that is no descriptor's (the window's own buttons).
    std::function<void(ParamFenster&, const UiEvent&)> ereignis;
    // OK with unstored changes, before command 164: OK_WEITER, OK_BLEIBEN or OK_OHNE_SPEICHERN.
    std::function<int(ParamFenster&)> vorSpeichern;
    // Replaces the common Cancel (restore, command 165, refresh) as a whole.
    std::function<void(ParamFenster&)> abbrechen;
    // After OK or Cancel, before the window closes.
    std::function<void(ParamFenster&)> beiOK;
    std::function<void(ParamFenster&)> beiAbbrechen;
    // Last of all, also when the catalogue lacks the key.
    std::function<void()> nachSchliessen;
};

// Answers of vorSpeichern.
enum : int {
    OK_WEITER = 0,          // send command 164 and close
    OK_BLEIBEN = 1,         // the window stays open
    OK_OHNE_SPEICHERN = 2,  // close without command 164 (the failure has been handled)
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
    // The service-password unlock of a window (iInstallPasswortFreigabe): its
    // key combination asks for the password and sets *freigabe to 1.
    std::function<void(int panel, int* freigabe)> passwortFreigabe;
    std::function<void(int flag)> freieKanaeleInit;  // vSetFreieKanaeleInitFlag
    std::function<void(int liste, int value)> ioAlleTesten;                // iTestAllCheckListe (mode 0)
    std::function<int(int liste, int mode, int value)> ioAlleFragen;       // iTestAllCheckListe
    std::function<void(int flag)> eepromSpeichern;         // vSetSaveToEepromFlag
    // Commands of the main window the block windows offer; unset, their
    // buttons stay dimmed and nothing is called.
    std::function<void()> diagnose;                        // vAnaDiagnose_cb
    std::function<void()> profilGenerator;                 // vProfGenerator_cb
    std::function<void(int mode)> individuelleDaten;       // vInitIndividuelleDaten
};
ParamFensterDienste& sParamFensterDienste();

// Tests and screenshots: called once the window is built and written; the
// window then runs as usual.
void vSetParamFensterOffenHook(std::function<void(ParamFenster&)> hook);
// Events the loops have handled since the program started (tests wait on it).
int iGetParamFensterEreignisse();

// The steps of the common loop a window with its own edit calls.
// Reads the control of descriptor i into the storage (lists, limits, partner);
// false when the value was refused and the old one is back.
bool bParamFensterWertLesen(const ParamFensterArt& art, ParamFenster& f, int i);
// Re-selects the window's attributes and rewrites the form (refill as given).
void vParamFensterNeuAuswaehlen(const ParamFensterArt& art, ParamFenster& f, int refill);
// Rebuilds the live values when the program is on-line.
void vParamFensterLiveWerte();
// Refreshes the main panel.
void vParamFensterAuffrischen();
// Widens a control to the left by dx (its left edge moves left, its label right).
void vParamFensterLinksErweitern(int panel, int control, int dx);
// The 'Disable' note of the windows that lock while the channel is enabled.
std::string sParamFensterDisableText();
