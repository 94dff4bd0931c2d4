/*
 * Turns a coin total into a particle flight and raises the shown balance as the particles land.
 * Init sets up the emitter and the shares, the emitter's arrival events count landings, and Land
 * settles what is left. Land is reached from the last arrival, from OnClose and from a second
 * Init, and _flying lets it run once per flight.
 */
#include "game/UI/Other/CoinFlyUI.h"

#include <stdexcept>
#include <string>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UIParticleEmitter.h"
#include "framework/UI/UIManager.h"
#include "game/Main/Define.h"
#include "game/Main/GameSound.h"
#include "game/Main/UserData.h"

namespace Quillfen {

void CoinFlyUI::Awake() {
    Oxbrace::BaseUIView::Awake();
    if (!_particle) return;
    _defaultLifetime = _particle->startLifetime;
    _arrivedKey = _particle->onParticleArrived.Add(this, &CoinFlyUI::Particle_OnParticleArrived);
    _lastArrivedKey = _particle->onLastParticleArrived.Add(this, &CoinFlyUI::Particle_OnLastParticleArrived);
}

void CoinFlyUI::OnDestroy() {
    if (_particle) {
        _particle->onParticleArrived.Remove(_arrivedKey);
        _particle->onLastParticleArrived.Remove(_lastArrivedKey);
    }
    Oxbrace::BaseUIView::OnDestroy();
}

void CoinFlyUI::Init(int totalCoin, engine::Vec2 from, engine::Vec2 to, float speedMul, int particleCount,
                     std::function<void()> onParticleFinish, std::function<void()> onLastParticleFinish) {
    // Written as a negated comparison so that a NaN speed is refused too. The view is already open
    // by now, so it is closed before the throw.
    if (particleCount < 1 || !(speedMul > 0)) {
        CloseSelf(false);
        throw std::invalid_argument(
            "CoinFlyUI::Init: " +
            (particleCount < 1 ? "particleCount must be at least 1, got " + std::to_string(particleCount)
                               : "speedMul must be above 0, got " + std::to_string(speedMul)));
    }
    if (!_particle || !_attractor)
        throw std::logic_error("CoinFlyUI '" + Identifier + "': the template lacks _particle or _attractor");

    if (_flying) {  // a flight set off again pays out the one it replaces
        _particle->Clear();
        Land();
    }
    _particle->transform().SetPosition({from, 0});
    _attractor->SetPosition({to, 0});
    _particle->attractor = _attractor;
    _onParticleFinish = std::move(onParticleFinish);
    _onLastParticleFinish = std::move(onLastParticleFinish);
    // Divides the lifetime saved in Awake, not the current one, so speeds don't compound over
    // flights: a speedMul of 2 halves the authored time each time.
    _particle->startLifetime = _defaultLifetime / speedMul;
    _particleCount = particleCount;
    _particle->Clear();
    _particle->ClearBursts();
    // Five particles give a gap of 0.1 s, so single coins leave at 0, 0.1, 0.2, 0.3 and 0.4 s.
    const float gap = EMIT_SPAN_SECONDS / static_cast<float>(particleCount);
    for (int i = 0; i < particleCount; ++i) _particle->AddBurst(static_cast<float>(i) * gap, 1);

    // 103 coins over 10 particles pay 10 per landing and leave 3 for Land to add; 3 coins over 10
    // pay 0 per landing and leave all 3.
    _addPerCoin = totalCoin / particleCount;
    _remain = totalCoin - particleCount * _addPerCoin;
    _landed = 0;
    _flying = true;

    _particle->Play();
    GameSound::PlaySFX(Define::SoundName::SFX_COIN_COLLECT);
}

void CoinFlyUI::Particle_OnParticleArrived() {
    // Arrivals past the expected count are ignored, so the shares can't add up to more than the
    // total.
    if (!_flying || _landed >= _particleCount) return;
    ++_landed;
    if (_onParticleFinish) _onParticleFinish();
    AddValueOnParticleFinish();
}

void CoinFlyUI::Particle_OnLastParticleArrived() {
    if (!_flying) return;
    Land();
    CloseSelf(false);
}

void CoinFlyUI::Land() {
    // Cleared first, so an OnClose that follows finds no flight left to pay.
    _flying = false;
    // Coins still in the air when the flight is cut short are paid as if they had landed.
    for (; _landed < _particleCount; ++_landed) AddValueOnParticleFinish();
    auto onLast = std::move(_onLastParticleFinish);
    _onLastParticleFinish = nullptr;
    _onParticleFinish = nullptr;
    if (onLast) onLast();
    AddValueOnLastParticleFinish();
}

void CoinFlyUI::OnClose() {
    if (_flying) {
        if (_particle) _particle->Clear();
        Land();
    }
    Oxbrace::BaseUIView::OnClose();
}

void CoinFlyUI::AddValueOnParticleFinish() {
    // Adds to the balance as it stands now, so changes made by others during the flight are kept.
    UserData::I()->SetDisplayCoin(UserData::I()->DisplayCoin() + _addPerCoin);
}

void CoinFlyUI::AddValueOnLastParticleFinish() {
    UserData::I()->SetDisplayCoin(UserData::I()->DisplayCoin() + _remain);
}

void CoinFlyUI::Fly(int totalCoin, engine::Vec2 from, engine::Vec2 to, int particleCount,
                    std::function<void()> landed, float speedMul) {
    Oxbrace::UIManager::I()
        ->Open<CoinFlyUI>(Define::UIName::COIN_FLY_UI)
        ->Init(totalCoin, from, to, speedMul, particleCount, nullptr, std::move(landed));
}

}  // namespace Quillfen
