/*
 * Tests number conversion and the scanner. number_value is checked on its own for every base,
 * suffix, frequency and millisecond form, and for malformed text. ScannerTest writes text to a
 * temporary file, calls scanner_open, closes the file before reading any token, then prints
 * next_token's tokens as short words until the end. Scanner state is kept between scan calls
 * within one test: the current kind, the after-equals flag and current_line all carry on until
 * restart().
 */
#include <gtest/gtest.h>

#include "reader/number.h"
#include "reader/scanner.h"
#include "reader_fixture.h"

namespace ruz::test {
namespace {

// For malformed text, `value` is what was read before the fault.
struct NumberCase {
    const char* text;
    NumberKind kind;
    Word value;
    bool malformed;
};

TEST(NumberValue, EveryFormAndSuffix) {
    using NK = NumberKind;
    // Examples: the H suffix and 0x give hex (1FH = 31), a leading 0 or an o suffix gives octal
    // (017 = 15), and B gives binary (101B = 5). Decimal wraps modulo 2^32 (4294967297 gives 1).
    // MHz gives hertz (24.576MHz = 24576000), and ms gives microseconds truncated (0.0015ms gives
    // 1). Lowercase "mhz" is malformed.
    const NumberCase cases[] = {
        {"100", NK::number, 100, false},
        {"0x1F", NK::number, 31, false},
        {"0X1f", NK::number, 31, false},
        {"1FH", NK::number, 31, false},
        {"1fh", NK::number, 31, false},
        {"017", NK::number, 15, false},
        {"17o", NK::number, 15, false},
        {"17O", NK::number, 15, false},
        {"101B", NK::number, 5, false},
        {"101b", NK::number, 5, false},
        {"0", NK::number, 0, false},
        {"0FFFFFFFFH", NK::number, 0xFFFFFFFFu, false},
        {"4294967295", NK::number, 4294967295u, false},
        {"4294967296", NK::number, 0, false},
        {"4294967297", NK::number, 1, false},
        {"12abc", NK::number, 12, true},
        {"1.5", NK::number, 1, true},
        {"08", NK::number, 0, true},
        {"12b", NK::number, 1, true},
        {"1G2H", NK::number, 1, true},
        {"0101B", NK::number, 0, true},
        {"5mhz", NK::number, 5, true},
        {"20MHz", NK::frequency, 20000000, false},
        {"24.576MHz", NK::frequency, 24576000, false},
        {"1MHz", NK::frequency, 1000000, false},
        {"2xMHz", NK::frequency, 2000000, false},
        {"10ms", NK::milliseconds, 10000, false},
        {"1.5ms", NK::milliseconds, 1500, false},
        {"1ms", NK::milliseconds, 1000, false},
        {"0.0015ms", NK::milliseconds, 1, false},
    };
    for (const NumberCase& c : cases) {
        NumberValue v = number_value(c.text);
        EXPECT_EQ(v.kind, c.kind) << c.text;
        EXPECT_EQ(v.value, c.value) << c.text;
        EXPECT_EQ(v.malformed, c.malformed) << c.text;
    }
}

// The tokens of `text`, one word each: D:keyword F:field S:symbol N<number>
// Hz<n> us<n> C<char>, and $ for the end.
class ScannerTest : public ReaderTest {
protected:
    // max_tokens bounds the loop should an end token never come.
    std::string scan(const std::string& text, int max_tokens = 100) {
        std::FILE* f = std::tmpfile();
        std::fwrite(text.data(), 1, text.size(), f);
        std::rewind(f);
        scanner_open(f);
        // The file is closed before any token is read, so the test relies on scanner_open having
        // taken the whole text.
        std::fclose(f);
        std::string out;
        for (int i = 0; i < max_tokens; ++i) {
            Token t = next_token();
            if (!out.empty()) out += ' ';
            out += describe(t);
            // The end token is printed as "$" and stops the loop.
            if (t.kind == Tok::end) break;
        }
        return out;
    }

    static std::string describe(const Token& t) {
        switch (t.kind) {
            case Tok::end: return "$";
            case Tok::definition: return std::string("D:") + kind_keyword(t.def);
            case Tok::field: return std::string("F:") + kind_keyword(t.field->kind) + "." + t.field->word;
            case Tok::symbol: return "S:" + *text_of(t.value);
            case Tok::number: return "N" + std::to_string(t.value);
            case Tok::frequency: return "Hz" + std::to_string(t.value);
            case Tok::milliseconds: return "us" + std::to_string(t.value);
            case Tok::character:
                // Printable ASCII shows as the character; every other code shows as "C#" and its
                // decimal value.
                if (t.ch >= 0x21 && t.ch < 0x7F) return std::string("C") + static_cast<char>(t.ch);
                return "C#" + std::to_string(t.ch);
        }
        return "?";
    }
};

TEST_F(ScannerTest, NumbersInTheTokenStream) {
    EXPECT_EQ(scan("100 0x1F 1fh 017 17o 101B 20MHz 1.5ms"), "N100 N31 N31 N15 N15 N5 Hz20000000 us1500 $");
    EXPECT_EQ(messages(), "");
}

TEST_F(ScannerTest, MalformedNumbersReportError140AndGiveTheValueReadSoFar) {
    // Each malformed number still yields a number token holding the value read so far, and draws
    // its message at its own line.
    EXPECT_EQ(scan("12abc\n1.5\n08\n0101B"), "N12 N1 N0 N0 $");
    EXPECT_EQ(messages(), error("illegal number expression --> <12abc>", 1) +
                              error("illegal number expression --> <1.5>", 2) +
                              error("illegal number expression --> <08>", 3) +
                              error("illegal number expression --> <0101B>", 4));
}

TEST_F(ScannerTest, WordsAfterEqualsAreSymbolsUpToTheSemicolon) {
    // After "=", every word up to ";" is a symbol, even "FFH", "R0,R1", "func()" or "$x". After
    // ";", a bare "FFH" is an unknown token, draws a message and yields no token.
    EXPECT_EQ(scan("= FFH R0,R1 func() $x ,a ; FFH"), "C= S:FFH S:R0,R1 S:func() S:$x S:,a C; $");
    EXPECT_EQ(messages(), error("unknown token --> <FFH>", 1));
}

TEST_F(ScannerTest, CommaInsideAWordButNotAfterABlank) {
    // A blank splits the words, and the comma stays with "R0".
    EXPECT_EQ(scan("= R0, R1;"), "C= S:R0, S:R1 C; $");
}

TEST_F(ScannerTest, SlashBetweenWordsAndComments) {
    // A single "/" between words is its own character token, while "//" starts a comment to the
    // end of the line, even right after a word, as in "c//d".
    EXPECT_EQ(scan("= a/b; // a comment = x\n= c//d\n;"), "C= S:a C/ S:b C; C= S:c C; $");
    EXPECT_EQ(messages(), "");
}

TEST_F(ScannerTest, LinesCountEveryLineFeedIncludingThoseEndingComments) {
    EXPECT_EQ(scan("// one\n\n// three\n   stray"), "$");
    EXPECT_EQ(messages(), error("unknown token --> <stray>", 4));
    EXPECT_EQ(current_line, 4u);
}

TEST_F(ScannerTest, BlankCommentOnlyFilesEndAtOnce) {
    EXPECT_EQ(scan(" \t\n// c\n\n// last line without a line feed"), "$");
    EXPECT_EQ(scan(""), "$");
    EXPECT_EQ(messages(), "");
}

TEST_F(ScannerTest, KeywordsAreCaseSensitive) {
    // Keywords match case: "System" before "=" is unknown, and after "=" it is a plain symbol.
    EXPECT_EQ(scan("System system = System;"), "D:system C= S:System C; $");
    EXPECT_EQ(messages(), error("unknown token --> <System>", 1));
}

TEST_F(ScannerTest, FieldKeywordsBelongToTheCurrentDefinition) {
    // After "=", a field word of the current kind is still a field and a definition word is still
    // a definition, but another kind's field word is a symbol. After ";", max_task is unknown. In
    // a flag block, stack_size yields no token.
    EXPECT_EQ(scan("task priority = name; entry_address = max_task; name = task; max_task"),
              "D:task F:task.priority C= F:task.name C; F:task.entry_address C= S:max_task C; "
              "F:task.name C= D:task C; $");
    EXPECT_EQ(messages(), error("unknown token --> <max_task>", 1));
    EXPECT_EQ(scan("flag name stack_size"), "D:flag F:flag.name $");
}

TEST_F(ScannerTest, ContextAndEqualsCarryOverToTheNextFile) {
    // The first scan ends right after "=", so the next file starts in a clock block after an
    // equals sign: IPL is a clock field and A0 is a symbol.
    scan("clock { timer =");
    EXPECT_EQ(current_context(), Kind::clock);
    EXPECT_TRUE(after_equals());
    EXPECT_EQ(scan("IPL A0 ;"), "F:clock.IPL S:A0 C; $");
    EXPECT_FALSE(after_equals());
}

// LF, CR LF and a lone CR each end one line; a byte-order mark at the start
// of the file is skipped, one elsewhere is an illegal character.
TEST_F(ScannerTest, LineEndsAndByteOrderMark) {
    // No restart between these scans, so the count goes 3 (two CR LF), then 6 (three lone CRs),
    // then 7 (the CR ending the comment).
    EXPECT_EQ(scan("= a\r\nb\r\n"), "C= S:a S:b $");
    EXPECT_EQ(current_line, 3u);
    // The count goes on from one scan to the next.
    EXPECT_EQ(scan("= a\rb\r\r"), "C= S:a S:b $");
    EXPECT_EQ(current_line, 6u);
    EXPECT_EQ(scan("// comment\r= x"), "C= S:x $");
    EXPECT_EQ(current_line, 7u);
    // The three bytes at the start of a file yield no token and no message.
    EXPECT_EQ(scan("\xEF\xBB\xBF= x"), "C= S:x $");
    EXPECT_EQ(messages(), "");
}

// A NUL or 0xFF byte is error 139 at its line, wherever it stands (between
// tokens, ending a word or a number, in a comment); the text after it is
// read on.
TEST_F(ScannerTest, NulAndByteFFAreErrorsAtTheirLine) {
    // The second line's message is for the FF byte that follows the line feed in the last case.
    const std::string nul = error("illegal character code --> <0>", 1);
    const std::string ff = error("illegal character code --> <255>", 1);
    const std::string ff2 = error("illegal character code --> <255>", 2);
    struct Case {
        std::string in, tokens, messages;
    } cases[] = {
        {std::string("= a\0 b", 6), "C= S:a S:b $", nul},
        {std::string("= a\0b", 5), "C= S:a S:b $", nul},
        {"= ab\xFF" "cd 12\xFF" "3 ;", "C= S:ab S:cd N12 N3 C; $", ff + ff},
        {"= ab \xFF cd", "C= S:ab S:cd $", ff},
        {"// x \xFF\n = cd", "C= S:cd $", ff},
        {std::string("// x \0\n = cd", 12), "C= S:cd $", nul},
        {"= a\n\xFF", "C= S:a $", ff2},
    };
    // Fresh state per case, so each case's messages and lines stand alone.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tokens);
        restart();
        EXPECT_EQ(scan(c.in), c.tokens);
        EXPECT_EQ(messages(), c.messages);
    }
}

TEST_F(ScannerTest, HighBytesAreSingleCharacters) {
    // Each of these high bytes splits the word it stands in and becomes a character token, with no
    // message.
    EXPECT_EQ(scan("= a\x80" "b \xFE"), "C= S:a C#128 S:b C#254 $");
}

TEST_F(ScannerTest, EndOfInputRepeats) {
    // After the end, further calls keep returning the end token.
    scan("");
    EXPECT_EQ(next_token().kind, Tok::end);
    EXPECT_EQ(next_token().kind, Tok::end);
}

TEST_F(ScannerTest, LongWordsAndNumbersAreReadWhole) {
    // The 5000-byte word comes back whole; 600 binary ones wrap to their low 32 bits, which are
    // all ones.
    std::string word(5000, 'w');
    std::string digits(600, '1');
    EXPECT_EQ(scan("= " + word + " " + digits + "b"), "C= S:" + word + " N" + std::to_string(0xFFFFFFFFu) + " $");
}

}  // namespace
}  // namespace ruz::test
