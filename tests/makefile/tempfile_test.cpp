// The makefile's temporary file never replaces a file that is already there.
#include <gtest/gtest.h>

#include "test_support.h"

namespace ruz::test {
namespace {

TEST(MakefileTemporary, ExistingFilesOfTheTemporaryNamesAreLeftAlone) {
    ScratchDir dir;
    fs::path lib = make_library(dir.path);
    for (const auto& e : fs::directory_iterator(source_dir() / "examples")) fs::copy(e.path(), dir / e.path().filename().string());
    write_file(dir / "mkmf1114", "the user's own notes\n");
    fs::create_directory(dir / "mkmf1115");
    auto r = run_ruz(dir.path, {"-s", "-m", "sample"}, {{"LIB950", lib.string()}});
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(read_file(dir / "mkmf1114"), "the user's own notes\n");
    EXPECT_TRUE(fs::is_directory(dir / "mkmf1115"));
    EXPECT_FALSE(fs::exists(dir / "mkmf1116"));
    EXPECT_NE(read_file(dir / "makefile").find("####\n"), std::string::npos);
}

}  // namespace
}  // namespace ruz::test
