/*
 * Listens to the burst's stop from waking until destruction and forwards it through a flag that
 * each enable clears; the other handlers raise their events directly.
 */
#include "framework/UtilsComponent/ParticleSystemCallback.h"

namespace Oxbrace {

void ParticleSystemCallback::Awake() {
    _particleSystem = GetComponent<engine::ParticleBurst>();
    if (_particleSystem)
        _stoppedKey = _particleSystem->onStopped.Add(this, &ParticleSystemCallback::OnParticleSystemStopped);
}

void ParticleSystemCallback::OnEnable() {
    // Lets an object that is reused by disabling and enabling it report its stop again.
    _triggered = false;
}

void ParticleSystemCallback::OnDestroy() {
    // The listener points at this component, so it must not outlive it; the reference is tested
    // because Awake may have found no burst.
    if (_particleSystem) _particleSystem->onStopped.Remove(_stoppedKey);
}

void ParticleSystemCallback::OnParticleCollision(engine::GameObject& other) {
    EventOnParticleCollision.Invoke(other);
}

void ParticleSystemCallback::OnParticleSystemStopped() {
    if (_constrainOnStoppedTriggerOneTime && _triggered) return;
    // Set before the event is raised, so a listener that stops the burst again does not get a
    // second call when the constraint is on.
    _triggered = true;
    EventOnParticleSystemStopped.Invoke();
}

void ParticleSystemCallback::OnParticleTrigger() {
    EventOnParticleTrigger.Invoke();
}

void ParticleSystemCallback::OnParticleUpdateJobScheduled() {
    EventOnParticleUpdateJobScheduled.Invoke();
}

}  // namespace Oxbrace
