// The CANopen parameter window against the simulated module in both
// generations: mapping lists from the family's description file (dummies
// first in receive lists, none in transmit lists, separators between the
// profile segments), edits sent at once (the second generation then has the
// module take over the PDO), the bus switched between Operational and
// Pre-operational on the wire, a missing or faulty description file.
#include "fieldbus/fieldbus_window_fixture.h"

#include <QDir>
#include <QTemporaryDir>

#include <cstdlib>
#include <fstream>
#include <tuple>

#include "catalogue/selection.h"
#include "catalogue/transfer_groups.h"
#include "comm/status_words.h"
#include "core/device_state.h"
#include "fieldbus/canopen_window.h"

namespace {

using namespace fieldbus_test;

// Some neighbours appear below as plain numbers: the four receive entries are 30003 to 30006, the
// four transmit entries 30008 to 30011.
constexpr int kPdo = 30001, kRAnzahl = 30002, kRObjekt1 = 30003, kRObjekt2 = 30004, kRObjekt3 = 30005;
constexpr int kTAnzahl = 30007, kTObjekt1 = 30008, kGuardZeit = 30019, kNmt = 30023, kPdoSpeichern = 30024;
constexpr int kRCobId = 30012;

// ---- the lists, without a window ---------------------------------------------

TEST(CANopenMappingList, ReceiveListsStartWithTheDummiesAndSeparateTheProfileSegments) {
    // As the reader hands them over: objects from the last to the first, then the dummies.
    const std::vector<EdsEintrag> e{
        {"9801.0  (g)", 0x980100, EDS_RPDO | EDS_TPDO}, {"7000.0  (f)", 0x700000, EDS_RPDO},
        {"6841.0  (e)", 0x684100, EDS_TPDO},            {"6040.0  (d)", 0x604000, EDS_RPDO | EDS_TPDO},
        {"2000.1  (c)", 0x200001, EDS_TPDO},            {"1001.0  (b)", 0x100100, EDS_RPDO | EDS_TPDO},
        {"Dummy mapping  (integer16)", 0x300, EDS_RPDO | EDS_TPDO},
        {"Dummy mapping  (unsigned8)", 0x500, EDS_RPDO | EDS_TPDO}};
    // Only the values are compared. Both results are the input read backwards, without the entries
    // that lack the direction's flag: 2000.1 and 6841.0 drop out of the receive list, 7000.0 out
    // of the transmit list.
    std::vector<int> empfang, senden;
    for (const auto& x : vCANMappingListe(e, true)) empfang.push_back(x.wert);
    for (const auto& x : vCANMappingListe(e, false)) senden.push_back(x.wert);
    // 7000 passes the bounds 6800 and 7000 at once: two separators; 9801
    // passes 7800 to 9800: five.
    EXPECT_EQ(empfang, (std::vector<int>{0x500, 0x300, 0x100100, -1, 0x604000, -1, -1, 0x700000, -1, -1, -1, -1, -1,
                                         0x980100}));
    // The same bounds with other objects: 6040 passes one, 6841 passes 6800, and 9801 now passes
    // 7000 as well as the five from 7800 to 9800, which makes six. The two dummies carry the
    // transmit flag, yet they are left out.
    EXPECT_EQ(senden, (std::vector<int>{0x100100, 0x200001, -1, 0x604000, -1, 0x684100, -1, -1, -1, -1, -1, -1,
                                        0x980100}));
    // The text travels with its value: the dummy handed over last, 0x500, comes first.
    EXPECT_EQ(vCANMappingListe(e, true).front().text, "Dummy mapping  (unsigned8)");
    // No entries give an empty list, without a lone separator.
    EXPECT_TRUE(vCANMappingListe({}, true).empty());
}

TEST(CANopenMappingList, TheBusWordKeepsTheOtherBitsOfControlByteOne) {
    // Bit 7 is set in either case and bit 6 follows the flag: 0x03 with 0x80 and 0x40 added is
    // 0xC3, with 0x80 alone 0x83.
    EXPECT_EQ(ucCANBusSteuerbyte(0x03, true), 0xC3);
    EXPECT_EQ(ucCANBusSteuerbyte(0x03, false), 0x83);
    // Bits 6 and 7 of the stored byte never reach the word.
    EXPECT_EQ(ucCANBusSteuerbyte(0xFF, false), 0xBF);
    // A stored bit 6 is not added a second time: 0x40 is masked away first, then 0x80 and 0x40
    // give 0xC0.
    EXPECT_EQ(ucCANBusSteuerbyte(0x40, true), 0xC0);
}

// ---- the window against the simulated module -----------------------------------

class CANopenWindow : public FieldbusWindow {
protected:
    // Brings the module on-line and sets the state the tests count on: PDO 1 selected, two objects
    // mapped each way in every PDO, the bus Pre-operational, and an empty list of writes.
    void canopen(int generation) {
        // A fatal assertion leaves only the function it stands in. The wrapper passes the failure
        // on, and for the same reason the tests wrap their call of canopen().
        ASSERT_NO_FATAL_FAILURE(busOnline(standardModul(generation), generation, 'C'));
        vSetProgrammPfad(uiGetProgramFolder().c_str());
        vSetStatusByte(2, 0, 0x08);  // Pre-operational
        // This byte is the base of the control words expected later: 0x01 becomes 0xC1 for
        // Operational and 0x81 for Pre-operational.
        vSetControlByte(1, 0, 0x01);
        // Every PDO maps two receive and two transmit objects.
        for (int pdo = 1; pdo < iGetMaxAnzPDO(-1); ++pdo) {
            // The selected PDO decides whose value the next parameter calls touch, so it is set
            // before them. The highest index is iGetMaxAnzPDO(-1) - 1.
            cSetPdoNr(pdo);
            cSetParamValue(kRAnzahl, 0, nullptr, 2, 0.0);
            cSetParamValue(kTAnzahl, 0, nullptr, 2, 0.0);
        }
        cSetPdoNr(1);
        // The list is cleared only after ruhig(), so that the writes of this preparation do not
        // turn up in geschrieben() or steuerworte().
        ruhig();
        sim_->clearWrites();
    }
    void TearDown() override {
        // CANopenOhneEds points the program to a temporary folder that is deleted with the fixture
        // object; later tests need the real one again.
        vSetProgrammPfad(uiGetProgramFolder().c_str());
        SignalChain::TearDown();
    }

    // A function that returns a reference cannot use a fatal assertion. A number the window lacks
    // is therefore reported, and the first descriptor is returned in place of an access at index
    // -1.
    static const sParArray& desk(ParamFenster& f, int nr) {
        const int i = f.iDeskriptor(nr);
        EXPECT_GE(i, 0) << nr;
        return f.array[static_cast<std::size_t>(std::max(i, 0))];
    }
    static std::vector<int> werte(ParamFenster& f, int nr) { return ringWerte(desk(f, nr)); }
    // Turns a value into the item index that ringWaehlen() expects, or -1 if the ring does not
    // offer it. A value that occurs more than once, as the separator does, gives its first item.
    static int index(ParamFenster& f, int nr, int wert) {
        const std::vector<int> v = werte(f, nr);
        const auto it = std::find(v.begin(), v.end(), wert);
        return it == v.end() ? -1 : static_cast<int>(it - v.begin());
    }
    // Returns the value behind the selected item, not the item's index, so it can be compared
    // directly with a parameter value.
    static int gewaehlt(ParamFenster& f, int nr) {
        const sParArray& d = desk(f, nr);
        int w = 0;
        uiGetInt(d.iPanel, d.iCtrl, &w);
        return w;
    }
    // Takes an item index. Setting the index alone only moves the ring; the press is the commit
    // the window reacts to.
    static void ringWaehlen(ParamFenster& f, int nr, int item) {
        const sParArray& d = desk(f, nr);
        uiSetIndex(d.iPanel, d.iCtrl, item);
        orva_test::press(d.iPanel, d.iCtrl);
    }
    static bool gedimmt(ParamFenster& f, int nr) {
        const sParArray& d = desk(f, nr);
        return uiGetDimmed(d.iPanel, d.iCtrl);
    }
    static bool okGedimmt(ParamFenster& f) { return uiGetDimmed(f.panel[0].iPanel, f.panel[0].iOkBtn); }
    static std::string hinweis(ParamFenster& f) {
        std::string t;
        uiGetText(f.panel[0].iPanel, f.hinweis, &t);
        return t;
    }
    // A commit on a control that belongs to no descriptor: the window takes a
    // pass and does nothing.
    static void anstossen(ParamFenster& f) { orva_test::press(f.panel[0].iPanel, f.hinweis); }
    // A button of the window by its caption.
    static int knopf(ParamFenster& f, const std::string& text) {
        // Control numbers have gaps, so each one from 1 to 399 is asked for its existence before
        // its kind and caption are read. The first match wins.
        const int panel = f.panel[0].iPanel;
        for (int c = 1; c < 400; ++c)
            if (uiControlExists(panel, c) && uiGetControlKind(panel, c) == UI_COMMAND_BUTTON &&
                uiGetCaption(panel, c) == text)
                return c;
        ADD_FAILURE() << "no button " << text;
        // 0 lies outside the numbers searched, so it cannot be mistaken for a button that was
        // found.
        return 0;
    }
    // The dimming of the two "Mapping" captions.
    static std::vector<bool> mappingTitel(ParamFenster& f) {
        // One entry for each caption found, in the order of the control numbers. Comparing with a
        // vector of two therefore also checks that both captions exist.
        const int panel = f.panel[0].iPanel;
        std::vector<bool> v;
        for (int c = 1; c < 400; ++c) {
            std::string t;
            if (uiControlExists(panel, c) && uiGetControlKind(panel, c) == UI_TEXT_MSG &&
                uiGetText(panel, c, &t) == UI_OK && t == "Mapping")
                v.push_back(uiGetDimmed(panel, c));
        }
        return v;
    }
    // The status word as the status tick reads and stores it.
    static void statusLesen() {
        // The two generations keep the status under different item numbers, 1 for the second and
        // 32 for the first. Byte 2 holds the bus state that the window evaluates.
        const bool v2 = cGetQVLV2Flag() == 1;
        std::array<std::uint8_t, 2> b{};
        // If the read fails, the function ends here and the stored status bytes keep their old
        // values.
        ASSERT_EQ(iStatusHandling(1, 161, 2, b, v2 ? 1 : 32, 0, 0), 0);
        vSetStatusByte(1, 0, b[0]);
        vSetStatusByte(2, 0, b[1]);
    }
    // The control words the program wrote for channel 0, low byte first.
    std::vector<std::pair<int, int>> steuerworte() const {
        // The second generation sends the word as one number, so 0x00C1 gives the pair 0xC1, 0.
        // The first sends two single bytes, item 32 for the low and item 33 for the high one; the
        // pair is entered when the high byte arrives. A low part of -1 means that no low byte came
        // before it.
        std::vector<std::pair<int, int>> v;
        int low = -1;
        for (const auto& w : sim_->writes()) {
            if (GetParam() == 2 && w.code == 4 && w.item == 201 && w.instance == 0)
                v.emplace_back(static_cast<int>(w.number & 0xFF), static_cast<int>(w.number >> 8));
            if (GetParam() == 1 && w.code == 170 && w.item == 32) low = static_cast<int>(w.number);
            if (GetParam() == 1 && w.code == 170 && w.item == 33) v.emplace_back(low, static_cast<int>(w.number));
        }
        return v;
    }
    // The numbers the program wrote to a parameter, in order.
    std::vector<std::uint32_t> geschrieben(int nr) const {
        // iGetParamGruppeMC returns the position within the group and hands out the group through
        // the pointer; together they identify a write on the wire.
        std::vector<std::uint32_t> v;
        if (GetParam() == 2) {
            int gruppe = 0;
            const int pos = iGetParamGruppeMC(&gruppe, nr);
            for (const auto& w : sim_->writes())
                if (w.code == gruppe && w.item == pos) v.push_back(w.number);
        } else {
            // The first generation carries the value as text, which is converted so that both
            // generations can be compared with the same numbers.
            int gruppe = 0;
            const int pos = iGetParamGruppeMC(&gruppe, nr);
            for (const auto& w : sim_->writes())
                if (w.code == gruppe && w.item == pos) v.push_back(static_cast<std::uint32_t>(std::atoll(w.text.c_str())));
        }
        return v;
    }
};

TEST_P(CANopenWindow, TheMappingListsOfferWhatTheDescriptionFileAllows) {
    ASSERT_NO_FATAL_FAILURE(canopen(GetParam()));
    std::vector<EdsEintrag> eds;
    // The expected lists are built from the same file by the same function the window is compared
    // with. The checks on dummies, separators and limits below therefore look at the contents on
    // their own.
    ASSERT_EQ(iReadEDSFile(eds), EDS_GELESEN);
    std::vector<int> empfang, senden;
    for (const auto& e : vCANMappingListe(eds, true)) empfang.push_back(e.wert);
    for (const auto& e : vCANMappingListe(eds, false)) senden.push_back(e.wert);
    fahre(vInitCANParameter, {{[&](ParamFenster& f) {
              EXPECT_NE(uiGetPanelTitle(f.panel[0].iPanel).find(pcGetEDSFile(-1)), std::string::npos);
              // All four entries of a direction offer the same list, whether they are dimmed or
              // not.
              for (int nr = 30003; nr <= 30006; ++nr) EXPECT_EQ(werte(f, nr), empfang) << nr;
              for (int nr = 30008; nr <= 30011; ++nr) EXPECT_EQ(werte(f, nr), senden) << nr;
              // The receive lists begin with the dummies the file allows, 0007 down.
              ASSERT_GE(empfang.size(), 3u);
              EXPECT_EQ(std::vector<int>(empfang.begin(), empfang.begin() + 3), (std::vector<int>{0x700, 0x600, 0x500}));
              // No dummy in a transmit list; the profile segments are separated.
              for (int w : senden) EXPECT_TRUE(w == -1 || w > 0x700) << w;
              EXPECT_NE(std::find(senden.begin(), senden.end(), -1), senden.end());
              // Whatever the lists offer lies within the module's limits, so
              // the limit test never takes a chosen object back.
              for (const auto& [nr, liste] : {std::pair{kRObjekt1, empfang}, std::pair{kTObjekt1, senden}})
                  for (int w : liste)
                      if (w != kCANTrenner) {
                          EXPECT_GE(w, desk(f, nr).dMinVal) << nr;
                          EXPECT_LE(w, desk(f, nr).dMaxVal) << nr;
                      }
              // Two objects mapped: entries 3 and 4 are dimmed, the counts and 1, 2 not.
              EXPECT_FALSE(gedimmt(f, kRObjekt2));
              EXPECT_TRUE(gedimmt(f, kRObjekt3));
              EXPECT_TRUE(gedimmt(f, 30011));
              EXPECT_FALSE(gedimmt(f, kRAnzahl));
              EXPECT_FALSE(okGedimmt(f));
              EXPECT_EQ(mappingTitel(f), (std::vector<bool>{false, false}));
              abbrechen(f);
          }}});
    // A description file that is missing or faulty would have raised a message.
    EXPECT_TRUE(vTakeMeldungHistory().empty());
}

TEST_P(CANopenWindow, AMappingEntryIsSentAtOnceAndOkStoresIt) {
    const int generation = GetParam();
    ASSERT_NO_FATAL_FAILURE(canopen(generation));
    int neu = 0;
    fahre(vInitCANParameter, {{[&](ParamFenster& f) {
                                   // The window opens on the PDO selected in the program, which
                                   // canopen() left at 1.
                                   EXPECT_EQ(gezeigt(f, kPdo), 1);
                                   // The first object after the dummies that entry 2 does not hold yet.
                                   const std::vector<int> v = werte(f, kRObjekt2);
                                   // The bound 0x700 passes over the dummies and the separators
                                   // (-1) alike. The current value is passed over too, because the
                                   // write expected below needs a real change.
                                   for (int w : v)
                                       if (w > 0x700 && w != iGetIntParamValue(kRObjekt2, 0, 0)) {
                                           neu = w;
                                           break;
                                       }
                                   ASSERT_NE(neu, 0);
                                   // The choice is checked in the next step, after the window has
                                   // had a pass to handle it.
                                   ringWaehlen(f, kRObjekt2, index(f, kRObjekt2, neu));
                               }},
                               {[&](ParamFenster& f) {
                                   EXPECT_EQ(gewaehlt(f, kRObjekt2), neu);
                                   ok(f);
                               }}});
    EXPECT_EQ(iGetIntParamValue(kRObjekt2, 0, 0), neu);
    // Exactly one write: the value went out when it was chosen, and OK does not send it again.
    EXPECT_EQ(geschrieben(kRObjekt2), std::vector<std::uint32_t>{static_cast<std::uint32_t>(neu)});
    // The second generation has the module take over the PDO after the change.
    EXPECT_EQ(geschrieben(kPdoSpeichern),
              generation == 2 ? std::vector<std::uint32_t>{1} : std::vector<std::uint32_t>{});
    EXPECT_EQ(modul(kRObjekt2, 0), neu);
    // 164 is the command seen when a changed window is left by OK; leaving it by Cancel gives 165.
    EXPECT_EQ(sim_->commandsDone(), std::vector<int>{164});
    EXPECT_EQ(cGetSpeichernFlag(), 0);
}

TEST_P(CANopenWindow, ASeparatorChangesNothing) {
    ASSERT_NO_FATAL_FAILURE(canopen(GetParam()));
    const int vorher = iGetIntParamValue(kTObjekt1, 0, 0);
    int gezeigtVorher = 0;
    fahre(vInitCANParameter, {{[&](ParamFenster& f) {
                                   gezeigtVorher = gewaehlt(f, kTObjekt1);
                                   // A separator is an ordinary item of the ring and can be
                                   // selected, so the window itself has to refuse it.
                                   const int k = index(f, kTObjekt1, kCANTrenner);
                                   ASSERT_GE(k, 0);
                                   ringWaehlen(f, kTObjekt1, k);
                               }},
                               {[&](ParamFenster& f) {
                                   // The ring has gone back to the object it showed before, so
                                   // display and parameter still agree.
                                   EXPECT_EQ(gewaehlt(f, kTObjekt1), gezeigtVorher);
                                   abbrechen(f);
                               }}});
    EXPECT_EQ(iGetIntParamValue(kTObjekt1, 0, 0), vorher);
    EXPECT_TRUE(geschrieben(kTObjekt1).empty());
    EXPECT_TRUE(sim_->commandsDone().empty());  // nothing changed: no reload
}

TEST_P(CANopenWindow, TheCountsAndThePdoIndexDecideWhatIsShown) {
    ASSERT_NO_FATAL_FAILURE(canopen(GetParam()));
    // PDO 1 and PDO 2 get different values, count 2 with 0x201 against count 1 with 0x302, so that
    // the steps below can tell whose values are on show.
    cSetPdoNr(2);
    cSetParamValue(kRAnzahl, 0, nullptr, 1, 0.0);
    cSetParamValue(kRCobId, 0, nullptr, 0x302, 0.0);
    cSetPdoNr(1);
    cSetParamValue(kRCobId, 0, nullptr, 0x201, 0.0);
    fahre(vInitCANParameter, {{[&](ParamFenster& f) {
                                   EXPECT_EQ(gezeigt(f, kRCobId), 0x201);
                                   // With a count of 3 the third entry becomes usable while the
                                   // fourth stays dimmed.
                                   tippe(f, kRAnzahl, 3);
                               }},
                               {[&](ParamFenster& f) {
                                   EXPECT_FALSE(gedimmt(f, kRObjekt3));
                                   EXPECT_TRUE(gedimmt(f, 30006));
                                   tippe(f, kPdo, 2);
                               }},
                               {[&](ParamFenster& f) {
                                   // PDO 2's own values.
                                   EXPECT_EQ(gezeigt(f, kRCobId), 0x302);
                                   EXPECT_EQ(gezeigt(f, kRAnzahl), 1);
                                   EXPECT_FALSE(gedimmt(f, kRObjekt1));
                                   EXPECT_TRUE(gedimmt(f, kRObjekt2));
                                   // The answer has to be waiting before the entry is typed,
                                   // because the box opens while the window handles it.
                                   vMeldungScript({MELDUNG_PRESS_1});  // the range of the index
                                   tippe(f, kPdo, 9);
                               }},
                               {[&](ParamFenster& f) {
                                   // The 9 is replaced by the highest index there is, not by the
                                   // index shown before.
                                   EXPECT_EQ(gezeigt(f, kPdo), iGetMaxAnzPDO(-1) - 1);
                                   ok(f);
                               }}});
    // Moving to another PDO writes no count: the 3 typed for PDO 1 is the only one sent.
    EXPECT_EQ(geschrieben(kRAnzahl), std::vector<std::uint32_t>{3});
    // The rejected 9 never goes out; the module sees the index it was held to.
    EXPECT_EQ(geschrieben(kPdo), (std::vector<std::uint32_t>{1, 2, static_cast<std::uint32_t>(iGetMaxAnzPDO(-1) - 1)}));
    const auto boxen = vTakeMeldungHistory();
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_NE(boxen[0].text.find(std::to_string(iGetMaxAnzPDO(-1) - 1)), std::string::npos);
    // After OK the program stays on the PDO chosen last, so the count of PDO 1 can be read only
    // after switching back.
    EXPECT_EQ(iGetPdoNr(), iGetMaxAnzPDO(-1) - 1);
    cSetPdoNr(1);
    EXPECT_EQ(iGetIntParamValue(kRAnzahl, 0, 0), 3);
}

TEST_P(CANopenWindow, ATimeBeyondItsLimitIsHeldToIt) {
    ASSERT_NO_FATAL_FAILURE(canopen(GetParam()));
    fahre(vInitCANParameter, {{[&](ParamFenster& f) {
                                   vMeldungScript({MELDUNG_PRESS_1});  // the range message
                                   // 65535 is the largest value of 16 bits; 70000 lies above it
                                   // and is cut to the limit, not wrapped round to 4464.
                                   tippe(f, 30022, 70000);
                               }},
                               {[&](ParamFenster& f) {
                                   EXPECT_DOUBLE_EQ(gezeigt(f, 30022), 65535.0);
                                   ok(f);
                               }}});
    EXPECT_EQ(vTakeMeldungHistory().size(), 1u);
    double herzschlag = 0.0;
    // This parameter comes back through the pointer to double, so the one for int is left null.
    cGetParamValue(30022, 0, nullptr, nullptr, &herzschlag);
    EXPECT_DOUBLE_EQ(herzschlag, 65535.0);
    // The module holds the limited value too, so display, program and module agree.
    EXPECT_DOUBLE_EQ(modul(30022, 0), 65535.0);
    EXPECT_EQ(sim_->commandsDone(), std::vector<int>{164});
}

TEST_P(CANopenWindow, OperationalAndPreOperationalAreSwitchedOnTheWire) {
    const int generation = GetParam();
    ASSERT_NO_FATAL_FAILURE(canopen(generation));
    // Read before the window opens, to show at the end that switching the bus leaves the program's
    // own control word alone.
    const int wortVorher = iGetIntParamValue(kControlWortParam, 0, 0);
    std::vector<int> listeVorher;
    fahre(vInitCANParameter,
          {{[&](ParamFenster& f) {
               EXPECT_FALSE(okGedimmt(f));
               EXPECT_EQ(hinweis(f), "");
               listeVorher = werte(f, kRObjekt1);
               orva_test::press(f.panel[0].iPanel, knopf(f, "Operational"));
           }},
           {[&](ParamFenster& f) {
               // 0x01 from control byte 1 plus bits 7 and 6 gives 0xC1; the high byte stays 0.
               EXPECT_EQ(steuerworte(), (std::vector<std::pair<int, int>>{{0xC1, 0}}));
               // The status has to be fetched first and the window given its pass afterwards. The
               // other way round it would still see the old bus state.
               statusLesen();  // as the status tick would
               // Under the mask 0x0C both bits stand for Operational, 0x08 alone for
               // Pre-operational.
               EXPECT_EQ(cGetStatusByte(2, 0) & 0x0C, 0x0C);
               anstossen(f);
           }},
           {[&](ParamFenster& f) {
               EXPECT_NE(hinweis(f).find("'Operational'"), std::string::npos);
               EXPECT_FALSE(gedimmt(f, kPdo));
               // While the bus is Operational only the PDO index stays usable, so every PDO can
               // still be looked at but not changed.
               for (int nr : {kRAnzahl, kRObjekt1, kRCobId, kGuardZeit, 30022}) EXPECT_TRUE(gedimmt(f, nr)) << nr;
               orva_test::press(f.panel[0].iPanel, knopf(f, "Pre-Operational"));
           },
            [&](ParamFenster& f) { return okGedimmt(f); }},
           {[&](ParamFenster& f) {
               statusLesen();
               EXPECT_EQ(cGetStatusByte(2, 0) & 0x0C, 0x08);
               anstossen(f);
           }},
           {[&](ParamFenster& f) {
               EXPECT_EQ(hinweis(f), "");
               EXPECT_FALSE(gedimmt(f, kRObjekt1));
               EXPECT_FALSE(gedimmt(f, kGuardZeit));
               EXPECT_EQ(werte(f, kRObjekt1), listeVorher);  // the lists were built again
               abbrechen(f);
           },
            [&](ParamFenster& f) { return !okGedimmt(f); }}});
    // One word for each button, and the second clears just bit 6: 0xC1 becomes 0x81.
    EXPECT_EQ(steuerworte(), (std::vector<std::pair<int, int>>{{0xC1, 0}, {0x81, 0}}));
    // The program's own control byte and word stay as they were.
    EXPECT_EQ(cGetControlByte(1, 0), 0x01);
    EXPECT_EQ(iGetIntParamValue(kControlWortParam, 0, 0), wortVorher);
    // Switching the bus is no change of a parameter, so Cancel has nothing for the module to
    // reload.
    EXPECT_TRUE(sim_->commandsDone().empty());
}

TEST_P(CANopenWindow, ChangingTheNmtStartUpTellsThatARestartIsNeeded) {
    ASSERT_NO_FATAL_FAILURE(canopen(GetParam()));
    // Asked only after canopen(), because the flag depends on the module that is connected.
    if (!cGetCAN_NMTStartUpFlag()) GTEST_SKIP() << "this module has no NMT start-up setting";
    fahre(vInitCANParameter, {{[&](ParamFenster& f) {
                                   vMeldungScript({MELDUNG_PRESS_1});
                                   ringWaehlen(f, kNmt, index(f, kNmt, 2));
                               }},
                               {[&](ParamFenster& f) { abbrechen(f); }}});
    const auto boxen = vTakeMeldungHistory();
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_NE(boxen[0].text.find("Neustart"), std::string::npos);
    // The value was sent at once and is not taken back by a second write; the module gets its old
    // one through the reload, command 165.
    EXPECT_EQ(geschrieben(kNmt), std::vector<std::uint32_t>{2});
    // Cancel puts the program's value back and has the module reload its own.
    EXPECT_EQ(iGetIntParamValue(kNmt, 0, 0), 0);
    EXPECT_EQ(sim_->commandsDone(), std::vector<int>{165});
}

TEST_P(CANopenWindow, CancelPutsBackTheValuesOfEveryPdo) {
    ASSERT_NO_FATAL_FAILURE(canopen(GetParam()));
    cSetPdoNr(2);
    // The count of a PDO that is not on show when the window opens. The window has to remember it
    // as well, since step three changes it to 4.
    const int anzahl2 = iGetIntParamValue(kRAnzahl, 0, 0);
    cSetPdoNr(1);
    const int objekt1 = iGetIntParamValue(kRObjekt1, 0, 0);
    fahre(vInitCANParameter, {{[&](ParamFenster& f) {
                                   // A dummy is a valid choice in a receive list, and it differs
                                   // from the other objects by its value below 0x700.
                                   const int k = index(f, kRObjekt1, 0x500);  // Dummy unsigned8
                                   ASSERT_GE(k, 0);
                                   ringWaehlen(f, kRObjekt1, k);
                               }},
                               {[&](ParamFenster& f) { tippe(f, kPdo, 2); }},
                               {[&](ParamFenster& f) { tippe(f, kRAnzahl, 4); }},
                               {[&](ParamFenster& f) { abbrechen(f); }}});
    EXPECT_EQ(sim_->commandsDone(), std::vector<int>{165});
    EXPECT_EQ(cGetSpeichernFlag(), 0);
    // Cancel also undoes the change of the index: the window was left on PDO 2.
    EXPECT_EQ(iGetPdoNr(), 1);
    EXPECT_EQ(iGetIntParamValue(kRObjekt1, 0, 0), objekt1);
    cSetPdoNr(2);
    EXPECT_EQ(iGetIntParamValue(kRAnzahl, 0, 0), anzahl2);
    cSetPdoNr(1);
}

// A program folder without the description file, or with one that does not
// name itself: the window opens, tells so, dims the mapping, and the rest
// works.
class CANopenOhneEds : public CANopenWindow {
protected:
    QTemporaryDir ordner_;
    // Call this after canopen(), which sets the program folder to the real one. An empty text
    // creates no file at all.
    void ordnerSetzen(const std::string& inhalt) {
        ASSERT_TRUE(ordner_.isValid());
        if (!inhalt.empty()) {
            const std::string pfad = ordner_.path().toStdString() + "/" + pcGetEDSPath(-1);
            ASSERT_TRUE(QDir().mkpath(QString::fromStdString(pfad)));
            // The stream is a temporary and closes at the end of the statement, so the text is on
            // disk before the window reads it. Binary mode keeps the line ends as given.
            std::ofstream(pfad + "/" + pcGetEDSFile(-1), std::ios::binary) << inhalt;
        }
        vSetProgrammPfad(ordner_.path().toStdString().c_str());
    }
};

TEST_P(CANopenOhneEds, WithoutTheFileTheMappingIsDimmedAndTheRestWorks) {
    ASSERT_NO_FATAL_FAILURE(canopen(GetParam()));
    ASSERT_NO_FATAL_FAILURE(ordnerSetzen(""));
    vMeldungScript({MELDUNG_PRESS_1});
    fahre(vInitCANParameter, {{[&](ParamFenster& f) {
                                   EXPECT_NE(uiGetPanelTitle(f.panel[0].iPanel).find(pcGetEDSFile(-1)),
                                             std::string::npos);
                                   for (int nr : {kRAnzahl, kRObjekt1, kRObjekt2, kTAnzahl, kTObjekt1, 30011})
                                       EXPECT_TRUE(gedimmt(f, nr)) << nr;
                                   // The ring is not merely dimmed, it has no items, so there is
                                   // nothing in it that could be chosen by mistake.
                                   EXPECT_EQ(uiGetItemCount(desk(f, kRObjekt1).iPanel, desk(f, kRObjekt1).iCtrl), 0);
                                   EXPECT_EQ(mappingTitel(f), (std::vector<bool>{true, true}));
                                   EXPECT_FALSE(gedimmt(f, kGuardZeit));
                                   // A value outside the mapping must still be taken, sent and
                                   // stored while the mapping is out of use.
                                   tippe(f, kGuardZeit, 120);
                               }},
                               {[&](ParamFenster& f) { ok(f); }}});
    const auto boxen = vTakeMeldungHistory();
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0].title, pcGetEDSFile(-1));
    EXPECT_NE(boxen[0].text.find("EDS"), std::string::npos);
    double guard = 0.0;
    cGetParamValue(kGuardZeit, 0, nullptr, nullptr, &guard);
    EXPECT_DOUBLE_EQ(guard, 120.0);
    // Checks only that the time went out; the program's own value is compared above.
    EXPECT_FALSE(geschrieben(kGuardZeit).empty());
    EXPECT_EQ(sim_->commandsDone(), std::vector<int>{164});
}

TEST_P(CANopenOhneEds, AFileThatDoesNotNameItselfIsReportedAndChangesNothing) {
    ASSERT_NO_FATAL_FAILURE(canopen(GetParam()));
    // The section 6040 could be mapped, but the name in FileInfo differs from the file's own, so
    // the file is rejected as a whole.
    ASSERT_NO_FATAL_FAILURE(ordnerSetzen("[FileInfo]\nFileName=other.eds\n[6040]\nAccessType=rw\nPDOMapping=1\n"));
    std::vector<int> vorher;
    // Covers both counts and all eight entries. Rings that stay empty must not overwrite the
    // mapping the program already holds.
    for (int nr = 30002; nr <= 30011; ++nr) vorher.push_back(iGetIntParamValue(nr, 0, 0));
    vMeldungScript({MELDUNG_PRESS_1});
    fahre(vInitCANParameter, {{[&](ParamFenster& f) {
              EXPECT_TRUE(gedimmt(f, kRObjekt1));
              EXPECT_TRUE(gedimmt(f, kTAnzahl));
              abbrechen(f);
          }}});
    const auto boxen = vTakeMeldungHistory();
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_NE(boxen[0].text.find("fehlerhaft"), std::string::npos);
    std::vector<int> nachher;
    for (int nr = 30002; nr <= 30011; ++nr) nachher.push_back(iGetIntParamValue(nr, 0, 0));
    EXPECT_EQ(nachher, vorher);
    EXPECT_TRUE(geschrieben(kRObjekt1).empty());
    // A window that only reported the faulty file has changed nothing that would need storing.
    EXPECT_EQ(cGetSpeichernFlag(), 0);
}

// The section of the node settings keeps its one name in every language.
TEST_P(CANopenWindow, TheNodeSectionKeepsItsNameInEveryLanguage) {
    ASSERT_NO_FATAL_FAILURE(canopen(GetParam()));
    const int vorher = iGetSprache();
    // The window is opened anew for each language, as its captions are collected from a freshly
    // built panel.
    for (const auto& [sprache, titel, fremd] :
         {std::tuple{1, "Kommunikation", "Communication"}, std::tuple{2, "Kommunikation", "Communication"},
          std::tuple{0, "Kommunikation", "Communication"}}) {
        iSetSprache(sprache);
        std::vector<std::string> texte;
        fahre(vInitCANParameter, {{[&texte](ParamFenster& f) {
                  const int panel = f.panel[0].iPanel;
                  for (int c = 1; c < 400; ++c) {
                      std::string t;
                      if (uiControlExists(panel, c) && uiGetControlKind(panel, c) == UI_TEXT_MSG &&
                          uiGetText(panel, c, &t) == UI_OK)
                          texte.push_back(t);
                  }
                  abbrechen(f);
              }}});
        // Both directions are needed: the expected name must be there, and the translated one must
        // not appear beside it.
        EXPECT_NE(std::find(texte.begin(), texte.end(), titel), texte.end()) << sprache;
        EXPECT_EQ(std::find(texte.begin(), texte.end(), fremd), texte.end()) << sprache;
    }
    iSetSprache(vorher);
}

TEST_P(CANopenWindow, ScreenshotOfTheCANopenWindow) {
    const char* ordner = std::getenv("ORVA_SCREENSHOT_DIR");
    if (!ordner || GetParam() != 2) GTEST_SKIP() << "pictures are made by scripts/screenshots.sh";
    ASSERT_NO_FATAL_FAILURE(canopen(2));
    iSetSprache(1);
    // PDO 1 as a module maps channel 1: control word and set-point in,
    // status word and actual value out.
    for (const auto& [nr, wert] : {std::pair{30004, 0x630000}, std::pair{30009, 0x630100}, std::pair{kRCobId, 0x201},
                                   std::pair{30015, 0x181}, std::pair{30018, 0x80}, std::pair{30021, 0x81},
                                   std::pair{kNmt, 12}})
        cSetParamValue(nr, 0, nullptr, wert, 0.0);
    // These two parameters take their value from the double argument, so the integer one is 0;
    // those in the loop above do the opposite.
    cSetParamValue(30016, 0, nullptr, 0, 255.0);
    cSetParamValue(30022, 0, nullptr, 0, 1000.0);
    const std::string pfad = std::string(ordner) + "/canopen_parameters.png";
    fahre(vInitCANParameter, {{[&pfad](ParamFenster& f) {
              // Pending events are handled first, so that the panel is drawn before its picture is
              // saved.
              uiProcessSystemEvents();
              EXPECT_EQ(uiSavePanelPicture(f.panel[0].iPanel, pfad), UI_OK);
              abbrechen(f);
          }}});
}

INSTANTIATE_TEST_SUITE_P(Generations, CANopenWindow, testing::Values(1, 2));
// The derived fixture is a suite of its own and needs its own values. The tests of CANopenWindow
// are not repeated for it.
INSTANTIATE_TEST_SUITE_P(Generations, CANopenOhneEds, testing::Values(1, 2));

}  // namespace
