#pragma once
// Tag string and window-key string of a parameter by dense id (generated rules).

#include <string_view>

namespace partags_detail {

std::string_view tagOf(int id);
std::string_view panelOf(int id);

} // namespace partags_detail
