#pragma once
// The configuration string of a new data set from the options of the function
// selection, per device family: the family's default string for the card type
// with the positions of the options set. Byte strings of 64 characters; no
// window code.

#include <array>
#include <string>

// Fieldbus choices of the dialogs.
enum : int {
    FB_KEINER = 0,
    FB_CANOPEN = 1,
    FB_PROFIBUS = 2,
    FB_J1939 = 3,
    FB_HART = 4,
};

struct OptionenZT4 {
    int funktion = 0;                 // card type 0..3
    std::array<int, 4> strom{};       // analog input n: 1 current, 0 voltage
    int magnete = 1;                  // 1 or 2
    int feldbus = FB_KEINER;
    int handBed = 0;                  // manual control unit
    int vcc12 = 0;                    // 1: 12 VDC supply, 0: 24 VDC
};
struct OptionenRLQ {
    int standalone = 0;
    int funktion = 0;                 // 0 amplifier, 2 controller
    int lvdt = 0;
    std::array<int, 3> strom{};
    int magnete = 1;
    int magEinzel = 0;                // mode of operation 'solenoid single'
    int feldbus = FB_KEINER;          // none, CANopen, Profibus DP, J1939
    int vcc12 = 0;
};
struct OptionenHX5 {
    int funktion = 0;
    std::array<int, 4> strom{};
    int feldbus = FB_KEINER;          // none, CANopen, J1939
};

// The drawing rules of the dialogs: which options apply.
struct ZT4Regeln {
    bool eingang34 = false;     // analog inputs 3 and 4 enabled
    bool eingang34Strom = false;  // drawn as current (HART)
    bool einMagnet = true;      // "1-solenoid" enabled
    bool handBed = false;       // manual-operation box enabled
};
ZT4Regeln zt4Regeln(const OptionenZT4& o);
struct RLQRegeln {
    bool lvdt = true;
    bool eingang12 = true;
    bool eingang3 = true;
    bool magEinzel = false;
};
RLQRegeln rlqRegeln(const OptionenRLQ& o);
struct HX5Regeln {
    bool eingang34 = true;
    bool feldbus = true;
};
HX5Regeln hx5Regeln(const OptionenHX5& o);

std::string sKonfigZT4(OptionenZT4 o);
std::string sKonfigRLQ(const OptionenRLQ& o);
std::string sKonfigHX5(const OptionenHX5& o);
std::string sKonfigGN6(bool canopen);
std::string sKonfigBZF(bool canopen, bool vcc12);
std::string sKonfigQRN(bool sechsAchsen);

// Sets input and output positions to 'X': mode 0 all, 1 analog inputs, 2
// digital inputs, 3 solenoid outputs, 4 digital outputs.
std::string& vClearEinAusKonfig(unsigned char mode, std::string& config);
// The fieldbus letter of a choice, and back.
char cFeldbusBuchstabe(int feldbus);
