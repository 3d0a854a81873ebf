/*
 * Turns a stored profile into the points of its speed-over-stroke curve, and that curve into
 * times, pick distances and warnings. iProfilRechnen walks the linked sequences, takes the end
 * speed from dZielGeschwindigkeit and lets iSequenzRechnenVS place the two inner points; the end
 * of one travel is copied as the start of the next, so the order matters. The solver handles
 * rising strokes and mirrors falling ones around the start. iProfilRechnenST then replaces the
 * speeds by times and needs the accelerations as the solver left them. iZeitSequenz repeats
 * solving and timing until a wanted time is met.
 */
#include "fieldbus/profile_calc.h"

#include "ui/language.h"
#include "ui/message_box.h"

#include <algorithm>
#include <cmath>

namespace {

// Message box button set and kinds used here.
enum : int { kKnopfOk = 0, kArtInfo = 3, kArtWarnung = 4 };

// The straight ramp from point 0 to point 3 that replaces *a: 0 unchanged or
// no stroke, 1 larger magnitude, -1 smaller or equal.
int geradeRampe(double X[4], double V[4], double* a)
{
    X[1] = X[0];
    V[1] = V[0];
    X[2] = X[3];
    V[2] = V[3];
    const double s = X[3] - X[0];
    if (s == 0.0) return 0;
    // From v^2 = v0^2 + 2as: 0 to 100 over a stroke of 50 gives 10000 * 0.5 / 50 = 100.
    const double neu = (V[3] * V[3] - V[0] * V[0]) * 0.5 / s;
    if (neu == *a) return 0;
    const int art = std::fabs(neu) > std::fabs(*a) ? 1 : -1;
    *a = neu;
    return art;
}

int codeBeschl(int art) { return art == 0 ? SEQ_RECHNEN_OK : art > 0 ? SEQ_RECHNEN_BESCHL_GROESSER : SEQ_RECHNEN_BESCHL_KLEINER; }
int codeVerzoeg(int art) { return art == 0 ? SEQ_RECHNEN_OK : art > 0 ? SEQ_RECHNEN_VERZOEG_GROESSER : SEQ_RECHNEN_VERZOEG_KLEINER; }

int loeseAufwaerts(double X[4], double V[4], double vZiel, double* acc, double* dec)
{
    const int r1 = CALC_X1_X2(acc, X[0], &X[1], V[0], vZiel);
    // The second ramp is solved backwards from the end. With X from 0 to 100, end speeds 0, vZiel
    // 10, acc 5 and dec -5, the inner points land at 10 and 90.
    const int r2 = CALC_X1_X2(dec, X[3], &X[2], V[3], vZiel);
    if (X[1] <= X[2] && r1 == 0 && r2 == 0) {
        V[1] = vZiel;
        V[2] = vZiel;
        return SEQ_RECHNEN_OK;
    }
    // With one acceleration zero there are no two ramps to intersect, so the other is recomputed
    // to span the stroke alone.
    if (*dec == 0.0) return codeBeschl(geradeRampe(X, V, acc));
    if (*acc == 0.0) return codeVerzoeg(geradeRampe(X, V, dec));
    // Each failed pass leaves both accelerations with the sign of the speed
    // change, so the second failure ends in the straight ramp.
    for (int pass = 0; pass < 3; ++pass) {
        if (CALC_SCHNITT_PARABOL(X, V, *acc, *dec) == SCHNITT_OK) {
            // From rest to rest over 100 with 5 and -5 the peak is sqrt(500), about 22.4; a target
            // of 30 exceeds all four speeds, so the peak counts as far.
            const bool ueberAllen = std::all_of(V, V + 4, [&](double v) { return vZiel > v; });
            const bool unterAllen = std::all_of(V, V + 4, [&](double v) { return vZiel <= v; });
            return ueberAllen || unterAllen ? SEQ_RECHNEN_SPITZE_FERN : SEQ_RECHNEN_OK;
        }
        if (V[3] > V[0]) {
            if (*acc > 0.0 && *dec > 0.0) break;
            *acc = std::fabs(*acc);
            *dec = std::fabs(*dec);
        } else {
            if (*acc < 0.0 && *dec < 0.0) break;
            *acc = -std::fabs(*acc);
            *dec = -std::fabs(*dec);
        }
    }
    return codeVerzoeg(geradeRampe(X, V, dec));
}

// Running time of one segment from point i to i+1 of the original speeds.
double segmentZeit(const double v[5], const double X[5], int i, double acc, double dec, bool* nie)
{
    if (X[i] == X[i + 1]) return 0.0;
    if (v[i] == v[i + 1]) {
        if (std::fabs(v[i]) < 1e-15) {
            *nie = true;
            return 0.0;
        }
        return std::fabs((X[i + 1] - X[i]) / v[i]);
    }
    double r = 0.0;
    // In a solved sequence the middle segment changes speed only as a straight ramp. Its
    // recomputed value sits in dec, or in acc when dec is zero, so this choice finds it.
    if (acc != 0.0 && dec != 0.0) r = i == 0 ? acc : dec;
    else if (dec == 0.0) r = acc;
    else r = dec;
    // Without accelerations the mean speed decides: a stroke of 100 from 10 to 30 takes 2 * 100 /
    // 40 = 5.
    if (r == 0.0) return std::fabs(2.0 * (X[i + 1] - X[i]) / (v[i] + v[i + 1]));
    return std::fabs((v[i + 1] - v[i]) / r);
}

int richtungZwischen(double von, double nach, int bisher)
{
    if (nach > von) return RICHTUNG_AUF;
    if (nach < von) return RICHTUNG_AB;
    return bisher;
}

} // namespace

int CALC_X1_X2(double* a, double x0, double* x, double u1, double u2)
{
    // Must precede the zero test: equal speeds need no ramp and count as computed even without an
    // acceleration.
    if (u1 == u2) {
        *x = x0;
        return 0;
    }
    if (*a == 0.0) {
        *x = x0;
        return 1;
    }
    // The flip stays in the caller's variable, so repeating the call with the same speeds would
    // flip it back.
    if (u1 > u2) *a = -*a;
    *x = x0 + (u2 * u2 - u1 * u1) * 0.5 / *a;
    return 0;
}

int CALC_SCHNITT_PARABOL(double X[4], double V[4], double a1, double a2)
{
    if (a1 == 0.0 || a2 == 0.0) return SCHNITT_BESCHL_NULL;
    const double nenner = a2 - a1;
    if (nenner == 0.0) return SCHNITT_GLEICHE_BESCHL;
    // Both ramps obey v^2 = V^2 + 2a(x - X) from their own end point; eliminating x leaves v^2 = D
    // / nenner. Opposite signs would make v^2 negative, hence no solution.
    const double D = a2 * V[0] * V[0] - a1 * V[3] * V[3] - 2.0 * a1 * a2 * (X[0] - X[3]);
    if ((D > 0.0 && nenner < 0.0) || (D < 0.0 && nenner > 0.0)) return SCHNITT_KEINE_LOESUNG;
    const double v2 = D / nenner;
    const double xs = ((v2 - V[0] * V[0]) * 0.5) / a1 + X[0];
    // The negated form also rejects NaN. The range test needs X[0] <= X[3], which
    // iSequenzRechnenVS ensures by mirroring.
    if (!(X[0] <= xs && xs <= X[3])) return SCHNITT_AUSSERHALB;
    X[1] = X[2] = xs;
    V[1] = V[2] = std::sqrt(v2);
    return SCHNITT_OK;
}

int iSequenzRechnenVS(double X[4], double V[4], double vZiel, double* acc, double* dec)
{
    if (X[3] == X[0]) {
        X[1] = X[2] = X[0];
        V[1] = V[0];
        V[2] = V[3];
        *acc = 0.0;
        *dec = 0.0;
        return SEQ_RECHNEN_KEIN_WEG;
    }
    V[0] = std::fabs(V[0]);
    V[3] = std::fabs(V[3]);
    const bool gespiegelt = X[3] < X[0];
    // A travel from 100 to 40 is solved as 100 to 160; an inner point found at 130 comes back as
    // 70.
    if (gespiegelt) X[3] = 2.0 * X[0] - X[3];
    const int code = loeseAufwaerts(X, V, vZiel, acc, dec);
    if (gespiegelt) {
        for (int i = 1; i < 4; ++i) X[i] = 2.0 * X[0] - X[i];
        // Falling travels carry negative speeds, V[0] included, while acc and dec keep the signs
        // of the mirrored solution.
        for (int i = 0; i < 4; ++i) V[i] = -std::fabs(V[i]);
    }
    return code;
}

int iSequenzAnpassen(double X[4], double V[4], double* a) { return geradeRampe(X, V, a); }

int iSequenzTransform() { return 6; }

double dSequenzRechnenZeit(double V[5], double X[5], double acc, double dec, double t0, int mark)
{
    // With mark set, V is overwritten while later segments still need the speeds. V[4] is left
    // alone because it is the first speed of the next sequence.
    double v[5];
    std::copy(V, V + 5, v);
    double t = t0;
    for (int i = 0; i < 4; ++i) {
        if (mark) V[i] = t;
        bool nie = false;
        const double dt = segmentZeit(v, X, i, acc, dec, &nie);
        t = nie ? kZeitNieAngekommen : t + dt;
    }
    return t - t0;
}

int iZeitSequenz(double tZiel, double u0, double u3, double X[4], double* v, double* a, double* d)
{
    bool dreieck = false;
    // Solve once; the triangle test needs the solved strokes, so it is done inline.
    auto loese = [&]() {
        double Xs[5] = {X[0], 0.0, 0.0, X[3], X[3]};
        double Vs[5] = {u0, 0.0, 0.0, u3, u3};
        double as = *a, ds = *d;
        iSequenzRechnenVS(Xs, Vs, *v, &as, &ds);
        Xs[4] = Xs[3];
        Vs[4] = Vs[3];
        // Stays set once found: a peak that no longer reaches *v cannot gain from a higher *v, so
        // later rounds raise the accelerations.
        if (Xs[1] == Xs[2] && std::fabs(Vs[1]) <= *v) dreieck = true;
        return dSequenzRechnenZeit(Vs, Xs, as, ds, 0.0, 0);
    };
    double t = loese();
    if (t <= tZiel) return 0;
    double fehler = std::fabs(t - tZiel);
    double vorher = fehler + 1.0;
    double schrittV = *v / 2.0;
    double schrittA = *a / 2.0;
    for (int runde = 0; runde < 10000; ++runde) {
        if (fehler <= 0.001 || fehler >= vorher) break;
        vorher = fehler;
        const double altV = *v, altA = *a, altD = *d;
        // loese may set dreieck during this round; remembering the kind of step lets the rollback
        // halve the step that was really taken.
        const bool beschlSchritt = dreieck;
        if (beschlSchritt) {
            *a += schrittA;
            if (altA != 0.0) *d *= *a / altA;
        } else {
            *v += schrittV;
        }
        t = loese();
        fehler = std::fabs(t - tZiel);
        if (fehler <= 0.001) break;
        // Too fast: restore the values and halve the step. Starting from v = 10 the step is 5; if
        // 20 overshoots, 15 is restored and 17.5 tried next.
        if (t < tZiel) {
            *v = altV;
            *a = altA;
            *d = altD;
            if (beschlSchritt) schrittA /= 2.0;
            else schrittV /= 2.0;
        }
    }
    return fehler >= 0.001 ? 1 : 0;
}

double dZielGeschwindigkeit(const tsSequenz* seq, double /*pos*/, int richtung)
{
    if (!seq) return 0.0;
    const tsSequenz* next = seq->tsNext;
    // The list ends with an element that points to itself, so such a successor is the end mark and
    // not a travel.
    const bool letzte = !next || next == seq || next->tsNext == next;
    if (seq->dStopZeit > 0.0 || letzte || next->dGeschw == 0.0) return 0.0;
    const int naechste = richtungZwischen(seq->dSollPos, next->dSollPos, richtung);
    if (richtung != RICHTUNG_OFFEN && naechste != richtung) return 0.0;
    // A sequence with its own deceleration adapts to the next speed before its end. Without one it
    // keeps its speed and leaves the change to the next sequence, provided that one has an
    // acceleration.
    if (seq->dVerzoeg != 0.0 || next->dBeschl == 0.0) return next->dGeschw;
    return seq->dGeschw;
}

double Q_DISTANZ_XY(double x1, double y1, double x2, double y2, const double skal[5])
{
    // The two factors reduce to height / x range, so equal fractions of both axes weigh the same:
    // on 800 by 400, half the x range gives 0.5 * 800 * 0.5 = 200, as does half the y range.
    const double dx = (x2 - x1) * skal[0] * skal[4];
    const double dy = (y2 - y1) * skal[1];
    return dx * dx + dy * dy;
}

double Q_DISTANZ_GERADE(const double xs[2], const double ys[2], double px, double py,
                        const double skal[5], int modus)
{
    const double L = Q_DISTANZ_XY(xs[0], ys[0], xs[1], ys[1], skal);
    const double d0 = Q_DISTANZ_XY(xs[0], ys[0], px, py, skal);
    const double d1 = Q_DISTANZ_XY(xs[1], ys[1], px, py, skal);
    const auto senkrecht = [&] {
        // All terms are squares. For a line (0,0) to (4,0) and the point (1,2), unscaled: L = 16,
        // d0 = 5, d1 = 13, k = 8, result 5 - 64 / 64 = 4. The lower bound absorbs rounding.
        const double k = d0 + L - d1;
        return std::max(0.0, d0 - k * k / (4.0 * L));
    };
    if (modus == 1) {
        // A difference of at least L puts the foot of the perpendicular at or beyond an end, so
        // the nearer end counts.
        if (L < 1e-7 || std::fabs(d0 - d1) >= L) return std::min(d0, d1);
        return senkrecht();
    }
    if (L < 1e-7) return 1e15;
    return senkrecht();
}

int iProfilRechnen(int profile, ProfilRechnung& r)
{
    r = ProfilRechnung{};
    const tsSequenz* erste = tsProfilAnfang(profile);
    if (!erste || erste->tsNext == erste) return 0;
    r.leer = false;
    r.X[0] = r.X[1] = erste->dSollPos;
    r.V[0] = r.V[1] = 0.0;
    r.stop[0] = erste->dStopZeit;
    r.kette[0] = 0;
    const tsSequenz* seq = erste->tsNext;
    int richtung = seq->tsNext == seq ? RICHTUNG_OFFEN : richtungZwischen(erste->dSollPos, seq->dSollPos, RICHTUNG_OFFEN);
    int j = 1;
    for (; seq->tsNext != seq && seq->dGeschw != 0.0; seq = seq->tsNext, ++j) {
        if (j >= kProfilMaxSequenzen) return -1;
        // Travel j owns points 4j - 3 to 4j, and 4j + 1 is the start of the next: j = 2 fills 5 to
        // 8 and prepares 9.
        const int p = 4 * (j - 1) + 1;
        double* X = &r.X[p];
        double* V = &r.V[p];
        X[3] = seq->dSollPos;
        V[3] = dZielGeschwindigkeit(seq, X[0], richtung);
        const tsSequenz* next = seq->tsNext;
        const int naechste = next->tsNext == next ? richtung : richtungZwischen(seq->dSollPos, next->dSollPos, richtung);
        double acc = std::fabs(seq->dBeschl);
        double dec = -std::fabs(seq->dVerzoeg);
        r.stop[j] = seq->dStopZeit > 0.0 ? (naechste == RICHTUNG_AB ? -seq->dStopZeit : seq->dStopZeit) : 0.0;
        iSequenzRechnenVS(X, V, seq->dGeschw, &acc, &dec);
        r.acc[j] = acc;
        r.dec[j] = dec;
        X[4] = X[3];
        V[4] = V[3];
        // Must be read after solving. A travel that starts with speed joins the chain of its
        // predecessor; one starting from rest opens its own.
        const bool verbunden = j > 1 && std::fabs(r.V[p]) > 0.0;
        r.kette[j] = verbunden ? r.kette[j - 1] : j;
        richtung = naechste;
        r.punkte = p + 4;
    }
    if (r.punkte == 0) r.punkte = 1;
    return 0;
}

int iProfilRechnenST(double T[], double X[], double tSeq[], double stop[], double acc[], double dec[],
                     int nPunkte)
{
    double t = std::fabs(stop[0]);
    T[0] = 0.0;
    int j = 1;
    for (int p = 1; p + 4 <= nPunkte; p += 4, ++j) {
        // Works in ascending order on one array: behind the current sequence T already holds
        // times, ahead of it still speeds. Stops count by magnitude because their sign only tells
        // a direction.
        tSeq[j] = dSequenzRechnenZeit(&T[p], &X[p], acc[j], dec[j], t, 1);
        t += tSeq[j] + std::fabs(stop[j]);
    }
    if (nPunkte + 1 <= 4) T[1] = 0.0;
    else T[nPunkte] = t;
    return 0;
}

int iSequenzWarnKlasse(int code, int aEff, int dEff, const tsSequenz& seq, double maxGeschw, double maxBeschl)
{
    int klasse = code;
    const auto ausserhalb = [](double v, double max) { return v > max || v < 0.0; };
    // Later tests overwrite earlier ones: with a limit of 1000, aEff 1200 and dEff -1500 end as 5,
    // and an input outside its range turns that into 1.
    if (std::abs(aEff) > maxBeschl) klasse = 3;
    if (std::abs(dEff) > maxBeschl) klasse = 5;
    if (ausserhalb(seq.dGeschw, maxGeschw)) klasse = 1;
    if (ausserhalb(seq.dBeschl, maxBeschl)) klasse = 1;
    if (ausserhalb(seq.dVerzoeg, maxBeschl)) klasse = 1;
    return klasse;
}

int iSequenzWarnung(int code, int /*satz*/, int aEff, int dEff)
{
    const int klasse = iSequenzWarnKlasse(code, aEff, dEff, tsSequenzTemp(), dProfMaxGeschw(), dProfMaxBeschl());
    const std::string beschlFr = "Afin d'atteindre la vitesse finale,\nl'accélération effective est supérieure\nà la valeur introduite.";
    const std::string verzoegFr = "Afin d'atteindre la vitesse finale,\nle ralentissement effectif est supérieur\nà la valeur introduite.";
    std::string text;
    int art = kArtWarnung;
    switch (klasse) {
    case 1:
        text = sSprachText("ACHTUNG: Ein oder mehrere Parameter liegen\nausserhalb der erlaubten Grenzwerte!",
                           "WARNING: One or more parameters are out of\nthe allowed limit range!",
                           "ATTENTION: Un ou plusieurs paramètres\nse trouvant hors des limites permises!");
        break;
    case 2:
        art = kArtInfo;
        text = sSprachText("Damit die Endgeschwindigkeit erreicht wird, ist\ndie effektive Beschleunigung grösser als die Eingabe",
                           "The terminal speed causes an effective\nacceleration greater than the input value",
                           beschlFr.c_str());
        break;
    case 3:
        // The joined temporary string lives until the whole statement ends, so its pointer stays
        // valid during the call.
        text = sSprachText("ACHTUNG: Damit die Endgeschwindigkeit erreicht wird, ist\ndie effektive Beschleunigung grösser als die Eingabe.",
                           "WARNING: The terminal speed causes an effective\nacceleration greater than the input value.",
                           ("ATTENTION: " + beschlFr).c_str());
        break;
    case 4:
        art = kArtInfo;
        text = sSprachText("Damit die Endgeschwindigkeit erreicht wird, ist\ndie effektive Verzögerung grösser als die Eingabe.",
                           "The terminal speed causes an effective\ndeceleration greater than the input value.",
                           verzoegFr.c_str());
        break;
    case 5:
        text = sSprachText("ACHTUNG: Damit die Endgeschwindigkeit erreicht wird, ist\ndie effektive Verzögerung grösser als die Eingabe.",
                           "WARNING: The terminal speed causes an effective\ndeceleration greater than the input value.",
                           ("ATTENTION: " + verzoegFr).c_str());
        break;
    default: return 0;
    }
    iShowMeldung(kKnopfOk, art, 1, "", text, -1);
    return 1;
}
