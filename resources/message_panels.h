#pragma once
// The message panels are the user-interface layer's own now: this name only
// forwards to them for code not yet moved over.
#include "ui/message_panels.h"
