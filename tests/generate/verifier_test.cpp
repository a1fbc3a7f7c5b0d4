// The generated files read as the assembler and the C compiler read them:
// the golden cases and thousands of random valid configurations pass the
// verifier, and the verifier finds each kind of fault it is there for.
#include <gtest/gtest.h>

#include <cstdlib>

#include "test_support.h"
#include "verify_outputs.h"

namespace ruz::test {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr std::uint32_t random_runs = 400;
#else
constexpr std::uint32_t random_runs = 3000;
#endif
// One run in this many also goes through the C compiler.
constexpr std::uint32_t compiled_every = 150;

std::string joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& l : lines) all += l + "\n";
    return all;
}

bool have_gcc() { return std::system("gcc --version >/dev/null 2>&1") == 0; }

fs::path golden(const std::string& name) { return source_dir() / "tests" / "golden" / name; }

constexpr const char* golden_cases[] = {"example", "example-s", "small", "small-s", "largest", "largest-s"};

TEST(Verifier, AcceptsTheGoldenCases) {
    for (const char* name : golden_cases) EXPECT_EQ(joined(verify_outputs(read_outputs(golden(name)))), "") << name;
}

TEST(Verifier, CompilerAcceptsTheGoldenHeaders) {
    if (!have_gcc()) GTEST_SKIP() << "no gcc";
    for (const char* name : golden_cases) {
        ScratchDir dir;
        for (const char* header : {"kernel_id.h", "kernel_sysint.h"})
            write_file(dir / header, read_file(golden(name) / header));
        EXPECT_EQ(joined(compile_headers(dir.path)), "") << name;
    }
}

// Each row breaks one line of the small case the way a fault would.
TEST(Verifier, FindsEachKindOfFault) {
    struct Row {
        const char* file;
        std::string from, to;
        const char* found;
    } rows[] = {
        {"sys_rom.inc", "\t\t.LWORD\t\t_idle\n", "", "__D_TCB_ENT has 1 entries for __NUM_TSK 2"},
        {"sys_rom.inc", "\t\t.LWORD\t\t_idle\n", "\t\t.LWORD\t\ta,b\n", "__D_TCB_ENT has 3 entries for __NUM_TSK 2"},
        {"qx950.inc", "ID_idle\t.EQU\t2\n", "ID_main\t.EQU\t2\n", "symbol ID_main defined twice"},
        {"sys_ram.inc", "__QX_FCBSZ\t.EQU\t8\t", "__QX_FCBSZ\t.EQU\t0\t", "__QX_FCBSZ is 0, the counts need 8"},
        {"sys_rom.inc", "stmr_cnt\t\t.EQU\t\t9999\n", "stmr_cnt\t\t.EQU\t\t99999\n", "stmr_cnt 99999 does not fit 16 bits"},
        {"vector.tpl", "__SYSCALL1\t;vector45", "__SYS_DMY_INH\t;vector45",
         "vector 45 is __SYS_DMY_INH, __QX_CALL_VECTOR62 needs __SYSCALL1"},
        {"vector.tpl", "\t\t.GLB\t__SYSCALL0\n", "", "__SYSCALL0 at vector 46 is not declared"},
        {"vector.tpl", "__INTOS_17\t.EQU\t1\n", "__INTOS_17\t.EQU\t1\n__INTOS_17\t.EQU\t1\n", "symbol __INTOS_17 defined twice"},
        {"sys_ram.inc", "__STK_TASK2:\n\t.BLKB\t080H", "__STK_TASK2:\n\t.BLKB\t040H", "__STK_TASK2 is not 080H bytes"},
        {"sys_ram.inc", "_FPOOL_ID_mpf:\n\t.BLKB\t090H", "_FPOOL_ID_mpf:\n\t.BLKB\t080H", "_FPOOL_ID_mpf differs from __D_PCB_ADR"},
        {"sys_rom.inc", "__STK_TASK2+080H", "__STK_TASK9+080H", "symbol __STK_TASK9 undefined"},
        {"sys_rom.inc", "__SYS_IPL\t.EQU\t\t060H", "__SYS_IPL\t.EQU\t\t0x60", "number 0x60 outside the assembler's syntax"},
        {"sys_rom.inc", "__QX_MPUCLOCK\t.EQU\t\t16000000", "__QX_MPUCLOCK\t.EQU\t\t5000000000",
         "number 5000000000 outside the assembler's syntax or 32 bits"},
        {"sys_rom.inc", "\t\t.BYTE\t\t12\n", "\t\t.BYTE\t\t300\n", ".BYTE 300 does not fit"},
        {"kernel_id.h", "#pragma ALMHANDLER /V4\talm\n", "#pragma ALMHANDLER /V4\talarm\n",
         "alarm is no symbol that sys_rom.inc declares"},
    };
    const OutputTexts sound = read_outputs(golden("small"));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.from + " -> " + row.to);
        OutputTexts files = sound;
        std::string& text = files[row.file];
        const std::size_t at = text.find(row.from);
        ASSERT_NE(at, std::string::npos);
        text.replace(at, row.from.size(), row.to);
        EXPECT_NE(joined(verify_outputs(files)).find(row.found), std::string::npos) << joined(verify_outputs(files));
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
        std::string id = read_file(golden("small") / "kernel_id.h");
        const std::size_t at = id.find(from);
        ASSERT_NE(at, std::string::npos);
        write_file(dir / "kernel_id.h", id.replace(at, from.size(), to));
        write_file(dir / "kernel_sysint.h", read_file(golden("small") / "kernel_sysint.h"));
        EXPECT_NE(joined(compile_headers(dir.path)), "");
    }
}

TEST(Verifier, RandomConfigurationsAreValidAndDiffer) {
    EXPECT_EQ(random_configuration(7), random_configuration(7));
    EXPECT_NE(random_configuration(7), random_configuration(8));
}

// Random valid configurations run in-process: every one is accepted and
// gives files the verifier passes; some go through the compiler too.
TEST(Verifier, AcceptsRandomConfigurations) {
    const bool compile = have_gcc();
    MemoryDisk disk("/work");
    disk.add_tree(shipped_library().string(), "/lib");
    for (std::uint32_t seed = 1; seed <= random_runs; ++seed) {
        const std::string config = random_configuration(seed);
        disk.add_file("/work/u.cfg", config);
        std::string messages;
        ASSERT_EQ(run_on(disk, {"-s", "u"}, messages), 0) << config << messages;
        OutputTexts files;
        for (const std::string& name : generated_files) files[name] = disk.text("/work/" + name);
        ASSERT_EQ(joined(verify_outputs(files)), "") << config;
        if (compile && seed % compiled_every == 0) {
            ScratchDir dir;
            for (const char* header : {"kernel_id.h", "kernel_sysint.h"}) write_file(dir / header, files[header]);
            ASSERT_EQ(joined(compile_headers(dir.path)), "") << config;
        }
    }
}

}  // namespace
}  // namespace ruz::test
