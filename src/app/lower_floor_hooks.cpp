#include "app/lower_floor_hooks.h"

#include "catalogue/state_params.h"
#include "comm/transfer_windows.h"
#include "comm/transfers.h"
#include "fieldbus/fieldbus_config.h"
#include "mainwin/check_reports.h"
#include "mainwin/transfer_choice.h"
#include "ui/help.h"
#include "ui/language.h"
#include "ui/message_box.h"

void vConnectLowerFloors() {
    uiSetLanguageSource(&iSpracheImSpeicher);
    DialogSources dialogs;
    dialogs.kindMuted = &bMeldungsArtStumm;
    dialogs.moduleName = &sModulNameImSpeicher;
    vSetDialogSources(dialogs);
    vSetChannelHelpContextSource(&iHilfeKontextKanalFunktion);

    TransferWindows windows;
    windows.showLimitReport = &cShowTestParError;
    windows.askParamSendSelection = &cShowParamSendSelection;
    vSetTransferWindows(windows);
    vWerteKommVerbinden();
    vFeldbusAnmelden();
}
