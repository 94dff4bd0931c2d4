#pragma once

#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Ref.h"
#include "engine/core/Templates.h"
#include "engine/fx/ParticleBurst.h"
#include "engine/math/Vec.h"
#include "framework/Pool/PooledObject.h"

namespace Quillfen {

// A one-shot effect (a hit, an impact, breaking ice), pooled: played where it is put, back to its
// pool once its bursts and flashes have had their time.
class PooledEffect : public Oxbrace::PooledObject {
public:
    // The animation a flash plays once per effect.
    static constexpr const char* PLAY_ANIM = "Play";

    static constexpr float DEFAULT_DURATION = 0.8f;

    // What its template makes under it: the bursts and figures it plays, and how long it lasts.
    struct Parts {
        std::vector<engine::ParticleBurst*> bursts;
        std::vector<engine::SkeletonAnimation*> figures;
        float duration = DEFAULT_DURATION;  // seconds of game time before it goes back
    };
    // The template hands them over once it has made them, the effect first on its object so that it
    // counts its time before its bursts draw.
    void TakeParts(const Parts& parts);

    // Takes one from the template's pool (PoolManager) and plays it at the position; null when
    // there is no PoolManager or the template's root is no PooledEffect.
    static PooledEffect* Spawn(const engine::Template& effect, engine::Vec3 position);

    void Play();
    bool IsPlaying() const { return _timeLeft > 0; }

protected:
    void Update() override;

private:
    std::vector<engine::Ref<engine::ParticleBurst>> _bursts;
    std::vector<engine::Ref<engine::SkeletonAnimation>> _figures;
    float _duration = DEFAULT_DURATION;

    float _timeLeft = 0;
};

}  // namespace Quillfen
