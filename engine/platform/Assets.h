#pragma once

#include <optional>
#include <string>

namespace engine {

// The read-only data that ships with the game (tables, looks, sound descriptions) under assets/.
class Assets {
public:
    // $QUILLFEN_ASSETS_DIR, else the assets folder of the source tree the build came from, else
    // "assets" beside the executable.
    static const std::string& Root();
    static void SetRoot(std::string root);
    // Root joined with a relative path such as "config/units.tsv".
    static std::string PathOf(const std::string& relative);
    // The whole file, or nothing when it cannot be read.
    static std::optional<std::string> ReadText(const std::string& relative);
};

}  // namespace engine
