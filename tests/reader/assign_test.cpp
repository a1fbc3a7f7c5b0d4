/*
 * Checks how field values are checked and stored. register_set and switch_letters turn separated
 * names into bit masks. Parsed statements show the exact refusal messages, the codes stored for
 * keywords, the warnings for repeated assignments, and the given bits and source lines each field
 * keeps. Each table-driven parser case calls restart first so that it does not see objects left by
 * another case.
 */
#include <gtest/gtest.h>

#include "model/target.h"
#include "reader/assign.h"
#include "reader_fixture.h"

namespace ruz::test {
namespace {

// The table gives each register's bit: R0 1, R1 2, A1 32 and FB 128, so all eight give 255.
// Commas, semicolons and blanks separate names, case does not matter, and none gives 0. A repeated
// name, a missing separator, an unknown name, an empty text or a trailing comma gives nullopt.
TEST(RegisterSet, NamesSeparatorsAndLimits) {
    const std::pair<const char*, std::optional<Word>> cases[] = {
        {"R0,R1", 3},
        {"R0 , \tR1", 3},
        {"none", 0},
        {"NoNe", 0},
        {"FB,SB,A1,A0,R3,R2,R1,R0", 255},
        {"r0;a1", 33},
        {"fb", 128},
        {"R0,R0", std::nullopt},
        {"R0R1", std::nullopt},
        {"R0,X1", std::nullopt},
        {"", std::nullopt},
        {"R0,", std::nullopt},
        {"FB,SB,A1,A0,R3,R2,R1,R0,", std::nullopt},   // 24 characters
        {"FB,SB,A1,A0,R3,R2,R1,R0,R0", std::nullopt},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(register_set(text), value) << text;
}

// The letters map to E 1, B 2 and F 4, so B,F,E is 7, and | also separates. NONE gives 0. A
// repeat, two letters run together, an unknown letter or an empty text gives nullopt.
TEST(SwitchLetters, NamesSeparatorsAndLimits) {
    const std::pair<const char*, std::optional<Word>> cases[] = {
        {"E,F", 5}, {"e|b", 3}, {"E", 1}, {"B,F,E", 7}, {"NONE", 0},
        {"E,E", std::nullopt}, {"EF", std::nullopt}, {"E,X", std::nullopt}, {"", std::nullopt},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(switch_letters(text), value) << text;
}

class AssignTest : public ReaderTest {
protected:
    // at(0) throws when no task was listed, which fails the test instead of reading past the list.
    ObjectDef& first_task() { return *model.kind(Kind::task).list.at(0); }
};

// The context statement stores the mask register_set gives. For example, R0 ,R1, A0 is 1 + 2 + 16
// = 19.
TEST_F(AssignTest, ContextListsFromOneOrSeveralSymbols) {
    const std::pair<const char*, Word> cases[] = {
        {"R0,R1", 3}, {"R0, R1", 3}, {"R0 ,R1, A0", 19}, {"none", 0}, {"FB,SB,A1,A0,R3,R2,R1,R0", 255},
    };
    for (const auto& [text, value] : cases) {
        restart();
        EXPECT_EQ(parse_user(std::string("task[] { context = ") + text + "; };"), 0) << text;
        EXPECT_EQ(first_task().fields[taskf::context], value) << text;
        EXPECT_EQ(messages(), "") << text;
    }
}

TEST_F(AssignTest, RejectedValuesReportTheirExactMessages) {
    const std::pair<const char*, const char*> cases[] = {
        {"task[] { priority = 0; };", "illegal task.priority --> <0>"},
        {"task[] { priority = -1; };", "illegal task.priority --> <-1>"},
        {"task[] { stack_size = 16777216; };", "illegal task.stack_size --> <16777216>"},
        {"system { tic_deno = 2; };", "illegal system.tic_deno --> <2>"},
        // A number is shown as the file writes it.
        {"cyclic_hand[] { interval_counter = 80000000H; };", "illegal cyclic_hand.interval_counter --> <80000000H>"},
        {"cyclic_hand[] { interval_counter = 2147483648; };", "illegal cyclic_hand.interval_counter --> <2147483648>"},
        {"task[] { priority = 0x100; };", "illegal task.priority --> <0x100>"},
        {"task[] { priority = ( 200 + 56 ) * 1 ; };", "illegal task.priority --> <( 200 + 56 ) * 1>"},
        {"system { task_pause = 5H; };", "unknown system.task_pause --> <5H>"},
        {"vdataqueue[] { buffer_size = 16384; };", "illegal vdataqueue.buffer_size --> <16384>"},
        {"flag[] { wait_queue = ta_tfifo; };", "unknown flag.wait_queue --> <ta_tfifo>"},
        {"task[] { context = R0,R0; };", "unknown task.context --> <R0,R0>"},
        {"task[] { context = R0R1; };", "unknown task.context --> <R0R1>"},
        {"interrupt_vector[1] { entry_address = h; os_int = NO; pragma_switch = E,E; };",
         "unknown interrupt_vector.pragma_switch --> <E,E>"},
        {"clock { timer = a0; };", "unknown clock.timer --> <a0>"},
        {"system { task_pause = 5; };", "unknown system.task_pause --> <5>"},
        {"system { task_pause = -1; };", "unknown system.task_pause --> <-1>"},
        {"chg_service_call_vector { call_vector_55 = 64; };", "illegal chg_service_call_vector.call_vector_55 --> <64>"},
    };
    for (const auto& [text, message] : cases) {
        restart();
        EXPECT_EQ(parse_user(text), 0) << text;
        EXPECT_EQ(messages(), error(message, 1)) << text;
    }
}

// yes and no are read regardless of case as 1 and 0. NOTIMER stores target::timer_notimer, TA_TPRI
// is kept as text while TA_WMUL becomes 1, and E,F is 1 + 4 = 5.
TEST_F(AssignTest, KeywordsStoreCodesOrTheText) {
    EXPECT_EQ(parse_user("system { timeout = yes; task_pause = NO; };\nclock { timer = NOTIMER; };\n"
                         "flag[] { name = f; wait_queue = TA_TPRI; wait_multi = TA_WMUL; clear_attribute = no; };\n"
                         "interrupt_vector[3] { entry_address = h; os_int = YES; pragma_switch = E,F; };"),
              0);
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(model.system.values[sysf::timeout], 1u);
    EXPECT_EQ(model.system.values[sysf::task_pause], 0u);
    EXPECT_EQ(model.clock.values[clkf::timer], target::timer_notimer);
    const ObjectDef& f = *model.kind(Kind::flag).list.at(0);
    EXPECT_STREQ(text_or_null(f.fields[flagf::wait_queue]), "TA_TPRI");
    EXPECT_EQ(f.fields[flagf::wait_multi], 1u);
    EXPECT_EQ(f.fields[flagf::clear_attribute], 0u);
    EXPECT_EQ(model.vectors[3].os_int, 1u);
    EXPECT_EQ(model.vectors[3].pragma_switch, 5u);
}

// A second assignment is warned about and its value dropped, but lines records the later
// statement's line, 3.
TEST_F(AssignTest, SecondValueIsRefusedWithWarningAndItsLineRecorded) {
    EXPECT_EQ(parse_user("task[] {\n stack_size = 100;\n stack_size = 200; };"), 0);
    EXPECT_EQ(messages(), warning("Already definition task.stack_size", 3));
    EXPECT_EQ(first_task().fields[taskf::stack_size], 100u);
    EXPECT_EQ(first_task().lines[taskf::stack_size], 3u);
}

// The refused 0 still sets the priority bit, so the valid 3 that follows is warned about as a
// repeat and the field stays 0.
TEST_F(AssignTest, RejectedValueStillMarksTheField) {
    EXPECT_EQ(parse_user("task[] {\n priority = 0;\n priority = 3; };"), 0);
    EXPECT_EQ(messages(), error("illegal task.priority --> <0>", 2) + warning("Already definition task.priority", 3));
    EXPECT_EQ(first_task().fields[taskf::priority], 0u);
    EXPECT_EQ(first_task().given & (1u << taskf::priority), 1u << taskf::priority);
}

TEST_F(AssignTest, TheTwoStackSizeFormsShareOneBit) {
    EXPECT_EQ(parse_user("task[] { stack_size = 100;\n stack_size = other; };\n"
                         "task[] { stack_size = other;\n stack_size = 100; };"),
              0);
    EXPECT_EQ(messages(), warning("Already definition task", 2) + warning("Already definition task.stack_size", 4));
    const auto& list = model.kind(Kind::task).list;
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->fields[taskf::stack_size], 100u);
    EXPECT_EQ(list[0]->fields[taskf::common_stack], 0u);
    EXPECT_EQ(list[0]->lines[taskf::common_stack], 2u);
    EXPECT_EQ(list[1]->fields[taskf::stack_size], 0u);
    EXPECT_STREQ(text_or_null(list[1]->fields[taskf::common_stack]), "other");
    EXPECT_EQ(list[1]->given & 0x7Fu, 1u << taskf::stack_size);
}

// The default file's stack_size = shared becomes the default's common_stack. A user task that
// gives a number drops it, while a task with no stack size inherits shared.
TEST_F(AssignTest, NumericStackSizeClearsTheDefaultsCommonStack) {
    EXPECT_EQ(parse("task[] { stack_size = shared; priority = 1; };"), 0);
    EXPECT_STREQ(text_or_null(model.kind(Kind::task).kind_default.fields[taskf::common_stack]), "shared");
    EXPECT_EQ(parse_user("task[] { stack_size = 200; };\ntask[] { priority = 2; };"), 0);
    const auto& list = model.kind(Kind::task).list;
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->fields[taskf::stack_size], 200u);
    EXPECT_EQ(list[0]->fields[taskf::common_stack], 0u);
    EXPECT_STREQ(text_or_null(list[1]->fields[taskf::common_stack]), "shared");
    EXPECT_EQ(messages(), "");
}

// The numeric form clears the default's shared stack even when its value is
// refused: the field counts as given all the same.
TEST_F(AssignTest, RefusedNumericStackSizeStillClearsTheDefaultsCommonStack) {
    // The symbolic form leaves the default's numeric stack_size at 0.
    EXPECT_EQ(parse("task[] { stack_size = shared; };"), 0);
    EXPECT_EQ(model.kind(Kind::task).kind_default.fields[taskf::stack_size], 0u);
    // 5 is refused, yet the user task still loses the inherited common_stack and has its
    // stack_size bit set.
    EXPECT_EQ(parse_user("task[] { stack_size = 5; };"), 0);
    EXPECT_EQ(messages(), error("illegal task.stack_size --> <5>", 1));
    EXPECT_EQ(first_task().fields[taskf::stack_size], 0u);
    EXPECT_EQ(first_task().fields[taskf::common_stack], 0u);
    EXPECT_EQ(first_task().given & (1u << taskf::stack_size), 1u << taskf::stack_size);
}

TEST_F(AssignTest, SourceLinesOnlyInTheUsersFile) {
    EXPECT_EQ(parse("task[] {\n priority = 3; };\nsystem {\n priority = 9; };"), 0);
    EXPECT_EQ(model.kind(Kind::task).kind_default.lines[taskf::priority], 0u);
    EXPECT_EQ(model.system.lines[sysf::priority], 0u);
    EXPECT_EQ(parse_user("\ntask[] {\n exinf = 1; };"), 0);
    EXPECT_EQ(first_task().lines[taskf::exinf], 3u);
    EXPECT_EQ(first_task().lines[taskf::priority], 0u);
    EXPECT_EQ(first_task().fields[taskf::priority], 3u);
}

}  // namespace
}  // namespace ruz::test
