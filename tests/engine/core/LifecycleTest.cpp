/*
 * Builds small object trees in a world, steps frames, and compares the complete ordered hook log
 * with a written-out list. Each scenario function gets a Stage whose world, log and frame stepper
 * come from the fixture, so recorders, scenarios and frame markers write to one shared log. The
 * table pairs a scenario with its expected log, and one parameterised test runs the rows. Separate
 * tests cover an update pass over 140 behaviours, compile-time detection of overridden update
 * hooks, and the teardown of the world. The recorder subclasses act from inside a hook, which is
 * where ordering is hardest to keep.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "tests/engine/core/CoreFixture.h"
#include "tests/engine/core/HookRecorder.h"

namespace coretest {
namespace {

using engine::GameObject;
using engine::World;
using Log = std::vector<std::string>;

// What a scenario may touch: the world, the hook log and the frame stepper.
struct Stage {
    // Both references point into the fixture, so a Stage is only good for the duration of one test
    // body.
    World& world;
    Log& log;
    // Logs a marker ("F1", "F2") ahead of that frame's hooks. A hook listed before the marker
    // therefore ran inside the call that caused it, such as AddComponent or SetActive, and not in
    // the frame.
    std::function<void()> frame;
};

// Asks for the destruction of its object while that object is still waking up, before OnEnable has
// run.
class SelfDestroyingRecorder : public HookRecorder {
public:
    using HookRecorder::HookRecorder;

protected:
    void Awake() override {
        HookRecorder::Awake();
        // The request does not cut the hooks short: OnEnable still follows Awake, and OnDisable
        // and OnDestroy come in the next frame, with no Start or Update between.
        GameObject::Destroy(gameObject());
    }
};

// Adds a recorder "N" to its own object during its first Update.
class SpawningRecorder : public HookRecorder {
public:
    using HookRecorder::HookRecorder;
    // Must be set before the first frame, because Update dereferences it. The base keeps its own
    // log pointer private, so the subclass needs this second one.
    Log* spawnLog = nullptr;

protected:
    void Update() override {
        HookRecorder::Update();
        // Grows the object's component list while the Update pass is running. The new component's
        // Awake and OnEnable run inside this call; its Start and first Update wait for the next
        // frame.
        if (!_spawned) gameObject().AddComponent<HookRecorder>(*spawnLog, "N");
        _spawned = true;
    }

private:
    bool _spawned = false;
};

// Awake and OnEnable run as a pair inside each AddComponent, so A is enabled before B wakes. In a
// frame each kind of hook goes over both components before the next kind begins, and Start appears
// in F1 only.
void TwoComponentsOnAnActiveObject(Stage& s) {
    GameObject& go = GameObject::Create("Obj");
    go.AddComponent<HookRecorder>(s.log, "A");
    go.AddComponent<HookRecorder>(s.log, "B");
    s.frame();
    s.frame();
}

// Adding a component to an inactive object logs nothing, so the log opens with F1. Awake and
// OnEnable come with SetActive(true), and Start with the frame after it.
void CreatedInactiveThenActivated(Stage& s) {
    GameObject& go = GameObject::Create("Obj");
    go.SetActive(false);
    go.AddComponent<HookRecorder>(s.log, "A");
    s.frame();
    go.SetActive(true);
    s.frame();
}

// A disabled component is passed over, so F2 stands alone. Enabling it again repeats OnEnable but
// neither Awake nor Start.
void ComponentDisabledAndReenabled(Stage& s) {
    auto& a = GameObject::Create("Obj").AddComponent<HookRecorder>(s.log, "A");
    s.frame();
    a.SetEnabled(false);
    s.frame();
    a.SetEnabled(true);
    s.frame();
}

// Start belongs to the first frame in which the component is enabled, not to the first frame after
// its creation: F1 passes without it and it arrives in F2.
void ComponentDisabledBeforeItsFirstFrame(Stage& s) {
    auto& a = GameObject::Create("Obj").AddComponent<HookRecorder>(s.log, "A");
    a.SetEnabled(false);
    s.frame();
    a.SetEnabled(true);
    s.frame();
}

// Switches its own object back on when it is switched off (once), as a hook of the game may.
class RevivingRecorder : public HookRecorder {
public:
    using HookRecorder::HookRecorder;

protected:
    // Calls SetActive(true) while SetActive(false) is still at work on the same object, so the
    // engine has to cope with the nested change.
    void OnDisable() override {
        HookRecorder::OnDisable();
        if (_revived) return;
        // Set before the object is switched on, and never cleared, so later OnDisable calls, such
        // as the one at world teardown, only write to the log.
        _revived = true;
        gameObject().SetActive(true);
    }

private:
    bool _revived = false;
};

// The nested switch wins: OnDisable and OnEnable are both logged before F2, and the object updates
// as usual in that frame.
void AHookSwitchingItsObjectBackOn(Stage& s) {
    GameObject& go = GameObject::Create("Obj");
    go.AddComponent<RevivingRecorder>(s.log, "R");
    s.frame();
    go.SetActive(false);
    s.frame();
}

// Moving an object under an inactive parent counts as switching it off: OnDisable runs inside
// SetParent, and moving it back to the root brings OnEnable. The object's own active flag is not
// touched.
void MovedUnderAnInactiveParentAndBack(Stage& s) {
    GameObject& inactive = GameObject::Create("Inactive");
    inactive.SetActive(false);
    GameObject& go = GameObject::Create("Obj");
    go.AddComponent<HookRecorder>(s.log, "A");
    s.frame();
    go.transform().SetParent(&inactive.transform());
    s.frame();
    go.transform().SetParent(nullptr);
    s.frame();
}

void DisabledWhileItsObjectIsOff(Stage& s) {
    GameObject& go = GameObject::Create("Obj");
    auto& a = go.AddComponent<HookRecorder>(s.log, "A");
    s.frame();
    go.SetActive(false);
    // Logs nothing, since OnDisable already ran when the object went off. It only changes what the
    // next SetActive(true) will do.
    a.SetEnabled(false);
    // The object is active again but the component's own switch is off, so there is no OnEnable
    // and F2 stays empty until SetEnabled(true).
    go.SetActive(true);
    s.frame();
    a.SetEnabled(true);
    s.frame();
}

void ObjectDestroyedInItsOwnAwake(Stage& s) {
    GameObject::Create("Obj").AddComponent<SelfDestroyingRecorder>(s.log, "S");
    s.frame();
    // The second frame shows that nothing is left to run: F2 has no hooks after it.
    s.frame();
}

// Activation finishes one object before going down to the next: P gets Awake and OnEnable, then C
// gets both. It does not wake the whole tree first and enable it afterwards.
void ChildrenOfAnInactiveParent(Stage& s) {
    GameObject& parent = GameObject::Create("Parent");
    parent.SetActive(false);
    parent.AddComponent<HookRecorder>(s.log, "P");
    GameObject& child = GameObject::Create("Child", &parent.transform());
    child.AddComponent<HookRecorder>(s.log, "C");
    s.frame();
    parent.SetActive(true);
    s.frame();
}

// The child has no change of its own here, yet it gets OnDisable and OnEnable with its parent. The
// parent's hook comes first in both directions.
void DeactivatingAParent(Stage& s) {
    GameObject& parent = GameObject::Create("Parent");
    parent.AddComponent<HookRecorder>(s.log, "P");
    GameObject::Create("Child", &parent.transform()).AddComponent<HookRecorder>(s.log, "C");
    s.frame();
    parent.SetActive(false);
    s.frame();
    parent.SetActive(true);
    s.frame();
}

// Builds Root(R=7)/Child(C=8) and logs "built" once every field is set.
GameObject& BuildConfiguredTree(Log& log, engine::Transform* parent) {
    GameObject& root = GameObject::Create("Root", parent);
    root.AddComponent<HookRecorder>(log, "R").value = 7;
    GameObject& child = GameObject::Create("Child", &root.transform());
    child.AddComponent<HookRecorder>(log, "C").value = 8;
    log.push_back("built");
    return root;
}

void TemplateInstantiated(Stage& s) {
    // The builder captures the Stage by reference, so it must not stay registered after this
    // function.
    engine::Templates::Register("Test/Tree", [&s](engine::Transform* parent) -> GameObject& {
        return BuildConfiguredTree(s.log, parent);
    });
    // Hooks are held back until the builder returns: "built" is logged before the first Awake,
    // which is why Awake sees the values 7 and 8 set after AddComponent.
    engine::Templates::Instantiate(*engine::Templates::Load("Test/Tree"));
    engine::Templates::Unregister("Test/Tree");
    s.frame();
}

// Loading a scene holds hooks back in the same way as a template does. The load happens inside
// LoadScene, so "built" and both Awakes precede F1.
void SceneLoaded(Stage& s) {
    s.world.RegisterScene("Tree", [&s](engine::Scene&) { BuildConfiguredTree(s.log, nullptr); });
    s.world.LoadScene("Tree");
    s.frame();
}

void ComponentAddedDuringAnotherUpdate(Stage& s) {
    auto& spawner = GameObject::Create("Obj").AddComponent<SpawningRecorder>(s.log, "S");
    // Set after AddComponent has run Awake and OnEnable but before the first frame, which is early
    // enough because only Update reads it.
    spawner.spawnLog = &s.log;
    s.frame();
    s.frame();
}

// On its second Update switches one component on and another off, as a hook of the game may.
class TogglingRecorder : public HookRecorder {
public:
    using HookRecorder::HookRecorder;
    // Either pointer may stay null, in which case that switch is left out.
    engine::Component* on = nullptr;
    engine::Component* off = nullptr;

protected:
    void Update() override {
        HookRecorder::Update();
        // Acts on exactly one Update: the count is 1 in the first frame and returns, 2 in the
        // second and goes on, 3 or more after that and returns again.
        if (++_updatesSeen != 2) return;
        if (on) on->SetEnabled(true);
        if (off) off->SetEnabled(false);
    }

private:
    int _updatesSeen = 0;
};

// The one switched on after the toggler takes its Update in the same pass; the one switched off, not.
void SwitchedOnAndOffDuringTheUpdatePass(Stage& s) {
    GameObject& go = GameObject::Create("Obj");
    auto& toggler = go.AddComponent<TogglingRecorder>(s.log, "T");
    auto& b = go.AddComponent<HookRecorder>(s.log, "B");
    auto& c = go.AddComponent<HookRecorder>(s.log, "C");
    toggler.on = &b;
    toggler.off = &c;
    s.frame();
    // Switched off between frames, so B.OnDisable is logged before F2 and the toggler's second
    // Update has something to switch on.
    b.SetEnabled(false);
    s.frame();
}

// Switched off or on ahead of the toggler in the order: the pass neither calls the toggler again nor
// skips the one after it.
void SwitchedOffAheadDuringTheUpdatePass(Stage& s) {
    GameObject& go = GameObject::Create("Obj");
    // Added ahead of the toggler, so A has already had its F2 Update when it is switched off. It
    // loses only the LateUpdate of that frame.
    auto& a = go.AddComponent<HookRecorder>(s.log, "A");
    go.AddComponent<TogglingRecorder>(s.log, "T").off = &a;
    go.AddComponent<HookRecorder>(s.log, "B");
    s.frame();
    s.frame();
}

// D's place in the Update pass is already behind the toggler when D comes back in F2. It gets
// OnEnable and that frame's LateUpdate but no Update, and F3 runs it in full again.
void SwitchedOnAheadDuringTheUpdatePass(Stage& s) {
    GameObject& go = GameObject::Create("Obj");
    auto& d = go.AddComponent<HookRecorder>(s.log, "D");
    go.AddComponent<TogglingRecorder>(s.log, "T").on = &d;
    go.AddComponent<HookRecorder>(s.log, "B");
    s.frame();
    d.SetEnabled(false);
    s.frame();
    s.frame();
}

// No frame is stepped, so the log has no markers and A receives these hooks before its Start. B
// was active once but is off by now, and N never woke; neither hears anything.
void ApplicationHooks(Stage& s) {
    GameObject::Create("Active").AddComponent<HookRecorder>(s.log, "A");
    GameObject& deactivated = GameObject::Create("Deactivated");
    deactivated.AddComponent<HookRecorder>(s.log, "B");
    deactivated.SetActive(false);
    GameObject& neverActive = GameObject::Create("NeverActive");
    neverActive.SetActive(false);
    neverActive.AddComponent<HookRecorder>(s.log, "N");
    s.world.SendApplicationFocus(false);
    s.world.SendApplicationPause(true);
    s.world.SendApplicationQuit();
}

struct LifecycleCase {
    // Doubles as the suffix of the test's name, so it must be unique and hold only letters, digits
    // and underscores, as googletest requires.
    const char* name;
    void (*run)(Stage&);
    // The complete log, markers included, so an extra hook fails the case just as a lacking one
    // does.
    Log expected;
};

// Read a row as a timeline. In CreatedInactiveThenActivated, "F1" comes first because adding the
// component logged nothing, then Awake and OnEnable come from SetActive(true), and what follows
// "F2" belongs to the second frame.
const LifecycleCase LIFECYCLE_CASES[] = {
    {"TwoComponentsOnAnActiveObject",
     TwoComponentsOnAnActiveObject,
     {"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable",                                    //
      "F1", "A.Start", "B.Start", "A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate",  //
      "F2", "A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate"}},
    {"CreatedInactiveThenActivated",
     CreatedInactiveThenActivated,
     {"F1", "A.Awake", "A.OnEnable", "F2", "A.Start", "A.Update", "A.LateUpdate"}},
    {"ComponentDisabledAndReenabled",
     ComponentDisabledAndReenabled,
     {"A.Awake", "A.OnEnable", "F1", "A.Start", "A.Update", "A.LateUpdate", "A.OnDisable",  //
      "F2", "A.OnEnable", "F3", "A.Update", "A.LateUpdate"}},
    {"ComponentDisabledBeforeItsFirstFrame",
     ComponentDisabledBeforeItsFirstFrame,
     {"A.Awake", "A.OnEnable", "A.OnDisable", "F1", "A.OnEnable", "F2", "A.Start", "A.Update",
      "A.LateUpdate"}},
    {"AHookSwitchingItsObjectBackOn",
     AHookSwitchingItsObjectBackOn,
     {"R.Awake", "R.OnEnable", "F1", "R.Start", "R.Update", "R.LateUpdate", "R.OnDisable", "R.OnEnable",  //
      "F2", "R.Update", "R.LateUpdate"}},
    {"MovedUnderAnInactiveParentAndBack",
     MovedUnderAnInactiveParentAndBack,
     {"A.Awake", "A.OnEnable", "F1", "A.Start", "A.Update", "A.LateUpdate", "A.OnDisable",  //
      "F2", "A.OnEnable", "F3", "A.Update", "A.LateUpdate"}},
    {"DisabledWhileItsObjectIsOff",
     DisabledWhileItsObjectIsOff,
     {"A.Awake", "A.OnEnable", "F1", "A.Start", "A.Update", "A.LateUpdate", "A.OnDisable",  //
      "F2", "A.OnEnable", "F3", "A.Update", "A.LateUpdate"}},
    {"ObjectDestroyedInItsOwnAwake",
     ObjectDestroyedInItsOwnAwake,
     {"S.Awake", "S.OnEnable", "F1", "S.OnDisable", "S.OnDestroy", "F2"}},
    {"ChildrenOfAnInactiveParent",
     ChildrenOfAnInactiveParent,
     {"F1", "P.Awake", "P.OnEnable", "C.Awake", "C.OnEnable",  //
      "F2", "P.Start", "C.Start", "P.Update", "C.Update", "P.LateUpdate", "C.LateUpdate"}},
    {"DeactivatingAParent",
     DeactivatingAParent,
     {"P.Awake",      "P.OnEnable",   "C.Awake",  "C.OnEnable",  //
      "F1",           "P.Start",      "C.Start",  "P.Update",     "C.Update",
      "P.LateUpdate", "C.LateUpdate",                                            //
      "P.OnDisable",  "C.OnDisable",  "F2",       "P.OnEnable",   "C.OnEnable",  //
      "F3",           "P.Update",     "C.Update", "P.LateUpdate", "C.LateUpdate"}},
    {"TemplateInstantiated",
     TemplateInstantiated,
     {"built", "R.Awake(7)", "R.OnEnable", "C.Awake(8)", "C.OnEnable",  //
      "F1", "R.Start", "C.Start", "R.Update", "C.Update", "R.LateUpdate", "C.LateUpdate"}},
    {"SceneLoaded",
     SceneLoaded,
     {"built", "R.Awake(7)", "R.OnEnable", "C.Awake(8)", "C.OnEnable",  //
      "F1", "R.Start", "C.Start", "R.Update", "C.Update", "R.LateUpdate", "C.LateUpdate"}},
    {"ComponentAddedDuringAnotherUpdate",
     ComponentAddedDuringAnotherUpdate,
     {"S.Awake", "S.OnEnable", "F1", "S.Start", "S.Update", "N.Awake", "N.OnEnable", "S.LateUpdate",  //
      "F2", "N.Start", "S.Update", "N.Update", "S.LateUpdate", "N.LateUpdate"}},
    {"SwitchedOnAndOffDuringTheUpdatePass",
     SwitchedOnAndOffDuringTheUpdatePass,
     {"T.Awake",      "T.OnEnable",   "B.Awake",      "B.OnEnable",  "C.Awake",  "C.OnEnable",  //
      "F1",           "T.Start",      "B.Start",      "C.Start",     "T.Update", "B.Update",
      "C.Update",                                                     //
      "T.LateUpdate", "B.LateUpdate", "C.LateUpdate", "B.OnDisable",  //
      "F2",           "T.Update",     "B.OnEnable",   "C.OnDisable", "B.Update", "T.LateUpdate",
      "B.LateUpdate"}},
    {"SwitchedOffAheadDuringTheUpdatePass",
     SwitchedOffAheadDuringTheUpdatePass,
     {"A.Awake",      "A.OnEnable",   "T.Awake",      "T.OnEnable",  "B.Awake",  "B.OnEnable",  //
      "F1",           "A.Start",      "T.Start",      "B.Start",     "A.Update", "T.Update",
      "B.Update",                                      //
      "A.LateUpdate", "T.LateUpdate", "B.LateUpdate",  //
      "F2",           "A.Update",     "T.Update",     "A.OnDisable", "B.Update", "T.LateUpdate",
      "B.LateUpdate"}},
    {"SwitchedOnAheadDuringTheUpdatePass",
     SwitchedOnAheadDuringTheUpdatePass,
     {"D.Awake",      "D.OnEnable",   "T.Awake",      "T.OnEnable",  "B.Awake",      "B.OnEnable",  //
      "F1",           "D.Start",      "T.Start",      "B.Start",     "D.Update",     "T.Update",
      "B.Update",                                                     //
      "D.LateUpdate", "T.LateUpdate", "B.LateUpdate", "D.OnDisable",  //
      "F2",           "T.Update",     "D.OnEnable",   "B.Update",    "D.LateUpdate", "T.LateUpdate",
      "B.LateUpdate",  //
      "F3",           "D.Update",     "T.Update",     "B.Update",    "D.LateUpdate", "T.LateUpdate",
      "B.LateUpdate"}},
    {"ApplicationHooksReachOnlyActiveObjects",
     ApplicationHooks,
     {"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable", "B.OnDisable",  //
      "A.Focus(false)", "A.Pause(true)", "A.Quit"}},
};

// Googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LifecycleCase. Without it a failure would print the case as raw bytes.
void PrintTo(const LifecycleCase& c, std::ostream* os) {
    *os << c.name;
}

// WithParamInterface adds the parameter to a fixture that already has its own base, where
// TestWithParam would bring in a second testing::Test.
class Lifecycle : public CoreFixture, public testing::WithParamInterface<LifecycleCase> {};

TEST_P(Lifecycle, HooksRunInEngineOrder) {
    // Frame belongs to the fixture, so it is passed on through a lambda that captures this.
    Stage stage{*world, log, [this] { Frame(); }};
    GetParam().run(stage);
    EXPECT_EQ(log, GetParam().expected);
}

// The generator names each test after its case instead of its index, for example
// Setups/Lifecycle.HooksRunInEngineOrder/SceneLoaded.
INSTANTIATE_TEST_SUITE_P(Setups, Lifecycle, testing::ValuesIn(LIFECYCLE_CASES),
                         [](const testing::TestParamInfo<LifecycleCase>& param) { return param.param.name; });

using ManyBehaviours = CoreFixture;

// Sixty-four behaviours and more: the last of the first sixty-four switches on the one after it and off
// the next, and the pass goes on over every one after it, in order.
TEST_F(ManyBehaviours, APassGoesOnPastTheSixtyFourthBehaviour) {
    // Indexes start at 0, so 63 is the sixty-fourth behaviour and 64 and 65 are the first two past
    // it. 140 also goes beyond 128, the end of the second sixty-four.
    constexpr int COUNT = 140, TOGGLER = 63;
    GameObject& go = GameObject::Create("Obj");
    std::vector<HookRecorder*> all;
    for (int i = 0; i < COUNT; ++i)
        all.push_back(i == TOGGLER ? &go.AddComponent<TogglingRecorder>(log, "T")
                                   : &go.AddComponent<HookRecorder>(log, "R" + std::to_string(i)));
    // The cast holds because the loop put a TogglingRecorder at this very index.
    auto& toggler = static_cast<TogglingRecorder&>(*all[TOGGLER]);
    toggler.on = all[TOGGLER + 1];
    toggler.off = all[TOGGLER + 2];
    Frame();
    all[TOGGLER + 1]->SetEnabled(false);
    // Drops the first frame and the OnDisable just logged, so only the second frame, in which the
    // toggler acts, is compared.
    log.clear();
    Frame();
    Log updates, expected;
    // The dot in the suffix matters: "T.LateUpdate" ends in "Update" but not in ".Update", so it
    // is left out.
    for (const std::string& line : log)
        if (line.ends_with(".Update")) updates.push_back(line);
    // Expects 139 lines in creation order: R64 is there, as it was switched on ahead of the pass,
    // and R65 is not.
    for (int i = 0; i < COUNT; ++i)
        if (i != TOGGLER + 2) expected.push_back(all[i]->Tag() + ".Update");
    EXPECT_EQ(updates, expected);
}

// The frame calls Update and LateUpdate only on classes that have their own; the test of that must never
// take a class with one for a class without, however it declares it.
struct UpdateProbe : engine::Component {
    // Overrides neither hook, so both answers must be yes.
    struct Plain : engine::Component {};
    struct Protected : engine::Component {
    protected:
        void Update() override {}
    };
    struct Public : engine::Component {
    public:
        void LateUpdate() override {}
    };
    // Declares nothing itself; the override comes from its base and must still be found.
    struct Inherited : Protected {};
    struct Private final : engine::Component {
    private:
        void Update() override {}
        void LateUpdate() override {}
    };
    // These run in the compiler, so a wrong answer stops the build and no test has to be run.
    static_assert(KeepsBaseUpdate<Plain>::value && KeepsBaseLateUpdate<Plain>::value);
    static_assert(!KeepsBaseUpdate<Protected>::value && KeepsBaseLateUpdate<Protected>::value);
    static_assert(KeepsBaseUpdate<Public>::value && !KeepsBaseLateUpdate<Public>::value);
    static_assert(!KeepsBaseUpdate<Inherited>::value);
    static_assert(!KeepsBaseUpdate<Private>::value && !KeepsBaseLateUpdate<Private>::value);
    static_assert(!KeepsBaseUpdate<HookRecorder>::value && !KeepsBaseUpdate<SpawningRecorder>::value);
};

using WorldTeardown = CoreFixture;

// Tearing the world down is the end of the run: every live component is disabled and destroyed once.
TEST_F(WorldTeardown, WorldTeardownDisablesAndDestroysEveryComponentOnce) {
    GameObject& parent = GameObject::Create("Parent");
    parent.AddComponent<HookRecorder>(log, "P");
    GameObject::Create("Child", &parent.transform()).AddComponent<HookRecorder>(log, "C");
    Frame();
    // Leaves only the teardown's own hooks to compare.
    log.clear();
    world.reset();
    // Teardown goes over the components twice, disabling P and C before destroying either. The
    // extra parentheses keep the commas in the braces from splitting the macro's arguments.
    EXPECT_EQ(log, (Log{"P.OnDisable", "C.OnDisable", "P.OnDestroy", "C.OnDestroy"}));
}

// Makes a new root object "L" from its OnDestroy, as a call to a lazily made helper or a pool would.
class SpawnsOnDestroy : public HookRecorder {
public:
    using HookRecorder::HookRecorder;
    Log* spawnLog = nullptr;

protected:
    void OnDestroy() override {
        HookRecorder::OnDestroy();
        // Runs while the world is being torn down, yet the new object still gets Awake and
        // OnEnable inside this call.
        GameObject::Create("Late").AddComponent<HookRecorder>(*spawnLog, "L");
    }
};

// What the teardown's own hooks make is torn down too: a component freed without its OnDisable would stay
// listed wherever its OnEnable entered it (cameras, renderers, colliders) after the world is gone.
TEST_F(WorldTeardown, ObjectsMadeDuringTheTeardownAreTornDownToo) {
    GameObject::Create("Spawner").AddComponent<SpawnsOnDestroy>(log, "S").spawnLog = &log;
    Frame();
    log.clear();
    world.reset();
    // L has no Start because no frame follows, but its OnDisable and OnDestroy are logged before
    // reset returns.
    EXPECT_EQ(log,
              (Log{"S.OnDisable", "S.OnDestroy", "L.Awake", "L.OnEnable", "L.OnDisable", "L.OnDestroy"}));
}

}  // namespace
}  // namespace coretest
