#pragma once

#include <vector>

#include "engine/input/PlatformEvent.h"
#include "engine/render/HeadlessRenderBackend.h"
#include "engine/render/Platform.h"

namespace engine {

// No window: events come from whoever pushes them (tests, play scripts), frames go to a recorder.
class HeadlessPlatform : public IPlatform {
public:
    explicit HeadlessPlatform(Vec2 screenSize = {HeadlessRenderBackend::DEFAULT_WIDTH,
                                                 HeadlessRenderBackend::DEFAULT_HEIGHT});

    // Delivered by the next PollEvents, in the order pushed.
    void Push(const PlatformEvent& e) { _queue.push_back(e); }

    // A Resized event also resizes the screen, as a real window's renderer would.
    void PollEvents(std::vector<PlatformEvent>& out) override;
    HeadlessRenderBackend& Backend() override { return _backend; }
    bool IsHeadless() const override { return true; }
    // Only while its recorder keeps the draw calls: with recording off nobody can see a frame.
    bool ShowsEveryFrame() const override { return _backend.IsRecording(); }

private:
    HeadlessRenderBackend _backend;
    std::vector<PlatformEvent> _queue;
};

}  // namespace engine
