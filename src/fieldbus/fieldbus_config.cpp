#include "fieldbus/fieldbus_config.h"

#include <vector>

#include "catalogue/bus_config.h"
#include "catalogue/control_choice.h"

void vFeldbusAnmelden() {
    vSetProfibusTelegramTypes([] {
        const auto& l = busConfigListen(1).telegramm.eintraege();
        return std::vector<int>(l.begin(), l.end());
    });
}
