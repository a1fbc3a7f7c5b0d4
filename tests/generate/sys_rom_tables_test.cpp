// sys_rom.inc: the ROM tables (attributes, tasks and stacks, queues, pools,
// handlers) and the tail.
#include "sys_rom_fixture.h"

namespace ruz::test {

namespace {

// Concatenates n copies of s, giving the empty string when n is zero or less. The expected tables
// use it for filler rows, as repeat(zero_byte, 2) for the two unused slots left when max_task is 5
// and three tasks exist.
std::string repeat(const std::string& s, int n) {
    std::string r;
    for (int i = 0; i < n; ++i) r += s;
    return r;
}

// The opening of the Semaphore header box, with its leading "\n;\n". It marks both the end of the
// task section and the start of the semaphore section, so the task text compared never includes
// those three characters.
const std::string semaphore_box = "\n;\n" + rule + "; |              Semaphore               |\n";

// With max_task at 5 and three tasks, each one-row-per-task table gets 5 - 3 = 2 zero filler rows,
// and the two-byte-per-task context tables get 4 zero bytes. no_tasks removes the fixture's
// default task, so t1 is the only task that starts.
TEST_F(SysRomTest, TaskTablesWithFillers) {
    model.maxdefine.values[maxf::max_task] = 5;
    no_tasks();
    ObjectDef* t1 = add_task("task1()", 0x100, "ID_t1", true);
    // Expected in __D_TCB_CTX as 013H, followed by its save size 8.
    t1->fields[taskf::context] = 0x13;  // R0, R1, A0
    ObjectDef* t2 = add_task("_start", 0x200, "ID_t2");
    t2->fields[taskf::priority] = 2;
    // All 32 bits set, written as 0FFFFFFFFH. t1's exinf is never set and is written as 00H, while
    // filler slots are a plain 0.
    t2->fields[taskf::exinf] = 0xFFFFFFFF;
    ObjectDef* t3 = add_task("t3()", 0x40, "ID_t3");
    t3->fields[taskf::priority] = 3;
    t3->fields[taskf::context] = 0xFF;
    t3->fields[taskf::exinf] = 0x12AB;
    // -1 means the writer reached its end without ending the run with a status.
    ASSERT_EQ(generate(), -1);
    const std::string file = rom();
    // Filler rows of the body tables use two tabs. The attribute table's fillers, checked below,
    // use a single tab.
    const std::string zero_byte = "\t\t.BYTE\t\t0\n";
    const std::string zero_lword = "\t\t.LWORD\t\t0\n";
    // Only t1 has initial_start, so only it gets (TA_ACT). The others get (0), followed by two
    // plain 0 fillers for max_task 5.
    EXPECT_EQ(between(file, "\n;---------- Task Attribute", "\n;---------- Eventflag"),
              "\n;---------- Task Attribute ----------------------\n"
              "\t\t.GLB\t\t__D_TCB_ATR\n"
              "__D_TCB_ATR:\n"
              "\t.BYTE\t(TA_ACT)\n"
              "\t.BYTE\t(0)\n"
              "\t.BYTE\t(0)\n"
              "\t.BYTE\t0\n"
              "\t.BYTE\t0\n");
    // Entry names are decorated: "task1()" becomes _task1 and "t3()" becomes _t3, while "_start",
    // given without parentheses, appears unchanged. Each task adds its context mask and save size
    // to __D_TCB_CTX (0x13 gives 013H, 8; an unset context gives 00H, 0; 0xFF gives 0FFH, 24), and
    // the fixed pair 04H, 08H to __D_TCB_REG_OFFSET. Stack sizes print as hex with a leading 0 and
    // an H suffix, so 0x40 becomes 040H.
    EXPECT_EQ(between(file, ";\n" + rule + "; |                 Task", semaphore_box),
              ";\n" + rule + "; |                 Task                 |\n" + rule + ";\n" +
                  ";\t[Entry address of tasks]\n"
                  "\t\t.GLB\t\t_task1\n"
                  "\t\t.GLB\t\t_start\n"
                  "\t\t.GLB\t\t_t3\n"
                  "__D_TCB_ENT:\n"
                  "\t\t.LWORD\t\t_task1\n"
                  "\t\t.LWORD\t\t_start\n"
                  "\t\t.LWORD\t\t_t3\n" +
                  repeat(zero_lword, 2) +
                  ";\n"
                  ";\t[Initial Priority of tasks]\n"
                  "__D_TCB_PRI:\n"
                  "\t\t.BYTE\t\t1\n"
                  "\t\t.BYTE\t\t2\n"
                  "\t\t.BYTE\t\t3\n" +
                  repeat(zero_byte, 2) +
                  ";\n"
                  ";\t[Initial User SP]\n"
                  "__D_TCB_SP:\n"
                  "\t\t.LWORD\t\t__STK_TASK1+0100H\n"
                  "\t\t.LWORD\t\t__STK_TASK2+0200H\n"
                  "\t\t.LWORD\t\t__STK_TASK3+040H\n" +
                  repeat(zero_lword, 2) +
                  ";\n"
                  "\n"
                  ";\t[Number of Common Stack]\n"
                  "__D_STK_ID:\n"
                  "\t\t.BYTE\t\t0\n"
                  "\t\t.BYTE\t\t1\n"
                  "\t\t.BYTE\t\t2\n" +
                  repeat(zero_byte, 2) +
                  ";\n"
                  ";\t[Task Context Register]\n"
                  "__D_TCB_CTX:\n"
                  "\t\t.BYTE\t\t013H\n"
                  "\t\t.BYTE\t\t8\n"
                  "\t\t.BYTE\t\t00H\n"
                  "\t\t.BYTE\t\t0\n"
                  "\t\t.BYTE\t\t0FFH\n"
                  "\t\t.BYTE\t\t24\n" +
                  repeat(zero_byte, 4) + "__D_TCB_REG_OFFSET:\n" +
                  repeat("\t\t.BYTE\t\t04H\n\t\t.BYTE\t\t08H\n", 3) + repeat(zero_byte, 4) +
                  "\n"
                  "__D_TCB_EXF:\n"
                  "\t\t.LWORD\t\t00H\n"
                  "\t\t.LWORD\t\t0FFFFFFFFH\n"
                  "\t\t.LWORD\t\t012ABH\n" +
                  repeat(zero_lword, 2) +
                  "\n"
                  "\t\t.GLB\t\t__STKSZ_TASK1 \n"
                  "\t\t.GLB\t\t__STKSZ_TASK2 \n"
                  "\t\t.GLB\t\t__STKSZ_TASK3 \n"
                  "\n"
                  "__STKSZ_TASK1 \t .EQU 0100H \n"
                  "__STKSZ_TASK2 \t .EQU 0200H \n"
                  "__STKSZ_TASK3 \t .EQU 040H \n");
    // The decoration stays in the model for the later files.
    EXPECT_STREQ(text_or_null(t1->fields[taskf::entry_address]), "_task1");
    EXPECT_STREQ(text_or_null(t2->fields[taskf::entry_address]), "_start");
    EXPECT_STREQ(text_or_null(t3->fields[taskf::entry_address]), "_t3");
    // Stack numbers in the model start at 1, while __D_STK_ID above lists each one less one: 0, 1,
    // 2.
    EXPECT_EQ(t1->fields[taskf::stack_number], 1u);
    EXPECT_EQ(t2->fields[taskf::stack_number], 2u);
    EXPECT_EQ(t3->fields[taskf::stack_number], 3u);
    // Empty because t1 starts, so warning 8 is not raised.
    EXPECT_EQ(messages(), "");
}

// t2 runs on t1's stack and has a size of 0 of its own, so three tasks need only two stacks.
TEST_F(SysRomTest, SharedStack) {
    no_tasks();
    ObjectDef* t1 = add_task("t1()", 0x100, "ID_t1", true);
    ObjectDef* t2 = add_sharing_task("t2()", t1, "ID_t2");
    ObjectDef* t3 = add_task("t3()", 0x80, "ID_t3");
    ASSERT_EQ(generate(), -1);
    const std::string file = rom();
    // Two stacks in all, one of them shared. The total 0180H is t1's 0100H plus t3's 080H: the
    // shared stack counts once and t2 adds nothing.
    EXPECT_NE(file.find("__NUM_STK\t.EQU\t\t2\n__COM_STK\t.EQU\t\t1\n"), std::string::npos);
    EXPECT_NE(file.find("__TASK_STACK_SIZ\t.EQU\t\t0180H\n"), std::string::npos);
    // t2's initial SP is the top of t1's stack, and t1 and t2 share index 0. t3's SP label uses
    // its list position, __STK_TASK3, even though its stack number is 2.
    EXPECT_EQ(between(file, "__D_TCB_SP:\n", ";\n;\t[Task Context Register]"),
              "__D_TCB_SP:\n"
              "\t\t.LWORD\t\t__STK_TASK1+0100H\n"
              "\t\t.LWORD\t\t__STK_TASK1+0100H\n"
              "\t\t.LWORD\t\t__STK_TASK3+080H\n"
              ";\n"
              "\n"
              ";\t[Number of Common Stack]\n"
              "__D_STK_ID:\n"
              "\t\t.BYTE\t\t0\n"
              "\t\t.BYTE\t\t0\n"
              "\t\t.BYTE\t\t1\n");
    // t2 reports its partner's size, 0100H, not the 0 it was created with.
    EXPECT_EQ(between(file, "__STKSZ_TASK1 \t", semaphore_box),
              "__STKSZ_TASK1 \t .EQU 0100H \n"
              "__STKSZ_TASK2 \t .EQU 0100H \n"
              "__STKSZ_TASK3 \t .EQU 080H \n");
    EXPECT_EQ(model.num_stk, 2u);
    EXPECT_EQ(model.com_stk, 1u);
    // A sharing task takes its partner's stack number, and the next task with its own stack
    // continues the count, so t3 gets 2 rather than 3.
    EXPECT_EQ(t1->fields[taskf::stack_number], 1u);
    EXPECT_EQ(t2->fields[taskf::stack_number], 1u);
    EXPECT_EQ(t3->fields[taskf::stack_number], 2u);
}

TEST_F(SysRomTest, SharedStackChainToALaterOwner) {
    // t1 runs on t2's stack (listed after it), t3 on t1's and so on t2's.
    no_tasks();
    ObjectDef* t1 = add_task("t1()", 0, "ID_t1", true);
    ObjectDef* t2 = add_task("t2()", 0x100, "ID_t2");
    add_sharing_task("t3()", t1, "ID_t3");
    add_task("t4()", 0x80, "ID_t4");
    // The partner is set only here because t2 did not exist when t1 was added. common_stack holds
    // t2's entry text, as add_sharing_task would store it.
    t1->fields[taskf::common_stack] = text("t2()");
    t1->stack_partner = t2;
    ASSERT_EQ(generate(), -1);
    const std::string file = rom();
    // All three chained tasks end on one stack, so the counts match the two-task case: two stacks,
    // one of them shared.
    EXPECT_NE(file.find("__NUM_STK\t.EQU\t\t2\n__COM_STK\t.EQU\t\t1\n"), std::string::npos);
    // Every task on the chain gets t2's stack top and index 0. t4, the next task with its own
    // stack, gets index 1 and keeps its list position 4 in its SP label.
    EXPECT_EQ(between(file, "__D_TCB_SP:\n", ";\n;\t[Task Context Register]"),
              "__D_TCB_SP:\n"
              "\t\t.LWORD\t\t__STK_TASK2+0100H\n"
              "\t\t.LWORD\t\t__STK_TASK2+0100H\n"
              "\t\t.LWORD\t\t__STK_TASK2+0100H\n"
              "\t\t.LWORD\t\t__STK_TASK4+080H\n"
              ";\n"
              "\n"
              ";\t[Number of Common Stack]\n"
              "__D_STK_ID:\n"
              "\t\t.BYTE\t\t0\n"
              "\t\t.BYTE\t\t0\n"
              "\t\t.BYTE\t\t0\n"
              "\t\t.BYTE\t\t1\n");
    // Bit 0x40 of each task's given mask must be clear once the run has finished.
    for (const ObjectDef* t : model.kind(Kind::task).list) EXPECT_EQ(t->given & 0x40u, 0u);
}

// t1 and t2 name each other as partner, so neither chain reaches a task with its own stack. t0 is
// added so that the starting-task warning stays out of the messages.
TEST_F(SysRomTest, StackCycleIsFatal141) {
    no_tasks();
    add_task("t0()", 0x100, "ID_t0", true);
    ObjectDef* t1 = add_task("t1()", 0, "ID_t1");
    ObjectDef* t2 = add_sharing_task("t2()", t1, "ID_t2");
    t1->fields[taskf::common_stack] = text("t2()");
    t1->stack_partner = t2;
    // The writer ends the run with status 141 instead of returning. It reports the cycle as an
    // unknown common stack and quotes the entry text t1 points at.
    EXPECT_EQ(generate(), 141);
    EXPECT_EQ(messages(), "ruz950 Error : unknown common stack --> <t2()>  (app.cfg)\n");
    // A file whose writing ends in an error never takes the place of the old one.
    EXPECT_FALSE(fs::exists(work / "sys_rom.inc"));
    // Bit 0x40 of given is also clear on every task when an error ends the run.
    for (const ObjectDef* t : model.kind(Kind::task).list) EXPECT_EQ(t->given & 0x40u, 0u);
}

// A run in which tasks exist but none starts still completes, with only warning 8.
TEST_F(SysRomTest, NoStartingTaskWarns8) {
    model.kind(Kind::task).list.front()->fields[taskf::initial_start] = 0;
    ASSERT_EQ(generate(), -1);
    EXPECT_EQ(messages(), "ruz950 Warning : Initial Start Task not defined\n");
    // With the task list empty, the same single warning appears. generate() clears the capture, so
    // this check sees only the second run.
    no_tasks();
    ASSERT_EQ(generate(), -1);
    EXPECT_EQ(messages(), "ruz950 Warning : Initial Start Task not defined\n");
}

// With max_flag at 3 and two flags, the flag table gets one filler. The semaphore table, with no
// semaphores and max_sem left as it is, is an empty .IF block.
TEST_F(SysRomTest, FlagAttributesAndEmptyKinds) {
    model.maxdefine.values[maxf::max_flag] = 3;
    // The parts are joined as TA_WMUL, then the wait queue name, then TA_CLR, which is not the
    // order the fields are listed in.
    add_next(Kind::flag, {{flagf::wait_queue, text("TA_TPRI")}, {flagf::wait_multi, 1}, {flagf::clear_attribute, 1}});
    // Fields that are 0 add nothing, leaving only the wait queue name.
    add_next(Kind::flag, {{flagf::wait_queue, text("TA_TFIFO")}, {flagf::wait_multi, 0}, {flagf::clear_attribute, 0}});
    ASSERT_EQ(generate(), -1);
    EXPECT_EQ(between(rom(), "\n;---------- Eventflag", "\n;---------- Dataqueue Attribute "),
              "\n;---------- Eventflag Attribute -----------------\n"
              "__D_FCB_ATR:\n"
              ".IF\t__NUM_FLG\n"
              "\t.BYTE\t(TA_WMUL+TA_TPRI+TA_CLR)\n"
              "\t.BYTE\t(TA_TFIFO)\n"
              "\t.BYTE\t0\n"
              ".ENDIF\n"
              "\n;---------- Semaphore Attribute -----------------\n"
              "__D_SCB_ATR:\n"
              ".IF\t__NUM_SEM\n"
              ".ENDIF\n");
}

// max_vdtq at 2 with one short dataqueue gives each short dataqueue table one 0 filler. The other
// kinds, their limits unchanged, get none.
TEST_F(SysRomTest, QueueAndMailboxAttributes) {
    model.maxdefine.values[maxf::max_vdtq] = 2;
    add_next(Kind::dataqueue, {{dtqf::wait_queue, text("TA_TPRI")}});
    add_next(Kind::mailbox, {{mbxf::wait_queue, text("TA_TFIFO")}, {mbxf::message_queue, text("TA_MPRI")}});
    add_next(Kind::memorypool, {{mpff::wait_queue, text("TA_TPRI")}});
    add_next(Kind::vdataqueue, {{dtqf::wait_queue, text("TA_TPRI")}});
    ASSERT_EQ(generate(), -1);
    // Each Dummy table holds (TA_TFIFO) for the queue rather than its own TA_TPRI, and follows the
    // same filler rule. The mailbox joins its wait queue and message queue names with +.
    EXPECT_EQ(between(rom(), "\n;---------- Dataqueue Attribute ", ";\n" + rule + "; |                 Task"),
              "\n;---------- Dataqueue Attribute -----------------\n"
              "__D_DCB_ATR:\n"
              ".IF\t__NUM_DTQ\n"
              "\t.BYTE\t(TA_TPRI)\n"
              ".ENDIF\n"
              "\n;---------- Dataqueue Attribute(Dummy) ----------\n"
              "__D_DCB_ATRDAM:\n"
              ".IF\t__NUM_DTQ\n"
              "\t.BYTE\t(TA_TFIFO)\n"
              ".ENDIF\n"
              "\n;---------- Mailbox Attribute -------------------\n"
              "__D_MCB_ATR:\n"
              ".IF\t__NUM_MBX\n"
              "\t.BYTE\t(TA_TFIFO+TA_MPRI)\n"
              ".ENDIF\n"
              "\n;---------- Fixed Memorypool Attribute ----------\n"
              "__D_PCB_ATR:\n"
              ".IF\t__NUM_MPF\n"
              "\t.BYTE\t(TA_TPRI)\n"
              ".ENDIF\n"
              "\n;---------- short Dataqueue Attribute -----------------\n"
              "__D_VDCB_ATR:\n"
              ".IF\t__NUM_VDTQ\n"
              "\t.BYTE\t(TA_TPRI)\n"
              "\t.BYTE\t0\n"
              ".ENDIF\n"
              "\n;---------- short Dataqueue Attribute(Dummy) ----------\n"
              "__D_VDCB_ATRDAM:\n"
              ".IF\t__NUM_VDTQ\n"
              "\t.BYTE\t(TA_TFIFO)\n"
              "\t.BYTE\t0\n"
              ".ENDIF\n");
}

// Each attribute base is the previous base plus the count of the kind before it, starting after
// the tasks. Dataqueues and short dataqueues each take two runs of slots, send then receive, so
// NUM_DTQ is added twice before the mailbox base.
TEST_F(SysRomTest, SectionAndAttributeBases) {
    ASSERT_EQ(generate(), -1);
    EXPECT_EQ(between(rom(), "\t\t.SECTION", "\n;---------- Task Attribute"),
              "\t\t.SECTION\tQX_ROM, ROMDATA, ALIGN\n;\n" + rule + "; |       Task Queue Data Area           |\n" +
                  rule + ";\n" +
                  "__flgATR_base\t\t.EQU\t\t__NUM_TSK\n"
                  "__semATR_base\t\t.EQU\t\t__flgATR_base+__NUM_FLG\n"
                  "__dtqSendATR_base\t.EQU\t\t__semATR_base+__NUM_SEM\n"
                  "__dtqRecvATR_base\t.EQU\t\t__dtqSendATR_base+__NUM_DTQ\n"
                  "__mbxATR_base\t\t.EQU\t\t__dtqRecvATR_base+__NUM_DTQ\n"
                  "__mpfATR_base\t\t.EQU\t\t__mbxATR_base+__NUM_MBX\n"
                  "__vdtqSendATR_base\t.EQU\t\t__mpfATR_base+__NUM_MPF\n"
                  "__vdtqRecvATR_base\t.EQU\t\t__vdtqSendATR_base+__NUM_VDTQ\n");
}

// max_sem 2 gives one filler in each semaphore table, and max_dtq 3 gives one in each dataqueue
// table. Flags and short dataqueues keep their defaults and get none.
TEST_F(SysRomTest, SemaphoreFlagAndQueueTables) {
    model.maxdefine.values[maxf::max_sem] = 2;
    model.maxdefine.values[maxf::max_dtq] = 3;
    add_next(Kind::semaphore, {{semf::initial_count, 1}, {semf::max_count, 65535}});
    add_next(Kind::flag, {{flagf::initial_pattern, 5}});
    add_next(Kind::dataqueue, {{dtqf::buffer_size, 3}});
    add_next(Kind::dataqueue, {{dtqf::buffer_size, 5}});
    add_next(Kind::vdataqueue, {{dtqf::buffer_size, 3}});
    add_next(Kind::vdataqueue, {{dtqf::buffer_size, 5}});
    ASSERT_EQ(generate(), -1);
    // Each dataqueue base is the previous base plus the previous size times 4 bytes, so 3 entries
    // give +0CH. Short dataqueues use 2 bytes per entry, so 3 give +06H. __DTQ_ALL_SIZ and
    // __VDTQ_ALL_SIZ count entries, 3 + 5 = 8, not bytes. The flag pattern 5 prints as 00005H.
    EXPECT_EQ(between(rom(), semaphore_box, "\n;\n" + rule + "; |                Mailbox"),
              semaphore_box + rule +
                  ";\n"
                  ";\t[Semaphore Initial Count]\n"
                  "__D_SCB_CNT:\n"
                  "\t\t.WORD\t\t1\n"
                  "\t\t.WORD\t\t0\n"
                  "__D_SCB_MAX:\n"
                  "\t\t.WORD\t\t65535\n"
                  "\t\t.WORD\t\t0\n"
                  "\n" + rule + "; |              Eventflag               |\n" + rule +
                  ";\n"
                  ";\t[Eventflag Initial Pattern]\n"
                  "__D_FCB_PTN:\n"
                  "\t\t.WORD\t\t00005H\n"
                  "\n" + rule + "; |                Dataqueue             |\n" + rule +
                  ";\n"
                  ";\t[Dataqueue Size]\n"
                  "__D_DCB_cnt:\n"
                  "\t\t.WORD\t\t03H\n"
                  "\t\t.WORD\t\t05H\n"
                  "\t\t.WORD\t\t0\n"
                  ";\n"
                  ";\t[Size of All Dataqueue]\n"
                  "\t.GLB\t__DTQ_ALL_SIZ\n"
                  "__DTQ_ALL_SIZ\t.EQU\t\t8\n"
                  ";\n"
                  ";\t[Dataqueue base Address]\n"
                  "__D_DCB_BASE:\n"
                  "\t\t.LWORD\t\t__DCB_buffer\n"
                  "\t\t.LWORD\t\t__DCB_buffer+0CH\n"
                  "\t\t.LWORD\t\t0\n"
                  "\n" + rule + "; |          short Dataqueue             |\n" + rule +
                  ";\n"
                  ";\t[Short Dataqueue Size]\n"
                  "__D_VDCB_cnt:\n"
                  "\t\t.WORD\t\t03H\n"
                  "\t\t.WORD\t\t05H\n"
                  ";\n"
                  ";\t[Size of All short Dataqueue]\n"
                  "\t.GLB\t__VDTQ_ALL_SIZ\n"
                  "__VDTQ_ALL_SIZ\t.EQU\t\t8\n"
                  ";\n"
                  ";\t[short Dataqueue base Address]\n"
                  "__D_VDCB_BASE:\n"
                  "\t\t.LWORD\t\t__VDCB_buffer\n"
                  "\t\t.LWORD\t\t__VDCB_buffer+06H\n");
}

// A dataqueue of size 0 still gets a base row, and the next one starts at +00H from it: 0 entries
// times 4 bytes.
TEST_F(SysRomTest, EmptyFirstDataqueueStillOffsetsTheNext) {
    add_next(Kind::dataqueue, {{dtqf::buffer_size, 0}});
    add_next(Kind::dataqueue, {{dtqf::buffer_size, 2}});
    ASSERT_EQ(generate(), -1);
    EXPECT_EQ(between(rom(), "__D_DCB_BASE:\n", "\n" + rule),
              "__D_DCB_BASE:\n\t\t.LWORD\t\t__DCB_buffer\n\t\t.LWORD\t\t__DCB_buffer+00H\n");
}

// max_mpl at 2 gives each variable pool table one filler. The mailbox and fixed pool tables, with
// default limits, get none.
TEST_F(SysRomTest, MailboxAndPoolTables) {
    model.maxdefine.values[maxf::max_mpl] = 2;
    add_next(Kind::mailbox, {{mbxf::max_pri, 4}});
    // 26 blocks print in hex as 01AH, but the block size 64 prints in decimal. The pool's name
    // gives the address label _FPOOL_ID_mpf.
    add_next(Kind::memorypool, {{mpff::name, text("ID_mpf")}, {mpff::num_block, 26}, {mpff::siz_block, 64}});
    // 0x1000 prints as 01000H and 200 as 0C8H. The address label is _VPOOL_ followed by the pool's
    // name.
    add_next(Kind::variable_memorypool, {{mplf::name, text("ID_mpl")}, {mplf::heap_size, 0x1000}, {mplf::max_memsize, 200}});
    ASSERT_EQ(generate(), -1);
    EXPECT_EQ(between(rom(), "\n;\n" + rule + "; |                Mailbox", "\n;\n" + rule + "; |             Cyclic"),
              "\n;\n" + rule + "; |                Mailbox               |\n" + rule +
                  ";\n"
                  ";\t[Message priority]\n"
                  "__D_MCB_PRI:\n"
                  "\t\t.BYTE\t\t4\n"
                  "\n" + rule + "; |             Fixed Memorypool         |\n" + rule +
                  "\n"
                  ";\t[ Number of Memory Block ]\n"
                  "__D_PCB_CNT:\n"
                  "\t\t.WORD\t01AH\n"
                  "\n"
                  ";\t[ Size of Memory Block ]\n"
                  "__D_PCB_SIZE:\n"
                  "\t\t.WORD\t64\n"
                  "\n"
                  ";\t[ Memory Block Address ]\n"
                  "__D_PCB_ADR:\n"
                  "\t\t.LWORD\t_FPOOL_ID_mpf\n"
                  "\n" + rule + "; |         Variable Memorypool          |\n" + rule +
                  "\t.GLB\t__ADR_QX_HEAP\n"
                  "\n"
                  ";\t[ Memorypool Size ]\n"
                  "__D_VCB_HEAPSIZE:\n"
                  "\t\t.LWORD\t\t01000H\n"
                  "\t\t.LWORD\t\t0\n"
                  "\n"
                  ";\t[ Maximum Memory Size ]\n"
                  "__D_VCB_MAXSIZE:\n"
                  "\t\t.WORD\t\t0C8H\n"
                  "\t\t.WORD\t\t0\n"
                  "\n"
                  ";\t[ Memorypool Base Address ]\n"
                  "__D_VCB_ADR:\n"
                  "\t\t.LWORD\t_VPOOL_ID_mpl\n"
                  "\t\t.LWORD\t0\n");
}

// With both handler limits at 2, each handler table ends with one 0 filler. The substring runs to
// the end of the file, so the tail after the alarm tables is checked too.
TEST_F(SysRomTest, HandlerTablesAndTail) {
    model.maxdefine.values[maxf::max_cyh] = 2;
    model.maxdefine.values[maxf::max_alh] = 2;
    // The interval and phase counts print in decimal (100 and 7), while exinf 0xA5 prints as 0A5H.
    // start 1 with phsatr 0 gives ( TA_STA | 0 ).
    ObjectDef* cy = add_next(Kind::cyclic_hand, {{cyhf::entry_address, text("cyc()")},
                                            {cyhf::interval_counter, 100},
                                            {cyhf::start, 1},
                                            {cyhf::phsatr, 0},
                                            {cyhf::phs_counter, 7},
                                            {cyhf::exinf, 0xA5}});
    ObjectDef* al = add_next(Kind::alarm_hand, {{alhf::entry_address, text("alm()")}, {alhf::exinf, 0xFFFFFFFF}});
    ASSERT_EQ(generate(), -1);
    const std::string file = rom();
    const std::string cyclic_box = "\n;\n" + rule + "; |             Cyclic Handlar           |\n";
    ASSERT_NE(file.find(cyclic_box), std::string::npos);
    EXPECT_EQ(file.substr(file.find(cyclic_box)),
              cyclic_box + rule +
                  ";\n"
                  ";\t[Cyclic Handlar Entry Address]\n"
                  "\t\t.GLB\t\t_cyc\n"
                  "__D_CHCB_ENT:\n"
                  "\t\t.LWORD\t\t_cyc\n"
                  "\t\t.LWORD\t\t0\n"
                  ";\n"
                  ";\t[Cyclic Interval Time]\n"
                  "__D_CHCB_CNT:\n"
                  "\t\t.LWORD \t\t100\n"
                  "\t\t.LWORD\t\t0\n"
                  ";\n"
                  ";\t[Cyclic Handler Attribute]\n"
                  "__D_CHCB_ATR:\n"
                  "\t\t.BYTE\t\t( TA_STA | 0 )\n"
                  "\t\t.BYTE\t\t0\n"
                  ";\n"
                  ";\t[Cyclic Handler PHS]\n"
                  "__D_CHCB_PHS:\n"
                  "\t\t.LWORD\t\t7\n"
                  "\t\t.LWORD\t\t0\n"
                  ";\n"
                  ";\t[Cyclic Handler Exinfo]\n"
                  "__D_CHCB_EXF:\n"
                  "\t\t.LWORD\t\t0A5H\n"
                  "\t\t.LWORD\t\t0\n"
                  "\n;\n" + rule + "; |              Alarm Handlar           |\n" + rule +
                  ";\n"
                  ";\t[Alarm Handler Entry Address]\n"
                  "\t\t.GLB\t\t_alm\n"
                  "__D_AHCB_ENT:\n"
                  "\t\t.LWORD\t\t_alm\n"
                  "\t\t.LWORD\t\t0\n"
                  ";\n"
                  ";\t[Alarm Handler Exinfo]\n"
                  "__D_AHCB_EXF:\n"
                  "\t\t.LWORD\t\t0FFFFFFFFH\n"
                  "\t\t.LWORD\t\t0\n"
                  "\t\t.PAGE\n"
                  ";\n"
                  "\n"
                  "; End of sys_rom.inc\n"
                  "\t\t.LIST\tON\n");
    // Handler entry names stay decorated in the model, as task entries do: the trailing
    // parentheses are dropped and an underscore is put in front.
    EXPECT_STREQ(text_or_null(cy->fields[cyhf::entry_address]), "_cyc");
    EXPECT_STREQ(text_or_null(al->fields[alhf::entry_address]), "_alm");
}

// start chooses TA_STA or 0 on the left of the |, and phsatr chooses TA_PHS or 0 on the right,
// each independently of the other.
TEST_F(SysRomTest, CyclicAttributeCombinations) {
    add_next(Kind::cyclic_hand, {{cyhf::start, 0}, {cyhf::phsatr, 1}});
    add_next(Kind::cyclic_hand, {{cyhf::start, 1}, {cyhf::phsatr, 1}});
    add_next(Kind::cyclic_hand, {{cyhf::start, 0}, {cyhf::phsatr, 0}});
    ASSERT_EQ(generate(), -1);
    // The text is cut at the first ";\n" after the label. The rows contain none, so the cut falls
    // on the line that closes the table.
    EXPECT_EQ(between(rom(), "__D_CHCB_ATR:\n", ";\n"),
              "__D_CHCB_ATR:\n"
              "\t\t.BYTE\t\t( 0 | TA_PHS )\n"
              "\t\t.BYTE\t\t( TA_STA | TA_PHS )\n"
              "\t\t.BYTE\t\t( 0 | 0 )\n");
}

// Each of the low four mask bits costs 2 bytes and each of the high four costs 4. So 0xFF gives 4
// × 2 + 4 × 4 = 24, and 0x13 gives 2 + 2 + 4 = 8.
TEST(ContextSaveSize, TwoBytesPerDataRegisterFourPerAddressRegister) {
    EXPECT_EQ(target::context_save_size(0), 0u);
    EXPECT_EQ(target::context_save_size(0x11), 6u);   // R0, A0
    EXPECT_EQ(target::context_save_size(0x13), 8u);   // R0, R1, A0
    EXPECT_EQ(target::context_save_size(0x0F), 8u);   // R0-R3
    EXPECT_EQ(target::context_save_size(0xF0), 16u);  // A0, A1, SB, FB
    EXPECT_EQ(target::context_save_size(0xFF), 24u);
}

}  // namespace

}  // namespace ruz::test
