#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec.h"
#include "engine/ui/Sprite.h"
#include "framework/UI/BaseUIView.h"

namespace engine {
class Transform;
class GameObject;
class RectTransform;
class UIParticleEmitter;
}  // namespace engine

namespace Quillfen {

// Coins flying from where they were won to the coin bar. The coins are credited by the caller before
// the flight; the flight only moves the shown balance (UserData::DisplayCoin), a share per landing
// coin and the rest with the last, and closes itself when the last one lands.
//
// However the flight ends, the shown balance rises by the whole amount and the last-landing action
// runs: a flight closed early (the profile syncing the shown balance, a scene change) pays what had
// not yet landed as it closes, so nothing waits on it for ever.
class CoinFlyUI : public Oxbrace::BaseUIView {
public:
    // The coins leave one after another over this long.
    static constexpr float EMIT_SPAN_SECONDS = 0.5f;
    // The quicker flight of a reward claimed from a row of a list (achievements, ladder milestones,
    // the shop's ad bundle).
    static constexpr float ROW_CLAIM_SPEED = 1.5f;

    // from and to are world positions (CoinBar::IconPostion for the bar). speedMul divides the coins'
    // authored flight time. Open the view "CoinFlyUI" first. particleCount below 1 or speedMul not
    // above 0 closes the view and throws std::invalid_argument.
    void Init(int totalCoin, engine::Vec2 from, engine::Vec2 to, float speedMul, int particleCount,
              std::function<void()> onParticleFinish = nullptr,
              std::function<void()> onLastParticleFinish = nullptr);

    int ParticleCount() const { return _particleCount; }
    bool IsFlying() const { return _flying; }

    void OnClose() override;

    // Opens a flight of coins already credited to the bar, at the authored speed unless speedMul says
    // otherwise; landed runs when the last one arrives.
    static void Fly(int totalCoin, engine::Vec2 from, engine::Vec2 to, int particleCount,
                    std::function<void()> landed = nullptr, float speedMul = 1);

    // The coin flight's template, over the popup that paid the coins.
    static engine::GameObject& Build(engine::Transform* parent);
    // The particle emitter and its attractor of a flight view (coins, ladder points), whose particles
    // of `particleSize` fly from the emitter to the attractor.
    static void BuildFlight(CoinFlyUI& view, engine::Sprite particle, engine::Vec2 particleSize);

protected:
    virtual void AddValueOnParticleFinish();
    virtual void AddValueOnLastParticleFinish();

    void Awake() override;
    void OnDestroy() override;

    int _addPerCoin = 0;
    int _remain = 0;

private:
    engine::Ref<engine::RectTransform> _attractor;
    engine::Ref<engine::UIParticleEmitter> _particle;

    void Particle_OnParticleArrived();
    void Particle_OnLastParticleArrived();
    void Land();

    std::function<void()> _onParticleFinish;
    std::function<void()> _onLastParticleFinish;
    float _defaultLifetime = 1;
    int _particleCount = 0;
    int _landed = 0;
    bool _flying = false;
    engine::ListenerKey _arrivedKey;
    engine::ListenerKey _lastArrivedKey;
};

}  // namespace Quillfen
