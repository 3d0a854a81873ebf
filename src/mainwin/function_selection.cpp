// The device-type choice and the function dialogs of the six families.
#include "mainwin/function_selection.h"

#include <QAbstractButton>
#include <QGuiApplication>

#include <algorithm>
#include <deque>
#include <functional>

#include "core/device_state.h"
#include "mainwin/config_writers.h"
#include "parwin/form_builder.h"
#include "ui/help.h"
#include "ui/message_box.h"
#include "ui/ui_qt.h"

namespace {

constexpr int kHelpFunktion = 70710;
constexpr int kRowHeight = 24;
constexpr int kOptionWidth = 190;
constexpr int kLabelWidth = 130;
// Two margins of 20, the label column of 130 and three option columns of 190 make 740, so a
// labelled row has room for three options of the smallest width.
constexpr int kDialogWidth = 2 * 20 + kLabelWidth + 3 * kOptionWidth;

// One option control: a radio button setting a state to a value, or a check
// box holding its own value.
struct Option {
    SprachText label;
    // Index into Dialog::states. Radio buttons with the same index exclude each other, even when
    // they stand in different rows.
    int state;
    // Compared and stored for radio buttons only; a check box stores its own 0 or 1 instead.
    int value;
    bool check = false;
};
struct Row {
    SprachText label;  // empty: no row label
    std::vector<Option> options;
};
struct Group {
    SprachText caption;
    std::vector<Row> rows;
};

struct Drawn {
    // Counted through all groups and rows in the order of their definition. An entry that is
    // missing at the end counts as not dimmed.
    std::vector<bool> dimmed;  // per option
    std::vector<int> states;   // the states as drawn (forced choices)
};

struct Dialog {
    SprachText title;
    std::vector<Group> groups;
    // Filled by the caller before run and changed in place during it; the caller reads the choice
    // from here after OK.
    std::vector<int> states;
    // Redraws: which options are dimmed and which states are forced.
    std::function<Drawn(const std::vector<int>&)> draw;
    // Relabels after a click (RLQ's third input row).
    std::function<void(int panel, const std::vector<int>& rowLabels, const std::vector<int>& states)> relabel;
};

// Outlives the single dialog: what is left of script goes to the next dialog opened, and last
// describes the one that closed most recently.
struct State {
    std::deque<std::string> script;
    std::vector<FunktionWahlOption> last;
    int zt4Vcc12 = 0;  // kept from one opening to the next
    bool unscriptedWait = false;
};
State& st() {
    static State s;
    return s;
}

const SprachText kNone{{nullptr, nullptr, nullptr}};
// Only the German entry is looked at, so a text is empty exactly when that pointer is null.
bool empty(const SprachText& t) { return t.apcText[0] == nullptr; }

// The main window when there is one; the dialogs stand on their own otherwise.
int dialogParent() {
    const int main = iGetMainPanelHandle();
    return main > 0 && uiPanelExists(main) ? main : 0;
}

// On the offscreen platform no user can answer, so nextPressed takes Cancel once the script is
// used up. unscriptedWait turns this off for a caller that sends the events itself.
bool offscreen() { return !st().unscriptedWait && QGuiApplication::platformName() == QLatin1String("offscreen"); }

// The keep-configuration question: 0 when the user answered No (go on),
// FUNKTION_BEHALTEN for Yes, FUNKTION_GESCHLOSSEN when the box was closed
// without an answer (no Escape button: Escape and the close box give 0).
int keepConfiguration(int noQuestion) {
    // iFunktionWahl asks the question itself and then passes 1 to the family dialogs, so it
    // appears once and not twice.
    if (noQuestion != 0) return 0;
    const int r = iShowMeldung(2, 1, 0, "",
                               sSprachText("Möchten Sie die aktuelle Konfiguration beibehalten?",
                                           "Would you like to retain the current configuration?",
                                           "Voulez-vous garder la configuration actuelle?"),
                               0);
    if (r == 1) return 0;
    return r == 2 ? FUNKTION_BEHALTEN : FUNKTION_GESCHLOSSEN;
}

// controls and options run in parallel, the same index meaning the same option. rowLabels has
// entries for labelled rows only, so its index is not the row number. A panel of 0 or less means
// that the window could not be made.
struct Built {
    int panel = 0;
    int ok = 0, cancel = 0, help = 0;
    std::vector<int> controls;  // per option, in order
    std::vector<Option> options;
    std::vector<int> rowLabels;
};

// Where the texts and options of a dialog go: every option as wide as its
// text needs (at least a column), the options of a row side by side while
// they fit the dialog's width and on the next line under the first otherwise.
struct Platz {
    int top, left, width;
};
// Filled by anordnen and used up by build with one running counter per list, so both must walk
// groups, rows and options in the same order.
struct Anordnung {
    std::vector<int> captionTop;               // per group
    std::vector<int> labelTop;                 // per labelled row
    std::vector<Platz> options;                // per option, in order
    int buttonTop = 0;                         // OK, Cancel and Help
    int height = 0;
};

int optionBreite(const Option& o) {
    constexpr int kMarke = 30;   // the radio button's or check box's mark beside its text
    // At least 180, which leaves a gap of 10 in a column of 190. A text 120 wide needs 150 and
    // gets 180; one 200 wide gets 230.
    return std::max(kOptionWidth - 10, uiGetDialogTextWidth(uiAcceleratorCaption(pcSprachText(o.label))) + kMarke);
}

// Only measures and creates nothing, because the panel's height must be known before the panel is
// made. A dialog with one group and one line of options has its caption at 14, the options at 38,
// the buttons at 78 and a height of 138.
Anordnung anordnen(const Dialog& d) {
    Anordnung a;
    int y = 14;
    for (const Group& g : d.groups) {
        a.captionTop.push_back(y);
        y += kRowHeight;
        for (const Row& r : g.rows) {
            const int x0 = empty(r.label) ? 20 : 20 + kLabelWidth;
            if (!empty(r.label)) a.labelTop.push_back(y + 3);
            int x = x0;
            for (const Option& o : r.options) {
                const int w = optionBreite(o);
                // The first option of a line stays there even if it is too wide, otherwise the row
                // would move down without gaining room. Without a label, options of width 180
                // start at 20, 210 and 400; a fourth at 590 would end at 770, beyond the limit of
                // 720, and starts a new line at 20.
                if (x > x0 && x + w > kDialogWidth - 20) {
                    x = x0;
                    y += kRowHeight;
                }
                a.options.push_back({y, x, w});
                // Short options keep to the columns of 190; one 230 wide pushes the next one 240
                // to the right.
                x += std::max(kOptionWidth, w + 10);
            }
            y += kRowHeight;
        }
    }
    a.buttonTop = y + 16;
    a.height = y + 76;
    return a;
}

Built build(const Dialog& d) {
    Built b;
    const Anordnung a = anordnen(d);
    b.panel = uiNewPanel(dialogParent(), pcSprachText(d.title), -1, -1, a.height, kDialogWidth);
    // The empty Built goes back with its failed panel number, and run gives up on it.
    if (b.panel <= 0) return b;
    std::size_t gruppe = 0, zeile = 0, option = 0;
    for (const Group& g : d.groups) {
        const int caption = uiNewControl(b.panel, UI_TEXT_MSG, pcSprachText(g.caption), a.captionTop[gruppe++], 20);
        uiSetBold(b.panel, caption, true);
        for (const Row& r : g.rows) {
            // A row without a label has no entry in labelTop, so zeile must advance only here.
            if (!empty(r.label))
                b.rowLabels.push_back(uiNewControl(b.panel, UI_TEXT_MSG, pcSprachText(r.label), a.labelTop[zeile++], 30));
            for (const Option& o : r.options) {
                const Platz& p = a.options[option++];
                const int c = uiNewControl(b.panel, o.check ? UI_CHECK_BOX : UI_RADIO_BUTTON, pcSprachText(o.label), p.top,
                                           p.left, kRowHeight - 2, p.width);
                b.controls.push_back(c);
                b.options.push_back(o);
            }
        }
    }
    const int y = a.buttonTop;
    b.ok = uiNewControl(b.panel, UI_COMMAND_BUTTON, "__OK", y, kDialogWidth / 2 - 170, 26, 100);
    b.cancel = uiNewControl(b.panel, UI_COMMAND_BUTTON, sSprachText("__Abbrechen", "__Cancel", "__Annuler"), y,
                            kDialogWidth / 2 - 50, 26, 100);
    b.help = uiNewControl(b.panel, UI_COMMAND_BUTTON, sSprachText("__Hilfe", "__Help", "A__ide"), y,
                          kDialogWidth / 2 + 70, 26, 100);
    return b;
}

void redraw(const Dialog& d, Built& b, std::vector<int>& states) {
    // Without a draw rule nothing is dimmed and the states stay as chosen.
    const Drawn drawn = d.draw ? d.draw(states) : Drawn{std::vector<bool>(b.options.size(), false), states};
    // The forced values replace the user's own. If a later click lifts the rule, the forced value
    // stays until the user chooses again.
    states = drawn.states;
    for (std::size_t i = 0; i < b.options.size(); ++i) {
        const Option& o = b.options[i];
        const int s = states[static_cast<std::size_t>(o.state)];
        // Every radio button is set anew from its state, which also switches off the one chosen
        // before. A state value that no option carries would leave its whole set off, so the
        // callers limit their starting values.
        uiSetInt(b.panel, b.controls[i], o.check ? (s ? 1 : 0) : (s == o.value ? 1 : 0));
        uiSetDimmed(b.panel, b.controls[i], i < drawn.dimmed.size() && drawn.dimmed[i]);
    }
    if (d.relabel) d.relabel(b.panel, b.rowLabels, states);
}

// Waits for the next control pressed; a scripted caption presses that control.
int nextPressed(const Built& b) {
    for (;;) {
        UiEvent ev;
        if (!st().script.empty()) {
            // The caption is taken off the script before it is looked up, so one that matches
            // nothing is used up without effect.
            const std::string want = st().script.front();
            st().script.pop_front();
            int c = 0;
            // "OK" and "Cancel" are fixed words in every language; the other captions are compared
            // with the labels in the current language, accelerator marks removed on both sides.
            if (want == "OK") c = b.ok;
            else if (want == "Cancel") c = b.cancel;
            // The first match wins. Where a label occurs several times, as the voltage and current
            // options of the inputs do, a script reaches the one of the topmost row.
            for (std::size_t i = 0; i < b.options.size() && !c; ++i)
                if (uiAcceleratorCaption(pcSprachText(b.options[i].label)) == uiAcceleratorCaption(want)) c = b.controls[i];
            // The click takes the same way as a user's and its event is read back below. Qt
            // ignores click() on a disabled button; when no event comes, the loop moves on to the
            // next caption.
            if (auto* w = dynamic_cast<QAbstractButton*>(uiControlWidget(b.panel, c))) w->click();
            if (!uiPollEvent(&ev)) continue;
        } else if (offscreen()) {
            return b.cancel;
        } else if (!uiWaitEvent(&ev)) {
            return b.cancel;
        }
        // Events of other panels are dropped, so the windows behind do not react while this dialog
        // is open.
        if (ev.panel != b.panel) continue;
        if (ev.kind == UI_EVENT_CLOSE) return b.cancel;
        if (ev.kind == UI_EVENT_COMMIT) return ev.control;
    }
}

// Runs a family dialog; true on OK with the final states.
bool run(Dialog& d) {
    Built b = build(d);
    if (b.panel <= 0) return false;
    std::vector<int>& states = d.states;
    // Applies the rules to the starting states before the window is shown, so a choice that is not
    // allowed is already corrected.
    redraw(d, b, states);
    uiSetDefaultButton(b.panel, b.ok);
    uiSetActiveControl(b.panel, b.cancel);
    uiInstallPopup(b.panel);
    bool ok = false;
    for (;;) {
        const int c = nextPressed(b);
        if (c == b.ok) {
            ok = true;
            break;
        }
        if (c == b.cancel) break;
        if (c == b.help) {
            iShowHelpNumber(kHelpFunktion);
            continue;
        }
        for (std::size_t i = 0; i < b.controls.size(); ++i) {
            if (b.controls[i] != c) continue;
            const Option& o = b.options[i];
            int v = 0;
            uiGetInt(b.panel, c, &v);
            // A check box brings its new value from the control. A radio button stands for its
            // fixed value, so pressing the one that is already on changes nothing.
            states[static_cast<std::size_t>(o.state)] = o.check ? v : o.value;
        }
        redraw(d, b, states);
    }
    // Recorded after OK and Cancel alike, and before the panel is discarded, since the values are
    // read from the controls.
    st().last.clear();
    for (std::size_t i = 0; i < b.controls.size(); ++i) {
        int v = 0;
        uiGetInt(b.panel, b.controls[i], &v);
        st().last.push_back({pcSprachText(b.options[i].label), v != 0, uiGetDimmed(b.panel, b.controls[i])});
    }
    uiRemovePopup(b.panel);
    uiDiscardPanel(b.panel);
    return ok;
}

const SprachText kTitel{{" Wahl der Funktion", " Selection of the function", " Choix de fonction"}};
const SprachText kSpannung{{"Spannung", "voltage", "tension"}};
const SprachText kStrom{{"Strom", "current", "courant"}};
const SprachText kEingang[4] = {{{"Eingang 1", "Input 1", "Entrée 1"}},
                                {{"Eingang 2", "Input 2", "Entrée 2"}},
                                {{"Eingang 3", "Input 3", "Entrée 3"}},
                                {{"Eingang 4", "Input 4", "Entrée 4"}}};
const SprachText kOhneFeldbus{{"ohne Feldbus", "without Fieldbus", "sans bus de terrain"}};
const SprachText kCanOpen{{"mit CANopen", "with CANopen", "avec CANopen"}};
const SprachText kProfibus{{"mit Profibus DP", "with Profibus DP", "avec Profibus DP"}};
const SprachText kJ1939{{"mit J1939", "with J1939", "avec J1939"}};
const SprachText kHart{{"mit HART", "with HART", "avec HART"}};
const SprachText kFeldbus{{"Feldbus", "Fieldbus", "Bus de terrain"}};
const SprachText k12V{{"12 VDC", "12 VDC", "12 VDC"}};
const SprachText k24V{{"24 VDC", "24 VDC", "24 VDC"}};
const SprachText kAnalog{{"Analogeingänge", "Analog inputs", "Entrées analogiques"}};
const SprachText kMagnete{{"Anzahl Magnete", "Number of solenoids", "Nombre de bobines"}};
const SprachText kVersorgung{{"Versorgungsspannung", "Supply voltage", "Tension d'alimentation"}};

// State 0 is voltage and 1 is current, the same meaning that isCurrent gives the starting states.
// n picks the label and state the place of the choice; the two need not match.
Row inputRow(int n, int state) { return {kEingang[n], {{kSpannung, state, 0}, {kStrom, state, 1}}}; }

// Each family passes only the letters whose fieldbus it offers. Any other letter of the device
// starts the dialog without fieldbus, so one of its radio buttons is always on.
int feldbusState(std::initializer_list<std::pair<char, int>> map) {
    const char f = static_cast<char>(cGetFeldbus());
    for (const auto& [letter, value] : map)
        if (f == letter) return value;
    return FB_KEINER;
}

// 'I' and 'K' both count as current. A position past the end of the text counts as voltage: for
// "UI" position 0 is voltage, 1 is current and 2 is voltage again.
bool isCurrent(const std::string& config, int pos) {
    return pos < static_cast<int>(config.size()) && (config[static_cast<std::size_t>(pos)] == 'I' || config[static_cast<std::size_t>(pos)] == 'K');
}

// States of the ZT4 dialog.
enum { Z_FUNKTION, Z_A1, Z_A2, Z_A3, Z_A4, Z_MAGNETE, Z_FELDBUS, Z_HANDBED, Z_VCC, Z_ANZAHL };

}  // namespace

// On OK config is replaced and the chosen function 0..3 returned. Otherwise config stays untouched
// and the result is FUNKTION_BEHALTEN or, if the question was closed, FUNKTION_GESCHLOSSEN. The
// other family dialogs treat config the same way.
int iFunktionWahlZT4(std::string& config, int noQuestion) {
    if (const int r = keepConfiguration(noQuestion); r != 0) return r;
    Dialog d;
    d.title = kTitel;
    d.groups = {
        {{{"Funktionf", "Function", "Fonction"}},
         {{kNone, {{{{"Basic Verstärker", "Basic Amplifier", "Amplificateur Basic"}}, Z_FUNKTION, 0},
                   {{{"Enhanced Verstärker", "Enhanced Amplifier", "Amplificateur Enhanced"}}, Z_FUNKTION, 1},
                   {{{"mit Handbedienung", "with manual operation", "avec service manuel"}}, Z_HANDBED, 1, true}}},
          {kNone, {{{{"Basic Regler", "Basic Controller", "Régulateur Basic"}}, Z_FUNKTION, 2},
                   {{{"Enhanced Regler", "Enhanced Controller", "Régulateur Enhanced"}}, Z_FUNKTION, 3}}}}},
        {kAnalog, {inputRow(0, Z_A1), inputRow(1, Z_A2), inputRow(2, Z_A3), inputRow(3, Z_A4)}},
        {kMagnete, {{kNone, {{{{"1-Magnet", "1-solenoid", "1-bobine"}}, Z_MAGNETE, 1}, {{{"2-Magnet", "2-solenoid", "2-bobine"}}, Z_MAGNETE, 2}}}}},
        {kFeldbus, {{kNone, {{kOhneFeldbus, Z_FELDBUS, FB_KEINER}, {kCanOpen, Z_FELDBUS, FB_CANOPEN}, {kProfibus, Z_FELDBUS, FB_PROFIBUS}}},
                    {kNone, {{kJ1939, Z_FELDBUS, FB_J1939}, {kHart, Z_FELDBUS, FB_HART}}}}},
        {kVersorgung, {{kNone, {{k12V, Z_VCC, 1}, {k24V, Z_VCC, 0}}}}},
    };
    d.states.assign(Z_ANZAHL, 0);
    // Keeps the start within the four radio buttons: -1 becomes 0 and 7 becomes 3.
    d.states[Z_FUNKTION] = std::clamp(iGetKartentyp(), 0, 3);
    for (int n = 0; n < 4; ++n) d.states[static_cast<std::size_t>(Z_A1 + n)] = isCurrent(config, n) ? 1 : 0;
    d.states[Z_MAGNETE] = cGetAnzahlMagnete() > 1 ? 2 : 1;
    d.states[Z_FELDBUS] = feldbusState({{'C', FB_CANOPEN}, {'B', FB_PROFIBUS}, {'D', FB_J1939}, {'E', FB_HART}});
    d.states[Z_HANDBED] = cGetHandBedFlag() ? 1 : 0;
    // Unlike the other states this one comes from the last opening that ended with OK, and is 24 V
    // at the first.
    d.states[Z_VCC] = st().zt4Vcc12;
    // Options in order: Basic amp, Enh amp, manual box, Basic ctrl, Enh ctrl, 4×2 inputs, 1/2 solenoid, 5 fieldbus, 2 supply.
    d.draw = [](const std::vector<int>& s) {
        Drawn dr{std::vector<bool>(22, false), s};
        OptionenZT4 o;
        o.funktion = s[Z_FUNKTION];
        o.feldbus = s[Z_FELDBUS];
        const ZT4Regeln r = zt4Regeln(o);
        dr.dimmed[2] = !r.handBed;
        // The inputs take the options 5 to 12, two each, so 9 and 10 belong to input 3 and 11 and
        // 12 to input 4. A new option placed before them shifts these numbers and the size of the
        // list.
        for (int i : {9, 10, 11, 12}) dr.dimmed[static_cast<std::size_t>(i)] = !r.eingang34;
        // Dimming alone does not change a choice. Where the rule demands current, both inputs are
        // set to it as well, so that the display and the result agree.
        if (r.eingang34Strom) dr.states[Z_A3] = dr.states[Z_A4] = 1;
        dr.dimmed[13] = !r.einMagnet;
        // The button for one solenoid is dimmed just above; without this step it could stay
        // selected although it is not allowed.
        if (!r.einMagnet) dr.states[Z_MAGNETE] = 2;
        return dr;
    };
    if (!run(d)) return FUNKTION_BEHALTEN;
    const auto& s = d.states;
    st().zt4Vcc12 = s[Z_VCC];
    OptionenZT4 o;
    o.funktion = s[Z_FUNKTION];
    for (int n = 0; n < 4; ++n) o.strom[static_cast<std::size_t>(n)] = s[static_cast<std::size_t>(Z_A1 + n)];
    o.magnete = s[Z_MAGNETE];
    o.feldbus = s[Z_FELDBUS];
    o.handBed = s[Z_HANDBED];
    o.vcc12 = s[Z_VCC];
    config = sKonfigZT4(o);
    return o.funktion;
}

namespace {
enum { R_VARIANTE, R_FUNKTION, R_LVDT, R_A1, R_A2, R_A3, R_MAGNETE, R_MODUS, R_FELDBUS, R_VCC, R_ANZAHL };
}

int iFunktionWahlRLQ(std::string& config, int noQuestion) {
    if (const int r = keepConfiguration(noQuestion); r != 0) return r;
    Dialog d;
    d.title = kTitel;
    d.groups = {
        {{{"Gerät", "Device", "Appareil"}}, {{kNone, {{{{"RLQ", "RLQ", "RLQ"}}, R_VARIANTE, 0}, {{{"Standalone", "Standalone", "Standalone"}}, R_VARIANTE, 1}}}}},
        {{{"Funktion", "Function", "Fonction"}},
         {{kNone, {{{{"Verstärker", "Amplifier", "Amplificateur"}}, R_FUNKTION, 0},
                   {{{"Regler", "Controller", "Régulateur"}}, R_FUNKTION, 2},
                   {{{"LVDT", "LVDT", "LVDT"}}, R_LVDT, 1, true}}}}},
        {kAnalog, {inputRow(0, R_A1), inputRow(1, R_A2), inputRow(2, R_A3)}},
        {kMagnete, {{kNone, {{{{"1-Magnet", "1-solenoid", "1-bobine"}}, R_MAGNETE, 1}, {{{"2-Magnet", "2-solenoid", "2-bobine"}}, R_MAGNETE, 2}}}}},
        {{{"Betriebsart", "Mode of operation", "Genre de service"}},
         {{kNone, {{{{"ohne Betriebsart 'Magnet einzeln'", "without mode of operation 'Solenoid single'", "sans genre de service 'Bobine seule'"}}, R_MODUS, 0}}},
          {kNone, {{{{"mit Betriebsart 'Magnet einzeln'", "with mode of operation 'Solenoid single'", "avec genre de service 'Bobine seule'"}}, R_MODUS, 1}}}}},
        {kFeldbus, {{kNone, {{kOhneFeldbus, R_FELDBUS, FB_KEINER}, {kCanOpen, R_FELDBUS, FB_CANOPEN}}},
                    {kNone, {{kProfibus, R_FELDBUS, FB_PROFIBUS}, {kJ1939, R_FELDBUS, FB_J1939}}}}},
        {kVersorgung, {{kNone, {{k12V, R_VCC, 1}, {k24V, R_VCC, 0}}}}},
    };
    d.states.assign(R_ANZAHL, 0);
    d.states[R_VARIANTE] = cGetStandalone() ? 1 : 0;
    // This family knows only the values 0 and 2, so every card type other than 2 starts as
    // amplifier.
    d.states[R_FUNKTION] = iGetKartentyp() == 2 ? 2 : 0;
    d.states[R_LVDT] = cGetLVDTFlag() ? 1 : 0;
    for (int n = 0; n < 3; ++n) d.states[static_cast<std::size_t>(R_A1 + n)] = isCurrent(config, n) ? 1 : 0;
    d.states[R_MAGNETE] = cGetAnzahlMagnete() >= 2 ? 2 : 1;
    d.states[R_MODUS] = cGetMagEinzelFreigabeFlag() ? 1 : 0;
    d.states[R_FELDBUS] = feldbusState({{'B', FB_PROFIBUS}, {'D', FB_J1939}, {'C', FB_CANOPEN}});
    d.states[R_VCC] = cGetVCC(0) ? 1 : 0;
    // Options in order: RLQ, Standalone, amp, ctrl, LVDT, 3×2 inputs, 1/2 solenoid, 2 modes, 4 fieldbus, 2 supply.
    d.draw = [](const std::vector<int>& s) {
        Drawn dr{std::vector<bool>(21, false), s};
        OptionenRLQ o;
        o.standalone = s[R_VARIANTE];
        o.funktion = s[R_FUNKTION];
        o.feldbus = s[R_FELDBUS];
        const RLQRegeln r = rlqRegeln(o);
        dr.dimmed[4] = !r.lvdt;
        // 5 to 8 are the two choices each of inputs 1 and 2; 9 and 10 are the third input row.
        // This dialog only dims and forces no state, so a dimmed option keeps its value.
        for (int i : {5, 6, 7, 8}) dr.dimmed[static_cast<std::size_t>(i)] = !r.eingang12;
        for (int i : {9, 10}) dr.dimmed[static_cast<std::size_t>(i)] = !r.eingang3;
        for (int i : {13, 14}) dr.dimmed[static_cast<std::size_t>(i)] = !r.magEinzel;
        return dr;
    };
    // The third input row is input 3 of the RLQ and input 4 of the stand-alone module.
    d.relabel = [](int panel, const std::vector<int>& rowLabels, const std::vector<int>& s) {
        // Only the input rows have labels here, so index 2 is the third of them. Just the text
        // changes; the choice stays in R_A3 and reaches sKonfigRLQ as the third current flag for
        // both variants.
        if (rowLabels.size() >= 3) uiSetText(panel, rowLabels[2], pcSprachText(kEingang[s[R_VARIANTE] ? 3 : 2]));
    };
    if (!run(d)) return FUNKTION_BEHALTEN;
    const auto& s = d.states;
    OptionenRLQ o;
    o.standalone = s[R_VARIANTE];
    o.funktion = s[R_FUNKTION];
    o.lvdt = s[R_LVDT];
    for (int n = 0; n < 3; ++n) o.strom[static_cast<std::size_t>(n)] = s[static_cast<std::size_t>(R_A1 + n)];
    o.magnete = s[R_MAGNETE];
    o.magEinzel = s[R_MODUS];
    o.feldbus = s[R_FELDBUS];
    o.vcc12 = s[R_VCC];
    config = sKonfigRLQ(o);
    return o.funktion == 2 ? 2 : 0;
}

namespace {
enum { H_FUNKTION, H_A1, H_A2, H_A3, H_A4, H_FELDBUS, H_ANZAHL };
}

int iFunktionWahlHX5(std::string& config, int noQuestion) {
    if (const int r = keepConfiguration(noQuestion); r != 0) return r;
    Dialog d;
    d.title = kTitel;
    d.groups = {
        {{{"Funktion", "Function", "Fonction"}},
         {{kNone, {{{{"Basic Verstärker", "Basic Amplifier", "Amplificateur Basic"}}, H_FUNKTION, 0},
                   {{{"Enhanced Verstärker", "Enhanced Amplifier", "Amplificateur Enhanced"}}, H_FUNKTION, 1}}},
          {kNone, {{{{"Basic Regler", "Basic Controller", "Régulateur Basic"}}, H_FUNKTION, 2},
                   {{{"Enhanced Regler", "Enhanced Controller", "Régulateur Enhanced"}}, H_FUNKTION, 3}}}}},
        {kAnalog, {inputRow(0, H_A1), inputRow(1, H_A2), inputRow(2, H_A3), inputRow(3, H_A4)}},
        {kFeldbus, {{kNone, {{kOhneFeldbus, H_FELDBUS, FB_KEINER}, {kCanOpen, H_FELDBUS, FB_CANOPEN}, {kJ1939, H_FELDBUS, FB_J1939}}}}},
    };
    d.states.assign(H_ANZAHL, 0);
    d.states[H_FUNKTION] = std::clamp(iGetKartentyp(), 0, 3);
    for (int n = 0; n < 4; ++n) d.states[static_cast<std::size_t>(H_A1 + n)] = isCurrent(config, n) ? 1 : 0;
    d.states[H_FELDBUS] = feldbusState({{'D', FB_J1939}, {'C', FB_CANOPEN}});
    // Four function options come first, then two for each input: 8 to 11 are inputs 3 and 4, and
    // 12 to 14 the fieldbus choices, which makes 15.
    d.draw = [](const std::vector<int>& s) {
        Drawn dr{std::vector<bool>(15, false), s};
        OptionenHX5 o;
        o.funktion = s[H_FUNKTION];
        const HX5Regeln r = hx5Regeln(o);
        for (int i : {8, 9, 10, 11}) dr.dimmed[static_cast<std::size_t>(i)] = !r.eingang34;
        for (int i : {12, 13, 14}) dr.dimmed[static_cast<std::size_t>(i)] = !r.feldbus;
        return dr;
    };
    if (!run(d)) return FUNKTION_BEHALTEN;
    const auto& s = d.states;
    OptionenHX5 o;
    o.funktion = s[H_FUNKTION];
    for (int n = 0; n < 4; ++n) o.strom[static_cast<std::size_t>(n)] = s[static_cast<std::size_t>(H_A1 + n)];
    o.feldbus = s[H_FELDBUS];
    config = sKonfigHX5(o);
    return o.funktion;
}

int iFunktionWahlGN6(std::string& config, int noQuestion) {
    if (const int r = keepConfiguration(noQuestion); r != 0) return r;
    Dialog d;
    d.title = kTitel;
    // A single state at index 0, with 0 for none and 1 for CANopen instead of the FB_ values. With
    // no rules to apply, draw stays empty.
    d.groups = {{kFeldbus, {{kNone, {{kOhneFeldbus, 0, 0}, {kCanOpen, 0, 1}}}}}};
    d.states = {cGetFeldbus() == 'C' ? 1 : 0};
    if (!run(d)) return FUNKTION_BEHALTEN;
    config = sKonfigGN6(d.states[0] == 1);
    return 0;
}

int iFunktionWahlBZF(std::string& config, int noQuestion) {
    if (const int r = keepConfiguration(noQuestion); r != 0) return r;
    Dialog d;
    d.title = kTitel;
    d.groups = {{kFeldbus, {{kNone, {{kOhneFeldbus, 0, 0}, {kCanOpen, 0, 1}}}}},
                {{{"Versorgungsspannung", "Supply voltage", "Tesnion d'alimentation"}}, {{kNone, {{k12V, 1, 1}, {k24V, 1, 0}}}}}};
    // In the order of the state indices above: fieldbus at 0, supply at 1, where 1 means 12 V.
    d.states = {cGetFeldbus() == 'C' ? 1 : 0, cGetVCC(0) ? 1 : 0};
    if (!run(d)) return FUNKTION_BEHALTEN;
    config = sKonfigBZF(d.states[0] == 1, d.states[1] == 1);
    return 0;
}

int iFunktionWahlQRN(std::string& config, int noQuestion) {
    if (const int r = keepConfiguration(noQuestion); r != 0) return r;
    Dialog d;
    d.title = kTitel;
    d.groups = {{{{"Anzahl Achsen", "Number of axes", "Nombre d'axes"}},
                 {{kNone, {{{{"8-Axhsen", "8 axes", "8 axes"}}, 0, 0}, {{{"6-Achsen", "6 axes", "6 axes"}}, 0, 1}}}}}};
    // State 1 stands for six axes; any other number from the device starts the dialog at eight.
    d.states = {ucGetQRNAnzRaeder() == 6 ? 1 : 0};
    if (!run(d)) return FUNKTION_BEHALTEN;
    config = sKonfigQRN(d.states[0] == 1);
    // The axes go into config only; the returned function is 3 for both choices.
    return 3;
}

int iFunktionWahl(std::string& config, int noQuestion) {
    // Asked before anything is changed: when the user keeps the configuration or closes the box,
    // the two resets below do not happen.
    if (const int r = keepConfiguration(noQuestion); r != 0) return r;
    vSetMagnetStromRampeZT4ACFlag(0);
    vSetZT4ACTyp(0);
    // With this flag set the device type is not offered for choice and the axes dialog opens
    // directly.
    if (cGetQRNFlag()) return iFunktionWahlQRN(config, 1);
    Dialog d;
    d.title = {{" Wahl vom Gerätetyp", " Selection of device type", " Choix de type d'appareil"}};
    Row row{kNone, {}};
    for (int f = 0; f < 5; ++f) {
        const char* name = pcGetDeviceName(f);
        // The device name is the same in all languages. The option keeps only the pointer, so the
        // name must stay valid until the dialog has closed.
        row.options.push_back({{{name, name, name}}, 0, f});
    }
    d.groups = {{{{"Gerätetyp", "Device type", "Type d'appareil"}}, {row}}};
    const int current = iGetDevice();
    // A current device outside the five offered starts the choice at the first one.
    d.states = {current >= 0 && current <= 4 ? current : 0};
    if (!run(d)) return FUNKTION_BEHALTEN;
    const int family = d.states[0];
    // Set before the family dialog opens. A Cancel there returns FUNKTION_BEHALTEN and leaves
    // config alone, but the device chosen here stays set.
    vSetDevice(family);
    switch (family) {
        case DEVICE_ZT4: return iFunktionWahlZT4(config, 1);
        case DEVICE_RLQ: return iFunktionWahlRLQ(config, 1);
        case DEVICE_HX5: return iFunktionWahlHX5(config, 1);
        case DEVICE_GN6: return iFunktionWahlGN6(config, 1);
        case DEVICE_BZF: return iFunktionWahlBZF(config, 1);
        case DEVICE_QRN: return iFunktionWahlQRN(config, 1);
        default: return FUNKTION_BEHALTEN;
    }
}

void vFunktionWahlSetUnscriptedWait(bool wait) { st().unscriptedWait = wait; }

// Appends to what is still waiting, and one script may serve several dialogs in a row: "OK", "OK"
// confirms the device type and then the family dialog. Without a closing "OK" an offscreen run
// ends as Cancel.
void vFunktionWahlScript(std::vector<std::string> captions) {
    for (auto& c : captions) st().script.push_back(std::move(c));
}

std::vector<FunktionWahlOption> vGetLastFunktionWahl() { return st().last; }
