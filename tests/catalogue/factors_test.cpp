// Scale factors, conversion codes, decimals and factor parameters.
#include "value_fixture.h"
#include "catalogue/factors.h"

using namespace werttest;

namespace {

// One row: the state to build and the answers three lookups must give for nr. code and factor
// belong to cGetParamFaktor, decimals to cGetParamKomma, factorParam to iGetParamFaktorNr.
struct FacCase {
    const char* what;
    int nr;
    // Runs after the general values are written, so a row can replace them: the 200112 rows set
    // 11543, which the loop has already filled.
    std::function<void()> setup;
    // Rows with code 0, 4, 5 or 6 expect the factor 1.0; another factor appears only with code 1
    // or 2.
    int code;
    double factor;
    int decimals;  // -1: not held
    // 0 when no number is expected. It need not be the parameter whose value became the factor:
    // 605 with 201 = 0 and the new set-point flag expects the value of 11528 but the number 11531,
    // and 1206 with 1201 = 5 expects the value of 11553 but 0.
    int factorParam;
};

class FactorTable : public CatalogueValues, public ::testing::WithParamInterface<FacCase> {};

TEST_P(FactorTable, CodeFactorDecimalsAndFactorParameter)
{
    const FacCase& c = GetParam();
    // Parameter 11528 gets 0.11528, 11531 gets 0.11531 and so on, so a factor taken from the wrong
    // parameter shows its number in the failed comparison.
    for (int n = 11521; n <= 11556; ++n)
        setDbl(n, n / 100000.0);  // distinct stand-ins for the module's factors
    // 10905 lies outside the loop's range; the row for 10901 expects this 0.5 back.
    setDbl(10905, 0.5);
    // A nullptr in the row makes an empty std::function, which would throw std::bad_function_call
    // when called.
    if (c.setup)
        c.setup();
    // No row expects a negative factor, so a lookup that leaves the output unwritten fails, also
    // in the code 0 rows, which require 1.0.
    double f = -1.0;
    EXPECT_EQ(cGetParamFaktor(&f, c.nr), c.code) << c.what;
    EXPECT_DOUBLE_EQ(f, c.factor) << c.what;
    int d = -1;
    // 0 decimals is a held value and differs from -1: a row with 0 wants return 1 and d = 0, a row
    // with -1 wants return 0 and also d = 0. As d starts at -1, it must be written in both cases.
    EXPECT_EQ(cGetParamKomma(&d, c.nr), c.decimals >= 0 ? 1 : 0) << c.what;
    EXPECT_EQ(d, c.decimals >= 0 ? c.decimals : 0) << c.what;
    EXPECT_EQ(iGetParamFaktorNr(c.nr, 0), c.factorParam) << c.what;
}

// Uses the same division as the loop in the test, so F(11528) equals the value stored for 11528.
// It reads no parameter, because the rows are built before a test body has filled the storage.
double F(int n) { return n / 100000.0; }

// State changes stay inside the lambdas, which run in the test body; a setter called directly in
// the list would act while the tests are being registered.
INSTANTIATE_TEST_SUITE_P(
    Rows, FactorTable,
    ::testing::Values(
        FacCase{"unknown number", 12345, nullptr, 0, 1.0, -1, 0},
        FacCase{"fixed factor", 185, nullptr, 1, 0.001, 3, 0},
        FacCase{"factor parameter, no decimals held", 140, nullptr, 1, F(11532), -1, 11532},
        FacCase{"CV with RF", 206, nullptr, 1, F(11528), 0, 11528},
        FacCase{"CV without RF", 206, [] { setInt(201, 0); }, 1, F(11531), 1, 11531},
        FacCase{"CV new set-point", 605, [] { setInt(201, 0); vSetSollwertNeuFlag(1); }, 1, F(11528), 1, 11531},
        FacCase{"CV new set-point GN6 first gen", 605,
                [] { setInt(201, 0); vSetSollwertNeuFlag(1); vSetDevice(3); }, 1, F(11531), 1, 11531},
        FacCase{"IN voltage", 506, nullptr, 1, F(11522), 2, 11522},
        FacCase{"IN current", 508, [] { setInt(501, 1); }, 1, F(11523), 3, 11523},
        FacCase{"IN digital on HX5", 506, [] { setInt(501, 2); vSetDevice(2); }, 1, 1.0 / 65535, 2, 0},
        FacCase{"IN digital on GN6 low resolution", 508, [] { setInt(501, 2); vSetDevice(3); }, 1,
                1.0 / 4095, 0, 0},
        FacCase{"IN frequency", 507, [] { setInt(501, 3); }, 1, F(11524), 2, 11524},
        FacCase{"IN PWM", 509, [] { setInt(501, 4); }, 1, F(11525), 3, 11525},
        FacCase{"FB SSI uses 11553", 1206, [] { setInt(1201, 5); }, 1, F(11553), 2, 0},
        FacCase{"FB digital", 1206, [] { setInt(1201, 2); }, 1, 1.0, 2, 0},
        FacCase{"DF unit 3", 1210, [] { setInt(1301, 3); }, 1, 0.01, 2, 0},
        FacCase{"DF unit 16", 1210, [] { setInt(1301, 16); }, 1, 1.0, 0, 0},
        FacCase{"DF read at the current channel, not the controller", 1210,
                [] { setInt(1301, 3); setInt(1301, 16, 2); cSetKanalNr(2); }, 1, 1.0, 0, 0},
        FacCase{"DF unit 5", 1211, [] { setInt(1301, 5); }, 1, 0.1, 1, 0},
        FacCase{"RF gives DF", 514, [] { setInt(1301, 16); }, 1, 1.0, 0, 0},
        FacCase{"not RF gives 0.1", 514, [] { setInt(201, 0); }, 1, 0.1, 1, 0},
        FacCase{"0.001 times DF", 1217, [] { setInt(1301, 5); }, 1, 0.0001, 3, 0},
        FacCase{"MS no channel", 906, [] { setInt(901, 3); setInt(902, 3); vSetMagnetIndex(1); }, 1,
                F(11521), 0, 11521},
        FacCase{"MS type 0 measures no current", 906, [] { setInt(803, 0); }, 1, F(11531), 0, 11531},
        FacCase{"MS type 1 measures current", 917, [] { setInt(803, 1); }, 1, F(11521), 0, 11521},
        FacCase{"MS type 2", 910, [] { setInt(803, 2); }, 1, F(11533), 0, 11533},
        FacCase{"MS type 3", 910, [] { setInt(803, 3); }, 1, F(11530), 0, 11530},
        FacCase{"dither code 2", 909, nullptr, 2, F(11529), 0, 11529},
        FacCase{"11531 first gen none", 11531, nullptr, 0, 1.0, -1, 0},
        FacCase{"11531 second gen code 6", 11531, [] { vSetQVLV2Flag(1); }, 6, 1.0, -1, 0},
        FacCase{"11526 second gen code 5", 11526, [] { vSetQVLV2Flag(1); }, 5, 1.0, -1, 0},
        FacCase{"11526 first gen none", 11526, nullptr, 0, 1.0, -1, 0},
        FacCase{"11528 RF", 11528, [] { setInt(1301, 5); }, 1, 0.1, -1, 0},
        FacCase{"11528 new set-point", 11528, [] { setInt(201, 0); vSetSollwertNeuFlag(1); }, 1, 0.1, -1, 0},
        FacCase{"11528 old set-point", 11528, [] { setInt(201, 0); }, 1, 1.0, -1, 0},
        FacCase{"1413 by selection 1", 1413, [] { setInt(1411, 1); }, 1, F(11535), 0, 11535},
        FacCase{"1413 by selection 2, digital input", 1413, [] { setInt(1411, 2); setInt(501, 2); }, 1,
                1.0 / 16777215, 0, 0},
        FacCase{"1413 by selection 4", 1413, [] { setInt(1411, 4); setInt(1201, 1); }, 1, F(11523), 3, 0},
        FacCase{"1413 by selection 0 without RF", 1413, [] { setInt(201, 0); }, 1, F(11528), 1, 11528},
        FacCase{"AO voltage output", 2001, nullptr, 1, F(11550), 3, 11550},
        FacCase{"AO signal 1 (CV)", 2003, [] { setInt(2005, 1); }, 1, F(11528), 0, 11528},
        FacCase{"AO signal 0", 2003, nullptr, 1, F(11531), 1, 11531},
        FacCase{"AO signal 3 without RF", 2004, [] { setInt(2005, 3); setInt(201, 0); }, 1, F(11528), 1,
                11528},
        FacCase{"AO signal 4 (MS)", 10105, [] { setInt(2005, 4); setInt(803, 1); }, 1, F(11521), 0, 11521},
        FacCase{"AO signal 5", 2004, [] { setInt(2005, 5); }, 1, F(11549), 0, 11549},
        FacCase{"10006 card 1 voltage", 10006, [] { setCard(1); }, 1, F(11522), 3, 11522},
        FacCase{"10006 card 0 voltage", 10006, nullptr, 1, F(11522), 2, 11522},
        FacCase{"10006 from the bus", 10006, [] { setBus('C'); setInt(203, 1); }, 1, F(11522), 0, 0},
        FacCase{"10006 digital from the bus", 10006, [] { setBus('C'); setInt(203, 1); setInt(501, 2); }, 1,
                1.0, 0, 0},
        FacCase{"10006 digital local", 10006, [] { setBus('C'); setInt(203, 2); setInt(501, 2); }, 1,
                1.0 / 16777215, 0, 0},
        FacCase{"10028 uses 209 for the parameter", 10028, [] { setInt(111201, 1); setInt(204, 2); setBus('B');
                    // With 209 at 1 the row expects the value of 11523 but 0 as factor parameter,
                    // like the 1413 row with selection 4; that one holds three decimals, this one
                    // holds one.
                    setInt(209, 1); }, 1, F(11523), 1, 0},
        FacCase{"10511 by 516", 10511, [] { setInt(516, 4); setInt(1301, 16); }, 1, 0.1, 1, 0},
        FacCase{"10905", 10901, nullptr, 1, 0.5, 1, 10905},
        FacCase{"recording signal code 4", 200103, nullptr, 4, 1.0, -1, 0},
        FacCase{"200112 decimals below 4", 200112, [] { setInt(11543, 3); }, 0, 1.0, 1, 0},
        FacCase{"200112 decimals at 4", 200112, [] { setInt(11543, 4); }, 0, 1.0, 0, 0}));

}  // namespace
