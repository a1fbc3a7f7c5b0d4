// The consistency checks on a model built in memory.
#include "model_fixture.h"
#include "model/target.h"
#include "model/fields.h"

namespace ruz::test {
namespace {

// Suffix of a message that carries only the file name; every check in this fixture reports against
// user.cfg.
const std::string pos = "  (user.cfg)\n";
std::string near(int line) { return " near line " + std::to_string(line) + " (user.cfg)\n"; }

// Each test starts from ModelTest's setup plus the state user_baseline() builds, so a test only
// sets what differs from that baseline.
class Checks : public ModelTest {
protected:
    // Tests that call TearDown() and then SetUp() inside a loop rely on this override to rebuild
    // the same baseline for each case.
    void SetUp() override {
        ModelTest::SetUp();
        user_baseline();
    }
};

// A model without faults makes run_checks return -1 and print nothing, and the checks also fill in
// the derived values: the tick, the initial time, the timer flag, object numbers and the timer's
// vector.
TEST_F(Checks, CleanModelPassesAndGetsItsDerivedValues) {
    // The task is added with number 0, yet the checks give it id 1, as the list lookup below
    // expects.
    add_task(0, "main");
    // TickOfTenMilliseconds shows that the baseline's tic values give 10000 us; with tic_nume set
    // to 1 the derived tick is 1000 us.
    model.system.values[sysf::tic_nume] = 1;
    EXPECT_EQ(run_checks(), -1);
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(model.clock.values[clkf::tick_us], 1000u);
    EXPECT_TRUE(model.initial_time_set);
    EXPECT_EQ(model.initial_time, (std::array<uint16_t, 3>{0, 0, 0}));
    EXPECT_TRUE(model.system_timer_in_use);
    EXPECT_EQ(model.kind(Kind::task).list[0]->id, 1u);
    // run_checks writes the system timer handler name into vector 12 for the baseline timer.
    EXPECT_STREQ(text_or_null(model.vectors[12].entry_address), "__SYS_STMR_INH");
}

// The same one-task model, left at the baseline tic values, derives a tick of 10000 us.
TEST_F(Checks, TickOfTenMilliseconds) {
    add_task(1, "main");
    run_checks();
    EXPECT_EQ(model.clock.values[clkf::tick_us], 10000u);
}

// An error counted before run_checks starts ends the run at once: the status is that error's
// number, and no further message is added.
TEST_F(Checks, ErrorsCountedBeforeEndTheRunAtOnce) {
    emit_error(139, 0, 3, "task.priority", 0);
    // Messages so far are kept so the test can show that run_checks prints nothing more.
    std::string before = messages();
    EXPECT_EQ(run_checks(), 139);
    EXPECT_EQ(messages(), before);
}

// With no task at all the status is 143, and the message ends with the file name only, even though
// current_line is set.
TEST_F(Checks, NoTaskIsAnErrorWithTheFileOnly) {
    current_line = 40;  // the checks drop the reader's line
    EXPECT_EQ(run_checks(), 143);
    EXPECT_EQ(messages(), "ruz950 Error : task not defined" + pos);
}

// Two cases: with no system block only one warning is given and the field values are not checked;
// with a partial block each required field left out warns, in field order, and the odd stack size
// still warns.
TEST_F(Checks, SystemBlockLeftOutOrIncomplete) {
    add_task(1, "main");
    model.system.given = 0;
    model.system.values[sysf::stack_size] = 0x401;  // not looked at without a block
    EXPECT_EQ(run_checks(), -1);
    EXPECT_EQ(messages(), "ruz950 Warning : system is not defined" + pos);

    // Resets to the baseline so the second case starts from the same model as the first.
    TearDown();
    SetUp();
    add_task(1, "main");
    // message_pri has user_required 0 in the field table, so giving it changes nothing; block_bit
    // marks the block as written, which turns on the per-field warnings.
    model.system.given = bit(sysf::stack_size) | bit(sysf::message_pri) | block_bit;
    model.system.values[sysf::stack_size] = 0x401;
    // This recorded line is what near(3) prints for the uneven-number warning; the fields left out
    // have no line and get pos.
    model.system.lines[sysf::stack_size] = 3;
    EXPECT_EQ(run_checks(), -1);
    EXPECT_EQ(messages(), "ruz950 Warning : system.priority is not defined" + pos +
                              "ruz950 Warning : system.system_IPL is not defined" + pos +
                              "ruz950 Warning : system.timeout is not defined" + pos +
                              "ruz950 Warning : system.tic_nume is not defined" + pos +
                              "ruz950 Warning : system.tic_deno is not defined" + pos +
                              "ruz950 Warning : system.stack_size is an uneven number" + near(3));
}

// Only context is given. Fields with user_required 2 (entry_address, name) are Errors and fields
// with 1 (stack_size, priority, exinf) are Warnings, listed in field-table order, while fields
// with 0 stay silent; the status is 148.
TEST_F(Checks, TaskLeftOutFieldsInFieldOrder) {
    add_object(Kind::task, 1, {{taskf::context, 0xFF}});
    EXPECT_EQ(run_checks(), 148);
    EXPECT_EQ(messages(), "ruz950 Error : task[1].entry_address not defined" + pos +
                              "ruz950 Warning : task[1].stack_size is not defined" + pos +
                              "ruz950 Warning : task[1].priority is not defined" + pos +
                              "ruz950 Error : task[1].name not defined" + pos +
                              "ruz950 Warning : task[1].exinf is not defined" + pos);
}

// One object per kind whose block named everything but its name (and, for
// the handlers, its entry address).
struct MissingName {
    Kind kind;
    // The status run_checks should return for that kind; each kind has its own.
    int status;
    // The full message text expected, which for the two handler kinds includes the entry_address
    // error after the name error.
    std::string expected;
};

// For each kind every field with user_required 1 is marked as given and every field with 2 is left
// out, so only the name (and for handlers the entry address) is reported.
TEST_F(Checks, MissingNamesAndEntriesPerKind) {
    const MissingName cases[] = {
        {Kind::flag, 149, "ruz950 Error : flag[1].name not defined" + pos},
        {Kind::semaphore, 150, "ruz950 Error : semaphore[1].name not defined" + pos},
        {Kind::mailbox, 151, "ruz950 Error : mailbox[1].name not defined" + pos},
        {Kind::memorypool, 153, "ruz950 Error : memorypool[1].name not defined" + pos},
        {Kind::variable_memorypool, 154, "ruz950 Error : variable_memorypool[1].name not defined" + pos},
        {Kind::cyclic_hand, 155,
         "ruz950 Error : cyclic_handler[1].name not defined" + pos +
             "ruz950 Error : cyclic_handler[1].entry_address not defined" + pos},
        {Kind::alarm_hand, 156,
         "ruz950 Error : alarm_handler[1].name not defined" + pos +
             "ruz950 Error : alarm_handler[1].entry_address not defined" + pos},
        {Kind::dataqueue, 159, "ruz950 Error : dataqueue[1].name not defined" + pos},
        {Kind::vdataqueue, 160, "ruz950 Error : vdataqueue[1].name not defined" + pos},
    };
    for (const MissingName& c : cases) {
        // Failures inside the loop are labelled with the kind's keyword.
        SCOPED_TRACE(kind_keyword(c.kind));
        TearDown();
        SetUp();
        // A task is added so that the no-task error 143 does not mix into each case.
        add_task(1, "main");
        ObjectDef* obj = add_object(c.kind, 1, {});
        auto table = field_table(c.kind);
        // Only level-1 fields get a bit, and the bit index is the row index in the field table.
        for (std::size_t i = 0; i < table.size(); ++i)
            if (table[i].user_required == 1) obj->given |= bit(static_cast<int>(i));
        EXPECT_EQ(run_checks(), c.status);
        EXPECT_EQ(messages(), c.expected);
    }
}

// wait_queue has user_required 1, so leaving it out warns even though the object is otherwise
// complete. Warnings do not change the status, and a flag added with number 0 is printed as plain
// "flag" with no index.
TEST_F(Checks, FieldLeftOutWarnsEvenWithADefault) {
    add_task(1, "main");
    add_object(Kind::flag, 0, {{flagf::name, new_text("ID_f")}, {flagf::wait_multi, 0}, {flagf::clear_attribute, 0},
                        {flagf::initial_pattern, 0}});
    EXPECT_EQ(run_checks(), -1);
    EXPECT_EQ(messages(), "ruz950 Warning : flag.wait_queue is not defined" + pos);
}

// A task whose common_stack names another task's entry ("main") gets that task as its
// stack_partner; the named task keeps a null partner, and a stack_size of 0 on the sharer draws no
// message.
TEST_F(Checks, CommonStackPartner) {
    ObjectDef* first = add_task(1, "main");
    ObjectDef* sharer = add_task(2, "worker", {{taskf::common_stack, new_text("main")}, {taskf::stack_size, 0}});
    EXPECT_EQ(run_checks(), -1);
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(sharer->stack_partner, first);
    EXPECT_EQ(first->stack_partner, nullptr);
}

// A name that matches no task, and a task that names its own entry, both give 141 with the name in
// angle brackets; task 4 having entry "self" does not make task 3's lookup succeed.
TEST_F(Checks, CommonStackUnknownOrOwn) {
    add_task(1, "main");
    add_task(2, "worker", {{taskf::common_stack, new_text("nowhere")}, {taskf::stack_size, 0}});
    // Task 3 names its own entry; task 4 shares it too but comes later.
    add_task(3, "self", {{taskf::common_stack, new_text("self")}, {taskf::stack_size, 0}});
    // Task 4 gets a name of its own so that only the common-stack lookup differs from task 3.
    add_task(4, "self", {{taskf::name, new_text("ID_self4")}});
    EXPECT_EQ(run_checks(), 141);
    EXPECT_EQ(messages(), "ruz950 Error : unknown common stack --> <nowhere>" + pos +
                              "ruz950 Error : unknown common stack --> <self>" + pos);
}

// A priority that the task takes from default.cfg is checked as well and
// reported under that file's name.
TEST_F(Checks, PriorityAgainstSystemPriorityGivenOrInherited) {
    // 16 passes while 17 fails below, so the baseline's system priority is the upper bound and
    // equal values are allowed.
    add_task(1, "equal", {{taskf::priority, 16}});
    ObjectDef* above = add_task(2, "above", {{taskf::priority, 17}});
    // This line is printed as near(7) in the priority error.
    above->lines[taskf::priority] = 7;
    ObjectDef* inherited = add_task(3, "inherited");
    // The value is set but its given bit is cleared, which models a priority taken from the kind
    // default: it warns as not given, and is then checked and reported under default.cfg with no
    // line.
    inherited->fields[taskf::priority] = 17;
    inherited->given &= ~bit(taskf::priority);
    // Status 165 is returned even though a warning sits between the two errors.
    EXPECT_EQ(run_checks(), 165);
    EXPECT_EQ(messages(), "ruz950 Error : too big task[2]'s priority --> <17>" + near(7) +
                              "ruz950 Warning : task[3].priority is not defined" + pos +
                              "ruz950 Error : too big task[3]'s priority --> <17>  (default.cfg)\n");
}

// The minimum stack depends on the context registers: with r0|r1|a0 the minimum is 14 (12 fails,
// 14 passes); with 0xFF it is 30 (28 fails, 30 passes); with context 0 a stack of 6 passes. An odd
// size only warns.
TEST_F(Checks, StackSizeOddAndMinimum) {
    constexpr Word r0 = 1, r1 = 2, a0 = 16;
    ObjectDef* odd = add_task(1, "odd", {{taskf::stack_size, 0x101}});
    odd->lines[taskf::stack_size] = 5;
    ObjectDef* small = add_task(2, "small", {{taskf::stack_size, 12}, {taskf::context, r0 | r1 | a0}});
    small->lines[taskf::stack_size] = 9;
    add_task(3, "fits", {{taskf::stack_size, 14}, {taskf::context, r0 | r1 | a0}});
    ObjectDef* full = add_task(4, "full", {{taskf::stack_size, 28}, {taskf::context, 0xFF}});
    add_task(5, "none", {{taskf::stack_size, 6}, {taskf::context, 0}});
    add_task(6, "full30", {{taskf::stack_size, 30}, {taskf::context, 0xFF}});
    // A recorded line of 0 counts as no line, so task 4's error ends with pos.
    full->lines[taskf::stack_size] = 0;
    EXPECT_EQ(run_checks(), 182);
    EXPECT_EQ(messages(), "ruz950 Warning : task[1].stack_size is an uneven number" + near(5) +
                              "ruz950 Error : task[2].stack_size must set 14 or more" + near(9) +
                              "ruz950 Error : task[4].stack_size must set 30 or more" + pos);
}

// A clock IPL equal to system_IPL passes; one above it gives 166 at the clock IPL's line. The
// second run_checks works on the same model.
TEST_F(Checks, ClockIplAgainstSystemIpl) {
    add_task(1, "main");
    model.system.values[sysf::system_IPL] = 4;
    model.clock.values[clkf::IPL] = 4;
    EXPECT_EQ(run_checks(), -1);
    EXPECT_EQ(messages(), "");

    model.clock.values[clkf::IPL] = 5;
    model.clock.lines[clkf::IPL] = 11;
    EXPECT_EQ(run_checks(), 166);
    EXPECT_EQ(messages(), "ruz950 Error : too big IPL --> <5>" + near(11));
}

// With NOTIMER there is no IPL comparison (7 against 1 passes), the timer is not in use, and
// vector 12 keeps the dummy handler; asking for timeout then gives 188 at the timer field's line.
TEST_F(Checks, NoTimer) {
    add_task(1, "main");
    model.clock.values[clkf::timer] = target::timer_notimer;
    model.clock.lines[clkf::timer] = 14;
    model.clock.values[clkf::IPL] = 7;
    model.system.values[sysf::system_IPL] = 1;
    model.system.values[sysf::timeout] = 0;
    EXPECT_EQ(run_checks(), -1);  // no IPL comparison without a timer
    EXPECT_FALSE(model.system_timer_in_use);
    EXPECT_STREQ(text_or_null(model.vectors[12].entry_address), "__SYS_DMY_INH");

    model.system.values[sysf::timeout] = 1;
    EXPECT_EQ(run_checks(), 188);
    EXPECT_EQ(messages(), "ruz950 Error : Set system timer [system.timeout = YES]" + near(14));
}

// initial_count 5 above max_count 3 gives 184 at initial_count's line; the second semaphore, with
// both counts at 3, passes.
TEST_F(Checks, SemaphoreInitialCountAboveMaximum) {
    add_task(1, "main");
    ObjectDef* s = add_object(Kind::semaphore, 1,
                       {{semf::name, new_text("ID_s")}, {semf::initial_count, 5}, {semf::max_count, 3},
                        {semf::wait_queue, new_text("TA_TFIFO")}});
    s->lines[semf::initial_count] = 21;
    s->lines[semf::max_count] = 22;
    add_object(Kind::semaphore, 2,
        {{semf::name, new_text("ID_t")}, {semf::initial_count, 3}, {semf::max_count, 3},
         {semf::wait_queue, new_text("TA_TFIFO")}});
    EXPECT_EQ(run_checks(), 184);
    EXPECT_EQ(messages(),
              "ruz950 Error : \"initial_count\" must set \"max_count\" or less in semaphore definition" + near(21));
}

// A user handler on the timer's vector gives 167 at that entry's line, and the checks then
// overwrite the entry with the system timer handler.
TEST_F(Checks, TimerVectorConflict) {
    add_task(1, "main");
    model.vectors[12].entry_address = new_text("uart_handler");
    model.vectors[12].lines[vecf::entry_address] = 30;
    EXPECT_EQ(run_checks(), 167);
    EXPECT_EQ(messages(), "ruz950 Error : system timer's vector <12> conflict" + near(30));
    EXPECT_STREQ(text_or_null(model.vectors[12].entry_address), "__SYS_STMR_INH");
}

// Each timer code claims exactly one vector; the loop checks all 256 entries so that no other
// vector is touched. OTHER claims none but still marks the timer in use.
TEST_F(Checks, TimerVectorNumbers) {
    const std::pair<Word, Word> timers[] = {{1, 12},  {2, 13},  {4, 14},  {8, 15},   {16, 16},
                                            {32, 21}, {64, 22}, {128, 23}, {256, 24}, {512, 25}, {1024, 32}};
    for (auto [code, vector] : timers) {
        SCOPED_TRACE(code);
        // init_model puts every vector back to the dummy handler, as StartUpState in the defaults
        // tests shows.
        init_model();
        reserve_timer_vector(code);
        for (Word v = 0; v < 256; ++v)
            EXPECT_STREQ(text_or_null(model.vectors[v].entry_address),
                         v == vector ? "__SYS_STMR_INH" : "__SYS_DMY_INH");
    }
    init_model();
    reserve_timer_vector(target::timer_other);
    EXPECT_STREQ(text_or_null(model.vectors[12].entry_address), "__SYS_DMY_INH");
    EXPECT_TRUE(model.system_timer_in_use);
    // Claiming twice is no conflict.
    reserve_timer_vector(1);
    reserve_timer_vector(1);
    EXPECT_EQ(messages(), "");
}

TEST_F(Checks, SwitchesAgainstOsInt) {
    add_task(1, "main");
    constexpr Word e = 1, b = 2, f = 4;
    struct V {
        Word number, os_int, switches, line;
    };
    const V vectors[] = {
        {20, 1, b, 31},      // B with os_int YES: 191
        {21, 1, e, 32},      // E alone is fine
        {22, 0, e | b, 33},  // B and E with os_int NO: 192
        {23, 0, b, 34},      // B alone is fine
        {24, 1, f | e, 35},  // F with os_int YES: 191
    };
    for (const V& v : vectors) {
        VectorDef& d = model.vectors[v.number];
        d.entry_address = new_text("h" + std::to_string(v.number));  // one function each
        d.os_int = v.os_int;
        d.pragma_switch = v.switches;
        d.lines[vecf::pragma_switch] = v.line;
        d.given = bit(0) | bit(1) | bit(2);
    }
    model.vectors[22].os_int = 0;
    model.system.values[sysf::system_IPL] = 6;  // keeps 193 out of this test
    EXPECT_EQ(run_checks(), 191);
    EXPECT_EQ(messages(),
              "ruz950 Error : interrupt_vector[line 31]:Can't specify B or F switch when os_int=YES.\n"
              "ruz950 Error : interrupt_vector[line 33]:Can't specify B and E switch at a time when os_int=NO.\n"
              "ruz950 Error : interrupt_vector[line 35]:Can't specify B or F switch when os_int=YES.\n");
}

// Each call on a vector that a call given on an earlier line takes is an
// error of its own, at its own line.
TEST_F(Checks, ServiceCallVectorsSharedOncePerCall) {
    add_task(1, "main");
    auto& v = model.chgvec.values;
    auto& line = model.chgvec.lines;
    v[chgf::call_vector_55] = 40, line[chgf::call_vector_55] = 5;
    v[chgf::call_vector_58] = 40, line[chgf::call_vector_58] = 6;
    v[chgf::call_vector_61] = 40, line[chgf::call_vector_61] = 7;
    v[chgf::call_vector_62] = 41, line[chgf::call_vector_62] = 8;
    v[chgf::call_vector_63] = 41, line[chgf::call_vector_63] = 9;
    model.chgvec.given = bit(0);
    // Status 147: the first call on a vector (55 on 40, 62 on 41) is not reported, and each later
    // call gets its own message at its own line.
    EXPECT_EQ(run_checks(), 147);
    const std::string d40 = "ruz950 Error : double definition chg_service_call_vector[40]";
    const std::string d41 = "ruz950 Error : double definition chg_service_call_vector[41]";
    // In row order 63 (41, line 9), 58 (40, line 6) and 61 (40, line 7)
    // come after another call on their vector.
    EXPECT_EQ(messages(), d41 + near(9) + d40 + near(6) + d40 + near(7));
}

// The vectors the files use are compared, whichever file moved them and
// also where a call stays: default.cfg may move calls as well.
TEST_F(Checks, ServiceCallVectorsComparedWithoutAUserBlock) {
    add_task(1, "main");
    // Rows 0 and 1 (call_vector_55 and _58) both hold 40 with no user block and no lines, so the
    // clash is reported under default.cfg.
    model.chgvec.values[0] = 40;
    model.chgvec.values[1] = 40;
    EXPECT_EQ(run_checks(), 147);
    EXPECT_EQ(messages(), "ruz950 Error : double definition chg_service_call_vector[40]  (default.cfg)\n");
}

// Only a vector whose os_int was written (bit 1) is checked: vector 5 with os_int NO gives 193,
// while vector 6, holding os_int 0 without that bit, is not reported.
TEST_F(Checks, SystemIpl7NeedsKernelManagedVectors) {
    add_task(1, "main");
    VectorDef& named_no = model.vectors[5];
    named_no.entry_address = new_text("h5");
    named_no.given = bit(0) | bit(1);  // os_int = NO;
    VectorDef& unnamed = model.vectors[6];  // os_int 0 from the template, never named
    unnamed.entry_address = new_text("h6");
    options.ipl_error_option = IplOptionState::complete;
    EXPECT_EQ(run_checks(), 193);
    EXPECT_EQ(messages(), "ruz950 Error : interrupt_vector[5].os_int must be YES" + pos);
}

// With system_IPL 6, the warning option alone only warns, and the error option gives 194 whether
// or not the warning option is also set.
TEST_F(Checks, SystemIplBelow7WithOptions) {
    struct Case {
        IplOptionState warning, error;
        int status;
        std::string expected;
    };
    using S = IplOptionState;
    const Case cases[] = {
        {S::absent, S::absent, -1, ""},
        {S::complete, S::absent, -1, "ruz950 Warning : system_IPL should be 7" + pos},
        {S::absent, S::complete, 194, "ruz950 Error : system_IPL should be 7" + pos},
        {S::complete, S::complete, 194, "ruz950 Error : system_IPL should be 7" + pos},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        add_task(1, "main");
        model.system.values[sysf::system_IPL] = 6;
        // Vector 5 with os_int written as NO is not an error below IPL 7, so only the IPL-option
        // message can appear.
        model.vectors[5].given = bit(0) | bit(1);  // os_int NO is fine below 7
        options.ipl_warning_option = c.warning;
        options.ipl_error_option = c.error;
        EXPECT_EQ(run_checks(), c.status);
        EXPECT_EQ(messages(), c.expected);
    }
}

// After the first error (clock IPL 5 above 4), objects are only numbered: missing fields are not
// reported, but the duplicate flag[1] and the missing flag[2] are, and the timer vector clash is
// still reported. The run returns 167, the last error.
TEST_F(Checks, AfterTheFirstErrorObjectsAreOnlyNumbered) {
    model.system.values[sysf::system_IPL] = 4;
    model.clock.values[clkf::IPL] = 5;
    add_object(Kind::task, 1, {});                          // would miss its name and entry
    add_object(Kind::flag, 1, {});                          // would miss its name
    add_object(Kind::flag, 1, {});
    ObjectDef* s = add_object(Kind::semaphore, 0, {{semf::initial_count, 9}});
    model.vectors[12].entry_address = new_text("clash");  // still reported
    EXPECT_EQ(run_checks(), 167);
    EXPECT_EQ(messages(), "ruz950 Error : too big IPL --> <5>" + pos +
                              "ruz950 Error : double definition flag[1]" + pos +
                              "ruz950 Error : flag[2] not defined" + pos +
                              "ruz950 Error : system timer's vector <12> conflict" + pos);
    // The semaphore added with number 0 still gets id 1 while numbering runs after the error.
    EXPECT_EQ(s->id, 1u);
}

TEST_F(Checks, SeventhErrorEndsTheChecks) {
    for (Word i = 0; i < 8; ++i) add_object(Kind::task, 0, {});
    // 148 twice for each of tasks 1 to 3, then the seventh at task 4.
    EXPECT_EQ(run_checks(), 148);
    std::string text = messages();
    // The marker must directly follow task 4's entry_address error, so task 4's name error is
    // never printed.
    EXPECT_NE(text.find("task[4].entry_address not defined" + pos + "\t\t --- too many errors, then exit\n"),
              std::string::npos);
    // Warnings on the same tasks are not counted; only the seven errors are.
    EXPECT_EQ(error_count, 7);
}

}  // namespace
}  // namespace ruz::test
