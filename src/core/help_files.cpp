/*
 * Works out from the device state which help files suit the connected module and hands the help
 * viewer a full set of paths. vInitHelpFile reads language, family, card type and fieldbus, then
 * fills an array of slots family by family. Each file is usually a German and English pair:
 * fieldbusNames supplies the protocol pair, pick takes one name of it, and the local lambdas turn
 * that name into a path. A slot without a matching file stays an empty string.
 */
#include "core/help_files.h"

#include <array>
#include <string>

#include "core/device_state.h"
#include "ui/help.h"
#include "ui/ui.h"

namespace {

// The configured program path wins when it is set and not empty, otherwise the folder reported by
// the UI is used. Slashes at the end are dropped because callers append "/helpfiles";
// "/opt/orva//" becomes "/opt/orva", while a lone "/" is kept.
std::string sProgramFolder() {
    const char* p = pcGetProgrammPfad();
    if (p && *p) {
        std::string s = p;
        while (s.size() > 1 && s.back() == '/') s.pop_back();
        return s;
    }
    return uiGetProgramFolder();
}

// A file of the help folder in the language's edition (German or English).
struct Names {
    const char* de;
    const char* en;
};

const char* pick(const Names& n, bool german) { return german ? n.de : n.en; }

// Returns a pair of null pointers when the family has no protocol file for this bus. The set
// lambda in vInitHelpFile turns that into an empty slot, so both members must be null together.
Names fieldbusNames(char family, char bus) {
    // family: 'Z' ZT4, 'R' RLQ, 'H' HX5, 'G' GN6/BZF
    switch (family) {
    case 'Z':
        switch (bus) {
        case 'B': return {"ZT4_Profibus_Protokoll_d.chm", "ZT4_Profibus_protocol_e.chm"};
        case 'C': return {"ZT4_CANopen_Protokoll_d.chm", "ZT4_CANopen_protocol_e.chm"};
        case 'D': return {"ZT4_J1939_Protokoll_d.chm", "ZT4_J1939_protocol_e.chm"};
        case 'E': return {"ZT4_HART_Protokoll_d.chm", "ZT4_HART_protocol_e.chm"};
        default: return {nullptr, nullptr};
        }
    case 'R':
        switch (bus) {
        case 'B': return {"RLQ_Profibus_Protokoll_d.chm", "RLQ_Profibus_protocol_e.chm"};
        case 'C': return {"RLQ_CANopen_Protokoll_d.chm", "RLQ_CANopen_protocol_e.chm"};
        case 'D': return {"RLQ_J1939_Protokoll_d.chm", "RLQ_J1939_protocol_e.chm"};
        default: return {nullptr, nullptr};
        }
    case 'H':
        switch (bus) {
        case 'C': return {"HX5_CANopen_Protokoll_d.chm", "HX5_CANopen_protocol_e.chm"};
        case 'D': return {"HX5_J1939_Protokoll_d.chm", "HX5_J1939_protocol_e.chm"};
        default: return {nullptr, nullptr};
        }
    default:
        // 'G' has no case of its own and lands here, where CANopen is the single bus with a file.
        if (bus == 'C') return {"GN6_CANopen_Protokoll_d.chm", "GN6_CANopen_protocol_e.chm"};
        return {nullptr, nullptr};
    }
}


}  // namespace

void vInitHelpFile() {
    // Language 0 selects the German names; every other language gets the English ones.
    const bool german = iGetSprache() == 0;
    int family = iGetDevice();
    // Family numbers outside 1 to 5 are treated as family 0, so the switch below always finds a
    // case.
    if (family < 1 || family > 5) family = 0;
    const int card = iGetKartentyp();
    const char bus = static_cast<char>(cGetFeldbus());
    const std::string folder = sProgramFolder();
    const std::string help = folder + "/helpfiles/Kelvarin/";

    // Starts empty on each call, so slots the current family does not fill carry nothing over from
    // the previous one.
    std::array<std::string, kHelpSlots> s{};
    // The null check must come before the concatenation, since adding a null pointer to a
    // std::string is undefined.
    auto set = [&](int slot, const char* name) { s[static_cast<size_t>(slot)] = name ? help + name : std::string(); };
    auto setN = [&](int slot, const Names& n) { set(slot, pick(n, german)); };

    switch (family) {
    case 0:
        setN(0, card == 2 || card == 3
                    ? Names{"ZT4_Betriebsanleitung_Reglermodul_d.chm", "ZT4_OperatingInstructions_controller_e.chm"}
                    : Names{"ZT4_Betriebsanleitung_Verstaerkermodul_d.chm", "ZT4_OperatingInstructions_amplifire_e.chm"});
        setN(2, fieldbusNames('Z', bus));
        setN(1, {"ZT4_Einstellanleitung_Reglermodul_d.chm", "ZT4_Instruction_controller_e.chm"});
        setN(3, {"ZT4_Unterschiede_NX3-ZT4_d.chm", "ZT4_Differences_NX3-ZT4_e.chm"});
        setN(5, {"Anwendungs_Beispiele_Profibus_d.chm", "Application_Examples_Profibus_e.chm"});
        break;
    case 1: {
        const bool alone = cGetStandalone() != 0;
        // In this family card type 2 alone selects the controller manual; card type 3 takes the
        // amplifier branch.
        if (card == 2) {
            setN(0, alone ? Names{"RLQ_Standalone_Betriebsanleitung_Reglermodul_d.chm",
                                  "RLQ_Standalone_OperatingInstructions_controller_e.chm"}
                          : Names{"RLQ_Betriebsanleitung_Reglermodul_d.chm", "RLQ_OperatingInstructions_controller_e.chm"});
        } else {
            setN(0, alone ? Names{"RLQ_Standalone_Betriebsanleitung_Verstaerkermodul_d.chm",
                                  "RLQ_Standalone_OperatingInstructions_amplifire_e.chm"}
                          : Names{"RLQ_Betriebsanleitung_Verstaerkermodul_d.chm", "RLQ_OperatingInstructions_amplifire_e.chm"});
        }
        setN(2, fieldbusNames('R', bus));
        setN(1, {"RLQ_Einstellanleitung_d.chm", "RLQ_Instruction_controller_e.chm"});
        setN(5, {"Anwendungs_Beispiele_Profibus_d.chm", "Application_Examples_Profibus_e.chm"});
        set(8, cGetLPHFlag() ? "ORVA_LPH2_e.chm" : nullptr);
        break;
    }
    case 2:
        setN(0, card == 2 || card == 3
                    ? Names{"HX5_Betriebsanleitung_Reglermodul_d.chm", "HX5_OperatingInstructions_controller_e.chm"}
                    : Names{"HX5_Betriebsanleitung_Verstaerkermodul_d.chm", "HX5_OperatingInstructions_amplifire_e.chm"});
        setN(2, fieldbusNames('H', bus));
        setN(1, {"HX5_Einstellanleitung_Reglermodul_d.chm", "HX5_Instruction_controller_e.chm"});
        setN(4, {"HX5_Unterschiede_QVLv1_QVLv2_d.chm", "HX5_Differences_QVLv1_QVLv2_e.chm"});
        break;
    case 3:
    case 4:
        // Families 3 and 4 differ in the operating manual alone and share the remaining slots.
        setN(0, family == 3 ? Names{"GN6_Betriebsanleitung_Verstaerkermodul_d.chm", "GN6_OperatingInstructions_amplifire_e.chm"}
                            : Names{"BZF_Betriebsanleitung_Verstaerkermodul_d.chm", "BZF_OperatingInstructions_amplifire_e.chm"});
        setN(2, fieldbusNames('G', bus));
        setN(1, {"GN6_Einstellanleitung_d.chm", "GN6_Instruction_controller_e.chm"});
        break;
    case 5:
        set(0, "HX5_OperatingInstructions_controller_e.chm");
        set(2, "HX5_CANopen_protocol_e.chm");
        // Written directly instead of through set, because this file lies in the program folder
        // itself and not under helpfiles/Kelvarin.
        s[7] = folder + "/" +
               (ucGetQRNAnzRaeder() == 6 ? "QRN_Straddle_Carrier_6wheel_Instruction_e.chm"
                                         : "QRN_Straddle_Carrier_8wheel_Instruction_e.chm");
        break;
    }
    if (family != 5) setN(6, {"Anwendungs_Beispiele_d.chm", "Application_Examples_e.chm"});
    vSetHelpFiles(s, folder + "/helpfiles/Kelvarin");
}
