/*
 * Tests the coin flight view: how it splits an amount over its coins, when it launches them, and
 * what it pays when it is cut short or given bad arguments. The view is opened through the manager
 * and started by Init with an amount, two points, a speed, a coin count and optional callbacks.
 * The result is read from the displayed balance of UserData, which rises as coins land and is kept
 * apart from the real balance.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/ui/UIParticleEmitter.h"
#include "game/Main/Define.h"
#include "game/Main/UserData.h"
#include "game/UI/Other/CoinFlyUI.h"
#include "tests/game/Main/MainSceneKit.h"
#include "tests/game/UI/PopupFixture.h"
#include "tests/game/UI/ViewParts.h"

namespace {

using namespace engine;
using Quillfen::CoinFlyUI;
using Quillfen::Define;
using Quillfen::UserData;

class CoinFlyUITest : public popuptest::PopupFixture {
protected:
    CoinFlyUITest() {
        Quillfen::testing_main::CompleteMainScene();
        user = &GameObject::Create("UserData").AddComponent<UserData>();
    }

    CoinFlyUI& OpenFlight() { return *ui->Open<CoinFlyUI>(Define::UIName::COIN_FLY_UI); }
    // Runs until the flight has closed itself; false if it is still open after `limit` seconds.
    bool RunUntilClosed(const CoinFlyUI& flight, double limit = 3) {
        // The limit is turned into frames at 60 a second, so the default of 3 allows at most 180.
        for (int i = 0; i < static_cast<int>(limit * 60) && Shown(flight); ++i) Frame();
        return !Shown(flight);
    }

    static constexpr Vec2 FROM{100, 200};
    static constexpr Vec2 TO{450, 1100};
    UserData* user = nullptr;
};

// What the shown balance reads as each coin lands (before its share is added) and as the last one
// lands (before the remainder), and what it reads in the end.
TEST_F(CoinFlyUITest, SplitsTheAmountOverTheCoinsAndTheRestWithTheLast) {
    struct Case {
        int total, particles;
        float speed;
        int perCoin, remain;
    };
    // perCoin is the whole quotient and remain is what is left over. 7 over 5 coins gives 1 each
    // and 2 more with the last; 3 over 5 gives 0 each, so the whole amount arrives with the last.
    const Case cases[] = {
        {7, 5, 1, 1, 2}, {3, 5, 1, 0, 3}, {10, 10, 1.5f, 1, 0}, {100, 3, 1, 33, 1}, {1234, 6, 1, 205, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.total) + " coins in " + std::to_string(c.particles));
        const int start = 500;
        user->SetDisplayCoin(start);
        CoinFlyUI& flight = OpenFlight();
        std::vector<int> seenPerCoin, seenLast;
        // The callbacks sample the displayed balance, which checks their order against the
        // payments. For 7 over 5 coins from 500 the samples are 500 to 504, then 505 for the last
        // event, and the balance ends at 507.
        flight.Init(
            c.total, FROM, TO, c.speed, c.particles, [&] { seenPerCoin.push_back(user->DisplayCoin()); },
            [&] { seenLast.push_back(user->DisplayCoin()); });
        EXPECT_EQ(flight.ParticleCount(), c.particles);
        ASSERT_TRUE(RunUntilClosed(flight));

        std::vector<int> expected;
        for (int i = 0; i < c.particles; ++i) expected.push_back(start + i * c.perCoin);
        EXPECT_EQ(seenPerCoin, expected);
        EXPECT_EQ(seenLast, std::vector<int>{start + c.particles * c.perCoin});
        EXPECT_EQ(user->DisplayCoin(), start + c.total);
        // Checks the table row itself: shares and remainder must make up the total, as in 6 * 205
        // + 4 = 1234.
        EXPECT_EQ(c.particles * c.perCoin + c.remain, c.total);
        EXPECT_EQ(ui->CachedCount(Define::UIName::COIN_FLY_UI), 1u);  // back in the cache
    }
}

// Four coins share half a second, so the bursts are 0.5 / 4 = 0.125 s apart, at 0, 0.125, 0.25 and
// 0.375. Speed 2 halves the particle lifetime.
TEST_F(CoinFlyUITest, LaunchesOneCoinABurstOverHalfASecondAtTheGivenSpeed) {
    CoinFlyUI& flight = OpenFlight();
    UIParticleEmitter& emitter = viewtest::Part<UIParticleEmitter>(flight, "particle");
    // Read before Init rescales it. The next flight of the cached view has to start from this
    // value, or the speeds of successive flights would pile up.
    const float authored = emitter.startLifetime;
    flight.Init(50, FROM, TO, 2, 4);
    ASSERT_EQ(emitter.Bursts().size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(emitter.Bursts()[i].time, 0.125f * static_cast<float>(i));
        EXPECT_EQ(emitter.Bursts()[i].count, 1);
    }
    EXPECT_FLOAT_EQ(emitter.startLifetime, authored / 2);
    EXPECT_TRUE(NearlyEqual(emitter.transform().Position().XY(), FROM));
    EXPECT_TRUE(NearlyEqual(viewtest::PartRect(flight, "attractor").Position().XY(), TO));
    ASSERT_TRUE(RunUntilClosed(flight));

    // The same cached view flies again at the authored speed, without the old bursts.
    CoinFlyUI& again = OpenFlight();
    // The same address shows that the view came from the cache, so the checks below really look
    // for leftovers of the first flight.
    ASSERT_EQ(&again, &flight);
    again.Init(50, TO, FROM, 1, 3);
    EXPECT_EQ(emitter.Bursts().size(), 3u);
    EXPECT_FLOAT_EQ(emitter.startLifetime, authored);
}

// A flight cut short still pays its whole amount and says it has landed, once.
TEST_F(CoinFlyUITest, AFlightClosedEarlyPaysWhatItCarriedAndRaisesItsLastEvent) {
    struct Case {
        const char* how;
        void (*close)(Oxbrace::UIManager&, UserData&, CoinFlyUI&);
        int expectedShown;  // start is 500, the balance 900
    };
    // Closing or destroying the view pays out its 7 coins, 500 + 7 = 507. A sync also ends the
    // flight, but the displayed balance then takes the real one, 900.
    const Case cases[] = {
        {"closed by the view manager",
         [](Oxbrace::UIManager& m, UserData&, CoinFlyUI&) { m.CloseAll(Define::UIName::COIN_FLY_UI); }, 507},
        {"destroyed", [](Oxbrace::UIManager& m, UserData&, CoinFlyUI& f) { m.Close(f, true); }, 507},
        {"profile synced", [](Oxbrace::UIManager&, UserData& u, CoinFlyUI&) { u.SyncDisplayCoin(); }, 900},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        user->SetCoin(900);
        user->SetDisplayCoin(500);
        CoinFlyUI& flight = OpenFlight();
        int perCoin = 0, last = 0, lastSeen = 0;
        flight.Init(
            7, FROM, TO, 1, 5, [&] { ++perCoin; },
            [&] {
                ++last;
                lastSeen = user->DisplayCoin();
            });
        // Stops in the middle of the flight; the assertion makes sure that the last coin has not
        // landed yet.
        Seconds(0.2);
        ASSERT_EQ(last, 0);
        c.close(*ui, *user, flight);
        EXPECT_EQ(last, 1);
        // Five shares of 1 are in and the remainder of 2 is not, the same order as in a normal
        // landing.
        EXPECT_EQ(lastSeen, 505);  // the coins still in the air were paid first
        EXPECT_EQ(user->DisplayCoin(), c.expectedShown);
        EXPECT_FALSE(Shown(flight));
        // Long enough for any coin left over from the flight to land, so a second payment or a
        // second last event would show here.
        Seconds(2);
        EXPECT_EQ(last, 1);
        EXPECT_EQ(user->DisplayCoin(), c.expectedShown);
    }
}

// Init rejects a count of zero or below and a speed of zero with std::invalid_argument, whose text
// names the argument. It also closes the view, so a flight that could not start does not stay on
// screen.
TEST_F(CoinFlyUITest, BadCountsOrSpeedsCloseTheViewAndSaySo) {
    struct Case {
        int particles;
        float speed;
        const char* mentions;
    };
    for (const Case& c :
         {Case{0, 1, "particleCount"}, Case{-2, 1, "particleCount"}, Case{5, 0, "speedMul"}}) {
        CoinFlyUI& flight = OpenFlight();
        try {
            flight.Init(10, FROM, TO, c.speed, c.particles);
            // Reached only if Init returned normally, so a missing exception fails the test.
            ADD_FAILURE() << "no error for " << c.particles << " coins at speed " << c.speed;
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
        }
        EXPECT_FALSE(Shown(flight));
    }
}

}  // namespace
