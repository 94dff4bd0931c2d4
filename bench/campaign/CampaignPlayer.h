#pragma once

#include "bench/campaign/CampaignRecord.h"

namespace campaign {

struct PlayOptions {
    unsigned seed = 1;
    EPlayerKind kind = EPlayerKind::Attentive;
    int levels = 0;     // campaign levels to win, from the first; 0: every row of the level table
    int maxTries = 20;  // a campaign level lost this many times ends the run as stuck
};

// Plays one campaign: the shipped game, headless, from a fresh profile in a temporary folder, driven
// through its own screens by presses and drags as a person would make them. The player decides from
// what the screens show (CampaignScreen) and nothing else: the coins and the buy buttons' faces and
// prices, the figures and level badges on its board and the enemy's, the level strip, the boss list's
// name, fight button and chest. Its kind (EPlayerKind) says which screens and ads it takes up.
//
// Every home visit it spends on the buy buttons (a free unit first; of two prices the cheaper, mostly),
// merges every pair it sees (in an order of its own) unless it never merges, and puts its melee units
// in front and its ranged units at the back, strongest first in the column order it likes. A boss it
// has not met it tries; after losing to one it waits until its army is clearly stronger than the
// boss's was on the enemy board and than its own was when it lost. The seed sets the game's random
// draws and these habits, so seeds give different armies and different battles.
//
// One campaign at a time in a process: the engine's singletons and its random generator (seeded here)
// belong to the process. Throws std::runtime_error when the game does not come to where a player
// would expect it (a screen that never shows, a press that does nothing).
SeedRecord PlayCampaign(const PlayOptions& options);

}  // namespace campaign
