/*
 * Builds widgets in layers: a node with its rectangle is the base, panels and texts each add one
 * component to such a node, and a text button is a panel with a stretched text inside. The
 * builders return references to what they made, so callers can adjust it further. A caption takes
 * its colour from the contrast rule at the end.
 */
#include "game/UI/Kit/UiKit.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Templates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"

namespace Quillfen::ui {

using namespace engine;

// The cast is unchecked: `go` must have been created with a RectTransform, as Node does.
RectTransform& RectOf(GameObject& go) {
    return static_cast<RectTransform&>(go.transform());
}

GameObject& Node(Transform* parent, const std::string& name, Anchor anchor, Vec2 position, Vec2 size) {
    GameObject& go = GameObject::Create<RectTransform>(name, parent);
    RectTransform& r = RectOf(go);
    r.SetAnchors(anchor.min, anchor.max);
    r.SetSizeDelta(size);
    r.SetAnchoredPosition(position);
    return go;
}

Image& Panel(Transform* parent, const std::string& name, Sprite sprite, Color color, Anchor anchor,
             Vec2 position, Vec2 size) {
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

Label& ShrinkToFit(Label& label, float minSize, float maxSize) {
    label.autoSize = true;
    label.fontSizeMin = minSize;
    label.fontSizeMax = maxSize;
    return label;
}

Button& TextButton(Transform* parent, const std::string& name, const std::string& caption, Color color,
                   Anchor anchor, Vec2 position, Vec2 size, float captionSize) {
    Image& face = Panel(parent, name, Sprite::Rounded(28), color, anchor, position, size);
    Button& button = face.gameObject().AddComponent<Button>();
    button.targetGraphic = &face;
    // A margin inside the face, so even the longest caption keeps clear of the rounded edge.
    const Vec2 inset{-std::min(40.0f, size.x * 0.12f), -std::min(24.0f, size.y * 0.16f)};
    // ShrinkToFit below sets the size range, so no font size is chosen here. On the default 360 x
    // 140 face the inset is -40 by -22.4, which leaves the text 320 x 117.6.
    Label& label = Text(&face.transform(), "label", caption, 0, palette::ReadableOn(color), Anchor::Stretch(),
                        {}, inset);
    label.bold = true;
    const float largest = captionSize > 0 ? captionSize : size.y * 0.42f;
    // Keeps the lower bound from passing the upper: a height of 140 gives 20 to 58.8, a
    // captionSize of 16 gives 16 to 16.
    ShrinkToFit(label, std::min(largest, 20.0f), largest);
    return button;
}

// Needs a child "label" that carries a Label, as TextButton makes; neither lookup is checked.
Label& CaptionOf(Button& button) {
    return *button.transform().Find("label")->gameObject().GetComponent<Label>();
}

namespace palette {

Color ReadableOn(Color face) {
    // Relative luminance, as contrast ratios use it: light text on dark faces, Ink on light ones.
    auto linear = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    const float luminance = 0.2126f * linear(face.r) + 0.7152f * linear(face.g) + 0.0722f * linear(face.b);
    // 0.87 and 0.014 are the luminances of Text and Ink, so they must change with those colours.
    // Good has a luminance near 0.23: light text scores about 3.3 and Ink about 4.4, yet light
    // text is taken because it reaches 3. On white it scores about 0.9, so Ink is taken.
    const float withText = (0.87f + 0.05f) / (luminance + 0.05f),
                withInk = (luminance + 0.05f) / (0.014f + 0.05f);
    // Light text wherever it reads well enough, as the game's captions mostly are.
    return face.a < 0.5f || withText >= 3.0f || withText >= withInk ? Text : Ink;
}

}  // namespace palette

}  // namespace Quillfen::ui
