// The makefile writer: template choice, the rewritten variables, the
// dependency section, the start-up check and the temporary file.
#include <csignal>
#include <fstream>
#include <thread>

#include "makefile/makefile.h"
#include "makefile_fixture.h"

namespace ruz::test {
namespace {

using MakefileTest = BuildTest;

// main.c alone: CRT0QX.A77 is copied and brings c_sec.inc along.
const std::string main_rules =
    "####\n"
    "" + crt0_r77 + ": " + crt0_a77 + " \\\n\tc_sec.inc\n"
    "main.r77: main.c\n";

TEST_F(MakefileTest, TemplateLinesForOneCSource) {
    // A SRCS value of 600 characters; its case checks that the whole line is replaced, not only
    // the part that fits one read.
    const std::string ys(600, 'y');
    // 70,000 characters of comment lines, and an old dependency section of
    // 200,000 (the template is read in blocks of 64 KB up to its marker).
    std::string comments, old_rules;
    // Each comment line is "# " plus 97 characters plus a line end, so 100 characters, and 700 of
    // them make 70,000, which puts the marker past the first 64 KB block.
    for (int i = 0; i < 700; ++i) comments += "# " + std::string(97, 'c') + "\n";
    // Each old rule is a two-line continuation, so the old section is long and ends in many blocks
    // that must all be dropped.
    for (int i = 0; i < 4000; ++i) old_rules += "old" + std::to_string(i) + ".r77: old.c \\\n\tx.h y.h z.h w.h\n";
    // `what` labels the trace, `in` is the template written as "makefile", and `out` is the
    // expected text before the dependency section, which is always `main_rules` here.
    struct Case {
        const char* what;
        std::string in;
        std::string out;
    } cases[] = {
        {"PROGRAM with a value is kept", "PROGRAM\t=\tmyapp\n", "PROGRAM\t=\tmyapp\n"},
        {"empty PROGRAM gets the configuration's name", "PROGRAM = \t \n", "PROGRAM = " + in_makefile("Sample") + "\n"},
        {"other variables and their continuations are copied",
         "MY_VAR = 1\nCFLAGS = -O \\\n\t-g\nall: x\n", "MY_VAR = 1\nCFLAGS = -O \\\n\t-g\nall: x\n"},
        {"#### with a blank is no marker", "A = 1\n#### \nB = 2\n####\nold: rule\n", "A = 1\n#### \nB = 2\n"},
        {"#### without a line end is no marker", "A = 1\n####", "A = 1\n####\n"},
        {"the last line gets a line end before the section", "all: x", "all: x\n"},
        {"the section takes the line end of the last line, a continuation too", "A = 1 \\\r\n b\n",
         "A = 1 \\\r\n b\n"},
        {"a NUL character is copied like any other", std::string("all: x\0y\nB\0 = 1\n", 16),
         std::string("all: x\0y\nB\0 = 1\n", 16)},
        {"old continuation lines are dropped", "HDRS = a \\\n b \\\n c\nNEXT = 1\n", "HDRS = c_sec.inc\nNEXT = 1\n"},
        {"dropping reads a continued ####", "SRCS = a \\\n####\nB = 1\n",
         "SRCS = " + crt0_a77 + " \\\n\t\tmain.c\nB = 1\n"},
        {"OBJS takes all, OBJS0 none (each object in one variable), OBJSDIR is the user's",
         "OBJS = \nOBJS0\t= old.r77\nOBJSDIR = b\n", "OBJS = " + crt0_r77 + " \\\n\t\tmain.r77\nOBJS0\t= \nOBJSDIR = b\n"},
        {"OBJS0 before the last numbered line takes none", "OBJS0 = x\nOBJS7 = y\n",
         "OBJS0 = \nOBJS7 = " + crt0_r77 + " \\\n\t\tmain.r77\n"},
        {"head keeps blanks before the =", "  LIBS  =  old\n", "  LIBS  = qx950,kc950lib,c950qx\n"},
        {"empty header set", "EXTHDRS =\n", "EXTHDRS = \n"},
        {"MSGFLAG is emptied", "MSGFLAG=-ms \\\n\t-x\n", "MSGFLAG= \n"},
        {"not an assignment", "=x\nOBJS1 x = 1\nPROGRAM: x=1\n", "=x\nOBJS1 x = 1\nPROGRAM: x=1\n"},
        {"continuation at the end of the template", "CFLAGS = a \\\n", "CFLAGS = a \\\n"},
        {"a long line is replaced whole", "SRCS = " + ys + "\n", "SRCS = " + crt0_a77 + " \\\n\t\tmain.c\n"},
        {"a long line is copied whole", "A = 1\n" + std::string(511, 'x') + "####\nold: rule\n",
         "A = 1\n" + std::string(511, 'x') + "####\nold: rule\n"},
        {"a #### within a long line is no marker", std::string(520, 'x') + "####\nB = 1\n####\nold: rule\n",
         std::string(520, 'x') + "####\nB = 1\n"},
        {"a marker far into the template", comments + "####\n" + old_rules, comments},
        {"a long template without a marker", comments + old_rules, comments + old_rules},
    };
    // Each case starts from an empty directory holding only main.c and its template. The
    // configuration name is set again every time because `make()` rewrites `current_file_name` in
    // place (see ProgramNameFromTheConfigurationFile).
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        clear_work();
        file("main.c");
        file("makefile", c.in);
        current_file_name = "Sample.CFG";
        // -1 means `write_makefile` returned instead of ending the run with a status.
        ASSERT_EQ(-1, make());
        // On Windows every line of a text file ends in CR LF, read and
        // written alike (text_of reads them as "\n").
        EXPECT_EQ(text_lines(c.out) + main_rules, text_of("makefile"));
    }
    // Checked once after all cases: none of the templates may draw a message.
    EXPECT_EQ("", messages());
}

// Seven sources count the CRT0QX.A77 copied from the library. The expected text puts five objects
// in OBJS1, the last two in OBJS2, and leaves OBJS3 empty; EXTHDRS gets the system header and HDRS
// the local ones.
TEST_F(MakefileTest, SevenSourcesWithHeaders) {
    // INC950 points at this directory so <sys.h> is found there and is written with its full path,
    // both in EXTHDRS and in main.r77's rule.
    ScratchDir inc;
    write_file(inc / "sys.h", "");
    set_env("INC950", inc.path.string().c_str());
    file("main.c", "#include \"app.h\"\n");
    file("app.h", "#include <sys.h>\n");
    for (const char* n : {"a.c", "b.c", "c.c", "D.C", "e.c"}) file(n);
    file("makefile",
         "# application\n"
         "PROGRAM =\n"
         "CC\t= kc950\n"
         "CFLAGS = -O \\\n"
         "\t-g\n"
         "MY_VAR = 1\n"
         "EXTHDRS\t= old.h\n"
         "HDRS =\n"
         "OBJS1\t=\tx.r77\n"
         "OBJS2 =\n"
         "OBJS3 =\n"
         "SRCS = a.c \\\n"
         "\tb.c\n"
         "LIBS = x\n"
         "MSGFLAG = -ms\n"
         "\n"
         "all: $(PROGRAM).x30\n"
         "####\n"
         "old.r77: old.c\n");
    current_file_name = "Sample.CFG";
    ASSERT_EQ(-1, make());
    // The header's path as the makefile writes it, lower case with "/" on Windows.
    const std::string sys = in_makefile((inc / "sys.h").string());
    EXPECT_EQ(
        "# application\n"
        "PROGRAM = " + in_makefile("Sample") + "\n"
        "CC\t= kc950\n"
        "CFLAGS = -O \\\n"
        "\t-g\n"
        "MY_VAR = 1\n"
        "EXTHDRS\t= " + sys + "\n"
        "HDRS = app.h \\\n\t\tc_sec.inc\n"
        "OBJS1\t= " + crt0_r77 + " \\\n\t\ta.r77 \\\n\t\tb.r77 \\\n\t\tc.r77 \\\n\t\t" + in_makefile("D.r77") + "\n"
        "OBJS2 = e.r77 \\\n\t\tmain.r77\n"
        "OBJS3 = \n"
        "SRCS = " + crt0_a77 + " \\\n\t\ta.c \\\n\t\tb.c \\\n\t\tc.c \\\n\t\t" + in_makefile("D.C") + " \\\n\t\te.c \\\n\t\tmain.c\n"
        "LIBS = qx950,kc950lib,c950qx\n"
        "MSGFLAG = \n"
        "\n"
        "all: $(PROGRAM).x30\n"
        "####\n"
        "" + crt0_r77 + ": " + crt0_a77 + " \\\n\tc_sec.inc\n"
        "a.r77: a.c\n"
        "b.r77: b.c\n"
        "c.r77: c.c\n"
        + in_makefile("D.r77: D.C") + "\n"
        "e.r77: e.c\n"
        "main.r77: main.c \\\n\tapp.h \\\n\t" + sys + "\n",
        text_of("makefile"));
    EXPECT_EQ("", messages());
    // The temporary file used to build the new makefile must be gone after a successful run.
    EXPECT_TRUE(files_starting("mkmf").empty());
}

// The program name is the configuration name without its last suffix. For example, "a.b.cfg" gives
// "a.b" and "My.Dir\\App", having no suffix, is kept whole. A "\\" becomes "/" on every platform,
// because `in_makefile` only converts on Windows.
TEST_F(MakefileTest, ProgramNameFromTheConfigurationFile) {
    struct Case {
        const char* config;
        const char* program;
        const char* normalised;
    } cases[] = {
        {"Sample.CFG", "Sample", "Sample.CFG"},
        {"Dir\\Sample.cfg", "Dir/Sample", "Dir/Sample.cfg"},
        {"My.Dir\\App", "My.Dir/App", "My.Dir/App"},
        {"a.b.cfg", "a.b", "a.b.cfg"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.config);
        clear_work();
        file("main.c");
        file("makefile", "PROGRAM\t=\n####\n");
        current_file_name = c.config;
        ASSERT_EQ(-1, make());
        EXPECT_EQ("PROGRAM\t= " + in_makefile(c.program) + "\n" + main_rules, text_of("makefile"));
        // The run also normalises `current_file_name` itself, not only the name written to
        // PROGRAM.
        EXPECT_EQ(in_makefile(c.normalised), current_file_name);
    }
}

// Start.A77 is present, so no C start-up file is copied and LIBS gets only qx950. The start-up
// source is listed before app.a77.
TEST_F(MakefileTest, AssemblerApplication) {
    file("app.a77");
    file("Start.A77");
    file("makefile", "LIBS =\nSRCS =\n");
    ASSERT_EQ(-1, make());
    EXPECT_EQ(
        "LIBS = qx950\n"
        "SRCS = " + in_makefile("Start.A77") + " \\\n\t\tapp.a77\n"
        "####\n" + in_makefile("Start.r77: Start.A77") + "\n"
        "app.r77: app.a77\n",
        text_of("makefile"));
}

// A C source next to start.a77 would be error 170 (next test), but with neither OBJS nor SRCS in
// the template that check does not run. CRT0QX is still added to the rules.
TEST_F(MakefileTest, WithoutObjsOrSrcsTheStartupFileIsNotChecked) {
    file("a.c");
    file("start.a77");
    file("makefile", "LIBS =\n");
    ASSERT_EQ(-1, make());
    EXPECT_EQ(
        "LIBS = qx950,kc950lib,c950qx\n"
        "####\n"
        "a.r77: a.c\n"
        "" + crt0_r77 + ": " + crt0_a77 + " \\\n\tc_sec.inc\n"
        "start.r77: start.a77\n",
        text_of("makefile"));
}

// Two mismatches: a C program with the assembler start-up file, and an assembler program with the
// C one. The message shows the name in lower case in both.
TEST_F(MakefileTest, WrongStartupFileIsError170AndKeepsTheMakefile) {
    struct Case {
        std::vector<const char*> files;
        const char* message;
    } cases[] = {
        {{"main.c", "start.a77"}, "ruz950 Error : bad start-up-file (start.a77)\n"},
        {{"app.a77", "CRT0QX.a77"}, "ruz950 Error : bad start-up-file (crt0qx.a77)\n"},
    };
    const std::string old = "OBJS1 = old.r77\nSRCS = old.c\n####\nold.r77: old.c\n";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // The previous case ended the run with 170, so the run state is reset. The capture is
        // cleared so each case's message is compared alone.
        reset_run_state();
        clear_work();
        for (const char* f : c.files) file(f);
        file("makefile", old);
        capture.clear();
        EXPECT_EQ(170, make());
        EXPECT_EQ(c.message, messages());
        // The failing run leaves the old makefile byte for byte and leaves no temporary file
        // behind.
        EXPECT_EQ(old, text_of("makefile"));
        EXPECT_TRUE(files_starting("mkmf").empty());
    }
}

// With no makefile in the application directory, the template is LIB950's makefile.dos.
// "sample.cfg" from SetUp gives the program "sample". The second run reads the first run's output
// as its template and replaces only the section after "####".
TEST_F(MakefileTest, LibraryTemplateThenASecondRunReplacesTheSection) {
    file("main.c");
    ASSERT_EQ(-1, make());
    EXPECT_EQ(
        "PROGRAM\t= sample\n"
        "SRCS\t= " + crt0_a77 + " \\\n\t\tmain.c\n"
        "LIBS\t= qx950,kc950lib,c950qx\n"
        "\n"
        "all: $(PROGRAM).x30\n" +
            main_rules,
        text_of("makefile"));

    // A new source whose header is found locally; the second run must add both to SRCS and to the
    // rules.
    file("util.c", "#include \"U.h\"\n");
    file("U.h");
    ASSERT_EQ(-1, make());
    EXPECT_EQ(
        "PROGRAM\t= sample\n"
        "SRCS\t= " + crt0_a77 + " \\\n\t\tmain.c \\\n\t\tutil.c\n"
        "LIBS\t= qx950,kc950lib,c950qx\n"
        "\n"
        "all: $(PROGRAM).x30\n" +
            main_rules + "util.r77: util.c \\\n\t" + in_makefile("U.h") + "\n",
        text_of("makefile"));
    // The second run wrote over the same file rather than adding a second makefile.
    EXPECT_EQ(Strings{"makefile"}, makefiles());
}

// The first run gives the last line the line end the template used. Running again on that output
// must then give the same bytes, for LF and CR LF templates alike.
TEST_F(MakefileTest, TemplateWithoutAFinalLineEndIsTheSameOnEveryRun) {
    file("main.c");
    for (const std::string eol : {"\n", "\r\n"}) {
        SCOPED_TRACE(eol == "\n" ? "LF" : "CR LF");
        file("makefile", "LIBS =" + eol + "all: x");
        ASSERT_EQ(-1, make());
        // The bytes as written: on Windows every line ends in CR LF.
        const std::string first = read_bytes(work / "makefile");
        // On Windows the text-mode write turns every line end into CR LF, whatever the template
        // had.
        const std::string out_eol = posix_names ? eol : "\r\n";
        const std::string head = "LIBS = qx950,kc950lib,c950qx" + out_eol + "all: x" + out_eol + "####" + out_eol;
        EXPECT_EQ(head, first.substr(0, head.size()));
        ASSERT_EQ(-1, make());
        EXPECT_EQ(first, read_bytes(work / "makefile"));
    }
}

// Without "makefile" the run reads "Makefile" and writes its result there.
TEST_F(MakefileTest, TemplateChoice) {
    file("main.c");
    file("Makefile", "LIBS =\n");
    ASSERT_EQ(-1, make());
    EXPECT_EQ("LIBS = qx950,kc950lib,c950qx\n" + main_rules, text_of("Makefile"));
    if (!posix_names) {
        // Windows: "makefile" and "Makefile" name one file, which the run
        // reads and replaces as "makefile" (whether the name keeps its old
        // case is the file system's choice).
        EXPECT_EQ(1u, makefiles().size());
        return;
    }
    // On POSIX, with both present, "makefile" is chosen and "Makefile" is left untouched.
    EXPECT_EQ(Strings{"Makefile"}, makefiles());

    file("Makefile", "MSGFLAG = x\n");
    file("makefile", "LIBS =\n");
    ASSERT_EQ(-1, make());
    EXPECT_EQ("LIBS = qx950,kc950lib,c950qx\n" + main_rules, text_of("makefile"));
    EXPECT_EQ("MSGFLAG = x\n", text_of("Makefile"));
}

// Without an application makefile or the library's makefile.dos, the run ends with 133 and creates
// no makefile.
TEST_F(MakefileTest, NoTemplateIsFatal133) {
    fs::remove(lib / "makefile.dos");
    file("main.c");
    EXPECT_EQ(133, make());
    EXPECT_EQ("ruz950 Error : can't open <makefile.dos>\n", messages());
    EXPECT_FALSE(fs::exists(work / "makefile"));
}

// A directory already holds the name mkmf1114, so the run must use another name, and the directory
// itself stays.
TEST_F(MakefileTest, TemporaryFileTakesTheFirstFreeName) {
    file("main.c");
    fs::create_directory(work / "mkmf1114");
    ASSERT_EQ(-1, make());
    EXPECT_EQ((Strings{"mkmf1114"}), files_starting("mkmf"));
    EXPECT_TRUE(fs::exists(work / "makefile"));

    // Ten names taken by what killed runs left: the next free number, and
    // the leftovers stay as they are.
    for (int n = 1115; n <= 1123; ++n) write_file(work / ("mkmf" + std::to_string(n)), "left\n");
    // The makefile is removed so the second run must write it anew from the library template.
    fs::remove(work / "makefile");
    EXPECT_EQ(-1, make());
    EXPECT_EQ("", messages());
    EXPECT_TRUE(fs::exists(work / "makefile"));
    // The directory plus the nine leftover files make ten, so the run's own temporary file was
    // removed. The check on mkmf1123 shows the leftovers were neither reused nor changed.
    EXPECT_EQ(10u, files_starting("mkmf").size());
    EXPECT_EQ("left\n", read_file(work / "mkmf1123"));
}

// A missing include found by the scan ends the run with 180, before any makefile or temporary file
// is written.
TEST_F(MakefileTest, ScanErrorsEndTheRunBeforeAnyMakefileWork) {
    file("start.a77");
    file("app.a77", "\t.include missing.inc\n");
    EXPECT_EQ(180, make());
    EXPECT_EQ("ruz950 Error : app.a77[line 1]: can't find missing.inc\n", messages());
    EXPECT_FALSE(fs::exists(work / "makefile"));
    EXPECT_TRUE(files_starting("mkmf").empty());
}

// Letters, digits, "/", "-", "_", "+", "." and non-ASCII bytes are accepted. Blanks, line ends,
// quotes and the characters that make or the shell treat specially are refused, as are a leading
// "-" and the empty name.
TEST(SafeInMakefile, NamesThatMakeAndTheShellReadAsNames) {
    struct Case {
        const char* name;
        bool safe;
    } cases[] = {
        {"main.c", true},          {"Dir/Sub-1/x_y+z.h", true}, {"\xc3\xbc" "bung.c", true},
        {"a b.c", false},          {"a\tb.c", false},           {"a\nb.c", false},
        {"x$(shell id).c", false}, {"a#b.c", false},            {"a:b.c", false},
        {"a;b.c", false},          {"a=b.c", false},            {"a%b.c", false},
        {"a'b.c", false},          {"a\"b.c", false},           {"a(b).c", false},
        {"-rf.c", false},          {"a*b.c", false},            {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(safe_in_makefile(c.name), c.safe) << c.name;
}

}  // namespace
}  // namespace ruz::test
