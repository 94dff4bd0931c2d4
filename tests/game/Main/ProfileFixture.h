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

// The shipped unit and level tables, linked as start-up links them. A fixture on another base takes
// them in as a second base, so that `units` and `levels` read as its own.
struct ShippedTables {
    ShippedTables() {
        units.Load();
        units.Init();
        levels.SetUnitConfigSO(&units);
        levels.Load();
    }

    // A profile on `holder`, bound to these tables as start-up binds it.
    UserData& AddProfile(engine::GameObject& holder) const {
        UserData& profile = holder.AddComponent<UserData>();
        profile.BindTables(&units, &levels);
        return profile;
    }
    // The same, started as a new player's profile (its first-start text).
    UserData& AddNewProfile(engine::GameObject& holder) const {
        UserData& profile = AddProfile(holder);
        profile.SetData("");
        return profile;
    }

    UnitConfigSO units;
    LevelConfigSO levels;
};

// A profile in a fresh world, bound to the shipped tables, on a wall clock that moves only when told.
class ProfileFixture : public ::testing::Test, protected ShippedTables {
protected:
    ProfileFixture() {
        engine::Time::SetWallClock(&wallClock);
        world = std::make_unique<engine::World>();
        profile = &AddProfile(engine::GameObject::Create("UserData"));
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
    std::unique_ptr<engine::World> world;
    UserData* profile = nullptr;
};

}  // namespace Quillfen::testing_profile
