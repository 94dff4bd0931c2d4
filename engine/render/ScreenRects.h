#pragma once

#include <functional>
#include <optional>

#include "engine/math/Rect.h"

namespace engine {

class GameObject;

// Where an object shows on screen: from its renderers, or from whatever a provider knows (the UI
// toolkit adds its rect transforms). Scripts press objects at the centre of this rectangle.
class ScreenRects {
public:
    using Provider = std::function<std::optional<Rect>(const GameObject&)>;

    static std::optional<Rect> Of(const GameObject& go);
    // Providers are asked first, in the order added.
    static void AddProvider(Provider provider);
    static void ClearProviders();
};

}  // namespace engine
