/*
 * Creates the objects of the ads' views in layers: Rect makes and places an empty object, Fill and
 * Text add an image or a label to one, and TextButton combines both into a button. Each returns a
 * reference to the new component, which the caller can adjust further or use as the parent of more
 * parts.
 */
#include "sdk/ads/AdUiParts.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace sdk::adui {

using namespace engine;

RectTransform& Rect(Transform& parent, const std::string& name, Vec2 anchorMin, Vec2 anchorMax, Vec2 position,
                    Vec2 size) {
    // The object is created with a RectTransform as its transform; the cast on the next line
    // relies on that.
    GameObject& go = GameObject::Create<RectTransform>(name, &parent);
    auto& rect = static_cast<RectTransform&>(go.transform());
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

Image& Fill(Transform& parent, const std::string& name, Sprite sprite, Color color, Vec2 anchorMin,
            Vec2 anchorMax, Vec2 position, Vec2 size) {
    Image& image =
        Rect(parent, name, anchorMin, anchorMax, position, size).gameObject().AddComponent<Image>();
    image.sprite = std::move(sprite);
    image.color = color;
    return image;
}

Label& Text(Transform& parent, const std::string& name, const std::string& text, float fontSize, Color color,
            Vec2 anchorMin, Vec2 anchorMax, Vec2 position, Vec2 size) {
    Label& label =
        Rect(parent, name, anchorMin, anchorMax, position, size).gameObject().AddComponent<Label>();
    label.text = text;
    label.fontSize = fontSize;
    label.color = color;
    return label;
}

Button& TextButton(Transform& parent, const std::string& name, const std::string& caption, Color color,
                   Vec2 anchor, Vec2 position, Vec2 size) {
    Image& face = Fill(parent, name, Sprite::Rounded(28), color, anchor, anchor, position, size);
    Button& button = face.gameObject().AddComponent<Button>();
    // The button's target graphic is its own face.
    button.targetGraphic = &face;
    // The caption stretches over the whole face and its size follows the height: a button 120 high
    // gets 50.4.
    Label& label = Text(face.transform(), "label", caption, size.y * 0.42f, INK, {0, 0}, {1, 1}, {}, {0, 0});
    label.bold = true;
    return button;
}

}  // namespace sdk::adui
