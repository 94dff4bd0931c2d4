/*
 * Turns the records of a set of campaign runs into printed tables and a list of targets, met or
 * missed. The judging happens in the constructor, which takes the runs over, notes which player
 * kinds occur among them and then checks the targets, so printing reads stored verdicts. Tables
 * and checks alike reach the battles through RunsOf, which picks a kind's runs in seed order, and
 * mostly through TriesByLevel, which groups a run's campaign battles by level. Both hand out
 * pointers into the records, so the runs must stay in place while those are in use.
 */
#include "bench/campaign/CampaignReport.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <string>
#include <utility>

namespace campaign {

namespace {

// Where the tutorial ends: its two fights are set by the tutorial, kept short and easy on purpose.
constexpr int FIRST_LEVEL_AFTER_TUTORIAL = 3;
// Both bounds are inclusive: a battle of exactly 3 s or 60 s passes. The promise texts in
// CheckKind and CheckEnemyClimb spell such limits out in words, so a changed constant needs its
// text changed too.
constexpr double SHORTEST_BATTLE_SECONDS = 3;
constexpr double LONGEST_BATTLE_SECONDS = 60;
// A bonus fight is a fight: on average the player ends it with no more than this share of its army.
constexpr double BONUS_HP_LEFT = 0.8;
// From one normal level to the next the enemy grows by no more than this.
constexpr double LARGEST_STEP = 0.25;
// The enemy's worth stays the same over no more normal levels than this.
constexpr int LONGEST_FLAT = 3;
// From here on a player who never merges should lose most levels: merging is how the army keeps up.
constexpr int MERGING_MATTERS_FROM = 10;
// Compared with a strict less-than, so a run of exactly 120 s misses the target.
constexpr double WHOLE_RUN_SECONDS = 120;

// What each kind of player must achieve at every seed.
struct KindTargets {
    bool finishes = false;
    int mostTries = 0;          // every level won within this many tries (0: no target)
    double firstTryShare = 0;   // of the normal levels, won at the first try (0: no target)
    bool losesWithout = false;  // loses most normal levels from MERGING_MATTERS_FROM on
};

// The values follow the field order of KindTargets: {true, 3, 0.85, false} asks that the run
// finishes, that no level takes more than 3 tries and that 85% of the normal levels fall at the
// first try. An empty set leaves just the checks on bonus fights and battle length, which
// CheckKind makes for all kinds.
KindTargets TargetsOf(EPlayerKind kind) {
    switch (kind) {
        case EPlayerKind::Attentive:
            return {true, 2, 0.95, false};
        case EPlayerKind::NoAds:
        case EPlayerKind::NoBossList:
            return {true, 3, 0.85, false};
        case EPlayerKind::EveryAd:
            return {};
        case EPlayerKind::NoMerge:
            return {false, 0, 0, true};
    }
    return {};
}

// Boss-list and bonus fights carry a level number too, the one on the strip when they were fought.
// Without this test they would be counted as tries at that campaign level.
bool IsLevel(const BattleRecord& b) {
    return b.fight == EFight::Level || b.fight == EFight::BossLevel;
}

// An empty list gives 0 rather than a division by zero, so a level nobody won prints zeros in its
// averages.
double Mean(const std::vector<double>& values) {
    return values.empty()
               ? 0
               : std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

std::string Fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}
// Rounds to a whole percent for show: 0.946 prints as 95%. The checks compare the unrounded share,
// so a printed figure can equal its target and still miss it.
std::string Percent(double share) {
    return Fixed(100 * share, 0) + "%";
}
std::string OfSeeds(size_t good, size_t all) {
    return std::to_string(good) + " of " + std::to_string(all) + " seeds";
}

// The tries a run made at each campaign level, in order.
std::map<int, std::vector<const BattleRecord*>> TriesByLevel(const SeedRecord& run) {
    // The map keeps levels ascending and each list keeps the order of run.battles, so front() is
    // the first try and back() the last. A level gets an entry only when a battle is added, so no
    // list is empty and both calls are valid.
    std::map<int, std::vector<const BattleRecord*>> tries;
    for (const BattleRecord& b : run.battles)
        if (IsLevel(b)) tries[b.level].push_back(&b);
    return tries;
}

// One run's campaign levels in figures.
struct RunFigures {
    int normal = 0, firstTry = 0;  // normal levels fought, and of them won at the first try
    int mostTries = 0;
    int mostTriesAt = 0;
    // A run that fought no normal level counts as a full share, which avoids dividing by zero and
    // keeps it from failing a target on no evidence.
    double FirstTryShare() const { return normal ? static_cast<double>(firstTry) / normal : 1; }
};

RunFigures FiguresOf(const SeedRecord& run) {
    RunFigures f;
    for (const auto& [level, tries] : TriesByLevel(run)) {
        const int count = static_cast<int>(tries.size());
        // Boss levels count here too, as this comes before the test that skips them. On a tie the
        // strict comparison keeps the lowest level: 2 tries at level 5 and 2 at level 9 report
        // level 5.
        if (count > f.mostTries) f.mostTries = count, f.mostTriesAt = level;
        if (tries.front()->fight != EFight::Level) continue;
        ++f.normal;
        f.firstTry += tries.front()->won ? 1 : 0;
    }
    return f;
}

// A campaign level over the runs of one kind.
struct LevelRow {
    int level = 0;
    bool boss = false;
    int seeds = 0;  // seeds that fought it
    int won = 0;    // seeds that won it
    int firstTry = 0;
    int mostTries = 0;
    // One value per seed, to be averaged. coinsBefore, armyTop and enemyTop also take in seeds
    // that never won the level; the others hold winning seeds only, so the lists can differ in
    // length.
    std::vector<double> tries, coinsBefore, coinsAfter, army, enemy, armyTop, enemyTop, seconds, hpLeft;
};

std::vector<LevelRow> LevelRows(const std::vector<const SeedRecord*>& runs) {
    std::map<int, LevelRow> rows;
    for (const SeedRecord* run : runs) {
        for (const auto& [level, tries] : TriesByLevel(*run)) {
            LevelRow& row = rows[level];
            row.level = level;
            row.boss = tries.front()->fight == EFight::BossLevel;
            ++row.seeds;
            const BattleRecord& last = *tries.back();
            int count = static_cast<int>(tries.size());
            row.mostTries = std::max(row.mostTries, count);
            row.firstTry += tries.front()->won ? 1 : 0;
            // Taken from the first try, so it shows what the player brought to the level, before
            // any coins earned between retries.
            row.coinsBefore.push_back(tries.front()->coinsBefore);
            row.armyTop.push_back(last.armyTopLevel);
            row.enemyTop.push_back(last.enemyTopLevel);
            // A level left unwon still counts in seeds and mostTries but stays out of the averages
            // below. If one seed wins at its 3rd try and another gives up after 20, the row shows
            // 3.0 tries on average and 20 at the most.
            if (!last.won) continue;
            ++row.won;
            row.tries.push_back(count);
            row.coinsAfter.push_back(last.coinsAfter);
            row.army.push_back(last.army);
            row.enemy.push_back(last.enemy);
            row.seconds.push_back(last.seconds);
            row.hpLeft.push_back(last.hpLeft);
        }
    }
    std::vector<LevelRow> ordered;
    for (auto& [level, row] : rows) ordered.push_back(std::move(row));
    return ordered;
}

}  // namespace

// The order matters: RunsOf reads _runs, CheckTargets walks _kinds, and the time target needs
// _wallSeconds. As _kinds takes in only kinds that have runs, the methods called for each of them
// may use runs.front() without a test.
CampaignReport::CampaignReport(std::vector<SeedRecord> runs, double wallSeconds)
    : _runs(std::move(runs)), _wallSeconds(wallSeconds) {
    for (EPlayerKind kind : ALL_KINDS)
        if (!RunsOf(kind).empty()) _kinds.push_back(kind);
    _targets = CheckTargets();
}

std::vector<const SeedRecord*> CampaignReport::RunsOf(EPlayerKind kind) const {
    std::vector<const SeedRecord*> runs;
    for (const SeedRecord& run : _runs)
        if (run.kind == kind) runs.push_back(&run);
    // Seed order gives the same report whatever order the runs came in, and makes the lists of
    // figures in PrintSummary line up seed by seed.
    std::sort(runs.begin(), runs.end(),
              [](const SeedRecord* a, const SeedRecord* b) { return a->seed < b->seed; });
    return runs;
}

void CampaignReport::Print(std::FILE* out) const {
    for (EPlayerKind kind : _kinds) {
        std::fprintf(out, "== the %s player\n", KindName(kind));
        PrintLevels(out, kind);
        std::fputs("\n", out);
        PrintSideFights(out, kind);
        std::fputs("\n", out);
        PrintSummary(out, kind);
        std::fputs("\n", out);
    }
    long frames = 0;
    double runSeconds = 0;
    for (const SeedRecord& run : _runs) {
        frames += run.frames;
        // Summed over the runs, this can exceed _wallSeconds when runs overlap in time. Two runs
        // of 600 s of play that take 10 s each, side by side, give 1200 / 20 = 60 x a run and 1200
        // / 10 = 120 x together.
        runSeconds += run.wallSeconds;
    }
    const double played = static_cast<double>(frames) / 60;
    std::fprintf(
        out, "wall time %.1f s for %zu run(s) of %.0f s of play: %.0f x real time a run, %.0f x together\n",
        _wallSeconds, _runs.size(), played, runSeconds > 0 ? played / runSeconds : 0,
        _wallSeconds > 0 ? played / _wallSeconds : 0);
    std::fprintf(out, "targets:\n");
    // A reported target shows as "report" whether it was met or not.
    for (const Target& t : _targets)
        std::fprintf(out, "  %-7s %s: %s%s\n",
                     t.reported ? "report"
                     : t.met    ? "met"
                                : "MISSED",
                     t.promise.c_str(), t.figure.c_str(),
                     t.timing ? " (timing: measured, not a promise of the tables)" : "");
}

void CampaignReport::PrintLevels(std::FILE* out, EPlayerKind kind) const {
    std::fprintf(out, "%5s %4s %5s %4s %5s %8s %8s %6s %6s %5s %5s %8s %6s\n", "level", "boss", "tries",
                 "most", "1st", "coins in", "out", "army", "enemy", "e/a", "top", "battle s", "hp");
    for (const LevelRow& row : LevelRows(RunsOf(kind))) {
        // The e/a column divides the mean enemy by the mean army, so large battles weigh more.
        // Armies 4 and 8 against enemies 2 and 8 give 5 / 6 = 0.83, where the mean of the two
        // ratios, as PrintSummary takes it, is 0.75.
        double army = Mean(row.army);
        std::string top = Fixed(Mean(row.armyTop), 0) + "/" + Fixed(Mean(row.enemyTop), 0);
        std::fprintf(out, "%5d %4s %5s %4d %2d/%-2d %8.0f %8.0f %6.1f %6.1f %5.2f %5s %8.1f %6s\n", row.level,
                     row.boss ? "boss" : "", Fixed(Mean(row.tries), 1).c_str(), row.mostTries, row.firstTry,
                     row.seeds, Mean(row.coinsBefore), Mean(row.coinsAfter), army, Mean(row.enemy),
                     army > 0 ? Mean(row.enemy) / army : 0, top.c_str(), Mean(row.seconds),
                     Percent(Mean(row.hpLeft)).c_str());
    }
}

void CampaignReport::PrintSideFights(std::FILE* out, EPlayerKind kind) const {
    // One line of the table: a boss, or one round of a bonus row, over the seeds that fought it.
    // level and tries have an entry per seed; the battle figures leave out seeds that never beat
    // the boss.
    struct Side {
        std::vector<double> level, tries, army, enemy, seconds, hpLeft;
        int seeds = 0, won = 0;
    };
    // By kind of fight, then the level it came at (a bonus row) or the boss's place in the list.
    std::map<std::pair<int, std::string>, Side> sides;
    std::map<std::string, int> bossOrder;
    for (const SeedRecord* run : RunsOf(kind)) {
        // Gathered per run first, so that several tries by one seed become one entry in Side with
        // a try count, not several seeds.
        std::map<std::pair<int, std::string>, std::vector<const BattleRecord*>> fights;
        for (const BattleRecord& b : run->battles) {
            if (IsLevel(b)) continue;
            std::string what = b.what;
            if (b.fight == EFight::Boss) {
                bossOrder.emplace(b.what, static_cast<int>(bossOrder.size()));
            } else {
                char at[16];
                // The leading zero makes text order follow number order for levels of one and two
                // digits: "07" sorts before "12", where "7" would come after it.
                std::snprintf(at, sizeof at, "%02d", b.level);
                what = std::string(at) + " row " + b.what;  // a bonus row comes round again: each round apart
            }
            fights[{static_cast<int>(b.fight), what}].push_back(&b);
        }
        for (const auto& [key, tries] : fights) {
            Side& side = sides[key];
            const BattleRecord& last = *tries.back();
            ++side.seeds;
            side.level.push_back(tries.front()->level);
            side.tries.push_back(static_cast<double>(tries.size()));
            // A bonus fight is played once, won or lost: its figures count either way.
            if (!last.won && last.fight == EFight::Boss) continue;
            // A boss gets here only when its last try was won, so this counts the seeds that beat
            // it. For a bonus fight it tells wins from losses.
            side.won += last.won ? 1 : 0;
            side.army.push_back(last.army);
            side.enemy.push_back(last.enemy);
            side.seconds.push_back(last.seconds);
            side.hpLeft.push_back(last.hpLeft);
        }
    }
    if (sides.empty()) {
        std::fputs("no boss or bonus fights\n", out);
        return;
    }
    std::fprintf(out, "%-22s %8s %5s %5s %6s %6s %5s %8s %6s\n", "fight", "at level", "tries", "won", "army",
                 "enemy", "e/a", "battle s", "hp");
    for (const auto& [key, side] : sides) {
        // The key's number is the EFight value it was built from, so the cast back is exact.
        std::string name = std::string(FightName(static_cast<EFight>(key.first))) + " " + key.second;
        const double army = Mean(side.army);
        std::fprintf(out, "%-22s %8.1f %5.1f %2d/%-2d %6.1f %6.1f %5.2f %8.1f %6s\n", name.c_str(),
                     Mean(side.level), Mean(side.tries), side.won, side.seeds, army, Mean(side.enemy),
                     army > 0 ? Mean(side.enemy) / army : 0, Mean(side.seconds),
                     Percent(Mean(side.hpLeft)).c_str());
    }
}

void CampaignReport::PrintSummary(std::FILE* out, EPlayerKind kind) const {
    const std::vector<const SeedRecord*> runs = RunsOf(kind);
    // Becomes the lowest count of levels won among the runs, which is how far all seeds came: 40,
    // 37 and 40 give 37.
    int covered = runs.front()->levelsWon;
    std::string won, firstTries, ads;
    for (const SeedRecord* run : runs) {
        covered = std::min(covered, run->levelsWon);
        const RunFigures f = FiguresOf(*run);
        won += " " + std::to_string(run->levelsWon);
        firstTries += " " + Percent(f.FirstTryShare());
        ads += " " + std::to_string(run->adsWatched);
    }
    // The won fights of each sort over every seed: the hit points kept and, from level 10 on (past
    // the tutorial's gentle start), the enemy against the army.
    struct Sort {
        const char* name;
        std::vector<double> hp, ratio;
        int met = 0, first = 0, tries = 0;
    };
    // Named in the initializer, with the counts starting at 0 and the lists empty.
    Sort normal{"normal levels"}, boss{"boss levels"}, bonus{"bonus fights"}, list{"boss-list fights"};
    for (const SeedRecord* run : runs)
        for (const BattleRecord& b : run->battles) {
            if (b.level < FIRST_LEVEL_AFTER_TUTORIAL) continue;
            Sort& sort = b.fight == EFight::Level       ? normal
                         : b.fight == EFight::BossLevel ? boss
                         : b.fight == EFight::Bonus     ? bonus
                                                        : list;
            // Each battle is a try, while met goes up only at attempt 1, so a fight won at its
            // third try adds 3 to tries, 1 to met and nothing to first.
            ++sort.tries;
            sort.met += b.attempt == 1 ? 1 : 0;
            sort.first += b.attempt == 1 && b.won ? 1 : 0;
            if (!b.won) continue;
            sort.hp.push_back(b.hpLeft);
            // The army guard avoids a division by zero. The enemy's figure includes its stat scale
            // and the army's has none, so a ratio of 0.75 means an enemy three quarters as strong
            // by that measure.
            if (b.level >= MERGING_MATTERS_FROM && b.army > 0) sort.ratio.push_back(b.enemy / b.army);
        }
    std::fprintf(out, "%s: %zu seed(s), %d of %d level rows won by every seed\n", KindName(kind), runs.size(),
                 covered, runs.front()->levelRows);
    for (const SeedRecord* run : runs)
        if (!run->finished) std::fprintf(out, "  seed %u stopped: %s\n", run->seed, run->stuckAt.c_str());
    std::fprintf(out, "  levels won by each seed:%s\n", won.c_str());
    std::fprintf(out, "  normal levels won at the first try, each seed:%s\n", firstTries.c_str());
    std::fprintf(out, "  rewarded ads watched, each seed:%s\n", ads.c_str());
    for (const Sort* sort : {&normal, &boss, &list, &bonus}) {
        if (!sort->tries) continue;
        // With no ratios both iterators are the end of the list, so they may be read only behind
        // the test for an empty ratio below.
        const auto [low, high] = std::minmax_element(sort->ratio.begin(), sort->ratio.end());
        std::fprintf(
            out,
            "  %s from level 3: %d met, %d won at the first try, %d tries; hit points kept %s on average",
            sort->name, sort->met, sort->first, sort->tries, Percent(Mean(sort->hp)).c_str());
        if (!sort->hp.empty())
            std::fprintf(out, " (%s at the least)",
                         Percent(*std::min_element(sort->hp.begin(), sort->hp.end())).c_str());
        if (!sort->ratio.empty())
            std::fprintf(out, "; from level 10 enemy/army %s (%s to %s)", Fixed(Mean(sort->ratio), 2).c_str(),
                         Fixed(*low, 2).c_str(), Fixed(*high, 2).c_str());
        std::fputs("\n", out);
    }
}

std::vector<Target> CampaignReport::CheckTargets() const {
    std::vector<Target> targets;
    for (EPlayerKind kind : _kinds) CheckKind(kind, targets);
    CheckEnemyClimb(targets);
    // The time target applies only when all runs aimed at the full level table, since a shortened
    // run would meet it too easily. It looks at the goal, not at the levels won, so a run that got
    // stuck still counts.
    bool whole = !_runs.empty();
    for (const SeedRecord& run : _runs) whole = whole && run.goal == run.levelRows;
    if (whole)
        targets.push_back({"the whole simulation takes under two minutes",
                           Fixed(_wallSeconds, 1) + " s for " + std::to_string(_runs.size()) + " runs",
                           _wallSeconds < WHOLE_RUN_SECONDS, true});
    return targets;
}

void CampaignReport::CheckKind(EPlayerKind kind, std::vector<Target>& targets) const {
    const std::string who = std::string(KindName(kind)) + " player: ";
    // Ads are meant to speed the climb: what the tables promise the others, they only report for the
    // player who takes every ad.
    const bool reported = kind == EPlayerKind::EveryAd;
    // Prefixes the kind's name and fills in the two flags, so the checks below give just promise,
    // verdict and figure. The false marks the target as not a timing one.
    auto add = [&](std::string promise, bool met, std::string figure) {
        targets.push_back({who + std::move(promise), std::move(figure), met, false, reported});
    };
    const std::vector<const SeedRecord*> runs = RunsOf(kind);
    const KindTargets wanted = TargetsOf(kind);

    if (wanted.finishes) {
        size_t finished = 0;
        for (const SeedRecord* run : runs) finished += run->finished ? 1 : 0;
        add("every seed wins every level of its run", finished == runs.size(),
            OfSeeds(finished, runs.size()));
    }
    if (wanted.mostTries > 0) {
        // Starting at -1 lets the first run set the figures even when it has no tries at all.
        // Later runs must exceed it, so a tie names the lowest seed.
        int most = -1, at = 0;
        unsigned seed = 0;
        for (const SeedRecord* run : runs) {
            const RunFigures f = FiguresOf(*run);
            if (f.mostTries > most) most = f.mostTries, at = f.mostTriesAt, seed = run->seed;
        }
        add("every level is won within " + std::to_string(wanted.mostTries) + " tries",
            most <= wanted.mostTries,
            std::to_string(most) + " at the most (level " + std::to_string(at) + ", seed " +
                std::to_string(seed) + ")");
    }
    if (wanted.firstTryShare > 0) {
        // Above any possible share, so the first run always replaces it and the seed named is a
        // real one.
        double worst = 2;
        unsigned seed = 0;
        size_t good = 0;
        for (const SeedRecord* run : runs) {
            const double share = FiguresOf(*run).FirstTryShare();
            good += share >= wanted.firstTryShare ? 1 : 0;
            if (share < worst) worst = share, seed = run->seed;  // the first seed of the lowest share
        }
        add("every seed wins at least " + Percent(wanted.firstTryShare) +
                " of the normal levels at the first try",
            good == runs.size(),
            OfSeeds(good, runs.size()) + ", the worst " + Percent(worst) + " (seed " + std::to_string(seed) +
                ")");
    }
    // A run to level 10 or less has too little beyond the starting point to judge, so no target is
    // added for it.
    if (wanted.losesWithout && runs.front()->goal > MERGING_MATTERS_FROM) {
        size_t good = 0;
        std::string figures;
        for (const SeedRecord* run : runs) {
            int lost = 0, levels = 0;
            const auto tries = TriesByLevel(*run);
            // The normal levels of the run, whether it reached them or not: one it never reached is lost.
            std::map<int, bool> normal;
            // Which levels are normal is learned from the battles of all kinds of player, as this
            // one may have stopped early. A level that no run fought is not counted.
            for (const SeedRecord& any : _runs)
                for (const BattleRecord& b : any.battles)
                    if (b.fight == EFight::Level && b.level >= MERGING_MATTERS_FROM && b.level <= run->goal)
                        normal[b.level] = true;
            for (const auto& [level, yes] : normal) {
                ++levels;
                auto found = tries.find(level);
                // Only the first try counts: a level won at the second is still lost here, and so
                // is one missing from this run's tries.
                lost += found != tries.end() && found->second.front()->won ? 0 : 1;
            }
            // More than half, strictly: 6 of 10 lost is good, 5 of 10 is not. With no levels to
            // count, 0 > 0 fails as well.
            good += 2 * lost > levels ? 1 : 0;
            figures += " " + std::to_string(lost) + "/" + std::to_string(levels);
        }
        add("loses most normal levels from level 10 on", good == runs.size(),
            OfSeeds(good, runs.size()) + "; lost at the first try or never reached, each seed:" + figures);
    }

    // Every kind: bonus fights are fights, and battles are neither over at once nor endless.
    std::vector<double> bonusHp;
    // Starting values that the first battle counted replaces. If none is counted, longest stays 0
    // and the length target is left out.
    double shortest = 1e9, longest = 0;
    for (const SeedRecord* run : runs)
        for (const BattleRecord& b : run->battles) {
            // Stands before the level test, so bonus fights of the tutorial levels would count in
            // this average though not in the battle lengths.
            if (b.fight == EFight::Bonus) bonusHp.push_back(b.hpLeft);
            if (b.level < FIRST_LEVEL_AFTER_TUTORIAL) continue;
            shortest = std::min(shortest, b.seconds);
            longest = std::max(longest, b.seconds);
        }
    if (!bonusHp.empty())
        add("ends a bonus fight with at most 80% of its army's hit points on average",
            Mean(bonusHp) <= BONUS_HP_LEFT,
            Percent(Mean(bonusHp)) + " over " + std::to_string(bonusHp.size()) + " bonus fights");
    if (longest > 0)
        add("every battle after the tutorial lasts 3 to 60 s of game time",
            shortest >= SHORTEST_BATTLE_SECONDS && longest <= LONGEST_BATTLE_SECONDS,
            Fixed(shortest, 1) + " s to " + Fixed(longest, 1) + " s");
}

void CampaignReport::CheckEnemyClimb(std::vector<Target>& targets) const {
    // The enemy of each normal level, as the runs met it: the armies of a level are the same for all.
    struct Enemy {
        double worth = 0, strength = 0;
    };
    std::map<int, Enemy> normal;
    // lastRow is the furthest level any run aimed at and reached the furthest one fought, boss
    // levels included, so a campaign ending on a boss level can still count as fully seen.
    int lastRow = 0, reached = 0;
    for (const SeedRecord& run : _runs) {
        lastRow = std::max(lastRow, run.goal);
        for (const BattleRecord& b : run.battles) {
            if (!IsLevel(b)) continue;
            reached = std::max(reached, b.level);
            // emplace keeps the first entry for a level, so later runs and retries leave it
            // unchanged.
            if (b.fight == EFight::Level && b.level >= FIRST_LEVEL_AFTER_TUTORIAL)
                normal.emplace(b.level, Enemy{b.enemyWorth, b.enemy});
        }
    }
    // Steps need two levels to compare; with fewer, neither climb target is added.
    if (normal.size() < 2) return;
    double largest = 0;
    int largestAt = 0, flat = 1, longestFlat = 1, flatTo = 0, fallAt = 0;
    const Enemy* before = nullptr;
    for (const auto& [level, enemy] : normal) {
        if (before) {
            // Measured from the previous normal level met, across any boss level between them.
            // Strength 8 then 10 gives 10 / 8 - 1 = 0.25, which is still allowed.
            const double step = enemy.strength / before->strength - 1;
            if (step > largest) largest = step, largestAt = level;
            // 0 stands for no fall, which works because the levels here start at 3. Only the first
            // fall is kept.
            if (enemy.worth < before->worth && !fallAt) fallAt = level;
            // Counts the levels in a stretch without a rise, its first included: worths 4, 4, 4, 5
            // give 1, 2, 3, 1, so the longest is 3 and just passes. A fall lengthens the stretch
            // too.
            flat = enemy.worth > before->worth ? 1 : flat + 1;
            if (flat > longestFlat) longestFlat = flat, flatTo = level;
        }
        before = &enemy;
    }
    const std::string through = "normal levels 3 to " + std::to_string(normal.rbegin()->first) +
                                (reached < lastRow ? " (the runs reached no further)" : "");
    // Also needs the runs to have reached the last level aimed at, because a climb seen only in
    // part can't be promised for the rest. The step target below judges just the levels that were
    // met.
    targets.push_back(
        {"the enemy's worth never falls and rises at least every 3 normal levels",
         through + ": " +
             (fallAt ? "falls at level " + std::to_string(fallAt) + ", " : std::string("never falls, ")) +
             "flat for " + std::to_string(longestFlat) + " levels at the longest" +
             (flatTo ? " (to level " + std::to_string(flatTo) + ")" : ""),
         !fallAt && longestFlat <= LONGEST_FLAT && reached >= lastRow, false});
    targets.push_back(
        {"no step between two normal levels makes the enemy over 25% stronger",
         through + ": the largest +" + Percent(largest) + " (level " + std::to_string(largestAt) + ")",
         largest <= LARGEST_STEP, false});
}

}  // namespace campaign
