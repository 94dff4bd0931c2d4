/*
 * Runs the player's board: each frame at Home it either looks for a press to start a drag or moves
 * the dragged unit, and the release becomes a move, swap, merge or sale. The picked unit, its home
 * cell and the highlighted cell are shared by the drag methods and stay set until StopDrag.
 * Whatever changes the board then saves the layout and redraws the merge markers, and refreshes
 * IsFullSlot where the number of units changed. New units come in through SpawnPlayerUnit, which
 * queues those it cannot place.
 */
#include "game/Core/PlayerController.h"

#include <map>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "framework/UI/UIManager.h"
#include "game/Core/GameManager.h"
#include "game/Core/Grid/Grid.h"
#include "game/Core/Grid/Slot.h"
#include "game/Core/TutorialManager.h"
#include "game/Core/Unit/BaseUnit.h"
#include "game/Core/Unit/UnitConfigSO.h"
#include "game/Main/CoinCalculator.h"
#include "game/Main/Define.h"
#include "game/Main/GameSound.h"
#include "game/Main/MainManager.h"
#include "game/Main/UserData.h"
#include "game/Offer/UnitBubbleOfferManager.h"
#include "game/UI/Menu/RefundIcon.h"
#include "game/UI/Result/MergeUnitPopup.h"
#include "game/UI/Result/RefundPopup.h"

namespace Quillfen {

namespace {

constexpr int TUTORIAL_DROP_SLOT = 2;  // row 0, column 2
constexpr float PICK_RAY_LENGTH = 50;

UserData& Profile() {
    return *UserData::I();
}

const UnitConfigSO* Units() {
    return MainManager::I()->unitConfigSO;
}

// The highest level is touched only when a row is gained for the first time; a known row returns
// early.
void Unlock(const UnitData& row) {
    UserData& profile = Profile();
    if (profile.IsUnitUnlocked(row.id)) return;
    profile.UnlockNewUnit(row.id);
    profile.UpdateHighestUnitLevel(row.type, row.level);
}

}  // namespace

PlayerController::PlayerController(engine::LayerMask slotLM) : _slotLM(slotLM) {}

// ---------------------------------------------------------------- life

void PlayerController::Start() {
    _camera = engine::Camera::Main();
    // The saved units must stand on their cells before CheckIsFullSlot reads them.
    if (Grid* grid = PlayerGrid()) grid->SpawnUnits(Profile().GetPlayerGridData());
    CheckIsFullSlot();
    GameManager& game = *GameManager::I();
    _gameStateKey = game.GameState.OnValueChanged.Add(this, &PlayerController::GameState_OnValueChanged);
    _subscribed = true;
    // Handles the current state by hand, so a game already at Home gets its merge markers without
    // waiting for a change.
    GameState_OnValueChanged(game.GameState.Value());
}

void PlayerController::OnDestroy() {
    // Without a finished Start there is no key to remove, and at shutdown the game manager may be
    // gone first.
    if (_subscribed && GameManager::IsSingletonAlive())
        GameManager::I()->GameState.OnValueChanged.Remove(_gameStateKey);
    _subscribed = false;
    Oxbrace::SingletonMono<PlayerController>::OnDestroy();
}

Grid* PlayerController::PlayerGrid() const {
    return GameManager::I()->playerGrid.Get();
}

void PlayerController::GameState_OnValueChanged(EGameState state) {
    if (state == EGameState::PreBattle) {
        // A battle can begin in mid-drag. The order matters: StopDrag only forgets the highlighted
        // cell and the unit, so the highlight must be off and the unit back home before it runs.
        if (_isDragging) {
            SetHighlightedSlot(nullptr);
            ResetPickedUnitPos();
            StopDrag();
        }
        TurnOffHighlightMergeableUnits();
    } else if (state == EGameState::Home) {
        TryHighlightMergeableUnits();
    }
}

// ---------------------------------------------------------------- input

void PlayerController::Update() {
    if (GameManager::I()->GameState.Value() != EGameState::Home || !PlayerGrid()) return;
    if (!_isDragging)
        TryPick();
    else
        Drag();
}

void PlayerController::TryPick() {
    // A press that began on the UI must not also pick the unit behind it.
    if (!engine::Input::GetPointerDown() || engine::EventSystem::PressStartedOverUI()) return;
    engine::Camera* camera = _camera.Get() ? _camera.Get() : engine::Camera::Main();
    if (!camera) return;
    engine::Vec2 point = camera->ScreenToWorldPoint(engine::Input::PointerPosition());
    Slot* slot = PressedSlot(point);
    if (!slot) return;
    if (slot->HasUnit())
        StartDrag(*slot);
    else if (slot->HasBubbleOffer)
        UnitBubbleOfferManager::I()->Claim(*slot);
}

// A ray without a direction finds what contains the point: the cells, and the bubble offers that float
// over them. A bubble is drawn over the cells, so it takes the press for its own cell (the one it was
// put on, which stays the nearest while it bobs) before any cell under the point does.
Slot* PlayerController::PressedSlot(engine::Vec2 point) {
    int count = engine::Physics2D::RaycastNonAlloc(point, {0, 0}, _hits, PICK_RAY_LENGTH, _slotLM);
    Slot* cell = nullptr;
    for (int i = 0; i < count; ++i) {
        if (!_hits[i].collider) continue;
        engine::GameObject& hit = _hits[i].collider->gameObject();
        // A bubble has no Slot above it, so this lookup tells cell hits from bubble hits.
        if (Slot* slot = hit.GetComponentInParent<Slot>()) {
            // The first cell is only remembered, since a bubble may still follow. With hits on
            // cell 7 and then on a bubble nearest to cell 2, which holds the offer, the answer is
            // cell 2.
            if (!cell) cell = slot;
            continue;
        }
        Grid* grid = PlayerGrid();
        Slot* under = grid ? grid->GetNearestSlot(hit.transform().Position()) : nullptr;
        if (under && under->HasBubbleOffer) return under;
    }
    return cell;
}

void PlayerController::Drag() {
    BaseUnit* unit = _pickedUnit.Get();
    engine::Camera* camera = _camera.Get() ? _camera.Get() : engine::Camera::Main();
    if (!unit || !_pickedSlot || !camera) {  // the unit was taken away under the pointer
        SetHighlightedSlot(nullptr);
        StopDrag();
        return;
    }
    engine::Vec2 point = camera->ScreenToWorldPoint(engine::Input::PointerPosition());
    unit->transform().SetPosition({point.x, point.y, 0});
    // A release that the frame never saw (the window lost the pointer) still ends the drag.
    bool released = engine::Input::GetPointerUp() || !engine::Input::GetPointer();

    // Tested before the cells, so a release over the icon is a sale and not a drop on the nearest
    // cell.
    if (RefundIcon::IsDropOnTarget()) {
        SetHighlightedSlot(nullptr);
        if (released) HandleRefund();
        return;
    }
    // The nearest cell has no distance limit, so even a release far off the board has a target.
    SetHighlightedSlot(PlayerGrid()->GetNearestSlot(unit->transform().Position()));
    if (released) HandleStopDragAction();
}

// Keeps at most one cell lit through the drag. The early return spares the toggles while the
// pointer stays near the same cell.
void PlayerController::SetHighlightedSlot(Slot* slot) {
    if (_highlightedSlot.Get() == slot) return;
    if (Slot* old = _highlightedSlot.Get()) old->ToggleHighlight(false);
    _highlightedSlot = slot;
    if (slot) slot->ToggleHighlight(true);
}

// The cell keeps its unit during the drag and still counts as occupied; only the unit's transform
// follows the pointer.
void PlayerController::StartDrag(Slot& slot) {
    _pickedSlot = &slot;
    _pickedUnit = slot.Unit();
    _isDragging = true;
}

// Forgets the drag and nothing more: it neither moves the unit nor switches a highlight off, so
// callers do both first.
void PlayerController::StopDrag() {
    _isDragging = false;
    _pickedUnit = nullptr;
    _pickedSlot = nullptr;
    _highlightedSlot = nullptr;
}

// The unit is still a child of its home cell's container, so a zero local position brings it back.
void PlayerController::ResetPickedUnitPos() {
    BaseUnit* unit = _pickedUnit.Get();
    if (!unit) return;
    unit->transform().SetLocalPosition({});
    if (engine::Collider2D* collider = unit->Colldier()) collider->MarkTeleported();
}

// ---------------------------------------------------------------- drops

void PlayerController::HandleStopDragAction() {
    Slot* target = _highlightedSlot.Get();
    if (target) target->ToggleHighlight(false);
    // A drop on the home cell has to end here; HandleAction would find the dragged unit standing
    // there and treat it as its own partner.
    if (!target || target == _pickedSlot.Get())
        ResetPickedUnitPos();
    else if (TutorialManager::I()->IsCompleted())
        HandleAction();
    else
        HandleTutorialAction();
    // Comes last because the handlers above read the picked unit and both cells.
    StopDrag();
}

void PlayerController::HandleAction() {
    Slot& target = *_highlightedSlot;
    BaseUnit& picked = *_pickedUnit;
    if (!target.HasUnit()) {
        // A cell with an offer takes no dragged unit, since SetUnit would end the offer.
        if (target.HasBubbleOffer)
            ResetPickedUnitPos();
        else
            Move();
        return;
    }
    BaseUnit& standing = *target.Unit();
    // The standing unit is passed as the base, so the merged unit appears on the target cell and
    // not on the one the drag began from.
    if (picked.CanMerge(standing)) {
        if (Merge(standing, picked))
            target.PlayMergeVFX();
        else
            ResetPickedUnitPos();  // both units stay, the dragged one on its own cell
        return;
    }
    Swap(standing);
}

// The tutorial takes only a Melee unit onto cell 2: first moved there onto an empty cell, later merged
// into the unit standing there. Anything else goes back.
void PlayerController::HandleTutorialAction() {
    Slot& target = *_highlightedSlot;
    BaseUnit& picked = *_pickedUnit;
    Grid* grid = PlayerGrid();
    bool onDropCell = grid && grid->Slots().size() > TUTORIAL_DROP_SLOT &&
                      grid->Slots()[TUTORIAL_DROP_SLOT].Get() == &target;
    if (!onDropCell || !picked.UnitData() || picked.UnitData()->type != EUnitType::Melee) {
        ResetPickedUnitPos();
        return;
    }
    TutorialManager& tutorial = *TutorialManager::I();
    if (tutorial.TutorialStep() == ETutorialStep::MoveUnit) {
        // IsEmpty is also false for a cell with a bubble offer, so the unit goes back from there
        // too.
        if (!target.IsEmpty()) {
            ResetPickedUnitPos();
            return;
        }
        Move();
        tutorial.SetTutorialStep(ETutorialStep::StartLevel1);
        return;
    }
    BaseUnit* standing = target.Unit();
    // Merge runs only when the earlier tests pass. If it returns false both units still exist, so
    // the dragged one can be sent home and the step stays as it is.
    if (!standing || !picked.CanMerge(*standing) || !Merge(*standing, picked)) {
        ResetPickedUnitPos();
        return;
    }
    target.PlayMergeVFX();
    tutorial.SetTutorialStep(ETutorialStep::StartLevel2);
}

// The reference is taken before StopDrag clears _pickedUnit. The unit is put back on its cell
// before the popup opens, so if no sale follows, nothing has to be undone.
void PlayerController::HandleRefund() {
    BaseUnit& unit = *_pickedUnit;
    ResetPickedUnitPos();
    StopDrag();
    // The popup pays the coins; the sale itself comes back here.
    engine::Ref<PlayerController> self(this);
    // The callback may come after the controller is gone, so it holds a Ref and tests it instead
    // of capturing `this`.
    Oxbrace::UIManager::I()
        ->Open<RefundPopup>(Define::UIName::REFUND_POPUP)
        ->Init(unit, [self](BaseUnit& sold) {
            if (self) self->Refund(sold);
        });
}

// Needs two different cells: SetUnit leaves the old cell alone, and ClearUnit on the same cell
// would drop the unit just set. Without ClearUnit the unit would be on two cells and be saved
// twice. The number of occupied cells stays the same, so IsFullSlot needs no refresh.
void PlayerController::Move() {
    _highlightedSlot->SetUnit(*_pickedUnit);
    _pickedSlot->ClearUnit();
    SavePlayerGrid();
    TryHighlightMergeableUnits();
}

// Both cells are overwritten, so neither needs clearing. With A on cell 12 dragged onto B on cell
// 14, cell 14 gets A and cell 12 gets B.
void PlayerController::Swap(BaseUnit& tempUnit) {
    _highlightedSlot->SetUnit(*_pickedUnit);
    _pickedSlot->SetUnit(tempUnit);
    SavePlayerGrid();
    TryHighlightMergeableUnits();
}

// The next level's row is looked up before anything is destroyed, so a table without it leaves both
// units standing.
bool PlayerController::Merge(BaseUnit& baseUnit, BaseUnit& foodUnit) {
    // Row and cell are read now, while the unit still stands on its cell; the code after Destroy
    // uses only these copies. Two level 3 units look for the level 4 row of the same type.
    const UnitData* oldRow = baseUnit.UnitData();
    Slot* slot = baseUnit.Slot();
    const UnitConfigSO* units = Units();
    const UnitData* newRow = units && oldRow ? units->GetUnitData(oldRow->type, oldRow->level + 1) : nullptr;
    if (!newRow || !slot) {
        engine::Debug::LogError("PlayerController: no default unit of level " +
                                std::to_string(oldRow ? oldRow->level + 1 : 0) + " to merge into");
        return false;
    }
    // Nothing here clears the dragged unit's cell: the method counts on Destroy to take both units
    // off the board before the new one is set and the layout saved.
    foodUnit.Destroy();
    baseUnit.Destroy();
    slot->SetUnit(newRow->CreateUnit(true));
    SavePlayerGrid();
    // Two units became one, so a board of 15 is down to 14 and no longer full.
    CheckIsFullSlot();
    TryHighlightMergeableUnits();
    GameSound::PlaySFX(Define::SoundName::SFX_MERGE);
    // Only the first unit of a row opens the popup. The offer shown after it is for the row that
    // was merged, not for the new one.
    if (!Profile().IsUnitUnlocked(newRow->id)) {
        Unlock(*newRow);
        // The merged units are back in their pools by the time the popup closes; their row stays.
        Oxbrace::UIManager::I()
            ->Open<MergeUnitPopup>(Define::UIName::MERGE_UNIT_POPUP)
            ->Init(*newRow, [oldRow] { UnitBubbleOfferManager::I()->ShowOffer(*oldRow); });
    }
    return true;
}

// ---------------------------------------------------------------- placing units

BaseUnit* PlayerController::SpawnPlayerUnit(const UnitData& unitData) {
    return SpawnPlayerUnit(unitData, nullptr);
}

BaseUnit* PlayerController::SpawnPlayerUnit(const UnitData& unitData, Slot* slot) {
    UserData& profile = Profile();
    // During a fight the board is the army the battle set out with: a unit that arrives then (a reward
    // whose ad answered late) waits in the free queue, which the buy buttons hand out at home.
    if (IsFullSlot.Value() || GameManager::I()->GameState.Value() != EGameState::Home) {
        profile.CacheFreeUnit(unitData);
        return nullptr;
    }
    // A requested cell with a bubble offer is accepted, and SetUnit ends that offer. Only a
    // missing or occupied cell leads to the search.
    if (!slot || slot->HasUnit()) slot = GetNextEmptySlot(unitData.type);
    // Bubble cells are the last resort, because placing a unit there costs the player the offer.
    if (!slot) slot = GetRandomBubbleSlot();
    if (!slot) {  // full although the flag had not caught up: the unit still must not be lost
        profile.CacheFreeUnit(unitData);
        CheckIsFullSlot();
        return nullptr;
    }
    // Created only once a cell is certain, so the queueing paths above leave no unit without a
    // place.
    BaseUnit& unit = unitData.CreateUnit(true);
    slot->SetUnit(unit);
    // Buy count and unlock follow the placement; a queued unit gets them when it is handed out.
    profile.ModifyBuyUnitCount(unitData.type, 1);
    SavePlayerGrid();
    TryHighlightMergeableUnits();
    CheckIsFullSlot();
    Unlock(unitData);
    return &unit;
}

bool PlayerController::SpawnQueuedFreeUnit(EUnitType type) {
    UserData& profile = Profile();
    const UnitConfigSO* units = Units();
    if (!units || profile.GetFreeUnitQueue(type).empty()) return false;
    // Checked up front because SpawnPlayerUnit would put the unit into the queue again if it found
    // no room.
    if (IsFullSlot.Value() || (!GetNextEmptySlot(type) && !HasBubbleSlot())) return false;
    std::string id = profile.GetFreeUnitQueue(type).front();
    const UnitData* row = units->GetUnitData(id);
    // An id without a row would stay at the front and block the queue, so it is removed through a
    // bare UnitData that carries just id and type. The call still returns false, and the next one
    // sees the following id.
    if (!row) {
        engine::Debug::LogError("PlayerController: the free queue holds \"" + id +
                                "\", which is not in the unit table");
        UnitData unknown;
        unknown.id = id;
        unknown.type = type;
        profile.RemoveFreeUnit(unknown);
        return false;
    }
    SpawnPlayerUnit(*row);
    profile.RemoveFreeUnit(*row);
    return true;
}

bool PlayerController::HasBubbleSlot() const {
    if (Grid* grid = PlayerGrid())
        for (const engine::Ref<Slot>& slot : grid->Slots())
            if (slot && slot->HasBubbleOffer && !slot->HasUnit()) return true;
    return false;
}

Slot* PlayerController::GetNextEmptySlot(EUnitType type) const {
    Grid* grid = PlayerGrid();
    if (!grid) return nullptr;
    const auto& slots = grid->Slots();
    // Gives null for an index past the end of the list, so the loops can run over the fixed board
    // size.
    auto at = [&](int index) -> Slot* {
        return index < static_cast<int>(slots.size()) ? slots[static_cast<size_t>(index)].Get() : nullptr;
    };
    // Melee units fill from index 0 upward. Ranged ones try 10 to 14, then 5 to 9, then 0 to 4:
    // with 10 and 11 taken, the next is 12.
    if (type == EUnitType::Melee) {
        for (int i = 0; i < Grid::SLOT_COUNT; ++i)
            if (Slot* s = at(i); s && s->IsEmpty()) return s;
        return nullptr;
    }
    // Ranged units stand at the back: the last row first.
    for (int row = Grid::MAX_ROW_COUNT - 1; row >= 0; --row)
        for (int col = 0; col < Grid::MAX_COLUMN_COUNT; ++col)
            if (Slot* s = at(row * Grid::MAX_COLUMN_COUNT + col); s && s->IsEmpty()) return s;
    return nullptr;
}

namespace {
// Collects the matching cells first and then draws one of them, so a single draw is enough however
// few match. Null when there is no board or no match.
template <class Pred>
Slot* RandomSlotWhere(const Grid* grid, Pred pred) {
    if (!grid) return nullptr;
    std::vector<Slot*> found;
    for (const engine::Ref<Slot>& slot : grid->Slots())
        if (Slot* s = slot.Get(); s && pred(*s)) found.push_back(s);
    if (found.empty()) return nullptr;
    // Relies on an exclusive upper bound: three cells found draw index 0, 1 or 2.
    return found[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(found.size())))];
}
}  // namespace

Slot* PlayerController::GetRandomBubbleSlot() const {
    return RandomSlotWhere(PlayerGrid(), [](const Slot& s) { return s.HasBubbleOffer && !s.HasUnit(); });
}

Slot* PlayerController::GetRandomEmptySlot() const {
    return RandomSlotWhere(PlayerGrid(), [](const Slot& s) { return s.IsEmpty(); });
}

void PlayerController::CheckIsFullSlot() {
    // Without a board the flag keeps its last value.
    if (Grid* grid = PlayerGrid()) IsFullSlot.SetValue(grid->IsGridFull());
}

void PlayerController::TryHighlightMergeableUnits() {
    Grid* grid = PlayerGrid();
    if (!grid) return;
    // Counted by row address, so units are partners only if they share the same table row. Three
    // units of one row light three cells; a single unit stays dark.
    std::map<const UnitData*, int> rowCounts;
    for (const engine::Ref<Slot>& slot : grid->Slots())
        if (slot && slot->HasUnit() && slot->Unit()->UnitData()) ++rowCounts[slot->Unit()->UnitData()];
    for (const engine::Ref<Slot>& slot : grid->Slots()) {
        if (!slot) continue;
        const UnitData* row = slot->HasUnit() ? slot->Unit()->UnitData() : nullptr;
        // A unit at MAX_LEVEL stays dark even beside its twin.
        bool mergeable = row && rowCounts[row] >= 2 && row->level < BaseUnit::MAX_LEVEL;
        // Runs for empty cells too, which clears the marker of a unit that has left.
        slot->ToggleMergeableVFX(mergeable);
    }
}

void PlayerController::TurnOffHighlightMergeableUnits() {
    if (Grid* grid = PlayerGrid())
        for (const engine::Ref<Slot>& slot : grid->Slots())
            if (slot) slot->ToggleMergeableVFX(false);
}

// Stores the board as it stands, so it must come after the cells have changed.
void PlayerController::SavePlayerGrid() {
    if (Grid* grid = PlayerGrid()) Profile().SetPlayerGridData(grid->GetGridData());
}

void PlayerController::Refund(BaseUnit& unit) {
    // The unit has to be off the board before the save, or the sold unit would be written into the
    // layout and counted as filling its cell.
    unit.Destroy();
    SavePlayerGrid();
    CheckIsFullSlot();
    TryHighlightMergeableUnits();
}

}  // namespace Quillfen
