/*
 * Checks that engine-wide static state lasts as long as some World is running and goes back to its
 * starting values when the last one ends. One test takes a table of ways to dirty that state,
 * another lets two overlapping worlds end in either order, and the third drives the list of reset
 * callbacks directly. The statics belong to the process, so whatever a test leaves in them would
 * be seen by the next one.
 */
#include "engine/core/RunStatics.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/console/DebugConsole.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/render/SortingLayers.h"
#include "engine/ui/EventSystem.h"
#include "tests/engine/core/Leftovers.h"

namespace {

using namespace engine;

void NoArguments() {}

using coretest::Leftover;

// Each row holds a description, an action that dirties one static, and a check that is true once
// that static is back at its start. The time scale row sets 1.3 and then looks for 1. A new static
// that a run can change needs its own row here to be covered.
std::vector<Leftover> Leftovers() {
    return {
        {"a held pointer",
         [] {
             PlatformEvent press;
             press.kind = PlatformEvent::Kind::PointerDown;
             Input::Apply(press);
         },
         [] { return !Input::GetPointer(); }},
        {"the pointer's drag threshold", [] { EventSystem::SetDragThreshold(40); },
         [] { return EventSystem::DragThreshold() == EventSystem::DEFAULT_DRAG_THRESHOLD; }},
        {"a battle's time scale", [] { Time::SetTimeScale(1.3f); }, [] { return Time::TimeScale() == 1; }},
        {"a registered template",
         [] {
             Templates::Register("Test/Leftover",
                                 [](Transform* p) -> GameObject& { return GameObject::Create("x", p); });
         },
         [] { return Templates::Load("Test/Leftover") == nullptr; }},
        {"a named physics layer", [] { PhysicsLayers::Define(9, "Leftover"); },
         [] { return PhysicsLayers::NameToLayer("Leftover") == -1; }},
        {"named sorting layers", [] { SortingLayers::Define({"Leftover"}); },
         [] { return !SortingLayers::Exists("Leftover"); }},
        {"a console command", [] { DebugConsole::AddCommand("test.leftover", "", &NoArguments); },
         [] { return DebugConsole::Find("test.leftover") == nullptr; }},
        {"a listener of a static event", [] { DebugConsole::OnPopupEnabledChanged.Add([](bool) {}); },
         [] { return DebugConsole::OnPopupEnabledChanged.Empty(); }},
        {"the listener's volume", [] { AudioListener::SetVolume(0.2f); },
         [] { return AudioListener::Volume() == 1; }},
    };
}

TEST(RunStaticsTest, TheLastWorldToEndLeavesTheStaticsAsAFreshProcessHasThem) {
    coretest::ExpectTheRunsEndClears(Leftovers());
}

// A world made and dropped while another still runs (a test's second world) ends no run.
TEST(RunStaticsTest, AWorldEndingWhileAnotherRunsKeepsTheRunsStatics) {
    auto outer = std::make_unique<World>();
    auto inner = std::make_unique<World>();
    // Any value other than the default 1 will do: a reset by the inner world's end would then
    // show.
    Time::SetTimeScale(1.3f);
    inner.reset();
    EXPECT_EQ(Time::TimeScale(), 1.3f);

    // Ended out of order: the older world goes first, the newer one is still running.
    inner = std::make_unique<World>();
    outer.reset();
    EXPECT_EQ(Time::TimeScale(), 1.3f);
    inner.reset();
    EXPECT_EQ(Time::TimeScale(), 1);
}

TEST(RunStaticsTest, ResetsRunInTheOrderAddedAndARemovedOneNoLonger) {
    std::vector<std::string> ran;
    // Both callbacks capture the local ran by reference, so each must be removed before this test
    // returns, or a later reset would write to a dead vector.
    const int first = RunStatics::Add([&] { ran.push_back("first"); });
    const int second = RunStatics::Add([&] { ran.push_back("second"); });
    RunStatics::ResetAll();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    RunStatics::Remove(first);
    ran.clear();
    // Running the resets does not use them up: second was called by the first ResetAll and is
    // called again here.
    RunStatics::ResetAll();
    EXPECT_EQ(ran, std::vector<std::string>{"second"});
    RunStatics::Remove(second);
}

}  // namespace
