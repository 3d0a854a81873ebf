// The fieldbus diagnosis window against the simulated module in both
// generations: the settings, state and process-data pages as the module
// describes them, what each bus kind shows, the changes sent at once with
// OK storing and Cancel reloading them, the telegram reload question, and
// what a link that fails or a module without values leaves the user with.
#include <QTabWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "analysis/analysis_window_driver.h"
#include "catalogue/bus_config.h"
#include "catalogue/state_params.h"
#include "catalogue/transfer_groups.h"
#include "common/window_helpers.h"
#include "comm/data_reads.h"
#include "comm/fieldbus_transfers.h"
#include "core/device_state.h"
#include "fieldbus/bus_diagnosis.h"
#include "resources/bus_diagnosis_panels.h"
#include "transfers/transfer_fixture.h"
#include "ui/language.h"
#include "ui/ui_qt.h"
#include "common/line_timeouts.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

// One step of the user: `tun` acts once the window is open, on top, has taken
// every event posted before and `bereit` holds (its own reads are done).
struct Schritt {
    // May be left empty; then it is enough that no user events are pending.
    std::function<bool()> bereit;
    std::function<void()> tun;
};

// The test parameter is the telegram generation, 1 or 2, and picks the simulated family, the
// protocol and the place where the module keeps its settings. Tests call modul() first to bring
// module and program to a known state, then fahre() to run the window, and check the messages and
// the module's commands afterwards.
class BusDiagnosis : public xfer_test::Online<testing::TestWithParam<int>> {
protected:
    int generation() const { return GetParam(); }

    // A module with the bus kind `bus`, its lists and live values; the program
    // on-line to it (or not), English texts.
    void modul(char bus, bool online = true) {
        auto p = generation() == 1 ? orva_sim::makeProfile(orva_sim::Family::RLQ, 1, 3)
                                   : orva_sim::makeProfile(orva_sim::Family::ZT4, 2, 1);
        // Character 21 of the configuration names the bus kind: 'A' is no fieldbus, 'B' Profibus,
        // 'C' CANopen and 'D' J1939. It has to be set before the module starts, because the same
        // string is handed to the program below.
        p.configuration[21] = bus;
        ASSERT_NO_FATAL_FAILURE(this->online(p, generation(), 2));
        vSetFeldbus(p.configuration.c_str());
        vInitGruppen(std::to_string(p.cardType));
        // The bus configuration belongs to the program, not to the fixture, so what an earlier
        // test left is replaced by the defaults and both ports are marked for reading again.
        SetDefaultBusConfigValues();
        vBusConfigOffline();
        vSetBusPortNeuLesen(1, 1);
        vSetBusPortNeuLesen(0, 1);
        iSetSprache(1);
        // The first row of a list holds the highest index, not the count: "15" is followed by
        // sixteen entries. An entry is index, name, unit, format and factor. Format -1 shows hex,
        // -2 binary and 0 or more the number of decimals; a unit of "-1" shows as empty.
        Rows pzd{{"15"}, {"0", "Status", "-1", "-1", "1"}, {"1", "Bits", "", "-2", "1"},
                 {"2", "Halb", "", "-1", "0.5"}, {"3", "Druck", "bar", "2", "0.01"}};
        for (int i = 4; i < 16; ++i) pzd.push_back({std::to_string(i), "Wert" + std::to_string(i), "mm", "0", "1"});
        sim_->setBusList(kBusListePzd, pzd);
        sim_->setBusList(kBusListeZustand, Rows{{"2"}, {"0", "NMT"}, {"1", "Fehler"}, {"2", "Guard"}});
        sim_->setBusList(kBusListeAdresse, Rows{{"0"}, {"0", "1", "99"}});
        sim_->setBusList(kBusListeBaud, Rows{{"2"}, {"0", "125000"}, {"1", "250000"}, {"2", "500000"}});
        sim_->setBusList(kBusListeTelegramm, Rows{{"1"}, {"0", "3"}, {"1", "4"}});
        // Raw values, which the window multiplies by the factor of their entry: 3 * 0.5 is 1.5 and
        // 12345 * 0.01 is 123.45. From index 4 on the value is ten times the index, so the last
        // row reads 150, and tests wait for that to know the table is filled.
        std::vector<std::int32_t> werte{255, 5, 3, 12345};
        for (int i = 4; i < 16; ++i) werte.push_back(10 * i);
        sim_->setBusLiveValues(werte);
        sim_->setBusStates({"Operational", "No error", "Off"});
        // The module gets 5 and 250000 while the program gets 7 and 125000 below, so a test can
        // tell from a value which side it came from.
        modulEinstellungen(5, 250000);
        // The program's set before the window: another address and rate.
        cSetParamValue(10583, 0, nullptr, 7, 0.0);
        cSetParamValue(10584, 0, nullptr, 125000, 0.0);
        // Cleared after the parameters are set, so that the checks of this flag at the end of a
        // test start from 0.
        vSetSpeichernFlag(0);
        // Even the off-line case connects first and then closes the link, so it differs from the
        // on-line case only in the missing connection.
        if (!online) {
            qvlClose();
            vSetKomFlag(0);
        }
        // Messages and traffic from the setup are dropped here; the tests compare the complete
        // message list and, off-line, expect no byte received at all.
        vTakeMeldungHistory();
        sim_->clearWireLog();
    }
    // The first generation keeps address and rate as text at 184/34 and 184/35, the second as
    // typed numbers at 102/0 and 102/1. The widths matter there: 16 bits for the address, 32 for
    // the rate.
    void modulEinstellungen(int adresse, int baud) {
        if (generation() == 1) {
            sim_->setV1(184, 34, 0, std::to_string(adresse));
            sim_->setV1(184, 35, 0, std::to_string(baud));
        } else {
            sim_->setV2(102, 0, 0, orva_sim::WireValue::u16(static_cast<std::uint32_t>(adresse)));
            sim_->setV2(102, 1, 0, orva_sim::WireValue::u32(static_cast<std::uint32_t>(baud)));
        }
    }
    // Reads the address from the module itself, not from the program's copy, and gives -1 when the
    // module holds none.
    int modulAdresse() {
        if (generation() == 1) return std::stoi(sim_->v1(184, 34, 0).value_or("-1"));
        const auto v = sim_->v2(102, 0, 0);
        return v ? static_cast<int>(v->number) : -1;
    }

    // Runs the window through the steps; every step must have run.
    void fahre(std::vector<Schritt> schritte, int telegramm = 0) {
        // vInitBusDiagnose returns only when the window has closed, so the steps cannot simply
        // follow it. The first step is hooked in beforehand, and each step hooks in the next one
        // after it has acted, which keeps them in order.
        auto rest = std::make_shared<std::vector<Schritt>>(std::move(schritte));
        auto gelaufen = std::make_shared<std::size_t>(0);
        const std::size_t alle = rest->size();
        std::function<void()> naechster = [rest, gelaufen, &naechster] {
            if (*gelaufen >= rest->size()) return;
            const Schritt s = (*rest)[*gelaufen];
            orva_test::whenOpen(
                iGetBusDiagnosePanel,
                [s, gelaufen, &naechster](int) {
                    // Counted before the action, so that a step which closes the window still
                    // counts as run and naechster() picks the following step.
                    ++*gelaufen;
                    s.tun();
                    naechster();
                },
                [s] { return uiPendingUserEvents() == 0 && (!s.bereit || s.bereit()); });
        };
        naechster();
        {
            orva_test::WindowWatchdog wache;
            // The first argument chooses the port: 1 is the external bus, 0 the internal one.
            vInitBusDiagnose(1, telegramm);
        }
        // A window that closes too early leaves steps unrun, and their checks would then be
        // missing silently; the count turns that into a failure.
        EXPECT_EQ(*gelaufen, alle) << "the window ended before all steps";
        EXPECT_EQ(iGetBusDiagnosePanel(), 0);
    }

    static int seite(int i) { return iGetBusDiagnoseSeite(i); }
    static void blaettern(int i) {
        static_cast<QTabWidget*>(uiControlWidget(iGetBusDiagnosePanel(), BUS_DIAG_TAB))->setCurrentIndex(i);
    }
    static bool gedimmt(int i) { return uiTabGetPageDimmed(iGetBusDiagnosePanel(), BUS_DIAG_TAB, i); }
    static void druecke(int control) { orva_test::press(iGetBusDiagnosePanel(), control); }
    static std::string text(int panel, int control) {
        std::string t;
        uiGetText(panel, control, &t);
        return t;
    }
    // Rows and columns count from 1. Column 1 holds the name, 2 the value and 3 the unit.
    static std::string zelle(int zeile, int spalte) {
        std::string t;
        uiTableGetCellText(seite(2), iGetBusDiagnoseTabelle(), zeile, spalte, &t);
        return t;
    }
    static int wert(int panel, int control) {
        // Preset to a number no test expects, so a read that delivers nothing cannot pass for a
        // real value.
        int v = -12345;
        uiGetInt(panel, control, &v);
        return v;
    }
    static std::vector<std::string> texte(const std::vector<MeldungInfo>& boxen) {
        std::vector<std::string> t;
        for (const auto& b : boxen) t.push_back(b.text);
        return t;
    }
    // The first generation's data mode was entered and left again.
    void datenModusVerlassen() {
        if (generation() != 1) return;
        // Both searches run from the end, so a smaller distance means a later byte: with the entry
        // command two bytes before the last and the leave command last, 0 < 2 holds. A leave
        // command that was never received gives the full length as its distance and fails the
        // check.
        const auto r = sim_->received();
        const auto ein = std::find(r.rbegin(), r.rend(), kDatenBefehl);
        const auto aus = std::find(r.rbegin(), r.rend(), kDatenEnde);
        ASSERT_NE(ein, r.rend());
        EXPECT_LT(aus - r.rbegin(), ein - r.rbegin()) << "the data mode was not left";
    }

    void TearDown() override {
        iSetSprache(0);
        Online::TearDown();
    }
};

TEST_P(BusDiagnosis, ThePagesShowTheModulesSettingsStatesAndSixteenProcessValues) {
    ASSERT_NO_FATAL_FAILURE(modul('C'));
    fahre({{nullptr,
            [] {
                EXPECT_EQ(uiGetPanelTitle(iGetBusDiagnosePanel()), " External Bus");
                // The settings as the module holds them, within its range.
                EXPECT_EQ(wert(seite(0), EINST_KNOTADRESSE), 5);
                // The limits come from the address list set in modul(), whose single entry carries
                // 1 and 99.
                double lo = 0.0, hi = 0.0;
                uiGetRange(seite(0), EINST_KNOTADRESSE, &lo, &hi);
                EXPECT_EQ(lo, 1.0);
                EXPECT_EQ(hi, 99.0);
                EXPECT_TRUE(uiGetVisible(seite(0), EINST_BAUDRATE));
                EXPECT_FALSE(uiGetDimmed(seite(0), EINST_BAUDRATE));
                EXPECT_EQ(uiGetItemCount(seite(0), EINST_BAUDRATE), 3);
                EXPECT_EQ(wert(seite(0), EINST_BAUDRATE), 250000);
                // The ring's value is the rate in baud, its label the same rate divided by 1000
                // with six decimals.
                EXPECT_EQ(text(seite(0), EINST_BAUDRATE), "250.000000 kBaud");
                EXPECT_FALSE(uiGetVisible(seite(0), EINST_TELEGRAMMTYP));
                EXPECT_FALSE(uiGetVisible(seite(0), EINST_TEXTMSG));
                EXPECT_FALSE(gedimmt(1));
                EXPECT_FALSE(gedimmt(2));
                blaettern(1);
            }},
           {[] { return text(seite(1), iZustandFeld(2)) == "Off"; },
            [] {
                // The step waited for the last of the three states, so the earlier ones are there
                // too. Captions come from the state list, the texts beside them from the live
                // states, and a field without an entry in the list is hidden.
                EXPECT_EQ(uiGetCaption(seite(1), iZustandFeld(0)), "NMT");
                EXPECT_EQ(uiGetCaption(seite(1), iZustandFeld(2)), "Guard");
                EXPECT_EQ(text(seite(1), iZustandFeld(0)), "Operational");
                EXPECT_FALSE(uiGetVisible(seite(1), iZustandFeld(3)));
                blaettern(2);
            }},
           {[] { return zelle(16, 2) == "150"; },
            [this] {
                EXPECT_EQ(uiTableRowCount(seite(2), iGetBusDiagnoseTabelle()), 16);
                EXPECT_EQ(zelle(1, 1), "Status");
                // 255 in format -1 is "FF", and 5 in format -2 is written with sixteen binary
                // digits. The third value is 1.5 after its factor, and since hex needs a whole
                // number, the cell reports a format failure instead of rounding.
                EXPECT_EQ(zelle(1, 2), "FF");
                EXPECT_EQ(zelle(1, 3), "");
                EXPECT_EQ(zelle(2, 2), "0000000000000101");
                EXPECT_EQ(zelle(3, 2), "Format failure");
                EXPECT_EQ(zelle(4, 2), "123.45");
                EXPECT_EQ(zelle(4, 3), "bar");
                // The module's values move: the page follows.
                std::vector<std::int32_t> werte(16, 1);
                // 0xABC appears as "ABC" in row 1, which the table can only show after another
                // read; the next step waits for exactly that.
                werte[0] = 0xABC;
                sim_->setBusLiveValues(werte);
            }},
           {[] { return zelle(1, 2) == "ABC"; }, [] { druecke(BUS_DIAG_OK_TASTE); }}});
    // Nothing changed: OK sends no command; the data mode is left.
    EXPECT_TRUE(sim_->commandsDone().empty());
    datenModusVerlassen();
    EXPECT_EQ(texte(vTakeMeldungHistory()), std::vector<std::string>{});
    EXPECT_EQ(cGetKomFlag(), 1);
}

TEST_P(BusDiagnosis, EachBusKindShowsItsBaudRateAndHint) {
    struct Fall {
        char bus;
        bool ac;            // the ZT4 AC variant
        bool ring;          // the baud rate as a choice (else as text)
        const char* baud;   // what it shows
        bool adresseGedimmt;
        const char* hinweis;  // "" none
    };
    const Fall faelle[] = {
        {'B', false, false, "250.000000 kBaud", false, ""},
        {'C', false, true, "250.000000 kBaud", false, ""},
        {'C', true, true, "250.000000 kBaud", false,
         "This Bus Node Address is only active if\nthe rotary switch is on position '0'!"},
        {'D', false, false, "250.000000 kBaud", true,
         "With J1939 fieldbus, the Bus Node Address is set separate for each channel in the menu \"Fieldbus - "
         "Parameters!\""},
        {'E', false, false, "250.000000 kBaud", false, ""},
    };
    // The module is set up once as kind 'C'. The loop then changes the bus kind in the program's
    // configuration only, while the module keeps its lists and its rate of 250000.
    ASSERT_NO_FATAL_FAILURE(modul('C'));
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(1, f.bus) + (f.ac ? " AC" : ""));
        std::string konfig = pucGetKonfigByte();
        konfig[21] = f.bus;
        vSetKonfigByte(konfig);
        vSetFeldbus(konfig.c_str());
        vSetZT4ACTyp(f.ac ? 1 : 0);
        SetDefaultBusConfigValues();
        // Without this mark the window could go on using the bus configuration read for the case
        // before.
        vSetBusConfigNeuLesen(1);
        // The settings page shows the baud rate once the window has read the
        // bus configuration.
        fahre({{[&f] { return uiGetVisible(seite(0), f.ring ? EINST_BAUDRATE : EINST_BAUDRATE1); },
                [&f] {
                    // The rate has two controls in the same role, a ring to choose from and a
                    // plain text. One of them must be visible and the other hidden, whichever kind
                    // is shown.
                    const int baud = f.ring ? EINST_BAUDRATE : EINST_BAUDRATE1;
                    EXPECT_TRUE(uiGetVisible(seite(0), baud));
                    EXPECT_FALSE(uiGetVisible(seite(0), f.ring ? EINST_BAUDRATE1 : EINST_BAUDRATE));
                    EXPECT_EQ(text(seite(0), baud), f.baud);
                    EXPECT_EQ(uiGetDimmed(seite(0), EINST_KNOTADRESSE), f.adresseGedimmt);
                    EXPECT_EQ(uiGetVisible(seite(0), EINST_TEXTMSG), *f.hinweis != '\0');
                    if (*f.hinweis) {
                        EXPECT_EQ(text(seite(0), EINST_TEXTMSG), f.hinweis);
                    }
                    druecke(BUS_DIAG_ABBR_TASTE);
                }}});
    }
    // The variant flag is program-wide and would otherwise reach later tests.
    vSetZT4ACTyp(0);
    // Without a fieldbus there is no window, only the information.
    std::string konfig = pucGetKonfigByte();
    konfig[21] = 'A';
    vSetKonfigByte(konfig);
    vSetFeldbus(konfig.c_str());
    vTakeMeldungHistory();
    // No step is hooked in here: with kind 'A' the call must return by itself after its message.
    vInitBusDiagnose(1, 0);
    EXPECT_EQ(texte(vTakeMeldungHistory()),
              std::vector<std::string>{"The connected Kelvarin-Electronic doesn't provide a external bus port"});
    vInitBusDiagnose(0, 0);
    EXPECT_EQ(texte(vTakeMeldungHistory()),
              std::vector<std::string>{"The connected Kelvarin-Electronic doesn't provide a internal bus port"});
    // Cancel closed each window of the loop without a change having been made, so there was
    // nothing for the module to reload and no command was sent.
    EXPECT_TRUE(sim_->commandsDone().empty());
}

TEST_P(BusDiagnosis, CancelPutsAddressAndRateBackAndReloadsTheModulesSet) {
    ASSERT_NO_FATAL_FAILURE(modul('C'));
    // One answer is enough, because only the new address brings up a message; the new rate is
    // accepted without one.
    vMeldungScript({MELDUNG_PRESS_1});  // the restart information
    fahre({{nullptr,
            [] {
                // Setting the value and then pressing the control stands for the user's entry. The
                // following step waits until the scripted answer is used up, so the rate is not
                // changed while the message is still open.
                uiSetInt(seite(0), EINST_KNOTADRESSE, 42);
                orva_test::press(seite(0), EINST_KNOTADRESSE);
            }},
           {[] { return iMeldungScriptPending() == 0; },
            [] {
                uiSetInt(seite(0), EINST_BAUDRATE, 500000);
                orva_test::press(seite(0), EINST_BAUDRATE);
            }},
           {[this] { return iGetIntParamValue(10584, 0, 0) == 500000 && modulAdresse() == 42; },
            [] { druecke(BUS_DIAG_ABBR_TASTE); }}});
    // The step before pressed Cancel only once the program held the rate 500000 and the module the
    // address 42, so there really was something to undo on both sides.
    const auto boxen = texte(vTakeMeldungHistory());
    EXPECT_EQ(boxen, std::vector<std::string>{"This change will be active after you restart the Kelvarin-Electronic!"});
    // Both went to the module at once; Cancel had it reload its stored set and
    // put the program's values back as they were when the window opened.
    EXPECT_EQ(sim_->commandsDone(), std::vector<int>{kBefehlVerwerfen});
    // The values restored are the program's own 7 and 125000, not the 5 and 250000 which the
    // window read from the module and showed.
    EXPECT_EQ(iGetIntParamValue(10583, 0, 0), 7);
    EXPECT_EQ(iGetIntParamValue(10584, 0, 0), 125000);
    EXPECT_EQ(cGetSpeichernFlag(), 0);
}

TEST_P(BusDiagnosis, AnAddressOutOfRangeIsHeldAtTheLimitAndOkStoresIt) {
    ASSERT_NO_FATAL_FAILURE(modul('C'));
    vMeldungScript({MELDUNG_PRESS_1, MELDUNG_PRESS_1});  // the range, then the restart information
    fahre({{nullptr,
            [] {
                // 120 lies above the module's limit of 99. The entry is reported and held at 99,
                // and the held value then goes the same way as a valid one, including the restart
                // message.
                uiSetInt(seite(0), EINST_KNOTADRESSE, 120);
                orva_test::press(seite(0), EINST_KNOTADRESSE);
            }},
           // The first OK only follows the range message: the window stays.
           {[] { return iMeldungScriptPending() == 0; }, [] { druecke(BUS_DIAG_OK_TASTE); }},
           {nullptr, [] { druecke(BUS_DIAG_OK_TASTE); }}});
    const auto boxen = texte(vTakeMeldungHistory());
    ASSERT_EQ(boxen.size(), 2u);
    EXPECT_EQ(boxen[0], "Setting range: 1 - 99");
    EXPECT_EQ(modulAdresse(), 99);
    EXPECT_EQ(iGetIntParamValue(10583, 0, 0), 99);
    // A change was made, so OK sends the store command, once; the earlier OK, pressed right after
    // the range message, left no second one.
    EXPECT_EQ(sim_->commandsDone(), std::vector<int>{kBefehlSpeichern});
    EXPECT_EQ(cGetSpeichernFlag(), 0);
}

TEST_P(BusDiagnosis, OffLineOnlyTheSettingsPageWithTheDefaultListsIsOffered) {
    ASSERT_NO_FATAL_FAILURE(modul('C', false));
    vMeldungScript({MELDUNG_PRESS_1});
    fahre({{nullptr,
            [this] {
                EXPECT_TRUE(gedimmt(1));
                EXPECT_TRUE(gedimmt(2));
                EXPECT_EQ(uiTabGetActivePage(iGetBusDiagnosePanel(), BUS_DIAG_TAB), 0);
                // The program's own values, the CANopen defaults of the family.
                EXPECT_EQ(wert(seite(0), EINST_KNOTADRESSE), 7);
                // These counts come from the program's default lists for the family. The module's
                // own list has three rates, so 7 or 6 shows that it was not used.
                EXPECT_EQ(uiGetItemCount(seite(0), EINST_BAUDRATE), generation() == 1 ? 7 : 6);
                EXPECT_FALSE(uiGetDimmed(seite(0), EINST_BAUDRATE));
                EXPECT_FALSE(uiGetDimmed(seite(0), EINST_KNOTADRESSE));
                // 12 is within the range, so the single scripted answer is for the one message of
                // a valid change.
                uiSetInt(seite(0), EINST_KNOTADRESSE, 12);
                orva_test::press(seite(0), EINST_KNOTADRESSE);
            }},
           {[] { return iMeldungScriptPending() == 0; },
            [] {
                EXPECT_EQ(iGetIntParamValue(10583, 0, 0), 12);
                druecke(BUS_DIAG_ABBR_TASTE);
            }}});
    // Cancel takes back the 12 in the program's set even with no module to reload from.
    EXPECT_EQ(iGetIntParamValue(10583, 0, 0), 7);
    EXPECT_EQ(cGetKomFlag(), 0);
    // The wire log was emptied after the link was closed, so one byte sent by the window would
    // show up here.
    EXPECT_TRUE(sim_->received().empty());
}

TEST_P(BusDiagnosis, WithoutProcessDataOrStatesTheirPagesAreDimmed) {
    ASSERT_NO_FATAL_FAILURE(modul('B'));
    // A first row of -1 as the highest index means the list has no entries.
    sim_->setBusList(kBusListePzd, Rows{{"-1"}});
    sim_->setBusList(kBusListeZustand, Rows{{"-1"}});
    fahre({{nullptr, [] {
                EXPECT_TRUE(gedimmt(1));
                EXPECT_TRUE(gedimmt(2));
                EXPECT_EQ(uiTableRowCount(seite(2), iGetBusDiagnoseTabelle()), 0);
                // A Profibus module shows its rate as text.
                EXPECT_EQ(text(seite(0), EINST_BAUDRATE1), "250.000000 kBaud");
                druecke(BUS_DIAG_OK_TASTE);
            }}});
    EXPECT_TRUE(sim_->commandsDone().empty());
}

// A module that sends no process values: the retry question; No stops the
// page's reading until the page is chosen again.
TEST_P(BusDiagnosis, MissingValuesAskToRetryAndNoStopsTheReading) {
    ASSERT_NO_FATAL_FAILURE(modul('C'));
    // The list still describes sixteen values, so the page is offered, but the module has none to
    // send.
    sim_->setBusLiveValues({});
    vMeldungScript({MELDUNG_PRESS_1, MELDUNG_PRESS_2});  // Yes (try again), then No
    // Holds the count of the window's wake-ups at the moment the second question has been
    // answered. The last step waits for more than ten further ones, which gives a reading that had
    // not stopped the time to ask again.
    long wach = 0;
    fahre({{nullptr, [] { blaettern(2); }},
           {[] { return iMeldungScriptPending() == 0; }, [&wach] { wach = uiWaitWakeups(); }},
           // Passes of the window go by without a third question.
           {[&wach] { return uiWaitWakeups() > wach + 10; }, [] { druecke(BUS_DIAG_OK_TASTE); }}});
    // Exactly two questions: one before Yes and one after the repeated attempt. A third would
    // lengthen this list.
    EXPECT_EQ(texte(vTakeMeldungHistory()),
              (std::vector<std::string>{"No PZD-values available!\nRetry?", "No PZD-values available!\nRetry?"}));
    // Answering No gives up the page's values only; the program stays on-line.
    EXPECT_EQ(cGetKomFlag(), 1);
    datenModusVerlassen();
}

// The module stops answering while the window reads it: a clear message, the
// program goes off-line and the window stays open with its off-line dimming.
TEST_P(BusDiagnosis, ALinkThatDiesTakesTheWindowOffLineWithAMessage) {
    orva_test::KurzeLeitungsZeiten kurz;  // only that the waits run out matters
    ASSERT_NO_FATAL_FAILURE(modul('C'));
    // How many messages a dying link brings is left open, so there are more answers than needed.
    // The unused ones are cleared after the run, and the check looks for one message among all of
    // them.
    vMeldungScript(std::vector<int>(6, MELDUNG_PRESS_1));
    fahre({{nullptr, [this] { sim_->dropLink(); }},
           {[] { return cGetKomFlag() == 0; },
            [] {
                EXPECT_TRUE(gedimmt(1));
                EXPECT_TRUE(gedimmt(2));
                EXPECT_EQ(uiTabGetActivePage(iGetBusDiagnosePanel(), BUS_DIAG_TAB), 0);
                druecke(BUS_DIAG_OK_TASTE);
            }}});
    vMeldungScriptClear();
    const auto boxen = texte(vTakeMeldungHistory());
    ASSERT_FALSE(boxen.empty());
    EXPECT_NE(std::find(boxen.begin(), boxen.end(), "No communication possible!"), boxen.end());
}

TEST_P(BusDiagnosis, AListReadThatFailsAtOpeningLeavesTheWindowOffLine) {
    ASSERT_NO_FATAL_FAILURE(modul('C'));
    // 99 as the highest index would mean a hundred states. The list is refused as invalid, and the
    // window opens off-line instead of showing part of it.
    sim_->setBusList(kBusListeZustand, Rows{{"99"}});  // more states than a port has
    vMeldungScript({MELDUNG_PRESS_1, MELDUNG_PRESS_1});
    // With no condition on this step the program must already be off-line when the window first
    // becomes idle.
    fahre({{nullptr, [] {
                EXPECT_EQ(cGetKomFlag(), 0);
                EXPECT_TRUE(gedimmt(1));
                EXPECT_TRUE(gedimmt(2));
                druecke(BUS_DIAG_OK_TASTE);
            }}});
    EXPECT_EQ(texte(vTakeMeldungHistory()),
              (std::vector<std::string>{"The Kelvarin-Electronic bus configuration values are invalid!",
                                        "No communication possible!"}));
}

TEST_P(BusDiagnosis, ScreenshotOfTheThreePages) {
    const std::string ordner = ana_test::bildOrdner();
    // Skipped without a picture folder, and for the first generation too, so that each picture is
    // written by one run and not overwritten by the other.
    if (ordner.empty() || generation() != 2) GTEST_SKIP() << "pictures are made by scripts/screenshots.sh";
    ASSERT_NO_FATAL_FAILURE(modul('C'));
    const auto bild = [ordner](const char* name) {
        // Lets outstanding window events, such as painting, be handled before the picture is
        // taken.
        uiProcessSystemEvents();
        EXPECT_EQ(uiSavePanelPicture(iGetBusDiagnosePanel(), ordner + "/" + name), UI_OK);
    };
    // Each page is photographed only after its last value has arrived, otherwise the picture could
    // show empty fields.
    fahre({{nullptr,
            [bild] {
                bild("bus_diagnosis_settings.png");
                blaettern(1);
            }},
           {[] { return text(seite(1), iZustandFeld(2)) == "Off"; },
            [bild] {
                bild("bus_diagnosis_state.png");
                blaettern(2);
            }},
           {[] { return zelle(16, 2) == "150"; },
            [bild] {
                bild("bus_diagnosis_values.png");
                druecke(BUS_DIAG_OK_TASTE);
            }}});
}

INSTANTIATE_TEST_SUITE_P(Generations, BusDiagnosis, testing::Values(1, 2));

// The telegram type: only the first generation keeps it where the window can
// read it. A type the module changed asks whether to reload the lists.
class BusDiagnosisTelegram : public BusDiagnosis {};

TEST_P(BusDiagnosisTelegram, AChangedTelegramTypeAsksAndNoClosesTheWindowWithAReload) {
    ASSERT_NO_FATAL_FAILURE(modul('B'));
    // 3 is one of the two types in the telegram list of modul(), so the type is offered as a
    // choice at first.
    sim_->setV1(184, 36, 0, "3");
    vMeldungScript({MELDUNG_PRESS_2, MELDUNG_PRESS_1});  // No, then OK to the close notice
    // The single step presses no button. The window has to notice the changed type by itself, ask,
    // and close after No; if it stayed open, fahre() would not return.
    fahre({{nullptr,
            [this] {
                EXPECT_TRUE(uiGetVisible(seite(0), EINST_TELEGRAMMTYP));
                EXPECT_EQ(uiGetItemCount(seite(0), EINST_TELEGRAMMTYP), 2);
                EXPECT_EQ(wert(seite(0), EINST_TELEGRAMMTYP), 3);
                // The module takes another type, a fixed one.
                sim_->setV1(184, 36, 0, "-4");
            }}},
          1);
    EXPECT_EQ(texte(vTakeMeldungHistory()),
              (std::vector<std::string>{"The bus telegramtyp has changed?\nDo you want to reload the "
                                        "bus-configuration values?",
                                        "The window \"Bus-Diagnostic\" will be closed!"}));
    // Closing after No works like a Cancel for the module: it is told to reload its stored set.
    EXPECT_EQ(sim_->commandsDone(), std::vector<int>{kBefehlVerwerfen});
}

TEST_P(BusDiagnosisTelegram, YesReadsTheListsAgainAndAFixedTypeShowsAsText) {
    ASSERT_NO_FATAL_FAILURE(modul('B'));
    sim_->setV1(184, 36, 0, "3");
    vMeldungScript({MELDUNG_PRESS_1});  // Yes
    fahre({{nullptr,
            [this] {
                // The new list is in place before the type changes, so the reload after Yes finds
                // it. It has three types where the old one had two, and the next step uses that
                // count to see that the reload is done.
                sim_->setBusList(kBusListeTelegramm, Rows{{"2"}, {"0", "4"}, {"1", "5"}, {"2", "6"}});
                sim_->setV1(184, 36, 0, "-5");
            }},
           {[] { return iMeldungScriptPending() == 0 && uiGetItemCount(seite(0), EINST_TELEGRAMMTYP) == 3; },
            [] {
                EXPECT_TRUE(uiGetVisible(seite(0), EINST_TELEGRAMMTYP1));
                EXPECT_FALSE(uiGetVisible(seite(0), EINST_TELEGRAMMTYP));
                // The type -5 is shown without its sign and as text, since a fixed type leaves
                // nothing to choose.
                EXPECT_EQ(text(seite(0), EINST_TELEGRAMMTYP1), "5");
                // The program also remembers which type its lists were read for, here the new one.
                EXPECT_EQ(iGetBusListenTelegramm(), 5);
                druecke(BUS_DIAG_OK_TASTE);
            }}},
          1);
    // Reading the lists again is no change of settings, so OK has nothing to store.
    EXPECT_TRUE(sim_->commandsDone().empty());
}

// A fixture of its own lets these tests run for generation 1 alone, while those of BusDiagnosis
// run for both.
INSTANTIATE_TEST_SUITE_P(FirstGeneration, BusDiagnosisTelegram, testing::Values(1));

TEST(BusDiagnosisValues, ProcessValuesShowByTheirFormat) {
    struct Fall {
        double wert;
        int format;
        const char* text;
    };
    // Hex takes whole numbers that fit in 32 bits, and negative ones appear in two's complement:
    // -1 is "FFFFFFFF", while 4294967296 is one too large. Binary shows the low sixteen bits, so
    // 65537 (0x10001) ends in a single 1, and -2147483649 is below the 32-bit range. Other formats
    // round to that many decimals, but 7 is treated like 0, and a negative zero loses its sign.
    const Fall faelle[] = {
        {255.0, -1, "FF"},
        {-1.0, -1, "FFFFFFFF"},
        {4294967295.0, -1, "FFFFFFFF"},
        {4294967296.0, -1, "Format failure"},
        {-2147483649.0, -2, "Format failure"},
        {1.5, -1, "Format failure"},
        {5.0, -2, "0000000000000101"},
        {65537.0, -2, "0000000000000001"},
        {0.5, -2, "Format failure"},
        {123.456, 2, "123.46"},
        {7.0, 1, "7.0"},
        {2.6, 0, "3"},
        {2.6, 7, "3"},
        {-0.0, 0, "0"},
    };
    for (const Fall& f : faelle) EXPECT_EQ(sPzdWertText(f.wert, f.format), f.text) << f.wert << " " << f.format;
}

}  // namespace

namespace {

// Demo mode: no module behind the window, which reads nothing; the node
// address is not known (-1).
class BusDiagnosisDemo : public testing::TestWithParam<int> {
protected:
    // Demo, communication and language settings are program-wide, so they are put back for the
    // tests that follow.
    void TearDown() override {
        vSetDemoFlag(0);
        vSetKomFlag(0);
        iSetSprache(0);
    }
};

TEST_P(BusDiagnosisDemo, OpensWithoutModuleAndTheAddressUnknown) {
    vResetOrvadefState();
    // The profile only supplies a matching configuration, family and card type; no simulated
    // module is started from it.
    const auto p = orva_sim::makeProfile(GetParam() == 1 ? orva_sim::Family::RLQ : orva_sim::Family::ZT4, GetParam(), 1);
    std::string konfig = p.configuration;
    konfig[21] = 'C';
    vSetDevice(static_cast<int>(p.family));
    vSetKonfigByte(konfig);
    vSetKartentyp(konfig.c_str());
    vSetFeldbus(konfig.c_str());
    vSetQVLV2Flag(GetParam() == 2 ? 1 : 0);
    vSetAnzAktKanaele(2);
    vFillMasterParamTypes();
    vInitGruppen(std::to_string(p.cardType));
    SetDefaultBusConfigValues();
    // Both flags are set: the program counts as communicating, yet in demo mode the window must
    // not try to read anything.
    vSetDemoFlag(1);
    vSetKomFlag(1);
    iSetSprache(1);
    vTakeMeldungHistory();
    // The pages exist only while the window is open, so their dimming is noted in the step and
    // checked after the window has closed.
    bool seitenGedimmt = false;
    orva_test::whenOpen(iGetBusDiagnosePanel, [&seitenGedimmt](int p) {
        seitenGedimmt = uiTabGetPageDimmed(p, BUS_DIAG_TAB, 1) && uiTabGetPageDimmed(p, BUS_DIAG_TAB, 2);
        orva_test::press(p, BUS_DIAG_OK_TASTE);
    });
    {
        orva_test::WindowWatchdog wache;
        vInitBusDiagnose(1, 0);
    }
    EXPECT_TRUE(seitenGedimmt);
    // The address stays at -1 even after OK, so the window did not replace the unknown value with
    // a default.
    EXPECT_EQ(iGetIntParamValue(10583, 0, 0), -1);
    EXPECT_EQ(cGetKomFlag(), 1);
    // No message is expected; one that did appear is reported as a failure together with its text.
    for (const auto& b : vTakeMeldungHistory()) ADD_FAILURE() << b.text;
}

INSTANTIATE_TEST_SUITE_P(Generations, BusDiagnosisDemo, testing::Values(1, 2));

}  // namespace
