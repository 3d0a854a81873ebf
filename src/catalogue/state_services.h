#pragma once
// Services of the device state, the selection state, the value storage and
// the number routines that the factor, limit, scaling and text lookups use.
#include "catalogue/transfer_groups.h"
#include "catalogue/catalogue.h"
#include "core/format.h"
#include "core/device_state.h"
