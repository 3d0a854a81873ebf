#pragma once
// ORVA user-interface layer.
//
// Every window of the program is driven through this API by plain int ids, so
// that logic modules (reports of the catalogue, the core's entry routines ...)
// can build and drive windows without seeing a single Qt type. Qt Widgets is
// used only inside src/ui (and by the thin window code that wants a raw widget,
// through ui_qt.h).
//
// Ground rules
// - Panel ids, control ids, menu-bar ids and menu/item ids are plain ints > 0;
//   0 means "none". An operation on an unknown id does nothing and returns a
//   negative UI_ERR_* code (functions returning a value hand back the code or
//   a neutral value, as documented).
// - A panel comes from a C++ definition in resources/ (uiLoadPanel: the
//   control ids are the definition's constants) or is built at run time
//   (uiNewPanel + uiNewControl: ids are handed out by the layer).
// - Geometry is absolute, in pixels, relative to the panel's client area
//   (below its menu bar and toolbar).
// - Texts are UTF-8. Captions may mark an accelerator letter with a doubled
//   underscore ("__OK", "A__ide").
// - Callbacks receive a UiEvent {panel, control, kind, data1, data2}. A
//   callback that returns non-zero swallows the event: it is not put in the
//   user-event queue.
// - User events (commit of a control, a menu item, the close box of a panel)
//   are queued; a window's own loop takes them with uiWaitEvent (blocking) or
//   uiPollEvent (returns at once, or after at most a given time). Neither
//   spins the CPU. Both end at once when the program-wide close flag is set.
// - Modal pop-ups: uiInstallPopup shows a panel as a modal pop-up on top of
//   all others (pop-ups nest); uiRemovePopup takes it away.
// - Timer controls tick into their callback (kind UI_EVENT_TIMER_TICK); all
//   timer callbacks can be suspended and resumed program-wide.
// - Everything runs on the user-interface thread.
// - Discarding is safe from inside a callback of the panel or control being
//   discarded: the ids are gone at once, the widgets once the event loop runs.
//
// Tests: window tests drive the widgets with Qt Test (ui_qt.h hands out the
// widget of a panel or control) or post events with uiPostUserEvent; the file
// selection, pop-up menus and the system viewer take scripted answers
// (uiScriptFileSelection, uiScriptPopupMenu, uiRecordViewerRequests), so no
// test ever waits on a real dialog.

#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

// ---------------------------------------------------------------- result codes
enum : int {
    UI_OK = 0,
    UI_ERR_PANEL = -1,       // unknown panel id
    UI_ERR_CONTROL = -2,     // unknown control id on that panel
    UI_ERR_KIND = -3,        // the operation does not apply to this kind of control
    UI_ERR_ARG = -4,         // an argument out of range (index, row, column, item ...)
    UI_ERR_MENU = -5,        // unknown menu bar, menu or menu item
    UI_ERR_FILE = -6,        // a file could not be read or written
    UI_ERR_NO_APP = -7,      // no application object (nothing can be shown)
    UI_ERR_TOOLBAR = -8,     // unknown toolbar or toolbar position
};

// ---------------------------------------------------------------- control kinds
enum UiKind : int {
    UI_NUMERIC = 1,        // number field (int or double, see uiSetNumericDouble)
    UI_STRING,             // one-line text field
    UI_TEXT_MSG,           // a text on the panel (not editable)
    UI_TEXT_BOX,           // multi-line text field
    UI_COMMAND_BUTTON,     // push button
    UI_PICTURE_BUTTON,     // push button showing a picture file
    UI_TOGGLE,             // toggle button with on and off captions (value 0/1)
    UI_CHECK_BOX,          // value 0/1
    UI_RADIO_BUTTON,       // value 0/1; radio buttons are independent of each other
    UI_RING,               // drop-down choice of items (label, int value)
    UI_RING_SLIDE,         // vertical slide with one position per ring item
    UI_SLIDE,              // horizontal slide over a numeric range
    UI_PROGRESS_BAR,       // bar 0..max (int)
    UI_LED,                // round lamp, value 0/1, on and off colours
    UI_PICTURE,            // picture from a file
    UI_DECORATION,         // framed box (a group frame) or line
    UI_TAB,                // tab control; every page is a panel of its own
    UI_TABLE,              // table of numeric and text cells
    UI_CHECK_LIST,         // list of items with check boxes
    UI_GRAPH,              // x/y graph with one draggable cursor
    UI_STRIP_CHART,        // strip chart of up to 16 traces with a scroll bar
    UI_CANVAS,             // free drawing surface
    UI_TIMER,              // invisible; ticks into its callback
};

// Control modes (what the user may do with a control).
enum UiMode : int {
    UI_MODE_NORMAL = 0,    // editable; commits on Enter, focus change, arrows
    UI_MODE_INDICATOR = 1, // shows values only; the user cannot change it
    UI_MODE_HOT = 2,       // editable; every change is committed at once
};

// Text justification (numeric, string, text message, table cells).
enum UiJustify : int {
    UI_JUSTIFY_LEFT = 0,
    UI_JUSTIFY_RIGHT = 1,
    UI_JUSTIFY_CENTRE = 2,
};

// ---------------------------------------------------------------- events
enum UiEventKind : int {
    UI_EVENT_NONE = 0,
    UI_EVENT_COMMIT = 1,        // control committed (button pressed, value entered)
    UI_EVENT_VALUE_CHANGED = 2, // value changed while editing (also cursor drag)
    UI_EVENT_LEFT_CLICK = 3,    // data1 = y, data2 = x in the panel (control 0: on the panel itself)
    UI_EVENT_LEFT_DOUBLE_CLICK = 4,
    UI_EVENT_RIGHT_CLICK = 5,
    UI_EVENT_MOUSE_MOVE = 6,    // the mouse moves over the control (for tips)
    UI_EVENT_KEY = 7,           // data1 = UI_KEY_* or the character code
    UI_EVENT_TAB_CHANGED = 8,   // tab control: data1 = old page, data2 = new page
    UI_EVENT_CLOSE = 9,         // close box of a panel (control 0); the panel stays
    UI_EVENT_RESIZE = 10,       // panel resized (control 0)
    UI_EVENT_TIMER_TICK = 11,   // timer control ticked; data1 = ms since last tick
    UI_EVENT_MENU_ITEM = 12,    // control = menu item id, data1 = menu bar id
    UI_EVENT_SCROLL = 13,       // strip chart scrolled: data1 = scroll offset in points
    UI_EVENT_GOT_FOCUS = 14,
    UI_EVENT_LOST_FOCUS = 15,
    UI_EVENT_PROGRAM_CLOSE = 16,// returned by the waits when the close flag ended them
    UI_EVENT_LEFT_RELEASE = 17, // left button let go over the control that took the press
    UI_EVENT_HSCROLL = 18,      // panel (control 0) scrolled sideways: data1 = horizontal offset
};

// Key codes in UiEvent::data1 for UI_EVENT_KEY (other keys: their character code).
enum : int {
    UI_KEY_ESCAPE = 0x1000000,
    UI_KEY_ENTER = 0x1000001,
    UI_KEY_TAB = 0x1000002,
    UI_KEY_F1 = 0x1000030,
    UI_KEY_UP = 0x1000013,
    UI_KEY_DOWN = 0x1000015,
};

struct UiEvent {
    int panel = 0;
    int control = 0;
    int kind = UI_EVENT_NONE;
    int data1 = 0;
    int data2 = 0;
};

// Returns non-zero to swallow the event (it is then not queued as user event).
using UiCallback = std::function<int(const UiEvent&)>;

// ---------------------------------------------------------------- panel definitions
// C++ panel data (resources/). One definition can serve many panels (all eight
// channel pages load the same one).
struct UiControlDef {
    int id;               // the control's constant; unique within the panel, > 0
    UiKind kind;
    int top, left, height, width;   // height/width 0: the kind's natural size
    const char* caption;  // label, button caption, text of a text message
    int mode = UI_MODE_NORMAL;
    double defaultValue = 0.0;      // numeric, toggle, LED, check box ...
    bool visible = true;
};

struct UiPanelDef {
    const char* title;
    int top, left, height, width;   // top/left -1: centred
    std::span<const UiControlDef> controls;
};

// ---------------------------------------------------------------- panels
// parent 0: a top-level window; otherwise a child panel drawn inside its parent.
int uiNewPanel(int parent, const std::string& title, int top, int left, int height, int width);
int uiLoadPanel(int parent, const UiPanelDef& def);
int uiDiscardPanel(int panel);                 // also its child panels and controls
int uiDisplayPanel(int panel);                 // show as an ordinary (modeless) window
int uiHidePanel(int panel);
int uiInstallPopup(int panel);                 // show as modal pop-up on top of all
int uiRemovePopup(int panel);                  // panel 0: the top-most pop-up
int uiTopPopup();                              // the top-most pop-up or 0
bool uiPanelExists(int panel);
int uiSetPanelCallback(int panel, UiCallback cb);
// A key combination on the whole panel (wherever the focus is) goes to the
// panel's callback as UI_EVENT_KEY with data1 = key, data2 = modifiers
// (Qt's key and modifier codes).
int uiSetPanelKey(int panel, int key, int modifiers);
int uiSetPanelTitle(int panel, const std::string& title);
std::string uiGetPanelTitle(int panel);
// The text a window's task-bar button shows where the desktop shows one apart
// from the title (the window's icon text); the title is left as it is.
int uiSetPanelIconText(int panel, const std::string& text);
std::string uiGetPanelIconText(int panel);
int uiSetPanelGeometry(int panel, int top, int left, int height, int width); // -1 keeps
int uiGetPanelGeometry(int panel, int* top, int* left, int* height, int* width);
int uiCentrePanel(int panel);                  // over its parent, or the screen
bool uiPanelVisible(int panel);
int uiSetPanelBackground(int panel, int rgb);
int uiGetPanelBackground(int panel);           // rgb, or an error code
// What the frame of a panel's window offers (a top-level panel or a pop-up):
// a title bar with close box, a title bar without close box, or no frame.
enum UiFrame : int { UI_FRAME_NORMAL = 0, UI_FRAME_NO_CLOSE = 1, UI_FRAME_NONE = 2 };
int uiSetPanelFrame(int panel, int frame);
int uiGetPanelFrame(int panel);                // UiFrame or an error code
// Window state: 0 normal, 1 minimised, 2 maximised.
int uiSetPanelWindowState(int panel, int state);
int uiGetPanelWindowState(int panel);
// Scroll bars: 0 none, 1 horizontal, 2 vertical, 3 both; offsets in pixels.
int uiSetPanelScrollBars(int panel, int bars);
int uiSetPanelScrollOffsets(int panel, int vertical, int horizontal);  // -1 keeps
int uiGetPanelScrollOffsets(int panel, int* vertical, int* horizontal);
int uiSetActivePanel(int panel);
int uiGetActivePanel();                        // top-most pop-up, else the last active panel
int uiGetParentPanel(int panel);
// Writes a picture of the panel (PNG) for reports and tests.
int uiSavePanelPicture(int panel, const std::string& path);

// ---------------------------------------------------------------- controls
int uiNewControl(int panel, UiKind kind, const std::string& caption,
                 int top, int left, int height = 0, int width = 0);
int uiDiscardControl(int panel, int control);
int uiDuplicateControl(int panel, int control, int destPanel, int top, int left);
bool uiControlExists(int panel, int control);
int uiGetControlKind(int panel, int control);  // UiKind or an error code
int uiSetCallback(int panel, int control, UiCallback cb);

// Values. Numeric, slide, ring, ring slide (item value), toggle, check box,
// radio button, LED, progress bar take ints; numeric and slide also doubles;
// string, text box, text message, ring (item label) take texts.
int uiSetInt(int panel, int control, int value);
int uiGetInt(int panel, int control, int* value);
int uiSetDouble(int panel, int control, double value);
int uiGetDouble(int panel, int control, double* value);
int uiSetText(int panel, int control, const std::string& text);
int uiGetText(int panel, int control, std::string* text);
int uiResetToDefault(int panel, int control);  // control 0: every control of the panel

// Attributes (typed, one concern per function).
int uiSetVisible(int panel, int control, bool visible);
bool uiGetVisible(int panel, int control);
int uiSetDimmed(int panel, int control, bool dimmed);
bool uiGetDimmed(int panel, int control);
int uiSetCaption(int panel, int control, const std::string& caption); // label / button text
std::string uiGetCaption(int panel, int control);
int uiSetLabelVisible(int panel, int control, bool visible);
int uiSetLabelPosition(int panel, int control, int top, int left);
// The label stands centred above its control, `gap` pixels clear, as wide as
// the control: a new caption then changes its text only, never its place.
int uiSetLabelCentredAbove(int panel, int control, int gap);
bool uiGetLabelCentredAbove(int panel, int control);
int uiGetLabelPosition(int panel, int control, int* top, int* left);
int uiSetMode(int panel, int control, int mode);
int uiSetTextColor(int panel, int control, int rgb);
int uiSetBackColor(int panel, int control, int rgb);
int uiGetBackColor(int panel, int control);    // rgb or an error code
int uiSetOnColor(int panel, int control, int rgb);   // LED, toggle
int uiSetOffColor(int panel, int control, int rgb);
int uiSetOnOffText(int panel, int control, const std::string& on, const std::string& off); // toggle
int uiSetFontSize(int panel, int control, int points);
// A font whose characters are all of one width (for codes read by position).
int uiSetFixedPitch(int panel, int control, bool fixed);
int uiSetBold(int panel, int control, bool bold);
int uiSetJustify(int panel, int control, int justify);
// Data type of a numeric; a double field shows two decimals unless
// uiSetPrecision gave it its own (0 included), before or after.
int uiSetNumericDouble(int panel, int control, bool isDouble);
int uiSetRange(int panel, int control, double min, double max);
int uiGetRange(int panel, int control, double* min, double* max);
int uiSetIncrement(int panel, int control, double step);
int uiSetPrecision(int panel, int control, int decimals);
int uiGetPrecision(int panel, int control);
// The increment of a numeric or slide (*step is left alone on an error code);
// whether a numeric holds a double.
int uiGetIncrement(int panel, int control, double* step);
bool uiGetNumericDouble(int panel, int control);
int uiSetMaxEntryLength(int panel, int control, int chars);     // string, text box
// A string control that shows nothing of what is typed (password entry).
int uiSetNoEcho(int panel, int control, bool noEcho);
int uiSetShowArrows(int panel, int control, bool show);        // numeric
int uiSetFrameVisible(int panel, int control, bool visible);    // text message, string
// Text messages size themselves to their text unless switched off.
int uiSetAutoSize(int panel, int control, bool autoSize);
int uiSetGeometry(int panel, int control, int top, int left, int height, int width); // -1 keeps
int uiGetGeometry(int panel, int control, int* top, int* left, int* height, int* width);
int uiSetActiveControl(int panel, int control);  // keyboard focus
int uiGetActiveControl(int panel);
int uiSetShortcutKey(int panel, int control, int key); // UI_KEY_ESCAPE, UI_KEY_F1 ... 0 none
// The button Return presses in a dialog (0 none): a command button holding the
// focus takes Return itself, as it takes Space; anywhere else in the window
// Return presses this one while it is shown and not dimmed.
int uiSetDefaultButton(int panel, int control);
int uiSetToolTip(int panel, int control, const std::string& text, int delayMs);
int uiRemoveToolTip(int panel, int control);
std::string uiGetToolTip(int panel, int control);
int uiSetPictureFile(int panel, int control, const std::string& path); // picture, picture button
int uiSetZPlane(int panel, int control, int plane);   // 0 front-most
int uiSetTimerInterval(int panel, int control, double seconds);
int uiSetTimerEnabled(int panel, int control, bool enabled);

// Ring, ring slide, check list items.
int uiClearItems(int panel, int control);
int uiAddItem(int panel, int control, const std::string& label, int value); // index or error
int uiGetItemCount(int panel, int control);
int uiGetItemLabel(int panel, int control, int index, std::string* label);
int uiGetItemValue(int panel, int control, int index, int* value);
int uiSetIndex(int panel, int control, int index);  // a ring takes -1: no item selected
int uiGetIndex(int panel, int control);        // index or an error code
int uiSetItemChecked(int panel, int control, int index, bool checked);  // check list
int uiGetItemChecked(int panel, int control, int index);                // 0/1 or error
int uiSetItemTextColor(int panel, int control, int index, int rgb);    // check list
int uiGetItemTextColor(int panel, int control, int index);             // 0xRRGGBB or error
// Columns of a check list: an item's label is its fields separated by '\t';
// field i+1 begins at stops[i] (pixels from the list's left edge), after a
// vertical line. A field longer than its column ends in "...".
int uiSetListColumns(int panel, int control, const std::vector<int>& stops);

// Tab control: pages are panels.
int uiTabInsertPage(int panel, int tab, int index, const std::string& label); // page panel id
int uiTabAddPanel(int panel, int tab, int index, int pagePanel, const std::string& label);
int uiTabGetPage(int panel, int tab, int index);   // page panel id or error
int uiTabPageCount(int panel, int tab);
int uiTabSetActivePage(int panel, int tab, int index);
int uiTabGetActivePage(int panel, int tab);
int uiTabSetPageVisible(int panel, int tab, int index, bool visible);
int uiTabSetPageLabel(int panel, int tab, int index, const std::string& label);
int uiTabSetPageColor(int panel, int tab, int index, int rgb);
// Colour of a page's label on the tab bar; uiTabGetLabelColor gives it back (rgb or error).
int uiTabSetLabelColor(int panel, int tab, int index, int rgb);
int uiTabGetLabelColor(int panel, int tab, int index);
bool uiTabGetPageVisible(int panel, int tab, int index);
// A dimmed page cannot be chosen and its controls take no input; when it is
// the active page, the next page that is not dimmed becomes active.
int uiTabSetPageDimmed(int panel, int tab, int index, bool dimmed);
bool uiTabGetPageDimmed(int panel, int tab, int index);

// Table. Rows and columns count from 1. Cell types: 0 numeric, 1 text.
enum { UI_CELL_NUMERIC = 0, UI_CELL_TEXT = 1 };
int uiTableInsertRows(int panel, int table, int beforeRow, int count); // -1 appends
int uiTableDeleteRows(int panel, int table, int row, int count);
int uiTableInsertColumns(int panel, int table, int beforeColumn, int count, int cellType);
int uiTableRowCount(int panel, int table);
int uiTableColumnCount(int panel, int table);
int uiTableSetCellType(int panel, int table, int row, int column, int cellType);
int uiTableGetCellType(int panel, int table, int row, int column);
int uiTableSetCellText(int panel, int table, int row, int column, const std::string& text);
int uiTableGetCellText(int panel, int table, int row, int column, std::string* text);
int uiTableSetCellDouble(int panel, int table, int row, int column, double value);
int uiTableGetCellDouble(int panel, int table, int row, int column, double* value);
int uiTableSetCellJustify(int panel, int table, int row, int column, int justify);
int uiTableGetCellJustify(int panel, int table, int row, int column);
int uiTableSetCellColors(int panel, int table, int row, int column, int textRgb, int backRgb);
int uiTableSetCellEditable(int panel, int table, int row, int column, bool editable);
int uiTableSetRowLabel(int panel, int table, int row, const std::string& label);
int uiTableSetColumnLabel(int panel, int table, int column, const std::string& label);
int uiTableSetRowLabelsVisible(int panel, int table, bool visible);
int uiTableSetColumnLabelsVisible(int panel, int table, bool visible);
int uiTableSetRowHeight(int panel, int table, int row, int height);
int uiTableSetColumnWidth(int panel, int table, int column, int width);
int uiTableGetRowHeight(int panel, int table, int row);
int uiTableGetColumnWidth(int panel, int table, int column);
int uiTableGetLabelSizes(int panel, int table, int* rowLabelWidth, int* columnLabelHeight);
int uiTableSetScrollBars(int panel, int table, int bars);   // 0 none, 1 h, 2 v, 3 both
// Selection: a rectangle of cells, 0 for all when nothing is selected.
int uiTableSetSelection(int panel, int table, int top, int left, int height, int width);
int uiTableGetSelection(int panel, int table, int* top, int* left, int* height, int* width);
int uiTableGetActiveCell(int panel, int table, int* row, int* column);
// The cell under a point of the panel (y, x as a click event gives them):
// row and column from 1, both 0 when the point lies on no cell.
int uiTableGetCellFromPoint(int panel, int table, int y, int x, int* row, int* column);
// Exchanges the cells of two rows (the row labels stay where they are).
int uiTableSwapRows(int panel, int table, int rowA, int rowB);
// Adds an item to the table's context menu; the callback gets UI_EVENT_MENU_ITEM
// with the table as control and data2 = the item id. Returns the item id.
int uiTableAddMenuItem(int panel, int table, const std::string& label, UiCallback cb);

// Graph (x/y plots) with one cursor. With the cursor enabled, a left press
// anywhere on the plot puts the cursor there (UI_EVENT_LEFT_CLICK), every move
// until the release drags it (UI_EVENT_VALUE_CHANGED) and the release ends the
// drag (UI_EVENT_COMMIT).
int uiGraphPlotXY(int panel, int graph, std::span<const double> x, std::span<const double> y,
                  int rgb); // plot handle > 0
// Marks every point of a plot (a circle in the plot's colour) or none.
int uiGraphSetPlotMarkers(int panel, int graph, int plot, bool markers);
int uiGraphPlotY(int panel, int graph, std::span<const double> y, int rgb);
int uiGraphDeletePlot(int panel, int graph, int plot); // plot 0: all plots
int uiGraphSetAxisRange(int panel, int graph, double xmin, double xmax, double ymin, double ymax);
int uiGraphSetAutoScale(int panel, int graph, bool x, bool y);
int uiGraphSetAxisLabels(int panel, int graph, const std::string& x, const std::string& y);
int uiGraphGetAxisLabels(int panel, int graph, std::string* x, std::string* y);
int uiGraphSetCursorEnabled(int panel, int graph, bool enabled);
int uiGraphSetCursor(int panel, int graph, double x, double y);
int uiGraphGetCursor(int panel, int graph, double* x, double* y);
// Ordered lines (points joined in the given order), single points and ovals,
// each a plot of its own with colour, line style (0 solid, 1 dash, 2 dot,
// 3 dash-dot, 4 dash-dot-dot) and width in pixels.
int uiGraphPlotLine(int panel, int graph, std::span<const double> x, std::span<const double> y, int rgb,
                    int style, int width);
int uiGraphPlotPoint(int panel, int graph, double x, double y, int rgb, int size);
int uiGraphPlotOval(int panel, int graph, double left, double top, double right, double bottom, int rgb);
int uiGraphSetPlotStyle(int panel, int graph, int plot, int rgb, int style, int width);
int uiGraphGetPlotStyle(int panel, int graph, int plot, int* rgb, int* style, int* width);
// The points of a line or point plot (an oval: its two corners).
int uiGraphGetPlotPoints(int panel, int graph, int plot, std::vector<double>* x, std::vector<double>* y);
int uiGraphBringToFront(int panel, int graph, int plot);
// The background of the plot area (RGB); the getter returns it.
int uiGraphSetBackground(int panel, int graph, int rgb);
int uiGraphGetBackground(int panel, int graph);
// While suspended, drawing calls do not repaint; resuming repaints once.
int uiGraphSuspendRefresh(int panel, int graph, bool suspend);
// The cursor keeps working (clicks place it) but is not drawn.
int uiGraphSetCursorHidden(int panel, int graph, bool hidden);
// The size of the plot area in pixels.
int uiGraphPlotArea(int panel, int graph, int* width, int* height);

// Strip chart: values are appended point by point, one value per trace.
// A new trace count clears the points (the same count keeps them).
int uiStripSetTraceCount(int panel, int chart, int traces);
int uiStripPlot(int panel, int chart, std::span<const double> values); // n × traces values
int uiStripClear(int panel, int chart);
int uiStripSetTraceVisible(int panel, int chart, int trace, bool visible);
int uiStripSetTraceColor(int panel, int chart, int trace, int rgb);
int uiStripSetYRange(int panel, int chart, double min, double max);
int uiStripSetPointsPerScreen(int panel, int chart, int points);
int uiStripSetHistory(int panel, int chart, int points);   // points kept for scrolling
int uiStripSetPaused(int panel, int chart, bool paused);
int uiStripGetScrollOffset(int panel, int chart);          // points behind the newest, or error
int uiStripPointCount(int panel, int chart);
// The values the trace shows now, oldest first (tests).
int uiStripGetVisible(int panel, int chart, int trace, std::vector<double>* values);
// A vertical cursor line at `fraction` (0..1) of the visible window's width.
int uiStripSetCursor(int panel, int chart, bool visible, double fraction);
// Grid lines: the visible window in xDivisions, the value range in yDivisions
// (labelled as uiStripSetXUnit and uiStripSetYUnit say).
int uiStripSetDivisions(int panel, int chart, int xDivisions, int yDivisions);
// Labels the time axis: a point stands for `unitPerPoint` (0: no labels).
int uiStripSetXUnit(int panel, int chart, double unitPerPoint);
// Labels the value axis at its divisions: a value of 1 stands for
// `unitPerValue` (0: no labels).
int uiStripSetYUnit(int panel, int chart, double unitPerValue);
// The labels of the time and the value axis as they show now (tests).
int uiStripGetXLabels(int panel, int chart, std::vector<std::string>* labels);
int uiStripGetYLabels(int panel, int chart, std::vector<std::string>* labels);

// Canvas.
int uiCanvasClear(int panel, int canvas);
int uiCanvasSetPen(int panel, int canvas, int rgb, int width);
int uiCanvasSetFill(int panel, int canvas, int rgb);       // -1 no fill
int uiCanvasDrawLine(int panel, int canvas, int y1, int x1, int y2, int x2);
int uiCanvasDrawRect(int panel, int canvas, int top, int left, int height, int width);
int uiCanvasDrawOval(int panel, int canvas, int top, int left, int height, int width);
int uiCanvasDrawText(int panel, int canvas, const std::string& text, int top, int left);
// A closed polygon through points (x, y): framed with the pen, filled with the fill.
int uiCanvasDrawPolygon(int panel, int canvas, std::span<const std::pair<int, int>> points);
int uiCanvasDrawPicture(int panel, int canvas, const std::string& path, int top, int left,
                        int height, int width);

// ---------------------------------------------------------------- menus
// A menu bar belongs to one panel (or none: a pop-up menu bar for uiRunPopupMenu).
// Menus, sub-menus and items of one bar share one id space (> 0).
int uiNewMenuBar(int panel);                        // panel 0: for pop-up menus
int uiDiscardMenuBar(int menuBar);
int uiGetPanelMenuBar(int panel);                   // 0 none
int uiNewMenu(int menuBar, const std::string& caption);
int uiNewSubMenu(int menuBar, int parentItem, const std::string& caption);
// A menu without items that acts itself: opening it runs cb (UI_EVENT_MENU_ITEM
// with the menu as control) instead of showing a list; uiTriggerMenuItem runs
// it too.
int uiSetMenuCallback(int menuBar, int menu, UiCallback cb);
// parentMenu: a menu or sub-menu id. Returns the item id.
int uiNewMenuItem(int menuBar, int parentMenu, const std::string& caption, UiCallback cb,
                  int shortcutKey = 0);
int uiNewMenuSeparator(int menuBar, int parentMenu);
int uiDiscardMenuItem(int menuBar, int item);
int uiSetMenuItemCaption(int menuBar, int item, const std::string& caption);
std::string uiGetMenuItemCaption(int menuBar, int item);
int uiSetMenuItemDimmed(int menuBar, int item, bool dimmed);
bool uiGetMenuItemDimmed(int menuBar, int item);
int uiSetMenuItemChecked(int menuBar, int item, bool checked);
int uiSetMenuItemVisible(int menuBar, int item, bool visible);
bool uiMenuItemExists(int menuBar, int item);
// An icon beside an item ("" none); whether an item is checked.
int uiSetMenuItemIcon(int menuBar, int item, const std::string& iconFile);
bool uiGetMenuItemChecked(int menuBar, int item);
// Shows menu `menu` of the bar at (top, left) of the panel and waits for the
// choice; returns the chosen item id, 0 when nothing was chosen.
int uiRunPopupMenu(int menuBar, int menu, int panel, int top, int left);
// Tests: answers for the next pop-up menus (item id, 0 = nothing chosen);
// the clear drops those still pending.
void uiScriptPopupMenu(std::vector<int> items);
void uiScriptPopupMenuClear();
// Runs a menu item as if the user had chosen it (toolbar buttons, tests).
int uiTriggerMenuItem(int menuBar, int item);

// ---------------------------------------------------------------- toolbar
// A row of icon buttons under a panel's menu bar; a button runs a menu item.
int uiNewToolbar(int panel);                         // toolbar id
int uiDiscardToolbar(int toolbar);
// position from 1; -1 appends. menuBar/item 0: a button without command.
int uiToolbarInsertButton(int toolbar, int position, const std::string& iconFile,
                          const std::string& toolTip, int menuBar, int item);
int uiToolbarInsertSeparator(int toolbar, int position);
int uiToolbarRemove(int toolbar, int position);
int uiToolbarCount(int toolbar);
int uiToolbarSetActive(int toolbar, int position, bool active);  // inactive = not shown
int uiToolbarSetDimmed(int toolbar, int position, bool dimmed);
int uiToolbarSetVisible(int toolbar, bool visible);
// What a position shows (tests): active (shown), dimmed, its tip and icon file.
bool uiToolbarGetActive(int toolbar, int position);
bool uiToolbarGetDimmed(int toolbar, int position);
std::string uiToolbarGetToolTip(int toolbar, int position);
std::string uiToolbarGetIcon(int toolbar, int position);
bool uiToolbarIsSeparator(int toolbar, int position);

// ---------------------------------------------------------------- event loops
// Blocking: waits for the next user event of any panel. Returns 1 with ev
// filled, or 0 with ev.kind = UI_EVENT_PROGRAM_CLOSE when the close flag is set.
int uiWaitEvent(UiEvent* ev);
// Non-blocking: handles what is pending and returns 1 with the next user event,
// else 0 (ev.kind UI_EVENT_NONE, or UI_EVENT_PROGRAM_CLOSE under the close flag).
// maxWaitMs > 0 lets it sleep (without spinning) until an event comes or the
// time is over: a window loop with idle work passes about 50.
int uiPollEvent(UiEvent* ev, int maxWaitMs = 0);
// Takes pending window-system events (painting, input) and returns.
void uiProcessSystemEvents();
// Drops every queued user event.
void uiFlushUserEvents();
// Puts an event into the user-event queue as if the user had caused it.
void uiPostUserEvent(const UiEvent& ev);
// User events queued and not yet taken by a wait (tests wait for 0).
int uiPendingUserEvents();
// How often the layer's waits have woken since the start: a wait that sleeps
// wakes once per event or per time it was given, one that spins wakes without
// end (tests compare the counts).
long uiWaitWakeups();

// The program-wide close flag (the core's vSetGeneralCloseFlag /
// cGetGeneralCloseFlag are other names for it): set, it wakes and ends every
// wait at once.
void uiSetCloseFlag(bool on);
bool uiGetCloseFlag();

// Nobody is there to answer (a batch run): a window that would wait for the
// user answers itself instead. Message boxes and the windows that know their
// own text write it to the error output and end as their close box would;
// any other wait of a pop-up writes the pop-up's title there and ends as the
// close flag ends it. Off by default.
void uiSetUnattended(bool on);
bool uiGetUnattended();
// An unattended run without a display (the offscreen platform): its windows
// are drawn for nobody.
bool uiWindowsUnseen();
// Whether a window is put on the screen and painted when shown. A window
// nobody sees can be spared both: it still takes its texts and values, and
// shows them once painted again.
void uiSetPanelPainted(int panel, bool painted);
// Writes "ORVA: <title>: <text>" (the text on one line) to the error
// output: what a window would have shown a user in an unattended run.
void uiReportUnattended(const std::string& title, const std::string& text);

// Timer callbacks of all timer controls.
void uiSuspendTimerCallbacks();
void uiResumeTimerCallbacks();
bool uiTimerCallbacksSuspended();
// Calls fn once from the event loop after ms milliseconds (0: once the loop
// has taken what is waiting), whether timer callbacks are suspended or not:
// fn decides. Work in steps that leave the window to the user between them
// goes this way. Without an application object fn runs at once.
void uiCallLater(int ms, std::function<void()> fn);

// Waits ms milliseconds while windows keep being drawn (no user events are taken).
void uiDelay(int ms);

// ---------------------------------------------------------------- pointer
// The pointer relative to a control's top-left corner, and whether the left
// button is down. Tests script the position (uiScriptPointer with on = false
// goes back to the real pointer).
int uiGetRelativeMouseState(int panel, int control, int* x, int* y, int* leftDown);
void uiScriptPointer(bool on, int x, int y, bool leftDown);

// ---------------------------------------------------------------- misc services
void uiSetWaitCursor(bool on);
bool uiGetWaitCursor();

// While a window waits for the user the wait cursor is off; it comes back when
// the guard ends if it was on before.
// Keeps the wait cursor on for a job and puts the previous state back.
class UiWaitCursorOn {
public:
    UiWaitCursorOn() : was_(uiGetWaitCursor()) { uiSetWaitCursor(true); }
    ~UiWaitCursorOn() { uiSetWaitCursor(was_); }
    UiWaitCursorOn(const UiWaitCursorOn&) = delete;
    UiWaitCursorOn& operator=(const UiWaitCursorOn&) = delete;

private:
    bool was_;
};

class UiWaitCursorOff {
public:
    UiWaitCursorOff() : was_(uiGetWaitCursor()) {
        if (was_) uiSetWaitCursor(false);
    }
    ~UiWaitCursorOff() {
        if (was_) uiSetWaitCursor(true);
    }
    UiWaitCursorOff(const UiWaitCursorOff&) = delete;
    UiWaitCursorOff& operator=(const UiWaitCursorOff&) = delete;

private:
    bool was_;
};
// Pixel width of a text in a control's font (control 0: the panel's font).
int uiGetTextWidth(int panel, int control, const std::string& text);
int uiGetTextHeight(int panel, int control);
// Pixel width in the standard dialog font.
int uiGetDialogTextWidth(const std::string& text);
// The text with each line wider than `width` (in the control's font and the
// panel's own pixels; panel 0: the standard dialog font) broken at blanks:
// after a comma where one lies in the part that fits, else at the last blank
// that fits. A word wider than `width` stays whole.
std::string uiWrapText(int panel, int control, const std::string& text, int width);
// The width a ring needs to show the text whole, in the standard dialog font.
// With a zoom below 1 the width (in the panel's own pixels) that still shows
// it whole once the window is scaled down by any zoom from that one to 1 to
// fit a small screen: the ring's frame and arrow keep their size while the
// text shrinks.
int uiGetRingWidthFor(const std::string& text, double zoom = 1.0);
int uiGetScreenSize(int* height, int* width);
// Converts a caption with "__" accelerator marks into the window system's form
// (exposed for tests).
std::string uiAcceleratorCaption(const std::string& caption);

// File selection. kind: filter text such as "*.par" or "*.eds; *.dcf".
// save: a save dialog. Returns 1 with the full path when a file was chosen,
// 0 when the user cancelled.
int uiSelectFile(const std::string& title, const std::string& folder,
                 const std::string& filter, bool save, std::string* path);
// Tests: answers for the next file selections ("" = cancel); the clear drops
// those still pending.
void uiScriptFileSelection(std::vector<std::string> answers);
void uiScriptFileSelectionClear();
int uiPendingFileSelectionAnswers();

// The folder of the executable ("" when it cannot be told); no trailing '/'.
std::string uiGetProgramFolder();
// $XDG_DATA_HOME/orva (default ~/.local/share/orva), created when missing;
// no trailing '/'. "" when it cannot be told.
std::string uiGetAppDataFolder();

// Opens a file or web address with the system's viewer (no shell is involved).
// Returns 1 when the viewer was started.
int uiOpenWithSystemViewer(const std::string& pathOrUrl);
// Why a viewer did not open what it was given.
enum : int {
    UI_VIEWER_NONE = 1,    // the system has no program to open it (no opener, or the opener found none)
    UI_VIEWER_FAILED = 2,  // the opener tried and reported a failure
};
// The same; `failed` is called with the reason when nothing opens: at once
// when no opener can be started, or from the event loop when the desktop's
// opener ends reporting a failure. Returns 1 when the opener was started.
int uiOpenWithSystemViewer(const std::string& pathOrUrl, std::function<void(int reason)> failed);
// Tests: records the requests instead of starting anything.
void uiRecordViewerRequests(bool record);
std::vector<std::string> uiTakeViewerRequests();
