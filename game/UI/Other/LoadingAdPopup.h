#pragma once

#include "framework/UI/BaseUIView.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Quillfen {

// Covers the screen while an interstitial ad is made ready; the ad facade opens and closes it by
// identifier. Its template does the work: a dim backdrop that takes every press, and a short notice.
class LoadingAdPopup : public Oxbrace::BaseUIView {
public:
    // The template: the backdrop, above every other view, and the notice on its card.
    static engine::GameObject& Build(engine::Transform* parent);
};

}  // namespace Quillfen
