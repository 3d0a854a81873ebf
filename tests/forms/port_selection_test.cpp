// Port and USB module selection on the library's lists, and the two
// form-built windows of a module (identity and name).
#include <QAbstractButton>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "catalogue/catalogue.h"
#include "comm/connection_test.h"
#include "core/device_state.h"
#include "mainwin/port_selection.h"
#include "ui/message_box.h"
#include "resources/selection_panels.h"
#include "sim/pty.h"
#include "common/window_helpers.h"
#include "ui/ui.h"
#include "ui/ui_qt.h"
#include "catalogue/state_params.h"

namespace {

using orva_test::press;

// Runs test steps from the event loop of the window under test: each step
// waits until its condition holds, then acts. A step list that stalls is
// ended through the close flag once a hang is certain, so no test can hang.
class Driver {
public:
    using Cond = std::function<bool()>;
    using Act = std::function<void()>;
    Driver& when(Cond c, Act a) {
        steps_.push_back({std::move(c), std::move(a)});
        return *this;
    }
    void start() {
        since_.start();
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (since_.elapsed() > orva_test::kHangMs) {
                timer_.stop();
                stalled_ = true;
                uiSetCloseFlag(true);
                return;
            }
            if (next_ >= steps_.size()) return;
            if (!steps_[next_].first()) return;
            auto act = steps_[next_].second;
            ++next_;
            act();
        });
        timer_.start();
    }
    ~Driver() {
        timer_.stop();
        if (stalled_) uiSetCloseFlag(false);
    }
    bool finished() const { return next_ == steps_.size() && !stalled_; }

private:
    std::vector<std::pair<Cond, Act>> steps_;
    std::size_t next_ = 0;
    QElapsedTimer since_;
    bool stalled_ = false;
    QTimer timer_;
};

// The radio buttons of the port window, top to bottom.
std::vector<QAbstractButton*> radios(int panel) {
    std::vector<QAbstractButton*> out;
    for (QAbstractButton* b : uiPanelContentWidget(panel)->findChildren<QAbstractButton*>())
        if (QString(b->metaObject()->className()) == "QRadioButton") out.push_back(b);
    std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->y() < b->y(); });
    return out;
}

class PortSelection : public ::testing::Test {
protected:
    void SetUp() override {
        iSetSprache(1);
        vSetKomFlag(0);
        vTakeMeldungHistory();
    }
    void TearDown() override {
        ::unsetenv("ORVA_PORTS");
        iSetSprache(0);
        vSetKomFlag(0);
    }
};

TEST(Rs232Label, CutAtFortyOneCharactersAndNoEmptyBrackets) {
    struct Case {
        std::string name, description, label;
    };
    const std::string d40 = std::string(40 - 13, 'd');  // "/dev/ttyS0 (" + d + ")" is 40
    const Case cases[] = {
        {"/dev/ttyS0", "16550A", "/dev/ttyS0 (16550A)"},
        {"/dev/ttyS0", d40, "/dev/ttyS0 (" + d40 + ")"},
        {"/dev/ttyS0", d40 + "e", ("/dev/ttyS0 (" + d40).substr(0, 38) + "..)"},
        {"/dev/ttyS0", d40 + "\xC3\xA4", ("/dev/ttyS0 (" + d40).substr(0, 38) + "..)"},
        // Without a description: the path alone, no empty brackets.
        {"/dev/pts/9", "", "/dev/pts/9"},
    };
    for (const Case& c : cases) EXPECT_EQ(sRs232Label(SerialPortInfo{c.name, c.description}), c.label);
    EXPECT_EQ(sRs232Label(SerialPortInfo{"/dev/ttyS0", d40}).size(), 40u);
}

// A pseudo-terminal added by the setting appears in the library's port list
// and in the window; the user's click and OK return its index.
TEST_F(PortSelection, PortFromTheSettingIsListedAndChosen) {
    orva_sim::Pty pty;
    ASSERT_TRUE(pty.ok());
    ::setenv("ORVA_PORTS", (pty.path() + " Test bench").c_str(), 1);
    std::vector<SerialPortInfo> list;
    int count = 0;
    ASSERT_EQ(qvl_SerialGetDeviceInfos(list, count), QVL_OK);
    const auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.portName == pty.path(); });
    ASSERT_NE(it, list.end());
    const int want = static_cast<int>(it - list.begin());
    if (want >= kMaxRs232Ports) GTEST_SKIP() << "the machine lists more than 20 ports before ours";
    std::vector<std::string> shown;
    Driver d;
    d.when([] { return orva_test::takesEvents(iGetRS232SelectionPanel()); },
           [&] {
               const int p = iGetRS232SelectionPanel();
               for (QAbstractButton* b : radios(p)) shown.push_back(b->text().toStdString());
               radios(p)[static_cast<std::size_t>(want)]->click();
           })
        .when([] { return uiPendingUserEvents() == 0; }, [] { press(iGetRS232SelectionPanel(), P_RS232_OK_TASTE); });
    d.start();
    EXPECT_EQ(iShowRS232PortSelection(list, count, "no desired RS232 port"), want);
    EXPECT_TRUE(d.finished());
    ASSERT_EQ(static_cast<int>(shown.size()), std::min(count, kMaxRs232Ports));
    EXPECT_EQ(shown[static_cast<std::size_t>(want)], sRs232Label(list[static_cast<std::size_t>(want)]));
    EXPECT_EQ(iGetRS232SelectionPanel(), 0) << "the window is gone";
}

// The wanted port is found whatever its letter case; without a match the
// first port is chosen; Cancel gives -1; more than 20 ports show 20.
TEST_F(PortSelection, PortWindowChoiceCancelAndLimit) {
    std::vector<SerialPortInfo> list;
    for (int i = 0; i < 25; ++i) list.push_back({"/dev/ttyX" + std::to_string(i), "port " + std::to_string(i)});
    list[2].portName = "COM3";
    struct Case {
        std::string wanted;
        int count;
        bool cancel;
        int checked, result, buttons;
    };
    const Case cases[] = {{"com3", 4, false, 2, 2, 4}, {"nothing", 4, false, 0, 0, 4},
                          {"com3", 4, true, 2, -1, 4}, {"/dev/ttyX21", 25, false, 0, 0, 20}};
    for (const Case& c : cases) {
        int checked = -1, buttons = 0, okTop = 0, panelHeight = 0;
        Driver d;
        d.when([] { return orva_test::takesEvents(iGetRS232SelectionPanel()); }, [&] {
            const int p = iGetRS232SelectionPanel();
            auto r = radios(p);
            buttons = static_cast<int>(r.size());
            for (std::size_t i = 0; i < r.size(); ++i)
                if (r[i]->isChecked()) checked = static_cast<int>(i);
            int t = 0, l = 0, h = 0, w = 0;
            uiGetGeometry(p, P_RS232_OK_TASTE, &okTop, &l, &h, &w);
            uiGetPanelGeometry(p, &t, &l, &panelHeight, &w);
            press(p, c.cancel ? P_RS232_ABBR_TASTE : P_RS232_OK_TASTE);
        });
        d.start();
        EXPECT_EQ(iShowRS232PortSelection(list, c.count, c.wanted), c.result) << c.wanted;
        EXPECT_EQ(checked, c.checked) << c.wanted;
        EXPECT_EQ(buttons, c.buttons) << c.wanted;
        EXPECT_EQ(okTop, 110 + 30 * (c.buttons - 1)) << "buttons move down per further port";
        EXPECT_EQ(panelHeight, 150 + 30 * (c.buttons - 1));
    }
}

std::vector<UsbDeviceInfo> modules(std::initializer_list<bool> inUse) {
    std::vector<UsbDeviceInfo> list;
    int i = 0;
    for (bool u : inUse) {
        UsbDeviceInfo r;
        r.vendorId = QVL_USB_VENDOR_ID;
        r.productId = QVL_PID_RLQ;
        r.deviceName = "Module " + std::to_string(i);
        r.serialNumber = "SN" + std::to_string(1000 + i);
        r.deviceId = "/dev/ttyUSB" + std::to_string(i);
        r.inUse = u;
        list.push_back(r);
        ++i;
    }
    return list;
}

std::vector<int> ticked(int panel) {
    std::vector<int> out;
    for (int i = 0; i < uiGetItemCount(panel, P_USB_SELECTION); ++i)
        if (uiGetItemChecked(panel, P_USB_SELECTION, i) == 1) out.push_back(i);
    return out;
}

// Start choice, OK and Cancel in the selection mode.
TEST_F(PortSelection, UsbSelectionStartChoiceAndResult) {
    struct Case {
        std::initializer_list<bool> inUse;
        int clickLine;  // -1 none
        int ok;         // 1 OK, 0 Cancel
        std::vector<int> startTicked;
        bool changeEnabled;
        int result;
    };
    const Case cases[] = {
        {{true}, -1, 1, {0}, false, 0},            // one module, in use: ticked, OK returns it
        {{true, false, false}, -1, 1, {1}, true, 1},  // the first free one
        {{false, true}, 1, 1, {0}, true, 0},       // a click on a module in use is refused
        {{false, false}, 1, 1, {0}, true, 1},      // a click moves the choice
        {{false, false}, -1, 0, {0}, true, -1},    // Cancel
    };
    for (const Case& c : cases) {
        auto list = modules(c.inUse);
        std::vector<int> start, afterClick, colours;
        bool changeEnabled = false, onlineVisible = true;
        int online = 7;
        Driver d;
        d.when([] { return orva_test::takesEvents(iGetUSBSelectionPanel()); }, [&] {
            const int p = iGetUSBSelectionPanel();
            start = ticked(p);
            for (int i = 0; i < uiGetItemCount(p, P_USB_SELECTION); ++i)
                colours.push_back(uiGetItemTextColor(p, P_USB_SELECTION, i));
            changeEnabled = !uiGetDimmed(p, P_USB_CHANGE_TASTE);
            onlineVisible = uiGetVisible(p, P_USB_ONLINE_TASTE);
            if (c.clickLine >= 0) uiPostUserEvent(UiEvent{p, P_USB_SELECTION, UI_EVENT_COMMIT, c.clickLine, 0});
        });
        d.when([] { return uiPendingUserEvents() == 0; }, [&] {
            const int p = iGetUSBSelectionPanel();
            afterClick = ticked(p);
            press(p, c.ok ? P_USB_OK_TASTE : P_USB_ABBR_TASTE);
        });
        d.start();
        EXPECT_EQ(iShowUSBDeviceSelection(list, static_cast<int>(list.size()), 1, &online), c.result);
        EXPECT_EQ(start, c.startTicked);
        // Lines of modules in use are grey, the others black.
        std::vector<int> expectedColours;
        for (bool u : c.inUse) expectedColours.push_back(u ? 0x808080 : 0x000000);
        EXPECT_EQ(colours, expectedColours);
        EXPECT_EQ(changeEnabled, c.changeEnabled);
        EXPECT_FALSE(onlineVisible);
        EXPECT_EQ(afterClick, std::vector<int>{c.result < 0 ? 0 : c.result});
        EXPECT_EQ(online, 0);
    }
}

// The overview: "Activate On Line" returns the module, sets the wanted
// device and the answer; on-line, a double click does nothing; Refresh
// releases the list and asks for a new one.
TEST_F(PortSelection, UsbOverviewOnlineDoubleClickAndRefresh) {
    auto list = modules({false, false});
    int online = 0;
    {
        Driver d;
        d.when([] { return orva_test::takesEvents(iGetUSBSelectionPanel()); }, [&] {
            const int p = iGetUSBSelectionPanel();
            EXPECT_FALSE(uiGetVisible(p, P_USB_OK_TASTE));
            uiPostUserEvent(UiEvent{p, P_USB_SELECTION, UI_EVENT_COMMIT, 1, 0});
            uiPostUserEvent(UiEvent{p, P_USB_SELECTION, UI_EVENT_LEFT_DOUBLE_CLICK, 0, 0});
        });
        // The list's callback sees the double click only through the layer; call it as the layer would.
        d.when([] { return uiPendingUserEvents() == 0; }, [] {
            iEventUSBDeviceSelection_cb(UiEvent{iGetUSBSelectionPanel(), P_USB_SELECTION, UI_EVENT_LEFT_DOUBLE_CLICK, 0, 0});
        });
        d.start();
        EXPECT_EQ(iShowUSBDeviceSelection(list, 2, 0, &online), 1);
        EXPECT_EQ(online, 1);
        EXPECT_STREQ(pcGetDesiredUSBDevice(), "SN1001");
    }
    vSetKomFlag(1);
    {
        bool onlineDimmed = false;
        Driver d;
        d.when([] { return orva_test::takesEvents(iGetUSBSelectionPanel()); }, [&] {
            const int p = iGetUSBSelectionPanel();
            onlineDimmed = uiGetDimmed(p, P_USB_ONLINE_TASTE);
            iEventUSBDeviceSelection_cb(UiEvent{p, P_USB_SELECTION, UI_EVENT_LEFT_DOUBLE_CLICK, 0, 0});
        });
        d.when([] { return orva_test::takesEvents(iGetUSBSelectionPanel()); },
               [] { press(iGetUSBSelectionPanel(), P_USB_ABBR_TASTE); });
        d.start();
        EXPECT_EQ(iShowUSBDeviceSelection(list, 2, 0, &online), -1) << "the double click did nothing";
        EXPECT_TRUE(onlineDimmed);
        EXPECT_EQ(online, 0);
    }
    vSetKomFlag(0);
    {
        Driver d;
        d.when([] { return orva_test::takesEvents(iGetUSBSelectionPanel()); }, [] { press(iGetUSBSelectionPanel(), P_USB_NEW_TASTE); });
        d.start();
        EXPECT_EQ(iShowUSBDeviceSelection(list, 2, 0, &online), -2);
        EXPECT_TRUE(list.empty()) << "released before asking for a new list";
    }
}

// A module added by the setting with the maker's ids is listed by the library
// and shown in the window with its name, serial number and status.
TEST_F(PortSelection, UsbModuleFromTheSettingIsListed) {
    orva_sim::Pty pty;
    ASSERT_TRUE(pty.ok());
    ::setenv("ORVA_PORTS", (pty.path() + " 10C4:833F SIM4711 Bench").c_str(), 1);
    std::vector<UsbDeviceInfo> list;
    int count = 0;
    ASSERT_EQ(qvl_SiUsbGetDeviceInfos(list, count), QVL_OK);
    const auto it = std::find_if(list.begin(), list.end(), [](const auto& r) { return r.serialNumber == "SIM4711"; });
    ASSERT_NE(it, list.end());
    const int index = static_cast<int>(it - list.begin());
    std::vector<std::string> lines;
    Driver d;
    d.when([] { return orva_test::takesEvents(iGetUSBSelectionPanel()); }, [&] {
        const int p = iGetUSBSelectionPanel();
        for (int i = 0; i < uiGetItemCount(p, P_USB_SELECTION); ++i) {
            std::string s;
            uiGetItemLabel(p, P_USB_SELECTION, i, &s);
            int v = -1;
            uiGetItemValue(p, P_USB_SELECTION, i, &v);
            if (v == index) {
                lines.push_back(s);
                uiPostUserEvent(UiEvent{p, P_USB_SELECTION, UI_EVENT_COMMIT, i, 0});
            }
        }
        press(p, P_USB_OK_TASTE);
    });
    d.start();
    EXPECT_EQ(iShowUSBDeviceSelection(list, count, 1, nullptr), index);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("SIM4711"), std::string::npos);
    EXPECT_NE(lines[0].find("available"), std::string::npos);
    ASSERT_GE(iGetDeviceFromPID(QVL_PID_RLQ), 0);
    EXPECT_EQ(iGetDevice(), iGetDeviceFromPID(QVL_PID_RLQ)) << "the family follows the product id";
}

// Renaming: the name window (form key 'r') takes the new name; the link
// cannot store it, so the library's error is shown and the window stays with
// the old name, and the set keeps its own name.
TEST_F(PortSelection, RenameRefusedByTheLinkKeepsTheWindow) {
    auto list = modules({false});
    cSetParamValue(10087, 0, "Bench A", 0, 0.0);
    vMeldungScript({MELDUNG_PRESS_1});
    std::string heading;
    Driver d;
    d.when([] { return orva_test::takesEvents(iGetUSBSelectionPanel()); }, [] { press(iGetUSBSelectionPanel(), P_USB_CHANGE_TASTE); })
        .when([] { return orva_test::takesEvents(iGetUSBFormPanel()); }, [&] {
            const int p = iGetUSBFormPanel();
            QLineEdit* edit = nullptr;
            for (QLineEdit* e : uiPanelContentWidget(p)->findChildren<QLineEdit*>())
                if (e->isVisible() && !e->isReadOnly() && e->text() == "Module 0") edit = e;
            ASSERT_NE(edit, nullptr) << "the name control shows the current name";
            for (QWidget* w : uiPanelContentWidget(p)->findChildren<QWidget*>()) {
                const QString t = w->property("text").toString();
                if (t.startsWith("Current device name:") && w->isVisible()) heading = t.toStdString();
            }
            edit->setText("Press 7");
            emit edit->editingFinished();
            edit->returnPressed();
        })
        .when([] { return orva_test::takesEvents(iGetUSBFormPanel()); }, [] {
            // OK of the name window.
            const int p = iGetUSBFormPanel();
            for (QAbstractButton* b : uiPanelContentWidget(p)->findChildren<QAbstractButton*>())
                if (b->text() == "&OK") b->click();
        })
        // Cancel once the link's refusal has been answered and its box is gone.
        .when([] { return iGetUSBFormPanel() == 0 && iMeldungScriptPending() == 0 &&
                          orva_test::takesEvents(iGetUSBSelectionPanel()); },
              [] { press(iGetUSBSelectionPanel(), P_USB_ABBR_TASTE); });
    d.start();
    EXPECT_EQ(iShowUSBDeviceSelection(list, 1, 1, nullptr), -1);
    EXPECT_TRUE(d.finished());
    EXPECT_EQ(heading, "Current device name: Module 0");
    const auto h = vTakeMeldungHistory();
    ASSERT_EQ(h.size(), 1u);
    EXPECT_FALSE(h[0].text.empty());
    EXPECT_EQ(list.size(), 1u) << "the list is kept";
    EXPECT_EQ(list[0].deviceName, "Module 0") << "the old name stays";
    std::string stored;
    cGetParamValue(10087, 0, &stored, nullptr, nullptr);
    EXPECT_EQ(stored, "Bench A") << "a name the module did not take does not replace the set's";
}

// The name window on its own: OK leaves the typed name in 10087 and returns 1;
// Cancel and the close box return 0 with 10087 as it was before the window,
// not the name the window was opened with.
TEST_F(PortSelection, NameWindowOkCancelAndCloseBox) {
    enum class Ende { Ok, Cancel, CloseBox };
    const struct {
        const char* name;
        Ende ende;
        int result;
        const char* stored;
    } cases[] = {
        {"OK", Ende::Ok, 1, "Press 7"},
        {"Cancel", Ende::Cancel, 0, "Bench A"},
        {"close box", Ende::CloseBox, 0, "Bench A"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cSetParamValue(10087, 0, "Bench A", 0, 0.0);
        const auto button = [](int p, const QString& text) -> QAbstractButton* {
            for (QAbstractButton* b : uiPanelContentWidget(p)->findChildren<QAbstractButton*>())
                if (b->text().remove('&') == text) return b;
            return nullptr;
        };
        Driver d;
        d.when([] { return orva_test::takesEvents(iGetUSBFormPanel()); }, [&] {
            const int p = iGetUSBFormPanel();
            QLineEdit* edit = nullptr;
            for (QLineEdit* e : uiPanelContentWidget(p)->findChildren<QLineEdit*>())
                if (e->isVisible() && !e->isReadOnly() && e->text() == "Module 0") edit = e;
            ASSERT_NE(edit, nullptr) << "the name control shows the module's name";
            edit->setText("Press 7");
            emit edit->editingFinished();
            switch (c.ende) {
            case Ende::Ok: ASSERT_NE(button(p, "OK"), nullptr); button(p, "OK")->click(); break;
            case Ende::Cancel: ASSERT_NE(button(p, "Cancel"), nullptr); button(p, "Cancel")->click(); break;
            case Ende::CloseBox: uiPanelWidget(p)->window()->close(); break;
            }
        });
        d.start();
        EXPECT_EQ(iShowUSBGeraeteNamenEingabe("Module 0"), c.result);
        EXPECT_TRUE(d.finished());
        std::string stored;
        cGetParamValue(10087, 0, &stored, nullptr, nullptr);
        EXPECT_EQ(stored, c.stored);
    }
}

// The identity window (form key 'R') shows the chosen record's texts.
// Afterwards the set holds its own identity again.
TEST_F(PortSelection, InfoWindowShowsTheIdentity) {
    auto list = modules({false});
    list[0].serialNumber = "SN-INFO-42";
    cSetParamValue(10081, 0, "SN-OWN-7", 0, 0.0);
    cSetParamValue(10087, 0, "Bench A", 0, 0.0);
    std::vector<std::string> texts;
    int kinds = 0;
    Driver d;
    d.when([] { return orva_test::takesEvents(iGetUSBSelectionPanel()); }, [] { press(iGetUSBSelectionPanel(), P_USB_INFO_TASTE); })
        .when([] { return orva_test::takesEvents(iGetUSBFormPanel()); }, [&] {
            const int p = iGetUSBFormPanel();
            for (QLineEdit* e : uiPanelContentWidget(p)->findChildren<QLineEdit*>()) {
                texts.push_back(e->text().toStdString());
                ++kinds;
            }
            for (QAbstractButton* b : uiPanelContentWidget(p)->findChildren<QAbstractButton*>())
                if (b->text() == "&OK") b->click();
        })
        .when([] { return iGetUSBFormPanel() == 0 && orva_test::takesEvents(iGetUSBSelectionPanel()); },
              [] { press(iGetUSBSelectionPanel(), P_USB_ABBR_TASTE); });
    d.start();
    EXPECT_EQ(iShowUSBDeviceSelection(list, 1, 1, nullptr), -1);
    EXPECT_TRUE(d.finished());
    EXPECT_GE(kinds, 1);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "SN-INFO-42"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Module 0"), texts.end());
    std::string serial, name;
    cGetParamValue(10081, 0, &serial, nullptr, nullptr);
    cGetParamValue(10087, 0, &name, nullptr, nullptr);
    EXPECT_EQ(serial, "SN-OWN-7");
    EXPECT_EQ(name, "Bench A");
}

}  // namespace
