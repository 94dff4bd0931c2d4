#pragma once

#include <string>

namespace Oxbrace {

// The folders under the application's persistent data folder.
class PathUtils {
public:
    static constexpr const char* DOWNLOAD_FOLDER_NAME = "Download";
    static constexpr const char* SAVE_FOLDER_NAME = "Save";
    static constexpr const char* SCREENSHOT_FOLDER_NAME = "Screenshot";

    // The persistent data folder of the device.
    static std::string GetDataPath();

    // The data folder joined with the subfolder; with autoCreate a missing folder is created first
    // (a failure to create it is left for the caller's first file operation to report).
    static std::string GetSaveFolderPath(bool autoCreate);
    static std::string GetDownloadFolderPath(bool autoCreate);
    static std::string GetScreenShotFolderPath(bool autoCreate);

private:
    static std::string GetFolderPath(const char* name, bool autoCreate);
};

}  // namespace Oxbrace
