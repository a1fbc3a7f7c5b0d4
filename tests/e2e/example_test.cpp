// The bundled example through the whole program, and reproducible output.
#include <gtest/gtest.h>

#include "base/platform.h"
#include "test_support.h"

namespace ruz::test {
namespace {

// The configuration's files and, with -m, the makefile.
const std::vector<std::string> generated = [] {
    // generated_files lists the configuration's outputs. The makefile is added because every run
    // here passes -m.
    std::vector<std::string> v = generated_files;
    v.push_back("makefile");
    return v;
}();

fs::path copy_example(const fs::path& to) {
    fs::create_directories(to);
    // Copies each entry of the source tree's examples directory, so every run writes its outputs
    // into a scratch copy.
    for (const auto& e : fs::directory_iterator(source_dir() / "examples"))
        fs::copy(e.path(), to / e.path().filename());
    return to;
}

std::string without_date_and_time(const std::string& text) {
    // Drops each line holding the configuration date or time, since those change between runs.
    // Every kept line is re-ended with a newline.
    std::string out;
    for (const auto& line : split_lines(text))
        if (line.find("Configuration Date :") == std::string::npos &&
            line.find("Configuration Time :") == std::string::npos)
            out += line + "\n";
    return out;
}

struct Example : ::testing::Test {
    ScratchDir dir;
    // LIB950 points at the source tree's library, so the runs do not depend on an installed one.
    std::map<std::string, std::string> env{{"LIB950", (source_dir() / "lib950").string()}};
    RunResult run(const fs::path& where, std::map<std::string, std::string> extra = {}) {
        auto e = env;
        // insert does not overwrite existing keys, so extra only adds variables that env does not
        // already hold.
        e.insert(extra.begin(), extra.end());
        return run_ruz(where, {"-m", "sample"}, e);
    }
};

TEST_F(Example, RunsCleanlyAndASecondRunDiffersOnlyInDateAndTime) {
    fs::path a = copy_example(dir / "a");
    auto r = run(a);
    ASSERT_EQ(r.status, 0) << r.output;
    // rfind at position 0 succeeds only if the output starts with the banner.
    EXPECT_EQ(r.output.rfind("QX950 system configurator V.4.00.16\n", 0), 0u);
    EXPECT_EQ(r.output.find("Error"), std::string::npos) << r.output;
    std::map<std::string, std::string> first;
    // Keeps the first run's outputs so they can be compared with the second run's.
    for (const std::string& f : generated) {
        ASSERT_TRUE(fs::exists(a / f)) << f;
        first[f] = read_file(a / f);
    }
    r = run(a);
    ASSERT_EQ(r.status, 0) << r.output;
    for (const std::string& f : generated) {
        // On Windows the sources are scanned in the listing's order, and the
        // start-up file copied by the first run is listed by the second: the
        // makefile's header lists may then hold the same names in other places.
        if (f == "makefile" && !posix_names) {
            EXPECT_TRUE(same_makefile(read_file(a / f), first[f])) << f;
        } else {
            EXPECT_EQ(without_date_and_time(read_file(a / f)), without_date_and_time(first[f])) << f;
        }
    }
}

TEST_F(Example, SourceDateEpochFixesTheDateAndTimeAsUtc) {
    fs::path a = copy_example(dir / "a"), b = copy_example(dir / "b");
    std::map<std::string, std::string> epoch{{"SOURCE_DATE_EPOCH", "1709802303"}, {"TZ", "Asia/Tokyo"}};
    // Two separate directories run with the same epoch must produce byte-identical files, date and
    // time lines included.
    ASSERT_EQ(run(a, epoch).status, 0);
    ASSERT_EQ(run(b, epoch).status, 0);
    for (const std::string& f : generated) EXPECT_EQ(read_file(a / f), read_file(b / f)) << f;
    // 1709802303 is 2024-03-07 09:05:03 UTC, written without leading zeros.
    std::string rom = read_file(a / "sys_rom.inc");
    EXPECT_NE(rom.find("; Configuration Date : 2024 3/7\n; Configuration Time : 9:5:3\n"), std::string::npos);
    EXPECT_NE(read_file(a / "kernel_sysint.h").find("/*Configuration Date : 2024 3/7 */\n/*Configuration Time : 9:5:3 */\n"),
              std::string::npos);
    EXPECT_NE(read_file(a / "vector.tpl").find("; Configuration Time : 9:5:3\n\n"), std::string::npos);
}

TEST_F(Example, MalformedSourceDateEpochFallsBackToTheClock) {
    fs::path a = copy_example(dir / "a");
    // Each value must be rejected as a whole: plain letters, trailing junk, a sign, or a leading
    // space.
    for (const char* bad : {"yesterday", "12abc", "-5", " 17"}) {
        auto r = run(a, {{"SOURCE_DATE_EPOCH", bad}});
        ASSERT_EQ(r.status, 0) << bad << r.output;
        std::string rom = read_file(a / "sys_rom.inc");
        // A bad value must not be read as zero, which would give the epoch's first day, yet some
        // date must still be written.
        EXPECT_EQ(rom.find("; Configuration Date : 1970 1/1\n"), std::string::npos) << bad;
        EXPECT_NE(rom.find("; Configuration Date : "), std::string::npos) << bad;
    }
}

}  // namespace
}  // namespace ruz::test
