// The value ranges of the numeric fields, read through the parser as a
// user's file gives them: the lower bound minus one, the lower bound, the
// upper bound and the upper bound plus one of every field that a statement
// sets. The bounds are those of the language's field tables.
#include <gtest/gtest.h>

#include <string>

#include "model/model.h"
#include "reader/keywords.h"
#include "reader_fixture.h"

namespace ruz::test {
namespace {

struct RangeRow {
    const char* kind;   // the definition keyword
    const char* field;  // the field keyword
    Word lo, hi;
};

constexpr Word big = 16777215;
constexpr Word int_max = 2147483647;

const RangeRow ranges[] = {
    {"system", "stack_size", 6, big},
    {"system", "priority", 1, 255},
    {"system", "system_IPL", 0, 7},
    {"system", "message_pri", 1, 255},
    {"system", "tic_nume", 1, 65535},
    {"system", "tic_deno", 1, 1},
    {"maxdefine", "max_task", 1, 255},
    {"maxdefine", "max_flag", 1, 255},
    {"maxdefine", "max_sem", 1, 255},
    {"maxdefine", "max_dtq", 1, 255},
    {"maxdefine", "max_mpf", 1, 255},
    {"maxdefine", "max_cyh", 1, 255},
    {"maxdefine", "max_alh", 1, 255},
    {"maxdefine", "max_mpl", 1, 255},
    {"maxdefine", "max_mbx", 1, 255},
    {"maxdefine", "max_vdtq", 1, 255},
    {"chg_service_call_vector", "call_vector_55", 0, 63},
    {"chg_service_call_vector", "call_vector_58", 0, 63},
    {"chg_service_call_vector", "call_vector_59", 0, 63},
    {"chg_service_call_vector", "call_vector_60", 0, 63},
    {"chg_service_call_vector", "call_vector_61", 0, 63},
    {"chg_service_call_vector", "call_vector_62", 0, 63},
    {"chg_service_call_vector", "call_vector_63", 0, 63},
    {"clock", "IPL", 1, 7},
    {"task", "stack_size", 12, big},
    {"task", "priority", 1, 255},
    {"flag", "initial_pattern", 0, 65535},
    {"semaphore", "initial_count", 0, 65535},
    {"semaphore", "max_count", 1, 65535},
    {"mailbox", "max_pri", 1, 255},
    {"memorypool", "num_block", 1, 65535},
    {"memorypool", "siz_block", 4, 65535},
    {"variable_memorypool", "max_memsize", 1, 65520},
    {"variable_memorypool", "heap_size", 16, big},
    {"cyclic_hand", "interval_counter", 1, int_max},
    {"cyclic_hand", "phs_counter", 0, int_max},
    {"dataqueue", "buffer_size", 0, 8191},
    {"vdataqueue", "buffer_size", 0, 16383},
};

bool numbered(const std::string& kind) {
    return kind != "system" && kind != "maxdefine" && kind != "chg_service_call_vector" && kind != "clock";
}

struct FieldRanges : ReaderTest {
    // Reads one block that sets the field to `value` (written as `text`) and
    // returns the messages.
    std::string read(const RangeRow& r, const std::string& text) {
        restart();
        const std::string kind = r.kind;
        parse_user(kind + (numbered(kind) ? "[]" : "") + " { " + r.field + " = " + text + "; };\n");
        return messages();
    }

    // The value the block left in the model.
    static Word stored(const RangeRow& r) {
        const Kind kind = find_keyword(r.kind, std::nullopt)->kind;
        const int field = find_keyword(r.field, kind)->field->forms[form_number].field;
        if (is_numbered(kind)) return model.kind(kind).list.back()->fields[static_cast<std::size_t>(field)];
        return model.fixed(kind).values[static_cast<std::size_t>(field)];
    }

    static std::string refused(const RangeRow& r, const std::string& shown) {
        return error(std::string("illegal ") + r.kind + "." + r.field + " --> <" + shown + ">", 1);
    }
};

TEST_F(FieldRanges, BothBoundsAcceptedTheValuesBesideThemRefused) {
    for (const RangeRow& r : ranges) {
        SCOPED_TRACE(std::string(r.kind) + "." + r.field);
        // One below the lower bound, and one above the upper bound: each
        // value is shown as written.
        const std::string below = r.lo == 0 ? "-1" : std::to_string(r.lo - 1);
        EXPECT_EQ(read(r, below), refused(r, below));
        EXPECT_EQ(read(r, std::to_string(r.lo)), "");
        EXPECT_EQ(stored(r), r.lo);
        EXPECT_EQ(read(r, std::to_string(r.hi)), "");
        EXPECT_EQ(stored(r), r.hi);
        const std::string above = std::to_string(Word{r.hi + 1});
        EXPECT_EQ(read(r, above), refused(r, above));
    }
}

}  // namespace
}  // namespace ruz::test
