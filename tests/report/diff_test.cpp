// --diff OLD NEW: pairs made from the golden small configuration by one edit
// each, with the differences worked out from the edit; the three formats;
// the statuses; and nothing written.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>

#include "test_support.h"

namespace ruz::test {
namespace {

using Json = nlohmann::json;

// Runs use the shipped library, a fixed SOURCE_DATE_EPOCH and empty INC950 and INC, so every run
// sees the same settings.
std::map<std::string, std::string> env() {
    return {{"LIB950", shipped_library().string()}, {"SOURCE_DATE_EPOCH", "1700000000"}, {"INC950", ""}, {"INC", ""}};
}

// The golden small configuration that every diff case edits.
std::string small_text() { return read_file(source_dir() / "tests/golden/input/small.cfg"); }

// Replaces only the first occurrence. A pattern that is not found fails the test but returns the
// text unchanged, so the case still runs.
std::string edited(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

struct DiffCase {
    // Label shown by SCOPED_TRACE when a check fails.
    const char* what;
    std::string new_text;          // the new configuration; the old one is small.cfg
    std::vector<std::string> extra;  // more options
    // Exit status of the diff: 0 for equal configurations, 1 for the differing cases here.
    int status;
    std::vector<std::string> text;      // lines the text output has
    std::vector<std::string> markdown;  // lines the markdown output has
};

TEST(Diff, EditsOfTheSmallConfigurationInEveryFormat) {
    const std::string small = small_text();
    // Stack figures: 120H = 288 and 200H = 512, a rise of 224 that shows in the task field, the
    // RAM total (3704 to 3928), task_stack and the stack section. A 3800 budget lies between the
    // two totals, so the edit crosses it.
    const std::vector<DiffCase> cases = {
        {"the same configuration", small, {}, 0, {"small.cfg -> new.cfg", "no differences"}, {"No differences."}},
        {"a larger stack: the field, the RAM, the section",
         edited(small, "stack_size = 120H", "stack_size = 200H"),
         {},
         1,
         {"  task ID_main: stack_size 288 -> 512", "  total: 3704 -> 3928 (+224)", "  task_stack: 416 -> 640 (+224)",
          "  section stk_main: 288 -> 512 (+224)"},
         {"### Objects changed", "- task `ID_main`: stack_size 288 -> 512", "| `total` | 3704 | 3928 | +224 |"}},
        {"two tasks swap their IDs", edited(edited(small, "task[] {\n    entry_address = main()", "task[2] {\n    entry_address = main()"),
                                            "task[2] { entry_address = idle()", "task[1] { entry_address = idle()"),
         {}, 1, {"IDs moved (every user of kernel_id.h is affected):", "  task ID_main: 1 -> 2", "  task ID_idle: 2 -> 1"},
         {"- task `ID_main`: 1 -> 2"}},
        {"a handler moves to another vector",
         edited(small, "interrupt_vector[17] { entry_address = uart0_rx()", "interrupt_vector[19] { entry_address = uart0_rx()"),
         {}, 1,
         {"  vector 17: handler _uart0_rx -> dummy __SYS_DMY_INH", "  vector 19: dummy __SYS_DMY_INH -> handler _uart0_rx"},
         {"### Vector owners"}},
        {"an object added within the capacity costs nothing more",
         small + "semaphore[] { name = ID_sem2; initial_count = 0; max_count = 1; wait_queue = TA_TFIFO; };\n", {}, 1,
         {"Objects added:", "  semaphore ID_sem2 (ID 2)"}, {"- semaphore `ID_sem2` (ID 2)"}},
        {"a change that crosses the RAM budget", edited(small, "stack_size = 120H", "stack_size = 200H"),
         {"--ram-budget=3800"}, 1, {"Budgets crossed:", "  RAM budget 3800: 3704 -> 3928, now over"},
         {"### Budgets crossed"}},
    };
    // Each case runs in the text and markdown formats, then once as JSON, all in one scratch
    // directory.
    for (const DiffCase& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchDir dir;
        write_file(dir / "small.cfg", small);
        write_file(dir / "new.cfg", c.new_text);
        for (const char* format : {"text", "markdown"}) {
            std::vector<std::string> args = c.extra;
            // Extra options come first and the format option before --diff; the JSON run below
            // puts the format last.
            args.insert(args.end(), {std::string("--diff-format=") + format, "--diff", "small.cfg", "new.cfg"});
            const RunResult r = run_ruz(dir.path, args, env());
            EXPECT_EQ(r.status, c.status) << r.output;
            const auto lines = split_lines(r.output);
            // Each expected line must appear as a whole line of the output for that format.
            for (const std::string& want : std::string(format) == "text" ? c.text : c.markdown)
                EXPECT_NE(std::find(lines.begin(), lines.end(), want), lines.end()) << format << ": " << want << "\n"
                                                                                  << r.output;
        }
        // JSON: the same verdict, parseable as it stands.
        std::vector<std::string> args = c.extra;
        args.insert(args.end(), {"--diff", "small.cfg", "new.cfg", "--diff-format=json"});
        const RunResult r = run_ruz(dir.path, args, env());
        EXPECT_EQ(r.status, c.status);
        const Json d = Json::parse(r.output);
        // "equal" must be true exactly when the status is 0.
        EXPECT_EQ(d["equal"], c.status == 0);
        // Nothing written: the two configurations are all there is.
        std::size_t files = 0;
        // Only the two configurations remain after all three runs, so no run wrote a file.
        for (const auto& e : fs::directory_iterator(dir.path)) (void)e, ++files;
        EXPECT_EQ(files, 2u);
    }
}

TEST(Diff, JsonGivesEachChangeFieldByField) {
    ScratchDir dir;
    write_file(dir / "a.cfg", small_text());
    // Two edits: the semaphore's max_count 3 to 9 and the data queue's buffer_size 8 to 10.
    write_file(dir / "b.cfg", edited(edited(small_text(), "max_count = 3", "max_count = 9"), "buffer_size = 8", "buffer_size = 10"));
    const RunResult r = run_ruz(dir.path, {"--diff", "a", "b", "--diff-format=json"}, env());
    ASSERT_EQ(r.status, 1) << r.output;
    const Json d = Json::parse(r.output);
    const Json& changed = d["objects"]["changed"];
    // Only the two edited objects appear, and each lists only the field that changed.
    ASSERT_EQ(changed.size(), 2u);
    EXPECT_EQ(changed[0]["name"], "ID_sem");
    EXPECT_EQ(changed[0]["fields"], Json::parse(R"([{"field":"max_count","old":3,"new":9}])"));
    EXPECT_EQ(changed[1]["name"], "ID_dtq");
    // Two more 4-byte entries of the data queue buffer.
    std::map<std::string, long> delta;
    // RAM rows keyed by area: (10 - 8) entries × 4 bytes = 8 in the total, the data queue area and
    // its section.
    for (const auto& row : d["ram"]) delta[row["area"]] = row["delta"];
    EXPECT_EQ(delta["total"], 8);
    EXPECT_EQ(delta["dataqueue"], 8);
    EXPECT_EQ(delta["section QX_DTQ"], 8);
    // The data queue sizes table of sys_rom.inc keeps its size (a word per queue).
    for (const auto& row : d["rom"]) EXPECT_EQ(row["delta"], 0) << row["area"];
    // No budget option was given, so no budget can be crossed.
    EXPECT_TRUE(d["budgets"].empty());
}

// A JSON report stands for its configuration: report against .cfg gives
// what .cfg against .cfg gives.
TEST(Diff, ReportAgainstConfiguration) {
    ScratchDir dir;
    write_file(dir / "small.cfg", small_text());
    write_file(dir / "new.cfg", edited(small_text(), "stack_size = 120H", "stack_size = 200H"));
    // -s with --report writes old.json and must succeed before it can serve as the old side.
    ASSERT_EQ(run_ruz(dir.path, {"-s", "--report=old.json", "small"}, env()).status, 0);
    const RunResult from_report = run_ruz(dir.path, {"--diff-format=json", "--diff", "old.json", "new.cfg"}, env());
    const RunResult from_config = run_ruz(dir.path, {"--diff-format=json", "--diff", "small.cfg", "new.cfg"}, env());
    EXPECT_EQ(from_report.status, 1);
    Json a = Json::parse(from_report.output), b = Json::parse(from_config.output);
    // The "old" entry is removed from both before comparing, so every other part must match
    // exactly.
    a.erase("old");
    b.erase("old");
    EXPECT_EQ(a, b);
}

// The golden pair: small against largest, the figures against the two reports.
TEST(Diff, GoldenPairTotalsAreTheReportsDifference) {
    ScratchDir dir;
    for (const char* name : {"small", "largest"}) {
        // Both golden inputs are copied, and a JSON report is written for each.
        fs::copy(source_dir() / "tests/golden/input" / (std::string(name) + ".cfg"), dir.path);
        ASSERT_EQ(run_ruz(dir.path, {"-s", std::string("--report=") + name + ".json", name}, env()).status, 0);
    }
    const Json s = Json::parse(read_file(dir / "small.json")), l = Json::parse(read_file(dir / "largest.json"));
    const RunResult r = run_ruz(dir.path, {"--diff", "small.cfg", "largest.cfg", "--diff-format=json"}, env());
    ASSERT_EQ(r.status, 1);
    const Json d = Json::parse(r.output);
    // The first RAM row is the total, and its delta must equal the difference of the two reports'
    // totals; ROM likewise.
    EXPECT_EQ(d["ram"][0]["area"], "total");
    EXPECT_EQ(d["ram"][0]["delta"], l["ram"]["total"].get<long>() - s["ram"]["total"].get<long>());
    EXPECT_EQ(d["rom"][0]["delta"], l["rom"]["total"].get<long>() - s["rom"]["total"].get<long>());
    std::size_t added = 0;
    // The net count of added objects over all kinds, computed in size_t, as is the
    // added-minus-removed size it is compared with.
    for (const auto& [kind, k] : l["objects"].items()) added += k["count"].get<std::size_t>();
    for (const auto& [kind, k] : s["objects"].items()) added -= k["count"].get<std::size_t>();
    EXPECT_EQ(d["objects"]["added"].size() - d["objects"]["removed"].size(), added);
}

struct StatusCase {
    std::vector<std::string> args;
    int status;
    std::string message;
};

TEST(Diff, ErrorsEndTheRunWithTheirNumber) {
    ScratchDir dir;
    write_file(dir / "small.cfg", small_text());
    write_file(dir / "bad.cfg", "task[] { priority = 999; };\n");
    write_file(dir / "broken.json", "{\"format\": \"something else\"}");
    // Statuses: 136 for a missing configuration, 133 for a missing report, and 130 for a bad
    // report, a bad format or a third operand. With one operand, 128 is expected.
    const std::vector<StatusCase> cases = {
        {{"--diff", "small", "missing"}, 136, "can't open configuration file <missing.cfg>"},
        {{"--diff", "small", "missing.json"}, 133, "can't open <missing.json>"},
        {{"--diff", "small", "broken.json"}, 130, "illegal argument --> <broken.json>"},
        {{"--diff", "small", "small", "--diff-format=html"}, 130, "illegal argument --> <--diff-format=html>"},
        {{"--diff", "small", "small", "extra"}, 130, "illegal argument --> <extra>"},
        {{"--diff", "small"}, 128, "illegal option --> <->"},  // as an unknown long option
    };
    for (const StatusCase& c : cases) {
        // Traced by the last argument, which tells the cases apart.
        SCOPED_TRACE(c.args.back());
        const RunResult r = run_ruz(dir.path, c.args, env());
        EXPECT_EQ(r.status, c.status) << r.output;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output;
    }
    // A configuration with errors ends the diff as it ends a run.
    const RunResult run = run_ruz(dir.path, {"-s", "bad"}, env());
    const RunResult diff = run_ruz(dir.path, {"--diff", "small", "bad"}, env());
    EXPECT_NE(run.status, 0);
    EXPECT_EQ(diff.status, run.status);
    EXPECT_EQ(diff.output, run.output);
}

}  // namespace
}  // namespace ruz::test
