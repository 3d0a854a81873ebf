/*
 * Fills two windows from the recorder state: the signal assignment dialog and the recording
 * window. For the dialog, vSignalZuordnungBechreiben lays out the panel, has iInitSignalAuswahl
 * fill the signal rings and then calls iSignalZuordAktual for each channel, which fills the index
 * ring and also writes the chosen signal back to the state. vSigAufzBechreiben fills the recording
 * window in steps chosen by its mode. Setting up a panel shifts controls from where they stand, so
 * mode 0 belongs to a freshly loaded panel and later refreshes use the other modes.
 */
#include "analysis/recorder_labels.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "analysis/recorder_signals.h"
#include "catalogue/catalogue.h"
#include "catalogue/control_choice.h"
#include "catalogue/recording_signals.h"
#include "core/device_state.h"
#include "core/format.h"
#include "core/shared_texts.h"
#include "parwin/form_builder.h"
#include "resources/recorder_panels.h"
#include "ui/language.h"
#include "ui/ui.h"

namespace {

// The height of one channel row in the dialog; vSignalZuordnungBechreiben moves the lower controls
// up by this much per hidden row.
constexpr int kZeilenHoehe = 30;
constexpr int kSchwarz = 0x000000;
constexpr int kEinOnFarbe = 0xFFCC99;

void setzeGeschoben(int panel, int ctrl, int dy) {
    int top = 0, left = 0, h = 0, w = 0;
    if (uiGetGeometry(panel, ctrl, &top, &left, &h, &w) == UI_OK) uiSetGeometry(panel, ctrl, top + dy, -1, -1, -1);
}

void schiebeRechts(int panel, int ctrl, int dx) {
    int top = 0, left = 0, h = 0, w = 0;
    if (uiGetGeometry(panel, ctrl, &top, &left, &h, &w) == UI_OK) uiSetGeometry(panel, ctrl, -1, left + dx, -1, -1);
}

void feldPraezision(int panel, int ctrl, double step) {
    uiSetNumericDouble(panel, ctrl, true);
    uiSetIncrement(panel, ctrl, step);
    // The decimals come from the step: a step of 0.001 shows three, so that one step changes a
    // visible digit.
    uiSetPrecision(panel, ctrl, iAnzDezStellen(step));
}

// The labels above the fields show no accelerator mark.
std::string ohneMarke(std::string t) {
    // "T__emps" becomes "Temps"; the search starts afresh after each erase until no mark is left.
    for (auto p = t.find("__"); p != std::string::npos; p = t.find("__")) t.erase(p, 2);
    return t;
}

// A time field stands right of its label, which sits beside the field's row:
// the field's left edge is the label's left edge plus the label's width in the
// dialog font. As loaded, the label stands above the field at its left edge.
// Returns how far the field moved to the right.
int feldHinterLabel(int panel, int ctrl) {
    int top = 0, left = 0, h = 0, w = 0;
    int labelTop = 0, labelLeft = 0;
    if (uiGetGeometry(panel, ctrl, &top, &left, &h, &w) != UI_OK ||
        uiGetLabelPosition(panel, ctrl, &labelTop, &labelLeft) != UI_OK)
        return 0;
    // True for the loaded layout only. The label then goes beside the field, so a second call
    // finds it there, computes the same left edge and returns 0. A field at 100 with a label 80
    // wide moves to 180, and 80 is returned.
    if (labelTop < top) {
        labelTop = top + 4;
        labelLeft = left;
    }
    const int neu = labelLeft + iGetCtrlNameLen(uiGetCaption(panel, ctrl), 0, 0);
    uiSetGeometry(panel, ctrl, -1, neu, -1, -1);
    uiSetLabelPosition(panel, ctrl, labelTop, labelLeft);
    return neu - left;
}

// The unit stands right of its field.
void einheitRechts(int panel, int ctrl, const std::string& einheit) {
    uiSetCaption(panel, ctrl, einheit);
    int top = 0, left = 0, h = 0, w = 0;
    if (uiGetGeometry(panel, ctrl, &top, &left, &h, &w) == UI_OK) uiSetLabelPosition(panel, ctrl, top + 4, left + w + 4);
}

// A time field steps by the catalogue's rounding step of its parameter (the
// module's time base) and shows the catalogue's decimals, at least as many as
// its step has: a sample time of 4 ms reads 0.004, never 0.00.
void zeitFeld(int panel, int ctrl, int nr) {
    double step = 0.01;
    // Without a usable step from the catalogue the field steps by 0.01, so step is above 0 before
    // the decimals are derived from it.
    if (cGetParamRunden(&step, nr) != 1 || step <= 0.0) step = 0.01;
    int dez = 0;
    if (cGetParamKomma(&dez, nr) != 1) dez = 0;
    uiSetNumericDouble(panel, ctrl, true);
    uiSetIncrement(panel, ctrl, step);
    uiSetPrecision(panel, ctrl, std::max(dez, iAnzDezStellen(step)));
}

void zeitFelder(int panel) {
    const double T = dAufzSampleZeit();
    uiSetDouble(panel, SIGZUORD_SAMPTIME, T);
    // The recording time is computed here and not read: 0.004 s times a depth of 5000 shows 20 s.
    uiSetDouble(panel, SIGZUORD_AUFZTIME, T * iAufzSpeicherTiefe());
}

}  // namespace

int iInitSignalAuswahl(int panel, const AufzRinge& ringe, const AufzTypen& table) {
    // The highest list number in the table. Lists above kAufzLetzteListe are left out of the rings
    // and reported by the return value 1.
    int groesste = -1;
    for (const auto& z : table) groesste = std::max(groesste, z[AUFZ_TYP_LISTE]);
    const int letzte = std::min(groesste, kAufzLetzteListe);
    // List 0 is offered only when the temperature sensor flag is set.
    const int erste = cGetTempSensorFlag() != 0 ? 0 : 1;
    for (int k = 0; k < kAufzKanaele; ++k) {
        const int ring = ringe.signal[static_cast<std::size_t>(k)];
        uiClearItems(panel, ring);
        for (int v = erste; v <= letzte; ++v) {
            const int row = iErsteAufzZeile(table, v);
            if (row < 0) continue;
            // The item's value is the list number and not its place in the ring, as gaps in the
            // numbering are skipped; later look-ups compare these values.
            uiAddItem(panel, ring, sGetAufzSignalName(table[static_cast<std::size_t>(row)][AUFZ_TYP_PARAM]), v);
        }
    }
    return groesste > kAufzLetzteListe ? 1 : 0;
}

// Mode 0 refills channel k's index ring for a given list, mode 1 only takes over the index chosen
// in it. Both store the resulting table row as the channel's signal. Returns 1 for a bad mode or
// channel, which changes nothing, and also when list and index match no row; in that case the
// negative row has already been passed to vSetAufzSignal.
int iSignalZuordAktual(int panel, const AufzRinge& ringe, const AufzTypen& table, int k, int list, int mode) {
    if (mode != 0 && mode != 1) return 1;
    if (k < 0 || k >= kAufzKanaele) return 1;
    const int indexRing = ringe.index[static_cast<std::size_t>(k)];
    if (mode == 0) {
        // Read before vSetAufzSignal below replaces the signal, so that the same index can be
        // chosen again if the new list has it; otherwise wahl stays on the first item.
        const int alterIndex = iAufzIndex(table, iAufzSignal(k));
        uiClearItems(panel, indexRing);
        for (int r = 0; r < kAufzSignalZeilen; ++r) {
            const auto& z = table[static_cast<std::size_t>(r)];
            if (z[AUFZ_TYP_LISTE] != list) continue;
            // Index -1 marks a list without a supplementary choice: the ring gets one blank item
            // with the value -1 and is dimmed, and that value still serves the row look-up below.
            if (z[AUFZ_TYP_INDEX] == -1) {
                uiSetDimmed(panel, indexRing, true);
                uiAddItem(panel, indexRing, "", -1);
                break;
            }
            uiSetDimmed(panel, indexRing, false);
            uiAddItem(panel, indexRing, sAufzIndexText(z[AUFZ_TYP_INDEX]), z[AUFZ_TYP_INDEX]);
        }
        int wahl = 0;
        for (int i = 0; i < uiGetItemCount(panel, indexRing); ++i) {
            int v = 0;
            uiGetItemValue(panel, indexRing, i, &v);
            if (v == alterIndex) wahl = i;
        }
        uiSetIndex(panel, indexRing, wahl);
    }
    // The channel's row from the chosen index.
    uiSetInt(panel, iSigZuordKan(k), rSigAufz().aiKanalAktiv[static_cast<std::size_t>(k)]);
    int index = -1;
    uiGetInt(panel, indexRing, &index);
    const int row = iSigAufzTyp(table, list, index);
    vSetAufzSignal(k, row);
    const std::string einheit = sAufzKanalEinheit(table, k);
    // The trigger fields follow the trigger channel's signal.
    if (k == iAufzTriggerKanal()) {
        // Condition 3 dims level, unit and trigger channel together, whatever signal the channel
        // has.
        const bool direkt = iAufzTriggerFlanke() == 3;
        uiSetDimmed(panel, SIGZUORD_TRIGLEV, direkt);
        uiSetDimmed(panel, SIGZUORD_LEVEINH, direkt);
        uiSetDimmed(panel, SIGZUORD_TRIGKANAL, direkt);
        if (!direkt) {
            uiSetText(panel, SIGZUORD_LEVEINH, einheit);
            if (row >= 0 && table[static_cast<std::size_t>(row)][AUFZ_TYP_ART] == kAufzArtDigital) {
                // A digital signal has just two levels, so the level follows the condition, 0.0
                // for condition 0 and 1.0 for the others that get here, and the field is locked.
                vSetAufzTriggerLevel(iAufzTriggerFlanke() != 0 ? 1.0 : 0.0);
                uiSetDimmed(panel, SIGZUORD_TRIGLEV, true);
            } else {
                uiSetDimmed(panel, SIGZUORD_TRIGLEV, false);
            }
        }
    }
    uiSetDouble(panel, SIGZUORD_SAMPTIME, dAufzSampleZeit());
    // Read back from the state after the block above, so the field shows a level that was just
    // forced.
    uiSetDouble(panel, SIGZUORD_TRIGLEV, dAufzTriggerLevel());
    uiSetInt(panel, SIGZUORD_TRIGPOL, iAufzTriggerFlanke());
    uiSetInt(panel, SIGZUORD_TRIGKANAL, iAufzTriggerKanal() + 1);
    if (mode == 0) {
        einheitRechts(panel, iSigZuordSkalier(k), einheit);
        einheitRechts(panel, iSigZuordOffset(k), einheit);
        uiSetInt(panel, ringe.signal[static_cast<std::size_t>(k)], list);
        // Leaves the channel selector on k; a caller that walks over the channels has to save and
        // restore it.
        vSetAufzKanalWahl(k);
        feldPraezision(panel, iSigZuordSkalier(k), dGetFaktTransAufl(k));
        feldPraezision(panel, iSigZuordOffset(k), dGetFaktTransOffset(k));
    }
    return row >= 0 ? 0 : 1;
}

// Mode 0 sets up texts, layout and rings and then goes on to the values, mode 1 writes the values
// without the set-up, and any other mode refreshes just the two time fields.
void vSignalZuordnungBechreiben(int panel, const AufzRinge& ringe, const AufzTypen& table, int mode) {
    const int N = iAufzSpeicherTiefe();
    if (mode == 0) {
        uiSetCaption(panel, SIGZUORD_SAMPTIME,
                     ohneMarke(sSprachText({{"Sample __Zeit", "Sample __time", "__Temps d'échantillon"}})));
        uiSetCaption(panel, SIGZUORD_AUFZTIME, ohneMarke(sSprachText({{"__Aufzeichnungs Zeit", "__Recording time",
                                                                       "T__emps d'enregistrement"}})));
        // The fields follow their labels; what stands right of a field moves with it.
        const int dSamp = feldHinterLabel(panel, SIGZUORD_SAMPTIME);
        // Moved before the recording time field is measured, since feldHinterLabel starts from the
        // current position. With shifts of 80 and 120 the last unit ends up 200 to the right and
        // the first one 80.
        if (dSamp > 0)
            for (int c : {SIGZUORD_STEINH, SIGZUORD_AUFZTIME, SIGZUORD_ATEINH}) schiebeRechts(panel, c, dSamp);
        const int dAufz = feldHinterLabel(panel, SIGZUORD_AUFZTIME);
        if (dAufz > 0) schiebeRechts(panel, SIGZUORD_ATEINH, dAufz);
        uiSetPanelTitle(panel, sSprachText({{" Signalzuordnung", " Signal assignment", " Attribution du signal"}}));
        char msg[200];
        std::snprintf(msg, sizeof msg, "(%s = %s x %d)",
                      sSprachText({{"Aufzeichnungszeit", "Recording time", "Temps d'enregistrement"}}).c_str(),
                      sSprachText({{"Sample Zeit", "Sample time", "Temps d'échantillon"}}).c_str(), N);
        uiSetText(panel, SIGZUORD_TEXTMSG, msg);
        uiSetCaption(panel, SIGZUORD_OK_TASTE, sSprachText(TXT_OK));
        uiSetCaption(panel, SIGZUORD_ABBR_TASTE, sSprachText(TXT_ABBRECHEN));
        uiSetCaption(panel, SIGZUORD_HILFE_TASTE, sSprachText(TXT_HILFE));
        zeitFeld(panel, SIGZUORD_SAMPTIME, kAufzParSampleZeit);
        zeitFeld(panel, SIGZUORD_AUFZTIME, kAufzParAufzZeit);
        uiSetText(panel, SIGZUORD_TEXTDEKO1, sSprachText({{"Signalauswahl", "Signal selection", "Choix du signal"}}));
        uiSetText(panel, SIGZUORD_TEXTDEKO2, "Trigger");
        uiSetText(panel, SIGZUORD_TEXTDEKO3, sSprachText({{"Sample Zeit", "Sample time", "Temps d'échantillon"}}));
        uiSetCaption(panel, SIGZUORD_TRIGLEV, ohneMarke(sSprachText({{"__Level", "__Level", "__Niveau"}})));
        uiSetCaption(panel, SIGZUORD_TRIGPOL, ohneMarke(sSprachText({{"__Bedingung", "__Condition", "__Condition"}})));
        uiSetCaption(panel, SIGZUORD_TRIGKANAL, ohneMarke(sSprachText({{"__Signal", "__Signal", "__Signal"}})));
        uiSetText(panel, SIGZUORD_LEVEINH, "[mm]");
        feldPraezision(panel, SIGZUORD_TRIGLEV, 0.001);
        // Rows of channels the module does not have are hidden; the controls
        // below move up by the rows taken away.
        const int verborgen = kAufzKanaele - iAufzAnzKanaele();
        for (int k = 0; k < kAufzKanaele; ++k) {
            const bool zeigen = k < iAufzAnzKanaele();
            for (int c : {iSigZuordKan(k), ringe.signal[static_cast<std::size_t>(k)], ringe.index[static_cast<std::size_t>(k)],
                          iSigZuordSkalier(k), iSigZuordOffset(k)})
                uiSetVisible(panel, c, zeigen);
            uiSetJustify(panel, iSigZuordSkalier(k), iSelectParTextJustify(kAufzParSkalierung));
            uiSetJustify(panel, iSigZuordOffset(k), iSelectParTextJustify(kAufzParOffset));
        }
        // Two missing channels give dy = -60: the upper frame loses 60 in height, the controls
        // under it move up by 60 and the panel shrinks by the same amount.
        const int dy = -kZeilenHoehe * verborgen;
        if (dy != 0) {
            int top = 0, left = 0, h = 0, w = 0;
            uiGetGeometry(panel, SIGZUORD_DEKO1, &top, &left, &h, &w);
            uiSetGeometry(panel, SIGZUORD_DEKO1, -1, -1, h + dy, -1);
            for (int c : {SIGZUORD_TEXTDEKO2, SIGZUORD_DEKO2, SIGZUORD_TRIGLEV, SIGZUORD_LEVEINH, SIGZUORD_TRIGPOL,
                          SIGZUORD_TRIGKANAL, SIGZUORD_TEXTDEKO3, SIGZUORD_DEKO3, SIGZUORD_SAMPTIME, SIGZUORD_AUFZTIME,
                          SIGZUORD_STEINH, SIGZUORD_ATEINH, SIGZUORD_TEXTMSG, SIGZUORD_OK_TASTE, SIGZUORD_ABBR_TASTE,
                          SIGZUORD_HILFE_TASTE})
                setzeGeschoben(panel, c, dy);
            int pt = 0, pl = 0, ph = 0, pw = 0;
            uiGetPanelGeometry(panel, &pt, &pl, &ph, &pw);
            uiSetPanelGeometry(panel, -1, -1, ph + dy, -1);
        }
        uiClearItems(panel, SIGZUORD_TRIGPOL);
        const int n = cSelectParAnzAuswahl(kAufzParTriggerFlanke);
        for (int i = 0; i < n; ++i) {
            std::string t;
            int v = 0;
            vSelectParAuswahlText(t, v, kAufzParTriggerFlanke, 0, 0, i);
            // Choices without a text are left out, so the value v and not the position names the
            // condition.
            if (!t.empty()) uiAddItem(panel, SIGZUORD_TRIGPOL, t, v);
        }
        uiSetRange(panel, SIGZUORD_TRIGKANAL, 1, std::max(1, iAufzAnzKanaele()));
        uiSetText(panel, SIGZUORD_TEXTKAN, "Signal");
        uiSetText(panel, SIGZUORD_TEXTACHS, sSprachText({{"Zusatzauswahl", "Supplementary", "Supplémentaire"}}));
        uiSetText(panel, SIGZUORD_TEXTSIG,
                  sSprachText({{"Aufzeichnungssignal", "Recording signal", "Signal d'enregistrement"}}));
        uiSetText(panel, SIGZUORD_TEXTSKAL, sSprachText({{"Skalierung/Div", "Scale/div", "Echelle/Div"}}));
        uiSetText(panel, SIGZUORD_TEXTOFF, "Offset");
        // Must come before the block below, which looks for each channel's list among the ring's
        // items.
        iInitSignalAuswahl(panel, ringe, table);
    }
    if (mode == 0 || mode == 1) {
        const int wahl = iAufzKanalWahl();
        for (int k = 0; k < kAufzKanaele; ++k) {
            const int ring = ringe.signal[static_cast<std::size_t>(k)];
            const int liste = iAufzListe(table, iAufzSignal(k));
            bool gefunden = false;
            for (int i = 0; i < uiGetItemCount(panel, ring); ++i) {
                int v = 0;
                uiGetItemValue(panel, ring, i, &v);
                if (v == liste) gefunden = true;
            }
            int angezeigt = liste;
            if (gefunden) {
                uiSetInt(panel, ring, liste);
                uiSetDimmed(panel, ring, false);
            } else {
                // The ring then shows its first item, dimmed, and angezeigt takes that item's list
                // so that the index ring fits what is shown.
                uiSetIndex(panel, ring, 0);
                uiSetDimmed(panel, ring, true);
                uiGetInt(panel, ring, &angezeigt);
            }
            // A stored selection the module no longer offers stays as it is.
            const int gespeichert = iAufzSignal(k);
            iSignalZuordAktual(panel, ringe, table, k, angezeigt, 0);
            if (!gefunden) vSetAufzSignal(k, gespeichert);
            uiSetDouble(panel, iSigZuordSkalier(k), dAufzSkalierung(k));
            uiSetDouble(panel, iSigZuordOffset(k), dAufzOffset(k));
            uiSetInt(panel, iSigZuordKan(k), rSigAufz().aiKanalAktiv[static_cast<std::size_t>(k)]);
        }
        // iSignalZuordAktual moved the selector in each pass; the channel chosen before the loop
        // is put back.
        vSetAufzKanalWahl(wahl);
        uiSetDouble(panel, SIGZUORD_TRIGLEV, dAufzTriggerLevel());
        uiSetInt(panel, SIGZUORD_TRIGPOL, iAufzTriggerFlanke());
        uiSetInt(panel, SIGZUORD_TRIGKANAL, iAufzTriggerKanal() + 1);
    }
    zeitFelder(panel);
}

void vSigAufzKanalBeschreibung(int zuordPanel, const AufzRinge& ringe, const AufzTypen& table, int aufzPanel, int k) {
    (void)zuordPanel;
    (void)ringe;
    const AufzKanalText t = aufzKanalText(table, k);
    uiSetText(aufzPanel, iSigAufzTextKan(k), sAufzKanalBeschreibung(t));
    // The chart counts divisions: beside the channel's box stands what one
    // division is worth, also after an auto-scale.
    uiSetText(aufzPanel, iSigAufzSkalKan(k), t.skala);
    uiSetCaption(aufzPanel, iSigAufzValKan(k), sAufzNameMitEinheit(t));
    uiSetNumericDouble(aufzPanel, iSigAufzValKan(k), true);
    uiSetPrecision(aufzPanel, iSigAufzValKan(k), t.dezimalen);
}

// Built from the same texts as the window's value captions, so a column title in the export
// matches the name and unit shown there.
std::string sAufzExportSpalte(const AufzTypen& table, int k) { return sAufzNameMitEinheit(aufzKanalText(table, k)); }

// Mode 0 sets up the window and then shows the state, mode 2 only shows the state, and mode 3 goes
// the other way and reads the channel boxes into visible. Other modes do nothing.
void vSigAufzBechreiben(int aufzPanel, int zuordPanel, const AufzRinge& ringe, const AufzTypen& table,
                        std::array<int, kAufzKanaele>& visible, int mode) {
    const int p = aufzPanel;
    auto& s = rSigAufz();
    if (mode == 0) {
        uiSetPanelTitle(p, sSprachText({{" Signalaufzeichnung", " Signal recording", " Enregistrement du signal"}}));
        uiSetCaption(p, SIGAUFZ_SCHL_TASTE, sSprachText(TXT_SCHLIESSEN));
        uiSetCaption(p, SIGAUFZ_HELP_TASTE, sSprachText(TXT_HILFE));
        uiSetCaption(p, SIGAUFZ_DRUCK_TASTE, sSprachText({{"Drucken", "Print", "Imprimer"}}));
        uiSetVisible(p, SIGAUFZ_DRUCK_TASTE, false);
        uiSetText(p, SIGAUFZ_AUFZ, sSprachText({{"Aufzeichnung", "Recording", "Enregistrement"}}));
        uiSetOnOffText(p, SIGAUFZ_START_TASTE, "S__top", "S__tart");
        uiSetOnColor(p, SIGAUFZ_START_TASTE, kEinOnFarbe);
        uiSetText(p, SIGAUFZ_TEXT_START, sSprachText({{"einzeln", "single", "simple"}}));
        uiSetOnOffText(p, SIGAUFZ_SCROLL_TASTE, "S__top", "S__croll");
        uiSetOnColor(p, SIGAUFZ_SCROLL_TASTE, kEinOnFarbe);
        uiSetText(p, SIGAUFZ_TEXT_SCROLL, sSprachText({{"fortlaufend", "continuous", "continu"}}));
        uiSetCaption(p, SIGAUFZ_NEU_TASTE, sSprachText({{"__Neu", "__New", "__Nouveau"}}));
        uiSetCaption(p, SIGAUFZ_SIGZUORD,
                     sSprachText({{"Signal__zuordnung...", "Signal __Assignment...", "__Attribution du signal..."}}));
        uiSetCaption(p, SIGAUFZ_AUTOSKAL_TASTE, sSprachText({{"Auto-Skalierung", "Auto-scale", "Echelle auto"}}));
        uiSetCaption(p, SIGAUFZ_EXPORT_TASTE, "__Export");
        uiSetText(p, SIGAUFZ_SKALIERUNG, sSprachText({{"Skalierung", "Scaling", "Echelle"}}));
        uiSetText(p, SIGAUFZ_DARST, sSprachText({{"Signaldarstellung", "Signal graph", "Choix du signal"}}));
        uiSetCaption(p, SIGAUFZ_NUMERIC, sSprachText({{"Zeit [s]", "Time [s]", "Temps [s]"}}));
        uiStripSetTraceCount(p, SIGAUFZ_STRIPCHART, std::max(1, iAufzAnzAktiv()));
        // N sample intervals have N + 1 end points, so a depth of 5000 gives 5001 points across
        // the chart.
        uiStripSetPointsPerScreen(p, SIGAUFZ_STRIPCHART, std::max(2, iAufzSpeicherTiefe() + 1));
        uiStripSetYRange(p, SIGAUFZ_STRIPCHART, -1.0, 1.0);
        uiStripSetDivisions(p, SIGAUFZ_STRIPCHART, 10, 6);
        // The value axis counts the divisions each channel's scale per division
        // refers to: the chart's edges (1 and -1) are 3 divisions off the middle.
        uiStripSetYUnit(p, SIGAUFZ_STRIPCHART, 3.0);
        for (int k = 0; k < kAufzKanaele; ++k) uiSetVisible(p, iSigAufzTextKan(k), false);
        // Without this flag the continuous recording is not offered: its button and the texts are
        // hidden, the frame gets 100 narrower and the two remaining buttons move 100 to the left.
        if (cGetSigAufzEnhFlag() == 0) {
            for (int c : {SIGAUFZ_SCROLL_TASTE, SIGAUFZ_TEXT_SCROLL, SIGAUFZ_TEXT_START}) uiSetVisible(p, c, false);
            int top = 0, left = 0, h = 0, w = 0;
            uiGetGeometry(p, SIGAUFZ_DEKO3, &top, &left, &h, &w);
            uiSetGeometry(p, SIGAUFZ_DEKO3, -1, -1, -1, w - 100);
            schiebeRechts(p, SIGAUFZ_NEU_TASTE, -100);
            schiebeRechts(p, SIGAUFZ_AUTOSKAL_TASTE, -100);
        }
    }
    if (mode == 0 || mode == 2) {
        const int st = s.iStatus;
        const bool druck = st < AUFZ_STATUS_DATEN;
        uiSetDimmed(p, SIGAUFZ_EXPORT_TASTE, druck);
        uiSetDimmed(p, SIGAUFZ_DRUCK_TASTE, druck);
        bool startDim = st <= 0 || (cGetDemoFlag() == 0 && cGetKomFlag() == 0);
        uiSetDimmed(p, SIGAUFZ_NEU_TASTE, startDim);
        // The new button was set before this case is added: in the full state start and scroll are
        // blocked, but new stays available.
        startDim = startDim || st == AUFZ_STATUS_VOLL;
        uiSetDimmed(p, SIGAUFZ_START_TASTE, startDim);
        uiSetDimmed(p, SIGAUFZ_SCROLL_TASTE, startDim);
        // Set ahead of the loop, which addresses the traces by number up to this count; it is at
        // least 1 even without an active channel.
        uiStripSetTraceCount(p, SIGAUFZ_STRIPCHART, std::max(1, iAufzAnzAktiv()));
        int spur = 0;
        for (int k = 0; k < kAufzKanaele; ++k) {
            const bool vorhanden = k < iAufzAnzKanaele();
            const bool aktiv = vorhanden && s.aiKanalAktiv[static_cast<std::size_t>(k)] != 0;
            uiSetVisible(p, iSigAufzKan(k), vorhanden);
            uiSetVisible(p, iSigAufzValKan(k), vorhanden);
            uiSetVisible(p, iSigAufzSkalKan(k), aktiv);
            if (!vorhanden) continue;
            if (aktiv) {
                uiSetInt(p, iSigAufzKan(k), visible[static_cast<std::size_t>(k)] != 0 ? 1 : 0);
                uiSetDimmed(p, iSigAufzKan(k), false);
                uiSetBackColor(p, iSigAufzKan(k), kAufzFarben[static_cast<std::size_t>(k)]);
                uiSetTextColor(p, iSigAufzValKan(k), kSchwarz);
                // Traces are numbered over the active channels, colours go by channel: with 0 and
                // 2 active, trace 1 gets the colour of channel 2.
                uiStripSetTraceColor(p, SIGAUFZ_STRIPCHART, spur, kAufzFarben[static_cast<std::size_t>(k)]);
                uiStripSetTraceVisible(p, SIGAUFZ_STRIPCHART, spur, visible[static_cast<std::size_t>(k)] != 0);
                ++spur;
            } else {
                // Only the box is cleared; visible keeps the earlier choice for the time the
                // channel becomes active again.
                uiSetInt(p, iSigAufzKan(k), 0);
                uiSetDimmed(p, iSigAufzKan(k), true);
                uiSetBackColor(p, iSigAufzKan(k), kAufzGrauCtrl);
                uiSetTextColor(p, iSigAufzValKan(k), kAufzGrauText);
            }
            vSigAufzKanalBeschreibung(zuordPanel, ringe, table, p, k);
        }
    }
    if (mode == 3) {
        for (int k = 0; k < iAufzAnzKanaele(); ++k) {
            // Boxes of inactive channels were set to 0 just for display, so reading them would
            // overwrite the choice kept in visible.
            if (s.aiKanalAktiv[static_cast<std::size_t>(k)] == 0) continue;
            int v = 0;
            uiGetInt(p, iSigAufzKan(k), &v);
            visible[static_cast<std::size_t>(k)] = v;
            uiSetTextColor(p, iSigAufzValKan(k), kSchwarz);
        }
    }
}
