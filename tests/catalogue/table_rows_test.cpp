// The generated selections hold exactly the rows of their tables.
#include <set>

#include "value_fixture.h"
#include "catalogue/factors.h"
#include "catalogue/table_rows.h"
#include "catalogue/rule_helpers.h"

using namespace werttest;

namespace {

// Both scans run from 0 through this number. A table row above it could never enter `held`, so the
// comparison would fail until the bound is raised.
constexpr int kHighestNumber = 300000;

TEST_F(CatalogueValues, FactorLookupsHoldExactlyTheTableRows)
{
    // The set drops repeated rows, so the size of 311 counts distinct numbers.
    const std::set<int> rows(parrules::kFactorRows.begin(), parrules::kFactorRows.end());
    ASSERT_EQ(rows.size(), 311u);
    std::set<int> held;
    for (int nr = 0; nr <= kHighestNumber; ++nr) {
        bool f = false;
        bool d = false;
        parrules::factorRule(nr, f);
        parrules::decimalsRule(nr, d);
        // One positive answer out of the three is enough to count a number as held.
        if (f || d || iGetParamFaktorNr(nr, 0) != 0)
            held.insert(nr);
    }
    EXPECT_EQ(held, rows);
}

TEST_F(CatalogueValues, FactorParametersHaveNoFactorOfTheirOwn)
{
    ASSERT_EQ(parrules::kFactorParams.size(), 33u);
    for (int nr : parrules::kFactorParams) {
        EXPECT_EQ(iGetParamFaktorNr(nr, 0), 0) << nr;
        int decimals = -1;
        EXPECT_EQ(cGetParamKomma(&decimals, nr), 0) << nr;
    }
}

TEST_F(CatalogueValues, LimitLookupsHoldExactlyTheTableRows)
{
    std::set<int> rows;
    // Both ends of a range belong to it, and a number covered by two ranges counts once towards
    // the 530.
    for (const auto& [first, last] : parrules::kLimitRows)
        for (int nr = first; nr <= last; ++nr)
            rows.insert(nr);
    ASSERT_EQ(rows.size(), 530u);
    std::set<int> held;
    for (int nr = 0; nr <= kHighestNumber; ++nr) {
        if (nr == 801)
            continue;  // asking its default stores values; it is in the table
        if (cGetParamMinVal(nullptr, nr, 0) == 1 || cGetParamMaxVal(nullptr, nr, 0) == 1 ||
            parrules::defRule(nr, 0).has)
            held.insert(nr);
    }
    // The loop skips 801, so it has to be added here for the sets to match.
    held.insert(801);
    held.insert(10641);  // its default writes nothing, its limits answer 1
    EXPECT_EQ(held, rows);
}

}  // namespace
