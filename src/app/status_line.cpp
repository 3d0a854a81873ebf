// The status line of the main window: line 0 for the program, line c + 1 for
// channel c; only the current channel's line is written. Its texts read alike
// in every language, except the note of an available update.
#include "app/menus.h"

#include <functional>

#include "app/menu_commands.h"
#include "app/panel_callbacks.h"

#include "catalogue/selection.h"
#include "catalogue/value_store.h"
#include "core/device_state.h"
#include "ui/language.h"
#include "ui/status_bar.h"

namespace {

constexpr int kZeileProgramm = 0;
// Read through the value store in the teach-in step of kanalZeileOnline, with 0 as the default.
constexpr int kParamTeachIn = 100104;

// Empty until vSetFehlerRahmenHandler installs a handler; vZeigeFehlerRahmen tests for that, so
// the status line can be refreshed before one is set.
std::function<void(int, int)> g_fehlerRahmen;

void vZeigeFehlerRahmen(int kanal, bool zeigen) {
    if (g_fehlerRahmen) g_fehlerRahmen(kanal, zeigen ? 1 : 0);
}

// The states read alike in every language; only the update note has a text
// per language.
constexpr const char* kKeinLesen = "no read";
constexpr const char* kInkonsistent = "Parameter inconsistency";
// Indexed by bits 1-2 of status byte 1; the order must match kZustandFarbe in kanalZeileOnline.
constexpr const char* kZustand[] = {"Init", "Disabled", "Hold", "Active"};
// Indexed by bits 5-6 of status byte 1. The empty fourth entry keeps index 3 inside the table and
// blanks the field.
constexpr const char* kBedienung[] = {"Remote", "Local", "Remote ORVA", ""};
constexpr const char* kTeachIn[] = {"Teach-In: Playback", "Teach-In: Recording", "Teach-In: Memory full"};
constexpr SprachText kUpdate = {{"ORVA Update vorhanden", "ORVA update available", "ORVA mise à jour disponible"}};

void schreibe(int line, int field, const std::string& text, int back = STATUS_FARBE_LINIE) {
    iWriteStatuszeile(line, text, field, STATUS_FARBE_SCHWARZ, back);
}

// Takes the fieldbus state from bits 10-11 of the status word, which are bits 2-3 of status byte
// 2. With byte 2 = 0x0C the index is 3: "Operational" for types C and D, "DP_Error" for B. Any
// other type gives an empty text, which clears the field.
std::string feldbusText(int wort) {
    const int zustand = (wort >> 10) & 3;
    switch (cGetFeldbus()) {
        case 'C':
        case 'D': {
            static constexpr const char* kCan[] = {"Initialising", "Stop", "Pre-Operational", "Operational"};
            return kCan[zustand];
        }
        case 'B': {
            static constexpr const char* kDp[] = {"Wait_Param", "Wait_Config", "Data_Exchange", "DP_Error"};
            return kDp[zustand];
        }
        default: return {};
    }
}

// Decodes the stored status bytes into the channel's fields. Each field is written on every call,
// with an empty text where its flag or bit is off, so nothing stale stays from the last refresh.
// Example: b1 = 0x47 gives state index 3 ("Active", green), bit 3 clear ("Ready"), no warning, and
// operation index 2 ("Remote ORVA").
void kanalZeileOnline(int line, int kanal) {
    const int b1 = cGetStatusByte(1, kanal);
    const int wort = (cGetStatusByte(2, kanal) << 8) | b1;

    schreibe(line, 2, cGetParamInkonFlag() ? kInkonsistent : "",
             cGetParamInkonFlag() ? STATUS_FARBE_GELB : STATUS_FARBE_LINIE);
    // The fieldbus state goes to the program's line, not to the channel's.
    schreibe(kZeileProgramm, 8, feldbusText(wort));

    static constexpr int kZustandFarbe[] = {STATUS_FARBE_ROT, STATUS_FARBE_ROT, STATUS_FARBE_GELB, STATUS_FARBE_GRUEN};
    const int z = (b1 >> 1) & 3;
    schreibe(line, 8, kZustand[z], kZustandFarbe[z]);

    const bool fehler = (b1 & 0x08) != 0;
    schreibe(line, 9, fehler ? "Error" : "Ready", fehler ? STATUS_FARBE_ROT : STATUS_FARBE_GRUEN);
    // Called with false as well, so that the handler learns when the error bit has cleared.
    vZeigeFehlerRahmen(kanal, fehler);
    // The field answers clicks only where the diagnosis window exists.
    const bool klick = fehler && pGetMenuBefehl(49) != nullptr;
    iSetModeStatuszeile(line, 9, klick ? 1 : 0, klick ? UiCallback(iActivateDiagnose_cb) : UiCallback{});

    schreibe(line, 7, (b1 & 0x10) ? "Warning" : "", (b1 & 0x10) ? STATUS_FARBE_GELB : STATUS_FARBE_LINIE);
    schreibe(line, 6, kBedienung[(b1 >> 5) & 3]);
    schreibe(line, 5, cGetHandbetriebFlag() ? ((b1 & 0x80) ? "Manual" : "Automatic") : "");
    // 0x100 is bit 0 of status byte 2, and 0x1000 below is its bit 4. Each shows only if the
    // matching device flag is set too.
    const bool opt = cGetKlinieKorr() && (wort & 0x100);
    schreibe(line, 4, opt ? "Optimisation" : "", opt ? STATUS_FARBE_GRUEN : STATUS_FARBE_LINIE);
    const bool derating = cGetTempDeratingFlag() && (wort & 0x1000);
    schreibe(line, 3, derating ? "Derating" : "", derating ? STATUS_FARBE_GELB : STATUS_FARBE_LINIE);
    std::string teach;
    int teachFarbe = STATUS_FARBE_LINIE;
    if (cGetTeachInFlag()) {
        // Values other than 1 to 3 leave the text empty and the background in the line colour.
        switch (iGetIntParamValue(kParamTeachIn, kanal, 0)) {
            case 1: teach = kTeachIn[0]; teachFarbe = STATUS_FARBE_GRUEN; break;
            case 2: teach = kTeachIn[1]; teachFarbe = STATUS_FARBE_GELB; break;
            case 3: teach = kTeachIn[2]; teachFarbe = STATUS_FARBE_ROT; break;
            default: break;
        }
    }
    schreibe(line, 1, teach, teachFarbe);
}

}  // namespace

void vSetFehlerRahmenHandler(std::function<void(int, int)> handler) { g_fehlerRahmen = std::move(handler); }

// Rewrites the program line, then the current channel's line, from the stored state; the status
// bytes shown are those last stored, for instance by the status tick.
void vRefreshStatusLine() {
    const bool online = cGetKomFlag() != 0;
    // The interface the program talks over, whether a module answers or
    // not: with a port set, its name is what tells the user where it looks.
    std::string schnittstelle;
    if (cGetInterface() == 1) schnittstelle = cGetQVLV2Flag() ? "USB (v2)" : "USB (v1)";
    else schnittstelle = pcGetRS232Port();
    schreibe(kZeileProgramm, 1, schnittstelle);
    schreibe(kZeileProgramm, 2, online ? "ON-Line" : "OFF-Line", online ? STATUS_FARBE_GRUEN : STATUS_FARBE_ROT);
    // Field 11 is only cleared here, when off-line; on-line this function leaves it alone.
    if (!online) schreibe(kZeileProgramm, 11, "");
    // Demo mode takes precedence: "no read" appears only outside it, while polling is switched
    // off.
    schreibe(kZeileProgramm, 3, cGetDemoFlag() ? "Demo" : cGetTimerFlag() ? "" : kKeinLesen);

    // The status tick sets 1 for a newer version and 2 for an outdated one; 2 is marked yellow.
    // Any other value clears both the note and its click callback.
    const int update = cGetUpdateAvailableFlag();
    if (update == 1 || update == 2) {
        schreibe(kZeileProgramm, 4,
                 sSprachText(kUpdate),
                 update == 2 ? STATUS_FARBE_GELB : STATUS_FARBE_LINIE);
        const bool klick = pGetMenuBefehl(68) != nullptr;
        iSetModeStatuszeile(kZeileProgramm, 4, klick ? 1 : 0, klick ? UiCallback(iActivateUpdate_cb) : UiCallback{});
    } else {
        schreibe(kZeileProgramm, 4, "");
        iSetModeStatuszeile(kZeileProgramm, 4, 0, {});
    }

    const int kanal = iGetKanalNr();
    const int line = kanal + 1;
    if (online) {
        kanalZeileOnline(line, kanal);
    } else {
        // Off-line the status bytes say nothing current, so the fields are blanked, and the click
        // on field 9 is withdrawn in case an error had enabled it.
        for (int feld : {1, 2, 6, 7, 8, 9, 3, 4, 5}) schreibe(line, feld, "");
        iSetModeStatuszeile(line, 9, 0, {});
    }
}
