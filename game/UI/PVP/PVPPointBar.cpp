/*
 * Shows PVPManager's display points in a label, listening for changes only while the component is
 * enabled.
 */
#include "game/UI/PVP/PVPPointBar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Main/CoinCalculator.h"
#include "game/PVP/PVPManager.h"

namespace Quillfen {

void PVPPointBar::OnEnable() {
    // Changes made while the bar was disabled were not heard, so the current value is read at each
    // enable, before the subscription check can return.
    PVPManager_OnDisplayPointChanged(PVPManager::I()->DisplayPoint());
    if (_subscribed) return;
    _displayPointKey =
        PVPManager::OnDisplayPointChanged.Add(this, &PVPPointBar::PVPManager_OnDisplayPointChanged);
    _subscribed = true;
}

void PVPPointBar::OnDisable() {
    if (!_subscribed) return;
    PVPManager::OnDisplayPointChanged.Remove(_displayPointKey);
    _subscribed = false;
}

void PVPPointBar::PVPManager_OnDisplayPointChanged(int value) {
    Value = value;
    if (_text) _text->text = CoinCalculator::GetNumberText(value, 100000);
}

engine::Vec2 PVPPointBar::IconPostion() const {
    // Without an icon the bar's own position serves as the target, so a flight still has somewhere
    // to land.
    return _icon ? _icon->transform().Position().XY() : transform().Position().XY();
}

}  // namespace Quillfen
