#pragma once
// The parameter catalogue: one include for its lookups.

#include "catalogue/paramid.h"
#include "catalogue/parlink.h"
#include "catalogue/parnames.h"
#include "catalogue/parselect.h"
#include "catalogue/parstore.h"
#include "catalogue/parusb.h"
#include "catalogue/partags.h"

#include "catalogue/hwkonfig.h"
#include "catalogue/panelattr.h"
#include "catalogue/parcontrol.h"
#include "catalogue/parfactor.h"
#include "catalogue/pargruppen.h"
#include "catalogue/pargruppengroesse.h"
#include "catalogue/parlimits.h"
#include "catalogue/parlisten.h"
#include "catalogue/parscale.h"
#include "catalogue/parvisible.h"
#include "catalogue/recsignals.h"
