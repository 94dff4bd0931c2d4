/*
 * Fills one ladder row from a rank entry, choosing name label, medal, number and background by
 * rank.
 */
#include "game/UI/PVP/PVPRankingItemView.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/PVP/PVPTopRankData.h"

namespace Quillfen {

namespace {

void Show(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

}  // namespace

// Rows may be filled again for another rank, so each call sets every part both ways, shown or
// hidden. Rank 1 gets its own name label, ranks 1 to 3 a medal and no number, and rank 4 onwards
// the number: rank 2 shows the normal name, the second medal and the second background, while rank
// 7 shows the normal name, "7" and the normal background.
void PVPRankingItemView::Init(const PVPTopRankData& data) {
    const int rank = data.rank;
    if (_top1NameText) {
        _top1NameText->text = data.playerName;
        _top1NameText->gameObject().SetActive(rank == 1);
    }
    if (_normalNameText) {
        _normalNameText->text = data.playerName;
        _normalNameText->gameObject().SetActive(rank != 1);
    }
    if (_pointText) _pointText->text = std::to_string(data.point);
    if (_rankingText) {
        _rankingText->text = std::to_string(rank);
        _rankingText->gameObject().SetActive(rank > 3);
    }
    Show(_top1Icon, rank == 1);
    Show(_top2Icon, rank == 2);
    Show(_top3Icon, rank == 3);
    if (_bgImage) {
        switch (rank) {
            case 1:
                _bgImage->sprite = _top1BgSprite;
                break;
            case 2:
                _bgImage->sprite = _top2BgSprite;
                break;
            case 3:
                _bgImage->sprite = _top3BgSprite;
                break;
            default:
                _bgImage->sprite = _normalBgSprite;
                break;
        }
    }
}

float PVPRankingItemView::Height() const {
    // Zero when no rect is set, so a caller using it for layout must expect that.
    return _rectTransform ? _rectTransform->SizeDelta().y : 0;
}

}  // namespace Quillfen
