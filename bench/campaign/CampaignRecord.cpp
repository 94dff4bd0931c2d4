/*
 * Turns the enum values of the campaign records into the words printed for them, and a player
 * kind's word back into its value.
 */
#include "bench/campaign/CampaignRecord.h"

namespace campaign {

const char* KindName(EPlayerKind kind) {
    switch (kind) {
        case EPlayerKind::Attentive:
            return "attentive";
        case EPlayerKind::NoAds:
            return "no-ads";
        case EPlayerKind::NoBossList:
            return "no-boss-list";
        case EPlayerKind::EveryAd:
            return "every-ad";
        case EPlayerKind::NoMerge:
            return "no-merge";
    }
    return "?";
}

// Compares with KindName's own words, so the two directions can't drift apart, but a new kind is
// found only once ALL_KINDS lists it. On false, kind keeps its old value.
bool KindFromName(const std::string& name, EPlayerKind& kind) {
    for (EPlayerKind k : ALL_KINDS)
        if (name == KindName(k)) {
            kind = k;
            return true;
        }
    return false;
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
