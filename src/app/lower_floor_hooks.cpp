#include "app/lower_floor_hooks.h"

#include "analysis/command_window_frame.h"
#include "app/panel_callbacks.h"
#include "app/program_hooks.h"
#include "app/status_tick.h"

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
    // The about box closes on a click, a key or its close box.
    vSetInfoCallback(iCloseInfo_cb);
    // The command windows keep the recording window and the individual data
    // running beside them, through whatever the program has registered.
    BefehlsAnalyseDienste dienste;
    dienste.signalAufzeichnung = [](int mode) {
        const auto& h = rProgramHooks();
        return h.initSignalAufzeichnung ? h.initSignalAufzeichnung(mode) : 0;
    };
    dienste.individuelleDaten = [](int mode) {
        const auto& h = rProgramHooks();
        if (h.initIndividuelleDaten) h.initIndividuelleDaten(mode);
    };
    vSetBefehlsAnalyseDienste(std::move(dienste));

    TransferWindows windows;
    windows.showLimitReport = &cShowTestParError;
    windows.askParamSendSelection = &cShowParamSendSelection;
    vSetTransferWindows(windows);
    vWerteKommVerbinden();
    vFeldbusAnmelden();
    // No status tick while a transfer runs.
    vSetStatusPollRuhe([](bool ruhe) { vSetStatusTimerEnabled(!ruhe); });
}
