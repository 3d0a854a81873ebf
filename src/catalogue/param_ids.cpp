/*
 * Maps parameter numbers to dense ids through a two-level page table and back through a sorted
 * array; compile-time checks prove that both directions agree for each known number.
 */
#include "catalogue/param_ids.h"

#include "catalogue/param_id_tables.h"

namespace {

using namespace paramid_detail;

constexpr int lookup(int nr)
{
    if (nr < 0) return -1;
    const int page = nr >> kPageBits;
    if (page >= kPageCount) return -1;
    const int row = kPageRow[static_cast<unsigned>(page)];
    // Row 0 stands for pages without known numbers, so it is not read.
    if (row == 0) return -1;
    return kPageIds[static_cast<unsigned>(row)][static_cast<unsigned>(nr & (kPageSize - 1))];
}

constexpr bool idsRoundTrip()
{
    for (int id = 0; id < kParamCount; ++id) {
        if (lookup(kNumberOfId[static_cast<unsigned>(id)]) != id) return false;
        // Strictly rising numbers rule out duplicates and give the id order.
        if (id > 0 && kNumberOfId[static_cast<unsigned>(id)] <= kNumberOfId[static_cast<unsigned>(id - 1)])
            return false;
    }
    return true;
}

static_assert(kNumberOfId.size() == kParamCount, "the catalogue knows 701 numbers");
static_assert(kNumberOfId.front() == 101 && kNumberOfId.back() == 900003);
static_assert(idsRoundTrip(), "every known number maps to its own id");

} // namespace

int iParamId(int paramNr)
{
    return lookup(paramNr);
}

int iParamNrOfId(int id)
{
    if (id < 0 || id >= kParamCount) return -1;
    return kNumberOfId[static_cast<unsigned>(id)];
}
