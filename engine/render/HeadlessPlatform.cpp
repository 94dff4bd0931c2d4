/*
 * Hands queued events to the caller, resizing the recording backend when it reaches a Resized
 * event, then empties the queue so that no event is delivered twice.
 */
#include "engine/render/HeadlessPlatform.h"

namespace engine {

HeadlessPlatform::HeadlessPlatform(Vec2 screenSize) : _backend(screenSize) {}

void HeadlessPlatform::PollEvents(std::vector<PlatformEvent>& out) {
    for (const PlatformEvent& e : _queue) {
        if (e.kind == PlatformEvent::Kind::Resized)
            _backend.SetScreenSize({static_cast<float>(e.width), static_cast<float>(e.height)});
        out.push_back(e);
    }
    _queue.clear();
}

}  // namespace engine
