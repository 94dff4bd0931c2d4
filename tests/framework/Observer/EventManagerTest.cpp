/*
 * Exercises an event bus whose callbacks register under an integer id and receive a payload
 * pointer when that id is triggered. The registrations are shared static state, so the fixture
 * resets them around each test. Its logging callbacks write what they received into one list of
 * strings, which the tests compare to pin down order, removal and changes made in mid-delivery.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/Observer/EventManager.h"

namespace {

using Oxbrace::BaseEventData;
using Oxbrace::EventManager;

struct ScoreData : BaseEventData {
    explicit ScoreData(int s) : score(s) {}
    int score;
};

constexpr int SCORED = 7;
constexpr int OTHER = 8;

class EventManagerTest : public testing::Test {
protected:
    // Reset on both sides, because a logger left registered would write into the log of a fixture
    // that no longer exists.
    EventManagerTest() { EventManager::Reset(); }
    ~EventManagerTest() override { EventManager::Reset(); }

    EventManager::Callback::Handler Logger(const std::string& name) {
        return [this, name](const BaseEventData* data) {
            // A null payload, or one of another type, casts to null and is logged as "a:none"
            // instead of "a:42".
            const auto* score = dynamic_cast<const ScoreData*>(data);
            log.push_back(name + ":" + (score ? std::to_string(score->score) : "none"));
        };
    }
    std::vector<std::string> log;
};

TEST_F(EventManagerTest, DeliversThePayloadToTheIdsListenersInRegistrationOrder) {
    EventManager::Register(SCORED, Logger("a"));
    EventManager::Register(SCORED, Logger("b"));
    EventManager::Register(OTHER, Logger("other"));
    const ScoreData data(42);
    EventManager::TriggerEvent(SCORED, &data);
    EventManager::TriggerEvent(99, &data);  // nobody registered: nothing happens
    EXPECT_EQ(log, (std::vector<std::string>{"a:42", "b:42"}));
}

TEST_F(EventManagerTest, UnregisterKeepsTheEntryAndClearEventDropsIt) {
    const auto key = EventManager::Register(SCORED, Logger("a"));
    EventManager::Unregister(SCORED, key);
    EventManager::TriggerEvent(SCORED, nullptr);
    EXPECT_TRUE(log.empty());
    // Unregistering the last callback leaves an empty entry behind; ClearEvent below removes the
    // entry itself.
    EXPECT_TRUE(EventManager::HasEntry(SCORED));

    EventManager::Register(SCORED, Logger("b"));
    EventManager::ClearEvent(SCORED);
    EXPECT_FALSE(EventManager::HasEntry(SCORED));
    EventManager::TriggerEvent(SCORED, nullptr);
    EXPECT_TRUE(log.empty());
}

void CountCall(const BaseEventData*);
int g_countCalls = 0;
void CountCall(const BaseEventData*) {
    ++g_countCalls;
}

TEST_F(EventManagerTest, AFunctionRegisteredTwiceIsTakenOffOneOccurrenceAtATime) {
    g_countCalls = 0;
    EventManager::Register(SCORED, &CountCall);
    EventManager::Register(SCORED, &CountCall);
    EventManager::Unregister(SCORED, &CountCall);
    EventManager::TriggerEvent(SCORED, nullptr);
    EXPECT_EQ(g_countCalls, 1);
}

// Changes made by a callback apply from the next delivery; the one in progress finishes as it began.
TEST_F(EventManagerTest, CallbacksMayChangeTheBusDuringADelivery) {
    // Captured by reference and filled in after the first registration, so the callback sees the
    // final key when the delivery runs.
    engine::ListenerKey second;
    EventManager::Register(SCORED, [&](const BaseEventData*) {
        log.push_back("first");
        EventManager::Unregister(SCORED, second);
        for (int id = 100; id < 200; ++id) EventManager::Register(id, Logger("late"));  // grows the map
        EventManager::ClearEvent(SCORED);
    });
    second = EventManager::Register(SCORED, Logger("second"));
    EventManager::TriggerEvent(SCORED, nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second:none"}));

    log.clear();
    EventManager::TriggerEvent(SCORED, nullptr);
    // The first delivery cleared the id, so neither callback is left for this one.
    EXPECT_TRUE(log.empty());
}

}  // namespace
