/*
 * Gives each game event a class that passes a fixed event name to the base and, where it has
 * fields, hands them over through GetParams. Values arrive as finished text and are moved into
 * public fields. GetParams builds a new list on each call, so a field changed after construction
 * shows up in the next one. The last three events consist of a name only and leave GetParams to
 * the base.
 */
#pragma once

#include <map>
#include <string>

#include "services/analytics/AnalyticEventBase.h"

namespace Quillfen {

// The game's own events. Each record's fields become its parameters, in the order listed.
struct AnalyticEventModel {
    using Base = Dastrel::Libs::AnalyticEventBase;
    using Params = Dastrel::Libs::AnalyticParams;

    // The event is known outside by its string, not by its class. Renaming the class is harmless,
    // while changing "level_start" makes it a different event.
    class LevelStartEvent : public Base {
    public:
        std::string level;
        // Explicit, so a bare string can't turn into an event by accident.
        explicit LevelStartEvent(std::string levelText) : Base("level_start"), level(std::move(levelText)) {}
        Params GetParams() const override {
            Params params;
            AddParam(params, "level", level);
            return params;
        }
    };

    class LevelWinEvent : public Base {
    public:
        std::string level;
        std::string time;
        // Level first, then time: both are strings, so the compiler won't catch a swap.
        LevelWinEvent(std::string levelText, std::string timeText)
            : Base("level_win"), level(std::move(levelText)), time(std::move(timeText)) {}
        Params GetParams() const override {
            Params params;
            AddParam(params, "level", level);
            AddParam(params, "time", time);
            return params;
        }
        // What the attribution service is told of a win.
        std::map<std::string, std::string> ToAttributionValues() const { return {{"time", time}}; }
    };

    // Carries the same parameters as a win but has no values for attribution.
    class LevelLoseEvent : public Base {
    public:
        std::string level;
        std::string time;
        LevelLoseEvent(std::string levelText, std::string timeText)
            : Base("level_lose"), level(std::move(levelText)), time(std::move(timeText)) {}
        Params GetParams() const override {
            Params params;
            AddParam(params, "level", level);
            AddParam(params, "time", time);
            return params;
        }
    };

    class RewardedVideoShowEvent : public Base {
    public:
        std::string level;
        std::string placement;
        RewardedVideoShowEvent(std::string levelText, std::string placementName)
            : Base("rewarded_video_show"), level(std::move(levelText)), placement(std::move(placementName)) {}
        Params GetParams() const override {
            Params params;
            AddParam(params, "level", level);
            AddParam(params, "placement", placement);
            return params;
        }
    };

    // Uses the same parameter keys as the rewarded video event, so only the event name tells the
    // two apart.
    class InterstitialShowEvent : public Base {
    public:
        std::string level;
        std::string placement;
        InterstitialShowEvent(std::string levelText, std::string placementName)
            : Base("interstitial_show"), level(std::move(levelText)), placement(std::move(placementName)) {}
        Params GetParams() const override {
            Params params;
            AddParam(params, "level", level);
            AddParam(params, "placement", placement);
            return params;
        }
    };

    // Nothing here counts views; the six is only part of the name, and the caller decides when it
    // is reached.
    class ReachSixRewardedVideoEvent : public Base {
    public:
        ReachSixRewardedVideoEvent() : Base("rv_reach_6_show") {}
    };

    // Here too the caller does the counting, up to eight.
    class ReachEightInterstitialShowEvent : public Base {
    public:
        ReachEightInterstitialShowEvent() : Base("inter_reach_8_show") {}
    };

    // Holds no date or day count, so the caller has to know that the day has come.
    class DayThreeLogin : public Base {
    public:
        DayThreeLogin() : Base("day_3_login") {}
    };
};

}  // namespace Quillfen
