#pragma once

#include <string>
#include <vector>

namespace Quillfen {

// The five battle skills' logic templates "Skills/BigBang", "Skills/Flamethrower", "Skills/Freeze",
// "Skills/Rocket" and "Skills/UFO" (the skill table's skillLogicPfPath), and the pooled rocket
// "Skills/RocketProjectile". Their effects are drawn shapes, bursts and small animated figures whose
// animation events ("Freeze", "hit", "Start") time the hits. They sit over the enemy board of the
// game scene.
struct SkillTemplates {
    static constexpr const char* BIG_BANG = "Skills/BigBang";
    static constexpr const char* FLAMETHROWER = "Skills/Flamethrower";
    static constexpr const char* FREEZE = "Skills/Freeze";
    static constexpr const char* ROCKET = "Skills/Rocket";
    static constexpr const char* UFO = "Skills/UFO";
    static constexpr const char* ROCKET_PROJECTILE = "Skills/RocketProjectile";

    // Returns the paths it registered.
    static std::vector<std::string> Register();
};

}  // namespace Quillfen
