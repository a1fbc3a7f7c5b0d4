// The canonical layout of configuration files: small texts whose layout is
// worked out by hand from the rules of reader/format.h, and texts that do
// not scan or parse, which are refused with the line where they stop.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "base/diag.h"
#include "reader/configurations.h"
#include "reader/format.h"
#include "reader/keywords.h"
#include "reader/scanner.h"

namespace ruz {
namespace {

// One formatting case: a label for the trace, the input and the exact layout expected.
struct LayoutCase {
    const char* what;
    std::string input, expected;
};

// As in the first case, statements are indented four blanks and each = is aligned after the
// longest field name. stack_size, with 10 letters, gets one blank before =, and priority, with 8,
// gets three.
TEST(Format, HandWorkedLayouts) {
    const LayoutCase cases[] = {
        {"indentation and the column of =", "system{stack_size=300H;priority=12;};",
         "system {\n    stack_size = 300H;\n    priority   = 12;\n};\n"},
        {"comments at line ends and on lines of their own, blank lines as one",
         "// head\n\n\n\nclock { // the clock\n  // own line\n  IPL=3; // trail\n};\n\n\n\n// tail\n",
         "// head\n\nclock { // the clock\n    // own line\n    IPL = 3; // trail\n};\n\n// tail\n"},
        {"brackets trimmed, blanks inside a value kept as one, the empty value, a lone ;",
         "task [ 1 + 2 ]{context = R0,   R1 ;name=;};;",
         "task[1 + 2] {\n    context = R0, R1;\n    name    = ;\n};\n;\n"},
        {"no blank where the text has none", "task[]{context=R0,R1;stack_size=1+2*3;};",
         "task[] {\n    context    = R0,R1;\n    stack_size = 1+2*3;\n};\n"},
        {"a comment inside a statement", "system {\n  priority = 1 + // why\n  2;\n};\n",
         "system {\n    priority = 1 + // why\n        2;\n};\n"},
        {"a vector assignment; CR LF; blank lines kept inside, none after { or before }",
         "interrupt_vector[ 5 ]=f;\r\nsemaphore[]{\r\n\r\nname = s;\r\n\r\n\r\nmax_count = 2;\r\n\r\n};\r\n",
         "interrupt_vector[5] = f;\nsemaphore[] {\n    name      = s;\n\n    max_count = 2;\n};\n"},
        {"a statement over several lines is one line", "flag[1] {\nname\n=\nF\n;\n}\n;",
         "flag[1] {\n    name = F;\n};\n"},
        {"an empty block", "system { };", "system {\n};\n"},
        {"nothing", " \n\t\n", ""},
        {"comments only, blanks at their ends dropped", "  // a  \n\n\n//b", "// a\n\n//b\n"},
        {"a byte-order mark stays", "\xEF\xBB\xBF" "clock{IPL=3;};", "\xEF\xBB\xBF" "clock {\n    IPL = 3;\n};\n"},
        {"definitions one after another", "clock{IPL=3;};system{priority=1;};",
         "clock {\n    IPL = 3;\n};\nsystem {\n    priority = 1;\n};\n"},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.what);
        const FormatResult r = format_configuration(c.input);
        // ASSERT ends the whole test at the first refusal, since r.text is then no layout to
        // compare.
        ASSERT_TRUE(r.ok) << "refused at line " << r.error_line;
        EXPECT_EQ(r.text, c.expected);
        // Formatting the formatted text changes nothing.
        const FormatResult again = format_configuration(r.text);
        ASSERT_TRUE(again.ok);
        EXPECT_EQ(again.text, r.text);
    }
}

// A text the formatter must refuse, with the line that error_line should report.
struct RefusedCase {
    const char* what;
    std::string input;
    uint32_t line;
};

TEST(Format, RefusesTextsThatDoNotScanOrParse) {
    const RefusedCase cases[] = {
        {"a missing ;", "system {\n  stack_size = 1\n};\n", 3},
        {"a missing ; after the block", "system { stack_size = 1; }", 1},
        {"a field of no such name", "clock { IPL = 3; };\nsystem {\n  bogus = 1;\n};", 3},
        {"a field of another kind", "clock { priority = 3; };", 1},
        {"a malformed number", "system {\n  priority = 12abc;\n};", 2},
        {"a stray word between definitions", "clock { IPL = 3; };\nstray\n", 2},
        {"a numbered kind without brackets", "task { };", 1},
        {"a single block with brackets", "system[1] { };", 1},
        {"an empty vector number", "interrupt_vector[] { os_int = NO; };", 1},
        {"a definition keyword as a value", "flag[1] {\n  name = task;\n};", 2},
        {"a field keyword of the block as a value", "task[1] { priority = name; };", 1},
        {"a byte that is no text", "clock { IPL = 3; };\n// \xFF\n", 2},
        {"a character out of place", "clock { IPL = 3 # 4; };", 1},
        {"a block not closed", "clock { IPL = 3;\n", 2},
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.what);
        const FormatResult r = format_configuration(c.input);
        EXPECT_FALSE(r.ok) << r.text;
        EXPECT_EQ(r.error_line, c.line);
    }
}

// The tokens the scanner reads from `text`: kind and text as written.
std::vector<std::pair<Tok, std::string>> tokens_of(const std::string& text) {
    // Calling reset_run_state before and after keeps the scanner's state from passing between this
    // call, the formatter and other tests.
    reset_run_state();
    scanner_open_text(text);
    std::vector<std::pair<Tok, std::string>> out;
    // Reads until Tok::end, copying each token's text into a std::string so that out holds its own
    // texts after the state is reset.
    for (Token t = next_token(); t.kind != Tok::end; t = next_token())
        out.emplace_back(t.kind, std::string(scanned_text(t.span.begin, t.span.end)));
    reset_run_state();
    return out;
}

// Texts of blocks, statements and values of every kind, with blanks, line
// ends and comments (or nothing) between any two tokens, drawn from `seed`:
// whenever such a text is formatted, the scanner reads the same tokens from
// the formatted text, and formatting it again changes nothing.
TEST(Format, KeepsTheScannersTokensOfRandomTexts) {
    // Separators that may fall between any two tokens: nothing, blanks, a tab, lone CR, LF, CR LF,
    // a run of line ends, and comments at a line end or on a line of their own.
    static const char* const between[] = {"", " ", "  ", "\t", "\n", "\r\n", "\n\n\n", " // c \n", "\n// own\n", "\r"};
    // The values cover several number forms, expressions, register lists with and without blanks,
    // symbols, a keyword, the empty value, and texts such as a,b c.
    static const char* const values[] = {"1",   "0x1F", "17o",  "101B", "20MHz", "10ms", "1+2*3", "-(4)", "a/b",
                                         "7%3", "1:2:3", "R0,R1", "R0 , R1", "f()", "_sym", "$x", "NO", "",
                                         "1 - - 2", "((1))", "x", "a,b c"};
    // A fixed seed makes every run draw the same 3000 texts, so a failure can be replayed.
    std::uint32_t state = 12345;
    const auto next = [&](std::uint32_t n) {
        // A linear congruential step modulo 2^32 through unsigned wraparound. next(n) drops the
        // low eight bits before reducing the result into 0 to n-1.
        state = state * 1664525u + 1013904223u;
        return (state >> 8) % n;
    };
    int formatted = 0;
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        const auto gap = [&] { text += between[next(std::size(between))]; };
        // Each text has one to four definitions.
        const int blocks = 1 + static_cast<int>(next(4));
        for (int b = 0; b < blocks; ++b) {
            // Any kind, numbered or not, may be drawn, and its keyword is written.
            const Kind kind = static_cast<Kind>(next(kind_count));
            gap();
            text += kind_keyword(kind);
            gap();
            if (is_numbered(kind) || kind == Kind::interrupt_vector) {
                text += "[";
                gap();
                // The number is left out one time in three, except for interrupt_vector, and
                // otherwise runs from 0 to 299.
                text += next(3) == 0 && kind != Kind::interrupt_vector ? "" : std::to_string(next(300));
                gap();
                text += "]";
                gap();
            }
            text += "{";
            // Each block has zero to four statements, each using a field keyword of the drawn
            // kind.
            for (int f = static_cast<int>(next(5)); f > 0; --f) {
                std::vector<const FieldKeyword*> fields;
                for (int i = 0; i < field_keyword_count(); ++i)
                    if (field_keyword_at(i).kind == kind) fields.push_back(&field_keyword_at(i));
                gap();
                text += fields[next(static_cast<std::uint32_t>(fields.size()))]->word;
                gap();
                text += "=";
                gap();
                text += values[next(std::size(values))];
                gap();
                text += ";";
            }
            gap();
            text += "}";
            gap();
            text += ";";
            // One time in five an extra lone ; follows the definition.
            if (next(5) == 0) text += ";";
        }
        gap();
        SCOPED_TRACE(text);
        const FormatResult r = format_configuration(text);
        // Texts the formatter refuses are skipped; only formatted ones are counted.
        if (!r.ok) continue;
        ++formatted;
        // Formatting must leave the scanner's sequence of token kinds and texts unchanged.
        EXPECT_EQ(tokens_of(r.text), tokens_of(text)) << r.text;
        EXPECT_EQ(format_configuration(r.text).text, r.text);
        // Stops at the first failing text so that one fault does not repeat its failure across the
        // remaining rounds.
        if (HasFailure()) break;
    }
    // Most of them are formatted.
    EXPECT_GT(formatted, 1500);
}

}  // namespace
}  // namespace ruz
