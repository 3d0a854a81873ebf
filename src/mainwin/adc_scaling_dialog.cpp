/*
 * Runs the modal dialog that measures two points of a signal and stores its offset and gain in the
 * module. vInitADCSkalierung asks for consent, builds the signal table, switches the signal to
 * unscaled values and stays in schleife until the end; sicherAbschliessen then takes the output
 * down. All steps share one Dialog object, whose fehler flag makes later transfers do nothing
 * after a failure. User events go through bedienen, while idle passes poll the live value and the
 * status that steer which controls are usable.
 */
#include "mainwin/adc_scaling_dialog.h"

#include "catalogue/factors.h"
#include "catalogue/limits.h"
#include "catalogue/scaling.h"
#include "catalogue/selection.h"
#include "catalogue/state_params.h"
#include "catalogue/transfer_groups.h"
#include "catalogue/value_store.h"
#include "catalogue/value_texts.h"
#include "comm/error_routine.h"
#include "comm/status_words.h"
#include "comm/transfers.h"
#include "core/device_state.h"
#include "mainwin/adc_calibration.h"
#include "mainwin/config_services.h"
#include "parwin/form_builder.h"
#include "resources/adc_panel.h"
#include "ui/help.h"
#include "ui/language.h"
#include "ui/message_box.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <utility>

namespace {

enum : int {
    kHilfe = 70860,
    kParSignal = 10911,
    kParOffset = 10912,
    kParGain = 10913,
    kParSignalSpeichern = 10915,
    kParFaktorOffset = 11554,
    kParFaktorGain = 11555,
    kParStrom = 20001,
    kParAnaAus = 20101,
    kStatusLesen = 161,
    kSteuerSchreiben = 170,
    kPollMs = 50,
    kGruen = 0x00FF00,
    kRot = 0xFF0000,
    kWeiss = 0xFFFFFF,
    kGrau = 0xC0C0C0,
    kRingSchmaler = 9,
};

constexpr SprachText kFrage = {
    {"Die ADC Skalierung wurde ab Werk vorgenommen.\nUnsachgemässes Verändern dieser Einstellung kann zu "
     "Fehlfunktionen führen!\nWollen Sie trotzdem weiterfahren?",
     "The ADC scaling was done at the factory.\nDisruptive change of this setting can lead to malfunction!\nDo you "
     "want to continue anyway?",
     "La calibrage ADC a été fait à l'usine.\nChangement perturbateur de ce réglage peut entraîner des "
     "dysfonctionnements!\nVoulez-vous continuer quand même?"}};
constexpr SprachText kKeinSignal = {
    {"Es wurde kein Signal für die ADC Skalierung gefunden!\n(Es können nur Signale skaliert werden, die einer "
     "Funktion zugewiesen sind)",
     "There was no signal found for the ADC scaling!\n(Only signals which are assigned to a function can be scaled)",
     "Il n'y avait pas trouvé de signal pour la calibrage ADC!\n(Seulement des signaux qui sont assigné à une "
     "fonction peut être adapté)"}};
constexpr SprachText kUngueltig = {
    {"Ungültige Eingabe!\nEinstellbereich: ", "Invalid input\nSetting range: ", "Entrée invalide\nPlage de réglage: "}};
constexpr SprachText kResultatFalsch = {{"Die Berechnung ergab ein ungültiges Resultat!\n",
                                         "The calculation yielded an invalid result!\n",
                                         "Le calculation a donné un résultat non valide\n"}};
constexpr SprachText kNeuEingeben = {
    {"Geben Sie bitte die Werte neu ein.", "Please reenter the values.", "Entrez s.v.p. encore une fois les valeurs"}};

// Called at the start of each loop pass, with the panel handle.
std::function<void(int)> g_hook;
struct Dialog;
// Points to the Dialog on the stack of vInitADCSkalierung, so it must be null again before that
// function returns. vWriteADCSkalierung does nothing while it is null.
Dialog* g_offen = nullptr;

// A language outside 0 to 2 is drawn to the nearest one, so the index stays inside the table.
const char* t(const SprachText& s, int sprache) { return s.apcText[std::clamp(sprache, 0, 2)]; }
std::string tx(int sprache, const char* de, const char* en, const char* fr)
{
    return t(SprachText{{de, en, fr}}, sprache);
}

int parent()
{
    // 0 stands for no parent, used when the main panel is not there.
    const int main = iGetMainPanelHandle();
    return main > 0 && uiPanelExists(main) ? main : 0;
}

std::string zahl(double v, int komma)
{
    char b[64];
    std::snprintf(b, sizeof b, "%.*f", std::clamp(komma, 0, 6), v);
    return b;
}

// The state of one open dialog. signal(), kanal() and nummer() index the table with record without
// a check, so record must be a found signal before any of them is called.
struct Dialog {
    int panel = 0;
    int sprache = 0;
    // The channel selected before the dialog; ende selects it again, since the dialog moves the
    // selection to the channel of each signal.
    int oeffnungsKanal = 0;
    int vollausschlag = 0;
    int familie = 0;
    int bereich = 0;  // input range of the channel current at opening
    AdcSignalTabelle tabelle{};
    int record = -1;
    // True while START holds a level on the output. Leaving the loop and changing the signal both
    // depend on it to bring the level back to 0.
    bool treiben = false;
    int betrieb = 0;
    int operation = 0;
    // -1 means not drawn yet, which keeps modus4 from changing the ring width on its first call.
    int letzterBetrieb = -1;
    std::array<double, 4> intern{};
    std::array<double, 4> extern_{};
    // A start value that real readings are not expected to meet, so that the first one counts as a
    // change.
    double gezeigt = -10000.0;
    int zaehler = 0;
    bool fehler = false;  // a transfer of this pass failed

    const AdcSignal& signal() const { return tabelle[static_cast<std::size_t>(record)]; }
    int kanal() const { return signal().kanal; }
    int nummer() const { return iADCSignalNummer(record, familie, bereich); }
    // With the flag at 1, channel 3 has address 7; otherwise it has 38.
    int statusAdresse(int ch) const { return cGetQVLV2Flag() == 1 ? 2 * ch + 1 : 32 + 2 * ch; }
};

// ---- transfers: each returns true when it went through (or was skipped after an earlier failure: false)
bool senden(Dialog& d, int nr, double wert)
{
    // After a failure the following transfers are skipped, so a caller can list its steps and
    // check once at the end.
    if (d.fehler) return false;
    // A first-generation module has no place for the signal number sent before storing.
    if (iGetParamGruppeMC(nullptr, nr) < 0) return true;
    // The value goes into the value store first, as integer and as double, because the send is
    // given a null pointer instead of a value.
    cSetParamValue(nr, 0, nullptr, static_cast<int>(wert), wert);
    const signed char r = cSendAutoSingleValue(nr, 0, nullptr);
    d.fehler = r != 0;
    return !d.fehler;
}

bool lesen(Dialog& d, int nr, int index = 0)
{
    if (d.fehler) return false;
    d.fehler = cReadAutoSingleValue(nr, index, nullptr) != 0;
    return !d.fehler;
}

bool befehl(Dialog& d, int code, char info)
{
    if (d.fehler) return false;
    d.fehler = cBefehlSenden(code, info) != 0;
    return !d.fehler;
}

// The level on the selected output (a solenoid current or the analog output).
bool pegel(Dialog& d, int wert)
{
    // An analog input has no output to drive; that counts as success unless an earlier transfer
    // failed.
    if (d.fehler || d.signal().art == ADC_ANAEIN) return !d.fehler;
    // The signal number is added to the base: solenoid 2 uses 20003, analog output 1 uses 20102.
    const int param = (d.signal().art == ADC_ANAAUS ? kParAnaAus : kParStrom) + d.signal().nummer;
    const int index = cGetQVLV2Flag() == 1 ? d.signal().nummer : 0;
    if (cGetQVLV2Flag() == 1) cSetParamValue(param, index, nullptr, wert, wert);
    int v = wert;
    d.fehler = cSendAutoSingleValue(param, index, &v) != 0;
    return !d.fehler;
}

bool steuerbyteSchreiben(Dialog& d, int ch, int byte1)
{
    if (d.fehler) return false;
    // Both control bytes travel together, so the second is sent along as last held.
    std::array<std::uint8_t, 2> b{static_cast<std::uint8_t>(byte1), static_cast<std::uint8_t>(cGetControlByte(2, ch))};
    d.fehler = iStatusHandling(0, kSteuerSchreiben, 2, b, d.statusAdresse(ch), ch, 0) != 0;
    // The held byte changes after a successful write only. The next change starts from it, so it
    // must match what the module has accepted.
    if (!d.fehler) vSetControlByte(1, ch, byte1);
    return !d.fehler;
}

// Enable off, then remote and the dialog's hold bits off, on a channel.
bool kanalFreigeben(Dialog& d, int ch)
{
    // The second write builds on the byte the first one has just stored: 0x0F becomes 0x0D and
    // then 0x04. If enable cannot be taken away, remote is not given up either.
    if (!steuerbyteSchreiben(d, ch, iADCBetriebSteuerbyte(cGetControlByte(1, ch), 0))) return false;
    return steuerbyteSchreiben(d, ch, iADCOperationSteuerbyte(cGetControlByte(1, ch), 0));
}

bool statusLesen(Dialog& d)
{
    if (d.fehler) return false;
    std::array<std::uint8_t, 2> b{};
    const int ch = d.kanal();
    d.fehler = iStatusHandling(1, kStatusLesen, 2, b, d.statusAdresse(ch), ch, 0) != 0;
    // On a failed read the rings keep the last known state.
    if (d.fehler) return false;
    vSetStatusByte(1, ch, b[0]);
    vSetStatusByte(2, ch, b[1]);
    d.betrieb = iADCBetriebAusStatus(b[0]);
    d.operation = iADCOperationAusStatus(b[0]);
    return true;
}

// The signal's factors read again and the module made to report unscaled values.
bool signalVorbereiten(Dialog& d)
{
    // The signal number goes first, because the factors and values that follow are meant for that
    // signal. The factors are marked as not ready before they are read, and the neutral offset 0
    // and gain 1 are sent after the reads. No save command follows, so kBefehlVerwerfen can still
    // take them back.
    senden(d, kParSignal, d.nummer());
    for (int f : {kParFaktorOffset, kParFaktorGain}) {
        ucSetFaktorReady(f, 0, 0);
        lesen(d, f);
    }
    lesen(d, kParOffset);
    lesen(d, kParGain);
    senden(d, kParOffset, 0.0);
    senden(d, kParGain, 1.0);
    senden(d, kParSignalSpeichern, d.nummer());
    return !d.fehler;
}

void statusZeile()
{
    // The service is optional; without it the status line is simply not refreshed.
    if (const auto& f = sKonfigDienste().refreshStatusLine) f();
}

// ---- panel
void punktZeile(int panel, int k, bool an)
{
    uiSetDimmed(panel, iAdcWertP(k), !an);
    uiSetDimmed(panel, iAdcWertPEh(k), !an);
    uiSetDimmed(panel, iAdcOkP(k), !an);
}

// Writes the parts that depend on the language and the signal table, not on the selected signal.
// modus2 adds the units, captions and decimals of the signal.
void modus0(Dialog& d)
{
    const int p = d.panel;
    const int s = d.sprache;
    uiSetPanelTitle(p, tx(s, " ADC Skalierung", " ADC scaling", " Calibrage ADC"));
    for (int k = 0; k < 4; ++k) {
        uiSetCaption(p, iAdcOkP(k), tx(s, "Ü__bernehmen", "__Accept", "__Accepter"));
        const std::string n = std::to_string(k + 1);
        // The temporary strings live until the call is complete, and tx returns its own copy, so
        // the pointers taken from them are good for this use.
        uiSetCaption(p, iAdcWertP(k),
                     tx(s, ("Extern gemessener Wert P" + n + "\n(Mulitmeter)").c_str(),
                        ("External measured value P" + n + "\n(Multimeters)").c_str(),
                        ("Valeur P" + n + " mésurée externe\n(Multimètres)").c_str()));
        uiSetNumericDouble(p, iAdcWertP(k), true);
    }
    uiSetCaption(p, ADC_RESET, tx(s, "__Standard", "__Default", "__Standard"));
    uiSetCaption(p, ADC_BERECHNEN, tx(s, "__Berechnen", "__Calculate", "__Calculer"));
    uiSetCaption(p, ADC_OK_TASTE, tx(s, "__Schliessen", "__Close", "__Fermer"));
    uiSetCaption(p, ADC_HELP_TASTE, tx(s, "__Hilfe", "__Help", "A__ide"));
    uiSetCaption(p, ADC_KANAL, tx(s, "Kanal", "Channel", "Canal"));
    uiClearItems(p, ADC_KANAL);
    // The value of each ring item is its record number, not its position in the list.
    // signalWechsel can therefore use the ring value directly as a table index.
    for (int r = 0; r < kAdcSignale; ++r)
        if (d.tabelle[static_cast<std::size_t>(r)].zuordnung != 0)
            uiAddItem(p, ADC_KANAL, sADCSignalName(d.tabelle[static_cast<std::size_t>(r)], s), r);
    uiSetInt(p, ADC_KANAL, d.record);
    static const char* const kFam[] = {"ZT4", "RLQ", "HX5"};
    const std::string fam = d.familie >= 0 && d.familie <= 2 ? kFam[d.familie] : "GN6";
    uiSetNumericDouble(p, ADC_NX3_WERT, true);
    uiSetCaption(p, ADC_NX3_WERT,
                 tx(s, ("Intern gemessener Wert " + fam + "\n(Gerät)").c_str(),
                    ("Internal measured value " + fam + "\n(Device)").c_str(),
                    ("Valeur mésurée interne " + fam + "\n(Appareil)").c_str()));
    uiSetText(p, ADC_TEXTMSG, tx(s, "Magnetstrom", "Solenoid current", "Courant de bobine"));
    uiSetCaption(p, ADC_OPERATION, tx(s, "Operationsmodus", "Operation mode", "Mode d'opération"));
    uiSetCaption(p, ADC_BETRIEB, tx(s, "Betriebszustand", "Control mode", "Mode de contrôle"));
    uiClearItems(p, ADC_OPERATION);
    uiAddItem(p, ADC_OPERATION, tx(s, "Extern", "External", "Externe"), 0);
    uiAddItem(p, ADC_OPERATION, tx(s, "Lokal", "Local", "Local"), 1);
    uiAddItem(p, ADC_OPERATION, "ORVA", 2);
    uiClearItems(p, ADC_BETRIEB);
    // The item values 0 and 2 are those of iADCBetriebAusStatus, so the status can be written
    // straight into the ring.
    uiAddItem(p, ADC_BETRIEB, "Disable", 0);
    uiAddItem(p, ADC_BETRIEB, "Enable", 2);
    uiSetRange(p, ADC_STROM, 0, 100);
    uiSetCaption(p, ADC_START, tx(s, "__Betätigung", "__Operation", "__Commande"));
    uiSetOnOffText(p, ADC_START, "Stop", "Start");
    uiSetInt(p, ADC_START, 0);
    static const char* const kBild[] = {"adcskal_d.svg", "adcskal_e.svg", "adcskal_f.svg"};
    uiSetPictureFile(p, ADC_PICTURE, std::string(pcGetProgrammPfad()) + "/pictures/" + kBild[std::clamp(s, 0, 2)]);
    // The panel has rows for four points, but two are measured; the rows of points 3 and 4 stay
    // hidden.
    for (int k = 2; k < 4; ++k)
        for (int c : {iAdcWertP(k), iAdcWertPEh(k), iAdcOkP(k)}) uiSetVisible(p, c, false);
    uiSetInt(p, ADC_BETRIEB, d.betrieb);
    uiSetInt(p, ADC_OPERATION, d.operation);
}

void modus1(Dialog& d) { uiSetBackColor(d.panel, ADC_STROM, d.treiben ? kGruen : kGrau); }

// Starts a new measurement for the selected signal: the entries go back to 0 and just the first
// row is open. It also runs after an invalid result. The old pairs need not be cleared, because
// Calculate opens again after both points have been taken anew.
void modus2(Dialog& d)
{
    const int p = d.panel;
    const int s = d.sprache;
    if (d.signal().art == ADC_ANAAUS) uiSetCaption(p, ADC_STROM, tx(s, "AnaAus [%]", "AnaOut [%]", "SortAna [%]"));
    else uiSetCaption(p, ADC_STROM, tx(s, "Strom [%]", "Current [%]", "Courant [%]"));
    const std::string einheit = sGetParamText(d.signal().internParam, d.kanal(), 0, 0);
    uiSetText(p, ADC_NX3_WERT_EH, einheit);
    int komma = 0;
    // The decimals come from the live value parameter, so the module value and the entries are
    // shown with the same precision.
    cGetParamKomma(&komma, d.signal().internParam);
    uiSetPrecision(p, ADC_NX3_WERT, komma);
    for (int k = 0; k < 4; ++k) {
        uiSetText(p, iAdcWertPEh(k), einheit);
        uiSetPrecision(p, iAdcWertP(k), komma);
        uiSetDouble(p, iAdcWertP(k), 0.0);
        punktZeile(p, k, k == 0);
    }
    uiSetDimmed(p, ADC_BERECHNEN, true);
    // Takes back the green that punktNehmen gives the button, using the colour of its neighbour.
    uiSetBackColor(p, ADC_BERECHNEN, uiGetBackColor(p, ADC_RESET));
    uiSetActiveControl(p, ADC_WERT_P1);
}

void modus3(Dialog& d)
{
    const int s = d.sprache;
    uiSetText(d.panel, ADC_TXT_RES_1, std::string("=> Offset:\n") + tx(s, "=> Verstärkung:", "=> Amplification:", "=> Amplification:"));
    double o = 0.0, g = 0.0;
    // Shows what the value store holds; nothing is read from the module here.
    cGetParamValue(kParOffset, 0, nullptr, nullptr, &o);
    cGetParamValue(kParGain, 0, nullptr, nullptr, &g);
    uiSetText(d.panel, ADC_TXT_RES_2, zahl(o, 3) + "\n" + zahl(g, 3));
}

void modus4(Dialog& d)
{
    const int p = d.panel;
    // The width is changed relative to the present one, so this may run once per change only. A
    // ring of 100 goes to 91 when enabled and back to 100 when disabled; running it on every poll
    // would shrink it further each time.
    if (d.betrieb != d.letzterBetrieb) {
        int top = 0, left = 0, h = 0, w = 0;
        uiGetGeometry(p, ADC_OPERATION, &top, &left, &h, &w);
        const bool anzeige = d.betrieb != 0;
        uiSetMode(p, ADC_OPERATION, anzeige ? UI_MODE_INDICATOR : UI_MODE_NORMAL);
        if (anzeige) uiSetBackColor(p, ADC_OPERATION, kWeiss);
        if (d.letzterBetrieb >= 0) uiSetGeometry(p, ADC_OPERATION, -1, -1, -1, w + (anzeige ? -kRingSchmaler : kRingSchmaler));
        d.letzterBetrieb = d.betrieb;
    }
    if (d.operation != 0) {
        // Enable can be changed only while this program has remote control and the output is not
        // driven, so the level must be stopped first. For operation 0 the mode of the ring is left
        // alone.
        const bool editierbar = d.operation == 2 && !d.treiben;
        uiSetMode(p, ADC_BETRIEB, editierbar ? UI_MODE_NORMAL : UI_MODE_INDICATOR);
    }
    uiSetBackColor(p, ADC_BETRIEB, d.betrieb == 0 ? kRot : kGruen);
    uiSetInt(p, ADC_BETRIEB, d.betrieb);
    uiSetInt(p, ADC_OPERATION, d.operation);
}

void dimmen(Dialog& d)
{
    const int p = d.panel;
    // Without a connection nothing can be switched, and an analog input is only measured, so it
    // needs neither remote control nor enable.
    const bool aus = !cGetKomFlag() || d.signal().art == ADC_ANAEIN;
    uiSetDimmed(p, ADC_OPERATION, aus);
    uiSetDimmed(p, ADC_BETRIEB, aus);
    // A level can be set only with remote control and enable both present, as last read from the
    // status.
    const bool ausgang = !aus && d.operation == 2 && d.betrieb == 2;
    for (int c : {ADC_STROM, ADC_START, ADC_TEXTMSG}) uiSetDimmed(p, c, !ausgang);
}

// ---- handlers
void punktNehmen(Dialog& d, int k)
{
    // The internal value is taken from the panel, so the pair holds the number the user saw while
    // reading the meter, not a newer one.
    double i = 0.0, e = 0.0;
    uiGetDouble(d.panel, ADC_NX3_WERT, &i);
    uiGetDouble(d.panel, iAdcWertP(k), &e);
    if (!bADCPunktGueltig(i, e, d.signal().toleranz)) {
        // The message names the accepted range: an internal value of 1000 with tolerance 100 gives
        // 900 to 1100. The row stays open for another try.
        const AdcBereich b = sADCPunktBereich(i, d.signal().toleranz);
        const int komma = uiGetPrecision(d.panel, iAdcWertP(k));
        iShowMeldung(0, 4, 0, "", std::string(t(kUngueltig, d.sprache)) + " " + zahl(b.unten, komma) + " - " + zahl(b.oben, komma), -1);
        uiSetActiveControl(d.panel, iAdcWertP(k));
        return;
    }
    d.intern[static_cast<std::size_t>(k)] = i;
    d.extern_[static_cast<std::size_t>(k)] = e;
    // A taken row is locked. Point 1 opens point 2, and point 2 opens Calculate, so berechnen
    // finds both pairs filled.
    punktZeile(d.panel, k, false);
    if (k == 0) {
        punktZeile(d.panel, 1, true);
        uiSetActiveControl(d.panel, ADC_WERT_P2);
    } else {
        uiSetDimmed(d.panel, ADC_BERECHNEN, false);
        uiSetBackColor(d.panel, ADC_BERECHNEN, kGruen);
        uiSetActiveControl(d.panel, ADC_BERECHNEN);
    }
}

void berechnen(Dialog& d)
{
    AdcGrenzen g;
    // The limits come from the parameter catalogue, so the result is checked against the range of
    // the parameters it will be written to.
    cGetParamMinVal(&g.offsetMin, kParOffset, 0);
    cGetParamMaxVal(&g.offsetMax, kParOffset, 0);
    cGetParamMinVal(&g.gainMin, kParGain, 0);
    cGetParamMaxVal(&g.gainMax, kParGain, 0);
    const AdcErgebnis r = sADCBerechnen(d.signal().art, d.intern[0], d.extern_[0], d.intern[1], d.extern_[1], g);
    if (!r.gueltig) {
        char werte[96];
        std::snprintf(werte, sizeof werte, "Offset = %f   Gain = %f\n", r.offset, r.gain);
        iShowMeldung(0, 4, 0, "", std::string(t(kResultatFalsch, d.sprache)) + werte + t(kNeuEingeben, d.sprache), -1);
        // Nothing has been sent at this point; the measurement starts again at point 1.
        modus2(d);
        return;
    }
    // Offset and gain go out before the signal number in 10915, and the save command comes last.
    // If one of them fails, the rest is skipped, so a partly sent result is not followed by the
    // save command.
    senden(d, kParOffset, r.offset);
    senden(d, kParGain, r.gain);
    senden(d, kParSignalSpeichern, d.nummer());
    befehl(d, kBefehlSpeichern, 1);
    modus3(d);
}

void zuruecksetzen(Dialog& d)
{
    // Uses the neutral values of signalVorbereiten, but reads them back after sending and ends
    // with the save command, so they become the stored scaling of the signal.
    senden(d, kParSignal, d.nummer());
    for (int f : {kParFaktorOffset, kParFaktorGain}) {
        ucSetFaktorReady(f, 0, 0);
        lesen(d, f);
    }
    senden(d, kParOffset, 0.0);
    senden(d, kParGain, 1.0);
    senden(d, kParSignalSpeichern, d.nummer());
    lesen(d, kParOffset);
    lesen(d, kParGain);
    befehl(d, kBefehlSpeichern, 1);
    modus3(d);
}

void treibenAus(Dialog& d)
{
    if (!d.treiben) return;
    // pegel finds its output through the selected record, so this has to run before the record
    // changes.
    pegel(d, 0);
    uiSetInt(d.panel, ADC_START, 0);
    d.treiben = false;
    modus1(d);
}

void signalWechsel(Dialog& d)
{
    int neu = d.record;
    uiGetInt(d.panel, ADC_KANAL, &neu);
    // A ring value that is no signal is ignored, and the current signal stays selected.
    if (neu < 0 || neu >= kAdcSignale || d.tabelle[static_cast<std::size_t>(neu)].zuordnung == 0) return;
    treibenAus(d);
    const int alterKanal = d.kanal();
    d.record = neu;
    // The old channel is released when the new signal belongs to another one, since remote control
    // and enable apply per channel. The rings show disabled and local at once; the next status
    // read brings the real state.
    if (d.kanal() != alterKanal && d.operation == 2) {
        kanalFreigeben(d, alterKanal);
        d.betrieb = 0;
        d.operation = 1;
        uiSetInt(d.panel, ADC_BETRIEB, 0);
        uiSetInt(d.panel, ADC_OPERATION, 1);
    }
    cSetKanalNr(d.kanal());
    // Drops the neutral offset and gain of the previous signal before the new one is prepared. The
    // channel is selected first.
    befehl(d, kBefehlVerwerfen, 0);
    signalVorbereiten(d);
    modus2(d);
    modus3(d);
}

void start(Dialog& d)
{
    int an = 0, slide = 0;
    uiGetInt(d.panel, ADC_START, &an);
    uiGetInt(d.panel, ADC_STROM, &slide);
    // Set before the transfer, so that a failure while switching on already counts as driven and
    // ends the loop.
    d.treiben = an != 0;
    pegel(d, d.treiben ? iADCPegelStart(slide, d.vollausschlag, d.signal().einMagnet != 0) : 0);
    modus1(d);
}

void schieber(Dialog& d)
{
    int slide = 0;
    uiGetInt(d.panel, ADC_STROM, &slide);
    // While the output is off, moving the slide sends nothing; start reads its position later.
    if (d.treiben) pegel(d, iADCPegelSchieber(slide, d.vollausschlag, d.signal().einMagnet != 0));
}

// Level 0, enable and remote off and the stored set back, as far as the link allows.
void sicherAbschliessen(Dialog& d)
{
    if (!cGetKomFlag()) return;
    // The earlier failure is remembered but cleared, because the transfers below would otherwise
    // be skipped and the output would get no attempt to go to 0.
    const bool vorher = d.fehler;
    d.fehler = false;
    if (d.treiben) {
        pegel(d, 0);
        d.treiben = false;
    }
    uiSetInt(d.panel, ADC_START, 0);
    // The level goes down before enable and remote control are taken away, while the program still
    // has control of the output.
    kanalFreigeben(d, d.kanal());
    // After an earlier failure the discard command is not tried; the connection is ended below
    // instead.
    if (!vorher) befehl(d, kBefehlVerwerfen, 0);
    if (d.fehler || vorher) vKomAbbruch();
}

// One control event; true when the dialog ends.
bool bedienen(Dialog& d, const UiEvent& ev)
{
    switch (ev.control) {
    case ADC_OPERATION: {
        int v = 0;
        uiGetInt(d.panel, ADC_OPERATION, &v);
        steuerbyteSchreiben(d, d.kanal(), iADCOperationSteuerbyte(cGetControlByte(1, d.kanal()), v));
        return false;
    }
    case ADC_BETRIEB: {
        int v = 0;
        uiGetInt(d.panel, ADC_BETRIEB, &v);
        // Writes only when the choice differs from the last status. The ring itself follows the
        // module, through the status read in the next idle pass.
        if (v != d.betrieb) steuerbyteSchreiben(d, d.kanal(), iADCBetriebSteuerbyte(cGetControlByte(1, d.kanal()), v));
        return false;
    }
    case ADC_KANAL: signalWechsel(d); return false;
    // Confirming the value field and pressing its button do the same.
    case ADC_WERT_P1: case ADC_OK_P1: punktNehmen(d, 0); return false;
    case ADC_WERT_P2: case ADC_OK_P2: punktNehmen(d, 1); return false;
    case ADC_BERECHNEN: berechnen(d); return false;
    case ADC_RESET: zuruecksetzen(d); return false;
    case ADC_STROM: schieber(d); return false;
    case ADC_START: start(d); return false;
    case ADC_HELP_TASTE: iShowHelpNumber(kHilfe); return false;
    case ADC_OK_TASTE: return true;
    default: return false;
    }
}

void leerlauf(Dialog& d)
{
    if (!cGetKomFlag()) return;
    // Each connected idle pass starts without an old failure, so its own transfers are carried
    // out.
    d.fehler = false;
    if (lesen(d, d.signal().internParam, d.kanal())) {
        double v = 0.0;
        int iv = 0;
        int typ = -1;
        pvGetParamInfo(&typ, d.signal().internParam, d.kanal());
        cGetParamValue(d.signal().internParam, d.kanal(), nullptr, &iv, &v);
        // Integer parameters deliver their value through iv; from here on v holds it for both
        // kinds.
        if (iGetParamTypeClass(typ) == 1) v = iv;
        if (std::isnan(v) || v != d.gezeigt) {
            // The display changes after kAdcAnzeigeNach passes in a row with a reading other than
            // the shown one. A reading equal to the shown value starts the count again, so a short
            // flicker does not reach the panel.
            if (++d.zaehler >= kAdcAnzeigeNach) {
                uiSetDouble(d.panel, ADC_NX3_WERT, v);
                d.gezeigt = v;
                d.zaehler = 0;
            }
        } else {
            d.zaehler = 0;
        }
    }
    if (statusLesen(d)) {
        modus4(d);
        statusZeile();
    }
}

// Returns when the user closes; false when the dialog must end because a
// transfer failed while the output was driven.
void schleife(Dialog& d)
{
    for (;;) {
        // Worked out anew in each pass, so the controls follow a status or connection change
        // without a call from every place that causes one.
        dimmen(d);
        if (g_hook) g_hook(d.panel);
        if (cGetGeneralCloseFlag()) return;
        UiEvent ev;
        // Polling of the module happens only when no event is waiting; a wait of 50 ms sets its
        // pace.
        const bool ereignis = uiPollEvent(&ev, kPollMs);
        if (!ereignis) {
            leerlauf(d);
        } else if (ev.panel == d.panel) {
            if (ev.kind == UI_EVENT_CLOSE) return;
            if (ev.kind == UI_EVENT_COMMIT && bedienen(d, ev)) return;
        }
        if (d.fehler) {
            // A failure while the output is driven ends the dialog: never leave the valve driven.
            if (d.treiben) return;
            vKomAbbruch();
        }
    }
}

} // namespace

void vSetADCSkalierungHook(std::function<void(int)> hook) { g_hook = std::move(hook); }

void vWriteADCSkalierung(int panel, int mode, int language, int betrieb, int operation, int treiben)
{
    // Calls for another panel, or with no dialog open, are ignored. Otherwise the arguments
    // replace the state in the Dialog before anything is drawn, for every mode.
    if (!g_offen || g_offen->panel != panel) return;
    Dialog& d = *g_offen;
    d.sprache = language;
    d.betrieb = betrieb;
    d.operation = operation;
    d.treiben = treiben != 0;
    switch (mode) {
    case 0:
        modus0(d);
        modus1(d);
        modus2(d);
        modus3(d);
        modus4(d);
        break;
    case 1: modus1(d); break;
    case 2: modus2(d); break;
    case 3: modus3(d); break;
    case 4: modus4(d); break;
    default: break;
    }
}

void vInitADCSkalierung()
{
    Dialog d;
    d.sprache = iGetSprache();
    d.oeffnungsKanal = iGetKanalNr();
    d.vollausschlag = iGetZahlenLimiten(1);
    d.familie = iGetDevice();
    d.bereich = iGetEingangsBereich(0, 0, d.oeffnungsKanal);
    // Any answer but 2 ends here, before the panel is loaded or the channel is touched, so there
    // is nothing to undo.
    if (iShowMeldung(5 | static_cast<int>(MELDUNG_FOCUS_2), 1, 0, "", t(kFrage, d.sprache), kHilfe) != 2) return;
    d.panel = iLoadAdcPanel(parent());
    if (d.panel <= 0) return;
    d.tabelle = vADCSignaleSuchen();
    d.record = iADCErstesSignal(d.tabelle);
    // The common way out once the panel exists. The pointer is cleared first, then the panel goes
    // and the channel from before is selected again.
    const auto ende = [&] {
        g_offen = nullptr;
        uiRemovePopup(d.panel);
        uiDiscardPanel(d.panel);
        cSetKanalNr(d.oeffnungsKanal);
    };
    if (d.record < 0) {
        iShowMeldung(4, 3, 0, "", t(kKeinSignal, d.sprache), kHilfe);
        return ende();
    }
    cSetParamValue(kParSignal, 0, nullptr, d.nummer(), d.nummer());
    cSetKanalNr(d.kanal());
    // Must be set before the call below, which would otherwise return without drawing.
    g_offen = &d;
    vWriteADCSkalierung(d.panel, 0, d.sprache, 0, 1, 0);
    if (!signalVorbereiten(d)) {
        vKomAbbruch();
        return ende();
    }
    if (statusLesen(d)) modus4(d);
    // A failed first status read does not end the dialog; the rings keep disabled and local until
    // an idle pass reads the status.
    d.fehler = false;
    modus3(d);
    uiInstallPopup(d.panel);
    schleife(d);
    // Needs the panel and the record, so it comes before ende.
    sicherAbschliessen(d);
    ende();
}
