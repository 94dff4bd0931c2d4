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
    // What a pass must still do on a frame that is not drawn (keep a layout in step, say).
    using UndrawnStep = std::function<void()>;

    static void Render(IRenderBackend& backend);
    // A frame that nobody will see, in place of Render: the world is left undrawn (its renderers only
    // draw), the overlay passes take their undrawn steps (they keep layouts and timers in step, which
    // must not wait for the next frame drawn), and the screen forgets its last frame.
    static void SkipFrame(IRenderBackend& screen);
    // Returns an id for RemovePass. Higher priority draws later (on top). On a frame that is not drawn
    // the pass's undrawn step runs instead; a pass without one is run against a back-end that keeps
    // nothing, so whatever else it does still happens.
    static int AddPass(int priority, Pass pass, UndrawnStep undrawn = {});
    static void RemovePass(int id);

    static void Register(Renderer& r);
    static void Unregister(Renderer& r);

private:
    struct PassEntry {
        int id;
        int priority;
        Pass pass;
        UndrawnStep undrawn;
    };
    static std::vector<PassEntry>& Passes();
    // Puts the draw list in draw order, without the entries of renderers disabled since the last call.
    static void SortDrawList();
    // Takes the entries of disabled renderers out, keeping the order of the others.
    static void CompactDrawList();
};

}  // namespace engine
