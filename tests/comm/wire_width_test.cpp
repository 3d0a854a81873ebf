// Every value a parameter's limits allow reaches a second-generation module
// whole: over the catalogue of every family, card type and fieldbus, with
// and without the optional functions, on-line and off-line, the limits of
// each parameter the program writes, converted as a send converts them, fit
// the field of its request code. Off-line, a parameter whose factor is the
// module's own is left out: that factor is read from the module before any
// of its values is sent. (The first generation carries numbers as texts of up
// to 44 characters: no limit of the catalogue outgrows them.)
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "app/defaults.h"
#include "app/version_check.h"
#include "catalogue/factors.h"
#include "catalogue/limits.h"
#include "catalogue/scaling.h"
#include "catalogue/state_params.h"
#include "catalogue/tags.h"
#include "catalogue/transfer_groups.h"
#include "catalogue/transfer_lists.h"
#include "catalogue/value_store.h"
#include "comm/qvlv2_link.h"
#include "comm/qvlv2_telegram.h"
#include "core/device_state.h"
#include "sim/sim_module.h"
#include "ui/message_box.h"

namespace {

constexpr int kFeldbusPos = 21;
constexpr int kErsteFunktion = 22, kLetzteFunktion = 27;  // the feature positions of the string

// A module of the family identified as the program identifies it: every
// capability flag from its configuration string, the set at its defaults.
bool identifiziere(int familie, int karte, char bus, bool alleFunktionen, bool online) {
    auto p = orva_sim::makeProfile(static_cast<orva_sim::Family>(familie), 2, karte);
    p.configuration[kFeldbusPos] = bus;
    if (alleFunktionen)
        for (int pos = kErsteFunktion; pos <= kLetzteFunktion; ++pos) {
            char& c = p.configuration[static_cast<std::size_t>(pos)];
            if (c != 'x' && c != 'X') c = static_cast<char>('0' + 127);
        }
    vResetOrvadefState();
    vSetDevice(familie);
    vSetQVLV2Flag(1);
    vSetKonfigByte(p.configuration);
    vSetKartentyp(p.configuration.c_str());
    cSetParamValue(10542, 0, p.softwareVersion.c_str(), 0, 0.0);
    vSetKomFlag(1);
    const int v = iCheckVersion(p.deviceType.c_str(), VERSION_MODE_GESPEICHERT);
    vTakeMeldungHistory();
    vSetDefaultWerte(1);
    vSetKomFlag(online ? 1 : 0);
    return v == VERSION_OK;
}

// The limits of nr (index 0) that its write field cannot carry: "min" and
// "max", with the device value the send would put on the wire.
std::vector<std::string> passtNicht(int nr) {
    std::vector<std::string> out;
    int idx = 0, typ = 0, laenge = 0;
    unsigned char pke = 0;
    if (!ucGetPKEWert(nr, 1, &idx, &pke, &typ, &laenge)) return out;
    const int klasse = iGetParamTypeClass(typ);
    if (klasse != 1 && klasse != 2) return out;  // texts and byte blocks
    for (const bool max : {false, true}) {
        std::string t;
        int alt = 0, grenzeI = 0;
        double altD = 0.0, grenzeD = 0.0;
        cGetParamValue(nr, 0, &t, &alt, &altD);
        if (klasse == 2) {
            if (!(max ? cGetParamMaxVal(&grenzeD, nr, 0) : cGetParamMinVal(&grenzeD, nr, 0))) continue;
            cSetParamValue(nr, 0, nullptr, 0, grenzeD);
        } else {
            if (!(max ? cGetParamMaxVal(&grenzeI, nr, 0) : cGetParamMinVal(&grenzeI, nr, 0))) continue;
            cSetParamValue(nr, 0, nullptr, grenzeI, 0.0);
        }
        // The value as the send converts it (the module's factors count as read).
        QvlV2Wert w;
        double d = 0.0;
        const signed char r = cGetSkalParamValue(nr, 0, &w.text, &w.iWert, &d);
        cSetParamValue(nr, 0, nullptr, alt, altD);
        if (r != 0) continue;
        w.dWert = std::round(d);
        std::vector<std::uint8_t> daten;
        if (iEncodeWert(pke, typ, w, laenge, daten, cGetParamWireSigned(nr) != 0) != QVLV2_ERR_WERTEBEREICH) continue;
        char text[96];
        if (klasse == 2)
            std::snprintf(text, sizeof text, "%s %g -> %g on the wire", max ? "max" : "min", grenzeD, w.dWert);
        else
            std::snprintf(text, sizeof text, "%s %d -> %d on the wire", max ? "max" : "min", grenzeI, w.iWert);
        out.push_back(text);
    }
    return out;
}

TEST(WireWidth, EveryLimitOfEveryFamilyFitsItsWriteField) {
    vSetFaktReadyHandler([](int, int, int) { return 1; });
    std::set<std::string> befunde;
    for (int familie = 0; familie < ANZ_DEVICES; ++familie)
        for (int karte = 0; karte < 4; ++karte)
            for (const char bus : {'A', 'B', 'C', 'D', 'E'})
                for (const bool alle : {false, true})
                    for (const bool online : {true, false}) {
                        if (!identifiziere(familie, karte, bus, alle, online)) continue;
                        const std::string ok = vGetOKByte();
                        for (int nr : MasterParamList()) {
                            std::string tags;
                            vGetParamVersion(tags, nr);
                            if (tags.find(ok) == std::string::npos) continue;
                            int gruppe = 0;
                            if (iGetParamGruppeMC(&gruppe, nr) < 0) continue;
                            char zugriff[4] = {};
                            vGetParameterWRStatus(nr, zugriff);
                            if (std::string(zugriff).find('w') == std::string::npos) continue;
                            if (!online && iGetParamFaktorNr(nr, 0) > 0) continue;
                            for (const std::string& b : passtNicht(nr))
                                befunde.insert(std::string(pcGetDeviceName(familie)) + " " + std::to_string(nr) +
                                               (online ? " on-line " : " off-line ") + b);
                        }
                    }
    vSetFaktReadyHandler(&cGetFaktReady);
    vSetKomFlag(0);
    vResetOrvadefState();
    for (const std::string& b : befunde) ADD_FAILURE() << b;
}

}  // namespace
