#pragma once
// The parameter catalogue: one include for its lookups.

#include "catalogue/param_ids.h"
#include "catalogue/derived_values.h"
#include "catalogue/names.h"
#include "catalogue/selection.h"
#include "catalogue/value_store.h"
#include "catalogue/usb_identity.h"
#include "catalogue/tags.h"

#include "catalogue/config_string_check.h"
#include "catalogue/window_frames.h"
#include "catalogue/control_choice.h"
#include "catalogue/factors.h"
#include "catalogue/transfer_groups.h"
#include "catalogue/transfer_sizes.h"
#include "catalogue/limits.h"
#include "catalogue/transfer_lists.h"
#include "catalogue/scaling.h"
#include "catalogue/visibility.h"
#include "catalogue/recording_signals.h"
