// Reading errors as the built program reports them.
#include <gtest/gtest.h>

#include <algorithm>

#include "test_support.h"

namespace ruz::test {
namespace {

// Matches whole output lines, so a message that only contains the text does not count.
bool has_line(const RunResult& r, const std::string& line) {
    auto lines = split_lines(r.output);
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(ReadEndToEnd, SyntaxErrorInTheUsersFileEndsTheRunWith138) {
    ScratchDir dir;
    fs::path lib = make_library(dir.path);
    write_file(dir / "sample.cfg",
               "// sample\n"
               "task[] { entry_address = main; name = ID_main;\n"
               "  priority = 1 };\n"
               "task[] { priority = 0; };\n");
    // LIB950 points the run at the library that make_library built in the scratch directory.
    RunResult r = run_ruz(dir.path, {"sample"}, {{"LIB950", lib.string()}});
    EXPECT_EQ(r.status, 138) << r.output;
    EXPECT_TRUE(has_line(r, "ruz950 Error : syntax error near line 3 (sample.cfg)")) << r.output;
    EXPECT_EQ(r.output.find("illegal task.priority"), std::string::npos) << r.output;
    EXPECT_FALSE(fs::exists(dir / "sys_rom.inc"));
}

TEST(ReadEndToEnd, SyntaxErrorInDefaultFileEndsTheRunBeforeTheUsersFile) {
    ScratchDir dir;
    fs::path lib = make_library(dir.path);
    write_file(dir / "default.cfg", "system {\n  stack_size = 100H\n};\n");
    // The user's file does not exist, yet its name never appears: the default file's error ends
    // the run with 138 before the user's file is opened.
    RunResult r = run_ruz(dir.path, {"missing"}, {{"LIB950", lib.string()}});
    EXPECT_EQ(r.status, 138) << r.output;
    EXPECT_TRUE(has_line(r, "ruz950 Error : syntax error near line 3 (default.cfg)")) << r.output;
    EXPECT_EQ(r.output.find("missing.cfg"), std::string::npos) << r.output;
}

}  // namespace
}  // namespace ruz::test
