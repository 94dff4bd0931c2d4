#pragma once

namespace Quillfen {

// The battle camera's orthographic sizes for one screen shape.
struct CameraData {
    float defaultSize = 8.0f;  // at home, the whole merge board in view
    float zoomInSize = 7.0f;   // during a battle

    template <class V>
    void Fields(V& v) {
        v("defaultSize", defaultSize);
        v("zoomInSize", zoomInSize);
    }
};

}  // namespace Quillfen
