#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenManager.h"
#include "framework/UI/UIManager.h"
#include "game/Core/BattleManager.h"
#include "game/Core/GameCamera.h"
#include "game/Core/GameManager.h"
#include "game/Core/Grid/Grid.h"
#include "game/Core/Grid/Slot.h"
#include "game/Core/LevelConfigSO.h"
#include "game/Core/PlayerController.h"
#include "game/Core/TutorialManager.h"
#include "game/Core/Unit/BaseUnit.h"
#include "game/Core/Unit/MeleeUnit.h"
#include "game/Core/Unit/RangedUnit.h"
#include "game/Core/Unit/UnitConfigSO.h"
#include "game/Main/MainManager.h"
#include "game/Main/PoolManager.h"
#include "game/Main/UserData.h"
#include "tests/engine/core/CoreFixture.h"
#include "tests/game/UI/GameViews.h"

namespace Quillfen::testing_flow {

// The game scene in miniature on a stepped clock: the shipped tables, a fresh profile with the tutorial
// done, the two boards of 15 cells (cells with pick colliders, player board below), the managers of
// the battle and the board controller, bare unit templates (no figures) for every unit row, and the
// view manager with the game's views.
class FlowFixture : public coretest::CoreFixture {
protected:
    static constexpr float CELL = 1.2f;

    FlowFixture() {
        engine::TweenManager::Reset();
        Build();
        // The records as the save service hands them over: a new profile, the tutorial done.
        profile->SetData("");
        tutorial->SetData("{\"tutorialStep\":6}");
    }
    void Build() {
        engine::World::BuildScope build(*world);  // fields are set before anything wakes, as in a scene
        units.LoadFromText(ShippedUnitsWithAVeteran(), "units.tsv + K3X");
        units.Init();
        levels.SetUnitConfigSO(&units);
        levels.Load();
        for (const UnitData& row : units.Datas()) RegisterBareUnit(row);

        auto& managers = engine::GameObject::Create("Managers");
        main = &managers.AddComponent<MainManager>();
        main->SetEnabled(false);  // its start-up routine is the whole game's
        main->unitConfigSO = &units;
        main->levelConfigSO = &levels;
        managers.AddComponent<PoolManager>();
        profile = &managers.AddComponent<UserData>();
        profile->BindTables(&units, &levels);
        tutorial = &managers.AddComponent<TutorialManager>();

        auto& cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject.transform().SetPosition({0, 0, -10});
        camera = &cameraObject.AddComponent<engine::Camera>();
        camera->orthographicSize = 8;
        gameCamera = &cameraObject.AddComponent<GameCamera>(GameCamera::Parts{
            .cam = camera, .normalPhoneData = {8, 7}, .tallPhoneData = {8, 7}, .ipadPhoneData = {8, 7}});

        auto& gameObject = engine::GameObject::Create("GameManager");
        playerGrid = &MakeGrid("PlayerGrid", true, -4.5f);
        enemyGrid = &MakeGrid("EnemyGrid", false, 4.5f);
        game = &gameObject.AddComponent<GameManager>();
        game->playerGrid = playerGrid;
        game->enemyGrid = enemyGrid;
        battle = &gameObject.AddComponent<BattleManager>();
        controller = &gameObject.AddComponent<PlayerController>();

        ui = &viewtest::GameViews();
    }

    // The world's end puts back what the run left in statics (tweens, templates, time scale, the
    // listeners of static events).
    ~FlowFixture() override { world.reset(); }

    // The board as a layout text, e.g. ",,,, ,,,, ,,K1,,V1", on the player's board (saved) or the enemy's.
    void SetPlayerBoard(const std::string& layout) {
        // The units must stand in their cells before the controller saves the board and goes over
        // it for a full board and for merges. The enemy's board needs none of these steps.
        playerGrid->SpawnUnits(Layout(layout));
        controller->SavePlayerGrid();
        controller->CheckIsFullSlot();
        controller->TryHighlightMergeableUnits();
    }
    void SetEnemyBoard(const std::string& layout) { enemyGrid->SpawnUnits(Layout(layout)); }
    // A layout text that is refused fails the test with the reason but does not stop it: the
    // caller gets an empty GridData. EXPECT is used because the ASSERT macros cannot be used in a
    // function that returns a value.
    GridData Layout(const std::string& layout) const {
        std::string why;
        auto data = GridData::Create(units, layout, &why);
        EXPECT_TRUE(data) << why;
        return data ? *data : GridData{};
    }

    // The index runs row by row from 0 to 14: 7 is the middle cell of the middle row, 12 the
    // middle cell of row 2.
    Slot& PlayerSlot(int index) const { return *playerGrid->Slots()[static_cast<size_t>(index)]; }
    Slot& EnemySlot(int index) const { return *enemyGrid->Slots()[static_cast<size_t>(index)]; }
    BaseUnit* PlayerUnitAt(int index) const { return PlayerSlot(index).Unit(); }
    // One fallback text covers both a cell without a unit and a unit without data, so tests can
    // compare ids without checking for null.
    std::string PlayerIdAt(int index) const {
        BaseUnit* unit = PlayerUnitAt(index);
        return unit && unit->UnitData() ? unit->UnitData()->id : "";
    }
    std::string SavedBoard() const { return profile->GetPlayerGridData().ToGridString(); }

    // --- pointer input, in screen pixels of the cells' centres
    engine::Vec2 ScreenOf(const Slot& slot) const {
        return camera->WorldToScreenPoint(slot.transform().Position());
    }
    void PointerFrame(engine::PlatformEvent::Kind kind, engine::Vec2 at) {
        engine::Input::BeginFrame();
        engine::PlatformEvent e;
        e.kind = kind;
        e.position = at;
        engine::Input::Apply(e);
        Frame();
    }
    // Press on one cell, move over a few frames, release on another.
    void DragCell(const Slot& from, const Slot& to, int moveFrames = 4) {
        engine::Vec2 a = ScreenOf(from), b = ScreenOf(to);
        PointerFrame(engine::PlatformEvent::Kind::PointerDown, a);
        for (int i = 1; i <= moveFrames; ++i)
            PointerFrame(engine::PlatformEvent::Kind::PointerMove,
                         a + (b - a) * (static_cast<float>(i) / moveFrames));
        PointerFrame(engine::PlatformEvent::Kind::PointerUp, b);
    }
    void IdleFrames(int count) {
        for (int i = 0; i < count; ++i) {
            engine::Input::BeginFrame();
            Frame();
        }
    }

    UnitConfigSO units;
    LevelConfigSO levels;
    MainManager* main = nullptr;
    UserData* profile = nullptr;
    TutorialManager* tutorial = nullptr;
    engine::Camera* camera = nullptr;
    GameCamera* gameCamera = nullptr;
    Grid* playerGrid = nullptr;
    Grid* enemyGrid = nullptr;
    GameManager* game = nullptr;
    BattleManager* battle = nullptr;
    PlayerController* controller = nullptr;
    Oxbrace::UIManager* ui = nullptr;
    // Prefab paths this fixture has registered. The list keeps a path from being registered twice
    // and tells the destructor what to unregister.
    std::vector<std::string> registered;

private:
    Grid& MakeGrid(const char* name, bool isPlayer, float topY) {
        auto& go = engine::GameObject::Create(name);
        Grid::Parts grid{.isPlayer = isPlayer};
        for (int i = 0; i < Grid::SLOT_COUNT; ++i) {
            auto& cell = engine::GameObject::Create("Slot" + std::to_string(i), &go.transform());
            int row = i / Grid::MAX_COLUMN_COUNT, col = i % Grid::MAX_COLUMN_COUNT;
            // The player's row 0 is the front, nearest the enemy; the enemy's row 0 likewise.
            float y =
                isPlayer ? topY - static_cast<float>(row) * CELL : topY - static_cast<float>(2 - row) * CELL;
            cell.transform().SetPosition({(static_cast<float>(col) - 2) * CELL, y, 0});
            cell.AddComponent<engine::BoxCollider2D>().size = {CELL, CELL};
            grid.slots.push_back(&cell.AddComponent<Slot>(Slot::Parts{
                .highlight = &Marker("highlight", cell),
                .meleeMergeableVFX = &Marker("meleeMergeableVFX", cell),
                .rangerMergeableVFX = &Marker("rangerMergeableVFX", cell),
            }));
        }
        return go.AddComponent<Grid>(grid);
    }

    // Markers start inactive, so one that a test finds active was switched on by the code under
    // test.
    static engine::GameObject& Marker(const char* name, engine::GameObject& cell) {
        auto& go = engine::GameObject::Create(name, &cell.transform());
        go.SetActive(false);
        return go;
    }

    // The shipped rows and one more: "K3X", a Melee level 3 that is not the default of its level.
    static std::string ShippedUnitsWithAVeteran() {
        std::ifstream in(std::string(QUILLFEN_SOURCE_DIR) + "/assets/config/units.tsv");
        std::stringstream text;
        text << in.rdbuf();
        std::string tsv = text.str();
        // Without a line break at the end of the file, the added row would run on from the last
        // shipped one.
        if (!tsv.empty() && tsv.back() != '\n') tsv += '\n';
        return tsv + "K3X\tVeteran\t3\tMelee\t435\t72\t0.6\t1\tFALSE\tUnits/K3\tIcons/Buy/K3\tIcons/K3\n";
    }

    void RegisterBareUnit(const UnitData& row) {
        if (std::find(registered.begin(), registered.end(), row.prefabPath) != registered.end()) return;
        bool melee = row.type == EUnitType::Melee;
        engine::Templates::Register(row.prefabPath,
                                    [melee, name = row.id](engine::Transform* parent) -> engine::GameObject& {
                                        auto& go = engine::GameObject::Create(name, parent);
                                        if (melee)
                                            go.AddComponent<MeleeUnit>();
                                        else
                                            go.AddComponent<RangedUnit>();
                                        return go;
                                    });
        registered.push_back(row.prefabPath);
    }
};

}  // namespace Quillfen::testing_flow
