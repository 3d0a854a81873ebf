#pragma once
// The profile graph: the current profile drawn as speed over stroke or stroke
// over time, one plot per sequence, so that moving the highlight redraws only
// the sequences whose colour changes. Stops are marked by red crosses, the
// start position by an oval with two arrows.

#include "fieldbus/profile_calc.h"

#include <array>
#include <functional>

inline constexpr int kAnsichtGeschwWeg = 0;
inline constexpr int kAnsichtWegZeit = 2;

// Colours of the graph.
inline constexpr int kFarbeHervorGW = 0x0000FF;
inline constexpr int kFarbeHervorWZ = 0xFF09FF;
inline constexpr int kFarbeNormal = 0x000000;
inline constexpr int kFarbeStop = 0xFF0000;
inline constexpr int kHintergrundGWLeer = 0xCCFFFF;
inline constexpr int kHintergrundGW = 0x00FFFF;
inline constexpr int kHintergrundWZLeer = 0xCCFFCC;
inline constexpr int kHintergrundWZ = 0x66FF99;

// The graph of one window: its control, the arrays of the last full drawing,
// the plot handles and the highlight state.
struct ProfilGrafik {
    int panel = 0;
    int graph = 0;
    ProfilRechnung r;
    std::array<int, 9> start{};                              // start symbol
    std::array<std::array<int, 2>, kProfilMaxSequenzen + 2> seq{};   // line, stop segment
    std::array<std::array<int, 2>, kProfilMaxSequenzen + 2> stop{};  // the two lines of a cross
    double skal[5] = {1, 1, 1, 1, 1};
    double bereich[4] = {0, 1, 0, 1};   // x from, x to, y from, y to
    int ansicht = 0;                    // 0 speed-stroke, 1 stroke-time (drawing)
    int hlSeq = -1;
    int hlKette = -1;
    int rechnungen = 0;                 // full computations so far (for tests and benches)
    // Called after every drawing and highlight move: the window shows the
    // values and field colours of the current sequence.
    std::function<void()> nachHervorheben;
};

// One axis from its extreme values: a tenth of the range as margin, both ends
// on the power of ten of the margin's leading digit.
void vProfilAchse(double min, double max, double* unten, double* oben);

// ansicht 0 or 2; aktion -1 clear, 0 compute and draw, 1 move the highlight.
// 0, or -1 when the profile has more travels than the arrays hold (graph left).
int iGraphProfil(ProfilGrafik& g, int ansicht, int aktion);
int PLOT_PROFIL(ProfilGrafik& g, int modus);
int PLOT_SEQUENZ(ProfilGrafik& g, int seq, int aktion);
int PLOT_SEQ_0(ProfilGrafik& g, double x, double y, int breite, int farbe);
int PLOT_STOP_ZEICHEN(ProfilGrafik& g, double x, double y, int farbe, int breite, std::array<int, 2>& h);
// The sequence (from 1) nearest to the graph cursor; -1 without points.
int iClickSequenz(const ProfilGrafik& g);
// The same for a given point in data coordinates.
int iClickSequenzBei(const ProfilGrafik& g, double cx, double cy);
