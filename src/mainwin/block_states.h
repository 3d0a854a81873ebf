#pragma once
// What a refresh does to a channel page, worked out from the parameter set and
// the assignment lists without touching a window: the block states (names of
// the assigned inputs and outputs, enable pictures, dimming, right-click data,
// the enable input's place) and the marking of doubly assigned resources.
// The main panel applies the operations to the page.

#include <string>
#include <vector>

struct PageOp {
    enum Kind : int {
        Text,        // text of a text message or caption of a button (text: UTF-8)
        Text1252,    // the same, text in the module's character set
        Picture,     // value: AKTIV_*
        Dimmed,      // value 0/1
        Visible,     // value 0/1
        Handler,     // right-click data, 0 none
        Left,        // left edge in pixels
        Width,
        BackColor,   // rgb, -1 transparent
        TextColor,   // rgb
        Bold,        // value 0/1
    };
    int control = 0;
    Kind kind = Text;
    int value = 0;
    std::string text;
};
using PageOps = std::vector<PageOp>;

// Colours of the marking.
inline constexpr int kMarkGelb = 0xFFFF00;
inline constexpr int kMarkTransparent = -1;
inline constexpr int kMarkBlau = 0x0000FF;
inline constexpr int kMarkGruen = 0x008000;
inline constexpr int kMarkSchwarz = 0x000000;

// The block states of a channel's page on a layout (LAYOUT_*). regler: the
// channel works as a controller.
PageOps blockStateOps(int layout, int channel, bool regler);
// The marking of the assigned inputs and outputs from the assignment lists.
PageOps ioMarkingOps(int layout, int channel);
// The label of a channel's tab: its name, or "Channel n".
std::string sKanalTabLabel(int channel);
// The left edges of TEXT_KF and L1_EIN1_KF and the width of L1_EIN1_KF.
struct EnableInputPlace {
    int text, line, width;
};
EnableInputPlace enableInputPlace(int layout, bool lphFirst, bool bus);
