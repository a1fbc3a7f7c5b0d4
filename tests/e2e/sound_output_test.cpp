// Generated files that an assembler, a compiler and a second run accept: no
// symbol defined twice, one name per entry function in every file, and the
// same result however often the run is repeated.
#include <gtest/gtest.h>

#include "test_support.h"

namespace ruz::test {
namespace {

const std::string one_task = "task[] { entry_address = main(); name = ID_main; stack_size = 100H; priority = 1; exinf = 0; };\n";
const std::string system_block(bool task_pause) {
    return std::string("system { stack_size = 300H; priority = 4; system_IPL = 4; timeout = NO; tic_nume = 1; "
                       "tic_deno = 1; task_pause = ") +
           (task_pause ? "YES" : "NO") + "; };\n";
}

std::size_t occurrences(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

struct SoundOutput : ::testing::Test {
    ScratchDir dir;
    fs::path lib = make_library(dir.path);
    fs::path work = dir.subdir("work");

    RunResult run(const fs::path& where, const std::string& config, const std::string& lib950) {
        write_file(where / "u.cfg", config);
        return run_ruz(where, {"-s", "u"}, {{"LIB950", lib950}});
    }
};

// One .GLB/.EQU pair per vector, also where two rules would each give one:
// os_int on the system timer's vector, and os_int on the task pause vector.
TEST_F(SoundOutput, OneSymbolPairPerVector) {
    const std::string timer_a0 = "clock { mpu_clock = 16MHz; timer = A0; IPL = 3; };\n";
    struct Case {
        const char* what;
        std::string config;
        std::string pair;  // the lines that define the vector's symbol
        const char* symbol;
    } cases[] = {
        {"timer vector, dummy entry", system_block(false) + timer_a0 + one_task +
                                          "interrupt_vector[12] { entry_address = __SYS_DMY_INH; os_int = YES; };\n",
         "\t.GLB\t__INTOS_12\t;__SYS_STMR_INH\n__INTOS_12\t.EQU\t1\n", "__INTOS_12"},
        {"timer vector, timer entry", system_block(false) + timer_a0 + one_task +
                                          "interrupt_vector[12] { entry_address = __SYS_STMR_INH; os_int = YES; };\n",
         "\t.GLB\t__INTOS_12\t;__SYS_STMR_INH\n__INTOS_12\t.EQU\t1\n", "__INTOS_12"},
        {"task pause vector", system_block(true) + one_task +
                                  "interrupt_vector[250] { entry_address = __SYS_DMY_INH; os_int = YES; };\n",
         "\t\t.GLB\t__qx_match_adr\n\t.GLB\t__INTOS_250 ;__qx_match_adr\n__INTOS_250\t.EQU\t1\n", "__INTOS_250"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RunResult r = run(work, c.config, lib.string());
        ASSERT_EQ(r.status, 0) << r.output;
        const std::string text = read_file(work / "vector.tpl");
        EXPECT_EQ(occurrences(text, c.pair), 1u);
        EXPECT_EQ(occurrences(text, std::string("\n") + c.symbol + "\t.EQU"), 1u);
        EXPECT_EQ(occurrences(text, std::string("\t.GLB\t") + c.symbol + "\t"), c.pair.find("\t;") != std::string::npos ? 1u : 0u);
        EXPECT_EQ(occurrences(text, std::string("\t.GLB\t") + c.symbol + " "), c.pair.find(" ;") != std::string::npos ? 1u : 0u);
    }
}

const std::string full_config = "// every object kind\n" + system_block(true) +
                                "clock { mpu_clock = 16MHz; timer = B2; IPL = 3; };\n" + one_task +
                                "flag[] { name = ID_flg; };\nsemaphore[] { name = ID_sem; };\n"
                                "cyclic_hand[] { name = ID_cyc; entry_address = cyc(); interval_counter = 20; exinf = 1; };\n"
                                "alarm_hand[] { name = ID_alm; entry_address = alm(); exinf = 2; };\n"
                                "memorypool[] { name = ID_mpf; num_block = 6; siz_block = 24; };\n"
                                "interrupt_vector[17] { entry_address = rx(); os_int = YES; };\n";

// A library list that names the working directory first: the run's own
// earlier outputs are never taken as templates, so repeated runs give what a
// run with the library alone gives.
TEST_F(SoundOutput, CurrentDirectoryFirstInTheLibraryListGivesTheSameFiles) {
    fs::path plain = dir.subdir("plain");
    RunResult r = run(plain, full_config, lib.string());
    ASSERT_EQ(r.status, 0) << r.output;
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        r = run(work, full_config, ".;" + lib.string());
        ASSERT_EQ(r.status, 0) << r.output;
        for (const std::string& f : generated_files) EXPECT_TRUE(read_file(work / f) == read_file(plain / f)) << f;
    }
}

// When only the working directory holds a file of a template's name, that
// file is this run's earlier output: error 133, and the file stays as it was.
TEST_F(SoundOutput, TemplateOnlyInTheCurrentDirectoryIsError133) {
    for (const char* name : {"kernel_sysint.h", "sys_ram.inc", "qx950.inc"}) {
        SCOPED_TRACE(name);
        RunResult r = run(work, full_config, lib.string());
        ASSERT_EQ(r.status, 0) << r.output;
        const std::string before = read_file(work / name);
        fs::path partial = dir.subdir(std::string("lib-without-") + name);
        for (const auto& e : fs::directory_iterator(lib))
            if (e.path().filename() != name) fs::copy_file(e.path(), partial / e.path().filename());
        r = run(work, full_config, ".;" + partial.string());
        EXPECT_EQ(r.status, 133) << r.output;
        EXPECT_NE(r.output.find(std::string("can't open <") + name + ">"), std::string::npos) << r.output;
        EXPECT_TRUE(read_file(work / name) == before);
    }
}

// An entry written with two pairs of brackets names no symbol the
// assembler or the C compiler takes (_f() and void f()( VP_INT );): each is
// refused at its line, and nothing is written.
TEST_F(SoundOutput, EntryWithTwoBracketPairsIsRefused) {
    const std::string config = system_block(false) +
                               "task[] { entry_address = f()(); name = ID_f; stack_size = 100H; priority = 1; exinf = 0; };\n"
                               "cyclic_hand[] { name = ID_c; entry_address = c()(); interval_counter = 20; exinf = 1; };\n"
                               "alarm_hand[] { name = ID_a; entry_address = a()(); exinf = 2; };\n"
                               "interrupt_vector[17] { entry_address = v()(); os_int = YES; };\n"
                               "interrupt_vector[252] { entry_address = w()(); os_int = NO; };\n";
    RunResult r = run(work, config, lib.string());
    EXPECT_EQ(r.status, 140);
    EXPECT_EQ(r.output,
              "ruz950 Error : illegal task.entry_address --> <f()()> near line 2 (u.cfg)\n"
              "ruz950 Error : illegal cyclic_hand.entry_address --> <c()()> near line 3 (u.cfg)\n"
              "ruz950 Error : illegal alarm_hand.entry_address --> <a()()> near line 4 (u.cfg)\n"
              "ruz950 Error : illegal interrupt_vector.entry_address --> <v()()> near line 5 (u.cfg)\n"
              "ruz950 Error : illegal interrupt_vector.entry_address --> <w()()> near line 6 (u.cfg)\n");
    for (const std::string& name : generated_files) EXPECT_FALSE(fs::exists(work / name)) << name;
}

}  // namespace
}  // namespace ruz::test
