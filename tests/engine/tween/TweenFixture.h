#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/core/CoreFixture.h"

namespace tweentest {

using namespace engine;

// The core fixture's stepped world with the tween manager emptied before and after, and the game
// clock summed as the tweens see it.
class TweenFixture : public coretest::CoreFixture {
protected:
    // One frame first: the clock's first reading gives no time, so every Step after it is a full frame.
    TweenFixture() {
        TweenManager::Reset();
        Frame();
    }
    ~TweenFixture() override { TweenManager::Reset(); }

    void Step(int count = 1) {
        for (int i = 0; i < count; ++i) {
            Frame();
            scaled += Time::DeltaTime();
            unscaled += Time::UnscaledDeltaTime();
        }
    }
    // Steps until the summed game time reaches `seconds` (at most `limit` frames).
    void StepUntil(double seconds, int limit = 1000) {
        for (int i = 0; i < limit && scaled < seconds; ++i) Step();
    }

    Transform& MakeObject(const std::string& name = "Mover") { return GameObject::Create(name).transform(); }

    double scaled = 0;
    double unscaled = 0;
    std::vector<std::string> events;
};

}  // namespace tweentest
