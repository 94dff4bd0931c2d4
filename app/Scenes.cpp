/*
 * Defines how the splash, main and game scenes are put together and registers them with the world.
 * RegisterScenes first sets up sorting layers, game layers, views and templates, then hands over
 * one builder function per scene and returns the name of the splash scene as the one to start
 * with. The main scene holds the long list of managers, the UI root and the start-up object, while
 * the game scene holds the camera, the boards, the map and the battle logic. The builders load
 * templates by path, so the registrations have to come before a scene is built.
 */
#include "app/Scenes.h"

#include <cmath>
#include <string>

#include "app/GameAssets.h"
#include "app/GameFlowScene.h"
#include "app/SkillsOfferScene.h"
#include "app/ViewRegistry.h"
#include "engine/core/Routine.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "framework/Network/InternetChecker.h"
#include "framework/Save/SaveManager.h"
#include "framework/Sound/SoundManager.h"
#include "framework/UI/UIManager.h"
#include "game/Achievement/AchievementManager.h"
#include "game/BonusLevel/BonusCoinVfx.h"
#include "game/BonusLevel/BonusLevelManager.h"
#include "game/BossMode/BossModeManager.h"
#include "game/Core/GameManager.h"
#include "game/Core/Grid/GameBoard.h"
#include "game/Core/Grid/Grid.h"
#include "game/Core/TutorialManager.h"
#include "game/Core/Unit/UnitTemplates.h"
#include "game/DailyGift/DailyGiftManager.h"
#include "game/Main/Define.h"
#include "game/Main/GameAds.h"
#include "game/Main/GameAnalytics.h"
#include "game/Main/GameLayers.h"
#include "game/Main/GameNotifications.h"
#include "game/Main/GameSound.h"
#include "game/Main/MainManager.h"
#include "game/Main/PoolManager.h"
#include "game/Main/UserData.h"
#include "game/Map/GameMap.h"
#include "game/Map/MapManager.h"
#include "game/Offer/UnitBubbleOfferManager.h"
#include "game/PVP/PVPManager.h"
#include "game/Shop/ShopManager.h"
#include "game/Skill/SkillManager.h"
#include "game/Skill/SkillTemplates.h"
#include "game/UI/Cheat/CheatViews.h"
#include "game/UI/Kit/UiKit.h"
#include "game/UI/Offer/OfferViews.h"
#include "game/UI/Other/SplashUI.h"
#include "game/UI/Unit/UnitWidgets.h"
#include "services/ads/AdsManagerMax.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/notifications/InternalOsNotification.h"
#include "services/review/ReviewClientManager.h"

namespace app {

namespace {

using namespace engine;
using Quillfen::Define;

// A canvas over the whole screen, scaled from the 1080 x 1920 portrait reference.
GameObject& RootCanvas(const std::string& name, int sortingOrder) {
    // The object is created with a RectTransform because the elements parented to it are placed by
    // anchors. The sorting order decides which canvas lies on top: the splash uses 0 and the UI
    // root 10.
    GameObject& go = GameObject::Create<RectTransform>(name);
    go.AddComponent<Canvas>().sortingOrder = sortingOrder;
    go.AddComponent<CanvasScaler>();
    return go;
}

// The unnamed Scene parameter is there to match the builder signature; objects are made through
// GameObject::Create instead. The two texts are centred at y = 80 and y = -80, on either side of
// the screen's middle.
void BuildSplash(Scene&) {
    GameObject& canvas = RootCanvas("SplashCanvas", 0);
    canvas.AddComponent<Quillfen::SplashUI>();
    Quillfen::ui::Panel(&canvas.transform(), "background", Sprite::Plain(), Color::FromBytes(28, 34, 58),
                        Quillfen::ui::Anchor::Stretch(), {}, {0, 0});
    Label& title =
        Quillfen::ui::Text(&canvas.transform(), "title", "Quillfen", 160, Quillfen::ui::palette::Accent,
                           Quillfen::ui::Anchor::Center(), {0, 80}, {1000, 240});
    title.bold = true;
    Quillfen::ui::Text(&canvas.transform(), "studio", "a small studio game", 48, Quillfen::ui::palette::Text,
                       Quillfen::ui::Anchor::Center(), {0, -80}, {1000, 90});
}

// Most managers are components of a single object and are added one by one, so a component that
// looks for a neighbour as it wakes finds only those added above it. Keep that in mind when moving
// a line.
void BuildMain(Scene&) {
    GameAssets& assets = GameAssets::Get();
    GameObject& managers = GameObject::Create("Managers");
    managers.AddComponent<Oxbrace::SaveManager>();
    managers.AddComponent<Oxbrace::InternetChecker>();
    managers.AddComponent<Oxbrace::SoundManager>();
    managers.AddComponent<Quillfen::UserData>();
    managers.AddComponent<Quillfen::GameSound>();
    // The ad facade sits beside the wrapper it drives.
    managers.AddComponent<Dastrel::Libs::AdsManagerMax>();
    managers.AddComponent<Quillfen::GameAds>();
    // The analytics facade sits beside the client it drives.
    managers.AddComponent<Dastrel::Libs::AnalyticsManager>();
    managers.AddComponent<Quillfen::GameAnalytics>();
    // The notification facade takes the scheduler beside it when it wakes.
    managers.AddComponent<Dastrel::Libs::OsNotification::InternalOsNotification>();
    managers.AddComponent<Quillfen::GameNotifications>();
    managers.AddComponent<Dastrel::Libs::ReviewClientManager>();
    managers.AddComponent<Quillfen::TutorialManager>();
    // The configuration tables are passed by address from the shared GameAssets instance, here and
    // for the managers below. They are not built per scene, and they must stay alive as long as a
    // manager uses them.
    managers.AddComponent<Quillfen::BossModeManager>(&assets.bosses);
    // The coin effect is loaded while this scene is being built, which works because
    // RegisterScenes calls BonusCoinVfx::Register before any scene can be built.
    managers.AddComponent<Quillfen::BonusLevelManager>(
        Quillfen::BonusLevelManager::Parts{.bonusLevelConfigSO = &assets.bonusLevels,
                                           .blastCoinVfxPf = Templates::Load(Quillfen::BonusCoinVfx::PATH)});
    managers.AddComponent<Quillfen::DailyGiftManager>(&assets.dailyGifts);
    managers.AddComponent<Quillfen::AchievementManager>(&assets.achievements);
    managers.AddComponent<Quillfen::MapManager>(&assets.maps);
    managers.AddComponent<Quillfen::ShopManager>();
    // The four tables go in by field name, and designated initializers must follow the order in
    // which the fields are declared in Tables.
    managers.AddComponent<Quillfen::PVPManager>(
        Quillfen::PVPManager::Tables{.pvpTopRankConfigSO = &assets.pvpTopRanks,
                                     .pvpNormalRankConfigSO = &assets.pvpNormalRanks,
                                     .pvpPlayerNameConfigSO = &assets.pvpPlayerNames,
                                     .pvpRewardConfigSO = &assets.pvpRewards});
    managers.AddComponent<Quillfen::SkillManager>(&assets.skills);
    // The pool gets an object of its own instead of joining the managers, together with the attack
    // text template that it is constructed with. That template must be registered by this point.
    GameObject::Create("PoolManager")
        .AddComponent<Quillfen::PoolManager>(Templates::Load(Quillfen::UnitWidgets::ATTACK_TEXT));

    // Order 10 puts this canvas above any canvas that has a lower order.
    GameObject& uiRoot = RootCanvas("UIRoot", 10);
    uiRoot.AddComponent<Oxbrace::UIManager>();

    // The start-up's object first, then the console it wakes, as the scene lists them.
    GameObject& mainObject = GameObject::Create("MainManager");
    auto& main = mainObject.AddComponent<Quillfen::MainManager>(&Quillfen::CheatViews::BuildDebugConsole());
    // The tables and layer masks are plain fields assigned after AddComponent has returned. Code
    // that runs inside that call, such as the constructor, cannot rely on them yet.
    main.unitConfigSO = &assets.units;
    main.levelConfigSO = &assets.levels;
    // Each mask is made from one layer, so units and projectiles of the two sides can be told
    // apart in queries. Passing the bare layer constant instead of its mask would be a different
    // value.
    main.playerUnitLM = Quillfen::GameLayers::Mask(Quillfen::GameLayers::PLAYER_UNIT);
    main.enemyUnitLM = Quillfen::GameLayers::Mask(Quillfen::GameLayers::ENEMY_UNIT);
    main.playerProjectileLM = Quillfen::GameLayers::Mask(Quillfen::GameLayers::PLAYER_SHOT);
    main.enemyProjectileLM = Quillfen::GameLayers::Mask(Quillfen::GameLayers::ENEMY_SHOT);
}

// The order follows what each step needs: the camera comes first because the flow scene takes it,
// the boards come before the map that moves them, and the game manager comes before the two
// builders that attach to its object.
void BuildGame(Scene&) {
    GameObject& cameraObject = GameObject::Create("Main Camera");
    cameraObject.transform().SetPosition({0, 0, -10});
    cameraObject.AddComponent<Camera>().orthographicSize = 8;

    // The returned struct carries both grids, which are handed to the game manager below, so
    // manager and map work with the same boards.
    Quillfen::GameBoard::Boards boards = Quillfen::GameBoard::Build();
    Quillfen::GameMap::Build();  // behind the boards; it moves them onto its battlefield's places
    auto& game = GameObject::Create("GameManager").AddComponent<Quillfen::GameManager>();
    // The grids are set once the component exists, so they are not available to anything that runs
    // during AddComponent.
    game.playerGrid = boards.playerGrid;
    game.enemyGrid = boards.enemyGrid;
    GameFlowScene::Build(game.gameObject(), cameraObject);
    SkillsOfferScene::Build(game.gameObject());
    // The bubble offer button is loaded by path here, so its template must have been registered
    // before the game scene is built.
    GameObject::Create("UnitBubbleOfferManager")
        .AddComponent<Quillfen::UnitBubbleOfferManager>(
            Templates::Load(Quillfen::OfferViews::BUBBLE_OFFER_BUTTON));
}

}  // namespace

// Call this once at start-up, before any scene is loaded. The returned name is only a choice for
// the caller; nothing is loaded here.
const char* RegisterScenes(World& world) {
    // The dead lie under the living, and the unit being dragged is above everything on the field.
    SortingLayers::Define({"Background", "Default", Define::SortingLayersName::DEAD_UNIT,
                           Define::SortingLayersName::UNIT, "Effect", Define::SortingLayersName::PICKED_UNIT,
                           "UI"});
    // Layers are defined ahead of the views and templates, so a registration that looks up a layer
    // finds it in place.
    Quillfen::GameLayers::Define();
    RegisterViews();
    Quillfen::UnitTemplates::Register();
    Quillfen::SkillTemplates::Register();
    Quillfen::BonusCoinVfx::Register();
    // Only function pointers are stored with the scene names. The same constants have to be used
    // to load a scene, and a new scene needs both a builder and a line here.
    world.RegisterScene(Define::SceneName::SPLASH, BuildSplash);
    world.RegisterScene(Define::SceneName::MAIN, BuildMain);
    world.RegisterScene(Define::SceneName::GAME, BuildGame);
    return Define::SceneName::SPLASH;
}

}  // namespace app
