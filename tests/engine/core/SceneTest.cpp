/*
 * Runs scene loading and unloading through a real World, frame by frame. The fixture registers
 * three small scenes whose recorders write entries such as "Menu.OnDestroy" into a shared log, and
 * the tests count those entries to learn when objects updated or died. Loads and unloads take
 * effect in two steps: the list of scenes and the lookups change first, and the old objects are
 * destroyed when the frame ends. That is why many checks come in pairs, before and after Frame().
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "tests/engine/core/CoreFixture.h"
#include "tests/engine/core/HookRecorder.h"

namespace coretest {
namespace {

using engine::ELoadSceneMode;
using engine::GameObject;
using engine::Ref;
using engine::Scene;
using Log = std::vector<std::string>;

// None of the registered scenes builds one, so a search for this type can find only what the test
// itself added.
class Marker : public engine::Component {};

class Scenes : public CoreFixture {
protected:
    void SetUp() override {
        // Each scene holds one root named "<scene>Root" with a recorder tagged by the scene's name.
        for (const char* name : {"Menu", "Battle", "Overlay"})
            world->RegisterScene(name, [this, name](Scene&) {
                // The builder runs on every load of the scene, long after SetUp has returned.
                // Capturing the pointer in name is fine because it points to a string literal.
                GameObject& root = GameObject::Create(std::string(name) + "Root");
                root.AddComponent<HookRecorder>(log, name);
                // Counts builds apart from the log, so a test can tell that a scene has not been
                // built yet even before any hook would have run.
                ++builds[name];
            });
    }

    std::vector<std::string> LoadedNames() const {
        std::vector<std::string> names;
        for (Scene* s : world->LoadedScenes()) names.push_back(s->Name());
        return names;
    }
    // The cast turns the signed result of std::count into the unsigned type that the tests compare
    // with, such as 1u.
    size_t Count(const std::string& entry) const {
        return static_cast<size_t>(std::count(log.begin(), log.end(), entry));
    }

    std::map<std::string, int> builds;
};

TEST_F(Scenes, SingleLoadReplacesEveryLoadedSceneAtTheEndOfTheFrame) {
    GameObject& loose = GameObject::Create("Loose");  // in the start-up scene
    Ref<GameObject> looseRef = loose;
    world->LoadScene("Menu");
    // The single load of Menu pushes out the start-up scene, and Overlay then joins Menu. The
    // frame that follows destroys Loose, while the next single load has two scenes to replace.
    world->LoadScene("Overlay", ELoadSceneMode::Additive);
    Frame();
    Ref<GameObject> menuRoot = world->FindByPath("MenuRoot");
    ASSERT_TRUE(menuRoot);
    EXPECT_EQ(looseRef, nullptr);

    Scene& battle = world->LoadScene("Battle");
    // No frame has passed since the call, yet the list and the active scene have already switched.
    // The old root is still alive through its Ref but can no longer be found by path.
    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"Battle"}));
    EXPECT_EQ(&world->ActiveScene(), &battle);
    EXPECT_TRUE(menuRoot) << "the old scene's objects live until the frame ends";
    EXPECT_EQ(world->FindByPath("MenuRoot"), nullptr);
    EXPECT_EQ(Count("Menu.OnDestroy"), 0u);

    Frame();
    EXPECT_EQ(menuRoot, nullptr);
    EXPECT_EQ(Count("Menu.OnDestroy"), 1u);
    EXPECT_EQ(Count("Overlay.OnDestroy"), 1u);
    EXPECT_EQ(Count("Battle.Update"), 1u);
    // A new object without a parent goes into the active scene, which the load made Battle.
    EXPECT_EQ(&GameObject::Create("New").GetScene(), &battle);
}

TEST_F(Scenes, AdditiveLoadKeepsTheLoadedScenesAndTheActiveOne) {
    Scene& menu = world->LoadScene("Menu");
    Scene& overlay = world->LoadScene("Overlay", ELoadSceneMode::Additive);
    Frame();
    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"Menu", "Overlay"}));
    EXPECT_EQ(&world->ActiveScene(), &menu);
    EXPECT_EQ(&world->FindByPath("OverlayRoot")->GetScene(), &overlay);
    EXPECT_EQ(&GameObject::Create("New").GetScene(), &menu);

    EXPECT_TRUE(world->SetActiveScene(overlay));
    EXPECT_EQ(&GameObject::Create("New").GetScene(), &overlay);
    // The scene for kept objects is refused as the active one; otherwise every new object would
    // outlive single loads.
    EXPECT_FALSE(world->SetActiveScene(world->SurvivorScene()));

    EXPECT_TRUE(world->UnloadScene("Overlay"));
    EXPECT_EQ(&world->ActiveScene(), &menu) << "unloading the active scene hands over to a loaded one";
    // The second call fails though no frame has passed: a scene stops counting as loaded inside
    // the first call, before its objects are destroyed.
    EXPECT_FALSE(world->UnloadScene("Overlay"));
    Frame();
    EXPECT_EQ(Count("Overlay.OnDestroy"), 1u);
    EXPECT_EQ(Count("Menu.OnDestroy"), 0u);
    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"Menu"}));
}

TEST_F(Scenes, AsyncLoadCompletesOnALaterFrame) {
    world->LoadScene("Menu");
    std::vector<std::pair<std::string, ELoadSceneMode>> loaded;
    // Added after Menu was loaded, so the list can hold nothing but the Battle load, and its size
    // must be exactly 1.
    world->onSceneLoaded.Add([&](Scene& s, ELoadSceneMode mode) { loaded.emplace_back(s.Name(), mode); });

    engine::Task<Scene*> task = world->LoadSceneAsync("Battle");
    EXPECT_FALSE(task.IsDone());
    EXPECT_EQ(builds["Battle"], 0) << "nothing is built inside the call";
    // The old scene stays in place and searchable while the load is pending, unlike after
    // LoadScene, which hides it at once.
    EXPECT_TRUE(world->FindByPath("MenuRoot"));

    Frame();
    ASSERT_TRUE(task.IsDone());
    EXPECT_EQ(task.Result()->Name(), "Battle");
    EXPECT_EQ(&world->ActiveScene(), task.Result());
    EXPECT_EQ(builds["Battle"], 1);
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0].second, ELoadSceneMode::Single);
    EXPECT_EQ(world->FindByPath("MenuRoot"), nullptr);
    EXPECT_EQ(Count("Battle.Update"), 1u) << "a scene loaded at the start of a frame runs in it";
}

TEST_F(Scenes, ObjectsKeptAcrossLoadsSurviveSingleLoadsWithTheirChildren) {
    world->LoadScene("Menu");
    GameObject& keeper = GameObject::Create("Keeper");
    keeper.AddComponent<HookRecorder>(log, "K");
    // The child is parented before the keeper is marked, so it must move to the survivor scene
    // along with its parent without being marked itself.
    GameObject& child = GameObject::Create("Child", &keeper.transform());
    GameObject::DontDestroyOnLoad(keeper);
    Ref<GameObject> keeperRef = keeper, childRef = child;
    EXPECT_EQ(&child.GetScene(), &world->SurvivorScene());

    world->LoadScene("Battle");
    Frame();
    world->LoadScene("Menu");
    Frame();
    EXPECT_TRUE(keeperRef);
    EXPECT_TRUE(childRef);
    EXPECT_EQ(Count("K.OnDestroy"), 0u);
    // Two loads with one frame after each give two updates: kept objects go on running through the
    // changes of scene.
    EXPECT_EQ(Count("K.Update"), 2u);
    EXPECT_EQ(world->FindByPath("Keeper/Child"), &child);
    // The survivor scene is listed, after Menu, because it holds the keeper. In the additive test
    // nothing was kept and the list goes without it.
    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"Menu", "DontDestroyOnLoad"}));
}

TEST_F(Scenes, FindFirstSeesOnlyActiveEnabledComponentsOfLoadedScenes) {
    world->LoadScene("Menu");
    GameObject& inactive = GameObject::Create("Inactive");
    inactive.AddComponent<Marker>();
    inactive.SetActive(false);
    GameObject& disabled = GameObject::Create("Disabled");
    disabled.AddComponent<Marker>().SetEnabled(false);
    // Two markers exist, but one sits on an inactive object and the other is itself disabled, so
    // neither counts.
    EXPECT_EQ(world->FindFirst<Marker>(), nullptr);

    // A disabled component does not hide an enabled one of the same type beside it.
    Marker& second = disabled.AddComponent<Marker>();
    EXPECT_EQ(world->FindFirst<Marker>(), &second);
    // Destroy takes effect by the end of the frame. Stepping here clears the only enabled marker,
    // so the next find can only come from InMenu.
    GameObject::Destroy(second);
    Frame();

    // A scene being unloaded no longer counts, though its objects live out the frame.
    GameObject::Create("InMenu").AddComponent<Marker>();
    ASSERT_NE(world->FindFirst<Marker>(), nullptr);
    world->LoadScene("Battle");
    EXPECT_EQ(world->FindFirst<Marker>(), nullptr);

    GameObject& kept = GameObject::Create("Kept");
    Marker& survivor = kept.AddComponent<Marker>();
    GameObject::DontDestroyOnLoad(kept);
    Frame();
    // Kept objects are searched as well, though they belong to no scene loaded by name.
    EXPECT_EQ(world->FindFirst<Marker>(), &survivor);
}

TEST_F(Scenes, LoadingAnUnknownSceneSaysWhichOne) {
    // Both forms must throw from the call itself. The async one does not store the error in its
    // task, which is dropped here without being looked at.
    for (bool async : {false, true}) {
        try {
            if (async)
                world->LoadSceneAsync("Nowhere");
            else
                world->LoadScene("Nowhere");
            ADD_FAILURE() << "no error";
        } catch (const std::invalid_argument& e) {
            // The quotes are part of what is searched for, so the message must name the scene in
            // quotes.
            EXPECT_NE(std::string(e.what()).find("'Nowhere'"), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace coretest
