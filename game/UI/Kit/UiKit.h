#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vec.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class Button;
class GameObject;
class Transform;
}  // namespace engine

namespace Quillfen::ui {

// Small builders for laying out views in code, in canvas units of the 1080 x 1920 reference.

struct Anchor {
    engine::Vec2 min{0.5f, 0.5f}, max{0.5f, 0.5f};
    static Anchor Center() { return {}; }
    static Anchor Stretch() { return {{0, 0}, {1, 1}}; }
    static Anchor Top() { return {{0.5f, 1}, {0.5f, 1}}; }
    static Anchor Bottom() { return {{0.5f, 0}, {0.5f, 0}}; }
    static Anchor TopRight() { return {{1, 1}, {1, 1}}; }
};

engine::RectTransform& RectOf(engine::GameObject& go);
// An empty rectangle; with Stretch anchors the size is the inset (negative) from the parent.
engine::GameObject& Node(engine::Transform* parent, const std::string& name, Anchor anchor = Anchor::Center(),
                         engine::Vec2 position = {}, engine::Vec2 size = {100, 100});
engine::Image& Panel(engine::Transform* parent, const std::string& name, engine::Sprite sprite,
                     engine::Color color, Anchor anchor = Anchor::Center(), engine::Vec2 position = {},
                     engine::Vec2 size = {100, 100});
engine::Label& Text(engine::Transform* parent, const std::string& name, const std::string& text,
                    float fontSize, engine::Color color = engine::Color::White(),
                    Anchor anchor = Anchor::Center(), engine::Vec2 position = {},
                    engine::Vec2 size = {600, 100});
// Makes `label` take the largest size from minSize to maxSize at which its text fits its rectangle, so
// a long text shrinks rather than wraps or runs out.
engine::Label& ShrinkToFit(engine::Label& label, float minSize, float maxSize);
// A rounded button with a caption; the caption label is the child "label". The caption is as large as
// `captionSize` (0: 0.42 of the height) where it fits, smaller where a long text would run past the
// face, and dark or light to stand out from the face.
engine::Button& TextButton(engine::Transform* parent, const std::string& name, const std::string& caption,
                           engine::Color color, Anchor anchor = Anchor::Center(), engine::Vec2 position = {},
                           engine::Vec2 size = {360, 140}, float captionSize = 0);
engine::Label& CaptionOf(engine::Button& button);

namespace palette {
constexpr engine::Color Backdrop = engine::Color::FromBytes(20, 24, 38, 235);
constexpr engine::Color Card = engine::Color::FromBytes(46, 54, 84);
constexpr engine::Color CardEdge = engine::Color::FromBytes(96, 112, 170);
constexpr engine::Color Accent = engine::Color::FromBytes(255, 196, 60);
constexpr engine::Color Good = engine::Color::FromBytes(46, 150, 72);  // deep enough for light captions
constexpr engine::Color Bad = engine::Color::FromBytes(214, 80, 70);
constexpr engine::Color Text = engine::Color::FromBytes(244, 240, 228);
constexpr engine::Color Row = engine::Color::FromBytes(62, 72, 110);        // a row of a list on a card
constexpr engine::Color Gold = engine::Color::FromBytes(255, 214, 90);      // coins, chests, first places
constexpr engine::Color Locked = engine::Color::FromBytes(110, 110, 120);   // what cannot be pressed yet
constexpr engine::Color Ink = engine::Color::FromBytes(28, 30, 44);         // text on light faces
constexpr engine::Color BadText = engine::Color::FromBytes(255, 120, 110);  // a red that reads on the cards
constexpr engine::Color Muted = engine::Color::FromBytes(170, 176, 200);    // small print on the cards
// The text colour, light or Ink, that reads best on a face of this colour.
engine::Color ReadableOn(engine::Color face);
}  // namespace palette

}  // namespace Quillfen::ui
