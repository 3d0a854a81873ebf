#pragma once
// Dimming a tab page of a form built at run time: a dimmed page cannot be
// chosen, its controls take no input.
#include "catalogue/form_descriptors.h"

// seite counts from 1 (the first tab page). Returns 0, or a negative UI_ERR_*
// code when the form has no such page.
int iSetTabPageDimmed(const sPnlArray& panel, int seite, bool dimmed);
bool bGetTabPageDimmed(const sPnlArray& panel, int seite);
