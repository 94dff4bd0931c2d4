#pragma once

namespace Quillfen {

// The phase of play. Units, menus and the board controller all react to changes of it.
enum class EGameState {
    Home = 0,  // the merge board and the menus
    PreBattle = 1,
    Skill = 2,
    Battle = 3,
    Win = 4,
    Lose = 5,
};

}  // namespace Quillfen
