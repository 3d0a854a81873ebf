// Menu bars, pop-up menus and toolbars.
#include "ui/ui_internal.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QToolBar>

#include <deque>
#include <functional>

namespace ui_detail {

namespace {

// Hands out integer ids for Qt menu bars, menu entries and toolbars, and keeps the records behind
// them in global maps. Calls look an id up again through bar(), entry() or toolbar(), which yield
// null once the record or its bar widget is gone. A click goes through runLater() into the event
// queue and reaches its callback in runItem(); a toolbar button gets there through
// uiTriggerMenuItem(). While uiRunPopupMenu() waits, g_runningPopup closes that road and the
// chosen id becomes the return value. Discarding a bar or toolbar removes its record first and
// leaves the Qt object to killLater().
struct MenuEntry {
    QPointer<QMenu> menu;      // menus and sub-menus
    QPointer<QAction> action;  // items (and the action that opens a sub-menu)
    // Empty for separators and for menus without a command of their own; runItem() refuses a menu
    // whose callback is empty.
    UiCallback cb;
    // Entry id of the enclosing menu. 0 marks a menu that sits directly on the bar, which works
    // because entry ids start at 1.
    int parent = 0;
};

struct MenuBarRec {
    int id = 0;
    int panel = 0;
    std::unique_ptr<QMenuBar> owned;  // pop-up menu bars (no panel)
    QPointer<QMenuBar> bar;
    std::map<int, MenuEntry> entries;
    // Only ever counts up, so the id of a discarded item is not given to a later one and a queued
    // click on it finds no entry.
    int next = 1;
};

struct ToolbarRec {
    int id = 0;
    int panel = 0;
    QPointer<QToolBar> bar;
    std::vector<QPointer<QAction>> items;   // in position order
};

std::map<int, MenuBarRec> g_bars;
int g_nextBar = 1;
std::map<int, ToolbarRec> g_toolbars;
int g_nextToolbar = 1;
// Answers for coming pop-up menus, oldest first: uiRunPopupMenu() takes one from the front instead
// of showing its menu.
std::deque<int> g_popupScript;
bool g_runningPopup = false;   // a pop-up menu hands its choice back instead

// The QPointer turns null when Qt deletes the bar, for instance along with its parent window, so a
// leftover record counts as no bar at all.
MenuBarRec* bar(int id) {
    auto it = g_bars.find(id);
    if (it == g_bars.end() || !it->second.bar) return nullptr;
    return &it->second;
}

MenuEntry* entry(int barId, int item) {
    MenuBarRec* b = bar(barId);
    if (!b) return nullptr;
    auto it = b->entries.find(item);
    return it == b->entries.end() ? nullptr : &it->second;
}

ToolbarRec* toolbar(int id) {
    auto it = g_toolbars.find(id);
    if (it == g_toolbars.end() || !it->second.bar) return nullptr;
    return &it->second;
}

// Null for an unknown id and also for a plain item or separator, so callers can use it to check
// that a parent really is a menu.
QMenu* menuOf(int barId, int menuId) {
    MenuEntry* e = entry(barId, menuId);
    return e ? e->menu.data() : nullptr;
}

int runItem(int barId, int item) {
    MenuBarRec* b = bar(barId);
    MenuEntry* e = entry(barId, item);
    if (!b || !e || (e->menu && !e->cb)) return UI_ERR_MENU;
    // The entry is valid but its callback must stay silent, because the running pop-up menu
    // reports the choice itself.
    if (g_runningPopup) return UI_OK;
    UiEvent ev{b->panel, item, UI_EVENT_MENU_ITEM, barId, 0};
    dispatchToCallback(e->cb, ev, true);
    return UI_OK;
}

// A click on a menu or toolbar entry runs its command once control has left
// the menu: the command may rebuild or discard the very bar, menu or toolbar
// that is still handling the click. A pop-up menu hands its choice back
// instead, so nothing is queued while one runs.
void runLater(std::function<void()> command) {
    if (g_runningPopup || !qApp) return;
    QMetaObject::invokeMethod(qApp, std::move(command), Qt::QueuedConnection);
}

// Takes an action out of every menu and toolbar that shows it; the object
// itself goes once control has returned to the event loop.
void dropAction(QAction* a) {
    if (!a) return;
    // The list comes back by value, so taking the action out of a widget does not disturb the loop
    // over it.
    for (QObject* o : a->associatedObjects())
        if (auto* w = qobject_cast<QWidget*>(o)) w->removeAction(a);
    killLater(a);
}

void dropWidget(QWidget* w) {
    if (!w) return;
    // Hidden at once, since the deletion waits and the widget would otherwise stay on the screen
    // until then.
    w->hide();
    killLater(w);
}

}  // namespace

void discardPanelMenus(int panel) {
    // Ids are gathered first because uiDiscardMenuBar() erases from g_bars, which would invalidate
    // the iterator of a loop over that map.
    std::vector<int> gone;
    for (auto& [id, b] : g_bars)
        if (b.panel == panel) gone.push_back(id);
    for (int id : gone) uiDiscardMenuBar(id);
    std::vector<int> tbs;
    for (auto& [id, t] : g_toolbars)
        if (t.panel == panel) tbs.push_back(id);
    for (int id : tbs) uiDiscardToolbar(id);
}

}  // namespace ui_detail

using namespace ui_detail;

int uiNewMenuBar(int panelId) {
    MenuBarRec rec;
    rec.id = g_nextBar++;
    rec.panel = panelId;
    if (panelId) {
        PanelRec* p = panel(panelId);
        if (!p) return UI_ERR_PANEL;
        // A panel holds one menu bar, so the earlier one goes before its successor is installed.
        if (p->menuBar) uiDiscardMenuBar(p->menuBar);
        rec.bar = new QMenuBar(p->w);
        p->w->setMenuBarWidget(rec.bar);
        p->menuBar = rec.id;
    } else {
        // Without a panel there is no parent widget to own the bar; the record owns it until
        // uiDiscardMenuBar().
        rec.owned = std::make_unique<QMenuBar>();
        rec.bar = rec.owned.get();
    }
    int id = rec.id;
    g_bars[id] = std::move(rec);
    return id;
}

int uiDiscardMenuBar(int barId) {
    auto it = g_bars.find(barId);
    if (it == g_bars.end()) return UI_ERR_MENU;
    // The record leaves the map before any widget is touched, so from here on a lookup of this id
    // fails.
    MenuBarRec rec = std::move(it->second);
    g_bars.erase(it);
    // The panel may be gone already or may show another bar by now; it is only detached when it
    // still refers to this one.
    if (PanelRec* p = panel(rec.panel); p && p->menuBar == barId) {
        p->w->setMenuBarWidget(nullptr);
        p->menuBar = 0;
    }
    // Left in the unique_ptr, the bar would be deleted on return from this function, while
    // killLater() is to delete it later.
    static_cast<void>(rec.owned.release());   // goes with the bar, below
    dropWidget(rec.bar.data());
    return UI_OK;
}

int uiGetPanelMenuBar(int panelId) {
    PanelRec* p = panel(panelId);
    if (!p) return UI_ERR_PANEL;
    // 0 means the panel has no menu bar, which is unambiguous because bar ids start at 1.
    return bar(p->menuBar) ? p->menuBar : 0;
}

int uiNewMenu(int barId, const std::string& caption) {
    MenuBarRec* b = bar(barId);
    if (!b) return UI_ERR_MENU;
    QMenu* m = b->bar->addMenu(qs(uiAcceleratorCaption(caption)));
    int id = b->next++;
    b->entries[id] = MenuEntry{m, m->menuAction(), {}, 0};
    return id;
}

int uiSetMenuCallback(int barId, int menu, UiCallback cb) {
    MenuEntry* e = entry(barId, menu);
    if (!e || !e->menu) return UI_ERR_MENU;
    e->cb = std::move(cb);
    QMenu* m = e->menu;
    // A menu with a callback acts like a button: on opening it is hidden again by a zero timer,
    // once the opening is finished, and its command is queued. The timer is bound to the menu, so
    // it does not fire for a deleted one.
    QObject::connect(m, &QMenu::aboutToShow, m, [barId, menu, m]() {
        QTimer::singleShot(0, m, [m] { m->hide(); });
        runLater([barId, menu] { runItem(barId, menu); });
    });
    return UI_OK;
}

int uiNewSubMenu(int barId, int parentItem, const std::string& caption) {
    MenuBarRec* b = bar(barId);
    if (!b) return UI_ERR_MENU;
    QMenu* parent = menuOf(barId, parentItem);
    if (!parent) return UI_ERR_MENU;
    QMenu* m = parent->addMenu(qs(uiAcceleratorCaption(caption)));
    int id = b->next++;
    b->entries[id] = MenuEntry{m, m->menuAction(), {}, parentItem};
    return id;
}

int uiNewMenuItem(int barId, int parentMenu, const std::string& caption, UiCallback cb, int shortcutKey) {
    MenuBarRec* b = bar(barId);
    if (!b) return UI_ERR_MENU;
    QMenu* parent = menuOf(barId, parentMenu);
    if (!parent) return UI_ERR_MENU;
    QAction* a = parent->addAction(qs(uiAcceleratorCaption(caption)));
    // Other key codes from 1 to 0xFFFFFF go to Qt as they are; 0, negative and larger values leave
    // the item without a shortcut.
    if (shortcutKey == UI_KEY_F1) a->setShortcut(QKeySequence(Qt::Key_F1));
    else if (shortcutKey > 0 && shortcutKey < 0x1000000) a->setShortcut(QKeySequence(shortcutKey));
    int id = b->next++;
    b->entries[id] = MenuEntry{nullptr, a, std::move(cb), parentMenu};
    // The click carries ids instead of pointers: if the item is discarded before the queued
    // command runs, runItem() finds nothing and returns an error.
    QObject::connect(a, &QAction::triggered, a, [barId, id]() { runLater([barId, id] { runItem(barId, id); }); });
    return id;
}

int uiNewMenuSeparator(int barId, int parentMenu) {
    MenuBarRec* b = bar(barId);
    if (!b) return UI_ERR_MENU;
    QMenu* parent = menuOf(barId, parentMenu);
    if (!parent) return UI_ERR_MENU;
    QAction* a = parent->addSeparator();
    int id = b->next++;
    b->entries[id] = MenuEntry{nullptr, a, {}, parentMenu};
    return id;
}

int uiDiscardMenuItem(int barId, int item) {
    MenuBarRec* b = bar(barId);
    MenuEntry* e = entry(barId, item);
    if (!b || !e) return UI_ERR_MENU;
    // Items below a discarded menu go with it.
    std::vector<int> children;
    // Children are collected before the recursion, which erases entries from the map being walked
    // here. Each call does the same one level down, so a whole tree goes from its leaves upwards.
    for (auto& [id, ch] : b->entries)
        if (ch.parent == item) children.push_back(id);
    for (int c : children) uiDiscardMenuItem(barId, c);
    e = entry(barId, item);
    if (e->menu) {
        // The menu's own action is what shows its title in the bar or the parent menu, so it is
        // taken out there as well as the menu widget.
        dropAction(e->menu->menuAction());
        dropWidget(e->menu.data());
    } else {
        dropAction(e->action.data());
    }
    b->entries.erase(item);
    return UI_OK;
}

int uiSetMenuItemCaption(int barId, int item, const std::string& caption) {
    MenuEntry* e = entry(barId, item);
    if (!e || !e->action) return UI_ERR_MENU;
    e->action->setText(qs(uiAcceleratorCaption(caption)));
    return UI_OK;
}

std::string uiGetMenuItemCaption(int barId, int item) {
    MenuEntry* e = entry(barId, item);
    if (!e || !e->action) return {};
    // Back to the program's own notation of accelerators.
    std::string t = ss(e->action->text());
    // A doubled && is a literal ampersand and a single & marks the accelerator, so "Cut && &Paste"
    // comes back as "Cut & __Paste".
    std::string out;
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i] == '&') {
            if (i + 1 < t.size() && t[i + 1] == '&') {
                out += '&';
                ++i;
            } else {
                out += "__";
            }
        } else {
            out += t[i];
        }
    }
    return out;
}

int uiSetMenuItemDimmed(int barId, int item, bool dimmed) {
    MenuEntry* e = entry(barId, item);
    if (!e || !e->action) return UI_ERR_MENU;
    e->action->setEnabled(!dimmed);
    return UI_OK;
}

bool uiGetMenuItemDimmed(int barId, int item) {
    MenuEntry* e = entry(barId, item);
    return e && e->action && !e->action->isEnabled();
}

int uiSetMenuItemChecked(int barId, int item, bool checked) {
    MenuEntry* e = entry(barId, item);
    // Menus are refused; a check mark belongs to items only.
    if (!e || !e->action || e->menu) return UI_ERR_MENU;
    // Qt reports and shows a check only on a checkable action. From then on a user's click also
    // toggles the mark by itself before the command runs.
    e->action->setCheckable(true);
    e->action->setChecked(checked);
    return UI_OK;
}

int uiSetMenuItemVisible(int barId, int item, bool visible) {
    MenuEntry* e = entry(barId, item);
    if (!e || !e->action) return UI_ERR_MENU;
    e->action->setVisible(visible);
    return UI_OK;
}

bool uiMenuItemExists(int barId, int item) { return entry(barId, item) != nullptr; }

int uiSetMenuItemIcon(int barId, int item, const std::string& iconFile) {
    MenuEntry* e = entry(barId, item);
    if (!e || !e->action) return UI_ERR_MENU;
    e->action->setIcon(iconFile.empty() ? QIcon() : QIcon(qs(iconFile)));
    // A QIcon does not tell which file it was made from, so the name is kept beside it as a
    // property.
    e->action->setProperty("orvaIcon", qs(iconFile));
    return UI_OK;
}

bool uiGetMenuItemChecked(int barId, int item) {
    MenuEntry* e = entry(barId, item);
    return e && e->action && e->action->isChecked();
}

int uiTriggerMenuItem(int barId, int item) {
    MenuEntry* e = entry(barId, item);
    if (!e || (e->menu && !e->cb)) return UI_ERR_MENU;
    // A dimmed item behaves as under the mouse: nothing runs, yet the call is no error.
    if (e->action && !e->action->isEnabled()) return UI_OK;
    return runItem(barId, item);
}

void uiScriptPopupMenu(std::vector<int> items) {
    for (int i : items) g_popupScript.push_back(i);
}

void uiScriptPopupMenuClear() { g_popupScript.clear(); }

int uiRunPopupMenu(int barId, int menuId, int panelId, int top, int left) {
    QMenu* m = menuOf(barId, menuId);
    if (!m) return UI_ERR_MENU;
    PanelRec* p = panel(panelId);
    if (!p) return UI_ERR_PANEL;
    // Only after menu and panel have been checked is a scripted answer used up. It is returned as
    // given, without a check that the menu contains it.
    if (!g_popupScript.empty()) {
        int item = g_popupScript.front();
        g_popupScript.pop_front();
        return item;
    }
    MenuBarRec* b = bar(barId);
    int chosen = 0;
    QObject context;
    // The choice is handed back; the item's callback is not run as well.
    QObject::connect(m, &QMenu::triggered, &context, [&](QAction* a) {
        // All entries of the bar are searched, so an item in a nested menu is found too. With no
        // item chosen, the result stays 0.
        for (auto& [id, e] : b->entries)
            if (e.action == a && !e.menu) chosen = id;
    });
    g_runningPopup = true;
    // popup() returns at once, so the wait below keeps this call open until the menu is hidden;
    // aboutToHide wakes that wait.
    m->popup(p->w->content()->mapToGlobal(QPoint(left, top)));
    QObject::connect(m, &QMenu::aboutToHide, &context, [] { wakeWaits(); });
    waitUntil([m] { return !m->isVisible(); });
    m->hide();
    g_runningPopup = false;
    return chosen;
}

// ------------------------------------------------------------------- toolbar

int uiNewToolbar(int panelId) {
    PanelRec* p = panel(panelId);
    if (!p) return UI_ERR_PANEL;
    // One toolbar a panel: the old one is discarded first, which also clears p->toolbar.
    if (p->toolbar) uiDiscardToolbar(p->toolbar);
    ToolbarRec rec;
    rec.id = g_nextToolbar++;
    rec.panel = panelId;
    rec.bar = new QToolBar(p->w);
    rec.bar->setMovable(false);
    rec.bar->setIconSize(QSize(24, 24));
    p->w->setToolBarWidget(rec.bar);
    p->toolbar = rec.id;
    int id = rec.id;
    g_toolbars[id] = std::move(rec);
    return id;
}

int uiDiscardToolbar(int id) {
    auto it = g_toolbars.find(id);
    if (it == g_toolbars.end()) return UI_ERR_TOOLBAR;
    ToolbarRec rec = std::move(it->second);
    g_toolbars.erase(it);
    if (PanelRec* p = panel(rec.panel); p && p->toolbar == id) {
        p->w->setToolBarWidget(nullptr);
        p->toolbar = 0;
    }
    dropWidget(rec.bar.data());
    return UI_OK;
}

namespace {
int insertAction(ToolbarRec* t, int position, QAction* a) {
    const int n = static_cast<int>(t->items.size());
    // Positions count from 1 and -1 means the end. With three entries, -1 becomes 4, and 5 is
    // refused.
    if (position == -1) position = n + 1;
    if (position < 1 || position > n + 1) return UI_ERR_TOOLBAR;
    // insertAction() with a null action appends, which is the case for position n + 1. Otherwise
    // position 2 goes before items[1], and the vector insert below keeps both orders equal.
    QAction* before = position <= n ? t->items[static_cast<size_t>(position - 1)].data() : nullptr;
    t->bar->insertAction(before, a);
    t->items.insert(t->items.begin() + (position - 1), a);
    return position;
}
}  // namespace

int uiToolbarInsertButton(int id, int position, const std::string& iconFile, const std::string& toolTip,
                          int menuBar, int item) {
    ToolbarRec* t = toolbar(id);
    if (!t) return UI_ERR_TOOLBAR;
    auto* a = new QAction(QIcon(qs(iconFile)), qs(toolTip), t->bar);
    a->setToolTip(qs(toolTip));
    a->setProperty("orvaIcon", qs(iconFile));
    // Clicks go through uiTriggerMenuItem(), so a button does nothing while its menu item is
    // dimmed. Without both ids the button has no command.
    if (menuBar && item) {
        QObject::connect(a, &QAction::triggered, a,
                         [menuBar, item]() { runLater([menuBar, item] { uiTriggerMenuItem(menuBar, item); }); });
    }
    int r = insertAction(t, position, a);
    // A refused position leaves the action in no list, so it is deleted here at once.
    if (r < 0) std::unique_ptr<QAction> gone(a);
    return r;
}

int uiToolbarInsertSeparator(int id, int position) {
    ToolbarRec* t = toolbar(id);
    if (!t) return UI_ERR_TOOLBAR;
    auto* a = new QAction(t->bar);
    a->setSeparator(true);
    int r = insertAction(t, position, a);
    if (r < 0) std::unique_ptr<QAction> gone(a);
    return r;
}

int uiToolbarRemove(int id, int position) {
    ToolbarRec* t = toolbar(id);
    if (!t) return UI_ERR_TOOLBAR;
    if (position < 1 || position > static_cast<int>(t->items.size())) return UI_ERR_TOOLBAR;
    QPointer<QAction> a = t->items[static_cast<size_t>(position - 1)];
    // The entry leaves the list at once, moving later positions down by one, while the action
    // itself is deleted later.
    t->items.erase(t->items.begin() + (position - 1));
    dropAction(a.data());
    return UI_OK;
}

int uiToolbarCount(int id) {
    ToolbarRec* t = toolbar(id);
    return t ? static_cast<int>(t->items.size()) : UI_ERR_TOOLBAR;
}

int uiToolbarSetActive(int id, int position, bool active) {
    ToolbarRec* t = toolbar(id);
    if (!t) return UI_ERR_TOOLBAR;
    if (position < 1 || position > static_cast<int>(t->items.size())) return UI_ERR_TOOLBAR;
    // An inactive entry is only hidden; it keeps its position and still counts in
    // uiToolbarCount().
    t->items[static_cast<size_t>(position - 1)]->setVisible(active);
    return UI_OK;
}

int uiToolbarSetDimmed(int id, int position, bool dimmed) {
    ToolbarRec* t = toolbar(id);
    if (!t) return UI_ERR_TOOLBAR;
    if (position < 1 || position > static_cast<int>(t->items.size())) return UI_ERR_TOOLBAR;
    t->items[static_cast<size_t>(position - 1)]->setEnabled(!dimmed);
    return UI_OK;
}

int uiToolbarSetVisible(int id, bool visible) {
    ToolbarRec* t = toolbar(id);
    if (!t) return UI_ERR_TOOLBAR;
    t->bar->setVisible(visible);
    return UI_OK;
}

namespace {
// Shared range check of the getters: a bad toolbar id or position gives null, which they turn into
// false or an empty string.
QAction* toolbarAction(int id, int position) {
    ToolbarRec* t = toolbar(id);
    if (!t || position < 1 || position > static_cast<int>(t->items.size())) return nullptr;
    return t->items[static_cast<size_t>(position - 1)].data();
}
}  // namespace

bool uiToolbarGetActive(int id, int position) {
    QAction* a = toolbarAction(id, position);
    return a && a->isVisible();
}

bool uiToolbarGetDimmed(int id, int position) {
    QAction* a = toolbarAction(id, position);
    return a && !a->isEnabled();
}

std::string uiToolbarGetToolTip(int id, int position) {
    QAction* a = toolbarAction(id, position);
    return a && !a->isSeparator() ? ss(a->toolTip()) : std::string();
}

std::string uiToolbarGetIcon(int id, int position) {
    QAction* a = toolbarAction(id, position);
    return a ? ss(a->property("orvaIcon").toString()) : std::string();
}

bool uiToolbarIsSeparator(int id, int position) {
    QAction* a = toolbarAction(id, position);
    return a && a->isSeparator();
}
