#pragma once
// Services of the device state, the selection state, the value storage and
// the number routines that the factor, limit, scaling and text lookups use.
#include "catalogue/pargruppen.h"
#include "catalogue/parinfo.h"
#include "core/format.h"
#include "core/orvadef.h"
