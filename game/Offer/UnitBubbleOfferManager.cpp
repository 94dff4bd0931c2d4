/*
 * Puts offered units in bubbles over empty cells and pays them out after a rewarded ad. ShowOffer
 * takes a unit and a bubble from their pools, ties them to a slot and lists the bubble; Claim
 * finds the bubble by its slot, shows the ad and leaves the rest to OnClaimAnswered. The list
 * holds weak spots where a Ref has gone empty, so lookups prune or test before they dereference.
 * One pending flag covers all bubbles, so a single ad can be answering at a time.
 */
#include "game/Offer/UnitBubbleOfferManager.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "framework/UI/UIManager.h"
#include "game/Core/GameManager.h"
#include "game/Core/Grid/Grid.h"
#include "game/Core/Grid/Slot.h"
#include "game/Core/PlayerController.h"
#include "game/Core/Unit/BaseUnit.h"
#include "game/Core/Unit/UnitData.h"
#include "game/Core/Unit/UnitVisual.h"
#include "game/Main/Define.h"
#include "game/Main/GameAds.h"
#include "game/Main/PoolManager.h"
#include "game/Main/UserData.h"
#include "game/Offer/BubbleOfferButton.h"
#include "game/UI/Result/RewardPopup.h"

namespace Quillfen {

UnitBubbleOfferManager::UnitBubbleOfferManager(const engine::Template* bubbleButton)
    : _bubbleButton(bubbleButton) {}

void UnitBubbleOfferManager::Start() {
    _gameStateKey = GameManager::I()->GameState.OnValueChanged.Add(
        this, &UnitBubbleOfferManager::GameState_OnValueChanged);
    _subscribed = true;
}

// The key belongs to GameManager's event, so it is removed only while that singleton is still
// alive; at shutdown it may be destroyed first.
void UnitBubbleOfferManager::OnDestroy() {
    if (_subscribed && GameManager::IsSingletonAlive())
        GameManager::I()->GameState.OnValueChanged.Remove(_gameStateKey);
    _subscribed = false;
    Oxbrace::SingletonMono<UnitBubbleOfferManager>::OnDestroy();
}

void UnitBubbleOfferManager::GameState_OnValueChanged(EGameState state) {
    if (state != EGameState::Home) ClearAllOffer();
}

bool UnitBubbleOfferManager::CanSpawnOffer() {
    return GameManager::I()->GameState.Value() == EGameState::Home &&
           UserData::I()->CurLevel() >= MIN_LEVEL_SHOW_OFFER;
}

// Everything that can be refused without a pooled object is checked first, so these early returns
// have nothing to give back. From the moment the unit is taken, a failure to get a bubble must
// return it.
void UnitBubbleOfferManager::ShowOffer(const UnitData& mergedRow) {
    if (!CanSpawnOffer()) return;
    PoolManager& pools = *PoolManager::I();
    Slot* slot = PlayerController::I()->GetRandomEmptySlot();
    if (!slot || !_bubbleButton) return;
    const engine::Template* unitTemplate = mergedRow.prefab();
    if (!unitTemplate) {
        engine::Debug::LogError("UnitBubbleOfferManager: unit \"" + mergedRow.id +
                                "\" has no template at \"" + mergedRow.prefabPath + "\"");
        return;
    }
    auto* unit = dynamic_cast<BaseUnit*>(pools.GetPool(*unitTemplate).GetPooledObject());
    if (!unit) return;
    auto* bubble = dynamic_cast<BubbleOfferButton*>(pools.GetPool(*_bubbleButton).GetPooledObject());
    if (!bubble) {
        // No bubble will own this unit, so nothing else would return it to its pool.
        unit->ReturnToPool();
        engine::Debug::LogError("UnitBubbleOfferManager: the bubble template's root is no bubble");
        return;
    }
    try {
        // Set up as one of the player's idle units so a copy last used in a fight shows no stale state.
        unit->Init(mergedRow, true);
        if (UnitVisual* visual = unit->Visual()) visual->Idle(true);
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("UnitBubbleOfferManager: cannot show the offered unit: ") +
                                e.what());
    }
    // Reached even when the setup above threw: the bubble still takes the unit, which therefore
    // goes back to its pool when the bubble does.
    bubble->SetData(*unit, *slot);
    _currentBubbleOffers.emplace_back(bubble);
}

// Drops entries whose Ref has become empty. Claim and EndOffer call it first because their
// searches dereference each entry untested.
void UnitBubbleOfferManager::Prune() {
    std::erase_if(_currentBubbleOffers, [](const engine::Ref<BubbleOfferButton>& b) { return !b; });
}

// Being const it cannot prune, so it tests each Ref itself.
bool UnitBubbleOfferManager::HasOffer(const Slot& slot) const {
    return std::any_of(_currentBubbleOffers.begin(), _currentBubbleOffers.end(),
                       [&](const engine::Ref<BubbleOfferButton>& b) { return b && b->Slot() == &slot; });
}

void UnitBubbleOfferManager::Claim(Slot& slot) {
    if (_claimPending) return;
    Prune();
    auto it = std::find_if(_currentBubbleOffers.begin(), _currentBubbleOffers.end(),
                           [&](const engine::Ref<BubbleOfferButton>& b) { return b->Slot() == &slot; });
    // Without a unit or its row there is nothing to pay, so no ad is shown and no claim becomes
    // pending.
    if (it == _currentBubbleOffers.end() || !(*it)->Unit() || !(*it)->Unit()->UnitData()) return;
    // The row, not the bubble: a bubble that runs out while the ad plays still pays its unit.
    const UnitData* row = (*it)->Unit()->UnitData();
    // Raised before the ad call, so an answer that arrives inside ShowReward can clear it. Raised
    // afterwards, it would stay up in that case and block every later claim.
    _claimPending = true;
    // The answer may come after the manager or the slot is gone; Refs let the callback and
    // OnClaimAnswered test for that, where plain pointers would dangle.
    engine::Ref<UnitBubbleOfferManager> self(this);
    engine::Ref<Slot> slotRef(&slot);
    GameAds::I()->ShowReward(
        [self, row, slotRef](bool earned) {
            if (self) self->OnClaimAnswered(earned, *row, slotRef);
        },
        Define::AdsPlacement::BUBBLE_UNIT_OFFER);
}

// An answer that comes after a fight began (the bubble's ad closed, its reward came late) still pays:
// the unit waits in the free queue while the fight runs, and the popup that shows it waits for the
// home screen rather than open over the fight.
void UnitBubbleOfferManager::OnClaimAnswered(bool earned, const UnitData& row, engine::Ref<Slot> slot) {
    // Cleared whether or not the reward was earned, so a player who closes the ad early can tap a
    // bubble again.
    _claimPending = false;
    if (!earned) return;
    // Does nothing when the bubble has already left the list; the unit is paid either way.
    if (slot) EndOffer(*slot);
    PlayerController::I()->SpawnPlayerUnit(row);
    auto announce = [unit = &row] {
        Oxbrace::UIManager::I()->Open<RewardPopup>(
            Define::UIName::REWARD_POPUP, [unit](RewardPopup* popup) { popup->Init(*unit, true, ""); });
    };
    GameManager::RunOnHomeScreen(announce);
}

// Safe to call for a slot without a listed bubble: it finds none and returns.
void UnitBubbleOfferManager::EndOffer(Slot& slot) {
    Prune();
    auto it = std::find_if(_currentBubbleOffers.begin(), _currentBubbleOffers.end(),
                           [&](const engine::Ref<BubbleOfferButton>& b) { return b->Slot() == &slot; });
    if (it == _currentBubbleOffers.end()) return;
    // Erasing invalidates the iterator, so the Ref is copied out first. The entry leaves the list
    // before the return to the pool, so an EndOffer for this slot made during that return finds
    // nothing and does not return the bubble twice.
    engine::Ref<BubbleOfferButton> bubble = *it;
    _currentBubbleOffers.erase(it);
    bubble->ReturnToPool();
}

void UnitBubbleOfferManager::ClearAllOffer() {
    std::vector<engine::Ref<BubbleOfferButton>> bubbles;
    // The member list is emptied before any bubble goes back, so calls to EndOffer made during a
    // return cannot alter the vector being walked.
    bubbles.swap(_currentBubbleOffers);
    for (engine::Ref<BubbleOfferButton>& bubble : bubbles)
        if (bubble) bubble->ReturnToPool();
    // Resets the flag on every slot of the player's grid, including slots whose bubble was no
    // longer listed.
    if (Grid* grid = GameManager::I()->playerGrid.Get())
        for (const engine::Ref<Slot>& slot : grid->Slots())
            if (slot) slot->HasBubbleOffer = false;
}

}  // namespace Quillfen
