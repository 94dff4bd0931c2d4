#pragma once

#include <array>
#include <optional>
#include <string>

namespace engine {
class World;
}

namespace campaign {

// A unit as a person sees it on a board: the figure tells the family, the badge under its feet the
// level. Level 0 is an empty cell.
struct SeenUnit {
    bool melee = false;
    int level = 0;

    bool Empty() const { return level == 0; }
    bool operator==(const SeenUnit&) const = default;
};

inline constexpr int CELLS = 15;
using SeenBoard = std::array<SeenUnit, CELLS>;

// The face a buy button shows: its price, a unit waiting for free, an ad for units when coins are
// short, the pulsing offer after a loss; hidden while the board is full.
enum class EFace { Hidden, Price, Free, Ad, Offer };

struct SeenBuyButton {
    EFace face = EFace::Hidden;
    long price = 0;  // on the Price face, as its label reads
};

// What the screens show, read off the object tree as a person reads them off the window: labels,
// which faces and badges are up, the figures on the boards. The simulated player decides from this
// alone; it never asks the tables or the profile.
class CampaignScreen {
public:
    static constexpr const char* MENU = "UIRoot/Menu/GameMenu";
    static constexpr const char* BUTTONS = "UIRoot/Menu/GameMenu/buttonGroup";
    static constexpr const char* PLAYER_GRID = "PlayerGrid";
    static constexpr const char* ENEMY_GRID = "EnemyGrid";

    explicit CampaignScreen(engine::World& world) : _world(world) {}

    // An amount as the game writes it: "1234", "12.3K", "2M" (the short forms read as their least).
    static std::optional<long> ReadAmount(const std::string& text);
    // A unit's worth in level-1 units: a merge turns two units of one level into one of the next.
    static double Worth(int level);
    static double Worth(const SeenBoard& board);
    static int UnitCount(const SeenBoard& board);

    bool Shown(const std::string& path) const;
    // The text of the label at `path`, without its rich-text tags; empty when none shows there.
    std::string Text(const std::string& path) const;
    // Whether the button at `path` shows and looks pressable (an arrow at its end is greyed).
    bool Pressable(const std::string& path) const;

    // The home menu's coin bar.
    std::optional<long> Coins() const;
    SeenBuyButton BuyButton(bool melee) const;
    SeenBoard Board(const char* grid) const;
    // The level strip: the level it names ("Level 7" is 7; 0 while the strip is hidden) and whether its
    // current dot wears the boss crown.
    int Level() const;
    bool BossLevel() const;
    // The bonus level's coin counter stands where the strip was: the fight set up is a bonus level.
    bool BonusFight() const;
    // The home screen's controls are up (no battle, no result).
    bool Home() const;

private:
    engine::World& _world;
};

}  // namespace campaign
