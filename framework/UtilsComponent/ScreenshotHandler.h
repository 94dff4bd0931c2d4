#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/KeyCode.h"
#include "engine/render/Camera.h"

namespace Oxbrace {

// A development aid that writes the frame on screen to a PNG named after its size and the local time.
// In a development build the shortcut key takes one; release builds leave the key alone.
class ScreenshotHandler : public engine::Component {
public:
    enum class Methods : int32_t { ScreenCapture = 0, RenderTexture = 1 };

    Methods method = Methods::ScreenCapture;
    engine::KeyCode screenshotShortcut = engine::KeyCode::K;
    // The engine captures the window at its own size, so this does not enlarge the image.
    int gameViewSizeMultiplier = 3;
    engine::Ref<engine::Camera> targetCamera;
    int resolutionWidth = 0;
    int resolutionHeight = 0;
    std::string _folderPath;  // the data folder's "screenshots" when empty

    // Takes a screenshot by the chosen method; the file written, or an empty text (the error logged).
    std::string TakeScreenshot();
    // The last finished frame, as drawn. Written after the frame in progress when called mid-frame.
    std::string CaptureScreen();
    // A camera drawn alone into an image of resolutionWidth x resolutionHeight. The engine draws
    // straight to the window and has no off-screen targets, so this logs why and writes nothing.
    std::string CaptureCamera();

    // "<folder>/screenshot_<width>x<height>_<yyyy-MM-dd_HH-mm-ss>.png" at the wall clock's local time.
    std::string FileNameFor(int width, int height) const;

protected:
    void LateUpdate() override;

private:
    std::string Folder() const;
};

}  // namespace Oxbrace
