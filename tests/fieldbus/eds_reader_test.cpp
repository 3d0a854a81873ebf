// The device description reader: the mappable objects and dummy entries of
// small fixtures, the reports of a missing or faulty file, and the files the
// program ships.
#include <gtest/gtest.h>

#include <ini.h>

#include <QTemporaryDir>
#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "catalogue/value_store.h"
#include "core/device_state.h"
#include "fieldbus/eds_reader.h"
#include "ui/message_box.h"
#include "ui/ui.h"

namespace {

// Parses a description held in memory under the fixed name TEST.eds and checks the result code.
// The entries come back whatever that code was, so a caller can also check that a refused text
// yields none.
std::vector<EdsEintrag> lesen(const std::string& text, int erwartet = EDS_GELESEN) {
    std::vector<EdsEintrag> e;
    EXPECT_EQ(iParseEDSText(text, "TEST.eds", e), erwartet);
    return e;
}

// A text must name the file it was read as, or the reader refuses it, so the fixtures meant to be
// read begin with this header. The case differs from TEST.eds in lesen(), which makes these tests
// depend on a comparison that ignores case.
const std::string kKopf = "[FileInfo]\nFileName=test.EDS\n";

TEST(EdsReader, ObjectsComeLastToFirstWithTheirTextsCodesAndFlags) {
    const std::string text = kKopf +
                             "[6040]\nParameterName=Controlword\nAccessType=rww\nPDOMapping=1\n"
                             "[2000sub1]\nParameterName=Input\nAccessType=ro\nPDOMapping=1\n"
                             "[2000sub10]\nAccessType=wo\nParameterName=Sixteen\nPDOMapping=1\n"   // keys in another order
                             "[2001]\nParameterName = Spaced\nAccessType = const\nPDOMapping = 1\n"  // blanks around '='
                             "[2002]\nParameterName=NoAccess\nPDOMapping=1\n"                       // no AccessType: no bits
                             "[2003]\nParameterName=NotMapped\nAccessType=rw\nPDOMapping=0\n"
                             "[2004]\nParameterName=Rwr\nAccessType=RWR\nPDOMapping=1\n"
                             "[Comments]\nPDOMapping=1\n";                                          // no object index
    const auto e = lesen(text);
    ASSERT_EQ(e.size(), 6u);
    struct Fall {
        const char* text;
        std::uint32_t code;
        std::uint8_t flags;
    };
    // A code is the object index shifted left by eight bits plus the subindex, which is read as
    // hexadecimal: 2000sub10 gives 0x2000 * 256 + 0x10 = 0x200010. In the flags, bit 0 stands for
    // write and bit 1 for read: wo gives 1, ro gives 2, rww and RWR give 3, const gives 0. Of the
    // eight sections after the header, 2003 is not mapped and Comments is no object, which leaves
    // six.
    const Fall faelle[] = {
        {"2004.0  (Rwr)", 0x200400, 3},     {"2002.0  (NoAccess)", 0x200200, 0}, {"2001.0  (Spaced)", 0x200100, 0},
        {"2000.10  (Sixteen)", 0x200010, 1}, {"2000.1  (Input)", 0x200001, 2},    {"6040.0  (Controlword)", 0x604000, 3},
    };
    for (std::size_t i = 0; i < e.size(); ++i) {
        EXPECT_EQ(e[i].text, faelle[i].text) << i;
        EXPECT_EQ(e[i].code, faelle[i].code) << i;
        EXPECT_EQ(e[i].flags, faelle[i].flags) << i;
    }
}

TEST(EdsReader, DummiesFollowTheObjectsWhereverTheirSectionStands) {
    // The entry set to 0 must not appear. 0007 stands before 0003 here, yet 0003 is expected
    // first, with code 3 * 256 = 768.
    const std::string dummy = "[DummyUsage]\nDummy0001=0\nDummy0007=1\nDummy0003=1\n";
    for (const bool zuletzt : {false, true}) {
        const std::string obj = "[6041]\nParameterName=Statusword\nAccessType=ro\nPDOMapping=1\n";
        const auto e = lesen(kKopf + (zuletzt ? obj + dummy : dummy + obj));
        ASSERT_EQ(e.size(), 3u) << zuletzt;
        EXPECT_EQ(e[0].code, 0x604100u);
        EXPECT_EQ(e[1].text, "Dummy mapping  (integer16)");
        EXPECT_EQ(e[1].code, 768u);
        EXPECT_EQ(e[1].flags, 3);
        EXPECT_EQ(e[2].text, "Dummy mapping  (unsigned32)");
        EXPECT_EQ(e[2].code, 0x700u);
    }
    // Without any mappable object the dummies still come.
    EXPECT_EQ(lesen(kKopf + dummy).size(), 2u);
}

TEST(EdsReader, LongTextsAreCutAndTheListIsBounded) {
    std::string text = kKopf + "[6040]\nParameterName=" + std::string(300, 'x') + "\nAccessType=" +
                       std::string(40, 'r') + "rw\nPDOMapping=1\n";
    auto e = lesen(text);
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].text.size(), kEdsTextMax);
    EXPECT_EQ(e[0].flags, 0);  // "rw" lies beyond the 19 characters read
    text = kKopf + "[DummyUsage]\nDummy0002=1\n";
    // The section names repeat after ten, so sections of the same name must each count as an entry
    // for the list to fill up.
    for (int i = 0; i < kEdsKapazitaet + 5; ++i) text += "[2100sub" + std::to_string(i % 10) + "]\nPDOMapping=1\n";
    e = lesen(text);
    EXPECT_EQ(e.size(), static_cast<std::size_t>(kEdsKapazitaet));
    EXPECT_NE(e.back().text.find("2100"), std::string::npos);  // the dummy finds no room
}

TEST(EdsReader, AFileThatDoesNotNameItselfIsFaulty) {
    // The mappable object would give an entry if the name matched, so the empty list shows that a
    // refused text leaves nothing behind. The result code is the same as for a missing file.
    const auto e = lesen("[FileInfo]\nFileName=other.eds\n[6040]\nPDOMapping=1\n", EDS_KEINE_DATEI);
    EXPECT_TRUE(e.empty());
}

TEST(EdsReader, AMissingFileIsReportedWithItsNameAsTitle) {
    QTemporaryDir dir;
    vResetOrvadefState();
    // The new temporary folder is empty, so the description file of the chosen device cannot be
    // found there.
    vSetProgrammPfad(dir.path().toStdString().c_str());
    vSetDevice(DEVICE_HX5);
    cSetParamValue(100105, 0, nullptr, 1, 0);  // information boxes shown
    vTakeMeldungHistory();
    vMeldungScript({MELDUNG_PRESS_1});
    // The list starts with an entry in it to show that a failed read empties it as well.
    std::vector<EdsEintrag> e{{"x", 1, 1}};
    EXPECT_EQ(iReadEDSFile(e), EDS_KEINE_DATEI);
    EXPECT_TRUE(e.empty());
    const auto boxes = vTakeMeldungHistory();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].title.find("KVRHX5C1.eds"), std::string::npos);
    EXPECT_NE(boxes[0].text.find("EDS"), std::string::npos);
}

// section -> key -> value, as the ini reader gives them.
using IniDaten = std::map<std::string, std::map<std::string, std::string>>;
// Returning 1 tells inih to go on, as 0 would count as an error on that line. A key that occurs
// twice in a section keeps its last value.
int iniHandler(void* user, const char* section, const char* name, const char* value) {
    (*static_cast<IniDaten*>(user))[section][name ? name : ""] = value ? value : "";
    return 1;
}

TEST(EdsReader, EveryShippedFileGivesEntriesAndIsWellFormed) {
    struct Geraet {
        int familie;
        int ac, lph;
    };
    const Geraet geraete[] = {{DEVICE_ZT4, 0, 0}, {DEVICE_ZT4, 1, 0}, {DEVICE_RLQ, 0, 0}, {DEVICE_RLQ, 0, 1},
                              {DEVICE_HX5, 0, 0}, {DEVICE_GN6, 0, 0}, {DEVICE_BZF, 0, 0}, {DEVICE_QRN, 0, 0}};
    for (const Geraet& g : geraete) {
        vResetOrvadefState();
        vSetProgrammPfad(uiGetProgramFolder().c_str());
        vSetDevice(g.familie);
        vSetZT4ACTyp(g.ac);
        vSetLPHFlag(g.lph);
        SCOPED_TRACE(pcGetEDSFile(-1));
        vTakeMeldungHistory();
        std::vector<EdsEintrag> e;
        ASSERT_EQ(iReadEDSFile(e), EDS_GELESEN);
        EXPECT_TRUE(vTakeMeldungHistory().empty());
        EXPECT_GE(e.size(), 8u);
        // The ini reader takes the whole file; the object lists' counts match
        // their entries and every object they name has its section.
        IniDaten ini;
        std::ifstream in(sEDSDateiPfad());
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // inih returns 0 only if no line failed; otherwise it gives the number of the first faulty
        // line or a negative value.
        ASSERT_EQ(ini_parse_string(text.c_str(), iniHandler, &ini), 0);
        EXPECT_EQ(ini["FileInfo"]["FileName"], pcGetEDSFile(-1));
        for (const char* pflicht : {"DeviceInfo", "DummyUsage", "1000", "1001", "1018"}) EXPECT_TRUE(ini.count(pflicht)) << pflicht;
        for (const char* liste : {"MandatoryObjects", "OptionalObjects", "ManufacturerObjects"}) {
            ASSERT_TRUE(ini.count(liste)) << liste;
            auto& l = ini[liste];
            const int n = std::stoi(l["SupportedObjects"]);
            // The count key is itself in the map: with SupportedObjects=3 there are the keys 1, 2
            // and 3 and that one, so four. This check has to come before the loop, because looking
            // up a missing number with [] would add it and change the size.
            EXPECT_EQ(static_cast<int>(l.size()), n + 1) << liste;
            for (int i = 1; i <= n; ++i) {
                const std::string idx = l[std::to_string(i)];
                // An entry has the form 0x1000. The length is asserted first because substr(2),
                // which cuts off the 0x to get the section name, throws on a string shorter than
                // two characters. The map compares names exactly, so hex letters must have the
                // same case in the list and in the section header.
                ASSERT_EQ(idx.size(), 6u) << liste << i;
                EXPECT_TRUE(ini.count(idx.substr(2))) << idx;
            }
        }
    }
}

}  // namespace
