#pragma once
// The form builder: turns a filled descriptor array and panel descriptor
// (catalogue/form_descriptors.h) into a window at run time, writes current values into
// such a form, and removes it again. The layout follows six shared metrics that
// a window may change before its build and resets when it closes.

#include <string>
#include <vector>

#include "catalogue/form_descriptors.h"
#include "ui/ui.h"

// Control style codes the builder knows.
enum : int {
    CTRL_STYLE_NUMERIC = 100,
    CTRL_STYLE_STRING = 170,
    CTRL_STYLE_BUTTON = 200,
    CTRL_STYLE_CHECK = 225,
    CTRL_STYLE_RADIO = 226,
    CTRL_STYLE_TOGGLE = 231,
    CTRL_STYLE_LED = 262,
    CTRL_STYLE_RING = 301,
    CTRL_STYLE_RING_SLIDE = 304,
};

// Layout metric selectors of iSetPanelValue.
enum : int {
    PANEL_VALUE_CTRL_WIDTH = 1,
    PANEL_VALUE_UNIT_GAP = 2,
    PANEL_VALUE_UNIT_WIDTH = 3,
    PANEL_VALUE_ROW_PITCH = 4,
    PANEL_VALUE_SPACING = 5,
    PANEL_VALUE_LABEL_MARGIN = 6,
};

// Results of iCreatePanel. A descriptor set beyond the limits of the records is
// refused whole: nothing is built and nothing is written past an array.
enum : int {
    FORM_OK = 0,
    FORM_ERR_COUNT = -1,     // n larger than the descriptor array
    FORM_ERR_TABS = -2,      // more than 5 tab pages
    FORM_ERR_GROUPS = -3,    // more than 10 groups on a sheet
    FORM_ERR_SHEET = -4,     // more than 50 descriptors on one sheet
    FORM_ERR_CHOICES = -5,   // a descriptor with more than 25 choice items
    FORM_ERR_PANEL = -6,     // the window could not be created
};
inline constexpr int kFormSheetMax = 50;

// Builds and shows the form of the first n descriptors. Fills the handles of
// the panel descriptor and of each placed descriptor and remembers the help
// context for the Help button (negative: the button does nothing). Returns
// FORM_OK or one of the refusals above (reported on the error output).
int iCreatePanel(ParArray& array, int n, sPnlArray& panel, int helpContext);

// Selector 1..6 sets that metric (value >= 0); selector -1 resets all six.
// Returns 0 done, 1 refused.
int iSetPanelValue(int selector, int value);
int iGetPanelValue(int selector);  // the metric now in force, -1 for an unknown selector

// Parent of every form built from now on; negative selects the main window.
void SetParentPanel(int handle);
int iGetParentPanelSetting();
// The main window's panel (set by the main window when it is built), used by
// SetParentPanel(-1).
void vSetMainPanelHandle(int handle);
int iGetMainPanelHandle();

// Pixel width of the label text in the dialog font (the wider line when it
// holds a line break) plus the label margin; at least `minimum`.
int iGetCtrlNameLen(const std::string& text, int font, int minimum);
// The width of a ring that shows each of the descriptor's choices whole, at
// least `minimum` (any other control: `minimum`). With a zoom below 1 they
// stay whole also once the window is scaled down to it to fit a small screen.
int iRingBreite(const sParArray& d, int minimum, double zoom = 1.0);
// Gives the descriptor's ring that width, for a window that may be scaled
// down to fit a small screen.
void vSetRingBreite(const sParArray& d, int minimum);

// A text line under the form, 20 from the left and 65 above the bottom (55
// with tab pages). Returns its id.
int iCreateNoEditTextCtrl(const sPnlArray& panel, const std::string& text);

// Removes the form and resets the descriptors and the panel descriptor.
void vDestroyPanel(ParArray& array, int n, sPnlArray& panel);

// Brings a built form up to date: refills lists and unit texts (refill 1),
// applies dimming, mode, precision and increment, and writes the value of each
// descriptor whose tag letters contain `filter`. ioMode 1: dimmed integer
// controls of assignment parameters show 255, other dimmed ones 0.
void vWritePanel(ParArray& array, int n, const std::string& filter, int refill, int valueIndex,
                 int ioMode);

// Stores the value the user entered into the control (panel, control) at the
// descriptor's value address and marks the descriptor changed. Returns the
// descriptor's index, -1 when no descriptor of the first n owns the control.
int iStoreFormCtrlValue(ParArray& array, int n, int panel, int control);

// The descriptors the last build could not place because their order key lay
// outside 0 .. n-1 (indexes into the array). Those with key -1 have no control
// on the window by the catalogue and are left out silently; any other key
// outside the range is reported on the error output.
std::vector<int> viGetUnplacedDescriptors();
int iGetFormHelpContext();

// Callbacks of the forms.
int TempCallback(const UiEvent& ev);
int iParameterEingabe_cb(const UiEvent& ev);
int kvrSetActivePanel(const UiEvent& ev);
void vKvrGetActivePanelControl(int* panel, int* control, int newPanel, int newControl);
int RunActivTab(const UiEvent& ev);

// Value type code -> whether a numeric control of it holds a double.
bool bFormTypeIsDouble(int paramType);
