// The keys a user reaches for in the dialogs of the program as main starts
// it, pressed for real on the windows:
// - Communication > Activate On Line: Escape and the close box on the choice
//   between reading and sending answer as its Cancel: the program stays
//   off-line, nothing is read or sent, the status line is as before;
// - the progress window of a transfer takes Escape and its close box as its
//   Cancel;
// - the service password box takes Return in its entry as OK: a wrong entry
//   is told once and cleared, the right one is taken;
// - "Inputs/outputs according to Kelvarin standard" of File > New takes
//   Return as a press of the button that holds the focus;
// - the service key on the choice between reading and sending asks for the
//   service password, and once it is taken a send offers the hidden
//   parameters first.
#include <QApplication>
#include <QTest>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "app/menus.h"
#include "mainwin/allocation_list.h"
#include "mainwin/function_selection.h"
#include "mainwin/service_password.h"
#include "mainwin/transfer_choice.h"
#include "program_fixture.h"
#include "resources/allocation_panels.h"
#include "resources/password_panel.h"
#include "resources/selection_panels.h"

namespace program_test {
namespace {

using menu_driver::warteBis;
using orva_sim::Family;

constexpr const char* kService = "Service-ORVA";
constexpr int kBefehlWerksSpeichern = 169;

// A key typed where the window has its focus, the window active as under
// the user's hands.
void taste(int panel, Qt::Key key) {
    QWidget* w = uiPanelWidget(panel);
    ASSERT_NE(w, nullptr);
    QApplication::setActiveWindow(w);
    QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, key);
}

// The pop-up on top of the others other than `ausser`, else 0.
int obenAusser(int ausser) {
    const int t = uiTopPopup();
    return t > 0 && t != ausser && t != iGetMainPanelHandle() ? t : 0;
}

// The two ways a user closes a window without a button: Escape once, and
// the close box.
struct ZuWeg {
    const char* name;
    void (*zu)(int panel);
};
const ZuWeg kZuWege[] = {
    {"Escape", [](int p) { taste(p, Qt::Key_Escape); }},
    {"close box", [](int p) { uiPanelWidget(p)->close(); }},
};

class DialogKeys : public ProgrammStart {
protected:
    void TearDown() override {
        vMeldungSetUnscriptedWait(false);
        vAssignmentDialogSetUnscriptedWait(false);
        ProgrammStart::TearDown();
    }
};

// Escape (once) and the close box on the choice between reading and sending
// end the switch as Cancel does.
TEST_P(DialogKeys, ActivateOnLineTakesEscapeAndTheCloseBoxAsCancel) {
    modul();
    ASSERT_NO_FATAL_FAILURE(starte());
    ASSERT_EQ(cGetKomFlag(), 1) << roads_test::texte();
    ASSERT_NO_FATAL_FAILURE(offLine());
    roads_test::texte();
    for (const auto& w : kZuWege) {
        SCOPED_TRACE(w.name);
        const auto satz = roads_test::datensatz();
        const std::string titel = uiGetPanelTitle(iGetMainPanelHandle());
        const std::string zeileVorher = feld(0, 2);
        const std::size_t befehle = sim_->commandsDone().size();
        sim_->clearWrites();
        bool gefragt = false;
        orva_test::whenOpen(iGetSendOrReadPanel, [&](int p) {
            gefragt = true;
            w.zu(p);
        });
        ASSERT_NO_FATAL_FAILURE(waehle(kMenuKommunikation, kPunktOnOffLine));
        ASSERT_TRUE(warteBis([&] {
            return gefragt && iGetSendOrReadPanel() <= 0 && uiTopPopup() <= 0 && !uiTimerCallbacksSuspended();
        })) << roads_test::texte();
        EXPECT_EQ(cGetKomFlag(), 0);
        EXPECT_EQ(qvlGetConnection(), 0);
        EXPECT_EQ(zeileVorher, "OFF-Line");
        EXPECT_EQ(feld(0, 2), zeileVorher) << "the status line after the switch";
        EXPECT_EQ(sim_->writes().size(), 0u) << "values were sent";
        EXPECT_EQ(sim_->commandsDone().size(), befehle) << "the module was given a command";
        EXPECT_EQ(roads_test::unterschiede(satz, roads_test::datensatz()), std::vector<std::string>{});
        EXPECT_EQ(uiGetPanelTitle(iGetMainPanelHandle()), titel);
        EXPECT_EQ(roads_test::texte(), "") << "Cancel asks nothing and reports nothing";
        EXPECT_EQ(iGetOrvaError(), 0);
    }
    EXPECT_FALSE(uiGetCloseFlag()) << "a window waited for the watchdog";
}

// While the switch looks for a module that does not answer, its progress
// window with Cancel is up: Escape and its close box end the search as Cancel
// does, the program off-line with the set it had and nothing said.
TEST_P(DialogKeys, TheProgressWindowTakesEscapeAndTheCloseBoxAsCancel) {
    modul();
    ASSERT_NO_FATAL_FAILURE(starte());
    ASSERT_NO_FATAL_FAILURE(offLine());
    roads_test::texte();
    sim_->dropLink();
    for (const auto& w : kZuWege) {
        SCOPED_TRACE(w.name);
        const auto satz = roads_test::datensatz();
        const int familie = iGetDevice();
        int fenster = 0;
        std::string gezeigt;
        orva_test::whenOpen(iGetTransmitStatusPanel, [&](int p) {
            fenster = p;
            w.zu(p);
        });
        ASSERT_NO_FATAL_FAILURE(waehle(kMenuKommunikation, kPunktOnOffLine));
        ASSERT_TRUE(warteBis([&] {
            return (fenster > 0 && iGetTransmitStatusPanel() <= 0 && uiTopPopup() <= 0 &&
                    !uiTimerCallbacksSuspended()) ||
                   (gezeigt += roads_test::texte()).find("not possible") != std::string::npos;
        }));
        gezeigt += roads_test::texte();
        EXPECT_GT(fenster, 0) << "no progress window while looking for the module";
        EXPECT_EQ(cGetKomFlag(), 0);
        EXPECT_EQ(qvlGetConnection(), 0);
        EXPECT_EQ(iGetDevice(), familie);
        EXPECT_EQ(gezeigt, "") << "Cancel asks nothing and reports nothing";
        EXPECT_EQ(roads_test::unterschiede(satz, roads_test::datensatz()), std::vector<std::string>{});
        EXPECT_EQ(iGetOrvaError(), 0);
    }
    EXPECT_FALSE(uiGetCloseFlag()) << "a window waited for the watchdog";
}

// Configuration > Save default setting (a service item) asks the service
// password: Return after a wrong entry tells it once and clears the entry;
// Return after the right one takes it, and the module stores its set as
// its factory set.
TEST_P(DialogKeys, ThePasswordBoxTakesReturnAsOk) {
    modul();
    ASSERT_NO_FATAL_FAILURE(starte());
    ASSERT_EQ(cGetKomFlag(), 1) << roads_test::texte();
    vPasswortErfolg();   // no pause left from an earlier failure
    QWidget* haupt = uiPanelWidget(iGetMainPanelHandle());
    ASSERT_NE(haupt, nullptr);
    QApplication::setActiveWindow(haupt);
    QTest::keyClick(haupt, Qt::Key_F12, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_TRUE(warteBis([] { return bMenuItemPresent(MENU_WERK_SAVE); })) << "no service items";
    roads_test::texte();

    vMeldungSetUnscriptedWait(true);
    const std::size_t befehle = sim_->commandsDone().size();
    const char* const kFalsch[] = {"Das eingegebene Kennwort ist ungültig !", "The password is not valid !",
                                   "Le mot de passe introduit est invalable !"};
    const std::string falsch = kFalsch[std::clamp(iGetSprache(), 0, 2)];
    std::string eingabeBeiWarnung = "?";
    std::string warnung;
    bool angenommen = false;
    int kennwort = 0;
    orva_test::whenOpen(iGetPasswortPanel, [&](int p) {
        kennwort = p;
        QApplication::setActiveWindow(uiPanelWidget(p));
        QWidget* eingabe = uiControlWidget(p, P_KENNW_KENNWORT);
        eingabe->setFocus();
        QTest::keyClicks(eingabe, "falsch");
        QTest::keyClick(eingabe, Qt::Key_Return);
        // The warning over the box, answered with Return on its OK.
        orva_test::whenOpen([&kennwort] { return obenAusser(kennwort); }, [&](int box) {
            warnung = orva_test::fensterInhalt(box);
            uiGetText(kennwort, P_KENNW_KENNWORT, &eingabeBeiWarnung);
            taste(box, Qt::Key_Return);
            // Once the pause after the failure is over, the right password.
            orva_test::whenOpen(
                iGetPasswortPanel,
                [&](int q) {
                    QApplication::setActiveWindow(uiPanelWidget(q));
                    QWidget* e = uiControlWidget(q, P_KENNW_KENNWORT);
                    e->setFocus();
                    QTest::keyClicks(e, kService);
                    // The note that the module stored its set (OK alone).
                    vMeldungScript({MELDUNG_PRESS_2});
                    QTest::keyClick(e, Qt::Key_Return);
                    angenommen = true;
                },
                [&kennwort] { return !uiGetDimmed(kennwort, P_KENNW_KENNWORT); });
        });
    });
    ASSERT_NO_FATAL_FAILURE(waehle(kMenuKonfiguration, MENU_WERK_SAVE));
    ASSERT_TRUE(warteBis([&] { return angenommen && iGetPasswortPanel() <= 0 && uiTopPopup() <= 0; }));
    vMeldungScriptClear();
    EXPECT_NE(warnung.find(falsch), std::string::npos) << warnung;
    EXPECT_EQ(eingabeBeiWarnung, "") << "the wrong entry was left in the box";
    const std::string t = roads_test::texte();
    EXPECT_NE(t.find(falsch), std::string::npos) << t;
    EXPECT_EQ(t.find(falsch), t.rfind(falsch)) << "told more than once: " << t;
    const std::vector<int> alle = sim_->commandsDone();
    EXPECT_EQ(std::vector<int>(alle.begin() + static_cast<std::ptrdiff_t>(std::min(befehle, alle.size())), alle.end()),
              std::vector<int>{kBefehlWerksSpeichern});
    EXPECT_FALSE(uiGetCloseFlag()) << "a window waited for the watchdog";
}

// The service key on "Activate On Line" asks for the service password;
// with it taken, a send offers the hidden parameters before it sends. On a
// module with HART the choice is there to make: ticked, the HART tag edited
// in the set reaches the module and comes back with the next read.
class HiddenSend : public DialogKeys {};

TEST_P(HiddenSend, TheServiceKeyOnTheOnLineChoiceOpensTheHiddenParameters) {
    modul();
    ASSERT_NO_FATAL_FAILURE(starte());
    ASSERT_NO_FATAL_FAILURE(offLine());
    vPasswortErfolg();
    roads_test::texte();
    constexpr int kHartTag = 33005;
    const auto tag = [] {
        std::string t;
        cGetParamValue(kHartTag, 0, &t, nullptr, nullptr);
        return t;
    };
    ASSERT_NE(tag(), "TAG82");
    cSetParamValue(kHartTag, 0, "TAG82", 0, 0.0);
    bool kennwortGefragt = false;
    bool versteckteGezeigt = false;
    bool abgebrochen = false;
    orva_test::whenOpen(iGetSendOrReadPanel, [&](int p) {
        orva_test::whenOpen(iGetPasswortPanel, [&](int q) {
            kennwortGefragt = true;
            QApplication::setActiveWindow(uiPanelWidget(q));
            QWidget* e = uiControlWidget(q, P_KENNW_KENNWORT);
            e->setFocus();
            QTest::keyClicks(e, kService);
            QTest::keyClick(e, Qt::Key_Return);
        });
        QApplication::setActiveWindow(uiPanelWidget(p));
        // The password box is answered while the key is handled.
        QTest::keyClick(uiPanelWidget(p), Qt::Key_F12, Qt::ControlModifier | Qt::ShiftModifier);
        abgebrochen = !kennwortGefragt || iGetPasswortPanel() > 0;
        orva_test::press(p, abgebrochen ? P_ON_OFF_ABBR : P_ON_OFF_UP);
    });
    orva_test::whenOpen(iGetHiddenSendPanel, [&](int h) {
        versteckteGezeigt = true;
        EXPECT_FALSE(uiGetDimmed(h, SEND_HID_P_WAHL_HART)) << "a module with HART offers its parameters";
        QWidget* hart = uiControlWidget(h, SEND_HID_P_WAHL_HART);
        QTest::mouseClick(hart, Qt::LeftButton, Qt::NoModifier, QPoint(8, hart->height() / 2));
        QWidget* ok = uiControlWidget(h, SEND_HID_P_OK_TASTE);
        QTest::mouseClick(ok, Qt::LeftButton, Qt::NoModifier, ok->rect().center());
    });
    // The confirmation, the note on the solenoid outputs and what the send's end tells.
    vMeldungScript({MELDUNG_PRESS_1, MELDUNG_PRESS_1, MELDUNG_PRESS_1, MELDUNG_PRESS_1});
    ASSERT_NO_FATAL_FAILURE(waehle(kMenuKommunikation, kPunktOnOffLine));
    ASSERT_TRUE(warteBis([&] {
        return (abgebrochen || (versteckteGezeigt && cGetKomFlag() == 1)) && iGetSendOrReadPanel() <= 0 &&
               iGetHiddenSendPanel() <= 0 && uiTopPopup() <= 0 && !uiTimerCallbacksSuspended();
    })) << roads_test::texte();
    vMeldungScriptClear();
    ASSERT_TRUE(kennwortGefragt) << "the service key asked for no password";
    EXPECT_TRUE(versteckteGezeigt) << "the send offered no hidden parameters";
    EXPECT_NE(roads_test::texte().find("Do you really want to reprogram"), std::string::npos);
    EXPECT_EQ(iGetOrvaError(), 0);
    // Off-line the tag is changed again; the read brings the module's back.
    ASSERT_NO_FATAL_FAILURE(offLine());
    cSetParamValue(kHartTag, 0, "OTHER", 0, 0.0);
    ASSERT_NO_FATAL_FAILURE(onLineMitLesen());
    EXPECT_EQ(tag(), "TAG82") << "the HART tag did not reach the module";
    EXPECT_FALSE(uiGetCloseFlag()) << "a window waited for the watchdog";
}

class NewSetKeys : public DialogKeys {
protected:
    // File > New off-line, a ZT4 enhanced amplifier; the standard inputs
    // question answered by `antwort`. Gives the set made.
    std::map<std::string, std::string> neu(const std::function<void(int)>& antwort) {
        vAssignmentDialogSetUnscriptedWait(true);
        vMeldungScript({MELDUNG_PRESS_2});   // the configuration not retained
        vFunktionWahlScript({"ZT4", "OK", "Enhanced Amplifier", "OK"});
        bool beantwortet = false;
        orva_test::whenOpen(
            [] {
                const int t = obenAusser(0);
                const std::string titel = t > 0 ? uiGetPanelTitle(t) : std::string();
                return titel == "Ein/Ausgänge nach Kelvarin Standard" ||
                               titel == "Inputs/outputs according to Kelvarin standard" ||
                               titel == "Entrées / sorties selon la norme Kelvarin"
                           ? t
                           : 0;
            },
            [&](int p) {
                beantwortet = true;
                antwort(p);
            });
        EXPECT_NO_FATAL_FAILURE(waehle(kMenuDatei, kPunktNeu));
        EXPECT_TRUE(warteBis([&] {
            return beantwortet && iGetDevice() == DEVICE_ZT4 && iGetKartentyp() == 1 && uiTopPopup() <= 0;
        })) << "File > New did not end";
        vMeldungScriptClear();
        vAssignmentDialogSetUnscriptedWait(false);
        return roads_test::datensatz();
    }
};

// Return presses the button that holds the focus, whichever it is: the set
// made is the one a click on that button makes.
TEST_P(NewSetKeys, TheStandardInputsQuestionTakesReturnOnTheFocusedButton) {
    modul();
    ASSERT_NO_FATAL_FAILURE(starte());
    ASSERT_NO_FATAL_FAILURE(offLine());
    const auto klick = [](int knopf) {
        return [knopf](int p) {
            QWidget* b = uiControlWidget(p, knopf);
            QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, b->rect().center());
        };
    };
    const auto zeigenUndReturn = [](int knopf) {
        return [knopf](int p) {
            QApplication::setActiveWindow(uiPanelWidget(p));
            uiSetActiveControl(p, knopf);
            taste(p, Qt::Key_Return);
        };
    };
    const auto standard = neu(klick(KVR_IO_TASTE_KVR));
    const auto nichtBenutzt = neu(klick(KVR_IO_TASTE_NOT));
    ASSERT_NE(roads_test::unterschiede(standard, nichtBenutzt), std::vector<std::string>{})
        << "the two answers make the same set";
    for (const auto& [knopf, soll, name] :
         {std::tuple{KVR_IO_TASTE_KVR, &standard, "Kelvarin standard"},
          std::tuple{KVR_IO_TASTE_NOT, &nichtBenutzt, "not used"}}) {
        SCOPED_TRACE(name);
        const auto satz = neu(zeigenUndReturn(knopf));
        EXPECT_EQ(roads_test::unterschiede(*soll, satz), std::vector<std::string>{});
    }
    EXPECT_FALSE(uiGetCloseFlag()) << "a window waited for the watchdog";
}

INSTANTIATE_TEST_SUITE_P(Module, DialogKeys, testing::Values(Modul{Family::ZT4, 2, 1}), roads_test::modulName);
INSTANTIATE_TEST_SUITE_P(Module, HiddenSend, testing::Values(Modul{Family::ZT4, 2, 3, 'E'}, Modul{Family::HX5, 1, 2, 'E'}),
                         roads_test::modulName);
INSTANTIATE_TEST_SUITE_P(Module, NewSetKeys, testing::Values(Modul{Family::ZT4, 2, 1}), roads_test::modulName);

}  // namespace
}  // namespace program_test
