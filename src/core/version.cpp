#include "core/version.h"

const char* pcGetProgramVersion() { return ORVA_VERSION; }
