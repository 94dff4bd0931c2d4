/*
 * Checks, names, deletes and measures files through std::filesystem. The check and the size count
 * use error codes, so an unreadable path counts as invalid or adds nothing, while deletion lets
 * its exceptions reach the caller.
 */
#include "framework/Extensions/FileUtils.h"

#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace Oxbrace {

namespace {

// Bytes of multi-byte UTF-8 characters fail these ranges, so accented letters are dropped whole.
bool IsFileNameChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.';
}

}  // namespace

bool FileUtils::IsValidFile(const fs::path& filePath) {
    std::error_code error;
    if (!fs::is_regular_file(filePath, error)) return false;
    const auto size = fs::file_size(filePath, error);
    // A failed file_size returns the largest possible value, which would pass size > 0, so the
    // error is tested as well.
    return !error && size > 0;
}

std::string FileUtils::GetValidFileName(std::string_view fileName) {
    // Trimming, dropping the other characters and then the spaces leaves exactly the allowed ones.
    std::string valid;
    for (char c : fileName)
        if (IsFileNameChar(c)) valid += c;
    return valid;
}

void FileUtils::DeleteDirectory(const fs::path& targetDir) {
    // Removing entries needs write permission on the directory itself, so a read-only one is opened up
    // first (the counterpart of clearing a file's read-only attribute).
    std::error_code ignored;
    if (fs::is_directory(fs::symlink_status(targetDir, ignored)))
        fs::permissions(targetDir, fs::perms::owner_all, fs::perm_options::add, ignored);
    // Entries are collected before the first removal, because it is unspecified whether a running
    // directory iterator notices deletions.
    std::vector<fs::path> files;
    std::vector<fs::path> directories;
    for (const fs::directory_entry& entry : fs::directory_iterator(targetDir)) {
        // is_directory follows links; without the is_symlink test a linked directory would be
        // entered and emptied.
        if (!entry.is_symlink() && entry.is_directory())
            directories.push_back(entry.path());
        else
            files.push_back(entry.path());
    }
    for (const fs::path& file : files) fs::remove(file);
    for (const fs::path& directory : directories) DeleteDirectory(directory);
    // A directory can be removed only once it is empty, so this comes last.
    fs::remove(targetDir);
}

int64_t FileUtils::GetDirectorySize(const fs::path& target_dir) {
    std::error_code error;
    if (!fs::is_directory(target_dir, error)) return 0;
    int64_t total = 0;
    for (fs::directory_iterator it(target_dir, error), end; !error && it != end; it.increment(error)) {
        const fs::directory_entry& entry = *it;
        // Kept apart from error, which ends the loop: one unreadable entry is skipped and the walk
        // goes on.
        std::error_code entryError;
        if (entry.is_symlink(entryError)) continue;
        if (entry.is_directory(entryError)) {
            total += GetDirectorySize(entry.path());
        } else if (entry.is_regular_file(entryError)) {
            const auto size = entry.file_size(entryError);
            if (!entryError) total += static_cast<int64_t>(size);
        }
    }
    return total;
}

}  // namespace Oxbrace
