// The field descriptors that the completion check and the consistency checks
// read: printed names, value checks and the two "required" flags, row by row.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reader/fields.h"

namespace ruz::test {
namespace {

// Upper bound shared by the system and task stack sizes and the variable pool's heap size.
constexpr Word big = 16777215;
// The largest 32-bit signed int, the upper bound of the cyclic handler counters.
constexpr Word int_max = 2147483647;

// One expected descriptor; lo and hi are compared only for range checks. default_required is what
// the check after default.cfg needs, and user_required 1 warns and 2 is an error when the user's
// block leaves the field out.
struct Row {
    const char* name;
    Check check;
    Word lo, hi;  // ranges only
    bool default_required;
    int user_required;
};

struct KindRows {
    Kind kind;
    std::vector<Row> rows;
};

// Row for a field slot with no check and no requirement; its name is still compared, and it keeps
// later rows at their field index.
Row no_field(const char* name) { return {name, Check::none, 0, 0, false, 0}; }

// Row index equals field index, which is also the bit number in an object's given mask.
const KindRows tables[] = {
    {Kind::system,
     {{"system.stack_size", Check::range, 6, big, true, 1},
      {"system.priority", Check::range, 1, 255, true, 1},
      {"system.system_IPL", Check::range, 0, 7, true, 1},
      {"system.message_pri", Check::range, 1, 255, false, 0},
      {"system.timeout", Check::keywords, 0, 0, true, 1},
      {"system.tic_nume", Check::range, 1, 65535, true, 1},
      {"system.tic_deno", Check::range, 1, 1, true, 1},
      {"system.task_pause", Check::keywords, 0, 0, false, 0}}},
    {Kind::maxdefine,
     {{"maxdefine.max_task", Check::range, 1, 255, false, 0},
      {"maxdefine.max_flag", Check::range, 1, 255, false, 0},
      {"maxdefine.max_sem", Check::range, 1, 255, false, 0},
      {"maxdefine.max_dtq", Check::range, 1, 255, false, 0},
      {"maxdefine.max_mpf", Check::range, 1, 255, false, 0},
      {"maxdefine.max_cyh", Check::range, 1, 255, false, 0},
      {"maxdefine.max_alh", Check::range, 1, 255, false, 0},
      {"maxdefine.max_int", Check::range, 1, 255, false, 0},
      {"maxdefine.max_mpl", Check::range, 1, 255, false, 0},
      no_field("maxdefine"),
      {"maxdefine.max_por", Check::any, 0, 0, false, 0},
      {"maxdefine.max_mbx", Check::range, 1, 255, false, 0},
      {"maxdefine.max_vdtq", Check::range, 1, 255, false, 0}}},
    {Kind::chgvec,
     {{"chg_service_call_vector.call_vector_55", Check::range, 0, 63, false, 0},
      {"chg_service_call_vector.call_vector_58", Check::range, 0, 63, false, 0},
      {"chg_service_call_vector.call_vector_59", Check::range, 0, 63, false, 0},
      {"chg_service_call_vector.call_vector_60", Check::range, 0, 63, false, 0},
      {"chg_service_call_vector.call_vector_61", Check::range, 0, 63, false, 0},
      {"chg_service_call_vector.call_vector_62", Check::range, 0, 63, false, 0},
      {"chg_service_call_vector.call_vector_63", Check::range, 0, 63, false, 0},
      no_field("chg_service_call_vector")}},
    {Kind::clock,
     {{"clock.mpu_clock", Check::any, 0, 0, true, 0},
      {"clock.timer", Check::keywords, 0, 0, true, 0},
      {"clock.IPL", Check::range, 1, 7, true, 0},
      no_field("clock"),
      no_field("clock"),
      no_field("clock")}},
    {Kind::task,
     {{"task.entry_address", Check::any, 0, 0, false, 2},
      {"task.stack_size", Check::range, 12, big, true, 1},
      {"task.priority", Check::range, 1, 255, true, 1},
      {"task.context", Check::regset, 0, 0, true, 0},
      {"task.initial_start", Check::keywords, 0, 0, true, 0},
      {"task", Check::any, 0, 0, false, 0},
      no_field("task"),
      no_field("task"),
      {"task.stack_section", Check::any, 0, 0, true, 0},
      {"task.name", Check::any, 0, 0, false, 2},
      {"task.exinf", Check::any, 0, 0, true, 1},
      no_field("task")}},
    {Kind::flag,
     {{"flag.name", Check::any, 0, 0, false, 2},
      {"flag.wait_queue", Check::keywords, 0, 0, true, 1},
      {"flag.wait_multi", Check::keywords, 0, 0, true, 1},
      {"flag.clear_attribute", Check::keywords, 0, 0, true, 1},
      {"flag.initial_pattern", Check::range, 0, 65535, true, 1}}},
    {Kind::semaphore,
     {{"semaphore.name", Check::any, 0, 0, false, 2},
      {"semaphore.initial_count", Check::range, 0, 65535, true, 1},
      {"semaphore.max_count", Check::range, 1, 65535, true, 1},
      {"semaphore.wait_queue", Check::keywords, 0, 0, true, 1}}},
    {Kind::mailbox,
     {{"mailbox.name", Check::any, 0, 0, false, 2},
      {"mailbox.wait_queue", Check::keywords, 0, 0, true, 1},
      {"mailbox.message_queue", Check::keywords, 0, 0, true, 1},
      {"mailbox.max_pri", Check::range, 1, 255, true, 0}}},
    {Kind::memorypool,
     {{"memorypool.name", Check::any, 0, 0, false, 2},
      {"memorypool.num_block", Check::range, 1, 65535, true, 1},
      {"memorypool.siz_block", Check::range, 4, 65535, true, 1},
      {"memorypool.section", Check::any, 0, 0, true, 0},
      no_field(""),
      {"memorypool.wait_queue", Check::keywords, 0, 0, true, 1}}},
    {Kind::variable_memorypool,
     {{"variable_memorypool.max_memsize", Check::range, 1, 65520, false, 1},
      {"variable_memorypool.heap_size", Check::range, 16, big, false, 1},
      {"variable_memorypool.mpl_section", Check::any, 0, 0, true, 0},
      {"variable_memorypool.name", Check::any, 0, 0, false, 2}}},
    {Kind::cyclic_hand,
     {{"cyclic_hand.interval_counter", Check::range, 1, int_max, true, 1},
      {"cyclic_hand.start", Check::keywords, 0, 0, true, 1},
      {"cyclic_hand.entry_address", Check::any, 0, 0, false, 2},
      {"cyclic_hand.name", Check::any, 0, 0, false, 2},
      {"cyclic_hand.phsatr", Check::keywords, 0, 0, true, 1},
      {"cyclic_hand.phs_counter", Check::range, 0, int_max, true, 1},
      {"cyclic_hand.exinf", Check::any, 0, 0, true, 1}}},
    {Kind::alarm_hand,
     {{"alarm_hand.name", Check::any, 0, 0, false, 2},
      {"alarm_hand.entry_address", Check::any, 0, 0, false, 2},
      {"alarm_hand.exinf", Check::any, 0, 0, true, 1}}},
    {Kind::dataqueue,
     {{"dataqueue.name", Check::any, 0, 0, false, 2},
      {"dataqueue.buffer_size", Check::range, 0, 8191, true, 1},
      {"dataqueue.dtq_area", Check::any, 0, 0, false, 0},
      {"dataqueue.wait_queue", Check::keywords, 0, 0, true, 1}}},
    {Kind::vdataqueue,
     {{"vdataqueue.name", Check::any, 0, 0, false, 2},
      {"vdataqueue.buffer_size", Check::range, 0, 16383, true, 1},
      {"vdataqueue.dtq_area", Check::any, 0, 0, false, 0},
      {"vdataqueue.wait_queue", Check::keywords, 0, 0, true, 1}}},
    {Kind::interrupt_vector,
     {{"interrupt_vector.entry_address", Check::any, 0, 0, false, 0},
      {"interrupt_vector.os_int", Check::keywords, 0, 0, false, 0},
      {"interrupt_vector.pragma_switch", Check::switches, 0, 0, false, 0}}},
};

TEST(FieldTables, EveryRowOfEveryKind) {
    for (const KindRows& k : tables) {
        SCOPED_TRACE(kind_keyword(k.kind));
        auto table = field_table(k.kind);
        // Rows past the documented ones (the clock's reserved words) carry no
        // requirement and no check.
        ASSERT_GE(table.size(), k.rows.size());
        for (std::size_t i = 0; i < table.size(); ++i) {
            SCOPED_TRACE(i);
            const FieldDesc& d = table[i];
            // Only the clock has rows past those listed here; they must carry no check and no
            // requirement.
            if (i >= k.rows.size()) {
                EXPECT_EQ(d.check, Check::none);
                EXPECT_FALSE(d.default_required);
                EXPECT_EQ(d.user_required, 0);
                continue;
            }
            const Row& r = k.rows[i];
            EXPECT_STREQ(d.name, r.name);
            EXPECT_EQ(d.check, r.check);
            // Out-of-range values report 139, and keyword, register-set and switch fields report
            // 141; the tests pin no error number for any or none.
            if (r.check == Check::range) {
                EXPECT_EQ(d.lo, r.lo);
                EXPECT_EQ(d.hi, r.hi);
                EXPECT_EQ(d.error_number, 139);
            }
            if (r.check == Check::keywords || r.check == Check::regset || r.check == Check::switches) {
                EXPECT_EQ(d.error_number, 141);
            }
            EXPECT_EQ(d.default_required, r.default_required);
            EXPECT_EQ(d.user_required, r.user_required);
        }
    }
}

struct KeywordRow {
    Kind kind;
    // Field index within the kind's table.
    int field;
    std::vector<std::string> words;
    // Codes match words one to one; for the queue kinds no codes exist and the text is stored as
    // read.
    std::vector<int32_t> codes;  // empty: the text itself is stored
};

// Upper and lower case are both accepted and map to the same codes, 1 for YES and 0 for NO.
const std::vector<std::string> yes_no = {"YES", "NO", "yes", "no"};
const std::vector<std::string> on_off = {"ON", "OFF", "on", "off"};
const std::vector<std::string> task_queue = {"TA_TFIFO", "TA_TPRI"};

// The timer codes 1 to 1024 are the ones TimerVectorNumbers maps to vectors; NOTIMER is -1 and
// OTHER is -2.
const KeywordRow keyword_rows[] = {
    {Kind::system, sysf::timeout, yes_no, {1, 0, 1, 0}},
    {Kind::system, sysf::task_pause, yes_no, {1, 0, 1, 0}},
    {Kind::clock, clkf::timer,
     {"A0", "A1", "A2", "A3", "A4", "B0", "B1", "B2", "B3", "B4", "B5", "NOTIMER", "OTHER"},
     {1, 2, 4, 8, 16, 32, 64, 128, 256, 512, 1024, -1, -2}},
    {Kind::task, taskf::initial_start, on_off, {1, 0, 1, 0}},
    {Kind::flag, flagf::wait_queue, task_queue, {}},
    {Kind::flag, flagf::wait_multi, {"TA_WMUL", "TA_WSGL"}, {1, 0}},
    {Kind::flag, flagf::clear_attribute, yes_no, {1, 0, 1, 0}},
    {Kind::semaphore, semf::wait_queue, task_queue, {}},
    {Kind::mailbox, mbxf::wait_queue, task_queue, {}},
    {Kind::mailbox, mbxf::message_queue, {"TA_MFIFO", "TA_MPRI"}, {}},
    {Kind::memorypool, mpff::wait_queue, task_queue, {}},
    {Kind::cyclic_hand, cyhf::start, on_off, {1, 0, 1, 0}},
    {Kind::cyclic_hand, cyhf::phsatr, on_off, {1, 0, 1, 0}},
    {Kind::dataqueue, dtqf::wait_queue, task_queue, {}},
    {Kind::vdataqueue, dtqf::wait_queue, task_queue, {}},
    {Kind::interrupt_vector, vecf::os_int, yes_no, {1, 0, 1, 0}},
};

TEST(FieldTables, KeywordListsAndTheirCodes) {
    for (const KeywordRow& k : keyword_rows) {
        // Looks up a single row by kind and field index instead of scanning the table.
        const FieldDesc& d = field_desc(k.kind, k.field);
        SCOPED_TRACE(d.name);
        // Sizes are asserted first so that the loops below never index past either vector.
        ASSERT_EQ(d.keywords.size(), k.words.size());
        for (std::size_t i = 0; i < k.words.size(); ++i) EXPECT_EQ(d.keywords[i], k.words[i]);
        ASSERT_EQ(d.codes.size(), k.codes.size());
        for (std::size_t i = 0; i < k.codes.size(); ++i) EXPECT_EQ(d.codes[i], k.codes[i]);
    }
}

}  // namespace
}  // namespace ruz::test
