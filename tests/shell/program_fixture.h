#pragma once
// The program as main starts it: the device state of a fresh run, every hook
// main registers, an empty command line (the module read at start, or an
// off-line set when none answers), the settings file, and the main window
// shown with its status tick running every half second. Nothing else is
// registered: what a window or a road needs must come from the program.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "analysis/individual_values.h"
#include "app/command_line.h"
#include "app/program_start.h"
#include "app/settings_files.h"
#include "app/start_roads.h"
#include "catalogue/value_store.h"
#include "common/user_steps.h"
#include "common/window_helpers.h"
#include "core/device_state.h"
#include "core/version.h"
#include "fieldbus/wizard.h"
#include "fieldbus/wizard_flow.h"
#include "mainwin/digital_io_dialog.h"
#include "mainwin/file_menu_dialogs.h"
#include "mainwin/function_selection.h"
#include "mainwin/transfer_choice.h"
#include "mainwin/update_check.h"
#include "menu_driver.h"
#include "parwin/form_builder.h"
#include "resources/config_panels.h"
#include "resources/file_info_panel.h"
#include "resources/selection_panels.h"
#include "resources/wizard_panels.h"
#include "roads/roads_fixture.h"
#include "ui/message_box.h"
#include "ui/status_bar.h"
#include "ui/ui.h"
#include "ui/ui_qt.h"

namespace program_test {

using roads_test::Modul;

// Menus and items of the menu bar the tests choose.
inline constexpr int kMenuDatei = 2, kPunktNeu = 3, kPunktKonfigurator = 4, kPunktSpeichern = 6, kPunktSpeichernUnter = 7,
                     kPunktEinstellungen = 11, kPunktSprache = 13;
inline constexpr int kMenuKommunikation = 17, kPunktOnOffLine = 20;
inline constexpr int kMenuKonfiguration = 23, kPunktDigitaleEA = 24;
inline constexpr int kMenuBefehle = 34, kPunktVentil = 35;
inline constexpr int kMenuAnalyse = 42, kPunktIndividuelleDaten = 46, kPunktBelegungsliste = 53;

inline constexpr const char* kUpdateAdresseTest = "http://127.0.0.1:9/orvaupdate.ini";

class ProgrammStart : public roads_test::Strassen {
protected:
    // Starts the program as main does with this command line; the start's
    // message boxes take the answers of `antworten`.
    void starte(const std::vector<std::string>& args = {}, const std::vector<int>& antworten = {}) {
        vSetProgrammPfad(uiGetProgramFolder().c_str());
        vProgrammVorbereiten();
        const Kommandozeile k = kParseKommandozeile(args);
        vUebernehmeKommandozeile(k);
        iLoadKonfigFile();
        // The update check the status tick starts asks a port of this machine
        // that nothing serves: it fails at once, network or not.
        vSetUpdateAdresse(kUpdateAdresseTest);
        vMeldungScript(antworten);
        {
            roads_test::Bediener bediener;
            const StartErgebnis e = eStartWege(k, sStartDienste());
            ASSERT_FALSE(e.beenden) << e.code;
        }
        vMeldungScriptClear();
        ASSERT_GT(iHauptfensterStarten(), 0);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(uiPanelWidget(iGetMainPanelHandle()), orva_test::kHangMs));
    }

    void TearDown() override {
        uiSuspendTimerCallbacks();
        programmAbbauen();
        roads_test::Strassen::TearDown();
    }

    // The started program's end, the module left as it is (timer callbacks
    // suspended by the caller).
    static void programmAbbauen() {
        // The update check the status tick started ends with the test.
        vSetThreadStop();
        vThreadComplete();
        vSetUpdateAdresse("");
        vMeldungScriptClear();
        orva_test::dropPendingWhenOpen();
        // A window of its own the test left open goes with it, as at the
        // program's exit: the next test opens a new one.
        vInitIndividuelleDaten(3);
        menu_driver::hauptfensterAbbauen();
        // What the started program registered on the floors below stays
        // with this test.
        vSetMainPanelRebuildHandler(nullptr);
        vSetTaskBarTextHandler(nullptr);
        vSetMainPanelHandle(0);
    }

    // Chooses an item of the menu bar with the mouse, as a user does.
    static void waehle(int menu, int punkt) {
        QMenu* m = menu_driver::menuOeffnen(menu);
        ASSERT_NE(m, nullptr) << "menu " << menu << " did not open";
        QAction* a = menu_driver::aktion(m->actions(), punkt);
        ASSERT_NE(a, nullptr) << "no item " << punkt;
        ASSERT_TRUE(a->isEnabled()) << "item " << punkt << " is dimmed";
        QTest::mouseClick(m, Qt::LeftButton, Qt::NoModifier, m->actionGeometry(a).center());
    }

    // File > Save as to `pfad`, the File-Info window confirmed: waits until
    // the file is written and the program holds the set as saved.
    static void speichernUnter(const std::string& pfad) {
        uiScriptFileSelection({pfad});
        orva_test::whenOpen(iGetDateiInfoPanel, [](int p) { orva_test::press(p, DATINFO_OK); });
        ASSERT_NO_FATAL_FAILURE(waehle(kMenuDatei, kPunktSpeichernUnter));
        ASSERT_TRUE(menu_driver::warteBis([&pfad] {
            return std::filesystem::exists(pfad) && cGetDateiFlag() == 1 && iGetDateiInfoPanel() <= 0 &&
                   uiTopPopup() <= 0;
        })) << "File > Save as did not write " << pfad;
    }

    // Off-line through the menu, the question confirmed.
    static void offLine() {
        vMeldungScript({MELDUNG_PRESS_1});
        ASSERT_NO_FATAL_FAILURE(waehle(kMenuKommunikation, kPunktOnOffLine));
        ASSERT_TRUE(menu_driver::warteBis([] { return cGetKomFlag() == 0 && iMeldungScriptPending() == 0; }));
        vMeldungScriptClear();
    }
    // On-line again through the menu, reading the module: waits until the
    // program is on-line after the read with its status tick running again,
    // or until `aufgegeben` says the switch gave up.
    static void onLineMitLesen(const std::function<bool()>& aufgegeben = {}) {
        auto gewaehlt = std::make_shared<bool>(false);
        orva_test::whenOpen(iGetSendOrReadPanel, [gewaehlt](int p) {
            *gewaehlt = true;
            orva_test::press(p, P_ON_OFF_DOWN);
        });
        ASSERT_NO_FATAL_FAILURE(waehle(kMenuKommunikation, kPunktOnOffLine));
        ASSERT_TRUE(menu_driver::warteBis([&] {
            return (*gewaehlt && cGetKomFlag() == 1 && iGetSendOrReadPanel() <= 0 && !uiTimerCallbacksSuspended()) ||
                   (aufgegeben && aufgegeben());
        }));
        EXPECT_TRUE(*gewaehlt) << "the choice between reading and sending did not open";
    }
    // File > New: the current configuration not retained, then the family's
    // and the function's dialogs with these captions.
    static void neu(std::vector<std::string> wahl, int familie, int karte) {
        vMeldungScript({MELDUNG_PRESS_2});
        vFunktionWahlScript(std::move(wahl));
        ASSERT_NO_FATAL_FAILURE(waehle(kMenuDatei, kPunktNeu));
        ASSERT_TRUE(menu_driver::warteBis([=] {
            return iGetDevice() == familie && iGetKartentyp() == karte && uiTopPopup() <= 0 &&
                   iMeldungScriptPending() == 0;
        })) << "File > New did not make the chosen set";
        vMeldungScriptClear();
    }

    // File > Device configurator: a ZT4 by its type code "ZT4-1A", every page
    // with its presets, Complete.
    static void konfiguratorZt4() {
        using orva_test::Schritt;
        const auto weiter = [](int seite) {
            return Schritt{[] { orva_test::press(iGetWizardPanel(), WIZARD_NEXT_TASTE); },
                           [seite] { return iGetWizardSeite() == seite; }};
        };
        const std::vector<Schritt> schritte = {
            weiter(WIZ_GERAET),
            {[] {
                 uiSetText(iGetWizardSeitenPanel(), DEV_SEL_TYPCODE, "ZT4-1A");
                 orva_test::press(iGetWizardSeitenPanel(), DEV_SEL_TYPCODE);
             },
             [] { return !uiGetDimmed(iGetWizardPanel(), WIZARD_NEXT_TASTE); }},
            weiter(WIZ_VENTIL), weiter(WIZ_MAGNETE), weiter(WIZ_STROM), weiter(WIZ_SIGNAL), weiter(WIZ_BEREICH),
            weiter(WIZ_FERTIG),
            {[] { orva_test::press(iGetWizardPanel(), WIZARD_NEXT_TASTE); }, [] { return iGetWizardPanel() <= 0; }},
        };
        orva_test::Schritte folge(schritte, [] { return orva_test::takesEvents(iGetWizardPanel()); });
        ASSERT_NO_FATAL_FAILURE(waehle(kMenuDatei, kPunktKonfigurator));
        ASSERT_TRUE(menu_driver::warteBis([&] { return folge.alle() && uiTopPopup() <= 0; }))
            << "stopped before step " << folge.getan();
        folge.anhalten();
    }

    // Configuration > Digital I/O: the first function ring of the first page
    // moved on with the arrow keys, then OK.
    static void digitaleEaAendern() {
        bool fertig = false;
        int panel = 0, ring = 0;
        vSetDigIOOffenHook([&](int p, const DigIOSeiten&, const ParArray& array) {
            panel = p;
            for (const sParArray& d : array) {
                auto* box = d.iCtrl > 0 ? qobject_cast<QComboBox*>(uiControlWidget(d.iPanel, d.iCtrl)) : nullptr;
                if (box && box->isVisibleTo(uiPanelWidget(p)) && box->isEnabled() && box->count() > 1) {
                    ring = d.iCtrl;
                    orva_test::whenOpen([p] { return p; }, [box, &panel, &fertig](int) {
                        QApplication::setActiveWindow(uiPanelWidget(panel));
                        box->setFocus();
                        QTest::keyClick(box, box->currentIndex() + 1 < box->count() ? Qt::Key_Down : Qt::Key_Up);
                        orva_test::whenOpen([&panel] { return panel; }, [&fertig](int p) {
                            QWidget* ok = uiControlWidget(p, DIGEA_OK_TASTE);
                            QTest::mouseClick(ok, Qt::LeftButton, Qt::NoModifier, ok->rect().center());
                            fertig = true;
                        }, [] { return cGetSpeichernFlag() == 1; });
                    });
                    return;
                }
            }
            // Nothing to change: the dialog is left with Cancel.
            orva_test::whenOpen([p] { return p; }, [](int q) { orva_test::press(q, DIGEA_ABBR_TASTE); });
        });
        ASSERT_NO_FATAL_FAILURE(waehle(kMenuKonfiguration, kPunktDigitaleEA));
        const bool zu = menu_driver::warteBis([&] { return panel > 0 && (fertig || ring == 0) && uiTopPopup() <= 0; });
        vSetDigIOOffenHook(nullptr);
        ASSERT_GT(ring, 0) << "no function ring to change";
        ASSERT_TRUE(zu && fertig) << "the dialog did not close with OK";
    }

    static std::string titel() { return uiGetPanelTitle(iGetMainPanelHandle()); }
    // The title of the set the program holds now: program, file, family,
    // card type and the module's name.
    static std::string sollTitel() {
        std::string datei, name;
        cGetParamValue(10643, 0, &datei, nullptr, nullptr);
        cGetParamValue(10087, 0, &name, nullptr, nullptr);
        return std::string(" Kelvarin AG - ORVA - V") + pcGetProgramVersion() + "  -  " + datei + "  -  " +
               pcGetDeviceName(iGetDevice()) + " - " + pcGetKartentypName(iGetKartentyp()) + " - " + name;
    }

    // A field of a status line as it shows now.
    static std::string feld(int zeile, int feld) {
        std::string t;
        iReadStatuszeile(zeile, &t, feld);
        return t;
    }

    orva_test::WindowWatchdog wache_;
};

}  // namespace program_test
