/*
 * Tests the library path helpers directly. join_library_path joins a directory entry and a file
 * name, and installed_library_directories derives the directories beside and above the program.
 * search_directories turns an environment variable into an ordered list of directories. find_file
 * tries those directories in turn and returns the first readable path, optionally with its text.
 * Tests that change a variable set it back afterwards, because the environment is shared by the
 * whole process.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "base/disk.h"
#include "base/files.h"
#include "test_support.h"

namespace ruz::test {
namespace {

// What joins a library directory and a file name.
#ifdef _WIN32
const std::string dir_separator = "\\";
#else
// find_file joins a directory and a name with this separator, so the expected paths are built with
// it too.
const std::string dir_separator = "/";
#endif

TEST(LibraryPath, JoinsWithOneSlash) {
    RUZ_POSIX_ONLY("Windows joins with a backslash (windows_paths_test.cpp)");
    EXPECT_EQ(join_library_path("/k/lib", "default.cfg"), "/k/lib/default.cfg");
    EXPECT_EQ(join_library_path("/k/lib/", "default.cfg"), "/k/lib/default.cfg");
    // An empty entry still gets the slash, which names a file at the root.
    EXPECT_EQ(join_library_path("", "default.cfg"), "/default.cfg");
}

TEST(LibraryPath, InstalledLibraryIsBesideTheProgramThenUnderItsPrefix) {
    struct Case {
        std::string executable;
        std::vector<std::string> directories;
    } cases[] = {
#ifdef _WIN32
        {"C:\\Tools\\ruz950\\ruz950.exe", {"C:\\Tools\\ruz950\\lib950", "C:\\Tools\\share\\ruz950\\lib950"}},
        {"D:/x/bin/ruz950.exe", {"D:/x/bin\\lib950", "D:/x\\share\\ruz950\\lib950"}},
#else
        {"/usr/bin/ruz950", {"/usr/bin/lib950", "/usr/share/ruz950/lib950"}},
        {"/opt/k 1/bin/ruz950", {"/opt/k 1/bin/lib950", "/opt/k 1/share/ruz950/lib950"}},
        // The root directory's parent is the root directory.
        {"/bin/ruz950", {"/bin/lib950", "/share/ruz950/lib950"}},
#endif
        // Where the system cannot tell the program's path, no directory.
        {"", {}},
    };
    // The second directory sits under the parent of the program's directory. An empty executable
    // path gives an empty list.
    for (const auto& c : cases) EXPECT_EQ(installed_library_directories(c.executable), c.directories) << c.executable;
}

TEST(LibraryPath, UnsetOrEmptyLib950NamesTheInstalledLibraryOnly) {
    const char* saved = std::getenv("LIB950");
    const std::string kept = saved ? saved : "";
    // The expected list comes from this test program's own path, so the test holds wherever it is
    // built.
    const auto installed = installed_library_directories(executable_path());
    ASSERT_EQ(installed.size(), 2u);
    test::set_env("LIB950", nullptr);
    EXPECT_EQ(search_directories("LIB950"), installed);
#ifndef _WIN32  // Windows has no empty environment variables
    test::set_env("LIB950", "");
    // An empty value is treated the same as an unset one.
    EXPECT_EQ(search_directories("LIB950"), installed);
#endif
    // Set, it alone counts; an empty entry stays an entry.
    test::set_env("LIB950", "a;;b");
    // The value is split on ';', and empty parts are kept rather than dropped.
    EXPECT_EQ(search_directories("LIB950"), (std::vector<std::string>{"a", "", "b"}));
    // Other lists have no installed directory.
    test::set_env("RUZ_TEST_DIRS", nullptr);
    EXPECT_TRUE(search_directories("RUZ_TEST_DIRS").empty());
    test::set_env("LIB950", saved ? kept.c_str() : nullptr);
}

TEST(FindFile, SearchesTheVariableOnlyAndInOrder) {
    test::ScratchDir d;
    test::write_file(d / "b" / "x.txt", "b");
    test::write_file(d / "c" / "x.txt", "c");
    std::string a = (d / "a").string(), b = (d / "b").string(), c = (d / "c").string();

    test::set_env("RUZ_TEST_DIRS", nullptr);
    // With the variable unset, no directory is searched, so an empty optional comes back.
    EXPECT_FALSE(find_file("x.txt", "RUZ_TEST_DIRS"));

    test::set_env("RUZ_TEST_DIRS", (a + ";" + b + ";" + c).c_str());
    std::string text;
    auto p = find_file("x.txt", "RUZ_TEST_DIRS", &text);
    ASSERT_TRUE(p);
    // a has no x.txt and is skipped. b is the first entry that has one, so c is never read.
    EXPECT_EQ(*p, b + dir_separator + "x.txt");
    EXPECT_EQ(text, "b");

    test::set_env("RUZ_TEST_DIRS", (a + ";;").c_str());
    // a lacks x.txt and the empty entries do not lead to one either, so the lookup fails.
    EXPECT_FALSE(find_file("x.txt", "RUZ_TEST_DIRS"));
    test::set_env("RUZ_TEST_DIRS", nullptr);
}

TEST(FindFile, NoVariableMeansTheNameAsItIs) {
    test::ScratchDir d;
    test::write_file(d / "y.txt", "y");
    // A null variable name means no search at all: the name is opened exactly as given.
    auto p = find_file((d / "y.txt").string(), nullptr);
    ASSERT_TRUE(p);
    EXPECT_EQ(*p, (d / "y.txt").string());
    EXPECT_FALSE(find_file((d / "none.txt").string(), nullptr));
    // A directory is not a file to read.
    EXPECT_FALSE(find_file(d.path.string(), nullptr));
}

}  // namespace
}  // namespace ruz::test
