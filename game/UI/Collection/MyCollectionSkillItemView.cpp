/*
 * Draws a skill's card from its live table row and the player's coins, and turns presses into ad
 * requests or purchases. Show subscribes to two events: a status change redraws the whole card, a
 * coin change only swaps the upgrade buttons. Both subscriptions share one flag and end together
 * when the card is hidden or destroyed. The handlers never write to the row themselves; they go
 * through the skill manager by id.
 */
#include "game/UI/Collection/MyCollectionSkillItemView.h"

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/Core/GameManager.h"
#include "game/Main/CoinCalculator.h"
#include "game/Main/Define.h"
#include "game/Main/GameAds.h"
#include "game/Main/GameSound.h"
#include "game/Main/UserData.h"
#include "game/Skill/SkillData.h"
#include "game/Skill/SkillManager.h"

namespace Quillfen {

namespace {

using EStatus = SkillData::EStatus;

void SetShown(engine::GameObject* go, bool shown) {
    // A null object or one already in the wanted state is left untouched, so frequent refreshes
    // make no redundant SetActive calls.
    if (go && go->ActiveSelf() != shown) go->SetActive(shown);
}
void SetShown(engine::Component* part, bool shown) {
    if (part) SetShown(&part->gameObject(), shown);
}

bool EndsWith(const std::string& text, const std::string& end) {
    // The sizes are compared first because the subtraction is unsigned: "UFO" against "Freeze"
    // would be 3 - 6 and wrap to a huge offset, for which compare throws.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Asks for a rewarded ad and runs `reward` for an earned one, and only while the item still stands:
// an answer that comes after the popup went pays nothing. An answer that comes once a fight has begun
// (the ad closed, its reward came late) is paid on the home screen: a skill unlocked or made stronger
// then would change the fight under way.
void AskForAd(MyCollectionSkillItemView& item, const std::string& placement,
              std::function<void(int)> reward) {
    const SkillData* row = item.Data();
    if (!row) return;
    // The id is copied out now, so the callback needs nothing from the row when the answer
    // arrives.
    const int skillId = row->id;
    GameAds::I()->ShowReward(
        [self = engine::Ref<MyCollectionSkillItemView>(&item), skillId,
         reward = std::move(reward)](bool earned) {
            if (!earned || !self) return;
            GameSound::PlaySFX(Define::SoundName::SFX_BUY);
            // From here only the id and the reward are held, not the card, so a payout waiting for
            // the home screen still happens if the card is destroyed meanwhile.
            GameManager::RunOnHomeScreen([reward, skillId] { reward(skillId); });
        },
        placement);
}

}  // namespace

engine::Sprite MyCollectionSkillItemView::IconOf(const SkillData& skillData) {
    struct Look {
        const char* end;
        const char* shape;
        engine::Color color;
    };
    static const Look LOOKS[] = {
        {"BigBang", "star", engine::Color::FromBytes(255, 150, 40)},
        {"Freeze", "hexagon", engine::Color::FromBytes(120, 200, 255)},
        {"Flamethrower", "triangle", engine::Color::FromBytes(235, 70, 40)},
        {"Rocket", "diamond", engine::Color::FromBytes(200, 200, 215)},
        {"UFO", "heart", engine::Color::FromBytes(140, 230, 120)},
    };
    // The first entry whose ending matches and whose shape exists wins. A path ending in "Rocket"
    // gives the diamond; the match is case-sensitive, so one ending in "rocket" falls through to
    // the plain circle below.
    for (const Look& look : LOOKS)
        if (EndsWith(skillData.iconPath, look.end) && engine::Sprite::HasShape(look.shape))
            return engine::Sprite::Shape(look.shape, look.color);
    return engine::Sprite::Circle(engine::Color::FromBytes(255, 196, 60));
}

void MyCollectionSkillItemView::Awake() {
    // The flag covers all three buttons and is set even if some are missing, so a later call
    // neither doubles a handler nor binds a button that was absent the first time.
    if (_buttonsBound) return;
    _buttonsBound = true;
    if (_unlockButton) _unlockButton->onClick.Add(this, &MyCollectionSkillItemView::UnlockButton_OnClick);
    if (_upgradeButton) _upgradeButton->onClick.Add(this, &MyCollectionSkillItemView::UpgradeButton_OnClick);
    if (_upgradeAdsButton)
        _upgradeAdsButton->onClick.Add(this, &MyCollectionSkillItemView::UpgradeAdsButton_OnClick);
}

void MyCollectionSkillItemView::Init(const SkillData& skillData) {
    _skillData = &skillData;
    if (_title) _title->text = skillData.displayName;
    if (_desText) _desText->text = skillData.description;
    // Only the first icon takes the skill's picture, though UpdateUI fades every icon in the list.
    if (!_icons.empty() && _icons.front()) _icons.front()->sprite = IconOf(skillData);
    if (_lockText) _lockText->text = "Completed level " + std::to_string(skillData.completeDisplayLevel);
}

void MyCollectionSkillItemView::Show() {
    // Each key has room for one subscription, so adding again while listening would lose the old
    // keys and leave those handlers attached for good.
    if (!_listening) {
        _statusKey = SkillManager::OnCheckedSkillsStatus.Add(this, &MyCollectionSkillItemView::UpdateUI);
        _coinKey = UserData::OnCoinChanged.Add(this, &MyCollectionSkillItemView::UserData_OnCoinChanged);
        _listening = true;
    }
    UpdateUI();
}

void MyCollectionSkillItemView::UpdateUI() {
    if (!_skillData) return;
    const SkillData& row = *_skillData;
    // Each group is tied to one status, so at most one of the three shows.
    SetShown(_lockedGroup.Get(), row.status == EStatus::Locked);
    SetShown(_unlockGroup.Get(), row.status == EStatus::CanUnlock);
    SetShown(_upgradeGroup.Get(), row.status == EStatus::Unlocked);

    // Both cases assign an alpha, so a card whose skill stops being locked while on show goes from
    // 0.7 back to 1.
    const float alpha = row.status == EStatus::Locked ? LOCKED_ICON_ALPHA : 1.0f;
    for (const auto& icon : _icons)
        if (icon) icon->color = icon->color.WithAlpha(alpha);

    if (_levelText) _levelText->text = "Level " + std::to_string(row.level);
    if (_upgradePriceText)
        _upgradePriceText->text = CoinCalculator::GetNumberText(row.upgradePrice, PRICE_TEXT_FROM);
    // With 1 ad watched of 3 needed this reads "1/3" above the word UNLOCK.
    if (_adsCountText)
        _adsCountText->text =
            std::to_string(row.adsCount) + "/" + std::to_string(row.unlockAdsCount) + "\nUNLOCK";
    // An unlocked skill with power 50 and a gain of 10 reads "Power: 50 (+10)" with only the gain
    // coloured. Before that the gain is left out and the whole line is coloured.
    if (_powerText) {
        _powerText->text = row.status == EStatus::Unlocked
                               ? "Power: " + std::to_string(row.power) + " <color=#BBEEA4>(+" +
                                     std::to_string(row.increasePowerPerLevel) + ")</color>"
                               : "<color=#BBEEA4>Power: " + std::to_string(row.power) + "</color>";
    }
    // The price comes from the row, so a status event can change which button fits even when the
    // balance has not moved.
    UpdateButtons(UserData::I()->Coin());
}

void MyCollectionSkillItemView::UserData_OnCoinChanged(int coin) {
    UpdateButtons(coin);
}

void MyCollectionSkillItemView::UpdateButtons(int coin) {
    if (!_skillData) return;
    // Exactly enough is enough: at a price of 500, a balance of 500 shows the coin button and 499
    // the ad button. The two are always set as opposites.
    const bool affordable = coin >= _skillData->upgradePrice;
    SetShown(_upgradeButton.Get(), affordable);
    SetShown(_upgradeAdsButton.Get(), !affordable);
}

void MyCollectionSkillItemView::UnlockButton_OnClick() {
    AskForAd(*this, Define::AdsPlacement::UNLOCK_SKILL,
             [](int skillId) { SkillManager::I()->WatchAds(skillId); });
}

// Paid first: a press the balance cannot cover (the coins fell since the button was shown, a second
// press in the same frame) upgrades nothing.
void MyCollectionSkillItemView::UpgradeButton_OnClick() {
    UserData& profile = *UserData::I();
    SkillManager& skills = *SkillManager::I();
    // The status is read from the live row at the moment of the press, so no coins are spent on a
    // skill that is not unlocked.
    if (!_skillData || _skillData->status != EStatus::Unlocked) return;
    GameSound::PlaySFX(Define::SoundName::SFX_BUY);
    // The price must be read and charged before the upgrade, since upgrading can change the row
    // and with it the price.
    if (!profile.SpendCoin(_skillData->upgradePrice, true)) return;
    skills.UpgradeSkill(_skillData->id);
}

void MyCollectionSkillItemView::UpgradeAdsButton_OnClick() {
    // The ad replaces the coin payment, so this path spends nothing and upgrades by id alone.
    AskForAd(*this, Define::AdsPlacement::UPGRADE_SKILL,
             [](int skillId) { SkillManager::I()->UpgradeSkill(skillId); });
}

void MyCollectionSkillItemView::StopListening() {
    // Hiding and destroying both lead here; the flag makes the second call do nothing instead of
    // removing stale keys.
    if (!_listening) return;
    SkillManager::OnCheckedSkillsStatus.Remove(_statusKey);
    UserData::OnCoinChanged.Remove(_coinKey);
    _listening = false;
}

void MyCollectionSkillItemView::OnDisable() {
    StopListening();
}

void MyCollectionSkillItemView::OnDestroy() {
    StopListening();
}

}  // namespace Quillfen
