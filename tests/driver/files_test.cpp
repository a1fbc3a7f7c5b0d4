#include <gtest/gtest.h>

#include <cstdlib>

#include "driver/files.h"
#include "test_support.h"

namespace ruz::test {
namespace {

// What joins a library directory and a file name.
#ifdef _WIN32
const std::string dir_separator = "\\";
#else
const std::string dir_separator = "/";
#endif

TEST(LibraryPath, JoinsWithOneSlash) {
    RUZ_POSIX_ONLY("Windows joins with a backslash (windows_paths_test.cpp)");
    EXPECT_EQ(join_library_path("/k/lib", "default.cfg"), "/k/lib/default.cfg");
    EXPECT_EQ(join_library_path("/k/lib/", "default.cfg"), "/k/lib/default.cfg");
    EXPECT_EQ(join_library_path("", "default.cfg"), "/default.cfg");
}

TEST(FindFile, SearchesTheVariableOnlyAndInOrder) {
    test::ScratchDir d;
    test::write_file(d / "b" / "x.txt", "b");
    test::write_file(d / "c" / "x.txt", "c");
    std::string a = (d / "a").string(), b = (d / "b").string(), c = (d / "c").string();

    test::set_env("RUZ_TEST_DIRS", nullptr);
    EXPECT_FALSE(find_file("x.txt", "RUZ_TEST_DIRS"));

    test::set_env("RUZ_TEST_DIRS", (a + ";" + b + ";" + c).c_str());
    std::string text;
    auto p = find_file("x.txt", "RUZ_TEST_DIRS", &text);
    ASSERT_TRUE(p);
    EXPECT_EQ(*p, b + dir_separator + "x.txt");
    EXPECT_EQ(text, "b");

    test::set_env("RUZ_TEST_DIRS", (a + ";;").c_str());
    EXPECT_FALSE(find_file("x.txt", "RUZ_TEST_DIRS"));
    test::set_env("RUZ_TEST_DIRS", nullptr);
}

TEST(FindFile, NoVariableMeansTheNameAsItIs) {
    test::ScratchDir d;
    test::write_file(d / "y.txt", "y");
    auto p = find_file((d / "y.txt").string(), nullptr);
    ASSERT_TRUE(p);
    EXPECT_EQ(*p, (d / "y.txt").string());
    EXPECT_FALSE(find_file((d / "none.txt").string(), nullptr));
    // A directory is not a file to read.
    EXPECT_FALSE(find_file(d.path.string(), nullptr));
}

}  // namespace
}  // namespace ruz::test
