/*
 * Checks the life of pooled copies: made from a template, queued as ready, handed out, returned,
 * reused or destroyed. A pool keeps two ordered lists, ready and active; a request takes the front
 * of the ready list, and when that is empty it makes a new copy or, in a fixed pool, reuses the
 * oldest active one. Returning a copy switches it off, puts it under the pool's transform and
 * queues it at the back. Destruction completes in the world's Step, so many tests look both before
 * and after that call. Bullet counts its enable and disable hooks to show when a copy was really
 * switched.
 */
#include "framework/Pool/Pool.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "framework/Pool/PooledObject.h"

namespace Oxbrace {
namespace {

class Bullet : public PooledObject {
public:
    int enables = 0;
    int disables = 0;
    // Stands for state set by a user of the copy; the reuse test checks that the pool leaves it
    // alone.
    int damage = 0;

protected:
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
};

engine::GameObject& MakeBulletTree(engine::Transform* parent) {
    // The name differs from the template's on purpose: a pooled copy is expected to be called
    // "Bullet", which shows that the pool names it and not this factory.
    auto& go = engine::GameObject::Create("unnamed", parent);
    go.AddComponent<Bullet>();
    return go;
}

// Holds the path that appears in error messages, the name used for the copies and for
// "Pool_Bullet", and the factory that builds one copy under a given parent.
const engine::Template BULLET{"Fx/Bullet", "Bullet", MakeBulletTree};

class PoolTest : public ::testing::Test {
protected:
    // Gives null for a null pointer as well as for another type, so one assertion on the result
    // covers an empty request too.
    static Bullet* AsBullet(PooledObject* p) { return dynamic_cast<Bullet*>(p); }
    static Pool& MakePool(int size, bool autoExpand = true) {
        // Filling at Awake is off, so a pool starts with nothing ready and a test calls
        // InitializePool when it wants the batch.
        return Pool::CreatePool(false, autoExpand, size, BULLET);
    }

    // Held by pointer so that a test can replace the world between its cases.
    std::unique_ptr<engine::World> _world = std::make_unique<engine::World>();
};

TEST_F(PoolTest, GrowingPoolHandsOutTheReadyCopyThenNewOnes) {
    Pool& pool = MakePool(1);
    EXPECT_EQ(pool.gameObject().Name(), "Pool_Bullet");
    EXPECT_EQ(pool.transform().Parent(), nullptr);
    EXPECT_EQ(pool.ReadyCount(), 0u);

    pool.InitializePool();
    ASSERT_EQ(pool.ReadyCount(), 1u);
    PooledObject* ready = pool.ReadyObjects()[0];
    EXPECT_EQ(ready->gameObject().Name(), "Bullet");
    EXPECT_EQ(ready->transform().Parent(), &pool.transform());
    EXPECT_FALSE(ready->gameObject().ActiveSelf());
    EXPECT_EQ(ready->Pool(), &pool);

    std::vector<PooledObject*> got;
    // The first request empties the ready list of its one copy; the other two find it empty, and
    // the pool grows by one each time.
    for (int i = 0; i < 3; ++i) got.push_back(pool.GetPooledObject());
    EXPECT_EQ(got[0], ready);
    for (PooledObject* p : got) {
        ASSERT_NE(p, nullptr);
        EXPECT_TRUE(p->gameObject().ActiveInHierarchy());
        EXPECT_EQ(p->Pool(), &pool);
        EXPECT_EQ(p->transform().Parent(), &pool.transform());
    }
    EXPECT_NE(got[1], got[0]);
    EXPECT_NE(got[2], got[1]);
    // The active list keeps the order of handing out, which is how a fixed pool knows its oldest
    // copy.
    EXPECT_EQ(pool.ActiveObjects(), got);
    EXPECT_EQ(pool.ReadyCount(), 0u);
}

// The fill at creation happens once, also when the pool is made inside a build scope (a template or
// scene being built), where its Awake runs only after CreatePool has set the flag.
TEST_F(PoolTest, FillAtCreationHappensOnce) {
    struct Case {
        bool initializeAtAwake;
        int size;
        bool inBuildScope;
        size_t ready;
    };
    const Case cases[] = {
        {false, 3, false, 0}, {true, 3, false, 3}, {true, 0, false, 0},
        {true, 3, true, 3},   {false, 3, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "initializeAtAwake=" << c.initializeAtAwake << " size=" << c.size
                                        << " inBuildScope=" << c.inBuildScope);
        _world = std::make_unique<engine::World>();
        Pool* pool = nullptr;
        {
            // Lives in an inner block, so the build scope has closed, and the delayed Awake has
            // run, before the ready count is read. The pointer makes the scope optional per case.
            std::unique_ptr<engine::World::BuildScope> scope;
            if (c.inBuildScope) scope = std::make_unique<engine::World::BuildScope>(*_world);
            pool = &Pool::CreatePool(c.initializeAtAwake, true, c.size, BULLET);
        }
        EXPECT_EQ(pool->ReadyCount(), c.ready);
        EXPECT_EQ(pool->InitPoolSize(), c.size);
        EXPECT_EQ(pool->InitializeAtAwake(), c.initializeAtAwake);
    }
}

TEST_F(PoolTest, ScenePlacedPoolFillsAtAwakeFromItsFields) {
    _world->RegisterScene("Battle", [](engine::Scene&) {
        // The component is added before its fields are set. The fill still finds the template and
        // the size of 4, because Awake waits until the scene has been built.
        Pool& pool = engine::GameObject::Create("Bullets").AddComponent<Pool>();
        pool.SetObjectToPool(BULLET);
        pool.SetInitPoolSize(4);
        pool.SetInitializeAtAwake(true);
    });
    _world->LoadScene("Battle");
    Pool* pool = _world->FindFirst<Pool>();
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->ReadyCount(), 4u);
    ASSERT_NE(pool->ObjectToPool(), nullptr);
    EXPECT_EQ(pool->ObjectToPool()->path, "Fx/Bullet");
}

TEST_F(PoolTest, EachInitializeAddsABatch) {
    Pool& pool = MakePool(5);
    pool.InitializePool();
    // A second call adds another full batch and does not top up to the size: 5 + 5 = 10.
    pool.InitializePool();
    EXPECT_EQ(pool.ReadyCount(), 10u);
    EXPECT_EQ(pool.transform().ChildCount(), 10);

    // A pool without a template is tolerated: filling it does nothing and a request gives null,
    // with no exception.
    Pool& empty = engine::GameObject::Create("NoTemplate").AddComponent<Pool>();
    empty.InitializePool();
    EXPECT_EQ(empty.ReadyCount(), 0u);
    EXPECT_EQ(empty.GetPooledObject(), nullptr);
}

TEST_F(PoolTest, FixedPoolReusesTheOldestHandedOutCopyAsItIs) {
    Pool& pool = MakePool(2, /*autoExpand=*/false);
    // Before the fill there is nothing ready, nothing active to reuse and no permission to grow,
    // so the answer is null.
    EXPECT_EQ(pool.GetPooledObject(), nullptr);
    EXPECT_TRUE(pool.ActiveObjects().empty());

    pool.InitializePool();
    Bullet* oldest = AsBullet(pool.GetPooledObject());
    Bullet* newer = AsBullet(pool.GetPooledObject());
    ASSERT_TRUE(oldest && newer);
    auto& holder = engine::GameObject::Create("holder");
    // Parent, position and damage are changed here so that any reset during reuse would show in
    // the checks below.
    oldest->transform().SetParent(&holder.transform());
    oldest->transform().SetPosition({3, 4, 0});
    oldest->damage = 7;
    const int disablesBefore = oldest->disables;

    // Both copies are out, so the third request takes the front of the active list and moves it to
    // the back: {oldest, newer} becomes {newer, oldest}. That is why the fourth request gives
    // newer.
    EXPECT_EQ(pool.GetPooledObject(), oldest);
    EXPECT_EQ(pool.ActiveObjects(), (std::vector<PooledObject*>{newer, oldest}));
    EXPECT_EQ(oldest->transform().Parent(), &holder.transform());
    EXPECT_EQ(oldest->transform().Position(), (engine::Vec3{3, 4, 0}));
    EXPECT_EQ(oldest->damage, 7);
    // An unchanged count means that the copy was not switched off and on again on its way to the
    // next user.
    EXPECT_EQ(oldest->disables, disablesBefore);
    EXPECT_TRUE(oldest->gameObject().ActiveSelf());
    EXPECT_EQ(pool.GetPooledObject(), newer);
}

TEST_F(PoolTest, ReturnedCopyWaitsUnderThePoolAndComesBackInOrder) {
    Pool& pool = MakePool(0);
    // Moves the pool off the origin so that the position check can fail: a copy that kept just its
    // offset from its parent would end up at (4, 5, 0) and not at (3, 4, 0).
    pool.transform().SetPosition({1, 1, 0});
    Bullet* a = AsBullet(pool.GetPooledObject());
    Bullet* b = AsBullet(pool.GetPooledObject());
    ASSERT_TRUE(a && b);
    auto& holder = engine::GameObject::Create("holder");
    b->transform().SetParent(&holder.transform());
    b->transform().SetPosition({3, 4, 0});

    // Returned before a although it was handed out after it, so the order of the ready list shows
    // the order of return.
    b->ReturnToPool();
    EXPECT_FALSE(b->gameObject().ActiveSelf());
    EXPECT_EQ(b->disables, 1);
    EXPECT_EQ(b->transform().Parent(), &pool.transform());
    EXPECT_EQ(b->transform().Position(), (engine::Vec3{3, 4, 0}));
    EXPECT_EQ(pool.ActiveObjects(), (std::vector<PooledObject*>{a}));

    pool.ReturnToPool(*a);
    EXPECT_EQ(pool.ReadyObjects(), (std::vector<PooledObject*>{b, a}));
    EXPECT_EQ(pool.GetPooledObject(), b);
    // One enable came from the first hand-out and one from this request; making the copy on demand
    // added none.
    EXPECT_EQ(b->enables, 2);
    EXPECT_EQ(pool.GetPooledObject(), a);
}

// One copy is never with two users at once because it was given back twice.
TEST_F(PoolTest, CopyReturnedTwiceWaitsOnce) {
    Pool& pool = MakePool(0);
    PooledObject* copy = pool.GetPooledObject();
    copy->ReturnToPool();
    copy->ReturnToPool();
    // The copy has already left the active list, so returning everything must not queue it again.
    pool.ReturnAllToPool();
    EXPECT_EQ(pool.ReadyCount(), 1u);

    PooledObject* first = pool.GetPooledObject();
    // The copy was queued once and is already taken, so the pool grows. A duplicate entry in the
    // queue would give the same object to both requests.
    PooledObject* second = pool.GetPooledObject();
    EXPECT_EQ(first, copy);
    EXPECT_NE(second, copy);
}

TEST_F(PoolTest, ReturnAllTakesEveryHandedOutCopyOldestFirst) {
    Pool& pool = MakePool(0);
    std::vector<PooledObject*> got;
    for (int i = 0; i < 3; ++i) got.push_back(pool.GetPooledObject());
    pool.ReturnAllToPool();
    EXPECT_TRUE(pool.ActiveObjects().empty());
    // Copies are queued in the order they were handed out, so the one in use longest is also the
    // next to go out.
    EXPECT_EQ(pool.ReadyObjects(), got);
    for (PooledObject* p : got) EXPECT_FALSE(p->gameObject().ActiveSelf());
}

TEST_F(PoolTest, ForeignCopyIsIgnored) {
    Pool& own = MakePool(0);
    Pool& other = MakePool(0);
    PooledObject* copy = own.GetPooledObject();
    auto& holder = engine::GameObject::Create("holder");
    copy->transform().SetParent(&holder.transform());

    // The pool must check ownership before it touches anything: the copy stays switched on, keeps
    // its parent and remains on its owner's active list.
    other.ReturnToPool(*copy);
    EXPECT_TRUE(copy->gameObject().ActiveSelf());
    EXPECT_EQ(copy->transform().Parent(), &holder.transform());
    EXPECT_EQ(other.ReadyCount(), 0u);
    EXPECT_TRUE(other.ActiveObjects().empty());
    EXPECT_EQ(own.ActiveObjects(), (std::vector<PooledObject*>{copy}));

    // A copy keeps the live pool it is already bound to, so this call changes nothing.
    copy->SetPool(&other);
    EXPECT_EQ(copy->Pool(), &own);
}

// Without a live pool a copy has nowhere to go back to, and is destroyed instead.
TEST_F(PoolTest, CopyWithoutPoolIsDestroyedOnReturn) {
    struct Case {
        const char* how;
        std::function<PooledObject&()> make;
    };
    const Case cases[] = {
        {"never bound",
         []() -> PooledObject& { return engine::GameObject::Create("loose").AddComponent<Bullet>(); }},
        {"pool destroyed",
         [this]() -> PooledObject& {
             Pool& pool = MakePool(0);
             PooledObject* copy = pool.GetPooledObject();
             // Taken out from under the pool, because children are destroyed along with it and the
             // case needs a copy that outlives its pool.
             copy->transform().SetParent(nullptr);
             engine::GameObject::Destroy(pool.gameObject());
             _world->Step();
             return *copy;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        PooledObject& copy = c.make();
        EXPECT_EQ(copy.Pool(), nullptr);
        // Taken before the return, since the component reference must not be used once the step
        // has destroyed the object. The Ref can still be asked whether its target is gone.
        engine::Ref<engine::GameObject> object = copy.gameObject();
        copy.ReturnToPool();
        _world->Step();
        EXPECT_TRUE(engine::IsNull(object));
    }
}

// A copy that is destroyed is forgotten by its pool, wherever it was, and never handed out again.
TEST_F(PoolTest, DestroyedCopyIsNeverHandedOut) {
    Pool& pool = MakePool(2, /*autoExpand=*/false);
    pool.InitializePool();
    std::vector<PooledObject*> ready = pool.ReadyObjects();
    ASSERT_EQ(ready.size(), 2u);

    // Still queued, destroyed this frame: skipped at once.
    engine::GameObject::Destroy(ready[0]->gameObject());
    // The front copy is already marked for destruction but still queued until the step, so the
    // request has to pass over it.
    EXPECT_EQ(pool.GetPooledObject(), ready[1]);
    _world->Step();
    EXPECT_EQ(pool.ReadyCount(), 0u);

    // Handed out, then destroyed: its destruction takes it off the list.
    engine::GameObject::Destroy(ready[1]->gameObject());
    // The one copy left is active but marked for destruction. A fixed pool would normally reuse it
    // here, and must give null instead of an object about to vanish.
    EXPECT_EQ(pool.GetPooledObject(), nullptr);
    _world->Step();
    EXPECT_TRUE(pool.ActiveObjects().empty());
    EXPECT_EQ(pool.GetPooledObject(), nullptr);
}

// A handed-out copy lives under a holder that is destroyed; the user gives the copy back in the same
// frame, before the end-of-frame pass or from a hook of the holder during it. Either way the copy goes
// with its holder, the pool forgets it, and nothing is left pointing at freed memory.
TEST_F(PoolTest, CopyReturnedWhileItsHolderIsDestroyedGoesWithIt) {
    class ReturnsOnDisable : public engine::Component {
    public:
        PooledObject* copy = nullptr;

    protected:
        // Runs inside the world's step, when the holder's destruction is already under way, which
        // is the harder moment for a return.
        void OnDisable() override { copy->ReturnToPool(); }
    };
    struct Case {
        const char* when;
        bool fromHook;
    };
    const Case cases[] = {{"before the end of the frame", false}, {"from the holder's OnDisable", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        // Ends the old world before the next one is constructed; the assignment alone would build
        // the new one first.
        _world.reset();
        _world = std::make_unique<engine::World>();
        Pool& pool = MakePool(0);
        PooledObject* copy = pool.GetPooledObject();
        engine::Ref<engine::GameObject> copyObject = copy->gameObject();
        auto& holder = engine::GameObject::Create("holder");
        copy->transform().SetParent(&holder.transform());
        if (c.fromHook) holder.AddComponent<ReturnsOnDisable>().copy = copy;

        std::vector<std::string> errors;
        engine::Debug::SetEcho(false);
        // The listener refers to the local errors vector and the log is shared, so it is removed
        // by its key before the vector goes out of scope. Echo is put back for the same reason:
        // the setting would outlast this test.
        auto key = engine::Debug::onLog.Add([&](const std::string& m, bool isError) {
            if (isError) errors.push_back(m);
        });
        // The holder is marked first, so in both cases the return happens to a copy that is
        // already doomed.
        engine::GameObject::Destroy(holder);
        if (!c.fromHook) copy->ReturnToPool();
        _world->Step();
        engine::Debug::onLog.Remove(key);
        engine::Debug::SetEcho(true);

        EXPECT_TRUE(engine::IsNull(copyObject));
        EXPECT_EQ(pool.transform().ChildCount(), 0);
        EXPECT_EQ(pool.ReadyCount(), 0u);
        EXPECT_TRUE(pool.ActiveObjects().empty());
        // The pool stays usable: with nothing ready it makes a fresh copy.
        EXPECT_NE(pool.GetPooledObject(), nullptr);
        // A return from within the destruction pass logs one error, while a return earlier in the
        // frame logs none.
        EXPECT_EQ(errors.size(), c.fromHook ? 1u : 0u);
    }
}

TEST_F(PoolTest, DestroyingThePoolTakesItsReadyCopies) {
    Pool& pool = MakePool(3);
    pool.InitializePool();
    PooledObject* out = pool.GetPooledObject();
    // Detached, so it is no longer below the pool and survives its destruction. The two copies
    // still waiting are children and go with it.
    out->transform().SetParent(nullptr);
    engine::Ref<engine::GameObject> waiting = pool.ReadyObjects()[0]->gameObject();
    engine::GameObject::Destroy(pool.gameObject());
    _world->Step();
    EXPECT_TRUE(engine::IsNull(waiting));
    EXPECT_FALSE(out->IsDestroyed());
}

TEST_F(PoolTest, BadInputIsRefusedWithAClearMessage) {
    EXPECT_THROW(Pool::CreatePool(false, true, -1, BULLET), std::invalid_argument);
    const engine::Template noFactory{"Fx/Nothing", "Nothing", nullptr};
    // Catches by hand because the message is checked as well: it must name the path of the
    // template that has no factory.
    try {
        Pool::CreatePool(false, true, 1, noFactory);
        FAIL() << "expected a refusal";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("Fx/Nothing"), std::string::npos) << e.what();
    }
    Pool& pool = MakePool(1);
    EXPECT_THROW(pool.SetInitPoolSize(-3), std::invalid_argument);
    // The refused value was not stored; the size is still the 1 given at creation.
    EXPECT_EQ(pool.InitPoolSize(), 1);
}

TEST_F(PoolTest, TemplateWithoutPooledObjectMakesNoCopies) {
    // The factory builds a valid object that lacks the PooledObject component, so the failure
    // shows only after the object exists.
    const engine::Template plain{"Fx/Plain", "Plain", [](engine::Transform* parent) -> engine::GameObject& {
                                     return engine::GameObject::Create("plain", parent);
                                 }};
    std::vector<std::string> errors;
    engine::Debug::SetEcho(false);
    auto key = engine::Debug::onLog.Add([&](const std::string& m, bool isError) {
        if (isError) errors.push_back(m);
    });
    // A fill of 3 logs a single error, so it gives up at the first failure and does not repeat the
    // message for each copy.
    Pool& pool = Pool::CreatePool(true, true, 3, plain);
    EXPECT_EQ(pool.GetPooledObject(), nullptr);
    engine::Debug::onLog.Remove(key);
    engine::Debug::SetEcho(true);

    EXPECT_EQ(pool.ReadyCount(), 0u);
    ASSERT_EQ(errors.size(), 2u);  // once for the fill, once for the request
    EXPECT_NE(errors[0].find("Fx/Plain"), std::string::npos) << errors[0];
    _world->Step();
    // Objects made during the failed attempts must not pile up under the pool.
    EXPECT_EQ(pool.transform().ChildCount(), 0);
}

}  // namespace
}  // namespace Oxbrace
