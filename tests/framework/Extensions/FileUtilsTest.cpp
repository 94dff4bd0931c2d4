/*
 * Exercises file checks, name cleaning, folder sizes and folder removal on real files. The fixture
 * gives each test an empty folder under the system's temporary path, and Write fills it with files
 * of a known length. The link tests show that neither measuring nor deleting goes through a
 * symbolic link.
 */
#include "framework/Extensions/FileUtils.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <string>

namespace Oxbrace {
namespace {

namespace fs = std::filesystem;

class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name together keep tests that run at the same time out of each
        // other's folders.
        _root = fs::temp_directory_path() / ("fileutils-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A folder left by an earlier run with the same process id would spoil the sizes, so it is
        // removed first.
        fs::remove_all(_root);
        fs::create_directories(_root);
    }
    void TearDown() override {
        // With an error code passed in, a folder that is already gone does not make the cleanup
        // throw.
        std::error_code ignored;
        fs::permissions(_root, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(_root, ignored);
    }

    static void Write(const fs::path& path, size_t bytes) {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << std::string(bytes, 'x');
    }

    fs::path _root;
};

TEST_F(FileUtilsTest, IsValidFileNeedsAFileWithContent) {
    Write(_root / "empty.txt", 0);
    Write(_root / "one.txt", 1);
    fs::create_directories(_root / "folder");
    const std::pair<const char*, bool> cases[] = {
        {"empty.txt", false},
        {"one.txt", true},
        {"folder", false},
        {"missing.txt", false},
    };
    for (auto [name, expected] : cases) EXPECT_EQ(FileUtils::IsValidFile(_root / name), expected) << name;
}

TEST(FileUtils, GetValidFileNameKeepsLettersDigitsUnderscoreAndDot) {
    // Blanks inside the name go as well as those around it. The accented letter is two bytes in
    // UTF-8 and both are dropped, and a name with no allowed character becomes empty.
    const std::pair<const char*, const char*> cases[] = {
        {"  my file#1.txt ", "myfile1.txt"},
        {"save_01.json", "save_01.json"},
        {"a/b\\c:d*e?f", "abcdef"},
        {"\tcaf\xC3\xA9.txt\n", "caf.txt"},
        {"###", ""},
        {"", ""},
    };
    for (auto [input, expected] : cases) EXPECT_EQ(FileUtils::GetValidFileName(input), expected) << input;
}

TEST_F(FileUtilsTest, DirectorySizeSumsEveryFileBelow) {
    Write(_root / "a.bin", 10);
    Write(_root / "sub" / "b.bin", 20);
    Write(_root / "sub" / "deeper" / "c.bin", 5);
    fs::create_directories(_root / "hollow");
    // 10 + 20 + 5 bytes; the empty folder adds nothing, and a missing one counts as 0 and raises
    // no error.
    EXPECT_EQ(FileUtils::GetDirectorySize(_root), 35);
    EXPECT_EQ(FileUtils::GetDirectorySize(_root / "sub"), 25);
    EXPECT_EQ(FileUtils::GetDirectorySize(_root / "hollow"), 0);
    EXPECT_EQ(FileUtils::GetDirectorySize(_root / "missing"), 0);
}

TEST_F(FileUtilsTest, DirectorySizeDoesNotFollowALinkCycle) {
    Write(_root / "a.bin", 10);
    // The link leads back to its own parent, so a walk that followed it would count a.bin again.
    fs::create_directory_symlink(_root, _root / "loop");
    EXPECT_EQ(FileUtils::GetDirectorySize(_root), 10);
}

TEST_F(FileUtilsTest, DeleteDirectoryRemovesTheWholeTree) {
    const fs::path target = _root / "target";
    Write(target / "a.txt", 3);
    Write(target / "sub" / "b.txt", 3);
    Write(target / "sub" / "deeper" / "c.txt", 3);
    // On POSIX systems, removing an entry needs write permission on the folder that holds it, so
    // the delete has to restore that on sub before b.txt and deeper can go.
    fs::permissions(target / "sub", fs::perms::owner_read | fs::perms::owner_exec);  // read-only folder

    FileUtils::DeleteDirectory(target);
    EXPECT_FALSE(fs::exists(target));
}

TEST_F(FileUtilsTest, DeleteDirectoryRemovesLinksWithoutTouchingWhatTheyPointAt) {
    const fs::path outside = _root / "outside";
    Write(outside / "keep.txt", 4);
    const fs::path target = _root / "target";
    fs::create_directories(target);
    fs::create_directory_symlink(outside, target / "linkedFolder");
    // A link to a folder and a link to a file are both tried, since each could lead the delete to
    // keep.txt by a different way.
    fs::create_symlink(outside / "keep.txt", target / "linkedFile");

    FileUtils::DeleteDirectory(target);
    EXPECT_FALSE(fs::exists(target));
    EXPECT_TRUE(fs::exists(outside / "keep.txt"));
}

TEST_F(FileUtilsTest, DeleteDirectoryOfAMissingFolderRaisesNamingIt) {
    const fs::path missing = _root / "missing";
    try {
        FileUtils::DeleteDirectory(missing);
        ADD_FAILURE();
    } catch (const fs::filesystem_error& error) {
        EXPECT_EQ(error.path1(), missing);
        EXPECT_EQ(error.code(), std::errc::no_such_file_or_directory);
    }
}

}  // namespace
}  // namespace Oxbrace
