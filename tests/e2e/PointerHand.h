#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/PlatformEvent.h"
#include "engine/math/Rect.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "game/Core/GameManager.h"
#include "game/Core/Grid/Grid.h"
#include "game/Core/Grid/Slot.h"
#include "tests/e2e/GameRun.h"

namespace e2e {

// A person's hand on the running game: presses and drags go through the platform's event queue, one
// frame at a time. It knows nothing of any test framework, so whole-game tests and the campaign
// simulation share it.
class PointerHand {
public:
    static constexpr const char* FADER = "UIRoot/AlwaysOnTop/FaderUI";

    explicit PointerHand(GameRun& run) : _run(run) {}

    void Frames(int count) {
        _run.RunUntil([] { return false; }, count);
    }

    // Presses and releases the control at `path` once it can be pressed: a person waits for the fade
    // between screens to clear, for a popping-in control to stand still and for whatever covers it to
    // go, since a press that ends off the control is no click. `moving`: the control never stands
    // still (the skills offer button); it is pressed where it is. False when the control did not come
    // to hand within `maxFrames`; nothing was pressed then.
    bool Click(const std::string& path, bool moving = false, int maxFrames = 240) {
        engine::Rect last;
        int still = 0;
        bool ready = _run.RunUntil(
            [&] {
                engine::GameObject* go = _run.World().FindByPath(path);
                auto* rect = go ? go->GetComponent<engine::RectTransform>() : nullptr;
                if (!rect || _run.IsActive(FADER)) {
                    still = 0;
                    return false;
                }
                engine::Rect now = rect->ScreenRect();
                still = (moving || now == last) && OnTop(*go, now.Center()) ? still + 1 : 0;
                last = now;
                return still >= 2;
            },
            maxFrames);
        if (!ready) return false;
        engine::Vec2 at = last.Center();
        Push(engine::PlatformEvent::Kind::PointerDown, at);
        Frames(2);
        Push(engine::PlatformEvent::Kind::PointerUp, at);
        Frames(2);
        return true;
    }

    // Presses at `from`, moves to `to` over `steps` frames and lets go there.
    void Drag(engine::Vec2 from, engine::Vec2 to, int steps = 10) {
        Push(engine::PlatformEvent::Kind::PointerDown, from);
        Frames(1);
        MoveAndLetGo(from, to, steps);
    }
    // With the pointer held down, moves from `from` to `to` over `steps` frames and lets go there.
    void MoveAndLetGo(engine::Vec2 from, engine::Vec2 to, int steps = 10) {
        for (int i = 1; i <= steps; ++i) {
            Push(engine::PlatformEvent::Kind::PointerMove,
                 from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
            Frames(1);
        }
        Push(engine::PlatformEvent::Kind::PointerUp, to);
        Frames(2);
    }

    // A pointer event at a screen point, for what has no name to click (a spot on a world object, a
    // press held across frames).
    void Push(engine::PlatformEvent::Kind kind, engine::Vec2 at) {
        engine::PlatformEvent e;
        e.kind = kind;
        e.position = at;
        _run.Platform().Push(e);
    }

    // The player's board: a cell by its index (0-4 the front row, 10-14 the back row), where a person
    // sees it on the screen, and how many cells hold a unit.
    static Quillfen::Slot& Cell(int index) {
        return *Quillfen::GameManager::I()->playerGrid->Slots()[static_cast<size_t>(index)];
    }
    static engine::Vec2 OnScreen(const Quillfen::Slot& cell) {
        return engine::Camera::Main()->WorldToScreenPoint(cell.transform().Position());
    }
    static int UnitsOnBoard() {
        int count = 0;
        for (int i = 0; i < Quillfen::Grid::SLOT_COUNT; ++i) count += Cell(i).HasUnit() ? 1 : 0;
        return count;
    }

    // Whether a press at `at` reaches `target` rather than something over it (a closing popup, a
    // screen-wide blocker).
    static bool OnTop(engine::GameObject& target, engine::Vec2 at) {
        for (engine::GameObject* hit = engine::UISystem::Raycast(at); hit;) {
            if (hit == &target) return true;
            engine::Transform* parent = hit->transform().Parent();
            hit = parent ? &parent->gameObject() : nullptr;
        }
        return false;
    }

private:
    GameRun& _run;
};

}  // namespace e2e
