#pragma once

#include "engine/core/Component.h"

namespace Quillfen {

// The splash screen: one second of real time, then scene "Main" in its place.
class SplashUI : public engine::Component {
protected:
    void Start() override;

private:
    engine::Routine CRLoadMain();
};

}  // namespace Quillfen
