#pragma once
// Building blocks of the catalogue's rule cells (factors, decimals, limits,
// defaults). The cells are decisions over the device state and the stored
// values of other parameters; they are asked again at every call and cache
// nothing. Internal to the catalogue: other modules use factors.h,
// limits.h and scaling.h.
#include <string>
#include <vector>

namespace parrules {

// Conversion code and factor of a parameter.
struct Fk {
    int code = 0;
    double f = 1.0;
};
inline Fk lin(double f) { return Fk{1, f}; }

// A limit or default value together with the range kind that chooses the
// factor of the device-range check, or a text default, or nothing.
struct RV {
    bool has = false;
    double v = 0.0;
    int kind = 0;
    bool isText = false;
    std::string text;
};
inline RV LV(double v, int kind) { return RV{true, v, kind, false, {}}; }
inline RV NONE() { return RV{}; }
inline RV TXT(const char* t) { return RV{true, 0.0, 0, true, t}; }

// --- device state ---------------------------------------------------------
bool QV2();   // second protocol generation
int fam();    // device family 0..5
int card();   // card type 0..3
char bus();   // fieldbus letter
bool RF();    // controller function active on the current channel
double Lmax();
double Lmin();

// --- stored values ----------------------------------------------------------
// Index under which a parameter is read "at the current selection".
int currentIndexOf(int nr);
// Numeric value (integer or double class) of nr at idx; 0 without storage.
double PdI(int nr, int idx);
double Pd(int nr);   // at the current channel (or solenoid)
int Pi(int nr);      // integer value at the current channel (or solenoid)
// Value of a factor parameter; the channel-indexed ones at the current
// channel, 11547 at the current controller.
double F(int nr);

// While one lives, the factor parameters whose values the rules read (F) are
// noted in order: the module's resolutions a factor is made of, also where
// no table names them as the factor's parameter. One at a time per thread;
// an inner one hides the outer one while it lives.
class FaktorProtokoll {
public:
    FaktorProtokoll();
    ~FaktorProtokoll();
    FaktorProtokoll(const FaktorProtokoll&) = delete;
    FaktorProtokoll& operator=(const FaktorProtokoll&) = delete;
    const std::vector<int>& gelesen() const { return gelesen_; }

private:
    friend double F(int nr);
    std::vector<int> gelesen_;
    FaktorProtokoll* vorher_;
};

// --- helpers the cells are written with -----------------------------------
double DF();            // factor of the displayed unit (1301)
int DU();               // decimals of the displayed unit
double CV();            // command-value factor
int CVn();              // its factor parameter
double IN(int p);       // analog command input by its signal type
int INn(int p);
double FB(int p);       // feedback input by its signal type
int FBn(int p);
bool msPercent();       // the current solenoid's channel measures no current
template <typename T> T MS(T a, T b) { return msPercent() ? b : a; }
double AO();            // analog-output factor by its signal (2005)
int AOn();
bool AOI();             // analog output is a current output
int IVd(int s, int m);  // decimals of a live input value
int IVn(int s, int m);  // factor parameter of a live input value

// --- generated selections (factor_tables.cpp, limit_tables.cpp) -----------
Fk factorRule(int nr, bool& held);
int decimalsRule(int nr, bool& held);
int factorParamRule(int nr);
RV minRule(int nr, int idx);
RV maxRule(int nr, int idx);
RV defRule(int nr, int idx);

// --- hand-written cells (factors.cpp, limits.cpp) ----------------------
Fk facHand(int nr);
int decHand(int nr);
int fnrHand(int nr);
RV minHand(int nr, int idx);
RV maxHand(int nr, int idx);
RV defHand(int nr, int idx);
RV negMax(int nr, int idx);
// The factor of nr by the catalogue (as cGetParamFaktor, for the rules).
double Fself_of(int nr);

}  // namespace parrules
