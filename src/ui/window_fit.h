#pragma once
// Fitting a window to the screen: it aims at 90 % of the screen but never
// shrinks below minPercent of its own size; what is still too big gets scroll
// bars.

struct FensterMass {
    int height = 0;
    int width = 0;
    bool scaled = false;      // stage 1 changed the size
    double zoom = 1.0;        // stage 1's scaling of the contents (the smaller
                              // factor when only one dimension was scaled)
    bool vScroll = false;     // stage 2 cut the height
    bool hScroll = false;     // stage 2 cut the width
};

// The sizes the fit gives for a panel of height h and width w on a screen of
// H and W (pure).
FensterMass tBerechneFensterGroesse(int H, int W, int h, int w, int minPercent, bool keepAspect);

// Fits the panel: stage 1 scales its contents along, stage 2 cuts it with
// scroll bars; height and width replace the panel's own size unless -1.
// 0 done, -1 when the screen's or the panel's size cannot be read.
int iFensterGroesse(int panel, int minPercent, int height, int width, int keepAspect);
