#pragma once
// Panel of the data-set information dialog.

enum : int {
    DATINFO = 1,
};
enum : int {
    DATINFO_FELD1 = 2,   // date
    DATINFO_FELD2,       // time
    DATINFO_FELD3,       // file name
    DATINFO_FELD4,       // device type
    DATINFO_FELD5,       // operator
    DATINFO_FELD6,       // remarks
    DATINFO_FELD7,
    DATINFO_FELD8,
    DATINFO_OK,
    DATINFO_ABBR,
    DATINFO_TEXTMSG1,
    DATINFO_TEXTMSG2,
    DATINFO_DECORATION1,
    DATINFO_DECORATION2,
};

int iLoadDateiInfoPanel(int parent, int panel);
