#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "tests/engine/core/CoreFixture.h"
#include "tests/engine/core/HookRecorder.h"

namespace coretest {
namespace {

using engine::GameObject;
using engine::Ref;
using Log = std::vector<std::string>;

size_t Occurrences(const Log& log, const std::string& entry) {
    return static_cast<size_t>(std::count(log.begin(), log.end(), entry));
}

// Destroys another object, or a sibling component of its own object, from OnDestroy.
class ChainDestroyer : public HookRecorder {
public:
    using HookRecorder::HookRecorder;
    // Both targets are optional and null is skipped; a test sets them after adding the component.
    GameObject* otherObject = nullptr;
    engine::Component* otherComponent = nullptr;

protected:
    void OnDestroy() override {
        // The base call comes first, so this component's own entry is in the log before anything
        // its destroys may cause.
        HookRecorder::OnDestroy();
        if (otherObject) GameObject::Destroy(*otherObject);
        if (otherComponent) GameObject::Destroy(*otherComponent);
    }
};

class DeferredDestroy : public CoreFixture {
protected:
    void SetUp() override { BuildTree(); }

    // Parent(P, Q) / Child(C) / Grandchild(G)
    void BuildTree() {
        parent = &GameObject::Create("Parent");
        p = &parent->AddComponent<HookRecorder>(log, "P");
        q = &parent->AddComponent<ChainDestroyer>(log, "Q");
        child = &GameObject::Create("Child", &parent->transform());
        c = &child->AddComponent<HookRecorder>(log, "C");
        grandchild = &GameObject::Create("Grandchild", &child->transform());
        g = &grandchild->AddComponent<HookRecorder>(log, "G");
        // Runs frame 1 so the start-up hooks fire now, then drops their entries. A test's own
        // first Frame therefore logs "F2".
        Frame();
        log.clear();
    }

    // Raw pointers into the current tree. They dangle once the tree is destroyed, so later checks
    // go through Ref, and BuildTree points them at a new tree.
    GameObject* parent = nullptr;
    GameObject* child = nullptr;
    GameObject* grandchild = nullptr;
    HookRecorder* p = nullptr;
    ChainDestroyer* q = nullptr;
    HookRecorder* c = nullptr;
    HookRecorder* g = nullptr;
};

TEST_F(DeferredDestroy, ObjectStaysReachableUntilTheFrameEndsThenEveryRefIsNull) {
    Ref<GameObject> parentRef = parent, childRef = child, grandchildRef = grandchild;
    Ref<HookRecorder> pRef = p, cRef = c, gRef = g;
    Ref<engine::Component> qRef = Ref<ChainDestroyer>(q);
    Ref<engine::Transform> childTransformRef = &child->transform();
    size_t before = world->ObjectCount();

    GameObject::Destroy(*parent);
    EXPECT_TRUE(parent->IsPendingDestroy());
    EXPECT_TRUE(grandchild->IsPendingDestroy());
    EXPECT_EQ(parentRef.Get(), parent);
    EXPECT_EQ(gRef.Get(), g);
    EXPECT_TRUE(log.empty()) << "nothing is destroyed before the frame ends";

    Frame();
    for (bool isNull : {parentRef == nullptr, childRef == nullptr, grandchildRef == nullptr, pRef == nullptr,
                        cRef == nullptr, gRef == nullptr, qRef == nullptr, childTransformRef == nullptr})
        EXPECT_TRUE(isNull);
    EXPECT_TRUE(engine::IsNull(parentRef));
    EXPECT_FALSE(static_cast<bool>(cRef));
    EXPECT_EQ(world->ObjectCount(), before - 3);
    EXPECT_EQ(world->FindByPath("Parent", true), nullptr);
    EXPECT_EQ(log, (Log{"F2", "P.OnDisable", "Q.OnDisable", "C.OnDisable", "G.OnDisable", "P.OnDestroy",
                        "Q.OnDestroy", "C.OnDestroy", "G.OnDestroy"}));
}

// Whatever order and however often the tree's objects are destroyed in one frame, each goes exactly once.
TEST_F(DeferredDestroy, RepeatedAndOverlappingDestroysEachDestroyOnce) {
    struct Order {
        const char* name;
        std::vector<int> targets;  // 0 parent, 1 child, 2 grandchild
    };
    const Order orders[] = {
        {"parent twice", {0, 0}},
        {"child then parent", {1, 0}},
        {"grandchild, child, parent", {2, 1, 0}},
        {"parent then child", {0, 1}},
        {"child twice then grandchild", {1, 1, 2}},
    };
    for (const Order& order : orders) {
        SCOPED_TRACE(order.name);
        // The first order uses the tree from SetUp; later ones need a new tree, and BuildTree runs
        // a frame and clears the log itself.
        if (&order != &orders[0]) BuildTree();
        GameObject* objects[] = {parent, child, grandchild};
        // Taken before the destroys, because after Frame the raw pointers can no longer be used to
        // ask whether an object lives.
        Ref<GameObject> refs[] = {parent, child, grandchild};
        for (int t : order.targets) GameObject::Destroy(*objects[t]);
        Frame();
        // Lower numbers are higher in the tree, so the smallest target decides what goes: {2, 1,
        // 0} gives 0 and all three vanish, while {1, 1, 2} gives 1 and the parent stays.
        int first = *std::min_element(order.targets.begin(), order.targets.end());  // its subtree goes
        for (int i = 0; i < 3; ++i) {
            bool gone = i >= first;
            EXPECT_EQ(refs[i] == nullptr, gone) << "object " << i;
        }
        const char* tags[] = {"P", "C", "G"};
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Occurrences(log, std::string(tags[i]) + ".OnDestroy"), i >= first ? 1u : 0u) << tags[i];
        // Clears away a surviving parent, as the same world serves the next order. With first at 0
        // the pointer already dangles, hence the condition.
        if (first > 0) GameObject::Destroy(*parent);
        Frame();
        log.clear();
    }
}

TEST_F(DeferredDestroy, OnDestroyMayDestroyAnotherObjectOrAComponentOfItsOwn) {
    GameObject& other = GameObject::Create("Other");
    auto& o = other.AddComponent<HookRecorder>(log, "O");
    Ref<HookRecorder> oRef = o;
    // Wired up after BuildTree, so these destroys happen only when Q itself is torn down.
    q->otherObject = &other;
    q->otherComponent = p;  // already doomed with its object
    log.clear();

    GameObject::Destroy(*parent);
    // One frame is enough: an object destroyed from within OnDestroy goes in the same teardown
    // rather than waiting for the next frame.
    Frame();
    EXPECT_EQ(oRef, nullptr);
    EXPECT_EQ(Occurrences(log, "O.OnDestroy"), 1u);
    // P comes before Q in the teardown order, so Q's call arrives when P's OnDestroy has already
    // run; it must not run again.
    EXPECT_EQ(Occurrences(log, "P.OnDestroy"), 1u);
    EXPECT_EQ(world->FindByPath("Other", true), nullptr);
}

// The last item of a container takes the container with it.
TEST_F(DeferredDestroy, OnDestroyOfAChildMayDestroyItsParent) {
    GameObject& holder = GameObject::Create("Holder");
    holder.AddComponent<HookRecorder>(log, "H");
    GameObject& item = GameObject::Create("Item", &holder.transform());
    item.AddComponent<ChainDestroyer>(log, "I").otherObject = &holder;
    GameObject::Create("Sibling", &holder.transform()).AddComponent<HookRecorder>(log, "S");
    Ref<GameObject> holderRef = holder;
    log.clear();

    GameObject::Destroy(item);
    Frame();
    EXPECT_EQ(holderRef, nullptr);
    for (const char* entry : {"I.OnDestroy", "H.OnDestroy", "S.OnDestroy"})
        EXPECT_EQ(Occurrences(log, entry), 1u) << entry;
}

// Heads for another parent as soon as it is disabled, as a pooled item going home would.
class RunsHome : public HookRecorder {
public:
    using HookRecorder::HookRecorder;
    engine::Transform* home = nullptr;

protected:
    void OnDisable() override {
        HookRecorder::OnDisable();
        // This runs in the middle of the teardown, when a move to a living parent would carry the
        // object out of the doomed tree.
        transform().SetParent(home);
    }
};

// Leaves a new child "L", with a child "K" of its own, under its object while that object is being destroyed.
class LeavesAChild : public HookRecorder {
public:
    using HookRecorder::HookRecorder;
    // Must be set before the object is destroyed, since OnDestroy dereferences it unchecked.
    Log* spawnLog = nullptr;

protected:
    void OnDestroy() override {
        HookRecorder::OnDestroy();
        // The requested parent is being torn down and is refused, so Left ends up at the root with
        // an error logged.
        GameObject& left = GameObject::Create("Left", &transform());
        left.AddComponent<HookRecorder>(*spawnLog, "L");
        // Left itself is a valid parent at this point, so Kept is attached normally and raises no
        // error.
        GameObject::Create("Kept", &left.transform()).AddComponent<HookRecorder>(*spawnLog, "K");
    }
};

// Children that join a doomed parent after its Destroy go with it: they cannot slip out while the frame's
// end tears the tree down, and a child made under an object being torn down is not left behind.
TEST_F(DeferredDestroy, ChildrenThatJoinADoomedParentGoWithIt) {
    GameObject& home = GameObject::Create("Home");
    GameObject::Destroy(*parent);
    GameObject& made = GameObject::Create("Made", &parent->transform());
    made.AddComponent<RunsHome>(log, "M").home = &home.transform();
    GameObject& moved = GameObject::Create("Moved");
    moved.AddComponent<RunsHome>(log, "V").home = &home.transform();
    moved.transform().SetParent(&child->transform());
    grandchild->AddComponent<LeavesAChild>(log, "W").spawnLog = &log;
    Ref<GameObject> madeRef = made, movedRef = moved;
    size_t before = world->ObjectCount();
    log.clear();

    ErrorCatcher errors;
    Frame();
    EXPECT_EQ(madeRef, nullptr);
    EXPECT_EQ(movedRef, nullptr);
    EXPECT_EQ(home.transform().ChildCount(), 0);
    EXPECT_EQ(world->ObjectCount(), before - 5)
        << "parent, child, grandchild, made and moved; nothing left over";
    for (const char* entry : {"M.OnDestroy", "V.OnDestroy", "L.OnDisable", "L.OnDestroy", "K.OnDestroy"})
        EXPECT_EQ(Occurrences(log, entry), 1u) << entry;
    auto madeAtRoot = std::count_if(errors.errors.begin(), errors.errors.end(), [](const std::string& e) {
        return e.find("cannot be made under") != std::string::npos;
    });
    EXPECT_EQ(madeAtRoot, 1) << "only Left is refused its parent; Kept stays under Left";
    EXPECT_EQ(Occurrences(log, "M.OnEnable"), 0u) << "a doomed child is not woken again on its way out";
}

TEST_F(DeferredDestroy, DestroyingAComponentKeepsItsObject) {
    Ref<HookRecorder> cRef = c;
    GameObject::Destroy(*c);
    GameObject::Destroy(*c);
    EXPECT_EQ(child->GetComponent<HookRecorder>(), nullptr) << "a doomed component is no longer found";
    EXPECT_EQ(cRef.Get(), c);
    Frame();
    EXPECT_EQ(cRef, nullptr);
    EXPECT_EQ(log, (Log{"F2", "P.Update", "Q.Update", "G.Update", "P.LateUpdate", "Q.LateUpdate",
                        "G.LateUpdate", "C.OnDisable", "C.OnDestroy"}));
    EXPECT_FALSE(child->IsDestroyed());
    EXPECT_EQ(child->Components().size(), 1u);
}

TEST_F(DeferredDestroy, TheTransformCannotBeDestroyedAlone) {
    ErrorCatcher errors;
    GameObject::Destroy(child->transform());
    Frame();
    EXPECT_FALSE(child->IsDestroyed());
    // The transform is still the same one, not a replacement made after the destroy, and the
    // refusal is reported as a single error.
    EXPECT_EQ(&c->transform(), &child->transform());
    ASSERT_EQ(errors.errors.size(), 1u);
}

// A component that never unsubscribed (its scene went away under it) must not be called once freed;
// under the address sanitizer a call would be a use after free.
struct Heard : engine::Component {
    // Points at a counter in the test, so a call can be counted without reading the listener after
    // it is freed.
    int* count = nullptr;
    void On(int) { ++*count; }
};

TEST_F(DeferredDestroy, AnEventSkipsAComponentDestroyedWhileListening) {
    // Static, so the event outlives the test's world and its components, as a long-lived event
    // would.
    static engine::Event<int> ping;
    int heard = 0;
    auto& listener = child->AddComponent<Heard>();
    listener.count = &heard;
    // Registered with the component itself, not just a callable, which gives the event an owner
    // whose destruction it can notice.
    ping.Add(&listener, &Heard::On);
    ping.Invoke(1);
    GameObject::Destroy(*child);
    ping.Invoke(2);  // destroyed this frame: still there until the frame ends
    Frame();
    ping.Invoke(3);
    // Invokes 1 and 2 were heard; the third came after the frame's end and had to be skipped.
    EXPECT_EQ(heard, 2);
    // The static event must not carry a listener from this test into a repeated run.
    ping.Clear();
}

using Hierarchy = CoreFixture;

// A parent pose to test against; rotation is in degrees about Z.
struct ParentPose {
    const char* name;
    engine::Vec3 position;
    float rotation;
    engine::Vec3 scale;
};

TEST_F(Hierarchy, ReparentingKeepsTheWorldPose) {
    const ParentPose poses[] = {
        {"translated", {10, 5, 1}, 0, {1, 1, 1}},    {"rotated", {0, 0, 0}, 90, {1, 1, 1}},
        {"scaled", {0, 0, 0}, 0, {2, 2, 1}},         {"moved, turned and scaled", {10, 5, 0}, 90, {2, 2, 1}},
        {"mirrored", {-3, 4, 0}, 30, {-1, 0.5f, 1}},
    };
    for (const ParentPose& pose : poses) {
        SCOPED_TRACE(pose.name);
        GameObject& parent = GameObject::Create("Parent");
        parent.transform().SetLocalPosition(pose.position);
        parent.transform().SetLocalRotationZ(pose.rotation);
        parent.transform().SetLocalScale(pose.scale);
        GameObject& item = GameObject::Create("Item");
        engine::Transform& t = item.transform();
        t.SetLocalPosition({12, 5, 2});
        t.SetLocalRotationZ(30);
        engine::Vec2 probe = t.TransformPoint({1, 0});

        t.SetParent(&parent.transform());
        EXPECT_TRUE(engine::NearlyEqual(t.Position(), engine::Vec3{12, 5, 2}))
            << t.Position().x << "," << t.Position().y << "," << t.Position().z;
        EXPECT_NEAR(t.RotationZ(), 30, 1e-3);
        if (pose.scale.x == pose.scale.y) {  // a lossy scale under rotation is exact only when uniform
            EXPECT_TRUE(engine::NearlyEqual(t.TransformPoint({1, 0}), probe));
        }
        EXPECT_EQ(t.Parent(), &parent.transform());

        t.SetParent(nullptr);
        EXPECT_TRUE(engine::NearlyEqual(t.LocalPosition(), engine::Vec3{12, 5, 2}));
        EXPECT_NEAR(t.LocalRotationZ(), 30, 1e-3);
        EXPECT_TRUE(engine::NearlyEqual(t.LocalScale(), engine::Vec3{1, 1, 1}));

        t.SetParent(&parent.transform(), false);
        EXPECT_TRUE(engine::NearlyEqual(t.LocalPosition(), engine::Vec3{12, 5, 2}))
            << "local values kept as given";
        GameObject::Destroy(parent);
        Frame();
    }
}

TEST_F(Hierarchy, ReparentingUnderItsOwnDescendantIsRefused) {
    GameObject& a = GameObject::Create("A");
    GameObject& b = GameObject::Create("B", &a.transform());
    // B is a child of A, so this would close a cycle and cut both off from the root. The call must
    // leave both links as they were.
    a.transform().SetParent(&b.transform());
    EXPECT_EQ(a.transform().Parent(), nullptr);
    EXPECT_EQ(b.transform().Parent(), &a.transform());
    // An object is refused as its own parent too, the shortest possible cycle.
    a.transform().SetParent(&a.transform());
    EXPECT_EQ(a.transform().Parent(), nullptr);
}

// Joins the names in sibling order without a separator, so single-letter names let a test compare
// the order as one string.
std::string ChildNames(const engine::Transform& t) {
    std::string names;
    for (const engine::Transform* c : t.Children()) names += c->gameObject().Name();
    return names;
}

TEST_F(Hierarchy, SiblingOrderFollowsMovesAndSurvivesADestroy) {
    GameObject& root = GameObject::Create("Root");
    engine::Transform& r = root.transform();
    GameObject& a = GameObject::Create("A", &r);
    GameObject& b = GameObject::Create("B", &r);
    GameObject& c = GameObject::Create("C", &r);
    GameObject& d = GameObject::Create("D", &r);
    EXPECT_EQ(ChildNames(r), "ABCD");
    EXPECT_EQ(c.transform().GetSiblingIndex(), 2);

    d.transform().SetAsFirstSibling();
    EXPECT_EQ(ChildNames(r), "DABC");
    d.transform().SetAsLastSibling();
    EXPECT_EQ(ChildNames(r), "ABCD");
    // The index is the final position: taking A out of ABCD leaves BCD, and putting it at 2 gives
    // BCAD.
    a.transform().SetSiblingIndex(2);
    EXPECT_EQ(ChildNames(r), "BCAD");
    // Indexes out of range are clamped, not refused: 99 means last, and -5 below means first.
    a.transform().SetSiblingIndex(99);
    EXPECT_EQ(ChildNames(r), "BCDA");
    a.transform().SetSiblingIndex(-5);
    EXPECT_EQ(ChildNames(r), "ABCD");

    GameObject::Destroy(b);
    Frame();
    EXPECT_EQ(ChildNames(r), "ACD");
    // D moves from index 3 to 2, as the gap left by B closes.
    EXPECT_EQ(d.transform().GetSiblingIndex(), 2);

    // Reparenting appends at the end of the new parent's children.
    c.transform().SetParent(nullptr);
    // C returns to the end rather than to its old place between A and D.
    c.transform().SetParent(&r);
    EXPECT_EQ(ChildNames(r), "ADC");

    // Root objects have an order in their scene too.
    GameObject& other = GameObject::Create("Other");
    EXPECT_EQ(other.transform().GetSiblingIndex(), root.transform().GetSiblingIndex() + 1);
    other.transform().SetAsFirstSibling();
    // The move to the front is checked against the scene's own root list, not only through the
    // sibling index.
    EXPECT_EQ(other.GetScene().RootObjects().front(), &other);
}

TEST_F(Hierarchy, FindWalksNamedPathsThroughInactiveChildren) {
    // Root / Row / (nothing) and Root / Row / Cell(inactive) / Label ; Root / Gone (destroyed)
    GameObject& root = GameObject::Create("Root");
    GameObject::Create("Row", &root.transform());
    GameObject& row2 = GameObject::Create("Row", &root.transform());
    GameObject& cell = GameObject::Create("Cell", &row2.transform());
    GameObject& label = GameObject::Create("Label", &cell.transform());
    cell.SetActive(false);
    GameObject& gone = GameObject::Create("Gone", &root.transform());
    // No Frame follows, so Gone is still attached to Root, and the lookup must skip it because it
    // is marked.
    GameObject::Destroy(gone);

    struct Lookup {
        const char* path;
        GameObject* expected;
    };
    // The first Row has no children, so "Row/Cell" succeeds only if the search goes on to the
    // second Row. "Row/Label" must fail, because each path part steps down exactly one level and
    // Label sits under Cell.
    const Lookup lookups[] = {
        {"Row", &root.transform().GetChild(0)->gameObject()},
        {"Row/Cell", &cell},
        {"Row/Cell/Label", &label},
        {"Row/Label", nullptr},
        {"Gone", nullptr},
        {"Missing", nullptr},
        {"", nullptr},
    };
    for (const Lookup& l : lookups) {
        engine::Transform* found = root.transform().Find(l.path);
        // A failed lookup gives a null transform, which is mapped to a null object so both
        // outcomes compare with expected.
        EXPECT_EQ(found ? &found->gameObject() : nullptr, l.expected) << '"' << l.path << '"';
    }
}

TEST_F(Hierarchy, FindByPathPicksTheFirstMatchThatIsActiveUnlessAskedForInactive) {
    // Two roots named "Panel": the first inactive with an "Ok" button, the second active with one under
    // "Row"s.
    GameObject& hiddenPanel = GameObject::Create("Panel");
    GameObject& hiddenOk = GameObject::Create("Ok", &hiddenPanel.transform());
    // Ok keeps its own active flag, but an inactive ancestor must hide it from a search for active
    // objects.
    hiddenPanel.SetActive(false);
    GameObject& panel = GameObject::Create("Panel");
    GameObject& row1 = GameObject::Create("Row", &panel.transform());
    GameObject& row2 = GameObject::Create("Row", &panel.transform());
    GameObject& ok1 = GameObject::Create("Ok", &row1.transform());
    GameObject& ok2 = GameObject::Create("Ok", &row2.transform());
    ok1.SetActive(false);
    GameObject& ok3 = GameObject::Create("Ok", &panel.transform());

    struct Lookup {
        const char* path;
        bool includeInactive;
        GameObject* expected;
    };
    // With inactive objects left out, "Panel/Row/Ok" passes over ok1 and tries the second Row,
    // reaching ok2; with them included, ok1 comes first. "Row/Ok" finds nothing because a path has
    // to start at a root object.
    const Lookup lookups[] = {
        {"Panel", false, &panel},
        {"Panel", true, &hiddenPanel},
        {"Panel/Ok", false, &ok3},
        {"Panel/Ok", true, &hiddenOk},
        {"Panel/Row/Ok", false, &ok2},
        {"Panel/Row/Ok", true, &ok1},
        {"Panel/Row/Missing", true, nullptr},
        {"Row/Ok", true, nullptr},
        {"", true, nullptr},
    };
    for (const Lookup& l : lookups)
        EXPECT_EQ(world->FindByPath(l.path, l.includeInactive), l.expected)
            << '"' << l.path << "\" includeInactive=" << l.includeInactive;

    // Again without a Frame. Ok2 is now marked and ok1 is inactive, so the call without the second
    // argument has no match left.
    GameObject::Destroy(ok2);
    EXPECT_EQ(world->FindByPath("Panel/Row/Ok"), nullptr) << "a doomed object is no longer found";
}

}  // namespace
}  // namespace coretest
