// Module Format: number entry from controls, the dither-frequency rounding of a
// control and the cross check of two controls.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/format.h"

#include "core/device_state.h"
#include "ui/message_box.h"
#include "ui/ui.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr SprachText TXT_EINSTELLBEREICH = {{"Einstellbereich:", "Setting range:", "Plage de réglage:"}};
constexpr SprachText TXT_MUSS_KLEINER = {{"muss kleiner sein als", "had to be smaller than", "doit être moins que"}};
constexpr SprachText TXT_MUSS_GROESSER = {{"muss grösser sein als", "had to be bigger than", "doit être plus que"}};

std::function<double(int, int)> g_tempStoreLookup;

// Kind and button set of the information boxes of this module.
constexpr int MELDUNG_OK = 0;
constexpr int MELDUNG_INFO = 3;

// Reads a control again and again until its value has stayed the same for the
// settling time. Pending events are taken in between and kept in `kept` in
// their order, except the commits of the control itself (holding its arrow
// produces them). A click that took the focus from the control (OK, a check
// box, a menu item) is among them: the caller puts them back into the queue
// once the entry is taken. onChange is called for every reading that differs
// from the one before; the first is compared with `first`.
template <class T, class Read, class OnChange>
T tSettle(int panel, int control, Read read, T first, std::chrono::milliseconds settle, OnChange onChange,
          std::vector<UiEvent>& kept) {
    T last = first;
    auto deadline = Clock::now() + settle;
    for (;;) {
        T v = read();
        if (v != last) {
            last = v;
            deadline = Clock::now() + settle;
            onChange();
        }
        if (Clock::now() >= deadline) break;
        UiEvent ev;
        // Sleeps at most a few ms when nothing is pending, so waiting costs no CPU.
        int got = uiPollEvent(&ev, 5);
        if (ev.kind == UI_EVENT_PROGRAM_CLOSE) {
            last = read();
            break;
        }
        const bool eigener = ev.panel == panel && ev.control == control && ev.kind == UI_EVENT_COMMIT;
        if (got == 1 && !eigener) kept.push_back(ev);
    }
    return last;
}

// The events taken while an entry settled go back into the queue. After an
// entry out of range the user is told the range and the field keeps the
// focus: a click that left the field (a button, a box, a menu item) does not
// act on the confined value the user has not yet seen.
void vZurueckstellen(const std::vector<UiEvent>& kept, bool outOfRange) {
    for (const UiEvent& ev : kept) {
        if (outOfRange && (ev.kind == UI_EVENT_COMMIT || ev.kind == UI_EVENT_MENU_ITEM)) continue;
        uiPostUserEvent(ev);
    }
}

std::string sNumberWithPrecision(double v, int precision) {
    return sFormatFixed(v, (precision >= 1 && precision <= 6) ? precision : 0);
}

}  // namespace

void vSetTempStoreDoubleLookup(std::function<double(int, int)> lookup) {
    g_tempStoreLookup = std::move(lookup);
}

double dFreqRunden(double frequency, int setIncrement, int panel, int control, int /*attribute*/) {
    double increment = 0.0;
    double k = dFreqRundenWert(frequency, &increment);
    if (setIncrement) uiSetIncrement(panel, control, increment);
    return k;
}

double dDoubleEinlesen(int panel, int control, int* outOfRange, double min, double max, int roundMode,
                       double step, int slot) {
    int dummy = 0;
    int& out = outOfRange ? *outOfRange : dummy;
    out = 0;

    // Focus: the value is read on its own panel; a control the user left for
    // this one gets its kept value back (it may hold a half-typed entry).
    int refocus = 0;
    if (uiGetActivePanel() != panel) {
        uiSetActivePanel(panel);
    } else {
        int active = uiGetActiveControl(panel);
        if (active > 0 && active != control) {
            refocus = active;
            if (slot != -1) {
                if (uiGetNumericDouble(panel, active)) {
                    double kept = g_tempStoreLookup ? g_tempStoreLookup(slot, active) : 0.0;
                    uiSetDouble(panel, active, kept);
                }
                uiSetActiveControl(panel, control);
            }
        }
    }

    auto read = [&] {
        double v = 0.0;
        uiGetDouble(panel, control, &v);
        return v;
    };
    std::vector<UiEvent> kept;
    double value = tSettle<double>(panel, control, read, 0.0, std::chrono::milliseconds(100), [] {}, kept);
    vZurueckstellen(kept, value < min || value > max);

    if (value < min || value > max) {
        out = 1;
        value = value < min ? min : max;
        int precision = uiGetPrecision(panel, control);
        std::string text = std::string(pcSprachText(TXT_EINSTELLBEREICH)) + " " +
                           sNumberWithPrecision(min, precision) + " ... " + sNumberWithPrecision(max, precision);
        iShowMeldung(MELDUNG_OK, MELDUNG_INFO, 1, "", text, 0);
        refocus = control;
    }

    if (roundMode == 1)
        value = dParamRunden(value, step, 1, min, max);
    else if (roundMode == 2)
        value = dFreqRunden(value, 1, panel, control, 0);

    uiSetDouble(panel, control, value);
    if (refocus > 0) uiSetActiveControl(panel, refocus);
    return value;
}

int iIntEinlesen(int panel, int control, int* outOfRange, int min, int max, int showMessage, int slowSettle,
                 int unsignedCompare) {
    int dummy = 0;
    int& out = outOfRange ? *outOfRange : dummy;
    out = 0;
    double startIncrement = 1.0;
    bool haveIncrement = uiGetIncrement(panel, control, &startIncrement) == UI_OK;
    double increment = startIncrement;
    int changes = 0;

    auto read = [&] {
        int v = 0;
        uiGetInt(panel, control, &v);
        return v;
    };
    // While an arrow is held the steps grow tenfold every 51 changes.
    auto onChange = [&] {
        if (++changes == 51) {
            changes = 0;
            increment *= 10.0;
            if (haveIncrement) uiSetIncrement(panel, control, increment);
        }
    };
    std::vector<UiEvent> kept;
    int value = tSettle<int>(panel, control, read, 0, std::chrono::milliseconds(slowSettle ? 500 : 50), onChange, kept);
    if (haveIncrement) uiSetIncrement(panel, control, startIncrement);

    bool below, above;
    if (unsignedCompare) {
        below = static_cast<std::uint32_t>(value) < static_cast<std::uint32_t>(min);
        above = static_cast<std::uint32_t>(value) > static_cast<std::uint32_t>(max);
    } else {
        below = value < min;
        above = value > max;
    }
    vZurueckstellen(kept, below || above);
    if (below || above) {
        out = 1;
        if (showMessage) {
            std::string text = std::string(pcSprachText(TXT_EINSTELLBEREICH)) + " " + std::to_string(min) + " - " +
                               std::to_string(max);
            iShowMeldung(MELDUNG_OK, MELDUNG_INFO, 1, "", text, 0);
        }
        value = below ? min : max;
        uiSetActiveControl(panel, control);
    }
    uiSetInt(panel, control, value);
    return value;
}

int iParamEingabe_cb(const UiEvent& ev, int* callbackData) {
    if (ev.kind == UI_EVENT_COMMIT && callbackData != nullptr) {
        callbackData[0] = 1;
        callbackData[1] = ev.panel;
        callbackData[2] = ev.control;
    }
    return 0;
}

double dCheckMinMax(int panel, int control, int* result, double limit, int mustBeSmaller, double step,
                    const std::string& name, const std::string& otherName, int allowEqual) {
    int dummy = 0;
    int& res = result ? *result : dummy;
    res = 0;
    double v = 0.0;
    uiGetDouble(panel, control, &v);
    if (mustBeSmaller) {
        if (allowEqual ? v > limit : v >= limit) res = 1;
    } else {
        if (allowEqual ? v < limit : v <= limit) res = 2;
    }
    if (res == 0) return v;
    std::string text = "'" + name + "' " + pcSprachText(res == 1 ? TXT_MUSS_KLEINER : TXT_MUSS_GROESSER) + " '" +
                       otherName + "'";
    iShowMeldung(MELDUNG_OK, MELDUNG_INFO, 1, "", text, 0);
    v = res == 1 ? limit - step : limit + step;
    // The corrected value never leaves the field's own range (its parameter's
    // limits): a value outside them could not be sent.
    double unten = 0.0, oben = 0.0;
    if (uiGetRange(panel, control, &unten, &oben) == UI_OK && unten <= oben) v = std::clamp(v, unten, oben);
    uiSetActiveControl(panel, control);
    uiSetDouble(panel, control, v);
    return v;
}
