#pragma once

#include "bench/campaign/CampaignRecord.h"

namespace campaign {

struct PlayOptions {
    unsigned seed = 1;
    EStrategy strategy = EStrategy::Model;
    int levels = 0;    // campaign levels to win, from the first; 0: every row of the level table
    int maxTries = 5;  // a fight lost this many times in a row ends the run as stuck
};

// Plays one campaign: the shipped game, headless, from a fresh profile in a temporary folder, driven
// through its own screens by presses and drags as a person would make them. After every fight the
// player spends every coin on the cheaper buy button, merges every pair (the model strategy), puts
// melee units in the front row and ranged units in the back, strongest in the middle, and fights
// again; it plays a boss of the boss list once its army is at least as strong as the boss's, and a
// bonus level whenever one is offered. It watches no other ad, uses no skill and takes no gift, goal
// or offer.
//
// One campaign at a time in a process: the engine's singletons and its random generator (seeded here)
// belong to the process. Throws std::runtime_error when the game does not come to where a player
// would expect it (a screen that never shows, a press that does nothing).
SeedRecord PlayCampaign(const PlayOptions& options);

}  // namespace campaign
