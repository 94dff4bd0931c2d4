#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "framework/Observer/EventManager.h"
#include "framework/UI/UIManager.h"
#include "game/Main/UserData.h"
#include "game/Offer/FlyOffersManager.h"
#include "game/RedDot/RedDotManager.h"

namespace Quillfen {
namespace {

constexpr int TEST_EVENT_ID = 7001;

// What one run of the game leaves in statics, and how a fresh process has it.
struct Leftover {
    const char* what;
    std::function<void()> leave;
    std::function<bool()> fresh;
};

// A second run in one process (the next test, the world made again) starts from what the game held in
// statics as a new process would: no listener of the last run, no offer and no lit dot.
TEST(NextRunTest, TheGameStartsItsNextRunFromAFreshProcesssStatics) {
    const std::vector<Leftover> leftovers = {
        {"a listener of the profile's coins", [] { UserData::OnCoinChanged.Add([](int) {}); },
         [] { return UserData::OnCoinChanged.Empty(); }},
        {"a listener of closing views", [] { Oxbrace::UIManager::OnClosedView.Add([](Oxbrace::BaseUIView*) {}); },
         [] { return Oxbrace::UIManager::OnClosedView.Empty(); }},
        {"a ready coin offer", [] { FlyOffersManager::I()->IsCoinOfferReady.SetValue(true); },
         [] { return !FlyOffersManager::I()->IsCoinOfferReady.Value(); }},
        {"a lit red dot", [] { RedDotManager::SetRedDotStatus(ERedDotType::Skill, true); },
         [] { return !RedDotManager::GetRedDotStatus(ERedDotType::Skill); }},
        {"a listener on the event bus",
         [] {
             Oxbrace::EventManager::Register(TEST_EVENT_ID,
                                             Oxbrace::EventManager::Callback::Handler([](const Oxbrace::BaseEventData*) {}));
         },
         [] { return Oxbrace::EventManager::ListenerCount(TEST_EVENT_ID) == 0; }},
    };
    for (const Leftover& l : leftovers) {
        SCOPED_TRACE(l.what);
        auto world = std::make_unique<engine::World>();
        l.leave();
        ASSERT_FALSE(l.fresh());
        world.reset();
        EXPECT_TRUE(l.fresh());
    }
}

}  // namespace
}  // namespace Quillfen
