#pragma once

#include <functional>
#include <vector>

#include "engine/render/RenderBackend.h"

namespace engine {

class Renderer;

// Draws a frame: the world through the main camera, then the overlay passes in order of priority
// (the UI, ad overlays, the cheat panel...).
class RenderSystem {
public:
    using Pass = std::function<void(IRenderBackend&)>;

    static void Render(IRenderBackend& backend);
    // A frame that nobody will see, in place of Render: the world is left undrawn (its renderers only
    // draw), the overlay passes run against a back-end that keeps nothing (they also keep layouts and
    // timers in step, which must not wait for the next frame drawn), and the screen forgets its last
    // frame.
    static void SkipFrame(IRenderBackend& screen);
    // Returns an id for RemovePass. Higher priority draws later (on top).
    static int AddPass(int priority, Pass pass);
    static void RemovePass(int id);

    static void Register(Renderer& r);
    static void Unregister(Renderer& r);
    static const std::vector<Renderer*>& Renderers();

private:
    struct PassEntry {
        int id;
        int priority;
        Pass pass;
    };
    static std::vector<PassEntry>& Passes();
};

}  // namespace engine
