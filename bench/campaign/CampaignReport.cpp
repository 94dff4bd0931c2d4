#include "bench/campaign/CampaignReport.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <string>
#include <utility>

namespace campaign {

namespace {

// Where the tutorial ends: its two fights are kept short and easy on purpose.
constexpr int FIRST_LEVEL_AFTER_TUTORIAL = 3;
constexpr double SHORTEST_BATTLE_SECONDS = 3;
constexpr double LONGEST_BATTLE_SECONDS = 60;
constexpr double FIRST_TRY_SHARE = 0.95;
constexpr int MOST_TRIES = 2;
// From here on the campaign must climb: merging matters and the enemy keeps pace with the player.
constexpr int CLIMB_FROM_LEVEL = 10;
// Some fight before this level asks something of a new player.
constexpr int CHALLENGE_BY_LEVEL = 22;
// A close fight: the model player wins it with no more than this share of its hit points.
constexpr double CLOSE_FIGHT_HP_LEFT = 0.35;
// The enemy/army ratio of the late levels may dip this much below that of the early climb.
constexpr double PACE_TOLERANCE = 0.9;
constexpr double ENEMY_DROP = 0.02;
// Levels enough to tell a trend of the enemy/army ratio from the ups and downs around the bosses.
constexpr int PACE_LEVELS = 20;
constexpr double WHOLE_CAMPAIGN_SECONDS = 60;
constexpr size_t WHOLE_CAMPAIGN_SEEDS = 5;

bool IsLevel(const BattleRecord& b) {
    return b.fight == EFight::Level || b.fight == EFight::BossLevel;
}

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
std::string Percent(double share) {
    return Fixed(100 * share, 0) + "%";
}

// The tries a seed made at each campaign level, in order.
std::map<int, std::vector<const BattleRecord*>> TriesByLevel(const SeedRecord& run) {
    std::map<int, std::vector<const BattleRecord*>> tries;
    for (const BattleRecord& b : run.battles)
        if (IsLevel(b)) tries[b.level].push_back(&b);
    return tries;
}

}  // namespace

struct CampaignReport::LevelRow {
    int level = 0;
    bool boss = false;
    int seeds = 0;  // seeds that fought it
    int won = 0;    // seeds that won it
    int firstTry = 0;
    int mostTries = 0;
    std::vector<double> tries, coinsBefore, coinsAfter, army, enemy, armyTop, enemyTop, seconds, hpLeft;
};

CampaignReport::CampaignReport(std::vector<SeedRecord> model, std::vector<SeedRecord> noMerge,
                               double wallSeconds)
    : _model(std::move(model)), _noMerge(std::move(noMerge)), _wallSeconds(wallSeconds) {
    _covered = _model.empty() ? 0 : _model.front().levelsWon;
    for (const SeedRecord& run : _model) {
        _covered = std::min(_covered, run.levelsWon);
        _levelRows = std::max(_levelRows, run.levelRows);
    }
    _rows = Levels();
    for (const LevelRow& row : _rows) {
        if (row.boss) continue;
        _normal += row.seeds;
        _firstTry += row.firstTry;
    }
    for (const SeedRecord& run : _model)
        for (const BattleRecord& b : run.battles) {
            if (!IsLevel(b) || b.level < FIRST_LEVEL_AFTER_TUTORIAL) continue;
            if (!_longest || b.seconds > _longest->seconds) _longest = &b;
            if (!_shortest || b.seconds < _shortest->seconds) _shortest = &b;
        }
    _targets = CheckTargets();
}

CampaignReport::~CampaignReport() = default;

std::vector<CampaignReport::LevelRow> CampaignReport::Levels() const {
    std::map<int, LevelRow> rows;
    for (const SeedRecord& run : _model) {
        for (const auto& [level, tries] : TriesByLevel(run)) {
            LevelRow& row = rows[level];
            row.level = level;
            row.boss = tries.front()->fight == EFight::BossLevel;
            ++row.seeds;
            const BattleRecord& last = *tries.back();
            int count = static_cast<int>(tries.size());
            row.mostTries = std::max(row.mostTries, count);
            row.firstTry += tries.front()->won ? 1 : 0;
            row.coinsBefore.push_back(tries.front()->coinsBefore);
            row.armyTop.push_back(last.armyTopLevel);
            row.enemyTop.push_back(last.enemyTopLevel);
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

void CampaignReport::PrintLevels(std::FILE* out) const {
    std::fprintf(out, "%5s %4s %5s %5s %8s %8s %6s %6s %5s %5s %8s %6s\n", "level", "boss", "tries", "1st",
                 "coins in", "out", "army", "enemy", "e/a", "top", "battle s", "hp");
    for (const LevelRow& row : _rows) {
        double army = Mean(row.army);
        std::string top = Fixed(Mean(row.armyTop), 0) + "/" + Fixed(Mean(row.enemyTop), 0);
        std::fprintf(out, "%5d %4s %5s %2d/%-2d %8.0f %8.0f %6.1f %6.1f %5.2f %5s %8.1f %6s\n", row.level,
                     row.boss ? "boss" : "", Fixed(Mean(row.tries), 1).c_str(), row.firstTry, row.seeds,
                     Mean(row.coinsBefore), Mean(row.coinsAfter), army, Mean(row.enemy),
                     army > 0 ? Mean(row.enemy) / army : 0, top.c_str(), Mean(row.seconds),
                     Percent(Mean(row.hpLeft)).c_str());
    }
}

void CampaignReport::PrintSideFights(std::FILE* out) const {
    struct Side {
        std::vector<double> level, tries, army, enemy, seconds, hpLeft;
        int seeds = 0, won = 0;
    };
    std::map<std::pair<int, std::string>, Side> sides;  // by kind, then the boss id or bonus row
    for (const SeedRecord& run : _model) {
        std::map<std::pair<int, std::string>, std::vector<const BattleRecord*>> fights;
        for (const BattleRecord& b : run.battles) {
            if (IsLevel(b)) continue;
            // A bonus row comes round again; each round is a fight of its own.
            std::string what = b.fight == EFight::Boss ? b.what : b.what + " at " + std::to_string(b.level);
            fights[{static_cast<int>(b.fight), what}].push_back(&b);
        }
        for (const auto& [key, tries] : fights) {
            Side& side = sides[key];
            const BattleRecord& last = *tries.back();
            ++side.seeds;
            side.level.push_back(tries.front()->level);
            side.tries.push_back(static_cast<double>(tries.size()));
            if (!last.won) continue;
            ++side.won;
            side.army.push_back(last.army);
            side.enemy.push_back(last.enemy);
            side.seconds.push_back(last.seconds);
            side.hpLeft.push_back(last.hpLeft);
        }
    }
    std::fprintf(out, "%-16s %8s %5s %5s %6s %6s %8s %6s\n", "fight", "at level", "tries", "won", "army",
                 "enemy", "battle s", "hp");
    for (const auto& [key, side] : sides) {
        std::string name = std::string(FightName(static_cast<EFight>(key.first))) + " " + key.second;
        std::fprintf(out, "%-16s %8.1f %5.1f %2d/%-2d %6.1f %6.1f %8.1f %6s\n", name.c_str(),
                     Mean(side.level), Mean(side.tries), side.won, side.seeds, Mean(side.army),
                     Mean(side.enemy), Mean(side.seconds), Percent(Mean(side.hpLeft)).c_str());
    }
}

void CampaignReport::PrintSummary(std::FILE* out) const {
    const LevelRow* worst = nullptr;
    for (const LevelRow& row : _rows) {
        auto score = [](const LevelRow& r) { return std::make_pair(r.firstTry - r.seeds, Mean(r.hpLeft)); };
        if (!worst || score(row) < score(*worst)) worst = &row;
    }
    long frames = 0;
    double runSeconds = 0;
    for (const std::vector<SeedRecord>* runs : {&_model, &_noMerge})
        for (const SeedRecord& run : *runs) {
            frames += run.frames;
            runSeconds += run.wallSeconds;
        }

    std::fprintf(out, "campaign: %zu seed(s), %d of %d level rows won by every seed (model player)\n",
                 _model.size(), _covered, _levelRows);
    for (const SeedRecord& run : _model)
        if (!run.finished) std::fprintf(out, "  seed %u stopped: %s\n", run.seed, run.stuckAt.c_str());
    std::string noMerge;
    for (const SeedRecord& run : _noMerge) noMerge += " " + std::to_string(run.levelsWon);
    if (!_noMerge.empty())
        std::fprintf(out, "a player who never merges wins levels 1 to:%s\n", noMerge.c_str());
    std::fprintf(out, "first-try win rate over normal levels: %s (%d of %d)\n",
                 Percent(FirstTryShare()).c_str(), _firstTry, _normal);
    if (worst)
        std::fprintf(out,
                     "worst level: %d%s, won at the first try by %d of %d, %s tries, %s hit points left\n",
                     worst->level, worst->boss ? " (boss)" : "", worst->firstTry, worst->seeds,
                     Fixed(Mean(worst->tries), 1).c_str(), Percent(Mean(worst->hpLeft)).c_str());
    if (_longest && _shortest)
        std::fprintf(out,
                     "battles after the tutorial: longest %.1f s (level %d), shortest %.1f s (level %d)\n",
                     _longest->seconds, _longest->level, _shortest->seconds, _shortest->level);
    double played = static_cast<double>(frames) / 60;
    std::fprintf(
        out, "wall time %.1f s for %zu run(s) of %.0f s of play: %.0f x real time a run, %.0f x together\n",
        _wallSeconds, _model.size() + _noMerge.size(), played, runSeconds > 0 ? played / runSeconds : 0,
        _wallSeconds > 0 ? played / _wallSeconds : 0);
    std::fprintf(out, "targets:\n");
    for (const Target& t : _targets)
        std::fprintf(out, "  %-7s %s: %s%s\n", t.met ? "met" : "MISSED", t.promise.c_str(), t.figure.c_str(),
                     t.timing ? " (timing: measured, not a promise of the tables)" : "");
}

std::vector<Target> CampaignReport::CheckTargets() const {
    std::vector<Target> targets;
    auto add = [&](std::string promise, bool met, std::string figure, bool timing = false) {
        targets.push_back({std::move(promise), std::move(figure), met, timing});
    };

    // Wins and tries.
    int mostNormal = 0, mostBoss = 0, mostBossLevel = 0;
    std::string worstNormal, worstBoss;
    for (const LevelRow& row : _rows) {
        if (row.boss) {
            if (row.mostTries > mostBossLevel)
                mostBossLevel = row.mostTries, worstBoss = "level " + std::to_string(row.level);
            continue;
        }
        if (row.mostTries > mostNormal)
            mostNormal = row.mostTries, worstNormal = "level " + std::to_string(row.level);
    }
    std::map<std::pair<unsigned, std::string>, int> bossTries;
    for (const SeedRecord& run : _model)
        for (const BattleRecord& b : run.battles)
            if (b.fight == EFight::Boss) mostBoss = std::max(mostBoss, ++bossTries[{run.seed, b.what}]);
    auto most = [](int tries, const std::string& where) {
        return tries <= 1 ? std::string("all at the first try")
                          : std::to_string(tries) + " tries at the most (" + where + ")";
    };
    add("every normal level is won by the second try", mostNormal <= MOST_TRIES,
        most(mostNormal, worstNormal));
    add("at least 95% of the normal levels are won at the first try", FirstTryShare() >= FIRST_TRY_SHARE,
        Percent(FirstTryShare()) + " (" + std::to_string(_firstTry) + " of " + std::to_string(_normal) + ")");
    add("every boss level and boss fight is won by the second try",
        mostBossLevel <= MOST_TRIES && mostBoss <= MOST_TRIES,
        "boss levels " + most(mostBossLevel, worstBoss) + ", boss fights " +
            (mostBoss <= 1 ? std::string("all at the first try")
                           : std::to_string(mostBoss) + " tries at the most"));
    int stuck = 0;
    for (const SeedRecord& run : _model) stuck += run.finished ? 0 : 1;
    add("the campaign is never stuck", stuck == 0,
        std::to_string(_model.size() - static_cast<size_t>(stuck)) + " of " + std::to_string(_model.size()) +
            " seeds reached the end of their run");

    // Battle lengths after the tutorial.
    if (_longest && _longest->seconds > 0)
        add("after the tutorial no normal battle ends in under 3 s or lasts over 60 s of game time",
            _shortest->seconds >= SHORTEST_BATTLE_SECONDS && _longest->seconds <= LONGEST_BATTLE_SECONDS,
            Fixed(_shortest->seconds, 1) + " s to " + Fixed(_longest->seconds, 1) + " s");

    // A challenge before level 22: the boss levels up to there are close fights.
    if (_covered >= CHALLENGE_BY_LEVEL) {
        std::vector<double> hp;
        int lostFirst = 0;
        for (const LevelRow& row : _rows)
            if (row.boss && row.level <= CHALLENGE_BY_LEVEL) {
                hp.insert(hp.end(), row.hpLeft.begin(), row.hpLeft.end());
                lostFirst += row.seeds - row.firstTry;
            }
        add("the boss levels through level 22 are close fights (the model player keeps at most 35% of its "
            "hit "
            "points)",
            !hp.empty() && Mean(hp) <= CLOSE_FIGHT_HP_LEFT,
            Percent(Mean(hp)) + " kept on average, " + std::to_string(lostFirst) + " first tries lost");
    }

    // The enemy only grows: a level that is easier than the one before reads as a fault of the table.
    if (_covered >= FIRST_LEVEL_AFTER_TUTORIAL) {
        double before = 0, worstDrop = 0;
        int at = 0;
        for (const LevelRow& row : _rows) {
            if (row.boss || row.level > _covered) continue;
            double enemy = Mean(row.enemy);
            if (before > 0 && 1 - enemy / before > worstDrop) worstDrop = 1 - enemy / before, at = row.level;
            before = enemy;
        }
        add("from one normal level to the next the enemy's strength never drops by more than 2%",
            worstDrop <= ENEMY_DROP,
            at ? "at most " + Percent(worstDrop) + " (level " + std::to_string(at) + ")" : "never drops");
    }

    // The climb from level 10 on.
    if (_covered > CLIMB_FROM_LEVEL) {
        int behind = 0, checked = 0;
        std::string where;
        std::vector<double> early, late;
        for (const LevelRow& row : _rows) {
            if (row.boss || row.level < CLIMB_FROM_LEVEL || row.level > _covered) continue;
            ++checked;
            if (Mean(row.enemyTop) < Mean(row.armyTop) - 1) {
                ++behind;
                if (where.empty()) where = ", first at level " + std::to_string(row.level);
            }
            double ratio = Mean(row.enemy) / Mean(row.army);
            (row.level < (CLIMB_FROM_LEVEL + _covered) / 2 ? early : late).push_back(ratio);
        }
        add("from level 10 on the enemy's strongest unit is at most one level below the model army's",
            behind == 0,
            std::to_string(behind) + " of " + std::to_string(checked) + " normal levels behind" + where);
        if (_covered >= CLIMB_FROM_LEVEL + PACE_LEVELS)
            add("from level 10 on the enemy's strength grows at least as fast as the model army's",
                Mean(late) >= PACE_TOLERANCE * Mean(early),
                "enemy/army " + Fixed(Mean(early), 2) + " in the first half, " + Fixed(Mean(late), 2) +
                    " in the second");
    }
    if (!_noMerge.empty() && _covered > CLIMB_FROM_LEVEL) {
        int lost = 0, levels = 0;
        for (const SeedRecord& run : _noMerge) {
            auto tries = TriesByLevel(run);
            for (const LevelRow& row : _rows) {
                if (row.boss || row.level < CLIMB_FROM_LEVEL || row.level > _covered) continue;
                ++levels;
                auto found = tries.find(row.level);
                bool wonFirst = found != tries.end() && found->second.front()->won;
                lost += wonFirst ? 0 : 1;  // a level it never reached counts as lost
            }
        }
        add("from level 10 on a player who buys but never merges loses most normal levels", 2 * lost > levels,
            std::to_string(lost) + " of " + std::to_string(levels) + " not won at the first try");
    }
    if (_covered == _levelRows && _model.size() >= WHOLE_CAMPAIGN_SEEDS)
        add("a whole campaign of every level row, 5 seeds, takes under a minute",
            _wallSeconds < WHOLE_CAMPAIGN_SECONDS, Fixed(_wallSeconds, 1) + " s", true);
    return targets;
}

}  // namespace campaign
