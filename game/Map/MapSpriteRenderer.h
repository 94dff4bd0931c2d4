#pragma once

#include <memory>
#include <optional>

#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonData.h"
#include "engine/render/Renderer.h"

namespace Quillfen {

// Draws a still picture made of shapes at its object's transform (one look unit is one local unit),
// tinted with the renderer's colour: a battlefield background. The picture is a look without
// animations, shown in its rest pose.
class MapSpriteRenderer : public engine::Renderer {
public:
    void SetSprite(std::shared_ptr<const engine::SkeletonData> sprite);
    const std::shared_ptr<const engine::SkeletonData>& Sprite() const { return _figure.Data(); }

    void Draw(engine::IRenderBackend& backend, const engine::Camera& camera) const override;
    std::optional<engine::Rect> ScreenRect(const engine::Camera& camera) const override;

private:
    engine::Affine2D PictureToScreen(const engine::Camera& camera) const;

    engine::Skeleton _figure;
};

}  // namespace Quillfen
