/*
 * Runs the modal windows in which the user picks a USB module or a serial port, looks at a
 * module's identity or renames it. Each one builds its panel, runs its own event loop until an
 * answer is given, and then takes the panel down and clears its handle in the shared state. The
 * module list opens the identity and name windows from inside its loop; these two are built from
 * the window catalogue and exchange their values through the set's parameters. The module list
 * therefore saves the parameters concerned beforehand and puts them back afterwards. At start-up
 * both selection windows are registered as callbacks for the connection test.
 */
#include "mainwin/port_selection.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <cstring>

#include "catalogue/window_frames.h"
#include "catalogue/value_store.h"
#include "catalogue/usb_identity.h"
#include "catalogue/window_selection.h"
#include "comm/connection_test.h"
#include "comm/connection.h"
#include "comm/read_snapshot.h"
#include "core/device_state.h"
#include "ui/help.h"
#include "ui/message_box.h"
#include "parwin/form_builder.h"
#include "resources/selection_panels.h"

namespace {

constexpr int kHelpUsb = 70830;
constexpr int kHelpUsbInfo = 90500;
constexpr int kGrau = 0x808080;     // lines of modules in use
constexpr int kSchwarz = 0x000000;

// Handles of the windows now open. Each window sets its own field once its panel exists and resets
// it to 0 when it is taken down.
struct State {
    int usbPanel = 0;
    int rsPanel = 0;
    int formPanel = 0;
};
State& st() {
    static State s;
    return s;
}

// Switches the wait cursor off for the life of a window and back as it was.
int charCount(const std::string& s) {
    int n = 0;
    // Counts the bytes that do not continue a UTF-8 sequence (those are 10xxxxxx), so "ü" counts
    // as one character although it takes two bytes.
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

bool equalNoCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::string statusText(bool inUse) {
    return inUse ? sSprachText("in Benutzung", "in use", "utilisé") : sSprachText("verfügbar", "available", "disponible");
}

// ---------------------------------------------------------------- USB list

struct UsbWin {
    int panel = 0;
    int mode = 1;
    std::vector<int> lineRecord;  // list line -> record index
    int current = -1;             // current line, -1 none
};

constexpr int kUsbSeriennummer = 10081;
constexpr int kUsbGeraeteName = 10087;
// The set's USB identity: serial number to device name.
constexpr std::array<int, 7> kUsbIdentitaet{10081, 10082, 10083, 10084, 10085, 10086, 10087};

// Reads only the text form of a parameter; the number outputs are not asked for. The text stays
// empty if the call writes nothing.
std::string textWert(int nr) {
    std::string t;
    cGetParamValue(nr, 0, &t, nullptr, nullptr);
    return t;
}

// Makes the check list behave like radio buttons by setting the state of every line. A line of -1
// clears all ticks.
void tickOnly(const UsbWin& w, int line) {
    for (int i = 0; i < static_cast<int>(w.lineRecord.size()); ++i)
        uiSetItemChecked(w.panel, P_USB_SELECTION, i, i == line);
}

void updateButtons(const UsbWin& w, const std::vector<UsbDeviceInfo>& list) {
    // Without a current line there is no record to look up; the index -1 must not reach
    // lineRecord.
    if (w.current < 0) return;
    const bool inUse = list[static_cast<std::size_t>(w.lineRecord[static_cast<std::size_t>(w.current)])].inUse;
    uiSetDimmed(w.panel, P_USB_CHANGE_TASTE, inUse);
    // Going on-line needs a free module and no connection already running.
    uiSetDimmed(w.panel, P_USB_ONLINE_TASTE, inUse || cGetKomFlag() != 0);
}

}  // namespace

int iGetUSBSelectionPanel() { return st().usbPanel; }
int iGetRS232SelectionPanel() { return st().rsPanel; }
int iGetUSBFormPanel() { return st().formPanel; }

int iEventUSBDeviceSelection_cb(const UiEvent& ev) {
    if (ev.kind != UI_EVENT_LEFT_DOUBLE_CLICK) return 0;
    // The On Line button is visible only in the overview, so its visibility tells the two modes
    // apart. The double click is posted as a press of the matching button and so runs through the
    // same checks in the event loop as a real press.
    if (uiGetVisible(ev.panel, P_USB_ONLINE_TASTE)) {
        if (!uiGetDimmed(ev.panel, P_USB_ONLINE_TASTE))
            uiPostUserEvent(UiEvent{ev.panel, P_USB_ONLINE_TASTE, UI_EVENT_COMMIT, 0, 0});
    } else {
        uiPostUserEvent(UiEvent{ev.panel, P_USB_OK_TASTE, UI_EVENT_COMMIT, 0, 0});
    }
    return 0;
}

int iShowUSBDeviceSelection(std::vector<UsbDeviceInfo>& list, int count, int mode, int* online) {
    if (online) *online = 0;
    // Keeps the loops below inside the vector whatever count the caller passes; a negative count
    // shows an empty list.
    count = std::clamp(count, 0, static_cast<int>(list.size()));
    UiWaitCursorOff cursor;
    UsbWin w;
    w.mode = mode;
    w.panel = iLoadAuswahlPanel(iGetMainPanelHandle(), P_USB);
    // A panel that cannot be loaded gives the same result as Cancel, and usbPanel has not been set
    // yet.
    if (w.panel <= 0) return -1;
    st().usbPanel = w.panel;
    const bool select = mode == 1;
    uiSetPanelTitle(w.panel, sSprachText("Geräte Übersicht", "Device overview", "Liste d'appareils"));
    uiSetText(w.panel, P_USB_T_TITEL,
              select ? sSprachText("Es wurden mehrere Kelvarin-Geräte am USB-Bus gefunden\nBitte wählen Sie das gewünschte Gerät aus:",
                            "Several Kelvarin devices are found on the USB-Bus\nPlease select the desired device:",
                            "Plusieurs d'appareils Kelvarin sont trouvés en bus USB\nVeuillez s.v.p. choisir l'appareil désirable:")
                     : sSprachText("Folgende Kelvarin-Geräte sind am USB-Bus angeschlossen:",
                            "The following Kelvarin devices are connected to the USB-Bus:",
                            "Les appareils Kelvarin suivants sond connectés au bus USB:"));
    uiSetText(w.panel, P_USB_T_SNR, sSprachText("Serienummer", "Serial number", "Numéro de serie"));
    uiSetText(w.panel, P_USB_T_BESCHR, sSprachText("Gerätename", "Device name", "Nom d'appareil"));
    uiSetText(w.panel, P_USB_T_STATUS, sSprachText("Status", "Status", "État"));
    uiSetCaption(w.panel, P_USB_CHANGE_TASTE, sSprachText("__Gerätename ändern", "C__hange device name", "__Changer nom d'appareil"));
    uiSetCaption(w.panel, P_USB_INFO_TASTE, sSprachText("Geräte __Info", "__Device Info", "__Info d'appareil"));
    uiSetCaption(w.panel, P_USB_NEW_TASTE, sSprachText("A__ktualisieren", "__Refresh", "Ac__tualisation"));
    uiSetCaption(w.panel, P_USB_ONLINE_TASTE,
                 sSprachText("__On Line gehen... ", "Activate __On Line... ", "Activer __On Line... "));
    uiSetCaption(w.panel, P_USB_ABBR_TASTE,
                 select ? sSprachText("__Abbrechen", "__Cancel", "__Annuler") : sSprachText("__Schliessen", "__Close", "__Fermer"));
    uiSetCaption(w.panel, P_USB_HELP_TASTE, sSprachText("__Hilfe", "__Help", "A__ide"));
    // Exactly one of OK and On Line stays visible. The double-click callback relies on this.
    if (select) {
        uiSetVisible(w.panel, P_USB_ONLINE_TASTE, false);
        // Return takes the module chosen.
        uiSetDefaultButton(w.panel, P_USB_OK_TASTE);
    } else {
        uiSetVisible(w.panel, P_USB_OK_TASTE, false);
        uiSetDimmed(w.panel, P_USB_ONLINE_TASTE, cGetKomFlag() != 0);
    }
    // Stays dimmed until a free module is current; the choice of the first line further down may
    // enable it.
    uiSetDimmed(w.panel, P_USB_CHANGE_TASTE, true);

    // One line per module of the maker; three columns, each under its
    // heading after a vertical line.
    {
        int t = 0, liste = 0, snr = 0, status = 0;
        uiGetGeometry(w.panel, P_USB_SELECTION, &t, &liste, nullptr, nullptr);
        uiGetGeometry(w.panel, P_USB_T_SNR, &t, &snr, nullptr, nullptr);
        uiGetGeometry(w.panel, P_USB_T_STATUS, &t, &status, nullptr, nullptr);
        // Column positions count from the left edge of the list, while the headings are placed in
        // the panel. With the list at 10 and a heading at 160 the column starts at 160 - 10 - 5 =
        // 145.
        uiSetListColumns(w.panel, P_USB_SELECTION, {snr - liste - 5, status - liste - 5});
    }
    for (int i = 0; i < count; ++i) {
        const UsbDeviceInfo& r = list[static_cast<std::size_t>(i)];
        if (r.vendorId != usGetVID()) continue;
        const std::string line = r.deviceName + "\t" + r.serialNumber + "\t" + statusText(r.inUse);
        const int item = uiAddItem(w.panel, P_USB_SELECTION, line, i);
        // Modules in use are listed in grey.
        if (item >= 0) uiSetItemTextColor(w.panel, P_USB_SELECTION, item, r.inUse ? kGrau : kSchwarz);
        w.lineRecord.push_back(i);
    }
    const int lines = static_cast<int>(w.lineRecord.size());
    // Every line beyond the first makes the window 13 higher and moves the buttons down.
    if (lines > 1) {
        // Three modules give 13 * 2 = 26. The same amount goes to the panel, the list and each
        // button, so the layout below the list keeps its spacing.
        const int extra = 13 * (lines - 1);
        int t = 0, l = 0, h = 0, wd = 0;
        uiGetPanelGeometry(w.panel, &t, &l, &h, &wd);
        uiSetPanelGeometry(w.panel, -1, -1, h + extra, -1);
        uiGetGeometry(w.panel, P_USB_SELECTION, &t, &l, &h, &wd);
        uiSetGeometry(w.panel, P_USB_SELECTION, -1, -1, h + extra, -1);
        for (int b : {P_USB_CHANGE_TASTE, P_USB_INFO_TASTE, P_USB_NEW_TASTE, P_USB_ONLINE_TASTE, P_USB_OK_TASTE,
                      P_USB_ABBR_TASTE, P_USB_HELP_TASTE}) {
            uiGetGeometry(w.panel, b, &t, &l, &h, &wd);
            uiSetGeometry(w.panel, b, t + extra, -1, -1, -1);
        }
    }
    uiSetCallback(w.panel, P_USB_SELECTION, iEventUSBDeviceSelection_cb);

    // A batch run has nobody to choose: it names the modules it found before
    // the window closes unanswered, so that the one wanted can be given.
    if (select && uiGetUnattended()) {
        std::string gefunden;
        uiGetText(w.panel, P_USB_T_TITEL, &gefunden);
        // The first module goes on a new line under the title text, the others follow after "; ".
        const char* trenner = "\n";
        for (const int rec : w.lineRecord) {
            const UsbDeviceInfo& r = list[static_cast<std::size_t>(rec)];
            gefunden += trenner + r.deviceName + " (" + r.serialNumber + ", " + statusText(r.inUse) + ")";
            trenner = "; ";
        }
        uiReportUnattended(uiGetPanelTitle(w.panel), gefunden);
    }

    // The first free module is chosen; a single module in use is ticked alone.
    for (int i = 0; i < lines; ++i)
        if (!list[static_cast<std::size_t>(w.lineRecord[static_cast<std::size_t>(i)])].inUse) {
            w.current = i;
            break;
        }
    if (w.current >= 0) {
        tickOnly(w, w.current);
        uiSetDimmed(w.panel, P_USB_CHANGE_TASTE, false);
        // If no line at all is listed, neither branch runs: current stays -1, and OK, Info and
        // renaming then do nothing.
        if (!select) uiSetDimmed(w.panel, P_USB_ONLINE_TASTE, cGetKomFlag() != 0);
    } else if (lines == 1) {
        w.current = 0;
        tickOnly(w, 0);
        if (!select) uiSetDimmed(w.panel, P_USB_ONLINE_TASTE, true);
    }

    uiInstallPopup(w.panel);
    int result = -1;
    bool done = false;
    auto currentRecord = [&]() -> int {
        return w.current >= 0 ? w.lineRecord[static_cast<std::size_t>(w.current)] : -1;
    };
    // Sets the result to the record index, not the list line, and switches the program to the
    // module's device type if its product number is known. False means that no line is current and
    // nothing was changed.
    auto choose = [&]() {
        const int rec = currentRecord();
        if (rec < 0) return false;
        const UsbDeviceInfo& r = list[static_cast<std::size_t>(rec)];
        const int dev = iGetDeviceFromPID(r.productId);
        if (dev >= 0) vSetDevice(dev);
        result = rec;
        return true;
    };
    while (!done) {
        UiEvent ev;
        // Leaving the loop here or on the close event returns -1, because result only gets another
        // value in branches that also end the loop.
        if (!uiWaitEvent(&ev)) break;  // the program closes
        if (ev.panel != w.panel) continue;
        if (ev.control == 0 && ev.kind == UI_EVENT_CLOSE) break;
        if (ev.control == P_USB_SELECTION &&
            (ev.kind == UI_EVENT_COMMIT || ev.kind == UI_EVENT_LEFT_CLICK)) {
            // A commit carries the line in data1; for a plain click the line is asked from the
            // list.
            const int line = ev.kind == UI_EVENT_COMMIT ? ev.data1 : uiGetIndex(w.panel, P_USB_SELECTION);
            if (line < 0 || line >= lines) continue;
            const bool inUse = list[static_cast<std::size_t>(w.lineRecord[static_cast<std::size_t>(line)])].inUse;
            if (select && inUse) {
                // The click may already have moved the tick, so the tick of the line chosen before
                // is restored. In the overview a module in use can become current, for instance to
                // look at its identity.
                tickOnly(w, w.current);  // a module in use cannot be chosen here
                continue;
            }
            w.current = line;
            tickOnly(w, line);
            updateButtons(w, list);
            continue;
        }
        if (ev.kind != UI_EVENT_COMMIT) continue;
        switch (ev.control) {
        case P_USB_CHANGE_TASTE: {
            const int rec = currentRecord();
            if (rec < 0 || uiGetDimmed(w.panel, P_USB_CHANGE_TASTE)) break;
            UsbDeviceInfo& r = list[static_cast<std::size_t>(rec)];
            // The name window edits the set's name; the set keeps its own
            // unless the module renamed is the connected one and took the name.
            const std::string satzName = textWert(kUsbGeraeteName);
            // On Cancel the name window has already put the parameters back itself, so nothing is
            // left to restore here.
            if (iShowUSBGeraeteNamenEingabe(r.deviceName) != 1) break;
            const std::string name = textWert(kUsbGeraeteName);
            UsbDeviceInfo renamed = r;
            renamed.deviceName = name;
            const int e = qvl_SiUsbWriteDeviceInfo(renamed, 2);
            // The connected module is recognised by its serial number, which the set holds in
            // parameter 10081. Without a connection that number proves nothing, hence the test of
            // the flag.
            const bool verbunden = cGetKomFlag() != 0 && r.serialNumber == textWert(kUsbSeriennummer);
            // The new name stays in the set only if the write succeeded and the module is the
            // connected one; in the other cases the parameter gets back the name saved above.
            if (e != 0 || !verbunden) cSetParamValue(kUsbGeraeteName, 0, satzName.c_str(), 0, 0.0);
            if (e == 0) {
                r.deviceName = name;
                // r refers to an element of this list and must not be used after the release. The
                // result -2 tells the caller to list the modules again, which also shows the new
                // name.
                qvl_SiUsbFreeDeviceInfos(list);
                result = -2;
                done = true;
            } else {
                // The link cannot store the name: the library's error is shown,
                // the old name and the window stay.
                const std::string why = qvlGetErrorText(e);
                iShowMeldung(0, 5, 1, "", why, -1);
            }
            break;
        }
        case P_USB_INFO_TASTE: {
            const int rec = currentRecord();
            if (rec < 0) break;
            // The identity window shows the chosen module's identity in the
            // set's parameters for as long as it is open; the set keeps the
            // connected module's.
            WerteSchnappschuss satz;
            // The order matters: save the identity, overwrite it with the module's, show it,
            // restore it. vShowUSBInfo returns only after its window is closed, so the restore
            // cannot come too early.
            satz.merke(kUsbIdentitaet);
            vSetUSBParamValues(list[static_cast<std::size_t>(rec)]);
            vShowUSBInfo();
            satz.zurueck();
            break;
        }
        case P_USB_NEW_TASTE:
            qvl_SiUsbFreeDeviceInfos(list);
            result = -2;
            done = true;
            break;
        case P_USB_OK_TASTE:
            if (choose()) done = true;
            break;
        case P_USB_ONLINE_TASTE: {
            // The dimmed state is tested first because choose() already switches the device type.
            // A press that does not count must not have that effect.
            if (uiGetDimmed(w.panel, P_USB_ONLINE_TASTE) || !choose()) break;
            const UsbDeviceInfo& r = list[static_cast<std::size_t>(result)];
            // The serial number is handed on only if the product number belongs to a known device;
            // otherwise no particular module is asked for.
            vSetDesiredUSBDevice(iGetDeviceFromPID(r.productId) >= 0 ? r.serialNumber.c_str() : NO_DESIRED_USB_DEVICE);
            if (online) *online = 1;
            done = true;
            break;
        }
        case P_USB_ABBR_TASTE:
            result = -1;
            done = true;
            break;
        case P_USB_HELP_TASTE:
            iShowHelpNumber(kHelpUsb);
            break;
        default:
            break;
        }
    }
    // Every way out of the loop passes here, so the handle in the shared state never outlives the
    // window.
    uiRemovePopup(w.panel);
    uiDiscardPanel(w.panel);
    st().usbPanel = 0;
    return result;
}

std::string sRs232Label(const SerialPortInfo& port) {
    // A port the system describes not (a pseudo-terminal, a port of the
    // ports setting without a description) is named by its path alone.
    if (port.description.empty()) return port.portName;
    std::string label = port.portName + " (" + port.description + ")";
    // Counted in characters, not bytes, so umlauts do not shorten a label early. A label of 40
    // characters stays whole; one of 45 becomes 38 plus "..)", that is 41.
    if (charCount(label) >= 41) label = sCutText(label, 38) + "..)";
    return label;
}

int iShowRS232PortSelection(const std::vector<SerialPortInfo>& list, int count, const std::string& wanted) {
    count = std::clamp(count, 0, static_cast<int>(list.size()));
    if (count > kMaxRs232Ports) {
        std::fprintf(stderr, "port list: %d ports, only the first %d are shown\n", count, kMaxRs232Ports);
        count = kMaxRs232Ports;
    }
    // Must stay ahead of the radio button code, which writes radio[0] without a further check.
    if (count == 0) return -1;
    UiWaitCursorOff cursor;
    const int panel = iLoadAuswahlPanel(iGetMainPanelHandle(), P_RS232);
    if (panel <= 0) return -1;
    st().rsPanel = panel;
    uiSetPanelTitle(panel, sSprachText("RS232 Schnittstellen Übersicht", "RS232 interface overview", "Liste d'interfaces RS232"));
    uiSetText(panel, P_RS232_T_TITEL,
              sSprachText("Bitte wählen Sie die gewünschte RS232 Schnittstelle aus:",
                   "Please select the desired RS232 interface:",
                   "Veuillez s.v.p. choisir l'interface RS232 désirable:"));
    uiSetCaption(panel, P_RS232_ABBR_TASTE, sSprachText("__Abbrechen", "__Cancel", "__Annuler"));
    uiSetCaption(panel, P_RS232_HELP_TASTE, sSprachText("__Hilfe", "__Help", "A__ide"));
    // Return takes the port chosen.
    uiSetDefaultButton(panel, P_RS232_OK_TASTE);

    // radio[i] is the control for list[i]. The panel brings only the first button; the others are
    // copies of it, each 30 lower than the one before.
    std::vector<int> radio(static_cast<std::size_t>(count));
    int t = 0, l = 0, h = 0, wd = 0;
    uiGetGeometry(panel, P_RS232_WAHL, &t, &l, &h, &wd);
    radio[0] = P_RS232_WAHL;
    for (int i = 1; i < count; ++i)
        radio[static_cast<std::size_t>(i)] = uiDuplicateControl(panel, P_RS232_WAHL, panel, t + 30 * i, l);
    for (int i = 0; i < count; ++i)
        uiSetCaption(panel, radio[static_cast<std::size_t>(i)], sRs232Label(list[static_cast<std::size_t>(i)]));
    if (count > 1) {
        // Four ports give 30 * 3 = 90, the distance from the first button to the last.
        const int extra = 30 * (count - 1);
        int pt = 0, pl = 0, ph = 0, pw = 0;
        uiGetPanelGeometry(panel, &pt, &pl, &ph, &pw);
        uiSetPanelGeometry(panel, -1, -1, ph + extra, -1);
        for (int b : {P_RS232_OK_TASTE, P_RS232_ABBR_TASTE, P_RS232_HELP_TASTE}) {
            uiGetGeometry(panel, b, &pt, &pl, &ph, &pw);
            uiSetGeometry(panel, b, pt + extra, -1, -1, -1);
        }
    }
    // Falls back to the first port if the wanted one is not in the list, so that OK always has a
    // valid answer even if no button was touched.
    int chosen = 0;
    for (int i = 0; i < count; ++i)
        if (equalNoCase(list[static_cast<std::size_t>(i)].portName, wanted)) {
            chosen = i;
            break;
        }
    for (int i = 0; i < count; ++i) uiSetInt(panel, radio[static_cast<std::size_t>(i)], i == chosen ? 1 : 0);

    uiInstallPopup(panel);
    int result = -1;
    for (bool done = false; !done;) {
        UiEvent ev;
        if (!uiWaitEvent(&ev)) break;
        if (ev.panel != panel) continue;
        if (ev.control == 0 && ev.kind == UI_EVENT_CLOSE) break;
        if (ev.kind != UI_EVENT_COMMIT) continue;
        // The copies get their control numbers at run time, so they cannot be cases of the switch;
        // the position in radio gives the port index.
        const auto it = std::find(radio.begin(), radio.end(), ev.control);
        if (it != radio.end()) {
            chosen = static_cast<int>(it - radio.begin());
            // Sets all buttons, since the buttons that were not pressed have to be cleared here.
            for (int i = 0; i < count; ++i) uiSetInt(panel, radio[static_cast<std::size_t>(i)], i == chosen ? 1 : 0);
            continue;
        }
        switch (ev.control) {
        // Only the first ports of the list are ever left out of sight from the end, so the button
        // index is also the index in the caller's list.
        case P_RS232_OK_TASTE: result = chosen; done = true; break;
        case P_RS232_ABBR_TASTE: result = -1; done = true; break;
        case P_RS232_HELP_TASTE: iShowHelpNumber(kHelpUsb); break;
        default: break;
        }
    }
    uiRemovePopup(panel);
    uiDiscardPanel(panel);
    st().rsPanel = 0;
    return result;
}

namespace {

// Builds the form of window key 'R' or 'r'; returns its descriptor count, or
// -1 when the catalogue has no such window (the message has been shown).
int buildUsbForm(char key, const char* missing, ParArray& arr, sPnlArray& pnl, int helpContext,
                 int editableNr = 0) {
    const std::string k(1, key);
    const int n = iInitPanelCtrlAttribute(k, vGetOKByte(), "t", arr, 0, 0);
    std::vector<int> numbers;
    std::vector<int> types;
    cSelectPanelCtrlAttribute(k, arr, 0, n, numbers, types, 0);
    // Makes the control of one parameter editable. This has to happen between the selection of the
    // attributes and iCreatePanel, which builds the controls from them. With editableNr 0 nothing
    // is changed.
    for (int i = 0; i < n; ++i)
        if (editableNr != 0 && arr[static_cast<std::size_t>(i)].iParamNr == editableNr)
            arr[static_cast<std::size_t>(i)].iCtrlMode = 1;
    if (cSelectPanelAttribute(k, pnl, n) != 0) {
        iShowMeldung(0, 5, 1, " Interner Fehler!", missing, -1);
        // No panel has been created and formPanel is untouched, but the caller must still call
        // endUsbForm to undo the flags and panel values it set.
        return -1;
    }
    iCreatePanel(arr, n, pnl, helpContext);
    st().formPanel = pnl.iPanel;
    vWritePanel(arr, n, "t", 1, 0, 0);
    return n;
}

// Undoes what the two form windows set up, including the flag and the panel values they set before
// building. It is also called after a failed build: vShowUSBInfo then passes n = -1, which is
// raised to 0.
void endUsbForm(ParArray& arr, int n, sPnlArray& pnl) {
    vDestroyPanel(arr, std::max(n, 0), pnl);
    st().formPanel = 0;
    iSetPanelValue(-1, -1);
    vSetParamFensterFlag(0);
    vSetGeneralCloseFlag(0);
    psDelParArray(arr);
}

}  // namespace

void vShowUSBInfo() {
    ParArray arr = psNewParArray(7);
    arr.clear();
    sPnlArray pnl;
    vSetParamFensterFlag(1);
    iSetPanelValue(PANEL_VALUE_CTRL_WIDTH, 300);
    iSetPanelValue(PANEL_VALUE_UNIT_GAP, 0);
    iSetPanelValue(PANEL_VALUE_UNIT_WIDTH, 0);
    const int n = buildUsbForm('R', "Fenster 'Configuration_Interface' nicht gefunden!", arr, pnl, kHelpUsbInfo);
    if (n >= 0) {
        for (;;) {
            UiEvent ev;
            if (!uiWaitEvent(&ev)) break;
            if (ev.panel != pnl.iPanel) continue;
            if (ev.control == 0 && ev.kind == UI_EVENT_CLOSE) break;
            // OK and Cancel both just close. Other commits are ignored, so this window stores no
            // entry. The test for control > 0 keeps an event of the panel itself (control 0) from
            // matching a button handle that is 0.
            if (ev.kind == UI_EVENT_COMMIT && ev.control > 0 &&
                (ev.control == pnl.iOkBtn || ev.control == pnl.iAbbrechenBtn))
                break;
        }
    }
    endUsbForm(arr, n, pnl);
}

int iShowUSBGeraeteNamenEingabe(const std::string& currentName) {
    ParArray arr;
    sPnlArray pnl;
    vSetParamFensterFlag(1);
    iSetPanelValue(PANEL_VALUE_CTRL_WIDTH, 400);
    // The catalogue shows the name read-only elsewhere; here it is the entry.
    const int n = buildUsbForm('r', "Fenster 'Geräte Name' nicht gefunden!", arr, pnl, -1, kUsbGeraeteName);
    // No parameter has been written yet, so there is nothing to put back.
    if (n < 0) {
        endUsbForm(arr, 0, pnl);
        return 0;
    }
    // A copy of the values as the window found them, put back on Cancel:
    // taken before the module's name goes into the set's.
    struct Saved {
        std::string text;
        int i = 0;
        double d = 0.0;
    };
    // One entry per descriptor, in the order of arr. The restore loop pairs both by index, so arr
    // must not be reordered in between.
    std::vector<Saved> saved(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        Saved& s = saved[static_cast<std::size_t>(i)];
        cGetParamValue(arr[static_cast<std::size_t>(i)].iParamNr, 0, &s.text, &s.i, &s.d);
    }
    // The name control edits parameter 10087; the window's text line (the
    // other descriptor) names the current device.
    const std::string heading =
        sSprachText("Aktueller Geräte Name:", "Current device name:", "Nom d'appareil actuel:") + std::string(" ") + currentName;
    // The form was filled while it was built, so the panel is written again to show this module's
    // name instead of the set's.
    cSetParamValue(kUsbGeraeteName, 0, currentName.c_str(), 0, 0.0);
    vWritePanel(arr, n, "t", 0, 0, 0);
    // Index of the descriptor of the name field. It stays -1 if the form has none; OK then stores
    // nothing more but still returns 1.
    int entry = -1;
    for (int i = 0; i < n; ++i) {
        const sParArray& d = arr[static_cast<std::size_t>(i)];
        if (d.iParamNr == kUsbGeraeteName) entry = i;
        else if (d.iCtrl > 0) uiSetText(d.iPanel, d.iCtrl, heading);
    }
    int result = 0;
    for (;;) {
        UiEvent ev;
        if (!uiWaitEvent(&ev)) break;
        if (ev.kind != UI_EVENT_COMMIT && ev.kind != UI_EVENT_CLOSE) continue;
        if (ev.control == 0 && ev.kind == UI_EVENT_CLOSE && ev.panel == pnl.iPanel) break;
        if (ev.control > 0 && ev.control == pnl.iOkBtn && ev.panel == pnl.iPanel) {
            if (entry >= 0) {
                const auto& d = arr[static_cast<std::size_t>(entry)];
                iStoreFormCtrlValue(arr, n, d.iPanel, d.iCtrl);  // an entry not yet committed counts
            }
            result = 1;
            break;
        }
        if (ev.control > 0 && ev.control == pnl.iAbbrechenBtn && ev.panel == pnl.iPanel) break;
        // Entries go into the parameters as soon as they are committed, not only on OK. That is
        // why leaving without OK has to restore them.
        iStoreFormCtrlValue(arr, n, ev.panel, ev.control);
    }
    // Covers Cancel, the close event and the end of the program. It must run before endUsbForm,
    // which deletes arr and with it the parameter numbers. After OK the new name stays in
    // parameter 10087, where the caller reads it.
    if (result == 0)
        for (int i = 0; i < n; ++i) {
            const sParArray& d = arr[static_cast<std::size_t>(i)];
            const Saved& s = saved[static_cast<std::size_t>(i)];
            cSetParamValue(d.iParamNr, 0, s.text.c_str(), s.i, s.d);
        }
    endUsbForm(arr, n, pnl);
    return result;
}

void vRegisterGeraeteAuswahl() {
    vSetUsbAuswahl([](std::vector<UsbDeviceInfo>& list, int count) {
        // The connection test always gets the selection mode. It has no use for the on-line
        // answer; the null pointer is checked before each write.
        return iShowUSBDeviceSelection(list, count, 1, nullptr);
    });
    vSetPortAuswahl([](const std::vector<SerialPortInfo>& list, int count, const std::string& current) {
        return iShowRS232PortSelection(list, count, current);
    });
}
