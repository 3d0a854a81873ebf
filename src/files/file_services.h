#pragma once
// What saving and loading a parameter file need from the floors above them
// (the version check, the defaults of a data set, the data-set information,
// the main window and the import of old files). The program registers them at start;
// each one that is not registered falls back as noted.

#include <functional>
#include <string>

struct ParamDateiDienste {
    // iCheckVersion (device type, mode); 0 accepted. Unset: every configuration is accepted.
    std::function<int(const char* deviceType, int mode)> checkVersion;
    // vSetDefaultWerte (1). Unset: nothing is reset.
    std::function<void(int alles)> setDefaultWerte;
    // vSetDefaultFaktoren: the factors' defaults, which the other defaults'
    // ranges follow; a load sets them before the defaults. Unset: nothing.
    std::function<void()> setDefaultFaktoren;
    // iDateiInfo (mode, path or name): mode 0 stamps date, time and the text
    // into 10641..10643, mode 1 asks the user (0 when cancelled). Unset: no stamp, accepted.
    std::function<int(int mode, const std::string& text)> dateiInfo;
    // Switches the main window to its first channel page. Unset: nothing.
    std::function<void()> ersteKanalSeite;
    // vSetKVRVorgabeParam (first defaults, card type, second channel, import mode):
    // the maker's presets. Unset: none are applied.
    std::function<void(int ersteDefaults, int kartentyp, int zweiterKanal, int importModus)> kvrVorgabe;
    // cWerteImportieren (path, silent): a file of the previous generation.
    // Unset: such a file is refused as not a parameter file of this program.
    std::function<int(const std::string& path, int silent)> importieren;
};

// The one set of services; each module registers its own field at start.
ParamDateiDienste& sParamDateiDienste();

// The defaults of a data set for the device state now set, whatever values the
// store held before: the data set's values cleared as in a fresh program, the factors first, then every value (alles as for
// setDefaultWerte), and all of it twice, since some defaults follow values
// (factors, other defaults) that the walk reaches only later. Without the
// defaults service nothing is reset.
void vDatensatzDefaults(int alles);
