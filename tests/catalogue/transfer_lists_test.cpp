/*
 * Builds the transfer lists and the request codes for a chosen device state and compares them with
 * fixed expectations. Family, card, generation flag and indexes are set first; the list builders
 * and `ucGetPKEWert` work from that state, so a list is built again after each change. List
 * entries carry group and position, and those of the analysis list must agree with a direct lookup
 * in the group map. The remaining tests cover the request code, length and element index for a
 * number, and its access string.
 */
#include "catalogue/transfer_lists.h"
#include "catalogue/transfer_groups.h"
#include "catalogue/catalogue.h"
#include "device_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using geraettest::grundzustand;
using geraettest::setzeKarte;

class TransferLists : public ::testing::Test {
protected:
    void SetUp() override
    {
        grundzustand();
        vSetAnzAktKanaele(4);
        cSetKanalNr(0);
        vSetMagnetIndex(0);
    }
    void TearDown() override
    {
        grundzustand();
        vSetDevice(DEVICE_ZT4);
        cSetKanalNr(0);
        vSetMagnetIndex(0);
        // Puts 0 back into 103, which the element index test sets to 3; the stored value would
        // otherwise reach later tests.
        cSetParamValue(103, 0, nullptr, 0, 0.0);
    }
};

std::vector<int> nummern(const std::vector<DatenEintrag>& liste)
{
    std::vector<int> n;
    for (const auto& e : liste)
        n.push_back(e.nr);
    return n;
}

TEST_F(TransferLists, AnalysisListPerFamilyInSecondGeneration)
{
    struct Fall {
        int familie;
        bool tempSensor;
        std::vector<int> erwartet;
    };
    // The family and the sensor flag each add one number to the common four: 10005 for HX5 and
    // QRN, 10003 with the sensor, both in ascending place.
    const Fall faelle[] = {
        {DEVICE_ZT4, false, {10001, 10004, 10016, 10017}},
        {DEVICE_ZT4, true, {10001, 10003, 10004, 10016, 10017}},
        {DEVICE_HX5, false, {10001, 10004, 10005, 10016, 10017}},
        {DEVICE_QRN, false, {10001, 10004, 10005, 10016, 10017}},
    };
    for (const auto& f : faelle) {
        vSetDevice(f.familie);
        setzeKarte(2);
        vSetQVLV2Flag(1);
        vSetTempSensorFlag(f.tempSensor);
        vInitAnalyseDatenStruct("2");
        EXPECT_EQ(nummern(psGetAnalyseDaten()), f.erwartet) << "family " << f.familie;
        EXPECT_EQ(iGetAnalyseDatenAnzahl(), static_cast<int>(f.erwartet.size()));
        for (const auto& e : psGetAnalyseDaten()) {
            int g = 0;
            EXPECT_EQ(e.pos, iGetParamGruppeMC(&g, e.nr)) << e.nr;
            EXPECT_EQ(e.gruppe, g) << e.nr;
        }
    }
    // The entries carry their places in the group map.
    ASSERT_FALSE(psGetAnalyseDaten().empty());
    EXPECT_EQ(psGetAnalyseDaten().front().gruppe, 4);
    EXPECT_EQ(psGetAnalyseDaten().front().pos, 200);
}

TEST_F(TransferLists, AnalysisListLeavesOutWhatTheGenerationCannotTransfer)
{
    vSetDevice(DEVICE_HX5);
    setzeKarte(2);
    vSetQVLV2Flag(1);
    vInitAnalyseDatenStruct("2");
    ASSERT_GT(iGetAnalyseDatenAnzahl(), 0);
    // The first generation has no write entries for the live values.
    vSetQVLV2Flag(0);
    // Building again replaces the earlier content, so no delete is needed in between; the list
    // filled above has to come out empty.
    vInitAnalyseDatenStruct("2");
    EXPECT_EQ(iGetAnalyseDatenAnzahl(), 0);
    // A card-type tag no parameter carries gives an empty list as well.
    vSetQVLV2Flag(1);
    vInitAnalyseDatenStruct("7");
    EXPECT_EQ(iGetAnalyseDatenAnzahl(), 0);
    vInitAnalyseDatenStruct("2");
    vDeleteAnalyseDatenStruct();
    EXPECT_EQ(iGetAnalyseDatenAnzahl(), 0);
}

TEST_F(TransferLists, SteeringControllerListCarriesTheValueTypes)
{
    vSetDevice(DEVICE_QRN);
    setzeKarte(0);
    vSetQVLV2Flag(1);
    vInitQRNMainDatenStruct();
    const auto& liste = psGetQRNMainDaten();
    ASSERT_EQ(iGetQRNMainDatenAnzahl(), 38);
    EXPECT_EQ(liste.front().nr, 10027);
    EXPECT_EQ(liste.front().gruppe, 6);
    EXPECT_EQ(liste.front().pos, 209);
    EXPECT_EQ(liste[1].nr, 10850);
    EXPECT_EQ(liste[1].gruppe, 13);
    EXPECT_EQ(liste[1].pos, 200);
    // The two master arrays run in parallel: the index found for a number in the first picks its
    // type in the second. A number that is not found has to stop the test before that access,
    // hence the ASSERT.
    const auto master = MasterParamList();
    const auto typen = MasterParamTypes();
    for (const auto& e : liste) {
        const auto it = std::find(master.begin(), master.end(), e.nr);
        ASSERT_NE(it, master.end());
        EXPECT_EQ(e.typ, typen[static_cast<std::size_t>(it - master.begin())]) << e.nr;
    }
    vDeleteQRNMainDatenStruct();
    EXPECT_EQ(iGetQRNMainDatenAnzahl(), 0);
}

struct Pke {
    unsigned char ok;
    int index;
    int pke;
    int typ;
    int laenge;
};

// `index` goes in and comes back out: for a number with storage, -1 asks for the element currently
// selected and other values are taken as given. The start values 0xEE and 77 make an output that
// the call leaves unwritten stand out.
Pke pke(int nr, int schreiben, int index)
{
    Pke r{};
    unsigned char code = 0xEE;
    r.typ = r.laenge = 77;
    r.index = index;
    r.ok = ucGetPKEWert(nr, schreiben, &r.index, &code, &r.typ, &r.laenge);
    r.pke = code;
    return r;
}

TEST_F(TransferLists, WriteRequestCodesFollowTheDeviceNumberWidth)
{
    struct Fall {
        int familie;
        bool hochAufl;
        int nr;
        int art;
        int laenge;
    };
    const Fall faelle[] = {
        // 906: 2 bytes below 17 bits
        {DEVICE_ZT4, false, 906, 0x3, 4},  {DEVICE_HX5, false, 906, 0x2, 2},
        {DEVICE_RLQ, false, 906, 0x2, 2},  {DEVICE_QRN, false, 906, 0x3, 4},
        // 506: 2 bytes below 16 bits
        {DEVICE_HX5, false, 506, 0x3, 4},  {DEVICE_GN6, false, 506, 0x2, 2},
        {DEVICE_GN6, true, 506, 0x2, 2},   {DEVICE_ZT4, false, 506, 0x3, 4},
        // 4 bytes on RLQ, GN6, BZF; else by type
        {DEVICE_RLQ, false, 206, 0x3, 4},  {DEVICE_BZF, false, 514, 0x3, 4},
        // 2 bytes on ZT4, HX5, QRN; else by type
        {DEVICE_ZT4, false, 909, 0x2, 2},  {DEVICE_HX5, false, 1302, 0x2, 2},
        // fixed sizes
        {DEVICE_ZT4, false, 10903, 0xA, 1}, {DEVICE_ZT4, false, 10549, 0x2, 2},
        {DEVICE_HX5, false, 10584, 0x3, 4}, {DEVICE_ZT4, false, 200101, 0x2, 2},
        // texts
        {DEVICE_ZT4, false, 10544, 0x5, 65}, {DEVICE_ZT4, false, 100001, 0x5, 7},
        {DEVICE_HX5, false, 10541, 0x5, 30}, {DEVICE_ZT4, false, 200110, 0xA, 0},
        {DEVICE_ZT4, false, 10110, 0x5, 8},
    };
    for (const auto& f : faelle) {
        grundzustand();
        vSetDevice(f.familie);
        vSetGN6HighAuflFlag(f.hochAufl);
        vSetQVLV2Flag(1);
        const Pke r = pke(f.nr, 1, 0);
        EXPECT_EQ(r.ok, 1) << f.nr;
        // The upper four bits hold the request kind, the lower four the element index, which is 0
        // here; kind 0x3 therefore gives 0x30.
        EXPECT_EQ(r.pke, f.art * 16) << f.nr << " family " << f.familie;
        EXPECT_EQ(r.laenge, f.laenge) << f.nr << " family " << f.familie;
    }
}

TEST_F(TransferLists, RulesByFamilyFallBackToTheValueType)
{
    // 206 is a double: outside RLQ/GN6/BZF its size follows the type rule:
    // 4 bytes with width above 15 bits.
    vSetQVLV2Flag(1);
    vSetDevice(DEVICE_ZT4);
    EXPECT_EQ(pke(206, 1, 0).pke, 0x30);
    vSetDevice(DEVICE_HX5);
    EXPECT_EQ(pke(206, 1, 0).pke, 0x30);
}

TEST_F(TransferLists, FunctionTextsAndReads)
{
    vSetQVLV2Flag(1);
    vSetDevice(DEVICE_ZT4);
    const Pke f = pke(1103, 1, 0);
    EXPECT_EQ(f.pke, 0x50);
    EXPECT_EQ(f.laenge, cGetAnzahlFunktion());
    EXPECT_EQ(f.typ, 14);
    // A read uses kind 1 whatever the value type and announces no data, so index 2 gives 0x12 with
    // length 0 for texts and numbers alike.
    for (int nr : {906, 10544, 200110, 1103, 10006}) {
        const Pke r = pke(nr, 0, 2);
        EXPECT_EQ(r.ok, 1) << nr;
        EXPECT_EQ(r.pke, 0x12) << nr;
        EXPECT_EQ(r.laenge, 0) << nr;
        int typ = -1;
        pvGetParamInfo(&typ, nr, 0);
        EXPECT_EQ(r.typ, typ) << "a read keeps the stored type: " << nr;
    }
}

TEST_F(TransferLists, ElementIndexFromTheIndexKind)
{
    vSetQVLV2Flag(1);
    vSetDevice(DEVICE_ZT4);
    setzeKarte(2);
    ASSERT_EQ(cSetKanalNr(3), 0);
    Pke r = pke(10006, 1, -1);
    EXPECT_EQ(r.index, 3);
    EXPECT_EQ(r.pke, 0x33);
    // The explicit index wins over the selected channel 3. Only its lower four bits fit into the
    // code: 17 is 16 + 1, so the code is 0x31, while `index` returns the full 17.
    r = pke(10006, 1, 17);
    EXPECT_EQ(r.index, 17);
    EXPECT_EQ(r.pke, 0x31);

    vSetMagnetIndex(5);
    r = pke(909, 0, -1);
    EXPECT_EQ(r.index, 5);
    EXPECT_EQ(r.pke, 0x15);

    // controller: the value of 103, at most the active controllers minus one
    vSetAnzAktKanaele(4);
    // With 103 at 3 and two active controllers the index is limited to 2 - 1 = 1, giving 0x11 for
    // the read.
    cSetParamValue(103, 0, nullptr, 3, 0.0);
    ASSERT_EQ(cGetAnzAktRegler(), 2);
    r = pke(204, 0, -1);
    EXPECT_EQ(r.index, 1);
    EXPECT_EQ(r.pke, 0x11);

    // a parameter without index kind takes element 0
    r = pke(10544, 0, -1);
    EXPECT_EQ(r.index, 0);
}

TEST_F(TransferLists, NumbersWithoutStorageFormNoRequest)
{
    vSetQVLV2Flag(1);
    // Index 5 goes in and 0 comes back: when no request can be formed the outputs are overwritten
    // with zeros, so nothing of an earlier request remains in them.
    for (int nr : {10101, 0, 999, -1}) {
        const Pke r = pke(nr, 1, 5);
        EXPECT_EQ(r.ok, 0) << nr;
        EXPECT_EQ(r.index, 0);
        EXPECT_EQ(r.pke, 0);
        EXPECT_EQ(r.typ, 0);
        EXPECT_EQ(r.laenge, 0);
    }
    EXPECT_EQ(ucGetPKEWert(10544, 1, nullptr, nullptr, nullptr, nullptr), 1);
}

TEST_F(TransferLists, AccessStrings)
{
    struct Fall {
        int nr;
        const char* ohneHart;
        const char* mitHart;
    };
    // Of these numbers 10583 and 10584 alone change with the bus, from "wr" to "r" under letter
    // 'E'. Number 0 answers "wr" too, so the string does not prove that a number exists.
    const Fall faelle[] = {
        {210100, "r", "r"}, {10001, "r", "r"},   {10025, "r", "r"},   {10026, "wr", "wr"},
        {11548, "wr", "wr"}, {11556, "r", "r"},  {10542, "r", "r"},   {10541, "wr", "wr"},
        {1501, "w", "w"},   {200101, "w", "w"},  {100102, "w", "w"},  {100101, "r", "r"},
        {10583, "wr", "r"}, {10584, "wr", "r"},  {0, "wr", "wr"},     {101, "wr", "wr"},
        {33011, "r", "r"},  {33013, "wr", "wr"},
    };
    for (const auto& f : faelle) {
        setzeKarte(0, 'B');
        EXPECT_EQ(pcGetParameterWRStatus(f.nr), f.ohneHart) << f.nr;
        setzeKarte(0, 'E');
        // Two letters and the terminator just fit. The 'x' filling means the call itself has to
        // write the terminator, also after the one-letter "r".
        char text[3] = {'x', 'x', 'x'};
        vGetParameterWRStatus(f.nr, text);
        EXPECT_STREQ(text, f.mitHart) << f.nr;
    }
}

} // namespace
