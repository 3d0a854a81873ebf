#pragma once
// Reads beside the whole-set read: the valve-specific and current-controller
// parameters, the status-counter check, the blocks of measured data, the main
// panel's live values and the steering controller's main data.
// Results: -1 not on-line, 0 done, 1 failed (the communication has then been
// aborted), 2 cancelled by the user.

#include <span>
#include <string>

#include "catalogue/live_values.h"

inline constexpr int kStatusZaehlerParam = 10549;
inline constexpr int kDatenBefehl = 224;
inline constexpr int kDatenEnde = 242;

// Every valve-specific parameter of every channel and solenoid. progress != 0
// shows a progress window; noQuestion == 0 first asks which way to transfer and
// returns that answer unless it is 1.
signed char cReadVentSpezParam(int progress, int noQuestion);
// The current-controller parameters of both solenoids of the current channel.
int iReadStromregParameter();
// Reads the module's status counter and tells the user when it did not step by one.
void vReadStatusCounter();

// A block of measured data in phases: 0 open and read, 1 read, 2 close, 3 open,
// 4 open, read and close. first is the first value number (from 32), count the
// number of values (-1: the catalogue's size of the data group). Only command
// 224 stores what was read, into the storage of the listed parameters.
signed char cDatenEinlesen(int phase, int first, int count, int command, std::span<const int> params,
                           std::span<const int> types, const std::string& cardTag);
// The live values of the current channel into the table's destinations.
signed char cAnzeigeDatenLesen(std::span<AnzWertKanal> table);
// The same read in steps, so that the window can take input between them:
// step 0, then the next step while the result is kAnzeigeWeiter; otherwise
// the result of the whole read. A second-generation module answers one
// exchange per step, a first-generation module's data block (open, read,
// close) is one step.
inline constexpr signed char kAnzeigeWeiter = 3;
signed char cAnzeigeDatenLesenSchritt(std::span<AnzWertKanal> table, int schritt);
// The steering controller's main data.
signed char cQRNMainDatenLesen();

// A module's bit-string answer as a number: character i is bit i (digits
// worth 7 bits each when sevenBit). Stops at the first character that is not
// a digit and at the width of an int.
int iBitStringWert(const std::string& text, bool sevenBit);
