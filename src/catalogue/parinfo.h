#pragma once
// The parameter catalogue: one include for its lookups.

#include "catalogue/paramid.h"
#include "catalogue/parlink.h"
#include "catalogue/parnames.h"
#include "catalogue/parselect.h"
#include "catalogue/partags.h"
#include "catalogue/parstore.h"
