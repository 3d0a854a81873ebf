// Data carried over once from the catalogue's unit and value-text tables; edited
// by hand. Its rows are checked by the catalogue tests.
#include "catalogue/value_text_tables.h"

namespace partexts {

// Holds display data for numbered parameters in German, English and French: unit rows that cover
// number ranges, and lists of value texts that valueTable picks by exact number. Both ends belong
// to a row, so {506, 509} covers four parameters; its typeParam 501 is a parameter whose own texts
// come from kValues1. The ranges do not overlap, and no number here also has a value table. The
// rows are not fully sorted (200112 stands before 10104), so a binary search could miss entries.
// Fewer than 163 initializers would still compile and leave zeroed rows with null texts.
const std::array<UnitRow, 163> kUnitRows = {{
    {140, 141, UnitKind::Fixed, 0, 0, {"°C", "°C", "°C"}},
    {142, 142, UnitKind::Fixed, 0, 0, {"%/°C", "%/°C", "%/°C"}},
    {185, 185, UnitKind::U, 0, 0, {"", "", ""}},
    {186, 186, UnitKind::Us, 0, 0, {"", "", ""}},
    {187, 188, UnitKind::Us2, 0, 0, {"", "", ""}},
    {189, 189, UnitKind::Fixed, 0, 0, {"s", "s", "s"}},
    {206, 206, UnitKind::Fixed, 0, 0, {"%", "%", "%"}},
    {302, 302, UnitKind::Fixed, 0, 0, {"Eigene Einheit", "Free unit", "Unité propre"}},
    {506, 509, UnitKind::S, 501, 0, {"", "", ""}},
    {511, 511, UnitKind::Fixed, 0, 0, {"%", "%", "%"}},
    {512, 513, UnitKind::Fixed, 0, 0, {"", "", ""}},
    {514, 515, UnitKind::Fixed, 0, 0, {"%", "%", "%"}},
    {605, 611, UnitKind::Fixed, 0, 0, {"%", "%", "%"}},
    {703, 706, UnitKind::Fixed, 0, 0, {"s", "s", "s"}},
    {707, 708, UnitKind::Us, 0, 0, {"", "", ""}},
    {709, 712, UnitKind::Us2, 0, 0, {"", "", ""}},
    {806, 806, UnitKind::Fixed, 0, 0, {"", "", ""}},
    {906, 907, UnitKind::I, 0, 0, {"", "", ""}},
    {909, 909, UnitKind::Fixed, 0, 0, {"Hz", "Hz", "Hz"}},
    {910, 910, UnitKind::I, 0, 0, {"", "", ""}},
    {911, 912, UnitKind::Fixed, 0, 0, {"%", "%", "%"}},
    {913, 913, UnitKind::Fixed, 0, 0, {"ms", "ms", "ms"}},
    {914, 914, UnitKind::Fixed, 0, 0, {"%", "%", "%"}},
    {917, 918, UnitKind::I, 0, 0, {"", "", ""}},
    {920, 937, UnitKind::Fixed, 0, 0, {"%", "%", "%"}},
    {1085, 1085, UnitKind::U, 0, 0, {"", "", ""}},
    {1206, 1209, UnitKind::SInc, 1201, 0, {"", "", ""}},
    {1210, 1211, UnitKind::U, 0, 0, {"", "", ""}},
    {1212, 1213, UnitKind::Fixed, 0, 0, {"", "", ""}},
    {1215, 1216, UnitKind::U, 0, 0, {"", "", ""}},
    {1217, 1217, UnitKind::UInc, 0, 0, {"", "", ""}},
    {1218, 1218, UnitKind::Fixed, 0, 0, {"", "", ""}},
    {1220, 1220, UnitKind::Us, 0, 0, {"", "", ""}},
    {1302, 1303, UnitKind::Fixed, 0, 0, {"", "", ""}},
    {1305, 1306, UnitKind::Fixed, 0, 0, {"", "", ""}},
    {1307, 1308, UnitKind::Fixed, 0, 0, {"s", "s", "s"}},
    {1309, 1312, UnitKind::U, 0, 0, {"", "", ""}},
    {1314, 1315, UnitKind::Fixed, 0, 0, {"s", "s", "s"}},
    {1316, 1318, UnitKind::Fixed, 0, 0, {"", "", ""}},
    {1319, 1322, UnitKind::U, 0, 0, {"", "", ""}},
    {1323, 1324, UnitKind::Fixed, 0, 0, {"s", "s", "s"}},
    {1402, 1402, UnitKind::U, 0, 0, {"", "", ""}},
    {1403, 1403, UnitKind::Fixed, 0, 0, {"ms", "ms", "ms"}},
    {1405, 1405, UnitKind::U, 0, 0, {"", "", ""}},
    {1406, 1406, UnitKind::Fixed, 0, 0, {"ms", "ms", "ms"}},
    {1408, 1408, UnitKind::U, 0, 0, {"", "", ""}},
    {1409, 1409, UnitKind::Fixed, 0, 0, {"ms", "ms", "ms"}},
    {1413, 1413, UnitKind::Fixed, 0, 0, {"%", "%", "%"}},
    {1414, 1414, UnitKind::Fixed, 0, 0, {"ms", "ms", "ms"}},
    {1418, 1418, UnitKind::Fixed, 0, 0, {"%", "%", "%"}},
    {1419, 1419, UnitKind::Fixed, 0, 0, {"ms", "ms", "ms"}},
    {1502, 1503, UnitKind::Fixed, 0, 0, {"°C", "°C", "°C"}},
    {1504, 1509, UnitKind::Fixed, 0, 0, {" ", " ", " "}},
    {1520, 1520, UnitKind::Fixed, 0, 0, {" ", " ", " "}},
    {1601, 1601, UnitKind::Fixed, 0, 0, {" ", " ", " "}},
    {1603, 1603, UnitKind::Fixed, 0, 0, {" ", " ", " "}},
    {1604, 1604, UnitKind::Fixed, 0, 0, {"s", "s", "s"}},
    {1605, 1606, UnitKind::Fixed, 0, 0, {"Inc", "Inc", "Inc"}},
    {1607, 1607, UnitKind::Fixed, 0, 0, {"s", "s", "s"}},
    {1608, 1608, UnitKind::Fixed, 0, 0, {" ", " ", " "}},
    {1609, 1609, UnitKind::Fixed, 0, 0, {"%", "%", "%"}},
    {1610, 1613, UnitKind::Fixed, 0, 0, {"Inc", "Inc", "Inc"}},
    {1615, 1615, UnitKind::Fixed, 0, 0, {"Inc", "Inc", "Inc"}},
    {1616, 1616, UnitKind::Fixed, 0, 0, {"ms", "ms", "ms"}},
    {1617, 1617, UnitKind::I, 0, 0, {"", "", ""}},
    {1706, 1707, UnitKind::Us, 0, 0, {"", "", ""}},
    {1901, 1902, UnitKind::Fixed, 0, 0, {"%", "%", "%"}},
    {1903, 1903, UnitKind::Fixed, 0, 0, {"s", "s", "s"}},
    {1904, 1904, UnitKind::Us, 0, 0, {"", "", ""}},
    {2001, 2002, UnitKind::A, 0, 0, {"", "", ""}},
    {2003, 2004, UnitKind::IorPercent, 0, 0, {"", "", ""}},
    {10003, 10003, UnitKind::Fixed, 0, 0, {"°C", "°C", "°C"}},
    {10004, 10005, UnitKind::Fixed, 0, 0, {"V", "V", "V"}},
    {10006, 10006, UnitKind::BS, 501, 203, {"", "", ""}},
    {10007, 10010, UnitKind::Fixed, 0, 0, {"%", "%", "%"}},
    {10011, 10011, UnitKind::I, 0, 0, {"", "", ""}},
    {10012, 10012, UnitKind::Fixed, 0, 0, {"mA", "mA", "mA"}},
    {10013, 10013, UnitKind::Fixed, 0, 0, {"%", "%", "%"}},
    {10014, 10014, UnitKind::I, 0, 0, {"", "", ""}},
    {10015, 10015, UnitKind::Fixed, 0, 0, {"mA", "mA", "mA"}},
    {10016, 10018, UnitKind::Fixed, 0, 0, {"", "", ""}},
    {10019, 10019, UnitKind::Fixed, 0, 0, {"Control Word", "Control word", "Control word"}},
    {10020, 10020, UnitKind::Fixed, 0, 0, {"Status Word", "Status word", "Status word"}},
    {10021, 10021, UnitKind::BSInc, 1201, 204, {"", "", ""}},
    {10022, 10024, UnitKind::Fixed, 0, 0, {"%", "%", "%"}},
    {10025, 10025, UnitKind::Fixed, 0, 0, {"", "", ""}},
    {10027, 10027, UnitKind::EorPercent, 0, 0, {"", "", ""}},
    {10028, 10028, UnitKind::BS, 111201, 209, {"", "", ""}},
    {10029, 10029, UnitKind::Fixed, 0, 0, {"%", "%", "%"}},
    {10031, 10031, UnitKind::PercentName, 0, 0, {"", "", ""}},
    {10032, 10033, UnitKind::Fixed, 0, 0, {"Inc", "Inc", "Inc"}},
    {10034, 10034, UnitKind::BS, 10501, 207, {"", "", ""}},
    {10035, 10035, UnitKind::Fixed, 0, 0, {"", "", ""}},
    {10036, 10037, UnitKind::Fixed, 0, 0, {"%", "%", "%"}},
    {10038, 10039, UnitKind::Fixed, 0, 0, {"", "", ""}},
    {10040, 10040, UnitKind::Fixed, 0, 0, {"%", "%", "%"}},
    {10101, 10103, UnitKind::Fixed, 0, 0, {"%", "%", "%"}},
    {10108, 10108, UnitKind::Us, 0, 0, {"", "", ""}},
    {200112, 200112, UnitKind::Fixed, 0, 0, {"", "", ""}},
    {10104, 10104, UnitKind::BS, 101201, 208, {"", "", ""}},
    {10105, 10105, UnitKind::IorPercent, 0, 0, {"", "", ""}},
    {10106, 10106, UnitKind::A, 0, 0, {"", "", ""}},
    {10107, 10107, UnitKind::Fixed, 0, 0, {"", "", ""}},
    {10109, 10109, UnitKind::Us, 0, 0, {"", "", ""}},
    {10505, 10508, UnitKind::S, 10501, 0, {"", "", ""}},
    {10509, 10510, UnitKind::Fixed, 0, 0, {"", "", ""}},
    {10511, 10512, UnitKind::Fixed, 0, 0, {"%", "%", "%"}},
    {10583, 10584, UnitKind::N, 0, 0, {"", "", ""}},
    {10641, 10648, UnitKind::Fixed, 0, 0, {"", "", ""}},
    {10801, 10801, UnitKind::Fixed, 0, 0, {"%", "%", "%"}},
    {10802, 10802, UnitKind::Fixed, 0, 0, {"", "", ""}},
    {10803, 10804, UnitKind::Fixed, 0, 0, {"%", "%", "%"}},
    {10805, 10805, UnitKind::Fixed, 0, 0, {"", "", ""}},
    {10810, 10813, UnitKind::Fixed, 0, 0, {"mm", "mm", "mm"}},
    {10814, 10817, UnitKind::Fixed, 0, 0, {"Grad", "Deg", "Deg"}},
    {10818, 10818, UnitKind::U, 0, 0, {"", "", ""}},
    {10819, 10819, UnitKind::Fixed, 0, 0, {"ms", "ms", "ms"}},
    {10860, 10867, UnitKind::U, 0, 0, {"", "", ""}},
    {10870, 10877, UnitKind::U, 0, 0, {"", "", ""}},
    {10878, 10885, UnitKind::Fixed, 0, 0, {"bar", "bar", "bar"}},
    {10886, 10886, UnitKind::U, 0, 0, {"", "", ""}},
    {10887, 10887, UnitKind::Fixed, 0, 0, {"Grad", "Deg", "Deg"}},
    {10901, 10902, UnitKind::Fixed, 0, 0, {"", "", ""}},
    {10903, 10904, UnitKind::Fixed, 0, 0, {"ms", "ms", "ms"}},
    {30013, 30013, UnitKind::Fixed, 0, 0, {"", "", ""}},
    {30014, 30014, UnitKind::Fixed, 0, 0, {"ms", "ms", "ms"}},
    {30016, 30016, UnitKind::Fixed, 0, 0, {"", "", ""}},
    {30017, 30017, UnitKind::Fixed, 0, 0, {"ms", "ms", "ms"}},
    {30019, 30019, UnitKind::Fixed, 0, 0, {"ms", "ms", "ms"}},
    {30020, 30020, UnitKind::Fixed, 0, 0, {"", "", ""}},
    {30022, 30022, UnitKind::Fixed, 0, 0, {"ms", "ms", "ms"}},
    {32002, 32003, UnitKind::Fixed, 0, 0, {" ", " ", " "}},
    {32005, 32005, UnitKind::N, 0, 0, {"", "", ""}},
    {101205, 101208, UnitKind::S, 101201, 0, {"", "", ""}},
    {101209, 101210, UnitKind::EorU, 0, 0, {"", "", ""}},
    {101211, 101212, UnitKind::Fixed, 0, 0, {"", "", ""}},
    {101214, 101214, UnitKind::EorU, 0, 0, {"", "", ""}},
    {101215, 101215, UnitKind::EIncOrUInc, 0, 0, {"", "", ""}},
    {101216, 101216, UnitKind::Fixed, 0, 0, {"", "", ""}},
    {101218, 101218, UnitKind::Us, 0, 0, {"", "", ""}},
    {101901, 101907, UnitKind::U, 0, 0, {"", "", ""}},
    {101908, 101908, UnitKind::Fixed, 0, 0, {"", "", ""}},
    {101909, 101909, UnitKind::Fixed, 0, 0, {"ms", "ms", "ms"}},
    {101910, 101916, UnitKind::U, 0, 0, {"", "", ""}},
    {101917, 101917, UnitKind::Fixed, 0, 0, {"", "", ""}},
    {101918, 101918, UnitKind::Fixed, 0, 0, {"%/s2", "%/s2", "%/s2"}},
    {101920, 101920, UnitKind::Fixed, 0, 0, {"%", "%", "%"}},
    {101921, 101921, UnitKind::Fixed, 0, 0, {"ms", "ms", "ms"}},
    {111205, 111208, UnitKind::S, 111201, 0, {"", "", ""}},
    {111209, 111210, UnitKind::U, 0, 0, {"", "", ""}},
    {111211, 111212, UnitKind::Fixed, 0, 0, {"", "", ""}},
    {210026, 210026, UnitKind::Fixed, 0, 0, {"%", "%", "%"}},
    {210027, 210027, UnitKind::I, 0, 0, {"", "", ""}},
    {210028, 210029, UnitKind::Fixed, 0, 0, {"%", "%", "%"}},
    {210033, 210033, UnitKind::E, 0, 0, {"", "", ""}},
    {210100, 210100, UnitKind::Fixed, 0, 0, {"cm3/min", "cm3/min", "cm3/min"}},
    {210101, 210101, UnitKind::Fixed, 0, 0, {"rpm", "rpm", "rpm"}},
    {210102, 210102, UnitKind::Fixed, 0, 0, {"bar", "bar", "bar"}},
    {210103, 210103, UnitKind::Fixed, 0, 0, {"Nm", "Nm", "Nm"}},
    {210104, 210104, UnitKind::Fixed, 0, 0, {"W", "W", "W"}},
    {210105, 210105, UnitKind::Fixed, 0, 0, {"%", "%", "%"}},
    {210106, 210106, UnitKind::Fixed, 0, 0, {"cm3/min", "cm3/min", "cm3/min"}},
    {210107, 210107, UnitKind::Fixed, 0, 0, {"W", "W", "W"}},
}};

// Controller mode (parameter 201): the table is indexed by the position in the selection list, not by the stored mode code;
const std::array<Triple, 12> kValues0 = {{
    {"Wegeventil Steuerung", "Spool valve open loop", "Distributeur boucle ouvert"},
    {"Druck/Mengenventil Steuerung", "Pressure/flow valve open loop", "Valve pression/débit boucle ouvert"},
    {"Druck/Mengenventil Regelung (1-Mag)", "Pressure/flow valve closed loop (1-sol)", "Valve pression/débit boucle fermé (1-bob)"},
    {"Druckregelung (2-Mag)", "Pressure control closed loop (2-sol)", "Régulation de pression boucle fermé (2-bob)"},
    {"Achsposition gesteuert", "Position open loop", "Position boucle ouvert"},
    {"Achsposition geregelt (2-Mag)", "Position closed loop (2-sol)", "Position boucle fermé (2-bob)"},
    {"Geschwindigkeitsregelung (2-Mag)", "Speed control closed loop (2-sol)", "Régulation de vitesse boucle fermé (2-bob)"},
    {"2-Punkt Regler (1-Mag)", "2-point controller (1-sol)", "2-point régulateur (1-bob)"},
    {"2-Punkt Regler (2-Mag)", "2-point controller (2-sol)", "2-point régulateur (2-bob)"},
    {"3-Punkt Regler (2-Mag)", "3-point controller (2-sol)", "3-point régulateur (2-bob)"},
    {"Exzentrizitäts Regelung", "Displacement close loop", "Déplacement boucle fermé"},
    {"Druck/Geschwindigkeits Regelung", "Pressure/speed control", "Contrôle pression/vitesse"},
}};
// Signal types (parameters 501, 10501, 1201, 101201, 111201 and 2007):
const std::array<Triple, 8> kValues1 = {{
    {"Spannung", "Voltage", "Tension"},
    {"Strom", "Current", "Courant"},
    {"Digital", "Digital", "Digitale"},
    {"Frequenz", "Frequency", "Fréquence"},
    {"PWM", "PWM", "PWM"},
    {"SSI-Gray", "SSI-Gray", "SSI-Gray"},
    {"SSI-Binary", "SSI-Binary", "SSI-Binary"},
    {"Start/Stop", "Start/Stop", "Start/Stop"},
}};
// Parameters 110-117, 10110-10117
const std::array<Triple, 3> kValues2 = {{
    {"0", "0", "0"},
    {"1", "1", "1"},
    {"X", "X", "X"},
}};
// Parameters 120-129
const std::array<Triple, 4> kValues3 = {{
    {"0", "0", "0"},
    {"1", "1", "1"},
    {"X", "X", "X"},
    {"!X", "!X", "!X"},
}};
// Parameters 130, 504-505, 905, 915-916, 1204-1205, 1222, 10350, 10352, 10354, 10504, 101204, 111204
const std::array<Triple, 2> kValues4 = {{
    {"nein", "no", "non"},
    {"ja", "yes", "oui"},
}};
// Parameter 202
const std::array<Triple, 2> kValues5 = {{
    {"Bus", "bus", "bus"},
    {"Lokal", "local", "local"},
}};
// Parameter 205
const std::array<Triple, 2> kValues6 = {{
    {"HOLD Sollwert", "Command value HOLD", "Valeur de consigne HOLD"},
    {"Sollwert unverändert lassen", "Leave command value", "Valeur consigne inchangé"},
}};
// Parameters 401, 403, 631-633, 701, 903, 1701
const std::array<Triple, 4> kValues7 = {{
    {"aus", "off", "hors service"},
    {"ein", "on", "en service"},
    {"extern", "external", "externe"},
    {"extern invertiert", "external inverted", "externe inversé"},
}};
// Parameters 510, 908, 919, 1219, 1313, 101217
const std::array<Triple, 2> kValues8 = {{
    {"aus", "off", "hors service"},
    {"ein", "on", "en service"},
}};
// Parameter 516
const std::array<Triple, 6> kValues9 = {{
    {"nicht benutzt", "not used", "pas utilisé"},
    {"addieren", "add", "ajouter"},
    {"multiplizieren", "multiply", "multiplier"},
    {"wahlweise", "alternatively", "un ou l'autre"},
    {"Geschwindigkeit", "Speed", "Vitesse"},
    {"Stellgrösse", "Control value", "Valeur de contrôle"},
}};
// Parameters 621-627
const std::array<Triple, 7> kValues10 = {{
    {"kein Profil", "no profile", "pas de profil"},
    {"Profil 1", "profile 1", "profil 1"},
    {"Profil 2", "profile 2", "profil 2"},
    {"Profil 3", "profile 3", "profil 3"},
    {"Profil 4", "profile 4", "profil 4"},
    {"Profil 5", "profile 5", "profil 5"},
    {"Profil 6", "profile 6", "profil 6"},
}};
// Parameter 805
const std::array<Triple, 10> kValues11 = {{
    {"primär", "primary", "primaire"},
    {"sekundär", "secondary", "secondaire"},
    {"wahlweise", "alternatively", "un ou l'autre"},
    {"wahlweise invertiert", "alternatively inverted", "un ou l'autre inversé"},
    {"wahlweise (nur Disabled)", "alternatively (only Disabled)", "un ou l'autre (seulement Disabled)"},
    {"wahlweise invertiert (nur Disabled)", "alternatively inverted (only Disabled)", "un ou l'autre inversé (seulement Disabled)"},
    {"Minimumbildner", "minimum bildner", "Créateur minimale"},
    {"Maximumbildner", "maximum bildner", "Créateur maximale"},
    {"Offset", "offset", "Offset"},
    {"Offset bidirektional", "offset bidirectional", "Offset bidirectionnel"},
}};
// Parameter 1003
const std::array<Triple, 12> kValues12 = {{
    {"E-1  Kabelbruch Sollwert Signal", "E-1  Cablebreak command signal", "E-1  Rupture de câble valeur de consigne"},
    {"E-2  Kurzschluss Magnettreiber 1", "E-2  Short circuit solenoid driver 1", "E-2  Court-circuit réglage de bobine 1"},
    {"E-4  Kabelbruch Magnettreiber 1", "E-4  Cablebreak solenoid driver 1", "E-4  Rupture de câble réglage de bobine 1"},
    {"E-3  Kurzschluss Magnettreiber 2", "E-3  Short circuit solenoid driver 2", "E-3  Court-circuit réglage de bobine 2"},
    {"E-5  Kabelbruch Magnettreiber 2", "E-5  Cablebreak solenoid driver 2", "E-5  Rupture de câble réglage de bobine 2"},
    {"E-6  Kabelbruch Istwert Signal", "E-6  Cablebreak feedback signal", "E-6  Rupture de câble valeur réelle"},
    {"E-7  Schleppfehler", "E-7  Trailing error", "E-7  Erreur de traînage"},
    {"E-8  J1939 Fehler", "E-8  J1939 error", "E-8  Erreur J1939"},
    {"E-9  LVDT Schleppfehler", "E-9  LVDT trailing error", "E-9  Erreur de traînage LVDT"},
    {"E-10 Kurzschluss Magnet DigAus", "E-10 Short circuit solenoid DigOut", "E-10 Court-circuit bobine SortDig"},
    {"E-11 Geräte Fehler", "E-11 Device error", "E-11 Erreur d'apparail"},
    {"E-12 Schaltschwelle", "E-12 Switching threshold", "E-12 Seuil de commutation"},
}};
// Parameter 1102
const std::array<Triple, 13> kValues13 = {{
    {"Magnet 1 aktiv", "Solenoid 1 active", "Bobine 1 active"},
    {"Magnet 2 aktiv", "Solenoid 2 active", "Bobine 2 active"},
    {"Ziel-Fenster aktiv", "Target window active", "Fenêtre de but active"},
    {"Bereit Signal", "Ready signal", "Signal prêt"},
    {"Schlepp Fenster", "Trailing window", "Fenêtre de traînage"},
    {"Temperatur Derating", "Temperature derating", "Derating de température"},
    {"LVDT Schlepp Fenster", "LVDT trailing window", "Fenêtre de traînage LVDT"},
    {"Sollwert 2 aktiv", "Command value 2 active", "Valeur de consigne 2 active"},
    {"Sequenz Ende", "Sequence End", "Fin de Séquence"},
    {"Profil Ende", "Profile End", "Fin de Profil"},
    {"Schaltschwelle 1", "Switching threshold 1", "Seuil de commutation 1"},
    {"Schaltschwelle 2", "Switching threshold 2", "Seuil de commutation 2"},
    {"Stellgrösse 2 aktiv", "Control value 2 active", "Valeur de contrôle 2 active"},
}};
// Parameter 1221
const std::array<Triple, 8> kValues14 = {{
    {"nicht benutzt", "not used", "pas utilisé"},
    {"differentiel", "differential", "differentielle"},
    {"absolut differentiel", "absolute differential", "absolue differentielle"},
    {"addieren", "add", "ajouter"},
    {"multiplizieren", "multiply", "multiplier"},
    {"wahlweise", "alternatively", "un ou l'autre"},
    {"wahlweise (nur Disabled)", "alternatively (only Disabled)", "un ou l'autre (seulement Disabled)"},
    {"Linear Power Head", "Linear Power Head", "Linear Power Head"},
}};
// Parameter 1304
const std::array<Triple, 3> kValues15 = {{
    {"auf 0 setzen", "set to 0", "mettre à 0"},
    {"unverändert lassen", "leave value", "valeur inchangé"},
    {"reduzieren", "reduce", "réduire"},
}};
// Parameters 1325, 1602
const std::array<Triple, 2> kValues16 = {{
    {"auf 0 setzen", "set to 0", "mettre à 0"},
    {"unverändert lassen", "leave value", "valeur inchangé"},
}};
// Parameters 1410, 1415
const std::array<Triple, 3> kValues17 = {{
    {"aus", "off", "hors service"},
    {"ein mit Fehler", "on with error", "en service avec erreur"},
    {"ein ohne Fehler", "on without error", "en service sans erreur"},
}};
// Parameters 1411, 1416
const std::array<Triple, 6> kValues18 = {{
    {"Eingang Sollwert 1 ", "Input command value 1", "Entréée valeur de consigne 1"},
    {"Eingang Sollwert 2 ", "Input command value 2", "Entréée valeur de consigne 2"},
    {"Sollwert skaliert", "Scaled command value", "Valeur de consigne calibré"},
    {"Eingang Istwert 1 ", "Input feedback value 1", "Entréée valeur réelle 1"},
    {"Eingang Istwert 2 ", "Input feedback value 2", "Entréée valeur réelle 2"},
    {"Istwert skaliert", "Scaled feedback value", "Valeur réelle calibré"},
}};
// Parameters 1412, 1417
const std::array<Triple, 2> kValues19 = {{
    {"< ( kleiner als )", "< ( less than )", "< ( moins de )"},
    {"> ( grösser als )", "> ( more than )", "> ( plus que )"},
}};
// Parameters 1801-1815
const std::array<Triple, 23> kValues20 = {{
    {"Kein Parameter gewählt", "No parameter selected", "Aucun paramètre sélectionné"},
    {"Imin Magnetreiber 1", "Imin solenoid driver 1", "Imin réglabe de bobine 1"},
    {"Imax Magnetreiber 1", "Imax solenoid driver 1", "Imax réglabe de bobine 1"},
    {"Imin Magnetreiber 2", "Imin solenoid driver 2", "Imin réglabe de bobine 2"},
    {"Imax Magnetreiber 2", "Imax solenoid driver 2", "Imax réglabe de bobine 2"},
    {"Dither Frequenz", "Dither frequency", "Dither fréquence"},
    {"Dither Pegel", "Dither level", "Dither niveau"},
    {"Rampe positiv auf", "Ramp positive up", "Rampe positive mont."},
    {"Rampe positiv ab", "Ramp positive down", "Rampe positive desc."},
    {"Rampe negativ auf", "Ramp negative up", "Rampe négative mont."},
    {"Rampe negativ ab", "Ramp negative down", "Rampe négative desc."},
    {"Max Interface Sollwert", "Max interface command value", "Max interface valeur consigne"},
    {"Min Interface Sollwert", "Min interface command value", "Min interface valeur consigne"},
    {"Totband Schwellwert Sollwert", "Deadband threshold command value", "Seuil band morte valeur consigne"},
    {"Betriebsart", "Mode of operation", "Genre de service"},
    {"Signaltyp Sollwert", "Signal type command value", "Type de signal valeur consigne"},
    {"Kanal Freigabe", "Enable channel", "Validation de canal"},
    {"Kabelbruch Sollwert", "Cablebreak command value", "Rupture de cable valeur consigne"},
    {"Fehleraktion", "Error evaluation", "Evaluationd'erreur"},
    {"Digitaleingang 1", "Digital input 1", "Entrée digital 1"},
    {"Digitaleingang 2", "Digital input 2", "Entrée digital 2"},
    {"Digitalausgang 1", "Digital output 1", "Sortie digital 1"},
    {"Digitalausgang 2", "Digital output 2", "Sortie digital 2"},
}};
// Parameters 10200, 10202, 10204, 10206 :
const std::array<Triple, 2> kValues21 = {{
    {"kein Filter", "no filter", "pas de filtrer"},
    {"Exponentielle Glättung", "Exponential smoothing", "Lissage exponentiel"},
}};
// Parameter 10586
const std::array<Triple, 2> kValues22 = {{
    {"ausgeschaltet", "disabled", "désactivée"},
    {"freigegeben", "enabled", "libéré"},
}};
// Parameter 100003
const std::array<Triple, 3> kValues23 = {{
    {"Deutsch", "Deutsch", "Deutsch"},
    {"English", "English", "English"},
    {"Français", "Français", "Français"},
}};
// Parameters 100105-100106
const std::array<Triple, 2> kValues24 = {{
    {"nicht anzeigen", "hide", "pas  afficher"},
    {"anzeigen", "show", "afficher"},
}};
// Parameter 101219
const std::array<Triple, 7> kValues25 = {{
    {"nicht benutzt", "not used", "pas utilisé"},
    {"differentiel", "differential", "differentielle"},
    {"absolut differentiel", "absolute differential", "absolue differentielle"},
    {"addieren", "add", "ajouter"},
    {"multiplizieren", "multiply", "multiplier"},
    {"wahlweise", "alternatively", "un ou l'autre"},
    {"wahlweise (nur Disabled)", "alternatively (only Disabled)", "un ou l'autre (seulement Disabled)"},
}};
// Parameter 200109
const std::array<Triple, 4> kValues26 = {{
    {"negative Flanke", "negative slope", "pente négative"},
    {"positive Flanke", "positive slope", "pente positif"},
    {"pos/neg Flanke", "pos/neg slope", "pente pos/neg"},
    {"direkt Start", "start directly", "commencer directement"},
}};
// Parameter 210032
const std::array<Triple, 5> kValues27 = {{
    {"RMX080", "RMX080", "RMX080"},
    {"RMX125", "RMX125", "RMX125"},
    {"RMX200", "RMX200", "RMX200"},
    {"RMX270", "RMX270", "RMX270"},
    {"RMX325", "RMX325", "RMX325"},
}};

// Maps a parameter number to a view of its value texts; nothing is copied or allocated. The view
// refers to a constant array with static storage, so it can be kept for the whole run, and its
// size is that array's length. The caller picks the entry by position and the language by field:
// valueTable(201)[3].en is "Pressure control closed loop (2-sol)". Indexing with [] is not
// range-checked by the language rules, so the position has to be compared with size() first; for
// 201 the positions 0 to 11 exist.
std::span<const Triple> valueTable(int nr)
{
    // Numbers are matched exactly, so a parameter joins a table only by getting its own label.
    // Labels stacked above one return share that array. The compiler rejects a number entered
    // twice, which keeps a parameter from having two tables; kUnitRows has no such check, and an
    // overlap there would compile.
    switch (nr) {
    // The order of the rows in an array gives each text its position, so new rows belong at the
    // end unless the users of the positions change too. A row put in front of "Speed control
    // closed loop (2-sol)" in kValues0 would move that text from position 6 to 7, and a caller
    // still using 6 would show the wrong mode.
    case 201:
        return kValues0;
    // The first five of these numbers are also the typeParam values in kUnitRows, so the same
    // parameters that get their texts here decide the unit of other parameters. 501, for example,
    // is named by the unit rows for 506 to 509 and for 10006. 2007 shares the texts, but no unit
    // row refers to it.
    case 501:
    case 10501:
    case 1201:
    case 101201:
    case 111201:
    case 2007:
        return kValues1;
    // The texts are symbols and read the same in all three languages. Position and text agree for
    // "0" and "1" only; position 2 is "X", so printing the position instead of looking it up would
    // be wrong there.
    case 110:
    case 111:
    case 112:
    case 113:
    case 114:
    case 115:
    case 116:
    case 117:
    case 10110:
    case 10111:
    case 10112:
    case 10113:
    case 10114:
    case 10115:
    case 10116:
    case 10117:
        return kValues2;
    // Begins with the same three texts as kValues2 and adds "!X" at position 3. Using this table
    // for 110 to 117 as well would raise size() from 3 to 4 there, and position 3 would then pass
    // a range check for parameters that do not have that choice.
    case 120:
    case 121:
    case 122:
    case 123:
    case 124:
    case 125:
    case 126:
    case 127:
    case 128:
    case 129:
        return kValues3;
    // The numbers follow no fixed offset, so none may be derived from another. 504 and 505 are
    // both yes/no parameters, but adding 10000 works only for the first: 10504 is listed here,
    // while 10505 belongs to the unit row 10505 to 10508. In the same way 1205 is listed, but
    // 101205 and 111205 start unit rows.
    case 130:
    case 504:
    case 505:
    case 905:
    case 915:
    case 916:
    case 1204:
    case 1205:
    case 1222:
    case 10350:
    case 10352:
    case 10354:
    case 10504:
    case 101204:
    case 111204:
        return kValues4;
    case 202:
        return kValues5;
    case 205:
        return kValues6;
    // Positions 0 and 1 read "off" and "on" as in kValues8, and positions 2 and 3 add the external
    // choices. Code that treats every position other than 0 as "on" would therefore also take in
    // "external" and "external inverted".
    case 401:
    case 403:
    case 631:
    case 632:
    case 633:
    case 701:
    case 903:
    case 1701:
        return kValues7;
    // With two entries, position 2 is out of range here, although it is "external" for 401. Moving
    // a number between these two groups changes how many choices size() reports for it, even
    // though the first two texts look alike.
    case 510:
    case 908:
    case 919:
    case 1219:
    case 1313:
    case 101217:
        return kValues8;
    // A position has a meaning only together with its parameter number. "alternatively" stands at
    // position 3 in this table, at 2 in the table for 805 and at 5 in those for 1221 and 101219,
    // so a constant for one of them cannot be reused for another.
    case 516:
        return kValues9;
    // Position 0 is "no profile", which makes position and profile number equal:
    // valueTable(624)[2].en is "profile 2". All seven parameters share the list, so the parameter
    // number plays no part in which profile is named. Removing the first row would shift every
    // profile by one.
    case 621:
    case 622:
    case 623:
    case 624:
    case 625:
    case 626:
    case 627:
        return kValues10;
    // Positions 2 to 5 form two pairs, each with the plain choice followed by its inverted form.
    // Positions 4 and 5 repeat 2 and 3 with the addition "only Disabled", so position 5 is the
    // inverted form with that restriction. The order has to stay as it is for this relation to
    // hold.
    case 805:
        return kValues11;
    // The E number inside a text cannot be computed from its position. The two entries for
    // solenoid driver 1 come before those for driver 2, so position 2 gives E-4 and position 3
    // gives E-3, while position 4 gives E-5 again in step. Sorting the rows by E number would swap
    // the texts of positions 2 and 3.
    case 1003:
        return kValues12;
    // Unlike the tables for 516 and 1221, this one has no "not used" entry: position 0 is already
    // a real signal, "Solenoid 1 active". A caller must not take 0 to mean that nothing is chosen.
    // Thirteen entries give positions 0 to 12.
    case 1102:
        return kValues13;
    // The first seven texts equal those for 101219, and this table adds "Linear Power Head" at
    // position 7. That position is valid for 1221 only; for 101219 it lies past the end.
    case 1221:
        return kValues14;
    // The first two texts are the same as for 1325 and 1602, but only this table has a third,
    // "reduce", at position 2. Sharing the shorter table would leave that choice without a text.
    case 1304:
        return kValues15;
    case 1325:
    case 1602:
        return kValues16;
    // 1410 to 1414 and 1415 to 1419 are two groups built alike, with matching members five apart.
    // The first three of each group get their texts from this return and the next two; the last
    // two have unit rows instead, "%" for 1413 and 1418 and "ms" for 1414 and 1419. A change to
    // one group usually needs its partner changed as well.
    case 1410:
    case 1415:
        return kValues17;
    // The entries are two blocks of three in the same order: input 1, input 2, scaled. Positions 0
    // to 2 are the command value and 3 to 5 the feedback value, so the partner of position 1 is
    // position 4.
    case 1411:
    case 1416:
        return kValues18;
    // Position 0 is "less than" and position 1 is "more than". Exchanging the rows would leave
    // every lookup valid but show the opposite comparison.
    case 1412:
    case 1417:
        return kValues19;
    // All fifteen parameters choose from one list of 23 entries. Position 0 is "No parameter
    // selected", so an empty choice still has a text to show, and the real choices run from 1 to
    // 22. The positions are local to this list and are not parameter numbers that could be passed
    // back to valueTable.
    case 1801:
    case 1802:
    case 1803:
    case 1804:
    case 1805:
    case 1806:
    case 1807:
    case 1808:
    case 1809:
    case 1810:
    case 1811:
    case 1812:
    case 1813:
    case 1814:
    case 1815:
        return kValues20;
    // Only the even numbers have a list. 10201, 10203 and 10205 fall through to the default, so a
    // loop over 10200 to 10206 has to expect empty results in between.
    case 10200:
    case 10202:
    case 10204:
    case 10206:
        return kValues21;
    case 10586:
        return kValues22;
    // Each language is named in its own words in all three columns, so the entry reads the same
    // whichever language is being displayed. The rows stand in the order of the fields of Triple:
    // position 1 is "English", as en is the second field.
    case 100003:
        return kValues23;
    case 100105:
    case 100106:
        return kValues24;
    // Has seven entries, so positions end at 6. Replacing it with the table for 1221 would keep
    // these texts but offer an eighth choice that this parameter does not have.
    case 101219:
        return kValues25;
    case 200109:
        return kValues26;
    // The texts are type names and are not translated. The digits in them are no index: "RMX200"
    // is found at position 2.
    case 210032:
        return kValues27;
    // Unlisted numbers end up here, zero and negative ones included. The result has size 0 and a
    // null data pointer, so a loop over it does nothing, but reading even position 0 is undefined
    // and needs an empty() test first. Empty means "no list", not necessarily an unknown
    // parameter: 206 lands here although kUnitRows gives it "%", and so does 203, which the row
    // for 10006 names as its modeParam.
    default:
        return {};
    }
}

}  // namespace partexts
