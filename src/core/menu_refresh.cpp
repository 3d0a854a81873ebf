/*
 * Holds one replaceable callback, created on first use, and passes each refresh mode to it.
 */
#include "core/menu_refresh.h"

#include <utility>

namespace {
std::function<void(int)>& handler() {
    static std::function<void(int)> h;
    return h;
}
}  // namespace

void vSetMenuRefreshHandler(std::function<void(int)> h) { handler() = std::move(h); }

void vCallMenuRefresh(int mode) {
    if (handler()) handler()(mode);
}
