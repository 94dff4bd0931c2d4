#pragma once

namespace Quillfen {

// A band of ranks below the named top players, and the campaign levels whose armies serve there.
struct NormalRankData {
    int rankFrom = 0;       // the band's largest rank number
    int rankTo = 0;         // its smallest
    int levelDataFrom = 0;  // first 1-based campaign level of the band's opponents
    int levelDataTo = 0;    // last one, included

    template <class V>
    void Fields(V& v) {
        v("rankFrom", rankFrom);
        v("rankTo", rankTo);
        v("levelDataFrom", levelDataFrom);
        v("levelDataTo", levelDataTo);
    }
};

}  // namespace Quillfen
