// --format and --format --check, and what formatting keeps: the formatted
// text of every golden input, the example and random valid configurations
// formats to itself and gives the six files the original gives.
#include <gtest/gtest.h>

#include <algorithm>

#include "memory_disk.h"
#include "reader/format.h"
#include "test_support.h"
#include "verify_outputs.h"

namespace ruz::test {
namespace {

// Each seed from 1 up to this count gives one configuration, and each is checked twice: once as
// generated and once with its layout scrambled.
constexpr std::uint32_t random_configurations = 1000;

// The six files of a run on `config` (run in-process, -s).
OutputTexts outputs_of(MemoryDisk& disk, const std::string& config) {
    // Every call writes its text to the same u.cfg in `disk`, so the run reads the latest
    // configuration and the six files are read back right after it; a failed run is reported but
    // its files are still returned.
    disk.add_file("/work/u.cfg", config);
    std::string messages;
    EXPECT_EQ(run_on(disk, {"-s", "u"}, messages), 0) << messages;
    OutputTexts files;
    for (const std::string& name : generated_files) files[name] = disk.text("/work/" + name);
    return files;
}

// `config` with each run of blanks and line ends laid out anew (blanks,
// tabs, line ends, blank lines, comments at line ends and on lines of their
// own), chosen by `seed`.
std::string scrambled(const std::string& config, std::uint32_t seed) {
    // The seed is spread by a multiply before the first step, so neighbouring seeds do not begin
    // with near-equal states.
    std::uint32_t state = seed * 2654435761u + 1;
    const auto next = [&] {
        // A linear congruential step; unsigned arithmetic wraps modulo 2^32. Only the upper 16
        // bits are returned, because the low bits of such a generator repeat with short periods.
        state = state * 1664525u + 1013904223u;
        return state >> 16;
    };
    // Each entry replaces a whole run of blanks, and each holds at least one separator, so two
    // tokens never merge. The entries with comments end in a line end, so they never swallow the
    // token that follows.
    static const char* const layouts[] = {" ", "\t", "\n", "  \n\n\n  ", " // at a line's end\n", "\n// alone\n", "\r\n"};
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n'; };
    std::string out;
    for (std::size_t i = 0; i < config.size();) {
        // A comment is copied up to its line end. On a last line with no line end, find gives
        // npos, so end becomes the size, a line end is added, and i passes the size, which ends
        // the loop.
        if (config.compare(i, 2, "//") == 0) {
            // A comment of the configuration stays with its line end.
            const std::size_t end = std::min(config.find('\n', i), config.size());
            out += config.substr(i, end - i) + "\n";
            i = end + 1;
            continue;
        }
        // Characters that are not blanks are copied one by one, so every token keeps its spelling.
        if (!blank(config[i])) {
            out += config[i++];
            continue;
        }
        while (i < config.size() && blank(config[i])) ++i;
        // A run such as " \n\t " collapses into one layout, picked by next() modulo the seven
        // entries.
        out += layouts[next() % std::size(layouts)];
    }
    return out;
}

// Formatting `config` is idempotent and keeps the six files of `original`.
void expect_same_meaning(MemoryDisk& disk, const std::string& config, const std::string& original) {
    // An ASSERT here returns from this helper only. The caller goes on to its next input, so later
    // failures stay visible.
    const FormatResult r = format_configuration(config);
    ASSERT_TRUE(r.ok) << "refused at line " << r.error_line << "\n" << config;
    const FormatResult again = format_configuration(r.text);
    ASSERT_TRUE(again.ok);
    ASSERT_EQ(again.text, r.text) << "not idempotent:\n" << config;
    // Both runs use the same disk. Only u.cfg differs between them, so any difference in the six
    // files comes from the formatted text.
    const OutputTexts before = outputs_of(disk, original);
    const OutputTexts after = outputs_of(disk, r.text);
    for (const std::string& name : generated_files) EXPECT_EQ(before.at(name), after.at(name)) << name << "\n" << config;
}

// With no separate original, the text is compared with its own formatted form.
void expect_same_meaning(MemoryDisk& disk, const std::string& config) { expect_same_meaning(disk, config, config); }

TEST(Format, GoldenInputsAndTheExampleKeepTheirFiles) {
    MemoryDisk disk("/work");
    disk.add_tree(shipped_library().string(), "/lib");
    for (const char* input : {"tests/golden/input/small.cfg", "tests/golden/input/largest.cfg", "examples/sample.cfg"}) {
        SCOPED_TRACE(input);
        expect_same_meaning(disk, read_file(source_dir() / input));
    }
}

// The library's default.cfg, formatted, gives the same files for the golden
// inputs (a default.cfg in the current directory is the one a run reads).
TEST(Format, TheLibrarysDefaultConfigurationKeepsItsMeaning) {
    MemoryDisk disk("/work");
    disk.add_tree(shipped_library().string(), "/lib");
    const std::string defaults = read_file(shipped_library() / "default.cfg");
    const FormatResult r = format_configuration(defaults);
    ASSERT_TRUE(r.ok) << r.error_line;
    // Only the text of the second pass is compared here; the first pass already had to succeed.
    EXPECT_EQ(format_configuration(r.text).text, r.text);
    for (const char* input : {"tests/golden/input/small.cfg", "tests/golden/input/largest.cfg"}) {
        SCOPED_TRACE(input);
        const std::string config = read_file(source_dir() / input);
        // `before` is made with no default.cfg in /work, so the run takes the library's. `after`
        // is made with the formatted copy in /work, which takes its place.
        const OutputTexts before = outputs_of(disk, config);
        disk.add_file("/work/default.cfg", r.text);
        const OutputTexts after = outputs_of(disk, config);
        // Removing the copy lets the next input's `before` run use the library's default.cfg
        // again.
        disk.remove("/work/default.cfg");
        for (const std::string& name : generated_files) EXPECT_EQ(before.at(name), after.at(name)) << name;
    }
}

TEST(Format, RandomConfigurationsKeepTheirFiles) {
    MemoryDisk disk("/work");
    disk.add_tree(shipped_library().string(), "/lib");
    for (std::uint32_t seed = 1; seed <= random_configurations; ++seed) {
        SCOPED_TRACE(seed);
        const std::string config = random_configuration(seed);
        expect_same_meaning(disk, config);
        // The same configuration laid out at random formats to the same files.
        expect_same_meaning(disk, scrambled(config, seed), config);
        // The loop stops at the first failing seed, so a single fault cannot produce a thousand
        // traces.
        if (HasFailure()) break;
    }
}

// One command-line case. `file_after` is the expected text of u.cfg after the run, which shows
// whether the run wrote it.
struct CliCase {
    const char* what;
    std::vector<std::string> args;
    std::string file;      // the text of /work/u.cfg before the run
    int status;
    std::string output;    // the messages, exactly; "*" followed by text: contains it
    std::string file_after;
};

// The layout formatting gives: a four-space indent, the block closed by "};" and a final line end.
// `unformatted` has the same meaning with no blanks.
const std::string formatted = "clock {\n    IPL = 3;\n};\n";
const std::string unformatted = "clock{IPL=3;};";

TEST(Format, CommandLineStatusesAndFiles) {
    // The statuses the cases expect: 0 for done, 1 when --check finds a change, 128 for usage
    // errors, 136 for a missing file, 138 for a syntax error and 141 for a stray word.
    const CliCase cases[] = {
        {"formats the file in place", {"--format", "u.cfg"}, unformatted, 0, "", formatted},
        {"the name without .cfg, as a run takes it", {"--format", "u"}, unformatted, 0, "", formatted},
        {"a formatted file stays", {"--format", "u.cfg"}, formatted, 0, "", formatted},
        {"check: a file that would change is named, status 1", {"--format", "--check", "u.cfg"}, unformatted, 1,
         "u.cfg: would be reformatted\n", unformatted},
        {"check in any order", {"--check", "--format", "u.cfg"}, unformatted, 1, "u.cfg: would be reformatted\n",
         unformatted},
        {"check: a formatted file, status 0", {"--format", "--check", "u.cfg"}, formatted, 0, "", formatted},
        {"a syntax error: the run's message and status, nothing written", {"--format", "u.cfg"},
         "clock {\n  IPL = 3\n};\n", 138, "*syntax error near line 3 (u.cfg)", "clock {\n  IPL = 3\n};\n"},
        {"a stray word: error 141", {"--format", "--check", "u.cfg"}, "clock { IPL = 3; };\nstray\n", 141,
         "*stray", "clock { IPL = 3; };\nstray\n"},
        {"a value of a form the field does not take", {"--format", "u.cfg"}, "task[1] { priority = high; };", 138,
         "*syntax error", "task[1] { priority = high; };"},
        {"a value the checks refuse is formatted all the same", {"--format", "u.cfg"}, "system{timeout=NOO;};", 0,
         "", "system {\n    timeout = NOO;\n};\n"},
        {"a file that is not there", {"--format", "none.cfg"}, formatted, 136, "*none.cfg", formatted},
        {"no file", {"--format"}, formatted, 128, "*Usage", formatted},
        {"an option among the files", {"--format", "-s", "u.cfg"}, unformatted, 128, "*-s", unformatted},
        {"--check alone is no option", {"--check", "u.cfg"}, unformatted, 128, "*illegal option", unformatted},
    };
    for (const CliCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a fresh disk, so what one case writes never reaches another.
        MemoryDisk disk("/work");
        disk.add_tree(shipped_library().string(), "/lib");
        disk.add_file("/work/u.cfg", c.file);
        std::string messages;
        EXPECT_EQ(run_on(disk, c.args, messages), c.status) << messages;
        // A leading '*' asks for a substring match. Any other text, including the empty one, has
        // to match exactly.
        if (!c.output.empty() && c.output[0] == '*') EXPECT_NE(messages.find(c.output.substr(1)), std::string::npos) << messages;
        else EXPECT_EQ(messages, c.output);
        // u.cfg is checked even for failed runs, which proves an error leaves the file untouched.
        EXPECT_EQ(disk.text("/work/u.cfg"), c.file_after);
    }
}

// Check mode names only the files that would change, in argument order, and returns 1 if any
// would. Formatting then writes them all, and a second check prints nothing and returns 0.
TEST(Format, SeveralFilesEachNamedWhenTheyWouldChange) {
    MemoryDisk disk("/work");
    disk.add_tree(shipped_library().string(), "/lib");
    disk.add_file("/work/a.cfg", unformatted);
    disk.add_file("/work/b.cfg", formatted);
    disk.add_file("/work/c.cfg", "system{priority=1;};");
    std::string messages;
    EXPECT_EQ(run_on(disk, {"--format", "--check", "a.cfg", "b.cfg", "c.cfg"}, messages), 1);
    EXPECT_EQ(messages, "a.cfg: would be reformatted\nc.cfg: would be reformatted\n");
    messages.clear();
    EXPECT_EQ(run_on(disk, {"--format", "a.cfg", "b.cfg", "c.cfg"}, messages), 0) << messages;
    EXPECT_EQ(disk.text("/work/a.cfg"), formatted);
    EXPECT_EQ(disk.text("/work/b.cfg"), formatted);
    EXPECT_EQ(disk.text("/work/c.cfg"), "system {\n    priority = 1;\n};\n");
    messages.clear();
    EXPECT_EQ(run_on(disk, {"--format", "--check", "a.cfg", "b.cfg", "c.cfg"}, messages), 0);
    EXPECT_EQ(messages, "");
}

}  // namespace
}  // namespace ruz::test
