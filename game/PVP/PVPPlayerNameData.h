#pragma once

#include <string>

namespace Quillfen {

// A name for an opponent whose army is a campaign level's.
struct PVPPlayerNameData {
    std::string playerName;

    template <class V>
    void Fields(V& v) {
        v("playerName", playerName);
    }
};

}  // namespace Quillfen
