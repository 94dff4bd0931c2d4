#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"

namespace Quillfen {

class UnitVisual;

// Keeps a renderer drawn with its unit: the unit renderer's sorting layer, and its order plus an offset.
class AlignSortingLayer : public engine::Component {
public:
    // --- set in the template
    engine::Ref<UnitVisual> _sourceUnit;
    engine::Ref<engine::Renderer> _target;
    int _offset = 0;

protected:
    void LateUpdate() override;
};

}  // namespace Quillfen
