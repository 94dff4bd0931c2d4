/*
 * Builds interface views in code as trees of rectangles. Node creates the object and places it;
 * Panel and Text call Node and add one graphic each, and TextButton joins a Panel and a Text into
 * a pressable face with a caption child. RegisterView files a finished view builder under a
 * template path.
 */
#include "app/UiKit.h"

#include "engine/core/Templates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"

namespace app::ui {

using namespace engine;

void RegisterView(const char* identifier, GameObject& (*build)(Transform*)) {
    Templates::Register(std::string("UI/") + identifier, build);
}

// The cast is unchecked, so the object must have been created with a RectTransform, as Node does;
// a plain Transform here is undefined behaviour.
RectTransform& RectOf(GameObject& go) { return static_cast<RectTransform&>(go.transform()); }

GameObject& Node(Transform* parent, const std::string& name, Anchor anchor, Vec2 position, Vec2 size) {
    GameObject& go = GameObject::Create<RectTransform>(name, parent);
    RectTransform& r = RectOf(go);
    r.SetAnchors(anchor.min, anchor.max);
    r.SetSizeDelta(size);
    r.SetAnchoredPosition(position);
    return go;
}

Image& Panel(Transform* parent, const std::string& name, Sprite sprite, Color color, Anchor anchor, Vec2 position,
             Vec2 size) {
    GameObject& go = Node(parent, name, anchor, position, size);
    Image& image = go.AddComponent<Image>();
    image.sprite = std::move(sprite);
    image.color = color;
    return image;
}

Label& Text(Transform* parent, const std::string& name, const std::string& text, float fontSize, Color color,
            Anchor anchor, Vec2 position, Vec2 size) {
    GameObject& go = Node(parent, name, anchor, position, size);
    Label& label = go.AddComponent<Label>();
    label.text = text;
    label.fontSize = fontSize;
    label.color = color;
    return label;
}

Button& TextButton(Transform* parent, const std::string& name, const std::string& caption, Color color, Anchor anchor,
                   Vec2 position, Vec2 size) {
    Image& face = Panel(parent, name, Sprite::Rounded(28), color, anchor, position, size);
    Button& button = face.gameObject().AddComponent<Button>();
    button.targetGraphic = &face;
    // The caption scales with the button's height: the default height of 140 gives a font size of
    // 140 * 0.42 = 58.8.
    Label& label = Text(&face.transform(), "label", caption, size.y * 0.42f, palette::Text, Anchor::Stretch());
    label.bold = true;
    return button;
}

}  // namespace app::ui
