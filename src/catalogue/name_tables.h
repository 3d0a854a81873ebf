// Data carried over once from the parameter catalogue tables; edited by hand. Its
// counts are checked by static_assert and by the catalogue tests.
#pragma once
#include "catalogue/param_ids.h"

#include <array>

namespace parnames_detail {

// A name in the three program languages (German, English, French); nullptr: no name.
struct NameTriple {
    // German text, and the first of three positional values: the rows below name no fields, so
    // this order must stay German, English, French. All three have the same type, so swapping them
    // would compile and show the wrong language. The texts are UTF-8 written as byte escapes,
    // which makes a length in bytes larger than one in characters: "Ger\xc3\xa4te Temperatur" has
    // 17 characters but 18 bytes. Code that cuts or pads these names by byte count can split a
    // letter or misalign a column.
    const char* de;
    // English text. In both tables a row has either all three languages or none, so a null test on
    // one field answers for the whole row; keep it so when adding a name. A text can contain a
    // line break, and not always in every language: the long name of 1216 breaks in English and
    // French but not in German, while the short label of 1304 breaks in all three. Whatever shows
    // or exports a name has to cope with more than one line.
    const char* en;
    // French text. The literals are split around the byte escapes because a hex escape takes in
    // every hex digit that follows it. In "Entr" "\xc3\xa9" "e digitale 1" the compiler joins the
    // pieces only after reading the escapes; written in one piece, \xa9e would be read as a single
    // value too large for a char. The same holds for "\xc3\x9c" "bertragungs Typ", where b and e
    // are hex digits. The pointers refer to string literals, which live for the whole program and
    // must not be freed or written to.
    const char* fr;
};

// The 16 numbers in kStateDependent are part of this count although their rows in kLongNames are
// null, so the count of filled rows is expected to be 583 - 16 = 567. A null row therefore has two
// meanings: 121 has a name that depends on the device state, while 101 has none here. Look in
// kStateDependent before treating a null row as nameless. Filling an empty row or clearing a
// filled one changes this figure, but replacing one text with another does not.
inline constexpr int kNamedCount = 583;  // numbers with a long name, the state-dependent ones included
// Counts the filled rows of kShortNames. A null row there means no separate label: 130 has only
// its long name "Auto Reset", while 110 has "DigEin1" beside "Digitaleingang 1". One differing
// language fills the whole row, as in 1222, where the German texts match. Both tables are indexed
// by row position, not by parameter number, so index 3 is 110, and both need the same row order. A
// row left out shifts all later names and leaves a null row at the end without a compile error; a
// row too many does not compile.
inline constexpr int kShortLabelCount = 237;

// Long names (variant 0) by dense id; the state-dependent names are left empty here.
inline constexpr std::array<NameTriple, kParamCount> kLongNames = {{
    {nullptr, nullptr, nullptr}, // 101
    {nullptr, nullptr, nullptr}, // 102
    {nullptr, nullptr, nullptr}, // 103
    {"Digitaleingang 1", "Digital input 1", "Entr" "\xc3\xa9" "e digitale 1"}, // 110
    {"Digitaleingang 2", "Digital input 2", "Entr" "\xc3\xa9" "e digitale 2"}, // 111
    {"Digitaleingang 3", "Digital input 3", "Entr" "\xc3\xa9" "e digitale 3"}, // 112
    {"Digitaleingang 4", "Digital input 4", "Entr" "\xc3\xa9" "e digitale 4"}, // 113
    {"Digitaleingang 5", "Digital input 5", "Entr" "\xc3\xa9" "e digitale 5"}, // 114
    {"Digitaleingang 6", "Digital input 6", "Entr" "\xc3\xa9" "e digitale 6"}, // 115
    {"Digitaleingang 7", "Digital input 7", "Entr" "\xc3\xa9" "e digitale 7"}, // 116
    {"Digitaleingang 8", "Digital input 8", "Entr" "\xc3\xa9" "e digitale 8"}, // 117
    {"Digitalausgang 1", "Digital output 1", "Sortie digitale 1"}, // 120
    {nullptr, nullptr, nullptr}, // 121
    {nullptr, nullptr, nullptr}, // 122
    {"Digitalausgang 4", "Digital output 4", "Sortie digitale 4"}, // 123
    {nullptr, nullptr, nullptr}, // 124
    {nullptr, nullptr, nullptr}, // 125
    {nullptr, nullptr, nullptr}, // 126
    {nullptr, nullptr, nullptr}, // 127
    {nullptr, nullptr, nullptr}, // 128
    {nullptr, nullptr, nullptr}, // 129
    {"Auto Reset", "Auto reset", "Reset automatique"}, // 130
    {"Fehlerschwelle", "Error threshold", "Seuil erreur"}, // 140
    {"Drosselungsschwelle", "Derating start threshold", "Seuil d'activation de la r" "\xc3\xa9" "duction"}, // 141
    {"Stromdrosselung", "Current derating", "R" "\xc3\xa9" "duction du courant"}, // 142
    {"Profilnummer", "Profile Number", "Profil No."}, // 182
    {"Sequenznummer", "Sequence Number", "S" "\xc3\xa9" "quence No."}, // 183
    {"Sollwert", "Command value", "Valeur de consigne"}, // 185
    {"Geschwindigkeit", "Speed", "Vitesse"}, // 186
    {"Beschleunigung", "Acceleration", "Acc" "\xc3\xa9" "l" "\xc3\xa9" "ration"}, // 187
    {"Verz" "\xc3\xb6" "gerung", "Deceleration", "Ralentissement"}, // 188
    {"Stopzeit", "Stop Time", "Temps d'arr" "\xc3\xaa" "t"}, // 189
    {"Aktiv Ausgang", "Active output", "Sortie actif"}, // 190
    {"Reglermodus", "Controller mode", "Mode de r" "\xc3\xa9" "gulateur"}, // 201
    {"Bedienungsmodus", "Operating mode", "Mode d'op" "\xc3\xa9" "ration"}, // 202
    {"Sollwertmodus", "Command value mode", "Mode de valeur consigne"}, // 203
    {"Istwertmodus", "Feedback value mode", "Mode de valeur r" "\xc3\xa9" "elle"}, // 204
    {"Funktion", "Function", "Fonction"}, // 205
    {"Sollwert f" "\xc3\xbc" "r Zustand 'HOLD'", "Command value for state 'HOLD'", "Valeur consigne pour condition 'HOLD'"}, // 206
    {"Sollwertmodus", "Command value mode", "Mode de valeur consigne"}, // 207
    {"Istwertmodus", "Feedback value mode", "Mode de valeur r" "\xc3\xa9" "elle"}, // 208
    {"Istwertmodus", "Feedback value mode", "Mode de valeur r" "\xc3\xa9" "elle"}, // 209
    {"Kanal Name", "Channel name", "Nom du canal"}, // 301
    {"Eigene Einheit", "Free unit", "Unit" "\xc3\xa9" " propre"}, // 302
    {"Freigabe", "Enable", "Validation"}, // 401
    {"Dig. Eingang", "Dig. input", "Entr" "\xc3\xa9" "e dig."}, // 402
    {"Magnet Handling", "Solenoid handling", "Manipulation bobine"}, // 403
    {"Dig. Eingang", "Dig. input", "Entr" "\xc3\xa9" "e dig."}, // 404
    {"Signaltyp Sollwert", "Signal type command value", "Type de signal valeur de consigne"}, // 501
    {"Benutzter Analog Eingang Sollwert", "Used analog input command value", "Entr" "\xc3\xa9" "e analogique utilis" "\xc3\xa9" "e valeur de consigne"}, // 502
    {"Benutzter Digital Eingang Sollwert", "Used digital input command value", "Entr" "\xc3\xa9" "e digitale utilis" "\xc3\xa9" "e valeur de consigne"}, // 503
    {"Invertierung Sollwert", "Inversion command value", "Inversion valeur de consigne"}, // 504
    {"Kabelbruch " "\xc3\x9c" "berwachung Sollwert", "Cablebreak detection command value", "Rupture de c" "\xc3\xa2" "ble valeur de consigne"}, // 505
    {"Untere Kabelbruchgrenze Sollwert", "Lower cablebreak limit command value", "Limite rupture de c" "\xc3\xa2" "ble inf" "\xc3\xa9" "rieure valeur de consigne"}, // 506
    {"Obere Kabelbruchgrenze Sollwert", "Upper cablebreak limit command value", "Limite rupture de c" "\xc3\xa2" "ble sup" "\xc3\xa9" "rieure valeur de consigne"}, // 507
    {"Min Interface Sollwert", "min interface command value", "min interface valeur de consigne"}, // 508
    {"Max Interface Sollwert", "max interface command value", "max interface valeur de consigne"}, // 509
    {"Totband Funktion Sollwert", "Deadband function command value", "Fonction de bande morte valeur de consigne"}, // 510
    {"Totband Schwellwert Sollwert", "Deadband threshold command value", "Seuil bande morte valeur de consigne"}, // 511
    {"Min Interface Bus-Sollwert", "min interface command value bus", "min interface valeur de consigne bus"}, // 512
    {"Max Interface Bus-Sollwert", "max interface command value bus", "max interface valeur de consigne bus"}, // 513
    {"Min Reference Sollwert", "min reference command value", "min reference valeur de consigne"}, // 514
    {"Max Reference Sollwert", "max reference command value", "max reference valeur de consigne"}, // 515
    {"Funktion Sollwert 2", "Function command value 2", "Fonction valeur de consigne 2"}, // 516
    {"Dig. Eingang Sollwert 2", "Dig. input command value 2", "Entr" "\xc3\xa9" "e dig. valeur de consigne 2"}, // 517
    {"Freigabe", "Enable", "Validation"}, // 601
    {"Wahl 1", "Selection 1", "S" "\xc3\xa9" "lection 1"}, // 602
    {"Wahl 2", "Selection 2", "S" "\xc3\xa9" "lection 2"}, // 603
    {"Wahl 4", "Selection 4", "S" "\xc3\xa9" "lection 4"}, // 604
    {"Festsollwert 1", "Fixed command value 1", "Valeur consigne fixe 1"}, // 605
    {"Festsollwert 2", "Fixed command value 2", "Valeur consigne fixe 2"}, // 606
    {"Festsollwert 3", "Fixed command value 3", "Valeur consigne fixe 3"}, // 607
    {"Festsollwert 4", "Fixed command value 4", "Valeur consigne fixe 4"}, // 608
    {"Festsollwert 5", "Fixed command value 5", "Valeur consigne fixe 5"}, // 609
    {"Festsollwert 6", "Fixed command value 6", "Valeur consigne fixe 6"}, // 610
    {"Festsollwert 7", "Fixed command value 7", "Valeur consigne fixe 7"}, // 611
    {"Profilauswahl 1", "Profile selection 1", "S" "\xc3\xa9" "lection de profil 1"}, // 621
    {"Profilauswahl 2", "Profile selection 2", "S" "\xc3\xa9" "lection de profil 2"}, // 622
    {"Profilauswahl 3", "Profile selection 3", "S" "\xc3\xa9" "lection de profil 3"}, // 623
    {"Profilauswahl 4", "Profile selection 4", "S" "\xc3\xa9" "lection de profil 4"}, // 624
    {"Profilauswahl 5", "Profile selection 5", "S" "\xc3\xa9" "lection de profil 5"}, // 625
    {"Profilauswahl 6", "Profile selection 6", "S" "\xc3\xa9" "lection de profil 6"}, // 626
    {"Profilauswahl 7", "Profile selection 7", "S" "\xc3\xa9" "lection de profil 7"}, // 627
    {"Profilsteuerung Profil/Sequenz", "Profile control Profile/Sequence", "Contr" "\xc3\xb4" "l de profil Profil/S" "\xc3\xa9" "quence"}, // 628
    {"Profilsteuerung Stop", "Profile control Stop", "Contr" "\xc3\xb4" "l de profil Stop"}, // 629
    {"Profilsteuerung Start", "Profile control Start", "Contr" "\xc3\xb4" "l de profil Start"}, // 630
    {"Freigabe Profil/Sequenz", "Enable Profile/Sequence", "Validation Profil/S" "\xc3\xa9" "quence"}, // 631
    {"Freigabe Stop", "Enable Stop", "Validation Stop"}, // 632
    {"Freigabe Start", "Enable Start", "Validation Start"}, // 633
    {"Teach-In Ausf" "\xc3\xbc" "hren", "Teach-In playback", "Teach-In ex" "\xc3\xa9" "cuter"}, // 640
    {"Teach-In Aufzeichnen", "Teach-In record", "Teach-In record"}, // 641
    {"Freigabe", "Enable", "Validation"}, // 701
    {"Dig. Eingang", "Dig. input", "Entr" "\xc3\xa9" "e dig."}, // 702
    {"Rampe auf", "Ramp up", "Rampe mont."}, // 703
    {"Rampe ab", "Ramp down", "Rampe desc."}, // 704
    {"Rampe auf", "Ramp up", "Rampe mont."}, // 705
    {"Rampe ab", "Ramp down", "Rampe desc."}, // 706
    {"Geschwindigkeit +", "Speed +", "Vitesse +"}, // 707
    {"Geschwindigkeit -", "Speed -", "Vitesse -"}, // 708
    {"Beschleunigung +", "Acceleration +", "Acc" "\xc3\xa9" "l" "\xc3\xa9" "ration +"}, // 709
    {"Verz" "\xc3\xb6" "gerung +", "Deceleration +", "Ralentissement +"}, // 710
    {"Beschleunigung -", "Acceleration -", "Acc" "\xc3\xa9" "l" "\xc3\xa9" "ration -"}, // 711
    {"Verz" "\xc3\xb6" "gerung -", "Deceleration -", "Ralentissement -"}, // 712
    {"Betriebsart", "Mode of operation", "Genre de service"}, // 801
    {"Magnet 2", "Solenoid 2", "Bobine 2"}, // 802
    {"Magnet Typ", "Solenoid type", "Type de bobine"}, // 803
    {"Ventil Typ", "Valve type", "Type de valve"}, // 804
    {"Stellgr" "\xc3\xb6" "sse 2 Funktion", "Control value 2 function", "Fonction valeur de contr" "\xc3\xb4" "le 2"}, // 805
    {"Stellgr" "\xc3\xb6" "sse 2 Quelle", "Control value 2 source", "Source valeur de contr" "\xc3\xb4" "le 2"}, // 806
    {"Dig. Eingang Stellgr" "\xc3\xb6" "sse 2", "Dig. input control value 2", "Entr" "\xc3\xa9" "e dig. valeur de contr" "\xc3\xb4" "le 2"}, // 807
    {"Magnetausgang", "Solenoid output", "Sortie de bobine"}, // 901
    {"Magnetausgang", "Solenoid output", "Sortie de bobine"}, // 902
    {"Freigabe", "Enable", "Validation"}, // 903
    {"Dig. Eingang", "Dig. input", "Entr" "\xc3\xa9" "e dig."}, // 904
    {"Kabelbruch " "\xc3\x9c" "berwachung", "Cablebreak detection", "Rupture de c" "\xc3\xa2" "ble"}, // 905
    {"Imin", "Imin", "Imin"}, // 906
    {"Imax", "Imax", "Imax"}, // 907
    {"Dither Funktion", "Dither function", "Fonction de dither"}, // 908
    {"Dither Frequenz", "Dither frequency", "Dither fr" "\xc3\xa9" "quence"}, // 909
    {"Dither Pegel", "Dither level", "Dither niveau"}, // 910
    {"Einschaltschwelle", "Switching on threshold", "Seuil d'activer"}, // 911
    {"Ausschaltschwelle", "Switching off threshold", "Seuil de d" "\xc3\xa9" "sactiver"}, // 912
    {"Reduktions Zeit", "Reduction time", "Temps de r" "\xc3\xa9" "duction"}, // 913
    {"Reduzierter Wert", "Reduced value", "Valeur de r" "\xc3\xa9" "duction"}, // 914
    {"Invertierung", "Inversion", "Inversion"}, // 915
    {"Magnet immer aktiv", "Solenoid always active", "Bobine toujours active"}, // 916
    {"Imin unten", "Imin below", "Imin dessous"}, // 917
    {"Imax unten", "Imax below", "Imax dessous"}, // 918
    {"Kennlinienoptimierung", "Characteristic optimisation", "Optimisation de caract" "\xc3\xa9" "ristique"}, // 919
    {"KLO Eingang 1 Magnet A", "CO input 1 Solenoid A", "OC entr" "\xc3\xa9" "e 1 Bobine A"}, // 920
    {"KLO Eingang 2 Magnet A", "CO input 2 Solenoid A", "OC entr" "\xc3\xa9" "e 2 Bobine A"}, // 921
    {"KLO Eingang 3 Magnet A", "CO input 3 Solenoid A", "OC entr" "\xc3\xa9" "e 3 Bobine A"}, // 922
    {"KLO Eingang 4 Magnet A", "CO input 4 Solenoid A", "OC entr" "\xc3\xa9" "e 4 Bobine A"}, // 923
    {"KLO Eingang 5 Magnet A", "CO input 5 Solenoid A", "OC entr" "\xc3\xa9" "e 5 Bobine A"}, // 924
    {"KLO Eingang 6 Magnet A", "CO input 6 Solenoid A", "OC entr" "\xc3\xa9" "e 6 Bobine A"}, // 925
    {"KLO Eingang 7 Magnet A", "CO input 7 Solenoid A", "OC entr" "\xc3\xa9" "e 7 Bobine A"}, // 926
    {"KLO Eingang 8 Magnet A", "CO input 8 Solenoid A", "OC entr" "\xc3\xa9" "e 8 Bobine A"}, // 927
    {"KLO Eingang 9 Magnet A", "CO input 9 Solenoid A", "OC entr" "\xc3\xa9" "e 9 Bobine A"}, // 928
    {"KlO Ausgang 1 Magnet A", "CO output 1 Solenoid A", "OC sortie 1 Bobine A"}, // 929
    {"KlO Ausgang 2 Magnet A", "CO output 2 Solenoid A", "OC sortie 2 Bobine A"}, // 930
    {"KlO Ausgang 3 Magnet A", "CO output 3 Solenoid A", "OC sortie 3 Bobine A"}, // 931
    {"KlO Ausgang 4 Magnet A", "CO output 4 Solenoid A", "OC sortie 4 Bobine A"}, // 932
    {"KlO Ausgang 5 Magnet A", "CO output 5 Solenoid A", "OC sortie 5 Bobine A"}, // 933
    {"KlO Ausgang 6 Magnet A", "CO output 6 Solenoid A", "OC sortie 6 Bobine A"}, // 934
    {"KlO Ausgang 7 Magnet A", "CO output 7 Solenoid A", "OC sortie 7 Bobine A"}, // 935
    {"KlO Ausgang 8 Magnet A", "CO output 8 Solenoid A", "OC sortie 8 Bobine A"}, // 936
    {"KlO Ausgang 9 Magnet A", "CO output 9 Solenoid A", "OC sortie 9 Bobine A"}, // 937
    {"Dig. Ausgang", "Dig. output", "Sortie dig."}, // 1001
    {"Fehleraktion", "Error action", "Op" "\xc3\xa9" "ration d'erreur"}, // 1002
    {"Fehler Auswertung", "Error analysis", "Analyse d'erreur"}, // 1003
    {"Solldruck", "Command pressure", "Pression de consigne"}, // 1085
    {"Sequenz Ende", "Sequence End", "Fin de S" "\xc3\xa9" "quence"}, // 1086
    {"Profil Ende", "Profile End", "Fin de Profil"}, // 1087
    {nullptr, nullptr, nullptr}, // 1088
    {nullptr, nullptr, nullptr}, // 1089
    {nullptr, nullptr, nullptr}, // 1090
    {nullptr, nullptr, nullptr}, // 1091
    {nullptr, nullptr, nullptr}, // 1092
    {"Dig. Ausgang", "Dig. output", "Sortie dig."}, // 1101
    {"Funktion Auswertung", "Function analysis", "Analyse de fonction"}, // 1102
    {"Magnet 1 aktiv", "Solenoid 1 active", "Bobine 1 active"}, // 1103
    {"Magnet 2 aktiv", "Solenoid 2 active", "Bobine 2 active"}, // 1104
    {"Ziel-Fenster aktiv", "Target window active", "Fen" "\xc3\xaa" "tre de but active"}, // 1105
    {"Bereit Signal", "Ready signal", "Signal pr" "\xc3\xaa" "t"}, // 1106
    {"Schlepp Fenster", "Trailing window", "Fen" "\xc3\xaa" "tre de tra" "\xc3\xae" "nage"}, // 1107
    {"Temperatur Derating", "Temperature derating", "Derating de temp" "\xc3\xa9" "rature"}, // 1108
    {"LVDT Schlepp Fenster", "LVDT trailing window", "Fen" "\xc3\xaa" "tre de tra" "\xc3\xae" "nage LVDT"}, // 1109
    {"Sollwert 2 aktiv", "Command value 2 active", "Valeur de consigne 2 active"}, // 1110
    {"Sequenz Ende", "Sequence End", "Fin de S" "\xc3\xa9" "quence"}, // 1111
    {"Profil Ende", "Profile End", "Fin de Profil"}, // 1112
    {"Schaltschwelle 1", "Switching threshold 1", "Seuil de commutation 1"}, // 1113
    {"Schaltschwelle 2", "Switching threshold 2", "Seuil de commutation 2"}, // 1114
    {"Stellgr" "\xc3\xb6" "sse 2 aktiv", "Control value 2 active", "Valeur de contr" "\xc3\xb4" "le 2 active"}, // 1115
    {"Istwert 2 aktiv", "Feedback value 2 active", "Valeur r" "\xc3\xa9" "elle 2 active"}, // 1116
    {"Signaltyp Istwert", "Signal type feedback value", "Type de signal valeur r" "\xc3\xa9" "elle"}, // 1201
    {"Benutzter Analog Eingang Istwert", "Used analog input feedback value", "Entr" "\xc3\xa9" "e analogique utilis" "\xc3\xa9" "e valeur r" "\xc3\xa9" "elle"}, // 1202
    {"Benutzter Digital Eingang Istwert", "Used digital input feedback value", "Entr" "\xc3\xa9" "e digitale utilis" "\xc3\xa9" "e valeur r" "\xc3\xa9" "elle"}, // 1203
    {"Invertierung Istwert", "Inversion feedback value", "Inversion valeur r" "\xc3\xa9" "elle"}, // 1204
    {"Kabelbruch " "\xc3\x9c" "berwachung Istwert", "Cablebreak detection feedback value", "Rupture de c" "\xc3\xa2" "ble valeur r" "\xc3\xa9" "elle"}, // 1205
    {"Untere Kabelbruchgrenze Istwert", "Lower cablebreak limit feedback value", "Limite rupture de c" "\xc3\xa2" "ble inf" "\xc3\xa9" "rieure valeur r" "\xc3\xa9" "elle"}, // 1206
    {"Obere Kabelbruchgrenze Istwert", "Upper cablebreak limit feedback value", "Limite rupture de c" "\xc3\xa2" "ble sup" "\xc3\xa9" "rieure valeur r" "\xc3\xa9" "elle"}, // 1207
    {"Min Interface Istwert", "min interface feedback value", "min interface valeur r" "\xc3\xa9" "elle"}, // 1208
    {"Max Interface Istwert", "max interface feedback value", "max interface valeur r" "\xc3\xa9" "elle"}, // 1209
    {"Min Reference Istwert", "min reference feedback value", "min reference valeur r" "\xc3\xa9" "elle"}, // 1210
    {"Max Reference Istwert", "max reference feedback value", "max reference valeur r" "\xc3\xa9" "elle"}, // 1211
    {"Min Interface Bus-Istwert", "min interface feedback value bus", "min interface valeur r" "\xc3\xa9" "elle bus"}, // 1212
    {"Max Interface Bus-Istwert", "max interface feedback value bus", "max interface valeur r" "\xc3\xa9" "elle bus"}, // 1213
    {"Benutzter Sensor Eingang Istwert", "Used sensor input feedback value", "Entr" "\xc3\xa9" "e capteur utilis" "\xc3\xa9" "e valeur r" "\xc3\xa9" "elle"}, // 1214
    {"Offset SSI Istwert", "Offset SSI feedback value", "Offset SSI valeur r" "\xc3\xa9" "elle"}, // 1215
    {"Regeldifferenz f" "\xc3\xbc" "r 100% Stellwert", "Control deviation\nfor 100% control value", "Diff" "\xc3\xa9" "rence r" "\xc3\xa9" "gulation\npour 100% valeur d'op" "\xc3\xa9" "ration"}, // 1216
    {"Aufl" "\xc3\xb6" "sung SSI Istwert", "Resolution SSI feedback value", "R" "\xc3\xa9" "solution SSI valeur r" "\xc3\xa9" "elle"}, // 1217
    {"Bit Anzahl SSI Istwert", "Bit number SSI feedback value", "Nombre de bits SSI valeur r" "\xc3\xa9" "elle"}, // 1218
    {"Vorzeichen SSI Istwert", "Sign SSI feedback value", "Signe SSI valeur r" "\xc3\xa9" "elle"}, // 1219
    {"v-Ausbreitung Start/Stop Istwert", "v-propagation start/stop feedback value", "v-propagation start/stop valeur r" "\xc3\xa9" "elle"}, // 1220
    {"Funktion Istwert 2", "Function feedback value 2", "Fonction valeur r" "\xc3\xa9" "elle 2"}, // 1221
    {"Regeldifferenz Skalierung", "Control deviation for 100% control value", "Fin reference valeur r" "\xc3\xa9" "elle"}, // 1222
    {"Dig. Eingang Istwert 2", "Dig. input feedback value 2", "Entr" "\xc3\xa9" "e dig. valeur r" "\xc3\xa9" "elle 2"}, // 1223
    {"Anzeige Einheit", "Displayed unit", "Affichage d'unit" "\xc3\xa9"}, // 1301
    {"Sollwert Aufschaltung", "Command feed forward", "Accouplement valeur de consigne"}, // 1302
    {"Geschwindigkeits Aufschaltung", "Velocity feed forward", "Accouplement valeur de vitesse"}, // 1303
    {"I-Anteil, wenn Regeldiff. > I-Fenster", "I-Term, if control dev. > I-Window", "I-Part, quand diff. de r" "\xc3\xa9" "g. > Fen" "\xc3\xaa" "tre I"}, // 1304
    {"P-Verst. positiv", "P-Ampl. positive", "Ampl. P positif"}, // 1305
    {"P-Verst. negativ", "P-Ampl. negative", "Ampl. P n" "\xc3\xa9" "gatif"}, // 1306
    {"I-Zeit positiv", "I-Time positive", "Temps I positif"}, // 1307
    {"I-Zeit negativ", "I-Time negative", "Temps I n" "\xc3\xa9" "gatif"}, // 1308
    {"I-Fenster Aussen positiv", "I-Window outside positive", "Fen" "\xc3\xaa" "tre I dehors positif"}, // 1309
    {"I-Fenster Aussen negativ", "I-Window outside negative", "Fen" "\xc3\xaa" "tre I dehors n" "\xc3\xa9" "gatif"}, // 1310
    {"I-Fenster Innen positiv", "I-Window inside positive", "Fen" "\xc3\xaa" "tre I dedans positif"}, // 1311
    {"I-Fenster Innen negativ", "I-Window inside negative", "Fen" "\xc3\xaa" "tre I dedans n" "\xc3\xa9" "gatif"}, // 1312
    {"I-Typ", "I-type", "Type I"}, // 1313
    {"D-Zeit positiv", "D-Time positive", "Temps D positif"}, // 1314
    {"D-Zeit negativ", "D-Time negative", "Temps D n" "\xc3\xa9" "gatif"}, // 1315
    {"D-Verst. positiv", "D-Ampl. positive", "Ampl. D positif"}, // 1316
    {"D-Verst. negativ", "D-Ampl. negative", "Ampl. D n" "\xc3\xa9" "gatif"}, // 1317
    {"Symmetrische Einstellung", "Symmetrical adjustments", "R" "\xc3\xa9" "glage symm" "\xc3\xa9" "trique"}, // 1318
    {"Schwelle 1", "Threshold 1", "Seuil 1"}, // 1319
    {"Schwelle 2", "Threshold 2", "Seuil 2"}, // 1320
    {"Schwelle 3", "Threshold 3", "Seuil 3"}, // 1321
    {"Schwelle 4", "Threshold 4", "Seuil 4"}, // 1322
    {"I-Reduktionszeit positiv", "I-Reduction time positive", "Temps I reduction positif"}, // 1323
    {"I-Reduktionszeit negativ", "I-Reduction time negative", "Temps I reduction n" "\xc3\xa9" "gatif"}, // 1324
    {"I-Anteil, wenn Stellgr" "\xc3\xb6" "sse nicht aktiv ist", "I-Term, if control value is not active", "I-Part, quand valeur de contr" "\xc3\xb4" "le n'est pas active"}, // 1325
    {"Ziel-Fenster Typ", "Target window type", "Type de fen" "\xc3\xaa" "tre de but"}, // 1401
    {"Ziel-Fenster Schwelle", "Target window threshold", "Seuil de fen" "\xc3\xaa" "tre de but"}, // 1402
    {"Ziel-Fenster Verz" "\xc3\xb6" "gerungszeit", "Target window delay time", "Temps retarder de fen" "\xc3\xaa" "tre de but"}, // 1403
    {"Schlepp-Fenster Typ", "Trailing window type", "Type de fen" "\xc3\xaa" "tre de tra" "\xc3\xae" "nage"}, // 1404
    {"Schlepp-Fenster Schwelle", "Trailing window threshold", "Seuil de tra" "\xc3\xae" "nage"}, // 1405
    {"Schlepp-Fenster Verz" "\xc3\xb6" "gerungszeit", "Trailing window delay time", "Temps retarder de tra" "\xc3\xae" "nage"}, // 1406
    {"MagAus-Fenster Typ", "Solenoid-Off window type", "Type de fen" "\xc3\xaa" "tre hors bobine"}, // 1407
    {"MagAus-Fenster Schwelle", "Solenoid-Off window threshold", "Seuil de fen" "\xc3\xaa" "tre hors bobine"}, // 1408
    {"MagAus-Fenster Verz" "\xc3\xb6" "gerungszeit", "Solenoid-Off window delay time", "Temps retarder de fen" "\xc3\xaa" "tre hors bobine"}, // 1409
    {"Schaltschwelle 1 Typ", "Switching threshold 1 type", "Type seuil de commutation 1"}, // 1410
    {"Schaltschwelle 1 Wahl", "Switching threshold 1 Selection", "S" "\xc3\xa9" "lection seuil de commutation 1"}, // 1411
    {"Schaltschwelle 1 Funktion", "Switching threshold 1 Function", "Fonction seuil de commutation 1"}, // 1412
    {"Schaltschwelle 1 Schwelle", "Switching threshold 1 threshold", "Seuil pour seuil de commutation 1"}, // 1413
    {"Schaltschwelle 1 Verz" "\xc3\xb6" "gerungszeit", "Switching threshold 1 delay time", "Temps retarder seuil de commutation 1"}, // 1414
    {"Schaltschwelle 2 Typ", "Switching threshold 2 type", "Type seuil de commutation 2"}, // 1415
    {"Schaltschwelle 2 Wahl", "Switching threshold 2 Selection", "S" "\xc3\xa9" "lection seuil de commutation 2"}, // 1416
    {"Schaltschwelle 2 Funktion", "Switching threshold 2 Function", "Fonction seuil de commutation 2"}, // 1417
    {"Schaltschwelle 2 Schwelle", "Switching threshold 2 threshold", "Seuil pour seuil de commutation 2"}, // 1418
    {"Schaltschwelle 2 Verz" "\xc3\xb6" "gerungszeit", "Switching threshold 2 delay time", "Temps retarder seuil de commutation 2"}, // 1419
    {nullptr, nullptr, nullptr}, // 1501
    {"Min. Temperaturwert", "Min. temperature value", "Temp" "\xc3\xa9" "rature valeur min."}, // 1502
    {"Max. Temperaturwert", "Max. temperature value", "Temp" "\xc3\xa9" "rature valeur max."}, // 1503
    {"< 0" "\xc2\xb0" "C", "< 0" "\xc2\xb0" "C", "< 0" "\xc2\xb0" "C"}, // 1504
    {"0 ... 40" "\xc2\xb0" "C", "0 ... 40" "\xc2\xb0" "C", "0 ... 40" "\xc2\xb0" "C"}, // 1505
    {"40 ... 60" "\xc2\xb0" "C", "40 ... 60" "\xc2\xb0" "C", "40 ... 60" "\xc2\xb0" "C"}, // 1506
    {"60 ... 70" "\xc2\xb0" "C", "60 ... 70" "\xc2\xb0" "C", "60 ... 70" "\xc2\xb0" "C"}, // 1507
    {"70 ... 80" "\xc2\xb0" "C", "70 ... 80" "\xc2\xb0" "C", "70 ... 80" "\xc2\xb0" "C"}, // 1508
    {"> 80" "\xc2\xb0" "C", "> 80" "\xc2\xb0" "C", "> 80" "\xc2\xb0" "C"}, // 1509
    {"Betriebsstunden", "Operating hours", "Heures de service"}, // 1520
    {"LVDT Sollwert Aufschaltung", "LVDT Command feed forward", "Accouplement valeur de consigne LVDT"}, // 1601
    {"LVDT I-Anteil, wenn Regeldifferenz > I-Fenster Aussen", "LVDT I-Proportion, if Control deviation > I-Window outside", "I-Part, quand diff" "\xc3\xa9" "rence de r" "\xc3\xa9" "gualtion > Fen" "\xc3\xaa" "tre I dehors LVDT"}, // 1602
    {"LVDT P-Verst.", "LVDT P-Ampl.", "Ampl. P LVDT"}, // 1603
    {"LVDT I-Zeit", "LVDT I-Time", "Temps I LVDT"}, // 1604
    {"LVDT I-Fenster Aussen", "LVDT I-Window outside", "Fen" "\xc3\xaa" "tre I dehors LVDT"}, // 1605
    {"LVDT I-Fenster Innen", "LVDT I-Window inside", "Fen" "\xc3\xaa" "tre I dedans LVDT"}, // 1606
    {"LVDT D-Zeit", "LVDT D-Time", "Temps D LVDT"}, // 1607
    {"LVDT D-Verst.", "LVDT D-Ampl.", "Ampl. D LVDT"}, // 1608
    {"LVDT Totband", "LVDT Deadband", "Bande morte LVDT"}, // 1609
    {"LVDT bei 0%", "LVDT at 0%", "LVDT avec 0%"}, // 1610
    {"LVDT bei 0%", "LVDT at 0%", "LVDT avec 0%"}, // 1611
    {"LVDT bei 100%", "LVDT at 100%", "LVDT avec 100%"}, // 1612
    {"LVDT bei -100%", "LVDT at -100%", "LVDT avec -100%"}, // 1613
    {"LVDT Schlepp-Fenster Typ", "LVDT Trailing window type", "Type de fen" "\xc3\xaa" "tre de tra" "\xc3\xae" "nage LVDT"}, // 1614
    {"LVDT Schlepp-Fenster Schwelle", "LVDT Trailing window threshold", "Seuil de tra" "\xc3\xae" "nage LVDT"}, // 1615
    {"LVDT Schlepp-Fenster Verz" "\xc3\xb6" "gerungszeit", "LVDT Trailing window delay time", "Temps retarder de tra" "\xc3\xae" "nage LVDT"}, // 1616
    {"LVDT max. Magnetstrom", "LVDT max solenoid current", "Max courant bobine LVDT"}, // 1617
    {"Freigabe", "Enable", "Validation"}, // 1701
    {"Dig. Eingang", "Dig. input", "Entr" "\xc3\xa9" "e dig."}, // 1702
    {"Vorw" "\xc3\xa4" "rts", "Forward", "Avance"}, // 1703
    {"R" "\xc3\xbc" "ckw" "\xc3\xa4" "rts", "Backward", "Retour"}, // 1704
    {"Eilgang", "Fast speed", "Vitesse rapide"}, // 1705
    {"Schleichgang", "Slow speed", "Vitesse lente"}, // 1706
    {"Eilgang", "Fast speed", "Vitesse rapide"}, // 1707
    {"Stellung 1", "Position 1", "Position 1"}, // 1801
    {"Stellung 2", "Position 2", "Position 2"}, // 1802
    {"Stellung 3", "Position 3", "Position 3"}, // 1803
    {"Stellung 4", "Position 4", "Position 4"}, // 1804
    {"Stellung 5", "Position 5", "Position 5"}, // 1805
    {"Stellung 6", "Position 6", "Position 6"}, // 1806
    {"Stellung 7", "Position 7", "Position 7"}, // 1807
    {"Stellung 8", "Position 8", "Position 8"}, // 1808
    {"Stellung 9", "Position 9", "Position 9"}, // 1809
    {"Stellung A", "Position A", "Position A"}, // 1810
    {"Stellung B", "Position B", "Position B"}, // 1811
    {"Stellung C", "Position C", "Position C"}, // 1812
    {"Stellung D", "Position D", "Position D"}, // 1813
    {"Stellung E", "Position E", "Position E"}, // 1814
    {"Stellung F", "Position F", "Position F"}, // 1815
    {nullptr, nullptr, nullptr}, // 1820
    {"Sollwert Sollwertgenerator", "Command value command value generator", "Valeur de consigne g" "\xc3\xa9" "n" "\xc3\xa9" "rateur valeur de consigne"}, // 1901
    {"Schrittweite Sollwertgenerator", "Step command value generator", "Etape de taille g" "\xc3\xa9" "n" "\xc3\xa9" "rateur valeur de consigne"}, // 1902
    {"Rampe Sollwertgenerator", "Ramp command value generator", "Rampe g" "\xc3\xa9" "n" "\xc3\xa9" "rateur valeur de consigne"}, // 1903
    {"Geschwindigkeit Sollwertgenerator", "Speed command value generator", "Vitesse g" "\xc3\xa9" "n" "\xc3\xa9" "rateur valeur de consigne"}, // 1904
    {"Min. Interface Analogausgang", "min interface analog output", "min interface sortie d'analogique"}, // 2001
    {"Max. Interface Analogausgang", "max interface analog output", "max interface sortie d'analogique"}, // 2002
    {"Min. Reference Analogausgang", "min reference analog output", "min reference sortie d'analogique"}, // 2003
    {"Max. Reference Analogausgang", "max reference analog output", "max reference sortie d'analogique"}, // 2004
    {"Signal Analogausgang", "Signal analog output", "Signale sortie d'analogique"}, // 2005
    {"Benutzter Analogausgang", "Used analog output", "Sortie analogique utilis" "\xc3\xa9" "e"}, // 2006
    {"Signaltyp Analogausgang", "Signal type analog output", "Type de signal sortie analogique"}, // 2007
    {nullptr, nullptr, nullptr}, // 10001
    {nullptr, nullptr, nullptr}, // 10002
    {"Ger" "\xc3\xa4" "te Temperatur", "Device temperature", "Temp" "\xc3\xa9" "rature de l'appareil"}, // 10003
    {nullptr, nullptr, nullptr}, // 10004
    {"VCC Leistungsteil", "VCC power part", "VCC partie de puissance"}, // 10005
    {"Eingang Sollwert", "Input command value", "Entr" "\xc3\xa9" "e valeur de consigne"}, // 10006
    {"Ausgangswert Sollwert Skalierung", "Output value command scaling", "Valeur de sortie calibrage consigne"}, // 10007
    {"Ausgangswert Fest-Sollwerte", "Output value command values fixed", "Valeur de sortie consigne fixe"}, // 10008
    {nullptr, nullptr, nullptr}, // 10009
    {"Eingangswert Magnettreiber 1", "Input value solenoid driver 1", "Valeur d'entr" "\xc3\xa9" "e r" "\xc3\xa9" "glage de bobine"}, // 10010
    {"Soll-Magnetstrom Magnettreiber 1", "Command solenoid current solenoid driver 1", "Courant bobine consigne r" "\xc3\xa9" "glage de bobine 1"}, // 10011
    {"Ist-Magnetstrom Magnettreiber 1", "Actual solenoid current solenoid driver 1", "Courant bobine r" "\xc3\xa9" "elle r" "\xc3\xa9" "glage de bobine 1"}, // 10012
    {"Eingangswert Magnettreiber 2", "Input value solenoid driver 2", "Valeur d'entr" "\xc3\xa9" "e r" "\xc3\xa9" "glage de bobine 2"}, // 10013
    {"Soll-Magnetstrom Magnettreiber 2", "Command solenoid current solenoid driver 2", "Courant bobine consigne r" "\xc3\xa9" "glage de bobine 2"}, // 10014
    {"Ist-Magnetstrom Magnettreiber 2", "Actual solenoid current solenoid driver 2", "Courant bobine r" "\xc3\xa9" "elle r" "\xc3\xa9" "glage de bobine 2"}, // 10015
    {nullptr, nullptr, nullptr}, // 10016
    {nullptr, nullptr, nullptr}, // 10017
    {"Fehler", "Error", "Erreur"}, // 10018
    {"Control Word", "Control word", "Control word"}, // 10019
    {"Status Word", "Status word", "Status word"}, // 10020
    {nullptr, nullptr, nullptr}, // 10021
    {"Ausgangswert Istwert Skalierung", "Output value feedback scaling", "Valeur de sortie calibrage r" "\xc3\xa9" "elle"}, // 10022
    {"Regeldifferenz", "Control deviation", "Diff" "\xc3\xa9" "rence de r" "\xc3\xa9" "gualtion"}, // 10023
    {nullptr, nullptr, nullptr}, // 10024
    {"Fenster", "Window", "Fen" "\xc3\xa8" "tre"}, // 10025
    {"Ausgangswert Encoder Skalierug", "Output value Encoder scaling", "Valeur de sortie calibrage Encoder"}, // 10027
    {"Eingang LVDT 2", "Input LVDT 2", "Entr" "\xc3\xa9" "e signal LVDT 2"}, // 10028
    {"Ausgangswert LVDT 2 Skalierug", "Output value LVDT 2 scaling", "Valeur de sortie calibrage LVDT 1"}, // 10029
    {"Wirkungsgrad", "Efficiency", "Degr" "\xc3\xa9" " d'efficacit" "\xc3\xa9"}, // 10031
    {"LVDT Sollwert", "LVDT command value", "LVDT valeur de consige"}, // 10032
    {"LVDT Istwert", "LVDT feedback value", "LVDT valeur r" "\xc3\xa9" "elle"}, // 10033
    {"Eingang Sollwert 2", "Input command value 2", "Entr" "\xc3\xa9" "e valeur de consigne 2"}, // 10034
    {"Schaltschwelle", "Switching threshold", "Seuil de commutation 1"}, // 10035
    {nullptr, nullptr, nullptr}, // 10036
    {"Stellgr" "\xc3\xb6" "sse 2", "Control value 2", "Valeur de contr" "\xc3\xb4" "le 2"}, // 10037
    {"Stellgr" "\xc3\xb6" "sse", "Control value", "Valeur de contr" "\xc3\xb4" "le"}, // 10038
    {"Istwert 2", "Feddback 2", "Valeur r" "\xc3\xa9" "elle 2"}, // 10039
    {"Ausgangswert LVDT 1 Skalierug", "Output value LVDT 1 scaling", "Valeur de sortie calibrage LVDT 1"}, // 10040
    {"Serienummer", "Serial number", "Num" "\xc3\xa9" "ro de serie"}, // 10081
    {"Beschreibung", "Description", "Description"}, // 10082
    {"Hersteller ID", "Vendor ID", "ID de fournisseur"}, // 10083
    {"Produkt ID", "Product ID", "ID de produit"}, // 10084
    {"Treiber Version", "Driver version", "Version de pilote"}, // 10085
    {"DLL Version", "DLL version", "Version de DLL"}, // 10086
    {"Ger" "\xc3\xa4" "tename", "Device name", "Nom d'appareil"}, // 10087
    {nullptr, nullptr, nullptr}, // 10093
    {nullptr, nullptr, nullptr}, // 10094
    {"P-Anteil", "P-part", "P-part"}, // 10101
    {"I-Anteil", "I-part", "I-part"}, // 10102
    {"D-Anteil", "D-part", "D-part"}, // 10103
    {nullptr, nullptr, nullptr}, // 10104
    {"Soll Analogausgang", "Command analog output", "Consigne sortie analogique"}, // 10105
    {"Analogausgang", "Analog output", "Sortie analogique"}, // 10106
    {nullptr, nullptr, nullptr}, // 10107
    {"Geschwindigkeit", "Speed", "Vitesse"}, // 10108
    {"Istwert Geschwindigkeit", "Speed feedback value", "Vitesse valeur r" "\xc3\xa9" "elle"}, // 10109
    {"Interne Signale 1", "Internal signals 1", "Signaux internes 1"}, // 10110
    {"Interne Signale 2", "Internal signals 2", "Signaux internes 2"}, // 10111
    {"Interne Signale 3", "Internal signals 3", "Signaux internes 3"}, // 10112
    {"Interne Signale 4", "Internal signals 4", "Signaux internes 4"}, // 10113
    {"Interne Signale 5", "Internal signals 5", "Signaux internes 5"}, // 10114
    {"Interne Signale 6", "Internal signals 6", "Signaux internes 6"}, // 10115
    {"Interne Signale 7", "Internal signals 7", "Signaux internes 7"}, // 10116
    {"Interne Signale 8", "Internal signals 8", "Signaux internes 8"}, // 10117
    {"Filtertyp AnaEin1", "Filter type AnaInp1", "Type de filtrer EntrAna1"}, // 10200
    {"Gl" "\xc3\xa4" "ttungsfaktor AnaEin1", "Smoothing factor AnaInp1", "Facteur de lissage EntrAna1"}, // 10201
    {"Filtertyp AnaEin2", "Filter type AnaInp2", "Type de filtrer EntrAna2"}, // 10202
    {"Gl" "\xc3\xa4" "ttungsfaktor AnaEin2", "Smoothing factor AnaInp2", "Facteur de lissage EntrAna2"}, // 10203
    {"Filtertyp AnaEin3", "Filter type AnaInp3", "Type de filtrer EntrAna3"}, // 10204
    {"Gl" "\xc3\xa4" "ttungsfaktor AnaEin3", "Smoothing factor AnaInp3", "Facteur de lissage EntrAna3"}, // 10205
    {"Filtertyp AnaEin4", "Filter type AnaInp4", "Type de filtrer EntrAna4"}, // 10206
    {"Gl" "\xc3\xa4" "ttungsfaktor AnaEin4", "Smoothing factor AnaInp4", "Facteur de lissage EntrAna4"}, // 10207
    {"Bin" "\xc3\xa4" "re Operationen 1", "Binary operations 1", "Op" "\xc3\xa9" "rations binaires 1"}, // 10300
    {"Bin" "\xc3\xa4" "re Operationen 2", "Binary operations 2", "Op" "\xc3\xa9" "rations binaires 2"}, // 10301
    {"Bin" "\xc3\xa4" "re Operationen 3", "Binary operations 3", "Op" "\xc3\xa9" "rations binaires 3"}, // 10302
    {"Bin" "\xc3\xa4" "re Operationen 4", "Binary operations 4", "Op" "\xc3\xa9" "rations binaires 4"}, // 10303
    {"Bin" "\xc3\xa4" "re Operationen 5", "Binary operations 5", "Op" "\xc3\xa9" "rations binaires 5"}, // 10304
    {"Bin" "\xc3\xa4" "re Operationen 6", "Binary operations 6", "Op" "\xc3\xa9" "rations binaires 6"}, // 10305
    {"Bin" "\xc3\xa4" "re Operationen 7", "Binary operations 7", "Op" "\xc3\xa9" "rations binaires 7"}, // 10306
    {"Bin" "\xc3\xa4" "re Operationen 8", "Binary operations 8", "Op" "\xc3\xa9" "rations binaires 8"}, // 10307
    {"Invertierung Ausgang", "Inversion Output", "Inversion Sortie"}, // 10350
    {"Ausgang", "Output", "Sortie"}, // 10351
    {"Invertierung Ausgang 1", "Inversion Output 1", "Inversion Sortie 1"}, // 10352
    {"Eingang 1", "Input 1", "Entr" "\xc3\xa9" "e 1"}, // 10353
    {"Invertierung Ausgang 2", "Inversion Output 2", "Inversion Sortie 2"}, // 10354
    {"Eingang 2", "Input 2", "Entr" "\xc3\xa9" "e 2"}, // 10355
    {"Funktion", "Function", "Fonction"}, // 10356
    {"Signaltyp Sollwert 2", "Signal type command value 2", "Type de signal valeur de consigne 2"}, // 10501
    {"Benutzter Analog Eingang Sollwert 2", "Used analog input command value 2", "Entr" "\xc3\xa9" "e analogique utilis" "\xc3\xa9" "e valeur de consigne 2"}, // 10502
    {"Benutzter Digital Eingang Sollwert 2", "Used digital input command value 2", "Entr" "\xc3\xa9" "e digitale utilis" "\xc3\xa9" "e valeur de consigne 2"}, // 10503
    {"Kabelbruch " "\xc3\x9c" "berwachung Sollwert 2", "Cablebreak detection command value 2", "Rupture de c" "\xc3\xa2" "ble valeur de consigne 2"}, // 10504
    {"Untere Kabelbruchgrenze Sollwert 2", "Lower cablebreak limit command value 2", "Limite rupture de c" "\xc3\xa2" "ble inf" "\xc3\xa9" "rieure valeur de consigne 2"}, // 10505
    {"Obere Kabelbruchgrenze Sollwert 2", "Upper cablebreak limit command value 2", "Limite rupture de c" "\xc3\xa2" "ble sup" "\xc3\xa9" "rieure valeur de consigne 2"}, // 10506
    {"Min Interface Sollwert 2", "min interface command value 2", "min interface valeur de consigne 2"}, // 10507
    {"Max Interface Sollwert 2", "max interface command value 2", "max interface valeur de consigne 2"}, // 10508
    {"Min Interface Bus-Sollwert 2", "min interface command value 2 bus", "min interface valeur de consigne 2 bus"}, // 10509
    {"Max Interface Bus-Sollwert 2", "max interface command value 2 bus", "max interface valeur de consigne 2 bus"}, // 10510
    {"Min Reference Sollwert 2", "min reference command value 2", "min reference valeur de consigne 2"}, // 10511
    {"Max Reference Sollwert 2", "max reference command value 2", "max reference valeur de consigne 2"}, // 10512
    {"Ger" "\xc3\xa4" "tetyp", "Device type", "Type d'appareil"}, // 10541
    {"Software Version", "Software version", "Version du Logiciel"}, // 10542
    {"Firmware Version", "Firmware version", "Version du Firmware"}, // 10543
    {"Ger" "\xc3\xa4" "te Konfiguration", "Device configuration", "Configuration de l'appareil"}, // 10544
    {"Artikelnummer", "Part number", "Num" "\xc3\xa9" "ro d'article"}, // 10545
    {nullptr, nullptr, nullptr}, // 10546
    {nullptr, nullptr, nullptr}, // 10547
    {"RLQ Serienummer", "RLQ serial number", "Num" "\xc3\xa9" "ro de serie RLQ"}, // 10548
    {nullptr, nullptr, nullptr}, // 10549
    {"Dateiname", "Filename", "Nom du Fichier"}, // 10561
    {"Datum", "Date", "Date"}, // 10562
    {"Zeit", "Time", "Heure"}, // 10563
    {nullptr, nullptr, nullptr}, // 10581
    {nullptr, nullptr, nullptr}, // 10582
    {"Knoten Adresse", "Bus Node Address", "Adresse Jonction"}, // 10583
    {"Baudrate", "Baudrate", "Baudrate"}, // 10584
    {nullptr, nullptr, nullptr}, // 10585
    {"Bus-Status Fehler", "Bus-status error", "Erreur d'" "\xc3\xa9" "tat du bus"}, // 10586
    {"Datum", "Date", "Date"}, // 10641
    {"Zeit", "Time", "Heure"}, // 10642
    {"Dateiname", "Filename", "Nom du Fichier"}, // 10643
    {"Ger" "\xc3\xa4" "tetyp", "Device type", "Type d'appareil"}, // 10644
    {"Bearbeiter", "Operator", "Op" "\xc3\xa9" "rateur"}, // 10645
    {"Bemerkungen", "Remarks", "Remarques"}, // 10646
    {"", "", ""}, // 10647
    {"", "", ""}, // 10648
    {nullptr, nullptr, nullptr}, // 10800
    {"Lenkungseinheit Grundreibung", "Steering unit base friction", "Unit" "\xc3\xa9" " de direction friction de base"}, // 10801
    {"Lenkungseinheits-Geschwindigkeitsabh" "\xc3\xa4" "ngige Verst" "\xc3\xa4" "rkung", "Steering speed dependent gain", "Gain d" "\xc3\xa9" "pendant de la vitesse d'unit" "\xc3\xa9" " de direction"}, // 10802
    {"Lenkungseinheit regeldifferenzabh" "\xc3\xa4" "ngige Verst" "\xc3\xa4" "rkung", "Steering unit deviation dependent gain", "Unit" "\xc3\xa9" " de direction gain d" "\xc3\xa9" "pendant de la d" "\xc3\xa9" "viation"}, // 10803
    {"Lenkungseinheit Endstop Winkel", "Steering unit endstop angle", "Unit" "\xc3\xa9" " de direction angle d'arr" "\xc3\xaa" "t"}, // 10804
    {"Lenkungseinheit " "\xc3\x9c" "bersetzungsverh" "\xc3\xa4" "ltnis", "Steering unit gear ratio", "Unit" "\xc3\xa9" " de direction rapport de vitesse"}, // 10805
    {"QRN Abstand Achsen links zu Achsen rechts", "QRN distance axles left to axles right", "QRN distance entre l'axes droits et l'axes gauches"}, // 10810
    {"QRN Abstand erster zu letzter Achse", "QRN distance between first and last axis", "QRN distance  entre le premier et le dernier axe"}, // 10811
    {"QRN Abstand zweiter zu letzter Achse", "QRN distance between second and last axis", "QRN distance  entre le deuxi" "\xc3\xa8" "me et le dernier axe"}, // 10812
    {"QRN Abstand dritter zu letztet Achse", "QRN distance between third and last axis", "QRN distance  entre le troisi" "\xc3\xa8" "me et le dernier axe"}, // 10813
    {"QRN Winkel f" "\xc3\xbc" "r ackerman steering mode", "QRN max angle for ackerman steering mode", "QRN angle maximum pour le ackerman steering mode"}, // 10814
    {"QRN max Winkel f" "\xc3\xbc" "r front/rear steering mode", "QRN max angle for front/rear steering mode", "QRN angle maximum pour le front/rear steering mode"}, // 10815
    {"QRN max Winkel f" "\xc3\xbc" "r crab steering mode", "QRN max angle for crab steering mode", "QRN angle maximum pour le crab steering mode"}, // 10816
    {"QRN Winkeltoleranz (+/-) f" "\xc3\xbc" "r Gerade", "QRN straight angle tolerance (+/-)", "QRN tol" "\xc3\xa9" "rance (+/-) d'angle pour droit"}, // 10817
    {"QRN Abweichungsbegrenzung", "QRN deviation limit", "QRN limite de d" "\xc3\xa9" "viation"}, // 10818
    {"QRN Abweichungsfehler Verz" "\xc3\xb6" "gerungszeit", "QRN deviation error limit time", "QRN temps de retard d" "\xc3\xa9" "viation erreur"}, // 10819
    {nullptr, nullptr, nullptr}, // 10850
    {nullptr, nullptr, nullptr}, // 10851
    {nullptr, nullptr, nullptr}, // 10852
    {nullptr, nullptr, nullptr}, // 10853
    {nullptr, nullptr, nullptr}, // 10854
    {nullptr, nullptr, nullptr}, // 10855
    {nullptr, nullptr, nullptr}, // 10856
    {nullptr, nullptr, nullptr}, // 10857
    {nullptr, nullptr, nullptr}, // 10860
    {nullptr, nullptr, nullptr}, // 10861
    {nullptr, nullptr, nullptr}, // 10862
    {nullptr, nullptr, nullptr}, // 10863
    {nullptr, nullptr, nullptr}, // 10864
    {nullptr, nullptr, nullptr}, // 10865
    {nullptr, nullptr, nullptr}, // 10866
    {nullptr, nullptr, nullptr}, // 10867
    {nullptr, nullptr, nullptr}, // 10870
    {nullptr, nullptr, nullptr}, // 10871
    {nullptr, nullptr, nullptr}, // 10872
    {nullptr, nullptr, nullptr}, // 10873
    {nullptr, nullptr, nullptr}, // 10874
    {nullptr, nullptr, nullptr}, // 10875
    {nullptr, nullptr, nullptr}, // 10876
    {nullptr, nullptr, nullptr}, // 10877
    {nullptr, nullptr, nullptr}, // 10878
    {nullptr, nullptr, nullptr}, // 10879
    {nullptr, nullptr, nullptr}, // 10880
    {nullptr, nullptr, nullptr}, // 10881
    {nullptr, nullptr, nullptr}, // 10882
    {nullptr, nullptr, nullptr}, // 10883
    {nullptr, nullptr, nullptr}, // 10884
    {nullptr, nullptr, nullptr}, // 10885
    {nullptr, nullptr, nullptr}, // 10886
    {nullptr, nullptr, nullptr}, // 10887
    {nullptr, nullptr, nullptr}, // 10888
    {nullptr, nullptr, nullptr}, // 10889
    {nullptr, nullptr, nullptr}, // 10890
    {"Magnetstrom Regler P-Verst. positiv", "Solenoid current controller P-Ampl. positive", "Regulateur courant bobine ampl. P positif"}, // 10901
    {"Magnetstrom Regler P-Verst. negativ", "Solenoid current controller P-Ampl. negative", "Regulateur courant bobine ampl. P n" "\xc3\xa9" "gatif"}, // 10902
    {"Magnetstrom Regler I-Zeit positiv", "Solenoid current controller I-Time positive", "Regulateur courant bobine temps I positif"}, // 10903
    {"Magnetstrom Regler I-Zeit negativ", "ISolenoid current controller -Time negative", "Regulateur courant bobine temps I n" "\xc3\xa9" "gatif"}, // 10904
    {"Faktor P-Verst" "\xc3\xa4" "rkung Magnetstrom Regler", "Faktor P-Verst" "\xc3\xa4" "rkung Magnetstrom Regler", "Faktor P-Verst" "\xc3\xa4" "rkung Magnetstrom Regler"}, // 10905
    {nullptr, nullptr, nullptr}, // 10911
    {nullptr, nullptr, nullptr}, // 10912
    {nullptr, nullptr, nullptr}, // 10913
    {nullptr, nullptr, nullptr}, // 10914
    {nullptr, nullptr, nullptr}, // 10915
    {"Faktor Magnetstrom", "Faktor Magnetstrom", "Faktor Magnetstrom"}, // 11521
    {"Faktor Eingang Spannung", "Faktor Eingang Spannung", "Faktor Eingang Spannung"}, // 11522
    {"Faktor Eingang Strom", "Faktor Eingang Strom", "Faktor Eingang Strom"}, // 11523
    {"Faktor Eingang Frequenz", "Faktor Eingang Frequenz", "Faktor Eingang Frequenz"}, // 11524
    {"Faktor Eingang PWM", "Faktor Eingang PWM", "Faktor Eingang PWM"}, // 11525
    {"Faktor Rampenzeit", "Faktor Rampenzeit", "Faktor Rampenzeit"}, // 11526
    {"Faktor Speisespannung", "Faktor Speisespannung", "Faktor Speisespannung"}, // 11527
    {"Faktor Sollwert Aufl" "\xc3\xb6" "sung", "Faktor Sollwert Aufl" "\xc3\xb6" "sung", "Faktor Sollwert Aufl" "\xc3\xb6" "sung"}, // 11528
    {"Faktor PWM-Zeit", "Faktor PWM-Zeit", "Faktor PWM-Zeit"}, // 11529
    {"Faktor Dither-Pegel", "Faktor Dither-Pegel", "Faktor Dither-Pegel"}, // 11530
    {"Faktor Prozent", "Faktor Prozent", "Faktor Prozent"}, // 11531
    {"Faktor Temperatur", "Faktor Temperatur", "Faktor Temperatur"}, // 11532
    {"Faktor Dither-Pegel", "Faktor Dither-Pegel", "Faktor Dither-Pegel"}, // 11533
    {"Faktor Reduktionszeit", "Faktor Reduktionszeit", "Faktor Reduktionszeit"}, // 11534
    {"Faktor Istwert Aufl" "\xc3\xb6" "sung", "Faktor Istwert Aufl" "\xc3\xb6" "sung", "Faktor Istwert Aufl" "\xc3\xb6" "sung"}, // 11535
    {"Faktor P-Verst" "\xc3\xa4" "rkung", "Faktor P-Verst" "\xc3\xa4" "rkung", "Faktor P-Verst" "\xc3\xa4" "rkung"}, // 11536
    {"Faktor D-Verst" "\xc3\xa4" "rkung", "Faktor D-Verst" "\xc3\xa4" "rkung", "Faktor D-Verst" "\xc3\xa4" "rkung"}, // 11537
    {"Faktor Geschwindigkeits Aufschaltung", "Faktor Geschwindigkeits Aufschaltung", "Faktor Geschwindigkeits Aufschaltung"}, // 11538
    {"Faktor Sollwert Aufschaltung", "Faktor Sollwert Aufschaltung", "Faktor Sollwert Aufschaltung"}, // 11539
    {"Faktor I-Zeit", "Faktor I-Zeit", "Faktor I-Zeit"}, // 11540
    {"Faltpr D-Zeit", "Faltpr D-Zeit", "Faltpr D-Zeit"}, // 11541
    {"Faktor Fenster Delay", "Faktor Fenster Delay", "Faktor Fenster Delay"}, // 11542
    {"Min sample time", "Min sample time", "Min sample time"}, // 11543
    {"Max record datas", "Max record datas", "Max record datas"}, // 11544
    {"Number of record signals", "Number of record signals", "Number of record signals"}, // 11545
    {"Faktor Temperatur Derating", "Faktor Temperatur Derating", "Faktor Temperatur Derating"}, // 11546
    {"Faktor Istwert 3 Aufl" "\xc3\xb6" "sung", "Faktor Istwert 3 Aufl" "\xc3\xb6" "sung", "Faktor Istwert 3 Aufl" "\xc3\xb6" "sung"}, // 11547
    {"Faktor LVDT", "Faktor LVDT", "Faktor LVDT"}, // 11549
    {"Faktor Analogausgang Spannung", "Faktor Analogausgang Spannung", "Faktor Analogausgang Spannung"}, // 11550
    {"Faktor Sollwert 2 Aufl" "\xc3\xb6" "sung", "Faktor Sollwert 2 Aufl" "\xc3\xb6" "sung", "Faktor Sollwert 2 Aufl" "\xc3\xb6" "sung"}, // 11551
    {"Faktor Istwert 2 Aufl" "\xc3\xb6" "sung", "Faktor Istwert 2 Aufl" "\xc3\xb6" "sung", "Faktor Istwert 2 Aufl" "\xc3\xb6" "sung"}, // 11552
    {"Faktor SSI", "Faktor SSI", "Faktor SSI"}, // 11553
    {"Faktor ADC Offset", "Faktor ADC Offset", "Faktor ADC Offset"}, // 11554
    {"Faktor ADC Gain", "Faktor ADC Gain", "Faktor ADC Gain"}, // 11555
    {"Faktor Analogausgang Strom", "Faktor Analogausgang Strom", "Faktor Analogausgang Strom"}, // 11556
    {nullptr, nullptr, nullptr}, // 20001
    {nullptr, nullptr, nullptr}, // 20002
    {nullptr, nullptr, nullptr}, // 20003
    {nullptr, nullptr, nullptr}, // 20004
    {nullptr, nullptr, nullptr}, // 20005
    {nullptr, nullptr, nullptr}, // 20006
    {nullptr, nullptr, nullptr}, // 20007
    {nullptr, nullptr, nullptr}, // 20008
    {nullptr, nullptr, nullptr}, // 20009
    {nullptr, nullptr, nullptr}, // 20010
    {nullptr, nullptr, nullptr}, // 20011
    {nullptr, nullptr, nullptr}, // 20012
    {nullptr, nullptr, nullptr}, // 20013
    {nullptr, nullptr, nullptr}, // 20014
    {nullptr, nullptr, nullptr}, // 20015
    {nullptr, nullptr, nullptr}, // 20016
    {nullptr, nullptr, nullptr}, // 20101
    {nullptr, nullptr, nullptr}, // 20102
    {nullptr, nullptr, nullptr}, // 20586
    {nullptr, nullptr, nullptr}, // 20587
    {nullptr, nullptr, nullptr}, // 20588
    {nullptr, nullptr, nullptr}, // 20589
    {nullptr, nullptr, nullptr}, // 20590
    {nullptr, nullptr, nullptr}, // 20591
    {nullptr, nullptr, nullptr}, // 20592
    {nullptr, nullptr, nullptr}, // 20593
    {nullptr, nullptr, nullptr}, // 20594
    {nullptr, nullptr, nullptr}, // 20595
    {nullptr, nullptr, nullptr}, // 20596
    {nullptr, nullptr, nullptr}, // 20597
    {nullptr, nullptr, nullptr}, // 20598
    {"PDO-Nr.", "PDO-No.", "No. PDO"}, // 30001
    {"Anzahl RPDO Objekte", "Number of RPDO objects", "Nombre d'objets RPDO"}, // 30002
    {"RPDO Objekt 1", "RPDO object 1", "Object RPDO 1"}, // 30003
    {"RPDO Objekt 2", "RPDO object 2", "Object RPDO 2"}, // 30004
    {"RPDO Objekt 3", "RPDO object 3", "Object RPDO 3"}, // 30005
    {"RPDO Objekt 4", "RPDO object 4", "Object RPDO 4"}, // 30006
    {"Anzahl TPDO Objekte", "Number of TPDO objects", "Nombre d'objets TPDO"}, // 30007
    {"TPDO Objekt 1", "TPDO object 1", "Object TPDO 1"}, // 30008
    {"TPDO Objekt 2", "TPDO object 2", "Object TPDO 2"}, // 30009
    {"TPDO Objekt 3", "TPDO object 3", "Object TPDO 3"}, // 30010
    {"TPDO Objekt 4", "TPDO object 4", "Object TPDO 4"}, // 30011
    {"RPDO COB-ID", "RPDO COB-ID", "COB-ID RPDO"}, // 30012
    {"RPDO " "\xc3\x9c" "bertragungstyp", "RPDO transmission type", "Type de transmission RPDO"}, // 30013
    {"RPDO Inhibit Zeit", "RPDO inhibit time", "Temps inhibit RPDO"}, // 30014
    {"TPDO COB-ID", "TPDO COB-ID", "COB-ID TPDO"}, // 30015
    {"TPDO " "\xc3\x9c" "bertragungstyp", "TPDO transmission type", "Type de transmission TPDO"}, // 30016
    {"TPDO Inhibit Zeit", "TPDO inhibit time", "Temps inhibit TPDO"}, // 30017
    {"COB-ID Sync", "COB-ID sync", "COB-ID sync"}, // 30018
    {"Guard Zeit", "Guard time", "Temps guard"}, // 30019
    {"Life Time Faktor", "Life time factor", "Facteur life time"}, // 30020
    {"COB-ID Emcy", "COB-ID emcy", "COB-ID emcy"}, // 30021
    {"Heartbeat Zeit", "Heartbeat time", "Temps heartbeat"}, // 30022
    {"NMT Start-Up", "NMT Start-Up", "NMT Start-Up"}, // 30023
    {"PDO Speichern", "PDO save", "Enregistrer PDO"}, // 30024
    {"Kanal", "Channel", "Canal"}, // 31001
    {"Profibus Telegramm Typ", "Profibus telegram type", "Type de t" "\xc3\xa9" "l" "\xc3\xa9" "gram Profibus"}, // 31002
    {"Profibus Speichern", "Profibus save", "Enregistrer Profibus"}, // 31003
    {"Kanal", "Channel", "Canal"}, // 32001
    {"J1939 Low DWord", "J1939 Low DWord", "J1939 Low DWord"}, // 32002
    {"J1939 High DWord", "J1939 High DWord", "J1939 High DWord"}, // 32003
    {"J1939 Sollwert Quelle", "J1939 Command value source", "J1939 Source valeur de consigne"}, // 32004
    {"J1939 Knoten Adresse", "J1939 Bus Node Address", "J1939 Adresse Jonction"}, // 32005
    {"J1939 Speichern", "J1939 save", "Enregistrer 1939"}, // 32006
    {"Kanal", "Channel", "Canal"}, // 33001
    {"Manufacturer ID", "Manufacturer ID", "Manufacturer ID"}, // 33002
    {"Device Type", "Device Type", "Device Type"}, // 33003
    {"Device ID", "Device ID", "Device ID"}, // 33004
    {"Tag Name", "Tag Name", "Tag Name"}, // 33005
    {"Description", "Description", "Description"}, // 33006
    {"Day", "Day", "Day"}, // 33007
    {"Month", "Month", "Month"}, // 33008
    {"Year", "Year", "Year"}, // 33009
    {"HART Speichern", "HART save", "Enregistrer HART"}, // 33010
    {"Manufacturer ID", "Manufacturer ID", "Manufacturer ID"}, // 33011
    {"Device Type", "Device Type", "Device Type"}, // 33012
    {"Long Tag Name", "Long Tag Name", "Long Tag Name"}, // 33013
    {nullptr, nullptr, nullptr}, // 100001
    {"Sprache", "Language", "Langue"}, // 100003
    {nullptr, nullptr, nullptr}, // 100004
    {nullptr, nullptr, nullptr}, // 100005
    {nullptr, nullptr, nullptr}, // 100006
    {nullptr, nullptr, nullptr}, // 100007
    {nullptr, nullptr, nullptr}, // 100101
    {nullptr, nullptr, nullptr}, // 100102
    {nullptr, nullptr, nullptr}, // 100103
    {nullptr, nullptr, nullptr}, // 100104
    {"Info Meldungen", "Info messages", "Messages d'information"}, // 100105
    {"Warnungen", "Warnings", "Avertissements"}, // 100106
    {"Signaltyp Istwert 2", "Signal type feedback value 2", "Type de signal valeur r" "\xc3\xa9" "elle 2"}, // 101201
    {"Benutzter Analog Eingang Istwert 2", "Used analog input feedback value 2", "Entr" "\xc3\xa9" "e analogique utilis" "\xc3\xa9" "e valeur r" "\xc3\xa9" "elle 2"}, // 101202
    {"Benutzter Digital Eingang Istwert 2", "Used digital input feedback value 2", "Entr" "\xc3\xa9" "e digitale utilis" "\xc3\xa9" "e valeur r" "\xc3\xa9" "elle 2"}, // 101203
    {"Kabelbruch " "\xc3\x9c" "berwachung Istwert 2", "Cablebreak detection feedback value 2", "Rupture de c" "\xc3\xa2" "ble valeur r" "\xc3\xa9" "elle 2"}, // 101204
    {"Untere Kabelbruchgrenze Istwert 2", "Lower cablebreak limit feedback value 2", "Limite rupture de c" "\xc3\xa2" "ble inf" "\xc3\xa9" "rieure valeur r" "\xc3\xa9" "elle 2"}, // 101205
    {"Obere Kabelbruchgrenze Istwert 2", "Upper cablebreak limit feedback value 2", "Limite rupture de c" "\xc3\xa2" "ble sup" "\xc3\xa9" "rieure valeur r" "\xc3\xa9" "elle 2"}, // 101206
    {"Min Interface Istwert 2", "min interface feedback value 2", "min interface valeur r" "\xc3\xa9" "elle 2"}, // 101207
    {"Max Interface Istwert 2", "max interface feedback value 2", "max interface valeur r" "\xc3\xa9" "elle 2"}, // 101208
    {"Min Reference Istwert 2", "min reference feedback value 2", "min reference valeur r" "\xc3\xa9" "elle 2"}, // 101209
    {"Max Reference Istwert 2", "max reference feedback value 2", "max reference valeur r" "\xc3\xa9" "elle 2"}, // 101210
    {"Min Interface Bus-Istwert 2", "min interface feedback value 2 bus", "min interface valeur r" "\xc3\xa9" "elle 2 bus"}, // 101211
    {"Max Interface Bus-Istwert 2", "max interface feedback value 2 bus", "max interface valeur r" "\xc3\xa9" "elle 2 bus"}, // 101212
    {"Benutzter Sensor Eingang Istwert 2", "Used sensor input feedback value 2", "Entr" "\xc3\xa9" "e capteur utilis" "\xc3\xa9" "e valeur r" "\xc3\xa9" "elle 2"}, // 101213
    {"Offset SSI Istwert 2", "Offset SSI feedback value 2", "Offset SSI valeur r" "\xc3\xa9" "elle 2"}, // 101214
    {"Aufl" "\xc3\xb6" "sung SSI Istwert 2", "Resolution SSI feedback value 2", "R" "\xc3\xa9" "solution SSI valeur r" "\xc3\xa9" "elle 2"}, // 101215
    {"Bit Anzahl SSI Istwert 2", "Bit number SSI feedback value 2", "Nombre de bits SSI valeur r" "\xc3\xa9" "elle 2"}, // 101216
    {"Vorzeichen SSI Istwert 2", "Sign SSI feedback value 2", "Signe SSI valeur r" "\xc3\xa9" "elle 2"}, // 101217
    {"v-Ausbreitung Start/Stop Istwert 2", "v-propagation start/stop feedback value 2", "v-propagation start/stop valeur r" "\xc3\xa9" "elle 2"}, // 101218
    {"Funktion Istwert 3", "Function feedback value 3", "Fonction valeur r" "\xc3\xa9" "elle 3"}, // 101219
    {"Dig. Eingang Istwert 3", "Dig. input feedback value 3", "Entr" "\xc3\xa9" "e dig. valeur r" "\xc3\xa9" "elle 3"}, // 101220
    {"Voreinstellung Hub Klasse 1", "Default value stroke class 1", "Valeur d" "\xc3\xa9" "faut classe de course 1"}, // 101901
    {"Voreinstellung Hub Klasse 2", "Default value stroke class 2", "Valeur d" "\xc3\xa9" "faut classe de course 2"}, // 101902
    {"Voreinstellung Hub Klasse 3", "Default value stroke class 3", "Valeur d" "\xc3\xa9" "faut classe de course 3"}, // 101903
    {"Voreinstellung Hub Klasse 4", "Default value stroke class 4", "Valeur d" "\xc3\xa9" "faut classe de course 4"}, // 101904
    {"Voreinstellung Hub Klasse 5", "Default value stroke class 5", "Valeur d" "\xc3\xa9" "faut classe de course 5"}, // 101905
    {"Voreinstellung Hub Klasse 6", "Default value stroke class 6", "Valeur d" "\xc3\xa9" "faut classe de course 6"}, // 101906
    {"Voreinstellung Hub Klasse 7", "Default value stroke class 7", "Valeur d" "\xc3\xa9" "faut classe de course 7"}, // 101907
    {"Korrektur Verst" "\xc3\xa4" "rkung", "Correction gain", "Gain de correction"}, // 101908
    {"Korrektur Trigger Verz" "\xc3\xb6" "gerung", "Correction trigger delay", "D" "\xc3\xa9" "lai trigger de correction"}, // 101909
    {nullptr, nullptr, nullptr}, // 101910
    {nullptr, nullptr, nullptr}, // 101911
    {nullptr, nullptr, nullptr}, // 101912
    {nullptr, nullptr, nullptr}, // 101913
    {nullptr, nullptr, nullptr}, // 101914
    {nullptr, nullptr, nullptr}, // 101915
    {nullptr, nullptr, nullptr}, // 101916
    {nullptr, nullptr, nullptr}, // 101917
    {"Regler Ausgangs Beschleunigung", "Controller output acceleration", "Acc" "\xc3\xa9" "l" "\xc3\xa9" "ration sortie de r" "\xc3\xa9" "gulation"}, // 101918
    {"Benutzter Digital Eingang Notbetrieb", "Used digital input emergency operation", "Entr" "\xc3\xa9" "e digitale utilis" "\xc3\xa9" "e op" "\xc3\xa9" "ration d'urgence"}, // 101919
    {"Stellgr" "\xc3\xb6" "sse Notbetrieb", "Control value emergency operation", "Valeur de contr" "\xc3\xb4" "le op" "\xc3\xa9" "ration d'urgence"}, // 101920
    {"Regler Ausgangs Magnetstrom Rampe", "Controller output Solenoid current ramp", "Acc" "\xc3\xa9" "l" "\xc3\xa9" "ration sortie Solenoid current ramp"}, // 101921
    {"Signaltyp Istwert 3", "Signal type feedback value 3", "Type de signal valeur r" "\xc3\xa9" "elle 3"}, // 111201
    {"Benutzter Analog Eingang Istwert 3", "Used analog input feedback value 3", "Entr" "\xc3\xa9" "e analogique utilis" "\xc3\xa9" "e valeur r" "\xc3\xa9" "elle 3"}, // 111202
    {"Benutzter Digital Eingang Istwert 3", "Used digital input feedback value 3", "Entr" "\xc3\xa9" "e digitale utilis" "\xc3\xa9" "e valeur r" "\xc3\xa9" "elle 3"}, // 111203
    {"Kabelbruch " "\xc3\x9c" "berwachung Istwert 3", "Cablebreak detection feedback value 3", "Rupture de c" "\xc3\xa2" "ble valeur r" "\xc3\xa9" "elle 3"}, // 111204
    {"Untere Kabelbruchgrenze Istwert 3", "Lower cablebreak limit feedback value 3", "Limite rupture de c" "\xc3\xa2" "ble inf" "\xc3\xa9" "rieure valeur r" "\xc3\xa9" "elle 3"}, // 111205
    {"Obere Kabelbruchgrenze Istwert 3", "Upper cablebreak limit feedback value 3", "Limite rupture de c" "\xc3\xa2" "ble sup" "\xc3\xa9" "rieure valeur r" "\xc3\xa9" "elle 3"}, // 111206
    {"Min Interface Istwert 3", "min interface feedback value 3", "min interface valeur r" "\xc3\xa9" "elle 3"}, // 111207
    {"Max Interface Istwert 3", "max interface feedback value 3", "max interface valeur r" "\xc3\xa9" "elle 3"}, // 111208
    {"Min Reference Istwert 3", "min reference feedback value 3", "min reference valeur r" "\xc3\xa9" "elle 3"}, // 111209
    {"Max Reference Istwert 3", "max reference feedback value 3", "max reference valeur r" "\xc3\xa9" "elle 3"}, // 111210
    {"Min Interface Bus-Istwert 3", "min interface feedback value 3 bus", "min interface valeur r" "\xc3\xa9" "elle 3 bus"}, // 111211
    {"Max Interface Bus-Istwert 3", "max interface feedback value 3 bus", "max interface valeur r" "\xc3\xa9" "elle 3 bus"}, // 111212
    {"Aufz.BeaFlag", "Record BeaFlag", "Enreg.Traitement"}, // 200101
    {"Aufz.SignalNr. 1", "Record SignalNr. 1", "Enreg.No. Signal 1"}, // 200102
    {"Signalzuordnung", "Signal Assignment", "Attribut. du Signal"}, // 200103
    {"Aufz.Aufl.", "Record Resol.", "Enreg.R" "\xc3\xa9" "sol."}, // 200104
    {"Aufz.Offset", "Record Offset", "Enreg.Offset"}, // 200105
    {"Aufz.SampleZeit", "Record SampleTime", "Enreg.Temps de scrut."}, // 200106
    {"Triggerkanal", "Trigger channel", "Canal Trigger"}, // 200107
    {"Triggerlevel", "Trigger level", "Niveau Trigger"}, // 200108
    {"Triggerflanke", "Trigger slope", "Pente Trigger"}, // 200109
    {nullptr, nullptr, nullptr}, // 200110
    {nullptr, nullptr, nullptr}, // 200111
    {"Aufz.AufzeichnungsZeit", "Record RecordingTime", "Enreg.Temps d'enreg."}, // 200112
    {"Anzeige Einheit Encoder", "Displayed unit Encoder", "Affichage d'unit" "\xc3\xa9" " Encoder"}, // 210025
    {"Imagnetwechsel B", "Isolenoid change B", "Ibobine changement B"}, // 210026
    {"Langzeit Strom", "Longtime current", "Courant longtemps"}, // 210027
    {"Obere Sollwert Schwelle", "Upper command value threshold", "Seuil sup" "\xc3\xa9" "rieur valeur de consigne"}, // 210028
    {"Untere Sollwert Schwelle", "Lower command value threshold", "Seuil inf" "\xc3\xa9" "rieur valeur de consigne"}, // 210029
    {"Dig. Eingang Start", "Dig. input start", "Entr" "\xc3\xa9" "e dig. d" "\xc3\xa9" "but"}, // 210030
    {"Dig. Ausgang Ende", "Dig. output end", "Sortie dig. fin"}, // 210031
    {"Motor Typ", "Motor type", "Type de moteur"}, // 210032
    {"Encoder Offset", "Encoder Offset", "Encoder Offset"}, // 210033
    {"Fl" "\xc3\xbc" "ssigkeits Viskosit" "\xc3\xa4" "t", "Fluid viscosity", "Viscosit" "\xc3\xa9" " fluide"}, // 210034
    {"Exzentrit" "\xc3\xa4" "t", "Displacement", "D" "\xc3\xa9" "placement"}, // 210100
    {"Geschwindigkeit", "Speed", "Vitesse"}, // 210101
    {"Differenzdruck", "Differential pressure", "Pression diff" "\xc3\xa9" "rente"}, // 210102
    {"Drehmoment", "Torque", "Couple"}, // 210103
    {"Eingangsleistung", "Input power", "Puissance d'entr" "\xc3\xa9" "e"}, // 210104
    {"Mechanische Effizienz", "Mechanical efficiency", "Efficacit" "\xc3\xa9" " m" "\xc3\xa9" "chanique"}, // 210105
    {"Gesamtleckage", "Total leackage", "Fuite totale"}, // 210106
    {"Ausgangsleistung", "Output power", "Puissance de sortie"}, // 210107
    {nullptr, nullptr, nullptr}, // 900000
    {nullptr, nullptr, nullptr}, // 900001
    {nullptr, nullptr, nullptr}, // 900002
    {nullptr, nullptr, nullptr}, // 900003
}};

// Short labels (variant 1) where they differ from the long name, by dense id.
inline constexpr std::array<NameTriple, kParamCount> kShortNames = {{
    {nullptr, nullptr, nullptr}, // 101
    {nullptr, nullptr, nullptr}, // 102
    {nullptr, nullptr, nullptr}, // 103
    {"DigEin1", "DigInp1", "EntrDig1"}, // 110
    {"DigEin2", "DigInp2", "EntrDig2"}, // 111
    {"DigEin3", "DigInp3", "EntrDig3"}, // 112
    {"DigEin4", "DigInp4", "EntrDig4"}, // 113
    {"DigEin5", "DigInp5", "EntrDig5"}, // 114
    {"DigEin6", "DigInp6", "EntrDig6"}, // 115
    {"DigEin7", "DigInp7", "EntrDig7"}, // 116
    {"DigEin8", "DigInp8", "EntrDig8"}, // 117
    {"DigAus1", "DigOut1", "SortDig1"}, // 120
    {nullptr, nullptr, nullptr}, // 121
    {nullptr, nullptr, nullptr}, // 122
    {"DigAus4", "DigOut4", "SortDig4"}, // 123
    {nullptr, nullptr, nullptr}, // 124
    {nullptr, nullptr, nullptr}, // 125
    {nullptr, nullptr, nullptr}, // 126
    {nullptr, nullptr, nullptr}, // 127
    {nullptr, nullptr, nullptr}, // 128
    {nullptr, nullptr, nullptr}, // 129
    {nullptr, nullptr, nullptr}, // 130
    {nullptr, nullptr, nullptr}, // 140
    {nullptr, nullptr, nullptr}, // 141
    {nullptr, nullptr, nullptr}, // 142
    {nullptr, nullptr, nullptr}, // 182
    {nullptr, nullptr, nullptr}, // 183
    {nullptr, nullptr, nullptr}, // 185
    {nullptr, nullptr, nullptr}, // 186
    {nullptr, nullptr, nullptr}, // 187
    {nullptr, nullptr, nullptr}, // 188
    {nullptr, nullptr, nullptr}, // 189
    {nullptr, nullptr, nullptr}, // 190
    {nullptr, nullptr, nullptr}, // 201
    {nullptr, nullptr, nullptr}, // 202
    {nullptr, nullptr, nullptr}, // 203
    {nullptr, nullptr, nullptr}, // 204
    {nullptr, nullptr, nullptr}, // 205
    {nullptr, nullptr, nullptr}, // 206
    {nullptr, nullptr, nullptr}, // 207
    {nullptr, nullptr, nullptr}, // 208
    {nullptr, nullptr, nullptr}, // 209
    {nullptr, nullptr, nullptr}, // 301
    {nullptr, nullptr, nullptr}, // 302
    {nullptr, nullptr, nullptr}, // 401
    {nullptr, nullptr, nullptr}, // 402
    {nullptr, nullptr, nullptr}, // 403
    {nullptr, nullptr, nullptr}, // 404
    {"Signaltyp", "Signal type", "Type de signal"}, // 501
    {"Benutzter Analog Eingang", "Used analog input", "Entr" "\xc3\xa9" "e analogique utilis" "\xc3\xa9" "e"}, // 502
    {"Benutzter Digital Eingang", "Used digital input", "Entr" "\xc3\xa9" "e digitale utilis" "\xc3\xa9" "e"}, // 503
    {"Invertierung", "Inversion", "Inversion"}, // 504
    {"Kabelbruch " "\xc3\x9c" "berwachung", "Cablebreak detection", "Rupture de c" "\xc3\xa2" "ble"}, // 505
    {"Untere Kabelbruchgrenze", "Lower cablebreak limit", "Limite rupture de c" "\xc3\xa2" "ble inf" "\xc3\xa9" "rieure"}, // 506
    {"Obere Kabelbruchgrenze", "Upper cablebreak limit", "Limite rupture de c" "\xc3\xa2" "ble sup" "\xc3\xa9" "rieure"}, // 507
    {"Min Interface", "min interface", "min interface"}, // 508
    {"Max Interface", "max interface", "max interface"}, // 509
    {"Totband Funktion", "Deadband function", "Fonction de bande morte"}, // 510
    {"Totband Schwellwert", "Deadband threshold", "Seuil bande morte"}, // 511
    {"Min Bus Interface", "min bus interface", "min interface de bus"}, // 512
    {"Max Bus Interface", "max bus interface", "max interface de bus"}, // 513
    {"Min Reference", "min reference", "min reference"}, // 514
    {"Max Reference", "max reference", "max reference"}, // 515
    {"Funktion", "Function", "Fonction"}, // 516
    {"Dig. Eingang", "Dig. input", "Entr" "\xc3\xa9" "e dig."}, // 517
    {nullptr, nullptr, nullptr}, // 601
    {nullptr, nullptr, nullptr}, // 602
    {nullptr, nullptr, nullptr}, // 603
    {nullptr, nullptr, nullptr}, // 604
    {nullptr, nullptr, nullptr}, // 605
    {nullptr, nullptr, nullptr}, // 606
    {nullptr, nullptr, nullptr}, // 607
    {nullptr, nullptr, nullptr}, // 608
    {nullptr, nullptr, nullptr}, // 609
    {nullptr, nullptr, nullptr}, // 610
    {nullptr, nullptr, nullptr}, // 611
    {"Auswahl 1", "Selection 1", "S" "\xc3\xa9" "lection 1"}, // 621
    {"Auswahl 2", "Selection 2", "S" "\xc3\xa9" "lection 2"}, // 622
    {"Auswahl 3", "Selection 3", "S" "\xc3\xa9" "lection 3"}, // 623
    {"Auswahl 4", "Selection 4", "S" "\xc3\xa9" "lection 4"}, // 624
    {"Auswahl 5", "Selection 5", "S" "\xc3\xa9" "lection 5"}, // 625
    {"Auswahl 6", "Selection 6", "S" "\xc3\xa9" "lection 6"}, // 626
    {"Auswahl 7", "Selection 7", "S" "\xc3\xa9" "lection 7"}, // 627
    {"Profil/Sequenz", "Profile/Sequence", "Profil/S" "\xc3\xa9" "quence"}, // 628
    {"Stop", "Stop", "Arr" "\xc3\xaa" "t"}, // 629
    {"Start", "Start", "Start"}, // 630
    {"Freigabe", "Enable", "Validation"}, // 631
    {"Freigabe", "Enable", "Validation"}, // 632
    {"Freigabe", "Enable", "Validation"}, // 633
    {"Ausf" "\xc3\xbc" "hren", "Playback", "Ex" "\xc3\xa9" "cuter"}, // 640
    {"Aufzeichnen", "Record", "Rrecord"}, // 641
    {nullptr, nullptr, nullptr}, // 701
    {nullptr, nullptr, nullptr}, // 702
    {nullptr, nullptr, nullptr}, // 703
    {nullptr, nullptr, nullptr}, // 704
    {nullptr, nullptr, nullptr}, // 705
    {nullptr, nullptr, nullptr}, // 706
    {nullptr, nullptr, nullptr}, // 707
    {nullptr, nullptr, nullptr}, // 708
    {nullptr, nullptr, nullptr}, // 709
    {nullptr, nullptr, nullptr}, // 710
    {nullptr, nullptr, nullptr}, // 711
    {nullptr, nullptr, nullptr}, // 712
    {nullptr, nullptr, nullptr}, // 801
    {nullptr, nullptr, nullptr}, // 802
    {nullptr, nullptr, nullptr}, // 803
    {nullptr, nullptr, nullptr}, // 804
    {"Funktion", "Function", "Fonction"}, // 805
    {"Quelle", "Source", "Source"}, // 806
    {"Dig. Eingang", "Dig. input", "Entr" "\xc3\xa9" "e dig."}, // 807
    {nullptr, nullptr, nullptr}, // 901
    {nullptr, nullptr, nullptr}, // 902
    {nullptr, nullptr, nullptr}, // 903
    {nullptr, nullptr, nullptr}, // 904
    {nullptr, nullptr, nullptr}, // 905
    {nullptr, nullptr, nullptr}, // 906
    {nullptr, nullptr, nullptr}, // 907
    {nullptr, nullptr, nullptr}, // 908
    {nullptr, nullptr, nullptr}, // 909
    {nullptr, nullptr, nullptr}, // 910
    {nullptr, nullptr, nullptr}, // 911
    {nullptr, nullptr, nullptr}, // 912
    {nullptr, nullptr, nullptr}, // 913
    {nullptr, nullptr, nullptr}, // 914
    {nullptr, nullptr, nullptr}, // 915
    {nullptr, nullptr, nullptr}, // 916
    {nullptr, nullptr, nullptr}, // 917
    {nullptr, nullptr, nullptr}, // 918
    {nullptr, nullptr, nullptr}, // 919
    {nullptr, nullptr, nullptr}, // 920
    {nullptr, nullptr, nullptr}, // 921
    {nullptr, nullptr, nullptr}, // 922
    {nullptr, nullptr, nullptr}, // 923
    {nullptr, nullptr, nullptr}, // 924
    {nullptr, nullptr, nullptr}, // 925
    {nullptr, nullptr, nullptr}, // 926
    {nullptr, nullptr, nullptr}, // 927
    {nullptr, nullptr, nullptr}, // 928
    {nullptr, nullptr, nullptr}, // 929
    {nullptr, nullptr, nullptr}, // 930
    {nullptr, nullptr, nullptr}, // 931
    {nullptr, nullptr, nullptr}, // 932
    {nullptr, nullptr, nullptr}, // 933
    {nullptr, nullptr, nullptr}, // 934
    {nullptr, nullptr, nullptr}, // 935
    {nullptr, nullptr, nullptr}, // 936
    {nullptr, nullptr, nullptr}, // 937
    {nullptr, nullptr, nullptr}, // 1001
    {nullptr, nullptr, nullptr}, // 1002
    {nullptr, nullptr, nullptr}, // 1003
    {nullptr, nullptr, nullptr}, // 1085
    {"Ende Ausgang", "End output", "Sortie fin"}, // 1086
    {"Profil Start ohne Soll = Ist", "Profile Start without Command = Feedback", "D" "\xc3\xa9" "but de Profil sans Consigne = R" "\xc3\xa9" "elle"}, // 1087
    {nullptr, nullptr, nullptr}, // 1088
    {nullptr, nullptr, nullptr}, // 1089
    {nullptr, nullptr, nullptr}, // 1090
    {nullptr, nullptr, nullptr}, // 1091
    {nullptr, nullptr, nullptr}, // 1092
    {nullptr, nullptr, nullptr}, // 1101
    {nullptr, nullptr, nullptr}, // 1102
    {nullptr, nullptr, nullptr}, // 1103
    {nullptr, nullptr, nullptr}, // 1104
    {nullptr, nullptr, nullptr}, // 1105
    {nullptr, nullptr, nullptr}, // 1106
    {nullptr, nullptr, nullptr}, // 1107
    {nullptr, nullptr, nullptr}, // 1108
    {nullptr, nullptr, nullptr}, // 1109
    {nullptr, nullptr, nullptr}, // 1110
    {nullptr, nullptr, nullptr}, // 1111
    {nullptr, nullptr, nullptr}, // 1112
    {nullptr, nullptr, nullptr}, // 1113
    {nullptr, nullptr, nullptr}, // 1114
    {nullptr, nullptr, nullptr}, // 1115
    {nullptr, nullptr, nullptr}, // 1116
    {"Signaltyp", "Signal type", "Type de signal"}, // 1201
    {"Benutzter Analog Eingang", "Used analog input", "Entr" "\xc3\xa9" "e analogique utilis" "\xc3\xa9" "e"}, // 1202
    {"Benutzter Digital Eingang", "Used digital input", "Entr" "\xc3\xa9" "e digitale utilis" "\xc3\xa9" "e"}, // 1203
    {"Invertierung", "Inversion", "Inversion"}, // 1204
    {"Kabelbruch " "\xc3\x9c" "berwachung", "Cablebreak detection", "Rupture de c" "\xc3\xa2" "ble"}, // 1205
    {"Untere Kabelbruchgrenze", "Lower cablebreak limit", "Limite rupture de c" "\xc3\xa2" "ble inf" "\xc3\xa9" "rieure"}, // 1206
    {"Obere Kabelbruchgrenze", "Upper cablebreak limit", "Limite rupture de c" "\xc3\xa2" "ble sup" "\xc3\xa9" "rieure"}, // 1207
    {"Min Interface", "min interface", "min interface"}, // 1208
    {"Max Interface", "max interface", "max interface"}, // 1209
    {"Min Reference", "min reference", "min reference"}, // 1210
    {"Max Reference", "max reference", "max reference"}, // 1211
    {"Min Bus Interface", "min bus interface", "min interface de bus"}, // 1212
    {"Max Bus Interface", "max bus interface", "max interface de bus"}, // 1213
    {"Benutzter Sensor Eingang", "Used sensor input", "Entr" "\xc3\xa9" "e capteur utilis" "\xc3\xa9" "e"}, // 1214
    {"Offset", "Offset", "Offset"}, // 1215
    {nullptr, nullptr, nullptr}, // 1216
    {"Aufl" "\xc3\xb6" "sung", "Resolution", "R" "\xc3\xa9" "solution"}, // 1217
    {"Bit Anzahl", "Bit number", "Nombre de bits"}, // 1218
    {"Vorzeichen", "Sign", "Signe"}, // 1219
    {"v-Ausbreitung", "v-propagation", "v-propagation"}, // 1220
    {"Funktion", "Function", "Fonction"}, // 1221
    {"Regeldifferenz Skalierung", "End reference", "Fin reference"}, // 1222
    {"Dig. Eingang", "Dig. input", "Entr" "\xc3\xa9" "e dig."}, // 1223
    {nullptr, nullptr, nullptr}, // 1301
    {nullptr, nullptr, nullptr}, // 1302
    {nullptr, nullptr, nullptr}, // 1303
    {"I-Anteil, wenn\nRegeldifferenz > I-Fenster Aussen", "I-Term, if control\ndeviation > I-Window outside", "I-Part, quand diff" "\xc3\xa9" "rence\nde r" "\xc3\xa9" "gualtion > Fen" "\xc3\xaa" "tre I dehors"}, // 1304
    {nullptr, nullptr, nullptr}, // 1305
    {nullptr, nullptr, nullptr}, // 1306
    {nullptr, nullptr, nullptr}, // 1307
    {nullptr, nullptr, nullptr}, // 1308
    {nullptr, nullptr, nullptr}, // 1309
    {nullptr, nullptr, nullptr}, // 1310
    {nullptr, nullptr, nullptr}, // 1311
    {nullptr, nullptr, nullptr}, // 1312
    {nullptr, nullptr, nullptr}, // 1313
    {nullptr, nullptr, nullptr}, // 1314
    {nullptr, nullptr, nullptr}, // 1315
    {nullptr, nullptr, nullptr}, // 1316
    {nullptr, nullptr, nullptr}, // 1317
    {nullptr, nullptr, nullptr}, // 1318
    {nullptr, nullptr, nullptr}, // 1319
    {nullptr, nullptr, nullptr}, // 1320
    {nullptr, nullptr, nullptr}, // 1321
    {nullptr, nullptr, nullptr}, // 1322
    {nullptr, nullptr, nullptr}, // 1323
    {nullptr, nullptr, nullptr}, // 1324
    {"I-Anteil, wenn\nStellgr" "\xc3\xb6" "sse nicht aktiv ist", "I-Term, if control value\nis not active", "I-Part, quand valeur de contr" "\xc3\xb4" "le\nn'est pas active"}, // 1325
    {"Typ", "Type", "Type"}, // 1401
    {"Schwelle", "Threshold", "Seuil"}, // 1402
    {"Verz" "\xc3\xb6" "gerungszeit", "Delay time", "Temps retarder"}, // 1403
    {"Typ", "Type", "Type"}, // 1404
    {"Schwelle", "Threshold", "Seuil"}, // 1405
    {"Verz" "\xc3\xb6" "gerungszeit", "Delay time", "Temps retarder"}, // 1406
    {"Typ", "Type", "Type"}, // 1407
    {"Schwelle", "Threshold", "Seuil"}, // 1408
    {"Verz" "\xc3\xb6" "gerungszeit", "Delay time", "Temps retarder"}, // 1409
    {"Typ", "Type", "Type"}, // 1410
    {"Wahl", "Selection", "S" "\xc3\xa9" "lection"}, // 1411
    {"Funktion", "Function", "Fonction"}, // 1412
    {"Schwelle", "Threshold", "Seuil"}, // 1413
    {"Verz" "\xc3\xb6" "gerungszeit", "Delay time", "Temps retarder"}, // 1414
    {"Typ", "Type", "Type"}, // 1415
    {"Wahl", "Selection", "S" "\xc3\xa9" "lection"}, // 1416
    {"Funktion", "Function", "Fonction"}, // 1417
    {"Schwelle", "Threshold", "Seuil"}, // 1418
    {"Verz" "\xc3\xb6" "gerungszeit", "Delay time", "Temps retarder"}, // 1419
    {nullptr, nullptr, nullptr}, // 1501
    {nullptr, nullptr, nullptr}, // 1502
    {nullptr, nullptr, nullptr}, // 1503
    {nullptr, nullptr, nullptr}, // 1504
    {nullptr, nullptr, nullptr}, // 1505
    {nullptr, nullptr, nullptr}, // 1506
    {nullptr, nullptr, nullptr}, // 1507
    {nullptr, nullptr, nullptr}, // 1508
    {nullptr, nullptr, nullptr}, // 1509
    {nullptr, nullptr, nullptr}, // 1520
    {"Sollwert Aufschaltung", "Command feed forward", "Accouplement valeur de consigne"}, // 1601
    {"I-Anteil", "I-Proportion", "I-Part"}, // 1602
    {"P-Verst.", "P-Ampl.", "Ampl. P"}, // 1603
    {"I-Zeit", "I-Time", "Temps I"}, // 1604
    {"I-Fenster Aussen", "I-Window outside", "Fen" "\xc3\xaa" "tre I dehors"}, // 1605
    {"I-Fenster Innen", "I-Window inside", "Fen" "\xc3\xaa" "tre I dedans"}, // 1606
    {"D-Zeit", "D-Time", "Temps D LVDT"}, // 1607
    {"D-Verst.", "D-Ampl.", "Ampl. D"}, // 1608
    {"Totband", "Deadband", "Bande morte"}, // 1609
    {nullptr, nullptr, nullptr}, // 1610
    {nullptr, nullptr, nullptr}, // 1611
    {nullptr, nullptr, nullptr}, // 1612
    {nullptr, nullptr, nullptr}, // 1613
    {"Typ", "Type", "Type"}, // 1614
    {"Schwelle", "Threshold", "Seuil"}, // 1615
    {"Verz" "\xc3\xb6" "gerungszeit", "Delay time", "Temps retarder"}, // 1616
    {"Max. Magnetstrom", "Max solenoid current", "Max courant bobine"}, // 1617
    {nullptr, nullptr, nullptr}, // 1701
    {nullptr, nullptr, nullptr}, // 1702
    {nullptr, nullptr, nullptr}, // 1703
    {nullptr, nullptr, nullptr}, // 1704
    {nullptr, nullptr, nullptr}, // 1705
    {nullptr, nullptr, nullptr}, // 1706
    {nullptr, nullptr, nullptr}, // 1707
    {nullptr, nullptr, nullptr}, // 1801
    {nullptr, nullptr, nullptr}, // 1802
    {nullptr, nullptr, nullptr}, // 1803
    {nullptr, nullptr, nullptr}, // 1804
    {nullptr, nullptr, nullptr}, // 1805
    {nullptr, nullptr, nullptr}, // 1806
    {nullptr, nullptr, nullptr}, // 1807
    {nullptr, nullptr, nullptr}, // 1808
    {nullptr, nullptr, nullptr}, // 1809
    {nullptr, nullptr, nullptr}, // 1810
    {nullptr, nullptr, nullptr}, // 1811
    {nullptr, nullptr, nullptr}, // 1812
    {nullptr, nullptr, nullptr}, // 1813
    {nullptr, nullptr, nullptr}, // 1814
    {nullptr, nullptr, nullptr}, // 1815
    {nullptr, nullptr, nullptr}, // 1820
    {"Sollwert", "Command value", "Valeur de consigne"}, // 1901
    {"Schrittweite", "Step", "Etape de taille"}, // 1902
    {"Rampe", "Ramp", "Rampe"}, // 1903
    {"Geschwindigkeit", "Speed", "Vitesse"}, // 1904
    {"Min. Interface", "min interface", "min interface"}, // 2001
    {"Max. Interface", "max interface", "max interface"}, // 2002
    {"Min. Reference", "min reference", "min reference"}, // 2003
    {"Max. Reference", "max reference", "max reference"}, // 2004
    {"Signal", "Signal", "Signale"}, // 2005
    {"Benutzter Ausgang", "Used output", "Sortie utilis" "\xc3\xa9" "e"}, // 2006
    {"Signaltyp", "Signal type", "Type de signal"}, // 2007
    {nullptr, nullptr, nullptr}, // 10001
    {nullptr, nullptr, nullptr}, // 10002
    {nullptr, nullptr, nullptr}, // 10003
    {nullptr, nullptr, nullptr}, // 10004
    {nullptr, nullptr, nullptr}, // 10005
    {nullptr, nullptr, nullptr}, // 10006
    {nullptr, nullptr, nullptr}, // 10007
    {nullptr, nullptr, nullptr}, // 10008
    {nullptr, nullptr, nullptr}, // 10009
    {nullptr, nullptr, nullptr}, // 10010
    {nullptr, nullptr, nullptr}, // 10011
    {nullptr, nullptr, nullptr}, // 10012
    {nullptr, nullptr, nullptr}, // 10013
    {nullptr, nullptr, nullptr}, // 10014
    {nullptr, nullptr, nullptr}, // 10015
    {nullptr, nullptr, nullptr}, // 10016
    {nullptr, nullptr, nullptr}, // 10017
    {nullptr, nullptr, nullptr}, // 10018
    {nullptr, nullptr, nullptr}, // 10019
    {nullptr, nullptr, nullptr}, // 10020
    {nullptr, nullptr, nullptr}, // 10021
    {nullptr, nullptr, nullptr}, // 10022
    {nullptr, nullptr, nullptr}, // 10023
    {nullptr, nullptr, nullptr}, // 10024
    {nullptr, nullptr, nullptr}, // 10025
    {nullptr, nullptr, nullptr}, // 10027
    {nullptr, nullptr, nullptr}, // 10028
    {nullptr, nullptr, nullptr}, // 10029
    {nullptr, nullptr, nullptr}, // 10031
    {nullptr, nullptr, nullptr}, // 10032
    {nullptr, nullptr, nullptr}, // 10033
    {nullptr, nullptr, nullptr}, // 10034
    {nullptr, nullptr, nullptr}, // 10035
    {nullptr, nullptr, nullptr}, // 10036
    {nullptr, nullptr, nullptr}, // 10037
    {nullptr, nullptr, nullptr}, // 10038
    {nullptr, nullptr, nullptr}, // 10039
    {nullptr, nullptr, nullptr}, // 10040
    {nullptr, nullptr, nullptr}, // 10081
    {nullptr, nullptr, nullptr}, // 10082
    {nullptr, nullptr, nullptr}, // 10083
    {nullptr, nullptr, nullptr}, // 10084
    {nullptr, nullptr, nullptr}, // 10085
    {nullptr, nullptr, nullptr}, // 10086
    {nullptr, nullptr, nullptr}, // 10087
    {nullptr, nullptr, nullptr}, // 10093
    {nullptr, nullptr, nullptr}, // 10094
    {nullptr, nullptr, nullptr}, // 10101
    {nullptr, nullptr, nullptr}, // 10102
    {nullptr, nullptr, nullptr}, // 10103
    {nullptr, nullptr, nullptr}, // 10104
    {nullptr, nullptr, nullptr}, // 10105
    {nullptr, nullptr, nullptr}, // 10106
    {nullptr, nullptr, nullptr}, // 10107
    {nullptr, nullptr, nullptr}, // 10108
    {nullptr, nullptr, nullptr}, // 10109
    {"IntSig 1", "IntSig 1", "SigInt 1"}, // 10110
    {"IntSig 2", "IntSig 2", "SigInt 2"}, // 10111
    {"IntSig 3", "IntSig 3", "SigInt 3"}, // 10112
    {"IntSig 4", "IntSig 4", "SigInt 4"}, // 10113
    {"IntSig 5", "IntSig 5", "SigInt 5"}, // 10114
    {"IntSig 6", "IntSig 6", "SigInt 6"}, // 10115
    {"IntSig 7", "IntSig 7", "SigInt 7"}, // 10116
    {"IntSig 8", "IntSig 8", "SigInt 8"}, // 10117
    {"Filtertyp", "Filter type", "Type de filtrer"}, // 10200
    {"Gl" "\xc3\xa4" "ttungsfaktor", "Smoothing factor", "Facteur de lissage"}, // 10201
    {"Filtertyp", "Filter type", "Type de filtrer"}, // 10202
    {"Gl" "\xc3\xa4" "ttungsfaktor", "Smoothing factor", "Facteur de lissage"}, // 10203
    {"Filtertyp", "Filter type", "Type de filtrer"}, // 10204
    {"Gl" "\xc3\xa4" "ttungsfaktor", "Smoothing factor", "Facteur de lissage"}, // 10205
    {"Filtertyp", "Filter type", "Type de filtrer"}, // 10206
    {"Gl" "\xc3\xa4" "ttungsfaktor", "Smoothing factor", "Facteur de lissage"}, // 10207
    {"Bin" "\xc3\xa4" "re Operationen", "Binary operations", "Op" "\xc3\xa9" "rations binaires"}, // 10300
    {"Bin" "\xc3\xa4" "re Operationen", "Binary operations", "Op" "\xc3\xa9" "rations binaires"}, // 10301
    {"Bin" "\xc3\xa4" "re Operationen", "Binary operations", "Op" "\xc3\xa9" "rations binaires"}, // 10302
    {"Bin" "\xc3\xa4" "re Operationen", "Binary operations", "Op" "\xc3\xa9" "rations binaires"}, // 10303
    {"Bin" "\xc3\xa4" "re Operationen", "Binary operations", "Op" "\xc3\xa9" "rations binaires"}, // 10304
    {"Bin" "\xc3\xa4" "re Operationen", "Binary operations", "Op" "\xc3\xa9" "rations binaires"}, // 10305
    {"Bin" "\xc3\xa4" "re Operationen", "Binary operations", "Op" "\xc3\xa9" "rations binaires"}, // 10306
    {"Bin" "\xc3\xa4" "re Operationen", "Binary operations", "Op" "\xc3\xa9" "rations binaires"}, // 10307
    {"Inv", "Inv", "Inv"}, // 10350
    {nullptr, nullptr, nullptr}, // 10351
    {"Inv", "Inv", "Inv"}, // 10352
    {nullptr, nullptr, nullptr}, // 10353
    {"Inv", "Inv", "Inv"}, // 10354
    {nullptr, nullptr, nullptr}, // 10355
    {nullptr, nullptr, nullptr}, // 10356
    {"Signaltyp", "Signal type", "Type de signal"}, // 10501
    {"Benutzter Analog Eingang", "Used analog input", "Entr" "\xc3\xa9" "e analogique utilis" "\xc3\xa9" "e"}, // 10502
    {"Benutzter Digital Eingang", "Used digital input", "Entr" "\xc3\xa9" "e digitale utilis" "\xc3\xa9" "e"}, // 10503
    {"Kabelbruch " "\xc3\x9c" "berwachung", "Cablebreak detection", "Rupture de c" "\xc3\xa2" "ble"}, // 10504
    {"Untere Kabelbruchgrenze", "Lower cablebreak limit", "Limite rupture de c" "\xc3\xa2" "ble inf" "\xc3\xa9" "rieure"}, // 10505
    {"Obere Kabelbruchgrenze", "Upper cablebreak limit", "Limite rupture de c" "\xc3\xa2" "ble sup" "\xc3\xa9" "rieure"}, // 10506
    {"Min Interface", "min interface", "min interface"}, // 10507
    {"Max Interface", "max interface", "max interface"}, // 10508
    {"Min Bus Interface", "min bus interface", "min interface de bus"}, // 10509
    {"Max Bus Interface", "max bus interface", "max interface de bus"}, // 10510
    {"Min Reference", "min reference", "min reference"}, // 10511
    {"Max Reference", "max reference", "max reference"}, // 10512
    {nullptr, nullptr, nullptr}, // 10541
    {nullptr, nullptr, nullptr}, // 10542
    {nullptr, nullptr, nullptr}, // 10543
    {nullptr, nullptr, nullptr}, // 10544
    {nullptr, nullptr, nullptr}, // 10545
    {nullptr, nullptr, nullptr}, // 10546
    {nullptr, nullptr, nullptr}, // 10547
    {nullptr, nullptr, nullptr}, // 10548
    {nullptr, nullptr, nullptr}, // 10549
    {nullptr, nullptr, nullptr}, // 10561
    {nullptr, nullptr, nullptr}, // 10562
    {nullptr, nullptr, nullptr}, // 10563
    {nullptr, nullptr, nullptr}, // 10581
    {nullptr, nullptr, nullptr}, // 10582
    {nullptr, nullptr, nullptr}, // 10583
    {nullptr, nullptr, nullptr}, // 10584
    {nullptr, nullptr, nullptr}, // 10585
    {nullptr, nullptr, nullptr}, // 10586
    {nullptr, nullptr, nullptr}, // 10641
    {nullptr, nullptr, nullptr}, // 10642
    {nullptr, nullptr, nullptr}, // 10643
    {nullptr, nullptr, nullptr}, // 10644
    {nullptr, nullptr, nullptr}, // 10645
    {nullptr, nullptr, nullptr}, // 10646
    {nullptr, nullptr, nullptr}, // 10647
    {nullptr, nullptr, nullptr}, // 10648
    {nullptr, nullptr, nullptr}, // 10800
    {"Grundreibung", "Base friction", "Friction de base"}, // 10801
    {nullptr, nullptr, nullptr}, // 10802
    {"Regeldifferenzabh" "\xc3\xa4" "ngige Verst" "\xc3\xa4" "rkung", "Deviation dependent gain", "Gain d" "\xc3\xa9" "pendant de la d" "\xc3\xa9" "viation"}, // 10803
    {"Endstop Winkel", "Endstop angle", "Angle d'arr" "\xc3\xaa" "t"}, // 10804
    {"\xc3\x9c" "bersetzungsverh" "\xc3\xa4" "ltnis", "Gear ratio", "Rapport de vitesse"}, // 10805
    {"Abstand Achsen links zu Achsen rechts", "Distance axles left to axles right", "Distance entre l'axes droits et l'axes gauches"}, // 10810
    {"Abstand erster zu letzter Achse", "Distance between first and last axis", "Distance  entre le premier et le dernier axe"}, // 10811
    {"Abstand zweiter zu letzter Achse", "Distance between second and last axis", "Distance  entre le deuxi" "\xc3\xa8" "me et le dernier axe"}, // 10812
    {"Abstand dritter zu letztet Achse", "Distance between third and last axis", "Distance  entre le troisi" "\xc3\xa8" "me et le dernier axe"}, // 10813
    {"max Winkel f" "\xc3\xbc" "r ackerman steering mode", "max angle for ackerman steering mode", "Angle maximum pour le ackerman steering mode"}, // 10814
    {"max Winkel f" "\xc3\xbc" "r front/rear steering mode", "max angle for front/rear steering mode", "Angle maximum pour le front/rear steering mode"}, // 10815
    {"Winkel f" "\xc3\xbc" "r crab steering mode", "max angle for crab steering mode", "Angle maximum pour le crab steering mode"}, // 10816
    {"Winkeltoleranz (+/-) f" "\xc3\xbc" "r Gerade", "Straight angle tolerance (+/-)", "Tol" "\xc3\xa9" "rance (+/-) d'angle pour droit"}, // 10817
    {"Abweichungsbegrenzung", "Deviation limit", "Limite de d" "\xc3\xa9" "viation"}, // 10818
    {"Abweichungsfehler Verz" "\xc3\xb6" "gerungszeit", "Deviation error limit time", "Temps de retard d" "\xc3\xa9" "viation erreur"}, // 10819
    {nullptr, nullptr, nullptr}, // 10850
    {nullptr, nullptr, nullptr}, // 10851
    {nullptr, nullptr, nullptr}, // 10852
    {nullptr, nullptr, nullptr}, // 10853
    {nullptr, nullptr, nullptr}, // 10854
    {nullptr, nullptr, nullptr}, // 10855
    {nullptr, nullptr, nullptr}, // 10856
    {nullptr, nullptr, nullptr}, // 10857
    {nullptr, nullptr, nullptr}, // 10860
    {nullptr, nullptr, nullptr}, // 10861
    {nullptr, nullptr, nullptr}, // 10862
    {nullptr, nullptr, nullptr}, // 10863
    {nullptr, nullptr, nullptr}, // 10864
    {nullptr, nullptr, nullptr}, // 10865
    {nullptr, nullptr, nullptr}, // 10866
    {nullptr, nullptr, nullptr}, // 10867
    {nullptr, nullptr, nullptr}, // 10870
    {nullptr, nullptr, nullptr}, // 10871
    {nullptr, nullptr, nullptr}, // 10872
    {nullptr, nullptr, nullptr}, // 10873
    {nullptr, nullptr, nullptr}, // 10874
    {nullptr, nullptr, nullptr}, // 10875
    {nullptr, nullptr, nullptr}, // 10876
    {nullptr, nullptr, nullptr}, // 10877
    {nullptr, nullptr, nullptr}, // 10878
    {nullptr, nullptr, nullptr}, // 10879
    {nullptr, nullptr, nullptr}, // 10880
    {nullptr, nullptr, nullptr}, // 10881
    {nullptr, nullptr, nullptr}, // 10882
    {nullptr, nullptr, nullptr}, // 10883
    {nullptr, nullptr, nullptr}, // 10884
    {nullptr, nullptr, nullptr}, // 10885
    {nullptr, nullptr, nullptr}, // 10886
    {nullptr, nullptr, nullptr}, // 10887
    {nullptr, nullptr, nullptr}, // 10888
    {nullptr, nullptr, nullptr}, // 10889
    {nullptr, nullptr, nullptr}, // 10890
    {"P-Verst. positiv", "P-Ampl. positive", "Ampl. P positif"}, // 10901
    {"P-Verst. negativ", "P-Ampl. negative", "Ampl. P n" "\xc3\xa9" "gatif"}, // 10902
    {"I-Zeit positiv", "I-Time positive", "Temps I positif"}, // 10903
    {"I-Zeit negativ", "I-Time negative", "Temps I n" "\xc3\xa9" "gatif"}, // 10904
    {nullptr, nullptr, nullptr}, // 10905
    {nullptr, nullptr, nullptr}, // 10911
    {nullptr, nullptr, nullptr}, // 10912
    {nullptr, nullptr, nullptr}, // 10913
    {nullptr, nullptr, nullptr}, // 10914
    {nullptr, nullptr, nullptr}, // 10915
    {nullptr, nullptr, nullptr}, // 11521
    {nullptr, nullptr, nullptr}, // 11522
    {nullptr, nullptr, nullptr}, // 11523
    {nullptr, nullptr, nullptr}, // 11524
    {nullptr, nullptr, nullptr}, // 11525
    {nullptr, nullptr, nullptr}, // 11526
    {nullptr, nullptr, nullptr}, // 11527
    {nullptr, nullptr, nullptr}, // 11528
    {nullptr, nullptr, nullptr}, // 11529
    {nullptr, nullptr, nullptr}, // 11530
    {nullptr, nullptr, nullptr}, // 11531
    {nullptr, nullptr, nullptr}, // 11532
    {nullptr, nullptr, nullptr}, // 11533
    {nullptr, nullptr, nullptr}, // 11534
    {nullptr, nullptr, nullptr}, // 11535
    {nullptr, nullptr, nullptr}, // 11536
    {nullptr, nullptr, nullptr}, // 11537
    {nullptr, nullptr, nullptr}, // 11538
    {nullptr, nullptr, nullptr}, // 11539
    {nullptr, nullptr, nullptr}, // 11540
    {nullptr, nullptr, nullptr}, // 11541
    {nullptr, nullptr, nullptr}, // 11542
    {nullptr, nullptr, nullptr}, // 11543
    {nullptr, nullptr, nullptr}, // 11544
    {nullptr, nullptr, nullptr}, // 11545
    {nullptr, nullptr, nullptr}, // 11546
    {nullptr, nullptr, nullptr}, // 11547
    {nullptr, nullptr, nullptr}, // 11549
    {nullptr, nullptr, nullptr}, // 11550
    {nullptr, nullptr, nullptr}, // 11551
    {nullptr, nullptr, nullptr}, // 11552
    {nullptr, nullptr, nullptr}, // 11553
    {nullptr, nullptr, nullptr}, // 11554
    {nullptr, nullptr, nullptr}, // 11555
    {nullptr, nullptr, nullptr}, // 11556
    {nullptr, nullptr, nullptr}, // 20001
    {nullptr, nullptr, nullptr}, // 20002
    {nullptr, nullptr, nullptr}, // 20003
    {nullptr, nullptr, nullptr}, // 20004
    {nullptr, nullptr, nullptr}, // 20005
    {nullptr, nullptr, nullptr}, // 20006
    {nullptr, nullptr, nullptr}, // 20007
    {nullptr, nullptr, nullptr}, // 20008
    {nullptr, nullptr, nullptr}, // 20009
    {nullptr, nullptr, nullptr}, // 20010
    {nullptr, nullptr, nullptr}, // 20011
    {nullptr, nullptr, nullptr}, // 20012
    {nullptr, nullptr, nullptr}, // 20013
    {nullptr, nullptr, nullptr}, // 20014
    {nullptr, nullptr, nullptr}, // 20015
    {nullptr, nullptr, nullptr}, // 20016
    {nullptr, nullptr, nullptr}, // 20101
    {nullptr, nullptr, nullptr}, // 20102
    {nullptr, nullptr, nullptr}, // 20586
    {nullptr, nullptr, nullptr}, // 20587
    {nullptr, nullptr, nullptr}, // 20588
    {nullptr, nullptr, nullptr}, // 20589
    {nullptr, nullptr, nullptr}, // 20590
    {nullptr, nullptr, nullptr}, // 20591
    {nullptr, nullptr, nullptr}, // 20592
    {nullptr, nullptr, nullptr}, // 20593
    {nullptr, nullptr, nullptr}, // 20594
    {nullptr, nullptr, nullptr}, // 20595
    {nullptr, nullptr, nullptr}, // 20596
    {nullptr, nullptr, nullptr}, // 20597
    {nullptr, nullptr, nullptr}, // 20598
    {nullptr, nullptr, nullptr}, // 30001
    {"Anzahl Objekte", "Number of objects", "Nombre d'objets"}, // 30002
    {"Objekt 1", "Object 1", "Object 1"}, // 30003
    {"Objekt 2", "Object 2", "Object 2"}, // 30004
    {"Objekt 3", "Object 3", "Object 3"}, // 30005
    {"Objekt 4", "Object 4", "Object 4"}, // 30006
    {"Anzahl Objekte", "Number of objects", "Nombre d'objets"}, // 30007
    {"Objekt 1", "Object 1", "Object 1"}, // 30008
    {"Objekt 2", "Object 2", "Object 2"}, // 30009
    {"Objekt 3", "Object 3", "Object 3"}, // 30010
    {"Objekt 4", "Object 4", "Object 4"}, // 30011
    {"COB-ID", "COB-ID", "COB-ID"}, // 30012
    {"\xc3\x9c" "bertragungs Typ", "Transmission type", "Type de transmission"}, // 30013
    {"Inhibit Zeit", "inhibit time", "Temps inhibit"}, // 30014
    {"COB-ID", "COB-ID", "COB-ID"}, // 30015
    {"\xc3\x9c" "bertragungs Typ", "Transmission type", "Type de transmission"}, // 30016
    {"Inhibit Zeit", "inhibit time", "Temps inhibit"}, // 30017
    {nullptr, nullptr, nullptr}, // 30018
    {nullptr, nullptr, nullptr}, // 30019
    {nullptr, nullptr, nullptr}, // 30020
    {nullptr, nullptr, nullptr}, // 30021
    {nullptr, nullptr, nullptr}, // 30022
    {nullptr, nullptr, nullptr}, // 30023
    {nullptr, nullptr, nullptr}, // 30024
    {nullptr, nullptr, nullptr}, // 31001
    {"Telegramm Typ", "Telegram type", "Type de t" "\xc3\xa9" "l" "\xc3\xa9" "gram"}, // 31002
    {nullptr, nullptr, nullptr}, // 31003
    {nullptr, nullptr, nullptr}, // 32001
    {"Low DWord", "Low DWord", "Low DWord"}, // 32002
    {"High DWord", "High DWord", "High DWord"}, // 32003
    {"Sollwert Quelle", "Command value source", "Source valeur de consigne"}, // 32004
    {"Knoten Adresse", "Bus Node Address", "Adresse Jonction"}, // 32005
    {nullptr, nullptr, nullptr}, // 32006
    {nullptr, nullptr, nullptr}, // 33001
    {nullptr, nullptr, nullptr}, // 33002
    {nullptr, nullptr, nullptr}, // 33003
    {nullptr, nullptr, nullptr}, // 33004
    {nullptr, nullptr, nullptr}, // 33005
    {nullptr, nullptr, nullptr}, // 33006
    {nullptr, nullptr, nullptr}, // 33007
    {nullptr, nullptr, nullptr}, // 33008
    {nullptr, nullptr, nullptr}, // 33009
    {nullptr, nullptr, nullptr}, // 33010
    {nullptr, nullptr, nullptr}, // 33011
    {nullptr, nullptr, nullptr}, // 33012
    {nullptr, nullptr, nullptr}, // 33013
    {nullptr, nullptr, nullptr}, // 100001
    {nullptr, nullptr, nullptr}, // 100003
    {nullptr, nullptr, nullptr}, // 100004
    {nullptr, nullptr, nullptr}, // 100005
    {nullptr, nullptr, nullptr}, // 100006
    {nullptr, nullptr, nullptr}, // 100007
    {nullptr, nullptr, nullptr}, // 100101
    {nullptr, nullptr, nullptr}, // 100102
    {nullptr, nullptr, nullptr}, // 100103
    {nullptr, nullptr, nullptr}, // 100104
    {nullptr, nullptr, nullptr}, // 100105
    {nullptr, nullptr, nullptr}, // 100106
    {"Signaltyp", "Signal type", "Type de signal"}, // 101201
    {"Benutzter Analog Eingang", "Used analog input", "Entr" "\xc3\xa9" "e analogique utilis" "\xc3\xa9" "e"}, // 101202
    {"Benutzter Digital Eingang", "Used digital input", "Entr" "\xc3\xa9" "e digitale utilis" "\xc3\xa9" "e"}, // 101203
    {"Kabelbruch " "\xc3\x9c" "berwachung", "Cablebreak detection", "Rupture de c" "\xc3\xa2" "ble"}, // 101204
    {"Untere Kabelbruchgrenze", "Lower cablebreak limit", "Limite rupture de c" "\xc3\xa2" "ble inf" "\xc3\xa9" "rieure"}, // 101205
    {"Obere Kabelbruchgrenze", "Upper cablebreak limit", "Limite rupture de c" "\xc3\xa2" "ble sup" "\xc3\xa9" "rieure"}, // 101206
    {"Min Interface", "min interface", "min interface"}, // 101207
    {"Max Interface", "max interface", "max interface"}, // 101208
    {"Min Reference", "min reference", "min reference"}, // 101209
    {"Max Reference", "max reference", "max reference"}, // 101210
    {"Min Bus Interface", "min bus interface", "min interface de bus"}, // 101211
    {"Max Bus Interface", "max bus interface", "max interface de bus"}, // 101212
    {"Benutzter Sensor Eingang", "Used sensor input", "Entr" "\xc3\xa9" "e capteur utilis" "\xc3\xa9" "e"}, // 101213
    {"Offset", "Offset", "Offset"}, // 101214
    {"Aufl" "\xc3\xb6" "sung", "Resolution", "R" "\xc3\xa9" "solution"}, // 101215
    {"Bit Anzahl", "Bit number", "Nombre de bits"}, // 101216
    {"Vorzeichen", "Sign", "Signe"}, // 101217
    {"v-Ausbreitung", "v-propagation", "v-propagation"}, // 101218
    {"Funktion", "Function", "Fonction"}, // 101219
    {"Dig. Eingang", "Dig. input", "Entr" "\xc3\xa9" "e dig."}, // 101220
    {"Hub Klasse 1", "Stroke class 1", "Classe de course 1"}, // 101901
    {"Hub Klasse 2", "Stroke class 2", "Classe de course 2"}, // 101902
    {"Hub Klasse 3", "Stroke class 3", "Classe de course 3"}, // 101903
    {"Hub Klasse 4", "Stroke class 4", "Classe de course 4"}, // 101904
    {"Hub Klasse 5", "Stroke class 5", "Classe de course 5"}, // 101905
    {"Hub Klasse 6", "Stroke class 6", "Classe de course 6"}, // 101906
    {"Hub Klasse 7", "Stroke class 7", "Classe de course 7"}, // 101907
    {"Verst" "\xc3\xa4" "rkung", "Gain", "Gain"}, // 101908
    {"Trigger Verz" "\xc3\xb6" "gerung", "Trigger delay", "D" "\xc3\xa9" "lai trigger"}, // 101909
    {nullptr, nullptr, nullptr}, // 101910
    {nullptr, nullptr, nullptr}, // 101911
    {nullptr, nullptr, nullptr}, // 101912
    {nullptr, nullptr, nullptr}, // 101913
    {nullptr, nullptr, nullptr}, // 101914
    {nullptr, nullptr, nullptr}, // 101915
    {nullptr, nullptr, nullptr}, // 101916
    {nullptr, nullptr, nullptr}, // 101917
    {"Ausgangs Beschleunigung", "Output acceleration", "Acc" "\xc3\xa9" "l" "\xc3\xa9" "ration sortie"}, // 101918
    {"Benutzter Digital Eingang", "Used digital input", "Entr" "\xc3\xa9" "e digitale utilis" "\xc3\xa9" "e"}, // 101919
    {"Stellgr" "\xc3\xb6" "sse", "Control value", "Valeur de contr" "\xc3\xb4" "le"}, // 101920
    {"Magnetstrom Rampe", "Solenoid current ramp", "Solenoid current ramp"}, // 101921
    {"Signaltyp", "Signal type", "Type de signal"}, // 111201
    {"Benutzter Analog Eingang", "Used analog input", "Entr" "\xc3\xa9" "e analogique utilis" "\xc3\xa9" "e"}, // 111202
    {"Benutzter Digital Eingang", "Used digital input", "Entr" "\xc3\xa9" "e digitale utilis" "\xc3\xa9" "e"}, // 111203
    {"Kabelbruch " "\xc3\x9c" "berwachung", "Cablebreak detection", "Rupture de c" "\xc3\xa2" "ble"}, // 111204
    {"Untere Kabelbruchgrenze", "Lower cablebreak limit", "Limite rupture de c" "\xc3\xa2" "ble inf" "\xc3\xa9" "rieure"}, // 111205
    {"Obere Kabelbruchgrenze", "Upper cablebreak limit", "Limite rupture de c" "\xc3\xa2" "ble sup" "\xc3\xa9" "rieure"}, // 111206
    {"Min Interface", "min interface", "min interface"}, // 111207
    {"Max Interface", "max interface", "max interface"}, // 111208
    {"Min Reference", "min reference", "min reference"}, // 111209
    {"Max Reference", "max reference", "max reference"}, // 111210
    {"Min Bus Interface", "min bus interface", "min interface de bus"}, // 111211
    {"Max Bus Interface", "max bus interface", "max interface de bus"}, // 111212
    {nullptr, nullptr, nullptr}, // 200101
    {nullptr, nullptr, nullptr}, // 200102
    {nullptr, nullptr, nullptr}, // 200103
    {nullptr, nullptr, nullptr}, // 200104
    {nullptr, nullptr, nullptr}, // 200105
    {nullptr, nullptr, nullptr}, // 200106
    {nullptr, nullptr, nullptr}, // 200107
    {nullptr, nullptr, nullptr}, // 200108
    {nullptr, nullptr, nullptr}, // 200109
    {nullptr, nullptr, nullptr}, // 200110
    {nullptr, nullptr, nullptr}, // 200111
    {nullptr, nullptr, nullptr}, // 200112
    {nullptr, nullptr, nullptr}, // 210025
    {nullptr, nullptr, nullptr}, // 210026
    {nullptr, nullptr, nullptr}, // 210027
    {nullptr, nullptr, nullptr}, // 210028
    {nullptr, nullptr, nullptr}, // 210029
    {nullptr, nullptr, nullptr}, // 210030
    {nullptr, nullptr, nullptr}, // 210031
    {nullptr, nullptr, nullptr}, // 210032
    {nullptr, nullptr, nullptr}, // 210033
    {nullptr, nullptr, nullptr}, // 210034
    {nullptr, nullptr, nullptr}, // 210100
    {nullptr, nullptr, nullptr}, // 210101
    {nullptr, nullptr, nullptr}, // 210102
    {nullptr, nullptr, nullptr}, // 210103
    {nullptr, nullptr, nullptr}, // 210104
    {nullptr, nullptr, nullptr}, // 210105
    {nullptr, nullptr, nullptr}, // 210106
    {nullptr, nullptr, nullptr}, // 210107
    {nullptr, nullptr, nullptr}, // 900000
    {nullptr, nullptr, nullptr}, // 900001
    {nullptr, nullptr, nullptr}, // 900002
    {nullptr, nullptr, nullptr}, // 900003
}};

// Numbers whose name follows the device state.
inline constexpr std::array<int, 16> kStateDependent = {{121, 122, 124, 125, 126, 127, 128, 129, 10004, 10009, 10021, 10024, 10036, 10104, 10546, 10547}};

} // namespace parnames_detail
