/*
 * Shows one collection tab at a time: a click event from a tab button leads to ChangeTab, which
 * lights the matching button and activates the scroll of the same type.
 */
#include "game/UI/Collection/MyCollectionPopup.h"

#include "engine/core/GameObject.h"
#include "game/UI/Collection/MyCollectionScroll.h"
#include "game/UI/Collection/MyCollectionTabButton.h"

namespace Quillfen {

void MyCollectionPopup::Awake() {
    BasePopup::Awake();
    // Binding twice would run ChangeTab twice for each click.
    if (_tabsBound) return;
    _tabsBound = true;
    for (const auto& button : _tabButtons)
        if (button) button->OnButtonClicked.Add(this, &MyCollectionPopup::ChangeTab);
}

void MyCollectionPopup::OnEnable() {
    BasePopup::OnEnable();
    ChangeTab(ECollectionTabType::Ranger);
}

void MyCollectionPopup::ChangeTab(ECollectionTabType tab) {
    _curTab = tab;
    for (const auto& button : _tabButtons)
        if (button) button->UpdateUI(button->TabType() == _curTab);
    for (const auto& scroll : _scrolls) {
        if (!scroll) continue;
        const bool shown = scroll->TabType() == tab;
        // Pressing the current tab again leaves its scroll active and untouched.
        if (scroll->gameObject().ActiveSelf() != shown) scroll->gameObject().SetActive(shown);
    }
}

}  // namespace Quillfen
