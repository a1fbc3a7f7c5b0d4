// The generated files read as the assembler and the C compiler read them:
// the golden cases and thousands of random valid configurations pass the
// verifier, and the verifier finds each kind of fault it is there for.
#include <gtest/gtest.h>

#include <cstdlib>

#include "test_support.h"
#include "verify_outputs.h"

namespace ruz::test {
namespace {

// Under the sanitizers and under wine a run costs several times as much;
// the native build runs the same code over the longer series.
#if defined(__SANITIZE_ADDRESS__) || defined(_WIN32)
constexpr std::uint32_t random_runs = 400;
#else
// The number of seeds, 1 to random_runs, that AcceptsRandomConfigurations tries.
constexpr std::uint32_t random_runs = 3000;
#endif
// One run in this many also goes through the C compiler.
constexpr std::uint32_t compiled_every = 150;

// Ends every line with a newline. An empty list gives "", which the tests read as "nothing found".
std::string joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& l : lines) all += l + "\n";
    return all;
}

// Runs the command through the shell; the redirection discards its output, and only the exit
// status is checked.
bool have_gcc() { return std::system("gcc --version >/dev/null 2>&1") == 0; }

fs::path golden(const std::string& name) { return source_dir() / "tests" / "golden" / name; }

// The names of the golden directories, each holding one configuration's generated files.
constexpr const char* golden_cases[] = {"example", "example-s", "small", "small-s", "largest", "largest-s"};

TEST(Verifier, AcceptsTheGoldenCases) {
    // Each golden case must produce no finding; the case's name is attached to a failure.
    for (const char* name : golden_cases) EXPECT_EQ(joined(verify_outputs(read_outputs(golden(name)))), "") << name;
}

TEST(Verifier, CompilerAcceptsTheGoldenHeaders) {
    if (!have_gcc()) GTEST_SKIP() << "no gcc";
    for (const char* name : golden_cases) {
        // Each case compiles only the two headers, in a fresh scratch directory, so earlier cases
        // cannot affect it.
        ScratchDir dir;
        for (const char* header : {"kernel_id.h", "kernel_sysint.h"})
            write_file(dir / header, read_file(golden(name) / header));
        EXPECT_EQ(joined(compile_headers(dir.path)), "") << name;
    }
}

// Each row breaks a golden case's files the way a fault would, in one or
// two places; the verifier must find it and say what it found.
TEST(Verifier, FindsEachKindOfFault) {
    // Replaces the first match of `from` in the named file with `to`.
    struct Change {
        const char* file;
        std::string from, to;
    };
    // what labels the trace, golden names the case to start from, and found is a text that must
    // appear somewhere in the findings.
    struct Row {
        const char* what;
        const char* golden;
        std::vector<Change> changes;
        const char* found;
    };
    // Worked numbers in the rows: replacing one entry with "a,b" in a two-entry table gives 2 − 1
    // + 2 = 3 entries. In the pool row, 0FFFFH × 0FFFFH = 0FFFE0001H = 4294836225. In the data
    // queue row, the entry at +0CH (12) is moved down to +08H. In the two-stacks row, the two
    // stacks of 0FFFFFEH each make 01FFFFFCH.
    const Row rows[] = {
        {"a task entry dropped", "small", {{"sys_rom.inc", "\t\t.LWORD\t\t_idle\n", ""}}, "__D_TCB_ENT has 1 entries for __NUM_TSK 2"},
        {"a list in a table", "small", {{"sys_rom.inc", "\t\t.LWORD\t\t_idle\n", "\t\t.LWORD\t\ta,b\n"}},
         "__D_TCB_ENT has 3 entries for __NUM_TSK 2"},
        {"a name given twice", "small", {{"qx950.inc", "ID_idle\t.EQU\t2\n", "ID_main\t.EQU\t2\n"}}, "symbol ID_main defined twice"},
        {"a management area too small", "small", {{"sys_ram.inc", "__QX_FCBSZ\t.EQU\t8\t", "__QX_FCBSZ\t.EQU\t0\t"}},
         "__QX_FCBSZ is 0, the counts need 8"},
        {"a reload count beyond 16 bits", "small", {{"sys_rom.inc", "stmr_cnt\t\t.EQU\t\t9999\n", "stmr_cnt\t\t.EQU\t\t99999\n"}},
         "stmr_cnt 99999 does not fit 16 bits"},
        {"a service call's vector taken", "small", {{"vector.tpl", "__SYSCALL1\t;vector45", "__SYS_DMY_INH\t;vector45"}},
         "vector 45 is __SYS_DMY_INH, __QX_CALL_VECTOR62 needs __SYSCALL1"},
        {"a vector's symbol not declared", "small", {{"vector.tpl", "\t\t.GLB\t__SYSCALL0\n", ""}},
         "__SYSCALL0 at vector 46 is not declared"},
        {"a switch defined twice", "small", {{"vector.tpl", "__INTOS_17\t.EQU\t1\n", "__INTOS_17\t.EQU\t1\n__INTOS_17\t.EQU\t1\n"}},
         "symbol __INTOS_17 defined twice"},
        {"a stack area too small", "small", {{"sys_ram.inc", "__STK_TASK2:\n\t.BLKB\t080H", "__STK_TASK2:\n\t.BLKB\t040H"}},
         "__STK_TASK2 is not 080H bytes"},
        {"a pool area too small", "small", {{"sys_ram.inc", "_FPOOL_ID_mpf:\n\t.BLKB\t090H", "_FPOOL_ID_mpf:\n\t.BLKB\t080H"}},
         "_FPOOL_ID_mpf differs from __D_PCB_ADR"},
        {"a stack that does not exist", "small", {{"sys_rom.inc", "__STK_TASK2+080H", "__STK_TASK9+080H"}}, "symbol __STK_TASK9 undefined"},
        {"a number of C", "small", {{"sys_rom.inc", "__SYS_IPL\t.EQU\t\t060H", "__SYS_IPL\t.EQU\t\t0x60"}},
         "number 0x60 outside the assembler's syntax"},
        {"a number beyond 32 bits", "small", {{"sys_rom.inc", "__QX_MPUCLOCK\t.EQU\t\t16000000", "__QX_MPUCLOCK\t.EQU\t\t5000000000"}},
         "number 5000000000 outside the assembler's syntax or 32 bits"},
        {"a byte too large", "small", {{"sys_rom.inc", "\t\t.BYTE\t\t12\n", "\t\t.BYTE\t\t300\n"}}, ".BYTE 300 does not fit"},
        {"a handler's name changed", "small", {{"kernel_id.h", "#pragma ALMHANDLER /V4\talm\n", "#pragma ALMHANDLER /V4\talarm\n"}},
         "alarm is no symbol that sys_rom.inc declares"},
        // stacks
        {"a task's stack pointer in another task's area", "small", {{"sys_rom.inc", "__STK_TASK2+080H", "__STK_TASK1+0120H"}},
         "task 2 has a stack of its own and runs on __STK_TASK1"},
        {"a stack number wrong", "small",
         {{"sys_rom.inc", "__D_STK_ID:\n\t\t.BYTE\t\t0\n\t\t.BYTE\t\t1\n", "__D_STK_ID:\n\t\t.BYTE\t\t0\n\t\t.BYTE\t\t0\n"}},
         "__D_STK_ID of task 2 is 0, the stack it runs on is number 1"},
        {"the stack count wrong", "small", {{"sys_rom.inc", "__NUM_STK\t.EQU\t\t2\n", "__NUM_STK\t.EQU\t\t1\n"}},
         "__NUM_STK is not the number of stacks, 2"},
        {"the shared stack count wrong", "small", {{"sys_rom.inc", "__COM_STK\t.EQU\t\t0\n", "__COM_STK\t.EQU\t\t1\n"}},
         "__COM_STK is not the number of shared stacks, 0"},
        // Task 2 saves 8 bytes of context: 14 bytes at least.
        {"a stack too small for the task's context", "small",
         {{"sys_rom.inc", "__STK_TASK2+080H", "__STK_TASK2+0CH"}, {"sys_ram.inc", "__STK_TASK2:\n\t.BLKB\t080H", "__STK_TASK2:\n\t.BLKB\t0CH"},
          {"sys_rom.inc", "__STKSZ_TASK2 \t .EQU 080H", "__STKSZ_TASK2 \t .EQU 0CH"},
          {"sys_rom.inc", "__TASK_STACK_SIZ\t.EQU\t\t01A0H", "__TASK_STACK_SIZ\t.EQU\t\t012CH"}},
         "task 2's context does not fit the stack it runs on"},
        // data queues and management areas
        {"two data queues in one place", "largest",
         {{"sys_rom.inc", "\t\t.LWORD\t\t__DCB_buffer+0CH\n", "\t\t.LWORD\t\t__DCB_buffer+08H\n"}},
         "__D_DCB_BASE entry 3 is __DCB_buffer+08H, __DCB_buffer+12 follows the queues before it"},
        {"the other area changed with the total", "small",
         {{"sys_ram.inc", "__QX_OTHERSZ\t.EQU\t18\t", "__QX_OTHERSZ\t.EQU\t19\t"},
          {"sys_ram.inc", "__QX_TOTALRAM\t.EQU\t296\t", "__QX_TOTALRAM\t.EQU\t297\t"}},
         "__QX_OTHERSZ is 19, the configuration needs 18"},
        // exports and modules
        {"a ROM table not exported", "small", {{"sys_rom.inc", "\t.GLB\t__D_TCB_ENT, __D_TCB_PRI", "\t.GLB\t__D_TCB_PRI"}},
         "sys_rom.inc: __D_TCB_ENT is not exported"},
        {"one symbol exported by both modules", "small",
         {{"vector.tpl", "\t\t.END\n", "\t.GLB\t__NUM_TSK\n__NUM_TSK\t.EQU\t2\n\t\t.END\n"}},
         "__NUM_TSK is exported by both modules"},
        // vector table
        {"a kernel-managed handler's switch dropped", "small",
         {{"vector.tpl", "\t.GLB\t__INTOS_17\t;uart0_rx()\n__INTOS_17\t.EQU\t1\n", ""}},
         "the INTHANDLER pragmas do not name the handlers of the vectors with __INTOS_n"},
        {"a vector emptied", "small", {{"vector.tpl", "\t\t.LWORD\t_uart0_rx\t;vector17", "\t\t.LWORD\t\t;vector17"}},
         "vector 17 holds no symbol"},
        {"the reset vector dropped", "small", {{"vector.tpl", "\t\t.LWORD\t__SYS_INITIAL\t;vector255\n", ""}},
         "no entry for vector 255"},
        {"the reset vector moved", "small",
         {{"vector.tpl", "\t\t.LWORD\t__SYS_INITIAL\t;vector255\n", "\t\t.LWORD\t__SYS_DMY_INH\t;vector255\n"}},
         "the reset vector is __SYS_DMY_INH"},
        {".END dropped", "small", {{"vector.tpl", "\t\t.END\n", ""}}, "no .END at its end"},
        // the C side against the assembler side
        {"a service call on its old vector", "small", {{"kernel_sysint.h", "#pragma QXCALL\t46\tact_tsk(R0)", "#pragma QXCALL\t63\tact_tsk(R0)"}},
         "act_tsk on vector 63, __QX_CALL_VECTOR63 is 46"},
        {"a task pragma dropped", "small", {{"kernel_id.h", "#pragma TASK /V4\tidle\nvoid idle( VP_INT );\n", ""}},
         "the TASK pragmas do not name the functions of __D_TCB_ENT"},
        {"a task pragma changed", "small", {{"kernel_id.h", "#pragma TASK /V4\tidle\n", "#pragma CYCHANDLER /V4\tidle\n"}},
         "the TASK pragmas do not name the functions of __D_TCB_ENT"},
        {"a count of C that differs", "small", {{"kernel_id.h", "#define _NUM_TSK\t2\n", "#define _NUM_TSK\t3\n"}},
         "_NUM_TSK is 3, __NUM_TSK 2"},
        {"an ID of C that differs", "small", {{"kernel_id.h", "#define ID_idle\t2\n", "#define ID_idle\t3\n"}},
         "ID_idle is 3, qx950.inc gives it 2"},
        {"an ID without its equate", "small", {{"qx950.inc", "ID_idle\t.EQU\t2\n", ""}}, "ID_idle has no equate in qx950.inc"},
        {"an interrupt pragma dropped", "small", {{"kernel_id.h", "#pragma INTERRUPT\twdt\n", ""}},
         "the INTERRUPT pragmas do not name the other handlers of vector.tpl"},
        {"a tick of C that differs", "small", {{"kernel_id.h", "#define TIC_NUME\t5\n", "#define TIC_NUME\t10\n"}},
         "TIC_NUME is 10, __TIC_NUME 5"},
        {"a task declared without its parameter", "small", {{"kernel_id.h", "void idle( VP_INT );", "void idle(void);"}},
         "idle is declared \"void idle(void);\""},
        {"a priority above the kernel's", "small",
         {{"sys_rom.inc", "__D_TCB_PRI:\n\t\t.BYTE\t\t1\n\t\t.BYTE\t\t12\n", "__D_TCB_PRI:\n\t\t.BYTE\t\t1\n\t\t.BYTE\t\t13\n"}},
         "task 2's priority 13 is outside 1 to __NUM_PRI"},
        {"the clock changed without the count", "small",
         {{"sys_rom.inc", "__QX_MPUCLOCK\t.EQU\t\t16000000", "__QX_MPUCLOCK\t.EQU\t\t20000000"}},
         "stmr_cnt 9999 and stmr_mod_val do not give a tick of 5 ms at __QX_MPUCLOCK 20000000"},
        {"one function in two roles", "small",
         {{"kernel_id.h", "#pragma CYCHANDLER /V4\tcyc\nvoid cyc( VP_INT );", "#pragma CYCHANDLER /V4\tmain\nvoid main( VP_INT );"},
          {"sys_rom.inc", "__D_CHCB_ENT:\n\t\t.LWORD\t\t_cyc\n", "__D_CHCB_ENT:\n\t\t.LWORD\t\t_main\n"}},
         "main is marked \"#pragma TASK /V4\" and \"#pragma CYCHANDLER /V4\""},
        // sizes
        {"a pool beyond the address space", "small",
         {{"sys_rom.inc", "__D_PCB_CNT:\n\t\t.WORD\t06H\n", "__D_PCB_CNT:\n\t\t.WORD\t0FFFFH\n"},
          {"sys_rom.inc", "__D_PCB_SIZE:\n\t\t.WORD\t24\n", "__D_PCB_SIZE:\n\t\t.WORD\t0FFFFH\n"},
          {"sys_ram.inc", "_FPOOL_ID_mpf:\n\t.BLKB\t090H", "_FPOOL_ID_mpf:\n\t.BLKB\t0FFFE0001H"}},
         "an area of 4294836225 bytes beyond the 16 MB address space"},
        {"two stacks beyond the address space", "small",
         {{"sys_rom.inc", "__STK_TASK2+080H", "__STK_TASK2+0FFFFFEH"}, {"sys_ram.inc", "__STK_TASK2:\n\t.BLKB\t080H", "__STK_TASK2:\n\t.BLKB\t0FFFFFEH"},
          {"sys_rom.inc", "__STKSZ_TASK2 \t .EQU 080H", "__STKSZ_TASK2 \t .EQU 0FFFFFEH"},
          {"sys_rom.inc", "__STK_TASK1+0120H", "__STK_TASK1+0FFFFFEH"}, {"sys_ram.inc", "__STK_TASK1:\n\t.BLKB\t0120H", "__STK_TASK1:\n\t.BLKB\t0FFFFFEH"},
          {"sys_rom.inc", "__STKSZ_TASK1 \t .EQU 0120H", "__STKSZ_TASK1 \t .EQU 0FFFFFEH"},
          {"sys_rom.inc", "__TASK_STACK_SIZ\t.EQU\t\t01A0H", "__TASK_STACK_SIZ\t.EQU\t\t01FFFFFCH"}},
         "bytes of RAM, beyond the 16 MB address space"},
        {"a section that is a name", "small", {{"sys_ram.inc", "\t.SECTION\tstk_main, DATA, ALIGN", "\t.SECTION\tID_idle, DATA, ALIGN"}},
         "section ID_idle is also a symbol"},
        // sections and switches
        {"a section that is a list", "small", {{"sys_ram.inc", "\t.SECTION\tstk_main, DATA, ALIGN", "\t.SECTION\ta,b, DATA, ALIGN"}},
         ".SECTION a,b, DATA, ALIGN is no section of the assembler's"},
        {"ROM tables in a DATA section", "small",
         {{"sys_rom.inc", "\t\t.SECTION\tQX_ROM, ROMDATA, ALIGN", "\t\t.SECTION\tQX_TBL, DATA, ALIGN"}}, ".BYTE in a DATA section"},
        {"a section of two kinds", "small", {{"sys_ram.inc", "\t.SECTION\tstk_main, DATA, ALIGN", "\t.SECTION\tQX_ROM, DATA, ALIGN"}},
         "section QX_ROM is DATA and ROMDATA"},
        {"the test switch forced on", "small", {{"sys_rom.inc", ".if\ttest\n", ".if\t1\n"}}, ".IF 1 tests no switch"},
        {"the test switch set", "small", {{"qx950.inc", "ID_idle\t.EQU\t2\n", "ID_idle\t.EQU\t2\ntest\t.EQU\t1\n"}},
         "the switch test is set"},
        // the start-up files assembled with qx950.inc
        {"a label of the start-up files as a name", "small", {{"qx950.inc", "ID_idle\t.EQU\t2\n", "ID_idle\t.EQU\t2\nstack_top\t.EQU\t3\n"}},
         "START.A77 with qx950.inc: qx950.inc:12: symbol stack_top defined twice"},
        {"the C start-up's main as a name", "small", {{"qx950.inc", "ID_idle\t.EQU\t2\n", "ID_idle\t.EQU\t2\n_main\t.EQU\t3\n"}},
         "CRT0QX.A77: _main, which it takes from the application, is defined by qx950.inc"},
    };
    // Each row starts from a fresh read of its golden case. Its changes are applied in order, each
    // to the first match. A `from` that is no longer found ends the whole test, so a changed
    // golden file cannot let a row pass without its fault in place.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        OutputTexts files = read_outputs(golden(row.golden));
        for (const Change& c : row.changes) {
            std::string& text = files[c.file];
            const std::size_t at = text.find(c.from);
            ASSERT_NE(at, std::string::npos) << c.from;
            text.replace(at, c.from.size(), c.to);
        }
        const std::string found = joined(verify_outputs(files));
        // Matching a substring lets other findings appear alongside the expected one; the full
        // findings are printed on failure.
        EXPECT_NE(found.find(row.found), std::string::npos) << found;
    }
}

// Two objects of one name, and a name that is one of the kernel's macros:
// the compiler refuses the header that the check file includes.
TEST(Verifier, CompilerRefusesIdsThatRedefineAName) {
    if (!have_gcc()) GTEST_SKIP() << "no gcc";
    const std::pair<std::string, std::string> rows[] = {
        {"#define ID_idle\t2\n", "#define ID_main\t2\n"},
        {"#define ID_flg\t1\n", "#define TMO_FEVR\t1\n"},
        {"#define ID_idle\t2\n", "#define ID_idle\t3\n"},
    };
    for (const auto& [from, to] : rows) {
        SCOPED_TRACE(to);
        ScratchDir dir;
        // Each row edits a fresh copy of the header, so earlier rows leave no trace.
        std::string id = read_file(golden("small") / "kernel_id.h");
        const std::size_t at = id.find(from);
        ASSERT_NE(at, std::string::npos);
        write_file(dir / "kernel_id.h", id.replace(at, from.size(), to));
        write_file(dir / "kernel_sysint.h", read_file(golden("small") / "kernel_sysint.h"));
        // A row passes as long as compile_headers reports anything at all; the wording of the
        // report is not checked.
        EXPECT_NE(joined(compile_headers(dir.path)), "");
    }
}

TEST(Verifier, RandomConfigurationsAreValidAndDiffer) {
    // The same seed always gives the same text, and a different seed gives a different one.
    EXPECT_EQ(random_configuration(7), random_configuration(7));
    EXPECT_NE(random_configuration(7), random_configuration(8));
}

// Random valid configurations run in-process: every one is accepted and
// gives files the verifier passes; some go through the compiler too.
TEST(Verifier, AcceptsRandomConfigurations) {
    const bool compile = have_gcc();
    // Runs on an in-memory disk with /work as its root and the shipped library copied under /lib.
    MemoryDisk disk("/work");
    disk.add_tree(shipped_library().string(), "/lib");
    for (std::uint32_t seed = 1; seed <= random_runs; ++seed) {
        const std::string config = random_configuration(seed);
        // Each seed overwrites the same u.cfg.
        disk.add_file("/work/u.cfg", config);
        std::string messages;
        // run_on gives 0 on success. On failure, the configuration and the messages are printed,
        // so the seed can be reproduced.
        ASSERT_EQ(run_on(disk, {"-s", "u"}, messages), 0) << config << messages;
        OutputTexts files;
        for (const std::string& name : generated_files) files[name] = disk.text("/work/" + name);
        ASSERT_EQ(joined(verify_outputs(files)), "") << config;
        // Only seeds that are multiples of 150 are compiled: 20 of 3000 runs, or 2 of 400.
        if (compile && seed % compiled_every == 0) {
            ScratchDir dir;
            for (const char* header : {"kernel_id.h", "kernel_sysint.h"}) write_file(dir / header, files[header]);
            ASSERT_EQ(joined(compile_headers(dir.path)), "") << config;
        }
    }
}

}  // namespace
}  // namespace ruz::test
