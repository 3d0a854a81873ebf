// The card identity window: tool tips of the configuration string, the editor's
// rules, the identity file, and the window itself against the simulated module.
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "catalogue/state_params.h"
#include "catalogue/value_store.h"
#include "parwin/form_builder.h"
#include "catalogue/state_access.h"
#include "catalogue/names.h"
#include "comm/connection.h"
#include "comm/connection_test.h"
#include "common/test_env.h"
#include "common/window_helpers.h"
#include "core/device_state.h"
#include "mainwin/card_identity_texts.h"
#include "mainwin/card_identity_window.h"
#include "panel_fixture.h"
#include "sim/pty.h"
#include "sim/sim_module.h"
#include "sim/sim_ports.h"
#include "transfers/transfer_fixture.h"
#include "ui/language.h"
#include "ui/message_box.h"
#include "ui/text1252.h"
#include "ui/ui.h"

namespace {

TEST(CardIdentityTexts, ByteAndBitTipsFollowTheTables) {
    // Twenty characters reach just past the heading and the empty line, to the first letter of the
    // list of codes.
    EXPECT_EQ(sKonfigByteText(0).substr(0, 20), "Byte 0:  AnaEin_1\n\nX");
    EXPECT_EQ(sKonfigByteText(21), "Byte 21:  Feldbus\n\nA = ohne Feldbus\nB = mit Profibus DP\nC = mit CANopen\nD = mit J1939");
    EXPECT_EQ(sKonfigByteText(31).substr(0, 19), "Byte 31:  DigEin_6\n");
    EXPECT_EQ(sKonfigByteText(40), "Byte 40:  QRN Funktionen\n\nBit codiert");
    EXPECT_EQ(sKonfigByteText(50), "Byte 50:  Reserve\n\nBit codiert");
    // The positions run from 0 to 63, so 64 is the first one outside and gives an empty text.
    EXPECT_EQ(sKonfigByteText(64), "");
    EXPECT_EQ(sKonfigBitText(23, 2), "Temperatur-Sensor (Anzeige + Statistik)");
    EXPECT_EQ(sKonfigBitText(23, 7), "nicht benutzt");
    // The literal is split because the d and e after \xa4 are hexadecimal digits and would be read
    // as part of the escape. The two bytes are the UTF-8 form of the a with two dots.
    EXPECT_EQ(sKonfigBitText(40, 2), "Anzahl R\xc3\xa4" "der Bit 1");
    EXPECT_EQ(sKonfigBitText(30, 0), "nicht benutzt");
    EXPECT_EQ(sKonfigBitText(45, 3), "nicht benutzt");
}

TEST(CardIdentityTexts, EditorRules) {
    struct Fall {
        int wert;
        int ergebnis;
    };
    // The editor's value becomes a character by adding 48. 0x28 gives 88, which is X, and 0x48
    // gives 120, which is x, so both are refused. 0x80 sets the top bit, and for 0xA8, which
    // breaks both rules, the top bit decides the result.
    for (const Fall& f : {Fall{0x05, KONFIG_BIT_OK}, Fall{0x28, KONFIG_BIT_X}, Fall{0x48, KONFIG_BIT_X},
                          Fall{0x80, KONFIG_BIT_MSB}, Fall{0xA8, KONFIG_BIT_MSB}, Fall{0x3F, KONFIG_BIT_OK}})
        EXPECT_EQ(iKonfigBitWertPruefen(f.wert), f.ergebnis) << f.wert;

    // The string grows to 64 characters: 30 kept, 8 X and 26 zeros.
    const std::string k30(30, 'U');
    EXPECT_EQ(sKonfigVerlaengern(k30), k30 + std::string(8, 'X') + std::string(26, '0'));
    const std::string k35(35, 'U');
    // With 35 characters the last five are not kept: the string is cut back to 30 and filled as
    // above. From 38 characters on the X block counts as present, and only the zeros are added.
    EXPECT_EQ(sKonfigVerlaengern(k35), k30 + std::string(8, 'X') + std::string(26, '0')) << "from position 31";
    const std::string k38(38, 'U');
    EXPECT_EQ(sKonfigVerlaengern(k38), k38 + std::string(26, '0'));
    const std::string k64(64, 'U');
    EXPECT_EQ(sKonfigVerlaengern(k64), k64);

    // The two flags choose the length: both set gives 30, the first alone 38, and neither leaves
    // all 64.
    EXPECT_EQ(sKonfigKuerzen(k64, true, true).size(), 30u);
    EXPECT_EQ(sKonfigKuerzen(k64, true, false).size(), 38u);
    EXPECT_EQ(sKonfigKuerzen(k64, false, false).size(), 64u);
}

TEST(CardIdentityTexts, ByteLinesOfTheIdentityFile) {
    // A string of 24 characters is enough to show both kinds of line: bytes printed as their
    // character and bytes printed as bits.
    std::string k(24, 'U');
    k[5] = 'D';
    k[23] = '5';
    const std::string z = sKonfigDateiZeilen(k);
    EXPECT_NE(z.find("Byte  5: 68 \t= D\n"), std::string::npos);
    EXPECT_NE(z.find("Byte  9: 85 \t= U\n"), std::string::npos);
    EXPECT_NE(z.find("Byte 10: 85 \t= U\n"), std::string::npos);
    EXPECT_NE(z.find("Byte 23: 53 \t= 00000101\n"), std::string::npos);
    // U has code 85, and 85 minus 48 is 37, or 32 + 4 + 1, hence 00100101. Byte 23 holds '5' with
    // code 53 and gives 5 the same way.
    EXPECT_NE(z.find("Byte 22: 85 \t= 00100101\n"), std::string::npos) << "bit-coded: code - 48";
}

using orva_sim::Family;

// Fixture for the window tests. verbinde starts a simulated module and connects the program to it;
// offLineAmUsb then cuts that connection but leaves the module findable. It dereferences sim_, so
// verbinde has to come first.
class CardIdentityWindow : public panel_test::PanelTest {
protected:
    // A byte23 of 0 keeps the profile's own character at position 23. A test that connects again
    // stops the old module first, because this replaces it.
    void verbinde(char byte23 = 0) {
        auto profile = orva_sim::makeProfile(Family::ZT4, 2, 1);
        if (byte23) profile.configuration[23] = byte23;
        sim_ = std::make_unique<orva_sim::SimModule>(profile);
        ASSERT_TRUE(sim_->start());
        xfer_test::verbinde(*sim_, 2, 2);
        // The program is given the module's own configuration string, so both sides start from the
        // same identity.
        panel_test::setzeFaehigkeiten({static_cast<int>(Family::ZT4), 1, 2, sim_->profile().configuration, 2});
        iSetSprache(1);
    }
    // The program off-line and the module on the USB list, so that the window
    // connects for itself; the module stays listed while the result lives.
    [[nodiscard]] orva_sim::ListedPort offLineAmUsb() {
        // verbinde leaves the connection open, so it is closed and the flag cleared before the
        // interface is switched to USB.
        qvlClose();
        vSetKomFlag(0);
        vSetInterface(1);
        vSetSucheGeraetPause(0);
        return orva_sim::ListedPort(*sim_, true);
    }
    // The connection is closed before the module is stopped. The pointer is tested because it
    // stays null until verbinde has created a module.
    void TearDown() override {
        panel_test::PanelTest::TearDown();
        qvlClose();
        vSetKomFlag(0);
        iSetSprache(0);
        if (sim_) sim_->stop();
    }
    std::unique_ptr<orva_sim::SimModule> sim_;
    orva_test::TempDir dir_;
};

TEST_F(CardIdentityWindow, OnLineShowsTheIdentitySavesItAndOffersNoSetMode) {
    orva_test::WindowWatchdog watchdog;
    verbinde();
    const std::string datei = dir_.file("ident.txt");
    // The file name is queued before Save is pressed, so the file selection is answered without a
    // user.
    uiScriptFileSelection({datei});
    int modus = -1;
    std::string knopf;
    // vInitKartenIdent returns only when the window has closed, so what is to happen inside it is
    // registered beforehand. Each step registers the next one.
    orva_test::whenOpen(iGetKartenIdentPanel, [&](int p) {
        modus = iGetKartenIdentModus();
        knopf = uiGetCaption(p, iGetKartenIdentKnopf());
        // The service key does nothing on-line.
        vSetKartenIdentModusFuerTest(1);
        orva_test::press(p, iGetKartenIdentSpeichern());
        // Cancel waits until the file can be opened; otherwise the window could close before Save
        // has done its work.
        orva_test::whenOpen(iGetKartenIdentPanel, [](int p2) { orva_test::press(p2, iGetKartenIdentAbbrechen()); },
                            [&] { return std::ifstream(datei).good(); });
    });
    vInitKartenIdent();
    EXPECT_EQ(modus, 0);
    EXPECT_EQ(knopf, "Show");
    std::ifstream in(datei);
    std::stringstream s;
    s << in.rdbuf();
    const std::string text = s.str();
    // The file must contain the byte lines of the current string as one unbroken block.
    EXPECT_NE(text.find(sKonfigDateiZeilen(pucGetKonfigByte())), std::string::npos) << text;
    EXPECT_EQ(iGetKartenIdentPanel(), 0);
}

TEST_F(CardIdentityWindow, ScreenshotOfTheByteEditor) {
    orva_test::WindowWatchdog watchdog;
    verbinde();
    const char* ziel = std::getenv("ORVA_SCREENSHOT_DIR");
    // An unset or empty variable sends the picture to the temporary directory, so the editor is
    // tested even when no pictures are wanted.
    const std::string bild = ziel && *ziel ? std::string(ziel) + "/card_identity_byte_editor.png"
                                           : dir_.file("card_identity_byte_editor.png");
    int feld5 = -1;
    bool okVersteckt = false;
    orva_test::whenOpen(iGetKartenIdentPanel, [&](int p) {
        orva_test::press(p, iGetKartenIdentKnopf());
        orva_test::whenOpen(iGetSetHwPanel, [&](int hw) {
            uiGetInt(hw, iGetSetHwByte(5), &feld5);
            okVersteckt = !uiGetVisible(hw, iGetSetHwOk());
            EXPECT_EQ(uiSavePanelPicture(hw, bild), UI_OK);
            orva_test::press(hw, iGetSetHwExit());
            // The second wait ends when the editor's panel handle is 0 again, so Cancel is not
            // pressed in the identity window while the editor is still open.
            orva_test::whenOpen(iGetKartenIdentPanel, [](int p2) { orva_test::press(p2, iGetKartenIdentAbbrechen()); },
                                [] { return iGetSetHwPanel() == 0; });
        });
    });
    vInitKartenIdent();
    // The byte is cast to unsigned because a plain char above 127 may be negative, while the
    // editor's field shows 0 to 255.
    EXPECT_EQ(feld5, static_cast<unsigned char>(pucGetKonfigByte()[5]));
    EXPECT_TRUE(okVersteckt) << "Show mode: the editor only shows";
}

}  // namespace

namespace {

// Off-line the window reads through a connection of its own; when that fails,
// the configuration string and the identity are as they were and no window shows.
// The connection fails the same way for every user and machine: one listed
// port, and the command line wants another one that is not there.
TEST_F(CardIdentityWindow, OffLineAFailedConnectionLeavesTheIdentityAsItWas) {
    orva_test::WindowWatchdog watchdog;
    verbinde();
    // verbinde has connected the program and filled in an identity. The connection is dropped
    // here, so the window must try to make one for itself.
    qvlClose();
    vSetKomFlag(0);
    vSetInterface(0);
    // This port exists but has no module behind it. It is the one entry in the port list, and the
    // wanted port set below is not among them.
    orva_sim::Pty leer;
    ASSERT_TRUE(leer.ok());
    ::setenv("ORVA_PORTS", (leer.path() + " Nothing behind it").c_str(), 1);
    vSetDesiredRS232Port("/dev/orva-port-that-is-not-there");
    // The string has 4 + 34 = 38 characters and is checked to differ from the default one. If they
    // were equal, a reset to the default would go unnoticed.
    vSetKonfigByte("UUXX" + std::string(34, 'X'));
    const std::string konfig = pucGetKonfigByte();
    ASSERT_NE(konfig, std::string(pucGetDefKonfigByte(iGetDevice(), 0)));
    // A marker in the store: if the failed attempt cleared or overwrote the identity, this text
    // would be gone.
    cSetParamValue(10541, 0, "Vorher", 0, 0.0);
    vMeldungScript({MELDUNG_CLOSE, MELDUNG_CLOSE, MELDUNG_CLOSE, MELDUNG_CLOSE});
    bool gezeigt = false;
    QTimer beobachter;
    // The timer looks for the window every 5 ms while vInitKartenIdent is running. If the window
    // does appear, it is recorded and cancelled, so the test fails instead of waiting for a user.
    QObject::connect(&beobachter, &QTimer::timeout, [&] {
        if (iGetKartenIdentPanel() > 0 && !gezeigt) {
            gezeigt = true;
            orva_test::press(iGetKartenIdentPanel(), iGetKartenIdentAbbrechen());
        }
    });
    beobachter.start(5);
    vInitKartenIdent();
    beobachter.stop();
    EXPECT_FALSE(gezeigt);
    EXPECT_EQ(pucGetKonfigByte(), konfig);
    std::string typ;
    cGetParamValue(10541, 0, &typ, nullptr, nullptr);
    EXPECT_EQ(typ, "Vorher");
    EXPECT_EQ(cGetKomFlag(), 0);
    const auto meldungen = vTakeMeldungHistory();
    // The program's warning of a wanted port that is not there, in any language.
    EXPECT_TRUE(std::any_of(meldungen.begin(), meldungen.end(),
                            [](const auto& m) { return m.text.find("RS232") != std::string::npos &&
                                                       m.text.find("'COM'") != std::string::npos; }))
        << "the missing port is not reported";
    // The wanted port, the environment variable and the close flag are shared by the whole process
    // and are put back for the tests that follow.
    vSetDesiredRS232Port(NO_DESIRED_RS232_PORT);
    ::unsetenv("ORVA_PORTS");
    uiSetCloseFlag(false);
}

// Off-line with a module on the USB list: the window connects for itself, the
// service key turns it into the editor, and the bit editor refuses what it must.
TEST_F(CardIdentityWindow, OffLineSetModeEditsBitsAndCancelRestoresTheModule) {
    orva_test::WindowWatchdog watchdog;
    verbinde();
    const orva_sim::ListedPort port = offLineAmUsb();
    int modus = -1;
    std::string knopf, konfigImEditor;
    std::vector<std::string> meldungen;
    // The first action only switches the mode. The second waits until the mode reads 1, so that
    // caption and editor are those of Set mode.
    orva_test::whenOpen(iGetKartenIdentPanel, [&](int) {
        vSetKartenIdentModusFuerTest(1);
        orva_test::whenOpen(iGetKartenIdentPanel, [&](int p) {
            modus = iGetKartenIdentModus();
            knopf = uiGetCaption(p, iGetKartenIdentKnopf());
            orva_test::press(p, iGetKartenIdentKnopf());
            orva_test::whenOpen(iGetSetHwPanel, [&](int hw) {
                uiGetText(hw, iGetSetHwKonfig(), &konfigImEditor);
                // Position 40 is one of the bit-coded ones, so its button opens the bit editor on
                // top of the byte editor.
                orva_test::press(hw, iGetSetHwBit(40));
                orva_test::whenOpen(iGetSetBitPanel, [&](int b) {
                    // 0x28: bits 3 and 5, the character would be 'X'.
                    uiSetInt(b, iGetSetBitBox(3), 1);
                    orva_test::press(b, iGetSetBitBox(3));
                    uiSetInt(b, iGetSetBitBox(5), 1);
                    orva_test::press(b, iGetSetBitBox(5));
                    vMeldungScript({MELDUNG_CLOSE});
                    // The refusal shows a message, so its answer is queued before OK is pressed.
                    // The next step waits until that answer has been used and then finds the bit
                    // editor still open, which is why it leaves by Exit.
                    orva_test::press(b, iGetSetBitOk());
                    orva_test::whenOpen(iGetSetBitPanel, [&](int b2) {
                        orva_test::press(b2, iGetSetBitExit());
                        // The windows are left from the inside out: bit editor, byte editor,
                        // identity window. Each step waits until the handle of the window before
                        // it is 0.
                        orva_test::whenOpen(iGetSetHwPanel, [&](int hw2) {
                            orva_test::press(hw2, iGetSetHwExit());
                            orva_test::whenOpen(iGetKartenIdentPanel,
                                                [](int p2) { orva_test::press(p2, iGetKartenIdentAbbrechen()); },
                                                [] { return iGetSetHwPanel() == 0; });
                        }, [] { return iGetSetBitPanel() == 0; });
                    }, [] { return iMeldungScriptPending() == 0; });
                });
            });
        }, [] { return iGetKartenIdentModus() == 1; });
    });
    vInitKartenIdent();
    for (const auto& m : vTakeMeldungHistory()) meldungen.push_back(m.text);
    EXPECT_EQ(modus, 1);
    EXPECT_EQ(knopf, "Set");
    // The control returns UTF-8, where one character may take several bytes. Converted to code
    // page 1252, the size is the number of characters.
    EXPECT_EQ(sTo1252(konfigImEditor).size(), 64u) << "Set mode works on all 64 characters";
    EXPECT_NE(std::find(meldungen.begin(), meldungen.end(), "Bit-Kombination 'X' oder 'x' ist nicht erlaubt!"),
              meldungen.end());
    EXPECT_EQ(cGetKomFlag(), 0) << "the window leaves the program off-line";
}

// Cancel after an edit in Set mode sends the identity back and has the
// module store it only when that transfer went through.
TEST_F(CardIdentityWindow, CancelInSetModeStoresOnlyAfterAGoodTransfer) {
    // Both cases do the same edit and the same Cancel; they differ only in the fault injected just
    // before Cancel. Each pass gets a fresh module and connection.
    for (const bool fehler : {false, true}) {
        SCOPED_TRACE(fehler ? "failed transfer" : "good transfer");
        orva_test::WindowWatchdog watchdog;
        if (sim_) sim_->stop();
        verbinde();
        sim_->setIdentityWritable(true);
        const orva_sim::ListedPort port = offLineAmUsb();
        bool gesendet = false;
        orva_test::whenOpen(iGetKartenIdentPanel, [&](int) {
            vSetKartenIdentModusFuerTest(1);
            orva_test::whenOpen(iGetKartenIdentPanel, [&](int p) {
                orva_test::press(p, iGetKartenIdentKnopf());
                orva_test::whenOpen(iGetSetHwPanel, [&](int hw) {
                    // U and M are both accepted at position 0. Choosing the one that is not there
                    // makes sure the edit really changes the string.
                    const int neu = pucGetKonfigByte()[0] == 'U' ? 'M' : 'U';
                    uiSetInt(hw, iGetSetHwByte(0), neu);
                    orva_test::press(hw, iGetSetHwByte(0));
                    orva_test::press(hw, iGetSetHwOk());
                    orva_test::whenOpen(iGetKartenIdentPanel, [&](int p2) {
                        gesendet = true;
                        sim_->clearWireLog();
                        // The fault comes after the edit has gone through and the editor has
                        // closed, so it hits the transfer that Cancel starts.
                        if (fehler) sim_->injectFault({orva_sim::FaultKind::ErrorReply, 0, -1, 0, 1});
                        // Eight answers are queued so that messages shown on the way do not hold
                        // up the window. Those left over are cleared after it has closed.
                        vMeldungScript(std::vector<int>(8, MELDUNG_CLOSE));
                        orva_test::press(p2, iGetKartenIdentAbbrechen());
                    }, [] { return iGetSetHwPanel() == 0; });
                });
            }, [] { return iGetKartenIdentModus() == 1; });
        });
        // The number of commands done so far marks the start of this run. Searching from there
        // keeps an earlier store command from being counted.
        const auto vorher = sim_->commandsDone().size();
        vInitKartenIdent();
        vMeldungScriptClear();
        vTakeMeldungHistory();
        // In the failing case nothing is stored, which would also be true if Cancel had never been
        // reached. This check rules that out.
        ASSERT_TRUE(gesendet);
        const auto befehle = sim_->commandsDone();
        const bool gespeichert =
            std::find(befehle.begin() + static_cast<long>(vorher), befehle.end(), 164) != befehle.end();
        EXPECT_EQ(gespeichert, !fehler);
        EXPECT_EQ(cGetKomFlag(), 0);
        uiSetCloseFlag(false);
    }
}

// The identity file of a module with temperature sensor and operating hours,
// line by line as written by hand.
TEST_F(CardIdentityWindow, IdentityFileWithTemperaturesAndOperatingHours) {
    orva_test::WindowWatchdog watchdog;
    // The character '5' gives the bits 0 and 2, and bit 2 of byte 23 is the temperature sensor in
    // the tip texts.
    verbinde('5');
    vSetTempSensorFlag(1);
    vSetBetriebsStundenFlag(1);
    // Each parameter gets a value of its own, from 2 for 1502 to 9 for 1509, so swapped lines
    // would show. It is given as integer and as floating-point number, so it arrives whatever type
    // the parameter has.
    for (int p = 1502; p <= 1509; ++p) cSetParamValue(p, 0, nullptr, p - 1500, static_cast<double>(p - 1500));
    const std::string datei = dir_.file("ident.txt");
    uiScriptFileSelection({datei});
    orva_test::whenOpen(iGetKartenIdentPanel, [&](int p) {
        orva_test::press(p, iGetKartenIdentSpeichern());
        orva_test::whenOpen(iGetKartenIdentPanel, [](int p2) { orva_test::press(p2, iGetKartenIdentAbbrechen()); },
                            [&] { return std::ifstream(datei).good(); });
    });
    vInitKartenIdent();
    std::ifstream in(datei);
    std::stringstream s;
    s << in.rdbuf();
    const std::string text = s.str();

    // Builds the expected line from the parameter's name and stored value. The parameter's type
    // decides which of the two numbers is used, and both print with six decimals: 2 becomes
    // 2.000000.
    auto zeile = [](int p) {
        std::string name, t;
        int i = 0;
        double d = 0.0;
        cGetParamName(name, p, 0, 0);
        cGetParamValue(p, 0, &t, &i, &d);
        char buf[64];
        std::snprintf(buf, sizeof buf, "%f", bFormTypeIsDouble(iGetParamTypeOf(p)) ? d : static_cast<double>(i));
        return name + ": " + buf + "\n";
    };
    std::string kopf;
    for (int p = 1502; p <= 1509; ++p) kopf += zeile(p);
    // The head ends with parameter 1520 between two empty lines, after the eight lines of 1502 to
    // 1509.
    kopf += "\n" + zeile(1520) + "\n";
    EXPECT_EQ(text.substr(0, kopf.size()), kopf);
    const std::string konfig = pucGetKonfigByte();
    ASSERT_EQ(konfig[23], '5');
    const std::string fuss = "\n" + sKonfigDateiZeilen(konfig);
    // The sizes are unsigned, so a text shorter than the foot would make the subtraction below
    // wrap round to a huge position.
    ASSERT_GE(text.size(), fuss.size());
    EXPECT_EQ(text.substr(text.size() - fuss.size()), fuss);
    EXPECT_NE(text.find("\nByte  9: "), std::string::npos);
    EXPECT_NE(text.find("\nByte 10: "), std::string::npos);
    EXPECT_NE(text.find("\nByte 23: 53 \t= 00000101\n"), std::string::npos);
    // One "label: value" line per control of the window between the head and the byte lines.
    std::istringstream mitte(text.substr(kopf.size(), text.size() - fuss.size() - kopf.size()));
    int zeilen = 0;
    // The loop counts the lines as it checks them, and an empty line would fail for want of a
    // colon. The count after it makes sure that the middle part was not simply empty.
    for (std::string z; std::getline(mitte, z); ++zeilen) EXPECT_NE(z.find(": "), std::string::npos) << z;
    EXPECT_GE(zeilen, 4);
}

}  // namespace

namespace {

// Returns the text as the control holds it, in UTF-8. Callers that compare it with the module's
// bytes convert it with sTo1252 first.
std::string feldText(int panel, int control) {
    std::string t;
    uiGetText(panel, control, &t);
    return t;
}

// A configuration string the hardware check refuses never reaches the module:
// neither an edit of the string field nor the byte editor's OK sends it, while
// an accepted edit goes out at once.
TEST_F(CardIdentityWindow, RejectedConfigurationStringsAreNeverSent) {
    // The ways a string can be offered: a good edit in the field, a refused edit in the field, and
    // OK in the byte editor while the string is already one the check refuses.
    enum class Weg { FeldGut, FeldFalsch, EditorOkFalsch };
    for (const Weg weg : {Weg::FeldGut, Weg::FeldFalsch, Weg::EditorOkFalsch}) {
        SCOPED_TRACE(static_cast<int>(weg));
        orva_test::WindowWatchdog watchdog;
        if (sim_) sim_->stop();
        verbinde();
        if (weg == Weg::EditorOkFalsch) {
            // The module itself holds a string the check refuses ('Z' is no input letter).
            auto profile = sim_->profile();
            // The running module is stopped and a new one started from the changed profile. That
            // way the refused string comes from the module itself and not from an edit.
            sim_->stop();
            profile.configuration[0] = 'Z';
            sim_ = std::make_unique<orva_sim::SimModule>(profile);
            ASSERT_TRUE(sim_->start());
            xfer_test::verbinde(*sim_, 2, 2);
        }
        sim_->setIdentityWritable(true);
        const orva_sim::ListedPort port = offLineAmUsb();
        std::string vorher, nachher, neu;
        bool editorBliebOffen = false;
        orva_test::whenOpen(iGetKartenIdentPanel, [&](int) {
            vSetKartenIdentModusFuerTest(1);
            orva_test::whenOpen(iGetKartenIdentPanel, [&](int p) {
                // Writes made before this point are forgotten, so the checks at the end see only
                // what the edit, OK or Cancel sent.
                sim_->clearWrites();
                vorher = sTo1252(feldText(p, iGetKartenIdentKonfigCtrl()));
                if (weg == Weg::EditorOkFalsch) {
                    orva_test::press(p, iGetKartenIdentKnopf());
                    orva_test::whenOpen(iGetSetHwPanel, [&](int hw) {
                        vMeldungScript({MELDUNG_CLOSE});
                        orva_test::press(hw, iGetSetHwOk());
                        // Once the message has been answered, the byte editor is looked for again.
                        // Finding it proves that OK did not close it, and Exit then leaves it
                        // without sending.
                        orva_test::whenOpen(iGetSetHwPanel, [&](int hw2) {
                            editorBliebOffen = true;
                            orva_test::press(hw2, iGetSetHwExit());
                            orva_test::whenOpen(iGetKartenIdentPanel,
                                                [](int p2) { orva_test::press(p2, iGetKartenIdentAbbrechen()); },
                                                [] { return iGetSetHwPanel() == 0; });
                        }, [] { return iMeldungScriptPending() == 0; });
                    });
                    // Leaves this action only, since the rest of it edits the string field.
                    return;
                }
                neu = vorher;
                // The good edit swaps U and M so that the string really changes. Z makes the other
                // one a string the check refuses.
                neu[0] = weg == Weg::FeldGut ? (vorher[0] == 'U' ? 'M' : 'U') : 'Z';
                uiSetText(p, iGetKartenIdentKonfigCtrl(), sFrom1252(neu));
                vMeldungScript({MELDUNG_CLOSE});
                orva_test::press(p, iGetKartenIdentKonfigCtrl());
                // A good edit shows no message, so its sign of completion is a write at the
                // module. A refused edit writes nothing, so there the used-up answer is the sign.
                orva_test::whenOpen(iGetKartenIdentPanel, [&](int p2) {
                    nachher = sTo1252(feldText(p2, iGetKartenIdentKonfigCtrl()));
                    vMeldungScript(std::vector<int>(8, MELDUNG_CLOSE));
                    orva_test::press(p2, iGetKartenIdentAbbrechen());
                }, [&] { return weg == Weg::FeldGut ? !sim_->writes().empty() : iMeldungScriptPending() == 0; });
            }, [] { return iGetKartenIdentModus() == 1; });
        });
        vInitKartenIdent();
        // After a good edit some queued answers may be left over, and they must not reach the next
        // pass.
        vMeldungScriptClear();
        const auto meldungen = vTakeMeldungHistory();
        const bool gemeldet = std::any_of(meldungen.begin(), meldungen.end(), [](const auto& m) {
            return m.text == "Die Hardware-Konfiguration ist falsch!\nEs wird wieder der alte Wert hergestellt!";
        });
        const auto writes = sim_->writes();
        // A write without text is passed over before its first character is looked at.
        const bool falschGesendet = std::any_of(writes.begin(), writes.end(), [](const auto& w) {
            return !w.text.empty() && w.text[0] == 'Z';
        });
        switch (weg) {
        case Weg::FeldGut:
            EXPECT_FALSE(gemeldet);
            // The first 30 characters are compared because the string may go out in a shortened
            // form, and 30 is the shortest length sKonfigKuerzen gives in the tests above.
            EXPECT_TRUE(std::any_of(writes.begin(), writes.end(),
                                    [&](const auto& w) { return w.text.substr(0, 30) == neu.substr(0, 30); }))
                << "an accepted string goes out at once";
            break;
        case Weg::FeldFalsch:
            EXPECT_TRUE(gemeldet);
            EXPECT_FALSE(falschGesendet);
            EXPECT_TRUE(writes.empty()) << "nothing is sent for a refused edit, nor restored by Cancel";
            EXPECT_EQ(nachher, vorher) << "the field shows the old string again";
            break;
        case Weg::EditorOkFalsch:
            EXPECT_TRUE(gemeldet);
            EXPECT_TRUE(editorBliebOffen) << "a refused string keeps the byte editor open";
            EXPECT_FALSE(falschGesendet);
            EXPECT_TRUE(writes.empty());
            break;
        }
        EXPECT_EQ(cGetKomFlag(), 0);
        uiSetCloseFlag(false);
    }
}

// A byte without a character of its own (0x8F, a code the page leaves free)
// shows its code in the string field; an edit of another character sends it
// back as the byte it was, and the field shows its code again.
TEST_F(CardIdentityWindow, ACodeShownInTheFieldGoesBackAsItsByte) {
    orva_test::WindowWatchdog watchdog;
    // The byte goes to position 23 of the module's string, away from the first character, which is
    // the one edited below.
    verbinde('\x8F');
    sim_->setIdentityWritable(true);
    const orva_sim::ListedPort port = offLineAmUsb();
    std::string gezeigt, nachher, neu;
    orva_test::whenOpen(iGetKartenIdentPanel, [&](int) {
        vSetKartenIdentModusFuerTest(1);
        orva_test::whenOpen(iGetKartenIdentPanel, [&](int p) {
            sim_->clearWrites();
            // Two forms are kept side by side: the raw bytes expected at the module and the text
            // as the field shows it. In the second the one byte has become a longer code, so the
            // two cannot be compared directly.
            neu = pucGetKonfigByte();
            gezeigt = feldText(p, iGetKartenIdentKonfigCtrl());
            // The user types over the first character.
            std::string getippt = gezeigt;
            // The new letter goes into both forms at once. Index 0 means the same character in
            // each, because the longer code comes later in the text.
            getippt[0] = neu[0] = neu[0] == 'U' ? 'M' : 'U';
            uiSetText(p, iGetKartenIdentKonfigCtrl(), getippt);
            vMeldungScript(std::vector<int>(8, MELDUNG_CLOSE));
            orva_test::press(p, iGetKartenIdentKonfigCtrl());
            // Once the string went out (or a message refused it).
            orva_test::whenOpen(iGetKartenIdentPanel, [&](int p2) {
                // Eight answers were queued, so fewer than eight pending means that a message
                // appeared. Waiting for either sign keeps a refused edit from holding up the test.
                nachher = feldText(p2, iGetKartenIdentKonfigCtrl());
                orva_test::press(p2, iGetKartenIdentAbbrechen());
            }, [&] { return !sim_->writes().empty() || iMeldungScriptPending() < 8; });
        }, [] { return iGetKartenIdentModus() == 1; });
    });
    vInitKartenIdent();
    vMeldungScriptClear();
    vTakeMeldungHistory();
    // Guards the access to position 23 below. The string is empty if the window never reached Set
    // mode.
    ASSERT_GT(neu.size(), 23u);
    EXPECT_EQ(neu[23], '\x8F');
    EXPECT_NE(gezeigt.find("⟨8F⟩"), std::string::npos) << gezeigt;
    EXPECT_NE(nachher.find("⟨8F⟩"), std::string::npos) << nachher;
    const auto writes = sim_->writes();
    // The whole string is compared, so a byte replaced by a question mark or sent as its displayed
    // code would not match.
    EXPECT_TRUE(std::any_of(writes.begin(), writes.end(), [&](const auto& w) { return w.text == neu; }))
        << "the edited string goes out with its byte 0x8F";
    EXPECT_EQ(cGetKomFlag(), 0);
}

}  // namespace
