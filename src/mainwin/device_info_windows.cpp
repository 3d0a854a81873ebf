/*
 * Runs two windows that block until they are closed. The device overview lists the USB modules
 * again and again until the selection window gives a final answer. The data-set window builds its
 * form from the catalogue and shows readable forms of file name, date and time by writing them
 * into the value store for a while. It therefore has to save the original texts first and put them
 * back on the way out.
 */
#include "mainwin/device_info_windows.h"

#include <algorithm>
#include <array>
#include <vector>

#include "catalogue/form_descriptors.h"
#include "catalogue/state_access.h"
#include "catalogue/value_store.h"
#include "catalogue/window_frames.h"
#include "catalogue/window_selection.h"
#include "core/device_state.h"
#include "core/shared_texts.h"
#include "mainwin/port_selection.h"
#include "parwin/form_builder.h"
#include "qvllib/qvllib.h"
#include "ui/language.h"
#include "ui/message_box.h"
#include "ui/ui.h"

namespace {

constexpr int kHelpMCInfo = 70835;
constexpr int kMCInfoCtrlBreite = 200;
constexpr int kDateiNameParam = 10561, kDatumParam = 10562, kZeitParam = 10563;
constexpr std::size_t kInfoTexte = 4;  // descriptors: identity, file name, date, time
constexpr char kAbgeschnitten = '\xBB';  // "»" in the module's character set

constexpr int kMeldungOk = 0, kMeldungNachricht = 0, kMeldungFehler = 5;

int g_panel = 0;

}  // namespace

int iGetMCInfoPanel() { return g_panel; }

std::string sMCInfoDateiName(const std::string& name, int limit) {
    std::string t = name;
    // A name with ".par" anywhere in it gets no second one, which is why the cut below checks the
    // real end of the text.
    if (t.find(".par") == std::string::npos) t += ".par";
    if (limit > 0 && static_cast<int>(t.size()) > limit) {
        // The 5 characters held back are the mark and ".par". With limit 12, "abcdefghij.par"
        // keeps "abcdefg" and comes out exactly 12 long. A limit below 5 still gives the mark and
        // ".par".
        const std::size_t behalten = static_cast<std::size_t>(std::max(0, limit - 5));
        const bool endung = t.size() >= 4 && t.compare(t.size() - 4, 4, ".par") == 0;
        std::string kern = t.substr(0, endung ? t.size() - 4 : t.size());
        if (kern.size() > behalten) kern.resize(behalten);
        t = kern + kAbgeschnitten + ".par";
    }
    return t;
}

std::string sMCInfoDatum(const std::string& z) {
    // A text of any other length is shown as it is, so an empty entry gains no stray dots.
    if (z.size() != 8) return z;
    return z.substr(0, 2) + "." + z.substr(2, 2) + "." + z.substr(4, 4);
}

std::string sMCInfoZeit(const std::string& z) {
    if (z.size() != 6) return z;
    return z.substr(0, 2) + ":" + z.substr(2, 2) + ":" + z.substr(4, 2);
}

int iInitGeraeteInfo() {
    if (cGetInterface() != 1) return 0;
    int online = 0;
    for (;;) {
        std::vector<UsbDeviceInfo> liste;
        int anzahl = 0;
        // A failed listing and an empty one end the same way, with the message and result 0.
        if (qvl_SiUsbGetDeviceInfos(liste, anzahl) != 0 || anzahl <= 0) {
            iShowMeldung(kMeldungOk, kMeldungNachricht, 0, "",
                         sSprachText("Es wurde kein Kelvarin Gerät gefunden!\nBitte überprüfen Sie, dass ein Kelvarin "
                                     "Gerät angeschlossen und eingeschaltet ist.\n",
                                     "No Kelvarin device can be found on the system!\nPlease verify that a Kelvarin "
                                     "device is connected and switched on.",
                                     "La systéme n'a pas trouvé une appareil Kelvarin!\nVeuillez s.v.p. verifier, si "
                                     "une appareil Kelvarin est vraiment connecté et en service."),
                         -1);
            qvl_SiUsbFreeDeviceInfos(liste);
            return 0;
        }
        const int r = iShowUSBDeviceSelection(liste, anzahl, 0, &online);
        // Result -2 asks for a new listing, so the loop starts over; any other result ends the
        // overview, and online tells what the user chose.
        if (r != -2) {
            qvl_SiUsbFreeDeviceInfos(liste);
            return online;
        }
    }
}

void vInitMCInfo() {
    ParArray arr = psNewParArray(static_cast<int>(kInfoTexte));
    PnlArray pnls = psNewPnlArray(1);
    if (arr.empty() || pnls.empty()) {
        iShowMeldung(kMeldungOk, kMeldungFehler, 0, pcSprachText(TXT_SPEICHERFEHLER_TITEL),
                     pcSprachText(TXT_SPEICHERFEHLER), -1);
        return;
    }
    arr.clear();
    sPnlArray& pnl = pnls[0];
    const int n = iInitPanelCtrlAttribute("Z", vGetOKByte(), "m", arr, 0, 0);
    std::vector<int> numbers, types;
    cSelectPanelCtrlAttribute("Z", arr, 0, n, numbers, types, 0);

    // The display forms go into the stored texts of the file name, date and
    // time for as long as the window is shown; the texts are put back afterwards.
    constexpr std::array<int, 3> kFormen = {kDateiNameParam, kDatumParam, kZeitParam};
    std::array<std::string, 3> vorher;
    std::array<bool, 3> geformt{};
    for (int i = 0; i < n; ++i) {
        const auto it = std::find(kFormen.begin(), kFormen.end(), arr[static_cast<std::size_t>(i)].iParamNr);
        if (it == kFormen.end()) continue;
        const auto k = static_cast<std::size_t>(it - kFormen.begin());
        // A second descriptor of the same parameter must be skipped: it would read the display
        // form back as the original, and the restore would then keep it in the store.
        if (geformt[k]) continue;
        cGetParamValue(*it, 0, &vorher[k], nullptr, nullptr);
        // The length limit applies to the file name only, taken from the parameter's type length
        // less 6; a limit of 0 or below means no cut.
        const std::string anzeige = k == 0   ? sMCInfoDateiName(vorher[k], iGetCharTypeLen(kDateiNameParam) - 6)
                                    : k == 1 ? sMCInfoDatum(vorher[k])
                                             : sMCInfoZeit(vorher[k]);
        cSetParamValue(*it, 0, anzeige.c_str(), 0, 0.0);
        geformt[k] = true;
    }
    // A missing frame is only reported here; control still reaches the restore at the end, because
    // the texts have already been changed.
    if (cSelectPanelAttribute("Z", pnl, n) != 0) {
        iShowMeldung(kMeldungOk, kMeldungFehler, 0, " Interner Fehler!",
                     "Fenster 'Datei_Datensatz-Info' nicht gefunden!", -1);
    } else {
        iSetPanelValue(PANEL_VALUE_CTRL_WIDTH, kMCInfoCtrlBreite);
        iCreatePanel(arr, n, pnl, kHelpMCInfo);
        vWritePanel(arr, n, "m", 1, 0, 0);
        g_panel = pnl.iPanel;
        for (;;) {
            UiEvent ev;
            if (!uiWaitEvent(&ev)) break;
            if (ev.kind == UI_EVENT_PROGRAM_CLOSE) break;
            // A commit from any control of the panel closes the window, as nothing in it is
            // edited.
            if (ev.panel == pnl.iPanel && (ev.kind == UI_EVENT_COMMIT || ev.kind == UI_EVENT_CLOSE)) break;
        }
        g_panel = 0;
        // Takes back the control width set above, which is not tied to this panel and would
        // otherwise carry over to later forms.
        iSetPanelValue(-1, -1);
        vDestroyPanel(arr, n, pnl);
    }
    // Only texts that were really replaced are written back; the others were never read, and their
    // empty entries here would wipe the stored values.
    for (std::size_t k = 0; k < kFormen.size(); ++k)
        if (geformt[k]) cSetParamValue(kFormen[k], 0, vorher[k].c_str(), 0, 0.0);
    psDelParArray(arr);
}
