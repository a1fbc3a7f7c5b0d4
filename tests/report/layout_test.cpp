// The layouts the report reads from the generated assembler files: bytes per
// label and per section, worked out by hand from the directives' sizes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/layout.h"

namespace ruz::test {
namespace {

// One expected entry: a label, the section it falls in ("" before any .SECTION) and the bytes
// counted under it.
struct Table {
    std::string label, section;
    std::uint64_t bytes;
};

// The message streamed on each failure, the assembler text, the entries expected in their order,
// and the expected grand total.
struct LayoutCase {
    const char* what;
    std::string text;
    std::vector<Table> tables;
    std::uint64_t total;
};

TEST(Layout, BytesOfEachLabelWorkedOutByHand) {
    // Sizes per operand, as these cases use them: .BYTE 1, .WORD 2, .ADDR 3, .LWORD 4. For
    // example, the first case gives 3 for the three .BYTE operands plus 2 * 2 for ".WORD (A, B),
    // C", which is 7.
    const LayoutCase cases[] = {
        {"operands counted by commas outside parentheses, not in the comment",
         "\t.SECTION\tROM_A, ROMDATA\nT1:\n\t.BYTE\t1, 2, 3\n\t.WORD\t(A, B), C ; x, y\n",
         {{"T1", "ROM_A", 3 + 2 * 2}},
         7},
        {"commas far into a long line",
         "L:\t.LWORD\t_a_long_symbol_name, _another_long_one, _third\n",
         {{"L", "", 3 * 4}},
         12},
        {"a comma in the comment only", "C:\n\t.BYTE\t(TA_WMUL+TA_TFIFO) ; a, b\n", {{"C", "", 1}}, 1},
        {"the last line without its end", "X:\t.ADDR\ta,b", {{"X", "", 6}}, 6},
        {"lines ending in CR LF", "R:\r\n\t.BYTE\t1\r\n\t.BLKB\t10\r\n", {{"R", "", 11}}, 11},
        {"a block of .if left out, its label too",
         "A:\t.BYTE\t1\n.if\ttest\nB:\n\t.BYTE\t1,2\n.IF\tX\n\t.WORD\t1\n.ENDIF\n\t.WORD\t1\n.endif\n\t.BYTE\t9\n",
         {{"A", "", 2}},
         2},
        {".BLKB of a decimal and a hexadecimal number; of a symbol, nothing",
         "\t.section\tRAM\nS:\t.blkb\t10\nH:\n\t.BLKB\t0AH\n\t.BLKB\t__SIZE*4\n",
         {{"S", "RAM", 10}, {"H", "RAM", 10}},
         20},
        {"equations and lines that start with a symbol but no label",
         "N\t.EQU\t5\nM .BYTE 1\n\t.GLB\tN, M\n;\t.BYTE\t1\n", {}, 0},
        {"a label without bytes, then one with", "A:\nB:\t.BYTE\t1\n\n\t.LWORD\t0, 0\n", {{"B", "", 9}}, 9},
        {"a new section starts a new entry under the same label",
         "T:\t.BYTE\t1\n\t.SECTION\tTWO\n\t.WORD\t2\n",
         {{"T", "", 1}, {"T", "TWO", 2}},
         3},
    };
    for (const LayoutCase& c : cases) {
        const Layout layout = lay_out(c.text);
        EXPECT_EQ(layout.total, c.total) << c.what;
        // The assertion returns from the whole test, so the cases after it are skipped and the
        // loop below never indexes past layout.tables.
        ASSERT_EQ(layout.tables.size(), c.tables.size()) << c.what;
        std::uint64_t sum = 0;
        for (std::size_t i = 0; i < c.tables.size(); ++i) {
            EXPECT_EQ(layout.tables[i].label, c.tables[i].label) << c.what;
            EXPECT_EQ(layout.tables[i].section, c.tables[i].section) << c.what;
            EXPECT_EQ(layout.tables[i].bytes, c.tables[i].bytes) << c.what;
            sum += c.tables[i].bytes;
        }
        // The sum adds the expected bytes, not the measured ones, so this checks that each case's
        // own figures agree with its total.
        EXPECT_EQ(sum, c.total) << c.what;
    }
}

TEST(Layout, SectionsAndThePlacesOfSymbols) {
    const std::string text =
        "\t.SECTION\tS1, DATA\nA:\n\t.BLKB\t4\n\t.SECTION\tS2\nA:\n\t.BLKB\t2\nB:\t.BYTE\t1\n"
        "\t.SECTION\tstack ; the stacks\n\t.BLKB\t__SYS_STACK_SIZ\n\t.SECTION\tS1\n\t.WORD\t1\n";
    const Layout layout = lay_out(text);
    // The .BLKB of __SYS_STACK_SIZ counts nothing, so the stack section gets no bytes. The last
    // .WORD adds 2 to S1.
    EXPECT_EQ(layout.total, 4u + 2 + 1 + 2);
    // "stack" is absent here because it has no bytes. Re-entering S1 adds to its existing entry.
    ASSERT_EQ(layout.sections.size(), 2u);
    EXPECT_EQ(layout.sections.at("S1"), 4u + 2);
    EXPECT_EQ(layout.sections.at("S2"), 2u + 1);
    // A is labelled in both S1 and S2.
    EXPECT_EQ(layout.section_of("A"), "S1");  // the first place counts
    EXPECT_EQ(layout.section_of("B"), "S2");
    // The symbol is only an operand, yet it has a place, and the section name stops before the
    // comment.
    EXPECT_EQ(layout.section_of("__SYS_STACK_SIZ"), "stack");
    EXPECT_EQ(layout.section_of("C"), "");

    // Leaving the places out empties section_of but leaves the byte counts unchanged.
    const Layout without = lay_out(text, Places::left_out);
    EXPECT_TRUE(without.places.empty());
    EXPECT_EQ(without.total, layout.total);
    EXPECT_EQ(without.section_of("A"), "");
}

}  // namespace
}  // namespace ruz::test
