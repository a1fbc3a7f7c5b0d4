/*
 * Checks the diagnostics layer on its own. Each test builds a Capture, which clears the shared
 * counters and makes sample.cfg the current file. It then calls emit_error, emit_warning or
 * end_run_if_errors and compares the captured text, error_count and last_error_number. Calls that
 * end the run are wrapped in run_end_status, which returns the status the run ended with.
 */
#include <gtest/gtest.h>

#include "base/diag.h"
#include "test_support.h"

namespace ruz::test {
namespace {

using test::run_end_status;

// The messages captured, with fresh diagnostics state.
struct Capture : test::MessageCapture {
    // error_count and the last error number are globals that carry over between tests, so without
    // this reset the counts asserted below would depend on earlier tests.
    Capture() {
        reset_diagnostics();
        current_file_name = "sample.cfg";
    }
};

TEST(Diagnostics, PositionUsesCurrentLineThenPassedLineThenFileOnly) {
    Capture c;
    current_line = 12;
    emit_error(146, 0, 3, "system");
    // With current_line at zero, the line passed as the third argument, 3, is shown instead.
    current_line = 0;
    emit_error(146, 0, 3, "system");
    // This warning passes no line and current_line is 0, so only the file name is shown, after two
    // spaces.
    emit_warning(21, 0);
    EXPECT_EQ(c.text(),
              "ruz950 Error : double definition <system> near line 12 (sample.cfg)\n"
              "ruz950 Error : double definition <system> near line 3 (sample.cfg)\n"
              "ruz950 Warning : system_IPL should be 7  (sample.cfg)\n");
    // The warning does not count: two errors and one warning give a count of 2.
    EXPECT_EQ(error_count, 2);
    EXPECT_EQ(last_error_number, 146);
}

TEST(Diagnostics, EntryWithoutShowLineHasNoPosition) {
    Capture c;
    current_line = 5;
    // Even with current_line set, this message is printed without any position.
    emit_error(129, 0, 0, 'x');
    EXPECT_EQ(c.text(), "ruz950 Error : illegal option --> <x>\n");
}

TEST(Diagnostics, WordsPrintSigned) {
    Capture c;
    current_line = 1;
    // 0xFFFFFFFF prints as -1 because the word is shown as a signed 32-bit value.
    emit_error(139, 0, 0, "task.priority", uint32_t(0xFFFFFFFF));
    EXPECT_EQ(c.text(), "ruz950 Error : illegal task.priority --> <-1> near line 1 (sample.cfg)\n");
}

TEST(Diagnostics, SeventhErrorEndsTheRun) {
    Capture c;
    // Six errors are counted, and none of them ends the run yet.
    for (int i = 0; i < 6; ++i) emit_error(143, 0, 0, "task");
    EXPECT_EQ(error_count, 6);
    EXPECT_EQ(run_end_status([] { emit_error(164, 0, 0); }), 164) << "the seventh error must end the run";
    std::string t = c.text();
    EXPECT_NE(t.find("zero divide error  (sample.cfg)\n\t\t --- too many errors, then exit\n"), std::string::npos);
}

TEST(Diagnostics, EndRunIfErrorsUsesLastNumber) {
    Capture c;
    // With no error counted, the call returns normally.
    EXPECT_NO_THROW(end_run_if_errors());
    emit_error(139, 0, 0, "x", 1);
    emit_error(138, 0, 0, "syntax error");
    // The status is the number of the last error, 138, not the first one, 139.
    EXPECT_EQ(run_end_status(end_run_if_errors), 138);
}

TEST(Diagnostics, FatalEndsAtOnceWithItsNumber) {
    Capture c;
    EXPECT_EQ(run_end_status([] { emit_error(136, 1, 0, "a.cfg"); }), 136);
    // The second argument, 1, makes the message fatal: it is printed and ends the run, but it is
    // not counted.
    EXPECT_EQ(error_count, 0);
    EXPECT_EQ(c.text(), "ruz950 Error : can't open configuration file <a.cfg>\n");
}

// A word of the input is shown whole up to 512 bytes, else cut at 500 bytes
// (or before a UTF-8 character that the cut would split) and marked "...".
TEST(Diagnostics, LongWordsAreCutInMessages) {
    const std::string e_acute = "\xC3\xA9";
    struct Case {
        std::string word, shown;
    } cases[] = {
        {"", ""},
        {std::string(512, 'w'), std::string(512, 'w')},
        {std::string(513, 'w'), std::string(500, 'w') + "..."},
        {std::string(10'000'000, 'w'), std::string(500, 'w') + "..."},
        {std::string(499, 'w') + e_acute + std::string(20, 'x'), std::string(499, 'w') + "..."},
        {std::string(498, 'w') + e_acute + std::string(20, 'x'), std::string(498, 'w') + e_acute + "..."},
    };
    // In the fifth case, é occupies bytes 499 and 500, so a cut at 500 would split it and the cut
    // falls back to 499. In the sixth case, é occupies bytes 498 and 499 and ends exactly at 500,
    // so it is kept whole.
    for (const Case& c : cases) EXPECT_EQ(shown_word(c.word), c.shown) << c.word.size();
}

}  // namespace
}  // namespace ruz::test
