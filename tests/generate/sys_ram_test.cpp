/*
 * Tests the generator of the kernel RAM include file. It writes the header, the .GLB declarations,
 * one size equate per management area plus their total, the library file's text copied unchanged,
 * a stack area for each task and a pool area for each memory pool. The fixture's worked_example
 * builds one model whose sizes are known line by line; the variant test changes one thing at a
 * time and, through size_of, checks only the sizes it names. Hex values are written as 0,
 * upper-case digits and H, so 0x100 appears as 0100H.
 */
#include <functional>
#include <map>

#include "gen2_fixture.h"
#include "generate/generators.h"
#include "model/target.h"

namespace ruz::test {
namespace {

// The library text is placed verbatim after the sizes, so it only has to be recognisable.
constexpr const char* library_text = "; kernel RAM areas\n\t.INCLUDE\t\"c_sec.inc\"\n";

constexpr const char* declarations =
    "\t.GLB\t__QX_TCBSZ,__QX_FCBSZ,__QX_SCBSZ\n"
    "\t.GLB\t__QX_MPFSZ,__QX_MPLSZ,__QX_MCBSZ\n"
    "\t.GLB\t__QX_CHCBSZ,__QX_AHCBSZ,__QX_TSKQSZ\n"
    "\t.GLB\t__QX_SYSTIMESZ,__QX_TIMQSZ,__QX_SYSSZ\n"
    "\t.GLB\t__QX_DCBSZ,__QX_VDCBSZ\n"
    "\t.GLB\t__QX_OTHERSZ, __QX_TOTALRAM\n\n";

// Priority 10, timeout YES, pause NO, timer A0; three tasks (max 5), one
// flag (max 4), two semaphores (max 2), one mailbox (max 1).
constexpr const char* worked_sizes =
    "__QX_SYSSZ\t.EQU\t4\t; System Management Area\n"
    "__QX_SYSTIMESZ\t.EQU\t6\t; System Time Management Area\n"
    "__QX_TSKQSZ\t.EQU\t17\t; Task Queue Management Area\n"
    "__QX_TIMQSZ\t.EQU\t10\t; Timer Queue Management Area\n"
    "__QX_TCBSZ\t.EQU\t100\t; Task Management Area\n"
    "__QX_FCBSZ\t.EQU\t14\t; Event Flag Management Area\n"
    "__QX_SCBSZ\t.EQU\t5\t; Semaphore Management Area\n"
    "__QX_MPFSZ\t.EQU\t0\t; Fixed-size Memorypool Management Area without memorypool area\n"
    "__QX_MPLSZ\t.EQU\t0\t; Variable-size Memorypool Management Area\n"
    "__QX_MCBSZ\t.EQU\t10\t; Mailbox Management Area\n"
    "__QX_DCBSZ\t.EQU\t0\t; Dataqueue Management Area\n"
    "__QX_VDCBSZ\t.EQU\t0\t; Dataqueue Management Area\n"
    "__QX_CHCBSZ\t.EQU\t0\t; Cyclic Management Area\n"
    "__QX_AHCBSZ\t.EQU\t0\t; Alarm Handler Management Area\n"
    "__QX_OTHERSZ\t.EQU\t13\t; Other Management Area\n"
    ";-------------------------------------------------------------------------\n"
    "__QX_TOTALRAM\t.EQU\t179\t; Total Size bytes\n\n"
    ";-------------------------------------------------------------------------\n";

// Titles written before the stack areas and before the pool areas.
constexpr const char* stack_title =
    "; +-------------------------------------+\n"
    "; |           Stack Area                |\n"
    "; +-------------------------------------+\n";
constexpr const char* pool_title =
    "; +-------------------------------------+\n"
    "; |           Memorypool Area           |\n"
    "; +-------------------------------------+\n";

// One task's stack area: its section, a global label __STK_TASK<p> with p counting tasks from 1,
// and a .BLKB of the given size text.
std::string stack_area(const char* section, int p, const char* size) {
    return std::string("\t.SECTION\t") + section + ", DATA, ALIGN\n\t.GLB\t__STK_TASK" + std::to_string(p) +
           "\n\t.ALIGN\t\n__STK_TASK" + std::to_string(p) + ":\n\t.BLKB\t" + size + "\n\n";
}

// The value written for a size symbol ("__QX_X\t.EQU\t<value>\t; ...").
std::string size_of(const std::string& text, const std::string& symbol) {
    // The leading line end makes the symbol start its own line; the result is "<missing>" when it
    // is absent, and otherwise the text up to the next tab.
    const std::string key = "\n" + symbol + "\t.EQU\t";
    std::size_t at = text.find(key);
    if (at == std::string::npos) return "<missing>";
    at += key.size();
    return text.substr(at, text.find('\t', at) - at);
}

struct SysRam : GenFixture {
    // Three tasks against a maximum of 5, one flag against 4, two semaphores filling a maximum of
    // 2, one mailbox filling 1, and three stacks, none of them common.
    void worked_example() {
        auto& s = model.system.values;
        s[sysf::priority] = 10;
        s[sysf::timeout] = 1;
        s[sysf::task_pause] = 0;
        model.clock.values[clkf::timer] = 1;  // A0
        auto& m = model.maxdefine.values;
        m[maxf::max_task] = 5;
        m[maxf::max_flag] = 4;
        m[maxf::max_sem] = 2;
        m[maxf::max_mbx] = 1;
        // Stacks: two in STK_A and one in STK_B, of 0x100, 0x80 and 0x40 bytes.
        add_next(Kind::task, {{taskf::stack_section, text("STK_A")}, {taskf::stack_size, 0x100}});
        add_next(Kind::task, {{taskf::stack_section, text("STK_A")}, {taskf::stack_size, 0x80}});
        add_next(Kind::task, {{taskf::stack_section, text("STK_B")}, {taskf::stack_size, 0x40}});
        add_next(Kind::flag, {{flagf::name, text("FLG1")}});
        add_next(Kind::semaphore, {{semf::name, text("SEM1")}});
        add_next(Kind::semaphore, {{semf::name, text("SEM2")}});
        add_next(Kind::mailbox, {{mbxf::name, text("MBX1")}});
        model.num_stk = 3;
        model.com_stk = 0;
    }
};

// The sizes add up to the total, 4 + 6 + 17 + 10 + 100 + 14 + 5 + 10 + 13 = 179, with the zero
// areas adding nothing. The stacks print as 0100H, 080H and 040H, numbered 1 to 3 in task order,
// and with no pools only the pool title follows, set off by empty lines.
TEST_F(SysRam, WorkedExampleWholeFile) {
    worked_example();
    test::write_file(lib / "sys_ram.inc", library_text);
    EXPECT_EQ(run_end_status(write_sys_ram), -1);
    EXPECT_EQ(output("sys_ram.inc"),
              std::string("; Source Configuration File Name : app.cfg\n") + declarations + worked_sizes +
                  library_text + stack_title + stack_area("STK_A", 1, "0100H") + stack_area("STK_A", 2, "080H") +
                  stack_area("STK_B", 3, "040H") + "\n" + pool_title + "\n");
    EXPECT_EQ(messages(), "");
}

// With the banner on, the header ends with an empty line after the time, before the declarations.
TEST_F(SysRam, VerboseHeaderEndsWithAnEmptyLine) {
    worked_example();
    test::write_file(lib / "sys_ram.inc", library_text);
    options.banner_enabled = true;
    config_timestamp = Timestamp{124, 2, 7, 9, 5, 3};
    run_end_status(write_sys_ram);
    const std::string head =
        "; QX950 Configuration V.4.00.16 Output\n;\n"
        "; Source Configuration File Name : app.cfg\n"
        "; Configuration Date : 2024 3/7\n"
        "; Configuration Time : 9:5:3\n\n";
    EXPECT_EQ(output("sys_ram.inc").substr(0, head.size() + std::string(declarations).size()),
              head + declarations);
}

// Variants of the worked example: each changes the model and expects the
// sizes it names (every other size stays as in the worked example).
TEST_F(SysRam, SizeVariants) {
    struct Case {
        const char* what;
        std::function<void()> change;
        std::map<std::string, std::string> sizes;
    };
    // With no system timer the time area of 6 and the timer queue of 10 go, giving 179 - 16 = 163.
    // With no flag defined the flag and task-queue sizes stay, because the maximum of 4 still sets
    // the capacity. A common stack adds 2 to the other area, or 7 with task pause, giving 181 and
    // 186; nine owners without a common stack add nothing. Timeout NO takes 10 from the task area,
    // giving 169.
    const Case cases[] = {
        {"no system timer", [] { model.system_timer_in_use = false; model.clock.values[clkf::timer] = target::timer_notimer; },
         {{"__QX_SYSTIMESZ", "0"}, {"__QX_TIMQSZ", "0"}, {"__QX_TOTALRAM", "163"}}},
        // Flags created at run time need their control blocks: 3 * 4 + 2 * 1.
        {"no flag defined, max_flag 4",
         [] { model.kind(Kind::flag).list.clear(); model.kind(Kind::flag).count = 0; },
         {{"__QX_FCBSZ", "14"}, {"__QX_TSKQSZ", "17"}, {"__QX_TOTALRAM", "179"}}},
        {"one common stack among nine owners", [] { model.num_stk = 9; model.com_stk = 1; },
         {{"__QX_OTHERSZ", "15"}, {"__QX_TOTALRAM", "181"}}},
        {"common stack and task pause",
         [] { model.num_stk = 9; model.com_stk = 1; model.system.values[sysf::task_pause] = 1; },
         {{"__QX_OTHERSZ", "20"}, {"__QX_TOTALRAM", "186"}}},
        {"nine owners, no common stack", [] { model.num_stk = 9; model.com_stk = 0; },
         {{"__QX_OTHERSZ", "13"}, {"__QX_TOTALRAM", "179"}}},
        {"timeout NO", [] { model.system.values[sysf::timeout] = 0; },
         {{"__QX_TCBSZ", "90"}, {"__QX_TOTALRAM", "169"}}},
        {"the remaining kinds by their maxima",
         [] {
             // Sets maxima for kinds that have no objects, so their areas are sized by capacity
             // alone.
             auto& m = model.maxdefine.values;
             m[maxf::max_dtq] = 3;
             m[maxf::max_vdtq] = 9;
             m[maxf::max_mpf] = 2;
             m[maxf::max_mpl] = 1;
             m[maxf::max_cyh] = 2;
             m[maxf::max_alh] = 3;
         },
         // TSKQSZ 17 + 2*3 + 2 + 2*9; 179 + 26 + 13 + 52 + 19 + 56 + 10 + 15
         {{"__QX_TSKQSZ", "43"}, {"__QX_MPFSZ", "13"}, {"__QX_MPLSZ", "52"}, {"__QX_DCBSZ", "19"},
          {"__QX_VDCBSZ", "56"}, {"__QX_CHCBSZ", "10"}, {"__QX_AHCBSZ", "15"}, {"__QX_TOTALRAM", "370"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a fresh model, rebuilds the worked example and then applies its
        // change.
        init_model();
        worked_example();
        c.change();
        test::write_file(lib / "sys_ram.inc", library_text);
        ASSERT_EQ(run_end_status(write_sys_ram), -1);
        const std::string text = output("sys_ram.inc");
        // Only the named sizes are checked.
        for (const auto& [symbol, value] : c.sizes) EXPECT_EQ(size_of(text, symbol), value) << symbol;
    }
}

// With no flags and a maximum of 0 the capacity is 0, and the flag line is still written, with
// value 0.
TEST_F(SysRam, NoFlagCapacityWritesAZeroLine) {
    worked_example();
    model.kind(Kind::flag).list.clear();
    model.kind(Kind::flag).count = 0;
    model.maxdefine.values[maxf::max_flag] = 0;
    test::write_file(lib / "sys_ram.inc", "");
    run_end_status(write_sys_ram);
    EXPECT_NE(output("sys_ram.inc").find("\n__QX_FCBSZ\t.EQU\t0\t; Event Flag Management Area\n"), std::string::npos);
}

TEST_F(SysRam, PoolAreasAndCommonStackArea) {
    // The second task names _t1, the first task's entry, as its common stack and declares size 0,
    // which prints as 00H in its own area.
    add_next(Kind::task, {{taskf::stack_section, text("STK")}, {taskf::stack_size, 0x20}, {taskf::entry_address, text("_t1")}});
    add_next(Kind::task, {{taskf::stack_section, text("STK")}, {taskf::stack_size, 0}, {taskf::common_stack, text("_t1")}});
    // 10 blocks of 16 bytes give 160, written 0A0H under _FPOOL_pool1 in MPF_SEC; the variable
    // pool's heap of 0x100 is written 0100H under _VPOOL_vp.
    add_next(Kind::memorypool, {{mpff::name, text("pool1")}, {mpff::section, text("MPF_SEC")}, {mpff::num_block, 10},
                           {mpff::siz_block, 16}});
    add_next(Kind::variable_memorypool, {{mplf::name, text("vp")}, {mplf::mpl_section, text("MPL_SEC")},
                                    {mplf::heap_size, 0x100}});
    model.num_stk = 1;
    model.com_stk = 1;
    test::write_file(lib / "sys_ram.inc", library_text);
    ASSERT_EQ(run_end_status(write_sys_ram), -1);
    const std::string text = output("sys_ram.inc");
    const std::string tail = std::string(library_text) + stack_title + stack_area("STK", 1, "020H") +
                             stack_area("STK", 2, "00H") + "\n" + pool_title +
                             "\t.SECTION\tMPF_SEC, DATA, ALIGN\n\t.GLB\t_FPOOL_pool1\n_FPOOL_pool1:\n\t.BLKB\t0A0H\n\n"
                             "\n"
                             "\t.SECTION\tMPL_SEC, DATA, ALIGN\n\t.GLB\t_VPOOL_vp\n_VPOOL_vp:\n\t.BLKB\t0100H\n\n";
    // Compared from the end, because the sizes ahead of it are not what this test checks.
    ASSERT_GE(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
}

// With no library file the run ends with 133, and the earlier sys_ram.inc in the working directory
// stays as it was.
TEST_F(SysRam, MissingLibraryFileLeavesAnEarlierOutputAlone) {
    worked_example();
    test::write_file(work / "sys_ram.inc", "earlier\n");
    EXPECT_EQ(run_end_status(write_sys_ram), 133);
    EXPECT_EQ(messages(), "ruz950 Error : can't open <sys_ram.inc>\n");
    EXPECT_EQ(output("sys_ram.inc"), "earlier\n");
}

// The file of this name in the working directory is an earlier run's output,
// never the library's text, even where the library list names the working
// directory.
TEST_F(SysRam, CurrentDirectoryInTheLibraryListIsPassedOver) {
    worked_example();
    test::write_file(lib / "sys_ram.inc", library_text);
    test::write_file(work / "sys_ram.inc", "; earlier output\n");
    // "." comes first in the list and is passed over, so the text after the sizes must be the
    // library's.
    ruz::test::set_env("LIB950", (".;" + lib.string()).c_str());
    ASSERT_EQ(run_end_status(write_sys_ram), -1);
    const std::string text = output("sys_ram.inc");
    const std::string head = std::string("; Source Configuration File Name : app.cfg\n") + declarations + worked_sizes;
    EXPECT_EQ(text.substr(0, head.size() + std::string(library_text).size()), head + library_text);
    EXPECT_EQ(text.find("earlier"), std::string::npos);

    // With no other copy: error 133, and the earlier output is left untouched.
    test::write_file(work / "sys_ram.inc", "; earlier output\n");
    // With only "." left there is no other copy, so the run ends with 133.
    ruz::test::set_env("LIB950", ".");
    EXPECT_EQ(run_end_status(write_sys_ram), 133);
    EXPECT_EQ(output("sys_ram.inc"), "; earlier output\n");
}

}  // namespace
}  // namespace ruz::test
