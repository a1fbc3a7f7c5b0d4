// The checkpoints after default.cfg and after the user's file, seen through
// the built program: messages, exit status and no generated files.
#include <gtest/gtest.h>

#include "test_support.h"

namespace ruz::test {
namespace {

// The shipped default.cfg without the block that begins with `head`.
std::string default_without(const std::string& head) {
    // Erases from `head` through the first "};\n" after it, taking the three characters of that
    // terminator too; if `head` is absent, the second find starts at npos and also fails, so the
    // text comes back unchanged.
    std::string text = read_file(shipped_library() / "default.cfg");
    std::size_t at = text.find(head);
    std::size_t end = text.find("};\n", at);
    if (at == std::string::npos || end == std::string::npos) return text;
    return text.erase(at, end + 3 - at);
}

// Only the exact spelling with two spaces before "=" is replaced, and only its first occurrence; a
// differently spaced line leaves the text unchanged.
std::string with_system_ipl(std::string text, const std::string& ipl) {
    const std::string from = "system_IPL  = 7;";
    std::size_t at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), "system_IPL  = " + ipl + ";");
    return text;
}

// `lib` is built inside `dir`, so `dir` must stay declared first: members are initialised in
// declaration order.
class RunChecks : public ::testing::Test {
protected:
    ScratchDir dir;
    fs::path lib = make_library(dir.path);

    // Each call overwrites u.cfg and passes "u" as the last argument, so a test can run several
    // times in one scratch directory with different user files.
    RunResult run(std::vector<std::string> args, const std::string& user) {
        write_file(dir / "u.cfg", user);
        args.push_back("u");
        return run_ruz(dir.path, args, {{"LIB950", lib.string()}});
    }
    // A failing check stops the run before any file in `generated_files` is written.
    void expect_nothing_generated() {
        for (const std::string& name : generated_files) EXPECT_FALSE(fs::exists(dir / name)) << name;
    }
};

// A complete task with initial_start ON, which raises no message, so tests that add to it see only
// the messages of what they add.
const std::string good_task = "task[] { entry_address = main(); name = ID_main; stack_size = 100H; priority = 1; exinf = 0;\n"
                             "  initial_start = ON; };\n";

TEST_F(RunChecks, ErrorsOfTheChecksEndTheRunWithTheLastOne) {
    RunResult r = run({"-s"},
                      "system { stack_size = 401H; priority = 8; system_IPL = 4;\n"
                      "  timeout = YES; tic_nume = 1; tic_deno = 1; };\n"
                      "clock { IPL = 5; };\n"
                      "task[] { entry_address = main(); name = ID_main; stack_size = 100H; priority = 9; exinf = 0; };\n"
                      "flag[1] { name = F1; };\n"
                      "flag[1] { name = F2; };\n");
    // The warning does not stop the run, and every error is still reported; the status below is
    // that of the last error, the undefined flag[2].
    EXPECT_EQ(r.output,
              "ruz950 Warning : system.stack_size is an uneven number near line 1 (u.cfg)\n"
              "ruz950 Error : too big IPL --> <5> near line 3 (u.cfg)\n"
              "ruz950 Error : double definition flag[1]  (u.cfg)\n"
              "ruz950 Error : flag[2] not defined  (u.cfg)\n");
    EXPECT_EQ(r.status, 144);
    expect_nothing_generated();
}

TEST_F(RunChecks, NoTask) {
    RunResult r = run({"-s"}, "flag[] { name = F1; };\n");
    EXPECT_EQ(r.output,
              "ruz950 Warning : system is not defined  (u.cfg)\n"
              "ruz950 Error : task not defined  (u.cfg)\n");
    EXPECT_EQ(r.status, 143);
    expect_nothing_generated();
}

TEST_F(RunChecks, WarningsAloneLetTheRunGoOn) {
    // The odd stack size and the missing fields only warn, so status is 0 and the generated files
    // (sys_rom.inc among them) are written.
    RunResult r = run({"-s"}, "task[] { entry_address = main(); name = ID_main; stack_size = 101H; initial_start = ON; };\n");
    EXPECT_EQ(r.output,
              "ruz950 Warning : system is not defined  (u.cfg)\n"
              "ruz950 Warning : task[1].priority is not defined  (u.cfg)\n"
              "ruz950 Warning : task[1].exinf is not defined  (u.cfg)\n"
              "ruz950 Warning : task[1].stack_size is an uneven number near line 1 (u.cfg)\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(fs::exists(dir / "sys_rom.inc"));
}

TEST_F(RunChecks, TimerVectorTakenByTheUser) {
    RunResult r = run({"-s"}, good_task +
                                  "interrupt_vector[12] {\n"
                                  "  entry_address = tick();\n"
                                  "  os_int = YES; };\n");
    EXPECT_EQ(r.output,
              "ruz950 Warning : system is not defined  (u.cfg)\n"
              "ruz950 Error : system timer's vector <12> conflict near line 4 (u.cfg)\n");
    EXPECT_EQ(r.status, 167);
    expect_nothing_generated();
}

TEST_F(RunChecks, MissingDefaultBlockEndsBeforeTheUsersFile) {
    // The work directory's default.cfg, missing its flag block, is used instead of the library's;
    // the check after it stops the run before u.cfg is read.
    write_file(dir / "default.cfg", default_without("flag[] {"));
    RunResult r = run({"-s"}, "this is not read");
    EXPECT_EQ(r.output, "ruz950 Error : eventflag's default is not defined\n");
    EXPECT_EQ(r.status, 145);
    expect_nothing_generated();
}

TEST_F(RunChecks, IplRuleAfterEachFile) {
    const std::string ipl6 = "system { system_IPL = 6; };\n";
    // The rule is checked after each file, so a default.cfg with system_IPL 6 trips it before the
    // user's file is read.
    write_file(dir / "default.cfg", with_system_ipl(read_file(lib / "default.cfg"), "6"));

    // With -Eipl the breach in default.cfg is an error, so u.cfg is never read and no u.cfg
    // messages appear.
    RunResult r = run({"-s", "-Eipl"}, good_task);
    EXPECT_EQ(r.output, "ruz950 Error : system_IPL should be 7  (default.cfg)\n");
    EXPECT_EQ(r.status, 194);

    // With -Wipl the same breach only warns, once after default.cfg and once after u.cfg, and the
    // run goes on to status 0.
    r = run({"-s", "-Wipl"}, good_task + ipl6);
    EXPECT_EQ(r.output,
              "ruz950 Warning : system_IPL should be 7  (default.cfg)\n"
              "ruz950 Warning : system.stack_size is not defined  (u.cfg)\n"
              "ruz950 Warning : system.priority is not defined  (u.cfg)\n"
              "ruz950 Warning : system.timeout is not defined  (u.cfg)\n"
              "ruz950 Warning : system.tic_nume is not defined  (u.cfg)\n"
              "ruz950 Warning : system.tic_deno is not defined  (u.cfg)\n"
              "ruz950 Warning : system_IPL should be 7  (u.cfg)\n");
    EXPECT_EQ(r.status, 0);

    // Without the local copy the library's default.cfg passes, so the error now comes from u.cfg's
    // own system_IPL 6.
    fs::remove(dir / "default.cfg");  // the library's, with system_IPL 7
    r = run({"-s", "-Eipl"}, good_task + ipl6);
    EXPECT_EQ(r.status, 194);
    EXPECT_NE(r.output.find("ruz950 Error : system_IPL should be 7  (u.cfg)\n"), std::string::npos) << r.output;
}

}  // namespace
}  // namespace ruz::test
