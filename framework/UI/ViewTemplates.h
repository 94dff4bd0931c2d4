#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Templates.h"

namespace Oxbrace {

// Where the view templates live: every view under the resources folder "UI", where the view manager
// opens it by its identifier, and the item views that lists make under "UI/Items". Views are
// registered, loaded and listed only through here, so the folder is named in this one place.
struct ViewTemplates {
    static constexpr const char* FOLDER = "UI";

    // "UI/<identifier>"; an item view's identifier is "Items/<name>".
    static std::string PathOf(std::string_view identifier);
    static void Register(std::string_view identifier, engine::TemplateFactory build);
    static void Unregister(std::string_view identifier);
    // Null when no view of that identifier is registered.
    static const engine::Template* Load(std::string_view identifier);
    // The paths of every registered view, sorted.
    static std::vector<std::string> Paths();
};

}  // namespace Oxbrace
