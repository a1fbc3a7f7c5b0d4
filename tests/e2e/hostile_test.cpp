// Hostile inputs: whatever the bytes, the run ends with a clear numbered
// message and status, or a complete result; never a crash, a hang or a
// generated file from a failed run.
#include <gtest/gtest.h>

#include "test_support.h"

namespace ruz::test {
namespace {

const std::string good_task =
    "task[] { entry_address = main(); name = ID_main; initial_start = ON; "
    "stack_size = 100H; priority = 1; exinf = 0; };\n";
// The warning every run prints when no system block is given; expected outputs put it before their
// error.
const std::string no_system = "ruz950 Warning : system is not defined  (u.cfg)\n";

struct Hostile : ::testing::Test {
    ScratchDir dir;
    // Members are initialised in order of declaration: `dir` exists before make_library fills it,
    // and `env` reads `lib` after that. This library copy belongs to the test, so editing it
    // leaves the shipped one alone.
    fs::path lib = make_library(dir.path);
    std::map<std::string, std::string> env{{"LIB950", lib.string()}};

    // Each call overwrites u.cfg and runs with -s on it unless other arguments are given.
    RunResult run(const std::string& config, std::vector<std::string> args = {"-s", "u"}) {
        write_file(dir / "u.cfg", config);
        return run_ruz(dir.path, args, env);
    }
    void expect_no_output_files() {
        for (const std::string& f : generated_files) EXPECT_FALSE(fs::exists(dir / f)) << f;
    }
    void expect_all_output_files() {
        for (const std::string& f : generated_files) EXPECT_TRUE(fs::exists(dir / f)) << f;
    }
};

TEST_F(Hostile, FailingInputs) {
    struct Case {
        const char* what;
        std::string config;
        std::string output;
        int status;
    } cases[] = {
        {"empty file", "", no_system + "ruz950 Error : task not defined  (u.cfg)\n", 143},
        {"nested parentheses", "system { stack_size = " + std::string(100000, '(') + "1" + std::string(100000, ')') + "; };\n",
         "ruz950 Error : yacc stack overflow near line 1 (u.cfg)\n", 138},
        {"unary minus signs", "system { stack_size = " + std::string(100000, '-') + "1; };\n",
         "ruz950 Error : yacc stack overflow near line 1 (u.cfg)\n", 138},
        {"lone carriage returns end lines", good_task + "task[] {\r\r x };\n",
         "ruz950 Error : unknown token --> <x> near line 4 (u.cfg)\n", 141},
        {"byte 0x80 where a token begins", good_task + "\x80\n", "ruz950 Error : syntax error near line 2 (u.cfg)\n", 138},
        {"long stray word", good_task + std::string(10000, 'w') + "\n",
         "ruz950 Error : unknown token --> <" + std::string(500, 'w') + "...> near line 2 (u.cfg)\n", 141},
        {"long number out of range", "task[] { priority = " + std::string(10000, '9') + "; };\n",
         "", 139},
        {"NUL byte, and a definition after it", good_task + std::string("\0\n", 2) + "semaphore[] { name = ID_s; };\n",
         "ruz950 Error : illegal character code --> <0> near line 2 (u.cfg)\n", 139},
        {"byte 0xFF in a comment", good_task + "// \xff\n" + good_task,
         "ruz950 Error : illegal character code --> <255> near line 2 (u.cfg)\n", 139},
    };
    for (const auto& c : cases) {
        auto r = run(c.config);
        if (!c.output.empty()) {
            EXPECT_EQ(r.output, c.output) << c.what;
        }
        EXPECT_EQ(r.status, c.status) << c.what << "\n" << r.output.substr(0, 300);
        // Every failing case must leave no generated file, and no case ever creates one, so an
        // earlier case cannot hide a file left by a later one.
        expect_no_output_files();
    }
}

TEST_F(Hostile, InputsThatEndTheFileEarlyOrAreOrdinary) {
    struct Case {
        const char* what;
        std::string config;
    } cases[] = {
        {"unterminated comment on the last line", good_task + "// no line end"},
        {"CR LF line ends", "task[] {\r\n entry_address = main();\r\n name = ID_main; initial_start = ON;\r\n};\r\n"},
        {"10000-character entry name", "task[] { entry_address = " + std::string(10000, 'e') +
                                           "(); name = ID_main; initial_start = ON; };\n"},
        {"10000-digit octal number", "task[] { entry_address = main(); name = ID_main; initial_start = ON; exinf = " +
                                         std::string(9999, '0') + "1; };\n"},
    };
    for (const auto& c : cases) {
        // The generated files are removed before each case, so each case has to write all of them
        // itself.
        for (const std::string& f : generated_files) fs::remove(dir / f);
        auto r = run(c.config);
        EXPECT_EQ(r.status, 0) << c.what << "\n" << r.output.substr(0, 300);
        expect_all_output_files();
    }
    // The long name reaches the generated files whole, decorated.
    EXPECT_NE(read_file(dir / "kernel_id.h").find("#pragma TASK /V4\tmain\n"), std::string::npos);
}

TEST_F(Hostile, LongEntryNameIsKeptWhole) {
    std::string name(10000, 'e');
    auto r = run("task[] { entry_address = " + name + "(); name = ID_main; initial_start = ON; };\n");
    ASSERT_EQ(r.status, 0) << r.output;
    // In sys_rom.inc the entry name appears with a leading underscore, and in kernel_id.h it is
    // declared as a function taking VP_INT; both keep all 10000 characters.
    EXPECT_NE(read_file(dir / "sys_rom.inc").find("\t\t.LWORD\t\t_" + name + "\n"), std::string::npos);
    EXPECT_NE(read_file(dir / "kernel_id.h").find("void " + name + "( VP_INT );\n"), std::string::npos);
}

TEST_F(Hostile, TenMegabyteConfiguration) {
    std::string big = good_task;
    // Each filler line is a 96-character comment followed by an empty statement ";". ID_last comes
    // after more than 10 MiB of filler, and its appearance with id 1 proves the whole file was
    // read.
    std::string filler = "// " + std::string(96, 'c') + "\n;\n";
    while (big.size() < 10 * 1024 * 1024) big += filler;
    big += "semaphore[] { name = ID_last; };\n";
    auto r = run(big);
    EXPECT_EQ(r.status, 0) << r.output.substr(0, 300);
    EXPECT_NE(read_file(dir / "kernel_id.h").find("#define ID_last\t1\n"), std::string::npos);
}

// A directory named like a configuration gets the same message and status 136 as a file that
// cannot be opened.
TEST_F(Hostile, ConfigurationThatIsADirectory) {
    fs::create_directory(dir / "d.cfg");
    auto r = run_ruz(dir.path, {"-s", "d"}, env);
    EXPECT_EQ(r.output, "ruz950 Error : can't open configuration file <d.cfg>\n");
    EXPECT_EQ(r.status, 136);
    expect_no_output_files();
}

TEST_F(Hostile, UnreadableConfiguration) {
    RUZ_POSIX_ONLY("file modes and another user");
    write_file(dir / "u.cfg", good_task);
    fs::permissions(dir / "u.cfg", fs::perms::none);
    // The scratch directory is world-readable; the unprivileged run can read the library.
    auto r = run_ruz_unprivileged(dir.path, {"-s", "u"}, env);
    EXPECT_EQ(r.output, "ruz950 Error : can't open configuration file <u.cfg>\n");
    EXPECT_EQ(r.status, 136);
    expect_no_output_files();
}

TEST_F(Hostile, CurrentDirectoryNotWritable) {
    RUZ_POSIX_ONLY("file modes and another user");
    write_file(dir / "u.cfg", good_task);
    fs::permissions(dir.path, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
    // When the tests run as root, the owner's write bit stays set; the unprivileged run only has
    // the others bits, read and execute, so it still cannot write.
    if (!running_as_root()) fs::permissions(dir.path, fs::perms::owner_write, fs::perm_options::remove);
    auto r = run_ruz_unprivileged(dir.path, {"-s", "u"}, env);
    // sys_rom.inc is the first file the run tries to write, and that failure ends it with status
    // 132.
    EXPECT_EQ(r.output, no_system + "ruz950 Error : can't write open <sys_rom.inc>\n");
    EXPECT_EQ(r.status, 132);
    // Write permission is restored so the scratch directory can be cleaned up afterwards.
    fs::permissions(dir.path, fs::perms::owner_write, fs::perm_options::add);
    expect_no_output_files();
}

TEST_F(Hostile, TemplateLinesLongerThanTheReadBuffers) {
    std::string long_line(1000, 'x');
    // The library's templates get a 1000-character first line, and the generated copies must keep
    // it whole.
    std::string sysint = read_file(lib / "kernel_sysint.h");
    write_file(lib / "kernel_sysint.h", "/* " + long_line + " */\n" + sysint);
    auto r = run(good_task);
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_NE(read_file(dir / "kernel_sysint.h").find("/* " + long_line + " */\n"), std::string::npos);

    std::string mf = read_file(lib / "makefile.dos");
    write_file(lib / "makefile.dos", "# " + long_line + "\n" + mf);
    write_file(dir / "main.c", "int main(void) { return 0; }\n");
    r = run(good_task, {"-s", "-m", "u"});
    ASSERT_EQ(r.status, 0) << r.output;
    // rfind from position 0 checks that the makefile begins with that long line.
    EXPECT_EQ(read_file(dir / "makefile").rfind("# " + long_line + "\n", 0), 0u);
}

TEST_F(Hostile, IncludeCyclesAndOddDirectoryEntriesInTheSourceTree) {
    write_file(dir / "main.c", "#include \"a.h\"\n#include \"self.h\"\nint main(void) { return 0; }\n");
    write_file(dir / "a.h", "#include \"b.h\"\n");
    write_file(dir / "b.h", "#include \"a.h\"\n");
    write_file(dir / "self.h", "#include \"self.h\"\n");
    // A directory named zdir.c and a dangling link named dangling.c both look like sources but
    // cannot be read as files; the checks below show neither appears in the makefile.
    fs::create_directory(dir / "zdir.c");
#ifndef _WIN32  // symbolic links: POSIX only
    fs::create_symlink(dir / "missing.c", dir / "dangling.c");
#endif
    auto r = run(good_task, {"-s", "-m", "u"});
    EXPECT_EQ(r.status, 0) << r.output;
    // Each header is read once for the source, as a compiler reads a guarded
    // one: no nesting reaches the limit, and each is listed once.
    EXPECT_EQ(r.output, no_system);
    std::string mf = read_file(dir / "makefile");
    EXPECT_NE(mf.find("main.r77: main.c \\\n\ta.h \\\n\tb.h \\\n\tself.h\n"), std::string::npos) << mf;
    EXPECT_EQ(mf.find("zdir"), std::string::npos);
    EXPECT_EQ(mf.find("dangling"), std::string::npos);
}

// An input far larger than any real one is refused before it is read: the
// configuration, a source of -m, the makefile template (sparse files, so the
// test costs no disk).
TEST_F(Hostile, InputsOverSixtyFourMebibytesAreRefused) {
    // 64 MiB plus one byte, that is 67108865 bytes. resize_file extends an empty or small file
    // sparsely.
    const std::uintmax_t over = (std::uintmax_t{64} << 20) + 1;
    {
        write_file(dir / "big.cfg", good_task);
        fs::resize_file(dir / "big.cfg", over);
        auto r = run_ruz(dir.path, {"-s", "big"}, env);
        EXPECT_EQ(r.output, "ruz950 Error : file too large <big.cfg>\n");
        EXPECT_EQ(r.status, 202);
        expect_no_output_files();
        fs::remove(dir / "big.cfg");
    }
    struct Case {
        const char* file;
        std::string shown;
    } cases[] = {{"main.c", "main.c"}, {"makefile", "makefile"}};
    write_file(dir / "start.c", "");
    for (const Case& c : cases) {
        write_file(dir / c.file, "");
        fs::resize_file(dir / c.file, over);
        auto r = run(good_task, {"-s", "-m", "u"});
        EXPECT_EQ(r.output, no_system + "ruz950 Error : file too large <" + c.shown + ">\n") << c.file;
        EXPECT_EQ(r.status, 202) << c.file;
        // A refused makefile or source keeps its full size, so the run did not rewrite it.
        EXPECT_EQ(fs::file_size(dir / c.file), over) << c.file;  // the user's file is kept
        fs::remove(dir / c.file);
    }
    // At the limit a file is read.
    write_file(dir / "main.c", "");
    // Exactly 67108864 bytes is accepted, so the limit includes its own value.
    fs::resize_file(dir / "main.c", std::uintmax_t{64} << 20);
    auto r = run(good_task, {"-s", "-m", "u"});
    EXPECT_EQ(r.status, 0) << r.output;
}

}  // namespace
}  // namespace ruz::test
