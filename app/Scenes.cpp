#include "app/Scenes.h"

#include <cmath>
#include <string>

#include "app/GameAssets.h"
#include "app/UiKit.h"
#include "app/Views.h"
#include "engine/core/Routine.h"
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
#include "game/Core/TutorialManager.h"
#include "game/Main/Define.h"
#include "game/Main/GameAds.h"
#include "game/Main/GameAnalytics.h"
#include "game/Main/GameNotifications.h"
#include "game/Main/GameSound.h"
#include "game/Main/MainManager.h"
#include "game/Main/PoolManager.h"
#include "game/Main/UserData.h"
#include "game/UI/Other/SplashUI.h"

namespace app {

namespace {

using namespace engine;
using Quillfen::Define;

// Turns its object steadily and pulses its colour, so a glance shows that frames are running.
class Spinner : public Component {
public:
    float degreesPerSecond = 45;

protected:
    void Start() override { StartCoroutine(CRPulse()); }
    void Update() override {
        transform().SetLocalRotationZ(transform().LocalRotationZ() + degreesPerSecond * Time::DeltaTime());
    }

private:
    Routine CRPulse() {
        auto* shape = GetComponent<ShapeRenderer>();
        Color base = shape->color;
        for (;;) {
            shape->color = base;
            co_await WaitForSeconds(0.5f);
            shape->color = Color::Lerp(base, Color::White(), 0.5f);
            co_await WaitForSeconds(0.5f);
        }
    }
};

ShapeRenderer& AddShape(GameObject& go, EShape shape, Vec2 size, Color color, const char* layer, int order) {
    auto& r = go.AddComponent<ShapeRenderer>();
    r.shape = shape;
    r.size = size;
    r.color = color;
    r.sortingLayerName = layer;
    r.sortingOrder = order;
    return r;
}


// A canvas over the whole screen, scaled from the 1080 x 1920 portrait reference.
GameObject& RootCanvas(const std::string& name, int sortingOrder) {
    GameObject& go = GameObject::Create<RectTransform>(name);
    go.AddComponent<Canvas>().sortingOrder = sortingOrder;
    go.AddComponent<CanvasScaler>();
    return go;
}

void BuildSplash(Scene&) {
    GameObject& canvas = RootCanvas("SplashCanvas", 0);
    canvas.AddComponent<Quillfen::SplashUI>();
    ui::Panel(&canvas.transform(), "background", Sprite::Plain(), Color::FromBytes(28, 34, 58), ui::Anchor::Stretch(),
              {}, {0, 0});
    Label& title = ui::Text(&canvas.transform(), "title", "Quillfen", 160, ui::palette::Accent, ui::Anchor::Center(),
                            {0, 80}, {1000, 240});
    title.bold = true;
    ui::Text(&canvas.transform(), "studio", "a small studio game", 48, ui::palette::Text, ui::Anchor::Center(),
             {0, -80}, {1000, 90});
}

void BuildMain(Scene&) {
    GameAssets& assets = GameAssets::Get();
    GameObject& managers = GameObject::Create("Managers");
    managers.AddComponent<Oxbrace::SaveManager>();
    managers.AddComponent<Oxbrace::InternetChecker>();
    managers.AddComponent<Oxbrace::SoundManager>();
    managers.AddComponent<Quillfen::UserData>();
    managers.AddComponent<Quillfen::GameSound>();
    managers.AddComponent<Quillfen::GameAds>();
    managers.AddComponent<Quillfen::GameAnalytics>();
    managers.AddComponent<Quillfen::GameNotifications>();
    managers.AddComponent<Quillfen::TutorialManager>();
    GameObject::Create("PoolManager").AddComponent<Quillfen::PoolManager>();

    GameObject& uiRoot = RootCanvas("UIRoot", 10);
    uiRoot.AddComponent<Oxbrace::UIManager>();

    auto& main = GameObject::Create("MainManager").AddComponent<Quillfen::MainManager>();
    main.unitConfigSO = &assets.units;
    main.levelConfigSO = &assets.levels;
}

void BuildGame(Scene&) {
    GameObject& cameraObject = GameObject::Create("Main Camera");
    cameraObject.transform().SetPosition({0, 0, -10});
    cameraObject.AddComponent<Camera>().orthographicSize = 8;

    GameObject& board = GameObject::Create("Board");
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 5; ++col) {
            GameObject& slot = GameObject::Create("Slot" + std::to_string(row * 5 + col), &board.transform());
            slot.transform().SetLocalPosition({(col - 2) * 1.2f, -2.0f - row * 1.2f, 0});
            AddShape(slot, EShape::Rectangle, {1.05f, 1.05f}, Color::FromBytes(70, 86, 120), "Background", 0);
        }

    GameObject& melee = GameObject::Create("MeleeUnit", &board.transform());
    melee.transform().SetLocalPosition({-2.4f, -2.0f, 0});
    AddShape(melee, EShape::Circle, {0.8f, 0.8f}, Color::FromBytes(220, 90, 70), "Unit", 0);

    GameObject& ranged = GameObject::Create("RangedUnit", &board.transform());
    ranged.transform().SetLocalPosition({2.4f, -2.0f, 0});
    auto& tri = AddShape(ranged, EShape::Polygon, {}, Color::FromBytes(80, 180, 230), "Unit", 0);
    tri.points = {{0, 0.45f}, {-0.4f, -0.35f}, {0.4f, -0.35f}};
    ranged.AddComponent<Spinner>();

    GameObject& title = GameObject::Create("Title");
    title.transform().SetPosition({0, 4.5f, 0});
    auto& text = title.AddComponent<TextRenderer>();
    text.text = "Quillfen";
    text.fontSize = 1.2f;
    text.boxSize = {8, 1.6f};
    text.bold = true;
    text.sortingLayerName = "UI";

    GameObject& line = GameObject::Create("Subtitle");
    line.transform().SetPosition({0, 3.2f, 0});
    auto& sub = line.AddComponent<TextRenderer>();
    sub.text = "Merge units, win battles";
    sub.fontSize = 0.5f;
    sub.boxSize = {8, 0.8f};
    sub.color = Color::FromBytes(230, 220, 160);
    sub.sortingLayerName = "UI";
}

}  // namespace

const char* RegisterScenes(World& world) {
    SortingLayers::Define({"Background", "Default", "Unit", "Effect", "UI"});
    RegisterViews();
    world.RegisterScene(Define::SceneName::SPLASH, BuildSplash);
    world.RegisterScene(Define::SceneName::MAIN, BuildMain);
    world.RegisterScene(Define::SceneName::GAME, BuildGame);
    return Define::SceneName::SPLASH;
}

}  // namespace app
