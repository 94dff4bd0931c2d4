#pragma once

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "tests/engine/ui/UIFixture.h"

namespace utilstest {

using namespace engine;

// The real loop on a headless screen, with frame lengths chosen by the test.
class UtilsFixture : public uitest::UIFixture {
protected:
    UtilsFixture() { Time::SetClock(&clock); }
    ~UtilsFixture() override { Time::SetTimeScale(1); }

    void FrameOf(double seconds) {
        clock.Advance(seconds);
        app->RunFrame();
    }
    // A button on an image in the middle of the canvas, 400 x 200 canvas units (200 x 100 pixels).
    Button& MakeButton(const std::string& name) {
        canvas = canvas ? canvas : &MakeCanvas();
        Image& image = MakeImage(name, *canvas, {}, {400, 200});
        return image.gameObject().AddComponent<Button>();
    }
    void PressAt(Vec2 at) {
        Push(PlatformEvent::Kind::PointerDown, at);
        FrameOf(1.0 / 60.0);
    }
    void ReleaseAt(Vec2 at) {
        Push(PlatformEvent::Kind::PointerUp, at);
        FrameOf(1.0 / 60.0);
    }
    void MoveTo(Vec2 at) {
        Push(PlatformEvent::Kind::PointerMove, at);
        FrameOf(1.0 / 60.0);
    }

    ManualClock clock;
    RectTransform* canvas = nullptr;
};

}  // namespace utilstest
