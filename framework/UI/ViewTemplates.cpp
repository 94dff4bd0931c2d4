/*
 * Turns view identifiers into template paths and passes them to engine::Templates; registering,
 * unregistering and loading all build their key through PathOf, so they agree on it.
 */
#include "framework/UI/ViewTemplates.h"

namespace Oxbrace {

std::string ViewTemplates::PathOf(std::string_view identifier) {
    // The slash is added here, so "Shop" gives "UI/Shop", while "/Shop" would give "UI//Shop".
    std::string path(FOLDER);
    path += '/';
    path += identifier;
    return path;
}

void ViewTemplates::Register(std::string_view identifier, engine::TemplateFactory build) {
    engine::Templates::Register(PathOf(identifier), std::move(build));
}

void ViewTemplates::Unregister(std::string_view identifier) {
    engine::Templates::Unregister(PathOf(identifier));
}

const engine::Template* ViewTemplates::Load(std::string_view identifier) {
    return engine::Templates::Load(PathOf(identifier));
}

std::vector<std::string> ViewTemplates::Paths() {
    return engine::Templates::PathsStartingWith(PathOf(""));
}

}  // namespace Oxbrace
