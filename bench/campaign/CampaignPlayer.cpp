#include "bench/campaign/CampaignPlayer.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "bench/campaign/CampaignScreen.h"
#include "engine/core/Random.h"
#include "engine/ui/UISystem.h"
#include "framework/UI/UIManager.h"
#include "game/BonusLevel/BonusLevelConfigSO.h"
#include "game/BonusLevel/BonusLevelManager.h"
#include "game/Core/BattleManager.h"
#include "game/Core/GameManager.h"
#include "game/Core/Grid/Grid.h"
#include "game/Core/Grid/Slot.h"
#include "game/Core/LevelConfigSO.h"
#include "game/Core/Unit/BaseUnit.h"
#include "game/Core/Unit/UnitConfigSO.h"
#include "game/Main/Define.h"
#include "game/Main/MainManager.h"
#include "game/Main/UserData.h"
#include "game/Offer/BubbleOfferButton.h"
#include "game/UI/Unit/BuyUnitButton.h"
#include "sdk/ads/AdNetwork.h"
#include "tests/e2e/GameRun.h"
#include "tests/e2e/PointerHand.h"

namespace campaign {

namespace {

using Quillfen::BaseUnit;
using Quillfen::BuyUnitButton;
using Quillfen::EGameState;
using UIName = Quillfen::Define::UIName;

const std::string BUTTONS = CampaignScreen::BUTTONS;
const std::string START = BUTTONS + "/startButton";
const std::string BOSS_BUTTON = BUTTONS + "/bossButton";
const std::string GOALS_BUTTON = BUTTONS + "/achievementButton";
const std::string GIFT_BUTTON = BUTTONS + "/dailyGiftButton";
const std::string BUY_MELEE = BUTTONS + "/buyGroup/buyMeleeUnitButton";
const std::string BUY_RANGED = BUTTONS + "/buyGroup/buyRangedUnitButton";
const std::string TUTORIAL = "UIRoot/Menu/GameTutorialMenu";

std::string Card(const char* popup) {
    return std::string("UIRoot/Popup/") + popup + "/card/";
}
const std::string RESULT = Card(UIName::RESULT_POPUP);
const std::string BOSSES = Card(UIName::BOSS_MODE_POPUP);
const std::string MESSAGE = "UIRoot/AlwaysOnTop/" + std::string(UIName::MESSAGE_POPUP) + "/card/";
const std::string GOALS_CLAIM =
    Card(UIName::ACHIEVEMENT_POPUP) + "scrollView/content/AchievementItemView/back/claimButton";

constexpr int FPS = 60;
// The post-battle chain opens its next popup within a frame or two of the last one closing; a home
// screen that stays clear this long is the player's again.
constexpr int CALM_FRAMES = 10;
constexpr int LONGEST_BATTLE_FRAMES = 600 * FPS;
// An ad loads, plays and pays within this.
constexpr int AD_FRAMES = 30 * FPS;
// After a face change a buy button ignores presses for a moment (a person would still be aiming at
// the face before).
constexpr int FACE_SETTLE_FRAMES = static_cast<int>(BuyUnitButton::FACE_SETTLE_SECONDS * FPS) + 2;
constexpr int TOP_LEVEL = 10;  // the highest badge: such a unit merges no further
constexpr int ROWS = 3, COLUMNS = 5;

// The player found the game somewhere it should not be: no screen a person could go on from.
class Failure : public std::runtime_error {
    using std::runtime_error::runtime_error;
};
// The player lost one level too often: the campaign ends here.
class Stuck : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Seeds the generator before the game is built, so the whole run follows from the seed.
struct SeededRandom {
    explicit SeededRandom(unsigned seed) { engine::Random::InitState(seed); }
};

// How one player goes about its choices, drawn from its seed.
struct Habits {
    double cheaperFirst = 0.8;      // chance of buying the cheaper of two prices it can pay
    double lowestMergeFirst = 0.7;  // chance of merging the lowest pair first rather than any pair
    std::array<int, COLUMNS> columns{2, 1, 3, 0, 4};  // where the strongest go first
    double rearrangeAfterLoss = 0.5;                  // chance of trying another column order
    // A boss it lost to it fights again once its army is this much stronger than its own was then, and
    // at least this many times the boss army it saw.
    double bossGrowth = 1.2;
    double bossMargin = 1.05;
    double wheelWaitSeconds[2] = {0.5, 2.5};  // how long it watches the wheel before its ad

    static Habits Draw(std::mt19937& rng) {
        auto uniform = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng); };
        Habits h;
        h.cheaperFirst = uniform(0.6, 0.95);
        h.lowestMergeFirst = uniform(0.3, 1.0);
        h.columns = Columns(rng);
        h.rearrangeAfterLoss = uniform(0.2, 0.8);
        h.bossGrowth = uniform(1.1, 1.35);
        h.bossMargin = uniform(0.95, 1.15);
        h.wheelWaitSeconds[0] = uniform(0.3, 1.0);
        h.wheelWaitSeconds[1] = h.wheelWaitSeconds[0] + uniform(0.5, 2.5);
        return h;
    }
    // Most players put their best in the middle; some fill from one side, some anyhow.
    static std::array<int, COLUMNS> Columns(std::mt19937& rng) {
        static constexpr std::array<std::array<int, COLUMNS>, 4> LIKED = {
            {{2, 1, 3, 0, 4}, {2, 3, 1, 4, 0}, {1, 2, 3, 0, 4}, {0, 1, 2, 3, 4}}};
        std::array<int, COLUMNS> order =
            LIKED[std::uniform_int_distribution<size_t>(0, LIKED.size() - 1)(rng)];
        if (std::bernoulli_distribution(0.3)(rng)) std::shuffle(order.begin(), order.end(), rng);
        return order;
    }
};

// What the player remembers of a boss that beat it.
struct BossMemory {
    double need = 0;  // the army worth it waits for before trying again
};

class Player {
public:
    explicit Player(const PlayOptions& options)
        : _options(options),
          _seeded(options.seed),
          _choices(options.seed * 2654435761u + 97u),
          _habits(Habits::Draw(_choices)),
          _run(_data),
          _hand(_run),
          _screen(_run.World()) {
        _record.seed = options.seed;
        _record.kind = options.kind;
    }

    SeedRecord Play() {
        auto begin = std::chrono::steady_clock::now();
        try {
            Boot();
            PlayTutorial();
            while (_record.levelsWon < _goal) HomeVisit();
            _record.finished = true;
        } catch (const Stuck& stuck) {
            _record.stuckAt = stuck.what();
        }
        _record.adsWatched = sdk::AdNetwork::ShowRequests(sdk::EAdFormat::Rewarded);
        _record.frames = static_cast<long>(_run.App().FramesRun());
        _record.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        return _record;
    }

private:
    // ------------------------------------------------------------ what the kind takes up

    bool Merges() const { return _options.kind != EPlayerKind::NoMerge; }
    bool PlaysBonusLevels() const { return _options.kind != EPlayerKind::NoAds; }
    bool OpensBossList() const { return _options.kind != EPlayerKind::NoBossList; }
    bool TakesEveryAd() const { return _options.kind == EPlayerKind::EveryAd; }

    // ------------------------------------------------------------ the game, for the record only

    static Quillfen::GameManager& Game() { return *Quillfen::GameManager::I(); }
    static Quillfen::UserData& Profile() { return *Quillfen::UserData::I(); }
    static Quillfen::BattleManager& Battle() { return *Quillfen::BattleManager::I(); }
    static const Quillfen::LevelConfigSO& Levels() { return *Quillfen::MainManager::I()->levelConfigSO; }
    static EGameState State() { return Game().GameState.Value(); }
    static Quillfen::Slot& Cell(int index) { return e2e::PointerHand::Cell(index); }

    // A side of a battle in level-1 units: `worth` as its units are, `strength` with each unit's
    // scale of hit points and attack.
    static void Measure(const std::vector<BaseUnit*>& units, double& worth, double& strength, int& topLevel) {
        worth = strength = 0;
        topLevel = 0;
        for (const BaseUnit* unit : units) {
            worth += CampaignScreen::Worth(unit->UnitData()->level);
            strength += CampaignScreen::Worth(unit->UnitData()->level) * unit->StatScale();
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
            "seed " + std::to_string(_options.seed) + ", " + KindName(_options.kind) + " player";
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

    // ------------------------------------------------------------ hands and eyes

    void Until(const std::function<bool()>& done, int maxFrames, const std::string& what) {
        if (!_run.RunUntil(done, maxFrames)) Fail(what);
    }
    // `pulsing`: the control never stands still (the buy button's loss offer); it is pressed where it is.
    void Press(const std::string& path, int maxFrames = 10 * FPS, bool pulsing = false) {
        if (!_hand.Click(path, pulsing, maxFrames)) Fail("could not press " + path);
    }
    static bool Open(const char* view) { return Oxbrace::UIManager::I()->IsSpecificViewShown(view); }
    static std::function<bool()> Closed(const char* view) {
        return [view] { return !Open(view); };
    }
    void PressAndWaitClosed(const std::string& path, const char* view, int maxFrames = 10 * FPS) {
        Press(path);
        Until([&] { return !Open(view); }, maxFrames, std::string(view) + " did not close after " + path);
    }
    void OpenFromHome(const std::string& button, const char* view) {
        Press(button);
        Until([&] { return Open(view); }, 2 * FPS, std::string(view) + " did not open from " + button);
    }

    // The game's answer to an ad button when no ad is ready.
    bool AdRefused() const { return _screen.Text(MESSAGE + "messageText") == "Video Ads not available"; }
    void DismissRefusal() { PressAndWaitClosed(MESSAGE + "okButton", UIName::MESSAGE_POPUP); }

    // Presses an ad's button and waits until `paid` holds. A press the game did not take (a face that
    // had just changed) is pressed again. When the game says no ad is ready, the player closes the
    // message, waits a moment and tries once more. False when no ad came.
    bool WatchAd(const std::string& button, const std::function<bool()>& paid, bool pulsing = false) {
        for (int attempt = 0; attempt < 2; ++attempt) {
            bool taken = false;
            for (int press = 0; press < 3 && !taken; ++press) {
                Press(button, 10 * FPS, pulsing);
                taken =
                    _run.RunUntil([&] { return paid() || AdRefused() || AdUnderWay(); }, FACE_SETTLE_FRAMES);
            }
            if (!taken) Fail("presses on " + button + " brought no ad");
            Until([&] { return paid() || AdRefused(); }, AD_FRAMES,
                  "the ad of " + button + " neither paid nor was refused");
            if (!AdRefused()) return true;
            DismissRefusal();
            _hand.Frames(2 * FPS);
        }
        return false;
    }
    // An ad shows, or the game waits for one to load.
    static bool AdUnderWay() { return sdk::AdNetwork::IsOverlayShowing() || Open(UIName::LOADING_AD_POPUP); }

    SeenBoard MyBoard() const { return _screen.Board(CampaignScreen::PLAYER_GRID); }
    double MyWorth() const { return CampaignScreen::Worth(MyBoard()); }
    int MyUnits() const { return CampaignScreen::UnitCount(MyBoard()); }
    bool Chance(double p) { return std::bernoulli_distribution(std::clamp(p, 0.0, 1.0))(_choices); }
    template <class T>
    const T& Any(const std::vector<T>& items) {
        return items[std::uniform_int_distribution<size_t>(0, items.size() - 1)(_choices)];
    }

    // ------------------------------------------------------------ getting about

    void Boot() {
        Until([&] { return _run.GameSceneUp() && _run.IsActive(TUTORIAL + "/startButton"); }, 60 * FPS,
              "the tutorial of a fresh profile never came up");
        int rows = Levels().LevelCount();
        _record.levelRows = rows;
        _goal = _options.levels > 0 ? std::min(_options.levels, rows) : rows;
        _record.goal = _goal;
    }

    // Something covers the home screen for a moment: a fade, coins in flight, an ad.
    bool Busy() const {
        if (_run.IsActive(e2e::PointerHand::FADER) || sdk::AdNetwork::IsOverlayShowing()) return true;
        std::vector<Oxbrace::BaseUIView*> over =
            Oxbrace::UIManager::I()->GetOpenedViewsInLayer(Oxbrace::EUILayer::AlwaysOnTop);
        for (Oxbrace::BaseUIView* view : over)
            if (view->Identifier == UIName::MESSAGE_POPUP && !AdRefused())
                Fail("the game showed the message \"" + _screen.Text(MESSAGE + "messageText") + "\"");
        return !over.empty();
    }
    bool AtHome() const { return _screen.Home() || _run.IsActive(TUTORIAL + "/startButton"); }

    // Deals with whatever the game brings up until the home screen has stayed clear for `calmFrames`.
    void Settle(int calmFrames = CALM_FRAMES) {
        auto& ui = *Oxbrace::UIManager::I();
        int calm = 0;
        for (int frame = 0; calm < calmFrames; ++frame) {
            if (frame > 120 * FPS) Fail("the home screen never came back");
            if (AdRefused()) {
                DismissRefusal();
                calm = 0;
                continue;
            }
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

    // What this player does with a popup the game put up.
    void PutAway(Oxbrace::BaseUIView& popup) {
        const std::string id = popup.Identifier;
        const std::string card = "UIRoot/Popup/" + id + "/card/";
        const bool ad = TakesEveryAd() && _screen.Pressable(card + "adsButton");
        if (id == UIName::BOSS_WARNING_POPUP || id == UIName::BOSS_MODE_REWARD_POPUP ||
            id == UIName::RESULT_POPUP) {
            _hand.Frames(1);  // they go by themselves
        } else if (id == UIName::BOSS_MODE_POPUP) {
            if (_screen.Shown(BOSSES + "chestHighlightVFX"))
                OpenChest();
            else
                PressAndWaitClosed(BOSSES + "closeButton", UIName::BOSS_MODE_POPUP);
        } else if (id == UIName::BONUS_LEVEL_POPUP) {
            if (!PlaysBonusLevels() || !WatchAd(card + "playButton", Closed(UIName::BONUS_LEVEL_POPUP)))
                PressAndWaitClosed(card + "noThanksButton", UIName::BONUS_LEVEL_POPUP);
        } else if (id == UIName::MERGE_UNIT_POPUP) {
            if (!ad || !WatchAd(card + "adsButton", Closed(UIName::MERGE_UNIT_POPUP)))
                PressAndWaitClosed(card + "okButton", UIName::MERGE_UNIT_POPUP);
        } else if (id == UIName::REWARD_POPUP && ad) {
            if (!WatchAd(card + "adsButton", Closed(UIName::REWARD_POPUP)))
                PressAndWaitClosed(card + "closeButton", UIName::REWARD_POPUP);
        } else if (id == UIName::RATE_US_POPUP) {
            PressAndWaitClosed(card + "remindLaterButton", UIName::RATE_US_POPUP);
        } else if (id == UIName::DAILY_GIFT_POPUP && _screen.Shown(card + "claimButton")) {
            Press(card + "claimButton");
            _hand.Frames(2);
        } else if (id == UIName::ACHIEVEMENT_POPUP && _screen.Shown(GOALS_CLAIM)) {
            Press(GOALS_CLAIM);
            _hand.Frames(2);
        } else if (_run.World().FindByPath(card + "closeButton", true)) {
            PressAndWaitClosed(card + "closeButton", id.c_str());
        } else {
            Fail("no way out of " + id);
        }
    }

    // The free rewards the home screen points at: goals reached and the day's gift.
    void TakeFreeRewards() {
        if (_screen.Shown(GOALS_BUTTON + "/redDot/dot")) {
            OpenFromHome(GOALS_BUTTON, UIName::ACHIEVEMENT_POPUP);
            Settle();
        }
        if (_screen.Shown(GIFT_BUTTON + "/redDot/dot")) {
            OpenFromHome(GIFT_BUTTON, UIName::DAILY_GIFT_POPUP);
            Settle();
        }
    }

    // The offers that fly across the home screen after a win, or rest on it once they have flown.
    void TakeFlyOffers() {
        struct Offer {
            const char* flying;
            const char* resting;
            const char* popup;
            const char* claim;
        };
        static constexpr Offer OFFERS[] = {
            {"flyCoinOfferButton", "coinOfferButton", UIName::EXTRA_CASH_POPUP, "adsButton"},
            {"flyUnitOfferButton", "unitOfferButton", UIName::EXTRA_UNIT_POPUP, "claimButton"},
        };
        for (const Offer& offer : OFFERS) {
            const std::string flying = BUTTONS + "/" + offer.flying;
            const std::string resting = BUTTONS + "/" + offer.resting;
            const bool inFlight = _screen.Shown(flying);
            if (!inFlight && !_screen.Shown(resting)) continue;
            if (!_hand.Click(inFlight ? flying : resting, inFlight, 10 * FPS)) continue;  // it flew off
            if (!_run.RunUntil([&] { return Open(offer.popup); }, 2 * FPS)) continue;
            if (!WatchAd(Card(offer.popup) + offer.claim, Closed(offer.popup)))
                PressAndWaitClosed(Card(offer.popup) + "closeButton", offer.popup);
            Settle();
        }
    }

    // ------------------------------------------------------------ the board

    bool BubbleOnBoard() {
        std::vector<Quillfen::BubbleOfferButton*> bubbles;
        _run.World().FindAll(bubbles);
        return !bubbles.empty();
    }

    // Drags the unit of `from` onto `to`, as a person does, once nothing lies over the board: a unit
    // offer bubble floats over the cells around its own and takes a press there as a wish for its ad,
    // and a drop on one does nothing, so the player lets it run out (it does in a few seconds).
    void Drag(int from, int to) {
        engine::Vec2 a = e2e::PointerHand::OnScreen(Cell(from));
        engine::Vec2 b = e2e::PointerHand::OnScreen(Cell(to));
        Until([&] { return !Busy() && !BubbleOnBoard() && engine::UISystem::Raycast(a) == nullptr; },
              10 * FPS, "something lay over the board");
        _hand.Drag(a, b);
    }

    // Two units of one family and level that it would merge next, the one to drag first.
    std::optional<std::pair<int, int>> MergePair() {
        const SeenBoard board = MyBoard();
        std::vector<std::pair<int, int>> pairs;
        int lowest = TOP_LEVEL;
        for (int i = 0; i < CELLS; ++i)
            for (int j = i + 1; j < CELLS; ++j) {
                const SeenUnit& a = board[static_cast<size_t>(i)];
                if (a.Empty() || a.level >= TOP_LEVEL || !(a == board[static_cast<size_t>(j)])) continue;
                pairs.emplace_back(i, j);
                lowest = std::min(lowest, a.level);
            }
        if (pairs.empty()) return std::nullopt;
        if (Chance(_habits.lowestMergeFirst))
            std::erase_if(pairs,
                          [&](const auto& p) { return board[static_cast<size_t>(p.first)].level != lowest; });
        std::pair<int, int> pair = Any(pairs);
        if (Chance(0.5)) std::swap(pair.first, pair.second);
        return pair;
    }

    void MergeEveryPair() {
        while (auto pair = MergePair()) {
            int before = MyUnits();
            Drag(pair->first, pair->second);
            if (MyUnits() != before - 1) Fail("a drag onto a unit of the same kind merged nothing");
            Settle(2);  // a first-time unit brings up its popup
        }
    }

    // The buy button it presses next (0 melee, 1 ranged), or none. `adTaken`: the families whose ad it
    // watched this visit.
    std::optional<int> NextBuy(std::array<bool, 2>& adTaken) {
        const std::array<SeenBuyButton, 2> faces = {_screen.BuyButton(true), _screen.BuyButton(false)};
        auto with = [&](EFace face) {
            std::vector<int> families;
            for (int i = 0; i < 2; ++i)
                if (faces[static_cast<size_t>(i)].face == face) families.push_back(i);
            return families;
        };
        if (std::vector<int> free = with(EFace::Free); !free.empty()) return free.front();
        std::vector<int> priced = with(EFace::Price);
        if (priced.size() == 2) {
            if (faces[0].price == faces[1].price) return Chance(0.5) ? 0 : 1;
            const int cheaper = faces[0].price < faces[1].price ? 0 : 1;
            return Chance(_habits.cheaperFirst) ? cheaper : 1 - cheaper;
        }
        if (!priced.empty()) return priced.front();
        if (!TakesEveryAd()) return std::nullopt;
        if (std::vector<int> offer = with(EFace::Offer); !offer.empty()) return offer.front();
        for (int family : with(EFace::Ad))
            if (!adTaken[static_cast<size_t>(family)]) {
                adTaken[static_cast<size_t>(family)] = true;
                return family;
            }
        return std::nullopt;
    }

    void Buy(int family) {
        const std::string& path = family == 0 ? BUY_MELEE : BUY_RANGED;
        const EFace face = _screen.BuyButton(family == 0).face;
        const bool ad = face == EFace::Ad || face == EFace::Offer;
        const int before = MyUnits();
        if (ad) {
            WatchAd(
                path, [&] { return MyUnits() > before; }, face == EFace::Offer);
            return;
        }
        for (int tries = 0; tries < 3; ++tries) {
            Press(path);
            if (_run.RunUntil([&] { return MyUnits() > before; }, FACE_SETTLE_FRAMES)) return;
        }
        Fail("presses on " + path + " bought nothing");
    }

    // Melee units to the front and ranged units to the back, each family strongest first in the
    // columns it likes. Units of one family and level are alike, so a cell that already holds the unit
    // it wants keeps it.
    void Arrange() {
        const SeenBoard board = MyBoard();
        std::vector<SeenUnit> melee, ranged;
        for (const SeenUnit& unit : board)
            if (!unit.Empty()) (unit.melee ? melee : ranged).push_back(unit);
        auto strongestFirst = [](const SeenUnit& a, const SeenUnit& b) { return a.level > b.level; };
        std::stable_sort(melee.begin(), melee.end(), strongestFirst);
        std::stable_sort(ranged.begin(), ranged.end(), strongestFirst);
        std::vector<int> front, back;
        for (int row = 0; row < ROWS; ++row)
            for (int column : _habits.columns) {
                front.push_back(row * COLUMNS + column);
                back.push_back((ROWS - 1 - row) * COLUMNS + column);
            }
        std::vector<std::pair<int, SeenUnit>> wanted;
        std::array<bool, CELLS> taken{};
        for (size_t i = 0; i < melee.size(); ++i) {
            wanted.emplace_back(front[i], melee[i]);
            taken[static_cast<size_t>(front[i])] = true;
        }
        size_t next = 0;
        for (int cell : back)
            if (!taken[static_cast<size_t>(cell)] && next < ranged.size())
                wanted.emplace_back(cell, ranged[next++]);

        std::array<bool, CELLS> placed{};
        for (const auto& [cell, unit] : wanted) {
            SeenBoard now = MyBoard();
            if (!(now[static_cast<size_t>(cell)] == unit)) {
                int from = -1;
                for (int i = 0; i < CELLS && from < 0; ++i)
                    if (!placed[static_cast<size_t>(i)] && i != cell && now[static_cast<size_t>(i)] == unit)
                        from = i;
                if (from < 0) Fail("lost track of a unit while arranging the board");
                Drag(from, cell);
                if (!(MyBoard()[static_cast<size_t>(cell)] == unit)) Fail("a drag did not move a unit");
            }
            placed[static_cast<size_t>(cell)] = true;
        }
    }

    void PrepareBoard() {
        if (Merges()) MergeEveryPair();
        std::array<bool, 2> adTaken{};
        while (std::optional<int> family = NextBuy(adTaken)) {
            Buy(*family);
            if (Merges()) MergeEveryPair();
        }
        Arrange();
    }

    // ------------------------------------------------------------ fights

    // Presses `start`, watches the battle and collects its result. True for a win, as the result
    // screen said.
    bool Fight(const std::string& start, EFight fight, const std::string& what, int coinsBefore) {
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
        double armyStrength = 0;
        Measure(battle.PlayerUnits, r.army, armyStrength, r.armyTopLevel);
        Measure(battle.EnemyUnits, r.enemyWorth, r.enemy, r.enemyTopLevel);
        Until([] { return State() == EGameState::Win || State() == EGameState::Lose; }, LONGEST_BATTLE_FRAMES,
              "the battle never ended");
        r.seconds = battle.EndBattleTime() - battle.StartBattleTime();
        r.hpLeft = HpLeft(battle.PlayerUnits);
        r.won = CollectResult();
        r.coinsAfter = Profile().Coin();
        _record.battles.push_back(r);

        const bool campaign = fight == EFight::Level || fight == EFight::BossLevel;
        if (r.won) {
            _tries.erase(key);
            if (campaign) ++_record.levelsWon;
        } else {
            if (campaign && r.attempt >= _options.maxTries)
                throw Stuck(std::string(FightName(fight)) + " " + std::to_string(r.level) + " lost " +
                            std::to_string(r.attempt) + " times");
            if (Chance(_habits.rearrangeAfterLoss)) _habits.columns = Habits::Columns(_choices);
        }
        Settle();
        return r.won;
    }

    // The result screen: the plain collect, or for a player who takes every ad the wheel's ad, pressed
    // when it has watched the arrow for a moment.
    bool CollectResult() {
        Until([&] { return _screen.Shown(RESULT + "adsButton"); }, 15 * FPS, "no result screen");
        const bool won = _screen.Shown(RESULT + "winGroup");
        if (TakesEveryAd()) {
            const double wait = std::uniform_real_distribution<double>(_habits.wheelWaitSeconds[0],
                                                                       _habits.wheelWaitSeconds[1])(_choices);
            _hand.Frames(static_cast<int>(wait * FPS));
            if (WatchAd(RESULT + "adsButton", Closed(UIName::RESULT_POPUP))) return won;
        }
        Press(RESULT + "collectButton", 15 * FPS);
        return won;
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
        Drag(12, 2);
        for (; _record.levelsWon < 1; coins = Profile().Coin()) FightLevel(TUTORIAL + "/startButton", coins);
        Press(TUTORIAL + "/buyMeleeButton");
        Drag(12, 2);
        Settle(2);
        for (; _record.levelsWon < 2; coins = Profile().Coin()) FightLevel(TUTORIAL + "/startButton", coins);
    }

    // ------------------------------------------------------------ the boss list

    // A chest waits on the boss list: open it and let its reward screen pay.
    void OpenChest() {
        Press(BOSSES + "chestButton");
        Until([&] { return Open(UIName::BOSS_MODE_REWARD_POPUP); }, FPS, "the boss chest paid nothing");
        Until([&] { return !Open(UIName::BOSS_MODE_REWARD_POPUP); }, 20 * FPS, "the boss reward never went");
    }

    // Whether a look at the boss list could come to anything: a boss it has not beaten that its army
    // may now take on.
    bool WorthLookingAtBosses() const {
        if (_allBossesBeaten || !_screen.Shown(BOSS_BUTTON)) return false;
        auto known = _bosses.find(_nextBoss);
        return known == _bosses.end() || MyWorth() >= known->second.need;
    }

    // Opens the boss list, opens a waiting chest, and sets up the fight of the first boss not beaten
    // when it means to take it on; its name, or empty when it closed the list again.
    std::string SetUpBossFight() {
        OpenFromHome(BOSS_BUTTON, UIName::BOSS_MODE_POPUP);
        _hand.Frames(FPS / 2);  // the list slides in
        for (int look = 0; look < 2 * CELLS; ++look) {
            if (_screen.Shown(BOSSES + "chestHighlightVFX")) {
                OpenChest();
                continue;
            }
            if (_screen.Shown(BOSSES + "fightButton")) {
                _nextBoss = _screen.Text(BOSSES + "bossNameText");
                auto known = _bosses.find(_nextBoss);
                if (known != _bosses.end() && MyWorth() < known->second.need) break;
                PressAndWaitClosed(BOSSES + "fightButton", UIName::BOSS_MODE_POPUP);
                Settle();  // the warning
                return _nextBoss;
            }
            if (!_screen.Pressable(BOSSES + "rightButton")) {
                _allBossesBeaten = true;
                break;
            }
            Press(BOSSES + "rightButton");
        }
        PressAndWaitClosed(BOSSES + "closeButton", UIName::BOSS_MODE_POPUP);
        return "";
    }

    void FightBoss(const std::string& name, int coinsBefore) {
        const double mine = MyWorth();
        const double theirs = CampaignScreen::Worth(_screen.Board(CampaignScreen::ENEMY_GRID));
        if (!Fight(START, EFight::Boss, name, coinsBefore))
            _bosses[name].need = std::max(mine * _habits.bossGrowth, theirs * _habits.bossMargin);
    }

    // ------------------------------------------------------------ a visit home

    // Home from a fight: rewards first, then spend, then play what is set up: the bonus level, a boss
    // it means to take on, else the next level.
    void HomeVisit() {
        Settle();
        if (TakesEveryAd()) TakeFlyOffers();
        TakeFreeRewards();
        int coins = Profile().Coin();
        PrepareBoard();
        if (_screen.BonusFight()) {
            const auto& bonus = *Quillfen::BonusLevelManager::I();
            const auto& row = bonus.Table()->GetLevelBonusData(bonus.BonusLevelIndex() - 1);
            Fight(START, EFight::Bonus, std::to_string(row.id), coins);
            return;
        }
        if (OpensBossList() && WorthLookingAtBosses()) {
            const std::string boss = SetUpBossFight();
            if (!boss.empty()) {
                FightBoss(boss, coins);
                return;
            }
        }
        FightLevel(START, coins);
    }

    PlayOptions _options;
    SeededRandom _seeded;
    std::mt19937 _choices;  // the player's own: its choices never disturb the game's draws
    Habits _habits;
    e2e::DataFolder _data;
    e2e::GameRun _run;
    e2e::PointerHand _hand;
    CampaignScreen _screen;
    SeedRecord _record;
    int _goal = 0;
    std::map<std::string, int> _tries;          // losses in a row of each fight not yet won
    std::map<std::string, BossMemory> _bosses;  // the bosses that beat it, by name
    std::string _nextBoss;                      // the boss the list offered last
    bool _allBossesBeaten = false;
};

}  // namespace

SeedRecord PlayCampaign(const PlayOptions& options) {
    return Player(options).Play();
}

}  // namespace campaign
