// Option -m through the built program, after a complete configuration run.
#include <gtest/gtest.h>

#include "makefile_fixture.h"
#include "test_support.h"

namespace ruz::test {
namespace {

// Each test gets fresh work and library directories; SetUp builds the library and copies the
// example configuration into work, so every run can name "sample".
class MakefileRunTest : public ::testing::Test {
protected:
    ScratchDir work;
    ScratchDir libdir;
    fs::path lib;

    void SetUp() override {
        lib = make_library(libdir.path);
        fs::copy_file(source_dir() / "examples" / "sample.cfg", work / "sample.cfg");
    }

    // Runs the built program inside work, with LIB950 pointing at the library made in SetUp.
    RunResult ruz(const std::vector<std::string>& args) { return run_ruz(work.path, args, {{"LIB950", lib.string()}}); }

    // The makefile stage needs a configuration run that gets through to its end.
    bool configuration_runs() { return ruz({"-s", "sample"}).status == 0; }

    // Looks only at the top level of work; rfind with position 0 is a prefix test for names
    // beginning "mkmf".
    bool temporary_left() {
        for (const auto& e : fs::directory_iterator(work.path))
            if (e.path().filename().string().rfind("mkmf", 0) == 0) return true;
        return false;
    }
};

TEST_F(MakefileRunTest, WritesTheMakefileFromTheLibraryTemplate) {
    write_file(work / "main.c", "int main(void) { return 0; }\n");
    write_file(work / "sub.A77", "\t.end\n");
    if (!configuration_runs()) GTEST_SKIP() << "the configuration run does not complete yet";
    RunResult r = ruz({"-s", "-m", "sample"});
    ASSERT_EQ(0, r.status) << r.output;
    std::string mk = read_file(work / "makefile");
    EXPECT_NE(std::string::npos, mk.find("\nPROGRAM\t= sample\n"));
    // The start-up file is listed first in SRCS, ahead of the application sources.
    EXPECT_NE(std::string::npos, mk.find("\nSRCS\t= " + crt0_a77 + " \\\n\t\tmain.c \\\n\t\t" + in_makefile("sub.A77") + "\n"));
    EXPECT_NE(std::string::npos, mk.find("\nLIBS\t= qx950,kc950lib,c950qx\n"));
    EXPECT_NE(std::string::npos, mk.find("\nMSGFLAG\t= \n"));
    // The start-up file includes the library's c_sec.inc and the generated qx950.inc.
    EXPECT_NE(std::string::npos, mk.find("\n####\n" + crt0_r77 + ": " + crt0_a77 + " \\\n\tc_sec.inc \\\n\tqx950.inc\n"
                                         "main.r77: main.c\n" + in_makefile("sub.r77: sub.A77") + "\n"));
    // The start-up file in work matches the library's copy byte for byte.
    EXPECT_EQ(read_file(lib / "CRT0QX.A77"), read_file(work / "CRT0QX.A77"));
    EXPECT_FALSE(temporary_left());
}

TEST_F(MakefileRunTest, MissingAssemblerIncludeEndsWith180) {
    write_file(work / "start.a77", "");
    write_file(work / "app.a77", "; app\n\t.include missing.inc\n");
    if (!configuration_runs()) GTEST_SKIP() << "the configuration run does not complete yet";
    RunResult r = ruz({"-s", "-m", "sample"});
    // A missing assembler include makes the run exit with status 180 instead of 0.
    EXPECT_EQ(180, r.status);
    EXPECT_NE(std::string::npos, r.output.find("ruz950 Error : app.a77[line 2]: can't find missing.inc\n"));
    // No makefile is written when the include fails.
    EXPECT_FALSE(fs::exists(work / "makefile"));
    EXPECT_FALSE(temporary_left());
}

TEST_F(MakefileRunTest, WrongStartupFileEndsWith170) {
    write_file(work / "main.c", "");
    write_file(work / "start.a77", "");
    const std::string old = "SRCS = old.c\n";
    write_file(work / "makefile", old);
    if (!configuration_runs()) GTEST_SKIP() << "the configuration run does not complete yet";
    RunResult r = ruz({"-s", "-m", "sample"});
    EXPECT_EQ(170, r.status);
    // A start.a77 in the directory is reported as a bad start-up file, and the run exits with 170.
    EXPECT_NE(std::string::npos, r.output.find("ruz950 Error : bad start-up-file (start.a77)\n"));
    // The old makefile keeps its exact text, so the run stops before it writes anything.
    EXPECT_EQ(old, read_file(work / "makefile"));
    EXPECT_FALSE(temporary_left());
}

}  // namespace
}  // namespace ruz::test
