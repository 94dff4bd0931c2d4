#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/fx/ParticleBurst.h"

namespace Oxbrace {

// Passes a particle burst's notifications on to events bound in the scene. By default the stop is
// passed on once per enable, however often the burst stops in between. The engine's bursts report
// only their stop; whatever detects particle collisions or triggers calls the matching handler.
class ParticleSystemCallback : public engine::Component {
public:
    engine::Event<engine::GameObject&> EventOnParticleCollision;
    engine::Event<> EventOnParticleSystemStopped;
    engine::Event<> EventOnParticleTrigger;
    engine::Event<> EventOnParticleUpdateJobScheduled;

    bool _constrainOnStoppedTriggerOneTime = true;

    engine::ParticleBurst* ParticleSystem() const { return _particleSystem.Get(); }

    void OnParticleCollision(engine::GameObject& other);
    void OnParticleSystemStopped();
    void OnParticleTrigger();
    void OnParticleUpdateJobScheduled();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::ParticleBurst> _particleSystem;
    engine::ListenerKey _stoppedKey;
    bool _triggered = false;
};

}  // namespace Oxbrace
