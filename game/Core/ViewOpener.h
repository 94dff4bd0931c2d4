#pragma once

#include <functional>
#include <string>

namespace Oxbrace {
class BaseUIView;
}

namespace Quillfen {

// Opens views that later parts of the game provide. While a view's template is not registered yet the
// caller takes its own stand-in path instead of failing on the missing template.
struct ViewOpener {
    static bool Exists(const std::string& identifier);
    // The opened view, or null when there is no template or no view manager.
    static Oxbrace::BaseUIView* OpenIfExists(const std::string& identifier,
                                             std::function<void(Oxbrace::BaseUIView*)> onOpened = nullptr);
    // Closes the view when it is shown; false otherwise.
    static bool CloseIfShown(const std::string& identifier, bool destroy = false);
};

}  // namespace Quillfen
