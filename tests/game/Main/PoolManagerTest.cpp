/*
 * Exercises PoolManager in a small world of its own: pools made on demand by GetPool, and pools
 * placed under the manager that Init fills over several frames. Templates are registered by path
 * in a registry outside the world, so each test uses its own paths and unregisters them at its
 * end.
 */
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "framework/Pool/PooledObject.h"
#include "game/Main/PoolManager.h"

namespace {

using namespace engine;
using Quillfen::PoolManager;

class Bullet : public Oxbrace::PooledObject {};

// Registers a factory under the path and loads it straight back, so the result can be dereferenced
// without a check. Every copy carries a Bullet, the pooled component.
Template BulletTemplate(const char* path) {
    Templates::Register(path, [](Transform* parent) -> GameObject& {
        GameObject& go = GameObject::Create("Bullet", parent);
        go.AddComponent<Bullet>();
        return go;
    });
    return *Templates::Load(path);
}

TEST(PoolManager, MakesOnePoolPerTemplateOnDemand) {
    Time::Reset();
    World world;
    auto& manager = GameObject::Create("PoolManager").AddComponent<PoolManager>();
    Template a = BulletTemplate("Test/BulletA");
    Template b = BulletTemplate("Test/BulletB");
    Oxbrace::Pool& first = manager.GetPool(a);
    EXPECT_EQ(&manager.GetPool(a), &first);
    EXPECT_NE(&manager.GetPool(b), &first);
    EXPECT_EQ(first.transform().Parent(), &manager.transform());
    EXPECT_EQ(first.ReadyCount(), 1u);  // filled once with one copy
    EXPECT_TRUE(manager.HasPool("Test/BulletA"));
    Templates::Unregister("Test/BulletA");
    Templates::Unregister("Test/BulletB");
}

TEST(PoolManager, InitFillsPlacedPoolsOneAFrameAndRefusesADuplicate) {
    Time::Reset();
    World world;
    Template a = BulletTemplate("Test/BulletC");
    GameObject& root = GameObject::Create("PoolManager");
    auto& manager = root.AddComponent<PoolManager>();
    for (int i = 0; i < 2; ++i) {
        auto& pool = GameObject::Create("Placed", &root.transform()).AddComponent<Oxbrace::Pool>();
        pool.SetObjectToPool(a);
        pool.SetInitPoolSize(3);
    }
    std::string errors;
    auto key = Debug::onLog.Add([&](const std::string& m, bool isError) {
        if (isError) errors += m;
    });
    Debug::SetEcho(false);
    bool done = false;
    struct Runner : Component {
        Routine Run(PoolManager& m, bool& flag) {
            co_await m.Init();
            flag = true;
        }
    };
    auto& runner = GameObject::Create("Runner").AddComponent<Runner>();
    runner.StartCoroutine(runner.Run(manager, done));
    // Init fills the first pool as soon as the routine starts and then waits a frame, so it is not
    // finished here; one step brings it past the second pool.
    EXPECT_FALSE(done);
    world.Step();
    EXPECT_TRUE(done);
    Debug::SetEcho(true);
    // The listener writes to the local string by reference, so it is removed before the test
    // returns.
    Debug::onLog.Remove(key);
    EXPECT_NE(errors.find("second pool for 'Test/BulletC'"), std::string::npos) << errors;
    // Both placed pools hold the same template with a size of 3. The second is refused with an
    // error, so the count is 3 and not 6.
    EXPECT_EQ(manager.GetPool(a).ReadyCount(), 3u);
    Templates::Unregister("Test/BulletC");
}

// Init fills one pool a frame: a pool, or the manager itself, that is destroyed while it waits is passed
// over.
TEST(PoolManager, InitSurvivesWhatIsDestroyedBetweenItsFrames) {
    struct Case {
        const char* name;
        bool destroyManager;
    };
    for (const Case& c : {Case{"a placed pool", false}, Case{"the manager", true}}) {
        SCOPED_TRACE(c.name);
        Time::Reset();
        World world;
        Template a = BulletTemplate("Test/BulletD");
        Template b = BulletTemplate("Test/BulletE");
        GameObject& root = GameObject::Create("PoolManager");
        auto& manager = root.AddComponent<PoolManager>();
        Oxbrace::Pool* placed[2] = {};
        for (int i = 0; i < 2; ++i) {
            placed[i] = &GameObject::Create("Placed", &root.transform()).AddComponent<Oxbrace::Pool>();
            // Two different templates, so neither pool is refused as a duplicate.
            placed[i]->SetObjectToPool(i == 0 ? a : b);
        }
        struct Runner : Component {
            Routine Run(PoolManager& m, bool& flag) {
                co_await m.Init();
                flag = true;
            }
        };
        bool done = false;
        // The awaiting routine lives on an object outside the manager's, so it is still there to
        // finish when the manager is destroyed.
        auto& runner = GameObject::Create("Runner").AddComponent<Runner>();
        runner.StartCoroutine(runner.Run(manager, done));  // fills the first pool, then waits a frame
        // Destroys either the root, which takes both pools with it, or only the second pool, which
        // Init has not reached yet. The frame is ended before the step so that Init resumes after
        // the destruction.
        GameObject::Destroy(c.destroyManager ? root : placed[1]->gameObject());
        world.EndFrame();
        world.Step();
        EXPECT_TRUE(done);
        // In the other case the manager itself is gone and must not be called.
        if (!c.destroyManager) {
            EXPECT_FALSE(manager.HasPool("Test/BulletE"));
        }
        Templates::Unregister("Test/BulletD");
        Templates::Unregister("Test/BulletE");
    }
}

}  // namespace
