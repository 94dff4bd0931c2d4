#pragma once

namespace engine {
class GameObject;
}

namespace app {

// The skills offer of scene "Game": a battle canvas with the hidden skills-offer button bouncing in its
// frame, and the offer's handler on `owner` wired to it, which the battle's skill phase drives.
struct SkillsOfferScene {
    static void Build(engine::GameObject& owner);
};

}  // namespace app
