#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace Oxbrace {

struct FileUtils {
    // A regular file of at least one byte.
    static bool IsValidFile(const std::filesystem::path& filePath);
    // Trimmed, with everything but letters, digits, '_' and '.' dropped: " my file#1.txt" -> "myfile1.txt".
    static std::string GetValidFileName(std::string_view fileName);
    // Deletes the directory and everything in it. Symbolic links inside are removed as links and never
    // followed, so nothing outside the directory is touched. A missing directory raises
    // std::filesystem::filesystem_error naming it.
    static void DeleteDirectory(const std::filesystem::path& targetDir);
    // Bytes of every file below the directory; 0 when it does not exist. Symbolic links are not
    // followed, so a link cycle cannot loop.
    static int64_t GetDirectorySize(const std::filesystem::path& target_dir);
};

}  // namespace Oxbrace
