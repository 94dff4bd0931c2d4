/*
 * Turns an arrow by frame time, finds the segment under it and publishes that segment's
 * multiplier. Update moves the arrow and passes the index to ShowSegment, while
 * MultiplierUnderArrow reads the arrow's rotation directly and so needs no earlier Update.
 */
#include "game/UI/Result/BonusSpin.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace Quillfen {

int BonusSpin::GetItemIndex(float angle) const {
    if (_itemDatas.empty()) return -1;
    float a = std::fmod(angle, 360.0f);
    // fmod keeps the sign of its argument, so -90 becomes 270 here.
    if (a < 0) a += 360.0f;
    if (a >= 360.0f) a = 0;  // fmod of a tiny negative value rounds up to 360
    // The first match wins, so the list's order matters. With limits -60 and -120, an angle of 270
    // gives -90, which fails the first and meets the second: index 1.
    for (size_t i = 0; i < _itemDatas.size(); ++i)
        if (a - 360.0f >= _itemDatas[i].maxAngle) return static_cast<int>(i);
    return 0;
}

BonusSpin::ItemData BonusSpin::GetItemData(float angle) const {
    int index = GetItemIndex(angle);
    return index < 0 ? ItemData{} : _itemDatas[static_cast<size_t>(index)];
}

int BonusSpin::MultiplierUnderArrow() const {
    return _arrow ? GetItemData(_arrow->LocalRotationZ()).multiplier : CurMultiplier.Value();
}

void BonusSpin::Update() {
    if (_isStop || !_arrow) return;
    float z = _arrow->LocalRotationZ() + _speed * engine::Time::DeltaTime();
    // Kept small so the float keeps its precision however long the wheel turns.
    z = std::fmod(z, 360.0f);
    _arrow->SetLocalRotationZ(z);
    ShowSegment(GetItemIndex(z));
}

void BonusSpin::ShowSegment(int index) {
    if (index < 0) return;
    CurMultiplier.SetValue(_itemDatas[static_cast<size_t>(index)].multiplier);
    for (size_t i = 0; i < _highlights.size(); ++i)
        if (engine::GameObject* highlight = _highlights[i].Get())
            highlight->SetActive(static_cast<int>(i) == index);
}

}  // namespace Quillfen
