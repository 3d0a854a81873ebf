#pragma once
// What the analysis windows need of the program's top floor, registered at
// start (src/app). Unset: skipped.
#include <functional>

struct AnalyseDienste {
    std::function<void(int mode)> menuAuffrischen;  // vRefreshMenu
};
AnalyseDienste& sAnalyseDienste();
