#pragma once
// The simulated module's fieldbus configuration lists of the first generation:
// scripted answer rows, one row per read of the list's first item.
#include <string>
#include <vector>

namespace orva_sim {

struct BusListV1 {
    std::vector<std::vector<std::string>> rows;
    int row = -1;  // the row now answered

    // The answer to a read of an item (32: the next row's first field).
    std::string answer(int item) {
        if (rows.empty()) return "-1";
        if (item == 32) row = (row + 1) % static_cast<int>(rows.size());
        if (row < 0) row = 0;
        const auto& r = rows[static_cast<std::size_t>(row)];
        const std::size_t field = static_cast<std::size_t>(item - 32);
        return item >= 32 && field < r.size() ? r[field] : std::string();
    }

    // The second generation: the next row, its fields joined by NUL bytes.
    std::string rowText() {
        if (rows.empty()) return std::string("-1");
        row = (row + 1) % static_cast<int>(rows.size());
        std::string t;
        bool erstes = true;
        for (const auto& f : rows[static_cast<std::size_t>(row)]) {
            if (!erstes) t.push_back('\0');
            erstes = false;
            t += f;
        }
        return t;
    }
};

}  // namespace orva_sim
