#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Templates.h"
#include "framework/Singleton/SingletonMono.h"
#include "game/Core/EGameState.h"

namespace Quillfen {

class BubbleOfferButton;
class Slot;
struct UnitData;

// After a merge makes a unit the player never had, offers a unit of the merged row in a bubble on a
// random empty cell for a few seconds; tapping it and watching an ad gives that unit. Bubbles exist
// only at Home: any other game state takes them all away.
class UnitBubbleOfferManager : public Oxbrace::SingletonMono<UnitBubbleOfferManager> {
public:
    static constexpr int MIN_LEVEL_SHOW_OFFER = 2;

    // At Home, from the third level on.
    static bool CanSpawnOffer();
    // A bubble holding a unit of mergedRow on a random empty cell; none without such a cell.
    void ShowOffer(const UnitData& mergedRow);
    // One ad per tap; a tap while an ad for a bubble is still answering is ignored, so one bubble can
    // never pay twice.
    void Claim(Slot& slot);
    void EndOffer(Slot& slot);
    void ClearAllOffer();

    bool HasOffer(const Slot& slot) const;
    const std::vector<engine::Ref<BubbleOfferButton>>& CurrentBubbleOffers() const {
        return _currentBubbleOffers;
    }
    bool IsClaimPending() const { return _claimPending; }

    UnitBubbleOfferManager() = default;
    // The scene hands the manager the template of the offer bubble.
    explicit UnitBubbleOfferManager(const engine::Template* bubbleButton);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // --- set in the scene: the pooled bubble
    const engine::Template* _bubbleButton = nullptr;

    void GameState_OnValueChanged(EGameState state);
    void OnClaimAnswered(bool earned, const UnitData& row, engine::Ref<Slot> slot);
    void Prune();

    std::vector<engine::Ref<BubbleOfferButton>> _currentBubbleOffers;
    engine::ListenerKey _gameStateKey;
    bool _subscribed = false;
    bool _claimPending = false;
};

}  // namespace Quillfen
