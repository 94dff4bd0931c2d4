/*
 * Checks when a value holder notifies its listeners and which value they receive. SetValue
 * compares with the value held at that moment, ForceSet raises regardless, and SetWithoutNotify
 * stores silently but still moves what the next SetValue compares with. A Recorder attached before
 * the steps logs the raised values, which the tests compare apart from the value finally held. The
 * later tests cover listener order, double registration, a listener that sets the holder again,
 * and pointer-like values whose target may vanish.
 */
#include "framework/Observer/ObservableValue.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace Oxbrace {
namespace {

// Records every value a holder raises.
template <class T>
struct Recorder {
    explicit Recorder(ObservableValue<T>& holder) {
        // Captures this and stays registered, so the Recorder must neither move nor go away while
        // the holder can still raise.
        holder.OnValueChanged.Add([this](T v) { seen.push_back(v); });
    }
    std::vector<T> seen;
};

TEST(ObservableValueTest, RaisesOnlyOnRealChanges) {
    enum class EOp { Set, Force, Silent };
    struct Step {
        EOp op;
        int value;
    };
    struct Case {
        const char* what;
        int init;
        std::vector<Step> steps;
        std::vector<int> raised;
        int final;
    };
    // In the last case the holder starts at 3 and silently becomes 4. Setting 3 is then a change,
    // because the comparison is with 4 and not with the last value listeners knew.
    const Case cases[] = {
        {"set to the default", 0, {{EOp::Set, 0}}, {}, 0},
        {"set to a new value", 0, {{EOp::Set, 1}}, {1}, 1},
        {"set twice to the same", 0, {{EOp::Set, 2}, {EOp::Set, 2}}, {2}, 2},
        {"force the same", 0, {{EOp::Force, 0}}, {0}, 0},
        {"initial value kept quiet", 5, {{EOp::Set, 5}}, {}, 5},
        {"change from the initial value", 5, {{EOp::Set, 6}}, {6}, 6},
        {"silent then the same", 0, {{EOp::Silent, 4}, {EOp::Set, 4}}, {}, 4},
        {"silent then back", 3, {{EOp::Silent, 4}, {EOp::Set, 3}}, {3}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ObservableValue<int> holder(c.init);
        Recorder<int> rec(holder);
        for (const Step& s : c.steps) {
            switch (s.op) {
                case EOp::Set:
                    holder.SetValue(s.value);
                    break;
                case EOp::Force:
                    holder.ForceSet(s.value);
                    break;
                case EOp::Silent:
                    holder.SetWithoutNotify(s.value);
                    break;
            }
        }
        EXPECT_EQ(rec.seen, c.raised);
        EXPECT_EQ(holder.Value(), c.final);
    }
}

TEST(ObservableValueTest, DefaultsToTheTypesDefault) {
    enum class EState { Idle, Playing };
    ObservableValue<EState> state;
    ObservableValue<bool> flag;
    ObservableValue<std::string> text;
    EXPECT_EQ(state.Value(), EState::Idle);
    EXPECT_FALSE(flag.Value());
    EXPECT_EQ(text.Value(), "");

    Recorder<std::string> rec(text);
    text.SetValue("won");
    // Builds a separate string with equal text, so a comparison by anything but content would
    // raise a second time.
    text.SetValue(std::string("w") + "on");
    EXPECT_EQ(rec.seen, (std::vector<std::string>{"won"}));
}

TEST(ObservableValueTest, ListenersSeeTheNewValueInOrderAdded) {
    ObservableValue<int> hp(10);
    std::vector<std::string> calls;
    // Each entry holds the listener's letter, the value passed and the value read back from the
    // holder. "a7/7" shows that 7 was stored before the listeners ran.
    hp.OnValueChanged.Add(
        [&](int v) { calls.push_back("a" + std::to_string(v) + "/" + std::to_string(hp.Value())); });
    hp.OnValueChanged.Add(
        [&](int v) { calls.push_back("b" + std::to_string(v) + "/" + std::to_string(hp.Value())); });
    hp.SetValue(7);
    EXPECT_EQ(calls, (std::vector<std::string>{"a7/7", "b7/7"}));
}

// A plain function cannot capture, so its counter is global and the test resets it first.
int g_calls = 0;
void OnHpChanged(int) {
    ++g_calls;
}

TEST(ObservableValueTest, ListenerAddedTwiceIsCalledTwiceUntilRemovedOnce) {
    g_calls = 0;
    ObservableValue<int> hp;
    hp.OnValueChanged.Add(&OnHpChanged);
    hp.OnValueChanged.Add(&OnHpChanged);
    hp.SetValue(1);
    EXPECT_EQ(g_calls, 2);
    // Takes off one of the two registrations: 2 calls from the first set plus 1 from the second
    // make 3.
    hp.OnValueChanged.Remove(&OnHpChanged);
    hp.SetValue(2);
    EXPECT_EQ(g_calls, 3);
}

// A listener that sets the holder again re-enters the setter; every listener still gets the value of
// the change it is told about, and the last store wins.
TEST(ObservableValueTest, ReentrantSetKeepsEachChangesValue) {
    ObservableValue<int> mode;
    mode.OnValueChanged.Add([&](int v) {
        // The test on v ends the recursion, since the nested call arrives with 2.
        if (v == 1) mode.SetValue(2);
    });
    Recorder<int> rec(mode);
    // The set of 1 calls the first listener, whose nested set of 2 notifies both listeners before
    // the outer round reaches the Recorder. It therefore sees 2 first, then 1, although 2 is what
    // stays stored.
    mode.SetValue(1);
    EXPECT_EQ(rec.seen, (std::vector<int>{2, 1}));
    EXPECT_EQ(mode.Value(), 2);
}

// Pointer-like values compare by identity; while the held one is absent any set is a change.
TEST(ObservableValueTest, PointerLikeValuesCompareByIdentity) {
    auto a = std::make_shared<int>(1);
    // Equal in content to a but a different object, so replacing a with it has to raise.
    auto alsoOne = std::make_shared<int>(1);
    ObservableValue<std::shared_ptr<int>> shared;
    Recorder<std::shared_ptr<int>> sharedRec(shared);
    shared.SetValue(nullptr);  // absent held: counts as a change
    shared.SetValue(a);
    shared.SetValue(a);
    shared.SetValue(alsoOne);
    EXPECT_EQ(sharedRec.seen, (std::vector<std::shared_ptr<int>>{nullptr, a, alsoOne}));

    engine::World world;
    auto& unit = engine::GameObject::Create("unit");
    auto& other = engine::GameObject::Create("other");
    ObservableValue<engine::Ref<engine::GameObject>> target(unit);
    int raised = 0;
    target.OnValueChanged.Add([&](const engine::Ref<engine::GameObject>&) { ++raised; });
    target.SetValue(unit);
    EXPECT_EQ(raised, 0);
    engine::GameObject::Destroy(unit);
    // Destroy does not take effect at once; after this step the reference held by target counts as
    // absent.
    world.Step();
    target.SetValue(target.Value());  // the held object is gone: absent
    EXPECT_EQ(raised, 1);
    // The first set replaces an absent object and raises; the second finds the same live object
    // and does not, so the count goes from 1 to 2.
    target.SetValue(other);
    target.SetValue(other);
    EXPECT_EQ(raised, 2);
}

}  // namespace
}  // namespace Oxbrace
