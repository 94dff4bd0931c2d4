/*
 * Dresses one dot of the level strip for its state, swapping the sprite and switching the boss
 * icon and the current-level effect.
 */
#include "game/UI/Menu/LevelProgressItemView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace Quillfen {

void LevelProgressItemView::Init(EState state, bool isBoss) {
    _state = state;
    // The boss icon does not depend on the state, so a beaten boss level keeps it.
    if (_bossIcon) _bossIcon->SetActive(isBoss);
    if (_curVfx) _curVfx->SetActive(state == EState::Current);
    if (!_image) return;
    switch (state) {
        case EState::Past:
            _image->sprite = _pasSprite;
            break;
        case EState::Current:
            _image->sprite = _curSprite;
            break;
        case EState::Future:
            _image->sprite = _futureSprite;
            break;
    }
}

}  // namespace Quillfen
