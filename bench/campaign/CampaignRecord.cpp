#include "bench/campaign/CampaignRecord.h"

namespace campaign {

const char* StrategyName(EStrategy strategy) {
    return strategy == EStrategy::Model ? "model" : "no-merge";
}

const char* FightName(EFight fight) {
    switch (fight) {
        case EFight::Level:
            return "level";
        case EFight::BossLevel:
            return "boss level";
        case EFight::Boss:
            return "boss";
        case EFight::Bonus:
            return "bonus";
    }
    return "?";
}

}  // namespace campaign
