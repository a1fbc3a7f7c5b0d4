// The command line, the banner, the usage text and the files the driver opens.
#include <gtest/gtest.h>

#include "base/files.h"
#include "app/options.h"
#include "test_support.h"

namespace ruz::test {
namespace {

const std::string banner_head = std::string("QX950 system configurator V.4.00.16\n") + notice_line_1 + "\n" +
                                notice_line_2 + "\n";
const std::string version_text = "kernel >1.2-3\nsecond line\n";
const std::string banner = banner_head + version_text + "\n";
const std::string usage = "Usage: ruz950 [-vmV] file_name[.cfg]\n";
const std::string usage_options =
    "\t\t-v ...... print version\n"
    "\t\t-m ...... make `makefile'\n"
    "\t\t-V ...... Verbose\n"
    "\t\t\tV.4.00.16 2006.06.09 \n";

struct Cli : ::testing::Test {
    ScratchDir dir;
    fs::path lib = dir / "lib";
    Cli() { write_file(lib / "version", version_text); }
    RunResult run(const std::vector<std::string>& args) { return run_ruz(dir.path, args, {{"LIB950", lib.string()}}); }
};

TEST_F(Cli, NoArgumentsPrintsBannerAndUsage) {
    auto r = run({});
    EXPECT_EQ(r.output, banner + usage);
    EXPECT_EQ(r.status, 128);
}

// Without LIB950 the library installed with the program is looked for: the
// build directory's program has none beside it or under its prefix.
std::string installed_search_path() {
    const fs::path bin = fs::canonical(RUZ950_BIN).make_preferred().parent_path();
    return "search path : LIB950 (not set), " + (bin / "lib950").string() + ";" +
           (bin.parent_path() / "share" / "ruz950" / "lib950").string() + " \n";
}

TEST_F(Cli, MissingVersionFileEndsWith134EvenBeforeUsage) {
    auto r = run_ruz(dir.path, {});
    EXPECT_EQ(r.output, banner_head + installed_search_path() + "ruz950 Error : can't open version file\n");
    EXPECT_EQ(r.status, 134);
    // A LIB950 that is set alone counts.
    r = run_ruz(dir.path, {}, {{"LIB950", (dir / "none").string()}});
    EXPECT_EQ(r.output, banner_head + "search path : LIB950 \nruz950 Error : can't open version file\n");
    EXPECT_EQ(r.status, 134);
}

// --help needs no library and no file; whatever else the command line
// holds, it prints the same and succeeds.
TEST_F(Cli, HelpListsEveryOption) {
    auto r = run_ruz(dir.path, {"--help"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.output.rfind("Usage: ruz950 [-svmV] [-Wipl] [-Eipl] [--report=FILE] [--] file_name[.cfg]\n", 0), 0u)
        << r.output;
    for (const char* option : {"\n  -s ", "\n  -v ", "\n  -m ", "\n  -V ", "\n  -Wipl ", "\n  -Eipl ",
                               "\n  --report=FILE ", "\n  --ram-budget=N ", "\n  --diff OLD NEW ",
                               "\n  --diff-format=F ", "\n  --format ", "\n  --check ", "\n  --lsp ", "\n  --help ", "\n  --version ", "\n  -- "})
        EXPECT_NE(r.output.find(option), std::string::npos) << option;
    EXPECT_EQ(r.output.find("Error"), std::string::npos);
    EXPECT_EQ(run({"-s", "--help", "f"}).output, r.output);
    EXPECT_EQ(run({"-m", "f", "--help"}).status, 0);
}

TEST_F(Cli, VersionNamesTheProgramAndTheLibrary) {
    const std::string program = "ruz950 V.4.00.16 2006.06.09\n";
    auto r = run({"--version"});
    EXPECT_EQ(r.output, program + "kernel library (" + join_library_path(lib.string(), "version") + "):\n" +
                            version_text);
    EXPECT_EQ(r.status, 0);
    // A version file without a final line end gets one.
    write_file(lib / "version", "k 1");
    EXPECT_EQ(run({"-s", "--version", "f"}).output,
              program + "kernel library (" + join_library_path(lib.string(), "version") + "):\nk 1\n");
    // Without a library it says where it looked, and still succeeds: the
    // runs that need the library report it.
    r = run_ruz(dir.path, {"--version"});
    EXPECT_EQ(r.output, program + "kernel library: not found\n" + installed_search_path());
    EXPECT_EQ(r.status, 0);
}

// Unknown long options are refused where they stand, as unknown letters
// are: the options before them take effect.
TEST_F(Cli, UnknownLongOptionsAndMisplacedDoubleDash) {
    const std::string refused = "ruz950 Error : illegal option --> <->\n";
    struct Case {
        std::vector<std::string> args;
        std::string output;
    } cases[] = {
        {{"--bogus", "f"}, refused + banner + usage},
        {{"-s", "--bogus", "f"}, refused + usage},
        {{"-s", "--bogus"}, refused + usage},
        {{"-s", "--report"}, refused + usage},
        {{"-s", "--help=x", "f"}, refused + usage},
        // "--" ends the options only before the file name alone.
        {{"-s", "--", "a", "b"}, refused + usage},
        {{"-s", "--"}, refused + usage},
        {{"--"}, refused + banner + usage},
    };
    for (const auto& c : cases) {
        auto r = run(c.args);
        EXPECT_EQ(r.output, c.output) << c.args.back();
        EXPECT_EQ(r.status, 128) << c.args.back();
    }
}

TEST_F(Cli, DoubleDashMakesTheNextArgumentTheFileName) {
    fs::copy_file(shipped_library() / "default.cfg", lib / "default.cfg");
    for (const std::string name : {"-v", "--help", "-"}) {
        auto r = run({"-s", "--", name});
        EXPECT_EQ(r.output, "ruz950 Error : can't open configuration file <" + name + ".cfg>\n") << name;
        EXPECT_EQ(r.status, 136) << name;
    }
    write_file(dir / "-x.cfg", "task[]{ entry_address = t(); name = ID_t; exinf = 0; stack_size = 100; priority = 1; };\n");
    auto r = run_ruz(dir.path, {"-s", "--", "-x"}, {{"LIB950", shipped_library().string()}});
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_TRUE(fs::exists(dir / "kernel_id.h"));
}

TEST_F(Cli, UsageVariants) {
    struct Case {
        std::vector<std::string> args;
        std::string output;
    } cases[] = {
        // -v is then the last argument: the file name -v.cfg begins with "-".
        {{"-v"}, banner + usage + usage_options},
        {{"-s", "-v"}, usage + usage_options},
        {{"a", "f"}, "ruz950 Error : illegal argument --> <a>\n" + banner + usage},
        {{"-x", "f"}, "ruz950 Error : illegal option --> <x>\n" + banner + usage},
        {{"-W", "f"}, banner + usage},
        {{"-Wip", "f"}, banner + usage},
        {{"-WEipl", "f"}, banner + usage},
        {{"-p", "f"}, banner + usage},
        {{"-Eil", "f"}, banner + usage},
        {{"-s", "-"}, usage},
    };
    for (const auto& c : cases) {
        auto r = run(c.args);
        EXPECT_EQ(r.output, c.output) << c.args[0];
        EXPECT_EQ(r.status, 128) << c.args[0];
    }
}

// Runs that pass the options and stop at the missing configuration file show
// which file name was formed and which options took effect.
TEST_F(Cli, FileNameFormation) {
    struct Case {
        std::string arg, name;
    } cases[] = {
        {"sample", "sample.cfg"},       {"SAMPLE.Cfg", "SAMPLE.Cfg"}, {"a.b/sample", "a.b/sample.cfg"},
        {"sample.txt", "sample.txt.cfg"}, {"x.CFG", "x.CFG"},
    };
    fs::copy_file(shipped_library() / "default.cfg", lib / "default.cfg");
    for (const auto& c : cases) {
        auto r = run({"-s", c.arg});
        EXPECT_EQ(r.output, "ruz950 Error : can't open configuration file <" + c.name + ">\n") << c.arg;
        EXPECT_EQ(r.status, 136);
    }
}

TEST_F(Cli, OptionsThatRunOn) {
    fs::copy_file(shipped_library() / "default.cfg", lib / "default.cfg");
    const std::string missing = "ruz950 Error : can't open configuration file <f.cfg>\n";
    struct Case {
        std::vector<std::string> args;
        std::string output;
    } cases[] = {
        {{"-s", "f"}, missing},
        {{"-sV", "f"}, "Now Reading default configuration file\nNow Reading configuration file\n" + missing},
        {{"-vs", "f"}, missing},
        {{"-s", "-i", "f"}, missing},
        {{"-s", "-Wipl", "f"}, missing},
        {{"-s", "-W", "-i", "-pl", "f"}, missing},
        {{"-s", "-Wi", "-v", "-pl", "f"}, missing},
        {{"-s", "-Wipl", "-Eipl", "f"}, missing},
        // The lone "-" ends the options: -v is never seen.
        {{"-s", "-", "-v", "f"}, missing},
        {{"f"}, banner + missing},
    };
    for (const auto& c : cases) {
        auto r = run(c.args);
        EXPECT_EQ(r.output, c.output) << c.args.front();
        EXPECT_EQ(r.status, 136) << c.args.front();
    }
}

TEST_F(Cli, LetterDActsAsSAndStopsWith129AfterTheDefaultFile) {
    fs::copy_file(shipped_library() / "default.cfg", lib / "default.cfg");
    auto r = run({"-D", "f"});
    EXPECT_EQ(r.output, "ruz950 Error : illegal option --> <D>\n");
    EXPECT_EQ(r.status, 129);
}

TEST_F(Cli, LetterRStopsWith129AfterTheDefaultFile) {
    fs::copy_file(shipped_library() / "default.cfg", lib / "default.cfg");
    write_file(dir / "f.cfg", "task[]{ entry_address = t(); name = ID_t; };\n");
    auto r = run({"-s", "-R", "f"});
    EXPECT_EQ(r.output, "ruz950 Error : illegal option --> <R>\n");
    EXPECT_EQ(r.status, 129);
    EXPECT_FALSE(fs::exists(dir / "sys_rom.inc"));
}

TEST_F(Cli, DefaultFileMissingEverywhere) {
    auto r = run({"-s", "f"});
    EXPECT_EQ(r.output, "ruz950 Error : can't open default configuration file\n");
    EXPECT_EQ(r.status, 135);
    // Without LIB950, the line names the installed library's directories.
    r = run_ruz(dir.path, {"-s", "f"});
    EXPECT_EQ(r.output, installed_search_path() + "ruz950 Error : can't open default configuration file\n");
    EXPECT_EQ(r.status, 135);
}

TEST_F(Cli, LibraryDirectoriesAreTriedInOrder) {
    fs::path a = dir / "a", b = dir / "b";
    write_file(b / "version", "from b\n");
    auto r = run_ruz(dir.path, {}, {{"LIB950", a.string() + ";" + b.string()}});
    EXPECT_EQ(r.output, banner_head + "from b\n\n" + usage);
    write_file(a / "version", "from a\n");
    r = run_ruz(dir.path, {}, {{"LIB950", a.string() + ";" + b.string()}});
    EXPECT_EQ(r.output, banner_head + "from a\n\n" + usage);
    // A trailing slash changes nothing.
    r = run_ruz(dir.path, {}, {{"LIB950", b.string() + "/"}});
    EXPECT_EQ(r.output, banner_head + "from b\n\n" + usage);
}

TEST_F(Cli, VersionInTheCurrentDirectoryIsNotUsed) {
    write_file(dir / "version", "here\n");
    auto r = run_ruz(dir.path, {});
    EXPECT_EQ(r.status, 134);
}

}  // namespace
}  // namespace ruz::test
