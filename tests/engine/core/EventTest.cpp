#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace coretest {
namespace {

using engine::Event;
using engine::ListenerKey;
using Log = std::vector<std::string>;

Log g_freeLog;
void FreeA(int v) {
    g_freeLog.push_back("freeA" + std::to_string(v));
}
void FreeB(int v) {
    g_freeLog.push_back("freeB" + std::to_string(v));
}

struct Listener {
    std::string name;
    Log* log;
    void On(int v) { log->push_back(name + ".On" + std::to_string(v)); }
    void Other(int v) { log->push_back(name + ".Other" + std::to_string(v)); }
};

class Events : public testing::Test {
protected:
    void SetUp() override { g_freeLog.clear(); }
    Log log;
    // Both keep the address of `log`, which is declared first and so outlives them.
    Listener x{"x", &log}, y{"y", &log};
    Event<int> ev;
};

TEST_F(Events, ListenersRunInTheOrderAddedAndDuplicatesRunTwice) {
    ev.Add(&x, &Listener::On);
    ev.Add([this](int v) { log.push_back("lambda" + std::to_string(v)); });
    ev.Add(&y, &Listener::On);
    ev.Add(&x, &Listener::On);
    ev.Invoke(1);
    ev(2);
    EXPECT_EQ(log, (Log{"x.On1", "lambda1", "y.On1", "x.On1", "x.On2", "lambda2", "y.On2", "x.On2"}));
    EXPECT_EQ(ev.Count(), 4u);
}

TEST_F(Events, RemoveTakesOffTheLastOccurrenceOfThatListenerOnly) {
    ev.Add(&x, &Listener::On);
    ev.Add(&y, &Listener::On);
    ev.Add(&x, &Listener::Other);
    ev.Add(&x, &Listener::On);
    ev.Add(&y, &Listener::On);
    // Object and method must both match. Of x.On, y.On, x.Other, x.On, y.On the fourth entry goes,
    // and x.Other stays.
    EXPECT_TRUE(ev.Remove(&x, &Listener::On));
    ev.Invoke(0);
    EXPECT_EQ(log, (Log{"x.On0", "y.On0", "x.Other0", "y.On0"}));

    log.clear();
    EXPECT_TRUE(ev.Remove(&y, &Listener::On));
    ev.Invoke(0);
    EXPECT_EQ(log, (Log{"x.On0", "y.On0", "x.Other0"})) << "the later duplicate of y goes, not the earlier";

    EXPECT_TRUE(ev.Remove(&x, &Listener::On));
    EXPECT_FALSE(ev.Remove(&x, &Listener::On)) << "nothing left to remove";
    EXPECT_EQ(ev.Count(), 2u);
}

TEST_F(Events, FreeFunctionsAndLambdasHaveTheirOwnIdentity) {
    ev.Add(&FreeA);
    ev.Add(FreeB);
    ev.Add(&FreeA);
    // A lambda without captures is a lambda listener, removed by its key.
    ListenerKey lambda = ev.Add([](int v) { g_freeLog.push_back("lambda" + std::to_string(v)); });
    ListenerKey lambdaAgain = ev.Add([](int v) { g_freeLog.push_back("lambda" + std::to_string(v)); });
    // Equal bodies don't make equal listeners: a key stands for one Add call.
    EXPECT_FALSE(lambda == lambdaAgain);

    // The later FreeA goes, so the one left still runs ahead of FreeB.
    EXPECT_TRUE(ev.Remove(&FreeA));
    EXPECT_TRUE(ev.Remove(lambda));
    EXPECT_FALSE(ev.Remove(lambda));
    ev.Invoke(3);
    EXPECT_EQ(g_freeLog, (Log{"freeA3", "freeB3", "lambda3"}));
    EXPECT_FALSE(ev.Remove(&x, &Listener::On));
}

TEST_F(Events, RemoveAllOfTakesOffEveryListenerBoundToTheTarget) {
    ev.Add(&x, &Listener::On);
    ev.Add(&y, &Listener::On);
    ev.Add(&x, &Listener::Other);
    ev.Add(&FreeA);
    ev.Add(&x, &Listener::On);
    ev.RemoveAllOf(&x);
    ev.Invoke(5);
    EXPECT_EQ(log, (Log{"y.On5"}));
    EXPECT_EQ(g_freeLog, (Log{"freeA5"}));
}

TEST_F(Events, ChangesDuringADispatchApplyFromTheNextOne) {
    // The first lambda captures both keys by reference before they are assigned. They are filled
    // in by the time Invoke runs it.
    ListenerKey third;
    ListenerKey first = ev.Add([&](int v) {
        log.push_back("first" + std::to_string(v));
        if (v != 1) return;
        ev.Remove(first);  // itself
        ev.Remove(third);  // one still to come in this dispatch
        ev.Add([&](int w) { log.push_back("added" + std::to_string(w)); });
    });
    ev.Add([&](int v) { log.push_back("second" + std::to_string(v)); });
    third = ev.Add([&](int v) { log.push_back("third" + std::to_string(v)); });

    ev.Invoke(1);
    // "third1" is there although already removed, and "added1" is not: a dispatch works through
    // the listeners present when it began.
    EXPECT_EQ(log, (Log{"first1", "second1", "third1"}));
    log.clear();
    ev.Invoke(2);
    EXPECT_EQ(log, (Log{"second2", "added2"}));
}

TEST_F(Events, AListenerMayDestroyTheEventItIsCalledFrom) {
    auto owned = std::make_unique<Event<int>>();
    std::string captured = "kept alive";
    owned->Add([&](int) {
        // Frees the event while its Invoke is still on the stack. The second listener must still
        // be called, with its copied string intact.
        owned.reset();
        log.push_back("reset");
    });
    owned->Add([&, captured](int) { log.push_back(captured); });
    owned->Invoke(0);
    EXPECT_EQ(log, (Log{"reset", "kept alive"}));
}

}  // namespace
}  // namespace coretest
