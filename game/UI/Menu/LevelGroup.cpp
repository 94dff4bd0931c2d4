/*
 * Keeps a strip of level dots in step with the player's current level, redrawing on each change
 * while enabled.
 */
#include "game/UI/Menu/LevelGroup.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "game/Core/LevelConfigSO.h"
#include "game/Main/MainManager.h"
#include "game/Main/UserData.h"

namespace Quillfen {

void LevelGroup::OnEnable() {
    if (!_subscribed) {
        _levelKey = UserData::OnCurLevelChanged.Add(this, &LevelGroup::UserData_OnCurLevelChanged);
        _subscribed = true;
    }
    // A change made while the strip was disabled was not heard, so the current level is drawn
    // afresh.
    Draw(UserData::I()->CurLevel());
}

void LevelGroup::OnDisable() {
    if (!_subscribed) return;
    UserData::OnCurLevelChanged.Remove(_levelKey);
    _subscribed = false;
}

void LevelGroup::UserData_OnCurLevelChanged(int level) {
    Draw(level);
}

void LevelGroup::Draw(int level) {
    if (_levelText) _levelText->text = "Level " + std::to_string(level + 1);
    int n = static_cast<int>(_levelProgressItemViews.size());
    if (n == 0 || level < 0) return;
    const LevelConfigSO* levels = MainManager::I()->levelConfigSO;
    // With 5 items, level 7 gives block 1 and position 2: the dots stand for levels 5 to 9, the
    // third is current, and the label reads "Level 8".
    int block = level / n, position = level % n;
    for (int i = 0; i < n; ++i) {
        LevelProgressItemView* item = _levelProgressItemViews[static_cast<size_t>(i)].Get();
        if (!item) continue;
        const LevelData* row = levels ? levels->GetLevelData(block * n + i) : nullptr;
        // Dots past the last configured level have no row and are hidden.
        item->gameObject().SetActive(row != nullptr);
        if (!row) continue;
        using EState = LevelProgressItemView::EState;
        item->Init(i == position  ? EState::Current
                   : i < position ? EState::Past
                                  : EState::Future,
                   row->isBoss);
    }
}

}  // namespace Quillfen
