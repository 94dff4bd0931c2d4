/*
 * Saves the frame on screen as a PNG, either on the shortcut key in a development build or
 * whenever TakeScreenshot is called. The chosen method picks the path: the screen capture builds a
 * file name, makes the folder and has the render backend write the image, while the camera capture
 * ends without a file. The result is the path written, or an empty string on failure, so a caller
 * has to test it.
 */
#include "framework/UtilsComponent/ScreenshotHandler.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/render/Platform.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Screen.h"
#include "engine/time/WallClock.h"

namespace Oxbrace {

void ScreenshotHandler::LateUpdate() {
    if (engine::Device::IsDevelopmentBuild() && engine::Input::GetKeyDown(screenshotShortcut))
        TakeScreenshot();
}

std::string ScreenshotHandler::TakeScreenshot() {
    return method == Methods::RenderTexture ? CaptureCamera() : CaptureScreen();
}

std::string ScreenshotHandler::Folder() const {
    // Used both for the file name and for the folder that is created, so the two agree.
    return _folderPath.empty() ? engine::Device::PersistentDataPath() + "/screenshots" : _folderPath;
}

std::string ScreenshotHandler::FileNameFor(int width, int height) const {
    const engine::DateTime now = engine::Time::WallClock().Now();
    char stamp[32];
    // Zero padding makes names of one size sort by time, and 9:05:07 is written 09-05-07 because
    // Windows does not allow colons in file names.
    std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d_%02d-%02d-%02d", now.Year(), now.Month(), now.Day(),
                  now.Hour(), now.Minute(), now.Second());
    return Folder() + "/screenshot_" + std::to_string(width) + "x" + std::to_string(height) + "_" + stamp +
           ".png";
}

std::string ScreenshotHandler::CaptureScreen() {
    engine::Application* app = engine::Application::Current();
    // The backend is reached through the running application, so without one there is nothing to
    // ask for an image.
    if (!app) {
        engine::Debug::LogError("ScreenshotHandler: no frame to capture outside a running application");
        return {};
    }
    const std::string path = FileNameFor(engine::Screen::Width(), engine::Screen::Height());
    std::error_code error;
    // A folder that already exists is not an error here, and the error_code form reports a failure
    // through its argument, so it can be logged below.
    std::filesystem::create_directories(Folder(), error);
    if (error) {
        engine::Debug::LogError("ScreenshotHandler: cannot make the folder '" + Folder() +
                                "': " + error.message());
        return {};
    }
    if (!app->Platform().Backend().SaveScreenshot(path)) {
        engine::Debug::LogError("ScreenshotHandler: cannot write '" + path +
                                "' (no finished frame with pixels)");
        return {};
    }
    return path;
}

std::string ScreenshotHandler::CaptureCamera() {
    if (!engine::Application::Current()) return {};
    engine::Debug::LogError("ScreenshotHandler: a camera cannot be drawn off screen; use the screen capture");
    return {};
}

}  // namespace Oxbrace
