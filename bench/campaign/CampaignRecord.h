#pragma once

#include <string>
#include <vector>

namespace campaign {

// The kinds of player the tables must serve. Each plays as the attentive player does but for what its
// name takes away or adds:
// - Attentive: buys, merges, fights the boss list when it can, plays the bonus levels (their ad) and
//   takes the free rewards (goals, the daily gift); it watches no other ad.
// - NoAds: watches no ad at all, so plays no bonus level.
// - NoBossList: never opens the boss list (it closes the list when the game brings it up).
// - EveryAd: takes every ad offered: the result wheel, the flying offers, the merge popup's coins, the
//   gift's doubling and the buy buttons' ad units when short of coins.
// - NoMerge: buys and never merges.
enum class EPlayerKind { Attentive, NoAds, NoBossList, EveryAd, NoMerge };

inline constexpr EPlayerKind ALL_KINDS[] = {EPlayerKind::Attentive, EPlayerKind::NoAds,
                                            EPlayerKind::NoBossList, EPlayerKind::EveryAd,
                                            EPlayerKind::NoMerge};

// What was fought: a campaign level (plain or marked as a boss level), a fight of the boss list, or a
// bonus level.
enum class EFight { Level, BossLevel, Boss, Bonus };

const char* KindName(EPlayerKind kind);
// The kind named as KindName gives it; false when the name is none of them.
bool KindFromName(const std::string& name, EPlayerKind& kind);
const char* FightName(EFight fight);

// One battle, as the player met it.
struct BattleRecord {
    EFight fight = EFight::Level;
    int level = 0;     // the campaign level shown on the strip (1 for the first) when it was fought
    std::string what;  // the boss's name, or the bonus row's id
    int attempt = 1;   // 1 for the first try at this fight
    bool won = false;
    int coinsBefore = 0;    // on coming home before this try, before buying anything
    int coinsAfter = 0;     // once its result was paid
    double army = 0;        // the player's army in level-1 units (a level-n unit is worth 2^(n-1))
    double enemy = 0;       // the enemy's, times each enemy's stat scale
    double enemyWorth = 0;  // the enemy's without the stat scale: what its units are worth
    int armyTopLevel = 0;   // the highest unit level of each side
    int enemyTopLevel = 0;
    double seconds = 0;  // game time from the start of the battle to its end, as the game logs it
    double hpLeft = 0;   // share of the player's hit points standing at the end (0 after a loss)

    template <class V>
    void Fields(V& v) {
        v("fight", fight);
        v("level", level);
        v("what", what);
        v("attempt", attempt);
        v("won", won);
        v("coinsBefore", coinsBefore);
        v("coinsAfter", coinsAfter);
        v("army", army);
        v("enemy", enemy);
        v("enemyWorth", enemyWorth);
        v("armyTopLevel", armyTopLevel);
        v("enemyTopLevel", enemyTopLevel);
        v("seconds", seconds);
        v("hpLeft", hpLeft);
    }
};

// One simulated player's campaign from a fresh profile.
struct SeedRecord {
    unsigned seed = 0;
    EPlayerKind kind = EPlayerKind::Attentive;
    int levelRows = 0;      // rows of the level table
    int goal = 0;           // campaign levels the run set out to win
    int levelsWon = 0;      // campaign levels won, counted from the first
    bool finished = false;  // the last level of the run was won
    std::string stuckAt;    // why the run stopped before its last level, empty when it did not
    int adsWatched = 0;     // rewarded ads the player watched to their end
    std::vector<BattleRecord> battles;
    long frames = 0;  // frames run, at 1/60 s of real time each
    double wallSeconds = 0;

    double GameSeconds() const { return static_cast<double>(frames) / 60.0; }

    template <class V>
    void Fields(V& v) {
        v("seed", seed);
        v("kind", kind);
        v("levelRows", levelRows);
        v("goal", goal);
        v("levelsWon", levelsWon);
        v("finished", finished);
        v("stuckAt", stuckAt);
        v("adsWatched", adsWatched);
        v("battles", battles);
        v("frames", frames);
        v("wallSeconds", wallSeconds);
    }
};

}  // namespace campaign
