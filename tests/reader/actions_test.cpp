/*
 * Drives the reader through ReaderTest's parse, for the default file, and parse_user, for the
 * user's file, and checks what the block actions leave in the model and which messages they print.
 * Numbered kinds collect finished objects in a per-kind list, and each object starts from the
 * kind's default. Single blocks such as system, clock, maxdefine and chg_service_call_vector, and
 * interrupt vectors, are kept in fixed slots of the model. Both parse calls return 0 even when
 * errors are reported, so each test judges the outcome by messages() and by the model's contents.
 */
#include <gtest/gtest.h>

#include "reader_fixture.h"

namespace ruz::test {
namespace {

class ActionsTest : public ReaderTest {
protected:
    // Shortcut to the model's per-kind state for tasks: its finished list, count, kind_default and
    // working object.
    KindState& tasks() { return model.kind(Kind::task); }
};

// An empty block defines nothing. Only the flag blocks report a missing name, with empty brackets
// shown as flag[0], and neither counter moves.
TEST_F(ActionsTest, EmptyNumberedBlocksDefineNothingAndFlagComplains) {
    EXPECT_EQ(parse_user("task[]{};\ntask[3]{};\nsemaphore[]{};\nflag[3]{};\nflag[]{};"), 0);
    EXPECT_EQ(messages(), error("flag[3].name not defined", 4) + error("flag[0].name not defined", 5));
    EXPECT_EQ(tasks().count, 0u);
    EXPECT_EQ(model.kind(Kind::flag).count, 0u);
}

// Numbers 0, 256 and -1 are refused, each shown as written, and their blocks are dropped. 255 is
// kept, and the block with empty brackets is listed after it with id 0, so the list follows the
// order of the file.
TEST_F(ActionsTest, IdOutsideOneTo255DefinesNothing) {
    EXPECT_EQ(parse_user("task[0]{ entry_address = a; };\ntask[256]{ entry_address = b; };\n"
                         "task[-1]{ entry_address = c; };\ntask[255]{ entry_address = d; };\ntask[]{ entry_address = e; };"),
              0);
    EXPECT_EQ(messages(), error("illegal ID number --> <0>", 1) + error("illegal ID number --> <256>", 2) +
                              error("illegal ID number --> <-1>", 3));
    ASSERT_EQ(tasks().list.size(), 2u);
    EXPECT_EQ(tasks().list[0]->id, 255u);
    EXPECT_EQ(tasks().list[1]->id, 0u);
    EXPECT_EQ(tasks().count, 2u);
}

TEST_F(ActionsTest, The256thObjectIsAddedWithAnError) {
    std::string text;
    for (int i = 0; i < 256; ++i) text += "semaphore[] { name = s; };\n";
    EXPECT_EQ(parse_user(text), 0);
    EXPECT_EQ(messages(), error("illegal number of semaphore --> <256>", 256));
    EXPECT_EQ(model.kind(Kind::semaphore).list.size(), 256u);
    EXPECT_EQ(model.kind(Kind::semaphore).count, 256u);
}

TEST_F(ActionsTest, ObjectsStartFromTheKindDefault) {
    EXPECT_EQ(parse("task[] { priority = 5; exinf = 9; };"), 0);
    EXPECT_EQ(tasks().kind_default.given, closed_bit | (1u << taskf::priority) | (1u << taskf::exinf));
    EXPECT_EQ(tasks().working.given, 0u);
    EXPECT_EQ(parse_user("task[] { exinf = 1; priority = 2; };\ntask[] { entry_address = f; };"), 0);
    ASSERT_EQ(tasks().list.size(), 2u);
    const ObjectDef& second = *tasks().list[1];
    EXPECT_EQ(second.fields[taskf::priority], 5u);
    EXPECT_EQ(second.fields[taskf::exinf], 9u);
    EXPECT_EQ(second.lines[taskf::exinf], 0u);
    EXPECT_EQ(second.given, closed_bit | 1u);
    EXPECT_EQ(messages(), "");
}

// In the default file a second task block is a double definition, reported on its line. Its
// priority 6 reaches neither kind_default nor the working object.
TEST_F(ActionsTest, SecondDefaultBlockOfAKindIsADoubleDefinition) {
    EXPECT_EQ(parse("task[] { priority = 5; };\ntask[] { priority = 6; };"), 0);
    EXPECT_EQ(messages(), error("double definition <task>", 2));
    EXPECT_EQ(tasks().kind_default.fields[taskf::priority], 5u);
    EXPECT_EQ(tasks().working.fields[taskf::priority], 5u);
}

TEST_F(ActionsTest, SingleInstanceBlocksTwiceInTheUsersFile) {
    EXPECT_EQ(parse_user("system {\n priority = 1; stack_size = 100; };\nsystem {\n priority = 2; };\n"
                         "chg_service_call_vector { call_vector_55 = 1; };\nchg_service_call_vector { call_vector_58 = 1; };\n"
                         "maxdefine { max_task = 1; };\nmaxdefine { max_flag = 1; };"),
              0);
    EXPECT_EQ(messages(), warning("Already definition system.priority", 4) + error("double definition <system>", 4) +
                              error("double definition <chgvec>", 6) + error("double definition <maxdefine>", 8));
    EXPECT_EQ(model.system.values[sysf::priority], 1u);
    EXPECT_EQ(model.chgvec.values[chgf::call_vector_63], static_cast<Word>(-1));
}

// The default file accepts maxdefine twice without a message but not clock, and it leaves
// block_bit clear in maxdefine.given.
TEST_F(ActionsTest, DefaultFileMaxdefineMayComeTwice) {
    EXPECT_EQ(parse("maxdefine { max_task = 1; };\nmaxdefine { max_flag = 1; };\nclock { IPL = 1; };\nclock { IPL = 2; };"), 0);
    EXPECT_EQ(messages(), warning("Already definition clock.IPL", 4) + error("double definition <clock>", 4));
    EXPECT_EQ(model.maxdefine.given & block_bit, 0u);
}

// An empty value after = is judged by field and by file. In the default file, empty task and
// maxdefine values pass silently. An empty vector entry_address ends as not defined, and an empty
// wait_queue or mpl_section is a syntax error.
TEST_F(ActionsTest, EmptyFormsDifferBetweenTheFiles) {
    EXPECT_EQ(parse("task[] { entry_address = ; name = ; stack_section = s; };\n"
                    "maxdefine { max_task = ; };\n"
                    "interrupt_vector[1] { entry_address = ; };\n"
                    "mailbox[] { wait_queue = ; };\n"
                    "variable_memorypool[] { mpl_section = ; };"),
              0);
    EXPECT_EQ(messages(), error("interrupt_vector[1].entry_address not defined", 3) + error("syntax error", 4) +
                              error("syntax error", 5));
    // Starts over with a fresh reader state before the second half.
    restart();
    EXPECT_EQ(parse("task[] { initial_start = ON; stack_section = s; };"), 0);
    EXPECT_EQ(parse_user("task[] {\n name = ;\n initial_start = ;\n stack_section = ; };\n"
                         "maxdefine { max_task = ; };\n"
                         "interrupt_vector[1] { entry_address = h; os_int = ; pragma_switch = ; };\n"
                         "variable_memorypool[] { mpl_section = ; };"),
              0);
    EXPECT_EQ(messages(), error("you must define SYMBOL", 2) + error("you must define NUMBER", 5) +
                              error("you must define SYMBOL", 6) + error("interrupt_vector[1].os_int not defined", 6) +
                              error("syntax error", 7));
    ASSERT_EQ(tasks().list.size(), 1u);
    EXPECT_EQ(tasks().list[0]->fields[taskf::initial_start], 1u);
    EXPECT_STREQ(text_or_null(tasks().list[0]->fields[taskf::stack_section]), "s");
}

TEST_F(ActionsTest, UserFileOnlyFieldsAreIgnoredInTheDefaultFile) {
    EXPECT_EQ(parse("task[] { entry_address = main; name = t; priority = 2; };\n"
                    "interrupt_vector[2] { entry_address = h; os_int = YES; pragma_switch = E; };"),
              0);
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(tasks().kind_default.fields[taskf::entry_address], 0u);
    EXPECT_EQ(tasks().kind_default.fields[taskf::name], 0u);
    EXPECT_EQ(tasks().kind_default.given, closed_bit | (1u << taskf::priority));
    EXPECT_STREQ(text_or_null(model.vectors[2].entry_address), "h");
    EXPECT_EQ(model.vectors[2].os_int, 0u);
    EXPECT_EQ(model.vectors[2].pragma_switch, 0u);
    EXPECT_EQ(model.vector_count, 3u);
}

// Vectors 100 and 256 are refused, and vectors missing entry_address or os_int are reported.
// vector_count 248 is one past 247, the highest accepted number. Vector 63 holds defined_bit and
// two field bits. Vector 6, which lacks os_int, ends with the entry address __SYS_DMY_INH. The
// working vector is cleared after the last block.
TEST_F(ActionsTest, VectorNumbersAndMissingFields) {
    EXPECT_EQ(parse_user("interrupt_vector[100]{ entry_address = h; os_int = NO; };\n"
                         "interrupt_vector[247]{ entry_address = h; os_int = NO; };\n"
                         "interrupt_vector[256]{ os_int = NO; };\n"
                         "interrupt_vector[5]{ os_int = NO; };\n"
                         "interrupt_vector[6]{ entry_address = h; };\n"
                         "interrupt_vector[63]{ entry_address = k; os_int = YES; };"),
              0);
    EXPECT_EQ(messages(), error("illegal vector number --> <100>", 1) + error("illegal vector number --> <256>", 3) +
                              error("interrupt_vector[5].entry_address not defined", 4) +
                              error("interrupt_vector[6].os_int not defined", 5));
    EXPECT_EQ(model.vector_count, 248u);
    EXPECT_STREQ(text_or_null(model.vectors[63].entry_address), "k");
    EXPECT_EQ(model.vectors[63].given, defined_bit | 3u);
    EXPECT_STREQ(text_or_null(model.vectors[6].entry_address), "__SYS_DMY_INH");
    EXPECT_EQ(model.working_vector.given, 0u);
}

TEST_F(ActionsTest, VectorRedefinitions) {
    EXPECT_EQ(parse("interrupt_vector[10] { entry_address = dflt; };"), 0);
    reset_for_user_file();
    EXPECT_EQ(parse_user("interrupt_vector[10] { entry_address = mine; os_int = NO; pragma_switch = F; };\n"
                         "interrupt_vector[10] { entry_address = again; os_int = NO; };"),
              0);
    EXPECT_EQ(messages(), error("double definition interrupt_vector[10]", 2));
    EXPECT_STREQ(text_or_null(model.vectors[10].entry_address), "mine");
    EXPECT_EQ(model.vectors[10].pragma_switch, 4u);
    EXPECT_EQ(model.vectors[10].lines[vecf::pragma_switch], 1u);
    EXPECT_EQ(model.vector_count, 11u);
}

}  // namespace
}  // namespace ruz::test
