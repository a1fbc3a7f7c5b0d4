// sys_rom.inc: head, version block, counts, timer, system constants.
#include "sys_rom_fixture.h"

namespace ruz::test {

namespace {

// The star rule that frames the head; the version cases below also use it, followed by an empty
// line, as the marker their slice starts from.
const std::string stars = ";*****************************************************************************\n";
// The rule drawn above and below the "QX950 Version Number" title of the version block.
const std::string vrule = "; +------------------------------------+\n";

// With the banner on, the head carries the two notice lines, the configuration version, the source
// file name and the date and time. Only this prefix of the file is compared, from the listing
// switch through the first line of the count declarations.
TEST_F(SysRomTest, VerboseHeadAndVersionBlock) {
    options.banner_enabled = true;
    // The fields print as year + 1900, month + 1, then day, hour, minute and second, with no zero
    // padding: {124, 2, 7, 9, 5, 3} becomes "2024 3/7" and "9:5:3".
    config_timestamp = Timestamp{124, 2, 7, 9, 5, 3};
    // generate() gives -1 when the file is written without error. An error gives its number
    // instead, as 134 does below.
    ASSERT_EQ(generate(), -1);
    // The version line joins the digits of "1.2-3", that is 1, 2 and 3, into the number 123H and
    // keeps the text after '>' as its comment.
    const std::string expected = std::string("\t.LIST\tOFF\n") + stars + ";\t" + notice_line_1 + "\n;\t" +
                                 notice_line_2 + "\n;\n" +
                                 ";\tQX950 System ROM data.\n"
                                 ";\n"
                                 "; QX950 Configuration V.4.00.16 Output\n"
                                 ";\n"
                                 "; Source Configuration File Name : app.cfg\n"
                                 "; Configuration Date : 2024 3/7\n"
                                 "; Configuration Time : 9:5:3\n" +
                                 stars + "\n" + vrule + ";\tQX950 Version Number\n" + vrule +
                                 "\t.GLB\tqx_version\n"
                                 "qx_version\t.EQU\t123H\t;1.2-3\n"
                                 "\n"
                                 "\t.GLB\t__NUM_PRI, __NUM_TSK, __NUM_STK, __COM_STK, __NUM_FLG\n";
    EXPECT_EQ(rom().substr(0, expected.size()), expected);
    EXPECT_EQ(messages(), "");
}

// Without the banner, only the source file name stands between the title line and the closing star
// rule. This fixture's between() keeps its first marker at the start of the slice, so the title
// line leads the expected text.
TEST_F(SysRomTest, SilentHeadHasOnlyTheFileName) {
    ASSERT_EQ(generate(), -1);
    EXPECT_EQ(between(rom(), ";\tQX950 System ROM data.\n", "; +---"),
              ";\tQX950 System ROM data.\n;\n; Source Configuration File Name : app.cfg\n" + stars + "\n");
}

// One version file and the block the generator writes for it.
struct VersionCase {
    std::string file;      // first line(s) of the version file
    std::string expected;  // what follows the star rule up to the declarations
};

// Each case rewrites the version file in the library directory. It then compares the text from the
// star rule that closes the head up to the object-count declarations.
TEST_F(SysRomTest, VersionBlockCases) {
    // The fixed lines of the version block; each case adds its own qx_version line after them.
    const std::string block = "\n" + vrule + ";\tQX950 Version Number\n" + vrule + "\t.GLB\tqx_version\n";
    // 300 characters: one '>' and 299 digits. Cut to 255 characters, the line keeps the '>' and
    // 254 digits.
    const std::string long_line = ">" + std::string(299, '1');
    // An empty file writes no block, only the empty line. Only the first line is read, so
    // "second>9" is ignored. Without a closing newline ("x>7") one newline fewer follows. The text
    // after the first '>' is used, so "b>4c5" gives the digits 4 and 5, which make 45H. After a
    // '>' with no digits the number is empty ("H"), while a line with no '>' and no digits gives
    // 0H.
    const VersionCase cases[] = {
        {"", "\n"},
        {"abc>1.2-3\nsecond>9\n", block + "qx_version\t.EQU\t123H\t;1.2-3\n\n"},
        {"x>7", block + "qx_version\t.EQU\t7H\t;7\n"},
        {"a>b>4c5\n", block + "qx_version\t.EQU\t45H\t;b>4c5\n\n"},
        {"v>beta\n", block + "qx_version\t.EQU\tH\t;beta\n\n"},
        // No ">": digits and comment from the whole line; no digits at all gives 0.
        {"Release 4.00\n", block + "qx_version\t.EQU\t400H\t;Release 4.00\n\n"},
        {"none\n", block + "qx_version\t.EQU\t0H\t;none\n\n"},
        // Only 255 characters of the first line are read.
        {long_line, block + "qx_version\t.EQU\t" + std::string(254, '1') + "H\t;" + std::string(254, '1') + "\n"},
    };
    for (const auto& c : cases) {
        // Only the first 20 characters go into the trace, so the long case stays readable.
        SCOPED_TRACE(c.file.substr(0, 20));
        // Each case overwrites the same file, so no case depends on the one before.
        test::write_file(lib / "version", c.file);
        ASSERT_EQ(generate(), -1);
        EXPECT_EQ(between(rom(), stars + "\n", "\t.GLB\t__NUM_PRI"), stars + c.expected);
    }
}

// Without a version file, generation stops with error 134. The message first names the search
// path, then the error.
TEST_F(SysRomTest, MissingVersionFileIsFatal134) {
    fs::remove(lib / "version");
    EXPECT_EQ(generate(), 134);
    EXPECT_EQ(messages(), "search path : LIB950 \nruz950 Error : can't open version file\n");
    // A file whose writing ends in an error never takes the place of the old one.
    EXPECT_FALSE(fs::exists(work / "sys_rom.inc"));
}

// Each count comes from its capacity in maxdefine where one is set, otherwise from the objects
// defined. __NUM_TSK is 5 from max_task although only three tasks exist; __NUM_SEM is 2, counting
// the two semaphores. Each B line is its count rounded up to whole eighths: 9 flags give 2, 2
// semaphores and 8 variable data queues give 1, and 0 fixed pools give 0. __NUM_ALH has no B line.
TEST_F(SysRomTest, ObjectCountsUseCapacities) {
    model.system.values[sysf::priority] = 10;
    model.system.values[sysf::message_pri] = 3;
    model.maxdefine.values[maxf::max_task] = 5;
    model.maxdefine.values[maxf::max_flag] = 9;
    model.maxdefine.values[maxf::max_vdtq] = 8;
    model.maxdefine.values[maxf::max_mpl] = 1;
    model.maxdefine.values[maxf::max_alh] = 255;
    // Clears the fixture's tasks, so the three added below are the only ones.
    no_tasks();
    // Only this task passes true as its fourth argument. The three tasks give __NUM_STK 3 and
    // __COM_STK 0.
    add_task("a()", 0x100, "ID_a", true);
    add_task("b()", 0x100, "ID_b");
    add_task("c()", 0x100, "ID_c");
    add_next(Kind::semaphore, {{semf::name, text("ID_s1")}});
    add_next(Kind::semaphore, {{semf::name, text("ID_s2")}});
    // The mailbox's max_pri of 7, not message_pri 3, becomes __NUM_MAX_MBX_PRI.
    add_next(Kind::mailbox, {{mbxf::name, text("ID_m")}, {mbxf::max_pri, 7}});
    add_next(Kind::dataqueue, {{dtqf::name, text("ID_d")}});
    add_next(Kind::cyclic_hand, {{cyhf::name, text("ID_cy")}, {cyhf::entry_address, text("cy")}});
    ASSERT_EQ(generate(), -1);
    // The ID exports are grouped by kind: tasks, semaphores, then the data queue before the
    // mailbox, although the mailbox was added first, and the cyclic handler last.
    EXPECT_EQ(between(rom(), ";\n" + rule + "; |       Define Number of Objects", rule + "; |       Define Timetick"),
              ";\n" + rule + "; |       Define Number of Objects       |\n" + rule + ";\n" +
                  "__NUM_PRI\t.EQU\t\t10\n"
                  "__NUM_TSK\t.EQU\t\t5\n"
                  "__NUM_STK\t.EQU\t\t3\n"
                  "__COM_STK\t.EQU\t\t0\n"
                  "__NUM_FLG\t.EQU\t\t9\n"
                  "__NUM_FLGB\t.EQU\t\t2\n"
                  "__NUM_SEM\t.EQU\t\t2\n"
                  "__NUM_SEMB\t.EQU\t\t1\n"
                  "__NUM_DTQ\t.EQU\t\t1\n"
                  "__NUM_DTQB\t.EQU\t\t1\n"
                  "__NUM_VDTQ\t.EQU\t\t8\n"
                  "__NUM_VDTQB\t.EQU\t\t1\n"
                  "__NUM_MBX\t.EQU\t\t1\n"
                  "__NUM_MBXB\t.EQU\t\t1\n"
                  "__NUM_MAX_MBX_PRI\t.EQU\t\t7\n"
                  "__NUM_MPF\t.EQU\t\t0\n"
                  "__NUM_MPFB\t.EQU\t\t0\n"
                  "__NUM_MPL\t.EQU\t\t1\n"
                  "__NUM_MPLB\t.EQU\t\t1\n"
                  "__NUM_CYH\t.EQU\t\t1\n"
                  "__NUM_ALH\t.EQU\t\t255\n" +
                  ";\n" + rule + "; |         Define Number of ID          |\n" + rule + ";\n" +
                  "\t.GLB\tID_a\n"
                  "\t.GLB\tID_b\n"
                  "\t.GLB\tID_c\n"
                  "\t.GLB\tID_s1\n"
                  "\t.GLB\tID_s2\n"
                  "\t.GLB\tID_d\n"
                  "\t.GLB\tID_m\n"
                  "\t.GLB\tID_cy\n");
    // generate() also stores the stack counts in the model, where later files read them.
    EXPECT_EQ(model.num_stk, 3u);
    EXPECT_EQ(model.com_stk, 0u);
}

// With no mailbox defined, message_pri alone sets __NUM_MAX_MBX_PRI.
TEST_F(SysRomTest, MessagePriorityWinsWithoutMailboxes) {
    model.system.values[sysf::message_pri] = 12;
    ASSERT_EQ(generate(), -1);
    EXPECT_NE(rom().find("__NUM_MAX_MBX_PRI\t.EQU\t\t12\n"), std::string::npos);
}

// __UNIT_TIME is set to the symbol __TIC_NUME, not to its number. Each queue base is the previous
// base plus that kind's count. The data queues take two spans, send and receive, each __NUM_DTQ
// long, and the variable data queues take two as well.
TEST_F(SysRomTest, TickModuleAndQueueLines) {
    model.system.values[sysf::tic_nume] = 10;
    model.system.values[sysf::tic_deno] = 1;
    model.clock.values[clkf::mpu_clock] = 20000000;
    ASSERT_EQ(generate(), -1);
    EXPECT_EQ(between(rom(), rule + "; |       Define Timetick", rule + "; |         Define System Timer"),
              rule + "; |       Define Timetick Parameters     |\n" + rule +
                  "\t.GLB\t__TIC_DENO,__TIC_NUME\n"
                  "__TIC_DENO\t\t.EQU\t1\n"
                  "__TIC_NUME\t\t.EQU\t10\n"
                  ";\n" + rule + "; |          Define Unit Time            |\n" + rule + ";\n" +
                  "\t.GLB\t__UNIT_TIME\n"
                  "__UNIT_TIME\t.EQU\t__TIC_NUME\n"
                  ";\n" + rule + "; |         Module Infomations           |\n" + rule + ";\n" +
                  "\t.GLB\tUSE_SYSTEM_TIME\n"
                  "\t.GLB\tUSE_TIMER\n"
                  "\t.GLB\t__QX_TIMEOUT\n"
                  "\t.GLB\t__QX_TASK_PAUSE\n"
                  ";\n"
                  ".if\ttest\n"
                  "\t.GLB\t__D_NUM_TSK, __D_NUM_PRI, __D_NUM_FLG, __D_NUM_SEM\n"
                  "\t.GLB\t__D_NUM_MBX, __D_NUM_MPL, __D_NUM_CYH, __D_NUM_ALH\n"
                  "\t.GLB\t__D_NUM_DTQ, __D_NUM_MPF\n"
                  "\t.GLB\t__D_NUM_VDTQ\n"
                  "\n"
                  "\t.section\tQX_ROM, ROMDATA\n"
                  "__D_NUM_PRI:\t.BYTE\t__NUM_PRI\n"
                  "__D_NUM_TSK:\t.BYTE\t__NUM_TSK\n"
                  "__D_NUM_FLG:\t.BYTE\t__NUM_FLG\n"
                  "__D_NUM_SEM:\t.BYTE\t__NUM_SEM\n"
                  "__D_NUM_MBX:\t.BYTE\t__NUM_MBX\n"
                  "__D_NUM_MPL:\t.BYTE\t__NUM_MPL\n"
                  "__D_NUM_CYH:\t.BYTE\t__NUM_CYH\n"
                  "__D_NUM_ALH:\t.BYTE\t__NUM_ALH\n"
                  "__D_NUM_DTQ:\t.BYTE\t__NUM_DTQ\n"
                  "__D_NUM_VDTQ:\t.BYTE\t__NUM_VDTQ\n"
                  "__D_NUM_MPF:\t.BYTE\t__NUM_MPF\n"
                  "\n"
                  ".endif\n"
                  ";\n" + rule + "; |     Output Data About Que Access     |\n" + rule + ";\n" +
                  "__flgQ_base\t\t.EQU\t__NUM_PRI\n"
                  "__semQ_base\t\t.EQU\t__flgQ_base+__NUM_FLG\n"
                  "__dtqSendQ_base\t.EQU\t__semQ_base+__NUM_SEM\n"
                  "__dtqRecvQ_base\t.EQU\t__dtqSendQ_base+__NUM_DTQ\n"
                  "__mbxQ_base\t\t.EQU\t__dtqRecvQ_base+__NUM_DTQ\n"
                  "__mpfQ_base\t\t.EQU\t__mbxQ_base+__NUM_MBX\n"
                  "__vdtqSendQ_base\t\t.EQU\t__mpfQ_base+__NUM_MPF\n"
                  "__vdtqRecvQ_base\t\t.EQU\t__vdtqSendQ_base+__NUM_VDTQ\n"
                  "\n"
                  "\t.GLB\t__dtqSendQ_base, __dtqRecvQ_base, __mpfQ_base\n"
                  "\t.GLB\t__vdtqSendQ_base, __vdtqRecvQ_base\n"
                  "\t.GLB\t__flgQ_base, __semQ_base, __mbxQ_base\n"
                  "\t.GLB\t__NUM_PRI, __NUM_TSK, __NUM_FLG, __NUM_FLGB\n"
                  "\t.GLB\t__NUM_SEM, __NUM_MBX, __NUM_CYH, __NUM_ALH\n"
                  "\t.GLB\t__NUM_DTQ\n"
                  "\t.GLB\t__NUM_VDTQ\n"
                  "\n");
}

// One clock timer code and the system timer block it should produce.
struct TimerCase {
    const char* name;
    Word code;
    std::string expected;  // the system timer block
};

// With 1 ms at 20 MHz there are 20000 cycles. They fit 16 bits with divisor 1, so every timer with
// a count writes stmr_mod_val 00H and stmr_cnt 20000 − 1 = 19999.
TEST_F(SysRomTest, SystemTimerBlocks) {
    const std::string head = rule + "; |         Define System Timer          |\n" + rule + ";\n";
    const std::string clock_lines =
        "__QX_MPUCLOCK\t.EQU\t\t20000000 ; Hz\n"
        "__QX_UNITTIME\t.EQU\t\t(__TIC_NUME*1000) ; us\n";
    // The clock's IPL 3 appears here as a decimal and again in the count lines as stmr_int_IPL
    // 03H.
    const std::string ipl_line = "__QX_TIMER_IPL\t.EQU\t\t3 ; \n";
    const std::string with_ipl = "\t.GLB\t__QX_MPUCLOCK, __QX_UNITTIME, __QX_TIMER_IPL\n";
    const std::string count =
        "stmr_int_IPL\t.EQU\t\t03H\n"
        "stmr_mod_val\t.EQU\t\t00H\n"
        "; Unit_time is treated as 1000 us.\n"
        ";\n"
        "stmr_cnt\t\t.EQU\t\t19999\n"
        ";\n";
    // Codes 1 and 256 take their registers from timer_of, as TimerRegisters checks. stmr_bit is
    // written in lowercase hex with a leading 0: 31 becomes 01fH. NOTIMER exports no IPL and
    // writes no IPL line, and its registers are all ones. OTHER stops after the IPL line and an
    // empty line, with no registers and no count.
    const TimerCase cases[] = {
        {"A0", 1,
         head + with_ipl + clock_lines + ipl_line + "\n" +
             "stmr_mod_reg\t.EQU\t\t0356H\n"
             "stmr_ctr_reg\t.EQU\t\t0346H\n"
             "stmr_int_reg\t.EQU\t\t06CH\n"
             "stmr_start\t\t.EQU\t\t0340H\n"
             "stmr_bit\t\t.EQU\t\t00H\n" +
             count},
        {"B3", 256,
         head + with_ipl + clock_lines + ipl_line + "\n" +
             "stmr_mod_reg\t.EQU\t\t031BH\n"
             "stmr_ctr_reg\t.EQU\t\t0310H\n"
             "stmr_int_reg\t.EQU\t\t078H\n"
             "stmr_start\t\t.EQU\t\t0300H\n"
             "stmr_bit\t\t.EQU\t\t01fH\n" +
             count},
        {"NOTIMER", target::timer_notimer,
         head + "\t.GLB\t__QX_MPUCLOCK, __QX_UNITTIME\n" + clock_lines + "\n" +
             "stmr_mod_reg\t.EQU\t\t0FFFFFFFFH\n"
             "stmr_ctr_reg\t.EQU\t\t0FFFFFFFFH\n"
             "stmr_int_reg\t.EQU\t\t0FFFFFFFFH\n"
             "stmr_start\t\t.EQU\t\t0300H\n"
             "stmr_bit\t\t.EQU\t\t01ffffffeH\n" +
             count},
        {"OTHER", target::timer_other, head + with_ipl + clock_lines + ipl_line + "\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The model is kept from case to case, so each field the cases rely on is set again here.
        model.system.values[sysf::tic_nume] = 1;
        model.clock.values[clkf::mpu_clock] = 20000000;
        model.clock.values[clkf::IPL] = 3;
        model.clock.values[clkf::timer] = c.code;
        ASSERT_EQ(generate(), -1);
        EXPECT_EQ(between(rom(), head, rule + "; |     Initial count of System clock"), c.expected);
    }
}

// timer_other writes no count lines, so it neither writes stmr_mod_val nor warns. timer_notimer
// divides 1250000 cycles by 32, which gives 39062 with 16 left over; it writes 39062 − 1 and gives
// the warning.
TEST_F(SysRomTest, InexactCountWarnsForNotimerButNotForOther) {
    // 100 ms at 12.5 MHz: 1250000 cycles, not a multiple of 32.
    model.system.values[sysf::tic_nume] = 100;
    model.clock.values[clkf::mpu_clock] = 12500000;
    model.clock.values[clkf::timer] = target::timer_other;
    ASSERT_EQ(generate(), -1);
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(rom().find("stmr_mod_val\t.EQU"), std::string::npos);
    model.clock.values[clkf::timer] = target::timer_notimer;
    ASSERT_EQ(generate(), -1);
    EXPECT_EQ(messages(), "ruz950 Warning : setting timer count is less than your settimg time\n");
    EXPECT_NE(rom().find("stmr_cnt\t\t.EQU\t\t39061\n"), std::string::npos);
}

// Call vector values are read as signed 32-bit numbers. 0x7FFFFFFF is kept as 2147483647, while
// 0x80000000 and 0xFFFFFFFE are negative and fall back to their own numbers, 58 and 59. 255 is
// kept.
TEST_F(SysRomTest, CallVectorsCompareSigned) {
    model.chgvec.values[chgf::call_vector_55] = 0x7FFFFFFF;
    model.chgvec.values[chgf::call_vector_58] = 0x80000000;
    model.chgvec.values[chgf::call_vector_59] = 0xFFFFFFFE;
    model.chgvec.values[chgf::call_vector_60] = 255;
    ASSERT_EQ(generate(), -1);
    // The slice ends at vector 61, so only the four vectors set here are compared.
    EXPECT_EQ(between(rom(), "__QX_CALL_VECTOR55\t.EQU", "__QX_CALL_VECTOR61"),
              "__QX_CALL_VECTOR55\t.EQU\t2147483647\n"
              "__QX_CALL_VECTOR58\t.EQU\t58\n"
              "__QX_CALL_VECTOR59\t.EQU\t59\n"
              "__QX_CALL_VECTOR60\t.EQU\t255\n");
}

// In these rows, codes 1 to 128 use start register 0x340 with bit code − 1. Codes 256 to 1024 use
// 0x300 with bit code / 8 − 1, so 256 gives 31. Codes that name no timer follow the same rules: 3
// gives 0x340 and bit 2, and 2048 gives 0x300 and bit 255.
TEST(TimerRegisters, FollowTheRegisterTable) {
    struct Row { Word code, mode, counter, interrupt, start, bit; };
    const Row rows[] = {
        {1, 0x356, 0x346, 0x6C, 0x340, 0},      {2, 0x357, 0x348, 0x8C, 0x340, 1},
        {4, 0x358, 0x34A, 0x6E, 0x340, 3},      {8, 0x359, 0x34C, 0x8E, 0x340, 7},
        {16, 0x35A, 0x34E, 0x70, 0x340, 15},    {32, 0x35B, 0x350, 0x94, 0x340, 31},
        {64, 0x35C, 0x352, 0x76, 0x340, 63},    {128, 0x35D, 0x354, 0x96, 0x340, 127},
        {256, 0x31B, 0x310, 0x78, 0x300, 31},   {512, 0x31C, 0x312, 0x98, 0x300, 63},
        {1024, 0x31D, 0x314, 0x69, 0x300, 127},
        // Codes that name no timer: no registers; start by the same rules.
        {3, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0x340, 2},
        {2048, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0x300, 255},
        {target::timer_notimer, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0x300, 0x1FFFFFFE},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.code);
        const target::Timer& t = target::timer_of(r.code);
        EXPECT_EQ(t.mode_register, r.mode);
        EXPECT_EQ(t.counter_register, r.counter);
        EXPECT_EQ(t.interrupt_register, r.interrupt);
        EXPECT_EQ(target::timer_start_register(r.code), r.start);
        EXPECT_EQ(target::timer_start_bit(r.code), r.bit);
    }
}

// cycles = tic ms × clock Hz / 1000. The divisor is the first of 1, 8 and 32 whose truncated count
// fits 65535, and 32 otherwise. count is cycles / divisor, and inexact means a remainder was
// dropped. unit_time is count × divisor cycles expressed in µs, rounded down. For example, 524287
// / 8 = 65535 with 7 left over, and 524280 cycles at 524.287 MHz is 999.98 µs, which gives 999.
// 3200000 / 32 = 100000 is exact, so it is not flagged inexact although it exceeds 16 bits. In the
// last row, 4294967295 / 32 = 134217727 with 31 left over.
TEST(ReloadCount, Boundaries) {
    struct Row { Word tic, clock, cycles, divisor, count, unit; bool inexact; };
    const Row rows[] = {
        {1, 20000000, 20000, 1, 20000, 1000, false},
        {1, 65535000, 65535, 1, 65535, 1000, false},
        {1, 65536000, 65536, 8, 8192, 1000, false},
        {1, 524287000, 524287, 8, 65535, 999, true},
        {1, 524288000, 524288, 32, 16384, 1000, false},
        {5, 25000000, 125000, 8, 15625, 5000, false},
        {100, 12500000, 1250000, 32, 39062, 99998, true},
        {100, 32000000, 3200000, 32, 100000, 100000, false},
        // No clock: nothing to count, and no division by zero.
        {10, 0, 0, 1, 0, 0, false},
        // More cycles than a word holds: clamped.
        {65535, 4294967295u, 4294967295u, 32, 134217727, 999999, true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::to_string(r.tic) + " ms at " + std::to_string(r.clock));
        const ReloadCount c = reload_count(r.tic, r.clock);
        EXPECT_EQ(c.cycles, r.cycles);
        EXPECT_EQ(c.divisor, r.divisor);
        EXPECT_EQ(c.count, r.count);
        EXPECT_EQ(c.unit_time, r.unit);
        EXPECT_EQ(c.inexact, r.inexact);
    }
}

// A tick and clock, the count lines expected for them, and whether the inexact warning appears.
struct ReloadCase {
    Word tic, clock;
    std::string lines;
    bool warns;
};

// stmr_mod_val is 00H, 40H or 80H for divisor 1, 8 or 32. stmr_cnt is count − 1, so 15625 is
// written as 15624. With no clock the count is 0, and 0 − 1 wraps to 4294967295. The warning
// appears exactly when the count is inexact.
TEST_F(SysRomTest, ReloadCountLines) {
    const std::string w13 = "ruz950 Warning : setting timer count is less than your settimg time\n";
    const ReloadCase cases[] = {
        {1, 20000000,
         "stmr_mod_val\t.EQU\t\t00H\n; Unit_time is treated as 1000 us.\n;\nstmr_cnt\t\t.EQU\t\t19999\n;\n", false},
        {5, 25000000,
         "stmr_mod_val\t.EQU\t\t40H\n; Unit_time is treated as 5000 us.\n;\nstmr_cnt\t\t.EQU\t\t15624\n;\n", false},
        {100, 12500000,
         "stmr_mod_val\t.EQU\t\t80H\n; Unit_time is treated as 99998 us.\n;\nstmr_cnt\t\t.EQU\t\t39061\n;\n", true},
        {100, 32000000,
         "stmr_mod_val\t.EQU\t\t80H\n; Unit_time is treated as 100000 us.\n;\nstmr_cnt\t\t.EQU\t\t99999\n;\n", false},
        {1, 0, "stmr_mod_val\t.EQU\t\t00H\n; Unit_time is treated as 0 us.\n;\nstmr_cnt\t\t.EQU\t\t4294967295\n;\n",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.tic) + " ms at " + std::to_string(c.clock));
        model.system.values[sysf::tic_nume] = c.tic;
        model.clock.values[clkf::mpu_clock] = c.clock;
        ASSERT_EQ(generate(), -1);
        EXPECT_EQ(between(rom(), "stmr_mod_val\t.EQU", rule + "; |     Initial count"), c.lines);
        // The fixture's default timer writes the count, so the inexact case here does warn.
        EXPECT_EQ(messages(), c.warns ? w13 : "");
    }
}

// The three parts of the initial time are written in hex with a leading 0: 0x12 becomes 012H and
// 0xABCD becomes 0ABCDH. System IPL 4 becomes 040H, that is 4 × 16. Call vector 58, set to 0, is
// written as 0; call vector 63 becomes 40, and every other vector keeps its own number. The system
// stack 0x3FA is written in lowercase as 03faH. The task stack total is 0x100 + 0xA0 = 0x1A0,
// written as 01A0H.
TEST_F(SysRomTest, SystemConstantsAndStackTotals) {
    model.initial_time = {0x12, 0xABCD, 0};
    model.system.values[sysf::system_IPL] = 4;
    model.system.values[sysf::stack_size] = 0x3FA;
    model.chgvec.values[chgf::call_vector_58] = 0;
    model.chgvec.values[chgf::call_vector_63] = 40;
    no_tasks();
    add_task("a()", 0x100, "ID_a", true);
    add_task("b()", 0xA0, "ID_b");
    ASSERT_EQ(generate(), -1);
    EXPECT_EQ(between(rom(), rule + "; |     Initial count", "\t\t.SECTION"),
              rule + "; |     Initial count of System clock    |\n" + rule + ";\n" +
                  "__D_Sys_TIME_H\t.EQU\t\t012H\n"
                  "__D_Sys_TIME_M\t.EQU\t\t0ABCDH\n"
                  "__D_Sys_TIME_L\t.EQU\t\t00H\n"
                  ";\n" +
                  rule + "; |              System IPL              |\n" + rule + ";\n" +
                  "__SYS_IPL\t.EQU\t\t040H\n"
                  ";\n" +
                  rule + "; |       Define INT vector number       |\n" + rule + ";\n" +
                  "\t.GLB  __QX_CALL_VECTOR55,__QX_CALL_VECTOR58\n"
                  "\t.GLB  __QX_CALL_VECTOR59,__QX_CALL_VECTOR60\n"
                  "\t.GLB  __QX_CALL_VECTOR61,__QX_CALL_VECTOR62\n"
                  "\t.GLB  __QX_CALL_VECTOR63\n"
                  "\n"
                  "__QX_CALL_VECTOR55\t.EQU\t55\n"
                  "__QX_CALL_VECTOR58\t.EQU\t0\n"
                  "__QX_CALL_VECTOR59\t.EQU\t59\n"
                  "__QX_CALL_VECTOR60\t.EQU\t60\n"
                  "__QX_CALL_VECTOR61\t.EQU\t61\n"
                  "__QX_CALL_VECTOR62\t.EQU\t62\n"
                  "__QX_CALL_VECTOR63\t.EQU\t40\n"
                  ";\n" +
                  rule + "; |          Total Stack size            |\n" + rule + ";\n" +
                  "__SYS_STACK_SIZ\t\t.EQU\t\t03faH\n"
                  "__TASK_STACK_SIZ\t.EQU\t\t01A0H\n"
                  ";\n"
                  ";\n");
}

}  // namespace

}  // namespace ruz::test
