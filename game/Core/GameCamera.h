#pragma once

#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "framework/Singleton/SingletonMono.h"
#include "game/Core/CameraData.h"

namespace engine {
class Camera;
}

namespace Quillfen {

// Zooms the game camera in for a battle and out again. The sizes depend on the screen's shape, chosen
// once at start.
class GameCamera : public Oxbrace::SingletonMono<GameCamera> {
public:
    // Over game time, easing in (sine). A zoom in progress is dropped where it stands.
    void ZoomIn(float duration);
    // Over game time, easing out (sine); 0 sets the size at once.
    void ZoomOut(float duration);

    const CameraData& CurCameraSizeData() const { return *_curCameraSizeData; }
    // The screen shape's sizes and the home size at once; Start does this.
    void ChooseCameraSizeData();

    // What the scene hands the camera: the camera it drives and its sizes for each shape of screen.
    struct Parts {
        engine::Camera* cam = nullptr;
        CameraData normalPhoneData;
        CameraData tallPhoneData;
        CameraData ipadPhoneData;
    };

    GameCamera() = default;
    explicit GameCamera(const Parts& parts);

protected:
    void Start() override;

private:
    engine::Ref<engine::Camera> _cam;
    CameraData _normalPhoneData;
    CameraData _tallPhoneData;
    CameraData _ipadPhoneData;

    void ZoomTo(float size, float duration, bool easeIn);

    const CameraData* _curCameraSizeData = &_normalPhoneData;
    engine::TweenHandle _zoomTween;
};

}  // namespace Quillfen
