#pragma once
// Motion of the profiles: where each sequence stops accelerating and starts
// decelerating, which speed it really reaches, which accelerations it needs to
// meet the speeds at both ends, and how long it takes. One sequence is a
// speed-over-stroke trapezoid of four points (start, end of the acceleration
// ramp, start of the deceleration ramp, end). Everything here works on copies
// of the stored sequences and serves display and warnings only.
//
// Accelerations are signed while a sequence is solved: the acceleration is
// passed as a magnitude and the deceleration as a negative number; the solver
// changes their signs and values in place.

#include "catalogue/profile_store.h"

#include <array>

// Results of iSequenzRechnenVS.
enum : int {
    SEQ_RECHNEN_OK = 0,            // trapezoid or triangle with the given values
    SEQ_RECHNEN_SPITZE_FERN = 1,   // triangle whose peak stays away from the target speed
    SEQ_RECHNEN_BESCHL_GROESSER = 2,  // straight ramp, acceleration replaced by a larger magnitude
    SEQ_RECHNEN_BESCHL_KLEINER = 3,   // ... by a smaller or equal one
    SEQ_RECHNEN_VERZOEG_GROESSER = 4, // straight ramp, deceleration replaced by a larger magnitude
    SEQ_RECHNEN_VERZOEG_KLEINER = 5,  // ... by a smaller or equal one
    SEQ_RECHNEN_KEIN_WEG = 6,      // start and end coincide
};

// Results of CALC_SCHNITT_PARABOL.
enum : int {
    SCHNITT_OK = 0,
    SCHNITT_AUSSERHALB = 1,
    SCHNITT_GLEICHE_BESCHL = 2,
    SCHNITT_KEINE_LOESUNG = 3,
    SCHNITT_BESCHL_NULL = 4,
};

// Directions of travel between command values.
enum : int {
    RICHTUNG_OFFEN = -1,
    RICHTUNG_AUF = 0,
    RICHTUNG_AB = 1,
};

// A constant-speed segment without speed never arrives: its running time.
inline constexpr double kZeitNieAngekommen = 29999999.9;

// Stroke at which a ramp from speed u1 to u2 with acceleration *a ends when it
// starts at x0. When u1 > u2 the caller's acceleration is negated. 0 computed,
// 1 acceleration zero (*x = x0).
int CALC_X1_X2(double* a, double x0, double* x, double u1, double u2);
// Peak of a triangle between point 0 (acceleration a1) and point 3 (a2).
int CALC_SCHNITT_PARABOL(double X[4], double V[4], double a1, double a2);
// Points 1 and 2 of one sequence from its points 0 and 3 and the target speed.
int iSequenzRechnenVS(double X[4], double V[4], double vZiel, double* acc, double* dec);
// One straight ramp from point 0 to point 3 setting *a: 0 unchanged (or no
// stroke), 1 replaced by a larger magnitude, -1 by a smaller or equal one.
int iSequenzAnpassen(double X[4], double V[4], double* a);
int iSequenzTransform();
// Time of the four segments of one sequence (points 0 to 4, point 4 being the
// start of the next); with mark set V[0..3] become the times at the points,
// counted from t0. Returns the sequence's time.
double dSequenzRechnenZeit(double V[5], double X[5], double acc, double dec, double t0, int mark);
// Fits one sequence to a travel time by raising its speed, or once the speed no
// longer helps, its acceleration and deceleration. 0 fitted or already fast
// enough, 1 gave up with an error of a millisecond or more.
int iZeitSequenz(double tZiel, double u0, double u3, double X[4], double* v, double* a, double* d);
// End speed of a sequence that travels in direction richtung (RICHTUNG_*).
// pos is the stroke it starts from (unused by the rule, kept for callers).
double dZielGeschwindigkeit(const tsSequenz* seq, double pos, int richtung);

// Squared screen distances for picking; skal from the graph's last scaling:
// [0] width / x range, [1] height / y range, [2] x range, [3] y range,
// [4] height / width.
double Q_DISTANZ_XY(double x1, double y1, double x2, double y2, const double skal[5]);
// modus 1 the segment, 0 the infinite line through it.
double Q_DISTANZ_GERADE(const double xs[2], const double ys[2], double px, double py,
                        const double skal[5], int modus);

// The arrays of one computed profile.
inline constexpr int kProfilMaxSequenzen = kMaxSequenzen;   // first sequence + 49 travels
inline constexpr int kProfilMaxPunkte = 4 * (kMaxSequenzen - 1) + 3;
struct ProfilRechnung {
    std::array<int, kProfilMaxSequenzen> kette{};     // first sequence of each one's chain
    std::array<double, kProfilMaxSequenzen> acc{};
    std::array<double, kProfilMaxSequenzen> dec{};
    std::array<double, kProfilMaxSequenzen> tSeq{};
    std::array<double, kProfilMaxSequenzen> stop{};  // signed: negative before a downward travel
    std::array<double, kProfilMaxPunkte> X{};
    std::array<double, kProfilMaxPunkte> V{};        // speed, or time in the stroke-time view
    int punkte = 0;                                  // index of the last point (4 n + 1)
    bool leer = true;
};

// Computes the profile's points (speed over stroke). 0 done (also for an empty
// profile, leer set), -1 more travels than the arrays hold.
int iProfilRechnen(int profile, ProfilRechnung& r);
// Turns the speed array of a computed profile into its time axis.
int iProfilRechnenST(double T[], double X[], double tSeq[], double stop[], double acc[], double dec[],
                     int nPunkte);

// The warning class for the current values of tsSequenzTemp and a solver
// result (1, 3, 5 warnings; 2, 4 information; 0 none).
int iSequenzWarnKlasse(int code, int aEff, int dEff, const tsSequenz& seq, double maxGeschw,
                       double maxBeschl);
// Shows the warning that fits; 1 when a box was shown.
int iSequenzWarnung(int code, int satz, int aEff, int dEff);
