#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
class Button;
class GameObject;
class Image;
class Label;
}  // namespace engine

namespace Quillfen {

struct MapData;

// A map's card in the collection: locked, the player's to pick, or the battlefield in use.
class MyCollectionMapItemView : public engine::Component {
public:
    // The row is read live from the map table, whose statuses the map manager keeps current.
    void Init(const MapData& mapData);
    // Follows the map's status until the item is hidden.
    void Show();
    void UpdateUI();
    const MapData* Data() const { return _mapData; }

    static engine::GameObject& Build(engine::Transform* parent);

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Image> _image;
    engine::Ref<engine::Image> _blackImage;
    engine::Ref<engine::Label> _title;
    engine::Ref<engine::Label> _lockText;
    engine::Ref<engine::GameObject> _lockGroup;
    engine::Ref<engine::GameObject> _unlockGroup;
    engine::Ref<engine::GameObject> _selectedGroup;
    engine::Ref<engine::Button> _selectButton;
    engine::Ref<engine::GameObject> _bgLockText;

    void SelectButton_OnClick();
    void StopListening();

    const MapData* _mapData = nullptr;
    engine::ListenerKey _statusKey;
    bool _listening = false;
    bool _buttonBound = false;
};

}  // namespace Quillfen
