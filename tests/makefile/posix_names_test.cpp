// What the makefile stage does on a POSIX file system, which tells names
// apart by case: CR LF templates, the shipped template with many objects, a
// quoted include beside its including header, library files spelled in
// another case.
#include "makefile_fixture.h"

namespace ruz::test {
namespace {

class PosixNamesTest : public BuildTest {
protected:
    void SetUp() override {
        BuildTest::SetUp();
        if (!posix_names) GTEST_SKIP() << "names keep their case on POSIX only";
    }
};

TEST_F(PosixNamesTest, TemplateWithCrLfLineEndsKeepsThem) {
    file("main.c");
    file("makefile",
         "PROGRAM =\r\n"
         "CFLAGS = -O \\\r\n"
         "\t-g\r\n"
         "SRCS = old.c \\\r\n"
         "\tmore.c\r\n"
         "LIBS =\r\n"
         "MSGFLAG = -ms\r\n"
         "####\r\n"
         "old.r77: old.c\r\n");
    ASSERT_EQ(-1, make());
    EXPECT_EQ(
        "PROGRAM = sample\r\n"
        "CFLAGS = -O \\\r\n"
        "\t-g\r\n"
        "SRCS = CRT0QX.A77 \\\r\n"
        "\t\tmain.c\r\n"
        "LIBS = qx950,kc950lib,c950qx\r\n"
        "MSGFLAG = \r\n"
        "####\r\n"
        "CRT0QX.r77: CRT0QX.A77 \\\r\n"
        "\tc_sec.inc\r\n"
        "main.r77: main.c\r\n",
        text_of("makefile"));
    EXPECT_EQ("", messages());
}

// Each line keeps its own line end; the dependency section takes the marker's.
TEST_F(PosixNamesTest, MixedLineEndsStayAsTheyAre) {
    file("main.c");
    file("makefile", "HDRS =\r\nLIBS =\n####\r\n");
    ASSERT_EQ(-1, make());
    EXPECT_EQ("HDRS = c_sec.inc\r\nLIBS = qx950,kc950lib,c950qx\n####\r\nCRT0QX.r77: CRT0QX.A77 \\\r\n\tc_sec.inc\r\n"
              "main.r77: main.c\r\n",
              text_of("makefile"));
}

TEST_F(PosixNamesTest, ShippedTemplateNamesEveryObject) {
    write_file(lib / "makefile.dos", read_file(shipped_library() / "makefile.dos"));
    std::string objects = "OBJS\t= CRT0QX.r77";
    for (int i = 0; i < 40; ++i) {
        const std::string stem = (i % 2 ? "Unit" : "unit") + std::to_string(100 + i);
        file(stem + (i % 3 ? ".c" : ".C"));
        objects += " \\\n\t\t" + stem + ".r77";
    }
    ASSERT_EQ(-1, make());
    const std::string mk = text_of("makefile");
    EXPECT_NE(std::string::npos, mk.find("\n" + objects + "\n")) << mk;
    EXPECT_NE(std::string::npos, mk.find("\n$(PROGRAM).x30: $(OBJS)\n"));
    EXPECT_NE(std::string::npos, mk.find("\n.SUFFIXES: .c .C .a77 .A77 .r77\n"));
}

TEST_F(PosixNamesTest, QuotedIncludeBesideItsIncludingHeader) {
    fs::create_directories(work / "inc" / "hal");
    fs::create_directories(work / "sub");
    file("inc/hal/Regs.h", "#include \"Bits.h\"\n#include \"Near.h\"\n");
    file("inc/hal/Bits.h");
    file("inc/hal/Near.h");
    file("Near.h");  // not this one: a compiler looks beside Regs.h first
    file("sub/X.h", "#include \"Y.h\"\n");
    file("sub/Y.h");
    file("Main.c", "#include <hal/Regs.h>\n#include \"sub/X.h\"\n");
    ScopedEnv inc950_here{"INC950", "inc"};
    SourceSet set;
    ASSERT_EQ(-1, scan(set));
    ASSERT_EQ((Strings{"CRT0QX.A77", "Main.c"}), names(set));
    EXPECT_EQ((Strings{"inc/hal/Regs.h", "inc/hal/Bits.h", "inc/hal/Near.h", "sub/X.h", "sub/Y.h"}),
              set.sources[1].dependencies);
    EXPECT_EQ((Strings{"inc/hal/Regs.h", "inc/hal/Bits.h", "inc/hal/Near.h"}), set.external_headers);
    EXPECT_EQ((Strings{"sub/X.h", "sub/Y.h", "c_sec.inc"}), set.local_headers);
    EXPECT_EQ("", messages());
}

TEST_F(PosixNamesTest, LibraryFilesSpelledInAnotherCase) {
    fs::remove(lib / "CRT0QX.A77");
    fs::remove(lib / "c_sec.inc");
    write_file(lib / "crt0qx.a77", "\t.include C_Sec.Inc\n");
    write_file(lib / "C_SEC.INC", lib_c_sec);
    file("main.c");
    file("Vec.a77", "\t.include SYS_RAM.INC\n");
    SourceSet set;
    ASSERT_EQ(-1, scan(set));
    EXPECT_EQ("", messages());
    // Each copy takes the name its include line writes, the start-up file
    // the name the rules give it.
    EXPECT_EQ("\t.include C_Sec.Inc\n", text_of("CRT0QX.A77"));
    EXPECT_EQ(lib_c_sec, text_of("C_Sec.Inc"));
    EXPECT_EQ(lib_sys_ram, text_of("SYS_RAM.INC"));
    EXPECT_EQ((Strings{"CRT0QX.A77", "main.c", "Vec.a77"}), names(set));
    EXPECT_EQ((Strings{"SYS_RAM.INC", "C_Sec.Inc"}), set.local_headers);
}

// The start-up file is scanned after the other sources whether it was
// copied or already there, so the header sets keep their order.
TEST_F(PosixNamesTest, SecondRunMeetsTheHeadersInTheSameOrder) {
    file("b.c", "#include \"z.h\"\n");
    file("A.c");
    file("z.h");
    SourceSet first;
    ASSERT_EQ(-1, scan(first));
    SourceSet second;
    ASSERT_EQ(-1, scan(second));
    EXPECT_EQ((Strings{"A.c", "b.c", "CRT0QX.A77"}), names(second));
    EXPECT_EQ(first.local_headers, second.local_headers);
    EXPECT_EQ((Strings{"z.h", "c_sec.inc"}), second.local_headers);
}

}  // namespace
}  // namespace ruz::test
