// Creating output files, the header blocks, name decoration, capacities and
// the number notations of generated files.
#include <gtest/gtest.h>

#include "driver/diag.h"
#include "driver/options.h"
#include "driver/run.h"
#include "generate/output.h"
#include "model/defaults.h"
#include "model/model.h"
#include "test_support.h"

namespace ruz {
namespace {

using test::read_file;
using test::ScratchDir;

struct OutputTest : ::testing::Test {
    test::MessageCapture messages;
    void SetUp() override {
        reset_run_state();
        init_model();
        current_file_name = "app.cfg";
        config_timestamp = {124, 2, 7, 9, 5, 3};  // 7 March 2024, 9:05:03
    }
};

TEST_F(OutputTest, CreateOutputReplacesAnExistingFile) {
    ScratchDir dir;
    test::ScopedCwd in(dir.path);
    test::write_file(dir / "out.inc", "old contents that must go\n");
    {
        FilePtr f = create_output("out.inc");
        ASSERT_TRUE(f);
        out(f.get(), "new\n");
    }
    EXPECT_EQ(read_file(dir / "out.inc"), "new\n");
    EXPECT_EQ(messages.text(), "");
}

TEST_F(OutputTest, CreateOutputFailureIsFatalError132) {
    ScratchDir dir;
    test::ScopedCwd in(dir.path);
    EXPECT_EQ(test::run_end_status([] { create_output("missing/out.inc"); }), 132);
    EXPECT_EQ(messages.text(), "ruz950 Error : can't write open <missing/out.inc>\n");
}

TEST_F(OutputTest, HeaderBlocks) {
    struct Case {
        bool verbose;
        int form;  // 0: assembler, 1: assembler with empty line after the time, 2: C
        const char* expected;
    } cases[] = {
        {true, 0,
         "; QX950 Configuration V.4.00.16 Output\n"
         ";\n"
         "; Source Configuration File Name : app.cfg\n"
         "; Configuration Date : 2024 3/7\n"
         "; Configuration Time : 9:5:3\n"},
        {true, 1,
         "; QX950 Configuration V.4.00.16 Output\n"
         ";\n"
         "; Source Configuration File Name : app.cfg\n"
         "; Configuration Date : 2024 3/7\n"
         "; Configuration Time : 9:5:3\n"
         "\n"},
        {true, 2,
         "/*QX950 Configuration V.4.00.16 Output */\n"
         "/**/\n"
         "/*Source Configuration File Name : app.cfg */\n"
         "/*Configuration Date : 2024 3/7 */\n"
         "/*Configuration Time : 9:5:3 */\n"},
        {false, 0, "; Source Configuration File Name : app.cfg\n"},
        {false, 1, "; Source Configuration File Name : app.cfg\n"},
        {false, 2, "/*Source Configuration File Name : app.cfg */\n"},
    };
    for (const Case& c : cases) {
        options.banner_enabled = c.verbose;
        test::MemoryFile m;
        if (c.form == 2) write_c_header(m.stream());
        else write_asm_header(m.stream(), c.form == 1);
        EXPECT_EQ(m.text(), c.expected) << "verbose " << c.verbose << " form " << c.form;
    }
}

TEST_F(OutputTest, HeaderDateAndTimeHaveNoLeadingZeros) {
    config_timestamp = {99, 11, 31, 23, 59, 0};
    test::MemoryFile m;
    write_asm_header(m.stream(), false);
    EXPECT_NE(m.text().find("; Configuration Date : 1999 12/31\n; Configuration Time : 23:59:0\n"),
              std::string::npos);
}

TEST_F(OutputTest, DecorateEntryNameInPlace) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"task1()", "_task1"}, {"f()", "_f"},   {"main", "main"}, {"_main", "_main"},
        {"()", "()"},          {"a(b)", "a(b)"}, {"x()()", "_x()"}, {"a()b", "a()b"},
        {"", ""},
    };
    for (const Case& c : cases) {
        Word ref = new_text(c.in);
        std::string* before = text_of(ref);
        std::string* result = decorate_entry_name(ref);
        EXPECT_EQ(result, before) << c.in;  // the model's own text is rewritten
        EXPECT_EQ(*text_of(ref), c.out) << c.in;
    }
    EXPECT_EQ(decorate_entry_name(0), nullptr);
}

TEST_F(OutputTest, DecoratingTwiceChangesNothingMore) {
    Word ref = new_text("inth()");
    decorate_entry_name(ref);
    decorate_entry_name(ref);
    EXPECT_EQ(*text_of(ref), "_inth");
}

TEST_F(OutputTest, CapacityIsTheLargerOfCountAndMaximum) {
    model.maxdefine.values[maxf::max_task] = 8;
    model.kind(Kind::task).count = 3;
    EXPECT_EQ(capacity(Kind::task), 8u);
    model.kind(Kind::task).count = 10;
    EXPECT_EQ(capacity(Kind::task), 10u);
    model.maxdefine.values[maxf::max_task] = 0;
    EXPECT_EQ(capacity(Kind::task), 10u);
}

TEST_F(OutputTest, CapacityUsesEachKindsOwnMaximum) {
    struct Case {
        Kind kind;
        int max_field;
    } cases[] = {
        {Kind::task, maxf::max_task},         {Kind::flag, maxf::max_flag},
        {Kind::semaphore, maxf::max_sem},     {Kind::dataqueue, maxf::max_dtq},
        {Kind::vdataqueue, maxf::max_vdtq},   {Kind::mailbox, maxf::max_mbx},
        {Kind::memorypool, maxf::max_mpf},    {Kind::variable_memorypool, maxf::max_mpl},
        {Kind::cyclic_hand, maxf::max_cyh},   {Kind::alarm_hand, maxf::max_alh},
    };
    for (const Case& c : cases) {
        init_model();
        model.maxdefine.values[c.max_field] = 5;
        for (const Case& other : cases)
            EXPECT_EQ(capacity(other.kind), other.kind == c.kind ? 5u : 0u)
                << kind_keyword(other.kind) << " with max field " << c.max_field;
    }
}

TEST_F(OutputTest, CapacityComparesUnsigned) {
    model.maxdefine.values[maxf::max_flag] = 0xFFFFFFFFu;
    model.kind(Kind::flag).count = 2;
    EXPECT_EQ(capacity(Kind::flag), 0xFFFFFFFFu);
}

TEST_F(OutputTest, BitmapBytes) {
    const Word in[] = {0, 1, 8, 9, 16, 17, 255};
    const Word expected[] = {0, 1, 1, 2, 2, 3, 32};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(bitmap_bytes(in[i]), expected[i]) << in[i];
}

TEST_F(OutputTest, NumberNotations) {
    test::MemoryFile m;
    const Word minus1 = static_cast<Word>(-1);
    out(m.stream(), "0%lXH|", u32(255));
    out(m.stream(), "0%lXH|", u32(0));
    out(m.stream(), "0%lXH|", u32(minus1));
    out(m.stream(), "0%XH|", static_cast<unsigned>(255));
    out(m.stream(), "0%lxH|", u32(255));
    out(m.stream(), "0%lxH|", u32(minus1));
    out(m.stream(), "0%04XH|", static_cast<unsigned>(5));
    out(m.stream(), "0%04XH|", static_cast<unsigned>(0x12345));
    out(m.stream(), "%ld|", s32(minus1));
    out(m.stream(), "%d|", static_cast<int>(s32(minus1)));
    out(m.stream(), "%ld|", s32(0x7FFFFFFF));
    out(m.stream(), "%lu|", u32(minus1));
    out(m.stream(), "%lu|", u32(10));
    out(m.stream(), "0%ld0H|", s32(4));
    out(m.stream(), "0%ld0H", s32(7));
    EXPECT_EQ(m.text(),
              "0FFH|00H|0FFFFFFFFH|0FFH|0ffH|0ffffffffH|00005H|012345H|"
              "-1|-1|2147483647|4294967295|10|040H|070H");
}

TEST_F(OutputTest, TextOfNullReferenceIsEmpty) {
    EXPECT_STREQ(txt(0), "");
    EXPECT_STREQ(txt(new_text("TA_TFIFO")), "TA_TFIFO");
}

}  // namespace
}  // namespace ruz
