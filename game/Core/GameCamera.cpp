#include "game/Core/GameCamera.h"

#include "engine/render/Camera.h"
#include "engine/tween/EEase.h"
#include "engine/tween/RenderTweens.h"
#include "framework/Helper/DeviceInfo.h"

namespace Quillfen {

GameCamera::GameCamera(const Parts& parts)
    : _cam(parts.cam),
      _normalPhoneData(parts.normalPhoneData),
      _tallPhoneData(parts.tallPhoneData),
      _ipadPhoneData(parts.ipadPhoneData) {}

void GameCamera::Start() {
    ChooseCameraSizeData();
}

void GameCamera::ChooseCameraSizeData() {
    if (Oxbrace::DeviceInfo::IsTallPhone())
        _curCameraSizeData = &_tallPhoneData;
    else if (Oxbrace::DeviceInfo::IsIpad())
        _curCameraSizeData = &_ipadPhoneData;
    else
        _curCameraSizeData = &_normalPhoneData;
    ZoomTo(_curCameraSizeData->defaultSize, 0, false);
}

void GameCamera::ZoomIn(float duration) {
    ZoomTo(_curCameraSizeData->zoomInSize, duration, true);
}

void GameCamera::ZoomOut(float duration) {
    ZoomTo(_curCameraSizeData->defaultSize, duration, false);
}

// Two zooms never run together: a give-up during the zoom-in would otherwise have the older tween keep
// writing its size after the zoom-out has set the home size.
void GameCamera::ZoomTo(float size, float duration, bool easeIn) {
    _zoomTween.Kill();
    engine::Camera* cam = _cam.Get();
    if (!cam) return;
    if (duration <= 0) {
        cam->orthographicSize = size;
        return;
    }
    _zoomTween = engine::RenderTweens::DOOrthoSize(*cam, size, duration)
                     .SetEase(easeIn ? engine::EEase::InSine : engine::EEase::OutSine)
                     .SetUpdate(false);
}

}  // namespace Quillfen
