#pragma once

#include <functional>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Templates.h"
#include "engine/physics/ITriggerHandler2D.h"

namespace engine {
class Transform;
}

namespace Quillfen {

// The flying saucer of the UFO skill. Its trigger collider's layer decides which units it can touch;
// each living unit it touches takes the power once per contact.
class UFO : public engine::Component, public engine::ITriggerHandler2D {
public:
    static constexpr const char* PLAY_ANIM = "animation";
    static constexpr const char* START_EVENT = "Start";

    // Keeps the callback for the animation's "Start" and plays the animation once.
    void Init(std::function<void()> onStartFly, int power);

    void OnTriggerEnter2D(engine::Collider2D& other) override;

    // The saucer under the skill's `logic`, on the player's shots' layer.
    static UFO& Build(engine::Transform& logic);

protected:
    void OnDestroy() override;

private:
    // --- set in the template
    engine::Ref<engine::SkeletonAnimation> _skeletonAnimation;
    const engine::Template* _explosionPool = nullptr;

    void Subscribe();
    void SkeletonAnimation_OnEvent(const std::string& eventName);

    std::function<void()> _onStartFly;
    int _power = 0;
    engine::Ref<engine::SkeletonAnimation> _subscribedTo;
};

}  // namespace Quillfen
