#pragma once

#include <string>
#include <vector>

namespace Quillfen {

// One row of the gacha odds: a weight and the units it may pay, one picked evenly when it is drawn.
struct GachaData {
    int id = 0;
    std::string unitIds;                  // unit ids separated by commas
    float ratio = 0;                      // the row's weight in the draw
    std::vector<std::string> unitIdList;  // unitIds split and trimmed at load; not a column

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("unitIds", unitIds);
        v("ratio", ratio);
    }
};

}  // namespace Quillfen
