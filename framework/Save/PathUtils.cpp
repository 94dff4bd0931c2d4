/*
 * Builds the paths of the subfolders under the device's persistent data folder; the three public
 * folder getters differ only in the name they pass to GetFolderPath.
 */
#include "framework/Save/PathUtils.h"

#include <filesystem>
#include <system_error>

#include "engine/platform/Device.h"

namespace Oxbrace {

std::string PathUtils::GetDataPath() {
    return engine::Device::PersistentDataPath();
}

std::string PathUtils::GetSaveFolderPath(bool autoCreate) {
    return GetFolderPath(SAVE_FOLDER_NAME, autoCreate);
}

std::string PathUtils::GetDownloadFolderPath(bool autoCreate) {
    return GetFolderPath(DOWNLOAD_FOLDER_NAME, autoCreate);
}

std::string PathUtils::GetScreenShotFolderPath(bool autoCreate) {
    return GetFolderPath(SCREENSHOT_FOLDER_NAME, autoCreate);
}

std::string PathUtils::GetFolderPath(const char* name, bool autoCreate) {
    std::filesystem::path folder = std::filesystem::path(GetDataPath()) / name;
    if (autoCreate) {
        // The overload taking an error_code reports a failure there instead of throwing, and a
        // folder that already exists is no error.
        std::error_code ignored;
        std::filesystem::create_directories(folder, ignored);
    }
    return folder.string();
}

}  // namespace Oxbrace
