/*
 * Runs the modal window that copies parameter values from the current channel or solenoid to other
 * ones. The caller's descriptors are filtered into a parameter list and the possible targets into
 * a second list; each list item carries an index, not a parameter number. A single event loop
 * handles ticks and buttons. Pressing the apply button walks the ticked parameters against the
 * ticked targets: test, store, send, and undo the store when the sending fails. The selected
 * channel or solenoid is global state that the test depends on, so it is switched and put back
 * around each test.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "catalogue/module_requests.h"
#include "catalogue/print_mode.h"
#include "catalogue/scaling.h"
#include "catalogue/selection.h"
#include "catalogue/value_store.h"
#include "catalogue/tags.h"
#include "catalogue/limit_test.h"
#include "catalogue/value_texts.h"
#include "core/device_state.h"
#include "mainwin/transfer_choice.h"
#include "parwin/form_builder.h"
#include "resources/selection_panels.h"
#include "ui/ui.h"

namespace {

// Handle of the window while it is open, 0 otherwise. It is set once loading has succeeded and
// cleared after the panel is discarded.
int g_applyPanel = 0;

int checkedCount(int panel, int list) {
    int n = 0;
    for (int i = 0; i < uiGetItemCount(panel, list); ++i)
        if (uiGetItemChecked(panel, list, i) == 1) ++n;
    return n;
}

void checkAll(int panel, int list, bool on) {
    for (int i = 0; i < uiGetItemCount(panel, list); ++i) uiSetItemChecked(panel, list, i, on);
}

// Puts the value kept before the apply back into the storage.
struct Kept {
    // Text, integer and floating value are read together and written back together, so the copying
    // code need not know which of them a parameter uses.
    std::string text;
    int i = 0;
    double d = 0.0;
};

// Selects the channel or solenoid a parameter test looks at, and back.
void selectTarget(bool solenoids, int index) {
    // The parameter test is given no target argument, so the target has to be made the selected
    // one before the call.
    if (solenoids) vSetMagnetIndex(index);
    else cSetKanalNr(index);
}

}  // namespace

int iGetApplyPanel() { return g_applyPanel; }

void vShowParamAnwenden(ParArray& array, int count, int targetKind) {
    // Keeps the descriptor indices stored in the list inside the array, also when the caller
    // passes a negative or too large count.
    count = std::clamp(count, 0, static_cast<int>(array.size()));
    const bool solenoids = targetKind == 1 || targetKind == 2;
    // Kinds 1 and 2 are both solenoids and differ in the argument of the query: kind 2 asks with
    // 1, kind 1 with 0. Other kinds take the current channel as the source.
    const int source = solenoids ? iGetMagnetNr(targetKind == 2 ? 1 : 0) : iGetKanalNr();
    const int panel = iLoadAuswahlPanel(iGetMainPanelHandle(), P_APPLY);
    if (panel <= 0) return;
    g_applyPanel = panel;
    // The user must be able to work in the window, so a wait cursor set by the caller is taken off
    // here and restored at the end.
    const bool wasWaiting = uiGetWaitCursor();
    if (wasWaiting) uiSetWaitCursor(false);
    uiSetPanelTitle(panel, sSprachText("Parameter anwenden für ...", "Apply paramter for ...", "Appliquer des paramètres pour ..."));
    uiSetCaption(panel, P_APPLY_PARAM, sSprachText("Parameter", "Parameters", "Paramètres"));
    uiSetCaption(panel, P_APPLY_KANAELE,
                 solenoids ? sSprachText("Magnete", "Solenoids", "Bobines") : sSprachText("Kanäle", "Channels", "Canaux"));
    uiSetCaption(panel, P_APPLY_APPLY_TASTE, sSprachText("Ü__bertragen >>", "__Apply >>", "__Appliquer >>"));
    for (int b : {P_APPLY_P_ALLE, P_APPLY_K_ALLE}) uiSetCaption(panel, b, sSprachText("Alle", "All", "Tous"));
    for (int b : {P_APPLY_P_KEINE, P_APPLY_K_KEINE}) uiSetCaption(panel, b, sSprachText("Keine", "None", "Aucun"));
    uiSetCaption(panel, P_APPLY_OK_TASTE, sSprachText("__Schliessen", "__Close", "__Fermer"));
    uiSetCaption(panel, P_APPLY_HELP_TASTE, sSprachText("__Hilfe", "__Help", "A__ide"));
    uiSetCaption(panel, P_APPLY_ERR_DETAIL, sSprachText("Detail", "Detail", "Détail"));

    // Parameters that may be set for several channels, ticked when changed here.
    for (int i = 0; i < count; ++i) {
        const sParArray& d = array[static_cast<std::size_t>(i)];
        // Hidden parameters, parameters not allowed for several channels and input/output
        // assignments are left out. Item position and descriptor index therefore drift apart: if
        // descriptors 0 and 2 pass, items 0 and 1 carry the values 0 and 2.
        if (d.iVisible != 1 || !cGetParamValMultipleChannelsEnable(d.iParamNr) || cGetIOParam(d.iParamNr)) continue;
        const int item = uiAddItem(panel, P_APPLY_PARAM, d.acName, i);
        if (item >= 0) uiSetItemChecked(panel, P_APPLY_PARAM, item, d.cGeaendert == 1);
    }
    // Every other channel or solenoid output.
    const int targets = solenoids ? cGetMagAusAktiv(-1) : cGetAnzFreiKanaele() + 1;
    // For channels the bound is the query's result plus one: with 3 the loop covers channels 0 to
    // 3, which leaves three entries once the source is skipped.
    for (int t = 0; t < targets; ++t) {
        if (t == source) continue;
        const std::string name = solenoids ? sGetParamText(901, t, 0, t) : [t] {
            std::string n;
            cGetParamValue(301, t, &n, nullptr, nullptr);
            return n;
        }();
        uiAddItem(panel, P_APPLY_KANAELE, name, t);
    }
    // Applying needs at least one tick in both lists. The state is computed once before the loop
    // and again after each handled commit, because a tick or an All/None button can change it.
    auto updateApply = [panel] {
        uiSetDimmed(panel, P_APPLY_APPLY_TASTE,
                    checkedCount(panel, P_APPLY_PARAM) == 0 || checkedCount(panel, P_APPLY_KANAELE) == 0);
    };
    updateApply();
    uiInstallPopup(panel);

    // The loop ends when waiting fails, when the panel itself is closed (control 0) or with the
    // close button. Applying does not end it, so several rounds are possible.
    for (bool done = false; !done;) {
        UiEvent ev;
        if (!uiWaitEvent(&ev)) break;
        if (ev.panel != panel) continue;
        if (ev.kind == UI_EVENT_CLOSE && ev.control == 0) break;
        if (ev.kind != UI_EVENT_COMMIT) continue;
        switch (ev.control) {
        case P_APPLY_P_ALLE: checkAll(panel, P_APPLY_PARAM, true); break;
        case P_APPLY_P_KEINE: checkAll(panel, P_APPLY_PARAM, false); break;
        case P_APPLY_K_ALLE: checkAll(panel, P_APPLY_KANAELE, true); break;
        case P_APPLY_K_KEINE: checkAll(panel, P_APPLY_KANAELE, false); break;
        case P_APPLY_OK_TASTE: done = true; break;
        case P_APPLY_APPLY_TASTE: {
            // The commit is checked against the dimming again; this break leaves only the switch,
            // not the event loop.
            if (uiGetDimmed(panel, P_APPLY_APPLY_TASTE)) break;
            int failures = 0;
            // Remembered once, so that the same selection can be put back after each test.
            const int selected = solenoids ? iGetMagnetIndex() : iGetKanalNr();
            for (int pi = 0; pi < uiGetItemCount(panel, P_APPLY_PARAM); ++pi) {
                if (uiGetItemChecked(panel, P_APPLY_PARAM, pi) != 1) continue;
                int di = -1;
                uiGetItemValue(panel, P_APPLY_PARAM, pi, &di);
                // The item value is used as an array index below, so one that was not delivered or
                // lies outside the descriptors is skipped.
                if (di < 0 || di >= count) continue;
                const int nr = array[static_cast<std::size_t>(di)].iParamNr;
                Kept value;
                // The source is read once per parameter, before the first target is written, so
                // all targets of that parameter get the same value.
                cGetParamValue(nr, source, &value.text, &value.i, &value.d);
                std::string tags;
                vGetParamVersion(tags, nr);
                for (int ti = 0; ti < uiGetItemCount(panel, P_APPLY_KANAELE); ++ti) {
                    if (uiGetItemChecked(panel, P_APPLY_KANAELE, ti) != 1) continue;
                    int target = -1;
                    uiGetItemValue(panel, P_APPLY_KANAELE, ti, &target);
                    selectTarget(solenoids, target);
                    const bool rejected = cTestPar(1, tags.c_str(), 0, nr) != 0;
                    // The selection goes back before the result is looked at, so the rejected path
                    // leaves it unchanged too.
                    selectTarget(solenoids, selected);
                    if (rejected) {
                        ++failures;
                        continue;
                    }
                    Kept old;
                    // The old value is read first for a possible undo. If that read fails, the
                    // short circuit keeps the new value from being stored.
                    if (cGetParamValue(nr, target, &old.text, &old.i, &old.d) != 0 ||
                        cSetParamValue(nr, target, value.text.c_str(), value.i, value.d) != 0) {
                        ++failures;  // the parameter does not exist at that target
                        continue;
                    }
                    const int sent = iParKommSendeWert(nr, target, nullptr);
                    // Results 0 and -1 both count as success and keep the stored value. Any other
                    // result is a failure and falls through to the undo.
                    if (sent == 0 || sent == -1) continue;
                    ++failures;
                    // Only this target is put back. Targets served earlier keep the new value, and
                    // the loops go on with the rest.
                    cSetParamValue(nr, target, old.text.c_str(), old.i, old.d);
                }
            }
            // One failure is enough for the red result: with 2 parameters and 3 targets, one
            // refusal out of six still gives "not ok", although the other five were tried as well.
            if (failures == 0) {
                uiSetText(panel, P_APPLY_RESULT, sSprachText("Übertragen ok", "Apply ok", "Appliquer ok"));
                uiSetTextColor(panel, P_APPLY_RESULT, 0x000000);
                uiSetBackColor(panel, P_APPLY_RESULT, 0x00FF00);
            } else {
                uiSetText(panel, P_APPLY_RESULT, sSprachText("Übertragen nicht ok", "Apply not ok", "Appliquer pas ok"));
                uiSetTextColor(panel, P_APPLY_RESULT, 0xFFFFFF);
                uiSetBackColor(panel, P_APPLY_RESULT, 0xFF0000);
            }
            break;
        }
        default:
            break;
        }
        updateApply();
    }
    // The popup is removed while the panel still exists; only then is the panel discarded and the
    // handle cleared.
    uiRemovePopup(panel);
    uiDiscardPanel(panel);
    g_applyPanel = 0;
    if (wasWaiting) uiSetWaitCursor(true);
}
