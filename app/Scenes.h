#pragma once

namespace engine {
class World;
}

namespace app {

// Registers every scene the game can load and names the first one.
const char* RegisterScenes(engine::World& world);

}  // namespace app
