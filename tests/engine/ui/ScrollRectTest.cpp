/*
 * Drives a scroll view and a recycling list with the fixture's simulated pointer and checks
 * positions, draw calls, hit tests and cell reuse. Anchored positions are in canvas units with y
 * growing upwards, while pointer and ScreenRect values are in pixels with y growing downwards, so
 * moving the pointer up by 100 pixels adds 200 units to the content's y. The list fixture builds
 * on the scroll fixture, and there the content's height follows the row count.
 */
#include "tests/engine/ui/UIFixture.h"

#include <map>
#include <vector>

#include "engine/render/DrawCall.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UISystem.h"

namespace uitest {
namespace {

// A vertical scroll view 800 x 600 units at the screen's centre (400 x 300 pixels); its content is
// 2000 units tall and starts with its top at the view's top.
class ScrollRectTest : public UIFixture {
protected:
    ScrollRectTest() {
        canvas = &MakeCanvas();
        Image& background = MakeImage("Scroll", *canvas, {}, {800, 600});
        view = &Rt(background);
        scroll = &background.gameObject().AddComponent<ScrollRect>();
        scroll->horizontal = false;
        // Without inertia the content rests where a drag leaves it, so exact positions can be
        // compared.
        scroll->inertia = false;
        content = &MakeRect("Content", *view);
        // The anchors span the view's top edge and the pivot is the content's top, so the anchored
        // y equals the distance scrolled: 0 lines up the tops and 2000 - 600 = 1400 the bottoms.
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 2000});
        content->SetAnchoredPosition({0, 0});
        scroll->content = content;
        Frame();
    }
    void Drag(Vec2 from, Vec2 by) {
        Down(from);
        MoveIn(from, from + by, 10);
        Up(from + by);
    }
    RectTransform* canvas = nullptr;
    RectTransform* view = nullptr;
    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
};

TEST_F(ScrollRectTest, DraggingMovesTheContentWithinItsBoundsAndReportsTheNormalisedPosition) {
    std::vector<float> reported;
    scroll->onValueChanged.Add([&](Vec2 p) { reported.push_back(p.y); });
    const Vec2 centre = view->ScreenRect().Center();
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);  // the top

    // The drag begins at the first move past the threshold; from there the content follows the pointer.
    Down(centre);
    // This move only takes the pointer past the threshold. Of the 112 pixels travelled the last
    // 100 count, which gives 200 units and a normalised position of 1 - 200 / 1400.
    Move(centre + Vec2{0, -12});
    MoveIn(centre + Vec2{0, -12}, centre + Vec2{30, -112},
           4);  // up by 100 pixels = 200 units; sideways ignored
    Up(centre + Vec2{30, -112});
    EXPECT_TRUE(NearlyEqual(content->AnchoredPosition(), {0, 200}, 0.01f));
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1200.0f / 1400, 1e-4f);
    ASSERT_FALSE(reported.empty());
    EXPECT_NEAR(reported.back(), 1200.0f / 1400, 1e-4f);

    // One such drag adds at most 1000 units, which from 200 falls short of 1400, so the end is
    // reached only in the second.
    Drag(centre, {0, -500});  // far past the end: stops with the content's bottom on the view's bottom
    Drag(centre, {0, -500});
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0, 1e-4f);
    EXPECT_NEAR(content->ScreenRect().y + content->ScreenRect().height,
                view->ScreenRect().y + view->ScreenRect().height, 0.01f);

    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_TRUE(NearlyEqual(content->AnchoredPosition(), {0, 700}, 0.01f));
    scroll->SetNormalizedPosition({0, 7});  // kept within 0..1
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1, 1e-4f);
    Drag(centre, {0, 200});  // down at the top: nothing moves
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1, 1e-4f);
}

TEST_F(ScrollRectTest, ContentSmallerThanTheViewDoesNotScroll) {
    // With 300 units in a 600-unit view there is no range to scroll, and the normalised position
    // is then 0, not the 1 that tall content has at its top.
    content->SetSizeDelta({0, 300});
    Frame();
    Drag(view->ScreenRect().Center(), {0, -100});
    EXPECT_TRUE(NearlyEqual(content->AnchoredPosition(), {0, 0}, 0.01f));
    EXPECT_EQ(scroll->VerticalNormalizedPosition(), 0);
}

TEST_F(ScrollRectTest, ViewportClipsDrawingAndThePointer) {
    // Row 0 is on screen; row 9 lies below the view.
    Image& row0 = MakeImage("Row0", *content, {}, {800, 100});
    Image& row9 = MakeImage("Row9", *content, {}, {800, 100});
    for (auto [row, index] : {std::pair{&row0, 0}, std::pair{&row9, 9}}) {
        Rt(*row).SetAnchors({0, 1}, {1, 1});
        Rt(*row).SetPivot({0.5f, 1});
        Rt(*row).SetSizeDelta({0, 100});
        Rt(*row).SetAnchoredPosition({0, -100.0f * static_cast<float>(index)});
    }
    row0.color = Color::Red();
    row9.color = Color::Blue();
    Frame();

    const Rect viewRect = view->ScreenRect();
    // -1 means not found. Since clipAt must be at least 0 and the three indices must rise, a
    // missing row fill or a missing clear fails as well.
    int clipAt = -1, rowAt = -1, clearAt = -1;
    auto frame = Backend().LastFrame();
    for (int i = 0; i < static_cast<int>(frame.size()); ++i) {
        const DrawCall& call = frame[static_cast<size_t>(i)];
        if (call.kind == DrawCall::EKind::SetClip && call.rect == viewRect && clipAt < 0) clipAt = i;
        if (call.kind == DrawCall::EKind::FillRect && call.color == Color::Blue()) rowAt = i;
        if (call.kind == DrawCall::EKind::ClearClip && clipAt >= 0 && clearAt < 0) clearAt = i;
    }
    EXPECT_GE(clipAt, 0);
    EXPECT_LT(clipAt, rowAt);
    EXPECT_LT(rowAt, clearAt);

    // Row 9's centre is 950 units, or 475 pixels, below the view's top at y 435. That is y 910 on
    // a screen 1170 high, so the null hit is due to the view's clipping and not to the screen's
    // edge.
    Vec2 onRow9 = Rt(row9).ScreenRect().Center();
    ASSERT_FALSE(viewRect.Contains(onRow9));
    EXPECT_EQ(UISystem::Raycast(onRow9), nullptr);
    EXPECT_EQ(UISystem::Raycast(Rt(row0).ScreenRect().Center()), &row0.gameObject());
}

TEST_F(ScrollRectTest, InertiaCarriesAFlickOnAndDiesDown) {
    scroll->inertia = true;
    const Vec2 centre = view->ScreenRect().Center();
    Down(centre);
    MoveIn(centre, centre + Vec2{0, -100}, 4);
    Up(centre + Vec2{0, -100});
    float released = content->AnchoredPosition().y;
    Frame();
    float next = content->AnchoredPosition().y;
    EXPECT_GT(next, released);
    float speed = scroll->Velocity().y;
    Frames(30);
    EXPECT_LT(scroll->Velocity().y, speed);
    Frames(600);
    // An exact comparison: the velocity has to become zero, not merely very small.
    EXPECT_EQ(scroll->Velocity().y, 0);
    EXPECT_GE(scroll->VerticalNormalizedPosition(), 0);
}

class RecyclingListTest : public ScrollRectTest {
protected:
    RecyclingListTest() {
        list = &scroll->gameObject().AddComponent<RecyclingList>();
        list->cellHeight = 100;
        list->cellFactory = [this](RectTransform& parent) -> GameObject& {
            ++made;
            return MakeImage("Cell", parent, {}, {800, 100}).gameObject();
        };
        // A reused cell overwrites its own entry, so the map holds the index each cell was last
        // bound to.
        list->bindCell = [this](GameObject& cell, int index) { boundTo[&cell] = index; };
    }
    // Every shown row is bound to its own index and sits in its slot.
    void ExpectRowsInPlace(int first, int last) {
        EXPECT_EQ(list->VisibleCellCount(), last - first + 1);
        for (int i = first; i <= last; ++i) {
            GameObject* cell = list->CellAt(i);
            ASSERT_NE(cell, nullptr) << i;
            EXPECT_EQ(boundTo[cell], i);
            EXPECT_TRUE(
                NearlyEqual(Rt(*cell).AnchoredPosition(), {0, -100.0f * static_cast<float>(i)}, 0.01f))
                << i;
        }
        // With first at 0 or last at the final row these indices lie outside the data, and CellAt
        // must return null for them too.
        EXPECT_EQ(list->CellAt(first - 1), nullptr);
        EXPECT_EQ(list->CellAt(last + 1), nullptr);
    }
    RecyclingList* list = nullptr;
    int made = 0;
    std::map<GameObject*, int> boundTo;
};

TEST_F(RecyclingListTest, OnlyVisibleRowsExistAndScrolledOutRowsAreReused) {
    list->ReloadData(100);
    EXPECT_NEAR(content->Size().y, 10000, 0.01f);
    ExpectRowsInPlace(0, 5);  // 600 units of view: six rows
    EXPECT_EQ(made, 6);

    // The end is at 10000 - 600 = 9400 units, so row 94 is the first one shown.
    scroll->SetVerticalNormalizedPosition(0);
    Frame();
    ExpectRowsInPlace(94, 99);
    EXPECT_EQ(made, 6);
    ASSERT_NE(list->CellAt(99), nullptr);
    Rect last = Rt(*list->CellAt(99)).ScreenRect();
    EXPECT_NEAR(last.y + last.height, view->ScreenRect().y + view->ScreenRect().height, 0.01f);

    // Half a row off: seven rows show, one of them new.
    Drag(view->ScreenRect().Center(), {0, 25});
    // The drag moves the content by at most 50 units, less than one row, so row 93 comes partly
    // into view while row 99 is still partly visible.
    ExpectRowsInPlace(93, 99);
    EXPECT_EQ(made, 7);
    EXPECT_EQ(list->CreatedCellCount(), 7);

    // Reloading while scrolled to the end must also bring the content back to its top, and the
    // three rows are taken from the seven existing cells.
    list->ReloadData(3);
    ExpectRowsInPlace(0, 2);
    EXPECT_EQ(made, 7);
    ASSERT_NE(list->CellAt(0), nullptr);
    EXPECT_NEAR(Rt(*list->CellAt(0)).ScreenRect().y, view->ScreenRect().y,
                0.01f);  // a short list sits at the top
}

TEST_F(RecyclingListTest, RefreshRebindsShownRowsAndAnEmptyListShowsNone) {
    list->ReloadData(10);
    // Forgets the bindings made by ReloadData, so that only those made by RefreshCells are
    // counted.
    boundTo.clear();
    list->RefreshCells();
    EXPECT_EQ(boundTo.size(), 6u);
    list->ReloadData(0);
    EXPECT_EQ(list->VisibleCellCount(), 0);
    Frame();
    EXPECT_EQ(list->VisibleCellCount(), 0);
}

}  // namespace
}  // namespace uitest
