// The scan reads each file once and remembers where each include line led;
// what it finds must stay what reading every file afresh would find, also
// when the scan itself adds a file to the directory, and the makefile is
// written over the old one without leaving any of it behind.
#include <filesystem>

#include "makefile_fixture.h"

namespace ruz::test {
namespace {

using ScanOnceTest = BuildTest;

// common.h is read for a.c before c_sec.inc exists here, and its include
// line is met again for c.c after the assembler source had the library's
// copy made: the second meeting must find the copy.
TEST_F(ScanOnceTest, IncludeLinesAreLookedUpAgainAfterTheScanAddsAFile) {
    file("common.h", "#include \"c_sec.inc\"\n");
    file("a.c", "#include \"common.h\"\n");
    file("b.a77", "\t.include c_sec.inc\n");
    file("c.c", "#include \"common.h\"\n");
    SourceSet set;
    add_source(set, "a.c");
    add_source(set, "b.a77");
    add_source(set, "c.c");
    ASSERT_EQ(3u, set.sources.size());
    EXPECT_EQ((Strings{"common.h"}), set.sources[0].dependencies);
    EXPECT_EQ((Strings{"c_sec.inc"}), set.sources[1].dependencies);
    EXPECT_EQ((Strings{"common.h", "c_sec.inc"}), set.sources[2].dependencies);
    EXPECT_EQ((Strings{"common.h", "c_sec.inc"}), set.local_headers);
    EXPECT_EQ(lib_c_sec, text_of("c_sec.inc"));
    EXPECT_EQ("ruz950 Warning : common.h : can't find \"c_sec.inc\"\n", messages());
}

// A header is listed and read once for each source, however often it is
// met; for a later source it is followed afresh: common.h first finds
// c_sec.inc through INC950; once the assembler source has had the library's
// copy made here, common.h must find that copy instead.
TEST_F(ScanOnceTest, HeaderMetAgainFollowsItsLinesAgainAfterTheScanAddsAFile) {
    ScratchDir inc;
    write_file(inc / "c_sec.inc", "");
    ScopedEnv inc950_here{"INC950", inc.path.string().c_str()};
    file("common.h", "#include \"c_sec.inc\"\n");
    file("top.h", "#include \"common.h\"\n");
    file("a.c", "#include \"top.h\"\n#include \"top.h\"\n");
    file("b.a77", "\t.include c_sec.inc\n");
    file("c.c", "#include \"top.h\"\n");
    SourceSet set;
    add_source(set, "a.c");
    add_source(set, "b.a77");
    add_source(set, "c.c");
    const std::string ext = (inc / "c_sec.inc").string();
    ASSERT_EQ(3u, set.sources.size());
    EXPECT_EQ((Strings{"top.h", "common.h", ext}), set.sources[0].dependencies);
    EXPECT_EQ((Strings{"c_sec.inc"}), set.sources[1].dependencies);
    EXPECT_EQ((Strings{"top.h", "common.h", "c_sec.inc"}), set.sources[2].dependencies);
    EXPECT_EQ((Strings{ext}), set.external_headers);
    EXPECT_EQ(lib_c_sec, text_of("c_sec.inc"));
    EXPECT_EQ("", messages());
}

// A header read as C by one source and as assembler by another, and a
// source that another source includes: each use sees the lines of its own
// language, and a quoted header found here stays local while the same name
// in angle brackets comes from INC950.
TEST_F(ScanOnceTest, OneFileMetInBothLanguagesAndAsSourceAndHeader) {
    ScratchDir inc;
    write_file(inc / "x.h", "");
    ScopedEnv inc950_here{"INC950", inc.path.string().c_str()};
    file("x.h");
    file("both.h", "#include \"x.h\"\n\t.include x.h\n#include <x.h>\n");
    file("util.c", "#include \"x.h\"\n");
    file("main.c", "#include \"both.h\"\n#include \"util.c\"\n");
    file("app.a77", "\t.include both.h\n");
    SourceSet set;
    add_source(set, "main.c");
    add_source(set, "app.a77");
    add_source(set, "util.c");
    const std::string ext = (inc / "x.h").string();
    EXPECT_EQ((Strings{"both.h", "x.h", ext, "util.c"}), set.sources[0].dependencies);
    EXPECT_EQ((Strings{"both.h", "x.h"}), set.sources[1].dependencies);
    EXPECT_EQ((Strings{"x.h"}), set.sources[2].dependencies);
    EXPECT_EQ((Strings{"both.h", "x.h", "util.c"}), set.local_headers);
    EXPECT_EQ((Strings{ext}), set.external_headers);
    EXPECT_EQ("", messages());
}

// The old makefile is much longer than the new one: nothing of its tail
// may remain. Through a link, the link stays and its target is rewritten.
TEST_F(ScanOnceTest, MakefileOverALongerOneAndThroughALink) {
    std::string old = "SRCS =\n####\n";
    for (int i = 0; i < 5000; ++i) old += "old" + std::to_string(i) + ".r77: old.c\n";
    const std::string expected =
        "SRCS = " + crt0_a77 + " \\\n\t\tmain.c\n"
        "####\n"
        "" + crt0_r77 + ": " + crt0_a77 + " \\\n\tc_sec.inc\n"
        "main.r77: main.c\n";
    for (bool linked : {false, true}) {
#ifdef _WIN32
        if (linked) continue;  // symbolic links: POSIX only
#endif
        SCOPED_TRACE(linked ? "through a link" : "plain file");
        clear_work();
        file("main.c");
        if (linked) {
            file("real.mk", old);
            std::filesystem::create_symlink("real.mk", work / "makefile");
        } else {
            file("makefile", old);
        }
        ASSERT_EQ(-1, make());
        EXPECT_EQ(expected, text_of("makefile"));
        EXPECT_EQ(linked, std::filesystem::is_symlink(work / "makefile"));
        if (linked) {
            EXPECT_EQ(expected, text_of("real.mk"));
        }
    }
}

}  // namespace
}  // namespace ruz::test
