/*
 * Forms the game's events and user properties, and keeps the totals behind them in the saved
 * record. Awake finds the client, Init starts it and waits for the remote configuration, and
 * LogEvent and SetUserProperty are the two exits through which everything is sent. Both do nothing
 * without a client, so callers need no check of their own. Methods that change the record mark it
 * changed before they send, so counts and totals advance even in a run without analytics.
 */
#include "game/Main/GameAnalytics.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>
#include <optional>
#include <sstream>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/time/DateTime.h"
#include "framework/Helper/TimeUtils.h"
#include "framework/Save/SaveLoadReport.h"
#include "game/Main/AnalyticEventModel.h"
#include "game/Main/UserData.h"

namespace Quillfen {

namespace {

using Dastrel::Libs::AnalyticsManager;

// A default stream writes up to six significant digits and drops trailing zeros: 5.0 becomes "5",
// 12.5 stays "12.5" and 123.4567 becomes "123.457".
template <class T>
std::string DefaultText(T value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

// Totals only grow; a lifetime of coins never wraps round to a negative total.
int AddClamped(int total, int amount) {
    // The sum is formed in 64 bits because overflow of a signed int is undefined. 2147483647 plus
    // 1 is held exactly here and then clamped back to 2147483647.
    const int64_t sum = static_cast<int64_t>(total) + amount;
    return static_cast<int>(
        std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

void GameAnalytics::Awake() {
    Oxbrace::SingletonMono<GameAnalytics>::Awake();
    _analyticsManager = GetComponent<AnalyticsManager>();
}

// ---------------------------------------------------------------- start

engine::Routine GameAnalytics::Init() {
    // Start-up's routine runs this; the facade may be gone by the time it resumes, so only locals are
    // used after a wait.
    engine::Ref<AnalyticsManager> client = _analyticsManager;
    if (!client) {
        engine::Debug::LogError(
            "GameAnalytics: no analytics client beside the facade; the game runs without analytics");
        co_return;
    }
    client->Init();
    // Unscaled time keeps the limit at five real seconds even if the game's clock is slowed or
    // stopped.
    const double giveUpAt = engine::Time::UnscaledSeconds() + CLIENT_START_WAIT_SECONDS;
    // The reference is tested again after each frame because the client can be destroyed while
    // this routine is suspended.
    while (client && !client->IsInitialized()) {
        // The check may answer between the two reads: only a finished check that did not start the
        // client means there is nothing to wait for.
        if (client->IsStartFinished()) {
            if (client->IsInitialized()) break;
            co_return;  // the client has said why
        }
        if (engine::Time::UnscaledSeconds() >= giveUpAt) {
            engine::Debug::LogError("GameAnalytics: the analytics client did not start within " +
                                    DefaultText(CLIENT_START_WAIT_SECONDS) +
                                    " s; the game goes on without it");
            co_return;
        }
        co_await engine::NextFrame();
    }
    if (!client) co_return;

    // The flag is shared because the fetch may answer after this routine has ended. The handler
    // ignores the success value, so a failed fetch ends the wait as well.
    auto fetched = std::make_shared<bool>(false);
    client->FetchDataAsync(
        {{"UMP_enable", std::any(1)}}, [fetched](bool) { *fetched = true; }, MINIMUM_FETCH_INTERVAL_MS);
    while (!*fetched && client) co_await engine::NextFrame();
    co_await engine::NextFrame();
}

int GameAnalytics::GetUMPRemoteConfig() const {
    if (!_analyticsManager) return 0;
    const double value = _analyticsManager->GetRemoteValue("UMP_enable").DoubleValue();
    // The negated test also catches NaN, which fails both comparisons. Converting a double outside
    // the range of int is undefined, so such values give 0; within the limits the fraction is cut
    // off, so 1.9 gives 1.
    if (!(value > std::numeric_limits<int>::min() && value < std::numeric_limits<int>::max())) return 0;
    return static_cast<int>(value);
}

// ---------------------------------------------------------------- events

std::string GameAnalytics::LevelText() const {
    // The profile counts levels from 0 and the events from 1, so level 0 is reported as "1".
    return std::to_string(UserData::I()->CurLevel() + 1);
}

void GameAnalytics::LogEvent(const Dastrel::Libs::AnalyticEventBase& analyticEvent) {
    if (_analyticsManager) _analyticsManager->LogEventIgnoreAllNull(analyticEvent);
}

void GameAnalytics::SetUserProperty(const std::string& key, const std::string& value) {
    if (_analyticsManager) _analyticsManager->SetAnalyticsUserProperties(key, value);
}

void GameAnalytics::LogEventBattleStart() {
    LogEvent(AnalyticEventModel::LevelStartEvent(LevelText()));
}

void GameAnalytics::LogEventBattleResult(bool isPlayerWin, float time) {
    const std::string timeText = DefaultText(time);
    if (isPlayerWin)
        LogEvent(AnalyticEventModel::LevelWinEvent(LevelText(), timeText));
    else
        LogEvent(AnalyticEventModel::LevelLoseEvent(LevelText(), timeText));
}

void GameAnalytics::UpdateUserRewardVideoViews() {
    _saveData.rewardVideoViews = AddClamped(_saveData.rewardVideoViews, 1);
    MarkChanged();
    // Equality rather than "at least" makes this fire once: the count moves up by one, so it
    // passes from 5 to 6 a single time, and it is saved, so a restart does not repeat it.
    if (_saveData.rewardVideoViews == REWARD_VIDEO_LOG_MILESTONE)
        LogEvent(AnalyticEventModel::ReachSixRewardedVideoEvent());
}

void GameAnalytics::LogEventRewaredVideoShow(const std::string& placement) {
    LogEvent(AnalyticEventModel::RewardedVideoShowEvent(LevelText(), placement));
}

void GameAnalytics::UpdateUserInterstitialAdViews() {
    _saveData.interstitialAdViews = AddClamped(_saveData.interstitialAdViews, 1);
    MarkChanged();
    // Works like the rewarded milestone, at the eighth displayed interstitial. GameAds calls this
    // before LogEventInterstitialShow, so the milestone event precedes that ad's own event.
    if (_saveData.interstitialAdViews == INTERSTITIAL_AD_LOG_MILESTONE)
        LogEvent(AnalyticEventModel::ReachEightInterstitialShowEvent());
}

void GameAnalytics::LogEventInterstitialShow(const std::string& placement) {
    LogEvent(AnalyticEventModel::InterstitialShowEvent(LevelText(), placement));
}

// ---------------------------------------------------------------- user properties

void GameAnalytics::SetLevelReachUserProperties(int value) {
    // Widening before adding 1 keeps the largest int from overflowing. Unlike the spend and earn
    // totals, the new level replaces the old one.
    _saveData.levelReach = std::to_string(static_cast<int64_t>(value) + 1);
    MarkChanged();
    SetUserProperty("level_reach", _saveData.levelReach);
}

void GameAnalytics::SetTotalSpendUserProperties(int value) {
    // The argument is the amount of this one spending, not the total: 100 followed by 250 reports
    // "350".
    _saveData.totalSpent = AddClamped(_saveData.totalSpent, value);
    MarkChanged();
    SetUserProperty("total_spend", std::to_string(_saveData.totalSpent));
}

void GameAnalytics::SetTotalEarnUserProperties(int value) {
    // Adds the amount just earned, as for spending; coins spent are not subtracted here.
    _saveData.totalEarn = AddClamped(_saveData.totalEarn, value);
    MarkChanged();
    SetUserProperty("total_earn", std::to_string(_saveData.totalEarn));
}

void GameAnalytics::SetDaysPlayingUserProperties(const std::string& value) {
    _saveData.daysPlaying = value;
    MarkChanged();
    SetUserProperty("days_playing", value);
}

void GameAnalytics::AnalyticUserLoginTime() {
    const engine::DateTime now = Oxbrace::TimeUtils::GetCurrentTime(false);
    std::optional<engine::DateTime> first = engine::DateTime::Parse(_saveData.firstLogin);
    // Missing, unreadable and default dates all start the count at the present moment, so the day
    // count of that call is 0. Only text that is present but unreadable is logged; an empty one is
    // normal for a new profile.
    if (!first || *first == engine::DateTime()) {
        if (!first && !_saveData.firstLogin.empty())
            engine::Debug::LogError(
                "GameAnalytics: the saved first login \"" + _saveData.firstLogin +
                "\" is not a date (yyyy-MM-dd HH:mm:ss); counting the days of play from now");
        first = now;
        _saveData.firstLogin = now.ToString();
        MarkChanged();
    }
    // A clock set back before the first login is not a negative count of days.
    const double days = std::max<int64_t>(0, now.TotalMilliseconds() - first->TotalMilliseconds()) /
                        static_cast<double>(engine::DateTime::MS_PER_DAY);
    // The count keeps its fraction: 36 hours after the first login it is sent as "1.5".
    SetUserProperty("days_playing", DefaultText(days));
    // Marked only once it can be sent: a run without analytics does not use the milestone up.
    const bool canSend = _analyticsManager && _analyticsManager->IsInitialized();
    // The window runs from 2 up to but not including 3 days. A login after 50 hours, about 2.08
    // days, meets it; one after 47 or 72 hours does not.
    if (canSend && !_saveData.dayThreeLoginLogged && days >= LOGIN_DAY_LOG_MILESTONE - 1 &&
        days < LOGIN_DAY_LOG_MILESTONE) {
        _saveData.dayThreeLoginLogged = true;
        MarkChanged();
        LogEvent(AnalyticEventModel::DayThreeLogin());
    }
}

std::string GameAnalytics::GetDevKey() {
    // getenv returns null when the variable is not set, and building a string from null is
    // undefined, so that case leaves first.
    const char* value = std::getenv(DEV_KEY_ENV);
    if (!value) return "";
    const std::string key(value);
    // A key of another length or with other characters is treated like a missing one. The lambda
    // takes unsigned char because isalnum is undefined for negative values, which a plain char can
    // hold.
    const bool valid = key.size() == 22 && std::all_of(key.begin(), key.end(),
                                                       [](unsigned char c) { return std::isalnum(c) != 0; });
    return valid ? key : "";
}

// ---------------------------------------------------------------- saving

void GameAnalytics::OnSetData(bool hadText) {
    // A record that came without saved text is marked changed although its fields still hold their
    // defaults. The loop below then checks the four counters in either case, and each correction
    // marks the record too, so a total read as -50 goes on as 0.
    if (!hadText) MarkChanged();
    // Running totals only grow; a negative one would be reported as it stands.
    for (auto [field, total] :
         {std::pair{"totalSpent", &_saveData.totalSpent}, std::pair{"totalEarn", &_saveData.totalEarn},
          std::pair{"rewardVideoViews", &_saveData.rewardVideoViews},
          std::pair{"interstitialAdViews", &_saveData.interstitialAdViews}})
        if (Oxbrace::SaveLoadReport::Clamp(SAVE_KEY, field, *total, 0, std::numeric_limits<int>::max()))
            MarkChanged();
}

}  // namespace Quillfen
