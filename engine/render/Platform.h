#pragma once

#include <vector>

#include "engine/input/PlatformEvent.h"
#include "engine/render/RenderBackend.h"

namespace engine {

// The window system under the application loop: a real window or nothing at all.
class IPlatform {
public:
    virtual ~IPlatform() = default;
    // Appends what happened since the last call.
    virtual void PollEvents(std::vector<PlatformEvent>& out) = 0;
    virtual IRenderBackend& Backend() = 0;
    virtual bool IsHeadless() const = 0;
    // Whether every frame drawn is seen (a window, a recorder that keeps the draw calls). When not, a
    // frame needs drawing only when a screenshot will read it.
    virtual bool ShowsEveryFrame() const { return true; }
};

}  // namespace engine
