/*
 * Turns answers on the configurator's pages into parameter writes on channel 0 and tells the
 * caller which page follows. Nothing is remembered between calls, so the caller passes in what
 * earlier pages settled, such as whether a switching valve was chosen. An option or button outside
 * those handled writes nothing and gives -1.
 */
#include "fieldbus/wizard_flow.h"

#include "catalogue/value_store.h"

namespace {

// Codes of 801, 803 and 804 the configurator writes.
enum : int {
    BETRIEB_UNIPOLAR_1 = 0,
    BETRIEB_UNIPOLAR_2 = 1,
    BETRIEB_BIPOLAR_2 = 2,
    BETRIEB_DIGEIN_2 = 3,
    MAGNET_OHNE_STROM = 0,
    MAGNET_MIT_STROM = 1,
    MAGNET_SCHALTEND = 2,
    VENTIL_STANDARD = 0,
    VENTIL_43_1MAGNET = 1,
};

void setze(int nr, int wert) { cSetParamValue(nr, 0, nullptr, wert, 0.0); }

}  // namespace

int iWizardSeite(int seite) { return seite >= WIZ_START && seite <= WIZ_BEREICH ? seite : WIZ_FERTIG; }

bool bWizardZweiMagnete(int knopf) { return knopf == VENTIL_SCHIEBER_2 || knopf == VENTIL_SCHALT_2; }

bool bWizardSchaltventil(int knopf) { return knopf == VENTIL_SCHALT_1 || knopf == VENTIL_SCHALT_2; }

int iWizardVentilKlick(int knopf, bool gesetzt, bool t209) {
    switch (knopf) {
    case VENTIL_SCHIEBER_1:
    case VENTIL_T209:
        // The 4/3-way valve on one solenoid is commanded like a two-solenoid valve.
        if (knopf == VENTIL_T209 ? gesetzt : t209) {
            setze(kWizParVentilTyp, VENTIL_43_1MAGNET);
            return WIZ_MAGNETE;
        }
        // Clearing the option box lands here too: 801 goes back to 0, because the page for two
        // solenoids, which would set it, is not visited.
        setze(kWizParVentilTyp, VENTIL_STANDARD);
        setze(kWizParBetriebsart, BETRIEB_UNIPOLAR_1);
        return WIZ_STROM;
    case VENTIL_SCHIEBER_2:
        // 801 is left alone here; iWizardMagnetModus sets it from the next page.
        setze(kWizParVentilTyp, VENTIL_STANDARD);
        return WIZ_MAGNETE;
    case VENTIL_DRUCKBEGRENZUNG:
    case VENTIL_DRUCKMINDER:
    case VENTIL_STROMREGEL:
    case VENTIL_DROSSEL:
        setze(kWizParBetriebsart, BETRIEB_UNIPOLAR_1);
        setze(kWizParVentilTyp, VENTIL_STANDARD);
        return WIZ_STROM;
    case VENTIL_SCHALT_1:
        setze(kWizParBetriebsart, BETRIEB_UNIPOLAR_1);
        // Set here because WIZ_STROM, whose answer would write 803, is skipped.
        setze(kWizParMagnetTyp, MAGNET_SCHALTEND);
        setze(kWizParVentilTyp, VENTIL_STANDARD);
        return WIZ_SIGNAL;
    case VENTIL_SCHALT_2:
        setze(kWizParMagnetTyp, MAGNET_SCHALTEND);
        setze(kWizParVentilTyp, VENTIL_STANDARD);
        return WIZ_MAGNETE;
    default:
        return -1;
    }
}

int iWizardMagnetModus(int option, bool schaltventil) {
    constexpr int modus[] = {BETRIEB_UNIPOLAR_2, BETRIEB_BIPOLAR_2, BETRIEB_DIGEIN_2};
    if (option < 0 || option > 2) return -1;
    setze(kWizParBetriebsart, modus[option]);
    if (option == 2) return WIZ_DIGEIN;
    // Option 0 has written 1 and leads to WIZ_STROM, or to WIZ_SIGNAL for a switching valve, whose
    // 803 is already set.
    return iWizardNachDigEin(schaltventil);
}

int iWizardNachDigEin(bool schaltventil) { return schaltventil ? WIZ_SIGNAL : WIZ_STROM; }

int iWizardStrommessung(int option) {
    if (option < 0 || option > 1) return -1;
    // The options run against the codes: option 0 writes 1, option 1 writes 0.
    setze(kWizParMagnetTyp, option == 0 ? MAGNET_MIT_STROM : MAGNET_OHNE_STROM);
    return WIZ_SIGNAL;
}

int iWizardSignalTyp(int option) {
    if (option < 0 || option >= kWizardSignalOptionen) return -1;
    // Stores the entry, not the option number: option 2 writes 3.
    setze(kWizParSignalTyp, kWizardSignalEintraege[option]);
    return WIZ_BEREICH;
}
