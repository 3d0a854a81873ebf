#pragma once
// Helpers shared by the transfer modules of src/comm (not for other modules).
#include <string>

#include "core/orvadef.h"

