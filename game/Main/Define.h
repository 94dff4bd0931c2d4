/*
 * Gathers the fixed numbers and texts that would otherwise be repeated as literals, grouped in
 * nested structs that serve only as name scopes. The constexpr members are implicitly inline, so
 * many sources can include this header without a separate definition for them. The starting board
 * is a grid object instead, so it is reached through a function that returns a reference. GameAds
 * shows the typical use: it takes its popup identifier and its message text from here.
 */
#pragma once

#include "game/Core/Grid/GridData.h"

namespace Quillfen {

// The game's constant tables, used by name across the game and its screens.
struct Define {
    // As a clock scale, 1.3 lets 13 seconds of scaled time pass in 10 real seconds. The 30-second
    // interstitial gap of GameAds, counted in game time, would then run out after about 23 real
    // seconds.
    static constexpr float BATTLE_TIME_SCALE = 1.3f;
    // By CoinCalculator::GetUnitPrice a unit costs 160 while its family's count is 0, which leaves
    // 140 of these 300. That covers neither a second of the same family at 288 nor a first of the
    // other at 160.
    static constexpr int INIT_COIN = 300;

    // A new profile's board: "K1" in slot 12 and "V1" in slot 14.
    static const GridData& INIT_PLAYER_GRID_DATA();

    // Scene names are plain text, so the compiler does not notice when one differs from the scene
    // it stands for; rename both together.
    struct SceneName {
        static constexpr const char* SPLASH = "Splash";
        static constexpr const char* MAIN = "Main";
        static constexpr const char* GAME = "Game";
    };

    // View identifiers; each is its view's class name, except PVPMatchPopup which opens as
    // "PVPMatchingPopup".
    struct UIName {
        // These identifiers reach UIManager as text. Opening and closing a view must use the same
        // constant, as GameAds does with LOADING_AD_POPUP, because a mismatch still compiles.
        static constexpr const char* CHEAT_UI = "CheatUI";
        static constexpr const char* LOADING_UI = "LoadingUI";
        static constexpr const char* COIN_FLY_UI = "CoinFlyUI";
        static constexpr const char* PVP_POINT_FLY_UI = "PVPPointFlyUI";
        static constexpr const char* FADER_UI = "FaderUI";
        static constexpr const char* GAME_MENU = "GameMenu";
        static constexpr const char* PVP_MENU = "PVPMenu";
        static constexpr const char* GAME_TUTORIAL_MENU = "GameTutorialMenu";
        static constexpr const char* RESULT_POPUP = "ResultPopup";
        static constexpr const char* GACHA_POPUP = "GachaPopup";
        // GameAds does not pass this identifier itself; its message goes through
        // MessagePopup::Show.
        static constexpr const char* MESSAGE_POPUP = "MessagePopup";
        static constexpr const char* FREE_UNIT_POPUP = "FreeUnitPopup";
        static constexpr const char* REWARD_POPUP = "RewardPopup";
        static constexpr const char* DAILY_GIFT_POPUP = "DailyGiftPopup";
        static constexpr const char* MERGE_UNIT_POPUP = "MergeUnitPopup";
        static constexpr const char* REFUND_POPUP = "RefundPopup";
        static constexpr const char* RATE_US_POPUP = "RateUsPopup";
        // GameAds opens this before the half-second pause ahead of an interstitial and closes it
        // when the result arrives, whether or not an ad was displayed.
        static constexpr const char* LOADING_AD_POPUP = "LoadingAdPopup";
        static constexpr const char* ACHIEVEMENT_POPUP = "AchievementPopup";
        static constexpr const char* MY_COLLECTION_POPUP = "MyCollectionPopup";
        static constexpr const char* SETTINGS_POPUP = "SettingsPopup";
        static constexpr const char* SHOP_POPUP = "ShopPopup";
        static constexpr const char* BOSS_MODE_REWARD_POPUP = "BossModeRewardPopup";
        static constexpr const char* EXTRA_CASH_POPUP = "ExtraCashPopup";
        static constexpr const char* EXTRA_UNIT_POPUP = "ExtraUnitPopup";
        static constexpr const char* SELECT_MODE_POPUP = "SelectModePopup";
        static constexpr const char* NO_ENERGY_POPUP = "NoEnergyPopup";
        static constexpr const char* BOSS_MODE_POPUP = "BossModePopup";
        static constexpr const char* BOSS_WARNING_POPUP = "BossWarningPopup";
        static constexpr const char* PVP_RANKING_POPUP = "PVPRankingPopup";
        static constexpr const char* PVP_REWARD_POPUP = "PVPRewardPopup";
        static constexpr const char* PVP_MATCHING_POPUP = "PVPMatchingPopup";
        static constexpr const char* PVP_RESULT_POPUP = "PVPResultPopup";
        static constexpr const char* BONUS_LEVEL_POPUP = "BonusLevelPopup";
        static constexpr const char* SKILLS_OFFER_POPUP = "SkillsOfferPopup";
    };

    // The layer names are text with capitals inside, such as "DeadUnit"; using the constants keeps
    // that spelling in one place.
    struct SortingLayersName {
        static constexpr const char* UNIT = "Unit";
        static constexpr const char* DEAD_UNIT = "DeadUnit";
        static constexpr const char* PICKED_UNIT = "PickedUnit";
    };

    // Clip names; the mixed case is part of each key.
    struct SoundName {
        static constexpr const char* BGM_BATTLE = "bgm_Battle";
        static constexpr const char* BGM_BOSS = "bgm_Boss";
        static constexpr const char* SFX_BUTTON = "sfx_Button";
        static constexpr const char* SFX_BIGBANG = "sfx_Bigbang";
        static constexpr const char* SFX_BUY = "sfx_Buy";
        static constexpr const char* SFX_COIN_COLLECT = "sfx_Coin_Collect";
        static constexpr const char* SFX_FREEZE = "sfx_Freeze";
        // The two melee clips differ only in their final digit, while SFX_HIT_RANGE has no number,
        // so a key built from a stem and a number works for melee hits alone.
        static constexpr const char* SFX_HIT_MELEE_1 = "sfx_Hit_Melee_1";
        static constexpr const char* SFX_HIT_MELEE_2 = "sfx_Hit_Melee_2";
        static constexpr const char* SFX_HIT_RANGE = "sfx_Hit_Range";
        static constexpr const char* SFX_LOSE = "sfx_Lose";
        static constexpr const char* SFX_MERGE = "sfx_Merge";
        static constexpr const char* SFX_UFO = "sfx_UFO";
        static constexpr const char* SFX_WARNING = "sfx_Warning";
        static constexpr const char* SFX_WIN = "sfx_Win";
        static constexpr const char* SFX_GACHA = "sfx_Gacha";
        // From here on the keys are lower case throughout, unlike "sfx_Merge" and "sfx_Gacha"
        // above. No single rule turns a constant's name into its key, so copy the key exactly.
        static constexpr const char* SFX_MERGE_NEW_UNIT = "sfx_merge_new_unit";
        static constexpr const char* SFX_START_BATTLE = "sfx_start_battle";
        static constexpr const char* SFX_FIND_MATCH = "sfx_find_match";
        static constexpr const char* SFX_COUNTDOWN = "sfx_countdown";
    };

    // In ADS_BUNDLE_REMAINING the closing colour tag is fixed text, while {0} lands between the
    // angle brackets of the opening one. The colour argument therefore comes without brackets of
    // its own; counts of 2 and 5 read as 2/5 in that colour.
    struct KeyText {
        static constexpr const char* NO_EMPTY_SLOT = "No empty slot!";
        static constexpr const char* AD_LIMIT_REACHED = "Ad limit reached";
        // {0} a rich-text colour, {1} and {2} counts.
        static constexpr const char* ADS_BUNDLE_REMAINING = "Remaining\n Today\n (<{0}>{1}/{2}</color>)";
        // GameAds shows this when a rewarded request fails without the player having closed the
        // ad, but not when the request is refused because another rewarded ad is still open.
        static constexpr const char* VIDEO_ADS_NOT_AVAILABLE = "Video Ads not available";
        static constexpr const char* INTERNET_NOT_AVAILABLE = "Internet not available";
        // When the save cannot be written (a full or read-only disk); the game keeps trying.
        static constexpr const char* PROGRESS_NOT_SAVED =
            "Your progress could not be saved.\nFree some space on this device; the game keeps trying.";
    };

    // GameAds carries a placement through the whole request and hands it to the analytics event
    // only when the ad succeeded. The text itself goes into that event, so changing one here makes
    // later events carry a different name from earlier ones.
    struct AdsPlacement {
        static constexpr const char* BATTLE_RESULT_TO_HOME = "BattleResultToHome";
        static constexpr const char* SPINNING_WHEEL = "SpinningWheel";
        static constexpr const char* BUY_ADS_UNIT = "BuyAdsUnit";
        static constexpr const char* BUY_ADS_OFFER_UNIT = "BuyAdsOfferUnit";
        static constexpr const char* NEW_UNIT_EXTRA_REWARD = "NewUnitExtraReward";
        static constexpr const char* BUBBLE_UNIT_OFFER = "BubbleUnitOffer";
        static constexpr const char* FLY_COIN_OFFER = "FlyCoinOffer";
        static constexpr const char* FLY_UNIT_OFFER = "FlyUnitOffer";
        static constexpr const char* UNLOCK_SKILL = "UnlockSkill";
        static constexpr const char* UPGRADE_SKILL = "UpgradeSkill";
        static constexpr const char* GACHA = "Gacha";
        static constexpr const char* DAILY_GIFT = "DailyGift";
        static constexpr const char* UNLOCK_PVP_MODE = "UnlockPVPMode";
        static constexpr const char* EXTRA_PVP_ENERGY = "ExtraPVPEnergy";
        static constexpr const char* REFUND_UNIT = "RefundUnit";
        static constexpr const char* FREE_COIN_PACKAGE = "FreeCoinPackage";
        static constexpr const char* BONUS_LEVEL = "BonusLevel";
        static constexpr const char* SKILLS_OFFER = "SkillsOffer";
    };
};

}  // namespace Quillfen
