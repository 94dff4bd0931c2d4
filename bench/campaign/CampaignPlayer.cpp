#include "bench/campaign/CampaignPlayer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "engine/ui/UISystem.h"
#include "framework/UI/UIManager.h"
#include "game/BonusLevel/BonusLevelConfigSO.h"
#include "game/BonusLevel/BonusLevelManager.h"
#include "game/BossMode/BossModeConfigSO.h"
#include "game/BossMode/BossModeManager.h"
#include "game/Core/BattleManager.h"
#include "game/Core/GameManager.h"
#include "game/Core/Grid/Grid.h"
#include "game/Core/Grid/Slot.h"
#include "game/Core/LevelConfigSO.h"
#include "game/Core/Unit/BaseUnit.h"
#include "game/Core/Unit/UnitConfigSO.h"
#include "game/Main/CoinCalculator.h"
#include "game/Main/Define.h"
#include "game/Main/MainManager.h"
#include "game/Main/UserData.h"
#include "game/UI/BossMode/BossModePopup.h"
#include "game/UI/Unit/BuyUnitButton.h"
#include "tests/e2e/GameRun.h"
#include "tests/e2e/PointerHand.h"

namespace campaign {

namespace {

using Quillfen::BaseUnit;
using Quillfen::BossModeData;
using Quillfen::BuyUnitButton;
using Quillfen::EGameMode;
using Quillfen::EGameState;
using Quillfen::EUnitType;
using Quillfen::Slot;
using UIName = Quillfen::Define::UIName;

const std::string MENU = "UIRoot/Menu/GameMenu/buttonGroup";
const std::string START = MENU + "/startButton";
const std::string BOSS_BUTTON = MENU + "/bossButton";
const std::string BUY_MELEE = MENU + "/buyGroup/buyMeleeUnitButton";
const std::string BUY_RANGED = MENU + "/buyGroup/buyRangedUnitButton";
const std::string TUTORIAL = "UIRoot/Menu/GameTutorialMenu";
const std::string COLLECT = "UIRoot/Popup/ResultPopup/card/collectButton";

constexpr int FPS = 60;
// The post-battle chain opens its next popup within a frame or two of the last one closing; a home
// screen that stays clear this long is the player's again.
constexpr int CALM_FRAMES = 10;
constexpr int LONGEST_BATTLE_FRAMES = 600 * FPS;
// After a face change a buy button ignores presses for a moment (a person would still be aiming at
// the face before).
constexpr int FACE_SETTLE_FRAMES = static_cast<int>(BuyUnitButton::FACE_SETTLE_SECONDS * FPS) + 2;

// Melee units take the front cells from the middle out, row by row from the front; ranged units the
// back cells the same way.
constexpr int FRONT_FIRST[] = {2, 1, 3, 0, 4, 7, 6, 8, 5, 9, 12, 11, 13, 10, 14};
constexpr int BACK_FIRST[] = {12, 11, 13, 10, 14, 7, 6, 8, 5, 9, 2, 1, 3, 0, 4};

// A unit's worth in level-1 units: a merge turns two units of one level into one of the next.
double Worth(int level) {
    return std::ldexp(1.0, level - 1);
}

struct UnitKind {
    EUnitType type;
    int level;
    bool operator==(const UnitKind&) const = default;
};

UnitKind KindOf(const BaseUnit& unit) {
    return {unit.UnitData()->type, unit.UnitData()->level};
}

// The player found the game somewhere it should not be: no screen a person could go on from.
class Failure : public std::runtime_error {
    using std::runtime_error::runtime_error;
};
// The player lost one fight too often: the campaign ends here.
class Stuck : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Seeds the generator before the game is built, so the whole run follows from the seed.
struct SeededRandom {
    explicit SeededRandom(unsigned seed) { engine::Random::InitState(seed); }
};

class Player {
public:
    explicit Player(const PlayOptions& options)
        : _options(options), _seeded(options.seed), _run(_data), _hand(_run) {
        _record.seed = options.seed;
        _record.strategy = options.strategy;
    }

    SeedRecord Play() {
        auto begin = std::chrono::steady_clock::now();
        try {
            Boot();
            PlayTutorial();
            while (_record.levelsWon < _goal) PlayNextFight();
            _record.finished = true;
        } catch (const Stuck& stuck) {
            _record.stuckAt = stuck.what();
        }
        _record.frames = static_cast<long>(_run.App().FramesRun());
        _record.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        return _record;
    }

private:
    // ------------------------------------------------------------ the game as the player sees it

    static Quillfen::GameManager& Game() { return *Quillfen::GameManager::I(); }
    static Quillfen::UserData& Profile() { return *Quillfen::UserData::I(); }
    static Quillfen::BattleManager& Battle() { return *Quillfen::BattleManager::I(); }
    static const Quillfen::LevelConfigSO& Levels() { return *Quillfen::MainManager::I()->levelConfigSO; }
    static const Quillfen::UnitConfigSO& Units() { return *Quillfen::MainManager::I()->unitConfigSO; }
    static EGameState State() { return Game().GameState.Value(); }
    static Slot& Cell(int index) { return e2e::PointerHand::Cell(index); }
    static int UnitsOnBoard() { return e2e::PointerHand::UnitsOnBoard(); }

    static double BoardWorth() {
        double worth = 0;
        for (int i = 0; i < Quillfen::Grid::SLOT_COUNT; ++i)
            if (BaseUnit* unit = Cell(i).Unit()) worth += Worth(unit->UnitData()->level);
        return worth;
    }
    static double ArmyWorth(const Quillfen::GridData& army) {
        double worth = 0;
        for (const auto& [cell, id] : army.slotUnitDic)
            if (const Quillfen::UnitData* row = Units().GetUnitData(id)) worth += Worth(row->level);
        return worth;
    }
    // A side of a battle in level-1 units, each unit counted with the scale of its hit points and attack.
    static void Measure(const std::vector<BaseUnit*>& units, double& worth, int& topLevel) {
        worth = 0;
        topLevel = 0;
        for (const BaseUnit* unit : units) {
            worth += Worth(unit->UnitData()->level) * unit->StatScale();
            topLevel = std::max(topLevel, unit->UnitData()->level);
        }
    }
    static double HpLeft(const std::vector<BaseUnit*>& units) {
        double left = 0, full = 0;
        for (const BaseUnit* unit : units) {
            left += std::max(0, unit->Hp.Value());
            full += unit->MaxHp();
        }
        return full > 0 ? left / full : 0;
    }

    std::string Where() const {
        std::string where =
            "seed " + std::to_string(_options.seed) + ", " + StrategyName(_options.strategy) + " player";
        if (Quillfen::UserData::IsSingletonAlive())
            where += ", level " + std::to_string(Profile().CurLevel() + 1);
        return where;
    }
    // The board as layout text and the views open, for a failure to show where the player was.
    static std::string Scene() {
        std::string text = "board \"" + Game().playerGrid->GetGridData().ToGridString() + "\", views";
        for (Oxbrace::BaseUIView* view : Oxbrace::UIManager::I()->GetAllOpenedViews())
            text += " " + view->Identifier;
        return text;
    }
    [[noreturn]] void Fail(const std::string& what) const {
        throw Failure(Where() + ": " + what + " (" +
                      (Quillfen::GameManager::IsSingletonAlive() ? Scene() : "no game") + ")");
    }

    void Until(const std::function<bool()>& done, int maxFrames, const std::string& what) {
        if (!_run.RunUntil(done, maxFrames)) Fail(what);
    }
    void Press(const std::string& path, int maxFrames = 10 * FPS) {
        if (!_hand.Click(path, false, maxFrames)) Fail("could not press " + path);
    }
    void PressAndWaitClosed(const std::string& path, const std::string& view, int maxFrames = 10 * FPS) {
        Press(path);
        auto& ui = *Oxbrace::UIManager::I();
        Until([&] { return !ui.IsSpecificViewShown(view); }, maxFrames,
              view + " did not close after " + path);
    }

    // ------------------------------------------------------------ getting about

    void Boot() {
        Until([&] { return _run.GameSceneUp() && _run.IsActive(TUTORIAL + "/startButton"); }, 60 * FPS,
              "the tutorial of a fresh profile never came up");
        int rows = Levels().LevelCount();
        _record.levelRows = rows;
        _goal = _options.levels > 0 ? std::min(_options.levels, rows) : rows;
    }

    // Something covers the home screen for a moment: a fade, coins in flight, an ad loading.
    bool Busy() const {
        if (_run.IsActive(e2e::PointerHand::FADER)) return true;
        std::vector<Oxbrace::BaseUIView*> over =
            Oxbrace::UIManager::I()->GetOpenedViewsInLayer(Oxbrace::EUILayer::AlwaysOnTop);
        for (Oxbrace::BaseUIView* view : over)
            if (view->Identifier == UIName::MESSAGE_POPUP) Fail("the game showed a message");
        return !over.empty();
    }
    bool AtHome() const {
        return State() == EGameState::Home && (_run.IsActive(MENU) || _run.IsActive(TUTORIAL));
    }

    // Puts away whatever the game brings up until the home screen has stayed clear for `calmFrames`.
    void Settle(int calmFrames = CALM_FRAMES) {
        auto& ui = *Oxbrace::UIManager::I();
        int calm = 0;
        for (int frame = 0; calm < calmFrames; ++frame) {
            if (frame > 120 * FPS) Fail("the home screen never came back");
            std::vector<Oxbrace::BaseUIView*> popups = ui.GetOpenedViewsInLayer(Oxbrace::EUILayer::Popup);
            if (!Busy() && !popups.empty()) {
                PutAway(*popups.back());
                calm = 0;
                continue;
            }
            calm = !Busy() && AtHome() ? calm + 1 : 0;
            if (calm < calmFrames) _hand.Frames(1);
        }
    }

    // What this player does with each popup: the boss list gives up a waiting chest, a bonus level is
    // played; everything else is closed unclaimed.
    void PutAway(Oxbrace::BaseUIView& popup) {
        const std::string id = popup.Identifier;
        const std::string card = "UIRoot/Popup/" + id + "/card/";
        auto& ui = *Oxbrace::UIManager::I();
        if (id == UIName::BOSS_WARNING_POPUP || id == UIName::BOSS_MODE_REWARD_POPUP) {
            _hand.Frames(1);  // both go by themselves
        } else if (id == UIName::BOSS_MODE_POPUP && _run.IsActive(card + "chestHighlightVFX")) {
            Press(card + "chestButton");
            Until([&] { return ui.IsSpecificViewShown(UIName::BOSS_MODE_REWARD_POPUP); }, FPS,
                  "the boss chest paid nothing");
        } else if (id == UIName::BONUS_LEVEL_POPUP) {
            PressAndWaitClosed(card + "playButton", id, 30 * FPS);
        } else if (id == UIName::MERGE_UNIT_POPUP) {
            PressAndWaitClosed(card + "okButton", id);
        } else if (id == UIName::RATE_US_POPUP) {
            PressAndWaitClosed(card + "remindLaterButton", id);
        } else if (_run.World().FindByPath(card + "closeButton", true)) {
            PressAndWaitClosed(card + "closeButton", id);
        } else {
            Fail("no way out of " + id);
        }
    }

    // ------------------------------------------------------------ the board

    static bool BubbleOnBoard() {
        for (int i = 0; i < Quillfen::Grid::SLOT_COUNT; ++i)
            if (Cell(i).HasBubbleOffer) return true;
        return false;
    }

    // Drags the unit of `from` onto `to`, as a person does, once nothing lies over the board: a unit
    // offer bubble floats over the cells around its own and takes a press there as a wish for its ad,
    // and a drop on one does nothing, so the player lets it run out (it does in a few seconds).
    void Drag(Slot& from, Slot& to) {
        engine::Vec2 a = e2e::PointerHand::OnScreen(from);
        engine::Vec2 b = e2e::PointerHand::OnScreen(to);
        Until([&] { return !Busy() && !BubbleOnBoard() && engine::UISystem::Raycast(a) == nullptr; },
              10 * FPS, "something lay over the board");
        _hand.Drag(a, b);
    }

    std::optional<std::pair<Slot*, Slot*>> MergePair() const {
        std::optional<std::pair<Slot*, Slot*>> best;
        for (int i = 0; i < Quillfen::Grid::SLOT_COUNT; ++i) {
            BaseUnit* food = Cell(i).Unit();
            if (!food) continue;
            for (int j = 0; j < i; ++j) {
                BaseUnit* base = Cell(j).Unit();
                bool lower = !best || food->UnitData()->level < best->first->Unit()->UnitData()->level;
                if (base && base->CanMerge(*food) && lower) best = std::make_pair(&Cell(i), &Cell(j));
            }
        }
        return best;
    }

    void MergeEveryPair() {
        while (auto pair = MergePair()) {
            int before = UnitsOnBoard();
            Drag(*pair->first, *pair->second);
            if (UnitsOnBoard() != before - 1) Fail("a drag onto a unit of the same kind merged nothing");
            Settle(2);  // a first-time unit brings up its popup
        }
    }

    // The face a person reads off a buy button.
    BuyUnitButton* BuyButton(const std::string& path) {
        engine::GameObject* go = _run.World().FindByPath(path);
        return go ? go->GetComponent<BuyUnitButton>() : nullptr;
    }

    // One press on a buy button that gives a unit without an ad: a unit waiting in a free queue, else
    // the cheaper family at its price. False when there is none to take or no room for it.
    bool BuyOne() {
        BuyUnitButton* melee = BuyButton(BUY_MELEE);
        BuyUnitButton* ranged = BuyButton(BUY_RANGED);
        if (!melee || !ranged) return false;  // a full board shows the sell area instead
        auto price = [](EUnitType type) { return Quillfen::CoinCalculator::GetUnitPrice(type); };
        const std::string* path = nullptr;
        if (melee->State() == BuyUnitButton::EState::Free)
            path = &BUY_MELEE;
        else if (ranged->State() == BuyUnitButton::EState::Free)
            path = &BUY_RANGED;
        else if (price(EUnitType::Melee) <= price(EUnitType::Ranged))
            path = melee->State() == BuyUnitButton::EState::Normal ? &BUY_MELEE : nullptr;
        else
            path = ranged->State() == BuyUnitButton::EState::Normal ? &BUY_RANGED : nullptr;
        if (!path) return false;
        int before = UnitsOnBoard();
        for (int tries = 0; tries < 3; ++tries) {
            Press(*path);
            if (_run.RunUntil([&] { return UnitsOnBoard() > before; }, FACE_SETTLE_FRAMES)) return true;
        }
        Fail("presses on " + *path + " bought nothing");
    }

    // Melee units to the front and ranged units to the back, each family strongest first from the
    // middle out. Units of one kind are alike, so a cell that already holds the kind it wants keeps it.
    void Arrange() {
        std::vector<UnitKind> melee, ranged;
        for (int i = 0; i < Quillfen::Grid::SLOT_COUNT; ++i)
            if (BaseUnit* unit = Cell(i).Unit())
                (unit->UnitData()->type == EUnitType::Melee ? melee : ranged).push_back(KindOf(*unit));
        auto strongestFirst = [](const UnitKind& a, const UnitKind& b) { return a.level > b.level; };
        std::stable_sort(melee.begin(), melee.end(), strongestFirst);
        std::stable_sort(ranged.begin(), ranged.end(), strongestFirst);
        std::vector<std::pair<int, UnitKind>> wanted;
        bool taken[Quillfen::Grid::SLOT_COUNT] = {};
        for (size_t i = 0; i < melee.size(); ++i) {
            wanted.emplace_back(FRONT_FIRST[i], melee[i]);
            taken[FRONT_FIRST[i]] = true;
        }
        size_t next = 0;
        for (int cell : BACK_FIRST)
            if (!taken[cell] && next < ranged.size()) wanted.emplace_back(cell, ranged[next++]);

        bool placed[Quillfen::Grid::SLOT_COUNT] = {};
        for (const auto& [cell, kind] : wanted) {
            Slot& target = Cell(cell);
            if (!(target.HasUnit() && KindOf(*target.Unit()) == kind)) {
                int from = -1;
                for (int i = 0; i < Quillfen::Grid::SLOT_COUNT && from < 0; ++i)
                    if (!placed[i] && i != cell && Cell(i).HasUnit() && KindOf(*Cell(i).Unit()) == kind)
                        from = i;
                if (from < 0) Fail("lost track of a unit while arranging the board");
                Drag(Cell(from), target);
                if (!target.HasUnit() || !(KindOf(*target.Unit()) == kind))
                    Fail("a drag did not move a unit");
            }
            placed[cell] = true;
        }
    }

    void PrepareBoard() {
        bool merges = _options.strategy == EStrategy::Model;
        if (merges) MergeEveryPair();
        while (BuyOne())
            if (merges) MergeEveryPair();
        Arrange();
    }

    // ------------------------------------------------------------ fights

    // The boss the list offers first, once the army is at least as strong as the boss's; else none.
    // After losing to a boss the player goes on with the campaign first: a boss never holds it up.
    const BossModeData* BossToFace() const {
        if (_lostBoss) return nullptr;
        const auto& bosses = *Quillfen::BossModeManager::I();
        int index = 0;
        if (!bosses.TryGetFirstCanFightBossIndex(index)) return nullptr;
        const BossModeData& row = bosses.GetBossModeConfigSO()->BossModeDatas()[static_cast<size_t>(index)];
        return BoardWorth() >= ArmyWorth(row.enemyGridData) ? &row : nullptr;
    }

    // Presses `start`, watches the battle and collects its result.
    void Fight(const std::string& start, EFight fight, const std::string& what, int coinsBefore) {
        BattleRecord r;
        r.fight = fight;
        r.level = Profile().CurLevel() + 1;
        r.what = what;
        r.coinsBefore = coinsBefore;
        const std::string key =
            std::string(FightName(fight)) + " " + (what.empty() ? std::to_string(r.level) : what);
        r.attempt = ++_tries[key];

        Quillfen::BattleManager& battle = Battle();
        int count = battle.BattleCount;
        Press(start);
        Until([&] { return battle.BattleCount > count; }, 2 * FPS, "the battle did not start");
        Measure(battle.PlayerUnits, r.army, r.armyTopLevel);
        Measure(battle.EnemyUnits, r.enemy, r.enemyTopLevel);
        Until([] { return State() == EGameState::Win || State() == EGameState::Lose; }, LONGEST_BATTLE_FRAMES,
              "the battle never ended");
        r.won = State() == EGameState::Win;
        r.seconds = battle.EndBattleTime() - battle.StartBattleTime();
        r.hpLeft = HpLeft(battle.PlayerUnits);
        Press(COLLECT, 15 * FPS);
        r.coinsAfter = Profile().Coin();
        _record.battles.push_back(r);

        bool campaign = fight == EFight::Level || fight == EFight::BossLevel;
        _lostBoss = fight == EFight::Boss && !r.won;
        if (r.won) {
            _tries.erase(key);
            if (campaign) ++_record.levelsWon;
        } else if (campaign && r.attempt >= _options.maxTries) {
            throw Stuck(std::string(FightName(fight)) + " " +
                        (what.empty() ? std::to_string(r.level) : what) + " lost " +
                        std::to_string(r.attempt) + " times");
        }
        Settle();
    }

    void FightLevel(const std::string& start, int coinsBefore) {
        const Quillfen::LevelData* row = Levels().GetLevelData(Profile().CurLevel());
        if (!row) Fail("no level row");
        Fight(start, row->isBoss ? EFight::BossLevel : EFight::Level, "", coinsBefore);
    }

    // The first two levels as the tutorial asks: buy the ranged unit, move the melee unit to the front,
    // fight; buy a melee unit, merge it into the first, fight.
    void PlayTutorial() {
        int coins = Profile().Coin();
        Press(TUTORIAL + "/buyRangedButton");
        Drag(Cell(12), Cell(2));
        for (; _record.levelsWon < 1; coins = Profile().Coin()) FightLevel(TUTORIAL + "/startButton", coins);
        Press(TUTORIAL + "/buyMeleeButton");
        Drag(Cell(12), Cell(2));
        Settle(2);
        for (; _record.levelsWon < 2; coins = Profile().Coin()) FightLevel(TUTORIAL + "/startButton", coins);
    }

    // Home from a fight: spend, then play what is offered: the bonus level set up, a boss the army can
    // face, else the next level.
    void PlayNextFight() {
        Settle();
        int coins = Profile().Coin();
        PrepareBoard();
        if (Game().GameMode.Value() == EGameMode::Bonus) {
            const auto& bonus = *Quillfen::BonusLevelManager::I();
            const auto& row = bonus._bonusLevelConfigSO->GetLevelBonusData(bonus.BonusLevelIndex() - 1);
            Fight(START, EFight::Bonus, std::to_string(row.id), coins);
        } else if (const BossModeData* boss = BossToFace()) {
            std::string id = boss->bossId;
            Press(BOSS_BUTTON);
            auto& ui = *Oxbrace::UIManager::I();
            Oxbrace::BaseUIView* view = nullptr;
            Until([&] { return ui.IsSpecificViewShown(UIName::BOSS_MODE_POPUP, &view); }, 2 * FPS,
                  "no boss list");
            const BossModeData* shown = static_cast<Quillfen::BossModePopup*>(view)->ShownBoss();
            if (!shown || shown->bossId != id) Fail("the boss list did not offer " + id);
            PressAndWaitClosed("UIRoot/Popup/" + std::string(UIName::BOSS_MODE_POPUP) + "/card/fightButton",
                               UIName::BOSS_MODE_POPUP);
            Settle();  // the warning
            Fight(START, EFight::Boss, id, coins);
        } else {
            FightLevel(START, coins);
        }
    }

    PlayOptions _options;
    SeededRandom _seeded;
    e2e::DataFolder _data;
    e2e::GameRun _run;
    e2e::PointerHand _hand;
    SeedRecord _record;
    int _goal = 0;
    std::map<std::string, int> _tries;  // losses in a row of each fight not yet won
    bool _lostBoss = false;             // the last fight was a boss fight, lost
};

}  // namespace

SeedRecord PlayCampaign(const PlayOptions& options) {
    return Player(options).Play();
}

}  // namespace campaign
