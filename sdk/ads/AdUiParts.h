/*
 * Declares the functions that the ad views are assembled with, and the centre anchor and text
 * colour they share. All of them return references to parts that belong to the object tree under
 * `parent`, so the caller has nothing to free.
 */
#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vec.h"
#include "engine/ui/Sprite.h"

namespace engine {
// Forward declarations suffice for references; code that uses the returned parts must include
// their headers itself.
class Button;
class GameObject;
class Image;
class Label;
class RectTransform;
class Transform;
}  // namespace engine

namespace sdk::adui {

// Small builders for the network's own views, in canvas units of the 1080 x 1920 reference.
engine::RectTransform& Rect(engine::Transform& parent, const std::string& name, engine::Vec2 anchorMin,
                            engine::Vec2 anchorMax, engine::Vec2 position, engine::Vec2 size);
// Equal anchors give a part of fixed size; spread anchors stretch it with its parent, and `size`
// is then added to that.
engine::Image& Fill(engine::Transform& parent, const std::string& name, engine::Sprite sprite,
                    engine::Color color, engine::Vec2 anchorMin, engine::Vec2 anchorMax,
                    engine::Vec2 position, engine::Vec2 size);
engine::Label& Text(engine::Transform& parent, const std::string& name, const std::string& text,
                    float fontSize, engine::Color color, engine::Vec2 anchorMin, engine::Vec2 anchorMax,
                    engine::Vec2 position, engine::Vec2 size);
// Takes a single anchor, used as both minimum and maximum, so a button keeps the size given.
engine::Button& TextButton(engine::Transform& parent, const std::string& name, const std::string& caption,
                           engine::Color color, engine::Vec2 anchor, engine::Vec2 position,
                           engine::Vec2 size);

constexpr engine::Vec2 CENTER{0.5f, 0.5f};
constexpr engine::Color INK = engine::Color::FromBytes(250, 248, 240);

}  // namespace sdk::adui
