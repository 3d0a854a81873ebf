/*
 * Returns the header's version constant as a C string.
 */
#include "core/version.h"

const char* pcGetProgramVersion() { return kOrvaVersion; }
