// The Profibus telegram parameter offers the external port's telegram list,
// which the fieldbus registers with the catalogue at start.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/bus_config.h"
#include "catalogue/control_choice.h"
#include "catalogue/value_store.h"
#include "core/device_state.h"

namespace {

TEST(FieldbusConfig, TheTelegramParameterOffersThePortsTelegramList) {
    vResetOrvadefState();
    vSetDevice(DEVICE_HX5);
    for (const auto& [karte, erwartet] : {std::pair{1, std::vector<int>{0, 0, 3, 4}}, std::pair{2, std::vector<int>{1, 2, 3, 4}}}) {
        std::string k(64, '0');
        k[20] = static_cast<char>('0' + karte);
        k[21] = 'B';
        vSetKonfigByte(k);
        vSetKartentyp(k.c_str());
        SetDefaultBusConfigValues();
        EXPECT_EQ(aiGetProfibusTelegramTypes(), erwartet) << karte;
    }
    busConfigListen(1).telegramm.leeren(0);
    EXPECT_TRUE(aiGetProfibusTelegramTypes().empty());
}

}  // namespace
