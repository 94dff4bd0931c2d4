/*
 * Fills one day's card by writing the same text and picture to a bright and a dark face, then
 * showing the face that fits the claim count. Init reads the gift table and the count afresh and
 * subscribes to nothing, so it must run again after a claim for the card to change.
 */
#include "game/UI/DailyGift/DailyGiftItemView.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Core/Unit/UnitConfigSO.h"
#include "game/DailyGift/DailyGiftConfigSO.h"
#include "game/DailyGift/DailyGiftManager.h"
#include "game/Main/MainManager.h"
#include "game/Reward/RewardData.h"

namespace Quillfen {

namespace {

void SetShown(engine::GameObject* go, bool shown) {
    if (go && go->ActiveSelf() != shown) go->SetActive(shown);
}

void SetText(engine::Label* label, const std::string& text) {
    if (label) label->text = text;
}

void SetSprite(engine::Image* image, const engine::Sprite& sprite) {
    if (image) image->sprite = sprite;
}

}  // namespace

std::string DailyGiftItemView::QuantityText(const RewardData& reward) {
    const std::string quantity = std::to_string(reward.quantity);
    // Three of a unit read "x3"; three of any other reward read "3".
    return reward.type == ERewardType::Unit ? "x" + quantity : quantity;
}

bool DailyGiftItemView::Init(int dayIndex) {
    const DailyGiftConfigSO* table = DailyGiftManager::I()->Table();
    // Without a table the card hides silently. An index outside the table is also logged, counted
    // from 1: index 7 is reported as day 8.
    if (!table || dayIndex < 0 || dayIndex >= table->Count()) {
        // More days drawn than gifts authored: an empty day would look claimable for ever.
        if (table) engine::Debug::Log("DailyGiftItemView: no gift for day " + std::to_string(dayIndex + 1));
        SetShown(&gameObject(), false);
        return false;
    }
    // Brings back a card that an earlier call had hidden.
    SetShown(&gameObject(), true);
    const RewardData& reward = table->RewardDatas()[static_cast<size_t>(dayIndex)];

    const std::string day = "Day " + std::to_string(dayIndex + 1);
    SetText(_dayText.Get(), day);
    SetText(_darkDayText.Get(), day);
    const std::string quantity = QuantityText(reward);
    SetText(_quantityText.Get(), quantity);
    SetText(_darkQuantityText.Get(), quantity);

    // The reward's own icon is the fallback: a unit's icon replaces it only when both the unit
    // table and the unit are found.
    engine::Sprite icon = reward.icon;
    if (reward.type == ERewardType::Unit) {
        const UnitConfigSO* units = MainManager::I()->unitConfigSO;
        const UnitData* unit = units ? units->GetUnitData(reward.unitId) : nullptr;
        if (unit) icon = unit->icon();
    }
    SetSprite(_image.Get(), icon);
    SetSprite(_darkImage.Get(), icon);

    // Gifts are claimed in order, so a count is enough: with 2 claimed, indexes 0 and 1 are dark
    // and index 2, "Day 3", is still bright.
    const bool claimed = dayIndex < DailyGiftManager::I()->ClaimCount();
    SetShown(_normalGroup.Get(), !claimed);
    SetShown(_darkGroup.Get(), claimed);
    return true;
}

}  // namespace Quillfen
