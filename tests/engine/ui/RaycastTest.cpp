/*
 * Checks which elements lie under a point, and in which order, against the order in which they are
 * drawn. Two overlapping canvases are built with nested images, and UISystem::RaycastAll is asked
 * directly, without simulating a pointer. Hits come topmost first, while draw calls come bottom
 * first, so the two expectations run in opposite directions.
 */
#include "tests/engine/ui/UIFixture.h"

#include <functional>
#include <vector>

#include "engine/render/DrawCall.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UISystem.h"

namespace uitest {
namespace {

std::vector<std::string> Names(const std::vector<GameObject*>& objects) {
    std::vector<std::string> names;
    for (const GameObject* go : objects) names.push_back(go->Name());
    return names;
}

// Two canvases over one another: "Back" (sorting order 0) and "Front" (sorting order 5), created
// front first so that the order of creation cannot explain the result.
class RaycastTest : public UIFixture {
protected:
    RaycastTest() { Build(); }
    // At scale 0.5, First covers x 220 to 320 and Second 245 to 345, so the screen centre at x 270
    // lies in both, as well as in Panel and BackPanel.
    void Build() {
        front = &MakeCanvas("Front", 5);
        back = &MakeCanvas("Back", 0);
        MakeImage("BackPanel", *back, {}, {800, 800});
        panel = &MakeImage("Panel", *front, {}, {600, 600});
        first = &MakeImage("First", Rt(*panel), {}, {200, 200});
        second = &MakeImage("Second", Rt(*panel), {50, 0}, {200, 200});
    }
    // Destroys both canvases with their children and lets a frame pass before building again.
    // Build() then replaces the member pointers, which must not be used in between.
    void Rebuild() {
        GameObject::Destroy(front->gameObject());
        GameObject::Destroy(back->gameObject());
        Frame();
        Build();
    }
    std::vector<std::string> HitsAt(Vec2 p) {
        std::vector<GameObject*> hits;
        UISystem::RaycastAll(p, hits);
        return Names(hits);
    }
    Vec2 centre = SCREEN / 2;
    RectTransform* front = nullptr;
    RectTransform* back = nullptr;
    Image* panel = nullptr;
    Image* first = nullptr;
    Image* second = nullptr;
};

TEST_F(RaycastTest, TopmostFirstByCanvasOrderThenSiblingOrder) {
    using V = std::vector<std::string>;
    EXPECT_EQ(HitsAt(centre), (V{"Second", "First", "Panel", "BackPanel"}));
    Rt(*first).SetAsLastSibling();
    EXPECT_EQ(HitsAt(centre), (V{"First", "Second", "Panel", "BackPanel"}));
    // Moves Front below Back's order of 0, so BackPanel comes first while the order inside Front
    // stays as it was. No frame runs in between: the raycast already sees the new order.
    front->gameObject().GetComponent<Canvas>()->sortingOrder = -1;
    EXPECT_EQ(HitsAt(centre), (V{"BackPanel", "First", "Second", "Panel"}));
    // The largest image, BackPanel, starts at (70, 385), so nothing covers this corner.
    EXPECT_EQ(HitsAt({2, 2}), V{});
}

TEST_F(RaycastTest, InactiveUntargetedClippedAndNonBlockingElementsAreSkipped) {
    using V = std::vector<std::string>;
    // The changes reach the images through the fixture's members when they are called, after
    // Rebuild(). Pointers copied while the table is made would refer to destroyed objects.
    struct Case {
        const char* name;
        std::function<void()> change;
        V expected;
    } cases[] = {
        {"inactive", [&] { second->gameObject().SetActive(false); }, {"First", "Panel", "BackPanel"}},
        {"disabled graphic", [&] { second->SetEnabled(false); }, {"First", "Panel", "BackPanel"}},
        {"not a raycast target", [&] { second->raycastTarget = false; }, {"First", "Panel", "BackPanel"}},
        {"group lets the pointer through",
         [&] { panel->gameObject().AddComponent<CanvasGroup>().blocksRaycasts = false; },
         {"BackPanel"}},
        {"inner group cannot undo an outer one",
         [&] {
             panel->gameObject().AddComponent<CanvasGroup>().blocksRaycasts = false;
             second->gameObject().AddComponent<CanvasGroup>();
         },
         {"BackPanel"}},
        {"unless it ignores its parents",
         [&] {
             panel->gameObject().AddComponent<CanvasGroup>().blocksRaycasts = false;
             // Frees Second alone from the outer group; First and Panel still let the pointer
             // through.
             second->gameObject().AddComponent<CanvasGroup>().ignoreParentGroups = true;
         },
         {"Second", "BackPanel"}},
        {"clipped by a mask",
         [&] {
             // A mask on First's side of the panel: Second, which lies half outside it, is hit only inside.
             RectTransform& clip = MakeRect("Clip", Rt(*panel), {-150, 0}, {300, 600});
             clip.gameObject().AddComponent<RectMask2D>();
             // Second keeps its place on screen under the new parent. The clip covers x 120 to
             // 270, and the tested point is at 275.
             Rt(*second).SetParent(&clip);
         },
         {"First", "Panel", "BackPanel"}},
        {"destroyed", [&] { GameObject::Destroy(second->gameObject()); }, {"First", "Panel", "BackPanel"}},
    };
    for (const Case& c : cases) {
        Rebuild();
        c.change();
        // The point is 10 units right of the centre: inside First and Second, outside the clip.
        EXPECT_EQ(HitsAt(centre + Vec2{5, 0}), c.expected) << c.name;
    }
}

TEST_F(RaycastTest, DrawsCanvasesBySortingOrderAndEachTreeInSiblingOrderWithGroupAlpha) {
    // A different colour for each image lets a fill be traced back to its element.
    panel->color = Color::Red();
    first->color = Color::Green();
    second->color = Color::Blue();
    // Group alphas multiply down the tree: First gets 0.5 from Panel's group, Second 0.5 * 0.5 =
    // 0.25.
    panel->gameObject().AddComponent<CanvasGroup>().alpha = 0.5f;
    second->gameObject().AddComponent<CanvasGroup>().alpha = 0.5f;
    Frame();
    std::vector<Color> fills;
    for (const DrawCall& call : Backend().LastFrame())
        if (call.kind == DrawCall::EKind::FillRect) fills.push_back(call.color);
    ASSERT_EQ(fills.size(), 4u);
    EXPECT_EQ(fills[0], Color::White());                  // BackPanel, on the lower canvas
    EXPECT_EQ(fills[1], Color::Red().WithAlpha(0.5f));    // Panel
    EXPECT_EQ(fills[2], Color::Green().WithAlpha(0.5f));  // First
    EXPECT_EQ(fills[3], Color::Blue().WithAlpha(0.25f));  // Second: both groups
}

}  // namespace
}  // namespace uitest
