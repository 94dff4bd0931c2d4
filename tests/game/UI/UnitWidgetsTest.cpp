#include <gtest/gtest.h>

#include <string>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Templates.h"
#include "engine/render/Camera.h"
#include "engine/render/HeadlessRenderBackend.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/Pool/Pool.h"
#include "game/Core/GameManager.h"
#include "game/Core/Unit/BaseUnit.h"
#include "game/Core/Unit/UnitData.h"
#include "game/Main/MainManager.h"
#include "game/Main/PoolManager.h"
#include "game/UI/Unit/AttackText.h"
#include "game/UI/Unit/HpBar.h"
#include "game/UI/Unit/UnitInfoUI.h"
#include "game/UI/Unit/UnitSkeletonGraphic.h"
#include "game/UI/Unit/UnitWidgets.h"
#include "tests/engine/core/CoreFixture.h"
#include "tests/game/UI/ViewParts.h"

namespace {

using namespace engine;
using Quillfen::BaseUnit;
using Quillfen::HpBar;
using Quillfen::UnitData;

// Joins a row to the template: the constructor registers the factory under this key, Row puts it
// into prefabPath, and Spawn loads it to find the pool.
constexpr const char* UNIT_TEMPLATE = "Test/WidgetUnit";

// Each call gives a fresh copy, so a test can change further fields, such as level or prefabPath,
// without touching another test's row.
UnitData Row(int hp, int attack = 5) {
    UnitData row;
    row.id = "K1";
    row.displayName = "Squire";
    row.hp = hp;
    row.attack = attack;
    row.prefabPath = UNIT_TEMPLATE;
    return row;
}

// Units as the battle has them: from a pool, with the game's bar over their head and the game's
// damage texts, the managers of both scenes present.
class UnitWidgetsTest : public coretest::CoreFixture {
protected:
    UnitWidgetsTest() {
        TweenManager::Reset();
        Quillfen::UnitWidgets::Register();
        Templates::Register(UNIT_TEMPLATE, [](Transform* parent) -> GameObject& {
            GameObject& root = GameObject::Create("unit", parent);
            auto& unit = root.AddComponent<BaseUnit>();
            GameObject& canvas = GameObject::Create("unitCanvas", &root.transform());
            Templates::Instantiate(*Templates::Load(Quillfen::UnitWidgets::HP_BAR), &canvas.transform());
            unit.TakeParts({.unitCanvas = &canvas.transform()});
            return root;
        });
        World::BuildScope build(*world);
        GameObject& managers = GameObject::Create("Managers");
        managers.AddComponent<Quillfen::MainManager>().SetEnabled(false);  // no start-up routine here
        pools = &managers.AddComponent<Quillfen::PoolManager>(
            Templates::Load(Quillfen::UnitWidgets::ATTACK_TEXT));
        game = &GameObject::Create("GameManager").AddComponent<Quillfen::GameManager>();
        game->SetEnabled(false);  // holds the game state; no level to spawn here
    }
    ~UnitWidgetsTest() override {
        world.reset();
        TweenManager::Reset();
        Templates::Unregister(UNIT_TEMPLATE);
        Templates::Unregister(Quillfen::UnitWidgets::HP_BAR);
        Templates::Unregister(Quillfen::UnitWidgets::ATTACK_TEXT);
        Time::SetTimeScale(1);
    }

    BaseUnit& Spawn(const UnitData& row, bool isPlayer) {
        auto* unit =
            dynamic_cast<BaseUnit*>(pools->GetPool(*Templates::Load(UNIT_TEMPLATE)).GetPooledObject());
        unit->Init(row, isPlayer);
        return *unit;
    }
    // Where the unit's damage texts are put.
    static Transform& CanvasOf(const BaseUnit& unit) { return *unit.transform().Find("unitCanvas"); }
    static HpBar& BarOf(const BaseUnit& unit) {
        return *unit.gameObject().GetComponentInChildren<HpBar>(true);
    }
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }

    Quillfen::PoolManager* pools = nullptr;
    Quillfen::GameManager* game = nullptr;
};

TEST_F(UnitWidgetsTest, TheBarFollowsHitPointsInTheSideColourAndHidesAtZero) {
    struct Case {
        bool isPlayer;
        float enemyScale;
        int hp;  // of the row; MaxHp is floor(scale x hp)
        int setTo;
        float fill;
        float alpha;
    };
    const Case cases[] = {
        {true, 1, 10, 10, 1, 1},         {true, 1, 10, 4, 0.4f, 1},      {true, 1, 10, 0, 0, 0},
        {false, 1.25f, 10, 12, 1, 1},  // a level-scaled enemy at full health shows a full bar
        {false, 1.25f, 10, 3, 0.25f, 1}, {false, 2, 7, 1, 1 / 14.0f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.isPlayer ? "player" : "enemy") + " set to " + std::to_string(c.setTo));
        game->EnemyStatScale = c.enemyScale;
        BaseUnit& unit = Spawn(Row(c.hp), c.isPlayer);
        HpBar& bar = BarOf(unit);
        EXPECT_FLOAT_EQ(bar.FillAmount(), 1);  // set up at full health
        unit.Hp.SetValue(c.setTo);
        EXPECT_NEAR(bar.FillAmount(), c.fill, 1e-5);
        EXPECT_FLOAT_EQ(bar.Alpha(), c.alpha);
        // The template's green over the player's units, red over the enemy's.
        const Color expected = c.isPlayer ? Color::FromBytes(80, 214, 104) : Color{1, 0, 0, 1};
        const ShapeRenderer& fill = viewtest::Part<ShapeRenderer>(bar, "fill");
        EXPECT_FLOAT_EQ(fill.color.r, expected.r);
        EXPECT_FLOAT_EQ(fill.color.g, expected.g);
        EXPECT_FLOAT_EQ(fill.color.a, expected.a * c.alpha);
        EXPECT_NEAR(fill.size.x, c.fill * 1.0f, 1e-5);  // the authored bar is 1 unit long
        unit.Destroy();
    }
}

// Units are set up again each time they leave the pool; the bar must not pile up listeners.
TEST_F(UnitWidgetsTest, TheBarListensOncePerUnitAndLetsGoInThePool) {
    BaseUnit& unit = Spawn(Row(20), true);
    // Spawn has already called Init once. This second call sets the unit up again without a visit
    // to the pool, and the count must still be one.
    unit.Init(Row(20), true);
    EXPECT_EQ(unit.Hp.OnValueChanged.Count(), 1u);
    unit.Destroy();  // back to its pool
    EXPECT_EQ(unit.Hp.OnValueChanged.Count(), 0u);
    unit.Hp.SetValue(5);  // nobody is told while it waits
    // Comes back with other hit points and on the other side, so anything kept from the first life
    // would show.
    BaseUnit& again = Spawn(Row(40), false);
    ASSERT_EQ(&again, &unit);  // the same copy, reused
    EXPECT_EQ(unit.Hp.OnValueChanged.Count(), 1u);
    EXPECT_FLOAT_EQ(BarOf(unit).FillAmount(), 1);
    // 10 of the new 40 is 0.25; had the bar kept the old maximum of 20, it would read 0.5.
    unit.Hp.SetValue(10);
    EXPECT_FLOAT_EQ(BarOf(unit).FillAmount(), 0.25f);
}

TEST_F(UnitWidgetsTest, DamageTextsAreWhiteOverThePlayerRedOverTheEnemyAndLastOneGameSecond) {
    game->GameState.SetWithoutNotify(Quillfen::EGameState::Battle);  // hits count only off the home screen
    for (bool isPlayer : {true, false}) {
        SCOPED_TRACE(isPlayer ? "player" : "enemy");
        BaseUnit& unit = Spawn(Row(50), isPlayer);
        unit.GetHit(7);
        ASSERT_EQ(CanvasOf(unit).ChildCount(), 2);  // the bar and the text
        auto* text = CanvasOf(unit).GetChild(1)->gameObject().GetComponent<Quillfen::AttackText>();
        ASSERT_NE(text, nullptr);
        TextRenderer& label = *text->GetComponent<TextRenderer>();
        EXPECT_EQ(label.text, "- 7");
        const Color c = label.color;
        EXPECT_EQ(std::make_tuple(c.r, c.g, c.b),
                  isPlayer ? std::make_tuple(1.0f, 1.0f, 1.0f) : std::make_tuple(1.0f, 0.0f, 0.0f));

        label.color.a = 0.6f;  // the label's own alpha is kept
        text->Init(isPlayer, 0);
        EXPECT_EQ(label.text, "- 0");
        EXPECT_FLOAT_EQ(label.color.a, 0.6f);

        // Game time: a paused game keeps the text; it goes home one game second after its last Init.
        Time::SetTimeScale(0);
        Seconds(2);
        EXPECT_TRUE(text->gameObject().ActiveSelf());
        Time::SetTimeScale(1);
        Seconds(0.9);
        EXPECT_TRUE(text->gameObject().ActiveSelf());
        Seconds(0.2);
        EXPECT_FALSE(text->gameObject().ActiveSelf());
        EXPECT_NE(text->transform().Parent(), &CanvasOf(unit));
        unit.Destroy();
    }
}

// Hits that land on a unit soon after its number appeared add up in that number; a hit after that shows
// a number of its own, placed clear of the one still rising.
TEST_F(UnitWidgetsTest, HitsLandingTogetherAddUpInOneNumberAndALaterOneStandsApart) {
    game->GameState.SetWithoutNotify(Quillfen::EGameState::Battle);  // hits count only off the home screen
    BaseUnit& unit = Spawn(Row(1000), false);
    auto texts = [&] {
        std::vector<Quillfen::AttackText*> shown;
        for (const Transform* child : CanvasOf(unit).Children())
            if (auto* text = child->gameObject().GetComponent<Quillfen::AttackText>();
                text && text->gameObject().ActiveSelf())
                shown.push_back(text);
        return shown;
    };
    unit.GetHit(7);
    Seconds(0.1);
    unit.GetHit(30);
    ASSERT_EQ(texts().size(), 1u);
    EXPECT_EQ(texts()[0]->GetComponent<TextRenderer>()->text, "- 37");
    Seconds(Quillfen::AttackText::GATHER_SECONDS);
    unit.GetHit(5);
    ASSERT_EQ(texts().size(), 2u);
    EXPECT_EQ(texts()[1]->GetComponent<TextRenderer>()->text, "- 5");
    Frames(1);
    // Their letters as a screen lays them out, in world units.
    engine::HeadlessRenderBackend screen;
    auto letters = [&](const Quillfen::AttackText& text) {
        const engine::TextRenderer& label = *text.GetComponent<engine::TextRenderer>();
        const Vec2 size = screen.MeasureText(label.text, label.fontSize, label.bold);
        const Vec3 scale = label.transform().LossyScale();
        return engine::Rect::FromCenter(label.transform().Position().XY(),
                                        {size.x * scale.x, size.y * scale.y});
    };
    const engine::Rect a = letters(*texts()[0]), b = letters(*texts()[1]);
    EXPECT_FALSE(a.Overlaps(b)) << "the two numbers stand on one another at (" << a.x << ", " << a.y
                                << ") and (" << b.x << ", " << b.y << ")";
    unit.Destroy();
}

// The camera shows one unit; another stands beyond the view's right-hand edge. Both are struck again and
// again: the numbers of the unit out of sight stay over it, off the screen, and never crowd the edge of
// the view, while those of the unit in sight show.
TEST_F(UnitWidgetsTest, NumbersOfAUnitOutOfSightStayOffTheScreen) {
    game->GameState.SetWithoutNotify(Quillfen::EGameState::Battle);  // hits count only off the home screen
    Camera* camera = nullptr;
    {
        World::BuildScope build(*world);
        camera = &GameObject::Create("Main Camera").AddComponent<Camera>();
        camera->orthographicSize = 8;
    }
    Frames(1);
    const Rect view = camera->WorldBounds();
    BaseUnit& seen = Spawn(Row(100000), false);
    BaseUnit& unseen = Spawn(Row(100000), false);
    unseen.transform().SetPosition({view.x + view.width + 4, 0, 0});
    auto numbers = [&](const BaseUnit& unit) {
        std::vector<Vec2> places;
        for (const Transform* child : CanvasOf(unit).Children())
            if (auto* text = child->gameObject().GetComponent<Quillfen::AttackText>();
                text && text->gameObject().ActiveSelf())
                places.push_back(text->transform().Position().XY());
        return places;
    };
    size_t seenShown = 0, unseenShown = 0;
    for (int frame = 0; frame < 90; ++frame) {
        if (frame % 20 == 0) {
            seen.GetHit(7 + frame);
            unseen.GetHit(1000 + frame);
        }
        Frames(1);
        for (Vec2 at : numbers(seen)) seenShown += view.Contains(at) ? 1 : 0;
        for (Vec2 at : numbers(unseen)) {
            ++unseenShown;
            EXPECT_GT(at.x, view.x + view.width + 2)
                << "frame " << frame << ": a number of the unit out of sight "
                << "stood at (" << at.x << ", " << at.y << ")";
        }
    }
    EXPECT_GT(seenShown, 0u);
    EXPECT_GT(unseenShown, 0u);
    seen.Destroy();
    unseen.Destroy();
}

// A unit that goes back to its pool takes its texts along; they must still come home.
TEST_F(UnitWidgetsTest, ADamageTextOnAUnitPutAwayStillReturnsToItsPool) {
    game->GameState.SetWithoutNotify(Quillfen::EGameState::Battle);  // hits count only off the home screen
    BaseUnit& unit = Spawn(Row(50), false);
    unit.GetHit(3);
    Oxbrace::Pool& textPool = pools->GetAttackTextPool();
    ASSERT_EQ(textPool.ActiveObjects().size(), 1u);
    unit.Destroy();
    // Longer than a text's one-second life, all of it spent after the unit was put away, so the
    // return cannot depend on the unit being in play.
    Seconds(1.2);
    EXPECT_TRUE(textPool.ActiveObjects().empty());
    // The count and the list of ready objects must still agree after a return that took this
    // longer way.
    EXPECT_EQ(textPool.ReadyCount(), textPool.ReadyObjects().size());
}

TEST_F(UnitWidgetsTest, UnitInfoShowsShortNumbersAndSkipsWhatThePanelLacks) {
    using Quillfen::UnitInfoUI;
    GameObject& panel = GameObject::Create<RectTransform>("panel");
    UnitInfoUI& bare =
        UnitInfoUI::Build(&panel.transform(), Quillfen::ui::Anchor::Center(), {}, false, false);
    UnitData row = Row(999, 12345);
    bare.Init(row);  // no icon, no name: skipped
    EXPECT_EQ(viewtest::Part<Label>(bare, "atkText").text, "12.3K");
    EXPECT_EQ(viewtest::Part<Label>(bare, "hpText").text, "999");

    UnitInfoUI& full = UnitInfoUI::Build(&panel.transform(), Quillfen::ui::Anchor::Center(), {}, true, true);
    row.level = 3;
    row.hp = 10000;
    row.prefabPath = "sample_figure";  // the icon is drawn from looks/sample_figure.json
    full.Init(row);
    EXPECT_EQ(viewtest::Part<Label>(full, "hpText").text, "10K");
    EXPECT_EQ(viewtest::Part<Label>(full, "nameText").text, "Squire");
    const Image& icon = viewtest::Part<Image>(full, "icon");
    ASSERT_NE(icon.sprite.picture, nullptr);
    EXPECT_EQ(icon.sprite.picture, row.icon().picture);
    EXPECT_TRUE(NearlyEqual(icon.GetRectTransform()->SizeDelta(), row.icon().nativeSize));
}

TEST_F(UnitWidgetsTest, UnitPictureShowsTheUnitsFigurePlayingTheAskedAnimation) {
    GameObject& panel = GameObject::Create<RectTransform>("panel");
    auto& unitPicture =
        Quillfen::UnitSkeletonGraphic::Build(&panel.transform(), Quillfen::ui::Anchor::Center(), {});
    auto& graphic = *unitPicture.GetComponent<SkeletonGraphic>();
    graphic.startingAnimation = "Walk";
    UnitData row = Row(10);
    row.prefabPath = "sample_figure";  // looks/sample_figure.json
    for (auto [anim, loop] : {std::pair{"Victory", true}, std::pair{"Die", false}, std::pair{"Idle", true}}) {
        unitPicture.UpdateUI(row, anim, loop);
        EXPECT_EQ(graphic.SkeletonDataAsset(), row.SkeletonDataAsset());
        EXPECT_EQ(graphic.GetAnimationState().CurrentAnimationName(), anim);
        EXPECT_EQ(graphic.GetAnimationState().QueuedCount(), 0);
    }
    row.prefabPath = "no_such_unit";
    EXPECT_ANY_THROW(unitPicture.UpdateUI(row, "Idle", true));
}

}  // namespace
