#pragma once
// Shared between the files of the shared dialogs.
#include "ui/message_box.h"
#include "ui/text1252.h"

// Waits for one press of the panel's OK button, its close box or the
// program-wide close flag (a scripted answer presses OK).
void vWaitForOk(int panel, int ok);
void vRecordMeldung(const MeldungInfo& info);

// The sources registered with vSetDialogSources.
const DialogSources& rDialogSources();
