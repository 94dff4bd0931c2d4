#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "bench/campaign/CampaignRecord.h"

namespace campaign {

// One promise of the tables, checked against the runs.
struct Target {
    std::string promise;
    std::string figure;  // what the runs showed
    bool met = false;
    bool timing = false;  // depends on the machine and its load, not on the tables
};

// The runs of several seeds side by side: per level, the fights beside the campaign, a summary and
// the promises of the level notes checked.
class CampaignReport {
public:
    // `model`: the model player's runs, one a seed; `noMerge`: the runs of the player who never merges
    // (may be empty); `wallSeconds`: the time the whole simulation took.
    CampaignReport(std::vector<SeedRecord> model, std::vector<SeedRecord> noMerge, double wallSeconds);
    ~CampaignReport();
    CampaignReport(const CampaignReport&) = delete;
    CampaignReport& operator=(const CampaignReport&) = delete;

    void PrintLevels(std::FILE* out) const;
    void PrintSideFights(std::FILE* out) const;
    void PrintSummary(std::FILE* out) const;
    // The promises the runs cover: a run of a few levels checks only those about its levels.
    const std::vector<Target>& Targets() const { return _targets; }

    // How much of the level table the model runs covered (the rows every seed won).
    int LevelsCovered() const { return _covered; }

private:
    struct LevelRow;
    // The model runs' campaign levels, in order.
    std::vector<LevelRow> Levels() const;
    std::vector<Target> CheckTargets() const;
    double FirstTryShare() const { return _normal ? static_cast<double>(_firstTry) / _normal : 0; }

    std::vector<SeedRecord> _model;
    std::vector<SeedRecord> _noMerge;
    double _wallSeconds = 0;
    int _covered = 0;
    int _levelRows = 0;
    std::vector<LevelRow> _rows;
    // Over the normal levels: the seeds that fought them and those of them that won at the first try.
    int _normal = 0, _firstTry = 0;
    // The shortest and the longest of the model runs' campaign battles after the tutorial.
    const BattleRecord* _shortest = nullptr;
    const BattleRecord* _longest = nullptr;
    std::vector<Target> _targets;
};

}  // namespace campaign
