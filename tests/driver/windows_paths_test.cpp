// The library directory search on Windows: an entry and a file name are
// joined with a backslash unless the entry already ends in one, an empty
// entry names the root directory of the current drive, and a leading
// "/cygdrive/c/" is the drive c. Built into the Windows test programs only.
#include <gtest/gtest.h>

#include <fstream>

#include "base/files.h"
#include "test_support.h"

namespace ruz {
namespace {

namespace fs = std::filesystem;

struct JoinCase {
    const char* entry;
    const char* path;
};

TEST(WindowsLibraryPath, JoinsWithOneBackslash) {
    const JoinCase cases[] = {
        {"C:\\kernel\\lib", "C:\\kernel\\lib\\default.cfg"},
        {"C:\\kernel\\lib\\", "C:\\kernel\\lib\\default.cfg"},
        {"", "\\default.cfg"},                  // the root of the current drive
        {"C:", "C:\\default.cfg"},              // no backslash at all: one is added
        {"lib/", "lib/\\default.cfg"},          // "/" is not a backslash
        {"a\\b/c", "a\\b/c\\default.cfg"},      // the last backslash is not the last character
        {"\\\\server\\share\\", "\\\\server\\share\\default.cfg"},
        {"/cygdrive/c/kernel/lib", "c:/kernel/lib\\default.cfg"},
        {"/cygdrive/c/", "c:/\\default.cfg"},
        {"/cygdrive/d/lib", "/cygdrive/d/lib\\default.cfg"},  // only drive c is rewritten
        {"x/cygdrive/c/lib", "x/cygdrive/c/lib\\default.cfg"},  // and only at the start
        {"/cygdrive/C/lib", "/cygdrive/C/lib\\default.cfg"},
    };
    for (const JoinCase& c : cases) EXPECT_EQ(join_library_path(c.entry, "default.cfg"), c.path) << c.entry;
}

struct WindowsFindFile : ::testing::Test {
    test::ScratchDir d;
    std::string a = (d / "a").string();  // holds nothing
    std::string b = (d / "b").string();
    std::string c = (d / "c").string();
    void SetUp() override {
        fs::create_directories(a);
        test::write_file(d / "b" / "x.txt", "b");
        test::write_file(d / "c" / "x.txt", "c");
    }
    void TearDown() override { test::set_env("RUZ_TEST_DIRS", nullptr); }
    std::optional<std::string> find(const std::string& dirs, const char* name = "x.txt") {
        test::set_env("RUZ_TEST_DIRS", dirs.c_str());
        return find_file(name, "RUZ_TEST_DIRS");
    }
};

TEST_F(WindowsFindFile, DriveLetterAndBackslashEntries) {
    ASSERT_EQ(b.substr(1, 2), ":\\") << "the scratch directory has a drive letter: " << b;
    EXPECT_EQ(find(a + ";" + b + ";" + c), b + "\\x.txt");
    EXPECT_EQ(find(c + ";" + b), c + "\\x.txt");
    EXPECT_EQ(find(a + "\\;" + b + "\\"), b + "\\x.txt");  // trailing backslash: not doubled
    EXPECT_EQ(find(a), std::nullopt);
    // The drive letter in the other case, and "/" inside the entry.
    std::string lower_drive = b;
    lower_drive[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(lower_drive[0])));
    EXPECT_EQ(find(lower_drive), lower_drive + "\\x.txt");
    std::string forward = fs::path(b).generic_string();
    EXPECT_EQ(find(forward), forward + "\\x.txt");
}

TEST_F(WindowsFindFile, NamesAreFoundWhateverTheirCase) {
    EXPECT_EQ(find(b, "X.TXT"), b + "\\X.TXT");
    std::string upper = b;
    for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    EXPECT_EQ(find(upper), upper + "\\x.txt");
}

TEST_F(WindowsFindFile, EmptyEntryIsTheRootOfTheCurrentDrive) {
    test::ScopedCwd in(d.path);
    const std::string name = "ruz950-root-" + std::to_string(test::process_id()) + ".txt";
    const fs::path at_root = fs::current_path().root_path() / name;
    {
        std::ofstream f(at_root);
        if (!f) GTEST_SKIP() << "the root directory of the current drive is not writable";
        f << "root";
    }
    EXPECT_EQ(find(a + ";;" + b, name.c_str()), "\\" + name);
    EXPECT_EQ(find(a + ";", name.c_str()), "\\" + name);
    EXPECT_EQ(find(";" + a, name.c_str()), "\\" + name);
    EXPECT_EQ(find(a + ";" + b, name.c_str()), std::nullopt);
    fs::remove(at_root);
    EXPECT_EQ(find(a + ";;" + b, name.c_str()), std::nullopt);
}

TEST_F(WindowsFindFile, CygdriveCIsTheDriveC) {
    const std::string root = fs::path(b).root_name().string();
    if (root != "C:" && root != "c:") GTEST_SKIP() << "the scratch directory is not on drive c";
    // C:\...\b as /cygdrive/c/.../b
    std::string rest = fs::path(b).relative_path().generic_string();
    EXPECT_EQ(find("/cygdrive/c/" + rest), "c:/" + rest + "\\x.txt");
    EXPECT_EQ(find("/cygdrive/d/" + rest), std::nullopt);
}

}  // namespace
}  // namespace ruz
