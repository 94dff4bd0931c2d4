#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Named sorting layers drawn in the order they are defined; "Default" always exists.
class SortingLayers {
public:
    // Replaces the list; "Default" is kept where given, else put first.
    static void Define(std::vector<std::string> names);
    // Draw rank of a layer; unknown names rank as "Default".
    static int Rank(std::string_view name);
    static bool Exists(std::string_view name);
    static const std::vector<std::string>& Names();
    // Changes with every Define, so ranks looked up earlier can tell they are out of date.
    static int Generation() { return _generation; }

private:
    static std::vector<std::string>& List();
    static inline int _generation = 0;
};

}  // namespace engine
