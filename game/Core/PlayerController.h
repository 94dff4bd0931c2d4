#pragma once

#include <array>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/RaycastHit2D.h"
#include "framework/Observer/ObservableValue.h"
#include "framework/Singleton/SingletonMono.h"
#include "game/Core/EGameState.h"
#include "game/Core/Unit/EUnitType.h"

namespace engine {
class Camera;
}
namespace Oxbrace {
class BaseUIView;
}

namespace Quillfen {

class BaseUnit;
class Grid;
class Slot;
struct UnitData;

// The player's hand on the merge board: pick a unit, drag it, drop it to move, swap, merge or sell.
// Also places every unit the player receives, keeps the mergeable highlights and says whether the
// board is full.
class PlayerController : public Oxbrace::SingletonMono<PlayerController> {
public:
    // True when every cell of the player's board holds a unit.
    Oxbrace::ObservableValue<bool> IsFullSlot{false};

    BaseUnit* PickedUnit() const { return _pickedUnit.Get(); }
    bool IsDragging() const { return _isDragging; }

    // Places a new unit on the family's next empty cell, else on a random bubble offer; with neither, or
    // while a fight runs, it waits in the family's free queue. Returns the placed unit, or null when it
    // was queued.
    BaseUnit* SpawnPlayerUnit(const UnitData& unitData);
    // Places it on this cell; a cell that already holds a unit is never overwritten: the unit goes
    // where the one-argument form would put it.
    BaseUnit* SpawnPlayerUnit(const UnitData& unitData, Slot* slot);
    // Hands out the oldest queued unit of the family, taking it off the queue only once it stands on
    // the board. False when the queue is empty or the board is still full.
    bool SpawnQueuedFreeUnit(EUnitType type);

    Slot* GetNextEmptySlot(EUnitType type) const;
    Slot* GetRandomBubbleSlot() const;
    Slot* GetRandomEmptySlot() const;
    void CheckIsFullSlot();
    void TryHighlightMergeableUnits();
    void TurnOffHighlightMergeableUnits();
    void SavePlayerGrid();
    // The sale itself: the unit leaves the board. The coins are the seller's business.
    void Refund(BaseUnit& unit);

    PlayerController() = default;
    // The scene hands the controller the layers its cells are on, which the pointer picks.
    explicit PlayerController(engine::LayerMask slotLM);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // --- set in the scene
    engine::LayerMask _slotLM = engine::PhysicsLayers::ALL_LAYERS;

    void TryPick();
    Slot* PressedSlot(engine::Vec2 point);
    void Drag();
    void StartDrag(Slot& slot);
    void StopDrag();
    void ResetPickedUnitPos();
    void HandleStopDragAction();
    void HandleAction();
    void HandleTutorialAction();
    void HandleRefund();
    void Move();
    void Swap(BaseUnit& tempUnit);
    bool Merge(BaseUnit& baseUnit, BaseUnit& foodUnit);
    void SetHighlightedSlot(Slot* slot);
    void GameState_OnValueChanged(EGameState state);
    Grid* PlayerGrid() const;
    bool HasBubbleSlot() const;

    engine::Ref<BaseUnit> _pickedUnit;
    engine::Ref<Slot> _pickedSlot;
    engine::Ref<Slot> _highlightedSlot;
    // Room for a cell and the bubbles of the cells around it that overlap it.
    std::array<engine::RaycastHit2D, 4> _hits{};
    bool _isDragging = false;
    engine::Ref<engine::Camera> _camera;
    engine::ListenerKey _gameStateKey;
    bool _subscribed = false;
};

}  // namespace Quillfen
