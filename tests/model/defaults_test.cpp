// Start-up state, the completion check after default.cfg and the reset
// before the user's file.
#include "model_fixture.h"
#include "model/fields.h"

namespace ruz::test {
namespace {

// Suffix of a message that carries only the default file's name.
const std::string pos = "  (default.cfg)\n";

class Defaults : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        // The file name is set so that messages end with pos, as the reader would leave it while
        // reading default.cfg.
        current_file_name = "default.cfg";
    }

    // Marks every field of every kind as given, as a complete default.cfg
    // does, with system_IPL 7.
    void complete_default_file() {
        // 0xFF covers the eight system rows, and block_bit marks each block as written.
        for (Kind k : {Kind::system, Kind::clock}) model.fixed(k).given = 0xFF | block_bit;
        // 0xFFF covers twelve fields, the most any kind has (task), and closed_bit marks each
        // default block as finished.
        for (auto& ks : model.kinds) ks.kind_default.given = 0xFFF | closed_bit;
        // System IPL 7 keeps the IPL-option rule quiet unless a test lowers it.
        model.system.values[sysf::system_IPL] = 7;
    }
    void define_vector(Word n) {
        // Bit 0 is the entry address; defined_bit is the mark that reset_for_user_file clears, as
        // ResetForTheUserFile shows.
        model.vectors[n].given = bit(0) | defined_bit;
        // vector_count is kept at the highest defined number plus one; e.g. defining vector 20
        // after 0 to 10 makes it 21.
        if (model.vector_count < n + 1) model.vector_count = n + 1;
    }
    // Returns the status that run_end_status reports for complete_defaults: -1 when nothing
    // failed, otherwise an error number.
    int complete() { return run_end_status(complete_defaults); }
};

// init_model clears earlier values, counts and default masks, sets default_mode, fills all eight
// chgvec rows with all bits set, and puts the dummy handler into vectors 0 to 255 and the working
// vector.
TEST_F(Defaults, StartUpState) {
    model.system.values[0] = 5;
    model.kind(Kind::task).count = 3;
    init_model();
    EXPECT_TRUE(model.default_mode);
    EXPECT_EQ(model.system.values[0], 0u);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(model.chgvec.values[static_cast<std::size_t>(i)], static_cast<Word>(-1));
    EXPECT_EQ(model.kind(Kind::task).count, 0u);
    EXPECT_EQ(model.kind(Kind::task).kind_default.given, 0u);
    EXPECT_FALSE(model.initial_time_set);
    EXPECT_EQ(model.vector_count, 0u);
    EXPECT_STREQ(text_or_null(model.vectors[0].entry_address), "__SYS_DMY_INH");
    EXPECT_STREQ(text_or_null(model.vectors[255].entry_address), "__SYS_DMY_INH");
    EXPECT_STREQ(text_or_null(model.working_vector.entry_address), "__SYS_DMY_INH");
    EXPECT_EQ(model.vectors[100].given, 0);
}

// Vectors 0 to 63 and 247 to 255 are enough to pass, and the completion check leaves current_line
// at 0.
TEST_F(Defaults, CompleteDefaultsPass) {
    complete_default_file();
    for (Word v = 0; v < 64; ++v) define_vector(v);
    for (Word v = 247; v < 256; ++v) define_vector(v);  // 64 to 246 are never required
    current_line = 300;
    EXPECT_EQ(complete(), -1);
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(current_line, 0u);
}

// With vector_count 0 there is nothing to scan for gaps, so no vectors pass.
TEST_F(Defaults, NoVectorsAtAllPass) {
    complete_default_file();
    EXPECT_EQ(complete(), -1);
}

// The flag kind is printed as "eventflag", and a missing default message carries no file suffix.
TEST_F(Defaults, MissingFlagBlockNamesEventflag) {
    complete_default_file();
    model.kind(Kind::flag).kind_default.given = 0;
    EXPECT_EQ(complete(), 145);
    EXPECT_EQ(messages(), "ruz950 Error : eventflag's default is not defined\n");
}

// An empty model reports each missing default in this order, and the seventh, dataqueue, ends the
// check with 145.
TEST_F(Defaults, EveryKindInOrder) {
    EXPECT_EQ(complete(), 145);
    std::string expected;
    for (const char* name : {"system", "clock", "task", "eventflag", "semaphore", "mailbox"})
        expected += std::string("ruz950 Error : ") + name + "'s default is not defined\n";
    expected += "ruz950 Error : dataqueue's default is not defined\n\t\t --- too many errors, then exit\n";
    EXPECT_EQ(messages(), expected);
}

TEST_F(Defaults, MissingRequiredFieldsByDescriptorName) {
    complete_default_file();
    // Only what default.cfg may leave out, plus stack_section missing.
    model.kind(Kind::task).kind_default.given =
        closed_bit | bit(taskf::stack_size) | bit(taskf::priority) | bit(taskf::context) |
        bit(taskf::initial_start) | bit(taskf::exinf);
    // The clock gives timer and IPL but not mpu_clock, which is default_required, so clock's
    // message names that field and comes before the task's.
    model.clock.given = block_bit | bit(clkf::timer) | bit(clkf::IPL);
    model.kind(Kind::variable_memorypool).kind_default.given = closed_bit | bit(mplf::mpl_section);
    EXPECT_EQ(complete(), 145);
    EXPECT_EQ(messages(), "ruz950 Error : clock.mpu_clock's default is not defined\n"
                          "ruz950 Error : task.stack_section's default is not defined\n");
}

// Gaps below vector_count are errors 161; 11 to 17 make seven, so 18 and 19 are never reported.
TEST_F(Defaults, VectorGapsUpToTheSeventhError) {
    complete_default_file();
    for (Word v = 0; v <= 10; ++v) define_vector(v);
    define_vector(20);
    EXPECT_EQ(complete(), 161);
    std::string expected;
    for (int v = 11; v <= 17; ++v) expected += "ruz950 Error : interrupt_vector[" + std::to_string(v) + "] not defined" + pos;
    expected += "\t\t --- too many errors, then exit\n";
    EXPECT_EQ(messages(), expected);
}

// With 0 to 63 defined and vector_count 256 from vector 255, the gaps 247 to 249 and 251 to 254
// make exactly seven errors.
TEST_F(Defaults, VectorGapBelowTheFixedTable) {
    complete_default_file();
    for (Word v = 0; v < 64; ++v) define_vector(v);
    define_vector(250);
    define_vector(255);
    EXPECT_EQ(complete(), 161);
    std::string expected;
    for (int v : {247, 248, 249, 251, 252, 253, 254})
        expected += "ruz950 Error : interrupt_vector[" + std::to_string(v) + "] not defined" + pos;
    expected += "\t\t --- too many errors, then exit\n";
    EXPECT_EQ(messages(), expected);
}

// The default file follows the same IPL-option table as the user file, and at IPL 7 nothing is
// printed even with both options.
TEST_F(Defaults, SystemIplRule) {
    struct Case {
        Word ipl;
        IplOptionState warning, error;
        int status;
        std::string expected;
    };
    using S = IplOptionState;
    const Case cases[] = {
        {5, S::absent, S::absent, -1, ""},
        {5, S::complete, S::absent, -1, "ruz950 Warning : system_IPL should be 7" + pos},
        {5, S::absent, S::complete, 194, "ruz950 Error : system_IPL should be 7" + pos},
        {5, S::complete, S::complete, 194, "ruz950 Error : system_IPL should be 7" + pos},
        {7, S::complete, S::complete, -1, ""},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        complete_default_file();
        model.system.values[sysf::system_IPL] = c.ipl;
        options.ipl_warning_option = c.warning;
        options.ipl_error_option = c.error;
        EXPECT_EQ(complete(), c.status);
        EXPECT_EQ(messages(), c.expected);
    }
}

// Errors counted while reading end the check with the last number, 139, and nothing else, so no
// 145 is printed for the empty model.
TEST_F(Defaults, ErrorsWhileReadingEndTheRunFirst) {
    current_line = 8;
    emit_error(138, 0, 0, "syntax error");
    emit_error(139, 0, 0, "task.priority", 0);
    std::string before = messages();
    EXPECT_EQ(complete(), 139);
    EXPECT_EQ(messages(), before);  // no 145 for the empty model
}

TEST_F(Defaults, ResetForTheUserFile) {
    complete_default_file();
    model.system.values[sysf::stack_size] = 0x400;
    define_vector(3);
    model.vectors[3].entry_address = new_text("h3");
    Word task_mask = model.kind(Kind::task).kind_default.given;
    // The fixed blocks lose their given bits but keep their values; vectors keep bit 0 and their
    // entries but lose defined_bit; vector_count and the kind default masks stay.
    reset_for_user_file();
    for (Kind k : {Kind::system, Kind::maxdefine, Kind::chgvec, Kind::clock}) EXPECT_EQ(model.fixed(k).given, 0u);
    EXPECT_EQ(model.system.values[sysf::stack_size], 0x400u);
    EXPECT_EQ(model.vectors[3].given, bit(0));
    EXPECT_STREQ(text_or_null(model.vectors[3].entry_address), "h3");
    EXPECT_EQ(model.vector_count, 4u);
    EXPECT_EQ(model.kind(Kind::task).kind_default.given, task_mask);
}

}  // namespace
}  // namespace ruz::test
