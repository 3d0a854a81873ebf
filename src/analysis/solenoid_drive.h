#pragma once
// Direct valve operation: per channel the solenoid currents of sides A and B,
// driven by slide and "Operation" toggle or held by a hold-to-run key, with
// the solenoids' Imin and Imax settings (window key "b").

#include <array>
#include <cstdint>
#include <string>

#include "analysis/command_window_frame.h"

inline constexpr int kDirektStromCode = 20001;   // + solenoid 0..15
inline constexpr int kKeinMagnet = 255;

// One channel column. Handles in the order DEKO, TEXTMSG, OPERATION,
// BETRIEB, STROM1, STROM2, START1, START2, TASTE1, TASTE2, IMIN_1, IMIN_2,
// IMIN_1_EH, IMIN_2_EH, IMAX_1, IMAX_2, IMAX_1_EH, IMAX_2_EH.
struct sVentilKanal {
    std::array<int, 18> ctrl{};
    std::uint8_t magnetA = kKeinMagnet;
    std::uint8_t magnetB = kKeinMagnet;
    std::uint8_t treiber = 2;
    std::uint8_t typ = 0;          // 2, 3: switching solenoid
    std::int32_t betriebsart = 0;
    std::int32_t regelart = 0;
    std::int32_t operationA = 0;
    std::int32_t operationB = 0;
    std::uint8_t fehltA = 0, fehltB = 0;
    std::uint8_t zeigeA = 1, zeigeB = 1;
    bool wege43 = false;           // 4/3-way valve with one solenoid
    bool gesperrt = false;         // Imin/Imax locked
};

// Indices into sVentilKanal::ctrl.
enum : int {
    VK_DEKO, VK_TEXT, VK_OPERATION, VK_BETRIEB, VK_STROM1, VK_STROM2, VK_START1, VK_START2, VK_TASTE1,
    VK_TASTE2, VK_IMIN_1, VK_IMIN_2, VK_IMIN_1_EH, VK_IMIN_2_EH, VK_IMAX_1, VK_IMAX_2, VK_IMAX_1_EH,
    VK_IMAX_2_EH,
};

void vInitVentilDirekt();
void vWriteVentilDirekt(int panel, int mode, int language, std::array<sVentilKanal, kBefKanaele>& records);
int iTasteDV_cb(const UiEvent& ev);

// The two slides (0..100 %, switching solenoids 0..1), start toggles and keys of
// a column; a key calls `key`. anzeigeA, anzeigeB: text controls that show
// their slide's value in per cent as it moves (0: none).
void vVentilBedienungAufbauen(int panel, const sVentilKanal& k, const UiCallback& key, int anzeigeA = 0,
                              int anzeigeB = 0);

// The value a side sends for a slide position (switching solenoids: 0/1).
long long llVentilWert(const sVentilKanal& k, int side, int slide);
// The solenoid a side drives (both sides of a 4/3-way channel drive A's).
int iVentilMagnet(const sVentilKanal& k, int side);

// "Solenoid A" .. "Solenoid P" (form 0), the "above" (1) or "below" (2) name,
// "No solenoid" for a number outside 0 .. 15.
std::string sMagnetName(int magnet, int form);

// The open window's records (tests).
std::array<sVentilKanal, kBefKanaele>& rVentilKanaele();
// The value display of a column's slide (side 0: A, 1: B); 0 without a window.
int iGetVentilAnzeige(int column, int side);
