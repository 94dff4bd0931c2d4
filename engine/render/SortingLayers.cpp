/*
 * Keeps the one ordered list of layer names, where a name's index is its draw rank; Define
 * replaces the list and raises the generation, which makes ranks looked up earlier stale.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>

#include "engine/core/RunStatics.h"

namespace engine {

namespace {
// The game names its sorting layers for each run.
[[maybe_unused]] const int RESET_FOR_NEXT_RUN = RunStatics::Add([] { SortingLayers::Define({}); });
}  // namespace

std::vector<std::string>& SortingLayers::List() {
    static std::vector<std::string> names{"Default"};
    return names;
}

void SortingLayers::Define(std::vector<std::string> names) {
    if (std::find(names.begin(), names.end(), "Default") == names.end())
        names.insert(names.begin(), "Default");
    List() = std::move(names);
    ++_generation;
}

int SortingLayers::Rank(std::string_view name) {
    const auto& names = List();
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<int>(i);
    // This second search succeeds because Define puts "Default" into any list without it: with
    // {"Back", "Default"}, an unknown name ranks 1.
    return Rank("Default");
}

bool SortingLayers::Exists(std::string_view name) {
    const auto& names = List();
    return std::find(names.begin(), names.end(), name) != names.end();
}

const std::vector<std::string>& SortingLayers::Names() {
    return List();
}

}  // namespace engine
