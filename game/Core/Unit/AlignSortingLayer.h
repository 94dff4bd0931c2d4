#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"

namespace Quillfen {

class UnitVisual;

// Keeps a renderer drawn with its unit: the unit renderer's sorting layer, and its order plus an offset.
class AlignSortingLayer : public engine::Component {
public:
    // The unit figure it follows, the renderer it keeps above it, and by how many orders.
    struct Parts {
        UnitVisual* sourceUnit = nullptr;
        engine::Renderer* target = nullptr;
        int offset = 0;
    };

    AlignSortingLayer() = default;
    explicit AlignSortingLayer(const Parts& parts);

protected:
    void LateUpdate() override;

private:
    engine::Ref<UnitVisual> _sourceUnit;
    engine::Ref<engine::Renderer> _target;
    int _offset = 0;
};

}  // namespace Quillfen
