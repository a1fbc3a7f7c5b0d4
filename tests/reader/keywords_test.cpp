/*
 * Checks the keyword table against the field model. Each field keyword's assigning rules must name
 * an in-range field descriptor of its own kind that carries a check. A word used by several kinds
 * must resolve to a separate entry for each current kind, and a definition keyword must still be
 * found from inside another kind.
 */
#include <gtest/gtest.h>

#include "model/fields.h"
#include "reader/keywords.h"

namespace ruz::test {
namespace {

// Walks every field keyword and each of its form rules through the field table of the keyword's
// own kind.
TEST(Keywords, EveryAssignedFieldHasADescriptorOfItsKind) {
    for (int i = 0; i < field_keyword_count(); ++i) {
        const FieldKeyword& kw = field_keyword_at(i);
        for (const FormRule& rule : kw.forms) {
            // Only rules that write a field carry an index into the field table; rules with other
            // effects are skipped.
            if (rule.effect != Effect::assign && rule.effect != Effect::user_assign) continue;
            ASSERT_GE(rule.field, 0) << kw.word;
            // The index must fall inside its own kind's table before field_desc is called with it.
            ASSERT_LT(rule.field, static_cast<int>(field_table(kw.kind).size())) << kw.word;
            EXPECT_NE(field_desc(kw.kind, rule.field).check, Check::none) << kw.word;
        }
    }
}

// "name" belongs to both task and flag, and each current kind yields its own field entry.
TEST(Keywords, SharedFieldWordsAreSeparateEntriesPerKind) {
    auto task_name = find_keyword("name", Kind::task);
    auto flag_name = find_keyword("name", Kind::flag);
    ASSERT_TRUE(task_name && flag_name);
    EXPECT_NE(task_name->field, flag_name->field);
    EXPECT_FALSE(find_keyword("name", Kind::system));
    // With no current kind, a field word is not found at all, while a definition keyword is (see
    // the lookup below).
    EXPECT_FALSE(find_keyword("name", std::nullopt));
    // A definition keyword is found even while a task block is the current context, and it reports
    // its own kind.
    auto def = find_keyword("variable_memorypool", Kind::task);
    ASSERT_TRUE(def);
    EXPECT_TRUE(def->definition);
    EXPECT_EQ(def->kind, Kind::variable_memorypool);
}

}  // namespace
}  // namespace ruz::test
