/*
 * Checks what the game really draws by reading the draw calls of the last frame, not just the
 * object tree. The fixture brings a game to the tutorial menu; each test then opens views by id,
 * lets frames pass so that the last frame shows them, and looks for shapes centred where an
 * object's shown rectangle has its centre. FansAt and CircleAt do that matching, and a shape is
 * told by its number of corners, its width or its slant. The ad mark test works on the object tree
 * instead, since it must also reach parts that are hidden.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/render/DrawCall.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/UI/UIManager.h"
#include "game/Core/BattleManager.h"
#include "game/PVP/PVPManager.h"
#include "game/UI/Collection/MyCollectionPopup.h"
#include "tests/e2e/GamePlayer.h"

namespace {

using engine::DrawCall;
using engine::GameObject;
using engine::Rect;
using engine::Vec2;

constexpr float PI = 3.14159265f;

// The game on the tutorial menu, where a test opens the views it looks at as their callers would.
class DrawingE2E : public testing::Test {
protected:
    DrawingE2E() : run(data), player(run) {}
    // A fatal failure in SetUp makes googletest skip the test body, so no test runs from a game
    // that missed the menu.
    void SetUp() override { ASSERT_TRUE(player.ReachTheTutorialMenu()); }

    // The 80 frames let the view open and be drawn before a test reads positions or draw calls.
    GameObject& Open(const std::string& id) {
        Oxbrace::BaseUIView* view = Oxbrace::UIManager::I()->Open(id);
        EXPECT_NE(view, nullptr) << id;
        player.Frames(80);
        return view->gameObject();
    }
    GameObject& Find(const std::string& path) {
        GameObject* go = run.World().FindByPath(path);
        EXPECT_NE(go, nullptr) << path;
        return *go;
    }
    // Returns a copy, so a caller can go on reading the calls even if more frames are run.
    std::vector<DrawCall> Frame() {
        auto frame = run.Platform().Backend().LastFrame();
        return {frame.begin(), frame.end()};
    }
    // The shapes the last frame filled with their fan centred on `at`: the outline points of each.
    std::vector<std::vector<Vec2>> FansAt(Vec2 at) {
        // A fan's first point is its centre and its last is dropped as well, leaving the corners
        // alone: a call with 12 points gives an outline of 10. A shape counts when its centre lies
        // within 1 of the point asked for.
        std::vector<std::vector<Vec2>> fans;
        for (const DrawCall& call : Frame())
            if (call.kind == DrawCall::EKind::FillPolygon &&
                engine::NearlyEqual(call.points.front(), at, 1.0f))
                fans.emplace_back(call.points.begin() + 1, call.points.end() - 1);
        return fans;
    }
    // Only what the frame drew over its last full-screen backdrop: the view on top, not the screens under it.
    bool CircleAt(Vec2 at) {
        const std::vector<DrawCall> frame = Frame();
        const Vec2 screen = run.Platform().Backend().ScreenSize();
        // Stays 0 when no rectangle covers the screen, so the whole frame is searched. With
        // several backdrops the last one wins, because the loop runs on to the end.
        size_t from = 0;
        for (size_t i = 0; i < frame.size(); ++i)
            if (frame[i].kind == DrawCall::EKind::FillRect && frame[i].rect.width >= screen.x &&
                frame[i].rect.height >= screen.y)
                from = i;
        for (size_t i = from; i < frame.size(); ++i)
            if (frame[i].kind == DrawCall::EKind::FillCircle &&
                engine::NearlyEqual(frame[i].points.front(), at, 1.0f))
                return true;
        return false;
    }

    // Members are built in the order they are declared, whatever the constructor's list says: the
    // run needs the data folder and the player needs the run. Keep this order.
    e2e::DataFolder data;
    e2e::GameRun run;
    e2e::GamePlayer player;
};

// The needle turns with the wheel's arrow: drawn as the arrow's angle points, at every angle it passes,
// and always short of the multipliers on the rim, so it never hides one.
TEST_F(DrawingE2E, TheWheelsNeedlePointsWhereTheArrowTurnsAndStopsShortOfTheMultipliers) {
    // Set before the popup opens, so the win is already in place when the popup builds its
    // content.
    Quillfen::BattleManager::I()->IsPlayerWin = true;
    Open("ResultPopup");
    const std::string wheel = "UIRoot/Popup/ResultPopup/card/bonusSpin";
    auto& arrow = static_cast<engine::RectTransform&>(Find(wheel + "/arrow").transform());
    GameObject& needle = Find(wheel + "/arrow/needle");
    const Vec2 hub = e2e::ShownRect(Find(wheel)).Center();
    // Measured once, because the labels hang from the wheel and not from the arrow, so the arrow's
    // turning does not move them. The bounds are those of the drawn text, not of the label's box.
    std::vector<Rect> multipliers;
    for (int i = 0; i < 6; ++i)
        multipliers.push_back(
            *Find(wheel + "/segment" + std::to_string(i)).GetComponent<engine::Label>()->DrawnTextBounds());

    float turned = 0, last = arrow.LocalRotationZ();
    for (int sample = 0; sample < 40; ++sample) {
        player.Frames(3);
        const float degrees = arrow.LocalRotationZ();
        // The remainder takes the short way round: from 350 to 10 degrees the difference is -340,
        // which counts as 20. Absolute steps are summed, so a swing back adds to the total too.
        turned += std::fabs(std::remainder(degrees - last, 360.0f));
        last = degrees;
        // The needle's centre moves as the arrow turns, so it is looked up again for each sample.
        auto fans = FansAt(e2e::ShownRect(needle).Center());
        ASSERT_EQ(fans.size(), 1u) << "at " << degrees << " degrees the needle is not drawn as one shape";
        const std::vector<Vec2>& outline = fans.front();
        // The tip is the outline point farthest from the hub; squared lengths give the same order
        // without a root.
        const Vec2 tip = *std::max_element(outline.begin(), outline.end(), [&](Vec2 a, Vec2 b) {
            return (a - hub).SqrLength() < (b - hub).SqrLength();
        });
        // z turns counter-clockwise from up; on the screen up is -y.
        const float radians = degrees * PI / 180;
        const Vec2 pointing = (tip - hub).Normalized();
        // At 0 degrees the expected direction is (0, -1), straight up; at 90 degrees it is (-1,
        // 0), to the left.
        EXPECT_TRUE(engine::NearlyEqual(pointing, Vec2{-std::sin(radians), -std::cos(radians)}, 0.03f))
            << "at " << degrees << " degrees the needle points at (" << pointing.x << ", " << pointing.y
            << ")";
        for (const Rect& text : multipliers)
            for (Vec2 corner : outline)
                EXPECT_FALSE(text.Contains(corner))
                    << "at " << degrees << " degrees the needle covers a multiplier";
    }
    // Without this an arrow that stood still would pass all 40 samples at one angle.
    EXPECT_GT(turned, 180) << "the wheel hardly turned";
}

// Every button a player presses for an ad, and only those, carries the one mark, the same everywhere.
TEST_F(DrawingE2E, EveryButtonThatPlaysAnAdCarriesTheSameMark) {
    // Paths of the objects that hold a mark, not of the marks themselves. A new ad button outside
    // the skill cards needs its path here.
    const std::set<std::string> expected = {
        "UIRoot/Popup/BonusLevelPopup/card/playButton",
        "UIRoot/Popup/ExtraCashPopup/card/adsButton",
        "UIRoot/Popup/ExtraUnitPopup/card/claimButton",
        "UIRoot/Popup/GachaPopup/card/claimButton",
        "UIRoot/Popup/MergeUnitPopup/card/adsButton",
        "UIRoot/Popup/NoEnergyPopup/card/adsButton",
        "UIRoot/Popup/PVPResultPopup/card/adsButton",
        "UIRoot/Popup/RefundPopup/card/adsButton",
        "UIRoot/Popup/ResultPopup/card/adsButton",
        "UIRoot/Popup/RewardPopup/card/adsButton",
        "UIRoot/Popup/SelectModePopup/card/disableGroup/unlockButton",
        "UIRoot/Popup/ShopPopup/card/shopAdsBundleItemView/button",
        "UIRoot/Popup/SkillsOfferPopup/card/adsButton",
        // The buy buttons' faces that ask for an ad: for two units, and the offer after a loss.
        "UIRoot/Menu/GameMenu/buttonGroup/buyGroup/buyMeleeUnitButton/adsGroup",
        "UIRoot/Menu/GameMenu/buttonGroup/buyGroup/buyMeleeUnitButton/offerGroup",
        "UIRoot/Menu/GameMenu/buttonGroup/buyGroup/buyRangedUnitButton/adsGroup",
        "UIRoot/Menu/GameMenu/buttonGroup/buyGroup/buyRangedUnitButton/offerGroup",
        "UIRoot/Menu/GameTutorialMenu/buyMeleeButton/adsGroup",
        "UIRoot/Menu/GameTutorialMenu/buyMeleeButton/offerGroup",
        "UIRoot/Menu/GameTutorialMenu/buyRangedButton/adsGroup",
        "UIRoot/Menu/GameTutorialMenu/buyRangedButton/offerGroup",
    };
    std::set<std::string> marked;
    const GameObject* first = nullptr;
    // The first mark met becomes the model for the later ones, across all views. It is also
    // compared with itself, which is how its own AD text and play sign get checked.
    auto sameAsFirst = [&](const GameObject& mark) {
        if (!first) first = &mark;
        auto& a = static_cast<const engine::RectTransform&>(first->transform());
        auto& b = static_cast<const engine::RectTransform&>(mark.transform());
        const auto* text = mark.transform().Find("text");
        return a.SizeDelta() == b.SizeDelta() && a.AnchoredPosition() == b.AnchoredPosition() &&
               first->GetComponent<engine::Image>()->color == mark.GetComponent<engine::Image>()->color &&
               text && text->gameObject().GetComponent<engine::Label>()->text == "AD" &&
               mark.transform().Find("play");
    };
    ASSERT_TRUE(e2e::ForEachView(player, [&](const std::string& id, Oxbrace::BaseUIView& opened) {
        player.Frames(80);
        GameObject& view = opened.gameObject();
        std::vector<engine::RectTransform*> all;
        view.GetComponentsInChildren(all, true);  // the tabs, groups and faces not shown at the moment too
        for (engine::RectTransform* rect : all) {
            if (rect->gameObject().Name() != "adMark") continue;
            const GameObject* holder = rect->gameObject().ParentObject();
            marked.insert(holder->Path());
            EXPECT_TRUE(sameAsFirst(rect->gameObject())) << holder->Path() << " carries a mark of its own";
        }
        // The sweep above ran before the skill tab was first shown, so its cards need a second one
        // after the change of tab. Paths already found do no harm, as the set keeps each once.
        if (id == "MyCollectionPopup") {
            // The skills that unlock and upgrade for an ad, each on its card, made when their tab first
            // shows.
            view.GetComponent<Quillfen::MyCollectionPopup>()->ChangeTab(Quillfen::ECollectionTabType::Skill);
            player.Frames(2);
            std::vector<engine::RectTransform*> skillParts;
            view.GetComponentsInChildren(skillParts, true);
            for (engine::RectTransform* rect : skillParts)
                if (rect->gameObject().Name() == "adMark")
                    marked.insert(rect->gameObject().ParentObject()->Path());
            std::vector<engine::Button*> buttons;
            view.GetComponentsInChildren(buttons, true);
            int skillAdButtons = 0;
            for (engine::Button* b : buttons) {
                const std::string& name = b->gameObject().Name();
                if (name != "unlockButton" && name != "upgradeAdsButton") continue;
                ++skillAdButtons;
                // Erasing returns how many paths were removed, so 0 means the button had no mark.
                // It also takes the skill buttons out of the set, which is why the expected list
                // does not name them; a mark left on another part of a card would fail the final
                // comparison.
                EXPECT_TRUE(marked.erase(b->gameObject().Path()))
                    << b->gameObject().Path() << " has no ad mark";
            }
            // Guards against a tab without cards, where the loop would check nothing and still
            // pass.
            EXPECT_GT(skillAdButtons, 0);
        }
    }));
    // Equality works both ways: a listed button without a mark fails, and so does a mark on a
    // button that is not listed.
    EXPECT_EQ(marked, expected);
}

// The ladder's points show the ladder's shield wherever they show (the result's bar, the ladder's rows,
// the reward thresholds), never the coin; a map reward shows the map itself and its name.
TEST_F(DrawingE2E, LadderPointsShowTheirShieldAndAMapRewardShowsItsMap) {
    // The shield fills the icon's box with its ten corners; the star on it is smaller.
    auto shieldAt = [&](const std::string& path) {
        const Rect icon = e2e::ShownRect(Find(path));
        EXPECT_FALSE(CircleAt(icon.Center())) << path << " is drawn as a coin";
        bool shield = false;
        for (const auto& outline : FansAt(icon.Center())) {
            // Starts as an empty box on the first corner and grows to take in the others. Ten
            // corners alone would also fit the star, so the width decides: on an icon 40 wide the
            // shape must be wider than 34.
            Rect bounds{outline[0].x, outline[0].y, 0, 0};
            for (Vec2 p : outline) bounds = bounds.Union({p.x, p.y, 0, 0});
            shield = shield || (outline.size() == 10 && bounds.width > icon.width * 0.85f);
        }
        EXPECT_TRUE(shield) << path << " is not drawn as the ladder's shield";
    };
    Quillfen::BattleManager::I()->IsPlayerWin = true;
    Open("PVPResultPopup");
    shieldAt("UIRoot/Popup/PVPResultPopup/pvpPointBar/icon");
    Oxbrace::UIManager::I()->Close("PVPResultPopup");

    Open("PVPRankingPopup");
    shieldAt("UIRoot/Popup/PVPRankingPopup/card/myPVPRankingItemView/PVPRankingItemView/bgImage/pointIcon");
    Oxbrace::UIManager::I()->Close("PVPRankingPopup");
    player.Frames(40);

    GameObject& rewards = Open("PVPRewardPopup");
    std::vector<engine::RectTransform*> rects;
    // Called without the flag that the ad mark test passes to reach hidden parts, since a hidden
    // icon would have no shield in the frame to find.
    rewards.GetComponentsInChildren(rects);
    int thresholds = 0;
    const GameObject* mapImage = nullptr;
    for (engine::RectTransform* rect : rects) {
        if (rect->gameObject().Name() == "pointIcon") {
            ++thresholds;
            shieldAt(rect->gameObject().Path());
        }
        if (rect->gameObject().Name() == "mapImage") mapImage = &rect->gameObject();
    }
    EXPECT_GE(thresholds, 5);
    ASSERT_NE(mapImage, nullptr) << "no reward row shows a map";
    const Rect picture = e2e::ShownRect(*mapImage);
    int inside = 0;
    bool clipped = false;
    for (const DrawCall& call : Frame()) {
        const bool clip = call.kind == DrawCall::EKind::SetClip || call.kind == DrawCall::EKind::ClearClip;
        // Tested before the flag is set below, so the clip that opens the picture does not end the
        // count at once. The next clip call of either kind ends it, which keeps polygons drawn
        // outside the picture out of the number.
        if (clipped && clip) break;  // the picture's clip ends
        if (clip && engine::NearlyEqual(call.rect.Min(), picture.Min(), 1.0f)) clipped = true;
        if (clipped && call.kind == DrawCall::EKind::FillPolygon) ++inside;
    }
    EXPECT_TRUE(clipped) << "the map picture is not drawn within its frame";
    EXPECT_GT(inside, 10) << "the map reward is a plain box, not the map's picture";
    // The label beside the picture is called coinText, yet in a map row it must hold the map's
    // name.
    const engine::Transform* amount = mapImage->ParentObject()->transform().Find("coinText");
    ASSERT_NE(amount, nullptr);
    EXPECT_EQ(amount->gameObject().GetComponent<engine::Label>()->text, "Ember Fields")
        << "the map reward does not name its map";
}

// The rating stars are stars and the podium's medals are medals: a disc on two ribbon tails, turned
// outwards, with the place on the disc.
TEST_F(DrawingE2E, RatingStarsAreStarsAndThePodiumWearsMedals) {
    Open("RateUsPopup");
    for (int i = 0; i < 5; ++i) {
        const std::string star = "UIRoot/Popup/RateUsPopup/card/starButton" + std::to_string(i);
        auto fans = FansAt(e2e::ShownRect(Find(star)).Center());
        ASSERT_EQ(fans.size(), 1u) << star << ": only the empty star shows when the popup opens";
        // Five tips and the five notches between them make ten corners.
        EXPECT_EQ(fans.front().size(), 10u) << star << " is not drawn as a star";
    }
    Oxbrace::UIManager::I()->Close("RateUsPopup");
    player.Frames(40);

    Quillfen::PVPManager::I()->Unlock(false);  // an open ladder ranks its players
    GameObject& ladder = Open("PVPRankingPopup");
    std::vector<engine::RectTransform*> rects;
    ladder.GetComponentsInChildren(rects);
    int medals = 0;
    for (engine::RectTransform* rect : rects) {
        const std::string& name = rect->gameObject().Name();
        if (name != "top1Icon" && name != "top2Icon" && name != "top3Icon") continue;
        ++medals;
        const GameObject& medal = rect->gameObject();
        const engine::Transform* disc = medal.transform().Find("disc/face");
        ASSERT_NE(disc, nullptr) << medal.Path() << " has no disc";
        // The circle is sought at the centre of the disc's face, and only above the last backdrop,
        // so a coin on a screen underneath cannot stand in for it.
        EXPECT_TRUE(CircleAt(e2e::ShownRect(disc->gameObject()).Center()))
            << medal.Path() << " shows no disc";
        for (const char* tail : {"ribbonLeft/band", "ribbonRight/band"}) {
            const engine::Transform* band = medal.transform().Find(tail);
            ASSERT_NE(band, nullptr) << medal.Path() << " has no ribbon tail " << tail;
            auto fans = FansAt(e2e::ShownRect(band->gameObject()).Center());
            ASSERT_EQ(fans.size(), 1u) << medal.Path() << "/" << tail;
            // One edge is enough to show the slant. A band hanging straight has edges along one
            // axis, such as (0, 40), and fails on x; the same edge turned by 20 degrees is about
            // (13.7, 37.6) and passes both checks.
            const Vec2 edge = fans.front()[1] - fans.front()[0];
            EXPECT_GT(std::fabs(edge.x), 1) << medal.Path() << "/" << tail << " hangs straight";
            EXPECT_GT(std::fabs(edge.y), 1) << medal.Path() << "/" << tail << " hangs straight";
        }
        const engine::Transform* place = medal.transform().Find("disc/number");
        ASSERT_NE(place, nullptr) << medal.Path() << " shows no place";
        const auto* number = place->gameObject().GetComponent<engine::Label>();
        // The fourth character of the icon's name is its place: top2Icon must show 2.
        EXPECT_EQ(number->text, name.substr(3, 1));
        // The right text could sit on a label that draws nothing, so the drawn bounds must exist
        // too.
        EXPECT_TRUE(number->DrawnTextBounds().has_value());
    }
    // Also fails when no icon was found, in which case the loop above would have checked nothing.
    EXPECT_EQ(medals, 3) << "the first three places each wear a medal";
}

}  // namespace
