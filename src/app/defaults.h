#pragma once
// Starting values of a data set when no module or file supplies them: the
// catalogue defaults of every parameter, of the factor parameters alone, and
// the maker's preset input and output assignments for ZT4 and HX5 modules.
// None of them talks to the module or shows anything.

// All catalogue defaults of the master list for the current device. With
// `alles` 0 the identity texts (software and firmware version, device name)
// are reset too.
void vSetDefaultWerte(int alles);

// The catalogue defaults of the factor parameters.
void vSetDefaultFaktoren();

// The maker's presets over the data set (ZT4 and HX5; other families get
// none). ersteDefaults non-zero sets all defaults first; importModus selects
// the presets for a file of the previous generation (ZT4 only).
void vSetKVRVorgabeParam(unsigned char ersteDefaults, int kartentyp, int zweiterKanal, int importModus);
