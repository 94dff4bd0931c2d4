#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/time/WallClock.h"
#include "game/Core/LevelConfigSO.h"
#include "game/Core/Unit/UnitConfigSO.h"
#include "game/Main/UserData.h"

namespace Quillfen::testing_profile {

// A profile in a fresh world, bound to the shipped tables, on a wall clock that moves only when told.
class ProfileFixture : public ::testing::Test {
protected:
    ProfileFixture() {
        engine::Time::SetWallClock(&wallClock);
        units.Load();
        units.Init();
        levels.SetUnitConfigSO(&units);
        levels.Load();
        world = std::make_unique<engine::World>();
        profile = &engine::GameObject::Create("UserData").AddComponent<UserData>();
        profile->BindTables(&units, &levels);
    }
    ~ProfileFixture() override {
        world.reset();  // which also forgets the listeners of the profile's events
        engine::Time::SetWallClock(nullptr);
    }

    // A new profile with its changed flag cleared, as after the first save.
    UserData& NewSavedProfile() {
        profile->SetData("");
        profile->SetDataChanged(false);
        return *profile;
    }

    engine::ManualWallClock wallClock{engine::DateTime{2024, 3, 10, 23, 59, 0}};
    UnitConfigSO units;
    LevelConfigSO levels;
    std::unique_ptr<engine::World> world;
    UserData* profile = nullptr;
};

}  // namespace Quillfen::testing_profile
