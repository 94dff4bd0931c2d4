#include <gtest/gtest.h>

#include <vector>

#include "framework/Observer/EventManager.h"
#include "framework/UI/UIManager.h"
#include "game/Main/UserData.h"
#include "game/Offer/FlyOffersManager.h"
#include "game/RedDot/RedDotManager.h"
#include "tests/engine/core/Leftovers.h"

namespace Quillfen {
namespace {

constexpr int TEST_EVENT_ID = 7001;

using coretest::Leftover;

// A second run in one process (the next test, the world made again) starts from what the game held in
// statics as a new process would: no listener of the last run, no offer and no lit dot.
TEST(NextRunTest, TheGameStartsItsNextRunFromAFreshProcesssStatics) {
    const std::vector<Leftover> leftovers = {
        {"a listener of the profile's coins", [] { UserData::OnCoinChanged.Add([](int) {}); },
         [] { return UserData::OnCoinChanged.Empty(); }},
        {"a listener of closing views",
         [] { Oxbrace::UIManager::OnClosedView.Add([](Oxbrace::BaseUIView*) {}); },
         [] { return Oxbrace::UIManager::OnClosedView.Empty(); }},
        {"a ready coin offer", [] { FlyOffersManager::I()->IsCoinOfferReady.SetValue(true); },
         [] { return !FlyOffersManager::I()->IsCoinOfferReady.Value(); }},
        {"a lit red dot", [] { RedDotManager::SetRedDotStatus(ERedDotType::Skill, true); },
         [] { return !RedDotManager::GetRedDotStatus(ERedDotType::Skill); }},
        {"a listener on the event bus",
         [] {
             Oxbrace::EventManager::Register(TEST_EVENT_ID, Oxbrace::EventManager::Callback::Handler(
                                                                [](const Oxbrace::BaseEventData*) {}));
         },
         [] { return Oxbrace::EventManager::ListenerCount(TEST_EVENT_ID) == 0; }},
    };
    coretest::ExpectTheRunsEndClears(leftovers);
}

}  // namespace
}  // namespace Quillfen
