#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"

namespace Quillfen {

class BaseUnit;

// The unit's animated figure: which animation plays, the hits of an attack swing, the facing, the
// vanishing of the dead, and the draw order of the unit among the others.
class UnitVisual : public engine::Component {
public:
    static constexpr const char* HIT_EVENT_NAME = "hit";
    static constexpr const char* ATTACK_ANIM = "Attack";
    static constexpr const char* DIE_ANIM = "Die";
    static constexpr const char* IDLE_ANIM = "Idle";
    static constexpr const char* VICTORY_ANIM = "Victory";
    static constexpr const char* WALK_ANIM = "Walk";
    // Every swing lasts this long in game time, whatever its clip's length.
    static constexpr float ANIM_DURATION = 1.0f;
    static constexpr float MIX_DURATION = 0.2f;
    // The dead vanish this long after they fall.
    static constexpr float HIDE_DELAY = 1.0f;
    // The range of a renderer's sorting order.
    static constexpr int MIN_SORTING_ORDER = -32768;
    static constexpr int MAX_SORTING_ORDER = 32767;
    // Player units draw in front of enemies at the same height.
    static constexpr int PLAYER_SORTING_BONUS = 15;

    // What the unit's template makes under it: its unit, the figure and its renderer, and the ice.
    struct Parts {
        BaseUnit* unit = nullptr;
        engine::SkeletonAnimation* skeletonAnimation = nullptr;
        engine::Renderer* meshRenderer = nullptr;
        engine::GameObject* freezeVFX = nullptr;
    };
    // The template hands them over once it has made them.
    void TakeParts(const Parts& parts);

    engine::Renderer* MeshRenderer() const { return _meshRenderer.Get(); }
    engine::GameObject* FreezeVFX() const { return _freezeVFX.Get(); }
    const std::shared_ptr<const engine::SkeletonData>& SkeletonDataAsset() const;

    // Shows the visual and loops "Idle"; also cancels the vanishing of a unit that died before.
    void Idle(bool force);
    // Loops "Walk" unless it already plays.
    void Walk();
    // One swing: "Attack" then "Idle". Every "hit" event in the first ANIM_DURATION seconds calls
    // onHitCallback; at that mark the swing ends and, when the unit is alive and the game state is
    // Battle, onCompleteAnimCallback runs. A later swing replaces this one: the earlier mark then
    // ends nothing.
    void Attack(std::function<void()> onHitCallback, std::function<void()> onCompleteAnimCallback);
    // Plays "Die" once; HIDE_DELAY later the visual's object is deactivated.
    void Die();
    void Victory();
    // Local x scale 1 (right) or -1 (left), written only on a change.
    void Face(bool isRight);
    // Track 0; the mix from the previous animation lasts MIX_DURATION, or 0 when forced.
    void SetAnimation(std::string_view animName, bool isLoop, bool force);
    // Queued after the current animation, without delay.
    void AddAnimation(std::string_view animName, bool isLoop);
    // Written only when they differ from the renderer's.
    void SetRendererSortingLayerName(const char* name);
    void SetRendererSortingOrder(int order);

    // A swing is under way (its 1-second mark has not passed).
    bool IsSwinging() const { return _swingActive; }
    // Drops the swing under way without completing it (the unit is being set up again).
    void CancelAttack();
    // The sorting order of the unit standing where it is: row + column of its cell (0 without a
    // cell) - floor(1000 y) + 15 for the player's units, kept within the renderer's range.
    int ComputeSortingOrder() const;

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    engine::Ref<BaseUnit> _unit;
    engine::Ref<engine::SkeletonAnimation> _skeletonAnimation;
    engine::Ref<engine::Renderer> _meshRenderer;
    engine::Ref<engine::GameObject> _freezeVFX;

    void SkeletonAnimation_OnEvent(const std::string& eventName);
    void EndSwing();
    void UpdateDrawOrder();

    std::function<void()> _onTriggerEventHitCallback;
    std::function<void()> _onCompleteAnimCallback;
    bool _swingActive = false;
    double _swingEndsAt = 0;
    bool _hidePending = false;
    double _hideAt = 0;
    bool _subscribed = false;
};

}  // namespace Quillfen
