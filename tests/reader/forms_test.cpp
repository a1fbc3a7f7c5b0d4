// Every field keyword of every kind, and what each value form does with it in
// the default file and in the user's file.
#include <gtest/gtest.h>

#include <sstream>

#include "reader/keywords.h"
#include "reader_fixture.h"

namespace ruz::test {
namespace {

// Accepted value forms per field: N number, S symbol, L symbol list, F
// frequency, M milliseconds, T time, E empty. A trailing "*" marks a form the
// statement refuses with "syntax error" while the parse goes on. The empty
// form's effect: "E" nothing in either file, "E*" refused in both, "Es" / "En"
// error 162 SYMBOL / NUMBER in the user's file only, "Ed" refused in the
// default file only.
struct FieldForms {
    // The definition keyword the field belongs to, compared as text with kind_keyword's names.
    const char* kind;
    const char* field;
    // Space-separated words; expected() reads only a word's first letter (the form) and its second
    // character ("*" or the empty-form effect letter).
    const char* forms;
};

constexpr FieldForms table[] = {
    {"system", "stack_size", "N"},
    {"system", "priority", "N"},
    {"system", "system_IPL", "N S* E*"},
    {"system", "message_pri", "N S* E*"},
    {"system", "timeout", "S N*"},
    {"system", "tic_nume", "N S*"},
    {"system", "tic_deno", "N S*"},
    {"system", "task_pause", "S N"},
    {"maxdefine", "max_task", "N En"},
    {"maxdefine", "max_flag", "N En"},
    {"maxdefine", "max_sem", "N En"},
    {"maxdefine", "max_dtq", "N En"},
    {"maxdefine", "max_mpf", "N En"},
    {"maxdefine", "max_cyh", "N En"},
    {"maxdefine", "max_alh", "N En"},
    {"maxdefine", "max_mpl", "N En"},
    {"maxdefine", "max_mbx", "N En"},
    {"maxdefine", "max_vdtq", "N En"},
    {"chg_service_call_vector", "call_vector_55", "N"},
    {"chg_service_call_vector", "call_vector_58", "N"},
    {"chg_service_call_vector", "call_vector_59", "N"},
    {"chg_service_call_vector", "call_vector_60", "N"},
    {"chg_service_call_vector", "call_vector_61", "N"},
    {"chg_service_call_vector", "call_vector_62", "N"},
    {"chg_service_call_vector", "call_vector_63", "N"},
    {"clock", "mpu_clock", "F S*"},
    {"clock", "timer", "S M* N*"},
    {"clock", "IPL", "N M*"},
    {"task", "entry_address", "S Es"},
    {"task", "stack_size", "N S"},
    {"task", "priority", "N"},
    {"task", "context", "L N* E*"},
    {"task", "initial_start", "S Ed"},
    {"task", "name", "S Es"},
    {"task", "stack_section", "S Ed"},
    {"task", "exinf", "N"},
    {"flag", "name", "S Es"},
    {"flag", "wait_queue", "S"},
    {"flag", "wait_multi", "S"},
    {"flag", "clear_attribute", "S"},
    {"flag", "initial_pattern", "N"},
    {"semaphore", "name", "S Es"},
    {"semaphore", "initial_count", "N"},
    {"semaphore", "max_count", "N"},
    {"semaphore", "wait_queue", "S"},
    {"mailbox", "name", "S Es"},
    {"mailbox", "wait_queue", "S N* Ed"},
    {"mailbox", "message_queue", "S Ed"},
    {"mailbox", "max_pri", "N"},
    {"memorypool", "name", "S Es"},
    {"memorypool", "num_block", "N"},
    {"memorypool", "siz_block", "N"},
    {"memorypool", "section", "S N* Ed"},
    {"memorypool", "wait_queue", "S N* Ed"},
    {"variable_memorypool", "max_memsize", "N En"},
    {"variable_memorypool", "heap_size", "N En"},
    {"variable_memorypool", "mpl_section", "S E*"},
    {"variable_memorypool", "name", "S Es"},
    {"cyclic_hand", "interval_counter", "N"},
    {"cyclic_hand", "start", "S"},
    {"cyclic_hand", "entry_address", "S Es"},
    {"cyclic_hand", "name", "S Es"},
    {"cyclic_hand", "phsatr", "S"},
    {"cyclic_hand", "phs_counter", "N"},
    {"cyclic_hand", "exinf", "N"},
    {"alarm_hand", "name", "S Es T*"},
    {"alarm_hand", "entry_address", "S Es"},
    {"alarm_hand", "exinf", "N"},
    {"dataqueue", "name", "S Es"},
    {"dataqueue", "buffer_size", "N"},
    {"dataqueue", "wait_queue", "S Ed"},
    {"vdataqueue", "name", "S Es"},
    {"vdataqueue", "buffer_size", "N"},
    {"vdataqueue", "wait_queue", "S Ed"},
    {"interrupt_vector", "entry_address", "S Es"},
    {"interrupt_vector", "os_int", "S Es"},
    {"interrupt_vector", "pragma_switch", "S E N*"},
};

TEST(FieldWords, EachKindHasExactlyItsFieldKeywords) {
    // Listed in the order of the Kind enumeration: index k must name static_cast<Kind>(k), which
    // the ASSERT_STREQ below enforces.
    const char* kinds[] = {"system", "maxdefine", "chg_service_call_vector", "clock", "task", "flag", "semaphore", "mailbox",
                           "memorypool", "variable_memorypool", "cyclic_hand", "alarm_hand", "dataqueue", "vdataqueue",
                           "interrupt_vector"};
    // Both totals must be 77, and the counts must also agree kind by kind below, so a keyword
    // added to the code without a row, or a row without a keyword, fails.
    ASSERT_EQ(std::size(table), 77u);
    EXPECT_EQ(field_keyword_count(), 77);
    for (int k = 0; k < kind_count; ++k) {
        const Kind kind = static_cast<Kind>(k);
        ASSERT_STREQ(kind_keyword(kind), kinds[k]);
        int rows = 0;
        for (const FieldForms& f : table) {
            if (std::string(f.kind) != kinds[k]) continue;
            ++rows;
            // Looked up with the row's kind as the current context; the result must be a field
            // entry, not a definition keyword.
            auto m = find_keyword(f.field, kind);
            ASSERT_TRUE(m && !m->definition) << f.kind << "." << f.field;
            EXPECT_EQ(m->field->kind, kind) << f.field;
            EXPECT_STREQ(m->field->word, f.field);
        }
        int in_code = 0;
        // Counts the code's keywords of this kind; the bool comparison adds 0 or 1.
        for (int i = 0; i < field_keyword_count(); ++i) in_code += field_keyword_at(i).kind == kind;
        // Every row was found above, so equal counts mean every keyword of the kind has a row,
        // provided the rows of a kind name distinct fields.
        EXPECT_EQ(in_code, rows) << kinds[k];
    }
}

class FormsTest : public ReaderTest {
protected:
    // What a statement did: "stop" (the parse ended), "refused" (syntax error,
    // the parse went on), "SYMBOL" / "NUMBER" (error 162), or "ok".
    std::string outcome(const FieldForms& f, const std::string& value, bool user) {
        // Each probe starts from a fresh model and an empty capture, so no message from an earlier
        // probe, such as an already-defined warning, can match here.
        restart();
        std::string kind = f.kind;
        // interrupt_vector needs a vector number (empty brackets end the run), numbered kinds get
        // empty brackets, and other kinds get none; find_keyword(kind, {}) finds the definition
        // keyword with no current kind.
        std::string open = kind == "interrupt_vector"                        ? kind + "[1] {"
                           : is_numbered(find_keyword(kind, {})->kind) ? kind + "[] {"
                                                                            : kind + " {";
        std::string text = open + "\n" + f.field + " = " + value + ";\n};";
        std::optional<int> r = user ? parse_user(text) : parse(text);
        std::string m = messages();
        // A nullopt result also compares unequal to 0. Any failure other than a line-2 syntax
        // error returns "?" plus the messages, so the mismatch prints them.
        if (r != 0) return m.find("syntax error near line 2") != std::string::npos ? "stop" : "?" + m;
        // Result 0 with a line-2 syntax error means the statement was refused and the parse read
        // on to the end.
        if (m.find("syntax error near line 2") != std::string::npos) return "refused";
        if (m.find("you must define SYMBOL") != std::string::npos) return "SYMBOL";
        if (m.find("you must define NUMBER") != std::string::npos) return "NUMBER";
        return "ok";
    }

    // The expected outcome from the table row.
    static std::string expected(const FieldForms& f, char sample, bool user) {
        // Returns the first form word beginning with `letter`, or an empty string if none does.
        auto find = [&](char letter) -> std::string {
            std::istringstream all(f.forms);
            std::string w;
            while (all >> w)
                if (w[0] == letter) return w;
            return "";
        };
        std::string w = find(sample);
        if (w.empty() && sample == 'N') w = find('T');  // a number is also a one-part time
        if (w.empty() && sample == 'S') w = find('L');  // one symbol is also a list
        // No form accepts the sample, so the statement must end the parse.
        if (w.empty()) return "stop";
        // Covers "E*" too. Example: system_IPL "N S* E*" with sample 'S' finds "S*", so the
        // expected outcome is "refused" in both files.
        if (w.size() > 1 && w[1] == '*') return "refused";
        if (w == "Es") return user ? "SYMBOL" : "ok";
        if (w == "En") return user ? "NUMBER" : "ok";
        // Example: task.initial_start "S Ed" with an empty value is refused in the default file
        // but accepted in the user's file.
        if (w == "Ed") return user ? "ok" : "refused";
        return "ok";
    }
};

// 77 rows × 7 samples × 2 files makes 1078 separate parses, each from a fresh state.
TEST_F(FormsTest, EveryValueFormOfEveryFieldInBothFiles) {
    // One sample per form letter: "x y" is a two-symbol list, "1:2" a two-part time, and "" the
    // empty form.
    const std::pair<char, const char*> samples[] = {
        {'N', "1"}, {'S', "x"}, {'L', "x y"}, {'F', "1MHz"}, {'M', "1ms"}, {'T', "1:2"}, {'E', ""},
    };
    for (const FieldForms& f : table) {
        for (const auto& [letter, value] : samples) {
            for (bool user : {false, true}) {
                EXPECT_EQ(outcome(f, value, user), expected(f, letter, user))
                    << f.kind << "." << f.field << " = " << value << "; in the " << (user ? "user's" : "default")
                    << " file";
            }
        }
    }
}

}  // namespace
}  // namespace ruz::test
