/*
 * Tests expression evaluation and the grammar by parsing small texts through ReaderTest and
 * checking the model, the parse result and the exact messages with their lines. ExpressionTest
 * evaluates an expression as a task default's exinf in 32-bit unsigned arithmetic. GrammarTest
 * covers where syntax errors are placed, forms refused while the parse reads on, fatal endings,
 * and the parser's nesting bound.
 */
#include <gtest/gtest.h>

#include "reader_fixture.h"

namespace ruz::test {
namespace {

class ExpressionTest : public ReaderTest {
protected:
    // The value of `expr` as a task default's exinf (a field without checks).
    Word eval(const std::string& expr) {
        // Each call resets the model but not the message capture, so the zero-divide tests collect
        // one message per case in order.
        init_model();
        // Each expression's line numbers count from 1 again.
        current_line = 1;
        EXPECT_EQ(parse("task[] { exinf = " + expr + "; };"), 0) << expr;
        // parse() reads as the default file, and the value is read back from the task kind's
        // default fields.
        return model.kind(Kind::task).kind_default.fields[taskf::exinf];
    }
};

TEST_F(ExpressionTest, PrecedenceAssociativityAndUnsignedArithmetic) {
    // Worked results in 32-bit unsigned words: 1-2-3 is (1-2)-3 = 2^32-4. In -8/2, the negation
    // comes first (4294967288), then the unsigned divide gives 2147483644. 65536*65536 wraps to 0,
    // so adding 7 gives 7. 100H/0x10%3 is 256/16 = 16, then 16%3 = 1.
    const std::pair<const char*, Word> cases[] = {
        {"1-2-3", 4294967292u},
        {"2+3*4", 14},
        {"12/2*3", 18},
        {"7%4*2", 6},
        {"-2+3", 1},
        {"-8/2", 2147483644u},
        {"(1+2)*3", 9},
        {"2*-3", 4294967290u},
        {"--5", 5},
        {"-(2+3)*2", 4294967286u},
        {"0-1", 0xFFFFFFFFu},
        {"65536*65536+7", 7},
        {"100H/0x10%3", 1},
        {"((((42))))", 42},
    };
    for (const auto& [expr, value] : cases) EXPECT_EQ(eval(expr), value) << expr;
    // No expression here, wrapping ones included, may draw a message.
    EXPECT_EQ(messages(), "");
}

// A division needs no token after its right operand (nothing binds tighter),
// so a zero divide shows the line of the operand's last token.
TEST_F(ExpressionTest, ZeroDivideGivesTheLeftOperandAtTheLineOfTheRightOperand) {
    // A zero divisor yields the left operand and evaluation goes on: "7/\n0\n*\n2" gives 7*2 = 14,
    // and the last case gives -7 as 4294967289, plus 1.
    const std::pair<const char*, Word> cases[] = {
        {"7/0\n", 7},              // line 1, not the ";" on line 2
        {"7%0", 7},                 // line 1
        {"7/\n0\n*\n2", 14},        // line 2: the 0, not the "*" after it
        {"7/(\n0\n)\n", 7},         // line 3: the ")"
        {"1+\n-7\n%\n-\n0\n", 4294967290u},  // line 5; (-7)%(-0) = -7, plus 1
    };
    for (const auto& [expr, value] : cases) EXPECT_EQ(eval(expr), value) << expr;
    // One message per case in case order, since eval never clears the capture.
    EXPECT_EQ(messages(), error("zero divide error", 1) + error("zero divide error", 1) +
                              error("zero divide error", 2) + error("zero divide error", 3) +
                              error("zero divide error", 5));
}

TEST_F(ExpressionTest, ZeroDivideInBracketsComesBeforeTheNextTokensMessages) {
    EXPECT_EQ(parse_user("task[7/\n0\n] { exinf = 1; };"), 0);
    EXPECT_EQ(parse_user("task[] { exinf = 7/0\n12abc; };"), 1);
    EXPECT_EQ(messages(), error("zero divide error", 2) + error("zero divide error", 1) +
                              error("illegal number expression --> <12abc>", 2) + error("syntax error", 2));
}

TEST_F(ExpressionTest, UnaryPlusIsASyntaxError) {
    // A leading "+" is not accepted, unlike the unary minus above.
    EXPECT_EQ(parse("task[] { exinf = +5; };"), 1);
    EXPECT_EQ(messages(), error("syntax error", 1));
}

class GrammarTest : public ReaderTest {};

TEST_F(GrammarTest, EmptyFilesAndLoneSemicolonsAreValid) {
    EXPECT_EQ(parse(""), 0);
    // A "//" comment and bare semicolons make up a valid file with no messages.
    EXPECT_EQ(parse("// nothing\n;\n;;"), 0);
    EXPECT_EQ(messages(), "");
}

TEST_F(GrammarTest, EmptySystemBlockIsValidAndDoesNothing) {
    EXPECT_EQ(parse_user("system { };"), 0);
    // No given bit is set by a block without statements.
    EXPECT_EQ(model.system.given, 0u);
    EXPECT_EQ(messages(), "");
}

TEST_F(GrammarTest, SyntaxErrorsAtTheTokenThatDoesNotFit) {
    const std::pair<const char*, int> cases[] = {
        {"system { }", 1},                              // end of input instead of ";"
        {"system { }\n\n", 3},                          // the end is on line 3
        {"task\n{ };", 2},                              // no brackets
        {"system { ; };", 1},                           // no empty statement in a block
        {"system { stack_size = abc; };", 1},           // a symbol where only a number fits
        {"clock {\n mpu_clock = 20; };", 2},            // a number where a frequency is needed
        {"task[] { name = a\n b; };", 2},               // one symbol only
        {"system { stack_size = 1 2; };", 1},
        {"task[1+] { };", 1},
        {"task[(1] { };", 1},
        {"task[1)] { };", 1},
        {"system { stack_size = 5ms; };", 1},
        {"interrupt_vector[1] ;", 1},
        {"}", 1},
        {"task[] { priority = name; };", 1},            // two field keywords
        {"flag[] { name = task; };", 1},                // a definition keyword as value
    };
    for (const auto& [text, line] : cases) {
        // Fresh state per case, so the capture holds only this case's message.
        restart();
        EXPECT_EQ(parse_user(text), 1) << text;
        EXPECT_EQ(messages(), error("syntax error", line)) << text;
    }
}

TEST_F(GrammarTest, FieldKeywordOfAnotherKindIsAStrayWord) {
    EXPECT_EQ(parse_user("task[] {\n max_task = 1; };"), 1);
    EXPECT_EQ(messages(), error("unknown token --> <max_task>", 2) + error("syntax error", 2));
}

TEST_F(GrammarTest, NothingAfterTheFirstSyntaxErrorIsRead) {
    std::string text;
    for (int line = 1; line <= 50; ++line) {
        if (line == 5) text += "task[] { exinf = ; };\n";
        else if (line == 9) text += "task[] { priority = 0; };\n";
        else text += "task[] { entry_address = f" + std::to_string(line) + "; };\n";
    }
    EXPECT_EQ(parse_user(text), 1);
    EXPECT_EQ(messages(), error("syntax error", 5));
    EXPECT_EQ(model.kind(Kind::task).count, 4u);
    EXPECT_EQ(current_line, 5u);
}

// A NUL byte is an error at its line, and the definitions after it are
// read: nothing after it is lost without a word.
TEST_F(GrammarTest, NulIsAnErrorAndTheFileGoesOn) {
    // The length 63 makes the string keep the NUL and the 31 bytes after it, which a C-string
    // constructor would cut off.
    parse_user(std::string("task[] { entry_address = a; };\n\0 task[] { entry_address = b; };", 63));
    EXPECT_EQ(model.kind(Kind::task).count, 2u);
    EXPECT_EQ(messages(), error("illegal character code --> <0>", 2));
}

TEST_F(GrammarTest, StatementActionsRunAtTheirSemicolon) {
    EXPECT_EQ(parse_user("system {\n stack_size\n =\n 5\n ;\n stack_size = 7; };"), 0);
    EXPECT_EQ(messages(), error("illegal system.stack_size --> <5>", 5) +
                              warning("Already definition system.stack_size", 6));
}

TEST_F(GrammarTest, RefusedFormsReportSyntaxErrorAndTheParseGoesOn) {
    EXPECT_EQ(parse_user("system { timeout = 5;\n priority = 0; };\nclock { timer = 10ms; IPL = 1ms; mpu_clock = x; };"),
              0);
    EXPECT_EQ(messages(), error("syntax error", 1) + error("illegal system.priority --> <0>", 2) +
                              error("syntax error", 3) + error("syntax error", 3) + error("syntax error", 3));
    // The refused timeout neither stores a value nor sets its given bit.
    EXPECT_EQ(model.system.values[sysf::timeout], 0u);
    EXPECT_EQ(model.system.given & (1u << sysf::timeout), 0u);
}

TEST_F(GrammarTest, TimeValuesAreCheckedThenRefused) {
    // alarm_hand.name refuses times, but each part is range-checked first: 1:2:3 is only refused,
    // while a first part of 32768 or a second part of 65536 also draws "illegal time".
    EXPECT_EQ(parse_user("alarm_hand[] {\n"
                         " name = 1:2:3;\n"
                         " name = 32768:0:0;\n"
                         " name = 1:65536; };"),
              0);
    EXPECT_EQ(messages(), error("syntax error", 2) + error("illegal time --> <32768:0:0>", 3) + error("syntax error", 3) +
                              error("illegal time --> <1:65536>", 4) + error("syntax error", 4));
}

TEST_F(GrammarTest, TimePartsPrintSigned) {
    // A single number is a one-part time and is checked the same way; -1 is printed with its sign,
    // not as an unsigned word.
    EXPECT_EQ(parse_user("alarm_hand[] { name = 65536; };\nalarm_hand[] { name = -1:0:0; };"), 0);
    EXPECT_EQ(messages(), error("illegal time --> <65536>", 1) + error("syntax error", 1) +
                              error("illegal time --> <-1:0:0>", 2) + error("syntax error", 2));
}

TEST_F(GrammarTest, BracketsGiveTheIdAndTheOmittedFlag) {
    // The bracket expression 2+1 gives id 3; empty brackets give id 0 and set id_omitted.
    EXPECT_EQ(parse_user("task[2+1] { entry_address = a; };"), 0);
    EXPECT_FALSE(model.id_omitted);
    EXPECT_EQ(parse_user("task[] { entry_address = b; };"), 0);
    EXPECT_TRUE(model.id_omitted);
    auto& list = model.kind(Kind::task).list;
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->id, 3u);
    EXPECT_EQ(list[1]->id, 0u);
}

TEST_F(GrammarTest, EmptyVectorNumberIsFatalAtTheClosingBracket) {
    EXPECT_EQ(parse_user("interrupt_vector[\n] { entry_address = x; os_int = NO; };"), std::nullopt);
    EXPECT_EQ(ended, 162);
    EXPECT_EQ(messages(), error("you must define vector number", 2));
}

TEST_F(GrammarTest, VectorAssignmentsAndEmptyVectorBlocksAreRefused) {
    // Assigning to a vector in any form, and a vector block with no statements, each draw a syntax
    // error on their own line, the parse reads on, and no vector is recorded.
    EXPECT_EQ(parse_user("interrupt_vector[3] = x;\ninterrupt_vector[3] = ;\ninterrupt_vector[3] = 1+2;\n"
                         "interrupt_vector[3] { };"),
              0);
    EXPECT_EQ(messages(), error("syntax error", 1) + error("syntax error", 2) + error("syntax error", 3) +
                              error("syntax error", 4));
    EXPECT_EQ(model.vector_count, 0u);
}

TEST_F(GrammarTest, DefinitionsInAnyOrderWithLoneSemicolons) {
    // Kinds may come in any order, with lone semicolons before, between and after definitions.
    EXPECT_EQ(parse_user(";task[] { entry_address = a; };; semaphore[1] { name = s; };\n"
                         "task[] { entry_address = b; }; clock { IPL = 3; }; system { priority = 4; };"),
              0);
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(model.kind(Kind::task).count, 2u);
    EXPECT_EQ(model.kind(Kind::semaphore).count, 1u);
}

// Nesting that the original parser's bounded stacks could not hold ends the
// parse with its overflow message; the program's own stack is not at risk.
TEST_F(GrammarTest, DeepNestingOverflowsTheParserStack) {
    for (const char* open : {"(", "-", "1+("}) {
        restart();
        std::string text = "task[] { exinf = ";
        for (int i = 0; i < 100000; ++i) text += open;
        EXPECT_EQ(parse(text + "1; };"), 1) << open;
        EXPECT_EQ(messages(), error("yacc stack overflow", 1)) << open;
    }
}

TEST_F(GrammarTest, NestingWithinTheBoundIsAccepted) {
    std::string text = "task[] { exinf = ";
    // 2000 levels of "-(1+" stay within the bound and evaluate without messages.
    for (int i = 0; i < 2000; ++i) text += "-(1+";
    text += "5";
    for (int i = 0; i < 2000; ++i) text += ")";
    EXPECT_EQ(parse(text + "; };"), 0);
    EXPECT_EQ(messages(), "");
    // -(1 + -(1 + ... -(1 + 5))): an even number of negations gives 5.
    EXPECT_EQ(model.kind(Kind::task).kind_default.fields[taskf::exinf], 5u);
}

}  // namespace
}  // namespace ruz::test
