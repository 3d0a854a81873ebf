#pragma once
// What the analysis windows need of the program's top floor, registered at
// start (src/app). Unset: skipped.
#include <functional>
#include <string>

#include "ui/ui.h"

struct AnalyseDienste {
    std::function<void(int mode)> menuAuffrischen;  // vRefreshMenu
    std::function<int(const UiEvent&)> kartenStatus;  // iGetKartenStatus_cb
    std::function<void(const std::string& path)> indivSpeichern;  // vSaveIndivDatenFile
    std::function<void(const std::string& path)> indivLaden;      // vLoadIndivDatenFile
};
AnalyseDienste& sAnalyseDienste();
