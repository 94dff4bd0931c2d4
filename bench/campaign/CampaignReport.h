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
    bool timing = false;    // depends on the machine and its load, not on the tables
    bool reported = false;  // shown for the record: the tables promise nothing here
    bool Binding() const { return !timing && !reported; }
};

// The runs of several seeds and kinds of player side by side: for each kind its levels, the fights
// beside the campaign and a summary; then the promises of the tables checked for each kind.
class CampaignReport {
public:
    // `runs`: every run, of any kinds, one a seed and kind; `wallSeconds`: the time they all took.
    CampaignReport(std::vector<SeedRecord> runs, double wallSeconds);

    // Every kind's tables and summary, then the targets.
    void Print(std::FILE* out) const;
    // The promises the runs cover: a run of a few levels checks only those about its levels.
    const std::vector<Target>& Targets() const { return _targets; }

private:
    std::vector<const SeedRecord*> RunsOf(EPlayerKind kind) const;
    void PrintLevels(std::FILE* out, EPlayerKind kind) const;
    void PrintSideFights(std::FILE* out, EPlayerKind kind) const;
    void PrintSummary(std::FILE* out, EPlayerKind kind) const;
    std::vector<Target> CheckTargets() const;
    void CheckKind(EPlayerKind kind, std::vector<Target>& targets) const;
    void CheckEnemyClimb(std::vector<Target>& targets) const;

    std::vector<SeedRecord> _runs;
    std::vector<EPlayerKind> _kinds;  // those that ran, in the order of EPlayerKind
    double _wallSeconds = 0;
    std::vector<Target> _targets;
};

}  // namespace campaign
