#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/anim/FigurePicture.h"
#include "engine/render/HeadlessRenderBackend.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "framework/UI/UIManager.h"
#include "game/Core/Unit/UnitConfigSO.h"
#include "game/Main/MainManager.h"
#include "game/Main/UserData.h"
#include "game/UI/Collection/ECollectionTabType.h"
#include "game/UI/Collection/MyCollectionPopup.h"
#include "game/UI/Collection/MyCollectionUnitItemView.h"
#include "game/UI/Gacha/GachaItemView.h"
#include "tests/e2e/GamePlayer.h"
#include "tests/e2e/PictureKit.h"

namespace {

using Quillfen::UnitData;

// A unit's picture where a screen shows it: the unit the screen means, and the rectangle.
struct Shown {
    const UnitData* unit;
    engine::Rect rect;
    std::string where;
};

const Quillfen::UnitConfigSO& Units() {
    return *Quillfen::MainManager::I()->unitConfigSO;
}

// What the screen holds behind a picture: the colour at its rectangle's corner, where no figure reaches.
engine::Color Behind(const e2e::Picture& picture) {
    return picture.pixels.front();
}

// The unit's own figure from its look at this size, on what stands behind the picture: what a player who
// has seen the unit on the board recognises. Each is drawn once for a size and a colour behind it.
e2e::Picture FigureOf(const UnitData& unit, const engine::Rect& rect, engine::Color behind) {
    using Key = std::tuple<const UnitData*, int, int, float, float, float>;
    static std::map<Key, e2e::Picture> drawn;
    const Key key{&unit,
                  static_cast<int>(std::lround(rect.width)),
                  static_cast<int>(std::lround(rect.height)),
                  behind.r,
                  behind.g,
                  behind.b};
    if (auto found = drawn.find(key); found != drawn.end()) return found->second;
    engine::HeadlessRenderBackend screen;
    screen.BeginFrame(behind);
    screen.FillRect(rect, behind);
    engine::FigurePicture(unit.SkeletonDataAsset()).Draw(screen, rect, engine::Color::White());
    screen.EndFrame();
    return drawn[key] = e2e::Picture::Of(screen.LastFrame(), rect);
}

// The unit each picture of a screen stands for, as the frame drew it: it must look like that unit's
// figure and clearly unlike every other unit's, and unlike the picture of every other unit shown there.
std::vector<std::string> FaultsOf(const std::vector<Shown>& shown, std::span<const engine::DrawCall> frame) {
    constexpr float SAME = 0.01f;       // mean colour distance: as near as a figure drawn twice
    constexpr float DISTINCT = 0.025f;  // share of pixels seen to differ: a patch a glance tells apart
    std::vector<std::string> faults;
    std::vector<e2e::Picture> pictures;
    for (const Shown& s : shown) {
        pictures.push_back(e2e::Picture::Of(frame, s.rect));
        const e2e::Picture& picture = pictures.back();
        const float own = picture.DifferenceFrom(FigureOf(*s.unit, s.rect, Behind(picture)));
        std::string nearest;
        float nearestOther = 1;
        for (const UnitData& other : Units().Datas()) {
            if (&other == s.unit) continue;
            const float d = picture.ShareDifferentFrom(FigureOf(other, s.rect, Behind(picture)));
            if (d < nearestOther) nearestOther = d, nearest = other.id;
        }
        if (own > SAME || nearestOther < DISTINCT) {
            std::ostringstream why;
            why << s.where << ": the picture of " << s.unit->id << " (" << s.rect.width << "x"
                << s.rect.height << ") is " << own << " from its own figure, and only " << nearestOther * 100
                << "% of it differs from " << nearest << "'s";
            faults.push_back(why.str());
        }
    }
    for (size_t i = 0; i < shown.size(); ++i)
        for (size_t j = i + 1; j < shown.size(); ++j) {
            if (shown[i].unit != shown[j].unit && pictures[i].ShareDifferentFrom(pictures[j]) < DISTINCT)
                faults.push_back(shown[i].where + " and " + shown[j].where + ": " + shown[i].unit->id +
                                 " and " + shown[j].unit->id + " look alike");
        }
    return faults;
}

engine::Rect OnScreen(const engine::GameObject& go) {
    return *engine::UISystem::ScreenRectOf(go);
}

// Whether no list's view cuts the rectangle of the object off.
bool ShownWhole(const engine::GameObject& go, const engine::Rect& rect) {
    for (const engine::Transform* t = go.transform().Parent(); t; t = t->Parent())
        if (t->gameObject().GetComponent<engine::RectMask2D>()) {
            const engine::Rect view = OnScreen(t->gameObject());
            if (rect.x < view.x || rect.y < view.y || rect.x + rect.width > view.x + view.width ||
                rect.y + rect.height > view.y + view.height)
                return false;
        }
    return true;
}

std::string Failures(const std::vector<std::string>& faults) {
    std::string all;
    for (const std::string& f : faults) all += "\n  " + f;
    return all;
}

class UnitPicturesE2E : public testing::Test {
protected:
    UnitPicturesE2E() : run(data), player(run) {}
    void SetUp() override {
        ASSERT_TRUE(player.ReachTheHomeMenu());
        // Units never owned are black silhouettes in the collection; this player owns them all.
        for (const UnitData& unit : Units().Datas()) Quillfen::UserData::I()->UnlockNewUnit(unit.id);
    }
    Oxbrace::BaseUIView& Open(const std::string& id) {
        Oxbrace::BaseUIView* view = Oxbrace::UIManager::I()->Open(id);
        EXPECT_NE(view, nullptr) << id;
        player.Frames(80);  // its opening animation, then a settled frame
        return *view;
    }
    std::span<const engine::DrawCall> Frame() { return run.Platform().Backend().LastFrame(); }

    e2e::DataFolder data;
    e2e::GameRun run;
    e2e::GamePlayer player;
};

// The collection's two unit tabs show every unit of their family side by side, each with its name.
TEST_F(UnitPicturesE2E, TheCollectionShowsEveryUnitAsItsOwnFigure) {
    auto& popup = static_cast<Quillfen::MyCollectionPopup&>(Open("MyCollectionPopup"));
    std::map<std::string, const UnitData*> byName;
    for (const UnitData& unit : Units().Datas()) byName[unit.displayName] = &unit;
    for (auto tab : {Quillfen::ECollectionTabType::Ranger, Quillfen::ECollectionTabType::Melee}) {
        popup.ChangeTab(tab);
        player.Frames(10);
        std::vector<Shown> shown;
        std::vector<Quillfen::MyCollectionUnitItemView*> items;
        popup.gameObject().GetComponentsInChildren(items);
        for (const Quillfen::MyCollectionUnitItemView* item : items) {
            const engine::GameObject& card = item->gameObject();
            const engine::Transform* imageAt = card.transform().Find("unitImage");
            const engine::Transform* nameAt = card.transform().Find("nameText");
            ASSERT_TRUE(imageAt && nameAt);
            const engine::GameObject* image = &imageAt->gameObject();
            const engine::GameObject* name = &nameAt->gameObject();
            const std::string text = name->GetComponent<engine::Label>()->PlainText();
            ASSERT_TRUE(byName.count(text)) << "a card named " << text;
            const engine::Rect rect = OnScreen(*image);
            // Only the cards the list shows whole; the others are scrolled out of its view.
            if (!ShownWhole(*image, rect)) continue;
            shown.push_back({byName[text], rect, "the collection's card of " + text});
        }
        ASSERT_GE(shown.size(), 3u);
        const auto faults = FaultsOf(shown, Frame());
        EXPECT_TRUE(faults.empty()) << faults.size() << " faults:" << Failures(faults);
    }
}

// The chest's cells each show the unit of their row, so the player sees what each may give.
TEST_F(UnitPicturesE2E, TheChestsCellsEachShowTheirUnitsFigure) {
    Oxbrace::BaseUIView& popup = Open("GachaPopup");
    std::vector<Quillfen::GachaItemView*> cells;
    popup.gameObject().GetComponentsInChildren(cells);
    std::vector<Shown> shown;
    for (const Quillfen::GachaItemView* cell : cells) {
        if (!cell->unitData) continue;
        std::vector<engine::Image*> images;
        cell->gameObject().GetComponentsInChildren(images);
        auto icon = std::find_if(images.begin(), images.end(),
                                 [](const engine::Image* i) { return i->gameObject().Name() == "icon"; });
        ASSERT_NE(icon, images.end());
        shown.push_back(
            {cell->unitData, OnScreen((*icon)->gameObject()), "the chest's " + cell->gameObject().Name()});
    }
    ASSERT_GE(shown.size(), 5u);
    const auto faults = FaultsOf(shown, Frame());
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:" << Failures(faults);
}

// The home menu's buy buttons show the unit each gives, at their small size.
TEST_F(UnitPicturesE2E, TheBuyButtonsShowTheUnitTheyGive) {
    player.Frames(10);
    std::vector<Shown> shown;
    for (auto type : {Quillfen::EUnitType::Melee, Quillfen::EUnitType::Ranged}) {
        const std::string path =
            std::string("UIRoot/Menu/GameMenu/buttonGroup/buyGroup/") +
            (type == Quillfen::EUnitType::Melee ? "buyMeleeUnitButton" : "buyRangedUnitButton") + "/unitIcon";
        engine::GameObject* icon = run.World().FindByPath(path);
        ASSERT_NE(icon, nullptr) << path;
        shown.push_back({Units().GetUnitData(type, 1), OnScreen(*icon), path});
    }
    const auto faults = FaultsOf(shown, Frame());
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:" << Failures(faults);
}

}  // namespace
