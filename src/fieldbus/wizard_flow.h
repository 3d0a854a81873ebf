#pragma once
// The device configurator's answers as parameters: what each choice of its
// pages writes into the data set (channel 0) and which page follows. No
// windows here; the configurator's pages call these.

// Pages of the configurator.
enum WizardSeite : int {
    WIZ_START = 0,
    WIZ_GERAET = 1,     // part number or card type
    WIZ_VENTIL = 2,     // valve type (devices without controllers)
    WIZ_MAGNETE = 3,    // command mode for two solenoids
    WIZ_DIGEIN = 4,     // the digital input for solenoid 2
    WIZ_STROM = 5,      // current measurement
    WIZ_SIGNAL = 6,     // command signal type
    WIZ_BEREICH = 7,    // cable break, interface and reference ranges
    WIZ_FERTIG = 10,
};
// Any page number the configurator does not show (8, 9, others) is the finish page.
int iWizardSeite(int seite);

// Buttons of the valve page (P_VALVE): the eight types, the option box of
// the first one and the Manual button.
enum WizardVentil : int {
    VENTIL_SCHIEBER_1 = 0,   // spool valve, one solenoid
    VENTIL_SCHIEBER_2 = 1,   // spool valve, two solenoids
    VENTIL_DRUCKBEGRENZUNG = 2,
    VENTIL_DRUCKMINDER = 3,
    VENTIL_STROMREGEL = 4,
    VENTIL_DROSSEL = 5,
    VENTIL_SCHALT_1 = 6,     // switching valve, one solenoid
    VENTIL_SCHALT_2 = 7,     // switching valve, two solenoids
    VENTIL_T209 = 8,         // the 4/3-way valve driven by one solenoid (option of the first type)
    VENTIL_MANUELL = 9,
};

// A click on a valve-page button: `gesetzt` is the button's state after the
// click, `t209` the option box's. Writes 801, 803 and 804 as the button asks
// and returns the page that Next leads to; -1 leaves it as it was.
int iWizardVentilKlick(int knopf, bool gesetzt, bool t209);
// Types that need two solenoid outputs (dimmed on a device with at most one).
bool bWizardZweiMagnete(int knopf);
// Switching valves: their solenoids have no current measurement, so the
// current-measurement page is skipped after them.
bool bWizardSchaltventil(int knopf);

// Page 3, option 0 .. 2: 801 := 1, 2 or 3; the next page.
int iWizardMagnetModus(int option, bool schaltventil);
// Page 4: the next page.
int iWizardNachDigEin(bool schaltventil);
// Page 5, option 0 with, 1 without current measurement (803); the next page.
int iWizardStrommessung(int option);
// Page 6: the entries of 501 that the options offer, in order.
inline constexpr int kWizardSignalEintraege[] = {0, 1, 3, 4, 5};
inline constexpr int kWizardSignalOptionen = 5;
// Stores the code of the option's entry into 501; the next page.
int iWizardSignalTyp(int option);

// Parameters the configurator writes.
enum : int {
    kWizParBetriebsart = 801,
    kWizParMagnet2 = 802,
    kWizParMagnetTyp = 803,
    kWizParVentilTyp = 804,
    kWizParSignalTyp = 501,
    kWizParKabelbruch = 505,
    kWizParKabelbruchMin = 506,
    kWizParKabelbruchMax = 507,
    kWizParInterfaceMin = 508,
    kWizParInterfaceMax = 509,
    kWizParReferenzMin = 514,
    kWizParReferenzMax = 515,
};
