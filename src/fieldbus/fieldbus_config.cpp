/*
 * Supplies the fieldbus windows with choices: a callback for the telegram types and a ring
 * refilled with one entry per channel.
 */
#include "fieldbus/fieldbus_config.h"

#include <string>
#include <vector>

#include "catalogue/bus_config.h"
#include "catalogue/control_choice.h"
#include "catalogue/value_store.h"
#include "core/device_state.h"
#include "ui/language.h"
#include "ui/text1252.h"
#include "ui/ui.h"

void vFeldbusAnmelden() {
    // The list is read when the callback runs, not at registration.
    vSetProfibusTelegramTypes([] {
        const auto& l = busConfigListen(1).telegramm.eintraege();
        return std::vector<int>(l.begin(), l.end());
    });
}

void vKanalRingFuellen(int panel, int control) {
    constexpr int kKanalNameParam = 301;
    if (!control) return;
    uiClearItems(panel, control);
    // The bound is inclusive: a count of 2 gives the values 0, 1 and 2, shown as 1 to 3.
    for (int k = 0; k <= cGetAnzFreiKanaele(); ++k) {
        std::string name;
        int i = 0;
        double x = 0.0;
        if (cGetParamValue(kKanalNameParam, k, &name, &i, &x) != 0 || name.empty())
            name = sSprachText("Kanal", "Channel", "Canal");
        else
            name = sFrom1252(name);
        uiAddItem(panel, control, name + " " + std::to_string(k + 1) + ",", k);
    }
}
